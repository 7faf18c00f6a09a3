#include "editionb/row_render_b.h"

#include <array>

#include "model/list_kind.h"
#include "model/row_render.h"

namespace editionb {

namespace {

// Edition B's column c shows edition A's cell kContactCellFromEditionA[c].
// Edition A's order: code, ring, name, city, call type, call sign, state,
// country, remarks, then the empty filler.
constexpr std::array<int, 11> kContactCellFromEditionA = {0, 1, 6, 3, 4, 7, 8, 9, 5, 2, 10};

}  // namespace

bool RenderListRow(int16_t kind, int32_t row, QStringList& cells) {
  if (!model::RenderListRowEditionA(kind, row, cells)) return false;
  if (kind != model::kListContacts && kind != model::kListDmrIds) return true;
  // Moved, not copied: the cells are this row's own.
  std::array<QString, kContactCellFromEditionA.size()> editionA;
  for (size_t c = 0; c < editionA.size(); ++c)
    editionA[c] = std::move(cells[static_cast<qsizetype>(c)]);
  for (size_t c = 0; c < editionA.size(); ++c)
    cells[static_cast<qsizetype>(c)] = std::move(editionA[kContactCellFromEditionA[c]]);
  return true;
}

}  // namespace editionb
