// Opening an .xls of a million cells (the 100,000 x 10 of the other formats
// benchmarks): half the cells numbers, half shared strings.
// The file is made once by the program's own writer; the benchmark times
// the whole read (compound file, globals, shared strings, cells).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "bench/benchfolder.h"
#include "biffbench_book.h"
#include "formats/biff/biff8format.h"
#include "model/numfmt.h"
#include "model/workbook.h"
#include "platform/file.h"

namespace {

using namespace biffbench;

const char16_t* LargeFile() {
    static std::string folder;
    if (!folder.empty()) return u"\\large.xls";
    folder = UseBenchFolder();
    FillLargeBook();
    WriteBiff8Book(CurrentBook, u"\\large.xls", 17);
    WorkbookArrayFree(&OpenWorkbooks, 1);
    CurrentBook = -1;
    return u"\\large.xls";
}

void BM_OpenLargeXls(benchmark::State& state) {
    const char16_t* path = LargeFile();
    for (auto _ : state) {
        Workbook* b = NewCurrentBook();
        HANDLE h = CreateFileW(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        FormatInput input{path, h, nullptr, 17};
        if (ReadBiff8Book(b, &input).code != FormatDone) state.SkipWithError("read failed");
        CloseHandle(h);
        if (SheetGridOf(b->sheets.data[0])->cells.count != kRows * kCols) state.SkipWithError("cell count");
        state.PauseTiming();
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        state.ResumeTiming();
    }
    state.counters["cells"] = double(kRows) * kCols;
}
BENCHMARK(BM_OpenLargeXls)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
