#pragma once

// Opens the dialog of a tree node of the main window as the user does, by a
// click on the node, and lets a test work it while it is open.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <functional>

#include "support/gui_helpers.h"

namespace settingstest {

// Clicks the node whose key is `node` ("N21") and lets `drive` work the modal
// dialog of type Dialog that opens; a dialog `drive` leaves open is cancelled.
template <typename Dialog>
void OpenNodeDialog(QTreeWidget* tree, const QString& node,
                    const std::function<void(Dialog*)>& drive) {
  bool opened = false;
  testsupport::AnswerNextModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<Dialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    opened = true;
    QApplication::processEvents();
    drive(dialog);
    if (dialog->isVisible()) dialog->reject();
  });
  for (QTreeWidgetItemIterator it(tree); *it; ++it)
    if ((*it)->data(0, Qt::UserRole).toString() == node) emit tree->itemClicked(*it, 0);
  EXPECT_TRUE(opened) << node.toStdString();
}

}  // namespace settingstest
