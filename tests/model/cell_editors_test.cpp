// Editors placed over grid cells, and Enter moving the focus on from a list.
#include "model/ui/cell_editors.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "model/ui/enter_moves_on.h"

namespace {

using model::GridCellEditors;

// Counts the times a widget gains the focus.
class FocusCounter : public QObject {
 public:
  int gained = 0;

 protected:
  // Returning false lets the event go on to the watched widget, so counting does not change how
  // the focus behaves.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) ++gained;
    return false;
  }
};

// A dialog with a 40 x 3 grid that scrolls, a box after it, and a default button.
class CellEditorsTest : public testing::Test {
 protected:
  void SetUp() override {
    model_.setRowCount(40);
    model_.setColumnCount(3);
    for (int r = 0; r < 40; ++r)
      for (int c = 0; c < 3; ++c) model_.setItem(r, c, new QStandardItem(QString::number(r)));
    grid_ = new QTableView(&dialog_);
    grid_->setModel(&model_);
    // Switches off the view's own in-place editing, so a key or click cannot open a second editor
    // beside the placed ones.
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    after_ = new QLineEdit(&dialog_);
    ok_ = new QPushButton(QStringLiteral("OK"), &dialog_);
    // In a QDialog an Enter key that no widget consumes clicks the default button. The Enter tests
    // need one to notice a key that got through.
    ok_->setDefault(true);
    auto* layout = new QVBoxLayout(&dialog_);
    layout->addWidget(grid_);
    layout->addWidget(after_);
    layout->addWidget(ok_);
    // Small enough that 40 rows do not fit. Without a scroll range, setValue(5) would be clamped
    // to 0 and the scroll test would move nothing.
    dialog_.resize(320, 240);
    editors_ = new GridCellEditors(grid_);
    text_ = new QLineEdit;
    list_ = new QComboBox;
    list_->addItems({QStringLiteral("one"), QStringLiteral("two")});
    // The ids returned here are what Shown() reports and what the signals carry as their first
    // argument.
    textId_ = editors_->Add(text_, GridCellEditors::Fit::WholeCell);
    listId_ = editors_->Add(list_, GridCellEditors::Fit::CellWidth);
    dialog_.show();
    dialog_.activateWindow();
    // A widget has the keyboard focus only while its window is active, so without this wait the
    // hasFocus() checks could fail by timing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog_));
    // Installed last, so focus changes while the dialog comes up are not counted.
    after_->installEventFilter(&afterFocus_);
  }

  // visualRect gives viewport coordinates. An open editor is a child of the viewport, so its
  // geometry() can be compared directly.
  QRect CellRect(int row, int column) const { return grid_->visualRect(model_.index(row, column)); }

  // The grid, the box and the button are children of this dialog and are deleted with it; the
  // plain pointers below do not own them.
  QDialog dialog_;
  QStandardItemModel model_;
  QTableView* grid_ = nullptr;
  QLineEdit* after_ = nullptr;
  QPushButton* ok_ = nullptr;
  GridCellEditors* editors_ = nullptr;
  QLineEdit* text_ = nullptr;
  QComboBox* list_ = nullptr;
  int textId_ = -1;
  int listId_ = -1;
  FocusCounter afterFocus_;
};

TEST_F(CellEditorsTest, AnEditorCoversItsCellAndMovesWithItWhenTheGridScrolls) {
  editors_->Open(textId_, 1, 1);
  EXPECT_EQ(text_->parentWidget(), grid_->viewport());
  EXPECT_TRUE(text_->isVisible());
  EXPECT_TRUE(text_->hasFocus());
  EXPECT_EQ(text_->geometry(), CellRect(1, 1));

  QSignalSpy left(editors_, &GridCellEditors::EditorLeft);
  // The bar counts whole rows here: 5 puts row 5 at the top and rows 0 to 4 above the viewport,
  // where coordinates are negative.
  grid_->verticalScrollBar()->setValue(5);
  QApplication::processEvents();
  // Still shown, still focused, still over row 1, which moved up out of sight.
  EXPECT_TRUE(text_->isVisible());
  EXPECT_TRUE(text_->hasFocus());
  EXPECT_EQ(text_->geometry(), CellRect(1, 1));
  EXPECT_LT(text_->geometry().bottom(), 0);
  grid_->verticalScrollBar()->setValue(0);
  EXPECT_EQ(text_->geometry(), CellRect(1, 1));
  EXPECT_GE(text_->geometry().top(), 0);

  // A column that grows or moves takes the editor along.
  grid_->horizontalHeader()->resizeSection(0, 150);
  // The first resize shifted cell (1, 1) sideways, this one changes its width; the editor has to
  // follow both.
  grid_->horizontalHeader()->resizeSection(1, 90);
  EXPECT_EQ(text_->geometry(), CellRect(1, 1));
  EXPECT_EQ(left.count(), 0);
}

