// The rules of the 5-tone dialog, driven without widgets: the tone tables,
// the value lists and the encode grid's layout, the settings, the own ID and
// the decode codes.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "image/image_fixture.h"
#include "image/tone5_image.h"
#include "model/lang_text.h"
#include "model/model_globals.h"
#include "model/tone_standards.h"
#include "signalling/tone5_dialog.h"
#include "signalling/tone_standard_table.h"
#include "signalling_fixture.h"

namespace {

using model::Tone5Data;
using signalling::Frm5Tone;
using T5 = signalling::Frm5Tone;

// Exercises the dialog's rules by calling its methods as the widgets would. Presets go into the
// global working record, Open() loads them into a dialog, the choice and text methods change the
// dialog's own working copy, and Ok() checks that copy and writes it back. Destroying the dialog
// without Ok() is Cancel. Tests that loop over cases and store results set the data up again for
// each case, because a successful Ok() changes the shared record.
Tone5Data& Record() { return model::Working().Header.Tone5; }

QString Option(int id) { return model::LangText(id, QStringLiteral("OPTION")); }

// Text that ends in CR LF gives one more, empty entry, so a tone table of 21 lines splits into 22.
QStringList Lines(const QString& table) { return table.split(QStringLiteral("\r\n")); }

// The text field is fixed in size and does not tell its own length, so the digit count has to be
// set along with it.
void SetOwnId(const QString& id) {
  platform::SetFixedText(Record().UncodeTones2, id);
  Record().UncodeToneCount = static_cast<uint8_t>(id.size());
}

// The number counts from 1, as the dialog shows it, so code 3 is InfoCode[2]. The function is
// stored unchecked, which lets a test plant one that does not exist. The code's name and response
// are left as they are.
void SetInfoCode(int number, int function, const QString& tones) {
  model::Tone5InfoCode& code = Record().InfoCode[static_cast<size_t>(number - 1)];
  code.CodeType = static_cast<uint8_t>(function);
  platform::SetFixedText(code.Tones, tones);
  code.ToneCount = static_cast<uint8_t>(tones.size());
}

class FiveToneDialogTest : public signallingtest::SignallingTest {
 protected:
  void SetUp() override {
    SignallingTest::SetUp();
    // Ok() refuses an own ID that is too short, so each test starts with one that it accepts.
    SetOwnId(QStringLiteral("12345"));
  }
  // Presets have to be in the record before this call, since from then on the dialog works on its
  // own copy.
  static std::unique_ptr<Frm5Tone> Open() {
    auto dialog = std::make_unique<Frm5Tone>();
    dialog->Load();
    return dialog;
  }
  // The text is the whole new content of the box, not keys added to it: typing 1a2 over 12345
  // leaves 12. Leaving the box follows at once, as it would for a user who moves on.
  static void Type(Frm5Tone& d, int box, const QString& text) {
    d.TextChanged(box, text);
    d.LostFocus(box);
  }
};

// ---- Tone tables -------------------------------------------------------

TEST_F(FiveToneDialogTest, ZveiOneShowsItsTableLineByLine) {
  // The user tones are passed for a published name too, but must not be used. The notation shows
  // it: 0 2400 here, against 0 2400.0 in the user table.
  const QStringList lines =
      Lines(signalling::ToneStandardTableText(QStringLiteral("ZVEI1"), Record().DefineTS));
  const QStringList expected = {QStringLiteral("ZVEI1"),
                                Option(60085) + QStringLiteral("(Hz)"),
                                QStringLiteral("0 2400"),
                                QStringLiteral("1 1060"),
                                QStringLiteral("2 1160"),
                                QStringLiteral("3 1270"),
                                QStringLiteral("4 1400"),
                                QStringLiteral("5 1530"),
                                QStringLiteral("6 1670"),
                                QStringLiteral("7 1830"),
                                QStringLiteral("8 2000"),
                                QStringLiteral("9 2200"),
                                QStringLiteral("A 2800"),
                                QStringLiteral("B 810"),
                                QStringLiteral("C 970"),
                                QStringLiteral("D 885"),
                                QStringLiteral("E 2600"),
                                QStringLiteral("F 680"),
                                Option(60086) + QStringLiteral("(ms) 70"),
                                Option(60087) + QStringLiteral(" A"),
                                Option(60088) + QStringLiteral(" E"),
                                QString()};  // the text ends in CR LF
  EXPECT_EQ(lines, expected);
}

TEST_F(FiveToneDialogTest, TablesShowTheirTextsAsGivenAndOtherNamesTheUserTable) {
  struct Case {
    const char* name;
    int line;  // 0 the name, 2 to 17 the digits, 18 the period
    const char* text;
  };
  // The texts are not reformatted. A digit without a tone keeps its trailing space, as in "B ",
  // while CCITT has F as 0.0 and DZVEI has A as 825/885. Names must match exactly: lower case or
  // one trailing space already leads to the user table.
  const Case cases[] = {
      {"ZVEI3", 13, "B "},
      {"ZVEI3", 16, "E 2400"},
      {"ZVEI3", 17, "F "},
      {"PDZVEI", 17, "F "},
      {"PCCIR", 17, "F "},
      {"PCCIR", 18, "(ms) 100"},
      {"EURO SIGNAL", 2, "0 979.8"},
      {"EURO SIGNAL", 12, "A "},
      {"EURO SIGNAL", 15, "D "},
      {"MODAT", 17, "F "},
      {"MODAT", 18, "(ms) 40"},
      {"CCITT", 2, "0 400.0"},
      {"CCITT", 17, "F 0.0"},
      {"DZVEI", 12, "A 825/885"},
      {"EIA", 18, "(ms) 33"},
      // Not a published name: the user table, line 1 as passed.
      {"zvei1", 0, "zvei1"},
      {"zvei1", 2, "0 2400.0"},
      {"ZVEI1 ", 0, "ZVEI1 "},
      {"ZVEI1 ", 17, "F 930.0"},
      {"", 0, ""},
      {"", 18, "(ms) 70"},
  };
  for (const Case& c : cases) {
    const QStringList lines =
        Lines(signalling::ToneStandardTableText(QString::fromLatin1(c.name), Record().DefineTS));
    // Stops here if the layout is off, since the line numbers of the cases index straight into the
    // list.
    ASSERT_EQ(lines.size(), 22) << c.name;
    QString line = lines[c.line];
    // The period line starts with a label from the language file. Cutting off the label's length
    // leaves the fixed part, such as "(ms) 100".
    if (c.line == 18) line.remove(0, Option(60086).size());
    EXPECT_EQ(line, QString::fromLatin1(c.text)) << c.name << " line " << c.line;
  }
}

TEST_F(FiveToneDialogTest, TheDefaultUserTableAndItsNumbers) {
  const QStringList lines = Lines(signalling::ToneStandardTableText(QString(), Record().DefineTS));
  const char* const digits[] = {"0 2400.0", "1 1060.0", "2 1160.0", "3 1270.0",
                                "4 1400.0", "5 1530.0", "6 1670.0", "7 1830.0",
                                "8 2000.0", "9 2200.0", "A 2800.0", "B 810.0",
                                "C 970.0",  "D 885.0",  "E 2600.0", "F 930.0"};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(lines[2 + i], QString::fromLatin1(digits[i]));
  struct Number {
    int16_t tenths;
    const char* text;
  };
  // The value is in tenths, and below one no zero is written before the point: 9 gives .9 and -5
  // gives -.5. The lowest 16-bit value is included because its positive counterpart, 32768, does
  // not fit in 16 bits.
  for (const Number& n : {Number{2885, "288.5"}, Number{0, ".0"}, Number{-5, "-.5"},
                          Number{9, ".9"}, Number{10, "1.0"}, Number{-32768, "-3276.8"}})
    EXPECT_EQ(signalling::UserToneText(n.tenths), QString::fromLatin1(n.text)) << n.tenths;
}

TEST_F(FiveToneDialogTest, MissingLanguageTextsKeepTheFixedParts) {
  // Set before the table is built, so its labels are looked up in a file that has none. Units,
  // numbers and the letters A and E must still appear, as they do not come from the language file.
  model::Globals().LanguageFilePath = QStringLiteral("language/missing.ini");
  const QStringList lines =
      Lines(signalling::ToneStandardTableText(QStringLiteral("CCIR1"), Record().DefineTS));
  EXPECT_EQ(lines[1], QStringLiteral("(Hz)"));
  EXPECT_EQ(lines[18], QStringLiteral("(ms) 100"));
  EXPECT_EQ(lines[19], QStringLiteral(" A"));
  EXPECT_EQ(lines[20], QStringLiteral(" E"));
}

TEST_F(FiveToneDialogTest, StandardPeriodsAndNames) {
  struct Case {
    const char* name;
    int period;
  };
  // The names are case-sensitive: EIA gives 33, but eia falls back to 70, just as an empty name
  // does.
  for (const Case& c : {Case{"ZVEI1", 70}, Case{"CCIR1", 100}, Case{"PCCIR", 100},
                        Case{"EURO SIGNAL", 100}, Case{"EEA", 40}, Case{"MODAT", 40},
                        Case{"EIA", 33}, Case{"CCITT", 70}, Case{"eia", 70}, Case{"", 70}})
    EXPECT_EQ(model::ToneLengthOfStandard(QString::fromLatin1(c.name)), c.period) << c.name;
  EXPECT_EQ(model::FiveToneStandardName(14), QStringLiteral("EIA"));
  // Index 15 is the user standard, whose name comes from the language file, and 16 is already out
  // of range.
  EXPECT_EQ(model::FiveToneStandardName(15), model::LangText(3102));
  EXPECT_EQ(model::FiveToneStandardName(16), QString());
  // Trailing spaces are ignored in the way back from name to index.
  EXPECT_EQ(model::FiveToneStandardIndex(QStringLiteral("EIA  ")), 14);
  EXPECT_EQ(model::FiveToneStandardIndex(model::LangText(3102)), 15);
  // An unknown name gives 0, which is also the index of the first standard, so the result alone
  // does not tell the two apart.
  EXPECT_EQ(model::FiveToneStandardIndex(QStringLiteral("nothing")), 0);
}

// ---- Lists and the encode grid -------------------------------------------

TEST_F(FiveToneDialogTest, ListsAndGridAreLaidOutTheSameEachTime) {
  auto d = Open();
  const QString off = model::LangText(1755);
  struct Case {
    int list;  // Combo1 slot; 0 Combo3, -1 Combo5(0)
    int position;
    QString text;
    size_t count;
  };
  // The position maps to a value differently in each list. Pre-carrier starts at 10, so position
  // 254 is 255 * 10 = 2550, while pause time starts at 0, so position 1 is 10. Tone lengths run
  // from 30 to 100, which makes 71 entries with 33 at position 3. The PTT-ID pause has the off
  // text and then 5 to 75, hence 72.
  const Case cases[] = {
      {T5::kPreCarrierList, 0, QStringLiteral("10"), 255},
      {T5::kPreCarrierList, 254, QStringLiteral("2550"), 255},
      {T5::kPauseTimeList, 0, QStringLiteral("0"), 256},
      {T5::kPauseTimeList, 1, QStringLiteral("10"), 256},
      {T5::kDelayAfterPauseList, 250, QStringLiteral("2500"), 251},
      {T5::kDecodeTimeList, 200, QStringLiteral("2000"), 201},
      {T5::kResetTimeList, 0, QStringLiteral("0.0"), 251},
      {T5::kResetTimeList, 5, QStringLiteral("0.5"), 251},
      {T5::kResetTimeList, 250, QStringLiteral("25.0"), 251},
      {T5::kPttIdPauseList, 0, off, 72},
      {T5::kPttIdPauseList, 1, QStringLiteral("5"), 72},
      {T5::kPauseCodeList, 1, QStringLiteral("B"), 5},
      {T5::kPauseCodeList, 4, QStringLiteral("F"), 5},
      {T5::kDecodeToneLengthList, 3, QStringLiteral("33"), 71},
      {0, 70, QStringLiteral("100"), 71},
      {-1, 10, QStringLiteral("40"), 71},
  };
  // The second round looks at lists and a grid that were filled twice. A fill that appended
  // without clearing first would double the counts.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    for (const Case& c : cases) {
      const model::ComboBoxState& list = c.list > 0    ? d->Combo1[static_cast<size_t>(c.list)]
                                         : c.list == 0 ? d->Combo3
                                                       : d->Combo5[0];
      // Checked before the access below, so a list that is too short ends the test and is not read
      // past its end.
      ASSERT_EQ(list.entries.size(), c.count) << c.list;
      EXPECT_EQ(list.entries[static_cast<size_t>(c.position)].text, c.text) << c.list;
    }
    const signalling::Tone5Grid& g = d->MSHFlexGrid1;
    EXPECT_EQ(g.Cell(1, 0), QStringLiteral("1"));
    EXPECT_EQ(g.Cell(100, 0), QStringLiteral("100"));
    // The second column has width 0, so it takes up no room in the grid.
    EXPECT_EQ(g.widthsTwips, (std::array<int, 6>{400, 0, 5500, 1600, 1800, 1050}));
    EXPECT_EQ(g.headerTwips, 500);
    EXPECT_TRUE(g.centred);
    EXPECT_EQ(g.headerRgb, 0x00009Bu);
    EXPECT_EQ(g.numberRgb, 0x0000FFu);
    // Filling leaves the current cell in the first column of the last row.
    EXPECT_EQ(g.row, 100);
    EXPECT_EQ(g.col, 0);
    EXPECT_EQ(g.Cell(0, 5), Option(60305));
    // Runs both fills again on the same dialog, ready for the second round.
    signalling::Fill5ToneListsEditionA(*d);
    d->Init5ToneEncodeGrid();
  }
  // These lists offer the standards 0 to 14 only. The user standard, 15, has no entry, so it can
  // be shown but not chosen.
  for (const auto* list : {&d->Combo1[T5::kOwnIdStandardList], &d->Combo2, &d->Combo4[1]}) {
    ASSERT_EQ(list->entries.size(), 15u);
    EXPECT_EQ(list->entries[10].text, QStringLiteral("EURO SIGNAL"));
  }
}

