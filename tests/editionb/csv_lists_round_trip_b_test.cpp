// Brenlow's channels, zones, scan lists and RX group lists of a rich data set
// written to their files, changed, and read back through staging and the
// merge: every field the files carry and every reference come back as they
// were, in both name modes, under language files whose every text is its own.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "carried_lists_b.h"
#include "editionb/change_test_b.h"
#include "import_b_data.h"
#include "list_files_b_fixture.h"
#include "support/data_set_pool.h"
#include "support/resolvable_data_set.h"
#include "support/rich_data_set.h"

namespace editionbtest {
namespace {

constexpr uint32_t kSeed = 43;

class ListsRoundTripBTest : public ListFileBTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    ListFileBTest::SetUp();
    language_.emplace();
    SetSameName(GetParam());
    testsupport::FillRichDataSet(Data(), kSeed, 0);
    testsupport::MakeReferencesResolvable(Data(), kSeed, GetParam());
    testsupport::MakeEditionBReferencesResolvable(Data(), kSeed, GetParam());
    liststest::MakeChannelListsCarriable(Data());
  }
  void TearDown() override {
    language_.reset();
    ListFileBTest::TearDown();
  }

  std::optional<SyntheticLanguage> language_;
};

TEST_P(ListsRoundTripBTest, ListsComeBackAsTheirFilesSay) {
  auto expected = testsupport::CopyOfSet(Data());
  liststest::TakeUncarriedFields(*expected, liststest::ChannelScanLists::Set);
  TakeUncarriedGroupListFields(*expected);
  const QByteArray channels = Export(kChannels);
  const QByteArray zones = Export(kZones);
  const QByteArray scans = Export(kScanLists);
  const QByteArray groups = Export(kGroupLists);
  // The names put quotes, commas and double-byte characters into the cells.
  EXPECT_TRUE(channels.contains("\"\"") && channels.contains(",\"\","));
  EXPECT_TRUE(std::any_of(channels.begin(), channels.end(),
                          [](char c) { return static_cast<unsigned char>(c) >= 0x81; }));

  const testsupport::DataSetPtr other = testsupport::RichDataSet(Data(), kSeed + 1, 0);
  liststest::ReplaceChannelLists(Data(), *other);
  Data().GroupLists = other->GroupLists;

  ImportFiles({{kChannels, channels}, {kZones, zones}, {kScanLists, scans}, {kGroupLists, groups}});
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join(u'\n').toStdString();
  QStringList diffs = testsupport::ReferenceDiffs(*expected, Data());
  diffs += testsupport::ReferenceDiffsB(*expected, Data());
  EXPECT_TRUE(diffs.isEmpty()) << diffs.join(u'\n').toStdString();
  EXPECT_TRUE(editionb::RecordsEqual(*expected, Data()));
  EXPECT_TRUE(editionb::SettingsEqual(*expected, Data()));
  // The files written again are the files read.
  EXPECT_EQ(Export(kChannels), channels);
  EXPECT_EQ(Export(kZones), zones);
  EXPECT_EQ(Export(kScanLists), scans);
  EXPECT_EQ(Export(kGroupLists), groups);
}

INSTANTIATE_TEST_SUITE_P(NameModes, ListsRoundTripBTest, ::testing::Bool(), [](const auto& info) {
  return std::string(info.param ? "SameName" : "UniqueNames");
});

}  // namespace
}  // namespace editionbtest
