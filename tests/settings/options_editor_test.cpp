// The options editor: how a choice is stored into the working copies, the
// rules between settings with and without the loading flag, and a small
// table swapped in through the seam.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cstring>
#include <functional>

#include "model/lang_text.h"
#include "options_fixture.h"
#include "platform/ini_file.h"
#include "platform/program_paths.h"

namespace settingstest {
namespace {

using settings::OptionsEditor;

// Starts from new data with three zones and two repeater offsets in use, and drives one editor
// through Open() and Select(). A test first arranges the working set, then opens the editor, makes
// its choices and reads the results from the editor's own copies through O() and P(). Entries()
// and Selected() show what the lists hold. Settings are named by their number in edition A's
// table, except in the last test, which brings its own table and editor.
class OptionsEditorTest : public OptionsTest {
 protected:
  void SetUp() override {
    OptionsTest::SetUp();
    UseZonesAndOffsets();
  }
  // An editor on copies of the working set, its lists filled.
  void Open(bool loading = false) {
    // The copies and lists are taken from the working set at this moment, so a test must change
    // W() before it calls Open(). Calling it again starts afresh, which the loops below use to
    // keep their cases apart.
    editor_.MakeCopies();
    editor_.FillOptionLists();
    editor_.SetLoading(loading);
  }
  const model::OptionData& O() const { return editor_.OptionCopy(); }
  const model::PowerOnChannel& P() const { return editor_.PowerOnCopy(); }
  // The first entry with this text, or -1 if there is none.
  int Position(int n, const QString& text) const {
    return static_cast<int>(Entries(editor_, n).indexOf(text));
  }

