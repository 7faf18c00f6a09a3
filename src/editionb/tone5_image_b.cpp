#include "editionb/tone5_image_b.h"

#include <QByteArray>
#include <algorithm>

#include "editionb/own_id_image.h"
#include "image/field_codec.h"
#include "image/settings_rows.h"
#include "image/tone5_image.h"
#include "model/data_set.h"

namespace editionb {

namespace {

using image::Row;
using model::Tone5Data;
using model::Tone5OwnIdEntry;

constexpr OwnIdArea kTone5OwnIds = {kTone5OwnIdBitmap, kTone5OwnIdBase, image::kEpmTone5};

// The settings block at 0x24C1020: edition A's rows but EncodeDelay, the
// decode code's digits from 0x05 and EncodeDelay at 0x0B. Bytes 0x0A and 0x16
// are neither written nor read.
constexpr Row kEncodeDelayRow[] = {
    image::ByteRow(0x0B, IMAGE_FIELD(Tone5, Tone5Data, EncodeDelay)),
};
constexpr int32_t kDecodeCode = image::kTone5Settings + 0x05;
constexpr int kDecodeCodeDigits = 5;
constexpr int kDecodeCodeWidth = sizeof(Tone5Data::UncodeTones);

// An own-ID entry: seven digit bytes, the length, standard, tone length and
// response, the name in 16 bytes and a 0.
constexpr int kCodeDigits = 7;
constexpr int32_t kLengthOffset = 7;
constexpr int32_t kToneSetOffset = 8;
constexpr int32_t kToneLongOffset = 9;
constexpr int32_t kAckOffset = 10;
constexpr int32_t kNameOffset = 11;

image::RecordBases Bases(Tone5Data& t) {
  image::RecordBases bases{};
  bases[static_cast<size_t>(image::Rec::Tone5)] = image::RecordBase(t);
  return bases;
}

// The decode code: one "0" is added to a code shorter than its count; the
// first five of count characters must then all be there, as decimal digits.
bool PutDecodeCode(const Tone5Data& t) {
  const std::span<const char> trimmed = image::TrimmedField(t.UncodeTones);
  QByteArray code(trimmed.data(), static_cast<qsizetype>(trimmed.size()));
  if (code.size() < t.UncodeToneCount) code.append('0');
  const int count = std::min<int>(t.UncodeToneCount, kDecodeCodeDigits);
  if (code.size() < count) return false;
  return PutCodeDigits(kDecodeCode, std::span<const char>(code.constData(), count),
                       kDecodeCodeDigits);
}

// The decimal texts of count bytes and a 0, kept to the field; beyond the
// five digits written, the bytes at 0x0A and 0x0B are taken as they are.
void GetDecodeCode(Tone5Data& t) {
  QByteArray text;
  const int count = std::min<int>(t.UncodeToneCount, kDecodeCodeWidth);
  for (int k = 0; k < count; ++k) text += QByteArray::number(image::ImageByte(kDecodeCode + k));
  text.append('\0');
  image::StoreField(t.UncodeTones, text);
}

bool PutSettings(Tone5Data& t) {
  return image::PutRows(image::Tone5SharedRows(), image::kTone5Settings, Bases(t)) &&
         image::PutRows(kEncodeDelayRow, image::kTone5Settings, Bases(t)) && PutDecodeCode(t);
}

void GetSettings(Tone5Data& t) {
  image::GetRows(image::Tone5SharedRows(), image::kTone5Settings, Bases(t));
  image::GetRows(kEncodeDelayRow, image::kTone5Settings, Bases(t));
  GetDecodeCode(t);
}

constexpr image::Tone5SettingsBlock kSettings = {&PutSettings, &GetSettings};

bool PutEntry(const Tone5OwnIdEntry& entry, int32_t address) {
  const std::span<const char> code = image::TrimmedField(entry.Code);
  if (!PutCodeDigits(address, code, kCodeDigits)) return false;
  uint8_t* p = image::CommData() + address;
  p[kLengthOffset] = static_cast<uint8_t>(code.size());
  if (!PutEntryByte(p + kToneSetOffset, entry.ToneSet) ||
      !PutEntryByte(p + kToneLongOffset, entry.ToneLong) ||
      !PutEntryByte(p + kAckOffset, entry.UncodeAck))
    return false;
  PutOwnIdName(p + kNameOffset, entry.Name);
  return true;
}

void GetEntry(Tone5OwnIdEntry& entry, int32_t address) {
  const uint8_t* p = image::CommData() + address;
  const int length = std::min<int>(p[kLengthOffset], kCodeDigits);
  image::StoreField(entry.Code, GetCodeDigits(address, length));
  entry.ToneSet = p[kToneSetOffset];
  entry.ToneLong = p[kToneLongOffset];
  entry.UncodeAck = p[kAckOffset];
  GetOwnIdName(p + kNameOffset, entry.Name);
}

}  // namespace

bool SetCommDataBy5Tone() {
  model::DataSet& set = model::Working();
  Tone5Data copy = set.Header.Tone5;
  if (image::WriteTone5Areas(copy, kSettings) &&
      PutOwnIdList(set.Tone5OwnIds, kTone5OwnIds, &PutEntry))
    return true;
  image::ReportWriterFailure("SetCommDataBy5Tone");
  return false;
}

bool Get5ToneFromCommData() {
  if (!image::State().readOk) return false;
  model::DataSet& set = model::Working();
  Tone5Data copy = set.Header.Tone5;
  if (!image::ReadTone5Areas(copy, kSettings)) return false;
  set.Header.Tone5 = copy;
  GetOwnIdList(set.Tone5OwnIds, kTone5OwnIds, &GetEntry);
  return true;
}

}  // namespace editionb
