// Sorting 1,000,000 rows by three keys (a number with many ties, a text,
// a number), as Data > Sort does with its undo record.
#include <benchmark/benchmark.h>

#include <string>

#include "editing/sort.h"
#include "editing_book.h"

namespace {

constexpr i32 Rows = 1000000;

void Fill(i32 r, i32 c, CellValue* v) {
    const u32 h = u32(r) * 2654435761u;
    if (c == 1) {
        const std::u16string t = u"item" + std::u16string(1, char16_t(u'a' + (h >> 8) % 26)) +
                                 std::u16string(1, char16_t(u'a' + (h >> 16) % 26));
        SetString(v, t.c_str());
    } else {
        SetNumber(v, c == 0 ? double(h % 100) : double(h % 100003));
    }
}

void BM_SortAMillionRowsByThreeKeys(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        SheetGrid* g = MakeBenchBook(Rows, 3, Fill);
        SortSpec* request = &g->sortRequest;
        request->range = Area{0, Rows - 1, 0, 2};
        for (i32 k : {0, 1, 2}) {
            SortKey* key = NewSortKey();
            key->offset = k;
            key->descending = k == 1;
            SortKeyArrayAppend(&request->keys, key);
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(SortRange(0, 0));
        state.PauseTiming();
        FreeBenchBooks();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SortAMillionRowsByThreeKeys)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
