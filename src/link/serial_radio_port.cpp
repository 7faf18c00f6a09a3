#include "link/serial_radio_port.h"

#include <grp.h>
#include <linux/serial.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>

#include "model/lang_text.h"

namespace radiolink {

SerialRadioPort::SerialRadioPort() {
  connect(&port_, &QSerialPort::readyRead, this, &RadioPort::ReadyRead);
}

bool SerialRadioPort::Open(const QString& name, QString* reason) {
  port_.setPortName(name);
  if (!port_.open(QIODevice::ReadWrite)) {
    if (reason) *reason = OpenFailureReason(name, port_.error(), port_.errorString());
    return false;
  }
  SetLowLatency(static_cast<int>(port_.handle()));
  return true;
}

QString PortDevicePath(const QString& name) {
  return name.contains(u'/') ? name : QStringLiteral("/dev/") + name;
}

bool PortDeviceExists(const QString& name) {
  return !name.isEmpty() && QFileInfo::exists(PortDevicePath(name));
}

QString OpenFailureReason(const QString& name, QSerialPort::SerialPortError error,
                          const QString& systemText) {
  const QString path = PortDevicePath(name);
  if (error == QSerialPort::DeviceNotFoundError || !QFileInfo::exists(path))
    return model::LangText(98201).arg(path);
  // The driver reports a port in use the same way as a port the user may not
  // open; only the second is a matter of the device's group.
  if (error == QSerialPort::PermissionError) {
    const QByteArray file = QFile::encodeName(path);
    if (::access(file.constData(), R_OK | W_OK) != 0 && errno == EACCES) {
      QString group = QStringLiteral("?");
      struct stat info {};
      if (::stat(file.constData(), &info) == 0) {
        if (const struct group* g = ::getgrgid(info.st_gid))
          group = QString::fromLocal8Bit(g->gr_name);
      }
      return model::LangText(98202).arg(path, group);
    }
  }
  return systemText;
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
