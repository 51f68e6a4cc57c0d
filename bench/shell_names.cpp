// Changes of names in the running program, headless: Create Names over a
// list of 4,000, 8,000 and 20,000 rows (a label, a value and a formula that
// names the label, typed before the name exists), and a macro sheet's loop
// that counts to 30,000 in a workbook name read by one cell among 20
// formulas, headless and in the running program.
// What they cost should grow with the rows and the steps, not with their
// square.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/runningprogram.h"

#include "editing/createnames.h"
#include "foundation/shellservices.h"
#include "formula/compiler.h"
#include "formula/recalc.h"
#include "grid/selection.h"
#include "macro/xlmrunner.h"
#include "model/cell.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/sheetinsert.h"
#include "model/workbook.h"
#include "shell/openflow.h"
#include "shell/tables.h"

namespace {

void StartProgram() {
    static int done = 0;
    if (!done++) StartBenchProgram();
}

void NewBook() {
    WorkbookArrayFree(&OpenWorkbooks, 1);
    CurrentBook = -1;
    NewWorkbook();
}

SheetGrid* GridOf(i32 sheet) { return SheetGridOf(SheetAt(CurrentBook, sheet)); }

void PutText(i32 row, i32 col, const std::u16string& text) {
    Cell* c = GetOrInsertCell(GridOf(0), row, col);
    SetString(&c->value, text.c_str());
}

void PutFormula(i32 sheet, i32 row, i32 col, const std::u16string& text) {
    TokenArray t{};
    CompileFormula({0, CurrentBook, sheet, row, col, 1}, text.c_str(), 'V', &t);
    Cell* c = GetOrInsertCell(GridOf(sheet), row, col);
    SetCellFormula(c, &t);
    InitTokenArray(&t);
    c->calcState = CalcNeeded;
    ScanFormulaPrecedents(c);
}

std::u16string Num(i64 n) {
    const std::string s = std::to_string(n);
    return std::u16string(s.begin(), s.end());
}

// range(1) 1: in the running program, which repaints the cells that
// change at each step; 0: headless, without the program's window.
void BM_SetNameLoop(benchmark::State& state) {
    const i64 steps = state.range(0);
    if (state.range(1)) {
        StartProgram();
    } else if (MainWindow == nullptr) {
        InstallProgramTables();
    }
    NewBook();
    InsertSheet(CurrentBook, ActiveBook()->sheets.count, u"Macro1", SheetMacro, 0, 0);
    ActivateSheet(CurrentBook, 0);
    PutFormula(0, 0, 0, u"=Count*2");
    for (i32 r = 1; r < 20; ++r) PutFormula(0, r, 0, u"=B" + Num(r) + u"+1");
    const std::u16string lines[] = {u"=SET.NAME(\"Count\",0)", u"=WHILE(Count<" + Num(steps) + u")",
                                    u"=SET.NAME(\"Count\",Count+1)", u"=NEXT()", u"=RETURN()"};
    for (i32 row = 0; row < 5; ++row) PutFormula(1, row, 0, lines[row]);
    CalculateAllWorkbooks(0);
    for (auto _ : state) {
        CellValue result{};
        RunXlmMacro({.at = {CurrentBook, 1, 0, 0}}, &result);
        ClearValue(&result);
    }
    state.SetItemsProcessed(state.iterations() * steps);
    state.SetLabel(state.range(1) ? "program" : "headless");
}
// Headless first: the program, once started, stays (Create Names, below,
// runs in it too).
BENCHMARK(BM_SetNameLoop)->Args({30000, 0})->Args({30000, 1})->Unit(benchmark::kMillisecond)->MinTime(0.5);

void BM_CreateNames(benchmark::State& state) {
    StartProgram();
    const i32 rows = i32(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        NewBook();
        for (i32 r = 0; r < rows; ++r) {
            PutText(r, 0, u"Name_" + Num(r + 1));
            Cell* c = GetOrInsertCell(GridOf(0), r, 1);
            SetNumber(&c->value, r + 1);
            PutFormula(0, r, 2, u"=Name_" + Num(r + 1) + u"*2");
        }
        CalculateAllWorkbooks(0);
        const Area labels{0, rows - 1, 0, 1};
        SetSelection(&labels, 1, 0, 0, 0);
        const char16_t* const left[4] = {u"0", u"1", u"0", u"0"};
        state.ResumeTiming();
        if (CreateNamesCommand(left) != 1) state.SkipWithError("the names were not made");
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_CreateNames)->Arg(4000)->Arg(8000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
