#pragma once

// The rules of the DTMF dialog, without a widget: the 20 code boxes (memory
// codes M1 to M16, the PTT-ID begin and end codes, the kill and stun codes),
// the own DTMF ID, the timing lists and the two check boxes. The dialog shows
// the working DTMF record and keeps every correction it makes in its own
// state; OK stores the whole state into the working record (50 ms later,
// through the OK timer), Cancel stores nothing.
//
// Controls keep the numbers of the form: code box Text2(k) is Codes[k], the
// lists are Combo1[i] (i = 2, 5 to 12 and 14), the check boxes Check1[0..1].
// Events reach the rules only from the user; where selecting an entry from
// code must run a list's rule, the rule that selects calls it.
//
// Edition B reaches the load, the texts, the show and the store through
// DtmfDialogSeams, each of which can run edition A's step and add its own,
// and may keep state of its own with the dialog (Extension).

#include <QString>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "editors/key_filter.h"
#include "model/combo_list.h"

namespace signalling {

class DtmfDialog;

// State an edition keeps with a DTMF dialog for the dialog's life.
struct DtmfDialogExtension {
  virtual ~DtmfDialogExtension() = default;
};

// The steps of the DTMF dialog that edition B extends. Each gets the dialog.
struct DtmfDialogSeams {
  // Opening: CurDTMFEditID 0, timer off, then the texts and the record.
  void (*Load)(DtmfDialog& dialog);
  // Captions and list entries.
  void (*ShowDTMFDialogTexts)(DtmfDialog& dialog);
  // The working record in the controls, corrected in the dialog's state.
  void (*ShowDTMFData)(DtmfDialog& dialog);
  // The OK timer's store: every control into the working record, then the
  // reference fix-up.
  void (*StoreDTMFData)(DtmfDialog& dialog);
};

DtmfDialogSeams& DtmfSeams();
DtmfDialogSeams EditionADtmfSeams();

void LoadDTMFDialogEditionA(DtmfDialog& dialog);
void ShowDTMFDialogTextsEditionA(DtmfDialog& dialog);
void ShowDTMFDataEditionA(DtmfDialog& dialog);
void StoreDTMFDataEditionA(DtmfDialog& dialog);
// The first step of edition A's store: every control into the working
// record, without the reference fix-up.
void StoreDTMFControlsEditionA(DtmfDialog& dialog);

// A text box of the dialog.
struct DtmfBox {
  QString text;
  int maxLength = 0;
  editors::KeyClass keys = editors::KeyClass::Dtmf;
};

// Code boxes 0 to 15 are M1 to M16; then these.
inline constexpr int kPttIdBeginBox = 16;
inline constexpr int kPttIdEndBox = 17;
inline constexpr int kKillBox = 18;
inline constexpr int kStunBox = 19;
inline constexpr int kCodeBoxCount = 20;
// The own-ID box, in focus and leave events.
inline constexpr int kOwnIdBox = 20;

// The lists, by their index in the form.
inline constexpr int kSpeedList = 2;
inline constexpr int kSeparatorList = 5;
inline constexpr int kGroupCodeList = 6;
inline constexpr int kResponseList = 7;
inline constexpr int kFirstDelayList = 8;
inline constexpr int kDelayBeforeList = 9;
inline constexpr int kResetTimeList = 10;
inline constexpr int kDelayAfterList = 11;
inline constexpr int kPauseList = 12;
inline constexpr int kDCodeList = 14;
inline constexpr int kListSlots = 15;

// Whether every character of the text is a digit (and there is one).
bool IsDigitsPiece(const QString& text);

class DtmfDialog {
 public:
  DtmfDialog();
  ~DtmfDialog();
  DtmfDialog(const DtmfDialog&) = delete;
  DtmfDialog& operator=(const DtmfDialog&) = delete;

  // Opening (through the seams).
  void Load();

  // Controls.
  std::array<DtmfBox, kCodeBoxCount> Codes;
  DtmfBox Text3;  // the own ID
  std::array<model::ComboBoxState, kListSlots> Combo1;
  std::array<bool, 2> Check1{};  // side tone, PTT ID
  // Captions by the object name of their control, and the window's title.
  std::map<QString, QString> Captions;
  QString Title;
  // Edition B's state for the dialog's life.
  std::unique_ptr<DtmfDialogExtension> Extension;

  // The code box that last had the focus (0 to 19).
  int16_t CurDTMFEditID = 0;
  // Whether the OK timer is armed.
  bool OkTimerEnabled() const { return okTimer_; }
  // Whether the dialog is done (stored and closed by the timer).
  bool Closed() const { return closed_; }
  // The box that holds the focus (0 to 20), -1 another control.
  int FocusedBox() const { return focusedBox_; }
  // A box the rules moved the focus to (the dialog gives it the focus), -1 none.
  int TakeFocusRequest();

  // The separator as shown ("A" to "#") and its stored value.
  QString SeparatorText() const { return Combo1[kSeparatorList].Text(); }

  // Events. A text change is the box's whole new text, however it came in:
  // it is kept to the box's class and length.
  void TextChanged(int box, const QString& text);
  void GotFocus(int box);
  void LostFocus(int box);
  // The user (or a rule) chose entry `index` of list `list`.
  void ComboChosen(int list, int index);
  void SetCheck(int check, bool on);

  // OK: the leave rule of the focused box, then the kill/stun check; true
  // when the timer is armed.
  bool Ok();
  // The timer's tick: stores, runs the fix-up and closes.
  void OkTimerTick();
  // Whether the Special button opens the insert: it runs the focused box's
  // leave rule first, then answers for the box being edited.
  bool SpecialOpens();
  // What the insert writes: the box being edited takes this text.
  void InsertSpecialCode(const QString& text);

  // The rules, by the form's names.
  void SeparatorRule();
  void ResetTimeRule();
  void OwnIdRule();

 private:
  void LeaveFocusedBox();

  bool okTimer_ = false;
  bool closed_ = false;
  int focusedBox_ = -1;
  int focusRequest_ = -1;
  // The own ID as it was when its box gained the focus.
  QString idAtFocus_;
};

// The own ID as the dialog shows a stored one: digits only, at most three,
// padded on the right with "0"; anything else gives "000".
QString ShownOwnId(const QString& stored);
// The own ID as OK stores it: "0" appended until it has three characters.
QString PadOwnId(const QString& text);

}  // namespace signalling
