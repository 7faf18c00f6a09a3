// The main window's menu bar and toolbar against their tables, the items
// whose dialogs other subsystems register, the view toggles, the about box,
// the language and band dialogs and the update program.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>

#include "link/comm_log.h"
#include "main_window_fixture.h"
#include "platform/program_paths.h"
#include "shell/program_settings.h"
#include "shell/small_dialogs.h"
#include "shell/ui/apply_language.h"
#include "shell/ui/frm_about.h"
#include "shell/ui/frm_language.h"
#include "shell/ui/frm_model.h"
#include "support/gui_helpers.h"

namespace {

using platform::Answer;
using shell::ui::DialogSeam;
using shell::ui::DialogSeams;

// Operates the main window through its menus, toolbar and dialogs and compares what results with
// tables of expected values. Start() runs the program's start-up and creates the window, so it has
// to come before a test uses Window(), Action() or Node(); calling it again replaces the window.
// Modal dialogs and message answers are queued before the action that opens them, because the
// trigger returns only after the dialog has closed. The band, the language and the program folder
// are global state, which is why several tests reset them between cases or at their end.
class MenusTest : public shelltest::MainWindowFixture {
 protected:
  QAction* Action(const char* name) { return Window().ActionNamed(QLatin1String(name)); }
  // An action without the property gives 0, because an invalid QVariant converts to that.
  static int TextId(const QAction* action) {
    return action->property(shell::ui::kTextIdProperty).toInt();
  }
  // Looked up in the language in force at the call, so expectations follow a language switch.
  static QString Text(int id) { return model::LangText(id); }
};

TEST_F(MenusTest, TheMenuBarHoldsEveryMenuAndItemInOrderWithIdsAndShortcuts) {
  // For a separator only the empty name counts; its id and shortcut are not compared.
  struct Item {
    const char* name;  // "" for a separator
    int id;
    const char* shortcut;
  };
  struct Menu {
    const char* name;
    int id;
    std::vector<Item> items;
  };
  const std::vector<Menu> expected = {
      {"mnuFile",
       1000,
       {{"mnuFileNew", 1001, "Ctrl+N"},
        {"mnuFileOpen", 1002, "Ctrl+O"},
        {"mnuFileSave", 1003, "Ctrl+S"},
        {"mnuFileSaveAs", 1004, ""},
        {"", 0, ""},
        {"mnuFileExit", 1006, ""}}},
      {"MnuModel", 1060, {{"MnuModelInfo", 1061, ""}}},
      {"MnuSet",
       1030,
       {{"MnuSetCom", 1031, ""}, {"MnuSetLanguage", 1032, ""}, {"MnuSetInit", 1033, ""}}},
      {"mnuPro", 1040, {{"mnuProRead", 1041, ""}, {"MnuProWrite", 1042, ""}}},
      {"MnuTool",
       29000,
       {{"MnuToolRec", 29001, ""},
        {"MnuToolIn", 29002, ""},
        {"MnuToolOut", 29003, ""},
        {"MnuToolMode", 29004, ""},
        {"MnuToolExtended", 29005, ""},
        {"MnuToolUpdate", 29006, ""},
        {"MnuToolBootImage", 29007, ""},
        {"MnuToolDefaultCH", 29008, ""},
        {"MnuToolDCF", 29009, ""}}},
      {"MnuView", 1020, {{"MnuViewToolBar", 1026, ""}, {"MnuViewStatusBar", 1027, ""}}},
      {"MnuHelp", 1050, {{"MnuHelpAbout", 1052, ""}, {"MnuHelpAutoTest", 1053, ""}}},
  };
  Start();
  const QList<QAction*> bar = Window().menuBar()->actions();
  // The loops below pair actual and expected entries by position, so the sizes must agree before
  // anything is indexed.
  ASSERT_EQ(bar.size(), static_cast<qsizetype>(expected.size()));
  for (size_t m = 0; m < expected.size(); ++m) {
    const Menu& want = expected[m];
    SCOPED_TRACE(want.name);
    QMenu* menu = bar[static_cast<qsizetype>(m)]->menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), QLatin1String(want.name));
    EXPECT_EQ(TextId(menu->menuAction()), want.id);
    EXPECT_EQ(menu->title(), Text(want.id));
    const QList<QAction*> items = menu->actions();
    ASSERT_EQ(items.size(), static_cast<qsizetype>(want.items.size()));
    for (size_t i = 0; i < want.items.size(); ++i) {
      const Item& item = want.items[i];
      QAction* action = items[static_cast<qsizetype>(i)];
      EXPECT_EQ(action->objectName(), QLatin1String(item.name));
      EXPECT_EQ(action->isSeparator(), *item.name == 0);
      if (action->isSeparator()) continue;
      EXPECT_EQ(TextId(action), item.id) << item.name;
      // The id alone could match while the language file has no text for it, which would leave the
      // item without a caption.
      EXPECT_FALSE(Text(item.id).isEmpty()) << item.name;
      EXPECT_EQ(action->shortcut().toString(), QLatin1String(item.shortcut)) << item.name;
    }
  }
  // The Edit menu and the grids' menu exist but never show in the bar.
  for (const char* name : {"mnuEdit", "MnuListEdit"}) {
    // Without this check a missing menu would be dereferenced on the next line.
    ASSERT_NE(Window().MenuNamed(QLatin1String(name)), nullptr);
    EXPECT_FALSE(bar.contains(Window().MenuNamed(QLatin1String(name))->menuAction()));
  }
  EXPECT_TRUE(Action("MnuViewToolBar")->isChecked() && Action("MnuViewStatusBar")->isChecked());
}

