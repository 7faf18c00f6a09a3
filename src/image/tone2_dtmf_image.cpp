/*
 * Carries the 2-tone and DTMF settings between the working data set and the image buffer, in both
 * directions. Plain fields move through the two row tables, which the write and the read share;
 * tones, names, the own ID and the codes have their own steps. Each list has a used bitmap, and
 * only entries whose bit is set have their contents written or read. A writer stops at the first
 * value it can't place, leaving earlier areas already changed in the image, and its public caller
 * reports the failure. The readers do nothing until the read-ok flag is set.
 */
#include "image/tone2_dtmf_image.h"

#include <QByteArray>
#include <QString>
#include <limits>

#include "image/comm_data.h"
#include "image/dtmf_code.h"
#include "image/field_codec.h"
#include "image/seams.h"
#include "image/settings_rows.h"
#include "model/data_set.h"

namespace image {

namespace {

using model::DTMFData;
using model::Tone2Data;

// Ties a member to the record slot its row looks up, so PutRows and GetRows need bases in which
// BasesOf has filled that same slot.
#define T2(m) IMAGE_FIELD(Tone2, Tone2Data, m)
#define DT(m) IMAGE_FIELD(Dtmf, DTMFData, m)

// 2-tone settings at 0x24C1290; the first nine bytes are not used.
constexpr Row kTone2Rows[] = {
    ByteRow(0x09, T2(Tone1)),      ByteRow(0x0A, T2(Tone2)),     ByteRow(0x0B, T2(LongTone)),
    ByteRow(0x0C, T2(Interval)),   ByteRow(0x0D, T2(ResetTime)), ByteRow(0x0E, T2(Beep)),
    ByteRow(0x0F, T2(DecodeType)),
};

// No int16_t value lies below this, so a row that uses it as its lower limit is bounded only from
// above.
constexpr int32_t kAnyBelow = std::numeric_limits<int16_t>::min();

// DTMF settings at 0x24C1080; the own ID fills 0x06 to 0x08. The separator
// and group digits are DTMF digits 10..15 (group 255 = off).
constexpr Row kDtmfRows[] = {
    ReplaceRow(0x00, DT(InterCode), 10, 15, 14),
    ReplaceRow(0x01, DT(GroupCode), 10, 15, 255),
    ReplaceRow(0x02, DT(UncodeAck), kAnyBelow, 2, 0),
    ByteRow(0x03, DT(TM)),
    ReplaceRow(0x04, DT(EncodeDelay), kAnyBelow, 250, 0),
    ByteRow(0x05, DT(DECTM)),
    ByteRow(0x09, DT(Beep)),
    ByteRow(0x0A, DT(ENDTM)),
    ByteRow(0x0B, DT(LOCKOUTTM)),
    ByteRow(0x0C, DT(PTTID)),
    ByteRow(0x0D, DT(D_Code)),
};

#undef T2
#undef DT

// An encode entry holds its two tones in bytes 0 to 3 and its name in bytes 8 to 15; the writer
// leaves bytes 4 to 7 as they are.
constexpr int kTone2EncodeNameAt = 8;
constexpr int kTone2EncodeNameBytes = 8;
// A decode entry packs tighter: tones in bytes 0 to 3, this byte, then the name in bytes 5 to 21.
constexpr int kTone2DecodeAckAt = 4;
constexpr int kTone2DecodeNameAt = 5;
constexpr int kTone2DecodeNameBytes = 17;
// The DTMF rows skip these three offsets, so the row pass and the own ID step can't overwrite each
// other.
constexpr int32_t kDtmfOwnId = kDtmfSettings + 0x06;
constexpr int kDtmfOwnIdBytes = 3;

// Fills only the slot of `rec` and leaves the others value-initialised, so the result suits only
// tables whose rows all belong to that record.
template <typename Record>
RecordBases BasesOf(Rec rec, Record& record) {
  RecordBases bases{};
  bases[static_cast<size_t>(rec)] = RecordBase(record);
  return bases;
}

// The bitmap bytes of a list of `count` entries, bit n set when entry n is in use.
template <typename Entries>
bool UsedBits(const Entries& entries, int count, uint8_t* bits) {
  for (int n = 0; n < count; ++n) {
    if (entries[n].Valid < 0) return false;
    // Entry 10 sets bit 2 of byte 1 (10 / 8 = 1, 10 % 8 = 2). Bits are only ever added, so the
    // caller must pass a zeroed array.
    if (entries[n].Valid > 0) bits[n / 8] |= static_cast<uint8_t>(1 << (n % 8));
  }
  return true;
}

bool PutTones(int32_t address, double first, double second) {
  return PutTenthsHz(address, first) && PutTenthsHz(address + 2, second);
}

bool WriteTone2(const Tone2Data& t, std::span<const model::Tone2DecodeData> decode) {
  // BasesOf takes a non-const reference, hence a copy of the const record.
  Tone2Data copy = t;
  if (!PutRows(kTone2Rows, kTone2Settings, BasesOf(Rec::Tone2, copy))) return false;
  const bool mark = IsCategoryToMark(kEpmTone2);
  uint8_t encodeBits[(kTone2EncodeCount + 7) / 8] = {};
  if (!UsedBits(t.Inf, kTone2EncodeCount, encodeBits)) return false;
  std::copy(std::begin(encodeBits), std::end(encodeBits), CommData() + kTone2EncodeBitmap);
  for (int e = 0; e < kTone2EncodeCount; ++e) {
    const model::Tone2Entry& entry = t.Inf[e];
    // The old bytes of an unused entry stay in the image; its clear bitmap bit is what retires it.
    if (entry.Valid <= 0) continue;
    const int32_t address = kTone2EncodeBase + kTone2EncodeSize * e;
    if (!PutTones(address, entry.FirstTone, entry.SecondTone) ||
        !PutSingleByteText(address + kTone2EncodeNameAt, entry.ToneShow, kTone2EncodeNameBytes))
      return false;
    // Encode blocks are marked as they are written, so these marks stand even if a decode entry
    // fails later.
    if (mark) MarkWrittenBlocks(address, kTone2EncodeSize);
  }
  if (mark) {
    MarkWrittenBlocks(kTone2EncodeBitmap, 16);
    MarkWrittenBlocks(kTone2Settings, 16);
  }
  uint8_t decodeBits[(kTone2DecodeCount + 7) / 8] = {};
  if (!UsedBits(decode, kTone2DecodeCount, decodeBits)) return false;
  std::copy(std::begin(decodeBits), std::end(decodeBits), CommData() + kTone2DecodeBitmap);
  for (int s = 0; s < kTone2DecodeCount; ++s) {
    const model::Tone2DecodeData& entry = decode[s];
    if (entry.Valid <= 0) continue;
    const int32_t address = kTone2DecodeBase + kTone2DecodeSize * s;
    if (!PutTones(address, entry.FirstTone, entry.SecondTone)) return false;
    CommData()[address + kTone2DecodeAckAt] = entry.Decode_ACK;
    if (!PutSingleByteText(address + kTone2DecodeNameAt, entry.ToneShow, kTone2DecodeNameBytes))
      return false;
    if (mark) MarkWrittenBlocks(address, kTone2DecodeSize);
  }
  if (mark) MarkWrittenBlocks(kTone2DecodeBitmap, 16);
  return true;
}

// Own ID: one decimal digit per byte while the text lasts, then 0.
bool PutDtmfOwnId(const DTMFData& d) {
  const std::span<const char> id = TrimmedField(d.ID);
  uint8_t bytes[kDtmfOwnIdBytes] = {};
  for (size_t i = 0; i < id.size(); ++i) {
    // Returning here comes before the copy below, so a rejected ID leaves the image's own ID bytes
    // untouched.
    if (id[i] < '0' || id[i] > '9') return false;
    bytes[i] = static_cast<uint8_t>(id[i] - '0');
  }
  std::copy(bytes, bytes + kDtmfOwnIdBytes, CommData() + kDtmfOwnId);
  return true;
}

// A byte above 9 makes the whole ID "000".
void GetDtmfOwnId(DTMFData& d) {
  QByteArray text;
  for (int i = 0; i < kDtmfOwnIdBytes; ++i) {
    const uint8_t b = ImageByte(kDtmfOwnId + i);
    // Digits already gathered are dropped too: bytes 4, 12, 7 give "000", not "400".
    if (b > 9) {
      text = "000";
      break;
    }
    text += static_cast<char>('0' + b);
  }
  text.append('\0');
  StoreField(d.ID, text);
}

// The PTT-ID begin and end, remote kill and stun codes, 16 bytes apart.
std::array<model::DTMFCodeEntry*, 4> SpecialCodes(DTMFData& d) {
  // The order fixes the addresses, since the writer and the reader both step through this array
  // from kDtmfCodes. The pointers lead into `d`, which must outlive them.
  return {&d.EncStart, &d.EncEnd, &d.Kill, &d.Stun};
}

bool WriteDtmf(DTMFData& d) {
  if (!PutRows(kDtmfRows, kDtmfSettings, BasesOf(Rec::Dtmf, d)) || !PutDtmfOwnId(d)) return false;
  int32_t address = kDtmfCodes;
  for (model::DTMFCodeEntry* code : SpecialCodes(d)) {
    if (!SetCommDataByDTMFCode(address, *code)) return false;
    address += kDtmfCodeSize;
  }
  for (int i = 0; i < kDtmfMemoryCodeCount; ++i)
    if (!SetCommDataByDTMFCode(kDtmfMemoryCodes + kDtmfCodeSize * i, d.EncInfo[i])) return false;
  // Marking waits until every code has been converted, so a failed DTMF write adds no marks here.
  if (IsCategoryToMark(kEpmDtmf)) {
    MarkWrittenBlocks(kDtmfSettings, 80);
    MarkWrittenBlocks(kDtmfMemoryCodes, kDtmfMemoryCodeCount * kDtmfCodeSize);
  }
  return true;
}

}  // namespace

// The tables have static storage, so the returned spans stay valid.
std::span<const Row> Tone2Rows() { return kTone2Rows; }
std::span<const Row> DtmfRows() { return kDtmfRows; }

bool SetCommDataBy2Tone() {
  const model::DataSet& set = model::Working();
  if (WriteTone2(set.Header.Tone2, set.Tone2Decode)) return true;
  ReportWriterFailure("SetCommDataBy2Tone");
  return false;
}

bool Get2ToneFromCommData() {
  if (!State().readOk) return false;
  model::DataSet& set = model::Working();
  // Whatever has no place in the image comes back as 0.
  Tone2Data t{};
  GetRows(kTone2Rows, kTone2Settings, BasesOf(Rec::Tone2, t));
  for (int e = 0; e < kTone2EncodeCount; ++e) {
    model::Tone2Entry& entry = t.Inf[e];
    // Encode IDs count from 1, while the decode IDs below count from 0. Unused entries get their
    // ID too.
    entry.ID = static_cast<int16_t>(e + 1);
    entry.Valid = BitmapBit(kTone2EncodeBitmap, e) ? 1 : 0;
    // An unused encode entry keeps the zeros of the fresh record, apart from its ID.
    if (!entry.Valid) continue;
    const int32_t address = kTone2EncodeBase + kTone2EncodeSize * e;
    entry.FirstTone = GetTenthsHz(ReadLE16(address));
    entry.SecondTone = GetTenthsHz(ReadLE16(address + 2));
    GetImageText(entry.ToneShow, address + kTone2EncodeNameAt, kTone2EncodeNameBytes,
                 EndMark::WhenEnded);
  }
  set.Header.Tone2 = t;
  // Decode entries whose bit is clear keep their other fields.
  for (int s = 0; s < kTone2DecodeCount; ++s) {
    model::Tone2DecodeData& entry = set.Tone2Decode[s];
    entry.ID = static_cast<int16_t>(s);
    entry.Valid = BitmapBit(kTone2DecodeBitmap, s) ? 1 : 0;
    if (!entry.Valid) continue;
    const int32_t address = kTone2DecodeBase + kTone2DecodeSize * s;
    entry.FirstTone = GetTenthsHz(ReadLE16(address));
    entry.SecondTone = GetTenthsHz(ReadLE16(address + 2));
    entry.Decode_ACK = ImageByte(address + kTone2DecodeAckAt);
    GetImageText(entry.ToneShow, address + kTone2DecodeNameAt, kTone2DecodeNameBytes,
                 EndMark::WhenEnded);
  }
  return true;
}

bool SetCommDataByDTMFEditionA() {
  // WriteDtmf takes a non-const record; the copy keeps the working one out of its reach.
  DTMFData copy = model::Working().Header.DTMF;
  if (WriteDtmf(copy)) return true;
  ReportWriterFailure("SetCommDataByDTMF");
  return false;
}

bool GetDTMFFromCommDataEditionA() {
  if (!State().readOk) return false;
  DTMFData& working = model::Working().Header.DTMF;
  // Starting from the working record, unlike the 2-tone read, preserves fields that no step below
  // fills.
  DTMFData copy = working;
  GetRows(kDtmfRows, kDtmfSettings, BasesOf(Rec::Dtmf, copy));
  GetDtmfOwnId(copy);
  int32_t address = kDtmfCodes;
  for (model::DTMFCodeEntry* code : SpecialCodes(copy)) {
    GetDTMFCodeFromCommData(address, *code);
    address += kDtmfCodeSize;
  }
  for (int i = 0; i < kDtmfMemoryCodeCount; ++i)
    GetDTMFCodeFromCommData(kDtmfMemoryCodes + kDtmfCodeSize * i, copy.EncInfo[i]);
  working = copy;
  return true;
}

// The seams choose the converter; the read-ok check and the failure report belong to the one
// called.
bool SetCommDataByDTMF() { return Seams().SetCommDataByDTMF(); }
bool GetDTMFFromCommData() { return Seams().GetDTMFFromCommData(); }

}  // namespace image
