#pragma once

// The columns of the RX group lists (kind 8). Files are written in the joined
// layout: row number, list name, the members' names joined by "|" and, in the
// name-uniqueness mode, their radio IDs joined the same way. The reader also
// takes the per-column layout, whose header holds language text 11515: one
// column per member (14 at most) and, in the mode, one per member's radio ID.
// Members travel as names and radio IDs; the merge finds their contacts.

#include <QByteArray>
#include <QByteArrayView>
#include <array>
#include <cstdint>

#include "lists/kinds/kind_row.h"
#include "lists/merge/merge_kind.h"
#include "lists/merge/staging_store.h"
#include "model/list_records.h"

namespace lists {

struct ImportMerge;

// An RX group list's members (kind 8); an empty name is no member.
struct GroupMemberRefs {
  std::array<QByteArray, model::kGroupMemberCount> MemberName;
  std::array<int32_t, model::kGroupMemberCount> MemberId;  // radio IDs, -1 none
};

// The group lists' staging list (kind 8), with each list's members as names.
struct GroupListStaging {
  std::array<model::GCallData, model::kGroupListCount> GroupLists;
  std::array<GroupMemberRefs, model::kGroupListCount> GroupRefs;
};
StagingWrite<GroupListStaging> StagedGroupLists();
// Its reset: the member names empty, then each list free, numbered, without
// members, blank-named.
void ClearGroupListRefs(StagedRows rows);
void ResetStagedGroupLists(StagedRows rows);

CsvKindOps GroupListCsvOps();
// Their whole row (kind 8).
CsvKindRow GroupListKindRow();

// The group lists to the merge: the index of their names is dropped after
// their steps.
inline constexpr MergeKind kGroupListList{"group lists"};

// The group lists' finders in a merge:
// - FindGroupContactByName: a member, the lowest contact in use that is a
//   group call and whose name (RTrimAtNull) equals the name (trailing blanks
//   ignored); -1 when none. Names are the ANSI bytes the records hold;
// - FindGroupContactByNameId: the same, of those whose radio ID equals `id`;
// - FindGroupListByName: a channel's group list, the first in use of that
//   name + 1 (the list's number), else def.
int32_t FindGroupContactByName(ImportMerge& run, QByteArrayView name);
int32_t FindGroupContactByNameId(ImportMerge& run, QByteArrayView name, int32_t id);
int16_t FindGroupListByName(ImportMerge& run, QByteArrayView name, int16_t def);

}  // namespace lists
