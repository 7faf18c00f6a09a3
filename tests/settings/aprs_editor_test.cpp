// The APRS dialog's rules: what a record shows, the boxes' corrections, the
// position conversion between decimal degrees and degrees with minutes, the
// report channels, the target ID and call type, and what OK stores.
#include "settings/aprs_editor.h"

#include <QString>

#include "model/lang_text.h"
#include "settings_fixture.h"

namespace {

using settings::AprsEditor;
using settingstest::Bytes;
using A = AprsEditor;

// Drives AprsEditor through its public calls and checks both what it shows and what it leaves in
// the working set's APRS record. A test first writes the record, then opens an editor on it, works
// the boxes, lists and tabs, and reads the record again after Ok. The record is the state the
// tests and the editor share, so values must be in place before Open to be shown. Showing and
// typing leave the record alone; storing is left to Ok, which also brings bad stored values back
// into range.
class AprsEditorTest : public settingstest::SettingsTest {
 protected:
  // Returns the live record by reference: writes made before Open are what the editor loads, and
  // reads made after Ok see what it stored.
  static model::APRSData& Aprs() { return model::Working().APRS; }
  // The editor takes its values from the record at Open, so set the record first; a later change
  // to it needs a newly opened editor, as the tests do with a second Opened().
  static AprsEditor Opened() {
    AprsEditor editor;
    editor.Open();
    return editor;
  }
  // The user gives a box a whole new text and leaves it.
  static void Type(AprsEditor& editor, int box, const QString& text) {
    // TextChanged filters characters and cuts the length; LostFocus then applies range and format.
    // Minutes typed as "75" stay inside the filter and become "59.99" on leaving, so both calls
    // are needed in this order.
    editor.TextChanged(box, text);
    editor.LostFocus(box);
  }
  // Gives all eight report channels one value. The numbers count from 1, so 4002 means
  // Channels[4001], and 0 stands for the current channel.
  static void SetReportChannels(int16_t value) {
    for (int16_t* c :
         {&Aprs().DigiUpChan0, &Aprs().DigiUpChan1, &Aprs().DigiUpChan2, &Aprs().DigiUpChan3,
          &Aprs().DigiUpChan4, &Aprs().DigiUpChan5, &Aprs().DigiUpChan6, &Aprs().DigiUpChan7})
      *c = value;
  }
  // Writes the position unchecked, so tests can store values out of range. The third number of
  // each triple is hundredths of a minute: 30 and 50 mean 30.50 minutes. The hemisphere fields
  // stay as they were.
  static void SetPosition(int16_t latDegree, int16_t latMinutes, int16_t latHundredths,
                          int16_t lonDegree, int16_t lonMinutes, int16_t lonHundredths) {
    Aprs().LatiDegree = latDegree;
    Aprs().LatiMinInt = latMinutes;
    Aprs().LatiMinMark = latHundredths;
    Aprs().LongtiDegree = lonDegree;
    Aprs().LongtiMinInt = lonMinutes;
    Aprs().LongtiMinMark = lonHundredths;
  }
};

// Open fills both forms of the position at once, so the decimal boxes and the degree and minute
// controls can be checked without changing tabs.
TEST_F(AprsEditorTest, TheNewDataRecordShowsItsPositionIdAndChoicesWithTheTabsDisabled) {
  AprsEditor editor = Opened();
  EXPECT_EQ(editor.Box(A::kLatitude).text, "23.00000");
  EXPECT_EQ(editor.SelectedText(A::kLatiKindDecimal), model::LangText(29983));
  EXPECT_EQ(editor.Box(A::kLongitude).text, "113.00000");
  EXPECT_EQ(editor.SelectedText(A::kLongtiKindDecimal), model::LangText(29985));
  EXPECT_EQ(editor.Box(A::kLatiMinutes).text, "00.00");
  EXPECT_EQ(editor.SelectedText(A::kLatiDegree), "23");
  EXPECT_EQ(editor.Box(A::kTargetId).text, "1");
  EXPECT_TRUE(editor.Box(A::kTargetId).enabled);
  EXPECT_EQ(editor.SelectedText(A::kCallType), model::LangText(29987));
  EXPECT_EQ(editor.SelectedText(A::kTxSpace), "0");
  EXPECT_EQ(editor.SelectedText(A::kFixTime), model::LangText(29980));
  EXPECT_EQ(editor.Selected(A::kTxPower), 0);
  EXPECT_EQ(editor.Selected(A::kSlot), 0);
  EXPECT_EQ(editor.SelectedText(A::kFixPosition), model::LangText(39006));
  // The tabs follow the fixed position choice, whose first entry disables them. The current tab is
  // still 1, the decimal one, and that is the form Ok reads.
  EXPECT_FALSE(editor.TabEnabled());
  EXPECT_EQ(editor.CurrentTab(), 1);
  EXPECT_FALSE(editor.Loading());
}

TEST_F(AprsEditorTest, ValuesOutsideTheirListsShowTheFirstEntryAndOkStoresIt) {
  Aprs().AprsTxSpace = 300;
  // One past the last valid number: 255 is shown as 3870 further down, while 256 has no entry.
  Aprs().AprsFixTime = 256;
  Aprs().AprsTxPower = 7;
  Aprs().FixPoinsion = 5;
  Aprs().LatiKind = 5;
  Aprs().LongtiKind = -1;
  Aprs().DigiUpAttr = 3;
  Aprs().DigiAprsSlot = 9;
  // Taken before Open, so that a correction written back while merely showing the record would be
  // noticed.
  const QByteArray stored = Bytes(Aprs());
  AprsEditor editor = Opened();
  // Showing corrects nothing in the working set.
  EXPECT_EQ(Bytes(Aprs()), stored);
  // The hemisphere lists of both tabs are included, since each tab has its own pair for the same
  // two fields.
  for (int list :
       {A::kTxSpace, A::kFixTime, A::kTxPower, A::kFixPosition, A::kLatiKind, A::kLatiKindDecimal,
        A::kLongtiKind, A::kLongtiKindDecimal, A::kCallType, A::kSlot})
    EXPECT_EQ(editor.Selected(list), 0) << list;
  EXPECT_FALSE(editor.TabEnabled());
  // Ok stores what the lists show, so the first entry replaces the bad value even though the user
  // touched nothing.
  ASSERT_TRUE(editor.Ok());
  const model::APRSData& r = Aprs();
  // The braces turn the fields into int, giving the list one element type, and would not compile
  // if a field were too wide for int.
  for (int value : {int{r.AprsTxSpace}, int{r.AprsFixTime}, int{r.AprsTxPower}, int{r.FixPoinsion},
                    int{r.LatiKind}, int{r.LongtiKind}, int{r.DigiUpAttr}, int{r.DigiAprsSlot}})
    EXPECT_EQ(value, 0);
  // In-range values: the timed transmission's numbers stand for 45 + 15k seconds.
  Aprs().AprsFixTime = 255;
  // 45 + 15 * 255 = 3870, the text expected for the fix time; the 1 here is the choice that
  // enables the tabs.
  Aprs().FixPoinsion = 1;
  editor = Opened();
  EXPECT_EQ(editor.SelectedText(A::kFixTime), "3870");
  EXPECT_TRUE(editor.TabEnabled());
  // The tabs react to the choice at once, without Ok or a reopening.
  editor.Choose(A::kFixPosition, 0);
  EXPECT_FALSE(editor.TabEnabled());
  editor.Choose(A::kFixPosition, 1);
  EXPECT_TRUE(editor.TabEnabled());
}

// A report channel can be shown if its channel is in use and bit 0 of its type is set, so types 1
// and 3 qualify and 0 does not. Otherwise the first entry is shown and Ok replaces the stored
// number with 0.
TEST_F(AprsEditorTest, AReportChannelShowsItsDigitalChannelElseTheCurrentChannel) {
  struct Case {
    const char* name;
    bool vfoBInUse;
    int16_t vfoBType;
    QString shown;
    int16_t kept;
  };
  const Case cases[] = {
      {"VFO B digital", true, 1, "VFO B", 4002},
      {"VFO B mixed with bit 0", true, 3, "VFO B", 4002},
      {"VFO B analogue", true, 0, model::LangText(10320), 0},
      {"VFO B not in use", false, 1, model::LangText(10320), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The working set carries over from case to case. Without this the last case would still find
    // VFO B in use from the case before it.
    model::Working().Channels[4001].Valid = 0;
    if (c.vfoBInUse) UseChannel(4001, c.vfoBType, QStringLiteral("VFO B"));
    // Set again for each case, because Ok in the analogue case has already overwritten the numbers
    // with 0.
    SetReportChannels(4002);
    AprsEditor editor = Opened();
    for (int i = 0; i < A::kReportChannelCount; ++i)
      EXPECT_EQ(editor.SelectedText(A::kFirstReportChannel + i), c.shown) << i;
    ASSERT_TRUE(editor.Ok());
    EXPECT_EQ(Aprs().DigiUpChan0, c.kept);
    EXPECT_EQ(Aprs().DigiUpChan7, c.kept);
  }
}

// The digital channels at indexes 2, 6 and 4000 become the entries numbered 3, 7 and 4001 behind
// the current channel's entry. Looking a channel up by its name would confuse the two called
// "Same"; the number keeps them apart.
TEST_F(AprsEditorTest, TheReportListsShareOneListAndTellChannelsOfOneNameApartByNumber) {
  UseChannel(2, 1, QStringLiteral("Same"));
  UseChannel(6, 1, QStringLiteral("Same"));
  UseChannel(8, 0, QStringLiteral("Analog"));
  UseChannel(4000, 1, QStringLiteral("VFO A"));
  SetReportChannels(0);
  Aprs().DigiUpChan0 = 3;
  Aprs().DigiUpChan3 = 7;
  Aprs().DigiUpChan5 = 9;  // analogue: not listed
  AprsEditor editor = Opened();
  const model::ComboBoxState& list = editor.List(A::kFirstReportChannel);
  // Compares addresses, not contents: the first and the last report channel must hand out the very
  // same list object.
  EXPECT_EQ(&editor.List(A::kFirstReportChannel + 7), &list);
  ASSERT_EQ(list.entries.size(), 4u);
  EXPECT_EQ(list.entries[0], (model::ComboEntry{model::LangText(10320), 0}));
  EXPECT_EQ(list.entries[3], (model::ComboEntry{"VFO A", 4001}));
  // Number 3 is found at position 1 and number 7 at position 2, though both entries read "Same".
  EXPECT_EQ(editor.Selected(A::kFirstReportChannel + 0), 1);
  EXPECT_EQ(editor.Selected(A::kFirstReportChannel + 3), 2);
  EXPECT_EQ(editor.Selected(A::kFirstReportChannel + 5), 0);
  // Choose takes a position in the list, not a channel number: position 3 is VFO A, and 4001 is
  // stored for it.
  editor.Choose(A::kFirstReportChannel + 1, 3);
  ASSERT_TRUE(editor.Ok());
  EXPECT_EQ(Aprs().DigiUpChan0, 3);
  EXPECT_EQ(Aprs().DigiUpChan1, 4001);
  EXPECT_EQ(Aprs().DigiUpChan3, 7);
  EXPECT_EQ(Aprs().DigiUpChan5, 0);
}

// The fraction of a degree times 60 gives the minutes, rounded to hundredths. For 12.34567 that is
// 0.34567 * 60 = 20.7402, stored as 12, 20 and 74.
TEST_F(AprsEditorTest, ADecimalPositionIsStoredAsDegreesAndMinutesWithinItsRange) {
  // The texts shown and the numbers stored are listed apart because they can differ: "89.99999"
  // stays in the box while 90 degrees and 0 minutes are stored.
  struct Case {
    QString latitude;
    QString longitude;
    QString latitudeShown;
    QString longitudeShown;
    int16_t latDegree, latMinutes, latHundredths;
    int16_t lonDegree, lonMinutes, lonHundredths;
  };
  const Case cases[] = {
      // The minutes 59.9994 show as 60.00 and carry into the degree.
      {"23.99999", "113", "23.99999", "113.00000", 24, 0, 0, 113, 0, 0},
      {"12.34567", "0", "12.34567", "0.00000", 12, 20, 74, 0, 0, 0},
      {"95", "200.5", "90.00000", "180.00000", 90, 0, 0, 180, 0, 0},
      {"89.99999", "179.99999", "89.99999", "179.99999", 90, 0, 0, 180, 0, 0},
      // Letters and signs are dropped however they come in.
      {"-12.5", "1e2", "12.50000", "12.00000", 12, 30, 0, 12, 0, 0},
      {"abc", "1.2.3", "0.00000", "0.00000", 0, 0, 0, 0, 0, 0},
      {"0.00001", "45.5", "0.00001", "45.50000", 0, 0, 0, 45, 30, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.latitude.toStdString());
    AprsEditor editor = Opened();
    // The editor opens on the decimal tab, so these boxes are the ones Ok converts. Leaving them
    // limits the values, 95 to 90 and 200.5 to 180.
    Type(editor, A::kLatitude, c.latitude);
    Type(editor, A::kLongitude, c.longitude);
    EXPECT_EQ(editor.Box(A::kLatitude).text, c.latitudeShown);
    EXPECT_EQ(editor.Box(A::kLongitude).text, c.longitudeShown);
    ASSERT_TRUE(editor.Ok());
    EXPECT_EQ(Aprs().LatiDegree, c.latDegree);
    EXPECT_EQ(Aprs().LatiMinInt, c.latMinutes);
    EXPECT_EQ(Aprs().LatiMinMark, c.latHundredths);
    EXPECT_EQ(Aprs().LongtiDegree, c.lonDegree);
    EXPECT_EQ(Aprs().LongtiMinInt, c.lonMinutes);
    EXPECT_EQ(Aprs().LongtiMinMark, c.lonHundredths);
  }
}

// The decimal box shows the plain sum of the stored parts, in range or not: 23 + 30.50 / 60 gives
// 23.50833, and 10 degrees 75 minutes gives 11.25. Ok then limits and splits that sum, so 3
// degrees and -30 minutes come back as 2 degrees 30 minutes.
TEST_F(AprsEditorTest, StoredPositionsShowInDecimalDegreesAndComeBackInRange) {
  struct Case {
    const char* name;
    int16_t stored[6];
    QString latitudeShown;
    int selectedLatDegree;
    int16_t kept[6];
  };
  const Case cases[] = {
      {"in range", {23, 30, 50, 113, 59, 99}, "23.50833", 23, {23, 30, 50, 113, 59, 99}},
      {"degrees beyond the list", {95, 0, 0, 200, 0, 0}, "95.00000", 0, {90, 0, 0, 180, 0, 0}},
      {"minutes beyond 59", {10, 75, 0, 0, 0, 0}, "11.25000", 10, {11, 15, 0, 0, 0, 0}},
      {"negative values", {-5, 0, 0, 3, -30, 0}, "-5.00000", 0, {0, 0, 0, 2, 30, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetPosition(c.stored[0], c.stored[1], c.stored[2], c.stored[3], c.stored[4], c.stored[5]);
    AprsEditor editor = Opened();
    EXPECT_EQ(editor.Box(A::kLatitude).text, c.latitudeShown);
    // The degree list starts at 0, so position and degree are the same number. It looks up the
    // stored degree alone: 10 stays 10 beside a decimal 11.25, and 95 or -5 falls back to the
    // first entry.
    EXPECT_EQ(editor.Selected(A::kLatiDegree), c.selectedLatDegree);
    ASSERT_TRUE(editor.Ok());
    const model::APRSData& r = Aprs();
    EXPECT_EQ(
        (std::array<int16_t, 6>{r.LatiDegree, r.LatiMinInt, r.LatiMinMark, r.LongtiDegree,
                                r.LongtiMinInt, r.LongtiMinMark}),
        (std::array<int16_t, 6>{c.kept[0], c.kept[1], c.kept[2], c.kept[3], c.kept[4], c.kept[5]}));
  }
}

// Five decimals of a degree are steps of 0.0006 minutes, far finer than the stored 0.01, so
// rounding must give back the exact hundredth. Fewer decimals in the box could shift a position
// each time the dialog is confirmed.
TEST_F(AprsEditorTest, EveryStoredMinuteValueSurvivesShowAndOk) {
  // Ok sets a report channel that is not listed to 0, which would alter the compared bytes for a
  // reason unrelated to the position.
  SetReportChannels(0);
  AprsEditor editor;
  for (int m = 0; m < 6000; ++m) {
    // Runs the longitude backwards, so one loop covers every value of both: m = 2074 tests 20.74
    // minutes of latitude with 39.25 of longitude.
    const int lon = 5999 - m;
    SetPosition(23, static_cast<int16_t>(m / 100), static_cast<int16_t>(m % 100), 113,
                static_cast<int16_t>(lon / 100), static_cast<int16_t>(lon % 100));
    const QByteArray stored = Bytes(Aprs());
    editor.Open();
    ASSERT_TRUE(editor.Ok());
    ASSERT_EQ(Bytes(Aprs()), stored) << m;
  }
}

// Values above the limit are held at 59.99 and do not carry into the degree. "59.996" must not be
// rounded up to 60.00, and text that is no number, or is empty, becomes 00.00.
TEST_F(AprsEditorTest, TheMinutesBoxesStayWithinZeroTo5999AndAtTheLimitDegreeAtZero) {
  struct Case {
    QString typed;
    QString shown;
  };
  const Case cases[] = {
      {"75", "59.99"},     {"5.5", "05.50"}, {"abc", "00.00"}, {"60", "59.99"},
      {"59.996", "59.99"}, {"0", "00.00"},   {"7", "07.00"},   {"", "00.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    AprsEditor editor = Opened();
    Type(editor, A::kLatiMinutes, c.typed);
    Type(editor, A::kLongtiMinutes, c.typed);
    EXPECT_EQ(editor.Box(A::kLatiMinutes).text, c.shown);
    EXPECT_EQ(editor.Box(A::kLongtiMinutes).text, c.shown);
  }
  // At 90 degrees of latitude and 180 of longitude the minutes are 0.
  AprsEditor editor = Opened();
  Type(editor, A::kLatiMinutes, QStringLiteral("12"));
  // Reaching the limit degree clears the minutes at once. Minutes typed afterwards are cleared
  // again when the box is left, so neither order of input can pass 90 degrees.
  editor.Choose(A::kLatiDegree, 90);
  EXPECT_EQ(editor.Box(A::kLatiMinutes).text, "00.00");
  Type(editor, A::kLatiMinutes, QStringLiteral("12"));
  EXPECT_EQ(editor.Box(A::kLatiMinutes).text, "00.00");
  Type(editor, A::kLongtiMinutes, QStringLiteral("30"));
  editor.Choose(A::kLongtiDegree, 180);
  EXPECT_EQ(editor.Box(A::kLongtiMinutes).text, "00.00");
  Type(editor, A::kLongtiMinutes, QStringLiteral("5"));
  EXPECT_EQ(editor.Box(A::kLongtiMinutes).text, "00.00");
}

TEST_F(AprsEditorTest, LeavingATabConvertsThePositionIntoTheOtherTabsForm) {
  Aprs().FixPoinsion = 1;
  AprsEditor editor = Opened();
  Type(editor, A::kLatitude, QStringLiteral("12.34567"));
  Type(editor, A::kLongitude, QStringLiteral("179.99999"));
  // 0.99999 * 60 = 59.9994 rounds to 60.00 minutes, which carries 179 degrees to 180 with 00.00
  // minutes.
  editor.SelectTab(0);
  EXPECT_EQ(editor.SelectedText(A::kLatiDegree), "12");
  EXPECT_EQ(editor.Box(A::kLatiMinutes).text, "20.74");
  EXPECT_EQ(editor.SelectedText(A::kLongtiDegree), "180");
  EXPECT_EQ(editor.Box(A::kLongtiMinutes).text, "00.00");
  // On tab 0 its hemisphere lists lead.
  editor.Choose(A::kLatiKind, 1);
  EXPECT_EQ(editor.Selected(A::kLatiKindDecimal), 1);
  Type(editor, A::kLatiMinutes, QStringLiteral("30"));
  // The way back starts from the rounded minutes: 12 degrees 30 minutes gives 12.50000, and the
  // longitude reads 180.00000 instead of the 179.99999 typed before.
  editor.SelectTab(1);
  EXPECT_EQ(editor.Box(A::kLatitude).text, "12.50000");
  EXPECT_EQ(editor.Box(A::kLongitude).text, "180.00000");
  // Back on tab 1 the decimal tab's lists lead.
  editor.Choose(A::kLongtiKindDecimal, 1);
  EXPECT_EQ(editor.Selected(A::kLongtiKind), 1);
  ASSERT_TRUE(editor.Ok());
  EXPECT_EQ(Aprs().LatiDegree, 12);
  EXPECT_EQ(Aprs().LatiMinInt, 30);
  EXPECT_EQ(Aprs().LatiKind, 1);
  EXPECT_EQ(Aprs().LongtiDegree, 180);
  EXPECT_EQ(Aprs().LongtiKind, 1);
}

// Numbers above 16776415 are cut to it, with one exception: exactly 16777215 is the all call,
// which sets call type 2 and locks the box. Its neighbour 16777214 is cut like the rest. An empty
// box stays empty here; Ok deals with it.
TEST_F(AprsEditorTest, TheTargetIdIsAWholeNumberUpTo16776415OrTheAllCall) {
  struct Case {
    QString typed;
    QString shown;
    int callType;
    bool enabled;
  };
  const Case cases[] = {
      {"00123", "123", 0, true},
      {"16776415", "16776415", 0, true},
      {"16776416", "16776415", 0, true},
      {"16777214", "16776415", 0, true},
      {"99999999", "16776415", 0, true},
      {"0", "0", 0, true},
      {"16777215", "16777215", 2, false},
      {"1.5", "15", 0, true},
      {"", "", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    AprsEditor editor = Opened();
    Type(editor, A::kTargetId, c.typed);
    EXPECT_EQ(editor.Box(A::kTargetId).text, c.shown);
    EXPECT_EQ(editor.Selected(A::kCallType), c.callType);
    EXPECT_EQ(editor.Box(A::kTargetId).enabled, c.enabled);
  }
  // A stored negative ID is no ID the radio takes.
  Aprs().DigiUpId = -5;
  AprsEditor editor = Opened();
  EXPECT_EQ(editor.Box(A::kTargetId).text, "-5");
  ASSERT_TRUE(editor.Ok());
  EXPECT_EQ(Aprs().DigiUpId, 0);
}

TEST_F(AprsEditorTest, TheCallTypeAndTheIdBoxFollowEachOtherAndAnEmptyIdStoresNothing) {
  AprsEditor editor = Opened();
  // Choosing the all call fills in its ID and locks the box. Choosing another type must empty the
  // box, since the all call's ID does not fit that type.
  editor.Choose(A::kCallType, 2);
  EXPECT_EQ(editor.Box(A::kTargetId).text, "16777215");
  EXPECT_FALSE(editor.Box(A::kTargetId).enabled);
  editor.Choose(A::kCallType, 0);
  EXPECT_EQ(editor.Box(A::kTargetId).text, "");
  EXPECT_TRUE(editor.Box(A::kTargetId).enabled);
  // A pending change to another field, so that a partial store by the refused Ok would show up in
  // the byte comparison.
  Type(editor, A::kLatitude, QStringLiteral("50"));
  const QByteArray stored = Bytes(Aprs());
  // An empty ID makes Ok fail with one message before anything is written. The editor keeps its
  // input, so adding an ID and confirming again stores the latitude too.
  EXPECT_FALSE(editor.Ok());
  EXPECT_EQ(notifier_.Texts(), QStringList{model::LangText(99130)});
  EXPECT_EQ(Bytes(Aprs()), stored);
  EXPECT_EQ(editor.Box(A::kLatitude).text, "50.00000");
  Type(editor, A::kTargetId, QStringLiteral("77"));
  ASSERT_TRUE(editor.Ok());
  EXPECT_EQ(Aprs().DigiUpId, 77);
  EXPECT_EQ(Aprs().DigiUpAttr, 0);
  EXPECT_EQ(Aprs().LatiDegree, 50);

  // A loaded all call leaves the box enabled with the stored ID; an ID other
  // than the all call's makes it a group call.
  Aprs().DigiUpAttr = 2;
  Aprs().DigiUpId = 123;
  editor = Opened();
  EXPECT_TRUE(editor.Box(A::kTargetId).enabled);
  EXPECT_EQ(editor.Box(A::kTargetId).text, "123");
  // An edited ID that is not the all call's moves the call type from 2 to 1, so an ordinary ID is
  // not stored as an all call.
  Type(editor, A::kTargetId, QStringLiteral("500"));
  EXPECT_EQ(editor.Selected(A::kCallType), 1);
  ASSERT_TRUE(editor.Ok());
  EXPECT_EQ(Aprs().DigiUpAttr, 1);
  EXPECT_EQ(Aprs().DigiUpId, 500);
  // The all call with its own ID is stored as it is.
  Aprs().DigiUpAttr = 2;
  Aprs().DigiUpId = A::kAllCallId;
  editor = Opened();
  ASSERT_TRUE(editor.Ok());
  EXPECT_EQ(Aprs().DigiUpAttr, 2);
  EXPECT_EQ(Aprs().DigiUpId, A::kAllCallId);
}

// Calls TextChanged without LostFocus, so the character filter and the length limit are seen
// alone. The position boxes keep a decimal point, the ID box drops it.
TEST_F(AprsEditorTest, BoxesKeepTheirClassAndLengthHoweverTextComesIn) {
  AprsEditor editor = Opened();
  editor.TextChanged(A::kLatitude, QStringLiteral("a1b.2c3"));
  EXPECT_EQ(editor.Box(A::kLatitude).text, "1.23");
  editor.TextChanged(A::kTargetId, QStringLiteral("12.34"));
  EXPECT_EQ(editor.Box(A::kTargetId).text, "1234");
  editor.TextChanged(A::kTargetId, QStringLiteral("1234567890"));
  EXPECT_EQ(editor.Box(A::kTargetId).text, "12345678");
  // Five characters remain although 12345 is far above 59.99: the range is not applied until the
  // box is left.
  editor.TextChanged(A::kLatiMinutes, QStringLiteral("123456"));
  EXPECT_EQ(editor.Box(A::kLatiMinutes).text, "12345");
  editor.TextChanged(A::kLongitude, QStringLiteral("-12.5"));
  EXPECT_EQ(editor.Box(A::kLongitude).text, "12.5");
}

}  // namespace
