// What the end-to-end workload benchmarks share: the formula engine and the
// function bodies installed once, every workbook closed, the seconds between
// two clock readings, the resident memory read from /proc/self/status and
// its peak set back, and a cell's number read back.
#pragma once

#include <chrono>
#include <cstdio>

#include "formula/dispatch.h"
#include "formula/formulaengine.h"
#include "foundation/locale.h"
#include "functions/bodytable.h"
#include "model/coercion.h"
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
