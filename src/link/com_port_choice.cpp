#include "link/com_port_choice.h"

#include "link/link_state.h"
#include "link/port_settings.h"

namespace radiolink {

ComPortChoice::ComPortChoice(Lister lister) : lister_(std::move(lister)) {}

void ComPortChoice::Fill(const QString& wanted) {
  items_ = lister_();
  if (items_.isEmpty()) {
    selected_ = -1;
    portId_.clear();
    return;
  }
  selected_ = std::max<int>(static_cast<int>(items_.indexOf(wanted)), 0);
  portId_ = items_[selected_];
}

void ComPortChoice::Load(const QString& currentPort) { Fill(currentPort); }

void ComPortChoice::Refresh() { Fill(portId_); }

void ComPortChoice::Choose(int index) {
  selected_ = index >= 0 && index < items_.size() ? index : -1;
  portId_ = selected_ >= 0 ? items_[selected_] : QString();
}

QString ComPortChoice::Accept() const {
  if (selected_ < 0) {
    Link().comPort.clear();
    return {};
  }
  Link().comPort = items_[selected_];
  WriteComPortSetting(Link().comPort);
  return Link().comPort;
}

}  // namespace radiolink
