// A rich data set whose references follow the resolution's rules comes back
// unchanged from the merge in the edition B program.
#include <gtest/gtest.h>

#include <memory>

#include "datafile/change_test.h"
#include "image/image_limits.h"
#include "import_b_data.h"
#include "import_b_fixture.h"
#include "support/data_set_pool.h"
#include "support/resolvable_data_set.h"
#include "support/rich_data_set.h"

namespace editionbtest {
namespace {

// The parameter tells whether channels may share a name, so each test runs in both name modes.
class ImportRoundTripBTest : public ImportMergeBTest, public ::testing::WithParamInterface<bool> {
 protected:
  static constexpr int kDmrIdRows = 3000;

  // The order matters: fitting the limits can change records, so the references are made
  // resolvable after it, and the copy is taken last, as the expected state.
  void SetUp() override {
    ImportMergeBTest::SetUp();
    SetSameName(GetParam());
    testsupport::FillRichDataSet(Data(), 31, kDmrIdRows);
    // As every open leaves data: what the radio takes, which a merge keeps.
    image::FitImageLimits(Data(), nullptr);
    testsupport::MakeReferencesResolvable(Data(), 31, GetParam());
    testsupport::MakeEditionBReferencesResolvable(Data(), 31, GetParam());
    before_ = testsupport::CopyOfSet(Data());
  }

  void ExpectUnchanged() const {
    QStringList diffs = testsupport::ReferenceDiffs(*before_, Data());
    diffs += testsupport::ReferenceDiffsB(*before_, Data());
    EXPECT_TRUE(diffs.isEmpty()) << diffs.join(u'\n').toStdString();
    EXPECT_TRUE(datafile::RecordsEqualEditionA(*before_, Data()));
  }

  testsupport::DataSetPtr before_;
};

TEST_P(ImportRoundTripBTest, AnUnrelatedImportLeavesEveryReference) {
  const testsupport::DataSetPtr other = testsupport::RichDataSet(Data(), 32, 0);
  Stage().AddressBook = other->AddressBook;
  // The address book is the one list meant to change, so the expected copy gets the same new one;
  // a difference found later is then the merge's doing.
  before_->AddressBook = other->AddressBook;
  Import({4});
  ExpectUnchanged();
}

// The live lists are staged as they are and all 19 kinds imported, so the references have to be
// found again in lists that were themselves replaced.
TEST_P(ImportRoundTripBTest, EveryListImportedAsItIsComesBackAsItWas) {
  testsupport::StageWorkingListsB();
  Import({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18});
  ExpectUnchanged();
}

INSTANTIATE_TEST_SUITE_P(NameModes, ImportRoundTripBTest, ::testing::Bool(), [](const auto& info) {
  return std::string(info.param ? "SameName" : "UniqueNames");
});

}  // namespace
}  // namespace editionbtest
