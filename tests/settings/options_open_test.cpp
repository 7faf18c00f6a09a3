// The options editor as the dialog opens it: how stored values are shown,
// the tab enabling, the text boxes with their key table and checks, and what
// OK writes back into the working set.
#include <gtest/gtest.h>

#include <QByteArray>
#include <functional>

#include "datafile/change_test.h"
#include "model/model_globals.h"
#include "options_fixture.h"
#include "settings/options_editor.h"

namespace settingstest {
namespace {

using settings::CellKey;
using settings::kGpsTextBox;
using settings::kLimitBox;
using settings::kPasswordBox;
using settings::kPowerOnCellBox;
using settings::kToneDurationBox;
using settings::kToneFrequencyBox;
using settings::OptionsEditor;

// Drives an OptionsEditor directly, with no window, over the global working data set. A test
// stores values in the working set, calls Open(), acts on list entries or text boxes, and then
// checks the editor's entries, boxes and copies. Edits stay in the editor's copies until Ok()
// writes them, so dropping an editor without Ok() plays the part of Cancel. Several tests
// therefore compare the working set before and after Ok(). Values have to be stored before Open(),
// because that is where they are turned into shown entries.
template <size_t N>
QByteArray Field(const char (&field)[N]) {
  return QByteArray(field, N);
}

// The working set is global, so each test starts from the tables that SetUp puts back. Tests that
// reset the data themselves lose those tables and call UseTables() again if they need them.
class OptionsOpenTest : public OptionsTest {
 protected:
  void SetUp() override {
    OptionsTest::SetUp();
    // Runs after the base SetUp, so that the tables are laid over its data and not the other way
    // round.
    UseTables();
  }
  // The fixture's zones and offsets, FM channels 3, 6 and 10.
  static void UseTables() {
    UseZonesAndOffsets();
    NoFmChannels();
    // Indexes are 0-based: 2, 5 and 9 are the channels 3, 6 and 10. The first entry of an FM list
    // therefore stores 2, not 0.
    for (int n : {2, 5, 9}) W().FmChannels[n].Valid = 1;
  }
  // A reference into the working set, so an assignment through it changes the stored data at once,
  // past any editor.
  static model::OptionData& O() { return W().Header.Option; }
  // The records OK writes, as bytes.
  static QByteArray Written() {
    // Joins the raw bytes of the records into one array, so that a single comparison also catches
    // a change in a field that no setting shows.
    const model::DataSet& w = W();
    QByteArray bytes(reinterpret_cast<const char*>(&w.Header.Option), sizeof w.Header.Option);
    bytes.append(reinterpret_cast<const char*>(&w.PowerOn), sizeof w.PowerOn);
    bytes.append(reinterpret_cast<const char*>(&w.ToneTip), sizeof w.ToneTip);
    bytes.append(reinterpret_cast<const char*>(&w.AutoRepFreq), sizeof w.AutoRepFreq);
    return bytes.append(Field(w.GpsExampleText));
  }
  // The texts OK writes in their stored form.
  static void StoredTexts() {
    // An empty text is stored as a NUL followed by spaces, the form that
    // OkPacksTheTextsByteForByte expects from OK. Putting it there beforehand keeps OK's padding
    // from looking like a changed value in the byte comparison.
    editors::StoreFieldText(O().Password_Char, QString());
    editors::StoreFieldText(W().GpsExampleText, QString());
  }
  int Position(int n, const QString& text) const {
    return static_cast<int>(Entries(editor_, n).indexOf(text));
  }

