// Renders every row of a full DMR ID page (20000 records in use, every text
// field filled) through RenderListRow, as the main window's grid does when a
// page is shown. Target: under 50 ms, so that a page shows without a progress
// window.
#include <benchmark/benchmark.h>

#include "model/data_set.h"
#include "model/grid_layout.h"
#include "model/list_positions.h"
#include "model/row_render.h"
#include "platform/codec.h"
#include "qt_core_main.h"

namespace {

using namespace model;

// Fills DMR ID page `page`; `wide` gives every record double-byte texts.
void FillPage(int16_t page, bool wide) {
  for (int r = 0; r < kDmrIdPageSize; ++r) {
    ContactData& c = Working().RX_Contacts[page * kDmrIdPageSize + r];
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

void RenderPage(benchmark::State& state, bool wide) {
  const int16_t page = 2;
  FillPage(page, wide);
  Positions().CurDmrIdPage = page;
  QStringList cells;
  for (auto _ : state) {
    for (int row = 1; row < GridRowCount(kListDmrIds); ++row) {
      RenderListRow(kListDmrIds, row, cells);
      benchmark::DoNotOptimize(cells);
    }
  }
  state.SetItemsProcessed(state.iterations() * kDmrIdPageSize);
}

void BM_RenderDmrIdPage(benchmark::State& state) { RenderPage(state, false); }
void BM_RenderDmrIdPageDoubleByteTexts(benchmark::State& state) { RenderPage(state, true); }

BENCHMARK(BM_RenderDmrIdPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderDmrIdPageDoubleByteTexts)->Unit(benchmark::kMillisecond);

}  // namespace

QT_CORE_BENCHMARK_MAIN()
