// Saving a 100,000 x 10 workbook as .xlsx: numbers, repeated and distinct
// texts, a few formats.  The whole save is measured, from collecting the
// shared strings to renaming the finished package over the target.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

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
    CellArrayReserve(&g->cells, rows * cols);
    char16_t text[32];
    for (i32 r = 0; r < rows; ++r) {
        for (i32 c = 0; c < cols; ++c) {
            Cell* cell = NewCell();
            cell->row = r;
            cell->column = u16(c);
            if (c == 0) {
                // Distinct texts in the first column, a few repeated ones in the second.
                std::string t = "Item " + std::to_string(r);
                for (size_t i = 0; i <= t.size(); ++i) text[i] = char16_t(i < t.size() ? t[i] : 0);
                SetString(&cell->value, text);
            } else if (c == 1) {
                SetString(&cell->value, r % 3 == 0 ? u"North" : r % 3 == 1 ? u"South" : u"East");
            } else {
                SetNumber(&cell->value, c == 2 ? r : r * 1.25 + c / 7.0);
                if (c == 3) cell->format = money;
            }
            CellArrayAppend(&g->cells, cell);
        }
    }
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
