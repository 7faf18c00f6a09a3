#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/data_set.h"
#include "model/edition.h"
#include "sistermodels/std_apply.h"
#include "sistermodels/std_tree.h"
#include "support/data_set_pool.h"

namespace sistermodelstest {

// A tree written as nested initialisers: key, value, children.
struct TreeNode {
  TreeNode(std::string k, std::string v, std::vector<TreeNode> c = {})
      : key(std::move(k)), value(std::move(v)), children(std::move(c)) {}
  std::string key;
  std::string value;
  std::vector<TreeNode> children;
};

// Adds the nodes at top level, each node's first child with "Child" and every
// further child with "Last" after the one before, as the converters do.
void AddNodes(sistermodels::StdTree& tree, const std::vector<TreeNode>& top);

// Every settings record and every list of the set filled with the byte 0x5A,
// so each list record is in use (Valid 0x5A5A) and every field has a value
// that no test writes.
void FillPattern(model::DataSet& set);

// A copy of a data set, to see that nothing in it changed.
testsupport::DataSetPtr Snapshot(const model::DataSet& set);
bool SameBytes(const testsupport::DataSetPtr& snapshot, const model::DataSet& set);

// The file-image set starts as the pattern and the process tree empty; the
// test builds a tree and applies it with this edition's product word.
class StdApplyTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Empties the process tree, adds the nodes and applies them to the
  // file-image set.
  sistermodels::StdApplyResult Apply(const std::vector<TreeNode>& top);

  static const model::DataSet& Pattern();
  model::DataSet& Set() { return model::FileImage(); }
};

}  // namespace sistermodelstest
