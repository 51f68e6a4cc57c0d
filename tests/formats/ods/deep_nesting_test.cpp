// Inputs that nest far deeper than any real file, one or more per reader
// that meets nested content: shape groups of drawing parts (.xlsx and
// .xlsb), VML groups, formulas, OpenDocument groups and frames, and the
// storages of a macro project.  Each is made here; each
// opens (or is refused with a message), and the thread's stack is never
// at risk: the nesting is walked in loops or stops at a depth limit.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "formats/ods/odsformat.h"
#include "formats/ooxml/ooxmlformat.h"
#include "foundation/binfile.h"
#include "model/drawingobject.h"
#include "model/vbastorage.h"
#include "tests/formats/deep_storage.h"
#include "tests/formats/ooxml/ooxml_fixture.h"

namespace {

// Nesting depth for the shape groups, VML groups and OpenDocument groups and frames. The formula
// cases and the macro project use counts of their own. Opening and closing tags are repeated by
// the same count, so the inputs stay well formed and depth is the one unusual thing about them.
constexpr i32 kDeep = 35000;

// Binds the r prefix that the r:id attributes of sheets and drawings use. It has no leading space,
// so callers write one after the element name.
const char* const kMainNs = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                            "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";

// Reserving the whole size first keeps the appends from reallocating; the opening tags of the
// drawing groups alone come to about 6 MB. A count of 0 gives an empty string. A negative count
// must not be passed: size_t would turn it into a huge size.
std::string Repeat(const std::string& s, i32 n) {
    std::string out;
    out.reserve(s.size() * size_t(n));
    for (i32 i = 0; i < n; ++i) out += s;
    return out;
}

// A drawing part whose one anchor holds groups nested depth deep, each
// with its own transform, around one ellipse.
std::string DeepGroupDrawing(i32 depth) {
    // The child extent equals the group's own, 100 by 100, so a level scales nothing and only
    // shifts by 10: a child at 1 lies at 11 one level out, and at 21 two levels out.
    const std::string open = "<xdr:grpSp><xdr:nvGrpSpPr/><xdr:grpSpPr><a:xfrm><a:off x=\"10\" y=\"10\"/>"
                             "<a:ext cx=\"100\" cy=\"100\"/><a:chOff x=\"0\" y=\"0\"/><a:chExt cx=\"100\" cy=\"100\"/>"
                             "</a:xfrm></xdr:grpSpPr>";
    // The namespaces are bound to the bare names "x" and "a", so the reader has to accept the
    // elements without the standard URIs.
    return "<xdr:wsDr xmlns:xdr=\"x\" "
           "xmlns:a=\"a\"><xdr:twoCellAnchor><xdr:from><xdr:col>1</xdr:col><xdr:row>1</xdr:row>"
           "</xdr:from><xdr:to><xdr:col>4</xdr:col><xdr:row>6</xdr:row></xdr:to>" +
           Repeat(open, depth) +
           "<xdr:sp><xdr:spPr><a:xfrm><a:off x=\"1\" y=\"1\"/><a:ext cx=\"9\" cy=\"9\"/></a:xfrm>"
           "<a:prstGeom prst=\"ellipse\"/></xdr:spPr></xdr:sp>" +
           Repeat("</xdr:grpSp>", depth) + "<xdr:clientData/></xdr:twoCellAnchor></xdr:wsDr>";
}

std::string Rels(const std::string& body) { return "<Relationships>" + body + "</Relationships>"; }
// The type is only the last segment of the relationship URI. The target is relative to the folder
// of the part that owns the relationships: "../drawings/drawing1.xml" from xl/worksheets is
// xl/drawings/drawing1.xml. Nothing is escaped, so arguments must not hold quotes or ampersands.
std::string Rel(const char* id, const char* type, const char* target) {
    return std::string("<Relationship Id=\"") + id +
           "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/" + type + "\" Target=\"" +
           target + "\"/>";
}

// A workbook of one sheet whose sheet part is sheet (its relationships
// rels) plus the extra parts.
PackageParts OneSheetBook(const std::string& sheet, const std::string& rels, const PackageParts& extra) {
    // rId1 can serve in the workbook's relationships and again in the sheet's, because ids are
    // local to one relationships part.
    PackageParts parts = {
        {u"xl/workbook.xml", std::string("<workbook ") + kMainNs +
                                 "><sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {u"xl/_rels/workbook.xml.rels", Rels(Rel("rId1", "worksheet", "worksheets/sheet1.xml"))},
        {u"xl/worksheets/sheet1.xml", sheet},
        {u"xl/worksheets/_rels/sheet1.xml.rels", rels},
    };
    // Extra parts are appended, not merged, so their names must differ from the four above.
    parts.insert(parts.end(), extra.begin(), extra.end());
    return parts;
}

// The record of a binary sheet part: its id, size and payload.
void XlsbRecord(std::string* out, u32 id, const std::string& payload) {
    // Id and size share one coding: seven bits a byte, lowest first, with 0x80 on a byte that has
    // another after it. Id 550 (0x226) gives 0x26 with the flag, 0xA6, then 0x04.
    for (u32 v : {id, u32(payload.size())}) {
        // The body runs before the test, so a size of 0 still writes its one zero byte, as the
        // records with empty payloads need.
        do {
            u8 b = v & 0x7F;
            v >>= 7;
            if (v) b |= 0x80;
            out->push_back(char(b));
        } while (v);
    }
    *out += payload;
}
// The length is a 32-bit count of UTF-16 units, not bytes, lowest byte first; the units follow in
// the same byte order without a terminator. "rId1" becomes 04 00 00 00 and eight bytes of text, 12
// in all.
std::string XlsbString(const char16_t* s) {
    std::string out;
    u32 n = 0;
    while (s[n] != 0) ++n;
    for (i32 k = 0; k < 4; ++k) out.push_back(char((n >> (8 * k)) & 0xFF));
    for (u32 i = 0; i < n; ++i) out.push_back(char(s[i] & 0xFF)), out.push_back(char(s[i] >> 8));
    return out;
}

// The argument lands inside the table element, so it must consist of a table's children: shapes
// first, then rows.
std::string OdsContent(const std::string& table) {
    return "<office:document-content xmlns:office=\"o\" xmlns:table=\"t\" xmlns:draw=\"d\" xmlns:text=\"x\" "
           "xmlns:svg=\"s\"><office:body><office:spreadsheet><table:table table:name=\"S\">" +
           table + "</table:table></office:spreadsheet></office:body></office:document-content>";
}

// Objects gives -1 when there is no sheet to look at, which keeps a failed read apart from a sheet
// with 0 objects.
class DeepNesting : public OoxmlReadTest {
  protected:
    // The drawing objects of the first sheet.
    i32 Objects() { return book->sheets.count > 0 && Grid(0) != nullptr ? Grid(0)->drawingObjects.count : -1; }
    // The file type is set on the book before reading. Only OpenDocument goes to its own reader;
    // .xlsb shares the entry point of .xlsx. A failed write is recorded but does not stop the
    // read.
    i32 ReadPackage(const char16_t* path, const PackageParts& parts, u32 fileType) {
        EXPECT_TRUE(WritePackageParts(path, parts));
        book->fileType = fileType;
        return fileType == FileTypeOds ? ReadOdsFile(path) : ReadXlsxFile(path);
    }
};

TEST_F(DeepNesting, EveryReaderOpensItsDeepestInput) {
    // The inputs are built inside read, so the large strings of one case are gone before the next
    // case runs. The lambdas capture the shared strings by reference, so these must outlive the
    // loop below.
    struct Case {
        const char* what;
        std::function<i32()> read;
        std::function<void()> check;
    };
    const std::string drawingSheet = std::string("<worksheet ") + kMainNs +
                                     "><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row></sheetData>"
                                     "<drawing r:id=\"rId1\"/></worksheet>";
    const std::string drawingRels = Rels(Rel("rId1", "drawing", "../drawings/drawing1.xml"));
    const Case cases[] = {
        {"drawing groups of a .xlsx",
         [&] {
             return ReadPackage(
                 u"\\groups.xlsx",
                 OneSheetBook(drawingSheet, drawingRels, {{u"xl/drawings/drawing1.xml", DeepGroupDrawing(kDeep)}}),
                 FileTypeXlsx);
         },
         [&] {
             // The ellipse inside the groups is kept, placed in its anchor.
             ASSERT_EQ(Objects(), 1);
             // Column 1 is the anchor's own xdr:col; the 35000 nested transforms must not move it.
             EXPECT_EQ(Grid(0)->drawingObjects.data[0]->anchor[0].column.index, 1);
         }},
        {"drawing groups of a .xlsb",
         [&] {
             std::string sheet;
             // The sheet part is this single record, whose payload is the relationship id of the
             // drawing.
             XlsbRecord(&sheet, 550, XlsbString(u"rId1"));
             PackageParts parts = {
                 {u"xl/workbook.bin", ""},
                 {u"xl/worksheets/sheet1.bin", sheet},
                 {u"xl/worksheets/_rels/sheet1.bin.rels", drawingRels},
                 {u"xl/drawings/drawing1.xml", DeepGroupDrawing(kDeep)},
             };
             std::string wb;
             XlsbRecord(&wb, 131, "");
             // The explicit length 8 is needed: the literal starts with a zero byte and would
             // otherwise be taken as empty. With 12 bytes for "rId1" and 6 for "S" the payload is
             // 26 bytes.
             XlsbRecord(&wb, 156, std::string("\0\0\0\0\1\0\0\0", 8) + XlsbString(u"rId1") + XlsbString(u"S"));
             XlsbRecord(&wb, 144, "");
             XlsbRecord(&wb, 132, "");
             // Fills the empty entry made above, so the workbook part has to stay first in the
             // list.
             parts[0].second = wb;
             parts.push_back({u"xl/_rels/workbook.bin.rels", Rels(Rel("rId1", "worksheet", "worksheets/sheet1.bin"))});
             return ReadPackage(u"\\groups.xlsb", parts, FileTypeXlsb);
         },
         [&] { EXPECT_EQ(Objects(), 1); }},
        {"VML groups",
         [&] {
             const std::string sheet =
                 std::string("<worksheet ") + kMainNs + "><sheetData/><legacyDrawing r:id=\"rId1\"/></worksheet>";
             // The anchor lists column, offset, row, offset for the top left corner and then for
             // the bottom right: column 1, row 1 to column 3, row 2.
             const std::string vml = "<xml>" + Repeat("<v:group>", kDeep) +
                                     "<v:shape id=\"_x0000_s1025\"><x:ClientData ObjectType=\"Checkbox\">"
                                     "<x:Anchor>1, 0, 1, 0, 3, 0, 2, 0</x:Anchor></x:ClientData></v:shape>" +
                                     Repeat("</v:group>", kDeep) + "</xml>";
             return ReadPackage(u"\\vml.xlsx",
                                OneSheetBook(sheet, Rels(Rel("rId1", "vmlDrawing", "../drawings/vml1.vml")),
                                             {{u"xl/drawings/vml1.vml", vml}}),
                                FileTypeXlsx);
         },
         [&] { EXPECT_EQ(Objects(), 1); }},
        {"a formula of nested parentheses and calls",
         [&] {
             // A1 nests plain parentheses and B1 nests function calls, since a call and a
             // parenthesis are different constructs to a formula parser.
             const std::string sheet = std::string("<worksheet ") + kMainNs +
                                       "><sheetData><row r=\"1\"><c r=\"A1\"><f>" + Repeat("(", 100000) + "1" +
                                       Repeat(")", 100000) + "</f><v>1</v></c><c r=\"B1\"><f>" + Repeat("ABS(", 30000) +
                                       "2" + Repeat(")", 30000) +
                                       "</f><v>2</v></c><c r=\"C1\"><v>3</v></c></row>"
                                       "</sheetData></worksheet>";
             return ReadPackage(u"\\formula.xlsx", OneSheetBook(sheet, Rels(""), {}), FileTypeXlsx);
         },
         [&] {
             // Past the compiler's nesting limit a formula keeps its value.
             EXPECT_DOUBLE_EQ(Number(0, 0, 0), 1);
             EXPECT_DOUBLE_EQ(Number(0, 0, 1), 2);
             // C1 has no formula and follows the two deep ones, so its 3 shows that the row was
             // read on past them.
             EXPECT_DOUBLE_EQ(Number(0, 0, 2), 3);
         }},
        {"OpenDocument groups, frames and formulas",
         [&] {
             const std::string shape = "<draw:custom-shape svg:x=\"1cm\" svg:y=\"1cm\" svg:width=\"1cm\" "
                                       "svg:height=\"1cm\"><draw:enhanced-geometry draw:type=\"ellipse\"/>"
                                       "</draw:custom-shape>";
             // The three cells hold a deep formula, 35000 pairs of frame and text box, and a plain
             // 3.
             const std::string table =
                 "<table:shapes>" + Repeat("<draw:g>", kDeep) + shape + Repeat("</draw:g>", kDeep) +
                 "</table:shapes><table:table-row><table:table-cell table:formula=\"of:=" + Repeat("(", 100000) + "1" +
                 Repeat(")", 100000) + "\" office:value-type=\"float\" office:value=\"1\"/><table:table-cell>" +
                 Repeat("<draw:frame><draw:text-box>", kDeep) + Repeat("</draw:text-box></draw:frame>", kDeep) +
                 "</table:table-cell><table:table-cell office:value-type=\"float\" office:value=\"3\"/>"
                 "</table:table-row>";
             return ReadPackage(u"\\deep.ods", {{u"content.xml", OdsContent(table)}}, FileTypeOds);
         },
         [&] {
             EXPECT_DOUBLE_EQ(Number(0, 0, 0), 1);
             // The third cell lands in column 2 only if the end of the cell full of frames was
             // found correctly.
             EXPECT_DOUBLE_EQ(Number(0, 0, 2), 3);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Frees the previous case's workbook, so book dangles until NewBook replaces it and
        // CurrentBook must not go on naming a freed entry.
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        book = NewBook(FileTypeXlsx);
        // A failure here ends the whole test, so check never looks at a book that did not open,
        // and later cases do not run.
        ASSERT_EQ(c.read(), 1);
        c.check();
    }
}

// A macro project whose storages nest far deeper than any real one is
// kept entry by entry, written back and read again whole (the binary
// workbook's tests do the same).
TEST_F(DeepNesting, DeepMacroStoragesComeBackWhole) {
    // The same depth must go to the call that builds the storages and to the one that checks them.
    constexpr i32 depth = 32000;
    WorkbookArrayFree(&OpenWorkbooks, 1);
    CurrentBook = -1;
    book = NewBook(FileTypeXlsm);
    AppendDeepMacroStorage(book, depth, false);
    ASSERT_EQ(WriteOoxmlWorkbook(CurrentBook, u"\\deep.xlsm", FileTypeXlsm).code, FormatDone);
    // Dropping the saved book before reading means that what is checked at the end can only have
    // come from the file.
    WorkbookArrayFree(&OpenWorkbooks, 1);
    CurrentBook = -1;
    book = NewBook(FileTypeXlsm);
    HANDLE h = FileOpenRead(u"\\deep.xlsm");
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    const FormatInput input = {u"\\deep.xlsm", h, nullptr, FileTypeXlsm};
    const FormatResult r = ReadOoxmlWorkbook(book, &input);
    // Closed before the result is asserted, so a failed read does not leave the handle open.
    FileClose(h);
    ASSERT_EQ(r.code, FormatDone);
    EXPECT_TRUE(DeepMacroStorageEndsWell(book, depth)) << book->macroStorage.count;
}

} // namespace
