#pragma once

// A radio that speaks the programming protocol, for tests and benchmarks. It
// holds the radio's 128 MiB memory and answers "PROGRAM", the identity query,
// block reads, block writes and "END", over an in-process port or over a
// pseudo-terminal (so that the serial-port code is exercised too). It holds a
// table of voice recordings, answers the recording count, info and audio
// queries, and has a playback mode ("recording" switches it on, "END" off)
// in which it acknowledges play frames. Switches make it split its replies,
// lose some, or report another model, version, band or maker, and give it a
// programming password.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "link/radio_port.h"

class QSocketNotifier;

namespace testsupport {

// The fields of a recording as the radio sends them in its info reply.
struct RecordingFields {
  uint32_t no = 1;
  uint32_t bytes5to8 = 0;  // bytes the program does not read
  uint32_t bytes = 0;
  uint16_t seconds = 0;
  uint16_t year = 2024;
  uint8_t month = 1;
  uint8_t day = 1;
  uint8_t hour = 0;
  uint8_t minute = 0;
  uint8_t dir = 0;
  uint8_t callType = 0;
  uint16_t word36 = 0;
  std::array<uint8_t, 4> callId{};  // packed decimal, most significant first
  uint32_t bytes29to32 = 0;         // bytes the program does not read
};
// Bytes 1 to 32 of the info reply of a recording with these fields.
QByteArray RecordingInfoBytes(const RecordingFields& fields);

// A port whose received bytes the test hands in: they wait until the program
// reads them, and a purge or a close drops them, and any handed in for before.
class BufferedPort : public radiolink::RadioPort {
 public:
  bool Open(const QString&, QString*) override { return open_ = true; }
  bool Configure(int32_t, QString*) override { return open_; }
  void Purge() override;
  qint64 BytesAvailable() const override { return rx_.size(); }
  QByteArray Read(qint64 maxBytes) override;
  void Close() override;
  bool IsOpen() const override { return open_; }
  qint64 Handle() const override { return open_ ? 1 : 0; }

  // Bytes received now, unless the port was purged or closed since `generation`.
  void Receive(const QByteArray& bytes, uint32_t generation);
  void Receive(const QByteArray& bytes) { Receive(bytes, generation_); }
  uint32_t Generation() const { return generation_; }

 protected:
  bool open_ = false;

 private:
  QByteArray rx_;
  uint32_t generation_ = 0;
};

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
  // Changes the reply to a frame before it is sent (a corrupted reply).
  std::function<void(const QByteArray& frame, QByteArray& reply)> changeReply;
  // The in-process port cannot be opened.
  bool portAbsent = false;
  // The in-process port's writes fail, as when the cable is pulled.
  bool unplugged = false;
  // Keep every frame received in `frames` (off for long benchmarks).
  bool recordFrames = true;

  // The voice recordings: bytes 1 to 32 of each one's info reply and its audio.
  struct Recording {
    QByteArray info;
    QByteArray audio;
  };
  std::vector<Recording> recordings;
  // The count the radio reports, when not the table's size.
  std::optional<int32_t> reportedCount;
  // In playback mode the radio acknowledges play frames.
  bool playbackMode = false;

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
  // The radio as just switched on: no handshake seen, not in the playback
  // mode, no part of a frame waiting. Its memory and recordings stay.
  void SwitchOn();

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
