#pragma once

#include <QByteArray>
#include <cstdint>

namespace lists {

// One channel named by a zone, a scan list or a setting: its name, and the
// values that tell channels of one name apart. Not given: frequencies -1.0,
// slot and colour code -1.
struct ChannelRef {
  QByteArray Name;
  double RX = -1.0;  // MHz
  double TX = -1.0;  // MHz
  int16_t Slot = -1;
  int16_t CC = -1;
  // Captured from a record not in use (or none): it stays "none" after the
  // merge and never finds a channel in use, a nameless one included.
  bool Unused = false;
  // Captured from a channel in use (by value): the name is that channel's,
  // never a column's own word such as "None".
  bool Captured = false;
};

}  // namespace lists
