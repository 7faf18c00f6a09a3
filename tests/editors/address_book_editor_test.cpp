// The address book editor: numbers kept as typed, leading zeros and all, the
// two checks, deletion by an empty number, and what a paste can bring in.
#include "editors/address_book_editor.h"

#include "editor_fixture.h"
#include "model/lang_text.h"

namespace {

using editors::AddressBookEditor;
using editors::SaveMode;
using editors::SaveResult;
using editortest::EditorTest;

constexpr int kNumber = AddressBookEditor::kNumber;
constexpr int kName = AddressBookEditor::kName;

class AddressBookEditorTest : public EditorTest {
 protected:
  static model::CBData& Entry(int row) { return model::Working().AddressBook[row - 1]; }
  SaveResult Store(int row, const QString& number, const QString& name) {
    auto editor = OpenOn<AddressBookEditor>(row);
    Type(*editor, kNumber, number);
    Type(*editor, kName, name);
    return editor->Save(SaveMode::Ok);
  }
  static QString Shown(int row) { return OpenOn<AddressBookEditor>(row)->Box(kNumber).text; }
};

TEST_F(AddressBookEditorTest, NumbersAreStoredAsTypedAndCountedByTheirCharacters) {
  ASSERT_EQ(Store(1, QStringLiteral("0123"), QStringLiteral("Office")), SaveResult::Closed);
  EXPECT_EQ(Entry(1).Valid, 1);
  EXPECT_EQ(Entry(1).Num, 4);
  EXPECT_EQ(QByteArray(Entry(1).CallID, 14), QByteArray("0123\0         ", 14));
  EXPECT_EQ(Shown(1), QStringLiteral("0123"));
  // 123 is another number than 0123.
  EXPECT_EQ(Store(2, QStringLiteral("123"), QStringLiteral("Home")), SaveResult::Closed);
  EXPECT_EQ(Messages(), QStringList());
  // Fourteen digits fill the field.
  ASSERT_EQ(Store(3, QStringLiteral("12345678901234"), QStringLiteral("Long")), SaveResult::Closed);
  EXPECT_EQ(Entry(3).Num, 14);
  EXPECT_EQ(Shown(3), QStringLiteral("12345678901234"));
}

TEST_F(AddressBookEditorTest, APastedNumberKeepsItsDigitsSoTheRadioCanTakeIt) {
  auto editor = OpenOn<AddressBookEditor>(5);
  editor->GotFocus(kNumber);
  editor->TextChanged(kNumber, QStringLiteral("1.5"));
  EXPECT_EQ(editor->Box(kNumber).text, QStringLiteral("15"));
  editor->LostFocus(kNumber);
  Type(*editor, kName, QStringLiteral("Pasted"));
  ASSERT_EQ(editor->Save(SaveMode::Ok), SaveResult::Closed);
  EXPECT_EQ(Entry(5).Num, 2);
  EXPECT_EQ(Shown(5), QStringLiteral("15"));
}

TEST_F(AddressBookEditorTest, ChecksRefuseTakenNumbersAndNamesAndAnEmptyNumberDeletes) {
  ASSERT_EQ(Store(1, QStringLiteral("111"), QStringLiteral("One")), SaveResult::Closed);
  ASSERT_EQ(Store(2, QStringLiteral("222"), QString()), SaveResult::Closed);
  EXPECT_EQ(Entry(2).Valid, 1);  // an empty name is allowed ...

  struct Case {
    const char* what;
    QString number;
    QString name;
    QStringList messages;
  };
  const Case cases[] = {
      {"a taken number", QStringLiteral("111"), QStringLiteral("Other"), {model::LangText(99001)}},
      {"a taken name", QStringLiteral("333"), QStringLiteral("One"), {model::LangText(99000)}},
      {"... but only once", QStringLiteral("333"), QString(), {model::LangText(99000)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    notifier_.Clear();
    EXPECT_EQ(Store(3, c.number, c.name), SaveResult::Refused);
    EXPECT_EQ(Messages(), c.messages);
    EXPECT_EQ(Entry(3).Valid, 0);
  }
  // Clearing the number deletes the entry, and only its use flag changes.
  EXPECT_EQ(Store(1, QString(), QStringLiteral("One")), SaveResult::Closed);
  EXPECT_EQ(Entry(1).Valid, 0);
  EXPECT_EQ(Entry(1).Num, 3);
}

TEST_F(AddressBookEditorTest, TheNameBoxHoldsWhatTheFifteenByteFieldStores) {
  // Eight double-byte characters are 16 bytes: the box keeps seven, so that
  // the name tested and stored is the one shown.
  const QString eight = QStringLiteral("东南西北中发白板");
  auto editor = OpenOn<AddressBookEditor>(4);
  Type(*editor, kNumber, QStringLiteral("44"));
  Type(*editor, kName, eight);
  EXPECT_EQ(editor->Box(kName).text, eight.left(7));
  ASSERT_EQ(editor->Save(SaveMode::Ok), SaveResult::Closed);
  EXPECT_EQ(platform::FixedText(Entry(4).CBName), eight.left(7));
  // A second entry whose name differs only past the field is refused.
  EXPECT_EQ(Store(5, QStringLiteral("55"), eight.left(7) + QStringLiteral("中")),
            SaveResult::Refused);
  EXPECT_EQ(Messages(), QStringList{model::LangText(99000)});
}

}  // namespace
