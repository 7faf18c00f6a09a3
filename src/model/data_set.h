#pragma once

// One whole data set: every list table and settings record of the codeplug.
// The program holds two: the working set (editors, grids, the memory image)
// and the file-image set (data-file readers and writers, importers). A copy
// between them is a plain assignment: Working() = FileImage().

#include <array>
#include <cstdint>

#include "model/list_kind.h"
#include "model/list_records.h"
#include "model/settings_records.h"

namespace model {

struct DataSet {
  // The header opens every data file and holds six settings records.
  FileHeader Header;

  std::array<CHData, kChannelCount> Channels;         // list kind 0
  std::array<PCData, kRadioIdCount> RadioIds;         // 1
  std::array<ZoneData, kZoneCount> Zones;             // 2
  std::array<ScanData, kScanListCount> ScanLists;     // 3
  std::array<CBData, kAddressBookCount> AddressBook;  // 4
  std::array<ContactData, kContactCount> Contacts;    // 5
  // List kinds 6, 7 and 8: SpareLists[kind - 6].
  std::array<std::array<SpareListData, kSpareListSize>, kSpareListCount> SpareLists;
  // List kinds 9 to 12: SmsLists[kind - 9]; the last holds the preset messages.
  std::array<std::array<PreSMSData, kSmsListSize>, kSmsListCount> SmsLists;
  std::array<FMData, kFmCount> FmChannels;  // 13
  // List kind 14: the recording table and its parallel audio table.
  std::array<RecordingInfo, kRecordingCount> Recordings;
  std::array<RecordingAudio, kRecordingCount> RecordingAudios;
  std::array<GCallData, kGroupListCount> GroupLists;            // 15
  std::array<EMGCodeData, kEncryptionKeyCount> EncryptionKeys;  // 16
  std::array<ContactData, kDmrIdCount> RX_Contacts;             // 17, the DMR ID list
  std::array<double, kAutoRepOffsetCount> AutoRepFreqs;         // 18, MHz; 0 = empty

  std::array<Tone2DecodeData, kTone2DecodeCount> Tone2Decode;  // no grid

  // Settings records outside the header.
  ToneTipData ToneTip;
  char GpsExampleText[32];
  std::array<double, 4> AutoRepFreq;  // MHz: VHF low, VHF high, UHF low, UHF high
  APRSData APRS;
  PowerOnChannel PowerOn;

  // Edition B's own-ID lists (indexes 0 to 249).
  std::array<DTMFOwnIdEntry, kOwnIdCount> DTMFOwnIds;
  std::array<Tone5OwnIdEntry, kOwnIdCount> Tone5OwnIds;

  // The preset messages (list kind 12).
  std::array<PreSMSData, kSmsListSize>& PresetSms() { return SmsLists[kSmsListCount - 1]; }
  const std::array<PreSMSData, kSmsListSize>& PresetSms() const {
    return SmsLists[kSmsListCount - 1];
  }
};

// The working set. Allocated once, zero-filled, on first use.
DataSet& Working();
// The file-image set. Allocated once, zero-filled, on first use.
DataSet& FileImage();

// A copy of a data set that an operation puts back when it fails (an open,
// a save, an export, a radio read). The copy goes into one spare set that is
// allocated on first use and then reused, so an operation copies into memory
// that is already mapped instead of some 35 MB of fresh pages. A second copy
// taken while one is alive gets a set of its own. When the copy ends, the
// recordings' audio it shared is let go.
class KeptDataSet {
 public:
  explicit KeptDataSet(const DataSet& from);
  ~KeptDataSet();
  KeptDataSet(const KeptDataSet&) = delete;
  KeptDataSet& operator=(const KeptDataSet&) = delete;

  const DataSet& operator*() const { return *set_; }

 private:
  DataSet* set_;
  bool spare_;
};

}  // namespace model
