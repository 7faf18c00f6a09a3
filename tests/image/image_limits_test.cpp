// The walk over what the write image takes: every value a converter refuses,
// or that reaches into another field's bits, is found by part, record and
// field, brought into range without touching any value in range, and the
// image then builds. A build that fails names the value in one box.
#include "image/image_limits.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "image/field_codec.h"
#include "image/whole_image.h"
#include "image/whole_image_fixture.h"
#include "model/channel_template.h"
#include "model/lang_text.h"
#include "platform/codec.h"
#include "support/data_set_bytes.h"

namespace image {
namespace {

using namespace wholeimage;
using platform::SetFixedText;

// One value the image cannot take: where it goes in, the misfit the walk
// reports, whether the converters refuse it outright (a value that spills
// into another field's bits is written, wrongly), and what fitting makes of it.
struct Case {
  const char* what;
  // Must cause exactly one misfit, in a value no other case touches, because one test puts all
  // cases into the same data and compares the counts.
  std::function<void(DataSet&)> put;
  model::RecordPart part;
  // Counted from 1, so index 0 of a list is record 1; 0 stands for settings that are not a
  // numbered record of a list.
  int32_t record;
  const char* field;
  bool refused;
  // Run on the data after fitting. It often checks Valid too, which tells a record that was
  // repaired from one that was given up.
  std::function<bool(const DataSet&)> fitted;
};

// Built once and shared by the tests. The functions capture nothing and work only on the set
// handed to them, so the order of the cases carries no hidden state.
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"channel power in 2 bits", [](DataSet& d) { d.Channels[0].Power = 7; }, model::kPartChannels,
       1, "Power", false,
       [](const DataSet& d) { return d.Channels[0].Power >= 0 && d.Channels[0].Power <= 3; }},
      {"channel bandwidth beyond its byte", [](DataSet& d) { d.Channels[1].WN = 16; },
       model::kPartChannels, 2, "WN", true, [](const DataSet& d) { return d.Channels[1].WN <= 3; }},
      {"channel CTCSS beyond a byte", [](DataSet& d) { d.Channels[2].Dec_CTCSS = 300; },
       model::kPartChannels, 3, "Dec_CTCSS", true,
       [](const DataSet& d) { return d.Channels[2].Dec_CTCSS <= 255; }},
      {"channel DCS below 0", [](DataSet& d) { d.Channels[3].Enc_DCS = -2; }, model::kPartChannels,
       4, "Enc_DCS", true, [](const DataSet& d) { return d.Channels[3].Enc_DCS >= 0; }},
      {"channel 2-tone decode group beyond a byte",
       [](DataSet& d) { d.Channels[4].R2ToneDecGroup = 300; }, model::kPartChannels, 5,
       "R2ToneDecGroup", true,
       [](const DataSet& d) { return d.Channels[4].R2ToneDecGroup <= 256; }},
      {"channel receive frequency of nine digits",
       [](DataSet& d) { d.Channels[5].RX_Fre = 1000.0; }, model::kPartChannels, 6, "RX_Fre", true,
       [](const DataSet& d) { return d.Channels[5].Valid == 0; }},
      {"channel offset of nine digits", [](DataSet& d) { d.Channels[6].Offset_Fre = -1.0; },
       model::kPartChannels, 7, "Offset_Fre", true,
       [](const DataSet& d) { return d.Channels[6].Valid > 0 && d.Channels[6].Offset_Fre >= 0; }},
      {"channel ranging flag in 1 bit", [](DataSet& d) { d.Channels[7].link_measure = 2; },
       model::kPartChannels, 8, "link_measure", false,
       [](const DataSet& d) { return d.Channels[7].link_measure <= 1; }},
      // Written without a refusal, but read back as 0.
      {"channel APRS report number in 3 bits", [](DataSet& d) { d.Channels[8].DigiAprsUpNum = 8; },
       model::kPartChannels, 9, "DigiAprsUpNum", false,
       [](const DataSet& d) {
         // 8 is binary 1000, so its low three bits are 0. Fitting takes the channel template's
         // number instead of those cut bits.
         return d.Channels[8].DigiAprsUpNum == model::ChannelTemplate().DigiAprsUpNum;
       }},
      {"radio ID beyond 8 digits", [](DataSet& d) { d.RadioIds[1].Code = 100000000; },
       model::kPartRadioIds, 2, "Code", true,
       [](const DataSet& d) { return d.RadioIds[1].Valid == 0; }},
      {"radio ID colour code beyond a byte", [](DataSet& d) { d.RadioIds[2].CC = 300; },
       model::kPartRadioIds, 3, "CC", true,
       [](const DataSet& d) { return d.RadioIds[2].Valid > 0 && d.RadioIds[2].CC <= 255; }},
      {"a VFO as a zone member", [](DataSet& d) { d.Zones[0].CH_Index[2] = 4000; },
       model::kPartZones, 1, "CH_Index", true,
       [](const DataSet& d) {
         // The member is taken out and the rest move up: slot 2 now holds channel index 3, the
         // count drops by one and the freed last slot becomes -1.
         return d.Zones[0].CHs == kZoneSize - 1 && d.Zones[0].CH_Index[2] == 3 &&
                d.Zones[0].CH_Index[kZoneSize - 1] == -1;
       }},
      {"zone member count beyond 250",
       [](DataSet& d) {
         // The slots are filled with one usable channel, so the count is the only misfit; the
         // repeated member is not reported. Fitting cuts 300 to 250.
         d.Zones[1].CHs = 300;
         std::fill(d.Zones[1].CH_Index.begin(), d.Zones[1].CH_Index.end(), int16_t{7});
       },
       model::kPartZones, 2, "CHs", true, [](const DataSet& d) { return d.Zones[1].CHs == 250; }},
      {"a VFO as a scan-list member", [](DataSet& d) { d.ScanLists[0].CH_Index[1] = 4001; },
       model::kPartScanLists, 1, "CH_Index", true,
       [](const DataSet& d) {
         // Channel and zone index of a member share a slot, so both columns have to move up
         // together when slot 1 is taken out.
         const model::ScanData& s = d.ScanLists[0];
         return s.CHs == kScanSize - 1 && s.CH_Index[1] == 4 && s.Zone_Index[1] == 0;
       }},
      {"scan-list member in no zone", [](DataSet& d) { d.ScanLists[1].Zone_Index[0] = -1; },
       model::kPartScanLists, 2, "Zone_Index", true,
       [](const DataSet& d) { return d.ScanLists[1].CHs == kScanSize - 1; }},
      {"address-book count beyond the number", [](DataSet& d) { d.AddressBook[0].Num = 9; },
       model::kPartAddressBook, 1, "Num", true,
       [](const DataSet& d) {
         // The count follows the number and the entry is kept, since the digits themselves are
         // usable.
         return d.AddressBook[0].Valid > 0 &&
                d.AddressBook[0].Num == platform::FixedText(d.AddressBook[0].CallID).size();
       }},
      {"address-book number with a letter",
       [](DataSet& d) {
         // The count of 4 matches the text, so the letter alone is at fault. A number cannot be
         // repaired digit by digit without naming someone else, so the entry becomes unused.
         SetFixedText(d.AddressBook[1].CallID, u"12A4");
         d.AddressBook[1].Num = 4;
       },
       model::kPartAddressBook, 2, "CallID", true,
       [](const DataSet& d) { return d.AddressBook[1].Valid == 0; }},
      {"message state beyond a byte", [](DataSet& d) { d.PresetSms()[0].MsgState = 300; },
       model::kPartPresetMessages, 1, "MsgState", true,
       [](const DataSet& d) { return d.PresetSms()[0].MsgState == 0; }},
      {"message number below 0", [](DataSet& d) { d.PresetSms()[1].MsgCode = -1; },
       model::kPartPresetMessages, 2, "MsgCode", true,
       [](const DataSet& d) {
         // Here the record stays in use and only the number falls back to 0, unlike a contact with
         // an ID below 0, which is given up.
         return d.PresetSms()[1].Valid > 0 && d.PresetSms()[1].MsgCode == 0;
       }},
      {"FM frequency of seven digits", [](DataSet& d) { d.FmChannels[0].RxFre = 20000.0; },
       model::kPartFmChannels, 1, "RxFre", true,
       [](const DataSet& d) { return d.FmChannels[0].Valid == 0; }},
      {"general setting beyond a byte", [](DataSet& d) { d.Header.Option.TOT = 300; },
       model::kPartOptions, 0, "TOT", true,
       [](const DataSet& d) { return d.Header.Option.TOT >= 0 && d.Header.Option.TOT <= 255; }},
      {"message ring below 0", [](DataSet& d) { d.Header.Option.MsgRing = -1; },
       model::kPartOptions, 0, "MsgRing", true,
       [](const DataSet& d) { return d.Header.Option.MsgRing >= 0; }},
      {"lock flag in 1 bit", [](DataSet& d) { d.Header.Option.Knob_Lock = 2; }, model::kPartOptions,
       0, "Knob_Lock", false, [](const DataSet& d) { return d.Header.Option.Knob_Lock <= 1; }},
      // The last flag of its byte has four bits to the byte's end, of which
      // a read gives back one.
      {"lock flag read back from 1 bit", [](DataSet& d) { d.Header.Option.ForcedLock = 11; },
       model::kPartOptions, 0, "ForcedLock", false,
       [](const DataSet& d) { return d.Header.Option.ForcedLock <= 1; }},
      {"setting beyond the bits a read gives back", [](DataSet& d) { d.Header.Option.MaxVol = 16; },
       model::kPartOptions, 0, "MaxVol", false,
       [](const DataSet& d) { return d.Header.Option.MaxVol <= 15; }},
      // The radio takes the lowest bit, which the data keep.
      {"setting written through a mask", [](DataSet& d) { d.PowerOn.StartChUse = 3; },
       model::kPartOptions, 0, "StartChUse", false,
       [](const DataSet& d) { return d.PowerOn.StartChUse == 1; }},
      {"auto-repeater frequency below 0", [](DataSet& d) { d.AutoRepFreq[2] = -1.0; },
       model::kPartAutoRepRange, 0, "AutoRepFreq", true,
       [](const DataSet& d) { return d.AutoRepFreq[2] >= 0; }},
      {"prompt tone beyond 16 bits", [](DataSet& d) { d.ToneTip.O[3].Freq = 70000; },
       model::kPartPromptTones, 0, "Freq", true,
       [](const DataSet& d) { return d.ToneTip.O[3].Freq <= 65535; }},
      {"power-on text with a double-byte character",
       [](DataSet& d) { SetFixedText(d.Header.Option.Start_Char, u"AB中C"); }, model::kPartOptions,
       0, "Start_Char", true,
       [](const DataSet& d) {
         // One question mark stands for the whole character, not one for each of its two bytes, so
         // the text becomes four characters long.
         return platform::FixedText(d.Header.Option.Start_Char) == QStringLiteral("AB?C");
       }},
      {"APRS ID below 0", [](DataSet& d) { d.APRS.DigiUpId = -5; }, model::kPartAprs, 0, "DigiUpId",
       true, [](const DataSet& d) { return d.APRS.DigiUpId >= 0; }},
      {"5-tone setting beyond a byte", [](DataSet& d) { d.Header.Tone5.FirstDelay = 300; },
       model::kPartTone5, 0, "FirstDelay", true,
       [](const DataSet& d) { return d.Header.Tone5.FirstDelay <= 255; }},
      {"5-tone own code with a letter",
       [](DataSet& d) { SetFixedText(d.Header.Tone5.UncodeTones2, u"12X45"); }, model::kPartTone5,
       0, "UncodeTones2", true,
       [](const DataSet& d) {
         // The letter turns into 0 and its neighbours keep their places: 12X45 becomes 12045. List
         // codes are treated differently and end before the first stray character.
         return platform::FixedText(d.Header.Tone5.UncodeTones2) == QStringLiteral("12045");
       }},
      {"5-tone user tone below 0", [](DataSet& d) { d.Header.Tone5.DefineTS[3] = -1; },
       model::kPartTone5, 0, "DefineTS", true,
       [](const DataSet& d) { return d.Header.Tone5.DefineTS[3] >= 0; }},
      {"5-tone code that is no hex digit",
       [](DataSet& d) {
         // Code and count agree at four, so the only misfit is G, which is no hex digit.
         SetFixedText(d.Header.Tone5.Info[7].Tones, u"12G4");
         d.Header.Tone5.Info[7].ToneCount = 4;
       },
       model::kPartTone5, 8, "Tones", true,
       [](const DataSet& d) {
         // Cut before the G, with text and count shortened together: "12" and 2.
         const model::Tone5Entry& e = d.Header.Tone5.Info[7];
         return e.ToneCount == 2 && platform::FixedText(e.Tones) == QStringLiteral("12");
       }},
      // The stored form: code and count agree, lower-case digits as capitals.
      {"5-tone code in lower case",
       [](DataSet& d) {
         // The count of 5 matches the text, which leaves the lower-case letters as the only thing
         // to change.
         SetFixedText(d.Header.Tone5.Info[8].Tones, u"12abc");
         d.Header.Tone5.Info[8].ToneCount = 5;
         d.Header.Tone5.Info[8].Valid = 1;
       },
       model::kPartTone5, 9, "Tones", false,
       [](const DataSet& d) {
         const model::Tone5Entry& e = d.Header.Tone5.Info[8];
         return e.ToneCount == 5 && platform::FixedText(e.Tones) == QStringLiteral("12ABC");
       }},
      {"5-tone code longer than its count",
       [](DataSet& d) {
         // Six digits against a count of 3. The count decides, so the text is cut to "123" and the
         // count stays.
         SetFixedText(d.Header.Tone5.Info[9].Tones, u"123456");
         d.Header.Tone5.Info[9].ToneCount = 3;
         d.Header.Tone5.Info[9].Valid = 1;
       },
       model::kPartTone5, 10, "Tones", false,
       [](const DataSet& d) {
         const model::Tone5Entry& e = d.Header.Tone5.Info[9];
         return e.ToneCount == 3 && platform::FixedText(e.Tones) == QStringLiteral("123");
       }},
      {"5-tone entry in-use word below 0", [](DataSet& d) { d.Header.Tone5.Info[50].Valid = -1; },
       model::kPartTone5, 51, "Valid", true,
       [](const DataSet& d) { return d.Header.Tone5.Info[50].Valid == 0; }},
      {"2-tone tone beyond 16 bits of tenths",
       [](DataSet& d) { d.Header.Tone2.Inf[5].SecondTone = 7000.0; }, model::kPartTone2, 6,
       "SecondTone", true, [](const DataSet& d) { return d.Header.Tone2.Inf[5].Valid == 0; }},
      {"2-tone decode name with a double-byte character",
       [](DataSet& d) { SetFixedText(d.Tone2Decode[3].ToneShow, u"解码"); },
       model::kPartTone2Decodes, 4, "ToneShow", true,
       [](const DataSet& d) {
         // Two double-byte characters give two question marks.
         return platform::FixedText(d.Tone2Decode[3].ToneShow) == QStringLiteral("??");
       }},
      {"DTMF answer below 0", [](DataSet& d) { d.Header.DTMF.UncodeAck = -5; }, model::kPartDtmf, 0,
       "UncodeAck", true, [](const DataSet& d) { return d.Header.DTMF.UncodeAck >= 0; }},
      // One number: not digit by digit, but new data's own ID.
      {"DTMF own ID with a letter", [](DataSet& d) { SetFixedText(d.Header.DTMF.ID, u"1A5"); },
       model::kPartDtmf, 0, "ID", true,
       [](const DataSet& d) {
         // The whole ID is replaced: keeping the digits of "1A5" would make up a number that
         // nobody entered.
         return platform::FixedText(d.Header.DTMF.ID) == QStringLiteral("000");
       }},
      {"DTMF code longer than its digits", [](DataSet& d) { d.Header.DTMF.EncInfo[4].Length = 9; },
       model::kPartDtmf, 5, "EncInfo", true,
       [](const DataSet& d) { return d.Header.DTMF.EncInfo[4].Length == 4; }},
      // "*" and "#" are the digits E and F, a lower-case digit its capital.
      {"DTMF stun code of star and hash keys",
       [](DataSet& d) {
         // Sixteen keys fill the code completely. The converter refuses star and hash, so without
         // fitting this code stops the build.
         SetFixedText(d.Header.DTMF.Stun.Code, u"*#*#*#*#12345678");
         d.Header.DTMF.Stun.Length = 16;
       },
       model::kPartDtmf, 0, "Stun", true,
       [](const DataSet& d) {
         // Each star becomes E and each hash F, one for one, so the length stays 16.
         return platform::FixedText(d.Header.DTMF.Stun.Code) ==
                    QStringLiteral("EFEFEFEF12345678") &&
                d.Header.DTMF.Stun.Length == 16;
       }},
      // Written as it is, but read back in capitals.
      {"DTMF code in lower case",
       [](DataSet& d) {
         // The converter takes a lower-case digit by its value, so "a" is stored as 10 and comes
         // back as "A". The build therefore succeeds, but the data would not match what is read.
         SetFixedText(d.Header.DTMF.EncInfo[2].Code, u"1abc");
         d.Header.DTMF.EncInfo[2].Length = 4;
       },
       model::kPartDtmf, 3, "EncInfo", false,
       [](const DataSet& d) {
         // Only the start is compared, as Length and not the text says where the code ends.
         return platform::FixedText(d.Header.DTMF.EncInfo[2].Code).startsWith(u"1ABC") &&
                d.Header.DTMF.EncInfo[2].Length == 4;
       }},
      {"DTMF code of a stray character",
       [](DataSet& d) {
         // Mixes the three kinds of character: "a" has a capital, the star stands for a digit and
         // X stands for nothing.
         SetFixedText(d.Header.DTMF.EncInfo[6].Code, u"1a*X#");
         d.Header.DTMF.EncInfo[6].Length = 5;
       },
       model::kPartDtmf, 7, "EncInfo", true,
       [](const DataSet& d) {
         // The characters before X are converted, 1, A and E, and Length drops from 5 to 3. Unlike
         // a 5-tone code, the text is not cut: X stays behind the counted digits.
         return platform::FixedText(d.Header.DTMF.EncInfo[6].Code).startsWith(u"1AEX") &&
                d.Header.DTMF.EncInfo[6].Length == 3;
       }},
      {"alarm setting beyond a byte", [](DataSet& d) { d.Header.Alert.AloneTime = 300; },
       model::kPartAlarm, 0, "AloneTime", true,
       [](const DataSet& d) { return d.Header.Alert.AloneTime <= 255; }},
      {"alarm channel below 0", [](DataSet& d) { d.Header.Alert.DigiChan = -1; }, model::kPartAlarm,
       0, "DigiChan", true, [](const DataSet& d) { return d.Header.Alert.DigiChan >= 0; }},
      {"alarm call ID below 0", [](DataSet& d) { d.Header.Alert.AlarmCall.Code = -1; },
       model::kPartAlarm, 0, "Code", true,
       [](const DataSet& d) { return d.Header.Alert.AlarmCall.Code >= 0; }},
      {"one-touch kind beyond a byte", [](DataSet& d) { d.Header.OneKey.OneKeys[17].Kind = 300; },
       model::kPartOneTouch, 18, "Kind", true,
       [](const DataSet& d) { return d.Header.OneKey.OneKeys[17].Kind <= 255; }},
      {"quick-call kind below 0", [](DataSet& d) { d.Header.OneKey.Q_Call[2].Kind = -1; },
       model::kPartOneTouch, 0, "Q_Call.Kind", true,
       [](const DataSet& d) { return d.Header.OneKey.Q_Call[2].Kind >= 0; }},
      {"encryption key below 0", [](DataSet& d) { d.EncryptionKeys[3].Code_N = -1; },
       model::kPartEncryptionKeys, 4, "Code_N", true,
       [](const DataSet& d) { return d.EncryptionKeys[3].Code_N == 0xFFFF; }},
      {"auto-repeater offset below 0", [](DataSet& d) { d.AutoRepFreqs[9] = -0.5; },
       model::kPartAutoRepOffsets, 10, "AutoRepFreqs", true,
       [](const DataSet& d) { return d.AutoRepFreqs[9] == 0; }},
      {"contact call type beyond a byte", [](DataSet& d) { d.Contacts[3].Call_Type = 300; },
       model::kPartContacts, 4, "Call_Type", true,
       [](const DataSet& d) { return d.Contacts[3].Valid > 0 && d.Contacts[3].Call_Type == 0; }},
      {"contact ID below 0", [](DataSet& d) { d.Contacts[4].Code = -1; }, model::kPartContacts, 5,
       "Code", true, [](const DataSet& d) { return d.Contacts[4].Valid == 0; }},
      {"friend mark beyond 4 bits", [](DataSet& d) { d.RX_Contacts[2].MyFriend = 20; },
       model::kPartDmrIds, 3, "MyFriend", true,
       [](const DataSet& d) { return d.RX_Contacts[2].MyFriend == 0; }},
  };
  return cases;
}