  // Constructed with the fixture, before SetUp runs, so it knows nothing of a test's data until
  // the test calls Open().
  OptionsEditor editor_;
};

// For positions 0, 1, 2, the middle and the last of every list: values stored
// by one editor show as the same entries in the next and come back unchanged
// through OK.
TEST_F(OptionsOpenTest, EveryStoredValueInItsListShowsAndSurvivesOk) {
  StoredTexts();
  // The negative values are markers: -1 asks for the middle entry and -2 for the last.
  for (int k : {0, 1, 2, -1, -2}) {
    OptionsEditor scratch;
    scratch.MakeCopies();
    scratch.FillOptionLists();
    std::vector<int> chosen(static_cast<size_t>(scratch.Catalogue().Count()), -1);
    for (int n = 0; n < scratch.Catalogue().Count(); ++n) {
      const int count = static_cast<int>(scratch.Setting(n).list.entries.size());
      // With five entries, k -1 gives position 2 and k -2 gives 4. With two entries, k 2 is held
      // to 1, so short lists repeat their last entry instead of running past it.
      const int position = k == -1 ? count / 2 : k == -2 ? count - 1 : std::min(k, count - 1);
      scratch.Select(n, position);
    }
    // Read in a second pass, once every Select is done, so that a change one selection makes to
    // another setting is already in the expected positions.
    for (int n = 0; n < scratch.Catalogue().Count(); ++n) chosen[n] = Selected(scratch, n);
    // The scratch copies go straight into the working set without Ok(), so the bytes taken as the
    // reference do not depend on the function under test.
    O() = scratch.OptionCopy();
    W().PowerOn = scratch.PowerOnCopy();
    const QByteArray before = Written();

    OptionsEditor editor;
    editor.Open();
    for (int n = 0; n < editor.Catalogue().Count(); ++n) {
      // Settings that are never shown are left out of the entry comparison, but their stored bytes
      // still count in the comparison after Ok().
      if (editor.Catalogue().settings[n].show == settings::ShowKind::Never) continue;
      EXPECT_EQ(Selected(editor, n), chosen[n]) << "setting " << n << " k " << k;
    }
    editor.Ok();
    EXPECT_EQ(Written(), before) << "k " << k;
  }
}

TEST_F(OptionsOpenTest, AValueBeyondItsListOpensOnTheFirstEntryAndOkStoresIt) {
  // One bad value: store puts it into the working set, setting is the number of the list that
  // shows it, field reads it back, and afterOk is the field's value once OK has run.
  struct Case {
    const char* what;
    std::function<void()> store;
    int setting;
    std::function<int()> field;
    int afterOk;
  };
  // Turns a pointer to member into a reader. The record is looked up on each call, so the same
  // reader serves before and after the editor has written.
  auto o = [](auto member) { return [member] { return static_cast<int>(O().*member); }; };
  auto p = [](auto member) { return [member] { return static_cast<int>(W().PowerOn.*member); }; };
  using model::OptionData;
  using model::PowerOnChannel;
  // The last column is the value behind the first entry, not its position. That is why the hold
  // times end at 1, the ranging period at 5 and the FM channel at 2, while the others end at 0.
  const Case cases[] = {
      {"display mode 7", [] { O().DSP = 7; }, 0, o(&OptionData::DSP), 0},
      {"VOX delay 30", [] { O().VOX_Delay = 30; }, 4, o(&OptionData::VOX_Delay), 0},
      {"time zone -1", [] { O().TmZone = -1; }, 52, o(&OptionData::TmZone), 0},
      {"hold time 0", [] { O().GroupTalkHold = 0; }, 30, o(&OptionData::GroupTalkHold), 1},
      {"hold time 32", [] { O().PersonTalkHold = 32; }, 49, o(&OptionData::PersonTalkHold), 1},
      {"ranging 3", [] { O().MeasurePeriod = 3; }, 93, o(&OptionData::MeasurePeriod), 5},
      {"FM channel 151", [] { O().Work_FMCH = 150; }, 9, o(&OptionData::Work_FMCH), 2},
      {"long press function 12", [] { O().P2_L = 12; }, 23, o(&OptionData::P2_L), 0},
      {"function 50", [] { O().PF1_S = 50; }, 14, o(&OptionData::PF1_S), 0},
      {"empty offset", [] { O().UhfAutoRep = 77; }, 77, o(&OptionData::UhfAutoRep), 0},
      {"priority zone not in use", [] { O().PriZoneA = 2; }, 80, o(&OptionData::PriZoneA), 0},
      {"zone not in use", [] { O().Work_Zone1 = 4; }, 2, o(&OptionData::Work_Zone1), 0},
      {"power-on channel 9", [] { W().PowerOn.StartCurChan1 = 9; }, 107,
       p(&PowerOnChannel::StartCurChan1), 0},
      {"last heard 5", [] { W().PowerOn.LastHeardChanSet = 5; }, 110,
       p(&PowerOnChannel::LastHeardChanSet), 0},
  };
  for (const Case& c : cases) {
    // Each case starts from new data, so a value left by the case before cannot affect it. The
    // reset also drops the zones, offsets and FM channels, which have to be put back before the
    // bad value is stored.
    model::InitAllData();
    UseTables();
    c.store();
    const int stored = c.field();
    // Cancel: the working set keeps the value.
    {
      OptionsEditor editor;
      editor.Open();
      // Zero is the position in the list. The stored field still holds the bad value, as the check
      // after this block shows.
      EXPECT_EQ(Selected(editor, c.setting), 0) << c.what;
    }
    EXPECT_EQ(c.field(), stored) << c.what;
    OptionsEditor editor;
    editor.Open();
    editor.Ok();
    EXPECT_EQ(c.field(), c.afterOk) << c.what;
  }
}

TEST_F(OptionsOpenTest, DisplayModeZeroOpensWithBothWorkModesHeld) {
  O().DSP = 0;
  O().RMV1 = 1;
  O().RMV2 = 1;
  editor_.Open();
  // Makes the tab of these settings current. Without it they could be disabled merely because
  // another tab is open; setting 2, enabled below, rules that out.
  editor_.EnableOptionTab(0);
  for (int n : {1, 47}) {
    EXPECT_EQ(Selected(editor_, n), 0) << n;
    EXPECT_FALSE(editor_.Setting(n).enabled) << n;
  }
  EXPECT_TRUE(editor_.Setting(2).enabled);
  // The held work modes are written as 0 although 1 was stored, so opening with display mode 0 and
  // confirming does change these two fields.
  editor_.Ok();
  EXPECT_EQ(O().RMV1, 0);
  EXPECT_EQ(O().RMV2, 0);
}

TEST_F(OptionsOpenTest, PowerOnZonesFollowTheirUseAndAZoneGoneShowsTheFirst) {
  W().PowerOn.StartChUse = 0;
  W().PowerOn.StartZone1 = 4;  // not in use
  W().PowerOn.StartCurChan1 = 2;
  W().PowerOn.StartZone2 = 3;
  W().PowerOn.StartCurChan2 = 1;
  editor_.Open();
  editor_.EnableOptionTab(8);
  // With StartChUse 0 the four zone and channel settings are disabled even on their own tab, while
  // setting 105, which switches them, stays usable.
  for (int n = 106; n <= 109; ++n) EXPECT_FALSE(editor_.Setting(n).enabled) << n;
  EXPECT_TRUE(editor_.Setting(105).enabled);
  EXPECT_EQ(editor_.Setting(106).list.Text(), QStringLiteral("Alpha"));
  // The channel list follows the zone that is shown, not the stored zone 4. Value 0 is VFO and
  // higher values count the zone's channels, so the stored 2 shows Ch2.
  EXPECT_EQ(Entries(editor_, 107), (QStringList{"VFO", "Ch1", "Ch2"}));
  EXPECT_EQ(editor_.Setting(107).list.Text(), QStringLiteral("Ch2"));
  // The value is a place in the zone, not a channel number: 1 is the first channel of zone index
  // 3, which is Ch3.
  EXPECT_EQ(editor_.Setting(109).list.Text(), QStringLiteral("Ch3"));
  // Opening already corrects the copy. The working set would take the new zone only through Ok().
  EXPECT_EQ(editor_.PowerOnCopy().StartZone1, 0);
  editor_.Select(105, 1);
  for (int n = 106; n <= 109; ++n) EXPECT_TRUE(editor_.Setting(n).enabled) << n;
}

TEST_F(OptionsOpenTest, WithoutZonesOrFmChannelsTheirSettingsShowNothingAndKeepTheirValues) {
  NoZones();
  NoFmChannels();
  // Five different numbers, so a value that OK wrote into the wrong field would show.
  O().Work_Zone1 = 7;
  O().Work_Zone2 = 8;
  O().Work_FMCH = 5;
  W().PowerOn.StartZone1 = 9;
  W().PowerOn.StartZone2 = 10;
  editor_.Open();
  // A position of -1 means that nothing is selected. With no entry to fall back on, the stored
  // value is kept, unlike a bad value in a list that has entries, which is replaced by the first.
  for (int n : {2, 48, 106, 108, 9, 33, 56, 65, 74}) EXPECT_EQ(Selected(editor_, n), -1) << n;
  for (int n : {107, 109}) EXPECT_EQ(Entries(editor_, n), QStringList{"VFO"}) << n;
  editor_.Ok();
  EXPECT_EQ(O().Work_Zone1, 7);
  EXPECT_EQ(O().Work_Zone2, 8);
  EXPECT_EQ(O().Work_FMCH, 5);
  EXPECT_EQ(W().PowerOn.StartZone1, 9);
  EXPECT_EQ(W().PowerOn.StartZone2, 10);
}

// Two offsets of one value show one text: the stored entry is kept by its number.
TEST_F(OptionsOpenTest, TwoOffsetsOfOneValueKeepTheStoredEntry) {
  W().AutoRepFreqs[2] = 0.6;
  O().UhfAutoRep = 5;
  O().VhfAutoRep = 3;
  editor_.Open();
  EXPECT_EQ(editor_.Setting(77).list.Text(), editor_.Setting(78).list.Text());
  editor_.Ok();
  // A lookup by text would give both fields the same number, since their texts are equal. Getting
  // 5 and 3 back shows that the entry's own number is used.
  EXPECT_EQ(O().UhfAutoRep, 5);
  EXPECT_EQ(O().VhfAutoRep, 3);
}

TEST_F(OptionsOpenTest, OnlyTheCurrentTabIsEnabled) {
  editor_.Open();
  editor_.EnableOptionTab(settings::kOpeningTab);
  const settings::OptionCatalogue& c = editor_.Catalogue();
  for (int n = 0; n < c.Count(); ++n) {
    // A negative tab means that the setting belongs to no tab, so the rule does not apply to it.
    if (c.TabOfSetting(n) < 0) continue;
    EXPECT_EQ(editor_.Setting(n).enabled, c.TabOfSetting(n) == 10) << n;
  }
  for (int box = 0; box < settings::kOptionBoxCount; ++box) {
    if (!editor_.Box(box).visible) continue;
    EXPECT_FALSE(editor_.Box(box).enabled) << box;
  }
  for (int g = 0; g < 3; ++g) EXPECT_FALSE(editor_.ToneGroupEnabled(g));
  editor_.EnableOptionTab(9);
  EXPECT_TRUE(editor_.ToneGroupEnabled(2));
  // Tone boxes are numbered by group times five plus row, so 14 is the last row of group 2.
  EXPECT_TRUE(editor_.Box(kToneDurationBox + 14).enabled);
  EXPECT_FALSE(editor_.Box(kPasswordBox).enabled);
}

TEST_F(OptionsOpenTest, PowerOnCellKeys) {
  editor_.Open();
  const int cell = kPowerOnCellBox + 3;
  struct Case {
    char16_t code;
    CellKey action;
    QString text;  // the cell afterwards (it holds "X" before)
  };
  // PowerOnKey changes the cell only for Entered, and stores a letter as a capital. For the other
  // actions it leaves the text alone and only tells the caller what to do with the key.
  const Case cases[] = {
      {u'a', CellKey::Entered, "A"}, {u'Z', CellKey::Entered, "Z"}, {u'5', CellKey::Entered, "5"},
      {u' ', CellKey::MoveOn, "X"},  {u'-', CellKey::Drop, "X"},    {u'~', CellKey::Drop, "X"},
      {8, CellKey::Pass, "X"},       {127, CellKey::Pass, "X"},     {13, CellKey::NextControl, "X"},
      {22, CellKey::Drop, "X"},      {3, CellKey::Drop, "X"},       {u'中', CellKey::Drop, "X"},
  };
  for (const Case& c : cases) {
    // Puts X back before each key, so that a key that must leave the cell alone can be told from
    // one that empties it.
    editor_.TextChanged(cell, "X");
    EXPECT_EQ(editor_.PowerOnKey(3, c.code), c.action) << static_cast<int>(c.code);
    EXPECT_EQ(editor_.Box(cell).text, c.text) << static_cast<int>(c.code);
  }
  EXPECT_EQ(editor_.SettingAfterPowerOnText(), 45);
  // Text that comes in otherwise: one capital or digit, or nothing.
  const std::pair<const char16_t*, const char*> pasted[] = {
      {u"中", ""}, {u"-", ""}, {u"q", "Q"}, {u"7", "7"}, {u"ab", "A"}};
  for (const auto& [text, kept] : pasted) {
    editor_.TextChanged(cell, QString::fromUtf16(text));
    EXPECT_EQ(editor_.Box(cell).text, QLatin1String(kept));
  }
  // The password box keeps digits only. The GPS text box keeps spaces and the tilde but drops the
  // Chinese character, which leaves the two spaces around it side by side.
  editor_.TextChanged(kPasswordBox, QStringLiteral("12a3.4"));
  EXPECT_EQ(editor_.Box(kPasswordBox).text, QStringLiteral("1234"));
  editor_.TextChanged(kGpsTextBox, QStringLiteral("Pos 中 ~"));
  EXPECT_EQ(editor_.Box(kGpsTextBox).text, QStringLiteral("Pos  ~"));
}

TEST_F(OptionsOpenTest, OkPacksTheTextsByteForByte) {
  struct Case {
    QString password;
    QByteArray stored;
  };
  // The length is given because the text contains a NUL, at which the plain constructor would
  // stop. Five digits, the NUL and two spaces fill the eight bytes; eight digits fill them with no
  // NUL at all.
  const Case passwords[] = {{"12345", QByteArray("12345\0  ", 8)},
                            {"", QByteArray("\0       ", 8)},
                            {"12345678", QByteArray("12345678")}};
  for (const Case& c : passwords) {
    OptionsEditor editor;
    editor.Open();
    // Empties every cell first, since each newly opened editor starts from the stored start text
    // and not from blanks.
    for (int k = 0; k < settings::kPowerOnCellCount; ++k)
      editor.TextChanged(kPowerOnCellBox + k, "");
    editor.TextChanged(kPowerOnCellBox + 0, "A");
    editor.TextChanged(kPowerOnCellBox + 2, "B");
    editor.TextChanged(kPasswordBox, c.password);
    editor.TextChanged(kGpsTextBox, "");
    editor.Ok();
    EXPECT_EQ(Field(O().Password_Char), c.stored) << c.password.toStdString();
  }
  // Empty cells become spaces, between letters as well as after them, and no NUL is stored. The
  // password and the GPS text differ here: they end in a NUL before the padding.
  EXPECT_EQ(Field(O().Start_Char), QByteArray("A B           "));
  EXPECT_EQ(Field(O().Start_Char2), QByteArray(14, ' '));
  EXPECT_EQ(Field(W().GpsExampleText), QByteArray(1, '\0') + QByteArray(31, ' '));
}

TEST_F(OptionsOpenTest, BandLimitsAreCheckedInFloatsAndRoundedTo50Hz) {
  struct Case {
    const char* value;
    int band;
    float def;
    const char* text;
  };
  // Band 0 runs from 400 to 480 and band 1 from 136 to 174. A number outside is moved to the
  // nearer limit, then rounded to steps of 0.00005: 145.52412 becomes 145.52410 and 145.52448
  // becomes 145.52450. Text that gives no float yields the default instead.
  const Case cases[] = {
      {"abc", 0, 433.1234f, "433.12340"},  // not a number: the default, unrounded
      {"", 1, 145.0f, "145.00000"},          {"1e40", 0, 440.0f, "440.00000"},  // no float holds it
      {"100", 0, 440.0f, "400.00000"},       {"500", 0, 440.0f, "480.00000"},
      {"140", 0, 440.0f, "400.00000"},       {"-5", 1, 145.0f, "136.00000"},
      {"200", 1, 145.0f, "174.00000"},       {"400.0125", 0, 440.0f, "400.01250"},
      {"145.52412", 1, 145.0f, "145.52410"}, {"145.52448", 1, 145.0f, "145.52450"},
      {"145.525", 1, 145.0f, "145.52500"},
  };
  editor_.Open();
  for (const Case& c : cases)
    EXPECT_EQ(editor_.CheckUFreData2(c.value, c.band, c.def), QLatin1String(c.text)) << c.value;
}

TEST_F(OptionsOpenTest, LeavingALimitBoxCorrectsStoresAndSwapsItsPair) {
  editor_.Open();
  // Types a text and leaves the box. The correction comes with LostFocus, so the returned text is
  // what the box shows after checking and any swap.
  auto leave = [this](int i, const QString& text) {
    editor_.TextChanged(kLimitBox + i, text);
    editor_.LostFocus(kLimitBox + i);
    return editor_.Box(kLimitBox + i).text;
  };
  EXPECT_EQ(leave(0, "470"), QStringLiteral("470.00000"));
  EXPECT_EQ(editor_.OptionCopy().VfoScanFreq0, 470.0f);
  // A UHF start above its end swaps the two boxes.
  EXPECT_EQ(leave(1, "450"), QStringLiteral("470.00000"));
  EXPECT_EQ(editor_.Box(kLimitBox).text, QStringLiteral("450.00000"));
  // The swap reaches the stored fields as well as the boxes, so the copy holds 450 and 470 in
  // rising order.
  EXPECT_EQ(editor_.OptionCopy().VfoScanFreq0, 450.0f);
  EXPECT_EQ(editor_.OptionCopy().VfoScanFreq1, 470.0f);
  // An emptied box shows its field again; a value below the range its lower limit.
  EXPECT_EQ(leave(2, ""), QStringLiteral("136.00000"));
  EXPECT_EQ(leave(3, "100"), QStringLiteral("136.00000"));
  // The auto-repeater boxes: 4 and 5 are VHF, 6 and 7 UHF; a pair swaps too.
  EXPECT_EQ(leave(4, "420"), QStringLiteral("174.00000"));
  EXPECT_EQ(leave(6, "470"), QStringLiteral("470.00000"));
  EXPECT_EQ(leave(7, "420"), QStringLiteral("470.00000"));
  EXPECT_EQ(editor_.Box(kLimitBox + 6).text, QStringLiteral("420.00000"));
  // LimitCopy is indexed by box number less four, so boxes 6 and 7 are elements 2 and 3.
  EXPECT_EQ(editor_.LimitCopy()[2], 420.0);
  EXPECT_EQ(editor_.LimitCopy()[3], 470.0);
  // OK checks every box again and writes the limits.
  editor_.TextChanged(kLimitBox + 5, "abc");
  // Box 5 still holds "abc", since it was never left. Only OK's own check turns it into a number
  // before the limits are written.
  editor_.Ok();
  EXPECT_EQ(W().AutoRepFreq[0], 174.0);
  EXPECT_EQ(W().AutoRepFreq[1], 174.0);
  EXPECT_EQ(O().VfoScanFreq2, 136.0f);
  EXPECT_EQ(O().VfoScanFreq3, 136.0f);
}

TEST_F(OptionsOpenTest, ToneBoxesAreCorrectedAndReadIntoTheToneCopy) {
  editor_.Open();
  // A frequency below 300 becomes 0 and one above 3000 becomes 3000; both limits themselves are
  // kept.
  const std::pair<const char*, const char*> frequencies[] = {
      {"250", "0"}, {"3500", "3000"}, {"300", "300"}, {"299", "0"}, {"", "0"}, {"3000", "3000"}};
  for (const auto& [typed, shown] : frequencies) {
    editor_.TextChanged(kToneFrequencyBox + 4, typed);
    editor_.LostFocus(kToneFrequencyBox + 4);
    EXPECT_EQ(editor_.Box(kToneFrequencyBox + 4).text, QLatin1String(shown)) << typed;
  }
  // Durations are held to 200 and cut down to whole tens: 57 gives 50 and 9 gives 0.
  const std::pair<const char*, const char*> durations[] = {
      {"205", "200"}, {"57", "50"}, {"9", "0"}, {"", "0"}, {"200", "200"}};
  for (const auto& [typed, shown] : durations) {
    editor_.TextChanged(kToneDurationBox + 4, typed);
    editor_.LostFocus(kToneDurationBox + 4);
    EXPECT_EQ(editor_.Box(kToneDurationBox + 4).text, QLatin1String(shown)) << typed;
  }
  // Group 2 row 2 typed but not left: read with the checks.
  editor_.TextChanged(kToneFrequencyBox + 12, "250");
  editor_.TextChanged(kToneDurationBox + 12, "57");
  // Applies the same corrections without LostFocus, so a box that still has the focus is read
  // correctly: 250 becomes 0 and 57 becomes 50.
  editor_.ReadToneGroups();
  EXPECT_EQ(editor_.Box(kToneFrequencyBox + 12).text, QStringLiteral("0"));
  EXPECT_EQ(editor_.ToneCopy().O[2].Freq, 0);
  EXPECT_EQ(editor_.ToneCopy().O[2].Time, 50);
  // Box 4 is row 4 of the first group and keeps the last values tried above, 3000 and 200.
  EXPECT_EQ(editor_.ToneCopy().S[4].Freq, 3000);
  EXPECT_EQ(editor_.ToneCopy().S[4].Time, 200);
  EXPECT_NE(W().ToneTip.O[2].Time, 50);
}

TEST_F(OptionsOpenTest, TheAprsFrequencyIsShownButNeverWrittenBack) {
  O().AprsTxFreq = 439.4125;
  editor_.Open();
  EXPECT_EQ(editor_.Box(settings::kAprsFrequencyBox).text, QStringLiteral("439.41250"));
  EXPECT_FALSE(editor_.Box(settings::kAprsFrequencyBox).visible);
  // The box takes the new text, but OK leaves the field alone, so a value typed here is lost.
  editor_.TextChanged(settings::kAprsFrequencyBox, "145");
  editor_.Ok();
  EXPECT_EQ(O().AprsTxFreq, 439.4125);
}

// New data's long press of P2 holds function 9, which long presses do not offer.
TEST_F(OptionsOpenTest, OpeningAndOkOnNewDataChangesOnlyTheFunctionNotOffered) {
  // Drops the fixture's zones, offsets and FM channels, which would otherwise count as changes
  // against the file image.
  model::InitAllData();
  {
    OptionsEditor editor;
    editor.Open();
  }
  EXPECT_FALSE(datafile::IsDataChanged());
  OptionsEditor editor;
  editor.Open();
  editor.Ok();
  EXPECT_TRUE(datafile::IsDataChanged());
  EXPECT_EQ(O().P2_L, 0);
  // Putting this one field back to the file image's value makes the data count as unchanged again,
  // which proves that OK altered nothing else.
  O().P2_L = model::FileImage().Header.Option.P2_L;
  EXPECT_FALSE(datafile::IsDataChanged());
}

}  // namespace
}  // namespace settingstest
