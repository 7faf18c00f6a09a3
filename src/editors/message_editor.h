#pragma once

// The rules of the preset message editor (list kind 12): one text of up to
// 200 bytes over several lines. The record's number, status and send type
// have hidden controls only, and every save sets them to 0. Nothing is
// refused and no fixer runs.

#include "editors/record_editor.h"
#include "model/list_records.h"

namespace editors {

class MessageEditor : public RecordEditor {
 public:
  static constexpr int kNumber = 0;    // hidden
  static constexpr int kContent = 1;   // the message, lines ending in "\n"
  static constexpr int kStatus = 0;    // hidden: "0", "1"
  static constexpr int kSendType = 1;  // hidden: texts 20954 to 20956

  MessageEditor();

  // The private copy of the record, written back whole by the save.
  const model::PreSMSData& Record() const { return record_; }

 protected:
  void FillLists() override;
  void ShowRecord() override;
  void OnLostFocus(int box) override;
  bool KeyIsEmpty() const override;
  void MarkNotInUse() override;
  void StoreEntries() override;

 private:
  void WriteBack();

  model::PreSMSData record_{};
};

}  // namespace editors
