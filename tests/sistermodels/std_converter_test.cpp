/*
 * Runs the conversion engine over a small struct made up for the test, to show that a table of
 * parts is all it works from. The field tables give a record's members by offset, the part arrays
 * give the order and grouping of the nodes, and kTop joins both into the description that
 * ConvertToStdTree follows over the source pointer. The test reads the tree back by key path, then
 * converts the same source again with a bad count to reach the failure result. A second test pins
 * the programmable key names to their indexes.
 */
#include "sistermodels/std_converter.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "sister_tree_fixture.h"

namespace {

using namespace sistermodels;
using namespace sistermodels::stdpart;
using Keys = std::vector<std::string>;

// A source of another shape than the sister images: the engine needs nothing
// but the description.
struct Inner {
  int16_t Count;
  std::array<int16_t, 3> Member;
};
struct Thing {
  int16_t Valid;
  char Label[6];
  Inner Box;
};
struct Source {
  char Title[4];
  std::array<Thing, 4> Things;
  std::array<float, 2> Levels;
};

constexpr StdMembers kInnerMembers[] = {STD_MEMBERS(Inner, Member, Int16, 3)};
constexpr StdField kInner[] = {
    StdField{.key = "Count",
             .form = StdForm::Count,
             .store = StdStore::I16,
             .width = sizeof(int16_t),
             .offset = offsetof(Inner, Count),
             .members = kInnerMembers},
};
// kThing stores this object's address in a constexpr table, so it needs static storage; constinit
// makes sure it is built before any run-time initialiser could read it.
constinit StdVocabulary kInnerVocabulary{kInner};
constexpr StdField kThing[] = {
    STD_FIELD(Thing, Valid, Int16),
    STD_TEXT(Thing, Label, 6),
    StdField{.key = "Inner",
             .form = StdForm::Block,
             .store = StdStore::None,
             .width = sizeof(Inner),
             .offset = offsetof(Thing, Box),
             .block = &kInnerVocabulary,
             .members = {}},
};
constinit StdVocabulary kThingVocabulary{kThing};
const StdVocabulary& ThingFields() { return kThingVocabulary; }

constexpr StdPart kThingRecord[] = {Fields(&ThingFields)};
constexpr StdPart kThings[] = {
    Records<Thing>("Thing", offsetof(Source, Things), 4, 1, kThingRecord)};
// The offset of Valid is what decides whether a record is in use, so this part can skip records
// that kThings still lists.
constexpr StdPart kUsedThings[] = {
    UsedRecords<Thing>("Used", 4, offsetof(Thing, Valid), kThingRecord)};
constexpr StdPart kLevels[] = {
    Elements<float>("Level", offsetof(Source, Levels), 2, StdForm::Single)};
constexpr StdPart kTop[] = {
    Value("Title",
          [](const void* s) { return std::string(static_cast<const Source*>(s)->Title, 4); }),
    Group("Things", nullptr, kThings),
    Group("InUse", STD_MEMBER_OF(Source, Things), kUsedThings),
    Inline(kLevels),
};

TEST(StdConverterTest, ADescriptionOverAnySource) {
  Source s{};
  // Title has no room for a terminator and the text holds a NUL, so the four bytes are copied by
  // count.
  std::memcpy(s.Title, "T\0 x", 4);
  s.Things[0] = {1, "One", {2, {7, 8, 9}}};
  s.Things[2] = {-1, "Three", {0, {}}};
  s.Things[3] = {5, "Four", {-3, {}}};
  s.Levels = {145.5f, 0.1f};

  StdTree tree;
  ASSERT_TRUE(ConvertToStdTree(tree, kTop, &s).ok);
  // Level stands at top level twice because Inline adds no group node of its own around the two
  // elements.
  EXPECT_EQ(sistertest::TopKeys(tree), (Keys{"Title", "Things", "InUse", "Level", "Level"}));
  EXPECT_EQ(sistertest::ValueAt(tree, "Title"), std::string("T\0 x", 4));  // as the text gives it
  const int32_t things = sistertest::NodeAt(tree, "Things");
  EXPECT_EQ(sistertest::ChildValues(tree, things), (Keys{"1", "2", "3", "4"}));  // counted from 1
  EXPECT_EQ(
      sistertest::SubtreeKeys(tree, sistertest::NodeAt(tree, "Things/Thing=1")),
      (Keys{"Valid", "Label", "Inner", "Inner/Count", "Inner/Count/Member", "Inner/Count/Member"}));
  // Count is 2, so the third member, 9, gets no node although the array holds it.
  EXPECT_EQ(sistertest::ChildValues(tree, sistertest::NodeAt(tree, "Things/Thing=1/Inner/Count")),
            (Keys{"7", "8"}));
  EXPECT_EQ(sistertest::ValueAt(tree, "Things/Thing=1/Label"), "One");
  // Only records whose Valid is above 0, shown by their index from 0.
  EXPECT_EQ(sistertest::ChildValues(tree, sistertest::NodeAt(tree, "InUse")), (Keys{"0", "3"}));
  // A path names the first node with that key, here Levels[0].
  EXPECT_EQ(sistertest::ValueAt(tree, "Level"), "145.5");

  // A member count beyond its array stops the conversion and says where.
  s.Things[1].Box.Count = 4;
  const StdConvertResult r = ConvertToStdTree(tree, kTop, &s);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.where, "Things/Thing[2]/Inner/Count 4");
}

TEST(StdConverterTest, ProgrammableKeyNames) {
  const Keys expected = {"PF1_S", "PF2_S", "PF3_S", "P1_S", "P2_S",
                         "PF1_L", "PF2_L", "PF3_L", "P1_L", "P2_L"};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(PfKeyName(i), expected[static_cast<size_t>(i)]);
  // An index on either side of 0 to 9 gives an empty text, not a null pointer.
  EXPECT_STREQ(PfKeyName(-1), "");
  EXPECT_STREQ(PfKeyName(10), "");
}

}  // namespace
