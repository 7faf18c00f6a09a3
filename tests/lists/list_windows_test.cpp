// The import and export dialogs and the conflict report as the user sees
// them, offscreen: the buttons fill the boxes, a run locks the dialog, the
// report shows every line whole, the toolkit's file dialogs and message boxes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <functional>
#include <memory>

#include "list_run_fixture.h"
#include "list_window_keys.h"
#include "lists/import/import_conflicts.h"
#include "lists/import/import_message.h"
#include "lists/runs/csv_kind_table.h"
#include "lists/runs/list_runs.h"
#include "lists/ui/frm_conflict.h"
#include "lists/ui/frm_list_files.h"
#include "model/data_set.h"
#include "model/lang_text.h"
#include "platform/file_chooser.h"
#include "platform/ui/message_box_notifier.h"
#include "platform/ui/qt_file_chooser.h"
#include "support/gui_helpers.h"

namespace liststest {
namespace {

constexpr int kAddressBook = 4;
constexpr int kContacts = 5;
constexpr int kPresetSms = 6;

class ListWindowsTest : public ListRunTest {
 protected:
  void SetUp() override {
    ListRunTest::SetUp();
    lists::SetConflictReportHook([](const QStringList& lines) {
      lists::ShowConflictReport(lists::OpenImportDialog(), lines);
    });
  }
  void TearDown() override {
    if (lists::Frm_Import* open = lists::OpenImportDialog()) delete open;
    ListRunTest::TearDown();
  }

  // The import dialog as the Tools menu shows it.
  static lists::Frm_Import* ShowImport() {
    lists::ShowImportDialog(nullptr);
    lists::Frm_Import* dialog = lists::OpenImportDialog();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
    return dialog;
  }
  // A row's button clicked with the file dialog answering `path`.
  void ChooseFile(lists::Frm_ListFiles* dialog, int kind, const QString& path) {
    chooser_.QueueAnswers({path});
    dialog->CommandIn.at(kind)->click();
  }
  QString SmsFile() {
    return Write(QStringLiteral("sms.csv"), File(kPresetSms, {0, 1}, {{"1", "Hello"}}));
  }
  QString DuplicateIdFile() {
    return Write(QStringLiteral("dup.csv"),
                 File(kContacts, {0, 1, 3}, {{"1", "100", "Ann"}, {"2", "100", "Bob"}}));
  }
  static QStringList ButtonStates(const QWidget* dialog) {
    QStringList states;
    for (const QPushButton* b : dialog->findChildren<QPushButton*>())
      if (b->isEnabled()) states << b->objectName();
    return states;
  }

