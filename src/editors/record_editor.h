#pragma once

// The rules every record editor shares, without a widget. An editor edits the
// record of one grid row: the kind's current row of model::Positions() (the
// DMR ID list adds its page). It loads that record into its boxes, reacts to
// the events of its boxes and choice lists (change, focus gained, focus lost,
// a choice made), and stores the record on OK, Previous or Next through one
// save skeleton:
//
//   1. the leave rule of the box or choice list that holds the focus, then
//      the editor's own save rules (a save started from the keyboard leaves
//      the focus where it was, a click would have moved it);
//   2. the record's use flag is remembered for the fixer;
//   3. an empty key field (ID, number, name, frequency or text) marks the
//      record not in use, except on rows the editor keeps (the VFO rows);
//   4. otherwise the checks run in their order; the first that fails shows
//      its message, and the save ends with nothing stored and the entries
//      kept, the editor staying on its row;
//   5. the entries are stored;
//   6. the kind's fixer runs with the remembered use flag;
//   7. OK closes; Previous and Next have the row drawn again in the main
//      window's grid, step the kind's current row and load again.
//
// A concrete editor names its boxes and choice lists in its constructor
// (AddBox, AddCombo) and fills in the steps it has (the virtual functions
// below). Its dialog (editors/ui) only shows the state and forwards events;
// tests drive the editor directly. Events reach the rules only from the user:
// the load and the rules themselves set texts and selections without any
// rule running. Where setting a value must run another rule, the rule that
// sets it calls that one explicitly.

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "editors/key_filter.h"
#include "model/combo_list.h"
#include "platform/codec.h"

namespace editors {

// The button that started a save: 0 OK, 1 Previous, 2 Next.
enum class SaveMode : int16_t { Ok = 0, Previous = 1, Next = 2 };

// How a save ended: refused (nothing stored, the entries stay), stepped to
// the neighbour row and loaded it, or done so that the dialog closes.
enum class SaveResult { Refused, Stepped, Closed };

// One text box as the rules see it.
struct TextBox {
  QString text{};
  // The most characters the box takes (0: no limit).
  int maxLength = 0;
  KeyClass keys = KeyClass::Free;
  // The byte-length cut on every change, to this many ANSI bytes (0: none).
  int byteLimit = 0;
  // Several lines, shown with "\n"; the byte-length cut counts a line end as
  // the CR LF pair the record holds.
  bool multiLine = false;
  // Gaining the focus selects the whole text.
  bool selectOnFocus = true;
  // Gaining the focus with an empty text (after RTrimAtNull) fills in this
  // default name of the record index first (nullptr: no default name).
  std::function<QString(int32_t index)> defaultName{};
  bool enabled = true;
  bool visible = true;
};

// One choice list as the rules see it.
struct ComboBox {
  model::ComboBoxState list{};
  bool enabled = true;
  bool visible = true;
};

class RecordEditor {
 public:
  virtual ~RecordEditor() = default;
  RecordEditor(const RecordEditor&) = delete;
  RecordEditor& operator=(const RecordEditor&) = delete;

  int16_t Kind() const { return kind_; }
  // The text id of the dialog's title (section OTHER).
  int TitleId() const { return titleId_; }

  // Opens the editor on the kind's current row and loads it: the choice
  // lists, the record, Previous and Next. False, with nothing loaded, when
  // the editor does not open on that row (OpensOn).
  bool Open();

  // The row (1-based) on show, the last row of the kind, the record index.
  int32_t Row() const { return row_; }
  int32_t LastRow() const;
  int32_t RecordIndex() const;
  // The title: the title text, "---", the row label.
  virtual QString Title() const;
  // The title of the kind's last row, for a dialog that sizes itself once.
  QString WidestTitle() const;
  bool PreviousEnabled() const { return previousEnabled_; }
  bool NextEnabled() const { return nextEnabled_; }
  SaveMode CurrentSaveMode() const { return saveMode_; }

