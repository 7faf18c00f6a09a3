// How the checks' messages show bytes: a message that cuts at a 0 byte or
// shows a byte as another hides what the check found.
#include "fuzz/common/shown_bytes.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <string>

namespace {

TEST(ShownBytes, EveryByteShowsAsItselfAndNoneCutsTheText) {
  struct Case {
    QByteArray bytes;
    std::string shown;
  };
  const Case cases[] = {
      {QByteArray(), ""},
      // The printable range as it is, its ends included.
      {QByteArray(" Zone 1~"), " Zone 1~"},
      // The escape and the quote are escaped, so the quotes around a text
      // stay the only bare ones.
      {QByteArray("a\\b\"c"), "a\\\\b\\\"c"},
      // 0 bytes anywhere, and the text after them.
      {QByteArray("\0\0\0\"CH\"", 7), "\\x00\\x00\\x00\\\"CH\\\""},
      {QByteArray("A\0B", 3), "A\\x00B"},
      // Control bytes, DEL and the bytes above it (a double-byte character).
      {QByteArray("\t\r\n\x1f\x7f"), "\\x09\\x0D\\x0A\\x1F\\x7F"},
      {QByteArray("\xc4\xe3\x80\xff"), "\\xC4\\xE3\\x80\\xFF"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fuzz::EscapedBytes(c.bytes), c.shown) << c.shown;
    EXPECT_EQ(fuzz::QuotedBytes(c.bytes), '"' + c.shown + '"') << c.shown;
  }
}

TEST(ShownBytes, AMessageKeepsItsTextButShowsItsControlBytes) {
  constexpr char kMessage[] = "given \"A\0B\" \\x41\r\n\x7f \xe4\xb8\xad";
  const std::string message(kMessage, sizeof kMessage - 1);
  EXPECT_EQ(fuzz::ControlBytesEscaped(message),
            "given \"A\\x00B\" \\x41\\x0D\\x0A\\x7F \xe4\xb8\xad");
}

}  // namespace
