// The factory export's file: a full image (every list full, 4002 channels)
// built in factory export mode, then written as an "*.EPM" file to /dev/null,
// so that the figure is the program's formatting and buffering alone.
#include <benchmark/benchmark.h>

#include "full_data_set.h"
#include "image/comm_data.h"
#include "image/converter_hooks.h"
#include "image/whole_image.h"
#include "link/factory_export.h"
#include "qt_core_main.h"

namespace {

void BM_WriteEpmFileOfAFullImage(benchmark::State& state) {
  benchdata::FillFullDataSet();
  image::ConverterHooksTable().AddEpmChannelTexts = &radiolink::AddEpmChannelTexts;
  radiolink::BeginFactoryExportMode();
  image::InitEpmExportFlags();
  image::State().TransferSelection[image::kSelDigitalContactList] = 0;
  image::ClearCommData();
  image::BuildCommData();
  if (image::State().EpmChannelCount != image::kChannelRecordCount) {
    state.SkipWithError("not every channel gave its texts");
    return;
  }
  for (auto _ : state) {
    if (!radiolink::WriteEpmFile(QStringLiteral("/dev/null"))) state.SkipWithError("write failed");
  }
  const radiolink::EpmContent content = radiolink::CurrentEpmContent();
  state.counters["lines"] = static_cast<double>(1 + content.texts.size() + content.blockMap.size() +
                                                content.image.size());
  radiolink::EndFactoryExportMode();
}
BENCHMARK(BM_WriteEpmFileOfAFullImage)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

QT_CORE_BENCHMARK_MAIN_WITH_TEMPORARY_USER_FOLDER()