  platform::ScriptedFileChooser chooser_;
  platform::ScopedFileChooser scopedChooser_{&chooser_};
};

TEST_F(ListWindowsTest, TheButtonsFillTheBoxesAndTheToolTipsHoldTheWholePath) {
  lists::Frm_Import* dialog = ShowImport();
  EXPECT_EQ(dialog->CommandIn.size(), 16u);
  const QString sms = SmsFile();
  ChooseFile(dialog, kPresetSms, sms);
  QLineEdit* box = dialog->Text_File.at(kPresetSms);
  EXPECT_EQ(box->text(), sms);
  EXPECT_EQ(box->toolTip(), sms);
  EXPECT_TRUE(box->isReadOnly());
  EXPECT_EQ(box->alignment(), Qt::AlignCenter);
  testsupport::SaveScreenshot(dialog, QStringLiteral("Frm_Import-filled"));
  // A cancelled dialog undoes the choice.
  chooser_.QueueAnswers({std::nullopt});
  dialog->CommandIn.at(kPresetSms)->click();
  EXPECT_EQ(box->text(), QString());
  EXPECT_EQ(box->toolTip(), QString());
}

// Close, Esc and the close box leave the working set as it was; the next
// dialog opens with empty boxes.
TEST_F(ListWindowsTest, ClosingChangesNothingAndTheNextDialogIsEmpty) {
  const QByteArray before = WorkingBytes();
  const QString sms = SmsFile();
  const std::vector<std::function<void(lists::Frm_Import*)>> closes = {
      [](lists::Frm_Import* d) { d->Command_Close->click(); },
      [](lists::Frm_Import* d) { QTest::keyClick(d, Qt::Key_Escape); },
      [](lists::Frm_Import* d) { d->close(); },
  };
  for (size_t i = 0; i < closes.size(); ++i) {
    lists::Frm_Import* dialog = ShowImport();
    EXPECT_EQ(dialog->Text_File.at(kPresetSms)->text(), QString()) << i;
    ChooseFile(dialog, kPresetSms, sms);
    const QPointer<lists::Frm_Import> guard(dialog);
    closes[i](dialog);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull()) << i;
    EXPECT_TRUE(WorkingBytes() == before) << i;
  }
  EXPECT_TRUE(Messages().isEmpty());
}

// Enter presses only the button that has the focus; Tab walks from the
// list-set button down the rows to Close.
TEST_F(ListWindowsTest, KeysWalkTheDialogFromTopToBottom) {
  lists::Frm_Export dialog;
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  QStringList expected = {QStringLiteral("Command_List")};
  for (const int kind : dialog.Rules().Kinds())
    expected << QStringLiteral("CommandIn_%1").arg(kind)
             << QStringLiteral("Text_File_%1").arg(kind);
  expected << QStringLiteral("Command_Export") << QStringLiteral("Command_Close");
  EXPECT_EQ(testsupport::TabChain(&dialog), expected);
  for (const QPushButton* b : dialog.findChildren<QPushButton*>())
    EXPECT_FALSE(b->isDefault() || b->autoDefault()) << b->objectName().toStdString();

  // Enter on a box does nothing; on a row's button it opens that row's dialog.
  dialog.Text_File.at(0)->setFocus();
  QTest::keyClick(dialog.Text_File.at(0), Qt::Key_Return);
  EXPECT_TRUE(chooser_.Requests().empty());
  EXPECT_TRUE(dialog.isVisible());
  dialog.CommandIn.at(kContacts)->setFocus();
  QTest::keyClick(dialog.CommandIn.at(kContacts), Qt::Key_Return);
  ASSERT_EQ(chooser_.Requests().size(), 1u);
  EXPECT_EQ(chooser_.Requests()[0].request.filters[0].description, model::LangText(29115));
  EXPECT_TRUE(Messages().isEmpty());
}

// While a run goes every button is disabled and neither Esc nor the close
// box closes the dialog; a run that a duplicate stopped leaves it open,
// enabled, with its paths.
TEST_F(ListWindowsTest, ARunLocksTheDialogUntilItEnds) {
  lists::Frm_Import* dialog = ShowImport();
  // The address book's rows move the progress, which lets window events run.
  const QString book = Write(
      QStringLiteral("book.csv"),
      File(kAddressBook, {0, 1, 2}, {{"1", "11", "Ann"}, {"2", "12", "Bob"}, {"3", "13", "Cat"}}));
  const QString dup = DuplicateIdFile();
  ChooseFile(dialog, kAddressBook, book);
  ChooseFile(dialog, kContacts, dup);
  const QStringList allEnabled = ButtonStates(dialog);
  EXPECT_EQ(allEnabled.size(), 19);
  QStringList enabledDuringRun = allEnabled;
  bool visibleAfterKeys = false;
  progress_.onEvents = [&] {
    if (enabledDuringRun != allEnabled) return;
    enabledDuringRun = ButtonStates(dialog);
    QTest::keyClick(dialog, Qt::Key_Escape);
    dialog->close();
    visibleAfterKeys = dialog->isVisible();
  };
  const QByteArray before = WorkingBytes();
  QueueAnswers({platform::Answer::Ok, platform::Answer::No});
  dialog->CommandRun->click();
  EXPECT_EQ(enabledDuringRun, QStringList());
  EXPECT_TRUE(visibleAfterKeys);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(ButtonStates(dialog), allEnabled);
  EXPECT_EQ(dialog->Text_File.at(kAddressBook)->text(), book);
  EXPECT_EQ(dialog->Text_File.at(kContacts)->text(), dup);
  EXPECT_TRUE(WorkingBytes() == before);

  // A run that goes through closes the dialog after its message.
  progress_.onEvents = nullptr;
  const QPointer<lists::Frm_Import> guard(dialog);
  chooser_.QueueAnswers({std::nullopt});
  dialog->CommandIn.at(kContacts)->click();
  ClearMessages();
  dialog->CommandRun->click();
  EXPECT_EQ(Messages(), QStringList({"Import Complete!"}));
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(guard.isNull());
}

// The dialog's run ends as the headless run does: the values it brought into
// range are named in the same closing message.
TEST_F(ListWindowsTest, TheDialogsRunNamesWhatItChangedAsTheHeadlessRunDoes) {
  constexpr int kChannels = 0;
  const QString channels =
      Write(QStringLiteral("channels.csv"), File(kChannels, {0, 1, 2}, {{"1", "Far", "999"}}));
  // Both runs start from the same data.
  const auto start = std::make_unique<model::DataSet>(model::Working());
  lists::RunListImport(Paths({{kChannels, channels}}));
  const QStringList headless = Messages();
  ASSERT_EQ(headless.size(), 1);
  EXPECT_TRUE(headless[0].contains(model::LangText(98910)));
  ClearMessages();
  model::Working() = *start;
  lists::Frm_Import* dialog = ShowImport();
  ChooseFile(dialog, kChannels, channels);
  dialog->CommandRun->click();
  EXPECT_EQ(Messages(), headless);
}

// A repeated radio ID: the prompt, Yes to the offer shows the report over
// the import dialog with its title row and the line; after Close the
// dialog is still open with its path and nothing changed.
TEST_F(ListWindowsTest, ADuplicateShowsTheConflictReport) {
  lists::Frm_Import* dialog = ShowImport();
  const QString dup = DuplicateIdFile();
  ChooseFile(dialog, kContacts, dup);
  const QByteArray before = WorkingBytes();
  QString caption, title, line, owner;
  testsupport::AnswerModalNamed(QStringLiteral("Frm_Conflict"), [&](QWidget* shown) {
    auto* report = static_cast<lists::Frm_Conflict*>(shown);
    caption = report->windowTitle();
    owner = report->parentWidget() ? report->parentWidget()->objectName() : QString();
    QAbstractItemModel* grid = report->MSFlexGrid1->model();
    title = grid->headerData(0, Qt::Horizontal).toString();
    if (grid->rowCount() == 1) line = grid->index(0, 0).data().toString();
    testsupport::SaveScreenshot(report, QStringLiteral("Frm_Conflict"));
    report->CommandClose->click();
  });
  dialog->CommandRun->click();
  EXPECT_EQ(Messages(),
            QStringList({lists::ConflictPrompt(lists::kDuplicateRadioId), model::LangText(99011)}));
  EXPECT_EQ(caption, model::LangText(29210));
  EXPECT_EQ(title, model::LangText(29211));
  EXPECT_EQ(line, lists::ConflictLine(lists::CsvKinds(), lists::kDuplicateRadioId, kContacts, 2, 0,
                                      "100"));
  EXPECT_EQ(owner, QStringLiteral("Frm_Import"));
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->Text_File.at(kContacts)->text(), dup);
  EXPECT_TRUE(WorkingBytes() == before);
}

