/*
 * Keeps the port dialog's list, its selected index and the chosen port text in step. Load,
 * Refresh, Choose and Type change that state, with Fill rebuilding the list for the first two, and
 * Accept copies the result into the shared Link() state and the settings.
 */
#include "link/com_port_choice.h"

#include "link/link_state.h"
#include "link/port_settings.h"
#include "link/serial_radio_port.h"

namespace radiolink {

ComPortChoice::ComPortChoice(Lister lister, Exists exists, Prober prober)
    : lister_(std::move(lister)), exists_(std::move(exists)), prober_(std::move(prober)) {
  // The optional functions arrive empty by default and get a fallback here. The lister has none,
  // so the caller must supply it.
  if (!exists_) exists_ = &PortDeviceExists;
  if (!prober_) {
    prober_ = [](const QString& name, QString* reason) {
      SerialRadioPort port;
      if (!port.Open(name, reason)) return false;
      port.Close();
      return true;
    };
  }
}

void ComPortChoice::Fill(const QString& wanted) {
  items_ = lister_();
  // A port typed earlier that the system does not list stays while it exists.
  if (!wanted.isEmpty() && !items_.contains(wanted) && exists_(wanted)) items_.append(wanted);
  // Unlisted typed text keeps its wording across a refresh; Load clears typed_ first, so it skips
  // this branch.
  if (typed_ && !items_.contains(portId_)) {
    selected_ = -1;
    return;
  }
  typed_ = false;
  if (items_.isEmpty()) {
    selected_ = -1;
    portId_.clear();
    return;
  }
  // indexOf gives -1 for a missing port, which max turns into 0, the first item. The list must not
  // be empty here.
  selected_ = std::max<int>(static_cast<int>(items_.indexOf(wanted)), 0);
  portId_ = items_[selected_];
}

void ComPortChoice::Load(const QString& currentPort) {
  typed_ = false;
  Fill(currentPort);
}

// Inside Fill, wanted then refers to portId_ itself, so Fill must finish reading wanted before it
// changes portId_.
void ComPortChoice::Refresh() { Fill(portId_); }

void ComPortChoice::Choose(int index) {
  typed_ = false;
  selected_ = index >= 0 && index < items_.size() ? index : -1;
  portId_ = selected_ >= 0 ? items_[selected_] : QString();
}

void ComPortChoice::Type(const QString& text) {
  portId_ = text.trimmed();
  selected_ = static_cast<int>(items_.indexOf(portId_));
  typed_ = selected_ < 0;
}

bool ComPortChoice::Accept(QString* reason) {
  if (portId_.isEmpty()) {
    Link().comPort.clear();
    Link().absentStoredPort.clear();
    Link().noStoredPort = false;
    return true;
  }
  // Asks the system again instead of items_, which may also hold an unlisted port that Fill added.
  if (!lister_().contains(portId_) && !prober_(portId_, reason)) return false;
  if (!items_.contains(portId_)) items_.append(portId_);
  selected_ = static_cast<int>(items_.indexOf(portId_));
  typed_ = false;
  Link().comPort = portId_;
  Link().absentStoredPort.clear();
  Link().noStoredPort = false;
  WriteComPortSetting(portId_);
  return true;
}

}  // namespace radiolink
