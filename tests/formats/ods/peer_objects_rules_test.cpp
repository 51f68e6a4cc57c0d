// Objects and rules of the .ods files two peer programs wrote from one
// hand-made source (objects_rules_source.fods): named objects, a text box
// with a look of its own spanning a hidden row, an object not printed, two
// overlapping conditional formats, a print range; and a whole row with a
// fill.  What is read comes back the same from this program's own save, and
// the save says it in the form the peers read.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "drawing/shapeaccessors.h"
#include "formats/ods/odsread.h"
#include "formats/ooxml/write_package.h"
#include "formula/formulatext.h"
#include "model/condformat.h"
#include "model/definedname.h"
#include "model/drawingobject.h"
#include "model/sheetgrid.h"
#include "tests/formats/ods/ods_fixture.h"

namespace {

u32 Prop(const DrawingObject* o, u32 id) {
    u32 v = 0;
    return GetShapeProp(o, id, &v) ? v : 0xFFFFFFFFu;
}

class OdsPeerObjectsRules : public OdsObjectTest {
  protected:
    const DrawingObject* Named(const char* name) {
        SheetGrid* g = Grid(0);
        for (i32 i = 0; i < g->drawingObjects.count; ++i)
            if (Utf8(GetDrawingObjectName(g->drawingObjects.data[i])) == name) return g->drawingObjects.data[i];
        return nullptr;
    }
    std::string PrintArea() {
        const DefinedName* n = FindPrintAreaName(&book->names, 0);
        if (n == nullptr) return "none";
        book->activeSheet = 0;
        return Utf8(FormulaToText(&n->formula, {.book = CurrentBook, .flags = FormulaTextA1 | FormulaTextNoEquals}));
    }
    // Each conditional format as "first row-last row" of its areas in
    // column E, with its rule count.
    std::vector<std::string> CondFormats() {
        std::vector<std::string> out;
        SheetGrid* g = Grid(0);
        for (i32 i = 0; i < g->condFormats.count; ++i) {
            const CondFormat* cf = g->condFormats.data[i];
            std::string s = std::to_string(cf->rules.count) + " rule:";
            for (i32 k = 0; k < cf->areas.count; ++k) {
                const Area* a = cf->areas.data[k];
                s += " " + std::to_string(a->firstRow + 1) + "-" + std::to_string(a->lastRow + 1) + "/" +
                     std::to_string(a->firstColumn);
            }
            out.push_back(s);
        }
        return out;
    }
    COLORREF Colour(u32 prop) const { return prop >= 0x08000000u ? book->palette[prop - 0x08000000u] : prop; }

