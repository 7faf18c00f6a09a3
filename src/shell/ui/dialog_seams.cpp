/*
 * Keeps the program's one table of dialog openers and finds a tree node's entry, nullptr when out
 * of range or empty.
 */
#include "shell/ui/dialog_seams.h"

namespace shell::ui {

DialogSeams& Dialogs() {
  static DialogSeams seams;
  return seams;
}

const DialogSeam* TreeNodeDialog(int node) {
  if (node < kFirstDialogNode || node > kLastDialogNode) return nullptr;
  const DialogSeam& seam = Dialogs().treeNodes[node - kFirstDialogNode];
  return seam ? &seam : nullptr;
}

}  // namespace shell::ui
