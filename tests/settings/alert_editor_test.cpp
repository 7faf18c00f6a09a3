// The alarm dialog's rules: what a record shows and what OK stores back, the
// ID list of the analogue alarm, the enabling of the lists, the number box
// and the texts the dialog carries without showing them.
#include "settings/alert_editor.h"

#include <QStringList>
#include <cstring>
#include <functional>
#include <initializer_list>

#include "model/lang_text.h"
#include "model/lookups.h"
#include "model/settings_init.h"
#include "settings_fixture.h"

namespace {

using settings::AlertEditor;
using settingstest::Bytes;

// Gives the entry texts in list order, so one comparison checks which entries a list holds, how
// many there are and their order.
QStringList Texts(const model::ComboBoxState& list) {
  QStringList texts;
  for (const model::ComboEntry& e : list.entries) texts << e.text;
  return texts;
}

// Fills the whole field with blanks, then lays the raw bytes over its start; bytes past N are
// dropped. The explicit size lets a 0 inside the literal and the bytes after it reach the field,
// which a length taken from a C string would not.
template <size_t N>
void SetBytes(char (&field)[N], const char* bytes, size_t size) {
  std::memset(field, ' ', N);
  std::memcpy(field, bytes, std::min(size, N));
}

// The tests write a record straight into the working set, open an editor on it, and after Ok read
// the same record back. Alert() and Option() return references into model::Working(), so a test
// that needs the state before Ok must take a copy.
class AlertEditorTest : public settingstest::SettingsTest {
 protected:
  static model::AlertData& Alert() { return model::Working().Header.Alert; }
  static model::OptionData& Option() { return model::Working().Header.Option; }
  // Puts exactly the given codes in use: every Length is cleared first, then the chosen ones get a
  // length other than 0. The numbers count from 1 as the ID list shows them, so code 5 is
  // EncInfo[4]; 0 is not a permitted number.
  static void UseDtmfCodes(std::initializer_list<int> numbers) {
    for (model::DTMFCodeEntry& e : model::Working().Header.DTMF.EncInfo) e.Length = 0;
    for (int n : numbers)
      model::Working().Header.DTMF.EncInfo[static_cast<size_t>(n - 1)].Length = 3;
  }
  // The same for the 5-tone table, where Valid marks an entry in use instead of a length. Numbers
  // count from 1 here too.
  static void Use5ToneEntries(std::initializer_list<int> numbers) {
    for (model::Tone5Entry& e : model::Working().Header.Tone5.Info) e.Valid = 0;
    for (int n : numbers) model::Working().Header.Tone5.Info[static_cast<size_t>(n - 1)].Valid = 1;
  }
  // Loads a new editor from the working set as it is at the call, so whatever the test stores must
  // be in place before this.
  static AlertEditor Opened() {
    AlertEditor editor;
    editor.Open();
    return editor;
  }

