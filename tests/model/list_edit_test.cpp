// Copy, cut, paste, insert and delete of list rows, unique and default names,
// grid captions and row moves.
#include "model/list_edit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>

#include "list_services_fixture.h"
#include "model/channel_template.h"
#include "model/grid_headers.h"
#include "model/grid_layout.h"
#include "model/lang_text.h"
#include "model/new_data.h"
#include "model/unique_names.h"
#include "platform/codec.h"
#include "platform/ini_file.h"
#include "support/test_env.h"

namespace {

using namespace model;

using ListEditTest = modeltest::ListServicesTest;

// Runs each case twice from the same state, once through ListCut and once through ListCopy
// followed by ListDelete. Both ways must free the same record and set the same clipboard flag.
TEST_F(ListEditTest, CutCopyAndDeletePerKind) {
  struct Case {
    int16_t kind;
    // Counted from 1, as in the grid; the record sits at row - 1, so VFO A at kVfoAIndex is row
    // kVfoAIndex + 1.
    int32_t row;
    // The answer of ListCut, which does not follow from the two flags below: an encryption key cut
    // succeeds though nothing is freed or copied, and a VFO row is copied though the cut returns
    // false.
    bool cutSucceeds;
    bool freed;   // the record is no longer in use after the cut
    bool copied;  // the kind's clipboard flag is set
  };
  const Case cases[] = {
      {kListChannels, 1, true, true, true},
      {kListChannels, kVfoAIndex + 1, false, false, true},  // VFO rows are copied only
      {kListRadioIds, 3, true, true, true},
      {kListZones, 2, true, true, true},
      {kListScanLists, 2, true, true, true},
      {kListAddressBook, 5, true, true, true},
      {kListContacts, 4, true, true, true},
      {kListSpare2, 6, true, true, false},  // freed, never copied
      {kListSms2, 3, true, true, true},
      {kListFmChannels, 100, true, true, true},
      {kListFmChannels, 101, false, false, true},  // the FM VFO
      {kListRecordings, 1, true, true, false},
      {kListGroupLists, 9, true, true, true},
      {kListEncryptionKeys, 1, true, false, false},
      {kListDmrIds, 20000, true, true, true},
      {kListAutoRepeaterOffsets, 1, true, false, false},
      {kListChannels, 0, false, false, false},  // rows outside the table
      {kListChannels, 4003, false, false, false},
      {kListDmrIds, 20001, false, false, false},
  };
  // The lambdas below keep this reference across the ResetWorking calls, so a reset has to refill
  // the same object and not put another in its place.
  DataSet& d = Data();
  // Puts every record of every kind in use, so that a cut shows what it frees.
  const auto useAll = [&d] {
    for (auto& r : d.Channels) r.Valid = 1;
    for (auto& r : d.RadioIds) r.Valid = 1;
    for (auto& r : d.Zones) r.Valid = 1;
    for (auto& r : d.ScanLists) r.Valid = 1;
    for (auto& r : d.AddressBook) r.Valid = 1;
    for (auto& r : d.Contacts) r.Valid = 1;  // all private: none is the only group call
    for (auto& l : d.SpareLists)
      for (auto& r : l) r.Valid = 1;
    for (auto& l : d.SmsLists)
      for (auto& r : l) r.Valid = 1;
    for (auto& r : d.FmChannels) r.Valid = 1;
    for (auto& r : d.Recordings) r.Valid = 1;
    for (auto& r : d.GroupLists) r.Valid = 1;
    for (auto& r : d.RX_Contacts) r.Valid = 1;
  };
  // Reads the in-use flag by kind and 0-based index. Kinds without a branch here answer 1, so
  // encryption keys and auto repeater offsets must have freed = false in the table.
  const auto valid = [&d](int16_t kind, int32_t index) -> int {
    switch (kind) {
      case kListChannels:
        return d.Channels[index].Valid;
      case kListRadioIds:
        return d.RadioIds[index].Valid;
      case kListZones:
        return d.Zones[index].Valid;
      case kListScanLists:
        return d.ScanLists[index].Valid;
      case kListAddressBook:
        return d.AddressBook[index].Valid;
      case kListContacts:
        return d.Contacts[index].Valid;
      case kListSpare2:
        return d.SpareLists[1][index].Valid;
      case kListSms2:
        return d.SmsLists[1][index].Valid;
      case kListFmChannels:
        return d.FmChannels[index].Valid;
      case kListRecordings:
        return d.Recordings[index].Valid;
      case kListGroupLists:
        return d.GroupLists[index].Valid;
      case kListDmrIds:
        return d.RX_Contacts[index].Valid;
      default:
        return 1;
    }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " row " << c.row);
    ResetWorking();
    useAll();
    // The flags are cleared too, or a copy made by the case before would pass for one made by this
    // case.
    ClearListClipboardFlags();
    const int32_t index = c.row - 1;
    EXPECT_EQ(ListCut(c.kind, c.row), c.cutSucceeds);
    // Rows such as 0 or 4003 have no record, and reading index -1 or 4002 would leave the array,
    // so those cases check just the result and the flag.
    const bool inTable = c.row >= 1 && c.row <= ListRecordCount(c.kind);
    if (inTable) {
      EXPECT_EQ(valid(c.kind, index) == 0, c.freed);
    }
    EXPECT_EQ(Clipboard().filled[c.kind], c.copied);

    ResetWorking();
    useAll();
    ClearListClipboardFlags();
    ListCopy(c.kind, c.row);
    EXPECT_EQ(Clipboard().filled[c.kind], c.copied);
    ListDelete(c.kind, c.row);
    if (inTable) {
      EXPECT_EQ(valid(c.kind, index) == 0, c.freed);
    }
  }
}

