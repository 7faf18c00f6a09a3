/*
 * Carries the state that the dialogs' rules hold into Qt widgets. The Show functions block the
 * widget's signals, so a refresh is not taken for a choice or typing by the user. Lists draw on a
 * ChoiceListModel that is either a child of its combo box or shared among several, and that
 * parentage decides who fills it. Captions reach the widgets through their object names.
 */
#include "settings/ui/settings_widgets.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>

#include "model/lang_text.h"
#include "model/ui/enter_moves_on.h"

namespace settings::ui {

int ChoiceListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant ChoiceListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= static_cast<int>(entries_.size())) return {};
  const model::ComboEntry& entry = entries_[static_cast<size_t>(index.row())];
  if (role == Qt::DisplayRole || role == Qt::EditRole) return entry.text;
  if (role == Qt::UserRole) return entry.value;
  return {};
}

void ChoiceListModel::SetEntries(const std::vector<model::ComboEntry>& entries) {
  // A reset makes a combo box lose its current choice, so equal entries leave the model alone.
  if (entries == entries_) return;
  beginResetModel();
  entries_ = entries;
  endResetModel();
}

QComboBox* MakeChoiceList(QWidget* parent, const char* name, ChoiceListModel* model) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QLatin1String(name));
  // The box's own model is its child and dies with it; a shared one stays with its owner, as
  // setModel takes no ownership.
  box->setModel(model ? model : new ChoiceListModel(box));
  model::EnterMovesFocusOn(box);
  return box;
}

void ShowSelection(QComboBox* box, int selected, bool enabled) {
  const QSignalBlocker block(box);
  if (box->currentIndex() != selected) box->setCurrentIndex(selected);
  box->setEnabled(enabled);
}

void ShowChoiceList(QComboBox* box, const model::ComboBoxState& list, bool enabled) {
  // Only a model that is the box's child is filled here; whoever shares a model among lists must
  // call SetEntries on it. The entries go in before the selection, which is an index into them.
  if (auto* own = qobject_cast<ChoiceListModel*>(box->model()); own && own->parent() == box) {
    const QSignalBlocker block(box);
    own->SetEntries(list.entries);
  }
  ShowSelection(box, list.selected, enabled);
}

void ClipboardTextBox::keyPressEvent(QKeyEvent* event) {
  // The box's validator filters what the clipboard brings.
  if (event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Copy) ||
      event->matches(QKeySequence::Paste)) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  EditorTextBox::keyPressEvent(event);
}

void ShowTextBox(editors::ui::EditorTextBox* box, const editors::TextBox& state) {
  const QSignalBlocker block(box);
  if (box->text() != state.text) {
    // Filter and limit are lifted while the text goes in, or the filter could alter it and an old,
    // shorter limit would cut it.
    const QValidator* filter = box->validator();
    box->setValidator(nullptr);
    box->setMaxLength(32767);
    box->setText(state.text);
    box->setValidator(filter);
  }
  box->setMaxLength(state.maxLength > 0 ? state.maxLength : 32767);
  box->setEnabled(state.enabled);
}

void AddLabelledRow(QGridLayout* grid, const QString& labelName, QWidget* control) {
  // An empty QGridLayout already counts one row, so the first control goes to row 1.
  const int row = grid->rowCount();
  if (!labelName.isEmpty()) {
    auto* label = new QLabel(control->parentWidget());
    label->setObjectName(labelName);
    label->setBuddy(control);
    grid->addWidget(label, row, 0, Qt::AlignRight | Qt::AlignVCenter);
  }
  grid->addWidget(control, row, 1);
}

void SetCaptions(QWidget* form, const CaptionTable& table) {
  for (const CaptionId& caption : table) {
    const QString text = model::LangText(caption.labelId);
    const QLatin1String name(caption.control);
    if (form->objectName() == name) {
      form->setWindowTitle(text);
      continue;
    }
    // A name that is not found gives null, which fails all three casts, so nothing is set.
    QWidget* control = form->findChild<QWidget*>(name);
    if (auto* label = qobject_cast<QLabel*>(control))
      label->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(control))
      group->setTitle(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
      button->setText(text);
  }
}

}  // namespace settings::ui
