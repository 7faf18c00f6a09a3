#include "lists/kinds/csv_scan_lists.h"

#include <algorithm>
#include <span>
#include <vector>

#include "lists/csv/csv_cells.h"
#include "lists/kinds/csv_channel_cells.h"
#include "lists/kinds/csv_fields.h"
#include "lists/kinds/import_staging.h"
#include "model/data_set.h"
#include "model/lang_text.h"
#include "model/list_init.h"

namespace lists {

namespace {

// The columns in the writer's order.
constexpr CsvColumn kColumns[] = {
    {0, 10300},
    {1, 20301},
    {2, 20303},
    {12, 20303, 99014, ' ', true},
    {13, 20303, 99015, ' ', true},
    {18, 20303, 99027, ' ', true},
    {19, 20303, 99028, ' ', true},
    {3, 2402},
    {4, 2403},
    {5, 2404},
    {14, 2404, 99014, ' ', true},
    {15, 2404, 99015, ' ', true},
    {20, 2404, 99027, ' ', true},
    {21, 2404, 99028, ' ', true},
    {6, 2405},
    {16, 2405, 99014, ' ', true},
    {17, 2405, 99015, ' ', true},
    {22, 2405, 99027, ' ', true},
    {23, 2405, 99028, ' ', true},
    {7, 2406},
    {8, 2407},
    {9, 2408},
    {10, 2409},
    {11, 2410},
};

// The columns that name channels: the members and the two priority channels.
constexpr ChannelRefColumn kRefColumns[] = {
    {2, RefTarget::Members, ChannelAttr::Name}, {12, RefTarget::Members, ChannelAttr::RX},
    {13, RefTarget::Members, ChannelAttr::TX},  {18, RefTarget::Members, ChannelAttr::Slot},
    {19, RefTarget::Members, ChannelAttr::CC},  {5, RefTarget::First, ChannelAttr::Name},
    {14, RefTarget::First, ChannelAttr::RX},    {15, RefTarget::First, ChannelAttr::TX},
    {20, RefTarget::First, ChannelAttr::Slot},  {21, RefTarget::First, ChannelAttr::CC},
    {6, RefTarget::Second, ChannelAttr::Name},  {16, RefTarget::Second, ChannelAttr::RX},
    {17, RefTarget::Second, ChannelAttr::TX},   {22, RefTarget::Second, ChannelAttr::Slot},
    {23, RefTarget::Second, ChannelAttr::CC},
};

constexpr int16_t kModeColumn = 3;
constexpr int16_t kPriorityColumn = 4;
constexpr int16_t kRevertColumn = 7;
// Look-back times A and B, dropout delay and dwell time, in that order.
constexpr int16_t kFirstTimeColumn = 8;
constexpr int16_t kLastTimeColumn = 11;
// The times the scan-list editor offers, in tenths of a second: the look-back
// times (the first two columns) from kLookBackFirst, the others from kDelayFirst.
constexpr int kLookBackFirst = 5;
constexpr int kDelayFirst = 1;
constexpr int kTimeLast = 50;

// The texts of an enumerated column by value; the value 0 stands for the
// values it does not list.
std::vector<QString> EnumTextsOf(int16_t column) {
  const QString p = model::LangText(2403);
  const QString r = model::LangText(2433);
  const QString plus = QStringLiteral(" + ");
  const QString p1 = p + u'1';
  const QString p2 = p + u'2';
  switch (column) {
    case kModeColumn:
      return {model::LangText(2430), model::LangText(2431)};
    case kPriorityColumn:
      return {model::LangText(2430), p1, p2, p1 + plus + p2};
    case kRevertColumn: {
      const QString selected = model::LangText(2432);
      return {
          selected,      selected + plus + r, p1, p2, model::LangText(2434), model::LangText(2435),
          p1 + plus + r, p2 + plus + r};
    }
    default:
      return {};
  }
}

// The texts and channel cells of the file being read or written.
struct ScanFileState : ChannelListFileTexts {
  explicit ScanFileState(SameNameCells cells) : ChannelListFileTexts(kColumns, cells) {}

