/*
 * Checks how IsFileData_Ver sorts the stored version tag: 0 for an accepted version, 3 with one
 * message for a number outside the accepted range, and 1 without a message for a malformed tag.
 */
#include "datafile/file_version.h"

#include <gtest/gtest.h>

#include "platform/notifier.h"

namespace {

TEST(FileVersion, EditionAAcceptsItsVersionsOnly) {
  platform::RecordingNotifier rec;
  platform::ScopedNotifier scope(&rec);
  // V12.5 gives 3, not 1, so a decimal point still counts as a number.
  struct Case {
    const char* tag;
    int result;
  } cases[] = {{"V1231", 0}, {"V1243", 0}, {"V1244", 3}, {"V1230", 3}, {"V1220", 3},
               {"V9999", 3}, {"V12.5", 3}, {"XABCD", 1}, {"V12AB", 1}, {"", 1}};
  for (const auto& c : cases) {
    rec.Clear();
    datafile::FileVersion() = QString::fromLatin1(c.tag);
    EXPECT_EQ(datafile::IsFileData_Ver(), c.result) << c.tag;
    EXPECT_EQ(rec.Messages().size(), c.result == 3 ? 1u : 0u) << c.tag;
  }
  datafile::FileVersion() = QStringLiteral("V1244");
  datafile::IsFileData_Ver();
  EXPECT_EQ(
      rec.Texts().last(),
      QStringLiteral("IsFileData_Ver_Error!\r\nSoft FileVersion:V1243\r\nOpen FileVersion:V1244"));
}

}  // namespace
