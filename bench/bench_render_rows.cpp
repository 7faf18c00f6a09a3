// Renders every row of a full DMR ID page (20000 records in use, every text
// field filled) through RenderListRow, as the main window's grid does when a
// page is shown. Target: under 50 ms, so that a page shows without a progress
// window.
#include <benchmark/benchmark.h>

#include "dmr_id_page.h"
#include "qt_core_main.h"

namespace {

void BM_RenderDmrIdPage(benchmark::State& state) { benchdata::RenderDmrIdPage(state, false); }
void BM_RenderDmrIdPageDoubleByteTexts(benchmark::State& state) {
  benchdata::RenderDmrIdPage(state, true);
}

BENCHMARK(BM_RenderDmrIdPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderDmrIdPageDoubleByteTexts)->Unit(benchmark::kMillisecond);

}  // namespace

QT_CORE_BENCHMARK_MAIN()
