// The main window as the user meets it, on the offscreen platform: the tree,
// the grids, translation, geometry, closing, the grid's keys and menu, the
// seams of the other subsystems' dialogs, and no text shown in part.
#include "shell/ui/frm_main.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>

#include "grid_cells_check.h"
#include "link/com_port_choice.h"
#include "link/link_state.h"
#include "main_window_fixture.h"
#include "model/grid_layout.h"
#include "model/grid_observer.h"
#include "platform/twips.h"
#include "platform/ui/message_box_notifier.h"
#include "shell/grid_commands.h"
#include "shell/grid_model.h"
#include "shell/program_settings.h"
#include "shell/ui/dialog_seams.h"
#include "shell/ui/grid_view.h"
#include "support/full_data_set.h"
#include "support/gui_helpers.h"

namespace {

using platform::Answer;
using shell::ui::frmMain;
using shell::ui::ListGridView;
using shelltest::ScopedFailingWrites;
using shelltest::ShellTest;

// Adds helpers for reading the tree, sending keys and opening the window's settings file. Both the
// tree helper and the tests address nodes by key, such as "N0" or "C177", so a change of language
// does not affect the lookup.
class MainWindowTest : public shelltest::MainWindowFixture {
 protected:
  // Collects the keys of the direct children only, in tree order, from the user data of column 0.
  // A missing node gives an empty list, the same result as a node without children.
  QStringList ChildKeys(const QString& key) {
    QStringList keys;
    QTreeWidgetItem* node = Node(key);
    for (int i = 0; node && i < node->childCount(); ++i)
      keys << node->child(i)->data(0, Qt::UserRole).toString();
    return keys;
  }
  // Sends the press straight to the widget and returns after it has been handled, so the caller
  // can check the effect on the next line. The widget needs no keyboard focus. No release event
  // follows.
  static void Key(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &press);
  }
  // True only when both buttons are visible. A false result therefore means that at least one of
  // them is hidden, not necessarily both.
  bool RowMoveButtonsShown() {
    return Window().ActionNamed(QStringLiteral("T_Up"))->isVisible() &&
           Window().ActionNamed(QStringLiteral("T_Down"))->isVisible();
  }
  // A QSettings object cannot be copied. Returning the unnamed temporary works because C++17
  // builds it directly in the caller's variable.
  static QSettings WindowSettings() {
    return QSettings(platform::ProgramPaths::UserFolder() + QStringLiteral("/VendraE.ini"),
                     QSettings::IniFormat);
  }
};

