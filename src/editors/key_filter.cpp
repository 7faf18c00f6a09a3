/*
 * Decides what may enter an editor's text box. Typed keys go through FilterKey and whole texts
 * through FilterText; both ask Accepted about printable characters, so typing and pasting follow
 * the same classes. The remaining functions cut a text to its field's byte size and convert line
 * ends between box and record.
 */
#include "editors/key_filter.h"

#include "model/text_helpers.h"

namespace editors {

namespace {

// The character the list files put between the names of a list's members.
constexpr char16_t kNameJoiner = u'|';

// The printable ASCII character (32 to 126) as the class takes it, or 0 when it
// refuses it.
char16_t Accepted(KeyClass keys, char16_t c) {
  // Digits pass in every class that gets here; both callers deal with Name themselves. A result of
  // 0 can mean refusal because the characters passed in start at 32.
  if (keys == KeyClass::Free || (c >= u'0' && c <= u'9')) return c;
  if (keys == KeyClass::Frequency && c == u'.') return c;
  switch (keys) {
    case KeyClass::Hex:
      if (c >= u'A' && c <= u'F') return c;
      if (c >= u'a' && c <= u'f') return static_cast<char16_t>(c - u'a' + u'A');
      return 0;
    case KeyClass::Dtmf:
      if (c == u'*' || c == u'#' || (c >= u'A' && c <= u'D')) return c;
      if (c >= u'a' && c <= u'd') return static_cast<char16_t>(c - u'a' + u'A');
      return 0;
    case KeyClass::Ascii:
      return c;
    case KeyClass::AsciiName:
      return c == u'\\' || c == u'~' ? 0 : c;
    case KeyClass::Capitals:
      if (c >= u'A' && c <= u'Z') return c;
      if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - u'a' + u'A');
      return 0;
    case KeyClass::CallId:
      return c == u'A' || c == u'a' ? u'A' : 0;
    default:
      return 0;
  }
}

// Only spaces are trimmed, tabs stay. A text of nothing but spaces becomes empty.
QString TrimBlanks(const QString& text) {
  qsizetype first = 0, last = text.size();
  while (first < last && text[first] == u' ') ++first;
  while (last > first && text[last - 1] == u' ') --last;
  return text.mid(first, last - first);
}

}  // namespace

KeyOutcome FilterKey(KeyClass keys, char16_t code) {
  using Action = KeyOutcome::Action;
  if (keys == KeyClass::Name && code == kNameJoiner) return {Action::Discard, 0};
  if (keys == KeyClass::Free || keys == KeyClass::Name) return {Action::Insert, code};
  switch (code) {
    case 3:   // Ctrl+C
    case 22:  // Ctrl+V
    case 24:  // Ctrl+X
      // An ASCII box keeps the clipboard keys; what they paste is filtered.
      return keys == KeyClass::Ascii ? KeyOutcome{Action::Insert, code}
                                     : KeyOutcome{Action::Discard, 0};
    case 13:
      return {Action::NextControl, 0};
    default:
      break;
  }
  if (code > 127) return {Action::Discard, 0};
  // This must follow the switch, or Enter and the clipboard keys would be inserted as ordinary
  // control characters. Backspace (8) gets through here.
  if (code < 32 || code == 127) return {Action::Insert, code};
  const char16_t accepted = Accepted(keys, code);
  if (accepted == 0) return {Action::Discard, 0};
  return {Action::Insert, accepted};
}

QString FilterText(KeyClass keys, QStringView text) {
  if (keys == KeyClass::Free) return text.toString();
  if (keys == KeyClass::Name) return text.toString().remove(QChar(kNameJoiner));
  QString kept;
  kept.reserve(text.size());
  for (const QChar c : text) {
    const char16_t code = c.unicode();
    // Unlike typed keys, control characters are dropped here: "12", a line end and "3" pasted into
    // a digits box give "123".
    if (code < 32 || code > 126) continue;
    if (const char16_t accepted = Accepted(keys, code)) kept.append(QChar(accepted));
  }
  return kept;
}

QString ByteLengthCut(const QString& text, int maxBytes) {
  const QString trimmed = TrimBlanks(text);
  // Blanks do not count towards the limit: with 4 bytes, " abc " comes back unchanged, blanks
  // included, while " abcde " becomes "abcd".
  if (!model::TextTooLong(trimmed, maxBytes)) return text;
  return model::CutTextBytes(trimmed, maxBytes);
}

QString LinesToRecord(const QString& boxText) {
  // Existing CR LF pairs are reduced to LF first; otherwise their LF would be expanded again and
  // leave a doubled CR.
  return LinesToBox(boxText).replace(u'\n', QStringLiteral("\r\n"));
}

QString LinesToBox(const QString& recordText) {
  return QString(recordText).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace editors
