#pragma once

// The scan-list set dialog of the channel dialog (editionb::ScanListSetEditor):
// the available scan lists and the channel's members side by side, In and
// Out, the order buttons, OK and Cancel. Modal, fixed size.

#include <QDialog>
#include <memory>

#include "editionb/channel_scan_lists.h"
#include "editionb/scan_list_set_editor.h"

class QPushButton;

namespace editors::ui {
class MemberListsView;
}

namespace editionb::ui {

class Frm_CH_ScanList : public QDialog {
  Q_OBJECT

 public:
  // `channel` names the channel being edited, for the caption.
  Frm_CH_ScanList(editionb::ChannelScanLists& work, const QString& channel,
                  QWidget* parent = nullptr);
  ~Frm_CH_ScanList() override;

  editionb::ScanListSetEditor& Rules() { return rules_; }
  editors::ui::MemberListsView& Lists() { return *lists_; }
  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;

 private:
  editionb::ScanListSetEditor rules_;
  std::unique_ptr<editors::ui::MemberListsView> lists_;
};

// Shows the dialog modally over the parent on the working list of the channel
// so named; true when it was closed with OK (the working list then holds the
// members shown).
bool ShowChannelScanListDialog(editionb::ChannelScanLists& work, const QString& channel,
                               QWidget* parent);

}  // namespace editionb::ui
