/*
 * Runs the short exchanges that switch the radio's playback mode and start or stop a recording.
 * The frame kept in Link().KeptPacket tells the reply handlers which request is being answered.
 * PlayRecording and HandlePlayAck work as a pair: a stop request parks the wanted row in the
 * shared PlaybackData, and its acknowledge calls PlayRecording again.
 */
#include "link/playback.h"

#include <QByteArray>
#include <algorithm>
#include <array>

#include "link/link_state.h"
#include "link/protocol.h"
#include "link/recordings.h"
#include "link/transfer.h"
#include "model/data_set.h"

namespace radiolink {

namespace {

PlaybackClock& Clock() {
  static PlaybackClock clock;
  return clock;
}

QDateTime Now() { return Clock() ? Clock()() : QDateTime::currentDateTime(); }

// The pointer is borrowed, so the window must unregister before it is destroyed.
PlayModeView*& View() {
  static PlayModeView* view = nullptr;
  return view;
}

// The exchange is over: the port is closed and the link is free again.
void EndExchange() {
  CloseRadioPort();
  ReleaseSession();
}

}  // namespace

PlaybackData& Playback() {
  static PlaybackData data;
  return data;
}

void ResetPlayback() { Playback() = PlaybackData(); }

void SetPlaybackClock(PlaybackClock clock) { Clock() = std::move(clock); }

void SetPlayModeView(PlayModeView* view) { View() = view; }

void NotifyPlayModeOver(bool error) {
  if (View()) View()->Command_PlayMode_Over(error);
}

QByteArray RecordingModeFrame() { return QByteArrayLiteral("recording"); }

bool IsKeptRecordingFrame() { return Link().KeptPacket == RecordingModeFrame(); }
bool IsKeptEndFrame() { return Link().KeptPacket == EndFrame(); }

void SendRecordingModeFrame() { SendPacket(RecordingModeFrame(), kHandshakeReplyLength, false); }

void SendPlaybackEndFrame() { SendPacket(EndFrame(), kHandshakeReplyLength, false); }

void SendPlayFrame(uint8_t mode) {
  SendPacket(PlayFrame(Playback().PlayingIndex, mode), kAckLength, false);
}

void PlayRecording(int32_t row) {
  PlaybackData& p = Playback();
  // A 30-second recording acknowledged at 10:00:00 ends at 10:00:30: a request at 10:00:20 sends a
  // stop first, one at 10:00:30 starts directly.
  if (p.PlayingIndex >= 0 && p.PlayEnd > Now()) {
    // The row is not range-checked until the stop has been acknowledged.
    p.PendingRow = row;
    SendPlayFrame(kPlayStop);
    return;
  }
  if (row < 1 || row > kMaxRecordingCount) {
    // No recording to ask for: nothing is sent and the exchange ends.
    EndExchange();
    return;
  }
  p.PlayingIndex = row - 1;
  p.PlayingSeconds = model::Working().Recordings[static_cast<size_t>(row - 1)].Rec_Seconds;
  SendPlayFrame(kPlayStart);
}

bool HandlePlayAck() {
  const QByteArray& kept = Link().KeptPacket;
  // The length is tested first, so that the reads at 5 and 7 stay inside the frame.
  if (kept.size() != kPlayFrameLength || static_cast<uint8_t>(kept[0]) != kPlayCommand ||
      static_cast<uint8_t>(kept[7]) != kAck)
    return false;
  PlaybackData& p = Playback();
  switch (static_cast<uint8_t>(kept[5])) {
    case kPlayStop:
      // Cleared before the call; otherwise PlayRecording would see the old recording as still
      // playing and send another stop.
      p.PlayingIndex = -1;
      PlayRecording(p.PendingRow);
      break;
    case kPlayStart:
      p.PlayStart = Now();
      p.PlayEnd = p.PlayStart.addSecs(p.PlayingSeconds);
      EndExchange();
      break;
    default:
      // Not a mode this program sends; the exchange must not hold the link.
      EndExchange();
      break;
  }
  return true;
}

bool DispatchPlaybackReply(std::span<const uint8_t> reply) {
  if (IsHandshakeReply(reply)) {
    // A handshake-form reply answers only the two mode switches, so it is refused while a play
    // frame is kept.
    if (!IsKeptRecordingFrame() && !IsKeptEndFrame()) return false;
    CloseRadioPort();
    // The window is told while the session is still held; the link is freed afterwards.
    NotifyPlayModeOver(false);
    ReleaseSession();
    return true;
  }
  return IsAckReply(reply) && HandlePlayAck();
}

void PlayModeSwitchLost() {
  if (!IsKeptRecordingFrame() && !IsKeptEndFrame()) return;
  CloseRadioPort();
  NotifyPlayModeOver(true);
}

}  // namespace radiolink
