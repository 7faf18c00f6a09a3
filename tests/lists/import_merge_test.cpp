// The merge of an import run: staged lists replace live ones, and every
// reference between lists follows its target by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <tuple>
#include <vector>

#include "datafile/friend_marks.h"
#include "import_fixture.h"
#include "lists/files/csv_reader.h"
#include "lists/kinds/csv_channels.h"
#include "lists/kinds/csv_zones.h"
#include "lists/merge/merge_notes.h"
#include "lists/runs/csv_kind_table.h"
#include "model/integrity.h"
#include "model/lang_text.h"
#include "support/data_set_pool.h"

namespace liststest {
namespace {

using lists::ChannelRef;
using model::CHData;
using model::GCallData;
using model::ScanData;
using model::ZoneData;

// One scenario of a table: the data to start from, the import, what must hold.
struct Scenario {
  // Added to the failure messages through SCOPED_TRACE, so a failing check tells which scenario it
  // belongs to.
  const char* what;
  std::function<void()> setup;
  // Kind numbers as the kind table counts them, for example 0 for channels, 2 for zones, 3 for
  // scan lists and 5 for contacts. The list does not own its numbers: they last as long as the
  // call that spells out the scenarios, so a Scenario must not be kept beyond it.
  std::initializer_list<int> kinds;
  std::function<void()> check;
};

// Runs tables of scenarios through reset, setup, merge and check, and offers short readers of the
// merged working set for the checks.
class ResolveImportTest : public ImportMergeTest {
 protected:
  // Hides the fixture's Run(), so a test that needs the import run itself has to write
  // ImportMergeTest::Run(). The scenarios of one table share that import run; just the lists, the
  // import flags and the mode are set back between them.
  void Run(std::initializer_list<Scenario> scenarios) {
    for (const Scenario& s : scenarios) {
      SCOPED_TRACE(s.what);
      ResetWorking();
      ResetStaging();
      // Set back before the setup, so a scenario that needs the mode switches it on itself and
      // does not pass it on to the next one.
      SetSameName(false);
      s.setup();
      Import(s.kinds);
      s.check();
    }
  }
  static model::AlertData& Alert() { return Data().Header.Alert; }
  static const ZoneData& Zone(int i) { return Data().Zones[static_cast<size_t>(i)]; }
  static const ScanData& Scan(int i) { return Data().ScanLists[static_cast<size_t>(i)]; }
  static const CHData& Channel(int i) { return Data().Channels[static_cast<size_t>(i)]; }
  // Zone_Index runs parallel to CH_Index, slot by slot, so the member count CHs bounds both. A
  // negative count gives an empty list.
  static std::vector<int16_t> Zones(const ScanData& scan) {
    return {scan.Zone_Index.begin(), scan.Zone_Index.begin() + std::max<int>(scan.CHs, 0)};
  }
  // An unrelated kind imported: the address book, staged empty.
  static constexpr int kAddressBook = 4;
};

// The file moves A from 0 to 5, B from 1 to 7 and C from 2 to 0. The expected numbers below are
// the old references put through this mapping.
TEST_F(ResolveImportTest, AChannelImportKeepsReferencesByName) {
  const auto liveSet = [] {
    UseChannel(0, "A");
    UseChannel(1, "B");
    // Type 1 is odd, which the digital alarm channel set below needs to be able to stay on C.
    UseChannel(2, "C", 431.0, -1, 0, 0, 1);
    // Stands far up the table and is missing from the file, so the check sees that freeing reaches
    // beyond the rows the file fills.
    UseChannel(3999, "Old");
    UseChannel(model::kVfoAIndex, "VFO A");
    UseChannel(model::kVfoBIndex, "VFO B");
    ZoneData& z = UseZone(0, "Z", {0, 1, 2});
    // A and B stand on the second and third member, so a fall back to the first member would show
    // in the checks.
    z.CurWorkCH = 1;
    z.CurWorkCH_Sub = 2;
    ScanData& s = UseScanList(0, "S", {0, 2});
    s.Zone_Index[0] = s.Zone_Index[1] = 0;
    // A priority channel is stored as its index plus 2, because 0 and 1 have meanings of their
    // own. B is 1 + 2 here and has to become 7 + 2.
    s.ScanSet.Scn_PriorityCH1 = 1 + 2;
    Alert().AnaChan = 1;
    Alert().DigiChan = 2;
    // The file: C first, A and B further down, one new channel.
    StageChannel(0, "C", 431.0).Type = 1;
    StageChannel(5, "A");
    StageChannel(7, "B");
    StageChannel(9, "New");
  };
  Run({
      {"every memory channel is the file's, and each reference finds its channel again",
       liveSet,
       {0},
       [] {
         EXPECT_EQ(Name(Channel(0).Name), "C");
         EXPECT_EQ(Channel(1).Valid, 0);
         EXPECT_EQ(Channel(3999).Valid, 0) << "a channel the file does not have is freed";
         EXPECT_EQ(Name(Channel(9).Name), "New");
         // The members keep the order they had in the zone, not the order of the file: {0, 1, 2}
         // becomes {5, 7, 0}.
         EXPECT_EQ(Members(Zone(0)), (std::vector<int16_t>{5, 7, 0}));
         EXPECT_EQ(Zone(0).CurWorkCH, 7);
         EXPECT_EQ(Zone(0).CurWorkCH_Sub, 0);
         EXPECT_EQ(Members(Scan(0)), (std::vector<int16_t>{5, 0}));
         // Zones were not imported, so the zone of both members is still zone 0 although their
         // channels moved.
         EXPECT_EQ(Zones(Scan(0)), (std::vector<int16_t>{0, 0}));
         EXPECT_EQ(Scan(0).ScanSet.Scn_PriorityCH1, 7 + 2);
         EXPECT_EQ(Alert().AnaChan, 7);
         EXPECT_EQ(Alert().DigiChan, 0);
         EXPECT_EQ(Name(Channel(model::kVfoAIndex).Name), "VFO A");
         EXPECT_EQ(Name(Channel(model::kVfoBIndex).Name), "VFO B");
       }},
      {"a VFO row in use in the file replaces that VFO only",
       [&] {
         liveSet();
         // The VFO rows lie in the same staged list as the memory channels. Unlike a memory row,
         // one that is not in use in the file leaves the live VFO alone, as the first scenario
         // checks.
         StageChannel(model::kVfoAIndex, "File VFO");
       },
       {0},
       [] {
         EXPECT_EQ(Name(Channel(model::kVfoAIndex).Name), "File VFO");
         EXPECT_EQ(Name(Channel(model::kVfoBIndex).Name), "VFO B");
       }},
  });
}

TEST_F(ResolveImportTest, ChannelsGoneFromTheFileLeaveZones) {
  Run({
      {"a renamed channel leaves its zone; A named it and moves to the first member",
       [] {
         UseChannel(0, "A");
         UseChannel(1, "B");
         ZoneData& z = UseZone(0, "Z", {0, 1});
         z.CurWorkCH = 0;
         z.CurWorkCH_Sub = 1;
         // B moves from 1 to 3. A2 is a different name, so nothing in the file answers to A.
         StageChannel(3, "B");
         StageChannel(4, "A2");
       },
       {0},
       [] {
         EXPECT_EQ(Members(Zone(0)), (std::vector<int16_t>{3}));
         // Channel A named the lost member, so it moves to the first one left, which is B at 3.
         // Channel B finds its own channel at the same place.
         EXPECT_EQ(Zone(0).CurWorkCH, 3);
         EXPECT_EQ(Zone(0).CurWorkCH_Sub, 3);
       }},
      {"a zone left without members is free and keeps A and B",
       [] {
         UseChannel(0, "A");
         ZoneData& z = UseZone(1, "Z", {0});
         z.CurWorkCH = 0;
         z.CurWorkCH_Sub = 0;
         // Takes over index 0 under another name. A reference followed by index would wrongly keep
         // the zone alive.
         StageChannel(0, "Other");
       },
       {0},
       [] {
         EXPECT_EQ(Zone(1).Valid, 0);
         // Freeing clears Valid and leaves the count, so code that reads zones has to look at
         // Valid before CHs.
         EXPECT_EQ(Zone(1).CHs, 1) << "a freed zone is left as it was";
       }},
      {"a scan list left without members is free",
       [] {
         UseChannel(0, "A");
         UseZone(0, "Z", {0});
         UseScanList(0, "S", {0});
         // The list's one member was channel 0 by the name A; the new channel 0 must not be taken
         // for it.
         StageChannel(0, "Other");
         StageChannel(1, "Z member");
       },
       {0},
       [] { EXPECT_EQ(Scan(0).Valid, 0); }},
  });
}

TEST_F(ResolveImportTest, AlarmChannels) {
  Run({
      // Each alarm's window lists the memory channels of its type: the
      // analogue one those of even type, the digital one those of odd type.
      {"each alarm channel keeps to the channels of its window's type",
       [] {
         UseChannel(0, "Ana");
         UseChannel(1, "Digi", 430.0, -1, 0, 0, 1);
         // The alarm channels are stored as plain 0-based indexes, without the offset that the
         // priority channels have.
         Alert().AnaChan = 0;
         Alert().DigiChan = 1;
         StageChannel(0, "Digi").Type = 2;  // now even: the digital alarm cannot keep it
         StageChannel(1, "Ana").Type = 3;   // now odd: the analogue alarm cannot keep it
         StageChannel(2, "Odd").Type = 1;
       },
       {0},
       [] {
         // Ana is found by name at 1, but its type 3 is odd there. The fallback is the first even
         // type, which is channel 0 with type 2.
         EXPECT_EQ(Alert().AnaChan, 0) << "the first channel of even type";
         // Digi is found at 0 with the even type 2 and is refused. The first odd type is channel 1
         // with type 3, ahead of channel 2.
         EXPECT_EQ(Alert().DigiChan, 1) << "the first channel of odd type";
       }},
      {"with the mode, the alarm channel is told apart by its values",
       [] {
         SetSameName(true);
         UseChannel(0, "Same", 430.0);
         UseChannel(1, "Same", 440.0);
         // Names the live channel at 440.0, which the file holds at 0, so the alarm has to go from
         // 1 to 0.
         Alert().AnaChan = 1;
         StageChannel(0, "Same", 440.0);
         StageChannel(1, "Same", 430.0);
       },
       {0},
       [] { EXPECT_EQ(Alert().AnaChan, 0); }},
      {"alarm channels stay as they are when channels are not imported",
       [] {
         UseChannel(0, "A");
         UseChannel(1, "B");
         Alert().AnaChan = 1;
         // B has the even type 0, which the digital alarm could not keep in a channel import. It
         // stays because the type rule is applied just when channels are imported.
         Alert().DigiChan = 1;
       },
       {kAddressBook},
       [] {
         EXPECT_EQ(Alert().AnaChan, 1);
         EXPECT_EQ(Alert().DigiChan, 1);
       }},
  });
}

TEST_F(ResolveImportTest, ScanListMembersAndTheirZones) {
  // Stages scan list 0 with members given by name alone. CHs stays 0, as the merge counts the
  // references it can resolve.
  const auto staged = [](std::initializer_list<const char*> names) {
    ScanData& s = Stage().ScanLists[0];
    s.Valid = 1;
    platform::SetFixedText(s.Name, u"S");
    int m = 0;
    for (const char* name : names)
      Stage().ScanRefs[0].Members[static_cast<size_t>(m++)] = Ref(name);
  };
  Run({
      {"a member's zone is the first zone in use holding its channel",
       [&] {
         UseChannel(0, "C");
         UseChannel(1, "D");
         // Filled first and then taken out of use, so its slots still name channel 0. The search
         // for a member's zone has to check Valid to pass over it.
         UseZone(0, "Unused", {0}).Valid = 0;
         // C is the second member here; its position within the zone does not matter, just that
         // the zone comes before Z2.
         UseZone(1, "Z1", {1, 0});
         UseZone(2, "Z2", {0});
         staged({"C"});
         Stage().ScanLists[0].Zone_Index[0] = 2;  // meant for zone 2
       },
       {3},
       [] {
         EXPECT_EQ(Members(Scan(0)), (std::vector<int16_t>{0}));
         // The staged zone index 2 is not followed: the zone is worked out from the channel, and
         // zone 1 is the first in use that holds it.
         EXPECT_EQ(Zones(Scan(0)), (std::vector<int16_t>{1}));
       }},
      {"a member in no zone is dropped, and a name no channel has",
       [&] {
         UseChannel(0, "C");
         UseChannel(1, "Loose");
         UseZone(0, "Z", {0});
         // Loose is a channel but lies in no zone, and Nobody is no channel at all. C alone stays
         // and moves up from slot 2 to slot 0.
         staged({"Loose", "Nobody", "C"});
       },
       {3},
       [] {
         EXPECT_EQ(Members(Scan(0)), (std::vector<int16_t>{0}));
         EXPECT_EQ(Zones(Scan(0)), (std::vector<int16_t>{0}));
       }},
      {"a member's channel is found by its name cut at both ends",
       [&] {
         // The scan list is not imported, yet its members are still looked up by name. The lookup
         // has to treat the blank in front alike on both sides, or the list would lose its one
         // member.
         UseChannel(0, " Lead");
         UseZone(0, "Z", {0});
         UseScanList(0, "S", {0});
       },
       {kAddressBook},
       [] { EXPECT_EQ(Members(Scan(0)), (std::vector<int16_t>{0})); }},
  });
}

TEST_F(ResolveImportTest, PriorityChannels) {
  const auto staged = [](const char* priority1, const char* priority2) {
    // Created and then taken out of use, which makes channel 3 the first one in use. A fallback
    // that ignored Valid would give 0 + 2.
    UseChannel(0, "Lone", 430.0, -1, 0, 0, 0).Valid = 0;
    UseChannel(3, "C");
    UseChannel(4, "P");
    // P is left out of the zone on purpose of the check: a priority channel needs no zone, unlike
    // a member of the list.
    UseZone(0, "Z", {3});
    ScanData& s = Stage().ScanLists[0];
    s.Valid = 1;
    lists::ScanMemberRefs& refs = Stage().ScanRefs[0];
    refs.Members[0] = Ref("C");
    refs.Priority1 = Ref(priority1);
    refs.Priority2 = Ref(priority2);
  };
  // Taken from the language table, since the texts a file holds depend on the language. The
  // reference names are bytes, hence the conversion, and both arrays have to outlive the scenarios
  // that point into them.
  const QByteArray none = platform::ToAnsi(model::LangText(2430));
  const QByteArray fixed = platform::ToAnsi(model::LangText(10320));
  Run({
      {"without the mode a name no channel has is the first channel in use",
       [&] { staged("P", "Nobody"); },
       {3},
       [] {
         EXPECT_EQ(Scan(0).ScanSet.Scn_PriorityCH1, 4 + 2);
         // Nobody falls back to channel 3, stored as 3 + 2.
         EXPECT_EQ(Scan(0).ScanSet.Scn_PriorityCH2, 3 + 2);
       }},
      {"with the mode a channel that does not match is none",
       [&] {
         SetSameName(true);
         staged("P", "Nobody");
       },
       {3},
       [] {
         EXPECT_EQ(Scan(0).ScanSet.Scn_PriorityCH1, 4 + 2);
         // With the mode on there is no fallback: an unmatched name gives 0, which is none.
         EXPECT_EQ(Scan(0).ScanSet.Scn_PriorityCH2, 0);
       }},
      {"the texts of none and of the fixed choice",
       [&] { staged(none.constData(), fixed.constData()); },
       {3},
       [] {
         // These two values, 0 for none and 1 for the fixed choice, are why channel indexes start
         // at 2 in this field.
         EXPECT_EQ(Scan(0).ScanSet.Scn_PriorityCH1, 0);
         EXPECT_EQ(Scan(0).ScanSet.Scn_PriorityCH2, 1);
       }},
  });
}

// Two channels named alike, told apart by RX, TX, slot and colour code.
TEST_F(ResolveImportTest, TheModeTellsChannelsOfOneNameApart) {
  struct Case {
    const char* what;
    // A value of -1 in the reference is not compared; the others have to agree with the channel.
    ChannelRef ref;
    int16_t channel;  // -1: the zone ends up free
  };
  // Each row names the one channel of the five below that fits. The rounding row gives 440.000004
  // and 439.999996, which both come to 440.00000 at five decimals and so match channel 2.
  const Case cases[] = {
      {"RX", Ref("Dup", 440.0, 440.0, -1, -1), 2},
      {"TX", Ref("Dup", 430.0, 435.0, -1, -1), 1},
      {"slot", Ref("Dup", 430.0, 430.0, 1, -1), 3},
      {"colour code", Ref("Dup", 430.0, 430.0, 0, 7), 4},
      {"slot and colour code of -1 accept any: the first", Ref("Dup", 430.0, 430.0, -1, -1), 0},
      {"frequencies that round alike to 10 Hz", Ref("Dup", 440.000004, 439.999996, -1, -1), 2},
      {"a frequency no channel has", Ref("Dup", 450.0, 450.0, -1, -1), -1},
      {"the name counts, letter case included", Ref("dup", 440.0, 440.0, -1, -1), -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetWorking();
    ResetStaging();
    SetSameName(true);
    UseChannel(0, "Dup", 430.0);
    // The record holds RX 430.0 with a positive offset of 5.0, so the TX of 435.0 has to be worked
    // out before it can be compared.
    UseChannel(1, "Dup", 430.0, 435.0);
    UseChannel(2, "Dup", 440.0);
    UseChannel(3, "Dup", 430.0, -1, 1, 0);
    UseChannel(4, "Dup", 430.0, -1, 0, 7);
    // The zone is staged with no members and the reference is then written into slot 0, so the
    // count StageZone stored stays 0.
    StageZone(0, "Z", {}).Members[0] = c.ref;
    // The same reference as channel A, so the match is checked once as a member and once as the
    // zone's current channel.
    Stage().ZoneRefs[0].A = c.ref;
    Import({2});
    if (c.channel < 0) {
      // The zone's one member was not found, and a zone without members is freed. There is nothing
      // further to compare.
      EXPECT_EQ(Zone(0).Valid, 0);
      continue;
    }
    EXPECT_EQ(Members(Zone(0)), (std::vector<int16_t>{c.channel}));
    EXPECT_EQ(Zone(0).CurWorkCH, c.channel);
  }
}

// An edition that tells channels apart by their frequencies alone captures no
// slot or colour code: of two channels differing only there, the first is found.
TEST_F(ResolveImportTest, MatchingByFrequenciesAlone) {
  for (const bool slotAndColourCode : {true, false}) {
    SCOPED_TRACE(slotAndColourCode);
    ResetWorking();
    ResetStaging();
    SetSameName(true);
    // The resets above do not touch the merge parameters, so this has to be set in each round;
    // TearDown puts the defaults back.
    lists::MergeParams().matchSlotAndColourCode = slotAndColourCode;
    UseChannel(0, "Dup", 430.0, -1, 0, 1);
    UseChannel(1, "Dup", 430.0, -1, 1, 2);
    // The zone names channel 1. With slot and colour code captured it is found again; by
    // frequencies alone both channels fit at 430.0 and the first, 0, is taken.
    UseZone(0, "Z", {1});
    Import({kAddressBook});
    // The flag doubles as the expected index: true is channel 1 and false is channel 0.
    EXPECT_EQ(Members(Zone(0)), (std::vector<int16_t>{static_cast<int16_t>(slotAndColourCode)}));
  }
}

TEST_F(ResolveImportTest, ChannelReferencesAndTheirFallbacks) {
  const auto liveLists = [] {
    // The first contact in use is 3 and not 0, so the fallback to the first one can be told from a
    // field left at zero.
    UseContact(3, "First", 30, 0);
    // Two contacts share this name and differ in call type, so the type has to decide between 5
    // and 6.
    UseContact(5, "Team", 50, 1);
    UseContact(6, "Team", 60, 0);
    UseRadioId(2, "Me");
    UseRadioId(4, "You");
    // A scan list needs a member in a zone to stay in use after the merge.
    UseChannel(0, "Ch");
    UseZone(0, "Z", {0});
    UseScanList(1, "Scan", {0});
    // A DTMF entry counts as in use by its length, which makes 6 the first one in use and the
    // fallback for codes that are not.
    Data().Header.DTMF.EncInfo[6].Length = 3;
  };
  const auto stage = [](const char* contact, int16_t callType, const char* radioId,
                        const char* scan, const char* group) {
    StageChannel(0, "Ch");
    // Just the names are staged. The index fields of the channel record stay as they are, and the
    // merge fills them from these names.
    lists::ChannelRefNames& refs = StagedChannelRefs(0);
    refs.ContactName = contact;
    refs.ContactCallType = callType;
    refs.RadioIdName = radioId;
    refs.ScanListName = scan;
    refs.GroupListName = group;
  };
  Run({
      {"names found",
       [&] {
         liveLists();
         UseGroupList(2, "Group", {5});
         stage("Team", 0, "You", "Scan", "Group");
         // The code is staged as an index and not as a name. It is kept because entry 6 is in use.
         Stage().Channels[0].DTMFCode = 6;
       },
       {0},
       [] {
         EXPECT_EQ(Channel(0).Call_ID, 6) << "the contact of that call type";
         EXPECT_EQ(Channel(0).Own_ID, 4);
         EXPECT_EQ(Channel(0).ScanList, 1);
         // Group lists are stored as index plus 1 with 0 for none, so list 2 is 3. Scan lists are
         // stored as the plain index with 255 for none.
         EXPECT_EQ(Channel(0).GroupID, 3);
         EXPECT_EQ(Channel(0).DTMFCode, 6);
       }},
      {"names not found: first contact, first radio ID, no scan list, no group list",
       [&] {
         liveLists();
         stage("Nobody", -1, "Nobody", "Nobody", "Nobody");
         Stage().Channels[0].DTMFCode = -1;  // a DTMF cell of 0
       },
       {0},
       [] {
         EXPECT_EQ(Channel(0).Call_ID, 3);
         EXPECT_EQ(Channel(0).Own_ID, 2);
         EXPECT_EQ(Channel(0).ScanList, 255);
         EXPECT_EQ(Channel(0).GroupID, 0);
         EXPECT_EQ(Channel(0).DTMFCode, 6) << "the first DTMF code in use";
       }},
      // The export writes the word for no list: read back, it is no list,
      // also while a list bears it as its name (noted for the closing message
      // where the row named that list before).
      {"the text written for no scan list is no scan list, also while a list bears it",
       [&] {
         liveLists();
         const QByteArray none = platform::ToAnsi(model::LangText(20089));
         stage("First", -1, "Me", none.constData(), none.constData());
         UseScanList(7, model::LangText(20089), {0});
         // The live row named list 7 before the import. That makes the change to no list something
         // to note; the next scenario leaves this out and expects no note.
         Data().Channels[0].ScanList = 7;
       },
       {0},
       [this] {
         EXPECT_EQ(Channel(0).ScanList, 255);
         EXPECT_EQ(Channel(0).GroupID, 0);
         const lists::MergeNotes::UntoldRecord* record =
             ImportMergeTest::Run().notes.Untold(0, 1, lists::ChannelColumn::kScanList);
         ASSERT_NE(record, nullptr);
         EXPECT_TRUE(record->word);
         // The notes count rows from 1: channel 0 is looked up as row 1 above, and list 7 is row
         // 8.
         EXPECT_EQ(record->targetRow, 8);
       }},
      {"the text written for no scan list tells of no list where the row named none before",
       [&] {
         liveLists();
         const QByteArray none = platform::ToAnsi(model::LangText(20089));
         stage("First", -1, "Me", none.constData(), none.constData());
         UseScanList(7, model::LangText(20089), {0});
       },
       {0},
       [this] {
         EXPECT_EQ(Channel(0).ScanList, 255);
         EXPECT_EQ(ImportMergeTest::Run().notes.Untold(0, 1, lists::ChannelColumn::kScanList),
                   nullptr);
       }},
      {"nothing in use at all: contact 0, radio ID 0, code references 0",
       [&] {
         // liveLists is not called here, so there is no first entry to fall back to and the
         // references come out as 0.
         stage("Team", 1, "Me", "", "");
         Stage().Channels[0].RPGRCODE_5T = 9;
       },
       {0},
       [] {
         EXPECT_EQ(Channel(0).Call_ID, 0);
         EXPECT_EQ(Channel(0).Own_ID, 0);
         EXPECT_EQ(Channel(0).RPGRCODE_5T, 0);
       }},
      {"with the mode the contact is also found by its radio ID",
       [&] {
         liveLists();
         // Contacts 5 and 8 now agree in name and call type, so the radio ID 80 is what singles
         // out 8.
         UseContact(8, "Team", 80, 1);
         SetSameName(true);
         stage("Team", 1, "Me", "", "");
         StagedChannelRefs(0).ContactId = 80;
       },
       {0},
       [] { EXPECT_EQ(Channel(0).Call_ID, 8); }},
  });
}

// The merge notes each reference it fills, where it fills it: a name not
// found, a code entry not in use, a zone's channel B that is no member. A
// reference the row names stays unnoted.
TEST_F(ResolveImportTest, TheMergeNotesEachFillItMakes) {
  UseContact(3, "First", 30, 0);
  UseRadioId(2, "Me");
  // The one DTMF entry in use, so the code 2 staged for the second channel has to be filled with
  // 6.
  Data().Header.DTMF.EncInfo[6].Length = 3;
  const auto stage = [](int index, const char* name, const char* contact, const char* radioId,
                        int16_t dtmf) {
    StageChannel(index, name).DTMFCode = dtmf;
    StagedChannelRefs(index).ContactName = contact;
    StagedChannelRefs(index).RadioIdName = radioId;
  };
  stage(0, "Found", "First", "Me", 6);
  // Each of its three references needs a fill: an unknown contact, an empty radio ID name and a
  // DTMF entry that is not in use.
  stage(1, "Lost", "Nobody", "", 2);
  lists::ZoneMemberRefs& zone = StageZone(0, "Z", {"Found", "Lost"});
  // Lost is a member of the zone, so channel A needs no fill although that channel's own
  // references do.
  zone.A = Ref("Lost");
  zone.B = Ref("Nobody");
  // With both kinds in one run the zone's names are looked up among the channels just imported, as
  // no live channel exists.
  Import({0, 2});
  const lists::MergeNotes& notes = ImportMergeTest::Run().notes;

  using Column = lists::ChannelColumn;
  using Fill = std::tuple<int, int32_t, int16_t, int32_t>;
  // Kind, row, column and the index filled in, with rows counted from 1: row 2 is the channel
  // staged at 1. The entries must stand in sorted order, because the notes are sorted before they
  // are compared.
  const std::vector<Fill> expected = {
      {0, 2, Column::kContact, 3},
      {0, 2, Column::kRadioId, 2},
      {0, 2, Column::kDtmfId, 6},
      {2, 1, lists::kZoneChannelBColumn, 0},
  };
  std::vector<Fill> noted;
  for (const lists::MergeNotes::Fill& f : notes.fills)
    noted.emplace_back(f.kind, f.row, f.column, f.value);
  std::sort(noted.begin(), noted.end());
  EXPECT_EQ(noted, expected);
  for (const auto& [kind, row, column, value] : expected)
    EXPECT_TRUE(notes.Filled(kind, row, column)) << kind << ' ' << row << ' ' << column;
  // Row 1 is the channel Found, whose names all match, so no fill may be noted for it.
  EXPECT_FALSE(notes.Filled(0, 1, Column::kContact));
  EXPECT_FALSE(notes.Filled(2, 1, lists::kZoneChannelAColumn));
  // A fill is always of a reference of its kind's file.
  for (const lists::MergeNotes::Fill& f : notes.fills) {
    // The column is looked up in the table of the note's own kind, so a note under the wrong kind
    // or column number fails here.
    const lists::CsvColumn* c =
        lists::FindColumn(lists::CsvKinds().Row(f.kind)->ops.columns, f.column);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->reference) << f.kind << ' ' << f.column;
  }
}

// A kept record whose references name records beyond their tables resolves
// as if the names were unknown.
TEST_F(ResolveImportTest, ReferencesBeyondTheirTables) {
  Run({{"",
        [] {
          UseContact(4, "First", 1, 0);
          UseRadioId(3, "Me");
          CHData& ch = UseChannel(0, "Ch");
          // This index and the four after it point past the records set up here. Capturing the old
          // names must not read a record through them, and each field then takes its fallback for
          // an unknown name.
          ch.Call_ID = 20000;
          ch.Own_ID = 300;
          ch.ScanList = 300;
          ch.GroupID = 999;
          ch.DTMFCode = 40;
          UseChannel(1, "Member");
          // 5000 and -7 name no channel and are dropped, which leaves channel 1 as the one member.
          ZoneData& z = UseZone(0, "Z", {1, 5000, -7});
          z.CurWorkCH = 6000;
          z.CurWorkCH_Sub = 1;
          ZoneData& big = UseZone(1, "Big", {1});
          // The count claims 300 members while slot 0 alone names a channel. The check expects the
          // count to come back down to that one.
          big.CHs = 300;
          model::OneKeyEntry& key = Data().Header.OneKey.OneKeys[0];
          key.CallAttr = 2;
          key.CallList = 99999;
          Data().Header.OneKey.Q_Call[0] = {2, 77};
        },
        {kAddressBook},
        [] {
          EXPECT_EQ(Channel(0).Call_ID, 4);
          EXPECT_EQ(Channel(0).Own_ID, 3);
          EXPECT_EQ(Channel(0).ScanList, 255);
          EXPECT_EQ(Channel(0).GroupID, 0);
          // No DTMF entry is in use in this scenario, so there is no first one to take and the
          // code becomes 0.
          EXPECT_EQ(Channel(0).DTMFCode, 0);
          // A beyond the table names no member: the first member.
          EXPECT_EQ(Members(Zone(0)), (std::vector<int16_t>{1}));
          EXPECT_EQ(Zone(0).CurWorkCH, 1);
          EXPECT_EQ(Zone(0).CurWorkCH_Sub, 1);
          EXPECT_EQ(Members(Zone(1)), (std::vector<int16_t>{1}));
          EXPECT_EQ(Data().Header.OneKey.OneKeys[0].CallList, 0);
          EXPECT_EQ(Data().Header.OneKey.Q_Call[0].Call_ID, 0);
        }}});
}

TEST_F(ResolveImportTest, QuickCallTargets) {
  struct Case {
    const char* target;
    int32_t callList;
  };
  // Numbers 1 to 4 are quick calls, so 4 is taken and 0, 5 and -1 give none. Of 2.5 just the
  // leading 2 counts, and the word has to match in letter case.
  const Case cases[] = {{"QuickCall 3", 3}, {"QuickCall 4", 4},  {"QuickCall 5", 0},
                        {"QuickCall 0", 0}, {"QuickCall -1", 0}, {"QuickCall 2.5", 2},
                        {"QuickCall", 0},   {"quickcall 3", 0},  {"QuickCall x", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    ResetWorking();
    ResetStaging();
    // Attribute 1 makes the target a quick call. None is set up here, yet 3 and 4 are accepted: an
    // imported key goes by the number, while a kept key also needs the quick call to be in use.
    Stage().OneKeys[5].CallAttr = 1;
    Stage().OneKeyRefs[5].TargetName = c.target;
    Import({14});
    EXPECT_EQ(Data().Header.OneKey.OneKeys[5].CallList, c.callList);
  }
}

TEST_F(ResolveImportTest, KeptOneKeyOperations) {
  const auto keys = [](int16_t quickCall3Kind) {
    model::OneKeyData& k = Data().Header.OneKey;
    // Slot 2 is quick call 3, since CallList counts from 1. Its first value decides whether the
    // quick call is in use: 1 is, 0 is not.
    k.Q_Call[2] = {quickCall3Kind, 0};
    k.OneKeys[0].CallAttr = 1;
    k.OneKeys[0].CallList = 3;
    k.OneKeys[1].CallAttr = 1;
    k.OneKeys[1].CallList = 5;
    k.OneKeys[2].CallAttr = 2;
    k.OneKeys[2].CallList = 8;  // contact 7
    k.OneKeys[3].CallAttr = 0;
    k.OneKeys[3].CallList = 4;
    UseContact(2, "Other", 1, 1);
    UseContact(7, "Team", 2, 1);
  };
  Run({
      {"a quick call in use is kept, and a contact by its name",
       [&] {
         keys(1);
         // The file holds the same contacts with 2 and 7 exchanged. Team moves from 7 to 2, so the
         // key's CallList has to go from 8 to 3.
         Stage().Contacts = Data().Contacts;
         std::swap(Stage().Contacts[2], Stage().Contacts[7]);
       },
       {5},
       [] {
         const auto& k = Data().Header.OneKey.OneKeys;
         EXPECT_EQ(k[0].CallList, 3);
         EXPECT_EQ(k[1].CallList, 0) << "quick call 5 does not exist";
         EXPECT_EQ(k[2].CallList, 3) << "Team is contact 2 now";
         EXPECT_EQ(k[3].CallList, 0) << "no call attribute, no target";
       }},
      {"a quick call not in use is lost",
       [&] { keys(0); },
       {kAddressBook},
       [] { EXPECT_EQ(Data().Header.OneKey.OneKeys[0].CallList, 0); }},
  });
}

TEST_F(ResolveImportTest, GroupLists) {
  Run({
      {"an imported list with no member found is free",
       [] {
         UseContact(0, "Team", 1, 1);
         // Found by name but of call type 0. The list naming it ends up without members, as a
         // group list takes contacts of call type 1.
         UseContact(1, "Private", 2, 0);
         Stage().GroupLists[0].Valid = 1;
         Stage().GroupRefs[0].MemberName[0] = "Private";
         Stage().GroupLists[1].Valid = 1;
         Stage().GroupRefs[1].MemberName[0] = "Team";
         // A blank name adds no member, and the second Team repeats the first, so three filled
         // names come to one member.
         Stage().GroupRefs[1].MemberName[1] = "  ";
         Stage().GroupRefs[1].MemberName[2] = "Team";
       },
       {8},
       [] {
         EXPECT_EQ(Data().GroupLists[0].Valid, 0);
         EXPECT_EQ(Data().GroupLists[1].Valid, 1);
         EXPECT_EQ(GroupMembers(Data().GroupLists[1]), (std::vector<int32_t>{0}))
             << "a name twice is one member";
       }},
      {"a kept list whose members all vanish is freed, as zones and scan lists are",
       [] {
         UseContact(0, "Team", 1, 1);
         UseGroupList(0, "G", {0});
         // The whole contact file is this one entry. Team is gone, and with it the one member of
         // the list.
         Stage().Contacts[4].Valid = 1;
         platform::SetFixedText(Stage().Contacts[4].Name, u"Other");
         Stage().Contacts[4].Call_Type = 1;
       },
       {5},
       [] {
         EXPECT_EQ(Data().GroupLists[0].Valid, 0);
         // Here the count goes to 0 as well, unlike a freed zone, which keeps its CHs.
         EXPECT_EQ(Data().GroupLists[0].G_Count, 0);
       }},
      {"with the mode a member is found by name and radio ID",
       [] {
         SetSameName(true);
         UseContact(0, "Team", 11, 1);
         UseContact(1, "Team", 22, 1);
         Stage().GroupLists[0].Valid = 1;
         Stage().GroupRefs[0].MemberName[0] = "Team";
         // Compared with the contact's Code: 22 is contact 1, where the name alone would stop at
         // contact 0.
         Stage().GroupRefs[0].MemberId[0] = 22;
       },
       {8},
       [] { EXPECT_EQ(GroupMembers(Data().GroupLists[0]), (std::vector<int32_t>{1})); }},
  });
}

TEST_F(ResolveImportTest, DmrIdImportKeepsFriendMarks) {
  // Fills an entry for the live and the staged list alike, so the entries differ just in the
  // values passed in.
  const auto entry = [](model::ContactData& e, const char16_t* name, int32_t id,
                        const char16_t* callSign, uint8_t friendMark) {
    e.Valid = 1;
    e.Call_Type = 0;
    e.Code = id;
    e.MyFriend = friendMark;
    platform::SetFixedText(e.Name, name);
    platform::SetFixedText(e.CallSign, callSign);
  };
  entry(Data().RX_Contacts[0], u"Ann", 1, u"AA1", 1);
  entry(Data().RX_Contacts[1], u"Bob", 2, u"BB2", 1);
  entry(Data().RX_Contacts[2], u"Cid", 3, u"CC3", 0);
  auto& staged = Stage().DmrIds;
  entry(staged[10], u"Ann", 1, u"AA1", 0);  // unchanged, moved
  entry(staged[11], u"Bob", 2, u"XX9", 0);  // call sign changed
  entry(staged[12], u"Cid", 3, u"CC3", 1);  // never a friend
  Import({15});
  const auto& list = Data().RX_Contacts;
  // The mark is carried over by what the entry holds and not by its place: Ann moves from 0 to 10
  // and stays a friend.
  EXPECT_EQ(list[10].MyFriend, 1);
  // One differing value, the call sign, is enough to make this another entry, so Bob's mark is
  // lost.
  EXPECT_EQ(list[11].MyFriend, 0);
  // The mark staged with the entry does not count; it comes from the live list, where Cid had
  // none.
  EXPECT_EQ(list[12].MyFriend, 0);
  EXPECT_EQ(list[0].Valid, 0) << "the whole list is the file's";
}

TEST_F(ResolveImportTest, ARunWithNoKindImportedChangesNothing) {
  // No contact 9999 exists, and the zone below names channel 7, which is not in use. Resolving
  // references would change both, so unchanged bytes show that no resolving took place.
  UseChannel(0, "A").Call_ID = 9999;
  UseZone(0, "Z", {0, 7});
  UseScanList(0, "S", {0});
  Data().Header.OneKey.OneKeys[0] = {2, 1, 2, 5, 0, 0, -1, -1};
  // Staged but not flagged as imported: rows in a staging list do not by themselves lead to an
  // import.
  StageChannel(0, "Staged");
  Stage().Zones[0].Valid = 1;
  // Taken after the setup and before the merge, so a difference found below can come from the
  // merge alone.
  const auto before = testsupport::CopyOfSet(Data());
  ImportMergeTest::Run().Merge();
  // Compared byte by byte, which also covers records that are not in use and slots beyond a count.
  EXPECT_EQ(std::memcmp(&before->Channels, &Data().Channels, sizeof before->Channels), 0);
  EXPECT_EQ(std::memcmp(&before->Zones, &Data().Zones, sizeof before->Zones), 0);
  EXPECT_EQ(std::memcmp(&before->ScanLists, &Data().ScanLists, sizeof before->ScanLists), 0);
  EXPECT_EQ(std::memcmp(&before->Header, &Data().Header, sizeof before->Header), 0);
}

// Slots beyond a member count may still hold members of an earlier, longer
// list (a sister-model import leaves them so): they never become members again.
TEST_F(ResolveImportTest, SlotsBeyondTheCountStayOut) {
  Run({{"",
        [] {
          UseChannel(0, "A");
          UseChannel(1, "Stale");
          // Both slots are filled and the count is then cut to 1. Slot 1 still names a channel in
          // use, so the count is all that keeps it out.
          UseZone(0, "Z", {0, 1}).CHs = 1;
          ScanData& s = UseScanList(0, "S", {0, 1});
          s.CHs = 1;
          UseContact(0, "Team", 1, 1);
          UseContact(1, "Old", 2, 1);
          UseGroupList(0, "G", {0, 1}).G_Count = 1;
          // The staged contacts equal the live ones, so Old would be found by name if its slot
          // beyond the count were read.
          Stage().Contacts = Data().Contacts;
        },
        {5},
        [] {
          EXPECT_EQ(Members(Zone(0)), (std::vector<int16_t>{0}));
          EXPECT_EQ(Members(Scan(0)), (std::vector<int16_t>{0}));
          EXPECT_EQ(GroupMembers(Data().GroupLists[0]), (std::vector<int32_t>{0}));
        }}});
}

// With the mode, a file without the frequency columns still finds its
// members: a value not given is not compared.
TEST_F(ResolveImportTest, TheModeFindsMembersWithoutFrequencies) {
  Run({{"",
        [] {
          SetSameName(true);
          UseChannel(0, "A");
          UseChannel(1, "B", 430.0, -1, 0);
          UseChannel(2, "B", 430.0, -1, 1);
          UseChannel(3, "P", 440.0);
          // B is given by name alone, which fits channels 1 and 2; the first of them, 1, is taken.
          lists::ZoneMemberRefs& zone = StageZone(0, "Z", {"A", "B"});
          // Slot 1 leaves channel 2 as the one that fits. This third reference comes on top of the
          // two that StageZone counted.
          zone.Members[2] = Ref("B", -1, -1, 1, -1);  // slot given, frequencies not
          zone.A = Ref("B", -1, -1, 1, -1);
          zone.B = Ref("A");
          ScanData& scan = Stage().ScanLists[0];
          scan.Valid = 1;
          Stage().ScanRefs[0].Members[0] = Ref("A");
          // The RX of 430.0 fits both channels named B, so the first, 1, is taken; the missing TX
          // must not rule it out.
          Stage().ScanRefs[0].Members[1] = Ref("B", 430.0);  // RX given, TX not
          Stage().ScanRefs[0].Priority1 = Ref("P");
        },
        {2, 3},
        [] {
          EXPECT_EQ(Zone(0).Valid, 1);
          EXPECT_EQ(Members(Zone(0)), (std::vector<int16_t>{0, 1, 2}));
          EXPECT_EQ(Zone(0).CurWorkCH, 2);
          EXPECT_EQ(Zone(0).CurWorkCH_Sub, 0);
          // Both members need a zone that holds them, and the one that does is imported in this
          // same run, so zones have to be in place before scan list members are settled.
          EXPECT_EQ(Members(Scan(0)), (std::vector<int16_t>{0, 1}));
          EXPECT_EQ(Scan(0).ScanSet.Scn_PriorityCH1, 3 + 2);
        }}});
}

// A VFO the file does not replace keeps its contact, radio ID, scan list and
// group list, although its reference names were never in the file.
TEST_F(ResolveImportTest, AKeptVfoKeepsItsReferences) {
  Run({{"",
        [] {
          // Contact 0 and radio ID 0 are in use, so a VFO whose references were looked up by empty
          // names would fall back to 0 and fail the checks.
          UseContact(0, "First", 1, 0);
          UseContact(4, "Mine", 4, 0);
          UseRadioId(0, "R0");
          UseRadioId(3, "R3");
          // A scan list needs a member in a zone to stay in use after the merge.
          UseChannel(0, "Memory");
          UseZone(0, "Z", {0});
          UseScanList(2, "S2", {0});
          UseGroupList(5, "G6", {});
          // The file stages no row for this VFO, so the names of its references have to come from
          // the live lists.
          CHData& vfo = UseChannel(model::kVfoAIndex, "VFO");
          vfo.Call_ID = 4;
          vfo.Own_ID = 3;
          vfo.ScanList = 2;
          vfo.GroupID = 6;
          // Keeps the channel of zone Z. If it were gone, the zone and then scan list 2 would be
          // freed and the VFO would lose its list.
          StageChannel(0, "Memory");
        },
        {0},
        [] {
          const CHData& vfo = Channel(model::kVfoAIndex);
          EXPECT_EQ(vfo.Call_ID, 4);
          EXPECT_EQ(vfo.Own_ID, 3);
          EXPECT_EQ(vfo.ScanList, 2);
          EXPECT_EQ(vfo.GroupID, 6);
        }}});
}

TEST_F(ResolveImportTest, WorkZonesFollowTheirNames) {
  Run({{"",
        [] {
          UseChannel(0, "A");
          UseZone(0, "Z0", {0});
          UseZone(1, "Z1", {0});
          // The work zones are plain 0-based indexes, with no value for none.
          Data().Header.Option.Work_Zone1 = 1;
          Data().Header.Option.Work_Zone2 = 0;
          StageZone(4, "Z1", {"A"});
          StageZone(5, "New", {"A"});
        },
        {2},
        [] {
          // Z1 moved from 1 to 4 and the setting follows it by name.
          EXPECT_EQ(Data().Header.Option.Work_Zone1, 4);
          // Z0 is gone: zone 0, which is not in use, so the first zone in use.
          EXPECT_EQ(Data().Header.Option.Work_Zone2, 4);
        }}});
}

// A name longer than the field it names a record by finds the record it was
// stored in: names are cut to the field before they are looked up.
TEST_F(ResolveImportTest, LongNamesFindTheRecordsTheyWereStoredIn) {
  Run({
      {"a zone member",
       [] {
         UseChannel(0, "Other");
         // The stored name has 16 letters and the reference below 20. Cut to the same 16 they
         // agree, while channel 0 is there to show up a wrong match.
         UseChannel(2, "ABCDEFGHIJKLMNOP");
         StageZone(0, "Z", {"ABCDEFGHIJKLMNOPQRST"});
       },
       {2},
       [] { EXPECT_EQ(Members(Zone(0)), (std::vector<int16_t>{2})); }},
      {"a channel's contact, scan list and group list",
       [] {
         UseContact(1, "Other", 10, 0);
         UseContact(3, "ContactNameSixte", 30, 0);
         UseChannel(0, "Ch");
         UseZone(0, "Z", {0});
         UseScanList(4, "ScanListNameSixt", {0});
         UseGroupList(2, "Group", {});
         StageChannel(0, "Ch");
         lists::ChannelRefNames& refs = StagedChannelRefs(0);
         refs.ContactName = "ContactNameSixteenXX";
         // A call type of -1 accepts any, so the contact is found by its cut name alone.
         refs.ContactCallType = -1;
         refs.ScanListName = "ScanListNameSixteenX";
         // The cut falls among the blanks, so what is left is Group followed by blanks, and those
         // must not count in the comparison.
         refs.GroupListName = "Group" + QByteArray(30, ' ') + "beyond";
       },
       {0},
       [] {
         EXPECT_EQ(Channel(0).Call_ID, 3);
         EXPECT_EQ(Channel(0).ScanList, 4);
         EXPECT_EQ(Channel(0).GroupID, 2 + 1);
       }},
  });
}

// The priority and power-on zones follow their zones by name when zones are
// imported, the APRS report channels their channels when channels are; then no
// reference is left naming an entry the run freed.
TEST_F(ResolveImportTest, SettingsFollowTheirZonesAndChannels) {
  // These references stay good through all scenarios, because the resets empty the one working set
  // in place.
  model::OptionData& o = Data().Header.Option;
  model::PowerOnChannel& p = Data().PowerOn;
  model::APRSData& aprs = Data().APRS;
  Run({
      {"zones reordered",
       [&] {
         UseChannel(0, "A");
         UseZone(0, "Z0", {0});
         UseZone(1, "Z1", {0});
         UseZone(2, "Z2", {0});
         // A priority zone is stored as index plus 1 with 0 for none, whereas the power-on zones
         // below are plain indexes.
         o.PriZoneA = 1 + 1;
         o.PriZoneB = 0;  // none
         p.StartZone1 = 2;
         p.StartZone2 = 0;
         StageZone(5, "Z2", {"A"});
         StageZone(7, "Z1", {"A"});
         StageZone(9, "Z0", {"A"});
       },
       {2},
       [&] {
         // Zone 1 is now 7, zone 2 is 5 and zone 0 is 9, each with the offset of its own field.
         EXPECT_EQ(o.PriZoneA, 7 + 1);
         EXPECT_EQ(o.PriZoneB, 0);
         EXPECT_EQ(p.StartZone1, 5);
         EXPECT_EQ(p.StartZone2, 9);
       }},
      {"zones dropped: a priority zone none, a power-on zone zone 0",
       [&] {
         UseChannel(0, "A");
         UseZone(0, "Z0", {0});
         UseZone(3, "Z3", {0});
         o.PriZoneA = 3 + 1;
         p.StartZone1 = 3;
         StageZone(0, "New", {"A"});
       },
       {2},
       [&] {
         EXPECT_EQ(o.PriZoneA, 0);
         // This field has no value for none, so a zone that is gone leaves it at zone 0.
         EXPECT_EQ(p.StartZone1, 0);
       }},
      {"channels reordered and dropped",
       [&] {
         UseChannel(0, "A");
         UseChannel(1, "B");
         UseChannel(2, "Gone");
         // An APRS report channel is stored as index plus 1, because 0 means the current channel.
         aprs.DigiUpChan0 = 0 + 1;
         aprs.DigiUpChan1 = 1 + 1;
         aprs.DigiUpChan2 = 0;                      // the current channel
         aprs.DigiUpChan3 = model::kVfoAIndex + 1;  // a VFO
         aprs.DigiUpChan4 = 2 + 1;                  // its name is gone: the current channel
         StageChannel(4, "First");
         StageChannel(6, "B");
         StageChannel(8, "A");
       },
       {0},
       [&] {
         // A moved from 0 to 8, so the stored value goes from 1 to 9.
         EXPECT_EQ(aprs.DigiUpChan0, 8 + 1);
         EXPECT_EQ(aprs.DigiUpChan1, 6 + 1);
         EXPECT_EQ(aprs.DigiUpChan2, 0);
         EXPECT_EQ(aprs.DigiUpChan3, model::kVfoAIndex + 1);
         EXPECT_EQ(aprs.DigiUpChan4, 0);
       }},
      {"references to entries the run freed",
       [&] {
         UseChannel(0, "A");
         UseZone(0, "Z", {0});
         UseScanList(3, "Empty", {});  // no member: the merge frees it
         // The list is in use when the run starts and freed during it, so this reference has to be
         // judged by the state after the freeing.
         UseChannel(1, "B").ScanList = 3;
         Data().Channels[1].R2ToneDecGroup = 17;  // beyond the 16 decode entries
         // The one decode entry in use, and so the fallback for the channel's decode reference
         // that lies beyond the table.
         Data().Tone2Decode[2].Valid = 1;
       },
       {kAddressBook},
       [] {
         EXPECT_EQ(Scan(3).Valid, 0);
         EXPECT_EQ(Channel(1).ScanList, 255);
         EXPECT_EQ(Channel(1).R2ToneDecGroup, model::First2ToneDecode());
         // Rules out 0, with which the comparison above could hold although no entry had been
         // found.
         EXPECT_GT(Channel(1).R2ToneDecGroup, 0);
       }},
  });
}

}  // namespace
}  // namespace liststest
