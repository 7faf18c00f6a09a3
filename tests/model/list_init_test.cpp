// The list initialisers and their documented defaults.
#include "model/list_init.h"

#include <gtest/gtest.h>

#include <cstring>

#include "model/data_set.h"
#include "new_data_fixture.h"
#include "platform/codec.h"

namespace {

using namespace model;
using modeltest::IsBlanks;
using modeltest::IsNulThenBlanks;

// Each test plants marker values in the working data set, runs list initialisers on it and then
// checks the tables record by record, so both the defaults written and the fields left alone are
// pinned down. The test bodies and the initialisers meet only in the set behind Working(), so
// references taken before a call show its result afterwards. Records are numbered index + 1 and
// are free while Valid is 0, and unused member slots hold -1. The last test swaps a function in
// Seams() to show that the public call is routed through it.
class ListInitTest : public modeltest::NewDataTest {};

TEST_F(ListInitTest, ClearChannelsNumbersAndFreesKeepingOtherFields) {
  DataSet& set = Working();
  set.Channels[10].RX_Fre = 145.5;
  set.Channels[10].Valid = 1;
  ClearChannels();
  for (int k = 0; k < kChannelCount; ++k) {
    const CHData& ch = set.Channels[k];
    ASSERT_EQ(ch.ID, k + 1);
    ASSERT_EQ(ch.Valid, 0);
    ASSERT_EQ(ch.PendingContact, -1);
    ASSERT_EQ(ch.Spare2, -1);
  }
  // Valid went from 1 back to 0 in the loop, yet the frequency survives: clearing frees a record
  // without wiping it, so channel 11 still carries 145.5 until somebody overwrites it.
  EXPECT_EQ(set.Channels[10].RX_Fre, 145.5);
}

TEST_F(ListInitTest, RadioIds) {
  Working().RadioIds[3].Code = 777;
  Working().RadioIds[3].Valid = 1;
  InitRadioIds();
  for (int k = 0; k < kRadioIdCount; ++k) {
    ASSERT_EQ(Working().RadioIds[k].ID, k + 1);
    ASSERT_EQ(Working().RadioIds[k].Valid, 0);
  }
  EXPECT_EQ(Working().RadioIds[3].Code, 777);
}

TEST_F(ListInitTest, Zones) {
  InitZones();
  for (int k = 0; k < kZoneCount; ++k) {
    const ZoneData& z = Working().Zones[k];
    ASSERT_EQ(z.ID, k + 1);
    ASSERT_EQ(z.Valid, 0);
    ASSERT_EQ(z.CHs, 0);
    for (int16_t m : z.CH_Index) ASSERT_EQ(m, -1);
    ASSERT_EQ(z.CurWorkCH, 0);
    // The two work channels start at different values, 0 and 1, even with no members, so one
    // cannot simply be copied from the other.
    ASSERT_EQ(z.CurWorkCH_Sub, 1);
    ASSERT_TRUE(IsBlanks(z.ZoneName));
  }
}

TEST_F(ListInitTest, ScanListsKeepZoneEntries) {
  Working().ScanLists[5].Zone_Index[0] = 12;
  InitScanLists();
  for (int k = 0; k < kScanListCount; ++k) {
    const ScanData& s = Working().ScanLists[k];
    ASSERT_EQ(s.ID, k + 1);
    ASSERT_EQ(s.Valid, 0);
    ASSERT_EQ(s.CHs, 0);
    for (int16_t m : s.CH_Index) ASSERT_EQ(m, -1);
    ASSERT_TRUE(IsBlanks(s.Name));
    const ScanSetData& ss = s.ScanSet;
    ASSERT_EQ(ss.Scn_Mode, 0);
    ASSERT_EQ(ss.Scn_PriorityCh, 0);
    ASSERT_EQ(ss.Scn_PriorityCH1, 0);
    ASSERT_EQ(ss.Scn_PriorityCH2, 0);
    ASSERT_EQ(ss.Scn_RevertCh, 0);
    // These four defaults are not zero, so zero-filling the scan settings is not a valid
    // replacement for the initialiser.
    ASSERT_EQ(ss.Scn_LookBackTimeA, 20);
    ASSERT_EQ(ss.Scn_LookBackTimeB, 30);
    ASSERT_EQ(ss.Scn_DropoutDelay, 31);
    ASSERT_EQ(ss.Scn_DwellTime, 31);
  }
  EXPECT_EQ(Working().ScanLists[5].Zone_Index[0], 12);
}

TEST_F(ListInitTest, InitScanSettingsOfOneList) {
  ScanSetData& ss = Working().ScanLists[7].ScanSet;
  ss.Scn_DwellTime = 99;
  ss.Scn_PriorityCH2 = 44;
  InitScanSettings(7);
  EXPECT_EQ(ss.Scn_DwellTime, 31);
  EXPECT_EQ(ss.Scn_PriorityCH2, 0);
  InitScanSettings(-1);  // out of range: nothing
  // The count itself is the first index past the end, so this and -1 sit just outside the valid
  // range on both sides.
  InitScanSettings(kScanListCount);
}

TEST_F(ListInitTest, AddressBook) {
  InitAddressBook();
  for (int k = 0; k < kAddressBookCount; ++k) {
    const CBData& e = Working().AddressBook[k];
    ASSERT_EQ(e.ID, k + 1);
    ASSERT_EQ(e.Valid, 0);
    ASSERT_EQ(e.Num, 0);
    ASSERT_TRUE(IsNulThenBlanks(e.CallID));
    ASSERT_TRUE(IsNulThenBlanks(e.CBName));
    // The blanks behind the NUL must not leak out: read as text, the field is empty.
    ASSERT_EQ(platform::FixedText(e.CBName), QString());
  }
}

TEST_F(ListInitTest, ContactsOneGroupCallAndFreeDmrIdsWithCodeEqualId) {
  Working().RX_Contacts[5].MyFriend = 1;
  Working().RX_Contacts[5].Valid = 1;
  InitContacts();
  const DataSet& set = Working();
  // Contact 1 is the one record that starts in use, which is why the loop below begins at index 1.
  const ContactData& first = set.Contacts[0];
  EXPECT_EQ(first.ID, 1);
  EXPECT_EQ(first.Valid, 1);
  EXPECT_EQ(first.Call_Type, 1);
  EXPECT_EQ(first.Code, 1);
  EXPECT_EQ(platform::FixedText(first.Name), QStringLiteral("Contact 1"));
  EXPECT_EQ(platform::FixedText(first.City), QStringLiteral("Unknown"));
  EXPECT_TRUE(IsNulThenBlanks(first.CallSign));
  for (int k = 1; k < kContactCount; ++k) {
    const ContactData& c = set.Contacts[k];
    ASSERT_EQ(c.ID, k + 1);
    ASSERT_EQ(c.Valid, 0);
    // Free records get a code as well: index 41 has ID 42 and Code 42. A code other than 0
    // therefore does not show that a contact is in use; only Valid does.
    ASSERT_EQ(c.Code, k + 1);
  }
  for (int k = 0; k < kDmrIdCount; ++k) {
    const ContactData& c = set.RX_Contacts[k];
    ASSERT_EQ(c.ID, k + 1);
    ASSERT_EQ(c.Valid, 0);
    ASSERT_EQ(c.Code, c.ID);
    ASSERT_EQ(c.Call_Type, 0);
    ASSERT_EQ(c.Ring, 0);
    ASSERT_EQ(c.MyFriend, 0);
  }
  const ContactData& c = set.RX_Contacts[159999];
  EXPECT_TRUE(IsNulThenBlanks(c.Name));
  EXPECT_TRUE(IsNulThenBlanks(c.City));
  EXPECT_TRUE(IsNulThenBlanks(c.CallSign));
  EXPECT_TRUE(IsNulThenBlanks(c.Prov));
  EXPECT_TRUE(IsNulThenBlanks(c.Country));
  EXPECT_TRUE(IsNulThenBlanks(c.Remarks));
}

TEST_F(ListInitTest, SpareAndMessageLists) {
  InitSpareLists();
  InitSmsLists();
  const DataSet& set = Working();
  for (const auto& list : set.SpareLists)
    for (int k = 0; k < kSpareListSize; ++k) {
      ASSERT_EQ(list[k].ID, k + 1);
      ASSERT_EQ(list[k].Valid, 0);
    }
  for (int l = 0; l < kSmsListCount; ++l)
    for (int k = 0; k < kSmsListSize; ++k) {
      ASSERT_EQ(set.SmsLists[l][k].ID, k + 1);
      ASSERT_EQ(set.SmsLists[l][k].Valid, 0);
    }
  // Slot indexes count from 0 while IDs count from 1, so the record at k = 4 has SlotIndex 4 here
  // but ID 5 above.
  for (int k = 0; k < kSmsListSize; ++k) ASSERT_EQ(set.PresetSms()[k].SlotIndex, k);
}

TEST_F(ListInitTest, FmChannelsOneChannelAndTheVfo) {
  InitFmChannels();
  const auto& fm = Working().FmChannels;
  for (int k = 0; k < kFmCount; ++k) ASSERT_EQ(fm[k].ID, k + 1);
  EXPECT_EQ(fm[0].Valid, 1);
  EXPECT_EQ(fm[0].RxFre, 88.0);
  EXPECT_EQ(fm[0].Scan, 1);
  EXPECT_EQ(fm[100].Valid, 1);
  EXPECT_EQ(fm[100].RxFre, 88.0);
  EXPECT_EQ(fm[100].Scan, 0);
  int used = 0;
  for (const FMData& f : fm) used += f.Valid > 0;
  // Only channel 1 and the VFO at index 100 may be in use.
  EXPECT_EQ(used, 2);
  EXPECT_EQ(fm[1].Scan, 0);
}

TEST_F(ListInitTest, SetFmChannel) {
  // The first argument is a 1-based number: 5 writes index 4. By the same rule 102 below means
  // index 101, just past the VFO.
  SetFmChannel(5, 99.9, 1);
  EXPECT_EQ(Working().FmChannels[4].RxFre, 99.9);
  EXPECT_EQ(Working().FmChannels[4].Valid, 1);
  EXPECT_EQ(Working().FmChannels[4].Scan, 1);
  SetFmChannel(0, 1.0, 1);  // out of range: nothing
  SetFmChannel(102, 1.0, 1);
}

TEST_F(ListInitTest, RecordingsGroupListsKeysAndOffsets) {
  Working().AutoRepFreqs[17] = 5.0;
  InitRecordList();
  InitGroupLists();
  InitEncryptionKeys();
  InitAutoRepFreqs();
  const DataSet& set = Working();
  for (int k = 0; k < kRecordingCount; ++k) {
    ASSERT_EQ(set.Recordings[k].ID, k + 1);
    ASSERT_EQ(set.Recordings[k].Valid, 0);
  }
  for (int k = 0; k < kGroupListCount; ++k) {
    const GCallData& g = set.GroupLists[k];
    ASSERT_EQ(g.ID, k + 1);
    ASSERT_EQ(g.Valid, 0);
    ASSERT_EQ(g.G_Count, 0);
    ASSERT_TRUE(IsBlanks(g.G_Name));
    for (int32_t m : g.ContactID) ASSERT_EQ(m, -1);
  }
  for (const EMGCodeData& key : set.EncryptionKeys) {
    // The literal is the int 65535, so a signed 16-bit field holding -1 would not compare equal.
    ASSERT_EQ(key.Code_N, 0xFFFF);
    ASSERT_EQ(key.Code_E, 0xFFFF);
  }
  for (double f : set.AutoRepFreqs) ASSERT_EQ(f, 0.0);
}

// Each public initialiser goes through its seam.
void MarkRadioIds() { Working().RadioIds[0].Code = 424242; }

TEST_F(ListInitTest, InitialisersGoThroughTheSeams) {
  Seams().InitRadioIds = &MarkRadioIds;
  // InitRadioIds normally leaves Code alone, so 424242 can only come from the replacement.
  Working().RadioIds[0].Code = 0;
  InitRadioIds();
  EXPECT_EQ(Working().RadioIds[0].Code, 424242);
}

}  // namespace
