// Hand-made list files holding values their fields or the radio cannot take,
// imported as the import dialog imports them: each value is brought into range
// as the rest of the program does it, or its row is left out, and named once
// in the run's closing message; the data then build a write image without a box.
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <vector>

#include "list_run_fixture.h"
#include "lists/csv/csv_cells.h"
#include "lists/import/import_message.h"
#include "lists/runs/list_runs.h"
#include "model/channel_template.h"
#include "model/lang_text.h"
#include "model/new_data.h"
#include "platform/codec.h"
#include "support/image_misfits.h"

// Names of their own: a batch build shares one unnamed namespace per namespace.
namespace liststest::importfitting {

using lists::ListRunEnd;

constexpr int kChannels = 0;
constexpr int kRadioIds = 1;
constexpr int kZones = 2;
constexpr int kScanLists = 3;
constexpr int kAddressBook = 4;
constexpr int kContacts = 5;
constexpr int kFmChannels = 7;
constexpr int kFiveTone = 9;
constexpr int kTwoTone = 10;
constexpr int kDtmf = 11;
constexpr int kQuickCalls = 12;
constexpr int kOneKeys = 14;
// Why a row whose key cell is empty is left out.
constexpr const char* kKeyNeeded = "every row of this list needs a value in this column";

QString Code(const model::DTMFCodeEntry& e) { return platform::FixedText(e.Code).left(e.Length); }

// New data's channels (1, 2 and the two VFOs) call its contact "Contact 1": a
// contact file without it moves them to the first contact in use, `contact`.
std::vector<NamedCell> WithNewChannelsCalling(std::vector<NamedCell> named, const char* contact) {
  constexpr int16_t kContactColumn = 9;
  for (const int32_t row : {1, 2, 4001, 4002})
    named.push_back(
        {kChannels, row, kContactColumn, "Contact 1", QString::fromLatin1(contact), true});
  return named;
}

class ImportFittingTest : public ListRunTest {
 protected:
  void SetUp() override {
    ListRunTest::SetUp();
    savedTemplate_ = model::ChannelTemplate();
    model::FactoryDefaultChannel();
    model::InitAllData();
    SettingsNameNoImportedRecord();
  }
  void TearDown() override {
    model::ChannelTemplate() = savedTemplate_;
    ListRunTest::TearDown();
  }

  testsupport::ScopedWholeTransfer wholeTransfer_;

