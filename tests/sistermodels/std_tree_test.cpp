/*
 * Exercises the node tree that the converters fill: how each relation links a new node, how keys
 * and values are stored, and how the storage grows and shrinks. A tree is cleared before its first
 * add, because it has no node array until then. Nodes are named by index, handed out in order of
 * adding from 0, and -1 stands for no node or a refused add. The last test does the same through
 * the free functions, which work on one tree shared by the process.
 */
#include "sistermodels/std_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using sistermodels::StdNode;
using sistermodels::StdTree;

// One scripted StdAdd call. Relative is the index of an earlier node, and an expected -1 means
// that the add is refused.
struct Add {
  std::string key;
  std::string relation;
  int32_t relative;
  int32_t expected;  // the index StdAdd returns
};

// The five links a node must have once the whole script has run; -1 means there is no such
// neighbour.
struct Links {
  int32_t node;
  int32_t prev, next, parent, firstChild, lastChild;
};

// A script with the node count and the links it must leave. Links need not list every node, only
// those the case is about.
struct LinkCase {
  const char* name;
  std::vector<Add> adds;
  int32_t count;
  std::vector<Links> links;
};

// Each case runs on a fresh tree. For example, in the First case the chain under G is A (1) and B
// (2); Z (3) is added relative to B yet goes in front of A, so the chain reads 3, 1, 2 and G has
// first child 3 and last child 2.
TEST(StdTree, LinksAfterScriptedAdds) {
  const LinkCase cases[] = {
      {"Child on a node without children sets its first and last child",
       {{"G", "", -1, 0}, {"A", "Child", 0, 1}},
       2,
       {{0, -1, -1, -1, 1, 1}, {1, -1, -1, 0, -1, -1}}},
      {"a second Child links the first child's Next and moves only LastChild",
       {{"G", "", -1, 0}, {"A", "Child", 0, 1}, {"B", "Child", 0, 2}},
       3,
       {{0, -1, -1, -1, 1, 2}, {1, -1, 2, 0, -1, -1}, {2, 1, -1, 0, -1, -1}}},
      {"Last from the middle of a chain appends after its end",
       {{"G", "", -1, 0},
        {"A", "Child", 0, 1},
        {"B", "Last", 1, 2},
        {"C", "Last", 2, 3},
        {"D", "Last", 1, 4}},
       5,
       {{0, -1, -1, -1, 1, 4}, {1, -1, 2, 0, -1, -1}, {3, 2, 4, 0, -1, -1}, {4, 3, -1, 0, -1, -1}}},
      {"First on a child chain becomes the parent's first child",
       {{"G", "", -1, 0}, {"A", "Child", 0, 1}, {"B", "Last", 1, 2}, {"Z", "First", 2, 3}},
       4,
       {{0, -1, -1, -1, 3, 2}, {3, -1, 1, 0, -1, -1}, {1, 3, 2, 0, -1, -1}}},
      {"relation words are compared with their case: child adds a top-level node",
       {{"G", "", -1, 0}, {"A", "child", 0, 1}, {"B", "LAST", 1, 2}},
       3,
       {{0, -1, 1, -1, -1, -1}, {1, 0, 2, -1, -1, -1}, {2, 1, -1, -1, -1, -1}}},
      {"top-level adds ignore the relative and chain after the last top-level node",
       {{"G", "", -1, 0}, {"A", "Child", 0, 1}, {"H", "Top", 1, 2}, {"I", "", 57, 3}},
       4,
       {{0, -1, 2, -1, 1, 1},
        {1, -1, -1, 0, -1, -1},
        {2, 0, 3, -1, -1, -1},
        {3, 2, -1, -1, -1, -1}}},
      {"Last on a top-level node appends to the top-level chain",
       {{"G", "", -1, 0}, {"H", "", -1, 1}, {"I", "Last", 0, 2}, {"J", "", -1, 3}},
       4,
       {{1, 0, 2, -1, -1, -1}, {2, 1, 3, -1, -1, -1}, {3, 2, -1, -1, -1, -1}}},
      {"a relation whose relative is not a node in use adds nothing",
       {{"A", "Child", 0, -1},
        {"G", "", -1, 0},
        {"A", "Child", 1, -1},
        {"B", "Last", -1, -1},
        {"C", "First", 5, -1}},
       1,
       {{0, -1, -1, -1, -1, -1}}},
  };
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(c.name);
    StdTree tree;
    tree.StdClear();
    // A refused add uses up no index: in the last case A is refused, and G after it still becomes
    // node 0.
    for (const Add& a : c.adds)
      EXPECT_EQ(tree.StdAdd(a.key, "v", a.relation, a.relative), a.expected) << a.key;
    // Checked before the links, so that a short tree stops the test instead of having nodes read
    // that were not added.
    ASSERT_EQ(tree.Count(), c.count);
    for (const Links& l : c.links) {
      const StdNode& n = tree.Node(l.node);
      EXPECT_EQ(n.Index, l.node);
      EXPECT_EQ(n.Prev, l.prev) << "node " << l.node;
      EXPECT_EQ(n.Next, l.next) << "node " << l.node;
      EXPECT_EQ(n.Parent, l.parent) << "node " << l.node;
      EXPECT_EQ(n.FirstChild, l.firstChild) << "node " << l.node;
      EXPECT_EQ(n.LastChild, l.lastChild) << "node " << l.node;
    }
  }
}

