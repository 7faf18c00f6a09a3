// Brenlow's rendering of a full DMR ID page (20000 records in use, every text
// field filled, double-byte texts too) in its column order, as its main
// window's grid does when a page is shown. Target: under 50 ms, as edition A's.
#include <benchmark/benchmark.h>

#include "dmr_id_page.h"
#include "editionb_main.h"

namespace {

void BM_RenderDmrIdPageB(benchmark::State& state) {
  benchdata::UseSourceLanguageFiles();
  benchdata::RenderDmrIdPage(state, false);
}
void BM_RenderDmrIdPageBDoubleByteTexts(benchmark::State& state) {
  benchdata::UseSourceLanguageFiles();
  benchdata::RenderDmrIdPage(state, true);
}

BENCHMARK(BM_RenderDmrIdPageB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderDmrIdPageBDoubleByteTexts)->Unit(benchmark::kMillisecond);

}  // namespace

EDITIONB_BENCHMARK_MAIN()
