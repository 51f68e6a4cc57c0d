// The cell store at the size of a large sheet: appending 1,000,000 numeric
// cells in row order, as every file reader does, with the heap each plain
// numeric cell costs; then finding 1,000,000 random positions, all of them
// stored cells or about half of them empty.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <random>
#include <vector>

#include "model/cellblocks.h"
#include "model/sheetgrid.h"

namespace {

constexpr i32 CellCount = 1000000;
constexpr i32 Columns = 20; // 50,000 rows of 20 columns

// The C library heap in use and the blocks of cell records.
size_t HeapInUse() {
    struct mallinfo2 m = mallinfo2();
    CellBlockCounts blocks{};
    GetCellBlockCounts(&blocks);
    return m.uordblks + m.hblkhd + size_t(blocks.blockBytes);
}

void AppendAll(CellArray* cells) {
    CellValue v{};
    for (i32 i = 0; i < CellCount; ++i) {
        v.tag = ValNumber;
        v.number = i * 0.5;
        CellArrayAppendNew(cells, {i / Columns, i % Columns}, 0, &v, nullptr, nullptr);
    }
}

void BM_AppendInRowOrder(benchmark::State& state) {
    double bytesPerCell = 0;
    for (auto _ : state) {
        state.PauseTiming();
        size_t before = HeapInUse();
        CellArray cells{};
        state.ResumeTiming();
        AppendAll(&cells);
        state.PauseTiming();
        bytesPerCell = double(HeapInUse() - before) / cells.count;
        benchmark::DoNotOptimize(cells.data);
        CellArrayClear(&cells, 1);
        state.ResumeTiming();
    }
    state.counters["bytes_per_cell"] = bytesPerCell;
}
BENCHMARK(BM_AppendInRowOrder)->Unit(benchmark::kMillisecond)->Iterations(3);

// Looks up 1,000,000 random positions; maxColumn decides how many of them
// hold a cell (Columns - 1: all of them, 2 * Columns - 1: about half).
void LookUp(benchmark::State& state, i32 maxColumn) {
    CellArray cells{};
    AppendAll(&cells);
    std::mt19937 random(42);
    std::uniform_int_distribution<i32> row(0, CellCount / Columns - 1), col(0, maxColumn);
    std::vector<std::pair<i32, i32>> positions(CellCount);
    for (auto& p : positions) p = {row(random), col(random)};
    i64 found = 0;
    for (auto _ : state) {
        for (const auto& p : positions) {
            i32 index;
            found += FindCellIndex(&cells, p.first, p.second, &index);
        }
    }
    benchmark::DoNotOptimize(found);
    state.counters["hit_rate"] = double(found) / (double(CellCount) * double(state.iterations()));
    CellArrayClear(&cells, 1);
}

void BM_LookUpStoredPositions(benchmark::State& state) { LookUp(state, Columns - 1); }
void BM_LookUpMixedPositions(benchmark::State& state) { LookUp(state, 2 * Columns - 1); }
BENCHMARK(BM_LookUpStoredPositions)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LookUpMixedPositions)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
