// Emptying a kind's staging list through the kind table.
#include "support/staged_lists.h"

#include <gtest/gtest.h>

#include <utility>

#include "import_fixture.h"
#include "lists/runs/csv_kind_table.h"
#include "platform/codec.h"

namespace liststest {
namespace {

class StagingTest : public ImportMergeTest {
 protected:
  void TearDown() override {
    lists::SetCsvKinds(lists::EditionACsvKinds());
    ImportMergeTest::TearDown();
  }
  static int& Calls() {
    static int calls = 0;
    return calls;
  }
};

TEST_F(StagingTest, EditionAsResetEmptiesRecordsAndReferenceTexts) {
  testsupport::StagedLists s = Stage();
  s.Zones[7] = {};
  s.Zones[7].Valid = 1;
  s.Zones[7].CHs = 3;
  s.ZoneRefs[7].Members[2] = Ref("A", 430.0, 430.0, 1, 2);
  s.ZoneRefs[7].A = Ref("A");
  s.ChannelRefs[4001].ContactName = "C";
  s.ChannelRefs[4001].ContactId = 5;
  s.Channels[4001].Valid = 1;
  s.GroupRefs[3].MemberName[63] = "M";
  s.GroupRefs[3].MemberId[63] = 9;
  s.OneKeyRefs[17].TargetName = "QuickCall 1";
  s.OneKeys[17] = {0, 0, 2, 5, 3, 4, 0, 0};
  s.DtmfCodes[15].Length = 4;
  s.QuickCalls[3] = {2, 7};
  for (int kind : {0, 2, 8, 11, 12, 14}) Reading().ClearStagingList(kind);

  EXPECT_EQ(s.Zones[7].ID, 8);
  EXPECT_EQ(s.Zones[7].Valid, 0);
  EXPECT_TRUE(s.ZoneRefs[7].Members[2].Name.isEmpty());
  EXPECT_EQ(s.ZoneRefs[7].Members[2].RX, -1.0);
  EXPECT_EQ(s.ZoneRefs[7].Members[2].Slot, -1);
  EXPECT_TRUE(s.ZoneRefs[7].A.Name.isEmpty());
  EXPECT_EQ(s.Channels[4001].ID, 4002);
  EXPECT_EQ(s.Channels[4001].Valid, 0);
  EXPECT_TRUE(s.ChannelRefs[4001].ContactName.isEmpty());
  EXPECT_EQ(s.ChannelRefs[4001].ContactId, -1);
  EXPECT_TRUE(s.GroupRefs[3].MemberName[63].isEmpty());
  EXPECT_EQ(s.GroupRefs[3].MemberId[63], -1);
  EXPECT_TRUE(s.OneKeyRefs[17].TargetName.isEmpty());
  const model::OneKeyEntry& key = s.OneKeys[17];
  EXPECT_EQ(key.Kind, 1);
  EXPECT_EQ(key.MenuType, 17 % 13 + 1);
  EXPECT_EQ(key.CallAttr, 1);
  EXPECT_EQ(key.CallList, 0);
  EXPECT_EQ(key.Spare1, -1);
  EXPECT_EQ(s.DtmfCodes[15].Length, 0);
  EXPECT_EQ(s.QuickCalls[3].Kind, 0);
  EXPECT_EQ(s.QuickCalls[3].Call_ID, 0);
}

TEST_F(StagingTest, AKindsOwnResetIsTheOneCalled) {
  lists::CsvListKindTable kinds = lists::EditionACsvKinds();
  kinds.MutableRow(3)->ops.ClearStagingList = [](int kind) {
    EXPECT_EQ(kind, 3);
    ++Calls();
  };
  lists::SetCsvKinds(kinds);
  Stage().ScanLists[0].Valid = 1;
  Calls() = 0;
  Reading().ClearStagingList(3);
  EXPECT_EQ(Calls(), 1);
  EXPECT_EQ(Stage().ScanLists[0].Valid, 1) << "the default reset is not run as well";
  // Kinds outside the table do nothing.
  Reading().ClearStagingList(16);
  Reading().ClearStagingList(-1);
  EXPECT_EQ(Calls(), 1);
}

// The contacts' and the DMR IDs' resets depend on the row alone, so such a
// list reset and not written since is not reset again; a record stored after
// the reset, through the list or one row of it, is emptied by the next reset
// all the same.
TEST_F(StagingTest, AContactListStoredIntoAfterItsResetIsResetAgain) {
  struct Case {
    int kind;
    model::ContactData& (*row)(size_t index);
  };
  const Case cases[] = {{5, [](size_t i) -> model::ContactData& { return Stage().Contacts[i]; }},
                        {15, [](size_t i) -> model::ContactData& { return Stage().DmrIds[i]; }}};
  const auto store = [](model::ContactData& c) {
    c.Valid = 1;
    c.Code = 99;
    c.Call_Type = 2;
    platform::SetFixedText(c.Name, u"Stored");
  };
  const auto expectFree = [](const model::ContactData& c, int number) {
    EXPECT_EQ(c.Valid, 0);
    EXPECT_EQ(c.Code, number);
    EXPECT_EQ(c.Call_Type, 0);
    EXPECT_EQ(platform::FixedText(c.Name).trimmed(), QString());
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Reading().ClearStagingList(c.kind);
    Reading().ClearStagingList(c.kind);
    store(c.row(6));
    Reading().ClearStagingList(c.kind);
    expectFree(c.row(6), 7);
    // Rows 2 and 3 stored, then row 3 reset alone: row 2 stays stored until
    // the whole list is reset.
    store(c.row(1));
    store(c.row(2));
    lists::CsvKinds().Row(c.kind)->ops.ClearStagingRow(c.kind, 3);
    expectFree(c.row(2), 3);
    EXPECT_EQ(c.row(1).Valid, 1);
    Reading().ClearStagingList(c.kind);
    expectFree(c.row(1), 2);
  }
}

// The seventh record of a contact or DMR ID staging list.
template <typename Staged>
auto& SeventhOf(Staged& staged) {
  if constexpr (requires { staged.DmrIds; })
    return staged.DmrIds[6];
  else
    return staged.Contacts[6];
}

void StoreInto(model::ContactData& c) {
  c.Valid = 1;
  c.Code = 99;
  platform::SetFixedText(c.Name, u"Stored");
}

void ExpectSeventhFree(const model::ContactData& c) {
  EXPECT_EQ(c.Valid, 0);
  EXPECT_EQ(c.Code, 7);
  EXPECT_EQ(platform::FixedText(c.Name).trimmed(), QString());
}

// Write access kept across resets (a handle, one moved on, or the tests'
// StagedLists across a run's start) leaves the list counted as written: what
// it writes is emptied by the next reset, while it is kept and after it
// ends, never carried into the next run.
template <typename Staged>
void WriteThroughAHandleKeptAcrossResets(lists::ListReading& reading, int kind,
                                         lists::StagingWrite<Staged> (*take)()) {
  SCOPED_TRACE(kind);
  reading.ClearStagingList(kind);
  {
    lists::StagingWrite<Staged> kept = take();
    reading.ClearStagingList(kind);
    StoreInto(SeventhOf(*kept));
    reading.ClearStagingList(kind);
    ExpectSeventhFree(SeventhOf(*kept));
    lists::StagingWrite<Staged> moved = std::move(kept);
    StoreInto(SeventhOf(*moved));
  }
  reading.ClearStagingList(kind);
  ExpectSeventhFree(SeventhOf(lists::StagingRead<Staged>()));
}

TEST_F(StagingTest, WriteAccessKeptAcrossAResetLeavesItsListToBeResetAgain) {
  WriteThroughAHandleKeptAcrossResets(Reading(), 5, &lists::StagedContacts);
  WriteThroughAHandleKeptAcrossResets(Reading(), 15, &lists::StagedDmrIds);

  Reading().StartStaging();
  {
    const testsupport::StagedLists s = Stage();
    Reading().StartStaging();
    StoreInto(s.Contacts[6]);
    StoreInto(s.DmrIds[6]);
  }
  Reading().StartStaging();
  ExpectSeventhFree(lists::StagingRead<lists::ContactStaging>().Contacts[6]);
  ExpectSeventhFree(lists::StagingRead<lists::DmrIdStaging>().DmrIds[6]);
}

}  // namespace
}  // namespace liststest
