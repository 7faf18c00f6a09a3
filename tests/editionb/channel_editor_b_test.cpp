// Brenlow's channel editor: the own-ID lists and what they store, the APRS
// lists in their new places, the scan-list set as the channel shows and
// stores it, the two channel types with the digital bandwidth, and the
// default channel kept in Brenlow's form.
#include "editionb/channel_editor_b.h"

#include <array>
#include <functional>

#include "editionb/channel_form_b.h"
#include "editionb/scan_list_set_editor.h"
#include "editors/editor_fixture.h"
#include "model/channel_template.h"
#include "model/lang_text.h"
#include "model/list_kind.h"
#include "support/test_env.h"

namespace {

using editionb::ChannelEditorB;
using editors::SaveMode;
using editors::SaveResult;
using C = editionb::ChannelEditorB;

// Tests the editor without widgets: choices go in through ComboChosen, a save through Press and
// TimerFired, and the results are read from the edited copy or from the working set.
class ChannelEditorBTest : public editortest::EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    // The channel template and the default-channel mode are shared by all tests and one test here
    // changes both, so the template is saved now and put back in TearDown.
    savedTemplate_ = model::ChannelTemplate();
    editors::DefaultChannelMode() = false;
    auto& w = model::Working();
    // Takes every own ID out of use, so that a list shows exactly the entries a test puts in use.
    for (auto& e : w.DTMFOwnIds) e.Valid = 0;
    for (auto& e : w.Tone5OwnIds) e.Valid = 0;
  }
  void TearDown() override {
    // Switched back before the base class tears down, so the mode cannot leak into the next test.
    editors::DefaultChannelMode() = false;
    model::ChannelTemplate() = savedTemplate_;
    EditorTest::TearDown();
  }
  // Rows count from 1, the records from 0.
  static model::CHData& Channel(int row) { return model::Working().Channels[row - 1]; }
  // A channel in use: analogue, 430 MHz, no scan list, own IDs 0.
  static model::CHData& UseChannel(int row) {
    model::CHData& ch = Channel(row);
    // Clears whatever the record held, which also sets both own IDs to 0. The scan-list fields
    // need more than that, because 0 there means the first list.
    ch = model::CHData{};
    ch.ID = static_cast<int16_t>(row);
    ch.Valid = 1;
    ch.RX_Fre = 430.0;
    ch.Define_CTCSS = 885;
    ch.ScanList = 255;
    // 255 marks an empty position; left at 0, all eight would refer to scan list 0.
    ch.ChannelScanListSet.fill(255);
    editors::StoreFieldText(ch.Name, QStringLiteral("Channel %1").arg(row));
    return ch;
  }
  // Takes indexes counted from 0; the lists show each of them one higher.
  static void UseOwnIds(std::initializer_list<int> dtmf, std::initializer_list<int> fiveTone) {
    for (int i : dtmf) model::Working().DTMFOwnIds[static_cast<size_t>(i)].Valid = 1;
    for (int i : fiveTone) model::Working().Tone5OwnIds[static_cast<size_t>(i)].Valid = 1;
  }
  static void UseScanList(int index, const QString& name) {
    model::ScanData& list = model::Working().ScanLists[static_cast<size_t>(index)];
    list.Valid = 1;
    editors::StoreFieldText(list.Name, name);
  }
  static std::unique_ptr<ChannelEditorB> Open(int row) { return OpenOn<ChannelEditorB>(row); }
  static QStringList Texts(const ChannelEditorB& e, int combo) {
    QStringList texts;
    for (const model::ComboEntry& entry : e.Combo(combo).list.entries) texts << entry.text;
    return texts;
  }
  // Finds the position of a text and passes that on, because ComboChosen takes a position and not
  // a number. For own IDs 0, 2 and 249 the text "250" is position 2. A missing text fails the
  // test, but the ASSERT only leaves this helper.
  static void Choose(ChannelEditorB& e, int combo, const QString& text) {
    const QStringList texts = Texts(e, combo);
    ASSERT_TRUE(texts.contains(text)) << combo << " " << text.toStdString();
    e.ComboChosen(combo, static_cast<int>(texts.indexOf(text)));
  }
  // The set dialog: the first scan list offered In, then OK.
  static void AddFirstAvailableScanList(ChannelEditorB& e) {
    editionb::ScanListSetEditor set(e.ScanLists(), e.ChannelLabel());
    set.Load();
    // Rows of the list count from 1, so this is the first scan list on offer.
    set.Lists().SelectAvailable(1);
    ASSERT_TRUE(set.Lists().In());
    // Ok hands the members over to the channel editor's set, and ScanListsEdited then has the
    // editor take them in. Destroying the set editor without Ok changes nothing.
    set.Ok();
    e.ScanListsEdited();
  }
  static SaveResult Press(ChannelEditorB& e, SaveMode mode) {
    // Press only begins the save and TimerFired finishes it. Calling both directly spares the test
    // the wait, and the second call returns the outcome.
    e.Press(mode);
    return e.TimerFired();
  }

  model::CHData savedTemplate_{};
};

