// The chart reader over any input: a sound package whose worksheet drawing
// holds one chart frame, and a chart sheet, both naming chart parts.  The
// first byte picks the part the rest of the input replaces: the chart part
// of the frame, that of the chart sheet, or the worksheet's drawing.  What
// was read is then saved again, so that the writer sees every chart the
// reader can make.
#include <cstddef>
#include <cstdint>
#include <string>

#include "formats/ooxml/write_package.h"
#include "formats/ooxml/xlsxread.h"
#include "tests/fuzz/package_fuzz.h"

namespace {

const char* const kMain = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                          "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
const char* const kRelChart = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/chart";
const char* const kRelDrawing = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/drawing";

std::string Rel(const char* type, const char* target) {
    return std::string("<Relationships><Relationship Id=\"rId1\" Type=\"") + type + "\" Target=\"" + target +
           "\"/></Relationships>";
}

std::string Frame(const char* anchorStart, const char* anchorEnd) {
    return std::string("<xdr:wsDr xmlns:xdr=\"x\" xmlns:a=\"a\">") + anchorStart +
           "<xdr:graphicFrame><a:graphic><a:graphicData><c:chart xmlns:c=\"c\" r:id=\"rId1\"/></a:graphicData>"
           "</a:graphic></xdr:graphicFrame><xdr:clientData/>" +
           anchorEnd + "</xdr:wsDr>";
}

const char* const kChart =
    "<c:chartSpace xmlns:c=\"c\" xmlns:a=\"a\"><c:chart><c:title><c:tx><c:rich><a:p><a:r><a:rPr b=\"1\"/><a:t>T"
    "</a:t></a:r></a:p></c:rich></c:tx></c:title><c:plotArea><c:barChart><c:ser><c:tx><c:v>S</c:v></c:tx><c:val>"
    "<c:numRef><c:f>S!$A$1:$A$2</c:f></c:numRef></c:val></c:ser></c:barChart><c:catAx/><c:valAx/></c:plotArea>"
    "<c:legend/></c:chart></c:chartSpace>";

void WritePackage(const char16_t* path, int fuzzed, const uint8_t* data, size_t size) {
    const FuzzPart parts[] = {
        {"xl/charts/chart1.xml", kChart},
        {"xl/charts/chart2.xml", kChart},
        {"xl/drawings/drawing1.xml",
         Frame("<xdr:twoCellAnchor><xdr:from><xdr:col>1</xdr:col><xdr:row>1</xdr:row></xdr:from><xdr:to><xdr:col>5"
               "</xdr:col><xdr:row>9</xdr:row></xdr:to>",
               "</xdr:twoCellAnchor>")},
        {"xl/drawings/drawing2.xml",
         Frame("<xdr:absoluteAnchor><xdr:pos x=\"0\" y=\"0\"/><xdr:ext cx=\"9\" cy=\"9\"/>", "</xdr:absoluteAnchor>")},
        {"xl/workbook.xml", std::string("<workbook ") + kMain +
                                "><sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/><sheet name=\"C\" "
                                "sheetId=\"2\" r:id=\"rId2\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships><Relationship Id=\"rId1\" Type=\"t\" Target=\"worksheets/sheet1.xml\"/><Relationship "
         "Id=\"rId2\" Type=\"t\" Target=\"chartsheets/sheet1.xml\"/></Relationships>"},
        {"xl/worksheets/sheet1.xml", std::string("<worksheet ") + kMain +
                                         "><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row></sheetData>"
                                         "<drawing r:id=\"rId1\"/></worksheet>"},
        {"xl/worksheets/_rels/sheet1.xml.rels", Rel(kRelDrawing, "../drawings/drawing1.xml")},
        {"xl/chartsheets/sheet1.xml", std::string("<chartsheet ") + kMain + "><drawing r:id=\"rId1\"/></chartsheet>"},
        {"xl/chartsheets/_rels/sheet1.xml.rels", Rel(kRelDrawing, "../drawings/drawing2.xml")},
        {"xl/drawings/_rels/drawing1.xml.rels", Rel(kRelChart, "../charts/chart1.xml")},
        {"xl/drawings/_rels/drawing2.xml.rels", Rel(kRelChart, "../charts/chart2.xml")},
    };
    WriteFuzzedPackage(path, parts, int(sizeof parts / sizeof parts[0]), fuzzed, data, size);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::string folder = FuzzFileRoot("/tmp/gm_fuzz_chart_XXXXXX", true);
    if (size < 1 || size > (1u << 20)) return 0;
    WritePackage(u"\\in.xlsx", data[0] % 3 == 2 ? 2 : data[0] % 3, data + 1, size - 1);
    OpenFuzzBook(FileTypeXlsx);
    if (ReadXlsxFile(u"\\in.xlsx"))
        WriteXlsxFile(CurrentBook, u"\\out.xlsb", (data[0] & 4) ? FileTypeXlsb : FileTypeXlsx);
    CloseFuzzBooks();
    return 0;
}
