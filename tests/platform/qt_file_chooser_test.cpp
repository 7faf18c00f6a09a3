// The toolkit's file dialogs as the program shows them, offscreen: the type
// list, the ending a save adds, and the folder each dialog starts in.
#include "platform/ui/qt_file_chooser.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <functional>

#include "platform/ui/window_activation.h"
#include "support/gui_helpers.h"
#include "support/test_env.h"

namespace {

using platform::FileDialogRequest;
using platform::FileFilter;

TEST(FileFilters, TheEndingOfAType) {
  const std::pair<const char*, const char*> cases[] = {
      {"*.rdt", "rdt"}, {"*.CSV", "CSV"}, {"*.cgi *.CGI", "cgi"}, {"*", ""}, {"*.*", ""},
      {"notes", ""},    {"*.", ""},
  };
  for (const auto& [pattern, ending] : cases)
    EXPECT_EQ(platform::FilterEnding({QStringLiteral("Files"), QLatin1String(pattern)}),
              QLatin1String(ending))
        << pattern;
}

class QtFileChooserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The user's documents folder, as the desktop names it.
    savedConfig_ = qgetenv("XDG_CONFIG_HOME");
    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("config"))));
    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("My Documents"))));
    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("other"))));
    QFile dirs(Path(QStringLiteral("config/user-dirs.dirs")));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_DOCUMENTS_DIR=\"" + Path(QStringLiteral("My Documents")).toUtf8() + "\"\n");
    dirs.close();
    qputenv("XDG_CONFIG_HOME", Path(QStringLiteral("config")).toUtf8());
  }
  void TearDown() override { qputenv("XDG_CONFIG_HOME", savedConfig_); }

  QString Path(const QString& name) const { return dir_.filePath(name); }

  // Shows a dialog of the chooser; `answer` gets the file dialog and what it
  // holds, types a name and presses Enter (or closes it).
  std::optional<QString> Show(bool save, const FileDialogRequest& request,
                              const std::function<void(QFileDialog*)>& answer) {
    testsupport::AnswerNextModal([&](QWidget* shown) {
      auto* dialog = qobject_cast<QFileDialog*>(shown);
      ASSERT_NE(dialog, nullptr);
      answer(dialog);
      if (dialog->isVisible()) dialog->reject();
    });
    return save ? chooser_.ChooseSave(request) : chooser_.ChooseOpen(request);
  }
  static void Type(QFileDialog* dialog, const QString& name) {
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    edit->setText(name);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(edit, &enter);
  }

  QTemporaryDir dir_;
  QByteArray savedConfig_;
  platform::QtFileChooser chooser_;
};

const QList<FileFilter> kDataFilters = {{QStringLiteral("Data files"), QStringLiteral("*.rdt")},
                                        {QStringLiteral("Legacy files"), QStringLiteral("*.dcf")}};

// A name typed without an ending gets the ending of the type shown; one
// with an ending keeps it.
TEST_F(QtFileChooserTest, ASaveAddsTheEndingOfTheTypeShown) {
  struct Case {
    const char* typed;
    int type;  // the type chosen in the dialog
    const char* saved;
  } const cases[] = {
      {"my_edit", 0, "my_edit.rdt"},
      {"my_edit", 1, "my_edit.dcf"},
      {"my_edit.bak", 0, "my_edit.bak"},
      {"my.edit", 1, "my.edit"},
  };
  for (const Case& c : cases) {
    const std::optional<QString> saved =
        Show(true, {Path(QStringLiteral("other/x")), kDataFilters}, [&](QFileDialog* dialog) {
          if (c.type > 0) {
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            ASSERT_NE(types, nullptr);
            // What choosing the type in the list does.
            types->setCurrentIndex(c.type);
            emit types->activated(c.type);
            emit types->textActivated(types->currentText());
          }
          Type(dialog, QLatin1String(c.typed));
        });
    EXPECT_EQ(saved.value_or(QStringLiteral("(cancelled)")).toStdString(),
              Path(QStringLiteral("other/") + QLatin1String(c.saved)).toStdString())
        << c.typed;
  }
}