// Runs the walk on a filled data set with both parts chosen for the write. A notifier that records
// its texts stands in for the message boxes, so a test can tell a box that was shown from a
// failure that was only kept in the state.
class ImageLimitsTest : public WholeImageTest {
 protected:
  void SetUp() override {
    WholeImageTest::SetUp();
    MakeRichDataSet();
    ChooseBoth();
    // Copied last, after the set is filled, so that a test can compare against the data exactly as
    // it started.
    rich_ = std::make_unique<DataSet>(Set());
  }

  // The misfits a fitting of the working data reports.
  static std::vector<ImageMisfit> Fit() {
    std::vector<ImageMisfit> misfits;
    // Fitting changes the working data as it reports. A test that needs the misfit beforehand must
    // ask FirstImageMisfit, which leaves the data alone.
    FitImageLimits(Set(), [&misfits](const ImageMisfit& m) { misfits.push_back(m); });
    return misfits;
  }

  // The filled set as it was before the test's own changes.
  std::unique_ptr<DataSet> rich_;
  // Declared before the scope that holds its address: members are destroyed in reverse order, so
  // the scope ends while the notifier still exists.
  platform::RecordingNotifier notifier_;
  platform::ScopedNotifier scope_{&notifier_};
};

// Guards against fitting too much: neither the filled set nor newly initialised data may be
// reported or altered by a single byte outside the audio.
TEST_F(ImageLimitsTest, DataTheImageTakesIsLeftAsItIs) {
  EXPECT_FALSE(FirstImageMisfit());
  EXPECT_TRUE(Fit().empty());
  EXPECT_TRUE(testsupport::SameBytesButAudio(Set(), *rich_));
  model::InitAllData();
  // InitAllData replaced the working data, so the comparison needs a copy of its own.
  const auto newData = std::make_unique<DataSet>(Set());
  EXPECT_TRUE(Fit().empty());
  EXPECT_TRUE(testsupport::SameBytesButAudio(Set(), *newData));
}

