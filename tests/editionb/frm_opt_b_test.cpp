// Brenlow's general settings dialog as the user meets it: opened from its
// tree node over a full data set, changed and confirmed, and looked at on
// every tab in the three languages.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "editors/editor_dialog_fixture.h"
#include "model/data_set.h"
#include "model/lookups.h"
#include "settings/ui/frm_opt.h"
#include "support/gui_helpers.h"

namespace {

using settings::ui::Frm_Opt;

class OptionsDialogBTest : public editortest::EditorDialogTest {
 protected:
  // Clicks tree node 21 and lets `drive` work the dialog; a dialog `drive`
  // leaves open is cancelled.
  void OpenFromTree(const std::function<void(Frm_Opt*)>& drive) {
    bool opened = false;
    testsupport::AnswerNextModal([&](QWidget* modal) {
      auto* dialog = qobject_cast<Frm_Opt*>(modal);
      ASSERT_NE(dialog, nullptr);
      opened = true;
      QApplication::processEvents();
      drive(dialog);
      if (dialog->isVisible()) dialog->reject();
    });
    for (QTreeWidgetItemIterator it(Window().TreeView()); *it; ++it)
      if ((*it)->data(0, Qt::UserRole).toString() == QStringLiteral("N21"))
        emit Window().TreeView()->itemClicked(*it, 0);
    EXPECT_TRUE(opened);
  }
  // Chooses entry `index` of setting n as a click would, on the setting's tab.
  static void Choose(Frm_Opt* dialog, int n, int index) {
    dialog->SetCurrentTab(dialog->Rules().Catalogue().TabOfSetting(n));
    QComboBox* combo = dialog->Combo1(n);
    ASSERT_NE(combo, nullptr) << n;
    ASSERT_TRUE(combo->isEnabled()) << n;
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    QApplication::processEvents();
  }
};

TEST_F(OptionsDialogBTest, TheTreeNodeOpensBrenlowsSettingsAndOkStoresTheChoices) {
  StartWithFullData();
  model::DataSet& w = model::Working();
  w.Header.Option.LockBits = 0x04;
  w.PowerOn.StartChUse = 1;
  int zone = -1;
  OpenFromTree([&](Frm_Opt* dialog) {
    EXPECT_EQ(dialog->Combo1(62), nullptr);
    ASSERT_NE(dialog->Combo1(68), nullptr);
    ASSERT_NE(dialog->Combo1(114), nullptr);
    EXPECT_EQ(dialog->Combo1(114)->count(), 31);
    Choose(dialog, 99, 1);   // keypad lock on
    Choose(dialog, 101, 2);  // the simplex repeater's third slot choice
    Choose(dialog, 109, 1);  // the second zone in use
    zone = model::FindZoneByName(dialog->Combo1(109)->currentText(), 0);
    Choose(dialog, 114, 5);
    // Nothing reaches the working set before OK.
    EXPECT_EQ(w.Header.Option.LockBits, 0x04);
    dialog->CommandOK->click();
  });
  EXPECT_EQ(w.Header.Option.LockBits, 0x06);
  EXPECT_EQ(w.Header.Option.SimpRepterSlot, 2);
  EXPECT_GT(zone, 0);
  EXPECT_EQ(w.PowerOn.StartZone1, zone);
  EXPECT_EQ(w.PowerOn.RxBKLightDelay, 5);
}

TEST_F(OptionsDialogBTest, EveryTabShowsItsCaptionsWholeInEveryLanguage) {
  StartWithFullData();
  model::Working().PowerOn.StartChUse = 1;
  testsupport::ForEachLanguage([](int16_t language) {
    Frm_Opt dialog;
    dialog.show();
    QApplication::processEvents();
    const QSize designed = dialog.size();
    for (int t = 0; t < settings::kOptionTabCount; ++t) {
      dialog.SetCurrentTab(t);
      QApplication::processEvents();
      EXPECT_EQ(testsupport::ClippedTexts(&dialog), QStringList())
          << "language " << language << " tab " << t;
      EXPECT_EQ(dialog.size(), designed) << "language " << language << " tab " << t;
      testsupport::SaveScreenshot(&dialog,
                                  QStringLiteral("Frm_Opt-Brenlow-%1-tab%2").arg(language).arg(t));
    }
  });
}

}  // namespace
