// Brenlow's legacy file ("*.dcf"): the layout its export writes, export and
// open round trips, the full layout and the old header read, files refused,
// and files of edition A handed to the edition-A road.
#include "legacy_file_b.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QtEndian>

#include "datafile/change_test.h"
#include "datafile/data_set_copies.h"
#include "datafile/stored_records.h"
#include "editionb/dcf_file_b.h"
#include "editionb/stored_forms_b.h"
#include "model/member_tidy.h"
#include "open_b_fixture.h"
#include "platform/codec.h"
#include "support/data_set_pool.h"
#include "support/empty_data_set.h"
#include "support/file_size_limit.h"

namespace {

using editionb::StoredFormB;
using editionbtest::Hex;
using model::DataSet;

constexpr int kHeader = StoredFormB<model::FileHeader>::kSize;
constexpr int kCountTable = 400;
constexpr int kFirstRecord = kHeader + kCountTable;
constexpr int kFlags = 9934;  // scan numbering, group-list form, two packing flags, counted
constexpr int kOwnIds5 = 250 * 31;
constexpr int kOwnIdsDtmf = 250 * 23;
constexpr int kTail = 32 + 106 + 145;  // AutoRepFreq, the power-on record, APRS

template <typename T>
QByteArray StoredB(const T& record) {
  QByteArray bytes(StoredFormB<T>::kSize, '\0');
  editionb::Store(record, reinterpret_cast<uint8_t*>(bytes.data()));
  return bytes;
}

void Put16(QByteArray& file, qsizetype at, int16_t value) {
  qToLittleEndian(value, file.data() + at);
}
void Put32(QByteArray& file, qsizetype at, int32_t value) {
  qToLittleEndian(value, file.data() + at);
}

// Whether both own-ID lists of two sets are equal entry by entry, every
// stored field, used or not.
bool SameOwnIds(const DataSet& a, const DataSet& b) {
  for (int i = 0; i < model::kOwnIdCount; ++i)
    if (StoredB(a.DTMFOwnIds[i]) != StoredB(b.DTMFOwnIds[i]) ||
        StoredB(a.Tone5OwnIds[i]) != StoredB(b.Tone5OwnIds[i]))
      return false;
  return true;
}

class LegacyFileBTest : public editionbtest::OpenBTest {
 protected:
  // Opens bytes through File/Open's path; the result of the open.
  int16_t Open(const QByteArray& bytes, int16_t quiet = 0) {
    const QString path = Path(QStringLiteral("legacy.dcf"));
    QFile::remove(path);
    EXPECT_TRUE(WriteFile(path, bytes));
    return datafile::OpenDataFileAt(path, quiet);
  }