// The cases one after another on the same data: each changes a record of its
// own, and its fitting leaves the data as the image takes them again.
TEST_F(ImageLimitsTest, EachValueIsNamedFittedAndTheImageThenBuilds) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.what);
    c.put(Set());
    const std::optional<ImageMisfit> first = FirstImageMisfit();
    // Stops the test here if nothing was found, because the lines below read the value.
    ASSERT_TRUE(first);
    EXPECT_EQ(first->part, c.part);
    EXPECT_EQ(first->record, c.record);
    // Compared as text, since the two names need not be the same pointer.
    EXPECT_STREQ(first->field, c.field);

    // A build refuses the value with one box, held until the session is over.
    if (c.refused) {
      // Forgets the texts of earlier cases, so that the check below speaks for this build alone.
      notifier_.Clear();
      // The build must leave the refused value in the data, or the fitting below would find
      // nothing to report.
      BuildCommData();
      EXPECT_FALSE(State().buildOk);
      // The kept text has two lines: the general failure message, then the misfit as MisfitText
      // words it.
      EXPECT_EQ(State().buildFailure,
                model::LangText(98962) + QStringLiteral("\r\n") + MisfitText(*first));
      // Nothing may be shown during the build; the text only waits in the state.
      EXPECT_TRUE(notifier_.Texts().isEmpty()) << notifier_.Texts().join(u'|').toStdString();
    }

    // Fitted, the walk finds nothing more: the image builds (as the test of
    // every value at once shows).
    const std::vector<ImageMisfit> misfits = Fit();
    // Exactly one report, so a repair such as taking out a zone member does not count as a second
    // misfit. The check also guards the index below.
    ASSERT_EQ(misfits.size(), 1u);
    EXPECT_STREQ(misfits[0].field, c.field);
    EXPECT_TRUE(c.fitted(Set()));
    EXPECT_FALSE(FirstImageMisfit());
  }
}

