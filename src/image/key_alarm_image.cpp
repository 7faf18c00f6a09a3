/*
 * Converts the one-touch keys and the alarm settings between the working records and the memory
 * image. Each writer goes field by field straight into the image, stops at the first value that
 * does not fit, and marks blocks for transfer only after everything has been stored. The readers
 * do nothing unless the image was read successfully; they fill a local record and assign it to the
 * working data at the end. The alarm's scalar fields are driven by offset tables that the writer,
 * the reader and outside callers share, so both directions use the same layout.
 */
#include "image/key_alarm_image.h"

#include <algorithm>
#include <cstring>

#include "image/comm_data.h"
#include "image/contact_image.h"
#include "image/converter_support.h"
#include "image/field_codec.h"
#include "model/data_set.h"
#include "platform/codec.h"

namespace image {

namespace {

using model::AlertData;
using model::OneKeyData;
using model::OneKeyEntry;

// The one-byte fields of the alarm settings block and where they sit.
constexpr AlarmField kAlarmBytes[] = {
    {0x00, &AlertData::AnaKind, "AnaKind"},
    {0x01, &AlertData::ToneType, "ToneType"},
    {0x02, &AlertData::Tone_ID, "Tone_ID"},
    {0x03, &AlertData::Time, "Time"},
    {0x04, &AlertData::Tx_Time, "Tx_Time"},
    {0x05, &AlertData::Rx_Time, "Rx_Time"},
    {0x08, &AlertData::Set, "Set"},
    {0x09, &AlertData::Cycle, "Cycle"},
    {0x0A, &AlertData::DigiKind, "DigiKind"},
    {0x0B, &AlertData::Digi_Time, "Digi_Time"},
    {0x0C, &AlertData::Digi_Tx_Time, "Digi_Tx_Time"},
    {0x0D, &AlertData::Digi_Rx_Time, "Digi_Rx_Time"},
    {0x10, &AlertData::Digi_Set, "Digi_Set"},
    {0x11, &AlertData::Digi_Cycle, "Digi_Cycle"},
    {0x12, &AlertData::AloneTime, "AloneTime"},
    {0x13, &AlertData::AloneProTime, "AloneProTime"},
    {0x14, &AlertData::AloneAck, "AloneAck"},
    {0x15, &AlertData::DigiAlarmRevEn, "DigiAlarmRevEn"},
};
// The two alarm channels, 16-bit little-endian.
constexpr AlarmField kAlarmChannels[] = {{0x06, &AlertData::AnaChan, "AnaChan"},
                                         {0x0E, &AlertData::DigiChan, "DigiChan"}};

// The three tables share one area: status texts take 0x100 to 0x4FF, room for 32, and operations
// start at 0x500. The area's 2144 bytes leave 864 for them, room for 18 records of 48 bytes.
constexpr int32_t kQuickCalls = kOneTouchKeys;
constexpr int32_t kQuickCallSize = 2;
constexpr int32_t kStatusTexts = kOneTouchKeys + 0x100;
constexpr int32_t kStatusTextSize = 32;
constexpr int32_t kKeyOperations = kOneTouchKeys + 0x500;
constexpr int32_t kKeyOperationSize = 48;
constexpr int32_t kStatusBitmapBytes = 4;
// The highest 0-based entry of the code list a quick call of kind 1, 2 or 3
// (DTMF, 2-tone, 5-tone) names.
constexpr int32_t kQuickCallLimits[] = {15, 23, 99};
// The highest contact a one-touch operation calls, 1-based.
constexpr int32_t kCallListMax = 10000;

constexpr int32_t kAlarmSettingsLength = 32;
constexpr int32_t kAlarmCallLength = 48;

// Checked before a cast to uint8_t, which would otherwise wrap: 256 would be stored as 0 and -1 as
// 255.
bool FitsByte(int32_t v) { return v >= 0 && v <= 255; }

// Content_ID as it goes to the radio: a message the operation sends must be
// one in use, else it names none.
int16_t CheckedContent(const OneKeyEntry& key, const model::DataSet& ws) {
  // Other kinds do not name a message, so their value passes through unchecked.
  if (key.CallKind != kCallKindPresetMessage && key.CallKind != kCallKindStatusMessage)
    return key.Content_ID;
  const int16_t id = key.Content_ID;
  // The id is 1-based, and the range test must come before the lookup at id - 1: an id of 0 would
  // index before the table.
  const bool used = key.CallKind == kCallKindPresetMessage
                        ? id >= 1 && id <= kPresetMessageCount && ws.PresetSms()[id - 1].Valid > 0
                        : id >= 1 &&
                              id <= static_cast<int32_t>(ws.Header.OneKey.S_Content.size()) &&
                              ws.Header.OneKey.S_Content[id - 1].Valid > 0;
  return used ? id : int16_t{0};
}

// Returns false at the first kind or menu type outside 0..255. Bytes stored up to then stay in the
// image, but this call marks no blocks for them.
bool WriteOneKeys() {
  const model::DataSet& ws = model::Working();
  const OneKeyData& keys = ws.Header.OneKey;
  uint8_t* data = CommData();
  for (size_t i = 0; i < keys.Q_Call.size(); ++i) {
    uint8_t* p = data + kQuickCalls + kQuickCallSize * static_cast<int32_t>(i);
    if (!FitsByte(keys.Q_Call[i].Kind)) return false;
    p[0] = static_cast<uint8_t>(keys.Q_Call[i].Kind);
    p[1] = IndexToByte(keys.Q_Call[i].Call_ID, 255);
  }
  for (int32_t i = 0; i < static_cast<int32_t>(keys.S_Content.size()); ++i) {
    const model::StatusMessageEntry& s = keys.S_Content[i];
    const bool used = s.Valid > 0;
    // Bits are set here and not cleared, so an unused message reads back as unused only if its bit
    // was already 0.
    if (used) SetBitmapBit(kOneTouchMessageBitmap, i);
    const int32_t slot = kStatusTexts + kStatusTextSize * i;
    // The radio holds 31 text bytes and a 0: a double-byte character that does
    // not fit whole (a 32-byte text of an older file) is left out, not halved.
    QByteArrayView text = used ? FieldBytes(s.Content) : QByteArrayView();
    text = text.first(platform::AnsiFitLength(text.data(), text.size(), kStatusTextSize - 1));
    PutTextBytes(data + slot, text, kStatusTextSize - 1, true);
    // Byte 31 is the terminator; it is written for unused messages too, whose text is empty.
    data[slot + kStatusTextSize - 1] = 0;
  }
  for (int32_t i = 0; i < static_cast<int32_t>(keys.OneKeys.size()); ++i) {
    const OneKeyEntry& k = keys.OneKeys[i];
    const int32_t at = kKeyOperations + kKeyOperationSize * i;
    if (!FitsByte(k.Kind) || !FitsByte(k.MenuType)) return false;
    data[at] = static_cast<uint8_t>(k.Kind);
    data[at + 1] = static_cast<uint8_t>(k.MenuType);
    data[at + 2] = IndexToByte(k.CallAttr, 255);
    data[at + 3] = IndexToByte(k.CallKind, 255);
    // This call takes an image address, while the lines around it index through the data pointer;
    // both use the same `at`.
    PutMemberIndex32(at + 4, k.CallList, kCallListMax);
    data[at + 8] = IndexToByte(CheckedContent(k, ws), 255);
  }
  // The bitmap needs its own call because it starts at offset 0xB00, past the 0x860 bytes of the
  // key area.
  if (IsCategoryToMark(kEpmOneTouchKeys)) {
    MarkWrittenBlocks(kOneTouchKeys, kOneTouchKeysSize);
    MarkWrittenBlocks(kOneTouchMessageBitmap, kStatusBitmapBytes);
  }
  return true;
}

// Nothing but blanks before the text's first 0 byte.
bool IsBlankText(const char (&field)[sizeof(model::StatusMessageEntry::Content)]) {
  const QByteArrayView text = FieldBytes(field);
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

bool WriteAlarm() {
  const AlertData& alert = model::Working().Header.Alert;
  for (const AlarmField& b : kAlarmBytes) {
    if (!FitsByte(alert.*b.field)) return false;
    CommData()[kAlarmSettings + b.offset] = static_cast<uint8_t>(alert.*b.field);
  }
  for (const AlarmField& c : kAlarmChannels) {
    // Only 0..32767 is stored, so the top bit of the 16-bit value stays 0; ReadAlarm relies on
    // this to reject bad data.
    if (alert.*c.field < 0) return false;
    WriteLE16(kAlarmSettings + c.offset, static_cast<uint16_t>(alert.*c.field));
  }
  if (!PutContactRecord(CommData() + kAlarmCallContact, alert.AlarmCall, kContactHeadSize))
    return false;
  if (IsCategoryToMark(kEpmAlarm)) {
    MarkWrittenBlocks(kAlarmSettings, kAlarmSettingsLength);
    MarkWrittenBlocks(kAlarmCallContact, kAlarmCallLength);
  }
  return true;
}

// Fills `alert` as it goes, so after a false return the record is partly filled and the caller
// must discard it.
bool ReadAlarm(AlertData& alert) {
  for (const AlarmField& b : kAlarmBytes) alert.*b.field = ImageByte(kAlarmSettings + b.offset);
  for (const AlarmField& c : kAlarmChannels) {
    // The high byte comes second in little-endian order. From 0x80 up the value would turn
    // negative as int16_t: bytes 34 12 give 4660, while 00 80 is refused.
    if (ImageByte(kAlarmSettings + c.offset + 1) >= 0x80) return false;
    alert.*c.field = static_cast<int16_t>(ReadLE16(kAlarmSettings + c.offset));
  }
  return ReadContactRecord(CommData() + kAlarmCallContact, alert.AlarmCall, kContactHeadSize);
}

}  // namespace

// The spans point at constant tables with static storage, so callers may keep them.
std::span<const AlarmField> AlarmBytes() { return kAlarmBytes; }
std::span<const AlarmField> AlarmChannels() { return kAlarmChannels; }

void SetCommDataByOneKey() {
  if (!WriteOneKeys()) ReportWriterFailure("SetCommDataByOneKey");
}

void GetOneKeyFromCommData() {
  if (!State().readOk) return;
  // Starting from a copy of the working record keeps the values that the loops below do not
  // assign.
  OneKeyData keys = model::Working().Header.OneKey;
  const uint8_t* data = CommData();
  for (size_t i = 0; i < keys.Q_Call.size(); ++i) {
    const uint8_t* p = data + kQuickCalls + kQuickCallSize * static_cast<int32_t>(i);
    model::QuickCallEntry& q = keys.Q_Call[i];
    q.Kind = p[0];
    // The kind selects the limit, so the range test also guards the array index: kind 2 uses entry
    // 1, limit 23. Any other kind gets Call_ID 0.
    q.Call_ID = static_cast<int16_t>(
        q.Kind >= 1 && q.Kind <= 3 ? ByteToIndex(p[1], kQuickCallLimits[q.Kind - 1]) : 0);
  }
  for (int32_t j = 0; j < static_cast<int32_t>(keys.S_Content.size()); ++j) {
    model::StatusMessageEntry& s = keys.S_Content[j];
    s.Valid = BitmapBit(kOneTouchMessageBitmap, j) ? 1 : 0;
    if (!s.Valid) {
      std::memset(s.Content, ' ', sizeof s.Content);
      continue;
    }
    // The text goes through a local buffer so that it can be tested first: a message whose bit is
    // set but whose text is blank counts as unused.
    char text[sizeof s.Content];
    ReadTextField(data + kStatusTexts + kStatusTextSize * j, kStatusTextSize, text);
    if (IsBlankText(text))
      s.Valid = 0;
    else
      std::memcpy(s.Content, text, sizeof s.Content);
  }
  for (int32_t k = 0; k < static_cast<int32_t>(keys.OneKeys.size()); ++k) {
    const uint8_t* p = data + kKeyOperations + kKeyOperationSize * k;
    OneKeyEntry& e = keys.OneKeys[k];
    e.Kind = p[0];
    e.MenuType = p[1];
    e.CallAttr = static_cast<int16_t>(ByteToIndex(p[2], 1));
    e.CallKind = static_cast<int16_t>(ByteToIndex(p[3], 5));
    // p[7] is the top byte of the little-endian number at bytes 4 to 7. When its high bit is set
    // the value would not fit a positive int32_t, so FF FF FF FF and the like become -1 before the
    // range check.
    const int32_t contact =
        p[7] & 0x80 ? -1
                    : static_cast<int32_t>(ReadLE32(kKeyOperations + kKeyOperationSize * k + 4));
    // The limits passed when reading are 0-based, one below the 1-based maximum: 9999 for
    // contacts, 99 for preset messages and 31 for status messages.
    e.CallList = ValueToIndex(contact, kCallListMax - 1);
    // For other call kinds Content_ID is not read and keeps the value of the working record.
    if (e.CallKind == kCallKindPresetMessage)
      e.Content_ID = static_cast<int16_t>(ByteToIndex(p[8], kPresetMessageCount - 1));
    else if (e.CallKind == kCallKindStatusMessage)
      e.Content_ID = static_cast<int16_t>(ByteToIndex(p[8], 31));
  }
  model::Working().Header.OneKey = keys;
}

void SetCommDataByAlarm() {
  if (!WriteAlarm()) ReportWriterFailure("SetCommDataByAlarm");
}

void GetAlarmFromCommData() {
  if (!State().readOk) return;
  // Whatever the image does not hold (the alarm texts, the other fields of the
  // alarm call) comes back empty.
  AlertData alert;
  std::memset(&alert, 0, sizeof alert);
  // On failure the working alarm record stays as it was, and the report carries a dump of the
  // settings block.
  if (!ReadAlarm(alert)) {
    ReportReaderFailure(QStringLiteral("GetAlarmFromCommData_Error:---\r\n") +
                        AreaDump(kAlarmSettings, kAlarmSettingsLength));
    return;
  }
  model::Working().Header.Alert = alert;
}

}  // namespace image
