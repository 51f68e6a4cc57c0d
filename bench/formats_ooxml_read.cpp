// Opening a 100,000 x 10 workbook: half the cells numbers, half shared
// strings, as a package of the usual producers.  Reports the time of the
// whole read (unzip, shared strings, styles, cells) and the heap the cells
// take next to the size of the cell records themselves.
//   OpenInlineStrings  100,000 x 10 cells, every one an inline string, half
//                      of them distinct texts and half drawn from 5,000
//                      repeated ones, as streaming writers write them; the
//                      time of the whole open and the processor time of all
//                      its threads
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/benchfolder.h"
#include "bench/benchbook.h"
#include "bench/cellbytes.h"
#include "formats/ooxml/xlsxread.h"
#include "model/workbook.h"
#include "package/partwriter.h"
#include "package/zipwriter.h"
#include "platform/file.h"

namespace {

constexpr int kRows = 100000;
constexpr int kCols = 10;
constexpr int kStrings = 5000;

void Part(ZipWriter* w, const char16_t* name, const std::string& text) {
    ZipBeginPart(w, name, 8);
    PartWriteBytes(w, text.data(), i32(text.size()));
    ZipEndPart(w);
}

const std::string Ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";

// The workbook part of one sheet, xl/worksheets/sheet1.xml, and its
// relationships.
void WorkbookParts(ZipWriter* w) {
    Part(w, u"xl/workbook.xml",
         "<?xml version=\"1.0\"?><workbook " + Ns +
             " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
             "<sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>");
    Part(w, u"xl/_rels/workbook.xml.rels",
         "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" "
         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
         "Target=\"worksheets/sheet1.xml\"/></Relationships>");
}

// Opens the package at path as each timed step, checks its cells, and
// hands look the grid and the heap the read took; the book goes untimed.
template <class Look> void TimeOpens(benchmark::State& state, const char16_t* path, Look look) {
    for (auto _ : state) {
        const size_t before = mallinfo2().uordblks;
        Workbook* b = NewCurrentBook();
        if (!ReadXlsxFile(path)) state.SkipWithError("read failed");
        const size_t heap = mallinfo2().uordblks - before;
        const SheetGrid* g = SheetGridOf(b->sheets.data[0]);
        if (g->cells.count != kRows * kCols) state.SkipWithError("cell count");
        look(g, heap);
        state.PauseTiming();
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        state.ResumeTiming();
    }
    state.counters["cells"] = double(kRows) * kCols;
}

// Writes the package into the device root once.
const char16_t* LargePackage() {
    static std::string folder;
    if (!folder.empty()) return u"\\large.xlsx";
    folder = UseBenchFolder();
    ZipWriter w{};
    InitZipWriter(&w);
    ZipCreateArchive(&w, u"\\large.xlsx");
    WorkbookParts(&w);
    Part(&w, u"xl/styles.xml",
         "<?xml version=\"1.0\"?><styleSheet " + Ns +
             "><fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>"
             "<cellXfs count=\"2\"><xf fontId=\"0\" numFmtId=\"0\"/><xf fontId=\"0\" "
             "numFmtId=\"2\"/></cellXfs></styleSheet>");
    std::string sst = "<?xml version=\"1.0\"?><sst " + Ns + " uniqueCount=\"5000\">";
    char buf[128];
    for (int i = 0; i < kStrings; ++i) {
        snprintf(buf, sizeof buf, "<si><t>text %d</t></si>", i);
        sst += buf;
    }
    Part(&w, u"xl/sharedStrings.xml", sst + "</sst>");
    std::string sheet = "<?xml version=\"1.0\"?><worksheet " + Ns + "><sheetData>";
    sheet.reserve(size_t(kRows) * 300);
    for (int r = 1; r <= kRows; ++r) {
        snprintf(buf, sizeof buf, "<row r=\"%d\" spans=\"1:10\">", r);
        sheet += buf;
        for (int c = 0; c < kCols; ++c) {
            char col = char('A' + c);
            if (c < kCols / 2)
                snprintf(buf, sizeof buf, "<c r=\"%c%d\" s=\"1\"><v>%d.25</v></c>", col, r, r * 10 + c);
            else
                snprintf(buf, sizeof buf, "<c r=\"%c%d\" t=\"s\"><v>%d</v></c>", col, r, (r * 7 + c) % kStrings);
            sheet += buf;
        }
        sheet += "</row>";
    }
    Part(&w, u"xl/worksheets/sheet1.xml", sheet + "</sheetData></worksheet>");
    ZipFinishArchive(&w);
    ByteBufClear(&w.part, 1); // the writer keeps its part buffer after the finish
    return u"\\large.xlsx";
}

void BM_OpenLargeXlsx(benchmark::State& state) {
    size_t heap = 0, cellBytes = 0;
    TimeOpens(state, LargePackage(), [&](const SheetGrid* g, size_t read) {
        heap = read;
        cellBytes = CellOwnBytes(g);
    });
    state.counters["heap_MB"] = double(heap) / 1048576.0;
    state.counters["cells_MB"] = double(cellBytes) / 1048576.0;
}
BENCHMARK(BM_OpenLargeXlsx)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same sheet with every cell an inline string: the odd columns distinct
// texts, the even ones the 5,000 texts of the shared strings above.
const char16_t* InlinePackage() {
    static std::string folder;
    if (!folder.empty()) return u"\\inline.xlsx";
    folder = UseBenchFolder();
    ZipWriter w{};
    InitZipWriter(&w);
    ZipCreateArchive(&w, u"\\inline.xlsx");
    WorkbookParts(&w);
    std::string sheet = "<?xml version=\"1.0\"?><worksheet " + Ns + "><sheetData>";
    sheet.reserve(size_t(kRows) * 500);
    char buf[128];
    for (int r = 1; r <= kRows; ++r) {
        snprintf(buf, sizeof buf, "<row r=\"%d\">", r);
        sheet += buf;
        for (int c = 0; c < kCols; ++c) {
            const char col = char('A' + c);
            if (c % 2 == 1)
                snprintf(buf, sizeof buf, "<c r=\"%c%d\" t=\"inlineStr\"><is><t>t%d-%d</t></is></c>", col, r, r, c);
            else
                snprintf(buf, sizeof buf, "<c r=\"%c%d\" t=\"inlineStr\"><is><t>text %d</t></is></c>", col, r,
                         (r * 7 + c) % kStrings);
            sheet += buf;
        }
        sheet += "</row>";
    }
    Part(&w, u"xl/worksheets/sheet1.xml", sheet + "</sheetData></worksheet>");
    ZipFinishArchive(&w);
    ByteBufClear(&w.part, 1);
    return u"\\inline.xlsx";
}

void BM_OpenInlineStrings(benchmark::State& state) {
    TimeOpens(state, InlinePackage(), [](const SheetGrid*, size_t) {});
}
BENCHMARK(BM_OpenInlineStrings)->Unit(benchmark::kMillisecond)->Iterations(5)->MeasureProcessCPUTime()->UseRealTime();

} // namespace
