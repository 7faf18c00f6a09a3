// Brenlow's general settings: its table of settings driven through the
// headless options editor, against edition A's where they share settings.
#include "editionb/option_catalogue_b.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <set>

#include "model/lang_text.h"
#include "platform/program_paths.h"
#include "settings/options_fixture.h"
#include "support/test_env.h"

namespace {

using settings::OptionsEditor;
using settingstest::SameBytes;

// The shortcuts return references into the working set, so a test writes stored values through
// them before Open; an open editor then works on its own copies until Ok.
class OptionsBTest : public settingstest::OptionsTest {
 protected:
  static const settings::OptionCatalogue& B() { return editionb::OptionCatalogueEditionB(); }
  static model::OptionData& Option() { return W().Header.Option; }
  static model::PowerOnChannel& PowerOn() { return W().PowerOn; }
  // Opens the dialog and takes OK: the records then hold what the dialog
  // shows (a new key function that a key's list lacks shows as "off").
  static void OpenAndOk() {
    // Taking this round first settles values that no entry shows, so a later Open and Ok add no
    // changes of their own and a byte comparison isolates the one choice under test.
    OptionsEditor editor;
    editor.Open();
    editor.Ok();
  }
  // The text of key function k.
  static QString Function(int k) { return model::LangText(settings::KeyFunctionTextId(k)); }
};

TEST_F(OptionsBTest, BrenlowDrivesTheDialogWithItsOwnTableAndEditionATableStaysAsItWas) {
  // Addresses are compared: the seam must hand out this very table, not an equal one.
  EXPECT_EQ(&settings::Seams().optionCatalogue(), &B());
  EXPECT_EQ(B().Count(), 115);
  EXPECT_EQ(B().keyFunctionCount, 39);
  EXPECT_EQ(B().designedTwips, QSize(11070, 8055));

  const settings::OptionCatalogue& a = settings::OptionCatalogueEditionA();
  EXPECT_EQ(a.Count(), 111);
  EXPECT_EQ(a.keyFunctionCount, 38);
  EXPECT_EQ(a.designedTwips, QSize(11025, 7980));
  EXPECT_TRUE(a.hiddenBoxes.empty());
  EXPECT_EQ(a.settings[30].list.back().textId, 39015);
  // The two editions are opposite here: setting 62 has a tab in edition A and is hidden in
  // Brenlow's table, while 68 has none in A (-1) and sits on tab 6 in Brenlow's.
  EXPECT_EQ(a.TabOfSetting(62), 10);
  EXPECT_EQ(a.TabOfSetting(68), -1);
  EXPECT_EQ(a.roles.powerOnUse, 105);
  EXPECT_EQ(a.settings[104].field.record, settings::SettingRecord::Option);
  EXPECT_EQ(a.settings[97].field.bit, -1);
}

TEST_F(OptionsBTest, EverySettingHasOnePlaceAndTheTenOthersAreHidden) {
  std::set<int> hidden;
  for (int n = 0; n < B().Count(); ++n) {
    // Each match adds 1 over both columns of every page, so 0 means the setting is offered nowhere
    // and 2 would mean it is offered twice.
    int places = 0;
    for (const settings::OptionPage& page : B().pages)
      for (const auto* column : {&page.left, &page.right})
        for (const settings::PageItem& item : *column)
          places += item == settings::PageItem{settings::PageItem::Kind::Setting, n};
    EXPECT_LE(places, 1) << "setting " << n;
    if (places == 0) hidden.insert(n);
  }
  // With 115 settings in the table and these ten without a place, 105 are offered on some tab.
  EXPECT_EQ(hidden, (std::set<int>{7, 33, 34, 39, 56, 57, 62, 65, 73, 74}));
  // Where the new, moved and changed settings are offered.
  const struct {
    int setting;
    int tab;
  } places[] = {{68, 6},   {102, 6}, {107, 6},  {93, 13},  {95, 13}, {101, 13},
                {106, 13}, {96, 10}, {113, 10}, {114, 10}, {98, 5},  {103, 5},
                {97, 9},   {104, 7}, {94, 11},  {105, 11}, {108, 8}, {112, 8}};
  for (const auto& place : places)
    EXPECT_EQ(B().TabOfSetting(place.setting), place.tab) << "setting " << place.setting;

  OptionsEditor editor;
  editor.Open();
  // The editor has to follow the table: a setting without a place is invisible, one with a place
  // is visible.
  EXPECT_FALSE(editor.Setting(62).visible);
  EXPECT_TRUE(editor.Setting(68).visible);
}

TEST_F(OptionsBTest, CaptionsFollowTheSettingNumberAndTheHiddenBoxesStayEmpty) {
  // All eight lock bits are set, and the hidden boxes must still come out empty and invisible.
  Option().LockBits = 0xFF;
  OptionsEditor editor;
  editor.Open();
  const settings::OptionTexts& texts = editor.Texts();
  // The loop below indexes this list up to 114, so a shorter list has to end the test here.
  ASSERT_EQ(texts.settings.size(), 115u);
  const struct {
    int setting;
    const char* caption;
  } captions[] = {{79, nullptr},
                  {93, "Simplex Repeater"},
                  {94, "Ranging Interval (s)"},
                  {98, "Knob Lock"},
                  {101, "Simplex Repeater Time Slot"},
                  {108, "Default Power-on Channel"},
                  {112, "Power-on Channel B"},
                  {114, "Receive Backlight Delay"}};
  for (const auto& c : captions) {
    EXPECT_EQ(texts.settings[c.setting], model::LangText(settings::SettingCaptionId(c.setting)));
    // A null caption, as for setting 79, leaves only the comparison with the language text above.
    if (c.caption) {
      EXPECT_EQ(texts.settings[c.setting], c.caption) << c.setting;
    }
  }
  ASSERT_EQ(texts.hiddenBoxes.size(), 2u);
  EXPECT_EQ(texts.hiddenBoxes[0], "Own ID");
  EXPECT_EQ(texts.hiddenBoxes[1], "Own Name");
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(editor.HiddenBox(i).text.isEmpty());
    EXPECT_FALSE(editor.HiddenBox(i).visible);
    EXPECT_EQ(editor.HiddenBox(i).maxLength, i == 0 ? 8 : 16);
  }
}