// The thirteen entries count the separators: nine buttons and four separators, at positions 0, 4,
// 8 and 10. The later index checks depend on this order.
TEST_F(MenusTest, TheToolbarHoldsItsThirteenButtonsWithToolTipsTranslatedOnce) {
  Start();
  const QList<QAction*> buttons = Window().ToolBar()->actions();
  QStringList keys, tips;
  for (QAction* b : buttons) {
    keys << b->objectName();
    // Separators add an empty entry, which keeps the positions in the list equal to those in the
    // toolbar.
    tips << (b->isSeparator() ? QString() : b->toolTip());
  }
  EXPECT_EQ(keys, (QStringList{"", "TNewFile", "TOpenFile", "TSaveFile", "", "TCommRead",
                               "TCommPort", "TCommWrite", "", "TAbout", "", "T_Up", "T_Down"}));
  // Every button has one, without the menus' access keys.
  const QStringList english = {QString(),
                               "New",
                               "Open...",
                               "Save",
                               QString(),
                               "Read from Radio",
                               "Communication Port...",
                               "Write to Radio",
                               QString(),
                               "About...",
                               QString(),
                               "Up",
                               "Down"};
  EXPECT_EQ(tips, english);

  // After a language change the tool tips keep the first language's texts.
  model::SetLanguageIndex(2);
  // Applies the texts of the new language to the existing window; the tool tips are expected to be
  // left alone by it.
  Window().Form_ReLoad();
  QStringList after;
  for (QAction* b : buttons) after << (b->isSeparator() ? QString() : b->toolTip());
  EXPECT_EQ(after, english);
  EXPECT_NE(Action("mnuProRead")->text(), english[5]);  // the menus are translated

  // The last separator and the row-move buttons show with the channel and zone grids only.
  for (int kind : {0, 1, 2, 5, 17}) {
    Window().ShowGrid(static_cast<int16_t>(kind));
    // Positions 10, 11 and 12 are the last separator, T_Up and T_Down. Kinds 0 and 2 show them; 1,
    // 5 and 17 must hide them again.
    for (int i : {10, 11, 12})
      EXPECT_EQ(buttons[i]->isVisible(), kind == 0 || kind == 2) << kind << " " << i;
    // The separator before TAbout stays, so hiding is limited to the group at the end.
    EXPECT_TRUE(buttons[8]->isVisible());
  }
}

