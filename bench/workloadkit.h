// What the end-to-end workload benchmarks share: the formula engine and the
// function bodies installed once, every workbook closed, the seconds between
// two clock readings, the resident memory read from /proc/self/status and
// its peak set back, a cell's number read back, the sales workbook's check,
// and the timed open and calculation with its counters.
#pragma once

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cmath>
#include <cstdio>

#include "bench/benchbook.h"
#include "bench/workbookgen.h"
#include "formats/ooxml/xlsxread.h"
#include "formula/dispatch.h"
#include "formula/formulaengine.h"
#include "formula/recalc.h"
#include "foundation/locale.h"
#include "functions/bodytable.h"
#include "model/cellblocks.h"
#include "model/coercion.h"
#include "model/formulaarena.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"

using Clock = std::chrono::steady_clock;

inline void Setup() {
    static bool done = false;
    if (done) return;
    done = true;
    SetEnglishLocaleDefaults();
    InstallFormulaEngine(FormulaEngineEntries());
    RegisterFunctionBodies({FunctionBodyTable, size_t(FunctionBodyTableCount)});
}

inline void CloseAll() {
    WorkbookArrayFree(&OpenWorkbooks, 1);
    CurrentBook = -1;
}

inline double Seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

// A line of /proc/self/status ("VmRSS", "VmHWM") in megabytes.
inline double StatusMB(const char* name) {
    double kb = 0;
    char format[32];
    snprintf(format, sizeof format, "%s: %%lf", name);
    if (FILE* f = fopen("/proc/self/status", "r")) {
        char line[256];
        while (fgets(line, sizeof line, f))
            if (sscanf(line, format, &kb) == 1) break;
        fclose(f);
    }
    return kb / 1024;
}

// The peak of the resident memory set back to what is resident now (where
// the kernel allows it), so that the next reading of it is the peak of what
// ran between.
inline void ResetResidentPeak() {
    if (FILE* f = fopen("/proc/self/clear_refs", "w")) {
        fputs("5", f);
        fclose(f);
    }
}

inline double NumberAt(i32 sheet, i32 row, i32 col) {
    CellValue v{};
    ReadCellValue(CurrentBook, sheet, row, col, &v);
    double x = v.tag == ValNumber ? v.number : -1e300;
    ClearValue(&v);
    return x;
}

// The sales workbook's checks: the amounts summed by category equal the
// sum of the amount column, and every lookup found its order.
inline bool SalesRight(int rows) {
    double total = 0, bySum = 0;
    for (i32 r = 1; r <= rows; ++r) total += NumberAt(1, r, 6);
    for (i32 c = 0; c < 12; ++c) bySum += NumberAt(2, 192 + c, 2);
    for (i32 k = 0; k < workbookgen::Lookups; ++k)
        if (NumberAt(3, k, 1) < 0) return false;
    return std::abs(total - bySum) <= 1e-6 * total && total > 0;
}

// The C library heap in use, the blocks of cell records and those of the
// packed formula parts.
inline size_t HeapAndCellBlocks() {
    CellBlockCounts blocks{};
    GetCellBlockCounts(&blocks);
    return mallinfo2().uordblks + size_t(blocks.blockBytes) + size_t(FormulaArenaBlocks()) * FormulaArenaBytes;
}

// The peak of the resident memory since it was last set back, in megabytes.
inline double ResidentPeakMB() { return StatusMB("VmHWM"); }

// Opens and calculates; the counters get the mean of the two phases and
// the heap per stored cell.
template <class Check> inline void OpenAndCalculate(benchmark::State& state, const char16_t* path, Check check) {
    Setup();
    double open = 0, calc = 0, peak = 0;
    size_t heap = 0;
    i64 cells = 0;
    for (auto _ : state) {
        size_t before = HeapAndCellBlocks();
        ResetResidentPeak();
        Clock::time_point t0 = Clock::now();
        Workbook* b = NewCurrentBook();
        if (!ReadXlsxFile(path)) {
            state.SkipWithError("read failed");
            CloseAll();
            break;
        }
        Clock::time_point t1 = Clock::now();
        RecalcAll(0);
        Clock::time_point t2 = Clock::now();
        open += Seconds(t0, t1);
        calc += Seconds(t1, t2);
        heap = HeapAndCellBlocks() - before;
        peak = ResidentPeakMB();
        cells = 0;
        for (i32 s = 0; s < b->sheets.count; ++s)
            if (const SheetGrid* g = SheetGridOf(b->sheets.data[s])) cells += g->cells.count;
        state.PauseTiming();
        const bool right = check();
        CloseAll();
        state.ResumeTiming();
        if (!right) {
            state.SkipWithError("wrong values");
            break;
        }
    }
    state.counters["open_s"] = open / double(state.iterations());
    state.counters["calc_s"] = calc / double(state.iterations());
    state.counters["cells"] = double(cells);
    state.counters["heap_B_per_cell"] = cells ? double(heap) / double(cells) : 0;
    state.counters["peak_resident_MB"] = peak;
}
