#pragma once

// What the merge and the fitting of an import run note for its closing
// message, beyond what the comparison of the files with the final data sees:
// why a scan list lost a member, and values fitted to the radio that no
// column of their file shows.

#include <QString>
#include <cstdint>
#include <set>
#include <tuple>
#include <vector>

namespace lists {

struct MergeNotes {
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

  void NoteMemberInNoZone(int kind, int32_t list, const QString& member) {
    inNoZone.emplace(kind, list, member);
  }
  bool MemberInNoZone(int kind, int32_t list, const QString& member) const {
    return inNoZone.count({kind, list, member}) > 0;
  }
};

}  // namespace lists
