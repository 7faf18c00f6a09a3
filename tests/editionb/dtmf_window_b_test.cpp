// Brenlow's DTMF dialog as the user meets it: opened from the tree over a
// full data set, the own-ID grid beside the memory codes, cells edited by
// double click, Enter and a click elsewhere, stored by OK and dropped by
// Cancel, and its captions whole in the three languages.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <functional>
#include <vector>

#include "brenlow_windows_fixture.h"
#include "editors/ui/editor_text_box.h"
#include "model/data_set.h"
#include "model/lang_text.h"
#include "platform/codec.h"
#include "signalling/ui/frm_dtmf.h"

namespace {

using editortest::Child;
using signalling::ui::FrmDTMF;
const auto& kLanguages = brenlowtest::kLanguageSuffixes;

auto& OwnIds() { return model::Working().DTMFOwnIds; }

QTableView* GridOf(QWidget* dialog) { return Child<QTableView>(dialog, "MSFlexGrid1"); }

QString CellText(QTableView* grid, int row, int col) {
  return grid->model()->index(row - 1, col).data().toString();
}

// A double click on grid row `row` (1 to 250), column `col`.
void DoubleClickCell(QTableView* grid, int row, int col) {
  const QModelIndex cell = grid->model()->index(row - 1, col);
  grid->scrollTo(cell);
  const QPoint at = grid->visualRect(cell).center();
  QWidget* viewport = grid->viewport();
  // A press makes the cell the pressed one; the double click then opens it.
  QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
  QMouseEvent twice(QEvent::MouseButtonDblClick, at, viewport->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &twice);
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
  QApplication::processEvents();
}

void ClickCell(QTableView* grid, int row, int col) {
  const QModelIndex cell = grid->model()->index(row - 1, col);
  grid->scrollTo(cell);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
  QApplication::processEvents();
}

class BrenlowDtmfWindow : public brenlowtest::BrenlowWindows {
 protected:
  void SetUp() override {
    BrenlowWindows::SetUp();
    StartWithFullData();
    // Entry 2 (row 3) out of use, holding a name; entry 5 with response 0.
    OwnIds()[2].Valid = 0;
    platform::SetFixedText(OwnIds()[2].Name, u"Spare");
    OwnIds()[5].UncodeAck = 0;
  }
  // Opens the dialog from its tree node and lets `drive` work it; one left
  // open is cancelled, one whose OK timer runs closes itself.
  void WithDialog(const std::function<void(FrmDTMF*)>& drive) {
    bool opened = false;
    testsupport::AnswerNextModal([&](QWidget* modal) {
      auto* dialog = qobject_cast<FrmDTMF*>(modal);
      ASSERT_NE(dialog, nullptr);
      opened = true;
      EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
      drive(dialog);
      if (dialog->isVisible() && !dialog->OKTimer->isActive()) dialog->reject();
    });
    ClickNode(QStringLiteral("N24"));
    EXPECT_TRUE(opened);
  }
};

TEST_F(BrenlowDtmfWindow, CellsEditedInTheGridAreStoredByOk) {
  WithDialog([](FrmDTMF* dialog) {
    // The own-ID frame stands right of the memory codes; the single own ID
    // and its response are hidden but filled.
    auto* frame = Child<QGroupBox>(dialog, "Frame2");
    EXPECT_EQ(frame->title(), model::LangText(30700));
    EXPECT_GT(frame->geometry().left(), dialog->Frame1->geometry().right());
    EXPECT_FALSE(dialog->Text3->isVisible());
    EXPECT_FALSE(dialog->Combo1[signalling::kResponseList]->isVisible());
    EXPECT_EQ(dialog->Text3->text().size(), 3);
    QTableView* grid = GridOf(dialog);
    EXPECT_EQ(grid->model()->rowCount(), 250);
    EXPECT_EQ(grid->model()->headerData(3, Qt::Horizontal).toString(), model::LangText(30713));
    EXPECT_EQ(CellText(grid, 250, 0), QStringLiteral("250"));
    EXPECT_EQ(CellText(grid, 3, 1), QString());
    const QStringList chain = testsupport::TabChain(dialog);
    const qsizetype at = chain.indexOf(QStringLiteral("MSFlexGrid1"));
    ASSERT_GT(at, 0);
    EXPECT_EQ(chain[at - 1], QStringLiteral("CommandSpecial"));
    EXPECT_EQ(chain[at + 1], QStringLiteral("CommandOK"));

    // The free row's name cell opens its code; letters are dropped; Enter
    // moves on and commits.
    auto* code = Child<QLineEdit>(dialog, "Text1_0");
    DoubleClickCell(grid, 3, 3);
    ASSERT_TRUE(code->isVisible());
    EXPECT_TRUE(code->hasFocus());
    EXPECT_EQ(code->geometry(), grid->visualRect(grid->model()->index(2, 1)));
    QTest::keyClicks(code, QStringLiteral("4a2"));
    EXPECT_EQ(code->text(), QStringLiteral("42"));
    // The open editor scrolls with its cell.
    grid->verticalScrollBar()->setValue(1);
    QApplication::processEvents();
    EXPECT_EQ(code->geometry(), grid->visualRect(grid->model()->index(2, 1)));
    grid->verticalScrollBar()->setValue(0);
    QTest::keyClick(code, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(code->isVisible());
    EXPECT_FALSE(code->hasFocus());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(CellText(grid, 3, 1), QStringLiteral("042"));
    EXPECT_EQ(CellText(grid, 3, 3), QStringLiteral("Spare"));

    // A name typed over the selected old one, committed by a click on another cell.
    auto* name = Child<QLineEdit>(dialog, "Text1_1");
    DoubleClickCell(grid, 6, 3);
    ASSERT_TRUE(name->isVisible());
    EXPECT_EQ(name->selectedText(), QStringLiteral("DTMF ID 6"));
    QTest::keyClicks(name, QStringLiteral("North"));
    ClickCell(grid, 1, 1);
    EXPECT_FALSE(name->isVisible());
    EXPECT_EQ(CellText(grid, 6, 3), QStringLiteral("North"));

    // A response chosen from the list is stored at once; a click in a code
    // box hides the list.
    auto* response = Child<QComboBox>(dialog, "Combo2");
    DoubleClickCell(grid, 6, 2);
    ASSERT_TRUE(response->isVisible());
    EXPECT_EQ(response->currentIndex(), 0);
    QTest::keyClick(response, Qt::Key_Down);
    EXPECT_EQ(CellText(grid, 6, 2), model::LangText(1651));
    QTest::mouseClick(dialog->Text2[0], Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(response->isVisible());
    // Not stored before OK.
    EXPECT_EQ(OwnIds()[2].Valid, 0);
    dialog->CommandOK->click();
  });
  const model::DTMFOwnIdEntry& freed = OwnIds()[2];
  EXPECT_EQ(freed.Valid, 1);
  EXPECT_EQ(QByteArray(freed.Code, 3), QByteArray("042"));
  EXPECT_EQ(platform::FixedText(freed.Name), QStringLiteral("Spare"));
  EXPECT_EQ(platform::FixedText(OwnIds()[5].Name), QStringLiteral("North"));
  EXPECT_EQ(OwnIds()[5].UncodeAck, 1);
}

TEST_F(BrenlowDtmfWindow, CancelLeavesTheListAsItWas) {
  std::vector<char> before(sizeof OwnIds());
  std::memcpy(before.data(), OwnIds().data(), before.size());
  WithDialog([](FrmDTMF* dialog) {
    QTableView* grid = GridOf(dialog);
    // The clipboard keys work in the code box; a paste keeps its digits.
    DoubleClickCell(grid, 1, 1);
    auto* code = Child<QLineEdit>(dialog, "Text1_0");
    QApplication::clipboard()->setText(QStringLiteral("7.1"));
    QTest::keyClick(code, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(code->text(), QStringLiteral("71"));
    QTest::keyClick(code, Qt::Key_Return);
    EXPECT_EQ(CellText(grid, 1, 1), QStringLiteral("071"));
    // An emptied code takes the entry out of use.
    DoubleClickCell(grid, 2, 1);
    QTest::keyClick(code, Qt::Key_Delete);
    QTest::keyClick(code, Qt::Key_Return);
    EXPECT_EQ(CellText(grid, 2, 1), QString());
    EXPECT_EQ(CellText(grid, 2, 3), QString());
    DoubleClickCell(grid, 4, 3);
    QTest::keyClicks(Child<QLineEdit>(dialog, "Text1_1"), QStringLiteral("Gone"));
    dialog->CommandCancel->click();
  });
  EXPECT_EQ(std::memcmp(before.data(), OwnIds().data(), before.size()), 0);
}

TEST_F(BrenlowDtmfWindow, NoCaptionIsCutInAnyLanguageWithAnEditorOpen) {
  testsupport::ForEachLanguage([&](int16_t language) {
    const QString suffix = QLatin1String(kLanguages[language]);
    FrmDTMF dialog(&Window());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(testsupport::ClippedTexts(&dialog), QStringList()) << suffix.toStdString();
    // The three columns fit a screen 1280 pixels wide.
    EXPECT_LE(dialog.frameGeometry().width(), 1280) << suffix.toStdString();
    QTableView* grid = GridOf(&dialog);
    DoubleClickCell(grid, 2, 1);
    EXPECT_TRUE(Child<QLineEdit>(&dialog, "Text1_0")->isVisible());
    testsupport::SaveScreenshot(&dialog, QStringLiteral("brenlow-dtmf-code-editor-") + suffix);
    DoubleClickCell(grid, 2, 2);
    auto* response = Child<QComboBox>(&dialog, "Combo2");
    EXPECT_TRUE(response->isVisible());
    EXPECT_EQ(testsupport::ClippedTexts(&dialog), QStringList()) << suffix.toStdString();
    testsupport::SaveScreenshot(&dialog, QStringLiteral("brenlow-dtmf-response-") + suffix);
    dialog.reject();
  });
}

}  // namespace
