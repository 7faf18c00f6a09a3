#pragma once

#include <QDialog>
#include <map>

#include "lists/runs/list_dialogs.h"

class QLineEdit;
class QPushButton;

namespace lists {

// What the import and export dialogs share: the list-set button above one
// row per kind (a button that opens the file dialog and a read-only box with
// the chosen path, whose tooltip is the whole path), the run and Close
// buttons below. Fixed size, centred on its owner. Tab goes from top to
// bottom, Enter presses the focused button only, Esc is Close. While a run
// is going every button is disabled and the dialog cannot be closed.
class Frm_ListFiles : public QDialog {
  Q_OBJECT

 public:
  QPushButton* Command_List = nullptr;
  // By kind: the rows the dialog shows.
  std::map<int, QPushButton*> CommandIn;
  std::map<int, QLineEdit*> Text_File;
  // Command_Import or Command_Export.
  QPushButton* CommandRun = nullptr;
  QPushButton* Command_Close = nullptr;

  const ListDialogRules& Rules() const { return rules_; }

 public slots:
  void reject() override;

 protected:
  Frm_ListFiles(ListDialogMode mode, QWidget* parent);
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CommandIn_Click(int kind);
  void Run(ListCommandEnd (ListDialogRules::*command)());
  void ShowPaths();
  void SetBusy(bool busy);
  // Makes this window active again after a command's dialogs, the focus on `focus`.
  void TakeBackFocus(QWidget* focus);

  ListDialogRules rules_;
};

// The import dialog. It is not modal: the main window stays usable while it
// is open; one instance at a time, destroyed when it closes.
class Frm_Import : public Frm_ListFiles {
  Q_OBJECT

 public:
  explicit Frm_Import(QWidget* parent = nullptr);
};

// The export dialog, modal.
class Frm_Export : public Frm_ListFiles {
  Q_OBJECT

 public:
  explicit Frm_Export(QWidget* parent = nullptr);
};

// Shows the import dialog over the parent without waiting for it; when one
// is open already, brings it to the front.
void ShowImportDialog(QWidget* parent);
// The open import dialog, or nullptr.
Frm_Import* OpenImportDialog();
// Shows the export dialog modally over the parent.
void ShowExportDialog(QWidget* parent);

}  // namespace lists
