#pragma once

// The transfer state machine and the receive dispatcher: a radio session from
// its first frame to its end. Everything runs on the window thread, driven by
// the event loop: sending a frame starts a read with its time-outs, and the
// reply (or the time-out) dispatches the next step. Nothing waits in a loop,
// so the windows stay responsive while a session runs.
//
// A session: the starter claims it (one at a time), the port is opened, the
// handshake "PROGRAM", the identity query, the blocks of the transfer map pass
// by pass (read frames, or write frames acknowledged one by one), "END", and
// CommEnd with the result. A missing or unknown reply sends the frame again at
// most twice, then offers Retry (from "PROGRAM") or Cancel.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <cstdint>
#include <span>

#include "link/radio_port.h"

namespace radiolink {

// --- Sessions -----------------------------------------------------------

// Claims the link for a session of the kind (1 to 8). Refused (false) while
// another session runs: only one session may use the port at a time.
bool ClaimSession(int16_t kind);
// Gives a claimed session up before its port was opened (the starter's
// question was cancelled): SessionKind := 0. Does nothing while the port is open.
void ReleaseSession();
bool IsSessionRunning();

// Opens and sets up the port for the session kind already claimed. On failure
// the port is closed, language text 2002 with the system's reason is shown
// and the result is false.
bool OpenRadioPort();
// The question when the radio does not answer (text 2003, Retry or Cancel),
// with the port the session tried on a line of its own, so that a port the
// start-up took in place of an absent one, or a wrong choice, shows.
QString NoAnswerText();
// Closes the port when one is open; "CommHandle" := "0" in any case.
void CloseRadioPort();
bool IsRadioPortOpen();

// A read or write, once claimed: opens the port, clears the memory image and
// starts the transfer map. False (session released) when the port failed.
bool PrepareDataTransfer();
// The progress window's one-shot timer: starts the prepared read or write.
void BeginTransfer();
// The identity read: claims, opens the port and sends "PROGRAM" at once, with
// no progress window. False when refused or the port failed.
bool StartIdentityRead();

// Read time-outs used by the sessions (300 ms by default; tests shorten them).
PortTimeouts& SessionTimeouts();

// Tells windows and tests that a session has ended, and when the link turns
// busy or free (a session claimed; a session ended or released).
class SessionEvents : public QObject {
  Q_OBJECT

 signals:
  void SessionEnded(int kind, bool ok);
  void RunningChanged(bool running);
};
SessionEvents& Events();

// --- Frames -------------------------------------------------------------

// Sends a packet and starts the read of its reply. A new packet is kept for
// resends together with its reply length; a resend sends the kept one.
void SendPacket(const QByteArray& packet, int16_t expected, bool isResend);
void ResendPacket();
void SendProgramCommand();
void SendIdentityQuery();
// The next block of the current pass, or the next pass, or the end frame.
void ReadNextBlock();
void WriteNextBlock();
// CommStep := 69 (ok) or 68, then the end frame.
void FinishComm(bool ok);
void SendEndCommand();
// Retry: a fresh transfer map, then "PROGRAM" again; the image is kept.
void RestartComm();

// --- Replies ------------------------------------------------------------

// The first ReceivedCount bytes of ReceiveBuffer are a handshake reply.
bool CheckHandshakeReply();
// An identity reply: takes the radio's model, band and version over.
bool CheckIdentityReply(std::span<const uint8_t> reply);
// A block reply to the block just requested.
bool CheckReadReply(std::span<const uint8_t> reply);
// Copies a block reply's data into the memory image at its address.
void StoreReadBlock(std::span<const uint8_t> reply);
// The radio is this model and version and, on a write, of the data's band;
// otherwise the message of the first difference (and of the band) is shown.
bool CheckRadioModel();
// The radio's programming password is empty or equals EnteredPassword.
bool CheckProgrammingPassword(std::span<const uint8_t> reply);

// Handles the bytes one read brought (none: no reply).
void DispatchReply(const QByteArray& bytes);
// Advances the step machine after an accepted reply and sends the next frame.
void NextCommStep();
// Ends the session: the progress window and the port are closed, the result
// is taken over and its message shown; then CommStep and SessionKind are 0.
void CommEnd(bool ok);

}  // namespace radiolink
