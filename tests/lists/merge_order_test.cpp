// The order of the merge's steps: each kind after the kinds it declares it
// resolves after, otherwise by kind number. What the merge holds its kinds
// to: every kind with a step names itself, every "resolves after" and every
// index names a kind of the table, no cycle; a table that breaks one is
// refused where it is built, an index where it is built. The phases run in
// their order, and only the captures can capture a channel.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <numeric>
#include <string>
#include <type_traits>
#include <vector>

#include "import_fixture.h"
#include "lists/kinds/kind_row.h"
#include "lists/merge/import_merge.h"
#include "lists/merge/merge_indexes.h"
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

// Ties broken the other way take the highest kind number first, and every
// declaration still holds.
TEST(MergeOrderTest, AKindMovesAfterTheKindsItResolvesAfterAndTheRestKeepTheirNumbers) {
  const struct {
    const char* what;
    std::vector<lists::KindMerge> kinds;
    std::vector<int> order;
    std::vector<int> highestFirst;
  } cases[] = {
      {"no declaration", {Kind(&kA), Kind(nullptr), Kind(&kB)}, {0, 1, 2}, {2, 1, 0}},
      {"after a later kind", {Kind(&kA, {&kC}), Kind(&kB), Kind(&kC)}, {1, 2, 0}, {2, 1, 0}},
      {"after an earlier kind", {Kind(&kA), Kind(&kB, {&kA}), Kind(&kC)}, {0, 1, 2}, {2, 0, 1}},
      {"a chain",
       {Kind(&kA, {&kB}), Kind(&kB, {&kC}), Kind(&kC), Kind(nullptr)},
       {2, 1, 0, 3},
       {3, 2, 1, 0}},
      {"a chain upwards",
       {Kind(&kA), Kind(&kB, {&kA}), Kind(&kC, {&kB}), Kind(nullptr)},
       {0, 1, 2, 3},
       {3, 0, 1, 2}},
      {"after two",
       {Kind(&kA, {&kC, &kB}), Kind(&kB), Kind(nullptr), Kind(&kC)},
       {1, 2, 3, 0},
       {3, 2, 1, 0}},
      {"a kind the table lacks", {Kind(&kA, {&kAbsent}), Kind(&kB, {&kA})}, {0, 1}, {0, 1}},
      {"itself", {Kind(&kA, {&kA}), Kind(&kB)}, {0, 1}, {1, 0}},
      {"a cycle", {Kind(&kA, {&kB}), Kind(&kB, {&kA}), Kind(&kC)}, {}, {}},
      {"a longer cycle", {Kind(&kA, {&kC}), Kind(&kB, {&kA}), Kind(&kC, {&kB})}, {}, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(lists::MergeOrder(c.kinds), c.order) << c.what;
    EXPECT_EQ(lists::MergeOrder(c.kinds, lists::MergeTies::HighestKindFirst), c.highestFirst)
        << c.what;
  }
}

void NoMergeStep(int, lists::ImportMerge&) {}

// A kind with a step in the merge.
lists::KindMerge Committing(lists::KindMerge kind) {
  kind.steps.CommitImportedList = &NoMergeStep;
  return kind;
}

TEST(MergeDeclarationsTest, EachFaultIsNamedWithTheKindsItConcerns) {
  const struct {
    const char* what;
    std::vector<lists::KindMerge> kinds;
    std::vector<std::string> faults;
  } cases[] = {
      {"sound",
       {Committing(Kind(&kA)), Committing(Kind(&kB, {&kA})), Committing(Kind(&kC, {&kA, &kB}))},
       {}},
      {"a kind without steps needs no self", {Committing(Kind(&kA)), Kind(nullptr)}, {}},
      {"a kind naming itself", {Committing(Kind(&kA, {&kA}))}, {}},
      {"a step without self",
       {Committing(Kind(&kA)), Committing(Kind(nullptr))},
       {"kind 1 has merge steps but names no MergeKind as itself (ImportMergeOps::self)"}},
      {"a resolve after no kind of the table",
       {Kind(&kA), Kind(&kB, {&kA, &kAbsent})},
       {"kind 1 (b) resolves after \"absent\", which no kind of the table hands over as itself"}},
      {"a kind named whose row forgot its self",
       {Committing(Kind(nullptr)), Committing(Kind(&kB, {&kA}))},
       {"kind 0 has merge steps but names no MergeKind as itself (ImportMergeOps::self)",
        "kind 1 (b) resolves after \"a\", which no kind of the table hands over as itself"}},
      {"a cycle, and a kind after it",
       {Kind(&kA, {&kB}), Kind(&kB, {&kA}), Kind(&kC, {&kB}), Kind(nullptr)},
       {"the resolvesAfter declarations form a cycle; not placed: kind 0 (a), kind 1 (b), kind 2 "
        "(c)"}},
  };
  for (const auto& c : cases) EXPECT_EQ(lists::MergeDeclarationFaults(c.kinds), c.faults) << c.what;
}

using MergeDeclarationsDeathTest = ::testing::Test;

lists::CsvKindRow MergeRow(lists::KindMerge kind) {
  lists::CsvKindRow row;
  row.merge = kind.steps;
  return row;
}

// A faulty table never merges: it is refused where it is built, and a merge
// over declarations made elsewhere refuses them as well.
TEST_F(MergeDeclarationsDeathTest, AFaultyTableIsRefusedWhereItIsBuiltAndWhereItMerges) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::vector<lists::CsvKindRow> stray = {MergeRow(Kind(&kA, {&kAbsent}))};
  EXPECT_DEATH(lists::CsvListKindTable{stray},
               "merge declarations are faulty: kind 0 \\(a\\) resolves after \"absent\"");
  const std::vector<lists::CsvKindRow> cycle = {MergeRow(Kind(&kA, {&kB})),
                                                MergeRow(Kind(&kB, {&kA}))};
  EXPECT_DEATH(lists::CsvListKindTable{cycle},
               "form a cycle; not placed: kind 0 \\(a\\), kind 1 \\(b\\)");
  const lists::KindMerge kinds[] = {Committing(Kind(nullptr))};
  lists::ImportMerge run;
  EXPECT_DEATH(lists::RunMergeSteps(kinds, run, {}),
               "kind 0 has merge steps but names no MergeKind");
}

