// Opening a CSV file of 1,000,000 rows of four fields (an integer, a
// decimal number, a plain text and a quoted text holding the separator)
// through the workbook opener.  Reports the time of the whole open and the
// heap the workbook takes next to the size of the cell records and texts.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/cellbytes.h"
#include "foundation/locale.h"
#include "model/booklifecycle.h"
#include "model/workbook.h"
#include "model/workbookopen.h"
#include "platform/file.h"
#include "shell/fileformats.h"
#include "shell/openflow.h"

namespace {

constexpr int kRows = 1000000;
constexpr int kCols = 4;

const char16_t* LargeCsv() {
    static std::string folder;
    if (!folder.empty()) return u"\\large.csv";
    char pattern[] = "/tmp/gm_bench_csv_XXXXXX";
    folder = mkdtemp(pattern);
    PlatformSetFileRoot(folder.c_str());
    FILE* f = fopen((folder + "/large.csv").c_str(), "wb");
    for (int r = 0; r < kRows; ++r) fprintf(f, "%d,%d.25,item %d,\"last, %d\"\r\n", r, r % 9973, r % 5000, r % 77);
    fclose(f);
    return u"\\large.csv";
}

void BM_OpenLargeCsv(benchmark::State& state) {
    SetEnglishLocaleDefaults();
    // The opener reaches the reader through the file-format registry.
    RegisterProgramFileFormats();
    const char16_t* path = LargeCsv();
    size_t heap = 0, cellBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const size_t before = mallinfo2().uordblks;
        state.ResumeTiming();
        if (!OpenWorkbookFile(path, 0, 1, 1, 0, nullptr)) state.SkipWithError("open failed");
        state.PauseTiming();
        heap = mallinfo2().uordblks - before;
        state.ResumeTiming();
        const SheetGrid* g = ActiveGrid();
        if (g == nullptr || g->cells.count != kRows * kCols) {
            state.SkipWithError("cell count");
            break;
        }
        cellBytes = CellOwnBytes(g);
        state.PauseTiming();
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        state.ResumeTiming();
    }
    state.counters["heap_MB"] = double(heap) / 1048576.0;
    state.counters["cells_MB"] = double(cellBytes) / 1048576.0;
    state.counters["cells"] = double(kRows) * kCols;
}
BENCHMARK(BM_OpenLargeCsv)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
