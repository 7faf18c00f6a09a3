// The voice recordings: a list read of the most recordings the radio may hold
// (50000) from the simulated radio over the in-process port, so that the
// figure is the link's own cost per round trip; and the recordings window
// opening with all 20000 rows listed, on the offscreen platform (rows are
// rendered when shown). Targets: the read under 5 s, the window under 100 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "link/link_state.h"
#include "link/radio_port.h"
#include "link/recordings.h"
#include "link/transfer.h"
#include "link/transfer_hooks.h"
#include "link/ui/frm_opt_record.h"
#include "model/data_set.h"
#include "platform/program_paths.h"
#include "support/simulated_radio.h"
#include "support/test_env.h"

namespace {

void BM_RecordingListRead50000(benchmark::State& state) {
  testsupport::SimulatedRadio radio;
  radio.recordFrames = false;
  for (int32_t k = 0; k < radiolink::kMaxRecordingCount; ++k) {
    testsupport::RecordingFields f;
    f.no = static_cast<uint32_t>(k + 1);
    f.bytes = 16000;
    f.seconds = 2;
    f.callId = {0x00, 0x12, 0x34, 0x56};
    radio.recordings.push_back({testsupport::RecordingInfoBytes(f), {}});
  }
  radiolink::SetPortFactory([&radio] { return radio.MakeInProcessPort(); });
  radiolink::Link().comPort = QStringLiteral("sim0");
  radiolink::Hooks().TakeOverToolSession = &radiolink::TakeOverRecordingSession;

  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    // The read question is answered by the silent notifier (OK).
    if (!radiolink::StartRecordingListRead()) {
      state.SkipWithError("the port did not open");
      break;
    }
    radiolink::SendProgramCommand();
    testsupport::RunEventsUntil([] { return !radiolink::IsSessionRunning(); }, 600 * 1000);
    state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    if (radiolink::CountRecordRows() != radiolink::kRecordingRows ||
        model::Working().Recordings[radiolink::kMaxRecordingCount - 1].Valid != 1) {
      state.SkipWithError("the list was not read whole");
      break;
    }
  }
  state.counters["round_trips"] = radiolink::kMaxRecordingCount + 1;
  state.counters["us_per_round_trip"] = benchmark::Counter(
      static_cast<double>(radiolink::kMaxRecordingCount + 1),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  radiolink::SetPortFactory({});
}
BENCHMARK(BM_RecordingListRead50000)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void BM_RecordingsWindowOpens(benchmark::State& state) {
  for (int32_t k = 0; k < radiolink::kRecordingRows; ++k) {
    model::RecordingInfo& info = model::Working().Recordings[static_cast<size_t>(k)];
    info.Valid = 1;
    info.Rec_No = k + 1;
    info.Rec_Bytes = 16000;
    info.Rec_Year = 2024;
    info.Rec_Month = 1;
    info.Rec_Day = 1;
  }
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    radiolink::Frm_Opt_Record window;
    window.show();
    QApplication::processEvents();  // laid out and painted once
    state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
  }
}
BENCHMARK(BM_RecordingsWindowOpens)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir userFolder;
  platform::ProgramPaths::SetProgramFolder(testsupport::SourceResourcesFolder());
  platform::ProgramPaths::SetUserFolder(userFolder.path());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
