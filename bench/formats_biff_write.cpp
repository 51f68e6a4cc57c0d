// Saving an .xls of a million cells (the 100,000 x 10 of the other formats
// benchmarks): half the cells numbers, half shared strings.
// The benchmark times the whole save: shared-string table, cell records,
// the compound file written beside the target and renamed over it.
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

void BM_SaveLargeXls(benchmark::State& state) {
    UseBenchFolder();
    FillLargeBook();
    for (auto _ : state)
        if (WriteBiff8Book(CurrentBook, u"\\large.xls", 17).code != FormatDone) state.SkipWithError("save failed");
    WorkbookArrayFree(&OpenWorkbooks, 1);
    CurrentBook = -1;
    state.counters["cells"] = double(kRows) * kCols;
}
BENCHMARK(BM_SaveLargeXls)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
