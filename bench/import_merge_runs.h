#pragma once

// The timed part of the merge benchmarks: runs the merge of the staged lists
// with the kinds `reading` flags as imported, each time on a working set restored from
// `full` (the restoring is not timed), then counts the members of the zones,
// scan lists and group lists in use: every member found again means nothing
// was lost on the way.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "lists/import/merge_run.h"
#include "model/data_set.h"

namespace benchdata {

inline void TimeImportMerge(benchmark::State& state, const model::DataSet& full,
                            const lists::ListReading& reading) {
  for (auto _ : state) {
    state.PauseTiming();
    model::Working() = full;
    lists::MergeNotes notes;
    state.ResumeTiming();
    lists::ResolveImportReferences(reading, notes);
    benchmark::DoNotOptimize(model::Working().Zones[0].CHs);
  }
  int64_t members = 0;
  for (const model::ZoneData& z : model::Working().Zones) members += z.Valid > 0 ? z.CHs : 0;
  for (const model::ScanData& s : model::Working().ScanLists) members += s.Valid > 0 ? s.CHs : 0;
  for (const model::GCallData& g : model::Working().GroupLists)
    members += g.Valid > 0 ? g.G_Count : 0;
  state.counters["members"] = static_cast<double>(members);
}

}  // namespace benchdata
