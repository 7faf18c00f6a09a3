// Brenlow's full-size data set through its roads: into the radio's image and
// back, saved or exported to a legacy file and opened again, and every list
// written to its file and read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

#include "carried_lists_b.h"
#include "editionb/whole_image_b_fixture.h"
#include "image/comm_data.h"
#include "image/whole_image.h"
#include "list_files_b_fixture.h"
#include "lists/runs/csv_kind_table.h"
#include "model/list_options.h"
#include "model/member_tidy.h"
#include "model/new_data.h"
#include "open_b_fixture.h"
#include "platform/codec.h"
#include "support/data_set_pool.h"
#include "support/empty_data_set.h"
#include "support/full_data_set.h"
#include "support/rich_data_set.h"

namespace editionbtest {
namespace {

using model::DataSet;

// The full-size set with Brenlow's own lists full as well: every own ID in
// use, names of their whole width ending in double-byte characters, every
// channel naming own IDs and eight scan lists, a 6-digit decode code and
// offsets that a file holds exactly.
void FillFullDataSetB() {
  testsupport::FillFullDataSet();
  DataSet& w = model::Working();
  for (int i = 0; i < model::kOwnIdCount; ++i) {
    model::DTMFOwnIdEntry& d = w.DTMFOwnIds[i];
    d.Valid = 1;
    d.UncodeAck = static_cast<int16_t>(i % 3);
    platform::SetFixedText(d.Code, QStringLiteral("%1").arg(i, 3, 10, QChar(u'0')));
    platform::SetFixedText(d.Name,
                           QStringLiteral("DTMF ID %1 \u4E2D\u6587").arg(i, 3, 10, QChar(u'0')));
    model::Tone5OwnIdEntry& t = w.Tone5OwnIds[i];
    t.Valid = 1;
    t.ToneSet = static_cast<int16_t>(i % 12);
    t.ToneLong = static_cast<int16_t>(40 + i % 60);
    t.UncodeAck = static_cast<int16_t>(i % 2);
    platform::SetFixedText(t.Code, QString::number(1000000 + i * 37));
    platform::SetFixedText(t.Name,
                           QStringLiteral("5-tone ID %1 \u4E2D").arg(i, 3, 10, QChar(u'0')));
  }
  // Frequencies at the band's edges, and names of the whole width.
  const double edges[] = {136.0, 174.0, 400.0, 480.0, 136.00625, 479.99375};
  for (int n = 0; n < model::kChannelCount; ++n) {
    model::CHData& ch = w.Channels[n];
    if (n < 6) ch.RX_Fre = edges[n];
    if (n % 3 == 0 && n < model::kVfoAIndex)
      platform::SetFixedText(
          ch.Name, QStringLiteral("C%1\u4E2D\u6587\u4E2D\u6587\u4E2D").arg(n, 5, 10, QChar(u'0')));
    ch.DtmfOwnId = static_cast<uint8_t>(n % model::kOwnIdCount);
    ch.R5toneOwnId = static_cast<uint8_t>((n + 7) % model::kOwnIdCount);
    for (size_t k = 0; k < ch.ChannelScanListSet.size(); ++k)
      ch.ChannelScanListSet[k] = static_cast<uint8_t>((n + 31 * k) % model::kScanListCount);
  }
  platform::SetFixedText(w.Header.Tone5.UncodeTones, u"246813");
  w.Header.Tone5.UncodeToneCount = 6;
  for (int i = 0; i < model::kAutoRepOffsetCount; ++i)
    w.AutoRepFreqs[i] = (50000 + 10000 * i) / 100000.0;
  model::TidyZoneScanMembers();
}

class FullSizeImageB : public WholeImageBTest {};

TEST_F(FullSizeImageB, AFullDataSetComesBackFromTheImage) {
  FillFullDataSetB();
  ChooseBoth();
  image::BuildCommData();
  ASSERT_TRUE(image::State().buildOk) << notifier_.Texts().join(u'\n').toStdString();
  const auto written = testsupport::CopyOfSet(Set());
  model::InitAllData();
  image::State().readOk = true;
  image::ParseCommData();
  ASSERT_TRUE(image::State().readOk) << notifier_.Texts().join(u'\n').toStdString();
  ExpectSameDataB(Set(), *written);
}

class FullSizeFilesB : public OpenBTest {};

TEST_F(FullSizeFilesB, AFullDataSetSavedOrExportedOpensAgain) {
  FillFullDataSetB();
  const auto written = CopyOfWorking();
  const QString rdt = Path(QStringLiteral("full.rdt"));
  model::DataState().CurFileName = rdt;
  ASSERT_TRUE(datafile::SaveData());
  const QString dcf = Path(QStringLiteral("full.dcf"));
  datafile::ExportDcfFile(dcf);
  ASSERT_EQ(rec_.Texts(), (QStringList{"Save File OK", "Export File OK"}));

  for (const QString& path : {rdt, dcf}) {
    SCOPED_TRACE(path.toStdString());
    FillRichDataSetB(model::Working(), 5, 100);
    rec_.Clear();
    int16_t quiet = -1;
    ASSERT_EQ(datafile::OpenDataFileAt(path, quiet), -1) << rec_.Texts().join(u'|').toStdString();
    auto expected = testsupport::CopyOfSet(*written);
    expected->Header.Option.MsgRing &= 1;
    expected->Header.Option.CallRing &= 1;
    testsupport::CopyFieldsAReaderKeeps(model::Working(), *expected);
    EXPECT_TRUE(SameDataB(model::Working(), *expected));
  }
}

class FullSizeListFilesB : public ListFileBTest {};

TEST_F(FullSizeListFilesB, EveryFullListComesBackFromItsFile) {
  FillFullDataSetB();
  for (size_t i = 0; i < 5; ++i) model::ListOpts().ExtendedColumnFlags[i] = 1;
  liststest::MakeChannelListsCarriable(Data());
  // A scan-list member's zone is found again as the first zone holding its
  // channel, and the zones of the full set overlap.
  const auto& zones = Data().Zones;
  for (model::ScanData& scan : Data().ScanLists)
    for (int m = 0; m < scan.CHs; ++m) {
      const auto holds = [&](const model::ZoneData& z) {
        return std::find(z.CH_Index.begin(), z.CH_Index.begin() + z.CHs, scan.CH_Index[m]) !=
               z.CH_Index.begin() + z.CHs;
      };
      scan.Zone_Index[m] =
          static_cast<int16_t>(std::find_if(zones.begin(), zones.end(), holds) - zones.begin());
    }
  const auto written = testsupport::CopyOfSet(Data());
  liststest::TakeUncarriedFields(*written, liststest::ChannelScanLists::Set);
  TakeUncarriedGroupListFields(*written);
  std::map<int, QByteArray> files;
  for (int kind = 0; kind < lists::CsvKinds().Count(); ++kind) files[kind] = Export(kind);

  // Every list empty but the settings and the radio IDs, which no import reads, and the
  // friends of the DMR ID list, which its file does not mark: an import
  // finds them again in the list it replaces.
  testsupport::EmptyDataSet(Data());
  Data().Header = written->Header;
  Data().APRS = written->APRS;
  Data().PowerOn = written->PowerOn;
  Data().RadioIds = written->RadioIds;
  KeepDmrIdFriends(*written, Data());
  files.erase(1);
  ImportAll(files);
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join(u'\n').toStdString();
  const QStringList diffs = ImportedDiffsB(*written, Data(), true);
  EXPECT_TRUE(diffs.isEmpty()) << diffs.mid(0, 40).join(u'\n').toStdString();
}

}  // namespace
}  // namespace editionbtest
