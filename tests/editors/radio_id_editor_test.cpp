// The radio ID editor: the ID rule, the two checks in their order, deletion by
// an empty ID, the hidden colour code and the channels' radio ID references.
#include "editors/radio_id_editor.h"

#include "editor_fixture.h"
#include "model/lang_text.h"
#include "model/unique_names.h"

namespace {

using editors::RadioIdEditor;
using editors::SaveMode;
using editors::SaveResult;
using editortest::EditorTest;

// Runs the radio ID editor against the working data: a row is opened, text is typed, a save is
// asked for, and the record, the messages and the channels' references are compared. The ID rule
// is also tried alone, since its result decides the path of a save: an empty ID frees the record,
// a number goes on to the clash tests. Rows count from 1, while channels refer to a radio ID by
// its index from 0.
constexpr int kId = RadioIdEditor::kId;
constexpr int kName = RadioIdEditor::kName;

class RadioIdEditorTest : public EditorTest {
 protected:
  // Opens the row, types an ID and a name and presses OK.
  SaveResult Store(int row, const QString& id, const QString& name) {
    auto editor = OpenOn<RadioIdEditor>(row);
    // Type also leaves the box, so the ID rule has already run when the save begins.
    Type(*editor, kId, id);
    Type(*editor, kName, name);
    return editor->Save(SaveMode::Ok);
  }
  // Skips channels not in use, so the result has one index for each used channel, in table order.
  static std::vector<int16_t> OwnIds() {
    std::vector<int16_t> ids;
    for (const model::CHData& ch : model::Working().Channels)
      if (ch.Valid > 0) ids.push_back(ch.Own_ID);
    return ids;
  }
};

// Numbers are pulled into 1 to 16776415: 0 rises to 1 and 16776416 drops to the limit. Text that
// is no number turns empty, which a save takes as a deletion, while 1e3 still reads as 1000.
TEST(RadioIdRule, MakesAPlainNumberWithinTheRadioIdRange) {
  const std::pair<const char*, const char*> cases[] = {
      {"0", "1"},
      {"99999999", "16776415"},
      {"00012", "12"},
      {"16776415", "16776415"},
      {"16776416", "16776415"},
      {"", ""},
      {"12a", ""},
      {"1e3", "1000"},
  };
  for (const auto& [in, out] : cases)
    EXPECT_EQ(editors::RadioIdRule(QLatin1String(in)), QLatin1String(out)) << in;
}

TEST_F(RadioIdEditorTest, LeavingTheIdBoxAppliesTheRule) {
  auto editor = OpenOn<RadioIdEditor>(1);
  Type(*editor, kId, QStringLiteral("00012"));
  EXPECT_EQ(editor->Box(kId).text, QStringLiteral("12"));
  // Eight digits fit the box, so the upper limit has to come from the rule.
  Type(*editor, kId, QStringLiteral("99999999"));
  EXPECT_EQ(editor->Box(kId).text, QStringLiteral("16776415"));
}

TEST_F(RadioIdEditorTest, SavesStoreDeleteOrRefuseAsTheEntriesSay) {
  struct Case {
    const char* what;
    std::function<void()> setup;
    QString id;
    QString name;
    SaveResult result;
    QStringList messages;
    std::function<void()> check;
  };
  // When ID and name both clash, only idTaken is expected: the first failed test ends the save.
  const QString taken = model::LangText(99000), idTaken = model::LangText(99001);
  const Case cases[] = {
      {"a new radio ID with its name stored as text, 0 byte, blanks",
       [] {},
       QStringLiteral("1234"),
       QStringLiteral("Base"),
       SaveResult::Closed,
       {},
       [] {
         EXPECT_EQ(RadioId(2).Valid, 1);
         EXPECT_EQ(RadioId(2).Code, 1234);
         // The name fills 16 bytes: 4 of text, one zero byte and 11 blanks. The length is passed
         // because the zero byte would otherwise end the literal early.
         EXPECT_EQ(QByteArray(RadioId(2).Name, 16), QByteArray("Base\0           ", 16));
       }},
      {"an empty ID deletes, whatever the name",
       [] { UseRadioId(2, 77, QStringLiteral("Old")); },
       QString(),
       QStringLiteral("Kept?"),
       SaveResult::Closed,
       {},
       [] {
         EXPECT_EQ(RadioId(2).Valid, 0);
         // Deleting clears the use flag alone: the number and the old name stay, and the typed
         // name is dropped.
         EXPECT_EQ(RadioId(2).Code, 77);
         EXPECT_EQ(platform::FixedText(RadioId(2).Name), QStringLiteral("Old"));
       }},
      {"an empty name gets the default name",
       [] { UseRadioId(2, 77, QStringLiteral("Old")); },
       QStringLiteral("77"),
       QString(),
       SaveResult::Closed,
       {},
       [] {
         EXPECT_EQ(RadioId(2).Valid, 1);
         EXPECT_EQ(platform::FixedText(RadioId(2).Name), model::DefaultRadioIdName(1));
       }},
      {"the ID test comes before the name test",
       [] { UseRadioId(1, 500, QStringLiteral("Base")); },
       QStringLiteral("500"),
       QStringLiteral("Base"),
       SaveResult::Refused,
       {idTaken},
       [] { EXPECT_EQ(RadioId(2).Valid, 0); }},
      {"a taken name",
       [] { UseRadioId(1, 500, QStringLiteral("Base")); },
       QStringLiteral("501"),
       QStringLiteral("Base"),
       SaveResult::Refused,
       {taken},
       [] { EXPECT_EQ(RadioId(2).Valid, 0); }},
      {"its own ID and name are no conflict",
       [] { UseRadioId(2, 500, QStringLiteral("Base")); },
       QStringLiteral("500"),
       QStringLiteral("Base"),
       SaveResult::Closed,
       {},
       [] { EXPECT_EQ(RadioId(2).Code, 500); }},
      {"an ID of a radio ID not in use is free",
       [] {
         UseRadioId(1, 500, QStringLiteral("Gone"));
         // Cleared after UseRadioId, which puts the record in use; the ID and name left behind
         // must not count as a clash.
         RadioId(1).Valid = 0;
       },
       QStringLiteral("500"),
       QStringLiteral("Gone"),
       SaveResult::Closed,
       {},
       [] { EXPECT_EQ(RadioId(2).Valid, 1); }},
      {"a colour code in range survives",
       [] { UseRadioId(2, 9, QStringLiteral("N"), 5); },
       QStringLiteral("9"),
       QStringLiteral("N"),
       SaveResult::Closed,
       {},
       [] { EXPECT_EQ(RadioId(2).CC, 5); }},
      {"a colour code of 16 or more becomes 0",
       [] { UseRadioId(2, 9, QStringLiteral("N"), 16); },
       QStringLiteral("9"),
       QStringLiteral("N"),
       SaveResult::Closed,
       {},
       [] { EXPECT_EQ(RadioId(2).CC, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case saves into row 2, so without fresh data one case would leak into the next. This
    // has to come before the setup, which it would wipe.
    model::InitAllData();
    notifier_.Clear();
    c.setup();
    EXPECT_EQ(Store(2, c.id, c.name), c.result);
    EXPECT_EQ(Messages(), c.messages);
    c.check();
  }
}

TEST_F(RadioIdEditorTest, ARowNotInUseShowsEmptyBoxesAndOkLeavesItSo) {
  UseRadioId(6, 66, QStringLiteral("Six"));
  RadioId(6).Valid = 0;
  auto editor = OpenOn<RadioIdEditor>(6);
  EXPECT_EQ(editor->Box(kId).text, QString());
  EXPECT_EQ(editor->Box(kName).text, QString());
  // With the ID box empty, OK takes the path of a deletion, and the leftover number 66 stays.
  EXPECT_EQ(editor->Save(SaveMode::Ok), SaveResult::Closed);
  EXPECT_EQ(RadioId(6).Valid, 0);
  EXPECT_EQ(RadioId(6).Code, 66);
}

TEST_F(RadioIdEditorTest, TheChannelsFollowTheOnlyRadioIdAndKeepTheLastOneDeleted) {
  ASSERT_EQ(OwnIds().size(), 4u);  // new data: channels 1 and 2, VFO A and B
  // None of the results expected below is 0, so each must come from a save.
  for (model::CHData& ch : model::Working().Channels) ch.Own_ID = 0;
  // The first radio ID in use serves every channel.
  ASSERT_EQ(Store(5, QStringLiteral("1005"), QStringLiteral("Five")), SaveResult::Closed);
  // Row 5 is index 4, so the four channels each hold 4; row 9 will be index 8.
  EXPECT_EQ(OwnIds(), std::vector<int16_t>(4, 4));
  EXPECT_EQ(grids_.grids, std::vector<int16_t>{model::kListChannels});
  // A second one changes nothing for the channels.
  ASSERT_EQ(Store(9, QStringLiteral("1009"), QStringLiteral("Nine")), SaveResult::Closed);
  EXPECT_EQ(OwnIds(), std::vector<int16_t>(4, 4));
  // Deleting the one in use moves the channels to the other.
  ASSERT_EQ(Store(5, QString(), QString()), SaveResult::Closed);
  EXPECT_EQ(OwnIds(), std::vector<int16_t>(4, 8));
  // Deleting the last one leaves the references as they were.
  ASSERT_EQ(Store(9, QString(), QString()), SaveResult::Closed);
  EXPECT_EQ(OwnIds(), std::vector<int16_t>(4, 8));
}

}  // namespace
