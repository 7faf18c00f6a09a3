// The key filter of number, frequency and key boxes, the same classes applied
// to text that comes in whole, the byte-length cut and the line ends of
// multi-line boxes.
#include "editors/key_filter.h"

#include <gtest/gtest.h>

#include "support/test_env.h"

namespace {

using editors::KeyClass;
using editors::KeyOutcome;
using Action = KeyOutcome::Action;

TEST(KeyFilter, TypedKeysPassByTheirClass) {
  struct Case {
    KeyClass keys;
    char16_t code;
    KeyOutcome outcome;
  };
  const Case cases[] = {
      // Enter moves on and inserts nothing; clipboard keys do nothing.
      {KeyClass::Digits, 13, {Action::NextControl, 0}},
      {KeyClass::Hex, 13, {Action::NextControl, 0}},
      {KeyClass::Digits, 22, {Action::Discard, 0}},
      {KeyClass::Frequency, 24, {Action::Discard, 0}},
      {KeyClass::Hex, 3, {Action::Discard, 0}},
      // Control characters (Backspace, Ctrl+A) and 127 pass.
      {KeyClass::Digits, 8, {Action::Insert, 8}},
      {KeyClass::Frequency, 1, {Action::Insert, 1}},
      {KeyClass::Hex, 127, {Action::Insert, 127}},
      // Characters above 127 never pass, not even a full-width digit.
      {KeyClass::Digits, u'é', {Action::Discard, 0}},
      {KeyClass::Digits, u'１', {Action::Discard, 0}},
      // Each class's printable characters.
      {KeyClass::Digits, u'7', {Action::Insert, u'7'}},
      {KeyClass::Digits, u'.', {Action::Discard, 0}},
      {KeyClass::Frequency, u'.', {Action::Insert, u'.'}},
      {KeyClass::Frequency, u'a', {Action::Discard, 0}},
      {KeyClass::Frequency, u'-', {Action::Discard, 0}},
      {KeyClass::Hex, u'a', {Action::Insert, u'A'}},
      {KeyClass::Hex, u'F', {Action::Insert, u'F'}},
      {KeyClass::Hex, u'g', {Action::Discard, 0}},
      {KeyClass::Hex, u'.', {Action::Discard, 0}},
      // DTMF: digits, "*", "#", A to D (a to d raised); E and F are stored forms only.
      {KeyClass::Dtmf, u'*', {Action::Insert, u'*'}},
      {KeyClass::Dtmf, u'#', {Action::Insert, u'#'}},
      {KeyClass::Dtmf, u'd', {Action::Insert, u'D'}},
      {KeyClass::Dtmf, u'e', {Action::Discard, 0}},
      {KeyClass::Dtmf, u'E', {Action::Discard, 0}},
      {KeyClass::Dtmf, 13, {Action::NextControl, 0}},
      {KeyClass::Dtmf, 22, {Action::Discard, 0}},
      // ASCII: every printable single-byte character, nothing above 127; the
      // clipboard keys work (a paste is filtered as a whole).
      {KeyClass::Ascii, u' ', {Action::Insert, u' '}},
      {KeyClass::Ascii, u'~', {Action::Insert, u'~'}},
      {KeyClass::Ascii, u'\\', {Action::Insert, u'\\'}},
      {KeyClass::Ascii, u'a', {Action::Insert, u'a'}},
      {KeyClass::Ascii, u'中', {Action::Discard, 0}},
      {KeyClass::Ascii, 8, {Action::Insert, 8}},
      {KeyClass::Ascii, 13, {Action::NextControl, 0}},
      {KeyClass::Ascii, 3, {Action::Insert, 3}},
      {KeyClass::Ascii, 22, {Action::Insert, 22}},
      {KeyClass::Ascii, 24, {Action::Insert, 24}},
      {KeyClass::AsciiName, 22, {Action::Discard, 0}},
      // ASCII names: the same but the backslash and the tilde.
      {KeyClass::AsciiName, u'\\', {Action::Discard, 0}},
      {KeyClass::AsciiName, u'~', {Action::Discard, 0}},
      {KeyClass::AsciiName, u'|', {Action::Insert, u'|'}},
      {KeyClass::AsciiName, u'z', {Action::Insert, u'z'}},
      {KeyClass::AsciiName, u'é', {Action::Discard, 0}},
      // Capitals and digits, lower-case letters raised.
      {KeyClass::Capitals, u'q', {Action::Insert, u'Q'}},
      {KeyClass::Capitals, u'Z', {Action::Insert, u'Z'}},
      {KeyClass::Capitals, u'0', {Action::Insert, u'0'}},
      {KeyClass::Capitals, u'-', {Action::Discard, 0}},
      {KeyClass::Capitals, u' ', {Action::Discard, 0}},
      {KeyClass::Capitals, u'中', {Action::Discard, 0}},
      // A special call's ID: digits and "A" ("a" raised), nothing else.
      {KeyClass::CallId, u'a', {Action::Insert, u'A'}},
      {KeyClass::CallId, u'A', {Action::Insert, u'A'}},
      {KeyClass::CallId, u'7', {Action::Insert, u'7'}},
      {KeyClass::CallId, u'b', {Action::Discard, 0}},
      {KeyClass::CallId, u'F', {Action::Discard, 0}},
      {KeyClass::CallId, 22, {Action::Discard, 0}},
      {KeyClass::CallId, 13, {Action::NextControl, 0}},
      {KeyClass::CallId, 8, {Action::Insert, 8}},
      // A free box takes everything, Enter included (its dialog decides).
      {KeyClass::Free, u'|', {Action::Insert, u'|'}},
      {KeyClass::Free, 13, {Action::Insert, 13}},
      {KeyClass::Free, 22, {Action::Insert, 22}},
      // A name box refuses only the bar the list files join names with.
      {KeyClass::Name, u'|', {Action::Discard, 0}},
      {KeyClass::Name, u'中', {Action::Insert, u'中'}},
      {KeyClass::Name, 13, {Action::Insert, 13}},
      {KeyClass::Name, 22, {Action::Insert, 22}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.keys) << " code " << int(c.code));
    EXPECT_EQ(editors::FilterKey(c.keys, c.code), c.outcome);
  }
}

