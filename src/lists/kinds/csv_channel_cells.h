#pragma once

// Cells shared by the channel, zone and scan-list files: header and
// enumeration texts encoded once per file, number texts built without
// allocating, the cells that name a channel (its name, RX, TX, time slot and
// colour code) and the member lists of zones and scan lists, whose items are
// joined by "|".

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "lists/csv/csv_line.h"
#include "lists/kinds/kind_row.h"
#include "lists/merge/channel_ref.h"

namespace lists {

class CsvLine;

// The ANSI bytes of a language text of section OTHER.
QByteArray LangBytes(int id);

// Whole-number conversions of a cell's value: the nearest whole number, halves
// to the even neighbour; nullopt when that lies outside the field.
std::optional<int16_t> Whole16(double value);
std::optional<int32_t> Whole32(double value);
std::optional<uint8_t> WholeByte(double value);

// A number as a cell shows it.
class NumberText {
 public:
  // "#0.00000", as FormatFre5 gives it.
  static NumberText Fre5(double mhz);
  // tenths / 10 as "#0.0": a tone of 1005 tenths of Hz gives "100.5".
  static NumberText Tenths(int64_t tenths);
  // In decimal.
  static NumberText Whole(int64_t value);

  QByteArrayView View() const;
  // Whether the text shows a value above 0.
  bool Positive() const;

 private:
  char buf_[32] = {};
  qsizetype size_ = 0;
  QByteArray long_;  // a text longer than the buffer (frequencies beyond any band)
};

// The cells beside each channel reference of a zone or scan-list file in the
// name-uniqueness mode: RX, TX, time slot and colour code, or RX and TX alone.
enum class SameNameCells : uint8_t { RxTxSlotCc, RxTx };

// What a zone or scan-list file says of one channel.
enum class ChannelAttr : uint8_t { Name, RX, TX, Slot, CC };

// Which channels a column of a zone or scan-list file names: the members (a
// list cell), or one of the two single channels (a zone's A and B, a scan
// list's priority channels 1 and 2); None for a column that names none.
enum class RefTarget : uint8_t { None, Members, First, Second };

// A column of a zone or scan-list table: its declaration, and the channels it
// names and by what.
struct ChannelListColumn {
  CsvColumn column;
  RefTarget target = RefTarget::None;
  ChannelAttr attr = ChannelAttr::Name;
};

// A column that names channels, headed by its target's text `text`: by name
// alone, or joined to the word of its attribute (RX, TX, slot, colour code),
// which only the name-uniqueness mode writes.
constexpr ChannelListColumn ChannelRefColumn(int16_t id, int text, RefTarget target,
                                             ChannelAttr attr) {
  constexpr int kWords[] = {0, 99014, 99015, 99027, 99028};  // by ChannelAttr
  const int word = kWords[static_cast<size_t>(attr)];
  const CellValue value = attr == ChannelAttr::RX   ? CellValue::ReceiveMhz
                          : attr == ChannelAttr::TX ? CellValue::TransmitMhz
                                                    : CellValue::Plain;
  return {
      .column = {.id = id, .text = text, .joined = word, .sameNameOnly = word != 0, .value = value},
      .target = target,
      .attr = attr};
}

// The columns of a zone or scan-list table with the roles their channels
// give: a channel's name is a reference (a list of them for the members) that
// the other columns of its target tell, in the table's order; the members'
// other columns are lists as well.
template <size_t N>
constexpr std::array<CsvColumn, N> ChannelListCsvColumns(const ChannelListColumn (&table)[N]) {
  std::array<CsvColumn, N> columns{};
  for (size_t i = 0; i < N; ++i) {
    const ChannelListColumn& c = table[i];
    columns[i] = c.column;
    if (c.target == RefTarget::None) continue;
    columns[i].parts = c.target == RefTarget::Members;
    if (c.attr != ChannelAttr::Name) continue;
    columns[i].reference = true;
    size_t companion = 0;
    for (const ChannelListColumn& other : table)
      if (other.target == c.target && other.attr != ChannelAttr::Name)
        columns[i].companions[companion++] = other.column.id;
  }
  return columns;
}

// The columns of a zone or scan-list table that a file of those cells has:
// for RxTx, without the slot and colour-code columns.
std::vector<CsvColumn> ColumnsWith(std::span<const ChannelListColumn> table, SameNameCells cells);

// The header texts of a kind's columns, given in the writer's order, in the
// language of the file being read or written.
class CsvColumnTexts {
 public:
  explicit CsvColumnTexts(std::span<const CsvColumn> columns) : columns_(columns) {}

  void Load();
  // The id of the first column, in the order of the ids, whose header equals
  // the cell cut at both ends; -1 for none.
  int16_t ColumnId(QByteArrayView cell) const;
  // The header cells the writer puts in the current name mode.
  void AddHeader(CsvLine& line) const;
  // The columns the writer puts in the current name mode, in order.
  const std::vector<int16_t>& Written() const { return written_; }

 private:
  std::span<const CsvColumn> columns_;
  std::vector<QByteArray> byId_;
  std::vector<int16_t> written_;
};

// The texts of an enumerated column by value; a value outside them is written
// with the text of the `other` value, and a cell of the import being read that
// equals none of them reads as `other` and is named.
class EnumTexts {
 public:
  EnumTexts() = default;
  EnumTexts(const std::vector<QString>& texts, int32_t other);

  const QByteArray& Text(int32_t value) const;
  // The first value whose text equals the cell; nullopt when none does.
  std::optional<int32_t> Find(QByteArrayView cell) const;
  int32_t Read(QByteArrayView cell) const;

