#pragma once

// The radio's recording playback mode. The recordings window switches the
// radio into the mode ("recording") and out of it ("END"), and while the mode
// is on asks the radio to play a recording (the play frame). Each is an
// exchange of its own, session kind 6: the port is opened, one frame is sent
// (with no handshake and no identity check), the answer is handled and the
// port is closed. The radio plays by itself; the program takes the
// recording's length as its playing time, and stops a recording still playing
// before it asks for the next.

#include <QByteArray>
#include <QDateTime>
#include <cstdint>
#include <functional>
#include <span>

namespace radiolink {

// PlaybackState.
inline constexpr int16_t kPlaybackNormal = -1;
inline constexpr int16_t kPlaybackSwitching = 0;
inline constexpr int16_t kPlaybackOn = 1;

// The modes of the play frame.
inline constexpr uint8_t kPlayStop = 0;
inline constexpr uint8_t kPlayStart = 1;

struct PlaybackData {
  // -1 normal, 1 in playback mode, 0 while a mode switch runs.
  int16_t PlaybackState = kPlaybackNormal;
  // 0-based index into RecordingList of the recording last asked to play; -1 none.
  int32_t PlayingIndex = -1;
  // The row (1-based) to play once the playing recording was stopped.
  int32_t PendingRow = -1;
  // Rec_Seconds of the recording last asked to play.
  int32_t PlayingSeconds = 0;
  // When the radio acknowledged the last play request, and when that
  // recording ends (PlayStart + PlayingSeconds).
  QDateTime PlayStart;
  QDateTime PlayEnd;
};

PlaybackData& Playback();
// The state a freshly opened recordings window starts from.
void ResetPlayback();

// The present time as the playback sees it; tests set their own clock (an
// empty function restores the system's).
using PlaybackClock = std::function<QDateTime()>;
void SetPlaybackClock(PlaybackClock clock);

// The open recordings window, told when a mode switch has ended.
class PlayModeView {
 public:
  virtual ~PlayModeView() = default;
  virtual void Command_PlayMode_Over(bool error) = 0;
};
// The window registers itself when it opens and passes nullptr when it closes.
void SetPlayModeView(PlayModeView* view);
// Calls the registered window's Command_PlayMode_Over; nothing when none is open.
void NotifyPlayModeOver(bool error);

// Whether the frame kept for resends is the playback-mode frame or the
// playback-end frame.
bool IsKeptRecordingFrame();
bool IsKeptEndFrame();

// The three frames: "recording", "END" (both answered in the handshake
// reply's form) and the play frame for PlayingIndex (acknowledged).
QByteArray RecordingModeFrame();
void SendRecordingModeFrame();
void SendPlaybackEndFrame();
void SendPlayFrame(uint8_t mode);

// Asks the radio to play the recording of grid row `row` (1-based): a stop
// request first while the last one still plays (the row then waits in
// PendingRow), else the play request.
void PlayRecording(int32_t row);
// The acknowledge of a play frame: after a stop the waiting row is played on
// the port still open; after a play the exchange ends and the playing time
// starts. False when the kept frame is not a play frame.
bool HandlePlayAck();

// A reply in a playback exchange (session kind 6): the answer to a mode
// switch ends the exchange and tells the window; an acknowledge goes to
// HandlePlayAck. False when the reply answers nothing that was sent. The
// reply is read before any frame is sent (which reuses the receive buffer).
bool DispatchPlaybackReply(std::span<const uint8_t> reply);
// A mode switch that stayed unanswered: the port is closed and the window
// puts the mode back. Does nothing when the kept frame is not a mode switch.
void PlayModeSwitchLost();

}  // namespace radiolink
