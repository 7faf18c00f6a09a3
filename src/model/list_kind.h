#pragma once

#include <cstdint>

namespace model {

// The list kinds of the codeplug. A kind's number is also the index of its grid
// in the main window.
enum ListKind : int16_t {
  kListChannels = 0,
  kListRadioIds = 1,
  kListZones = 2,
  kListScanLists = 3,
  kListAddressBook = 4,
  kListContacts = 5,
  kListSpare1 = 6,
  kListSpare2 = 7,
  kListSpare3 = 8,
  kListSms1 = 9,
  kListSms2 = 10,
  kListSms3 = 11,
  kListPresetSms = 12,
  kListFmChannels = 13,
  kListRecordings = 14,
  kListGroupLists = 15,
  kListEncryptionKeys = 16,
  kListDmrIds = 17,
  kListAutoRepeaterOffsets = 18,
};

inline constexpr int kListKindCount = 19;

// Table sizes.
inline constexpr int kMemoryChannelCount = 4000;  // channels 1 to 4000
inline constexpr int kChannelCount = 4002;        // then VFO A (4001) and VFO B (4002)
inline constexpr int kVfoAIndex = 4000;           // 0-based record index of VFO A
inline constexpr int kVfoBIndex = 4001;           // 0-based record index of VFO B
inline constexpr int kRadioIdCount = 250;
inline constexpr int kZoneCount = 250;
inline constexpr int kZoneMemberCount = 250;
inline constexpr int kScanListCount = 250;
inline constexpr int kScanMemberCount = 50;
inline constexpr int kAddressBookCount = 128;
inline constexpr int kContactCount = 10000;
inline constexpr int kDmrIdCount = 160000;
inline constexpr int kDmrIdPageSize = 20000;
inline constexpr int kDmrIdPageCount = 8;
inline constexpr int kSpareListCount = 3;  // list kinds 6, 7, 8
inline constexpr int kSpareListSize = 256;
inline constexpr int kSmsListCount = 4;  // list kinds 9 to 12
inline constexpr int kSmsListSize = 100;
inline constexpr int kFmMemoryCount = 100;  // FM channels 1 to 100
inline constexpr int kFmCount = 101;        // then the FM VFO (row 101)
inline constexpr int kRecordingCount = 50000;
inline constexpr int kGroupListCount = 250;
inline constexpr int kGroupMemberCount = 64;
inline constexpr int kEncryptionKeyCount = 32;
inline constexpr int kAutoRepOffsetCount = 250;
inline constexpr int kTone2DecodeCount = 16;
inline constexpr int kOwnIdCount = 250;  // edition B's DTMF and 5-tone own-ID lists

// Number of records of a list kind's table (0 for a kind outside 0 to 18).
constexpr int ListRecordCount(int kind) {
  switch (kind) {
    case kListChannels:
      return kChannelCount;
    case kListRadioIds:
      return kRadioIdCount;
    case kListZones:
      return kZoneCount;
    case kListScanLists:
      return kScanListCount;
    case kListAddressBook:
      return kAddressBookCount;
    case kListContacts:
      return kContactCount;
    case kListSpare1:
    case kListSpare2:
    case kListSpare3:
      return kSpareListSize;
    case kListSms1:
    case kListSms2:
    case kListSms3:
    case kListPresetSms:
      return kSmsListSize;
    case kListFmChannels:
      return kFmCount;
    case kListRecordings:
      return kRecordingCount;
    case kListGroupLists:
      return kGroupListCount;
    case kListEncryptionKeys:
      return kEncryptionKeyCount;
    case kListDmrIds:
      return kDmrIdCount;
    case kListAutoRepeaterOffsets:
      return kAutoRepOffsetCount;
    default:
      return 0;
  }
}

}  // namespace model
