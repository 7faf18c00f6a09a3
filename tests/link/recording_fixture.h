#pragma once

// Recording sessions and playback exchanges against the simulated radio: the
// session fixture with the real take-over of the recording sessions, an empty
// recording list, and helpers that run a session as the windows start it.

#include <QByteArray>

#include "link/playback.h"
#include "link/protocol.h"
#include "link/recordings.h"
#include "session_fixture.h"

namespace radiolink {

class RecordingSessionTest : public SessionTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Adds a recording to the radio's table: its info fields and its audio.
  void AddRadioRecording(const testsupport::RecordingFields& fields, const QByteArray& audio = {});
  // Marks entry k of RecordingList in use with these fields, as a list read would.
  static void PutListEntry(int32_t k, const testsupport::RecordingFields& fields);
  // A list read as the window starts it (question answered OK), to its end.
  bool RunListRead();
  // The recording dialog of grid row `row` reads its audio, to the end.
  bool RunAudioRead(int32_t row);
  // The message texts shown, the read question left out.
  QStringList Said() const;
};

// Every entry of RecordingList and of the session list not in use, with no audio.
void ClearRecordings();

// An audio of n bytes counting from `first`.
QByteArray Counting(int n, int first = 1);

}  // namespace radiolink