  OptionsEditor editor_;
};

TEST_F(OptionsEditorTest, AChoiceIsStoredAsItsKindSays) {
  Open();
  struct Case {
    const char* what;
    int setting;
    int position;
    std::function<int(const OptionsEditor&)> field;
    int stored;
  };
  // Turns a pointer to a member into a function that reads that member from an editor's copy. The
  // cast to int lets fields of different widths share one case table.
  auto o = [](auto member) {
    return [member](const OptionsEditor& e) { return static_cast<int>(e.OptionCopy().*member); };
  };
  auto p = [](auto member) {
    return [member](const OptionsEditor& e) { return static_cast<int>(e.PowerOnCopy().*member); };
  };
  using model::OptionData;
  using model::PowerOnChannel;
  // The stored value often differs from the position. Position 1 of the zone list is Beta and
  // stores its index 3; position 12 of setting 93 stores 5 + 12 = 17. The priority zone list reads
  // off, 1, 4, 6, so position 2 stores the zone number 4. Position 2 of the offsets is the entry
  // numbered 10.
  const Case cases[] = {
      {"index", 0, 1, o(&OptionData::DSP), 1},
      {"index into a byte", 69, 4, o(&OptionData::PfLongTime), 4},
      {"index, 0 = 0.5 s", 4, 25, o(&OptionData::VOX_Delay), 25},
      {"time zone entry 12", 52, 12, o(&OptionData::TmZone), 12},
      {"index into the power-on record", 110, 1, p(&PowerOnChannel::LastHeardChanSet), 1},
      {"index + 1, first", 30, 0, o(&OptionData::GroupTalkHold), 1},
      {"index + 1, last", 49, 30, o(&OptionData::PersonTalkHold), 31},
      {"function, all of them", 14, 9, o(&OptionData::PF1_S), 9},
      {"function, P1 short without 6 and 9", 17, 9, o(&OptionData::P1_S), 11},
      {"function, long press without 9, 12, 18", 23, 9, o(&OptionData::P2_L), 10},
      {"function, the last", 22, 35, o(&OptionData::P1_L), 38},
      {"function, off", 18, 0, o(&OptionData::P2_S), 0},
      {"zone by name", 48, 1, o(&OptionData::Work_Zone2), 3},
      {"power-on zone by name", 108, 2, p(&PowerOnChannel::StartZone2), 5},
      {"number", 93, 12, o(&OptionData::MeasurePeriod), 17},
      {"number, the last", 93, 250, o(&OptionData::MeasurePeriod), 255},
      {"priority zone number", 80, 2, o(&OptionData::PriZoneA), 4},
      {"offset entry number", 78, 2, o(&OptionData::VhfAutoRep), 10},
      {"offset off", 77, 0, o(&OptionData::UhfAutoRep), 0},
  };
  // All cases run on one open editor, each with another setting, so none may disturb the position
  // a later case expects.
  for (const Case& c : cases) {
    EXPECT_TRUE(editor_.Select(c.setting, c.position)) << c.what;
    EXPECT_EQ(c.field(editor_), c.stored) << c.what;
    EXPECT_EQ(Selected(editor_, c.setting), c.position) << c.what;
  }
  // The working set is not touched.
  EXPECT_EQ(W().Header.Option.DSP, 0);
}

// A zone whose name holds a lead byte without its trail byte (from a file)
// shows another text than its bytes: choosing it stores that zone all the
// same, never zone 1, so OK keeps the zone the window showed.
TEST_F(OptionsEditorTest, AZoneNamedWithBytesTheCodePageCannotShowIsStoredAsShown) {
  // In the first name the lead byte is followed by a quote, in the second by the space that pads
  // the field.
  for (const QByteArray& name : {QByteArray("Beta\xCA\"X"), QByteArray("Beta\xCA")}) {
    SCOPED_TRACE(name.toHex().toStdString());
    // The name is written as raw bytes, past the text conversion of SetFixedText. The spaces must
    // come first: the second name is two bytes shorter and would otherwise keep the quote and X of
    // the first.
    std::memset(W().Zones[3].ZoneName, ' ', sizeof W().Zones[3].ZoneName);
    std::memcpy(W().Zones[3].ZoneName, name.constData(), static_cast<size_t>(name.size()));
    Open();
    ASSERT_TRUE(editor_.Select(48, 1));
    EXPECT_EQ(O().Work_Zone2, 3);
    // The zone after the odd one must still store its own index, 5.
    ASSERT_TRUE(editor_.Select(48, 2));
    EXPECT_EQ(O().Work_Zone2, 5);
  }
}

// The list shows numbers counted from 1 while the field holds an index from 0: FmChannels[6] is
// listed as 7 and stored as 6. Entries follow the channel order, not the order in which they were
// put in use.
TEST_F(OptionsEditorTest, FmChannelStoresItsNumberLessOne) {
  for (model::FMData& fm : W().FmChannels) fm.Valid = 0;
  W().FmChannels[6].Valid = 1;
  W().FmChannels[2].Valid = 1;
  Open();
  EXPECT_EQ(Entries(editor_, 9), (QStringList{"3", "7"}));
  editor_.Select(9, 1);
  EXPECT_EQ(O().Work_FMCH, 6);
}

TEST_F(OptionsEditorTest, ZonesAndOffsetsListWhatIsInUse) {
  W().AutoRepFreqs[7] = 0.0009;  // below 0.001 MHz: empty
  Open();
  EXPECT_EQ(Entries(editor_, 2), (QStringList{"Alpha", "Beta", "Gamma"}));
  // Priority zones are listed by number, index + 1, so indexes 0, 3 and 5 give 1, 4 and 6.
  EXPECT_EQ(Entries(editor_, 81), (QStringList{model::LangText(39006), "1", "4", "6"}));
  EXPECT_EQ(Entries(editor_, 77),
            (QStringList{model::LangText(39006), "600.00 KHz", "5.00000 MHz"}));
  // The entry carries the offset's number in the table, AutoRepFreqs[9] being number 10, because
  // its position in the list says nothing about it.
  EXPECT_EQ(editor_.Setting(77).list.entries[2].value, 10);
}

TEST_F(OptionsEditorTest, EmptyTablesGiveEmptyListsOrOffAlone) {
  NoZones();
  NoFmChannels();
  // Half of the 0.001 MHz limit, so all the offsets count as empty although none is zero.
  W().AutoRepFreqs.fill(0.0005);
  Open();
  const QStringList off{model::LangText(39006)};
  for (int n : {2, 48, 106, 108, 9}) EXPECT_TRUE(Entries(editor_, n).isEmpty()) << n;
  for (int n : {80, 81, 77, 78}) EXPECT_EQ(Entries(editor_, n), off) << n;
  // With no entry to choose, Select reports failure.
  EXPECT_FALSE(editor_.Select(9, 0));
}

TEST_F(OptionsEditorTest, UnstoredSettingsChangeNothing) {
  Open();
  // These must be copies, not references: O() and P() return the editor's live records, which
  // would always equal themselves.
  const model::OptionData option = O();
  const model::PowerOnChannel powerOn = P();
  // Setting 56 has an empty list, so the inner loop does nothing for it; its refused choice is
  // checked below.
  for (int n : {33, 56, 65, 74})
    for (int position = 0; position < static_cast<int>(Entries(editor_, n).size()); ++position)
      editor_.Select(n, position);
  EXPECT_TRUE(SameBytes(O(), option));
  EXPECT_TRUE(SameBytes(P(), powerOn));
  EXPECT_FALSE(editor_.Select(56, 0));
}

// A language whose two key functions share a name: either stores the lower number.
TEST_F(OptionsEditorTest, EqualFunctionNamesStoreTheLowerNumber) {
  QTemporaryDir program;
  QDir(program.path()).mkpath("language");
  platform::IniFile english(testsupport::SourceResourcesFolder() + "/language/english.ini");
  english.SetValue("OTHER", "30055", "Same");  // function 6
  english.SetValue("OTHER", "30060", "Same");  // function 11
  ASSERT_TRUE(english.SaveAs(program.path() + "/language/english.ini"));
  platform::ProgramPaths::SetProgramFolder(program.path());
  // Texts read earlier in the run may still be cached, so the cache is cleared after the folder
  // changes and before Open() fills the lists.
  model::ClearLanguageCache();
  Open();
  // Setting 14 lists all functions, so here a position equals its function number.
  for (int position : {6, 11}) {
    editor_.Select(14, position);
    EXPECT_EQ(O().PF1_S, 6) << position;
    EXPECT_EQ(editor_.MasterList().selected, 6);
  }
  // P1 short press lacks function 6: its "Same" is function 11's entry, and stores 6 too.
  editor_.Select(17, Position(17, "Same"));
  // The chosen entry stands at position 9, yet function 6 is stored: the text is looked up among
  // all functions, not only those this list offers.
  EXPECT_EQ(O().P1_S, 6);
}

// Power save and a backlight that is always on (position 0) exclude each other, and the later
// choice wins. Turning power save on moves the backlight from 0 to 1 but leaves a timed one such
// as 3 alone. Choosing backlight 0 sets power save back to 0. While loading, both stay as chosen,
// even if they clash.
TEST_F(OptionsEditorTest, PowerSaveAndBacklightPullEachOther) {
  struct Case {
    const char* what;
    bool loading;
    int powerSave, backlight;  // positions before
    int setting, position;     // the choice
    int powerSaveAfter, backlightAfter;
  };
  const Case cases[] = {
      {"power save on, backlight always on", false, 0, 0, 11, 1, 1, 1},
      {"power save on, backlight timed", false, 0, 3, 11, 2, 2, 3},
      {"backlight always on, power save on", false, 2, 4, 50, 0, 0, 0},
      {"backlight always on, power save off", false, 0, 4, 50, 0, 0, 0},
      {"power save on while loading", true, 0, 0, 11, 1, 1, 0},
      {"backlight always on while loading", true, 2, 4, 50, 0, 2, 0},
  };
  for (const Case& c : cases) {
    Open();
    // The starting positions are chosen with the rules active, since Open() clears the loading
    // flag. Backlight comes second, so it has the last word if power save moved it.
    editor_.Select(11, c.powerSave);
    editor_.Select(50, c.backlight);
    editor_.SetLoading(c.loading);
    editor_.Select(c.setting, c.position);
    EXPECT_EQ(Selected(editor_, 11), c.powerSaveAfter) << c.what;
    EXPECT_EQ(O().PowerSave, c.powerSaveAfter) << c.what;
    EXPECT_EQ(Selected(editor_, 50), c.backlightAfter) << c.what;
    EXPECT_EQ(O().AutoBKLightTime, c.backlightAfter) << c.what;
  }
}

// Unlike the power save rule, this one also works while loading.
TEST_F(OptionsEditorTest, DisplayModeZeroHoldsBothWorkModes) {
  for (bool loading : {false, true}) {
    Open(loading);
    // A mode other than 0 comes first, so that both work modes are enabled and hold 1; otherwise
    // the reset to 0 would prove nothing.
    editor_.Select(0, 1);
    editor_.Select(1, 1);
    editor_.Select(47, 1);
    EXPECT_TRUE(editor_.Setting(1).enabled && editor_.Setting(47).enabled);
    editor_.Select(0, 0);
    for (int n : {1, 47}) {
      EXPECT_EQ(Selected(editor_, n), 0) << n << " loading " << loading;
      EXPECT_FALSE(editor_.Setting(n).enabled) << n;
    }
    EXPECT_EQ(O().RMV1, 0);
    EXPECT_EQ(O().RMV2, 0);
    // Another mode enables them and changes nothing.
    editor_.Select(0, 1);
    EXPECT_TRUE(editor_.Setting(1).enabled && editor_.Setting(47).enabled);
    EXPECT_EQ(Selected(editor_, 1), 0);
    EXPECT_EQ(O().RMV1, 0);
  }
}

// The power-on use switches settings 106 to 109 on and off together, with or without the loading
// flag.
TEST_F(OptionsEditorTest, PowerOnUseEnablesZonesAndChannels) {
  for (bool loading : {false, true}) {
    Open(loading);
    editor_.Select(105, 0);
    for (int n = 106; n <= 109; ++n) EXPECT_FALSE(editor_.Setting(n).enabled) << n;
    EXPECT_EQ(P().StartChUse, 0);
    editor_.Select(105, 1);
    for (int n = 106; n <= 109; ++n) EXPECT_TRUE(editor_.Setting(n).enabled) << n;
    EXPECT_EQ(P().StartChUse, 1);
  }
}

// Choosing a power-on zone rebuilds the channel list that belongs to it: VFO as entry 0, then the
// zone's members in their order. The stored channel is the position in that list, so 0 means VFO.
TEST_F(OptionsEditorTest, APowerOnZoneChangeKeepsItsChannelWhereItCan) {
  Open();
  // Zone Alpha lists Ch1, Ch2; Beta lists Ch3, Ch2; Gamma lists Ch3.
  editor_.Select(106, Position(106, "Alpha"));
  EXPECT_EQ(Entries(editor_, 107), (QStringList{"VFO", "Ch1", "Ch2"}));
  editor_.Select(107, 2);
  EXPECT_EQ(P().StartCurChan1, 2);
  editor_.Select(106, Position(106, "Beta"));
  EXPECT_EQ(P().StartZone1, 3);
  EXPECT_EQ(Entries(editor_, 107), (QStringList{"VFO", "Ch3", "Ch2"}));
  // Ch2 is entry 2 in Alpha's list and in Beta's, so both the selection and the stored 2 stay.
  EXPECT_EQ(Selected(editor_, 107), 2);
  EXPECT_EQ(P().StartCurChan1, 2);
  editor_.Select(106, Position(106, "Gamma"));
  // Gamma has one channel, so its list ends at position 1. The old position 2 has no place there
  // and the choice falls back to VFO.
  EXPECT_EQ(Selected(editor_, 107), 0);
  EXPECT_EQ(P().StartCurChan1, 0);
  // The second zone and channel go together the same way, and the first stay.
  editor_.Select(108, Position(108, "Beta"));
  editor_.Select(109, 1);
  EXPECT_EQ(P().StartCurChan2, 1);
  editor_.Select(108, Position(108, "Gamma"));
  // Ch3 is entry 1 in both Beta and Gamma, so it is kept.
  EXPECT_EQ(P().StartCurChan2, 1);
  EXPECT_EQ(Entries(editor_, 107), (QStringList{"VFO", "Ch3"}));
  // While loading the zone stores, and the channel list stays as it is.
  editor_.SetLoading(true);
  editor_.Select(106, Position(106, "Alpha"));
  EXPECT_EQ(P().StartZone1, 0);
  EXPECT_EQ(Entries(editor_, 107), (QStringList{"VFO", "Ch3"}));
}

// A table of a few settings in other places: the rules follow its roles,
// and a setting kept in one bit of a byte leaves the other bits alone.
settings::OptionCatalogue SmallCatalogue() {
  using namespace settings;
  // Makes a list with one fixed text entry for each id.
  auto texts = [](std::initializer_list<int> ids) {
    std::vector<ListSegment> list;
    for (int id : ids) list.push_back({.kind = ListSegment::Kind::Text, .textId = id});
    return list;
  };
  // A field in the option record. Without the third argument bit is -1, which stands for the whole
  // field.
  auto option = [](size_t offset, uint8_t width, int8_t bit = -1) {
    return SettingField{SettingRecord::Option, static_cast<uint16_t>(offset), width, bit};
  };
  auto powerOn = [](size_t offset) {
    return SettingField{SettingRecord::PowerOn, static_cast<uint16_t>(offset), 1};
  };
  const std::vector<ListSegment> zones{{.kind = ListSegment::Kind::ZoneNames}};
  const std::vector<ListSegment> channels{{.kind = ListSegment::Kind::PowerOnChannels}};
  OptionCatalogue c;
  // The order matters: the roles, the page items and the test below name settings by their index
  // in this list. Index 5 is bit 3 of the lock byte, and the zones at 7 and 9 are each followed by
  // their channel list.
  c.settings = {
      {30121, texts({39003, 39004}), option(offsetof(model::OptionData, RMV2), 2)},
      {30170, texts({39044, 39014, 39015}),
       option(offsetof(model::OptionData, AutoBKLightTime), 2)},
      {30120, texts({39000, 39002}), option(offsetof(model::OptionData, DSP), 2)},
      {30131, texts({39006, 39029}), option(offsetof(model::OptionData, PowerSave), 2)},
      {30167, texts({39003, 39004}), option(offsetof(model::OptionData, RMV1), 2)},
      {39118, texts({39006, 39007}), option(offsetof(model::OptionData, LockBits), 1, 3),
       StoreKind::Bit, ShowKind::Bit},
      {39125, texts({39006, 39007}), powerOn(offsetof(model::PowerOnChannel, StartChUse))},
      {39126, zones, powerOn(offsetof(model::PowerOnChannel, StartZone1)), StoreKind::ZoneByName,
       ShowKind::ZoneName},
      {39127, channels, powerOn(offsetof(model::PowerOnChannel, StartCurChan1)), StoreKind::Index,
       ShowKind::ChannelList},
      {39128, zones, powerOn(offsetof(model::PowerOnChannel, StartZone2)), StoreKind::ZoneByName,
       ShowKind::ZoneName},
      {39129, channels, powerOn(offsetof(model::PowerOnChannel, StartCurChan2)), StoreKind::Index,
       ShowKind::ChannelList},
  };
  // Only settings 2 and 5 get a place on a page; the others must still store and obey the rules.
  c.pages[3].left = {{PageItem::Kind::Setting, 2}, {PageItem::Kind::Setting, 5}};
  // Each role gives the index of the setting that plays it, so the rules need no fixed numbers.
  // The first work mode is at 4 and the second at 0, the reverse of their order in the table.
  c.roles.displayMode = 2;
  c.roles.workMode = {4, 0};
  c.roles.powerSave = 3;
  c.roles.backlight = 1;
  c.roles.powerOnUse = 6;
  c.roles.powerOnZone = {7, 9};
  c.roles.powerOnChannel = {8, 10};
  c.keyFunctionCount = 39;
  return c;
}

TEST_F(OptionsEditorTest, AnotherTableThroughTheSeamDrivesTheRules) {
  // Static, so that the lambda can return a reference to it without a capture. The test uses an
  // editor built after the seam is set, not the fixture's, which already exists by then. TearDown
  // puts the saved seams back.
  static const settings::OptionCatalogue small = SmallCatalogue();
  settings::Seams().optionCatalogue = []() -> const settings::OptionCatalogue& { return small; };
  // 0x1A has bits 1, 3 and 4 set. It is written before MakeCopies() so that the editor's copy
  // starts with it.
  W().Header.Option.LockBits = 0x1A;
  OptionsEditor editor;
  // Compares addresses: the editor must use this very table.
  ASSERT_EQ(&editor.Catalogue(), &small);
  editor.MakeCopies();
  editor.FillOptionLists();
  // Entry 0 plus the 39 functions of this table, one more than edition A has.
  EXPECT_EQ(editor.MasterList().entries.size(), 40u);
  // Only the settings on a page are visible.
  EXPECT_TRUE(editor.Setting(2).visible);
  EXPECT_FALSE(editor.Setting(0).visible);
  // Display mode 0 holds both work modes.
  editor.Select(0, 1);
  // Setting 0 was just set to 1, so the 0 below comes from the rule and not from the new data.
  editor.Select(2, 0);
  EXPECT_EQ(editor.OptionCopy().RMV2, 0);
  EXPECT_FALSE(editor.Setting(0).enabled);
  EXPECT_FALSE(editor.Setting(4).enabled);
  // Power save moves the backlight on from "always on".
  editor.Select(1, 0);
  // The backlight was put at 0 first, so this choice has to move it to 1.
  editor.Select(3, 1);
  EXPECT_EQ(editor.OptionCopy().AutoBKLightTime, 1);
  // One bit of the lock byte.
  editor.Select(5, 1);
  // Bit 3 was already set, so choosing 1 leaves the byte as it was.
  EXPECT_EQ(editor.OptionCopy().LockBits, 0x1A);
  editor.Select(5, 0);
  // Only bit 3 is cleared: 0x1A less 0x08 is 0x12, with bits 1 and 4 kept.
  EXPECT_EQ(editor.OptionCopy().LockBits, 0x12);
  // The power-on use and zones.
  editor.Select(6, 0);
  EXPECT_FALSE(editor.Setting(7).enabled || editor.Setting(10).enabled);
  // The zone settings are disabled at this point, yet Select still stores Beta's index 3 and fills
  // the list of its channel setting, 10.
  editor.Select(9, 1);
  EXPECT_EQ(editor.PowerOnCopy().StartZone2, 3);
  EXPECT_EQ(Entries(editor, 10), (QStringList{"VFO", "Ch3", "Ch2"}));
  EXPECT_EQ(Selected(editor, 10), 0);
}

}  // namespace
}  // namespace settingstest
