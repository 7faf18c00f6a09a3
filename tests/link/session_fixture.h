#pragma once

// A radio session against the simulated radio, with the hooks and the
// notifier recording what the user would have seen.

#include <gtest/gtest.h>

#include <QStringList>
#include <optional>

#include "image/comm_data.h"
#include "image/seams.h"
#include "link/link_state.h"
#include "link/transfer.h"
#include "link/transfer_hooks.h"
#include "platform/notifier.h"
#include "support/simulated_radio.h"
#include "support/test_env.h"

namespace radiolink {

// What the hooks were asked to do.
struct HookCalls {
  int getModel = 0;
  int16_t band = -1;
  QString bandText;
  int parseCommData = 0;
  int showList = 0;
  int parseIdentity = 0;
  int showIdentity = 0;
  int passwordDialogs = 0;
  int closeProgress = 0;
  // What the user types in the password dialog; nullopt: Cancel.
  std::optional<QString> typedPassword;
  // ParseCommData fails (clears the read-ok flag).
  bool failConversion = false;
};
HookCalls& Calls();
TransferHooks RecordingHooks();

// Records every percentage the transfer shows.
class RecordingProgress : public platform::ProgressSink {
 public:
  void SetProgress(int percent, const QString&) override { values.push_back(percent); }
  std::vector<int> values;
};

class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Uses the in-process port of the radio.
  void UseInProcessPort();
  // Runs the event loop until no session is left; false when the deadline passed.
  bool RunUntilEnded(int deadlineMs = 60000);
  // Starts a read or write as the shell does and runs it to its end.
  bool RunDataSession(int16_t kind);
  bool RunIdentityRead();
  // Shortens the read time-outs (for replies that never come).
  void ShortTimeouts(int readMs = 10) { SessionTimeouts().readMs = readMs; }
  // Message texts shown, by language id where one matches.
  QStringList Shown() const { return notifier.Texts(); }
  static QString Text(int id);
  // The radio's frames, as hex.
  QStringList FramesHex() const;

  testsupport::ScopedProgramFolders folders;
  platform::RecordingNotifier notifier;
  platform::ScopedNotifier scopedNotifier{&notifier};
  testsupport::SimulatedRadio radio;
  image::ImageSeams savedImageSeams = image::Seams();
};

}  // namespace radiolink
