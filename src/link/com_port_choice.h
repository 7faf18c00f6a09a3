#pragma once

// The rules of the port dialog: which ports it lists, which one is chosen,
// what its refresh timer and its OK do. The dialog window only shows them.

#include <QString>
#include <QStringList>
#include <functional>

namespace radiolink {

class ComPortChoice {
 public:
  // Gives the ports present (system names).
  using Lister = std::function<QStringList()>;
  explicit ComPortChoice(Lister lister);

  // Fills the list; selects the current port, or the first one when it is gone.
  void Load(const QString& currentPort);
  // The refresh timer: lists the ports again, keeping the chosen port selected
  // while it is present, else the first one.
  void Refresh();
  // The user picks item `index` (-1: nothing).
  void Choose(int index);
  // OK: the chosen port ("" when nothing is selected) becomes the port of the
  // sessions; a chosen port is also stored under "comPort", while nothing
  // selected leaves the settings file alone.
  QString Accept() const;

  const QStringList& Items() const { return items_; }
  int Selected() const { return selected_; }
  // The port shown as chosen; "" when none.
  const QString& PortID() const { return portId_; }

  // The refresh period of the dialog's timer.
  static constexpr int kRefreshMs = 3000;

 private:
  void Fill(const QString& wanted);

  Lister lister_;
  QStringList items_;
  int selected_ = -1;
  QString portId_;
};

}  // namespace radiolink
