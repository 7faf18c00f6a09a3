// Edition A's legacy files in Brenlow: read into the import set by the shared
// legacy reader with edition A's forms and no progress window; the oldest
// header by the file's length, the empty sections beyond the oldest file's
// end, records moved to the rows their numbers name, the layout flags, a
// packed stream that ends early, friend marks on the friends' own rows, and
// every refused file with OTHER 99113 and the program's data untouched.
#include <gtest/gtest.h>

#include <QtEndian>
#include <vector>

#include "datafile/legacy_file.h"
#include "datafile/stored_records.h"
#include "model/progress.h"
#include "platform/codec.h"
#include "support/data_set_pool.h"
#include "support/empty_data_set.h"
#include "vendra_import_fixture.h"

namespace {

using datafiletest::LegacyFile;
using datafiletest::SetCount;
using model::DataSet;
using platform::FixedText;

constexpr int kHeader = datafile::StoredForm<model::FileHeader>::kSize;
constexpr int kCountTable = 4 * datafile::kCountTableSize;

class VendraLegacyTest : public editionbtest::VendraImportTest {
 protected:
  static int UsedRows(const auto& table) {
    int n = 0;
    for (const auto& r : table) n += r.Valid > 0;
    return n;
  }
};

// What the progress counter asks of a window.
class ProgressCalls : public model::ProgressView {
 public:
  void ShowWindow(const QString&) override { ++calls; }
  void CloseWindow() override {}
  void SetBarValue(int, int) override { ++calls; }
  void ProcessEvents() override {}
  int calls = 0;
};

TEST_F(VendraLegacyTest, OnlyTheExactOldestLengthReadsTheOldestHeader) {
  // An earlier import with keys, offsets and decode entries.
  const testsupport::DataSetPtr rich = RichEditionASet(3, 100);
  model::OptionData& o = rich->Header.Option;
  o.DcfScanNumbering = o.DcfGroupList332 = o.DcfContactsPacked = o.DcfIdListPacked = 1;
  ASSERT_TRUE(ReadLegacy(LegacyFile::Counted(*rich)));
  ASSERT_GT(UsedRows(Import().Tone2Decode), 0);

  // The oldest header (UncodeAck 0x22, the full layout); in the current
  // header's places UncodeAck 0x11 and the counted layout with no records.
  testsupport::DataSetPtr s = EmptyEditionASet();
  s->Header.Tone5.UncodeAck = 0x22;
  QByteArray head(datafile::kStoredOldestHeaderSize, '\0');
  datafile::StoreOldestHeader(s->Header, reinterpret_cast<uint8_t*>(head.data()));
  ASSERT_EQ(head[9937], '\0');
  head[15] = 0x11;
  head[9937] = 1;

  struct Case {
    qint64 size;
    int uncodeAck;
    int contactOutSetEn;  // 1 after the full layout
  } cases[] = {{datafile::kOldestFullFileSize, 0x22, 1},
               {datafile::kOldestFullFileSize - 1, 0x11, 0},
               {datafile::kOldestFullFileSize + 1, 0x11, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    const QString path = Path(QStringLiteral("sparse.dcf"));
    QFile::remove(path);
    ASSERT_TRUE(WriteFile(path, head));
    ASSERT_TRUE(QFile::resize(path, c.size));
    rec_.Clear();
    ASSERT_TRUE(editionb::ReadVendraImageFile(path)) << rec_.Texts().join(u'|').toStdString();
    EXPECT_TRUE(rec_.Texts().isEmpty());
    EXPECT_EQ(Import().Header.Tone5.UncodeAck, c.uncodeAck);
    EXPECT_EQ(Import().Header.Option.ContactOutSetEn, c.contactOutSetEn);
  }
  // The last read was not the oldest file: read it again for what lies
  // beyond its end: no key, no offset, no decode entry in use.
  const QString path = Path(QStringLiteral("sparse.dcf"));
  ASSERT_TRUE(QFile::resize(path, datafile::kOldestFullFileSize));
  ASSERT_TRUE(editionb::ReadVendraImageFile(path));
  const DataSet& d = Import();
  EXPECT_TRUE(std::all_of(
      d.EncryptionKeys.begin(), d.EncryptionKeys.end(),
      [](const model::EMGCodeData& k) { return k.Code_N == 0xFFFF && k.Code_E == 0xFFFF; }));
  EXPECT_EQ(std::count(d.AutoRepFreqs.begin(), d.AutoRepFreqs.end(), 0.0),
            model::kAutoRepOffsetCount);
  EXPECT_EQ(UsedRows(Import().Tone2Decode), 0);
  ExpectProgramDataUntouched();
}

TEST_F(VendraLegacyTest, CountedRecordsLandInTheRowsTheirNumbersName) {
  testsupport::DataSetPtr s = EmptyEditionASet();
  for (int row : {0, 1}) {
    s->Channels[row].Valid = 1;
    s->Channels[row].ID = row == 0 ? 3 : 10;
    platform::SetFixedText(s->Channels[row].Name, row == 0 ? u"Three" : u"Ten");
  }
  ASSERT_TRUE(ReadLegacy(LegacyFile::Counted(*s)));

  const DataSet& d = Import();
  for (int i = 0; i < model::kChannelCount; ++i) {
    EXPECT_EQ(d.Channels[i].ID, i + 1);
    EXPECT_EQ(d.Channels[i].Valid > 0, i == 2 || i == 9) << i;
  }
  EXPECT_EQ(FixedText(d.Channels[2].Name), QStringLiteral("Three"));
  EXPECT_EQ(FixedText(d.Channels[9].Name), QStringLiteral("Ten"));
  // A count of 0: every row not in use, numbered by its row.
  for (int i = 0; i < model::kRadioIdCount; ++i) {
    EXPECT_EQ(d.RadioIds[i].ID, i + 1);
    EXPECT_EQ(d.RadioIds[i].Valid, 0);
  }
}

TEST_F(VendraLegacyTest, TheLayoutFlagsSayHowTheCountedRecordsAreStored) {
  testsupport::DataSetPtr s = EmptyEditionASet();
  s->ScanLists[0].Valid = 1;
  s->ScanLists[0].ID = 1;
  s->ScanLists[0].ScanSet.Scn_PriorityCH1 = 0;
  s->ScanLists[0].ScanSet.Scn_PriorityCH2 = 5;
  model::GCallData& g = s->GroupLists[0];
  g.Valid = 1;
  g.G_Count = 3;
  for (int i = 0; i < model::kGroupMemberCount; ++i) g.ContactID[i] = 100 + i;
  // The own 5-tone code in the 6-character field alone.
  datafiletest::PutRaw(s->Header.Tone5.UncodeTones, "12345", ' ');
  datafiletest::PutRaw(s->Header.Tone5.UncodeTones2, "", ' ');

  struct Case {
    uint8_t scanNumbering, groupListForm;
    int16_t priority2;
  } cases[] = {{1, 1, 5}, {0, 1, 6}, {1, 0, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.scanNumbering) << int(c.groupListForm));
    s->Header.Option.DcfScanNumbering = c.scanNumbering;
    s->Header.Option.DcfGroupList332 = c.groupListForm;
    ASSERT_TRUE(ReadLegacy(LegacyFile::Counted(*s)));
    const DataSet& d = Import();
    EXPECT_EQ(d.ScanLists[0].ScanSet.Scn_PriorityCH1, 0);
    EXPECT_EQ(d.ScanLists[0].ScanSet.Scn_PriorityCH2, c.priority2);
    EXPECT_EQ(d.GroupLists[0].G_Count, 3);
    for (int i = 0; i < model::kGroupMemberCount; ++i)
      EXPECT_EQ(d.GroupLists[0].ContactID[i], i < 3 ? 100 + i : (c.groupListForm ? 100 + i : -1));
    EXPECT_EQ(QByteArray(d.Header.Tone5.UncodeTones2, 6), QByteArray("12345\0", 6));
  }
}

TEST_F(VendraLegacyTest, APackedStreamThatEndsEarlyLeavesItsLastRowsOutOfUse) {
  testsupport::DataSetPtr s = EmptyEditionASet();
  for (int i = 0; i < 5; ++i) {
    s->RX_Contacts[i].Valid = 1;
    s->RX_Contacts[i].Code = 2620001 + i;
  }
  QByteArray file = LegacyFile::Counted(*s);
  // Counted 8; the stream cut right after its 5th record (the byte a writer
  // adds after the last record is missing). The contacts' stream is empty.
  SetCount(file, datafile::kDcfRxContacts, 8);
  const qsizetype lengthAt = kHeader + kCountTable + 4 + 1;
  const int32_t length = qFromLittleEndian<int32_t>(file.constData() + lengthAt);
  qToLittleEndian<int32_t>(length - 1, file.data() + lengthAt);
  file.remove(lengthAt + 4 + length - 1, 1);

  ASSERT_TRUE(ReadLegacy(file));
  EXPECT_EQ(rec_.Texts(), QStringList{QStringLiteral("Open file RX_Contact Error!")});
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Import().RX_Contacts[i].Valid > 0, i < 4) << i;
  EXPECT_EQ(Import().RX_Contacts[3].Code, 2620004);
}

