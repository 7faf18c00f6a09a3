#include "lists/kinds/csv_scan_lists.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "lists/csv/csv_cells.h"
#include "lists/kinds/csv_channel_cells.h"
#include "lists/kinds/csv_fields.h"
#include "lists/kinds/csv_zones.h"
#include "lists/merge/channel_finders.h"
#include "lists/merge/import_merge.h"
#include "lists/merge/name_index.h"
#include "lists/merge/reference_words.h"
#include "model/data_set.h"
#include "model/lang_text.h"
#include "model/list_init.h"
#include "model/list_kind.h"
#include "model/record_parts.h"
#include "platform/codec.h"

namespace lists {

namespace {

enum ScanListColumn : int16_t {
  kRowNumber = 0,
  kName = 1,
  kMembers = 2,
  kMode = 3,
  kPriority = 4,
  // The priority channels 1 and 2, which the merge fills with the first
  // channel in use for a name not found (MergeNotes).
  kPriorityChannel1 = 5,
  kPriorityChannel2 = 6,
  kRevert = 7,
  kLookBackA = 8,
  kLookBackB = 9,
  kDropoutDelay = 10,
  kDwell = 11,
  kMembersRx = 12,
  kMembersTx = 13,
  kPriority1Rx = 14,
  kPriority1Tx = 15,
  kPriority2Rx = 16,
  kPriority2Tx = 17,
  kMembersSlot = 18,
  kMembersCc = 19,
  kPriority1Slot = 20,
  kPriority1Cc = 21,
  kPriority2Slot = 22,
  kPriority2Cc = 23,
};
// The times: look-back A and B, dropout delay and dwell, in that order.
constexpr int16_t kFirstTimeColumn = kLookBackA;
constexpr int16_t kLastTimeColumn = kDwell;

using enum ChannelAttr;
using enum RefTarget;

// The columns in the writer's order: the members and the two priority
// channels each by name, then RX, TX, slot and colour code.
constexpr ChannelListColumn kTable[] = {
    {{kRowNumber, 10300}},
    {{.id = kName, .text = 20301, .key = true, .duplicates = DuplicateRole::Name}},
    ChannelRefColumn(kMembers, 20303, Members, Name),
    ChannelRefColumn(kMembersRx, 20303, Members, RX),
    ChannelRefColumn(kMembersTx, 20303, Members, TX),
    ChannelRefColumn(kMembersSlot, 20303, Members, Slot),
    ChannelRefColumn(kMembersCc, 20303, Members, CC),
    {{kMode, 2402}},
    {{kPriority, 2403}},
    ChannelRefColumn(kPriorityChannel1, 2404, First, Name),
    ChannelRefColumn(kPriority1Rx, 2404, First, RX),
    ChannelRefColumn(kPriority1Tx, 2404, First, TX),
    ChannelRefColumn(kPriority1Slot, 2404, First, Slot),
    ChannelRefColumn(kPriority1Cc, 2404, First, CC),
    ChannelRefColumn(kPriorityChannel2, 2405, Second, Name),
    ChannelRefColumn(kPriority2Rx, 2405, Second, RX),
    ChannelRefColumn(kPriority2Tx, 2405, Second, TX),
    ChannelRefColumn(kPriority2Slot, 2405, Second, Slot),
    ChannelRefColumn(kPriority2Cc, 2405, Second, CC),
    {{kRevert, 2406}},
    {{kLookBackA, 2407}},
    {{kLookBackB, 2408}},
    {{kDropoutDelay, 2409}},
    {{kDwell, 2410}},
};
constexpr auto kColumns = ChannelListCsvColumns(kTable);

// The format's column map of the scan-list file: 12 entries, 24 in the name-uniqueness mode.
constexpr ColumnMapSize kColumnMap = {12, 24};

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
    case kMode:
      return {model::LangText(2430), model::LangText(2431)};
    case kPriority:
      return {model::LangText(2430), p1, p2, p1 + plus + p2};
    case kRevert: {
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
  explicit ScanFileState(SameNameCells cells) : ChannelListFileTexts(kTable, cells) {}

  EnumTexts mode, priority, revert;
  // What a priority channel of 0 and of 1 is written as.
  QByteArray noPriority;
  QByteArray fixedPriority;

  void Load() {
    ChannelListFileTexts::Load();
    mode = EnumTexts(EnumTextsOf(kMode), 0);
    priority = EnumTexts(EnumTextsOf(kPriority), 0);
    revert = EnumTexts(EnumTextsOf(kRevert), 0);
    noPriority = LangBytes(2430);
    fixedPriority = LangBytes(10320);
  }
};

template <SameNameCells Cells>
using File = FileStateOps<ScanFileState, Cells>;

template <typename Set>
auto& TimeField(Set& set, int16_t column) {
  switch (column) {
    case kLookBackA:
      return set.Scn_LookBackTimeA;
    case kLookBackB:
      return set.Scn_LookBackTimeB;
    case kDropoutDelay:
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
    if (const ChannelListColumn* c = FindRefColumn(kTable, id)) {
      if (c->target == RefTarget::Members)
        st.channels.AddList(line, members, c->attr);
      else
        line.AddBytes(PriorityCell(
            st, c->target == RefTarget::First ? set.Scn_PriorityCH1 : set.Scn_PriorityCH2,
            c->attr));
      continue;
    }
    switch (id) {
      case kName: {
        line.AddBytes(FieldText(scan.Name));
        break;
      }
      case kMode:
        line.AddBytes(st.mode.Text(set.Scn_Mode == 1 ? 1 : 0));
        break;
      case kPriority:
        line.AddBytes(st.priority.Text(set.Scn_PriorityCh));
        break;
      case kRevert:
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
  const auto staging = StagedScanLists();
  ScanListStaging& s = *staging;
  if (row < 1 || row > static_cast<int32_t>(s.ScanLists.size())) return false;
  model::ScanData& scan = s.ScanLists[static_cast<size_t>(row - 1)];
  ScanMemberRefs& refs = s.ScanRefs[static_cast<size_t>(row - 1)];
  ScanFileState& st = File<Cells>::State();
  if (const ChannelListColumn* c = FindRefColumn(kTable, columnId)) {
    ReadRefColumn(*c, cell, st.slotTexts, refs.Members, refs.Priority1, refs.Priority2, scan.CHs);
    return true;
  }
  const QByteArrayView t = TrimCell(cell);
  model::ScanSetData& set = scan.ScanSet;
  switch (columnId) {
    case kName:
      SetFieldFromCell(scan.Name, t);
      scan.Valid = ShownLength(t, t.size()) > 0 ? 1 : 0;
      if (t.isEmpty())
        reading.KeyLeftOut();
      else if (scan.Valid == 0)
        reading.LeavesRowOut();
      return true;
    case kMode:
      set.Scn_Mode = static_cast<uint8_t>(st.mode.Read(t));
      return true;
    case kPriority:
      set.Scn_PriorityCh = static_cast<uint8_t>(st.priority.Read(t));
      return true;
    case kRevert:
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
  const int first = columnId == kLookBackA || columnId == kLookBackB ? kLookBackFirst : kDelayFirst;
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

template <SameNameCells Cells>
CsvKindOps OpsOf() {
  CsvKindOps ops = File<Cells>::Ops(&ImportCell<Cells>, &RowLine<Cells>);
  ops.CsvEnumText = &ScanListCsvEnumText;
  ops.columns = kColumns;
  ops.StagedKeys = [](int32_t row) {
    const model::ScanData& scan =
        StagingRead<ScanListStaging>().ScanLists[static_cast<size_t>(row - 1)];
    return RecordKeys{scan.Valid > 0, QByteArrayView(scan.Name, sizeof scan.Name)};
  };
  return ops;
}

// Free scan lists without members. The members' zones go back to zero and
// the scan settings to a new scan list's, so that a file without the settings
// columns reads the same whatever an earlier import of the run left here, and
// a time it does not give is one the scan-list editor offers.
void ResetStagedScanList(model::ScanData& scan, size_t i) {
  scan = {};
  scan.ID = static_cast<int16_t>(i + 1);
  model::ResetScanSettings(scan.ScanSet);
  scan.CH_Index.fill(-1);
  std::memset(scan.Name, ' ', sizeof scan.Name);
}

// A priority channel: none as a record not in use, the fixed choice by its
// word (as a file gives it), a channel by its name and values (captured: a
// channel named like a word stays that channel). A channel not in use stays none; the
// merge notes it by its row, which the export's empty cell does not tell.
ChannelRef CapturePriority(ImportMerge& run, ChannelCapture& captures, int kind, int32_t row,
                           int16_t column, int16_t value) {
  ChannelRef none;
  none.Unused = true;
  if (value == 0) return none;
  if (value == 1) {
    ChannelRef fixed;
    fixed.Name = run.fixedPriorityText;
    return fixed;
  }
  const ChannelRef& channel = captures.Channel(value - 2);
  if (!channel.Unused) return channel;
  if (NotInUse(model::Working().Channels, value - 2))
    run.notes.NoteUntoldRecord(kind, row, column,
                               {.targetPart = model::kPartChannels, .targetRow = value - 1});
  return none;
}

void CaptureScanLists(ImportMerge& run, ChannelCapture& captures, int kind) {
  const auto& lists = model::Working().ScanLists;
  const auto& channels = model::Working().Channels;
  const auto staging = StagedScanLists();
  ScanListStaging& s = *staging;
  for (size_t i = 0; i < lists.size(); ++i) {
    ScanMemberRefs& refs = s.ScanRefs[i];
    refs = {};
    const model::ScanData& scan = lists[i];
    if (scan.Valid <= 0) continue;
    const auto row = static_cast<int32_t>(i + 1);
    refs.Priority1 =
        CapturePriority(run, captures, kind, row, kPriorityChannel1, scan.ScanSet.Scn_PriorityCH1);
    refs.Priority2 =
        CapturePriority(run, captures, kind, row, kPriorityChannel2, scan.ScanSet.Scn_PriorityCH2);
    const int count = MemberCount(scan.CHs, model::kScanMemberCount);
    for (int m = 0; m < count; ++m) {
      const int16_t channel = scan.CH_Index[static_cast<size_t>(m)];
      const ChannelRef& member = refs.Members[static_cast<size_t>(m)] = captures.Channel(channel);
      if (NotInUse(channels, channel))
        run.notes.NoteMemberNotInUse(kind, row, model::kPartChannels, channel + 1);
      else if (!member.Unused && IsEmptyName(member.Name))
        run.notes.NoteMemberWithoutName(kind, row, model::kPartChannels, channel + 1);
    }
  }
}

bool Holds(std::span<const int16_t> channels, int16_t channel) {
  return std::find(channels.begin(), channels.end(), channel) != channels.end();
}

// A priority channel of scan list `scan`, row `row` (1 up), given in
// `column`: the words for none (0) and for the fixed choice (1) read as
// those, the channel of that name the row named before noted; in the
// name-and-frequency mode a word with companions given is a channel's name.
// A name not found takes the first channel in use, a fill; in the
// name-and-frequency mode none.
// The scan-list window lists the members alone. A fill that is no member,
// and a channel the list named as its member but left out (`leftOut`: it lies
// in no zone), would be held while the window shows none and a write sends
// it: such a priority channel is none, as the channel editor leaves it when
// it takes its channel out of the list. A channel the row names beside its
// members stays as given, as a data file holds it.
int16_t PriorityChannel(ImportMerge& run, const ChannelRef& ref, const model::ScanData& scan,
                        std::span<const int16_t> leftOut, int kind, int32_t row, int16_t column) {
  if (ref.Unused) return 0;
  const bool named = run.sameName && CompanionsGiven(ref);
  for (const int16_t value : {0, 1}) {
    const QByteArray& word = value == 0 ? run.noPriorityText : run.fixedPriorityText;
    if (named || !IsColumnWord(ref.Name, word, ref.Captured)) continue;
    const int32_t prior = run.PriorRecord(kind, row, column);
    NoteWordOverRecord(run, kind, row, column, model::kPartChannels,
                       ChannelBearsWord(prior, word, ref) ? prior : -1, value == 1);
    return value;
  }
  bool matched = run.sameName;
  const auto channel =
      run.sameName ? FindPriorityChannel(run, ref)
                   : static_cast<int16_t>(
                         run.Channels().FindChannelByNameOrFirst(ref.Name, 0, &matched) + 2);
  if (channel >= 2) {
    const auto c = static_cast<int16_t>(channel - 2);
    const auto members =
        std::span(scan.CH_Index)
            .first(static_cast<size_t>(MemberCount(scan.CHs, model::kScanMemberCount)));
    if (Holds(members, c) || (matched && !Holds(leftOut, c))) {
      if (!matched) run.notes.NoteFill(kind, row, column, channel);
      return channel;
    }
  }
  // None, which the window shows as its word for none: said so where a
  // channel bears that word as its name. A kept priority channel named like
  // the word that is there still, but no member, reads the same before and
  // after: its line says that it now names no record.
  const bool wordIsName = run.Channels().ChannelIndexByName(run.noPriorityText) >= 0;
  if (ref.Captured && matched && channel >= 2 && IsColumnWord(ref.Name, run.noPriorityText, false))
    run.notes.NoteNoneShown(kind, row, column, model::kPartChannels, false);
  else if (ref.Captured)
    NoteWordRecordGone(run, kind, row, column, ref.Name, run.noPriorityText, model::kPartChannels,
                       wordIsName);
  else
    NoteWordStored(run, kind, row, column, ref.Name, model::kPartChannels, wordIsName);
  return 0;
}

}  // namespace

// A member's zone is the first zone in use that holds its channel; a member
// whose channel no zone holds is dropped, and noted so: the closing message
// says why it went.
void ResolveScanLists(int kind, ImportMerge& run) {
  auto& lists = model::Working().ScanLists;
  ChannelLookups& find = run.Channels();
  for (size_t i = 0; i < lists.size(); ++i) {
    model::ScanData& scan = lists[i];
    if (scan.Valid <= 0) continue;
    const ScanMemberRefs& refs = StagingRead<ScanListStaging>().ScanRefs[i];
    int16_t count = 0;
    // Why a list left without members is free: none named, or of those named
    // none found, or some found in no zone.
    auto why = MergeNotes::NoMember::NoneNamed;
    std::vector<int16_t> inNoZone;
    for (const ChannelRef& ref : refs.Members) {
      if (IsEmptyName(ref.Name)) continue;
      if (why == MergeNotes::NoMember::NoneNamed) why = MergeNotes::NoMember::NoChannel;
      int16_t zone = -1;
      const int16_t channel =
          run.sameName ? FindChannelMember(run, ref, zone) : FindChannelByName(run, ref.Name, zone);
      if (channel < 0) {
        const int16_t found =
            run.sameName ? find.FindChannelMatch(ref) : find.ChannelIndexByName(ref.Name);
        if (found >= 0) {
          inNoZone.push_back(found);
          run.notes.NoteMemberInNoZone(kind, static_cast<int32_t>(i + 1),
                                       platform::FromAnsi(ref.Name).trimmed());
          why = MergeNotes::NoMember::NoChannelInZone;
        }
        continue;
      }
      scan.CH_Index[static_cast<size_t>(count)] = channel;
      scan.Zone_Index[static_cast<size_t>(count)] = zone;
      ++count;
    }
    if (count == 0) {
      scan.Valid = 0;
      run.notes.NoteFreed(kind, static_cast<int32_t>(i + 1), why);
      continue;
    }
    scan.CHs = count;
    const auto row = static_cast<int32_t>(i + 1);
    scan.ScanSet.Scn_PriorityCH1 =
        PriorityChannel(run, refs.Priority1, scan, inNoZone, kind, row, kPriorityChannel1);
    scan.ScanSet.Scn_PriorityCH2 =
        PriorityChannel(run, refs.Priority2, scan, inNoZone, kind, row, kPriorityChannel2);
  }
}

namespace {

// An imported list replaces the live one, whose priority channels are noted
// first as what each row named before.
void CommitScanLists(int kind, ImportMerge& run) {
  auto& lists = model::Working().ScanLists;
  for (size_t i = 0; i < lists.size(); ++i) {
    const model::ScanData& scan = lists[i];
    if (scan.Valid <= 0) continue;
    const auto row = static_cast<int32_t>(i + 1);
    run.NotePriorRecord(kind, row, kPriorityChannel1, scan.ScanSet.Scn_PriorityCH1 - 2);
    run.NotePriorRecord(kind, row, kPriorityChannel2, scan.ScanSet.Scn_PriorityCH2 - 2);
  }
  lists = StagingRead<ScanListStaging>().ScanLists;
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

CsvKindRow ScanListKindRow() {
  return {.capacity = model::kScanListCount,
          .mapEntries = kColumnMap.entries,
          .mapEntriesSameName = kColumnMap.entriesSameName,
          .nameWidth = 16,
          .LiveKeys =
              [](int32_t row) {
                return NamedRecordKeys<&model::ScanData::Name>(model::Working().ScanLists, row);
              },
          .nameTextId = 29113,
          .accessKey = 'S',
          .recordPart = model::kPartScanLists,
          .gridKind = model::kListScanLists,
          .ops = WithStaging<&ResetStagedScanLists>(ScanListCsvOps()),
          .merge = ScanListMerge()};
}

StagingWrite<ScanListStaging> StagedScanLists() { return StagingForWrite<ScanListStaging>(); }

void ClearScanListRefs(StagedRows rows) { ResetAll(StagedScanLists()->ScanRefs, rows); }

void ResetStagedScanLists(StagedRows rows) {
  ClearScanListRefs(rows);
  ForEach(StagedScanLists()->ScanLists, rows, ResetStagedScanList);
}

// A kept list captures its channels as references; an imported one is
// committed; every list in use takes its channels again, once the zones that
// hold them are settled, and after the channels have taken their scan lists
// as the files gave them (a list the resolve frees is cleared from them by
// the upkeep after the merge).
ImportMergeOps ScanListMerge() {
  return {
      .ReferencesToNames = [](int kind, ImportMerge& run,
                              ChannelCapture& channels) { CaptureScanLists(run, channels, kind); },
      .CommitImportedList = &CommitScanLists,
      .NamesToReferences = &ResolveScanLists,
      .self = &kScanListList,
      .resolvesAfter = {&kChannelList, &kZoneList}};
}

namespace {

// The first channel in use of each name cut at both ends.
struct ChannelsByTrimmedName {
  static constexpr const MergeKind* kList = &kChannelList;
  std::unordered_map<std::string_view, int16_t> byName;
  ChannelsByTrimmedName() {
    const auto& channels = model::Working().Channels;
    for (size_t i = 0; i < channels.size(); ++i)
      if (channels[i].Valid > 0)
        byName.try_emplace(TrimmedField(channels[i].Name, sizeof channels[i].Name),
                           static_cast<int16_t>(i));
  }
};

// The first scan list in use of each name.
struct ScanListsByName : NameIndex {
  static constexpr const MergeKind* kList = &kScanListList;
  ScanListsByName() : NameIndex(model::Working().ScanLists, &model::ScanData::Name) {}
};

}  // namespace

int16_t FindChannelMember(ImportMerge& run, const ChannelRef& ref, int16_t& zone) {
  const int16_t channel = run.Channels().FindChannelMatch(ref);
  zone = ZoneHoldingChannel(run, channel);
  return zone >= 0 ? channel : int16_t{-1};
}

int16_t FindChannelByName(ImportMerge& run, QByteArrayView name, int16_t& zone) {
  const auto& index = run.indexes.Of<ChannelsByTrimmedName>().byName;
  const qsizetype stored = platform::AnsiFitLength(
      name.data(), name.size(), static_cast<qsizetype>(sizeof model::CHData::Name));
  const auto found = index.find(TrimmedField(name.data(), static_cast<size_t>(stored)));
  const int16_t channel = found != index.end() ? found->second : int16_t{-1};
  zone = ZoneHoldingChannel(run, channel);
  return zone >= 0 ? channel : int16_t{-1};
}

int16_t FindPriorityChannel(ImportMerge& run, const ChannelRef& ref) {
  const int16_t channel = run.Channels().FindChannelMatch(ref);
  return channel >= 0 ? static_cast<int16_t>(channel + 2) : int16_t{0};
}

int16_t FindScanListByName(ImportMerge& run, QByteArrayView name, int16_t def) {
  const int32_t found = run.indexes.Of<ScanListsByName>().Find(name);
  return found >= 0 ? static_cast<int16_t>(found) : def;
}

}  // namespace lists
