#include "editionb/csv_lists_b.h"

#include <array>
#include <cmath>

#include "editionb/own_id_code.h"
#include "editionb/reference_upkeep.h"
#include "lists/kinds/csv_contacts.h"
#include "lists/kinds/csv_fields.h"
#include "lists/kinds/csv_group_lists.h"
#include "lists/kinds/csv_one_keys.h"
#include "lists/kinds/csv_scan_lists.h"
#include "lists/kinds/csv_signalling.h"
#include "lists/kinds/csv_simple_lists.h"
#include "lists/kinds/csv_zones.h"
#include "lists/merge/import_merge.h"
#include "model/data_set.h"
#include "model/list_init.h"
#include "model/record_parts.h"
#include "model/record_text.h"
#include "model/tone_standards.h"
#include "platform/numbers.h"

namespace editionb {

namespace {

using lists::CsvLine;
using lists::RowRecord;
using lists::StoreCellText;
using lists::TrimCell;

constexpr int kTone5OwnIds = 16;
constexpr int kDtmfOwnIds = 18;

// Kinds 5 and 15: column ids 1 to 9 under texts 10501 to 10509.
constexpr lists::ContactCsvColumns kContactColumns =
    lists::WithHeaderTexts(lists::kContactCsvColumns,
                           {10500, 10501, 10502, 10503, 10504, 10505, 10506, 10507, 10508, 10509});
constexpr auto kContactCsvColumns = lists::CsvColumnsOf(kContactColumns);

void PrepareContactTextsB(int) { lists::PrepareContactTexts(kContactColumns); }

// The three decode responses of a kind (0, 1, 2) as language texts, encoded per file.
class ResponseTexts {
 public:
  void Prepare(const std::array<int, 3>& ids, const char* section) {
    read_.Clear();
    for (size_t v = 0; v < texts_.size(); ++v) {
      texts_[v] = lists::AnsiLangText(ids[v], section);
      if (v > 0) read_.Add(texts_[v], static_cast<int16_t>(v));
    }
    read_.Add(texts_[0], 0);
  }
  // 1 and 2 their own texts; any other value the text of 0.
  QByteArrayView Cell(int32_t value) const {
    return texts_[value == 1 || value == 2 ? static_cast<size_t>(value) : 0];
  }
  // The texts of 1 and 2 give 1 and 2; any other text 0 (named, when not
  // the text of 0).
  int16_t Value(QByteArrayView cell) const { return read_.Find(cell, 0); }

