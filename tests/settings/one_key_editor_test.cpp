/*
 * Checks the one-key editor's rules without a window. A test fills the working set, builds an
 * OneKeyEditor, which copies that data, and then works it cell by cell: OpenEditor, then Choose,
 * TextChanged or ContactClick, then CommitOneKeyCell or Ok. Commits land in OneKeyCopy; Ok also
 * commits the open editor and writes the copy back to the working set. Working data therefore has
 * to be set before the editor is built. The three grids depend on each other, since a key refers
 * by number to a quick call or contact and to a preset or status message.
 */
#include "settings/one_key_editor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>

#include "editors/contact_picker.h"
#include "one_key_fixture.h"
#include "options_fixture.h"

namespace settingstest {
namespace {

using settings::OneKeyEditor;
constexpr int kQ = OneKeyEditor::kQuickCallGrid;
constexpr int kS = OneKeyEditor::kStatusGrid;
constexpr int kK = OneKeyEditor::kKeyGrid;

TEST_F(OneKeyTest, OpensWithItsLayoutAndTexts) {
  OneKeyEditor editor;
  EXPECT_EQ(editor.Caption, T(30300));
  EXPECT_EQ(editor.TabCaptions[2], T(30303));
  // Rows and columns include the headings: 4 quick calls, 32 status messages and 18 keys, each
  // plus one heading row. Heading texts are numbered in tens per grid, so column 6 of the key grid
  // is 30310 + 20 + 6 = 30336.
  const int shape[3][2] = {{5, 3}, {33, 2}, {19, 7}};
  for (int g = 0; g < 3; ++g) {
    EXPECT_EQ(editor.Grids[g].rows, shape[g][0]);
    EXPECT_EQ(editor.Grids[g].cols, shape[g][1]);
    for (int c = 0; c < shape[g][1]; ++c)
      EXPECT_EQ(editor.Grids[g].Cell(0, c), T(30310 + 10 * g + c));
  }
  EXPECT_EQ(editor.Grids[kK].Cell(1, 0), T(30069));
  EXPECT_EQ(editor.Grids[kK].Cell(18, 0), T(30304) + u'#');
  EXPECT_EQ(editor.Grids[kS].Cell(32, 0), QStringLiteral("32"));
  EXPECT_EQ(editor.Grids[kK].widthsTwips, (std::vector<int>{900, 0, 0, 0, 0, 0, 5000}));
  EXPECT_EQ(editor.Shown(), OneKeyEditor::kNoEditor);
  // -1 stands for no grid being edited, because 0 is a valid grid index.
  EXPECT_EQ(editor.EditGrid, -1);
  EXPECT_FALSE(editor.Loading);
  // With no quick call in use, the target list holds nothing but the off entry.
  EXPECT_EQ(Entries(editor.Combo1[5]), QStringList{T(30350)});
}

// Every row of the greying table. "Unchanged" rows start from a key that was
// a menu entry (its call columns greyed) and keep those states.
TEST_F(OneKeyTest, GreyedCellsFollowTheKeysSettings) {
  // UseContact counts from 0, while a key's list number counts from 1 and keeps 0 for no contact:
  // list 2 below means Alice. The third argument is the call type: 0 private, 1 group, 2 all call.
  // The matching voice call kinds are numbered differently: 2, 1 and 3.
  UseContact(0, QStringLiteral("Team"), 1, 100);   // group
  UseContact(1, QStringLiteral("Alice"), 0, 200);  // private
  UseContact(2, QStringLiteral("All"), 2, 300);    // all call
  UseContact(3, QStringLiteral("Gone"), 0, 400);
  // Leaves name and ID in place and clears just the flag, so list 4 leads to a filled entry that
  // must still count as no contact.
  W().Contacts[3].Valid = 0;
  const struct {
    int16_t kind, attr;
    int32_t list;
    int16_t callKind;
    // One character for each of columns 2 to 6: x opens an editor, a dash is greyed. A quick call,
    // "-xx--", thus opens columns 3 and 4.
    const char* states;
    int16_t storedKind;
  } cases[] = {
      {1, 2, 2, 1, "x----", 1},  // a menu entry keeps its call kind as stored
      {0, 0, 2, 1, "-x---", 1},  // no call attribute: no correction
      {0, 1, 0, 2, "-xx--", 2},  // a quick call
      {0, 2, 1, 4, "-xxxx", 4},  // a text message
      {0, 2, 1, 6, "-xxxx", 6},  // a status message
      {0, 2, 2, 1, "-xxx-", 2},  // a voice call to a private contact is a private call
      {0, 2, 1, 3, "-xxx-", 1},  // to a group contact a group call
      {0, 2, 3, 2, "-xxx-", 3},  // to an all-call contact an all call
      {0, 2, 4, 2, "-xxx-", 0},  // a contact not in use: no voice call
      {0, 2, 0, 3, "-xxx-", 0},  // no contact
      {0, 2, 2, 5, "-xxx-", 5},  // no content
      {0, 2, 2, 0, "-xxx-", 0},  // off
      {0, 2, 2, 9, "-xxx-", 9},  // a damaged kind stays
      {0, 7, 2, 4, "-x---", 4},  // another attribute: columns 4 to 6 unchanged
      {5, 2, 2, 4, "x----", 4},  // another kind: every column unchanged
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    // Drawing the row as a menu entry first gives its call columns a known greyed state. Without
    // it, the rows that expect unchanged states would prove nothing.
    for (int k = 0; k < 18; ++k) SetKey(k, 1, 0, 0, 0);  // menu entries at first
    OneKeyEditor editor;
    SetKey(0, c.kind, c.attr, c.list, c.callKind);
    // The editor took its copy when it was built, so the new key has to be put there by hand
    // before the row is drawn. Key 0 is grid row 1, below the headings.
    editor.OneKeyCopy.OneKeys[0] = Keys().OneKeys[0];
    editor.ShowOneKeyRow(kK, 1);
    EXPECT_EQ(States(editor, 0), QLatin1String(c.states)) << i;
    // Drawing a row can change the data: with list 2 and kind 1, Alice is a private contact, so
    // the copy ends up with kind 2. The cell must then show the corrected kind, not the one set
    // above.
    EXPECT_EQ(editor.OneKeyCopy.OneKeys[0].CallKind, c.storedKind) << i;
    EXPECT_EQ(KeyCell(editor, 0, 5), model::ComboItemSafe(editor.Combo1[6], c.storedKind)) << i;
  }
}

TEST_F(OneKeyTest, MenuEntryKeyShowsItsGreyedCallValuesAndKeepsMenuTypeAsACall) {
  UseContact(4, QStringLiteral("Base"), 1, 9);
  UseStatus(2, QStringLiteral("Ready"));
  // A menu entry key that also carries call values: attribute 2 for a contact, contact 5 (index 4,
  // Base), call kind 6 and status message 2. Greying closes these cells but must not blank them.
  SetKey(0, 1, 2, 5, 6, 2);
  Keys().OneKeys[0].MenuType = 4;
  OneKeyEditor editor;
  EXPECT_EQ(States(editor, 0), QStringLiteral("x----"));
  EXPECT_EQ(KeyCell(editor, 0, 3), T(30357));
  EXPECT_EQ(KeyCell(editor, 0, 4), QStringLiteral("Base"));
  EXPECT_EQ(KeyCell(editor, 0, 5), T(30362));
  EXPECT_EQ(KeyCell(editor, 0, 6), QStringLiteral("Ready"));
  for (int col = 3; col <= 6; ++col) EXPECT_FALSE(editor.OpenEditor(kK, 1, col)) << col;

  // Turning the key into a call opens the call columns with the values already stored. MenuType
  // stays at 4 although its column is now greyed.
  ChooseAndCommit(editor, kK, 1, 1, T(30354));
  EXPECT_EQ(editor.OneKeyCopy.OneKeys[0].Kind, 0);
  EXPECT_EQ(editor.OneKeyCopy.OneKeys[0].MenuType, 4);
  EXPECT_EQ(States(editor, 0), QStringLiteral("-xxxx"));
}

TEST_F(OneKeyTest, NothingOpensOnHeadersLabelsOrGreyedCells) {
  // A call key with no attribute, so of columns 2 to 6 only column 3 is open.
  SetKey(0, 0, 0, 0, 0);
  OneKeyEditor editor;
  // Besides headings, labels and greyed cells, the list has two cells outside the grids: row 19 of
  // the key grid, whose last row is 18, and column 3 of the quick-call grid, whose last column is
  // 2.
  const struct {
    int grid, row, col;
  } cells[] = {{kQ, 0, 1}, {kQ, 2, 0}, {kS, 0, 1}, {kS, 5, 0},  {kK, 0, 3}, {kK, 1, 0},
               {kK, 1, 2}, {kK, 1, 4}, {kK, 1, 6}, {kK, 19, 1}, {kQ, 1, 3}};
  for (const auto& c : cells) {
    EXPECT_FALSE(editor.OpenEditor(c.grid, c.row, c.col)) << c.grid << ' ' << c.row << ' ' << c.col;
    EXPECT_EQ(editor.Shown(), OneKeyEditor::kNoEditor);
    EXPECT_EQ(editor.EditGrid, -1);
  }
}

// Every row of the commit table, each from new data with a few entries in use.
TEST_F(OneKeyTest, CommitStoresTheChosenValue) {
  // The numbers in use have gaps on purpose. The DTMF list reads off, 2, 5, so choosing "5" picks
  // position 2 but must store 5; a commit that stored the position would fail.
  UseDtmf(2);
  UseDtmf(5);
  UseTwoTone(5);
  UseContact(1, QStringLiteral("Alice"), 0, 200);
  UsePreset(7, QStringLiteral("Hello"));
  UseStatus(3, QStringLiteral("Busy"));
  const struct {
    const char* name;
    int grid, row, col;
    QString choice;
    std::function<void()> setUp;
    std::function<int32_t(const model::OneKeyData&)> field;
    int32_t expected;
  } cases[] = {
      {"off to DTMF takes the first DTMF code", kQ, 1, 1, T(30351), [] {},
       [](const auto& k) { return k.Q_Call[0].Call_ID; }, 2},
      {"code 5 stays from 2-tone to DTMF", kQ, 1, 1, T(30351),
       [] {
         // Kind 2 with code 5: the code number is kept over the change of kind because DTMF code 5
         // is in use too.
         Keys().Q_Call[0] = {2, 5};
       },
       [](const auto& k) { return k.Q_Call[0].Call_ID; }, 5},
      {"code 7 not offered by DTMF", kQ, 1, 1, T(30351),
       [] {
         // DTMF code 7 is not in use, so the commit falls back to the first one that is, code 2.
         Keys().Q_Call[0] = {2, 7};
       },
       [](const auto& k) { return k.Q_Call[0].Call_ID; }, 2},
      {"DTMF to off clears the code", kQ, 1, 1, T(30350),
       [] {
         Keys().Q_Call[0] = {1, 5};
       },
       [](const auto& k) { return k.Q_Call[0].Call_ID; }, 0},
      {"kind stored", kQ, 1, 1, T(30352), [] {}, [](const auto& k) { return k.Q_Call[0].Kind; }, 2},
      {"code chosen", kQ, 1, 2, QStringLiteral("5"),
       [] {
         Keys().Q_Call[0] = {1, 2};
       },
       [](const auto& k) { return k.Q_Call[0].Call_ID; }, 5},
      {"code off", kQ, 1, 2, T(30350),
       [] {
         Keys().Q_Call[0] = {1, 2};
       },
       [](const auto& k) { return k.Q_Call[0].Call_ID; }, 0},
      {"key kind", kK, 1, 1, T(30355), [] { SetKey(0, 0, 0, 0, 0); },
       [](const auto& k) { return k.OneKeys[0].Kind; }, 1},
      {"menu entry", kK, 1, 2, T(30375), [] { SetKey(0, 1, 0, 0, 0); },
       [](const auto& k) { return k.OneKeys[0].MenuType; }, 6},
      {"to a quick call keeps a used quick call", kK, 1, 3, T(30356),
       [] {
         // The key's number 2 meant a contact and is read as a quick call after the change. It
         // survives here because quick call 2 is in use; the same change without this line gives
         // 0.
         Keys().Q_Call[1] = {1, 2};
         SetKey(0, 0, 2, 2, 1);
       },
       [](const auto& k) { return k.OneKeys[0].CallList; }, 2},
      {"to a quick call drops one not in use", kK, 1, 3, T(30356), [] { SetKey(0, 0, 2, 2, 1); },
       [](const auto& k) { return k.OneKeys[0].CallList; }, 0},
      {"to a contact keeps a contact in use", kK, 1, 3, T(30357), [] { SetKey(0, 0, 1, 2, 0); },
       [](const auto& k) { return k.OneKeys[0].CallList; }, 2},
      {"to a contact drops one not in use", kK, 1, 3, T(30357), [] { SetKey(0, 0, 1, 3, 0); },
       [](const auto& k) { return k.OneKeys[0].CallList; }, 0},
      {"to off clears the target", kK, 1, 3, T(30350), [] { SetKey(0, 0, 2, 2, 1); },
       [](const auto& k) { return k.OneKeys[0].CallList; }, 0},
      {"quick-call target", kK, 1, 4, QStringLiteral("QuickCall 3"),
       [] {
         // With quick call 3 alone in use, its entry is at position 1 of the list, yet the stored
         // target must be 3.
         Keys().Q_Call[2] = {1, 2};
         SetKey(0, 0, 1, 0, 0);
       },
       [](const auto& k) { return k.OneKeys[0].CallList; }, 3},
      {"quick-call target off", kK, 1, 4, T(30350),
       [] {
         Keys().Q_Call[2] = {1, 2};
         SetKey(0, 0, 1, 3, 0);
       },
       [](const auto& k) { return k.OneKeys[0].CallList; }, 0},
      {"call kind", kK, 1, 5, T(30360), [] { SetKey(0, 0, 2, 2, 2); },
       [](const auto& k) { return k.OneKeys[0].CallKind; }, 4},
      {"voice call to the contact", kK, 1, 5, T(30359), [] { SetKey(0, 0, 2, 2, 5); },
       [](const auto& k) { return k.OneKeys[0].CallKind; }, 2},
      {"preset message", kK, 1, 6, QStringLiteral("7"), [] { SetKey(0, 0, 2, 2, 4); },
       [](const auto& k) { return k.OneKeys[0].Content_ID; }, 7},
      {"status message", kK, 1, 6, QStringLiteral("3"), [] { SetKey(0, 0, 2, 2, 6, 9); },
       [](const auto& k) { return k.OneKeys[0].Content_ID; }, 3},
      {"content off", kK, 1, 6, T(30350), [] { SetKey(0, 0, 2, 2, 6, 3); },
       [](const auto& k) { return k.OneKeys[0].Content_ID; }, 0},
  };
  for (const auto& c : cases) {
    // The cases share one working set, and their set-ups change nothing in it but the one-key
    // data. Saving that and putting it back at the end of the loop keeps a case from leaking into
    // the next.
    const model::OneKeyData saved = Keys();
    c.setUp();
    OneKeyEditor editor;
    ChooseAndCommit(editor, c.grid, c.row, c.col, c.choice);
    EXPECT_EQ(c.field(editor.OneKeyCopy), c.expected) << c.name;
    EXPECT_EQ(editor.Shown(), OneKeyEditor::kNoEditor) << c.name;
    Keys() = saved;
  }
}

// The kind is stored even when there is no code to go with it; the code is then 0 and its cell
// shows the off text.
TEST_F(OneKeyTest, NoDtmfCodeInUseGivesNoCode) {
  OneKeyEditor editor;
  ChooseAndCommit(editor, kQ, 1, 1, T(30351));
  EXPECT_EQ(editor.OneKeyCopy.Q_Call[0].Kind, 1);
  EXPECT_EQ(editor.OneKeyCopy.Q_Call[0].Call_ID, 0);
  EXPECT_EQ(editor.Grids[kQ].Cell(1, 2), T(30350));
}

TEST_F(OneKeyTest, ChoosingInAListStoresNothingUntilTheCommit) {
  SetKey(0, 0, 0, 0, 0);
  OneKeyEditor editor;
  ASSERT_TRUE(editor.OpenEditor(kK, 1, 1));
  EXPECT_EQ(editor.Combo1[2].Text(), T(30354)) << "selected by the cell's text";
  editor.Choose(OneKeyEditor::kCombo2, 0);  // not the shown editor: ignored
  // Moves the selection in the open list to the menu entry kind. The copy and the cell keep the
  // old value until a commit.
  editor.Choose(2, 1);
  EXPECT_EQ(editor.OneKeyCopy.OneKeys[0].Kind, 0);
  EXPECT_EQ(KeyCell(editor, 0, 1), T(30354));
  // Opening another cell first commits the open one (the grid took the focus).
  EXPECT_TRUE(editor.OpenEditor(kK, 2, 1));
  // The pending choice for row 1 went into key 0 although CommitOneKeyCell was never called here.
  EXPECT_EQ(editor.OneKeyCopy.OneKeys[0].Kind, 1);
  EXPECT_EQ(editor.EditGrid, kK);
  EXPECT_EQ(editor.CurRow[kK], 2);
}

TEST_F(OneKeyTest, CommitWithNoEditorShownChangesNothing) {
  SetKey(0, 0, 0, 0, 0);
  OneKeyEditor editor;
  editor.CommitOneKeyCell();  // no editor ever opened
  ASSERT_TRUE(editor.OpenEditor(kK, 1, 1));
  editor.Choose(2, 1);
  // Hiding the editors drops the pending choice, so the commit after it finds nothing to store.
  editor.HideOneKeyEditors();
  editor.CommitOneKeyCell();
  EXPECT_EQ(editor.OneKeyCopy.OneKeys[0].Kind, 0);
}

TEST_F(OneKeyTest, CallKindEditorOffersTheContactsVoiceCall) {
  UseContact(0, QStringLiteral("Team"), 1, 100);
  UseContact(1, QStringLiteral("Alice"), 0, 200);
  // Lists 1 and 2 are a group and a private contact, and each offers its own voice call beside off
  // and the other kinds. Lists 0 and 9 lead to no contact in use, so the voice call entry is
  // missing.
  const struct {
    int32_t list;
    QStringList offered;
  } cases[] = {
      {1, {T(30350), T(30358), T(30360), T(30361), T(30362)}},
      {2, {T(30350), T(30359), T(30360), T(30361), T(30362)}},
      {0, {T(30350), T(30360), T(30361), T(30362)}},
      {9, {T(30350), T(30360), T(30361), T(30362)}},
  };
  for (const auto& c : cases) {
    SetKey(0, 0, 2, c.list, 5);
    OneKeyEditor editor;
    ASSERT_TRUE(editor.OpenEditor(kK, 1, 5));
    EXPECT_EQ(editor.Shown(), OneKeyEditor::kCombo2);
    EXPECT_EQ(Entries(editor.Combo2), c.offered) << c.list;
    EXPECT_EQ(editor.Combo2.Text(), T(30361));
    // Positions in the short list are not call kinds: with contact 1, kind 5 is at position 3
    // there. The full list is indexed by kind, so it has to be moved along to 5.
    EXPECT_EQ(editor.Combo1[6].selected, 5) << "the full list follows";
  }
}

TEST_F(OneKeyTest, ContentCellOpensForTextAndStatusMessagesOnly) {
  // The line break inside this message is there to show how the cell prints it: as a bar, on one
  // line.
  UsePreset(2, QStringLiteral("Line one\r\nLine two"));
  UsePreset(5, QStringLiteral("Five"));
  UseStatus(1, QStringLiteral("Ready"));
  UseStatus(4, QStringLiteral("Busy"));
  UseContact(0, QStringLiteral("Team"), 1, 100);
  // Call kind decides what the content number refers to: 4 a preset message, 6 a status message.
  // With kinds 5 and 1 the cell shows off and stays closed even though a number is stored. Number
  // 40 lies past the 32 status messages.
  const struct {
    int16_t callKind, content;
    QString shown;
    QStringList offered;  // empty: no editor
    QString selected;
  } cases[] = {
      {4, 2, QStringLiteral("Line one|Line two"), {T(30350), "2", "5"}, "2"},
      {4, 0, T(30350), {T(30350), "2", "5"}, T(30350)},
      {4, 3, T(30350), {T(30350), "2", "5"}, T(30350)},  // a message not in use
      {6, 4, QStringLiteral("Busy"), {T(30350), "1", "4"}, "4"},
      {6, 40, T(30350), {T(30350), "1", "4"}, T(30350)},
      {5, 2, T(30350), {}, {}},
      {1, 2, T(30350), {}, {}},
  };
  for (const auto& c : cases) {
    SetKey(0, 0, 2, 1, c.callKind, c.content);
    OneKeyEditor editor;
    EXPECT_EQ(KeyCell(editor, 0, 6), c.shown) << c.callKind << ' ' << c.content;
    EXPECT_EQ(editor.OpenEditor(kK, 1, 6), !c.offered.isEmpty()) << c.callKind;
    // With no editor open there is no content list to compare.
    if (c.offered.isEmpty()) continue;
    EXPECT_EQ(Entries(editor.Combo1[7]), c.offered);
    EXPECT_EQ(editor.Combo1[7].Text(), c.selected);
  }
}

TEST_F(OneKeyTest, QuickCallListsOfferWhatIsInUse) {
  UseDtmf(3);
  UseDtmf(16);
  // An entry's kind decides whether it is in use. Quick call 4 has kind 3 and code 0 and is still
  // offered as a target, while 1 and 3, which are off, are left out.
  Keys().Q_Call[1] = {1, 16};
  Keys().Q_Call[3] = {3, 0};
  SetKey(0, 0, 1, 4, 0);
  OneKeyEditor editor;
  EXPECT_EQ(editor.Grids[kQ].Cell(1, 1), T(30350));
  EXPECT_EQ(editor.Grids[kQ].Cell(1, 2), T(30350)) << "an entry that is off";
  EXPECT_FALSE(editor.OpenEditor(kQ, 1, 2)) << "no code editor for an entry that is off";
  ASSERT_TRUE(editor.OpenEditor(kQ, 2, 2));
  EXPECT_EQ(Entries(editor.Combo1[1]), (QStringList{T(30350), "3", "16"}));
  EXPECT_EQ(editor.Combo1[1].Text(), QStringLiteral("16"));

  EXPECT_EQ(KeyCell(editor, 0, 4), QStringLiteral("QuickCall 4"));
  ASSERT_TRUE(editor.OpenEditor(kK, 1, 4));
  // For the Combo1 lists, Shown gives the index of the list itself, the same number that Choose
  // takes.
  EXPECT_EQ(editor.Shown(), 5);
  EXPECT_EQ(Entries(editor.Combo1[5]), (QStringList{T(30350), "QuickCall 2", "QuickCall 4"}));
  EXPECT_EQ(editor.Combo1[5].Text(), QStringLiteral("QuickCall 4"));
}

TEST_F(OneKeyTest, QuickCallSwitchedOffShowsOnTheKeyOnlyAfterItsRowIsDrawnAgain) {
  Keys().Q_Call[2] = {1, 0};
  SetKey(0, 0, 1, 3, 0);
  OneKeyEditor editor;
  EXPECT_EQ(KeyCell(editor, 0, 4), QStringLiteral("QuickCall 3"));
  // Committing in the quick-call grid does not redraw the key grid, so the key's cell goes on
  // showing the old name.
  ChooseAndCommit(editor, kQ, 3, 1, T(30350));
  EXPECT_EQ(KeyCell(editor, 0, 4), QStringLiteral("QuickCall 3"));
  ChooseAndCommit(editor, kK, 1, 1, T(30354));  // an edit in the key's row draws it again
  EXPECT_EQ(KeyCell(editor, 0, 4), T(30350));
  // The redrawn cell shows off because quick call 3 is no longer in use, but the key still stores
  // 3: showing off and storing 0 are different things.
  EXPECT_EQ(editor.OneKeyCopy.OneKeys[0].CallList, 3);
}

TEST_F(OneKeyTest, ContactButtonHandsTheContactToThePickerAndStoresOnCommit) {
  UseContact(0, QStringLiteral("Alice"), 0, 200);
  UseContact(6, QStringLiteral("Team"), 1, 100);
  // Name and ID equal those of the entry before, so the call type alone tells them apart. A search
  // by ID only could return the wrong one of the two.
  UseContact(7, QStringLiteral("Team"), 0, 100);  // the same ID as a private contact
  SetKey(2, 0, 2, 1, 2);
  OneKeyEditor editor;
  ASSERT_TRUE(editor.OpenEditor(kK, 3, 4));
  EXPECT_EQ(editor.Shown(), OneKeyEditor::kCommandContact);
  EXPECT_EQ(editor.ContactCaption, QStringLiteral("Alice"));
  EXPECT_EQ(editor.ContactRef, QStringLiteral("200 ") + T(20550));

  editors::PickValues handed;
  // The callback takes the picker's place. It copies the shared pick values while they are as the
  // editor handed them over, then reports that nothing was chosen; caption and contact must stay
  // as they were.
  editor.ContactClick([&] {
    handed = editors::Pick();
    editors::Pick().PickDone = false;  // closed without a choice
  });
  EXPECT_TRUE(handed.PickWithNone);
  EXPECT_EQ(handed.PickName, QStringLiteral("Alice"));
  EXPECT_EQ(handed.PickId, 200);
  EXPECT_EQ(handed.PickCallTypeText, T(20550));
  EXPECT_EQ(editor.ContactCaption, QStringLiteral("Alice"));

  editor.ContactClick([] {
    // Answers with the group contact. Caption, reference and RowContactCode follow at once, while
    // the key's list number waits for the commit, which finds index 6 and stores 7.
    editors::Pick() = {true, QStringLiteral("Team"), 100, T(20551), true};
  });
  EXPECT_EQ(editor.ContactCaption, QStringLiteral("Team"));
  EXPECT_EQ(editor.ContactRef, QStringLiteral("100 ") + T(20551));
  EXPECT_EQ(editor.RowContactCode[2], 100);
  EXPECT_EQ(editor.OneKeyCopy.OneKeys[2].CallList, 1) << "nothing stored before the commit";
  editor.CommitOneKeyCell();
  EXPECT_EQ(editor.OneKeyCopy.OneKeys[2].CallList, 7) << "the group contact, by ID and call type";
  EXPECT_EQ(editor.OneKeyCopy.OneKeys[2].CallKind, 1) << "a voice call to a group is a group call";
  EXPECT_EQ(KeyCell(editor, 2, 4), QStringLiteral("Team"));
}

TEST_F(OneKeyTest, ClearingTheContactEndsAVoiceCallAndKeepsOtherKinds) {
  UseContact(0, QStringLiteral("Alice"), 0, 200);
  // Kind 2 is a voice call and cannot stand without a contact. Kinds 4, 5 and 6 must come through
  // unchanged.
  for (int16_t kind : {int16_t{2}, int16_t{4}, int16_t{5}, int16_t{6}}) {
    SetKey(0, 0, 2, 1, kind, 1);
    OneKeyEditor editor;
    ASSERT_TRUE(editor.OpenEditor(kK, 1, 4));
    // The picker's answer for no contact: the off text as the name and -1 as the ID.
    editor.ContactClick([] { editors::Pick() = {true, T(30350), -1, QString(), true}; });
    editor.Ok();
    EXPECT_EQ(Keys().OneKeys[0].CallList, 0) << kind;
    EXPECT_EQ(Keys().OneKeys[0].CallKind, kind == 2 ? 0 : kind);
  }
}

TEST_F(OneKeyTest, PrivateContactsVoiceCallIsStoredAsAPrivateCallOnOk) {
  UseContact(0, QStringLiteral("Alice"), 0, 200);
  // Kind 1 is a group call, which does not fit the private contact. Building the editor corrects
  // it to 2 in the copy, as the cell text shows.
  SetKey(0, 0, 2, 1, 1);
  OneKeyEditor editor;
  EXPECT_EQ(KeyCell(editor, 0, 5), T(30359));
  EXPECT_EQ(Keys().OneKeys[0].CallKind, 1) << "the working set waits for OK";
  editor.Ok();
  EXPECT_EQ(Keys().OneKeys[0].CallKind, 2);
}

// The bytes of a stored status message.
QByteArray ContentBytes(const model::StatusMessageEntry& s) {
  // The length is given because the field can hold a zero byte in the middle; all 32 bytes have to
  // be compared, padding included.
  return QByteArray(s.Content, sizeof s.Content);
}

TEST_F(OneKeyTest, StatusMessagesAreStoredAsTheRadioHoldsThem) {
  const QString dbcs = QStringLiteral("\u4E2D");
  // A stored message is the text, a zero byte, then spaces up to 32 bytes, which leaves 31 for the
  // text: "abc" gives 3 + 1 + 28. The Chinese character takes two bytes and is never split. After
  // 30 letters it would need bytes 31 and 32 and is dropped; after 29 it just fits. Sixteen of
  // them are cut to 15, or 30 bytes, and the z behind them goes too, although one byte is free.
  const struct {
    QString typed;
    QByteArray stored;
  } cases[] = {
      {"abc", QByteArray("abc") + '\0' + QByteArray(28, ' ')},
      {QString(31, u'x'), QByteArray(31, 'x') + '\0'},
      {QString(32, u'x'), QByteArray(31, 'x') + '\0'},  // the 32nd letter typed is cut off
      {QString(30, u'y') + dbcs, QByteArray(30, 'y') + '\0' + ' '},
      {QString(29, u'y') + dbcs, QByteArray(29, 'y') + platform::ToAnsi(dbcs) + '\0'},
      {QString(16, dbcs[0]) + u'z', platform::ToAnsi(QString(15, dbcs[0])) + '\0' + ' '},
  };
  for (const auto& c : cases) {
    OneKeyEditor editor;
    ASSERT_TRUE(editor.OpenEditor(kS, 3, 1));
    editor.TextChanged(c.typed);
    // The limit already holds while typing, before the commit, and is counted in bytes rather than
    // characters.
    EXPECT_LE(platform::AnsiLength(editor.Text1), 31) << c.typed.toStdString();
    editor.CommitOneKeyCell();
    EXPECT_EQ(editor.OneKeyCopy.S_Content[2].Valid, 1);
    EXPECT_EQ(ContentBytes(editor.OneKeyCopy.S_Content[2]), c.stored) << c.typed.toStdString();
  }
}

TEST_F(OneKeyTest, StatusMessageOfThirtyTwoBytesStaysUntilItsEditorCommits) {
  model::StatusMessageEntry& s = Keys().S_Content[0];
  s.Valid = 1;
  // Fills the field to its last byte, leaving no room for a closing zero, so reading it must stop
  // at the field's size.
  std::memcpy(s.Content, QByteArray(32, 'q').constData(), 32);
  OneKeyEditor editor;
  EXPECT_EQ(editor.Grids[kS].Cell(1, 1), QString(32, u'q'));
  // Opens the neighbouring row, so the OK that follows commits that one. The full message in row 1
  // must keep its 32 bytes.
  ASSERT_TRUE(editor.OpenEditor(kS, 2, 1));
  editor.Ok();
  EXPECT_EQ(ContentBytes(Keys().S_Content[0]), QByteArray(32, 'q'));

  OneKeyEditor again;
  // Now the row's own editor is open. OK commits it without a key typed, and that alone cuts the
  // text to 31 bytes and a zero.
  ASSERT_TRUE(again.OpenEditor(kS, 1, 1));
  again.Ok();
  EXPECT_EQ(ContentBytes(Keys().S_Content[0]), QByteArray(31, 'q') + '\0');
}

TEST_F(OneKeyTest, StatusMessageCommittedEmptyIsNotInUseAndKeepsItsText) {
  UseStatus(5, QStringLiteral("Keep"));
  OneKeyEditor editor;
  ASSERT_TRUE(editor.OpenEditor(kS, 5, 1));
  EXPECT_EQ(editor.Text1, QStringLiteral("Keep"));
  // Spaces alone count as empty. The commit clears the Valid flag and leaves the stored characters
  // as they were, so the cell goes blank while the bytes still read "Keep".
  editor.TextChanged(QStringLiteral("   "));
  editor.CommitOneKeyCell();
  EXPECT_EQ(editor.OneKeyCopy.S_Content[4].Valid, 0);
  EXPECT_EQ(platform::FixedText(editor.OneKeyCopy.S_Content[4].Content), QStringLiteral("Keep"));
  EXPECT_EQ(editor.Grids[kS].Cell(5, 1), QString());
}

TEST_F(OneKeyTest, DamagedValuesOpenShowOffAndSurviveOk) {
  UseContact(kContactLast, QStringLiteral("Last"), 1, 77);
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  Keys().Q_Call[0] = {9, -5};
  Keys().Q_Call[1] = {1, 1};  // quick call 2 in use
  // There are four quick calls, so 7 is out of range.
  SetKey(0, 0, 1, 7, 0);      // quick call 7
  // The limits of int32_t test that a number is checked before it is turned into an index: kMin -
  // 1 would already overflow.
  SetKey(1, 0, 1, kMin, 0);
  SetKey(2, 0, 2, kMax, 4, -32768);
  SetKey(3, 0, 2, kMin, 6, 32767);
  SetKey(4, 0, 2, 10001, 2);
  // List numbers count from 1, so the last valid one is kContactLast + 1. It must still find its
  // contact, unlike the numbers beyond it.
  SetKey(5, 0, 2, kContactLast + 1, 4, 100);  // the last contact; a preset message not in use
  SetKey(6, 0, 2, 1, 6, -1);
  SetKey(7, 9, 2, 1, 3);
  Keys().OneKeys[8].MenuType = -3;
  const model::OneKeyData before = Keys();
  OneKeyEditor editor;
  EXPECT_EQ(editor.Grids[kQ].Cell(1, 1), T(30350));
  EXPECT_EQ(editor.Grids[kQ].Cell(1, 2), T(30350));
  EXPECT_EQ(KeyCell(editor, 0, 4), T(30350));
  EXPECT_EQ(KeyCell(editor, 1, 4), T(30350));
  EXPECT_EQ(KeyCell(editor, 2, 4), QString()) << "no contact in use: an empty name";
  EXPECT_EQ(KeyCell(editor, 2, 6), T(30350));
  EXPECT_EQ(KeyCell(editor, 3, 6), T(30350));
  EXPECT_EQ(KeyCell(editor, 4, 5), T(30350)) << "a voice call without a contact";
  EXPECT_EQ(KeyCell(editor, 5, 4), QStringLiteral("Last"));
  EXPECT_EQ(KeyCell(editor, 5, 6), T(30350));
  EXPECT_EQ(KeyCell(editor, 6, 6), T(30350));
  EXPECT_EQ(KeyCell(editor, 8, 2), T(30350));
  EXPECT_EQ(editor.RowContactCode[2], -1);
  EXPECT_EQ(editor.RowContactCode[5], 77);

  // An editor on such a cell selects its first entry; committing stores it.
  ASSERT_TRUE(editor.OpenEditor(kK, 1, 4));
  EXPECT_EQ(editor.Combo1[5].selected, 0);
  // Committing without a choice stores the selected first entry, so opening the cell is enough to
  // replace the damaged 7 by 0.
  editor.CommitOneKeyCell();
  EXPECT_EQ(editor.OneKeyCopy.OneKeys[0].CallList, 0);
  ASSERT_TRUE(editor.OpenEditor(kK, 3, 4));
  editor.CommitOneKeyCell();
  EXPECT_EQ(editor.OneKeyCopy.OneKeys[2].CallList, 0);
  // This editor is left open on purpose, so that Ok commits it and key 3's content 32767 becomes
  // 0.
  ASSERT_TRUE(editor.OpenEditor(kK, 4, 6));
  EXPECT_EQ(editor.Combo1[7].selected, 0);

  editor.Ok();
  EXPECT_EQ(Keys().OneKeys[1].CallList, kMin) << "never opened: kept";
  EXPECT_EQ(Keys().OneKeys[3].Content_ID, 0) << "its editor was open at OK";
  // List 10001 leads to no contact, so drawing the row had already turned its voice call off in
  // the copy, and OK stored that without the cell being opened.
  EXPECT_EQ(Keys().OneKeys[4].CallKind, 0);
  EXPECT_EQ(Keys().OneKeys[7].CallKind, 3) << "a damaged key kind is drawn, not corrected";
  EXPECT_EQ(Keys().Q_Call[0].Kind, 9);
  // No status message was edited, so that whole block must match the snapshot byte for byte.
  EXPECT_EQ(std::memcmp(&Keys().S_Content, &before.S_Content, sizeof before.S_Content), 0);
}

TEST_F(OneKeyTest, OkStoresTheWholeCopyWithTheOpenEditorAndNothingElseWritesBack) {
  UseDtmf(4);
  SetKey(0, 0, 0, 0, 0);
  const model::OneKeyData before = Keys();
  {
    // The inner block ends this editor's life with one edit committed and one pending. Neither may
    // reach the working set, which the byte comparison after the block confirms.
    OneKeyEditor editor;  // edits, commits, then closed without OK
    ChooseAndCommit(editor, kQ, 1, 1, T(30351));
    ASSERT_TRUE(editor.OpenEditor(kK, 1, 1));
    editor.Choose(2, 1);
  }
  EXPECT_TRUE(SameBytes(Keys(), before));

  OneKeyEditor editor;
  ChooseAndCommit(editor, kQ, 1, 1, T(30351));
  ASSERT_TRUE(editor.OpenEditor(kK, 1, 1));
  editor.Choose(2, 1);
  editor.Ok();
  EXPECT_EQ(Keys().Q_Call[0].Kind, 1);
  // Code 4 is the one DTMF code in use, so the change of kind picked it.
  EXPECT_EQ(Keys().Q_Call[0].Call_ID, 4);
  EXPECT_EQ(Keys().OneKeys[0].Kind, 1) << "the editor still open";
  EXPECT_EQ(Keys().OneKeys[0].Spare1, before.OneKeys[0].Spare1);
}

}  // namespace
}  // namespace settingstest
