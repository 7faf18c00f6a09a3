/*
 * Turns clicks in the recordings window into radio sessions. A command first makes sure the link
 * is free, then claims a session, opens the port and arms the one-shot timer with a tag; when it
 * fires, the tag picks the first frame. Results come back through ShowDataByComm after a list read
 * and Command_PlayMode_Over after a mode switch, which update the buttons for the next click.
 */
#include "link/recordings_window.h"

#include "link/link_state.h"
#include "link/session_watch.h"
#include "link/transfer.h"
#include "model/data_set.h"

namespace radiolink {

namespace {

const QString kTagCommLink = QStringLiteral("CommLink");
const QString kTagModeIn = QStringLiteral("Comm_RecMode_In");
const QString kTagModeOut = QStringLiteral("Comm_RecMode_Out");
const QString kTagPlay = QStringLiteral("Play_Record");

}  // namespace

RecordingWindowRules::RecordingWindowRules(QObject* parent) : QObject(parent) {
  ResetPlayback();
  timer_.setSingleShot(true);
  timer_.setInterval(kCommTimerMs);
  connect(&timer_, &QTimer::timeout, this, &RecordingWindowRules::OnTimer);
  SetRecordingListView(this);
  SetPlayModeView(this);
}

RecordingWindowRules::~RecordingWindowRules() {
  SetRecordingListView(nullptr);
  SetPlayModeView(nullptr);
  // A session whose first frame was still to come is given up.
  if (timer_.isActive()) {
    timer_.stop();
    // The port closes first, because ReleaseSession does nothing while one is open and the session
    // would stay claimed.
    CloseRadioPort();
    ReleaseSession();
  }
}

void RecordingWindowRules::CommandRead() {
  if (!readEnabled_ || RefuseWhileSessionRuns()) return;
  if (StartRecordingListRead()) StartTimer(kTagCommLink);
}

void RecordingWindowRules::CommandPlayMode() {
  if (modeCaptionId_ != kPlayModeOnText && modeCaptionId_ != kPlayModeOffText) return;
  // Claiming comes last, so a click turned away by the other tests leaves no session behind.
  if (!playModeEnabled_ || RefuseWhileSessionRuns() || !ClaimSession(kPlayModeSession)) return;
  const bool switchOn = modeCaptionId_ == kPlayModeOnText;
  playModeEnabled_ = false;
  readEnabled_ = false;
  Playback().PlaybackState = kPlaybackSwitching;
  emit StateChanged();
  if (!OpenRadioPort()) {
    // The port has said why; the window goes back to where it was.
    ReleaseSession();
    // The caption still names the failed switch: with 30402 the state returns to kPlaybackNormal,
    // with 30403 to kPlaybackOn.
    Command_PlayMode_Over(true);
    return;
  }
  StartTimer(switchOn ? kTagModeIn : kTagModeOut);
}

RecordingWindowRules::RowAction RecordingWindowRules::ActivateRow(int32_t row) {
  if (row < 1 || row > kRecordingRows) return RowAction::None;
  // Rows count from 1 and entries from 0, so row 20000 reads entry 19999.
  if (model::Working().Recordings[static_cast<size_t>(row - 1)].Valid < 1) return RowAction::None;
  switch (Playback().PlaybackState) {
    case kPlaybackNormal:
      RecordingState().CurrentRecordingRow = row;
      return RowAction::OpenDialog;
    case kPlaybackOn:
      if (RefuseWhileSessionRuns() || !ClaimSession(kPlayModeSession)) return RowAction::None;
      if (!OpenRadioPort()) {
        ReleaseSession();
        return RowAction::None;
      }
      // Kept for OnTimer, which asks for the row only after the pause.
      playRow_ = row;
      StartTimer(kTagPlay);
      return RowAction::Play;
    default:
      return RowAction::None;
  }
}

void RecordingWindowRules::ShowDataByComm() {
  emit RowsChanged();
  if (CountRecordRows() > 0) playModeEnabled_ = true;
  emit StateChanged();
}

// Runs once per switch, since the caption is the only record of its direction and changes here:
// 30402 without error gives kPlaybackOn and 30403, and a second call would then read as a finished
// switch-off.
void RecordingWindowRules::Command_PlayMode_Over(bool error) {
  // Switched on, or switching off failed: in playback mode. Switched off, or
  // switching on failed: normal.
  bool inPlayback;
  if (modeCaptionId_ == kPlayModeOnText)
    inPlayback = !error;
  else if (modeCaptionId_ == kPlayModeOffText)
    inPlayback = error;
  else
    return;
  Playback().PlaybackState = inPlayback ? kPlaybackOn : kPlaybackNormal;
  modeCaptionId_ = inPlayback ? kPlayModeOffText : kPlayModeOnText;
  playModeEnabled_ = true;
  readEnabled_ = !inPlayback;
  emit StateChanged();
}

void RecordingWindowRules::StartTimer(const QString& tag) {
  tag_ = tag;
  timer_.start();
}

void RecordingWindowRules::OnTimer() {
  // The session started with the timer holds the open port.
  if (!IsRadioPortOpen()) return;
  if (tag_ == kTagCommLink)
    SendProgramCommand();
  else if (tag_ == kTagModeIn)
    SendRecordingModeFrame();
  else if (tag_ == kTagModeOut)
    SendPlaybackEndFrame();
  else if (tag_ == kTagPlay)
    PlayRecording(playRow_);
}

}  // namespace radiolink
