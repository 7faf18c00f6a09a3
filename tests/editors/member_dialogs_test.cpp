// The zone and scan-list dialogs as the user meets them, opened from their
// grids of a full data set: rows picked with the mouse and moved with In and
// Out, ordered with the six order buttons, stored with OK or left with
// Cancel. The widgets always show the lists the rules hold, and an In or Out
// moves the one row without filling the lists again.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <cstring>

#include "editor_dialog_fixture.h"
#include "editors/member_lists.h"
#include "editors/scan_list_editor.h"
#include "editors/ui/member_lists_view.h"
#include "model/conversions.h"
#include "model/lang_text.h"
#include "model/ui/combo_helpers.h"
#include "model/ui/list_view_helpers.h"
#include "platform/codec.h"

namespace {

using editors::ui::MemberListDialog;
using editors::ui::RecordEditorDialog;
using editortest::Child;
using editortest::EditorDialogTest;
using editortest::TypeInto;

QTreeWidget* List(QWidget* dialog, int side) {
  return side == 0 ? Child<QTreeWidget>(dialog, "ListView1_0")
                   : Child<QTreeWidget>(dialog, "ListView1_1");
}

// Picks a row (1-based) of a list with the mouse.
void ClickRow(QTreeWidget* tree, int number) {
  QTreeWidgetItem* item = tree->topLevelItem(number - 1);
  ASSERT_NE(item, nullptr) << number;
  tree->scrollToItem(item);
  QApplication::processEvents();
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
}

void Press(QWidget* dialog, const char* button) {
  Child<QPushButton>(dialog, button)->click();
  QApplication::processEvents();
}

std::vector<int> Numbers(const QTreeWidget* tree) {
  std::vector<int> numbers;
  for (int i = 0; i < tree->topLevelItemCount(); ++i)
    numbers.push_back(model::ParseIntOrDefault(tree->topLevelItem(i)->text(0), 0));
  return numbers;
}

// The widgets show exactly what the rules hold: rows, keys and selection.
void ExpectListsAsTheRulesHoldThem(RecordEditorDialog* dialog) {
  const auto& rules = static_cast<const editors::MemberListEditor&>(dialog->Rules());
  EXPECT_EQ(model::ReadListView(List(dialog, 0)).items, rules.Lists().Available().items);
  EXPECT_EQ(model::ReadListView(List(dialog, 1)).items, rules.Lists().Members().items);
  EXPECT_EQ(model::ReadListView(List(dialog, 0)).selected, rules.Lists().Available().selected);
  EXPECT_EQ(model::ReadListView(List(dialog, 1)).selected, rules.Lists().Members().selected);
}

class MemberDialogTest : public EditorDialogTest {
 protected:
  static model::ZoneData& Zone(int row) { return model::Working().Zones[row - 1]; }
  static model::ScanData& Scan(int row) { return model::Working().ScanLists[row - 1]; }
  static void Members(model::ZoneData& zone, std::initializer_list<int> numbers) {
    zone.CH_Index.fill(-1);
    int i = 0;
    for (int n : numbers) zone.CH_Index[i++] = static_cast<int16_t>(n - 1);
    zone.CHs = static_cast<int16_t>(i);
  }
  template <typename T>
  static QByteArray Bytes(const T& table) {
    return QByteArray(reinterpret_cast<const char*>(&table), sizeof table);
  }
};

TEST_F(MemberDialogTest, AZoneIsEditedWithInOutAndTheOrderButtonsAndStoredWithOk) {
  StartWithFullData();
  Members(Zone(3), {40, 30, 10, 20});
  Zone(3).CurWorkCH = 29;
  Zone(3).CurWorkCH_Sub = 9;
  OpenRow(model::kListZones, 3, false, [&](RecordEditorDialog* dialog) {
    EXPECT_EQ(dialog->objectName(), QStringLiteral("Frm_X_Zone"));
    QTreeWidget* available = List(dialog, 0);
    QTreeWidget* members = List(dialog, 1);
    auto* a = Child<QComboBox>(dialog, "Combo1_1");
    auto* b = Child<QComboBox>(dialog, "Combo1_2");
    EXPECT_EQ(Numbers(members), (std::vector<int>{40, 30, 10, 20}));
    EXPECT_EQ(available->topLevelItemCount(), 3996);
    EXPECT_EQ(a->currentText(), QStringLiteral("Channel 30"));
    EXPECT_EQ(b->currentText(), QStringLiteral("Channel 10"));
    // The sort and position columns stay hidden.
    for (QTreeWidget* tree : {available, members}) {
      EXPECT_TRUE(tree->isColumnHidden(editors::kChannelSort));
      EXPECT_TRUE(tree->isColumnHidden(editors::kChannelUpDown));
    }
    ExpectListsAsTheRulesHoldThem(dialog);

    // In with nothing picked says so; an In moves one row and leaves every
    // other row of both lists where it was, the very same items.
    Press(dialog, "CommandIn");
    EXPECT_EQ(notifier_.Texts(), QStringList{model::LangText(99002)});
    QTreeWidgetItem* firstAvailable = available->topLevelItem(0);
    QTreeWidgetItem* firstMember = members->topLevelItem(0);
    ClickRow(available, 5);  // channel 5
    Press(dialog, "CommandIn");
    EXPECT_EQ(available->topLevelItem(0), firstAvailable);
    EXPECT_EQ(members->topLevelItem(0), firstMember);
    EXPECT_EQ(available->currentItem()->text(0), QStringLiteral("6"));
    EXPECT_EQ(Numbers(members), (std::vector<int>{40, 30, 10, 20, 5}));
    EXPECT_EQ(a->count(), 5);
    ExpectListsAsTheRulesHoldThem(dialog);

    // Out of the member in A: A falls to the first member unlike B.
    ClickRow(members, 2);
    Press(dialog, "CommandOut");
    EXPECT_EQ(Numbers(members), (std::vector<int>{40, 10, 20, 5}));
    EXPECT_EQ(available->topLevelItem(available->topLevelItemCount() - 1)->text(0),
              QStringLiteral("30"));
    EXPECT_EQ(a->currentText(), QStringLiteral("Channel 40"));
    ExpectListsAsTheRulesHoldThem(dialog);

    // Up, Down and the sorts.
    ClickRow(members, 4);
    Press(dialog, "Command_Order_2");
    EXPECT_EQ(Numbers(members), (std::vector<int>{40, 10, 5, 20}));
    EXPECT_EQ(members->currentItem()->text(0), QStringLiteral("5"));
    ClickRow(members, 1);
    Press(dialog, "Command_Order_3");
    EXPECT_EQ(Numbers(members), (std::vector<int>{10, 40, 5, 20}));
    ExpectListsAsTheRulesHoldThem(dialog);
    Press(dialog,
          "Command_Order_1");  // by name: "Channel 10" < "Channel 20" < "Channel 40" < "Channel 5"
    EXPECT_EQ(Numbers(members), (std::vector<int>{10, 20, 40, 5}));
    Press(dialog, "Command_Order_0");
    EXPECT_EQ(Numbers(members), (std::vector<int>{5, 10, 20, 40}));
    Press(dialog, "Command_Order_5");
    EXPECT_EQ(available->topLevelItem(0)->text(0), QStringLiteral("1"));
    EXPECT_EQ(available->topLevelItem(1)->text(0), QStringLiteral("100"));
    Press(dialog, "Command_Order_4");
    EXPECT_EQ(available->topLevelItem(1)->text(0), QStringLiteral("2"));
    ExpectListsAsTheRulesHoldThem(dialog);

    auto* name = Child<QLineEdit>(dialog, "Text1_1");
    name->selectAll();
    TypeInto(name, QStringLiteral("Edited zone"));
    dialog->CommandOK->click();
    EXPECT_FALSE(dialog->isVisible());
  });
  EXPECT_EQ(Zone(3).CHs, 4);
  EXPECT_EQ((std::vector<int>(Zone(3).CH_Index.begin(), Zone(3).CH_Index.begin() + 5)),
            (std::vector<int>{4, 9, 19, 39, -1}));
  EXPECT_EQ(Zone(3).CurWorkCH, 39);
  EXPECT_EQ(Zone(3).CurWorkCH_Sub, 9);
  EXPECT_EQ(Cell(model::kListZones, 3, 3), QStringLiteral("Edited zone"));
}

TEST_F(MemberDialogTest, ViewingAZoneAndCancelLeaveTheDataAsItWasButForTheTidy) {
  StartWithFullData();
  Members(Zone(5), {7, 8, 7, 0, 9});
  const QByteArray channels = Bytes(model::Working().Channels);
  const QByteArray scanLists = Bytes(model::Working().ScanLists);
  const QByteArray header = Bytes(model::Working().Header);
  std::array<model::ZoneData, model::kZoneCount> zones = model::Working().Zones;
  OpenRow(model::kListZones, 5, true, [&](RecordEditorDialog* dialog) {
    ClickRow(List(dialog, 0), 1);
    Press(dialog, "CommandIn");
    TypeInto(Child<QLineEdit>(dialog, "Text1_1"), QStringLiteral("x"));
    dialog->CommandCancel->click();
  });
  Members(zones[4], {7, 8, 9});
  EXPECT_EQ(Bytes(model::Working().Zones), Bytes(zones));
  EXPECT_EQ(Bytes(model::Working().Channels), channels);
  EXPECT_EQ(Bytes(model::Working().ScanLists), scanLists);
  EXPECT_EQ(Bytes(model::Working().Header), header);
}

TEST_F(MemberDialogTest, AScanListIsEditedAndStoredWithOk) {
  StartWithFullData();
  // Scan list 4 keeps three channels, 49 to 51; zone 1 (index 0) is the
  // lowest zone that holds them.
  Scan(4).CHs = 3;
  std::fill(Scan(4).CH_Index.begin() + 3, Scan(4).CH_Index.end(), int16_t{-1});
  OpenRow(model::kListScanLists, 4, false, [&](RecordEditorDialog* dialog) {
    EXPECT_EQ(dialog->objectName(), QStringLiteral("Frm_X_Scan"));
    QTreeWidget* available = List(dialog, 0);
    QTreeWidget* members = List(dialog, 1);
    auto* frame = Child<QGroupBox>(dialog, "Frame1");
    auto* mode = Child<QComboBox>(dialog, "Combo1_1");
    auto* priority1 = Child<QComboBox>(dialog, "Combo1_2");
    EXPECT_TRUE(Child<QComboBox>(dialog, "Combo2")->isHidden());
    // A step shows the neighbour's lists whole.
    dialog->Command_Next->click();
    EXPECT_EQ(members->topLevelItemCount(), 50);
    ExpectListsAsTheRulesHoldThem(dialog);
    dialog->Command_Prev->click();
    EXPECT_EQ(members->topLevelItemCount(), 3);
    EXPECT_EQ(available->topLevelItemCount(), 3997);
    EXPECT_FALSE(priority1->isEnabled());

    ClickRow(available, 1);
    Press(dialog, "CommandIn");
    ExpectListsAsTheRulesHoldThem(dialog);
    EXPECT_EQ(priority1->count(), 6);
    EXPECT_EQ(priority1->itemText(5), QStringLiteral("Channel 1"));
    ClickRow(members, 4);
    Press(dialog, "Command_Order_2");
    ExpectListsAsTheRulesHoldThem(dialog);

    // Priority mode "1" by the keyboard: list 1 comes on.
    mode->setFocus(Qt::TabFocusReason);
    QTest::keyClick(mode, Qt::Key_Down);
    EXPECT_TRUE(priority1->isEnabled());
    EXPECT_EQ(Child<QComboBox>(dialog, "Combo1_4")->count(), 6);
    priority1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(priority1, Qt::Key_End);

    // An emptied name disables the frame; a name brings it back.
    auto* name = Child<QLineEdit>(dialog, "Text1");
    name->setFocus(Qt::TabFocusReason);
    name->selectAll();
    QTest::keyClick(name, Qt::Key_Delete);
    EXPECT_FALSE(frame->isEnabled());
    EXPECT_FALSE(members->isEnabled());
    QTest::keyClicks(name, QStringLiteral("Road"));
    EXPECT_TRUE(frame->isEnabled());
    // The settings copy again: mode "none", list 1 off.
    EXPECT_EQ(mode->currentIndex(), 0);
    EXPECT_FALSE(priority1->isEnabled());
    QTest::keyClick(mode, Qt::Key_Down);
    dialog->CommandOK->click();
    EXPECT_FALSE(dialog->isVisible());
  });
  EXPECT_EQ(platform::FixedText(Scan(4).Name), QStringLiteral("Road"));
  // Channel 1 taken in and moved up one place; every member with zone 1.
  EXPECT_EQ(std::vector<int>(Scan(4).CH_Index.begin(), Scan(4).CH_Index.begin() + 5),
            (std::vector<int>{48, 49, 0, 50, -1}));
  EXPECT_EQ(std::vector<int>(Scan(4).Zone_Index.begin(), Scan(4).Zone_Index.begin() + 5),
            (std::vector<int>{0, 0, 0, 0, -1}));
  EXPECT_EQ(Scan(4).ScanSet.Scn_PriorityCh, 1);
  EXPECT_EQ(Scan(4).ScanSet.Scn_PriorityCH1, 0);
}

}  // namespace
