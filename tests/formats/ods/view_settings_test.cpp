// The view of each table kept in settings.xml: frozen panes, the first
// column and row shown, the zoom and the tab colour, saved here and read
// back, seen by python3-odf, and read from a file another program wrote.
#include "model/sheetgrid.h"
#include "model/workbook.h"
#include "tests/formats/ods/ods_fixture.h"

namespace {

class OdsViewSettingsTest : public OdsTest {
  public:
    // The frozen state, pane origins, first shown place, zoom and tab colour
    // of a sheet, one text.
    std::string View(i32 sheet) {
        const Sheet* s = book->sheets.data[sheet];
        const SheetGrid* g = Grid(sheet);
        char b[160];
        snprintf(b, sizeof b, "frozen %d origins %d,%d %d,%d first %d,%d zoom %d tab %u", GetFrozenPanes(g) ? 1 : 0,
                 g->paneOrigins[0].row, g->paneOrigins[0].column, g->paneOrigins[1].row, g->paneOrigins[1].column,
                 g->visibleArea.firstRow, g->visibleArea.firstColumn, s->zoom, s->tabColour);
        return b;
    }
};

// What python3-odf sees of each table's entry: "table item=value ..."
const char kDumpSettings[] = R"(import sys
from odf.opendocument import load
d = load(sys.argv[1])
for s in d.settings.childNodes:
    if s.getAttribute('name') != 'ooo:view-settings': continue
    for views in s.childNodes:
        if views.getAttribute('name') != 'Views': continue
        for m in views.childNodes[0].childNodes:
            if m.qname[1] != 'config-item-map-named' or m.getAttribute('name') != 'Tables': continue
            for t in m.childNodes:
                items = {}
                for i in t.childNodes:
                    items[i.getAttribute('name')] = str(i.childNodes[0].data)
                print(t.getAttribute('name'), ' '.join('%s=%s' % (k, items[k]) for k in ('HorizontalSplitMode',
                      'HorizontalSplitPosition', 'VerticalSplitMode', 'VerticalSplitPosition', 'PositionLeft',
                      'PositionRight', 'PositionTop', 'PositionBottom', 'ZoomValue', 'TabColor') if k in items))
)";

} // namespace

TEST_F(OdsViewSettingsTest, FrozenPanesZoomAndTabColourComeBack) {
    ASSERT_EQ(ReadParts("<office:document-content><office:body><office:spreadsheet><table:table table:name=\"A\"/>"
                        "<table:table table:name=\"B\"/><table:table table:name=\"C\"/><table:table "
                        "table:name=\"D\"/></office:spreadsheet></office:body></office:document-content>"),
              1);
    ASSERT_EQ(book->sheets.count, 4);
    // A: rows and columns frozen at C4, scrolled to row 10 and column E.
    SheetGrid* a = Grid(0);
    SetFrozenPanes(a, 1);
    a->paneOrigins[0] = {0, 0};
    a->paneOrigins[1] = {3, 2};
    a->visibleArea.firstRow = 9;
    a->visibleArea.firstColumn = 4;
    book->sheets.data[0]->zoom = 150;
    book->sheets.data[0]->tabColour = 10; // red of the palette
    // B: two rows frozen from row 5 on; C: one column frozen; D: no panes,
    // scrolled, zoomed out.
    SheetGrid* b = Grid(1);
    SetFrozenPanes(b, 1);
    b->paneOrigins[0] = {4, 0};
    b->paneOrigins[1] = {6, 0};
    b->visibleArea.firstRow = 6;
    SheetGrid* c = Grid(2);
    SetFrozenPanes(c, 1);
    c->paneOrigins[1] = {0, 1};
    c->visibleArea.firstColumn = 1;
    book->sheets.data[2]->zoom = 400;
    SheetGrid* d = Grid(3);
    d->paneOrigins[0] = d->paneOrigins[1] = {20, 3};
    d->visibleArea.firstRow = 20;
    d->visibleArea.firstColumn = 3;
    book->sheets.data[3]->zoom = 50;
    const std::string views[] = {View(0), View(1), View(2), View(3)};
    EXPECT_EQ(views[0], "frozen 1 origins 0,0 3,2 first 9,4 zoom 150 tab 10");

    ASSERT_EQ(Save("view.ods"), 1);
    std::ofstream(HostPath("dump.py")) << kDumpSettings;
    const std::string seen =
        RunCommand("/usr/bin/python3 '" + HostPath("dump.py") + "' '" + HostPath("view.ods") + "' 2>&1");
    EXPECT_EQ(seen, "A HorizontalSplitMode=2 HorizontalSplitPosition=2 VerticalSplitMode=2 VerticalSplitPosition=3 "
                    "PositionLeft=0 PositionRight=4 PositionTop=0 PositionBottom=9 ZoomValue=150 TabColor=16711680\n"
                    "B HorizontalSplitMode=0 HorizontalSplitPosition=0 VerticalSplitMode=2 VerticalSplitPosition=6 "
                    "PositionLeft=0 PositionRight=0 PositionTop=4 PositionBottom=6 ZoomValue=100\n"
                    "C HorizontalSplitMode=2 HorizontalSplitPosition=1 VerticalSplitMode=0 VerticalSplitPosition=0 "
                    "PositionLeft=0 PositionRight=1 PositionTop=0 PositionBottom=0 ZoomValue=400\n"
                    "D HorizontalSplitMode=0 HorizontalSplitPosition=0 VerticalSplitMode=0 VerticalSplitPosition=0 "
                    "PositionLeft=3 PositionRight=0 PositionTop=20 PositionBottom=0 ZoomValue=50\n");
    EXPECT_NE(RunCommand("unzip -p '" + HostPath("view.ods") + "' META-INF/manifest.xml").find("\"settings.xml\""),
              std::string::npos);

    ASSERT_EQ(Reopen("view.ods"), 1);
    for (i32 s = 0; s < 4; ++s) EXPECT_EQ(View(s), views[s]) << s;
}