TEST_F(ChannelEditorBTest, OwnIdListsNumberTheEntriesInUseAndStoreTheirIndex) {
  UseOwnIds({0, 2, 249}, {1, 4});
  model::Working().Tone2Decode[2].Valid = 1;
  UseChannel(1);
  auto editor = Open(1);
  // Only entries in use are listed, each by its index plus one: 0, 2 and 249 give "1", "3" and
  // "250".
  EXPECT_EQ(Texts(*editor, C::kDtmfOwnId), (QStringList{"1", "3", "250"}));
  EXPECT_EQ(Texts(*editor, C::kFiveToneOwnId), (QStringList{"2", "5"}));
  EXPECT_EQ(Texts(*editor, C::kType),
            (QStringList{model::LangText(20053), model::LangText(20054)}));
  EXPECT_EQ(Texts(*editor, C::kAprsReport),
            (QStringList{model::LangText(20050), model::LangText(20085)}));
  EXPECT_EQ(Texts(*editor, C::kAprsChannel).size(), 8);
  struct Case {
    int combo;
    QString chosen;
    std::function<int(const model::CHData&)> field;
    int stored;
  };
  // The stored value depends on the list. Own IDs store the number shown less one, so "250" gives
  // 249. The 2-tone decode field stores the number itself, "3" as 3, since 0 stands for no entry
  // there. The APRS fields store the position in their list.
  const Case cases[] = {
      {C::kDtmfOwnId, "1", [](const auto& ch) { return ch.DtmfOwnId; }, 0},
      {C::kDtmfOwnId, "250", [](const auto& ch) { return ch.DtmfOwnId; }, 249},
      {C::kFiveToneOwnId, "5", [](const auto& ch) { return ch.R5toneOwnId; }, 4},
      {C::kTwoToneDecode, "3", [](const auto& ch) { return ch.R2ToneDecGroup; }, 3},
      {C::kAprsReport, model::LangText(20085), [](const auto& ch) { return ch.DigiAprsUpDate; }, 1},
      {C::kAprsChannel, "3", [](const auto& ch) { return ch.DigiAprsUpNum; }, 2},
  };
  // One editor takes all choices in turn, so they add up in its edited copy. The DTMF own ID is
  // chosen twice and the later choice, 249, is the one OK stores.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.combo) + " " + c.chosen.toStdString());
    Choose(*editor, c.combo, c.chosen);
    EXPECT_EQ(c.field(editor->Edited()), c.stored);
  }
  ASSERT_EQ(Press(*editor, SaveMode::Ok), SaveResult::Closed);
  EXPECT_EQ(Channel(1).DtmfOwnId, 249);
  EXPECT_EQ(Channel(1).R5toneOwnId, 4);
  EXPECT_EQ(Channel(1).DigiAprsUpNum, 2);
}

