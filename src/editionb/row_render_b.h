#pragma once

// Edition B's grid rows. The contact list and the DMR ID list show their
// columns in edition B's order: code, call sign, name, city, state, country,
// remarks, call type, ring; the last column stays empty. Every other list
// renders as edition A's, and nothing of edition B's new data is shown in a
// grid.

#include <QStringList>
#include <cstdint>
#include <vector>

#include "model/row_render.h"

namespace editionb {

// The model's RenderListRow and GridColumnTexts in edition B (see model/row_render.h).
bool RenderListRow(int16_t kind, int32_t row, QStringList& cells);
std::vector<model::ColumnTexts> GridColumnTexts(int16_t kind);

}  // namespace editionb
