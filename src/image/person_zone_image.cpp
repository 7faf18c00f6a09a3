#include "image/person_zone_image.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "image/comm_data.h"
#include "image/converter_support.h"
#include "image/field_codec.h"
#include "image/seams.h"
#include "model/data_set.h"
#include "model/unique_names.h"
#include "platform/codec.h"
#include "platform/notifier.h"
#include "platform/numbers.h"

namespace image {

namespace {

constexpr int32_t kNameSize = 16;
constexpr int32_t kListBitmapSize = 32;  // 250 bits
constexpr int32_t kZonePositionsSize = 512;
constexpr int32_t kRadioIdCodeOffset = 0;
constexpr int32_t kRadioIdCcOffset = 4;
constexpr int32_t kRadioIdNameOffset = 5;
constexpr int32_t kRadioIdNameEnd = 21;

constexpr int32_t kZoneSlots = 256;         // member slots in the image
constexpr int32_t kZoneSlotsRead = 250;     // slots a read looks at
constexpr int32_t kNoChannel = 0xFFFF;      // an empty member slot
constexpr int32_t kFirstNonChannel = 4000;  // a slot value that ends the members

constexpr int32_t kBookNumberBytes = 7;
constexpr int32_t kBookNumOffset = 7;
constexpr int32_t kBookNameOffset = 8;
constexpr int32_t kBookMaxDigits = 2 * kBookNumberBytes;
constexpr uint8_t kSlotFree = 255;

QString Number(int32_t n) { return QString::number(n); }

QString ReadFailure(const char* name, const QString& position, int32_t address, int32_t length) {
  return QLatin1String(name) + QStringLiteral("_Error:") + position + QStringLiteral("---") +
         AreaDump(address, length);
}

// Writes a record's text into an n-byte image field, padded with 0 bytes.
template <size_t N>
void PutText(int32_t address, const char (&field)[N], int32_t n) {
  PutTextBytes(CommData() + address, FieldBytes(field), n, true);
}

int32_t RadioIdAddress(int32_t i) { return kRadioIdBase + kRadioIdSize * i; }
int32_t ZoneNameAddress(int32_t i) { return kZoneNameBase + kZoneNameSize * i; }
int32_t ZoneMembersAddress(int32_t i) { return kZoneMemberBase + kZoneMemberSize * i; }
int32_t BookRecordAddress(int32_t slot) { return kAddressBookBase + kAddressBookSize * slot; }

bool IsMemoryChannel(int32_t index) { return index >= 0 && index < kChannelCount; }

// A zone the image can hold: at most 250 members, each a memory channel.
bool IsWritableZone(const model::ZoneData& zone) {
  if (zone.CHs < 0 || zone.CHs > model::kZoneMemberCount) return false;
  return std::all_of(zone.CH_Index.begin(), zone.CH_Index.begin() + zone.CHs, IsMemoryChannel);
}

// A zone's A or B position back as a channel index: a position within the
// member list names that member; an index beyond the memory channels is 0.
int16_t ZoneChannelFromPosition(int32_t p, const model::ZoneData& zone) {
  const int32_t members = std::clamp<int32_t>(zone.CHs, 0, model::kZoneMemberCount);
  if (p < members) p = zone.CH_Index[p];
  return static_cast<int16_t>(IsMemoryChannel(p) ? p : 0);
}

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

enum class NumberResult { kWritten, kNotNumeric, kBadDigits };

// Packs the first Num characters of the entry's number two per byte, the
// first in the high half; an odd count ends with a 0 digit. An empty number
// with Num 0 writes nothing.
NumberResult PutBookNumber(const model::CBData& entry, int32_t address) {
  if (entry.Num < 0) return NumberResult::kBadDigits;
  QString digits = platform::FixedText(entry.CallID).left(entry.Num);
  if (digits.isEmpty() && entry.Num == 0) return NumberResult::kWritten;
  if (!platform::IsNumeric(digits)) return NumberResult::kNotNumeric;
  if (entry.Num % 2 != 0) digits += QLatin1Char('0');
  // A count beyond the digits there are, or a character that is no digit,
  // would store a number other than the entry's.
  for (int32_t k = 0; k <= (entry.Num - 1) / 2; ++k) {
    if (2 * k + 1 >= digits.size()) return NumberResult::kBadDigits;
    const QChar high = digits[2 * k];
    const QChar low = digits[2 * k + 1];
    if (!IsDigit(high) || !IsDigit(low)) return NumberResult::kBadDigits;
    CommData()[address + k] =
        static_cast<uint8_t>((high.unicode() - u'0') << 4 | (low.unicode() - u'0'));
  }
  return NumberResult::kWritten;
}

// Moves the entries in use ahead of the free ones, keeping their order; each
// row keeps its own number.
void CompactAddressBook(std::array<model::CBData, model::kAddressBookCount>& book) {
  for (size_t i = 0; i + 1 < book.size(); ++i) {
    if (book[i].Valid > 0) continue;
    const auto used = std::find_if(book.begin() + static_cast<ptrdiff_t>(i) + 1, book.end(),
                                   [](const model::CBData& e) { return e.Valid > 0; });
    if (used == book.end()) return;
    std::swap(book[i], *used);
    std::swap(book[i].ID, used->ID);
  }
}

}  // namespace

bool SetCommDataByPerson() { return Seams().SetCommDataByPerson(); }
bool GetPersonFromCommData() { return Seams().GetPersonFromCommData(); }

bool SetCommDataByPersonEditionA() {
  const bool mark = IsCategoryToMark(kEpmRadioIds);
  const auto& ids = model::Working().RadioIds;
  for (int32_t i = 0; i < kRadioIdCount; ++i) {
    const model::PCData& id = ids[i];
    if (id.Valid <= 0) continue;
    SetBitmapBit(kRadioIdBitmap, i);
    const int32_t a = RadioIdAddress(i);
    if (id.CC < 0 || id.CC > 255 ||
        !PutPackedDecimal(CommData() + a + kRadioIdCodeOffset, id.Code, 4)) {
      ReportWriterFailure("SetCommDataByPerson");
      return false;
    }
    CommData()[a + kRadioIdCcOffset] = static_cast<uint8_t>(id.CC);
    PutText(a + kRadioIdNameOffset, id.Name, kNameSize);
    CommData()[a + kRadioIdNameEnd] = 0;
    if (mark) MarkWrittenBlocks(a, kRadioIdSize);
  }
  if (mark) MarkWrittenBlocks(kRadioIdBitmap, kListBitmapSize);
  return true;
}

bool GetPersonFromCommDataEditionA() {
  if (!State().readOk) return false;
  auto& ids = model::Working().RadioIds;
  for (int32_t i = 0; i < kRadioIdCount; ++i) {
    ids[i].Valid = BitmapBit(kRadioIdBitmap, i) ? 1 : 0;
    if (ids[i].Valid != 0 && !GetPersonRecordFromCommData(i)) return false;
  }
  return true;
}

bool GetPersonRecordFromCommData(int32_t i) {
  model::PCData& id = model::Working().RadioIds[i];
  const int32_t a = RadioIdAddress(i);
  const std::optional<int32_t> code = PackedDecimalValue(CommData() + a + kRadioIdCodeOffset, 4);
  if (!code) {
    ReportReaderFailure(ReadFailure("GetPersonFromCommData", Number(i), a, kRadioIdSize));
    return false;
  }
  id.Code = *code;
  id.CC = ImageByte(a + kRadioIdCcOffset);
  ReadTextField(CommData() + a + kRadioIdNameOffset, kNameSize + 1, id.Name);
  return true;
}

bool SetCommDataByZone() {
  const bool mark = IsCategoryToMark(kEpmZones);
  const auto& zones = model::Working().Zones;
  // A zone not in use takes the positions of the last zone in use before it.
  uint16_t a = 0;
  uint16_t b = 0;
  for (int32_t i = 0; i < kZoneCount; ++i) {
    const model::ZoneData& zone = zones[i];
    if (zone.Valid > 0) {
      if (!IsWritableZone(zone)) {
        ReportWriterFailure("SetCommDataByZone");
        return false;
      }
      SetBitmapBit(kZoneBitmap, i);
      PutText(ZoneNameAddress(i), zone.ZoneName, kNameSize);
      CommData()[ZoneNameAddress(i) + kNameSize] = 0;
      a = 0;
      b = 0;
      const int32_t members = ZoneMembersAddress(i);
      for (int32_t j = 0; j < kZoneSlots; ++j) {
        if (j >= zone.CHs) {
          WriteLE16(members + 2 * j, kNoChannel);
          continue;
        }
        const int16_t channel = zone.CH_Index[j];
        WriteLE16(members + 2 * j, static_cast<uint16_t>(channel));
        if (channel == zone.CurWorkCH) a = static_cast<uint16_t>(j);
        if (channel == zone.CurWorkCH_Sub) b = static_cast<uint16_t>(j);
      }
      if (mark) {
        MarkWrittenBlocks(ZoneNameAddress(i), kZoneNameSize);
        MarkWrittenBlocks(members, kZoneMemberSize);
      }
    }
    WriteLE16(kZoneAChannels + 2 * i, a);
    WriteLE16(kZoneBChannels + 2 * i, b);
  }
  if (mark) {
    MarkWrittenBlocks(kZoneBitmap, kListBitmapSize);
    MarkWrittenBlocks(kZoneAChannels, kZonePositionsSize);
    MarkWrittenBlocks(kZoneBChannels, kZonePositionsSize);
  }
  return true;
}

bool GetZoneFromCommData() {
  if (!State().readOk) return false;
  auto& zones = model::Working().Zones;
  for (int32_t i = 0; i < kZoneCount; ++i) {
    model::ZoneData& zone = zones[i];
    zone.Valid = BitmapBit(kZoneBitmap, i) ? 1 : 0;
    if (zone.Valid) {
      ReadTextField(CommData() + ZoneNameAddress(i), kNameSize + 1, zone.ZoneName);
      zone.CHs = 0;
      const int32_t members = ZoneMembersAddress(i);
      for (int32_t f = 0; f < kZoneSlotsRead; ++f) {
        const uint16_t v = ReadLE16(members + 2 * f);
        if (v >= kFirstNonChannel) break;
        zone.CH_Index[zone.CHs++] = static_cast<int16_t>(v);
      }
      if (zone.CHs > 0)
        SettleReadName(zone.ZoneName, &model::DefaultZoneName, i);
      else
        zone.Valid = 0;
    }
    zone.CurWorkCH = ZoneChannelFromPosition(ReadLE16(kZoneAChannels + 2 * i), zone);
    zone.CurWorkCH_Sub = ZoneChannelFromPosition(ReadLE16(kZoneBChannels + 2 * i), zone);
  }
  return true;
}

bool SetCommDataByCB() {
  const bool mark = IsCategoryToMark(kEpmAddressBook);
  auto& book = model::Working().AddressBook;
  CompactAddressBook(book);
  uint8_t* image = CommData();
  for (int32_t i = 0; i < kAddressBookCount; ++i) {
    const model::CBData& entry = book[i];
    if (entry.Valid <= 0) {
      image[kAddressBookSlots + i] = kSlotFree;
      image[kAddressBookSlotFree + i] = kSlotFree;
      continue;
    }
    image[kAddressBookSlots + i] = static_cast<uint8_t>(i);
    image[kAddressBookSlotFree + i] = 0;
    const int32_t r = BookRecordAddress(i);
    switch (PutBookNumber(entry, r)) {
      case NumberResult::kWritten:
        break;
      case NumberResult::kNotNumeric:
        // Like every other failure of the converter, this one stops the write.
        State().buildOk = false;
        platform::MsgBox(QStringLiteral("SetCommDataByCBError_CallID"));
        return false;
      case NumberResult::kBadDigits:
        ReportWriterFailure("SetCommDataByCB");
        return false;
    }
    image[r + kBookNumOffset] = static_cast<uint8_t>(entry.Num);
    PutText(r + kBookNameOffset, entry.CBName, kNameSize);
    if (mark) MarkWrittenBlocks(r, kAddressBookSize);
  }
  if (mark) {
    MarkWrittenBlocks(kAddressBookSlots, kAddressBookCount);
    MarkWrittenBlocks(kAddressBookSlotFree, kAddressBookCount);
  }
  return true;
}

bool GetCBFromCommData() {
  if (!State().readOk) return false;
  auto& book = model::Working().AddressBook;
  for (int32_t i = 0; i < kAddressBookCount; ++i) {
    model::CBData& entry = book[i];
    const uint8_t slot = ImageByte(kAddressBookSlots + i);
    entry.Valid = ImageByte(kAddressBookSlotFree + i) == 0 ? 1 : 0;
    if (entry.Valid == 0) continue;
    const int32_t r = BookRecordAddress(slot);
    // The number is the first Num of the 14 digits the record holds, so a
    // larger count gives all 14; Num then counts the digits taken, which keeps
    // the entry one that the next write can store.
    const int32_t num = std::min<int32_t>(ImageByte(r + kBookNumOffset), kBookMaxDigits);
    entry.Num = static_cast<int16_t>(num);
    QString digits;
    for (int32_t k = 0; k < kBookNumberBytes; ++k)
      digits += QStringLiteral("%1").arg(ImageByte(r + k), 2, 16, QLatin1Char('0')).toUpper();
    platform::SetFixedText(entry.CallID, digits.left(num));
    ReadTextField(CommData() + r + kBookNameOffset, kNameSize, entry.CBName);
  }
  return true;
}

}  // namespace image