// An open dialog offers every file besides the types asked for, under the
// program's caption.
TEST_F(QtFileChooserTest, AnOpenDialogAlsoOffersEveryFile) {
  QStringList offered, saveOffered;
  Show(false, {{}, kDataFilters}, [&](QFileDialog* dialog) { offered = dialog->nameFilters(); });
  EXPECT_EQ(offered, QStringList({"Data files (*.rdt)", "Legacy files (*.dcf)", "All files (*)"}));
  chooser_.SetAllFilesCaption([] { return QStringLiteral("所有文件"); });
  Show(false, {{}, kDataFilters}, [&](QFileDialog* dialog) { offered = dialog->nameFilters(); });
  EXPECT_EQ(offered.last(), QStringLiteral("所有文件 (*)"));
  Show(true, {{}, kDataFilters}, [&](QFileDialog* dialog) { saveOffered = dialog->nameFilters(); });
  EXPECT_EQ(saveOffered, QStringList({"Data files (*.rdt)", "Legacy files (*.dcf)"}));
}

// The first dialog starts in the documents folder, every later one where
// the last one ended; a request naming a folder starts there.
TEST_F(QtFileChooserTest, DialogsStartWhereTheUserWasLast) {
  QFile(Path(QStringLiteral("other/old.rdt"))).open(QIODevice::WriteOnly);
  QStringList started;
  auto note = [&](QFileDialog* dialog) { started << dialog->directory().absolutePath(); };
  Show(false, {{}, kDataFilters}, [&](QFileDialog* dialog) {
    note(dialog);
    dialog->setDirectory(Path(QStringLiteral("other")));
    Type(dialog, QStringLiteral("old.rdt"));
  });
  Show(true, {QStringLiteral("new.rdt"), kDataFilters}, note);
  Show(true, {Path(QStringLiteral("My Documents/mine.rdt")), kDataFilters}, note);
  EXPECT_EQ(started,
            QStringList({Path(QStringLiteral("My Documents")), Path(QStringLiteral("other")),
                         Path(QStringLiteral("My Documents"))}));
}

// A type matches file names in any letter case: "PIC.JPG" is offered for
// "*.jpg" as "pic.jpg" is; files of other types are not.
TEST_F(QtFileChooserTest, TypesMatchFileNamesInAnyLetterCase) {
  ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("pictures"))));
  for (const char* name : {"PIC.JPG", "logo.Bmp", "pic.jpg", "notes.txt", "PIC.JPEG"})
    QFile(Path(QStringLiteral("pictures/") + QLatin1String(name))).open(QIODevice::WriteOnly);
  const QList<FileFilter> pictures = {{QStringLiteral("Pictures"), QStringLiteral("*.bmp *.jpg")}};
  QStringList listed;
  const std::optional<QString> chosen =
      Show(false, {Path(QStringLiteral("pictures/x")), pictures}, [&](QFileDialog* dialog) {
        // The desktop's own dialog would match in one letter case only.
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
        listed = testsupport::ListedFileNames(dialog, 3);
        Type(dialog, QStringLiteral("PIC.JPG"));
      });
  EXPECT_EQ(listed, QStringList({"PIC.JPG", "logo.Bmp", "pic.jpg"}));
  EXPECT_EQ(chosen.value_or(QString()), Path(QStringLiteral("pictures/PIC.JPG")));
}

// A dialog asked for by a window other than the main window is modal over
// that window, which is active again (as the program keeps the keyboard after
// a window closes), with its focus where it was, once the dialog closes: its
// keys work at once.
TEST_F(QtFileChooserTest, TheWindowThatAskedHasTheKeyboardBack) {
  platform::KeepKeyboardAfterClose(true);
  QWidget main;
  main.show();
  QWidget asker;
  auto* layout = new QVBoxLayout(&asker);
  auto* first = new QLineEdit(&asker);
  auto* second = new QLineEdit(&asker);
  layout->addWidget(first);
  layout->addWidget(second);
  asker.show();
  asker.activateWindow();
  ASSERT_TRUE(testsupport::WaitUntilActive(&asker));
  second->setFocus();
  chooser_.SetParent(&main);
  QWidget* owner = nullptr;
  Show(false, {{}, kDataFilters}, [&](QFileDialog* dialog) { owner = dialog->parentWidget(); });
  EXPECT_EQ(owner, &asker);
  EXPECT_TRUE(testsupport::WaitUntilActive(&asker));
  EXPECT_EQ(QApplication::focusWidget(), second);
  // With no window active the dialog is modal over the main window.
  asker.hide();
  Show(true, {{}, kDataFilters}, [&](QFileDialog* dialog) { owner = dialog->parentWidget(); });
  EXPECT_EQ(owner, &main);
  platform::KeepKeyboardAfterClose(false);
}

}  // namespace
