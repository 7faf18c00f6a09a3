// The recording playback mode: the mode switch and its outcomes, the play and
// stop frames by the playing time, and exchanges the radio leaves unanswered.
#include "link/recordings_window.h"
#include "model/data_set.h"
#include "recording_fixture.h"

namespace radiolink {
namespace {

using Action = RecordingWindowRules::RowAction;

// toHex writes lower-case digits, so any frame spelled out in a test must be lower case too.
QString HexOf(const QByteArray& bytes) { return QString::fromLatin1(bytes.toHex()); }
const QString kModeFrame = HexOf(RecordingModeFrame());

// The fixture puts three recordings in the list and runs playback on a clock that stands still
// until a test moves it.
class PlaybackTest : public RecordingSessionTest {
 protected:
  void SetUp() override {
    RecordingSessionTest::SetUp();
    // The lambda reads the member at each call, so a test moves the playing time by assigning to
    // now, without waiting.
    SetPlaybackClock([this] { return now; });
    // Pairs of row and length in seconds. Row 301 is there because its index no longer fits in one
    // byte.
    for (const auto& [row, seconds] : {std::pair{5, 30}, {9, 20}, {301, 4}}) {
      testsupport::RecordingFields f;
      f.seconds = static_cast<uint16_t>(seconds);
      // Rows count from 1 and list entries from 0, so row 5 goes to entry 4.
      PutListEntry(row - 1, f);
    }
  }

  // Rules whose list read found recordings, so that the mode button is enabled.
  std::unique_ptr<RecordingWindowRules> OpenWindow() {
    auto rules = std::make_unique<RecordingWindowRules>();
    rules->ShowDataByComm();
    return rules;
  }

  // Switches the mode through the radio and waits for the end of the exchange.
  void SwitchMode(RecordingWindowRules& rules) {
    // The command is a toggle: the same call enters or leaves playback, depending on the mode at
    // the time.
    rules.CommandPlayMode();
    ASSERT_TRUE(RunUntilEnded());
  }

  // Plays a row and waits for the end of the exchange; the frames it sent.
  QStringList Play(RecordingWindowRules& rules, int32_t row) {
    radio.frames.clear();
    // EXPECT is used here because a gtest ASSERT needs a function that returns void.
    EXPECT_EQ(rules.ActivateRow(row), Action::Play);
    EXPECT_TRUE(RunUntilEnded());
    return FramesHex();
  }