// The report's column is as wide as its longest line: a line far longer
// than the window is read whole by scrolling.
TEST_F(ListWindowsTest, TheReportShowsItsLongestLineWhole) {
  QStringList lines;
  for (int i = 0; i < lists::kMaxConflictLines; ++i) lines << QStringLiteral("line %1").arg(i);
  const QString longest = QStringLiteral("long ") + QString(400, u'W') + QStringLiteral(" end");
  lines[5000] = longest;
  lists::Frm_Conflict report(lines);
  report.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&report));
  QTableView* grid = report.MSFlexGrid1;
  EXPECT_EQ(grid->model()->rowCount(), lists::kMaxConflictLines);
  EXPECT_GE(grid->columnWidth(0), grid->fontMetrics().horizontalAdvance(longest));
  QApplication::processEvents();
  EXPECT_GT(grid->horizontalScrollBar()->maximum(), 0);
  // A short report still fills the view less its margin.
  lists::Frm_Conflict small({QStringLiteral("x")});
  small.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&small));
  EXPECT_GE(small.MSFlexGrid1->columnWidth(0), small.MSFlexGrid1->viewport()->width() / 2);
}

TEST_F(ListWindowsTest, NoTextIsCutInAnyLanguage) {
  const QStringList lines = {
      lists::ConflictLine(lists::CsvKinds(), lists::kDuplicateName, 0, 3, 1, "Channel 1")};
  testsupport::ForEachLanguage([&](int16_t language) {
    lists::Frm_Import import;
    lists::Frm_Export exporter;
    lists::Frm_Conflict report(lines);
    for (QWidget* window : std::initializer_list<QWidget*>{&import, &exporter, &report}) {
      window->show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
      EXPECT_EQ(testsupport::ClippedTexts(window), QStringList()) << language;
      EXPECT_FALSE(window->windowTitle().isEmpty()) << language;
      // Room for the caption beside the title bar's buttons.
      EXPECT_GT(window->width(), window->fontMetrics().horizontalAdvance(window->windowTitle()))
          << language;
      testsupport::SaveScreenshot(window,
                                  QStringLiteral("%1-%2").arg(window->objectName()).arg(language));
    }
    // Nineteen rows still fit a 1024 x 768 screen: the rows take what sixteen
    // take, and the dialog leaves room for three more rows and the title bar.
    const int row = import.CommandIn.at(0)->height() + 3;
    EXPECT_LE(import.height() + 3 * row + 40, 768) << language;
    EXPECT_LE(import.width(), 1024) << language;
  });
}