  // New data with no list record in use; the ring options hold 0 or 1, as an
  // open leaves them.
  static void EmptyLists() {
    DataSet& w = model::Working();
    const model::FileHeader header = w.Header;
    testsupport::EmptyDataSet(w);
    w.Header = header;
    w.Header.Option.MsgRing = 1;
    w.Header.Option.CallRing = 0;
  }
  // A rich Brenlow set in the working set, its zone and scan-list members
  // tidied and its ring options 0 or 1, as an open leaves them.
  static void FillRich(uint32_t seed) {
    editionbtest::FillRichDataSetB(model::Working(), seed, 3000);
    model::TidyZoneScanMembers();
    model::Working().Header.Option.MsgRing = 0;
    model::Working().Header.Option.CallRing = 1;
  }
  // A set as an open leaves it: its zone and scan-list members tidied.
  static testsupport::DataSetPtr Tidied(const DataSet& set) {
    const testsupport::DataSetPtr working = CopyOfWorking();
    model::Working() = set;
    model::TidyZoneScanMembers();
    auto tidied = CopyOfWorking();
    model::Working() = *working;
    return tidied;
  }
  // What the working set holds after the export just made is opened.
  static testsupport::DataSetPtr AsOpened() { return Tidied(model::FileImage()); }
  // A record moved to its slot leaves its old row out of use but still
  // holding its fields; the change test compares those of group lists too.
  static void TakeUnusedGroupLists(DataSet& expected) {
    for (int i = 0; i < model::kGroupListCount; ++i)
      if (expected.GroupLists[i].Valid <= 0)
        expected.GroupLists[i] = model::Working().GroupLists[i];
  }
};

TEST_F(LegacyFileBTest, ExportWritesTheCountedLayoutInBrenlowsForms) {
  EmptyLists();
  DataSet& w = model::Working();
  w.RadioIds[3].Valid = 1;
  w.RadioIds[3].Code = 1234567;
  platform::SetFixedText(w.RadioIds[3].Name, u"Radio");
  w.RX_Contacts[7].Valid = 1;
  w.RX_Contacts[7].Call_Type = 0;
  w.RX_Contacts[7].MyFriend = 1;
  // Own-ID entries are written whole, in use or not.
  model::Tone5OwnIdEntry& five = w.Tone5OwnIds[0];
  platform::SetFixedText(five.Code, u"1234567");
  five.Valid = 1;
  five.ToneSet = 2;
  five.ToneLong = 70;
  five.UncodeAck = 1;
  platform::SetFixedText(five.Name, u"Ab");
  model::DTMFOwnIdEntry& dtmf = w.DTMFOwnIds[249];
  platform::SetFixedText(dtmf.Code, u"123");
  dtmf.Valid = 0;
  dtmf.UncodeAck = 2;
  platform::SetFixedText(dtmf.Name, u"Cd");
  w.PowerOn.BookOwnId = 9;
  w.PowerOn.RxBKLightDelay = 4;

  const QByteArray file = Export();
  const DataSet& f = model::FileImage();
  EXPECT_EQ(file.left(kHeader), StoredB(f.Header));
  EXPECT_EQ(file.left(14), QByteArray("Brenla  ") + file.mid(8, 2) + "V102");
  EXPECT_EQ(file.mid(kFlags, 5), QByteArray(5, '\1'));
  QByteArray counts(kCountTable, '\0');
  Put32(counts, 4 * datafile::kDcfRadioIds, 1);
  Put32(counts, 4 * datafile::kDcfRxContacts, 1);
  EXPECT_EQ(file.mid(kHeader, kCountTable), counts);
  // No channel in use: the radio ID follows the count table, numbered by its row.
  model::PCData radioId = w.RadioIds[3];
  radioId.ID = 4;
  EXPECT_EQ(file.mid(kFirstRecord, StoredFormB<model::PCData>::kSize), StoredB(radioId));

  // From the end back: APRS, the power-on record, AutoRepFreq, the friends,
  // the DTMF own IDs, the 5-tone own IDs and the position-report text.
  qsizetype end = file.size();
  const auto before = [&](qsizetype n) {
    end -= n;
    return file.mid(end, n);
  };
  EXPECT_EQ(before(145), StoredB(f.APRS));
  EXPECT_EQ(before(106), StoredB(f.PowerOn));
  QByteArray freqs(32, '\0');
  datafile::StoreMHz(f.AutoRepFreq, reinterpret_cast<uint8_t*>(freqs.data()));
  EXPECT_EQ(before(32), freqs);
  EXPECT_EQ(before(8), Hex("01000000 07000000"));
  const QByteArray dtmfPart = before(kOwnIdsDtmf);
  const QByteArray fivePart = before(kOwnIds5);
  EXPECT_EQ(before(32), QByteArray(f.GpsExampleText, 32));
  for (int i = 0; i < model::kOwnIdCount; ++i) {
    EXPECT_EQ(dtmfPart.mid(23 * i, 23), StoredB(f.DTMFOwnIds[i])) << i;
    EXPECT_EQ(fivePart.mid(31 * i, 31), StoredB(f.Tone5OwnIds[i])) << i;
  }
  EXPECT_EQ(fivePart.left(31),
            Hex("31323334353637 0100 0200 4600 0100 4162") + QByteArray(14, ' '));
  EXPECT_EQ(dtmfPart.right(23), Hex("313233 0000 0200 4364") + QByteArray(14, ' '));

  // With a channel in use, its record comes first, in Brenlow's form.
  w.Channels[5].Valid = 1;
  w.Channels[5].DtmfOwnId = 7;
  w.Channels[5].ChannelScanListSet = {3, 255, 255, 255, 255, 255, 255, 255};
  const QByteArray withChannel = Export();
  model::CHData channel = w.Channels[5];
  channel.ID = 6;
  const QByteArray record = withChannel.mid(kFirstRecord, StoredFormB<model::CHData>::kSize);
  EXPECT_EQ(record, StoredB(channel));
  EXPECT_EQ(record.mid(116, 3), Hex("07 00 03"));
}

TEST_F(LegacyFileBTest, ExportThenOpenGivesBackEveryFieldAndBothOwnIdListsWhole) {
  FillRich(31);
  platform::SetFixedText(model::Working().Header.Tone5.UncodeTones, u"12345");
  const QByteArray file = Export();
  const testsupport::DataSetPtr expected = AsOpened();
  ASSERT_GT(std::count_if(expected->DTMFOwnIds.begin(), expected->DTMFOwnIds.end(),
                          [](const auto& e) { return e.Valid == 0; }),
            50);

  FillRich(32);
  ASSERT_TRUE(datafile::GetCurAllData());
  model::Tone5Data& tone5 = model::FileImage().Header.Tone5;
  std::memset(tone5.UncodeTones2, 0, sizeof tone5.UncodeTones2);
  EXPECT_EQ(Open(file), -1);
  EXPECT_EQ(rec_.Texts(), QStringList{QStringLiteral("Load File OK")});
  TakeUnusedGroupLists(*expected);
  EXPECT_TRUE(editionbtest::SameDataB(model::Working(), *expected));
  EXPECT_TRUE(SameOwnIds(model::Working(), *expected));
  EXPECT_FALSE(datafile::IsDataChanged());
  EXPECT_EQ(model::DataState().CurFileName, Path(QStringLiteral("legacy.dcf")));
  // Brenlow's 5-tone own code is the 6-character one; the 7-character field
  // it does not store is left as it was, not filled from the other.
  EXPECT_EQ(platform::FixedText(model::Working().Header.Tone5.UncodeTones),
            QStringLiteral("12345"));
  EXPECT_EQ(model::Working().Header.Tone5.UncodeTones2[0], '\0');

  // Quiet: no message at all.
  FillRich(33);
  rec_.Clear();
  EXPECT_EQ(Open(file, -1), -1);
  EXPECT_TRUE(rec_.Texts().isEmpty()) << rec_.Texts().join(u'|').toStdString();
  EXPECT_TRUE(SameOwnIds(model::Working(), *expected));
}

// The counted file holds the own-ID entries as they were in memory; the data
// file keeps only whether an entry is in use, so in-use words beyond 0 and 1
// are brought into range on opening and named, and the data saves and opens
// again unchanged.
TEST_F(LegacyFileBTest, OwnIdInUseWordsBeyondTheirRangeAreBroughtIntoIt) {
  EmptyLists();
  DataSet& w = model::Working();
  platform::SetFixedText(w.DTMFOwnIds[3].Code, u"123");
  w.DTMFOwnIds[3].Valid = 12592;
  w.DTMFOwnIds[4].Valid = -2;
  platform::SetFixedText(w.Tone5OwnIds[5].Code, u"12345");
  w.Tone5OwnIds[5].Valid = 7;
  const QByteArray file = Export();

  FillRich(71);
  rec_.Clear();
  ASSERT_EQ(Open(file, -1), -1) << rec_.Texts().join(u'|').toStdString();
  EXPECT_EQ(rec_.Texts(), QStringList{model::LangText(98203) +
                                      QStringLiteral("\r\n%1: In use (2)\r\n%2: In use (1)")
                                          .arg(model::LangText(98540), model::LangText(98541))});
  const auto expectInUse = [&w] {
    EXPECT_EQ(w.DTMFOwnIds[3].Valid, 1);
    EXPECT_EQ(w.DTMFOwnIds[4].Valid, 0);
    EXPECT_EQ(w.Tone5OwnIds[5].Valid, 1);
  };
  expectInUse();

  const QString saved = Path(QStringLiteral("saved.rdt"));
  model::DataState().CurFileName = saved;
  ASSERT_TRUE(datafile::SaveData());
  rec_.Clear();
  int16_t quiet = -1;
  ASSERT_EQ(datafile::OpenDataFileAt(saved, quiet), -1);
  EXPECT_TRUE(rec_.Texts().isEmpty()) << rec_.Texts().join(u'|').toStdString();
  expectInUse();
  EXPECT_EQ(platform::FixedText(w.DTMFOwnIds[3].Code), QStringLiteral("123"));
}

TEST_F(LegacyFileBTest, OlderScanNumberingShiftsThePriorityChannelsAboveZero) {
  EmptyLists();
  DataSet& w = model::Working();
  const int16_t stored[][2] = {{0, 5}, {1, 2}, {0, 0}};
  for (int i = 0; i < 3; ++i) {
    w.ScanLists[i].Valid = 1;
    w.ScanLists[i].ScanSet.Scn_PriorityCH1 = stored[i][0];
    w.ScanLists[i].ScanSet.Scn_PriorityCH2 = stored[i][1];
  }
  const QByteArray exported = Export();

  struct Row {
    uint8_t flag;
    int16_t read[3][2];
  };
  for (const Row& row : {Row{1, {{0, 5}, {1, 2}, {0, 0}}}, Row{0, {{0, 6}, {2, 3}, {0, 0}}}}) {
    SCOPED_TRACE(int(row.flag));
    QByteArray file = exported;
    file[kFlags] = static_cast<char>(row.flag);
    rec_.Clear();
    ASSERT_EQ(Open(file, -1), -1);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(w.ScanLists[i].ScanSet.Scn_PriorityCH1, row.read[i][0]) << i;
      EXPECT_EQ(w.ScanLists[i].ScanSet.Scn_PriorityCH2, row.read[i][1]) << i;
    }
  }
}

