// Many small array formulas among many formula cells: a sheet of 100,000
// rows with a value and three formulas a row (300,000 formula cells) and
// 5,000 array formulas of two by two cells.  Measures the open of the
// .xlsx through the program's open flow (the reader and the first
// calculation) and a whole recalculation of the opened workbook, for 1,250
// to 5,000 array formulas, so that the growth with their number shows; and
// the recalculation of one array formula that sums the range IF gives for
// each row of a condition, for 5,000 and 20,000 rows.  Then one array
// formula over a whole column of n rows (or a row of n columns) in the
// forms users write (the row numbers, arithmetic on them and on a range,
// IF over a range), recalculated whole and after an edit of one of the
// cells it reads, and the open of a row-number formula over every row of a
// sheet; formulas that read the calling cell's own row or column number;
// and formulas over n rows that read their own area: each should grow with
// n, not with its square.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "bench/benchfolder.h"
#include "foundation/locale.h"
#include "foundation/shellservices.h"
#include "formula/recalc.h"
#include "model/host.h"
#include "model/workbook.h"
#include "package/partwriter.h"
#include "package/zipwriter.h"
#include "platform/file.h"
#include "platform/window.h"
#include "shell/openflow.h"
#include "shell/saveflow.h"
#include "shell/tables.h"

