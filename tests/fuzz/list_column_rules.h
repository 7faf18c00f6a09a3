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

namespace fuzz::listrules {

enum class Form : uint8_t {
  Text,       // a text field: the cell without blanks around it, cut to the width
  Number,     // a number: compared as a value
  Option,     // one of a few texts; any other text reads as the "other" one
  Tone,       // a CTCSS tone or a DCS code
  Code,       // a DTMF or 5-tone code: "*" and "#" are E and F, letters in any case;
              // a 5-tone code is stored as StoredFiveToneCode gives (`width`, `field`)
  Members,    // names joined by "|"
  Reference,  // the name of a record of another list
  Value,      // judged by the value its record stores (`value`, `stored`)
  Other,      // judged by the export's round trip only
};

// A header text: language text `text` of section OTHER, or that text joined to
// text `joined` by `joiner`, or a fixed text (joined so too when `joined` is set).
struct Caption {
  int text = 0;
  int joined = 0;
  char joiner = ' ';
  const char* literal = nullptr;
  bool optionSection = false;  // `text` is of section OPTION
};

// An option: the cell text that reads as it (a language text, or a fixed
// text), and the texts the export may write for the value it reads as.
struct Option {
  int reads = 0;
  const char* readsLiteral = nullptr;
  std::array<int, 2> writes{};
  const char* writesLiteral = nullptr;
};

// The record field a text column fills, for row `row` (1 up); empty view
// when the row names no record of the list or the record is not in use.
using TextField = QByteArrayView (*)(const model::DataSet& data, int32_t row);

// The value a cell gives its record's field by the column's rule, the cell
// without blanks around it and cut at a 0 byte; `data` is the working data
// after the run, for a reference the import mends, and `row` the row's
// number. nullopt where the rule
// leaves the value to other checks (a half between two whole numbers, a
// cell that leaves the field as the staged record had it).
using CellValue = std::optional<double> (*)(QByteArrayView cell, const model::DataSet& data,
                                            int32_t row);
// The value the record of row `row` (1 up) stores; nullopt when the row
// names no record in use.
using StoredValue = std::optional<double> (*)(const model::DataSet& data, int32_t row);
// The cells seeds give a column: each option, a text no option has, an empty
// cell, numbers at and beyond the range.
using SeedCells = QList<QByteArray> (*)();
// The value a reference stores from its cells as the line gives them: the
// column's cell first, then each companion's (nullopt for one the line does
// not give or the reader does not read), each cut at a 0 byte only; `data`
// and `row` as for CellValue. nullopt where the rule leaves it to other checks.
using RowValue = std::optional<double> (*)(std::span<const std::optional<QByteArray>> cells,
                                           const model::DataSet& data, int32_t row);

enum Editions : uint8_t { kEditionA = 1, kEditionB = 2, kBoth = 3 };

struct ColumnRule {
  int kind;
  Caption caption;
  Form form = Form::Other;
  uint8_t editions = kBoth;
  int width = 0;                        // Text, 5-tone Code: the field's width in bytes
  TextField field = nullptr;            // Text, 5-tone Code: the field the cell fills
  bool singleByte = false;              // Text: the radio holds it in single bytes
  std::array<Option, 6> options{};      // Option: each text, in turn
  Option other{};                       // Option: what any other text reads as
  bool namesRow = false;                // the row's name in the lines about its list
  std::array<Caption, 4> companions{};  // Reference, Members: the cells telling the record
  Caption alsoRead{};                   // another header text the reader takes
  CellValue value = nullptr;            // Value: what the cell stores
  StoredValue stored = nullptr;         // Value: what the record holds
  SeedCells seeds = nullptr;            // Value: the cells seeds give the column
  RowValue resolved = nullptr;          // Reference: what the record stores
  // Number, Value: the field's first and last valid value and the step one
  // past each (the boundaries the seeds give the column); none when `step` is 0.
  double first = 0;
  double last = 0;
  double step = 0;
};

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

// A cell read as a number: blanks (spaces, tabs) around it and a sign, digits with a
// decimal point, an exponent with E or e; nothing else.
std::optional<double> NumberOf(QByteArrayView cell);

// A caption's or option's language text of section OTHER (or OPTION) in the
// program's code page.
QByteArray Text(int id, bool optionSection = false);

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
