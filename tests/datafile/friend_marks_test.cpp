// Friend marks of the DMR ID list: the count for the data files and keeping
// them across a replacement of the list.
#include "datafile/friend_marks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "model/data_set.h"
#include "platform/codec.h"

namespace {

using namespace model;

void ClearIdList(DataSet& set) {
  std::fill(set.RX_Contacts.begin(), set.RX_Contacts.end(), ContactData{});
}

void SetEntry(DataSet& set, int index, int16_t valid, int16_t callType, int32_t code,
              const char16_t* name, const char16_t* callSign, uint8_t friendMark) {
  ContactData& c = set.RX_Contacts[index];
  c.Valid = valid;
  c.Call_Type = callType;
  c.Code = code;
  platform::SetFixedText(c.Name, name);
  platform::SetFixedText(c.CallSign, callSign);
  c.MyFriend = friendMark;
}

// The entries of the DMR ID list that carry a friend mark.
std::vector<int> MarkedEntries(const DataSet& set) {
  std::vector<int> marked;
  for (int i = 0; i < kDmrIdCount; ++i)
    if (set.RX_Contacts[i].MyFriend != 0) marked.push_back(i);
  return marked;
}

class FriendMarks : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearIdList(Working());
    ClearIdList(FileImage());
    datafile::KeptFriends().clear();
  }
  void TearDown() override { SetUp(); }
};

TEST_F(FriendMarks, FriendIndexesAreThePrivateCallsInUseOfTheSetGiven) {
  DataSet& f = FileImage();
  SetEntry(f, 0, 1, 0, 100, u"A", u"", 1);
  SetEntry(f, 1, 1, 1, 101, u"Group", u"", 1);   // group call
  SetEntry(f, 2, 1, 2, 102, u"All", u"", 1);     // all call
  SetEntry(f, 3, 0, 0, 103, u"Unused", u"", 1);  // not in use
  SetEntry(f, 4, 1, 0, 104, u"NotMarked", u"", 0);
  SetEntry(f, 159999, 1, 0, 105, u"Last", u"", 2);  // any mark other than 0
  SetEntry(Working(), 7, 1, 0, 107, u"Working only", u"", 1);
  const std::vector<int32_t> friends = datafile::FriendIndexes(f);
  EXPECT_EQ(friends.size(), 2u);
  EXPECT_EQ(friends, (std::vector<int32_t>{0, 159999}));
}

TEST_F(FriendMarks, SaveFriendListKeepsEachFriendInIndexOrder) {
  DataSet& w = Working();
  SetEntry(w, 9, 1, 0, 2620009, u"Bob", u"BB2", 1);
  SetEntry(w, 3, 1, 0, 2620003, u"Anna", u"AA1", 1);
  SetEntry(w, 5, 1, 1, 2620005, u"Group", u"", 1);
  datafile::SaveFriendList();

  const auto& kept = datafile::KeptFriends();
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_TRUE(kept[0].used);
  EXPECT_EQ(kept[0].index, 3);
  EXPECT_EQ(kept[0].name, QStringLiteral("Anna"));  // cleaned of its padding
  EXPECT_EQ(kept[0].id, 2620003);
  EXPECT_EQ(kept[0].callSign, QStringLiteral("AA1"));
  EXPECT_EQ(kept[1].index, 9);
}

