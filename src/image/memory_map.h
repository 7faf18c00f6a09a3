#pragma once

#include <cstdint>

// The radio's memory map: where every category lives in the memory image.
// Addresses are radio addresses, which are also indexes into CommData.

namespace image {

// Size of the image and of the blocks that a transfer moves.
inline constexpr int32_t kCommDataSize = 0x8000000;  // 128 MiB
inline constexpr int32_t kBlockSize = 16;
inline constexpr int32_t kBlockCount = kCommDataSize / kBlockSize;  // 0x800000

// Banked lists keep their records at the start of 256 KiB banks.
inline constexpr int32_t kBankSize = 0x40000;
// The DMR ID list stream uses the first 100000 bytes of each bank.
inline constexpr int32_t kStreamBytesPerBank = 100000;
// Distance from the end of a bank's used bytes to the next bank's start.
inline constexpr int32_t kStreamBankSkip = kBankSize - kStreamBytesPerBank;        // 162144
inline constexpr int32_t kBlocksPerBank = kBankSize / kBlockSize;                  // 16384
inline constexpr int32_t kStreamBlocksPerBank = kStreamBytesPerBank / kBlockSize;  // 6250

// Table sizes as the image holds them.
inline constexpr int32_t kChannelCount = 4000;        // memory channels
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
inline constexpr int32_t kEncryptionKeyCount = 32;
inline constexpr int32_t kAutoRepOffsetCount = 250;
inline constexpr int32_t kGroupListCount = 250;
inline constexpr int32_t kDtmfMemoryCodeCount = 16;

// Channels: 128 records of 64 bytes per bank; 4000 and 4001 are the VFOs.
inline constexpr int32_t kChannelBase = 0x800000;
inline constexpr int32_t kChannelSize = 64;
inline constexpr int32_t kChannelsPerBank = 128;
inline constexpr int32_t kChannelBitmap = 0x24C1500;
inline constexpr int32_t kChannelBitmapSize = 512;

// Zones: member lists, names and the A and B channel positions.
inline constexpr int32_t kZoneMemberBase = 0x1000000;
inline constexpr int32_t kZoneMemberSize = 512;
inline constexpr int32_t kZoneBitmap = 0x24C1300;
inline constexpr int32_t kZoneNameBase = 0x2540000;
inline constexpr int32_t kZoneNameSize = 32;
inline constexpr int32_t kZoneAChannels = 0x2500100;
inline constexpr int32_t kZoneBChannels = 0x2500300;

// Scan lists: 16 records of 512 bytes per bank, 182 of them used.
inline constexpr int32_t kScanListBase = 0x1080000;
inline constexpr int32_t kScanListStride = 512;
inline constexpr int32_t kScanListSize = 182;
inline constexpr int32_t kScanListsPerBank = 16;
inline constexpr int32_t kScanListBitmap = 0x24C1340;

// Preset messages: an index of 16-byte entries, used flags (0x00 used,
// 0xFF not), the first message, and texts of 256 bytes, 8 per bank.
inline constexpr int32_t kPresetIndexBase = 0x1640000;
inline constexpr int32_t kPresetIndexSize = 16;
inline constexpr int32_t kPresetTextSlotOffset = 3;  // byte of an index entry naming its text
inline constexpr int32_t kPresetUsedFlags = 0x1640800;
inline constexpr int32_t kPresetFirstMessage = 0x1640880;
inline constexpr int32_t kPresetTextBase = 0x2140000;
inline constexpr int32_t kPresetTextSize = 256;
inline constexpr int32_t kPresetTextsPerBank = 8;

// FM broadcast channels.
inline constexpr int32_t kFmBase = 0x2480000;
inline constexpr int32_t kFmSize = 4;
inline constexpr int32_t kFmVfo = 0x2480200;
inline constexpr int32_t kFmBitmap = 0x2480210;
inline constexpr int32_t kFmScanBitmap = 0x2480220;

// 5-tone.
inline constexpr int32_t kTone5EncodeBase = 0x24C0000;
inline constexpr int32_t kTone5EncodeSize = 32;
inline constexpr int32_t kTone5EncodeBitmap = 0x24C0C80;
inline constexpr int32_t kTone5DecodeCodes = 0x24C0D00;
inline constexpr int32_t kTone5DecodeCodeSize = 32;
inline constexpr int32_t kTone5UserStandard = 0x24C1000;
inline constexpr int32_t kTone5Settings = 0x24C1020;
inline constexpr int32_t kTone5PttIds = 0x24C1040;

// DTMF.
inline constexpr int32_t kDtmfSettings = 0x24C1080;
inline constexpr int32_t kDtmfCodes = 0x24C1090;  // PTT-ID begin, end, remote kill, stun
inline constexpr int32_t kDtmfCodeSize = 16;
inline constexpr int32_t kDtmfMemoryCodes = 0x2500500;

// 2-tone.
inline constexpr int32_t kTone2EncodeBase = 0x24C1100;
inline constexpr int32_t kTone2EncodeSize = 16;
inline constexpr int32_t kTone2EncodeBitmap = 0x24C1280;
inline constexpr int32_t kTone2Settings = 0x24C1290;
inline constexpr int32_t kTone2DecodeBase = 0x24C2400;
inline constexpr int32_t kTone2DecodeSize = 32;
inline constexpr int32_t kTone2DecodeBitmap = 0x24C2600;

// Radio IDs.
inline constexpr int32_t kRadioIdBase = 0x2580000;
inline constexpr int32_t kRadioIdSize = 32;
inline constexpr int32_t kRadioIdBitmap = 0x24C1320;

// Alarm settings and the alarm call contact.
inline constexpr int32_t kAlarmSettings = 0x24C1400;
inline constexpr int32_t kAlarmCallContact = 0x24C1440;

// Encryption keys and auto-repeater offsets.
inline constexpr int32_t kNormalKeys = 0x24C1700;
inline constexpr int32_t kNormalKeySize = 2;
inline constexpr int32_t kEnhancedKeys = 0x24C1800;
inline constexpr int32_t kEnhancedKeySize = 40;
inline constexpr int32_t kAutoRepOffsets = 0x24C2000;
inline constexpr int32_t kAutoRepOffsetSize = 4;

// General settings.
inline constexpr int32_t kGeneralSettings = 0x2500000;
inline constexpr int32_t kGeneralSettingsSize = 208;
inline constexpr int32_t kPowerOnTexts = 0x2500600;
inline constexpr int32_t kAprsSettings = 0x2501000;
inline constexpr int32_t kGpsText = 0x2501100;

// One-touch keys and the receive-group-list bitmap beside them.
inline constexpr int32_t kOneTouchKeys = 0x25C0000;
inline constexpr int32_t kOneTouchKeysSize = 2144;
inline constexpr int32_t kOneTouchMessageBitmap = 0x25C0B00;
inline constexpr int32_t kGroupListBitmap = 0x25C0B10;

// Digital contacts: directory, bitmap (set = position empty), 100-byte
// records, 1000 per bank, and the key index.
inline constexpr int32_t kContactDirectory = 0x2600000;
inline constexpr int32_t kContactDirectoryEntrySize = 4;
inline constexpr int32_t kContactBitmap = 0x2640000;
inline constexpr int32_t kContactBitmapSize = 1250;
inline constexpr int32_t kContactBase = 0x2680000;
inline constexpr int32_t kContactSize = 100;
inline constexpr int32_t kContactsPerBank = 1000;
inline constexpr int32_t kContactKeyIndex = 0x4280000;

// Analogue address book: slot table, slot-free table (0 used, 255 free), records.
inline constexpr int32_t kAddressBookSlots = 0x2900000;
inline constexpr int32_t kAddressBookSlotFree = 0x2900100;
inline constexpr int32_t kAddressBookBase = 0x2940000;
inline constexpr int32_t kAddressBookSize = 24;

// Receive group lists: 512-byte stride, 292 bytes used.
inline constexpr int32_t kGroupListBase = 0x2980000;
inline constexpr int32_t kGroupListStride = 512;
inline constexpr int32_t kGroupListSize = 292;

// Identity block; read from the radio, never written. The block at 0x2FA0020
// carries the programming password.
inline constexpr int32_t kIdentityBlock = 0x2FA0000;
inline constexpr int32_t kIdentityBlockSize = 256;
inline constexpr int32_t kPasswordBlock = 0x2FA0020;

// DMR ID list: key index (16000 entries of 8 bytes per bank), header (count
// and end address) and the record stream (100000 bytes per bank).
inline constexpr int32_t kDmrIdKeyIndex = 0x4000000;
inline constexpr int32_t kKeyEntrySize = 8;
inline constexpr int32_t kDmrIdKeysPerBank = 16000;
inline constexpr int32_t kDmrIdHeader = 0x44C0000;
inline constexpr int32_t kDmrIdHeaderSize = 8;
inline constexpr int32_t kDmrIdEndAddress = 0x44C0004;
inline constexpr int32_t kDmrIdStream = 0x4500000;
// A packed DMR ID record is 12 to 99 bytes long.
inline constexpr int32_t kDmrIdRecordMaxSize = 99;

// Boot picture.
inline constexpr int32_t kBootPicture = 0x42C0000;
inline constexpr int32_t kBootPictureSize = 40960;

// Record n of a banked list: k records of the given size per 256 KiB bank.
constexpr int32_t BankedRecordAddress(int32_t base, int32_t n, int32_t perBank, int32_t size) {
  return base + (n / perBank) * kBankSize + (n % perBank) * size;
}

// The radio address of byte `offset` of a field in the DMR ID list stream:
// an address that falls past a bank's first 100000 bytes moves on into the
// next bank.
constexpr int32_t BankedAddress(int32_t base, int32_t offset) {
  const int32_t a = base + offset;
  return a % kBankSize >= kStreamBytesPerBank ? a + kStreamBankSkip : a;
}

// BankedAddress at block level: a block 100000 bytes or more into its bank
// moves to the same place of the next bank. The remainder keeps the sign of n.
constexpr int32_t BankedBlock(int32_t n) {
  return n % kBlocksPerBank < kStreamBlocksPerBank ? n
                                                   : n + (kBlocksPerBank - kStreamBlocksPerBank);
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
constexpr int32_t DmrIdKeyAddress(int32_t k) {
  return BankedRecordAddress(kDmrIdKeyIndex, k, kDmrIdKeysPerBank, kKeyEntrySize);
}

// The image address of a stream offset of the DMR ID list, counted without
// the bank tails that hold no records.
constexpr int32_t DmrIdStreamAddress(int32_t offset) {
  return kDmrIdStream + offset / kStreamBytesPerBank * kBankSize + offset % kStreamBytesPerBank;
}

// The furthest end address a DMR ID list header can hold: just past 160000
// records of the largest size.
inline constexpr int32_t kDmrIdEndAddressMax =
    DmrIdStreamAddress(kDmrIdCount * kDmrIdRecordMaxSize);

}  // namespace image
