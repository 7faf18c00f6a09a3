// Translating a whole window: captions by the ids they keep, menu items whose
// numeric caption becomes their id, toolbar tool tips translated once, and
// the font only when the language file names one.
#include "shell/ui/apply_language.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>

#include "model/lang_text.h"
#include "platform/program_paths.h"
#include "platform/ui/message_box_notifier.h"
#include "support/gui_helpers.h"
#include "support/test_env.h"

namespace {

using shell::ui::ApplyLanguage;
using shell::ui::kTextIdProperty;

// Runs on two small language files in a temporary folder, so that each test knows exactly which
// text ids exist and which are missing.
class ApplyLanguageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir().mkpath(dir_.filePath(QStringLiteral("language"))));
    // Language 1. It has no texts 20 and 21, so applying it must leave the font alone.
    Write("english.ini", "[OTHER]\n0=Zero\n1001=New\n1002=Open\n5=Window\n7=Label\n8=Button\n");
    // Language 2. It lacks text 8, which the second half of the test needs for a missing text, and
    // it names a font with texts 20 and 21.
    Write("chinese.ini", "[OTHER]\n1001=新建\n1002=打开\n5=窗口\n7=标签\n20=Serif\n21=17\n");
    platform::ProgramPaths::SetProgramFolder(dir_.path());
    // Comes after the change of folder, so that texts kept from the folder used before do not
    // answer for the files just written.
    model::ClearLanguageCache();
    model::SetLanguageIndex(1);
  }
  // Folder, language and cached texts are shared by the whole test program, so they are put back
  // here, before dir_ is destroyed and removes its files.
  void TearDown() override {
    model::SetLanguageIndex(1);
    platform::ProgramPaths::SetProgramFolder(testsupport::SourceResourcesFolder());
    model::ClearLanguageCache();
  }
  // A failed ASSERT returns from this helper only and SetUp runs on, but gtest then skips the test
  // body because the failure is fatal.
  void Write(const char* name, const char* text) {
    ASSERT_TRUE(testsupport::WriteFileBytes(dir_.filePath(QStringLiteral("language/")) + name,
                                            QByteArray(text)));
  }

  QTemporaryDir dir_;
};

