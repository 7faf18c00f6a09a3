#include "image/tone5_image.h"

#include <QString>
#include <algorithm>
#include <iterator>

#include "image/comm_data.h"
#include "image/field_codec.h"
#include "image/seams.h"
#include "image/settings_rows.h"
#include "model/data_set.h"

namespace image {

namespace {

using model::Tone5Data;
using model::Tone5Entry;
using model::Tone5InfoCode;

#define T5(m) IMAGE_FIELD(Tone5, Tone5Data, m)

// The settings block at 0x24C1020; the own ID fills 0x05 to 0x0B.
constexpr Row kTone5Rows[] = {
    ByteRow(0x00, T5(Spare0)),
    ByteRow(0x01, T5(UncodeAck)),
    ByteRow(0x02, T5(UncodeToneSet)),
    ByteRow(0x03, T5(UncodeToneCount)),
    ByteRow(0x04, T5(UncodeToneLong)),
    ByteRow(0x0C, T5(EndTM)),
    ByteRow(0x0D, T5(LockOutTM)),
    ByteRow(0x0E, T5(UncodeResetTime)),
    ByteRow(0x0F, T5(FirstDelay)),
    ByteRow(0x10, T5(Beep)),
    ByteRow(0x11, T5(ANI_InterChar)),
    ByteRow(0x12, T5(StopTimeCode)),
    ByteRow(0x13, T5(StopTime)),
    ByteRow(0x14, T5(DecodeTime)),
    ByteRow(0x15, T5(FirstDelayAfterStop)),
    ByteRow(0x16, T5(EncodeDelay)),
};

#undef T5

// Every row but the last, EncodeDelay, sits where both editions keep it.
constexpr size_t kSharedTone5Rows = std::size(kTone5Rows) - 1;
static_assert(kTone5Rows[kSharedTone5Rows].offset == 0x16);

constexpr int32_t kOwnId = kTone5Settings + 0x05;
constexpr int kOwnIdBytes = 7;
constexpr int32_t kPttIdBegin = kTone5PttIds;
constexpr int32_t kPttIdEnd = kTone5PttIds + 0x20;
constexpr int kStandardDigits = 16;
constexpr int32_t kTone5EncodeBitmapBytes = (kTone5EncodeCount + 7) / 8;

// Encode-entry layout: digits two per byte from offset 4 (at most 40), the
// name from offset 24. Decode-code layout: one digit per byte from offset 3
// (at most 13), the name from offset 16.
constexpr int kEncodeDigitsAt = 4;
constexpr int kEncodeMaxDigits = 40;
constexpr int kEncodeNameAt = 24;
constexpr int kDecodeDigitsAt = 3;
constexpr int kDecodeMaxDigits = 13;
constexpr int kDecodeNameAt = 16;
constexpr int kNameBytes = 7;
// Tone periods outside 30..100 ms are sent and taken as 70 ms.
constexpr uint8_t kDefaultToneLong = 70;

constexpr char kHexDigits[] = "0123456789ABCDEF";

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The field's digits made `count` long: "E" (the repeat digit) appended while
// shorter, then cut.
QByteArray PaddedDigits(std::span<const char> tones, int count) {
  const std::span<const char> digits = TrimmedField(tones);
  QByteArray text(digits.data(), static_cast<qsizetype>(digits.size()));
  if (text.size() < count) text.append(count - text.size(), 'E');
  text.truncate(count);
  return text;
}

RecordBases Bases(Tone5Data& t) {
  RecordBases bases{};
  bases[static_cast<size_t>(Rec::Tone5)] = RecordBase(t);
  return bases;
}

// Own ID: one decimal digit per byte for the first UncodeToneCount bytes; a
// text one digit short gets a "0".
bool PutOwnId(const Tone5Data& t) {
  const std::span<const char> id = TrimmedField(t.UncodeTones2);
  QByteArray text(id.data(), static_cast<qsizetype>(id.size()));
  if (text.size() < t.UncodeToneCount) text.append('0');
  uint8_t bytes[kOwnIdBytes] = {};
  for (int i = 0; i < kOwnIdBytes && i < t.UncodeToneCount; ++i) {
    if (i >= text.size() || text[i] < '0' || text[i] > '9') return false;
    bytes[i] = static_cast<uint8_t>(text[i] - '0');
  }
  std::copy(bytes, bytes + kOwnIdBytes, CommData() + kOwnId);
  return true;
}

void GetOwnId(Tone5Data& t) {
  // Each byte gives at least one character, so the first 7 bytes fill the field.
  QByteArray text;
  const int count = std::min<int>(t.UncodeToneCount, kOwnIdBytes);
  for (int i = 0; i < count; ++i) text += QByteArray::number(ImageByte(kOwnId + i));
  text.append('\0');
  StoreField(t.UncodeTones2, text);
}

bool PutStandard(const Tone5Data& t) {
  for (int d = 0; d < kStandardDigits; ++d)
    if (t.DefineTS[d] < 0) return false;
  for (int d = 0; d < kStandardDigits; ++d)
    WriteLE16(kTone5UserStandard + 2 * d, static_cast<uint16_t>(t.DefineTS[d]));
  return true;
}

// The standard's words are signed 16-bit; a high byte of 0x80 or more does
// not fit. Returns the failing digit, or -1.
int GetStandard(Tone5Data& t) {
  for (int d = 0; d < kStandardDigits; ++d) {
    const uint16_t word = ReadLE16(kTone5UserStandard + 2 * d);
    if (word >= 0x8000) return d;
    t.DefineTS[d] = static_cast<int16_t>(word);
  }
  return -1;
}

bool PutSettingsEditionA(Tone5Data& t) {
  return PutRows(kTone5Rows, kTone5Settings, Bases(t)) && PutOwnId(t);
}

void GetSettingsEditionA(Tone5Data& t) {
  GetRows(kTone5Rows, kTone5Settings, Bases(t));
  GetOwnId(t);
}

constexpr Tone5SettingsBlock kSettingsEditionA = {&PutSettingsEditionA, &GetSettingsEditionA};

}  // namespace

std::span<const Row> Tone5Rows() { return kTone5Rows; }

std::span<const Row> Tone5SharedRows() {
  return std::span<const Row>(kTone5Rows).first(kSharedTone5Rows);
}

bool WriteTone5Areas(Tone5Data& t, const Tone5SettingsBlock& settings) {
  if (!settings.Put(t) || !PutStandard(t) ||
      !SetCommDataBy5ToneEncode(t.InfoStart, kPttIdBegin, false) ||
      !SetCommDataBy5ToneEncode(t.InfoEnd, kPttIdEnd, false))
    return false;
  for (int k = 1; k <= kTone5DecodeCodeCount; ++k)
    if (!SetCommDataBy5ToneDecode(t.InfoCode[k - 1], kTone5DecodeCodes + 32 * (k - 1)))
      return false;
  const bool mark = IsCategoryToMark(kEpmTone5);
  if (mark) {
    MarkWrittenBlocks(kTone5Settings, 32);
    MarkWrittenBlocks(kTone5PttIds, 64);
    MarkWrittenBlocks(kTone5UserStandard, 32);
    MarkWrittenBlocks(kTone5DecodeCodes, kTone5DecodeCodeCount * kTone5DecodeCodeSize);
    MarkWrittenBlocks(kTone5EncodeBitmap, 16);
  }
  uint8_t bitmap[kTone5EncodeBitmapBytes] = {};
  for (int n = 0; n < kTone5EncodeCount; ++n) {
    const Tone5Entry& e = t.Info[n];
    if (e.Valid < 0) return false;
    if (e.Valid == 0) continue;
    bitmap[n / 8] |= static_cast<uint8_t>(1 << (n % 8));
    const int32_t address = kTone5EncodeBase + kTone5EncodeSize * n;
    if (!SetCommDataBy5ToneEncode(e, address, true)) return false;
    if (mark) MarkWrittenBlocks(address, kTone5EncodeSize);
  }
  std::copy(bitmap, bitmap + kTone5EncodeBitmapBytes, CommData() + kTone5EncodeBitmap);
  return true;
}

bool ReadTone5Areas(Tone5Data& t, const Tone5SettingsBlock& settings) {
  settings.Get(t);
  const int failed = GetStandard(t);
  if (failed >= 0) {
    const int32_t i = failed;
    ReportReaderFailure(ReaderFailureText(QStringLiteral("Get5ToneFromCommData"),
                                          QString::number(i),
                                          {{kTone5Settings, 32},
                                           {kTone5UserStandard + 2 * i, 2},
                                           {kTone5PttIds, 64},
                                           {kTone5DecodeCodes + 32 * i, 32, kTone5DecodeCodes},
                                           {kTone5EncodeBase + 32 * i, 32}}));
    return false;
  }
  Get5ToneEncodeFromCommData(t.InfoStart, kPttIdBegin, false);
  Get5ToneEncodeFromCommData(t.InfoEnd, kPttIdEnd, false);
  for (int k = 1; k <= kTone5DecodeCodeCount; ++k)
    Get5ToneDecodeFromCommData(t.InfoCode[k - 1], kTone5DecodeCodes + 32 * (k - 1));
  for (int n = 0; n < kTone5EncodeCount; ++n) {
    Tone5Entry& e = t.Info[n];
    e.Valid = BitmapBit(kTone5EncodeBitmap, n) ? 1 : 0;
    if (e.Valid) Get5ToneEncodeFromCommData(e, kTone5EncodeBase + kTone5EncodeSize * n, true);
  }
  return true;
}

bool SetCommDataBy5ToneEncode(const Tone5Entry& entry, int32_t address, bool withName) {
  // A count beyond the layout is cut to it, so that no digit reaches the name
  // or the next entry.
  const int count = std::min<int>(entry.ToneCount, kEncodeMaxDigits);
  QByteArray digits = PaddedDigits(entry.Tones, count);
  if (digits.size() % 2) digits.append('E');
  uint8_t packed[kEncodeMaxDigits / 2];
  for (qsizetype i = 0; i < digits.size(); i += 2) {
    const int high = HexValue(digits[i]);
    const int low = HexValue(digits[i + 1]);
    if (high < 0 || low < 0) return false;
    packed[i / 2] = static_cast<uint8_t>(high << 4 | low);
  }
  uint8_t* p = CommData() + address;
  if (withName &&
      !PutSingleByteText(address + kEncodeNameAt, entry.ToneShow, kNameBytes, ' ', true))
    return false;
  p[1] = entry.ToneSet;
  p[2] = static_cast<uint8_t>(count);
  p[3] = entry.ToneLong >= 30 && entry.ToneLong <= 100 ? entry.ToneLong : kDefaultToneLong;
  std::copy(packed, packed + digits.size() / 2, p + kEncodeDigitsAt);
  return true;
}

void Get5ToneEncodeFromCommData(Tone5Entry& entry, int32_t address, bool withName) {
  const uint8_t* p = CommData() + address;
  entry.ToneSet = p[1];
  // A count beyond the layout is cut to it, as the write cuts it: the entry
  // holds no more digits than that.
  entry.ToneCount = std::min<uint8_t>(p[2], kEncodeMaxDigits);
  entry.ToneLong = p[3] >= 30 && p[3] <= 100 ? p[3] : kDefaultToneLong;
  const int count = entry.ToneCount;
  QByteArray text;
  for (int i = 0; i < (count + 1) / 2; ++i) {
    const uint8_t b = p[kEncodeDigitsAt + i];
    text += kHexDigits[b >> 4];
    text += kHexDigits[b & 0x0F];
  }
  text.truncate(count);
  StoreField(entry.Tones, text);
  if (withName)
    GetImageText(entry.ToneShow, address + kEncodeNameAt, kNameBytes, EndMark::WhenEnded);
}

bool SetCommDataBy5ToneDecode(const Tone5InfoCode& code, int32_t address) {
  const int count = std::min<int>(code.ToneCount, kDecodeMaxDigits);
  const QByteArray digits = PaddedDigits(code.Tones, count);
  uint8_t values[kDecodeMaxDigits];
  for (int i = 0; i < count; ++i) {
    const int v = HexValue(digits[i]);
    if (v < 0) return false;
    values[i] = static_cast<uint8_t>(v);
  }
  if (!PutSingleByteText(address + kDecodeNameAt, code.ToneShow, kNameBytes, ' ', true))
    return false;
  uint8_t* p = CommData() + address;
  p[0] = code.CodeType;
  p[1] = code.UncodeAck;
  p[2] = static_cast<uint8_t>(count);
  std::copy(values, values + count, p + kDecodeDigitsAt);
  return true;
}

void Get5ToneDecodeFromCommData(Tone5InfoCode& code, int32_t address) {
  const uint8_t* p = CommData() + address;
  auto orZero = [](uint8_t b) { return b == 0xFF ? uint8_t{0} : b; };
  code.CodeType = orZero(p[0]);
  code.UncodeAck = orZero(p[1]);
  // A count beyond the layout is cut to it, as for an encode entry.
  code.ToneCount = std::min<uint8_t>(orZero(p[2]), kDecodeMaxDigits);
  // Each byte gives at least one digit, so 13 bytes fill the field.
  const int count = code.ToneCount;
  QByteArray text;
  for (int i = 0; i < count; ++i) text += QByteArray::number(p[kDecodeDigitsAt + i], 16).toUpper();
  text.truncate(code.ToneCount);
  StoreField(code.Tones, text);
  GetImageText(code.ToneShow, address + kDecodeNameAt, kNameBytes, EndMark::WhenEnded);
}

bool SetCommDataBy5ToneEditionA() {
  Tone5Data copy = model::Working().Header.Tone5;
  if (WriteTone5Areas(copy, kSettingsEditionA)) return true;
  ReportWriterFailure("SetCommDataBy5Tone");
  return false;
}

bool Get5ToneFromCommDataEditionA() {
  if (!State().readOk) return false;
  Tone5Data& working = model::Working().Header.Tone5;
  Tone5Data copy = working;
  if (!ReadTone5Areas(copy, kSettingsEditionA)) return false;
  working = copy;
  return true;
}

bool SetCommDataBy5Tone() { return Seams().SetCommDataBy5Tone(); }
bool Get5ToneFromCommData() { return Seams().Get5ToneFromCommData(); }

}  // namespace image
