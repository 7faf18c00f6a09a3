/*
 * Builds standard trees from nested initialisers and prepares the data set they are applied to.
 * AddNodes adds the top-level nodes and AddChildren descends from each, depth first, so a node's
 * index follows the written order. StdApplyTest resets two process-wide objects before a test, the
 * file image and the tree, and Apply then fills the tree and runs the conversion into that image.
 * Snapshot and SameBytes serve tests that expect no change.
 */
#include "std_fixture.h"

#include "support/data_set_pool.h"

namespace sistermodelstest {

using sistermodels::StdRelation;
using sistermodels::StdTree;

namespace {

// Children chain through previous: it is -1 for the first child, which is tied to the parent, and
// afterwards the index of the sibling just added. The recursion keeps its own previous, so
// grandchildren do not disturb the chain.
void AddChildren(StdTree& tree, int32_t parent, const std::vector<TreeNode>& children) {
  int32_t previous = -1;
  for (const TreeNode& n : children) {
    const int32_t node = previous < 0 ? tree.StdAdd(n.key, n.value, StdRelation::Child, parent)
                                      : tree.StdAdd(n.key, n.value, StdRelation::Last, previous);
    ASSERT_GE(node, 0) << n.key;
    AddChildren(tree, node, n.children);
    previous = node;
  }
}

template <typename T>
void Fill(T& record) {
  std::memset(static_cast<void*>(&record), 0x5A, sizeof record);
}

}  // namespace

void AddNodes(StdTree& tree, const std::vector<TreeNode>& top) {
  for (const TreeNode& n : top) {
    const int32_t node = tree.StdAdd(n.key, n.value, StdRelation::Top, -1);
    ASSERT_GE(node, 0) << n.key;
    AddChildren(tree, node, n.children);
  }
}

void FillPattern(model::DataSet& set) {
  Fill(set.Header);
  Fill(set.Channels);
  Fill(set.RadioIds);
  Fill(set.Zones);
  Fill(set.ScanLists);
  Fill(set.AddressBook);
  Fill(set.Contacts);
  Fill(set.PresetSms());
  Fill(set.FmChannels);
  Fill(set.GroupLists);
  Fill(set.EncryptionKeys);
  Fill(set.RX_Contacts);
  Fill(set.AutoRepFreqs);
  Fill(set.Tone2Decode);
  Fill(set.ToneTip);
  Fill(set.GpsExampleText);
  Fill(set.AutoRepFreq);
  Fill(set.APRS);
  Fill(set.PowerOn);
}

testsupport::DataSetPtr Snapshot(const model::DataSet& set) { return testsupport::CopyOfSet(set); }

// Compares raw memory, so padding bytes count as well as members.
bool SameBytes(const testsupport::DataSetPtr& snapshot, const model::DataSet& set) {
  return std::memcmp(static_cast<const void*>(snapshot.get()), static_cast<const void*>(&set),
                     sizeof set) == 0;
}

const model::DataSet& StdApplyTest::Pattern() {
  // Built once, on first use, and shared by the tests of the process; callers get it const, so the
  // pattern stays the same for later tests.
  static const testsupport::DataSetPtr set = [] {
    auto s = testsupport::NewDataSet();
    FillPattern(*s);
    return s;
  }();
  return *set;
}

void StdApplyTest::SetUp() {
  model::FileImage() = Pattern();
  sistermodels::StdClear();
}

void StdApplyTest::TearDown() { sistermodels::RestoreStdDispatchTable(); }

sistermodels::StdApplyResult StdApplyTest::Apply(const std::vector<TreeNode>& top) {
  // Clearing here as well as in SetUp lets one test call Apply several times without nodes left
  // from the call before. The file image is not reset between such calls.
  sistermodels::StdClear();
  AddNodes(sistermodels::TheStdTree(), top);
  return sistermodels::DataFromStandard(model::Edition().productWord);
}

}  // namespace sistermodelstest
