// Aggregate functions over areas that overlap but differ, recalculated in
// full: formulas per second.
//   whole columns  2,000 of COUNT, AVERAGE, SUM with a second argument and
//                  MAX over a whole column of 100,000 numbers
//   mixed          10,000 sliding windows of SUM, COUNT and AVERAGE over a
//                  column where text and booleans lie among the numbers
//   counted        10,000 sliding windows of COUNTIF with a comparison
#include <benchmark/benchmark.h>

#include <cstdio>

#include "formula/compiler.h"
#include "formula/formulaengine.h"
#include "formula/recalc.h"
#include "foundation/locale.h"
#include "functions/bodytable.h"
#include "model/workbook.h"

namespace {

void NewBook() {
    static bool registered = false;
    if (!registered) {
        registered = true;
        InstallFormulaEngine(FormulaEngineEntries());
        RegisterFunctionBodies({FunctionBodyTable, size_t(FunctionBodyTableCount)});
    }
    SetEnglishLocaleDefaults();
    WorkbookArrayFree(&OpenWorkbooks, 1);
    Workbook* wb = NewWorkbookRecord();
    SetWideString(&wb->fileName, u"\\bench\\Book1.xlsx");
    Sheet* s = NewSheet();
    SetSheetName(s, u"Sheet1");
    s->type = SheetWorksheet;
    s->content = NewSheetGrid();
    SheetArrayAppend(&wb->sheets, s);
    WorkbookArrayAppend(&OpenWorkbooks, wb);
    CurrentBook = OpenWorkbooks.count - 1;
}

SheetGrid* Grid() { return SheetGridOf(OpenWorkbooks.data[CurrentBook]->sheets.data[0]); }

Cell* AppendNumber(i32 row, i32 col, double x) {
    Cell* c = NewCell();
    c->row = row;
    c->column = u16(col);
    SetNumber(&c->value, x);
    c->calcState = CalcDone;
    CellArrayAppend(&Grid()->cells, c);
    return c;
}

void AppendFormula(i32 row, i32 col, const char* text) {
    char16_t wide[96];
    for (i32 k = 0;; ++k) {
        wide[k] = char16_t(text[k]);
        if (!text[k]) break;
    }
    TokenArray t{};
    CompileFormula({0, CurrentBook, 0, row, col, 1}, wide, 'V', &t);
    Cell* c = NewCell();
    c->row = row;
    c->column = u16(col);
    SetCellFormula(c, &t);
    InitTokenArray(&t);
    c->calcState = CalcNeeded;
    ScanFormulaPrecedents(c);
    CellArrayAppend(&Grid()->cells, c);
}

// A formula in column col of every row from 0 to rows - 1 that text(row,
// buffer) gives one for, after the row's constants (numbers(row)).
template <class Numbers, class Text> void BuildRows(i32 rows, i32 col, Numbers numbers, Text text) {
    NewBook();
    for (i32 r = 0; r < rows; ++r) {
        numbers(r);
        char buf[96];
        if (text(r, buf)) AppendFormula(r, col, buf);
    }
}

void RunAggregates(benchmark::State& state, i32 checkRow, i32 checkCol, double expected) {
    i64 total = 0;
    for (auto _ : state) {
        CalculateAllWorkbooks(0);
        total += RecalcEvaluatedCount;
    }
    const Cell* c = FindCell(Grid(), checkRow, checkCol);
    if (c == nullptr || c->value.tag != ValNumber || c->value.number != expected) state.SkipWithError("wrong result");
    state.counters["cells/s"] = benchmark::Counter(double(total), benchmark::Counter::kIsRate);
    WorkbookArrayFree(&OpenWorkbooks, 1);
}

// 2,000 counts, averages, sums with a second argument and maxima of a
// whole column of 100,000 numbers.
void BM_WholeColumns(benchmark::State& state) {
    const char* const kinds[] = {"=COUNT($A$1:$A$1048576)", "=AVERAGE($A$1:$A$1048576)", "=SUM($A$1:$A$1048576,1)",
                                 "=MAX($A$1:$A$1048576)"};
    BuildRows(
        100000, 2, [](i32 r) { AppendNumber(r, 0, r % 11); },
        [&](i32 r, char* buf) {
            if (r >= 2000) return false;
            snprintf(buf, 96, "%s", kinds[r % 4]);
            return true;
        });
    RunAggregates(state, 1996, 2, 100000);
}

// Text and booleans among the numbers (every third cell text, every fifth
// a boolean): 10,000 sliding windows of SUM, COUNT and AVERAGE.
void BM_MixedTextNumbers(benchmark::State& state) {
    const char* const kinds[] = {"=SUM(A%d:A%d)", "=COUNT(A%d:A%d)", "=AVERAGE(A%d:A%d)"};
    BuildRows(
        11000, 1,
        [](i32 r) {
            Cell* c = AppendNumber(r, 0, r % 13);
            if (r % 3 == 0)
                SetString(&c->value, u"n/a");
            else if (r % 5 == 0)
                SetBoolean(&c->value, 1);
        },
        [&](i32 r, char* buf) {
            if (r >= 10000) return false;
            snprintf(buf, 96, kinds[r % 3], r + 1, r + 1000);
            return true;
        });
    double expected = 0;
    for (i32 r = 9999; r < 10999; ++r)
        if (r % 3 != 0 && r % 5 != 0) expected += r % 13;
    RunAggregates(state, 9999, 1, expected);
}

// 10,000 windows of 1,000 rows counted by a comparison (no index serves
// it) over a column of numbers with gaps.
void BM_CountIfWindows(benchmark::State& state) {
    BuildRows(
        11000, 1,
        [](i32 r) {
            if (r % 10 != 3) AppendNumber(r, 0, r % 7);
        },
        [](i32 r, char* buf) {
            if (r >= 10000) return false;
            snprintf(buf, 96, "=COUNTIF(A%d:A%d,\">3\")", r + 1, r + 1000);
            return true;
        });
    double expected = 0;
    for (i32 r = 9999; r < 10999; ++r) expected += r % 10 != 3 && r % 7 > 3;
    RunAggregates(state, 9999, 1, expected);
}

BENCHMARK(BM_WholeColumns)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_MixedTextNumbers)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_CountIfWindows)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace
