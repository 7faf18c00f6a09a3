#pragma once

// The program's start-up and the end of its run. Main sets up the process
// state in a fixed order and finally shows the main window; from then on the
// window's events drive the program, and CloseProgram runs once the window
// has agreed to close.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace shell {

// The start-up steps that other subsystems supply. An empty step is skipped.
struct StartupSeams {
  // Reads the optional contact columns into model::ListOpts(). While the
  // list import has registered no reader, every optional column stays off.
  std::function<void()> LoadExtendedFlags;
  // The first-run dialog (the name-uniqueness mode). While none is
  // registered "IsFirstRun" is left set, so that the first run that has the
  // dialog still shows it.
  std::function<void()> ShowFirstRunDialog;
  // Loads and shows the main window (the window library registers it).
  std::function<void()> ShowMainWindow;
};
StartupSeams& Startup();

struct StartupOptions {
  // The system locale's name ("zh_CN"), which chooses the language.
  QString localeName;
  // The serial ports present; nothing: ask the system.
  std::optional<QStringList> presentPorts;
};

// The start-up, in this order: subsystem hooks; factory export flags; the
// optional contact columns; link start states; language; model constants and
// band limits; "mysetup.ini" (name mode, last file) and the serial port
// settings; the first-run dialog; list positions, new data and identity
// defaults; the factory test-mode marker; the last file, opened quietly (a
// file that fails leaves the new data named "new.rdt"); "Setting.ini"; the
// main window.
void Main(const StartupOptions& options);

// The end of the run, after the main window agreed to close: the serial port
// is closed and "Setting.ini" written.
void CloseProgram();

// The status bar's note on the serial port: while the port that start-up
// took in place of an absent stored one, or of none stored (a first start),
// is in force, which port was absent or that none was chosen, and which one
// is used (or that none was found); "" otherwise.
QString PortNote();

}  // namespace shell
