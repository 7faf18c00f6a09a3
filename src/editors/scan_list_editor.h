#pragma once

// The rules of the scan list editor (list kind 3): the list's name, its
// members (at most 50, taken from the channels of the zones in use, each with
// the zone it lies in), the priority mode with its two priority channels, the
// revert channel, the two look-back times, the dropout delay and the dwell
// time.
//
// The editor works on a copy of the record and a separate copy of its
// settings block; only the revert choice reaches the settings copy before a
// save, the other settings are read from their lists when the record is
// saved. The save writes the copy whole over the working record, then points
// every channel on a scan list no longer in use at none. The name box
// disables everything below it (the frame) while it is empty; a name typed
// again shows the settings copy again.

#include <cstdint>

#include "editors/member_lists.h"
#include "model/list_records.h"

namespace editors {

class ScanListEditor : public MemberListEditor {
 public:
  static constexpr int kName = 0;  // Text1
  // Combo1(1) to Combo1(8), then the revert master list Combo2 (never shown).
  static constexpr int kPriorityMode = 0;
  static constexpr int kPriorityChannel1 = 1;
  static constexpr int kPriorityChannel2 = 2;
  static constexpr int kRevert = 3;
  static constexpr int kLookBackA = 4;
  static constexpr int kLookBackB = 5;
  static constexpr int kDropoutDelay = 6;
  static constexpr int kDwellTime = 7;
  static constexpr int kRevertMaster = 8;

  ScanListEditor();

  // The frame of the member lists and the settings is enabled.
  bool FrameEnabled() const { return frameEnabled_; }
  // The settings copy (its revert position follows the user's choices).
  const model::ScanSetData& Settings() const { return settings_; }

 protected:
  void FillLists() override;
  void ShowRecord() override;
  void MembersMoved() override;
  void OnGotFocus(int box) override;
  void OnTextChanged(int box) override;
  void OnComboChosen(int combo) override;
  void RunSaveRules() override;
  int16_t UseFlag() const override;
  bool KeyIsEmpty() const override;
  void MarkNotInUse() override;
  bool CheckEntries() override;
  void StoreEntries() override;
  void FixReferences(int16_t oldUseFlag) override;

 private:
  void ShowScanSettings();
  void InitRevertList();
  // Shows the master entry at `position` in the revert list, or its first
  // entry when the list does not offer it.
  void SelectRevert(int position);
  int RevertPosition() const;
  void FillPriorityChannelLists();
  void NameRule();

  model::ScanData record_{};
  model::ScanSetData settings_{};
  bool frameEnabled_ = true;
};

}  // namespace editors
