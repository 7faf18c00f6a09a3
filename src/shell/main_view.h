#pragma once

// The redraws that the data file, the list fix-ups and the commands ask of
// the main window. The grids' contents live in the grid models (grid_model.h),
// so a redraw is done here; the window only shows the caption it is given.

#include <QString>
#include <cstdint>

namespace shell {

// What the shell asks of the main window: frmMain implements it, tests record it.
class MainView {
 public:
  virtual ~MainView() = default;
  virtual void SetCaption(const QString& caption) = 0;
};

// The window in use, or nullptr. The caller keeps ownership.
MainView* CurrentMainView();
void SetMainView(MainView* view);

// Sets the main window's caption and remembers it.
void SetCaption(const QString& caption);
// The caption set last.
QString Caption();

// The caption from the current data, then every grid drawn again. Rows are
// rendered when they are painted, so this does no work per row.
void ShowListByData();
// Every row of one list kind's grid drawn again.
void ReShow_GridData(int16_t kind);

}  // namespace shell
