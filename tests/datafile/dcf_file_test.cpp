/*
 * Checks that legacy data files are written and read back without loss, and that damaged ones are
 * either corrected with a message or refused without a trace. Most tests prepare the working set,
 * copy it to the file-image set, build a file's bytes from a set, open them through the normal
 * open routing and compare the working set with an expected copy. The two data sets, the recorded
 * messages and the redraw count are shared state. The file-image set must therefore be brought up
 * to date before bytes are built from it, and the recorder cleared before an open whose messages
 * are checked.
 */
#include "datafile/dcf_file.h"

#include <gtest/gtest.h>

#include <QtEndian>
#include <functional>
#include <limits>
#include <string_view>
#include <tuple>

#include "datafile/change_test.h"
#include "datafile/data_set_copies.h"
#include "datafile/friend_marks.h"
#include "datafile/packed_contacts.h"
#include "datafile/stored_records.h"
#include "file_fixture.h"
#include "image/image_limits.h"
#include "legacy_file.h"
#include "model/field_captions.h"
#include "model/lang_text.h"
#include "model/list_init.h"
#include "model/member_tidy.h"
#include "model/model_globals.h"
#include "platform/codec.h"
#include "support/data_set_fields.h"
#include "support/data_set_pool.h"

namespace {

using datafile::StoredForm;
using datafiletest::LegacyFile;
using datafiletest::SetCount;

// Adds what the legacy tests share: opening raw bytes as a file, adjusting an expected set to what
// an open does to it, and emptying the lists.
class DcfFileTest : public datafiletest::DataFileTest {
 protected:
  // Opens a file's bytes through the open routing; the result of the open.
  int16_t Open(const QByteArray& bytes, int16_t quiet = 0) {
    const QString path = Path(QStringLiteral("legacy.dcf"));
    // Each call uses the same path, so the file of the call before is removed first.
    QFile::remove(path);
    // An EXPECT, since ASSERT macros cannot be used in a function that returns a value.
    EXPECT_TRUE(WriteFile(path, bytes));
    // The open takes no path but reads it from here, so this has to be set first.
    model::DataState().CurFileName = path;
    // The result is 0 when the file is refused. With quiet at 0 a successful open reports "Load
    // File OK"; with -1 success is silent and only corrections or errors are recorded.
    return datafile::OpenDataFile(quiet);
  }
  // What the working set holds after a successful open of data whose file-image
  // set was `data`.
  static void AsOpened(model::DataSet& data) {
    // Opening keeps just the lowest bit of the two ring options: 3 becomes 1, and 2 becomes 0.
    data.Header.Option.MsgRing &= 1;
    data.Header.Option.CallRing &= 1;
  }
  // Only takes the rows out of use; their other fields stay as they are. Where leftovers matter,
  // as in receive group lists, the caller has to reset the records too.
  static void ClearAllLists(model::DataSet& s) {
    for (auto& r : s.Channels) r.Valid = 0;
    for (auto& r : s.RadioIds) r.Valid = 0;
    for (auto& r : s.Zones) r.Valid = 0;
    for (auto& r : s.ScanLists) r.Valid = 0;
    for (auto& r : s.AddressBook) r.Valid = 0;
    for (auto& r : s.Contacts) r.Valid = 0;
    for (auto& r : s.RX_Contacts) r.Valid = 0;
    for (auto& l : s.SpareLists)
      for (auto& r : l) r.Valid = 0;
    for (auto& l : s.SmsLists)
      for (auto& r : l) r.Valid = 0;
    for (auto& r : s.FmChannels) r.Valid = 0;
    for (auto& r : s.Recordings) r.Valid = 0;
    for (auto& r : s.GroupLists) r.Valid = 0;
  }
};

TEST_F(DcfFileTest, ExportOfDataWithoutRecordsHoldsCountsStreamsAndSettingsOnly) {
  ClearAllLists(model::Working());
  // Already the value that an open would reduce it to, so the set opened below can be compared
  // without adjusting this option.
  model::Working().Header.Option.MsgRing = 1;
  const QByteArray file = Export();
  const testsupport::DataSetPtr exported = testsupport::CopyOfSet(model::FileImage());

  const int header = StoredForm<model::FileHeader>::kSize;
  // The parts add up to 3543 bytes. With the header, the 400 bytes of counts and two streams of 5
  // bytes, this gives the whole file.
  const int settings = 32 * 8 + 250 * 8 + 16 * 53 + 120 + 32 + 4 + 32 + 145 + 106;
  // An ASSERT, because the checks below read at fixed offsets that mean nothing if the size is
  // wrong.
  ASSERT_EQ(file.size(), header + 400 + 2 * 5 + settings);
  EXPECT_EQ(file.mid(header, 400), QByteArray(400, '\0'));
  // An empty stream still takes five bytes: a little-endian length of 1 in four bytes, then a
  // single zero byte. There are two such streams, one after the other.
  EXPECT_EQ(file.mid(header + 400, 10), QByteArray::fromHex("01000000"
                                                            "00"
                                                            "01000000"
                                                            "00"));
  // The five flags are the last bytes of the stored options.
  EXPECT_EQ(file.mid(9698 + 235, 5), QByteArray(5, '\1'));

  // A row that the file does not hold. It must be gone afterwards, which shows that an open
  // replaces the lists rather than merging into them.
  model::Working().Channels[0].Valid = 1;
  EXPECT_NE(Open(file), 0);
  EXPECT_EQ(rec_.Texts(), QStringList{QStringLiteral("Load File OK")});
  EXPECT_TRUE(testsupport::SameData(model::Working(), *exported));
  EXPECT_EQ(model::Working().Channels[0].Valid, 0);
  EXPECT_EQ(redraws_, 1);
}

TEST_F(DcfFileTest, ExportThenOpenIsLosslessOnRichData) {
  model::Working() = *testsupport::RichDataSet(model::Working(), 11, 5000);
  // Data the program holds: what the radio image cannot take is fitted on opening.
  image::FitImageLimits(model::Working(), nullptr);
  const QByteArray file = Export();
  // An open tidies the zone and scan-list members.
  model::Working() = model::FileImage();
  // Running the same tidy step on the exported data gives the members that the open has to arrive
  // at.
  model::TidyZoneScanMembers();
  const testsupport::DataSetPtr expected = CopyOfWorking();
  AsOpened(*expected);

  // Fills the working set with different data before the open, so a field that the open fails to
  // set shows up as a difference.
  model::Working() = *testsupport::RichDataSet(model::Working(), 12, 100);
  EXPECT_NE(Open(file, -1), 0);
  EXPECT_TRUE(rec_.Texts().isEmpty()) << rec_.Texts().join(u'|').toStdString();
  // A record moved to its slot leaves its old row not in use but still
  // holding its fields; receive group lists compare those too.
  for (int i = 0; i < model::kGroupListCount; ++i)
    if (expected->GroupLists[i].Valid <= 0)
      expected->GroupLists[i] = model::Working().GroupLists[i];
  EXPECT_TRUE(testsupport::SameData(model::Working(), *expected));
  // Every field the forms name, the change test's or not; the packed contact
  // lists hold no unnamed bytes.
  constexpr std::string_view kUnnamed[] = {"*.Reserve*", "*.Spare*", "*End"};
  EXPECT_EQ(testsupport::DataSetFieldDifference(datafile::DcfDescriptionEditionA(), *expected,
                                                model::Working(), kUnnamed),
            "");
  EXPECT_EQ(std::count_if(model::Working().RX_Contacts.begin(), model::Working().RX_Contacts.end(),
                          datafile::IsFriend),
            std::count_if(expected->RX_Contacts.begin(), expected->RX_Contacts.end(),
                          datafile::IsFriend));
}

// Each flag says how one part of the file is stored. The rows try all four set, each one cleared
// alone, and all cleared; the data that opens must be the same apart from the adjustments made to
// the expected set below.
TEST_F(DcfFileTest, TheFlagVariantsOfTheCountedLayoutReadAlike) {
  model::DataSet& w = model::Working();
  // The older group list record has room for 14 members, and a longer list makes the file refused.
  // The count is limited here so that the rows with group332 at 0 can open.
  for (model::GCallData& g : w.GroupLists) g.G_Count = std::min<int16_t>(g.G_Count, 14);
  // Two values for the numbering flag to act on: with the flag cleared, 5 opens as 6, while 0
  // stays 0.
  w.ScanLists[0].ScanSet.Scn_PriorityCH1 = 0;
  w.ScanLists[0].ScanSet.Scn_PriorityCH2 = 5;
  w.RX_Contacts[1].Valid = 1;
  w.RX_Contacts[1].Call_Type = 0;
  w.RX_Contacts[1].MyFriend = 1;
  // The counted layout must bring this 0 back. The full layout opens with 1 instead, as its own
  // test expects.
  w.Header.Option.ContactOutSetEn = 0;
  ASSERT_TRUE(datafile::GetCurAllData());
  const testsupport::DataSetPtr base = CopyOfWorking();

  struct Row {
    uint8_t scanNumbering, group332, contactsPacked, idsPacked;
  };
  for (const Row& row : {Row{1, 1, 1, 1}, Row{0, 1, 1, 1}, Row{1, 0, 1, 1}, Row{1, 1, 0, 1},
                         Row{1, 1, 1, 0}, Row{0, 0, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << int(row.scanNumbering) << int(row.group332)
                                    << int(row.contactsPacked) << int(row.idsPacked));
    // A fresh copy for each row, since the flags and later the expected values are written into
    // it.
    testsupport::DataSetPtr source = testsupport::CopyOfSet(*base);
    model::OptionData& o = source->Header.Option;
    o.DcfScanNumbering = row.scanNumbering;
    o.DcfGroupList332 = row.group332;
    o.DcfContactsPacked = row.contactsPacked;
    o.DcfIdListPacked = row.idsPacked;
    const QByteArray file = LegacyFile::Counted(*source);
    rec_.Clear();
    ASSERT_NE(Open(file, -1), 0);
    EXPECT_TRUE(rec_.Texts().isEmpty()) << rec_.Texts().join(u'|').toStdString();

    // The source becomes the expected set and is empty from here on, so the file has to be built
    // before this.
    testsupport::DataSetPtr expected = std::move(source);
    AsOpened(*expected);
    // The packed stream does not carry MyFriend; the friends section does.
    if (row.idsPacked == 1)
      for (model::ContactData& c : expected->RX_Contacts)
        if (!datafile::IsFriend(c)) c.MyFriend = 0;
    if (row.scanNumbering == 0) expected->ScanLists[0].ScanSet.Scn_PriorityCH2 = 6;
    EXPECT_EQ(model::Working().ScanLists[0].ScanSet.Scn_PriorityCH1, 0);
    EXPECT_TRUE(testsupport::SameData(model::Working(), *expected));
    EXPECT_EQ(model::Working().Header.Option.ContactOutSetEn, 0);
    EXPECT_EQ(model::Working().RX_Contacts[1].MyFriend, 1);
  }
}

TEST_F(DcfFileTest, CountedRecordsMoveToTheSlotsTheirNumbersName) {
  model::DataSet& w = model::Working();
  ClearAllLists(w);
  // Emptying the lists leaves the fields of row 0 in place, so both rows are first overwritten
  // with an unused one. Otherwise they would carry over what the fixture had put there.
  w.Channels[0] = w.Channels[1] = w.Channels[5];
  w.Channels[0].Valid = w.Channels[1].Valid = 1;
  // Numbers count from 1, so record 3 belongs in row 2 and record 7 in row 6, although the file
  // stores them one after the other.
  w.Channels[0].ID = 3;
  w.Channels[1].ID = 7;
  platform::SetFixedText(w.Channels[0].Name, u"Three");
  platform::SetFixedText(w.Channels[1].Name, u"Seven");
  // Friends behind DMR ID rows not in use keep their own slots.
  for (int row : {3, 5}) {
    w.RX_Contacts[row].Valid = 1;
    w.RX_Contacts[row].Call_Type = 0;
    w.RX_Contacts[row].MyFriend = 1;
  }
  ASSERT_TRUE(datafile::GetCurAllData());
  const QByteArray file = LegacyFile::Counted(model::FileImage());

  ASSERT_NE(Open(file, -1), 0);
  // Rows are renumbered to their position after the open, those not in use included.
  for (int i = 0; i < model::kChannelCount; ++i) {
    EXPECT_EQ(w.Channels[i].ID, i + 1);
    EXPECT_EQ(w.Channels[i].Valid > 0, i == 2 || i == 6) << i;
  }
  EXPECT_EQ(platform::FixedText(w.Channels[2].Name), QStringLiteral("Three"));
  EXPECT_EQ(platform::FixedText(w.Channels[6].Name), QStringLiteral("Seven"));
  // Just two contact rows are in use. Had the friend marks been counted among the used rows, they
  // would land on rows 0 and 1 instead of 3 and 5.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(datafile::IsFriend(w.RX_Contacts[i]), i == 3 || i == 5);
}

TEST_F(DcfFileTest, RowsNumberedZeroOrBelowStayAndTakeNoPartInTheAscent) {
  // In {4, -1, 6} the first record moves to row 3 and the third to row 5, while the second has no
  // usable number and stays in row 1. The used rows are then 1, 3 and 5. In {5, 0} the zero after
  // the 5 does not count as a step down.
  struct Case {
    std::vector<int16_t> numbers;  // of the stored rows, in file order
    std::vector<int> usedSlots;    // where the records end up
  } cases[] = {
      {{5, 0}, {1, 4}},
      {{0, 3}, {0, 2}},
      {{-2, 2, 0}, {0, 1, 2}},
      {{4, -1, 6}, {1, 3, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.numbers));
    model::DataSet& w = model::Working();
    ClearAllLists(w);
    for (size_t i = 0; i < c.numbers.size(); ++i) {
      // Copies an unused row over this one, so nothing of the case before is left in it.
      w.Channels[i] = w.Channels[10];
      w.Channels[i].Valid = 1;
      w.Channels[i].ID = c.numbers[i];
      // The number doubles as the name, by which the record is recognised after it has moved.
      platform::SetFixedText(w.Channels[i].Name, QString::number(c.numbers[i]));
    }
    ASSERT_TRUE(datafile::GetCurAllData());
    const QByteArray file = LegacyFile::Counted(model::FileImage());
    // With the lists emptied again, a row found in use below can only have come from the file.
    ClearAllLists(w);
    rec_.Clear();

    ASSERT_NE(Open(file, -1), 0) << rec_.Texts().join(u'|').toStdString();

    std::vector<int> used;
    for (int i = 0; i < model::kChannelCount; ++i) {
      EXPECT_EQ(w.Channels[i].ID, i + 1);
      if (w.Channels[i].Valid > 0) used.push_back(i);
    }
    EXPECT_EQ(used, c.usedSlots);
    // A record that moves keeps its fields; its number names its slot.
    for (size_t i = 0; i < c.numbers.size(); ++i) {
      // Only a number above zero names a slot; the others were covered by the list of used rows.
      if (c.numbers[i] > 0) {
        EXPECT_EQ(platform::FixedText(w.Channels[c.numbers[i] - 1].Name),
                  QString::number(c.numbers[i]));
      }
    }
  }
}

TEST_F(DcfFileTest, RecordNumbersThatDoNotAscendAreRefused) {
  model::DataSet& w = model::Working();
  ClearAllLists(w);
  w.Channels[0].Valid = w.Channels[1].Valid = 1;
  ASSERT_TRUE(datafile::GetCurAllData());
  const testsupport::DataSetPtr before = CopyOfWorking();

  for (auto [first, second] :
       {std::pair{7, 3}, std::pair{3, 3}, std::pair{1, 5000}, std::pair{2, 1}}) {
    SCOPED_TRACE(testing::Message() << first << "," << second);
    // A refused open leaves the working set alone, so it can serve as the source in each round.
    // The pairs cover a descent, a repeated number, and one that ascends but lies beyond the
    // channel list.
    testsupport::DataSetPtr source = CopyOfWorking();
    source->Channels[0].ID = static_cast<int16_t>(first);
    source->Channels[1].ID = static_cast<int16_t>(second);
    rec_.Clear();
    EXPECT_EQ(Open(LegacyFile::Counted(*source)), 0);
    EXPECT_EQ(rec_.Texts(), QStringList{FileError()});
    EXPECT_TRUE(testsupport::SameData(model::Working(), *before));
    // This also needs the file-image set to be as it was: if the refused data had stayed there,
    // the two sets would differ.
    EXPECT_FALSE(datafile::IsDataChanged());
  }
}

// A legacy file holds records as they were in memory. Values the data file
// cannot hold are brought into range on opening, with one message naming what
// was corrected; values in range stay; the data then save and open again
// unchanged, and export.
struct CorrectionCase {
  const char* what;
  bool full;  // the full layout, else the counted one
  std::function<void(model::DataSet&)> make;
  // The whole message is compared, so the entries must stand in the order in which the open names
  // the fields.
  std::vector<std::tuple<int, const char*, int>> corrected;  // list name id, field, values
  std::function<void(const model::DataSet&)> check;
};

// Runs table cases that each put values out of range into an otherwise empty set. The shared
// routine opens the file, checks the message and the corrected data, then saves, reopens and
// exports before it resets both sets.
class DcfCorrections : public DcfFileTest {
 protected:
  // New data with every list empty, in both sets.
  void SetUp() override {
    DcfFileTest::SetUp();
    // Receive group lists not in use are compared too, and a data file resets them.
    ClearAllLists(model::Working());
    model::ResetEachRecord(model::Working().GroupLists, model::ResetGroupListRecord);
    ASSERT_TRUE(datafile::GetCurAllData());
    empty_ = CopyOfWorking();
  }

  void ExpectCorrected(const CorrectionCase& c) {
    SCOPED_TRACE(c.what);
    testsupport::DataSetPtr source = testsupport::CopyOfSet(*empty_);
    // Stores the group lists in the newer record form, so they do not pass through the conversion
    // from the older one. It is set before the case makes its changes, so a case could still
    // override it.
    source->Header.Option.DcfGroupList332 = 1;
    c.make(*source);
    const QByteArray file =
        c.full ? LegacyFile::Full(*source, false) : LegacyFile::Counted(*source);
    rec_.Clear();

    // Opened with -1, so that the message about the corrections is the only text to expect.
    ASSERT_NE(Open(file, -1), 0) << rec_.Texts().join(u'|').toStdString();

    // The message starts with a fixed text, followed by one line for each field: list name,
    // caption and, in brackets, the number of values corrected.
    QString message = model::LangText(98203);
    for (const auto& [part, field, count] : c.corrected) {
      // Each field the table of captions knows, named by its caption.
      const model::FieldCaption* caption =
          model::FindFieldCaption(static_cast<model::RecordPart>(part), field);
      // The caption is used in the next statement, so a missing one has to end the check here.
      ASSERT_NE(caption, nullptr) << field;
      message += QStringLiteral("\r\n%1: %2 (%3)")
                     .arg(model::LangText(part), model::FieldCaptionText(*caption))
                     .arg(count);
    }
    EXPECT_EQ(rec_.Texts(), QStringList{message});
    c.check(model::Working());

    // What opened saves and opens again as it was (a save trims receive group
    // lists at their first empty member), and exports.
    const testsupport::DataSetPtr opened = SaveAndOpenAgain();
    // Applies the trim of a save to the copy, so both sides match. List 0 is the only group list
    // that the cases fill.
    model::TrimGroupListMembers(opened->GroupLists[0]);
    EXPECT_TRUE(datafile::RecordsEqualEditionA(*opened, model::Working()));
    ExpectLegacyExport();
    // The next case starts from empty lists again.
    model::Working() = *empty_;
    model::FileImage() = *empty_;
  }

  // The empty starting set. Each case builds its file from a copy of it, and both sets return to
  // it afterwards.
  testsupport::DataSetPtr empty_;
};

TEST_F(DcfCorrections, NumbersTheirFieldsCannotHold) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const CorrectionCase cases[] = {
      {"frequencies, offsets and references",
       false,
       [nan](model::DataSet& s) {
         // What happens depends on the field. A bad value in the field that identifies a record
         // takes the whole row out of use, as in channel 0, while channel 1 stays and gets 0 in
         // the two fields that are out of range.
         s.Channels[0].Valid = s.Channels[1].Valid = s.Channels[2].Valid = 1;
         s.Channels[0].RX_Fre = nan;  // the key: no such channel
         s.Channels[1].Offset_Fre = 1e30;
         s.Channels[1].Call_ID = -3;
         s.Channels[2].RX_Fre = 145.5;
       },
       {{98210, "RX_Fre", 1}, {98210, "Offset_Fre", 1}, {98210, "Call_ID", 1}},
       [](const model::DataSet& w) {
         EXPECT_EQ(w.Channels[0].Valid, 0);
         EXPECT_EQ(w.Channels[1].Valid, 1);
         EXPECT_EQ(w.Channels[1].Offset_Fre, 0.0);
         EXPECT_EQ(w.Channels[1].Call_ID, 0);
         EXPECT_DOUBLE_EQ(w.Channels[2].RX_Fre, 145.5);
       }},
      {"tones",
       false,
       [nan](model::DataSet& s) {
         s.Tone2Decode[0].Valid = 1;
         s.Tone2Decode[0].FirstTone = nan;
         // A good value beside the bad one, to show that the correction touches single fields and
         // not the whole record.
         s.Tone2Decode[0].SecondTone = 1000.5;
         s.Header.Tone2.Inf[0].Valid = 1;
         s.Header.Tone2.Inf[0].SecondTone = 1e9;
       },
       {{98222, "FirstTone", 1}, {98226, "SecondTone", 1}},
       [](const model::DataSet& w) {
         EXPECT_EQ(w.Tone2Decode[0].FirstTone, 0.0);
         EXPECT_DOUBLE_EQ(w.Tone2Decode[0].SecondTone, 1000.5);
         EXPECT_EQ(w.Header.Tone2.Inf[0].SecondTone, 0.0);
       }},
      {"negative codes",
       false,
       [](model::DataSet& s) {
         s.RadioIds[0].Valid = s.RadioIds[1].Valid = 1;
         s.RadioIds[0].Code = -5;  // the key
         s.RadioIds[1].Code = 16776415;
         s.EncryptionKeys[3].Code_N = -1;
       },
       {{98211, "Code", 1}, {98220, "Code_N", 1}},
       [](const model::DataSet& w) {
         EXPECT_EQ(w.RadioIds[0].Valid, 0);
         EXPECT_EQ(w.RadioIds[1].Code, 16776415);
         // The -1 keeps its low 16 bits, which read as 65535; it is not set to 0 like other values
         // out of range.
         EXPECT_EQ(w.EncryptionKeys[3].Code_N, 0xFFFF);
       }},
      {"auto-repeater values",
       false,
       [nan](model::DataSet& s) {
         // Emptied first, so that the count of 3 in the message comes from just the three bad
         // values below. They share one entry because they belong to the same field.
         s.AutoRepFreqs = {};
         s.AutoRepFreqs[0] = nan;
         s.AutoRepFreqs[1] = 0.0005;
         s.AutoRepFreqs[2] = -3.0;
         s.AutoRepFreqs[3] = 0.6;
         s.AutoRepFreq[0] = std::numeric_limits<double>::infinity();
       },
       {{98221, "AutoRepFreqs", 3}, {98229, "AutoRepFreq", 1}},
       [](const model::DataSet& w) {
         for (int i = 0; i < 3; ++i) EXPECT_EQ(w.AutoRepFreqs[i], 0.0) << i;
         EXPECT_DOUBLE_EQ(w.AutoRepFreqs[3], 0.6);
         // This field falls back to the lower receive limit of the second band, whereas the
         // offsets above fall back to 0.
         EXPECT_DOUBLE_EQ(w.AutoRepFreq[0], model::Globals().Limits.rxLow[1]);
       }},
  };
  for (const CorrectionCase& c : cases) ExpectCorrected(c);
}

// Texts beyond ASCII open as the file holds them: a save keeps them where a
// form holds them and says what it cannot keep.
TEST_F(DcfCorrections, ContactTextsOpenAsTheFileHoldsThem) {
  // Held on the heap, as a whole data set is large.
  auto source = std::make_unique<model::DataSet>(*empty_);
  // With both flags cleared the two contact lists are stored as plain records, not as packed
  // streams.
  source->Header.Option.DcfContactsPacked = 0;
  source->Header.Option.DcfIdListPacked = 0;
  for (model::ContactData* c : {&source->Contacts[0], &source->RX_Contacts[0]}) {
    c->Valid = 1;
    c->Code = 2620001;
    platform::SetFixedText(c->Name, QString::fromUtf8("张三 A"));
  }
  rec_.Clear();
  ASSERT_NE(Open(LegacyFile::Counted(*source), -1), 0) << rec_.Texts().join(u'|').toStdString();
  EXPECT_TRUE(rec_.Texts().isEmpty()) << rec_.Texts().join(u'|').toStdString();
  EXPECT_EQ(platform::FixedText(model::Working().Contacts[0].Name), QString::fromUtf8("张三 A"));
  EXPECT_EQ(platform::FixedText(model::Working().RX_Contacts[0].Name), QString::fromUtf8("张三 A"));
}

TEST_F(DcfCorrections, ContactsAndMembersTheDataFileCannotHold) {
  const CorrectionCase cases[] = {
      {"contacts",
       false,
       [](model::DataSet& s) {
         s.Header.Option.DcfContactsPacked = 0;
         s.Header.Option.DcfIdListPacked = 0;
         s.Contacts[0].Valid = s.Contacts[1].Valid = 1;
         s.Contacts[0].Call_Type = 7;
         s.Contacts[0].Ring = 9;
         // This is 2 to the power of 24, the first value that no longer fits into 24 bits. The row
         // goes out of use, while contact 0 keeps its row and has its two bad fields set to 0.
         s.Contacts[1].Code = 16777216;  // the key: no DMR ID
         s.RX_Contacts[0].Valid = 1;
         s.RX_Contacts[0].Code = 2620001;
       },
       {{98215, "Call_Type", 1}, {98215, "Ring", 1}, {98215, "Code", 1}},
       [](const model::DataSet& w) {
         EXPECT_EQ(w.Contacts[0].Call_Type, 0);
         EXPECT_EQ(w.Contacts[0].Ring, 0);
         EXPECT_EQ(w.Contacts[1].Valid, 0);
       }},
      {"member counts and members",
       false,
       [](model::DataSet& s) {
         s.Zones[0].Valid = 1;
         // The count is cut to 250, the number of member slots. The loop below fills each of them
         // with a different channel, so the corrected count matches the members that are really
         // there.
         s.Zones[0].CHs = 300;
         for (int i = 0; i < model::kZoneMemberCount; ++i)
           s.Zones[0].CH_Index[i] = static_cast<int16_t>(i);
         s.GroupLists[0].Valid = 1;
         s.GroupLists[0].G_Count = 2;
         s.GroupLists[0].ContactID[0] = 7;
         // No contact has this index, so the member ends as -1 and the one before it stays.
         s.GroupLists[0].ContactID[1] = 70000;
       },
       {{98212, "CHs", 1}, {98219, "ContactID", 1}},
       [](const model::DataSet& w) {
         EXPECT_EQ(w.Zones[0].CHs, 250);
         // The save trims the list at the member that names no contact.
         EXPECT_EQ(w.GroupLists[0].ContactID[0], 7);
         EXPECT_EQ(w.GroupLists[0].ContactID[1], -1);
       }},
  };
  for (const CorrectionCase& c : cases) ExpectCorrected(c);
}

TEST_F(DcfCorrections, FullFileWithInUseWordsAndAFriendMarkBeyondTheirRange) {
  ExpectCorrected({"in-use words and friend marks of the full layout",
                   true,
                   [](model::DataSet& s) {
                     // An in-use word of zero or below means not in use and becomes 0, so -4 opens
                     // as 0. A positive one becomes 1, so 9 opens as 1; the friend mark 76 also
                     // becomes 1.
                     s.Zones[3].Valid = -4;
                     s.ScanLists[2].Valid = 9;
                     s.RX_Contacts[5].Valid = 1;
                     s.RX_Contacts[5].Call_Type = 0;
                     s.RX_Contacts[5].MyFriend = 76;
                   },
                   {{98212, "Valid", 1}, {98213, "Valid", 1}, {98216, "MyFriend", 1}},
                   [](const model::DataSet& w) {
                     EXPECT_EQ(w.Zones[3].Valid, 0);
                     EXPECT_EQ(w.ScanLists[2].Valid, 1);
                     EXPECT_EQ(w.RX_Contacts[5].MyFriend, 1);
                   }});
}

TEST_F(DcfFileTest, BrokenFilesAreRefusedAndChangeNothing) {
  model::Working().Channels[0].RX_Fre = 150.0;  // a change not saved yet
  const testsupport::DataSetPtr before = CopyOfWorking();
  ASSERT_TRUE(datafile::GetCurAllData());
  // The file-image set serves as a workbench for the broken files from here on, while the working
  // set keeps its unsaved change.
  ClearAllLists(model::FileImage());
  QByteArray empty;
  {
    model::OptionData& o = model::FileImage().Header.Option;
    // Marks the data as being in the newest form of the counted layout, which the rows below start
    // from.
    o.DcfScanNumbering = o.DcfGroupList332 = o.DcfContactsPacked = o.DcfIdListPacked = 1;
    const testsupport::DataSetPtr s = testsupport::CopyOfSet(model::FileImage());
    empty = LegacyFile::Counted(*s);
  }
  const int header = StoredForm<model::FileHeader>::kSize;

  struct Row {
    const char* name;
    QByteArray file;
  };
  std::vector<Row> rows;
  // Each row spoils one thing in a file that is otherwise well formed, so that the refusal can be
  // put down to that one thing.
  rows.push_back({"cut short", empty.chopped(10)});
  rows.push_back({"count above capacity", empty});
  SetCount(rows.back().file, 0, 4003);
  rows.push_back({"negative count", empty});
  SetCount(rows.back().file, 5, -1);
  rows.push_back({"stream longer than its buffer", empty});
  // Overwrites the length of the first packed stream, which follows directly after the header and
  // the 400 bytes of counts.
  qToLittleEndian<int32_t>(14240002, rows.back().file.data() + header + 400);
  rows.push_back({"friend index outside the list", empty});
  // Friend indexes count from 0, so the size of the list is the first index outside it.
  datafiletest::SetOnlyFriend(rows.back().file, model::kDmrIdCount);
  // The null entry stands for the case in which the model is right and the radio version is wrong.
  for (const char* model : std::vector<const char*>{"Other", nullptr}) {
    testsupport::DataSetPtr s = testsupport::CopyOfSet(model::FileImage());
    if (model)
      platform::SetFixedText(s->Header.Model, QString::fromLatin1(model), '\0');
    else
      platform::SetFixedText(s->Header.Version, u"V103");
    rows.push_back({model ? "another model" : "another radio version", LegacyFile::Counted(*s)});
  }
  {
    testsupport::DataSetPtr s = testsupport::CopyOfSet(model::FileImage());
    s->Header.Option.DcfGroupList332 = 0;
    s->GroupLists[0].Valid = 1;
    // One more than the 14 members that the older record can hold.
    s->GroupLists[0].G_Count = 15;
    rows.push_back({"old group list of 15 members", LegacyFile::Counted(*s)});
  }
  // Makes the file-image set equal to the working set again after it was emptied for building.
  // Without this the data would count as changed before the first file is opened.
  ASSERT_TRUE(datafile::GetCurAllData());

  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    rec_.Clear();
    EXPECT_EQ(Open(row.file), 0);
    EXPECT_EQ(rec_.Texts(), QStringList{FileError()});
    EXPECT_TRUE(testsupport::SameData(model::Working(), *before));
    EXPECT_EQ(model::Working().Channels[0].RX_Fre, 150.0);
    EXPECT_FALSE(datafile::IsDataChanged());
    // The count is not reset between the rows, so a redraw in any of them would show from then on.
    EXPECT_EQ(redraws_, 0);
  }
}

