#include "lists/kinds/csv_zones.h"

#include <algorithm>
#include <span>
#include <vector>

#include "lists/csv/csv_cells.h"
#include "lists/kinds/csv_channel_cells.h"
#include "lists/kinds/csv_fields.h"
#include "lists/kinds/import_staging.h"
#include "lists/kinds/list_merge.h"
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
  ImportStaging& s = Staging();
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
    const model::ZoneData& zone = Staging().Zones[static_cast<size_t>(row - 1)];
    return RecordKeys{zone.Valid > 0, QByteArrayView(zone.ZoneName, sizeof zone.ZoneName)};
  };
  return ops;
}

}  // namespace

CsvKindOps ZoneCsvOps(SameNameCells cells) {
  return cells == SameNameCells::RxTx ? OpsOf<SameNameCells::RxTx>()
                                      : OpsOf<SameNameCells::RxTxSlotCc>();
}

CsvKindRow ZoneKindRow() {
  return {.capacity = model::kZoneCount,
          .mapEntries = 5,
          .mapEntriesSameName = 17,
          .nameWidth = 16,
          .nameTextId = 29112,
          .accessKey = 'Z',
          .recordPart = model::kPartZones,
          .gridKind = model::kListZones,
          .ops = WithStaging<&ResetStagedZones>(ZoneCsvOps()),
          .merge = ZoneMerge()};
}

}  // namespace lists
