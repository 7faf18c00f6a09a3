// Brenlow's whole import and export runs over its nineteen kinds, headless as
// its dialogs call them: what is chosen and read, the list sets, the messages
// that end a run and the rows a failed file leaves.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "editionb/dcf_file_b.h"
#include "list_files_b_fixture.h"
#include "lists/csv/csv_cells.h"
#include "lists/files/list_set_file.h"
#include "lists/import/import_conflicts.h"
#include "lists/import/import_message.h"
#include "lists/runs/list_runs.h"
#include "model/lang_text.h"
#include "model/new_data.h"
#include "platform/codec.h"

namespace editionbtest {
namespace {

using lists::ListRunEnd;
using liststest::FailedImport;
using platform::Answer;

constexpr int kChannels = 0;
constexpr int kRadioIds = 1;
constexpr int kZones = 2;
constexpr int kContacts = 5;
constexpr int kDmrIds = 15;
constexpr int kFiveToneOwnIds = 16;
constexpr int kTwoToneDecode = 17;
constexpr int kDtmfOwnIds = 18;

class ListRunsBTest : public ListRunBTest {
 protected:
  static QString Code(const model::DTMFOwnIdEntry& e) {
    return platform::FixedText(e.Code).trimmed();
  }
  // The codes of the DTMF own IDs in use, in list order.
  static QStringList DtmfCodes() {
    QStringList codes;
    for (const model::DTMFOwnIdEntry& e : Data().DTMFOwnIds)
      if (e.Valid > 0) codes << Code(e);
    return codes;
  }
  static int UsedFiveToneIds() {
    int n = 0;
    for (const model::Tone5OwnIdEntry& e : Data().Tone5OwnIds) n += e.Valid > 0 ? 1 : 0;
    return n;
  }
  static int UsedDecodeEntries() {
    int n = 0;
    for (const model::Tone2DecodeData& e : Data().Tone2Decode) n += e.Valid > 0 ? 1 : 0;
    return n;
  }
  // A DTMF own-ID file of these codes in rows 1 and up, lines ended by `end`.
  QByteArray DtmfFile(const QByteArrayList& codes, const QByteArray& end) {
    QByteArray bytes = Csv({{Header(kDtmfOwnIds, 0), Header(kDtmfOwnIds, 1)}});
    bytes.chop(2);
    int row = 0;
    for (const QByteArray& code : codes)
      bytes += end + '"' + QByteArray::number(++row) + "\",\"" + code + '"';
    return bytes + end;
  }
};

TEST_F(ListRunsBTest, NoPathChosenCompletesAndChangesNothing) {
  UseRadioId(0, QStringLiteral("Mine"));
  Data().DTMFOwnIds[0].Valid = 1;
  const QByteArray before = WorkingBytes();
  // The radio IDs are not offered on import: their path chooses nothing.
  const QString radioIds =
      Write(QStringLiteral("ids.csv"),
            Csv({{Header(kRadioIds, 0), Header(kRadioIds, 1), Header(kRadioIds, 2)},
                 {"1", "123", "Other"}}));
  for (const QStringList& paths : {PathsB({}), PathsB({{kRadioIds, radioIds}}),
                                   PathsB({{kDtmfOwnIds, QStringLiteral("  ")}})}) {
    ClearMessages();
    const lists::ListRunResult result = lists::RunListImport(paths);
    EXPECT_EQ(result.end, ListRunEnd::Completed);
    EXPECT_EQ(Messages(), QStringList({"Import Complete!"}));
    EXPECT_TRUE(WorkingBytes() == before);
    EXPECT_TRUE(progress_.captions.isEmpty());
  }
}

TEST_F(ListRunsBTest, AHeaderOnlyFileEmptiesItsListAndRowsBeyondTheCapacityAreNotRead) {
  Data().Tone5OwnIds[3].Valid = 1;
  Data().Tone5OwnIds[200].Valid = 1;
  const QString ownIds = Write(QStringLiteral("own.csv"),
                               Csv({{Header(kFiveToneOwnIds, 0), Header(kFiveToneOwnIds, 1)}}));
  QByteArray decode = Csv({{Header(kTwoToneDecode, 0), Header(kTwoToneDecode, 1)}});
  for (int row = 1; row <= 18; ++row)
    decode += Csv({{QByteArray::number(row), QByteArray::number(1000 + row)}});
  const QString decodePath = Write(QStringLiteral("decode.csv"), decode);

  const lists::ListRunResult result =
      lists::RunListImport(PathsB({{kFiveToneOwnIds, ownIds}, {kTwoToneDecode, decodePath}}));

  EXPECT_EQ(result.end, ListRunEnd::Completed);
  EXPECT_EQ(UsedFiveToneIds(), 0) << "the header alone makes the kind imported";
  EXPECT_EQ(UsedDecodeEntries(), 16);
  EXPECT_EQ(Data().Tone2Decode[15].FirstTone, 1016.0);
  // Rows 17 and 18 are not read. The file was not read to its end, which the
  // list library says (and names the file at the end of the run), with where
  // and why.
  EXPECT_EQ(result.failedFiles, QStringList{decodePath});
  const QString stop = QStringLiteral("row 17: the list holds at most 16 rows");
  EXPECT_EQ(Messages(),
            QStringList({model::LangText(98901) + QStringLiteral("\r\n") + decodePath +
                             QStringLiteral("\r\nReading stopped at ") + stop,
                         FailedImport({decodePath + QStringLiteral(", ") + stop}, {ownIds})}));
}

TEST_F(ListRunsBTest, FileFormsThatReadAlike) {
  // Lines ended by CR LF, CR or a lone LF give the same rows.
  for (const QByteArray& end : {QByteArray("\r\n"), QByteArray("\r"), QByteArray("\n")}) {
    ResetWorking();
    ClearMessages();
    const QString path = Write(QStringLiteral("own.csv"), DtmfFile({"7", "12", "2"}, end));
    EXPECT_EQ(lists::RunListImport(PathsB({{kDtmfOwnIds, path}})).end, ListRunEnd::Completed);
    EXPECT_EQ(DtmfCodes(), QStringList({"007", "012", "002"})) << end.toHex().constData();
    EXPECT_EQ(Messages(), QStringList({"Import Complete!"}));
  }

  // Only ".cgi" in lower case is a downloaded contact list: ".CGI" is a CSV file.
  ClearMessages();
  const QString contacts =
      Write(QStringLiteral("list.CGI"),
            Csv({{Header(kContacts, 0), Header(kContacts, 1), Header(kContacts, 3)},
                 {"1", "100", "Cat"}}));
  EXPECT_EQ(lists::RunListImport(PathsB({{kContacts, contacts}})).end, ListRunEnd::Completed);
  EXPECT_EQ(LiveName(kContacts, 0), QStringLiteral("Cat"));
  EXPECT_EQ(Messages(), QStringList({"Import Complete!"}));

  // A DMR ID list without a header: lines of seven cells are rows from row 1.
  ClearMessages();
  const QString ids =
      Write(QStringLiteral("ids.csv"), Csv({{"3100001", "AB1CD", "Ann", "Oslo", "", "Norway", ""},
                                            {"3100002", "EF2GH", "Bob", "", "", "", "x"}}));
  EXPECT_EQ(lists::RunListImport(PathsB({{kDmrIds, ids}})).end, ListRunEnd::Completed);
  EXPECT_EQ(LiveName(kDmrIds, 0), QStringLiteral("Ann"));
  EXPECT_EQ(Data().RX_Contacts[1].Code, 3100002);
  EXPECT_EQ(Messages(), QStringList({"Import Complete!"}));

  // A list-set file and a contact file saved with a UTF-8 byte order mark:
  // the count and the first column (here the names) read as written.
  ResetWorking();
  ClearMessages();
  const QByteArray bom = "\xEF\xBB\xBF";
  Write(QStringLiteral("named.csv"),
        bom + Csv({{Header(kContacts, 3), Header(kContacts, 1)}, {"Cat", "100"}}));
  const QString listSet =
      Write(QStringLiteral("set.LST"),
            bom + "1\r\n" + QByteArray::number(kContacts) + ",\"named.csv\"\r\n");
  EXPECT_EQ(lists::RunListSetImport(listSet).end, ListRunEnd::Completed);
  EXPECT_EQ(LiveName(kContacts, 0), QStringLiteral("Cat"));
  EXPECT_EQ(Data().Contacts[0].Code, 100);
  EXPECT_EQ(Messages(), QStringList({"Import Complete!"}));
}

TEST_F(ListRunsBTest, AListSetNamesNineteenFilesAndTheImportReadsAllButTheRadioIds) {
  UseRadioId(0, QStringLiteral("Mine"));
  Data().DTMFOwnIds[4].Valid = 1;
  platform::SetFixedText(Data().DTMFOwnIds[4].Code, u"045");
  Data().Tone2Decode[2].Valid = 1;
  Data().Tone2Decode[2].FirstTone = 1200.0;
  ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("set")));
  const QString listSet = dir_.filePath(QStringLiteral("set/all.LST"));
  ASSERT_EQ(lists::RunListSetExport(listSet).end, ListRunEnd::Completed);
  EXPECT_EQ(Messages(), QStringList({"Export Complete!"}));