TEST_F(LegacyFileBTest, BrokenFilesAreRefusedAndChangeNothing) {
  EmptyLists();
  DataSet& w = model::Working();
  for (int i : {0, 1}) {
    w.Channels[i].Valid = 1;
    platform::SetFixedText(w.Channels[i].Name, QStringLiteral("CH%1").arg(i));
  }
  w.GroupLists[0].Valid = 1;
  w.GroupLists[0].G_Count = 3;
  const QByteArray exported = Export();
  model::GCallData group = w.GroupLists[0];
  group.ID = 1;
  const qsizetype groupAt = exported.indexOf(StoredB(group));
  ASSERT_GT(groupAt, kFirstRecord);
  const qsizetype contactsAt = kFirstRecord + 2 * StoredFormB<model::CHData>::kSize;
  const qsizetype friendsAt = exported.size() - kTail - 4;
  ASSERT_EQ(exported.mid(contactsAt, 5), Hex("01000000 00"));

  struct Row {
    const char* name;
    QByteArray file;
  };
  std::vector<Row> rows;
  rows.push_back({"cut short", exported.chopped(10)});
  rows.push_back({"channel count above capacity", exported});
  Put32(rows.back().file, kHeader, 4003);
  rows.push_back({"negative count", exported});
  Put32(rows.back().file, kHeader + 4 * datafile::kDcfZones, -1);
  rows.push_back({"packed stream longer than its buffer", exported});
  Put32(rows.back().file, contactsAt, 14240002);
  rows.push_back({"friend index outside the DMR ID list", exported});
  Put32(rows.back().file, friendsAt, 1);
  rows.back().file.insert(friendsAt + 4, Hex("00710200"));  // 160000
  rows.push_back({"channel numbers 2 and 1", exported});
  Put16(rows.back().file, kFirstRecord, 2);
  Put16(rows.back().file, kFirstRecord + StoredFormB<model::CHData>::kSize, 1);
  {
    datafile::OldGCallData old{};
    old.ID = 1;
    old.Valid = 1;
    old.G_Count = 15;
    QByteArray oldRecord(StoredFormB<datafile::OldGCallData>::kSize, '\0');
    datafile::Store(old, reinterpret_cast<uint8_t*>(oldRecord.data()));
    QByteArray file = exported;
    file[kFlags + 1] = 0;
    file.replace(groupAt, StoredFormB<model::GCallData>::kSize, oldRecord);
    rows.push_back({"old group list of 15 members", file});
  }

  // An unsaved change, which every refusal must leave counted as one.
  ASSERT_TRUE(datafile::GetCurAllData());
  platform::SetFixedText(w.Channels[0].Name, u"Edited");
  const testsupport::DataSetPtr working = CopyOfWorking();
  const auto fileImage = testsupport::CopyOfSet(model::FileImage());
  const QString name = QStringLiteral("before.dcf");
  model::DataState().CurFileName = name;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    rec_.Clear();
    redraws_ = 0;
    EXPECT_EQ(Open(row.file), 0);
    EXPECT_EQ(rec_.Texts(), QStringList{FileError()});
    EXPECT_TRUE(SameBytes(model::Working(), *working));
    EXPECT_TRUE(SameBytes(model::FileImage(), *fileImage));
    EXPECT_EQ(model::DataState().CurFileName, name);
    EXPECT_TRUE(datafile::IsDataChanged());
    EXPECT_EQ(redraws_, 0);
  }
}

