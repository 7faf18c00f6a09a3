/*
 * Puts values into records of the working data set and compares the cell texts rendered from them,
 * then checks the grid sizes, hidden columns and row labels that go with those rows. The fixture
 * fills the tables with starting data before a test runs, so a test writes just the fields it is
 * about and renders the row through a helper that also checks the number of cells. Grid rows count
 * from 1 while records count from 0, so record i is row i + 1, and for the DMR ID list the page on
 * show is added to that. Language texts are looked up by id, in whatever language is set at that
 * moment. The data set, the list positions, the language and the clock are shared state, which is
 * why tests set them up and put them back.
 */
#include "model/row_render.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "model/data_set.h"
#include "model/grid_layout.h"
#include "model/key_text.h"
#include "model/lang_text.h"
#include "model/list_init.h"
#include "model/list_positions.h"
#include "new_data_fixture.h"
#include "platform/codec.h"

namespace {

using model::LangText;
using platform::SetFixedText;

// Expected texts come from the same table as the rendered ones, so these tests check which id is
// chosen, not how it is worded.
QString L(int id) { return LangText(id); }

// Every list starts as new data, with a fixed clock for the key texts.
class RowRenderTest : public modeltest::NewDataTest {
 protected:
  void SetUp() override {
    NewDataTest::SetUp();
    model::ClearChannels();
    model::InitRadioIds();
    model::InitZones();
    model::InitScanLists();
    model::InitAddressBook();
    model::InitContacts();
    model::InitSpareLists();
    model::InitSmsLists();
    model::InitFmChannels();
    model::InitGroupLists();
    model::InitEncryptionKeys();
    model::InitAutoRepFreqs();
    model::ResetListPositions();
    model::SetKeySecondsClock([] { return 7; });
  }
  void TearDown() override {
    model::SetKeySecondsClock({});
    // The page on show decides which DMR ID records a row stands for, so a page left behind would
    // change what a later test renders.
    model::ResetListPositions();
    NewDataTest::TearDown();
  }

  // The cells of a row that must render.
  static QStringList Row(int kind, int row) {
    // The checks here do not stop the test. After a failed one the caller still receives the
    // cells, possibly fewer than it goes on to index.
    QStringList cells;
    EXPECT_TRUE(model::RenderListRow(static_cast<int16_t>(kind), row, cells)) << kind << "/" << row;
    EXPECT_EQ(cells.size(), model::GridColumnCount(kind));
    return cells;
  }
  static bool IsEmptyRow(const QStringList& cells) {
    // This is also true for a list without cells; the cell count checked in Row is what tells a
    // blank row from a missing one.
    return std::all_of(cells.begin(), cells.end(), [](const QString& c) { return c.isEmpty(); });
  }