  // Must stay declared before now, which is initialized from it.
  const QDateTime t0 = QDateTime(QDate(2024, 5, 1), QTime(12, 0, 0));
  QDateTime now = t0;
};

TEST_F(PlaybackTest, ModeSwitchOutcomes) {
  struct Case {
    const char* name;
    bool fromPlayback;  // the caption is 30403
    // An error has to bring back the mode that held before the switch, so each failure row expects
    // what the opposite successful switch ends in.
    bool error;
    int16_t state;
    int caption;
    bool readEnabled;
  } cases[] = {
      {"switched on", false, false, kPlaybackOn, kPlayModeOffText, false},
      {"switched off", true, false, kPlaybackNormal, kPlayModeOnText, true},
      {"switching on failed", false, true, kPlaybackNormal, kPlayModeOnText, true},
      {"switching off failed", true, true, kPlaybackOn, kPlayModeOffText, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto rules = std::make_unique<RecordingWindowRules>();
    if (c.fromPlayback) rules->Command_PlayMode_Over(false);
    ASSERT_EQ(rules->ModeCaptionId(), c.fromPlayback ? kPlayModeOffText : kPlayModeOnText);
    // This value is the same in both directions, so the state alone can't tell which mode to
    // settle on.
    Playback().PlaybackState = kPlaybackSwitching;

    rules->Command_PlayMode_Over(c.error);

    EXPECT_EQ(Playback().PlaybackState, c.state);
    EXPECT_EQ(rules->ModeCaptionId(), c.caption);
    EXPECT_TRUE(rules->PlayModeEnabled());
    EXPECT_EQ(rules->ReadEnabled(), c.readEnabled);
  }
}

TEST_F(PlaybackTest, SwitchingOnAndOffThroughTheRadio) {
  auto rules = OpenWindow();
  ASSERT_TRUE(rules->PlayModeEnabled());

  rules->CommandPlayMode();
  // The port is open and the frame waits for the timer; the buttons are off meanwhile.
  EXPECT_EQ(rules->PendingTimerTag(), "Comm_RecMode_In");
  EXPECT_EQ(Link().SessionKind, kPlayModeSession);
  EXPECT_EQ(Playback().PlaybackState, kPlaybackSwitching);
  EXPECT_FALSE(rules->PlayModeEnabled());
  EXPECT_FALSE(rules->ReadEnabled());
  EXPECT_EQ(rules->ActivateRow(5), Action::None);  // no double click while switching
  ASSERT_TRUE(RunUntilEnded());

  EXPECT_EQ(FramesHex(), QStringList{kModeFrame});
  EXPECT_TRUE(radio.playbackMode);
  EXPECT_EQ(Playback().PlaybackState, kPlaybackOn);
  EXPECT_EQ(rules->ModeCaptionId(), kPlayModeOffText);
  EXPECT_FALSE(rules->ReadEnabled());
  EXPECT_FALSE(IsRadioPortOpen());

  // Dropped so that the second switch is judged by its own frames alone.
  radio.frames.clear();
  rules->CommandPlayMode();
  EXPECT_EQ(rules->PendingTimerTag(), "Comm_RecMode_Out");
  ASSERT_TRUE(RunUntilEnded());
  // Leaving the mode has no frame of its own: it uses the end frame, which also closes a list
  // read.
  EXPECT_EQ(FramesHex(), QStringList{HexOf(EndFrame())});
  EXPECT_FALSE(radio.playbackMode);
  EXPECT_EQ(Playback().PlaybackState, kPlaybackNormal);
  EXPECT_EQ(rules->ModeCaptionId(), kPlayModeOnText);
  EXPECT_TRUE(rules->ReadEnabled() && rules->PlayModeEnabled());
  EXPECT_TRUE(Shown().isEmpty());
  // Out of the mode, a double click opens the recording again.
  EXPECT_EQ(rules->ActivateRow(5), Action::OpenDialog);
  // This field keeps the row counted from 1, unlike PlayingIndex, which counts from 0.
  EXPECT_EQ(RecordingState().CurrentRecordingRow, 5);
}

TEST_F(PlaybackTest, AnUnansweredSwitchPutsTheModeBack) {
  ShortTimeouts();
  struct Case {
    const char* name;
    bool fromPlayback;
    int caption;
    int16_t state;
    bool readEnabled;
  } cases[] = {
      {"on", false, kPlayModeOnText, kPlaybackNormal, true},
      {"off", true, kPlayModeOffText, kPlaybackOn, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto rules = OpenWindow();
    // The previous case left every reply being lost, and the switch that prepares this one needs
    // its answer.
    radio.loseReplyTo = {};
    if (c.fromPlayback) SwitchMode(*rules);
    // Forgets what the preparing switch produced, so that the checks below count only the
    // unanswered one.
    notifier.Clear();
    radio.frames.clear();
    radio.loseReplyTo = [](const QByteArray&) { return true; };

    SwitchMode(*rules);

    // The unanswered frame goes out three times in all, and only then is a single message shown.
    EXPECT_EQ(radio.frames.size(), 3);
    EXPECT_EQ(Shown(), QStringList{Text(99017)});
    EXPECT_EQ(rules->ModeCaptionId(), c.caption);
    EXPECT_EQ(Playback().PlaybackState, c.state);
    EXPECT_TRUE(rules->PlayModeEnabled());
    EXPECT_EQ(rules->ReadEnabled(), c.readEnabled);
    EXPECT_EQ(Link().SessionKind, kNoSession);
    EXPECT_FALSE(IsRadioPortOpen());
  }
}

TEST_F(PlaybackTest, APortThatDoesNotOpenLeavesTheModeAsItWas) {
  auto rules = OpenWindow();
  radio.portAbsent = true;
  rules->CommandPlayMode();
  // The failure is reported within the command itself, so no exchange has to be run first. The
  // system's error text follows on a second line.
  EXPECT_EQ(Shown(), QStringList{Text(2002) + "\nNo such file or directory"});
  EXPECT_EQ(rules->ModeCaptionId(), kPlayModeOnText);
  EXPECT_EQ(Playback().PlaybackState, kPlaybackNormal);
  EXPECT_TRUE(rules->PlayModeEnabled() && rules->ReadEnabled());
  EXPECT_EQ(rules->PendingTimerTag(), "");
  EXPECT_EQ(Link().SessionKind, kNoSession);
}

TEST_F(PlaybackTest, APlayingRecordingIsStoppedBeforeTheNextPlays) {
  auto rules = OpenWindow();
  SwitchMode(*rules);
  // Takes the index counted from 0; mode 1 starts a recording and mode 0 stops it.
  const auto play = [](int32_t index, uint8_t mode) { return HexOf(PlayFrame(index, mode)); };

  EXPECT_EQ(Play(*rules, 5), QStringList{play(4, 1)});
  EXPECT_EQ(Playback().PlayingIndex, 4);
  EXPECT_EQ(Playback().PlayStart, t0);
  EXPECT_EQ(Playback().PlayEnd, t0.addSecs(30));

  // Row 9 within row 5's 30 seconds: a stop for index 4, then a play for index 8.
  now = t0.addSecs(10);
  EXPECT_EQ(Play(*rules, 9), (QStringList{play(4, 0), play(8, 1)}));
  EXPECT_EQ(Playback().PendingRow, 9);
  EXPECT_EQ(Playback().PlayingIndex, 8);
  EXPECT_EQ(Playback().PlayingSeconds, 20);
  // Row 9 starts at 10 seconds and lasts 20, so its end happens to equal that of row 5.
  EXPECT_EQ(Playback().PlayEnd, t0.addSecs(30));

  // After the end of its playing time: one play frame.
  now = t0.addSecs(30);
  // The clock stands exactly at PlayEnd, and that already counts as finished, so no stop frame is
  // sent. This play then ends at 50 seconds, before the next one at 60.
  EXPECT_EQ(Play(*rules, 9), QStringList{play(8, 1)});
  now = t0.addSecs(60);
  // Written out instead of built with PlayFrame, so that the byte layout is checked independently.
  // Index 300 is the 012c, high byte first, followed by mode 01.
  EXPECT_EQ(Play(*rules, 301), QStringList{"5a0000012c018806"});

  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_EQ(Link().SessionKind, kNoSession);
  EXPECT_EQ(rules->ActivateRow(6), Action::None);  // a row without a recording
}

TEST_F(PlaybackTest, AnUnansweredPlayFrameEndsTheExchangeAndTheNextSessionStarts) {
  ShortTimeouts();
  auto rules = OpenWindow();
  SwitchMode(*rules);
  Play(*rules, 5);
  // A copy, so that later changes to the playback data don't alter the values compared against.
  const PlaybackData before = Playback();
  now = t0.addSecs(5);
  // Both stop and play frames start with Z. Row 5 is still playing at 5 seconds, so the stop comes
  // first and is the one left unanswered; the play for row 9 is never sent.
  radio.loseReplyTo = [](const QByteArray& f) { return f[0] == 'Z'; };

  Play(*rules, 9);

  // Stop frame for index 4, three times.
  EXPECT_EQ(FramesHex(), QStringList(3, HexOf(PlayFrame(4, 0))));
  EXPECT_EQ(Shown(), QStringList{Text(99017)});
  EXPECT_EQ(Link().SessionKind, kNoSession);
  // The stop was not confirmed, so row 5 still counts as the one playing, with its times
  // unchanged. PendingRow has moved on already, as it is set before the radio answers.
  EXPECT_EQ(Playback().PlayingIndex, before.PlayingIndex);
  EXPECT_EQ(Playback().PendingRow, 9);
  EXPECT_EQ(Playback().PlayStart, before.PlayStart);
  EXPECT_EQ(Playback().PlayEnd, before.PlayEnd);
  EXPECT_EQ(Playback().PlaybackState, kPlaybackOn);
  EXPECT_EQ(rules->ModeCaptionId(), kPlayModeOffText);

  notifier.Clear();
  radio.loseReplyTo = {};
  // A full list read succeeds only if the failed exchange has released the session.
  ASSERT_TRUE(RunListRead());
  EXPECT_EQ(Said(), QStringList{Text(2004)});
}

// Records every end of a mode switch it is told of.
struct SpyView : PlayModeView {
  void Command_PlayMode_Over(bool error) override { calls.push_back(error); }
  std::vector<bool> calls;
};

TEST_F(PlaybackTest, TheEndFrameOfAnotherSessionNeverReachesThePlayback) {
  ShortTimeouts();
  SpyView spy;
  // The list read below closes with the same frame that switches playback off, so a mix-up between
  // the two sessions would show as a call on the spy.
  SetPlayModeView(&spy);
  AddRadioRecording({});
  struct Case {
    const char* name;
    bool endAnsweredAsHandshake;
    bool endLost;
  } cases[] = {{"answered in the handshake's form", true, false}, {"unanswered", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    notifier.Clear();
    radio.loseReplyTo = [&c](const QByteArray& f) { return c.endLost && f == EndFrame(); };
    radio.changeReply = [this, &c](const QByteArray& f, QByteArray& reply) {
      // Only the answer to the end frame is replaced; the rest of the read runs normally.
      if (c.endAnsweredAsHandshake && f == EndFrame()) reply = radio.makerBytes + char(kAck);
    };
    ASSERT_TRUE(RunListRead());
    // A bad or missing answer to the end frame doesn't spoil the read: the usual closing text
    // appears and the recording is kept.
    EXPECT_EQ(Said(), QStringList{Text(2004)});
    EXPECT_EQ(model::Working().Recordings[0].Valid, 1);
  }
  EXPECT_TRUE(spy.calls.empty());
  // The spy is a local variable, so its pointer is withdrawn before it goes out of scope.
  SetPlayModeView(nullptr);
}

}  // namespace
}  // namespace radiolink
