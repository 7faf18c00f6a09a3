#pragma once

// Record editor dialogs as the user meets them: the program started up to its
// main window over a full data set, a row opened in its editor from the grid
// by Enter or a double click, and the controls found by their names.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <functional>
#include <memory>

#include "editors/ui/record_editor_dialog.h"
#include "shell/grid_model.h"
#include "shell/shell_fixture.h"
#include "shell/ui/dialog_seams.h"
#include "shell/ui/frm_main.h"
#include "shell/ui/grid_view.h"
#include "support/full_data_set.h"
#include "support/gui_helpers.h"

namespace editortest {

using editors::ui::RecordEditorDialog;
using shell::ui::frmMain;
using shell::ui::ListGridView;

// Finds a control of a dialog by its object name.
template <typename W>
W* Child(QWidget* dialog, const char* name) {
  W* widget = dialog->findChild<W*>(QLatin1String(name));
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

// The buttons every record editor has, each with an access key of its own.
inline const QStringList kStepButtons = {
    QStringLiteral("CommandOK"), QStringLiteral("CommandCancel"), QStringLiteral("Command_Prev"),
    QStringLiteral("Command_Next")};

// The user gives a box the focus and types into it.
inline void TypeInto(QWidget* box, const QString& text) {
  box->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  QTest::keyClicks(box, text);
}

class EditorDialogTest : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    shell::ui::RegisterDialogs();
    shell::Startup().ShowFirstRunDialog = {};
  }
  void TearDown() override {
    window_.reset();
    shell::ui::Dialogs() = savedDialogs_;
    ShellTest::TearDown();
  }

  // The program started up to its main window, over a full data set.
  frmMain& StartWithFullData() {
    shell::Startup().ShowMainWindow = [this] {
      window_ = std::make_unique<frmMain>();
      window_->show();
    };
    shell::Main({QStringLiteral("en_US"), QStringList{}});
    testsupport::FillFullDataSet();
    shell::ShowListByData();
    return *window_;
  }
  frmMain& Window() { return *window_; }
  ListGridView* Grid(int16_t kind) {
    Window().ShowGrid(kind);
    return Window().GridView(kind);
  }
  QString Cell(int16_t kind, int32_t row, int column) {
    return shell::Grid(kind).CellText(row, column);
  }
  // Clicks the tree node whose key is `key` ("N29", "C172").
  void ClickNode(const QString& key) {
    for (QTreeWidgetItemIterator it(Window().TreeView()); *it; ++it) {
      if ((*it)->data(0, Qt::UserRole).toString() != key) continue;
      emit Window().TreeView()->itemClicked(*it, 0);
      return;
    }
    ADD_FAILURE() << "no tree node " << key.toStdString();
  }

  // Opens a row of a grid by Enter (or a double click) and lets `drive` work
  // the editor; an editor `drive` leaves open is cancelled.
  void OpenRow(int16_t kind, int32_t row, bool doubleClick,
               const std::function<void(RecordEditorDialog*)>& drive) {
    ListGridView* view = Grid(kind);
    QApplication::processEvents();
    int column = 1;
    while (view->isColumnHidden(column)) ++column;
    const QModelIndex cell = view->model()->index(row - 1, column);
    view->scrollTo(cell);
    view->SetCurrentRow(row);
    QApplication::processEvents();
    bool opened = false;
    testsupport::AnswerNextModal([&](QWidget* modal) {
      auto* dialog = qobject_cast<RecordEditorDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      opened = true;
      QApplication::processEvents();
      drive(dialog);
      if (dialog->isVisible()) dialog->reject();
    });
    if (doubleClick) {
      const QPoint at = view->visualRect(cell).center();
      QMouseEvent click(QEvent::MouseButtonDblClick, at, view->viewport()->mapToGlobal(at),
                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(view->viewport(), &click);
    } else {
      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QApplication::sendEvent(view, &enter);
    }
    EXPECT_TRUE(opened) << "kind " << kind << " row " << row;
  }

  shell::ui::DialogSeams savedDialogs_ = shell::ui::Dialogs();
  std::unique_ptr<frmMain> window_;
};

}  // namespace editortest
