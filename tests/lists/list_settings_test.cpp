// The two list settings: "Init.EXT" and the name-uniqueness mode, their
// dialogs' rules and the dialogs themselves.
#include "lists/files/list_settings.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <optional>

#include "lists/runs/list_setting_dialogs.h"
#include "lists/ui/frm_extended.h"
#include "lists/ui/frm_tool_mode.h"
#include "model/lang_text.h"
#include "model/list_options.h"
#include "platform/ini_file.h"
#include "platform/notifier.h"
#include "platform/program_paths.h"
#include "support/test_env.h"

namespace {

using Flags = std::array<uint8_t, 100>;

// Gives each test its own program folders and a notifier that records messages instead of showing
// them. The tests then compare three places: the options in memory, the files on disk and the
// recorded messages.
class ListSettingsTest : public ::testing::Test {
 protected:
  // The options are global and outlive a test, so each one starts from default values.
  void SetUp() override { model::ListOpts() = {}; }
  void TearDown() override {
    model::ListOpts() = {};
    // The language index is global too, and the test that goes through the languages leaves it at
    // 3.
    model::SetLanguageIndex(1);
  }

  QString ExtPath() const { return folders_.UserPath(QStringLiteral("Init.EXT")); }
  void WriteExt(const QByteArray& bytes) const {
    QFile f(ExtPath());
    // A failed ASSERT leaves only this helper; the calling test runs on, already marked as failed.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QByteArray ReadExt() const {
    QFile f(ExtPath());
    // A missing file reads as empty, which lets a test check that nothing was written.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  static QByteArray Bytes(const Flags& flags) {
    return QByteArray(reinterpret_cast<const char*>(flags.data()), 100);
  }
  // Builds the flags from index and value pairs, with 0 everywhere else: {{0, 1}, {5, 9}} sets
  // byte 0 to 1 and byte 5 to 9.
  static Flags FlagsWith(std::initializer_list<std::pair<int, uint8_t>> set) {
    Flags flags{};
    for (const auto& [i, v] : set) flags[static_cast<size_t>(i)] = v;
    return flags;
  }
  // Makes the user folder unwritable: it lies below a plain file.
  void BreakUserFolder() {
    QFile blocker(folders_.UserPath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    // A folder cannot be created below a plain file, so saves to paths under the user folder fail
    // from here on.
    platform::ProgramPaths::SetUserFolder(blocker.fileName() + QStringLiteral("/user"));
  }
  // Reads the value from the file, not from the options in memory, so a test can tell a saved mode
  // from one that is only set.
  QString SameNameInFile() const {
    return platform::IniRead(platform::ProgramPaths::MySetupPath(), QStringLiteral("language"),
                             QStringLiteral("SameName"));
  }

  testsupport::ScopedProgramFolders folders_;
  // Has to be declared before scoped_, which holds its address: members are destroyed in reverse
  // order, so scoped_ goes first.
  platform::RecordingNotifier notifier_;
  platform::ScopedNotifier scoped_{&notifier_};
};

TEST_F(ListSettingsTest, LoadingInitExt) {
  QByteArray full(100, '\0');
  full[0] = 1;
  full[5] = 9;
  struct Case {
    const char* what;
    // No value means that the case runs without a file.
    std::optional<QByteArray> file;
    Flags flags;
  } cases[] = {
      {"missing", std::nullopt, Flags{}},
      {"short", QByteArray(99, '\1'), Flags{}},
      {"whole", full, FlagsWith({{0, 1}, {5, 9}})},
      {"longer", full + QByteArray(20, '\1'), FlagsWith({{0, 1}, {5, 9}})},
  };
  for (const Case& c : cases) {
    // Removes the previous case's file, which the "missing" case would otherwise load.
    QFile::remove(ExtPath());
    if (c.file) WriteExt(*c.file);
    // The 7s show that loading overwrites every flag. The short file of 99 ones, for example, must
    // give 100 zeros, neither leftover 7s nor a partly loaded row of ones.
    model::ListOpts().ExtendedColumnFlags.fill(7);
    lists::LoadExtendedFlags();
    EXPECT_EQ(model::ListOpts().ExtendedColumnFlags, c.flags) << c.what;
  }
  // A missing or short file is no error for the user: the flags become zero without a message.
  EXPECT_TRUE(notifier_.Messages().empty());
}

TEST_F(ListSettingsTest, OkWritesTheHundredBytes) {
  lists::LoadExtendedFlags();
  lists::ExtendedColumnsRules rules;
  for (int i = 0; i < rules.kColumns; ++i) EXPECT_FALSE(rules.Checked(i));
  rules.SetChecked(0, true);
  EXPECT_TRUE(rules.CommandOK());
  EXPECT_EQ(ReadExt(), Bytes(FlagsWith({{0, 1}})));
  EXPECT_EQ(model::ListOpts().ExtendedColumnFlags, FlagsWith({{0, 1}}));

  // Byte 5 of an existing file survives; bytes 0 to 4 follow the boxes.
  WriteExt(Bytes(FlagsWith({{1, 1}, {4, 1}, {5, 3}})));
  lists::LoadExtendedFlags();
  // Created after the load, since its boxes have to show the flags just read from the file.
  lists::ExtendedColumnsRules again;
  EXPECT_TRUE(again.Checked(1));
  EXPECT_TRUE(again.Checked(4));
  again.SetChecked(1, false);
  again.SetChecked(2, true);
  EXPECT_TRUE(again.CommandOK());
  // The file had bytes 1, 4 and 5 set. Clearing box 1 and ticking box 2 leaves 2 and 4, and byte 5
  // keeps its 3.
  EXPECT_EQ(ReadExt(), Bytes(FlagsWith({{2, 1}, {4, 1}, {5, 3}})));
  EXPECT_TRUE(notifier_.Messages().empty());
}

TEST_F(ListSettingsTest, FailedSavesAreShownAndKeepTheNewValues) {
  BreakUserFolder();
  lists::ExtendedColumnsRules rules;
  rules.SetChecked(3, true);
  EXPECT_FALSE(rules.CommandOK());
  // The save failed, yet the new flag stays in memory for the running program; the mode below
  // behaves the same way.
  EXPECT_EQ(model::ListOpts().ExtendedColumnFlags, FlagsWith({{3, 1}}));
  EXPECT_FALSE(lists::ToolModeRules::CommandOK(true));
  EXPECT_EQ(model::ListOpts().SameName, 1);

  const QString text = model::LangText(98900) + QStringLiteral("\r\n");
  // One message for each failed save, in the order of the saves. The size is asserted first
  // because the texts are indexed next.
  ASSERT_EQ(notifier_.Messages().size(), 2u);
  EXPECT_EQ(notifier_.Texts()[0], text + lists::ExtendedFlagsPath());
  EXPECT_EQ(notifier_.Texts()[1], text + platform::ProgramPaths::MySetupPath());
}

TEST_F(ListSettingsTest, ModeOkWritesMySetup) {
  const QString mysetup = platform::ProgramPaths::MySetupPath();
  // Another key in the section that also holds SameName; it has to survive both writes of the
  // mode.
  ASSERT_TRUE(platform::IniWrite(mysetup, QStringLiteral("language"), QStringLiteral("comPort"),
                                 QStringLiteral("ttyUSB0")));
  EXPECT_FALSE(lists::ToolModeRules::Checked());
  EXPECT_TRUE(lists::ToolModeRules::CommandOK(true));
  EXPECT_EQ(model::ListOpts().SameName, 1);
  EXPECT_EQ(SameNameInFile(), QStringLiteral("1"));
  EXPECT_TRUE(lists::ToolModeRules::Checked());
  EXPECT_TRUE(lists::ToolModeRules::CommandOK(false));
  EXPECT_EQ(SameNameInFile(), QStringLiteral("0"));
  EXPECT_EQ(platform::IniRead(mysetup, QStringLiteral("language"), QStringLiteral("comPort")),
            QStringLiteral("ttyUSB0"));
  // Any value above 0 counts as on.
  model::ListOpts().SameName = 2;
  EXPECT_TRUE(lists::ToolModeRules::Checked());
}

// Every visible text of a dialog is shown whole.
void ExpectWholeTexts(QWidget* form, const char* language) {
  // The title bar also needs room beyond the text, so the window must be strictly wider than its
  // title.
  EXPECT_GT(form->width(), form->fontMetrics().horizontalAdvance(form->windowTitle()))
      << language << " " << form->windowTitle().toStdString();
  // QAbstractButton covers check boxes and push buttons alike.
  for (QAbstractButton* b : form->findChildren<QAbstractButton*>()) {
    EXPECT_FALSE(b->text().isEmpty()) << language << " " << b->objectName().toStdString();
    // The size hint follows from the text and the font, so a narrower button would cut its text
    // off.
    EXPECT_GE(b->width(), b->sizeHint().width()) << language << " " << b->text().toStdString();
  }
  for (QLabel* l : form->findChildren<QLabel*>()) {
    EXPECT_FALSE(l->text().isEmpty()) << language;
    EXPECT_GE(l->width(), l->sizeHint().width()) << language << " " << l->text().toStdString();
  }
}

// Saves a picture of the dialog when VENDRA_SCREENSHOT_DIR names a folder.
void MaybeScreenshot(QWidget* form, const QString& name) {
  const QString folder = qEnvironmentVariable("VENDRA_SCREENSHOT_DIR");
  if (!folder.isEmpty()) form->grab().save(folder + u'/' + name + QStringLiteral(".png"));
}

TEST_F(ListSettingsTest, ExtendedDialogInEveryLanguage) {
  const char* names[] = {"english", "chinese", "tchinese"};
  for (int16_t language = 1; language <= 3; ++language) {
    model::SetLanguageIndex(language);
    // A new dialog for each language, built after the index is set, so that its texts and the
    // expected ones come from the same language.
    lists::Frm_Extended dialog;
    dialog.show();
    // The widths checked below are settled only once the window has been laid out and shown.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.windowTitle(), model::LangText(29300));
    EXPECT_EQ(dialog.Label1->text(), model::LangText(12005));
    for (int i = 0; i < lists::ExtendedColumnsRules::kColumns; ++i)
      EXPECT_EQ(dialog.Check1[static_cast<size_t>(i)]->text(),
                model::LangText(
                    lists::ExtendedColumnsRules::kEditionACaptionIds[static_cast<size_t>(i)]));
    EXPECT_EQ(dialog.CommandOK->text(), model::LangText(90000));
    EXPECT_EQ(dialog.CommandCancel->text(), model::LangText(90001));
    ExpectWholeTexts(&dialog, names[language - 1]);
    MaybeScreenshot(&dialog, QStringLiteral("Frm_Extended_") + QLatin1String(names[language - 1]));
  }
}

TEST_F(ListSettingsTest, ExtendedDialogOkCancelAndClose) {
  // Byte 5 has no box in the dialog; its 4 must come through Cancel, the close box and OK
  // unchanged.
  WriteExt(Bytes(FlagsWith({{1, 1}, {5, 4}})));
  lists::LoadExtendedFlags();
  const QByteArray before = ReadExt();

  // Cancel and the close box change neither file nor flags.
  for (const bool useClose : {false, true}) {
    lists::Frm_Extended dialog;
    EXPECT_TRUE(dialog.Check1[1]->isChecked());
    EXPECT_FALSE(dialog.Check1[0]->isChecked());
    dialog.Check1[0]->setChecked(true);
    if (useClose)
      dialog.close();
    else
      dialog.CommandCancel->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(ReadExt(), before);
    // The tick on box 0 lived only in the dialog, so the flags are still those loaded at the
    // start.
    EXPECT_EQ(model::ListOpts().ExtendedColumnFlags, FlagsWith({{1, 1}, {5, 4}}));
  }

  lists::Frm_Extended dialog;
  dialog.Check1[0]->setChecked(true);
  dialog.CommandOK->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // OK adds box 0 to the flags that were loaded, and byte 5 is written back as it was.
  EXPECT_EQ(ReadExt(), Bytes(FlagsWith({{0, 1}, {1, 1}, {5, 4}})));
}

TEST_F(ListSettingsTest, ModeDialog) {
  lists::Frm_ToolMode dialog;
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  // The expected texts are literals here, not language texts: this dialog reads the same in every
  // language.
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Mode Select"));
  EXPECT_EQ(dialog.Check1->text(),
            QStringLiteral("Contacts name is not unique    Channel name is not unique"));
  EXPECT_EQ(dialog.CommandOK->text(), QStringLiteral("&OK"));
  // A check box is not a QPushButton, so OK is the only one counted.
  EXPECT_EQ(dialog.findChildren<QPushButton*>().size(), 1) << "no cancel button";
  ExpectWholeTexts(&dialog, "fixed");
  MaybeScreenshot(&dialog, QStringLiteral("Frm_ToolMode"));

  // The close box changes nothing (the user's file holds the shipped "0").
  const QString before = SameNameInFile();
  dialog.Check1->setChecked(true);
  dialog.close();
  EXPECT_EQ(model::ListOpts().SameName, 0);
  EXPECT_EQ(SameNameInFile(), before);

  lists::Frm_ToolMode again;
  // A new dialog starts from the mode in memory, which the closed one left at 0 despite its ticked
  // box.
  EXPECT_FALSE(again.Check1->isChecked());
  again.Check1->setChecked(true);
  again.CommandOK->click();
  EXPECT_EQ(model::ListOpts().SameName, 1);
  EXPECT_EQ(SameNameInFile(), QStringLiteral("1"));
}

// Answers the modal dialog that is open with a key press once it shows.
void PressInModalDialog(int key) {
  // Has to be called before the dialog opens, because the call that opens it blocks until it
  // closes. The zero timer fires once the dialog's own event loop runs, and it serves a single
  // dialog, so each opening needs its own call.
  QTimer::singleShot(0, [key] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    QTest::keyClick(dialog, static_cast<Qt::Key>(key));
  });
}

TEST_F(ListSettingsTest, DialogFunctionsForTheMainWindow) {
  // Enter presses OK, Esc leaves the dialog without a change.
  PressInModalDialog(Qt::Key_Escape);
  // The result tells the caller whether OK was pressed: false after Esc, true after Enter.
  EXPECT_FALSE(lists::ShowExtendedDialog(nullptr));
  EXPECT_TRUE(ReadExt().isEmpty());
  PressInModalDialog(Qt::Key_Return);
  EXPECT_TRUE(lists::ShowExtendedDialog(nullptr));
  // OK writes the whole block of 100 bytes even when no box is ticked.
  EXPECT_EQ(ReadExt().size(), 100);

  // The dialog shows the mode in memory; only OK writes it.
  model::ListOpts().SameName = 1;
  const QString before = SameNameInFile();
  PressInModalDialog(Qt::Key_Escape);
  lists::ShowToolModeDialog(nullptr);
  EXPECT_EQ(SameNameInFile(), before);
  // Makes sure the file did not hold "1" already; otherwise the last check would pass without a
  // write.
  EXPECT_NE(before, QStringLiteral("1"));
  PressInModalDialog(Qt::Key_Return);
  lists::ShowToolModeDialog(nullptr);
  // Enter without touching the box saves the mode that the dialog took from memory.
  EXPECT_EQ(SameNameInFile(), QStringLiteral("1"));
}

}  // namespace