  lists::ListSetTable table;
  ASSERT_EQ(lists::ReadListSetFile(listSet, table), lists::ListSetRead::Ok);
  ASSERT_EQ(table.size(), 19u);
  for (size_t k = 0; k < table.size(); ++k) {
    EXPECT_EQ(table[k].kind, static_cast<int16_t>(k));
    EXPECT_TRUE(QFileInfo::exists(dir_.filePath(QStringLiteral("set/") + table[k].fileName))) << k;
  }
  EXPECT_EQ(table[kRadioIds].fileName, QStringLiteral("RadioIDs.CSV"));
  EXPECT_EQ(table[kFiveToneOwnIds].fileName, QStringLiteral("5-ToneOwnIDs.CSV"));
  EXPECT_EQ(table[kTwoToneDecode].fileName, QStringLiteral("2-ToneDecode.CSV"));
  EXPECT_EQ(table[kDtmfOwnIds].fileName, QStringLiteral("DTMFOwnIDs.CSV"));

  // The radio-ID file is skipped, however it reads: a file that named no
  // column would say so.
  Write(QStringLiteral("set/RadioIDs.CSV"), "\"Nothing\"\r\n\"1\"\r\n");
  ResetWorking();
  ClearListsB();
  UseRadioId(0, QStringLiteral("Kept"));
  ClearMessages();
  QTemporaryDir elsewhere;
  const liststest::ScopedCurrentDir cd(elsewhere.path());
  const lists::ListRunResult result = ImportListSetBothWays(listSet, editionb::DcfDescriptionB());
  EXPECT_EQ(result.end, ListRunEnd::Completed);
  EXPECT_TRUE(result.failedFiles.isEmpty());
  EXPECT_EQ(Messages(), QStringList({"Import Complete!"}));
  EXPECT_EQ(LiveName(kRadioIds, 0), QStringLiteral("Kept"));
  EXPECT_EQ(DtmfCodes(), QStringList({"045"}));
  EXPECT_EQ(Data().Tone2Decode[2].FirstTone, 1200.0);
  // One progress stage for each of the eighteen files read.
  EXPECT_EQ(progress_.stageBar.size(), 17u);
}

