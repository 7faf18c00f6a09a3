// The scan list editor: members taken from the zones in use, each with its
// lowest zone; the settings shown from and stored into the settings copy
// (the revert position always one of the master list); the priority mode and
// revert handlers; the priority channel lists following In and Out; the name
// box and the frame; saves that store, delete or refuse; the channels' scan
// list references.
#include "editors/scan_list_editor.h"

#include <functional>

#include "member_fixture.h"
#include "model/lang_text.h"
#include "model/unique_names.h"

namespace {

using editors::SaveMode;
using editors::SaveResult;
using editors::ScanListEditor;
using editortest::MemberEditorTest;
using E = ScanListEditor;

class ScanListEditorTest : public MemberEditorTest {
 protected:
  void SetUp() override {
    MemberEditorTest::SetUp();
    Zones();
  }
  // Zone 1 holds channels 1 to 3, zone 2 channels 3 to 5, zone 3 (not in
  // use) channel 6, zone 4 channel 7; channels 8 to 10 lie in no zone.
  static void Zones() {
    UseZone(1, QStringLiteral("Z1"), {1, 2, 3});
    UseZone(2, QStringLiteral("Z2"), {3, 4, 5});
    UseZone(3, QStringLiteral("Z3"), {6});
    Zone(3).Valid = 0;
    UseZone(4, QStringLiteral("Z4"), {7});
  }
  // The zone (0-based) each row of a list was taken from.
  static std::vector<int> ZonesOf(const model::ListViewState& list) {
    std::vector<int> zones;
    for (const model::ListViewItem& item : list.items)
      zones.push_back(editors::KeyNumber(item.sub[0]));
    return zones;
  }
  static std::vector<std::pair<int, int>> StoredMembers(int row) {
    std::vector<std::pair<int, int>> members;
    for (int i = 0; i < Scan(row).CHs; ++i)
      members.emplace_back(Scan(row).Zone_Index[i] + 1, Scan(row).CH_Index[i] + 1);
    return members;
  }
  static void SetSettings(int row, std::array<int, 9> s) {
    model::ScanSetData& set = Scan(row).ScanSet;
    set.Scn_Mode = static_cast<uint8_t>(s[0]);
    set.Scn_PriorityCh = static_cast<uint8_t>(s[1]);
    set.Scn_PriorityCH1 = static_cast<int16_t>(s[2]);
    set.Scn_PriorityCH2 = static_cast<int16_t>(s[3]);
    set.Scn_RevertCh = static_cast<uint8_t>(s[4]);
    set.Scn_LookBackTimeA = static_cast<uint8_t>(s[5]);
    set.Scn_LookBackTimeB = static_cast<uint8_t>(s[6]);
    set.Scn_DropoutDelay = static_cast<uint8_t>(s[7]);
    set.Scn_DwellTime = static_cast<uint8_t>(s[8]);
  }
  static std::array<int, 9> Settings(const model::ScanSetData& set) {
    return {set.Scn_Mode,          set.Scn_PriorityCh,   set.Scn_PriorityCH1,
            set.Scn_PriorityCH2,   set.Scn_RevertCh,     set.Scn_LookBackTimeA,
            set.Scn_LookBackTimeB, set.Scn_DropoutDelay, set.Scn_DwellTime};
  }
  static QString Shown(const ScanListEditor& e, int combo) { return e.Combo(combo).list.Text(); }
  static QString Priority(int n) { return model::LangText(2403) + QString::number(n); }
};

TEST_F(ScanListEditorTest, ANeverUsedScanListShowsTheDefaults) {
  auto editor = OpenOn<ScanListEditor>(6);
  EXPECT_EQ(editor->Box(E::kName).text, model::DefaultScanListName(5));
  EXPECT_TRUE(editor->FrameEnabled());
  EXPECT_TRUE(editor->Lists().Members().items.empty());
  // The zones' channels, each once, with the lowest zone in use holding it.
  EXPECT_EQ(Numbers(editor->Lists().Available()), (std::vector<int>{1, 2, 3, 4, 5, 7}));
  EXPECT_EQ(ZonesOf(editor->Lists().Available()), (std::vector<int>{0, 0, 0, 1, 1, 3}));
  EXPECT_EQ(Shown(*editor, E::kPriorityMode), model::LangText(2430));
  for (int combo : {E::kPriorityChannel1, E::kPriorityChannel2}) {
    EXPECT_EQ(Texts(editor->Combo(combo).list),
              (QStringList{model::LangText(2430), model::LangText(10320)}));
    EXPECT_EQ(editor->Combo(combo).list.selected, 0);
    EXPECT_FALSE(editor->Combo(combo).enabled);
  }
  EXPECT_EQ(Texts(editor->Combo(E::kRevert).list),
            (QStringList{model::LangText(2432),
                         model::LangText(2432) + QStringLiteral(" + ") + model::LangText(2433),
                         model::LangText(2434), model::LangText(2435)}));
  EXPECT_EQ(editor->Combo(E::kRevert).list.selected, 0);
  EXPECT_EQ(Shown(*editor, E::kLookBackA), QStringLiteral("2.0"));
  EXPECT_EQ(Shown(*editor, E::kLookBackB), QStringLiteral("3.0"));
  EXPECT_EQ(Shown(*editor, E::kDropoutDelay), QStringLiteral("3.1"));
  EXPECT_EQ(Shown(*editor, E::kDwellTime), QStringLiteral("3.1"));
  // The value lists: 0.5 to 5.0 and 0.1 to 5.0 s.
  EXPECT_EQ(editor->Combo(E::kLookBackA).list.entries.size(), 46u);
  EXPECT_EQ(editor->Combo(E::kLookBackA).list.entries.back().text, QStringLiteral("5.0"));
  EXPECT_EQ(editor->Combo(E::kDwellTime).list.entries.size(), 50u);
  EXPECT_EQ(editor->Combo(E::kDwellTime).list.entries.front().text, QStringLiteral("0.1"));
  // OK without members leaves it not in use.
  EXPECT_EQ(editor->Save(SaveMode::Ok), SaveResult::Closed);
  EXPECT_EQ(Scan(6).Valid, 0);
}

TEST_F(ScanListEditorTest, MembersAreTheStoredChannelsThatLieInAZoneInUse) {
  // Channel 3 stored with zone 2 lies first in zone 1; channel 6 lies only in
  // a zone not in use, 9 in none, 12 is not in use; 3 repeats; 4001 is a VFO.
  UseChannels(12);
  Zones();
  Channel(12).Valid = 0;
  UseZone(5, QStringLiteral("Z5"), {12});
  UseScan(2, QStringLiteral("S"),
          {{2, 3}, {2, 4}, {3, 6}, {1, 9}, {5, 12}, {1, 3}, {4, 7}, {1, 4001}});
  Scan(2).CHs = 80;  // more than the list holds
  auto editor = OpenOn<ScanListEditor>(2);
  EXPECT_EQ(Numbers(editor->Lists().Members()), (std::vector<int>{3, 4, 7}));
  EXPECT_EQ(ZonesOf(editor->Lists().Members()), (std::vector<int>{0, 1, 3}));
  EXPECT_EQ(Numbers(editor->Lists().Available()), (std::vector<int>{1, 2, 5}));
  EXPECT_EQ(Texts(editor->Combo(E::kPriorityChannel1).list),
            (QStringList{model::LangText(2430), model::LangText(10320), "CH 3", "CH 4", "CH 7"}));
  EXPECT_EQ(editor->Combo(E::kPriorityChannel1).list.entries[2].value, 4);
  // The next save drops what was not shown and stores the lowest zone.
  ASSERT_EQ(editor->Save(SaveMode::Ok), SaveResult::Closed);
  EXPECT_EQ(StoredMembers(2), (std::vector<std::pair<int, int>>{{1, 3}, {2, 4}, {4, 7}}));
  EXPECT_EQ(Scan(2).CH_Index[3], -1);
  EXPECT_EQ(Scan(2).Zone_Index[49], -1);
}

TEST_F(ScanListEditorTest, SettingsShowFromTheCopyAndStoreAsShown) {
  struct Case {
    const char* what;
    std::array<int, 9> stored;  // mode, priority mode, CH1, CH2, revert, A, B, dropout, dwell
    std::array<int, 9> saved;
    bool channel1Enabled;
    bool channel2Enabled;
  };
  // Members CH 3 (value 4) and CH 4 (value 5).
  const Case cases[] = {
      {"values in their ranges",
       {2, 3, 4, 5, 7, 5, 50, 1, 50},
       {2, 3, 4, 5, 7, 5, 50, 1, 50},
       true,
       true},
      {"mode 1 offers revert 2 and 6",
       {0, 1, 1, 0, 6, 20, 30, 31, 31},
       {0, 1, 1, 0, 6, 20, 30, 31, 31},
       true,
       false},
      {"mode 2 offers revert 3 and 7",
       {0, 2, 0, 5, 3, 20, 30, 31, 31},
       {0, 2, 0, 5, 3, 20, 30, 31, 31},
       false,
       true},
      {"mode 0 with revert 2 stores 0",
       {0, 0, 0, 0, 2, 20, 30, 31, 31},
       {0, 0, 0, 0, 0, 20, 30, 31, 31},
       false,
       false},
      {"mode 0 with revert 3 stores 0",
       {0, 0, 0, 0, 3, 20, 30, 31, 31},
       {0, 0, 0, 0, 0, 20, 30, 31, 31},
       false,
       false},
      {"mode 0 with revert 6 stores 0",
       {0, 0, 0, 0, 6, 20, 30, 31, 31},
       {0, 0, 0, 0, 0, 20, 30, 31, 31},
       false,
       false},
      {"mode 0 with revert 7 stores 0",
       {0, 0, 0, 0, 7, 20, 30, 31, 31},
       {0, 0, 0, 0, 0, 20, 30, 31, 31},
       false,
       false},
      {"mode 0 keeps revert 4 and 5 as master positions",
       {0, 0, 0, 0, 5, 20, 30, 31, 31},
       {0, 0, 0, 0, 5, 20, 30, 31, 31},
       false,
       false},
      {"mode 1 with revert 7 stores 0",
       {0, 1, 4, 0, 7, 20, 30, 31, 31},
       {0, 1, 4, 0, 0, 20, 30, 31, 31},
       true,
       false},
      {"out of their lists: the first entries",
       {9, 4, 0, 0, 8, 4, 51, 0, 51},
       {9, 0, 0, 0, 0, 5, 5, 1, 1},
       false,
       false},
      {"a priority channel not a member shows and stores none",
       {0, 3, 9, 2000, 0, 20, 30, 31, 31},
       {0, 3, 0, 0, 0, 20, 30, 31, 31},
       true,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UseScan(3, QStringLiteral("S"), {{1, 3}, {2, 4}});
    SetSettings(3, c.stored);
    auto editor = OpenOn<ScanListEditor>(3);
    EXPECT_EQ(editor->Combo(E::kPriorityChannel1).enabled, c.channel1Enabled);
    EXPECT_EQ(editor->Combo(E::kPriorityChannel2).enabled, c.channel2Enabled);
    ASSERT_EQ(editor->Save(SaveMode::Ok), SaveResult::Closed);
    EXPECT_EQ(Settings(Scan(3).ScanSet), c.saved);
  }
}

TEST_F(ScanListEditorTest, PriorityModeAndRevertChoicesFollowTheirRules) {
  UseScan(3, QStringLiteral("S"), {{1, 3}, {2, 4}});
  SetSettings(3, {0, 3, 4, 5, 6, 20, 30, 31, 31});
  auto editor = OpenOn<ScanListEditor>(3);
  const QString talkBack = QStringLiteral(" + ") + model::LangText(2433);
  EXPECT_EQ(Shown(*editor, E::kRevert), Priority(1) + talkBack);

  // Mode 1 offers master 6: it stays.
  editor->ComboChosen(E::kPriorityMode, 1);
  EXPECT_EQ(editor->Combo(E::kRevert).list.entries.size(), 6u);
  EXPECT_EQ(Shown(*editor, E::kRevert), Priority(1) + talkBack);
  EXPECT_EQ(editor->Settings().Scn_RevertCh, 6);
  // Mode 0 does not: the first entry, and the copy follows.
  editor->ComboChosen(E::kPriorityMode, 0);
  EXPECT_EQ(Shown(*editor, E::kRevert), model::LangText(2432));
  EXPECT_EQ(editor->Settings().Scn_RevertCh, 0);
  // Both priority lists an earlier mode enabled stay enabled.
  EXPECT_TRUE(editor->Combo(E::kPriorityChannel1).enabled);
  EXPECT_TRUE(editor->Combo(E::kPriorityChannel2).enabled);
  // A revert choice is kept as its master position.
  editor->ComboChosen(E::kRevert, 3);  // the fourth entry of mode 0: master 5
  EXPECT_EQ(editor->Settings().Scn_RevertCh, 5);
  editor->ComboChosen(E::kPriorityMode, 2);
  EXPECT_EQ(Shown(*editor, E::kRevert), model::LangText(2435));
  // The mode-0 save keeps the priority channels chosen earlier.
  editor->ComboChosen(E::kPriorityMode, 0);
  ASSERT_EQ(editor->Save(SaveMode::Ok), SaveResult::Closed);
  EXPECT_EQ(Settings(Scan(3).ScanSet), (std::array<int, 9>{0, 0, 4, 5, 5, 20, 30, 31, 31}));
}

TEST_F(ScanListEditorTest, PriorityChannelListsFollowInAndOut) {
  UseScan(3, QStringLiteral("S"), {{1, 3}, {2, 4}, {4, 7}});
  SetSettings(3, {0, 3, 5, 8, 0, 20, 30, 31, 31});  // CH 4 and CH 7
  auto editor = OpenOn<ScanListEditor>(3);
  ASSERT_EQ(Shown(*editor, E::kPriorityChannel1), QStringLiteral("CH 4"));
  ASSERT_EQ(Shown(*editor, E::kPriorityChannel2), QStringLiteral("CH 7"));
  MoveIn(*editor, {1});
  EXPECT_EQ(Texts(editor->Combo(E::kPriorityChannel2).list).mid(2),
            (QStringList{"CH 3", "CH 4", "CH 7", "CH 1"}));
  EXPECT_EQ(Shown(*editor, E::kPriorityChannel1), QStringLiteral("CH 4"));
  // The member that was priority channel 2 goes: entry 0.
  MoveOut(*editor, {7});
  EXPECT_EQ(Shown(*editor, E::kPriorityChannel1), QStringLiteral("CH 4"));
  EXPECT_EQ(editor->Combo(E::kPriorityChannel2).list.selected, 0);
  ASSERT_EQ(editor->Save(SaveMode::Ok), SaveResult::Closed);
  EXPECT_EQ(Scan(3).ScanSet.Scn_PriorityCH1, 5);
  EXPECT_EQ(Scan(3).ScanSet.Scn_PriorityCH2, 0);
  EXPECT_EQ(StoredMembers(3), (std::vector<std::pair<int, int>>{{1, 3}, {2, 4}, {1, 1}}));
}

TEST_F(ScanListEditorTest, AnEmptyNameDisablesTheFrameAndANameShowsTheSettingsCopyAgain) {
  UseScan(3, QStringLiteral("S"), {{1, 3}, {2, 4}});
  SetSettings(3, {0, 1, 4, 0, 0, 20, 30, 31, 31});
  auto editor = OpenOn<ScanListEditor>(3);
  // Changes made before the name is emptied: mode 3, a revert choice of
  // master 6 (offered by mode 1 as well), other times, a member more.
  editor->ComboChosen(E::kPriorityMode, 3);
  editor->ComboChosen(E::kRevert, 6);
  editor->ComboChosen(E::kLookBackA, 0);
  editor->ComboChosen(E::kPriorityChannel1, 0);
  MoveIn(*editor, {5});
  editor->TextChanged(E::kName, QStringLiteral("   "));
  EXPECT_FALSE(editor->FrameEnabled());
  // The default name that the focus fills in counts as a name typed.
  editor->TextChanged(E::kName, QString());
  editor->GotFocus(E::kName);
  EXPECT_EQ(editor->Box(E::kName).text, model::DefaultScanListName(2));
  EXPECT_TRUE(editor->FrameEnabled());
  EXPECT_EQ(Shown(*editor, E::kPriorityMode), Priority(1));
  EXPECT_EQ(Shown(*editor, E::kPriorityChannel1), QStringLiteral("CH 3"));
  EXPECT_FALSE(editor->Combo(E::kPriorityChannel2).enabled);
  EXPECT_EQ(Shown(*editor, E::kRevert),
            Priority(1) + QStringLiteral(" + ") + model::LangText(2433));
  EXPECT_EQ(Shown(*editor, E::kLookBackA), QStringLiteral("2.0"));
  EXPECT_EQ(Numbers(editor->Lists().Members()), (std::vector<int>{3, 4, 5}));

  // A revert choice the loaded mode does not offer shows its first entry.
  editor->ComboChosen(E::kPriorityMode, 3);
  editor->ComboChosen(E::kRevert, 7);  // master 7
  editor->TextChanged(E::kName, QString());
  editor->TextChanged(E::kName, QStringLiteral("Back"));
  EXPECT_TRUE(editor->FrameEnabled());
  EXPECT_EQ(Shown(*editor, E::kRevert), model::LangText(2432));
  EXPECT_EQ(editor->Settings().Scn_RevertCh, 7);
  ASSERT_EQ(editor->Save(SaveMode::Ok), SaveResult::Closed);
  EXPECT_EQ(Scan(3).ScanSet.Scn_RevertCh, 0);
  EXPECT_EQ(platform::FixedText(Scan(3).Name), QStringLiteral("Back"));
}

TEST_F(ScanListEditorTest, SavesStoreDeleteOrRefuse) {
  const QString taken = model::LangText(99000);
  const editortest::SaveCase<ScanListEditor> cases[] = {
      {"a new scan list: name, members with their zones in the order shown, scan mode kept",
       [] { Scan(4).ScanSet.Scn_Mode = 2; },
       [](ScanListEditor& e) {
         Type(e, E::kName, QStringLiteral("Road"));
         MoveIn(e, {7, 4, 1});
         e.Order(editors::MemberOrder::MembersById);
       },
       SaveResult::Closed,
       {},
       [] {
         EXPECT_EQ(Scan(4).Valid, 1);
         EXPECT_EQ(QByteArray(Scan(4).Name, 16), QByteArray("Road\0           ", 16));
         EXPECT_EQ(StoredMembers(4), (std::vector<std::pair<int, int>>{{1, 1}, {2, 4}, {4, 7}}));
         EXPECT_EQ(Scan(4).ScanSet.Scn_Mode, 2);
       }},
      {"an emptied name deletes; the record keeps its other fields and channels leave it",
       [] {
         UseScan(4, QStringLiteral("Old"), {{1, 1}});
         Scan(4).ScanSet.Scn_LookBackTimeA = 9;
       },
       [](ScanListEditor& e) {
         e.ComboChosen(E::kLookBackA, 40);
         Type(e, E::kName, QStringLiteral("  "));
       },
       SaveResult::Closed,
       {},
       [] {
         EXPECT_EQ(Scan(4).Valid, 0);
         EXPECT_EQ(platform::FixedText(Scan(4).Name), QStringLiteral("Old"));
         EXPECT_EQ(Scan(4).ScanSet.Scn_LookBackTimeA, 9);
         EXPECT_EQ(StoredMembers(4), (std::vector<std::pair<int, int>>{{1, 1}}));
         EXPECT_EQ(Channel(2).ScanList, 255);
         EXPECT_EQ(Channel(3).ScanList, 0);
       }},
      {"a list whose members all went out is deleted",
       [] {
         UseScan(4, QStringLiteral("Old"), {{1, 1}});
       },
       [](ScanListEditor& e) { MoveOut(e, {1}); },
       SaveResult::Closed,
       {},
       [] { EXPECT_EQ(Scan(4).Valid, 0); }},
      {"with no zone in use nothing can be taken and the list stays not in use",
       [] {
         for (int z = 1; z <= 4; ++z) Zone(z).Valid = 0;
       },
       [](ScanListEditor& e) { EXPECT_TRUE(e.Lists().Available().items.empty()); },
       SaveResult::Closed,
       {},
       [] { EXPECT_EQ(Scan(4).Valid, 0); }},
      {"a taken name: nothing stored",
       [] {
         UseScan(4, QStringLiteral("Mine"), {{1, 1}});
         UseScan(1, QStringLiteral("Taken"), {{1, 2}});
       },
       [](ScanListEditor& e) {
         Type(e, E::kName, QStringLiteral("Taken"));
         MoveIn(e, {5});
       },
       SaveResult::Refused,
       {taken},
       [] {
         EXPECT_EQ(platform::FixedText(Scan(4).Name), QStringLiteral("Mine"));
         EXPECT_EQ(Scan(4).CHs, 1);
       }},
  };
  RunSaveCases<ScanListEditor>(cases, 4, [] {
    UseChannels(10);
    Zones();
    Channel(2).ScanList = 3;  // scan list 4
    Channel(3).ScanList = 0;  // scan list 1
    UseScan(1, QStringLiteral("First"), {{1, 3}});
  });
}

TEST_F(ScanListEditorTest, TheFiftyFirstInIsIgnored) {
  UseChannels(60);
  UseZone(1, QStringLiteral("Big"), {});
  for (int n = 0; n < 60; ++n) Zone(1).CH_Index[n] = static_cast<int16_t>(n);
  Zone(1).CHs = 60;
  auto editor = OpenOn<ScanListEditor>(8);
  FillToTheLimit(*editor, 50);
  EXPECT_EQ(editor->Combo(E::kPriorityChannel1).list.entries.size(), 52u);
}

}  // namespace
