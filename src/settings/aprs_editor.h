#pragma once

// The rules of the APRS dialog without a widget. The controls hold the edited
// state: the load fills them from the working set's APRS record (with the
// loading flag set, so no click rule runs), OK writes them back. The position
// is edited in decimal degrees (tab 1); the degrees-and-minutes controls of
// the hidden tab 0 carry the form OK stores, and the conversion between the
// two runs when the tab is left and at OK.
//
// The eight report-channel lists share one list of channels, built once; the
// editor keeps a selection for each.

#include <QString>
#include <array>
#include <cstdint>

#include "editors/record_editor.h"
#include "model/combo_list.h"
#include "settings/caption_table.h"

namespace settings {

class AprsEditor {
 public:
  // Combo2(0..19).
  enum ComboIndex {
    kTxSpace = 0,
    kFixTime = 1,
    kTxPower = 2,
    kFixPosition = 3,
    kLatiDegree = 4,  // tab 0
    kLatiKind = 5,    // tab 0
    kLongtiDegree = 6,
    kLongtiKind = 7,
    kLatiKindDecimal = 8,  // tab 1
    kLongtiKindDecimal = 9,
    kFirstReportChannel = 10,  // 10 to 17
    kCallType = 18,
    kSlot = 19,
  };
  // Text1(0..4).
  enum BoxIndex {
    kLatiMinutes = 0,  // tab 0
    kLongtiMinutes = 1,
    kLatitude = 2,  // tab 1
    kLongitude = 3,
    kTargetId = 4,
  };
  static constexpr int kComboCount = 20;
  static constexpr int kBoxCount = 5;
  static constexpr int kReportChannelCount = 8;
  // The ID of an all call, and the highest ID of a private or group call.
  static constexpr int32_t kAllCallId = 16777215;
  static constexpr int32_t kMaxTargetId = 16776415;

  static bool IsReportChannelList(int combo) {
    return combo >= kFirstReportChannel && combo < kFirstReportChannel + kReportChannelCount;
  }

  // The window title ("Frm_APRS") and the labels' captions. The tabs keep
  // their fixed captions "ddd.mm.mm" and "ddd.ddddd".
  static const CaptionTable& ShowAPRSTexts();

  // Fills the lists and shows the working record, with the loading flag set.
  void Open();

  // A list's entries; the report-channel lists give the shared channel list
  // (its own selection is not used: see Selected).
  const model::ComboBoxState& List(int combo) const;
  // The selected entry of a list, -1 none.
  int Selected(int combo) const;
  // The text of the selected entry.
  QString SelectedText(int combo) const;
  const editors::TextBox& Box(int box) const { return boxes_.at(static_cast<size_t>(box)); }
  bool TabEnabled() const { return tabEnabled_; }
  int CurrentTab() const { return currentTab_; }
  bool Loading() const { return loading_; }

  // The user's choice of an entry; runs the list's click rule.
  void Choose(int combo, int position);
  // The tab control's current tab changed to `tab`.
  void SelectTab(int tab);
  // A box's new text, however it came in: the characters of the box's class,
  // then cut to its length limit.
  void TextChanged(int box, const QString& text);
  // A box lost the focus: its text is put in order.
  void LostFocus(int box);
  // Converts the position from the form of the tab being left into the other's.
  void ConvertAPRSPosition(int leavingTab);
  // OK: true when the record was written (the dialog closes); false, after
  // message 99130, when the target ID is empty.
  bool Ok();

 private:
  void FillAPRSLists();
  void ShowAPRSData();
  // Selection by code: the entry at the position (entry 0 when outside the
  // list), then the list's click rule.
  void Select(int combo, int position);
  void Click(int combo);
  void NormaliseMinutes(int box, int degreeCombo, const QString& limitText);
  void NormaliseDegrees(int box, double limit);
  void NormaliseTargetId();
  model::ComboBoxState& ListAt(int combo);

  std::array<model::ComboBoxState, kComboCount> lists_{};
  // The selections of the report-channel lists, within lists_[kFirstReportChannel].
  std::array<int, kReportChannelCount> reportSelected_{};
  std::array<editors::TextBox, kBoxCount> boxes_{};
  bool tabEnabled_ = false;
  int currentTab_ = 1;
  bool loading_ = false;
  double latitude_ = 0;
  double longitude_ = 0;
};

}  // namespace settings