 private:
  model::CHData savedTemplate_{};
};

TEST_F(ImportFittingTest, ValuesAreBroughtIntoRangeOrLeftOutNamedAndWritten) {
  const model::CHData& tpl = model::ChannelTemplate();
  ASSERT_EQ(tpl.RX_Fre, 440.0);
  const auto number = [](int64_t value) { return QString::number(value); };
  const QString userTone = QString::number(tpl.Define_CTCSS / 10.0, 'f', 1);
  const QByteArray wideName = platform::ToAnsi(u"名字");
  // New data's digital alarm shows its channel 1, the first digital channel,
  // until a channel file replaces the channels; its zone windows show none
  // until a zone file brings one.
  const auto alarm = [](const char* now) {
    return SettingLine("Alarm Settings", "Digital Alarm, Emergency Channel", "Channel 1", now);
  };
  const auto zonesAndAlarm = [&alarm](const char* zone, const char* now) {
    return ZoneSettingLines("None", zone) << alarm(now);
  };
  const FittingRun runs[] = {
      {"frequencies outside both bands",
       {{kChannels,
         {0, 1, 2, 3},
         {{"1", "Far", "999.00000", "999.00000"},
          {"2", "Farther", "1234.56789", "150"},
          {"3", "Below", "-5", "-5"}}}},
       {{kChannels, 1, 2, "999.00000", "480.00000"},
        {kChannels, 1, 3, "999.00000", "480.00000"},
        {kChannels, 2, 2, "1234.56789", "480.00000"},
        {kChannels, 3, 2, "-5", "136.00000"},
        {kChannels, 3, 3, "-5", "136.00000"}},
       [](const model::DataSet& d) {
         const auto& ch = d.Channels;
         return ch[0].RX_Fre == 480.0 && ch[0].Dup == 0 && ch[1].RX_Fre == 480.0 &&
                ch[1].Dup == 2 && ch[1].Offset_Fre == 330.0 && ch[2].RX_Fre == 136.0 &&
                ch[2].Dup == 0;
       },
       {alarm("Far")}},
      {"frequencies that are no number: the template's",
       {{kChannels, {0, 1, 2, 3}, {{"1", "Text", "abc", "xyz"}}}},
       {{kChannels, 1, 2, "abc", "440.00000"}, {kChannels, 1, 3, "xyz", "440.00000"}},
       [](const model::DataSet& d) {
         return d.Channels[0].Valid == 1 && d.Channels[0].RX_Fre == 440.0 && d.Channels[0].Dup == 0;
       },
       {alarm("Text")}},
      {"numbers beyond 16 and 32 bits: the template's",
       {{kChannels,
         {0, 1, 18, 27, 31, 7, 33, 32},
         {{"1", "Big", "40000", "32768", "3276.8", "5000", "1e9", "3e9"}}}},
       {{kChannels, 1, 18, "40000", number(tpl.CC)},
        {kChannels, 1, 27, "32768", "Off"},
        {kChannels, 1, 31, "3276.8", userTone},
        {kChannels, 1, 7, "5000", userTone},
        {kChannels, 1, 33, "1e9", number(tpl.R2ToneDecGroup)}},
       [&tpl](const model::DataSet& d) {
         const model::CHData& ch = d.Channels[0];
         return ch.Valid == 1 && ch.CC == tpl.CC && ch.EMG_Key == tpl.EMG_Key &&
                ch.Define_CTCSS == tpl.Define_CTCSS;
       },
       {alarm("Big")}},
      // Within 16 bits, but beyond the byte the radio holds: fitted after the
      // commit, and named by the cell a file of the list now shows.
      {"a colour code beyond the radio's byte",
       {{kChannels, {0, 1, 18}, {{"1", "Wide", "300"}}}},
       {{kChannels, 1, 18, "300", number(tpl.CC)}},
       [&tpl](const model::DataSet& d) { return d.Channels[0].CC == tpl.CC; },
       {alarm("Wide")}},
      {"a row whose ID is beyond 24 bits is left out",
       {{kContacts, {0, 1, 3}, {{"1", "16777216", "Big"}, {"2", "100", "Ok"}}}},
       WithNewChannelsCalling({{kContacts, 1, 1, "16777216", {}}}, "Ok"),
       [](const model::DataSet& d) {
         return d.Contacts[0].Valid == 0 && d.Contacts[1].Valid == 1 && d.Contacts[1].Code == 100;
       }},
      {"FM frequencies the data file cannot hold: the FM band's limits",
       {{kFmChannels, {0, 1}, {{"1", "700"}, {"2", "-1"}}}},
       {{kFmChannels, 1, 1, "700", "108.000"}, {kFmChannels, 2, 1, "-1", "76.000"}},
       [](const model::DataSet& d) {
         return d.FmChannels[0].RxFre == 108.0 && d.FmChannels[1].RxFre == 76.0;
       }},
      // The scan-list editor offers look-back times of 0.5 to 5.0 s and the
      // others of 0.1 to 5.0 s: another time is a new scan list's.
      {"scan times the editor does not offer",
       {{kChannels, {0, 1, 2}, {{"1", "A", "430"}}},
        {kZones, {0, 1, 2}, {{"1", "Z", "A"}}},
        {kScanLists, {0, 1, 2, 8, 9, 10, 11}, {{"1", "S", "A", "30", "-5", "0", "4.9"}}}},
       {{kScanLists, 1, 8, "30", "2.0"},
        {kScanLists, 1, 9, "-5", "3.0"},
        {kScanLists, 1, 10, "0", "3.1"}},
       [](const model::DataSet& d) {
         const model::ScanData& s = d.ScanLists[0];
         return s.Valid == 1 && s.CHs == 1 && s.ScanSet.Scn_LookBackTimeA == 20 &&
                s.ScanSet.Scn_LookBackTimeB == 30 && s.ScanSet.Scn_DropoutDelay == 31 &&
                s.ScanSet.Scn_DwellTime == 49;
       },
       zonesAndAlarm("Z", "A")},
      // The code ends before a character the radio cannot take; its tone
      // length is held within the editors' 30 to 100; a name the radio holds
      // in single bytes shows "?" for a character it cannot hold.
      // The code is stored as the radio takes it: lower-case digits as
      // capitals (no change), cut where its count stops (the characters the
      // cut drops are named). A code without a digit leaves its row out, as
      // the DTMF codes do.
      {"a 5-tone code, its tone length and its name",
       {{kFiveTone,
         {0, 1, 3, 4},
         {{"1", "12G45", "150", wideName}, {"2", "12abc", "70", "N"}, {"3", "G45", "70", "M"}}}},
       {{kFiveTone, 1, 1, "12G45", "12"},
        {kFiveTone, 1, 3, "150", "100"},
        {kFiveTone, 1, 4, wideName, "??"},
        {kFiveTone, 3, 1, "G45", {}}},
       [](const model::DataSet& d) {
         const model::Tone5Entry& e = d.Header.Tone5.Info[0];
         const model::Tone5Entry& f = d.Header.Tone5.Info[1];
         return e.Valid == 1 && e.ToneCount == 2 && e.ToneLong == 100 &&
                platform::FixedText(e.Tones).trimmed() == "12" && f.ToneCount == 5 &&
                platform::FixedText(f.Tones).trimmed() == "12ABC" &&
                d.Header.Tone5.Info[2].Valid == 0;
       }},
      {"FM frequencies outside the FM band",
       {{kFmChannels,
         {0, 1},
         {{"1", "0"}, {"2", "50"}, {"3", "120"}, {"4", "201"}, {"5", "88.5"}}}},
       {{kFmChannels, 1, 1, "0", "76.000"},
        {kFmChannels, 2, 1, "50", "76.000"},
        {kFmChannels, 3, 1, "120", "108.000"},
        {kFmChannels, 4, 1, "201", "108.000"}},
       [](const model::DataSet& d) {
         const auto& fm = d.FmChannels;
         return fm[0].RxFre == 76.0 && fm[1].RxFre == 76.0 && fm[2].RxFre == 108.0 &&
                fm[3].RxFre == 108.0 && fm[4].RxFre == 88.5;
       }},
      // A number longer than its field is cut; one the radio cannot send
      // leaves its row out, named by the file's own column.
      // A 0 byte ends the number, as a file shows it (a line shows the cell
      // to that byte, so "12" is no change).
      {"address-book numbers",
       {{kAddressBook,
         {0, 1, 2},
         {{"1", "123456789012345678", "Long"},
          {"2", "12a4", "B001"},
          {"3",
           QByteArray("12\0"
                      "34",
                      5),
           "C"},
          {"4",
           QByteArray("\0"
                      "9",
                      2),
           "D"}}}},
       {{kAddressBook, 1, 1, "123456789012345678", "12345678901234"},
        {kAddressBook, 2, 1, "12a4", {}},
        {kAddressBook,
         4,
         1,
         QByteArray("\0"
                    "9",
                    2),
         {}}},
       [](const model::DataSet& d) {
         return d.AddressBook[0].Valid == 1 && d.AddressBook[0].Num == 14 &&
                d.AddressBook[1].Valid == 0 && d.AddressBook[2].Valid == 1 &&
                d.AddressBook[2].Num == 2 && d.AddressBook[3].Valid == 0;
       }},
      {"APRS report channels outside 1 to 8",
       {{kChannels, {0, 1, 38}, {{"1", "A", "99999"}, {"2", "B", "-5"}, {"3", "C", "8"}}}},
       {{kChannels, 1, 38, "99999", "1"}, {kChannels, 2, 38, "-5", "1"}},
       [](const model::DataSet& d) {
         return d.Channels[0].DigiAprsUpNum == 0 && d.Channels[1].DigiAprsUpNum == 0 &&
                d.Channels[2].DigiAprsUpNum == 7;
       },
       {alarm("A")}},
      // The line shows what the file now shows: the row's own user tone.
      {"a decode tone beyond its field beside a user tone",
       {{kChannels, {0, 1, 31, 7}, {{"1", "T", "261.1", "99999999"}}}},
       {{kChannels, 1, 7, "99999999", "261.1"}},
       [](const model::DataSet& d) { return d.Channels[0].Define_CTCSS == 2611; },
       {alarm("T")}},
      // A second tone of 0 is none, as the export writes a second tone not given.
      {"2-tone tones beyond their range",
       {{kTwoTone, {0, 1, 2}, {{"1", "4000", "100"}, {"2", "1000", "0.0"}, {"3", "1000", "x"}}}},
       {{kTwoTone, 1, 1, "4000", "3106.0"},
        {kTwoTone, 1, 2, "100", "288.0"},
        {kTwoTone, 3, 2, "x", "0.0"}},
       [](const model::DataSet& d) {
         const auto& codes = d.Header.Tone2.Inf;
         return codes[0].FirstTone == 3106.0 && codes[0].SecondTone == 288.0 &&
                codes[1].SecondTone == 0.0 && codes[2].Valid == 1 && codes[2].SecondTone == 0.0;
       }},
      // "*" and "#" are the digits E and F, a lower-case digit its capital:
      // the same code, not named. A stray character ends the code.
      {"DTMF codes",
       {{kDtmf,
         {0, 1},
         {{"1", "12*#"},
          {"2", "12ab"},
          {"3", "12X4"},
          {"4", "*#*#*#*#12345678"},
          {"5", "0123456789ABCDEF0"},
          {"6", "X123"}}}},
       {{kDtmf, 3, 1, "12X4", "12"},
        {kDtmf, 5, 1, "0123456789ABCDEF0", "0123456789ABCDEF"},
        {kDtmf, 6, 1, "X123", {}}},
       [](const model::DataSet& d) {
         const auto& codes = d.Header.DTMF.EncInfo;
         return Code(codes[0]) == QStringLiteral("12EF") &&
                Code(codes[1]) == QStringLiteral("12AB") &&
                Code(codes[2]) == QStringLiteral("12") &&
                Code(codes[3]) == QStringLiteral("EFEFEFEF12345678") &&
                Code(codes[4]) == QStringLiteral("0123456789ABCDEF");
       }},
      {"a quick-call code beyond 16 bits or no number: none",
       {{kQuickCalls, {0, 1, 2}, {{"1", "@30351", "70000"}, {"2", "@30351", "x"}}}},
       {{kQuickCalls, 1, 2, "70000", lists::CellText(Text(30350))},
        {kQuickCalls, 2, 2, "x", lists::CellText(Text(30350))}},
       [](const model::DataSet& d) {
         return d.Header.OneKey.Q_Call[0].Kind == 1 && d.Header.OneKey.Q_Call[0].Call_ID == 0;
       }},
      // The name, radio ID or frequency puts a row in use: a row that gives
      // other values without it is left out, named by the empty cell.
      {"rows without the value that puts them in use",
       {{kChannels, {0, 1, 2}, {{"1", "", "430"}, {"2", "B", "430"}}},
        {kZones, {0, 1, 2}, {{"1", " ", "B"}, {"2", "Z", "B"}}},
        {kContacts, {0, 1, 3}, {{"1", "", "Ann"}, {"2", "7", "Bob"}}},
        {kFmChannels, {0, 1, 2}, {{"1", "", "x"}}}},
       {{kChannels, 1, 1, "", {}, false, kKeyNeeded},
        {kZones, 1, 1, " ", {}, false, kKeyNeeded},
        {kContacts, 1, 1, "", {}, false, kKeyNeeded},
        {kFmChannels, 1, 1, "", {}, false, kKeyNeeded}},
       [](const model::DataSet& d) {
         return d.Channels[0].Valid == 0 && d.Channels[1].Valid == 1 && d.Zones[0].Valid == 0 &&
                d.Zones[1].Valid == 1 && d.Contacts[0].Valid == 0 && d.Contacts[1].Valid == 1 &&
                d.FmChannels[0].Valid == 0;
       },
       ZoneSettingLines("None", "Z")
           << SettingLine("General Settings", "FM Memory Channel", "1", "None") << alarm("B")},
      // A text is cut to its field's bytes, never within a double-byte character.
      {"texts longer than their fields",
       {{kChannels, {0, 1}, {{"1", "ABCDEFGHIJKLMNOPQRST"}, {"2", "ABCDEFGHIJKLMNO" + wideName}}},
        {kZones, {0, 1, 2}, {{"1", "Zone of a long name", "ABCDEFGHIJKLMNOP"}}},
        {kContacts, {0, 1, 3}, {{"1", "7", "Contact 123456789"}}}},
       {{kChannels, 1, 1, "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOP"},
        {kChannels, 2, 1, "ABCDEFGHIJKLMNO" + wideName, "ABCDEFGHIJKLMNO"},
        {kZones, 1, 1, "Zone of a long name", "Zone of a long n"},
        {kContacts, 1, 3, "Contact 123456789", "Contact 12345678"}},
       [](const model::DataSet& d) {
         return d.Channels[0].Valid == 1 && d.Zones[0].Valid == 1 && d.Zones[0].CHs == 1 &&
                d.Contacts[0].Valid == 1;
       },
       zonesAndAlarm("Zone of a long n", "ABCDEFGHIJKLMNOP")},
      // A text that names no entry of its list takes the list's default.
      {"enumerated cells that name no entry",
       {{kContacts, {0, 1, 3, 8, 9}, {{"1", "7", "Ann", "Groups", "Loud"}}}},
       WithNewChannelsCalling({{kContacts, 1, 8, "Groups", lists::CellText(Text(20550))},
                               {kContacts, 1, 9, "Loud", lists::CellText(Text(20553))}},
                              "Ann"),
       [](const model::DataSet& d) {
         return d.Contacts[0].Valid == 1 && d.Contacts[0].Call_Type == 0 && d.Contacts[0].Ring == 0;
       }},
      // A signalling reference to an entry not in use keeps pointing at one in use.
      {"a DTMF ID naming a code not in use",
       {{kChannels, {0, 1, 14}, {{"1", "D", "16"}}}},
       {{kChannels, 1, 14, "16", "1"}},
       [](const model::DataSet& d) { return d.Channels[0].DTMFCode == 0; },
       {alarm("D")}},
      // A cell that gives no value of its column (no number, no tone, no slot,
      // no standard) takes what such a cell gives, and is named; the texts the
      // export writes, and shorter DCS codes, are not. A DCS code reads one to
      // three digits after the "D": "D23N" reads no digits, "D0234" three.
      {"cells that give no value of their column",
       {{kChannels,
         {0, 1, 7, 8, 14, 18, 19, 27, 31},
         {{"1", "A", "Tone", "D9X", "x", "x", "3", "On", "88.5 Hz"},
          {"2", "B", "D23", "D754I", "", "", "2", "Off", ""},
          {"3", "C", "D23N", "D0234"}}},
        {kZones, {0, 1, 2}, {{"1", "Z", "A"}}},
        {kScanLists, {0, 1, 2, 8}, {{"1", "S", "A", "soon"}}},
        {kFiveTone, {0, 1, 2, 3}, {{"1", "123", "Unknown", "long"}}}},
       {{kChannels, 1, 7, "Tone", lists::CellText(Text(10050))},
        {kChannels, 1, 8, "D9X", "D000N"},
        {kChannels, 1, 14, "x", "1"},
        {kChannels, 1, 18, "x", "0"},
        {kChannels, 1, 19, "3", "1"},
        {kChannels, 1, 27, "On", "Off"},
        {kChannels, 1, 31, "88.5 Hz", "251.1"},
        {kChannels, 3, 7, "D23N", "D000N"},
        {kChannels, 3, 8, "D0234", "D023N"},
        {kScanLists, 1, 8, "soon", "2.0"},
        {kFiveTone, 1, 2, "Unknown", "ZVEI1"},
        {kFiveTone, 1, 3, "long", "70"}},
       [](const model::DataSet& d) {
         const model::CHData& a = d.Channels[0];
         const model::CHData& b = d.Channels[1];
         const model::Tone5Entry& code = d.Header.Tone5.Info[0];
         return a.Dec_Type == 0 && a.Enc_Type == 2 && a.Enc_DCS == 0 && a.DTMFCode == 0 &&
                a.CC == 0 && a.Slot == 0 && a.EMG_Key == 0 && a.Define_CTCSS == 2511 &&
                b.Dec_Type == 2 && b.Dec_DCS == 023 && b.Enc_DCS == 0754 + 512 && b.Slot == 1 &&
                d.Channels[2].Dec_DCS == 0 && d.Channels[2].Enc_DCS == 023 &&
                d.ScanLists[0].ScanSet.Scn_LookBackTimeA == 20 && code.Valid == 1 &&
                code.ToneSet == 0 && code.ToneLong == 70;
       },
       zonesAndAlarm("Z", "A")},
      // A cell naming a contact, radio ID, list or call target that the merge
      // does not find takes its fallback (the first in use, or none), and is
      // named; an empty cell and the texts the export writes for none are not.
      // A quick call not in use keeps its number, which the export shows as none.
      {"names that find nothing",
       {{kContacts, {0, 1, 3}, {{"1", "7", "Ann"}}},
        {kRadioIds, {0, 1, 2}, {{"1", "100", "Me"}}},
        {kChannels,
         {0, 1, 9, 10, 20, 21},
         {{"1", "A", "Nobody", "Nobody", "Nowhere", "No group"},
          {"2", "B", "", "", Text(20089), Text(20089)}}},
        {kOneKeys,
         {1, 3, 4},
         {{Text(30354), Text(30356), "Off;"},
          {Text(30354), Text(30356), "QuickCall 3"},
          {Text(30354), Text(30357), "Nobody"},
          {Text(30354), Text(30357), "Ann"},
          {Text(30354), Text(30356), Text(30350)}}}},
       {{kChannels, 1, 9, "Nobody", "Ann"},
        {kChannels, 1, 10, "Nobody", "Me"},
        {kChannels, 1, 20, "Nowhere", lists::CellText(Text(20089))},
        {kChannels, 1, 21, "No group", lists::CellText(Text(20089))},
        // An empty name finds nothing either: the first in use is named.
        {kChannels, 2, 9, "", "Ann"},
        {kChannels, 2, 10, "", "Me"},
        {kOneKeys, 1, 4, "Off;", lists::CellText(Text(30350))},
        {kOneKeys, 2, 4, "QuickCall 3", lists::CellText(Text(30350))},
        {kOneKeys, 3, 4, "Nobody", lists::CellText(Text(30350))}},
       [](const model::DataSet& d) {
         const model::CHData& a = d.Channels[0];
         const auto& keys = d.Header.OneKey.OneKeys;
         return a.Call_ID == 0 && a.Own_ID == 0 && a.ScanList == 255 && a.GroupID == 0 &&
                d.Channels[1].Valid == 1 && keys[0].CallList == 0 && keys[1].CallList == 3 &&
                keys[2].CallList == 0 && keys[3].CallList == 1;
       },
       {alarm("A")}},
      {"a one-key message beyond 16 bits or no number: 0",
       {{kOneKeys, {6}, {{"70000"}, {"0\x15"}}}},
       {{kOneKeys, 1, 6, "70000", "0"}, {kOneKeys, 2, 6, "0\x15", "0"}},
       [](const model::DataSet& d) { return d.Header.OneKey.OneKeys[0].Content_ID == 0; }},
  };
  ExpectFittingRuns(runs);
}

// The wording of a line, once in full.
TEST_F(ImportFittingTest, ALineNamesTheFileRowColumnAndBothValues) {
  const QStringList paths =
      WriteFiles({{kChannels, {0, 1, 2}, {{"1", "Far", "999.00000"}, {"2", "In", "440"}}}});
  lists::RunListImport(paths);
  // New data's digital alarm showed its channel 1, and shows the file's first.
  EXPECT_EQ(Messages(),
            QStringList{QStringLiteral("Import Complete!\r\n\r\nThe import stored these values "
                                       "otherwise than the files give them, left these rows out, "
                                       "or changed these lists:\r\n") +
                        QStringLiteral("Alarm Settings, Digital Alarm, Emergency Channel: "
                                       "\"Channel 1\" is now \"Far\"\r\n") +
                        paths[kChannels] +
                        QStringLiteral(", row 1, Receive Frequency: \"999.00000\" was stored as "
                                       "\"480.00000\"")});
}

// A row whose cell cannot be read at all is left out, not committed half
// filled; the rows before it are committed, the rows after it are not read.
// The read failure's message keeps its words, with where and why the reading
// stopped after them; the closing message names the same beside the file, and
// no other line names that row.
TEST_F(ImportFittingTest, ARowFailingInTheMiddleOfAFileIsLeftOut) {
  const QStringList paths = WriteFiles(
      {{kChannels,
        {0, 1, 2, 33},
        {{"1", "One", "430", "0"}, {"2", "Two", "431", "x"}, {"3", "Three", "432", "0"}}}});
  const QString path = paths[kChannels];
  const lists::ListRunResult result = lists::RunListImport(paths);
  EXPECT_EQ(result.end, ListRunEnd::Completed);
  EXPECT_EQ(result.failedFiles, QStringList{path});
  const QString caption = lists::CellText(Header(kChannels, 33));
  const QString stop = QStringLiteral("row 2: its ") + caption +
                       QStringLiteral(" cell \"x\" holds no value this column can take");
  EXPECT_EQ(
      Messages(),
      QStringList({QStringLiteral("ImportFromFileErrorr---0--") + path +
                       QStringLiteral("\r\nReading stopped at ") + stop,
                   FailedImport({path + QStringLiteral(", ") + stop}) + QStringLiteral("\r\n\r\n") +
                       Changes({SettingLine("Alarm Settings", "Digital Alarm, Emergency Channel",
                                            "Channel 1", "One")})}));
  EXPECT_EQ(LiveName(kChannels, 0), QStringLiteral("One"));
  EXPECT_EQ(model::Working().Channels[1].Valid, 0);
  EXPECT_EQ(model::Working().Channels[2].Valid, 0);
  testsupport::ExpectWriteImageBuilds(notifier_);
}

// The closing message names the first 50 changes and counts the rest.
TEST_F(ImportFittingTest, AtMostFiftyLinesAndACountOfTheRest) {
  RunFile file{kChannels, {0, 1, 2}, {}};
  for (int row = 1; row <= 60; ++row)
    file.rows.push_back({QByteArray::number(row), "C" + QByteArray::number(row), "999"});
  const QStringList paths = WriteFiles({file});
  const lists::ListRunResult result = lists::RunListImport(paths);
  // The setting line stands first, never cut.
  QStringList lines = {
      SettingLine("Alarm Settings", "Digital Alarm, Emergency Channel", "Channel 1", "C1")};
  for (int row = 1; row <= 50; ++row)
    lines << ChangeIn(paths[kChannels], kChannels, row, 2, "999", QStringLiteral("480.00000"));
  EXPECT_EQ(Messages(), QStringList{QStringLiteral("Import Complete!\r\n\r\n") + Changes(lines) +
                                    QStringLiteral("\r\n") + model::LangText(98913).arg(10)});
  EXPECT_EQ(result.changes.Count(), 61);
  // The next run starts without them.
  ClearMessages();
  lists::RunListImport(WriteFiles({{kChannels, {0, 1, 2}, {{"1", "In", "440"}}}}));
  EXPECT_EQ(Messages(),
            QStringList{QStringLiteral("Import Complete!\r\n\r\n") +
                        Changes({SettingLine("Alarm Settings", "Digital Alarm, Emergency Channel",
                                             "C1", "In")})});
}

}  // namespace liststest::importfitting
