/*
 * Carries the load, the event handling and the save sequence that the concrete editors plug their
 * own steps into. Open and every Previous or Next go through Load, which takes the row from the
 * shared list positions and calls FillLists and ShowRecord. User events change the boxes and
 * choice lists here first and then call the editor's own rule. Save runs its steps in a fixed
 * order, because the checks rely on the leave rules and the fixer on the stored record.
 */
#include "editors/record_editor.h"

#include "model/grid_layout.h"
#include "model/grid_observer.h"
#include "model/lang_text.h"
#include "model/list_kind.h"
#include "model/list_positions.h"
#include "model/new_data.h"
#include "model/text_trim.h"
#include "platform/notifier.h"

namespace editors {

RecordEditor::RecordEditor(int16_t kind, int titleId) : kind_(kind), titleId_(titleId) {}

int RecordEditor::AddBox(TextBox box) {
  boxes_.push_back(std::move(box));
  return static_cast<int>(boxes_.size()) - 1;
}

int RecordEditor::AddCombo(ComboBox combo) {
  combos_.push_back(std::move(combo));
  return static_cast<int>(combos_.size()) - 1;
}

int32_t RecordEditor::LastRow() const { return model::GridRowCount(kind_) - 1; }

int32_t RecordEditor::RecordIndex() const { return model::RecordIndexOfRow(kind_, row_, page_); }

QString RecordEditor::Title() const {
  return model::LangText(titleId_) + QStringLiteral("---") +
         model::RowLabelText(kind_, row_, page_);
}

QString RecordEditor::WidestTitle() const {
  // The last row has the longest label of every kind.
  return model::LangText(titleId_) + QStringLiteral("---") +
         model::RowLabelText(kind_, LastRow(), page_);
}

bool RecordEditor::Open() {
  const int32_t row = model::Positions().CurListRow[kind_];
  if (!OpensOn(row)) return false;
  Load();
  return true;
}

void RecordEditor::Load() {
  const model::ListPositions& positions = model::Positions();
  row_ = positions.CurListRow[kind_];
  // Other kinds have no pages and use 0.
  page_ = kind_ == model::kListDmrIds ? positions.CurDmrIdPage : 0;
  FillLists();
  ShowRecord();
  // Both are set again on each load, since the row left behind may have disabled one.
  previousEnabled_ = true;
  nextEnabled_ = true;
  if (row_ <= 1)
    previousEnabled_ = false;
  else if (row_ >= LastRow())
    nextEnabled_ = false;
}

void RecordEditor::TextChanged(int box, const QString& text) {
  TextBox& b = BoxAt(box);
  QString t = FilterText(b.keys, text);
  if (b.maxLength > 0) t.truncate(b.maxLength);
  if (b.byteLimit > 0) {
    if (b.multiLine) {
      // Measured as the record holds it; a cut between CR and LF drops the CR.
      QString record = ByteLengthCut(LinesToRecord(t), b.byteLimit);
      if (record.endsWith(u'\r')) record.chop(1);
      t = LinesToBox(record);
    } else {
      t = ByteLengthCut(t, b.byteLimit);
    }
  }
  // The text is final before the editor's rule runs, so the rule reads the filtered and cut form.
  b.text = t;
  OnTextChanged(box);
}

void RecordEditor::GotFocus(int box) {
  focusedBox_ = box;
  TextBox& b = BoxAt(box);
  // Setting the default name does not call OnTextChanged; an editor that must react to it does so
  // in OnGotFocus, which runs next.
  if (b.defaultName && model::RTrimAtNull(b.text).isEmpty()) b.text = b.defaultName(RecordIndex());
  OnGotFocus(box);
}

void RecordEditor::LostFocus(int box) {
  // The test keeps the new box when its focus gain arrives before the old box's loss.
  if (focusedBox_ == box) focusedBox_ = -1;
  OnLostFocus(box);
}

void RecordEditor::ComboChosen(int combo, int index) {
  model::ComboBoxState& list = ComboAt(combo).list;
  if (index < 0 || index >= static_cast<int>(list.entries.size())) return;
  list.selected = index;
  OnComboChosen(combo);
}

void RecordEditor::ComboGotFocus(int combo) {
  if (combo >= 0 && combo < static_cast<int>(combos_.size())) focusedCombo_ = combo;
}

void RecordEditor::ComboLostFocus(int combo) {
  if (focusedCombo_ == combo) focusedCombo_ = -1;
  OnComboLostFocus(combo);
}

SaveResult RecordEditor::Save(SaveMode mode) {
  // Tested before any rule runs, so a forbidden step leaves the entries untouched.
  if ((mode == SaveMode::Previous && !previousEnabled_) ||
      (mode == SaveMode::Next && !nextEnabled_))
    return SaveResult::Refused;
  saveMode_ = mode;
  if (focusedBox_ >= 0) OnLostFocus(focusedBox_);
  if (focusedCombo_ >= 0) OnComboLostFocus(focusedCombo_);
  RunSaveRules();
  // Must be read before MarkNotInUse or StoreEntries overwrites the flag in the record.
  const int16_t oldUseFlag = UseFlag();
  if (KeyIsEmpty()) {
    if (!KeepsRowWhenEmpty()) MarkNotInUse();
  } else {
    if (!CheckEntries()) return SaveResult::Refused;
    StoreEntries();
  }
  // Runs for a record just marked not in use as well as for a stored one.
  FixReferences(oldUseFlag);
  if (mode == SaveMode::Ok) return SaveResult::Closed;
  model::RenderGridRow(kind_, row_);
  // The step goes into the shared positions because Load reads the row from there. The grid row is
  // drawn before that, while row_ is still the row just saved.
  model::Positions().CurListRow[kind_] = row_ + (mode == SaveMode::Previous ? -1 : 1);
  Load();
  return SaveResult::Stepped;
}

bool RecordEditor::Refuse(const QString& text) {
  platform::MsgBox(text);
  return false;
}

}  // namespace editors
