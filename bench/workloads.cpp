// Linked with every library (its name starts no folder): it needs the
// reader, the formula engine and the function bodies together.
// End to end on generated workbooks (bench/workbookgen.h): open the .xlsx,
// calculate, read the values.  Each reports the open and the calculation
// apart (open_s, calc_s), the heap the workbook holds per cell and the peak
// of the resident memory during the open and calculation (peak_resident_MB,
// the process's peak when the kernel cannot set it back).
//   Sales/5000, Sales/50000   lookups and conditional aggregates
//   Chain/1000000, /4000000   =A(n-1)+1, 1,000,000 to a column
//   Grid/1000000              four numbers and =A*B+C-D/2 per row
//   Wide/1000000              1,000,000 x 10 values, half short texts
//   GridChangeOne             one input of the 1,000,000-row grid changed, and
//                             one of its formulas stored, then an input
//                             changed right after
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cstdio>

#include "bench/benchbook.h"
#include "bench/workbookgen.h"
#include "bench/workloadkit.h"
#include "editing/storecell.h"
#include "formats/ooxml/xlsxread.h"
#include "formula/formulaengine.h"
#include "formula/recalc.h"
#include "functions/bodytable.h"
#include "foundation/locale.h"
#include "model/cellblocks.h"
#include "model/coercion.h"
#include "model/formulaarena.h"
#include "model/textarena.h"
#include "model/workbook.h"
#include "platform/largepages.h"

namespace {

void BM_Sales(benchmark::State& state) {
    const int rows = int(state.range(0));
    const char16_t* path = workbookgen::SalesWorkbook(rows);
    // The amounts summed by category (SUMIF rows) equal the sum of the amount
    // column, and every lookup found its order.
    OpenAndCalculate(state, path, [&] { return SalesRight(rows); });
}
BENCHMARK(BM_Sales)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Chain(benchmark::State& state) {
    const int rows = int(state.range(0));
    const char16_t* path = workbookgen::ChainWorkbook(rows);
    OpenAndCalculate(state, path, [&] {
        return NumberAt(0, (rows - 1) % workbookgen::ChainColumnRows, (rows - 1) / workbookgen::ChainColumnRows) ==
               rows;
    });
}
BENCHMARK(BM_Chain)->Arg(1000000)->Arg(4000000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Grid(benchmark::State& state) {
    const int rows = int(state.range(0));
    const char16_t* path = workbookgen::GridWorkbook(rows);
    OpenAndCalculate(state, path, [&] {
        double r = rows - 1;
        return NumberAt(0, rows - 1, 4) == (r + 1) * (r + 2) + (r + 3) - (r + 4) / 2;
    });
}
BENCHMARK(BM_Grid)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The heap a stored cell holds: its slot in the cell list, its record (its
// share of a block of records, or a heap block with the allocator's word in
// front of it) and its text; a text block shared by several values counts
// in equal parts to each.
double CellHeapBytes(const Cell* c) {
    const double record = CellRecordsInBlocks ? double(CellBlockBytes) / double(CellsPerBlock())
                                              : double(malloc_usable_size(const_cast<Cell*>(c))) + sizeof(size_t);
    double b = sizeof(Cell*) + record;
    if (c->value.tag == ValString) {
        b += double(ValueTextBytes(c->value.text)) / double(ValueTextHolders(c->value.text));
    }
    return b;
}

void BM_Wide(benchmark::State& state) {
    const int rows = int(state.range(0));
    const char16_t* path = workbookgen::WideWorkbook(rows);
    double numberCell = 0, textCell = 0;
    OpenAndCalculate(state, path, [&] {
        const SheetGrid* g = GridOfSheet(CurrentBook, 0);
        double n = 0, t = 0, nb = 0, tb = 0;
        for (i32 i = 0; i < g->cells.count; ++i) {
            const Cell* c = g->cells.data[i];
            (c->value.tag == ValString ? t : n) += 1;
            (c->value.tag == ValString ? tb : nb) += CellHeapBytes(c);
        }
        numberCell = n ? nb / n : 0;
        textCell = t ? tb / t : 0;
        return NumberAt(0, rows - 1, 0) == (rows - 1) * 10.0 + 0.25;
    });
    state.counters["number_cell_B"] = numberCell;
    state.counters["text_cell_B"] = textCell;
}
BENCHMARK(BM_Wide)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

// One input of the opened 1,000,000-row grid changes, as the cell store
// does it: its dependents marked, then the recalculation.
void BM_GridChangeOne(benchmark::State& state) {
    Setup();
    const int rows = 1000000;
    const char16_t* path = workbookgen::GridWorkbook(rows);
    NewCurrentBook();
    if (!ReadXlsxFile(path)) state.SkipWithError("read failed");
    RecalcAll(0);
    SheetGrid* g = GridOfSheet(CurrentBook, 0);
    double x = 0;
    i64 evaluated = 0;
    auto change = [&](i32 row) {
        SetNumber(&FindCell(g, row, 1)->value, x += 1);
        Area changed{row, row, 1, 1};
        MarkDependentsDirty(CurrentBook, 0, &changed);
        RecalcAll(0);
        return RecalcEvaluatedCount;
    };
    // The program makes the dependency index that the changes use while it
    // waits for the first input after the open, from the list of formula
    // cells the calculation kept (index_ahead_ms); the first change then
    // finds it made.
    Clock::time_point ahead = Clock::now();
    MakeWaitingDependencyIndex();
    state.counters["index_ahead_ms"] = Seconds(ahead, Clock::now()) * 1000;
    Clock::time_point t0 = Clock::now();
    change(rows / 3);
    Clock::time_point t1 = Clock::now();
    change(rows / 4);
    state.counters["first_change_ms"] = Seconds(t0, t1) * 1000;
    state.counters["second_change_ms"] = Seconds(t1, Clock::now()) * 1000;
    // A formula stored over one of the grid's own (the text it had, so the
    // values stay), as a quiet store and the recalculation of an entry, and
    // an input of another row changed right after it.
    double formula = 0, after = 0;
    constexpr i32 Pairs = 8;
    for (i32 k = 0; k < Pairs; ++k) {
        const i32 row = rows / 5 + k * 1000;
        char buf[80];
        snprintf(buf, sizeof buf, "=A%d*B%d+C%d-D%d/2", row + 1, row + 1, row + 1, row + 1);
        char16_t text[80];
        for (i32 i = 0;; ++i) {
            text[i] = char16_t(buf[i]);
            if (!buf[i]) break;
        }
        Clock::time_point f0 = Clock::now();
        StoreCellText({CurrentBook, 0, row, 4}, text, 0, 0);
        RecalcAfterCellChange(CurrentBook, 0, row, 4);
        Clock::time_point f1 = Clock::now();
        change(row + 500);
        formula += Seconds(f0, f1);
        after += Seconds(f1, Clock::now());
    }
    state.counters["index_MB"] = double(DependencyIndexBytes()) / 1e6;
    state.counters["formula_store_ms"] = formula / Pairs * 1000;
    state.counters["change_after_formula_ms"] = after / Pairs * 1000;
    for (auto _ : state) evaluated += change(rows / 2);
    state.counters["evaluated_per_change"] = double(evaluated) / double(state.iterations());
    CloseAll();
}
BENCHMARK(BM_GridChangeOne)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

// Measured as the program runs: with the heap on large pages where the
// program would have it so.
int main(int argc, char** argv) {
    RestartWithLargePages(argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