TEST_F(OptionsBTest, EveryTextOfTheTableIsThereInAllThreeLanguages) {
  const std::vector<int> ids = settings::CatalogueTextIds(B());
  for (int16_t language : {1, 2, 3}) {
    // LangText answers in the language set last, so the index has to change before the ids are
    // looked up again.
    model::SetLanguageIndex(language);
    for (int id : ids) EXPECT_FALSE(model::LangText(id).isEmpty()) << language << ": " << id;
  }
}

TEST_F(OptionsBTest, ValueLists) {
  // The zone lists of settings 109 and 111 are filled from these zones; their three entries run
  // from Alpha to Gamma.
  UseZonesAndOffsets();
  OptionsEditor editor;
  editor.Open();
  const struct {
    int setting;
    int count;
    QString first;
    QString last;
  } lists[] = {
      {14, 40, "Off", Function(39)},
      {16, 40, "Off", Function(39)},
      {17, 38, "Off", Function(39)},
      {18, 38, "Off", Function(39)},
      {19, 37, "Off", Function(39)},
      {23, 37, "Off", Function(39)},
      {30, 31, "1" + model::LangText(39005), "Unlimited"},
      {49, 31, "1" + model::LangText(39005), "Unlimited"},
      {93, 2, "Off", "On"},
      {94, 251, "5", "255"},
      {97, 16, "Follow Volume", "15"},
      {98, 2, "Off", "On"},
      {101, 3, "Time Slot 1", "Follow Channel"},
      {104, 2, "Standard", "Compatible"},
      {105, 2, "Metric (km)", "Imperial (mi)"},
      {106, 3, "Off", model::LangText(39051)},
      {107, 2, "Off", "On"},
      {108, 2, "Off", "On"},
      {109, 3, "Alpha", "Gamma"},
      {111, 3, "Alpha", "Gamma"},
      {113, 2, "Off", "On"},
      {114, 31, "Always On", "30"},
  };
  // The counts follow from the ranges. Setting 14 has "off" and 39 functions, 40 in all; 17 lacks
  // two of them (38) and 19 lacks three (37). Setting 94 runs from 5 to 255, which is 251 entries,
  // and 30 has the numbers 1 to 30 and "Unlimited", which is 31.
  for (const auto& list : lists) {
    const QStringList entries = Entries(editor, list.setting);
    // The size is asserted before front() and back(), which must not be called on an empty list.
    ASSERT_EQ(entries.size(), list.count) << "setting " << list.setting;
    EXPECT_EQ(entries.front(), list.first) << "setting " << list.setting;
    EXPECT_EQ(entries.back(), list.last) << "setting " << list.setting;
  }
  // The list starts at 5, so position 12 shows 5 + 12 = 17.
  EXPECT_EQ(Entries(editor, 94)[12], "17");
  // "Always On" takes position 0, so from there on the position and the number shown are the same.
  EXPECT_EQ(Entries(editor, 114)[7], "7");
  // The master list: off, then functions 1 to 39.
  ASSERT_EQ(editor.MasterList().entries.size(), 40u);
  EXPECT_EQ(editor.MasterList().entries[39].text, Function(39));
  // P1's short list lacks functions 6 and 9, a long list 9, 12 and 18.
  EXPECT_EQ(Entries(editor, 17)[6], Function(7));
  // Positions 0 to 5 are "off" and functions 1 to 5, 6 and 7 are functions 7 and 8, and with 9
  // left out position 8 is function 10.
  EXPECT_EQ(Entries(editor, 17)[8], Function(10));
  // Only function 9 is missing this early in a long list, so the shift is one: position 9 is
  // function 10.
  EXPECT_EQ(Entries(editor, 22)[9], Function(10));
}