TEST_F(ApplyLanguageTest, EveryKindOfControlFollowsItsRule) {
  QMainWindow form;
  // Window, labels and buttons carry their text id in a property, whereas the menu entries and
  // tool tips below start with the id as their caption.
  form.setProperty(kTextIdProperty, 5);
  QMenu* menu = form.menuBar()->addMenu(QStringLiteral("1002"));
  QAction* item = menu->addAction(QStringLiteral("1001"));
  // A caption that is not a number has no id and must come through unchanged.
  QAction* fixed = menu->addAction(QStringLiteral("&Previous"));
  QToolBar* toolbar = form.addToolBar(QString());
  QAction* button = toolbar->addAction(QString());
  button->setToolTip(QStringLiteral("1001"));
  QAction* up = toolbar->addAction(QString());
  up->setToolTip(QStringLiteral("Up"));
  auto* label = new QLabel(QStringLiteral("design"), &form);
  label->setProperty(kTextIdProperty, 7);
  auto* zeroLabel = new QLabel(QStringLiteral("design"), &form);
  zeroLabel->setProperty(kTextIdProperty, 0);
  auto* push = new QPushButton(QStringLiteral(">>"), &form);
  push->setProperty(kTextIdProperty, 0);
  auto* translated = new QPushButton(QStringLiteral("design"), &form);
  translated->setProperty(kTextIdProperty, 8);
  // Taken before the first run, to show that a language without font texts changes nothing.
  const QFont before = form.font();

  ApplyLanguage(&form);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Window"));
  EXPECT_EQ(menu->title(), QStringLiteral("Open"));
  EXPECT_EQ(item->text(), QStringLiteral("New"));
  // The caption now reads "New" and no longer holds the number, so the id has to be kept in the
  // property for the next language switch to find text 1001.
  EXPECT_EQ(item->property(kTextIdProperty).toInt(), 1001);
  EXPECT_EQ(fixed->text(), QStringLiteral("&Previous"));
  EXPECT_EQ(button->toolTip(), QStringLiteral("New"));
  EXPECT_EQ(up->toolTip(), QStringLiteral("Up"));
  EXPECT_EQ(label->text(), QStringLiteral("Label"));
  // A label with id 0 shows text 0; another control with id 0 keeps its caption.
  EXPECT_EQ(zeroLabel->text(), QStringLiteral("Zero"));
  EXPECT_EQ(push->text(), QStringLiteral(">>"));
  EXPECT_EQ(translated->text(), QStringLiteral("Button"));
  EXPECT_EQ(form.font(), before);

  // After a language switch the menus follow; the toolbar keeps the first language.
  model::SetLanguageIndex(2);
  // The second run works on controls that are already translated, so it shows which of them still
  // know their id.
  ApplyLanguage(&form);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("窗口"));
  EXPECT_EQ(menu->title(), QStringLiteral("打开"));
  EXPECT_EQ(item->text(), QStringLiteral("新建"));
  // No id was kept for the tool tip: the first run turned "1001" into "New", which is not a
  // number, so this run passes over it.
  EXPECT_EQ(button->toolTip(), QStringLiteral("New"));
  EXPECT_EQ(label->text(), QStringLiteral("标签"));
  // A text missing in the language is empty.
  EXPECT_EQ(translated->text(), QString());
  // Texts 20 and 21 name the font.
  EXPECT_EQ(form.font().family(), QStringLiteral("Serif"));
  // Text 21 is "17" and is used as the size in points.
  EXPECT_EQ(form.font().pointSize(), 17);
}

// The program's message boxes show their buttons in the chosen language.
TEST(MessageButtonCaption, MessageBoxesSpeakTheChosenLanguage) {
  const testsupport::ScopedProgramFolders folders;
  platform::MessageBoxNotifier notifier;
  // The notifier gets the function, not fixed texts, so one notifier can serve all the languages
  // of the loop below.
  notifier.SetButtonCaptions(&shell::ui::MessageButtonCaption);
  // One row for each language, found by language - 1. A row joins the captions of four boxes: OK
  // and Cancel, Yes and No, Cancel and Retry, then Abort, Retry and Ignore.
  const QStringList expected[] = {
      {QStringLiteral("&OK"), QStringLiteral("&Cancel"), QStringLiteral("&Yes"),
       QStringLiteral("&No"), QStringLiteral("&Cancel"), QStringLiteral("Retry"),
       QStringLiteral("Abort"), QStringLiteral("Retry"), QStringLiteral("Ignore")},
      {QStringLiteral("确定(&O)"), QStringLiteral("取消(&C)"), QStringLiteral("是(&Y)"),
       QStringLiteral("否(&N)"), QStringLiteral("取消(&C)"), QStringLiteral("重试"),
       QStringLiteral("中止"), QStringLiteral("重试"), QStringLiteral("忽略")},
      {QStringLiteral("確定(&O)"), QStringLiteral("取消(&C)"), QStringLiteral("是(&Y)"),
       QStringLiteral("否(&N)"), QStringLiteral("取消(&C)"), QStringLiteral("重試"),
       QStringLiteral("中止"), QStringLiteral("重試"), QStringLiteral("忽略")},
  };
  testsupport::ForEachLanguage([&](int16_t language) {
    QStringList shown;
    for (const platform::Buttons buttons :
         {platform::Buttons::OkCancel, platform::Buttons::YesNo, platform::Buttons::RetryCancel,
          platform::Buttons::AbortRetryIgnore}) {
      // Has to be set up before Ask, which does not return until the box is closed.
      testsupport::AnswerNextModal([&shown](QWidget* widget) {
        auto* box = static_cast<QMessageBox*>(widget);
        // button() gives null for a button the box does not have, so each box adds just its own.
        // This list sets the order, which is why Cancel comes before Retry in the expected rows.
        for (const QMessageBox::StandardButton standard :
             {QMessageBox::Ok, QMessageBox::Cancel, QMessageBox::Yes, QMessageBox::No,
              QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore})
          if (QAbstractButton* button = box->button(standard)) shown << button->text();
        // Closes the box whatever its buttons are, also the one with Abort, Retry and Ignore,
        // which has no Cancel.
        box->reject();
      });
      notifier.Ask(QStringLiteral("?"), buttons, platform::Icon::Question, QString());
    }
    EXPECT_EQ(shown, expected[language - 1]) << language;
  });
}