    // What every reading of the objects holds, whoever wrote the file.
    void ExpectObjects(i32 peerA) {
        const DrawingObject* box = Named("TextBox 8");
        ASSERT_NE(box, nullptr);
        // Peer B keeps a text box as a rectangle with its text.
        EXPECT_EQ(box->objectType, peerA ? ObjTextBox : ObjRectangle);
        // Its number is the one its name gives, so that a name made from
        // the number reaches it.
        EXPECT_EQ(box->objectId, 8);
        EXPECT_TRUE(IsObjectPrintable(box));
        // From B2 to B6 over the hidden row 3.
        EXPECT_EQ(box->anchor[0].row.index, 1);
        EXPECT_EQ(box->anchor[1].row.index, 5);
        EXPECT_EQ(box->anchor[1].column.index, 1);
        const DrawingObject* rect = Named("MyRect");
        ASSERT_NE(rect, nullptr);
        EXPECT_NE(rect->objectId, 8);
        if (!peerA) return;
        // The box's own fill and line; the rectangle shows but is not printed.
        EXPECT_EQ(Colour(Prop(box, PropFillColor)), RGB(0xFF, 0xFF, 0));
        EXPECT_EQ(Prop(box, PropFillBooleans) & 0x10, 0x10u);
        EXPECT_EQ(Colour(Prop(box, PropLineColor)), RGB(0xFF, 0, 0));
        EXPECT_EQ(Prop(box, PropLineBooleans) & 0x8, 0x8u);
        EXPECT_NEAR(double(Prop(box, PropLineWidth)), 0.0079 * 914400, 20);
        EXPECT_FALSE(IsObjectPrintable(rect));
        EXPECT_FALSE(IsDrawingObjectHidden(rect));
    }
    void ExpectRules() {
        EXPECT_EQ(PrintArea(), "Sheet1!$A$1:$C$5");
        EXPECT_EQ(CondFormats(), (std::vector<std::string>{"1 rule: 1-5/4", "1 rule: 4-8/4"}));
    }
};

TEST_F(OdsPeerObjectsRules, PeerFilesKeepNamesLooksPrintingAndPlaces) {
    for (const char* file : {"peer_a_objects_rules.ods", "peer_b_objects_rules.ods"}) {
        SCOPED_TRACE(file);
        book = NewBook();
        ASSERT_EQ(Read(file), 1);
        const i32 peerA = file[5] == 'a';
        ExpectObjects(peerA);
        // Peer B writes the area a second time, as a name of relative
        // references.
        EXPECT_EQ(PrintArea(), peerA ? "Sheet1!$A$1:$C$5" : "Sheet1!A1:C5");
        // No name stands in for the print area.
        for (i32 i = 0; i < book->names.count; ++i)
            EXPECT_EQ(Utf8(book->names.data[i]->name).find("xlnm"), std::string::npos);
        if (peerA) ExpectRules();
    }
}

TEST_F(OdsPeerObjectsRules, SavedAndReopenedTheSame) {
    ASSERT_EQ(Read("peer_a_objects_rules.ods"), 1);
    ASSERT_EQ(Save("again.ods"), 1);
    const std::string content = RunCommand("unzip -p '" + HostPath("again.ods") + "' content.xml");
    // Said as the peers say it: the print range on the table, not a name;
    // where the rectangle shows; both formats with their whole areas.
    EXPECT_NE(content.find("table:print-ranges=\"Sheet1.$A$1:Sheet1.$C$5\""), std::string::npos);
    EXPECT_EQ(content.find("Print_Area"), std::string::npos);
    EXPECT_NE(content.find("draw:name=\"MyRect\""), std::string::npos);
    EXPECT_NE(content.find("draw:display=\"screen\""), std::string::npos);
    EXPECT_NE(content.find("calcext:target-range-address=\"Sheet1.E1:Sheet1.E5\""), std::string::npos);
    EXPECT_NE(content.find("calcext:target-range-address=\"Sheet1.E4:Sheet1.E8\""), std::string::npos);
    // python3-odf finds the same.
    const std::string odf = RunCommand(
        "/usr/bin/python3 -c \"import sys\nfrom odf.opendocument import load\nfrom odf import table, draw\n"
        "d=load(sys.argv[1])\nt=d.spreadsheet.getElementsByType(table.Table)[0]\n"
        "print(t.getAttribute('printranges'))\n"
        "for f in d.spreadsheet.getElementsByType(draw.Frame)+d.spreadsheet.getElementsByType(draw.CustomShape):\n"
        "  print(f.getAttribute('name').replace('_20_', ' '), f.attributes.get((draw.DRAWNS, 'display')))\" '" +
        HostPath("again.ods") + "' 2>&1");
    EXPECT_EQ(odf, "Sheet1.$A$1:Sheet1.$C$5\nTextBox 8 None\nMyRect screen\n");

    ASSERT_EQ(Reopen("again.ods"), 1);
    ExpectObjects(1);
    ExpectRules();

    // Saved as SpreadsheetML, the printed objects are printed there.
    ASSERT_TRUE(WriteXlsxFile(CurrentBook, DevicePath("again.xlsx").c_str(), FileTypeXlsx));
    const std::string drawing = RunCommand("unzip -p '" + HostPath("again.xlsx") + "' xl/drawings/drawing1.xml");
    ASSERT_NE(drawing.find("TextBox 8"), std::string::npos) << drawing.substr(0, 2000);
    const size_t box = drawing.find("TextBox 8");
    const size_t end = drawing.find("</xdr:twoCellAnchor>", box);
    EXPECT_EQ(drawing.substr(box, end - box).find("fPrintsWithSheet=\"0\""), std::string::npos);
}

// The print flag of each kind of object (a chart on the second sheet),
// through a save.
TEST_F(OdsPeerObjectsRules, PrintFlagsOfEveryKindComeBack) {
    ASSERT_EQ(Read("drawings.ods"), 1);
    // By sheet and name, which the save keeps: every other object printed.
    std::map<std::string, i32> printed;
    std::set<i32> types;
    for (i32 s = 0; s < 2; ++s)
        for (i32 i = 0; i < Grid(s)->drawingObjects.count; ++i) {
            DrawingObject* o = Grid(s)->drawingObjects.data[i];
            if (o->objectType == ObjComment) continue;
            EXPECT_TRUE(IsObjectPrintable(o)) << i;
            SetObjectPrintable(o, i % 2);
            printed[std::to_string(s) + Utf8(GetDrawingObjectName(o))] = i % 2;
            types.insert(o->objectType);
        }
    EXPECT_TRUE(types.count(ObjChart) && types.count(ObjLine) && types.count(ObjTextBox) && types.count(ObjShape));
    ASSERT_EQ(Save("flags.ods"), 1);
    ASSERT_EQ(Reopen("flags.ods"), 1);
    i32 found = 0;
    for (i32 s = 0; s < 2; ++s)
        for (i32 i = 0; i < Grid(s)->drawingObjects.count; ++i) {
            const DrawingObject* o = Grid(s)->drawingObjects.data[i];
            const auto at = printed.find(std::to_string(s) + Utf8(GetDrawingObjectName(o)));
            if (o->objectType == ObjComment || at == printed.end()) continue;
            ++found;
            EXPECT_EQ(IsObjectPrintable(o), at->second) << at->first;
        }
    // A picture whose file is outside the package is not saved.
    EXPECT_GE(found, i32(printed.size()) - 1);
}

// A row filled whole: peer A writes its places one style each.
TEST_F(OdsPeerObjectsRules, AWholeFilledRowStaysFilled) {
    // Every column of the peer's sheet has a width of its own, so a column
    // run covers each place of the row: the fill is what each place shows,
    // its cell's format, else its run's, else its row's.
    ASSERT_EQ(Read("peer_a_green_row.ods"), 1);
    ASSERT_GT(Grid(0)->columnRuns.count, 0);
    auto fillOf = [this](i32 row, i32 col) -> std::string {
        const CellFormat* f = book->cellFormats.data[GetCellFormatIndex(Grid(0), row, col)];
        char b[32];
        snprintf(b, sizeof b, "%u %06lX", f->fillPattern, f->fillPattern ? book->palette[f->patternColour] : 0ul);
        return b;
    };
    for (i32 col : {0, 1, 2, 300, 16383}) EXPECT_EQ(fillOf(2, col), "1 00FF00") << col;
    for (i32 row : {1, 3, 1048575}) EXPECT_EQ(fillOf(row, 5), "0 000000") << row;
    EXPECT_EQ(Value(0, 2, 1), "s:x");
    // Saved: each place shows the row's format, which its cells carry; no
    // other row gets a cell.
    ASSERT_EQ(Save("green.ods"), 1);
    ASSERT_EQ(Reopen("green.ods"), 1);
    for (i32 col : {0, 1, 2, 300, 16383}) EXPECT_EQ(fillOf(2, col), "1 00FF00") << col;
    for (i32 row : {1, 3, 1048575}) EXPECT_EQ(fillOf(row, 5), "0 000000") << row;
    for (i32 i = 0; i < Grid(0)->cells.count; ++i) EXPECT_LE(Grid(0)->cells.data[i]->row, 2) << i;
}

// Formatted rows over the whole sheet: columns of their own width alone let
// the rows' format through without a cell; under columns of a format of
// their own each place gets a cell, within the workbook's bound on repeated
// cells, and the places past the bound are counted for the message.
TEST_F(OdsPeerObjectsRules, FormattedRowsUnderColumnRunsStayWithinTheBound) {
    const std::string styles =
        "<style:style style:name=\"co1\" style:family=\"table-column\"><style:table-column-properties "
        "style:column-width=\"1in\"/></style:style><style:style style:name=\"ce1\" style:family=\"table-cell\">"
        "<style:table-cell-properties fo:background-color=\"#00ff00\"/></style:style>"
        "<style:style style:name=\"ce2\" style:family=\"table-cell\"><style:table-cell-properties "
        "fo:border=\"0.06pt solid #000000\"/></style:style>";
    const std::string widthAlone = "<table:table-column table:style-name=\"co1\" table:number-columns-repeated=\"10\"/>";
    const std::string ownFormat =
        "<table:table-column table:style-name=\"co1\" table:default-cell-style-name=\"ce2\" "
        "table:number-columns-repeated=\"10\"/>";
    const std::string rows = "<table:table-row table:default-cell-style-name=\"ce1\" table:number-rows-repeated=\"1048576\">"
                             "<table:table-cell table:number-columns-repeated=\"16384\"/></table:table-row>";
    struct Case {
        const std::string& columns;
        i32 cells;
        i64 pastTheBound;
    } cases[] = {{widthAlone, 0, 0}, {ownFormat, 1000, i64(1048576 - 100) * 10}};
    for (const Case& c : cases) {
        OdsRepeatedCellBudget = 1000;
        ASSERT_EQ(ReadParts(Content(c.columns + rows, styles)), 1);
        OdsRepeatedCellBudget = OdsMaxRepeatedCells;
        const SheetGrid* g = Grid(0);
        EXPECT_EQ(g->cells.count, c.cells);
        EXPECT_EQ(book->cellsPastRepeatLimit, c.pastTheBound);
        EXPECT_EQ((book->contentNotKept & ContentNotKeptRepeatedCells) != 0, c.pastTheBound != 0);
        const CellFormat* shown = book->cellFormats.data[GetCellFormatIndex(g, 99, 9)];
        EXPECT_EQ(shown->fillPattern, 1u);
        EXPECT_EQ(book->palette[shown->patternColour] & 0xFFFFFF, 0x00FF00u);
        // Past the columns' runs the row's own format shows without a cell.
        shown = book->cellFormats.data[GetCellFormatIndex(g, 500000, 10)];
        EXPECT_EQ(shown->fillPattern, 1u);
    }
}

} // namespace

