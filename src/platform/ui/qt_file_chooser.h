#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/file_chooser.h"

namespace platform {

// The file dialogs of the toolkit, modal over a parent window.
class QtFileChooser : public FileChooser {
 public:
  explicit QtFileChooser(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }

  std::optional<QString> ChooseOpen(const FileDialogRequest& request) override;
  std::optional<QString> ChooseSave(const FileDialogRequest& request) override;

 private:
  QPointer<QWidget> parent_;
};

// A type list in the toolkit's form: "Data files (*.rdt);;Legacy files (*.dcf)".
QString QtFilterText(const QList<FileFilter>& filters);

}  // namespace platform
