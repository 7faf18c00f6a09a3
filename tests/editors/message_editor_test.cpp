// The preset message editor: the text over several lines with the record's
// CR LF pairs, the 200-byte cut, the hidden fields the save sets to 0, and
// deletion by a text without characters.
#include "editors/message_editor.h"

#include "editor_fixture.h"
#include "model/lang_text.h"

namespace {

using editors::MessageEditor;
using editors::SaveMode;
using editors::SaveResult;
using editortest::EditorTest;

constexpr int kContent = MessageEditor::kContent;

class MessageEditorTest : public EditorTest {
 protected:
  // Rows count from 1, as the editor does, so row 3 is element 2.
  static model::PreSMSData& Message(int row) { return model::Working().PresetSms()[row - 1]; }
  static void UseMessage(int row, const QByteArray& text) {
    model::PreSMSData& m = Message(row);
    m.Valid = 1;
    // The three hidden fields get values other than 0, so a save that clears them can be told from
    // one that leaves them alone.
    m.MsgCode = 77;
    m.MsgType = 1;
    m.MsgState = 2;
    editors::StoreFieldText(m.Context, QString::fromLatin1(text));
  }
  // Bytes behind the text's first NUL are left out, so a comparison sees the text alone.
  static QByteArray Context(int row) {
    return QByteArray(Message(row).Context, 200)
        .left(QByteArray(Message(row).Context, 200).indexOf('\0'));
  }
};

// The box holds a bare LF for each break and the record holds CR LF, so both directions are
// checked, the empty line included.
TEST_F(MessageEditorTest, LineBreaksRoundTripThroughTheBoxWithTheirCrLfPairs) {
  UseMessage(3, "first\r\nsecond\r\n\r\nlast");
  auto editor = OpenOn<MessageEditor>(3);
  EXPECT_EQ(editor->Box(kContent).text, QStringLiteral("first\nsecond\n\nlast"));
  EXPECT_EQ(editor->Box(MessageEditor::kNumber).text, QStringLiteral("77"));
  EXPECT_EQ(editor->Combo(MessageEditor::kStatus).list.selected, 1);
  EXPECT_EQ(editor->Combo(MessageEditor::kSendType).list.selected, 2);
  Type(*editor, kContent, QStringLiteral("first\nsecond\n\nlast\nmore"));
  ASSERT_EQ(editor->Save(SaveMode::Ok), SaveResult::Closed);
  EXPECT_EQ(Context(3), QByteArray("first\r\nsecond\r\n\r\nlast\r\nmore"));
  // A second editor reads the row again, which shows that the text comes back from the stored
  // bytes and not from the first editor's box.
  EXPECT_EQ(OpenOn<MessageEditor>(3)->Box(kContent).text,
            QStringLiteral("first\nsecond\n\nlast\nmore"));
}

// Nothing is typed here: OK alone is enough to clear the three fields.
TEST_F(MessageEditorTest, ASaveSetsNumberStatusAndSendTypeToZero) {
  UseMessage(8, "hello");
  auto editor = OpenOn<MessageEditor>(8);
  ASSERT_EQ(editor->Save(SaveMode::Ok), SaveResult::Closed);
  EXPECT_EQ(Message(8).Valid, 1);
  EXPECT_EQ(Message(8).MsgCode, 0);
  EXPECT_EQ(Message(8).MsgType, 0);
  EXPECT_EQ(Message(8).MsgState, 0);
  EXPECT_EQ(Message(8).SlotIndex, 7);  // the rest of the record is written back as it was
}

// Such a save only takes the record out of use: Valid becomes 0, while the old text and number 77
// stay, unlike a save that stores a message.
TEST_F(MessageEditorTest, BlanksAndLineBreaksAloneMakeNoMessage) {
  for (const char* text : {"", "   ", "\n \n", " \n\n  "}) {
    SCOPED_TRACE(text);
    // The save of the pass before cleared Valid, so the record is put in use again.
    UseMessage(4, "old");
    auto editor = OpenOn<MessageEditor>(4);
    Type(*editor, kContent, QLatin1String(text));
    ASSERT_EQ(editor->Save(SaveMode::Ok), SaveResult::Closed);
    EXPECT_EQ(Message(4).Valid, 0);
    EXPECT_EQ(Context(4), QByteArray("old"));
    EXPECT_EQ(Message(4).MsgCode, 77);
  }
  // A line of text among the breaks is a message, its blanks kept.
  auto editor = OpenOn<MessageEditor>(4);
  // The loop left row 4 out of use, so this save must also set Valid to 1 again.
  Type(*editor, kContent, QStringLiteral("\n x\n"));
  ASSERT_EQ(editor->Save(SaveMode::Ok), SaveResult::Closed);
  EXPECT_EQ(Message(4).Valid, 1);
  EXPECT_EQ(Context(4), QByteArray("\r\n x\r\n"));
}

TEST_F(MessageEditorTest, TheCutCountsALineBreakAsTwoBytes) {
  auto editor = OpenOn<MessageEditor>(1);
  const QString a198 = QString(198, u'a'), a199 = QString(199, u'a');
  struct Case {
    QString typed;
    QString kept;
  };
  // 198 letters and a break make exactly 200 bytes, so the break stays and a "b" after it is
  // dropped. After 199 letters the break would end at byte 201, so the whole pair goes, and the
  // "b" with it.
  const Case cases[] = {
      {a198 + QStringLiteral("\n"), a198 + QStringLiteral("\n")},
      {a198 + QStringLiteral("\nb"), a198 + QStringLiteral("\n")},
      {a199 + QStringLiteral("\nb"), a199},  // no CR without its LF
  };
  for (const Case& c : cases) {
    editor->TextChanged(kContent, c.typed);
    EXPECT_EQ(editor->Box(kContent).text, c.kept) << c.typed.size();
  }
}

TEST_F(MessageEditorTest, NextFromRow99StoresItFirst) {
  auto editor = OpenOn<MessageEditor>(99);
  Type(*editor, kContent, QStringLiteral("ninety-nine"));
  // Next stores like OK but answers Stepped, and the same editor goes on with the next row.
  ASSERT_EQ(editor->Save(SaveMode::Next), SaveResult::Stepped);
  EXPECT_EQ(Context(99), QByteArray("ninety-nine"));
  EXPECT_EQ(editor->Row(), 100);
  EXPECT_FALSE(editor->NextEnabled());
  // The box now shows row 100's own empty text, not what was typed for row 99.
  EXPECT_EQ(editor->Box(kContent).text, QString());
}

}  // namespace
