#include "platform/ui/qt_file_chooser.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace platform {

QString QtFilterText(const QList<FileFilter>& filters) {
  QStringList parts;
  for (const FileFilter& f : filters)
    parts << f.description.trimmed() + QStringLiteral(" (") + f.pattern + u')';
  return parts.join(QStringLiteral(";;"));
}

QString FilterEnding(const FileFilter& filter) {
  // The first pattern of the type: "*.rdt" of "*.rdt *.RDT".
  const QString first = filter.pattern.trimmed().section(u' ', 0, 0);
  if (!first.startsWith(QStringLiteral("*."))) return {};
  const QString ending = first.mid(2);
  if (ending.isEmpty() || ending.contains(u'*') || ending.contains(u'?')) return {};
  return ending;
}

namespace {

QString DocumentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

}  // namespace

QWidget* QtFileChooser::Owner() const {
  // The window that asks: the active one, else the program's main window.
  QWidget* active = QApplication::activeWindow();
  if (active && active->isVisible() && active->windowType() != Qt::Popup) return active;
  return parent_;
}

std::optional<QString> QtFileChooser::Run(const FileDialogRequest& request, bool save) {
  // Modal over the window that asked, which has the keyboard back when the
  // dialog closes (KeepKeyboardAfterClose).
  return Show(Owner(), request, save);
}

std::optional<QString> QtFileChooser::Show(QWidget* owner, const FileDialogRequest& request,
                                           bool save) {
  QFileDialog dialog(owner);
  // The toolkit's own dialog: it shows the program's language, not the
  // desktop's, and matches the types in any letter case ("lists.csv" for "*.CSV").
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);

  QList<FileFilter> filters = request.filters;
  if (!save && !filters.isEmpty()) {
    const QString all = allFiles_ ? allFiles_() : QString();
    filters.push_back({all.isEmpty() ? QStringLiteral("All files") : all, QStringLiteral("*")});
  }
  if (!filters.isEmpty()) {
    dialog.setNameFilter(QtFilterText(filters));
    // A save dialog adds the ending of the type shown when the name has none
    // (and asks about the file with that ending).
    const QStringList texts = dialog.nameFilters();
    auto takeEnding = [&dialog, &filters, texts](const QString& text) {
      const qsizetype i = texts.indexOf(text);
      dialog.setDefaultSuffix(i >= 0 && i < filters.size() ? FilterEnding(filters[i]) : QString());
    };
    if (save) {
      takeEnding(dialog.selectedNameFilter());
      QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, takeEnding);
    }
  }

  // A request with a folder starts there, any other where the last dialog ended.
  const QString name = request.fileName;
  if (name.contains(u'/') || name.contains(u'\\')) {
    dialog.selectFile(name);
  } else {
    dialog.setDirectory(folder_.isEmpty() ? DocumentsFolder() : folder_);
    if (!name.isEmpty()) dialog.selectFile(name);
  }
  const bool accepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
  folder_ = dialog.directory().absolutePath();
  if (!accepted) return std::nullopt;
  const QString chosen = dialog.selectedFiles().constFirst();
  folder_ = QFileInfo(chosen).absolutePath();
  return chosen;
}

std::optional<QString> QtFileChooser::ChooseOpen(const FileDialogRequest& request) {
  return Run(request, false);
}

std::optional<QString> QtFileChooser::ChooseSave(const FileDialogRequest& request) {
  return Run(request, true);
}

}  // namespace platform
