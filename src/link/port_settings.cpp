/*
 * Lists the serial ports of the system and keeps the chosen port name and the port handle as text
 * in one section of the settings file. Each read and write goes straight to that file, with no
 * copy held here. InitComPortAtStartup joins the two halves: it clears a leftover handle, settles
 * the port and leaves the same name in Link() and in the file.
 */
#include "link/port_settings.h"

#include <QCollator>
#include <QSerialPortInfo>
#include <algorithm>

#include "link/link_state.h"
#include "link/serial_radio_port.h"
#include "platform/ini_file.h"
#include "platform/program_paths.h"

namespace radiolink {

namespace {

const QString kSection = QStringLiteral("language");
const QString kComPortKey = QStringLiteral("comPort");
const QString kCommHandleKey = QStringLiteral("CommHandle");

}  // namespace

QStringList ListComPorts() {
  QStringList names;
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) names << info.portName();
  // Numbers in names sort by value, so ttyUSB2 comes before ttyUSB10.
  QCollator collator(QLocale::c());
  collator.setNumericMode(true);
  std::sort(names.begin(), names.end(), collator);
  return names;
}

bool ComPortExists(const QString& name) { return ListComPorts().contains(name); }

QString FirstComPort() {
  const QStringList ports = ListComPorts();
  return ports.isEmpty() ? QString() : ports.first();
}

QString ReadComPortSetting() {
  return platform::IniRead(platform::ProgramPaths::MySetupPath(), kSection, kComPortKey);
}

void WriteComPortSetting(const QString& name) {
  platform::IniWrite(platform::ProgramPaths::MySetupPath(), kSection, kComPortKey, name);
}

int64_t ReadCommHandleSetting() {
  // An empty or non-numeric text converts to 0, which reads as no open port.
  return platform::IniRead(platform::ProgramPaths::MySetupPath(), kSection, kCommHandleKey)
      .toLongLong();
}

void WriteCommHandleSetting(int64_t handle) {
  platform::IniWrite(platform::ProgramPaths::MySetupPath(), kSection, kCommHandleKey,
                     QString::number(handle));
}

void InitComPortAtStartup(const QStringList& present) {
  if (ReadCommHandleSetting() != 0) WriteCommHandleSetting(0);
  QString port = ReadComPortSetting();
  Link().absentStoredPort.clear();
  // Taken from the stored name, so it must be set before the branch below replaces `port`.
  Link().noStoredPort = port.isEmpty();
  if (!present.contains(port) && !PortDeviceExists(port)) {
    // The window says which port was stored and gone, or that none was stored.
    Link().absentStoredPort = port;
    // With ttyUSB0 and ttyUSB3 listed and a stored ttyUSB7 gone, this gives ttyUSB0.
    port = present.isEmpty() ? QString() : present.first();
  }
  Link().comPort = port;
  WriteComPortSetting(port);
}

}  // namespace radiolink
