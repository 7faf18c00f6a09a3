// The harnesses of the radio link. A session of every kind runs against a
// radio whose replies the input shapes (the right reply, none, one for another
// block, a changed, shortened or lengthened one, one of another form, bytes of
// its own), through the serial port's byte gathering on a simulated clock. A
// model of the session says what each reply must do: the frames are asked in
// their order, a reply the frame did not ask for is refused and the frame sent
// again, a radio password the program does not hold opens the password
// dialog, and what a session read (blocks, recordings, audio, picture) becomes
// the program's exactly as the radio sent it, and only when the session ends
// well. The same replies cut into pieces with delays must give the same
// session as whole replies. The last harness is the end of a picture read.
#include <QByteArray>
#include <algorithm>
#include <cstddef>
#include <string>

#include "fuzz/common/shared.h"
#include "fuzz/entries.h"
#include "fuzz/env/brenlow.h"
#include "fuzz/link/session.h"
#include "link/link_state.h"
#include "link/recordings.h"
#include "model/data_set.h"
#include "model/model_globals.h"
#include "model/new_data.h"

namespace fuzz::linkcheck {

namespace {

// Replies through the link, the data sets holding new data of the current
// edition (see LinkRepliesInput).
std::string RunLinkReplies(const model::DataSet& newData, const uint8_t* data, size_t size) {
  if (size < kSetupBytes) return {};
  const Setup setup = ReadSetup(data);
  const model::ModelGlobals globals = model::Globals();
  const model::DataSetState state = model::DataState();
  std::string traces[2];
  for (const bool pieces : {false, true}) {
    model::Globals() = globals;
    model::DataState() = state;
    SessionRun run(setup, data + kSetupBytes, size - kSetupBytes, pieces);
    const std::string failure = run.Run();
    // The recordings the session or the set-up changed are new data's again:
    // all of them after a list read that succeeded.
    auto& recordings = model::Working().Recordings;
    auto& audios = model::Working().RecordingAudios;
    const int32_t changed = run.RecordingsChanged();
    if (changed == wire::kMaxRecordingCount) {
      recordings = newData.Recordings;
      audios = newData.RecordingAudios;
    } else {
      std::copy_n(newData.Recordings.begin(), changed, recordings.begin());
      std::copy_n(newData.RecordingAudios.begin(), changed, audios.begin());
    }
    if (!failure.empty()) return (pieces ? "replies in pieces: " : "whole replies: ") + failure;
    traces[pieces] = run.Trace();
  }
  if (traces[0] != traces[1]) {
    size_t at = 0;
    while (at < traces[0].size() && at < traces[1].size() && traces[0][at] == traces[1][at]) ++at;
    const size_t line = traces[0].rfind('\n', at == 0 ? 0 : at - 1);
    const size_t from = line == std::string::npos ? 0 : line + 1;
    return "the replies in pieces gave another session: " + traces[1].substr(from, 120) +
           " instead of " + traces[0].substr(from, 120);
  }
  return {};
}

}  // namespace

}  // namespace fuzz::linkcheck

namespace fuzz {

using namespace linkcheck;

// --- The harnesses -------------------------------------------------------------------

std::string PictureReadEndInput(const uint8_t* data, size_t size) {
  // Byte 0: bit 0 the picture window is open, bit 1 the preview had four bytes
  // a pixel, bits 2-4 the blocks still to read (1 to 8), bits 5-7 the cursor
  // an earlier session left. Byte 1: how many action bytes follow (0 to 31).
  // Then the actions, then the radio's picture.
  if (size < 2) return {};
  shared::StartFromNewData();
  Setup setup;
  setup.kind = rl::kPictureReadSession;
  setup.radioPassword = &kRadioPasswords[0];
  setup.window = data[0] & 1;
  setup.previewBytesPerPixel = 3 + (data[0] >> 1 & 1);
  setup.choice = (data[0] >> 2) & 7;
  setup.cursor = kOtherBlocks[(data[0] >> 5) % std::size(kOtherBlocks)];
  setup.seed = data[0];
  const size_t actions = std::min<size_t>(data[1] % 32, size - 2);
  setup.picture = QByteArray(reinterpret_cast<const char*>(data) + 2 + actions,
                             static_cast<qsizetype>(size - 2 - actions));
  SessionRun run(setup, data + 2, actions, false);
  return run.Run();
}

std::string LinkRepliesInput(const uint8_t* data, size_t size) {
  shared::StartFromNewData();
  return RunLinkReplies(shared::NewData(), data, size);
}

std::string LinkRepliesBInput(const uint8_t* data, size_t size) {
  BrenlowScope brenlow;
  StartFromBrenlowNewData();
  return RunLinkReplies(*BrenlowNew().data, data, size);
}

}  // namespace fuzz
