// Digital contacts (kind 5) and the DMR ID list (kind 15) as list files:
// their columns, ring and call-type texts, English headers, and what makes a
// contact.
#include <gtest/gtest.h>

#include "csv_kind_fixture.h"
#include "datafile/friend_marks.h"
#include "lists/files/csv_reader.h"
#include "model/lang_text.h"
#include "model/list_options.h"
#include "model/record_text.h"
#include "platform/codec.h"

namespace liststest {
namespace {

constexpr int kContacts = 5;
constexpr int kDmrIds = 15;

// Both kinds hold the same record type in separate arrays, so the helpers choose the array by
// kind: kDmrIds has its own, and any other number falls to the contacts. Live is the program's
// working list, Staged is what an import fills before a commit.
class CsvContactsTest : public CsvKindTest {
 protected:
  static model::ContactData& Live(int kind, int index) {
    const auto i = static_cast<size_t>(index);
    return kind == kDmrIds ? Data().RX_Contacts[i] : Data().Contacts[i];
  }
  // Rows count from 1 as in the files, while Live takes an index from 0: Staged row 2 and Live
  // index 1 are the same place in their lists.
  static model::ContactData& Staged(int kind, int row) {
    const auto i = static_cast<size_t>(row - 1);
    return kind == kDmrIds ? Stage().DmrIds[i] : Stage().Contacts[i];
  }
  // Call_Type, Ring and MyFriend stay as they were; a test that depends on them sets them itself.
  // The returned reference lets a caller go on in the same statement, as in UseLive(...).MyFriend
  // = 1.
  static model::ContactData& UseLive(int kind, int index, const char* name, int32_t code) {
    model::ContactData& c = Live(kind, index);
    c.Valid = 1;
    c.Code = code;
    platform::SetFixedText(c.Name, QString::fromUtf8(name));
    // A zero in the first byte makes the text empty; the bytes after it are left alone.
    for (char* text : {c.City, c.CallSign, c.Prov, c.Country, c.Remarks}) text[0] = '\0';
    return c;
  }
};

TEST_F(CsvContactsTest, OptionalColumnsFollowTheirFlagsInContactFilesOnly) {
  const QByteArray all[] = {"Radio ID", "Callsign", "Name", "City", "State", "Country", "Remarks"};
  struct Case {
    // Index into ExtendedColumnFlags of the one flag the case switches on.
    int flagByte;  // -1 none
    QByteArrayList contactHeader;
  };
  const QByteArray no = Text(10500), type = Text(10505), ring = Text(10502);
  // The flag order is not the column order: flag 0 puts City after Name, while flag 1 puts
  // Callsign before it. Call type and ring stay the last two columns whichever flag is on.
  const Case cases[] = {
      {-1, {no, "Radio ID", "Name", type, ring}},
      {0, {no, "Radio ID", "Name", "City", type, ring}},
      {1, {no, "Radio ID", "Callsign", "Name", type, ring}},
      {2, {no, "Radio ID", "Name", "State", type, ring}},
      {3, {no, "Radio ID", "Name", "Country", type, ring}},
      {4, {no, "Radio ID", "Name", "Remarks", type, ring}},
  };
  // One contact in use per list makes an export two lines, the header and one row.
  for (const int kind : {kContacts, kDmrIds}) UseLive(kind, 0, "Ann", 1001);
  for (const Case& c : cases) {
    // Without this the flag of the case before would stay on and add its column to this header
    // too.
    SetExtendedFlags(false);
    if (c.flagByte >= 0) model::ListOpts().ExtendedColumnFlags[static_cast<size_t>(c.flagByte)] = 1;
    const std::vector<QByteArrayList> contacts = CsvCells(ExportBytes(kContacts));
    ASSERT_EQ(contacts.size(), 2u);
    EXPECT_EQ(contacts[0], c.contactHeader) << c.flagByte;
    // The row must grow with its header; a column added to one of them alone would shift the cells
    // after it.
    EXPECT_EQ(contacts[1].size(), c.contactHeader.size()) << c.flagByte;

    const std::vector<QByteArrayList> ids = CsvCells(ExportBytes(kDmrIds));
    ASSERT_EQ(ids.size(), 2u);
    // The expected header is the same in all rounds: a DMR ID file has its ten columns whatever
    // the flag.
    EXPECT_EQ(ids[0], QByteArrayList(
                          {no, all[0], all[1], all[2], all[3], all[4], all[5], all[6], type, ring}))
        << c.flagByte;
    EXPECT_EQ(ids[1].size(), 10) << c.flagByte;
  }
}

TEST_F(CsvContactsTest, RowsCarryEveryFieldAndTheRingByFriendMark) {
  struct Case {
    int16_t callType, ring;
    uint8_t friendMark;
    int typeText, ringText;
  };
  // Ring 2 is the value whose text depends on the friend mark: 20557 without it, 20558 with it.
  // The last case holds a call type and a ring outside 0 to 2 (7 and 5), which are written as the
  // texts of 0, even with the mark set.
  const Case cases[] = {{0, 0, 0, 20550, 20553},
                        {1, 1, 0, 20551, 20554},
                        {2, 2, 0, 20552, 20557},
                        {0, 2, 1, 20550, 20558},
                        {7, 5, 1, 20550, 20553}};
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    // The name holds quotes and a comma, so the row compares equal only if the export quotes the
    // cell and it splits back into one.
    model::ContactData& c = UseLive(kDmrIds, i, "Bo \"B\", Jr", 3100000 + i);
    c.Call_Type = cases[i].callType;
    c.Ring = cases[i].ring;
    c.MyFriend = cases[i].friendMark;
    platform::SetFixedText(c.CallSign, u"CALL");
    platform::SetFixedText(c.City, u"City");
    platform::SetFixedText(c.Prov, u"Prov");
    platform::SetFixedText(c.Country, u"Land");
    platform::SetFixedText(c.Remarks, QStringLiteral("Note"));
  }
  const std::vector<QByteArrayList> lines = CsvCells(ExportBytes(kDmrIds));
  ASSERT_EQ(lines.size(), std::size(cases) + 1);
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    EXPECT_EQ(lines[static_cast<size_t>(i) + 1],
              QByteArrayList({QByteArray::number(i + 1), QByteArray::number(3100000 + i), "CALL",
                              "Bo \"B\", Jr", "City", "Prov", "Land", "Note",
                              Text(cases[i].typeText), Text(cases[i].ringText)}))
        << i;
  }
}

