// The order of the merge's steps: each kind after the kinds it declares it
// resolves after, otherwise by kind number.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "import_fixture.h"
#include "lists/merge/merge_steps.h"
#include "lists/runs/csv_kind_table.h"

namespace liststest {
namespace {

std::vector<int> KindNumbers(int count) {
  std::vector<int> numbers(static_cast<size_t>(count));
  std::iota(numbers.begin(), numbers.end(), 0);
  return numbers;
}

// Edition A's kinds keep the order of their numbers, which every declaration
// agrees with.
TEST(MergeOrderTest, EditionAsKindsResolveInTheirDeclaredOrder) {
  const lists::CsvListKindTable kinds = lists::EditionACsvKinds();
  const DeclaredOrder declared = CheckedMergeOrder(kinds);
  EXPECT_EQ(declared.order, KindNumbers(kinds.Count()));
  EXPECT_GT(declared.declarations, 0);
}

constexpr lists::MergeKind kA{"a"};
constexpr lists::MergeKind kB{"b"};
constexpr lists::MergeKind kC{"c"};
constexpr lists::MergeKind kAbsent{"absent"};

lists::KindMerge Kind(const lists::MergeKind* self,
                      std::initializer_list<const lists::MergeKind*> after = {}) {
  lists::KindMerge kind;
  kind.steps.self = self;
  std::copy(after.begin(), after.end(), kind.steps.resolvesAfter.begin());
  return kind;
}

TEST(MergeOrderTest, AKindMovesAfterTheKindsItResolvesAfterAndTheRestKeepTheirNumbers) {
  const struct {
    const char* what;
    std::vector<lists::KindMerge> kinds;
    std::vector<int> order;
  } cases[] = {
      {"no declaration", {Kind(&kA), Kind(nullptr), Kind(&kB)}, {0, 1, 2}},
      {"after a later kind", {Kind(&kA, {&kC}), Kind(&kB), Kind(&kC)}, {1, 2, 0}},
      {"a chain", {Kind(&kA, {&kB}), Kind(&kB, {&kC}), Kind(&kC), Kind(nullptr)}, {2, 1, 0, 3}},
      {"after two", {Kind(&kA, {&kC, &kB}), Kind(&kB), Kind(nullptr), Kind(&kC)}, {1, 2, 3, 0}},
      {"a kind the table lacks", {Kind(&kA, {&kAbsent}), Kind(&kB, {&kA})}, {0, 1}},
      {"itself", {Kind(&kA, {&kA}), Kind(&kB)}, {0, 1}},
      {"a cycle", {Kind(&kA, {&kB}), Kind(&kB, {&kA}), Kind(&kC)}, {}},
      {"a longer cycle", {Kind(&kA, {&kC}), Kind(&kB, {&kA}), Kind(&kC, {&kB})}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(lists::MergeOrder(c.kinds), c.order) << c.what;
}

}  // namespace
}  // namespace liststest