TEST_F(OptionsBTest, WithoutZonesTheZoneListsAreEmptyAndThePriorityZonesOffOnly) {
  NoZones();
  OptionsEditor editor;
  editor.Open();
  // These four lists have no "Off" entry of their own, so without zones nothing remains, unlike
  // the two priority zones below.
  for (int n : {2, 48, 109, 111}) EXPECT_TRUE(Entries(editor, n).isEmpty()) << n;
  for (int n : {80, 81}) EXPECT_EQ(Entries(editor, n), QStringList{"Off"}) << n;
}

TEST_F(OptionsBTest, AnIdMissingFromTheLanguageFilesLeavesAnEmptyEntryInItsPlace) {
  // A program folder whose English files lack 39067 (key beep item 0).
  const QString folder = folders_.UserPath("program");
  // The line is taken out of both the common and the Brenlow file, so that neither can supply the
  // text.
  for (const QString name : {"language/english.ini", "language/brenlow/english.ini"}) {
    QFile source(testsupport::SourceResourcesFolder() + "/" + name);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QByteArray text;
    for (const QByteArray& line : source.readAll().split('\n'))
      if (!line.startsWith("39067=")) text += line + '\n';
    const QString target = folder + "/" + name;
    // QFile creates the file but not its folders, so the path has to exist before the open.
    QDir().mkpath(QFileInfo(target).path());
    QFile out(target);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(text);
  }
  platform::ProgramPaths::SetProgramFolder(folder);
  // Texts cached from the real program folder would hide the gap, so the cache is cleared once the
  // folder has changed.
  model::ClearLanguageCache();

  Option().KeyVoiceSet = 3;
  OptionsEditor editor;
  editor.Open();
  const QStringList entries = Entries(editor, 97);
  // The count stays 16 because the missing text keeps its position. If the entry were dropped, "3"
  // would move to position 2 and a stored 3 would be shown as "4".
  ASSERT_EQ(entries.size(), 16);
  EXPECT_EQ(entries[0], QString());
  EXPECT_EQ(entries[3], "3");
  EXPECT_EQ(Selected(editor, 97), 3);

  // The folder and the cache belong to the whole program, so they are put back for the tests that
  // follow.
  platform::ProgramPaths::SetProgramFolder(testsupport::SourceResourcesFolder());
  model::ClearLanguageCache();
}

