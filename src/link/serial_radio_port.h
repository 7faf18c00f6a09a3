#pragma once

#include <QSerialPort>

#include "link/radio_port.h"

namespace radiolink {

// The radio port over a serial device. Opening it also switches the adapter
// to low-latency mode where the driver supports that, so a 16-byte round trip
// is not held up by the adapter's latency timer.
class SerialRadioPort : public RadioPort {
  Q_OBJECT

 public:
  SerialRadioPort();

  bool Open(const QString& name, QString* reason) override;
  bool Configure(int32_t baudRate, QString* reason) override;
  void Purge() override;
  qint64 Write(const QByteArray& bytes) override;
  qint64 BytesAvailable() const override;
  QByteArray Read(qint64 maxBytes) override;
  void Close() override;
  bool IsOpen() const override;
  qint64 Handle() const override;

 private:
  QSerialPort port_;
};

// The device file of a port: a system name ("ttyUSB0") lives in /dev, a path
// typed by the user ("/dev/serial/by-id/...", a pseudo-terminal) is itself.
QString PortDevicePath(const QString& name);
// Whether the port's device file exists, listed by the system or not.
bool PortDeviceExists(const QString& name);
// Why a port did not open, in the user's words: a device that does not exist
// (text 98201), a device the user may not open with the group that owns it
// (98202), else the system's own text.
QString OpenFailureReason(const QString& name, QSerialPort::SerialPortError error,
                          const QString& systemText);

// Asks the driver of the open device for low-latency mode. False when the
// device has no such mode (a pseudo-terminal, for instance); that is no error.
bool SetLowLatency(int fd);

}  // namespace radiolink
