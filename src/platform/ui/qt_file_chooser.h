#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include "platform/file_chooser.h"

namespace platform {

// The file dialogs of the toolkit, modal over the window that asks (the
// active window, else the parent window); that window is active again, with
// its focus where it was, when the dialog closes. The first
// dialog starts in the user's documents folder, every later one where the
// last one ended (unless the request names a folder). An open dialog also
// offers every file; a save dialog adds the chosen type's ending to a name
// typed without one.
class QtFileChooser : public FileChooser {
 public:
  explicit QtFileChooser(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }
  // The name of the type that takes every file, in the program's language
  // (asked at each dialog); "All files" until one is set.
  void SetAllFilesCaption(std::function<QString()> caption) { allFiles_ = std::move(caption); }

  std::optional<QString> ChooseOpen(const FileDialogRequest& request) override;
  std::optional<QString> ChooseSave(const FileDialogRequest& request) override;

 private:
  std::optional<QString> Run(const FileDialogRequest& request, bool save);
  std::optional<QString> Show(QWidget* owner, const FileDialogRequest& request, bool save);
  QWidget* Owner() const;

  QPointer<QWidget> parent_;
  std::function<QString()> allFiles_;
  // Where the last dialog ended; empty before the first.
  QString folder_;
};

// A type list in the toolkit's form: "Data files (*.rdt);;Legacy files (*.dcf)".
QString QtFilterText(const QList<FileFilter>& filters);
// The ending a type adds to a name without one: "rdt" for "*.rdt", nothing
// for "*" or a pattern without an ending.
QString FilterEnding(const FileFilter& filter);

}  // namespace platform
