// The encryption key editor: the key value rule, the two boxes and the save
// of the private copy.
#include "editors/key_editor.h"

#include "editor_fixture.h"
#include "model/key_text.h"

namespace {

using editors::EncryptionKeyEditor;
using editors::SaveMode;
using editors::SaveResult;
using editortest::EditorTest;

// Checks first how key text is read, then the editor on one row of the key table. A typed value
// goes into the editor's own record and reaches the table at the save, so the tests compare both.
// The normal key is shown as four hexadecimal digits, the enhanced key as a text made from its
// value.
constexpr int kNormal = EncryptionKeyEditor::kNormalKey;
constexpr int kEnhanced = EncryptionKeyEditor::kEnhancedKey;

class KeyEditorTest : public EditorTest {
 protected:
  static model::EMGCodeData& Key(int row) { return model::Working().EncryptionKeys[row - 1]; }
};

// "ab" is read as 0xAB, and "12345" is held at 65535. A typed zero is raised to 1, while empty or
// unreadable text gives 0, so the two stay apart.
TEST(CheckEncrypt, ReadsHexClampsAndShowsFourDigits) {
  struct Case {
    const char* text;
    int32_t value;
    const char* shown;
  };
  const Case cases[] = {
      {"5", 5, "0005"},        {"0", 1, "0001"},     {"0000", 1, "0001"}, {"", 0, "0000"},
      {"FFFF", 65535, "FFFF"}, {"ab", 0xAB, "00AB"}, {"1g", 0, "0000"},   {"12345", 65535, "FFFF"},
  };
  for (const Case& c : cases) {
    const editors::KeyValue key = editors::Check_Encrypt(QLatin1String(c.text));
    EXPECT_EQ(key.value, c.value) << c.text;
    EXPECT_EQ(key.text, QLatin1String(c.shown)) << c.text;
  }
}

TEST_F(KeyEditorTest, TheNormalKeyBoxPadsRaisesAndStoresItsValue) {
  struct Case {
    const char* typed;
    const char* shown;
    int32_t stored;
  };
  const Case cases[] = {
      {"7", "0007", 7},        {"0", "0001", 1},     {"", "0000", 0},
      {"ffff", "FFFF", 65535}, {"a1", "00A1", 0xA1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    auto editor = OpenOn<EncryptionKeyEditor>(3);
    Type(*editor, kNormal, QLatin1String(c.typed));
    EXPECT_EQ(editor->Box(kNormal).text, QLatin1String(c.shown));
    EXPECT_EQ(editor->Record().Code_N, c.stored);
    // Nothing reaches the table before the save.
    EXPECT_EQ(Key(3).Code_N, 0xFFFF);
    EXPECT_EQ(editor->Save(SaveMode::Ok), SaveResult::Closed);
    EXPECT_EQ(Key(3).Code_N, c.stored);
    // The cases share row 3. Without this the first case's 7 would still be stored, and the next
    // case's check before its save would fail.
    Key(3) = {0xFFFF, 0xFFFF};
  }
}

TEST_F(KeyEditorTest, AFreshKeyShowsFourFsAndOkStoresItUnchanged) {
  auto editor = OpenOn<EncryptionKeyEditor>(1);
  EXPECT_EQ(editor->Box(kNormal).text, QStringLiteral("FFFF"));
  EXPECT_EQ(editor->Box(kEnhanced).text, model::EnhancedKeyText(0xFFFF));
  EXPECT_EQ(editor->Box(kEnhanced).maxLength, 30);
  EXPECT_EQ(editor->Save(SaveMode::Ok), SaveResult::Closed);
  EXPECT_EQ(Key(1).Code_N, 0xFFFF);
  EXPECT_EQ(Key(1).Code_E, 0xFFFF);
}

// Out of focus the box shows the value's text with room for 30 characters; in focus it is an empty
// entry field for 4.
TEST_F(KeyEditorTest, TheEnhancedKeyBoxTakesANewValueOnlyWhileItHasTheFocus) {
  Key(4) = {0x1234, 0x0BCD};
  auto editor = OpenOn<EncryptionKeyEditor>(4);
  // Entering empties the box for up to four digits; leaving untouched keeps the value.
  editor->GotFocus(kEnhanced);
  EXPECT_EQ(editor->Box(kEnhanced).text, QString());
  EXPECT_EQ(editor->Box(kEnhanced).maxLength, 4);
  // The empty box is not read as a value here, whereas empty text in the normal key box stores 0.
  editor->LostFocus(kEnhanced);
  EXPECT_EQ(editor->Record().Code_E, 0x0BCD);
  EXPECT_EQ(editor->Box(kEnhanced).text, model::EnhancedKeyText(0x0BCD));
  EXPECT_EQ(editor->Box(kEnhanced).maxLength, 30);
  // Lower-case digits appear in upper case at once; leaving takes the value.
  editor->GotFocus(kEnhanced);
  editor->TextChanged(kEnhanced, QStringLiteral("9af"));
  EXPECT_EQ(editor->Box(kEnhanced).text, QStringLiteral("9AF"));
  editor->LostFocus(kEnhanced);
  EXPECT_EQ(editor->Record().Code_E, 0x09AF);
  EXPECT_EQ(editor->Box(kEnhanced).text, model::EnhancedKeyText(0x09AF));
  // A zero is raised to 1, as in the normal key box.
  Type(*editor, kEnhanced, QStringLiteral("0"));
  EXPECT_EQ(editor->Record().Code_E, 1);
  // Stepping back saves row 4 first and then moves to row 3; the normal key keeps 0x1234 because
  // its box was not touched.
  EXPECT_EQ(editor->Save(SaveMode::Previous), SaveResult::Stepped);
  EXPECT_EQ(Key(4).Code_N, 0x1234);
  EXPECT_EQ(Key(4).Code_E, 1);
  EXPECT_EQ(editor->Row(), 3);
}

}  // namespace
