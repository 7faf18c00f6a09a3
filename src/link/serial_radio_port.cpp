#include "link/serial_radio_port.h"

#include <linux/serial.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace radiolink {

SerialRadioPort::SerialRadioPort() {
  connect(&port_, &QSerialPort::readyRead, this, &RadioPort::ReadyRead);
}

bool SerialRadioPort::Open(const QString& name, QString* reason) {
  port_.setPortName(name);
  if (!port_.open(QIODevice::ReadWrite)) {
    if (reason) *reason = port_.errorString();
    return false;
  }
  SetLowLatency(static_cast<int>(port_.handle()));
  return true;
}

bool SerialRadioPort::Configure(int32_t baudRate, QString* reason) {
  const bool ok = port_.setBaudRate(baudRate) && port_.setDataBits(QSerialPort::Data8) &&
                  port_.setParity(QSerialPort::NoParity) &&
                  port_.setStopBits(QSerialPort::OneStop) &&
                  port_.setFlowControl(QSerialPort::NoFlowControl);
  if (!ok && reason) *reason = port_.errorString();
  return ok;
}

void SerialRadioPort::Purge() {
  if (port_.isOpen()) port_.clear(QSerialPort::AllDirections);
}

qint64 SerialRadioPort::Write(const QByteArray& bytes) {
  if (!port_.isOpen() || bytes.isEmpty()) return 0;
  // A frame goes to the driver at once. Writing past the port's own buffer
  // (which stays empty) spares the event loop a write notification per frame;
  // whatever the driver does not take now is queued the usual way.
  qint64 done = 0;
  if (port_.bytesToWrite() == 0) {
    const ssize_t n = ::write(static_cast<int>(port_.handle()), bytes.constData(),
                              static_cast<size_t>(bytes.size()));
    if (n < 0 && errno != EAGAIN && errno != EINTR) return -1;
    done = std::max<ssize_t>(n, 0);
  }
  if (done < bytes.size()) {
    if (port_.write(bytes.constData() + done, bytes.size() - done) < 0) return -1;
    port_.flush();
  }
  return bytes.size();
}

qint64 SerialRadioPort::BytesAvailable() const { return port_.bytesAvailable(); }

QByteArray SerialRadioPort::Read(qint64 maxBytes) { return port_.read(maxBytes); }

void SerialRadioPort::Close() { port_.close(); }

bool SerialRadioPort::IsOpen() const { return port_.isOpen(); }

qint64 SerialRadioPort::Handle() const {
  return port_.isOpen() ? static_cast<qint64>(port_.handle()) : 0;
}

bool SetLowLatency(int fd) {
  serial_struct serial{};
  if (fd < 0 || ioctl(fd, TIOCGSERIAL, &serial) != 0) return false;
  serial.flags |= ASYNC_LOW_LATENCY;
  return ioctl(fd, TIOCSSERIAL, &serial) == 0;
}

}  // namespace radiolink
