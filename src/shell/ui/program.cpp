#include "shell/ui/program.h"

#include <QApplication>
#include <QLocale>
#include <memory>

#include "model/edition.h"
#include "model/lang_text.h"
#include "platform/file_chooser.h"
#include "platform/notifier.h"
#include "platform/program_paths.h"
#include "platform/ui/message_box_notifier.h"
#include "platform/ui/qt_file_chooser.h"
#include "platform/ui/window_activation.h"
#include "platform/ui/window_fit.h"
#include "shell/startup.h"
#include "shell/ui/apply_language.h"
#include "shell/ui/dialog_seams.h"
#include "shell/ui/frm_main.h"

namespace shell::ui {

int RunProgram(int argc, char** argv, const std::function<void()>& registerEditionDialogs) {
  QApplication app(argc, argv);
  const model::EditionParams& edition = model::Edition();
  QApplication::setApplicationName(edition.programName);
  platform::ProgramPaths::Init(edition.programName);
  // Every dialog fits the screen, however small, with its buttons in view.
  platform::FitDialogsToScreen();
  // The keyboard goes back to the window under a box or dialog that closes.
  platform::KeepKeyboardAfterClose();

  platform::MessageBoxNotifier notifier;
  notifier.SetButtonCaptions(&MessageButtonCaption);
  notifier.SetDetailsCaptions(&MessageDetailsCaption);
  platform::SetNotifier(&notifier);
  platform::QtFileChooser chooser;
  chooser.SetAllFilesCaption([] { return model::LangText(98003); });
  platform::SetFileChooser(&chooser);
  RegisterDialogs();
  if (registerEditionDialogs) registerEditionDialogs();

  std::unique_ptr<frmMain> window;
  Startup().ShowMainWindow = [&] {
    window = std::make_unique<frmMain>();
    notifier.SetParent(window.get());
    chooser.SetParent(window.get());
    window->show();
  };
  Main({QLocale::system().name(), std::nullopt});
  const int result = window ? app.exec() : 1;

  Startup().ShowMainWindow = {};
  window.reset();
  platform::SetFileChooser(nullptr);
  platform::SetNotifier(nullptr);
  return result;
}

}  // namespace shell::ui