TEST_F(CellEditorsTest, AListTakesTheCellsWidthAndKeepsItsOwnHeight) {
  // A row 60 high keeps the cell's height apart from the box's size hint. With equal heights the
  // last check could not tell the two rules apart.
  grid_->verticalHeader()->resizeSection(2, 60);
  editors_->Open(listId_, 2, 2);
  const QRect cell = CellRect(2, 2);
  EXPECT_EQ(list_->geometry().topLeft(), cell.topLeft());
  EXPECT_EQ(list_->width(), cell.width());
  EXPECT_EQ(list_->height(), list_->sizeHint().height());
  EXPECT_NE(list_->height(), cell.height());
}

TEST_F(CellEditorsTest, OpeningAnotherEditorOrHidingHandsTheFocusToTheGridQuietly) {
  QSignalSpy left(editors_, &GridCellEditors::EditorLeft);
  QSignalSpy focused(editors_, &GridCellEditors::GridFocused);
  // Opening the second editor hides the first while it has the focus. Qt passes the focus of a
  // hidden widget to the next one in the tab order, which is what the counter on after_ would
  // catch.
  editors_->Open(textId_, 0, 0);
  editors_->Open(listId_, 3, 1);
  EXPECT_FALSE(text_->isVisible());
  EXPECT_TRUE(list_->hasFocus());
  EXPECT_EQ(editors_->Shown(), listId_);
  EXPECT_EQ(editors_->Row(), 3);
  EXPECT_EQ(editors_->Column(), 1);

  editors_->Hide();
  EXPECT_FALSE(list_->isVisible());
  EXPECT_EQ(editors_->Shown(), -1);
  EXPECT_TRUE(grid_->hasFocus());
  // The control after the grid never saw the focus pass by.
  EXPECT_EQ(afterFocus_.gained, 0);
  EXPECT_EQ(left.count(), 0);
  EXPECT_EQ(focused.count(), 0);
}

TEST_F(CellEditorsTest, EnterInAnEditorIsReportedAndGoesNoFurther) {
  QSignalSpy enter(editors_, &GridCellEditors::EnterPressed);
  QSignalSpy okClicked(ok_, &QPushButton::clicked);
  // QLineEdit emits returnPressed while handling the key itself, so a count of 0 shows that the
  // key was taken before it reached the line edit.
  QSignalSpy returnPressed(text_, &QLineEdit::returnPressed);
  editors_->Open(textId_, 0, 1);
  QTest::keyClick(text_, Qt::Key_Return);
  editors_->Open(listId_, 0, 2);
  // Key_Return is the main key and Key_Enter the one on the number pad; both have to be reported.
  QTest::keyClick(list_, Qt::Key_Enter);
  ASSERT_EQ(enter.count(), 2);
  EXPECT_EQ(enter[0][0].toInt(), textId_);
  EXPECT_EQ(enter[1][0].toInt(), listId_);
  EXPECT_EQ(okClicked.count(), 0);
  EXPECT_EQ(returnPressed.count(), 0);
  // Reporting Enter does not move the focus; where it goes next is left to whoever receives the
  // signal.
  EXPECT_TRUE(list_->hasFocus());
}

TEST_F(CellEditorsTest, FocusLeavingForAnotherControlIsReportedButNotForAnotherWindow) {
  QSignalSpy left(editors_, &GridCellEditors::EditorLeft);
  editors_->Open(textId_, 0, 1);
  // A message box coming up takes the activation, not a control of the dialog.
  QTimer::singleShot(0, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
  });
  // information() blocks in an event loop of its own. The timer is therefore set beforehand and
  // closes the box from inside that loop; otherwise the test would hang here.
  QMessageBox::information(&dialog_, QStringLiteral("t"), QStringLiteral("m"));
  // The editor gets the focus back only once the dialog is the active window again, so activation
  // is requested and awaited before checking.
  dialog_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog_));
  EXPECT_TRUE(text_->hasFocus());
  EXPECT_EQ(left.count(), 0);

  after_->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(left.count(), 1);
  EXPECT_EQ(left[0][0].toInt(), textId_);
  // Reporting does not hide: the rules decide.
  EXPECT_TRUE(text_->isVisible());
}

