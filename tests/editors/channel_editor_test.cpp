// The channel editor's rules: the value lists, the enabling by channel type,
// the dependent lists (tone codes, busy lock, squelch modes, signalling IDs),
// the check box interlocks, the frequency, tone and name boxes, what a load
// writes and what it leaves as stored; then the timed save, the name checks,
// deletion, stepping, the contact and the default-channel mode.
#include "editors/channel_editor.h"

#include <QSet>
#include <optional>
#include <set>

#include "editor_fixture.h"
#include "editors/contact_picker.h"
#include "model/band.h"
#include "model/channel_record_form.h"
#include "model/channel_template.h"
#include "model/lang_text.h"
#include "model/list_options.h"
#include "model/unique_names.h"
#include "model/value_format.h"
#include "platform/numbers.h"

namespace {

using editors::ChannelEditor;
using editors::SaveMode;
using editors::SaveResult;
using C = editors::ChannelEditor;

// Runs the editor without a dialog. The default-channel flag, the channel template and the contact
// pick are shared by the whole program, so the fixture resets or restores them around each test.
class ChannelEditorTest : public editortest::EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    savedTemplate_ = model::ChannelTemplate();
    // With the flag still on from elsewhere, Open would load the channel template instead of the
    // row asked for.
    editors::DefaultChannelMode() = false;
  }
  void TearDown() override {
    editors::DefaultChannelMode() = false;
    model::ChannelTemplate() = savedTemplate_;
    editors::Pick() = {};
    EditorTest::TearDown();
  }

  // Rows count from 1, as in the grid, and the array from 0: row 12 is index 11, the number that
  // zones, scan lists and default names use.
  static model::CHData& Channel(int row) { return model::Working().Channels[row - 1]; }
  // A channel in use: analogue, 430 MHz, no offset, everything else 0.
  static model::CHData& UseChannel(int row, const QString& name) {
    model::CHData& ch = Channel(row);
    // The whole record is reset first, so a loop can use the same row again without values left
    // from the pass before.
    ch = model::CHData{};
    ch.ID = static_cast<int16_t>(row);
    ch.Valid = 1;
    ch.RX_Fre = 430.0;
    // Tenths of a hertz: 885 is shown as 88.5 in the user tone box.
    ch.Define_CTCSS = 885;
    // 255 stands for no scan list; 0 would name the first one.
    ch.ScanList = 255;
    editors::StoreFieldText(ch.Name, name);
    return ch;
  }
  static void UseContact(int index, const QString& name, int32_t id, int16_t callType) {
    // The index counts from 0 and is what a channel stores in Call_ID. The record's own ID is one
    // higher, and Code holds the number shown to the user.
    model::ContactData& c = model::Working().Contacts[static_cast<size_t>(index)];
    c = model::ContactData{};
    c.ID = index + 1;
    c.Valid = 1;
    c.Code = id;
    c.Call_Type = callType;
    platform::SetFixedText(c.Name, name);
  }
  static std::unique_ptr<ChannelEditor> Open(int row) { return OpenOn<ChannelEditor>(row); }
  // The user picks an entry of a list by its text.
  static void Choose(ChannelEditor& editor, int combo, const QString& text) {
    // Looks the text up and passes its position on, as a click on that entry would. The first
    // entry with the text wins, so the list's texts should be distinct.
    const auto& entries = editor.Combo(combo).list.entries;
    for (size_t i = 0; i < entries.size(); ++i)
      if (entries[i].text == text) return editor.ComboChosen(combo, static_cast<int>(i));
    // Reached only when no entry matched: the test fails with the text and the list's number, and
    // the editor is left as it was.
    ADD_FAILURE() << "no entry " << text.toStdString() << " in list " << combo;
  }
  static QStringList Texts(const ChannelEditor& editor, int combo) {
    QStringList texts;
    for (const model::ComboEntry& e : editor.Combo(combo).list.entries) texts << e.text;
    return texts;
  }
  static QString Shown(const ChannelEditor& editor, int combo) {
    return editor.Combo(combo).list.Text();
  }
  // OK, Previous or Next and the timer's 200 ms.
  static SaveResult Press(ChannelEditor& editor, SaveMode mode) {
    // Press only marks the save as pending and notes its mode. TimerFired does the save and
    // returns its result, so the tests need not wait the 200 ms.
    editor.Press(mode);
    return editor.TimerFired();
  }

  model::CHData savedTemplate_{};
};

TEST(ChannelLists, DcsItemsAreOctalCodesNormalThenInverted) {
  const std::pair<int, const char*> cases[] = {{0, "D000N"},   {17, "D021N"},  {511, "D777N"},
                                               {512, "D000I"}, {529, "D021I"}, {1023, "D777I"}};
  // The number is the index written in octal: 17 is 2 * 8 + 1, so 021, and 511 is 777. From 512 on
  // the same codes come again inverted: 529 - 512 = 17 gives D021I.
  for (const auto& [index, text] : cases)
    EXPECT_EQ(editors::DcsCodeText(index), QLatin1String(text)) << index;
}

TEST(ChannelLists, TheUserToneIsANumberFrom50To260WithOneDecimal) {
  const std::pair<const char*, const char*> cases[] = {
      {"49", "50.0"}, {"300", "260.0"}, {"88.54", "88.5"}, {"", "251.1"},
      {".", "251.1"}, {"50", "50.0"},   {"260", "260.0"},  {"1e2", "100.0"}};
  // Numbers are limited to 50 - 260 and given with one decimal, so 88.54 becomes 88.5. Text that
  // is no number, such as "" or ".", gives 251.1, while "1e2" is read as the number 100.
  for (const auto& [in, out] : cases)
    EXPECT_EQ(editors::Check_DefindCTCSS(QLatin1String(in)), QLatin1String(out)) << in;
}

TEST(ChannelTexts, TextsMatchedByTheirWordingAreDistinctInEveryLanguage) {
  testsupport::ScopedProgramFolders folders;
  for (int16_t language : {1, 2, 3}) {
    SCOPED_TRACE(language);
    // The cached texts belong to the language before, so the cache is cleared after each switch
    // and the checks read the new language's wording.
    model::SetLanguageIndex(language);
    model::ClearLanguageCache();
    // The "none" texts the list files tell from numbers and DCS codes, and
    // the 2-tone decode list's "none", which must store 0.
    for (int id : {20050, 30350, 20089}) {
      EXPECT_FALSE(model::LangText(id).isEmpty()) << id;
      // A "none" text that reads as a number could not be told from an entry of a number list.
      EXPECT_FALSE(platform::IsNumeric(model::LangText(id))) << id;
    }
    // DCS codes begin with D, so the "none" text must not.
    EXPECT_FALSE(model::LangText(20050).startsWith(u'D'));
    // The squelch modes offered are found again among all five by their text.
    QSet<QString> modes;
    for (int id = 20068; id <= 20072; ++id) modes.insert(model::LangText(id));
    // A set drops repeated texts: two modes worded alike would leave fewer than five.
    EXPECT_EQ(modes.size(), 5);
    EXPECT_FALSE(modes.contains(QString()));
  }
  // Back to language 1, with its texts read afresh, so that the last language tried does not stay
  // set.
  model::SetLanguageIndex(1);
  model::ClearLanguageCache();
}

