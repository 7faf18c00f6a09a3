/*
 * Takes the program from process start to its exit code. ProgramSetUp installs the notifier, the
 * file chooser, the dialogs and the hook that makes the main window; Start then runs the start-up,
 * which opens the window through that hook. The destructor takes the services away again.
 */
#include "shell/ui/program.h"

#include <QApplication>
#include <QLocale>
#include <optional>

#include "model/edition.h"
#include "model/lang_text.h"
#include "platform/file_chooser.h"
#include "platform/notifier.h"
#include "platform/program_paths.h"
#include "platform/ui/window_activation.h"
#include "platform/ui/window_fit.h"
#include "shell/ui/apply_language.h"
#include "shell/ui/dialog_seams.h"
#include "shell/ui/frm_main.h"

namespace shell::ui {

ProgramSetUp::WindowRules::WindowRules() {
  // Every dialog fits the screen, however small, with its buttons in view.
  platform::FitDialogsToScreen(true);
  // The keyboard goes back to the window under a box or dialog that closes.
  platform::KeepKeyboardAfterClose(true);
}

// Undone in the reverse of the order they were set.
ProgramSetUp::WindowRules::~WindowRules() {
  platform::KeepKeyboardAfterClose(false);
  platform::FitDialogsToScreen(false);
}

ProgramSetUp::ProgramSetUp(const std::function<void()>& registerEditionDialogs) {
  notifier_.SetButtonCaptions(&MessageButtonCaption);
  notifier_.SetDetailsCaptions(&MessageDetailsCaption);
  platform::SetNotifier(&notifier_);
  chooser_.SetAllFilesCaption([] { return model::LangText(98003); });
  platform::SetFileChooser(&chooser_);
  RegisterDialogs();
  // Runs after the common registration, so an edition can replace a dialog set there; an empty
  // function is skipped.
  if (registerEditionDialogs) registerEditionDialogs();
  Startup().ShowMainWindow = [this] {
    window_ = std::make_unique<frmMain>();
    notifier_.SetParent(window_.get());
    chooser_.SetParent(window_.get());
    window_->show();
  };
}

ProgramSetUp::~ProgramSetUp() {
  // The hook captures this, so it is cleared first. The window goes next, while the chooser and
  // notifier are still installed.
  Startup().ShowMainWindow = {};
  window_.reset();
  platform::SetFileChooser(nullptr);
  platform::SetNotifier(nullptr);
}

frmMain* ProgramSetUp::Start(const StartupOptions& options) {
  Main(options);
  // Null when the start-up ended without calling the hook; RunProgram then returns 1 and never
  // enters the event loop.
  return window_.get();
}

int RunProgram(int argc, char** argv, const std::function<void()>& registerEditionDialogs) {
  QApplication app(argc, argv);
  const model::EditionParams& edition = model::Edition();
  QApplication::setApplicationName(edition.programName);
  platform::ProgramPaths::Init(edition.programName);
  // Declared after app so that it is destroyed before it: widgets must not outlive the
  // QApplication.
  ProgramSetUp program(registerEditionDialogs);
  return program.Start({QLocale::system().name(), std::nullopt}) ? app.exec() : 1;
}

}  // namespace shell::ui