// Settings as another program writes them: other items, other sets and a
// second view are passed over; a sheet the file does not have, a negative
// colour and positions past the sheet do no harm.
TEST_F(OdsViewSettingsTest, SettingsOfAnotherProgramAreRead) {
    auto item = [](const char* name, const char* type, const char* value) {
        return std::string("<config:config-item config:name=\"") + name + "\" config:type=\"" + type + "\">" + value +
               "</config:config-item>\n";
    };
    auto table = [&](const char* name, const std::string& items) {
        return std::string("<config:config-item-map-entry config:name=\"") + name + "\">\n" + items +
               "</config:config-item-map-entry>\n";
    };
    const std::string first =
        table("S", item("CursorPositionX", "int", "3") + item("HorizontalSplitMode", "short", "2") +
                       item("VerticalSplitMode", "short", "2") + item("HorizontalSplitPosition", "int", "1") +
                       item("VerticalSplitPosition", "int", "1") + item("ActiveSplitRange", "short", "3") +
                       item("PositionLeft", "int", "0") + item("PositionRight", "int", "1") +
                       item("PositionTop", "int", "0") + item("PositionBottom", "int", "1") +
                       item("ZoomType", "short", "0") + item("ZoomValue", "int", "75") +
                       item("TabColor", "int", "255") + item("ShowGrid", "boolean", "true")) +
        table("T", item("ZoomValue", "int", "5000") + item("TabColor", "int", "-1") +
                       item("VerticalSplitMode", "short", "2") + item("VerticalSplitPosition", "int", "99999999")) +
        table("Missing", item("ZoomValue", "int", "200"));
    const std::string second = table("S", item("ZoomValue", "int", "300"));
    const std::string settings =
        "<?xml version=\"1.0\"?>\n<office:document-settings><office:settings>\n"
        "<config:config-item-set config:name=\"ooo:configuration-settings\">" +
        item("ZoomValue", "int", "20") +
        "</config:config-item-set>\n<config:config-item-set config:name=\"ooo:view-settings\">\n"
        "<config:config-item config:name=\"VisibleAreaTop\" config:type=\"int\">0</config:config-item>\n"
        "<config:config-item-map-indexed config:name=\"Views\">\n<config:config-item-map-entry>\n" +
        item("ViewId", "string", "view1") + "<config:config-item-map-named config:name=\"Tables\">\n" + first +
        "</config:config-item-map-named>\n" + item("ActiveTable", "string", "T") +
        "</config:config-item-map-entry>\n<config:config-item-map-entry>\n"
        "<config:config-item-map-named config:name=\"Tables\">" +
        second +
        "</config:config-item-map-named></config:config-item-map-entry>\n</config:config-item-map-indexed>\n"
        "</config:config-item-set>\n</office:settings></office:document-settings>\n";
    const std::string content = "<office:document-content><office:body><office:spreadsheet><table:table "
                                "table:name=\"S\"/><table:table table:name=\"T\"/></office:spreadsheet></office:body>"
                                "</office:document-content>";
    ASSERT_EQ(ReadPackageParts({{u"content.xml", content}, {u"settings.xml", settings}}), 1);
    ASSERT_EQ(book->sheets.count, 2);
    EXPECT_EQ(View(0), "frozen 1 origins 0,0 1,1 first 1,1 zoom 75 tab " +
                           std::to_string(PaletteNearestIndex(CurrentBook, COLORREF(0xFF0000)))); // blue
    EXPECT_EQ(View(1), "frozen 1 origins 0,0 1048575,0 first 1048575,0 zoom 400 tab 0");
}
