#pragma once

// The rules of the channel editor (list kind 0): the 4000 memory channels, the
// two VFO channels (rows 4001 and 4002) and, in the default-channel mode, the
// channel template that new channels are made from.
//
// The editor works on a private copy of the record. Every control writes its
// field into the copy at once, and the save copies it back whole. While a
// record is being loaded (Loading) the choice lists of Combo1 write nothing,
// so a value a list cannot show (a power of 7) stays as stored until the user
// picks another; the four tone code lists and the check boxes do write, so a
// code index outside its list becomes 0 and a check box stores 0 or 1.
//
// Where setting a value runs another rule, the rule that sets it calls that
// one explicitly (a selection made by a rule is a change of that list, a
// check box a rule ticks or clears is a click on it). The check boxes load
// as in a freshly opened dialog: every box is cleared and then ticked from
// its field in order, so a record stored with both reverse and talkaround
// loads with reverse alone, whichever record was shown before.
//
// OK, Previous and Next arm a one-shot 200 ms timer (Press); the save runs
// when it fires (TimerFired). A second button before that only changes the
// save mode, and closing the dialog drops a pending save.

#include <QString>
#include <array>
#include <cstdint>

#include "editors/record_editor.h"
#include "model/list_records.h"

namespace editors {

// Set by the Tools menu's default channel for as long as the channel editor
// it shows is open: the editor then edits the channel template.
bool& DefaultChannelMode();

// The user-defined CTCSS tone as the box shows it: a text that is no number
// gives "251.1", a number below 50 "50.0", above 260 "260.0", any other the
// number, each with one decimal.
QString Check_DefindCTCSS(const QString& text);

// Item i of the DCS code lists: "D", the code i mod 512 in three octal
// digits, then "N" (i below 512) or "I" (inverted): 17 gives "D021N".
QString DcsCodeText(int index);

class ChannelEditor : public RecordEditor {
 public:
  // Text boxes.
  static constexpr int kName = 0;      // Text3
  static constexpr int kRxFre = 1;     // Text1(0)
  static constexpr int kTxFre = 2;     // Text1(1)
  static constexpr int kUserTone = 3;  // Text2, the user-defined CTCSS tone

  // Choice lists: Combo1(i) is list i (list 5 is never shown and has no field).
  static constexpr int kType = 0;
  static constexpr int kPower = 1;
  static constexpr int kBandwidth = 2;
  static constexpr int kDecType = 3;
  static constexpr int kEncType = 4;
  static constexpr int kUnused = 5;
  static constexpr int kRadioId = 6;
  static constexpr int kBusyLock = 7;
  static constexpr int kSquelch = 8;  // the modes offered; SQLCON indexes kSquelchModes
  static constexpr int kOptSignal = 9;
  static constexpr int kDtmfId = 10;
  static constexpr int kTwoToneId = 11;
  static constexpr int kFiveToneId = 12;
  static constexpr int kPttId = 13;
  static constexpr int kColourCode = 14;
  static constexpr int kSlot = 15;
  static constexpr int kScanList = 16;
  static constexpr int kGroupList = 17;
  static constexpr int kEncryption = 18;
  static constexpr int kEncryptionType = 19;
  static constexpr int kTwoToneDecode = 20;
  static constexpr int kAprsReport = 21;
  static constexpr int kAprsChannel = 22;
  // Combo3(0) to Combo3(3): the tone code lists.
  static constexpr int kDecCtcss = 23;
  static constexpr int kEncCtcss = 24;
  static constexpr int kDecDcs = 25;
  static constexpr int kEncDcs = 26;
  // Combo4, never shown: every squelch mode.
  static constexpr int kSquelchModes = 27;

  // Check boxes Check1(0) to Check1(10); 4 and 5 are never shown, 5 has no field.
  static constexpr int kTxProhibited = 0;
  static constexpr int kReverse = 1;
  static constexpr int kTdma = 2;
  static constexpr int kTdmaAdaptive = 3;
  static constexpr int kRepeater = 4;
  static constexpr int kCallConfirm = 6;
  static constexpr int kTalkaround = 7;
  static constexpr int kWorkAlone = 8;
  static constexpr int kRanging = 9;
  static constexpr int kDirect = 10;
  static constexpr int kCheckCount = 11;

  struct CheckBox {
    bool checked = false;
    bool enabled = true;
    bool visible = true;
  };

  // Edits the channel template while DefaultChannelMode() is set, else the
  // channel row of the kind.
  ChannelEditor();

  QString Title() const override;
  // The channel being edited as captions name it: the default channel's name
  // in the default-channel mode, else its row's label ("12", "VFO A").
  QString ChannelLabel() const;
  bool DefaultMode() const { return defaultMode_; }
  // The record as edited so far.
  const model::CHData& Edited() const { return edited_; }
  // Whether the frame of every field but the name is enabled: a name is set.
  bool FrameEnabled() const { return frameEnabled_; }
  bool Loading() const { return loading_; }
  const CheckBox& Check(int box) const { return checks_.at(static_cast<size_t>(box)); }
  // The busy lock's label: 20027 for the analogue list, 20081 for the digital one.
  int BusyLockLabelId() const { return busyLockLabelId_; }

  // The contact button: the contact's name, and as its tool tip its ID, a
  // blank and its call-type text.
  const QString& ContactCaption() const { return contactCaption_; }
  const QString& ContactToolTip() const { return contactToolTip_; }
  bool ContactEnabled() const { return contactEnabled_; }
  // A click on it: the pick values get the button's contact (no entry for no
  // contact); after the picker, a contact chosen there becomes the button's.
  void PrepareContactPick() const;
  void TakeContactPick();

  // The user ticks or clears a check box.
  void CheckChosen(int box, bool checked);

  // OK, Previous or Next: the save mode is set and the timer armed (it stays
  // armed by a second button). TimerFired runs the armed save; in the
  // default-channel mode every save closes.
  void Press(SaveMode mode);
  bool SavePending() const { return savePending_; }
  SaveResult TimerFired();

  // The rules, run by the events above and by the load.
  // Enables the controls for a channel type (any number) and rebuilds the
  // busy lock list; types 2 and 3 also choose no optional signalling.
  void EnableChannelControls(int type);
  // Shows the code list of each side's tone type.
  void ShowToneCombos();
  // Enables the ID list of a kind of optional signalling (1 DTMF, 2 2-tone, 3 5-tone).
  void EnableSignalIdCombo(int index);
  // The busy lock list of a channel type, keeping the position chosen.
  void FillBusyLockCombo(int type);
  // The squelch modes the receive side's tone type and optional signalling allow.
  void FillSquelchModeCombo();
  // The frequencies the user changed put in band, and the offset and its
  // direction from them.
  void CheckChannelFreqs();

 protected:
  bool OpensOn(int32_t row) const override;
  void FillLists() override;
  void ShowRecord() override;
  void OnGotFocus(int box) override;
  void OnLostFocus(int box) override;
  void OnTextChanged(int box) override;
  void OnComboChosen(int combo) override;
  int16_t UseFlag() const override;
  bool KeyIsEmpty() const override;
  bool KeepsRowWhenEmpty() const override;
  void MarkNotInUse() override;
  bool CheckEntries() override;
  void StoreEntries() override;
  void FixReferences(int16_t oldUseFlag) override;

  // The steps an edition replaces. The load's show of the scan list and the
  // APRS lists, after the 2-tone decode list.
  virtual void ShowScanListAndAprs();
  // Writes a list's choice into the record (not while loading).
  virtual void WriteComboField(int combo);
  // The bandwidth list's enabling for a channel type, right after the
  // enabling of every list: always enabled here.
  virtual void EnableBandwidth(int type) { (void)type; }

  // A selection made by the rules or the load, followed by the list's change rule.
  void SelectIndex(int combo, int index);
  void SelectText(int combo, const QString& text);
  // A code list's choice: the number - 1, or 0 when the text is no number.
  static int16_t CodeOf(const QString& text);

  model::CHData edited_{};

 private:
  bool IsVfoRow() const;
  void ComboChanged(int combo);
  void SetCheck(int box, bool checked);
  // Clears reverse or talkaround, field and box.
  void ClearCheck(int box);
  void CheckClicked(int box);
  void NameChanged();
  void ResolveContact();

  bool defaultMode_;
  bool loading_ = false;
  bool frameEnabled_ = true;
  std::array<CheckBox, kCheckCount> checks_{};
  int busyLockLabelId_ = 20027;
  QString contactCaption_;
  QString contactToolTip_;
  // What the frequency boxes showed when the record loaded or was last
  // checked: a box still showing it was not changed by the user.
  QString shownRx_, shownTx_;
  bool contactEnabled_ = true;
  SaveMode pendingMode_ = SaveMode::Ok;
  bool savePending_ = false;
};

}  // namespace editors