// Alt and a letter open each menu of the bar and each item of a menu: every
// caption has an access key, unique within its menu, in every language.
TEST_F(MenusTest, EveryMenuAndItemHasItsOwnAccessKeyInEveryLanguage) {
  // With this file in place the factory item is visible, so its access key is checked along with
  // the others.
  ASSERT_TRUE(
      WriteFile(UserPath(QStringLiteral("TestData.ini")), shell::FactoryAccessText().toLatin1()));
  Start();
  testsupport::ForEachLanguage([&](int16_t language) {
    // The captions change only when the texts are applied again, so each language needs this
    // before its keys are read.
    Window().Form_ReLoad();
    // The bar's menus, then the items of each menu the user sees.
    std::vector<std::pair<QString, QList<QAction*>>> menus = {
        {"bar", Window().menuBar()->actions()}};
    for (QAction* title : Window().menuBar()->actions())
      menus.emplace_back(title->menu()->objectName(), title->menu()->actions());
    // The grids' menu is not in the bar, so the loop above does not reach it.
    menus.emplace_back("MnuListEdit", Window().ListEditMenu()->actions());
    for (const auto& [menu, actions] : menus) {
      QStringList keys;
      for (const QAction* action : actions) {
        // Separators have no caption, and a hidden item cannot compete for a key.
        if (action->isSeparator() || !action->isVisible()) continue;
        // Gives Alt and the letter after the ampersand, such as Alt+F for both "&File" and
        // "文件(&F)", and an empty sequence when the caption has none.
        const QKeySequence key = QKeySequence::mnemonic(action->text());
        EXPECT_FALSE(key.isEmpty()) << language << " " << action->text().toStdString();
        keys << key.toString();
      }
      const qsizetype shown = keys.size();
      // Two items sharing a key shrink the list: five keys with Alt+S twice become four, and the
      // sizes differ.
      keys.removeDuplicates();
      EXPECT_EQ(keys.size(), shown) << language << " " << menu.toStdString();
    }
  });
}

TEST_F(MenusTest, TheFactoryItemShowsOnlyInFactoryTestMode) {
  for (bool marker : {false, true}) {
    SCOPED_TRACE(marker);
    // Each case starts from a folder without the file, whatever an earlier pass left there.
    QFile::remove(UserPath(QStringLiteral("TestData.ini")));
    if (marker) {
      ASSERT_TRUE(WriteFile(UserPath(QStringLiteral("TestData.ini")),
                            shell::FactoryAccessText().toLatin1()));
    }
    // A new start for each case, so that the window is built with the file present or absent as
    // the case says.
    Start();
    EXPECT_EQ(Action("MnuHelpAutoTest")->isVisible(), marker);
    EXPECT_TRUE(Action("MnuHelpAbout")->isVisible());
  }
}

