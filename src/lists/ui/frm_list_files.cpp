/*
 * Builds the import and export dialogs from one base class, whose rules object supplies the
 * captions, the kinds of rows and the commands. A button click goes to the rules, after which the
 * path boxes are refreshed and the window takes back activation and focus. ListRunGoing guards the
 * commands and the ways of closing, so a run is not started twice or left without its window. The
 * import dialog lives on the heap and is tracked by a shared pointer variable; the export dialog
 * lives on the stack for one modal call.
 */
#include "lists/ui/frm_list_files.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "lists/runs/list_runs.h"
#include "model/ui/dialog_helpers.h"
#include "platform/twips.h"

namespace lists {

namespace {

// The least width of a path box.
constexpr int kPathBoxTwips = 5400;

QPushButton* Button(const QString& name, const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  // No default button: Enter presses the button that has the focus (keyPressEvent).
  button->setAutoDefault(false);
  return button;
}

// The QPointer turns null by itself when the dialog is destroyed, so a closed dialog leaves no
// dangling pointer and the next call creates a new one.
QPointer<Frm_Import>& ImportInstance() {
  static QPointer<Frm_Import> dialog;
  return dialog;
}

}  // namespace

Frm_ListFiles::Frm_ListFiles(ListDialogMode mode, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      rules_(mode) {
  setWindowTitle(rules_.Caption());
  Command_List = Button(QStringLiteral("Command_List"), rules_.ListButtonCaption(), this);

  auto* rows = new QGridLayout;
  rows->setVerticalSpacing(3);
  rows->setColumnStretch(1, 1);
  const int boxWidth = platform::TwipsToPixels(kPathBoxTwips, logicalDpiX());
  int row = 0;
  // The kind, not the row number, names the widgets and is the key of both maps, so the rows may
  // hold any selection of kinds in any order.
  for (const int kind : rules_.Kinds()) {
    QPushButton* button =
        Button(QStringLiteral("CommandIn_%1").arg(kind), ListDialogRules::RowCaption(kind), this);
    auto* box = new QLineEdit(this);
    box->setObjectName(QStringLiteral("Text_File_%1").arg(kind));
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignCenter);
    box->setMinimumWidth(boxWidth);
    rows->addWidget(button, row, 0);
    rows->addWidget(box, row, 1);
    CommandIn[kind] = button;
    Text_File[kind] = box;
    // kind is captured by value: the loop variable is gone by the time the button is clicked.
    connect(button, &QPushButton::clicked, this, [this, kind] { CommandIn_Click(kind); });
    ++row;
  }

  CommandRun = Button(
      rules_.IsImport() ? QStringLiteral("Command_Import") : QStringLiteral("Command_Export"),
      rules_.RunCaption(), this);
  Command_Close = Button(QStringLiteral("Command_Close"), rules_.CloseCaption(), this);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(CommandRun);
  buttons->addWidget(Command_Close);

  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(6);
  layout->addWidget(Command_List);
  layout->addLayout(rows);
  layout->addLayout(buttons);
  // Wide enough for the whole caption beside the title bar's buttons.
  layout->addItem(new QSpacerItem(model::CaptionWidth(this), 0));
  // Keeps the window at the layout's size hint, which the path boxes' minimum width and the
  // caption spacer help to set.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(Command_List, &QPushButton::clicked, this,
          [this] { Run(&ListDialogRules::CommandList); });
  connect(CommandRun, &QPushButton::clicked, this, [this] { Run(&ListDialogRules::CommandRun); });
  connect(Command_Close, &QPushButton::clicked, this, &Frm_ListFiles::reject);
}

// The focus is noted before the command, whose dialogs may move it, and is held in a QPointer in
// case the widget is destroyed meanwhile.
void Frm_ListFiles::CommandIn_Click(int kind) {
  if (ListRunGoing()) return;
  const QPointer<QWidget> focus = focusWidget();
  rules_.CommandIn(kind);
  ShowPaths();
  TakeBackFocus(focus);
}

// Carries out the list-set or the run command, passed as a member pointer so that both share the
// same steps. The focus must be noted before SetBusy(true), since disabling the focused button
// moves the focus away.
void Frm_ListFiles::Run(ListCommandEnd (ListDialogRules::*command)()) {
  if (ListRunGoing()) return;
  const QPointer<QWidget> focus = focusWidget();
  SetBusy(true);
  const ListCommandEnd end = (rules_.*command)();
  // The buttons are enabled again before TakeBackFocus, which skips a disabled widget.
  SetBusy(false);
  // On Close the dialog is finished: refreshing the paths or raising the window would serve
  // nothing.
  if (end == ListCommandEnd::Close) {
    accept();
    return;
  }
  ShowPaths();
  TakeBackFocus(focus);
}

void Frm_ListFiles::TakeBackFocus(QWidget* focus) {
  // A file dialog or message box may leave another window active when it
  // closes (the window system hands the activation to its owner): this
  // window takes it back, with the focus where it was, so that its access
  // keys and Tab work at once.
  if (!isVisible()) return;
  raise();
  activateWindow();
  // The widget may have been destroyed or disabled, or may belong elsewhere by now; in those cases
  // the focus is left as it is.
  if (focus && isAncestorOf(focus) && focus->isEnabled()) focus->setFocus(Qt::OtherFocusReason);
}

void Frm_ListFiles::ShowPaths() {
  // The tooltip repeats the path because the box may be too narrow for it.
  for (const auto& [kind, box] : Text_File) {
    box->setText(rules_.Path(kind));
    box->setToolTip(rules_.Path(kind));
  }
}

void Frm_ListFiles::SetBusy(bool busy) {
  // Works on the buttons found at run time, so a button added to the dialog later is covered too.
  for (QPushButton* button : findChildren<QPushButton*>()) button->setEnabled(!busy);
}

// The Close button and Esc both arrive here; during a run they do nothing.
void Frm_ListFiles::reject() {
  if (!ListRunGoing()) QDialog::reject();
}

// Enter is accepted even when no enabled button has the focus, so that it does not reach QDialog,
// which would look for a default button. Other keys, Esc among them, go on to QDialog.
void Frm_ListFiles::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && button->isEnabled())
      button->click();
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

// Covers the title bar's close box; ignoring the event keeps the window open while a run is going.
void Frm_ListFiles::closeEvent(QCloseEvent* event) {
  if (ListRunGoing()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

Frm_Import::Frm_Import(QWidget* parent) : Frm_ListFiles(ListDialogMode::Import, parent) {
  setObjectName(QStringLiteral("Frm_Import"));
}

Frm_Export::Frm_Export(QWidget* parent) : Frm_ListFiles(ListDialogMode::Export, parent) {
  setObjectName(QStringLiteral("Frm_Export"));
}

void ShowImportDialog(QWidget* parent) {
  QPointer<Frm_Import>& dialog = ImportInstance();
  if (!dialog) {
    dialog = new Frm_Import(parent);
    // Destroys the dialog on closing, which also clears the shared pointer.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
  }
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
}

Frm_Import* OpenImportDialog() { return ImportInstance(); }

void ShowExportDialog(QWidget* parent) {
  Frm_Export dialog(parent);
  dialog.exec();
}

}  // namespace lists
