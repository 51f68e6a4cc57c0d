// The drawing readers over any input: a sound package whose worksheet
// names a drawing (a shape, a group, a freeform and a picture), a VML
// drawing (a comment box and a check box) and a comments part.  The first
// byte picks the part the rest of the input replaces: the drawing, its
// relationships, the VML drawing, or the picture's media part.  What was
// read is then saved again, so that the writers see every object the
// readers can make.  With bit 8 of the first byte the rest is expanded by
// its repeats (FuzzExpandRepeats), so that groups nest tens of thousands
// deep from a seed of a few hundred bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "formats/ooxml/write_package.h"
#include "formats/ooxml/xlsxread.h"
#include "tests/fuzz/package_fuzz.h"

namespace {

const char* const kMain = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                          "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
const char* const kRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

std::string Rels(const std::string& body) { return "<Relationships>" + body + "</Relationships>"; }
std::string Rel(const char* id, const char* type, const char* target) {
    return std::string("<Relationship Id=\"") + id + "\" Type=\"" + kRel + type + "\" Target=\"" + target + "\"/>";
}

const char* const kDrawing =
    "<xdr:wsDr xmlns:xdr=\"x\" xmlns:a=\"a\"><xdr:twoCellAnchor><xdr:from><xdr:col>1</xdr:col><xdr:row>1</xdr:row>"
    "</xdr:from><xdr:to><xdr:col>3</xdr:col><xdr:row>4</xdr:row></xdr:to><xdr:grpSp><xdr:grpSpPr><a:xfrm>"
    "<a:off x=\"0\" y=\"0\"/><a:ext cx=\"100\" cy=\"100\"/><a:chOff x=\"0\" y=\"0\"/><a:chExt cx=\"50\" cy=\"50\"/>"
    "</a:xfrm></xdr:grpSpPr><xdr:sp><xdr:nvSpPr><xdr:cNvPr id=\"2\" name=\"S\"/></xdr:nvSpPr><xdr:spPr><a:xfrm>"
    "<a:off x=\"1\" y=\"1\"/><a:ext cx=\"9\" cy=\"9\"/></a:xfrm><a:prstGeom prst=\"ellipse\"/><a:solidFill>"
    "<a:srgbClr val=\"FF0000\"/></a:solidFill></xdr:spPr><xdr:txBody><a:p><a:r><a:rPr b=\"1\"/><a:t>T</a:t></a:r>"
    "</a:p></xdr:txBody></xdr:sp></xdr:grpSp><xdr:clientData/></xdr:twoCellAnchor><xdr:twoCellAnchor><xdr:from>"
    "<xdr:col>4</xdr:col><xdr:row>1</xdr:row></xdr:from><xdr:to><xdr:col>6</xdr:col><xdr:row>4</xdr:row></xdr:to>"
    "<xdr:sp><xdr:spPr><a:custGeom><a:pathLst><a:path><a:moveTo><a:pt x=\"0\" y=\"0\"/></a:moveTo><a:cubicBezTo>"
    "<a:pt x=\"1\" y=\"2\"/><a:pt x=\"3\" y=\"4\"/><a:pt x=\"5\" y=\"6\"/></a:cubicBezTo><a:close/></a:path>"
    "</a:pathLst></a:custGeom></xdr:spPr></xdr:sp><xdr:clientData/></xdr:twoCellAnchor><xdr:oneCellAnchor>"
    "<xdr:from><xdr:col>1</xdr:col><xdr:row>6</xdr:row></xdr:from><xdr:ext cx=\"90000\" cy=\"90000\"/><xdr:pic>"
    "<xdr:blipFill><a:blip r:embed=\"rId1\"/></xdr:blipFill></xdr:pic><xdr:clientData/></xdr:oneCellAnchor>"
    "</xdr:wsDr>";

const char* const kVml =
    "<xml><v:shape id=\"_x0000_s1025\"><v:textbox><div><font>Note</font></div></v:textbox><x:ClientData "
    "ObjectType=\"Note\"><x:Anchor>1, 0, 0, 0, 3, 0, 4, 0</x:Anchor><x:Row>0</x:Row><x:Column>0</x:Column>"
    "<x:Visible/></x:ClientData></v:shape><v:shape id=\"_x0000_s1026\"><x:ClientData ObjectType=\"Checkbox\">"
    "<x:Anchor>5, 0, 5, 0, 7, 0, 6, 0</x:Anchor><x:Checked>1</x:Checked><x:FmlaLink>$A$1</x:FmlaLink>"
    "</x:ClientData></v:shape></xml>";

const std::string kPng = std::string("\x89PNG\r\n\x1a\n", 8) + "not really a picture";

void WritePackage(const char16_t* path, int fuzzed, const uint8_t* data, size_t size) {
    const FuzzPart parts[] = {
        {"xl/drawings/drawing1.xml", kDrawing},
        {"xl/drawings/_rels/drawing1.xml.rels", Rels(Rel("rId1", "image", "../media/image1.png"))},
        {"xl/drawings/vmlDrawing1.vml", kVml},
        {"xl/media/image1.png", kPng},
        {"xl/workbook.xml", std::string("<workbook ") + kMain +
                                "><sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels", Rels(Rel("rId1", "worksheet", "worksheets/sheet1.xml"))},
        {"xl/worksheets/sheet1.xml", std::string("<worksheet ") + kMain +
                                         "><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row></sheetData>"
                                         "<drawing r:id=\"rId1\"/><legacyDrawing r:id=\"rId2\"/></worksheet>"},
        {"xl/worksheets/_rels/sheet1.xml.rels",
         Rels(Rel("rId1", "drawing", "../drawings/drawing1.xml") +
              Rel("rId2", "vmlDrawing", "../drawings/vmlDrawing1.vml") + Rel("rId3", "comments", "../comments1.xml"))},
        {"xl/comments1.xml", "<comments><authors><author>A</author></authors><commentList><comment ref=\"A1\" "
                             "authorId=\"0\"><text><r><t>Note</t></r></text></comment></commentList></comments>"},
    };
    WriteFuzzedPackage(path, parts, int(sizeof parts / sizeof parts[0]), fuzzed, data, size);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::string folder = FuzzFileRoot("/tmp/gm_fuzz_drawing_XXXXXX", true);
    if (size < 1 || size > (1u << 20)) return 0;
    if (data[0] & 8) {
        const std::string deep = FuzzExpandRepeats(data + 1, size - 1);
        WritePackage(u"\\in.xlsx", data[0] % 4, reinterpret_cast<const uint8_t*>(deep.data()), deep.size());
    } else {
        WritePackage(u"\\in.xlsx", data[0] % 4, data + 1, size - 1);
    }
    OpenFuzzBook(FileTypeXlsx);
    if (ReadXlsxFile(u"\\in.xlsx"))
        WriteXlsxFile(CurrentBook, u"\\out.xlsx", (data[0] & 4) ? FileTypeXlsb : FileTypeXlsx);
    CloseFuzzBooks();
    return 0;
}