TEST_F(DcfFileTest, APackedStreamThatEndsEarlyLeavesTheMissingRowsEmpty) {
  model::DataSet& w = model::Working();
  ClearAllLists(w);
  w.RX_Contacts[0].Valid = w.RX_Contacts[1].Valid = 1;
  QByteArray file = Export();
  // The count now promises three contacts while the stream holds two. The open goes on with a
  // message, fills the first two rows and leaves the third empty, instead of refusing the file.
  SetCount(file, datafile::kDcfRxContacts, 3);

  EXPECT_NE(Open(file), 0);
  EXPECT_EQ(rec_.Texts(), (QStringList{QStringLiteral("Open file RX_Contact Error!"),
                                       QStringLiteral("Load File OK")}));
  EXPECT_EQ(w.RX_Contacts[0].Valid, 1);
  EXPECT_EQ(w.RX_Contacts[1].Valid, 1);
  EXPECT_LE(w.RX_Contacts[2].Valid, 0);
}

TEST_F(DcfFileTest, OldGroupListRecordsConvert) {
  datafile::OldGCallData old{};
  old.ID = 4;
  old.Valid = 1;
  datafiletest::PutRaw(old.G_Name, "Team  ", ' ');
  old.G_Count = 3;
  // All 14 slots are filled although the count is 3. The converted list must keep 100 to 102 and
  // hold -1 in each slot after them.
  for (int i = 0; i < 14; ++i) old.ContactID[i] = 100 + i;
  model::GCallData g{};
  ASSERT_TRUE(datafile::ConvertOldGroupList(old, g));
  EXPECT_EQ(g.ID, 4);
  EXPECT_EQ(g.Valid, 1);
  EXPECT_EQ(platform::FixedText(g.G_Name), QStringLiteral("Team"));
  EXPECT_EQ(g.G_Count, 3);
  for (int i = 0; i < model::kGroupMemberCount; ++i)
    EXPECT_EQ(g.ContactID[i], i < 3 ? 100 + i : -1) << i;

  // A count above the 14 slots of the older record is refused, not cut down.
  old.G_Count = 15;
  EXPECT_FALSE(datafile::ConvertOldGroupList(old, g));
}