// Alt and a letter press each button of the import and export windows: every
// button has a key no other control of its window has, in every language.
TEST_F(ListWindowsTest, EveryButtonHasItsOwnAccessKeyInEveryLanguage) {
  testsupport::ForEachLanguage([&](int16_t language) {
    lists::Frm_Import import;
    lists::Frm_Export exporter;
    for (QWidget* window : std::initializer_list<QWidget*>{&import, &exporter}) {
      window->show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
      QStringList buttons;
      for (const QPushButton* b : window->findChildren<QPushButton*>()) buttons << b->objectName();
      EXPECT_EQ(buttons.size(), 19);
      EXPECT_EQ(testsupport::AccessKeyFaults(window, buttons), QStringList())
          << language << " " << window->objectName().toStdString();
    }
    // A key presses its button (with the button's short press shown): the
    // row's file dialog opens.
    import.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&import));
    chooser_.QueueAnswers({std::nullopt});
    QSignalSpy pressed(import.CommandIn.at(kContacts), &QPushButton::clicked);
    QTest::keyClick(&import, Qt::Key_G, Qt::AltModifier);
    EXPECT_TRUE(pressed.count() == 1 || pressed.wait());
    ASSERT_EQ(chooser_.Requests().size(), 1u);
    EXPECT_EQ(chooser_.Requests()[0].request.filters[0].description, model::LangText(29115));
    chooser_.Clear();
  });
}

// A file dialog leaves the main window active when it closes; the import and
// export windows take the keyboard back.
TEST_F(ListWindowsTest, AfterAFileDialogTheWindowHasTheKeyboardAgain) {
  liststest::ExpectBothWindowsTakeTheKeyboardBack(ShowImport(), kContacts);
  EXPECT_TRUE(Messages().isEmpty());
}

// The toolkit's file dialogs: a row of the import dialog offers files of
// the kind in any letter case; an existing file chosen for export is asked
// about once, by the program.
class ToolkitDialogsTest : public ListWindowsTest {
 protected:
  // The name typed into the dialog and Enter pressed; the dialog closes when
  // it takes the name.
  static void TypeFileName(QFileDialog* dialog, const QString& name) {
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    edit->setText(name);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
  }

  platform::QtFileChooser qtChooser_;
  platform::ScopedFileChooser scopedQt_{&qtChooser_};
};

TEST_F(ToolkitDialogsTest, AnOpenDialogMatchesTheEndingInAnyCase) {
  for (const char* name : {"lists.csv", "LISTS.CSV", "notes.txt"}) Write(name, "x");
  lists::Frm_Import* dialog = ShowImport();
  QStringList listed;
  testsupport::AnswerNextModal([&](QWidget* shown) {
    auto* files = qobject_cast<QFileDialog*>(shown);
    ASSERT_NE(files, nullptr);
    files->setDirectory(dir_.path());
    listed = testsupport::ListedFileNames(files, 2);
    TypeFileName(files, QStringLiteral("lists.csv"));
  });
  dialog->CommandIn.at(kPresetSms)->click();
  EXPECT_EQ(listed, QStringList({"LISTS.CSV", "lists.csv"}));
  EXPECT_EQ(dialog->Text_File.at(kPresetSms)->text(), dir_.filePath(QStringLiteral("lists.csv")));
}