// A key ends at its first NUL and then loses its trailing blanks only where they reach the end of
// the given text; leading blanks stay. A key with nothing left is refused. So "AB", blank, NUL,
// blank is stored as "AB" with its blank.
TEST(StdTree, KeysAreCleanedAndValuesKeptAsGiven) {
  using namespace std::string_literals;
  struct Case {
    std::string key;
    int32_t result;
    std::string stored;
  } static const cases[] =
      {
          {"   ", -1, ""},       {"\0AB"s, -1, ""},       {"", -1, ""},
          {"Name  ", 0, "Name"}, {"  Name", 0, "  Name"}, {"AB\0CD"s, 0, "AB"},
          {"AB \0 "s, 0, "AB "},  // blanks before the NUL stay
      };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    StdTree tree;
    tree.StdClear();
    // The value has blanks at both ends and a NUL inside, so any trimming or cutting at the NUL
    // would show.
    const std::string value = "  v \0x "s;
    EXPECT_EQ(tree.StdAdd(c.key, value, "", -1), c.result);
    EXPECT_EQ(tree.Count(), c.result < 0 ? 0 : 1);
    if (c.result >= 0) {
      EXPECT_EQ(tree.Key(0), c.stored);
      EXPECT_EQ(tree.Value(0), value);
    }
    // A key text looked up by its address (a C text, which ends at its first
    // NUL) is cleaned as StdAdd cleans the same text.
    const char* text = c.key.c_str();
    tree.StdClear();
    const int32_t added = tree.StdAdd(text, value, "", -1);
    // The same text is added a second time through its key id, so it becomes node 1 after node 0,
    // or is refused just as the first add was.
    EXPECT_EQ(tree.StdAddKeyed(sistermodels::StdLiteralKeyId(text), value,
                               sistermodels::StdRelation::Top, -1),
              added < 0 ? -1 : 1);
    if (added >= 0) {
      // Both ways of naming a key must store the same cleaned text.
      EXPECT_EQ(tree.Key(1), tree.Key(0));
    }
  }
}

// Values are checked only after the whole fill, so one that a later add overwrote or moved wrongly
// is found.
TEST(StdTree, ValuesSurviveBlockEndsAndValuesLargerThanABlock) {
  StdTree tree;
  tree.StdClear();
  std::vector<std::string> values;
  // 3 MiB of values of varied length cross several block ends; one value is
  // larger than a block, and the empty value sits among them.
  for (int i = 0; i < 30000; ++i)
    values.push_back(std::string(static_cast<size_t>(i % 211), 'a' + i % 26));
  // The large value is 3,145,728 bytes; the empty and the 200-byte value directly after it test
  // where storing goes on once the large one is placed.
  values[12345] = std::string(3u << 20, 'X');
  values[12346] = "";
  values[12347] = std::string(200, 'Y');
  // Filled twice: after a clear the tree takes the blocks it kept again.
  for (int fill = 0; fill < 2; ++fill) {
    SCOPED_TRACE(fill);
    if (fill == 1) {
      tree.StdClear();
      // Reversing puts other lengths at each place, the large value moving from 12345 to 17654, so
      // text left in a reused block from the first fill cannot pass for the right one.
      std::reverse(values.begin(), values.end());
    }
    for (const std::string& v : values) ASSERT_GE(tree.StdAdd("K", v, "", -1), 0);
    ASSERT_EQ(tree.Count(), static_cast<int32_t>(values.size()));
    for (size_t i = 0; i < values.size(); ++i)
      ASSERT_EQ(tree.Value(static_cast<int32_t>(i)), values[i]) << "node " << i;
    EXPECT_FALSE(tree.Failed());
  }
}

