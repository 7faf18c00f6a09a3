#pragma once

// A full DMR ID page for the row benchmarks (every record of the page in use,
// every text field filled, double-byte texts when `wide`) and its rendering
// through RenderListRow, as the main window's grid does when it shows a page.

#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>
#include <cstdint>

#include "model/data_set.h"
#include "model/grid_layout.h"
#include "model/list_positions.h"
#include "model/row_render.h"
#include "platform/codec.h"

namespace benchdata {

inline void FillDmrIdPage(int16_t page, bool wide) {
  for (int r = 0; r < model::kDmrIdPageSize; ++r) {
    model::ContactData& c = model::Working().RX_Contacts[page * model::kDmrIdPageSize + r];
    c.Valid = 1;
    c.Code = 3100000 + r;
    c.Call_Type = static_cast<int16_t>(r % 3);
    c.Ring = static_cast<int16_t>(r % 4);
    c.MyFriend = static_cast<uint8_t>(r % 2);
    const QString n = QString::number(r);
    platform::SetFixedText(c.Name,
                           (wide ? QStringLiteral("用户") : QStringLiteral("Operator ")) + n);
    platform::SetFixedText(c.City, wide ? QStringLiteral("深圳市") : QStringLiteral("Springfield"));
    platform::SetFixedText(c.CallSign, QStringLiteral("AB%1").arg(r % 10000, 4, 10, QChar(u'0')));
    platform::SetFixedText(c.Prov, wide ? QStringLiteral("广东") : QStringLiteral("Ohio"));
    platform::SetFixedText(c.Country,
                           wide ? QStringLiteral("中国") : QStringLiteral("United States"));
    platform::SetFixedText(c.Remarks, QStringLiteral("DMR ") + n);
  }
}

// Renders every row of page 2, filled as above, once per iteration.
inline void RenderDmrIdPage(benchmark::State& state, bool wide) {
  const int16_t page = 2;
  FillDmrIdPage(page, wide);
  model::Positions().CurDmrIdPage = page;
  QStringList cells;
  for (auto _ : state) {
    for (int row = 1; row < model::GridRowCount(model::kListDmrIds); ++row) {
      model::RenderListRow(model::kListDmrIds, row, cells);
      benchmark::DoNotOptimize(cells);
    }
  }
  state.SetItemsProcessed(state.iterations() * model::kDmrIdPageSize);
}

}  // namespace benchdata
