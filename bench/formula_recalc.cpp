// Full and partial recalculation of four sheets built in memory: cells (or
// formula evaluations) per second.
//   chain     A1 = 1, A2..A1000000 = A(n-1)+1; a change at its head, in
//             its middle, and to an input that an eighth, half or all of
//             it depends on after a calculation of everything
//   columns   the chain of 1,000,000 and 4,000,000, a column a million
//   fan-in    10,000 cells of =SUM(A1:A1000) over 1,000 numbers
//   windows   10,000 sums over areas that overlap but differ: sliding
//             windows of one column and of four, running totals (the
//             counts, averages and whole columns are in functions_aggregates)
//   grid      100,000 rows of =A1*B1+C1-D1/2, each row its own
//   volatile  100,000 cells of =A1+RAND()*0 after a change elsewhere
#include <benchmark/benchmark.h>

#include "formula/columnblocks.h"
#include "formula/compiler.h"
#include "formula/recalc.h"
#include "foundation/locale.h"
#include "model/workbook.h"

namespace {

i32 NewBook() {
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
    return CurrentBook;
}

SheetGrid* Grid() { return SheetGridOf(OpenWorkbooks.data[CurrentBook]->sheets.data[0]); }

// Cells are appended in row-then-column order, so the array stays sorted.
Cell* AppendNumber(i32 row, i32 col, double x) {
    Cell* c = NewCell();
    c->row = row;
    c->column = u16(col);
    SetNumber(&c->value, x);
    c->calcState = CalcDone;
    CellArrayAppend(&Grid()->cells, c);
    return c;
}

Cell* AppendFormula(i32 row, i32 col, const char16_t* text) {
    TokenArray t{};
    CompileFormula({0, CurrentBook, 0, row, col, 1}, text, 'V', &t);
    Cell* c = NewCell();
    c->row = row;
    c->column = u16(col);
    SetCellFormula(c, &t);
    InitTokenArray(&t);
    c->calcState = CalcNeeded;
    ScanFormulaPrecedents(c);
    CellArrayAppend(&Grid()->cells, c);
    return c;
}

// =A(row)+1 without the compiler: tRef in value class, tInt 1, tAdd; in
// column col, reading (fromRow, fromCol).
Cell* AppendChainCell(i32 row, i32 col = 0, i32 fromRow = -1, i32 fromCol = 0) {
    TokenArray t{};
    ByteBufAppendByte(&t.bytes, u8((tRef & 0x1F) | TokClassValue));
    TokAppendU32(&t.bytes, u32(fromRow < 0 ? row - 1 : fromRow));
    TokAppendU16(&t.bytes, u32(fromCol) | u32(TokRowRelative) | u32(TokColumnRelative));
    ByteBufAppendByte(&t.bytes, tInt);
    TokAppendU16(&t.bytes, 1);
    ByteBufAppendByte(&t.bytes, tAdd);
    t.tokenBytes = t.bytes.count;
    Cell* c = NewCell();
    c->row = row;
    c->column = u16(col);
    SetCellFormula(c, &t);
    InitTokenArray(&t);
    c->calcState = CalcNeeded;
    ScanFormulaPrecedents(c);
    CellArrayAppend(&Grid()->cells, c);
    return c;
}

void Report(benchmark::State& state, i64 evaluated) {
    state.counters["cells/s"] = benchmark::Counter(double(evaluated), benchmark::Counter::kIsRate);
    state.counters["recalculated"] = double(RecalcEvaluatedCount);
}

void BuildChain(i32 n) {
    NewBook();
    CellArrayReserve(&Grid()->cells, n);
    AppendNumber(0, 0, 1);
    for (i32 r = 1; r < n; ++r) AppendChainCell(r);
}

// A chain of n cells, 1,000,000 to a column, the first of a column reading
// the last of the column before, stored row by row: the recalculation of
// 4,000,000 against 1,000,000.
void BM_ChainColumns(benchmark::State& state) {
    const i32 n = i32(state.range(0)), rows = 1000000, columns = (n + rows - 1) / rows;
    NewBook();
    CellArrayReserve(&Grid()->cells, n);
    for (i32 r = 0; r < rows; ++r)
        for (i32 c = 0; c < columns && c * rows + r < n; ++c) {
            if (r == 0 && c == 0)
                AppendNumber(0, 0, 1);
            else if (r == 0)
                AppendChainCell(0, c, rows - 1, c - 1);
            else
                AppendChainCell(r, c, r - 1, c);
        }
    i64 total = 0;
    for (auto _ : state) {
        CalculateAllWorkbooks(0);
        total += RecalcEvaluatedCount;
    }
    if (FindCell(Grid(), (n - 1) % rows, (n - 1) / rows)->value.number != n) state.SkipWithError("wrong chain result");
    Report(state, total);
    WorkbookArrayFree(&OpenWorkbooks, 1);
}

void BM_ChainFull(benchmark::State& state) {
    const i32 n = 1000000;
    BuildChain(n);
    i64 total = 0;
    for (auto _ : state) {
        CalculateAllWorkbooks(0);
        total += RecalcEvaluatedCount;
    }
    if (FindCell(Grid(), n - 1, 0)->value.number != n) state.SkipWithError("wrong chain result");
    Report(state, total);
}

// One timed change: the cell at (row, col) gets value, its dependents are
// marked and recalculated, and the cells evaluated are counted.
void ChangeAndRecalc(i32 row, i32 col, double value, i64* total) {
    SetNumber(&FindCell(Grid(), row, col)->value, value);
    Area changed{row, row, col, col};
    MarkDependentsDirty(CurrentBook, 0, &changed);
    RecalcAll(0);
    *total += RecalcEvaluatedCount;
}

// A change to one input: its dependents, the second half of the chain.
void BM_ChainChangeMiddle(benchmark::State& state) {
    const i32 n = 1000000;
    BuildChain(n);
    RecalcAll(0);
    i64 total = 0;
    double x = 0;
    for (auto _ : state) {
        ClearCellFormulaGroup(FindCell(Grid(), n / 2, 0));
        ChangeAndRecalc(n / 2, 0, x += 1, &total);
    }
    Report(state, total);
}

// A change to the head of the chain: every one of its million cells
// depends on it, so the change costs at most a full recalculation.
void BM_ChainChangeHead(benchmark::State& state) {
    const i32 n = 1000000;
    BuildChain(n);
    RecalcAll(0);
    i64 total = 0;
    double x = 0;
    for (auto _ : state) ChangeAndRecalc(0, 0, x += 1, &total);
    if (FindCell(Grid(), n - 1, 0)->value.number != x + n - 1) state.SkipWithError("wrong chain result");
    Report(state, total);
}

// A change to an input inside the chain after a calculation of everything,
// so that the order of that calculation is kept: arg eighths of the chain
// depend on it (1, 4 and 8: an eighth, half, all of it).
void BM_ChainChangeReach(benchmark::State& state) {
    const i32 n = 1000000, at = n - i32(i64(n) * state.range(0) / 8);
    BuildChain(n);
    Cell* input = FindCell(Grid(), at, 0);
    ClearCellFormulaGroup(input);
    SetNumber(&input->value, 1);
    input->calcState = CalcDone;
    CalculateAllWorkbooks(0);
    i64 total = 0;
    double x = 1;
    for (auto _ : state) ChangeAndRecalc(at, 0, x += 1, &total);
    if (FindCell(Grid(), n - 1, 0)->value.number != x + (n - 1 - at)) state.SkipWithError("wrong chain result");
    Report(state, total);
}

void BM_FanIn(benchmark::State& state) {
    NewBook();
    for (i32 r = 0; r < 10000; ++r) {
        if (r < 1000) AppendNumber(r, 0, r + 1);
        AppendFormula(r, 1, u"=SUM($A$1:$A$1000)");
    }
    i64 total = 0;
    for (auto _ : state) {
        CalculateAllWorkbooks(0);
        total += RecalcEvaluatedCount;
    }
    if (FindCell(Grid(), 9999, 1)->value.number != 500500) state.SkipWithError("wrong sum");
    Report(state, total);
    state.counters["summed cells/s"] = benchmark::Counter(double(total) * 1000, benchmark::Counter::kIsRate);
}

void BuildGrid() {
    NewBook();
    CellArrayReserve(&Grid()->cells, 500000);
    for (i32 r = 0; r < 100000; ++r) {
        for (i32 c = 0; c < 4; ++c) AppendNumber(r, c, r + c + 1);
        char16_t text[64];
        char buf[64];
        snprintf(buf, sizeof buf, "=A%d*B%d+C%d-D%d/2", r + 1, r + 1, r + 1, r + 1);
        for (i32 k = 0;; ++k) {
            text[k] = char16_t(buf[k]);
            if (!buf[k]) break;
        }
        AppendFormula(r, 4, text);
    }
}

void BM_GridFull(benchmark::State& state) {
    BuildGrid();
    i64 total = 0;
    for (auto _ : state) {
        CalculateAllWorkbooks(0);
        total += RecalcEvaluatedCount;
    }
    Report(state, total);
}

void BM_GridChangeOne(benchmark::State& state) {
    BuildGrid();
    RecalcAll(0);
    i64 total = 0;
    double x = 0;
    for (auto _ : state) ChangeAndRecalc(50000, 1, x += 1, &total);
    Report(state, total);
}

void BM_Volatile(benchmark::State& state) {
    NewBook();
    AppendNumber(0, 0, 1);
    AppendNumber(0, 25, 0);
    for (i32 r = 1; r <= 100000; ++r) AppendFormula(r, 1, u"=$A$1+RAND()*0");
    RecalcAll(0);
    i64 total = 0;
    double x = 0;
    // A change to a cell nothing refers to: only the volatile cells run.
    for (auto _ : state) ChangeAndRecalc(0, 25, x += 1, &total);
    Report(state, total);
}

// A formula in column col of every row from 0 to rows - 1, its text made by
// text(row, buffer); numbers(row) appends the row's constants (columns
// before col) first, so that the cells stay in order.
template <class Numbers, class Text> void BuildRows(i32 rows, i32 col, Numbers numbers, Text text) {
    NewBook();
    for (i32 r = 0; r < rows; ++r) {
        numbers(r);
        char buf[96];
        if (!text(r, buf)) continue;
        char16_t wide[96];
        for (i32 k = 0;; ++k) {
            wide[k] = char16_t(buf[k]);
            if (!buf[k]) break;
        }
        AppendFormula(r, col, wide);
    }
}

void RunAggregates(benchmark::State& state, i32 checkRow, i32 checkCol, double expected) {
    i64 total = 0;
    const i64 blocks = ColumnBlockBuilds;
    for (auto _ : state) {
        CalculateAllWorkbooks(0);
        total += RecalcEvaluatedCount;
    }
    const Cell* c = FindCell(Grid(), checkRow, checkCol);
    if (c == nullptr || c->value.tag != ValNumber || c->value.number != expected) state.SkipWithError("wrong result");
    Report(state, total);
    state.counters["blocks taken"] =
        benchmark::Counter(double(ColumnBlockBuilds - blocks), benchmark::Counter::kAvgIterations);
}

// 10,000 windows of 1,000 rows, each one row further down: whole numbers
// (arg 0), whose running sums are exact, or tenths (arg 1), summed one by
// one in row order.
void BM_SlidingWindows(benchmark::State& state) {
    const i32 tenths = i32(state.range(0));
    BuildRows(
        11000, 1, [&](i32 r) { AppendNumber(r, 0, tenths ? (r % 7) * 0.1 : r % 7); },
        [](i32 r, char* buf) {
            if (r >= 10000) return false;
            snprintf(buf, 96, "=SUM(A%d:A%d)", r + 1, r + 1000);
            return true;
        });
    double expected = 0;
    for (i32 r = 9999; r < 10999; ++r) expected += tenths ? (r % 7) * 0.1 : r % 7;
    RunAggregates(state, 9999, 1, expected);
}

// Windows of 250 rows over four columns.
void BM_SlidingBlocks(benchmark::State& state) {
    BuildRows(
        10250, 5,
        [](i32 r) {
            for (i32 c = 0; c < 4; ++c) AppendNumber(r, c, (r + c) % 5);
        },
        [](i32 r, char* buf) {
            if (r >= 10000) return false;
            snprintf(buf, 96, "=SUM(A%d:D%d)", r + 1, r + 250);
            return true;
        });
    double expected = 0;
    for (i32 r = 9999; r < 10249; ++r)
        for (i32 c = 0; c < 4; ++c) expected += (r + c) % 5;
    RunAggregates(state, 9999, 5, expected);
}

// Running totals =SUM($A$1:An): areas that all start at the top.
void BM_RunningTotals(benchmark::State& state) {
    BuildRows(
        10000, 1, [](i32 r) { AppendNumber(r, 0, r % 9); },
        [](i32 r, char* buf) {
            snprintf(buf, 96, "=SUM($A$1:A%d)", r + 1);
            return true;
        });
    double expected = 0;
    for (i32 r = 0; r < 10000; ++r) expected += r % 9;
    RunAggregates(state, 9999, 1, expected);
}

BENCHMARK(BM_ChainFull)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ChainColumns)->Arg(1000000)->Arg(4000000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ChainChangeMiddle)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ChainChangeHead)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ChainChangeReach)->Arg(1)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_FanIn)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SlidingWindows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_SlidingBlocks)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_RunningTotals)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_GridFull)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_GridChangeOne)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Volatile)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
