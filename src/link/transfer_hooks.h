#pragma once

// What the end of a session calls in the subsystems above the link (whole-image
// conversion, identity block, main window and the transfer windows). The
// application points these hooks at the real procedures when it is set up;
// until then each does nothing.

#include <QString>
#include <cstdint>

namespace radiolink {

struct TransferHooks {
  // After a read: the band of the radio's identity reply becomes the current
  // band. A failure clears image::State().readOk and shows its own message.
  void (*GetModel)(int16_t radioBandCode, const QString& radioBandText);
  // After a read: the image becomes the working data (the zone and scan
  // members tidied when "Other Data" was chosen). A failing converter clears
  // image::State().readOk, shows its own message and leaves the working data
  // as it was before the read.
  void (*ParseCommData)();
  // After a read, once the image is the working data: values a save cannot
  // hold are brought into range; the message naming them (empty for none) is
  // shown when the read ends.
  QString (*FitReadData)();
  // After a read: the main window shows every list again.
  void (*ShowListByData)();
  // After an identity read: the identity block is taken apart into the
  // identity information, then the identity window is shown modally.
  void (*ParseIdentityBlock)();
  void (*ShowIdentityWindow)();
  // The programming password dialog, shown modally; OK stores the typed text
  // in Link().EnteredPassword, Cancel leaves it.
  void (*ShowPasswordDialog)();
  // Closes the transfer progress window when it is shown.
  void (*CloseProgressWindow)();
  // The end of a successful recording or picture session (kinds 4, 5, 7, 8):
  // the window that started it takes over what was read.
  void (*TakeOverToolSession)(int16_t kind);
};

TransferHooks& Hooks();
// The do-nothing table.
TransferHooks NoTransferHooks();

}  // namespace radiolink
