#pragma once

// The columns of the RX group lists (kind 8). Files are written in the joined
// layout: row number, list name, the members' names joined by "|" and, in the
// name-uniqueness mode, their radio IDs joined the same way. The reader also
// takes the per-column layout, whose header holds language text 11515: one
// column per member (14 at most) and, in the mode, one per member's radio ID.
// Members travel as names and radio IDs; the merge finds their contacts.

#include <QByteArray>
#include <array>
#include <cstdint>

#include "lists/kinds/kind_row.h"
#include "lists/merge/staging_store.h"
#include "model/list_records.h"

namespace lists {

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
GroupListStaging& StagedGroupLists();
// Its reset: the member names empty, then each list free, numbered, without
// members, blank-named.
void ClearGroupListRefs(StagedRows rows);
void ResetStagedGroupLists(StagedRows rows);

CsvKindOps GroupListCsvOps();
// Their whole row (kind 8).
CsvKindRow GroupListKindRow();

}  // namespace lists
