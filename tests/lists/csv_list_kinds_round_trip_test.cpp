// The thirteen list kinds of contacts, lists, signalling and one-touch keys:
// a rich working set written to files, the lists changed, the files read and
// committed gives back every field the files carry, in both name modes and
// with the optional contact columns shown and hidden.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "carried_fields.h"
#include "csv_kind_fixture.h"
#include "model/list_options.h"
#include "support/data_set_pool.h"
#include "support/resolvable_data_set.h"
#include "support/rich_data_set.h"

namespace liststest {
namespace {

constexpr int kKinds[] = {1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
constexpr int kDmrIdRows = 3000;

// (name-uniqueness mode, optional contact columns shown)
class CsvListKindsRoundTrip : public CsvKindTest,
                              public ::testing::WithParamInterface<std::tuple<bool, bool>> {};

TEST_P(CsvListKindsRoundTrip, FilesWrittenAndReadBackGiveEveryFieldTheyCarry) {
  const auto [sameName, optionalColumns] = GetParam();
  SetSameName(sameName);
  SetExtendedFlags(optionalColumns);
  testsupport::FillRichDataSet(Data(), 29, kDmrIdRows);
  MakeListsCarriable(Data());
  testsupport::MakeReferencesResolvable(Data(), 29, sameName);
  const auto written = testsupport::CopyOfSet(Data());

  std::vector<std::pair<int, QString>> files;
  for (const int kind : kKinds) {
    files.emplace_back(kind, Export(kind));
    ASSERT_FALSE(files.back().second.isEmpty()) << kind;
  }
  CopyCarriedLists(*testsupport::RichDataSet(Data(), 30, kDmrIdRows), Data());
  ImportAndCommit(files);

  const QStringList diffs = CarriedListDiffs(*written, Data(), optionalColumns);
  EXPECT_TRUE(diffs.isEmpty()) << diffs.join(u'\n').toStdString();
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Modes, CsvListKindsRoundTrip,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param) ? "SameName"
                                                                      : "UniqueNames") +
                                  (std::get<1>(info.param) ? "AllColumns" : "NoOptionalColumns");
                         });

}  // namespace
}  // namespace liststest
