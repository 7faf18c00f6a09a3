#pragma once

// The rules of the recordings window, without its widgets: what its buttons
// say and do, which are enabled, what a double click on a row does, and the
// window's one-shot timer that sends the first frame of each session or
// exchange a moment after the port opened. The window shows this state and
// passes its clicks on; tests drive it directly.

#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>

#include "link/playback.h"
#include "link/recordings.h"

namespace radiolink {

// Captions of the mode button: switch the playback mode on, or off.
inline constexpr int kPlayModeOnText = 30402;
inline constexpr int kPlayModeOffText = 30403;
// The pause between opening the port and the first frame.
inline constexpr int kCommTimerMs = 100;

class RecordingWindowRules : public QObject, public RecordingView, public PlayModeView {
  Q_OBJECT

 public:
  // Opening the window: the playback state starts afresh, the mode button
  // offers to switch the mode on and is disabled. The rules register for the
  // end of list reads and of mode switches as long as they live.
  explicit RecordingWindowRules(QObject* parent = nullptr);
  ~RecordingWindowRules() override;

  // The text id of the mode button's caption (30402 or 30403).
  int ModeCaptionId() const { return modeCaptionId_; }
  // Whether the window's own state enables the buttons; while any session
  // runs the window disables them as well.
  bool PlayModeEnabled() const { return playModeEnabled_; }
  bool ReadEnabled() const { return readEnabled_; }

  // CommandRead: the recording list read (question 98004, then the
  // handshake after the timer).
  void CommandRead();
  // Command_PlayMode: switches the playback mode on or off, by the caption's text id.
  void CommandPlayMode();

  enum class RowAction { None, OpenDialog, Play };
  // A double click (or Enter) on a grid row (1-based). A row that shows a
  // recording opens the recording dialog (CurrentRecordingRow := row), or in
  // playback mode asks the radio to play it; while the mode is switched,
  // nothing. The window opens the dialog when told to.
  RowAction ActivateRow(int32_t row);

  // The end of a list read: every row shows its entry again, and the mode
  // button is enabled once a row shows a recording (never disabled here).
  void ShowDataByComm() override;
  // The end of a mode switch, by the caption the button has now.
  void Command_PlayMode_Over(bool error) override;

  // The timer's tag while it runs ("" when it does not).
  QString PendingTimerTag() const { return timer_.isActive() ? tag_ : QString(); }

 signals:
  // The captions or the enabling changed.
  void StateChanged();
  // Every row is to be drawn again.
  void RowsChanged();

 private:
  void StartTimer(const QString& tag);
  void OnTimer();

  QTimer timer_;
  QString tag_;
  int32_t playRow_ = 0;
  int modeCaptionId_ = kPlayModeOnText;
  bool playModeEnabled_ = false;
  bool readEnabled_ = true;
};

}  // namespace radiolink
