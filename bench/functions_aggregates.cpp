// Aggregate functions over areas that overlap but differ, recalculated in
// full: formulas per second.
//   whole columns  2,000 of COUNT, AVERAGE, SUM with a second argument and
//                  MAX over a whole column of 100,000 numbers
//   mixed          10,000 sliding windows of SUM, COUNT and AVERAGE over a
//                  column where text and booleans lie among the numbers
//   counted        10,000 sliding windows of COUNTIF with a comparison
//   averaged       10,000 sliding windows of AVERAGE over one column of
//                  tenths and over four columns
//   with text      AVERAGEA, MAXA and MINA windows where text and booleans
//                  lie among the numbers; COUNTIF of a pattern over them
//   3-D            SUM and AVERAGE windows over three sheets
//   peer           the workbook timed in another program by hand: 10,000
//                  windows of SUM, AVERAGE, COUNTIF, SUMIFS or AVERAGEA of
//                  1,000 or 10,000 rows over five columns
//   stray          10,000 SUM windows over whole numbers with one 0.1 and
//                  one 1e300 among them
//   conditional    10,000 windows of SUMIF (alone and with a sum range),
//                  AVERAGEIF, SUMIFS, COUNTIFS, AVERAGEIFS, MAXIFS, MINIFS
//   array folds    2,000 aggregates of one kind over an array of 200
//                  numbers made by an operator (SUM, SUMSQ, PRODUCT, MAX,
//                  MIN, AVERAGE, AVERAGEA, MAXA, MODE, COUNT)
//   array lookups  2,000 searches of one kind through such an array
//                  (MATCH, VLOOKUP, XMATCH, LOOKUP, INDEX, HLOOKUP)
//   tail columns   200 aggregates and searches of one kind over a whole
//                  column made by an operator, 1,000 numbers stored
#include <benchmark/benchmark.h>

#include <cstdio>

#include "formula/compiler.h"
#include "formula/formulaengine.h"
#include "formula/recalc.h"
#include "foundation/locale.h"
#include "functions/bodytable.h"
#include "model/formularecords.h"
#include "model/tokens.h"
#include "model/workbook.h"

