// Inserting a whole row above 1,000,000 filled cells and deleting a whole
// column through them, as the Insert and Delete commands do (with their
// undo records), with the heap each stored cell costs before and after.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "editing/insertdelete.h"
#include "foundation/cellformat.h"
#include "foundation/memory.h"
#include "model/cellblocks.h"
#include "model/sheet.h"
#include "model/undo.h"
#include "model/workbook.h"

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

// One workbook with one worksheet holding the cells, made current.
SheetGrid* MakeFilledBook() {
    Workbook* book = NewWorkbookRecord();
    SetWideString(&book->fileName, u"\\bench\\Book1.xlsx");
    CellFormat f;
    InitCellFormat(&f);
    CellFormatArrayIntern(&book->cellFormats, &f);
    Sheet* s = NewSheet();
    SetSheetName(s, u"Sheet1");
    s->type = SheetWorksheet;
    s->content = NewSheetGrid();
    SheetArrayAppend(&book->sheets, s);
    WorkbookArrayAppend(&OpenWorkbooks, book);
    CurrentBook = 0;
    SheetGrid* g = SheetGridOf(s);
    CellValue v{};
    for (i32 i = 0; i < CellCount; ++i) {
        v.tag = ValNumber;
        v.number = i * 0.5;
        CellArrayAppendNew(&g->cells, {i / Columns, i % Columns}, 0, &v, nullptr, nullptr);
    }
    return g;
}

void FreeBooks() {
    ClearUndoStack();
    WorkbookArrayFree(&OpenWorkbooks, 1);
    CurrentBook = -1;
}

void Run(benchmark::State& state, void (*op)()) {
    double before = 0, after = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const size_t empty = HeapInUse();
        SheetGrid* g = MakeFilledBook();
        before = double(HeapInUse() - empty) / g->cells.count;
        state.ResumeTiming();
        op();
        state.PauseTiming();
        after = double(HeapInUse() - empty) / g->cells.count;
        benchmark::DoNotOptimize(g->cells.data);
        FreeBooks();
        state.ResumeTiming();
    }
    state.counters["bytes_per_cell_before"] = before;
    state.counters["bytes_per_cell_after"] = after;
}

void BM_InsertRowAboveAMillionCells(benchmark::State& state) {
    Run(state, [] {
        const Area row{0, 0, 0, MaxColumn};
        InsertCellsDownOnActiveSheet(nullptr, &row);
    });
}
BENCHMARK(BM_InsertRowAboveAMillionCells)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DeleteColumnThroughAMillionCells(benchmark::State& state) {
    Run(state, [] {
        const Area column{0, MaxRow, 1, 1};
        DeleteCellsLeftOnActiveSheet(&column);
    });
}
BENCHMARK(BM_DeleteColumnThroughAMillionCells)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