// Brenlow's channel dialog shows "none" for a channel without a 2-tone decode
// entry, OK keeps 0, and picking "none" stores 0.
TEST_F(ChannelEditorBTest, TheTwoToneDecodeListShowsNoneForNoEntryAndOkKeepsIt) {
  model::Working().Tone2Decode[1].Valid = 1;
  model::Working().Tone2Decode[2].Valid = 1;
  const QString none = model::LangText(20089);
  UseChannel(5).R2ToneDecGroup = 0;
  auto editor = Open(5);
  // "None" comes first, and entries 1 and 2 follow as "2" and "3".
  EXPECT_EQ(Texts(*editor, C::kTwoToneDecode), (QStringList{none, "2", "3"}));
  EXPECT_EQ(editor->Combo(C::kTwoToneDecode).list.Text(), none);
  // OK without any choice: the 0 must not turn into the first entry in use, as an own ID would.
  ASSERT_EQ(Press(*editor, SaveMode::Ok), SaveResult::Closed);
  EXPECT_EQ(Channel(5).R2ToneDecGroup, 0);

  Channel(5).R2ToneDecGroup = 3;
  // Opened anew, because the editor works on a copy taken when it was opened and would not see the
  // 3 just written to the record.
  editor = Open(5);
  EXPECT_EQ(editor->Combo(C::kTwoToneDecode).list.Text(), QStringLiteral("3"));
  Choose(*editor, C::kTwoToneDecode, none);
  ASSERT_EQ(Press(*editor, SaveMode::Ok), SaveResult::Closed);
  EXPECT_EQ(Channel(5).R2ToneDecGroup, 0);
}

