#include "lists/kinds/csv_signalling.h"

#include <algorithm>
#include <array>

#include "image/image_limits.h"
#include "lists/kinds/csv_fields.h"
#include "lists/merge/import_merge.h"
#include "model/data_set.h"
#include "model/list_kind.h"
#include "model/record_parts.h"
#include "model/record_text.h"
#include "model/tone_standards.h"
#include "platform/codec.h"
#include "platform/numbers.h"

namespace lists {

namespace {

// The column ids of kinds 9 to 11.
struct FiveToneColumn {
  enum Id : int16_t { kRowNumber, kCode, kStandard, kTonePeriod, kName };
};
struct TwoToneColumn {
  enum Id : int16_t { kRowNumber, kFirstTone, kSecondTone, kName };
};
struct DtmfColumn {
  enum Id : int16_t { kRowNumber, kCode };
};

// Their columns; the headers of kinds 9 and 10 of section OPTION. The codes
// of kinds 9 and 11 are held in their stored form; the code or first tone
// puts a 5-tone or 2-tone entry in use.
constexpr CsvColumn kFiveToneColumns[] = {
    {FiveToneColumn::kRowNumber, 60053},
    {.id = FiveToneColumn::kCode, .text = 60079, .key = true, .value = CellValue::FiveToneCode},
    {FiveToneColumn::kStandard, 60061},
    {FiveToneColumn::kTonePeriod, 60080},
    {FiveToneColumn::kName, 60305},
};

// The format's column map of the 5-tone file: 5 entries in either name mode.
constexpr ColumnMapSize kFiveToneMap = {5, 5};
constexpr CsvColumn kTwoToneColumns[] = {
    {TwoToneColumn::kRowNumber, 60053},
    {.id = TwoToneColumn::kFirstTone, .text = 60054, .key = true},
    {TwoToneColumn::kSecondTone, 60055},
    {TwoToneColumn::kName, 60304},
};

// The format's column map of the 2-tone file: 4 entries in either name mode.
constexpr ColumnMapSize kTwoToneMap = {4, 4};
constexpr CsvColumn kDtmfColumns[] = {
    {DtmfColumn::kRowNumber, 20030},
    {.id = DtmfColumn::kCode, .text = 1602, .value = CellValue::Code},
};

// The format's column map of the DTMF file: 2 entries in either name mode.
constexpr ColumnMapSize kDtmfMap = {2, 2};

// Kind 9.
constexpr int kToneLongLow = 30;
constexpr int kToneLongHigh = 100;
constexpr int kToneLongDefault = 70;
constexpr qsizetype kFiveToneNameBytes = 7;

// The standards' names in the current language (the user-defined one's is a language text).
std::array<QByteArray, model::kUserFiveToneStandard + 1>& StandardNames() {
  static std::array<QByteArray, model::kUserFiveToneStandard + 1> names;
  return names;
}

void PrepareFiveTone(int kind) {
  KindHeader(kind).Prepare(kFiveToneColumns, "OPTION");
  auto& names = StandardNames();
  for (size_t i = 0; i < names.size(); ++i)
    names[i] = platform::ToAnsi(model::FiveToneStandardName(static_cast<int16_t>(i)));
}

bool FiveToneRow(int, int32_t row, CsvLine& line) {
  const model::Tone5Entry* code = RowRecord(model::Working().Header.Tone5.Info, row);
  if (!code || code->Valid <= 0) return false;
  line.AddBytes(FieldCell(code->Tones));
  // A standard beyond the user-defined one has no name.
  line.AddBytes(code->ToneSet < StandardNames().size()
                    ? QByteArrayView(StandardNames()[code->ToneSet])
                    : QByteArrayView());
  line.AddNumber(code->ToneLong);
  line.AddBytes(FieldCell(code->ToneShow));
  return true;
}

bool ImportFiveToneCell(RowReading& reading, int, int32_t row, int16_t columnId,
                        QByteArrayView raw) {
  model::Tone5Entry* code = RowRecord(StagedFiveToneCodes()->FiveToneCodes, row);
  if (!code) return false;
  const QByteArrayView cell = TrimCell(raw);
  switch (columnId) {
    case FiveToneColumn::kCode: {
      // The stored form, which the export writes: no repeat rule; the code
      // ends where the field or its hexadecimal digits end, as the radio takes
      // it, and a lower-case digit is its capital. A code cut so is named; one
      // without a digit leaves the row out, as an empty one does.
      const qsizetype kept = StoreCellText(code->Tones, cell, false);
      const int digits = image::LeadingHexDigits(cell.first(kept));
      for (int i = 0; i < digits; ++i)
        if (code->Tones[i] >= 'a' && code->Tones[i] <= 'f') code->Tones[i] -= 'a' - 'A';
      std::fill(code->Tones + digits, std::end(code->Tones), ' ');
      code->ToneCount = static_cast<uint8_t>(digits);
      code->Valid = digits > 0 ? 1 : 0;
      if (cell.isEmpty())
        reading.KeyLeftOut();
      else if (digits == 0)
        reading.LeavesRowOut();
      break;
    }
    case FiveToneColumn::kStandard:
      // A text naming no standard gives the first.
      code->ToneSet = static_cast<uint8_t>(model::FiveToneStandardIndex(CellText(cell)));
      break;
    case FiveToneColumn::kTonePeriod: {
      const std::optional<double> ms = CellNumber(cell);
      code->ToneLong = static_cast<uint8_t>(
          ms ? platform::RoundHalfEven(std::clamp<double>(*ms, kToneLongLow, kToneLongHigh))
             : kToneLongDefault);
      break;
    }
    case FiveToneColumn::kName:
      // The radio holds seven bytes of the name.
      StoreCellText(code->ToneShow, FitCell(cell, kFiveToneNameBytes), false);
      break;
    default:
      break;
  }
  return true;
}

// Kind 10.
constexpr double kToneLow = 288.0;
constexpr double kToneHigh = 3106.0;

void PrepareTwoTone(int kind) { KindHeader(kind).Prepare(kTwoToneColumns, "OPTION"); }

bool TwoToneRow(int, int32_t row, CsvLine& line) {
  const model::Tone2Entry* code = RowRecord(model::Working().Header.Tone2.Inf, row);
  if (!code || code->Valid <= 0) return false;
  line.AddText(platform::FormatNumber(code->FirstTone, u"#0.0"));
  line.AddText(platform::FormatNumber(code->SecondTone, u"#0.0"));
  line.AddBytes(FieldCell(code->ToneShow));
  return true;
}

bool ImportTwoToneCell(RowReading& reading, int, int32_t row, int16_t columnId,
                       QByteArrayView raw) {
  model::Tone2Entry* code = RowRecord(StagedTwoToneCodes()->TwoToneCodes, row);
  if (!code) return false;
  const QByteArrayView cell = TrimCell(raw);
  const bool toneColumn =
      columnId == TwoToneColumn::kFirstTone || columnId == TwoToneColumn::kSecondTone;
  const std::optional<double> hz = toneColumn ? CellNumber(cell) : std::nullopt;
  // A second tone of 0 is no second tone: what a cell that is no number
  // gives, and what the export writes of it.
  const bool none = columnId == TwoToneColumn::kSecondTone && hz && *hz == 0.0;
  const double tone = hz && !none ? std::clamp(*hz, kToneLow, kToneHigh) : 0.0;
  switch (columnId) {
    case TwoToneColumn::kFirstTone:
      // The first tone makes the code; without a number it stays out of use.
      if (hz) code->FirstTone = tone;
      code->Valid = hz ? 1 : 0;
      if (!hz && !cell.isEmpty()) reading.LeavesRowOut();
      if (cell.isEmpty()) reading.KeyLeftOut();
      break;
    case TwoToneColumn::kSecondTone:
      code->SecondTone = tone;
      break;
    case TwoToneColumn::kName:
      StoreCellText(code->ToneShow, cell, false);
      break;
    default:
      break;
  }
  return true;
}

// Kind 11: rows 1 to 16 for codes 0 to 15.
void PrepareDtmf(int kind) { KindHeader(kind).Prepare(kDtmfColumns); }

bool DtmfRow(int, int32_t row, CsvLine& line) {
  const model::DTMFCodeEntry* code = RowRecord(model::Working().Header.DTMF.EncInfo, row);
  if (!code || code->Length <= 0) return false;
  line.AddBytes(AnsiLeft(FieldCell(code->Code), code->Length));
  return true;
}

bool ImportDtmfCell(RowReading&, int, int32_t row, int16_t columnId, QByteArrayView raw) {
  model::DTMFCodeEntry* code = RowRecord(StagedDtmfCodes()->DtmfCodes, row);
  if (!code) return false;
  if (columnId == DtmfColumn::kCode) {
    // The stored form, which the export writes: "*" is the digit E, "#" the
    // digit F, a lower-case digit its capital. The code ends where the field
    // ends or before a character that is none of these; a code cut so is named.
    const QByteArrayView cell = TrimCell(raw);
    const qsizetype kept = StoreCellText(code->Code, cell, false);
    const int length = image::DtmfStoredForm(code->Code, sizeof code->Code,
                                             platform::AnsiCharCount(cell.first(kept)));
    std::fill(code->Code + length, std::end(code->Code), ' ');
    code->Length = static_cast<int16_t>(length);
  }
  return true;
}

// The code lists to the merge: no other kind names them.
constexpr MergeKind kFiveToneList{"5-tone codes"};
constexpr MergeKind kTwoToneList{"2-tone codes"};
constexpr MergeKind kDtmfList{"DTMF codes"};

}  // namespace

CsvKindOps FiveToneCsvOps() {
  return FixedHeaderOps(kFiveToneColumns, &PrepareFiveTone, &ImportFiveToneCell, &FiveToneRow);
}

CsvKindOps TwoToneCsvOps() {
  return FixedHeaderOps(kTwoToneColumns, &PrepareTwoTone, &ImportTwoToneCell, &TwoToneRow);
}

CsvKindOps DtmfCsvOps() {
  return FixedHeaderOps(kDtmfColumns, &PrepareDtmf, &ImportDtmfCell, &DtmfRow);
}

CsvKindRow FiveToneKindRow() {
  return {.capacity = 100,
          .mapEntries = kFiveToneMap.entries,
          .mapEntriesSameName = kFiveToneMap.entriesSameName,
          .nameTextId = 29119,
          .accessKey = '5',
          .recordPart = model::kPartTone5,
          .ops = WithStaging<&ResetStagedFiveToneCodes>(FiveToneCsvOps()),
          .merge = {.CommitImportedList =
                        [](int, ImportMerge&) {
                          model::Working().Header.Tone5.Info =
                              StagingRead<FiveToneStaging>().FiveToneCodes;
                        },
                    .self = &kFiveToneList}};
}

CsvKindRow TwoToneKindRow() {
  return {.capacity = 24,
          .mapEntries = kTwoToneMap.entries,
          .mapEntriesSameName = kTwoToneMap.entriesSameName,
          .nameTextId = 29120,
          .accessKey = '2',
          .recordPart = model::kPartTone2,
          .ops = WithStaging<&ResetStagedTwoToneCodes>(TwoToneCsvOps()),
          .merge = {.CommitImportedList =
                        [](int, ImportMerge&) {
                          model::Working().Header.Tone2.Inf =
                              StagingRead<TwoToneStaging>().TwoToneCodes;
                        },
                    .self = &kTwoToneList}};
}

CsvKindRow DtmfKindRow() {
  return {.capacity = 16,
          .mapEntries = kDtmfMap.entries,
          .mapEntriesSameName = kDtmfMap.entriesSameName,
          .nameTextId = 29121,
          .accessKey = 'T',
          .recordPart = model::kPartDtmf,
          .ops = WithStaging<&ResetStagedDtmfCodes>(DtmfCsvOps()),
          .merge = {.CommitImportedList =
                        [](int, ImportMerge&) {
                          model::Working().Header.DTMF.EncInfo =
                              StagingRead<DtmfStaging>().DtmfCodes;
                        },
                    .self = &kDtmfList}};
}

StagingWrite<FiveToneStaging> StagedFiveToneCodes() { return StagingForWrite<FiveToneStaging>(); }
StagingWrite<TwoToneStaging> StagedTwoToneCodes() { return StagingForWrite<TwoToneStaging>(); }
StagingWrite<DtmfStaging> StagedDtmfCodes() { return StagingForWrite<DtmfStaging>(); }

// Each record emptied whole before the values a new record takes, so that
// every import gives what the first import of the program gives.
void ResetStagedFiveToneCodes(StagedRows rows) {
  const auto staging = StagedFiveToneCodes();
  auto& codes = staging->FiveToneCodes;
  ResetAll(codes, rows);
  NumberOutOfUse(codes, rows);
  for (model::Tone5Entry& e : SpanOfRows(codes, rows)) {
    e.CodeType = e.ToneSet = e.ToneCount = 0;
    e.ToneLong = 70;
    model::SetBlankText(e.Tones);
    model::SetBlankText(e.ToneShow);
  }
}

void ResetStagedTwoToneCodes(StagedRows rows) {
  const auto staging = StagedTwoToneCodes();
  auto& codes = staging->TwoToneCodes;
  ResetAll(codes, rows);
  NumberOutOfUse(codes, rows);
  for (model::Tone2Entry& e : SpanOfRows(codes, rows)) {
    e.FirstTone = e.SecondTone = 0.0;
    model::SetBlankText(e.ToneShow);
  }
}

void ResetStagedDtmfCodes(StagedRows rows) {
  const auto staging = StagedDtmfCodes();
  ResetAll(staging->DtmfCodes, rows);
  for (model::DTMFCodeEntry& e : SpanOfRows(staging->DtmfCodes, rows)) {
    model::SetBlankText(e.Code);
    e.Length = 0;
  }
}

}  // namespace lists
