/*
 * Keeps the main window in use and the caption set last, and sends redraws to the grid models. A
 * caption set while no window is registered is only remembered: SetMainView does not pass it on.
 */
#include "shell/main_view.h"

#include "datafile/rdt_container.h"
#include "model/list_kind.h"
#include "shell/grid_model.h"

namespace shell {

namespace {

MainView*& Current() {
  static MainView* view = nullptr;
  return view;
}

QString& LastCaption() {
  static QString caption;
  return caption;
}

}  // namespace

MainView* CurrentMainView() { return Current(); }
void SetMainView(MainView* view) { Current() = view; }

void SetCaption(const QString& caption) {
  LastCaption() = caption;
  if (Current()) Current()->SetCaption(caption);
}

QString Caption() { return LastCaption(); }

void ShowListByData() {
  SetCaption(datafile::DataFileCaption());
  for (int kind = 0; kind < model::kListKindCount; ++kind)
    Grid(static_cast<int16_t>(kind)).Refresh();
}

void ReShow_GridData(int16_t kind) {
  // A kind outside the range is ignored, so Grid gets no index without a list.
  if (kind >= 0 && kind < model::kListKindCount) Grid(kind).Refresh();
}

}  // namespace shell