TEST_F(LegacyFileBTest, AFullLayoutFileLeavesTheOwnIdListsAsTheFileImageSetHeldThem) {
  FillRich(41);
  DataSet& w = model::Working();
  // Group lists as the old form holds them: names of up to 20 bytes, at most
  // 14 members, the other members -1.
  for (int i = 0; i < model::kGroupListCount; ++i) {
    model::GCallData& g = w.GroupLists[i];
    platform::SetFixedText(g.G_Name, QStringLiteral("Group %1").arg(i), '\0');
    g.G_Count = std::clamp<int16_t>(g.G_Count, 0, 14);
    std::fill(g.ContactID.begin() + g.G_Count, g.ContactID.end(), -1);
  }
  for (model::RecordingAudio& audio : w.RecordingAudios) audio = {};
  w.Header.Option.ContactOutSetEn = 0;
  ASSERT_TRUE(datafile::GetCurAllData());
  auto source = testsupport::CopyOfSet(model::FileImage());
  const QByteArray file = editionbtest::FullLayoutB(*source);
  EXPECT_EQ(file.size(), 33035053);

  // Other data in both sets, and other own-ID lists in the file-image set.
  FillRich(42);
  ASSERT_TRUE(datafile::GetCurAllData());
  {
    const auto other = editionbtest::RichDataSetB(model::FileImage(), 43, 0);
    model::FileImage().DTMFOwnIds = other->DTMFOwnIds;
    model::FileImage().Tone5OwnIds = other->Tone5OwnIds;
  }
  const auto held = testsupport::CopyOfSet(model::FileImage());
  ASSERT_FALSE(SameOwnIds(*held, *source));

  EXPECT_EQ(Open(file), -1);
  EXPECT_EQ(rec_.Texts(), QStringList{QStringLiteral("Load File OK")});
  // The file carries the lists up to the 2-tone decode entries; the rest of
  // the file-image set stays as it was.
  const testsupport::DataSetPtr expected = Tidied(*source);
  expected->Header.Option.ContactOutSetEn = 1;
  expected->DTMFOwnIds = held->DTMFOwnIds;
  expected->Tone5OwnIds = held->Tone5OwnIds;
  expected->ToneTip = held->ToneTip;
  std::memcpy(expected->GpsExampleText, held->GpsExampleText, sizeof held->GpsExampleText);
  expected->AutoRepFreq = held->AutoRepFreq;
  expected->APRS = held->APRS;
  expected->PowerOn = held->PowerOn;
  EXPECT_TRUE(editionbtest::SameDataB(w, *expected));
  EXPECT_TRUE(SameOwnIds(w, *held));
  EXPECT_EQ(w.Header.Option.ContactOutSetEn, 1);
}