// Each case gives a name, the records to set up, the calls to make and the checks on the records
// afterwards. List calls take rows from 1, while the Use helpers and the arrays take indexes from
// 0, so row 2 is index 1.
TEST_F(ListEditTest, PasteAndInsert) {
  Run({
      {"paste refuses kinds without a paste even after a copy",
       [] {
         UseRadioId(0, "R", 1);
         UseContact(0, "C", 1, 0);
         Data().AddressBook[0].Valid = 1;
         Data().RX_Contacts[0].Valid = 1;
         Data().SmsLists[0][0].Valid = 1;
       },
       [] {
         // For these kinds the copy does set the flag, so it is the kind itself and not an empty
         // clipboard that makes the paste fail.
         for (int16_t kind : {kListRadioIds, kListAddressBook, kListContacts, kListDmrIds}) {
           ListCopy(kind, 1);
           EXPECT_TRUE(Clipboard().filled[kind]) << kind;
           EXPECT_FALSE(ListPaste(kind, 2)) << kind;
         }
         ListCopy(kListSms1, 1);
         for (int16_t kind : {kListSms1, kListSms2, kListSms3})
           EXPECT_FALSE(ListPaste(kind, 2)) << kind;
       },
       [] {
         EXPECT_EQ(Data().RadioIds[1].Valid, 0);
         EXPECT_EQ(Data().AddressBook[1].Valid, 0);
         EXPECT_EQ(Data().Contacts[1].Valid, 0);
         EXPECT_EQ(Data().RX_Contacts[1].Valid, 0);
         EXPECT_EQ(Data().SmsLists[0][1].Valid, 0);
       }},
      {"cut of VFO A, paste into channel 10",
       [] {
         UseChannel(kVfoAIndex, "VFO A").RX_Fre = 145.5;
         UseChannel(3, "VFO A");  // the name is taken
       },
       [] {
         // The cut reports false because a VFO stays in use, but it has filled the clipboard,
         // which is what the paste below relies on.
         EXPECT_FALSE(ListCut(kListChannels, kVfoAIndex + 1));
         EXPECT_TRUE(ListPaste(kListChannels, 10));
       },
       [] {
         EXPECT_EQ(Data().Channels[kVfoAIndex].Valid, 1);
         const CHData& ch = Data().Channels[9];
         EXPECT_EQ(ch.ID, 10);
         EXPECT_EQ(ch.Valid, 1);
         EXPECT_EQ(ch.RX_Fre, 145.5);
         EXPECT_EQ(Name(ch.Name), "VFO A1");
       }},
      {"a free channel is refused by VFO B and frees channel 5",
       [] {
         UseChannel(kVfoBIndex, "VFO B").RX_Fre = 440.0;
         UseChannel(4, "Five");
         UseChannel(5, "Six");
         // Both lists hold channels 5 and 6 as indexes 4 and 5. Once channel 5 is freed, index 5
         // alone may remain.
         UseZone(0, "Z", {4, 5});
         UseScanList(0, "S", {4, 5});
         ListCopy(kListChannels, 1);  // channel 1 is not in use
       },
       [] {
         // The buffer holds a record that is not in use. A VFO has to stay in use, so it refuses;
         // a memory channel takes it and becomes free, and that counts as success.
         EXPECT_FALSE(ListPaste(kListChannels, kVfoBIndex + 1));
         EXPECT_TRUE(ListPaste(kListChannels, 5));
       },
       [] {
         EXPECT_EQ(Data().Channels[kVfoBIndex].RX_Fre, 440.0);
         EXPECT_EQ(Data().Channels[4].Valid, 0);
         EXPECT_EQ(Data().Channels[4].ID, 5);
         EXPECT_EQ(Members(Data().Zones[0]), (std::vector<int16_t>{5}));
         EXPECT_EQ(Members(Data().ScanLists[0]), (std::vector<int16_t>{5}));
       }},
      {"a channel pasted onto a VFO keeps the VFO's name",
       [] {
         UseChannel(kVfoBIndex, "VFO B");
         UseChannel(0, "One").RX_Fre = 150.0;
         ListCopy(kListChannels, 1);
       },
       [] { EXPECT_TRUE(ListPaste(kListChannels, kVfoBIndex + 1)); },
       [] {
         EXPECT_EQ(Name(Data().Channels[kVfoBIndex].Name), "VFO B");
         EXPECT_EQ(Data().Channels[kVfoBIndex].RX_Fre, 150.0);
         EXPECT_EQ(Data().Channels[kVfoBIndex].ID, kVfoBIndex + 1);
       }},
      {"messages share one buffer; paste into the preset messages only",
       [] {
         platform::SetFixedText(Data().SmsLists[0][2].Context, u"three of nine");
         Data().SmsLists[0][2].Valid = 1;
         platform::SetFixedText(Data().SmsLists[2][0].Context, u"one of eleven");
         Data().SmsLists[2][0].Valid = 1;
       },
       [] {
         ListCopy(kListSms1, 3);
         // The second copy replaces the first, so of the message kinds just kListSms3 keeps its
         // flag. The loop below counts from kListSms1 to kListPresetSms and needs these kind
         // numbers to be consecutive.
         ListCopy(kListSms3, 1);
         for (int16_t kind = kListSms1; kind <= kListPresetSms; ++kind)
           EXPECT_EQ(Clipboard().filled[kind], kind == kListSms3) << kind;
         EXPECT_TRUE(ListPaste(kListPresetSms, 4));
         EXPECT_FALSE(ListPaste(kListSms1, 4));
       },
       [] {
         const PreSMSData& preset = Data().SmsLists[3][3];
         EXPECT_EQ(Name(preset.Context), "one of eleven");
         EXPECT_EQ(preset.ID, 4);
         EXPECT_EQ(Data().SmsLists[0][3].Valid, 0);
       }},
      {"zone 1 pasted into row 2 is Zone 2",
       [] {
         UseChannel(0, "c");
         UseZone(0, "Zone 1", {0});
         ListCopy(kListZones, 1);
       },
       [] { EXPECT_TRUE(ListPaste(kListZones, 2)); },
       [] {
         // A closing digit is replaced, not followed by another one: "Zone 1" is taken by the
         // source, so the copy is "Zone 2" and not "Zone 11".
         EXPECT_EQ(Name(Data().Zones[1].ZoneName), "Zone 2");
         EXPECT_EQ(Data().Zones[1].ID, 2);
       }},
      {"zone 1 pasted back into row 1 keeps its name",
       [] {
         UseChannel(0, "c");
         UseZone(0, "Zone 1", {0});
         // The record about to be overwritten must not count as a holder of the name, or pasting a
         // zone onto itself would rename it to "Zone 2".
         ListCopy(kListZones, 1);
       },
       [] { EXPECT_TRUE(ListPaste(kListZones, 1)); },
       [] { EXPECT_EQ(Name(Data().Zones[0].ZoneName), "Zone 1"); }},
      {"scan lists, FM channels and group lists paste with their fix-ups",
       [] {
         UseScanList(0, "Scan", {});
         UseGroupList(0, "Group", {0});
         Data().FmChannels[0].Valid = 1;
         Data().FmChannels[0].RxFre = 99.1;
         ListCopy(kListScanLists, 1);
         ListCopy(kListGroupLists, 1);
         ListCopy(kListFmChannels, 1);
       },
       [] {
         EXPECT_TRUE(ListPaste(kListScanLists, 3));
         EXPECT_TRUE(ListPaste(kListGroupLists, 3));
         EXPECT_TRUE(ListPaste(kListFmChannels, 101));  // the FM VFO takes a channel in use
         // The buffer now gets a channel that is not in use. The FM VFO refuses it and keeps the
         // 99.1 from the paste before, while row 5 accepts it and ends up free.
         Data().FmChannels[0].Valid = 0;
         ListCopy(kListFmChannels, 1);
         EXPECT_FALSE(ListPaste(kListFmChannels, 101));
         EXPECT_TRUE(ListPaste(kListFmChannels, 5));
       },
       [] {
         EXPECT_EQ(Name(Data().ScanLists[2].Name), "Scan1");
         EXPECT_EQ(Name(Data().GroupLists[2].G_Name), "Group1");
         EXPECT_EQ(Data().FmChannels[100].RxFre, 99.1);
         EXPECT_EQ(Data().FmChannels[100].ID, 101);
         EXPECT_EQ(Data().FmChannels[4].Valid, 0);
       }},
      {"insert at row 1: channels move down, zone 1 follows",
       [] {
         UseChannel(0, "One");
         UseChannel(1, "Two");
         UseChannel(2, "Three");
         // Member index 1 is channel "Two". After the insert that channel sits at index 2 and the
         // zone must say 2, or it would name "One".
         UseZone(0, "Z1", {1});
       },
       [] { EXPECT_TRUE(ListInsert(kListChannels, 1)); },
       [] {
         const auto& ch = Data().Channels;
         EXPECT_EQ(ch[0].Valid, 0);  // the channel buffer was never filled
         EXPECT_EQ(Name(ch[1].Name), "One");
         EXPECT_EQ(Name(ch[2].Name), "Two");
         EXPECT_EQ(Name(ch[3].Name), "Three");
         for (int i = 0; i < 4; ++i) EXPECT_EQ(ch[i].ID, i + 1);
         EXPECT_EQ(Members(Data().Zones[0]), (std::vector<int16_t>{2}));
       }},
      {"insert with a filled buffer pastes into the row",
       [] {
         UseChannel(0, "One");
         UseChannel(7, "Clip");
         ListCopy(kListChannels, 8);
       },
       [] { EXPECT_TRUE(ListInsert(kListChannels, 1)); },
       [] {
         // The copied channel still exists, moved from index 7 to 8, and keeps "Clip", so the
         // pasted one has to be "Clip1".
         EXPECT_EQ(Name(Data().Channels[0].Name), "Clip1");
         EXPECT_EQ(Name(Data().Channels[1].Name), "One");
         EXPECT_EQ(Name(Data().Channels[8].Name), "Clip");
       }},
      {"insert refuses other kinds and rows beyond the memory channels",
       [] { UseChannel(kVfoAIndex, "VFO A"); },
       [] {
         EXPECT_FALSE(ListInsert(kListZones, 1));
         EXPECT_FALSE(ListInsert(kListChannels, 0));
         EXPECT_FALSE(ListInsert(kListChannels, kVfoAIndex + 1));
       },
       [] { EXPECT_EQ(Data().Channels[kVfoAIndex].Valid, 1); }},
  });
}

