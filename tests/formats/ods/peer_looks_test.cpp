// What peer programs' .ods files hold comes back as they show it, and what
// this program writes means the same to them: the looks of rules, rows'
// formats, filters, slice colours, comment boxes, series names and the
// names of sheets.
#include <string>
#include <vector>

#include "formats/ods/odsread.h"
#include "formats/ooxml/write_package.h"
#include "model/chart.h"
#include "model/condformat.h"
#include "model/drawinghelpers.h"
#include "model/drawingobject.h"
#include "model/filterstate.h"
#include "model/columnruns.h"
#include "model/sheetgrid.h"
#include "tests/formats/ods/ods_fixture.h"

namespace {

class OdsPeerLooks : public OdsObjectTest {
  protected:
    // A file of tests/data/peers read into the current workbook.
    i32 ReadPeer(const std::string& name) {
        std::ifstream in(std::string(GM_SOURCE_DIR) + "/tests/data/peers/" + name, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        EXPECT_FALSE(bytes.empty()) << name;
        return ReadOdsFile(WriteFile(name, bytes).c_str());
    }
    i32 SheetNamed(const char* name) {
        for (i32 i = 0; i < book->sheets.count; ++i)
            if (Name(i) == name) return i;
        return -1;
    }
    std::string Unzip(const std::string& file, const std::string& part) {
        return RunCommand("unzip -p '" + HostPath(file) + "' '" + part + "'");
    }
};

// The look a rule applies, named as the user sees the style.
TEST_F(OdsPeerLooks, RuleStylesAreFoundByTheirShownNames) {
    ASSERT_EQ(ReadPeer("peer_a.ods"), 1);
    const i32 plain = SheetNamed("Plain");
    ASSERT_GE(plain, 0);
    const CondFormatRule* bold = nullptr;
    for (i32 i = 0; i < Grid(plain)->condFormats.count; ++i) {
        const CondFormat* cf = Grid(plain)->condFormats.data[i];
        const Area* a = cf->areas.count > 0 ? cf->areas.data[0] : nullptr;
        if (a != nullptr && a->firstRow == 0 && a->lastRow == 6 && a->firstColumn == 0 && a->lastColumn == 0)
            bold = cf->rules.data[0];
    }
    ASSERT_NE(bold, nullptr);
    EXPECT_EQ(bold->op, 5u);
    EXPECT_TRUE(bold->format.fontPresent && bold->format.boldPresent && bold->format.bold);
    // The differential format of the other type holds the bold.
    ASSERT_TRUE(WriteXlsxFile(CurrentBook, DevicePath("rules.xlsx").c_str(), FileTypeXlsx));
    const std::string styles = Unzip("rules.xlsx", "xl/styles.xml");
    const size_t dxfs = styles.find("<dxfs");
    ASSERT_NE(dxfs, std::string::npos) << styles;
    EXPECT_EQ(styles.find("<dxf></dxf>"), std::string::npos);
    EXPECT_EQ(styles.find("<dxf/>"), std::string::npos);
    EXPECT_NE(styles.find("<b", dxfs), std::string::npos) << styles.substr(dxfs, 400);

    // The name a rule gives: the style's own, the one it shows, or the
    // shown one that its own name holds escaped.
    struct Case {
        const char* style;
        const char* applied;
        bool bold;
    };
    const Case cases[] = {
        {"style:name=\"Bold\"", "Bold", true},
        {"style:name=\"ConditionalStyle_5f_1\" style:display-name=\"ConditionalStyle_1\"", "ConditionalStyle_1", true},
        {"style:name=\"Accent_20_1\"", "Accent 1", true},
        {"style:name=\"Good_5f_x_2d_y\"", "Good_x-y", true},
        {"style:name=\"Accent_20_1\" style:display-name=\"Other\"", "Accent 1", false},
        {"style:name=\"Accent_20_1\"", "Accent_1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.applied);
        book = NewBook();
        const std::string styleXml = std::string("<office:document-styles><office:styles><style:style ") + c.style +
                                     " style:family=\"table-cell\"><style:text-properties fo:font-weight=\"bold\"/>"
                                     "</style:style></office:styles></office:document-styles>";
        const std::string rows =
            "<table:table-row><table:table-cell office:value-type=\"float\" office:value=\"2\"/></table:table-row>"
            "<calcext:conditional-formats><calcext:conditional-format calcext:target-range-address=\"S.A1:S.A1\">"
            "<calcext:condition calcext:apply-style-name=\"" +
            std::string(c.applied) +
            "\" calcext:value=\"&gt;1\" calcext:base-cell-address=\"S.A1\"/></calcext:conditional-format>"
            "</calcext:conditional-formats>";
        ASSERT_EQ(ReadParts(Content(rows), styleXml), 1);
        ASSERT_EQ(Grid(0)->condFormats.count, 1);
        const CondDiffFormat& f = Grid(0)->condFormats.data[0]->rules.data[0]->format;
        EXPECT_EQ(f.boldPresent && f.bold, c.bold);
    }
}

// Peer A's chart names its series by a text.
TEST_F(OdsPeerLooks, SeriesNamedByATextKeepTheName) {
    ASSERT_EQ(ReadPeer("peer_a.ods"), 1);
    const Chart* chart = nullptr;
    for (i32 s = 0; s < book->sheets.count && chart == nullptr; ++s)
        for (i32 i = 0; Grid(s) != nullptr && i < Grid(s)->drawingObjects.count; ++i)
            if (Grid(s)->drawingObjects.data[i]->chart != nullptr) chart = Grid(s)->drawingObjects.data[i]->chart;
    ASSERT_NE(chart, nullptr);
    ASSERT_EQ(chart->series.count, 1);
    const TokenArray* name = &chart->series.data[0]->nameFormula;
    ASSERT_EQ(name->tokenBytes, 3 + 2 * 6);
    EXPECT_EQ(name->bytes.data[0], tStr);
    std::u16string text;
    for (i32 i = 0; i < 6; ++i) text += char16_t(name->bytes.data[3 + 2 * i] | name->bytes.data[4 + 2 * i] << 8);
    EXPECT_EQ(text, u"Values");
}

// A row's format is carried by its cells only: a row element with a
// default cell style is, for peer A, the style of the rows above it too.
TEST_F(OdsPeerLooks, RowFormatsAreTheirCellsOwn) {
    ASSERT_EQ(ReadParts(Content("<table:table-row><table:table-cell office:value-type=\"string\">"
                                "<text:p>a</text:p></table:table-cell></table:table-row>")),
              1);
    SheetGrid* g = Grid(0);
    for (i32 row : {2, 7}) {
        CellValue v{};
        SetString(&v, u"x");
        CellArrayAppendNew(&g->cells, {row, 0}, 0, &v, nullptr, nullptr);
        ClearValue(&v);
    }
    CellFormat green = *book->cellFormats.data[0];
    green.fillPattern = 1;
    green.patternColour = u32(PaletteNearestIndex(CurrentBook, RGB(0, 0xFF, 0)));
    CellFormat boldGreen = green;
    boldGreen.font = u32(FontArrayAddFace(&book->fonts, {.face = u"Arial", .bold = 1, .height = 200}));
    const struct {
        i32 row;
        const CellFormat* format;
    } rows[] = {{1, &boldGreen}, {4, &green}};
    for (const auto& r : rows) {
        RowProps p{};
        p.customFormat = 1;
        p.format = u32(CellFormatArrayIntern(&book->cellFormats, r.format));
        RowInfoArraySet(&g->rows, r.row, &p);
    }
    ASSERT_EQ(Save("rows.ods"), 1);
    // No row element names a default cell style.
    const std::string dump = RunCommand(
        "/usr/bin/python3 -c \"import sys\nfrom odf.opendocument import load\nfrom odf import table\n"
        "from odf.namespaces import TABLENS\nt = load(sys.argv[1]).spreadsheet.getElementsByType(table.Table)[0]\n"
        "row = 0\nfor r in t.getElementsByType(table.TableRow):\n"
        "  n = int(r.attributes.get((TABLENS, 'number-rows-repeated')) or 1)\n"
        "  if r.attributes.get((TABLENS, 'default-cell-style-name')): print('row default', row)\n"
        "  row += n\nprint(row)\" '" +
        HostPath("rows.ods") + "' 2>&1");
    EXPECT_EQ(dump, "1048576\n");
    ASSERT_EQ(Reopen("rows.ods"), 1);
    g = Grid(0);
    auto fill = [&](i32 row, i32 col) {
        const CellFormat* f = book->cellFormats.data[GetCellFormatIndex(g, row, col)];
        const Font* font = book->fonts.data[f->font];
        return std::to_string(f->fillPattern) + (font->weight >= 700 ? " bold" : "");
    };
    // A1 and A3 keep their own look; rows 2 and 5 theirs, text or not.
    const struct {
        i32 row, col;
        const char* look;
    } looks[] = {{0, 0, "0"}, {1, 0, "1 bold"}, {1, 9, "1 bold"}, {2, 0, "0"}, {3, 3, "0"},
                 {4, 0, "1"}, {4, 16383, "1"},  {5, 0, "0"},      {7, 0, "0"}};
    for (const auto& l : looks) EXPECT_EQ(fill(l.row, l.col), l.look) << l.row << "," << l.col;
    RowProps back{};
    GetRowRecord(g, 4, &back);
    EXPECT_TRUE(back.customFormat);
}

// The criteria of an AutoFilter as peer A writes them, rows it hid, and
// the same through this program's save.
std::string FilterContent(const std::string& filter, const std::string& hiddenRows) {
    std::string rows = "<table:table-row><table:table-cell office:value-type=\"string\"><text:p>x</text:p>"
                       "</table:table-cell><table:table-cell office:value-type=\"string\"><text:p>y</text:p>"
                       "</table:table-cell></table:table-row>";
    for (i32 i = 1; i <= 5; ++i) {
        const std::string v = std::to_string(i);
        const bool hidden = hiddenRows.find(v) != std::string::npos;
        rows += std::string("<table:table-row") + (hidden ? " table:visibility=\"filter\"" : "") +
                "><table:table-cell office:value-type=\"float\" office:value=\"" + v +
                "\"/><table:table-cell "
                "office:value-type=\"string\"><text:p>t" +
                v + "</text:p></table:table-cell></table:table-row>";
    }
    return "<office:document-content><office:body><office:spreadsheet><table:table table:name=\"S\">" + rows +
           "</table:table><table:database-ranges><table:database-range table:name=\"__Anonymous_Sheet_DB__0\" "
           "table:target-range-address=\"S.A1:S.B6\" table:display-filter-buttons=\"true\">" +
           filter +
           "</table:database-range></table:database-ranges></office:spreadsheet></office:body>"
           "</office:document-content>";
}

// The criteria of the filter's columns as one text: "column: criteria".
std::string Criteria(const SheetGrid* g) {
    std::string out;
    auto one = [](const FilterCriterion& c) {
        return std::to_string(c.kind) + "/" + std::to_string(c.op) + "/" +
               (c.text != nullptr ? Utf16ToUtf8(c.text) : std::string());
    };
    for (i32 i = 0; i < g->filterColumns.count; ++i) {
        const AutoFilterColumn* f = g->filterColumns.data[i];
        if (f->topMode) {
            out += std::to_string(i) + ": top" + std::to_string(f->top) + " " + std::to_string(f->count) +
                   (f->percent ? "%" : "") + "; ";
        } else if (f->condition1.kind != 0) {
            out += std::to_string(i) + ": " + one(f->condition1);
            if (f->condition2.kind != 0) out += (f->orJoin ? " or " : " and ") + one(f->condition2);
            out += "; ";
        }
    }
    return out;
}

std::string Hidden(const SheetGrid* g) {
    std::string out;
    for (i32 row = 0; row < 8; ++row) {
        RowProps p{};
        GetRowRecord(g, row, &p);
        if (p.hidden) out += std::to_string(row + 1);
    }
    return out;
}

TEST_F(OdsPeerLooks, FilterCriteriaAndTheRowsTheyHideComeBothWays) {
    const char* gt2 = "<table:filter><table:filter-condition table:field-number=\"0\" table:value=\"2\" "
                      "table:operator=\"&gt;\" table:data-type=\"number\"/></table:filter>";
    // Rows 2 and 3 hold 1 and 2, which "x > 2" hides.
    ASSERT_EQ(ReadParts(FilterContent(gt2, "12")), 1);
    EXPECT_EQ(Criteria(Grid(0)), "0: 6/4/2; ");
    EXPECT_EQ(Hidden(Grid(0)), "23");
    EXPECT_TRUE(IsFilterApplied(Grid(0)));
    EXPECT_EQ(OdsContentNotHeld(CurrentBook, FileTypeOds) & ContentNotKeptAutoFilters, 0u);
    ASSERT_EQ(Save("filter.ods"), 1);
    // Another reader finds the condition, and the rows hidden by the filter.
    const std::string dump =
        RunCommand("/usr/bin/python3 -c \"import sys\nfrom odf.opendocument import load\nfrom odf import table\n"
                   "from odf.namespaces import TABLENS\nd = load(sys.argv[1])\n"
                   "for c in d.spreadsheet.getElementsByType(table.FilterCondition):\n"
                   "  print(c.getAttribute('fieldnumber'), c.getAttribute('operator'), c.getAttribute('value'), "
                   "c.getAttribute('datatype'))\n"
                   "t = d.spreadsheet.getElementsByType(table.Table)[0]\nrow = 0\n"
                   "for r in t.getElementsByType(table.TableRow)[:8]:\n"
                   "  v = r.attributes.get((TABLENS, 'visibility'))\n  if v: print(row + 1, v)\n"
                   "  row += int(r.attributes.get((TABLENS, 'number-rows-repeated')) or 1)\" '" +
                   HostPath("filter.ods") + "' 2>&1");
    // No data type: peer A keeps no value of a condition whose kind is a
    // number, and writes its own numbers' conditions without one.
    EXPECT_EQ(dump, "0 > 2 None\n2 filter\n3 filter\n");
    ASSERT_EQ(Reopen("filter.ods"), 1);
    EXPECT_EQ(Criteria(Grid(0)), "0: 6/4/2; ");
    EXPECT_EQ(Hidden(Grid(0)), "23");

    // Each kind of criterion, as the file says it and back.
    struct Case {
        const char* filter;
        const char* criteria;
    };
    const Case cases[] = {
        {"<table:filter-condition table:field-number=\"1\" table:value=\"t\" table:operator=\"begins-with\"/>",
         "1: 6/2/t*; "},
        {"<table:filter-condition table:field-number=\"1\" table:value=\"3\" table:operator=\"does-not-contain\"/>",
         "1: 6/5/*3*; "},
        {"<table:filter-condition table:field-number=\"1\" table:value=\"5\" table:operator=\"ends-with\"/>",
         "1: 6/2/*5; "},
        {"<table:filter-condition table:field-number=\"0\" table:value=\"\" table:operator=\"empty\"/>", "0: 12/0/; "},
        {"<table:filter-condition table:field-number=\"0\" table:value=\"\" table:operator=\"!empty\"/>", "0: 14/0/; "},
        {"<table:filter-condition table:field-number=\"0\" table:value=\"3\" table:operator=\"top values\"/>",
         "0: top1 3; "},
        {"<table:filter-condition table:field-number=\"0\" table:value=\"10\" table:operator=\"bottom percent\"/>",
         "0: top0 10%; "},
        {"<table:filter-or><table:filter-condition table:field-number=\"0\" table:value=\"1\" table:operator=\"=\"/>"
         "<table:filter-condition table:field-number=\"0\" table:value=\"4\" table:operator=\"&gt;=\"/>"
         "</table:filter-or>",
         "0: 6/2/1 or 6/6/4; "},
        {"<table:filter-and><table:filter-condition table:field-number=\"0\" table:value=\"1\" "
         "table:operator=\"&gt;\"/><table:filter-condition table:field-number=\"0\" table:value=\"4\" "
         "table:operator=\"&lt;\"/><table:filter-condition table:field-number=\"1\" table:value=\"t3\" "
         "table:operator=\"!=\"/></table:filter-and>",
         "0: 6/4/1 and 6/1/4; 1: 6/5/t3; "},
        {"<table:filter-and><table:filter-or><table:filter-condition table:field-number=\"0\" table:value=\"1\" "
         "table:operator=\"&lt;=\"/><table:filter-condition table:field-number=\"0\" table:value=\"4\" "
         "table:operator=\"&gt;\"/></table:filter-or><table:filter-condition table:field-number=\"1\" "
         "table:value=\"t\" table:operator=\"contains\"/></table:filter-and>",
         "0: 6/3/1 or 6/4/4; 1: 6/2/*t*; "},
        // A set of values the column takes: two are kept, joined by "or".
        {"<table:filter-condition table:field-number=\"1\" table:value=\"t1\" table:operator=\"=\">"
         "<table:filter-set-item table:value=\"t1\"/><table:filter-set-item table:value=\"t4\"/>"
         "</table:filter-condition>",
         "1: 6/2/t1 or 6/2/t4; "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        book = NewBook();
        ASSERT_EQ(ReadParts(FilterContent(std::string("<table:filter>") + c.filter + "</table:filter>", "")), 1);
        EXPECT_EQ(Criteria(Grid(0)), c.criteria);
        EXPECT_EQ(book->contentNotKept & ContentNotKeptAutoFilters, 0u);
        ASSERT_EQ(Save("kind.ods"), 1);
        ASSERT_EQ(Reopen("kind.ods"), 1);
        EXPECT_EQ(Criteria(Grid(0)), c.criteria);
    }

    // What the program cannot filter by is named by the open; a wildcard
    // inside a text, which the file cannot say, by the save.
    book = NewBook();
    ASSERT_EQ(ReadParts(FilterContent("<table:filter><table:filter-condition table:field-number=\"1\" "
                                      "table:value=\"t.*\" table:operator=\"match\"/></table:filter>",
                                      "")),
              1);
    EXPECT_NE(book->contentNotKept & ContentNotKeptAutoFilters, 0u);
    SheetGrid* g = Grid(0);
    ASSERT_EQ(g->filterColumns.count, 2);
    g->filterColumns.data[1]->condition1.kind = 6;
    g->filterColumns.data[1]->condition1.op = 2;
    SetWideString(&g->filterColumns.data[1]->condition1.text, u"t?");
    EXPECT_NE(OdsContentNotHeld(CurrentBook, FileTypeOds) & ContentNotKeptAutoFilters, 0u);
}

// A comment's box keeps its size and place, and whether it is shown,
// through a save, and is where peer A's annotation puts it.
TEST_F(OdsPeerLooks, CommentBoxesKeepTheirSizeAndPlace) {
    auto corners = [](const DrawingObject* o) {
        char b[96];
        snprintf(b, sizeof b, "%d.%d,%d.%d-%d.%d,%d.%d %s", o->anchor[0].column.index, o->anchor[0].column.fraction,
                 o->anchor[0].row.index, o->anchor[0].row.fraction, o->anchor[1].column.index,
                 o->anchor[1].column.fraction, o->anchor[1].row.index, o->anchor[1].row.fraction,
                 IsDrawingObjectHidden(o) ? "hidden" : "shown");
        return std::string(b);
    };
    ASSERT_EQ(ReadParts(Content("<table:table-row><table:table-cell/></table:table-row>")), 1);
    // One box right of and below its cell, one to its left and above.
    const struct {
        i32 row, col;
        AnchorCorner from, to;
        bool shown;
    } notes[] = {
        {2, 1, {{3, 256}, {1, 128}}, {{6, 512}, {9, 64}}, true},
        {8, 6, {{2, 0}, {4, 0}}, {{4, 768}, {7, 192}}, false},
    };
    for (const auto& n : notes) {
        const i32 at = AddCommentToCell(CurrentBook, 0, n.row, n.col, u"note");
        ASSERT_GE(at, 0);
        DrawingObject* o = Grid(0)->drawingObjects.data[at];
        o->anchor[0] = n.from;
        o->anchor[1] = n.to;
        SetDrawingObjectVisible(o, n.shown);
    }
    std::vector<std::string> before;
    for (i32 i = 0; i < 2; ++i) before.push_back(corners(Grid(0)->drawingObjects.data[i]));
    ASSERT_EQ(Save("notes.ods"), 1);
    const std::string dump =
        RunCommand("/usr/bin/python3 -c \"import sys\nfrom odf.opendocument import load\nfrom odf import office\n"
                   "for a in load(sys.argv[1]).spreadsheet.getElementsByType(office.Annotation):\n"
                   "  print(*[a.getAttribute(k) is not None for k in ('x', 'y', 'width', 'height', 'captionpointx')], "
                   "a.getAttribute('display'))\" '" +
                   HostPath("notes.ods") + "' 2>&1");
    EXPECT_EQ(dump, "True True True True True true\nTrue True True True True None\n");
    ASSERT_EQ(Reopen("notes.ods"), 1);
    ASSERT_EQ(Grid(0)->drawingObjects.count, 2);
    for (i32 i = 0; i < 2; ++i) EXPECT_EQ(corners(Grid(0)->drawingObjects.data[i]), before[size_t(i)]) << i;

    // Peer A's annotation of B2, as peer A wrote it: its box placed from the
    // sheet's top left corner, its pointer from the box.
    const std::string rows =
        "<table:table-row><table:table-cell/></table:table-row><table:table-row><table:table-cell/>"
        "<table:table-cell><office:annotation office:display=\"true\" draw:style-name=\"gr1\" "
        "svg:width=\"3.1248in\" svg:height=\"1.25in\" svg:x=\"0.8228in\" svg:y=\"0.0209in\" "
        "draw:caption-point-x=\"0.5106in\" draw:caption-point-y=\"0.1913in\"><dc:creator>peer</dc:creator>"
        "<text:p>hi</text:p></office:annotation></table:table-cell></table:table-row>";
    book = NewBook();
    ASSERT_EQ(ReadParts(Content(rows)), 1);
    ASSERT_EQ(Grid(0)->drawingObjects.count, 1);
    // Columns of 64 pixels are 0.6667in: from 0.1561in into B to 0.6143in
    // into F.
    const DrawingObject* peer = Grid(0)->drawingObjects.data[0];
    EXPECT_EQ(peer->anchor[0].column.index, 1);
    EXPECT_NEAR(peer->anchor[0].column.fraction, 240, 2);
    EXPECT_EQ(peer->anchor[1].column.index, 5);
    EXPECT_NEAR(peer->anchor[1].column.fraction, 944, 2);
    EXPECT_EQ(peer->anchor[0].row.index, 0);
    EXPECT_FALSE(IsDrawingObjectHidden(Grid(0)->drawingObjects.data[0]));
}

} // namespace
