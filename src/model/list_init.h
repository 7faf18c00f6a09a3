#pragma once

// The list initialisers: each gives one table of the working set its new-data
// contents. Each public procedure goes through the model's seams, so that
// edition B can replace it; the EditionA procedures are edition A's.

#include <cstdint>

#include "model/list_records.h"

namespace model {

// One record of a list to its new-data contents (k is its 0-based index). The
// initialisers and the data-file reader, which resets tables of any data set,
// share them.
void ResetChannelRecord(CHData& ch, int k);
void ResetZoneRecord(ZoneData& z, int k);
void ResetScanSettings(ScanSetData& s);
void ResetScanRecord(ScanData& s, int k);
void ResetAddressBookRecord(CBData& e, int k);
// Contacts and the DMR ID list: number and radio ID k + 1, no friend, texts empty.
void ResetContactRecord(ContactData& c, int k);
void ResetGroupListRecord(GCallData& g, int k);

// Applies reset(record, index) to every record of a table.
template <typename Table, typename Reset>
void ResetEachRecord(Table& table, Reset reset) {
  for (int k = 0; k < static_cast<int>(table.size()); ++k) reset(table[k], k);
}

void ClearChannels();
void InitRadioIds();
void InitZones();
void InitScanLists();
void InitAddressBook();
void InitContacts();
void InitSpareLists();
void InitSmsLists();
void InitFmChannels();
void InitRecordList();
void InitGroupLists();
void InitEncryptionKeys();
void InitAutoRepFreqs();

// The scan settings of one scan list (0-based index) to their defaults.
void InitScanSettings(int scanListIndex);
// FM record n - 1 := frequency f (MHz), scan flag s, in use.
void SetFmChannel(int n, double f, int16_t s);

void ClearChannelsEditionA();
void InitRadioIdsEditionA();
void InitZonesEditionA();
void InitScanListsEditionA();
void InitAddressBookEditionA();
void InitContactsEditionA();
void InitSpareListsEditionA();
void InitSmsListsEditionA();
void InitFmChannelsEditionA();
void InitRecordListEditionA();
void InitGroupListsEditionA();
void InitEncryptionKeysEditionA();
void InitAutoRepFreqsEditionA();

}  // namespace model
