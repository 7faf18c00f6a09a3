// Brenlow's list import of hand-made files holding values their fields or the
// radio cannot take: as in VendraE, each value is brought into range or its row
// left out, named once at the end of the run, and the data then build a write
// image without a box; Brenlow's own lists and columns included.
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <vector>

#include "list_files_b_fixture.h"
#include "lists/csv/csv_cells.h"
#include "lists/kinds/csv_fields.h"
#include "lists/runs/list_runs.h"
#include "model/channel_template.h"
#include "model/new_data.h"
#include "model/tone_standards.h"
#include "platform/codec.h"
#include "support/image_misfits.h"

// Names of their own: a batch build shares one unnamed namespace per namespace.
namespace editionbtest::importfittingb {

using lists::ListRunEnd;
using liststest::RunFile;

constexpr int kChannels = 0;
constexpr int kZones = 2;
constexpr int kScanLists = 3;
constexpr int kDtmf = 11;
constexpr int kFiveToneOwnIds = 16;
constexpr int kTwoToneDecode = 17;
constexpr int kDtmfOwnIds = 18;

QString Trimmed(const auto& field) { return platform::FixedText(field).trimmed(); }

class ImportFittingBTest : public ListRunBTest {
 protected:
  void SetUp() override {
    ListRunBTest::SetUp();
    model::FactoryDefaultChannel();
    model::InitAllData();
  }

