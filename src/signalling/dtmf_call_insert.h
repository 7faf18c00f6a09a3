#pragma once

// The rules of the DTMF special-call insert, without a widget. Opened over
// the DTMF dialog, it builds a called-party code (called code, separator, own
// ID) or an ANI code (separator, own ID) and OK writes it into the code box
// the DTMF dialog is editing: into that dialog's state, not into the record.

#include <QString>
#include <map>

#include "model/combo_list.h"
#include "signalling/dtmf_dialog.h"

namespace signalling {

class DtmfSpecialCall {
 public:
  // The call forms, by list position.
  static constexpr int kCalledParty = 0;
  static constexpr int kAni = 1;

  explicit DtmfSpecialCall(DtmfDialog& beneath);

  // Opening: captions, the called-party form chosen, its box showing "000".
  void Load();

  model::ComboBoxState Combo1;
  bool Frame1Visible = true;
  DtmfBox Text1;  // the called code
  std::map<QString, QString> Captions;
  QString Title;

  // Events of the list and the called-code box.
  void ComboChosen(int index);
  void TextChanged(const QString& text);
  void GotFocus();
  void LostFocus();
  // OK: writes the code into the DTMF dialog's box being edited.
  void Ok();

 private:
  DtmfDialog& beneath_;
  bool focused_ = false;
};

}  // namespace signalling
