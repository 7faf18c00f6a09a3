#pragma once

// Every list grid of a program's main window, in the three languages, over
// data whose cells are the widest they can be (both programs' tests use it).

#include <QApplication>
#include <QString>
#include <QStringList>

#include "model/data_set.h"
#include "model/list_kind.h"
#include "model/list_options.h"
#include "shell/ui/frm_main.h"
#include "shell/ui/grid_view.h"
#include "support/gui_helpers.h"
#include "support/widest_cells.h"

namespace shelltest {

// Whether a grid column shows long texts (a message, a group list's member
// names), which may show whole as the cell's tool tip; every other column is
// as wide as its widest text.
inline bool IsLongTextColumn(int16_t kind, int column) {
  if (kind >= model::kListSms1 && kind <= model::kListPresetSms) return column == 4;
  return kind == model::kListGroupLists && column == 3;
}

// Fills the working set with testsupport::FillWidestCells, turns every
// optional contact column on and shows each list grid of the window (1280 x
// 800 px) in each language. Returns what testsupport::ClippedTexts finds in
// the grids and every cell cut in a column of short texts, each line after
// its language and list kind. The channel grid of each language is saved as
// the picture "<picturePrefix><language>".
inline QStringList CutGridTexts(shell::ui::frmMain& window, const QString& picturePrefix) {
  static const char* const kNames[] = {"", "en", "zh_CN", "zh_TW"};
  model::ListOpts().ExtendedColumnFlags = {1, 1, 1, 1, 1};
  testsupport::FillWidestCells(model::Working());
  window.resize(1280, 800);
  QStringList cut;
  testsupport::ForEachLanguage([&](int16_t language) {
    window.Form_ReLoad();
    for (int16_t kind = 0; kind < model::kListKindCount; ++kind) {
      if (kind == model::kListRecordings) continue;  // a grid without cells
      window.ShowGrid(kind);
      QApplication::processEvents();
      shell::ui::ListGridView* view = window.GridView(kind);
      const QStringList found =
          testsupport::ClippedTexts(view) + testsupport::CutCells(view, [kind](int column) {
            return IsLongTextColumn(kind, column);
          });
      for (const QString& line : found)
        cut << QStringLiteral("%1, grid %2: %3")
                   .arg(QLatin1String(kNames[language]))
                   .arg(kind)
                   .arg(line);
    }
    window.ShowGrid(model::kListChannels);
    testsupport::SaveScreenshot(&window, picturePrefix + QLatin1String(kNames[language]));
  });
  return cut;
}

}  // namespace shelltest