// The details button of a long message speaks the chosen language, with
// its access key, and shows both its captions whole.
TEST(MessageButtonCaption, TheDetailsButtonSpeaksTheChosenLanguage) {
  const testsupport::ScopedProgramFolders folders;
  platform::MessageBoxNotifier notifier;
  notifier.SetButtonCaptions(&shell::ui::MessageButtonCaption);
  notifier.SetDetailsCaptions(&shell::ui::MessageDetailsCaption);
  // Each row holds the caption before the click and the one after it.
  const QStringList expected[] = {
      {QStringLiteral("Show &Details..."), QStringLiteral("Hide &Details...")},
      {QStringLiteral("显示详细信息(&D)..."), QStringLiteral("隐藏详细信息(&D)...")},
      {QStringLiteral("顯示詳細資訊(&D)..."), QStringLiteral("隱藏詳細資訊(&D)...")},
  };
  // Forty lines, long enough for the notifier to put the text behind a details button.
  const QString text = QString(QStringLiteral("Zones.CSV, row 1: changed\n")).repeated(40);
  testsupport::ForEachLanguage([&](int16_t language) {
    // `clipped` gathers cut-off texts in both states, because a button sized for one caption could
    // cut the other.
    QStringList shown, clipped;
    testsupport::AnswerNextModal([&](QWidget* widget) {
      auto* box = static_cast<QMessageBox*>(widget);
      for (QAbstractButton* button : box->buttons()) {
        // The details button is not one of the standard buttons, so it is found by its role; the
        // OK button of this box has another role and is skipped.
        if (box->buttonRole(button) != QMessageBox::ActionRole) continue;
        shown << button->text();
        clipped << testsupport::ClippedTexts(box);
        // The click is handled before it returns, so the new caption can be read at once.
        button->click();
        shown << button->text();
        clipped << testsupport::ClippedTexts(box);
      }
      box->reject();
    });
    notifier.Ask(text, platform::Buttons::Ok, platform::Icon::Information, QString());
    EXPECT_EQ(shown, expected[language - 1]) << language;
    EXPECT_EQ(clipped, QStringList()) << language;
  });
}

// Qt's own texts (its file dialog, the text boxes' context menus) follow
// the program's language, and English again after a switch back.
TEST(ToolkitLanguage, QtsOwnTextsFollowTheProgramsLanguage) {
  struct Case {
    int16_t language;
    const char* lookIn;
    const char* copy;
  } const cases[] = {
      {2, "查找范围：", "复制(&C)"},
      {3, "尋找於：", "複製(&C)"},
      {1, "Look in:", "&Copy"},
  };
  // English comes last on purpose: it tests the way back from a translated state and leaves
  // language 1 set for the tests that follow.
  for (const Case& c : cases) {
    model::SetLanguageIndex(c.language);
    // Choosing the language index is one step and bringing Qt's own texts in line is another; the
    // test does both, in this order.
    shell::ui::ApplyToolkitLanguage();
    // translate returns the source text when no installed translator knows it, so the English case
    // passes only once the Chinese translation no longer answers.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QString::fromUtf8(c.lookIn))
        << c.language;
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy"), QString::fromUtf8(c.copy))
        << c.language;
  }
}

}  // namespace
