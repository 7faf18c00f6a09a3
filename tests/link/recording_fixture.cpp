/*
 * Prepares the recording state for a test and runs recording sessions to their end. Set-up runs
 * the base fixture first, then installs the take-over hook and empties the tables, the session
 * state and the playback; tear-down detaches the clock and the views before the base cleans up.
 * Recordings can be placed in the radio's table or in the working list, and a read carries them
 * from the first to the second.
 */
#include "recording_fixture.h"

#include <span>

#include "model/data_set.h"
#include "model/lang_text.h"

namespace radiolink {

// Clears the working list and the session list alike, since either could carry entries into the
// next test. IDs are the index plus one, so entry 0 has ID 1.
void ClearRecordings() {
  model::DataSet& data = model::Working();
  RecordingTable& session = RecordingSessionList();
  for (int32_t k = 0; k < kMaxRecordingCount; ++k) {
    const auto i = static_cast<size_t>(k);
    data.Recordings[i] = model::RecordingInfo{};
    data.Recordings[i].ID = k + 1;
    data.RecordingAudios[i] = model::RecordingAudio{0, {}};
    session.info[i] = data.Recordings[i];
    session.audio[i] = model::RecordingAudio{0, {}};
  }
}

QByteArray Counting(int n, int first) {
  QByteArray bytes(n, '\0');
  for (int i = 0; i < n; ++i) bytes[i] = static_cast<char>(first + i);
  return bytes;
}

void RecordingSessionTest::SetUp() {
  SessionTest::SetUp();
  Hooks().TakeOverToolSession = &TakeOverRecordingSession;
  ClearRecordings();
  RecordingState() = RecordingSessionState();
  ResetPlayback();
}

void RecordingSessionTest::TearDown() {
  SetPlaybackClock({});
  SetPlayModeView(nullptr);
  SetRecordingListView(nullptr);
  SetRecordingDialogView(nullptr);
  SessionTest::TearDown();
  ClearRecordings();
}

void RecordingSessionTest::AddRadioRecording(const testsupport::RecordingFields& fields,
                                             const QByteArray& audio) {
  radio.recordings.push_back({testsupport::RecordingInfoBytes(fields), audio});
}

// Goes through the real reply parser, which does not set Valid; that is done here afterwards.
void RecordingSessionTest::PutListEntry(int32_t k, const testsupport::RecordingFields& fields) {
  QByteArray reply = 'V' + testsupport::RecordingInfoBytes(fields);
  reply.append('\x06');
  model::RecordingInfo& info = model::Working().Recordings[static_cast<size_t>(k)];
  ASSERT_TRUE(ParseRecordInfoReply(Bytes(reply), info));
  info.Valid = 1;
}

bool RecordingSessionTest::RunListRead() {
  if (!StartRecordingListRead()) return false;
  SendProgramCommand();
  return RunUntilEnded();
}

// Rows count from 1, so row 4 is entry 3.
bool RecordingSessionTest::RunAudioRead(int32_t row) {
  RecordingSessionState& r = RecordingState();
  r.CurrentRecordingRow = row;
  r.DialogInfo = model::Working().Recordings[static_cast<size_t>(row - 1)];
  r.DialogAudio = model::Working().RecordingAudios[static_cast<size_t>(row - 1)];
  if (!StartAudioRead()) return false;
  return RunUntilEnded();
}

QStringList RecordingSessionTest::Said() const {
  QStringList texts = Shown();
  texts.removeAll(model::LangText(98004));
  texts.removeAll(model::LangText(98005));
  return texts;
}

}  // namespace radiolink
