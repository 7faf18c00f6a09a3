// Brenlow's nineteen list kinds: a rich data set written to their files, every
// list changed, and the files read back in one run through staging and the
// merge gives every field each file carries and every reference, in both name
// modes, with the optional contact columns shown and hidden, under language
// files whose every text is its own. The radio IDs (kind 1), which no import
// run reads, are read here by the file reader itself.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "carried_lists_b.h"
#include "list_files_b_fixture.h"
#include "lists/files/csv_reader.h"
#include "support/staged_lists.h"
#include "lists/merge/import_merge.h"
#include "lists/runs/csv_kind_table.h"
#include "model/list_options.h"
#include "model/progress.h"
#include "support/data_set_pool.h"
#include "support/test_env.h"

namespace editionbtest {
namespace {

constexpr uint32_t kSeed = 44;
constexpr int kDmrIdRows = 3000;
constexpr int kKindCount = 19;

// (name-uniqueness mode, optional contact columns shown)
class KindsRoundTripBTest : public ListFileBTest,
                            public ::testing::WithParamInterface<std::tuple<bool, bool>> {
 protected:
  void SetUp() override {
    ListFileBTest::SetUp();
    language_.emplace();
  }
  void TearDown() override {
    language_.reset();
    ListFileBTest::TearDown();
  }

  std::optional<SyntheticLanguage> language_;
};

TEST_P(KindsRoundTripBTest, FilesWrittenAndReadBackGiveEveryFieldTheyCarry) {
  const auto [sameName, optionalColumns] = GetParam();
  SetSameName(sameName);
  for (size_t i = 0; i < 5; ++i) model::ListOpts().ExtendedColumnFlags[i] = optionalColumns;
  FillCarriableDataSetB(Data(), kSeed, sameName, kDmrIdRows);
  const auto written = testsupport::CopyOfSet(Data());
  liststest::TakeUncarriedFields(*written, liststest::ChannelScanLists::Set);
  TakeUncarriedGroupListFields(*written);

  std::map<int, QByteArray> files;
  for (int kind = 0; kind < kKindCount; ++kind) {
    files[kind] = Export(kind);
    ASSERT_GT(files[kind].count('\n'), 1) << "kind " << kind << " has rows";
  }
  // Texts of both files of the overlay's ids: Brenlow's contact headers and
  // own-ID columns.
  EXPECT_TRUE(files[5].startsWith('"' + SyntheticLanguage::Base(10500) + "\",\"Radio ID\""));
  EXPECT_TRUE(files[16].startsWith('"' + SyntheticLanguage::Overlay(30820) + '"'));

  const auto other = testsupport::CopyOfSet(Data());
  FillCarriableDataSetB(*other, kSeed + 1, sameName, kDmrIdRows);
  liststest::ReplaceChannelLists(Data(), *other);
  CopyCarriedListsB(*other, Data());
  // The friends stay, every other entry of the DMR ID list changes.
  KeepDmrIdFriends(*written, Data());
  ImportAll(files);
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join(u'\n').toStdString();

  const QStringList diffs = ImportedDiffsB(*written, Data(), optionalColumns);
  EXPECT_TRUE(diffs.isEmpty()) << diffs.join(u'\n').toStdString();
  // Edition B's own lists are written again as they were read.
  for (const int kind : {16, 17, 18}) EXPECT_EQ(Export(kind), files[kind]) << "kind " << kind;
}

INSTANTIATE_TEST_SUITE_P(Modes, KindsRoundTripBTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param) ? "SameName"
                                                                      : "UniqueNames") +
                                  (std::get<1>(info.param) ? "AllColumns" : "NoOptionalColumns");
                         });

}  // namespace
}  // namespace editionbtest
