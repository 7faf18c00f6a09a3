#pragma once

// What the merge and the fitting of an import run note for its closing
// message, beyond what the comparison of the files with the final data sees:
// the references the merge filled with a record no cell gave, why a scan list
// lost a member, why a list was freed, and values fitted to the radio that no
// column of their file shows.

#include <QString>
#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace lists {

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

  // A member of a scan list (its kind, the list's 0-based index, the
  // member's name) that the merge dropped because no zone holds its channel.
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

  void NoteMemberInNoZone(int kind, int32_t list, const QString& member) {
    inNoZone.emplace(kind, list, member);
  }
  bool MemberInNoZone(int kind, int32_t list, const QString& member) const {
    return inNoZone.count({kind, list, member}) > 0;
  }

 private:
  static uint64_t Key(int kind, int32_t row, int16_t column) {
    return (static_cast<uint64_t>(static_cast<uint16_t>(kind)) << 48) |
           (static_cast<uint64_t>(static_cast<uint32_t>(row)) << 16) |
           static_cast<uint16_t>(column);
  }
};

}  // namespace lists