// Whichever way the merge's ties fall, a scan list takes its channels from
// the zones as they resolved, and what the kept lists lose ends alike.
TEST_F(ListRunsBTest, ListSetsThatRenameWhatListsNameEndAlikeWhicheverWayTiesFall) {
  ExpectRenamingListSetsEndAlikeBothWays(editionb::DcfDescriptionB());
}

TEST_F(ListRunsBTest, ListSetEntriesAreReadInFileOrderButTheRadioIds) {
  UseRadioId(0, QStringLiteral("Mine"));
  Write(QStringLiteral("a.csv"), DtmfFile({"1", "2"}, "\r\n"));
  Write(QStringLiteral("b.csv"), DtmfFile({"3"}, "\r\n"));
  // The radio-ID entry names a file that does not exist: read, it would fail.
  const QString listSet =
      Write(QStringLiteral("set.LST"), "3\r\n18,\"a.csv\"\r\n1,\"ids.csv\"\r\n18,\"b.csv\"\r\n");
  const lists::ListRunResult result = lists::RunListSetImport(listSet);
  EXPECT_EQ(result.end, ListRunEnd::Completed);
  // A kind listed twice keeps the rows of its later file alone; the end
  // names what the earlier file gave that the list no longer holds, and
  // that the later file replaced it.
  const QString a = dir_.filePath(QStringLiteral("a.csv"));
  const QString why = QStringLiteral("the later file %1 of the same list replaced this file")
                          .arg(dir_.filePath(QStringLiteral("b.csv")));
  EXPECT_EQ(Messages(),
            QStringList({"Import Complete!\r\n\r\n" + model::LangText(98910) + "\r\n" + a +
                         ", row 1, Own ID: \"1\" was replaced by \"003\": " + why + "\r\n" + a +
                         ", row 2, Own ID: \"2\"; the row was left out: " + why}));
  EXPECT_EQ(DtmfCodes(), QStringList({"003"}));
  EXPECT_EQ(LiveName(kRadioIds, 0), QStringLiteral("Mine"));
}

