// The boot picture: a screen-sized photograph scaled to the radio's 160 x 128
// pixels, and a picture read and write of 2560 blocks against the simulated
// radio over the in-process port (the 100 ms pause before "PROGRAM" included).
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <cstdint>
#include <vector>

#include "image/memory_map.h"
#include "link/boot_picture.h"
#include "link/link_state.h"
#include "link/radio_port.h"
#include "link/transfer.h"
#include "qt_core_main.h"
#include "support/simulated_radio.h"

namespace {

// Scales a w x h picture of made-up pixels to the preview, once per iteration.
void ScalePictureOf(benchmark::State& state, int32_t w, int32_t h) {
  std::vector<uint8_t> bytes(static_cast<size_t>(w) * h * 3);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 31 + i / 7000);
  const radiolink::PixelRows source{w, h, 3, w * 3, bytes};
  for (auto _ : state) {
    if (!radiolink::ScalePicture(source, radiolink::Picture().Preview))
      state.SkipWithError("the picture did not scale");
    benchmark::DoNotOptimize(radiolink::Picture().BootPicture.data());
  }
}

void BM_ScalePicture1920x1080(benchmark::State& state) { ScalePictureOf(state, 1920, 1080); }
BENCHMARK(BM_ScalePicture1920x1080)->Unit(benchmark::kMillisecond);

// A long thin picture (argument: its long side) lying either way: each output
// pixel's footprint is a short strip of it, and each of its pixels lies under
// several output pixels across the thin side.
void ScaleLongThinPicture(benchmark::State& state, bool wide) {
  const auto n = static_cast<int32_t>(state.range(0));
  ScalePictureOf(state, wide ? n : 2, wide ? 2 : n);
}
void BM_ScalePictureWide(benchmark::State& state) { ScaleLongThinPicture(state, true); }
BENCHMARK(BM_ScalePictureWide)->Arg(2424868)->Unit(benchmark::kMillisecond);
void BM_ScalePictureTall(benchmark::State& state) { ScaleLongThinPicture(state, false); }
BENCHMARK(BM_ScalePictureTall)->Arg(2424868)->Unit(benchmark::kMillisecond);

// One picture session from the button to its end.
void RunPictureSession(benchmark::State& state, bool read) {
  testsupport::SimulatedRadio radio;
  radio.recordFrames = false;
  radiolink::SetPortFactory([&radio] { return radio.MakeInProcessPort(); });
  radiolink::Link().comPort = QStringLiteral("sim0");
  radiolink::Picture().PictureLoaded = true;
  for (auto _ : state) {
    radio.writtenBlocks.clear();
    radio.blockReads = 0;
    QElapsedTimer clock;
    clock.start();
    if (!(read ? radiolink::PictureReadCommand() : radiolink::PictureWriteCommand())) {
      state.SkipWithError("the session did not start");
      break;
    }
    testsupport::RunEventsUntil([] { return !radiolink::IsSessionRunning(); }, 600 * 1000);
    state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
  }
  const auto blocks = read ? radio.blockReads : static_cast<int64_t>(radio.writtenBlocks.size());
  state.counters["blocks"] = static_cast<double>(blocks);
  if (blocks != radiolink::kPictureBytes / 16) state.SkipWithError("not every block moved");
  radiolink::SetPortFactory({});
}

void BM_PictureRead(benchmark::State& state) { RunPictureSession(state, true); }
BENCHMARK(BM_PictureRead)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PictureWrite(benchmark::State& state) { RunPictureSession(state, false); }
BENCHMARK(BM_PictureWrite)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

QT_CORE_BENCHMARK_MAIN_WITH_TEMPORARY_USER_FOLDER()
