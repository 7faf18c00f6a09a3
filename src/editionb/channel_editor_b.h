#pragma once

// Edition B's channel editor. Beside edition A's fields a channel names a
// DTMF own ID and a 5-tone own ID (lists of the 1-based numbers of the
// entries in use, no "none"), has its APRS report lists, and belongs to up to
// eight scan lists, shown by name in a list box and edited in the scan-list
// set dialog. The channel type offers analogue and digital; a digital
// channel's bandwidth list is disabled, and choosing digital selects and
// stores its first item. Edition A's single scan-list list is still filled
// but hidden, never set and never stored.
//
// Showing a channel writes nothing: an own ID naming an entry not in use
// shows the first entry in use, and the save stores what the own-ID lists
// show (entry 0 when no entry is in use), so a saved channel never names an
// own ID not in use; a stored type the list does not offer (2 or 3) shows as
// analogue, with analogue's enabling, and keeps its value until the user
// picks a type. The scan-list set is compacted as it is shown (members
// first, 255 after them).

#include <QStringList>

#include "editionb/channel_scan_lists.h"
#include "editors/channel_editor.h"

namespace editionb {

class ChannelEditorB : public editors::ChannelEditor {
 public:
  // The own-ID lists (beyond edition A's lists).
  static constexpr int kDtmfOwnId = kSquelchModes + 1;
  static constexpr int kFiveToneOwnId = kSquelchModes + 2;

  ChannelEditorB();

  // The working list of the channel's scan lists, which the scan-list set
  // dialog edits, and the names the list box shows.
  ChannelScanLists& ScanLists() { return scanLists_; }
  const QStringList& ScanListNames() const { return scanListNames_; }
  // After the scan-list set dialog closed: when it stored its members (OK),
  // the channel's set and the names follow them; after Cancel nothing changes.
  void ScanListsEdited();

 protected:
  void FillLists() override;
  void ShowScanListAndAprs() override;
  void WriteComboField(int combo) override;
  void EnableBandwidth(int type) override;
  void StoreEntries() override;

 private:
  ChannelScanLists scanLists_;
  QStringList scanListNames_;
};

}  // namespace editionb
