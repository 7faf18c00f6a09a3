/*
 * Walks a StdTree by its first-child and next-sibling indexes, where a negative index ends a
 * chain, and gives tests lookups, key lists and a comparison of two trees. A path is resolved one
 * segment at a time among siblings, going down to the first child of each hit. The comparison
 * pairs top-level groups by key, then descends both trees together and gathers the differences as
 * texts in one list shared by the whole recursion.
 */
#include "sister_tree_fixture.h"

#include <map>

namespace sistertest {

using sistermodels::StdTree;

namespace {

// The top-level chain starts at node 0; the -1 of an empty tree ends the sibling loops before they
// read a node.
int32_t FirstTop(const StdTree& tree) { return tree.Count() > 0 ? 0 : -1; }

int32_t Find(const StdTree& tree, int32_t first, std::string_view segment) {
  // Without '=' eq is npos and the key is the whole segment. "CH=17" splits into "CH" and "17";
  // only the first '=' splits.
  const size_t eq = segment.find('=');
  const std::string_view key = segment.substr(0, eq);
  for (int32_t n = first; n >= 0; n = tree.Node(n).Next) {
    if (tree.Key(n) != key) continue;
    if (eq == std::string_view::npos || tree.Value(n) == segment.substr(eq + 1)) return n;
  }
  return -1;
}

void CollectKeys(const StdTree& tree, int32_t node, const std::string& prefix,
                 std::vector<std::string>& out) {
  for (int32_t c = tree.Node(node).FirstChild; c >= 0; c = tree.Node(c).Next) {
    const std::string path = prefix + std::string(tree.Key(c));
    out.push_back(path);
    CollectKeys(tree, c, path + '/', out);
  }
}

class Comparer {
 public:
  Comparer(const StdTree& a, const StdTree& b, const TreeCompareRules& rules)
      : a_(a), b_(b), rules_(rules) {}

  void Node(int32_t na, int32_t nb, const std::string& path) {
    // Children of b by key, in sibling order, so a position in the vector is the rank among
    // namesakes.
    std::map<std::string, std::vector<int32_t>> inB;
    for (int32_t c = b_.Node(nb).FirstChild; c >= 0; c = b_.Node(c).Next)
      inB[std::string(b_.Key(c))].push_back(c);
    std::map<std::string, size_t> seen;
    for (int32_t c = a_.Node(na).FirstChild; c >= 0; c = a_.Node(c).Next) {
      const std::string key = Renamed(std::string(a_.Key(c)));
      // The second "CH" of a gets k = 1 and is compared with matches[1].
      const size_t k = seen[key]++;
      // A key that b lacks gets an empty entry here, which the closing loop ignores because 0 > k
      // never holds.
      const std::vector<int32_t>& matches = inB[key];
      const bool branch = a_.Node(c).FirstChild >= 0;
      const std::string here = path + '/' + key + '[' + std::string(a_.Value(c)) + ']';
      if (k >= matches.size()) {
        // A leaf whose key b lacks altogether is passed over; a branch, or a leaf with too few
        // namesakes, is reported.
        if (branch || !matches.empty()) out_.push_back(here + " is missing");
        continue;
      }
      const int32_t m = matches[k];
      std::string expected(a_.Value(c));
      if (key == "Name" && a_.Key(na) == rules_.cutNamesOf) {
        expected = std::string(sistermodels::RTrimAtNullBytes(
            expected.substr(0, std::min(expected.size(), rules_.cutWidth))));
      }
      if (b_.Value(m) != expected)
        out_.push_back(here + " holds \"" + std::string(b_.Value(m)) + '"');
      if (branch) Node(c, m, here);
    }
    for (const auto& [key, matches] : inB) {
      const size_t k = seen.count(key) ? seen[key] : 0;
      // With 2 seen and 5 held, "3 more" is reported. A key that only b has counts only if its
      // first node has children.
      if (matches.size() > k && (k > 0 || b_.Node(matches[k]).FirstChild >= 0))
        out_.push_back(path + '/' + key + " has " + std::to_string(matches.size() - k) + " more");
    }
  }

  std::vector<std::string> out_;

 private:
  std::string Renamed(const std::string& key) const {
    for (const auto& [from, to] : rules_.renamed)
      if (key == from) return to;
    return key;
  }

  const StdTree& a_;
  const StdTree& b_;
  const TreeCompareRules& rules_;
};

}  // namespace

int32_t NodeAt(const StdTree& tree, std::string_view path) {
  int32_t node = -1;
  int32_t first = FirstTop(tree);
  while (!path.empty()) {
    const size_t slash = path.find('/');
    node = Find(tree, first, path.substr(0, slash));
    if (node < 0 || slash == std::string_view::npos) return node;
    // A leaf gives -1 here, so a longer path ends in "not found".
    first = tree.Node(node).FirstChild;
    path.remove_prefix(slash + 1);
  }
  return node;
}

std::string ValueAt(const StdTree& tree, std::string_view path) {
  const int32_t node = NodeAt(tree, path);
  return node < 0 ? std::string("<none>") : std::string(tree.Value(node));
}

std::vector<std::string> TopKeys(const StdTree& tree) {
  std::vector<std::string> keys;
  for (int32_t n = FirstTop(tree); n >= 0; n = tree.Node(n).Next) keys.emplace_back(tree.Key(n));
  return keys;
}

std::vector<std::string> ChildKeys(const StdTree& tree, int32_t node) {
  std::vector<std::string> keys;
  for (int32_t c = tree.Node(node).FirstChild; c >= 0; c = tree.Node(c).Next)
    keys.emplace_back(tree.Key(c));
  return keys;
}

std::vector<std::string> ChildValues(const StdTree& tree, int32_t node) {
  std::vector<std::string> values;
  for (int32_t c = tree.Node(node).FirstChild; c >= 0; c = tree.Node(c).Next)
    values.emplace_back(tree.Value(c));
  return values;
}

std::vector<std::string> SubtreeKeys(const StdTree& tree, int32_t node) {
  std::vector<std::string> keys;
  CollectKeys(tree, node, {}, keys);
  return keys;
}

std::vector<std::string> TreeDifferences(const StdTree& image, const StdTree& data,
                                         const TreeCompareRules& rules) {
  Comparer comparer(image, data, rules);
  for (int32_t g = FirstTop(image); g >= 0; g = image.Node(g).Next) {
    const std::string key(image.Key(g));
    if (key == "Model" || key == "Version" || key == "Band") continue;
    // Top-level keys are looked up without the renames.
    const int32_t d = NodeAt(data, key);
    if (d < 0) continue;
    if (image.Value(g) != data.Value(d))
      comparer.out_.push_back(key + " holds \"" + std::string(data.Value(d)) + '"');
    comparer.Node(g, d, key);
  }
  return comparer.out_;
}

}  // namespace sistertest
