// Member-list tidy of zones and scan lists, and the pre-write list checks.
#include "model/member_tidy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/data_set.h"
#include "model/lang_text.h"
#include "model/new_data.h"
#include "new_data_fixture.h"
#include "platform/notifier.h"

namespace {

using namespace model;

// One row for CompactMemberList: the entries under the count and what must be left of them. The
// size of expected doubles as the count the call has to hand back.
struct TidyCase {
  std::vector<int16_t> members;  // the counted entries
  std::vector<int16_t> expected;
};

// Every member list keeps the members' relative order: the first occurrence of
// a channel stays where it was among the others, repeats and gaps drop out.
TEST(CompactMemberList, KeepsOrderDropsRepeatsAndGaps) {
  // For example {1, -1, 2, -1, 3, 1, 2} loses both gaps and then the second 1 and 2, so the count
  // drops from 7 to 3. The last row shows that channel 0 is a real member, and that a gap is any
  // negative value there, not just -1: the -5 goes as well.
  const TidyCase cases[] = {
      {{3, 7, 3, 9}, {3, 7, 9}},
      {{-1, 5, 7, 9}, {5, 7, 9}},
      {{2, -1, 4, 6, 8}, {2, 4, 6, 8}},  // the original gave 2, 8, 6, 4
      {{1, -1, 2, -1, 3, 1, 2}, {1, 2, 3}},
      {{5}, {5}},
      {{-1}, {}},
      {{}, {}},
      {{-1, -1, -1}, {}},
      {{4, 4, 4, 4}, {4}},
      {{9, 8, 7, 6}, {9, 8, 7, 6}},
      {{0, -5, 0, 4001}, {0, 4001}},
  };
  for (const TidyCase& c : cases) {
    std::vector<int16_t> members = c.members;
    members.push_back(77);  // an entry beyond the count is not looked at
    // The count comes from the case and not from the padded copy, so the 77 lies just past it.
    // CompactMemberList changes both the count and the array in place.
    int16_t count = static_cast<int16_t>(c.members.size());
    CompactMemberList(count, members);
    ASSERT_EQ(count, static_cast<int16_t>(c.expected.size()));
    for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_EQ(members[i], c.expected[i]);
    // The entries from the new count up to the old one are emptied.
    for (size_t i = c.expected.size(); i < c.members.size(); ++i) EXPECT_EQ(members[i], -1);
    EXPECT_EQ(members.back(), 77);
  }
}

// A count of 40 is cut to the 3 entries present, and {1, 2, 2} then compacts to 2 members. A
// negative count comes back as 0 and leaves the array as it was, so the second call finds and
// keeps the result of the first.
TEST(CompactMemberList, CountOutsideTheArray) {
  std::vector<int16_t> members = {1, 2, 2};
  int16_t count = 40;  // more than the array holds: the array's size
  CompactMemberList(count, members);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(members, (std::vector<int16_t>{1, 2, -1}));
  count = -3;
  CompactMemberList(count, members);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(members, (std::vector<int16_t>{1, 2, -1}));
}

// The first array holds the keys and decides what stays; the second just follows. Channel 4
// appears with zones 1 and 2, and the pair seen first wins, so zone 1 stays although zone 2
// differs. Emptied places get -1 in both arrays.
TEST(CompactMemberPairs, CompanionsMoveWithTheirKeys) {
  std::vector<int16_t> channels = {4, 4};
  std::vector<int16_t> zones = {1, 2};
  int16_t count = 2;
  CompactMemberPairs(count, channels, zones);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(channels[0], 4);
  EXPECT_EQ(zones[0], 1);
  EXPECT_EQ(channels[1], -1);
  EXPECT_EQ(zones[1], -1);

  // The gap at the front takes its zone 0 with it, and the second 10 takes zone 5. That leaves the
  // pairs 10/3, 11/4 and 12/6, moved up to the front.
  channels = {-1, 10, 11, 10, 12};
  zones = {0, 3, 4, 5, 6};
  count = 5;
  CompactMemberPairs(count, channels, zones);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(channels, (std::vector<int16_t>{10, 11, 12, -1, -1}));
  EXPECT_EQ(zones, (std::vector<int16_t>{3, 4, 6, -1, -1}));
}

class TidyTest : public modeltest::NewDataTest {};

TEST_F(TidyTest, TidiesUsedZonesAndScanListsOnly) {
  DataSet& set = Working();
  // Every zone and scan list is freed first, so that the lists set up below are the only ones in
  // use, whatever the working set held before.
  for (ZoneData& z : set.Zones) {
    z.Valid = 0;
    z.CHs = 0;
  }
  for (ScanData& s : set.ScanLists) {
    s.Valid = 0;
    s.CHs = 0;
  }
  // Five counted entries {2, -1, 4, 2, 8} have to become {2, 4, 8}, with the fourth place emptied.
  ZoneData& used = set.Zones[0];
  used.Valid = 1;
  used.CH_Index.fill(-1);
  used.CH_Index[0] = 2;
  used.CH_Index[1] = -1;
  used.CH_Index[2] = 4;
  used.CH_Index[3] = 2;
  used.CH_Index[4] = 8;
  used.CHs = 5;
  // This zone holds a repeat that a tidy would remove. Its count of 2 and its second 3 must
  // survive, because Valid is 0.
  ZoneData& free = set.Zones[1];
  free.Valid = 0;
  free.CH_Index[0] = 3;
  free.CH_Index[1] = 3;
  free.CHs = 2;
  // A scan list is tidied as pairs, with CH_Index as key and Zone_Index following. {-1, 7, 7, 9}
  // with zones {0, 1, 2, 3} leaves 7 with zone 1 and 9 with zone 3.
  ScanData& scan = set.ScanLists[4];
  scan.Valid = 1;
  scan.CH_Index[0] = -1;
  scan.CH_Index[1] = 7;
  scan.CH_Index[2] = 7;
  scan.CH_Index[3] = 9;
  scan.Zone_Index[0] = 0;
  scan.Zone_Index[1] = 1;
  scan.Zone_Index[2] = 2;
  scan.Zone_Index[3] = 3;
  scan.CHs = 4;

  TidyZoneScanMembers();
  EXPECT_EQ(used.CHs, 3);
  EXPECT_EQ(used.CH_Index[0], 2);
  EXPECT_EQ(used.CH_Index[1], 4);
  EXPECT_EQ(used.CH_Index[2], 8);
  EXPECT_EQ(used.CH_Index[3], -1);
  EXPECT_EQ(free.CHs, 2);
  EXPECT_EQ(free.CH_Index[1], 3);
  EXPECT_EQ(scan.CHs, 2);
  EXPECT_EQ(scan.CH_Index[0], 7);
  EXPECT_EQ(scan.Zone_Index[0], 1);
  EXPECT_EQ(scan.CH_Index[1], 9);
  EXPECT_EQ(scan.Zone_Index[1], 3);
  EXPECT_EQ(scan.Valid, 1);
}

// Three counted gaps bring the count to 0, yet Valid stays 1. Group lists differ:
// TrimGroupListMembers clears Valid once no member is left.
TEST_F(TidyTest, AListWhoseMembersAllGoStaysInUse) {
  ZoneData& z = Working().Zones[9];
  z.Valid = 1;
  z.CH_Index.fill(-1);
  z.CHs = 3;
  TidyZoneScanMembers();
  EXPECT_EQ(z.CHs, 0);
  EXPECT_EQ(z.Valid, 1);
}

class PreWriteTest : public modeltest::NewDataTest {
 protected:
  // Frees all three lists, then marks a single entry in each list asked for. The marked entries
  // lie far from the start, so a check that looks just at the first entry would wrongly report an
  // empty list.
  void SetLists(bool radioId, bool contact, bool zone) {
    DataSet& set = Working();
    for (PCData& r : set.RadioIds) r.Valid = 0;
    for (ContactData& c : set.Contacts) c.Valid = 0;
    for (ZoneData& z : set.Zones) z.Valid = 0;
    if (radioId) set.RadioIds[249].Valid = 1;
    if (contact) set.Contacts[9999].Valid = 1;
    if (zone) set.Zones[100].Valid = 1;
  }
};

TEST_F(PreWriteTest, EmptyListTests) {
  SetLists(false, false, false);
  EXPECT_TRUE(IsRadioIdListEmpty());
  EXPECT_TRUE(IsContactListEmpty());
  EXPECT_TRUE(IsZoneListEmpty());
  SetLists(true, true, true);
  EXPECT_FALSE(IsRadioIdListEmpty());
  EXPECT_FALSE(IsContactListEmpty());
  EXPECT_FALSE(IsZoneListEmpty());
  // The DMR ID list does not count as contacts.
  SetLists(true, false, true);
  Working().RX_Contacts[0].Valid = 1;
  EXPECT_TRUE(IsContactListEmpty());
  // SetLists does not touch RX_Contacts, so this mark has to be taken back by hand.
  Working().RX_Contacts[0].Valid = 0;
}

// Every list the write needs and finds empty is named, in the order radio
// IDs, contacts, zones.
TEST_F(PreWriteTest, EveryEmptyListInOrderRadioIdsContactsZones) {
  // All eight combinations. The ids are those of the list names: 12001 for radio IDs, 12005 for
  // contacts and 12002 for zones, so the expected order is not the numeric one.
  const struct {
    bool radioId, contact, zone;
    std::vector<int> nameIds;
  } rows[] = {
      {false, false, false, {12001, 12005, 12002}},
      {false, false, true, {12001, 12005}},
      {false, true, false, {12001, 12002}},
      {false, true, true, {12001}},
      {true, false, false, {12005, 12002}},
      {true, false, true, {12005}},
      {true, true, false, {12002}},
      {true, true, true, {}},
  };
  for (const auto& r : rows) {
    SetLists(r.radioId, r.contact, r.zone);
    // The flags print as digits on a failure: 010 is the row where just the contact list has an
    // entry.
    EXPECT_EQ(EmptyListsBeforeWrite(), r.nameIds) << r.radioId << r.contact << r.zone;
  }
}

// New data hold a contact but neither a radio ID nor a zone.
TEST_F(PreWriteTest, NewDataNeedARadioIdAndAZone) {
  InitAllData();
  EXPECT_EQ(EmptyListsBeforeWrite(), (std::vector<int>{12001, 12002}));
}

// One box, one line per empty list: the list's name, a blank and text 99125.
TEST_F(PreWriteTest, OneBoxNamesEveryEmptyList) {
  platform::RecordingNotifier notifier;
  platform::ScopedNotifier scoped(&notifier);
  // Builds the expected line from the same text lookups, so the test fixes the layout of the
  // message and not its wording.
  const auto line = [](int nameId) {
    return LangText(nameId, QStringLiteral("OTHER")) + u' ' +
           LangText(99125, QStringLiteral("OTHER"));
  };
  SetLists(false, true, false);
  EXPECT_FALSE(CheckListsBeforeWrite());
  ASSERT_EQ(notifier.Messages().size(), 1u);
  EXPECT_EQ(notifier.Messages()[0].text, line(12001) + QStringLiteral("\r\n") + line(12002));

  // A single empty list keeps the one line it always had.
  notifier.Clear();
  SetLists(true, false, true);
  EXPECT_FALSE(CheckListsBeforeWrite());
  ASSERT_EQ(notifier.Messages().size(), 1u);
  EXPECT_EQ(notifier.Messages()[0].text, line(12005));
  // Without this check the comparison above would also pass if the name of the list were missing
  // on both sides.
  EXPECT_FALSE(LangText(12005, QStringLiteral("OTHER")).isEmpty());

  notifier.Clear();
  SetLists(true, true, true);
  EXPECT_TRUE(CheckListsBeforeWrite());
  EXPECT_TRUE(notifier.Messages().empty());
}

// Group lists are cut at the first -1 instead of closed up: {5, 7, -1, 9} gives a count of 2, and
// the 9 behind the gap is no longer counted. A count of 100 comes down to 64. A count of 0 or less
// stays as it is, and Valid is cleared.
TEST(MemberTidy, GroupListMembersEndAtTheFirstEmptyOne) {
  struct Case {
    int16_t count;
    std::vector<int32_t> members;
    int16_t expectedCount;
    int16_t expectedValid;
  };
  const Case cases[] = {
      {4, {5, 7, -1, 9}, 2, 1}, {1, {5, -1}, 1, 1}, {2, {-1, 4}, 0, 0},
      {0, {5}, 0, 0},           {-3, {5}, -3, 0},   {100, std::vector<int32_t>(64, 1), 64, 1},
  };
  for (const Case& c : cases) {
    model::GCallData g{};
    g.Valid = 1;
    g.G_Count = c.count;
    // std::copy does not check the target, so a case must not list more members than ContactID has
    // room for.
    std::copy(c.members.begin(), c.members.end(), g.ContactID.begin());
    model::TrimGroupListMembers(g);
    EXPECT_EQ(g.G_Count, c.expectedCount) << c.count;
    EXPECT_EQ(g.Valid, c.expectedValid) << c.count;
  }
}

}  // namespace
