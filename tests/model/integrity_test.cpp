// Reference fix-ups after records are freed, stored, pasted or swapped.
#include "model/integrity.h"

#include <gtest/gtest.h>

#include <functional>

#include "list_services_fixture.h"
#include "model/list_edit.h"
#include "model/lookups.h"
#include "model/signal_code_refs.h"

namespace {

using namespace model;

using modeltest::Scenario;

// Each scenario gives a title, the data to set up, the action and the checks. Titles count records
// from 1 while the tables count from 0, and the reference fields differ in which of the two they
// hold.
class IntegrityTest : public modeltest::ListServicesTest {
 protected:
  // The old Valid must be read before it is cleared: UpdateChannelRefs takes the one-based number
  // and the previous state, and compares that with the record to see whether its use changed.
  static void Free(int channel) {
    const int16_t old = Data().Channels[channel].Valid;
    Data().Channels[channel].Valid = 0;
    UpdateChannelRefs(channel + 1, old);
  }
  static void UseChannels(int count) {
    for (int c = 0; c < count; ++c) UseChannel(c, QStringLiteral("Ch %1").arg(c + 1));
  }
};

TEST_F(IntegrityTest, FreedChannels) {
  Run({
      {"channel 1 leaves zone 3 (members 1, 5, 7); A and B were channel 1",
       [] {
         UseChannels(8);
         UseZone(2, "Z3", {0, 4, 6});
       },
       [] { Free(0); },
       [] {
         // Both work channels pointed at the channel that left. A takes the first remaining
         // member, 4, and B the next one, 6, so they do not fall on the same channel.
         const ZoneData& z = Data().Zones[2];
         EXPECT_EQ(Members(z), (std::vector<int16_t>{4, 6}));
         EXPECT_EQ(z.CurWorkCH, 4);
         EXPECT_EQ(z.CurWorkCH_Sub, 6);
       }},
      {"A was channel 1, B channel 5: A moves on, B stays",
       [] {
         UseChannels(8);
         UseZone(2, "Z3", {0, 4, 6}).CurWorkCH_Sub = 4;
       },
       [] { Free(0); },
       [] {
         // B still names a member and is not touched, even though A now lands on the same channel.
         EXPECT_EQ(Data().Zones[2].CurWorkCH, 4);
         EXPECT_EQ(Data().Zones[2].CurWorkCH_Sub, 4);
       }},
      {"the only member of a zone: the zone is freed",
       [] {
         UseChannels(3);
         UseZone(0, "Z1", {2});
       },
       [] { Free(2); },
       [] {
         EXPECT_EQ(Data().Zones[0].Valid, 0);
         EXPECT_EQ(Data().Zones[0].CHs, 0);
       }},
      {"scan list 2's only member: the list is freed and its priorities cleared",
       [] {
         UseChannels(6);
         ScanData& s = UseScanList(1, "S2", {4});
         // Priority values are the zero-based channel plus 2, so 6 is channel index 4, the member
         // being freed. The 1 is a fixed choice that normally survives; it is cleared here because
         // the whole list goes.
         s.ScanSet.Scn_PriorityCH1 = 6;
         s.ScanSet.Scn_PriorityCH2 = 1;
       },
       [] { Free(4); },
       [] {
         const ScanData& s = Data().ScanLists[1];
         EXPECT_EQ(s.Valid, 0);
         EXPECT_EQ(s.ScanSet.Scn_PriorityCH1, 0);
         EXPECT_EQ(s.ScanSet.Scn_PriorityCH2, 0);
       }},
      {"priority channel 1 (value 2) goes, the fixed choice (1) stays",
       [] {
         UseChannels(4);
         UseScanList(0, "S1", {0, 1}).ScanSet.Scn_PriorityCH1 = 2;
         // List S4 holds channels 1 and 2, so its priority value 2, channel index 0, names a
         // channel outside the list. It has to be cleared all the same.
         UseScanList(3, "S4", {1, 2}).ScanSet.Scn_PriorityCH2 = 2;  // not even a member
         Data().ScanLists[3].ScanSet.Scn_PriorityCH1 = 1;
       },
       [] { Free(0); },
       [] {
         EXPECT_EQ(Data().ScanLists[0].ScanSet.Scn_PriorityCH1, 0);
         EXPECT_EQ(Members(Data().ScanLists[0]), (std::vector<int16_t>{1}));
         EXPECT_EQ(Data().ScanLists[3].ScanSet.Scn_PriorityCH2, 0);
         EXPECT_EQ(Data().ScanLists[3].ScanSet.Scn_PriorityCH1, 1);
       }},
      {"the analogue alarm channel moves to the lowest analogue channel",
       [] {
         UseChannel(0, "D", 1);
         UseChannel(3, "A1", 0);
         UseChannel(7, "A2", 0);
         // Both alarm fields hold zero-based channels. Index 7 is the only analogue channel left
         // once 3 is freed, and the digital alarm stays on 0.
         Data().Header.Alert.AnaChan = 3;
         Data().Header.Alert.DigiChan = 0;
       },
       [] { Free(3); },
       [] {
         EXPECT_EQ(Data().Header.Alert.AnaChan, 7);
         EXPECT_EQ(Data().Header.Alert.DigiChan, 0);
       }},
      {"no analogue channel left: alarm channel 0",
       [] {
         UseChannel(1, "D", 1);
         UseChannel(3, "A1", 0);
         // The fallback is plain 0 even though channel 0 is not in use here, so a reader of
         // AnaChan cannot take it as proof of a valid channel.
         Data().Header.Alert.AnaChan = 3;
       },
       [] { Free(3); }, [] { EXPECT_EQ(Data().Header.Alert.AnaChan, 0); }},
      {"a VFO never leaves zones or scan lists",
       [] {
         UseChannel(kVfoAIndex, "VFO A");
         UseZone(0, "Z", {kVfoAIndex});
       },
       [] { Free(kVfoAIndex); }, [] { EXPECT_EQ(Data().Zones[0].CHs, 1); }},
      {"unchanged use: only the alarm channels are chosen again",
       [] {
         UseChannels(2);
         UseZone(0, "Z", {0, 1});
         // Channel 900 is not in use. The old state passed below equals the current one, so the
         // zone keeps both members, yet the alarm channel is still corrected to 0.
         Data().Header.Alert.AnaChan = 900;
       },
       [] { UpdateChannelRefs(1, 1); },
       [] {
         EXPECT_EQ(Data().Header.Alert.AnaChan, 0);
         EXPECT_EQ(Data().Zones[0].CHs, 2);
       }},
  });
}

TEST_F(IntegrityTest, RadioIdsAndContacts) {
  Run({
      {"channels on freed radio ID 2 move to the lowest one in use",
       [] {
         UseRadioId(0, "R1", 1);
         UseRadioId(1, "R2", 2);
         // Own_ID is zero-based, whereas UpdateRadioIdRefs takes the one-based number and the
         // previous Valid: Own_ID 1 is the radio ID freed as number 2.
         UseChannel(0, "a").Own_ID = 1;
         UseChannel(1, "b").Own_ID = 0;
       },
       [] {
         Data().RadioIds[1].Valid = 0;
         UpdateRadioIdRefs(2, 1);
       },
       [] {
         EXPECT_EQ(Data().Channels[0].Own_ID, 0);
         EXPECT_EQ(Data().Channels[1].Own_ID, 0);
       }},
      {"the only radio ID after all were freed serves every channel",
       [] {
         UseChannel(0, "a").Own_ID = 7;
         UseChannel(1, "b").Own_ID = 9;
         Data().Channels[2].Own_ID = 9;  // not in use
       },
       [] {
         // The previous state 0 marks the ID as newly in use. Being the only one, it replaces the
         // stale 7 and 9 on the channels in use; channel index 2 is not in use and keeps its 9.
         UseRadioId(4, "R5", 5);
         UpdateRadioIdRefs(5, 0);
       },
       [] {
         EXPECT_EQ(Data().Channels[0].Own_ID, 4);
         EXPECT_EQ(Data().Channels[1].Own_ID, 4);
         EXPECT_EQ(Data().Channels[2].Own_ID, 9);
       }},
      {"a group call made private leaves the group lists; its lists' channels get none",
       [] {
         UseContact(0, "G", 9, 1);
         UseContact(1, "H", 8, 1);
         UseGroupList(0, "only", {0});
         UseGroupList(1, "two", {1, 0});
         // GroupID is one-based with 0 for none, while a group list's ContactID entries are
         // zero-based contacts.
         UseChannel(0, "a").GroupID = 1;
         UseChannel(1, "b").GroupID = 2;
       },
       [] {
         Data().Contacts[0].Call_Type = 0;
         // The arguments are the one-based contact, its previous Valid and its previous call type.
         // The contact is still valid here, so the change from type 1 to 0 is what removes it from
         // the lists.
         UpdateContactRefs(1, 1, 1);
       },
       [] {
         // The first list loses its only member and is freed, so channel a drops to 0. The second
         // closes the gap, moving contact 1 into slot 0, and channel b keeps its list.
         EXPECT_EQ(Data().GroupLists[0].Valid, 0);
         EXPECT_EQ(Data().GroupLists[1].G_Count, 1);
         EXPECT_EQ(Data().GroupLists[1].ContactID[0], 1);
         EXPECT_EQ(Data().Channels[0].GroupID, 0);
         EXPECT_EQ(Data().Channels[1].GroupID, 2);
       }},
      {"one-touch keys: a freed contact is dropped, a changed call type follows",
       [] {
         UseContact(0, "A", 1, 1);
         UseContact(1, "B", 2, 1);
         OneKeyEntry* keys = Data().Header.OneKey.OneKeys.data();
         // The third value is 2 for a contact key, the fourth is the one-based contact row and the
         // fifth the call kind. The last key also names row 2 but is of another sort, so its kind
         // must stay 1.
         keys[0] = {0, 0, 2, 1, 1, 0, 0, 0};  // contact row 1
         keys[1] = {0, 0, 2, 2, 1, 0, 0, 0};  // contact row 2
         keys[2] = {0, 0, 1, 2, 1, 0, 0, 0};  // not a contact key
       },
       [] {
         Data().Contacts[0].Valid = 0;
         UpdateContactRefs(1, 1, 1);
         Data().Contacts[1].Call_Type = 2;
         UpdateContactRefs(2, 1, 1);
       },
       [] {
         const auto& keys = Data().Header.OneKey.OneKeys;
         // A row of 0 means no contact. Call type 2 on the contact becomes kind 3 on the key, so
         // the two numberings must not be copied straight across.
         EXPECT_EQ(keys[0].CallList, 0);
         EXPECT_EQ(keys[1].CallList, 2);
         EXPECT_EQ(keys[1].CallKind, 3);  // all call
         EXPECT_EQ(keys[2].CallKind, 1);
       }},
      {"channels on a freed contact move to the first one in use",
       [] {
         UseContact(2, "A", 1, 0);
         UseContact(5, "B", 2, 1);
         // Call_ID is zero-based: 5 is the contact freed below as number 6, and the lowest contact
         // left is index 2.
         UseChannel(0, "a").Call_ID = 5;
       },
       [] {
         Data().Contacts[5].Valid = 0;
         UpdateContactRefs(6, 1, 1);
       },
       [] { EXPECT_EQ(Data().Channels[0].Call_ID, 2); }},
      {"the only contact serves every channel", [] { UseChannel(0, "a").Call_ID = 40; },
       [] {
         UseContact(3, "A", 1, 1);
         UpdateContactRefs(4, 0, 0);
       },
       [] { EXPECT_EQ(Data().Channels[0].Call_ID, 3); }},
  });
}

TEST_F(IntegrityTest, ListReferences) {
  Run({
      {"group list 300 is out of range",
       [] {
         // GroupID 3 is list index 2, which is in use and therefore stays; 300 lies beyond the
         // table and must be refused before it is used as an index.
         UseChannel(0, "a").GroupID = 300;
         UseChannel(1, "b").GroupID = 3;
         UseGroupList(2, "G3", {0});
       },
       [] { UpdateChannelGroupRefs(0); },
       [] {
         EXPECT_EQ(Data().Channels[0].GroupID, 0);
         EXPECT_EQ(Data().Channels[1].GroupID, 3);
       }},
      {"scan list not in use: none (255)",
       [] {
         // ScanList is zero-based, so 0 is a real list and 255 has to stand for none. List index 3
         // is not in use, index 4 is.
         UseChannel(0, "a").ScanList = 3;
         UseChannel(1, "b").ScanList = 4;
         UseScanList(4, "S5", {1});
       },
       [] { UpdateChannelScanRefs(); },
       [] {
         EXPECT_EQ(Data().Channels[0].ScanList, 255);
         EXPECT_EQ(Data().Channels[1].ScanList, 4);
       }},
      {"zones: work zones keep-or-first, priority zones off when gone",
       [] {
         UseChannels(3);
         UseZone(1, "Z2", {0});
         UseZone(4, "Z5", {1, 2});
         OptionData& o = Data().Header.Option;
         // Work zones are zero-based and must name some zone, so an unused one falls back to the
         // first in use, index 1. Priority zones are one-based and can be switched off with 0.
         o.Work_Zone1 = 0;
         o.Work_Zone2 = 4;
         o.PriZoneA = 1;    // zone 1, not in use
         o.PriZoneB = 255;  // beyond the table
       },
       [] { UpdateZoneRefs(); },
       [] {
         const OptionData& o = Data().Header.Option;
         EXPECT_EQ(o.Work_Zone1, 1);
         EXPECT_EQ(o.Work_Zone2, 4);
         EXPECT_EQ(o.PriZoneA, 0);
         EXPECT_EQ(o.PriZoneB, 0);
       }},
      {"zones: scan members get their zone, members in no zone leave",
       [] {
         UseChannels(4);
         // Channel 0 is in zones 1 and 3, and the lower one wins. Channel 3 is in neither, so it
         // leaves the scan list and the members after it move up together with their zones.
         UseZone(1, "Z2", {2, 0});
         UseZone(3, "Z4", {0, 1});
         UseScanList(0, "S", {0, 3, 1, 2});
         ScanData& unused = UseScanList(5, "free", {1, 3});
         unused.Valid = 0;
       },
       [] { UpdateZoneRefs(); },
       [] {
         const ScanData& s = Data().ScanLists[0];
         EXPECT_EQ(Members(s), (std::vector<int16_t>{0, 1, 2}));
         EXPECT_EQ(s.Zone_Index[0], 1);
         EXPECT_EQ(s.Zone_Index[1], 3);
         EXPECT_EQ(s.Zone_Index[2], 1);
         // A list not in use gets the zones but keeps its members.
         EXPECT_EQ(Data().ScanLists[5].CHs, 2);
         EXPECT_EQ(Data().ScanLists[5].Zone_Index[0], 3);
         EXPECT_EQ(Data().ScanLists[5].Zone_Index[1], -1);
       }},
      {"FM work channel: keep-or-first over channels 1 to 100",
       [] {
         Data().FmChannels[7].Valid = 1;
         // This entry is in use but lies just past the memory channels, so it may not stay the
         // work channel and the first valid memory, 7, takes over.
         Data().FmChannels[kFmMemoryCount].Valid = 1;
         Data().Header.Option.Work_FMCH = kFmMemoryCount;
       },
       [] { UpdateFMRefs(); }, [] { EXPECT_EQ(Data().Header.Option.Work_FMCH, 7); }},
      {"auto-repeater offsets that name an empty entry are switched off",
       [] {
         Data().AutoRepFreqs[0] = 0.6;
         // The offset fields are one-based with 0 for off. A frequency as small as 0.0005 already
         // counts as empty, so the test for an empty entry is not a comparison with exactly 0.
         Data().AutoRepFreqs[1] = 0.0005;
         Data().Header.Option.UhfAutoRep = 1;
         Data().Header.Option.VhfAutoRep = 2;
       },
       [] { UpdateAutoRepRefs(); },
       [] {
         EXPECT_EQ(Data().Header.Option.UhfAutoRep, 1);
         EXPECT_EQ(Data().Header.Option.VhfAutoRep, 0);
       }},
  });
}

TEST_F(IntegrityTest, SignallingReferences) {
  Run({
      {"no 2-tone code in use: the 2-tone code becomes 0",
       [] { UseChannel(0, "a").RPGRCODE_2T = 5; }, [] { UpdateChannelSignalRefs(); },
       [] { EXPECT_EQ(Data().Channels[0].RPGRCODE_2T, 0); }},
      {"codes not in use fall back to the first in use",
       [] {
         CHData& ch = UseChannel(0, "a");
         // DTMFCode and RPGRCODE_5T are zero-based and fall back to 5 and 9, the indices filled
         // below. R2ToneDecGroup is one-based, so decode entry 6 appears as 7.
         ch.DTMFCode = 3;
         ch.RPGRCODE_5T = 2;
         ch.R2ToneDecGroup = 20;           // beyond the 16 entries
         Data().Channels[1].DTMFCode = 3;  // not in use: left alone
         // A DTMF entry counts as in use when its Length is not 0; the other tables have a Valid
         // field.
         Data().Header.DTMF.EncInfo[5].Length = 2;
         Data().Header.Tone5.Info[9].Valid = 1;
         Data().Tone2Decode[6].Valid = 1;
       },
       [] { UpdateChannelSignalRefs(); },
       [] {
         EXPECT_EQ(Data().Channels[0].DTMFCode, 5);
         EXPECT_EQ(Data().Channels[0].RPGRCODE_5T, 9);
         EXPECT_EQ(Data().Channels[0].R2ToneDecGroup, 7);
         EXPECT_EQ(Data().Channels[1].DTMFCode, 3);
       }},
      {"alarm code by its signalling; quick calls kept or cleared",
       [] {
         Data().Header.DTMF.EncInfo[2].Length = 1;
         Data().Header.Tone2.Inf[0].Valid = 1;
         // Tone type 1 selects the DTMF table, where entry 2 is the first in use. Had the 2-tone
         // table been searched, the alarm code would become 0.
         Data().Header.Alert.ToneType = 1;
         Data().Header.Alert.Tone_ID = 9;
         auto& calls = Data().Header.OneKey.Q_Call;
         // Each pair is the signalling and a one-based code, so DTMF code 3 is entry 2. A code not
         // in use is cleared to 0 rather than moved to another, and without signalling the number
         // is left alone.
         calls[0] = {1, 3};   // DTMF code 3: in use
         calls[1] = {2, 2};   // 2-tone code 2: not in use
         calls[2] = {3, 1};   // 5-tone code 1: not in use
         calls[3] = {0, 77};  // no signalling
       },
       [] { UpdateChannelSignalRefs(); },
       [] {
         EXPECT_EQ(Data().Header.Alert.Tone_ID, 2);
         const auto& calls = Data().Header.OneKey.Q_Call;
         EXPECT_EQ(calls[0].Call_ID, 3);
         EXPECT_EQ(calls[1].Call_ID, 0);
         EXPECT_EQ(calls[2].Call_ID, 0);
         EXPECT_EQ(calls[3].Call_ID, 77);
       }},
  });
  // Codes left over from the scenarios would change which one is the first in use, so the direct
  // checks start from emptied data.
  ResetWorking();
  Data().Header.Tone2.Inf[23].Valid = 1;
  // CheckTwoToneRef takes one-based codes and answers 0 for one not in use. Check2ToneRef takes
  // zero-based ones and falls back to the first in use, so -1 gives 23 for the same entry.
  EXPECT_EQ(lists::CheckTwoToneRef(24), 24);
  EXPECT_EQ(lists::CheckTwoToneRef(25), 0);
  EXPECT_EQ(lists::CheckTwoToneRef(0), 0);
  EXPECT_EQ(Check2ToneRef(-1), 23);  // outside the list: the first in use
}

TEST_F(IntegrityTest, Swaps) {
  Run({
      {"zones 1 and 2 swap: work zones and scan member zones follow",
       [] {
         Data().Header.Option.Work_Zone1 = 0;
         Data().Header.Option.Work_Zone2 = 7;
         ScanData& s = UseScanList(0, "S", {3, 4, 5});
         s.Zone_Index[0] = 0;
         s.Zone_Index[1] = 1;
         s.Zone_Index[2] = 2;
       },
       [] { UpdateRefsAfterSwap(0, 1, kListZones); },
       [] {
         EXPECT_EQ(Data().Header.Option.Work_Zone1, 1);
         EXPECT_EQ(Data().Header.Option.Work_Zone2, 7);
         const ScanData& s = Data().ScanLists[0];
         EXPECT_EQ(s.Zone_Index[0], 1);
         EXPECT_EQ(s.Zone_Index[1], 0);
         EXPECT_EQ(s.Zone_Index[2], 2);
       }},
      {"zone swap: priority and power-on zones follow their zones",
       [] {
         // The priority zones are one-based, so 1 becomes 2, and a 0 means none and must not be
         // taken for zone index 0. The power-on zones are zero-based, so 1 becomes 0.
         Data().Header.Option.PriZoneA = 1;  // zone 1
         Data().Header.Option.PriZoneB = 0;  // none
         Data().PowerOn.StartZone1 = 1;      // zone 2
         Data().PowerOn.StartZone2 = 5;
         Data().PowerOn.StartCurChan1 = 3;  // a position within the zone
       },
       [] { UpdateRefsAfterSwap(0, 1, kListZones); },
       [] {
         EXPECT_EQ(Data().Header.Option.PriZoneA, 2);
         EXPECT_EQ(Data().Header.Option.PriZoneB, 0);
         EXPECT_EQ(Data().PowerOn.StartZone1, 0);
         EXPECT_EQ(Data().PowerOn.StartZone2, 5);
         EXPECT_EQ(Data().PowerOn.StartCurChan1, 3);
       }},
      {"channels 3 and 4 swap: every channel reference follows",
       [] {
         UseZone(0, "Z", {2, 3, 9});
         Data().Zones[0].CurWorkCH = 3;
         Data().Zones[0].CurWorkCH_Sub = 2;
         ScanData& s = UseScanList(0, "S", {3, 2});
         // Priority values carry an offset of 2: 5 is channel index 3 and becomes 4, index 2. The
         // value 1 is the fixed choice and does not take part.
         s.ScanSet.Scn_PriorityCH1 = 5;  // channel 4
         s.ScanSet.Scn_PriorityCH2 = 1;
         Data().Header.Alert.AnaChan = 2;
         Data().Header.Alert.DigiChan = 3;
         // The APRS channels are one-based, so 3 is channel index 2 and becomes 4. The values for
         // the current channel and VFO B lie outside the swapped pair.
         Data().APRS.DigiUpChan0 = 3;     // channel 3
         Data().APRS.DigiUpChan1 = 0;     // the current channel
         Data().APRS.DigiUpChan2 = 4002;  // VFO B
         // This 2 equals a swapped channel index but is a position within a zone, so it must not
         // be rewritten.
         Data().PowerOn.StartCurChan1 = 2;
       },
       [] { UpdateRefsAfterSwap(2, 3, kListChannels); },
       [] {
         const ZoneData& z = Data().Zones[0];
         EXPECT_EQ(Members(z), (std::vector<int16_t>{3, 2, 9}));
         EXPECT_EQ(z.CurWorkCH, 2);
         EXPECT_EQ(z.CurWorkCH_Sub, 3);
         const ScanData& s = Data().ScanLists[0];
         EXPECT_EQ(Members(s), (std::vector<int16_t>{2, 3}));
         EXPECT_EQ(s.ScanSet.Scn_PriorityCH1, 4);
         EXPECT_EQ(s.ScanSet.Scn_PriorityCH2, 1);
         EXPECT_EQ(Data().Header.Alert.AnaChan, 3);
         EXPECT_EQ(Data().Header.Alert.DigiChan, 2);
         EXPECT_EQ(Data().APRS.DigiUpChan0, 4);
         EXPECT_EQ(Data().APRS.DigiUpChan1, 0);
         EXPECT_EQ(Data().APRS.DigiUpChan2, 4002);
         // The position in the zone now leads to another channel index, because the member list
         // itself was rewritten in place with its order kept.
         EXPECT_EQ(Data().PowerOn.StartCurChan1, 2);
       }},
      {"other kinds change nothing", [] { Data().Header.Option.Work_Zone1 = 0; },
       [] { UpdateRefsAfterSwap(0, 1, kListScanLists); },
       [] { EXPECT_EQ(Data().Header.Option.Work_Zone1, 0); }},
  });
}

TEST_F(IntegrityTest, RepointContactAndChannelCombo) {
  UseChannel(0, "a").PendingContact = 7;
  UseChannel(1, "b").PendingContact = 8;
  Data().Channels[2].PendingContact = 7;  // not in use
  Data().Header.OneKey.OneKeys[0] = {0, 0, 2, 8, 1, 0, 0, 0};
  UseGroupList(0, "G", {7, 1, 7});
  // Contacts are given zero-based. A waiting channel gets Call_ID 2 and its PendingContact goes to
  // -1, so it is not repointed again; the one-based key row 8 becomes 3, and both entries of 7 in
  // the group list change.
  RepointContact(7, 2);
  EXPECT_EQ(Data().Channels[0].PendingContact, -1);
  EXPECT_EQ(Data().Channels[0].Call_ID, 2);
  EXPECT_EQ(Data().Channels[1].PendingContact, 8);
  EXPECT_EQ(Data().Channels[2].PendingContact, 7);
  EXPECT_EQ(Data().Header.OneKey.OneKeys[0].CallList, 3);
  EXPECT_EQ(Data().GroupLists[0].ContactID[0], 2);
  EXPECT_EQ(Data().GroupLists[0].ContactID[2], 2);

  UseChannel(4, "d4", 1).ID = 3;  // numbers out of order are sorted
  UseChannel(kVfoAIndex, "VFO A", 1);
  ComboBoxState box;
  // The entry's value is the channel's own ID, 3, and not its position 4. Channels a and b are of
  // the other type, and the last argument of 0 leaves out the VFO although its type matches.
  FillChannelCombo(box, 1, "none", 0);
  ASSERT_EQ(box.entries.size(), 2u);
  EXPECT_EQ(box.entries[0], (ComboEntry{"none", 0}));
  EXPECT_EQ(box.entries[1], (ComboEntry{"d4", 3}));
  // Type -1 takes both types, an empty text adds no entry for none, and 1 lets the VFO in. The
  // list is rebuilt, not extended: four entries, not six.
  FillChannelCombo(box, -1, "", 1);
  ASSERT_EQ(box.entries.size(), 4u);
  EXPECT_EQ(box.entries[0].value, 1);
  EXPECT_EQ(box.entries[1].value, 2);
  EXPECT_EQ(box.entries[2], (ComboEntry{"d4", 3}));
  EXPECT_EQ(box.entries[3].value, kVfoAIndex + 1);

  EXPECT_EQ(OneKeyCallType(1), 0);
  EXPECT_EQ(OneKeyCallType(2), 2);
  // Values other than 1 and 2 give call type 1, a group call, including the unset 0 and the
  // out-of-range 9.
  EXPECT_EQ(OneKeyCallType(0), 1);
  EXPECT_EQ(OneKeyCallType(9), 1);
}

TEST_F(IntegrityTest, GridsToRedrawAreAnnounced) {
  // Declared before the observer that points at it, so the log outlives the registration.
  modeltest::GridLog log;
  ScopedGridObserver scoped(&log);
  UseChannels(2);
  Free(1);
  UpdateChannelRefs(1, 1);  // use unchanged: nothing to redraw
  UpdateChannelGroupRefs(0);
  UpdateChannelGroupRefs(1);
  UpdateChannelSignalRefs();
  // The comparison covers order and number, so a surplus announcement fails the test just as a
  // missing one does.
  EXPECT_EQ(log.kinds, (std::vector<int16_t>{kListZones, kListChannels, kListChannels}));
}

TEST_F(IntegrityTest, SeamsCarryTheReplaceableFixUps) {
  static int calls = 0;
  // A static local lets the lambdas below count without a capture. It keeps its value when the
  // test is repeated in one process, hence the reset.
  calls = 0;
  Seams().UpdateRefsAfterSwap = [](int32_t, int32_t, int16_t) { ++calls; };
  Seams().UpdateChannelScanRefs = [] { ++calls; };
  Seams().UpdateChannelSignalRefs = [] { ++calls; };
  Seams().FindZoneByName = [](const QString&, int16_t) -> int16_t {
    ++calls;
    return 42;
  };
  UpdateRefsAfterSwap(0, 1, kListZones);
  UpdateChannelScanRefs();
  UpdateChannelSignalRefs();
  EXPECT_EQ(FindZoneByName("x", 0), 42);
  // One count per function shows that each public call went through its replacement exactly once.
  EXPECT_EQ(calls, 4);
}

}  // namespace
