#include <gmock/gmock.h>

#include <QApplication>
#include <QTemporaryDir>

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
  return RUN_ALL_TESTS();
}
