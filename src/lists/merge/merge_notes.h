#pragma once

// What the merge and the fitting of an import run note for its closing
// message, beyond what the comparison of the files with the final data sees:
// the references the merge filled with a record no cell gave, why a scan list
// lost a member, why a list was freed, the records a reference's text does not
// tell (a cell read as its column's word while a record bears that name, a
// kept reference to a record not in use), the rows of a file the commit did
// not take (a VFO row that puts no channel in use), and values fitted to the
// radio that no column of their file shows.

#include <QString>
#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace lists {

// Every `row` here is a row of a list as its file and export number it, 1 up.
struct MergeNotes {
  // A reference the merge filled where it happened: the kind, the row (1 up)
  // and the column of the kind's file that gives the reference, and the value
  // it put (as the record holds it). A fill is a record the row did not name:
  // the first record in use for a name not found, a code entry in use in place
  // of one that is not, a member in place of a zone's channel A or B, a scan
  // list moved up into an empty position.
  struct Fill {
    int kind;
    int32_t row;
    int16_t column;
    int32_t value;
  };
  std::vector<Fill> fills;
  // Fills are noted in the merge's order; SortFills orders them for Filled.
  void NoteFill(int kind, int32_t row, int16_t column, int32_t value) {
    fills.push_back({kind, row, column, value});
  }
  void SortFills() {
    std::stable_sort(fills.begin(), fills.end(), [](const Fill& a, const Fill& b) {
      return Key(a.kind, a.row, a.column) < Key(b.kind, b.row, b.column);
    });
  }
  // Whether the merge filled the reference of column `column` in row `row`.
  bool Filled(int kind, int32_t row, int16_t column) const {
    const auto at = std::lower_bound(
        fills.begin(), fills.end(), Key(kind, row, column),
        [](const Fill& f, uint64_t key) { return Key(f.kind, f.row, f.column) < key; });
    return at != fills.end() && Key(at->kind, at->row, at->column) == Key(kind, row, column);
  }

  // A member of a scan list (its kind, the list's row (1 up), the member's
  // name) that the merge dropped because no zone holds its channel.
  std::set<std::tuple<int, int32_t, QString>> inNoZone;
  // A value of an imported row that the fitting changed and no column of its
  // file shows: the record's list (a model::RecordPart) and field, and the
  // value as it was.
  struct HiddenFit {
    int kind;
    int32_t row;
    int part;
    const char* field;
    QString value;
  };
  std::vector<HiddenFit> hiddenFits;

  // A list of an imported file that the merge freed because it was left
  // without a member, by its kind and row (1 up), and why: it named none, or
  // none of its members was found (as a channel, as a channel that a zone
  // holds, as a group contact).
  enum class NoMember : uint8_t { NoneNamed, NoChannel, NoChannelInZone, NoGroupContact };
  std::map<std::pair<int, int32_t>, NoMember> freedLists;
  void NoteFreed(int kind, int32_t row, NoMember why) { freedLists[{kind, row}] = why; }
  const NoMember* Freed(int kind, int32_t row) const {
    const auto at = freedLists.find({kind, row});
    return at != freedLists.end() ? &at->second : nullptr;
  }

  // A record a reference names or named whose text does not tell it: its
  // list (a model::RecordPart, whose text names it) and row (1 up). `word`: the cell is its
  // column's own word
  // ("None", "Off", "Current channel") and was read as that word, although
  // this record bears the word as its name (`fixedChoice`: the word is a
  // choice of the column, not "no record"). Otherwise the reference of a
  // kept list named this record while it was not in use (its cell was
  // empty), or (`gone`) this record, which bears its column's word as its
  // name and is no longer there. `noneMeant`: a kept reference now names no
  // record and shows its column's word for none, which a record of its list
  // bears as its name (no record is named here); `noneBefore`: the same of
  // the reference before the import, while a record of its list then bore
  // that word.
  struct UntoldRecord {
    int targetPart = 0;
    int32_t targetRow = 0;
    bool word = false;
    bool fixedChoice = false;
    bool gone = false;
    bool noneMeant = false;
    bool noneBefore = false;
  };
  void NoteUntoldRecord(int kind, int32_t row, int16_t column, UntoldRecord record) {
    untold_.insert_or_assign(Key(kind, row, column), record);
  }
  // Notes that a kept reference shows its column's word for none, which a
  // record of its list (the model::RecordPart `targetPart`) bears as its
  // name, and names no record: before the import (`before`, noted by the
  // capture) or now (by the resolve). The capture's note stays beside the
  // resolve's.
  void NoteNoneShown(int kind, int32_t row, int16_t column, int targetPart, bool before) {
    UntoldRecord& record =
        untold_.try_emplace(Key(kind, row, column), UntoldRecord{.targetPart = targetPart})
            .first->second;
    (before ? record.noneBefore : record.noneMeant) = true;
  }
  // The record noted for the reference of column `column` in row `row`; nullptr none.
  const UntoldRecord* Untold(int kind, int32_t row, int16_t column) const {
    const auto at = untold_.find(Key(kind, row, column));
    return at != untold_.end() ? &at->second : nullptr;
  }
  // Whether a reference of row `row` has a record noted.
  bool AnyUntold(int kind, int32_t row) const {
    const auto at = untold_.lower_bound(Key(kind, row, 0));
    return at != untold_.end() && (at->first >> 16) == (Key(kind, row, 0) >> 16);
  }

  // The members of a kept list (its kind and row, 1 up) that its export
  // writes as empty parts and the merge left out: their records' list (a
  // model::RecordPart) and rows (1 up), in member order; each record was not
  // in use, or (`nameless`) was in use without a name.
  struct UnnamedMember {
    int part = 0;
    int32_t row = 0;
    bool nameless = false;
  };
  void NoteMemberNotInUse(int kind, int32_t row, int targetPart, int32_t targetRow) {
    notInUse_[Key(kind, row, 0)].push_back({targetPart, targetRow});
  }
  void NoteMemberWithoutName(int kind, int32_t row, int targetPart, int32_t targetRow) {
    notInUse_[Key(kind, row, 0)].push_back({targetPart, targetRow, true});
  }
  const std::vector<UnnamedMember>* MembersNotInUse(int kind, int32_t row) const {
    const auto at = notInUse_.find(Key(kind, row, 0));
    return at != notInUse_.end() ? &at->second : nullptr;
  }

  // A row of an imported file that the commit did not take, so that the
  // record its row number names stays as it was (a VFO row that puts no
  // channel in use): its kind and row (1 up). The comparison names such a
  // row as left out, as it names a row no longer written.
  void NoteRowNotTaken(int kind, int32_t row) { notTaken_.emplace(kind, row); }
  bool RowNotTaken(int kind, int32_t row) const { return notTaken_.count({kind, row}) > 0; }

  void NoteMemberInNoZone(int kind, int32_t row, const QString& member) {
    inNoZone.emplace(kind, row, member);
  }
  bool MemberInNoZone(int kind, int32_t row, const QString& member) const {
    return inNoZone.count({kind, row, member}) > 0;
  }

 private:
  std::map<uint64_t, UntoldRecord> untold_;
  std::map<uint64_t, std::vector<UnnamedMember>> notInUse_;
  std::set<std::pair<int, int32_t>> notTaken_;

  static uint64_t Key(int kind, int32_t row, int16_t column) {
    return (static_cast<uint64_t>(static_cast<uint16_t>(kind)) << 48) |
           (static_cast<uint64_t>(static_cast<uint32_t>(row)) << 16) |
           static_cast<uint16_t>(column);
  }
};

}  // namespace lists
