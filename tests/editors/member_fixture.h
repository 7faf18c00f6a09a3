#pragma once

// Zone and scan-list editor tests start from new data with a few channels in
// use and build their zones and scan lists by channel numbers (1-based).

#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include "editor_fixture.h"
#include "editors/member_lists.h"
#include "model/conversions.h"
#include "model/list_view_items.h"

namespace editortest {

// A save of a zone or scan-list editor: the data before it, what the user
// does, how the save ends, the messages shown and what the data holds after.
template <typename Editor>
struct SaveCase {
  const char* what;
  std::function<void()> setup;
  std::function<void(Editor&)> act;
  editors::SaveResult result;
  QStringList messages;
  std::function<void()> check;
};

class MemberEditorTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    UseChannels(10);
  }

  static model::CHData& Channel(int number) { return model::Working().Channels[number - 1]; }
  static model::ZoneData& Zone(int row) { return model::Working().Zones[row - 1]; }
  static model::ScanData& Scan(int row) { return model::Working().ScanLists[row - 1]; }

  // Memory channels 1 to count in use, named "CH n"; the others not.
  static void UseChannels(int count) {
    for (int n = 1; n <= model::kMemoryChannelCount; ++n) {
      Channel(n).Valid = n <= count ? 1 : 0;
      if (n <= count) editors::StoreFieldText(Channel(n).Name, QStringLiteral("CH %1").arg(n));
    }
  }
  static void NameChannel(int number, const QString& name) {
    editors::StoreFieldText(Channel(number).Name, name);
  }
  // A zone in use with these members (channel numbers, stored as indexes;
  // 0 stores -1) and A and B channel numbers.
  static void UseZone(int row, const QString& name, std::initializer_list<int> members, int a = 1,
                      int b = 1) {
    model::ZoneData& zone = Zone(row);
    zone.Valid = 1;
    editors::StoreFieldText(zone.ZoneName, name);
    zone.CH_Index.fill(-1);
    int i = 0;
    for (int n : members) zone.CH_Index[i++] = static_cast<int16_t>(n - 1);
    zone.CHs = static_cast<int16_t>(i);
    zone.CurWorkCH = static_cast<int16_t>(a - 1);
    zone.CurWorkCH_Sub = static_cast<int16_t>(b - 1);
  }
  // A scan list in use with these members: (zone row, channel number).
  static void UseScan(int row, const QString& name,
                      std::initializer_list<std::pair<int, int>> members) {
    model::ScanData& scan = Scan(row);
    scan.Valid = 1;
    editors::StoreFieldText(scan.Name, name);
    scan.CH_Index.fill(-1);
    scan.Zone_Index.fill(-1);
    int i = 0;
    for (const auto& [zone, channel] : members) {
      scan.Zone_Index[i] = static_cast<int16_t>(zone - 1);
      scan.CH_Index[i++] = static_cast<int16_t>(channel - 1);
    }
    scan.CHs = static_cast<int16_t>(i);
  }

  // The channel numbers of a list's rows, in order.
  static std::vector<int> Numbers(const model::ListViewState& list) {
    std::vector<int> numbers;
    for (const model::ListViewItem& item : list.items)
      numbers.push_back(model::ParseIntOrDefault(item.main.text, 0));
    return numbers;
  }
  // The texts of a choice list's entries and its selected entry's text.
  static QStringList Texts(const model::ComboBoxState& list) {
    QStringList texts;
    for (const model::ComboEntry& e : list.entries) texts << e.text;
    return texts;
  }
  // Selects the row of a channel in a list (0 when it is not there).
  static int RowOf(const model::ListViewState& list, int channel) {
    const std::vector<int> numbers = Numbers(list);
    for (size_t i = 0; i < numbers.size(); ++i)
      if (numbers[i] == channel) return static_cast<int>(i) + 1;
    return 0;
  }
  // Runs each case on `row` from the data `start` makes, pressing OK; a
  // refused save leaves the member list as shown.
  template <typename Editor>
  void RunSaveCases(std::span<const SaveCase<Editor>> cases, int row,
                    const std::function<void()>& start) {
    for (const SaveCase<Editor>& c : cases) {
      SCOPED_TRACE(c.what);
      model::InitAllData();
      start();
      notifier_.Clear();
      c.setup();
      auto editor = OpenOn<Editor>(row);
      c.act(*editor);
      const std::vector<int> shown = Numbers(editor->Lists().Members());
      EXPECT_EQ(editor->Save(editors::SaveMode::Ok), c.result);
      EXPECT_EQ(Messages(), c.messages);
      if (c.result == editors::SaveResult::Refused) {
        EXPECT_EQ(Numbers(editor->Lists().Members()), shown);
      }
      c.check();
    }
  }
  // Takes the first available row in until the member list holds `count`
  // rows, then checks that one more In is ignored without a message.
  void FillToTheLimit(editors::MemberListEditor& editor, size_t count) {
    while (editor.Lists().Members().items.size() < count) {
      editor.SelectAvailable(1);
      ASSERT_TRUE(editor.In());
    }
    ASSERT_FALSE(editor.Lists().Available().items.empty());
    editor.SelectAvailable(1);
    EXPECT_FALSE(editor.In());
    EXPECT_EQ(Messages(), QStringList());
    EXPECT_EQ(editor.Lists().Members().items.size(), count);
  }

  // Moves channels in or out one after another, as the user does by
  // selecting each and pressing In (or Out).
  static void MoveIn(editors::MemberListEditor& editor, std::initializer_list<int> channels) {
    for (int c : channels) {
      editor.SelectAvailable(RowOf(editor.Lists().Available(), c));
      EXPECT_TRUE(editor.In()) << "channel " << c;
    }
  }
  static void MoveOut(editors::MemberListEditor& editor, std::initializer_list<int> channels) {
    for (int c : channels) {
      editor.SelectMember(RowOf(editor.Lists().Members(), c));
      EXPECT_TRUE(editor.Out()) << "channel " << c;
    }
  }
};

}  // namespace editortest
