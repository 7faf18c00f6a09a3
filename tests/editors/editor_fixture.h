#pragma once

// Record editor tests start from new data with the shell's hooks (the shell
// fixture), a recorder of the message boxes, and a log of the grids and rows
// the editors have drawn again.

#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <utility>
#include <vector>

#include "editors/record_editor.h"
#include "model/data_set.h"
#include "model/grid_observer.h"
#include "model/key_text.h"
#include "model/list_positions.h"
#include "platform/codec.h"
#include "shell/shell_fixture.h"

namespace editortest {

// The indexes of the DMR ID list entries that carry a friend mark.
inline std::vector<int32_t> MarkedDmrIds() {
  std::vector<int32_t> marked;
  const auto& list = model::Working().RX_Contacts;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].MyFriend != 0) marked.push_back(static_cast<int32_t>(i));
  return marked;
}

class GridLog : public model::GridObserver {
 public:
  void ReShowGrid(int16_t kind) override { grids.push_back(kind); }
  void RenderGridRow(int16_t kind, int32_t row) override { rows.emplace_back(kind, row); }
  std::vector<int16_t> grids;
  std::vector<std::pair<int16_t, int32_t>> rows;
};

class EditorTest : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    previousObserver_ = model::CurrentGridObserver();
    model::SetGridObserver(&grids_);
    model::SetKeySecondsClock([] { return 7; });
  }
  void TearDown() override {
    model::SetKeySecondsClock({});
    model::SetGridObserver(previousObserver_);
    ShellTest::TearDown();
  }

  // An editor of type E opened on a row of its kind.
  template <typename E>
  static std::unique_ptr<E> OpenOn(int32_t row) {
    auto editor = std::make_unique<E>();
    model::Positions().CurListRow[editor->Kind()] = row;
    EXPECT_TRUE(editor->Open()) << "row " << row;
    return editor;
  }
  // The user enters a box, gives it a whole new text and leaves it.
  static void Type(editors::RecordEditor& editor, int box, const QString& text) {
    editor.GotFocus(box);
    editor.TextChanged(box, text);
    editor.LostFocus(box);
  }
  static int32_t CurrentRow(int16_t kind) { return model::Positions().CurListRow[kind]; }
  static model::PCData& RadioId(int row) { return model::Working().RadioIds[row - 1]; }
  static void UseRadioId(int row, int32_t code, const QString& name, int16_t cc = 0) {
    RadioId(row).Valid = 1;
    RadioId(row).Code = code;
    RadioId(row).CC = cc;
    editors::StoreFieldText(RadioId(row).Name, name);
  }
  QStringList Messages() const { return notifier_.Texts(); }

  GridLog grids_;

 private:
  model::GridObserver* previousObserver_ = nullptr;
};

}  // namespace editortest
