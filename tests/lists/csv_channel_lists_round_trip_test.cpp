// Channels, zones and scan lists of a rich data set written to their files,
// changed, and read back through staging and the merge: every field the files
// carry and every reference come back as they were, in both name modes and
// in every language.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "channel_list_files.h"
#include "datafile/change_test.h"
#include "lists/import_merge.h"
#include "model/channel_template.h"
#include "model/lang_text.h"
#include "model/value_format.h"
#include "platform/numbers.h"
#include "support/resolvable_data_set.h"
#include "support/rich_data_set.h"

namespace liststest {
namespace {

constexpr int kChannels = 0;
constexpr int kZones = 2;
constexpr int kScanLists = 3;
constexpr uint32_t kSeed = 28;

// A tone the file carries: a type of 0 to 2, a list entry or the user tone for
// CTCSS, a code of ten bits for DCS.
void CarriableTone(int16_t& type, int16_t& ctcss, int16_t& dcs) {
  type = static_cast<int16_t>(type % 3);
  ctcss = type == 1 ? static_cast<int16_t>(ctcss % (model::kCtcssToneCount + 1)) : int16_t{0};
  dcs = type == 2 ? static_cast<int16_t>(dcs & 1023) : int16_t{0};
}

// Keeps to the values the channel, zone and scan-list columns carry: every
// enumeration within its texts, switches 0 or 1, tones the cells can name, a
// user tone that is not a list entry, no offset without a direction.
void MakeCarriable(model::DataSet& set) {
  for (model::CHData& ch : set.Channels) {
    if (ch.Valid <= 0) continue;
    if ((ch.Dup != 1 && ch.Dup != 2) || ch.Offset_Fre <= 0) {
      ch.Dup = 0;
      ch.Offset_Fre = 0;
    }
    ch.Type &= 3;
    ch.Power &= 3;
    ch.WN &= 1;
    ch.RepLock = static_cast<int16_t>((ch.Type & 1) ? ch.RepLock & 3 : ch.RepLock % 3);
    ch.SQLCON %= 5;
    ch.RPGA &= 3;
    ch.Ptt_ID &= 3;
    ch.Slot &= 1;
    for (int16_t* on : {&ch.OVIE, &ch.Invert, &ch.TDMA, &ch.TRUNK, &ch.OacsuSet, &ch.TalkAround,
                        &ch.Alone, &ch.EMG_Kind})
      *on &= 1;
    for (uint8_t* on : {&ch.link_measure, &ch.simplex, &ch.DigiAprsUpDate}) *on &= 1;
    ch.DigiAprsUpNum &= 7;
    CarriableTone(ch.Dec_Type, ch.Dec_CTCSS, ch.Dec_DCS);
    CarriableTone(ch.Enc_Type, ch.Enc_CTCSS, ch.Enc_DCS);
    while (
        model::CtcssToneTexts().contains(platform::FormatNumber(ch.Define_CTCSS / 10.0, u"#0.0")))
      ++ch.Define_CTCSS;
  }
  for (model::ScanData& scan : set.ScanLists) {
    model::ScanSetData& s = scan.ScanSet;
    s.Scn_Mode &= 1;
    s.Scn_PriorityCh &= 3;
    s.Scn_RevertCh &= 7;
  }
}

// What an import gives for what no column carries: the channels' from the
// template, the zones' and scan lists' spare bytes zero, and records no row
// names empty.
void TakeUncarriedFields(model::DataSet& set) {
  const model::CHData& tpl = model::ChannelTemplate();
  for (size_t i = 0; i < set.Channels.size(); ++i) {
    model::CHData& ch = set.Channels[i];
    if (ch.Valid <= 0) {
      ch = tpl;
      ch.ID = static_cast<int16_t>(i + 1);
      ch.Valid = 0;
    }
    ch.BS_Mode = tpl.BS_Mode;
    ch.Spare1 = tpl.Spare1;
    ch.PendingContact = -1;
    ch.Spare2 = -1;
    ch.DtmfOwnId = tpl.DtmfOwnId;
    ch.R5toneOwnId = tpl.R5toneOwnId;
    ch.ChannelScanListSet = tpl.ChannelScanListSet;
    std::copy(std::begin(tpl.Reserve), std::end(tpl.Reserve), std::begin(ch.Reserve));
  }
  for (size_t i = 0; i < set.Zones.size(); ++i) {
    model::ZoneData& zone = set.Zones[i];
    if (zone.Valid <= 0) {
      zone = {};
      zone.ID = static_cast<int16_t>(i + 1);
      zone.CurWorkCH_Sub = 1;
    }
    std::fill(std::begin(zone.Spare), std::end(zone.Spare), 0);
    std::fill(std::begin(zone.Reserve1), std::end(zone.Reserve1), 0);
    std::fill(std::begin(zone.Reserve2), std::end(zone.Reserve2), 0);
  }
  for (size_t i = 0; i < set.ScanLists.size(); ++i) {
    model::ScanData& scan = set.ScanLists[i];
    if (scan.Valid <= 0) {
      scan = {};
      scan.ID = static_cast<int16_t>(i + 1);
    }
    scan.NameEnd[0] = 0;
    std::fill(std::begin(scan.Reserve), std::end(scan.Reserve), 0);
  }
}

class ChannelListsRoundTripTest : public ChannelListFileTest,
                                  public ::testing::WithParamInterface<std::tuple<bool, int>> {
 protected:
  void SetUp() override {
    ChannelListFileTest::SetUp();
    SetSameName(std::get<0>(GetParam()));
    model::SetLanguageIndex(static_cast<int16_t>(std::get<1>(GetParam())));
    testsupport::FillRichDataSet(Data(), kSeed, 0);
    testsupport::MakeReferencesResolvable(Data(), kSeed, std::get<0>(GetParam()));
    MakeCarriable(Data());
  }
  void TearDown() override {
    model::SetLanguageIndex(1);
    ChannelListFileTest::TearDown();
  }
};

TEST_P(ChannelListsRoundTripTest, ListsComeBackAsTheirFilesSay) {
  auto expected = std::make_unique<model::DataSet>(Data());
  TakeUncarriedFields(*expected);
  const QByteArray channels = Export(kChannels);
  const QByteArray zones = Export(kZones);
  const QByteArray scans = Export(kScanLists);

  // Other lists in their place; the alarm channels and the work zones stay,
  // since they are found again by their names.
  const std::unique_ptr<model::DataSet> other = testsupport::RichDataSet(Data(), kSeed + 1, 0);
  const model::FileHeader& h = Data().Header;
  for (size_t i = 0; i < Data().Channels.size(); ++i)
    if (static_cast<int16_t>(i) != h.Alert.AnaChan && static_cast<int16_t>(i) != h.Alert.DigiChan)
      Data().Channels[i] = other->Channels[i];
  for (size_t i = 0; i < Data().Zones.size(); ++i)
    if (static_cast<int16_t>(i) != h.Option.Work_Zone1 &&
        static_cast<int16_t>(i) != h.Option.Work_Zone2)
      Data().Zones[i] = other->Zones[i];
  Data().ScanLists = other->ScanLists;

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
