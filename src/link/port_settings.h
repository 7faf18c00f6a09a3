#pragma once

// The serial ports present, and the port settings kept in "mysetup.ini"
// (section "language"): "comPort", the system name of the chosen port, and
// "CommHandle", the handle of the open port ("0" while none is open, so a
// non-zero value at start-up means an earlier run ended during a session).

#include <QString>
#include <QStringList>
#include <cstdint>

namespace radiolink {

// System names of the serial ports present ("ttyUSB0", "ttyS0"), in a stable order.
QStringList ListComPorts();
bool ComPortExists(const QString& name);
// The first port present; "" when none.
QString FirstComPort();

QString ReadComPortSetting();
void WriteComPortSetting(const QString& name);
int64_t ReadCommHandleSetting();
void WriteCommHandleSetting(int64_t handle);

// Start-up: a handle left by an earlier run is dropped (the key reads "0"
// again; the number names nothing in this process, so nothing is closed);
// the stored port, or the first port present when it is gone, becomes the
// port of the sessions and is written back under "comPort". A stored port
// counts as there when the system lists it or when its device still exists
// (a path the user typed). `present` gives the ports the system lists. A
// stored port that is replaced is kept in Link().absentStoredPort.
void InitComPortAtStartup(const QStringList& present = ListComPorts());

}  // namespace radiolink