  // A record with every value in its range, over channels and codes in use.
  static void StoreRichRecord() {
    // Arguments are the channel's index, its type and its name. Index 6 is the stored AnaChan and
    // index 9 the stored DigiChan, so both lists find their channel and Ok has nothing to correct.
    UseChannel(4, 0, QStringLiteral("Analog 5"));
    UseChannel(6, 2, QStringLiteral("Mixed 7"));
    UseChannel(9, 1, QStringLiteral("Digital 10"));
    // Tone_ID counts from 0: the value 4 stored below is code 5 of this list. Entry 8 of the
    // 5-tone table serves the case that switches to ToneType 2 with Tone_ID 7.
    UseDtmfCodes({2, 5});
    Use5ToneEntries({8});
    model::AlertData& a = Alert();
    a.AnaKind = 2;
    a.ToneType = 1;
    a.Tone_ID = 4;
    a.Time = 255;
    a.Tx_Time = 1;
    a.Rx_Time = 100;
    a.AnaChan = 6;
    a.Set = 1;
    a.Cycle = 255;
    a.DigiKind = 3;
    a.DigiChan = 9;
    a.Digi_Time = 1;
    a.Digi_Tx_Time = 255;
    a.Digi_Rx_Time = 31;
    a.Digi_Set = 0;
    a.Digi_Cycle = 7;
    a.AloneTime = 255;
    a.AloneProTime = 0;
    a.AloneAck = 1;
    a.DigiAlarmRevEn = 1;
    a.AlarmCall.ID = 77;
    // Call type 0 is the one that keeps a ring tone. With 1 or 2, Ok would store Ring as 0 and the
    // record would not come back unchanged.
    a.AlarmCall.Call_Type = 0;
    a.AlarmCall.Ring = 3;
    a.AlarmCall.Code = 12345678;
    platform::SetFixedText(a.AlarmCall.Name, u"Desk");
    platform::SetFixedText(a.AlarmCall.City, u"Town");
    // The call sign is filled up with 0 bytes, unlike the other texts. The records are compared
    // byte by byte, so the filling counts as much as the text.
    platform::SetFixedText(a.AlarmCall.CallSign, u"XY1", '\0');
    platform::SetFixedText(a.AlarmText1, u"Alarm");
    platform::SetFixedText(a.AlarmText2, u"Stun");
    platform::SetFixedText(a.AlarmText3, u"Kill");
    platform::SetFixedText(a.AlarmText4, u"Wake up");
    // FailAlarm has to be 0 or 1 here, since Ok stores any other value as 1 and the comparison of
    // the option record would fail.
    Option().FailAlarm = 1;
    Option().ManDownWait = 200;
  }
};

// Each case changes the rich record with `stored`, and `expected` then describes only what Ok
// alters in it. Any other field that Ok touched would show up as a difference in the bytes.
TEST_F(AlertEditorTest, ARecordInRangeSurvivesOpenAndOkButForTheRingToneIdAndTexts) {
  struct Case {
    const char* name;
    std::function<void(model::AlertData&)> stored;
    std::function<void(model::AlertData&)> expected;
  };
  const auto same = [](model::AlertData&) {};
  const Case cases[] = {
      {"unchanged", same, same},
      {"a group call rings never",
       [](model::AlertData& a) {
         a.AlarmCall.Call_Type = 1;
         a.AlarmCall.Ring = 2;
       },
       [](model::AlertData& a) {
         a.AlarmCall.Call_Type = 1;
         a.AlarmCall.Ring = 0;
       }},
      {"an all call rings never", [](model::AlertData& a) { a.AlarmCall.Call_Type = 2; },
       [](model::AlertData& a) {
         a.AlarmCall.Call_Type = 2;
         a.AlarmCall.Ring = 0;
       }},
      {"no ID signalling has code 0",
       [](model::AlertData& a) {
         // Without ID signalling the ID list is empty, so there is no selected entry to store and
         // the 7 becomes 0.
         a.ToneType = 0;
         a.Tone_ID = 7;
       },
       [](model::AlertData& a) {
         a.ToneType = 0;
         a.Tone_ID = 0;
       }},
      {"a 5-tone code",
       [](model::AlertData& a) {
         // ID 7 is 5-tone entry 8, the only one in use. It survives only if the list is filled
         // from the 5-tone table, as DTMF code 8 is not in use.
         a.ToneType = 2;
         a.Tone_ID = 7;
       },
       [](model::AlertData& a) {
         a.ToneType = 2;
         a.Tone_ID = 7;
       }},
      {"texts cut at their first 0 and padded with blanks",
       [](model::AlertData& a) {
         // The sizes count the 0 and the bytes after it, so the leftovers really are in the field.
         // In the second text the two blanks before the 0 become part of the filling, leaving
         // "Up".
         SetBytes(a.AlarmCall.Name, "AB\0junk", 7);
         SetBytes(a.AlarmText4, "Up  \0more", 9);
       },
       [](model::AlertData& a) {
         platform::SetFixedText(a.AlarmCall.Name, u"AB");
         platform::SetFixedText(a.AlarmText4, u"Up");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Stored anew for each case, because the Ok of the case before has written to the same record.
    StoreRichRecord();
    c.stored(Alert());
    // Copied after the case's changes and before Ok, so it starts from what the editor will load.
    // Taken after Ok, it would compare the result with itself.
    model::AlertData expected = Alert();
    c.expected(expected);
    const model::OptionData option = Option();
    Opened().Ok();
    EXPECT_EQ(Bytes(Alert()), Bytes(expected));
    EXPECT_EQ(Bytes(Option()), Bytes(option));
  }
}

// Each row names one field through a member pointer, the value stored in it, the text its list
// then shows and the value Ok writes back. The rows at the limits show where a list ends: Time 255
// stays, while 256 falls back to the first entry and is stored as 1.
TEST_F(AlertEditorTest, StoredValuesOutsideTheirListsShowTheFirstEntryAndOkStoresIt) {
  using Field = int16_t model::AlertData::*;
  struct Case {
    Field field;
    int16_t stored;
    bool digital;
    // The number is a position among the Combo2 lists if `digital` is set, else among the Combo1
    // lists; the same number means different lists in the two groups.
    int list;
    QString shown;
    int16_t kept;
  };
  const Case cases[] = {
      {&model::AlertData::Time, 0, false, AlertEditor::kAnaTime, "1", 1},
      {&model::AlertData::Time, 255, false, AlertEditor::kAnaTime, "255", 255},
      {&model::AlertData::Time, 256, false, AlertEditor::kAnaTime, "1", 1},
      {&model::AlertData::Tx_Time, -4, false, AlertEditor::kAnaTxTime, "1", 1},
      {&model::AlertData::Cycle, 0, false, AlertEditor::kAnaCycle, model::LangText(2636), 0},
      {&model::AlertData::Cycle, 255, false, AlertEditor::kAnaCycle, "255", 255},
      {&model::AlertData::Cycle, 256, false, AlertEditor::kAnaCycle, model::LangText(2636), 0},
      {&model::AlertData::AnaKind, 4, false, AlertEditor::kAnaKind, model::LangText(2630), 0},
      {&model::AlertData::Set, -1, false, AlertEditor::kAnaSet, model::LangText(2634), 0},
      {&model::AlertData::DigiKind, 2, true, AlertEditor::kDigiKind, model::LangText(30234), 2},
      {&model::AlertData::Digi_Rx_Time, 300, true, AlertEditor::kDigiRxTime, "1", 1},
      {&model::AlertData::Digi_Cycle, 9, true, AlertEditor::kDigiCycle, "9", 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.list << " " << c.stored);
    model::InitAlertData();
    Alert().*c.field = c.stored;
    AlertEditor editor = Opened();
    const editors::ComboBox& list = c.digital ? editor.Combo2(c.list) : editor.Combo1(c.list);
    EXPECT_EQ(list.list.Text(), c.shown);
    editor.Ok();
    EXPECT_EQ(Alert().*c.field, c.kept);
  }
  // The lone-worker lists and the man-down delay.
  struct Other {
    // The lone-worker time is shown one higher than it is stored: 0 appears as 1 and 255 as 256.
    // The -3 lies outside the list, so it shows the first entry and is stored as 0.
    int16_t aloneTime;
    int16_t aloneAck;
    uint8_t manDownWait;
    QString shownTime;
    QString shownAck;
    QString shownWait;
    int16_t keptTime;
    int16_t keptAck;
  };
  const Other others[] = {
      {0, 1, 0, "1" + model::LangText(30230), model::LangText(30233), "0", 0, 1},
      {255, 2, 255, "256" + model::LangText(30230), model::LangText(30232), "255", 255, 0},
      {-3, -1, 17, "1" + model::LangText(30230), model::LangText(30232), "17", 0, 0},
  };
  // The record is not set up again between these cases; each one writes all three fields it
  // checks.
  for (const Other& c : others) {
    SCOPED_TRACE(c.aloneTime);
    Alert().AloneTime = c.aloneTime;
    Alert().AloneAck = c.aloneAck;
    Option().ManDownWait = c.manDownWait;
    AlertEditor editor = Opened();
    EXPECT_EQ(editor.Combo3(0).list.Text(), c.shownTime);
    EXPECT_EQ(editor.Combo3(2).list.Text(), c.shownAck);
    EXPECT_EQ(editor.Combo4().list.Text(), c.shownWait);
    editor.Ok();
    EXPECT_EQ(Alert().AloneTime, c.keptTime);
    EXPECT_EQ(Alert().AloneAck, c.keptAck);
    // There is no kept column for this field: the delays tried, 0, 17 and 255, are all in the list
    // and come back as stored.
    EXPECT_EQ(Option().ManDownWait, c.manDownWait);
  }
}

TEST_F(AlertEditorTest, TheIdListHoldsTheCodesInUseAndSelectsTheStoredCodeElseTheFirst) {
  // The entries show numbers counted from 1, while toneId and kept count from 0. With codes 2 and
  // 7 in use, a stored 4 means code 5, which is not listed, so "2" is shown and 1 is stored. An
  // empty list stores 0.
  struct Case {
    int16_t toneType;
    std::initializer_list<int> used;
    int16_t toneId;
    QStringList entries;
    QString shown;
    int16_t kept;
  };
  const Case cases[] = {
      {1, {2, 5}, 4, {"2", "5"}, "5", 4},
      {1, {2, 7}, 4, {"2", "7"}, "2", 1},
      {1, {}, 4, {}, "", 0},
      {2, {1, 100}, 99, {"1", "100"}, "100", 99},
      {2, {3}, -1, {"3"}, "3", 2},
      {0, {2, 5}, 4, {}, "", 0},
      {3, {2, 5}, 4, {}, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.toneType << " " << c.toneId);
    // Only the table that belongs to the type gets codes and the other is emptied, so a list
    // filled from the wrong table fails. Types 0 and 3 run with DTMF codes in use, which shows
    // that the type alone leaves their list empty.
    UseDtmfCodes(c.toneType != 2 ? c.used : std::initializer_list<int>{});
    Use5ToneEntries(c.toneType == 2 ? c.used : std::initializer_list<int>{});
    Alert().ToneType = c.toneType;
    Alert().Tone_ID = c.toneId;
    AlertEditor editor = Opened();
    EXPECT_EQ(Texts(editor.Combo1(AlertEditor::kToneId).list), c.entries);
    EXPECT_EQ(editor.Combo1(AlertEditor::kToneId).list.Text(), c.shown);
    editor.Ok();
    EXPECT_EQ(Alert().Tone_ID, c.kept);
  }
}

TEST_F(AlertEditorTest, ChangingTheIdTypeRefillsTheIdListAndPreselectsTheLoadedCode) {
  UseDtmfCodes({1, 3});
  Use5ToneEntries({2, 3, 9});
  Alert().ToneType = 1;
  Alert().Tone_ID = 2;
  AlertEditor editor = Opened();
  // Returns a copy of the list as it is at the call, so it has to be called again after each
  // change.
  const auto ids = [&] { return editor.Combo1(AlertEditor::kToneId).list; };
  EXPECT_EQ(Texts(ids()), (QStringList{"1", "3"}));
  // The 5-tone list holds 2, 3 and 9. The loaded Tone_ID of 2 stands for number 3 in this table as
  // well, so "3" is selected.
  editor.ChooseCombo1(AlertEditor::kToneType, 2);
  EXPECT_EQ(Texts(ids()), (QStringList{"2", "3", "9"}));
  EXPECT_EQ(ids().Text(), "3");
  // The argument is a position in the list, not a code: position 2 is the third entry, "9".
  editor.ChooseCombo1(AlertEditor::kToneId, 2);
  EXPECT_EQ(ids().Text(), "9");
  // Back to DTMF: the loaded code again, not the one chosen meanwhile.
  editor.ChooseCombo1(AlertEditor::kToneType, 1);
  EXPECT_EQ(Texts(ids()), (QStringList{"1", "3"}));
  EXPECT_EQ(ids().Text(), "3");
  editor.ChooseCombo1(AlertEditor::kToneType, 0);
  EXPECT_TRUE(ids().entries.empty());
  editor.Ok();
  EXPECT_EQ(Alert().ToneType, 0);
  // The loaded ID was 2, but the list is empty when Ok runs, so 0 is stored.
  EXPECT_EQ(Alert().Tone_ID, 0);
}

TEST_F(AlertEditorTest, TheTypeAndSelectionListsEnableTheListsTheyGovern) {
  // Chooses one position in one governing list and then checks only the lists named in the pairs,
  // each with the enabled state it must have. The list number refers to Combo2 if `digital` is
  // set, else to Combo1.
  struct Case {
    bool digital;
    int list;
    int position;
    std::vector<std::pair<int, bool>> analogue;
    std::vector<std::pair<int, bool>> digitalLists;
  };
  using A = AlertEditor;
  // Position 0 of the alarm kind leaves only the alarm time open. Any other position, and also a
  // selection of none (-1), gives the reverse set below.
  const std::vector<std::pair<int, bool>> localAlarm{{A::kAnaTime, true},
                                                     {A::kToneType, false},
                                                     {A::kToneId, false},
                                                     {A::kAnaTxTime, false},
                                                     {A::kAnaRxTime, false}};
  const std::vector<std::pair<int, bool>> sentAlarm{{A::kAnaTime, false},
                                                    {A::kToneType, true},
                                                    {A::kToneId, true},
                                                    {A::kAnaTxTime, true},
                                                    {A::kAnaRxTime, true}};
  const Case cases[] = {
      {false, A::kAnaKind, 0, localAlarm, {}},
      {false, A::kAnaKind, 1, sentAlarm, {}},
      {false, A::kAnaKind, 3, sentAlarm, {}},
      {false, A::kAnaKind, -1, sentAlarm, {}},
      {false, A::kAnaSet, 0, {{A::kAnaChan, true}}, {}},
      {false, A::kAnaSet, 1, {{A::kAnaChan, false}}, {}},
      {true, A::kCallType, 0, {}, {{A::kRing, true}}},
      {true, A::kCallType, 1, {}, {{A::kRing, false}}},
      {true, A::kCallType, 2, {}, {{A::kRing, false}}},
      {true, A::kCallType, -1, {}, {{A::kRing, true}}},
      {true, A::kDigiSet, 0, {}, {{A::kDigiChan, true}}},
      {true, A::kDigiSet, 1, {}, {{A::kDigiChan, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.digital << " " << c.list << " " << c.position);
    // From the opposite state, so that each rule has something to change.
    Alert().AnaKind = c.position == 0 ? 1 : 0;
    Alert().Set = c.position == 0 ? 1 : 0;
    // Tested with > 0, unlike the others, because a selection of none enables the ring list just
    // as position 0 does. Both must therefore start from call type 1, where the ring list is
    // disabled.
    Alert().AlarmCall.Call_Type = c.position > 0 ? 0 : 1;
    // A ring tone other than the first, so that the fall back to entry 0 after choosing call type
    // 1 or 2 can be seen.
    Alert().AlarmCall.Ring = 3;
    Alert().Digi_Set = c.position == 0 ? 1 : 0;
    AlertEditor editor = Opened();
    if (c.digital)
      editor.ChooseCombo2(c.list, c.position);
    else
      editor.ChooseCombo1(c.list, c.position);
    for (auto [list, enabled] : c.analogue) EXPECT_EQ(editor.Combo1(list).enabled, enabled) << list;
    for (auto [list, enabled] : c.digitalLists)
      EXPECT_EQ(editor.Combo2(list).enabled, enabled) << list;
    if (c.digital && c.list == A::kCallType && c.position > 0) {
      EXPECT_EQ(editor.Combo2(A::kRing).list.selected, 0);
    }
  }
  // A selection of none leaves the channel lists as they were.
  Alert().Set = 1;
  Alert().Digi_Set = 1;
  // Both channel lists start disabled, since Set and Digi_Set are 1. A -1 treated like position 0
  // would enable them.
  AlertEditor editor = Opened();
  editor.ChooseCombo1(A::kAnaSet, -1);
  editor.ChooseCombo2(A::kDigiSet, -1);
  EXPECT_FALSE(editor.Combo1(A::kAnaChan).enabled);
  EXPECT_FALSE(editor.Combo2(A::kDigiChan).enabled);
}

// Channel types 0 and 2 appear in the analogue list, 1 and 3 in the digital one. With types 0, 2
// and 1 at indexes 0, 3 and 8, a stored DigiChan of 0 becomes 8, not 3. The digital list is
// checked only through what Ok stores.
TEST_F(AlertEditorTest, TheChannelListsShowTheStoredChannelOfTheirKindElseTheFirst) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int16_t>> channels;  // index, type
    int16_t anaChan;
    int16_t digiChan;
    QStringList analogueEntries;
    QString analogueShown;
    int16_t analogueKept;
    int16_t digitalKept;
  };
  const Case cases[] = {
      {"both listed", {{0, 0}, {3, 2}, {8, 1}}, 3, 8, {"CH1", "CH4"}, "CH4", 3, 8},
      {"a digital channel in the analogue list",
       {{0, 0}, {3, 2}, {8, 1}},
       8,
       0,
       {"CH1", "CH4"},
       "CH1",
       0,
       8},
      {"a channel not in use", {{2, 0}, {5, 3}}, 7, 7, {"CH3"}, "CH3", 2, 5},
      {"no channel of either kind", {}, 4, 6, {}, "", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Channels left from the case before would otherwise stay in the lists and could become their
    // first entry.
    for (model::CHData& ch : model::Working().Channels) ch.Valid = 0;
    for (auto [index, type] : c.channels)
      UseChannel(index, type, QStringLiteral("CH%1").arg(index + 1));
    Alert().AnaChan = c.anaChan;
    Alert().DigiChan = c.digiChan;
    Alert().Set = 1;
    AlertEditor editor = Opened();
    EXPECT_EQ(Texts(editor.Combo1(AlertEditor::kAnaChan).list), c.analogueEntries);
    EXPECT_EQ(editor.Combo1(AlertEditor::kAnaChan).list.Text(), c.analogueShown);
    // A disabled list still stores the channel it shows.
    EXPECT_FALSE(editor.Combo1(AlertEditor::kAnaChan).enabled);
    editor.Ok();
    EXPECT_EQ(Alert().AnaChan, c.analogueKept);
    EXPECT_EQ(Alert().DigiChan, c.digitalKept);
  }
}

// Characters other than digits are dropped and the rest is cut to eight: "1e9" leaves "19", and
// "123456789" leaves "12345678". Leading zeros stay in the box but not in the number, so "0042" is
// stored as 42.
TEST_F(AlertEditorTest, TheNumberBoxTakesAtMostEightDigitsTypedOrPasted) {
  struct Typed {
    QString text;
    QString shown;
    int32_t kept;
  };
  const Typed typed[] = {
      {"12345678", "12345678", 12345678},
      {"", "", 0},
      {"-5", "5", 5},
      {"1e9", "19", 19},
      {"abc", "", 0},
      {"123456789", "12345678", 12345678},
      {" 0042 ", "0042", 42},
      {"1.5", "15", 15},
  };
  for (const Typed& t : typed) {
    SCOPED_TRACE(t.text.toStdString());
    // Opens on the number the case before stored. The empty text thus starts from 12345678, and
    // the 0 expected after Ok proves that an empty box overwrites the old number.
    AlertEditor editor = Opened();
    editor.NumberChanged(t.text);
    EXPECT_EQ(editor.Number(), t.shown);
    editor.Ok();
    EXPECT_EQ(Alert().AlarmCall.Code, t.kept);
  }
  // A stored number the radio cannot hold shows the nearest it can.
  const std::pair<int32_t, QString> stored[] = {
      {0, "0"}, {99999999, "99999999"}, {-5, "0"}, {123456789, "99999999"}};
  for (const auto& [code, shown] : stored) {
    Alert().AlarmCall.Code = code;
    AlertEditor editor = Opened();
    EXPECT_EQ(editor.Number(), shown) << code;
    editor.Ok();
    // Ok stores the corrected number, not the one loaded: -5 becomes 0 and 123456789 becomes
    // 99999999. Comparing as text lets one column serve for both checks.
    EXPECT_EQ(model::LongToStr(Alert().AlarmCall.Code), shown);
  }
}

// The first box belongs to the option record and the second to the alarm record, so both records
// are read back. The values 2 and -1 check the box and are then stored as 1.
TEST_F(AlertEditorTest, AnyStoredValueButZeroChecksABoxAndOkStoresZeroOrOne) {
  for (int16_t stored : {0, 1, 2, -1}) {
    SCOPED_TRACE(stored);
    Option().FailAlarm = stored;
    Alert().DigiAlarmRevEn = stored;
    AlertEditor editor = Opened();
    EXPECT_EQ(editor.Check1(), stored != 0);
    EXPECT_EQ(editor.Check2(), stored != 0);
    editor.Ok();
    EXPECT_EQ(Option().FailAlarm, stored != 0 ? 1 : 0);
    EXPECT_EQ(Alert().DigiAlarmRevEn, stored != 0 ? 1 : 0);
  }
  // The last pass left 1 in both fields, so both boxes start checked. Setting the first again must
  // keep it, and clearing the second must reach the record as 0.
  AlertEditor editor = Opened();
  editor.SetCheck1(true);
  editor.SetCheck2(false);
  editor.Ok();
  EXPECT_EQ(Option().FailAlarm, 1);
  EXPECT_EQ(Alert().DigiAlarmRevEn, 0);
}

TEST_F(AlertEditorTest, OpeningAndChangingWithoutOkLeaveTheWorkingSetAsItWas) {
  // Values every list corrects when it shows them.
  model::AlertData& a = Alert();
  a.AnaKind = 9;
  a.ToneType = 1;
  // Only DTMF code 1 is in use, so ID 40 is not in the list and the editor has to select another
  // entry without writing it back.
  a.Tone_ID = 40;
  a.Time = 0;
  a.Cycle = -2;
  a.AnaChan = 3000;
  a.AlarmCall.Call_Type = 1;
  a.AlarmCall.Ring = 3;
  a.AlarmCall.Code = -7;
  SetBytes(a.AlarmCall.Name, "N\0x", 3);
  Option().FailAlarm = 5;
  Option().ManDownWait = 9;
  UseDtmfCodes({1});
  // Both copies are taken before the editor opens, so a correction written by Open itself would be
  // caught, not only one made by the changes that follow.
  const QByteArray alert = Bytes(Alert());
  const QByteArray option = Bytes(Option());
  AlertEditor editor = Opened();
  editor.ChooseCombo1(AlertEditor::kAnaKind, 2);
  editor.ChooseCombo2(AlertEditor::kCallType, 0);
  editor.ChooseCombo4(100);
  editor.NumberChanged(QStringLiteral("555"));
  editor.SetCheck1(false);
  EXPECT_EQ(Bytes(Alert()), alert);
  EXPECT_EQ(Bytes(Option()), option);
}

TEST_F(AlertEditorTest, TextsOfBytesNoCodePageReadsSurviveOkAsTheyWere) {
  // No channel is in use, so the channels are stored as 0.
  Alert().AnaChan = 0;
  Alert().DigiChan = 0;
  const char bytes[] = "\x81\x7f\xff\x80\xfe A";
  // The size leaves out the literal's closing 0. With it, the field would hold a 0 before its
  // blanks, and Ok, which fills up with blanks after a first 0, would change the record.
  SetBytes(Alert().AlarmText1, bytes, sizeof bytes - 1);
  SetBytes(Alert().AlarmCall.Name, bytes, sizeof bytes - 1);
  SetBytes(Alert().AlarmCall.City, "\xa1", 1);
  const QByteArray before = Bytes(Alert());
  AlertEditor editor = Opened();
  // The hidden text comes back without the blanks that fill the field, yet with its own bytes
  // untouched, including the blank inside it.
  EXPECT_EQ(editor.Hidden(AlertEditor::kAlarmText), QByteArray(bytes));
  editor.Ok();
  // The whole record is compared, so the fields beside the texts must also hold values that Ok
  // keeps; that is why the two channels were set to 0 first.
  EXPECT_EQ(Bytes(Alert()), before);
}

}  // namespace