TEST_F(LegacyFileBTest, AFileOfTheOldestLengthOpensWithTheOldHeader) {
  FillRich(51);
  const QByteArray exported = Export();
  const testsupport::DataSetPtr expected = AsOpened();

  QByteArray oldHeader(editionb::kStoredOldHeaderSize, '\x5A');
  editionb::StoreOldHeader(model::FileImage().Header, reinterpret_cast<uint8_t*>(oldHeader.data()));
  EXPECT_EQ(oldHeader.mid(14, 400), QByteArray(400, '\0'));
  const QString path = Path(QStringLiteral("oldest.dcf"));
  ASSERT_TRUE(WriteFile(path, oldHeader + exported.mid(kHeader)));
  // The rest of the file is a hole.
  ASSERT_TRUE(QFile::resize(path, datafile::kOldestFullFileSize));

  FillRich(52);
  int16_t quiet = 0;
  EXPECT_EQ(datafile::OpenDataFileAt(path, quiet), -1);
  EXPECT_EQ(rec_.Texts(), QStringList{QStringLiteral("Load File OK")});
  TakeUnusedGroupLists(*expected);
  EXPECT_TRUE(editionbtest::SameDataB(model::Working(), *expected));
  EXPECT_TRUE(SameOwnIds(model::Working(), *expected));
}

