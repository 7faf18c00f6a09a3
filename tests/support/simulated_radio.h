#pragma once

// A radio that speaks the programming protocol, for tests and benchmarks. It
// holds the radio's 128 MiB memory and answers "PROGRAM", the identity query,
// block reads, block writes and "END", over an in-process port or over a
// pseudo-terminal (so that the serial-port code is exercised too). Switches
// make it split its replies, lose some, or report another model, version,
// band or maker, and give it a programming password.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "link/radio_port.h"

class QSocketNotifier;

namespace testsupport {

class SimulatedRadio {
 public:
  SimulatedRadio();
  ~SimulatedRadio();
  SimulatedRadio(const SimulatedRadio&) = delete;
  SimulatedRadio& operator=(const SimulatedRadio&) = delete;

  // --- Switches ---
  QByteArray makerBytes;  // the two bytes opening the handshake reply
  QByteArray model;       // identity reply bytes 1-7 (0-padded)
  uint8_t band = 0;       // identity reply byte 8
  QByteArray version = QByteArrayLiteral("V102");
  // Every reply of more than one byte comes in two pieces: the first
  // `splitAt` bytes, then the rest after `splitDelayMs`.
  int splitAt = 0;
  int splitDelayMs = 0;
  // A frame for which this answers true goes unanswered (the radio does act on it).
  std::function<bool(const QByteArray& frame)> loseReplyTo;
  // The in-process port cannot be opened.
  bool portAbsent = false;
  // The in-process port's writes fail, as when the cable is pulled.
  bool unplugged = false;
  // Keep every frame received in `frames` (off for long benchmarks).
  bool recordFrames = true;

  // The radio's memory, allocated (zeroed) on first use.
  uint8_t* Memory();
  // The programming password at 0x2FA0028 (up to 4 bytes, the rest 0xFF);
  // empty for none.
  void SetPassword(const QByteArray& password);

  // --- What the radio saw ---
  QList<QByteArray> frames;
  std::vector<int32_t> writtenBlocks;
  int64_t blockReads = 0;
  // Time spent answering frames that came over the pseudo-terminal.
  int64_t handlerNanos = 0;

  // The reply to one whole frame; empty when the radio does not answer.
  QByteArray Answer(const QByteArray& frame);

  // --- Transports ---
  // A port joined to this radio in the same process. Replies arrive on later
  // turns of the event loop, as from a device.
  std::unique_ptr<radiolink::RadioPort> MakeInProcessPort();
  // Opens a pseudo-terminal pair; the program opens PtyName() as its serial
  // port. False when the system has none.
  bool OpenPty();
  QString PtyName() const { return ptyName_; }

 private:
  class Port;
  void Feed(const QByteArray& bytes, const std::function<void(const QByteArray&)>& deliver);
  void Deliver(const QByteArray& reply, const std::function<void(const QByteArray&)>& deliver);
  void OnPtyReadable();

  struct MemoryDeleter {
    void operator()(uint8_t* p) const;
  };
  std::unique_ptr<uint8_t[], MemoryDeleter> memory_;
  QByteArray inbox_;
  bool connected_ = false;
  QObject context_;
  int master_ = -1;
  int slave_ = -1;
  QString ptyName_;
  QSocketNotifier* notifier_ = nullptr;
};

// Runs the event loop until the condition holds or the deadline passes;
// answers whether it holds.
bool RunEventsUntil(const std::function<bool()>& condition, int deadlineMs = 60000);

}  // namespace testsupport