  const std::vector<TextBox>& Boxes() const { return boxes_; }
  const TextBox& Box(int box) const { return boxes_.at(static_cast<size_t>(box)); }
  const std::vector<ComboBox>& Combos() const { return combos_; }
  const ComboBox& Combo(int combo) const { return combos_.at(static_cast<size_t>(combo)); }
  // The box or the choice list that holds the focus, -1 none.
  int FocusedBox() const { return focusedBox_; }
  int FocusedCombo() const { return focusedCombo_; }

  // Events of the dialog. A change is the box's whole new text, however it
  // came in: it is filtered by the box's class, held to its length and cut
  // to its byte limit.
  void TextChanged(int box, const QString& text);
  void GotFocus(int box);
  void LostFocus(int box);
  void ComboChosen(int combo, int index);
  // A choice list gains or loses the focus within the dialog.
  void ComboGotFocus(int combo);
  void ComboLostFocus(int combo);
  // OK, Previous or Next. A step the buttons' enabling forbids is refused
  // at once, so the row never leaves the table.
  SaveResult Save(SaveMode mode);

 protected:
  RecordEditor(int16_t kind, int titleId);

  // The editor's controls, named in its constructor; each returns its index.
  int AddBox(TextBox box);
  int AddCombo(ComboBox combo);
  TextBox& BoxAt(int box) { return boxes_.at(static_cast<size_t>(box)); }
  ComboBox& ComboAt(int combo) { return combos_.at(static_cast<size_t>(combo)); }
  QString& Text(int box) { return BoxAt(box).text; }
  const QString& Text(int box) const { return Box(box).text; }

  // Whether the editor opens on a row: by default one of the kind's rows.
  virtual bool OpensOn(int32_t row) const { return row >= 1 && row <= LastRow(); }

  // Load steps: the choice lists (rebuilt at every load), then the record.
  virtual void FillLists() {}
  virtual void ShowRecord() = 0;

  // Box rules beyond the shared ones (select on focus, default name).
  virtual void OnGotFocus(int box) { (void)box; }
  virtual void OnLostFocus(int box) { (void)box; }
  // After a box took its new text (filtered and cut) from the user.
  virtual void OnTextChanged(int box) { (void)box; }
  // After the user chose an entry of a choice list.
  virtual void OnComboChosen(int combo) { (void)combo; }
  // A choice list's leave rule (none by default).
  virtual void OnComboLostFocus(int combo) { (void)combo; }

  // Save steps (see the top of this file).
  virtual void RunSaveRules() {}
  virtual int16_t UseFlag() const { return 1; }
  virtual bool KeyIsEmpty() const { return false; }
  virtual bool KeepsRowWhenEmpty() const { return false; }
  virtual void MarkNotInUse() {}
  virtual bool CheckEntries() { return true; }
  virtual void StoreEntries() = 0;
  virtual void FixReferences(int16_t oldUseFlag) { (void)oldUseFlag; }

  // Shows the refusal of a check (one text, OK only, no icon) and returns
  // false, for `return Refuse(model::LangText(99000));`.
  static bool Refuse(const QString& text);

 private:
  void Load();

  int16_t kind_;
  int titleId_;
  int32_t row_ = 0;
  int16_t page_ = 0;
  bool previousEnabled_ = false;
  bool nextEnabled_ = false;
  SaveMode saveMode_ = SaveMode::Ok;
  int focusedBox_ = -1;
  int focusedCombo_ = -1;
  std::vector<TextBox> boxes_;
  std::vector<ComboBox> combos_;
};

// Stores a name or text in a record's fixed-width field: the text's ANSI
// bytes, a 0 byte when it is shorter than the field, blanks after it.
template <size_t N>
void StoreFieldText(char (&field)[N], const QString& text) {
  platform::SetFixedText(field, text + QChar(u'\0'));
}

}  // namespace editors
