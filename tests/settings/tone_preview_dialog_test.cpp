// The play buttons of the general settings dialog on new data, with a
// recording tone output or with the real output made without a device.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "datafile/change_test.h"
#include "model/lang_text.h"
#include "options_fixture.h"
#include "platform/notifier.h"
#include "settings/ui/frm_opt.h"
#include "settings/ui/qt_tone_output.h"
#include "tone_fakes.h"

namespace settingstest {
namespace {

using settings::ui::Frm_Opt;

// Presses the play buttons of a real Frm_Opt and checks what reaches the tone output, the button
// states and the messages. SetUp swaps the global output factory for one that makes recorders, so
// it must run before a test builds its dialog, and TearDown puts the saved factory back. The
// previews run on real time, so the tests let events run until Previewing() turns false.
class TonePreviewDialogTest : public OptionsTest {
 protected:
  void SetUp() override {
    OptionsTest::SetUp();
    settings::ui::ToneOutputFactory() = [this] {
      auto output = std::make_unique<RecordingToneOutput>();
      // The caller owns the output; the list keeps only a plain pointer, which must not be used
      // once that owner has destroyed it.
      outputs_.push_back(output.get());
      return output;
    };
  }
  void TearDown() override {
    // The installed factory captures this fixture, so it must not outlive it.
    settings::ui::ToneOutputFactory() = savedFactory_;
    OptionsTest::TearDown();
  }
  // Events run for `ms` milliseconds.
  static void Wait(int ms) {
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < ms) QTest::qWait(10);
  }
  static bool AnyPlayEnabled(Frm_Opt& dialog) {
    for (int g = 0; g < 3; ++g)
      if (dialog.Command_Play(g)->isEnabled()) return true;
    return false;
  }

  // Initialised when the fixture is constructed, before SetUp replaces the factory, so it holds
  // the one to restore.
  settings::ui::ToneOutputMaker savedFactory_ = settings::ui::ToneOutputFactory();
  std::vector<RecordingToneOutput*> outputs_;
  platform::RecordingNotifier notifier_;
  // Declared after the recorder it points to, so it is destroyed first.
  platform::ScopedNotifier scopedNotifier_{&notifier_};
};

TEST_F(TonePreviewDialogTest, PlayReadsEveryGroupAndPlaysItsOwnWhileTheDialogGoesOn) {
  Frm_Opt dialog;
  dialog.show();
  dialog.SetCurrentTab(9);
  QLineEdit* frequency = dialog.TextBox(settings::kToneFrequencyBox + 12);
  frequency->setFocus(Qt::TabFocusReason);
  frequency->selectAll();
  QTest::keyClicks(frequency, QStringLiteral("250"));
  // click() does not move the focus, so the box with 250 is never left. Its correction has to come
  // from the play button's own reading of the groups.
  dialog.Command_Play(0)->click();
  // The boxes of every group were corrected and stored, group 0 plays.
  EXPECT_EQ(frequency->text(), QStringLiteral("0"));
  EXPECT_EQ(dialog.Rules().ToneCopy().O[2].Freq, 0);
  EXPECT_TRUE(dialog.Previewing());
  EXPECT_FALSE(AnyPlayEnabled(dialog));
  // A second click while it plays does nothing.
  emit dialog.Command_Play(1)->clicked();
  QTRY_VERIFY_WITH_TIMEOUT(!dialog.Previewing(), 3000);
  EXPECT_TRUE(AnyPlayEnabled(dialog));
  ASSERT_EQ(outputs_.size(), 1u);
  std::vector<int32_t> played;
  for (const ToneCall& call : outputs_[0]->calls) played.push_back(call.hz);
  // The list takes the pitch of every call, and a Stop would add a 0. Three entries therefore also
  // show that a preview that runs to its end calls no Stop.
  EXPECT_EQ(played, (std::vector<int32_t>{1000, 1000, 1000}));
  EXPECT_TRUE(notifier_.Messages().empty());
  // Only OK changes the working set.
  EXPECT_EQ(model::Working().ToneTip.O[2].Freq, 3000);
  EXPECT_FALSE(datafile::IsDataChanged());
}

TEST_F(TonePreviewDialogTest, CancelDuringAPreviewClosesAndStopsIt) {
  Frm_Opt dialog;
  dialog.show();
  dialog.SetCurrentTab(9);
  dialog.Command_Play(2)->click();
  ASSERT_TRUE(dialog.Previewing());
  dialog.CommandCancel->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_FALSE(dialog.Previewing());
  const std::vector<ToneCall> calls = outputs_.at(0)->calls;
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back().kind, ToneCall::Stop);
  // Leaves time for a step still waiting to fire; it would add a call to the record compared
  // below.
  Wait(700);
  EXPECT_EQ(outputs_[0]->calls, calls);
  EXPECT_FALSE(datafile::IsDataChanged());
}

TEST_F(TonePreviewDialogTest, WithoutASoundOutputTheTimingStaysAndTheUserIsToldOncePerOpening) {
  // Replaces the recorder from SetUp with the real output made without a device. TearDown still
  // restores the factory saved at the start.
  settings::ui::ToneOutputFactory() = [] {
    return std::make_unique<settings::ui::QtToneOutput>(
        settings::ui::QtToneOutput::Device::NoDevice);
  };
  for (int opening = 1; opening <= 2; ++opening) {
    Frm_Opt dialog;
    dialog.show();
    dialog.SetCurrentTab(9);
    for (int play = 0; play < 2; ++play) {
      QElapsedTimer elapsed;
      elapsed.start();
      dialog.Command_Play(1)->click();
      EXPECT_TRUE(dialog.Previewing());
      QTRY_VERIFY_WITH_TIMEOUT(!dialog.Previewing(), 3000);
      // New data's group: five entries of 100 ms.
      EXPECT_GE(elapsed.elapsed(), 500);
    }
    // The notifier collects over both openings, so one message is expected after the first and two
    // after the second, although each dialog plays twice.
    EXPECT_EQ(notifier_.Texts(), QStringList(opening, model::LangText(98300)));
  }
  settings::ui::QtToneOutput none(settings::ui::QtToneOutput::Device::NoDevice);
  EXPECT_FALSE(none.Available());
  // No check follows: the test only needs both calls to return without a device.
  none.Start(1000, 100);
  none.Stop();
}

}  // namespace
}  // namespace settingstest