TEST_F(ToolkitDialogsTest, ASaveDialogAsksAboutAnExistingFileOnce) {
  const QString existing = SmsFile();
  lists::Frm_Export dialog;
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  // Shared with a guard that may outlive the test.
  const auto toolkitQuestions = std::make_shared<int>(0);
  bool askedByProgram = false;
  testsupport::AnswerNextModal([&, toolkitQuestions](QWidget* shown) {
    auto* files = qobject_cast<QFileDialog*>(shown);
    ASSERT_NE(files, nullptr);
    askedByProgram = files->testOption(QFileDialog::DontConfirmOverwrite);
    // The toolkit's own question would come from the file dialog.
    testsupport::AnswerNextModal(
        [toolkitQuestions](QWidget* box) {
          if (!qobject_cast<QFileDialog*>(box->parentWidget())) return;
          ++*toolkitQuestions;
          QTest::keyClick(box, Qt::Key_Escape);
        },
        200);
    files->setDirectory(dir_.path());
    TypeFileName(files, QFileInfo(existing).fileName());
  });
  QueueAnswers({platform::Answer::Yes});
  dialog.CommandIn.at(kPresetSms)->click();
  // The guard gives up waiting.
  QTest::qWait(300);
  EXPECT_TRUE(askedByProgram);
  EXPECT_EQ(*toolkitQuestions, 0);
  EXPECT_EQ(Messages(), QStringList({existing + QStringLiteral("\r\n") + model::LangText(99120)}));
  EXPECT_EQ(dialog.Text_File.at(kPresetSms)->text(), existing);
}

// "Data Error," with a whole line of 101 cells and 30000 characters: the
// box shows where and why in whole lines, "Data Error," and "..." on a line
// of its own; it keeps the whole text in its details and stays on the screen.
TEST_F(ListWindowsTest, ABoxWithAVeryLongLineStaysOnTheScreen) {
  platform::MessageBoxNotifier boxes;
  const platform::ScopedNotifier scoped(&boxes);
  QByteArray line = "1";
  for (int cell = 1; cell <= 100; ++cell) line += ',' + QByteArray(299, 'A' + cell % 26);
  ASSERT_EQ(line.count(',') + 1, 101);
  ASSERT_GE(line.size(), 30000);
  const QString path =
      Write(QStringLiteral("wide.csv"), File(kPresetSms, {0, 1}, {}) + line + "\r\n");
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // Every box answered with OK; what they showed.
  struct Shown {
    QStringList texts;
    std::vector<bool> onScreen;
    QString details;
  };
  const auto shown = std::make_shared<Shown>();
  std::function<void()> answerBoxes = [shown, screen, &answerBoxes] {
    testsupport::AnswerNextModal(
        [shown, screen, &answerBoxes](QWidget* widget) {
          auto* box = qobject_cast<QMessageBox*>(widget);
          if (!box) return;
          shown->texts << box->text();
          shown->onScreen.push_back(screen.contains(box->frameGeometry()));
          if (box->detailedText().contains(QStringLiteral("Data Error,")))
            shown->details = box->detailedText();
          answerBoxes();
          box->button(QMessageBox::Ok)->click();
        },
        300);
  };
  answerBoxes();
  lists::RunListImport(Paths({{kPresetSms, path}}));
  // The last answer waits for a box that does not come.
  QTest::qWait(600);
  ASSERT_FALSE(shown->texts.isEmpty());
  const QString why = path + QStringLiteral(
                                 "\r\nThe cells after cell 100 of row 1 were not read: a line "
                                 "holds at most 100 cells.\r\n\r\nData Error,\r\n");
  EXPECT_EQ(shown->texts[0], why + QStringLiteral("...")) << shown->texts[0].toStdString();
  // The details pane gives its lines back with "\n" alone.
  EXPECT_EQ(shown->details, QString(why + QString::fromLatin1(line))
                                .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  EXPECT_EQ(shown->onScreen, std::vector<bool>(shown->texts.size(), true));
}

}  // namespace
}  // namespace liststest
