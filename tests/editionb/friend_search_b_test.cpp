// The friends list's search result as each program writes it: Brenlow labels
// the call sign with its own text and ends every line; VendraE's stays as it
// was. Brenlow's search reaches its result through the editors' seam.
#include "editionb/friend_result_b.h"
#include "editionb/install.h"
#include "editors/editor_fixture.h"
#include "editors/friend_list_editor.h"
#include "editors/seams.h"
#include "model/edition.h"
#include "model/lang_text.h"

namespace {

class FriendSearchB : public editortest::EditorTest {
 protected:
  void TearDown() override {
    editionb::Install();
    EditorTest::TearDown();
  }
};

TEST_F(FriendSearchB, EachProgramWritesItsOwnResult) {
  model::ContactData& entry = model::Working().RX_Contacts[41];
  entry.Valid = 1;
  entry.Code = 3100042;
  entry.Call_Type = 0;
  editors::StoreFieldText(entry.Name, QStringLiteral("Ann"));
  editors::StoreFieldText(entry.CallSign, QStringLiteral("AB1CD"));
  struct Case {
    const char* program;
    model::EditionParams edition;
    editors::EditorSeams seams;
    QString english;
  };
  const Case cases[] = {
      {"VendraE", model::EditionAParams(), editors::EditionAEditorSeams(),
       QStringLiteral("No.:42\r\nID:3100042\r\nName:Ann\r\nCall Sign:AB1CD")},
      {"Brenlow",
       editionb::EditionBParams(),
       {&editionb::FriendResultText},
       QStringLiteral("No.:42\r\nID:3100042\r\nName:Ann\r\nCall Sign:AB1CD\r\n")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    model::SetEdition(c.edition);
    editors::Seams() = c.seams;
    editors::FriendListEditor rules;
    rules.Load();
    rules.nameText = QStringLiteral("ann");
    rules.Search();
    EXPECT_EQ(rules.ResultText(), c.english);
    EXPECT_TRUE(rules.AddEnabled());
  }
  // In Chinese Brenlow's call sign keeps its own label.
  model::SetLanguageIndex(2);
  const QString chinese = editionb::FriendResultText(editors::FoundFriend());
  EXPECT_TRUE(chinese.endsWith(model::LangText(10502) + QStringLiteral(":AB1CD\r\n")));
  EXPECT_EQ(chinese.count(QStringLiteral("\r\n")), 4);
}

}  // namespace
