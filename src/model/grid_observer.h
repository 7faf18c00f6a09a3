#pragma once

// The fix-ups change records shown in other grids than the one being edited,
// and the record editors store rows while the grid waits behind them. They
// announce which grid, or which row, must be drawn again through this
// interface; the main window implements it. Without an observer nothing is
// announced.

#include <cstdint>

namespace model {

class GridObserver {
 public:
  virtual ~GridObserver() = default;
  // Every row of the list kind's grid must be drawn again.
  virtual void ReShowGrid(int16_t kind) = 0;
  // One grid row (1-based) of the list kind must be drawn again; an observer
  // that draws only whole grids draws the grid.
  virtual void RenderGridRow(int16_t kind, int32_t row) {
    (void)row;
    ReShowGrid(kind);
  }
};

// The observer in use, or nullptr. The caller keeps ownership.
GridObserver* CurrentGridObserver();
void SetGridObserver(GridObserver* observer);
// Announces a grid, or one of its rows, to the observer, if any.
void ReShowGrid(int16_t kind);
void RenderGridRow(int16_t kind, int32_t row);

// Installs an observer for the lifetime of a scope.
class ScopedGridObserver {
 public:
  explicit ScopedGridObserver(GridObserver* observer);
  ~ScopedGridObserver();
  ScopedGridObserver(const ScopedGridObserver&) = delete;
  ScopedGridObserver& operator=(const ScopedGridObserver&) = delete;

 private:
  GridObserver* previous_;
};

}  // namespace model
