#include "platform/ui/qt_file_chooser.h"

#include <QFileDialog>
#include <QStringList>

namespace platform {

QString QtFilterText(const QList<FileFilter>& filters) {
  QStringList parts;
  for (const FileFilter& f : filters)
    parts << f.description.trimmed() + QStringLiteral(" (") + f.pattern + u')';
  return parts.join(QStringLiteral(";;"));
}

namespace {

std::optional<QString> Run(QWidget* parent, const FileDialogRequest& request,
                           QFileDialog::AcceptMode mode) {
  QFileDialog dialog(parent);
  // The toolkit's own dialog: it shows the program's language, not the
  // desktop's, and matches the types in any letter case ("lists.csv" for "*.CSV").
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                     : QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
  if (!request.filters.isEmpty()) dialog.setNameFilter(QtFilterText(request.filters));
  if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

}  // namespace

std::optional<QString> QtFileChooser::ChooseOpen(const FileDialogRequest& request) {
  return Run(parent_, request, QFileDialog::AcceptOpen);
}

std::optional<QString> QtFileChooser::ChooseSave(const FileDialogRequest& request) {
  return Run(parent_, request, QFileDialog::AcceptSave);
}

}  // namespace platform