TEST_F(MenusTest, ItemsOfLaterDialogsAreDisabledUntilTheirDialogIsRegistered) {
  struct Case {
    const char* item;
    // Points to the member of DialogSeams that opens this item's dialog, so one loop can clear or
    // fill every seam in the table.
    DialogSeam DialogSeams::*seam;
  };
  const Case cases[] = {{"MnuToolRec", &DialogSeams::recordings},
                        {"MnuToolIn", &DialogSeams::importLists},
                        {"MnuToolOut", &DialogSeams::exportLists},
                        {"MnuToolMode", &DialogSeams::nameMode},
                        {"MnuToolExtended", &DialogSeams::optionalColumns},
                        {"MnuToolBootImage", &DialogSeams::bootPicture},
                        {"MnuToolDefaultCH", &DialogSeams::defaultChannel},
                        {"MnuHelpAutoTest", &DialogSeams::factoryExport},
                        {"MnuSetCom", &DialogSeams::portDialog}};
  // Cleared before Start(), so that the window is built without these dialogs. The fixture puts
  // the saved seams back afterwards.
  for (const Case& c : cases) shell::ui::Dialogs().*c.seam = nullptr;
  // The factory item is shown (a hidden item cannot be used).
  ASSERT_TRUE(
      WriteFile(UserPath(QStringLiteral("TestData.ini")), shell::FactoryAccessText().toLatin1()));
  Start();
  for (const Case& c : cases) EXPECT_FALSE(Action(c.item)->isEnabled()) << c.item;

  std::vector<std::pair<std::string, QWidget*>> opened;
  for (const Case& c : cases)
    shell::ui::Dialogs().*c.seam = [&opened, name = std::string(c.item)](QWidget* parent) {
      // Records which seam ran and with which parent, instead of opening a dialog.
      opened.emplace_back(name, parent);
    };
  // A second window, built now that every seam in the table is filled; its items are expected to
  // be enabled.
  Start();
  for (const Case& c : cases) {
    ASSERT_TRUE(Action(c.item)->isEnabled()) << c.item;
    Action(c.item)->trigger();
    ASSERT_FALSE(opened.empty());
    // The dialog must get the main window as its parent, and the item must reach its own seam, not
    // a neighbour's.
    EXPECT_EQ(opened.back(), (std::pair<std::string, QWidget*>(c.item, &Window())));
  }
  // One entry for each item, so no trigger opened two dialogs.
  EXPECT_EQ(opened.size(), std::size(cases));
  // The port dialog also opens from the toolbar.
  Action("TCommPort")->trigger();
  EXPECT_EQ(opened.back().first, "MnuSetCom");
}

TEST_F(MenusTest, TheViewItemsShowAndHideTheToolbarAndTheStatusBar) {
  Start();
  // A fixed window size, so that the height of the grids can change only through the bars.
  Window().resize(900, 700);
  QApplication::processEvents();
  QWidget* grids = Window().centralWidget();
  struct Case {
    const char* item;
    QWidget* bar;
  };
  for (const Case c : {Case{"MnuViewToolBar", Window().ToolBar()},
                       Case{"MnuViewStatusBar", Window().statusBar()}}) {
    SCOPED_TRACE(c.item);
    const int height = grids->height();
    Action(c.item)->trigger();
    // The layout is recalculated by posted events; before they run, the grids still have their old
    // height.
    QApplication::processEvents();
    EXPECT_FALSE(Action(c.item)->isChecked());
    EXPECT_FALSE(c.bar->isVisible());
    EXPECT_GT(grids->height(), height);  // the grids take the room
    Action(c.item)->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(Action(c.item)->isChecked());
    EXPECT_TRUE(c.bar->isVisible());
    EXPECT_EQ(grids->height(), height);
  }
}