namespace {

constexpr int kRows = 100000;

void Part(ZipWriter* w, const char16_t* name, const std::string& text) {
    ZipBeginPart(w, name, 8);
    PartWriteBytes(w, text.data(), i32(text.size()));
    ZipEndPart(w);
}

// The package with arrays array formulas, written once into the bench
// folder; its device path.
// Writes a package of one sheet, whose rows are given, into the bench
// folder; its device path.
std::u16string Package(const std::string& name, const std::string& rows) {
    UseBenchFolder();
    const std::u16string path(name.begin(), name.end());
    ZipWriter w{};
    InitZipWriter(&w);
    ZipCreateArchive(&w, path.c_str());
    const std::string ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
    Part(&w, u"[Content_Types].xml",
         "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
         "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
         "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
         "<Override PartName=\"/xl/workbook.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
         "<Override PartName=\"/xl/worksheets/sheet1.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/></Types>");
    Part(&w, u"_rels/.rels",
         "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" "
         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
         "Target=\"xl/workbook.xml\"/></Relationships>");
    Part(&w, u"xl/workbook.xml",
         "<?xml version=\"1.0\"?><workbook " + ns +
             " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
             "<sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>");
    Part(&w, u"xl/_rels/workbook.xml.rels",
         "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" "
         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
         "Target=\"worksheets/sheet1.xml\"/></Relationships>");
    Part(&w, u"xl/worksheets/sheet1.xml",
         "<?xml version=\"1.0\"?><worksheet " + ns + "><sheetData>" + rows + "</sheetData></worksheet>");
    ZipFinishArchive(&w);
    ByteBufClear(&w.part, 1);
    return path;
}

// 100,000 rows of a value and three formulas, with arrays array formulas
// over E:F of two rows each.
std::u16string ArrayPackage(int arrays) {
    std::string rows;
    rows.reserve(size_t(kRows) * 200);
    // Every step-th row starts an array formula over E and F of that row
    // and the next.
    const int step = kRows / arrays;
    char buf[256];
    for (int r = 1; r <= kRows; ++r) {
        snprintf(buf, sizeof buf,
                 "<row r=\"%d\"><c r=\"A%d\"><v>%d</v></c><c r=\"B%d\"><f>A%d*2</f><v>%d</v></c>"
                 "<c r=\"C%d\"><f>B%d+A%d</f><v>%d</v></c><c r=\"D%d\"><f>C%d-1</f><v>%d</v></c>",
                 r, r, r, r, r, 2 * r, r, r, r, 3 * r, r, r, 3 * r - 1);
        rows += buf;
        if ((r - 1) % step == 0 && r < kRows) {
            snprintf(buf, sizeof buf,
                     "<c r=\"E%d\"><f t=\"array\" ref=\"E%d:F%d\">A%d:A%d*{1,2}</f><v>%d</v></c>"
                     "<c r=\"F%d\"><v>%d</v></c>",
                     r, r, r + 1, r, r + 1, r, r, 2 * r);
            rows += buf;
        } else if ((r - 2) % step == 0 && r > 1) {
            snprintf(buf, sizeof buf, "<c r=\"E%d\"><v>%d</v></c><c r=\"F%d\"><v>%d</v></c>", r, r, r, 2 * r);
            rows += buf;
        }
        rows += "</row>";
    }
    return Package("\\arrays" + std::to_string(arrays) + ".xlsx", rows);
}

// n rows of two values and, in C1, {=SUM(IF(A1:An>5,B1:Bn))}.
std::u16string SumOfIfPackage(int n) {
    std::string rows;
    char buf[256];
    for (int r = 1; r <= n; ++r) {
        snprintf(buf, sizeof buf, "<row r=\"%d\"><c r=\"A%d\"><v>%d</v></c><c r=\"B%d\"><v>%d</v></c>", r, r,
                 r % 10, r, r);
        rows += buf;
        if (r == 1) {
            snprintf(buf, sizeof buf, "<c r=\"C1\"><f t=\"array\" ref=\"C1\">SUM(IF(A1:A%d&gt;5,B1:B%d))</f></c>", n, n);
            rows += buf;
        }
        rows += "</row>";
    }
    return Package("\\sumif" + std::to_string(n) + ".xlsx", rows);
}

// A package with one array formula: its text (as XML), its area's
// reference and last cell's (the top-left cell is given by the area), and,
// when values is 1, A1:An holding 1 to 10 over and over.
std::u16string OneArrayPackage(const std::string& name, const std::string& formula, const std::string& ref,
                               int n, int values) {
    std::string rows;
    char buf[256];
    const std::string first = ref.substr(0, ref.find(':'));
    if (!values) {
        rows = "<row r=\"1\"><c r=\"" + first + "\"><f t=\"array\" ref=\"" + ref + "\">" + formula + "</f></c></row>";
        return Package("\\" + name + std::to_string(n) + ".xlsx", rows);
    }
    rows.reserve(size_t(n) * 48);
    for (int r = 1; r <= n; ++r) {
        snprintf(buf, sizeof buf, "<row r=\"%d\"><c r=\"A%d\"><v>%d</v></c>", r, r, r % 10 + 1);
        rows += buf;
        if (r == 1) rows += "<c r=\"" + first + "\"><f t=\"array\" ref=\"" + ref + "\">" + formula + "</f></c>";
        rows += "</row>";
    }
    return Package("\\" + name + std::to_string(n) + ".xlsx", rows);
}

// The forms of one array formula over n cells (the benchmark's first
// argument picks one).
struct ArrayForm {
    const char* name;
    std::string formula, ref;
    int values;
};
ArrayForm FormOf(int form, int n) {
    const std::string a = "A1:A" + std::to_string(n);
    const std::string b = "B1:B" + std::to_string(n);
    switch (form) {
        case 0: return {"row", "ROW(" + a + ")", a, 0};
        case 1: return {"rowtimesone", "ROW(" + a + ")*1", b, 1};
        case 2: return {"minusrow", a + "-ROW(" + a + ")", b, 1};
        case 3: {
            // A row of n columns (at most the sheet's 16,384).
            char last[8];
            int c = n, k = 0;
            char rev[8];
            while (c > 0) {
                rev[k++] = char('A' + (c - 1) % 26);
                c = (c - 1) / 26;
            }
            for (int i = 0; i < k; ++i) last[i] = rev[k - 1 - i];
            last[k] = 0;
            const std::string row = std::string("A1:") + last + "1";
            return {"column", "COLUMN(" + row + ")", row, 0};
        }
        case 4: return {"if", "IF(" + a + "&gt;5," + a + ",0)", b, 1};
        // The calling cell's own row or column number.
        case 6: return {"minusownrow", "ROW(" + a + ")-ROW()+1", b, 1};
        case 7: return {"timesowncolumn", a + "*COLUMN()", b, 1};
        // A range beside the area compared with the calling cell's row.
        case 8: return {"ifoverownrow", "IF(" + a + "&gt;ROW()/2,1,0)", b, 1};
        // A range holding the area (it reads itself), of four rows by
        // ROW's 12,581 columns, 100 rows by 26 and 4 rows by 702.
        case 9: return {"selfreading", "A1:ROW4*2", b, 1};
        case 10: return {"selfreading100", "A1:Z100*2", b, 1};
        case 11: return {"selfreadingzz", "A1:ZZ4*2", b, 1};
        case 12: return {"selfreadingiv", "A1:IV4*2", b, 1};
        default: return {"timestwo", a + "*2", b, 1};
    }
}

void SetUpProgram() {
    static int done = 0;
    if (done++) return;
    SetEnglishLocaleDefaults();
    InstallProgramTables();
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.lpszClassName = u"ArrayFormulasBench";
    RegisterClassW(&wc);
    MainWindow =
        CreateWindowExW(0, u"ArrayFormulasBench", u"", WS_POPUP, 0, 0, 1024, 768, nullptr, nullptr, nullptr, nullptr);
    AppHost host = Host;
    host.ShowMessage = [](const char16_t*, const char16_t*, u32) -> i32 { return 1; };
    InstallAppHost(host);
}

void CloseAll() {
    WorkbookArrayFree(&OpenWorkbooks, 1);
    CurrentBook = -1;
}

// The open: the reader and the first calculation.
void BM_OpenArrayFormulas(benchmark::State& state) {
    SetUpProgram();
    const std::u16string path = ArrayPackage(int(state.range(0)));
    for (auto _ : state) {
        if (!OpenWorkbookFile(path.c_str(), 0, 1, 1, 0, nullptr)) state.SkipWithError("open failed");
        state.PauseTiming();
        CloseAll();
        state.ResumeTiming();
    }
    state.counters["arrays"] = double(state.range(0));
}
BENCHMARK(BM_OpenArrayFormulas)->Arg(1250)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(3);

// A whole recalculation of the opened workbook (every formula cell).
void BM_RecalcArrayFormulas(benchmark::State& state) {
    SetUpProgram();
    const std::u16string path = ArrayPackage(int(state.range(0)));
    if (!OpenWorkbookFile(path.c_str(), 0, 1, 1, 0, nullptr)) state.SkipWithError("open failed");
    for (auto _ : state) CalculateAllWorkbooks(0);
    CloseAll();
    state.counters["arrays"] = double(state.range(0));
}
BENCHMARK(BM_RecalcArrayFormulas)->Arg(1250)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A whole recalculation of the one array formula summing what IF gives.
void BM_RecalcSumOfIf(benchmark::State& state) {
    SetUpProgram();
    const std::u16string path = SumOfIfPackage(int(state.range(0)));
    if (!OpenWorkbookFile(path.c_str(), 0, 1, 1, 0, nullptr)) state.SkipWithError("open failed");
    for (auto _ : state) CalculateAllWorkbooks(0);
    CloseAll();
    state.counters["rows"] = double(state.range(0));
}
BENCHMARK(BM_RecalcSumOfIf)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// A whole recalculation of one array formula over n cells.
void BM_RecalcOneArray(benchmark::State& state) {
    SetUpProgram();
    const ArrayForm f = FormOf(int(state.range(0)), int(state.range(1)));
    const std::u16string path = OneArrayPackage(f.name, f.formula, f.ref, int(state.range(1)), f.values);
    if (!OpenWorkbookFile(path.c_str(), 0, 1, 1, 0, nullptr)) state.SkipWithError("open failed");
    for (auto _ : state) CalculateAllWorkbooks(0);
    CloseAll();
    state.SetLabel(f.name);
    state.counters["cells"] = double(state.range(1));
}
void OneArrayArgs(benchmark::internal::Benchmark* b) {
    for (int form : {0, 1, 2, 4, 5})
        for (int n : {5000, 20000, 100000}) b->Args({form, n});
    for (int n : {5000, 16384}) b->Args({3, n});
    for (int form : {6, 7, 8})
        for (int n : {5000, 20000}) b->Args({form, n});
    b->Args({9, 20000});
}
BENCHMARK(BM_RecalcOneArray)->Apply(OneArrayArgs)->Unit(benchmark::kMillisecond)->MinTime(0.5);

// An edit of one cell that an array formula over n cells reads, and the
// recalculation it asks for.
void BM_EditUnderOneArray(benchmark::State& state) {
    SetUpProgram();
    const ArrayForm f = FormOf(int(state.range(0)), int(state.range(1)));
    const std::u16string path = OneArrayPackage(f.name, f.formula, f.ref, int(state.range(1)), f.values);
    if (!OpenWorkbookFile(path.c_str(), 0, 1, 1, 0, nullptr)) state.SkipWithError("open failed");
    double x = 0;
    // A row the form reads: the self-reading form reads rows 1 to 4.
    const i32 row = state.range(0) == 9 ? 1 : 4;
    for (auto _ : state) {
        SetNumber(&FindCell(SheetGridOf(SheetAt(CurrentBook, 0)), row, 0)->value, x += 1);
        const Area changed{row, row, 0, 0};
        MarkDependentsDirty(CurrentBook, 0, &changed);
        RecalcAll(0);
    }
    CloseAll();
    state.SetLabel(f.name);
    state.counters["cells"] = double(state.range(1));
}
BENCHMARK(BM_EditUnderOneArray)
    ->Args({9, 20000})
    ->Args({5, 20000})
    ->Args({5, 100000})
    ->Args({4, 100000})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);