TEST_F(ListRunsBTest, AListSetOfNoEntriesShowsItsFailure) {
  Data().DTMFOwnIds[0].Valid = 1;
  const QByteArray before = WorkingBytes();
  for (const QByteArray& bytes : {QByteArray("0\r\n"), QByteArray("-2\r\n18,\"a.CSV\"\r\n")}) {
    ClearMessages();
    const QString path = Write(QStringLiteral("set.LST"), bytes);
    const lists::ListRunResult result = lists::RunListSetImport(path);
    EXPECT_EQ(result.end, ListRunEnd::ListSetFailed) << bytes.constData();
    EXPECT_EQ(Messages(), QStringList({"ImportFromFileListError"})) << bytes.constData();
    EXPECT_TRUE(WorkingBytes() == before);
  }
}

TEST_F(ListRunsBTest, AnUnrecognisedHeaderFailsItsFileAlone) {
  Data().Tone2Decode[0].Valid = 1;
  Data().Tone2Decode[0].FirstTone = 1500.0;
  const QString ownIds =
      Write(QStringLiteral("own.csv"),
            Csv({{Header(kFiveToneOwnIds, 0), Header(kFiveToneOwnIds, 1)}, {"1", "5"}}));
  const QString decode =
      Write(QStringLiteral("decode.csv"), Csv({{"Nothing", "Here"}, {"1", "800"}}));
  const QString dtmf = Write(QStringLiteral("dtmf.csv"), DtmfFile({"9"}, "\r\n"));

  const lists::ListRunResult result = lists::RunListImport(
      PathsB({{kFiveToneOwnIds, ownIds}, {kTwoToneDecode, decode}, {kDtmfOwnIds, dtmf}}));

  EXPECT_EQ(result.end, ListRunEnd::Completed);
  EXPECT_EQ(result.failedFiles, QStringList{decode});
  EXPECT_EQ(Messages(), QStringList({QStringLiteral("ImportFromFileError---17--") + decode +
                                         QStringLiteral("\r\n") +
                                         model::LangText(98920).arg(QStringLiteral("Nothing")),
                                     FailedImport({decode}, {ownIds, dtmf})}));
  EXPECT_EQ(platform::FixedText(Data().Tone5OwnIds[0].Code).trimmed(), QStringLiteral("005"));
  EXPECT_EQ(DtmfCodes(), QStringList({"009"}));
  EXPECT_EQ(Data().Tone2Decode[0].FirstTone, 1500.0) << "the list stays as it was";
  EXPECT_EQ(UsedDecodeEntries(), 1);
}

TEST_F(ListRunsBTest, ARefusedLaterFileOfAKindLeavesTheEarlierFilesRows) {
  ExpectARefusedLaterFileClearsNothing();
}

// The same of Brenlow's lists, and of a DTMF own ID beyond 32 bits, which no
// row can take.
TEST_F(ListRunsBTest, AFileThatReadsNoRowChangesNothing) {
  const liststest::NoRowFile ownIds[] = {
      {"DTMF own IDs, a code beyond 32 bits", kDtmfOwnIds,
       File(kDtmfOwnIds, {0, 1}, {{"1", "99999999999"}, {"2", "008"}}),
       QStringLiteral("row 1: its %1 cell \"99999999999\" holds no value this column can take")
           .arg(lists::CellText(Header(kDtmfOwnIds, 1))),
       File(kDtmfOwnIds, {0, 1}, {{"1", "007"}})},
  };
  ExpectAFileThatReadsNoRowChangesNothing(ownIds);
}

TEST_F(ListRunsBTest, ADmrIdFileWithALongCellOfSeveralLinesImportsWhole) {
  ExpectLongQuotedDmrIdCellsImportWhole();
}