TEST_F(MenusTest, TheBandDialogChangesTheBandOnlyAfterItsWarning) {
  Start();
  struct Case {
    const char* name;
    int chosen;
    bool ok;  // OK (else Cancel) in the dialog
    // The answers queued for the warning. An empty list also means that no warning is expected.
    std::vector<Answer> warning;
    bool changed;
  };
  // In the second row band 3 is chosen with OK but the warning is cancelled: one message appears,
  // the band stays 0, the lower limit stays 400 and channel 5 keeps its name. Only the last row
  // gets past both questions.
  const Case cases[] = {
      {"the current band", 0, true, {}, false},
      {"another band, warning cancelled", 3, true, {Answer::Cancel}, false},
      {"another band, Cancel in the dialog", 3, false, {}, false},
      {"another band, warning accepted", 3, true, {Answer::Ok}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An accepted change from an earlier case would otherwise carry over, and the dialog would not
    // open on band 0.
    model::InitModelGlobals();
    model::InitAllData();
    NameChannel(5, QStringLiteral("Mine"));
    notifier_.Clear();
    notifier_.QueueAnswers(c.warning);
    testsupport::AnswerModalNamed(QStringLiteral("FrmModel"), [&c](QWidget* w) {
      auto* dialog = static_cast<shell::ui::FrmModel*>(w);
      EXPECT_EQ(dialog->Combo2->currentIndex(), 0);
      EXPECT_FALSE(dialog->Combo1->isEnabled());
      dialog->Combo2->setCurrentIndex(c.chosen);
      (c.ok ? dialog->CommandOK : dialog->CommandCancel)->click();
    });
    Action("MnuModelInfo")->trigger();
    const bool warned = !c.warning.empty();
    // Exactly one message or none; this also guards the access to the first message below.
    ASSERT_EQ(notifier_.Messages().size(), warned ? 1u : 0u);
    if (warned) {
      const auto& m = notifier_.Messages()[0];
      EXPECT_EQ(m.text, Text(99117));
      EXPECT_EQ(m.title, Text(99118));
      EXPECT_EQ(m.icon, platform::Icon::Warning);
      EXPECT_EQ(m.buttons, platform::Buttons::OkCancel);
    }
    // No save question: the warning is the only one.
    EXPECT_EQ(model::Globals().CurBandCode, c.changed ? 3 : 0);
    EXPECT_EQ(model::Globals().BandText, model::GetBandText(c.changed ? 3 : 0));
    // Band 0 starts at 400 MHz and band 3 at 430, so the limits show whether the new band is
    // really in force and not just its name.
    EXPECT_DOUBLE_EQ(model::Globals().Limits.rxLow[0], c.changed ? 430.0 : 400.0);
    // Changing the band sets the data back to its initial state, so the channel's name is lost.
    // This loss is what the warning stands before.
    EXPECT_EQ(ChannelName(5), c.changed ? QString() : QStringLiteral("Mine"));
    EXPECT_EQ(Window().windowTitle().contains(model::GetBandText(3)), c.changed);
  }

  // The range below follows the selection, from the band in force on.
  model::Globals().CurBandCode = 10;
  // Created after the band was set to 10, because the dialog selects the band in force when it is
  // built.
  shell::ui::FrmModel dialog;
  EXPECT_EQ(dialog.Combo2->currentIndex(), 10);
  // The list names each band as the band table does.
  ASSERT_EQ(dialog.Combo2->count(), 13);
  EXPECT_EQ(dialog.Combo2->itemText(0), QStringLiteral("UHF{400 - 480 MHz} VHF{136 - 174 MHz}"));
  EXPECT_EQ(dialog.Combo2->itemText(12), QStringLiteral("UHF{403 - 470 MHz} VHF{136 - 174 MHz}"));
  EXPECT_EQ(dialog.Text1->toPlainText().split(u'\n').size(), 4);
  // QTextEdit gives its line ends back as a single \n, so the \r\n of the range text is converted
  // before comparing.
  EXPECT_EQ(dialog.Text1->toPlainText(), model::BandRangeText(10).replace("\r\n", "\n"));
  dialog.Combo2->setCurrentIndex(5);
  EXPECT_EQ(dialog.Text1->toPlainText(), model::BandRangeText(5).replace("\r\n", "\n"));
  // Puts the band back, as the test changed the global value directly.
  model::InitModelGlobals();
}

TEST_F(MenusTest, TheAboutBoxShowsTheVersionAndTurnsTheLogOff) {
  // The last two numbers are joined without a point or padding: 2, 10, 5 reads 2.105 and 1, 3, 3
  // reads 1.33.
  EXPECT_EQ(shell::VersionText(2, 10, 5), Text(2200) + QStringLiteral(" 2.105"));
  EXPECT_EQ(shell::VersionText(1, 3, 3), Text(2200) + QStringLiteral(" 1.33"));

  for (bool escape : {false, true}) {
    // Switched on again for each way of closing, so that both Escape and OK have to switch it off.
    radiolink::SetLogEnabled(true);
    shell::ui::frmAbout box;
    EXPECT_EQ(box.windowTitle(), Text(5052));
    EXPECT_EQ(box.lblTitle->text(), QStringLiteral("VendraE"));
    EXPECT_TRUE(box.lblVersion->text().contains(
        QRegularExpression(u'^' + Text(2200) + QStringLiteral(" \\d+\\.\\d+$"))));
    EXPECT_EQ(box.lblDisclaimer->text(), Text(2100));
    EXPECT_EQ(box.lblDescription->text(), Text(2101));
    EXPECT_EQ(box.cmdOK->text(), Text(101));
    // Children of a box that is not shown count as invisible, so the two checks below mean
    // something only after this.
    box.show();
    EXPECT_FALSE(box.chkLog->isVisible());
    EXPECT_FALSE(box.cmdShowLog->isVisible());
    if (escape)
      QTest::keyClick(&box, Qt::Key_Escape);
    else
      box.cmdOK->click();
    EXPECT_FALSE(box.isVisible());
    EXPECT_FALSE(radiolink::LogEnabled()) << escape;
  }
}

TEST_F(MenusTest, ALanguageSwitchThereAndBackTranslatesTheWindowEachTimeAndIsNotKept) {
  Start();
  // Kept to compare at the end: switching the language must not change the settings file.
  const QByteArray setup = ReadFile(platform::ProgramPaths::MySetupPath());
  struct Step {
    int entry;
    bool ok;
    const char* file;  // the File menu's caption afterwards
  };
  // The combo entries count from 0 and the language numbers from 1, so entry 1 sets language 2.
  // The second step picks entry 2 but cancels, and the caption stays as the first step left it.
  const Step steps[] = {
      {1, true, "文件(&F)"}, {2, false, "文件(&F)"}, {2, true, "檔案(&F)"}, {0, true, "&File"}};
  // The language in force before each step, which the dialog must preselect; it moves on only when
  // a step ends with OK.
  int16_t before = model::Globals().LanguageIndex;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.entry);
    testsupport::AnswerModalNamed(QStringLiteral("FrmLanguage"), [&](QWidget* w) {
      auto* dialog = static_cast<shell::ui::FrmLanguage*>(w);
      EXPECT_EQ(dialog->Combo1->currentIndex(), before - 1);
      EXPECT_EQ(dialog->Combo1->count(), 3);
      EXPECT_EQ(dialog->Combo1->itemText(2), Text(1504));
      dialog->Combo1->setCurrentIndex(s.entry);
      (s.ok ? dialog->CommandOK : dialog->CommandCancel)->click();
    });
    Action("MnuSetLanguage")->trigger();
    if (s.ok) before = static_cast<int16_t>(s.entry + 1);
    EXPECT_EQ(model::Globals().LanguageIndex, before);
    EXPECT_EQ(Window().MenuNamed(QStringLiteral("mnuFile"))->title(), QString::fromUtf8(s.file));
    EXPECT_EQ(Action("mnuProRead")->text(), Text(1041));
    // The tree's captions are translated along with the menus.
    EXPECT_EQ(Node(QStringLiteral("N0"))->text(0), Text(12000));
  }
  EXPECT_EQ(ReadFile(platform::ProgramPaths::MySetupPath()), setup);

  // Simplified Chinese again, then a restart: the system locale decides.
  model::SetLanguageIndex(2);
  // English here shows that the language set just before does not outlive a restart.
  Start(QStringLiteral("en_US"));
  EXPECT_EQ(Window().MenuNamed(QStringLiteral("mnuFile"))->title(), QStringLiteral("&File"));
}

