// PDF export of a sheet of 10,000 rows by 10 columns (numbers through a
// number format, texts, a heading row with a fill and a border): the whole
// document, from the page division to the fonts.  The counters give the
// file's size and how much the process's peak memory grew during the
// exports after a first one (which fills the cells' display texts): near
// nothing, and the same however long the sheet, as one page's content is
// held at a time.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <string>

#include "bench/benchfolder.h"
#include "bench/benchbook.h"
#include "foundation/shellservices.h"
#include "grid/cellattr.h"
#include "grid/defaultwidth.h"
#include "grid/geometry.h"
#include "grid/pagedivision.h"
#include "grid/pdfexport.h"
#include "model/cell.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/units.h"
#include "model/workbook.h"
#include "platform/file.h"
#include "platform/testhooks.h"
#include "platform/window.h"

namespace {

long PeakKilobytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

struct LongSheet {
    std::string folder;
    explicit LongSheet(i32 rows) {
        TestResetWindowSystem(1024, 768);
        ReadScreenDpi();
        folder = UseBenchFolder();
        GridBenchFormats formats;
        Workbook* book = NewGridBenchBook(&formats);
        const u32 money = formats.money, heading = formats.heading;
        SheetGrid* g = OpenBenchWorksheet(book);
        OpenBenchWindow(u"BenchPdf");
        ComputeDefaultColumnWidth();
        for (i32 r = 0; r < rows; ++r)
            for (i32 c = 0; c < 10; ++c) {
                CellValue v{};
                u32 format = 0;
                if (r == 0) {
                    SetString(&v, u"Heading");
                    format = heading;
                } else if (c % 3 == 2) {
                    SetString(&v, u"text");
                } else {
                    SetNumber(&v, r * 10.5 + c);
                    format = money;
                }
                Cell* cell = NewCell();
                cell->row = r;
                cell->column = u16(c);
                cell->format = format;
                CopyValue(&cell->value, &v);
                ClearValue(&v);
                CellArrayAppend(&g->cells, cell);
            }
    }
    ~LongSheet() {
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        MainWindow = nullptr;
        PlatformSetFileRoot("/");
        // The folder itself goes when the program ends: the next run of the
        // benchmark writes into it again.
        std::remove((folder + "/out.pdf").c_str());
    }
};

void ExportRows(benchmark::State& state) {
    LongSheet sheet(i32(state.range(0)));
    const PdfExportOptions options{PrintScopeActiveSheet};
    // A first export fills the cells' display texts, which the sheet keeps;
    // what the export itself needs is measured after it.
    i32 warm = 0;
    WritePdfDocument(CurrentBook, u"\\out.pdf", &options, &warm);
    const long before = PeakKilobytes();
    for (auto _ : state) {
        i32 message = 0;
        if (!WritePdfDocument(CurrentBook, u"\\out.pdf", &options, &message)) state.SkipWithError("export failed");
    }
    FILE* f = std::fopen((sheet.folder + "/out.pdf").c_str(), "rb");
    long size = 0;
    if (f != nullptr) {
        std::fseek(f, 0, SEEK_END);
        size = std::ftell(f);
        std::fclose(f);
    }
    state.counters["file_kB"] = double(size) / 1024;
    state.counters["peak_growth_kB"] = double(PeakKilobytes() - before);
}
BENCHMARK(ExportRows)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// One number at the sheet's last cell: the division has about 30 million
// pages, of which only the one holding the cell is written, printed and
// counted.
void PutFarCell() {
    SheetGrid* g = SheetGridOf(BookAt(CurrentBook)->sheets.data[0]);
    CellValue v{};
    SetNumber(&v, 7);
    Cell* cell = NewCell();
    cell->row = MaxRow;
    cell->column = u16(MaxColumn);
    CopyValue(&cell->value, &v);
    CellArrayAppend(&g->cells, cell);
}

void ExportFarCell(benchmark::State& state) {
    LongSheet sheet(0);
    PutFarCell();
    const PdfExportOptions options{PrintScopeActiveSheet};
    for (auto _ : state) {
        i32 message = 0;
        if (!WritePdfDocument(CurrentBook, u"\\out.pdf", &options, &message)) state.SkipWithError("export failed");
    }
}
BENCHMARK(ExportFarCell)->Unit(benchmark::kMillisecond);

// The count the print dialog shows for the far cell: the division and the
// pages that hold something, without a walk of the empty pages.
void CountFarCellPages(benchmark::State& state) {
    LongSheet sheet(0);
    PutFarCell();
    for (auto _ : state)
        if (CountPrintPages(CurrentBook, 0, 1) != 1) state.SkipWithError("not one page");
}
BENCHMARK(CountFarCellPages)->Unit(benchmark::kMillisecond);

} // namespace
