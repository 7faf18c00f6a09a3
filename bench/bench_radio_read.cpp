// A full radio read (every list full, 160000 DMR IDs) from the simulated radio
// over a pseudo-terminal, through the real serial port code. Reports the host
// time per block against the time the bytes need on the wire at 921600 baud
// (a block costs a 6-byte request and a 24-byte reply, 10 bits a byte).
#include <benchmark/benchmark.h>

// The simulated radio lives with the tests: without them (or before this
// program is linked with the link library and the tests' support library)
// the benchmark only says why it cannot run.
#if __has_include("support/simulated_radio.h") && __has_include("link/transfer.h")
#define VENDRA_HAS_SIMULATED_RADIO 1
#endif

#ifdef VENDRA_HAS_SIMULATED_RADIO

#include <QElapsedTimer>
#include <cstring>

#include "image/comm_data.h"
#include "image/memory_map.h"
#include "link/link_state.h"
#include "link/radio_port.h"
#include "link/transfer.h"
#include "qt_core_main.h"
#include "support/simulated_radio.h"

namespace {

constexpr double kWireMicrosPerBlock = (6 + 24) * 10 * 1e6 / 921600.0;  // 325.5 µs

void PutLE32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// Directories and bitmaps that make every list full, with records of the
// largest size in the DMR ID list; one marker byte in every 4 KiB page.
void FillFullRadio(uint8_t* m) {
  using namespace image;
  for (int32_t a = 0; a < kCommDataSize; a += 4096) m[a] = static_cast<uint8_t>(a >> 12);
  std::memset(m + kChannelBitmap, 0xFF, kChannelBitmapSize);
  for (int32_t bitmap : {kZoneBitmap, kRadioIdBitmap, kScanListBitmap, kGroupListBitmap})
    std::memset(m + bitmap, 0xFF, 32);
  for (int32_t bitmap : {kFmBitmap, kTone5EncodeBitmap, kTone2EncodeBitmap, kTone2DecodeBitmap})
    std::memset(m + bitmap, 0xFF, 16);
  std::memset(m + kContactBitmap, 0x00, kContactBitmapSize);  // clear bit = in use
  for (int32_t i = 0; i < kContactCount; ++i)
    PutLE32(m + kContactDirectory + 4 * i, static_cast<uint32_t>(i));
  for (int32_t i = 0; i < kAddressBookCount; ++i) {
    m[kAddressBookSlots + i] = static_cast<uint8_t>(i);
    m[kAddressBookSlotFree + i] = 0;
  }
  for (int32_t j = 0; j < kPresetMessageCount; ++j) {
    m[kPresetUsedFlags + j] = 0;
    m[kPresetIndexBase + kPresetIndexSize * j + kPresetTextSlotOffset] = static_cast<uint8_t>(j);
  }
  PutLE32(m + kDmrIdHeader, kDmrIdCount);
  PutLE32(m + kDmrIdEndAddress, static_cast<uint32_t>(kDmrIdEndAddressMax - 1));
}

// Runs one full read of the radio through the port the factory makes and
// reports the figures per block.
void RunFullRead(benchmark::State& state, testsupport::SimulatedRadio& radio) {
  radio.recordFrames = false;
  FillFullRadio(radio.Memory());
  image::State().TransferSelection[image::kSelDigitalContactList] = 1;
  image::State().TransferSelection[image::kSelOtherData] = 1;

  int64_t blocks = 0;
  double seconds = 0;
  for (auto _ : state) {
    radio.blockReads = 0;
    radio.handlerNanos = 0;
    QElapsedTimer clock;
    clock.start();
    if (!radiolink::ClaimSession(radiolink::kReadSession) || !radiolink::PrepareDataTransfer()) {
      state.SkipWithError("the port did not open");
      return;
    }
    radiolink::BeginTransfer();
    testsupport::RunEventsUntil([] { return !radiolink::IsSessionRunning(); }, 3600 * 1000);
    seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    blocks = radio.blockReads;
    state.SetIterationTime(seconds);
  }
  const double hostMicros = seconds * 1e6 / static_cast<double>(blocks);
  const double radioMicros =
      static_cast<double>(radio.handlerNanos) / 1e3 / static_cast<double>(blocks);
  state.counters["blocks"] = static_cast<double>(blocks);
  state.counters["host_us_per_block"] = hostMicros;
  state.counters["wire_us_per_block"] = kWireMicrosPerBlock;
  state.counters["host_vs_wire_pct"] = 100.0 * hostMicros / kWireMicrosPerBlock;
  if (radioMicros > 0) {
    state.counters["radio_us_per_block"] = radioMicros;
    state.counters["program_vs_wire_pct"] =
        100.0 * (hostMicros - radioMicros) / kWireMicrosPerBlock;
  }
}

// The real serial-port code over a pseudo-terminal.
void BM_FullReadOverPseudoTerminal(benchmark::State& state) {
  testsupport::SimulatedRadio radio;
  if (!radio.OpenPty()) {
    state.SkipWithError("no pseudo-terminal");
    return;
  }
  radiolink::SetPortFactory({});
  radiolink::Link().comPort = radio.PtyName();
  RunFullRead(state, radio);
}
BENCHMARK(BM_FullReadOverPseudoTerminal)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// The same read over the in-process port: the program's share without the
// terminal driver's.
void BM_FullReadInProcess(benchmark::State& state) {
  testsupport::SimulatedRadio radio;
  radiolink::SetPortFactory([&radio] { return radio.MakeInProcessPort(); });
  RunFullRead(state, radio);
  radiolink::SetPortFactory({});
}
BENCHMARK(BM_FullReadInProcess)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

QT_CORE_BENCHMARK_MAIN_WITH_TEMPORARY_USER_FOLDER()

#else

static void BM_FullReadOverPseudoTerminal(benchmark::State& state) {
  for (auto _ : state) {
  }
  state.SkipWithError("needs the link library and the tests' simulated radio (test_support)");
}
BENCHMARK(BM_FullReadOverPseudoTerminal)->Iterations(1);
BENCHMARK_MAIN();

#endif
