// A rich data set whose references follow the resolution's rules comes back
// unchanged when its references are captured as names and resolved again.
#include <gtest/gtest.h>

#include <memory>

#include "datafile/change_test.h"
#include "image/image_limits.h"
#include "import_fixture.h"
#include "lists/files/csv_reader.h"
#include "support/data_set_pool.h"
#include "support/resolvable_data_set.h"
#include "support/rich_data_set.h"
#include "support/staged_lists.h"

namespace liststest {
namespace {

class ImportRoundTripTest : public ImportMergeTest, public ::testing::WithParamInterface<bool> {
 protected:
  static constexpr int kDmrIdRows = 3000;

  void SetUp() override {
    ImportMergeTest::SetUp();
    SetSameName(GetParam());
    testsupport::FillRichDataSet(Data(), 21, kDmrIdRows);
    // As every open leaves data: what the radio takes, which a merge keeps.
    image::FitImageLimits(Data(), nullptr);
    testsupport::MakeReferencesResolvable(Data(), 21, GetParam());
    before_ = testsupport::CopyOfSet(Data());
  }

  void ExpectUnchanged(const model::DataSet& expected) const {
    const QStringList diffs = testsupport::ReferenceDiffs(expected, Data());
    EXPECT_TRUE(diffs.isEmpty()) << diffs.join(u'\n').toStdString();
    EXPECT_TRUE(datafile::RecordsEqualEditionA(expected, Data()));
  }

  testsupport::DataSetPtr before_;
};

TEST_P(ImportRoundTripTest, AnUnrelatedImportLeavesEveryReference) {
  const testsupport::DataSetPtr other = testsupport::RichDataSet(Data(), 22, 0);
  Stage().AddressBook = other->AddressBook;
  before_->AddressBook = other->AddressBook;
  Import({4});
  ExpectUnchanged(*before_);
}

TEST_P(ImportRoundTripTest, EveryListImportedAsItIsComesBackAsItWas) {
  testsupport::StageWorkingLists();
  Import({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
  ExpectUnchanged(*before_);
}

INSTANTIATE_TEST_SUITE_P(NameModes, ImportRoundTripTest, ::testing::Bool(), [](const auto& info) {
  return std::string(info.param ? "SameName" : "UniqueNames");
});

}  // namespace
}  // namespace liststest
