#pragma once

// The rules of the alarm dialog without a widget. The editor works on a copy
// of the working set's alarm record taken when it opens; the controls hold
// what the user changes, and only OK writes the copy back together with the
// man-down alarm and its delay of the general settings. Choosing an entry
// runs the list's click rule (the ID list refill and the enabling), whether
// the user chooses it or the load selects it.
//
// The ring list and the name, city and message texts of the alarm's call
// target are shown nowhere; the editor carries them. The texts travel as the
// record's bytes (cut at their first 0 byte, padded with blanks at OK), so
// bytes no code page reads come back as they were.

#include <QByteArray>
#include <QString>
#include <array>

#include "editors/record_editor.h"
#include "model/settings_records.h"
#include "settings/caption_table.h"

namespace settings {

class AlertEditor {
 public:
  // Combo1(0..8): the analogue alarm.
  enum Combo1Index {
    kAnaKind = 0,
    kToneType = 1,
    kToneId = 2,
    kAnaTime = 3,
    kAnaTxTime = 4,
    kAnaRxTime = 5,
    kAnaSet = 6,
    kAnaChan = 7,
    kAnaCycle = 8,
  };
  // Combo2(0..8): the digital alarm; Combo2(2), the ring, is never shown.
  enum Combo2Index {
    kDigiKind = 0,
    kDigiChan = 1,
    kRing = 2,
    kCallType = 3,
    kDigiTime = 4,
    kDigiTxTime = 5,
    kDigiRxTime = 6,
    kDigiSet = 7,
    kDigiCycle = 8,
  };
  // The hidden texts of the call target, in record order.
  enum HiddenText { kName = 0, kCity, kAlarmText, kStunText, kKillText, kWakeUpText };
  static constexpr int kCombo1Count = 9;
  static constexpr int kCombo2Count = 9;
  static constexpr int kCombo3Count = 3;
  // The number box takes at most 8 digits: the radio holds 8 decimal digits.
  static constexpr int kNumberLength = 8;
  static constexpr int32_t kMaxNumber = 99999999;

  // The window title ("FrmAlert") and the captions of labels, frames and check boxes.
  static const CaptionTable& ShowAlertTexts();

  // Fills the lists, copies the working record and shows it.
  void Open();

  const editors::ComboBox& Combo1(int i) const { return combo1_.at(static_cast<size_t>(i)); }
  const editors::ComboBox& Combo2(int i) const { return combo2_.at(static_cast<size_t>(i)); }
  const editors::ComboBox& Combo3(int i) const { return combo3_.at(static_cast<size_t>(i)); }
  const editors::ComboBox& Combo4() const { return combo4_; }
  // The number box Text1(0).
  const QString& Number() const { return number_; }
  bool Check1() const { return check1_; }
  bool Check2() const { return check2_; }
  const QByteArray& Hidden(HiddenText text) const { return hidden_.at(text); }

  // The user's choices. Choosing runs the list's click rule.
  void ChooseCombo1(int i, int position);
  void ChooseCombo2(int i, int position);
  void ChooseCombo3(int i, int position);
  void ChooseCombo4(int position);
  // The number box's new text, however it came in: digits only, at most 8.
  void NumberChanged(const QString& text);
  void SetCheck1(bool checked) { check1_ = checked; }
  void SetCheck2(bool checked) { check2_ = checked; }

  // Stores the controls into the copy, the copy into the working set, and
  // the man-down alarm and delay into the general settings.
  void Ok();

 private:
  void FillAlertLists();
  void ShowAlertData();
  void RefillIdList();
  void Combo1Click(int i);
  void Combo2Click(int i);

  model::AlertData copy_{};
  std::array<editors::ComboBox, kCombo1Count> combo1_{};
  std::array<editors::ComboBox, kCombo2Count> combo2_{};
  std::array<editors::ComboBox, kCombo3Count> combo3_{};
  editors::ComboBox combo4_{};
  QString number_;
  bool check1_ = false;
  bool check2_ = false;
  std::array<QByteArray, 6> hidden_{};
};

}  // namespace settings
