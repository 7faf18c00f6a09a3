// The 5-tone own-ID grid of Brenlow's 5-tone dialog, driven as its events
// drive it: rows shown from the working list, editors opened by a
// double-click, list choices stored at once, text boxes stored on closing,
// and the working list stored only when asked.
#include "editionb/tone5_own_id_grid.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <array>
#include <cstring>

#include "editionb/own_id_code.h"
#include "model/lang_text.h"
#include "model/tone_standards.h"
#include "platform/codec.h"
#include "shell/shell_fixture.h"

namespace {

using editionb::Tone5OwnIdGrid;
using G = Tone5OwnIdGrid;

QString Response(int i) { return model::LangText(60057 + i, QStringLiteral("OPTION")); }

model::Tone5OwnIdEntry Entry(const char* code, int16_t standard, int16_t length, int16_t response,
                             const char* name) {
  model::Tone5OwnIdEntry e{};
  platform::SetFixedText(e.Code, QString::fromLatin1(code));
  e.Valid = 1;
  e.ToneSet = standard;
  e.ToneLong = length;
  e.UncodeAck = response;
  platform::SetFixedText(e.Name, QString::fromUtf8(name));
  return e;
}

class Tone5OwnIdGridTest : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    grid_.SetUp(11055);
    // The lists the dialog copies in: its responses and its decode tone lengths.
    for (int i = 0; i < 3; ++i) grid_.List(G::kResponseCol).Add(Response(i));
    for (int v = 30; v <= 100; ++v) grid_.List(G::kToneLengthCol).Add(QString::number(v));
    grid_.showToneTable = [this](const QString& name) { tables_ << name; };
    list_ = {};
    list_[0] = Entry("123", 6, 100, 1, "Base");
    list_[3] = Entry("4567", 14, 33, 2, "Car 4");
    grid_.Load(list_);
  }

  QStringList Row(int r) const {
    QStringList cells;
    for (int c = 1; c < G::kCols; ++c) cells << grid_.Cell(r, c);
    return cells;
  }
  // Opens the code box of a row, types, and leaves it.
  void EnterCode(int row, const QString& text) {
    grid_.DblClick(row, G::kCodeCol);
    grid_.TextChanged(G::kCodeCol, text);
    grid_.Close5ToneOwnIdEditors();
  }
  const model::Tone5OwnIdEntry& Work(int entry) const {
    return grid_.Work[static_cast<size_t>(entry)];
  }

  Tone5OwnIdGrid grid_;
  G::Entries list_{};
  QStringList tables_;
};

TEST_F(Tone5OwnIdGridTest, SetUpGivesTitlesWidthsAndRowNumbersAndNoCurrentEntry) {
  for (int c = 0; c < G::kCols; ++c) EXPECT_EQ(grid_.Cell(0, c), model::LangText(30820 + c));
  EXPECT_EQ(grid_.widthsTwips, (std::array<int, 6>{500, 1000, 1500, 2500, 1500, 3705}));
  EXPECT_EQ(grid_.headerTwips, 500);
  EXPECT_EQ(grid_.Cell(1, 0), QStringLiteral("1"));
  EXPECT_EQ(grid_.Cell(250, 0), QStringLiteral("250"));
  EXPECT_EQ(grid_.CurrentEntry, -1);
  EXPECT_EQ(grid_.ShownEditor(), G::kNoEditor);
}