// Channel 4000 drops out of the table on an insert. It is deleted first, so
// nothing that named it goes on to name the channel moved into its slot.
TEST_F(ListEditTest, InsertDeletesChannel4000First) {
  // Index of channel 4000. Zone and scan list members are such indexes, while the DigiUpChan
  // fields hold channel numbers, which are one higher.
  constexpr int kLast = kMemoryChannelCount - 1;
  UseChannel(kLast - 1, "3999");
  UseChannel(kLast, "4000");
  UseChannel(10, "Eleven");
  UseZone(0, "Z", {kLast, 10});
  UseZone(1, "Y", {kLast - 1});
  ScanData& scan = UseScanList(0, "S", {kLast, 10});
  // This field holds the index plus 2, so 4001 names channel 4000.
  scan.ScanSet.Scn_PriorityCH1 = kLast + 2;
  Data().Header.Alert.AnaChan = kLast;
  Data().APRS.DigiUpChan0 = kMemoryChannelCount;      // channel 4000
  Data().APRS.DigiUpChan1 = kMemoryChannelCount - 1;  // channel 3999
  Data().APRS.DigiUpChan2 = 11;                       // channel 11

  // Row 5 is index 4, so indexes from 4 up move by one: 10 becomes 11 and 3998 becomes 3999. Index
  // 3999 has nowhere to go, and a reference to it left in place would now mean the channel named
  // "3999".
  EXPECT_TRUE(ListInsert(kListChannels, 5));

  EXPECT_EQ(Name(Data().Channels[kLast].Name), "3999");
  EXPECT_EQ(Members(Data().Zones[0]), (std::vector<int16_t>{11}));
  EXPECT_EQ(Data().Zones[0].CurWorkCH, 11);
  EXPECT_EQ(Members(Data().Zones[1]), (std::vector<int16_t>{kLast}));
  EXPECT_EQ(Data().ScanLists[0].CHs, 1);
  EXPECT_EQ(Data().ScanLists[0].CH_Index[0], 11);
  EXPECT_EQ(Data().ScanLists[0].ScanSet.Scn_PriorityCH1, 0);
  EXPECT_EQ(Data().Header.Alert.AnaChan, 11);  // the lowest analogue channel, moved
  EXPECT_EQ(Data().APRS.DigiUpChan0, 0);       // the current channel
  EXPECT_EQ(Data().APRS.DigiUpChan1, kMemoryChannelCount);
  EXPECT_EQ(Data().APRS.DigiUpChan2, 12);
}

