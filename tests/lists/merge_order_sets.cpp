// List sets whose files rename the records that the lists the run keeps, or
// the other files of the set, name: imported with the ties of the merge's
// order broken both ways (ListRunTest::ImportListSetBothWays), so that a
// kind whose resolve reads another kind's resolved list without declaring it
// (ImportMergeOps::resolvesAfter) shows in a difference of data or messages.
#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

#include "list_run_fixture.h"
#include "lists/files/list_set_file.h"
#include "lists/runs/list_runs.h"
#include "model/data_set.h"

namespace liststest {

namespace {

constexpr int kChannelKind = 0;
constexpr int kZoneKind = 2;
constexpr int kScanListKind = 3;
constexpr int kContactKind = 5;
constexpr int kGroupListKind = 8;

}  // namespace

void ListRunTest::ExpectRenamingListSetsEndAlikeBothWays(const datafile::DcfDescription& forms) {
  // Two digital channels in a zone and a scan list (both of the two in the
  // given order), each naming the scan list (edition A's scan-list column,
  // Brenlow's first scan-list position) and the receive group list "G1",
  // whose one member is a group contact.
  struct Lists {
    const char* channels[2];
    const char* contact;
    const char* zone;
    const char* scanList;
    std::initializer_list<int16_t> members;
  };
  const auto use = [](const Lists& l) {
    ResetWorking();
    for (const int c : {0, 1}) {
      model::CHData& ch = UseChannel(c, l.channels[c], 430.0 + c);
      ch.Type = 1;
      ch.ScanList = 0;
      ch.ChannelScanListSet[0] = 0;
      ch.GroupID = 1;
    }
    UseZone(0, l.zone, l.members).CurWorkCH_Sub = 1;
    model::ScanData& scan = UseScanList(0, l.scanList, l.members);
    scan.Zone_Index[0] = scan.Zone_Index[1] = 0;
    UseContact(0, l.contact, 100, 1);
    UseGroupList(0, QStringLiteral("G1"), {0});
  };
  // The working data, and the files of two list sets: "renamed" renames the
  // channels and the contact, every list naming them; "reordered" keeps
  // them, with a zone and a scan list of other names holding the channels
  // the other way round.
  const Lists working{{"Ch1", "Ch2"}, "C1", "Z1", "S1", {0, 1}};
  const Lists renamed{{"X1", "X2"}, "D1", "Z1", "S1", {0, 1}};
  const Lists reordered{{"Ch1", "Ch2"}, "C1", "Z2", "S2", {1, 0}};
  std::map<QString, lists::ListSetTable> tables;
  for (const auto& [folder, files] : {std::pair{"renamed", &renamed}, {"reordered", &reordered}}) {
    use(*files);
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QString::fromLatin1(folder)));
    const QString whole = dir_.filePath(QString::fromLatin1(folder) + "/all.LST");
    ASSERT_EQ(lists::RunListSetExport(whole).end, lists::ListRunEnd::Completed);
    ASSERT_EQ(lists::ReadListSetFile(whole, tables[QString::fromLatin1(folder)]),
              lists::ListSetRead::Ok);
  }

  struct Case {
    const char* what;
    const char* folder;
    std::vector<int> kinds;
  };
  const Case cases[] = {
      // The kept zone and scan list lose their channels; the scan list
      // resolves once the zone is settled, both after the channels.
      {"channels", "renamed", {kChannelKind}},
      // The kept group list loses its contact after the kept channels named it.
      {"contacts", "renamed", {kContactKind}},
      // The imported channels name the scan and group lists that the kept
      // lists' resolves free.
      {"channels and contacts", "renamed", {kChannelKind, kContactKind}},
      // The kept scan list names channels of the imported zone that it renames.
      {"channels and zones", "renamed", {kChannelKind, kZoneKind}},
      // The imported scan list names channels of the kept zone, which loses them.
      {"channels and scan lists", "renamed", {kChannelKind, kScanListKind}},
      // Every list the channels name comes with them.
      {"all", "renamed", {kChannelKind, kZoneKind, kScanListKind, kContactKind, kGroupListKind}},
      // The kept scan list finds its channels in the imported zone alone.
      {"zones", "reordered", {kZoneKind}},
      // The imported scan list finds its channels in the imported zone alone.
      {"zones and scan lists", "reordered", {kZoneKind, kScanListKind}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const lists::ListSetTable& table = tables[QString::fromLatin1(c.folder)];
    QByteArray set = QByteArray::number(static_cast<qsizetype>(c.kinds.size())) + "\r\n";
    for (const int kind : c.kinds)
      set += QByteArray::number(kind) + ",\"" +
             table[static_cast<size_t>(kind)].fileName.toLatin1() + "\"\r\n";
    const QString listSet = Write(QString::fromLatin1(c.folder) + "/part.LST", set);
    use(working);
    ClearMessages();
    const lists::ListRunResult result = ImportListSetBothWays(listSet, forms);
    EXPECT_EQ(result.end, lists::ListRunEnd::Completed);
    EXPECT_TRUE(result.failedFiles.isEmpty());
  }
}

}  // namespace liststest
