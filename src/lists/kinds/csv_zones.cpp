#include "lists/kinds/csv_zones.h"

#include <algorithm>
#include <span>
#include <vector>

#include "lists/csv/csv_cells.h"
#include "lists/kinds/csv_channel_cells.h"
#include "lists/kinds/csv_fields.h"
#include "lists/kinds/import_staging.h"
#include "model/data_set.h"

namespace lists {

namespace {

// The columns in the writer's order.
constexpr CsvColumn kColumns[] = {
    {0, 10200},
    {1, 20211},
    {2, 20202},
    {5, 20202, 99014, ' ', true},
    {6, 20202, 99015, ' ', true},
    {11, 20202, 99027, ' ', true},
    {12, 20202, 99028, ' ', true},
    {3, 20221},
    {7, 20221, 99014, ' ', true},
    {8, 20221, 99015, ' ', true},
    {13, 20221, 99027, ' ', true},
    {14, 20221, 99028, ' ', true},
    {4, 20222},
    {9, 20222, 99014, ' ', true},
    {10, 20222, 99015, ' ', true},
    {15, 20222, 99027, ' ', true},
    {16, 20222, 99028, ' ', true},
};

// The columns that name channels: the members, channel A and channel B.
constexpr ChannelRefColumn kRefColumns[] = {
    {2, RefTarget::Members, ChannelAttr::Name}, {5, RefTarget::Members, ChannelAttr::RX},
    {6, RefTarget::Members, ChannelAttr::TX},   {11, RefTarget::Members, ChannelAttr::Slot},
    {12, RefTarget::Members, ChannelAttr::CC},  {3, RefTarget::First, ChannelAttr::Name},
    {7, RefTarget::First, ChannelAttr::RX},     {8, RefTarget::First, ChannelAttr::TX},
    {13, RefTarget::First, ChannelAttr::Slot},  {14, RefTarget::First, ChannelAttr::CC},
    {4, RefTarget::Second, ChannelAttr::Name},  {9, RefTarget::Second, ChannelAttr::RX},
    {10, RefTarget::Second, ChannelAttr::TX},   {15, RefTarget::Second, ChannelAttr::Slot},
    {16, RefTarget::Second, ChannelAttr::CC},
};

// The texts and channel cells of the file being read or written.
struct ZoneFileState : ChannelListFileTexts {
  explicit ZoneFileState(SameNameCells cells) : ChannelListFileTexts(kColumns, cells) {}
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
    if (id == 1) {
      line.AddBytes(FieldText(zone.ZoneName));
    } else if (const ChannelRefColumn* c = FindRefColumn(kRefColumns, id)) {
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
  if (columnId == 1) {
    const QByteArrayView t = TrimCell(cell);
    SetFieldFromCell(zone.ZoneName, t);
    zone.Valid = ShownLength(t, t.size()) > 0 ? 1 : 0;
    if (t.isEmpty())
      reading.KeyLeftOut();
    else if (zone.Valid == 0)
      reading.LeavesRowOut();
    return true;
  }
  if (const ChannelRefColumn* c = FindRefColumn(kRefColumns, columnId))
    ReadRefColumn(*c, cell, File<Cells>::State().slotTexts, refs.Members, refs.A, refs.B, zone.CHs);
  return true;
}

// The members with the cells that tell their channels, and channels A and B.
constexpr CsvColumnRole kRoles[] = {
    {.column = 2, .parts = true, .reference = true, .companions = {5, 6, 11, 12}},
    {.column = 5, .parts = true},
    {.column = 6, .parts = true},
    {.column = 11, .parts = true},
    {.column = 12, .parts = true},
    {.column = 3, .reference = true, .companions = {7, 8, 13, 14}},
    {.column = 4, .reference = true, .companions = {9, 10, 15, 16}},
};

// Channel A or B named by no member is the zone's channel 0.
bool FilledByMerge(int, int32_t, int16_t columnId) { return columnId == 3 || columnId == 4; }

template <SameNameCells Cells>
CsvKindOps OpsOf() {
  CsvKindOps ops = File<Cells>::Ops(&ImportCell<Cells>, &RowLine<Cells>);
  ops.FilledByMerge = &FilledByMerge;
  ops.columnRoles = kRoles;
  return ops;
}

}  // namespace

CsvKindOps ZoneCsvOps(SameNameCells cells) {
  return cells == SameNameCells::RxTx ? OpsOf<SameNameCells::RxTx>()
                                      : OpsOf<SameNameCells::RxTxSlotCc>();
}

}  // namespace lists
