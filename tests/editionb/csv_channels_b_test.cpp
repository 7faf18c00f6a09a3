// Brenlow's channel file: the lines written, the header cells recognised,
// every cell read into the staged channel, and the cells that fail a file.
#include "editionb/csv_channels_b.h"

#include <gtest/gtest.h>

#include "list_files_b_fixture.h"
#include "model/channel_template.h"
#include "model/lang_text.h"
#include "platform/codec.h"

namespace editionbtest {
namespace {

using ChannelCsvBTest = ListFileBTest;

// The two modes differ by one header cell. %1 marks its place between the contact's call type and
// the radio ID, and it is filled with nothing or with the contact's DMR ID column, so an added or
// moved column shows up in both comparisons.
TEST_F(ChannelCsvBTest, HeaderLinesOfBothModes) {
  const QString header = QStringLiteral(
      "\"No.\",\"Channel Name\",\"Receive Frequency\",\"Transmit Frequency\",\"Channel Type\","
      "\"Transmit Power\",\"Band Width\",\"CTCSS/DCS Decode\",\"CTCSS/DCS Encode\",\"Contact\","
      "\"Contact Call Type\",%1\"Radio ID\",\"Busy Lock/Busy Lock (TX Permit)\",\"Squelch Mode\","
      "\"Optional Signal\",\"DTMF ID\",\"2-Tone ID\",\"5-Tone ID\",\"PTT ID\",\"Color Code\","
      "\"Time Slot\",\"Receive Group List\",\"TX Prohibit\",\"Reverse\",\"Simplex TDMA\","
      "\"TDMA Adaptive\",\"Encryption Type\",\"Encryption Key\",\"Call Confirmation\","
      "\"Talk Around\",\"Work Alone\",\"Custom CTCSS (Hz)\",\"2-Tone Decode\",\"DTMF Own ID\","
      "\"5-Tone Own ID\",\"Scan List 1\",\"Scan List 2\",\"Scan List 3\",\"Scan List 4\","
      "\"Scan List 5\",\"Scan List 6\",\"Scan List 7\",\"Scan List 8\",\"Ranging\","
      "\"Through Mode\",\"APRS Report\",\"APRS Report Channel\"\r\n");
  const QByteArray unique = Export(kChannels);
  EXPECT_EQ(unique, header.arg(QString()).toLatin1());
  // Counting the separators and adding one gives the number of cells: 47 here, 48 with the contact
  // ID. Cell positions are not column ids: the busy lock is the 13th cell but column 11.
  EXPECT_EQ(unique.count("\",\"") + 1, 47);
  SetSameName(true);
  EXPECT_EQ(Export(kChannels), header.arg(QStringLiteral("\"Contact DMR ID\",")).toLatin1());
}

// Channel a gives nearly every field a value other than its default, while channel b stays almost
// untouched and refers to entries that do not exist. Together they pin both the text of a set
// field and the fallback of an empty one.
TEST_F(ChannelCsvBTest, RowsAsWritten) {
  // The quotes in this name and the comma in scan list 4 test the cell quoting: inner quotes come
  // out doubled, and a comma stays inside its cell.
  UseContact(3, "Base \"HQ\"", 1234, 1);
  UseRadioId(2, "My ID");
  UseScanList(4, "Scan, A", {0});
  UseScanList(7, QStringLiteral("扫描"), {0});
  // Entry 9 has a name but is out of use, so position 3 of channel a's scan lists must be written
  // as an empty cell, not as "Gone".
  UseScanList(9, "Gone", {}).Valid = 0;
  UseGroupList(6, "Group 7", {3});
  model::CHData& a = MakeChannelB(UseChannel(0, "Alpha", 438.5, 433.5, 1, 12, 1));
  a.Power = 2;
  a.WN = 1;
  a.Dec_Type = 1;
  a.Dec_CTCSS = 1;
  // Type 2 selects the DCS code. Codes from 512 up are the inverted ones, and the rest is written
  // in octal: 531 - 512 = 19, which is 023, giving "D023I".
  a.Enc_Type = 2;
  a.Enc_DCS = 531;
  // The user tone is held in tenths of a hertz, so 1005 is written as "100.5".
  a.Define_CTCSS = 1005;
  a.Call_ID = 3;
  a.Own_ID = 2;
  a.RepLock = 3;
  a.SQLCON = 4;
  a.RPGA = 1;
  a.RPGRCODE_2T = 4;
  a.RPGRCODE_5T = 9;
  a.Ptt_ID = 3;
  // Group list references count from 1 with 0 as none, so 7 means the entry set up at index 6.
  // Contact, radio ID and scan list references are plain indexes.
  a.GroupID = 7;
  a.OVIE = a.Invert = a.TDMA = a.TRUNK = a.OacsuSet = a.TalkAround = a.Alone = 1;
  a.EMG_Kind = 1;
  a.EMG_Key = 5;
  // The decode group is written as stored, 3 as "3", while the two own-ID fields below are indexes
  // written one higher: 0 as "1" and 249 as "250".
  a.R2ToneDecGroup = 3;
  a.DtmfOwnId = 0;
  a.R5toneOwnId = 249;
  // Positions are written as they stand: an empty one and a list not in use give "".
  a.ChannelScanListSet = {4, 255, 9, 7, 255, 255, 255, 255};
  a.link_measure = a.simplex = a.DigiAprsUpDate = 1;
  a.DigiAprsUpNum = 7;
  model::CHData& b = MakeChannelB(UseChannel(4001, "VFO B", 145.0));
  // Neither contact 9999 nor radio ID 249 is set up here. Both names and the call type come out
  // empty, and with the name mode on the contact ID is written as -1.
  b.Call_ID = 9999;
  b.Own_ID = 249;
  b.ScanList = 4;  // edition A's single scan list is not written
  b.DtmfOwnId = 1;
  b.R5toneOwnId = 2;

  const QList<QByteArray> rows = ExportedRows(kChannels);
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[0],
            "\"1\",\"Alpha\",\"438.50000\",\"433.50000\",\"Digital\",\"High\",\"Wide\",\"67.0\","
            "\"D023I\",\"Base \"\"HQ\"\"\",\"Group Call\",\"My ID\",\"Same Color Code\","
            "\"Tone or Signal\",\"DTMF\",\"1\",\"5\",\"10\",\"Start and End\",\"12\",\"2\","
            "\"Group 7\",\"On\",\"On\",\"On\",\"On\",\"Enhanced\",\"5\",\"On\",\"On\",\"On\","
            "\"100.5\",\"3\",\"1\",\"250\",\"Scan, A\",\"\",\"\",\"" +
                platform::ToAnsi(QStringLiteral("扫描")) +
                "\",\"\",\"\",\"\",\"\",\"On\",\"On\",\"On\",\"8\"");
  EXPECT_EQ(rows[1],
            "\"4002\",\"VFO B\",\"145.00000\",\"145.00000\",\"Analog\",\"Low\",\"Narrow\","
            "\"Off\",\"Off\",\"\",\"\",\"\",\"Off\",\"Carrier Squelch\",\"Off\",\"1\",\"1\","
            "\"1\",\"Off\",\"0\",\"1\",\"None\",\"Off\",\"Off\",\"Off\",\"Off\",\"Normal\","
            "\"Off\",\"Off\",\"Off\",\"Off\",\"0.0\",\"0\",\"2\",\"3\",\"\",\"\",\"\",\"\",\"\","
            "\"\",\"\",\"\",\"Off\",\"Off\",\"Off\",\"1\"");
  SetSameName(true);
  EXPECT_TRUE(ExportedRows(kChannels)[0].contains("\"Group Call\",\"1234\",\"My ID\""));
  EXPECT_TRUE(ExportedRows(kChannels)[1].contains("\"\",\"\",\"-1\",\"\",\"Off\""));
}

// Checks the text lookup alone, without a file. The channel type matters for column 11: value 3
// has text 20088 on a digital channel but falls back to 20050 on an analog one. Value 7 in column
// 46 falls back to 20050 too.
TEST_F(ChannelCsvBTest, EnumerationTextsByColumn) {
  struct Case {
    int16_t column;
    int32_t value;
    int32_t type;
    int text;  // 0: no enumeration
  } cases[] = {
      {4, 2, 0, 20055},  {5, 3, 0, 20060},  {11, 3, 1, 20088}, {11, 3, 0, 20050}, {17, 1, 0, 20073},
      {22, 1, 0, 20085}, {26, 1, 0, 20087}, {45, 1, 0, 20085}, {46, 7, 0, 20050}, {47, 1, 0, 20085},
      {33, 1, 0, 0},     {35, 1, 0, 0},     {36, 1, 0, 0},     {37, 1, 0, 0},     {44, 1, 0, 0},
      {48, 1, 0, 0},     {20, 1, 0, 0},     {18, 1, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(editionb::ChannelCsvEnumTextB(kChannels, c.column, c.value, c.type),
              c.text ? model::LangText(c.text) : QString())
        << c.column << " " << c.value << " " << c.type;
}

TEST_F(ChannelCsvBTest, HeaderCellsNameTheirColumns) {
  // English: letter case and inner blanks count, outer blanks do not.
  const struct {
    const char* cell;
    int16_t id;
  } english[] = {
      {"Channel Name", 1},
      {"  Channel Name ", 1},
      {"channel name", -1},
      {"Channel  Name", -1},
      {"Busy Lock/Busy Lock (TX Permit)", 11},
  };
  // This loop has to run before the synthetic language below is created, because it matches the
  // ordinary English texts.
  for (const auto& c : english) EXPECT_EQ(ColumnId(kChannels, c.cell), c.id) << c.cell;

  // Texts that differ for every id tell which id each column is read by.
  const SyntheticLanguage language;
  using L = SyntheticLanguage;
  // The busy lock header is made of two texts joined by a slash. Its first half may be the
  // language's text 20027 or these fixed English words, while the second half must be text 20081
  // in both forms.
  const QByteArray words = "Busy Lock/" + L::Base(20081);
  const struct {
    QByteArray cell;
    int16_t id;
  } cases[] = {
      {L::Base(20027) + '/' + L::Base(20081), 11},
      {words, 11},
      {' ' + words + ' ', 11},
      {"Busy  Lock/" + L::Base(20081), -1},
      {"busy lock/" + L::Base(20081), -1},
      {"Busy Lock", -1},
      {L::Base(20025) + ' ' + L::Base(20521), 34},
      {L::Base(20025) + ' ' + L::Base(20510), 32},
      {L::Overlay(20120), 33},
      {L::Overlay(20121), 35},
      {L::Overlay(20122), 36},
      {L::Base(20123), 37},
      {L::Base(20130), 44},
      {L::Base(20049), 45},
      {L::Base(19900), 46},
      {L::Overlay(20133), 47},
      {L::Overlay(20134), 48},
      // Edition A's texts of its scan-list, 2-tone decode and APRS columns.
      {L::Base(20036), -1},
      {"Scan List", -1},
      {L::Base(20150), -1},
      {L::Base(20151), -1},
      {L::Base(20152), -1},
  };
  for (const auto& c : cases) EXPECT_EQ(ColumnId(kChannels, c.cell), c.id) << c.cell.constData();
}

// Each case gives the cell, then the expected tone type, CTCSS index, DCS code and user tone. A
// listed tone gives its index, such as 67 as 1; the unlisted 100.5 gives index 51 and stores 1005
// as the user tone. The DCS letters are case-sensitive: "d023n" reads as off.
TEST_F(ChannelCsvBTest, ToneCells) {
  const ToneCellCase cases[] = {
      {"67", 1, 1, 0, 777},      {"254.1", 1, 50, 0, 777},   {"100.5", 1, 51, 0, 1005},
      {"d023n", 0, 0, 0, 777},   {"D", 2, 0, 0, 777},        {"D023N", 2, 0, 19, 777},
      {"D023I", 2, 0, 531, 777}, {"D777I", 2, 0, 1023, 777}, {"Off", 0, 0, 0, 777},
  };
  // Staged rows start from the template. The values 5 and 33 are no expected result, so an
  // expected 0 proves that the cell wrote the field, and 777 surviving proves that a cell left the
  // user tone alone.
  model::CHData& tpl = model::ChannelTemplate();
  tpl.Define_CTCSS = 777;
  tpl.Dec_Type = tpl.Enc_Type = 5;
  tpl.Dec_CTCSS = tpl.Enc_CTCSS = tpl.Dec_DCS = tpl.Enc_DCS = 33;
  ExpectToneCells(cases);
  // The custom-tone cell and a tone cell both set the user tone: the later one decides.
  ASSERT_TRUE(Read(kChannels, File(kChannels, {0, 1, 7, 31}, {{"1", "Ch", "100.5", "abc"}})));
  // Text that is no number sets the user tone to 2511, replacing the 1005 that column 7 stored
  // just before.
  EXPECT_EQ(StagedChannel(1).Define_CTCSS, 2511);
  // The order of the columns in the file counts, not that of their ids: column 31 comes first
  // here, so the tone cell in column 8 has the last word.
  ASSERT_TRUE(Read(kChannels, File(kChannels, {0, 1, 31, 8}, {{"1", "Ch", "abc", "100.5"}})));
  EXPECT_EQ(StagedChannel(1).Define_CTCSS, 1005);
  EXPECT_TRUE(Messages().isEmpty());
}

// The transmit frequency is staged as a direction and an offset from the receive frequency: 0 for
// equal, 1 for above, 2 for below. For example, 433.5 against 438.5 gives 2 and 5.0.
TEST_F(ChannelCsvBTest, TransmitCellAgainstTheRowsFinalReceiveFrequency) {
  const TxCellCase cases[] = {
      {"equal", {2, 3}, {"438.50000", "438.50000"}, 0, 0},
      {"equal, TX first", {3, 2}, {"438.50000", "438.50000"}, 0, 0},
      {"below", {2, 3}, {"438.50000", "433.50000"}, 2, 5.0},
      {"below, TX first", {3, 2}, {"433.50000", "438.50000"}, 2, 5.0},
      {"above, TX first", {3, 2}, {"145.60000", "145.00000"}, 1, 0.6},
  };
  // A transmit cell read first must not be measured against this value: 433.5 would then lie 33.5
  // above 400, instead of 5.0 below the row's own 438.5.
  model::ChannelTemplate().RX_Fre = 400.0;
  ExpectTxCells(cases);
}

TEST_F(ChannelCsvBTest, OtherCells) {
  const auto f = [](int16_t model::CHData::*field) { return FieldOf(field); };
  const auto b = [](uint8_t model::CHData::*field) { return FieldOf(field); };
  // The contact ID is not a field of the channel record. It is staged in the reference names kept
  // beside it, so it needs a reader of its own.
  const ChannelField contactId = [](const model::CHData&, const lists::ChannelRefNames& r) {
    return r.ContactId;
  };
  // Numbers counted from 1 in the file are staged one lower, so "256" becomes 255 and still fits
  // the byte. An APRS channel outside 1 to 8 gives 0, and a switch is turned on by its text alone:
  // "1" in column 47 gives 0.
  const ChannelCellCase cases[] = {
      {35, "1", b(&model::CHData::DtmfOwnId), 0},
      {35, "256", b(&model::CHData::DtmfOwnId), 255},
      {35, "abc", b(&model::CHData::DtmfOwnId), 0},
      {35, "2.5", b(&model::CHData::DtmfOwnId), 1},  // 2.5 rounds to 2
      {36, "17", b(&model::CHData::R5toneOwnId), 16},
      {36, "", b(&model::CHData::R5toneOwnId), 0},
      {48, "8", b(&model::CHData::DigiAprsUpNum), 7},
      {48, "1", b(&model::CHData::DigiAprsUpNum), 0},
      {48, "9", b(&model::CHData::DigiAprsUpNum), 0},
      {48, "0", b(&model::CHData::DigiAprsUpNum), 0},
      {48, "x", b(&model::CHData::DigiAprsUpNum), 0},
      {19, "2", f(&model::CHData::Slot), 1},
      {19, "1", f(&model::CHData::Slot), 0},
      {19, "Slot 2", f(&model::CHData::Slot), 0},
      {45, Text(20085), b(&model::CHData::link_measure), 1},
      {46, Text(20085), b(&model::CHData::simplex), 1},
      {47, Text(20085), b(&model::CHData::DigiAprsUpDate), 1},
      {47, "1", b(&model::CHData::DigiAprsUpDate), 0},
      {33, "4", f(&model::CHData::R2ToneDecGroup), 4},
      {11, Text(20084), f(&model::CHData::RepLock), 2},
      {14, "16", f(&model::CHData::DTMFCode), 15},
      {31, "abc", f(&model::CHData::Define_CTCSS), 2511},
      {32, "123456", contactId, 123456},
  };
  // Values of the empty staged channel that a cell replaces.
  model::CHData& ch = model::ChannelTemplate();
  // No case expects 77, so a field still holding it shows that its cell was ignored, also where
  // the expected value is 0.
  ch.Slot = ch.R2ToneDecGroup = ch.RepLock = ch.DTMFCode = ch.Define_CTCSS = 77;
  ch.DtmfOwnId = ch.R5toneOwnId = ch.DigiAprsUpNum = 77;
  ch.link_measure = ch.simplex = ch.DigiAprsUpDate = 77;
  ExpectChannelCells(cases);
  EXPECT_TRUE(Messages().isEmpty());
}

// A row without a name is no channel, as in VendraE: left out, and named by
// its name cell.
TEST_F(ChannelCsvBTest, AnEmptyNameLeavesTheRowOutAndTheScanListNamesAsGiven) {
  ASSERT_TRUE(Read(kChannels, File(kChannels, {0, 1, 37, 38, 39, 40, 41, 42, 43, 44},
                                   {{"1", "", "", " B ", "", "D", "", "", "", "H"},
                                    {"2", "Two", "A", "", "", "", "", "", "", ""}})));
  EXPECT_EQ(StagedChannel(1).Valid, 0);
  // Outer blanks are trimmed, so " B " is staged as "B". The names are staged even though the row
  // itself is left out of use.
  const std::array<QByteArray, 8> first = {"", "B", "", "D", "", "", "", "H"};
  EXPECT_EQ(StagedScanNames(1), first) << "held in their positions, not compacted";
  EXPECT_EQ(StagedScanNames(2)[0], "A");
  // The file has no third row, so this entry must remain out of use.
  EXPECT_EQ(StagedChannel(3).Valid, 0);
  // No scan list "A" is in use: the position names none once merged.
  EXPECT_EQ(
      ChangeLines(),
      QStringList({LeftOutOf(kChannels, 1, 1, "") +
                       QStringLiteral(": every row of this list needs a value in this column"),
                   ChangeOf(kChannels, 2, 37, "A", "")}));
}

// A cell that cannot be read at all ends the file: the rows before it stay
// staged, its row is left out, the rows after it are not read.
TEST_F(ChannelCsvBTest, CellsThatEndTheFile) {
  // Column 33 is stricter than the own-ID columns 35 and 36, where text that is no number is
  // simply read as the first entry.
  for (const char* cell : {"", "x"}) ExpectCellEndsTheFile(kChannels, 33, cell, "0");
}

// A number beyond its field, an own ID outside 1 to 256 included, leaves the
// field as the row has it, the channel template's, and is named.
TEST_F(ChannelCsvBTest, NumbersBeyondTheirFieldAreNamed) {
  // The expected text is the template's own value plus 1, since own IDs are stored from 0 and
  // shown from 1.
  const model::CHData& tpl = model::ChannelTemplate();
  std::vector<NamedCellCase> cases = ChannelNumbersBeyondTheirField();
  // The two cells lie just outside the range: they would give index -1 and index 256, neither of
  // which a byte can hold.
  for (const char* cell : {"0", "257"})
    cases.push_back({35, cell, QString::number(tpl.DtmfOwnId + 1)});
  for (const char* cell : {"-1", "1e9"})
    cases.push_back({36, cell, QString::number(tpl.R5toneOwnId + 1)});
  for (const NamedCellCase& c : cases)
    ExpectCellNamed(kChannels, c.column, c.cell, c.other, c.stored);
}

// The file has 48 cells while the mode at reading time writes only 47. A reader that sized its
// columns by the current mode alone would lose the last one, which is why the final field is
// checked.
TEST_F(ChannelCsvBTest, ASameNameFileReadWithoutTheModeKeepsEveryColumn) {
  SetSameName(true);
  model::CHData& ch = MakeChannelB(UseChannel(0, "Ch"));
  ch.DigiAprsUpNum = 5;
  UseContact(0, "K", 77, 0);
  const QByteArray file = Export(kChannels);
  // The mode has to change after the export and before the read; otherwise the file would lack the
  // contact ID column, or be read in the mode that wrote it.
  SetSameName(false);
  ASSERT_TRUE(Read(kChannels, file));
  // The ID is staged although the mode that uses it is off.
  EXPECT_EQ(StagedRefs(1).ContactId, 77);
  EXPECT_EQ(StagedChannel(1).DigiAprsUpNum, 5) << "the 48th cell";
  EXPECT_TRUE(Messages().isEmpty());
}

}  // namespace
}  // namespace editionbtest
