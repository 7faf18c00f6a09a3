// Every window of the program on a small laptop screen: what does not fit
// scrolls, and the buttons that end it stay in view.
#include "support/screen_fit.h"

#include "editors/editor_dialog_fixture.h"
#include "editors/registered_dialogs.h"

namespace editortest {
namespace {

TEST_F(EditorDialogTest, EveryDialogFitsASmallScreenWithItsButtonsInViewInEveryLanguage) {
  StartWithFullData();
  const testsupport::SmallScreen screen;
  testsupport::ForEachLanguage([&](int16_t language) {
    ForEachRegisteredDialog(&Window(), [&](const QString& name, QWidget* dialog) {
      ExpectFitsTheSmallScreen(name, dialog, language);
    });
  });
}

}  // namespace
}  // namespace editortest
