#pragma once

// The rules every record editor applies to what enters its text boxes: the
// key filter of the number, ID, frequency and key boxes, and the byte-length
// cut of boxes whose field is measured in ANSI bytes. The dialogs apply them
// to typed keys and, through the same character classes, to text that comes
// in any other way (pasted, dropped, from an input method).

#include <QString>
#include <QStringView>

namespace editors {

// The characters a box accepts.
enum class KeyClass {
  Free,       // name and free-text boxes: no filter
  Name,       // a name the list files join with others by "|": everything but "|"
  Digits,     // "0" to "9": ID and number boxes
  Frequency,  // "0" to "9" and ".": frequency and tone boxes
  Hex,        // "0" to "9", "A" to "F"; "a" to "f" taken as upper case: key boxes
  Dtmf,       // the DTMF alphabet: "0" to "9", "*", "#", "A" to "D"; "a" to "d" raised
  Ascii,      // every printable single-byte character, codes 32 to 126; clipboard keys work
  AsciiName,  // as Ascii but "\" and "~": names the radio shows
  Capitals,   // "0" to "9", "A" to "Z"; "a" to "z" taken as upper case: the power-on text
  CallId,     // "0" to "9" and "A"; "a" taken as upper case: a special call's ID
};

// What a typed character does in a filtered box.
struct KeyOutcome {
  enum class Action {
    Insert,       // the box takes `character` (a control character acts as usual)
    Discard,      // nothing happens
    NextControl,  // the focus moves on to the next control; nothing is inserted
  };
  Action action = Action::Discard;
  char16_t character = 0;
  bool operator==(const KeyOutcome&) const = default;
};

// The key filter, for the character code of one key press: Ctrl+X, Ctrl+V
// and Ctrl+C (codes 24, 22, 3) are discarded, but in an ASCII box; Enter (13) moves the focus on;
// codes above 127 are discarded; other control characters and 127 pass; a
// printable character passes when its class allows it (hex and DTMF letters
// in upper case). A free box takes every character; a name box every character but
// "|", with no other rule.
KeyOutcome FilterKey(KeyClass keys, char16_t code);

// Text that comes in as a whole (a paste, a drop, an input method's result):
// the characters the class allows, in order, hex and DTMF letters in upper
// case; control characters and anything above 126 never come in this way. A
// free box takes the text as it is, a name box drops every "|".
QString FilterText(KeyClass keys, QStringView text);

// The byte-length cut, run on every change of a box whose field holds
// `maxBytes` ANSI bytes: when the text, trimmed of blanks at both ends, is
// longer than that, the result is its first maxBytes bytes (a double-byte
// character that does not fit whole is dropped); a text that fits is
// returned as typed.
QString ByteLengthCut(const QString& text, int maxBytes);

// Multi-line boxes show line ends as "\n" while records hold CR LF pairs.
QString LinesToRecord(const QString& boxText);
QString LinesToBox(const QString& recordText);

}  // namespace editors
