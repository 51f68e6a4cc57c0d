// Opening the same million cells from .xlsx, .ods and .xls in one run, so
// that the formats' readers are compared under the same load: 100,000 rows
// of 10 columns, half numbers (one column with a number format) and half
// texts of 5,000 distinct ones.  The files are made once by the program's
// own writers; the .xls holds the rows in two sheets of 50,000, as a sheet
// of that format holds 65,536 rows.  Each benchmark times the whole read
// into a new workbook.  BM_OpenSameOds/0 reads the .ods with the XML
// reader alone, without the row scanner, for comparison.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/benchfolder.h"
#include "formats/biff/biff8format.h"
#include "formats/ods/odsformat.h"
#include "formats/ods/odsread.h"
#include "formats/ooxml/write_package.h"
#include "formats/ooxml/xlsxread.h"
#include "model/numfmt.h"
#include "model/workbook.h"
#include "platform/file.h"

namespace {

constexpr int kRows = 100000;
constexpr int kCols = 10;
constexpr int kStrings = 5000;
constexpr int kXlsSheetRows = 50000;

Workbook* NewCurrentBook(u32 fileType) {
    Workbook* b = NewWorkbookRecord();
    ResetWorkbookPalette(b);
    b->fileType = fileType;
    Font* f = NewFont();
    f->height = 200;
    f->weight = 400;
    f->colour = FontColourAuto;
    SetFontFaceName(f, u"Arial");
    FontArrayAppend(&b->fonts, f);
    CellFormatArrayAppend(&b->cellFormats, NewCellFormat());
    for (i32 id = 0; id <= 49; ++id)
        if (const char16_t* code = WorkbookBuiltinFormatCode(id))
            NumberFormatArrayAddBuiltin(&b->numberFormats, u32(id), code);
    WorkbookArrayAppend(&OpenWorkbooks, b);
    CurrentBook = OpenWorkbooks.count - 1;
    return b;
}

// The cells of rows [first, first + count) into a new sheet of the book.
void AddRows(Workbook* b, const char16_t* name, i32 first, i32 count, u32 money) {
    Sheet* s = NewSheet();
    s->type = SheetWorksheet;
    s->zoom = 100;
    s->content = NewSheetGrid();
    SetSheetName(s, name);
    SheetArrayAppend(&b->sheets, s);
    SheetGrid* g = SheetGridOf(s);
    CellArrayReserve(&g->cells, count * kCols);
    char16_t text[32];
    for (i32 r = 0; r < count; ++r)
        for (i32 c = 0; c < kCols; ++c) {
            const i32 row = first + r;
            CellValue v{};
            if (c < kCols / 2) {
                SetNumber(&v, row * 10 + c + 0.25);
            } else {
                char buf[32];
                const int n = snprintf(buf, sizeof buf, "text %d", (row * 7 + c) % kStrings);
                for (int k = 0; k <= n; ++k) text[k] = char16_t(buf[k]);
                SetString(&v, text);
            }
            CellArrayAppendNew(&g->cells, {r, c}, c == 1 ? money : 0, &v, nullptr, nullptr);
            ClearValue(&v);
        }
}

// The three files, written once.
void MakeFiles() {
    static bool made = false;
    if (made) return;
    made = true;
    UseBenchFolder();
    Workbook* b = NewCurrentBook(FileTypeXlsx);
    CellFormat f;
    InitCellFormat(&f);
    f.numberFormat = 4;
    const u32 money = u32(CellFormatArrayIntern(&b->cellFormats, &f));
    AddRows(b, u"Data", 0, kRows, money);
    i32 message = 0;
    WriteXlsxFile(CurrentBook, u"\\same.xlsx", FileTypeXlsx);
    WriteOdsFile(CurrentBook, u"\\same.ods", &message);
    WorkbookArrayFree(&OpenWorkbooks, 1);
    b = NewCurrentBook(17);
    const u32 money8 = u32(CellFormatArrayIntern(&b->cellFormats, &f));
    AddRows(b, u"Data", 0, kXlsSheetRows, money8);
    AddRows(b, u"More", kXlsSheetRows, kRows - kXlsSheetRows, money8);
    WriteBiff8Book(CurrentBook, u"\\same.xls", 17);
    WorkbookArrayFree(&OpenWorkbooks, 1);
    CurrentBook = -1;
}

i64 CellCount(const Workbook* b) {
    i64 n = 0;
    for (i32 i = 0; i < b->sheets.count; ++i)
        if (const SheetGrid* g = SheetGridOf(b->sheets.data[i])) n += g->cells.count;
    return n;
}

template <class Read> void OpenSame(benchmark::State& state, u32 fileType, Read read) {
    MakeFiles();
    for (auto _ : state) {
        Workbook* b = NewCurrentBook(fileType);
        if (!read(b)) state.SkipWithError("read failed");
        if (CellCount(b) != i64(kRows) * kCols) state.SkipWithError("cell count");
        state.PauseTiming();
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        state.ResumeTiming();
    }
    state.counters["cells"] = double(kRows) * kCols;
}

void BM_OpenSameXlsx(benchmark::State& state) {
    OpenSame(state, FileTypeXlsx, [](Workbook*) { return ReadXlsxFile(u"\\same.xlsx") != 0; });
}
BENCHMARK(BM_OpenSameXlsx)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OpenSameOds(benchmark::State& state) {
    OdsScanRows = i32(state.range(0));
    OpenSame(state, FileTypeOds, [](Workbook*) { return ReadOdsFile(u"\\same.ods") != 0; });
    OdsScanRows = 1;
}
BENCHMARK(BM_OpenSameOds)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OpenSameXls(benchmark::State& state) {
    OpenSame(state, 17, [](Workbook* b) {
        const char16_t* path = u"\\same.xls";
        HANDLE h = CreateFileW(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        FormatInput input{path, h, nullptr, 17};
        const bool ok = ReadBiff8Book(b, &input).code == FormatDone;
        CloseHandle(h);
        return ok;
    });
}
BENCHMARK(BM_OpenSameXls)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
