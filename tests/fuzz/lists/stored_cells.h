#pragma once

// The list-import check's own reading of the records a run stored: for each
// list kind of both editions, a table of the columns a list file of the kind
// has in the order they stand (each column's caption, the record member it
// reads and the form it shows it in: a number, a frequency with five places,
// a text of its field, an option's text, a tone, a member list, a reference
// to a record of another list by that record's name) and which rows are in
// use. Written from the list files' column rules; the records are read as
// the plain structs they are, never through the program's export, lookups or
// formatting, so a fault that the import and the export share shows.

#include <QByteArray>
#include <QByteArrayView>
#include <array>
#include <cstdint>
#include <vector>

#include "fuzz/lists/column_rule.h"
#include "model/data_set.h"

namespace fuzz::listrules {

// When a column stands in a file of its kind.
enum class Shown : uint8_t {
  Always,
  NameMode,  // only in the name-and-frequency mode
  Flag0,     // only while optional contact column flag 0 (1, ... 4) is set
  Flag1,
  Flag2,
  Flag3,
  Flag4,
};

// How a column shows its member, for the reader of the table; `cell` gives
// the text itself.
enum class Stored : uint8_t {
  RowNumber,
  Number,     // a whole number in decimal (with its offset: a 0-based index as 1 up)
  Frequency,  // MHz with five places
  Fixed,      // a number with fixed places ("#0.0", "#0.000")
  Text,       // a text field up to its first 0 byte, blanks at its end dropped
  Option,     // one text of a few, by value
  Tone,       // a CTCSS tone or DCS code
  Members,    // the names (or companions) of the members, joined by "|"
  Reference,  // the name (or a companion) of the record another list's field names
};

struct StoredColumn {
  int kind;
  uint8_t editions;
  Shown shown;
  Caption caption;
  Stored form;
  // The cell of row `row` (1 up) of a record in use.
  QByteArray (*cell)(const model::DataSet& d, int32_t row);
};

// The table: every column of every kind of both editions, in file order.
const std::vector<StoredColumn>& StoredColumns();

// The columns a file of the kind has in the running edition, name mode and
// optional columns, the row number's first.
std::vector<const StoredColumn*> ColumnsOf(int kind);

// The captions of every column a file of `kind` can carry in the running
// edition, the row number's first, by the table above: with `sameName` also
// the columns only the name-and-frequency mode writes; the contacts' optional
// columns stand whether shown or not (the reader takes them either way).
// Empty for a kind the running edition has not. The boundary seeds and the
// staging-reset check lay their cells by it, so a column the program stops
// writing still gets its boundary cells.
std::vector<Caption> ColumnsToBound(int kind, bool sameName);

// How many members a member column of `kind` takes before its file fails: a
// zone's 250 channels, a scan list's 50, a receive group list's 64 contacts;
// 0 for a kind without members.
int MemberCapacity(int kind);

// Whether row `row` (1 up) of the kind is in use, so that a file of the kind
// has a line for it: the record's in-use flag (a DTMF code's digit count);
// the quick calls and one-key operations always.
bool RowInUse(const model::DataSet& d, int kind, int32_t row);

// A number with exactly `places` places and at least one digit before the
// point, from the value's first 15 significant digits, a half away from
// zero: 438.5 with 5 places is "438.50000", -0.04 with 1 place "0.0".
QByteArray FixedPlaces(double value, int places);

// A fixed text field as a list file shows it: blanks at its end dropped, then
// cut before its first 0 byte (blanks before that byte stay).
QByteArrayView FieldText(QByteArrayView field);

// The CTCSS tones of the channels' tone list, in tenths of a hertz: entries
// 0 to 50; entry 51 is the channel's own tone.
inline constexpr std::array<int16_t, 51> kCtcssTenths = {
    625,  670,  693,  719,  744,  770,  797,  825,  854,  885,  915,  948,  974,
    1000, 1035, 1072, 1109, 1148, 1188, 1230, 1273, 1318, 1365, 1413, 1462, 1514,
    1567, 1598, 1622, 1655, 1679, 1713, 1738, 1773, 1799, 1835, 1862, 1899, 1928,
    1966, 1995, 2035, 2065, 2107, 2181, 2257, 2291, 2336, 2418, 2503, 2541};
inline constexpr int16_t kOwnToneEntry = 51;

}  // namespace fuzz::listrules