TEST_F(ListRunsBTest, LongDmrIdLinesAreRowsWhereverTheyStand) { ExpectLongDmrIdLinesAreRows(); }

TEST_F(ListRunsBTest, DuplicateNamesAreUniqueAsStored) { ExpectDuplicateNamesUniqueAsStored(); }

TEST_F(ListRunsBTest, TenThousandContactsAreUniqueAsStored) {
  ExpectTenThousandContactsUniqueAsStored();
}

TEST_F(ListRunsBTest, VariantsTakeNoNameOfTheRun) {
  ExpectVariantsTakeNoNameOfTheRun("Power-on Zone A", "Power-on Zone B");
}

TEST_F(ListRunsBTest, SettingsEndAsTheirWindowsShowThem) {
  ExpectSettingsEndAsTheirWindowsShowThem(true);
}

TEST_F(ListRunsBTest, ListChannelsEndAsTheirWindowsShowThem) {
  ExpectListChannelsEndAsTheirWindowsShowThem();
}

TEST_F(ListRunsBTest, AnEmptyHeaderCellBeforeTheTextSaysWhyTheFileIsRefused) {
  ExpectAnEmptyHeaderCellBeforeTheTextNamed({6, 11, 13});
}

TEST_F(ListRunsBTest, AChannelFileFailingInItsFortiethRowKeepsWhatWasReadBefore) {
  UseChannel(60, QStringLiteral("Old"));
  std::vector<std::vector<QByteArray>> rows;
  for (int row = 1; row <= 41; ++row)
    rows.push_back({QByteArray::number(row), "C" + QByteArray::number(row), row == 40 ? "" : "0"});
  QByteArray file = Csv({{Header(kChannels, 0), Header(kChannels, 1), Header(kChannels, 33)}});
  for (const auto& row : rows) file += Csv({row});
  const QString path = Write(QStringLiteral("channels.csv"), file);

  const lists::ListRunResult result = lists::RunListImport(PathsB({{kChannels, path}}));

  EXPECT_EQ(result.end, ListRunEnd::Completed);
  EXPECT_EQ(result.failedFiles, QStringList{path});
  // The message and the end of the run name the row and the cell the reading
  // stopped at; no other line names that row.
  const QString caption = lists::CellText(Header(kChannels, 33));
  const QString stop = QStringLiteral("row 40: its ") + caption +
                       QStringLiteral(" cell \"\" holds no value this column can take");
  EXPECT_EQ(
      Messages(),
      QStringList({QStringLiteral("ImportFromFileErrorr---0--") + path +
                       QStringLiteral("\r\nReading stopped at ") + stop,
                   WithLines(FailedImport({path + QStringLiteral(", ") + stop}),
                             {SettingLine("Alarm Settings", "Analog Alarm, Emergency Channel",
                                          "Old", "None"),
                              SettingLine("Alarm Settings", "Digital Alarm, Emergency Channel",
                                          "None", "C1")})}));
  for (int index = 0; index < 39; ++index)
    EXPECT_EQ(LiveName(kChannels, index), QStringLiteral("C%1").arg(index + 1)) << index;
  // Row 40 is left out, not committed half filled; row 41 was not read.
  EXPECT_EQ(LiveName(kChannels, 39), QString());
  EXPECT_EQ(LiveName(kChannels, 40), QString());
  EXPECT_EQ(LiveName(kChannels, 60), QString()) << "the channel list was replaced";
}

