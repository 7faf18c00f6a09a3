#pragma once

// Pieces the settings dialogs' widget classes share: a choice list's entries
// as an item model (one model may serve several lists), a filtered text box
// in which the clipboard keys work, the captions of a caption table, and the
// showing of a rule's box and list state in the widgets.

#include <QAbstractListModel>
#include <vector>

#include "editors/record_editor.h"
#include "editors/ui/editor_text_box.h"
#include "model/combo_list.h"
#include "settings/caption_table.h"

class QComboBox;
class QGridLayout;

namespace settings::ui {

// The entries of a choice list: text (display) and item value (user role).
class ChoiceListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  using QAbstractListModel::QAbstractListModel;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  // Takes the entries; the model is reset only when they differ.
  void SetEntries(const std::vector<model::ComboEntry>& entries);

 private:
  std::vector<model::ComboEntry> entries_;
};

// A choice list over its own model (or a shared one, `model`), with Enter
// moving the focus on.
QComboBox* MakeChoiceList(QWidget* parent, const char* name, ChoiceListModel* model = nullptr);
// Shows a rule's list in its widget: the entries (when the list owns its
// model), the selection and the enabled state, without signals.
void ShowChoiceList(QComboBox* box, const model::ComboBoxState& list, bool enabled);
void ShowSelection(QComboBox* box, int selected, bool enabled);

// A filtered box in which Ctrl+C, Ctrl+V and Ctrl+X work; what is pasted is
// filtered by the box's class like every other text that comes in.
class ClipboardTextBox : public editors::ui::EditorTextBox {
  Q_OBJECT

 public:
  using EditorTextBox::EditorTextBox;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// Shows a rule's box in its widget: the text as the rules hold it (even
// where the filter would not let it in), the length limit and the enabled state.
void ShowTextBox(editors::ui::EditorTextBox* box, const editors::TextBox& state);

// Adds a row to a two-column grid: a label of that object name right-aligned
// beside its control (no label when the name is empty).
void AddLabelledRow(QGridLayout* grid, const QString& labelName, QWidget* control);

// Sets each caption of the table on the form's control of that name (a
// label, group box, check box, or the form's own title); controls the form
// does not have are passed over.
void SetCaptions(QWidget* form, const CaptionTable& table);

}  // namespace settings::ui
