#pragma once

// Where each area of the radio's memory image lies, as the radio's memory
// map gives it: the checks of the radio read, the image bounds and the link
// judge by these addresses, never by the program's own map, so that a record
// the program looks for in the wrong place reads as a difference rather than
// as agreement. Records of a banked list lie at the start of 256 KiB banks.

#include <cstdint>

namespace fuzz::radio_map {

inline constexpr int32_t kCommDataSize = 0x8000000;
inline constexpr int32_t kBlockSize = 16;
inline constexpr int32_t kBankSize = 0x40000;
// The DMR ID list's stream fills the first 100000 bytes of each bank.
inline constexpr int32_t kStreamBytesPerBank = 100000;

// How many records each list holds.
inline constexpr int32_t kChannelCount = 4000;
inline constexpr int32_t kChannelRecordCount = 4002;  // then VFO A and VFO B
inline constexpr int32_t kVfoAChannel = 4000;
inline constexpr int32_t kVfoBChannel = 4001;
inline constexpr int32_t kZoneCount = 250;
inline constexpr int32_t kScanListCount = 250;
inline constexpr int32_t kRadioIdCount = 250;
inline constexpr int32_t kAddressBookCount = 128;
inline constexpr int32_t kContactCount = 10000;
inline constexpr int32_t kDmrIdCount = 160000;
inline constexpr int32_t kPresetMessageCount = 100;
inline constexpr int32_t kFmChannelCount = 100;
inline constexpr int32_t kTone5EncodeCount = 100;
inline constexpr int32_t kTone5DecodeCodeCount = 16;
inline constexpr int32_t kTone2EncodeCount = 24;
inline constexpr int32_t kTone2DecodeCount = 16;
inline constexpr int32_t kAutoRepOffsetCount = 250;
inline constexpr int32_t kGroupListCount = 250;
inline constexpr int32_t kDtmfMemoryCodeCount = 16;

// Channels: 64 bytes, 128 to a bank; a bitmap of 512 bytes.
inline constexpr int32_t kChannelBase = 0x800000;
inline constexpr int32_t kChannelSize = 64;
inline constexpr int32_t kChannelsPerBank = 128;
inline constexpr int32_t kChannelBitmap = 0x24C1500;
inline constexpr int32_t kChannelBitmapSize = 512;

// Zones: members (512 bytes a zone), names (32), the A and B positions (a
// word a zone).
inline constexpr int32_t kZoneMemberBase = 0x1000000;
inline constexpr int32_t kZoneMemberSize = 512;
inline constexpr int32_t kZoneBitmap = 0x24C1300;
inline constexpr int32_t kZoneNameBase = 0x2540000;
inline constexpr int32_t kZoneAChannels = 0x2500100;
inline constexpr int32_t kZoneBChannels = 0x2500300;

// Scan lists: 182 bytes used of 512, 16 to a bank.
inline constexpr int32_t kScanListBase = 0x1080000;
inline constexpr int32_t kScanListStride = 512;
inline constexpr int32_t kScanListSize = 182;
inline constexpr int32_t kScanListsPerBank = 16;
inline constexpr int32_t kScanListBitmap = 0x24C1340;

// Preset messages: the index (16 bytes a message, byte 3 naming its text
// slot), the used flags (0x00 in use), the first message, and the texts (256
// bytes, 8 to a bank).
inline constexpr int32_t kPresetIndexBase = 0x1640000;
inline constexpr int32_t kPresetIndexSize = 16;
inline constexpr int32_t kPresetTextSlotOffset = 3;
inline constexpr int32_t kPresetUsedFlags = 0x1640800;
inline constexpr int32_t kPresetFirstMessage = 0x1640880;
inline constexpr int32_t kPresetTextBase = 0x2140000;
inline constexpr int32_t kPresetTextSize = 256;
inline constexpr int32_t kPresetTextsPerBank = 8;

// FM broadcast channels: 4 bytes each, the VFO, the used and scan bitmaps.
inline constexpr int32_t kFmBase = 0x2480000;
inline constexpr int32_t kFmSize = 4;
inline constexpr int32_t kFmVfo = 0x2480200;
inline constexpr int32_t kFmBitmap = 0x2480210;
inline constexpr int32_t kFmScanBitmap = 0x2480220;

// 5-tone, DTMF and 2-tone.
inline constexpr int32_t kTone5EncodeBase = 0x24C0000;
inline constexpr int32_t kTone5EncodeBitmap = 0x24C0C80;
inline constexpr int32_t kTone5DecodeCodes = 0x24C0D00;
inline constexpr int32_t kTone5UserStandard = 0x24C1000;
inline constexpr int32_t kTone5Settings = 0x24C1020;
inline constexpr int32_t kDtmfSettings = 0x24C1080;
inline constexpr int32_t kDtmfCodes = 0x24C1090;
inline constexpr int32_t kDtmfMemoryCodes = 0x2500500;
inline constexpr int32_t kTone2EncodeBase = 0x24C1100;
inline constexpr int32_t kTone2EncodeBitmap = 0x24C1280;
inline constexpr int32_t kTone2Settings = 0x24C1290;
inline constexpr int32_t kTone2DecodeBase = 0x24C2400;
inline constexpr int32_t kTone2DecodeBitmap = 0x24C2600;

// Radio IDs: 32 bytes each.
inline constexpr int32_t kRadioIdBase = 0x2580000;
inline constexpr int32_t kRadioIdSize = 32;
inline constexpr int32_t kRadioIdBitmap = 0x24C1320;

// Alarm settings, the alarm call contact, keys, auto-repeater offsets.
inline constexpr int32_t kAlarmSettings = 0x24C1400;
inline constexpr int32_t kAlarmCallContact = 0x24C1440;
inline constexpr int32_t kNormalKeys = 0x24C1700;
inline constexpr int32_t kEnhancedKeys = 0x24C1800;
inline constexpr int32_t kAutoRepOffsets = 0x24C2000;

// General settings, power-on texts, APRS settings, the GPS text.
inline constexpr int32_t kGeneralSettings = 0x2500000;
inline constexpr int32_t kPowerOnTexts = 0x2500600;
inline constexpr int32_t kAprsSettings = 0x2501000;
inline constexpr int32_t kGpsText = 0x2501100;

// One-touch keys (2144 bytes), their message bitmap, the receive-group-list
// bitmap. An operation whose call kind is 4 names a preset message, 6 a
// status message (of 32).
inline constexpr int16_t kCallKindPresetMessage = 4;
inline constexpr int16_t kCallKindStatusMessage = 6;
inline constexpr int32_t kStatusMessageCount = 32;
inline constexpr int32_t kOneTouchKeys = 0x25C0000;
inline constexpr int32_t kOneTouchKeysSize = 2144;
inline constexpr int32_t kOneTouchMessageBitmap = 0x25C0B00;
inline constexpr int32_t kGroupListBitmap = 0x25C0B10;

// Digital contacts: the directory (4 bytes a position), the bitmap (a set
// bit: the position is empty), the records (100 bytes, 1000 to a bank).
inline constexpr int32_t kContactDirectory = 0x2600000;
inline constexpr int32_t kContactDirectoryEntrySize = 4;
inline constexpr int32_t kContactBitmap = 0x2640000;
inline constexpr int32_t kContactBitmapSize = 1250;
inline constexpr int32_t kContactBase = 0x2680000;
inline constexpr int32_t kContactSize = 100;
inline constexpr int32_t kContactsPerBank = 1000;

// The address book: slot table, slot-free table (0 in use), 24-byte records.
inline constexpr int32_t kAddressBookSlots = 0x2900000;
inline constexpr int32_t kAddressBookSlotFree = 0x2900100;
inline constexpr int32_t kAddressBookBase = 0x2940000;
inline constexpr int32_t kAddressBookSize = 24;

// Receive group lists: 292 bytes used of 512.
inline constexpr int32_t kGroupListBase = 0x2980000;
inline constexpr int32_t kGroupListStride = 512;
inline constexpr int32_t kGroupListSize = 292;

// The identity block (256 bytes), whose block at 0x20 carries the password.
inline constexpr int32_t kIdentityBlock = 0x2FA0000;
inline constexpr int32_t kIdentityBlockSize = 256;
inline constexpr int32_t kPasswordBlock = 0x2FA0020;

// The DMR ID list: its header (count, then end address) and its stream; a
// packed record is 99 bytes at most.
inline constexpr int32_t kDmrIdHeader = 0x44C0000;
inline constexpr int32_t kDmrIdHeaderSize = 8;
inline constexpr int32_t kDmrIdEndAddress = 0x44C0004;
inline constexpr int32_t kDmrIdStream = 0x4500000;
inline constexpr int32_t kDmrIdRecordMaxSize = 99;

// The boot picture: 40960 bytes.
inline constexpr int32_t kBootPicture = 0x42C0000;
inline constexpr int32_t kBootPictureSize = 40960;

// Brenlow's own areas: the DTMF and 5-tone own IDs (a 32-byte bitmap and 32
// bytes an entry, 250 entries).
inline constexpr int32_t kOwnIdCount = 250;
inline constexpr int32_t kDtmfOwnIdBitmap = 0x24C2610;
inline constexpr int32_t kDtmfOwnIdBase = 0x24C3000;
inline constexpr int32_t kTone5OwnIdBitmap = 0x24C2630;
inline constexpr int32_t kTone5OwnIdBase = 0x24C5000;

// Record n of a list of `perBank` records of `size` bytes to a bank.
constexpr int32_t BankedRecordAddress(int32_t base, int32_t n, int32_t perBank, int32_t size) {
  return base + n / perBank * kBankSize + n % perBank * size;
}
constexpr int32_t ChannelAddress(int32_t n) {
  return BankedRecordAddress(kChannelBase, n, kChannelsPerBank, kChannelSize);
}
constexpr int32_t ScanListAddress(int32_t n) {
  return BankedRecordAddress(kScanListBase, n, kScanListsPerBank, kScanListStride);
}
constexpr int32_t PresetTextAddress(int32_t slot) {
  return BankedRecordAddress(kPresetTextBase, slot, kPresetTextsPerBank, kPresetTextSize);
}
constexpr int32_t ContactAddress(int32_t n) {
  return BankedRecordAddress(kContactBase, n, kContactsPerBank, kContactSize);
}
// Byte `offset` of the DMR ID stream, counted without the bank tails.
constexpr int32_t DmrIdStreamAddress(int32_t offset) {
  return kDmrIdStream + offset / kStreamBytesPerBank * kBankSize + offset % kStreamBytesPerBank;
}
// The furthest end address the list's header can name: past the largest
// records, every one of them.
inline constexpr int32_t kDmrIdEndAddressMax =
    DmrIdStreamAddress(kDmrIdCount * kDmrIdRecordMaxSize);

}  // namespace fuzz::radio_map
