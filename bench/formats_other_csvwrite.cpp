// Saving 1,000,000 rows of ten cells as delimited text: eight numbers (whole
// and decimal) and two texts a row, ten million cells, written in the ANSI
// code page and in UTF-8.  The whole save is measured, from the first cell
// to renaming the finished file over the target.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/benchbook.h"
#include "bench/benchfolder.h"
#include "foundation/locale.h"
#include "formats/other/delimited.h"
#include "model/workbook.h"

namespace {

i32 MakeBook(i32 rows, i32 cols) {
    Workbook* book = NewBenchBookWithFont(u"Arial", 200);
    NumberFormatArrayAddBuiltin(&book->numberFormats, 0, u"General");
    CellFormat f;
    InitCellFormat(&f);
    CellFormatArrayIntern(&book->cellFormats, &f);
    SheetGrid* g = AddBenchWorksheet(book, u"Data");
    g->defaultRowHeight = 255;
    CellArrayReserve(&g->cells, rows * cols);
    char16_t text[32];
    for (i32 r = 0; r < rows; ++r) {
        for (i32 c = 0; c < cols; ++c) {
            Cell* cell = NewCell();
            cell->row = r;
            cell->column = u16(c);
            if (c == 0) {
                std::string t = "Item " + std::to_string(r % 5000);
                for (size_t i = 0; i <= t.size(); ++i) text[i] = char16_t(i < t.size() ? t[i] : 0);
                SetString(&cell->value, text);
            } else if (c == 1) {
                SetString(&cell->value, r % 3 == 0 ? u"Nörth" : r % 3 == 1 ? u"South, East" : u"West");
            } else {
                SetNumber(&cell->value, c % 2 == 0 ? double(r + c) : r * 1.25 + c / 8.0);
            }
            cell->calcState = 2;
            CellArrayAppend(&g->cells, cell);
        }
    }
    WorkbookArrayAppend(&OpenWorkbooks, book);
    CurrentBook = OpenWorkbooks.count - 1;
    return OpenWorkbooks.count - 1;
}

void SaveCsv(benchmark::State& state, u32 fileType) {
    if (*UseBenchFolder() == 0) {
        state.SkipWithError("no temporary folder");
        return;
    }
    SetEnglishLocaleDefaults();
    i32 book = MakeBook(1000000, 10);
    for (auto _ : state) {
        i32 message = 0;
        if (!WriteDelimitedText(book, u"\\bench.csv", fileType, &message)) state.SkipWithError("save failed");
    }
    state.counters["cells"] = 1e7;
    WorkbookArrayFree(&OpenWorkbooks, 1);
}

void BM_SaveCsvAnsi10M(benchmark::State& state) { SaveCsv(state, 2); }
void BM_SaveCsvUtf8_10M(benchmark::State& state) { SaveCsv(state, 26); }
BENCHMARK(BM_SaveCsvAnsi10M)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_SaveCsvUtf8_10M)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
