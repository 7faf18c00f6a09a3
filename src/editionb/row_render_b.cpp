#include "editionb/row_render_b.h"

#include <array>
#include <utility>

#include "model/list_kind.h"
#include "model/row_render.h"

namespace editionb {

namespace {

// Edition B's column c shows edition A's cell kContactCellFromEditionA[c].
// Edition A's order: code, ring, name, city, call type, call sign, state,
// country, remarks, then the empty filler.
constexpr std::array<int, 11> kContactCellFromEditionA = {0, 1, 6, 3, 4, 7, 8, 9, 5, 2, 10};

// Puts edition A's cells of a contact or DMR ID list row (or what its
// columns show) in edition B's order. Moved, not copied: the cells are the row's own.
template <typename Cells>
void ToEditionBContactOrder(Cells& cells) {
  using Index = typename Cells::size_type;
  std::array<typename Cells::value_type, kContactCellFromEditionA.size()> editionA;
  for (size_t c = 0; c < editionA.size(); ++c)
    editionA[c] = std::move(cells[static_cast<Index>(c)]);
  for (size_t c = 0; c < editionA.size(); ++c)
    cells[static_cast<Index>(c)] =
        std::move(editionA[static_cast<size_t>(kContactCellFromEditionA[c])]);
}

bool IsContactGrid(int16_t kind) {
  return kind == model::kListContacts || kind == model::kListDmrIds;
}

}  // namespace

bool RenderListRow(int16_t kind, int32_t row, QStringList& cells) {
  if (!model::RenderListRowEditionA(kind, row, cells)) return false;
  if (IsContactGrid(kind)) ToEditionBContactOrder(cells);
  return true;
}

std::vector<model::ColumnTexts> GridColumnTexts(int16_t kind) {
  std::vector<model::ColumnTexts> columns = model::GridColumnTextsEditionA(kind);
  if (IsContactGrid(kind)) ToEditionBContactOrder(columns);
  return columns;
}

}  // namespace editionb
