// The channel list's CSV columns: the lines written, every cell read into the
// staged channel, the files that fail, and what the merge makes of the
// references a file names.
#include "lists/kinds/csv_channels.h"

#include <gtest/gtest.h>

#include "channel_list_files.h"
#include "lists/import/import_message.h"
#include "lists/runs/csv_kind_table.h"
#include "model/channel_template.h"
#include "model/lang_text.h"
#include "model/unique_names.h"
#include "model/value_format.h"

namespace liststest {
namespace {

constexpr int kChannels = 0;

class ChannelCsvTest : public ChannelListFileTest {
 protected:
  void SetUp() override {
    ChannelListFileTest::SetUp();
    savedTemplate_ = model::ChannelTemplate();
  }
  void TearDown() override {
    model::ChannelTemplate() = savedTemplate_;
    ChannelListFileTest::TearDown();
  }
  // The staged channels start as copies of the channel template.
  static model::CHData& Template() { return model::ChannelTemplate(); }

 private:
  model::CHData savedTemplate_{};
};

TEST_F(ChannelCsvTest, HeaderLinesOfBothModes) {
  const QByteArray header =
      "\"No.\",\"Channel Name\",\"Receive Frequency\",\"Transmit Frequency\",\"Channel Type\","
      "\"Transmit Power\",\"Band Width\",\"CTCSS/DCS Decode\",\"CTCSS/DCS Encode\",\"Contact\","
      "\"Contact Call Type\",%1\"Radio ID\",\"Busy Lock/Busy Lock (TX Permit)\",\"Squelch Mode\","
      "\"Optional Signal\",\"DTMF ID\",\"2-Tone ID\",\"5-Tone ID\",\"PTT ID\",\"Color Code\","
      "\"Time Slot\",\"Scan List\",\"Receive Group List\",\"TX Prohibit\",\"Reverse\","
      "\"Simplex TDMA\",\"TDMA Adaptive\",\"Encryption Type\",\"Encryption Key\","
      "\"Call Confirmation\",\"Talk Around\",\"Work Alone\",\"Custom CTCSS (Hz)\","
      "\"2-Tone Decode\",\"Ranging\",\"Through Mode\",\"APRS Report\",\"APRS Report Channel\"\r\n";
  EXPECT_EQ(Export(kChannels), QString::fromLatin1(header).arg(QString()).toLatin1());
  SetSameName(true);
  EXPECT_EQ(Export(kChannels),
            QString::fromLatin1(header).arg(QStringLiteral("\"Contact DMR ID\",")).toLatin1());
}

TEST_F(ChannelCsvTest, RowsAsWritten) {
  UseContact(3, "Base \"HQ\"", 1234, 1);
  UseRadioId(2, "My ID");
  UseScanList(4, "Scan, A", {0});
  UseGroupList(6, "Group 7", {3});
  model::CHData& a = UseChannel(0, "Alpha");
  a.RX_Fre = 438.5;
  a.Dup = 2;
  a.Offset_Fre = 5;
  a.Type = 1;
  a.Power = 2;
  a.WN = 1;
  a.Dec_Type = 1;
  a.Dec_CTCSS = 1;
  a.Enc_Type = 2;
  a.Enc_DCS = 531;
  a.Define_CTCSS = 1005;
  a.Call_ID = 3;
  a.Own_ID = 2;
  a.RepLock = 3;
  a.SQLCON = 4;
  a.RPGA = 1;
  a.DTMFCode = 0;
  a.RPGRCODE_2T = 4;
  a.RPGRCODE_5T = 9;
  a.Ptt_ID = 3;
  a.CC = 12;
  a.Slot = 1;
  a.ScanList = 4;
  a.GroupID = 7;
  a.OVIE = a.Invert = a.TDMA = a.TRUNK = a.OacsuSet = a.TalkAround = a.Alone = 1;
  a.EMG_Kind = 1;
  a.EMG_Key = 5;
  a.R2ToneDecGroup = 3;
  a.link_measure = a.simplex = a.DigiAprsUpDate = 1;
  a.DigiAprsUpNum = 7;
  // Values no text is listed for, a user tone, references to nothing, and the
  // busy lock of an analogue channel, whose third value has no text of its own.
  model::CHData& b = UseChannel(4001, "VFO B");
  b.RX_Fre = 145.0;
  b.Dup = 1;
  b.Offset_Fre = 0.6;
  b.Type = 6;
  b.Power = 9;
  b.WN = 3;
  b.Dec_Type = 1;
  b.Dec_CTCSS = 51;
  b.Define_CTCSS = 1005;
  b.Enc_Type = 0;
  b.Call_ID = 9999;
  b.Own_ID = 249;
  b.RepLock = 3;
  b.SQLCON = 5;
  b.RPGA = 4;
  b.DTMFCode = -1;
  b.Ptt_ID = 4;
  b.Slot = 0;
  b.ScanList = 255;
  b.GroupID = 0;
  b.OVIE = 2;
  b.EMG_Kind = 2;
  b.EMG_Key = 0;
  b.DigiAprsUpNum = 0;
  const QList<QByteArray> rows = ExportedRows(kChannels);
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[0],
            "\"1\",\"Alpha\",\"438.50000\",\"433.50000\",\"Digital\",\"High\",\"Wide\",\"67.0\","
            "\"D023I\",\"Base \"\"HQ\"\"\",\"Group Call\",\"My ID\",\"Same Color Code\","
            "\"Tone or Signal\",\"DTMF\",\"1\",\"5\",\"10\",\"Start and End\",\"12\",\"2\","
            "\"Scan, A\",\"Group 7\",\"On\",\"On\",\"On\",\"On\",\"Enhanced\",\"5\",\"On\",\"On\","
            "\"On\",\"100.5\",\"3\",\"On\",\"On\",\"On\",\"8\"");
  EXPECT_EQ(
      rows[1],
      "\"4002\",\"VFO B\",\"145.00000\",\"145.60000\",\"Digital\",\"Low\",\"Narrow\","
      "\"100.5\",\"Off\",\"\",\"\",\"\",\"Off\",\"Carrier Squelch\",\"Off\",\"0\",\"1\","
      "\"1\",\"Off\",\"0\",\"1\",\"None\",\"None\",\"Off\",\"Off\",\"Off\",\"Off\",\"Normal\","
      "\"Off\",\"Off\",\"Off\",\"Off\",\"100.5\",\"0\",\"Off\",\"Off\",\"Off\",\"1\"");
  SetSameName(true);
  EXPECT_TRUE(ExportedRows(kChannels)[0].startsWith(
      "\"1\",\"Alpha\",\"438.50000\",\"433.50000\",\"Digital\",\"High\",\"Wide\",\"67.0\","
      "\"D023I\",\"Base \"\"HQ\"\"\",\"Group Call\",\"1234\",\"My ID\","));
  EXPECT_TRUE(ExportedRows(kChannels)[1].contains("\"Off\",\"\",\"\",\"-1\",\"\",\"Off\""));
}

TEST_F(ChannelCsvTest, EnumerationTextsByColumn) {
  struct Case {
    int16_t column;
    int32_t value;
    int32_t type;
    int text;
  } cases[] = {
      {4, 0, 0, 20053},   {4, 2, 0, 20055},  {4, 3, 0, 20056},  {4, 9, 0, 20054},
      {5, 3, 0, 20060},   {5, -1, 0, 20057}, {6, 1, 0, 20062},  {6, 2, 0, 20061},
      {11, 2, 0, 20067},  {11, 3, 2, 20050}, {11, 3, 1, 20088}, {11, 0, 3, 20082},
      {11, 2, -1, 20084}, {12, 4, 0, 20072}, {12, 5, 0, 20068}, {13, 3, 0, 20065},
      {13, 0, 0, 20050},  {17, 1, 0, 20073}, {17, 7, 0, 20050}, {22, 1, 0, 20085},
      {37, 2, 0, 20050},  {26, 1, 0, 20087}, {26, 5, 0, 20086},
  };
  for (const Case& c : cases)
    EXPECT_EQ(lists::ChannelCsvEnumText(kChannels, c.column, c.value, c.type),
              model::LangText(c.text))
        << c.column << " " << c.value << " " << c.type;
  EXPECT_EQ(lists::ChannelCsvEnumText(kChannels, 18, 1, 0), QString()) << "no enumeration";
}

TEST_F(ChannelCsvTest, ToneCells) {
  const ToneCellCase cases[] = {
      {"67", 1, 1, 0, 777},       {"62.5", 1, 0, 0, 777},    {"254.1", 1, 50, 0, 777},
      {"100.5", 1, 51, 0, 1005},  {" 1E2 ", 1, 13, 0, 777},  {"-5", 1, 51, 0, -50},
      {"D023N", 2, 0, 19, 777},   {"D023I", 2, 0, 531, 777}, {"D754", 2, 0, 492, 777},
      {"D0231I", 2, 0, 531, 777}, {"D02", 2, 0, 2, 777},     {"D8", 2, 0, 0, 777},
      {"D", 2, 0, 0, 777},        {"DXYZ", 2, 0, 0, 777},    {"DI", 2, 0, 0, 777},
      {"d023n", 0, 0, 0, 777},    {"Off", 0, 0, 0, 777},     {"", 0, 0, 0, 777},
      {"67.0 Hz", 0, 0, 0, 777},
  };
  model::CHData& tpl = Template();
  tpl.Define_CTCSS = 777;
  tpl.Dec_Type = tpl.Enc_Type = 5;
  tpl.Dec_CTCSS = tpl.Enc_CTCSS = tpl.Dec_DCS = tpl.Enc_DCS = 33;
  ExpectToneCells(cases);
  EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(ChannelCsvTest, TransmitCellAgainstTheRowsReceiveFrequency) {
  const model::CHData& tpl = model::ChannelTemplate();
  const TxCellCase cases[] = {
      {"equal", {2, 3}, {"438.50000", "438.50000"}, 0, 0},
      {"below", {2, 3}, {"438.50000", "433.50000"}, 2, 5.0},
      {"above", {2, 3}, {"145.00000", "145.60000"}, 1, 0.6},
      {"TX before RX", {3, 2}, {"433.50000", "438.50000"}, 2, 5.0},
      {"offset of whole 10 Hz steps", {2, 3}, {"438.51230", "433.01230"}, 2, 5.5},
      {"a finer offset stays", {2, 3}, {"438.5", "433.012345"}, 2, 5.487655},
      {"the last TX cell counts", {3, 2, 3}, {"400", "438.5", "440"}, 1, 1.5},
      {"no RX: the template's", {3}, {"470"}, 1, 470 - tpl.RX_Fre},
      {"TX not a number", {2, 3}, {"438.5", "x"}, tpl.Dup, tpl.Offset_Fre},
  };
  ExpectTxCells(cases);
  // Whole steps give exactly the offset a data file gives.
  ASSERT_TRUE(
      Read(kChannels, File(kChannels, {0, 1, 2, 3}, {{"1", "Ch", "438.51230", "433.01230"}})));
  EXPECT_EQ(StagedChannel(1).Offset_Fre, 550000 / 100000.0);
  EXPECT_EQ(StagedChannel(1).RX_Fre, 43851230 / 100000.0);
}

// A transmit cell that is no number keeps the row's offset; when the row's
// new receive frequency carries the transmit frequency outside both bands
// (below 0 even), the transmit frequency takes the band rule instead.
TEST_F(ChannelCsvTest, KeptOffsetStaysWithinTheBands) {
  struct Case {
    const char* what;
    const char* rx;
    int16_t dup;
    double offset;
  } cases[] = {
      {"within a band the offset stays", "440", 2, 293.5},
      {"below 0: the lowest limit", "174", 2, 38},
      {"below the low band", "420", 2, 284},
      {"between the bands: the nearest limit", "470", 2, 296},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Read(kChannels, File(kChannels, {0, 1, 2, 3},
                                     {{"1", "Ch", "438.5", "145"}, {"1", "Ch", c.rx, "x"}})))
        << c.what;
    EXPECT_EQ(StagedChannel(1).Dup, c.dup) << c.what;
    EXPECT_NEAR(StagedChannel(1).Offset_Fre, c.offset, 1e-9) << c.what;
  }
  // Above the receive frequency likewise: 136 + 344 moved to 470 gives 814.
  ASSERT_TRUE(Read(kChannels, File(kChannels, {0, 1, 2, 3},
                                   {{"1", "Ch", "136", "480"}, {"1", "Ch", "470", ""}})));
  EXPECT_EQ(StagedChannel(1).Dup, 1);
  EXPECT_NEAR(StagedChannel(1).Offset_Fre, 10, 1e-9);
}

TEST_F(ChannelCsvTest, OtherCells) {
  const auto f = [](int16_t model::CHData::*field) { return FieldOf(field); };
  const auto b = [](uint8_t model::CHData::*field) { return FieldOf(field); };
  const ChannelField callType = [](const model::CHData&, const lists::ChannelRefNames& r) {
    return r.ContactCallType;
  };
  const ChannelField contactId = [](const model::CHData&, const lists::ChannelRefNames& r) {
    return r.ContactId;
  };
  const ChannelCellCase cases[] = {
      {4, Text(20053), f(&model::CHData::Type), 0},
      {4, Text(20056), f(&model::CHData::Type), 3},
      {4, "analog", f(&model::CHData::Type), 1},
      {5, Text(20059), f(&model::CHData::Power), 2},
      {5, "x", f(&model::CHData::Power), 0},
      {6, Text(20062), f(&model::CHData::WN), 1},
      {11, Text(20066), f(&model::CHData::RepLock), 1},
      {11, Text(20083), f(&model::CHData::RepLock), 1},
      {11, Text(20084), f(&model::CHData::RepLock), 2},
      {11, Text(20088), f(&model::CHData::RepLock), 3},
      {11, Text(20050), f(&model::CHData::RepLock), 0},
      {11, Text(20082), f(&model::CHData::RepLock), 0},
      {12, Text(20071), f(&model::CHData::SQLCON), 3},
      {13, Text(20064), f(&model::CHData::RPGA), 2},
      {17, Text(20074), f(&model::CHData::Ptt_ID), 2},
      {14, "0", f(&model::CHData::DTMFCode), -1},
      {14, "16", f(&model::CHData::DTMFCode), 15},
      {15, "2.5", f(&model::CHData::RPGRCODE_2T), 1},  // 2.5 rounds to 2
      {16, "x", f(&model::CHData::RPGRCODE_5T), 0},
      {18, "15", f(&model::CHData::CC), 15},
      {18, "", f(&model::CHData::CC), 0},
      {19, "2", f(&model::CHData::Slot), 1},
      {19, "1", f(&model::CHData::Slot), 0},
      {19, Text(20078), f(&model::CHData::Slot), 0},
      {22, Text(20085), f(&model::CHData::OVIE), 1},
      {23, Text(20085), f(&model::CHData::Invert), 1},
      {24, Text(20085), f(&model::CHData::TDMA), 1},
      {25, "1", f(&model::CHData::TRUNK), 0},
      {28, Text(20085), f(&model::CHData::OacsuSet), 1},
      {29, Text(20085), f(&model::CHData::TalkAround), 1},
      {30, Text(20085), f(&model::CHData::Alone), 1},
      {26, Text(20087), f(&model::CHData::EMG_Kind), 1},
      {26, Text(20085), f(&model::CHData::EMG_Kind), 0},
      {27, "7", f(&model::CHData::EMG_Key), 7},
      {27, Text(20050), f(&model::CHData::EMG_Key), 0},
      {31, "100.5", f(&model::CHData::Define_CTCSS), 1005},
      {31, "x", f(&model::CHData::Define_CTCSS), 2511},
      {33, "4", f(&model::CHData::R2ToneDecGroup), 4},
      {33, "-1", f(&model::CHData::R2ToneDecGroup), -1},
      {35, Text(20085), b(&model::CHData::link_measure), 1},
      {36, Text(20085), b(&model::CHData::simplex), 1},
      {37, Text(20050), b(&model::CHData::DigiAprsUpDate), 0},
      {38, "8", b(&model::CHData::DigiAprsUpNum), 7},
      {38, "1.4", b(&model::CHData::DigiAprsUpNum), 0},
      {38, "9", b(&model::CHData::DigiAprsUpNum), 0},
      {38, "x", b(&model::CHData::DigiAprsUpNum), 0},
      {34, Text(20552), callType, 2},
      {34, "x", callType, -1},
      {32, "123456", contactId, 123456},
      {32, "x", contactId, -1},
  };
  // Values of the empty staged channel that a cell replaces.
  model::CHData& ch = Template();
  for (int16_t* field : {&ch.Type,
                         &ch.Power,
                         &ch.WN,
                         &ch.RepLock,
                         &ch.SQLCON,
                         &ch.RPGA,
                         &ch.Ptt_ID,
                         &ch.DTMFCode,
                         &ch.RPGRCODE_2T,
                         &ch.RPGRCODE_5T,
                         &ch.CC,
                         &ch.Slot,
                         &ch.OVIE,
                         &ch.Invert,
                         &ch.TDMA,
                         &ch.TRUNK,
                         &ch.OacsuSet,
                         &ch.TalkAround,
                         &ch.Alone,
                         &ch.EMG_Kind,
                         &ch.EMG_Key,
                         &ch.Define_CTCSS,
                         &ch.R2ToneDecGroup})
    *field = 77;
  ch.link_measure = ch.simplex = ch.DigiAprsUpDate = ch.DigiAprsUpNum = 77;
  ExpectChannelCells(cases);
  EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(ChannelCsvTest, NamesAndReferenceTexts) {
  const QByteArray longName = platform::ToAnsi(QStringLiteral("ABCDEFGHIJKLMNO中"));
  ASSERT_TRUE(Read(kChannels, File(kChannels, {0, 1, 9, 10, 20, 21},
                                   {{"1", " Left ", " C ", "R", "S", "G"},
                                    {"2", "", "C", "R", "S", "G"},
                                    {"3", longName, "", "", "", ""}})));
  EXPECT_EQ(StagedChannel(1).Valid, 1);
  EXPECT_EQ(QByteArray(StagedChannel(1).Name, 16), "Left            ");
  EXPECT_EQ(StagedRefs(1).ContactName, "C");
  EXPECT_EQ(StagedRefs(1).RadioIdName, "R");
  EXPECT_EQ(StagedRefs(1).ScanListName, "S");
  EXPECT_EQ(StagedRefs(1).GroupListName, "G");
  EXPECT_EQ(StagedChannel(2).Valid, 0) << "a row without a name stays free";
  // 15 single bytes and a double-byte character: the character is dropped whole.
  EXPECT_EQ(QByteArray(StagedChannel(3).Name, 16), "ABCDEFGHIJKLMNO ");
}

TEST_F(ChannelCsvTest, EmptyStagedChannels) {
  Stage().Channels[10].Valid = 1;
  Stage().Channels[10].PendingContact = 4;
  StagedRefs(11).ContactName = "C";
  StagedRefs(11).ContactCallType = 1;
  StagedRefs(11).ContactId = 9;
  Reading().ClearStagingList(kChannels);
  for (const int row : {1, 11, 4002}) {
    const model::CHData& ch = StagedChannel(row);
    model::CHData expected = model::NewChannelFromTemplate(static_cast<int16_t>(row));
    expected.PendingContact = expected.Spare2 = -1;
    EXPECT_EQ(std::memcmp(&ch, &expected, sizeof ch), 0) << row;
    EXPECT_TRUE(StagedRefs(row).ContactName.isEmpty());
    EXPECT_EQ(StagedRefs(row).ContactCallType, -1);
    EXPECT_EQ(StagedRefs(row).ContactId, -1);
  }
}

TEST_F(ChannelCsvTest, RowsOfTheVfoChannels) {
  ASSERT_TRUE(Read(kChannels, File(kChannels, {0, 1, 2},
                                   {{"4001", "VFO A", "145.5"}, {"4002", "VFO B", "435.5"}})));
  EXPECT_EQ(StagedChannel(4001).RX_Fre, 145.5);
  EXPECT_EQ(StagedChannel(4002).RX_Fre, 435.5);
  EXPECT_EQ(StagedChannel(4002).Valid, 1);
  EXPECT_EQ(StagedChannel(4000).Valid, 0);
}

// A cell that cannot be read at all fails the file: the rows before it stay
// staged, its row is left out, the rows after it are not read, and the
// message names the row and the cell; no other line names that row.
TEST_F(ChannelCsvTest, CellsThatFailTheFile) {
  for (const char* cell : {"x", ""}) ExpectCellEndsTheFile(kChannels, 33, cell, "0");
  // A row number outside the list.
  ClearMessages();
  EXPECT_TRUE(
      Read(kChannels, File(kChannels, {0, 1}, {{"1", "One"}, {"0", "Two"}, {"3", "Three"}})));
  EXPECT_EQ(Messages(), QStringList{RowFailure(kChannels, 0, 0, "0")});
  EXPECT_EQ(ChangeLines(), QStringList{});
  EXPECT_EQ(StagedChannel(1).Valid, 1);
  EXPECT_EQ(StagedChannel(3).Valid, 0);
}

// A number beyond its field leaves the field as the row has it, the channel
// template's, and is named with the cell the field then gives; the file goes on.
TEST_F(ChannelCsvTest, NumbersBeyondTheirFieldAreNamed) {
  for (const NamedCellCase& c : ChannelNumbersBeyondTheirField())
    ExpectCellNamed(kChannels, c.column, c.cell, c.other, c.stored);
}

// A frequency outside both bands takes the channel editor's band rule, the
// nearest band limit; one that is no number leaves the row's (the template's).
// Either is named; a frequency within a band stays as given.
TEST_F(ChannelCsvTest, FrequenciesOutsideTheBandsAreNamed) {
  const model::CHData& tpl = model::ChannelTemplate();
  const QString templateRx = model::FormatFre5(tpl.RX_Fre);
  const QString templateTx = model::TxFreByOffset(tpl.RX_Fre, tpl.Dup, tpl.Offset_Fre);
  struct Case {
    int16_t column;
    const char* cell;
    QString stored;
  } cases[] = {
      {2, "999.00000", "480.00000"},
      {2, "1234.56789", "480.00000"},
      {2, "-5", "136.00000"},
      {2, "180", "174.00000"},
      // Further than 999 MHz from every limit: the first limit, as the editor gives it.
      {2, "21474.836475", "400.00000"},
      {2, "abc", templateRx},
      {3, "99999999999", "400.00000"},
      {3, "-5", "136.00000"},
      {3, "xyz", templateTx},
  };
  for (const Case& c : cases) ExpectCellNamed(kChannels, c.column, c.cell, "438.5", c.stored);
  ClearMessages();
  ASSERT_TRUE(Read(kChannels, File(kChannels, {0, 1, 2, 3}, {{"1", "Far", "999", "-5"}})));
  EXPECT_EQ(StagedChannel(1).RX_Fre, 480.0);
  EXPECT_EQ(StagedChannel(1).Dup, 2);
  EXPECT_EQ(StagedChannel(1).Offset_Fre, 480.0 - 136.0);
  ASSERT_TRUE(Read(kChannels, File(kChannels, {0, 1, 2, 3}, {{"1", "In", "438.51231", "145.0"}})));
  EXPECT_TRUE(ChangeLines().isEmpty());
  EXPECT_EQ(StagedChannel(1).RX_Fre, 438.51231);
}

TEST_F(ChannelCsvTest, HeadersReadInEitherModeAndOnlyInTheirLanguage) {
  // "Scan List" names the scan-list column whatever the language.
  model::SetLanguageIndex(2);
  const QByteArray chineseName = Header(kChannels, 1);
  ASSERT_TRUE(Read(kChannels,
                   Csv({{Header(kChannels, 0), chineseName, "Scan List"}, {"1", "Ch", "List 9"}})));
  EXPECT_EQ(StagedRefs(1).ScanListName, "List 9");
  model::SetLanguageIndex(1);
  // A header in another language's texts names no column: the file is refused.
  EXPECT_TRUE(Read(kChannels, Csv({{"No.", chineseName}, {"1", "Ch"}})));
  EXPECT_EQ(Messages(), QStringList{lists::ListFileMessage(lists::kImportFromFileError, kChannels,
                                                           PathOf(kChannels)) +
                                    QStringLiteral("\r\n") +
                                    model::LangText(98920).arg(platform::FromAnsi(chineseName))});

  // A file written in the name-uniqueness mode, read without it: every column,
  // the last one included.
  SetSameName(true);
  model::CHData& ch = UseChannel(0, "Ch");
  ch.DigiAprsUpNum = 5;
  UseContact(0, "K", 77, 0);
  const QByteArray file = Export(kChannels);
  SetSameName(false);
  ClearMessages();
  ASSERT_TRUE(Read(kChannels, file));
  EXPECT_EQ(StagedChannel(1).DigiAprsUpNum, 5);
  EXPECT_EQ(StagedRefs(1).ContactId, 77);
  EXPECT_TRUE(Messages().isEmpty());
}

// What the merge makes of code numbers and list names a file gives.
TEST_F(ChannelCsvTest, ReferencesAfterTheMerge) {
  Data().Header.DTMF.EncInfo[2].Length = 3;
  // A scan list needs a member in a zone to stay in use after the merge: B.
  UseChannel(1, "B");
  UseZone(0, "Z", {1});
  UseScanList(0, "Scan", {1});
  UseContact(0, "Same", 10, 0);
  UseContact(1, "Same", 20, 1);
  UseContact(2, "Same", 30, 1);
  const QByteArray file = File(kChannels, {0, 1, 14, 20, 9, 34, 32},
                               {{"1", "A", "0", Text(20089), "Same", Text(20551), "30"},
                                {"2", "B", "3", "Scan", "Same", Text(20551), "99"},
                                {"3", "C", "3", "Nothing", "Same", Text(20550), ""}});
  ImportFiles({{kChannels, file}});
  const auto& ch = Data().Channels;
  // A DTMF cell of 0 names no code: the first code in use replaces it.
  EXPECT_EQ(ch[0].DTMFCode, 2);
  EXPECT_EQ(ch[1].DTMFCode, 2);
  // The text for no scan list names none, as does a name no list bears.
  EXPECT_EQ(ch[0].ScanList, 255);
  EXPECT_EQ(ch[1].ScanList, 0);
  EXPECT_EQ(ch[2].ScanList, 255);
  // Without the name-uniqueness mode the radio ID is not compared.
  EXPECT_EQ(ch[0].Call_ID, 1);
  EXPECT_EQ(ch[2].Call_ID, 0);

  SetSameName(true);
  ImportFiles({{kChannels, file}});
  EXPECT_EQ(ch[0].Call_ID, 2);
  EXPECT_EQ(ch[1].Call_ID, 0) << "no such contact: the first in use";
  EXPECT_EQ(ch[2].Call_ID, 0);
  EXPECT_TRUE(Messages().isEmpty());
}

}  // namespace
}  // namespace liststest
