/*
 * Turns raw bytes into message text, byte by byte, through one shared hexadecimal form.
 */
#include "fuzz/common/shown_bytes.h"

namespace fuzz {

namespace {

void AppendHex(std::string& out, unsigned char byte) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  out += "\\x";
  // The high half comes first: 0xC4 gives digits 12 and 4, so "\xC4".
  out += kDigits[byte >> 4];
  out += kDigits[byte & 0xF];
}

}  // namespace

std::string EscapedBytes(QByteArrayView bytes) {
  std::string out;
  out.reserve(static_cast<size_t>(bytes.size()));
  for (const char c : bytes) {
    // Where char is signed, 0xE3 would be negative and fail the range tests.
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '\\' || byte == '"') {
      out += '\\';
      out += c;
    } else if (byte >= 0x20 && byte <= 0x7E) {
      out += c;
    } else {
      AppendHex(out, byte);
    }
  }
  return out;
}

std::string QuotedBytes(QByteArrayView bytes) { return '"' + EscapedBytes(bytes) + '"'; }

std::string ControlBytesEscaped(std::string_view message) {
  std::string out;
  out.reserve(message.size());
  for (const char c : message) {
    const auto byte = static_cast<unsigned char>(c);
    // Backslashes stay single, so bytes escaped earlier are not escaped twice.
    if (byte < 0x20 || byte == 0x7F)
      AppendHex(out, byte);
    else
      out += c;
  }
  return out;
}

}  // namespace fuzz
