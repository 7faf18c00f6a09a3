#include "platform/notifier.h"

#include <gtest/gtest.h>

namespace {

TEST(Notifier, RecordsMessagesAndAnswersFromItsScript) {
  platform::RecordingNotifier rec;
  {
    platform::ScopedNotifier scope(&rec);
    rec.QueueAnswers({platform::Answer::No});
    EXPECT_EQ(platform::MsgBox(QStringLiteral("save?"), platform::Buttons::YesNoCancel),
              platform::Answer::No);
    // Script used up: the first button of the set.
    EXPECT_EQ(platform::MsgBox(QStringLiteral("retry?"), platform::Buttons::RetryCancel),
              platform::Answer::Retry);
  }
  // Out of scope the silent notifier takes over and nothing more is recorded.
  platform::MsgBox(QStringLiteral("unseen"));
  EXPECT_EQ(rec.Texts(), QStringList({QStringLiteral("save?"), QStringLiteral("retry?")}));
  EXPECT_EQ(rec.Messages()[0].buttons, platform::Buttons::YesNoCancel);
}

}  // namespace