// The reverse of the export's texts: a call type or ring text becomes its number again, and a text
// that matches nothing becomes 0 without a message.
TEST_F(CsvContactsTest, RingAndCallTypeTextsReadBack) {
  struct Case {
    QByteArray ring, type;
    int16_t expectedRing, expectedType;
  };
  for (const int language : {1, 2, 3}) {
    UseLanguage(language);
    // Built after UseLanguage, since Text gives the texts of the language in use. Both ring 2
    // texts read as 2, and so does the literal "Online Tips" in all three languages. "Loud" and a
    // known text with an "x" added match nothing and give 0, while blanks around a known text are
    // ignored.
    const Case cases[] = {{Text(20553), Text(20550), 0, 0},   {Text(20554), Text(20551), 1, 1},
                          {Text(20557), Text(20552), 2, 2},   {Text(20558), "Group", 2, 0},
                          {"Online Tips", "", 2, 0},          {"Loud", Text(20551) + "x", 0, 0},
                          {" " + Text(20554) + " ", "", 1, 0}};
    std::vector<QByteArray> lines = {QuotedLine({Text(10501), Text(10505), Text(10502)})};
    // There is no row-number column, so the lines take rows 1, 2, 3 and so on, and case n is found
    // in row n. The repeated radio ID 7 does not stop a line from being stored.
    for (const Case& c : cases) lines.push_back(QuotedLine({"7", c.type, c.ring}));
    ASSERT_TRUE(ImportFile(kContacts, WriteLines(QStringLiteral("ring.csv"), lines)));
    for (int row = 1; row <= static_cast<int>(std::size(cases)); ++row) {
      const Case& c = cases[row - 1];
      EXPECT_EQ(Staged(kContacts, row).Ring, c.expectedRing) << language << " " << row;
      EXPECT_EQ(Staged(kContacts, row).Call_Type, c.expectedType) << language << " " << row;
    }
  }
  EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(CsvContactsTest, OnlyANumericRadioIdMakesAContact) {
  struct Case {
    const char* name;
    std::vector<QByteArray> lines;
    std::vector<int> used;  // rows in use after the commit
  };
  const Case cases[] = {
      // Refused: no row of it could be taken, and the list stays as it was.
      {"no radio ID column", {"\"No.\",\"Name\",\"City\"", "\"1\",\"Ann\",\"X\""}, {1}},
      {"IDs of every form",
       {"\"No.\",\"Radio ID\",\"Name\"", "\"1\",\"abc\",\"Ann\"", "\"2\",\"12.5\",\"Bo\"",
        "\"3\",\"\",\"Cy\"", "\"4\",\"16777215\",\"Di\"", "\"5\",\"1E3\",\"Ed\""},
       {2, 4, 5}},
  };
  // The checks after the loop read the live list as the last case leaves it, so the case with the
  // ID forms has to stay last.
  for (const Case& c : cases) {
    ResetWorking();
    UseLive(kContacts, 0, "Old", 99);
    ImportAndCommit({{kContacts, WriteLines(QStringLiteral("ids.csv"), c.lines)}});
    std::vector<int> used;
    for (int i = 0; i < model::kContactCount; ++i)
      if (Live(kContacts, i).Valid > 0) used.push_back(i + 1);
    EXPECT_EQ(used, c.used) << c.name;
    // Row 1 alone in use marks the refused file. Its one message ends by naming the missing
    // column, and it is cleared here so that the check for no messages at the end covers the other
    // case.
    if (c.used == std::vector<int>{1}) {
      ASSERT_EQ(Messages().size(), 1);
      EXPECT_TRUE(Messages()[0].endsWith(model::LangText(98921).arg(QStringLiteral("Radio ID"))))
          << Messages()[0].toStdString();
      notifier_.Clear();
    }
  }
  // Halves go to the even number; a number not taken leaves the radio ID 0.
  // The largest ID a contact holds (24 bits) is taken; one beyond fails the file.
  EXPECT_EQ(Live(kContacts, 1).Code, 12);
  EXPECT_EQ(Live(kContacts, 3).Code, 16777215);
  // The exponent form counts as a number: 1E3 is 1000.
  EXPECT_EQ(Live(kContacts, 4).Code, 1000);
  EXPECT_EQ(Live(kContacts, 0).Code, 0);
  EXPECT_TRUE(Messages().isEmpty());
}

// The flags are off, yet the optional columns are read: they choose what a contact export writes,
// not what an import accepts.
TEST_F(CsvContactsTest, EveryColumnImportsWhateverTheFlagsByLanguageOrEnglishHeader) {
  SetExtendedFlags(false);
  for (const int language : {1, 2}) {
    UseLanguage(language);
    // The second header has the English names for the seven contact fields, but the row number,
    // call type and ring keep the language's texts.
    const QByteArrayList headers[] = {
        {Text(10500), Text(10501), Text(10506), Text(10503), Text(10504), Text(10507), Text(10508),
         Text(10509), Text(10505), Text(10502)},
        {Text(10500), "Radio ID", "Callsign", "Name", "City", "State", "Country", "Remarks",
         Text(10505), Text(10502)}};
    for (const QByteArrayList& header : headers) {
      // The row-number cell "2" sends the line to row 2, although it is the first line of data.
      ASSERT_TRUE(ImportFile(
          kContacts,
          WriteLines(QStringLiteral("all.csv"),
                     {QuotedLine(header), QuotedLine({"2", "42", "CS", "Nm", "Ct", "St", "Co", "Re",
                                                      Text(20551), Text(20554)})})));
      const model::ContactData& c = Staged(kContacts, 2);
      EXPECT_EQ(c.Valid, 1);
      EXPECT_EQ(c.Code, 42);
      EXPECT_EQ(platform::FixedText(c.CallSign), QStringLiteral("CS"));
      EXPECT_EQ(platform::FixedText(c.Name), QStringLiteral("Nm"));
      EXPECT_EQ(platform::FixedText(c.City), QStringLiteral("Ct"));
      EXPECT_EQ(platform::FixedText(c.Prov), QStringLiteral("St"));
      EXPECT_EQ(platform::FixedText(c.Country), QStringLiteral("Co"));
      EXPECT_EQ(platform::FixedText(c.Remarks), QStringLiteral("Re"));
      EXPECT_EQ(c.Call_Type, 1);
      EXPECT_EQ(c.Ring, 1);
    }
  }
  EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(CsvContactsTest, EnglishHeadersStayEnglishInEveryLanguage) {
  UseLive(kDmrIds, 0, "Ann", 5);
  for (const int language : {1, 2, 3}) {
    UseLanguage(language);
    const std::vector<QByteArrayList> lines = CsvCells(ExportBytes(kDmrIds));
    ASSERT_FALSE(lines.empty());
    // Cell 0 is the row number and the last two are call type and ring, which follow the language;
    // the seven between them do not.
    EXPECT_EQ(lines[0].mid(1, 7), QByteArrayList({"Radio ID", "Callsign", "Name", "City", "State",
                                                  "Country", "Remarks"}))
        << language;
    EXPECT_EQ(lines[0][0], Text(10500)) << language;
    // A file of English headers alone reads in every language.
    ASSERT_TRUE(ImportFile(kDmrIds, WriteLines(QStringLiteral("english.csv"),
                                               {"\"Name\",\"Radio ID\"", "\"Zed\",\"77\""})));
    // Without a row-number column the line takes row 1, and its cells are placed by header name,
    // here with the name before the ID.
    EXPECT_EQ(Staged(kDmrIds, 1).Code, 77) << language;
    EXPECT_EQ(platform::FixedText(Staged(kDmrIds, 1).Name), QStringLiteral("Zed")) << language;
  }
}

// Such a file has seven cells a line and none for call type or ring, so whatever the staging rows
// held before would show through if the import did not reset them.
TEST_F(CsvContactsTest, HeaderlessDmrIdRowsKeepCallTypeAndRingZero) {
  // Staged values from an earlier file: the header-less file's reset clears them.
  for (int row = 1; row <= 3; ++row) {
    // Three rows are filled but the file has two lines, so row 3 shows what the reset alone
    // leaves.
    model::ContactData& c = Staged(kDmrIds, row);
    c.Call_Type = 2;
    c.Ring = 1;
    c.MyFriend = 1;
    c.Code = 5;
    c.Valid = 1;
  }
  // Cleared first, so that the flag checked below can come from this import alone.
  Reading().ClearImportedKindFlags();
  ASSERT_TRUE(Run().ImportListFile(
      kDmrIds, WriteLines(QStringLiteral("ids.csv"), {"1001,CALL1,Ann,Rome,Lazio,Italy,Note",
                                                      "1002,CALL2,Bo,Oslo,Viken,Norway,"})));
  EXPECT_TRUE(Reading().KindImported(kDmrIds));
  const model::ContactData& first = Staged(kDmrIds, 1);
  EXPECT_EQ(first.Valid, 1);
  EXPECT_EQ(first.Code, 1001);
  EXPECT_EQ(platform::FixedText(first.Remarks), QStringLiteral("Note"));
  for (int row = 1; row <= 2; ++row) {
    EXPECT_EQ(Staged(kDmrIds, row).Call_Type, 0) << row;
    EXPECT_EQ(Staged(kDmrIds, row).Ring, 0) << row;
  }
  // A row no line names: out of use, its number as radio ID, empty texts, the friend mark kept.
  const model::ContactData& third = Staged(kDmrIds, 3);
  EXPECT_EQ(third.Valid, 0);
  EXPECT_EQ(third.ID, 3);
  EXPECT_EQ(third.Code, 3);
  EXPECT_EQ(third.MyFriend, 1);
  // An empty text is a zero byte and then blanks to the field's end. The length is passed because
  // a QByteArray made from the literal alone would end at that first zero.
  EXPECT_EQ(Field(third.Name), QByteArray("\0               ", 16));
  EXPECT_EQ(Field(third.CallSign), QByteArray("\0       ", 8));
}

// A list file has no column for the friend mark, so the marks must be carried over from the live
// list when the import replaces it. Bo, who has none, must not gain one, and rows 3 and 4 stay
// unused so that Cy has to return to row 5.
TEST_F(CsvContactsTest, FriendMarksSurviveADmrIdImport) {
  UseLive(kDmrIds, 0, "Ann", 11).MyFriend = 1;
  UseLive(kDmrIds, 1, "Bo", 12);
  UseLive(kDmrIds, 4, "Cy", 13).MyFriend = 1;
  // The file's cell loses the leading blank; the mark is still found.
  UseLive(kDmrIds, 5, " Bob", 14).MyFriend = 1;
  // Ring 2 on a marked contact is written as text 20558 and must come back as 2.
  Live(kDmrIds, 0).Ring = 2;
  const QString path = Export(kDmrIds);
  ASSERT_FALSE(path.isEmpty());
  ImportAndCommit({{kDmrIds, path}});
  EXPECT_EQ(Live(kDmrIds, 0).MyFriend, 1);
  EXPECT_EQ(Live(kDmrIds, 0).Ring, 2);
  EXPECT_EQ(Live(kDmrIds, 1).MyFriend, 0);
  EXPECT_EQ(Live(kDmrIds, 4).MyFriend, 1);
  EXPECT_EQ(Live(kDmrIds, 4).Valid, 1);
  EXPECT_EQ(Live(kDmrIds, 5).MyFriend, 1);
}

// Name is 16 bytes. A shorter text is followed by a zero byte and blanks; one that fills the field
// has no zero, so code reading it must stop at 16.
TEST_F(CsvContactsTest, TextsAreCutToTheirFieldWithoutSplittingACharacter) {
  const QByteArray wide = platform::ToAnsi(u"中");
  struct Case {
    QByteArray cell;
    QByteArray name;  // the 16 bytes of Name
  };
  // The wide character takes two bytes. After 14 letters it ends exactly at byte 16 and stays;
  // after 15 it would need byte 17, so it is dropped whole and a blank fills the last byte.
  // Nineteen plain letters are cut after P, and the blanks around "Ann" go before it is stored.
  const Case cases[] = {
      {"Bo", QByteArray("Bo\0             ", 16)},
      {"ABCDEFGHIJKLMNOPQRS", "ABCDEFGHIJKLMNOP"},
      {"ABCDEFGHIJKLMN" + wide, "ABCDEFGHIJKLMN" + wide},
      {"ABCDEFGHIJKLMNO" + wide, "ABCDEFGHIJKLMNO "},
      {"  Ann  ", QByteArray("Ann\0            ", 16)},
  };
  std::vector<QByteArray> lines = {"\"Radio ID\",\"Name\""};
  for (const Case& c : cases) lines.push_back("\"1\",\"" + c.cell + '"');
  ASSERT_TRUE(ImportFile(kContacts, WriteLines(QStringLiteral("names.csv"), lines)));
  for (int row = 1; row <= static_cast<int>(std::size(cases)); ++row)
    EXPECT_EQ(Field(Staged(kContacts, row).Name), cases[row - 1].name) << row;
}

}  // namespace
}  // namespace liststest
