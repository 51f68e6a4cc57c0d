// Header and footer texts kept in the master pages, and validations that
// reach empty cells: saved here, read back here and by python3-odf, and
// read from files python3-odf made.
#include <set>
#include <sstream>
#include <vector>

#include "formats/ods/odswrite.h"
#include "model/cell.h"
#include "model/sheet.h"
#include "model/sheetlists.h"
#include "model/validation.h"
#include "tests/formats/ods/ods_fixture.h"

namespace {

class OdsPageTextsTest : public OdsTest {
  public:
    std::string Python(const std::string& script, const std::string& file) {
        std::ofstream(HostPath("script.py")) << script;
        return RunCommand("/usr/bin/python3 '" + HostPath("script.py") + "' '" + HostPath(file) + "' 2>&1");
    }
};

// What python3-odf sees in the master pages: per header and footer, its
// regions (or paragraphs), each paragraph's text with the fields in
// brackets.
const char kDumpMasterPages[] = R"(import sys
from odf.opendocument import load
from odf import style
from odf.namespaces import TEXTNS
def flat(node):
    if node.nodeType == node.TEXT_NODE:
        return str(node.data)
    name = node.qname[1]
    if name == 's':
        return ' ' * int(node.attributes.get((TEXTNS, 'c')) or 1)
    if name == 'tab':
        return '\t'
    if name in ('span', 'p'):
        return ''.join(flat(c) for c in node.childNodes)
    extra = node.attributes.get((TEXTNS, 'display'))
    return '[' + name + ('=' + extra if extra else '') + ']'
d = load(sys.argv[1])
for mp in d.masterstyles.getElementsByType(style.MasterPage):
    for kind in (style.Header, style.Footer):
        for h in mp.getElementsByType(kind):
            parts = []
            for region in h.childNodes:
                lines = '/'.join(flat(p) for p in region.childNodes)
                parts.append(region.qname[1] + ':' + lines)
            print(str(mp.getAttribute('name')) + ' ' + h.qname[1] + ' ' + '|'.join(parts))
)";

} // namespace