// Whether the opened workbook's B1 shows 4 (A1 holds 2) and the row after
// the range a self-reading form reads (last, 1-based) #N/A.
i32 SelfReadingShown(int last) {
    SheetGrid* g = SheetGridOf(SheetAt(CurrentBook, 0));
    const Cell* first = g != nullptr ? FindCell(g, 0, 1) : nullptr;
    const Cell* after = g != nullptr ? FindCell(g, last, 1) : nullptr;
    return first != nullptr && first->value.tag == ValNumber && first->value.number == 4 && after != nullptr &&
           after->value.tag == ValError && after->value.error == ErrNA;
}

// The open (the reader and the first calculation) of one array formula
// over n cells that reads its own area or the calling cell's row: each
// should grow with n, not with n times the range it reads.
void BM_OpenOneArray(benchmark::State& state) {
    SetUpProgram();
    const int form = int(state.range(0));
    const ArrayForm f = FormOf(form, int(state.range(1)));
    const std::u16string path = OneArrayPackage(f.name, f.formula, f.ref, int(state.range(1)), f.values);
    for (auto _ : state) {
        if (!OpenWorkbookFile(path.c_str(), 0, 1, 1, 0, nullptr)) state.SkipWithError("open failed");
        state.PauseTiming();
        if (form >= 9 && !SelfReadingShown(form == 10 ? 100 : 4)) state.SkipWithError("wrong values");
        CloseAll();
        state.ResumeTiming();
    }
    state.SetLabel(f.name);
    state.counters["cells"] = double(state.range(1));
}
BENCHMARK(BM_OpenOneArray)
    ->Args({9, 2000})
    ->Args({9, 20000})
    ->Args({9, 1048576})
    ->Args({10, 100000})
    ->Args({11, 20000})
    ->Args({8, 10000})
    ->Args({8, 20000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The same formula in a .xls file, {=A1:IV4*2} over B1:B4000: its open and
// a whole recalculation of the opened workbook.
std::u16string SelfReadingXls() {
    SetUpProgram();
    const ArrayForm f = FormOf(12, 4000);
    const std::u16string path = OneArrayPackage(f.name, f.formula, f.ref, 4000, f.values);
    const std::u16string xls = u"\\selfreading.xls";
    if (!OpenWorkbookFile(path.c_str(), 0, 1, 1, 0, nullptr) || !WriteWorkbookFile(CurrentBook, xls.c_str(), 17, 0))
        return u"";
    CloseAll();
    return xls;
}
void BM_OpenXlsSelfReading(benchmark::State& state) {
    const std::u16string xls = SelfReadingXls();
    for (auto _ : state) {
        if (xls.empty() || !OpenWorkbookFile(xls.c_str(), 0, 1, 1, 0, nullptr)) state.SkipWithError("open failed");
        state.PauseTiming();
        if (!SelfReadingShown(4)) state.SkipWithError("wrong values");
        CloseAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenXlsSelfReading)->Unit(benchmark::kMillisecond)->Iterations(1);
void BM_RecalcXlsSelfReading(benchmark::State& state) {
    const std::u16string xls = SelfReadingXls();
    if (xls.empty() || !OpenWorkbookFile(xls.c_str(), 0, 1, 1, 0, nullptr)) state.SkipWithError("open failed");
    for (auto _ : state) CalculateAllWorkbooks(0);
    if (!SelfReadingShown(4)) state.SkipWithError("wrong values");
    CloseAll();
}
BENCHMARK(BM_RecalcXlsSelfReading)->Unit(benchmark::kMillisecond)->Iterations(2);

// The open (the reader and the first calculation) of row numbers over a
// whole column: a file of a few hundred bytes.
void BM_OpenWholeColumnRows(benchmark::State& state) {
    SetUpProgram();
    const std::u16string path = OneArrayPackage("wholecolumn", "ROW(A1:A1048576)", "A1:A1048576", 0, 0);
    for (auto _ : state) {
        if (!OpenWorkbookFile(path.c_str(), 0, 1, 1, 0, nullptr)) state.SkipWithError("open failed");
        state.PauseTiming();
        CloseAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenWholeColumnRows)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
