// A rich data set whose references follow the resolution's rules comes back
// unchanged when its references are captured as names and resolved again.
#include <gtest/gtest.h>

#include <memory>

#include "datafile/change_test.h"
#include "import_fixture.h"
#include "lists/csv_reader.h"
#include "support/resolvable_data_set.h"
#include "support/rich_data_set.h"

namespace liststest {
namespace {

class ImportRoundTripTest : public ImportMergeTest, public ::testing::WithParamInterface<bool> {
 protected:
  static constexpr int kDmrIdRows = 3000;

  void SetUp() override {
    ImportMergeTest::SetUp();
    SetSameName(GetParam());
    testsupport::FillRichDataSet(Data(), 21, kDmrIdRows);
    testsupport::MakeReferencesResolvable(Data(), 21, GetParam());
    before_ = std::make_unique<model::DataSet>(Data());
  }

  // Every list staged as the working set holds it, with its references as
  // names, as files written from it would stage them.
  static void StageAsItIs() {
    lists::ImportStaging& s = Stage();
    const model::DataSet& w = Data();
    const model::FileHeader& h = w.Header;
    s.Channels = w.Channels;
    s.RadioIds = w.RadioIds;
    s.Zones = w.Zones;
    s.ScanLists = w.ScanLists;
    s.AddressBook = w.AddressBook;
    s.Contacts = w.Contacts;
    s.PresetSms = w.PresetSms();
    std::copy_n(w.FmChannels.begin(), s.FmChannels.size(), s.FmChannels.begin());
    s.GroupLists = w.GroupLists;
    s.FiveToneCodes = h.Tone5.Info;
    s.TwoToneCodes = h.Tone2.Inf;
    s.DtmfCodes = h.DTMF.EncInfo;
    s.QuickCalls = h.OneKey.Q_Call;
    s.StatusMessages = h.OneKey.S_Content;
    s.OneKeys = h.OneKey.OneKeys;
    s.DmrIds = w.RX_Contacts;
    lists::ImportMerge capture;
    for (int kind = 0; kind < 16; ++kind) lists::ReferencesToNames(kind, capture);
  }

  void ExpectUnchanged(const model::DataSet& expected) const {
    const QStringList diffs = testsupport::ReferenceDiffs(expected, Data());
    EXPECT_TRUE(diffs.isEmpty()) << diffs.join(u'\n').toStdString();
    EXPECT_TRUE(datafile::RecordsEqualEditionA(expected, Data()));
  }

  std::unique_ptr<model::DataSet> before_;
};

TEST_P(ImportRoundTripTest, AnUnrelatedImportLeavesEveryReference) {
  const std::unique_ptr<model::DataSet> other = testsupport::RichDataSet(Data(), 22, 0);
  Stage().AddressBook = other->AddressBook;
  before_->AddressBook = other->AddressBook;
  Import({4});
  ExpectUnchanged(*before_);
}

TEST_P(ImportRoundTripTest, EveryListImportedAsItIsComesBackAsItWas) {
  StageAsItIs();
  Import({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
  ExpectUnchanged(*before_);
}

INSTANTIATE_TEST_SUITE_P(NameModes, ImportRoundTripTest, ::testing::Bool(), [](const auto& info) {
  return std::string(info.param ? "SameName" : "UniqueNames");
});

}  // namespace
}  // namespace liststest