// Each section becomes its region, each line a paragraph, the codes their
// fields; the text read back is the same code text, in section order.
TEST_F(OdsPageTextsTest, HeadersAndFootersComeBackAsTheirRegionsAndFields) {
    struct Case {
        const char16_t* code;
        const char* back;   // the code text read back
        const char* python; // what python3-odf sees
    };
    const Case cases[] = {
        {u"&LLeft &P&CMid && text&R&A of &N", "&LLeft &P&CMid && text&R&A of &N",
         "region-left:Left [page-number]|region-center:Mid & text|region-right:[sheet-name] of [page-count]"},
        {u"Page &p of &N", "&CPage &P of &N", "region-center:Page [page-number] of [page-count]"},
        {u"&C&Z&F  two  blanks\nline two&R&D &T", "&C&Z&F  two  blanks\nline two&R&D &T",
         "region-center:[file-name=full]  two  blanks/line two|region-right:[date] [time]"},
        {u"&L  lead&R&Z and &F", "&L  lead&R&Z and &F",
         "region-left:  lead|region-right:[file-name=path] and [file-name=name-and-extension]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(c.code));
        WorkbookArrayFree(&OpenWorkbooks, 1);
        book = NewBook();
        ASSERT_EQ(ReadParts(Content("<table:table-row><table:table-cell/></table:table-row>")), 1);
        SheetPageSetup* page = &book->sheets.data[0]->pageSetup;
        SetWideString(&page->header, c.code);
        SetWideString(&page->footer, u"&RFoot &P");
        ASSERT_EQ(Save("h.ods"), 1);
        const std::string seen = Python(kDumpMasterPages, "h.ods");
        EXPECT_NE(seen.find(std::string("mp1 header ") + c.python + "\n"), std::string::npos) << seen;
        EXPECT_NE(seen.find("mp1 footer region-right:Foot [page-number]\n"), std::string::npos) << seen;
        ASSERT_EQ(Reopen("h.ods"), 1);
        EXPECT_EQ(Utf8(book->sheets.data[0]->pageSetup.header), c.back);
        EXPECT_EQ(Utf8(book->sheets.data[0]->pageSetup.footer), "&RFoot &P");
    }
    // No text leaves the elements empty, and nothing comes back.
    WorkbookArrayFree(&OpenWorkbooks, 1);
    book = NewBook();
    ASSERT_EQ(ReadParts(Content("<table:table-row><table:table-cell/></table:table-row>")), 1);
    ASSERT_EQ(Save("e.ods"), 1);
    EXPECT_NE(Python(kDumpMasterPages, "e.ods").find("mp1 header \nmp1 footer \n"), std::string::npos);
    ASSERT_EQ(Reopen("e.ods"), 1);
    EXPECT_EQ(book->sheets.data[0]->pageSetup.header, nullptr);
    EXPECT_EQ(book->sheets.data[0]->pageSetup.footer, nullptr);
}

// Only codes with a field are held; the font codes, a page number with an
// offset and a dangling ampersand are not.
TEST_F(OdsPageTextsTest, OnlyTextsWithoutFontCodesAreHeld) {
    for (const char16_t* held : {u"", u"&LA&CB&RC", u"&P &N &A &F &Z &D &T &&", u"plain"})
        EXPECT_TRUE(OdsHeaderFooterHeld(held)) << Utf8(held);
    EXPECT_TRUE(OdsHeaderFooterHeld(nullptr));
    for (const char16_t* dropped : {u"&BBold", u"&\"Arial,Bold\"x", u"&12big", u"&KFF0000red", u"&P+1", u"tail&"})
        EXPECT_FALSE(OdsHeaderFooterHeld(dropped)) << Utf8(dropped);
}

// Another program's master pages: paragraphs straight in the header, spans
// and a field without a code (its text kept), a left-page header and a
// footer not shown (both passed over).
TEST_F(OdsPageTextsTest, MasterPagesPythonOdfMadeGiveTheSheetsTheirTexts) {
    // Made by python3-odf at test time.
    const char script[] = R"(import sys
from odf.opendocument import OpenDocumentSpreadsheet
from odf import style, table, text
d = OpenDocumentSpreadsheet()
pl = style.PageLayout(name='pl1')
d.automaticstyles.addElement(pl)
for n, (head, foot) in enumerate([('direct', 'shown'), ('regions', 'hidden')], 1):
    mp = style.MasterPage(name='mp%d' % n, pagelayoutname='pl1')
    h = style.Header()
    if head == 'direct':
        p = text.P(text='Report for ')
        p.addElement(text.SheetName(text='x'))
        h.addElement(p)
        p = text.P()
        s = text.Span(text='by ')
        p.addElement(s)
        p.addElement(text.Title(text='The title'))
        p.addText(' & co')
        h.addElement(p)
    else:
        r = style.RegionLeft()
        p = text.P()
        p.addElement(text.PageNumber(selectpage='current', text='3'))
        p.addElement(text.S(c=2))
        p.addElement(text.FileName(display='name', text='f.ods'))
        r.addElement(p)
        h.addElement(r)
        r = style.RegionRight()
        r.addElement(text.P(text='right'))
        h.addElement(r)
    mp.addElement(h)
    hl = style.HeaderLeft()
    hl.addElement(text.P(text='left pages'))
    mp.addElement(hl)
    f = style.Footer(display='false') if foot == 'hidden' else style.Footer()
    f.addElement(text.P(text='Footer ' + foot))
    mp.addElement(f)
    d.masterstyles.addElement(mp)
    ts = style.Style(name='ta%d' % n, family='table', masterpagename='mp%d' % n)
    d.automaticstyles.addElement(ts)
    t = table.Table(name='S%d' % n, stylename='ta%d' % n)
    t.addElement(table.TableRow())
    d.spreadsheet.addElement(t)
d.save(sys.argv[1])
)";
    ASSERT_EQ(Python(script, "peer.ods"), "");
    ASSERT_EQ(Reopen("peer.ods"), 1);
    ASSERT_EQ(book->sheets.count, 2);
    EXPECT_EQ(Utf8(book->sheets.data[0]->pageSetup.header), "&CReport for &A\nby The title && co");
    EXPECT_EQ(Utf8(book->sheets.data[0]->pageSetup.footer), "&CFooter shown");
    EXPECT_EQ(Utf8(book->sheets.data[1]->pageSetup.header), "&L&P  &F&Rright");
    EXPECT_EQ(book->sheets.data[1]->pageSetup.footer, nullptr);
}

