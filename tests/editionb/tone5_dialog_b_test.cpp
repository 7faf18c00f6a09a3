// Brenlow's 5-tone dialog rules (the shared dialog with Brenlow's seams, as
// Install() sets them): the own-ID settings kept and hidden, the decode-code
// check against the settings' 6-character own ID, and OK storing the own-ID
// list before the record and re-pointing the channels.
#include "editionb/tone5_dialog_b.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <cstring>
#include <memory>

#include "model/lang_text.h"
#include "platform/codec.h"
#include "shell/shell_fixture.h"
#include "signalling/tone5_dialog.h"
#include "support/data_set_bytes.h"

namespace {

using editionb::Tone5OwnIdGrid;
using signalling::Frm5Tone;

// Messages are compared by their text, so expected ones are looked up in the same OPTION section
// of the language texts.
QString Option(int id) { return model::LangText(id, QStringLiteral("OPTION")); }

// Works on the working set, not the file image. Tests write the record first and then call Open,
// because the dialog edits its own copy, taken on loading, and writes it back on OK.
class Tone5DialogBTest : public shelltest::ShellTest {
 protected:
  static model::Tone5Data& Record() { return model::Working().Header.Tone5; }
  QStringList Messages() const { return notifier_.Texts(); }
  static std::unique_ptr<Frm5Tone> Open() {
    auto dialog = std::make_unique<Frm5Tone>();
    dialog->Load();
    return dialog;
  }
  // ToneCount follows the text's length, so a code set with "" has no tones at all.
  static void SetInfoCode(int i, int function, const char* tones) {
    model::Tone5InfoCode& code = Record().InfoCode[static_cast<size_t>(i)];
    code.CodeType = static_cast<uint8_t>(function);
    platform::SetFixedText(code.Tones, QString::fromLatin1(tones));
    code.ToneCount = static_cast<uint8_t>(std::strlen(tones));
  }
  // Sets only Valid and the code; the entry's name and tone settings stay as they were.
  static void UseOwnId(int entry, const char* code) {
    model::Tone5OwnIdEntry& e = model::Working().Tone5OwnIds[static_cast<size_t>(entry)];
    e.Valid = 1;
    platform::SetFixedText(e.Code, QString::fromLatin1(code));
  }
};

// The own-ID fields hold values the dialog neither shows nor checks, and OK must write them back
// unchanged. The one exception is the decode tone length: 20 becomes 70 in the copy on loading and
// reaches the record with OK.
TEST_F(Tone5DialogBTest, TheOwnIdSettingsAreKeptAndOnlyTheDecodeToneLengthIsCorrected) {
  model::Tone5Data& t = Record();
  platform::SetFixedText(t.UncodeTones2, QStringLiteral("42"));
  t.UncodeToneCount = 2;
  t.UncodeToneSet = 15;
  t.UncodeAck = 7;
  t.UncodeToneLong = 20;
  const model::Tone5Data before = t;
  auto dialog = Open();
  // Nothing shows the own ID, and OK does not ask for one.
  EXPECT_EQ(dialog->Boxes[Frm5Tone::kOwnIdBox].text, QString());
  EXPECT_EQ(dialog->WorkCopy.UncodeToneLong, 70);
  EXPECT_EQ(t.UncodeToneLong, 20);  // corrected in the copy only
  ASSERT_TRUE(dialog->Ok());
  EXPECT_EQ(Messages(), QStringList());
  EXPECT_EQ(t.UncodeToneLong, 70);
  EXPECT_EQ(t.UncodeToneSet, before.UncodeToneSet);
  EXPECT_EQ(t.UncodeAck, before.UncodeAck);
  EXPECT_EQ(t.UncodeToneCount, before.UncodeToneCount);
  // All seven stored characters are compared, padding after "42" included.
  EXPECT_EQ(QByteArray(t.UncodeTones2, 7), QByteArray(before.UncodeTones2, 7));
}

TEST_F(Tone5DialogBTest, TheLayoutListsAndCodeBoxesAreBrenlows) {
  auto dialog = Open();
  // The second column has width 0, so it takes no room in the grid.
  EXPECT_EQ(dialog->MSHFlexGrid1.widthsTwips, (std::array<int, 6>{400, 0, 5600, 1600, 1800, 1305}));
  for (int box : {Frm5Tone::kCodeEditor, Frm5Tone::kPttIdBeginBox, Frm5Tone::kPttIdEndBox})
    EXPECT_FALSE(dialog->Boxes[static_cast<size_t>(box)].noContextMenu) << box;
  Tone5OwnIdGrid& grid = editionb::OwnIdGridOf(*dialog);
  // No entry is being edited until a cell is double-clicked.
  EXPECT_EQ(grid.CurrentEntry, -1);
  // The own-ID lists hold the dialog's responses and decode tone lengths.
  auto texts = [](const model::ComboBoxState& list) {
    // Collects only the shown texts, so two lists count as equal when they read the same.
    QStringList t;
    for (const auto& e : list.entries) t << e.text;
    return t;
  };
  EXPECT_EQ(texts(grid.List(Tone5OwnIdGrid::kResponseCol)),
            (QStringList{Option(60057), Option(60058), Option(60059)}));
  EXPECT_EQ(texts(grid.List(Tone5OwnIdGrid::kToneLengthCol)),
            texts(dialog->Combo1[Frm5Tone::kDecodeToneLengthList]));
  EXPECT_EQ(grid.List(Tone5OwnIdGrid::kToneLengthCol).entries.size(), 71U);
  EXPECT_EQ(dialog->Captions[QStringLiteral("SSTab1_1")], model::LangText(30802));
}

// OK compares the decode codes with UncodeTones, cut at its first 0 byte, and with each other. A
// match with the own ID gives 60350, even when both are empty; a kill code without a wake-up code
// gives 60300; equal tones in two codes give 60301. Several messages can come from one OK, and the
// order is checked.
TEST_F(Tone5DialogBTest, DecodeCodesAreCheckedAgainstTheSettingsOwnId) {
  struct Code {
    int function;
    const char* tones;
  };
  struct Case {
    const char* what;
    QByteArray own;  // the settings' 6-byte own ID
    std::vector<Code> codes;
    std::vector<int> messages;
  };
  const int kill = 3, stun = 4, wake = 5, group = 2;
  const Case cases[] = {
      {"kill code equal to the own ID",
       QByteArray("12345\0", 6),
       {{kill, "12345"}, {wake, "9"}},
       {60350}},
      {"own ID cut at its 0 byte", QByteArray("123\0\0\0", 6), {{wake, "123"}}, {60350}},
      {"empty own ID and a kill code without tones",
       QByteArray(6, '\0'),
       {{kill, ""}, {wake, "9"}},
       {60350}},
      {"kill without wake-up, and a clash",
       QByteArray("12345\0", 6),
       {{kill, "111"}, {group, "111"}},
       {60300, 60301}},
      {"stun before a kill with the same tones",
       QByteArray("12345\0", 6),
       {{stun, "77"}, {kill, "77"}, {wake, "1"}},
       {60301}},
      {"kill with a wake-up", QByteArray("12345\0", 6), {{kill, "111"}, {wake, "222"}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    notifier_.Clear();
    model::Tone5Data& t = Record();
    // Wipes the codes of the case before. The slots a case does not use then get numbers from 5000
    // plus their index, slot 2 holding "5002", so they cannot clash with each other or with the
    // case's codes.
    for (size_t i = 0; i < t.InfoCode.size(); ++i) SetInfoCode(static_cast<int>(i), 0, "");
    // The other decode codes hold distinct tones.
    for (size_t i = c.codes.size(); i < t.InfoCode.size(); ++i)
      SetInfoCode(static_cast<int>(i), 1,
                  QByteArray::number(5000 + static_cast<int>(i)).constData());
    for (size_t i = 0; i < c.codes.size(); ++i)
      SetInfoCode(static_cast<int>(i), c.codes[i].function, c.codes[i].tones);
    // Copied as raw bytes, because the 0 bytes inside the own ID are what some cases test.
    std::memcpy(t.UncodeTones, c.own.constData(), 6);
    const model::Tone5Data before = t;
    auto dialog = Open();
    dialog->Combo1Chosen(Frm5Tone::kPreCarrierList, 4);  // an edit that a refusal keeps
    const bool stored = dialog->Ok();
    QStringList expected;
    for (int id : c.messages) expected << Option(id);
    EXPECT_EQ(Messages(), expected);
    // A single message is enough to refuse, and a refused dialog stays open.
    EXPECT_EQ(stored, c.messages.empty());
    EXPECT_EQ(dialog->Closed(), stored);
    if (!stored) {
      // After a refusal the record keeps its old value while the copy still holds the edit:
      // choosing index 4 gave 5.
      EXPECT_EQ(t.EncodeDelay, before.EncodeDelay);
      EXPECT_EQ(dialog->WorkCopy.EncodeDelay, 5);
    }
  }
}

// Freeing an own ID through the grid must not leave a channel pointing at it. The channel refers
// to entry 2, which is emptied here, so OK moves it to entry 0, the one still in use.
TEST_F(Tone5DialogBTest, OkStoresTheOwnIdListWithTheOpenEditorAndRepointsChannels) {
  auto& ids = model::Working().Tone5OwnIds;
  for (auto& e : ids) e.Valid = 0;
  UseOwnId(0, "100");
  UseOwnId(2, "300");
  model::CHData& ch = model::Working().Channels[0];
  ch.Valid = 1;
  ch.R5toneOwnId = 2;
  auto dialog = Open();
  Tone5OwnIdGrid& grid = editionb::OwnIdGridOf(*dialog);
  // Entry 2 freed; entry 0's name typed and left open when OK is pressed.
  grid.DblClick(3, Tone5OwnIdGrid::kCodeCol);
  // Grid row 3 is entry 2, as row 0 is no entry. An empty code is what frees the entry, but only
  // once OK stores the list.
  grid.TextChanged(Tone5OwnIdGrid::kCodeCol, QString());
  grid.DblClick(1, Tone5OwnIdGrid::kNameCol);
  grid.TextChanged(Tone5OwnIdGrid::kNameCol, QStringLiteral("Home"));
  EXPECT_EQ(ids[2].Valid, 1);  // not yet stored
  ASSERT_TRUE(dialog->Ok());
  EXPECT_EQ(ids[2].Valid, 0);
  EXPECT_EQ(QByteArray(ids[0].Name, 4), QByteArray("Home"));
  EXPECT_EQ(ch.R5toneOwnId, 0);
}

TEST_F(Tone5DialogBTest, ARefusedOkLeavesTheOwnIdListAsItWas) {
  SetInfoCode(0, 3, "111");  // a kill code without a wake-up code
  // Copied after the kill code is set, so that the comparison covers only what the dialog does.
  // The copy is on the heap because a data set is large.
  const auto before = std::make_unique<model::DataSet>(model::Working());
  auto dialog = Open();
  Tone5OwnIdGrid& grid = editionb::OwnIdGridOf(*dialog);
  // The own-ID edit is valid in itself; the refusal comes from the kill code, and the list must
  // still not be stored.
  grid.DblClick(5, Tone5OwnIdGrid::kCodeCol);
  grid.TextChanged(Tone5OwnIdGrid::kCodeCol, QStringLiteral("555"));
  EXPECT_FALSE(dialog->Ok());
  EXPECT_TRUE(testsupport::SameBytesButAudio(*before, model::Working()));
  // The edit is still open in the dialog.
  EXPECT_EQ(grid.ShownEditor(), Tone5OwnIdGrid::kCodeCol);
  EXPECT_EQ(grid.BoxText(Tone5OwnIdGrid::kCodeCol), QStringLiteral("555"));
}

}  // namespace
