// Brenlow's rendering of a full DMR ID page (20000 records in use, every text
// field filled, double-byte texts too) in its column order, as its main
// window's grid does when a page is shown. Target: under 50 ms, as edition A's.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>

#include "dmr_id_page.h"
#include "editionb_main.h"
#include "platform/program_paths.h"

namespace {

// The language files of the source tree, which the headings and the call-type
// and ring texts come from.
void UseShippedLanguageFiles() {
  platform::ProgramPaths::SetProgramFolder(
      QFileInfo(QStringLiteral(__FILE__)).dir().absoluteFilePath(QStringLiteral("../resources")));
}

void BM_RenderDmrIdPageB(benchmark::State& state) {
  UseShippedLanguageFiles();
  benchdata::RenderDmrIdPage(state, false);
}
void BM_RenderDmrIdPageBDoubleByteTexts(benchmark::State& state) {
  UseShippedLanguageFiles();
  benchdata::RenderDmrIdPage(state, true);
}

BENCHMARK(BM_RenderDmrIdPageB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderDmrIdPageBDoubleByteTexts)->Unit(benchmark::kMillisecond);

}  // namespace

EDITIONB_BENCHMARK_MAIN()