namespace {

void NewBook(i32 sheets = 1) {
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
    for (i32 k = 0; k < sheets; ++k) {
        Sheet* s = NewSheet();
        const char16_t name[] = {u'S', u'h', u'e', u'e', u't', char16_t(u'1' + k), 0};
        SetSheetName(s, name);
        s->type = SheetWorksheet;
        s->content = NewSheetGrid();
        SheetArrayAppend(&wb->sheets, s);
    }
    WorkbookArrayAppend(&OpenWorkbooks, wb);
    CurrentBook = OpenWorkbooks.count - 1;
}

SheetGrid* Grid(i32 sheet = 0) { return SheetGridOf(OpenWorkbooks.data[CurrentBook]->sheets.data[sheet]); }

Cell* AppendNumber(i32 row, i32 col, double x, i32 sheet = 0) {
    Cell* c = NewCell();
    c->row = row;
    c->column = u16(col);
    SetNumber(&c->value, x);
    c->calcState = CalcDone;
    CellArrayAppend(&Grid(sheet)->cells, c);
    return c;
}

// A formula cell, or with array the one cell of an array formula.
void AppendFormula(i32 row, i32 col, const char* text, i32 array = 0) {
    char16_t wide[96];
    for (i32 k = 0;; ++k) {
        wide[k] = char16_t(text[k]);
        if (!text[k]) break;
    }
    TokenArray t{};
    CompileFormula({0, CurrentBook, 0, row, col, 1}, wide, 'V', &t, {.arrayFormula = array});
    if (array) {
        ArrayFormula* f = NewArrayFormula();
        f->area = Area{row, row, col, col};
        CopyTokenArray(&f->formula, &t);
        ArrayFormulaArrayAppend(&Grid()->arrayFormulas, f);
    }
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
template <class Numbers, class Text>
void BuildRows(i32 rows, i32 col, Numbers numbers, Text text, i32 sheets = 1, i32 array = 0) {
    NewBook(sheets);
    for (i32 r = 0; r < rows; ++r) {
        numbers(r);
        char buf[96];
        if (text(r, buf)) AppendFormula(r, col, buf, array);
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

// 10,000 windows of AVERAGE: 1,000 rows of tenths in one column (arg 0) or
// 250 rows of four columns (arg 1).
void BM_AverageWindows(benchmark::State& state) {
    const i32 wide = i32(state.range(0));
    BuildRows(
        11000, 5,
        [](i32 r) {
            for (i32 c = 0; c < 4; ++c) AppendNumber(r, c, ((r + c) % 7) * 0.1);
        },
        [&](i32 r, char* buf) {
            if (r >= 10000) return false;
            if (wide)
                snprintf(buf, 96, "=AVERAGE(A%d:D%d)", r + 1, r + 250);
            else
                snprintf(buf, 96, "=AVERAGE(A%d:A%d)", r + 1, r + 1000);
            return true;
        });
    double m = 0;
    i32 n = 0;
    for (i32 r = 9999; r < (wide ? 10249 : 10999); ++r)
        for (i32 c = 0; c < (wide ? 4 : 1); ++c) {
            ++n;
            m = (((r + c) % 7) * 0.1 - m) / n + m;
        }
    RunAggregates(state, 9999, 5, m);
}

// The mixed column of BM_MixedTextNumbers, counted with text and booleans:
// 10,000 windows of AVERAGEA, MAXA and MINA.
void BM_TextAndBooleanWindows(benchmark::State& state) {
    const char* const kinds[] = {"=AVERAGEA(A%d:A%d)", "=MAXA(A%d:A%d)", "=MINA(A%d:A%d)"};
    BuildRows(
        11000, 1,
        [](i32 r) {
            Cell* c = AppendNumber(r, 0, r % 13 - 2);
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
    double sum = 0;
    for (i32 r = 9999; r < 10999; ++r) sum += r % 3 == 0 ? 0 : r % 5 == 0 ? 1 : r % 13 - 2;
    RunAggregates(state, 9999, 1, sum / 1000);
}

// 10,000 windows of COUNTIF with a pattern over a column of texts among
// numbers.
void BM_CountIfTextWindows(benchmark::State& state) {
    BuildRows(
        11000, 1,
        [](i32 r) {
            Cell* c = AppendNumber(r, 0, r % 7);
            if (r % 2 == 0) SetString(&c->value, r % 4 == 0 ? u"apple" : u"pear");
        },
        [](i32 r, char* buf) {
            if (r >= 10000) return false;
            snprintf(buf, 96, "=COUNTIF(A%d:A%d,\"a*\")", r + 1, r + 1000);
            return true;
        });
    double expected = 0;
    for (i32 r = 9999; r < 10999; ++r) expected += r % 4 == 0;
    RunAggregates(state, 9999, 1, expected);
}

// 10,000 windows of SUM (arg 0) or AVERAGE (arg 1) of tenths over three
// sheets.
void BM_ThreeDWindows(benchmark::State& state) {
    const i32 average = i32(state.range(0));
    BuildRows(
        11000, 1,
        [](i32 r) {
            AppendNumber(r, 0, (r % 7) * 0.1);
            if (r == 0)
                for (i32 s = 1; s < 3; ++s)
                    for (i32 k = 0; k < 11000; ++k) AppendNumber(k, 0, ((k + s) % 7) * 0.1, s);
        },
        [&](i32 r, char* buf) {
            if (r >= 10000) return false;
            snprintf(buf, 96, average ? "=AVERAGE(Sheet1:Sheet3!A%d:A%d)" : "=SUM(Sheet1:Sheet3!A%d:A%d)", r + 1,
                     r + 1000);
            return true;
        },
        3);
    double t = 0, m = 0;
    i32 n = 0;
    for (i32 s = 0; s < 3; ++s)
        for (i32 r = 9999; r < 10999; ++r) {
            const double x = ((r + s) % 7) * 0.1;
            t += x;
            ++n;
            m = (x - m) / n + m;
        }
    RunAggregates(state, 9999, 1, average ? m : t);
}

// 10,000 windows of 1,000 rows of a conditional aggregate over columns A
// (whole numbers, a gap every tenth row), B (tenths) and C (texts):
//   0 SUMIF(A,">3")           1 SUMIF(A,">3",B)      2 AVERAGEIF(A,">3",B)
//   3 SUMIFS(B,A,">3",C,"x")  4 COUNTIFS(A,">3",C,"x")
//   5 AVERAGEIFS(B,A,">3")    6 MAXIFS(B,A,">3")     7 MINIFS(B,A,"<3")
void BM_ConditionalWindows(benchmark::State& state) {
    const i32 kind = i32(state.range(0));
    const char* const kinds[] = {"=SUMIF(A%d:A%d,\">3\")",
                                 "=SUMIF(A%d:A%d,\">3\",B%d)",
                                 "=AVERAGEIF(A%d:A%d,\">3\",B%d)",
                                 "=SUMIFS(B%d:B%d,A%d:A%d,\">3\",C%d:C%d,\"x\")",
                                 "=COUNTIFS(A%d:A%d,\">3\",C%d:C%d,\"x\")",
                                 "=AVERAGEIFS(B%d:B%d,A%d:A%d,\">3\")",
                                 "=MAXIFS(B%d:B%d,A%d:A%d,\">3\")",
                                 "=MINIFS(B%d:B%d,A%d:A%d,\"<3\")"};
    BuildRows(
        11000, 3,
        [](i32 r) {
            if (r % 10 != 3) AppendNumber(r, 0, r % 7);
            AppendNumber(r, 1, (r % 11) * 0.1);
            Cell* c = AppendNumber(r, 2, 0);
            SetString(&c->value, r % 3 == 0 ? u"x" : u"y");
        },
        [&](i32 r, char* buf) {
            if (r >= 10000) return false;
            const i32 a = r + 1, b = r + 1000;
            if (kind == 1 || kind == 2)
                snprintf(buf, 96, kinds[kind], a, b, a);
            else
                snprintf(buf, 96, kinds[kind], a, b, a, b, a, b);
            return true;
        });
    double s = 0, best = 0;
    i32 n = 0;
    for (i32 r = 9999; r < 10999; ++r) {
        const i32 has = r % 10 != 3;
        const double a = r % 7, b = (r % 11) * 0.1;
        const i32 x = r % 3 == 0;
        const i32 match = kind == 7 ? has && a < 3 : has && a > 3;
        if (!match || ((kind == 3 || kind == 4) && !x)) continue;
        const double v = kind == 0 ? a : b;
        if (kind == 6 ? (n == 0 || v > best) : (n == 0 || v < best)) best = v;
        s = kind == 2 ? v + s : s + v;
        ++n;
    }
    const double expected[] = {s, s, s / n, s, double(n), s / n, best, best};
    RunAggregates(state, 9999, 3, expected[kind]);
}

// 10,000 windows of SUM over 1,000 whole numbers, where one cell holds 0.1
// and another 1e300 (the column's sums are not all exact, the windows away
// from those cells are).
void BM_StrayNumberWindows(benchmark::State& state) {
    BuildRows(
        11000, 1,
        [](i32 r) {
            AppendNumber(r, 0, r == 3000 ? 0.1 : r == 7000 ? 1e300 : r % 7);
        },
        [](i32 r, char* buf) {
            if (r >= 10000) return false;
            snprintf(buf, 96, "=SUM(A%d:A%d)", r + 1, r + 1000);
            return true;
        });
    double expected = 0;
    for (i32 r = 9999; r < 10999; ++r) expected += r % 7;
    RunAggregates(state, 9999, 1, expected);
}

// Columns A tenths ((r % 7) / 10), B tenths ((r % 11) / 10), C "x" every
// third row else "y", D r % 5, E text every third row, TRUE every fifth,
// else r % 13 (r counting rows from 1), 10,000 + length rows; in F 10,000
// windows of length rows of arg 0: 0 SUM(A), 1 AVERAGE(A), 2 COUNTIF(A,
// ">0.3"), 3 SUMIFS(B, A, ">0.3", C, "x"), 4 AVERAGEA(E).
void BM_PeerWindows(benchmark::State& state) {
    const i32 kind = i32(state.range(0)), length = i32(state.range(1));
    const char* const kinds[] = {"=SUM(A%d:A%d)", "=AVERAGE(A%d:A%d)", "=COUNTIF(A%d:A%d,\">0.3\")",
                                 "=SUMIFS(B%d:B%d,A%d:A%d,\">0.3\",C%d:C%d,\"x\")", "=AVERAGEA(E%d:E%d)"};
    BuildRows(
        10000 + length, 5,
        [](i32 r0) {
            const i32 r = r0 + 1;
            AppendNumber(r0, 0, (r % 7) * 0.1);
            AppendNumber(r0, 1, (r % 11) * 0.1);
            SetString(&AppendNumber(r0, 2, 0)->value, r % 3 == 0 ? u"x" : u"y");
            AppendNumber(r0, 3, r % 5);
            Cell* e = AppendNumber(r0, 4, r % 13);
            if (r % 3 == 0)
                SetString(&e->value, u"n/a");
            else if (r % 5 == 0)
                SetBoolean(&e->value, 1);
        },
        [&](i32 r0, char* buf) {
            if (r0 >= 10000) return false;
            const i32 a = r0 + 1, b = r0 + length;
            snprintf(buf, 96, kinds[kind], a, b, a, b, a, b);
            return true;
        });
    // The last formula's value, worked out here.
    const i32 first = 10000, last = 10000 + length - 1;
    double s = 0, m = 0;
    i32 n = 0;
    for (i32 r = first; r <= last; ++r) {
        const double a = (r % 7) * 0.1, b = (r % 11) * 0.1;
        switch (kind) {
            case 0: s += a; break;
            case 1: m = (a - m) / ++n + m; break;
            case 2: n += a > 0.3 + 1e-12; break;
            case 3:
                if (a > 0.3 + 1e-12 && r % 3 == 0) s += b;
                break;
            default: s += r % 3 == 0 ? 0 : r % 5 == 0 ? 1 : r % 13; break;
        }
    }
    const double expected[] = {s, m, double(n), s, s / length};
    RunAggregates(state, 9999, 5, expected[kind]);
}

// Array formulas of one kind in C1:C<count> over the numbers r % 11 in A and
// r % 7 in B of rows 1 to 200 (or 1,000 for whole columns).
void RunArrayFormulas(benchmark::State& state, const char* const* kinds, i32 count, i32 stored) {
    const char* kind = kinds[state.range(0)];
    BuildRows(
        count > stored ? count : stored, 2,
        [&](i32 r) {
            if (r >= stored) return;
            AppendNumber(r, 0, r % 11);
            AppendNumber(r, 1, r % 7);
        },
        [&](i32 r, char* buf) {
            if (r >= count) return false;
            snprintf(buf, 96, "%s", kind);
            return true;
        },
        1, 1);
    i64 total = 0;
    for (auto _ : state) {
        CalculateAllWorkbooks(0);
        total += RecalcEvaluatedCount;
    }
    const Cell* c = FindCell(Grid(), count - 1, 2);
    if (c == nullptr || c->value.tag != ValNumber) state.SkipWithError("no number");
    state.SetLabel(kind);
    state.counters["cells/s"] = benchmark::Counter(double(total), benchmark::Counter::kIsRate);
    WorkbookArrayFree(&OpenWorkbooks, 1);
}

const char* const kArrayFolds[] = {
    "=SUM($A$1:$A$200*1)",     "=SUMSQ($A$1:$A$200*1)",    "=PRODUCT($A$1:$A$200*0+1)",
    "=MAX($A$1:$A$200*1)",     "=MIN($A$1:$A$200*1)",      "=AVERAGE($A$1:$A$200*1)",
    "=AVERAGEA($A$1:$A$200*1)", "=MAXA($A$1:$A$200*1)",    "=MODE($A$1:$A$200*1)",
    "=COUNT($A$1:$A$200*1)",
};
void BM_ArrayFolds(benchmark::State& state) { RunArrayFormulas(state, kArrayFolds, 2000, 200); }

const char* const kArrayRanks[] = {
    "=AND($A$1:$A$200>=0)+0",      "=OR($A$1:$A$200<0)+0",         "=MEDIAN($A$1:$A$200*1)",
    "=LARGE($A$1:$A$200*1,3)",     "=PERCENTILE($A$1:$A$200*1,0.3)", "=QUARTILE.EXC($A$1:$A$200*1,1)",
    "=VAR($A$1:$A$200*1)",         "=STDEVP($A$1:$A$200*1)",      "=DEVSQ($A$1:$A$200*1)",
    "=AVEDEV($A$1:$A$200*1)",      "=MEDIAN($A$1:$A$200)",        "=VAR($A$1:$A$200)",
};
void BM_ArrayRanks(benchmark::State& state) { RunArrayFormulas(state, kArrayRanks, 2000, 200); }

const char* const kArrayLookups[] = {
    "=MATCH(9,$A$1:$A$200*1,0)",         "=VLOOKUP(9,$A$1:$B$200*1,2,FALSE)", "=XMATCH(9,$A$1:$A$200*1)",
    "=LOOKUP(5,$A$1:$A$200*0+ROW($A$1:$A$200))", "=INDEX($A$1:$B$200*1,100,2)", "=HLOOKUP(0,$A$1:$B$200*1,150,FALSE)",
};
void BM_ArrayLookups(benchmark::State& state) { RunArrayFormulas(state, kArrayLookups, 2000, 200); }

const char* const kTailColumns[] = {
    "=MAX($A:$A*1)",   "=SUM($A:$A*1)",       "=AVERAGE($A:$A*0+2)", "=COUNT($A:$A*1)",
    "=MATCH(0,$B:$B*1,-1)", "=XMATCH(99,$A:$A*1,-1)",
};
void BM_TailColumns(benchmark::State& state) { RunArrayFormulas(state, kTailColumns, 200, 1000); }

BENCHMARK(BM_ArrayFolds)->DenseRange(0, 9)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_ArrayRanks)->DenseRange(0, 11)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_ArrayLookups)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_TailColumns)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_WholeColumns)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_MixedTextNumbers)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_CountIfWindows)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_AverageWindows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_TextAndBooleanWindows)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_CountIfTextWindows)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_PeerWindows)->ArgsProduct({{0, 1, 2, 3, 4}, {1000, 10000}})->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_StrayNumberWindows)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ThreeDWindows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ConditionalWindows)->DenseRange(0, 7)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace
