// Every file of the fuzz corpora through the harnesses' entry points, under
// the sanitizers of the test build: what fuzzing once found stays mended. The
// slower corpora are replayed in shards that run side by side, as many as
// their line of fuzz_targets.def says.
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

// The corpora and the list of harnesses agree: a harness dropped from the list
// would leave its corpus unreplayed and unfuzzed, and a harness without kept
// inputs would be fuzzed from nothing.
TEST(FuzzCorpora, EachFolderBelongsToAHarnessAndEachHarnessHasInputs) {
  const QDir corpora(QStringLiteral(VENDRA_SOURCE_DIR "/tests/fuzz/corpus"));
  for (const QString& folder : corpora.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
    EXPECT_NE(fuzz::FindTarget(folder.toUtf8().constData()), nullptr)
        << "tests/fuzz/corpus/" << folder.toStdString()
        << " belongs to no harness of tests/fuzz/fuzz_targets.def";
  for (const fuzz::Target& target : fuzz::Targets())
    EXPECT_FALSE(QDir(corpora.filePath(QLatin1String(target.name))).isEmpty(QDir::Files))
        << "the harness " << target.name << " has no kept inputs in tests/fuzz/corpus/"
        << target.name;
}

// The kept inputs lie in each corpus folder itself, which is all the replay
// reads: an input in a folder within would be fuzzed from (libFuzzer reads
// folders within) but replayed nowhere, so such a folder is refused, named.
TEST(FuzzCorpora, NoCorpusHoldsAFolder) {
  const QDir corpora(QStringLiteral(VENDRA_SOURCE_DIR "/tests/fuzz/corpus"));
  for (const QString& corpus : corpora.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
    const QDir folder(corpora.filePath(corpus));
    for (const QString& inner : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
      ADD_FAILURE() << "tests/fuzz/corpus/" << corpus.toStdString() << "/" << inner.toStdString()
                    << " is a folder: kept inputs lie in the corpus folder itself";
  }
}

std::vector<Shard> Shards() {
  struct Sharded {
    const char* target;
    int count;
  };
  static constexpr Sharded kTargets[] = {
#define VENDRA_FUZZ_TARGET(name, entry, shards) {#name, shards},
#include "fuzz/fuzz_targets.def"
  };
  std::vector<Shard> shards;
  for (const auto& [name, count] : kTargets)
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
