#pragma once

// The transport to the radio. Protocol code talks to this interface only, so
// the same session runs over a serial port, a pseudo-terminal or the in-process
// port of the tests' simulated radio.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace radiolink {

// Line settings of every session: 921600 baud, 8 data bits, no parity, one stop bit.
inline constexpr int32_t kLinkBaudRate = 921600;

// Read and write time-outs in milliseconds. A read of n bytes ends when they
// have arrived, when `readMs` passes between two bytes, or after
// `readMs` + `readMs` × n in all.
struct PortTimeouts {
  int readMs = 300;
  int writeMs = 300;
};

class RadioPort : public QObject {
  Q_OBJECT

 public:
  ~RadioPort() override = default;

  // Opens the port for reading and writing, exclusively. On failure `reason`
  // holds the system's reason.
  virtual bool Open(const QString& name, QString* reason) = 0;
  // Sets the line to the baud rate with 8 data bits, no parity, one stop bit.
  // On failure `reason` holds the system's reason.
  virtual bool Configure(int32_t baudRate, QString* reason) = 0;
  virtual void SetTimeouts(const PortTimeouts& timeouts) { timeouts_ = timeouts; }
  const PortTimeouts& Timeouts() const { return timeouts_; }
  // Drops whatever waits to be received or sent.
  virtual void Purge() = 0;
  // Queues the bytes for sending and pushes them out at once; the count
  // accepted, -1 on an error of the device.
  virtual qint64 Write(const QByteArray& bytes) = 0;
  // Bytes received and not read yet.
  virtual qint64 BytesAvailable() const = 0;
  // Takes at most maxBytes of the received bytes; never waits.
  virtual QByteArray Read(qint64 maxBytes) = 0;
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
  // The system's handle of the open port (0 when closed), as the settings keep it.
  virtual qint64 Handle() const = 0;

 signals:
  // New bytes were received.
  void ReadyRead();

 private:
  PortTimeouts timeouts_;
};

// Makes the port each session opens: a serial port unless a test installed
// another factory.
using PortFactory = std::function<std::unique_ptr<RadioPort>()>;
std::unique_ptr<RadioPort> CreateRadioPort();
// Installs a factory; an empty one restores the serial port.
void SetPortFactory(PortFactory factory);

}  // namespace radiolink