// Settings 93 to 114 that keep a list position: each is shown from its member
// and a choice goes back into that member alone.
TEST_F(OptionsBTest, PlainSettingsShowAndStoreTheirMember) {
  UseZonesAndOffsets();
  const struct {
    int setting;
    // These point into the working set itself, so a row can store a value before Open and see what
    // Ok wrote.
    uint8_t* member;
    int position;
  } rows[] = {
      {93, &Option().SimpRepter, 1},         {95, &Option().SimpRepterVoiceEn, 1},
      {96, &Option().MenuDisWorkContact, 1}, {97, &Option().KeyVoiceSet, 15},
      {101, &Option().SimpRepterSlot, 2},    {102, &Option().TxLastCallDis, 1},
      {104, &Option().SmsFormat, 1},         {105, &Option().DisUnitSet, 1},
      {106, &Option().AutoRepeaterB, 2},     {107, &PowerOn().BookOwnId, 1},
      {108, &PowerOn().StartChUse, 1},       {113, &PowerOn().LastHeardChanSet, 1},
      {114, &PowerOn().RxBKLightDelay, 30},
  };
  // Each row is checked in both directions: a stored position must be shown as selected, then a
  // chosen position must be stored.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.setting);
    *row.member = static_cast<uint8_t>(row.position);
    OptionsEditor shown;
    shown.Open();
    EXPECT_EQ(Selected(shown, row.setting), row.position);

    *row.member = 0;
    OpenAndOk();
    // The snapshots are taken with the member at 0 and after a plain Ok, so they differ from the
    // final records by the choice alone.
    const model::OptionData option = Option();
    const model::PowerOnChannel powerOn = PowerOn();
    OptionsEditor editor;
    editor.Open();
    ASSERT_TRUE(editor.Select(row.setting, row.position));
    editor.Ok();
    EXPECT_EQ(*row.member, row.position);
    // Nothing but the member changed.
    *row.member = 0;
    // With the member back at 0, any remaining difference would be a byte that the choice had no
    // business to touch. For setting 97, KeyVoiceSet goes from 0 to 15 and back to 0 before this
    // comparison.
    EXPECT_TRUE(SameBytes(Option(), option));
    EXPECT_TRUE(SameBytes(PowerOn(), powerOn));
  }
}

TEST_F(OptionsBTest, TheAddressBookOwnIdFlagAndTheLastCallerAndBacklightDelayLiveInThePowerOnCopy) {
  OpenAndOk();
  const model::OptionData option = Option();
  OptionsEditor editor;
  editor.Open();
  for (int n : {107, 113, 114}) ASSERT_TRUE(editor.Select(n, 1));
  // The three choices must leave the option copy alone; they show up in the power-on copy only.
  EXPECT_TRUE(SameBytes(editor.OptionCopy(), option));
  EXPECT_EQ(editor.PowerOnCopy().BookOwnId, 1);
  EXPECT_EQ(editor.PowerOnCopy().LastHeardChanSet, 1);
  EXPECT_EQ(editor.PowerOnCopy().RxBKLightDelay, 1);
  // The working record still holds 0 because Ok has not been taken yet.
  EXPECT_EQ(PowerOn().RxBKLightDelay, 0);
  editor.Ok();
  EXPECT_TRUE(SameBytes(Option(), option));
  EXPECT_EQ(PowerOn().BookOwnId, 1);
  EXPECT_EQ(PowerOn().LastHeardChanSet, 1);
  EXPECT_EQ(PowerOn().RxBKLightDelay, 1);
}

TEST_F(OptionsBTest, TheKeyLocksAreBitsOfOneByte) {
  // 0x1A has bits 1, 3 and 4 set, so settings 99, 100 and 103 show "on" and 98, which is bit 0,
  // shows "off".
  Option().LockBits = 0x1A;
  OptionsEditor editor;
  editor.Open();
  EXPECT_EQ(Selected(editor, 98), 0);
  EXPECT_EQ(Selected(editor, 99), 1);
  EXPECT_EQ(Selected(editor, 100), 1);
  EXPECT_EQ(Selected(editor, 103), 1);
  editor.Select(98, 1);
  EXPECT_EQ(editor.OptionCopy().LockBits, 0x1B);
  editor.Select(100, 0);
  // Clearing bit 3 takes 0x08 from 0x1B and leaves 0x13; the other locks keep their state.
  EXPECT_EQ(editor.OptionCopy().LockBits, 0x13);
  // Edition A's lock bytes are not Brenlow's.
  EXPECT_EQ(editor.OptionCopy().Knob_Lock, Option().Knob_Lock);

  // Bit 2 carries no setting and stays through every choice.
  const struct {
    int setting;
    int bit;
  } locks[] = {{98, 0}, {99, 1}, {100, 3}, {103, 4}};
  for (const auto& lock : locks)
    for (int position : {1, 0}) {
      Option().LockBits = 0x04;
      OptionsEditor fresh;
      fresh.Open();
      fresh.Select(lock.setting, position);
      // The shift is done before the OR: setting 103 at position 1 gives 0x04 | 0x10 = 0x14, and
      // at position 0 just 0x04.
      EXPECT_EQ(fresh.OptionCopy().LockBits, 0x04 | position << lock.bit)
          << lock.setting << " at " << position;
    }
}

