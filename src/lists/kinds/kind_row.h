#pragma once

// What a list kind gives the readers and writers of list files, the duplicate
// checks and the merge of an import: one row of fixed properties and
// operations per kind. Nothing knows a kind beyond its row; each kind's file
// hands over its whole row, and an edition's table lists them
// (runs/csv_kind_table.h), so that an edition with other kinds supplies its
// own rows.

#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "lists/merge/merge_steps.h"
#include "lists/merge/staging_store.h"

namespace lists {

class CsvLine;
class RowReading;

// How the closing message of an import compares a cell that a file gives with
// the cell the export of its row writes: two numbers by their value ("145.525"
// is "145.52500", "2.5" is not "2"), anything else as text; a code also with
// its digits in their stored form ("*" is E, "#" is F, small letters are
// capitals), a 5-tone code by its stored form only (its leading hexadecimal
// digits in capitals: "12345g" is "12345", "1234a" followed by a tab is
// "1234A"; "012" is not "12"), a tone also as the DCS code the reader takes
// from a text that is a whole DCS code ("D023N" is "D023" and "D23"); a
// number whose 0 the export writes as a word ("Off") also 0 as that word; a
// radio ID whose -1 the export writes for no record also -1 as an empty cell.
// A channel's receive or transmit frequency beside a reference to it is a
// number too; a kept reference's frequency that the channel editor's band
// rule brought into the band names the same channel (ReceiveMhz, TransmitMhz).
enum class CellValue : uint8_t {
  Plain,
  Code,
  FiveToneCode,
  Tone,
  ZeroWord,
  NoneMinusOne,
  ReceiveMhz,
  TransmitMhz
};

// What the duplicate checks of an import watch a column for, among the records
// of the kind read so far:
// - Name: a name an earlier record has; the user is asked to rename or keep it.
// - NameUnlessSameName: the same, but not in the name-uniqueness mode, where
//   records of one name are told apart by other cells.
// - RadioId: a radio ID an earlier record has; the file is refused.
// - RadioIdOfCallType: the same, of an earlier record of the call type the
//   row's CallType column gives.
// - CallType: gives the call type a RadioIdOfCallType column is checked with.
enum class DuplicateRole : uint8_t {
  None,
  Name,
  NameUnlessSameName,
  RadioId,
  RadioIdOfCallType,
  CallType
};

// What the duplicate checks read of the staged record of a row: whether it is
// in use, its name (the field's bytes, trailing blanks cut) and radio ID, and
// the call type the radio ID is told apart by (0 for none).
struct RecordKeys {
  bool inUse = false;
  QByteArrayView name;
  int64_t id = 0;
  int16_t callType = 0;
};

// The keys of the record of a row (1 up) of a table whose records have a
// Valid word and the name field `Name`; none for a row beyond the table.
template <auto Name, typename Table>
RecordKeys NamedRecordKeys(const Table& table, int32_t row) {
  if (row < 1 || static_cast<size_t>(row) > table.size()) return {};
  const auto& record = table[static_cast<size_t>(row - 1)];
  return {record.Valid > 0, QByteArrayView(record.*Name, sizeof(record.*Name))};
}

// One column of a kind's file, declared once in the kind's table of columns,
// from which its header, the comparison's roles and the merge's fills are
// taken.
struct CsvColumn {
  // The id the kind's cells go by (0 the row-number column).
  int16_t id = 0;
  // Its header: language text `text` alone, or joined to text `joined` by the
  // joiner. A `sameNameOnly` column is written only in the name-uniqueness
  // mode; the reader knows every column in either mode.
  int text = 0;
  int joined = 0;
  char joiner = ' ';
  bool sameNameOnly = false;
  // The column whose value puts a row in use (CsvKindRow::keyColumn).
  bool key = false;
  CellValue value = CellValue::Plain;
  // The cell is a list of parts joined by "|", compared part by part; an
  // empty part counts for nothing.
  bool parts = false;
  // The cell names a record (or, with `parts`, records) of a list: an empty
  // cell names none, and a record the merge puts there in its place (a fill
  // the merge notes) is a change.
  bool reference = false;
  // The cells that tell which record the reference names, beside its name (a
  // contact's call type and radio ID, a channel's frequencies, slot and colour
  // code). A record of a kept list whose reference changed is named once,
  // by the reference, whichever of these cells changed.
  std::array<int16_t, 4> companions{};
  // A reference whose empty cell names no record and whose window shows it
  // empty: a kept record's line shows it empty too, never as the word "None",
  // which may be a record's name.
  bool emptyShown = false;
  // A layout with one column per part: this column gives part `part` (0 up)
  // of the list that the export writes in column `partOf`.
  int16_t partOf = 0;
  int16_t part = 0;
  // What the duplicate checks watch the column for.
  DuplicateRole duplicates = DuplicateRole::None;
  // One position of a set that the record's window shows as one list under
  // caption `setText` (a language text), such as a channel's scan lists: the
  // columns of one set stand in position order. A kept record whose set
  // changed is named once, by the lists it left and joined, never position by
  // position: a list that only moved up to another position is no change.
  int setText = 0;
};

// The size of a kind file's column map, without and with the name-uniqueness
// mode: a fact of the file format, declared beside the kind's table of columns.
// The reader considers that many cells of a line (their places mapped to the
// columns the header names) and never reads a cell beyond them; the sizes are
// places, not counts of columns (the zones map 5 and 17). A column added to a
// kind's table is read only when its place lies within the map: raise the map
// with it, or the column is beyond the map and never read.
struct ColumnMapSize {
  int16_t entries = 0;
  int16_t entriesSameName = 0;
};

// What a kind does with its cells. Every operation may be left null:
// - PrepareTexts: encodes the kind's header and enumeration texts; called once
//   at the start of every file of the kind that is read or written, so cells are
//   compared as bytes and a change of language takes effect with the next file.
// - GetHeaderColumnId: the column id a header cell names (0 the row-number
//   column, 1 and up a column of the kind), -1 for none. Null: -1.
// - GetNewerHeaderColumnId: the same for a header of the newer layout (RX
//   group lists with one column per member). Null: the kind has none.
// - ImportCell: stores one cell into the staged record of a row (1 to the
//   capacity). A value its field or the radio cannot take is brought into
//   range, or the row left out of use and told to `reading` (row_reading.h).
//   False only when the cell cannot be read at all (a cell that must be a
//   number and is none): a read failure of the file. Null: false.
// - CsvHeaderLine: adds the header cells. Null: no cells.
// - CsvRowLine: adds the cells of a row after the row number, which the writer
//   puts first. False when the row's record is not in use: no line is written.
//   Null: false.
// - CsvEnumText: the cell text of an enumerated value, for the kind's own row
//   writer; "" for a column without enumeration.
// - ClearStagingList: empties the kind's staging list and its reference texts
//   (WithStaging).
// - ClearStagingRow: the same for the record of one row (1 to the capacity):
//   a row whose cell failed is left out so. Null: the row stays as stored.
// - FinishRow: called once every cell of a data row is stored, for what a kind
//   takes from the row's cells together. Null: nothing.
// - StagedKeys: the keys of the staged record of a row (1 to the capacity)
//   for the duplicate checks. Null: the kind's records have no names.
// - CallTypeOfCell: the call type a cell of the kind's CallType column
//   (DuplicateRole) names, by the texts of the file being read; 0 when no
//   text names one. Null: the kind's radio IDs are checked with call type 0.
// - columns, newerLayoutColumns: the kind's table of columns (in the writer's
//   order where it has one), for the closing message and the kind table;
//   those of the newer header layout apart.
struct CsvKindOps {
  void (*PrepareTexts)(int kind) = nullptr;
  int16_t (*GetHeaderColumnId)(int kind, QByteArrayView cell) = nullptr;
  int16_t (*GetNewerHeaderColumnId)(int kind, QByteArrayView cell) = nullptr;
  bool (*ImportCell)(RowReading& reading, int kind, int32_t row, int16_t columnId,
                     QByteArrayView cell) = nullptr;
  void (*CsvHeaderLine)(int kind, CsvLine& line) = nullptr;
  bool (*CsvRowLine)(int kind, int32_t row, CsvLine& line) = nullptr;
  QString (*CsvEnumText)(int kind, int16_t columnId, int32_t value, int32_t extra) = nullptr;
  void (*ClearStagingList)(int kind) = nullptr;
  void (*FinishRow)(RowReading& reading, int kind, int32_t row) = nullptr;
  void (*ClearStagingRow)(int kind, int32_t row) = nullptr;
  RecordKeys (*StagedKeys)(int32_t row) = nullptr;
  int16_t (*CallTypeOfCell)(QByteArrayView cell) = nullptr;
  std::span<const CsvColumn> columns{};
  std::span<const CsvColumn> newerLayoutColumns{};
};

// The column of an id among columns; nullptr for an id not declared.
const CsvColumn* FindColumn(std::span<const CsvColumn> columns, int16_t columnId);
// The id of the key column among columns; 0 for none.
int16_t KeyColumnOf(std::span<const CsvColumn> columns);

// How the row-number cell of a data line names its row.
enum class RowNumbering : uint8_t {
  Number,   // the row number in decimal
  KeyName,  // the name of a key (KeyNameText 1 to 18)
};

struct CsvKindRow {
  // Rows of the list; bounds the rows read, written and counted by the progress.
  int32_t capacity = 0;
  // File columns the reader considers, without and with the name-uniqueness
  // mode: the kind's ColumnMapSize.
  int16_t mapEntries = 0;
  int16_t mapEntriesSameName = 0;
  // The same for the newer header layout (RX group lists); 0 for a kind without one.
  int16_t newerLayoutEntries = 0;
  int16_t newerLayoutEntriesSameName = 0;
  // Byte width of the kind's name field, for unique variants of duplicate names.
  int16_t nameWidth = 0;
  // The keys of the record of a row (1 to the capacity) in the live list, as
  // it is before the run's commit. A unique variant never takes a live
  // record's name: a record the commit keeps (the channels' VFOs), the
  // members of the lists the run keeps and the settings that name a record
  // follow their records by name, and would otherwise find a row that no
  // file gave that name. Null: the kind's records have no names.
  RecordKeys (*LiveKeys)(int32_t row) = nullptr;
  // Language text (section OTHER) that names the kind on buttons and in conflict lines.
  int nameTextId = 0;
  // The access key of the kind's button on the import and export windows, in
  // every language (0 none); no other button of those windows has it.
  char accessKey = 0;
  // The list as the image's limits name it (a model::RecordPart), whose
  // records 1 up are the kind's rows; 0 for a kind without one. The records
  // of the lists a run imported are fitted to the image after the commit.
  int recordPart = 0;
  // The main window's grid that shows the kind's live list (a model::ListKind),
  // -1 for a list without a grid; an import announces it for redrawing.
  int16_t gridKind = -1;
  RowNumbering rowNumbering = RowNumbering::Number;
  // The column whose value puts a row in use (a name, a radio ID, a
  // frequency, a code); 0 for a kind whose rows need none. A header without
  // it is refused: none of the file's rows could be taken, and the list is
  // kept rather than emptied. The table takes it from the key of the kind's
  // columns (KeyColumnOf).
  int16_t keyColumn = 0;
  // The DMR ID list: files without a header line are recognised and read with
  // fixed columns, and its rows take no part in the duplicate checks.
  bool dmrIdList = false;
  // Where the kind is offered: a button and path box on the import dialog, an
  // entry of a list-set file that is read (entries of a kind not read are
  // skipped), and the export dialog and list-set export.
  bool shownOnImport = true;
  bool readFromListSet = true;
  bool exported = true;
  // The dialogs list the kind right after this kind (the DMR ID list after
  // the digital contacts); -1 in kind order.
  int16_t listedAfter = -1;
  // The import's file dialog also offers the radio's downloaded contact
  // lists (*.cgi) for the kind.
  bool contactDownloads = false;
  CsvKindOps ops;
  ImportMergeOps merge;

