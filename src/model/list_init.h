#pragma once

// The list initialisers: each gives one table of the working set its new-data
// contents. Each public procedure goes through the model's seams, so that
// edition B can replace it; the EditionA procedures are edition A's.

#include <cstdint>

namespace model {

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
