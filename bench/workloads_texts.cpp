// Linked with every library (its name starts no folder): it needs the
// reader, the formula engine and the function bodies together.
// End to end on generated workbooks (bench/workbookgen.h) whose work lies in
// their texts:
//   Criteria/50000        open and calculate 50,000 rows of a region text, a
//                         month date and an amount with 8 x 24 rows of
//                         SUMIFS, COUNTIFS and AVERAGEIFS over them (open_s,
//                         calc_s)
//   CriteriaRecalc/50000  the same workbook opened once, then recalculated
//                         in full (every formula marked) as the timed step
//   SalesRecalc/50000     the sales workbook (lookups, conditional
//                         aggregates, text and date functions) opened once,
//                         then recalculated in full
//   Distinct/1000000      open 1,000,000 rows x 10 values, half numbers and
//                         half distinct short texts written as inline
//                         strings: the resident memory after the open
//                         (resident_MB), its peak during it, the C library
//                         heap in use and the resident memory once the
//                         heap's free memory is given back
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cmath>
#include <cstdio>

#include "bench/benchbook.h"
#include "bench/workbookgen.h"
#include "bench/workloadkit.h"
#include "formats/ooxml/xlsxread.h"
#include "formula/formulaengine.h"
#include "formula/recalc.h"
#include "foundation/locale.h"
#include "functions/bodytable.h"
#include "model/coercion.h"
#include "model/workbook.h"
#include "platform/largepages.h"

namespace {

// The criteria workbook's checks: the counts add up to the rows, the sums to
// the amounts, and each average is its sum over its count.
bool CriteriaRight(int rows) {
    double total = 0, bySum = 0, counted = 0;
    for (i32 r = 1; r <= rows; ++r) total += NumberAt(0, r, 2);
    const i32 summaryRows = workbookgen::CriteriaRegions * workbookgen::CriteriaMonths;
    for (i32 r = 0; r < summaryRows; ++r) {
        const double s = NumberAt(1, r, 2), n = NumberAt(1, r, 3), a = NumberAt(1, r, 4);
        if (n <= 0 || std::abs(a - s / n) > 1e-9 * std::abs(a)) return false;
        bySum += s;
        counted += n;
    }
    return counted == rows && std::abs(total - bySum) <= 1e-6 * total && total > 0;
}

// Opens and calculates the workbook once, then times its recalculation in
// full: every formula of every open workbook marked, then calculated.
template <class Check> void RecalculateInFull(benchmark::State& state, const char16_t* path, Check check) {
    Setup();
    NewCurrentBook();
    if (!ReadXlsxFile(path)) {
        state.SkipWithError("read failed");
        CloseAll();
        return;
    }
    RecalcAll(0);
    for (auto _ : state) {
        MarkAllWorkbooksDirty();
        RecalcAll(0);
    }
    if (!check()) state.SkipWithError("wrong values");
    CloseAll();
}

void BM_Criteria(benchmark::State& state) {
    const int rows = int(state.range(0));
    OpenAndCalculate(state, workbookgen::CriteriaWorkbook(rows), [&] { return CriteriaRight(rows); });
}
BENCHMARK(BM_Criteria)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CriteriaRecalc(benchmark::State& state) {
    const int rows = int(state.range(0));
    RecalculateInFull(state, workbookgen::CriteriaWorkbook(rows), [&] { return CriteriaRight(rows); });
}
BENCHMARK(BM_CriteriaRecalc)->Arg(50000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_SalesRecalc(benchmark::State& state) {
    const int rows = int(state.range(0));
    RecalculateInFull(state, workbookgen::SalesWorkbook(rows), [&] { return SalesRight(rows); });
}
BENCHMARK(BM_SalesRecalc)->Arg(50000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The file is made first and the heap trimmed, so that the resident memory
// after the open is the open's.
void BM_Distinct(benchmark::State& state) {
    Setup();
    const int rows = int(state.range(0));
    const char16_t* path = workbookgen::DistinctWorkbook(rows);
    double resident = 0, peak = 0, open = 0, heap = 0, trimmed = 0;
    for (auto _ : state) {
        malloc_trim(0);
        ResetResidentPeak();
        Clock::time_point t0 = Clock::now();
        NewCurrentBook();
        if (!ReadXlsxFile(path)) {
            state.SkipWithError("read failed");
            CloseAll();
            break;
        }
        open = Seconds(t0, Clock::now());
        resident = StatusMB("VmRSS");
        peak = StatusMB("VmHWM");
        heap = double(mallinfo2().uordblks) / (1 << 20);
        malloc_trim(0);
        trimmed = StatusMB("VmRSS");
        state.PauseTiming();
        CellValue v{};
        ReadCellValue(CurrentBook, 0, rows - 1, 9, &v);
        const std::string want = workbookgen::DistinctText(rows - 1, 9);
        bool right = v.tag == ValString;
        for (size_t i = 0; right && i <= want.size(); ++i) right = v.text[i] == char16_t(i < want.size() ? want[i] : 0);
        ClearValue(&v);
        right = right && NumberAt(0, rows - 1, 0) == (rows - 1) * 10.0 + 0.25;
        CloseAll();
        state.ResumeTiming();
        if (!right) {
            state.SkipWithError("wrong values");
            break;
        }
    }
    state.counters["open_s"] = open;
    state.counters["resident_MB"] = resident;
    state.counters["peak_resident_MB"] = peak;
    state.counters["heap_in_use_MB"] = heap;
    state.counters["trimmed_resident_MB"] = trimmed;
}
BENCHMARK(BM_Distinct)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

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
