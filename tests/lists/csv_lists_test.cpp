// Radio IDs (kind 1), address book (4), preset messages (6), FM channels (7)
// and RX group lists (8) as list files, and the values beyond their fields
// that stop the reading of a file of any of these kinds.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "csv_kind_fixture.h"
#include "lists/files/csv_reader.h"
#include "lists/import/import_message.h"
#include "model/list_options.h"
#include "platform/codec.h"

namespace liststest {
namespace {

// The tables further down also use kinds without a constant here, as bare numbers: 5 fills the
// staged contacts, 9 the five-tone codes, 10 the two-tone codes, 11 the DTMF codes, 13 the status
// messages and 15 the DMR IDs.
constexpr int kRadioIds = 1;
constexpr int kBook = 4;
constexpr int kMessages = 6;
constexpr int kFm = 7;
constexpr int kGroups = 8;

// The helpers look at the staging area, which an import fills, and not at the working data, which
// changes only once a run is committed. Tests that use ImportFile therefore check Stage(), and
// those that use ImportAndCommit check Data().
class CsvListsTest : public CsvKindTest {
 protected:
  // The list number is one-based, as in the file's number column, while the slot is zero-based:
  // Member(4, 2) is the third member of the list in row "4". Nothing checks the range, so list
  // must be at least 1.
  static QByteArray Member(int list, int slot) {
    return Stage().GroupRefs[static_cast<size_t>(list - 1)].MemberName[static_cast<size_t>(slot)];
  }
  // An ID of -1 means the file gave none for that slot, which differs from 0, a radio ID a contact
  // may really have.
  static int32_t MemberId(int list, int slot) {
    return Stage().GroupRefs[static_cast<size_t>(list - 1)].MemberId[static_cast<size_t>(slot)];
  }
  static const model::GCallData& StagedGroup(int list) {
    return Stage().GroupLists[static_cast<size_t>(list - 1)];
  }
};

TEST_F(CsvListsTest, FilesOfTheSmallListsByteForByte) {
  // The index is zero-based and the file's number one-based, so this entry is expected in row "2".
  // The name holds a comma and quotes, and each inner quote has to come out doubled.
  model::PCData& id = UseRadioId(1, QStringLiteral("Base, \"A\""));
  id.Code = 2300001;
  model::CBData& book = Data().AddressBook[2];
  book.Valid = 1;
  platform::SetFixedText(book.CallID, u"123456789");
  book.Num = 4;  // the whole stored number is written
  platform::SetFixedText(book.CBName, u"Home");
  model::PreSMSData& message = Data().PresetSms()[0];
  message.Valid = 1;
  platform::SetFixedText(message.Context, u"On my way");
  // The members are number, in use, scan and frequency. The frequency is written with three
  // decimals, so 88.1 becomes 88.100 and 107.99999 in the next entry rounds up to 108.000. That
  // entry's scan value of 7 shows that a value other than 1 is still written as on.
  Data().FmChannels[1] = {2, 1, 0, 88.1, {}};
  Data().FmChannels[4] = {5, 1, 7, 107.99999, {}};
  // The FM VFO after the 100 channels is never written.
  Data().FmChannels[100] = {101, 1, 1, 99.0, {}};
  const QByteArray off = Text(21350), on = Text(21351);
  struct Case {
    int kind;
    QByteArray file;
  };
  const Case cases[] = {
      {kRadioIds, QuotedLine({Text(10100), Text(10101), Text(10103)}) + "\r\n" +
                      QuotedLine({"2", "2300001", "Base, \"\"A\"\""}) + "\r\n"},
      {kBook, QuotedLine({Text(10400), Text(10401), Text(10402)}) + "\r\n" +
                  QuotedLine({"3", "123456789", "Home"}) + "\r\n"},
      {kMessages,
       QuotedLine({Text(11200), Text(11204)}) + "\r\n" + QuotedLine({"1", "On my way"}) + "\r\n"},
      {kFm, QuotedLine({Text(11300), Text(11301), Text(11302)}) + "\r\n" +
                QuotedLine({"2", "88.100", off}) + "\r\n" + QuotedLine({"5", "108.000", on}) +
                "\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(ExportBytes(c.kind), c.file) << c.kind;
}

// The call ID field has 14 bytes. A shorter number is followed by a terminator and then blanks,
// while one that fills the field has no terminator, so readers of the field must stop at its
// length.
TEST_F(CsvListsTest, AddressBookNumbersKeepWhatTheFieldHolds) {
  // Eight characters of two bytes each make 16 bytes, two more than the field holds. The cut falls
  // between characters, and Num counts characters rather than bytes: 14 stored bytes give 7.
  const QByteArray wide = platform::ToAnsi(u"一二三四五六七八");
  struct Case {
    QByteArray cell;
    QByteArray callId;  // the 14 bytes stored
    int16_t num;
    int16_t valid;
  };
  const Case cases[] = {
      {"12345", QByteArray("12345\0        ", 14), 5, 1},
      {"12345678901234567890", "12345678901234", 14, 1},
      {"12345678901234", "12345678901234", 14, 1},
      {"", QByteArray("\0             ", 14), 0, 0},
      // Seven double-byte characters fit.
      {wide, wide.first(14), 7, 1},
  };
  std::vector<QByteArray> lines = {QuotedLine({Text(10400), Text(10401), Text(10402)})};
  // The number cell is left empty, so the rows take the records in file order and case i can be
  // looked up at index i.
  for (const Case& c : cases) lines.push_back(QuotedLine({"", c.cell, "Name"}));
  ASSERT_TRUE(ImportFile(kBook, WriteLines(QStringLiteral("book.csv"), lines)));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const model::CBData& e = Stage().AddressBook[i];
    EXPECT_EQ(Field(e.CallID), cases[i].callId) << i;
    EXPECT_EQ(e.Num, cases[i].num) << i;
    EXPECT_EQ(e.Valid, cases[i].valid) << i;
    // The name is padded like the call ID: four letters, a terminator and ten blanks fill the 15
    // bytes.
    EXPECT_EQ(Field(e.CBName), QByteArray("Name\0          ", 15)) << i;
  }
}

TEST_F(CsvListsTest, FmCellsAndRadioIdsAndMessagesAsRead) {
  // Seeding a valid frequency makes the reset visible. Row 3 has no readable number, so without
  // the reset its entry would still show 95.5 rather than 0.0.
  for (model::FMData& f : Stage().FmChannels) f.RxFre = 95.5;
  const QByteArray off = Text(21350), on = Text(21351);
  Reading().ClearImportedKindFlags();
  ASSERT_TRUE(Run().ImportListFile(
      kFm, WriteLines(QStringLiteral("fm.csv"),
                      {QuotedLine({Text(11300), Text(11301), Text(11302)}),
                       QuotedLine({"1", "150.25", off}), QuotedLine({"2", "88", ""}),
                       QuotedLine({"3", "abc", on}), QuotedLine({"4", "600", "Sometimes"}),
                       QuotedLine({"5", "100.5", " " + off})})));
  struct Case {
    int16_t valid;
    double mhz;  // out of the FM band: its nearer limit
    int16_t scan;
  };
  // A frequency that is not a number leaves the entry out of use with the
  // frequency its reset gave it: none, whatever an earlier file staged.
  const Case cases[] = {{1, 108.0, 0}, {1, 88.0, 1}, {0, 0.0, 1}, {1, 108.0, 1}, {1, 100.5, 0}};
  // Only the off text turns scanning off: the empty cell of row 2 and "Sometimes" in row 4 both
  // give 1. The blank before the off text in row 5 does not matter. The frequencies 150.25 and 600
  // both end at 108.0, and the entries stay in use.
  for (size_t i = 0; i < std::size(cases); ++i) {
    const model::FMData& f = Stage().FmChannels[i];
    EXPECT_EQ(f.Valid, cases[i].valid) << i;
    EXPECT_EQ(f.RxFre, cases[i].mhz) << i;
    EXPECT_EQ(f.Scan, cases[i].scan) << i;
  }
  // A missing row and an empty cell differ here: the sixth channel, which no row names, has scan
  // 0, while row 2 with its empty scan cell has scan 1.
  EXPECT_EQ(Stage().FmChannels[5].Scan, 0) << "rows not named reset to scan off";

  // Without a number column the rows fill the records from the first on. An ID that is no number,
  // or is empty, leaves its record out of use even though the row has a name.
  ASSERT_TRUE(ImportFile(
      kRadioIds, WriteLines(QStringLiteral("ids.csv"),
                            {QuotedLine({Text(10101), Text(10103)}), QuotedLine({"7", "Seven"}),
                             QuotedLine({"x", "X"}), QuotedLine({"", "Blank"})})));
  EXPECT_EQ(Stage().RadioIds[0].Valid, 1);
  EXPECT_EQ(Stage().RadioIds[0].Code, 7);
  // The name is stored without a terminator.
  EXPECT_EQ(Field(Stage().RadioIds[0].Name), "Seven           ");
  EXPECT_EQ(Stage().RadioIds[1].Valid, 0);
  EXPECT_EQ(Stage().RadioIds[1].Code, 0);
  EXPECT_EQ(Stage().RadioIds[2].Valid, 0);

  // The message of row 3 is two blanks, which counts as no text, so its record stays out of use.
  ASSERT_TRUE(
      ImportFile(kMessages, WriteLines(QStringLiteral("sms.csv"),
                                       {QuotedLine({Text(11200), Text(11204)}),
                                        QuotedLine({"2", "Hello"}), QuotedLine({"3", "  "})})));
  EXPECT_EQ(Stage().PresetSms[1].Valid, 1);
  EXPECT_EQ(platform::FixedText(Stage().PresetSms[1].Context), QStringLiteral("Hello"));
  EXPECT_EQ(Stage().PresetSms[2].Valid, 0);
  // Every staged message keeps its slot.
  EXPECT_EQ(Stage().PresetSms[2].SlotIndex, 2);
  EXPECT_EQ(Stage().PresetSms[99].SlotIndex, 99);
  EXPECT_TRUE(Messages().isEmpty());
}

// Members are given as zero-based contact indexes, so {1, 0, 5, 1} is Beta, Alpha, a contact not
// in use, and Beta again. Order and duplicates are kept in the file.
TEST_F(CsvListsTest, GroupListLinesNameMembersAndTheirIdsInTheMode) {
  UseContact(0, QStringLiteral("Alpha"), 11, 1);
  UseContact(1, QStringLiteral("Beta"), 22, 1);
  // Contact 5 is not in use: an empty part in both cells, which the reader
  // drops alike, so the last member keeps its own ID.
  UseGroupList(0, QStringLiteral("Team"), {1, 0, 5, 1});
  UseGroupList(2, QStringLiteral("Solo"), {});
  const QByteArray no = Text(11500), name = Text(11501), members = Text(11503);
  EXPECT_EQ(ExportBytes(kGroups), QuotedLine({no, name, members}) + "\r\n" +
                                      QuotedLine({"1", "Team", "Beta|Alpha||Beta"}) + "\r\n" +
                                      QuotedLine({"3", "Solo", ""}) + "\r\n");
  SetSameName(true);
  // The name-uniqueness mode adds a column of radio IDs whose parts stand in the same order as the
  // names. The contact not in use leaves an empty part in both cells, so the fourth name still
  // lines up with the fourth ID.
  EXPECT_EQ(ExportBytes(kGroups), QuotedLine({no, name, members, members + ' ' + Text(20510)}) +
                                      "\r\n" +
                                      QuotedLine({"1", "Team", "Beta|Alpha||Beta", "22|11||22"}) +
                                      "\r\n" + QuotedLine({"3", "Solo", "", ""}) + "\r\n");

  // A count beyond the 64 members names no more than 64 (the last list: nothing lies after it).
  ResetWorking();
  UseContact(0, QStringLiteral("Alpha"), 11, 1);
  model::GCallData& last = UseGroupList(model::kGroupListCount - 1, QStringLiteral("Big"), {});
  // Pointing all slots at contact 0 gives each of the 64 parts a name. The stored count of 200
  // then has to be limited by the export, since the array itself ends at 64.
  last.ContactID.fill(0);
  last.G_Count = 200;
  const std::vector<QByteArrayList> lines = CsvCells(ExportBytes(kGroups));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1][2].split('|').size(), model::kGroupMemberCount);
  // The fourth cell exists only because the mode switched on above is still in force; without it a
  // row has three cells.
  EXPECT_EQ(lines[1][3].split('|').size(), model::kGroupMemberCount);
}

// Empty and blank parts are dropped from each cell before the pairing: "A||B| " leaves A and B,
// "11||22" leaves 11 and 22, so B gets 22 in slot 1. A file with a gap in only one of the two
// cells would pair differently.
TEST_F(CsvListsTest, JoinedMemberCellsPairNamesAndIdsByPosition) {
  // The same file is read in both modes. Without the mode its ID column is passed over and the IDs
  // stay at -1.
  for (const bool sameName : {false, true}) {
    SetSameName(sameName);
    const QByteArray members = Text(11503);
    ASSERT_TRUE(ImportFile(
        kGroups,
        WriteLines(QStringLiteral("groups.csv"),
                   {QuotedLine({Text(11500), Text(11501), members, members + ' ' + Text(20510)}),
                    QuotedLine({"1", "G1", "A||B| ", "11||22"}), QuotedLine({"2", "G2", "", ""}),
                    QuotedLine({"3", "G3", "", "33"})})));
    const model::GCallData& g1 = StagedGroup(1);
    EXPECT_EQ(g1.Valid, 1);
    EXPECT_EQ(Member(1, 0), "A");
    EXPECT_EQ(Member(1, 1), "B");
    EXPECT_TRUE(Member(1, 2).isEmpty());
    // The count follows the names only without the mode; with it the merge counts.
    EXPECT_EQ(g1.G_Count, sameName ? 0 : 2) << sameName;
    EXPECT_EQ(MemberId(1, 0), sameName ? 11 : -1) << sameName;
    EXPECT_EQ(MemberId(1, 1), sameName ? 22 : -1) << sameName;
    EXPECT_EQ(MemberId(1, 2), -1);
    EXPECT_EQ(StagedGroup(2).Valid, 0);
    // An ID cell alone makes the list in the mode only.
    EXPECT_EQ(StagedGroup(3).Valid, sameName ? 1 : 0) << sameName;
    // Blanks follow the group name directly, with no terminator between, unlike the address book
    // name.
    EXPECT_EQ(Field(StagedGroup(1).G_Name).left(3), "G1 ");
  }
  EXPECT_TRUE(Messages().isEmpty());
}

// With one column per member, the number in the heading picks the slot: contact 3 goes to slot 2
// and contact 14 to slot 13. Slots without a column stay empty, whereas the joined cell closes its
// gaps.
TEST_F(CsvListsTest, PerColumnMembersAreFoundWithOrWithoutABlank) {
  const QByteArray contact = Text(11516), id = ' ' + Text(20510);
  for (const bool sameName : {false, true}) {
    SetSameName(sameName);
    // Both spellings of the third heading must find the same slot. The fourteenth member mixes
    // them within one file, with a blank in the name heading and none in the ID heading, so the
    // two columns must be matched by number and not by equal text.
    for (const QByteArray& third : {contact + "3", contact + " 3"}) {
      const QString path =
          WriteLines(QStringLiteral("columns.csv"),
                     {QuotedLine({Text(11500), Text(11501), Text(11515), third, contact + " 14",
                                  third + id, contact + "14" + id}),
                      QuotedLine({"4", "Crew", "First", "Third", "Last", "33", "1414"})});
      ASSERT_TRUE(ImportFile(kGroups, path));
      EXPECT_TRUE(Reading().file.newGroupListLayout);
      EXPECT_EQ(StagedGroup(4).Valid, 1);
      EXPECT_EQ(Member(4, 0), "First");
      EXPECT_TRUE(Member(4, 1).isEmpty());
      EXPECT_EQ(Member(4, 2), "Third") << third.toStdString();
      EXPECT_EQ(Member(4, 13), "Last");
      // The count is the number of names found, 3, and not the highest slot used, which would give
      // 14. In the mode it stays 0 until the merge.
      EXPECT_EQ(StagedGroup(4).G_Count, sameName ? 0 : 3);
      EXPECT_EQ(MemberId(4, 2), sameName ? 33 : -1) << third.toStdString();
      EXPECT_EQ(MemberId(4, 13), sameName ? 1414 : -1);
    }
  }
  EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(CsvListsTest, AGroupListWithoutMembersIsFreedByTheMerge) {
  // The last argument is the call type, 1 for a group call and 0 for a private one. Placing the
  // contacts at 3 and 4 keeps their indexes apart from the row numbers of the lists.
  UseContact(3, QStringLiteral("Alpha"), 11, 1);
  UseContact(4, QStringLiteral("Bravo"), 12, 0);  // a private call is no member
  ImportAndCommit({{kGroups, WriteLines(QStringLiteral("groups.csv"),
                                        {QuotedLine({Text(11500), Text(11501), Text(11503)}),
                                         QuotedLine({"1", "Full", "Alpha|Nobody"}),
                                         QuotedLine({"2", "Empty", ""}),
                                         QuotedLine({"3", "Private", "Bravo"})})}});
  EXPECT_EQ(Data().GroupLists[0].Valid, 1);
  // "Nobody" matches no contact and is dropped, while Alpha is stored as its contact index, 3. One
  // member that resolves is enough to keep the list in use.
  EXPECT_EQ(GroupMembers(Data().GroupLists[0]), std::vector<int32_t>({3}));
  EXPECT_EQ(Data().GroupLists[1].Valid, 0);
  EXPECT_EQ(Data().GroupLists[2].Valid, 0);
}

// In the name-uniqueness mode a member that names no contact in use, or a
// contact whose name is blank, is no part of either cell, so the members after
// it keep their own radio IDs and come back as the same contacts.
TEST_F(CsvListsTest, GroupListMembersComeBackWithTheirOwnIds) {
  SetSameName(true);
  // Two contacts share one name, so the name alone cannot tell which is meant; only the radio IDs
  // 11 and 22 separate them on the way back.
  UseContact(0, QStringLiteral("Bob"), 11, 1);
  UseContact(1, QStringLiteral("Bob"), 22, 1);
  UseContact(2, QStringLiteral("  "), 33, 1);
  UseGroupList(0, QStringLiteral("Team"), {5, 2, 1, 0});  // contact 5 is not in use
  const QByteArray groups = ExportBytes(kGroups);
  // The working list is cut to one member after the export, so the members checked below can only
  // have come from the file.
  UseGroupList(0, QStringLiteral("Team"), {0});
  // The exported bytes already hold the header and the line ends, so they go in as a single
  // element.
  ImportAndCommit({{kGroups, WriteLines(QStringLiteral("groups.csv"), {groups})}});
  // The file names Bob with 22 before Bob with 11, which gives contacts 1 and 0 in that order. Had
  // the IDs shifted against the names, the order or the contacts would differ.
  EXPECT_EQ(GroupMembers(Data().GroupLists[0]), std::vector<int32_t>({1, 0}));
  EXPECT_TRUE(Messages().isEmpty());
}

// A value beyond its field no longer fails the file: an ID, the key of its
// record, leaves its row out of use; an FM frequency takes the FM band's
// nearer limit; a list keeps the members it holds; a member ID is not given,
// and the member is found by its name. Each is named with what the export
// then writes, and the rows after it are read.
TEST_F(CsvListsTest, ValuesBeyondTheirFieldAreNamed) {
  const QByteArray ids = Text(11503) + ' ' + Text(20510);
  QByteArray names65;
  // This builds N0|N1 and so on up to N64, one name more than a list holds. Removing the letter N
  // then leaves the matching cell of IDs, 0 to 64.
  for (int i = 0; i < 65; ++i) names65 += (i ? "|N" : "N") + QByteArray::number(i);
  QByteArray ids65 = names65;
  ids65.replace('N', "");
  // Cutting at the last separator drops N64, leaving the 64 names the report must show as kept.
  const QString names64 = QString::fromLatin1(names65.left(names65.lastIndexOf('|')));
  // The group contacts the lists name: "B" twice, with radio IDs 0 and 1.
  const auto useGroupContacts = [] {
    UseContact(0, QStringLiteral("A"), 1, 1);
    // This is the first contact named B, so a member B without a usable ID resolves to it. That is
    // why the per-column case, whose ID is dropped, is reported as "-> 0": 0 is this contact's
    // radio ID.
    UseContact(1, QStringLiteral("B"), 0, 1);
    // The second B is reached only through its ID. In the cell "1|4294967296" the first part is
    // usable and picks this contact, so the report ends in 1 and not in 0.
    UseContact(2, QStringLiteral("B"), 1, 1);
    for (int i = 0; i < 65; ++i) UseContact(3 + i, QStringLiteral("N%1").arg(i), 100 + i, 1);
  };
  struct Case {
    const char* what;
    int kind;
    bool sameName;
    std::vector<QByteArray> lines;
    // The expected report is the row number, the cell as read, and then either an arrow with the
    // value that takes its place or "left out" for a row that is not used.
    QString named;
    std::function<bool()> rowsStaged;
  };
  const auto contactLeftOut = [] {
    return Stage().Contacts[0].Valid == 1 && Stage().Contacts[1].Valid == 0;
  };
  // The first row of one DMR ID case has the ID 0 and must still be in use, so 0 does not mean an
  // empty record here.
  const auto dmrIdLeftOut = [] {
    return Stage().DmrIds[0].Valid == 1 && Stage().DmrIds[1].Valid == 0;
  };
  const auto idLeftOut = [] {
    return Stage().RadioIds[0].Valid == 1 && Stage().RadioIds[1].Valid == 0;
  };
  const auto bothGroups = [] {
    return Stage().GroupLists[0].Valid == 1 && Stage().GroupLists[1].Valid == 1;
  };
  // The frequency is captured by value because the returned check runs in the loop below, long
  // after this call has ended.
  const auto fmAt = [](double mhz) {
    return [mhz] { return Stage().FmChannels[1].Valid == 1 && Stage().FmChannels[1].RxFre == mhz; };
  };
  const QByteArray fmHeader = QuotedLine({Text(11300), Text(11301)});
  // The values sit at the edges of the fields. 16777215 is the largest number of 24 bits and is
  // accepted, while 16777216 is one too many. 2147483648 and -2147483649 lie just outside a signed
  // 32-bit integer. 4294967296 is 2 to the power 32 and would turn into 0 if cut to 32 bits, so
  // the checks ask for -1, no ID given. Likewise 655.36 in hundredths is 65536, one more than 16
  // bits hold.
  const Case cases[] = {
      // FM frequencies are stored in 2 decimal places in 16 bits.
      {"negative FM frequency",
       kFm,
       false,
       {fmHeader, QuotedLine({"1", "88.5"}), QuotedLine({"2", "-1"})},
       "2: -1 -> 76.000",
       fmAt(76.0)},
      {"FM frequency above the FM band",
       kFm,
       false,
       {fmHeader, QuotedLine({"1", "108"}), QuotedLine({"2", "655.36"})},
       "2: 655.36 -> 108.000",
       fmAt(108.0)},
      {"radio ID",
       kRadioIds,
       false,
       {QuotedLine({Text(10101), Text(10103)}), QuotedLine({"5", "A"}),
        QuotedLine({"2147483648", "B"})},
       "2: 2147483648 left out",
       idLeftOut},
      {"negative radio ID",
       kRadioIds,
       false,
       {QuotedLine({Text(10101), Text(10103)}), QuotedLine({"16777215", "A"}),
        QuotedLine({"-1", "B"})},
       "2: -1 left out",
       idLeftOut},
      {"contact radio ID",
       5,
       false,
       {QuotedLine({"Radio ID"}), QuotedLine({"5"}), QuotedLine({"-2147483649"})},
       "2: -2147483649 left out",
       contactLeftOut},
      // Radio IDs, contacts and DMR IDs hold their IDs in 24 bits.
      {"negative contact radio ID",
       5,
       false,
       {QuotedLine({"Radio ID"}), QuotedLine({"16777215"}), QuotedLine({"-1"})},
       "2: -1 left out",
       contactLeftOut},
      {"DMR ID beyond 24 bits",
       15,
       false,
       {QuotedLine({"Radio ID", "Name"}), QuotedLine({"0", "A"}), QuotedLine({"16777216", "B"})},
       "2: 16777216 left out",
       dmrIdLeftOut},
      {"DMR ID",
       15,
       false,
       {QuotedLine({"Radio ID", "Name"}), QuotedLine({"5", "A"}), QuotedLine({"1E10", "B"})},
       "2: 1E10 left out",
       dmrIdLeftOut},
      {"65 member names",
       kGroups,
       false,
       {QuotedLine({Text(11501), Text(11503)}), QuotedLine({"G", "A"}), QuotedLine({"H", names65})},
       "2: " + QString::fromLatin1(names65) + " -> " + names64,
       [bothGroups] { return bothGroups() && Stage().GroupLists[1].G_Count == 64; }},
      {"65 member IDs",
       kGroups,
       true,
       {QuotedLine({Text(11501), Text(11503), ids}), QuotedLine({"G", "A", "1"}),
        QuotedLine({"H", "B", ids65})},
       "2: " + QString::fromLatin1(ids65) + " -> 0",
       [bothGroups] { return bothGroups() && Stage().GroupRefs[1].MemberId[63] == 63; }},
      {"member ID",
       kGroups,
       true,
       {QuotedLine({Text(11501), Text(11503), ids}), QuotedLine({"G", "A", "1"}),
        QuotedLine({"H", "B", "1|4294967296"})},
       "2: 1|4294967296 -> 1",
       [bothGroups] { return bothGroups() && Stage().GroupRefs[1].MemberId[1] == -1; }},
      {"per-column member ID",
       kGroups,
       true,
       {QuotedLine({Text(11501), Text(11515), Text(11515) + ' ' + Text(20510)}),
        QuotedLine({"G", "A", "1"}), QuotedLine({"H", "B", "-4294967296"})},
       "2: -4294967296 -> 0",
       [bothGroups] { return bothGroups() && Stage().GroupRefs[1].MemberId[0] == -1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The reports would otherwise pile up over the cases, and the comparison with a single
    // expected line would fail from the second case on.
    notifier_.Clear();
    SetSameName(c.sameName);
    // The names in the lists are looked up among the working contacts, so these must exist before
    // the import for the reports to show the IDs that will be written.
    if (c.kind == kGroups) useGroupContacts();
    EXPECT_TRUE(ImportFile(c.kind, WriteLines(QStringLiteral("beyond.csv"), c.lines)));
    // Replaced and left-out values go to the list that Named() returns. Messages() must stay
    // empty, as the file as a whole was read.
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join(u'|').toStdString();
    EXPECT_EQ(Named(), QStringList{c.named});
    EXPECT_TRUE(c.rowsStaged());
    // A file with such a value still counts as imported, so its kind takes part in the commit.
    EXPECT_TRUE(Reading().KindImported(c.kind));
  }
}

TEST_F(CsvListsTest, TheLastFileOfAKindInARunLeavesNothingOfAnEarlierOne) {
  // Two of the checks below capture this by reference, so it has to outlive the loop that calls
  // them.
  const QByteArray blank16(16, ' ');
  struct Case {
    int kind;
    QByteArrayList header, first, second;  // the second row only in the earlier file
    std::function<void()> expectSecondReset;
  };
  // Both files give row 1, and only the earlier one gives row 2. Each check therefore looks at
  // index 1, which must be back in its reset state. That state differs by kind, so it is spelled
  // out for each.
  const Case cases[] = {
      {kBook,
       {Text(10400), Text(10401), Text(10402)},
       {"1", "111", "A"},
       {"2", "222", "B"},
       [] {
         const model::CBData& e = Stage().AddressBook[1];
         EXPECT_EQ(std::tuple(e.ID, e.Valid, e.Num), std::tuple(2, 0, 0));
         EXPECT_EQ(Field(e.CallID), QByteArray(14, ' '));
         EXPECT_EQ(Field(e.CBName), QByteArray(15, ' '));
       }},
      {5,
       {"Radio ID", "Name", Text(10505), Text(10502)},
       {"1", "11", "A", Text(20551), Text(20554)},
       {"2", "22", "B", Text(20552), Text(20554)},
       [&] {
         const model::ContactData& c = Stage().Contacts[1];
         // The reset code is 2, not 0 and not the 22 of the earlier file. The name starts with a
         // terminator followed by 15 blanks, so it reads as empty.
         EXPECT_EQ(std::tuple(c.Valid, c.Code, c.Call_Type, c.Ring), std::tuple(0, 2, 0, 0));
         EXPECT_EQ(Field(c.Name), QByteArray(1, '\0') + blank16.left(15));
       }},
      // A row the later file does not give keeps no value of the earlier's,
      // whether the reset names that field or not.
      {6,
       {Text(11200), Text(11204)},
       {"1", "A"},
       {"2", "B"},
       [] {
         const model::PreSMSData& m = Stage().PresetSms[1];
         // The ID is one-based and the slot index zero-based, so the second message has 2 and 1.
         // Both belong to the record and survive the reset.
         EXPECT_EQ(std::tuple(m.ID, m.Valid, m.SlotIndex), std::tuple(2, 0, 1));
         EXPECT_EQ(Field(m.Context), QByteArray(sizeof m.Context, '\0'));
       }},
      {kFm,
       {Text(11300), Text(11301), Text(11302)},
       {"1", "100.5", Text(21351)},
       {"2", "101.5", Text(21351)},
       [] {
         const model::FMData& f = Stage().FmChannels[1];
         EXPECT_EQ(std::tuple(f.ID, f.Valid, f.Scan, f.RxFre), std::tuple(2, 0, 0, 0.0));
       }},
      {kGroups,
       {Text(11500), Text(11501), Text(11503)},
       {"1", "G1", "A"},
       {"2", "G2", "B|C"},
       [] {
         const model::GCallData& g = Stage().GroupLists[1];
         EXPECT_EQ(std::tuple(g.Valid, g.G_Count), std::tuple(0, 0));
         EXPECT_EQ(Field(g.G_Name), QByteArray(35, ' '));
         // An empty member slot holds -1, because 0 is a valid contact index.
         EXPECT_EQ(g.ContactID[0], -1);
         EXPECT_TRUE(Member(2, 0).isEmpty());
       }},
      {9,
       {Text(60053, "OPTION"), Text(60079, "OPTION"), Text(60061, "OPTION"), Text(60080, "OPTION"),
        Text(60305, "OPTION")},
       {"1", "123", "EIA", "40", "A"},
       {"2", "456", "EIA", "40", "B"},
       [] {
         const model::Tone5Entry& e = Stage().FiveToneCodes[1];
         // The tone length resets to 70 and not to 0, so an expectation of all zeros would be
         // wrong here.
         EXPECT_EQ(std::tuple(e.Valid, e.ToneCount, e.ToneSet, e.ToneLong),
                   std::tuple(0, uint8_t{0}, uint8_t{0}, uint8_t{70}));
         EXPECT_EQ(Field(e.Tones), QByteArray(40, ' '));
         EXPECT_EQ(Field(e.ToneShow), QByteArray(8, ' '));
       }},
      {10,
       {Text(60053, "OPTION"), Text(60054, "OPTION"), Text(60055, "OPTION"), Text(60304, "OPTION")},
       {"1", "500", "600", "A"},
       {"2", "700", "800", "B"},
       [] {
         const model::Tone2Entry& e = Stage().TwoToneCodes[1];
         EXPECT_EQ(std::tuple(e.Valid, e.FirstTone, e.SecondTone), std::tuple(0, 0.0, 0.0));
         EXPECT_EQ(Field(e.ToneShow), QByteArray(8, ' '));
       }},
      {11,
       {Text(20030), Text(1602)},
       {"1", "12"},
       {"2", "34"},
       [&] {
         // A DTMF code has no in-use flag checked here; a length of 0 is what marks it as empty.
         EXPECT_EQ(Stage().DtmfCodes[1].Length, 0);
         EXPECT_EQ(Field(Stage().DtmfCodes[1].Code), blank16);
       }},
      {13,
       {Text(30320), Text(30321)},
       {"1", "A"},
       {"2", "B"},
       [] {
         const model::StatusMessageEntry& e = Stage().StatusMessages[1];
         EXPECT_EQ(std::tuple(e.Valid, e.ID), std::tuple(0, 2));
         EXPECT_EQ(Field(e.Content), QByteArray(32, ' '));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // The flags are cleared once, before the first file, and not between the two. Both imports
    // thus belong to one run, and the second has to reset the records itself.
    Reading().ClearImportedKindFlags();
    ASSERT_TRUE(Run().ImportListFile(
        c.kind, WriteLines(QStringLiteral("earlier.csv"),
                           {QuotedLine(c.header), QuotedLine(c.first), QuotedLine(c.second)})));
    ASSERT_TRUE(Run().ImportListFile(
        c.kind,
        WriteLines(QStringLiteral("later.csv"), {QuotedLine(c.header), QuotedLine(c.first)})));
    c.expectSecondReset();
  }
  EXPECT_TRUE(Messages().isEmpty());
}

// A file that lacks a column (or a row its cell) stores what an empty record
// holds there, never the value an earlier file of the run, or an earlier run,
// left in the record the row addresses.
TEST_F(CsvListsTest, AColumnAFileLacksHoldsNothingOfAnEarlierFile) {
  struct Case {
    int kind;
    QByteArrayList fullHeader, fullRow;  // the earlier file: every column
    QByteArrayList header, row;          // the later file: one column fewer
    std::function<void()> expectEmpty;   // the column the later file lacks
  };
  // The empty value depends on the field: a radio ID name becomes 16 zero bytes, although a given
  // name is padded with blanks, while the address book and group list names become all blanks. A
  // missing scan column gives 0, whereas a scan cell that is present but empty reads as on.
  const Case cases[] = {
      {kRadioIds,
       {Text(10100), Text(10101), Text(10103)},
       {"1", "7", "Seven"},
       {Text(10100), Text(10101)},
       {"1", "8"},
       [] {
         const model::PCData& id = Stage().RadioIds[0];
         // The new code 8 proves that the later row was really read, so the empty name is not just
         // the sign of a skipped record.
         EXPECT_EQ(std::tuple(id.Valid, id.Code), std::tuple(1, 8));
         EXPECT_EQ(Field(id.Name), QByteArray(16, '\0'));
       }},
      {kBook,
       {Text(10400), Text(10401), Text(10402)},
       {"1", "111", "A"},
       {Text(10400), Text(10401)},
       {"1", "222"},
       [] { EXPECT_EQ(Field(Stage().AddressBook[0].CBName), QByteArray(15, ' ')); }},
      {kFm,
       {Text(11300), Text(11301), Text(11302)},
       {"1", "150.25", Text(21351)},
       {Text(11300), Text(11301)},
       {"1", "100.5"},
       [] { EXPECT_EQ(Stage().FmChannels[0].Scan, 0); }},
      {kGroups,
       {Text(11500), Text(11501), Text(11503)},
       {"1", "G1", "A"},
       {Text(11500), Text(11503)},
       {"1", "B"},
       [] { EXPECT_EQ(Field(StagedGroup(1).G_Name), QByteArray(35, ' ')); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Reading().ClearImportedKindFlags();
    ASSERT_TRUE(Run().ImportListFile(
        c.kind, WriteLines(QStringLiteral("earlier.csv"),
                           {QuotedLine(c.fullHeader), QuotedLine(c.fullRow)})));
    // The row carries the number 1 again, so it lands in the record that the earlier file has just
    // filled.
    ASSERT_TRUE(Run().ImportListFile(
        c.kind,
        WriteLines(QStringLiteral("later.csv"), {QuotedLine(c.header), QuotedLine(c.row)})));
    c.expectEmpty();
  }
  EXPECT_TRUE(Messages().isEmpty());
}

}  // namespace
}  // namespace liststest
