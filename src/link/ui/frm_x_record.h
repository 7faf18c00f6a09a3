#pragma once

#include <array>

#include "link/recordings.h"
#include "link/ui/session_bound_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace radiolink {

// The recording dialog: the details of the recording of CurrentRecordingRow,
// read-only, from a copy of its entry. It reads the recording's audio from
// the radio (Command3), exports the recording to a file (Command2), and
// stores the copy, with any audio read, back into the list on OK. It cannot
// be closed while a session runs.
class Frm_X_Record : public SessionBoundDialog, public RecordingView {
  Q_OBJECT

 public:
  explicit Frm_X_Record(QWidget* parent = nullptr);
  ~Frm_X_Record() override;

  // Shows the dialog's copy (again after an audio read).
  void ShowDataByComm() override;

  // Command2: the save dialog, then the export; nothing when it is cancelled.
  void Command2_Click();
  // Command3: the audio read.
  void Command3_Click();
  // OK: the copy goes back into the list.
  void CommandOK_Click();

  // 0 recording number, 1 size, 2 date and time, 3 length, 5 call ID; the
  // audio's first bytes are the multi-line Text1_4.
  std::array<QLineEdit*, 6> Text1{};
  QPlainTextEdit* Text1_4;
  // 0 direction, 1 audio loaded, 2 call type.
  std::array<QComboBox*, 3> Combo1{};
  std::array<QLabel*, 6> Label1{};
  std::array<QLabel*, 3> Label2{};
  // Command1 and Command4 are hidden and do nothing.
  std::array<QPushButton*, 4> Command{};
  QPushButton* CommandOK;
  QPushButton* CommandCancel;
};

}  // namespace radiolink
