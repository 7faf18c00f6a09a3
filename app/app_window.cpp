/*
 * Runs one Qt session, from the edition's names through model set-up to the event loop, and
 * returns the loop's exit code.
 */
#include "app_window.h"

#include <QApplication>
#include <QLocale>

#include "model/band.h"
#include "model/edition.h"
#include "model/lang_text.h"
#include "model/model_globals.h"
#include "platform/program_paths.h"
#include "platform/ui/message_box_notifier.h"
#include "shell/subsystem_hooks.h"

AppWindow::AppWindow() {
  setWindowTitle(model::Edition().productWord + u' ' +
                 model::FormatVersionText(model::Globals().CurModelVersion));
  resize(1024, 700);
}

int RunProgram(int argc, char** argv) {
  QApplication app(argc, argv);
  const model::EditionParams& edition = model::Edition();
  QApplication::setApplicationName(edition.programName);
  platform::ProgramPaths::Init(edition.programName);
  model::ChooseLanguageFromLocale(QLocale::system().name());
  model::InitModelGlobals();
  platform::MessageBoxNotifier notifier;
  // Installed before the window exists, so the notifier gets its parent only afterwards.
  platform::SetNotifier(&notifier);
  shell::InitCoreData();
  AppWindow window;
  notifier.SetParent(&window);
  window.show();
  const int result = app.exec();
  // The notifier is a local of this function, so it is unregistered before it is destroyed.
  platform::SetNotifier(nullptr);
  return result;
}
