// Opening a package whose sheet holds 10,000 shapes (rectangles with a
// fill, a line and a line of text, in two-cell anchors), generated at the
// start.  Reports the time of the whole read.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/benchfolder.h"
#include "bench/benchbook.h"
#include "formats/ooxml/xlsxread.h"
#include "model/workbook.h"
#include "package/partwriter.h"
#include "package/zipwriter.h"
#include "platform/file.h"

namespace {

constexpr int kShapes = 10000;

void Part(ZipWriter* w, const char16_t* name, const std::string& text) {
    ZipBeginPart(w, name, 8);
    PartWriteBytes(w, text.data(), i32(text.size()));
    ZipEndPart(w);
}

std::string Rels(const std::string& type, const std::string& target) {
    return "<?xml version=\"1.0\"?><Relationships "
           "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
           "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/" +
           type + "\" Target=\"" + target + "\"/></Relationships>";
}

const char16_t* ShapesPackage() {
    static std::string folder;
    if (!folder.empty()) return u"\\shapes.xlsx";
    folder = UseBenchFolder();
    ZipWriter w{};
    InitZipWriter(&w);
    ZipCreateArchive(&w, u"\\shapes.xlsx");
    const std::string ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                           "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
    Part(&w, u"xl/workbook.xml",
         "<?xml version=\"1.0\"?><workbook " + ns +
             "><sheets><sheet name=\"Shapes\" sheetId=\"1\" r:id=\"rId1\"/>"
             "</sheets></workbook>");
    Part(&w, u"xl/_rels/workbook.xml.rels", Rels("worksheet", "worksheets/sheet1.xml"));
    Part(&w, u"xl/worksheets/sheet1.xml",
         "<?xml version=\"1.0\"?><worksheet " + ns + "><sheetData/><drawing r:id=\"rId1\"/></worksheet>");
    Part(&w, u"xl/worksheets/_rels/sheet1.xml.rels", Rels("drawing", "../drawings/drawing1.xml"));
    std::string d = "<?xml version=\"1.0\"?><xdr:wsDr "
                    "xmlns:xdr=\"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing\" "
                    "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\">";
    d.reserve(size_t(kShapes) * 900);
    char buf[1024];
    for (int i = 0; i < kShapes; ++i) {
        const int col = (i % 50) * 3, row = (i / 50) * 4;
        snprintf(buf, sizeof buf,
                 "<xdr:twoCellAnchor><xdr:from><xdr:col>%d</xdr:col><xdr:colOff>19050</xdr:colOff><xdr:row>%d</xdr:row>"
                 "<xdr:rowOff>9525</xdr:rowOff></xdr:from><xdr:to><xdr:col>%d</xdr:col><xdr:colOff>38100</xdr:colOff>"
                 "<xdr:row>%d</xdr:row><xdr:rowOff>19050</xdr:rowOff></xdr:to><xdr:sp macro=\"\" textlink=\"\">"
                 "<xdr:nvSpPr><xdr:cNvPr id=\"%d\" name=\"Shape %d\"/><xdr:cNvSpPr/></xdr:nvSpPr><xdr:spPr>"
                 "<a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"1828800\" cy=\"762000\"/></a:xfrm>"
                 "<a:prstGeom prst=\"%s\"><a:avLst/></a:prstGeom><a:solidFill><a:srgbClr val=\"%06X\"/></a:solidFill>"
                 "<a:ln><a:solidFill><a:srgbClr val=\"000080\"/></a:solidFill></a:ln></xdr:spPr>"
                 "<xdr:txBody><a:bodyPr anchor=\"ctr\"/><a:lstStyle/><a:p><a:pPr algn=\"ctr\"/><a:r><a:t>Shape %d"
                 "</a:t></a:r></a:p></xdr:txBody></xdr:sp><xdr:clientData/></xdr:twoCellAnchor>",
                 col, row, col + 2, row + 3, i + 2, i + 1, i % 2 ? "ellipse" : "roundRect",
                 unsigned(i * 40503) & 0xFFFFFFu, i + 1);
        d += buf;
    }
    Part(&w, u"xl/drawings/drawing1.xml", d + "</xdr:wsDr>");
    ZipFinishArchive(&w);
    ByteBufClear(&w.part, 1);
    return u"\\shapes.xlsx";
}

void BM_OpenTenThousandShapes(benchmark::State& state) {
    const char16_t* path = ShapesPackage();
    for (auto _ : state) {
        Workbook* b = NewCurrentBook();
        if (!ReadXlsxFile(path)) state.SkipWithError("read failed");
        const SheetGrid* g = SheetGridOf(b->sheets.data[0]);
        if (g == nullptr || g->drawingObjects.count != kShapes) state.SkipWithError("object count");
        state.PauseTiming();
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        state.ResumeTiming();
    }
    state.counters["shapes"] = kShapes;
}
BENCHMARK(BM_OpenTenThousandShapes)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