// The cases together in one set: shows that the walk does not stop at its first find and that one
// repair does not disturb another.
TEST_F(ImageLimitsTest, EveryValueOfOneSetIsFittedInOneWalk) {
  for (const Case& c : Cases()) c.put(Set());
  // Looking for the first changes nothing.
  const auto before = std::make_unique<DataSet>(Set());
  // The search must find something here, or the comparison after it would prove nothing.
  ASSERT_TRUE(FirstImageMisfit());
  EXPECT_TRUE(testsupport::SameBytesButAudio(Set(), *before));
  // One report for each case. Fewer would mean that a value was missed or that two cases share
  // one; more, that a repair was reported as well.
  EXPECT_EQ(Fit().size(), Cases().size());
  for (const Case& c : Cases()) EXPECT_TRUE(c.fitted(Set())) << c.what;
  // A build over the repaired set proves what the walk claims: a value it overlooked and the
  // converters refuse would show up here.
  BuildCommData();
  EXPECT_TRUE(State().buildOk) << State().buildFailure.toStdString();
}

// A replacement value has to pass the same limits as the value it replaces; if it does not, 0 is
// used.
TEST_F(ImageLimitsTest, ADefaultTheImageCannotTakeEitherGivesZero) {
  // The template's power is itself beyond the field's bits.
  model::CHData& tpl = model::ChannelTemplate();
  // The template is shared by the whole program, so the test works on it and puts this copy back.
  const model::CHData kept = tpl;
  tpl.Power = 9;
  // 5 is above the field's highest value of 3, and so is the template's 9, which leaves 0.
  Set().Channels[0].Power = 5;
  Fit();
  // Put back before the check, so the template is whole again whatever the check finds.
  tpl = kept;
  EXPECT_EQ(Set().Channels[0].Power, 0);
}

