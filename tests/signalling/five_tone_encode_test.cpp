// The 5-tone dialog's encode list and PTT-ID codes, driven without widgets:
// the repeat rule through the grid, the codes as shown and stored, the cell
// editors' moves and the seams edition B fills.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "image/image_fixture.h"
#include "image/tone5_image.h"
#include "model/lang_text.h"
#include "signalling/tone5_dialog.h"
#include "signalling_fixture.h"

namespace {

using model::Tone5Entry;
using signalling::Frm5Tone;
using T5 = signalling::Frm5Tone;

model::Tone5Data& Record() { return model::Working().Header.Tone5; }

// Fills a list or PTT-ID entry directly, bypassing the dialog. The count is independent of the
// text, so a test can store a count longer or shorter than the tones, or one out of range. The
// name field is left as it was.
void UseEntry(Tone5Entry& e, const QString& tones, int count, int standard = 0, int period = 70) {
  e.Valid = 1;
  platform::SetFixedText(e.Tones, tones);
  e.ToneCount = static_cast<uint8_t>(count);
  e.ToneSet = static_cast<uint8_t>(standard);
  e.ToneLong = static_cast<uint8_t>(period);
}

// Reads the whole fixed-size field by its size, since it need not end in a null character, and
// trims the padding. Leading spaces are trimmed too, so this cannot show where in the field a code
// starts.
QString StoredTones(const Tone5Entry& e) {
  return QString::fromLatin1(e.Tones, sizeof e.Tones).trimmed();
}

// Each test starts with a valid own ID and an empty encode list, opens the dialog through Open(),
// and drives it by the calls the window would make. Edits land in the dialog's WorkCopy, so tests
// read Record() for the result after Ok().
class FiveToneEncodeTest : public signallingtest::SignallingTest {
 protected:
  void SetUp() override {
    SignallingTest::SetUp();
    // Ok() refuses an own ID that is too short, so without this the tests that expect it to
    // succeed could fail for a reason of their own.
    platform::SetFixedText(Record().UncodeTones2, QStringLiteral("12345"));
    Record().UncodeToneCount = 5;
    for (auto& e : Record().Info) e.Valid = 0;
  }
  void TearDown() override {
    // The seams are shared by every dialog in the process. A test that replaces them would change
    // the tests after it if they were not put back here.
    signalling::Tone5Seams() = signalling::EditionATone5Seams();
    imagetest::ResetImageState();
    SignallingTest::TearDown();
  }
  static std::unique_ptr<Frm5Tone> Open() {
    auto dialog = std::make_unique<Frm5Tone>();
    dialog->Load();
    return dialog;
  }
  // The user types a code into row `row`'s code cell and leaves it by
  // clicking that row's number.
  static void TypeCode(Frm5Tone& d, int row, const QString& typed) {
    // Column 2 holds the code. Entering column 0 afterwards closes the editor and stores its text,
    // which is the moment the repeat rule is applied.
    d.EnterCell(row, 2);
    // A failed ASSERT here returns from this helper and not from the calling test, which carries
    // on with its later checks.
    ASSERT_EQ(d.ShownEditor(), T5::kCodeCell);
    d.TextChanged(T5::kCodeEditor, typed);
    d.EnterCell(row, 0);
  }
};

TEST_F(FiveToneEncodeTest, TypedCodesAreStoredWithTheRepeatRule) {
  struct Case {
    const char* typed;
    const char* stored;
  };
  // A tone equal to the one written before it becomes E. After an E the digit is written out
  // again, so 1111 gives 1, E, 1, E and 12234 gives 12E34. Lower case is raised, and x, which is
  // no tone, is dropped.
  const Case cases[] = {{"1123", "1E23"}, {"1111", "1E1E"}, {"12234", "12E34"},
                        {"b", "B"},       {"11", "1E"},     {"1x2", "12"}};
  auto d = Open();
  int row = 1;
  for (const Case& c : cases) TypeCode(*d, row++, QString::fromLatin1(c.typed));
  row = 1;
  // The grid shows the converted code as soon as the cell is left, before OK. Grid rows count from
  // 1, while the entries checked after OK count from 0.
  for (const Case& c : cases)
    EXPECT_EQ(d->MSHFlexGrid1.Cell(row++, 2), QString::fromLatin1(c.stored));
  ASSERT_TRUE(d->Ok());
  row = 0;
  for (const Case& c : cases) {
    const Tone5Entry& e = Record().Info[static_cast<size_t>(row++)];
    EXPECT_EQ(e.Valid, 1) << c.typed;
    EXPECT_EQ(StoredTones(e), QString::fromLatin1(c.stored)) << c.typed;
    // The stored count is the length after conversion, not of what was typed: 1x2 gives 2.
    EXPECT_EQ(e.ToneCount, std::strlen(c.stored)) << c.typed;
  }
}

TEST_F(FiveToneEncodeTest, CodesAreStoredAsTheyAreShown) {
  struct Case {
    const char* stored;
    int count;
    const char* shown;
    const char* after;  // stored after open and OK
    int countAfter;
  };
  // The count decides what is shown. 123 with count 5 is filled up to 123EE, and 12345 with count
  // 3 is cut to 123. In 12G3 the G is dropped and the missing fourth tone becomes E. A stored 1123
  // is shown as it is but turns into 1E23 on OK, while a stored 11 stays 11.
  const Case cases[] = {
      {"123", 5, "123EE", "123EE", 5}, {"12345", 3, "123", "123", 3},
      {"11", 2, "11", "11", 2},        {"1123", 4, "1123", "1E23", 4},
      {" 12 ", 2, "12", "12", 2},      {"12G3", 4, "123E", "123E", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // Every case starts from fresh data, so what SetUp wrote cannot be relied on and the own ID is
    // set again.
    model::InitAllData();
    platform::SetFixedText(Record().UncodeTones2, QStringLiteral("12345"));
    UseEntry(Record().Info[4], QString::fromLatin1(c.stored), c.count);
    auto d = Open();
    EXPECT_EQ(d->MSHFlexGrid1.Cell(5, 2), QString::fromLatin1(c.shown));
    ASSERT_TRUE(d->Ok());
    EXPECT_EQ(StoredTones(Record().Info[4]), QString::fromLatin1(c.after));
    EXPECT_EQ(Record().Info[4].ToneCount, c.countAfter);
  }
}

// What the radio is sent for a code that follows the repeat rule does not
// change by opening the dialog and OK, whatever its count.
TEST_F(FiveToneEncodeTest, OpenAndOkSendTheSameBytes) {
  struct Case {
    const char* tones;
    int count;
  };
  // The counts equal, exceed and fall short of the tone text, and one is zero. No code has two
  // equal neighbours, so the repeat rule has nothing to change on OK.
  const Case cases[] = {{"1E23", 4}, {"1E23", 6}, {"1E2345", 3}, {"12", 2}, {"9", 0}, {"ABCDF", 5}};
  int row = 0;
  for (const Case& c : cases)
    UseEntry(Record().Info[static_cast<size_t>(row++)], QString::fromLatin1(c.tones), c.count);
  UseEntry(Record().InfoEnd, QStringLiteral("1E2"), 5, 3, 40);
  // Encodes one entry and returns the first 64 bytes of the image. The reset before each call
  // makes the result depend on this entry and not on what an earlier call left behind.
  auto sent = [](const Tone5Entry& e) {
    imagetest::ResetImageState();
    EXPECT_TRUE(image::SetCommDataBy5ToneEncode(e, 0, true));
    return imagetest::Bytes(0, 64);
  };
  // The bytes are taken before the dialog opens, because Ok() writes the entries back and the
  // original form would be gone.
  std::vector<std::vector<uint8_t>> before;
  for (size_t i = 0; i < std::size(cases); ++i) before.push_back(sent(Record().Info[i]));
  const auto endBefore = sent(Record().InfoEnd);
  auto d = Open();
  ASSERT_TRUE(d->Ok());
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(sent(Record().Info[i]), before[i]) << cases[i].tones;
  EXPECT_EQ(sent(Record().InfoEnd), endBefore);
}

TEST_F(FiveToneEncodeTest, EditorsOpenAndMoveAsTheKeysSay) {
  UseEntry(Record().Info[1], QStringLiteral("123"), 3, 6, 50);  // CCIR1, period 50
  UseEntry(Record().Info[2], QStringLiteral("456"), 3, 0, 20);  // period out of range
  auto d = Open();
  // The period 20 stored in entry 2 is replaced by 70 as soon as the list is loaded, without a
  // visit to row 3.
  EXPECT_EQ(d->MSHFlexGrid1.Cell(3, 4), QStringLiteral("70"));
  // A free row opens only its code editor.
  d->EnterCell(1, 3);
  EXPECT_EQ(d->ShownEditor(), T5::kNoEditor);
  d->EnterCell(1, 5);
  EXPECT_EQ(d->ShownEditor(), T5::kNoEditor);
  d->EnterCell(1, 2);
  EXPECT_EQ(d->ShownEditor(), T5::kCodeCell);
  // A click on the standard of a CCIR1 row with period 50 keeps 50, shows its table.
  d->EnterCell(2, 3);
  EXPECT_EQ(d->ShownEditor(), T5::kStandardCell);
  EXPECT_EQ(d->Combo2.Text(), QStringLiteral("CCIR1"));
  EXPECT_TRUE(d->Text1.startsWith(QStringLiteral("CCIR1\r\n")));
  // Leaving the standard cell stores it. The period must still be 50, because opening the editor
  // is not a choice and must not bring in the standard's own period.
  d->EnterCell(2, 0);
  EXPECT_EQ(d->MSHFlexGrid1.Cell(2, 4), QStringLiteral("50"));
  EXPECT_EQ(d->WorkCopy.Info[1].ToneLong, 50);
  // Choosing EIA sets 33.
  d->EnterCell(2, 3);
  // The argument is the index in the list of standards, which is also the value stored: ToneSet is
  // 14 after OK.
  d->Combo2Chosen(14);
  EXPECT_EQ(d->MSHFlexGrid1.Cell(2, 4), QStringLiteral("33"));
  // Enter in an empty code editor on row 100 goes to row 1.
  d->EnterCell(100, 2);
  d->EditorEnter(T5::kCodeCell);
  EXPECT_EQ(d->CurTone5Row, 1);
  EXPECT_EQ(d->ShownEditor(), T5::kCodeCell);
  // Enter after a code goes to the standard, then the period; Enter in the
  // period leaves the code editor open on the next row.
  d->TextChanged(T5::kCodeEditor, QStringLiteral("77"));
  d->EditorEnter(T5::kCodeCell);
  EXPECT_EQ(d->CurTone5Col, 3);
  EXPECT_EQ(d->ShownEditor(), T5::kStandardCell);
  d->EditorEnter(T5::kStandardCell);
  EXPECT_EQ(d->ShownEditor(), T5::kPeriodCell);
  // The argument is a list index, not a period: entry 20 of the list is 50.
  d->Combo3Chosen(20);
  d->EditorEnter(T5::kPeriodCell);
  EXPECT_EQ(d->CurTone5Row, 2);
  EXPECT_EQ(d->ShownEditor(), T5::kCodeCell);
  EXPECT_EQ(d->MSHFlexGrid1.Cell(1, 4), QStringLiteral("50"));
  // Enter in the name goes to column 1 of the next row, where no editor opens.
  d->EnterCell(1, 5);
  // The backslash and the tilde are dropped first and the rest is cut to seven characters, so the
  // h is lost.
  d->TextChanged(T5::kNameEditor, QStringLiteral("Ab\\~cdefgh"));
  EXPECT_EQ(d->Boxes[T5::kNameEditor].text, QStringLiteral("Abcdefg"));
  d->EditorEnter(T5::kNameCell);
  EXPECT_EQ(d->CurTone5Row, 2);
  EXPECT_EQ(d->CurTone5Col, 1);
  EXPECT_EQ(d->ShownEditor(), T5::kNoEditor);
  ASSERT_TRUE(d->Ok());
  const Tone5Entry& one = Record().Info[0];
  EXPECT_EQ(StoredTones(one), QStringLiteral("7E"));
  EXPECT_EQ(one.ToneLong, 50);
  // The name field is read at its full eight characters: seven of the name and one space of
  // padding.
  EXPECT_EQ(QString::fromLatin1(one.ToneShow, 8), QStringLiteral("Abcdefg "));
  EXPECT_EQ(Record().Info[1].ToneSet, 14);
  EXPECT_EQ(Record().Info[1].ToneLong, 33);
  EXPECT_EQ(Record().Info[2].ToneLong, 70);
}

TEST_F(FiveToneEncodeTest, AFreedCodeKeepsItsCellsAndOutOfRangeValuesAreTidied) {
  // Count, standard and period are all out of range here. The code is then shown empty, and the
  // other two fall back to standard 0, ZVEI1, and period 70. OK stores these replacements with a
  // count of 0.
  UseEntry(Record().Info[0], QStringLiteral("123"), 41, 16, 200);
  UseEntry(Record().Info[1], QStringLiteral("456"), 3, 9, 40);
  auto d = Open();
  EXPECT_EQ(d->MSHFlexGrid1.Cell(1, 2), QString());
  EXPECT_EQ(d->MSHFlexGrid1.Cell(1, 3), QStringLiteral("ZVEI1"));
  EXPECT_EQ(d->MSHFlexGrid1.Cell(1, 4), QStringLiteral("70"));
  // Emptying the code frees the entry but leaves its standard alone, so the cell still reads EEA
  // and ToneSet is still 9 after OK.
  TypeCode(*d, 2, QString());
  EXPECT_EQ(d->WorkCopy.Info[1].Valid, 0);
  EXPECT_EQ(d->MSHFlexGrid1.Cell(2, 3), QStringLiteral("EEA"));
  ASSERT_TRUE(d->Ok());
  EXPECT_EQ(Record().Info[0].ToneCount, 0);
  EXPECT_EQ(Record().Info[0].ToneSet, 0);
  EXPECT_EQ(Record().Info[0].ToneLong, 70);
  EXPECT_EQ(Record().Info[1].Valid, 0);
  EXPECT_EQ(Record().Info[1].ToneSet, 9);
}

TEST_F(FiveToneEncodeTest, PttIdCodes) {
  // The PTT-ID codes are tidied like the list entries: count 41 shows an empty code, and the
  // period 20 of the end code becomes 70.
  UseEntry(Record().InfoStart, QStringLiteral("123"), 41, 0, 70);
  UseEntry(Record().InfoEnd, QStringLiteral("ABC"), 3, 6, 20);
  auto d = Open();
  EXPECT_EQ(d->Boxes[T5::kPttIdBeginBox].text, QString());
  EXPECT_EQ(d->Boxes[T5::kPttIdEndBox].text, QStringLiteral("ABC"));
  // After loading the table is the PTT-ID end code's standard.
  EXPECT_TRUE(d->Text1.startsWith(QStringLiteral("CCIR1\r\n")));
  EXPECT_EQ(d->Combo5[1].Text(), QStringLiteral("70"));
  d->TextChanged(T5::kPttIdBeginBox, QStringLiteral("1123"));
  // The repeat rule is applied when the box loses focus. No widgets exist here, so the test has to
  // report that itself.
  d->LostFocus(T5::kPttIdBeginBox);
  EXPECT_EQ(d->Boxes[T5::kPttIdBeginBox].text, QStringLiteral("1E23"));
  // The first argument picks the code, 0 for begin and 1 for end, and the second is the standard.
  // Choosing one sets that code's period and switches the table to it.
  d->Combo4Chosen(0, 14);
  EXPECT_EQ(d->Combo5[0].Text(), QStringLiteral("33"));
  EXPECT_TRUE(d->Text1.startsWith(QStringLiteral("EIA\r\n")));
  ASSERT_TRUE(d->Ok());
  EXPECT_EQ(StoredTones(Record().InfoStart), QStringLiteral("1E23"));
  EXPECT_EQ(Record().InfoStart.ToneCount, 4);
  EXPECT_EQ(Record().InfoStart.ToneSet, 14);
  EXPECT_EQ(Record().InfoStart.ToneLong, 33);
  EXPECT_EQ(Record().InfoEnd.ToneLong, 70);
}

TEST_F(FiveToneEncodeTest, TheUserStandardSurvivesShowAVisitAndOk) {
  // Standard 15 is the user's own. It has no selected entry in the lists, so selected is -1 while
  // the name is still shown.
  UseEntry(Record().Info[3], QStringLiteral("123"), 3, 15, 60);
  UseEntry(Record().InfoEnd, QStringLiteral("456"), 3, 15, 70);
  auto d = Open();
  const QString user = model::LangText(3102);
  EXPECT_EQ(d->MSHFlexGrid1.Cell(4, 3), user);
  EXPECT_EQ(d->Combo4[1].selected, -1);
  EXPECT_EQ(d->Combo4[1].Shown(), user);
  EXPECT_TRUE(d->Text1.startsWith(user + QStringLiteral("\r\n")));
  EXPECT_TRUE(d->Text1.contains(QStringLiteral("\r\n0 2400.0\r\n")));
  d->EnterCell(4, 3);
  EXPECT_EQ(d->Combo2.selected, -1);
  EXPECT_EQ(d->Combo2.Shown(), user);
  // Leaving the editor with nothing selected must keep 15 and the period 60, and not store the -1.
  d->EnterCell(4, 0);
  EXPECT_EQ(d->MSHFlexGrid1.Cell(4, 3), user);
  EXPECT_EQ(d->MSHFlexGrid1.Cell(4, 4), QStringLiteral("60"));
  ASSERT_TRUE(d->Ok());
  EXPECT_EQ(Record().Info[3].ToneSet, 15);
  EXPECT_EQ(Record().Info[3].ToneLong, 60);
  EXPECT_EQ(Record().InfoEnd.ToneSet, 15);
}

TEST_F(FiveToneEncodeTest, OkRepointsReferencesToAFreedCode) {
  struct Case {
    const char* what;
    bool otherInUse;
    int16_t expected;
  };
  // The channel and the alert both point at entry 2, which is then freed. They move to entry 6 if
  // that is in use and to 0 if no entry is. The quick call's Call_ID goes to 0 in both cases.
  for (const Case& c : {Case{"another in use", true, 6}, Case{"none in use", false, 0}}) {
    SCOPED_TRACE(c.what);
    model::InitAllData();
    imagetest::ResetImageState();
    platform::SetFixedText(Record().UncodeTones2, QStringLiteral("12345"));
    for (auto& e : Record().Info) e.Valid = 0;
    UseEntry(Record().Info[2], QStringLiteral("123"), 3);
    if (c.otherInUse) UseEntry(Record().Info[6], QStringLiteral("456"), 3);
    model::DataSet& w = model::Working();
    w.Channels[0].Valid = 1;
    w.Channels[0].RPGRCODE_5T = 2;
    w.Header.Alert.ToneType = 2;
    w.Header.Alert.Tone_ID = 2;
    w.Header.OneKey.Q_Call[1].Kind = 3;
    w.Header.OneKey.Q_Call[1].Call_ID = 3;
    auto d = Open();
    TypeCode(*d, 3, QString());
    ASSERT_TRUE(d->Ok());
    EXPECT_EQ(w.Channels[0].RPGRCODE_5T, c.expected);
    EXPECT_EQ(w.Header.Alert.Tone_ID, c.expected);
    EXPECT_EQ(w.Header.OneKey.Q_Call[1].Call_ID, 0);
    // The image step must still accept the record once the references have been moved.
    EXPECT_TRUE(image::SetCommDataBy5Tone());
  }
}

// The callback below captures nothing, so it records its calls here. The test clears the list
// before use.
std::vector<int> g_specialCalls;

TEST_F(FiveToneEncodeTest, SeamsGiveWidthsAndTheSpecialCall) {
  // Starting from edition A's seams keeps the members this test does not set. They must be
  // installed before Open(), which builds the dialog with them.
  signalling::Tone5DialogSeams seams = signalling::EditionATone5Seams();
  seams.encodeColumnTwips = {400, 0, 5600, 1600, 1800, 900};
  seams.ShowSpecialCall = [](Frm5Tone& d, int mode) {
    if (mode == 0) {
      // For mode 0 the open editor has to be stored and closed before the callback runs, so this
      // is checked inside it. Afterwards the cell reads 12E3 and no row is current.
      EXPECT_EQ(d.ShownEditor(), T5::kNoEditor);
    }
    g_specialCalls.push_back(mode);
  };
  signalling::Tone5Seams() = seams;
  g_specialCalls.clear();
  auto d = Open();
  EXPECT_EQ(d->MSHFlexGrid1.widthsTwips[2], 5600);
  d->EnterCell(7, 2);
  d->TextChanged(T5::kCodeEditor, QStringLiteral("1223"));
  d->SpecialCall(0);
  EXPECT_EQ(g_specialCalls, std::vector<int>{0});
  EXPECT_EQ(d->MSHFlexGrid1.Cell(7, 2), QStringLiteral("12E3"));
  EXPECT_EQ(d->CurTone5Row, 0);
  // Another mode leaves an open editor alone.
  d->EnterCell(8, 2);
  d->SpecialCall(1);
  EXPECT_EQ(g_specialCalls, (std::vector<int>{0, 1}));
  EXPECT_EQ(d->ShownEditor(), T5::kCodeCell);
}

TEST_F(FiveToneEncodeTest, LeavingTheOwnIdStoresAndHidesAnOpenCodeEditor) {
  auto d = Open();
  d->EnterCell(5, 2);
  // The code editor is still open when the own ID loses focus. That event must store 5566 as 5E6E
  // and mark entry 4 as used. OK is not pressed, so the result is read from WorkCopy.
  d->TextChanged(T5::kCodeEditor, QStringLiteral("5566"));
  d->TextChanged(T5::kOwnIdBox, QStringLiteral("777"));
  d->LostFocus(T5::kOwnIdBox);
  EXPECT_EQ(d->ShownEditor(), T5::kNoEditor);
  EXPECT_EQ(d->CurTone5Row, 0);
  EXPECT_EQ(d->MSHFlexGrid1.Cell(5, 2), QStringLiteral("5E6E"));
  EXPECT_EQ(d->WorkCopy.Info[4].Valid, 1);
}

}  // namespace
