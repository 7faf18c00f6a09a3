#pragma once

// Brenlow's windows as the program wires them (app/brenlow_dialogs.cpp): the
// editor dialog fixture's main window over a full data set, with Brenlow's
// tables and dialogs registered after edition A's.

#include "brenlow_dialogs.h"
#include "editors/editor_dialog_fixture.h"

namespace brenlowtest {

// The file names of the pictures of each language (index 1 to 3).
inline const char* const kLanguageSuffixes[] = {"", "en", "zh_CN", "zh_TW"};

class BrenlowWindows : public editortest::EditorDialogTest {
 protected:
  void SetUp() override {
    EditorDialogTest::SetUp();
    brenlow::RegisterBrenlowDialogs();
  }
};

}  // namespace brenlowtest
