#pragma once

// The main window's radio commands: Read, Write and the identity read. Each
// claims the link for its session, asks what the session needs, opens the
// port and prepares the image and the transfer map; the session itself is
// the link's. Every way out that starts no session gives the link back, so
// the session kind is 0 again. Only one session runs at a time: while one
// runs, a command that is reached anyway says so and starts nothing.

#include <functional>

namespace shell {

// The windows the commands show, which the window library supplies.
struct RadioCommandSeams {
  // The transfer choice (what a read or write covers), shown modally. Empty:
  // the choice kept for the run is taken as it is.
  std::function<void()> ChooseTransfer;
  // Shows the modal progress window of the prepared read or write and
  // returns when the session has ended. Empty: the transfer is started and
  // runs on without a window.
  std::function<void()> RunTransferWindow;
};
RadioCommandSeams& RadioSeams();

// Read: the save question when the data changed (Yes saves, No goes on,
// Cancel or a failed save ends the command), the confirmation OTHER 99105,
// the transfer choice (none: OTHER 99022), the port, the progress window.
void ReadCommand();
// Write: the confirmation OTHER 99106, the transfer choice (none: OTHER
// 99022), with "Other Data" chosen the empty-list refusals, the port, the
// progress window.
void WriteCommand();
// The identity read: the port and the session at once, with no question and
// no progress window; the windows stay usable while it runs.
void ReadRMGDataFromRadio();

}  // namespace shell
