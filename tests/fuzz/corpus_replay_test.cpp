// Every file of the fuzz corpora through the harnesses' entry points, under
// the sanitizers of the test build: what fuzzing once found stays mended. The
// slower corpora are replayed in shards that run side by side.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <string>

#include "fuzz/fuzz_targets.h"

namespace {

struct Shard {
  const char* target;
  int index;
  int count;
};

class CorpusReplay : public ::testing::TestWithParam<Shard> {};

TEST_P(CorpusReplay, EveryInputPassesItsChecks) {
  const Shard& shard = GetParam();
  const fuzz::Target* target = fuzz::FindTarget(shard.target);
  ASSERT_NE(target, nullptr);
  const QDir folder(QStringLiteral(VENDRA_SOURCE_DIR "/tests/fuzz/corpus/") +
                    QLatin1String(target->name));
  const QStringList files = folder.entryList(QDir::Files, QDir::Name);
  EXPECT_FALSE(files.isEmpty()) << "no corpus in " << folder.path().toStdString();
  for (qsizetype i = shard.index; i < files.size(); i += shard.count) {
    QFile file(folder.filePath(files[i]));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << files[i].toStdString();
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(target->run(reinterpret_cast<const uint8_t*>(bytes.constData()),
                          static_cast<size_t>(bytes.size())),
              "")
        << files[i].toStdString();
  }
}

std::vector<Shard> Shards() {
  // Opening a file runs the whole round trip over full-size data sets.
  const std::pair<const char*, int> targets[] = {
      {"open_data_file", 16}, {"dcf_file", 2},         {"vendra_import", 3},
      {"radio_read", 2},      {"link_replies", 1},     {"picture_file", 1},
      {"list_import", 5},     {"brenlow_file", 4},     {"radio_read_b", 2},
      {"link_replies_b", 1},  {"sister_file", 4},      {"startup_files", 2},
      {"picture_by_name", 1}, {"picture_read_end", 1}, {"band_default_file", 4},
      {"last_file", 6}};
  std::vector<Shard> shards;
  for (const auto& [name, count] : targets)
    for (int i = 0; i < count; ++i) shards.push_back({name, i, count});
  return shards;
}

INSTANTIATE_TEST_SUITE_P(Fuzz, CorpusReplay, ::testing::ValuesIn(Shards()),
                         [](const ::testing::TestParamInfo<Shard>& info) {
                           const Shard& s = info.param;
                           return std::string(s.target) + "_" + std::to_string(s.index + 1) + "of" +
                                  std::to_string(s.count);
                         });

}  // namespace
