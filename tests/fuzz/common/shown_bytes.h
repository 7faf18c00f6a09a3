#pragma once

// How a check's message shows bytes that came from an input or from the data
// (a cell, a field, a name): every byte visible and none cutting the message.

#include <QByteArrayView>
#include <string>
#include <string_view>

namespace fuzz {

// Bytes 0x20 to 0x7E as they are, but "\" and "\"" with a "\" before them;
// every other byte as "\xNN" (two capital hexadecimal digits), so that a 0
// byte, a line break or each byte of a double-byte character shows as itself.
std::string EscapedBytes(QByteArrayView bytes);

// The same between double quotes.
std::string QuotedBytes(QByteArrayView bytes);

// A whole message as a terminal or a log shows it: each control byte (below
// 0x20, and 0x7F) as "\xNN", every other byte as it is, so that the UTF-8 of
// a program's text stays readable and a 0 byte cuts nothing.
std::string ControlBytesEscaped(std::string_view message);

}  // namespace fuzz
