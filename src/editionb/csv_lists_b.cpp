#include "editionb/csv_lists_b.h"

#include <array>
#include <cmath>

#include "editionb/import_resolve_b.h"
#include "editionb/import_staging_b.h"
#include "editionb/own_id_code.h"
#include "lists/kinds/csv_contacts.h"
#include "lists/kinds/csv_fields.h"
#include "lists/kinds/csv_scan_lists.h"
#include "lists/kinds/csv_simple_lists.h"
#include "lists/kinds/csv_zones.h"
#include "lists/kinds/list_merge.h"
#include "model/data_set.h"
#include "model/record_parts.h"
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
// Section OPTION.
constexpr lists::CsvColumn kTone2DecodeColumns[] = {
    {Tone2DecodeColumn::kRowNumber, 60053},
    {.id = Tone2DecodeColumn::kFirstTone, .text = 60054, .key = true},
    {Tone2DecodeColumn::kSecondTone, 60055},
    {Tone2DecodeColumn::kResponse, 60050},
    {Tone2DecodeColumn::kName, 60304},
};
constexpr lists::CsvColumn kDtmfOwnIdColumns[] = {
    {DtmfOwnIdColumn::kRowNumber, 30710},
    {.id = DtmfOwnIdColumn::kCode, .text = 30711, .key = true, .value = lists::CellValue::Code},
    {DtmfOwnIdColumn::kResponse, 30712},
    {DtmfOwnIdColumn::kName, 30713},
};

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
  model::Tone5OwnIdEntry* entry = RowRecord(StagingB().Tone5OwnIds, row);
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
  model::Tone2DecodeData* entry = RowRecord(StagingB().Tone2Decode, row);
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
  model::DTMFOwnIdEntry* entry = RowRecord(StagingB().DTMFOwnIds, row);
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
  row.mapEntriesSameName = 11;
  row.ops = lists::WithStaging<&ResetZonesB>(lists::ZoneCsvOps(lists::SameNameCells::RxTx));
  return row;
}

lists::CsvKindRow ScanListKindRowB() {
  lists::CsvKindRow row = lists::ScanListKindRow();
  row.mapEntriesSameName = 18;
  row.ops = lists::WithStaging<&ResetScanListsB>(lists::ScanListCsvOps(lists::SameNameCells::RxTx));
  row.merge = ScanListMergeB();
  return row;
}

lists::CsvKindRow ContactKindRowB() {
  lists::CsvKindRow row = lists::ContactKindRow();
  row.ops = lists::WithStaging<&ResetContactsB>(ContactCsvOpsB(lists::ContactList::Contacts));
  return row;
}

lists::CsvKindRow DmrIdKindRowB() {
  lists::CsvKindRow row = lists::DmrIdKindRow();
  row.ops = lists::WithStaging<&ResetDmrIdsB>(ContactCsvOpsB(lists::ContactList::DmrIds));
  return row;
}

lists::CsvKindRow Tone5OwnIdKindRow() {
  return {.capacity = 250,
          .mapEntries = 6,
          .mapEntriesSameName = 6,
          .nameTextId = 29126,
          .accessKey = 'W',
          .recordPart = model::kPartTone5OwnIds,
          .ops = lists::WithStaging<&ResetTone5OwnIdsB>(Tone5OwnIdCsvOps()),
          .merge = {.CommitImportedList = [](int, lists::ImportMerge&) {
            model::Working().Tone5OwnIds = StagingB().Tone5OwnIds;
          }}};
}

lists::CsvKindRow Tone2DecodeKindRow() {
  return {.capacity = 16,
          .mapEntries = 5,
          .mapEntriesSameName = 5,
          .nameTextId = 29127,
          .accessKey = 'D',
          .recordPart = model::kPartTone2Decodes,
          .ops = lists::WithStaging<&ResetTone2DecodesB>(Tone2DecodeCsvOps()),
          .merge = {.CommitImportedList = [](int, lists::ImportMerge&) {
            model::Working().Tone2Decode = StagingB().Tone2Decode;
          }}};
}

lists::CsvKindRow DtmfOwnIdKindRow() {
  return {.capacity = 250,
          .mapEntries = 4,
          .mapEntriesSameName = 4,
          .nameTextId = 29128,
          .accessKey = 'N',
          .recordPart = model::kPartDtmfOwnIds,
          .ops = lists::WithStaging<&ResetDtmfOwnIdsB>(DtmfOwnIdCsvOps()),
          .merge = {.CommitImportedList = [](int, lists::ImportMerge&) {
            model::Working().DTMFOwnIds = StagingB().DTMFOwnIds;
          }}};
}

}  // namespace editionb
