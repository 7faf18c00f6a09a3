#pragma once

// Edition B's channel dialog: edition A's form over editionb::ChannelEditorB,
// with the own-ID lists in the analogue frame, the APRS lists in the common
// part, and the frame of the channel's scan lists (a list box of their names
// and "&Edit", which opens the scan-list set dialog) above the digital frame.
// Edition A's scan-list list stays hidden. Everything is disabled with the
// field frame for a channel not in use.

#include "editionb/channel_editor_b.h"
#include "editors/ui/frm_x_ch.h"

class QGroupBox;
class QListWidget;
class QPushButton;

namespace editionb::ui {

class Frm_X_CH : public editors::ui::Frm_X_CH {
  Q_OBJECT

 public:
  explicit Frm_X_CH(QWidget* parent = nullptr);

  editionb::ChannelEditorB& ChannelB() { return static_cast<editionb::ChannelEditorB&>(Rules()); }
  std::vector<int> CaptionIds() const override;

  QGroupBox* Frame3 = nullptr;
  QListWidget* List1 = nullptr;
  QPushButton* Command_ScanEdit = nullptr;

 protected:
  QLayout* ArrangeFields(const std::vector<BuiltField>& fields, QList<QWidget*>& tabChain) override;
  void LoadOwnControls() override;
  void ShowOwnControls() override;

 private:
  void EditScanLists();
};

// Opens the channel list's current row (the row editor of list kind 0).
void ShowChannelDialog(QWidget* parent);
// The Tools menu's default channel: the dialog on the channel template.
void ShowDefaultChannelDialog(QWidget* parent);

}  // namespace editionb::ui