TEST_F(OptionsBTest, TheRangingIntervalStoresTheNumberItShows) {
  Option().MeasurePeriod = 200;
  OptionsEditor editor;
  editor.Open();
  // The list starts at 5, so a stored 200 is position 200 - 5 = 195; in the other direction
  // position 12 stores 17.
  EXPECT_EQ(Selected(editor, 94), 195);
  editor.Select(94, 12);
  EXPECT_EQ(editor.OptionCopy().MeasurePeriod, 17);
}

// A stored value that no entry shows is shown as the first entry and the
// copy holds it so; the working set only changes through OK.
TEST_F(OptionsBTest, AValueNoEntryShowsBecomesTheFirstEntryInTheCopy) {
  // One value lies below its range of 5 to 255, one above its last number 30, and one beyond its
  // three entries at positions 0 to 2.
  Option().MeasurePeriod = 3;
  PowerOn().RxBKLightDelay = 40;
  Option().SimpRepterSlot = 7;
  const model::OptionData option = Option();
  const model::PowerOnChannel powerOn = PowerOn();
  OptionsEditor editor;
  editor.Open();
  EXPECT_EQ(Selected(editor, 94), 0);
  // The copy takes the value of the first entry, not its position: 5 for the interval, but 0 for
  // the two settings whose first entry stores 0.
  EXPECT_EQ(editor.OptionCopy().MeasurePeriod, 5);
  EXPECT_EQ(Selected(editor, 114), 0);
  EXPECT_EQ(editor.PowerOnCopy().RxBKLightDelay, 0);
  EXPECT_EQ(editor.OptionCopy().SimpRepterSlot, 0);
  // Open has corrected the copies only; the records still hold 3, 40 and 7.
  EXPECT_TRUE(SameBytes(Option(), option));
  EXPECT_TRUE(SameBytes(PowerOn(), powerOn));
  editor.Ok();
  EXPECT_EQ(Option().MeasurePeriod, 5);
  EXPECT_EQ(PowerOn().RxBKLightDelay, 0);
}

TEST_F(OptionsBTest, ThePowerOnChannelUseEnablesItsZonesAndChannels) {
  UseZonesAndOffsets();
  PowerOn().StartChUse = 0;
  OptionsEditor editor;
  editor.Open();
  for (int n : {109, 110, 111, 112}) EXPECT_FALSE(editor.Setting(n).enabled) << n;
  editor.Select(108, 1);
  for (int n : {109, 110, 111, 112}) EXPECT_TRUE(editor.Setting(n).enabled) << n;
  // The tab rule applies it too.
  editor.Select(108, 0);
  // Enabling the tab must not switch the four dependent settings back on while 108 is off.
  editor.EnableOptionTab(8);
  for (int n : {109, 110, 111, 112}) EXPECT_FALSE(editor.Setting(n).enabled) << n;
  // Setting 108 stays enabled, or the user could not turn the channels on again.
  EXPECT_TRUE(editor.Setting(108).enabled);

  // While loading the rule runs as well.
  PowerOn().StartChUse = 1;
  OptionsEditor inUse;
  inUse.Open();
  for (int n : {109, 110, 111, 112}) EXPECT_TRUE(inUse.Setting(n).enabled) << n;
}