// A channel file broken at its fourth row, for each reason the reading stops
// early: the rows before it are committed, and both the file's box and the
// end of the run say where and why.
TEST_F(ListRunsBTest, AChannelFileBrokenPartWaySaysWhereAndWhy) {
  QByteArrayList hundred = {"4", "C4", "0"};
  while (hundred.size() < 100) hundred << "x";
  const QString readFailure = QStringLiteral("ImportFromFileErrorr---0--%1");
  const QString notToEnd = model::LangText(98901) + QStringLiteral("\r\n%1");
  const struct {
    const char* what;
    QByteArray line;
    QString box;  // the box's own text, "%1" the path
    QString stop;
    int committed;  // rows committed, from row 1
  } cases[] = {
      {"a quote left open", "4,\"C4,0", readFailure,
       QStringLiteral("row 4: a quote opens a cell and is never closed, so the rest of the file "
                      "would read as one cell"),
       3},
      {"a row number out of the list", "0,C4,0", readFailure,
       QStringLiteral("row 0: the row number names no row of this list, which has rows 1 to 4002"),
       3},
      {"a cell its column cannot take", "4,C4,x", readFailure,
       QStringLiteral("row 4: its ") + lists::CellText(Header(kChannels, 33)) +
           QStringLiteral(" cell \"x\" holds no value this column can take"),
       3},
      {"a line too long", "4,C4," + QByteArray(40000, '0'), readFailure,
       QStringLiteral("row 4: the line is longer than 32767 characters"), 3},
      // The line itself is read up to its 100th cell.
      {"a line of 100 cells", hundred.join(','), notToEnd,
       QStringLiteral("row 4: it has 100 cells or more: its cells after cell 100 and the rows "
                      "after it were not read"),
       4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    model::InitAllData();
    ClearMessages();
    QByteArray file = Csv({{Header(kChannels, 0), Header(kChannels, 1), Header(kChannels, 33)},
                           {"1", "C1", "0"},
                           {"2", "C2", "0"},
                           {"3", "C3", "0"}});
    file += c.line + "\r\n5,C5,0\r\n";
    const QString path = Write(QStringLiteral("channels.csv"), file);

    const lists::ListRunResult result = lists::RunListImport(PathsB({{kChannels, path}}));

    EXPECT_EQ(result.end, ListRunEnd::Completed);
    EXPECT_EQ(result.failedFiles, QStringList{path});
    const QStringList messages = Messages();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0], c.box.arg(path) + QStringLiteral("\r\nReading stopped at ") + c.stop);
    EXPECT_TRUE(messages[1].startsWith(FailedImport({path + QStringLiteral(", ") + c.stop})))
        << messages[1].toStdString();
    for (int index = 0; index < 5; ++index)
      EXPECT_EQ(LiveName(kChannels, index),
                index < c.committed ? QStringLiteral("C%1").arg(index + 1) : QString())
          << index;
  }
}

// The duplicate-name question names the name, the file and both rows, and
// states that fact before it asks.
TEST_F(ListRunsBTest, TheDuplicateNameQuestionSaysWhichNameAndWhere) {
  const QString zones =
      Write(QStringLiteral("zones.csv"),
            Csv({{Header(kZones, 0), Header(kZones, 1)}, {"1", "Z"}, {"3", "Y"}, {"4", "Z"}}));
  const QByteArray before = WorkingBytes();
  QueueAnswers({Answer::No, Answer::No});

  const lists::ListRunResult result = lists::RunListImport(PathsB({{kZones, zones}}));

  EXPECT_EQ(result.end, ListRunEnd::Refused);
  EXPECT_EQ(
      Messages(),
      QStringList({QStringLiteral("Duplicate name\r\nThe name \"Z\" is in row 1 of ") + zones +
                       QStringLiteral(" and again in row 4.\r\nGo on with the "
                                      "import? Choose No to stop it; nothing "
                                      "will be changed."),
                   model::LangText(99011)}));
  EXPECT_TRUE(WorkingBytes() == before);
}

TEST_F(ListRunsBTest, ADuplicateRadioIdStopsTheRunAndCommitsNothing) {
  Data().DTMFOwnIds[0].Valid = 1;
  const QString contacts =
      Write(QStringLiteral("contacts.csv"),
            Csv({{Header(kContacts, 0), Header(kContacts, 1), Header(kContacts, 3)},
                 {"1", "100", "A"},
                 {"2", "100", "B"}}));
  const QString dtmf = Write(QStringLiteral("dtmf.csv"), DtmfFile({"9"}, "\r\n"));
  const QByteArray before = WorkingBytes();
  QueueAnswers({Answer::Ok, Answer::No});

  const lists::ListRunResult result =
      lists::RunListImport(PathsB({{kContacts, contacts}, {kDtmfOwnIds, dtmf}}));

  EXPECT_EQ(result.end, ListRunEnd::Refused);
  EXPECT_EQ(Messages(),
            QStringList({lists::ConflictPrompt(lists::kDuplicateRadioId), model::LangText(99011)}));
  EXPECT_TRUE(WorkingBytes() == before);
  EXPECT_TRUE(grids_.grids.empty());
  EXPECT_FALSE(progress_.open);
}

}  // namespace
}  // namespace editionbtest
