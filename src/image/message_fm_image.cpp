/*
 * Converts the preset messages and the FM channels between the working records and the memory
 * image. Messages form a linked chain in the image: a first-message byte, then a next byte in each
 * index entry. The writer builds that chain from the used positions; the reader decodes the
 * entries into a local table, then follows the chain and packs the messages from position 0 up.
 * Since that can move messages, the reader finally re-points the one-touch operations that name
 * them. FM channels keep their positions and use bitmaps instead.
 */
#include "image/message_fm_image.h"

#include <array>
#include <cstring>

#include "image/comm_data.h"
#include "image/converter_support.h"
#include "image/field_codec.h"
#include "image/key_alarm_image.h"
#include "model/data_set.h"
#include "platform/numbers.h"

namespace image {

namespace {

// Ends the chain: the reader stops at any link of 100 or more.
constexpr uint8_t kNoMessage = 0xFF;
constexpr uint8_t kMessageUsed = 0x00;
constexpr uint8_t kMessageEmpty = 0xFF;
constexpr int32_t kMessageTextBytes = 200;

// Offsets within a message's index entry.
constexpr int32_t kEntryNext = 2;
constexpr int32_t kEntrySlot = 3;
constexpr int32_t kEntryState = 7;
// The code fills the last four bytes of the 16-byte entry, eight packed decimal digits.
constexpr int32_t kEntryCode = 12;

// The FM VFO follows the 100 channels in the table.
constexpr int32_t kFmVfoRecord = kFmChannelCount;
constexpr int32_t kFmBitmapBytes = 16;

int32_t IndexEntry(int32_t n) { return kPresetIndexBase + kPresetIndexSize * n; }

int32_t FmAddress(int32_t r) { return r == kFmVfoRecord ? kFmVfo : kFmBase + kFmSize * r; }

bool WritePresetMessages() {
  const auto& messages = model::Working().PresetSms();
  uint8_t* data = CommData();
  const bool mark = IsCategoryToMark(kEpmPresetMessages);
  // The chain visits the used messages in ascending position.
  std::array<uint8_t, kPresetMessageCount> next{};
  // Walking backwards means the next used position is already known at each step. With 0, 2 and 5
  // used, 5 links to 0xFF, 2 to 5, 0 to 2, and the first message is 0.
  uint8_t following = kNoMessage;
  for (int32_t n = kPresetMessageCount - 1; n >= 0; --n) {
    next[n] = following;
    if (messages[n].Valid > 0) following = static_cast<uint8_t>(n);
  }
  data[kPresetFirstMessage] = following;
  for (int32_t n = 0; n < kPresetMessageCount; ++n) {
    const model::PreSMSData& m = messages[n];
    if (m.Valid < 1) {
      data[kPresetUsedFlags + n] = kMessageEmpty;
      continue;
    }
    data[kPresetUsedFlags + n] = kMessageUsed;
    uint8_t* entry = data + IndexEntry(n);
    if (m.MsgState < 0 || m.MsgState > 255) return false;
    if (!PutPackedDecimal(entry + kEntryCode, m.MsgCode, 4)) return false;
    // Clears bytes 0 to 11 only, so the code just stored at byte 12 survives.
    std::memset(entry, 0, kEntryCode);
    entry[kEntryNext] = next[n];
    entry[kEntrySlot] = static_cast<uint8_t>(n);
    entry[kEntryState] = static_cast<uint8_t>(m.MsgState);
    const int32_t text = PresetTextAddress(n);
    PutTextBytes(data + text, FieldBytes(m.Context), kMessageTextBytes, true);
    data[text + kMessageTextBytes] = 0;
    if (mark) {
      MarkWrittenBlocks(IndexEntry(n), kPresetIndexSize);
      MarkWrittenBlocks(text, kMessageTextBytes + 1);
    }
  }
  if (mark) {
    MarkWrittenBlocks(kPresetUsedFlags, 128);
    MarkWrittenBlocks(kPresetFirstMessage, 1);
  }
  return true;
}

// A message as the image holds it at one position.
struct RadioMessage {
  bool used = false;
  uint8_t next = kNoMessage;
  int16_t state = 0;
  int32_t code = 0;
  char text[sizeof(model::PreSMSData::Context)];
};

// Re-points the one-touch operations that send a preset message: they name
// the message's radio position, and newPosition tells where each came to
// (-1: it did not come back).
void RepointMessageKeys(const std::array<int32_t, kPresetMessageCount>& newPosition) {
  // Content_ID must still hold the 1-based radio position here, so the one-touch keys of the same
  // image have to be in the working records already. A message that did not come back gives -1 + 1
  // = 0, which names none.
  for (model::OneKeyEntry& key : model::Working().Header.OneKey.OneKeys) {
    if (key.CallKind != kCallKindPresetMessage || key.Content_ID < 1) continue;
    const int32_t radio = key.Content_ID - 1;
    const int32_t now = radio < kPresetMessageCount ? newPosition[radio] : -1;
    key.Content_ID = static_cast<int16_t>(now + 1);
  }
}

}  // namespace

void SetCommDataByPreSMS() {
  if (!WritePresetMessages()) ReportWriterFailure("SetCommDataByPreSMS");
}

void GetPreSMSFromCommData() {
  if (!State().readOk) return;
  const uint8_t* data = CommData();
  std::array<RadioMessage, kPresetMessageCount> radio;
  for (int32_t j = 0; j < kPresetMessageCount; ++j) {
    if (data[kPresetUsedFlags + j] != kMessageUsed) continue;
    const uint8_t* entry = data + IndexEntry(j);
    const std::optional<int32_t> code = PackedDecimalValue(entry + kEntryCode, 4);
    // Returning here leaves the working messages untouched, because they are changed only after
    // all entries have been decoded.
    if (!code) {
      ReportReaderFailure(QStringLiteral("GetPreSMSFromCommData_Error:%1---\r\n").arg(j) +
                          AreaDump(IndexEntry(j), kPresetIndexSize));
      return;
    }
    RadioMessage& m = radio[j];
    m.used = true;
    m.next = entry[kEntryNext];
    m.state = entry[kEntryState];
    m.code = *code;
    // The text is found through the entry's slot byte, which may differ from j. Even slot 255 lies
    // within the image.
    ReadTextField(data + PresetTextAddress(entry[kEntrySlot]), kMessageTextBytes, m.text);
  }
  auto& messages = model::Working().PresetSms();
  for (model::PreSMSData& m : messages) m.Valid = 0;
  // Follow the chain; a chain that loops still ends after 100 messages.
  std::array<int32_t, kPresetMessageCount> newPosition;
  newPosition.fill(-1);
  int32_t at = data[kPresetFirstMessage];
  for (int32_t n = 0; n < kPresetMessageCount; ++n) {
    if (at >= kPresetMessageCount || !radio[at].used) break;
    model::PreSMSData& m = messages[n];
    m.Valid = 1;
    m.MsgState = radio[at].state;
    m.MsgCode = radio[at].code;
    std::memcpy(m.Context, radio[at].text, sizeof m.Context);
    // Only the first visit counts when a chain loops. For 4, 7, 4 and so on, radio position 4 maps
    // to 0 and 7 to 1, and the later copies do not change that.
    if (newPosition[at] < 0) newPosition[at] = n;
    at = radio[at].next;
  }
  RepointMessageKeys(newPosition);
}

void SetCommDataByFM() {
  const auto& fm = model::Working().FmChannels;
  const bool mark = IsCategoryToMark(kEpmFmChannels);
  for (int32_t r = 0; r <= kFmVfoRecord; ++r) {
    const model::FMData& f = fm[r];
    if (f.Valid < 1) continue;
    if (r < kFmVfoRecord) {
      SetBitmapBit(kFmBitmap, r);
      if (f.Scan > 0) SetBitmapBit(kFmScanBitmap, r);
    }
    // Six decimal digits of the frequency in 10 kHz units.
    if (!PutPackedDecimal(CommData() + FmAddress(r), platform::RoundHalfEven(f.RxFre * 100), 3)) {
      ReportWriterFailure("SetCommDataByFM");
      return;
    }
    if (mark) MarkWrittenBlocks(FmAddress(r), kFmSize);
  }
  if (mark) {
    MarkWrittenBlocks(kFmBitmap, kFmBitmapBytes);
    MarkWrittenBlocks(kFmScanBitmap, kFmBitmapBytes);
  }
}

void GetFMFromCommData() {
  if (!State().readOk) return;
  auto& fm = model::Working().FmChannels;
  for (int32_t r = 0; r <= kFmVfoRecord; ++r) {
    model::FMData& f = fm[r];
    if (r < kFmVfoRecord) {
      f.Valid = BitmapBit(kFmBitmap, r) ? 1 : 0;
      if (f.Valid) f.Scan = BitmapBit(kFmScanBitmap, r) ? 1 : 0;
    } else {
      // The VFO has no bitmap bit, so it is taken as in use unless its digits turn out invalid
      // below.
      f.Valid = 1;
      f.Scan = 0;
    }
    if (!f.Valid) continue;
    const std::optional<int32_t> hundredths = PackedDecimalValue(CommData() + FmAddress(r), 3);
    // Bad digits drop only this channel and the loop goes on, whereas a bad message code ends the
    // whole message read.
    if (hundredths)
      f.RxFre = *hundredths / 100.0;
    else
      f.Valid = 0;
  }
}

}  // namespace image