// Alpha (index 0) lists Ch1 and Ch2, Beta (3) Ch3 and Ch2, Gamma (5) Ch3,
// Delta (6) Ch2 alone.
TEST_F(OptionsBTest, ThePowerOnChannelStaysAcrossAZoneChangeWhenTheNewZoneListsIt) {
  UseZonesAndOffsets();
  // The 1 is the index of Ch2. The zone is added before Open, so that the editor finds it when it
  // fills its lists.
  UseZone(6, "Delta", {1});
  const struct {
    int zoneSetting;
    int channelSetting;
    uint8_t model::PowerOnChannel::*zone;
    uint8_t model::PowerOnChannel::*channel;
  } sides[] = {
      {109, 110, &model::PowerOnChannel::StartZone1, &model::PowerOnChannel::StartCurChan1},
      {111, 112, &model::PowerOnChannel::StartZone2, &model::PowerOnChannel::StartCurChan2},
  };
  for (const auto& side : sides) {
    SCOPED_TRACE(side.zoneSetting);
    PowerOn().StartChUse = 1;
    PowerOn().*side.zone = 0;     // Alpha
    PowerOn().*side.channel = 2;  // Ch2
    OptionsEditor editor;
    editor.Open();
    // "VFO" is position 0, so the stored channel is a position in the zone's list and not a
    // channel number: 2 means Ch2 only while the zone is Alpha.
    EXPECT_EQ(Entries(editor, side.channelSetting), (QStringList{"VFO", "Ch1", "Ch2"}));
    EXPECT_EQ(Selected(editor, side.channelSetting), 2);
    // Delta lists Ch2 first.
    editor.Select(side.zoneSetting, 3);
    // The record holds the zone's index, while the list counts the zones in use only: position 3
    // is Delta, index 6.
    EXPECT_EQ(editor.PowerOnCopy().*side.zone, 6);
    EXPECT_EQ(Entries(editor, side.channelSetting), (QStringList{"VFO", "Ch2"}));
    // To stay on Ch2 the stored number has to change from 2 to 1, its position in Delta's shorter
    // list.
    EXPECT_EQ(editor.PowerOnCopy().*side.channel, 1);
    // Gamma lacks Ch2: VFO.
    editor.Select(side.zoneSetting, 2);
    EXPECT_EQ(editor.PowerOnCopy().*side.zone, 5);
    EXPECT_EQ(Selected(editor, side.channelSetting), 0);
    EXPECT_EQ(editor.PowerOnCopy().*side.channel, 0);
  }
}

TEST_F(OptionsBTest, KeysStoreTheMasterPositionAndHoldTimesThePositionPlusOne) {
  OptionsEditor editor;
  editor.Open();
  const struct {
    int setting;
    int position;
    int16_t model::OptionData::*member;
    int stored;
  } rows[] = {
      {14, 39, &model::OptionData::PF1_S, 39},  // function 39
      {17, 6, &model::OptionData::P1_S, 7},    {18, 8, &model::OptionData::P2_S, 10},
      {21, 9, &model::OptionData::PF3_L, 10},  {23, 36, &model::OptionData::P2_L, 39},
  };
  for (const auto& row : rows) {
    editor.Select(row.setting, row.position);
    // The stored number is the function, so it moves ahead of the position by the functions the
    // list lacks: position 6 stores 7 without function 6, and position 36 stores 39 without 9, 12
    // and 18.
    EXPECT_EQ(editor.OptionCopy().*row.member, row.stored) << row.setting;
  }
  // Position 30 is "Unlimited", the entry after the numbers 1 to 30, and it stores 31.
  editor.Select(30, 30);
  EXPECT_EQ(editor.OptionCopy().GroupTalkHold, 31);
  editor.Select(49, 30);
  EXPECT_EQ(editor.OptionCopy().PersonTalkHold, 31);
}

