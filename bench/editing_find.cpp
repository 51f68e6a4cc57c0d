// Find and Replace All over 1,000,000 text cells: finding the only match,
// which is the last cell, and replacing a part of every cell.
#include <benchmark/benchmark.h>

#include <string>

#include "editing/findreplace.h"
#include "editing_book.h"

namespace {

// Times searches that must cross the whole sheet, and a replacement that changes nearly all of it.
// Fill puts "needle" in the last cell alone and "text" in all the others, so the expected results
// are known exactly. The find benchmarks share one book across their passes, while the replacing
// one needs a new book each time.
constexpr i32 Rows = 50000;
constexpr i32 Columns = 20;

void Fill(i32 r, i32 c, CellValue* v) {
    const std::u16string t = (r == Rows - 1 && c == Columns - 1)
                                 ? u"the needle"
                                 : u"plain text " + std::u16string(1, char16_t(u'a' + (r + c) % 26));
    SetString(v, t.c_str());
}

// The options are global: they are cleared first so that nothing from an earlier benchmark
// remains, and each benchmark clears them again when done.
void Prepare(const char16_t* search, const char16_t* replace) {
    ClearFindOptions();
    FindSettings.lookIn = FindInFormulas;
    FindSettings.searchOrder = FindByRows;
    FindSettings.direction = FindNext;
    SetFindText(search, replace);
}

void BM_FindTheLastOfAMillionCells(benchmark::State& state) {
    MakeBenchBook(Rows, Columns, Fill);
    Prepare(u"needle", nullptr);
    // A single cell, A1, which does not bound the search: the match expected below lies in the
    // last row.
    const Area one{0, 0, 0, 0};
    for (auto _ : state) {
        FindResult r{};
        benchmark::DoNotOptimize(FindMatchingCell(0, 0, &one, 0, 0, &r));
        if (r.row != Rows - 1) state.SkipWithError("wrong cell");
    }
    ClearFindOptions();
    FreeBenchBooks();
}
BENCHMARK(BM_FindTheLastOfAMillionCells)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FindByColumnsInAMillionCells(benchmark::State& state) {
    MakeBenchBook(Rows, Columns, Fill);
    Prepare(u"needle", nullptr);
    // Has to follow Prepare, which sets the order to rows. The needle is last in column order too,
    // so this search is just as long.
    FindSettings.searchOrder = FindByColumns;
    const Area one{0, 0, 0, 0};
    for (auto _ : state) {
        FindResult r{};
        benchmark::DoNotOptimize(FindMatchingCell(0, 0, &one, 0, 0, &r));
    }
    ClearFindOptions();
    FreeBenchBooks();
}
BENCHMARK(BM_FindByColumnsInAMillionCells)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ReplaceAllInAMillionCells(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // Rebuilt each pass, because after one replacement no cell contains "text" any more.
        MakeBenchBook(Rows, Columns, Fill);
        Prepare(u"text", u"words");
        const Area one{0, 0, 0, 0};
        state.ResumeTiming();
        i32 count = 0;
        benchmark::DoNotOptimize(ReplaceAllInSheet(0, 0, &one, 0, &count));
        state.PauseTiming();
        // The needle cell has no "text", so 999,999 replacements are expected.
        if (count != Rows * Columns - 1) state.SkipWithError("wrong count");
        ClearFindOptions();
        FreeBenchBooks();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReplaceAllInAMillionCells)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
