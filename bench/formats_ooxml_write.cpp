// Saving a 100,000 x 10 workbook as .xlsx: numbers, repeated and distinct
// texts, a few formats.  The whole save is measured, from collecting the
// shared strings to renaming the finished package over the target.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/benchbook.h"
#include "bench/benchfolder.h"
#include "formats/ooxml/write_package.h"
#include "platform/file.h"

namespace {

i32 MakeBook(i32 rows, i32 cols) {
    Workbook* book = NewBenchBookWithFont(u"Calibri", 220);
    CellFormat f;
    InitCellFormat(&f);
    f.verticalAlign = 2;
    CellFormatArrayIntern(&book->cellFormats, &f);
    f.numberFormat = 4;
    u32 money = u32(CellFormatArrayIntern(&book->cellFormats, &f));
    SheetGrid* g = AddBenchWorksheet(book, u"Data");
    g->options = GridShowGridlines | GridShowHeaders | GridShowZeros;
    g->defaultRowHeight = 300;
    FillSaveBenchCells(g, rows, cols, money, CalcNeeded);
    WorkbookArrayAppend(&OpenWorkbooks, book);
    return OpenWorkbooks.count - 1;
}

void BM_SaveXlsx100kBy10(benchmark::State& state) {
    if (*UseBenchFolder() == 0) {
        state.SkipWithError("no temporary folder");
        return;
    }
    i32 book = MakeBook(100000, 10);
    for (auto _ : state) {
        if (!WriteXlsxFile(book, u"\\bench.xlsx", FileTypeXlsx)) state.SkipWithError("save failed");
    }
    WorkbookArrayFree(&OpenWorkbooks, 1);
}
BENCHMARK(BM_SaveXlsx100kBy10)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
