// The special-call dialog over a loaded 5-tone dialog: what each call kind
// writes in each mode, the choices it opens with, and what a short ID does.
#include "editionb/special_call.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <cstring>
#include <memory>

#include "model/lang_text.h"
#include "platform/codec.h"
#include "shell/shell_fixture.h"
#include "signalling/tone5_dialog.h"

namespace {

using editionb::SpecialCallDialog;
using signalling::Frm5Tone;
using S = SpecialCallDialog;

// Expected captions are looked up by text id at run time, so the tests do not depend on the
// wording of one language.
QString Option(int id) { return model::LangText(id, QStringLiteral("OPTION")); }

class SpecialCallTest : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    tone5_ = std::make_unique<Frm5Tone>();
    // Load comes before a special-call dialog is opened, because that dialog takes its starting
    // row and separator from this one.
    tone5_->Load();
  }
  std::unique_ptr<SpecialCallDialog> Open(int mode) {
    // The dialog works on *tone5_ itself, so it must be gone before tone5_ is replaced.
    auto dialog = std::make_unique<SpecialCallDialog>(*tone5_, mode);
    dialog->Load();
    return dialog;
  }
  // Entries count from 1 and Info from 0: entry 7 is Info[6]. The reference dies with tone5_, so
  // it must be taken again after a replacement.
  model::Tone5Entry& Entry(int n) { return tone5_->WorkCopy.Info[static_cast<size_t>(n - 1)]; }
  QStringList Messages() const { return notifier_.Texts(); }

  std::unique_ptr<Frm5Tone> tone5_;
};

