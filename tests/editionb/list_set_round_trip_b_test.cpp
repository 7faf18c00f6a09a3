// Brenlow's round trip through a list set: a rich data set exported as a
// list set of nineteen files, other lists put in place, and the list set
// imported back with the duplicate checks gives back every field the files
// carry and every reference, in both name modes, whichever way the merge's
// order breaks ties; the radio IDs, which no import run reads, stay as the
// data held them.
#include <gtest/gtest.h>

#include <QDir>
#include <memory>

#include "carried_lists_b.h"
#include "editionb/dcf_file_b.h"
#include "list_files_b_fixture.h"
#include "lists/runs/list_runs.h"
#include "model/list_options.h"
#include "settings_shown_b.h"
#include "support/data_set_pool.h"

namespace editionbtest {
namespace {

constexpr uint32_t kSeed = 144;
constexpr int kDmrIdRows = 3000;

class ListSetRoundTripBTest : public ListRunBTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ListSetRoundTripBTest, EveryListButTheRadioIdsComesBack) {
  const bool sameName = GetParam();
  SetSameName(sameName);
  for (size_t i = 0; i < 5; ++i) model::ListOpts().ExtendedColumnFlags[i] = 1;
  FillCarriableDataSetB(Data(), kSeed, sameName, kDmrIdRows);
  const auto expected = testsupport::CopyOfSet(Data());
  liststest::TakeUncarriedFields(*expected, liststest::ChannelScanLists::Set);
  TakeUncarriedGroupListFields(*expected);

  ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("first")));
  const QString listSet = dir_.filePath(QStringLiteral("first/all.LST"));
  const lists::ListRunResult exported = lists::RunListSetExport(listSet);
  ASSERT_EQ(exported.end, lists::ListRunEnd::Completed);
  ASSERT_TRUE(exported.failedFiles.isEmpty());

  // Other lists in their place. The DMR ID list keeps its friends, which the
  // import finds again by name, ID and call sign; the radio IDs keep their
  // names (the channels name them) with other IDs, which the list set does
  // not bring back.
  const auto other = testsupport::CopyOfSet(Data());
  FillCarriableDataSetB(*other, kSeed + 1, sameName, kDmrIdRows);
  liststest::ReplaceChannelLists(Data(), *other);
  CopyCarriedListsB(*other, Data());
  KeepDmrIdFriends(*expected, Data());
  Data().RadioIds = expected->RadioIds;
  for (model::PCData& id : Data().RadioIds) id.Code ^= 0x5A5A;
  expected->RadioIds = Data().RadioIds;
  ClearMessages();
  const auto before = testsupport::CopyOfSet(Data());

  const QTemporaryDir elsewhere;
  const liststest::ScopedCurrentDir cd(elsewhere.path());
  // Once with the ties of the merge's order broken the other way too: the
  // same data and message come of it.
  const lists::ListRunResult imported = ImportListSetBothWays(listSet, editionb::DcfDescriptionB());
  EXPECT_EQ(imported.end, lists::ListRunEnd::Completed);
  EXPECT_TRUE(imported.failedFiles.isEmpty());
  // The alarms keep their stored channels: where their lists do not hold
  // them, the windows show the lists' first entries, the other lists' before.
  EXPECT_EQ(
      Messages(),
      QStringList({WithLines(QStringLiteral("Import Complete!"), AlarmLinesB(*before, Data()))}));

  const QStringList diffs = ImportedDiffsB(*expected, Data(), true);
  EXPECT_TRUE(diffs.isEmpty()) << diffs.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(NameModes, ListSetRoundTripBTest, ::testing::Bool(), [](const auto& info) {
  return std::string(info.param ? "SameName" : "UniqueNames");
});

}  // namespace
}  // namespace editionbtest
