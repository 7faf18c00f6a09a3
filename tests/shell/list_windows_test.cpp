// The list import and export dialogs from the main window's Tools menu: the
// import dialog leaves the main window usable and exists once; lists
// exported through one dialog come back through the other.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "lists/import/import_conflicts.h"
#include "lists/ui/frm_list_files.h"
#include "main_window_fixture.h"
#include "model/list_kind.h"
#include "shell/ui/grid_view.h"
#include "support/gui_helpers.h"

namespace {

class ListWindowsTest : public shelltest::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    shell::ui::RegisterDialogs();
    shell::Startup().ShowFirstRunDialog = {};  // not the first run
  }
  void TearDown() override {
    delete lists::OpenImportDialog();
    lists::SetConflictReportHook(nullptr);
    MainWindowFixture::TearDown();
  }

  void Trigger(const char* item) { Window().ActionNamed(QLatin1String(item))->trigger(); }
  // Each row's button clicked with the file dialog answering its kind's file.
  void ChooseEveryFile(lists::Frm_ListFiles* dialog) {
    for (const auto& [kind, button] : dialog->CommandIn) {
      chooser_.QueueAnswers({dir_.filePath(QStringLiteral("kind%1.csv").arg(kind))});
      button->click();
    }
  }
  static void Settle() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  // Whether a row of a grid shows the text in one of its cells.
  bool GridRowShows(int16_t kind, int row, const QString& text) {
    const QAbstractItemModel* grid = Window().GridView(kind)->model();
    for (int column = 0; column < grid->columnCount(); ++column)
      if (grid->index(row - 1, column).data().toString() == text) return true;
    return false;
  }

  QTemporaryDir dir_;
};

TEST_F(ListWindowsTest, TheImportDialogLeavesTheMainWindowUsableAndExistsOnce) {
  Start();
  Trigger("MnuToolIn");
  lists::Frm_Import* dialog = lists::OpenImportDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->parentWidget(), &Window());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // The tree still switches grids.
  Click(QStringLiteral("N5"));
  EXPECT_EQ(Window().CurrentGridView()->Kind(), model::kListContacts);

  chooser_.QueueAnswers({dir_.filePath(QStringLiteral("contacts.csv"))});
  dialog->CommandIn.at(model::kListContacts)->click();
  Trigger("MnuToolIn");
  EXPECT_EQ(lists::OpenImportDialog(), dialog);
  int imports = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    imports += qobject_cast<lists::Frm_Import*>(w) ? 1 : 0;
  EXPECT_EQ(imports, 1);

  dialog->Command_Close->click();
  Settle();
  EXPECT_EQ(lists::OpenImportDialog(), nullptr);
  Trigger("MnuToolIn");
  ASSERT_NE(lists::OpenImportDialog(), nullptr);
  EXPECT_EQ(lists::OpenImportDialog()->Text_File.at(model::kListContacts)->text(), QString());
  EXPECT_TRUE(notifier_.Texts().isEmpty());
}

// Every kind exported through the export dialog; after the lists changed,
// the import dialog reads the files back, says so, redraws the grid shown
// and closes.
TEST_F(ListWindowsTest, ListsExportedThroughOneDialogComeBackThroughTheOther) {
  Start();
  NameChannel(1, QStringLiteral("Alpha"));
  NameChannel(2, QStringLiteral("Beta"));
  // An analogue channel, which the analogue alarm's list shows.
  model::Working().Channels[0].Type = 0;
  testsupport::AnswerModalNamed(QStringLiteral("Frm_Export"), [this](QWidget* shown) {
    auto* dialog = static_cast<lists::Frm_Export*>(shown);
    ChooseEveryFile(dialog);
    dialog->CommandRun->click();
  });
  Trigger("MnuToolOut");
  EXPECT_EQ(notifier_.Texts(), QStringList({"Export Complete!"}));
  EXPECT_EQ(chooser_.Requests().size(), 16u);

  NameChannel(1, QStringLiteral("Changed"));
  model::Working().Channels[1].Valid = 0;
  Click(QStringLiteral("N0"));
  ASSERT_TRUE(GridRowShows(model::kListChannels, 1, QStringLiteral("Changed")));
  notifier_.Clear();
  Trigger("MnuToolIn");
  lists::Frm_Import* dialog = lists::OpenImportDialog();
  ASSERT_NE(dialog, nullptr);
  ChooseEveryFile(dialog);
  dialog->CommandRun->click();
  Settle();

  // The analogue alarm named the first channel, renamed since the export:
  // the import brings back its old name, and the end says so. The digital
  // alarm's list, empty since Beta was deleted, shows Beta again.
  EXPECT_EQ(
      notifier_.Texts(),
      QStringList({"Import Complete!\r\n\r\nThe import stored these values otherwise than the "
                   "files give them, left these rows out, or changed these lists:\r\n"
                   "Alarm Settings, Analog Alarm, Emergency Channel: \"Changed\" is now "
                   "\"Alpha\"\r\n"
                   "Alarm Settings, Digital Alarm, Emergency Channel: \"None\" is now "
                   "\"Beta\""}));
  EXPECT_EQ(lists::OpenImportDialog(), nullptr);
  EXPECT_EQ(ChannelName(1), QStringLiteral("Alpha"));
  EXPECT_EQ(ChannelName(2), QStringLiteral("Beta"));
  EXPECT_TRUE(GridRowShows(model::kListChannels, 1, QStringLiteral("Alpha")));
  EXPECT_TRUE(GridRowShows(model::kListChannels, 2, QStringLiteral("Beta")));
}

}  // namespace