// ---- Settings ----------------------------------------------------------

TEST_F(FiveToneDialogTest, SettingsAreShownCorrectedAndStoredByOk) {
  // One case plants a raw value with set, names the text its list must show after loading, and
  // reads back with stored what Ok() made of it.
  struct Case {
    const char* what;
    void (*set)(Tone5Data&);
    int list;
    QString shown;
    int (*stored)(const Tone5Data&);
    int expected;
  };
  const QString off = model::LangText(1755);
  // Values outside a list are replaced, and the replacement is what OK stores. Tone length 20 lies
  // below the first entry, 30, and becomes 70. PTT-ID pauses 3 and 80 lie outside 5 to 75 and
  // become off, stored as 0. Pre-carrier 0 shows 10 and is stored as 1, in steps of ten. Pause
  // code 14 has no entry although 13 and 15 do, so it turns into off.
  const Case cases[] = {
      {"tone length 20", [](Tone5Data& t) { t.UncodeToneLong = 20; }, T5::kDecodeToneLengthList,
       QStringLiteral("70"), [](const Tone5Data& t) -> int { return t.UncodeToneLong; }, 70},
      {"tone length 100", [](Tone5Data& t) { t.UncodeToneLong = 100; }, T5::kDecodeToneLengthList,
       QStringLiteral("100"), [](const Tone5Data& t) -> int { return t.UncodeToneLong; }, 100},
      {"pre-carrier 0", [](Tone5Data& t) { t.EncodeDelay = 0; }, T5::kPreCarrierList,
       QStringLiteral("10"), [](const Tone5Data& t) -> int { return t.EncodeDelay; }, 1},
      {"PTT-ID pause 3", [](Tone5Data& t) { t.LockOutTM = 3; }, T5::kPttIdPauseList, off,
       [](const Tone5Data& t) -> int { return t.LockOutTM; }, 0},
      {"PTT-ID pause 80", [](Tone5Data& t) { t.LockOutTM = 80; }, T5::kPttIdPauseList, off,
       [](const Tone5Data& t) -> int { return t.LockOutTM; }, 0},
      {"PTT-ID pause 75", [](Tone5Data& t) { t.LockOutTM = 75; }, T5::kPttIdPauseList,
       QStringLiteral("75"), [](const Tone5Data& t) -> int { return t.LockOutTM; }, 75},
      {"pause code 13", [](Tone5Data& t) { t.StopTimeCode = 13; }, T5::kPauseCodeList,
       QStringLiteral("D"), [](const Tone5Data& t) -> int { return t.StopTimeCode; }, 13},
      {"pause code 14", [](Tone5Data& t) { t.StopTimeCode = 14; }, T5::kPauseCodeList, off,
       [](const Tone5Data& t) -> int { return t.StopTimeCode; }, 0},
      {"reset time 25", [](Tone5Data& t) { t.UncodeResetTime = 25; }, T5::kResetTimeList,
       QStringLiteral("2.5"), [](const Tone5Data& t) -> int { return t.UncodeResetTime; }, 25},
      {"decode time 201", [](Tone5Data& t) { t.DecodeTime = 201; }, T5::kDecodeTimeList,
       QStringLiteral("0"), [](const Tone5Data& t) -> int { return t.DecodeTime; }, 0},
      {"pause time 255", [](Tone5Data& t) { t.StopTime = 255; }, T5::kPauseTimeList,
       QStringLiteral("2550"), [](const Tone5Data& t) -> int { return t.StopTime; }, 255},
      {"first delay 255", [](Tone5Data& t) { t.FirstDelay = 255; }, T5::kFirstDigitDelayList,
       QStringLiteral("2550"), [](const Tone5Data& t) -> int { return t.FirstDelay; }, 255},
      {"response 5", [](Tone5Data& t) { t.UncodeAck = 5; }, T5::kOwnIdResponseList, Option(60057),
       [](const Tone5Data& t) -> int { return t.UncodeAck; }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The case before has stored its result in the shared record, so the defaults are put back.
    // That also replaces the own ID, which is why it is set again.
    model::InitAllData();
    SetOwnId(QStringLiteral("123"));
    c.set(Record());
    // A copy by value, taken after the raw value is planted, so the comparison below would notice
    // a correction written too early.
    const Tone5Data before = Record();
    auto d = Open();
    EXPECT_EQ(d->Combo1[static_cast<size_t>(c.list)].Shown(), c.shown);
    // Corrections stay in the working copy until OK.
    EXPECT_EQ(std::memcmp(&before, &Record(), sizeof before), 0);
    ASSERT_TRUE(d->Ok());
    EXPECT_EQ(c.stored(Record()), c.expected);
    EXPECT_EQ(Record().UncodeToneCount, 3);
  }
}

TEST_F(FiveToneDialogTest, ChoicesRunTheirRules) {
  auto d = Open();
  struct Case {
    int standard;
    const char* length;
  };
  // Choosing a standard also sets the tone length to that standard's period and redraws the table.
  // Standard 0 comes last, which is why 0 is the value stored at the end.
  for (const Case& c : {Case{9, "40"}, Case{14, "33"}, Case{6, "100"}, Case{0, "70"}}) {
    d->Combo1Chosen(T5::kOwnIdStandardList, c.standard);
    EXPECT_EQ(d->Combo1[T5::kDecodeToneLengthList].Text(), QString::fromLatin1(c.length));
    EXPECT_EQ(Lines(d->Text1)[0], d->Combo1[T5::kOwnIdStandardList].Text());
  }
  // Has to follow the standards, since each of those choices overwrites the length. Position 5 is
  // 30 + 5 = 35.
  d->Combo1Chosen(T5::kDecodeToneLengthList, 5);
  // The pause time matters only with a pause code, so its list is enabled for a real code and
  // disabled for the off entry.
  d->Combo1Chosen(T5::kPauseCodeList, 3);
  EXPECT_TRUE(d->Combo1[T5::kPauseTimeList].enabled);
  d->Combo1Chosen(T5::kPauseCodeList, 0);
  EXPECT_FALSE(d->Combo1[T5::kPauseTimeList].enabled);
  // The last entry is F and is stored as its digit value, 15, not as its position, 4.
  d->Combo1Chosen(T5::kPauseCodeList, 4);
  d->Combo1Chosen(T5::kResetTimeList, 250);
  d->SetCheck(true);
  ASSERT_TRUE(d->Ok());
  EXPECT_EQ(Record().UncodeToneSet, 0);
  EXPECT_EQ(Record().UncodeToneLong, 35);
  EXPECT_EQ(Record().StopTimeCode, 15);
  EXPECT_EQ(Record().UncodeResetTime, 250);
  EXPECT_EQ(Record().Beep, 1);
}

TEST_F(FiveToneDialogTest, TheUserStandardIsKeptUnlessChosenAndAboveItShowsTheFirst) {
  Record().UncodeToneSet = 15;
  auto d = Open();
  // No entry is selected, yet the name is still shown, so the stored 15 is visible without being
  // in the list.
  EXPECT_EQ(d->Combo1[T5::kOwnIdStandardList].selected, -1);
  EXPECT_EQ(d->Combo1[T5::kOwnIdStandardList].Shown(), model::LangText(3102));
  // A click without a new choice redraws the table from the user tones but must not replace the
  // standard: OK still stores 15.
  d->Combo1Click(T5::kOwnIdStandardList);
  EXPECT_EQ(Lines(d->Text1)[0], model::LangText(3102));
  EXPECT_EQ(Lines(d->Text1)[2], QStringLiteral("0 2400.0"));
  ASSERT_TRUE(d->Ok());
  EXPECT_EQ(Record().UncodeToneSet, 15);
  // Chosen: stored.
  d = Open();
  d->Combo1Chosen(T5::kOwnIdStandardList, 3);
  ASSERT_TRUE(d->Ok());
  EXPECT_EQ(Record().UncodeToneSet, 3);
  // One above the user standard is no standard at all. It shows the first entry, and OK then
  // stores 0.
  Record().UncodeToneSet = 16;
  d = Open();
  EXPECT_EQ(d->Combo1[T5::kOwnIdStandardList].Shown(), QStringLiteral("ZVEI1"));
  ASSERT_TRUE(d->Ok());
  EXPECT_EQ(Record().UncodeToneSet, 0);
}

TEST_F(FiveToneDialogTest, OwnIdKeepsDigitsAndOkRefusesAShortOne) {
  auto d = Open();
  EXPECT_EQ(d->Boxes[T5::kOwnIdBox].text, QStringLiteral("12345"));
  EXPECT_TRUE(d->Boxes[T5::kOwnIdBox].noContextMenu);
  Type(*d, T5::kOwnIdBox, QStringLiteral("1a2"));
  EXPECT_EQ(d->Boxes[T5::kOwnIdBox].text, QStringLiteral("12"));
  // Taken just before the refused OK, so the check below proves that the refusal wrote nothing.
  RememberWorkingSet();
  EXPECT_FALSE(d->Ok());
  EXPECT_EQ(Messages(),
            QStringList{model::LangText(QStringLiteral("900C"), QStringLiteral("MSG"))});
  // If the language file lacked the text, both sides of the comparison above would be empty and
  // still match.
  EXPECT_FALSE(Messages().first().isEmpty());
  // There are no widgets to focus here, so the dialog leaves a request naming the box, which the
  // test collects.
  EXPECT_EQ(d->TakeFocusRequest(), T5::kOwnIdBox);
  EXPECT_FALSE(d->Closed());
  EXPECT_TRUE(WorkingSetUnchanged());
  // Eight digits are cut to seven, the longest ID the box takes.
  Type(*d, T5::kOwnIdBox, QStringLiteral("12345678"));
  EXPECT_EQ(d->Boxes[T5::kOwnIdBox].text, QStringLiteral("1234567"));
  ASSERT_TRUE(d->Ok());
  EXPECT_EQ(QString::fromLatin1(Record().UncodeTones2, 7), QStringLiteral("1234567"));
  EXPECT_EQ(Record().UncodeToneCount, 7);
  d = Open();
  Type(*d, T5::kOwnIdBox, QStringLiteral("123"));
  ASSERT_TRUE(d->Ok());
  EXPECT_EQ(Record().UncodeToneCount, 3);
  // The record held 1234567 before. The fourth character must now be a space, so no digit of the
  // longer ID is left behind the shorter one.
  EXPECT_EQ(QString::fromLatin1(Record().UncodeTones2, 4), QStringLiteral("123 "));
}

TEST_F(FiveToneDialogTest, CancelLeavesTheRecordAsItWas) {
  // Loading corrects both of these values, to 70 and to off, so the test also shows that
  // corrections are discarded with the copy.
  Record().UncodeToneLong = 20;
  Record().LockOutTM = 3;
  RememberWorkingSet();
  auto d = Open();
  Type(*d, T5::kOwnIdBox, QStringLiteral("99"));
  d->Combo1Chosen(T5::kOwnIdStandardList, 14);
  // Switching to another decode code stores the one being left, but only in the dialog's copy, so
  // Cancel discards that as well.
  d->Combo6Chosen(4);
  d.reset();  // Cancel: the dialog goes, its copy with it
  EXPECT_TRUE(WorkingSetUnchanged());
}

// ---- Decode codes ------------------------------------------------------

TEST_F(FiveToneDialogTest, DecodeCodesShowSaveAndFollowTheirFunctionRules) {
  SetInfoCode(3, 1, QStringLiteral("ABC"));
  platform::SetFixedText(Record().InfoCode[2].ToneShow, QStringLiteral("Three"));
  Record().InfoCode[2].UncodeAck = 1;
  SetInfoCode(4, 3, QStringLiteral("777"));  // kill, stored response 0
  SetInfoCode(5, 9, QStringLiteral("1"));    // no such function
  SetInfoCode(6, 5, QStringLiteral("888"));  // a wake-up code lets the kill code pass
  auto d = Open();
  EXPECT_EQ(d->CurInfoCodeID, 1);
  EXPECT_EQ(d->Frame3Caption, model::LangText(3005) + QStringLiteral("1"));
  // The list position counts from 0 and the code number from 1, so position 2 shows code 3,
  // InfoCode[2].
  d->Combo6Chosen(2);
  EXPECT_EQ(d->Frame3Caption, model::LangText(3005) + QStringLiteral("3"));
  EXPECT_EQ(d->Boxes[T5::kDecodeTonesBox].text, QStringLiteral("ABC"));
  EXPECT_EQ(d->Boxes[T5::kDecodeNameBox].text, QStringLiteral("Three"));
  EXPECT_EQ(d->Combo7[1].entries.size(), 2u);
  EXPECT_EQ(d->Combo7[1].selected, 1);
  // Function 6: the name is emptied and disabled, the response fixed at 0.
  d->Combo7Chosen(0, 6);
  EXPECT_FALSE(d->Boxes[T5::kDecodeNameBox].enabled);
  EXPECT_EQ(d->Boxes[T5::kDecodeNameBox].text, QString());
  EXPECT_EQ(d->Combo7[1].selected, 0);
  EXPECT_FALSE(d->Combo7[1].enabled);
  // Going back to function 1 brings both responses back, but the earlier choice of 1 is not
  // restored: the selection stays at 0.
  d->Combo7Chosen(0, 1);
  EXPECT_EQ(d->Combo7[1].entries.size(), 2u);
  EXPECT_EQ(d->Combo7[1].selected, 0);
  // Letters are raised to capitals and the text is cut to twelve tones, so the closing 78 is lost.
  d->TextChanged(T5::kDecodeTonesBox, QStringLiteral("12ab34cd56ef78"));
  // The accented letter is dropped before the text is cut to seven characters. Cutting first would
  // have used up a place for it and lost the 1.
  d->TextChanged(T5::kDecodeNameBox, QStringLiteral("Name\u00e9\\ 12345"));
  EXPECT_EQ(d->Boxes[T5::kDecodeTonesBox].text, QStringLiteral("12AB34CD56EF"));
  EXPECT_EQ(d->Boxes[T5::kDecodeNameBox].text, QStringLiteral("Name\\ 1"));
  // Switching to code 4 stores code 3 first.
  d->Combo6Chosen(3);
  // Read from the dialog's copy, because the record itself is not written before OK.
  const model::Tone5InfoCode& three = d->WorkCopy.InfoCode[2];
  EXPECT_EQ(three.CodeType, 1);
  EXPECT_EQ(three.ToneCount, 12);
  // The thirteenth character is a space, so the field is padded behind the twelve tones.
  EXPECT_EQ(QString::fromLatin1(three.Tones, 13), QStringLiteral("12AB34CD56EF "));
  // A stored kill code with response 0 shows 0 in the disabled list and keeps it.
  EXPECT_EQ(d->Combo7[0].selected, 3);
  EXPECT_EQ(d->Combo7[1].selected, 0);
  EXPECT_FALSE(d->Combo7[1].enabled);
  // A function above the list shows the first entry, which OK stores.
  d->Combo6Chosen(4);
  EXPECT_EQ(d->Combo7[0].selected, 0);
  // Passes because kill code 4 has tones of its own, differs from the own ID, and has the wake-up
  // code 6 beside it.
  ASSERT_TRUE(d->Ok());
  EXPECT_EQ(Record().InfoCode[3].UncodeAck, 0);
  EXPECT_EQ(Record().InfoCode[4].CodeType, 0);
  EXPECT_EQ(Record().InfoCode[2].ToneCount, 12);
}

TEST_F(FiveToneDialogTest, KillStunAndWakeUpCodesAreCheckedAgainstEveryOtherCode) {
  const QString sameTones = Option(60301), noWakeUp = Option(60300), ownId = Option(60350);
  struct Code {
    int number, function;
    const char* tones;
  };
  struct Case {
    const char* what;
    std::vector<Code> codes;
    QStringList messages;
  };
  // Function 3 is kill, 4 stun and 5 wake-up. Most kill cases carry a wake-up code in slot 9, so
  // that only a clash of tones can fail. A free code counts in the comparison too: with empty
  // tones it clashes with an empty kill code. A kill code equal to the own ID gives that message
  // alone, though no wake-up code is set, while a missing wake-up code does not stop the search
  // for clashes and can give two messages.
  const std::vector<Case> cases = {
      {"call before kill", {{2, 1, "123"}, {5, 3, "123"}, {9, 5, "999"}}, {sameTones}},
      {"kill before call", {{2, 3, "123"}, {5, 1, "123"}, {9, 5, "999"}}, {sameTones}},
      {"stun before kill, same tones", {{2, 4, "55"}, {5, 3, "55"}, {9, 5, "9"}}, {sameTones}},
      {"kill with no tones, free code later", {{2, 3, ""}, {9, 5, "9"}, {12, 0, ""}}, {sameTones}},
      {"kill and wake-up, different tones", {{2, 3, "123"}, {9, 5, "999"}}, {}},
      {"kill equal to the own ID", {{2, 3, "12345"}}, {ownId}},
      {"kill without wake-up", {{2, 3, "123"}}, {noWakeUp}},
      {"kill without wake-up, clashing", {{2, 3, "123"}, {5, 2, "123"}}, {noWakeUp, sameTones}},
      {"case counts", {{2, 3, "ABC"}, {5, 1, "ABD"}, {9, 5, "999"}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    model::InitAllData();
    SetOwnId(QStringLiteral("12345"));
    // Codes not in the case stay free with tones of their own.
    for (int k = 1; k <= 16; ++k) SetInfoCode(k, 0, QStringLiteral("F%1").arg(k));
    for (const Code& code : c.codes)
      SetInfoCode(code.number, code.function, QString::fromLatin1(code.tones));
    RememberWorkingSet();
    // Messages pile up over the cases, so only those after this point belong to the current one.
    const qsizetype seen = Messages().size();
    auto d = Open();
    // Any message means a refusal, and no message means that OK went through.
    EXPECT_EQ(d->Ok(), c.messages.isEmpty());
    EXPECT_EQ(Messages().mid(seen), c.messages);
    if (!c.messages.isEmpty()) {
      EXPECT_TRUE(WorkingSetUnchanged());
      EXPECT_FALSE(d->Closed());
    }
  }
}

// ---- OK repairs the references -----------------------------------------

TEST_F(FiveToneDialogTest, OkRepointsReferencesToUnusedEncodeCodes) {
  struct Case {
    const char* what;
    bool otherInUse;
    int16_t expected;
  };
  for (const Case& c : {Case{"another in use", true, 7}, Case{"none in use", false, 0}}) {
    SCOPED_TRACE(c.what);
    model::InitAllData();
    imagetest::ResetImageState();
    SetOwnId(QStringLiteral("12345"));
    // Every encode code starts out unused, so each reference planted below points at an unused
    // one.
    for (auto& e : Record().Info) e.Valid = 0;
    if (c.otherInUse) {
      // The references hold the index into Info, so with this entry in use they are expected to
      // become 7.
      model::Tone5Entry& used = Record().Info[7];
      used.Valid = 1;
      platform::SetFixedText(used.Tones, QStringLiteral("123"));
      used.ToneCount = 3;
      used.ToneLong = 70;
    }
    model::DataSet& w = model::Working();
    w.Channels[3].Valid = 1;
    w.Channels[3].RPGRCODE_5T = 2;
    w.Header.Alert.ToneType = 2;
    w.Header.Alert.Tone_ID = 4;
    // The quick call follows another rule than the channel and the alert: its reference goes to 0
    // even when entry 7 could take its place.
    w.Header.OneKey.Q_Call[2].Kind = 3;
    w.Header.OneKey.Q_Call[2].Call_ID = 3;
    auto d = Open();
    ASSERT_TRUE(d->Ok());
    EXPECT_EQ(w.Channels[3].RPGRCODE_5T, c.expected);
    EXPECT_EQ(w.Header.Alert.Tone_ID, c.expected);
    EXPECT_EQ(w.Header.OneKey.Q_Call[2].Call_ID, 0);
    // The image step has to accept the repaired record, whether or not an encode code is in use.
    EXPECT_TRUE(image::SetCommDataBy5Tone());
    // The image state is global too, so it is cleared again before the next case or test.
    imagetest::ResetImageState();
  }
}

TEST_F(FiveToneDialogTest, FieldsTheDialogDoesNotShowPassThrough) {
  // Marks four fields with easily recognised values and then opens and confirms without editing.
  // OK writes the record back from the dialog's copy, so a field missed in loading or storing
  // would lose its mark.
  Record().ANI_InterChar = 77;
  Record().DefineTS[3] = -5;
  Record().UncodeTones[0] = '9';
  Record().Reserve[4] = 0x5A;
  auto d = Open();
  ASSERT_TRUE(d->Ok());
  EXPECT_EQ(Record().ANI_InterChar, 77);
  EXPECT_EQ(Record().DefineTS[3], -5);
  EXPECT_EQ(Record().UncodeTones[0], '9');
  EXPECT_EQ(Record().Reserve[4], 0x5A);
}

}  // namespace