struct IndexOverA {
  static constexpr const lists::MergeKind* kList = &kA;
};
struct IndexOverAbsent {
  static constexpr const lists::MergeKind* kList = &kAbsent;
};

// An index over a list no kind hands over would never be dropped.
TEST_F(MergeDeclarationsDeathTest, AnIndexOverAListNoKindHandsOverIsRefused) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  lists::MergeIndexes indexes;
  indexes.SetKnownLists({&kA, &kB});
  indexes.Of<IndexOverA>();
  EXPECT_DEATH(indexes.Of<IndexOverAbsent>(),
               "an index is built over the list of \"absent\", which no kind of the merge hands "
               "over as itself");
}

// The one way to a channel capture is the handle the captures are handed.
static_assert(!std::is_default_constructible_v<lists::ChannelCapture>);
static_assert(!std::is_constructible_v<lists::ChannelCapture, lists::ImportMerge&>);
static_assert(!std::is_copy_constructible_v<lists::ChannelCapture>);
static_assert(!std::is_move_constructible_v<lists::ChannelCapture>);

// What the merge's steps did, in order.
std::vector<std::string>& StepLog() {
  static std::vector<std::string> log;
  return log;
}
template <int List>
struct RecordingSteps {
  static void Capture(int kind, lists::ImportMerge&, lists::ChannelCapture& channels) {
    StepLog().push_back("capture " + std::to_string(kind));
    EXPECT_TRUE(channels.Channel(-1).Unused);
  }
  static void Commit(int kind, lists::ImportMerge&) {
    StepLog().push_back("commit " + std::to_string(kind));
  }
  static void Members(int kind, lists::ImportMerge&) {
    StepLog().push_back("members " + std::to_string(kind));
  }
  static void Resolve(int kind, lists::ImportMerge&) {
    StepLog().push_back("resolve " + std::to_string(kind));
  }
  static void Freed(int kind, lists::ImportMerge&) {
    StepLog().push_back("freed " + std::to_string(kind));
  }
  static lists::KindMerge Of(const lists::MergeKind* self,
                             std::initializer_list<const lists::MergeKind*> after) {
    lists::KindMerge merge{{&Capture, &RecordingSteps::Commit, &Members, &Resolve, &Freed, self},
                           List};
    std::copy(after.begin(), after.end(), merge.steps.resolvesAfter.begin());
    return merge;
  }
};
void RecordSettingsCapture(int list, lists::ImportMerge&, lists::ChannelCapture&) {
  StepLog().push_back("settings of " + std::to_string(list));
}
void RecordSettingsResolve(int list, lists::ImportMerge&) {
  StepLog().push_back("settings back on " + std::to_string(list));
}

// Every capture (the kept kinds' and the settings of the imported lists')
// comes before the first commit; the kept kinds note the lists freed last.
// Within a phase the kinds take the merge's order, with its ties broken as
// the scope in force says, and the rule before it comes back after the scope.
TEST(MergeStepsTest, ThePhasesRunInTheirOrderEachInTheKindsOrder) {
  // Kind 0 resolves after kind 1; kinds 0 and 2 are imported.
  const lists::KindMerge kinds[] = {RecordingSteps<10>::Of(&kA, {&kB}),
                                    RecordingSteps<11>::Of(&kB, {}),
                                    RecordingSteps<12>::Of(&kC, {})};
  const auto merge = [&] {
    StepLog().clear();
    lists::ImportMerge run;
    run.imported = {1, 0, 1};
    lists::RunMergeSteps(kinds, run, {&RecordSettingsCapture, &RecordSettingsResolve});
    return StepLog();
  };
  // Kinds 1, 0, 2.
  const std::vector<std::string> lowestFirst = {
      "capture 1", "settings of 10",      "settings of 12", "commit 0",  "commit 2",
      "members 0", "members 2",           "resolve 1",      "resolve 0", "settings back on 10",
      "resolve 2", "settings back on 12", "freed 1"};
  EXPECT_EQ(merge(), lowestFirst);
  {
    const lists::ScopedMergeTies reversed(lists::MergeTies::HighestKindFirst);
    // Kinds 2, 1, 0.
    EXPECT_EQ(merge(), std::vector<std::string>({"capture 1", "settings of 12", "settings of 10",
                                                 "commit 2", "commit 0", "members 2", "members 0",
                                                 "resolve 2", "settings back on 12", "resolve 1",
                                                 "resolve 0", "settings back on 10", "freed 1"}));
  }
  EXPECT_EQ(merge(), lowestFirst);
}

}  // namespace
}  // namespace liststest
