// Copy then paste of a 100,000 x 10 range of numbers (the own copy with its
// clipboard text, then the paste beside it into empty cells), and the cut
// of the same range.
#include <benchmark/benchmark.h>

#include "editing/clipboard.h"
#include "editing/paste.h"
#include "formula/formulaengine.h"
#include "foundation/cellformat.h"
#include "model/undo.h"
#include "model/workbook.h"
#include "platform/clipboard.h"

namespace {

// Times copy, paste and cut of a block of a million numbers, together and apart. Each pass makes a
// new book, runs the operation on columns 0 to 9 and frees everything, with the clock stopped
// around the parts not measured. The clipboard outlives a single call, so it is emptied between
// passes along with the undo stack and the book.
constexpr i32 Rows = 100000;
constexpr i32 Columns = 10;

void MakeBook() {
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
    // Appending row by row puts the cells in the list in order of row, then column. Row 3, column
    // 2 gets 2.75.
    for (i32 r = 0; r < Rows; ++r)
        for (i32 c = 0; c < Columns; ++c) {
            v.tag = ValNumber;
            v.number = r * 0.25 + c;
            CellArrayAppendNew(&SheetGridOf(s)->cells, {r, c}, 0, &v, nullptr, nullptr);
        }
}

// The copied data and the undo records go while the book they came from still exists; the
// platform's clipboard is reset last, so the next pass starts with none of this one's contents.
void FreeBook() {
    ReleaseClipboardData();
    ClearUndoStack();
    WorkbookArrayFree(&OpenWorkbooks, 1);
    CurrentBook = -1;
    PlatformResetClipboard();
}

void BM_CopyThenPaste100000x10(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        MakeBook();
        state.ResumeTiming();
        const Area source{0, Rows - 1, 0, Columns - 1};
        CopyRange(0, 0, &source, 0);
        // One cell, row 0 of column 10, is the top left corner of the paste. The block lands in
        // columns 10 to 19, beside the source and not over it.
        const Area dest{0, 0, Columns, Columns};
        PasteRequest r;
        PasteClipboard(0, 0, &dest, &r);
        state.PauseTiming();
        // Read with the clock stopped, so that the pasted sheet counts as used.
        benchmark::DoNotOptimize(SheetGridOf(SheetAt(0, 0))->cells.count);
        FreeBook();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CopyThenPaste100000x10)->Unit(benchmark::kMillisecond)->Iterations(3);

// The two halves apart: the copy (own copy and clipboard forms), the paste.
void BM_CopyOnly100000x10(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        MakeBook();
        state.ResumeTiming();
        const Area source{0, Rows - 1, 0, Columns - 1};
        CopyRange(0, 0, &source, 0);
        state.PauseTiming();
        FreeBook();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CopyOnly100000x10)->Unit(benchmark::kMillisecond)->Iterations(3);

// The copy is needed to fill the clipboard but runs before the clock starts. A new book each pass
// also keeps the destination empty; a second paste would meet the cells of the first.
void BM_PasteOnly100000x10(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        MakeBook();
        const Area source{0, Rows - 1, 0, Columns - 1};
        CopyRange(0, 0, &source, 0);
        state.ResumeTiming();
        const Area dest{0, 0, Columns, Columns};
        PasteRequest r;
        PasteClipboard(0, 0, &dest, &r);
        state.PauseTiming();
        FreeBook();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PasteOnly100000x10)->Unit(benchmark::kMillisecond)->Iterations(3);

// No paste follows, so the time is that of CutRange alone, without the moving of cells to a
// destination.
void BM_Cut100000x10(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        MakeBook();
        state.ResumeTiming();
        const Area source{0, Rows - 1, 0, Columns - 1};
        CutRange(0, 0, &source);
        state.PauseTiming();
        FreeBook();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Cut100000x10)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