TEST_F(SpecialCallTest, EachKindWritesItsCodeInEachMode) {
  struct Case {
    int kind, mode;
    const char* id;
    int separator;  // item: 0 none, 1 "A" ...
    const char* data;
    // Mode 0: the grid row's cells 1 and 2 and the entry; modes 1 and 2: the box.
    QString cell1, cell2;
    // The length of the code in tones, SelfID included: E123456E4142 has 12 characters. Modes 1
    // and 2 do not check it.
    int count;
    const char* tones;
  };
  // In the data-call rows the code is E1, the ID, E, then the data in hex, so AB ends it with
  // 4142. Within the ID, E stands for a digit equal to the one before it: after the prefix's 1,
  // 11223 becomes E12E3. The ANI rows write the ID and the separator, and mode 0 adds SelfID. The
  // PTT ID rows give E6 whatever the ID box holds.
  const Case cases[] = {
      {S::kDataCall, 0, "23456", 0, "AB", Option(60073), "23456 " + Option(60084) + "AB", 12,
       "E123456E4142"},
      // The ID's first digit repeats the prefix's 1.
      {S::kDataCall, 0, "12345", 0, "AB", Option(60073), "12345 " + Option(60084) + "AB", 12,
       "E1E2345E4142"},
      {S::kDataCall, 1, "23456", 0, "AB", {}, {}, 0, "E123456E4142"},
      {S::kDataCall, 2, "11223", 0, "", {}, {}, 0, "E1E12E3E"},
      {S::kAniCall, 0, "12345", 1, "", "ANI", "12345A", 12, "12345ASelfID"},
      {S::kAniCall, 0, "11223", 0, "", "ANI", "11223", 11, "1E2E3SelfID"},
      {S::kAniCall, 2, "12345", 0, "", {}, {}, 0, "12345"},
      {S::kAniCall, 1, "11223", 3, "", {}, {}, 0, "1E2E3C"},
      {S::kPttIdCall, 0, "1", 0, "", "PTTID", "", 8, "E6SelfID"},
      {S::kPttIdCall, 1, "1", 0, "", {}, {}, 0, "E6"},
      {S::kPttIdCall, 2, "", 0, "", {}, {}, 0, "E6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " mode " << c.mode << " " << c.id);
    // A new parent for each case keeps one case's grid cells and boxes out of the next; the entry
    // reference has to be taken after it.
    tone5_ = std::make_unique<Frm5Tone>();
    tone5_->Load();
    tone5_->MSHFlexGrid1.row = 7;
    model::Tone5Entry& entry = Entry(7);
    // These two marks are set before the copy is taken; mode 0 must keep them while it writes the
    // code into the entry.
    entry.ToneSet = 3;
    entry.ToneLong = 55;
    const model::Tone5Data before = tone5_->WorkCopy;
    const QString pttBefore[] = {tone5_->Boxes[Frm5Tone::kPttIdBeginBox].text,
                                 tone5_->Boxes[Frm5Tone::kPttIdEndBox].text};
    auto dialog = Open(c.mode);
    // The kind comes first because choosing it puts the stored separator back, which would undo
    // SeparatorChosen.
    dialog->KindChosen(c.kind);
    dialog->TextChanged(c.kind == S::kAniCall ? S::kAniIdBox : S::kDataIdBox,
                        QString::fromLatin1(c.id));
    dialog->TextChanged(S::kDataBox, QString::fromLatin1(c.data));
    dialog->SeparatorChosen(c.separator);
    ASSERT_TRUE(dialog->Ok());
    EXPECT_EQ(Messages(), QStringList());
    if (c.mode == 0) {
      EXPECT_EQ(tone5_->MSHFlexGrid1.Cell(7, 1), c.cell1);
      EXPECT_EQ(tone5_->MSHFlexGrid1.Cell(7, 2), c.cell2);
      EXPECT_EQ(entry.Valid, 1);
      EXPECT_EQ(entry.ToneCount, c.count);
      EXPECT_EQ(platform::FixedText(entry.Tones), QString::fromLatin1(c.tones));
      EXPECT_EQ(entry.ToneSet, 3);
      EXPECT_EQ(entry.ToneLong, 55);
      EXPECT_EQ(tone5_->Boxes[Frm5Tone::kPttIdBeginBox].text, pttBefore[0]);
      EXPECT_EQ(tone5_->Boxes[Frm5Tone::kPttIdEndBox].text, pttBefore[1]);
    } else {
      const int box = Frm5Tone::kPttIdBeginBox + c.mode - 1;
      EXPECT_EQ(tone5_->Boxes[static_cast<size_t>(box)].text, QString::fromLatin1(c.tones));
      // The index is the other box of the pair: with the begin box at B, mode 1 gives 2B + 1 - B,
      // the end box, whose old text is pttBefore[1]; mode 2 gives B and pttBefore[0].
      EXPECT_EQ(tone5_->Boxes[static_cast<size_t>(2 * Frm5Tone::kPttIdBeginBox + 1 - box)].text,
                pttBefore[2 - c.mode]);
      EXPECT_EQ(std::memcmp(&entry, &before.Info[6], sizeof entry), 0);
      EXPECT_EQ(tone5_->MSHFlexGrid1.Cell(7, 1), QString());
    }
  }
}

TEST_F(SpecialCallTest, TheDialogOpensOnTheGridRowAndTheStoredSeparator) {
  struct Case {
    int gridRow;
    int16_t separator;
    const char* entry;
    const char* separatorText;  // "" for the no-separator item
  };
  // The list counts from 0 and the grid from 1, so row 7 shows 6, and row 0 also opens on the
  // first entry. Stored separators 10 to 15 are A to F; 0, 9 and 16 select no separator.
  for (const Case& c : {Case{7, 12, "6", "C"}, Case{0, 0, "0", ""}, Case{1, 10, "0", "A"},
                        Case{100, 15, "99", "F"}, Case{3, 9, "2", ""}, Case{3, 16, "2", ""}}) {
    SCOPED_TRACE(c.gridRow);
    tone5_->MSHFlexGrid1.row = c.gridRow;
    tone5_->WorkCopy.ANI_InterChar = c.separator;
    auto dialog = Open(0);
    EXPECT_EQ(dialog->EntryList.Text(), QString::fromLatin1(c.entry));
    EXPECT_EQ(dialog->SeparatorList.selected == 0 ? QString() : dialog->SeparatorList.Text(),
              QString::fromLatin1(c.separatorText));
    EXPECT_EQ(dialog->KindList.selected, S::kDataCall);
    EXPECT_TRUE(dialog->DataFrameVisible);
    EXPECT_FALSE(dialog->AniFrameVisible);
  }
}

TEST_F(SpecialCallTest, ModesAndKindsShowTheirControls) {
  struct Case {
    int mode;
    int labelId;
    bool entryShown;
  };
  for (const Case& c : {Case{0, 60063, true}, Case{1, 60302, false}, Case{2, 60303, false}}) {
    auto dialog = Open(c.mode);
    EXPECT_EQ(dialog->Captions[QStringLiteral("Label1")], Option(c.labelId)) << c.mode;
    EXPECT_EQ(dialog->EntryListVisible, c.entryShown) << c.mode;
  }
  tone5_->WorkCopy.ANI_InterChar = 11;
  auto dialog = Open(0);
  EXPECT_EQ(dialog->Title, Option(60062));
  dialog->KindChosen(S::kAniCall);
  EXPECT_TRUE(dialog->AniFrameVisible);
  EXPECT_FALSE(dialog->DataFrameVisible);
  EXPECT_EQ(dialog->AniFrameCaption, QStringLiteral("ANI"));
  // A changed separator goes back to the stored one with the next kind.
  dialog->SeparatorChosen(0);
  dialog->KindChosen(S::kPttIdCall);
  EXPECT_FALSE(dialog->AniFrameVisible || dialog->DataFrameVisible);
  EXPECT_EQ(dialog->SeparatorList.Text(), QStringLiteral("B"));
}

TEST_F(SpecialCallTest, AShortIdRefusesOkAfterStoringOnlyTheSeparator) {
  tone5_->MSHFlexGrid1.row = 4;
  for (int kind : {S::kDataCall, S::kAniCall}) {
    SCOPED_TRACE(kind);
    notifier_.Clear();
    // Resetting this makes the second kind store the separator afresh instead of finding 13 from
    // the first.
    tone5_->WorkCopy.ANI_InterChar = 0;
    model::Tone5Data expected = tone5_->WorkCopy;
    // Item 4 is D, stored as 9 + 4 = 13.
    expected.ANI_InterChar = 13;
    auto dialog = Open(0);
    dialog->KindChosen(kind);
    dialog->TextChanged(kind == S::kAniCall ? S::kAniIdBox : S::kDataIdBox, QStringLiteral("1234"));
    dialog->SeparatorChosen(4);  // "D"
    EXPECT_FALSE(dialog->Ok());
    EXPECT_EQ(Messages(),
              QStringList{model::LangText(QStringLiteral("900C"), QStringLiteral("MSG"))});
    // Comparing the whole work copy shows that the refused call changed no entry.
    EXPECT_EQ(std::memcmp(&tone5_->WorkCopy, &expected, sizeof expected), 0);
    EXPECT_EQ(tone5_->MSHFlexGrid1.Cell(4, 2), QString());
  }
}

TEST_F(SpecialCallTest, IdBoxesWarnWhenLeftShortAndKeepTheirCharacterClass) {
  auto dialog = Open(0);
  struct Case {
    int box;
    const char* typed;
    const char* kept;
    bool warns;
  };
  // The ID boxes raise a to A, drop b and F, and cut at five characters: 9F8a7 loses its F, so
  // four are left and it warns. The data box drops the dash and the space and keeps 16 of the 17
  // letters typed.
  const Case cases[] = {
      {S::kDataIdBox, "a", "A", true},
      {S::kDataIdBox, "b", "", true},
      {S::kDataIdBox, "12a45", "12A45", false},
      {S::kDataIdBox, "1234567", "12345", false},
      {S::kAniIdBox, "9F8a7", "98A7", true},
      {S::kDataBox, "x-y z9", "XYZ9", false},
      {S::kDataBox, "abcdefghijklmnopq", "ABCDEFGHIJKLMNOP", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    notifier_.Clear();
    dialog->TextChanged(c.box, QString::fromLatin1(c.typed));
    EXPECT_EQ(dialog->Boxes[static_cast<size_t>(c.box)], QString::fromLatin1(c.kept));
    if (c.box != S::kDataBox) {
      dialog->IdLeft(c.box);
      EXPECT_EQ(Messages().size(), c.warns ? 1 : 0);
    }
  }
}

}  // namespace
