#pragma once

// The dialog every record editor shows: a form of labelled controls over the
// rules of an editors::RecordEditor, and the buttons OK, Cancel, "&Previous"
// and "&Next". The dialog holds no rules of its own: it shows the rules'
// state (title, texts, lists, enabling) after every event and forwards the
// events of its controls (a change, gaining and losing the focus, a choice,
// the buttons).
//
// The form is a table of FormField rows: each control with its label, the
// label right-aligned beside the control (or above it), so that a longer
// translation makes the dialog wider rather than cutting a caption. The
// widths the table gives in twips and the window's designed size are minimum
// sizes. The dialog is centred on its owner, cannot be resized by the user,
// and takes the size its layout needs. Enter presses OK (a filtered box
// takes Enter to move the focus on instead), Esc and the close box cancel.
//
// A new editor: its rules derive from editors::RecordEditor; its dialog
// derives from this class, hands over its rules and calls BuildForm with its
// field table in its constructor; RecordEditors() (record_editor_table.h)
// gets one row for the list kind. A form that is more than one column of
// fields lays them out itself (ArrangeFields), and controls of its own
// beyond the table are shown by LoadOwnControls and ShowOwnControls (the
// zone and scan list dialogs' channel lists, MemberListDialog).

#include <QDialog>
#include <QList>
#include <memory>
#include <span>
#include <vector>

#include "editors/record_editor.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;

namespace editors::ui {

// One row of an editor's form.
struct FormField {
  enum class Control { Text, Combo };
  Control control = Control::Text;
  // The box or choice list of the rules the control shows.
  int index = 0;
  // Object names of the control and its label ("Text1_0", "Label1_0"); the
  // label's text id (section OTHER). A field without label has no label name.
  const char* name = nullptr;
  const char* labelName = nullptr;
  int labelId = 0;
  // The control's designed width and height (0: the control's own).
  int widthTwips = 0;
  int heightTwips = 0;
  bool centred = false;
  // The label stands above its control instead of left of it.
  bool labelAbove = false;
};

class RecordEditorDialog : public QDialog {
  Q_OBJECT

 public:
  ~RecordEditorDialog() override;

  // Whether the rules opened on a row; a dialog that did not is not shown.
  bool IsOpen() const { return open_; }
  editors::RecordEditor& Rules() { return *rules_; }
  // The title id and the label ids of the form, for the language test.
  virtual std::vector<int> CaptionIds() const;

  // The widget of a box or a choice list of the rules.
  QWidget* BoxWidget(int box) const { return boxes_.at(static_cast<size_t>(box)); }
  QComboBox* ComboWidget(int combo) const { return combos_.at(static_cast<size_t>(combo)); }

  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;
  QPushButton* Command_Prev = nullptr;
  QPushButton* Command_Next = nullptr;

  void done(int result) override;

 protected:
  RecordEditorDialog(std::unique_ptr<editors::RecordEditor> rules, QWidget* parent);

  // Builds the form and the buttons, opens the rules on the current row and
  // shows it. `windowTwips` is the designed size of the window.
  void BuildForm(std::span<const FormField> fields, QSize windowTwips);
  // Captions beyond the title, the labels and OK and Cancel, set at every load.
  virtual void SetCaptions() {}
  // The buttons' row, for a dialog that adds a button of its own.
  QLayout* ButtonRow() const { return buttonRow_; }

  // A field of the table as built: its row, its label (nullptr: none) and its control.
  struct BuiltField {
    const FormField* field;
    QLabel* label;
    QWidget* control;
  };
  // Lays the fields out above the buttons and puts their controls in Tab
  // order (`tabChain` comes in table order; the buttons follow it). By
  // default one grid of rows, in table order, each label right-aligned beside
  // its control or above it. A dialog with controls of its own beyond the
  // table places them here too.
  virtual QLayout* ArrangeFields(const std::vector<BuiltField>& fields, QList<QWidget*>& tabChain);
  // Controls of a dialog's own beyond the table: shown whole at every load
  // (LoadOwnControls) and brought up to date after every event (ShowOwnControls).
  virtual void LoadOwnControls() {}
  virtual void ShowOwnControls() {}
  // Shows the rules' state in the controls after an event of the dialog's own.
  void ShowControls();
  // OK, Previous or Next: by default the rules save at once. A dialog that
  // saves later calls ShowSaveResult with the outcome when it has saved.
  virtual void Step(editors::SaveMode mode);
  void ShowSaveResult(editors::SaveResult result);

  void showEvent(QShowEvent* event) override;

 private:
  struct Label {
    QLabel* label;
    int textId;
    QWidget* control;
  };

  QWidget* MakeControl(const FormField& field);
  void Twips(QWidget* widget, int widthTwips, int heightTwips) const;
  void FitSize(QSize windowTwips);
  // The whole state at every load (title and captions too); ShowControls
  // shows the controls alone after an event.
  void ShowState();
  void ShowBox(int box);
  void ShowCombo(int combo);
  void BoxChanged(int box, const QString& text);
  void BoxEntered(int box);
  void BoxLeft(int box);
  // A choice list gains or loses the focus: the rules learn which control
  // holds it and run the list's leave rule.
  void ComboEntered(int combo);
  void ComboLeft(int combo);
  // Runs the gain-focus rule of the box that holds the focus, when the rules
  // do not know it yet or `again` is set (a step loaded another record); a
  // choice list that holds the focus is made known to the rules.
  void EnterFocusedBox(bool again);

  std::unique_ptr<editors::RecordEditor> rules_;
  QLayout* buttonRow_ = nullptr;
  std::vector<QWidget*> boxes_;
  std::vector<QComboBox*> combos_;
  std::vector<Label> labels_;
  bool open_ = false;
  bool closing_ = false;
};

}  // namespace editors::ui
