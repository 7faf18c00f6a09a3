#include "lists/import/kept_lists.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <span>
#include <utility>

#include "lists/csv/csv_cells.h"
#include "lists/csv/csv_split.h"
#include "lists/csv/list_parts.h"
#include "lists/files/csv_writer.h"
#include "lists/import/compared_file.h"
#include "lists/merge/channel_finders.h"
#include "model/lang_text.h"

namespace lists {

namespace {

bool NamesRecords(const CsvKindRow& row) {
  return std::any_of(row.ops.columns.begin(), row.ops.columns.end(),
                     [](const CsvColumn& c) { return c.reference; });
}

// The members of a list that another holds no longer: the positions in
// `was` of those `is` does not hold in their order, and whether `is` holds
// members beyond the rest (`added`).
struct MemberLoss {
  std::vector<size_t> lost;
  bool added = false;
};

MemberLoss LostMembers(const std::vector<QByteArrayView>& was,
                       const std::vector<QByteArrayView>& is) {
  MemberLoss loss;
  size_t next = 0;
  for (size_t i = 0; i < was.size(); ++i) {
    if (next < is.size() && is[next] == was[i])
      ++next;
    else
      loss.lost.push_back(i);
  }
  loss.added = next != is.size();
  return loss;
}

// Whether a channel reference's frequency cell `now` is its cell `before`
// after the channel editor's band rule: the import brought the channel's
// frequency into the band, and the reference names the same channel, as a
// setting that names it takes it.
bool SameInBand(const CsvColumn* role, QByteArrayView before, QByteArrayView now) {
  if (!role || (role->value != CellValue::ReceiveMhz && role->value != CellValue::TransmitMhz))
    return false;
  const std::optional<double> was = CellNumber(TrimCell(before));
  const std::optional<double> is = CellNumber(TrimCell(now));
  return was && is &&
         Fre5Key(InBandMhz(*was, role->value == CellValue::ReceiveMhz)) == Fre5Key(*is);
}

// The same of two lists of parts, part by part; a part may also stay as it was.
bool PartsSameInBand(const CsvColumn* role, const std::vector<QByteArrayView>& before,
                     const std::vector<QByteArrayView>& now) {
  if (before.size() != now.size()) return false;
  for (size_t i = 0; i < before.size(); ++i)
    if (before[i] != now[i] && !SameInBand(role, before[i], now[i])) return false;
  return true;
}

// The members of a member cell that its text does not name (empty parts,
// which the export writes for a member it could not name), of `named` named.
qsizetype UnnamedMembers(QByteArrayView cell, size_t named) {
  if (TrimCell(cell).isEmpty()) return 0;
  return cell.count(kListPartSeparator) + 1 - static_cast<qsizetype>(named);
}

class KeptListComparison {
 public:
  KeptListComparison(const KeptList& list, const CsvKindRow& row, const MergeNotes& notes,
                     ImportChanges& out)
      : list_(list), row_(row), notes_(notes), out_(out), name_(row.Name()) {}

  void Run();