  model::DataSet& data_ = model::Working();
};

// Named channel i (0-based) in use.
void UseChannel(int i, const char* name) {
  // Only the flag and the name are set. The flag matters because a record not in use renders as a
  // blank row, whatever its fields hold.
  auto& ch = model::Working().Channels[i];
  ch.Valid = 1;
  SetFixedText(ch.Name, QString::fromLatin1(name));
}

TEST_F(RowRenderTest, ChannelRow) {
  auto& ch = data_.Channels[0];
  UseChannel(0, "Repeater");
  ch.RX_Fre = 438.5;
  // Direction 2 subtracts the offset: 438.5 - 7.6 gives the transmit cell 430.90000, with five
  // decimals.
  ch.Dup = 2;
  ch.Offset_Fre = 7.6;
  // The type, power and bandwidth cells are a first text id plus the field: 10053 + 1, 10057 + 2
  // and 10061 + 1.
  ch.Type = 1;
  ch.Power = 2;
  ch.WN = 1;
  // The type picks which tone field is read: 1 takes the CTCSS index, where 9 is 88.5, and 2 takes
  // the DCS value, where 531 reads D023I.
  ch.Dec_Type = 1;
  ch.Dec_CTCSS = 9;
  ch.Enc_Type = 2;
  ch.Enc_DCS = 531;
  ch.Call_ID = 0;  // new data's contact "Contact 1"
  ch.Own_ID = 0;
  data_.RadioIds[0].Valid = 1;
  SetFixedText(data_.RadioIds[0].Name, u"My radio");
  // The signalling cell has two parts: text 10063 + 1, then the DTMF code counted from 1, so the
  // stored code 0 shows as 1.
  ch.RPGA = 1;
  ch.DTMFCode = 0;
  const QStringList expected = {QString(),
                                QStringLiteral("438.50000"),
                                QStringLiteral("430.90000"),
                                L(10054),
                                L(10059),
                                L(10062),
                                QStringLiteral("88.5"),
                                QStringLiteral("D023I"),
                                QStringLiteral("Repeater"),
                                QStringLiteral("Contact 1"),
                                QStringLiteral("My radio"),
                                L(10064) + QStringLiteral(" 1"),
                                QString()};
  EXPECT_EQ(Row(model::kListChannels, 1), expected);
}

TEST_F(RowRenderTest, ChannelEdgeCases) {
  auto& ch = data_.Channels[4001];  // VFO B, the last row
  UseChannel(4001, "VFO");
  ch.RX_Fre = 145.5;
  ch.Dup = 3;  // no direction: the receive frequency
  // The offset is not zero on purpose: applied by mistake it would give 146.1 or 144.9 instead of
  // the receive frequency.
  ch.Offset_Fre = 0.6;
  ch.Dec_Type = 1;
  ch.Dec_CTCSS = 51;  // the user tone
  // The user tone is kept in tenths, so 885 reads 88.5. It is used because the index above is 51,
  // which points to this field and not to a fixed tone.
  ch.Define_CTCSS = 885;
  ch.Enc_Type = 0;
  ch.Call_ID = 5;   // a contact not in use
  // The table ends at index 249. An index beyond it must leave the name cell blank, without
  // reading past the table.
  ch.Own_ID = 300;  // outside the radio ID table
  ch.RPGA = 0;
  const QStringList cells = Row(model::kListChannels, 4002);
  EXPECT_EQ(cells[2], QStringLiteral("145.50000"));
  EXPECT_EQ(cells[6], QStringLiteral("88.5"));
  EXPECT_EQ(cells[7], L(10050));
  EXPECT_EQ(cells[9], QString());
  EXPECT_EQ(cells[10], QString());
  EXPECT_EQ(cells[11], L(10063));
  // An index of -1 names nothing either, and must not be used to reach a record in front of the
  // table.
  ch.Call_ID = -1;
  ch.Own_ID = -1;
  EXPECT_EQ(Row(model::kListChannels, 4002)[9], QString());
}

TEST_F(RowRenderTest, RadioIdRow) {
  // Index 249 is the last record and so row 250, which checks the top end of the row to record
  // step.
  auto& id = data_.RadioIds[249];
  id.Valid = 1;
  id.Code = 1234567;
  SetFixedText(id.Name, u"Base");
  EXPECT_EQ(Row(model::kListRadioIds, 250),
            (QStringList{{}, QStringLiteral("1234567"), {}, QStringLiteral("Base"), {}}));
}

TEST_F(RowRenderTest, ZoneRows) {
  UseChannel(0, "A side");
  SetFixedText(data_.Channels[1].Name, u"B unused");  // named but not in use
  auto& zone = data_.Zones[0];
  zone.Valid = 1;
  SetFixedText(zone.ZoneName, u"Town");
  zone.CHs = 2;
  zone.CurWorkCH = 0;
  // Both fields are channel indexes from 0. The second points to a channel that is not in use, and
  // the zone row still shows its name, whereas the priority cell of a scan list stays blank for
  // such a channel.
  zone.CurWorkCH_Sub = 1;
  EXPECT_EQ(Row(model::kListZones, 1), (QStringList{{},
                                                    {},
                                                    {},
                                                    QStringLiteral("Town"),
                                                    QStringLiteral("2"),
                                                    QStringLiteral("A side"),
                                                    QStringLiteral("B unused"),
                                                    {}}));
  // A zone without members shows no A and B channel.
  zone.CHs = 0;
  QStringList cells = Row(model::kListZones, 1);
  EXPECT_EQ(cells[4], QStringLiteral("0"));
  EXPECT_EQ(cells[5], QString());
  EXPECT_EQ(cells[6], QString());
  // A channel index outside the table names nothing.
  zone.CHs = 1;
  // One past the last index, 4001, and below the first: the two nearest values that must not reach
  // the table.
  zone.CurWorkCH = 4002;
  zone.CurWorkCH_Sub = -1;
  cells = Row(model::kListZones, 1);
  EXPECT_EQ(cells[5], QString());
  EXPECT_EQ(cells[6], QString());
}

TEST_F(RowRenderTest, ScanListRows) {
  UseChannel(0, "Prio");
  auto& scan = data_.ScanLists[0];
  scan.Valid = 1;
  SetFixedText(scan.Name, u"Scan A");
  scan.CHs = 3;
  scan.ScanSet.Scn_PriorityCH1 = 2;  // channel index 0
  scan.ScanSet.Scn_PriorityCH2 = 1;  // the current channel
  EXPECT_EQ(Row(model::kListScanLists, 1), (QStringList{{},
                                                        QStringLiteral("Scan A"),
                                                        QStringLiteral("3"),
                                                        L(2430),
                                                        QStringLiteral("Prio"),
                                                        L(10320),
                                                        QStringLiteral("2.0"),
                                                        QStringLiteral("3.0"),
                                                        QStringLiteral("3.1"),
                                                        QStringLiteral("3.1"),
                                                        {}}));
  // The field mixes two fixed choices with channel numbers: 0 is text 2430, 1 is the current
  // channel, and from 2 on it is a channel index plus 2. So 2 means index 0, while 3 and 4003
  // stand for indexes 1 and 4001, which show nothing here.
  const struct {
    int16_t ref;
    QString text;
  } priorities[] = {{0, L(2430)},   {1, L(10320)},     {2, QStringLiteral("Prio")},
                    {3, QString()}, {4003, QString()}, {-1, QString()}};
  for (const auto& p : priorities) {
    scan.ScanSet.Scn_PriorityCH1 = p.ref;
    EXPECT_EQ(Row(model::kListScanLists, 1)[4], p.text) << p.ref;
  }
  // The reference still points to a named channel, but clearing its flag is enough to blank the
  // cell.
  data_.Channels[0].Valid = 0;
  scan.ScanSet.Scn_PriorityCH1 = 2;
  EXPECT_EQ(Row(model::kListScanLists, 1)[4], QString()) << "channel not in use";
  scan.ScanSet.Scn_Mode = 1;
  // Times are kept in tenths of a second, so 255 reads 25.5.
  scan.ScanSet.Scn_DwellTime = 255;
  const QStringList cells = Row(model::kListScanLists, 1);
  EXPECT_EQ(cells[3], L(2431));
  EXPECT_EQ(cells[9], QStringLiteral("25.5"));
}

TEST_F(RowRenderTest, AddressBookShowsTheStoredDigitCount) {
  auto& entry = data_.AddressBook[127];
  entry.Valid = 1;
  SetFixedText(entry.CallID, u"0123456789");
  SetFixedText(entry.CBName, u"Office");
  // The count, not the text, decides how many digits show: 3 cuts, 14 is held to the ten there
  // are, and 0 and -1 give none. The -1 case matters because QString::left returns the whole
  // string for a negative length.
  const std::pair<int16_t, const char*> cases[] = {
      {3, "012"}, {10, "0123456789"}, {14, "0123456789"}, {0, ""}, {-1, ""}};
  for (const auto& [num, text] : cases) {
    entry.Num = num;
    EXPECT_EQ(Row(model::kListAddressBook, 128),
              (QStringList{{}, QLatin1String(text), QStringLiteral("Office"), {}}))
        << num;
  }
}

TEST_F(RowRenderTest, ContactAndDmrIdRows) {
  for (int kind : {model::kListContacts, model::kListDmrIds}) {
    // Both lists hold the same record type and render the same cells. The fixture has set the DMR
    // ID page to 0, so row 10 is record 9 in both.
    auto& contact = kind == model::kListContacts ? data_.Contacts[9] : data_.RX_Contacts[9];
    contact.Valid = 1;
    contact.Code = 3100123;
    contact.Call_Type = 0;
    contact.Ring = 0;
    SetFixedText(contact.Name, u"Alice");
    SetFixedText(contact.City, u"Springfield");
    SetFixedText(contact.CallSign, u"AB1CDE");
    SetFixedText(contact.Prov, u"State");
    SetFixedText(contact.Country, u"Country");
    SetFixedText(contact.Remarks, u"Note");
    EXPECT_EQ(Row(kind, 10), (QStringList{{},
                                          QStringLiteral("3100123"),
                                          L(10553),
                                          QStringLiteral("Alice"),
                                          QStringLiteral("Springfield"),
                                          L(10550),
                                          QStringLiteral("AB1CDE"),
                                          QStringLiteral("State"),
                                          QStringLiteral("Country"),
                                          QStringLiteral("Note"),
                                          {}}))
        << kind;
    // The ring text: 2 depends on the friend flag, whatever the call type.
    const struct {
      int16_t ring;
      uint8_t friendFlag;
      int16_t callType;
      int id;
    } rings[] = {{1, 0, 0, 10554}, {2, 0, 0, 20557}, {2, 1, 0, 20558}, {2, 1, 1, 20558},
                 {2, 0, 2, 20557}, {3, 1, 0, 10553}, {-1, 0, 0, 10553}};
    // Ring 1 is text 10554, and ring 2 is 20557 plus the friend flag. Other values, here 3 and -1,
    // fall back to 10553, the text of 0, and not to digits as other listed values do.
    for (const auto& r : rings) {
      contact.Ring = r.ring;
      contact.MyFriend = r.friendFlag;
      contact.Call_Type = r.callType;
      const QStringList cells = Row(kind, 10);
      EXPECT_EQ(cells[2], L(r.id)) << kind << " ring " << r.ring;
      EXPECT_EQ(cells[5], L(10550 + r.callType));
    }
  }
}

TEST_F(RowRenderTest, DmrIdRowsBelongToThePageOnShow) {
  // Row 5 of page 3 is record 3 * 20000 + 4 = 60004.
  auto& contact = data_.RX_Contacts[3 * model::kDmrIdPageSize + 4];
  contact.Valid = 1;
  SetFixedText(contact.Name, u"Page three");
  model::Positions().CurDmrIdPage = 3;
  EXPECT_EQ(Row(model::kListDmrIds, 5)[3], QStringLiteral("Page three"));
  // The code was not set above: the starting data numbers the records from 1, so record 60004
  // carries 60005. It confirms the record reached independently of the name.
  EXPECT_EQ(Row(model::kListDmrIds, 5)[1], QString::number(3 * model::kDmrIdPageSize + 5));
  model::Positions().CurDmrIdPage = 0;
  // The same row on page 0 is record 4, which is not in use, so the blank row shows that the page
  // takes part in the lookup.
  EXPECT_TRUE(IsEmptyRow(Row(model::kListDmrIds, 5)));
  // The last row of the last page is the list's last record.
  data_.RX_Contacts[model::kDmrIdCount - 1].Valid = 1;
  model::Positions().CurDmrIdPage = model::kDmrIdPageCount - 1;
  EXPECT_EQ(Row(model::kListDmrIds, model::kDmrIdPageSize)[1], QString::number(model::kDmrIdCount));
  // A page outside the list holds no records.
  for (int16_t page : {int16_t{-1}, int16_t{8}, int16_t{32767}}) {
    // A bad page is not an error: the row still renders, but blank. The two rows probe both edges,
    // since page -1 with row 20000 would reach record -1, and page 8 with row 1 would reach record
    // 160000, one past the end.
    model::Positions().CurDmrIdPage = page;
    EXPECT_TRUE(IsEmptyRow(Row(model::kListDmrIds, 1))) << page;
    EXPECT_TRUE(IsEmptyRow(Row(model::kListDmrIds, model::kDmrIdPageSize))) << page;
  }
}

TEST_F(RowRenderTest, SpareListRows) {
  for (int kind : {model::kListSpare1, model::kListSpare2, model::kListSpare3}) {
    // The three kinds have consecutive numbers, so subtracting the first gives the table to use.
    // Record 255 is the last, row 256.
    auto& entry = data_.SpareLists[kind - model::kListSpare1][255];
    entry = {};
    entry.Valid = 1;
    entry.Code = 42;
    entry.Year = 2023;
    entry.Month = 1;
    entry.Day = 2;
    entry.Hour = 3;
    entry.Minute = 4;
    entry.Second = 5;
    // 3725 seconds are 3600 + 120 + 5, shown as 01:02:05.
    entry.Duration = 3725;
    EXPECT_EQ(Row(kind, 256), (QStringList{{},
                                           QStringLiteral("42"),
                                           QStringLiteral("2023-01-02 03:04:05"),
                                           QStringLiteral("01:02:05"),
                                           {}}))
        << kind;
  }
}

TEST_F(RowRenderTest, MessageRows) {
  const struct {
    int kind;
    int typeBase;  // 0: no status column
    int stateBase;
  } lists[] = {{model::kListSms1, 10950, 10952},
               {model::kListSms2, 11050, 11052},
               {model::kListSms3, 0, 11150},
               {model::kListPresetSms, 0, 11250}};
  for (const auto& list : lists) {
    // The four message kinds are numbered in a row, so the difference is the index into SmsLists,
    // with the preset messages at 3.
    auto& msg = data_.SmsLists[list.kind - model::kListSms1][99];
    msg.Valid = 1;
    msg.MsgCode = 77;
    msg.MsgType = 1;
    msg.MsgState = 2;
    // The line break is two characters but becomes a single bar, which keeps the message on one
    // line of the grid.
    SetFixedText(msg.Context, u"first line\r\nsecond line");
    EXPECT_EQ(Row(list.kind, 100), (QStringList{{},
                                                QStringLiteral("77"),
                                                list.typeBase ? L(list.typeBase + 1) : QString(),
                                                L(list.stateBase + 2),
                                                QStringLiteral("first line|second line"),
                                                {}}))
        << list.kind;
  }
}

TEST_F(RowRenderTest, FmRows) {
  // New data: channel 1 at 88.0 in the scan, the VFO (row 101) at 88.0 outside it.
  EXPECT_EQ(Row(model::kListFmChannels, 1),
            (QStringList{{}, QStringLiteral("88.00"), L(11351), {}}));
  EXPECT_EQ(Row(model::kListFmChannels, 101),
            (QStringList{{}, QStringLiteral("88.00"), L(11350), {}}));
  EXPECT_TRUE(IsEmptyRow(Row(model::kListFmChannels, 2)));
}

TEST_F(RowRenderTest, RecordingRowsShowNoCells) {
  data_.Recordings[0].Valid = 1;
  // The record is in use and its row exists, yet the cells stay blank; this differs from a failed
  // render, which Row would report.
  EXPECT_TRUE(IsEmptyRow(Row(model::kListRecordings, 1)));
}

TEST_F(RowRenderTest, GroupListRows) {
  auto& contacts = data_.Contacts;
  contacts[1].Valid = 1;
  SetFixedText(contacts[1].Name, u"A");
  SetFixedText(contacts[2].Name, u"B");  // not in use
  contacts[3].Valid = 1;
  SetFixedText(contacts[3].Name, u"C");
  auto& group = data_.GroupLists[249];
  group.Valid = 1;
  SetFixedText(group.G_Name, u"A group list name of 35 characters");
  group.G_Count = 3;
  group.ContactID[0] = 1;
  group.ContactID[1] = 2;
  group.ContactID[2] = 3;
  group.ContactID[3] = 0;  // past the count
  // Contact 2 is not in use, so its name is blank but its separator stays: "A||C". The fourth
  // entry, contact 0, is left out because the count is 3.
  EXPECT_EQ(Row(model::kListGroupLists, 250),
            (QStringList{{},
                         QStringLiteral("A group list name of 35 characters"),
                         QStringLiteral("3"),
                         QStringLiteral("A||C"),
                         {}}));
  // The names stop at the 64 entries of the table even for a count of 100. Those give 63 bars:
  // three in the written part and 60 more for the remaining entries, which name no contact. A
  // count of zero or below gives no names.
  const struct {
    int16_t count;
    QString names;
  } counts[] = {{0, QString()},
                {1, QStringLiteral("A")},
                {-4, QString()},
                // A count above the table names only the entries it holds.
                {100, QStringLiteral("A||C|Contact 1") + QString(60, u'|')}};
  group.ContactID[1] = 99999;  // outside the contact table
  for (const auto& c : counts) {
    group.G_Count = c.count;
    const QStringList cells = Row(model::kListGroupLists, 250);
    // The count cell shows the stored number as it is, -4 and 100 included; just the list of names
    // is limited.
    EXPECT_EQ(cells[2], QString::number(c.count));
    EXPECT_EQ(cells[3], c.names) << c.count;
  }
}

TEST_F(RowRenderTest, EveryKeyRowIsFilled) {
  static const QRegularExpression hex30(QStringLiteral("^[0-9A-F]{30}$"));
  data_.EncryptionKeys[1] = {0x1A2B, 0x0042};
  data_.EncryptionKeys[2] = {-1, 5};
  for (int row = 1; row <= model::kEncryptionKeyCount; ++row) {
    const auto& key = data_.EncryptionKeys[row - 1];
    const QStringList cells = Row(model::kListEncryptionKeys, row);
    EXPECT_TRUE(hex30.match(cells[2]).hasMatch()) << row;
    // The expected text comes from a second call, which can match because the fixture holds the
    // seconds at a fixed value.
    EXPECT_EQ(cells[2], model::EnhancedKeyText(key.Code_E));
  }
  // Key codes show as four hex digits, so -1 reads FFFF. Row 1 was not touched and shows that the
  // starting data gives the same.
  EXPECT_EQ(Row(model::kListEncryptionKeys, 1)[1], QStringLiteral("FFFF"));
  EXPECT_EQ(Row(model::kListEncryptionKeys, 2)[1], QStringLiteral("1A2B"));
  EXPECT_EQ(Row(model::kListEncryptionKeys, 3)[1], QStringLiteral("FFFF"));
}

TEST_F(RowRenderTest, EveryAutoRepeaterOffsetRowIsFilled) {
  data_.AutoRepFreqs[0] = 0.6;
  data_.AutoRepFreqs[249] = 5.0;
  // Below 1 MHz the offset is shown in KHz with two decimals, 0.6 becoming 600.00, and 5.0 is
  // shown in MHz with five. An entry without an offset keeps its row but leaves the cell blank.
  EXPECT_EQ(Row(model::kListAutoRepeaterOffsets, 1),
            (QStringList{{}, QStringLiteral("600.00 KHz"), {}}));
  EXPECT_EQ(Row(model::kListAutoRepeaterOffsets, 250)[1], QStringLiteral("5.00000 MHz"));
  EXPECT_EQ(Row(model::kListAutoRepeaterOffsets, 2)[1], QString());
}

TEST_F(RowRenderTest, RecordsNotInUseGiveEmptyRows) {
  // After new data only channels 1, 2 and the VFOs, contact 1 and two FM channels are in use.
  for (int kind = 0; kind < model::kListKindCount; ++kind) {
    // These two lists have no in-use flag to consult; their rows are filled for every record.
    if (kind == model::kListEncryptionKeys || kind == model::kListAutoRepeaterOffsets) continue;
    // The last but one row is taken: for FM, 102 - 2 = 100, just before the VFO in row 101.
    // Recordings have two grid rows, so 2 - 2 = 0 would be the heading row, and row 1 is used
    // instead.
    const int row = model::GridRowCount(kind) - 2 > 0 ? model::GridRowCount(kind) - 2 : 1;
    EXPECT_TRUE(IsEmptyRow(Row(kind, row))) << kind;
  }
  data_.Contacts[0].Valid = 0;
  EXPECT_TRUE(IsEmptyRow(Row(model::kListContacts, 1)));
  // The flag is not a plain true or false: -1 is nonzero and still means not in use.
  data_.Contacts[0].Valid = -1;
  EXPECT_TRUE(IsEmptyRow(Row(model::kListContacts, 1)));
}

TEST_F(RowRenderTest, RowsOutsideTheGridAreLeftAlone) {
  const QStringList before = {QStringLiteral("kept")};
  for (int kind = 0; kind < model::kListKindCount; ++kind) {
    // Row 0 is the heading, and the row count itself is the first number past the end; the last
    // real row is one below it and is tried separately.
    for (int row : {-1, 0, model::GridRowCount(kind)}) {
      QStringList cells = before;
      EXPECT_FALSE(model::RenderListRow(static_cast<int16_t>(kind), row, cells))
          << kind << "/" << row;
      // A refused row must leave the caller's list as it was, neither cleared nor resized.
      EXPECT_EQ(cells, before);
    }
    QStringList cells = before;
    EXPECT_TRUE(
        model::RenderListRow(static_cast<int16_t>(kind), model::GridRowCount(kind) - 1, cells))
        << kind;
    EXPECT_EQ(cells.size(), model::GridColumnCount(kind));
  }
  QStringList cells = before;
  EXPECT_FALSE(model::RenderListRow(19, 1, cells));
  EXPECT_FALSE(model::RenderListRow(-1, 1, cells));
  EXPECT_EQ(cells, before);
}

TEST_F(RowRenderTest, RendersThroughTheSeam) {
  // The replacement answers for the real renderer, which the single cell proves. The Row helper
  // cannot be used here, as it insists on the column count of the grid.
  model::Seams().RenderListRow = [](int16_t, int32_t row, QStringList& cells) {
    cells = {QString::number(row)};
    return true;
  };
  QStringList cells;
  EXPECT_TRUE(model::RenderListRow(0, 7, cells));
  EXPECT_EQ(cells, QStringList{QStringLiteral("7")});
}

TEST_F(RowRenderTest, TextsFollowTheLanguage) {
  UseChannel(0, "Ch");
  data_.Channels[0].Type = 0;
  for (int16_t language : {1, 2, 3}) {
    model::SetLanguageIndex(language);
    EXPECT_EQ(Row(model::kListChannels, 1)[3], L(10053)) << language;
  }
  model::SetLanguageIndex(2);
  // The loop above would pass even if the language had no effect, since both sides look up their
  // text the same way. Comparing two languages shows that the text really changes.
  const QString chinese = Row(model::kListChannels, 1)[3];
  model::SetLanguageIndex(1);
  EXPECT_NE(Row(model::kListChannels, 1)[3], chinese);
}

// A cell that names a value by a text of its list shows, for a value outside
// the list, the stored number in digits, never the text of the id that base +
// value would reach: power 7 is not text 10064 ("DTMF").
TEST_F(RowRenderTest, ValuesOutsideTheirListShowTheirDigits) {
  UseChannel(0, "Ch");
  // Records must be in use, or their rows would be blank and no value would reach a cell.
  data_.ScanLists[0].Valid = 1;
  data_.Contacts[0].Valid = 1;
  data_.FmChannels[0].Valid = 1;
  for (auto& list : data_.SmsLists) list[0].Valid = 1;
  using Store = int (*)(model::DataSet&, int);  // stores a value, gives what the field holds
  const struct Case {
    const char* what;
    int kind, column;
    Store store;
    int firstId, count;
  } cases[] = {
      {"channel type", model::kListChannels, 3,
       [](model::DataSet& d, int v) { return int{d.Channels[0].Type = static_cast<int16_t>(v)}; },
       10053, 4},
      {"power", model::kListChannels, 4,
       [](model::DataSet& d, int v) { return int{d.Channels[0].Power = static_cast<int16_t>(v)}; },
       10057, 4},
      {"bandwidth", model::kListChannels, 5,
       [](model::DataSet& d, int v) { return int{d.Channels[0].WN = static_cast<int16_t>(v)}; },
       10061, 2},
      {"optional signalling", model::kListChannels, 11,
       [](model::DataSet& d, int v) {
         // The codes are cleared so that the number following the signalling text is known.
         d.Channels[0].DTMFCode = d.Channels[0].RPGRCODE_2T = d.Channels[0].RPGRCODE_5T = 0;
         return int{d.Channels[0].RPGA = static_cast<int16_t>(v)};
       },
       10063, 4},
      {"scan mode", model::kListScanLists, 3,
       [](model::DataSet& d, int v) {
         // This field is a single unsigned byte, so -1 is stored as 255. Returning what the field
         // holds, and not the value passed in, lets the check expect "255".
         return int{d.ScanLists[0].ScanSet.Scn_Mode = static_cast<uint8_t>(v)};
       },
       2430, 2},
      {"contact call type", model::kListContacts, 5,
       [](model::DataSet& d, int v) {
         return int{d.Contacts[0].Call_Type = static_cast<int16_t>(v)};
       },
       10550, 3},
      {"FM scan", model::kListFmChannels, 2,
       [](model::DataSet& d, int v) { return int{d.FmChannels[0].Scan = static_cast<int16_t>(v)}; },
       11350, 2},
      {"message 1 status", model::kListSms1, 2,
       [](model::DataSet& d, int v) {
         return int{d.SmsLists[0][0].MsgType = static_cast<int16_t>(v)};
       },
       10950, 2},
      {"message 2 status", model::kListSms2, 2,
       [](model::DataSet& d, int v) {
         return int{d.SmsLists[1][0].MsgType = static_cast<int16_t>(v)};
       },
       11050, 2},
      {"message 1 send type", model::kListSms1, 3,
       [](model::DataSet& d, int v) {
         return int{d.SmsLists[0][0].MsgState = static_cast<int16_t>(v)};
       },
       10952, 3},
      {"message 2 send type", model::kListSms2, 3,
       [](model::DataSet& d, int v) {
         return int{d.SmsLists[1][0].MsgState = static_cast<int16_t>(v)};
       },
       11052, 3},
      {"message 3 send type", model::kListSms3, 3,
       [](model::DataSet& d, int v) {
         return int{d.SmsLists[2][0].MsgState = static_cast<int16_t>(v)};
       },
       11150, 3},
      {"preset message send type", model::kListPresetSms, 3,
       [](model::DataSet& d, int v) {
         return int{d.SmsLists[3][0].MsgState = static_cast<int16_t>(v)};
       },
       11250, 3},
  };
  for (const Case& c : cases) {
    // The first and last value of the list, the first beyond it, one below it, and one far
    // outside.
    for (const int value : {0, c.count - 1, c.count, -1, 255}) {
      const int stored = c.store(data_, value);
      const QString cell = Row(c.kind, 1)[c.column];
      const bool inList = stored >= 0 && stored < c.count;
      QString expected = inList ? L(c.firstId + stored) : QString::number(stored);
      // With the codes at 0, signalling 1 shows its code counted from 1, while 2 and 3 show theirs
      // as stored. A value outside the list gets no code, just its digits.
      if (c.kind == model::kListChannels && c.column == 11 && stored >= 1 && stored <= 3)
        expected += stored == 1 ? QStringLiteral(" 1") : QStringLiteral(" 0");
      EXPECT_EQ(cell, expected) << c.what << " " << value;
    }
  }
}

// The value texts are taken as base id + field value, so the language test's
// scan for literal ids cannot see them: every id of the fields' ranges must
// have a text in every language.
TEST_F(RowRenderTest, ValueTextsExistInEveryLanguage) {
  // These ranges are kept by hand: a field that gains a value needs its range widened here, or a
  // missing text goes unseen.
  const struct {
    int first, last;
  } ranges[] = {{2430, 2431},   {10050, 10050}, {10053, 10056}, {10057, 10060}, {10061, 10062},
                {10063, 10066}, {10320, 10320}, {10550, 10554}, {20557, 20558}, {10950, 10954},
                {11050, 11054}, {11150, 11152}, {11250, 11252}, {11350, 11351}, {39006, 39006}};
  for (int16_t language : {1, 2, 3}) {
    model::SetLanguageIndex(language);
    for (const auto& r : ranges)
      for (int id = r.first; id <= r.last; ++id)
        EXPECT_FALSE(L(id).isEmpty()) << "language " << language << " id " << id;
  }
  // The language is shared, so it goes back to 1 for whatever runs next.
  model::SetLanguageIndex(1);
}

TEST(GridLayout, RowsHoldEveryRecordOfTheTable) {
  for (int kind = 0; kind < model::kListKindCount; ++kind) {
    // Both are left out because their grids do not hold one row per record: DMR IDs are shown a
    // page at a time, and recordings have a single row. The one added to the others is the heading
    // row.
    if (kind == model::kListRecordings || kind == model::kListDmrIds) continue;
    EXPECT_EQ(model::GridRowCount(kind), model::ListRecordCount(kind) + 1) << kind;
  }
  EXPECT_EQ(model::GridRowCount(model::kListDmrIds), model::kDmrIdPageSize + 1);
  EXPECT_EQ(model::GridRowCount(model::kListRecordings), 2);
  EXPECT_EQ(model::GridRowCount(19), 0);
  // Listed in the order of the kinds, one number for each. The counts include the leading column,
  // whose cell is blank in the rows expected above.
  const int columns[] = {13, 5, 8, 11, 4, 11, 5, 5, 5, 6, 6, 6, 6, 4, 10, 5, 4, 11, 3};
  for (int kind = 0; kind < model::kListKindCount; ++kind)
    EXPECT_EQ(model::GridColumnCount(kind), columns[kind]) << kind;
}

TEST(GridLayout, HiddenColumns) {
  const struct {
    int kind;
    std::vector<int> hidden;
    std::vector<int> hiddenWithOptionalColumns;
  } cases[] = {{model::kListRadioIds, {2}, {2}},
               {model::kListZones, {1, 2}, {1, 2}},
               {model::kListContacts, {4, 6, 7, 8, 9}, {}},
               {model::kListSms2, {}, {}},
               {model::kListSms3, {2}, {2}},
               {model::kListPresetSms, {1, 2, 3}, {1, 2, 3}},
               {model::kListDmrIds, {}, {}},
               {model::kListChannels, {}, {}}};
  for (const auto& c : cases) {
    // The switch matters for contacts alone: it brings back town, call sign, province, country and
    // remarks. DMR IDs have the same columns but show them either way.
    for (bool optional : {false, true}) {
      std::vector<int> hidden;
      for (int col = 0; col < model::GridColumnCount(c.kind); ++col)
        if (model::IsGridColumnHidden(c.kind, col, optional)) hidden.push_back(col);
      EXPECT_EQ(hidden, optional ? c.hiddenWithOptionalColumns : c.hidden) << c.kind;
    }
  }
}

TEST(ListPositions, ResetAndRowLabels) {
  // The positions are moved off zero first, so that the zeros found afterwards come from the
  // reset.
  model::Positions().CurListKind = 5;
  model::Positions().CurDmrIdPage = 2;
  model::Positions().CurListRow[17] = 300;
  model::ResetListPositions();
  EXPECT_EQ(model::Positions().CurListKind, 0);
  EXPECT_EQ(model::Positions().CurDmrIdPage, 0);
  for (int32_t row : model::Positions().CurListRow) EXPECT_EQ(row, 0);

  // The page counts just for DMR IDs: page 3, row 5 is 3 * 20000 + 5 = 60005, while row 7 of the
  // radio IDs stays 7 with the same page. VFO rows carry a name in place of a number.
  const struct {
    int kind;
    int16_t page;
    int row;
    const char* label;
  } labels[] = {{model::kListChannels, 0, 1, "1"},        {model::kListChannels, 0, 4000, "4000"},
                {model::kListChannels, 0, 4001, "VFO A"}, {model::kListChannels, 0, 4002, "VFO B"},
                {model::kListFmChannels, 0, 101, "VFO1"}, {model::kListDmrIds, 3, 5, "60005"},
                {model::kListDmrIds, 7, 20000, "160000"}, {model::kListRadioIds, 3, 7, "7"},
                {model::kListContacts, 3, 10000, "10000"}};
  for (const auto& l : labels) {
    const QStringList all = model::FillRowNumbers(static_cast<int16_t>(l.kind), l.page);
    // This stops the test on a wrong size, because the labels are then indexed by row.
    ASSERT_EQ(all.size(), model::GridRowCount(l.kind));
    EXPECT_EQ(all[0], QString());
    EXPECT_EQ(all[l.row], QLatin1String(l.label)) << l.kind << "/" << l.row;
  }
}

}  // namespace