 private:
  std::array<QByteArray, 3> texts_;
  lists::CellTexts read_;
};

// The responses of kinds 16 to 18, by kind - 16.
ResponseTexts& Responses(int kind) {
  static std::array<ResponseTexts, 3> responses;
  return responses[static_cast<size_t>(kind - kTone5OwnIds)];
}

// The column ids of kinds 16 to 18.
struct Tone5OwnIdColumn {
  enum Id : int16_t { kRowNumber, kCode, kStandard, kResponse, kToneLength, kName };
};
struct Tone2DecodeColumn {
  enum Id : int16_t { kRowNumber, kFirstTone, kSecondTone, kResponse, kName };
};
struct DtmfOwnIdColumn {
  enum Id : int16_t { kRowNumber, kCode, kResponse, kName };
};

// Their columns. The own-ID codes of kinds 16 and 18 are digits, "5" standing
// for "005"; the code or first tone puts an entry in use.
constexpr lists::CsvColumn kTone5OwnIdColumns[] = {
    {Tone5OwnIdColumn::kRowNumber, 30820},
    {.id = Tone5OwnIdColumn::kCode, .text = 30821, .key = true, .value = lists::CellValue::Code},
    {Tone5OwnIdColumn::kStandard, 30822},
    {Tone5OwnIdColumn::kResponse, 30823},
    {Tone5OwnIdColumn::kToneLength, 30824},
    {Tone5OwnIdColumn::kName, 30825},
};

// The format's column map of the 5-tone own-ID file: 6 entries in either name mode.
constexpr lists::ColumnMapSize kTone5OwnIdMap = {6, 6};
// Section OPTION.
constexpr lists::CsvColumn kTone2DecodeColumns[] = {
    {Tone2DecodeColumn::kRowNumber, 60053},
    {.id = Tone2DecodeColumn::kFirstTone, .text = 60054, .key = true},
    {Tone2DecodeColumn::kSecondTone, 60055},
    {Tone2DecodeColumn::kResponse, 60050},
    {Tone2DecodeColumn::kName, 60304},
};

// The format's column map of the 2-tone decode file: 5 entries in either name mode.
constexpr lists::ColumnMapSize kTone2DecodeMap = {5, 5};
constexpr lists::CsvColumn kDtmfOwnIdColumns[] = {
    {DtmfOwnIdColumn::kRowNumber, 30710},
    {.id = DtmfOwnIdColumn::kCode, .text = 30711, .key = true, .value = lists::CellValue::Code},
    {DtmfOwnIdColumn::kResponse, 30712},
    {DtmfOwnIdColumn::kName, 30713},
};

// The format's column map of the DTMF own-ID file: 4 entries in either name mode.
constexpr lists::ColumnMapSize kDtmfOwnIdMap = {4, 4};
// The format's column maps of edition B's zone and scan-list files in the
// name-uniqueness mode, which carry RX and TX but no slot or colour code:
// 11 and 18 entries (5 and 12 without the mode, as edition A's).
constexpr int16_t kZoneMapSameNameB = 11;
constexpr int16_t kScanListMapSameNameB = 18;

// An own-ID code cell as `format` makes it. A cell that makes no code leaves
// the code as it was and the entry out of use; named when the cell was not
// empty. False for a number beyond 32 bits, which cannot be read.
template <size_t N>
bool StoreOwnIdCode(lists::RowReading& reading, OwnIdCode (*format)(QByteArrayView),
                    QByteArrayView cell, char (&code)[N], int16_t& valid) {
  const OwnIdCode made = format(cell);
  if (made.beyond32) return false;
  if (made.code.isEmpty()) {
    valid = 0;
    if (!cell.isEmpty()) reading.LeavesRowOut();
    if (cell.isEmpty()) reading.KeyLeftOut();
    return true;
  }
  StoreCellText(code, made.code, false);
  valid = 1;
  return true;
}

// Kind 16.
constexpr int16_t kToneLongDefault = 70;
constexpr int16_t kToneLongMax = 255;
// The tone lengths the 5-tone editors offer.
constexpr int kToneLongLow = 30;
constexpr int kToneLongHigh = 100;

// The standard's cell: 1 to 14 their names, any other value that of 0.
QByteArrayView StandardCell(int32_t standard) {
  const size_t i = standard >= 1 && standard <= 14 ? static_cast<size_t>(standard) : 0;
  const std::string_view name = model::kFiveToneStandardNames[i];
  return QByteArrayView(name.data(), static_cast<qsizetype>(name.size()));
}

// The names of 1 to 14 give 1 to 14; any other text, the name of 0 included, 0.
int16_t StandardOfCell(QByteArrayView cell) {
  for (int16_t standard = 1; standard <= 14; ++standard)
    if (cell == StandardCell(standard)) return standard;
  return 0;
}

void PrepareTone5OwnIds(int kind) {
  lists::KindHeader(kind).Prepare(kTone5OwnIdColumns);
  Responses(kind).Prepare({60057, 60058, 60059}, "OPTION");
}

bool Tone5OwnIdRow(int kind, int32_t row, CsvLine& line) {
  const model::Tone5OwnIdEntry* entry = RowRecord(model::Working().Tone5OwnIds, row);
  if (!entry || entry->Valid <= 0) return false;
  line.AddBytes(lists::FieldCell(entry->Code));
  line.AddBytes(StandardCell(entry->ToneSet));
  line.AddBytes(Responses(kind).Cell(entry->UncodeAck));
  line.AddNumber(entry->ToneLong);
  line.AddBytes(lists::FieldCell(entry->Name));
  return true;
}

bool ImportTone5OwnIdCell(lists::RowReading& reading, int kind, int32_t row, int16_t columnId,
                          QByteArrayView raw) {
  model::Tone5OwnIdEntry* entry = RowRecord(StagedTone5OwnIds()->Tone5OwnIds, row);
  if (!entry) return false;
  const QByteArrayView cell = TrimCell(raw);
  switch (columnId) {
    case Tone5OwnIdColumn::kCode:
      return StoreOwnIdCode(reading, &Format5ToneOwnIdCode, cell, entry->Code, entry->Valid);
    case Tone5OwnIdColumn::kStandard:
      entry->ToneSet = StandardOfCell(cell);
      // A text naming no standard gives that of 0, and is named.
      break;
    case Tone5OwnIdColumn::kResponse:
      entry->UncodeAck = Responses(kind).Value(cell);
      break;
    case Tone5OwnIdColumn::kToneLength: {
      // Taken without limits as far as the radio's byte holds it; a length
      // beyond that is brought to the editors' 30 to 100, as the 5-tone
      // codes' lengths are, and named.
      const lists::WholeCell ms = lists::ReadWholeCell(cell, 0, kToneLongMax);
      if (!ms.numeric) {
        // No number gives the default length, named unless the cell is empty.
        entry->ToneLong = kToneLongDefault;
      } else if (ms.fits) {
        entry->ToneLong = static_cast<int16_t>(ms.value);
      } else {
        entry->ToneLong = static_cast<int16_t>(ms.value < 0 ? kToneLongLow : kToneLongHigh);
      }
      break;
    }
    case Tone5OwnIdColumn::kName:
      StoreCellText(entry->Name, cell, false);
      break;
    default:
      break;
  }
  return true;
}

// Kind 17: rows 1 to 16 are entries 0 to 15.
void PrepareTone2Decode(int kind) {
  lists::KindHeader(kind).Prepare(kTone2DecodeColumns, "OPTION");
  Responses(kind).Prepare({60057, 60058, 60059}, "OPTION");
}

bool Tone2DecodeRow(int kind, int32_t row, CsvLine& line) {
  const model::Tone2DecodeData* entry = RowRecord(model::Working().Tone2Decode, row);
  if (!entry || entry->Valid <= 0) return false;
  line.AddText(platform::FormatNumber(entry->FirstTone, u"#0.0"));
  line.AddText(platform::FormatNumber(entry->SecondTone, u"#0.0"));
  line.AddBytes(Responses(kind).Cell(entry->Decode_ACK));
  line.AddBytes(lists::FieldCell(entry->ToneShow));
  return true;
}

// A tone the data file and the radio can hold: tenths of a hertz in 16 bits.
// The tones are taken without limits otherwise. A first tone beyond that
// leaves the entry out of use, as an open leaves it; a second tone is 0, as
// one that is no number. Either is named.
bool ToneFits(double hz) {
  if (!std::isfinite(hz)) return false;
  const int64_t tenths = platform::RoundHalfEven(hz * 10.0);
  return tenths >= 0 && tenths <= UINT16_MAX;
}

bool ImportTone2DecodeCell(lists::RowReading& reading, int kind, int32_t row, int16_t columnId,
                           QByteArrayView raw) {
  model::Tone2DecodeData* entry = RowRecord(StagedTone2Decodes()->Tone2Decode, row);
  if (!entry) return false;
  const QByteArrayView cell = TrimCell(raw);
  switch (columnId) {
    case Tone2DecodeColumn::kFirstTone:
    case Tone2DecodeColumn::kSecondTone: {
      std::optional<double> hz = lists::CellNumber(cell);
      const bool beyond = hz && !ToneFits(*hz);
      if (beyond) hz.reset();
      if (columnId == Tone2DecodeColumn::kSecondTone) {
        entry->SecondTone = hz.value_or(0.0);
        break;
      }
      // The first tone makes the entry; without a number it stays out of use.
      if (hz) entry->FirstTone = *hz;
      entry->Valid = hz ? 1 : 0;
      if (!hz && !cell.isEmpty()) reading.LeavesRowOut();
      if (cell.isEmpty()) reading.KeyLeftOut();
      break;
    }
    case Tone2DecodeColumn::kResponse:
      entry->Decode_ACK = static_cast<uint8_t>(Responses(kind).Value(cell));
      break;
    case Tone2DecodeColumn::kName:
      StoreCellText(entry->ToneShow, cell, false);
      break;
    default:
      break;
  }
  return true;
}

// Kind 18.
void PrepareDtmfOwnIds(int kind) {
  lists::KindHeader(kind).Prepare(kDtmfOwnIdColumns);
  Responses(kind).Prepare({1650, 1651, 1653}, "OTHER");
}

bool DtmfOwnIdRow(int kind, int32_t row, CsvLine& line) {
  const model::DTMFOwnIdEntry* entry = RowRecord(model::Working().DTMFOwnIds, row);
  if (!entry || entry->Valid <= 0) return false;
  line.AddBytes(lists::FieldCell(entry->Code));
  line.AddBytes(Responses(kind).Cell(entry->UncodeAck));
  line.AddBytes(lists::FieldCell(entry->Name));
  return true;
}

bool ImportDtmfOwnIdCell(lists::RowReading& reading, int kind, int32_t row, int16_t columnId,
                         QByteArrayView raw) {
  model::DTMFOwnIdEntry* entry = RowRecord(StagedDtmfOwnIds()->DTMFOwnIds, row);
  if (!entry) return false;
  const QByteArrayView cell = TrimCell(raw);
  switch (columnId) {
    case DtmfOwnIdColumn::kCode:
      return StoreOwnIdCode(reading, &FormatDtmfOwnIdCode, cell, entry->Code, entry->Valid);
    case DtmfOwnIdColumn::kResponse:
      entry->UncodeAck = Responses(kind).Value(cell);
      break;
    case DtmfOwnIdColumn::kName:
      StoreCellText(entry->Name, cell, false);
      break;
    default:
      break;
  }
  return true;
}

// The enumerated cells of kinds 16 to 18: the standard and the responses.
QString EnumTextB(int kind, int16_t columnId, int32_t value, int32_t) {
  if (kind == kTone5OwnIds && columnId == Tone5OwnIdColumn::kStandard)
    return lists::CellText(StandardCell(value));
  int16_t response = Tone2DecodeColumn::kResponse;
  if (kind == kTone5OwnIds) response = Tone5OwnIdColumn::kResponse;
  if (kind == kDtmfOwnIds) response = DtmfOwnIdColumn::kResponse;
  if (kind < kTone5OwnIds || kind > kDtmfOwnIds || columnId != response) return {};
  return lists::CellText(Responses(kind).Cell(value));
}

lists::CsvKindOps WithEnumTexts(lists::CsvKindOps ops) {
  ops.CsvEnumText = &EnumTextB;
  return ops;
}

// The range [first, first + count) of a list, cut to its size.
struct Slots {
  size_t first = 0;
  size_t count = SIZE_MAX;
  template <typename Table, typename Each>
  void ForEach(Table& table, Each each) const {
    const size_t from = std::min(first, table.size());
    const size_t end = from + std::min(count, table.size() - from);
    for (size_t k = from; k < end; ++k) each(table[k], static_cast<int>(k));
  }
};

// Every record of the range emptied (zero), then numbered and set by `reset`.
template <typename Table, typename Reset>
void Renew(Table& table, Slots range, Reset reset) {
  range.ForEach(table, [&reset](auto& record, int k) {
    record = {};
    reset(record, k);
  });
}

// Number n = k + 1, as most lists number their records.
template <typename Table>
void RenewNumbered(Table& table, Slots range) {
  Renew(table, range, [](auto& record, int k) { record.ID = static_cast<int16_t>(k + 1); });
}

// Contacts and DMR IDs keep their friend marks.
template <typename Table>
void ResetContacts(Table& table, Slots range) {
  range.ForEach(table, [](model::ContactData& c, int k) {
    const uint8_t friendMark = c.MyFriend;
    c = {};
    model::ResetContactRecord(c, k);
    c.MyFriend = friendMark;
  });
}

// Once the scan lists' members are resolved, some lists may have gone out of
// use: a channel position naming one is emptied, as after any other change of
// the scan lists.
lists::ImportMergeOps ScanListMergeB() {
  lists::ImportMergeOps ops = lists::ScanListMerge();
  ops.NamesToReferences = [](int kind, lists::ImportMerge& run) {
    lists::ResolveScanLists(kind, run);
    UpdateChannelScanRefs();
  };
  return ops;
}

// Kinds 16 to 18 to the merge: no other kind names them.
constexpr lists::MergeKind kTone5OwnIdList{"5-tone own IDs"};
constexpr lists::MergeKind kTone2DecodeList{"2-tone decodes"};
constexpr lists::MergeKind kDtmfOwnIdList{"DTMF own IDs"};

}  // namespace

lists::CsvKindOps ContactCsvOpsB(lists::ContactList list) {
  return lists::ContactCsvOps(list, &PrepareContactTextsB, kContactCsvColumns);
}

lists::CsvKindOps Tone5OwnIdCsvOps() {
  return WithEnumTexts(lists::FixedHeaderOps(kTone5OwnIdColumns, &PrepareTone5OwnIds,
                                             &ImportTone5OwnIdCell, &Tone5OwnIdRow));
}

lists::CsvKindOps Tone2DecodeCsvOps() {
  return WithEnumTexts(lists::FixedHeaderOps(kTone2DecodeColumns, &PrepareTone2Decode,
                                             &ImportTone2DecodeCell, &Tone2DecodeRow));
}

lists::CsvKindOps DtmfOwnIdCsvOps() {
  return WithEnumTexts(lists::FixedHeaderOps(kDtmfOwnIdColumns, &PrepareDtmfOwnIds,
                                             &ImportDtmfOwnIdCell, &DtmfOwnIdRow));
}

lists::StagingWrite<Tone5OwnIdStaging> StagedTone5OwnIds() {
  return lists::StagingForWrite<Tone5OwnIdStaging>();
}
lists::StagingWrite<Tone2DecodeStaging> StagedTone2Decodes() {
  return lists::StagingForWrite<Tone2DecodeStaging>();
}
lists::StagingWrite<DtmfOwnIdStaging> StagedDtmfOwnIds() {
  return lists::StagingForWrite<DtmfOwnIdStaging>();
}

void ResetZonesB(lists::StagedRows rows) {
  lists::ClearZoneRefs(rows);
  Renew(lists::StagedZones()->Zones, {rows.first, rows.count}, model::ResetZoneRecord);
}

// The members' zones start at 0 and the scan settings as a new scan list's,
// not from an earlier import: a time the file does not give is one the
// scan-list editor offers.
void ResetScanListsB(lists::StagedRows rows) {
  lists::ClearScanListRefs(rows);
  Renew(lists::StagedScanLists()->ScanLists, {rows.first, rows.count},
        [](model::ScanData& scan, int k) {
          scan.ID = static_cast<int16_t>(k + 1);
          model::ResetScanSettings(scan.ScanSet);
          scan.CH_Index.fill(-1);
          model::SetBlankText(scan.Name);
        });
}

// An emptied entry's number and name are blanks, as edition A's staging
// leaves them (a new data set's hold a 0 byte first).
void ResetAddressBookB(lists::StagedRows rows) {
  Renew(lists::StagedAddressBook()->AddressBook, {rows.first, rows.count},
        [](model::CBData& e, int k) {
          model::ResetAddressBookRecord(e, k);
          model::SetBlankText(e.CallID);
          model::SetBlankText(e.CBName);
        });
}

void ResetContactsB(lists::StagedRows rows) {
  ResetContacts(lists::StagedContacts()->Contacts, {rows.first, rows.count});
}

void ResetPresetMessagesB(lists::StagedRows rows) {
  Renew(lists::StagedPresetMessages()->PresetSms, {rows.first, rows.count},
        [](model::PreSMSData& m, int k) {
          m.ID = static_cast<int16_t>(k + 1);
          m.SlotIndex = static_cast<int16_t>(k);
        });
}

void ResetFmChannelsB(lists::StagedRows rows) {
  RenewNumbered(lists::StagedFmChannels()->FmChannels, {rows.first, rows.count});
}

void ResetGroupListsB(lists::StagedRows rows) {
  lists::ClearGroupListRefs(rows);
  Renew(lists::StagedGroupLists()->GroupLists, {rows.first, rows.count},
        model::ResetGroupListRecord);
}

void ResetFiveToneCodesB(lists::StagedRows rows) {
  Renew(lists::StagedFiveToneCodes()->FiveToneCodes, {rows.first, rows.count},
        [](model::Tone5Entry& e, int k) {
          e.ID = static_cast<int16_t>(k + 1);
          e.ToneLong = 70;
          model::SetBlankText(e.Tones);
          model::SetBlankText(e.ToneShow);
        });
}

void ResetTwoToneCodesB(lists::StagedRows rows) {
  Renew(lists::StagedTwoToneCodes()->TwoToneCodes, {rows.first, rows.count},
        [](model::Tone2Entry& e, int k) {
          e.ID = static_cast<int16_t>(k + 1);
          model::SetBlankText(e.ToneShow);
        });
}

void ResetDtmfCodesB(lists::StagedRows rows) {
  Renew(lists::StagedDtmfCodes()->DtmfCodes, {rows.first, rows.count},
        [](model::DTMFCodeEntry& e, int) { model::SetBlankText(e.Code); });
}

void ResetStatusMessagesB(lists::StagedRows rows) {
  Renew(lists::StagedStatusMessages()->StatusMessages, {rows.first, rows.count},
        [](model::StatusMessageEntry& e, int k) {
          e.ID = static_cast<int16_t>(k + 1);
          model::SetBlankText(e.Content);
        });
}

void ResetDmrIdsB(lists::StagedRows rows) {
  ResetContacts(lists::StagedDmrIds()->DmrIds, {rows.first, rows.count});
}

void ResetTone5OwnIdsB(lists::StagedRows rows) {
  Renew(StagedTone5OwnIds()->Tone5OwnIds, {rows.first, rows.count},
        [](model::Tone5OwnIdEntry&, int) {});
}

void ResetTone2DecodesB(lists::StagedRows rows) {
  Renew(StagedTone2Decodes()->Tone2Decode, {rows.first, rows.count},
        [](model::Tone2DecodeData& e, int k) {
          e.ID = static_cast<int16_t>(k);
          model::SetBlankText(e.ToneShow);
        });
}

void ResetDtmfOwnIdsB(lists::StagedRows rows) {
  Renew(StagedDtmfOwnIds()->DTMFOwnIds, {rows.first, rows.count},
        [](model::DTMFOwnIdEntry&, int) {});
}

// A row of edition A with edition B's staging list reset by `Reset`.
template <void (*Reset)(lists::StagedRows)>
lists::CsvKindRow StagedB(lists::CsvKindRow row) {
  row.ops = lists::WithStaging<Reset>(row.ops);
  return row;
}

lists::CsvKindRow AddressBookKindRowB() {
  return StagedB<&ResetAddressBookB>(lists::AddressBookKindRow());
}
lists::CsvKindRow PresetMessageKindRowB() {
  return StagedB<&ResetPresetMessagesB>(lists::PresetMessageKindRow());
}
lists::CsvKindRow FmChannelKindRowB() {
  return StagedB<&ResetFmChannelsB>(lists::FmChannelKindRow());
}
lists::CsvKindRow GroupListKindRowB() {
  return StagedB<&ResetGroupListsB>(lists::GroupListKindRow());
}
lists::CsvKindRow FiveToneKindRowB() {
  return StagedB<&ResetFiveToneCodesB>(lists::FiveToneKindRow());
}
lists::CsvKindRow TwoToneKindRowB() {
  return StagedB<&ResetTwoToneCodesB>(lists::TwoToneKindRow());
}
lists::CsvKindRow DtmfKindRowB() { return StagedB<&ResetDtmfCodesB>(lists::DtmfKindRow()); }
lists::CsvKindRow StatusMessageKindRowB() {
  return StagedB<&ResetStatusMessagesB>(lists::StatusMessageKindRow());
}

// Exported, but neither shown on the import dialog nor read from a list set:
// edition B keeps a single radio ID.
lists::CsvKindRow RadioIdKindRowB() {
  lists::CsvKindRow row = lists::RadioIdKindRow();
  row.shownOnImport = false;
  row.readFromListSet = false;
  return row;
}

// Zones and scan lists name channels by name, RX and TX, without their slot
// and colour code.
lists::CsvKindRow ZoneKindRowB() {
  lists::CsvKindRow row = lists::ZoneKindRow();
  row.mapEntriesSameName = kZoneMapSameNameB;
  row.ops = lists::WithStaging<&ResetZonesB>(lists::ZoneCsvOps(lists::SameNameCells::RxTx));
  return row;
}

lists::CsvKindRow ScanListKindRowB() {
  lists::CsvKindRow row = lists::ScanListKindRow();
  row.mapEntriesSameName = kScanListMapSameNameB;
  row.ops = lists::WithStaging<&ResetScanListsB>(lists::ScanListCsvOps(lists::SameNameCells::RxTx));
  row.merge = ScanListMergeB();
  return row;
}

lists::CsvKindRow ContactKindRowB() {
  lists::CsvKindRow row = lists::ContactKindRow();
  row.ops = lists::WithRowOnlyStaging<lists::ContactStaging, &ResetContactsB>(
      ContactCsvOpsB(lists::ContactList::Contacts));
  return row;
}

lists::CsvKindRow DmrIdKindRowB() {
  lists::CsvKindRow row = lists::DmrIdKindRow();
  row.ops = lists::WithRowOnlyStaging<lists::DmrIdStaging, &ResetDmrIdsB>(
      ContactCsvOpsB(lists::ContactList::DmrIds));
  return row;
}

lists::CsvKindRow Tone5OwnIdKindRow() {
  return {.capacity = 250,
          .mapEntries = kTone5OwnIdMap.entries,
          .mapEntriesSameName = kTone5OwnIdMap.entriesSameName,
          .nameTextId = 29126,
          .accessKey = 'W',
          .recordPart = model::kPartTone5OwnIds,
          .ops = lists::WithStaging<&ResetTone5OwnIdsB>(Tone5OwnIdCsvOps()),
          .merge = {.CommitImportedList =
                        [](int, lists::ImportMerge&) {
                          model::Working().Tone5OwnIds =
                              lists::StagingRead<Tone5OwnIdStaging>().Tone5OwnIds;
                        },
                    .self = &kTone5OwnIdList}};
}

lists::CsvKindRow Tone2DecodeKindRow() {
  return {.capacity = 16,
          .mapEntries = kTone2DecodeMap.entries,
          .mapEntriesSameName = kTone2DecodeMap.entriesSameName,
          .nameTextId = 29127,
          .accessKey = 'D',
          .recordPart = model::kPartTone2Decodes,
          .ops = lists::WithStaging<&ResetTone2DecodesB>(Tone2DecodeCsvOps()),
          .merge = {.CommitImportedList =
                        [](int, lists::ImportMerge&) {
                          model::Working().Tone2Decode =
                              lists::StagingRead<Tone2DecodeStaging>().Tone2Decode;
                        },
                    .self = &kTone2DecodeList}};
}

lists::CsvKindRow DtmfOwnIdKindRow() {
  return {.capacity = 250,
          .mapEntries = kDtmfOwnIdMap.entries,
          .mapEntriesSameName = kDtmfOwnIdMap.entriesSameName,
          .nameTextId = 29128,
          .accessKey = 'N',
          .recordPart = model::kPartDtmfOwnIds,
          .ops = lists::WithStaging<&ResetDtmfOwnIdsB>(DtmfOwnIdCsvOps()),
          .merge = {.CommitImportedList =
                        [](int, lists::ImportMerge&) {
                          model::Working().DTMFOwnIds =
                              lists::StagingRead<DtmfOwnIdStaging>().DTMFOwnIds;
                        },
                    .self = &kDtmfOwnIdList}};
}

}  // namespace editionb