TEST_F(MainWindowTest, TheTreeOffersTheListsAndTheSettingsPagesInEitherLanguage) {
  struct Case {
    const char* locale;
    const char* channels;
    const char* digital;
  };
  // The Chinese texts are UTF-8 in the source, so the checks below decode them with fromUtf8;
  // QLatin1String is enough for the locale names.
  const Case cases[] = {{"en_US", "Channels", "Digital"}, {"zh_CN", "信道", "数字"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    Start(QLatin1String(c.locale));
    // Asserted rather than expected, since the next line dereferences the first top-level item.
    ASSERT_EQ(Window().TreeView()->topLevelItemCount(), 1);
    EXPECT_EQ(Window().TreeView()->topLevelItem(0)->text(0), QStringLiteral("VendraE"));
    // The lists are compared in order, so moving a node within its branch fails here just as a
    // missing or extra node does.
    EXPECT_EQ(ChildKeys(QStringLiteral("NR")), (QStringList{"NP", "ND", "NA"}));
    EXPECT_EQ(ChildKeys(QStringLiteral("NP")),
              (QStringList{"N0", "N2", "N3", "N13", "N18", "N20", "N21", "N26", "N27", "N28"}));
    EXPECT_EQ(ChildKeys(QStringLiteral("ND")),
              (QStringList{"N1", "N5", "N12", "N15", "N16", "N17", "N29", "N30"}));
    EXPECT_EQ(ChildKeys(QStringLiteral("NA")), (QStringList{"N4", "N22", "N23", "N24"}));
    // Eight pages of 20000 DMR IDs, with the keys C170 to C177.
    EXPECT_EQ(ChildKeys(QStringLiteral("N17")).size(), 8);
    EXPECT_EQ(Node(QStringLiteral("N0"))->text(0), QString::fromUtf8(c.channels));
    EXPECT_EQ(Node(QStringLiteral("ND"))->text(0), QString::fromUtf8(c.digital));
    // Page index 7 begins at 7 * 20000 + 1 = 140001 and ends at 8 * 20000 = 160000.
    EXPECT_EQ(Node(QStringLiteral("C177"))->text(0), QStringLiteral("140001---160000"));
    EXPECT_TRUE(Node(QStringLiteral("NP"))->isExpanded());
    EXPECT_TRUE(Node(QStringLiteral("N17"))->isExpanded());
    // N17 is a child of ND. Its own expanded state is set, yet its pages come into view only once
    // the user opens ND.
    EXPECT_FALSE(Node(QStringLiteral("ND"))->isExpanded());
  }
}

TEST_F(MainWindowTest, EveryGridShowsItsRowsColumnsAndCellsAndTheCaptionNamesTheFile) {
  // Installed before Start() so that the flags are in place when the grids are first shown. Only
  // flag 1 is set; the column checks after the loop show that this is column 6 of the contact
  // grid.
  shell::Startup().LoadExtendedFlags = [] { model::ListOpts().ExtendedColumnFlags[1] = 1; };
  Start();
  EXPECT_EQ(Window().windowTitle(), datafile::DataFileCaption());
  EXPECT_TRUE(Window().windowTitle().endsWith(QStringLiteral(":new.rdt]")));
  EXPECT_EQ(model::Positions().CurListKind, model::kListChannels);

  // These are the list kinds that have a node of their own in the tree; kinds 6 to 11 and 14 have
  // none and cannot be reached by a click.
  for (int k : {0, 1, 2, 3, 4, 5, 12, 13, 15, 16, 17, 18}) {
    SCOPED_TRACE(k);
    const int16_t kind = static_cast<int16_t>(k);
    Click(QStringLiteral("N%1").arg(k));
    ListGridView* view = Window().CurrentGridView();
    // Stops the test if the click did not switch grids, because the checks that follow would then
    // compare this kind's figures with another kind's view.
    ASSERT_EQ(view, Window().GridView(kind));
    // GridRowCount includes the heading row and the model does not. Model row r is therefore grid
    // row r + 1, an offset that the index() calls in these tests rely on.
    EXPECT_EQ(view->model()->rowCount(), model::GridRowCount(k) - 1);
    EXPECT_EQ(view->model()->columnCount(), model::GridColumnCount(k));
    // Column 0 stays in the model but is hidden in the view, so the visibility check of the other
    // columns starts at 1.
    EXPECT_TRUE(view->isColumnHidden(0));
    for (int c = 1; c < model::GridColumnCount(k); ++c)
      EXPECT_EQ(view->isColumnHidden(c), !shell::IsGridColumnShown(kind, c)) << c;
    // Heading texts are numbered 10000 + 100 * kind + column: kind 2, column 0 is text 10200. Kind
    // 17 has no block of its own here and borrows that of kind 5, which gives 10500.
    EXPECT_EQ(view->model()->headerData(0, Qt::Horizontal).toString(),
              model::LangText(10000 + 100 * (k == 17 ? 5 : k)));
    // Only channels and zones can be moved by row, so the buttons have to appear and disappear as
    // the loop goes from kind to kind.
    EXPECT_EQ(RowMoveButtonsShown(), k == 0 || k == 2);
  }
  // The contact grid by its flags: only the call sign of the optional columns.
  ListGridView* contacts = Window().GridView(model::kListContacts);
  // Columns 4 and 9 belong to flags that are still 0, column 6 to the flag set by the hook above.
  EXPECT_TRUE(contacts->isColumnHidden(4));
  EXPECT_FALSE(contacts->isColumnHidden(6));
  EXPECT_TRUE(contacts->isColumnHidden(9));
  // The DMR ID grid shows column 9 although the contact grid hides it, so the contact flags must
  // not be applied to this grid.
  EXPECT_FALSE(Window().GridView(model::kListDmrIds)->isColumnHidden(9));

  // A few cells of new data: the first channels and VFO B.
  const QAbstractItemModel* channels = Window().GridView(model::kListChannels)->model();
  EXPECT_EQ(channels->data(channels->index(0, 1)).toString(), QStringLiteral("440.00000"));
  EXPECT_EQ(channels->data(channels->index(1, 1)).toString(), QStringLiteral("155.00000"));
  EXPECT_EQ(channels->data(channels->index(2, 1)).toString(), QString());
  // Model row 4001 is grid row 4002: channels take rows 1 to 4000, VFO A row 4001 and VFO B row
  // 4002.
  EXPECT_EQ(channels->headerData(4001, Qt::Vertical).toString(), QStringLiteral("VFO B"));
  EXPECT_EQ(channels->data(channels->index(4001, 1)).toString(), QStringLiteral("155.00000"));
}

TEST_F(MainWindowTest, ALanguageChangeTranslatesTheWindowAgainAndKeepsTheList) {
  Start();
  // Leaves the start-up list, so that the final checks can tell a kept list from one reset to
  // channels.
  Click(QStringLiteral("N2"));
  // The pointer is used again after the reload, so Form_ReLoad() has to retitle this same menu
  // object; deleting and building it anew would leave the pointer dangling.
  QMenu* file = Window().MenuNamed(QStringLiteral("mnuFile"));
  EXPECT_EQ(file->title(), QStringLiteral("&File"));
  EXPECT_EQ(Window().ActionNamed(QStringLiteral("mnuFileNew"))->text(), QStringLiteral("&New"));
  EXPECT_EQ(Window().ActionNamed(QStringLiteral("TNewFile"))->toolTip(), QStringLiteral("New"));

  // Setting the index alone is not taken as enough: Form_ReLoad() is what the test expects to
  // bring the new texts to the menus, tree and headings.
  model::SetLanguageIndex(2);
  Window().Form_ReLoad();
  EXPECT_EQ(file->title(), QStringLiteral("文件(&F)"));
  EXPECT_EQ(Window().ActionNamed(QStringLiteral("mnuFileNew"))->text(), QStringLiteral("新建(&N)"));
  EXPECT_EQ(Node(QStringLiteral("N0"))->text(0), QStringLiteral("信道"));
  // Text 10001 is the heading of column 1 in the channel grid: 10000 + 100 * 0 + 1. The channel
  // grid is not the current one here, so hidden grids must be translated too.
  EXPECT_EQ(Window().GridView(0)->model()->headerData(1, Qt::Horizontal).toString(),
            model::LangText(10001));
  EXPECT_EQ(Window().windowTitle(), datafile::DataFileCaption());
  // The tool tips keep the first language's texts; "Up" is no id.
  EXPECT_EQ(Window().ActionNamed(QStringLiteral("TNewFile"))->toolTip(), QStringLiteral("New"));
  EXPECT_EQ(Window().ActionNamed(QStringLiteral("T_Up"))->toolTip(), QStringLiteral("Up"));
  EXPECT_EQ(model::Positions().CurListKind, model::kListZones);
  EXPECT_EQ(Window().CurrentGridView(), Window().GridView(model::kListZones));
}

TEST_F(MainWindowTest, TheGeometryIsKeptAcrossARestartButNotWhenClosedMinimised) {
  Start();
  // First start: the whole screen, maximised; restored, the window with its
  // frame lies inside the screen's available area.
  EXPECT_TRUE(Window().windowState() & Qt::WindowMaximized);
  const QRect area = Window().screen()->availableGeometry();
  // pos() includes the window frame but size() does not. The margins make up for it: the size
  // grows by 8 + 8 in width and 40 + 8 in height, and the rectangle extends right and down from
  // the frame's corner.
  EXPECT_TRUE(area.contains(QRect(Window().pos(), Window().size().grownBy({8, 40, 8, 8}))));
  // The 16 pixels are the two side margins of 8 used in the line above.
  EXPECT_GE(Window().width(), area.width() - 16);
  const QRect placed(40, 30, 700, 500);
  Window().move(placed.topLeft());
  Window().resize(placed.size());
  ASSERT_TRUE(Window().close());
  // Opened after the close, because closing is what writes the geometry.
  QSettings settings = WindowSettings();
  const double dpi = Window().logicalDpiX();
  // The file holds twips, 1440 to the inch, and not pixels. At 96 dpi a width of 700 pixels is
  // stored as 700 * 1440 / 96 = 10500.
  EXPECT_EQ(settings.value(QStringLiteral("Settings/MainWidth")).toInt(),
            platform::PixelsToTwips(700, dpi));

  Start();
  EXPECT_EQ(Window().pos(), placed.topLeft());
  EXPECT_EQ(Window().size(), placed.size());
  // A size that must not be stored: the window is minimised before it closes, so the next start
  // has to come back with 700 x 500 from the earlier close, not 600 x 450.
  Window().resize(600, 450);
  Window().showMinimized();
  ASSERT_TRUE(Window().close());
  Start();
  EXPECT_EQ(Window().size(), placed.size());

  // A window narrower than 3000 twips is not possible.
  Window().resize(50, 400);
  // At 96 dpi the limit is 3000 * 96 / 1440 = 200 pixels, so the width of 50 asked for is raised.
  EXPECT_GE(Window().width(), platform::TwipsToPixels(3000, dpi));
}

TEST_F(MainWindowTest, ClosingAsksOnlyForChangedDataAndStaysOpenUnlessItMayGo) {
  Start();
  // close() returns true only if the window accepted the close event. With unchanged data this
  // happens without any question, which the empty list of texts confirms.
  ASSERT_TRUE(Window().close());
  EXPECT_TRUE(notifier_.Texts().isEmpty());

  Start();
  // The change is what makes the next close ask; the same edit is still unsaved in every later
  // step of this test.
  NameChannel(5, QStringLiteral("Changed"));
  notifier_.QueueAnswers({Answer::Cancel});
  EXPECT_FALSE(Window().close());
  EXPECT_TRUE(Window().isVisible());
  EXPECT_EQ(notifier_.Texts(), QStringList{model::LangText(9001, QStringLiteral("MSG"))});

  // Yes with a save that fails: the window stays with the data.
  notifier_.Clear();
  notifier_.QueueAnswers({Answer::Yes});
  // A path is queued so that the save gets past the file choice and it is the writing that fails.
  chooser_.QueueAnswers({UserPath(QStringLiteral("closing.rdt"))});
  {
    // Writes fail only inside this block, so the later closing can write its files again.
    const ScopedFailingWrites failing;
    EXPECT_FALSE(Window().close());
  }
  EXPECT_TRUE(Window().isVisible());
  EXPECT_EQ(ChannelName(5), QStringLiteral("Changed"));
  // A failed save must leave the changed mark set; otherwise the next close would drop the edit
  // without asking.
  EXPECT_TRUE(datafile::IsDataChanged());

  // The real question box, answered Cancel.
  platform::MessageBoxNotifier boxes(&Window());
  // Puts the real message boxes in place of the recording notifier for as long as this object
  // lives.
  const platform::ScopedNotifier scoped(&boxes);
  QString asked;
  // Has to be arranged before close(), which does not return while the modal box is open. The text
  // is copied into a local because the box may be gone by the time it is compared.
  testsupport::AnswerNextModal([&asked](QWidget* box) {
    // qt_msgbox_label is the object name Qt itself gives to the text label of a QMessageBox.
    asked = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
    EXPECT_TRUE(testsupport::ClickButton(box, QStringLiteral("Cancel")));
  });
  EXPECT_FALSE(Window().close());
  EXPECT_EQ(asked, model::LangText(9001, QStringLiteral("MSG")));
  EXPECT_TRUE(Window().isVisible());

  // No: the program ends and writes "Setting.ini".
  notifier_.QueueAnswers({Answer::No});
  // Nested inside the scope of the real boxes: from here on the recorder with its queued No
  // answers again. The two objects end in reverse order, so each puts back what it replaced.
  const platform::ScopedNotifier recorded(&notifier_);
  // Removed first so that the size check proves this close wrote the file. For a missing file
  // QFileInfo reports size 0.
  QFile::remove(shell::SettingIniPath());
  EXPECT_TRUE(Window().close());
  EXPECT_EQ(QFileInfo(shell::SettingIniPath()).size(), 8);
}

TEST_F(MainWindowTest, GridKeysAndTheContextMenuActOnTheCurrentRow) {
  Start();
  // Ctrl+X in the radio ID grid cuts the row.
  model::Working().RadioIds[2].Valid = 1;
  Click(QStringLiteral("N1"));
  ListGridView* ids = Window().CurrentGridView();
  ids->SetCurrentRow(3);
  Key(ids, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(model::Working().RadioIds[2].Valid, 0);

  // Shift+Delete in the channel grid deletes; Ctrl+Delete does not.
  Click(QStringLiteral("N0"));
  ListGridView* channels = Window().CurrentGridView();
  channels->SetCurrentRow(1);
  // Ctrl+Delete comes first, while the row still has its data. After a successful delete the test
  // could not tell whether this key had done anything.
  Key(channels, Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_NE(ChannelName(1), QString());
  Key(channels, Qt::Key_Delete, Qt::ShiftModifier);
  EXPECT_EQ(ChannelName(1), QString());
  // The cell is read through the model as well, so a row left over from before the delete would be
  // noticed.
  EXPECT_EQ(channels->model()->data(channels->model()->index(0, 1)).toString(), QString());

  // The context menu over a data row: the row becomes current, the items follow its state.
  const QRect row5 = channels->visualRect(channels->model()->index(4, 2));
  QContextMenuEvent onRow(QContextMenuEvent::Mouse, row5.center(),
                          channels->viewport()->mapToGlobal(row5.center()));
  QApplication::sendEvent(channels->viewport(), &onRow);
  QMenu* menu = Window().ListEditMenu();
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(channels->CurrentRow(), 5);
  // Row 5 is an empty channel and nothing has been copied for channels: Copy and Insert are
  // offered, Delete and Paste are not.
  EXPECT_TRUE(Window().ActionNamed(QStringLiteral("MnuLECopy"))->isEnabled());
  EXPECT_TRUE(Window().ActionNamed(QStringLiteral("MnuLEInsert"))->isEnabled());
  EXPECT_FALSE(Window().ActionNamed(QStringLiteral("MnuLEDelete"))->isEnabled());
  EXPECT_FALSE(Window().ActionNamed(QStringLiteral("MnuLEPaste"))->isEnabled());
  // Hidden by hand, since the check after the heading event would otherwise see the menu that is
  // still open from this one.
  menu->hide();
  // Over the heading row: no menu.
  QContextMenuEvent onHeader(QContextMenuEvent::Mouse, QPoint(20, 5),
                             channels->horizontalHeader()->mapToGlobal(QPoint(20, 5)));
  QApplication::sendEvent(channels->horizontalHeader(), &onHeader);
  EXPECT_FALSE(menu->isVisible());

  // Copy of channel 2 from the menu, Paste into row 5 from the keys.
  channels->SetCurrentRow(2);
  // Copy runs from the menu action and Paste from the key, so both ways must work on the same
  // clipboard and on the row current at that moment.
  Window().ActionNamed(QStringLiteral("MnuLECopy"))->trigger();
  channels->SetCurrentRow(5);
  Key(channels, Qt::Key_V, Qt::ControlModifier);
  // Row 5 was empty before, as the disabled Delete item showed, so a name here can only come from
  // the paste.
  EXPECT_NE(ChannelName(5), QString());
}

TEST_F(MainWindowTest, RowMovesFollowTheRecordAndScrollItIntoView) {
  Start();
  Window().resize(900, 600);
  NameChannel(3000, QStringLiteral("Far"));
  ListGridView* channels = Window().GridView(model::kListChannels);
  channels->SetCurrentRow(3000);
  // Scrolls far away from row 3000, so that the row can be in view after the move only if the move
  // itself scrolls.
  channels->SetTopRow(1);
  Window().ActionNamed(QStringLiteral("T_Down"))->trigger();
  EXPECT_EQ(ChannelName(3001), QStringLiteral("Far"));
  EXPECT_EQ(channels->CurrentRow(), 3001);
  // The scroll bar counts from 0 and grid rows from 1, hence the + 1. With 20 visible rows, for
  // example, row 3001 calls for top row 2992.
  EXPECT_EQ(channels->verticalScrollBar()->value() + 1,
            shell::ScrollRowIntoView(channels->VisibleRowCount(), 3001, 4003));
  Window().ActionNamed(QStringLiteral("T_Up"))->trigger();
  EXPECT_EQ(ChannelName(3000), QStringLiteral("Far"));
  EXPECT_EQ(channels->CurrentRow(), 3000);
}

TEST_F(MainWindowTest, RowsTreeNodesAndToolsOpenTheirRegisteredDialogsOnly) {
  // Each entry is the list kind and the row that was current when the editor opened.
  std::vector<std::pair<int, int32_t>> editors;
  // The dialogs are registered before Start(), so the window already finds them when it decides
  // which menu items to enable. The lambdas capture locals by reference and may run only while
  // this test body does.
  shell::ui::Dialogs().rowEditors[model::kListChannels] = [&](QWidget* parent) {
    EXPECT_EQ(parent, &Window());
    const int32_t row = model::Positions().CurListRow[model::kListChannels];
    editors.emplace_back(model::kListChannels, row);
    // The editor stores a row three above and stays there.
    model::Positions().CurListRow[model::kListChannels] = row - 3;
    NameChannel(row - 3, QStringLiteral("Edited"));
  };
  int nodeDialogs = 0;
  // Entry n belongs to the tree node N(20 + n), so this is the dialog of N20.
  shell::ui::Dialogs().treeNodes[0] = [&](QWidget* parent) {
    EXPECT_EQ(parent, &Window());
    ++nodeDialogs;
  };
  int modeDialogs = 0;
  shell::ui::Dialogs().nameMode = [&](QWidget*) { ++modeDialogs; };
  Start();

  ListGridView* channels = Window().GridView(model::kListChannels);
  channels->SetCurrentRow(10);
  // Reading the cell makes the model hold row 7 as it was before the edit. The later read must
  // give "Edited", so the model has to drop that kept row when the editor returns.
  channels->model()->data(channels->model()->index(6, 8));  // row 7 is now the one kept
  Key(channels, Qt::Key_Return);
  // Kind 0, row 10: the row current when Return was pressed, before the editor changed it.
  EXPECT_EQ(editors, (std::vector<std::pair<int, int32_t>>{{0, 10}}));
  EXPECT_EQ(channels->model()->data(channels->model()->index(6, 8)).toString(),
            QStringLiteral("Edited"));
  // A double click opens the row under the mouse.
  const QRect row4 = channels->visualRect(channels->model()->index(3, 2));
  QMouseEvent click(QEvent::MouseButtonDblClick, row4.center(),
                    channels->viewport()->mapToGlobal(row4.center()), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(channels->viewport(), &click);
  EXPECT_EQ(editors, (std::vector<std::pair<int, int32_t>>{{0, 10}, {0, 4}}));
  // A grid without an editor opens nothing.
  Click(QStringLiteral("N18"));
  Key(Window().CurrentGridView(), Qt::Key_Return);
  EXPECT_EQ(editors.size(), 2u);

  Click(QStringLiteral("N20"));
  Click(QStringLiteral("N21"));  // nothing registered
  EXPECT_EQ(nodeDialogs, 1);
  // Dialog nodes do not change the grid: the one shown by N18 is still current after N20 and N21.
  EXPECT_EQ(Window().CurrentGridView(), Window().GridView(model::kListAutoRepeaterOffsets));

  QAction* mode = Window().ActionNamed(QStringLiteral("MnuToolMode"));
  QAction* columns = Window().ActionNamed(QStringLiteral("MnuToolExtended"));
  // An item is enabled only if its dialog is registered: nameMode is, optionalColumns is not.
  EXPECT_TRUE(mode->isEnabled());
  EXPECT_FALSE(columns->isEnabled());
  mode->trigger();
  EXPECT_EQ(modeDialogs, 1);

  // A DMR ID list page: its grid, its labels, no row-move buttons.
  Click(QStringLiteral("C173"));
  EXPECT_EQ(Window().CurrentGridView(), Window().GridView(model::kListDmrIds));
  EXPECT_EQ(Window().CurrentGridView()->model()->headerData(0, Qt::Vertical).toString(),
            QStringLiteral("60001"));
  EXPECT_FALSE(RowMoveButtonsShown());
}

TEST_F(MainWindowTest, TheOptionalColumnsDialogRedrawsTheContactGrid) {
  shell::ui::Dialogs().optionalColumns = [](QWidget*) {
    model::ListOpts().ExtendedColumnFlags[0] = 1;
  };
  Start();
  ListGridView* contacts = Window().GridView(model::kListContacts);
  EXPECT_TRUE(contacts->isColumnHidden(4));
  QAction* columns = Window().ActionNamed(QStringLiteral("MnuToolExtended"));
  ASSERT_TRUE(columns->isEnabled());
  columns->trigger();
  EXPECT_FALSE(contacts->isColumnHidden(4));
  // The redraw must not collapse the same column in the DMR ID grid, which does not follow the
  // contact flags.
  EXPECT_TRUE(Window().GridView(model::kListDmrIds)->columnWidth(4) > 0);
}

TEST_F(MainWindowTest, ANewUserMakesSavesAndOpensData) {
  Start();
  const QString path = UserPath(QStringLiteral("mine.rdt"));
  notifier_.QueueAnswers({Answer::Ok});
  Window().ActionNamed(QStringLiteral("mnuFileNew"))->trigger();
  EXPECT_EQ(notifier_.Texts(), QStringList{model::LangText(99112)});
  // Makes sure that new data names channel 2. Without this the empty name after the delete would
  // prove nothing.
  ASSERT_NE(ChannelName(2), QString());

  ListGridView* channels = Window().GridView(model::kListChannels);
  channels->SetCurrentRow(2);
  Key(channels, Qt::Key_Delete);
  EXPECT_EQ(ChannelName(2), QString());

  // The path is queued twice, once for Save As and once for Open. The order of the two actions
  // below therefore matters only in that the file must exist before it is opened.
  chooser_.QueueAnswers({path, path});
  Window().ActionNamed(QStringLiteral("mnuFileSaveAs"))->trigger();
  EXPECT_TRUE(Window().windowTitle().contains(path));
  // Sets up new data in memory, in which channel 2 has a name again. The empty name found after
  // opening must therefore come from the file.
  model::InitAllData();
  notifier_.Clear();
  Window().ActionNamed(QStringLiteral("mnuFileOpen"))->trigger();
  EXPECT_EQ(notifier_.Texts(), QStringList{QStringLiteral("Load File OK")});
  EXPECT_EQ(ChannelName(2), QString());
  EXPECT_NE(ChannelName(1), QString());
  // Loading replaces the whole working set but must not count as a change; otherwise closing right
  // after opening would ask to save.
  EXPECT_FALSE(datafile::IsDataChanged());
  EXPECT_EQ(MySetupValue(QStringLiteral("LastFile")), path);

  // A change, then File Exit: the save question.
  NameChannel(9, QStringLiteral("Nine"));
  notifier_.Clear();
  notifier_.QueueAnswers({Answer::Cancel});
  // File Exit has to take the same path as closing the window, with the same question, and Cancel
  // keeps the window open.
  Window().ActionNamed(QStringLiteral("mnuFileExit"))->trigger();
  EXPECT_EQ(notifier_.Texts(), QStringList{model::LangText(9001, QStringLiteral("MSG"))});
  EXPECT_TRUE(Window().isVisible());
}

// A stored port that is gone at start-up: the status bar says which port is
// used instead, in the language shown, until the user chooses a port.
TEST_F(MainWindowTest, TheStatusBarNamesThePortTakenForAnAbsentOne) {
  // Looks the label up on each call instead of keeping a pointer, because each Start() in this
  // test may put a new window in place of the old one.
  const auto note = [this] {
    return Window().statusBar()->findChild<QLabel*>(QStringLiteral("lblPortNote"));
  };
  // The port dialog, where the user chooses ttyUSB0.
  shell::ui::Dialogs().portDialog = [](QWidget*) {
    // The choice gets its list of ports from this function, so the test needs no serial hardware.
    // Accept() makes ttyUSB0 the port in use, which is checked after the menu item runs.
    radiolink::ComPortChoice choice([] { return QStringList{QStringLiteral("ttyUSB0")}; });
    choice.Load(QStringLiteral("ttyUSB0"));
    EXPECT_TRUE(choice.Accept());
  };
  // Stored before Start(), which looks for the port among the two passed to it. ttyUSB7 is not
  // there, and the first of the list, ttyS0, is taken.
  SetMySetupValue(QStringLiteral("comPort"), QStringLiteral("ttyUSB7"));
  Start(QStringLiteral("en_US"), {QStringLiteral("ttyS0"), QStringLiteral("ttyUSB0")});
  ASSERT_NE(note(), nullptr);
  EXPECT_TRUE(note()->isVisible());
  EXPECT_EQ(note()->text(),
            QStringLiteral("The serial port ttyUSB7 chosen earlier is not present; ttyS0 is "
                           "used instead."));
  model::SetLanguageIndex(2);
  Window().Form_ReLoad();
  // The two-argument arg() fills both places in one pass, so the port names are not searched for
  // further place markers.
  EXPECT_EQ(note()->text(),
            model::LangText(98030).arg(QStringLiteral("ttyUSB7"), QStringLiteral("ttyS0")));
  model::SetLanguageIndex(1);

  // The user's choice in the port dialog ends the note.
  Window().ActionNamed(QStringLiteral("MnuSetCom"))->trigger();
  EXPECT_FALSE(note()->isVisible());
  EXPECT_EQ(radiolink::Link().comPort, QStringLiteral("ttyUSB0"));

  // With no port at all the note says so; the stored port is still present next time.
  SetMySetupValue(QStringLiteral("comPort"), QStringLiteral("ttyUSB7"));
  Start();
  EXPECT_EQ(note()->text(), QStringLiteral("The serial port ttyUSB7 chosen earlier is not "
                                           "present, and no other serial port was found."));
  SetMySetupValue(QStringLiteral("comPort"), QStringLiteral("ttyUSB0"));
  Start(QStringLiteral("en_US"), {QStringLiteral("ttyUSB0")});
  EXPECT_FALSE(note()->isVisible());
  // The text is emptied too, so that no old note can reappear if the label is shown again.
  EXPECT_EQ(note()->text(), QString());
}

// A first start (no port stored) says which port it took, or that there is
// none, in the language shown; the next start keeps that port and says nothing.
TEST_F(MainWindowTest, TheStatusBarNamesThePortAFirstStartTook) {
  const auto note = [this] {
    return Window().statusBar()->findChild<QLabel*>(QStringLiteral("lblPortNote"));
  };
  const struct {
    const char* locale;
    QStringList ports;
    const char* said;
  } cases[] = {
      {"en_US", {"ttyS0", "ttyUSB0"}, "No serial port was chosen yet; ttyS0 is used."},
      {"en_US", {}, "No serial port was chosen yet, and no serial port was found."},
      {"zh_CN", {"ttyUSB0"}, "尚未选择串口，现使用 ttyUSB0。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    // An empty value stands for a first start. It has to be written for each case, since the case
    // before may have left its port stored.
    SetMySetupValue(QStringLiteral("comPort"), QString());
    Start(QLatin1String(c.locale), c.ports);
    ASSERT_NE(note(), nullptr);
    EXPECT_TRUE(note()->isVisible());
    EXPECT_EQ(note()->text(), QString::fromUtf8(c.said));
    // The note is a long sentence, so it is also checked that the status bar does not cut it off.
    EXPECT_EQ(testsupport::ClippedTexts(Window().statusBar()), QStringList());
    // The stored value is deliberately not reset here. With a port found, the first start has
    // stored it and the second finds it present, so the note stays hidden. Without any port there
    // was nothing to store, and the note appears again.
    Start(QLatin1String(c.locale), c.ports);
    EXPECT_EQ(note()->isVisible(), c.ports.isEmpty());
  }
}

TEST_F(MainWindowTest, NoTextIsShownInPartInAnyLanguage) {
  Start();
  Window().resize(1280, 800);
  Window().TreeView()->expandAll();
  // Indexed by the language number, which runs from 1 to 3; entry 0 only fills the place.
  const QStringList names = {QString(), QStringLiteral("en"), QStringLiteral("zh_CN"),
                             QStringLiteral("zh_TW")};
  testsupport::ForEachLanguage([&](int16_t language) {
    SCOPED_TRACE(language);
    Window().Form_ReLoad();
    // Repeated after each reload, so that the check covers the nested nodes whether or not the
    // reload keeps them open.
    Window().TreeView()->expandAll();
    for (int k : {0, 1, 2, 3, 4, 5, 12, 13, 15, 16, 17, 18}) {
      Window().ShowGrid(static_cast<int16_t>(k));
      // Lets pending layout and paint events run first, since the check measures the widgets as
      // they are laid out.
      QApplication::processEvents();
      EXPECT_EQ(testsupport::ClippedTexts(&Window()), QStringList()) << "grid " << k;
    }
    // Back to the channel grid, so that the pictures of the languages show the same page and can
    // be compared.
    Window().ShowGrid(model::kListChannels);
    testsupport::SaveScreenshot(&Window(), QStringLiteral("main-window-") + names[language]);
  });
}

// Every cell of every grid shows its whole text in every language: the
// widest value texts (a mixed channel's type in Chinese), numbers of the
// most digits and names of the widest characters fit their columns, and a
// long text (a message, a group list's members) shows whole as the cell's
// tool tip.
TEST_F(MainWindowTest, EveryGridShowsItsCellsWholeInEveryLanguage) {
  Start();
  // Each line returned names the language, the grid and the cut text, so a failure lists all of
  // them at once instead of stopping at the first.
  const QStringList cut =
      shelltest::CutGridTexts(Window(), QStringLiteral("main-window-widest-cells-"));
  EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
}

// The address book's number column is wide enough for the longest number
// the field holds (14 digits): the cell shows it whole, never "1234567…".
TEST_F(MainWindowTest, TheAddressBookShowsTheLongestNumberWhole) {
  Start();
  model::CBData& entry = model::Working().AddressBook[0];
  entry.Valid = 1;
  platform::SetFixedText(entry.CallID, u"12345678901234");
  // Num is the count of digits in CallID and has to agree with the 14 characters stored above.
  entry.Num = 14;
  platform::SetFixedText(entry.CBName, u"Office");
  // The record was written directly into the working set, so the grid has to be told to read it
  // again.
  model::ReShowGrid(model::kListAddressBook);
  Window().ShowGrid(model::kListAddressBook);
  QApplication::processEvents();
  // The width below is asked for through the QAbstractItemView base, because QTableView declares
  // sizeHintForColumn as protected.
  ListGridView* view = Window().GridView(model::kListAddressBook);
  const QModelIndex number = view->model()->index(0, 1);
  // Asserted first: if the cell were empty, the column would be wide enough for it and the width
  // check would pass without meaning.
  ASSERT_EQ(number.data().toString(), QStringLiteral("12345678901234"));
  // What the cell needs to show its text whole.
  EXPECT_GE(view->columnWidth(1), static_cast<QAbstractItemView*>(view)->sizeHintForColumn(1));
}

TEST_F(MainWindowTest, AFullDataSetShowsEveryPage) {
  const QString path = UserPath(QStringLiteral("full.rdt"));
  ASSERT_TRUE(testsupport::WriteFullDataFile(path));
  // Start-up opens the file named here, so the entry and the new data must be in place before
  // Start().
  SetMySetupValue(QStringLiteral("LastFile"), path);
  model::InitAllData();
  Start();
  Window().resize(1280, 800);
  EXPECT_EQ(model::DataState().CurFileName, path);
  Click(QStringLiteral("C177"));
  const QAbstractItemModel* page = Window().CurrentGridView()->model();
  // The last of the 20000 rows on page index 7: 7 * 20000 + 19999 + 1 = 160000.
  EXPECT_EQ(page->headerData(19999, Qt::Vertical).toString(), QStringLiteral("160000"));
  // The expected number is 3000000 plus 159999, the record's index counted from 0. A page offset
  // that is wrong by one row shows up here.
  EXPECT_EQ(page->data(page->index(19999, 1)).toString(), QStringLiteral("3159999"));
  EXPECT_EQ(testsupport::ClippedTexts(&Window()), QStringList());
  // Scrolls to the end of the page, so that the picture shows the longest row labels.
  Window().CurrentGridView()->SetTopRow(19980);
  testsupport::SaveScreenshot(&Window(), QStringLiteral("main-window-dmr-id-page-8"));
  Click(QStringLiteral("N0"));
  testsupport::SaveScreenshot(&Window(), QStringLiteral("main-window-full-channels"));
}

}  // namespace