// The header's model word and radio version choose the road: Brenlow's own
// reader, the edition-A road, or a refusal.
TEST_F(LegacyFileBTest, FilesOfEditionATakeTheEditionARoad) {
  EmptyLists();
  const QByteArray exported = Export();
  ASSERT_TRUE(datafile::GetCurAllData());
  model::Working().RadioIds[0].Valid = 1;  // an unsaved change
  const testsupport::DataSetPtr working = CopyOfWorking();

  struct Row {
    QByteArray model, version;
    int16_t quiet;
    bool road;
  } rows[] = {
      {QByteArray("VendraE\0", 8), "V101", 0, true},
      {QByteArray("VendraE ", 8), "V100", -1, true},
      {QByteArray("VendraE\0", 8), "V103", 0, false},
      {QByteArray("Brenla  ", 8), "V103", 0, false},
      {QByteArray("Corvel\0\0", 8), "V101", 0, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.model.toStdString() + " " + row.version.toStdString());
    QByteArray file = exported;
    file.replace(0, 8, row.model);
    file.replace(10, 4, row.version);
    rec_.Clear();
    roadCalls_ = 0;
    EXPECT_EQ(Open(file, row.quiet), 0);
    EXPECT_EQ(roadCalls_, row.road ? 1 : 0);
    if (row.road) {
      EXPECT_EQ(roadQuiet_, row.quiet);
    }
    EXPECT_EQ(rec_.Texts(), QStringList{FileError()});
    EXPECT_TRUE(SameBytes(model::Working(), *working));
    EXPECT_TRUE(datafile::IsDataChanged());
  }

  // Too short to hold a model word and version.
  rec_.Clear();
  EXPECT_EQ(Open(QByteArray("Brenla  \0\0V10", 13)), 0);
  EXPECT_EQ(rec_.Texts(), QStringList{FileError()});
  EXPECT_EQ(roadCalls_, 0);
}

TEST_F(LegacyFileBTest, AFailedExportShowsTheBoxAndKeepsTheOlderFile) {
  datafile::ExportDcfFile(Path(QStringLiteral("no/such/folder/x.dcf")));
  EXPECT_EQ(rec_.Texts(), QStringList{FileError()});

  const QString path = Path(QStringLiteral("older.dcf"));
  const QByteArray older(64, '\x22');
  ASSERT_TRUE(WriteFile(path, older));
  rec_.Clear();
  ASSERT_TRUE(testsupport::WithFileSizeLimit(4096, [&] { datafile::ExportDcfFile(path); }));
  EXPECT_EQ(rec_.Texts(), QStringList{FileError()});
  EXPECT_EQ(ReadFile(path), older);
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{QStringLiteral("older.dcf")});
}

}  // namespace
