#pragma once

// The duplicate checks of a list import. Every cell of a data row of a kind
// other than the DMR ID list is compared with the rows of the same file read
// before it: a radio ID already present stops the whole run, a name already
// present leads to one question per run, after which duplicate names are
// given a unique variant or kept as they are. Every duplicate found becomes a
// line of the conflict report, which the user may view after the run.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

#include "lists/files/csv_reader.h"
#include "lists/import/conflict_kind.h"

namespace lists {

// What one run has met.
struct ImportConflictState {
  // A duplicate radio ID stopped the run.
  bool ConflictStopFlag = false;
  // The duplicate-name question was shown in this run.
  bool DuplicateNameAsked = false;
  // 0 not asked yet, 1 rename duplicates, 2 keep duplicates; holds for every
  // further file of the run.
  int16_t ImportConflictMode = 0;
  // The report lines, in the order met; at most kMaxConflictLines.
  QStringList ImportConflictList;
};
inline constexpr int kMaxConflictLines = 10000;

// The duplicate checks of one import run, which its reading asks about
// every cell of a data row. The records a cell is compared with are those in
// use of the kind's staging list, indexed by name and radio ID and kept up to
// date as the reading stores rows.
class ImportConflicts : public ImportChecks {
 public:
  explicit ImportConflicts(const ListReading& reading);
  ~ImportConflicts() override;
  ImportConflicts(const ImportConflicts&) = delete;
  ImportConflicts& operator=(const ImportConflicts&) = delete;

  ImportConflictState state;

  // Checks one cell of a row of a kind (1-based row, the column id of the
  // cell): a duplicate radio ID (radio IDs, and contacts of `callType`), a
  // duplicate name (channels and contacts only with the name-uniqueness mode
  // off; radio IDs, zones, scan lists), else kNoConflict. The earlier record is
  // the first record in use of the kind's staging list that matches; a
  // duplicate adds its line to the report.
  ImportConflictKind Check(int kind, int32_t row, int16_t columnId, QByteArrayView cell,
                           int16_t callType = 0);
  // The same, with the earlier record's index (-1 for none).
  ImportConflictKind Check(int kind, int32_t row, int16_t columnId, QByteArrayView cell,
                           int16_t callType, int32_t& earlier);
  // Appends a line while the report holds fewer than kMaxConflictLines.
  void AddLine(const QString& text);
  // A variant of a duplicate name that no record in use of the kind's staging
  // list has, that no row of the run's files of the kind gives (the rows not
  // read yet included), that no record of the live list bears and that was
  // not given before: a row whose name is its own keeps it, and every
  // reference finds the row its file designates. It is made from the name as
  // its record stores it (cut to the kind's name width in ANSI bytes, at a
  // whole character): a counter appended, or put in place of the name's
  // trailing digits, the first characters dropped while the name would
  // exceed the width. The variant fits the width, so it is stored as it was
  // found free.
  QByteArray MakeUniqueName(int kind, QByteArrayView name);
  // Whether a record in use of the kind's staging list has the name (both cut
  // with RTrimAtNull, compared exactly). Kinds without names: false.
  bool NameExists(int kind, QByteArrayView name);
  // The byte width of the kind's name field, 0 for a kind without one.
  int16_t NameWidth(int kind) const;
  // A name as the kind's record stores it: cut to its name width, trailing
  // blanks stripped.
  QByteArrayView StoredName(int kind, QByteArrayView text) const;

  // The check of one cell with its reaction: a duplicate radio ID shows its
  // prompt, sets the stop flag and refuses the row; the first duplicate name
  // of a run asks whether to go on (No refuses the row) and then whether to
  // rename; in rename mode the cell becomes its unique variant.
  CellCheck CheckCell(const CsvReadState& file, int kind, int32_t row, int16_t columnId,
                      QByteArrayView cell, QByteArray& replacement) override;
  void RowStored(int kind, int32_t row) override;

  // At the end of the run: when a duplicate was met, asks whether to show the
  // conflict report (text 99011) and on Yes calls the report hook.
  void OfferReport() const;

 private:
  class Indexes;
  const ListReading& reading_;
  std::unique_ptr<Indexes> indexes_;
};

// The report window, which the program sets; unset, nothing is shown. It is
// handed the run's report lines.
void SetConflictReportHook(std::function<void(const QStringList& lines)> hook);

}  // namespace lists