 private:
  std::vector<QByteArray> texts_;
  int32_t other_ = 0;
};

// The texts the slot cells of zone and scan-list files hold (texts 20077 and
// 20078), in the language of the file.
struct SlotTexts {
  QByteArray slot1;
  QByteArray slot2;
  void Load();
  // 0 for slot 1, 1 for slot 2, -1 for anything else.
  int16_t Read(QByteArrayView cell) const;
};

// The column of a table that names channels by an id; nullptr when it names none.
const ChannelListColumn* FindRefColumn(std::span<const ChannelListColumn> table, int16_t id);

// The texts of every channel's name, RX, TX, slot and colour code as the zone
// and scan-list writers show them: empty for a channel not in use; for one in
// use always a value the reader keeps (frequencies as "#0.00000", the slot's
// text or -1, the colour code or -1). Each channel's are built the first time
// a file names it, so that a channel in many lists is formatted once.
class ChannelCellCache {
 public:
  // Forgets every channel's texts (the start of a file).
  void Reset();
  // The text of a channel index (all 4002 records; empty for any other index
  // or a channel not in use).
  QByteArrayView Cell(int32_t channel, ChannelAttr attr);
  // The texts of channels joined by "|": a channel the list cannot carry (not
  // in use, or a name that is empty or holds "|") gives an empty part, which
  // the reader drops from every list alike.
  void AddList(CsvLine& line, std::span<const int16_t> channels, ChannelAttr attr);

 private:
  struct Cells {
    QByteArray name;
    NumberText rx;
    NumberText tx;
    QByteArray slot;
    NumberText cc;
    bool used = false;    // in use: every cell holds a value
    bool listed = false;  // in use and carried by member lists
  };
  const Cells& Of(int32_t channel);
  static QByteArrayView CellOf(const Cells& c, ChannelAttr attr);

  std::vector<Cells> cells_;
  std::vector<uint8_t> built_;
  SlotTexts slots_;
  QByteArray joined_;
};

// What every zone or scan-list file being read or written needs: its columns
// (those of `all` that a file of `cells` has) with their header texts, the
// slot texts and the channels' cells.
struct ChannelListFileTexts {
  ChannelListFileTexts(std::span<const ChannelListColumn> table, SameNameCells cells)
      : list(ColumnsWith(table, cells)) {}

  std::vector<CsvColumn> list;
  CsvColumnTexts columns{list};
  SlotTexts slotTexts;
  ChannelCellCache channels;
  bool loaded = false;

  void Load();
};

// The header operations of a zone or scan-list file whose state type `S` (a
// ChannelListFileTexts constructed from its SameNameCells) is kept once per
// set of columns; the texts are loaded at the start of every file. Ops()
// gives the kind operations with the file's cell reader and row writer.
template <typename S, SameNameCells Cells>
struct FileStateOps {
  static S& State() {
    static S state(Cells);
    if (!state.loaded) state.Load();
    return state;
  }
  static void PrepareTexts(int) { State().Load(); }
  static int16_t HeaderColumnId(int, QByteArrayView cell) { return State().columns.ColumnId(cell); }
  static void HeaderLine(int, CsvLine& line) { State().columns.AddHeader(line); }
  static CsvKindOps Ops(decltype(CsvKindOps::ImportCell) importCell,
                        decltype(CsvKindOps::CsvRowLine) rowLine) {
    return {.PrepareTexts = &PrepareTexts,
            .GetHeaderColumnId = &HeaderColumnId,
            .ImportCell = importCell,
            .CsvHeaderLine = &HeaderLine,
            .CsvRowLine = rowLine};
  }
};

// Stores a cell that names one channel into its reference: the name as it
// stands, a frequency when the cell is a number (else it stays), a slot, or a
// colour code (-1 when not a number, or a number beyond 16 bits, which is
// named).
void ReadChannelRefCell(ChannelAttr attr, QByteArrayView cell, const SlotTexts& slotTexts,
                        ChannelRef& ref);

// Stores a list cell into the references of members 1, 2, ...: each part
// between "|" is cut at both ends; empty parts are dropped, and so are
// frequency parts that are not numbers; a slot or colour-code part that is
// not understood, or a colour code beyond 16 bits, takes an entry of -1.
// Members after the last entry stored are "not given" for this attribute.
// Only the first refs.size() entries are stored. `count` (when set) receives
// the number of entries stored.
void ReadChannelRefList(ChannelAttr attr, QByteArrayView cell, const SlotTexts& slotTexts,
                        std::span<ChannelRef> refs, int16_t* count = nullptr);

// A cell of a channel-reference column into a zone's or scan list's
// references (ReadChannelRefList for the members, whose names also give the
// member count; ReadChannelRefCell for the first and second channel).
void ReadRefColumn(const ChannelListColumn& column, QByteArrayView cell, const SlotTexts& slotTexts,
                   std::span<ChannelRef> members, ChannelRef& first, ChannelRef& second,
                   int16_t& memberCount);

// A record's text field as RTrimAtNull leaves it, in its bytes.
QByteArrayView FieldText(const char* field, size_t width);
template <size_t N>
QByteArrayView FieldText(const char (&field)[N]) {
  return FieldText(field, N);
}

// A fixed-width text field from the cell being imported: the cell's bytes cut
// to the width without halving a double-byte character (a text cut so is
// named), padded with blanks.
void SetFieldFromCell(char* field, size_t width, QByteArrayView cell);
template <size_t N>
void SetFieldFromCell(char (&field)[N], QByteArrayView cell) {
  SetFieldFromCell(field, N, cell);
}

}  // namespace lists
