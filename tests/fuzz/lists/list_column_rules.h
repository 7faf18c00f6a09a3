// The list-import check's own reading of list-file columns: by caption, each
// column's value form, text width, option texts, the column that names the row
// and the columns that go with a reference. Written from the reading rules of
// the list files, never from the program's column tables.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace model {
struct DataSet;
}

#include "fuzz/lists/column_rule.h"

namespace fuzz::listrules {

// The cells of a column at its boundaries, by its rule: a number's first and
// last valid value; a text of one character, of the field's width, one past
// it and with a double-byte character across it; a code of one digit, of the
// field's width and one past it; each option's text, one no option has and an
// empty cell; the column's own seed cells. With `past`, a number's values one
// step past its first and last (which may end the reading of the file).
QList<QByteArray> BoundaryCells(const ColumnRule& rule, bool past = false);

// A one-key operation's key name (1 to 18): keys 1 to 6 by their own texts,
// 7 to 18 the keypad's 0 to 9, "*" and "#".
QByteArray KeyName(int key);

// The key (1 to 18) whose name a one-key operation's row cell gives, the
// cell cut at a 0 byte; 0 for none.
int KeyOfName(QByteArrayView cell);

// The rules of a kind in the running edition.
std::vector<const ColumnRule*> RulesOf(int kind);

// The rule whose caption (or other caption read) the header cell names, its
// blanks around it dropped; null for none.
const ColumnRule* RuleNamed(int kind, QByteArrayView caption);

// How many columns of a file of the kind the reader reads in the running
// edition: in either name mode the larger of the two modes' counts (a receive
// group list's per-member layout aside).
size_t MapEntries(int kind);

// A caption in the program's code page.
QByteArray CaptionText(const Caption& caption);

// A header cell as the reader compares it: blanks at both ends removed, then
// cut before its first 0 byte (blanks before that byte stay).
QByteArrayView TrimmedAtNull(QByteArrayView cell);

// What a header cell names in a file of the kind, in the running edition and
// either name mode, given the cell as TrimmedAtNull leaves it (cleaning it
// again would drop the blanks before a 0 byte, which the reader keeps):
// 0 the row number, 1 a column of the kind, -1 nothing (an empty cell too).
// `perMember`: a receive group list's header of one column per member.
int HeaderCellNames(int kind, QByteArrayView cell, bool perMember = false);

// The number of rows of a kind's list in the running edition (the radio's
// list sizes); -1 for a number that is no kind.
int32_t Capacity(int kind);

// The column whose cell alone puts a row of the kind in use, in the running
// edition: the captions the reader takes for it, the one the export writes
// first. A channel's, zone's and scan list's name, a radio ID (radio IDs,
// contacts, the DMR ID list), an address-book number, a preset or status
// message's text, an FM frequency, a 5-tone, DTMF or own-ID code, a 2-tone
// first tone. Empty for a kind whose rows no one column puts in use: a
// receive group list's (its member names, or IDs), the quick calls' and the
// one-key operations' (always in use). A header without this column is
// refused, since no row of its file could be in use.
std::vector<Caption> KeyCaptions(int kind);

// Whether two captions name the same column.
bool SameCaption(const Caption& a, const Caption& b);

// The export texts an option cell's text gives, by the rule (the texts of
// the "other" option for a text no option has, the empty cell included).
std::vector<QByteArray> OptionWrites(const ColumnRule& rule, QByteArrayView cell);

// A text cell's stored form by its rule: blanks around it dropped, cut at a 0
// byte, cut to `width` bytes without splitting a double-byte character, then
// blanks at the end dropped.
QByteArray StoredText(QByteArrayView cell, int width);

// A 5-tone code's stored form by its rule: blanks around the cell dropped, cut
// at a 0 byte and to `width` bytes, then at its first character that is no
// hexadecimal digit, small letters as capitals.
QByteArray StoredFiveToneCode(QByteArrayView cell, int width);

// A stored text as the radio's single bytes hold it: each double-byte
// character becomes "?". nullopt for a text with a byte above 0x7F that
// starts no whole double-byte character, which this check leaves alone.
std::optional<QByteArray> SingleByteForm(QByteArrayView text);

}  // namespace fuzz::listrules
