// Joining the touching areas of long lists, as a file that gives the cells
// of a rule one by one leaves them: cells in blocks of 150 rows with gaps
// between (a rule copied down a list), and one unbroken column.
#include <benchmark/benchmark.h>

#include "foundation/arealist.h"

namespace {

void Merge(benchmark::State& state, i32 blockRows, i32 gapRows) {
    const i32 cells = i32(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        AreaArray list{};
        for (i32 i = 0; i < cells; ++i) {
            const i32 row = i / blockRows * (blockRows + gapRows) + i % blockRows;
            const Area cell{row, row, 0, 0};
            AreaArrayAppendCopy(&list, &cell);
        }
        state.ResumeTiming();
        AreaArrayMerge(&list);
        benchmark::DoNotOptimize(list.count);
        state.PauseTiming();
        AreaArrayClear(&list, 1);
        state.ResumeTiming();
    }
}

void BM_MergeCellsInBlocks(benchmark::State& state) { Merge(state, 150, 150); }
BENCHMARK(BM_MergeCellsInBlocks)->Arg(4500)->Arg(45000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_MergeOneColumnOfCells(benchmark::State& state) { Merge(state, 1 << 30, 0); }
BENCHMARK(BM_MergeOneColumnOfCells)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

// A cell and a strip beside it on every row, as a rule over a column of
// values and the empty places next to them leaves them.
void BM_MergeRowsOfTwoPieces(benchmark::State& state) {
    const i32 rows = i32(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        AreaArray list{};
        for (i32 r = 0; r < rows; ++r) {
            const Area cell{r, r, 0, 0}, strip{r, r, 1, 2};
            AreaArrayAppendCopy(&list, &cell);
            AreaArrayAppendCopy(&list, &strip);
        }
        state.ResumeTiming();
        AreaArrayMerge(&list);
        benchmark::DoNotOptimize(list.count);
        state.PauseTiming();
        AreaArrayClear(&list, 1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MergeRowsOfTwoPieces)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
