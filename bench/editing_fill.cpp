// Fill Series over 1,000,000 cells: one column of 1,000,000 rows, and 100
// columns of 10,000 rows filled column by column; Fill Down of a row of
// 10 cells over 100,000 rows.
#include <benchmark/benchmark.h>

#include "editing/fill.h"
#include "formula/formulaengine.h"
#include "foundation/cellformat.h"
#include "model/undo.h"
#include "model/workbook.h"

namespace {

// Times FillSeries and FillDown on a fresh one-sheet workbook. MakeBook seeds row 0 with the
// column's number in each column, and the fills extend that row downwards. CurrentBook = 0 is
// right just while no other workbook is open, so each MakeBook needs a FreeBook before the next.
void MakeBook(i32 columns) {
    InstallFormulaEngine(FormulaEngineEntries());
    Workbook* b = NewWorkbookRecord();
    ResetWorkbookPalette(b);
    CellFormat f;
    InitCellFormat(&f);
    CellFormatArrayIntern(&b->cellFormats, &f);
    Sheet* s = NewSheet();
    SetSheetName(s, u"Sheet1");
    s->type = SheetWorksheet;
    s->content = NewSheetGrid();
    SheetArrayAppend(&b->sheets, s);
    WorkbookArrayAppend(&OpenWorkbooks, b);
    CurrentBook = 0;
    CellValue v{};
    for (i32 c = 0; c < columns; ++c) {
        v.tag = ValNumber;
        v.number = c;
        CellArrayAppendNew(&SheetGridOf(s)->cells, {0, c}, 0, &v, nullptr, nullptr);
    }
}

// Empties the undo stack while the book still exists, then leaves no current book.
void FreeBook() {
    ClearUndoStack();
    WorkbookArrayFree(&OpenWorkbooks, 1);
    CurrentBook = -1;
}

// The book is rebuilt untimed on each pass, since a second fill would meet cells already there.
// The area includes the seed row: 10,000 rows by 100 columns is 100 seeds and 999,900 cells to
// fill.
void Series(benchmark::State& state, i32 rows, i32 columns) {
    for (auto _ : state) {
        state.PauseTiming();
        MakeBook(columns);
        state.ResumeTiming();
        const Area a{0, rows - 1, 0, columns - 1};
        SeriesRequest r;
        r.inRows = 2;
        r.stepGiven = 1;
        r.step = 2;
        FillSeries(0, 0, &a, &r, 1);
        state.PauseTiming();
        benchmark::DoNotOptimize(SheetGridOf(SheetAt(0, 0))->cells.count);
        FreeBook();
        state.ResumeTiming();
    }
}

void BM_FillSeriesOneColumn1000000(benchmark::State& state) { Series(state, 1000000, 1); }
// The count is fixed because the untimed rebuilding would otherwise be repeated for as many passes
// as the library chose.
BENCHMARK(BM_FillSeriesOneColumn1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FillSeries100ColumnsOf10000(benchmark::State& state) { Series(state, 10000, 100); }
BENCHMARK(BM_FillSeries100ColumnsOf10000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FillDown10x100000(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        MakeBook(10);
        state.ResumeTiming();
        // Rows 0 to 99,999: the ten seeds and 999,990 cells below them.
        const Area a{0, 99999, 0, 9};
        FillDown(0, 0, &a, 1);
        state.PauseTiming();
        FreeBook();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FillDown10x100000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