// Places of no style of their own under columns of several formats: a
// repeated value takes each column's format; a covered place gets a cell
// of the merge's format only where its column shows another.  A merge's
// last row keeps its height without a cell in it.
TEST_F(OdsPeerObjectsRules, PlacesWithoutAStyleTakeTheirOwnColumnsFormat) {
    std::string styles;
    for (const char* s : {"ce1\"><style:table-cell-properties fo:background-color=\"#ff0000\"/>",
                          "ce2\"><style:table-cell-properties fo:background-color=\"#00ff00\"/>",
                          "ce3\"><style:table-cell-properties fo:border=\"0.06pt solid #000000\"/>"})
        styles += std::string("<style:style style:family=\"table-cell\" style:name=\"") + s + "</style:style>";
    const std::string columns = "<table:table-column/><table:table-column table:default-cell-style-name=\"ce1\"/>"
                                "<table:table-column table:default-cell-style-name=\"ce2\"/>"
                                "<table:table-column table:default-cell-style-name=\"ce3\"/>";
    const std::string rows =
        "<table:table-row><table:table-cell/><table:table-cell table:number-columns-repeated=\"3\" "
        "office:value-type=\"float\" office:value=\"1\"/></table:table-row>"
        "<table:table-row><table:table-cell/><table:table-cell table:style-name=\"ce1\" "
        "table:number-columns-spanned=\"2\" table:number-rows-spanned=\"2\" office:value-type=\"string\">"
        "<text:p>m</text:p></table:table-cell><table:covered-table-cell/></table:table-row>"
        "<table:table-row><table:table-cell/><table:covered-table-cell table:number-columns-repeated=\"2\"/>"
        "</table:table-row>"
        "<table:table-row><table:table-cell table:number-rows-spanned=\"2\" office:value-type=\"string\">"
        "<text:p>t</text:p></table:table-cell></table:table-row>"
        "<table:table-row table:style-name=\"tall\"><table:covered-table-cell/></table:table-row>";
    styles += "<style:style style:name=\"tall\" style:family=\"table-row\"><style:table-row-properties "
              "style:row-height=\"1in\"/></style:style>";
    ASSERT_EQ(ReadParts(Content(columns + rows, styles)), 1);
    const SheetGrid* g = Grid(0);
    auto columnFormat = [&](i32 col) { return ColumnRunArrayGet(&g->columnRuns, col)->format; };
    EXPECT_NE(columnFormat(1), columnFormat(2));
    EXPECT_NE(columnFormat(2), columnFormat(3));
    for (i32 col = 1; col <= 3; ++col) {
        const Cell* c = At(0, 0, col);
        ASSERT_NE(c, nullptr) << col;
        EXPECT_EQ(c->format, columnFormat(col)) << col;
    }
    // B2:C3 merged in B's format: C2 and C3 carry it, B3 shows it anyway.
    const Cell* anchor = At(0, 1, 1);
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(anchor->format, columnFormat(1));
    for (i32 row : {1, 2}) {
        const Cell* c = At(0, row, 2);
        ASSERT_NE(c, nullptr) << row;
        EXPECT_EQ(c->format, anchor->format);
    }
    EXPECT_EQ(At(0, 2, 1), nullptr);
    EXPECT_EQ(At(0, 4, 0), nullptr);
    EXPECT_EQ(g->cells.count, 7);
    const RowProps* tall = RowInfoArrayGet(&g->rows, 4);
    ASSERT_NE(tall, nullptr);
    EXPECT_EQ(tall->height, 1440);
}
