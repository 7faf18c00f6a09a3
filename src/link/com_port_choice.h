#pragma once

// The rules of the port dialog: which ports it lists, which one is chosen,
// what its refresh timer and its OK do. The dialog window only shows them.
//
// Besides the ports the system lists, the user may type a port's name or a
// device path (a "/dev/serial/by-id/..." link, a Bluetooth or virtual port, a
// pseudo-terminal): it is kept when it opens. A port chosen that way stays in
// the list while its device exists.

#include <QString>
#include <QStringList>
#include <functional>

namespace radiolink {

class ComPortChoice {
 public:
  // Gives the ports present (system names).
  using Lister = std::function<QStringList()>;
  // Whether a device exists that is not listed.
  using Exists = std::function<bool(const QString& name)>;
  // Opens a port as a session would and closes it again; false with the
  // system's reason.
  using Prober = std::function<bool(const QString& name, QString* reason)>;
  explicit ComPortChoice(Lister lister, Exists exists = {}, Prober prober = {});

  // Fills the list; selects the current port, or the first one when it is gone.
  void Load(const QString& currentPort);
  // The refresh timer: lists the ports again, keeping the chosen port selected
  // while it is present, else the first one. Text being typed stays.
  void Refresh();
  // The user picks item `index` (-1: nothing).
  void Choose(int index);
  // The user typed a port name or device path.
  void Type(const QString& text);
  // OK: the chosen port ("" when nothing is chosen) becomes the port of the
  // sessions; a chosen port is also stored under "comPort", while nothing
  // chosen leaves the settings file alone. A port the system does not list is
  // taken only when it opens; otherwise nothing changes, `reason` says why and
  // the result is false.
  bool Accept(QString* reason = nullptr);

  const QStringList& Items() const { return items_; }
  int Selected() const { return selected_; }
  // The port shown as chosen, or the text typed; "" when none.
  const QString& PortID() const { return portId_; }

  // The refresh period of the dialog's timer.
  static constexpr int kRefreshMs = 3000;

 private:
  void Fill(const QString& wanted);

  Lister lister_;
  Exists exists_;
  Prober prober_;
  QStringList items_;
  int selected_ = -1;
  QString portId_;
  bool typed_ = false;
};

}  // namespace radiolink
