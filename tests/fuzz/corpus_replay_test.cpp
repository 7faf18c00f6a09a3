// Every file of the fuzz corpora through the harnesses' entry points, under
// the sanitizers of the test build: what fuzzing once found stays mended.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "fuzz/fuzz_targets.h"

namespace {

class CorpusReplay : public ::testing::TestWithParam<const char*> {};

TEST_P(CorpusReplay, EveryInputPassesItsChecks) {
  const fuzz::Target* target = fuzz::FindTarget(GetParam());
  ASSERT_NE(target, nullptr);
  const QDir folder(QStringLiteral(VENDRA_SOURCE_DIR "/tests/fuzz/corpus/") +
                    QLatin1String(target->name));
  const QStringList files = folder.entryList(QDir::Files, QDir::Name);
  EXPECT_FALSE(files.isEmpty()) << "no corpus in " << folder.path().toStdString();
  for (const QString& name : files) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(target->run(reinterpret_cast<const uint8_t*>(bytes.constData()),
                          static_cast<size_t>(bytes.size())),
              "")
        << name.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, CorpusReplay,
                         ::testing::Values("open_data_file", "dcf_file", "radio_read",
                                           "link_replies"));

}  // namespace