  testsupport::ScopedWholeTransfer wholeTransfer_;
};

TEST_F(ImportFittingBTest, ValuesAreBroughtIntoRangeOrLeftOutNamedAndWritten) {
  const model::CHData& tpl = model::ChannelTemplate();
  ASSERT_EQ(tpl.RX_Fre, 440.0);
  const QString firstOwnId = QString::number(tpl.DtmfOwnId + 1);
  const QByteArray wideName = platform::ToAnsi(u"解码");
  // New data's digital alarm shows its channel 1, the first digital channel,
  // until a channel file replaces the channels; its zone windows show none
  // until a zone file brings one.
  const auto alarm = [](const char* now) {
    return SettingLine("Alarm Settings", "Digital Alarm, Emergency Channel", "Channel 1", now);
  };
  QStringList zones;
  for (const char* field :
       {"Upper Memory Zone", "Lower Memory Zone", "Power-on Zone A", "Power-on Zone B"})
    zones << SettingLine("General Settings", field, "None", "Z");
  const liststest::FittingRun runs[] = {
      {"frequencies outside both bands",
       {{kChannels, {0, 1, 2, 3}, {{"1", "Far", "999.00000", "-5"}, {"2", "Text", "abc", "440"}}}},
       {{kChannels, 1, 2, "999.00000", "480.00000"},
        {kChannels, 1, 3, "-5", "136.00000"},
        {kChannels, 2, 2, "abc", "440.00000"}},
       [](const model::DataSet& d) {
         return d.Channels[0].RX_Fre == 480.0 && d.Channels[0].Dup == 2 &&
                d.Channels[0].Offset_Fre == 344.0 && d.Channels[1].RX_Fre == 440.0;
       },
       {alarm("Far")}},
      // Own IDs are entries 1 to 256: another number is the template's entry.
      {"own IDs beyond their entries",
       {{kChannels, {0, 1, 35, 36}, {{"1", "Own", "0", "300"}}}},
       {{kChannels, 1, 35, "0", firstOwnId}, {kChannels, 1, 36, "300", firstOwnId}},
       [&tpl](const model::DataSet& d) {
         return d.Channels[0].DtmfOwnId == tpl.DtmfOwnId &&
                d.Channels[0].R5toneOwnId == tpl.R5toneOwnId;
       },
       {alarm("Own")}},
      // The row stays in use with its name; the length is held within the
      // editors' 30 to 100 once beyond the radio's byte.
      {"a 5-tone own ID's tone length",
       {{kFiveToneOwnIds,
         {0, 1, 4, 5},
         {{"1", "12", "999", "First"}, {"2", "34", "-1", "Second"}, {"3", "56", "200", "Third"}}}},
       {{kFiveToneOwnIds, 1, 4, "999", "100"}, {kFiveToneOwnIds, 2, 4, "-1", "30"}},
       [](const model::DataSet& d) {
         const auto& ids = d.Tone5OwnIds;
         return ids[0].Valid == 1 && ids[0].ToneLong == 100 && Trimmed(ids[0].Name) == "First" &&
                ids[1].ToneLong == 30 && ids[2].ToneLong == 200;
       }},
      // Tones the radio holds in tenths of a hertz in 16 bits: a first tone
      // beyond them leaves its entry out, a second one is 0. A name the radio
      // holds in single bytes shows "?" for a character it cannot hold.
      {"2-tone decode tones and names",
       {{kTwoToneDecode, {0, 1, 2, 4}, {{"1", "7000", "100", "A"}, {"2", "1000", "-5", wideName}}}},
       {{kTwoToneDecode, 1, 1, "7000", {}},
        {kTwoToneDecode, 2, 2, "-5", "0.0"},
        {kTwoToneDecode, 2, 4, wideName, "??"}},
       [](const model::DataSet& d) {
         return d.Tone2Decode[0].Valid == 0 && d.Tone2Decode[1].Valid == 1 &&
                d.Tone2Decode[1].SecondTone == 0.0 && Trimmed(d.Tone2Decode[1].ToneShow) == "??";
       }},
      {"a 2-tone decode entry not in use",
       {{kChannels, {0, 1, 33}, {{"1", "D", "5"}}}},
       {{kChannels, 1, 33, "5", "0"}},
       [](const model::DataSet& d) { return d.Channels[0].R2ToneDecGroup == 0; },
       {alarm("D")}},
      {"a decode response that names no entry",
       {{kTwoToneDecode, {0, 1, 2, 3}, {{"1", "1000", "1500", "Nothing"}}}},
       {{kTwoToneDecode, 1, 3, "Nothing",
         platform::FromAnsi(lists::AnsiLangText(60057, "OPTION"))}},
       [](const model::DataSet& d) {
         return d.Tone2Decode[0].Valid == 1 && d.Tone2Decode[0].Decode_ACK == 0;
       }},
      {"a 2-tone decode entry without its first tone",
       {{kTwoToneDecode, {0, 1, 2, 4}, {{"1", "", "1500", "A"}, {"2", "1000", "", "B"}}}},
       {{kTwoToneDecode,
         1,
         1,
         "",
         {},
         false,
         "every row of this list needs a value in this column"}},
       [](const model::DataSet& d) {
         return d.Tone2Decode[0].Valid == 0 && d.Tone2Decode[1].Valid == 1;
       }},
      // New data's channels named own ID 1, which is gone: they name the
      // first in use, and each is named.
      {"a DTMF own ID that is no number is left out",
       {{kDtmfOwnIds, {0, 1}, {{"1", "abc"}, {"2", "12"}}}},
       {{kDtmfOwnIds, 1, 1, "abc", {}},
        {kChannels, 1, 35, "1", QStringLiteral("2"), true},
        {kChannels, 2, 35, "1", QStringLiteral("2"), true},
        {kChannels, 4001, 35, "1", QStringLiteral("2"), true},
        {kChannels, 4002, 35, "1", QStringLiteral("2"), true}},
       [](const model::DataSet& d) {
         return d.DTMFOwnIds[0].Valid == 0 && d.DTMFOwnIds[1].Valid == 1 &&
                Trimmed(d.DTMFOwnIds[1].Code) == "012";
       }},
      // Digits beyond the seven a code holds are cut, and named.
      {"a 5-tone own ID of ten digits",
       {{kFiveToneOwnIds, {0, 1}, {{"1", "1234567890"}}}},
       {{kFiveToneOwnIds, 1, 1, "1234567890", "1234567"}},
       [](const model::DataSet& d) {
         return d.Tone5OwnIds[0].Valid == 1 && Trimmed(d.Tone5OwnIds[0].Code) == "1234567";
       }},
      // An own ID naming an entry not in use is the first entry in use.
      {"own IDs naming entries not in use",
       {{kChannels, {0, 1, 35, 36}, {{"1", "Own", "5", "9"}}}},
       {{kChannels, 1, 35, "5", firstOwnId}, {kChannels, 1, 36, "9", firstOwnId}},
       [&tpl](const model::DataSet& d) {
         return d.Channels[0].DtmfOwnId == tpl.DtmfOwnId &&
                d.Channels[0].R5toneOwnId == tpl.R5toneOwnId;
       },
       {alarm("Own")}},
      // A cell that gives no value of its column takes what such a cell
      // gives, and is named.
      {"own-ID cells that are no number, and a standard that names none",
       {{kChannels, {0, 1, 35, 36}, {{"1", "Own", "x", "first"}}},
        {kFiveToneOwnIds, {0, 1, 2, 4}, {{"1", "12", "Unknown", "long"}}}},
       {{kChannels, 1, 35, "x", firstOwnId},
        {kChannels, 1, 36, "first", firstOwnId},
        {kFiveToneOwnIds, 1, 2, "Unknown",
         QString::fromLatin1(model::kFiveToneStandardNames[0].data(),
                             static_cast<qsizetype>(model::kFiveToneStandardNames[0].size()))},
        {kFiveToneOwnIds, 1, 4, "long", "70"}},
       [](const model::DataSet& d) {
         const auto& id = d.Tone5OwnIds[0];
         return d.Channels[0].Valid == 1 && id.Valid == 1 && id.ToneSet == 0 && id.ToneLong == 70;
       },
       {alarm("Own")}},
      // The channel's scan-list positions close up over a name that finds no
      // scan list: the name, and each position that moved, are named.
      {"a scan-list position naming no scan list",
       {{kChannels, {0, 1, 2, 37, 38, 39}, {{"1", "A", "430", "Nowhere", "S", ""}}},
        {kZones, {0, 1, 2}, {{"1", "Z", "A"}}},
        {kScanLists, {0, 1, 2}, {{"1", "S", "A"}}}},
       {{kChannels, 1, 37, "Nowhere", "S"}, {kChannels, 1, 38, "S", QStringLiteral("")}},
       [](const model::DataSet& d) {
         const auto& set = d.Channels[0].ChannelScanListSet;
         return d.ScanLists[0].Valid == 1 && set[0] == 0 && set[1] == 255;
       },
       QStringList(zones) << alarm("A")},
      {"DTMF codes",
       {{kDtmf, {0, 1}, {{"1", "12*#"}, {"2", "12ab"}, {"3", "12X4"}}}},
       {{kDtmf, 3, 1, "12X4", "12"}},
       [](const model::DataSet& d) {
         const auto& codes = d.Header.DTMF.EncInfo;
         return Trimmed(codes[0].Code) == "12EF" && Trimmed(codes[1].Code) == "12AB" &&
                codes[2].Length == 2;
       }},
  };
  ExpectFittingRuns(runs);
}

// An own-ID code beyond 32 bits cannot be read, in the 5-tone own IDs as in
// the DTMF ones: its row is left out, not committed half filled, the rows
// before it stay and the rows after it are not read.
TEST_F(ImportFittingBTest, ARowFailingInTheMiddleOfAFileIsLeftOut) {
  const struct {
    int kind;
    QByteArray code;
  } cases[] = {{kDtmfOwnIds, "1e10"},
               {kFiveToneOwnIds, "4294967296"},
               {kFiveToneOwnIds, "2147483648"},
               {kDtmfOwnIds, "4294967296"}};
  for (const auto& [kind, code] : cases) {
    SCOPED_TRACE(code.constData());
    model::InitAllData();
    ClearMessages();
    const int16_t nameColumn = kind == kDtmfOwnIds ? 3 : 5;
    const QStringList paths = WriteFiles(
        {{kind, {0, 1, nameColumn}, {{"1", "1", "One"}, {"2", code, "Two"}, {"3", "3", "Three"}}}});
    const QString path = paths[kind];
    const lists::ListRunResult result = lists::RunListImport(paths);
    EXPECT_EQ(result.failedFiles, QStringList{path});
    const QString stop = QStringLiteral(", row 2: its ") + lists::CellText(Header(kind, 1)) +
                         QStringLiteral(" cell \"") + QString::fromLatin1(code) +
                         QStringLiteral("\" holds no value this column can take");
    // The row where the reading stopped is named by the stop alone.
    EXPECT_EQ(Messages(),
              QStringList({RowFailure(kind, 2, 1, code), liststest::FailedImport({path + stop})}));
    const auto valid = [kind = kind](int i) {
      const auto at = static_cast<size_t>(i);
      return kind == kDtmfOwnIds ? model::Working().DTMFOwnIds[at].Valid
                                 : model::Working().Tone5OwnIds[at].Valid;
    };
    const QString second = kind == kDtmfOwnIds ? Trimmed(model::Working().DTMFOwnIds[1].Name)
                                               : Trimmed(model::Working().Tone5OwnIds[1].Name);
    EXPECT_EQ(valid(0), 1);
    EXPECT_EQ(valid(1), 0);
    EXPECT_EQ(second, QString()) << "not half filled";
    EXPECT_EQ(valid(2), 0);
    testsupport::ExpectWriteImageBuilds(notifier_);
  }
}

TEST_F(ImportFittingBTest, ChannelsBroughtIntoTheBandKeepTheirZonesAndScanLists) {
  for (const bool sameName : {false, true}) {
    SCOPED_TRACE(sameName);
    ExpectOutOfBandChannelsKeepTheirLists(sameName);
  }
}

TEST_F(ImportFittingBTest, GroupListsWithoutIdsKeepTheirMembers) {
  ExpectGroupListsWithoutIdsKept();
}

}  // namespace editionbtest::importfittingb
