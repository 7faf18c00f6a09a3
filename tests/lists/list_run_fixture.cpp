#include "list_run_fixture.h"

#include <QDir>

#include "lists/channel_finders.h"
#include "lists/csv_kind_table.h"
#include "lists/import_conflicts.h"
#include "lists/import_notes.h"
#include "lists/list_runs.h"
#include "model/band.h"
#include "model/data_set.h"
#include "model/lang_text.h"
#include "model/list_init.h"
#include "model/new_data.h"
#include "support/image_misfits.h"
#include "support/test_env.h"

namespace liststest {

QString FailedImport(const QStringList& files) {
  return model::LangText(98902) + QStringLiteral("\r\n") + files.join(QStringLiteral("\r\n"));
}

ScopedBand::ScopedBand(int16_t code)
    : text_(model::Globals().BandText), limits_(model::Globals().Limits) {
  model::Globals().BandText = model::GetBandText(code);
  EXPECT_TRUE(model::ParseBandLimits());
}

ScopedBand::~ScopedBand() {
  model::Globals().BandText = text_;
  model::Globals().Limits = limits_;
}

ScopedCurrentDir::ScopedCurrentDir(const QString& dir) : saved_(QDir::currentPath()) {
  EXPECT_TRUE(QDir::setCurrent(dir));
}

ScopedCurrentDir::~ScopedCurrentDir() { QDir::setCurrent(saved_); }

void ListRunTest::SetUp() {
  ChannelListFileTest::SetUp();
  savedView_ = model::Progress().View();
  model::Progress().SetView(&progress_);
  savedObserver_ = model::CurrentGridObserver();
  model::SetGridObserver(&grids_);
  lists::SetConflictReportHook([this] { ++reports_; });
}

void ListRunTest::TearDown() {
  lists::SetConflictReportHook(nullptr);
  model::SetGridObserver(savedObserver_);
  model::Progress().SetView(savedView_);
  model::Progress().EndShow_Progress();
  ChannelListFileTest::TearDown();
}

QString ListRunTest::Write(const QString& name, const QByteArray& bytes) {
  const QString path = dir_.filePath(name);
  EXPECT_TRUE(testsupport::WriteFileBytes(path, bytes)) << name.toStdString();
  return path;
}

QStringList ListRunTest::WriteFiles(const std::vector<RunFile>& files) {
  QStringList paths;
  for (const RunFile& file : files) {
    std::vector<QByteArray> header;
    for (const int16_t id : file.columns) header.push_back(Header(file.kind, id));
    QByteArray bytes = Csv({header});
    for (std::vector<QByteArray> line : file.rows) {
      for (QByteArray& cell : line)
        if (cell.startsWith('@')) cell = Text(cell.mid(1).toInt());
      bytes += Csv({line});
    }
    const QString path = Write(QStringLiteral("kind%1.csv").arg(file.kind), bytes);
    while (paths.size() <= file.kind) paths << QString();
    paths[file.kind] = path;
  }
  return paths;
}

QString ListRunTest::Closing(const QString& ending, const QStringList& paths,
                             const std::vector<NamedCell>& named, const QStringList& listLines) {
  QStringList lines = listLines;
  for (const NamedCell& n : named) {
    if (n.kept) {
      const lists::CellPlace place{lists::CsvKindName(n.kind), n.row,
                                   lists::WriterColumnCaption(n.kind, n.column)};
      lines << lists::ChangeLine(
          {place, lists::CellText(n.given), n.stored, lists::ImportChange::KeptChanged});
      continue;
    }
    lines << (n.stored.isNull()
                  ? LeftOutIn(paths[n.kind], n.kind, n.row, n.column, n.given)
                  : ChangeIn(paths[n.kind], n.kind, n.row, n.column, n.given, n.stored));
  }
  return ending + QStringLiteral("\r\n\r\n") + Changes(lines);
}

QString ListRunTest::MemberLost(int kind, const QString& list, const QString& member) {
  return model::LangText(98917).arg(lists::CsvKindName(kind), list, member);
}

QString ListRunTest::ListFreed(int kind, const QString& list) {
  return model::LangText(98918).arg(lists::CsvKindName(kind), list);
}

QString ListRunTest::NoZoneLeft() { return model::LangText(98919); }

void ListRunTest::ExpectFittingRuns(std::span<const FittingRun> runs) {
  const testsupport::ScopedWholeTransfer wholeTransfer;
  for (const FittingRun& run : runs) {
    SCOPED_TRACE(run.what);
    model::InitAllData();
    ClearMessages();
    const QStringList paths = WriteFiles(run.files);
    const lists::ListRunResult result = lists::RunListImport(paths);
    EXPECT_EQ(result.end, lists::ListRunEnd::Completed);
    EXPECT_TRUE(result.failedFiles.isEmpty());
    EXPECT_EQ(Messages(),
              QStringList{Closing(QStringLiteral("Import Complete!"), paths, run.named)});
    EXPECT_TRUE(run.stored(model::Working()));
    testsupport::ExpectWriteImageBuilds(notifier_);
  }
}

QStringList ListRunTest::Paths(std::initializer_list<std::pair<int, QString>> files) {
  QStringList paths(16);
  for (const auto& [kind, path] : files) paths[kind] = path;
  return paths;
}

QByteArray ListRunTest::WorkingBytes() {
  const model::DataSet& set = model::Working();
  return QByteArray(reinterpret_cast<const char*>(&set), sizeof set);
}

QString ListRunTest::LiveName(int kind, int index) {
  const model::DataSet& d = model::Working();
  const auto i = static_cast<size_t>(index);
  switch (kind) {
    case 0:
      return d.Channels[i].Valid > 0 ? Name(d.Channels[i].Name) : QString();
    case 1:
      return d.RadioIds[i].Valid > 0 ? Name(d.RadioIds[i].Name) : QString();
    case 2:
      return d.Zones[i].Valid > 0 ? Name(d.Zones[i].ZoneName) : QString();
    case 5:
      return d.Contacts[i].Valid > 0 ? Name(d.Contacts[i].Name) : QString();
    case 15:
      return d.RX_Contacts[i].Valid > 0 ? Name(d.RX_Contacts[i].Name) : QString();
    default:
      ADD_FAILURE() << "no names in kind " << kind;
      return {};
  }
}

void ListRunTest::ExpectOutOfBandChannelsKeepTheirLists(bool sameName) {
  const ScopedBand band(4);
  const testsupport::ScopedWholeTransfer wholeTransfer;
  model::InitAllData();
  SetSameName(sameName);
  constexpr int kChannels = 0, kZones = 2, kScanLists = 3;
  UseChannel(0, QStringLiteral("Chan 1 UHF"), 438.5);
  UseChannel(1, QStringLiteral("Chan 2"), 450.0);
  UseChannel(3999, QStringLiteral("Chan 4000"), 450.0, 489.99375);
  UseZone(0, QStringLiteral("Zone A"), {0, 1});
  UseZone(1, QStringLiteral("Zone 2"), {3999, 0});
  model::ScanData& first = UseScanList(0, QStringLiteral("Scan 1"), {0, 1});
  model::ResetScanSettings(first.ScanSet);
  first.Zone_Index[0] = first.Zone_Index[1] = 0;
  first.ScanSet.Scn_PriorityCH1 = 0 + 2;
  first.ScanSet.Scn_PriorityCH2 = 3999 + 2;
  model::ScanData& last = UseScanList(249, QStringLiteral("Scan 250"), {0});
  model::ResetScanSettings(last.ScanSet);
  last.Zone_Index[0] = 0;
  const QStringList paths =
      Paths({{kChannels, Write(QStringLiteral("ch.csv"), Export(kChannels))},
             {kZones, Write(QStringLiteral("zones.csv"), Export(kZones))},
             {kScanLists, Write(QStringLiteral("scan.csv"), Export(kScanLists))}});
  ClearMessages();
  lists::RunListImport(paths);

  const model::DataSet& d = Data();
  EXPECT_EQ(d.Channels[0].RX_Fre, 440.0);
  EXPECT_EQ(lists::ChannelTxMhz(d.Channels[3999]), 480.0);
  EXPECT_EQ(Members(d.Zones[0]), std::vector<int16_t>({0, 1}));
  EXPECT_EQ(d.Zones[0].CurWorkCH, 0);
  EXPECT_EQ(Members(d.Zones[1]), std::vector<int16_t>({3999, 0}));
  EXPECT_EQ(Members(d.ScanLists[0]), std::vector<int16_t>({0, 1}));
  EXPECT_EQ(d.ScanLists[0].ScanSet.Scn_PriorityCH1, 2);
  EXPECT_EQ(d.ScanLists[0].ScanSet.Scn_PriorityCH2, 3999 + 2);
  EXPECT_EQ(d.ScanLists[249].Valid, 1);
  EXPECT_EQ(Members(d.ScanLists[249]), std::vector<int16_t>({0}));
  std::vector<NamedCell> named = {{kChannels, 1, 2, "438.50000", QStringLiteral("440.00000")},
                                   {kChannels, 1, 3, "438.50000", QStringLiteral("440.00000")},
                                   {kChannels, 4000, 3, "489.99375", QStringLiteral("480.00000")}};
  // In the name-uniqueness mode the lists' cells give the channels' frequencies
  // as they were, which the export now writes within the band.
  if (sameName) {
    const QString in = QStringLiteral("440.00000"), top = QStringLiteral("480.00000");
    const QString member = QStringLiteral("440.00000|450.00000");
    named.insert(named.end(),
                 {{kZones, 1, 5, "438.50000|450.00000", member},
                  {kZones, 1, 6, "438.50000|450.00000", member},
                  {kZones, 1, 7, "438.50000", in},
                  {kZones, 1, 8, "438.50000", in},
                  {kZones, 1, 9, "438.50000", in},
                  {kZones, 1, 10, "438.50000", in},
                  {kZones, 2, 5, "450.00000|438.50000", QStringLiteral("450.00000|440.00000")},
                  {kZones, 2, 6, "489.99375|438.50000", QStringLiteral("480.00000|440.00000")},
                  {kZones, 2, 8, "489.99375", top},
                  {kZones, 2, 10, "489.99375", top},
                  {kScanLists, 1, 12, "438.50000|450.00000", member},
                  {kScanLists, 1, 13, "438.50000|450.00000", member},
                  {kScanLists, 1, 14, "438.50000", in},
                  {kScanLists, 1, 15, "438.50000", in},
                  {kScanLists, 1, 17, "489.99375", top},
                  {kScanLists, 250, 12, "438.50000", in},
                  {kScanLists, 250, 13, "438.50000", in}});
  }
  EXPECT_EQ(Messages(), QStringList{Closing(QStringLiteral("Import Complete!"), paths, named)});
  testsupport::ExpectWriteImageBuilds(notifier_);
}

void ListRunTest::ExpectGroupListsWithoutIdsKept() {
  constexpr int kGroupLists = 8;
  UseContact(0, QStringLiteral("Talk 1"), 100, 1);
  UseContact(1, QStringLiteral("Talk 2"), 200, 1);
  UseContact(2, QStringLiteral("Talk 3"), 300, 1);
  UseGroupList(0, QStringLiteral("First"), {0, 1});
  UseGroupList(1, QStringLiteral("Second"), {2});
  SetSameName(false);
  const QString path = Write(QStringLiteral("groups.csv"), Export(kGroupLists));
  SetSameName(true);
  ClearMessages();
  lists::RunListImport(Paths({{kGroupLists, path}}));
  EXPECT_EQ(Messages(), QStringList{QStringLiteral("Import Complete!")});
  const auto members = [](const model::GCallData& g) {
    return std::vector<int32_t>(g.ContactID.begin(),
                                g.ContactID.begin() + std::max<int>(g.G_Count, 0));
  };
  EXPECT_EQ(Data().GroupLists[0].Valid, 1);
  EXPECT_EQ(members(Data().GroupLists[0]), std::vector<int32_t>({0, 1}));
  EXPECT_EQ(Data().GroupLists[1].Valid, 1);
  EXPECT_EQ(members(Data().GroupLists[1]), std::vector<int32_t>({2}));
}

}  // namespace liststest
