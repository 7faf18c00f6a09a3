// The checks under a real X server and window manager run on the display the
// environment names (tests/desktop/with_window_manager.sh starts one), in
// the program chosen by --edition=VendraE (the default) or --edition=Brenlow:
// edition B changes process-wide tables, so each edition runs in a process
// of its own, as each program does.
#include <gmock/gmock.h>

#include <QApplication>
#include <QThreadPool>
#include <cstdio>
#include <cstring>
#include <vector>

#include "desktop_edition.h"
#include "editionb/install.h"
#include "model/edition.h"
#include "platform/program_paths.h"
#include "support/test_env.h"

namespace desktoptest {

bool& BrenlowRun() {
  static bool brenlow = false;
  return brenlow;
}

}  // namespace desktoptest

int main(int argc, char** argv) {
  std::vector<char*> arguments;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--edition=Brenlow") == 0) {
      desktoptest::BrenlowRun() = true;
    } else if (std::strcmp(argv[i], "--edition=VendraE") != 0) {
      arguments.push_back(argv[i]);
    }
  }
  int count = static_cast<int>(arguments.size());
  arguments.push_back(nullptr);
  if (desktoptest::BrenlowRun()) editionb::Install();
  if (qEnvironmentVariableIsEmpty("DISPLAY")) {
    std::fprintf(stderr, "No X display: run through tests/desktop/with_window_manager.sh\n");
    return 1;
  }
  qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication app(count, arguments.data());
  // Boxes without a title of their own show the program's name, as in the program.
  QApplication::setApplicationName(model::Edition().programName);
  platform::ProgramPaths::SetProgramFolder(testsupport::SourceResourcesFolder());
  testing::InitGoogleMock(&count, arguments.data());
  const int status = RUN_ALL_TESTS();
  QThreadPool::globalInstance()->waitForDone();
  return status;
}