TEST_F(VendraLegacyTest, NoProgressWindowIsShown) {
  testsupport::DataSetPtr s = EmptyEditionASet();
  for (int i = 0; i < 300; ++i) {
    s->Channels[i].Valid = 1;
    s->RX_Contacts[i].Valid = 1;
  }
  const QByteArray file = LegacyFile::Counted(*s);
  ProgressCalls view;
  model::ProgressCounter& progress = model::Progress();
  model::ProgressView* kept = progress.View();
  progress.SetView(&view);

  EXPECT_TRUE(ReadLegacy(file));
  EXPECT_EQ(view.calls, 0);
  // Edition A's own road shows it.
  const auto own = testsupport::NewDataSet();
  EXPECT_TRUE(datafile::ReadDcfFile(file, *own));
  EXPECT_GT(view.calls, 0);
  progress.EndShow_Progress();
  progress.SetView(kept);
  EXPECT_TRUE(rec_.Texts().isEmpty()) << rec_.Texts().join(u'|').toStdString();
}

// Edition A's writer stores each friend's final row: a friend behind rows not
// in use has its mark on its own row, and no other row gets one.
TEST_F(VendraLegacyTest, FriendMarksLandOnTheFriendsOwnRows) {
  testsupport::DataSetPtr s = EmptyEditionASet();
  for (int row : {2, 5, 6}) {
    s->RX_Contacts[row].Valid = 1;
    s->RX_Contacts[row].Call_Type = 0;
    s->RX_Contacts[row].Code = 2620000 + row;
  }
  s->RX_Contacts[2].MyFriend = 1;
  ASSERT_TRUE(ReadLegacy(LegacyFile::Counted(*s)));

  for (int row = 0; row < 8; ++row) {
    const model::ContactData& c = Import().RX_Contacts[row];
    EXPECT_EQ(c.Valid > 0, row == 2 || row == 5 || row == 6) << row;
    EXPECT_EQ(c.MyFriend, row == 2 ? 1 : 0) << row;
  }
  EXPECT_EQ(Import().RX_Contacts[2].Code, 2620002);
}

