#pragma once

// The counters of a benchmark that fills the standard tree: its nodes, the
// memory it holds and uses, and the process's peak.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "sistermodels/std_tree.h"

namespace benchdata {

inline void TreeCounters(benchmark::State& state, const sistermodels::StdTree& tree) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["nodes"] = tree.Count();
  state.counters["tree_MiB"] = static_cast<double>(tree.MemoryBytes()) / (1 << 20);
  state.counters["used_MiB"] = static_cast<double>(tree.UsedBytes()) / (1 << 20);
  state.counters["process_peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace benchdata