  // The kind's name (language text nameTextId).
  QString Name() const;
};

// A kind row's staging operations (CsvKindOps) from the reset of its staging
// list (merge/staging_store.h): the whole list, or the record of one row (1 up).
template <void (*Reset)(StagedRows)>
void ClearStagedList(int) {
  Reset({});
}
template <void (*Reset)(StagedRows)>
void ClearStagedRow(int, int32_t row) {
  if (row >= 1) Reset({static_cast<size_t>(row - 1), 1});
}
// A kind's operations with both of them.
template <void (*Reset)(StagedRows)>
CsvKindOps WithStaging(CsvKindOps ops) {
  ops.ClearStagingList = &ClearStagedList<Reset>;
  ops.ClearStagingRow = &ClearStagedRow<Reset>;
  return ops;
}
// The same for a staging list of type Staged whose reset depends on the row
// alone: the whole list is reset only when it was written since its last reset
// (ResetWholeOnce).
template <typename Staged, void (*Reset)(StagedRows)>
void ClearStagedListOnce(int) {
  ResetWholeOnce<Staged>(Reset);
}
template <typename Staged, void (*Reset)(StagedRows)>
CsvKindOps WithRowOnlyStaging(CsvKindOps ops) {
  ops.ClearStagingList = &ClearStagedListOnce<Staged, Reset>;
  ops.ClearStagingRow = &ClearStagedRow<Reset>;
  return ops;
}

// The rows of every kind of an edition, by kind number: each kind's file
// hands over its whole row, and an edition's table lists them.
class CsvListKindTable {
 public:
  CsvListKindTable() = default;
  // Each row's key column is taken from its columns. A table whose
  // declarations to the merge are faulty ends the program
  // (RefuseFaultyMergeDeclarations).
  explicit CsvListKindTable(std::vector<CsvKindRow> rows);

  int Count() const { return static_cast<int>(rows_.size()); }
  // The row of a kind; nullptr for a kind outside the table. Inline: the
  // reader asks for it at every cell.
  const CsvKindRow* Row(int kind) const {
    return kind >= 0 && kind < Count() ? &rows_[static_cast<size_t>(kind)] : nullptr;
  }
  CsvKindRow* MutableRow(int kind);
  // The entries of a kind's column map. A file written in one name mode and
  // read in the other keeps every column, so the map holds the larger count of
  // both modes; the columns of the other mode carry only what this mode ignores.
  int16_t MapEntries(int kind) const;
  int16_t NewerLayoutMapEntries(int kind) const;
  // The rows of a kind's list, -1 for a kind outside the table.
  int32_t Capacity(int kind) const;
  // The kind's name, "" outside the table.
  QString Name(int kind) const;
  // Every kind's part in the merge, by kind number (RunMergeSteps): its
  // steps, and its grid's list for the settings that name its records.
  std::vector<KindMerge> Merges() const;

 private:
  std::vector<CsvKindRow> rows_;
};

}  // namespace lists