// OK stores what the own-ID lists show: a reference to an entry not in use
// becomes the first entry in use, or entry 0 when none is, so the grid and the
// radio never name an own ID that does not exist.
TEST_F(ChannelEditorBTest, AnOwnIdNotInUseShowsTheFirstEntryWhichOkStores) {
  struct Case {
    const char* what;
    std::initializer_list<int> used;
    QString shown;
    uint8_t stored;
  };
  // The channel refers to entry 4 in every case. With 0 and 2 in use, 4 is missing, so "1" is
  // shown and 0 stored; with 2 and 5 it is "3" and 2. Only where 4 itself is in use does the
  // reference stay. With nothing in use the text is empty and 0 is stored.
  const Case cases[] = {{"entries 0 and 2 in use", {0, 2}, "1", 0},
                        {"entries 2 and 5 in use", {2, 5}, "3", 2},
                        {"entry 4 in use", {1, 4}, "5", 4},
                        {"no entry in use", {}, "", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Entries put in use by the case before would otherwise still be there and change which one is
    // first.
    for (auto& e : model::Working().DTMFOwnIds) e.Valid = 0;
    for (auto& e : model::Working().Tone5OwnIds) e.Valid = 0;
    UseOwnIds(c.used, c.used);
    model::CHData& ch = UseChannel(3);
    ch.DtmfOwnId = 4;
    ch.R5toneOwnId = 4;
    ch.DigiAprsUpDate = 9;  // beyond its list
    auto editor = Open(3);
    EXPECT_EQ(editor->Combo(C::kDtmfOwnId).list.Text(), c.shown);
    EXPECT_EQ(editor->Combo(C::kFiveToneOwnId).list.Text(), c.shown);
    EXPECT_EQ(editor->Combo(C::kAprsReport).list.selected, 0);
    // Showing wrote nothing; OK stores what is shown.
    EXPECT_EQ(Channel(3).DtmfOwnId, 4);
    ASSERT_EQ(Press(*editor, SaveMode::Ok), SaveResult::Closed);
    EXPECT_EQ(Channel(3).DtmfOwnId, c.stored);
    EXPECT_EQ(Channel(3).R5toneOwnId, c.stored);
    // Unlike an own ID, a report value beyond its list is kept: the list shows its first entry,
    // yet OK writes the 9 back.
    EXPECT_EQ(Channel(3).DigiAprsUpDate, 9);
  }
}

// The set dialog names the channel being edited: its row's label, or the
// default channel in the Tools menu's mode.
TEST_F(ChannelEditorBTest, TheChannelIsNamedByItsRowOrAsTheDefaultChannel) {
  // 12 is an ordinary channel; row 4001 is shown by name and not by number.
  for (int row : {12, 4001}) UseChannel(row);
  EXPECT_EQ(Open(12)->ChannelLabel(), QStringLiteral("12"));
  EXPECT_EQ(Open(4001)->ChannelLabel(), QStringLiteral("VFO A"));
  // The mode is read when an editor is opened, so the same row 12 now gives the default channel.
  editors::DefaultChannelMode() = true;
  auto editor = Open(12);
  EXPECT_EQ(editor->ChannelLabel(), QStringLiteral("Default Channel"));
  EXPECT_EQ(editor->Title(), editor->ChannelLabel());
}

TEST_F(ChannelEditorBTest, TheHiddenScanListListStoresNothing) {
  UseScanList(0, QStringLiteral("One"));
  UseChannel(2);
  auto editor = Open(2);
  EXPECT_FALSE(editor->Combo(C::kScanList).visible);
  // Makes sure position 1 exists, so that the choice below is ignored because the list is hidden
  // and not because it is out of range.
  ASSERT_GE(editor->Combo(C::kScanList).list.entries.size(), 2u);
  const model::CHData before = editor->Edited();
  // Neither the single scan-list field nor the set may follow this list; the set is changed
  // through its own dialog.
  editor->ComboChosen(C::kScanList, 1);
  EXPECT_EQ(editor->Edited().ScanList, before.ScanList);
  EXPECT_EQ(editor->Edited().ChannelScanListSet, before.ChannelScanListSet);
}

TEST_F(ChannelEditorBTest, ADigitalChannelHasTheFirstBandwidthOnlyOnceTheUserChoosesIt) {
  model::CHData& digital = UseChannel(4);
  digital.Type = 1;
  // A digital channel with the second bandwidth, which the dialog itself would not produce but a
  // stored record can hold.
  digital.WN = 1;
  auto editor = Open(4);
  // Stored digital: the stored bandwidth, shown in the disabled list.
  EXPECT_FALSE(editor->Combo(C::kBandwidth).enabled);
  EXPECT_EQ(editor->Combo(C::kBandwidth).list.selected, 1);
  EXPECT_EQ(editor->Edited().WN, 1);
  // To analogue and back to digital.
  editor->ComboChosen(C::kType, 0);
  EXPECT_TRUE(editor->Combo(C::kBandwidth).enabled);
  EXPECT_EQ(editor->Edited().WN, 1);
  // Choosing digital, unlike opening a channel stored as digital, sets the bandwidth to the first
  // entry.
  editor->ComboChosen(C::kType, 1);
  EXPECT_FALSE(editor->Combo(C::kBandwidth).enabled);
  EXPECT_EQ(editor->Combo(C::kBandwidth).list.selected, 0);
  EXPECT_EQ(editor->Edited().WN, 0);
  // The earlier 1 does not come back: the choice of digital has overwritten it in the edited copy.
  editor->ComboChosen(C::kType, 0);
  EXPECT_TRUE(editor->Combo(C::kBandwidth).enabled);
  EXPECT_EQ(editor->Combo(C::kBandwidth).list.selected, 0);
  // The own-ID lists follow no type.
  EXPECT_TRUE(editor->Combo(C::kDtmfOwnId).enabled);
  EXPECT_TRUE(editor->Combo(C::kFiveToneOwnId).enabled);
  // The receive tone type rebuilds the squelch modes; the power does not.
  const size_t modes = editor->Combo(C::kSquelch).list.entries.size();
  editor->ComboChosen(C::kPower, 2);
  EXPECT_EQ(editor->Combo(C::kSquelch).list.entries.size(), modes);
  // A receive tone type makes one more squelch mode available, so the list grows by exactly one
  // entry.
  editor->ComboChosen(C::kDecType, 1);
  EXPECT_EQ(editor->Combo(C::kSquelch).list.entries.size(), modes + 1);
}

TEST_F(ChannelEditorBTest, AStoredTypeTheListDoesNotOfferShowsAnalogueAndIsKept) {
  // The type list offers two entries, for 0 and 1, so 2 and 3 have no place in it.
  for (int16_t type : {2, 3}) {
    SCOPED_TRACE(type);
    UseChannel(5).Type = type;
    auto editor = Open(5);
    EXPECT_EQ(editor->Combo(C::kType).list.selected, 0);
    // Analogue's enabling: tones on, the contact off.
    EXPECT_TRUE(editor->Combo(C::kDecType).enabled);
    EXPECT_FALSE(editor->ContactEnabled());
    EXPECT_TRUE(editor->Combo(C::kBandwidth).enabled);
    // OK without a choice writes the old type back, although the list shows analogue. Only picking
    // a type, as the second editor does, replaces it.
    ASSERT_EQ(Press(*editor, SaveMode::Ok), SaveResult::Closed);
    EXPECT_EQ(Channel(5).Type, type);
    auto again = Open(5);
    again->ComboChosen(C::kType, 1);
    ASSERT_EQ(Press(*again, SaveMode::Ok), SaveResult::Closed);
    EXPECT_EQ(Channel(5).Type, 1);
  }
}

TEST_F(ChannelEditorBTest, TheScanListsShowCompactedAndFollowTheSetDialogOnlyAfterOk) {
  UseScanList(3, QStringLiteral("Four"));
  UseScanList(7, QStringLiteral("Eight"));
  UseScanList(9, QStringLiteral("Ten"));
  // Has a gap at position 1 and list 3 twice. Opening the channel drops both, so {3, 255, 3, 7,
  // ...} is edited as {3, 7, 255, ...}.
  UseChannel(6).ChannelScanListSet = {3, 255, 3, 7, 255, 255, 255, 255};
  auto editor = Open(6);
  EXPECT_EQ(editor->ScanListNames(), (QStringList{"Four", "Eight"}));
  EXPECT_EQ(editor->Edited().ChannelScanListSet,
            (editionb::ScanListSet{3, 7, 255, 255, 255, 255, 255, 255}));
  // Cancel in the set dialog after moves: nothing changes.
  {
    // The set editor moves members in a copy of its own. It goes out of scope here without Ok,
    // which is what Cancel amounts to, and the member taken out stays in the channel.
    editionb::ScanListSetEditor set(editor->ScanLists(), editor->ChannelLabel());
    set.Load();
    set.Lists().SelectMember(1);
    ASSERT_TRUE(set.Lists().Out());
  }
  // Called after a cancel as well, and it must then find the set unchanged.
  editor->ScanListsEdited();
  EXPECT_EQ(editor->ScanListNames(), (QStringList{"Four", "Eight"}));
  // OK with list 10 added.
  AddFirstAvailableScanList(*editor);
  EXPECT_EQ(editor->ScanListNames(), (QStringList{"Four", "Eight", "Ten"}));
  // Next stores just as OK does, but reports a step to another channel instead of a close.
  ASSERT_EQ(Press(*editor, SaveMode::Next), SaveResult::Stepped);
  EXPECT_EQ(Channel(6).ChannelScanListSet,
            (editionb::ScanListSet{3, 7, 9, 255, 255, 255, 255, 255}));
}

TEST_F(ChannelEditorBTest, TheDefaultChannelKeepsOwnIdsAndScanListsInBrenlowsForm) {
  UseOwnIds({0, 6}, {0, 8});
  UseScanList(4, QStringLiteral("Five"));
  // Set before Open, so the editor works on the default channel and not on row 1.
  editors::DefaultChannelMode() = true;
  auto editor = Open(1);
  Choose(*editor, C::kDtmfOwnId, QStringLiteral("7"));
  Choose(*editor, C::kFiveToneOwnId, QStringLiteral("9"));
  AddFirstAvailableScanList(*editor);
  ASSERT_EQ(Press(*editor, SaveMode::Ok), SaveResult::Closed);
  // Reads the file back, so the checks cover what was really written and not the template in
  // memory.
  const QByteArray bytes = testsupport::ReadFileBytes(model::DefaultChannelFilePath());
  // LoadChannelRecord gets a bare pointer without a length, so the size has to be checked before
  // the bytes are handed over.
  ASSERT_GE(bytes.size(), 214);
  model::CHData stored{};
  editionb::LoadChannelRecord(reinterpret_cast<const uint8_t*>(bytes.constData()), stored);
  EXPECT_EQ(stored.DtmfOwnId, 6);
  EXPECT_EQ(stored.R5toneOwnId, 8);
  EXPECT_EQ(stored.ChannelScanListSet,
            (editionb::ScanListSet{4, 255, 255, 255, 255, 255, 255, 255}));
  // Looks at the raw bytes too: the DTMF own ID 6 is at 116 and the first scan list, 4, at 118. A
  // wrong place used alike for storing and loading would pass the checks above but not these.
  EXPECT_EQ(static_cast<uint8_t>(bytes[116]), 6);
  EXPECT_EQ(static_cast<uint8_t>(bytes[118]), 4);
}

}  // namespace