TEST_F(DcfFileTest, FullLayoutsOfBothHeadersAreReadWholeByTheLengthRule) {
  model::DataSet& w = model::Working();
  w.Header.Option.ContactOutSetEn = 0;
  for (model::GCallData& g : w.GroupLists) g.G_Count = std::min<int16_t>(g.G_Count, 14);
  // A record in the last row shows that the file is read to the end of the list. Its number must
  // be the row index plus one.
  w.RX_Contacts[159999] = w.RX_Contacts[0];
  w.RX_Contacts[159999].ID = 160000;
  for (model::RecordingAudio& a : w.RecordingAudios) a = {};
  ASSERT_TRUE(datafile::GetCurAllData());

  for (bool earliest : {false, true}) {
    SCOPED_TRACE(earliest);
    testsupport::DataSetPtr source = testsupport::CopyOfSet(model::FileImage());
    testsupport::DataSetPtr moved = testsupport::CopyOfSet(*source);
    moved->EncryptionKeys[0].Code_N = 77;  // an earlier file holds no keys
    const QByteArray file = LegacyFile::Full(*moved, earliest);
    EXPECT_EQ(file.size(), earliest ? datafile::kOldestFullFileSize : 33035052);
    rec_.Clear();
    ASSERT_NE(Open(file), 0);
    EXPECT_EQ(rec_.Texts(), QStringList{QStringLiteral("Load File OK")});

    // Taken by reference, so the adjustments below go into the set chosen. The earliest layout is
    // expected to match the set without the changed key, the other one the set that has it.
    testsupport::DataSetPtr& expected = earliest ? source : moved;
    expected->Header.Option.DcfCounted = 0;
    // A file in the full layout opens with this option on, although it was 0 when the file was
    // built.
    expected->Header.Option.ContactOutSetEn = 1;
    AsOpened(*expected);
    EXPECT_TRUE(testsupport::SameData(model::Working(), *expected));
    EXPECT_EQ(model::Working().RX_Contacts[159999].Code, source->RX_Contacts[0].Code);
    datafiletest::RestoreWorking();
    ASSERT_TRUE(datafile::GetCurAllData());
  }
}