 private:
  void CompareRow(int32_t number, const QByteArray& before);
  // The reference of column `index` and the cells that tell its record, as
  // one line; `gone`: the merge noted a record of the row that is no longer there.
  void CompareReference(int32_t number, const CsvColumn& role, int index, bool gone,
                        std::vector<uint8_t>& done);
  void Line(int32_t number, int index, QByteArrayView before, QByteArrayView now);
  void Members(int32_t number, const CsvColumn& role, int index);
  // The positions of a set (CsvColumn::setText) as one line.
  void CompareSet(int32_t number, const CsvColumn& role, std::vector<uint8_t>& done);
  // Whether the cells that tell the members of `role` changed otherwise than
  // by losing the members `lost` of `members`.
  bool CompanionsChangedOtherwise(const CsvColumn& role, size_t members,
                                  const std::vector<size_t>& lost) const;
  // Members whose records were not in use, or in use without a name, left
  // out by the merge: each by its record's row, which its empty part does not
  // tell.
  void MembersNotInUse(const QString& list, const std::vector<MergeNotes::UnnamedMember>& members);
  bool Differs(int index) const {
    return index >= 0 && CellAt(before_, index) != CellAt(now_, index);
  }
  // The role of the export's cell `index`.
  const CsvColumn* RoleAt(int index) const {
    return FindColumn(row_.ops.columns, columns_[static_cast<size_t>(index) + 1].id);
  }
  int IndexOf(int16_t id) const {
    for (size_t i = 1; i < columns_.size(); ++i)
      if (columns_[i].id == id) return static_cast<int>(i - 1);
    return -1;
  }
  QString ListName(const CsvCellBuffer& cells) const {
    const int key = IndexOf(row_.keyColumn);
    return CellText(CellAt(cells, key >= 0 ? key : 0)).trimmed();
  }