namespace {

// Every place of the sheet python3-odf sees a validation name on: one line
// "first-row last-row first-column last-column name" per element.
const char kDumpValidated[] = R"(import sys
from odf.opendocument import load
from odf import table
from odf.namespaces import TABLENS
d = load(sys.argv[1])
t = d.spreadsheet.getElementsByType(table.Table)[0]
row = 0
for r in t.getElementsByType(table.TableRow):
    rows = int(r.attributes.get((TABLENS, 'number-rows-repeated')) or 1)
    col = 0
    for c in r.childNodes:
        if c.qname[1] not in ('table-cell', 'covered-table-cell'):
            continue
        cols = int(c.attributes.get((TABLENS, 'number-columns-repeated')) or 1)
        name = c.attributes.get((TABLENS, 'content-validation-name'))
        if name:
            print(row, row + rows - 1, col, col + cols - 1, name)
        col += cols
    row += rows
)";

// The places of the lines that name the validation.
std::vector<Area> PlacesNamed(const std::string& dump, const std::string& name) {
    std::vector<Area> out;
    std::istringstream lines(dump);
    Area a{};
    std::string n;
    while (lines >> a.firstRow >> a.lastRow >> a.firstColumn >> a.lastColumn >> n)
        if (n == name) out.push_back(a);
    return out;
}

i64 Cells(const std::vector<Area>& list) {
    i64 n = 0;
    for (const Area& a : list) n += i64(a.lastRow - a.firstRow + 1) * (a.lastColumn - a.firstColumn + 1);
    return n;
}

} // namespace

// A validation over empty places, around a value, a merged area and a
// comment-free gap, and one over a whole column: every place of their areas
// carries the name in the file, and the areas come back whole.
TEST_F(OdsPageTextsTest, ValidationsReachTheirEmptyCellsThroughASave) {
    const std::string validations =
        "<table:content-validations><table:content-validation table:name=\"v1\" "
        "table:condition=\"oooc:cell-content-is-whole-number() and cell-content-is-between(1,9)\"/>"
        "<table:content-validation table:name=\"v2\" table:condition=\"oooc:cell-content-is-decimal-number() and "
        "cell-content-is-between(0,5)\"/></table:content-validations>";
    const std::string rows =
        "<table:table-row><table:table-cell office:value-type=\"float\" office:value=\"1\" "
        "table:content-validation-name=\"v1\"/><table:table-cell/><table:table-cell/><table:table-cell "
        "table:number-columns-spanned=\"2\" office:value-type=\"float\" office:value=\"7\"/>"
        "<table:covered-table-cell/><table:table-cell office:value-type=\"float\" office:value=\"2\" "
        "table:content-validation-name=\"v2\"/></table:table-row>";
    const std::string content = "<office:document-content><office:body><office:spreadsheet>" + validations +
                                "<table:table table:name=\"S\">" + rows +
                                "</table:table></office:spreadsheet></office:body></office:document-content>";
    ASSERT_EQ(ReadParts(content), 1);
    SheetGrid* g = Grid(0);
    ASSERT_EQ(g->validations.count, 2);
    // v1 over B2:E4 (E2 lies under nothing, D1:E1 is merged and has a value
    // only in D1), v2 over column F whole and the merged D1:E1 besides.
    AreaArrayClear(&g->validations.data[0]->areas, 0);
    AreaArrayClear(&g->validations.data[1]->areas, 0);
    const Area v1{1, 3, 1, 4}, v2{0, 1048575, 5, 5}, v2b{0, 0, 3, 4};
    AreaArrayAppendCopy(&g->validations.data[0]->areas, &v1);
    AreaArrayAppendCopy(&g->validations.data[1]->areas, &v2);
    AreaArrayAppendCopy(&g->validations.data[1]->areas, &v2b);
    CellValue v{};
    SetNumber(&v, 3);
    CellArrayAppendNew(&g->cells, {2, 2}, 0, &v, nullptr, nullptr);
    ASSERT_EQ(Save("v.ods"), 1);

    const std::string dump = Python(kDumpValidated, "v.ods");
    const std::vector<Area> first = PlacesNamed(dump, "val1"), second = PlacesNamed(dump, "val2");
    EXPECT_EQ(Cells(first), 12) << dump;
    for (const Area& a : first)
        EXPECT_TRUE(a.firstRow >= 1 && a.lastRow <= 3 && a.firstColumn >= 1 && a.lastColumn <= 4) << dump;
    EXPECT_EQ(Cells(second), 1048576 + 2) << dump;

    ASSERT_EQ(Reopen("v.ods"), 1);
    g = Grid(0);
    ASSERT_EQ(g->validations.count, 2);
    for (i32 row : {0, 1, 2, 3, 4, 1048575})
        for (i32 col = 0; col < 8; ++col) {
            SCOPED_TRACE(std::to_string(row) + " " + std::to_string(col));
            const bool in1 = row >= 1 && row <= 3 && col >= 1 && col <= 4;
            const bool in2 = col == 5 || (row == 0 && (col == 3 || col == 4));
            const i32 at = FindValidationAt(g, row, col);
            EXPECT_EQ(at >= 0, in1 || in2);
            if (at < 0) continue;
            EXPECT_EQ(g->validations.data[at]->rule.type, in1 ? u32(ValidateWhole) : u32(ValidateDecimal));
        }
    EXPECT_EQ(Value(0, 2, 2), "n:3");
    EXPECT_EQ(g->mergedAreas.count, 1);
}

