#include "lists/kinds/csv_group_lists.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "lists/csv/list_parts.h"
#include "lists/kinds/csv_contacts.h"
#include "lists/kinds/csv_fields.h"
#include "lists/merge/import_merge.h"
#include "lists/merge/name_index.h"
#include "model/data_set.h"
#include "model/list_kind.h"
#include "model/list_options.h"
#include "model/name_key.h"
#include "model/record_parts.h"
#include "model/record_text.h"
#include "platform/codec.h"

namespace lists {

namespace {

// Member columns of the per-column layout.
constexpr int kColumnMembers = 14;

// Column ids of the joined layout: the name, the members' names and (in the
// name-uniqueness mode) their radio IDs. Of the per-column layout: the name,
// then one column per member and one per member's radio ID.
enum GroupListColumn : int16_t {
  kRowNumber = 0,
  kName = 1,
  kMembers = 2,
  kMemberIds = 3,
  kFirstMember = 2,
  kFirstMemberId = kFirstMember + kColumnMembers,
};

// The members, told by their radio IDs in the name-uniqueness mode.
constexpr CsvColumn kColumns[] = {
    {kRowNumber, 11500},
    {kName, 11501},
    {.id = kMembers, .text = 11503, .parts = true, .reference = true, .companions = {kMemberIds}},
    {.id = kMemberIds, .text = 11503, .joined = 20510, .sameNameOnly = true, .parts = true},
};

// The format's column map of the group-list file: 3 entries, 4 in the name-uniqueness mode.
constexpr ColumnMapSize kColumnMap = {3, 4};
// That of its newer layout, one column per member (and per member's radio
// ID in the mode).
constexpr ColumnMapSize kNewerColumnMap = {16, 30};

// Each column gives one member or one radio ID, headed by its text and the
// member's number (with or without a blank between), for a radio ID joined to
// the ID's text; member by member, its name first.
constexpr auto kPerColumn = [] {
  std::array<CsvColumn, 2 + 2 * kColumnMembers> columns{};
  columns[0] = {kRowNumber, 11500};
  columns[1] = {kName, 11501};
  for (int16_t m = 0; m < kColumnMembers; ++m) {
    columns[static_cast<size_t>(2 + 2 * m)] = {.id = static_cast<int16_t>(kFirstMember + m),
                                               .text = 11516,
                                               .reference = true,
                                               .partOf = kMembers,
                                               .part = m};
    columns[static_cast<size_t>(3 + 2 * m)] = {.id = static_cast<int16_t>(kFirstMemberId + m),
                                               .text = 11516,
                                               .joined = 20510,
                                               .partOf = kMemberIds,
                                               .part = m};
  }
  return columns;
}();

struct GroupTexts {
  std::vector<QByteArray> written;  // the joined layout's header cells, in order
  CellTexts joined;
  CellTexts perColumn;
};

GroupTexts& Texts() {
  static GroupTexts texts;
  return texts;
}

void PrepareGroupTexts(int) {
  GroupTexts& t = Texts();
  t.written.clear();
  t.joined.Clear();
  for (const CsvColumn& c : kColumns) {
    t.written.push_back(HeaderCellText(c));
    t.joined.Add(t.written.back(), c.id);
  }
  t.perColumn.Clear();
  for (const CsvColumn& c : kPerColumn) {
    if (c.partOf == 0) {
      t.perColumn.Add(HeaderCellText(c), c.id);
      continue;
    }
    for (const QByteArray& caption : PartColumnCaptions(c, c.part + 1))
      t.perColumn.Add(caption, c.id);
  }
}

int16_t GroupHeaderId(int, QByteArrayView cell) { return Texts().joined.Find(TrimCell(cell), -1); }

int16_t PerColumnHeaderId(int, QByteArrayView cell) {
  return Texts().perColumn.Find(TrimCell(cell), -1);
}

void GroupHeader(int, CsvLine& line) {
  const GroupTexts& t = Texts();
  const bool sameName = model::SameNameMode();
  for (size_t i = 0; i < std::size(kColumns); ++i)
    if (sameName || !kColumns[i].sameNameOnly) line.AddBytes(t.written[i]);
}

// The contact a member names when the member lists can carry it: in use, its
// name a part of its own (not empty once trimmed, no "|"). The reader drops
// empty parts from the names and the IDs alike, so a member the lists cannot
// carry is an empty part in both and the members after it keep their own IDs.
const model::ContactData* CarriedContact(int32_t index) {
  const auto& contacts = model::Working().Contacts;
  if (index < 0 || index >= static_cast<int32_t>(contacts.size())) return nullptr;
  const model::ContactData& c = contacts[static_cast<size_t>(index)];
  if (c.Valid <= 0) return nullptr;
  const QByteArrayView name = FieldCell(c.Name);
  return TrimCell(name).isEmpty() || name.contains(kListPartSeparator) ? nullptr : &c;
}

bool GroupRow(int, int32_t row, CsvLine& line) {
  const model::GCallData* group = RowRecord(model::Working().GroupLists, row);
  if (!group || group->Valid <= 0) return false;
  const int count = std::clamp<int>(group->G_Count, 0, model::kGroupMemberCount);
  line.AddBytes(FieldCell(group->G_Name));
  QByteArray cell;
  for (int i = 0; i < count; ++i) {
    const model::ContactData* c = CarriedContact(group->ContactID[static_cast<size_t>(i)]);
    AppendListPart(cell, i, c ? FieldCell(c->Name) : QByteArrayView());
  }
  line.AddBytes(cell);
  if (model::SameNameMode()) {
    cell.clear();
    for (int i = 0; i < count; ++i) {
      const model::ContactData* c = CarriedContact(group->ContactID[static_cast<size_t>(i)]);
      AppendListPart(cell, i, c ? QByteArray::number(c->Code) : QByteArray());
    }
    line.AddBytes(cell);
  }
  return true;
}

// Calls `take` with every part of a joined cell that counts (list_parts.h)
// and its position among those.
template <typename Take>
void ForEachPart(QByteArrayView cell, Take take) {
  int j = 0;
  ForEachListPart(cell, [&](QByteArrayView part) { take(j++, part); });
}

void ImportJoinedCell(model::GCallData& group, GroupMemberRefs& refs, int16_t columnId,
                      QByteArrayView cell) {
  const bool sameName = model::SameNameMode();
  if (columnId == kMembers) {
    int count = 0;
    if (!cell.isEmpty()) {
      group.Valid = 1;
      // More members than a list holds: the first are kept.
      ForEachPart(cell, [&](int j, QByteArrayView name) {
        if (j >= model::kGroupMemberCount) return;
        refs.MemberName[static_cast<size_t>(j)] = name.toByteArray();
        count = j + 1;
      });
    }
    if (!sameName) group.G_Count = static_cast<int16_t>(count);
  } else if (columnId == kMemberIds && sameName) {
    // The IDs pair with the names by their position among the parts given.
    bool any = false;
    ForEachPart(cell, [&](int j, QByteArrayView part) {
      any = true;
      if (j >= model::kGroupMemberCount) return;
      // An ID that is no number or beyond 32 bits gives none: the member is
      // found by its name.
      const WholeCell id = ReadInt32Cell(part);
      if (id.fits) refs.MemberId[static_cast<size_t>(j)] = static_cast<int32_t>(id.value);
    });
    if (any) group.Valid = 1;
  }
}

void ImportPerColumnCell(model::GCallData& group, GroupMemberRefs& refs, int16_t columnId,
                         QByteArrayView cell) {
  const bool sameName = model::SameNameMode();
  if (columnId >= kFirstMember && columnId < kFirstMemberId) {
    if (cell.isEmpty()) return;
    group.Valid = 1;
    refs.MemberName[static_cast<size_t>(columnId - kFirstMember)] = cell.toByteArray();
    if (!sameName && group.G_Count < model::kGroupMemberCount) ++group.G_Count;
  } else if (columnId >= kFirstMemberId && columnId < kFirstMemberId + kColumnMembers && sameName) {
    // A number beyond 32 bits, or a text, is no radio ID.
    const WholeCell id = ReadInt32Cell(cell);
    if (id.fits) {
      group.Valid = 1;
      refs.MemberId[static_cast<size_t>(columnId - kFirstMemberId)] =
          static_cast<int32_t>(id.value);
    }
  }
}

bool ImportGroupCell(RowReading& reading, int, int32_t row, int16_t columnId, QByteArrayView raw) {
  model::GCallData* group = RowRecord(StagedGroupLists()->GroupLists, row);
  GroupMemberRefs* refs = RowRecord(StagedGroupLists()->GroupRefs, row);
  if (!group || !refs) return false;
  const QByteArrayView cell = TrimCell(raw);
  if (columnId == kName) {
    StoreCellText(group->G_Name, cell, false);
    return true;
  }
  if (reading.NewerLayout())
    ImportPerColumnCell(*group, *refs, columnId, cell);
  else
    ImportJoinedCell(*group, *refs, columnId, cell);
  return true;
}

void ClearGroupMembers(GroupMemberRefs& refs) {
  for (QByteArray& name : refs.MemberName) name.clear();
  refs.MemberId.fill(-1);
}

void CaptureGroupLists(ImportMerge& run, int kind) {
  const model::DataSet& w = model::Working();
  const auto staging = StagedGroupLists();
  GroupListStaging& s = *staging;
  ClearGroupListRefs({});
  for (size_t i = 0; i < w.GroupLists.size(); ++i) {
    const model::GCallData& group = w.GroupLists[i];
    if (group.Valid <= 0) continue;
    GroupMemberRefs& refs = s.GroupRefs[i];
    const int count = MemberCount(group.G_Count, model::kGroupMemberCount);
    for (int m = 0; m < count; ++m) {
      const int32_t contact = group.ContactID[static_cast<size_t>(m)];
      const model::ContactData* c = RecordInUse(w.Contacts, contact);
      if (NotInUse(w.Contacts, contact))
        run.notes.NoteMemberNotInUse(kind, static_cast<int32_t>(i + 1), model::kPartContacts,
                                     contact + 1);
      if (!c) continue;
      refs.MemberName[static_cast<size_t>(m)] = NameOf(c->Name);
      // A contact without a name is found by none: the merge leaves it out.
      if (IsEmptyName(refs.MemberName[static_cast<size_t>(m)]))
        run.notes.NoteMemberWithoutName(kind, static_cast<int32_t>(i + 1), model::kPartContacts,
                                        contact + 1);
      refs.MemberId[static_cast<size_t>(m)] = c->Code;
    }
  }
}

// A group list's members from reference names, in order: each name's group
// contact (with the name-uniqueness mode, the one with the name's radio ID),
// once; G_Count the number found. The list's in-use flag stays.
bool RebuildGroupMembers(ImportMerge& run, model::GCallData& group, const GroupMemberRefs& refs,
                         QStringList* lostNames = nullptr) {
  int16_t count = 0;
  bool lost = false;
  for (size_t m = 0; m < refs.MemberName.size(); ++m) {
    const QByteArray& name = refs.MemberName[m];
    if (model::CleanedField(name.constData(), static_cast<size_t>(name.size())).empty()) continue;
    // A member whose radio ID was not given (no column, no number) is found
    // by its name among the group contacts, as without the mode.
    const int32_t id = refs.MemberId[m];
    const int32_t contact = run.sameName && id >= 0 ? FindGroupContactByNameId(run, name, id)
                                                    : FindGroupContactByName(run, name);
    if (contact < 0) {
      lost = true;
      if (lostNames) *lostNames << platform::FromAnsi(name).trimmed();
    }
    const auto members = group.ContactID.begin();
    if (contact < 0 || std::find(members, members + count, contact) != members + count) continue;
    group.ContactID[static_cast<size_t>(count++)] = contact;
  }
  group.G_Count = count;
  return !lost;
}

// A list left without a member is free, as zones and scan lists are.
void ResolveGroupListList(ImportMerge& run) {
  auto& lists = model::Working().GroupLists;
  for (size_t i = 0; i < lists.size(); ++i) {
    model::GCallData& list = lists[i];
    if (list.Valid <= 0) continue;
    const bool hadMembers = list.G_Count > 0;
    RebuildGroupMembers(run, list, StagingRead<GroupListStaging>().GroupRefs[i]);
    if (hadMembers && list.G_Count < 1) list.Valid = 0;
  }
}

void ResolveGroupLists(int, ImportMerge& run) { ResolveGroupListList(run); }

// An imported list of which no member was found is free; the merge notes
// why: it named none, or none it named is a group contact.
void ResolveImportedGroupLists(int kind, ImportMerge& run) {
  auto& lists = model::Working().GroupLists;
  for (size_t i = 0; i < lists.size(); ++i) {
    const bool inUse = lists[i].Valid > 0;
    const GroupMemberRefs& refs = StagingRead<GroupListStaging>().GroupRefs[i];
    RebuildGroupMembers(run, lists[i], refs);
    lists[i].Valid = lists[i].G_Count >= 1 ? 1 : 0;
    if (!inUse || lists[i].Valid > 0) continue;
    const bool named = std::any_of(refs.MemberName.begin(), refs.MemberName.end(),
                                   [](const QByteArray& name) { return !IsEmptyName(name); });
    run.notes.NoteFreed(
        kind, static_cast<int32_t>(i + 1),
        named ? MergeNotes::NoMember::NoGroupContact : MergeNotes::NoMember::NoneNamed);
  }
}

// The kept lists resolve after the channels have taken their group lists as
// the files gave them: a list the resolve frees is cleared from them by the
// upkeep after the merge.
ImportMergeOps GroupListMerge() {
  return {.ReferencesToNames = [](int kind, ImportMerge& run,
                                  ChannelCapture&) { CaptureGroupLists(run, kind); },
          .CommitImportedList =
              [](int, ImportMerge&) {
                model::Working().GroupLists = StagingRead<GroupListStaging>().GroupLists;
              },
          .ResolveImportedMembers = &ResolveImportedGroupLists,
          .NamesToReferences = &ResolveGroupLists,
          .self = &kGroupListList,
          .resolvesAfter = {&kChannelList}};
}

}  // namespace

CsvKindOps GroupListCsvOps() {
  return {.PrepareTexts = &PrepareGroupTexts,
          .GetHeaderColumnId = &GroupHeaderId,
          .GetNewerHeaderColumnId = &PerColumnHeaderId,
          .ImportCell = &ImportGroupCell,
          .CsvHeaderLine = &GroupHeader,
          .CsvRowLine = &GroupRow,
          .CsvEnumText = nullptr,
          .columns = kColumns,
          .newerLayoutColumns = kPerColumn};
}

CsvKindRow GroupListKindRow() {
  return {.capacity = model::kGroupListCount,
          .mapEntries = kColumnMap.entries,
          .mapEntriesSameName = kColumnMap.entriesSameName,
          .newerLayoutEntries = kNewerColumnMap.entries,
          .newerLayoutEntriesSameName = kNewerColumnMap.entriesSameName,
          .nameTextId = 29118,
          .accessKey = 'X',
          .recordPart = model::kPartGroupLists,
          .gridKind = model::kListGroupLists,
          .ops = WithStaging<&ResetStagedGroupLists>(GroupListCsvOps()),
          .merge = GroupListMerge()};
}

StagingWrite<GroupListStaging> StagedGroupLists() { return StagingForWrite<GroupListStaging>(); }

void ClearGroupListRefs(StagedRows rows) {
  for (GroupMemberRefs& refs : SpanOfRows(StagedGroupLists()->GroupRefs, rows))
    ClearGroupMembers(refs);
}

void ResetStagedGroupLists(StagedRows rows) {
  ClearGroupListRefs(rows);
  const auto staging = StagedGroupLists();
  auto& lists = staging->GroupLists;
  ResetAll(lists, rows);
  NumberOutOfUse(lists, rows);
  for (model::GCallData& g : SpanOfRows(lists, rows)) {
    g.G_Count = 0;
    model::SetBlankText(g.G_Name);
    g.ContactID.fill(-1);
  }
}

namespace {

// The first group list in use of each name.
struct GroupListsByName : NameIndex {
  static constexpr const MergeKind* kList = &kGroupListList;
  GroupListsByName() : NameIndex(model::Working().GroupLists, &model::GCallData::G_Name) {}
};

}  // namespace

// A member is a contact that makes a group call.
int32_t FindGroupContactByName(ImportMerge& run, QByteArrayView name) {
  return FindContact(run, name, int16_t{1}, std::nullopt);
}

int32_t FindGroupContactByNameId(ImportMerge& run, QByteArrayView name, int32_t id) {
  return FindContact(run, name, int16_t{1}, id);
}

int16_t FindGroupListByName(ImportMerge& run, QByteArrayView name, int16_t def) {
  const int32_t found = run.indexes.Of<GroupListsByName>().Find(name);
  return found >= 0 ? static_cast<int16_t>(found + 1) : def;
}

}  // namespace lists