TEST_F(DcfFileTest, OnlyTheExactOldestLengthSelectsTheOldestHeader) {
  ClearAllLists(model::Working());
  // A recognisable value in the header, which would not be expected to come back right if the
  // header were read in the wrong layout.
  model::Working().Header.Tone5.UncodeAck = 7;
  const QByteArray file = Export();
  for (qint64 size : {datafile::kOldestFullFileSize - 1, datafile::kOldestFullFileSize + 1}) {
    SCOPED_TRACE(size);
    QByteArray padded = file;
    // Zeros bring the counted file to one byte below or above the length that selects the oldest
    // header. The extra bytes at the end must neither cause a refusal nor change what is read.
    padded.append(QByteArray(size - file.size(), '\0'));
    // Cleared before each open, so the 7 checked below can only come from the file.
    model::Working().Header.Tone5.UncodeAck = 0;
    rec_.Clear();
    ASSERT_NE(Open(padded), 0);
    EXPECT_EQ(model::Working().Header.Tone5.UncodeAck, 7);
  }
}

TEST_F(DcfFileTest, AFailedExportIsReportedAndKeepsTheOldFile) {
  // The folder does not exist, so the file cannot be created, and the failure has to be reported
  // once.
  datafile::ExportDcfFile(Path(QStringLiteral("no/such/folder/x.dcf")));
  EXPECT_EQ(rec_.Texts(), QStringList{FileError()});

  // Exporting over a longer file leaves exactly the new file.
  const QString path = Path(QStringLiteral("export.dcf"));
  // One mebibyte of filler. If the export overwrote only the beginning, the rest would remain at
  // the end and the comparison with the freshly built bytes would fail.
  ASSERT_TRUE(WriteFile(path, QByteArray(1 << 20, '\x44')));
  rec_.Clear();
  const QByteArray file = Export();
  QByteArray built;
  ASSERT_TRUE(datafile::BuildDcfFile(built));
  EXPECT_EQ(file, built);
}

}  // namespace
