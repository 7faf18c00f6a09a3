#pragma once

// The special-call dialog of Brenlow's 5-tone dialog: composes a data call,
// an ANI call or a PTT-ID call and writes it into the 5-tone dialog, in mode
// 0 into the encode entry chosen (its record fields and its grid row), in
// mode 1 or 2 into the PTT-ID begin or end code box. The separator choice is
// stored first, also when OK is refused for an ID of fewer than 5
// characters. Cancel writes nothing.

#include <QString>
#include <array>
#include <map>

#include "editors/key_filter.h"
#include "model/combo_list.h"

namespace signalling {
class Frm5Tone;
}

namespace editionb {

class SpecialCallDialog {
 public:
  // The call kinds, as the kind list holds them.
  enum Kind { kDataCall = 0, kAniCall = 1, kPttIdCall = 2 };
  // The text boxes: the ID boxes of the data and ANI frames, the data box.
  enum Box { kDataIdBox = 0, kAniIdBox = 1, kDataBox = 2, kBoxCount = 3 };
  static constexpr int kIdLength = 5;
  static constexpr int kDataLength = 16;

  SpecialCallDialog(signalling::Frm5Tone& tone5, int mode);

  // The form's load: captions, lists, frames, the data kind chosen.
  void Load();

  // Events.
  void KindChosen(int index);
  void SeparatorChosen(int index);
  void EntryChosen(int index);
  // A box's whole new text, however it came in, kept to its class and length.
  void TextChanged(int box, const QString& text);
  // Leaving an ID box: a message for 4 characters or fewer.
  void IdLeft(int box);
  // OK: true when the code was written and the dialog closes.
  bool Ok();

  // The rules of the form.
  void KindClick();
  void ShowSpecialFrames();
  void FillSpecialLists();

  int Mode() const { return mode_; }
  static editors::KeyClass KeysOf(int box);
  static int LengthOf(int box);

  // Controls.
  QString Title;
  std::map<QString, QString> Captions;  // by control name
  model::ComboBoxState EntryList;       // "0" to "99": encode entry + 1
  model::ComboBoxState KindList;
  model::ComboBoxState SeparatorList;  // none, "A" to "F"
  std::array<QString, kBoxCount> Boxes;
  bool EntryListVisible = true;
  bool DataFrameVisible = false;
  bool AniFrameVisible = false;
  QString AniFrameCaption;

 private:
  QString IdOfKind() const;
  signalling::Frm5Tone& tone5_;
  int mode_;
};

}  // namespace editionb