// A value outside its list shows the list's first item, and the working
// list holds what the row shows, so that OK stores it; the user-defined
// standard shows its name and stays; a free entry keeps every field.
TEST_F(Tone5OwnIdGridTest, RowsShowStoredValuesAndOkStoresWhatTheyShow) {
  struct Case {
    const char* what;
    model::Tone5OwnIdEntry entry;
    QStringList cells;
    std::array<int16_t, 3> held;  // standard, tone length, response after the load
  };
  model::Tone5OwnIdEntry freed = Entry("999", 20, 20, 7, "Kept");
  freed.Valid = 0;
  model::Tone5OwnIdEntry terminated = Entry("", 0, 70, 0, "");
  std::memcpy(terminated.Code, "12\0    ", 7);
  const Case cases[] = {
      {"in use",
       Entry("4567", 14, 33, 2, "Car 4  "),
       {"4567", "EIA", Response(2), "33", "Car 4"},
       {14, 33, 2}},
      {"free", freed, {"", "", "", "", ""}, {20, 20, 7}},
      {"code ended by a 0 byte", terminated, {"12", "ZVEI1", Response(0), "70", ""}, {0, 70, 0}},
      {"standard beyond the list",
       Entry("1", 20, 70, 1, ""),
       {"1", "ZVEI1", Response(1), "70", ""},
       {0, 70, 1}},
      {"standard below the list",
       Entry("1", -1, 70, 1, ""),
       {"1", "ZVEI1", Response(1), "70", ""},
       {0, 70, 1}},
      {"user-defined standard",
       Entry("1", 15, 70, 0, ""),
       {"1", model::LangText(3102), Response(0), "70", ""},
       {15, 70, 0}},
      {"response beyond the list",
       Entry("1", 9, 70, 7, ""),
       {"1", "EEA", Response(0), "70", ""},
       {9, 70, 0}},
      {"tone length not listed",
       Entry("1", 6, 20, 2, ""),
       {"1", "CCIR1", Response(2), "30", ""},
       {6, 30, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    list_[9] = c.entry;
    grid_.Load(list_);
    EXPECT_EQ(Row(10), c.cells);
    const model::Tone5OwnIdEntry& held = Work(9);
    EXPECT_EQ((std::array<int16_t, 3>{held.ToneSet, held.ToneLong, held.UncodeAck}), c.held);
    EXPECT_EQ(held.Valid, c.entry.Valid);
    EXPECT_EQ(std::memcmp(held.Code, c.entry.Code, sizeof held.Code), 0);
    EXPECT_EQ(std::memcmp(held.Name, c.entry.Name, sizeof held.Name), 0);
    // The list changes only when the working list is stored (OK).
    EXPECT_EQ(std::memcmp(&list_[9], &c.entry, sizeof c.entry), 0);
    grid_.Store(list_);
    EXPECT_EQ(std::memcmp(&list_[9], &held, sizeof held), 0);
  }
}

TEST_F(Tone5OwnIdGridTest, ADoubleClickOpensTheCellsEditorAndAFreeRowsCodeBox) {
  struct Case {
    int row, col;
    int editor;  // the column whose editor opens
    int entry;
    QString shown;  // the box's text or the list's choice
  };
  const Case cases[] = {
      {0, 1, G::kNoEditor, -1, {}},         // the header
      {251, 1, G::kNoEditor, -1, {}},       // below the last row
      {1, 0, G::kNoEditor, -1, {}},         // the number column
      {1, 1, G::kCodeCol, 0, "123"},        // an entry's code
      {1, 2, G::kStandardCol, 0, "CCIR1"},  // its standard
      {1, 3, G::kResponseCol, 0, Response(1)},
      {1, 4, G::kToneLengthCol, 0, "100"},
      {4, 5, G::kNameCol, 3, "Car 4"},
      {2, 3, G::kCodeCol, 1, ""},  // a free row opens its code box
      {2, 5, G::kCodeCol, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.row << "," << c.col);
    grid_.SetUp(11055);
    grid_.Load(list_);
    grid_.DblClick(c.row, c.col);
    EXPECT_EQ(grid_.ShownEditor(), c.editor);
    EXPECT_EQ(grid_.CurrentEntry, c.entry);
    EXPECT_FALSE(grid_.SettingUp);
    if (c.editor == G::kCodeCol || c.editor == G::kNameCol) {
      EXPECT_EQ(grid_.BoxText(c.editor), c.shown);
    } else if (c.editor != G::kNoEditor) {
      EXPECT_EQ(grid_.List(c.editor).Text(), c.shown);
    }
    // Opening changes no entry.
    EXPECT_EQ(std::memcmp(grid_.Work.data(), list_.data(), sizeof list_), 0);
  }
}

TEST_F(Tone5OwnIdGridTest, OpeningTheStandardListShowsItsToneTableAndStoresNothing) {
  grid_.DblClick(4, G::kStandardCol);
  EXPECT_EQ(tables_, QStringList{QStringLiteral("EIA")});
  EXPECT_EQ(Work(3).ToneLong, 33);
  // A tone length chosen after a standard stays until another standard is chosen.
  grid_.Combo8Chosen(G::kStandardCol, 6);
  EXPECT_EQ(Work(3).ToneSet, 6);
  EXPECT_EQ(Work(3).ToneLong, 100);
  EXPECT_EQ(tables_.last(), QStringLiteral("CCIR1"));
  grid_.DblClick(4, G::kToneLengthCol);
  grid_.Combo8Chosen(G::kToneLengthCol, 15);
  EXPECT_EQ(Work(3).ToneLong, 45);
  EXPECT_EQ(Work(3).ToneSet, 6);
  grid_.DblClick(4, G::kResponseCol);
  grid_.Combo8Chosen(G::kResponseCol, 0);
  EXPECT_EQ(Work(3).UncodeAck, 0);
  EXPECT_EQ(Row(4), (QStringList{"4567", "CCIR1", Response(0), "45", "Car 4"}));
  // The global list is untouched until it is stored.
  EXPECT_EQ(list_[3].ToneLong, 33);
  grid_.Store(list_);
  EXPECT_EQ(list_[3].ToneLong, 45);
}

TEST_F(Tone5OwnIdGridTest, EachStandardChosenSetsItsToneLength) {
  const int lengths[] = {70, 70, 70, 70, 70, 70, 100, 70, 100, 40, 100, 70, 40, 70, 33};
  for (int s = 0; s < 15; ++s) {
    grid_.DblClick(1, G::kStandardCol);
    grid_.Combo8Chosen(G::kStandardCol, s);
    SCOPED_TRACE(model::kFiveToneStandardNames[static_cast<size_t>(s)]);
    EXPECT_EQ(Work(0).ToneSet, s);
    EXPECT_EQ(Work(0).ToneLong, lengths[s]);
    EXPECT_EQ(grid_.Cell(1, G::kToneLengthCol), QString::number(lengths[s]));
  }
  EXPECT_EQ(model::ToneLengthOfStandard(QStringLiteral("zvei1")), 70);
}

TEST_F(Tone5OwnIdGridTest, CodesAreStoredAsTheCodeRuleMakesThem) {
  struct Case {
    const char* typed;
    int16_t valid;
    QByteArray field;  // the 7 bytes stored
  };
  const Case cases[] = {
      {"5", 1, QByteArray("005\0   ", 7)},
      {"0012", 1, QByteArray("0012\0  ", 7)},
      {"1234567", 1, QByteArray("1234567", 7)},  // no room for the 0 byte
      {"0000000", 1, QByteArray("0000000", 7)},
      {"12a", 1, QByteArray("012\0   ", 7)},  // pasted: the box keeps the digits
      {"12345678", 1, QByteArray("1234567", 7)},
      {"", 0, QByteArray("4567\0  ", 7)},  // freed: the code stays
      {"abc", 0, QByteArray("4567\0  ", 7)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    grid_.Load(list_);
    std::memcpy(grid_.Work[3].Code, "4567\0  ", 7);
    EnterCode(4, QString::fromLatin1(c.typed));
    EXPECT_EQ(Work(3).Valid, c.valid);
    EXPECT_EQ(QByteArray(Work(3).Code, 7), c.field);
    EXPECT_EQ(grid_.Cell(4, G::kCodeCol),
              c.valid ? QString::fromLatin1(c.field.constData()) : QString());
    EXPECT_EQ(grid_.ShownEditor(), G::kNoEditor);
  }
}

TEST_F(Tone5OwnIdGridTest, FreeingAndReusingAnEntryKeepsNameAndResponseAndResetsStandard) {
  EnterCode(4, QString());
  EXPECT_EQ(Work(3).Valid, 0);
  EXPECT_EQ(Row(4), (QStringList{"", "", "", "", ""}));
  EXPECT_EQ(Work(3).ToneSet, 14);  // kept while free
  // A free row's other cells open its code box.
  grid_.DblClick(4, G::kNameCol);
  EXPECT_EQ(grid_.ShownEditor(), G::kCodeCol);
  grid_.TextChanged(G::kCodeCol, QStringLiteral("88"));
  grid_.Close5ToneOwnIdEditors();
  EXPECT_EQ(Row(4), (QStringList{"088", "ZVEI1", Response(2), "70", "Car 4"}));
  // A new entry: ZVEI1 and 70 ms, response and name as the entry held them.
  EnterCode(8, QStringLiteral("5"));
  EXPECT_EQ(Work(7).Valid, 1);
  EXPECT_EQ(Work(7).ToneSet, 0);
  EXPECT_EQ(Work(7).ToneLong, 70);
  EXPECT_EQ(Work(7).UncodeAck, 0);
}

TEST_F(Tone5OwnIdGridTest, NamesAreCutToSixteenBytesWhileTyped) {
  grid_.DblClick(1, G::kNameCol);
  grid_.TextChanged(G::kNameCol, QString(16, QChar(0x4E2D)));  // 16 double-byte characters
  EXPECT_EQ(grid_.BoxText(G::kNameCol), QString(8, QChar(0x4E2D)));
  grid_.TextChanged(G::kNameCol, QStringLiteral("  Fits as typed "));
  EXPECT_EQ(grid_.BoxText(G::kNameCol), QStringLiteral("  Fits as typed "));
  grid_.Close5ToneOwnIdEditors();
  EXPECT_EQ(QByteArray(Work(0).Name, 16), QByteArray("  Fits as typed "));
  EXPECT_EQ(grid_.Cell(1, G::kNameCol), QStringLiteral("  Fits as typed"));
}

TEST_F(Tone5OwnIdGridTest, AnotherCellOpeningStoresTheOpenBox) {
  grid_.DblClick(1, G::kCodeCol);
  grid_.TextChanged(G::kCodeCol, QStringLiteral("77"));
  grid_.DblClick(4, G::kNameCol);
  EXPECT_EQ(QByteArray(Work(0).Code, 4), QByteArray("077\0", 4));
  EXPECT_EQ(grid_.CurrentEntry, 3);
}

TEST(Tone5OwnIdCode, DigitsKeepTheirZerosAndOtherTextsMakeNoCode) {
  struct Case {
    const char* text;
    const char* code;
  };
  for (const Case& c : {Case{"7", "007"}, Case{"0012", "0012"}, Case{"1234567", "1234567"},
                        Case{"0000000", "0000000"}, Case{"", ""}, Case{"-5", ""}})
    EXPECT_EQ(editionb::Format5ToneOwnIdCode(c.text).code, QByteArray(c.code)) << c.text;
}

}  // namespace
