#pragma once

// Which record editor opens for which list kind. The main window's seam for
// opening a row (shell/ui dialog_seams.h, rowEditors) is filled from this
// table; an editor issue adds its row here and nothing else changes.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "editors/ui/record_editor_dialog.h"

namespace editors::ui {

struct RecordEditorEntry {
  int16_t kind;
  // Makes the kind's dialog over its owner, opened on the kind's current row.
  std::function<std::unique_ptr<RecordEditorDialog>(QWidget* parent)> make;
};

// One row per list kind that has an editor.
const std::vector<RecordEditorEntry>& RecordEditors();

// Shows the editor of a list kind modally over the parent, on the kind's
// current row (model::Positions().CurListRow); nothing when the kind has no
// editor or the row is none of the kind's rows. True when it was shown.
bool ShowRecordEditor(int16_t kind, QWidget* parent);

}  // namespace editors::ui