TEST_F(ChannelEditorTest, TheListsHoldEveryValueOfTheirField) {
  UseContact(0, QStringLiteral("Base"), 1234, 1);
  // Entries 0 and 5 are put in use before the editor opens, because it fills its lists then; they
  // show as "1" and "6", one above their index.
  model::Working().Tone2Decode[0].Valid = 1;
  model::Working().Tone2Decode[5].Valid = 1;
  auto editor = Open(1);
  const QStringList ctcss = Texts(*editor, C::kDecCtcss);
  // 51 fixed tones at index 0 to 50, then "Define" at index 51 for the user's own tone.
  ASSERT_EQ(ctcss.size(), 52);
  EXPECT_EQ(ctcss.front(), QStringLiteral("62.5"));
  EXPECT_EQ(ctcss[50], QStringLiteral("254.1"));
  EXPECT_EQ(ctcss.back(), QStringLiteral("Define"));
  EXPECT_EQ(Texts(*editor, C::kEncCtcss), ctcss);
  // 512 codes, normal and inverted: 2 * 512 = 1024.
  EXPECT_EQ(Texts(*editor, C::kDecDcs).size(), 1024);
  EXPECT_EQ(Texts(*editor, C::kColourCode).size(), 16);
  // The "none" entry and the key numbers up to 32, which makes 33.
  EXPECT_EQ(Texts(*editor, C::kEncryption).size(), 33);
  EXPECT_EQ(Texts(*editor, C::kEncryption).front(), model::LangText(20050));
  EXPECT_EQ(Texts(*editor, C::kAprsChannel), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
  EXPECT_EQ(Texts(*editor, C::kTwoToneDecode), (QStringList{model::LangText(20089), "1", "6"}));
  EXPECT_EQ(Texts(*editor, C::kSquelchModes).size(), 5);
  EXPECT_EQ(Texts(*editor, C::kScanList).front(), model::LangText(20089));
  // No list shows a control the dialog does not have.
  EXPECT_FALSE(editor->Combo(C::kUnused).visible);
  EXPECT_FALSE(editor->Combo(C::kSquelchModes).visible);
  EXPECT_FALSE(editor->Check(C::kRepeater).visible);
}

TEST_F(ChannelEditorTest, EachTypeEnablesItsControls) {
  // Controls the type switches, and those it never touches.
  const std::set<int> switched = {
      C::kDecType,   C::kEncType,    C::kDecCtcss,       C::kEncCtcss,     C::kDecDcs,
      C::kEncDcs,    C::kRadioId,    C::kSquelch,        C::kOptSignal,    C::kDtmfId,
      C::kTwoToneId, C::kFiveToneId, C::kPttId,          C::kColourCode,   C::kSlot,
      C::kGroupList, C::kEncryption, C::kEncryptionType, C::kTwoToneDecode};
  // These lists must stay enabled whatever the type; the busy lock list changes its entries and
  // label instead.
  const int never[] = {C::kType,     C::kPower,      C::kBandwidth,  C::kBusyLock,
                       C::kScanList, C::kAprsReport, C::kAprsChannel};
  struct Case {
    int type;
    std::set<int> combosOff;  // with DTMF as the optional signalling
    std::set<int> checksOff;
    bool contact;
    bool userTone;
    int busyLockLabel;
    int busyLockItems;
  };
  // With DTMF chosen, the ID lists of the two other signallings are off while the DTMF one stays
  // on.
  const std::set<int> signalIds = {C::kTwoToneId, C::kFiveToneId};  // DTMF stays on
  // A mixed type has no optional signalling, so the choice itself goes off together with the lists
  // that depend on it.
  const std::set<int> mixed = {C::kOptSignal,     C::kDtmfId,     C::kTwoToneId,
                               C::kTwoToneDecode, C::kFiveToneId, C::kPttId};
  // Type 0 is analogue, 1 digital, 2 and 3 mixed. Types 0 and 2 use the three-entry busy lock list
  // under label 20027, the others the four-entry list under 20081. Type 7 is in no list: no check
  // box goes off for it, and of the lists only the two unused signalling IDs.
  const Case cases[] = {
      {0,
       {C::kRadioId, C::kColourCode, C::kSlot, C::kGroupList, C::kEncryption, C::kEncryptionType,
        C::kTwoToneId, C::kFiveToneId},
       {C::kRanging, C::kCallConfirm, C::kRepeater, C::kTdma, C::kTdmaAdaptive},
       false,
       true,
       20027,
       3},
      {1,
       {C::kDecType, C::kEncType, C::kDecCtcss, C::kEncCtcss, C::kDecDcs, C::kEncDcs, C::kSquelch,
        C::kOptSignal, C::kDtmfId, C::kTwoToneId, C::kTwoToneDecode, C::kFiveToneId, C::kPttId},
       {C::kReverse},
       true,
       false,
       20081,
       4},
      {2, mixed, {C::kRepeater}, true, true, 20027, 3},
      {3, mixed, {C::kReverse}, true, true, 20081, 4},
      {7, signalIds, {}, true, true, 20081, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // DTMF is set before the editor opens, so every pass starts from the signalling that the
    // expected sets assume.
    UseChannel(3, QStringLiteral("Three")).RPGA = 1;
    auto editor = Open(3);
    // Called directly rather than through the type list, because the list could not offer type 7.
    editor->EnableChannelControls(c.type);
    for (int combo : switched)
      EXPECT_EQ(editor->Combo(combo).enabled, !c.combosOff.count(combo)) << "list " << combo;
    for (int combo : never) EXPECT_TRUE(editor->Combo(combo).enabled) << "list " << combo;
    for (int box = 0; box < C::kCheckCount; ++box)
      EXPECT_EQ(editor->Check(box).enabled, !c.checksOff.count(box)) << "check " << box;
    EXPECT_EQ(editor->ContactEnabled(), c.contact);
    EXPECT_EQ(editor->Box(C::kUserTone).enabled, c.userTone);
    EXPECT_EQ(editor->BusyLockLabelId(), c.busyLockLabel);
    EXPECT_EQ(editor->Combo(C::kBusyLock).list.entries.size(), size_t(c.busyLockItems));
    // Only the mixed types choose no optional signalling, and store it.
    const bool mixedType = c.type == 2 || c.type == 3;
    EXPECT_EQ(editor->Combo(C::kOptSignal).list.selected, mixedType ? 0 : 1);
    // The stored value must follow the list: disabling the signalling for a mixed type also writes
    // 0 into the edited record.
    EXPECT_EQ(editor->Edited().RPGA, mixedType ? 0 : 1);
  }
}

TEST_F(ChannelEditorTest, AMixedTypeLoadedWithSignallingShowsAndKeepsIt) {
  for (int16_t type : {2, 3}) {
    SCOPED_TRACE(type);
    model::CHData& ch = UseChannel(3, QStringLiteral("Three"));
    // Loading a mixed type only disables the signalling list. The stored DTMF stays shown, and OK
    // writes it back, unlike a type the user picks, as tested below.
    ch.Type = type;
    ch.RPGA = 1;
    auto editor = Open(3);
    EXPECT_FALSE(editor->Combo(C::kOptSignal).enabled);
    EXPECT_EQ(Shown(*editor, C::kOptSignal), model::LangText(20063));
    EXPECT_EQ(editor->Edited().RPGA, 1);
    EXPECT_EQ(Press(*editor, SaveMode::Ok), SaveResult::Closed);
    EXPECT_EQ(Channel(3).RPGA, 1);
  }
  // Choosing a mixed type stores no signalling and shrinks the squelch modes.
  model::CHData& ch = UseChannel(3, QStringLiteral("Three"));
  // CTCSS decode with DTMF offers all five squelch modes, so the stored mode 3 is valid at first.
  ch.Dec_Type = 1;
  ch.RPGA = 1;
  ch.SQLCON = 3;
  auto editor = Open(3);
  EXPECT_EQ(Texts(*editor, C::kSquelch).size(), 5);
  // Picking type 2 sets the signalling to 0. The tone alone then leaves carrier and tone, mode 3
  // is no longer offered, and the squelch falls back to 0.
  Choose(*editor, C::kType, model::LangText(20055));
  EXPECT_EQ(editor->Edited().Type, 2);
  EXPECT_EQ(editor->Edited().RPGA, 0);
  EXPECT_EQ(Texts(*editor, C::kSquelch),
            (QStringList{model::LangText(20068), model::LangText(20069)}));
  EXPECT_EQ(editor->Edited().SQLCON, 0);
}

TEST_F(ChannelEditorTest, TheBusyLockListFollowsTheTypeAndKeepsItsPosition) {
  struct Case {
    int16_t repLock;
    int storedAfter;
  };
  // From the digital list (four items) to the analogue one (three).
  for (const Case& c : {Case{3, 0}, Case{1, 1}}) {
    model::CHData& ch = UseChannel(4, QStringLiteral("Four"));
    ch.Type = 1;
    ch.RepLock = c.repLock;
    auto editor = Open(4);
    EXPECT_EQ(editor->BusyLockLabelId(), 20081);
    EXPECT_EQ(editor->Combo(C::kBusyLock).list.selected, c.repLock);
    Choose(*editor, C::kType, model::LangText(20053));
    EXPECT_EQ(editor->BusyLockLabelId(), 20027);
    EXPECT_EQ(
        Texts(*editor, C::kBusyLock),
        (QStringList{model::LangText(20050), model::LangText(20066), model::LangText(20067)}));
    EXPECT_EQ(editor->Combo(C::kBusyLock).list.selected, c.storedAfter);
    // The new position is written to the record at once, not just shown.
    EXPECT_EQ(editor->Edited().RepLock, c.storedAfter);
  }
}

TEST_F(ChannelEditorTest, TheSquelchModesFollowTheReceiveToneAndTheSignalling) {
  // Master items offered: 0 carrier, 1 tone, 2 signalling, 3 and 4 both.
  struct Case {
    const char* what;
    int decode, encode, signalling;
    bool reverse;
    std::vector<int> offered;
  };
  // A tone type offers item 1, a signalling offers item 2, and both together add 3 and 4. With
  // reverse on, the encode type counts instead of the decode type: decode 0 with encode 2 offers
  // the tone item, decode 1 with encode 0 does not.
  const Case cases[] = {
      {"no tone, no signalling", 0, 0, 0, false, {0}},
      {"no tone, DTMF", 0, 0, 1, false, {0, 2}},
      {"CTCSS decode, no signalling", 1, 0, 0, false, {0, 1}},
      {"DCS decode, 5-tone", 2, 0, 3, false, {0, 1, 2, 3, 4}},
      {"reverse: the encode type decides (DCS)", 0, 2, 0, true, {0, 1}},
      {"reverse: the encode type decides (none)", 1, 0, 2, true, {0, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    model::CHData& ch = UseChannel(5, QStringLiteral("Five"));
    ch.Dec_Type = static_cast<int16_t>(c.decode);
    ch.Enc_Type = static_cast<int16_t>(c.encode);
    ch.RPGA = static_cast<int16_t>(c.signalling);
    ch.Invert = c.reverse;
    auto editor = Open(5);
    QStringList expected;
    // The texts of the five modes have consecutive numbers, so mode 2 is text 20070.
    for (int mode : c.offered) expected << model::LangText(20068 + mode);
    EXPECT_EQ(Texts(*editor, C::kSquelch), expected);
  }
  // A mode no longer offered falls back to carrier, and is stored so.
  model::CHData& ch = UseChannel(5, QStringLiteral("Five"));
  // Tone and signalling are both set, so all five modes are offered and the stored mode 4 can be
  // shown.
  ch.Dec_Type = 1;
  ch.RPGA = 1;
  ch.SQLCON = 4;
  auto editor = Open(5);
  EXPECT_EQ(Shown(*editor, C::kSquelch), model::LangText(20072));
  Choose(*editor, C::kSquelch, model::LangText(20070));
  EXPECT_EQ(editor->Edited().SQLCON, 2);
  // Without signalling only carrier and tone remain, and the mode 2 just chosen is gone, so the
  // record goes back to 0.
  Choose(*editor, C::kOptSignal, model::LangText(20050));
  EXPECT_EQ(editor->Edited().SQLCON, 0);
  EXPECT_EQ(Shown(*editor, C::kSquelch), model::LangText(20068));
  // Ticking reverse re-offers the modes by the encode type (none here).
  Choose(*editor, C::kOptSignal, model::LangText(20063));
  // The encode type is 0, so the CTCSS decode type no longer counts and the tone item disappears;
  // DTMF still offers item 2.
  editor->CheckChosen(C::kReverse, true);
  EXPECT_EQ(Texts(*editor, C::kSquelch),
            (QStringList{model::LangText(20068), model::LangText(20070)}));
}

TEST_F(ChannelEditorTest, ToneTypesShowTheirCodeListAndTheCodeListsWrite) {
  model::CHData& ch = UseChannel(6, QStringLiteral("Six"));
  ch.Dec_Type = 1;
  // Index 9 in the tone list is 88.5, and DCS index 529 below is D021I.
  ch.Dec_CTCSS = 9;
  ch.Enc_Type = 2;
  ch.Enc_DCS = 529;
  auto editor = Open(6);
  // Each side has a CTCSS and a DCS list, and its type decides which one shows; here the decode
  // side shows CTCSS and the encode side DCS.
  EXPECT_TRUE(editor->Combo(C::kDecCtcss).visible);
  EXPECT_FALSE(editor->Combo(C::kDecDcs).visible);
  EXPECT_FALSE(editor->Combo(C::kEncCtcss).visible);
  EXPECT_TRUE(editor->Combo(C::kEncDcs).visible);
  EXPECT_EQ(Shown(*editor, C::kDecCtcss), QStringLiteral("88.5"));
  EXPECT_EQ(Shown(*editor, C::kEncDcs), QStringLiteral("D021I"));
  Choose(*editor, C::kDecType, model::LangText(20080));
  EXPECT_FALSE(editor->Combo(C::kDecCtcss).visible);
  EXPECT_TRUE(editor->Combo(C::kDecDcs).visible);
  Choose(*editor, C::kDecDcs, QStringLiteral("D023N"));
  EXPECT_EQ(editor->Edited().Dec_Type, 2);
  // D023N is octal 23, which is 2 * 8 + 3 = 19; normal codes need no 512 added.
  EXPECT_EQ(editor->Edited().Dec_DCS, 19);
  Choose(*editor, C::kEncType, model::LangText(20050));
  // Type "none" needs no code, so the DCS list that was visible goes away.
  EXPECT_FALSE(editor->Combo(C::kEncDcs).visible);
}

TEST_F(ChannelEditorTest, AStoredValueOutsideItsListShowsTheFirstItem) {
  // A Combo1 list keeps the stored value until the user picks; a code list
  // shows item 0 and stores it at once.
  model::CHData& ch = UseChannel(7, QStringLiteral("Seven"));
  // Every value here is outside what its list holds: the tone list ends at index 51, the DCS list
  // at 1023, and scan list 7 is not in use.
  ch.Power = 7;
  ch.Type = 9;
  ch.RepLock = 9;
  ch.Dec_CTCSS = 60;
  ch.Enc_DCS = 2000;
  ch.CC = 20;
  ch.Own_ID = 100;
  ch.DTMFCode = 40;
  ch.ScanList = 7;
  ch.OVIE = 5;
  auto editor = Open(7);
  EXPECT_EQ(editor->Combo(C::kPower).list.selected, 0);
  EXPECT_EQ(editor->Combo(C::kType).list.selected, 0);
  EXPECT_EQ(Shown(*editor, C::kScanList), model::LangText(20089));
  const model::CHData& e = editor->Edited();
  // Showing the first item does not change these fields, so a user who opens the channel and
  // presses OK loses nothing.
  EXPECT_EQ(e.Power, 7);
  EXPECT_EQ(e.Type, 9);
  EXPECT_EQ(e.RepLock, 9);
  EXPECT_EQ(e.CC, 20);
  EXPECT_EQ(e.Own_ID, 100);
  EXPECT_EQ(e.DTMFCode, 40);
  EXPECT_EQ(e.ScanList, 7);
  // The code lists differ: 60 and 2000 are replaced by 0 during the load.
  EXPECT_EQ(e.Dec_CTCSS, 0);
  EXPECT_EQ(e.Enc_DCS, 0);
  // The load turns the stored 5 into 1, so this field does not keep an odd value either.
  EXPECT_EQ(e.OVIE, 1);
  ASSERT_EQ(Press(*editor, SaveMode::Ok), SaveResult::Closed);
  EXPECT_EQ(Channel(7).Power, 7);
  EXPECT_EQ(Channel(7).Type, 9);
  // Picking stores.
  editor = Open(7);
  // A pick replaces the odd value kept until now: text 20059 is power 2.
  Choose(*editor, C::kPower, model::LangText(20059));
  EXPECT_EQ(editor->Edited().Power, 2);
}

TEST_F(ChannelEditorTest, NameListsStoreTheIndexOfTheNameAndNumberListsTheNumber) {
  model::DataSet& w = model::Working();
  // The entries are put in use and named before the editor opens, because its lists are filled
  // from those in use.
  w.RadioIds[3].Valid = 1;
  platform::SetFixedText(w.RadioIds[3].Name, u"Mine");
  w.ScanLists[4].Valid = 1;
  platform::SetFixedText(w.ScanLists[4].Name, u"Scan Five");
  w.GroupLists[2].Valid = 1;
  w.GroupLists[2].G_Count = 1;
  platform::SetFixedText(w.GroupLists[2].G_Name, u"Group Three");
  w.Tone2Decode[6].Valid = 1;
  UseChannel(8, QStringLiteral("Eight"));
  auto editor = Open(8);
  Choose(*editor, C::kRadioId, QStringLiteral("Mine"));
  Choose(*editor, C::kScanList, QStringLiteral("Scan Five"));
  Choose(*editor, C::kGroupList, QStringLiteral("Group Three"));
  Choose(*editor, C::kTwoToneDecode, QStringLiteral("7"));
  Choose(*editor, C::kEncryption, QStringLiteral("32"));
  Choose(*editor, C::kAprsChannel, QStringLiteral("8"));
  // Radio IDs and scan lists store the index from 0, and APRS channel "8" stores 7. Group lists
  // store index + 1, so GroupLists[2] gives 3, and the 2-tone entry and the key store the number
  // shown.
  EXPECT_EQ(editor->Edited().Own_ID, 3);
  EXPECT_EQ(editor->Edited().ScanList, 4);
  EXPECT_EQ(editor->Edited().GroupID, 3);
  EXPECT_EQ(editor->Edited().R2ToneDecGroup, 7);
  EXPECT_EQ(editor->Edited().EMG_Key, 32);
  EXPECT_EQ(editor->Edited().DigiAprsUpNum, 7);
  Choose(*editor, C::kScanList, model::LangText(20089));
  Choose(*editor, C::kGroupList, model::LangText(20089));
  // "None" is 255 for a scan list, since 0 is the first scan list, but 0 for a group list, whose
  // numbers start at 1.
  EXPECT_EQ(editor->Edited().ScanList, 255);
  EXPECT_EQ(editor->Edited().GroupID, 0);
}

// The 2-tone decode list shows what the channel stores: "none" for 0, which
// OK keeps, the entry's number for an entry in use; picking stores the number.
TEST_F(ChannelEditorTest, TheTwoToneDecodeListShowsNoneForNoEntryAndOkKeepsIt) {
  model::DataSet& w = model::Working();
  // Entries 1, 2 and 6 are in use, which leaves a gap: "6" stands at position 3, so storing the
  // position instead of the number would show.
  w.Tone2Decode[0].Valid = 1;
  w.Tone2Decode[1].Valid = 1;
  w.Tone2Decode[5].Valid = 1;
  const QString none = model::LangText(20089);
  struct Case {
    int16_t stored;
    QString shown;
    QString picked;  // empty: OK without a pick
    int16_t saved;
  };
  // The first three cases press OK without a pick and must keep the value; the others pick an
  // entry, with "none" storing 0.
  const Case cases[] = {
      {0, none, {}, 0},  {2, "2", {}, 2},   {6, "6", {}, 6},
      {0, none, "2", 2}, {6, "6", none, 0}, {0, none, "1", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stored) + " " + c.picked.toStdString());
    UseChannel(9, QStringLiteral("Nine")).R2ToneDecGroup = c.stored;
    auto editor = Open(9);
    EXPECT_EQ(Shown(*editor, C::kTwoToneDecode), c.shown);
    // An empty text means no pick, so the save gets just what the load put into the record.
    if (!c.picked.isEmpty()) Choose(*editor, C::kTwoToneDecode, c.picked);
    ASSERT_EQ(Press(*editor, SaveMode::Ok), SaveResult::Closed);
    EXPECT_EQ(Channel(9).R2ToneDecGroup, c.saved);
  }
}

TEST_F(ChannelEditorTest, ReverseAndTalkaroundAreNeverBothTicked) {
  UseChannel(9, QStringLiteral("Nine")).TalkAround = 1;
  auto editor = Open(9);
  EXPECT_TRUE(editor->Check(C::kTalkaround).checked);
  // Ticking one box clears the other, in the box shown and in the record, so a save cannot store
  // both.
  editor->CheckChosen(C::kReverse, true);
  EXPECT_FALSE(editor->Check(C::kTalkaround).checked);
  EXPECT_EQ(editor->Edited().TalkAround, 0);
  EXPECT_EQ(editor->Edited().Invert, 1);
  editor->CheckChosen(C::kTalkaround, true);
  EXPECT_FALSE(editor->Check(C::kReverse).checked);
  EXPECT_EQ(editor->Edited().Invert, 0);
  EXPECT_EQ(editor->Edited().TalkAround, 1);
  editor->CheckChosen(C::kTalkaround, false);
  EXPECT_EQ(editor->Edited().TalkAround, 0);

  // A record stored with both loads with reverse alone, whichever record the
  // editor showed before.
  UseChannel(10, QStringLiteral("Ten")).Invert = 1;
  // Row 10 has reverse alone and row 11 both, so stepping from 10 to 11 meets the conflict with
  // reverse already ticked from the row before.
  model::CHData& both = UseChannel(11, QStringLiteral("Eleven"));
  both.Invert = 1;
  both.TalkAround = 1;
  editor = Open(10);
  // Next saves row 10 and loads row 11 into the same editor.
  ASSERT_EQ(Press(*editor, SaveMode::Next), SaveResult::Stepped);
  EXPECT_TRUE(editor->Check(C::kReverse).checked);
  EXPECT_FALSE(editor->Check(C::kTalkaround).checked);
  EXPECT_EQ(editor->Edited().TalkAround, 0);
  // Opened afresh, row 11 must give the same result as when it was stepped to.
  editor = Open(11);
  EXPECT_EQ(editor->Edited().Invert, 1);
  EXPECT_EQ(editor->Edited().TalkAround, 0);
}

TEST_F(ChannelEditorTest, TheFrequenciesGiveTheOffsetAndStayInBand) {
  const QString warning = model::LangText(2001);
  struct Case {
    const char* rx;
    const char* tx;
    const char* rxShown;
    const char* txShown;
    int16_t dup;
    double offset;
    QStringList messages;
  };
  // Dup is 0 for equal frequencies, 1 for transmit above receive and 2 for below, and the offset
  // is the difference without a sign. Both boxes go to the nearest 0.00005 MHz: 430.00012 becomes
  // 430.00010, 430.00003 becomes 430.00005, and the offset is 0.00005 with Dup 2.
  const Case cases[] = {
      {"430", "435", "430.00000", "435.00000", 1, 5.0, {}},
      {"435", "430", "435.00000", "430.00000", 2, 5.0, {}},
      {"430", "430.00000", "430.00000", "430.00000", 0, 0.0, {}},
      {"145.6", "145", "145.60000", "145.00000", 2, 0.6, {}},
      {"430.00012", "430.00003", "430.00010", "430.00005", 2, 0.00005, {}},
      // Receive outside the bands: the warning and the nearest band edge.
      {"300", "438", "400.00000", "438.00000", 1, 38.0, {warning}},
      // Transmit outside: the warning and the nearest band edge.
      {"438.5", "600", "438.50000", "480.00000", 1, 41.5, {warning}},
      {"438.5", "170.5", "438.50000", "170.50000", 2, 268.0, {}},
      {"438.5", "180", "438.50000", "174.00000", 2, 264.5, {warning}},
      // Transmit that is no number: the lowest UHF transmit frequency, no warning.
      {"438.5", "", "438.50000", "400.00000", 2, 38.5, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rx + std::string(" / ") + c.tx);
    notifier_.Clear();
    model::CHData& ch = UseChannel(12, QStringLiteral("Twelve"));
    ch.RX_Fre = 438.5;
    // Ticked at the start, so the check below can see that an offset clears it.
    ch.TalkAround = 1;
    auto editor = Open(12);
    // Receive goes first, so the offset checked below comes from both new values once transmit is
    // left.
    Type(*editor, C::kRxFre, QLatin1String(c.rx));
    Type(*editor, C::kTxFre, QLatin1String(c.tx));
    EXPECT_EQ(editor->Box(C::kRxFre).text, QLatin1String(c.rxShown));
    EXPECT_EQ(editor->Box(C::kTxFre).text, QLatin1String(c.txShown));
    EXPECT_EQ(editor->Edited().Dup, c.dup);
    // Decimal fractions such as 145.6 - 145 are not exact in a double, so a small difference is
    // allowed.
    EXPECT_NEAR(editor->Edited().Offset_Fre, c.offset, 1e-9);
    // The test for equal frequencies, where talkaround stays, is the one further below.
    if (c.dup > 0) {
      EXPECT_EQ(editor->Edited().TalkAround, 0);
    }
    EXPECT_EQ(Messages(), c.messages);
  }
}

// A channel stored outside the bands (438.5 with a 440 - 480 band): leaving
// a box the user did not change keeps its value without a warning; a value
// the user gives outside the bands shows the warning and becomes the
// nearest band edge.
TEST_F(ChannelEditorTest, TheBandsAreCheckedOnlyForValuesTheUserGives) {
  // The limits are parsed from this text, so it must be set before ParseBandLimits runs.
  model::Globals().BandText = model::GetBandText(4);
  ASSERT_TRUE(model::ParseBandLimits());
  const QString warning = model::LangText(2001);
  struct Case {
    const char* what;
    int box;
    std::optional<const char*> typed;  // nothing: focus in and out only
    const char* rxShown;
    const char* txShown;
    double rx;
    int16_t dup;
    QStringList messages;
  };
  // A change of receive leaves transmit at 438.5, so receive at 440 puts transmit below it, Dup 2.
  // Transmit 400 becomes 440, above 438.5, Dup 1. Typing the stored 438.5 counts as given by the
  // user and is corrected; an empty receive box goes back to the stored value.
  const Case cases[] = {
      {"receive left alone", C::kRxFre, std::nullopt, "438.50000", "438.50000", 438.5, 0, {}},
      {"transmit left alone", C::kTxFre, std::nullopt, "438.50000", "438.50000", 438.5, 0, {}},
      {"receive below the band", C::kRxFre, "435", "440.00000", "438.50000", 440.0, 2, {warning}},
      {"the stored value typed", C::kRxFre, "438.5", "440.00000", "438.50000", 440.0, 2, {warning}},
      {"receive in the band", C::kRxFre, "445", "445.00000", "438.50000", 445.0, 2, {}},
      {"receive no number", C::kRxFre, "", "438.50000", "438.50000", 438.5, 0, {}},
      {"transmit below the band", C::kTxFre, "400", "438.50000", "440.00000", 438.5, 1, {warning}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    notifier_.Clear();
    model::CHData& ch = UseChannel(12, QStringLiteral("Twelve"));
    ch.RX_Fre = 438.5;
    auto editor = Open(12);
    if (c.typed) {
      // Type changes the text, which makes it the user's value; the other branch only enters and
      // leaves the box.
      Type(*editor, c.box, QLatin1String(*c.typed));
    } else {
      editor->GotFocus(c.box);
      editor->LostFocus(c.box);
    }
    EXPECT_EQ(editor->Box(C::kRxFre).text, QLatin1String(c.rxShown));
    EXPECT_EQ(editor->Box(C::kTxFre).text, QLatin1String(c.txShown));
    EXPECT_DOUBLE_EQ(editor->Edited().RX_Fre, c.rx);
    EXPECT_EQ(editor->Edited().Dup, c.dup);
    EXPECT_EQ(Messages(), c.messages);
    // Leaving either box again, unchanged, says nothing more.
    notifier_.Clear();
    // A corrected value now lies on the band edge and an untouched one is not checked, so leaving
    // the boxes again must not repeat the warning.
    editor->LostFocus(C::kRxFre);
    editor->LostFocus(C::kTxFre);
    EXPECT_EQ(Messages(), QStringList());
  }
}

TEST_F(ChannelEditorTest, TalkaroundStaysWhileTransmitEqualsReceive) {
  model::CHData& ch = UseChannel(12, QStringLiteral("Twelve"));
  ch.TalkAround = 1;
  // Dup 1 adds the offset: 430 + 5 = 435 is shown as transmit.
  ch.Dup = 1;
  ch.Offset_Fre = 5.0;
  auto editor = Open(12);
  EXPECT_EQ(editor->Box(C::kTxFre).text, QStringLiteral("435.00000"));
  // Transmit now equals receive, so Dup and offset go to 0. Talkaround is cleared only when an
  // edit leaves an offset, so it stays ticked here.
  Type(*editor, C::kTxFre, QStringLiteral("430"));
  EXPECT_EQ(editor->Edited().Dup, 0);
  EXPECT_EQ(editor->Edited().Offset_Fre, 0.0);
  EXPECT_TRUE(editor->Check(C::kTalkaround).checked);
  EXPECT_EQ(editor->Edited().TalkAround, 1);
}

TEST_F(ChannelEditorTest, TheUserToneBoxStoresTenthsOfHertz) {
  // The corrected number times ten: "49" is raised to 50.0 and stored as 500, "300" lowered to
  // 260.0 and stored as 2600, "88.54" cut to 88.5 and stored as 885. An empty box gives 251.1,
  // stored as 2511.
  const std::pair<const char*, int16_t> cases[] = {
      {"49", 500}, {"300", 2600}, {"88.54", 885}, {"", 2511}, {"123.4", 1234}};
  for (const auto& [typed, stored] : cases) {
    UseChannel(13, QStringLiteral("Thirteen"));
    auto editor = Open(13);
    EXPECT_EQ(editor->Box(C::kUserTone).text, QStringLiteral("88.5"));
    Type(*editor, C::kUserTone, QLatin1String(typed));
    EXPECT_EQ(editor->Edited().Define_CTCSS, stored) << typed;
  }
}

TEST_F(ChannelEditorTest, TheNameBoxEnablesTheFrameAndRefusesTheBar) {
  UseChannel(14, QStringLiteral("Fourteen"));
  auto editor = Open(14);
  EXPECT_TRUE(editor->FrameEnabled());
  editor->TextChanged(C::kName, QString());
  EXPECT_FALSE(editor->FrameEnabled());
  // A name of nothing but spaces counts as empty, so the frame stays off.
  editor->TextChanged(C::kName, QStringLiteral("  "));
  EXPECT_FALSE(editor->FrameEnabled());
  editor->TextChanged(C::kName, QStringLiteral("A|B|"));
  EXPECT_EQ(editor->Box(C::kName).text, QStringLiteral("AB"));
  EXPECT_TRUE(editor->FrameEnabled());
  // Entering an empty box fills in the default name, which enables the frame.
  editor->TextChanged(C::kName, QString());
  editor->GotFocus(C::kName);
  // The default name takes the channel's index from 0, so row 14 asks for 13.
  EXPECT_EQ(editor->Box(C::kName).text, model::DefaultChannelName(13));
  EXPECT_TRUE(editor->FrameEnabled());
  // A name stored with a bar (from a radio) is shown as stored; the save
  // stores what the box holds.
  editor->TextChanged(C::kName, QStringLiteral("|Pipe|"));
  // The bars went when the text changed, so the name the save takes is already "Pipe".
  ASSERT_EQ(Press(*editor, SaveMode::Ok), SaveResult::Closed);
  EXPECT_EQ(platform::FixedText(Channel(14).Name), QStringLiteral("Pipe"));
}

TEST_F(ChannelEditorTest, VfoRowsShowTheirLabelInADisabledNameBox) {
  // The first VFO has an empty name and shows its label instead; the second has a name, which is
  // shown as it is.
  model::CHData& a = UseChannel(4001, QString());
  UseChannel(4002, QStringLiteral("Mobile"));
  auto editor = Open(4001);
  EXPECT_EQ(editor->Box(C::kName).text, QStringLiteral("VFO A"));
  EXPECT_FALSE(editor->Box(C::kName).enabled);
  // A VFO's settings stay open to change although its name box is disabled.
  EXPECT_TRUE(editor->FrameEnabled());
  EXPECT_TRUE(editor->Title().endsWith(QStringLiteral("---VFO A")));
  ASSERT_EQ(Press(*editor, SaveMode::Next), SaveResult::Stepped);
  EXPECT_EQ(editor->Box(C::kName).text, QStringLiteral("Mobile"));
  EXPECT_FALSE(editor->NextEnabled());
  EXPECT_TRUE(editor->PreviousEnabled());
  // Row 4002 is the last, so Next has nowhere to go and is refused, and the editor stays on it for
  // the steps below.
  EXPECT_EQ(Press(*editor, SaveMode::Next), SaveResult::Refused);
  // The VFO was stored with the name it showed; an emptied VFO name never deletes.
  EXPECT_EQ(platform::FixedText(a.Name), QStringLiteral("VFO A"));
  // On a memory channel an empty name deletes the record at OK; on a VFO row the record must stay
  // in use.
  editor->TextChanged(C::kName, QString());
  EXPECT_EQ(Press(*editor, SaveMode::Ok), SaveResult::Closed);
  EXPECT_EQ(Channel(4002).Valid, 1);
}

TEST_F(ChannelEditorTest, SteppingRunsFromRowOneToTheSecondVfo) {
  // Row 4000 has to be in use with a name, since Next saves it before it steps.
  UseChannel(4000, QStringLiteral("Last"));
  auto editor = Open(1);
  EXPECT_FALSE(editor->PreviousEnabled());
  EXPECT_TRUE(editor->NextEnabled());
  editor = Open(4000);
  ASSERT_EQ(Press(*editor, SaveMode::Next), SaveResult::Stepped);
  EXPECT_EQ(editor->Row(), 4001);
  EXPECT_EQ(CurrentRow(model::kListChannels), 4001);
  EXPECT_FALSE(editor->Box(C::kName).enabled);
  // The grid row refreshed is the one saved, 4000, not the one now shown.
  EXPECT_EQ(grids_.rows, (std::vector<std::pair<int16_t, int32_t>>{{model::kListChannels, 4000}}));
}

TEST_F(ChannelEditorTest, ASecondButtonOnlyChangesTheSaveModeAndTheSaveRunsOnce) {
  UseChannel(15, QStringLiteral("Fifteen"));
  auto editor = Open(15);
  editor->Press(SaveMode::Next);
  // The second press replaces the mode while the save is pending, so the one save runs as OK: the
  // editor closes and the row does not move.
  editor->Press(SaveMode::Ok);
  EXPECT_TRUE(editor->SavePending());
  EXPECT_EQ(editor->TimerFired(), SaveResult::Closed);
  EXPECT_FALSE(editor->SavePending());
  // The save is no longer pending, so a timer that fires again must not save a second time.
  EXPECT_EQ(editor->TimerFired(), SaveResult::Refused);
  EXPECT_EQ(CurrentRow(model::kListChannels), 15);
  // No step took place, so no grid row is reported, unlike after Next in the test above.
  EXPECT_TRUE(grids_.rows.empty());
}

TEST_F(ChannelEditorTest, AnEmptiedNameFreesTheChannelAndTakesItOutOfItsLists) {
  model::DataSet& w = model::Working();
  model::CHData& ch = UseChannel(12, QStringLiteral("Twelve"));
  UseChannel(13, QStringLiteral("Thirteen"));
  ch.Power = 3;
  model::ZoneData& zone = w.Zones[0];
  zone.Valid = 1;
  zone.CHs = 2;
  // Members are stored by channel index: 11 is row 12, which is deleted below, and 12 is row 13.
  zone.CH_Index[0] = 11;
  zone.CH_Index[1] = 12;
  zone.CurWorkCH = 11;
  zone.CurWorkCH_Sub = 12;
  model::ScanData& scan = w.ScanLists[0];
  scan.Valid = 1;
  scan.CHs = 2;
  // A scan list member is a pair of zone index and channel index; both pairs point into zone 0.
  scan.Zone_Index[0] = 0;
  scan.CH_Index[0] = 11;
  scan.Zone_Index[1] = 0;
  scan.CH_Index[1] = 12;
  auto editor = Open(12);
  // An edit made before the name is emptied: the power in the stored record must still be 3 after
  // the deletion.
  Choose(*editor, C::kPower, model::LangText(20057));
  editor->TextChanged(C::kName, QString());
  EXPECT_EQ(Press(*editor, SaveMode::Ok), SaveResult::Closed);
  EXPECT_EQ(ch.Valid, 0);
  EXPECT_EQ(ch.Power, 3);  // the other edits are dropped
  EXPECT_EQ(platform::FixedText(ch.Name), QStringLiteral("Twelve"));
  EXPECT_EQ(zone.CHs, 1);
  // The later member moves up: index 12 goes from position 1 to 0. The zone's current channel
  // pointed at the deleted 11 and moves to 12 as well.
  EXPECT_EQ(zone.CH_Index[0], 12);
  EXPECT_EQ(zone.CurWorkCH, 12);
  EXPECT_EQ(scan.CHs, 1);
  EXPECT_EQ(scan.CH_Index[0], 12);
}

TEST_F(ChannelEditorTest, NamesAreCheckedByTheNameUniquenessMode) {
  struct Case {
    const char* what;
    bool sameName;
    QString name;
    double rx;  // of channel 5 when saved
    SaveResult result;
    QStringList messages;
  };
  const QString taken = model::LangText(99000), duplicate = model::LangText(99013);
  // With the option off, the name alone decides, and letter case counts. With it on, a channel is
  // refused only if its name and its other settings match another's, so moving receive to 431 is
  // enough. Text 99000 reports the first kind and 99013 the second.
  const Case cases[] = {
      {"off: another channel's name",
       false,
       QStringLiteral("Nine"),
       430.0,
       SaveResult::Refused,
       {taken}},
      {"off: its own name", false, QStringLiteral("Five"), 430.0, SaveResult::Closed, {}},
      {"off: letter case counts", false, QStringLiteral("nine"), 430.0, SaveResult::Closed, {}},
      {"on: the same name and everything else",
       true,
       QStringLiteral("Nine"),
       430.0,
       SaveResult::Refused,
       {duplicate}},
      {"on: the same name on another frequency",
       true,
       QStringLiteral("Nine"),
       431.0,
       SaveResult::Closed,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    notifier_.Clear();
    model::ListOpts().SameName = c.sameName ? 1 : 0;
    // Both channels are made afresh in each pass and differ just in ID and name, so giving channel
    // 5 the name "Nine" makes it a duplicate.
    UseChannel(5, QStringLiteral("Five"));
    UseChannel(9, QStringLiteral("Nine"));
    auto editor = Open(5);
    Type(*editor, C::kName, c.name);
    Type(*editor, C::kRxFre, QString::number(c.rx));
    EXPECT_EQ(Press(*editor, SaveMode::Ok), c.result);
    EXPECT_EQ(Messages(), c.messages);
    // After a refusal the stored record still has its old name.
    EXPECT_EQ(platform::FixedText(Channel(5).Name),
              c.result == SaveResult::Closed ? c.name : QStringLiteral("Five"));
    // A refused save keeps the editor's entries for the next try.
    if (c.result == SaveResult::Refused) {
      // What was typed stays in the box and no save is pending, so the user can correct it and
      // press again.
      EXPECT_EQ(editor->Box(C::kName).text, c.name);
      EXPECT_FALSE(editor->SavePending());
    }
  }
}

TEST_F(ChannelEditorTest, ARowNotInUseShowsTheTemplateUnderAFreeName) {
  model::CHData& t = model::ChannelTemplate();
  // Template values that differ from those of UseChannel, so the checks can tell where the new
  // channel's settings came from.
  t.RX_Fre = 145.5;
  t.Type = 0;
  t.Power = 1;
  t.Valid = 1;
  editors::StoreFieldText(t.Name, QStringLiteral("Channel 1"));
  // Row 1 takes the template's own name, so the editor has to find another one.
  UseChannel(1, QStringLiteral("Channel 1"));
  Channel(2).Valid = 0;
  Channel(3).Valid = 0;
  auto editor = Open(3);
  // The first free name is offered, not the row's number: "Channel 1" is taken, so row 3 gets
  // "Channel 2".
  EXPECT_EQ(editor->Box(C::kName).text, QStringLiteral("Channel 2"));
  EXPECT_TRUE(editor->FrameEnabled());
  EXPECT_EQ(editor->Box(C::kRxFre).text, QStringLiteral("145.50000"));
  ASSERT_EQ(Press(*editor, SaveMode::Ok), SaveResult::Closed);
  // The save puts the row in use and gives it its own ID; the other settings come from the
  // template.
  EXPECT_EQ(Channel(3).Valid, 1);
  EXPECT_EQ(Channel(3).ID, 3);
  EXPECT_EQ(Channel(3).RX_Fre, 145.5);
  EXPECT_EQ(Channel(3).Power, 1);
  EXPECT_EQ(platform::FixedText(Channel(3).Name), QStringLiteral("Channel 2"));
}

TEST_F(ChannelEditorTest, TheContactIsResolvedFromTheButtonWhenSaved) {
  UseContact(0, QStringLiteral("Base"), 1234, 1);
  // Two contacts share a name and differ in ID, so a search by name alone would find index 1
  // instead of 2.
  UseContact(1, QStringLiteral("Twin"), 100, 0);
  UseContact(2, QStringLiteral("Twin"), 200, 0);
  model::CHData& ch = UseChannel(16, QStringLiteral("Sixteen"));
  ch.Type = 1;
  // Call_ID is the contact's index from 0, so 0 is "Base" and not "no contact".
  ch.Call_ID = 0;
  auto editor = Open(16);
  EXPECT_EQ(editor->ContactCaption(), QStringLiteral("Base"));
  EXPECT_EQ(editor->ContactToolTip(), QStringLiteral("1234 ") + model::LangText(20551));
  // Copies the button's contact into the shared pick values, from which the picker starts.
  editor->PrepareContactPick();
  const editors::PickValues& pick = editors::Pick();
  EXPECT_FALSE(pick.PickWithNone);
  EXPECT_EQ(pick.PickName, QStringLiteral("Base"));
  EXPECT_EQ(pick.PickId, 1234);
  EXPECT_EQ(pick.PickCallTypeText, model::LangText(20551));
  // The picker left without a choice changes nothing; a choice becomes the button's.
  editors::Pick().PickDone = false;
  // The name in the pick has changed but PickDone is false, so TakeContactPick must leave the
  // button alone.
  editors::Pick().PickName = QStringLiteral("Twin");
  editor->TakeContactPick();
  EXPECT_EQ(editor->ContactCaption(), QStringLiteral("Base"));
  // The last value is PickDone: now the name, the ID 200 and the call type go to the button.
  editors::Pick() = {false, QStringLiteral("Twin"), 200, model::LangText(20550), true};
  editor->TakeContactPick();
  EXPECT_EQ(editor->ContactToolTip(), QStringLiteral("200 ") + model::LangText(20550));
  EXPECT_EQ(editor->Edited().Call_ID, 0);  // resolved only by the save
  ASSERT_EQ(Press(*editor, SaveMode::Ok), SaveResult::Closed);
  EXPECT_EQ(ch.Call_ID, 2);  // the second Twin, told apart by its ID

  // A contact no longer in use: the first contact in use; none at all: 0.
  ch.Call_ID = 5;
  // Index 5 is not in use, so the button has no name and its tool tip shows -1 as the ID.
  editor = Open(16);
  EXPECT_EQ(editor->ContactCaption(), QString());
  EXPECT_EQ(editor->ContactToolTip(), QStringLiteral("-1 "));
  ASSERT_EQ(Press(*editor, SaveMode::Ok), SaveResult::Closed);
  EXPECT_EQ(ch.Call_ID, 0);
  // With no contact in use the save has none to fall back on, and stores 0 in place of the 1.
  for (int i = 0; i < 3; ++i) model::Working().Contacts[static_cast<size_t>(i)].Valid = 0;
  ch.Call_ID = 1;
  editor = Open(16);
  ASSERT_EQ(Press(*editor, SaveMode::Ok), SaveResult::Closed);
  EXPECT_EQ(ch.Call_ID, 0);
}

// Opens the editor on the channel template instead of a row, and builds the bytes its file should
// then hold.
class DefaultChannelTest : public ChannelEditorTest {
 protected:
  std::unique_ptr<ChannelEditor> OpenTemplate(int32_t gridRow) {
    // The flag is set before Open, which reads it. It is cleared straight after, so the later
    // steps also show that the editor remembers its mode by itself.
    editors::DefaultChannelMode() = true;
    model::Positions().CurListRow[model::kListChannels] = gridRow;
    auto editor = std::make_unique<ChannelEditor>();
    EXPECT_TRUE(editor->Open());
    editors::DefaultChannelMode() = false;
    return editor;
  }
  static QByteArray StoredTemplate() {
    QByteArray bytes(model::kStoredChannelSize, '\0');
    // Converts the current template into its stored form, so the file is compared with the
    // template as it is when this is called.
    model::StoreChannelRecord(model::ChannelTemplate(), reinterpret_cast<uint8_t*>(bytes.data()));
    return bytes;
  }
};

TEST_F(DefaultChannelTest, OkWritesTheTemplateEvenWithoutAName) {
  model::ChannelTemplate().Valid = 1;
  UseChannel(1, QStringLiteral("Taken"));
  // Opened with no row chosen yet in the grid.
  auto editor = OpenTemplate(0);
  EXPECT_TRUE(editor->DefaultMode());
  // The menu item's caption without its access key and ellipsis.
  EXPECT_EQ(editor->Title(), QStringLiteral("Default Channel"));
  Type(*editor, C::kRxFre, QStringLiteral("145.5"));
  // On a channel row an empty name would delete the record at the save; the template is stored
  // without a name.
  editor->TextChanged(C::kName, QString());
  EXPECT_FALSE(editor->FrameEnabled());
  // Whatever the button, the save stores the template and closes.
  EXPECT_EQ(Press(*editor, SaveMode::Next), SaveResult::Closed);
  // Next closed the editor instead of stepping, and the value typed is in the template.
  EXPECT_EQ(model::ChannelTemplate().RX_Fre, 145.5);
  EXPECT_EQ(platform::FixedText(model::ChannelTemplate().Name), QString());
  const QByteArray file = testsupport::ReadFileBytes(model::DefaultChannelFilePath());
  // The file must match the template byte for byte, which also covers the fields not checked one
  // by one.
  EXPECT_EQ(file, StoredTemplate());
  EXPECT_EQ(file.size(), 214);
  // No channel row changed, so no grid row is reported and the current row stays at 0.
  EXPECT_TRUE(grids_.rows.empty());
  EXPECT_EQ(CurrentRow(model::kListChannels), 0);
  // No name check: the name of a channel in use is fine for the template.
  editor = OpenTemplate(5);
  // "Taken" is the name channel 1 uses, which a channel row would be refused.
  Type(*editor, C::kName, QStringLiteral("Taken"));
  EXPECT_EQ(Press(*editor, SaveMode::Ok), SaveResult::Closed);
  EXPECT_TRUE(Messages().isEmpty());
  EXPECT_EQ(platform::FixedText(model::ChannelTemplate().Name), QStringLiteral("Taken"));
}

TEST_F(DefaultChannelTest, AFailedWriteKeepsTheOldFileAndTheNewTemplate) {
  // A file longer than the record keeps its tail, so the write needs more
  // than the few hundred bytes the failing writes allow.
  const QByteArray old(400, 'x');
  ASSERT_TRUE(testsupport::WriteFileBytes(model::DefaultChannelFilePath(), old));
  auto editor = OpenTemplate(1);
  Type(*editor, C::kRxFre, QStringLiteral("146"));
  {
    // The block limits the failing writes to this one save; the file is read back after they have
    // ended.
    shelltest::ScopedFailingWrites failing;
    // A failed write is reported in one message but does not keep the editor open.
    EXPECT_EQ(Press(*editor, SaveMode::Ok), SaveResult::Closed);
  }
  ASSERT_EQ(Messages().size(), 1);
  EXPECT_TRUE(Messages().front().startsWith(QStringLiteral("SaveDefaultChannel_Error")));
  // The old 400 bytes must all still be there, so a failed write may not leave a shortened or
  // partly replaced file.
  EXPECT_EQ(testsupport::ReadFileBytes(model::DefaultChannelFilePath()), old);
  // The template in memory has the new value although the file does not, so channels made later in
  // this run still use it.
  EXPECT_EQ(model::ChannelTemplate().RX_Fre, 146.0);
}

}  // namespace