// Another program's repeated empty cells and rows that name a validation
// give it every place they stand for.
TEST_F(OdsPageTextsTest, RepeatedEmptyCellsOfAPythonOdfFileCarryTheirValidation) {
    // Made by python3-odf at test time.
    const char script[] = R"(import sys
from odf.opendocument import OpenDocumentSpreadsheet
from odf import table, text
d = OpenDocumentSpreadsheet()
vs = table.ContentValidations()
vs.addElement(table.ContentValidation(name='list', condition='of:cell-content-is-in-list("a";"b")'))
d.spreadsheet.addElement(vs)
t = table.Table(name='S')
r = table.TableRow()
c = table.TableCell(valuetype='string', contentvalidationname='list')
c.addElement(text.P(text='a'))
r.addElement(c)
t.addElement(r)
r = table.TableRow(numberrowsrepeated=3)
r.addElement(table.TableCell())
r.addElement(table.TableCell(numbercolumnsrepeated=2, contentvalidationname='list'))
t.addElement(r)
d.spreadsheet.addElement(t)
d.save(sys.argv[1])
)";
    ASSERT_EQ(Python(script, "pv.ods"), "");
    ASSERT_EQ(Reopen("pv.ods"), 1);
    SheetGrid* g = Grid(0);
    ASSERT_EQ(g->validations.count, 1);
    std::set<std::pair<i32, i32>> places;
    for (i32 row = 0; row < 6; ++row)
        for (i32 col = 0; col < 5; ++col)
            if (FindValidationAt(g, row, col) == 0) places.insert({row, col});
    const std::set<std::pair<i32, i32>> expected = {{0, 0}, {1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}, {3, 2}};
    EXPECT_EQ(places, expected);
}

// A header's text has no colour of its own: it is written black, so that a
// peer does not give it the colour of the default cell style (peer A shows
// and saves it white when that style says black).
TEST_F(OdsPageTextsTest, HeaderTextsAreWrittenInTheColourTheyShow) {
    ASSERT_EQ(ReadParts(Content("<table:table-row><table:table-cell/></table:table-row>")), 1);
    SetWideString(&book->sheets.data[0]->pageSetup.header, u"&CHead\nnext");
    SetWideString(&book->sheets.data[0]->pageSetup.footer, u"&RPage &P");
    ASSERT_EQ(Save("c.ods"), 1);
    const std::string seen = Python(R"(import sys
from odf.opendocument import load
from odf import style, text
d = load(sys.argv[1])
colours = {}
for s in d.automaticstyles.getElementsByType(style.Style):
    for t in s.getElementsByType(style.TextProperties):
        colours[s.getAttribute('name')] = t.getAttribute('color')
for mp in d.masterstyles.getElementsByType(style.MasterPage):
    for p in mp.getElementsByType(text.P):
        spans = p.getElementsByType(text.Span)
        print(len(p.childNodes), [colours.get(s.getAttribute('stylename')) for s in spans])
)",
                                    "c.ods");
    EXPECT_EQ(seen, "1 ['#000000']\n1 ['#000000']\n1 ['#000000']\n") << seen;
    ASSERT_EQ(Reopen("c.ods"), 1);
    EXPECT_EQ(Utf8(book->sheets.data[0]->pageSetup.header), "&CHead\nnext");
    EXPECT_EQ(Utf8(book->sheets.data[0]->pageSetup.footer), "&RPage &P");
}
