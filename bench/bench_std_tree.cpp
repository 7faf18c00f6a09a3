// The standard key/value tree at full size: a data set with every record of
// every list in use (4002 channels, 10000 contacts, all 160000 DMR IDs, full
// member lists) gives a tree of some 2.5 million nodes, 2,080,001 of them for
// the DMR ID list. Targets: building it with StdAdd under 250 ms, applying it
// with DataFromStandard under 250 ms. The counters report the tree's memory.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "model/data_set.h"
#include "model/edition.h"
#include "rich_std_data.h"
#include "sistermodels/std_apply.h"
#include "sistermodels/std_tree.h"
#include "sistermodels/std_tree_writer.h"
#include "std_tree_counters.h"

namespace {

using sistermodels::StdTree;

const model::DataSet& FullSet() {
  static const std::unique_ptr<model::DataSet> set = [] {
    auto s = std::make_unique<model::DataSet>();
    sistermodelstest::FillRichStdData(*s, 7, 1.0, model::kDmrIdCount);
    // Every member list full.
    for (model::ZoneData& z : s->Zones) z.CHs = model::kZoneMemberCount;
    for (model::ScanData& l : s->ScanLists) l.CHs = model::kScanMemberCount;
    for (model::GCallData& g : s->GroupLists) g.G_Count = model::kGroupMemberCount;
    return s;
  }();
  return *set;
}

// The whole data set written into the process tree: each field formatted and
// added with StdAdd.
void BM_BuildStdTreeFromDataSet(benchmark::State& state) {
  const model::DataSet& set = FullSet();
  StdTree& tree = sistermodels::TheStdTree();
  for (auto _ : state) {
    sistermodels::StdTreeFromDataSet(tree, set);
    benchmark::DoNotOptimize(tree.Count());
  }
  benchdata::TreeCounters(state, tree);
}
BENCHMARK(BM_BuildStdTreeFromDataSet)->Unit(benchmark::kMillisecond);

// StdAdd alone: the same nodes added again from ready texts, each child with
// "Child" on its parent, as a converter adds them.
void BM_StdAddOnly(benchmark::State& state) {
  StdTree source;
  sistermodels::StdTreeFromDataSet(source, FullSet());
  struct Add {
    std::string key;
    std::string value;
    int32_t parent;
  };
  std::vector<Add> adds;
  adds.reserve(static_cast<size_t>(source.Count()));
  for (int32_t i = 0; i < source.Count(); ++i)
    adds.push_back(
        {std::string(source.Key(i)), std::string(source.Value(i)), source.Node(i).Parent});
  StdTree tree;
  for (auto _ : state) {
    tree.StdClear();
    for (const Add& a : adds)
      tree.StdAdd(a.key, a.value,
                  a.parent < 0 ? sistermodels::StdRelation::Top : sistermodels::StdRelation::Child,
                  a.parent);
    benchmark::DoNotOptimize(tree.Count());
  }
  benchdata::TreeCounters(state, tree);
}
BENCHMARK(BM_StdAddOnly)->Unit(benchmark::kMillisecond);

// The full tree applied to the file-image set.
void BM_DataFromStandard(benchmark::State& state) {
  StdTree& tree = sistermodels::TheStdTree();
  sistermodels::StdTreeFromDataSet(tree, FullSet());
  model::FileImage() = FullSet();
  for (auto _ : state) {
    const sistermodels::StdApplyResult r =
        sistermodels::DataFromStandard(model::Edition().productWord);
    if (!r.ok()) state.SkipWithError("the tree did not apply");
  }
  benchdata::TreeCounters(state, tree);
}
BENCHMARK(BM_DataFromStandard)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