TEST_F(MenusTest, TheUpdateProgramIsStartedDirectlyOrItsAbsenceIsReported) {
  // A program folder whose path holds a blank, and beside it a program named
  // like the path's first word, which a command line split at the blank
  // would start instead.
  QTemporaryDir root;
  const QString folder = root.filePath(QStringLiteral("with blank"));
  ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/Update")));
  // The program folder is about to become this one, so the language files have to be reachable
  // from it for the window and the messages to have texts.
  ASSERT_TRUE(QFile::link(testsupport::SourceResourcesFolder() + QStringLiteral("/language"),
                          folder + QStringLiteral("/language")));
  // Writes a script that stores its own path in the marker file, so the marker tells both that a
  // program ran and which one. Without the execute permission the file exists but cannot be
  // started.
  auto writeScript = [](const QString& path, const QString& marker, bool executable) {
    const QByteArray script = "#!/bin/sh\nprintf '%s' \"$0\" > '" + marker.toUtf8() + "'\n";
    EXPECT_TRUE(testsupport::WriteFileBytes(path, script));
    QFile::setPermissions(path, executable ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                           : QFile::ReadOwner | QFile::WriteOwner);
  };
  // A command line cut at the blank in "with blank" would name this file, and its marker would
  // then appear.
  const QString decoyMarker = root.filePath(QStringLiteral("decoy-ran"));
  writeScript(root.filePath(QStringLiteral("with")), decoyMarker, true);
  platform::ProgramPaths::SetProgramFolder(folder);
  // Drops texts already loaded, so that they are read from the new folder.
  model::ClearLanguageCache();
  Start();

  const QString program = folder + QStringLiteral("/Update/Zelvopro_Update_dpinst");
  const QString marker = root.filePath(QStringLiteral("started"));
  EXPECT_EQ(shell::UpdateProgramPath(), program);
  struct Case {
    const char* name;
    bool present, executable;
    int message;  // 0: none
  };
  // The case that starts the program comes last, so the marker cannot exist yet while the two
  // failing cases are checked.
  for (const Case& c :
       {Case{"missing", false, false, 98001}, Case{"not a program", true, false, 98002},
        Case{"present", true, true, 0}}) {
    SCOPED_TRACE(c.name);
    QFile::remove(program);
    if (c.present) writeScript(program, marker, c.executable);
    notifier_.Clear();
    // The update program runs as a separate process, so the outcome is awaited below: up to 10
    // seconds where it should start, and 300 ms where the marker must stay away.
    Action("MnuToolUpdate")->trigger();
    if (c.message)
      EXPECT_EQ(notifier_.Texts(),
                QStringList{Text(c.message) + u'\n' + QDir::toNativeSeparators(program)});
    else
      EXPECT_TRUE(notifier_.Texts().isEmpty());
    // The shell creates the marker before the program's text is in it.
    EXPECT_EQ(
        QTest::qWaitFor([&] { return QFileInfo(marker).size() > 0; }, c.message ? 300 : 10000),
        c.message == 0);
  }
  // The script's $0 is the whole path, blank included, so the program was started by its full
  // name.
  EXPECT_EQ(testsupport::ReadFileBytes(marker), program.toUtf8());
  EXPECT_FALSE(QFile::exists(decoyMarker));
  // The temporary folder is deleted when the test ends, so the global folder and the cached texts
  // must not go on referring to it.
  platform::ProgramPaths::SetProgramFolder(testsupport::SourceResourcesFolder());
  model::ClearLanguageCache();
}

