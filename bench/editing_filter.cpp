// AutoFilter over 1,000,000 rows: a number condition on one column and a
// text condition on another, applied as a drop-down choice does.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "editing/autofilter.h"
#include "editing/criteria.h"
#include "editing_book.h"

namespace {

// Times ApplyAutoFilter with conditions on two columns at once. Rows counts the heading row, so
// 999,999 rows hold data. Book, filter and parsed criteria are made anew, untimed, for each pass.
constexpr i32 Rows = 1000000;

// The multiplication wraps at 32 bits and scatters the quantities over 0 to 999. Row 1 gets 761
// and "nameb" and meets both conditions; row 2 gets 226 and "namec" and meets neither.
void Fill(i32 r, i32 c, CellValue* v) {
    if (r == 0) {
        SetString(v, c == 0 ? u"Qty" : u"Name");
    } else if (c == 0) {
        SetNumber(v, double((u32(r) * 2654435761u) % 1000));
    } else {
        const std::u16string t = u"name" + std::u16string(1, char16_t(u'a' + r % 26));
        SetString(v, t.c_str());
    }
}

void BM_AutoFilterAMillionRows(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        SheetGrid* g = MakeBenchBook(Rows, 2, Fill);
        const Area range{0, Rows - 1, 0, 1};
        // Must precede the parsing, which writes into filterColumns entries 0 and 1.
        TurnOnAutoFilter(0, 0, &range);
        ParseFilterCriterion(&g->filterColumns.data[0]->condition1, u">=500");
        ParseFilterCriterion(&g->filterColumns.data[1]->condition1, u"<>namec");
        state.ResumeTiming();
        ApplyAutoFilter(0, 0);
        state.PauseTiming();
        benchmark::DoNotOptimize(g->rows.count);
        FreeBenchBooks();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AutoFilterAMillionRows)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