TEST_F(VendraLegacyTest, BrokenFilesAreRefusedWithTheFileError) {
  const testsupport::DataSetPtr base = EmptyEditionASet();
  const QByteArray empty = LegacyFile::Counted(*base);

  struct Row {
    const char* what;
    QByteArray file;
  };
  std::vector<Row> rows;
  const auto with = [&](const char* what, auto change) {
    testsupport::DataSetPtr s = CopyOf(*base);
    change(*s);
    rows.push_back({what, LegacyFile::Counted(*s)});
  };
  with("another model word", [](DataSet& s) { platform::SetFixedText(s.Header.Model, u"Brenla"); });
  with("another radio version",
       [](DataSet& s) { platform::SetFixedText(s.Header.Version, u"V103", '\0'); });
  with("an old group list of 15 members", [](DataSet& s) {
    s.Header.Option.DcfGroupList332 = 0;
    s.GroupLists[0].Valid = 1;
    s.GroupLists[0].G_Count = 15;
  });
  for (auto [first, second] : {std::pair{2, 1}, std::pair{3, 3}}) {
    with("channel numbers that do not ascend", [first = first, second = second](DataSet& s) {
      s.Channels[0].Valid = s.Channels[1].Valid = 1;
      s.Channels[0].ID = static_cast<int16_t>(first);
      s.Channels[1].ID = static_cast<int16_t>(second);
    });
  }
  rows.push_back({"cut short", empty.chopped(10)});
  rows.push_back({"a count above its list", empty});
  SetCount(rows.back().file, datafile::kDcfChannels, model::kChannelCount + 1);
  rows.push_back({"a packed stream longer than its buffer", empty});
  qToLittleEndian<int32_t>(14240002, rows.back().file.data() + kHeader + kCountTable);
  rows.push_back({"a friend outside the DMR ID list", empty});
  datafiletest::SetOnlyFriend(rows.back().file, model::kDmrIdCount);

  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    rec_.Clear();
    EXPECT_FALSE(ReadLegacy(row.file));
    EXPECT_EQ(rec_.Texts(), QStringList{FileError()});
  }
  rec_.Clear();
  EXPECT_FALSE(editionb::ReadVendraImageFile(Path(QStringLiteral("no such file.dcf"))));
  EXPECT_EQ(rec_.Texts(), QStringList{FileError()});
  // The base file itself reads.
  rec_.Clear();
  EXPECT_TRUE(ReadLegacy(empty));
  EXPECT_TRUE(rec_.Texts().isEmpty());
  ExpectProgramDataUntouched();
}

}  // namespace
