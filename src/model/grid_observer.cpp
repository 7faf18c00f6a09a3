/*
 * Keeps one observer pointer for the whole program and forwards redraw announcements to it,
 * dropping them while it is null. Scoped observers nest: each puts back the one it found, so they
 * must end in reverse order of creation.
 */
#include "model/grid_observer.h"

namespace model {

namespace {

struct GridObserverState {
  GridObserver* observer = nullptr;
};

GridObserverState& State() {
  static GridObserverState state;
  return state;
}

}  // namespace

GridObserver* CurrentGridObserver() { return State().observer; }

void SetGridObserver(GridObserver* observer) { State().observer = observer; }

void ReShowGrid(int16_t kind) {
  if (GridObserver* observer = State().observer) observer->ReShowGrid(kind);
}

void RenderGridRow(int16_t kind, int32_t row) {
  if (GridObserver* observer = State().observer) observer->RenderGridRow(kind, row);
}

ScopedGridObserver::ScopedGridObserver(GridObserver* observer) : previous_(CurrentGridObserver()) {
  SetGridObserver(observer);
}

ScopedGridObserver::~ScopedGridObserver() { SetGridObserver(previous_); }

}  // namespace model
