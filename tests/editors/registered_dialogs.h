#pragma once

// Every dialog the main window opens: through its seams (shell::ui::Dialogs())
// each tree node's dialog but the identity read, which talks to the radio at
// once; the record editor of every list kind, on the kind's row 1; the Tools
// menu's dialogs, the list import (not modal) among them; the factory export
// and the port dialog; and the About, Language and band dialogs of the menus,
// the contact picker and conflict report that other dialogs open and the
// windows of a radio session. Each is opened over `parent`, handed to `look`
// while it is shown and closed.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "editors/ui/frm_contact_sel.h"
#include "link/ui/frm_comm_obj.h"
#include "link/ui/frm_emg.h"
#include "link/ui/frm_pass_word.h"
#include "link/ui/frm_progress.h"
#include "link/ui/frm_show_log.h"
#include "link/ui/frm_x_record.h"
#include "lists/ui/frm_conflict.h"
#include "lists/ui/frm_list_files.h"
#include "model/list_positions.h"
#include "shell/ui/dialog_seams.h"
#include "shell/ui/frm_about.h"
#include "shell/ui/frm_language.h"
#include "shell/ui/frm_model.h"
#include "support/gui_helpers.h"
#include "support/screen_fit.h"

namespace editortest {

using DialogLook = std::function<void(const QString& name, QWidget* dialog)>;

// Answers the next dialog window shown while it lives: `answer` runs as soon
// as the dialog's own event loop does, with no waiting on a clock.
class AnswerNextDialog : public QObject {
 public:
  explicit AnswerNextDialog(std::function<void(QDialog* dialog)> answer)
      : answer_(std::move(answer)) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!answered_ && event->type() == QEvent::Show && watched->isWidgetType()) {
      auto* dialog = qobject_cast<QDialog*>(watched);
      if (dialog && dialog->isWindow()) {
        answered_ = true;
        QTimer::singleShot(0, dialog, [this, dialog] { answer_(dialog); });
      }
    }
    return false;
  }

 private:
  std::function<void(QDialog* dialog)> answer_;
  bool answered_ = false;
};

// Makes a dialog over the parent and runs it.
template <typename Dialog>
void Run(QWidget* parent) {
  Dialog dialog(parent);
  dialog.exec();
}

inline void ForEachRegisteredDialog(QWidget* parent, const DialogLook& look) {
  using shell::ui::DialogSeam;
  const shell::ui::DialogSeams& seams = shell::ui::Dialogs();
  std::vector<std::pair<QString, DialogSeam>> modal;
  for (int node = shell::ui::kFirstDialogNode; node <= shell::ui::kLastDialogNode; ++node) {
    const DialogSeam& seam =
        seams.treeNodes[static_cast<size_t>(node - shell::ui::kFirstDialogNode)];
    if (seam && node != shell::ui::kIdentityNode)
      modal.emplace_back(QStringLiteral("tree node N%1").arg(node), seam);
  }
  for (int16_t kind = 0; kind < model::kListKindCount; ++kind) {
    const DialogSeam& seam = seams.rowEditors[static_cast<size_t>(kind)];
    if (!seam) continue;
    modal.emplace_back(QStringLiteral("editor of list %1").arg(kind), [kind, seam](QWidget* p) {
      model::Positions().CurListRow[kind] = 1;
      seam(p);
    });
  }
  const std::pair<const char*, DialogSeam> named[] = {
      {"name mode", seams.nameMode},           {"optional columns", seams.optionalColumns},
      {"recordings", seams.recordings},        {"boot picture", seams.bootPicture},
      {"list export", seams.exportLists},      {"default channel", seams.defaultChannel},
      {"factory export", seams.factoryExport}, {"port", seams.portDialog}};
  for (const auto& [name, seam] : named)
    if (seam) modal.emplace_back(QLatin1String(name), seam);
  // Dialogs of the menus, of other dialogs and of a radio session (the
  // transfer choice, the progress, the password, the identity window, a
  // recording's entry, the log), made over the parent and run.
  modal.emplace_back(QStringLiteral("about"), Run<shell::ui::frmAbout>);
  modal.emplace_back(QStringLiteral("language"), Run<shell::ui::FrmLanguage>);
  modal.emplace_back(QStringLiteral("band"), Run<shell::ui::FrmModel>);
  modal.emplace_back(QStringLiteral("contact picker"), Run<editors::ui::Frm_Contact_Sel>);
  modal.emplace_back(QStringLiteral("conflict report"), [](QWidget* parent) {
    lists::Frm_Conflict report({QStringLiteral("Duplicate name")}, parent);
    report.exec();
  });
  modal.emplace_back(QStringLiteral("transfer choice"), Run<radiolink::Frm_Comm_Obj>);
  modal.emplace_back(QStringLiteral("progress"), Run<radiolink::FrmProgress>);
  modal.emplace_back(QStringLiteral("password"), Run<radiolink::FrmPassWord>);
  modal.emplace_back(QStringLiteral("identity"), Run<radiolink::FrmEMG>);
  modal.emplace_back(QStringLiteral("recording"), Run<radiolink::Frm_X_Record>);
  modal.emplace_back(QStringLiteral("log"), Run<radiolink::Frm_ShowLog>);

  for (const auto& [name, open] : modal) {
    bool shown = false;
    const AnswerNextDialog answer([&, name = name](QDialog* dialog) {
      shown = true;
      EXPECT_FALSE(dialog->inherits("QMessageBox"))
          << "a message instead of " << name.toStdString();
      QApplication::processEvents();
      look(name, dialog);
      // Closed as Cancel would close it: the transfer choice has no Cancel.
      dialog->done(QDialog::Rejected);
    });
    open(parent);
    EXPECT_TRUE(shown) << name.toStdString();
  }
  // The list import shows its dialog and returns.
  if (seams.importLists) {
    seams.importLists(parent);
    const QPointer<QWidget> dialog = lists::OpenImportDialog();
    ASSERT_NE(dialog, nullptr);
    QApplication::processEvents();
    look(QStringLiteral("list import"), dialog);
    // Closed, it is deleted: the next opening makes a new one.
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
  }
}

// The checks of a dialog shown on testsupport::SmallScreen: its frame inside
// the screen's free area, and the buttons that end it wholly in view. A
// dialog that needs a scroll area for that is also shot (fit-<name>-<language>).
inline void ExpectFitsTheSmallScreen(const QString& name, QWidget* dialog, int16_t language) {
  SCOPED_TRACE(QStringLiteral("%1 (%2), language %3")
                   .arg(name, dialog->objectName())
                   .arg(language)
                   .toStdString());
  EXPECT_EQ(testsupport::ScreenFitFaults(dialog), QStringList());
  // Windows with no button to end them: the boot picture and the log (their
  // close box), the contact picker (Enter, Esc) and the progress (the session).
  static const QStringList noClosingButton = {
      QStringLiteral("Frm_Pic"), QStringLiteral("Frm_ShowLog"), QStringLiteral("Frm_Contact_Sel"),
      QStringLiteral("FrmProgress")};
  if (!noClosingButton.contains(dialog->objectName())) {
    EXPECT_FALSE(testsupport::ClosingButtons(dialog).isEmpty());
  }
  if (dialog->findChild<QWidget*>(QStringLiteral("ScreenFitArea")))
    testsupport::SaveScreenshot(
        dialog, QStringLiteral("fit-%1-%2").arg(dialog->objectName()).arg(language));
}

}  // namespace editortest