// The drop-down of a list editor is a window of its own: the list opening
// it has not left, whatever focus events the drop-down brings.
TEST_F(CellEditorsTest, AListOpeningItsDropDownHasNotLeft) {
  QSignalSpy left(editors_, &GridCellEditors::EditorLeft);
  editors_->Open(listId_, 1, 1);
  ASSERT_TRUE(list_->hasFocus());
  list_->showPopup();
  QApplication::processEvents();
  QWidget* dropDown = list_->view();
  // Puts the focus into the drop-down's view explicitly, so the check does not depend on whether
  // opening the popup moves it there.
  dropDown->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(left.count(), 0);
  list_->hidePopup();
  QApplication::processEvents();
  EXPECT_TRUE(list_->isVisible());
  EXPECT_EQ(left.count(), 0);
}

TEST_F(CellEditorsTest, APressOnACellIsReportedAfterTheGridMadeItCurrent) {
  QSignalSpy left(editors_, &GridCellEditors::EditorLeft);
  QSignalSpy focused(editors_, &GridCellEditors::GridFocused);
  QModelIndex currentAtPress;
  // A QSignalSpy records arguments only, so this slot notes the grid's current cell at the moment
  // of the signal. Emitted before the view handled the press, the signal would find the former
  // cell here.
  QObject::connect(editors_, &GridCellEditors::CellPressed,
                   [&] { currentAtPress = grid_->currentIndex(); });
  QSignalSpy pressed(editors_, &GridCellEditors::CellPressed);
  editors_->Open(textId_, 0, 1);
  const QModelIndex target = model_.index(2, 2);
  // The click goes to the viewport, as item views receive their mouse events there and CellRect is
  // in its coordinates.
  QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {}, CellRect(2, 2).center());
  // The press took the focus from the editor to the grid, then chose the cell.
  EXPECT_EQ(left.count(), 1);
  EXPECT_EQ(focused.count(), 1);
  ASSERT_EQ(pressed.count(), 1);
  EXPECT_EQ(pressed[0][0].toModelIndex(), target);
  EXPECT_EQ(currentAtPress, target);

  // The grid gaining the focus by Tab is reported too.
  after_->setFocus(Qt::TabFocusReason);
  // The focus had to go to after_ first, because setFocus on a widget that already has it brings
  // no FocusIn. The count rises from 1 to 2.
  grid_->setFocus(Qt::BacktabFocusReason);
  EXPECT_EQ(focused.count(), 2);
}

TEST_F(CellEditorsTest, EditorsStandRightAfterTheGridInTheTabOrder) {
  // Tab from either editor, or from the grid, reaches the control that follows the grid.
  editors_->Open(textId_, 0, 1);
  QTest::keyClick(text_, Qt::Key_Tab);
  EXPECT_TRUE(after_->hasFocus());
  editors_->Open(listId_, 0, 2);
  QTest::keyClick(list_, Qt::Key_Tab);
  EXPECT_TRUE(after_->hasFocus());
  editors_->Hide();
  grid_->setFocus(Qt::TabFocusReason);
  // A QTableView uses Tab to step between cells by default. The index is kept to show that Tab
  // left the current cell alone and moved the focus instead.
  const QModelIndex current = grid_->currentIndex();
  QTest::keyClick(grid_, Qt::Key_Tab);
  EXPECT_TRUE(after_->hasFocus());
  EXPECT_EQ(grid_->currentIndex(), current);
}

TEST(EnterMovesOn, EnterInAListMovesTheFocusOnInsteadOfPressingTheDefaultButton) {
  QDialog dialog;
  auto* list = new QComboBox(&dialog);
  list->addItems({QStringLiteral("a"), QStringLiteral("b")});
  auto* next = new QLineEdit(&dialog);
  auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
  ok->setDefault(true);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(list);
  layout->addWidget(next);
  layout->addWidget(ok);
  model::EnterMovesFocusOn(list);
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  QSignalSpy okClicked(ok, &QPushButton::clicked);

  // The focus is put back before each key, because the Enter before it has moved it to the next
  // control.
  list->setFocus(Qt::TabFocusReason);
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_TRUE(next->hasFocus());
  list->setFocus(Qt::TabFocusReason);
  QTest::keyClick(list, Qt::Key_Enter);
  EXPECT_TRUE(next->hasFocus());
  EXPECT_EQ(okClicked.count(), 0);
  EXPECT_TRUE(dialog.isVisible());
  // Other keys still reach the list.
  list->setFocus(Qt::TabFocusReason);
  QTest::keyClick(list, Qt::Key_Down);
  // The box starts at index 0, as the first item added to an empty QComboBox becomes current, so
  // one Down gives 1.
  EXPECT_EQ(list->currentIndex(), 1);
}

}  // namespace
