/*
 * Gives the tables of the working set their new-data contents. A public initialiser only forwards
 * to the model's seams, while the EditionA procedures do the writing, either in their own loops or
 * by applying a Reset function to each record. In the lists that carry ID and Valid, a reset
 * numbers the slot from 1 and marks it free. Old data may remain in fields that are not named, so
 * Valid has to be tested before a record's other fields are used.
 */
#include "model/list_init.h"

#include "model/data_set.h"
#include "model/record_text.h"
#include "model/seams.h"
#include "platform/codec.h"

namespace model {

// Every initialiser writes its table of the working set from the first slot
// to the last; k is the 0-based slot index. Fields an initialiser does not
// name keep their values.

void ClearChannels() { Seams().ClearChannels(); }
void InitRadioIds() { Seams().InitRadioIds(); }
void InitZones() { Seams().InitZones(); }
void InitScanLists() { Seams().InitScanLists(); }
void InitAddressBook() { Seams().InitAddressBook(); }
void InitContacts() { Seams().InitContacts(); }
void InitSpareLists() { Seams().InitSpareLists(); }
void InitSmsLists() { Seams().InitSmsLists(); }
void InitFmChannels() { Seams().InitFmChannels(); }
void InitRecordList() { Seams().InitRecordList(); }
void InitGroupLists() { Seams().InitGroupLists(); }
void InitEncryptionKeys() { Seams().InitEncryptionKeys(); }
void InitAutoRepFreqs() { Seams().InitAutoRepFreqs(); }

// Frequencies, name and contact stay in the freed slot. The VFO records are reset as well: k =
// 4000 gives ID 4001, not in use.
void ResetChannelRecord(CHData& ch, int k) {
  ch.ID = static_cast<int16_t>(k + 1);
  ch.Valid = 0;
  ch.PendingContact = -1;
  ch.Spare2 = -1;
}

void ClearChannelsEditionA() { ResetEachRecord(Working().Channels, ResetChannelRecord); }

void InitRadioIdsEditionA() {
  auto& ids = Working().RadioIds;
  for (int k = 0; k < kRadioIdCount; ++k) {
    ids[k].ID = static_cast<int16_t>(k + 1);
    ids[k].Valid = 0;
  }
}

void ResetZoneRecord(ZoneData& z, int k) {
  z.ID = static_cast<int16_t>(k + 1);
  z.Valid = 0;
  z.CHs = 0;
  // Empty positions hold -1 because 0 is a real index, that of channel 1.
  z.CH_Index.fill(-1);
  // These are channel indexes, so the zone starts with channel 1 as its A channel and channel 2 as
  // its B channel, though it has no members yet.
  z.CurWorkCH = 0;
  z.CurWorkCH_Sub = 1;
  SetBlankText(z.ZoneName);
}

void InitZonesEditionA() { ResetEachRecord(Working().Zones, ResetZoneRecord); }

// An index outside the table is ignored without a report.
void InitScanSettings(int scanListIndex) {
  if (scanListIndex < 0 || scanListIndex >= kScanListCount) return;
  ResetScanSettings(Working().ScanLists[scanListIndex].ScanSet);
}

void ResetScanSettings(ScanSetData& s) {
  s.Scn_Mode = 0;
  s.Scn_PriorityCh = 0;
  s.Scn_PriorityCH1 = 0;
  s.Scn_PriorityCH2 = 0;
  s.Scn_RevertCh = 0;
  // The times count in 0.1 s: 20 is 2.0 s, 30 is 3.0 s and 31 is 3.1 s.
  s.Scn_LookBackTimeA = 20;
  s.Scn_LookBackTimeB = 30;
  s.Scn_DropoutDelay = 31;
  s.Scn_DwellTime = 31;
}

void ResetScanRecord(ScanData& s, int k) {
  s.ID = static_cast<int16_t>(k + 1);
  s.Valid = 0;
  s.CHs = 0;
  s.CH_Index.fill(-1);  // Zone_Index keeps its values
  SetBlankText(s.Name);
  ResetScanSettings(s.ScanSet);
}

void InitScanListsEditionA() { ResetEachRecord(Working().ScanLists, ResetScanRecord); }

void ResetAddressBookRecord(CBData& e, int k) {
  e.ID = static_cast<int16_t>(k + 1);
  e.Valid = 0;
  SetNulThenBlanks(e.CallID);
  // Num counts the characters of CallID in use, so it goes to 0 together with that text.
  e.Num = 0;
  SetNulThenBlanks(e.CBName);
}

void InitAddressBookEditionA() { ResetEachRecord(Working().AddressBook, ResetAddressBookRecord); }

// ID and Code are 32-bit and need no cast: the DMR ID list runs to 160000, beyond the 32767 of an
// int16_t.
void ResetContactRecord(ContactData& c, int k) {
  c.ID = k + 1;
  c.Valid = 0;
  c.Call_Type = 0;
  c.Code = k + 1;
  c.Ring = 0;
  c.MyFriend = 0;
  SetNulThenBlanks(c.Name);
  SetNulThenBlanks(c.City);
  SetNulThenBlanks(c.CallSign);
  SetNulThenBlanks(c.Prov);
  SetNulThenBlanks(c.Country);
  SetNulThenBlanks(c.Remarks);
}

void InitContactsEditionA() {
  DataSet& set = Working();
  // Both tables are reset before the first contact is set up, since a later reset would free it
  // again.
  for (int k = 0; k < kContactCount; ++k) ResetContactRecord(set.Contacts[k], k);
  for (int k = 0; k < kDmrIdCount; ++k) ResetContactRecord(set.RX_Contacts[k], k);
  // The one contact of new data: a group call; its Code stays 1.
  ContactData& first = set.Contacts[0];
  first.Valid = 1;
  first.Call_Type = 1;
  platform::SetFixedText(first.Name, u"Contact 1");
  platform::SetFixedText(first.City, u"Unknown");
}

void InitSpareListsEditionA() {
  for (auto& list : Working().SpareLists) {
    // Numbering starts again at 1 in each of the lists, so an ID identifies an entry only within
    // its own list.
    for (int k = 0; k < kSpareListSize; ++k) {
      list[k].ID = static_cast<int16_t>(k + 1);
      list[k].Valid = 0;
    }
  }
}

void InitSmsListsEditionA() {
  auto& lists = Working().SmsLists;
  for (int l = 0; l < kSmsListCount; ++l) {
    for (int k = 0; k < kSmsListSize; ++k) {
      PreSMSData& m = lists[l][k];
      m.ID = static_cast<int16_t>(k + 1);
      m.Valid = 0;
      // The preset messages (kind 12) also carry their 0-based slot.
      if (l == kSmsListCount - 1) m.SlotIndex = static_cast<int16_t>(k);
    }
  }
}

// n counts from 1, so 1 writes record 0 and 101 the FM VFO; other numbers are ignored. The ID is
// not written here.
void SetFmChannel(int n, double f, int16_t s) {
  if (n < 1 || n > kFmCount) return;
  FMData& fm = Working().FmChannels[n - 1];
  fm.RxFre = f;
  fm.Scan = s;
  fm.Valid = 1;
}

void InitFmChannelsEditionA() {
  auto& fm = Working().FmChannels;
  for (int k = 0; k < kFmCount; ++k) {
    fm[k].ID = static_cast<int16_t>(k + 1);
    fm[k].Valid = 0;
    fm[k].Scan = 0;
  }
  // Must follow the loop, which would clear Valid and Scan again. The other records keep their old
  // frequency but are not in use.
  SetFmChannel(1, 88.0, 1);
  SetFmChannel(kFmCount, 88.0, 0);  // the FM VFO
}

void InitRecordListEditionA() {
  auto& recordings = Working().Recordings;
  for (int k = 0; k < kRecordingCount; ++k) {
    // No cast to 16 bits: the numbers go up to 50000.
    recordings[k].ID = k + 1;
    recordings[k].Valid = 0;
  }
}

void ResetGroupListRecord(GCallData& g, int k) {
  g.ID = static_cast<int16_t>(k + 1);
  g.Valid = 0;
  SetBlankText(g.G_Name);
  g.G_Count = 0;
  // 0 would name the first contact, so empty positions get -1.
  g.ContactID.fill(-1);
}

void InitGroupListsEditionA() { ResetEachRecord(Working().GroupLists, ResetGroupListRecord); }

void InitEncryptionKeysEditionA() {
  for (EMGCodeData& key : Working().EncryptionKeys) {
    // Keys have no Valid field, so this value alone marks them empty. In the 32-bit fields it is
    // stored as 65535, not -1.
    key.Code_N = 0xFFFF;
    key.Code_E = 0xFFFF;
  }
}

void InitAutoRepFreqsEditionA() { Working().AutoRepFreqs.fill(0.0); }

}  // namespace model
