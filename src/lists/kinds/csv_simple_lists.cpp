#include "lists/kinds/csv_simple_lists.h"

#include <algorithm>

#include "lists/kinds/csv_fields.h"
#include "lists/merge/import_merge.h"
#include "lists/merge/name_index.h"
#include "model/data_set.h"
#include "model/list_kind.h"
#include "model/record_parts.h"
#include "model/record_text.h"
#include "model/text_helpers.h"
#include "platform/codec.h"
#include "platform/numbers.h"

namespace lists {

namespace {

// The column ids of kinds 1, 4, 6 and 7.
struct RadioIdColumn {
  enum Id : int16_t { kRowNumber, kRadioId, kName };
};
struct AddressBookColumn {
  enum Id : int16_t { kRowNumber, kNumber, kName };
};
struct PresetMessageColumn {
  enum Id : int16_t { kRowNumber, kText };
};
struct FmChannelColumn {
  enum Id : int16_t { kRowNumber, kFrequency, kScan };
};

// Their columns; the first after the row number puts a row in use.
constexpr CsvColumn kRadioIdColumns[] = {
    {RadioIdColumn::kRowNumber, 10100},
    {.id = RadioIdColumn::kRadioId,
     .text = 10101,
     .key = true,
     .duplicates = DuplicateRole::RadioId},
    {.id = RadioIdColumn::kName, .text = 10103, .duplicates = DuplicateRole::Name},
};

// The format's column map of the radio-ID file: 3 entries in either name mode.
constexpr ColumnMapSize kRadioIdMap = {3, 3};
constexpr CsvColumn kAddressBookColumns[] = {
    {AddressBookColumn::kRowNumber, 10400},
    {.id = AddressBookColumn::kNumber, .text = 10401, .key = true},
    {AddressBookColumn::kName, 10402},
};

// The format's column map of the address-book file: 3 entries in either name mode.
constexpr ColumnMapSize kAddressBookMap = {3, 3};
constexpr CsvColumn kPresetMessageColumns[] = {
    {PresetMessageColumn::kRowNumber, 11200},
    {.id = PresetMessageColumn::kText, .text = 11204, .key = true},
};

// The format's column map of the preset-message file: 2 entries in either name mode.
constexpr ColumnMapSize kPresetMessageMap = {2, 2};
constexpr CsvColumn kFmChannelColumns[] = {
    {FmChannelColumn::kRowNumber, 11300},
    {.id = FmChannelColumn::kFrequency, .text = 11301, .key = true},
    {FmChannelColumn::kScan, 11302},
};

// The format's column map of the FM-channel file: 3 entries in either name mode.
constexpr ColumnMapSize kFmChannelMap = {3, 3};

// Kind 1.
void PrepareRadioIds(int kind) { KindHeader(kind).Prepare(kRadioIdColumns); }

bool RadioIdRow(int, int32_t row, CsvLine& line) {
  const model::PCData* id = RowRecord(model::Working().RadioIds, row);
  if (!id || id->Valid <= 0) return false;
  line.AddNumber(id->Code);
  line.AddBytes(FieldCell(id->Name));
  return true;
}

bool ImportRadioIdCell(RowReading& reading, int, int32_t row, int16_t columnId,
                       QByteArrayView raw) {
  model::PCData* id = RowRecord(StagedRadioIds()->RadioIds, row);
  if (!id) return false;
  const QByteArrayView cell = TrimCell(raw);
  if (columnId == RadioIdColumn::kRadioId) StoreRadioIdCell(reading, cell, id->Code, id->Valid);
  if (columnId == RadioIdColumn::kName) StoreCellText(id->Name, cell, false);
  return true;
}

// Kind 4.
void PrepareAddressBook(int kind) { KindHeader(kind).Prepare(kAddressBookColumns); }

bool AddressBookRow(int, int32_t row, CsvLine& line) {
  const model::CBData* entry = RowRecord(model::Working().AddressBook, row);
  if (!entry || entry->Valid <= 0) return false;
  // The whole stored number, whatever its count says.
  line.AddBytes(FieldCell(entry->CallID));
  line.AddBytes(FieldCell(entry->CBName));
  return true;
}

bool ImportAddressBookCell(RowReading& reading, int, int32_t row, int16_t columnId,
                           QByteArrayView raw) {
  model::CBData* entry = RowRecord(StagedAddressBook()->AddressBook, row);
  if (!entry) return false;
  const QByteArrayView cell = TrimCell(raw);
  if (columnId == AddressBookColumn::kNumber) {
    // A number makes the entry. Its count is that of the characters kept, so
    // it never claims more than the field holds.
    // The number ends at a 0 byte, as a file shows it; one of no character
    // leaves the row out.
    const qsizetype kept = StoreCellText(entry->CallID, cell, true);
    const qsizetype shown = ShownLength(cell, kept);
    // Counted as the stored text reads back: a byte that is no character
    // (a lead byte alone) is not counted.
    entry->Num = static_cast<int16_t>(std::min<qsizetype>(
        platform::AnsiCharCount(cell.first(shown)), platform::FixedText(entry->CallID).size()));
    entry->Valid = shown > 0 ? 1 : 0;
    if (cell.isEmpty())
      reading.KeyLeftOut();
    else if (shown == 0)
      reading.LeavesRowOut();
  } else if (columnId == AddressBookColumn::kName) {
    StoreCellText(entry->CBName, cell, true);
  }
  return true;
}

// Kind 6.
void PreparePresetMessages(int kind) { KindHeader(kind).Prepare(kPresetMessageColumns); }

bool PresetMessageRow(int, int32_t row, CsvLine& line) {
  const model::PreSMSData* message = RowRecord(model::Working().PresetSms(), row);
  if (!message || message->Valid <= 0) return false;
  line.AddBytes(FieldCell(message->Context));
  return true;
}

bool ImportPresetMessageCell(RowReading& reading, int, int32_t row, int16_t columnId,
                             QByteArrayView raw) {
  model::PreSMSData* message = RowRecord(StagedPresetMessages()->PresetSms, row);
  if (!message) return false;
  if (columnId == PresetMessageColumn::kText) {
    const QByteArrayView cell = TrimCell(raw);
    StoreCellText(message->Context, cell, true);
    message->Valid = cell.isEmpty() ? 0 : 1;
    if (cell.isEmpty()) reading.KeyLeftOut();
  }
  return true;
}

// Kind 7.
struct FmTexts {
  QByteArray scanOff;  // 21350
  QByteArray scanOn;   // 21351
};
FmTexts& Fm() {
  static FmTexts texts;
  return texts;
}

void PrepareFmChannels(int kind) {
  KindHeader(kind).Prepare(kFmChannelColumns);
  Fm().scanOff = AnsiLangText(21350);
  Fm().scanOn = AnsiLangText(21351);
}

QByteArrayView FmEnum(int16_t columnId, int32_t value) {
  if (columnId != FmChannelColumn::kScan) return {};
  return value != 0 ? Fm().scanOn : Fm().scanOff;
}

QString FmEnumText(int, int16_t columnId, int32_t value, int32_t) {
  return CellText(FmEnum(columnId, value));
}

bool FmChannelRow(int, int32_t row, CsvLine& line) {
  // Rows 1 to 100: the FM VFO after them is never in a file.
  if (row > model::kFmMemoryCount) return false;
  const model::FMData* channel = RowRecord(model::Working().FmChannels, row);
  if (!channel || channel->Valid <= 0) return false;
  line.AddText(platform::FormatNumber(channel->RxFre, u"#0.000"));
  line.AddBytes(FmEnum(FmChannelColumn::kScan, channel->Scan));
  return true;
}

bool ImportFmChannelCell(RowReading& reading, int, int32_t row, int16_t columnId,
                         QByteArrayView raw) {
  model::FMData* channel = RowRecord(StagedFmChannels()->FmChannels, row);
  if (!channel) return false;
  const QByteArrayView cell = TrimCell(raw);
  if (columnId == FmChannelColumn::kFrequency) {
    // The FM editor's rule: a number outside the FM band takes its nearer
    // limit, and is named.
    const std::optional<double> mhz = CellNumber(cell);
    if (mhz) {
      const std::optional<double> limit = model::OutOfFmBand(*mhz);
      channel->RxFre = limit.value_or(*mhz);
    }
    channel->Valid = mhz ? 1 : 0;
    if (!mhz && !cell.isEmpty()) reading.LeavesRowOut();
    if (cell.isEmpty()) reading.KeyLeftOut();
  } else if (columnId == FmChannelColumn::kScan) {
    // Only the text of "off" turns the scan off; every other text, none included, turns it on.
    channel->Scan = !Fm().scanOff.isEmpty() && cell == Fm().scanOff ? 0 : 1;
  }
  return true;
}

// The address book, the preset messages and the FM channels to the merge:
// no other kind names them.
constexpr MergeKind kAddressBookList{"address book"};
constexpr MergeKind kPresetMessageList{"preset messages"};
constexpr MergeKind kFmChannelList{"FM channels"};

}  // namespace

CsvKindOps RadioIdCsvOps() {
  CsvKindOps ops =
      FixedHeaderOps(kRadioIdColumns, &PrepareRadioIds, &ImportRadioIdCell, &RadioIdRow);
  ops.StagedKeys = [](int32_t row) {
    const model::PCData& id = StagingRead<RadioIdStaging>().RadioIds[static_cast<size_t>(row - 1)];
    return RecordKeys{id.Valid > 0, QByteArrayView(id.Name, sizeof id.Name), id.Code};
  };
  return ops;
}

CsvKindOps AddressBookCsvOps() {
  return FixedHeaderOps(kAddressBookColumns, &PrepareAddressBook, &ImportAddressBookCell,
                        &AddressBookRow);
}

CsvKindOps PresetMessageCsvOps() {
  return FixedHeaderOps(kPresetMessageColumns, &PreparePresetMessages, &ImportPresetMessageCell,
                        &PresetMessageRow);
}

CsvKindOps FmChannelCsvOps() {
  CsvKindOps ops =
      FixedHeaderOps(kFmChannelColumns, &PrepareFmChannels, &ImportFmChannelCell, &FmChannelRow);
  ops.CsvEnumText = &FmEnumText;
  return ops;
}

CsvKindRow RadioIdKindRow() {
  return {.capacity = model::kRadioIdCount,
          .mapEntries = kRadioIdMap.entries,
          .mapEntriesSameName = kRadioIdMap.entriesSameName,
          .nameWidth = 16,
          .LiveKeys =
              [](int32_t row) {
                return NamedRecordKeys<&model::PCData::Name>(model::Working().RadioIds, row);
              },
          .nameTextId = 29111,
          .accessKey = 'R',
          .recordPart = model::kPartRadioIds,
          .gridKind = model::kListRadioIds,
          .ops = WithStaging<&ResetStagedRadioIds>(RadioIdCsvOps()),
          .merge = {.CommitImportedList =
                        [](int, ImportMerge&) {
                          model::Working().RadioIds = StagingRead<RadioIdStaging>().RadioIds;
                        },
                    .self = &kRadioIdList}};
}

CsvKindRow AddressBookKindRow() {
  return {.capacity = model::kAddressBookCount,
          .mapEntries = kAddressBookMap.entries,
          .mapEntriesSameName = kAddressBookMap.entriesSameName,
          .nameTextId = 29114,
          .accessKey = 'B',
          .recordPart = model::kPartAddressBook,
          .gridKind = model::kListAddressBook,
          .ops = WithStaging<&ResetStagedAddressBook>(AddressBookCsvOps()),
          .merge = {.CommitImportedList =
                        [](int, ImportMerge&) {
                          model::Working().AddressBook =
                              StagingRead<AddressBookStaging>().AddressBook;
                        },
                    .self = &kAddressBookList}};
}

CsvKindRow PresetMessageKindRow() {
  return {.capacity = model::kSmsListSize,
          .mapEntries = kPresetMessageMap.entries,
          .mapEntriesSameName = kPresetMessageMap.entriesSameName,
          .nameTextId = 29116,
          .accessKey = 'P',
          .recordPart = model::kPartPresetMessages,
          .gridKind = model::kListPresetSms,
          .ops = WithStaging<&ResetStagedPresetMessages>(PresetMessageCsvOps()),
          .merge = {.CommitImportedList =
                        [](int, ImportMerge&) {
                          model::Working().PresetSms() =
                              StagingRead<PresetMessageStaging>().PresetSms;
                        },
                    .self = &kPresetMessageList}};
}

// The FM VFO record stays.
CsvKindRow FmChannelKindRow() {
  return {.capacity = model::kFmMemoryCount,
          .mapEntries = kFmChannelMap.entries,
          .mapEntriesSameName = kFmChannelMap.entriesSameName,
          .nameTextId = 29117,
          .accessKey = 'F',
          .recordPart = model::kPartFmChannels,
          .gridKind = model::kListFmChannels,
          .ops = WithStaging<&ResetStagedFmChannels>(FmChannelCsvOps()),
          .merge = {.CommitImportedList =
                        [](int, ImportMerge&) {
                          const auto& staged = StagingRead<FmChannelStaging>().FmChannels;
                          std::copy(staged.begin(), staged.end(),
                                    model::Working().FmChannels.begin());
                        },
                    .self = &kFmChannelList}};
}

StagingWrite<RadioIdStaging> StagedRadioIds() { return StagingForWrite<RadioIdStaging>(); }
StagingWrite<AddressBookStaging> StagedAddressBook() {
  return StagingForWrite<AddressBookStaging>();
}
StagingWrite<PresetMessageStaging> StagedPresetMessages() {
  return StagingForWrite<PresetMessageStaging>();
}
StagingWrite<FmChannelStaging> StagedFmChannels() { return StagingForWrite<FmChannelStaging>(); }

// Each record of every kind here emptied whole before the values a new
// record takes, not only numbered: a file without a column (or a row without
// its cell, or a row not given at all) would otherwise store what an earlier
// file or run left in the record, and every import gives what the first
// import of the program gives.
void ResetStagedRadioIds(StagedRows rows) {
  const auto staging = StagedRadioIds();
  auto& ids = staging->RadioIds;
  ResetAll(ids, rows);
  NumberOutOfUse(ids, rows);
}

void ResetStagedAddressBook(StagedRows rows) {
  const auto staging = StagedAddressBook();
  auto& book = staging->AddressBook;
  ResetAll(book, rows);
  NumberOutOfUse(book, rows);
  for (model::CBData& e : SpanOfRows(book, rows)) {
    model::SetBlankText(e.CallID);
    e.Num = 0;
    model::SetBlankText(e.CBName);
  }
}

void ResetStagedPresetMessages(StagedRows rows) {
  const auto staging = StagedPresetMessages();
  auto& messages = staging->PresetSms;
  ResetAll(messages, rows);
  NumberOutOfUse(messages, rows);
  ForEach(messages, rows,
          [](model::PreSMSData& m, size_t i) { m.SlotIndex = static_cast<int16_t>(i); });
}

void ResetStagedFmChannels(StagedRows rows) {
  const auto staging = StagedFmChannels();
  auto& channels = staging->FmChannels;
  ResetAll(channels, rows);
  NumberOutOfUse(channels, rows);
}

namespace {

// The first radio ID in use of each name.
struct RadioIdsByName : NameIndex {
  static constexpr const MergeKind* kList = &kRadioIdList;
  RadioIdsByName() : NameIndex(model::Working().RadioIds, &model::PCData::Name) {}
};

}  // namespace

int16_t FindRadioIdByName(ImportMerge& run, QByteArrayView name, int16_t def, bool* matched) {
  const RadioIdsByName& index = run.indexes.Of<RadioIdsByName>();
  int32_t found = index.Find(name);
  if (matched) *matched = found >= 0;
  if (found < 0) found = index.FirstUsed();
  return found >= 0 ? static_cast<int16_t>(found) : def;
}

}  // namespace lists
