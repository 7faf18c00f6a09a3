/*
 * Tests how groups that hold lists of records are applied to the data set. A test builds a small
 * tree as nested literals, runs it through Apply and reads the outcome from Set(), while Pattern()
 * supplies the values that untouched fields must still have. The cases cover the reset of a list
 * by its group, record indexes, member lists with their capacity, and the error and key path that
 * come back when a node cannot be applied.
 */
#include <gtest/gtest.h>

#include <QString>
#include <cstring>
#include <string>

#include "std_fixture.h"

namespace sistermodelstest {
namespace {

using sistermodels::StdError;

using ListGroupTest = StdApplyTest;

// Takes the full width rather than stopping at a null byte, so the blanks that pad a field are
// compared too.
std::string Text(const char* data, size_t size) { return std::string(data, size); }

// Counts a record only when Valid is above zero, so 0 and negative marks both pass as free.
template <typename R, size_t N>
int InUse(const std::array<R, N>& list) {
  int n = 0;
  for (const R& r : list) n += r.Valid > 0 ? 1 : 0;
  return n;
}

TEST_F(ListGroupTest, AGroupFreesItsWholeListAndKeepsOtherFields) {
  // Group nodes without children are enough to trigger the reset.
  ASSERT_TRUE(Apply({{"Channel", ""}, {"Tone2_Decodes", ""}}).ok());
  EXPECT_EQ(InUse(Set().Channels), 0);
  EXPECT_EQ(InUse(Set().Tone2Decode), 0);
  // The reset clears the Valid marks but not the contents: names, frequencies and tones of freed
  // records still equal the pattern.
  EXPECT_EQ(std::memcmp(Set().Channels[17].Name, Pattern().Channels[17].Name, 16), 0);
  EXPECT_EQ(Set().Channels[4001].RX_Fre, Pattern().Channels[4001].RX_Fre);
  EXPECT_EQ(Set().Tone2Decode[15].FirstTone, Pattern().Tone2Decode[15].FirstTone);
  // Lists the tree does not hold stay as they were.
  EXPECT_EQ(InUse(Set().RadioIds), model::kRadioIdCount);
  EXPECT_EQ(
      std::memcmp(&Set().EncryptionKeys, &Pattern().EncryptionKeys, sizeof Set().EncryptionKeys),
      0);
}

// Record nodes: an index inside the list is applied, one outside is passed
// over with its children and without a message.
TEST_F(ListGroupTest, RecordIndexes) {
  // Each list gets its highest index, and some also get one just beyond it: channel 4001 is
  // applied, 4002 and -1 are not, and a child named "Other" is no record at all. The in-use counts
  // of 1 below prove that the stray nodes marked no other record.
  ASSERT_TRUE(
      Apply(
          {{"Channel",
            "",
            {{"CH", "4001", {{"Valid", "1"}, {"Name", "VFO B"}}},
             {"CH", "4002", {{"Valid", "1"}}},
             {"CH", "-1", {{"Valid", "1"}}},
             {"Other", "3", {{"Valid", "1"}}}}},
           {"EMG_Codes",
            "",
            {{"EMG_Code", "40", {{"Code_N", "1"}}}, {"EMG_Code", "31", {{"Code_N", "4660"}}}}},
           {"GCall_List", "", {{"GCall", "200", {{"Valid", "1"}}}}},
           {"Contacts",
            "",
            {{"Contact", "9999", {{"Valid", "1"}, {"ID", "10000"}}},
             {"Contact", "10000", {{"Valid", "1"}}}}},
           {"RX_Contacts", "", {{"RX_Contact", "159999", {{"Valid", "1"}, {"Code", "2620001"}}}}}})
          .ok());
  const model::DataSet& s = Set();
  EXPECT_EQ(InUse(s.Channels), 1);
  EXPECT_EQ(s.Channels[4001].Valid, 1);
  EXPECT_EQ(Text(s.Channels[4001].Name, 16), "VFO B           ");
  EXPECT_EQ(s.EncryptionKeys[31].Code_N, 4660);
  EXPECT_EQ(s.EncryptionKeys[30].Code_N, Pattern().EncryptionKeys[30].Code_N);  // no reset
  EXPECT_EQ(InUse(s.GroupLists), 1);
  EXPECT_EQ(s.GroupLists[200].Valid, 1);
  EXPECT_EQ(InUse(s.Contacts), 1);
  // The slot comes from the value of the record node, not from the ID child, so slot 9999 can hold
  // ID 10000.
  EXPECT_EQ(s.Contacts[9999].ID, 10000);
  EXPECT_EQ(InUse(s.RX_Contacts), 1);
  EXPECT_EQ(s.RX_Contacts[159999].Code, 2620001);
}

TEST_F(ListGroupTest, ARecordStaysFreeUnlessItsValidIsSet) {
  ASSERT_TRUE(Apply({{"Channel",
                      "",
                      {{"CH",
                        "5",
                        {{"ID", "6"}, {"RX_Fre", "438.5"}, {"Name", "Five"}, {"Call_ID", "-1"}}}}}})
                  .ok());
  // The group has freed the channel, and writing other fields does not bring it back into use;
  // only a Valid child would.
  const model::CHData& ch = Set().Channels[5];
  EXPECT_EQ(ch.Valid, 0);
  EXPECT_EQ(ch.ID, 6);
  EXPECT_EQ(ch.RX_Fre, 438.5);
  EXPECT_EQ(ch.Call_ID, -1);  // Int16 held with its sign in the 32-bit field

  // 40000 is above the Int16 maximum of 32767, so it is refused although the field is 32 bits
  // wide. The path names a record as key and index, "CH[5]".
  const sistermodels::StdApplyResult r =
      Apply({{"Channel", "", {{"CH", "5", {{"Call_ID", "40000"}}}}}});
  EXPECT_EQ(r.error, StdError::BadValue);
  EXPECT_EQ(r.keyPath, QStringLiteral("Channel/CH[5]/Call_ID"));
}

TEST_F(ListGroupTest, RepeatedRecordsAndGroups) {
  // Both nodes for PC 3 write the same slot in tree order, and the second "Person" group then
  // frees the list before it marks PC 4.
  ASSERT_TRUE(Apply({{"Person",
                      "",
                      {{"PC", "3", {{"Valid", "1"}, {"Code", "1001"}, {"Name", "First"}}},
                       {"PC", "3", {{"Code", "1002"}}}}},
                     {"Person", "", {{"PC", "4", {{"Valid", "1"}}}}}})
                  .ok());
  const model::PCData& pc = Set().RadioIds[3];
  EXPECT_EQ(pc.Code, 1002);                          // the later field replaces the earlier
  EXPECT_EQ(Text(pc.Name, 16), "First           ");  // fields only the earlier set remain
  EXPECT_EQ(pc.Valid, 0);                            // the second group reset the list again
  EXPECT_EQ(Set().RadioIds[4].Valid, 1);
}

TEST_F(ListGroupTest, MembersAndCounts) {
  // Five CH_Index nodes stand under a count of 3, with a "Name" node among them. The slots advance
  // only on CH_Index, so 10 to 14 land in slots 0 to 4 without a gap.
  ASSERT_TRUE(
      Apply({{"Zones",
              "",
              {{"Zone",
                "7",
                {{"Valid", "1"},
                 {"CHs",
                  "3",
                  {{"CH_Index", "10"},
                   {"Name", "x"},
                   {"CH_Index", "11"},
                   {"CH_Index", "12"},
                   {"CH_Index", "13"},
                   {"CH_Index", "14"}}},
                 {"ZoneName", "Seven"}}}}},
             {"Scans",
              "",
              {{"Scan",
                "2",
                {{"ScanSet", "", {{"Scn_PriorityCH2", "9"}, {"Scn_DwellTime", "30"}}},
                 {"CHs", "2", {{"CH_Index", "100"}, {"CH_Index", "101"}, {"Zone_Index", "4"}}}}}}}})
          .ok());
  const model::ZoneData& z = Set().Zones[7];
  EXPECT_EQ(z.CHs, 3);  // the count as given, whatever the number of members
  for (int i = 0; i < 5; ++i) EXPECT_EQ(z.CH_Index[i], 10 + i);
  // The first slot past the given members keeps its old value; the list is not cleared before it
  // is filled.
  EXPECT_EQ(z.CH_Index[5], Pattern().Zones[7].CH_Index[5]);
  EXPECT_EQ(Text(z.ZoneName, 16), "Seven           ");
  const model::ScanData& sc = Set().ScanLists[2];
  EXPECT_EQ(sc.ScanSet.Scn_PriorityCH2, 9);
  EXPECT_EQ(sc.ScanSet.Scn_DwellTime, 30);
  EXPECT_EQ(sc.CHs, 2);
  // Each member list has its own slot counter.
  EXPECT_EQ(sc.CH_Index[0], 100);
  EXPECT_EQ(sc.CH_Index[1], 101);
  EXPECT_EQ(sc.Zone_Index[0], 4);
  EXPECT_EQ(sc.Zone_Index[1], Pattern().ScanLists[2].Zone_Index[1]);
}

TEST_F(ListGroupTest, MemberListsHoldTheirCapacityAndNoMore) {
  // A count node of n members (n pairs with a second key).
  const auto members = [](const char* key, int n, const char* key2 = nullptr) {
    // Contacts are counted in "G_Count", channels and zones in "CHs"; the count always agrees with
    // the members built.
    TreeNode count{std::string(key) == "ContactID" ? "G_Count" : "CHs", std::to_string(n)};
    for (int i = 0; i < n; ++i) {
      count.children.push_back({key, std::to_string(i)});
      // With the 50 pairs used in this test the remainder is i itself, which the check on
      // Zone_Index relies on.
      if (key2) count.children.push_back({key2, std::to_string(i % 250)});
    }
    return count;
  };
  // Pairs of a full list and one member too many: 250 per zone, 50 per scan list for channels and
  // zones separately, 64 per group list. The path expected for a failure shows the count node with
  // its value and ends with the member key.
  const struct Case {
    const char* group;
    const char* record;
    TreeNode count;
    bool fits;
    const char* path;
  } cases[] = {
      {"Zones", "Zone", members("CH_Index", 250), true, ""},
      {"Zones", "Zone", members("CH_Index", 251), false, "Zones/Zone[1]/CHs[251]/CH_Index"},
      {"Scans", "Scan", members("CH_Index", 50, "Zone_Index"), true, ""},
      {"Scans", "Scan", members("CH_Index", 51), false, "Scans/Scan[1]/CHs[51]/CH_Index"},
      {"Scans", "Scan", members("Zone_Index", 51), false, "Scans/Scan[1]/CHs[51]/Zone_Index"},
      {"GCall_List", "GCall", members("ContactID", 64), true, ""},
      {"GCall_List", "GCall", members("ContactID", 65), false,
       "GCall_List/GCall[1]/G_Count[65]/ContactID"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const sistermodels::StdApplyResult r =
        Apply({{c.group, "", {{c.record, "1", {{"Valid", "1"}, c.count}}}}});
    if (c.fits) {
      EXPECT_TRUE(r.ok());
    } else {
      EXPECT_EQ(r.error, StdError::TooManyMembers);
      EXPECT_EQ(r.keyPath, QString::fromLatin1(c.path));
    }
  }
  // Fifty pairs fill both member lists in step.
  const model::ScanData& scan = Set().ScanLists[1];
  // Puts the pattern back, so the slots checked next are filled by the following Apply and not by
  // the cases above. The reference taken before is read afterwards, so the data set has to stay at
  // its address.
  SetUp();
  ASSERT_TRUE(
      Apply({{"Scans", "", {{"Scan", "1", {members("CH_Index", 50, "Zone_Index")}}}}}).ok());
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(scan.CH_Index[i], i);
    EXPECT_EQ(scan.Zone_Index[i], i);
  }
  // Sixty-four contacts fill a group list.
  ASSERT_TRUE(Apply({{"GCall_List", "", {{"GCall", "1", {members("ContactID", 64)}}}}}).ok());
  EXPECT_EQ(Set().GroupLists[1].G_Count, 64);
  EXPECT_EQ(Set().GroupLists[1].ContactID[63], 63);
}

TEST_F(ListGroupTest, AutoRepeaterOffsets) {
  // The key of each child is itself the index here, and the order of the children does not matter:
  // 249 comes before 0.
  ASSERT_TRUE(Apply({{"AutoRepFreqs", "", {{"249", "7.6"}, {"0", "0.6"}}}}).ok());
  EXPECT_EQ(Set().AutoRepFreqs[249], 7.6);
  EXPECT_EQ(Set().AutoRepFreqs[0], 0.6);
  EXPECT_EQ(Set().AutoRepFreqs[1], Pattern().AutoRepFreqs[1]);  // no reset

  // The valid keys are 0 to 249. Unlike a record node with an index outside its list, a wrong key
  // here is an error.
  for (const char* key : {"250", "-1", "x"}) {
    const sistermodels::StdApplyResult r = Apply({{"AutoRepFreqs", "", {{key, "1"}}}});
    EXPECT_EQ(r.error, StdError::BadIndex) << key;
  }
  // The key is read before the value.
  EXPECT_EQ(Apply({{"AutoRepFreqs", "", {{"250", "x"}}}}).error, StdError::BadIndex);
  // Key 2 is in range, so this time the unreadable value decides the error.
  EXPECT_EQ(Apply({{"AutoRepFreqs", "", {{"2", "x"}}}}).error, StdError::BadValue);
}

TEST_F(ListGroupTest, UnreadableRecordIndexStops) {
  // An index that is no number is an error, where one merely out of range is passed over. The path
  // ends in plain "FM", without brackets, and the text goes into value. FM 0, applied before it,
  // stays applied.
  const sistermodels::StdApplyResult r =
      Apply({{"FMDadas", "", {{"FM", "0", {{"Valid", "1"}}}, {"FM", "one", {{"Valid", "1"}}}}}});
  EXPECT_EQ(r.error, StdError::BadValue);
  EXPECT_EQ(r.keyPath, QStringLiteral("FMDadas/FM"));
  EXPECT_EQ(r.value, QStringLiteral("one"));
  EXPECT_EQ(Set().FmChannels[0].Valid, 1);
}

}  // namespace
}  // namespace sistermodelstest