// After an import replaced the list, an entry stays a friend only when its
// name, ID and call sign are unchanged, letter case included.
TEST_F(FriendMarks, RestoreFriendFlagsAfterAnImport) {
  DataSet& w = Working();
  SetEntry(w, 0, 1, 0, 100, u"Anna", u"AA1", 1);
  SetEntry(w, 1, 1, 0, 101, u"Bob", u"BB2", 1);
  SetEntry(w, 2, 1, 0, 102, u"Cleo", u"CC3", 1);
  SetEntry(w, 3, 1, 0, 103, u"Dan", u"DD4", 1);
  datafile::SaveFriendList();

  // The imported list: other places, some entries changed.
  ClearIdList(w);
  SetEntry(w, 50, 1, 0, 100, u"Anna", u"AA1", 0);  // same: a friend again
  SetEntry(w, 51, 1, 0, 101, u"bob", u"BB2", 0);   // name's letter case changed
  SetEntry(w, 52, 1, 0, 102, u"Cleo", u"CC4", 0);  // call sign changed
  SetEntry(w, 53, 1, 0, 999, u"Dan", u"DD4", 0);   // ID changed
  SetEntry(w, 54, 1, 1, 100, u"Anna", u"AA1", 0);  // group call
  SetEntry(w, 55, 0, 0, 100, u"Anna", u"AA1", 0);  // not in use
  SetEntry(w, 56, 1, 0, 100, u"Anna", u"AA1", 0);  // a second equal entry
  SetEntry(w, 60, 1, 0, 500, u"Eve", u"EE5", 1);   // marked, but not kept
  datafile::RestoreFriendFlags();

  EXPECT_EQ(MarkedEntries(w), (std::vector<int>{50, 56}));
}

// Friends may share an ID; texts are compared cut at both ends and before a
// 0 byte, decoded where they are not ASCII; forty IDs a power of two apart.
TEST_F(FriendMarks, EveryFriendOfAnIdIsTriedWithItsTextsCut) {
  DataSet& w = Working();
  SetEntry(w, 0, 1, 0, 100, u"Anna", u"AA1", 1);
  SetEntry(w, 1, 1, 0, 100, u"Bert", u"BB1", 1);
  SetEntry(w, 2, 1, 0, 200, u"\u5f20\u4e09", u"CC1", 1);
  SetEntry(w, 3, 1, 0, 300, u"Dora", u"DD1", 1);
  for (int k = 0; k < 40; ++k) SetEntry(w, 10 + k, 1, 0, 1000 + 4096 * k, u"F", u"", 1);
  datafile::SaveFriendList();

  ClearIdList(w);
  SetEntry(w, 100, 1, 0, 100, u"Bert", u"BB1", 0);          // the second friend of ID 100
  SetEntry(w, 101, 1, 0, 100, u"Anna", u"BB1", 0);          // texts of two friends
  SetEntry(w, 102, 1, 0, 200, u"\u5f20\u4e09", u"CC1", 0);  // decoded
  SetEntry(w, 103, 1, 0, 200, u"\u5f20\u56db", u"CC1", 0);  // another character
  SetEntry(w, 104, 1, 0, 300, u"  Dora", u" DD1 ", 0);      // blanks at both ends
  SetEntry(w, 105, 1, 0, 300, u"Dora", u"DD1", 0);
  std::memcpy(w.RX_Contacts[105].Name, "Dora \0xyz", 9);  // cut before the 0 byte
  SetEntry(w, 106, 1, 0, 300, u"Dor", u"DD1", 0);
  for (int k = 0; k < 40; ++k) SetEntry(w, 200 + k, 1, 0, 1000 + 4096 * k, u"F", u"", 0);
  SetEntry(w, 300, 1, 0, 1000 + 4096 * 40, u"F", u"", 0);  // an ID no friend has
  datafile::RestoreFriendFlags();

  std::vector<int> expected = {100, 102, 104, 105};
  for (int k = 0; k < 40; ++k) expected.push_back(200 + k);
  EXPECT_EQ(MarkedEntries(w), expected);
}

TEST_F(FriendMarks, NoFriendsKeptClearsEveryMark) {
  DataSet& w = Working();
  SetEntry(w, 0, 1, 1, 100, u"Group", u"", 1);  // marked, but a group call: not a friend
  datafile::SaveFriendList();
  EXPECT_TRUE(datafile::KeptFriends().empty());
  SetEntry(w, 1, 1, 0, 101, u"Anna", u"AA1", 1);
  datafile::RestoreFriendFlags();
  EXPECT_EQ(w.RX_Contacts[0].MyFriend, 0);
  EXPECT_EQ(w.RX_Contacts[1].MyFriend, 0);
}

}  // namespace