TEST_F(ImageLimitsTest, AListChannelTakesTheChannelTemplatesValues) {
  model::CHData& tpl = model::ChannelTemplate();
  const model::CHData kept = tpl;
  tpl.Type = 1;
  // In range and not 0, so the result tells the template's value from the fallback of 0.
  tpl.Power = 2;
  Set().Channels[0].Type = 5;
  Set().Channels[0].Power = 7;
  // Both fields are repaired in one walk, each from the template's field of the same name.
  Fit();
  tpl = kept;
  EXPECT_EQ(Set().Channels[0].Type, 1);
  EXPECT_EQ(Set().Channels[0].Power, 2);
}

// An import fits the lists it committed: their records, never a settings
// record or another list.
TEST_F(ImageLimitsTest, AWalkOfSomeListsTakesOnlyTheirRecords) {
  // Four misfits are set up, but only the one in 5-tone entry 8 lies in the list walked below.
  Set().Channels[0].Power = 7;
  Set().Header.Tone5.Info[7].ToneCount = 4;
  SetFixedText(Set().Header.Tone5.Info[7].Tones, u"12G4");
  // Belongs to the same part as the list but to its settings, so it shows that naming a part does
  // not bring in that part's settings record.
  Set().Header.Tone5.FirstDelay = 300;
  Set().Header.DTMF.TM = 300;
  // The caller names the lists it changed; the walk does not work them out.
  const model::RecordPart lists[] = {model::kPartTone5};
  std::vector<ImageMisfit> misfits;
  FitImageLimitsOf(Set(), lists, [&misfits](const ImageMisfit& m) { misfits.push_back(m); });
  ASSERT_EQ(misfits.size(), 1u);
  // Index 7 counted from 1.
  EXPECT_EQ(misfits[0].record, 8);
  EXPECT_EQ(Set().Header.Tone5.Info[7].ToneCount, 2);
  // The values outside the list keep their misfits, which a full walk would have repaired.
  EXPECT_EQ(Set().Channels[0].Power, 7);
  EXPECT_EQ(Set().Header.Tone5.FirstDelay, 300);
  EXPECT_EQ(Set().Header.DTMF.TM, 300);
}