// Fills the first step of 1,048,576 nodes exactly, adds one more to force growth, then clears and
// does it again. Links are checked across the step, since growing must not disturb nodes already
// there.
TEST(StdTree, GrowsInStepsKeepingEveryLinkAndClearShrinksBack) {
  StdTree tree;
  EXPECT_EQ(tree.Capacity(), 0);  // no array before the first clear
  tree.StdClear();
  EXPECT_EQ(tree.Capacity(), 1 << 20);
  // One group with a long child chain fills the first step.
  ASSERT_EQ(tree.StdAdd("G", "", "", -1), 0);
  int32_t last = tree.StdAdd("C", "1", "Child", 0);
  // Count() is read before the add, so the new node's value is its own index as text; the check of
  // node 999999 below relies on it.
  while (tree.Count() < (1 << 20))
    last = tree.StdAdd("C", std::to_string(tree.Count()), "Last", last);
  EXPECT_EQ(tree.Capacity(), 1 << 20);
  // The array is full at this point, so this add has to enlarge it and gets the first index of the
  // second step.
  const int32_t grown = tree.StdAdd("C", "x", "Last", last);
  EXPECT_EQ(grown, 1 << 20);
  EXPECT_EQ(tree.Capacity(), 2 << 20);
  EXPECT_EQ(tree.Node(0).FirstChild, 1);
  EXPECT_EQ(tree.Node(0).LastChild, grown);
  for (int32_t i = 1; i < grown; ++i) {
    const StdNode& n = tree.Node(i);
    ASSERT_EQ(n.Index, i);
    // Node 0 is the group, so the chain starts at node 1, which has no previous sibling.
    ASSERT_EQ(n.Prev, i - 1 == 0 ? -1 : i - 1);
    ASSERT_EQ(n.Next, i + 1);
    ASSERT_EQ(n.Parent, 0);
  }
  EXPECT_EQ(tree.Value(999999), "999999");
  EXPECT_EQ(tree.Node(grown).Prev, grown - 1);

  tree.StdClear();
  EXPECT_EQ(tree.Capacity(), 1 << 20);
  EXPECT_EQ(tree.Count(), 0);
  EXPECT_EQ(tree.StdAdd("Model", "VendraE", "", -1), 0);
  EXPECT_EQ(tree.Count(), 1);
  const StdNode& n = tree.Node(0);
  EXPECT_EQ(n.Index, 0);
  // Node 0 had a first and a last child before the clear; reusing it must reset those links.
  for (const int32_t link : {n.Prev, n.Next, n.Parent, n.FirstChild, n.LastChild})
    EXPECT_EQ(link, -1);
  EXPECT_EQ(tree.Value(0), "VendraE");

  // Growing again past the step: the new step's nodes are this tree's alone.
  last = tree.StdAdd("C", "1", "Child", 0);
  while (tree.Count() < (1 << 20) + 2) last = tree.StdAdd("C", "y", "Last", last);
  EXPECT_EQ(tree.Capacity(), 2 << 20);
  // The loop stops at 1,048,578 nodes, so this is the last one, the second node of the new step.
  const StdNode& again = tree.Node((1 << 20) + 1);
  EXPECT_EQ(again.Index, (1 << 20) + 1);
  EXPECT_EQ(again.Prev, 1 << 20);
  EXPECT_EQ(again.Next, -1);
  EXPECT_EQ(again.Parent, 0);
  EXPECT_EQ(tree.Node(1 << 20).Next, (1 << 20) + 1);
  EXPECT_EQ(tree.Node(0).LastChild, (1 << 20) + 1);
  EXPECT_EQ(tree.Value((1 << 20) + 1), "y");
}

TEST(StdTree, TheProcessTreeIsOneInstance) {
  // The process tree may hold nodes from another test, so it is emptied first; otherwise the
  // indexes below would not start at 0.
  sistermodels::StdClear();
  EXPECT_EQ(sistermodels::StdAdd("Model", "x", "", -1), 0);
  EXPECT_EQ(sistermodels::StdAdd("Band", "y", "", -1), 1);
  EXPECT_EQ(sistermodels::TheStdTree().Count(), 2);
  EXPECT_EQ(sistermodels::TheStdTree().Node(0).Next, 1);
  // Leaves the shared tree empty for whatever test runs next.
  sistermodels::StdClear();
  EXPECT_EQ(sistermodels::TheStdTree().Count(), 0);
}

}  // namespace