// A scan list whose last member goes with a deleted zone or channel is no
// longer in use; channels naming it must not keep the number, or a scan list
// made later in that slot would take them over. Lists that keep members stay
// named.
TEST_F(ListEditTest, ScanListsLeftWithoutMembersAreNoLongerNamed) {
  const struct {
    const char* name;
    std::function<void()> remove;
  } cases[] = {
      {"a zone deleted from its grid", [] { ListDelete(kListZones, 1); }},
      {"a zone cut from its grid", [] { EXPECT_TRUE(ListCut(kListZones, 1)); }},
      {"a zone pasted over",
       [] {
         // An unused source makes the paste clear row 1, which has to act on the scan lists as a
         // delete does.
         ListCopy(kListZones, 3);  // a zone not in use
         EXPECT_TRUE(ListPaste(kListZones, 1));
       }},
      {"the channel deleted from its grid", [] { ListDelete(kListChannels, 5); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetWorking();
    UseChannel(4, "Five");
    UseChannel(5, "Six");
    UseChannel(6, "Seven").ScanList = 1;  // names the list that loses its members
    UseChannel(7, "Eight").ScanList = 0;  // names a list that keeps one
    UseZone(0, "Z", {4});
    UseZone(1, "Y", {5});
    // A scan list member is a zone index and a channel index. The second member of "Keeps" comes
    // from zone index 1, so it outlives zone index 0; the other members are tied to zone index 0
    // below and go with it.
    UseScanList(0, "Keeps", {4, 5}).Zone_Index[1] = 1;
    UseScanList(1, "Loses", {4});
    Data().ScanLists[0].Zone_Index[0] = 0;
    Data().ScanLists[1].Zone_Index[0] = 0;

    c.remove();

    EXPECT_EQ(Data().ScanLists[1].Valid, 0);
    // The number 1 is replaced by 255, which names no list; 0 could not serve for that because it
    // is the first list, as channel 8 shows below.
    EXPECT_EQ(Data().Channels[6].ScanList, 255);
    EXPECT_EQ(Members(Data().ScanLists[0]), (std::vector<int16_t>{5}));
    EXPECT_EQ(Data().Channels[7].ScanList, 0);
  }
}

// Shows that the last group call contact cannot be removed, by delete or by cut.
// IsOnlyGroupCallContact takes an index and answers false for -1, whereas ListDelete and ListCut
// take a row, so index 1 is row 2.
TEST_F(ListEditTest, OnlyGroupCallContact) {
  UseContact(0, "Private", 1, 0);
  UseContact(1, "Group", 2, 1);
  EXPECT_TRUE(IsOnlyGroupCallContact(1));
  EXPECT_FALSE(IsOnlyGroupCallContact(0));
  EXPECT_FALSE(IsOnlyGroupCallContact(-1));
  ListDelete(kListContacts, 2);
  EXPECT_EQ(Data().Contacts[1].Valid, 1);
  EXPECT_TRUE(ListCut(kListContacts, 2));  // copied, left in use, success
  EXPECT_EQ(Data().Contacts[1].Valid, 1);
  EXPECT_TRUE(Clipboard().filled[kListContacts]);

  UseContact(5, "Group 2", 3, 1);
  EXPECT_FALSE(IsOnlyGroupCallContact(1));
  ListDelete(kListContacts, 6);
  EXPECT_EQ(Data().Contacts[5].Valid, 0);
  // Put back, since after the delete above contact 2 is the only group call again and could not be
  // deleted.
  UseContact(5, "Group 2", 3, 1);
  ListDelete(kListContacts, 2);
  EXPECT_EQ(Data().Contacts[1].Valid, 0);
}

TEST_F(ListEditTest, UniqueNames) {
  struct Case {
    QStringList taken;
    const char* start;
    const char* result;
  };
  QStringList channels1to9, channels1to99;
  for (int i = 1; i <= 9; ++i) channels1to9 << QStringLiteral("Channel %1").arg(i);
  channels1to99 = channels1to9;
  for (int i = 10; i <= 99; ++i) channels1to99 << QStringLiteral("Channel%1").arg(i);
  // A counter starting at 1 is tried until a name is free. It takes the place of a closing digit,
  // as in "Home9" to "Home1", and otherwise goes behind the name. With more digits it covers more
  // of the end: 10 turns "Channel 1" into "Channel10", and 100 turns it into "Channe100". A name
  // already 16 characters long loses its first one to make room.
  const Case cases[] = {
      {{"Zone 1"}, "Zone 1", "Zone 2"},
      {{"Home"}, "Home", "Home1"},
      {{"Home", "Home1"}, "Home", "Home2"},
      {{"Home9"}, "Home9", "Home1"},
      {channels1to9, "Channel 1", "Channel10"},
      {channels1to99, "Channel 1", "Channe100"},
      {{"ABCDEFGHIJKLMNOP"}, "ABCDEFGHIJKLMNOP", "BCDEFGHIJKLMNOP1"},
      {{}, "Free", "Free"},
  };
  for (const Case& c : cases) {
    ResetWorking();
    int index = 0;
    for (const QString& name : c.taken) UseChannel(index++, name);
    EXPECT_EQ(UniqueNameCore(kListChannels, c.start, -1, 16), c.result) << c.start;
  }

  ResetWorking();
  UseChannel(0, "Channel 1");
  UseChannel(kVfoBIndex, "Channel 2");  // VFOs take part
  EXPECT_EQ(DefaultChannelName(-1), "Channel 3");
  EXPECT_EQ(DefaultChannelName(0), "Channel 1");  // the skipped record does not count
  UseRadioId(0, "Radio 1", 1);
  EXPECT_EQ(DefaultRadioIdName(-1), "Radio 2");
  UseZone(0, "Zone 1", {});
  EXPECT_EQ(DefaultZoneName(-1), "Zone 2");
  UseScanList(0, "Scan List 1", {});
  EXPECT_EQ(DefaultScanListName(-1), "Scan List 2");
  UseGroupList(0, "Group List 1", {});
  EXPECT_EQ(DefaultGroupListName(-1), "Group List 2");
  UseContact(0, "Contact 1", 1, 0);
  // The contact name is searched in the list that CurListKind selects, so it has to be set before
  // the call.
  Positions().CurListKind = kListContacts;
  EXPECT_EQ(DefaultContactName(-1), "Contact 2");
  Positions().CurListKind = kListDmrIds;  // the DMR ID list holds no such name
  EXPECT_EQ(DefaultContactName(-1), "Contact 1");

  // The name is passed by reference: it comes back without its trailing blanks and with the new
  // number, equal to the return value.
  QString name = "Zone 1   ";
  EXPECT_EQ(MakeUniqueName(kListZones, name, -1, 16), "Zone 2");
  EXPECT_EQ(name, "Zone 2");
  name = "Office";
  Data().AddressBook[0].Valid = 1;
  platform::SetFixedText(Data().AddressBook[0].CBName, u"Office");
  EXPECT_EQ(MakeUniqueName(kListAddressBook, name, -1, 15), "Office");  // never searched
}

TEST_F(ListEditTest, NewChannelFromTemplate) {
  CHData& tpl = ChannelTemplate();
  // ChannelTemplate returns a reference to one shared record, so the test keeps a copy and writes
  // it back at the end.
  const CHData saved = tpl;
  tpl = Data().Channels[0];
  tpl.Valid = 1;
  tpl.RX_Fre = 446.0;
  platform::SetFixedText(tpl.Name, u"Channel 1");
  UseChannel(0, "Channel 1");
  const CHData made = NewChannelFromTemplate(8);
  EXPECT_EQ(made.ID, 8);
  // The new channel is not in use, though the template has Valid = 1.
  EXPECT_EQ(made.Valid, 0);
  EXPECT_EQ(made.RX_Fre, 446.0);
  EXPECT_EQ(Name(made.Name), "Channel 2");
  EXPECT_EQ(made.Name[9], '\0');                                 // the name ends with a 0 byte
  EXPECT_EQ(Name(NewChannelFromTemplate(1).Name), "Channel 1");  // its own slot is skipped
  tpl = saved;
}

// The channels made at once are the channels made one call at a time.
TEST_F(ListEditTest, NewChannelsFromTemplateEqualOneCallPerChannel) {
  struct Case {
    const char* what;
    const char* templateName;
    // Pairs of index and name. Where "Channel 1" is held twice, channel 1 skips its own record but
    // still finds the other holder, and with "Channel 2" taken too it gets "Channel 3".
    std::vector<std::pair<int, const char*>> used;
  } cases[] = {
      {"the template's name is free", "Channel 1", {{3, "Other"}}},
      {"a run of counter names",
       "Channel 1",
       {{0, "Channel 1"}, {1, "Channel 2"}, {2, "Channel 3"}, {5, "Channel 4"}}},
      {"a name two channels hold is never free",
       "Channel 1",
       {{0, "Channel 1"}, {1, "Channel 1"}, {2, "Channel 2"}}},
      {"a channel's own name beyond the run", "Home", {{0, "Home"}, {1, "Home1"}, {7, "Home3"}}},
      {"the VFO channels count", "VFO", {{kVfoAIndex, "VFO"}, {kVfoBIndex, "VFO1"}}},
      {"a long name loses its first characters",
       "ABCDEFGHIJKLMNOP",
       {{0, "ABCDEFGHIJKLMNOP"}, {1, "BCDEFGHIJKLMNOP1"}}},
  };
  CHData& tpl = ChannelTemplate();
  const CHData saved = tpl;
  for (const Case& c : cases) {
    for (CHData& ch : Data().Channels) ch.Valid = 0;
    for (const auto& [index, name] : c.used) UseChannel(index, name);
    platform::SetFixedText(tpl.Name, QString::fromLatin1(c.templateName));
    tpl.RX_Fre = 440.0;
    std::vector<CHData> made(kChannelCount);
    NewChannelsFromTemplate(made);
    // One call per channel scans every channel: a sample of them, and every channel in use.
    std::set<int> numbers = {kVfoAIndex + 1, kVfoBIndex + 1};
    for (int n = 1; n <= 12; ++n) numbers.insert(n);
    for (int n = 500; n <= kChannelCount; n += 500) numbers.insert(n);
    for (const auto& used : c.used) numbers.insert(used.first + 1);
    for (const int n : numbers) {
      const CHData one = NewChannelFromTemplate(static_cast<int16_t>(n));
      const CHData& batch = made[static_cast<size_t>(n - 1)];
      // The whole record is compared and not just the name, so the bytes after the end of the name
      // have to match as well.
      ASSERT_EQ(std::memcmp(&one, &batch, sizeof one), 0)
          << c.what << ": channel " << n << " " << Name(one.Name).toStdString() << " against "
          << Name(batch.Name).toStdString();
    }
  }
  tpl = saved;
}

TEST_F(ListEditTest, RowMoves) {
  UseChannel(0, "One");
  UseChannel(1, "Two");
  UseChannel(kMemoryChannelCount - 1, "Last");
  UseZone(0, "Z1", {0, 1});
  UseZone(1, "Z2", {1});
  UseContact(0, "A", 1, 1);
  UseContact(1, "B", 2, 1);
  Data().Header.Option.Work_Zone1 = 1;

  // A move swaps the row with its neighbour and returns the new row. The IDs stay with the slots,
  // while zone members follow their channels, which turns {0, 1} into {1, 0}.
  EXPECT_EQ(MoveListRowDown(kListChannels, 1), 2);
  EXPECT_EQ(Name(Data().Channels[1].Name), "One");
  EXPECT_EQ(Data().Channels[0].ID, 1);
  EXPECT_EQ(Data().Channels[1].ID, 2);
  EXPECT_EQ(Members(Data().Zones[0]), (std::vector<int16_t>{1, 0}));
  EXPECT_EQ(MoveListRowUp(kListChannels, 2), 1);
  EXPECT_EQ(Name(Data().Channels[0].Name), "One");

  // No move is possible up from the top, down from the last memory channel into the VFOs, or for a
  // VFO row; the last memory channel may still go up.
  EXPECT_EQ(MoveListRowUp(kListChannels, 1), std::nullopt);
  EXPECT_EQ(MoveListRowDown(kListChannels, kMemoryChannelCount), std::nullopt);
  EXPECT_EQ(MoveListRowUp(kListChannels, kVfoAIndex + 1), std::nullopt);
  EXPECT_EQ(MoveListRowUp(kListChannels, kMemoryChannelCount), kMemoryChannelCount - 1);

  EXPECT_EQ(MoveListRowUp(kListZones, 2), 1);
  EXPECT_EQ(Name(Data().Zones[0].ZoneName), "Z2");
  EXPECT_EQ(Data().Zones[0].ID, 1);
  // The working zone is stored as an index and follows zone "Z2" from 1 to 0.
  EXPECT_EQ(Data().Header.Option.Work_Zone1, 0);
  EXPECT_EQ(MoveListRowDown(kListZones, kZoneCount), std::nullopt);
  EXPECT_EQ(MoveListRowDown(kListZones, kZoneCount - 1), kZoneCount);

  // Contacts move only in an edition that lets them.
  EXPECT_EQ(MoveListRowDown(kListContacts, 1), std::nullopt);
  EXPECT_EQ(Name(Data().Contacts[0].Name), "A");
  EditionParams params = EditionAParams();
  params.movableListKinds = {0, 2, 5};
  SetEdition(params);
  EXPECT_EQ(MoveListRowDown(kListContacts, 1), 2);
  EXPECT_EQ(Name(Data().Contacts[0].Name), "B");
  EXPECT_EQ(Data().Contacts[0].ID, 1);
  EXPECT_EQ(MoveListRowDown(kListContacts, kContactCount), std::nullopt);
}

TEST(GridHeaders, EveryCaptionHasATextInEveryLanguage) {
  testsupport::ScopedProgramFolders folders;
  // The id is a base for the list plus the column: 10300 + 4 for scan lists. The DMR IDs show the
  // same captions as the contacts, as the last check of the test confirms.
  EXPECT_EQ(GridHeaderTextId(kListChannels, 0), 10000);
  EXPECT_EQ(GridHeaderTextId(kListScanLists, 4), 10304);
  EXPECT_EQ(GridHeaderTextId(kListDmrIds, 3), 10503);
  for (const char* file : {"english.ini", "chinese.ini", "Tchinese.ini"}) {
    platform::IniFile ini(testsupport::SourceResourcesFolder() + "/language/" + file);
    for (int16_t kind = 0; kind < kListKindCount; ++kind) {
      const int columns = GridColumnCount(kind);
      // Makes sure the loop below looks at one caption or more: it ends at columns - 2, so a count
      // of 1 would skip the kind unnoticed.
      ASSERT_GT(columns, 1) << kind;
      for (int c = 0; c <= columns - 2; ++c) {
        const int id = GridHeaderTextId(kind, c);
        EXPECT_FALSE(ini.Value("OTHER", QString::number(id)).isEmpty()) << file << " " << id;
      }
    }
  }
  EXPECT_EQ(GridHeaderTexts(kListRadioIds, GridColumnCount(kListRadioIds)).size(), 4);
  EXPECT_EQ(GridHeaderTexts(kListDmrIds, 11), GridHeaderTexts(kListContacts, 11));
}

}  // namespace

namespace {

// New data must not be filled from a record copied out of the old set: InitAllData drops the flag,
// and the paste then has nothing to work with and fails.
TEST_F(ListEditTest, NewDataEmptiesTheClipboard) {
  model::ListCopy(model::kListChannels, 1);
  ASSERT_TRUE(model::Clipboard().filled[model::kListChannels]);
  model::InitAllData();
  EXPECT_FALSE(model::Clipboard().filled[model::kListChannels]);
  EXPECT_FALSE(model::ListPaste(model::kListChannels, 2));
}

}  // namespace

namespace {

// Names records one after another as a reader does, storing each answer.
QStringList NameInOrder(const std::vector<int>& order) {
  QStringList out;
  for (int n : order) {
    // Here n is also the record to skip, so a name it already holds counts as free for it.
    const QString name = model::DefaultChannelName(n);
    model::CHData& ch = model::Working().Channels[n];
    // The answer has to be stored before the next call, or that call would find the same name
    // still free.
    ch.Valid = 1;
    platform::SetFixedText(ch.Name, name);
    out << name;
  }
  return out;
}

// Names the same records twice, without and with a UniqueNameBatch alive, and expects equal lists.
// For the gaps case these are Channel 1, 3, 5 and 6, since other records hold 2 and 4.
TEST_F(ListEditTest, NameBatchGivesTheNamesOfOneCallAtATime) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, const char*>> existing;  // records in use before
    std::vector<int> order;
  } cases[] = {
      {"empty list", {}, {0, 1, 2, 3, 4, 5}},
      {"gaps taken by other records", {{10, "Channel 2"}, {11, "Channel 4"}}, {0, 1, 2, 3}},
      {"a record's own old name is free for it", {{1, "Channel 1"}, {2, "Channel 2"}}, {1, 2, 3}},
      {"a name that falls free is reused", {{0, "Channel 1"}, {5, "Channel 3"}}, {0, 1, 5, 6}},
      {"ten and more", {}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
  };
  for (const auto& c : cases) {
    // Naming changes the records, so both runs need this same start.
    const auto prepare = [&] {
      for (auto& ch : model::Working().Channels) ch.Valid = 0;
      for (const auto& [index, name] : c.existing) {
        model::Working().Channels[index].Valid = 1;
        platform::SetFixedText(model::Working().Channels[index].Name, QString::fromLatin1(name));
      }
    };
    prepare();
    const QStringList plain = NameInOrder(c.order);
    prepare();
    QStringList batched;
    {
      // The batch is not passed on; it takes effect by being alive while DefaultChannelName is
      // called, and the block ends it with the second run.
      const model::UniqueNameBatch batch(model::kListChannels);
      batched = NameInOrder(c.order);
    }
    EXPECT_EQ(batched, plain) << c.what;
  }
}

}  // namespace

namespace {

// A reader stores named records too, between the calls for unnamed ones.
TEST_F(ListEditTest, NameBatchSeesRecordsStoredBetweenCalls) {
  for (auto& ch : model::Working().Channels) ch.Valid = 0;
  // Built while no channel is in use. Names stored afterwards must still count, or the call at the
  // end would answer "Channel 1" instead of "Channel 4".
  const model::UniqueNameBatch batch(model::kListChannels);
  for (int n : {0, 1, 2}) {
    model::Working().Channels[n].Valid = 1;
    platform::SetFixedText(model::Working().Channels[n].Name,
                           QStringLiteral("Channel %1").arg(n + 1));
  }
  EXPECT_EQ(model::DefaultChannelName(3), QStringLiteral("Channel 4"));
}

}  // namespace