  EnumTexts mode, priority, revert;
  // What a priority channel of 0 and of 1 is written as.
  QByteArray noPriority;
  QByteArray fixedPriority;

  void Load() {
    ChannelListFileTexts::Load();
    mode = EnumTexts(EnumTextsOf(kModeColumn), 0);
    priority = EnumTexts(EnumTextsOf(kPriorityColumn), 0);
    revert = EnumTexts(EnumTextsOf(kRevertColumn), 0);
    noPriority = LangBytes(2430);
    fixedPriority = LangBytes(10320);
  }
};

template <SameNameCells Cells>
using File = FileStateOps<ScanFileState, Cells>;

template <typename Set>
auto& TimeField(Set& set, int16_t column) {
  switch (column) {
    case kFirstTimeColumn:
      return set.Scn_LookBackTimeA;
    case kFirstTimeColumn + 1:
      return set.Scn_LookBackTimeB;
    case kFirstTimeColumn + 2:
      return set.Scn_DropoutDelay;
    default:
      return set.Scn_DwellTime;
  }
}

// A priority channel's cell: "none" and the fixed choice by their texts, a
// channel's name and values; nothing else for "none", the fixed choice or a
// channel not in use.
QByteArrayView PriorityCell(ScanFileState& st, int16_t value, ChannelAttr attr) {
  if (value == 0 || value == 1) {
    if (attr != ChannelAttr::Name) return {};
    return value == 0 ? st.noPriority : st.fixedPriority;
  }
  return st.channels.Cell(value - 2, attr);
}

template <SameNameCells Cells>
bool RowLine(int, int32_t row, CsvLine& line) {
  const auto& lists = model::Working().ScanLists;
  if (row < 1 || row > static_cast<int32_t>(lists.size())) return false;
  const model::ScanData& scan = lists[static_cast<size_t>(row - 1)];
  if (scan.Valid <= 0) return false;
  ScanFileState& st = File<Cells>::State();
  const model::ScanSetData& set = scan.ScanSet;
  const std::span<const int16_t> members(
      scan.CH_Index.data(),
      static_cast<size_t>(std::clamp<int>(scan.CHs, 0, scan.CH_Index.size())));
  for (const int16_t id : st.columns.Written()) {
    if (const ChannelRefColumn* c = FindRefColumn(kRefColumns, id)) {
      if (c->target == RefTarget::Members)
        st.channels.AddList(line, members, c->attr);
      else
        line.AddBytes(PriorityCell(
            st, c->target == RefTarget::First ? set.Scn_PriorityCH1 : set.Scn_PriorityCH2,
            c->attr));
      continue;
    }
    switch (id) {
      case 1: {
        line.AddBytes(FieldText(scan.Name));
        break;
      }
      case kModeColumn:
        line.AddBytes(st.mode.Text(set.Scn_Mode == 1 ? 1 : 0));
        break;
      case kPriorityColumn:
        line.AddBytes(st.priority.Text(set.Scn_PriorityCh));
        break;
      case kRevertColumn:
        line.AddBytes(st.revert.Text(set.Scn_RevertCh));
        break;
      default:
        if (id >= kFirstTimeColumn && id <= kLastTimeColumn)
          line.AddBytes(NumberText::Tenths(TimeField(set, id)).View());
        break;
    }
  }
  return true;
}

template <SameNameCells Cells>
bool ImportCell(RowReading& reading, int, int32_t row, int16_t columnId, QByteArrayView cell) {
  ImportStaging& s = Staging();
  if (row < 1 || row > static_cast<int32_t>(s.ScanLists.size())) return false;
  model::ScanData& scan = s.ScanLists[static_cast<size_t>(row - 1)];
  ScanMemberRefs& refs = s.ScanRefs[static_cast<size_t>(row - 1)];
  ScanFileState& st = File<Cells>::State();
  if (const ChannelRefColumn* c = FindRefColumn(kRefColumns, columnId)) {
    ReadRefColumn(*c, cell, st.slotTexts, refs.Members, refs.Priority1, refs.Priority2, scan.CHs);
    return true;
  }
  const QByteArrayView t = TrimCell(cell);
  model::ScanSetData& set = scan.ScanSet;
  switch (columnId) {
    case 1:
      SetFieldFromCell(scan.Name, t);
      scan.Valid = ShownLength(t, t.size()) > 0 ? 1 : 0;
      if (t.isEmpty())
        reading.KeyLeftOut();
      else if (scan.Valid == 0)
        reading.LeavesRowOut();
      return true;
    case kModeColumn:
      set.Scn_Mode = static_cast<uint8_t>(st.mode.Read(t));
      return true;
    case kPriorityColumn:
      set.Scn_PriorityCh = static_cast<uint8_t>(st.priority.Read(t));
      return true;
    case kRevertColumn:
      set.Scn_RevertCh = static_cast<uint8_t>(st.revert.Read(t));
      return true;
    default:
      break;
  }
  if (columnId < kFirstTimeColumn || columnId > kLastTimeColumn) return true;
  // Seconds into tenths; a cell that is no number leaves the time as it was,
  // and is named unless empty. A time the scan-list editor does not offer
  // (look-back 0.5 to 5.0 s, the others 0.1 to 5.0 s) takes a new scan
  // list's, and is named.
  uint8_t& time = TimeField(set, columnId);
  const std::optional<double> seconds = CellNumber(t);
  if (!seconds) {
    return true;
  }
  const int first = columnId <= kFirstTimeColumn + 1 ? kLookBackFirst : kDelayFirst;
  const std::optional<uint8_t> tenths = WholeByte(*seconds * 10);
  if (tenths && *tenths >= first && *tenths <= kTimeLast) {
    time = *tenths;
    return true;
  }
  model::ScanSetData fresh{};
  model::ResetScanSettings(fresh);
  time = TimeField(fresh, columnId);
  return true;
}

// The members with the cells that tell their channels, and the two priority channels.
constexpr CsvColumnRole kRoles[] = {
    {.column = 2, .parts = true, .reference = true, .companions = {12, 13, 18, 19}},
    {.column = 12, .parts = true},
    {.column = 13, .parts = true},
    {.column = 18, .parts = true},
    {.column = 19, .parts = true},
    {.column = 5, .reference = true, .companions = {14, 15, 20, 21}},
    {.column = 6, .reference = true, .companions = {16, 17, 22, 23}},
};

// A priority channel named by none is a channel, rather than none or the fixed choice.
bool FilledByMerge(int, int32_t row, int16_t columnId) {
  const model::ScanData* scan = RowRecord(model::Working().ScanLists, row);
  if (!scan || (columnId != 5 && columnId != 6)) return false;
  return (columnId == 5 ? scan->ScanSet.Scn_PriorityCH1 : scan->ScanSet.Scn_PriorityCH2) >= 2;
}

template <SameNameCells Cells>
CsvKindOps OpsOf() {
  CsvKindOps ops = File<Cells>::Ops(&ImportCell<Cells>, &RowLine<Cells>);
  ops.CsvEnumText = &ScanListCsvEnumText;
  ops.FilledByMerge = &FilledByMerge;
  ops.columnRoles = kRoles;
  return ops;
}

}  // namespace

QString ScanListCsvEnumText(int, int16_t columnId, int32_t value, int32_t) {
  const std::vector<QString> texts = EnumTextsOf(columnId);
  if (texts.empty()) return {};
  const bool inRange = value >= 0 && static_cast<size_t>(value) < texts.size();
  return texts[inRange ? static_cast<size_t>(value) : 0];
}

CsvKindOps ScanListCsvOps(SameNameCells cells) {
  return cells == SameNameCells::RxTx ? OpsOf<SameNameCells::RxTx>()
                                      : OpsOf<SameNameCells::RxTxSlotCc>();
}

}  // namespace lists
