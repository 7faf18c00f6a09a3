#include <gmock/gmock.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QThreadPool>

#include "platform/program_paths.h"
#include "support/test_env.h"

// Every test program runs with a QApplication on the offscreen platform, with
// the shipped files taken from the source tree.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  platform::ProgramPaths::SetProgramFolder(testsupport::SourceResourcesFolder());
  // Nothing a test writes may reach the real per-user folder.
  QTemporaryDir userFolder;
  platform::ProgramPaths::SetUserFolder(userFolder.path());
  testing::InitGoogleMock(&argc, argv);
  const int status = RUN_ALL_TESTS();
  // Qt paints and converts large pictures on the threads of its global pool.
  // Those threads are ended here, while the application still stands: a pool
  // thread still ending when the process exits leaves its thread data to the
  // leak check as a leak of Qt's, now and then.
  QThreadPool::globalInstance()->waitForDone();
  return status;
}
