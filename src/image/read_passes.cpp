/*
 * Selects the image blocks a radio read fetches by marking them with the number of the pass that
 * takes them. Marking for pass 2 covers fixed settings and directories plus the contact directory
 * entries; marking for pass 1 follows the bitmaps, slot tables and index entries to the records in
 * use. The pass 1 marking therefore has to run after the pass 2 bytes have arrived in the image,
 * and the contact bitmap has to be there even before pass 2 is marked. Other editions can pass
 * their own tables to the two With functions and keep the remaining steps.
 */
#include "image/read_passes.h"

#include "image/comm_data.h"
#include "image/transfer_map.h"

namespace image {

namespace {

// The passes count down: 2 brings in the directories, and 1 brings in the records those
// directories name.
constexpr uint8_t kPass2 = 2;
constexpr uint8_t kPass1 = 1;

// Each bitmap used by kUsedRecordWalks has to be covered here, as do the address-book slot tables
// and the preset index and flags. Without its area, a pass 1 step would decide from bytes this
// read had not fetched.
constexpr MarkArea kReadFixedAreas[] = {
    {ChannelAddress(kVfoAChannel), kChannelSize},
    {ChannelAddress(kVfoBChannel), kChannelSize},
    {kAddressBookSlots, 128},
    {kAddressBookSlotFree, 128},
    {kPresetIndexBase, kPresetMessageCount* kPresetIndexSize},
    {kPresetUsedFlags, kPresetMessageCount},
    {kPresetFirstMessage, 1},
    {kFmVfo, kFmSize},
    {kFmBitmap, 16},
    {kFmScanBitmap, 16},
    {kTone5EncodeBitmap, 16},
    {kTone5DecodeCodes, kTone5DecodeCodeCount* kTone5DecodeCodeSize},
    {kTone5UserStandard, 128},  // user-defined standard, settings, PTT-ID entries
    {kDtmfSettings, 16},
    {kDtmfCodes, 4 * kDtmfCodeSize},
    {kTone2EncodeBitmap, 16},
    {kTone2Settings, 16},
    {kTone2DecodeBitmap, 16},
    {kZoneBitmap, 32},
    {kRadioIdBitmap, 32},
    {kScanListBitmap, 32},
    {kAlarmSettings, 32},
    {kAlarmCallContact, 48},
    {kNormalKeys, kEncryptionKeyCount* kNormalKeySize},
    {kEnhancedKeys, kEncryptionKeyCount* kEnhancedKeySize},
    {kChannelBitmap, kChannelBitmapSize},
    {kAutoRepOffsets, kAutoRepOffsetCount* kAutoRepOffsetSize},
    {kGeneralSettings, kGeneralSettingsSize},
    {kPowerOnTexts, 48},
    {kAprsSettings, 48},
    {kGpsText, 48},
    {kZoneAChannels, 512},
    {kZoneBChannels, 512},
    {kDtmfMemoryCodes, kDtmfMemoryCodeCount* kDtmfCodeSize},
    {kOneTouchKeys, kOneTouchKeysSize},
    {kOneTouchMessageBitmap, 4},
    {kGroupListBitmap, 32},
};

// The zone bitmap appears twice because names and member lists lie in separate areas. Where the
// length is given apart from the stride, as for scan lists and group lists, the walk marks just
// the record's own bytes and not the gap after it.
constexpr RecordWalk kUsedRecordWalks[] = {
    {kFmBitmap, kFmChannelCount, kFmBase, kFmSize, kFmSize},
    {kTone5EncodeBitmap, kTone5EncodeCount, kTone5EncodeBase, kTone5EncodeSize, kTone5EncodeSize},
    {kTone2EncodeBitmap, kTone2EncodeCount, kTone2EncodeBase, kTone2EncodeSize, kTone2EncodeSize},
    {kTone2DecodeBitmap, kTone2DecodeCount, kTone2DecodeBase, kTone2DecodeSize, kTone2DecodeSize},
    {kZoneBitmap, kZoneCount, kZoneMemberBase, kZoneMemberSize, kZoneMemberSize},
    {kZoneBitmap, kZoneCount, kZoneNameBase, kZoneNameSize, kZoneNameSize},
    {kRadioIdBitmap, kRadioIdCount, kRadioIdBase, kRadioIdSize, kRadioIdSize},
    {kScanListBitmap, kScanListCount, kScanListBase, kScanListStride, kScanListSize,
     kScanListsPerBank},
    {kChannelBitmap, kChannelCount, kChannelBase, kChannelSize, kChannelSize, kChannelsPerBank},
    {kGroupListBitmap, kGroupListCount, kGroupListBase, kGroupListStride, kGroupListSize},
};

// The contact bitmap has the opposite sense to those in the walks: a set bit means the position is
// empty.
bool IsContactPositionEmpty(int32_t i) { return BitmapBit(kContactBitmap, i); }

}  // namespace

std::span<const MarkArea> ReadFixedAreas() { return kReadFixedAreas; }
std::span<const RecordWalk> UsedRecordWalks() { return kUsedRecordWalks; }

void MarkAreas(std::span<const MarkArea> areas, uint8_t value) {
  for (const MarkArea& a : areas) MarkTransferBlocks(a.address, a.length, value);
}

void MarkRecordWalk(const RecordWalk& walk, uint8_t value) {
  for (int32_t j = 0; j < walk.count; ++j) {
    // The sentinel is tested first because -1 is no bitmap address and must not reach BitmapBit.
    if (walk.bitmap != kEveryRecordUsed && !BitmapBit(walk.bitmap, j)) continue;
    // With 16 records per bank, record 17 is the second record of the second bank, so a plain base
    // plus stride would miss it.
    const int32_t address = walk.perBank > 0
                                ? BankedRecordAddress(walk.base, j, walk.perBank, walk.stride)
                                : walk.base + j * walk.stride;
    MarkTransferBlocks(address, walk.length, value);
  }
}

void MarkUsedContactDirectory() {
  for (int32_t i = 0; i < kContactCount; ++i)
    if (!IsContactPositionEmpty(i))
      MarkTransferBlocks(kContactDirectory + kContactDirectoryEntrySize * i,
                         kContactDirectoryEntrySize, kPass2);
}

// The record marked is the one the slot table names, not the row's own number: a row 3 whose slot
// byte is 7 marks record 7. GetCBFromCommData follows the same path, so both have to change
// together.
void MarkUsedAddressBookRecords() {
  for (int32_t i = 0; i < kAddressBookCount; ++i) {
    if (ImageByte(kAddressBookSlotFree + i) != 0) continue;
    const int32_t slot = ImageByte(kAddressBookSlots + i);
    MarkTransferBlocks(kAddressBookBase + slot * kAddressBookSize, kAddressBookSize, kPass1);
  }
}

void MarkUsedContactRecords() {
  // A position is in use when its bitmap bit is clear and its directory entry
  // is not negative, the same test the image is read back with; positions after
  // an empty one can still be in use. The record number in the entry comes from
  // the radio and is followed only when it names a contact.
  for (int32_t i = 0; i < kContactCount; ++i) {
    if (IsContactPositionEmpty(i)) continue;
    const int32_t entry = kContactDirectory + kContactDirectoryEntrySize * i;
    // Byte 3 is the top byte of the little-endian entry, so a value above 0x7F means a negative
    // number; FF FF FF FF is skipped this way.
    if (ImageByte(entry + 3) > 0x7F) continue;
    MarkTransferBlocks(ContactAddress(i), kContactSize, kPass1);
    const uint32_t k = ReadLE32(entry);
    // The unsigned comparison bounds k before the cast, and a record naming itself is already
    // marked. An entry of 5 at position 2 marks records 2 and 5.
    if (k < static_cast<uint32_t>(kContactCount) && static_cast<int32_t>(k) != i)
      MarkTransferBlocks(ContactAddress(static_cast<int32_t>(k)), kContactSize, kPass1);
  }
}

void MarkUsedPresetMessages() {
  for (int32_t j = 0; j < kPresetMessageCount; ++j) {
    if (ImageByte(kPresetUsedFlags + j) != 0) continue;
    // A flag of 0 means in use. The text is found through the index entry's slot byte, since
    // message j need not have its text in slot j.
    const int32_t slot = ImageByte(kPresetIndexBase + kPresetIndexSize * j + kPresetTextSlotOffset);
    MarkTransferBlocks(PresetTextAddress(slot), kPresetTextSize, kPass1);
  }
}

bool MarkDmrIdListBlocks() {
  // The end address is the last byte of the list as the header gives it; a
  // negative value means no list.
  const int32_t end =
      ImageByte(kDmrIdEndAddress + 3) > 0x7F ? 0 : static_cast<int32_t>(ReadLE32(kDmrIdEndAddress));
  if (end > kDmrIdEndAddressMax) {
    // Nothing of the list is read; the end of the read says so.
    State().dmrIdHeaderCorrupt = true;
    return false;
  }
  // An end below the stream's start, as when there is no list, runs no iteration and still gives
  // true.
  for (int32_t bank = kDmrIdStream; bank <= end; bank += kBankSize) {
    // The end byte itself belongs to the list, hence the + 1: in the last bank, an end 99 bytes
    // past the bank's start gives 100 bytes.
    const int32_t length = bank + kStreamBytesPerBank < end ? kStreamBytesPerBank : end - bank + 1;
    MarkTransferBlocks(bank, length, kPass1);
  }
  return true;
}

// An identity session marks its block for pass 1 alone. Session kinds other than these two, and a
// read without Other Data, mark nothing here.
void MarkFixedBlocksWith(int16_t kind, std::span<const MarkArea> fixedAreas) {
  if (kind == kSessionIdentity) {
    MarkTransferBlocks(kIdentityBlock, kIdentityBlockSize, kPass1);
  } else if (kind == kSessionRead && IsOtherDataChosen()) {
    MarkAreas(fixedAreas, kPass2);
    MarkUsedContactDirectory();
  }
}

// A corrupt list header does not stop the marking: the other records are still marked, and the
// false result is passed on at the end.
bool MarkUsedRecordBlocksWith(std::span<const RecordWalk> walks) {
  bool ok = true;
  if (IsDigitalContactListChosen()) ok = MarkDmrIdListBlocks();
  if (IsOtherDataChosen()) {
    MarkUsedAddressBookRecords();
    MarkUsedContactRecords();
    MarkUsedPresetMessages();
    for (const RecordWalk& walk : walks) MarkRecordWalk(walk, kPass1);
  }
  return ok;
}

void MarkFixedBlocksEditionA(int16_t kind) { MarkFixedBlocksWith(kind, kReadFixedAreas); }

bool MarkUsedRecordBlocksEditionA() { return MarkUsedRecordBlocksWith(kUsedRecordWalks); }

}  // namespace image
