// The rules of the 2-tone dialog, driven without widgets.
#include "signalling/two_tone_dialog.h"

#include <gtest/gtest.h>

#include <QSet>
#include <functional>

#include "image/image_fixture.h"
#include "image/tone2_dtmf_image.h"
#include "model/lang_text.h"
#include "signalling_fixture.h"
#include "support/gui_helpers.h"

namespace {

using signalling::TwoToneDialog;
using Box = TwoToneDialog::Box;

// Goes through the working set on each call, so a check made after Ok or InitAllData sees the data
// as it stands then. The reference lets a test write the fields in place.
model::Tone2Data& Tone2() { return model::Working().Header.Tone2; }
model::Tone2DecodeData& Decode(int index) { return model::Working().Tone2Decode[index]; }

// `entry` counts from 0, while the dialog's grid rows count from 1: entry 4 is row 5. An entry
// with Valid 0 is a free row, whose second tone and name cannot be entered yet, so tests of those
// cells mark an entry in use here first.
void UseEncode(int entry, double first, double second, const char16_t* name) {
  model::Tone2Entry& e = Tone2().Inf[entry];
  e.Valid = 1;
  e.FirstTone = first;
  e.SecondTone = second;
  platform::SetFixedText(e.ToneShow, name);
}

// The decode counterpart: index 1 is decode row 2. `response` is the number of the item in the
// response list, 0 to 2. ID is not set here, so a test that expects a value in it relies on other
// code to supply it.
void UseDecode(int index, double a, double b, uint8_t response, const char16_t* name) {
  model::Tone2DecodeData& e = Decode(index);
  e.Valid = 1;
  e.FirstTone = a;
  e.SecondTone = b;
  e.Decode_ACK = response;
  platform::SetFixedText(e.ToneShow, name);
}

// Plays the part of the form towards the rules object: it enters a cell, reports the typed text,
// sends Enter, and calls Ok. A dialog works on its own grids until Ok, so tests look at the grid
// cells for what is shown and at the working set for what was stored.
class TwoToneDialogTest : public signallingtest::SignallingTest {
 protected:
  void SetUp() override {
    SignallingTest::SetUp();
    // Frees all encode and decode entries, so that only the rows a test marks in use accept a
    // second tone or a name. A test that calls InitAllData again loses this and has to free them
    // itself if it depends on it.
    for (auto& e : Tone2().Inf) e.Valid = 0;
    for (auto& e : model::Working().Tone2Decode) e.Valid = 0;
  }
  // Load has to come before a cell is entered, as the rules ignore the call until the grids hold
  // data. The owning pointer lets a test drop the dialog without Ok, which stands for Cancel.
  static std::unique_ptr<TwoToneDialog> Open() {
    auto d = std::make_unique<TwoToneDialog>();
    d->Load();
    return d;
  }
  // The user enters an encode cell and types into its editor.
  static void TypeEncode(TwoToneDialog& d, int row, int col, const QString& text) {
    d.EncodeEnterCell(row, col);
    // On a free row the rules open column 1 whichever column was asked for, so this stops the
    // typing from going to the wrong cell. A fatal failure leaves only this helper, not the test
    // that called it.
    ASSERT_EQ(d.CurTone2Col, col);
    // Both tones share one box, and the name has its own. The text stays in the open editor here:
    // it reaches the grid when another cell is entered, on Enter, or at Ok.
    d.TextChanged(col == 3 ? TwoToneDialog::kText3 : TwoToneDialog::kText1, text);
  }
  // The user opens a decode cell's editor, types, and presses Enter.
  static void TypeDecode(TwoToneDialog& d, int row, int col, const QString& text) {
    d.DecodeOpenEditor(row, col);
    ASSERT_EQ(d.CurDecodeCol, col);
    // Unlike the encode grid, each text column has its own box. Column 3 is edited through a list
    // and must not be passed here, since it would fall through to the name's box.
    const Box box = col == 1   ? TwoToneDialog::kText2_2
                    : col == 2 ? TwoToneDialog::kText2_3
                               : TwoToneDialog::kText4;
    d.TextChanged(box, text);
    d.DecodeEditorEnter();
  }
  // Starts at column 1 because column 0 holds the row number. An encode row gives three texts, a
  // decode row four.
  static QStringList Row(const signalling::ToneGrid& grid, int row) {
    QStringList cells;
    for (int c = 1; c < grid.Cols(); ++c) cells << grid.Cell(row, c);
    return cells;
  }
};

// Tones are held between 288 and 3106, and only the shown text is rounded: 321.75 is stored as
// typed but appears as 321.8. An empty second tone is stored as 0 and shown blank in both grids.
// They differ on a typed 0: encode raises it to 288, while decode tone B takes anything below 1 as
// no tone, so 0.5 gives 0 and 1 gives 288.
TEST_F(TwoToneDialogTest, TypedTonesAreBroughtIntoTheirRange) {
  struct Case {
    const char* what;
    bool decode;
    int col;
    const char* typed;
    double stored;
    const char* shown;
  };
  const Case cases[] = {
      {"encode first tone too high", false, 1, "5000", 3106.0, "3106.0"},
      {"encode first tone 0", false, 1, "0", 288.0, "288.0"},
      {"encode first tone too low", false, 1, "100", 288.0, "288.0"},
      {"encode first tone kept as typed", false, 1, "321.75", 321.75, "321.8"},
      {"encode second tone empty", false, 2, "", 0.0, ""},
      {"encode second tone 0", false, 2, "0", 288.0, "288.0"},
      {"encode second tone too high", false, 2, "9999", 3106.0, "3106.0"},
      {"decode tone A too high", true, 1, "5000", 3106.0, "3106.0"},
      {"decode tone A 0", true, 1, "0", 288.0, "288.0"},
      {"decode tone B empty", true, 2, "", 0.0, ""},
      {"decode tone B 0", true, 2, "0", 0.0, ""},
      {"decode tone B below 1 Hz", true, 2, "0.5", 0.0, ""},
      {"decode tone B 1", true, 2, "1", 288.0, "288.0"},
      {"decode tone B a lone point", true, 2, ".", 0.0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case ends in Ok, which changes the working set, so the next one needs new data. Entry 4
    // then gets a first tone in both tables, without which the second-tone cells of row 5 would
    // not open.
    model::InitAllData();
    UseEncode(4, 1000.0, 1500.0, u"E5");
    UseDecode(4, 1000.0, 1500.0, 0, u"D5");
    auto d = Open();
    const QString typed = QLatin1String(c.typed);
    if (c.decode) {
      TypeDecode(*d, 5, c.col, typed);
      EXPECT_EQ(d->DecodeGrid.Cell(5, c.col), QLatin1String(c.shown));
    } else {
      TypeEncode(*d, 5, c.col, typed);  // stored at OK with the editor still open
    }
    d->Ok();
    if (!c.decode) {
      EXPECT_EQ(d->EncodeGrid.Cell(5, c.col), QLatin1String(c.shown));
    }
    const double stored = c.decode
                              ? (c.col == 1 ? Decode(4).FirstTone : Decode(4).SecondTone)
                              : (c.col == 1 ? Tone2().Inf[4].FirstTone : Tone2().Inf[4].SecondTone);
    EXPECT_DOUBLE_EQ(stored, c.stored);
  }
}

// A stored value outside its list must not leave the list blank: the default item is shown, and Ok
// writes that default back. The units differ by list: a LongTone of 37 shows as 3.7, while an
// Interval of 10 shows as 1000. The in-range LongTone case proves that a good value passes through
// unchanged.
TEST_F(TwoToneDialogTest, TimingsOutsideTheirListsShowTheDefaultItemAndOkStoresIt) {
  struct Case {
    const char* what;
    std::function<void(model::Tone2Data&)> set;
    // From 0 to 4 it picks a list in Combo1. The value -1 checks the side tone's check box
    // instead, and -2 the general decode response in Combo2[0]; `shown` is not used for these two.
    int list;  // Combo1 index, -1 the side tone
    const char* shown;
    std::function<int(const model::Tone2Data&)> stored;
    int want;
  };
  const Case cases[] = {
      {"first tone 0", [](auto& t) { t.Tone1 = 0; }, 0, "0.5", [](auto& t) { return t.Tone1; }, 5},
      {"second tone 101", [](auto& t) { t.Tone2 = 101; }, 1, "0.5", [](auto& t) { return t.Tone2; },
       5},
      {"long tone 200", [](auto& t) { t.LongTone = 200; }, 2, "1.0",
       [](auto& t) { return t.LongTone; }, 10},
      {"interval 30", [](auto& t) { t.Interval = 30; }, 3, "1000",
       [](auto& t) { return t.Interval; }, 10},
      {"reset time 251", [](auto& t) { t.ResetTime = 251; }, 4, "0.0",
       [](auto& t) { return t.ResetTime; }, 0},
      {"long tone in range", [](auto& t) { t.LongTone = 37; }, 2, "3.7",
       [](auto& t) { return t.LongTone; }, 37},
      {"side tone 2", [](auto& t) { t.Beep = 2; }, -1, "", [](auto& t) { return t.Beep; }, 0},
      {"decode response 7", [](auto& t) { t.Decode_ACK = 7; }, -2, "",
       [](auto& t) { return t.Decode_ACK; }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    model::InitAllData();
    c.set(Tone2());
    RememberWorkingSet();
    auto d = Open();
    if (c.list >= 0) {
      EXPECT_EQ(d->Combo1[c.list].Text(), QLatin1String(c.shown));
    } else if (c.list == -1) {
      EXPECT_FALSE(d->Check1);
    } else {
      EXPECT_EQ(d->Combo2[0].selected, 0);
    }
    // Dropping the dialog without Ok has to leave the bad value in place. The default belongs to
    // the display until the user confirms, so Load may not correct the working set itself.
    d.reset();
    EXPECT_TRUE(WorkingSetUnchanged());
    d = Open();
    d->Ok();
    EXPECT_EQ(c.stored(Tone2()), c.want);
  }
}

// Leaving the box and pressing OK follow different rules. Leaving raises to 288 and turns
// unreadable text into 288; the clamp used at Ok has a lower limit of 280 and turns unreadable
// text into 2000. So 285.0 becomes 288 on leaving but survives an Ok that was not preceded by
// leaving the box.
TEST_F(TwoToneDialogTest, TheHiddenDecodeSettingIsBroughtIntoRangeOnLeavingAndAtOk) {
  EXPECT_EQ(TwoToneDialog::Clamp2ToneDecodeTone(QString()), QStringLiteral("2000"));
  EXPECT_EQ(TwoToneDialog::Clamp2ToneDecodeTone(QStringLiteral("abc")), QStringLiteral("2000"));
  EXPECT_EQ(TwoToneDialog::Clamp2ToneDecodeTone(QStringLiteral("5000")), QStringLiteral("3106"));
  EXPECT_EQ(TwoToneDialog::Clamp2ToneDecodeTone(QStringLiteral("100")), QStringLiteral("280"));
  EXPECT_EQ(TwoToneDialog::Clamp2ToneDecodeTone(QStringLiteral("285.0")), QStringLiteral("285"));
  EXPECT_EQ(TwoToneDialog::Clamp2ToneDecodeTone(QStringLiteral("321.7")), QStringLiteral("321.7"));

  Tone2().Decode_FirstTone = 0;
  Tone2().Decode_SecondTone = 285.0;
  {
    auto d = Open();
    // Loading shows the stored numbers as they are, even out of range. At Ok the text 0.0 is a
    // readable number below the limit, so it becomes 280 and not the 2000 given for unreadable
    // text.
    EXPECT_EQ(d->Boxes[TwoToneDialog::kText2_0].text, QStringLiteral("0.0"));
    EXPECT_EQ(d->Boxes[TwoToneDialog::kText2_1].text, QStringLiteral("285.0"));
    d->Ok();
    EXPECT_DOUBLE_EQ(Tone2().Decode_FirstTone, 280.0);
    EXPECT_DOUBLE_EQ(Tone2().Decode_SecondTone, 285.0);
  }
  struct Case {
    const char* text;
    const char* left;
  };
  for (const Case c : {Case{"", "288"}, Case{"abc", "288"}, Case{".", "288"}, Case{"5000", "3106"},
                       Case{"285.0", "288"}, Case{"321.7", "321.7"}}) {
    auto d = Open();
    d->Boxes[TwoToneDialog::kText2_0].text = QLatin1String(c.text);
    d->BoxLeft(TwoToneDialog::kText2_0);
    EXPECT_EQ(d->Boxes[TwoToneDialog::kText2_0].text, QLatin1String(c.left)) << c.text;
  }
  auto d = Open();
  // BoxLeft is not called, so the text reaches Ok unrepaired and takes the 2000 of the clamp. Had
  // the box been left first, it would have held 288.
  d->Boxes[TwoToneDialog::kText2_1].text = QStringLiteral("abc");
  d->Ok();
  EXPECT_DOUBLE_EQ(Tone2().Decode_SecondTone, 2000.0);
}

TEST_F(TwoToneDialogTest, EnterAndClicksMoveTheEncodeEditorAsTheFormDoes) {
  // Entry 23 is row 24, the last one. Having it in use lets the cases enter its second tone and
  // its name, and shows that Enter wraps to row 1 there. Rows 3 and 6 stay free.
  UseEncode(23, 1000.0, 0.0, u"Last");
  struct Case {
    const char* what;
    std::function<void(TwoToneDialog&)> act;
    int row;
    int col;
  };
  const Case cases[] = {
      {"Enter after a typed first tone goes to the second",
       [](TwoToneDialog& d) {
         TypeEncode(d, 3, 1, QStringLiteral("1000"));
         d.EncodeEditorEnter(TwoToneDialog::kText1);
       },
       3, 2},
      {"Enter in the second tone goes to the name",
       [](TwoToneDialog& d) {
         TypeEncode(d, 24, 2, QStringLiteral("1500"));
         d.EncodeEditorEnter(TwoToneDialog::kText1);
       },
       24, 3},
      {"Enter on an empty first tone of row 24 goes to row 1",
       [](TwoToneDialog& d) {
         TypeEncode(d, 24, 1, QString());
         d.EncodeEditorEnter(TwoToneDialog::kText1);
       },
       1, 1},
      {"Enter in the name of row 24 goes to row 1, column 1",
       [](TwoToneDialog& d) {
         TypeEncode(d, 24, 3, QStringLiteral("N"));
         d.EncodeEditorEnter(TwoToneDialog::kText3);
       },
       1, 1},
      {"the second tone of a free row opens its first tone",
       [](TwoToneDialog& d) { d.EncodeEnterCell(6, 2); }, 6, 1},
      {"the name of a free row opens its first tone",
       [](TwoToneDialog& d) { d.EncodeEnterCell(6, 3); }, 6, 1},
      {"a click reopens the current cell",
       [](TwoToneDialog& d) {
         d.EncodeEnterCell(24, 3);
         d.EncodeGridClick();
       },
       24, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto d = Open();
    c.act(*d);
    // The current cell is kept twice, in the CurTone2 fields and in the grid's own row and col,
    // and the two must agree after every move. Exactly one of the two encode boxes is visible, and
    // it holds the text of the cell it covers.
    EXPECT_EQ(d->CurTone2Row, c.row);
    EXPECT_EQ(d->CurTone2Col, c.col);
    EXPECT_EQ(d->EncodeGrid.row, c.row);
    EXPECT_EQ(d->EncodeGrid.col, c.col);
    const bool name = c.col == 3;
    EXPECT_EQ(d->Boxes[TwoToneDialog::kText3].visible, name);
    EXPECT_EQ(d->Boxes[TwoToneDialog::kText1].visible, !name);
    EXPECT_EQ(d->Boxes[name ? TwoToneDialog::kText3 : TwoToneDialog::kText1].text,
              d->EncodeGrid.Cell(c.row, c.col));
  }
  // Nothing happens before the grids show their data, nor on the number column.
  TwoToneDialog unloaded;
  unloaded.EncodeEnterCell(2, 1);
  // Rows count from 1, so 0 means that no cell has been entered.
  EXPECT_EQ(unloaded.CurTone2Row, 0);
  auto d = Open();
  d->EncodeEnterCell(2, 0);
  EXPECT_EQ(d->CurTone2Row, 0);
}

TEST_F(TwoToneDialogTest, TheDecodeEditorOpensOnToneAForAFreeRowAndIsStoredByItsEvents) {
  // These columns depend on a first tone, so on a free row each of them leads to tone A, and the
  // grid's current column moves along with the editor.
  for (int col : {2, 3, 4}) {
    auto d = Open();
    d->DecodeOpenEditor(4, col);
    EXPECT_EQ(d->CurDecodeCol, 1) << col;
    EXPECT_EQ(d->DecodeGrid.col, 1) << col;
    EXPECT_TRUE(d->Boxes[TwoToneDialog::kText2_2].visible) << col;
  }
  UseDecode(1, 700.0, 0.0, 1, u"Two");
  auto d = Open();
  // The response editor finds its item by the cell's text.
  d->DecodeOpenEditor(2, 3);
  EXPECT_TRUE(d->Combo2EditorVisible);
  // The entry's response is 1, so its cell shows the text of item 1 and the list opens on that
  // item. Combo2[1] is this editor over the cell; Combo2[0] is the separate setting that applies
  // outside the grid.
  EXPECT_EQ(d->Combo2[1].selected, 1);
  d->Combo2Chosen(1, 2);
  EXPECT_EQ(Decode(1).Decode_ACK, 1);  // a choice is stored only by the commit
  d->Commit2ToneDecodeRow();           // a click on the grid, or it took the focus
  EXPECT_FALSE(d->Combo2EditorVisible);
  EXPECT_EQ(d->DecodeGrid.Cell(2, 3), model::LangText(60059, QStringLiteral("OPTION")));
  // A hidden editor stores nothing more.
  d->Combo2[1].selected = 0;
  // The list now stands at item 0, but its editor is closed. Without the visibility check, a late
  // commit would overwrite the response that was just stored with item 0.
  d->Commit2ToneDecodeRow();
  EXPECT_EQ(d->DecodeGrid.Cell(2, 3), model::LangText(60059, QStringLiteral("OPTION")));
  // Enter in an editor stores it and hands the focus back to the grid.
  TypeDecode(*d, 2, 4, QStringLiteral("Renamed"));
  EXPECT_FALSE(d->Boxes[TwoToneDialog::kText4].visible);
  // The request to focus the grid is handed out once: reading it clears it, so the second call
  // gives false and the grid does not take the focus again later.
  EXPECT_TRUE(d->TakeDecodeGridFocus());
  EXPECT_FALSE(d->TakeDecodeGridFocus());
  // Opening another editor while one is open stores the open one first.
  d->DecodeOpenEditor(2, 1);
  d->TextChanged(TwoToneDialog::kText2_2, QStringLiteral("800"));
  d->DecodeOpenEditor(2, 2);
  EXPECT_EQ(d->DecodeGrid.Cell(2, 1), QStringLiteral("800.0"));
  d->Ok();
  EXPECT_EQ(Decode(1).Decode_ACK, 2);
  EXPECT_EQ(platform::FixedText(Decode(1).ToneShow), QStringLiteral("Renamed"));
  EXPECT_DOUBLE_EQ(Decode(1).FirstTone, 800.0);
  EXPECT_EQ(Decode(1).ID, 1);
}

// Refused characters are dropped before the length is cut to seven. The first text loses the
// backslash, the tilde and two letters outside ASCII, leaving "abcd fghij", which is cut to "abcd
// fg". The stored fields are padded with spaces, 8 bytes for an encode name and 16 for a decode
// name.
TEST_F(TwoToneDialogTest, NamesTakeSevenPrintableAsciiCharactersButBackslashAndTilde) {
  auto d = Open();
  TypeEncode(*d, 1, 1, QStringLiteral("1000"));
  // The first Enter stores the tone, which puts the row in use, and moves to the second tone. The
  // second Enter goes on to the name although the second tone is empty.
  d->EncodeEditorEnter(TwoToneDialog::kText1);
  d->EncodeEditorEnter(TwoToneDialog::kText1);
  ASSERT_EQ(d->CurTone2Col, 3);
  d->TextChanged(TwoToneDialog::kText3, QStringLiteral("a\\b~c中dé fghij"));
  EXPECT_EQ(d->Boxes[TwoToneDialog::kText3].text, QStringLiteral("abcd fg"));
  TypeDecode(*d, 1, 1, QStringLiteral("900"));
  TypeDecode(*d, 1, 4, QStringLiteral("~x\\y中z  "));
  d->Ok();
  EXPECT_EQ(QByteArray(Tone2().Inf[0].ToneShow, 8), QByteArray("abcd fg "));
  EXPECT_EQ(QByteArray(Decode(0).ToneShow, 16), QByteArray("xyz             "));
}

// Every row shows what its entry holds, also after a first tone was cleared
// and typed again.
TEST_F(TwoToneDialogTest, ARowShowsTheValuesItsEntryKeeps) {
  UseEncode(0, 1000.0, 1500.0, u"AB");
  UseDecode(0, 1000.0, 1500.0, 2, u"Dec");
  auto d = Open();
  TypeEncode(*d, 1, 1, QString());
  // Entering a cell of another row commits the editor still open on row 1. The whole row goes
  // blank because an entry without a first tone is free.
  d->EncodeEnterCell(2, 1);
  EXPECT_EQ(Row(d->EncodeGrid, 1), (QStringList{"", "", ""}));
  TypeEncode(*d, 1, 1, QStringLiteral("1100"));
  d->EncodeEnterCell(2, 1);
  // The second tone comes back because the entry kept it while the row was blank, but the encode
  // name is lost. A decode row gets back its tone B, its response and its name.
  EXPECT_EQ(Row(d->EncodeGrid, 1), (QStringList{"1100.0", "1500.0", ""}));

  TypeDecode(*d, 1, 1, QString());
  EXPECT_EQ(Row(d->DecodeGrid, 1), (QStringList{"", "", "", ""}));
  TypeDecode(*d, 1, 1, QStringLiteral("900"));
  const QString response = model::LangText(60059, QStringLiteral("OPTION"));
  EXPECT_EQ(Row(d->DecodeGrid, 1), (QStringList{"900.0", "1500.0", response, "Dec"}));
  // A kept tone B can now be cleared.
  TypeDecode(*d, 1, 2, QString());
  d->Ok();
  EXPECT_EQ(Tone2().Inf[0].Valid, 1);
  EXPECT_DOUBLE_EQ(Tone2().Inf[0].SecondTone, 1500.0);
  EXPECT_EQ(QByteArray(Tone2().Inf[0].ToneShow, 8), QByteArray(8, ' '));
  EXPECT_DOUBLE_EQ(Decode(0).SecondTone, 0.0);
  EXPECT_EQ(Decode(0).Decode_ACK, 2);
}

TEST_F(TwoToneDialogTest, OkStoresAnOpenEditorAndCancelChangesNothing) {
  // Gives row 3 a first tone, so that its name cell can be opened.
  UseEncode(2, 1000.0, 0.0, u"");
  RememberWorkingSet();
  {
    auto d = Open();
    TypeEncode(*d, 3, 3, QStringLiteral("Kept"));
    // Tone A has to be stored before the name cell is opened, otherwise the free row would lead
    // back to tone A. At the end an encode editor and a decode editor are both open, and Ok has to
    // store both.
    TypeDecode(*d, 2, 1, QStringLiteral("777"));
    d->DecodeOpenEditor(2, 4);
    d->TextChanged(TwoToneDialog::kText4, QStringLiteral("Open"));
    // Closed without OK.
  }
  EXPECT_TRUE(WorkingSetUnchanged());
  auto d = Open();
  TypeEncode(*d, 3, 3, QStringLiteral("Kept"));
  TypeDecode(*d, 2, 1, QStringLiteral("777"));
  d->DecodeOpenEditor(2, 4);
  d->TextChanged(TwoToneDialog::kText4, QStringLiteral("Open"));
  d->Ok();
  EXPECT_EQ(platform::FixedText(Tone2().Inf[2].ToneShow), QStringLiteral("Kept"));
  EXPECT_EQ(Decode(1).Valid, 1);
  EXPECT_EQ(platform::FixedText(Decode(1).ToneShow), QStringLiteral("Open"));
}

// The response editor finds its entry by the cell's text.
TEST_F(TwoToneDialogTest, TheResponseTextsAreNonEmptyAndDistinctInEveryLanguage) {
  testsupport::ForEachLanguage([](int16_t language) {
    const QStringList texts = {model::LangText(60057, QStringLiteral("OPTION")),
                               model::LangText(60058, QStringLiteral("OPTION")),
                               model::LangText(60059, QStringLiteral("OPTION"))};
    EXPECT_FALSE(texts.contains(QString())) << language;
    // Two equal texts would make the search by cell text stop at the wrong item, and the next
    // commit would then change the response. The set drops duplicates, so a size of 3 proves the
    // texts distinct.
    EXPECT_EQ(QSet<QString>(texts.begin(), texts.end()).size(), 3) << language;
  });
}

// A channel that used a freed entry is moved to the entry still in use, or to 0 when there is
// none. The two channel fields count differently: RPGRCODE_2T is the index from 0, so entry 5
// gives 5, while R2ToneDecGroup is the index plus one, so entry 8 gives 9. The Q_Call reference
// drops to 0 in both cases.
TEST_F(TwoToneDialogTest, OkRepointsReferencesToFreedEntries) {
  struct Case {
    const char* what;
    bool otherInUse;  // encode entry 6 and decode entry 9 stay in use
    int16_t encode;
    int16_t decode;
  };
  for (const Case& c : {Case{"others in use", true, 5, 9}, Case{"none in use", false, 0, 0}}) {
    SCOPED_TRACE(c.what);
    model::InitAllData();
    imagetest::ResetImageState();
    // InitAllData has replaced what SetUp prepared, so the entries are freed again. Otherwise an
    // entry in use from the new data could be picked as the replacement and upset the expected
    // numbers.
    for (auto& e : Tone2().Inf) e.Valid = 0;
    for (auto& e : model::Working().Tone2Decode) e.Valid = 0;
    UseEncode(2, 1000.0, 0.0, u"");
    UseDecode(3, 1000.0, 0.0, 0, u"");
    if (c.otherInUse) {
      UseEncode(5, 1200.0, 0.0, u"");
      UseDecode(8, 1200.0, 0.0, 0, u"");
    }
    model::DataSet& w = model::Working();
    w.Channels[3].Valid = 1;
    w.Channels[3].RPGRCODE_2T = 2;
    w.Channels[3].R2ToneDecGroup = 4;
    w.Header.OneKey.Q_Call[2].Kind = 2;
    w.Header.OneKey.Q_Call[2].Call_ID = 3;
    auto d = Open();
    // Clearing the first tone is how the user frees an entry. Row 3 is encode entry 2 and row 4 is
    // decode entry 3, the two that the channel refers to.
    TypeEncode(*d, 3, 1, QString());
    TypeDecode(*d, 4, 1, QString());
    d->Ok();
    EXPECT_EQ(w.Channels[3].RPGRCODE_2T, c.encode);
    EXPECT_EQ(w.Channels[3].R2ToneDecGroup, c.decode);
    EXPECT_EQ(w.Header.OneKey.Q_Call[2].Call_ID, 0);
    // The repaired data must also be accepted when the image is built from it. The image state is
    // reset before and after, so that one case leaves nothing behind for the next.
    EXPECT_TRUE(image::SetCommDataBy2Tone());
    imagetest::ResetImageState();
  }
}

}  // namespace
