// Channels, zones and scan lists of a rich data set written to their files,
// changed, and read back through staging and the merge: every field the files
// carry and every reference come back as they were, in both name modes and
// in every language.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "carried_fields.h"
#include "channel_list_files.h"
#include "datafile/change_test.h"
#include "lists/merge/import_merge.h"
#include "model/lang_text.h"
#include "support/data_set_pool.h"
#include "support/resolvable_data_set.h"
#include "support/rich_data_set.h"

namespace liststest {
namespace {

constexpr int kChannels = 0;
constexpr int kZones = 2;
constexpr int kScanLists = 3;
constexpr uint32_t kSeed = 28;

class ChannelListsRoundTripTest : public ChannelListFileTest,
                                  public ::testing::WithParamInterface<std::tuple<bool, int>> {
 protected:
  void SetUp() override {
    ChannelListFileTest::SetUp();
    SetSameName(std::get<0>(GetParam()));
    model::SetLanguageIndex(static_cast<int16_t>(std::get<1>(GetParam())));
    testsupport::FillRichDataSet(Data(), kSeed, 0);
    testsupport::MakeReferencesResolvable(Data(), kSeed, std::get<0>(GetParam()));
    MakeChannelListsCarriable(Data());
  }
  void TearDown() override {
    model::SetLanguageIndex(1);
    ChannelListFileTest::TearDown();
  }
};

TEST_P(ChannelListsRoundTripTest, ListsComeBackAsTheirFilesSay) {
  auto expected = testsupport::CopyOfSet(Data());
  TakeUncarriedFields(*expected, ChannelScanLists::Single);
  const QByteArray channels = Export(kChannels);
  const QByteArray zones = Export(kZones);
  const QByteArray scans = Export(kScanLists);

  ReplaceChannelLists(Data(), *testsupport::RichDataSet(Data(), kSeed + 1, 0));

  ImportFiles({{kChannels, channels}, {kZones, zones}, {kScanLists, scans}});
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join(u'\n').toStdString();
  const QStringList diffs = testsupport::ReferenceDiffs(*expected, Data());
  EXPECT_TRUE(diffs.isEmpty()) << diffs.join(u'\n').toStdString();
  EXPECT_TRUE(datafile::RecordsEqualEditionA(*expected, Data()));
  // The files written again are the files read.
  EXPECT_EQ(Export(kChannels), channels);
  EXPECT_EQ(Export(kZones), zones);
  EXPECT_EQ(Export(kScanLists), scans);
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<bool, int>>& info) {
  static const char* const kLanguages[] = {"", "English", "Simplified", "Traditional"};
  return std::string(std::get<0>(info.param) ? "SameName" : "UniqueNames") +
         kLanguages[std::get<1>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(ModesAndLanguages, ChannelListsRoundTripTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Values(1, 2, 3)),
                         CaseName);

}  // namespace
}  // namespace liststest
