// The shared window-test helpers catch what they are for: texts shown in
// part, and modal dialogs answered from the test.
#include "support/gui_helpers.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <memory>

#include "support/test_env.h"

namespace {

// Checks the helpers other window tests lean on against widgets whose outcome is known beforehand.
// The clipping tests set a control, header section or table cell too narrow for its text, expect
// one finding, then widen it and expect none, so a helper that reports everything or nothing fails
// either way. The modal test queues an answer first and then opens a real dialog, whose result
// shows whether the answer ran.
TEST(ClippedTexts, FindsControlsNarrowerThanTheirTexts) {
  const QString text = QStringLiteral("A caption that needs some room");
  struct Case {
    const char* name;
    // Builds the control at the given width under the parent, which owns and deletes it.
    std::function<QWidget*(QWidget* parent, int width)> make;
  };
  const Case cases[] = {
      {"label",
       [&](QWidget* p, int w) {
         auto* l = new QLabel(text, p);
         l->setGeometry(0, 0, w, 30);
         return l;
       }},
      {"button",
       [&](QWidget* p, int w) {
         // The ampersand marks an access key and is not drawn as a character of the caption.
         auto* b = new QPushButton(QStringLiteral("&") + text, p);
         b->setGeometry(0, 0, w, 30);
         return b;
       }},
      {"group box",
       [&](QWidget* p, int w) {
         auto* g = new QGroupBox(text, p);
         g->setGeometry(0, 0, w, 60);
         return g;
       }},
      {"tree item",
       [&](QWidget* p, int w) {
         auto* t = new QTreeWidget(p);
         t->setHeaderHidden(true);
         new QTreeWidgetItem(t, {text});
         t->setGeometry(0, 0, w, 80);
         return t;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget narrow;
    // At 40 pixels the thirty-character text cannot fit, although the window around the control is
    // 600 wide: the control cuts it, not the window.
    c.make(&narrow, 40);
    narrow.resize(600, 200);
    narrow.show();
    EXPECT_EQ(testsupport::ClippedTexts(&narrow).size(), 1)
        << testsupport::ClippedTexts(&narrow).join(u'\n').toStdString();
    QWidget wide;
    c.make(&wide, 500);
    wide.resize(600, 200);
    wide.show();
    EXPECT_EQ(testsupport::ClippedTexts(&wide), QStringList());
  }
}

TEST(ClippedTexts, FindsHeaderSectionsNarrowerThanTheirCaptions) {
  QStandardItemModel model(3, 2);
  model.setHorizontalHeaderLabels({QStringLiteral("Receive Frequency"), QStringLiteral("X")});
  QTableView view;
  view.setModel(&model);
  view.resize(500, 200);
  view.show();
  view.horizontalHeader()->resizeSection(0, 20);
  EXPECT_EQ(testsupport::ClippedTexts(&view).size(), 1);
  view.horizontalHeader()->resizeSection(0, 300);
  EXPECT_EQ(testsupport::ClippedTexts(&view), QStringList());
  // A hidden section shows nothing to cut.
  view.horizontalHeader()->resizeSection(0, 20);
  // The section was narrowed to 20 again just before, so only hiding it can explain the empty
  // result.
  view.setColumnHidden(0, true);
  EXPECT_EQ(testsupport::ClippedTexts(&view), QStringList());
}

// The cells of the rows in view: a text wider than its column is found,
// unless hovering over the cell shows the whole text; a row out of view and
// an empty cell are passed over.
TEST(ClippedTexts, FindsCellsNarrowerThanTheirTexts) {
  class TipView : public QTableView {
   protected:
    bool viewportEvent(QEvent* event) override {
      if (event->type() != QEvent::ToolTip) return QTableView::viewportEvent(event);
      auto* help = static_cast<QHelpEvent*>(event);
      // The event's position is relative to the viewport, which is what indexAt() expects; the tip
      // itself needs the global position.
      QToolTip::showText(help->globalPos(), indexAt(help->pos()).data().toString(), viewport());
      return true;
    }
  };
  QStandardItemModel model(200, 2);
  model.setItem(0, 0, new QStandardItem(QStringLiteral("Mixed A+D")));
  // Column 1 stays 20 wide throughout, so this text would add a second finding if rows out of view
  // were counted.
  model.setItem(199, 1, new QStandardItem(QStringLiteral("A row out of view")));
  for (QTableView* view : {new QTableView, static_cast<QTableView*>(new TipView)}) {
    // Both views exist before the loop starts; each is deleted at the end of its own pass.
    const std::unique_ptr<QTableView> owned(view);
    const bool tips = dynamic_cast<TipView*>(view) != nullptr;
    view->setModel(&model);
    view->resize(400, 200);
    view->show();
    view->setColumnWidth(0, 20);
    view->setColumnWidth(1, 20);
    // The plain view yields 1 for "Mixed A+D"; the view with tips yields 0, since hovering shows
    // the whole text.
    EXPECT_EQ(testsupport::ClippedTexts(view).size(), tips ? 0 : 1) << tips;
    view->setColumnWidth(0, 200);
    EXPECT_EQ(testsupport::ClippedTexts(view), QStringList()) << tips;
  }
}

TEST(AnswerNextModal, AnswersTheDialogThatOpensNext) {
  QDialog dialog;
  auto* layout = new QVBoxLayout(&dialog);
  auto* ok = new QPushButton(QStringLiteral("&OK"), &dialog);
  ok->setObjectName(QStringLiteral("CommandOK"));
  layout->addWidget(ok);
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  QWidget* seen = nullptr;
  // Must come before exec(), which does not return until the dialog is closed.
  testsupport::AnswerNextModal([&seen](QWidget* d) {
    seen = d;
    EXPECT_TRUE(testsupport::ClickButton(d, QStringLiteral("OK")));
  });
  EXPECT_EQ(dialog.exec(), QDialog::Accepted);
  EXPECT_EQ(seen, &dialog);
  // A button the dialog lacks gives false, so callers can check that their click happened.
  EXPECT_FALSE(testsupport::ClickButton(&dialog, QStringLiteral("Cancel")));
}

}  // namespace
