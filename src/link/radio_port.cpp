/*
 * Holds one process-wide port factory and makes ports through it, or a SerialRadioPort while that
 * factory is empty.
 */
#include "link/radio_port.h"

#include "link/serial_radio_port.h"

namespace radiolink {

namespace {

PortFactory& Factory() {
  static PortFactory factory;
  return factory;
}

}  // namespace

std::unique_ptr<RadioPort> CreateRadioPort() {
  if (Factory()) return Factory()();
  return std::make_unique<SerialRadioPort>();
}

void SetPortFactory(PortFactory factory) { Factory() = std::move(factory); }

}  // namespace radiolink