// The field by the caption of its dialog, never by the record's member.
TEST_F(ImageLimitsTest, TheMisfitIsNamedByPartRecordAndFieldCaption) {
  // A list record puts its number after the part's name: part, " 1", colon, caption, value.
  EXPECT_EQ(MisfitText({model::kPartChannels, 1, "Power", QStringLiteral("7")}),
            model::LangText(98210) + QStringLiteral(" 1: Transmit Power 7"));
  // Record 0 is left out of the text, so the colon follows the part's name directly.
  EXPECT_EQ(MisfitText({model::kPartDtmf, 0, "TM", QStringLiteral("300")}),
            model::LangText(98963) + QStringLiteral(": Delay Before Sending (ms) 300"));
  // Quick calls and one-touch entries both have a Kind within one part. The longer field name
  // keeps them apart and leads to the quick call's caption.
  EXPECT_EQ(MisfitText({model::kPartOneTouch, 0, "Q_Call.Kind", QStringLiteral("-1")}),
            model::LangText(98225) + QStringLiteral(": Signalling -1"));
}

// A value that is not going to be written must not stop the write, even if the converters would
// refuse it.
TEST_F(ImageLimitsTest, OnlyTheChosenPartsAreLookedAtForAWrite) {
  Set().Channels[0].Dec_CTCSS = 300;
  Set().RX_Contacts[0].MyFriend = 20;
  // Takes the channels out of the write and leaves the digital contact list chosen by the fixture.
  State().TransferSelection[kSelOtherData] = 0;
  const std::optional<ImageMisfit> first = FirstImageMisfit();
  ASSERT_TRUE(first);
  // Finding the contact's value shows that the walk passed over the channel but still looked at
  // the chosen part.
  EXPECT_EQ(first->part, model::kPartDmrIds);
}

// The data are in range here, so the walk has no value to name and the text of the failed
// converter has to remain.
TEST_F(ImageLimitsTest, AFailureNoValueExplainsIsTheConvertersOwnBox) {
  // Replaces the channel converter by one that reports its name and fails, as a converter does on
  // a value it refuses.
  Seams().SetCommDataByChannel = [] {
    ReportWriterFailure("SetCommDataByChannel");
    return false;
  };
  BuildCommData();
  EXPECT_FALSE(State().buildOk);
  // The reported name with "Error" added, without the general message that goes before a named
  // misfit.
  EXPECT_EQ(State().buildFailure, QStringLiteral("SetCommDataByChannelError"));
  // This failure too is kept for later and not shown during the build.
  EXPECT_TRUE(notifier_.Texts().isEmpty());
}

}  // namespace
}  // namespace image