// Settings 0 to 92 are edition A's: every entry a list has in both editions
// stores the same bytes, and only the key lists and the hold times differ.
TEST_F(OptionsBTest, SettingsUpTo92StoreAsEditionAStores) {
  UseZonesAndOffsets();
  PowerOn().StartChUse = 1;
  // Both editors open on the same working set, each with its own table, and neither takes Ok, so a
  // difference between their copies can come only from how the tables store.
  OptionsEditor a(settings::OptionCatalogueEditionA());
  OptionsEditor b(B());
  a.Open();
  b.Open();
  ASSERT_TRUE(SameBytes(a.OptionCopy(), b.OptionCopy()));
  for (int n = 0; n <= 92; ++n) {
    SCOPED_TRACE(n);
    QStringList entriesA = Entries(a, n);
    QStringList entriesB = Entries(b, n);
    const bool key = n >= 14 && n <= 23;
    if (key) {
      // Function 39 exists only in Brenlow's key lists; with it taken off, the rest has to match
      // edition A's entry for entry.
      EXPECT_EQ(entriesB.takeLast(), Function(39));
    } else if (n == 30 || n == 49) {
      // The last hold time is worded differently in each edition, so it comes off both lists and
      // its stored value is not compared below.
      EXPECT_EQ(entriesA.takeLast(), model::LangText(39015));
      EXPECT_EQ(entriesB.takeLast(), "Unlimited");
    }
    EXPECT_EQ(entriesA, entriesB);
    // Visibility differs for two settings only: 68 is shown in Brenlow's dialog alone, 62 in
    // edition A's alone.
    EXPECT_EQ(b.Setting(n).visible, n == 68 || (a.Setting(n).visible && n != 62));
    // Choices pile up in both copies from one setting to the next, so each comparison also covers
    // everything chosen before it.
    for (int position = 0; position < entriesA.size(); ++position) {
      a.Select(n, position);
      b.Select(n, position);
      ASSERT_TRUE(SameBytes(a.OptionCopy(), b.OptionCopy())) << "position " << position;
      ASSERT_TRUE(SameBytes(a.PowerOnCopy(), b.PowerOnCopy())) << "position " << position;
    }
  }
}

TEST_F(OptionsBTest, OkWritesTheCopiesBackWholeAndWithoutOkNothingChanges) {
  UseZonesAndOffsets();
  PowerOn().Reserve[60] = 0x5A;  // bytes no setting names travel with the record
  // No entry shows 3, so Open changes the copy to 5; the cancelled editor must not let that reach
  // the record, while Ok must.
  Option().MeasurePeriod = 3;
  const model::OptionData option = Option();
  const model::PowerOnChannel powerOn = PowerOn();
  const model::ToneTipData tone = W().ToneTip;
  const std::array<double, 4> limits = W().AutoRepFreq;
  {
    // The editor goes out of scope without Ok, so its three choices and its corrected interval
    // have to be lost with it.
    OptionsEditor cancelled;
    cancelled.Open();
    cancelled.Select(93, 1);
    cancelled.Select(99, 1);
    cancelled.Select(114, 4);
  }
  EXPECT_TRUE(SameBytes(Option(), option));
  EXPECT_TRUE(SameBytes(PowerOn(), powerOn));
  EXPECT_TRUE(SameBytes(W().ToneTip, tone));
  EXPECT_EQ(W().AutoRepFreq, limits);

  OptionsEditor editor;
  editor.Open();
  editor.Select(93, 1);
  editor.Select(99, 1);
  editor.Select(114, 4);
  editor.Ok();
  EXPECT_TRUE(SameBytes(W().Header.Option, editor.OptionCopy()));
  EXPECT_TRUE(SameBytes(W().PowerOn, editor.PowerOnCopy()));
  EXPECT_TRUE(SameBytes(W().ToneTip, editor.ToneCopy()));
  EXPECT_EQ(W().AutoRepFreq, editor.LimitCopy());
  // The size is pinned because the power-on record is written back as a whole, reserve bytes
  // included.
  EXPECT_EQ(sizeof(model::PowerOnChannel), 106u);
  EXPECT_EQ(W().PowerOn.Reserve[60], 0x5A);
  EXPECT_EQ(W().Header.Option.SimpRepter, 1);
  // Only bit 1, which is setting 99, is tested, as the other lock bits keep what the starting data
  // held.
  EXPECT_EQ(W().Header.Option.LockBits & 0x02, 0x02);
  EXPECT_EQ(W().PowerOn.RxBKLightDelay, 4);
  EXPECT_EQ(W().Header.Option.MeasurePeriod, 5);
}

}  // namespace