TEST(KeyFilter, TextThatComesInWholeKeepsOnlyItsClass) {
  struct Case {
    KeyClass keys;
    const char16_t* in;
    const char16_t* out;
  };
  const Case cases[] = {
      {KeyClass::Digits, u"1.5", u"15"},
      {KeyClass::Digits, u" 12-34\t", u"1234"},
      {KeyClass::Digits, u"１２3", u"3"},
      {KeyClass::Frequency, u"438.5 MHz", u"438.5"},
      {KeyClass::Frequency, u"-1e3", u"13"},
      {KeyClass::Hex, u"ab", u"AB"},
      {KeyClass::Hex, u"0x1fG", u"01F"},
      {KeyClass::Digits, u"", u""},
      {KeyClass::Free, u"Name |\t1.5", u"Name |\t1.5"},
      {KeyClass::Name, u"|A|中 b|", u"A中 b"},
      {KeyClass::Dtmf, u"1a*x#", u"1A*#"},
      {KeyClass::Dtmf, u"ABCDEF abcdef", u"ABCDABCD"},
      {KeyClass::Ascii, u"a\\b~ c\t中é\r\n", u"a\\b~ c"},
      {KeyClass::AsciiName, u"a\\b~ c|\t中", u"ab c|"},
      {KeyClass::Capitals, u"ab-9 中Z", u"AB9Z"},
      {KeyClass::CallId, u"12a3Bb4A", u"12A34A"},
  };
  for (const Case& c : cases) {
    const QString in = QString::fromUtf16(c.in);
    EXPECT_EQ(editors::FilterText(c.keys, in), QString::fromUtf16(c.out)) << in.toStdString();
  }
}

TEST(KeyFilter, TheByteLengthCutKeepsWhatFitsAsTypedAndCutsWholeCharacters) {
  const QString wide = QStringLiteral("中");  // two bytes in the ANSI code page
  struct Case {
    const char* what;
    QString in;
    int limit;
    QString out;
  };
  const Case cases[] = {
      {"16 single bytes stay", QStringLiteral("abcdefghijklmnop"), 16,
       QStringLiteral("abcdefghijklmnop")},
      {"17 bytes lose the last character", wide + QStringLiteral("bcdefghijklmnop"), 16,
       wide + QStringLiteral("bcdefghijklmno")},
      {"a double-byte character is not cut in half", QStringLiteral("abcdefghijklmno") + wide, 16,
       QStringLiteral("abcdefghijklmno")},
      {"blanks round a text that fits stay", QStringLiteral("  ab  "), 4, QStringLiteral("  ab  ")},
      {"a text too long is trimmed, then cut", QStringLiteral("  abcdef "), 4,
       QStringLiteral("abcd")},
      {"empty", QString(), 8, QString()},
  };
  for (const Case& c : cases) EXPECT_EQ(editors::ByteLengthCut(c.in, c.limit), c.out) << c.what;
}

TEST(KeyFilter, LineEndsTurnBetweenBoxAndRecord) {
  const QString record = QStringLiteral("one\r\ntwo\r\n\r\nthree");
  const QString box = QStringLiteral("one\ntwo\n\nthree");
  EXPECT_EQ(editors::LinesToBox(record), box);
  EXPECT_EQ(editors::LinesToRecord(box), record);
  // A box text that already holds a pair does not get a second CR.
  EXPECT_EQ(editors::LinesToRecord(QStringLiteral("a\r\nb")), QStringLiteral("a\r\nb"));
}

}  // namespace
