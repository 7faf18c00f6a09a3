#include "lists/kinds/csv_zones.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "lists/csv/csv_cells.h"
#include "lists/kinds/csv_channel_cells.h"
#include "lists/kinds/csv_fields.h"
#include "lists/merge/import_merge.h"
#include "model/data_set.h"
#include "model/list_kind.h"
#include "model/record_parts.h"

namespace lists {

namespace {

enum ZoneColumn : int16_t {
  kRowNumber = 0,
  kName = 1,
  kMembers = 2,
  kChannelA = kZoneChannelAColumn,
  kChannelB = kZoneChannelBColumn,
  kMembersRx = 5,
  kMembersTx = 6,
  kChannelARx = 7,
  kChannelATx = 8,
  kChannelBRx = 9,
  kChannelBTx = 10,
  kMembersSlot = 11,
  kMembersCc = 12,
  kChannelASlot = 13,
  kChannelACc = 14,
  kChannelBSlot = 15,
  kChannelBCc = 16,
};

using enum ChannelAttr;
using enum RefTarget;

// The columns in the writer's order: the members, channel A and channel B
// each by name, then RX, TX, slot and colour code.
constexpr ChannelListColumn kTable[] = {
    {{kRowNumber, 10200}},
    {{.id = kName, .text = 20211, .key = true, .duplicates = DuplicateRole::Name}},
    ChannelRefColumn(kMembers, 20202, Members, Name),
    ChannelRefColumn(kMembersRx, 20202, Members, RX),
    ChannelRefColumn(kMembersTx, 20202, Members, TX),
    ChannelRefColumn(kMembersSlot, 20202, Members, Slot),
    ChannelRefColumn(kMembersCc, 20202, Members, CC),
    ChannelRefColumn(kChannelA, 20221, First, Name),
    ChannelRefColumn(kChannelARx, 20221, First, RX),
    ChannelRefColumn(kChannelATx, 20221, First, TX),
    ChannelRefColumn(kChannelASlot, 20221, First, Slot),
    ChannelRefColumn(kChannelACc, 20221, First, CC),
    ChannelRefColumn(kChannelB, 20222, Second, Name),
    ChannelRefColumn(kChannelBRx, 20222, Second, RX),
    ChannelRefColumn(kChannelBTx, 20222, Second, TX),
    ChannelRefColumn(kChannelBSlot, 20222, Second, Slot),
    ChannelRefColumn(kChannelBCc, 20222, Second, CC),
};
constexpr auto kColumns = ChannelListCsvColumns(kTable);

// The format's column map of the zone file: 5 entries, 17 in the name-uniqueness mode.
constexpr ColumnMapSize kColumnMap = {5, 17};

// The texts and channel cells of the file being read or written.
struct ZoneFileState : ChannelListFileTexts {
  explicit ZoneFileState(SameNameCells cells) : ChannelListFileTexts(kTable, cells) {}
};

template <SameNameCells Cells>
using File = FileStateOps<ZoneFileState, Cells>;

template <SameNameCells Cells>
bool RowLine(int, int32_t row, CsvLine& line) {
  const auto& zones = model::Working().Zones;
  if (row < 1 || row > static_cast<int32_t>(zones.size())) return false;
  const model::ZoneData& zone = zones[static_cast<size_t>(row - 1)];
  if (zone.Valid <= 0) return false;
  ZoneFileState& st = File<Cells>::State();
  const std::span<const int16_t> members(
      zone.CH_Index.data(),
      static_cast<size_t>(std::clamp<int>(zone.CHs, 0, zone.CH_Index.size())));
  for (const int16_t id : st.columns.Written()) {
    if (id == kName) {
      line.AddBytes(FieldText(zone.ZoneName));
    } else if (const ChannelListColumn* c = FindRefColumn(kTable, id)) {
      if (c->target == RefTarget::Members)
        st.channels.AddList(line, members, c->attr);
      else
        line.AddBytes(st.channels.Cell(
            c->target == RefTarget::First ? zone.CurWorkCH : zone.CurWorkCH_Sub, c->attr));
    }
  }
  return true;
}

template <SameNameCells Cells>
bool ImportCell(RowReading& reading, int, int32_t row, int16_t columnId, QByteArrayView cell) {
  const auto staging = StagedZones();
  ZoneStaging& s = *staging;
  if (row < 1 || row > static_cast<int32_t>(s.Zones.size())) return false;
  model::ZoneData& zone = s.Zones[static_cast<size_t>(row - 1)];
  ZoneMemberRefs& refs = s.ZoneRefs[static_cast<size_t>(row - 1)];
  if (columnId == kName) {
    const QByteArrayView t = TrimCell(cell);
    SetFieldFromCell(zone.ZoneName, t);
    zone.Valid = ShownLength(t, t.size()) > 0 ? 1 : 0;
    if (t.isEmpty())
      reading.KeyLeftOut();
    else if (zone.Valid == 0)
      reading.LeavesRowOut();
    return true;
  }
  if (const ChannelListColumn* c = FindRefColumn(kTable, columnId))
    ReadRefColumn(*c, cell, File<Cells>::State().slotTexts, refs.Members, refs.A, refs.B, zone.CHs);
  return true;
}

template <SameNameCells Cells>
CsvKindOps OpsOf() {
  CsvKindOps ops = File<Cells>::Ops(&ImportCell<Cells>, &RowLine<Cells>);
  ops.columns = kColumns;
  ops.StagedKeys = [](int32_t row) {
    const model::ZoneData& zone = StagingRead<ZoneStaging>().Zones[static_cast<size_t>(row - 1)];
    return RecordKeys{zone.Valid > 0, QByteArrayView(zone.ZoneName, sizeof zone.ZoneName)};
  };
  return ops;
}

// Free zones without members, channel A the first channel and B the second.
void ResetStagedZone(model::ZoneData& zone, size_t i) {
  zone = {};
  zone.ID = static_cast<int16_t>(i + 1);
  zone.CH_Index.fill(-1);
  zone.CurWorkCH_Sub = 1;
  std::memset(zone.ZoneName, ' ', sizeof zone.ZoneName);
}

// Only the members within the count are captured: a slot beyond it may still
// hold a channel of an earlier, longer member list.
void CaptureZones(ImportMerge& run, ChannelCapture& captures, int kind) {
  const auto& zones = model::Working().Zones;
  const auto& channels = model::Working().Channels;
  const auto staging = StagedZones();
  ZoneStaging& s = *staging;
  // A channel A or B that names no channel reads "None" in a kept line: while
  // a channel bears that name, the line of a zone whose A or B the merge
  // moves onto a member says that the word named none.
  const bool channelNamedNone = AnyNamed(channels, run.noneShownText);
  for (size_t z = 0; z < zones.size(); ++z) {
    ZoneMemberRefs& refs = s.ZoneRefs[z];
    refs = {};
    const model::ZoneData& zone = zones[z];
    if (zone.Valid <= 0) continue;
    const auto row = static_cast<int32_t>(z + 1);
    refs.A = captures.Channel(zone.CurWorkCH);
    refs.B = captures.Channel(zone.CurWorkCH_Sub);
    for (const auto& [channel, column] :
         {std::pair(zone.CurWorkCH, kChannelA), std::pair(zone.CurWorkCH_Sub, kChannelB)}) {
      if (NotInUse(channels, channel))
        run.notes.NoteUntoldRecord(kind, row, column,
                                   {.targetPart = model::kPartChannels, .targetRow = channel + 1});
      else if (channelNamedNone && NamesNone(channels, channel))
        run.notes.NoteNoneShown(kind, row, column, model::kPartChannels, true);
    }
    const int count = MemberCount(zone.CHs, model::kZoneMemberCount);
    for (int m = 0; m < count; ++m) {
      const int16_t channel = zone.CH_Index[static_cast<size_t>(m)];
      const ChannelRef& member = refs.Members[static_cast<size_t>(m)] = captures.Channel(channel);
      if (NotInUse(channels, channel))
        run.notes.NoteMemberNotInUse(kind, row, model::kPartChannels, channel + 1);
      else if (!member.Unused && IsEmptyName(member.Name))
        run.notes.NoteMemberWithoutName(kind, row, model::kPartChannels, channel + 1);
    }
  }
}

// Without the name-uniqueness mode a member is found by its name alone. With
// it, also by the RX, TX, slot and colour code its reference gives; a value
// the reference does not give is not compared, so a file without those
// columns still finds its members by name.
void ResolveZoneList(int kind, ImportMerge& run) {
  model::DataSet& w = model::Working();
  ChannelLookups& find = run.Channels();
  for (size_t z = 0; z < w.Zones.size(); ++z) {
    model::ZoneData& zone = w.Zones[z];
    if (zone.Valid <= 0) continue;
    const ZoneMemberRefs& refs = StagingRead<ZoneStaging>().ZoneRefs[z];
    // Members are memory channels: a name that finds a VFO finds no member,
    // as one that finds no channel, so that channel A and B are taken among
    // the members the zone keeps.
    int16_t count = 0;
    for (const ChannelRef& ref : refs.Members) {
      if (IsEmptyName(ref.Name)) continue;
      const int16_t channel =
          run.sameName ? find.FindChannelMatch(ref) : find.ChannelIndexByName(ref.Name);
      if (channel >= 0 && channel < model::kMemoryChannelCount)
        zone.CH_Index[static_cast<size_t>(count++)] = channel;
    }
    // A zone left without members is free; its A and B stay as they were.
    if (count == 0) {
      zone.Valid = 0;
      const bool named = std::any_of(refs.Members.begin(), refs.Members.end(),
                                     [](const ChannelRef& ref) { return !IsEmptyName(ref.Name); });
      run.notes.NoteFreed(
          kind, static_cast<int32_t>(z + 1),
          named ? MergeNotes::NoMember::NoChannel : MergeNotes::NoMember::NoneNamed);
      continue;
    }
    zone.CHs = count;
    const auto index = static_cast<int16_t>(z);
    // Channel A and B among the members; one not found moves on as the
    // channel editor moves it when its channel goes: A to the first member,
    // B to the first member other than A (A when there is none). The radio
    // holds both as positions among the members.
    const auto member = [&](const ChannelRef& ref) {
      return ref.Unused     ? int16_t{-1}
             : run.sameName ? FindZoneMember(run, index, ref, -1)
                            : FindZoneMemberByName(run, index, ref.Name, -1);
    };
    const auto row = static_cast<int32_t>(z + 1);
    const int16_t a = member(refs.A);
    zone.CurWorkCH = a >= 0 ? a : zone.CH_Index[0];
    if (a < 0) run.notes.NoteFill(kind, row, kChannelA, zone.CurWorkCH);
    const int16_t b = member(refs.B);
    if (b >= 0) {
      zone.CurWorkCH_Sub = b;
    } else {
      const auto members = zone.CH_Index.begin();
      const auto other =
          std::find_if(members, members + count, [&](int16_t m) { return m != zone.CurWorkCH; });
      zone.CurWorkCH_Sub = other != members + count ? *other : zone.CurWorkCH;
      run.notes.NoteFill(kind, row, kChannelB, zone.CurWorkCH_Sub);
    }
  }
}

// A kept list captures its channels as references; an imported one is
// committed; every zone in use takes its channels again, after the channels.
ImportMergeOps ZoneMerge() {
  return {.ReferencesToNames = [](int kind, ImportMerge& run,
                                  ChannelCapture& channels) { CaptureZones(run, channels, kind); },
          .CommitImportedList =
              [](int, ImportMerge&) { model::Working().Zones = StagingRead<ZoneStaging>().Zones; },
          .NamesToReferences = [](int kind, ImportMerge& run) { ResolveZoneList(kind, run); },
          .self = &kZoneList,
          .resolvesAfter = {&kChannelList}};
}

// The members of a zone, cut to its count; none outside the table.
std::span<const int16_t> MembersOf(int16_t zone) {
  if (zone < 0 || zone >= model::kZoneCount) return {};
  const model::ZoneData& z = model::Working().Zones[static_cast<size_t>(zone)];
  return std::span(z.CH_Index)
      .first(static_cast<size_t>(MemberCount(z.CHs, model::kZoneMemberCount)));
}

// The zone that first holds each channel, over the zones in use.
struct ZoneOfChannel {
  static constexpr const MergeKind* kList = &kZoneList;
  std::vector<int16_t> zoneOf = std::vector<int16_t>(model::kChannelCount, -1);
  ZoneOfChannel() {
    const auto& zones = model::Working().Zones;
    for (size_t z = 0; z < zones.size(); ++z) {
      if (zones[z].Valid <= 0) continue;
      for (const int16_t c : MembersOf(static_cast<int16_t>(z)))
        if (c >= 0 && c < model::kChannelCount && zoneOf[static_cast<size_t>(c)] < 0)
          zoneOf[static_cast<size_t>(c)] = static_cast<int16_t>(z);
    }
  }
};

}  // namespace

CsvKindOps ZoneCsvOps(SameNameCells cells) {
  return cells == SameNameCells::RxTx ? OpsOf<SameNameCells::RxTx>()
                                      : OpsOf<SameNameCells::RxTxSlotCc>();
}

CsvKindRow ZoneKindRow() {
  return {.capacity = model::kZoneCount,
          .mapEntries = kColumnMap.entries,
          .mapEntriesSameName = kColumnMap.entriesSameName,
          .nameWidth = 16,
          .LiveKeys =
              [](int32_t row) {
                return NamedRecordKeys<&model::ZoneData::ZoneName>(model::Working().Zones, row);
              },
          .nameTextId = 29112,
          .accessKey = 'Z',
          .recordPart = model::kPartZones,
          .gridKind = model::kListZones,
          .ops = WithStaging<&ResetStagedZones>(ZoneCsvOps()),
          .merge = ZoneMerge()};
}

StagingWrite<ZoneStaging> StagedZones() { return StagingForWrite<ZoneStaging>(); }

void ClearZoneRefs(StagedRows rows) { ResetAll(StagedZones()->ZoneRefs, rows); }

void ResetStagedZones(StagedRows rows) {
  ClearZoneRefs(rows);
  ForEach(StagedZones()->Zones, rows, ResetStagedZone);
}

int16_t FindZoneMember(ImportMerge& run, int16_t zone, const ChannelRef& ref, int16_t def) {
  if (zone < 0 || zone >= model::kZoneCount) return def;
  return run.Channels().FirstMatchAmong(MembersOf(zone), ref, def);
}

int16_t FindZoneMemberByName(ImportMerge& run, int16_t zone, QByteArrayView name, int16_t def) {
  if (zone < 0 || zone >= model::kZoneCount) return def;
  return run.Channels().FirstMatchAmongByName(MembersOf(zone), name, def);
}

int16_t ZoneHoldingChannel(ImportMerge& run, int16_t channel) {
  if (channel < 0 || channel >= model::kChannelCount) return -1;
  return run.indexes.Of<ZoneOfChannel>().zoneOf[static_cast<size_t>(channel)];
}

}  // namespace lists