TEST_F(MenusTest, NoSmallDialogShowsATextInPartInAnyLanguage) {
  // Parts of the screenshot names, indexed by the language number; entry 0 is unused because the
  // numbers start at 1.
  const QStringList names = {QString(), QStringLiteral("en"), QStringLiteral("zh_CN"),
                             QStringLiteral("zh_TW")};
  model::Globals().CurBandCode = 10;
  testsupport::ForEachLanguage([&](int16_t language) {
    SCOPED_TRACE(language);
    // Built anew for each language, as the dialogs take their texts when they are created.
    std::vector<std::pair<QString, std::unique_ptr<QWidget>>> dialogs;
    dialogs.emplace_back(QStringLiteral("about"), std::make_unique<shell::ui::frmAbout>());
    dialogs.emplace_back(QStringLiteral("language"), std::make_unique<shell::ui::FrmLanguage>());
    dialogs.emplace_back(QStringLiteral("band"), std::make_unique<shell::ui::FrmModel>());
    for (auto& [name, dialog] : dialogs) {
      dialog->show();
      // Lets the layout settle first, since a control measured too early could still have a
      // provisional width.
      QApplication::processEvents();
      EXPECT_EQ(testsupport::ClippedTexts(dialog.get()), QStringList()) << name.toStdString();
      testsupport::SaveScreenshot(dialog.get(), name + u'-' + names[language]);
      dialog->hide();
    }
  });
  // Undoes the band set at the start of this test.
  model::InitModelGlobals();
}

}  // namespace
