#pragma once

// Reading standard trees in tests: nodes by path, the keys below a node, and
// the difference between the tree a sister image gives and the tree of the
// data that was made of it.

#include <string>
#include <string_view>
#include <vector>

#include "sistermodels/std_tree.h"

namespace sistertest {

// The node at a path of keys from the top level, "Option/PF3_L"; a segment
// "Key=Value" takes the first child of that key with that value
// ("Channel/CH=17/Name"). -1 when there is none.
int32_t NodeAt(const sistermodels::StdTree& tree, std::string_view path);
// The node's value, or "<none>" when the path names no node.
std::string ValueAt(const sistermodels::StdTree& tree, std::string_view path);

// The keys of the top-level nodes, and of a node's children, in order.
std::vector<std::string> TopKeys(const sistermodels::StdTree& tree);
std::vector<std::string> ChildKeys(const sistermodels::StdTree& tree, int32_t node);
std::vector<std::string> ChildValues(const sistermodels::StdTree& tree, int32_t node);
// Every node below a node in tree order, each as its path of keys below it
// ("InfoCode/Tones").
std::vector<std::string> SubtreeKeys(const sistermodels::StdTree& tree, int32_t node);

// Where the tree of the data (written from this model's data set) differs
// from the tree an image gave, for every node of the image's tree that this
// model holds: groups, records and blocks are matched by key and position
// among their namesakes, values compared as texts. Nodes whose key the data's
// tree does not have are passed over (what this model does not read), except
// record and count nodes, whose number must agree. "Model", "Version" and
// "Band" are not compared. Empty when they agree.
struct TreeCompareRules {
  // Image keys the data's tree names otherwise ("UncodeTones" -> "UncodeTones2").
  std::vector<std::pair<std::string, std::string>> renamed;
  // Record keys whose "Name" this model holds cut to a width.
  std::string cutNamesOf;
  size_t cutWidth = 0;
};
std::vector<std::string> TreeDifferences(const sistermodels::StdTree& image,
                                         const sistermodels::StdTree& data,
                                         const TreeCompareRules& rules);

}  // namespace sistertest
