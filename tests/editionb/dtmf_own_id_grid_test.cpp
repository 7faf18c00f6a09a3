// Brenlow's DTMF own-ID grid, without widgets: the code rule, the grid's
// set-up and rows, the double-click rule, the three editors and their
// commits, and the DTMF dialog under Brenlow's steps (load, OK, Cancel and
// the channels' own-ID references after OK).
#include "editionb/dtmf_own_id_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "editionb/dtmf_dialog_b.h"
#include "model/data_set.h"
#include "model/lang_text.h"
#include "platform/codec.h"
#include "signalling/signalling_fixture.h"

namespace {

using editionb::DtmfOwnIdGrid;
using Editor = DtmfOwnIdGrid::Editor;
using model::DTMFOwnIdEntry;
using signalling::DtmfDialog;

auto& OwnIds() { return model::Working().DTMFOwnIds; }

void SetEntry(int index, int16_t valid, const char* code, int16_t response, const QString& name) {
  DTMFOwnIdEntry& e = OwnIds()[static_cast<size_t>(index)];
  e.Valid = valid;
  platform::SetFixedText(e.Code, QString::fromLatin1(code));
  e.UncodeAck = response;
  platform::SetFixedText(e.Name, name);
}

QByteArray Code(const DTMFOwnIdEntry& e) { return QByteArray(e.Code, sizeof e.Code); }
QString Name(const DTMFOwnIdEntry& e) { return platform::FixedText(e.Name); }

bool SameEntry(const DTMFOwnIdEntry& a, const DTMFOwnIdEntry& b) {
  return std::memcmp(a.Code, b.Code, sizeof a.Code) == 0 && a.Valid == b.Valid &&
         a.UncodeAck == b.UncodeAck && std::memcmp(a.Name, b.Name, sizeof a.Name) == 0;
}

TEST(FormatDTMFOwnIdCode, NumbersBecomeThreeDigitCodesAnythingElseNoCode) {
  struct Case {
    QString text;
    const char* code;
  };
  const Case cases[] = {
      {"7", "007"},   {"42", "042"},      {"999", "999"}, {"1.5", "002"},
      {"2.5", "002"},  // halves go to the even number
      {"3.5", "004"}, {"1E2", "100"},     {" 12", "012"}, {QString::fromLatin1("12\0x9", 5), "012"},
      {"", ""},       {"abc", ""},        {"-5", ""},     {"1E10", ""},  // beyond 32 bits
      {"1D2", ""},    {"4294967296", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(editionb::FormatDTMFOwnIdCode(c.text), QLatin1String(c.code)) << c.text.toStdString();
}

class DtmfOwnIdGridTest : public signallingtest::SignallingTest {
 protected:
  void SetUp() override {
    SignallingTest::SetUp();
    // New data frees the entries but keeps what they hold: past entry 0 the
    // list holds nothing, whatever an earlier test of the program left in it.
    std::fill(OwnIds().begin() + 1, OwnIds().end(), DTMFOwnIdEntry{});
    // Entry 0 is new data's; 1 used with response 1; 2 out of use but
    // holding a name; 4 used with a response the list does not hold.
    SetEntry(1, 1, "123", 1, QStringLiteral("Base"));
    SetEntry(2, 0, "456", 2, QStringLiteral("Kept"));
    SetEntry(4, 1, "321", 5, QStringLiteral("Odd"));
    dialog_ = std::make_unique<DtmfDialog>();
    dialog_->Load();
    grid_ = editionb::OwnIdGridOf(*dialog_);
    ASSERT_NE(grid_, nullptr);
  }

  DtmfOwnIdGrid& Grid() { return *grid_; }
  DtmfDialog& Dialog() { return *dialog_; }
  // A double click on the cell, text typed into the editor it opens, and a
  // click elsewhere.
  void Edit(int row, int col, const QString& text) {
    Grid().DoubleClick(row, col);
    ASSERT_NE(Grid().Shown(), DtmfOwnIdGrid::kNoEditor);
    Grid().EditorTextChanged(Grid().Shown(), text);
    Grid().CloseDTMFOwnIdEditors();
  }
  void OkAndStore() {
    ASSERT_TRUE(Dialog().Ok());
    Dialog().OkTimerTick();
    EXPECT_TRUE(Dialog().Closed());
  }
  QString Response(int item) const {
    return model::LangText(item == 0 ? 1650 : item == 1 ? 1651 : 1653);
  }

 private:
  std::unique_ptr<DtmfDialog> dialog_;
  std::shared_ptr<DtmfOwnIdGrid> grid_;
};

TEST_F(DtmfOwnIdGridTest, LoadSetsUpTheGridAndShowsTheUsedEntries) {
  EXPECT_EQ(Grid().FrameCaption, model::LangText(30700));
  for (int c = 0; c < DtmfOwnIdGrid::kCols; ++c)
    EXPECT_EQ(Grid().Cell(0, c), model::LangText(30710 + c));
  EXPECT_EQ(Grid().WidthsTwips, (std::array<int, 4>{500, 500, 2500, 3005}));
  EXPECT_EQ(Grid().HeaderTwips, 500);
  EXPECT_EQ(Grid().Cell(1, 0), QStringLiteral("1"));
  EXPECT_EQ(Grid().Cell(250, 0), QStringLiteral("250"));
  // The response editor offers the decode-response list's texts, without values.
  ASSERT_EQ(Grid().Combo2.entries.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Grid().Combo2.entries[static_cast<size_t>(i)].text, Response(i));
    EXPECT_EQ(Grid().Combo2.entries[static_cast<size_t>(i)].text,
              Dialog().Combo1[signalling::kResponseList].entries[static_cast<size_t>(i)].text);
  }

  struct Row {
    int row;
    QString code, response, name;
  };
  const Row rows[] = {
      {1, "000", Response(0), "DTMF 0"},
      {2, "123", Response(1), "Base"},
      {3, "", "", ""},                 // not in use: nothing shows, though it holds a name
      {5, "321", Response(0), "Odd"},  // a response outside 0..2 shows item 0, held in the copy
      {250, "", "", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.row);
    EXPECT_EQ(Grid().Cell(r.row, 1), r.code);
    EXPECT_EQ(Grid().Cell(r.row, 2), r.response);
    EXPECT_EQ(Grid().Cell(r.row, 3), r.name);
  }
  EXPECT_EQ(Grid().Shown(), DtmfOwnIdGrid::kNoEditor);
}

TEST_F(DtmfOwnIdGridTest, ADoubleClickOpensTheEditorOfItsColumnOrTheCodeOfAFreeRow) {
  struct Case {
    int row, col;
    Editor editor;
    int editorCol;
    QString text;
  };
  const Case cases[] = {
      {0, 1, DtmfOwnIdGrid::kNoEditor, 0, ""},  // the title row
      {2, 0, DtmfOwnIdGrid::kNoEditor, 0, ""},  // the row numbers
      {251, 1, DtmfOwnIdGrid::kNoEditor, 0, ""},
      {2, 4, DtmfOwnIdGrid::kNoEditor, 0, ""},
      {2, 1, DtmfOwnIdGrid::kCodeEditor, 1, "123"},
      {2, 2, DtmfOwnIdGrid::kResponseEditor, 2, ""},
      {2, 3, DtmfOwnIdGrid::kNameEditor, 3, "Base"},
      {3, 2, DtmfOwnIdGrid::kCodeEditor, 1, ""},  // a free row opens its code
      {3, 3, DtmfOwnIdGrid::kCodeEditor, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.row << "," << c.col);
    Grid().DoubleClick(c.row, c.col);
    EXPECT_EQ(Grid().Shown(), c.editor);
    if (c.editor == DtmfOwnIdGrid::kNoEditor) continue;
    EXPECT_EQ(Grid().EditorRow(), c.row);
    EXPECT_EQ(Grid().EditorCol(), c.editorCol);
    EXPECT_EQ(Grid().Col, c.editorCol);
    if (c.editor == DtmfOwnIdGrid::kResponseEditor)
      EXPECT_EQ(Grid().Combo2.selected, 1);
    else
      EXPECT_EQ(Grid().Text1[c.editor == DtmfOwnIdGrid::kCodeEditor ? 0 : 1].text, c.text);
    Grid().CloseDTMFOwnIdEditors();
    EXPECT_EQ(Grid().Shown(), DtmfOwnIdGrid::kNoEditor);
  }
  // Nothing was typed: the entries are as they were, but for the response
  // the list does not hold, which the copy holds as the item shown.
  OwnIds()[4].UncodeAck = 0;
  for (size_t i = 0; i < OwnIds().size(); ++i)
    EXPECT_TRUE(SameEntry(Grid().OwnIdWork[i], OwnIds()[i])) << i;
}

TEST_F(DtmfOwnIdGridTest, ClearingACodeFreesTheEntryAndANewCodeBringsItBack) {
  Edit(2, 1, "");
  const DTMFOwnIdEntry& e = Grid().OwnIdWork[1];
  EXPECT_EQ(e.Valid, 0);
  EXPECT_EQ(Grid().Cell(2, 1), QString());
  EXPECT_EQ(Grid().Cell(2, 3), QString());
  // Code, response and name stay in the entry.
  EXPECT_EQ(Code(e), QByteArray("123"));
  EXPECT_EQ(e.UncodeAck, 1);
  EXPECT_EQ(Name(e), QStringLiteral("Base"));

  Edit(2, 1, "9");
  EXPECT_EQ(e.Valid, 1);
  EXPECT_EQ(Code(e), QByteArray("009"));
  EXPECT_EQ(Grid().Cell(2, 2), Response(1));
  EXPECT_EQ(Grid().Cell(2, 3), QStringLiteral("Base"));

  // A free entry takes the name it held, or none; no name is made up.
  Edit(3, 3, "5");
  EXPECT_EQ(Grid().OwnIdWork[2].Valid, 1);
  EXPECT_EQ(Grid().Cell(3, 1), QStringLiteral("005"));
  EXPECT_EQ(Grid().Cell(3, 2), Response(2));
  EXPECT_EQ(Grid().Cell(3, 3), QStringLiteral("Kept"));
  Edit(10, 1, "77");
  EXPECT_EQ(Grid().Cell(10, 1), QStringLiteral("077"));
  EXPECT_EQ(Grid().Cell(10, 3), QString());

  // Two entries may carry the same code; the list changes only on OK.
  Edit(11, 1, "9");
  EXPECT_EQ(Grid().Cell(11, 1), Grid().Cell(2, 1));
  EXPECT_EQ(OwnIds()[1].Valid, 1);
  EXPECT_EQ(Code(OwnIds()[1]), QByteArray("123"));
  EXPECT_EQ(OwnIds()[10].Valid, 0);
  OkAndStore();
  EXPECT_EQ(Code(OwnIds()[1]), QByteArray("009"));
  EXPECT_EQ(Code(OwnIds()[10]), QByteArray("009"));
  EXPECT_EQ(OwnIds()[10].Valid, 1);
  EXPECT_EQ(Code(OwnIds()[9]), QByteArray("077"));
}

TEST_F(DtmfOwnIdGridTest, TheCodeBoxTakesDigitsOnlyWhateverComesIn) {
  struct Case {
    QString typed;
    const char* box;
    const char* code;
  };
  const Case cases[] = {
      {"12", "12", "012"},     {"1.5", "15", "015"}, {"-5", "5", "005"},
      {"98765", "987", "987"}, {"abc", "", ""},      {"1E9", "19", "019"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    Grid().DoubleClick(20, 1);
    Grid().EditorTextChanged(DtmfOwnIdGrid::kCodeEditor, c.typed);
    EXPECT_EQ(Grid().Text1[0].text, QLatin1String(c.box));
    Grid().CloseDTMFOwnIdEditors();
    EXPECT_EQ(Grid().Cell(20, 1), QLatin1String(c.code));
    EXPECT_EQ(Grid().OwnIdWork[19].Valid, *c.code ? 1 : 0);
  }
}

TEST_F(DtmfOwnIdGridTest, AResponseIsStoredWhenChosenNotWhenTheListOpens) {
  // Opening the list selects the item shown and stores nothing.
  Grid().DoubleClick(2, 2);
  ASSERT_EQ(Grid().Shown(), DtmfOwnIdGrid::kResponseEditor);
  EXPECT_EQ(Grid().Combo2.selected, 1);
  Grid().CloseDTMFOwnIdEditors();
  EXPECT_EQ(Grid().OwnIdWork[1].UncodeAck, 1);

  Grid().DoubleClick(2, 2);
  Grid().ResponseChosen(2);
  // Stored at once, before the list closes.
  EXPECT_EQ(Grid().OwnIdWork[1].UncodeAck, 2);
  EXPECT_EQ(Grid().Cell(2, 2), Response(2));
  Grid().CloseDTMFOwnIdEditors();
  EXPECT_EQ(Grid().OwnIdWork[1].UncodeAck, 2);
  EXPECT_EQ(OwnIds()[1].UncodeAck, 1);
  OkAndStore();
  EXPECT_EQ(OwnIds()[1].UncodeAck, 2);
}

// A response the list does not hold shows item 0, and OK stores what is
// shown; an entry not in use keeps its fields. Opening the dialog changes
// nothing in the list, and Cancel leaves it so.
TEST_F(DtmfOwnIdGridTest, AResponseOutsideTheListShowsItemZeroWhichOkStores) {
  SetEntry(6, 1, "777", -1, QStringLiteral("Neg"));
  SetEntry(7, 0, "888", 9, QStringLiteral("Free"));
  RememberWorkingSet();
  DtmfDialog reopened;
  reopened.Load();
  DtmfOwnIdGrid& grid = *editionb::OwnIdGridOf(reopened);
  EXPECT_EQ(grid.Cell(5, 2), Response(0));
  EXPECT_EQ(grid.Cell(7, 2), Response(0));
  EXPECT_TRUE(WorkingSetUnchanged());
  ASSERT_TRUE(reopened.Ok());
  reopened.OkTimerTick();
  EXPECT_EQ(OwnIds()[4].UncodeAck, 0);
  EXPECT_EQ(OwnIds()[6].UncodeAck, 0);
  EXPECT_EQ(OwnIds()[7].UncodeAck, 9);
  EXPECT_EQ(Code(OwnIds()[4]), QByteArray("321"));
}

TEST_F(DtmfOwnIdGridTest, NamesAreCutTo16BytesAndLoseTrailingBlanks) {
  struct Case {
    QString typed;
    QString box;
    QString stored;
  };
  const QString ten = QStringLiteral("一二三四五六七八九十");
  const Case cases[] = {
      {ten, ten.left(8), ten.left(8)},                           // 20 bytes cut to 16
      {" " + ten + " ", ten.left(8), ten.left(8)},               // cut from the trimmed text
      {QStringLiteral("  Gate 2  "), "  Gate 2  ", "  Gate 2"},  // fits: leading blanks stay
      {QStringLiteral("ABCDEFGHIJKLMNOPQ"), "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    Grid().DoubleClick(2, 3);
    Grid().EditorTextChanged(DtmfOwnIdGrid::kNameEditor, c.typed);
    EXPECT_EQ(Grid().Text1[1].text, c.box);
    Grid().CloseDTMFOwnIdEditors();
    EXPECT_EQ(Grid().Cell(2, 3), c.stored);
    EXPECT_EQ(platform::FixedText(Grid().OwnIdWork[1].Name), c.stored);
  }
}

TEST_F(DtmfOwnIdGridTest, OkCommitsAnOpenEditorBeforeStoringTheList) {
  Grid().DoubleClick(2, 3);
  Grid().EditorTextChanged(DtmfOwnIdGrid::kNameEditor, QStringLiteral("Late"));
  OkAndStore();
  EXPECT_EQ(Name(OwnIds()[1]), QStringLiteral("Late"));
}

TEST_F(DtmfOwnIdGridTest, CancelLeavesTheListAsItWas) {
  RememberWorkingSet();
  Edit(2, 1, "");
  Edit(3, 1, "8");
  Edit(5, 3, "New");
  Grid().DoubleClick(5, 2);
  Grid().ResponseChosen(1);
  // Cancel: the dialog and its working copy are dropped unstored.
  Grid().DoubleClick(6, 1);
  Grid().EditorTextChanged(DtmfOwnIdGrid::kCodeEditor, QStringLiteral("4"));
  EXPECT_TRUE(WorkingSetUnchanged());
}

TEST_F(DtmfOwnIdGridTest, TheHiddenOwnIdAndResponseKeepTheirValuesThroughOk) {
  model::DTMFData& dtmf = model::Working().Header.DTMF;
  platform::SetFixedText(dtmf.ID, u"123");
  dtmf.UncodeAck = 2;
  auto reopened = std::make_unique<DtmfDialog>();
  reopened->Load();
  Edit(2, 1, "44");  // the first dialog's edits do not reach the second
  ASSERT_TRUE(reopened->Ok());
  reopened->OkTimerTick();
  EXPECT_EQ(QByteArray(dtmf.ID, 3), QByteArray("123"));
  EXPECT_EQ(dtmf.UncodeAck, 2);
  EXPECT_EQ(Code(OwnIds()[1]), QByteArray("123"));
}

TEST_F(DtmfOwnIdGridTest, EqualKillAndStunCodesKeepTheDialogAndItsEdits) {
  Dialog().TextChanged(signalling::kKillBox, QStringLiteral("12"));
  Dialog().TextChanged(signalling::kStunBox, QStringLiteral("12"));
  Edit(3, 1, "5");
  EXPECT_FALSE(Dialog().Ok());
  EXPECT_EQ(Messages(), QStringList{model::LangText(3001)});
  Dialog().OkTimerTick();
  EXPECT_FALSE(Dialog().Closed());
  EXPECT_EQ(OwnIds()[2].Valid, 0);
  Dialog().TextChanged(signalling::kStunBox, QStringLiteral("13"));
  OkAndStore();
  EXPECT_EQ(OwnIds()[2].Valid, 1);
  EXPECT_EQ(Code(OwnIds()[2]), QByteArray("005"));
}

// After OK every used channel names a used entry: its own when that is still
// used (or has just come into use), else the first used one, else entry 0.
TEST_F(DtmfOwnIdGridTest, OkPointsEveryChannelAtAnOwnIdInUse) {
  struct Channel {
    int index;
    uint8_t before, after;
  };
  const Channel channels[] = {
      {0, 1, 0},  // entry 1 goes out of use: the first used entry
      {1, 4, 4},  // still used
      {2, 2, 2},  // entry 2 comes into use in the dialog
      {3, 9, 0},
  };
  for (const Channel& c : channels) {
    model::CHData& ch = model::Working().Channels[static_cast<size_t>(c.index)];
    ch.Valid = 1;
    ch.DtmfOwnId = c.before;
  }
  Edit(2, 1, "");
  Edit(3, 1, "6");
  OkAndStore();
  for (const Channel& c : channels)
    EXPECT_EQ(model::Working().Channels[static_cast<size_t>(c.index)].DtmfOwnId, c.after)
        << c.index;
}

TEST_F(DtmfOwnIdGridTest, WithNoEntryInUseEveryChannelNamesEntryZero) {
  model::CHData& ch = model::Working().Channels[0];
  ch.Valid = 1;
  ch.DtmfOwnId = 4;
  for (int row : {1, 2, 5}) Edit(row, 1, "");
  OkAndStore();
  for (const DTMFOwnIdEntry& e : OwnIds()) EXPECT_EQ(e.Valid, 0);
  EXPECT_EQ(ch.DtmfOwnId, 0);
  // The freed entries keep their codes and names for a later use.
  EXPECT_EQ(Code(OwnIds()[4]), QByteArray("321"));
  EXPECT_EQ(Name(OwnIds()[4]), QStringLiteral("Odd"));
}

}  // namespace
