#pragma once

#include <QMainWindow>

// The program's main window until the full main window replaces it: an empty
// window whose caption is the product word and the formatted version.
class AppWindow : public QMainWindow {
 public:
  AppWindow();
};

// Start-up shared by both programs, after the edition has been chosen:
// program folders, language, model globals, message boxes; then the window.
int RunProgram(int argc, char** argv);