  const KeptList& list_;
  const CsvKindRow& row_;
  const MergeNotes& notes_;
  ImportChanges& out_;
  const QString name_;
  std::vector<WrittenColumn> columns_;
  CsvCellBuffer before_;
  CsvCellBuffer now_;
  QByteArray nowLine_;
};

void KeptListComparison::Line(int32_t number, int index, QByteArrayView before,
                              QByteArrayView now) {
  if (!out_.Showing()) return out_.CountMore();
  ImportChange change{{name_, number, columns_[static_cast<size_t>(index) + 1].caption},
                      CellText(before),
                      CellText(now),
                      ImportChange::KeptChanged};
  change.rowByKey = row_.rowNumbering == RowNumbering::KeyName;
  const int16_t id = columns_[static_cast<size_t>(index) + 1].id;
  const CsvColumn* role = FindColumn(row_.ops.columns, id);
  change.emptyShown = role && role->emptyShown;
  // A cell whose text does not tell the record it named: a record not in
  // use (an empty cell) by its row, a record named by the column's word that
  // is gone by its name; a word for none that a record bears as its name,
  // before or now.
  if (const MergeNotes::UntoldRecord* record = notes_.Untold(list_.kind, number, id);
      record && !record->word) {
    if (record->noneMeant || record->noneBefore) {
      change.noRecordMeant = record->noneMeant;
      change.noRecordBefore = record->noneBefore;
    } else if (record->gone) {
      change.kind = ImportChange::KeptWordGone;
    } else if (TrimCell(before).isEmpty()) {
      change.kind = ImportChange::KeptUnused;
      change.recordList = model::LangText(record->targetPart);
      change.recordRow = record->targetRow;
    }
  }
  out_.Add(std::move(change));
}

bool KeptListComparison::CompanionsChangedOtherwise(const CsvColumn& role, size_t members,
                                                    const std::vector<size_t>& lost) const {
  for (const int16_t companion : role.companions) {
    const int at = companion > 0 ? IndexOf(companion) : -1;
    if (at < 0) continue;
    std::vector<QByteArrayView> expected = ListParts(CellAt(before_, at));
    if (expected.size() == members)
      for (auto i = lost.rbegin(); i != lost.rend(); ++i)
        expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(*i));
    // A member's frequency that the band rule brought into the band is the
    // same channel's.
    if (!PartsSameInBand(RoleAt(at), expected, ListParts(CellAt(now_, at)))) return true;
  }
  return false;
}

void KeptListComparison::MembersNotInUse(const QString& list,
                                         const std::vector<MergeNotes::UnnamedMember>& members) {
  // Members not in use of rows one after another in one list read as one
  // line; one without a name has a line of its own.
  for (size_t i = 0; i < members.size();) {
    const MergeNotes::UnnamedMember& first = members[i];
    size_t end = i + 1;
    while (!first.nameless && end < members.size() && !members[end].nameless &&
           members[end].part == first.part && members[end].row == members[end - 1].row + 1)
      ++end;
    ListChange change{first.nameless ? ListChange::MemberWithoutName : ListChange::MemberNotInUse,
                      name_, list, model::LangText(first.part)};
    change.row = first.row;
    change.lastRow = members[end - 1].row;
    out_.AddListChange(std::move(change));
    i = end;
  }
}

// A member list: each member it lost is a change of the list; any other
// change of it or of the cells beside it is a line of its own.
void KeptListComparison::Members(int32_t number, const CsvColumn& role, int index) {
  const QByteArrayView before = CellAt(before_, index);
  const QByteArrayView now = CellAt(now_, index);
  const std::vector<QByteArrayView> was = ListParts(before);
  const std::vector<QByteArrayView> is = ListParts(now);
  const MemberLoss loss = LostMembers(was, is);
  bool other = loss.added || CompanionsChangedOtherwise(role, was.size(), loss.lost);
  // A member the export could not name is an empty part, which names none:
  // one lost changes the cell but no member, and is shown by the list's own line.
  const QString list = ListName(now_);
  const qsizetype unnamedLost = UnnamedMembers(before, was.size()) - UnnamedMembers(now, is.size());
  const auto* notInUse = notes_.MembersNotInUse(list_.kind, number);
  if (notInUse && unnamedLost == static_cast<qsizetype>(notInUse->size()))
    MembersNotInUse(list, *notInUse);
  else if (unnamedLost != 0)
    other = true;
  for (const size_t i : loss.lost) {
    const QString member = CellText(was[i]);
    const bool inNoZone = notes_.MemberInNoZone(list_.kind, number, member);
    out_.AddListChange(
        {inNoZone ? ListChange::MemberInNoZone : ListChange::MemberLost, name_, list, member});
  }
  if (other) Line(number, index, before, now);
}

void KeptListComparison::CompareReference(int32_t number, const CsvColumn& role, int index,
                                          bool gone, std::vector<uint8_t>& done) {
  std::vector<int> group{index};
  for (const int16_t companion : role.companions)
    if (const int at = companion > 0 ? IndexOf(companion) : -1; at >= 0) group.push_back(at);
  for (const int at : group) done[static_cast<size_t>(at)] = 1;
  const auto differs = [this](int at) { return Differs(at); };
  // A record named by the word that is gone, or that the reference names no
  // more while it reads the same, is the reference's one line, whether or
  // not the cells beside it (a contact's call type) changed.
  const MergeNotes::UntoldRecord* record =
      gone ? notes_.Untold(list_.kind, number, role.id) : nullptr;
  if (record && (record->gone || (record->noneMeant && !record->noneBefore)) && !differs(index))
    return Line(number, index, CellAt(before_, index), CellAt(now_, index));
  if (std::none_of(group.begin(), group.end(), differs)) return;
  if (role.parts) return Members(number, role, index);
  // The same channel, whose frequencies the band rule brought into the band
  // (the channel's own line names that): no line, as a setting has none.
  const auto sameInBand = [this](int at) {
    return !Differs(at) || SameInBand(RoleAt(at), CellAt(before_, at), CellAt(now_, at));
  };
  if (!differs(index) && std::all_of(group.begin(), group.end(), sameInBand)) return;
  const int shown = *std::find_if(group.begin(), group.end(), differs);
  Line(number, shown, CellAt(before_, shown), CellAt(now_, shown));
}

void KeptListComparison::CompareSet(int32_t number, const CsvColumn& role,
                                    std::vector<uint8_t>& done) {
  // The lists of the set as its window lists them: the positions that name
  // one, in order.
  std::vector<QByteArrayView> was;
  std::vector<QByteArrayView> is;
  for (size_t i = 0; i + 1 < columns_.size(); ++i) {
    const CsvColumn* at = RoleAt(static_cast<int>(i));
    if (!at || at->setText != role.setText) continue;
    done[i] = 1;
    const QByteArrayView before = TrimCell(CellAt(before_, static_cast<int>(i)));
    const QByteArrayView now = TrimCell(CellAt(now_, static_cast<int>(i)));
    if (!before.isEmpty()) was.push_back(before);
    if (!now.isEmpty()) is.push_back(now);
  }
  if (was == is) return;
  if (!out_.Showing()) return out_.CountMore();
  const auto names = [](const std::vector<QByteArrayView>& from,
                        const std::vector<QByteArrayView>& without) {
    QStringList text;
    for (const QByteArrayView name : from)
      if (std::find(without.begin(), without.end(), name) == without.end() &&
          !text.contains(CellText(name)))
        text << CellText(name);
    return text;
  };
  const auto joinedNames = [](const std::vector<QByteArrayView>& from) {
    QStringList text;
    for (const QByteArrayView name : from) text << CellText(name);
    return text.join(QLatin1Char(kListPartSeparator));
  };
  ImportChange change{{name_, number, model::LangText(role.setText)},
                      joinedNames(was),
                      joinedNames(is),
                      ImportChange::KeptSetChanged};
  change.rowByKey = row_.rowNumbering == RowNumbering::KeyName;
  change.left = names(was, is);
  change.joined = names(is, was);
  out_.Add(std::move(change));
}

void KeptListComparison::CompareRow(int32_t number, const QByteArray& before) {
  if (!WriteRowCells(row_, list_.kind, number, nowLine_)) {
    SplitCsvCells(before, before_);
    out_.AddListChange({ListChange::ListFreed, name_, ListName(before_), {}});
    return;
  }
  // A record named by its column's word that is gone leaves the cell as it
  // read: the merge's note tells.
  const bool gone = notes_.AnyUntold(list_.kind, number);
  if (nowLine_ == before && !gone) return;
  SplitCsvCells(before, before_);
  SplitCsvCells(nowLine_, now_);
  const std::span<const CsvColumn> roles = row_.ops.columns;
  std::vector<uint8_t> done(columns_.size(), 0);
  for (size_t i = 0; i + 1 < columns_.size(); ++i) {
    if (done[i]) continue;
    const int index = static_cast<int>(i);
    const CsvColumn* role = FindColumn(roles, columns_[i + 1].id);
    if (role && role->setText != 0)
      CompareSet(number, *role, done);
    else if (role && role->reference)
      CompareReference(number, *role, index, gone, done);
    else if (Differs(index))
      Line(number, index, CellAt(before_, index), CellAt(now_, index));
  }
}

void KeptListComparison::Run() {
  if (row_.ops.PrepareTexts) row_.ops.PrepareTexts(list_.kind);
  columns_ = WrittenColumns(row_, list_.kind);
  for (size_t i = 0; i < list_.rows.size(); ++i) CompareRow(list_.rows[i], list_.lines[i]);
}

}  // namespace

KeptLists CaptureKeptLists(const ListReading& reading) {
  KeptLists kept;
  const CsvListKindTable& kinds = reading.Kinds();
  for (int kind = 0; kind < kinds.Count(); ++kind) {
    const CsvKindRow& row = *kinds.Row(kind);
    if (reading.KindImported(kind) || !NamesRecords(row) || !row.ops.CsvRowLine) continue;
    if (row.ops.PrepareTexts) row.ops.PrepareTexts(kind);
    KeptList& list = kept.emplace_back();
    list.kind = kind;
    QByteArray line;
    for (int32_t r = 1; r <= row.capacity; ++r) {
      if (!WriteRowCells(row, kind, r, line)) continue;
      list.rows.push_back(r);
      list.lines.push_back(line);
    }
  }
  return kept;
}

void CompareKeptList(const KeptList& list, const CsvKindRow& row, const MergeNotes& notes,
                     ImportChanges& out) {
  KeptListComparison(list, row, notes, out).Run();
}

}  // namespace lists
