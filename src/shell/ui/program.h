#pragma once

#include <functional>
#include <memory>

#include "platform/ui/message_box_notifier.h"
#include "platform/ui/qt_file_chooser.h"
#include "shell/startup.h"

namespace shell::ui {

class frmMain;

// The program's set-up around its main window, for an application object
// that exists: every dialog fitted to the screen, the keyboard handed back
// as windows close, message boxes and file dialogs over the main window in
// the program's language, the dialogs of the other subsystems and then the
// edition's own (`registerEditionDialogs`, when given: Brenlow's are in
// app/brenlow_dialogs.cpp). Start runs the start-up, which shows the main
// window. Everything is put back as the object goes, the main window first.
class ProgramSetUp {
 public:
  explicit ProgramSetUp(const std::function<void()>& registerEditionDialogs = {});
  ~ProgramSetUp();
  ProgramSetUp(const ProgramSetUp&) = delete;
  ProgramSetUp& operator=(const ProgramSetUp&) = delete;

  // The start-up with these options; the main window, or nullptr when the
  // start-up ended without one.
  frmMain* Start(const StartupOptions& options);
  frmMain* MainWindow() const { return window_.get(); }

 private:
  // Every dialog fitted to the screen and the keyboard handed back: on
  // before the message boxes and file dialogs are made, off after they go.
  struct WindowRules {
    WindowRules();
    ~WindowRules();
    WindowRules(const WindowRules&) = delete;
    WindowRules& operator=(const WindowRules&) = delete;
  } rules_;
  platform::MessageBoxNotifier notifier_;
  platform::QtFileChooser chooser_;
  std::unique_ptr<frmMain> window_;
};

// The whole run of either program, once the edition is chosen: the
// application object, the program folders, the set-up above, the start-up,
// and the events until the main window closes.
int RunProgram(int argc, char** argv, const std::function<void()>& registerEditionDialogs = {});

}  // namespace shell::ui
