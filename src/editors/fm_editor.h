#pragma once

// The rules of the FM channel editor (list kind 13): a broadcast frequency
// and whether the FM scan takes the channel. Rows 1 to 100 are the channels;
// row 101 is the FM VFO, which is never deleted and has no scan choice.

#include "editors/record_editor.h"

namespace editors {

class FmChannelEditor : public RecordEditor {
 public:
  static constexpr int kFrequency = 0;
  static constexpr int kScan = 0;  // items 21350 (off) and 21351 (on)

  FmChannelEditor();

 protected:
  void FillLists() override;
  void ShowRecord() override;
  void OnLostFocus(int box) override;
  void RunSaveRules() override;
  bool KeyIsEmpty() const override;
  bool KeepsRowWhenEmpty() const override;
  void MarkNotInUse() override;
  void StoreEntries() override;
  void FixReferences(int16_t oldUseFlag) override;

 private:
  bool IsVfoRow() const;
};

}  // namespace editors
