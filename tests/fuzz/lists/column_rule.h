#pragma once

// A list-file column's rule as the check's table gives it (column_rule_table.h)
// and its reading (list_column_rules.h) take it: its caption, value form,
// width, options and the functions that give what a cell stores; and the
// readings of a cell that both share.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "model/data_set.h"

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

// A cell read as a number: blanks (spaces, tabs) around it and a sign, digits with a
// decimal point, an exponent with E or e; nothing else.
std::optional<double> NumberOf(QByteArrayView cell);

// A caption's or option's language text of section OTHER (or OPTION) in the
// program's code page.
QByteArray Text(int id, bool optionSection = false);

// A cell's, caption's or field's bytes as text: the program's code page
// decoded, which is given data like the language files.
QString ShownText(QByteArrayView bytes);

// A cell without the blanks around it.
QByteArrayView Trimmed(QByteArrayView cell);

// Whether a character of two bytes starts at `i`: the code page's lead byte
// (0x81 to 0xFE) followed by one of its trail bytes (0x40 to 0x7E, 0x80 to
// 0xFE). A lead byte with no trail byte after it is a character of its own.
bool DoubleByteAt(QByteArrayView text, qsizetype i);

}  // namespace fuzz::listrules
