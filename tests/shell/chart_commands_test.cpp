// Insert > Chart in the running program: a chart object and a chart sheet
// made from the selection and painted, and a change of a cell repainting
// only the charts whose data it changes.
#include "charts/drawchart.h"
#include "entry_fixture.h"
#include "foundation/colour.h"
#include "grid/geometry.h"
#include "grid/panes.h"
#include "grid/sheetview.h"
#include "model/chart.h"
#include "model/drawingobject.h"
#include "model/sheet.h"
#include "drawing/picture.h"
#include "platform/clipboard.h"
#include "grid/drawtools.h"
#include "model/undo.h"

namespace {

struct ChartCommands : ProgramFixture {
    void Enter(i32 row, i32 col, const char16_t* text) {
        Select(row, col);
        Type(text);
        Key(VK_RETURN);
    }
    void Command(WPARAM id) {
        SendMessageW(MainWindow, WM_COMMAND, id, 0);
        Pump();
    }
    void Repaint() {
        InvalidateRect(MainWindow, nullptr, FALSE);
        Pump();
    }
    u32 SeriesRgb(i32 s) {
        const COLORREF c = ActiveBook()->palette[AutoSeriesColourIndex(s)];
        return (u32(GetRValue(c)) << 16) | (u32(GetGValue(c)) << 8) | GetBValue(c);
    }
    int SeriesPixels(const RECT& r, i32 s) {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) n += (TestScreenPixel(x, y) & 0xFFFFFF) == SeriesRgb(s);
        return n;
    }
    // The client rectangle of object i (the sheet is not scrolled).
    RECT ObjectRect(i32 i) {
        RECT r = ActiveGrid()->drawingObjects.data[i]->rect;
        PaneView panes[4];
        EXPECT_EQ(GetPaneViews(panes), 1);
        const i32 sheet = ActiveBook()->activeSheet;
        OffsetRect(&r, panes[0].rect.left - ColumnToX(CurrentBook, sheet, panes[0].firstColumn, 0),
                   panes[0].rect.top - RowToY(CurrentBook, sheet, panes[0].firstRow, 0));
        RECT client;
        GetClientRect(MainWindow, &client);
        IntersectRect(&r, &r, &client);
        return r;
    }
};

TEST_F(ChartCommands, AChartObjectIsMadeFromTheSelectionAndPainted) {
    Enter(0, 0, u"Sales");
    Enter(1, 0, u"4");
    Enter(2, 0, u"7");
    Enter(3, 0, u"2");
    SelectArea(Area{0, 3, 0, 0});
    InsertChartObject();
    SheetGrid* g = ActiveGrid();
    ASSERT_EQ(g->drawingObjects.count, 1);
    const DrawingObject* o = g->drawingObjects.data[0];
    ASSERT_EQ(o->objectType, ObjChart);
    ASSERT_NE(o->chart, nullptr);
    ASSERT_EQ(o->chart->series.count, 1);
    EXPECT_EQ(std::u16string(o->chart->axes[ChartAxisY].titleText), u"Sales");
    EXPECT_EQ(g->selectedObject, 0);
    Repaint();
    const RECT r = ObjectRect(0);
    ASSERT_GT(r.right - r.left, 50);
    EXPECT_GT(SeriesPixels(r, 0), 100);
    if (const char* dir = getenv("GM_CHART_SCREENSHOT")) TestScreenshot(dir);
}

// Insert > Chart > Object arms the drawing tool: nothing is made until the
// chart's rectangle is drawn, and Ctrl+Z takes the chart away, not the
// entry before it.
TEST_F(ChartCommands, AChartObjectIsDrawnWhereTheStylusDragsAndUndoTakesItAway) {
    Enter(0, 0, u"4");
    Enter(1, 0, u"7");
    SelectArea(Area{0, 1, 0, 0});
    Command(166);
    EXPECT_EQ(ActiveGrid()->drawingObjects.count, 0);
    EXPECT_EQ(DrawTool.active, 1);
    DragCells(2, 3, 6, 5);
    SheetGrid* g = ActiveGrid();
    ASSERT_EQ(g->drawingObjects.count, 1);
    const DrawingObject* o = g->drawingObjects.data[0];
    EXPECT_EQ(o->anchor[0].column.index, 3);
    EXPECT_EQ(o->anchor[0].row.index, 2);
    EXPECT_EQ(o->anchor[1].column.index, 5);
    EXPECT_EQ(o->anchor[1].row.index, 6);
    ASSERT_NE(o->chart, nullptr);
    EXPECT_EQ(o->chart->series.count, 1);
    EXPECT_EQ(g->selectedObject, 0);
    ASSERT_GE(UndoStack.count, 1);
    EXPECT_EQ(UndoStack.data[UndoStack.count - 1]->code, UndoObjectDrawn);
    SetFocus(MainWindow);
    Key('Z', false, true);
    EXPECT_EQ(ActiveGrid()->drawingObjects.count, 0);
    EXPECT_EQ(Number(1, 0), 7);
}

TEST_F(ChartCommands, AChartSheetIsAppendedAndShowsTheChart) {
    Enter(0, 0, u"1");
    Enter(1, 0, u"3");
    Enter(2, 0, u"2");
    SelectArea(Area{0, 2, 0, 0});
    const i32 before = ActiveBook()->sheets.count;
    Command(165);
    Workbook* b = ActiveBook();
    ASSERT_EQ(b->sheets.count, before + 1);
    EXPECT_EQ(b->activeSheet, before);
    const Sheet* s = SheetAt(CurrentBook, b->activeSheet);
    ASSERT_TRUE(IsChartSheet(s));
    ASSERT_EQ(static_cast<const Chart*>(s->content)->series.count, 1);
    Repaint();
    RECT client;
    GetClientRect(MainWindow, &client);
    EXPECT_GT(SeriesPixels(client, 0), 1000);
}

// Edit > Copy of a selected chart object and of a chart sheet puts the
// chart's picture on the clipboard, at the object's size.
TEST_F(ChartCommands, CopyOfAChartPutsItsPictureOnTheClipboard) {
    Enter(0, 0, u"1");
    Enter(1, 0, u"3");
    SelectArea(Area{0, 1, 0, 0});
    InsertChartObject();
    const DrawingObject* o = ActiveGrid()->drawingObjects.data[0];
    ASSERT_EQ(ActiveGrid()->selectedObject, 0);
    const auto dibSize = [](i32* width, i32* height) {
        *width = *height = 0;
        if (!OpenClipboard(MainWindow)) return;
        if (const auto* dib = static_cast<const u8*>(GetClipboardData(CF_DIB))) {
            DibHeaderInfo info{};
            if (ParseDibHeader(dib, u32(LocalSize(const_cast<u8*>(dib))), &info)) *width = info.width, *height = info.height;
        }
        CloseClipboard();
    };
    Command(132);
    i32 w = 0, h = 0;
    dibSize(&w, &h);
    EXPECT_EQ(w, o->rect.right - o->rect.left);
    EXPECT_EQ(h, o->rect.bottom - o->rect.top);
    // A chart sheet.
    Command(165);
    ASSERT_TRUE(IsChartSheet(SheetAt(CurrentBook, ActiveBook()->activeSheet)));
    ASSERT_TRUE(OpenClipboard(MainWindow));
    EmptyClipboard();
    CloseClipboard();
    Command(132);
    dibSize(&w, &h);
    EXPECT_EQ(w, Layout.cellsRight - Layout.left);
    EXPECT_EQ(h, Layout.cellsBottom - Layout.viewTop);
    EXPECT_GT(h, 100);
}

TEST_F(ChartCommands, ACellChangeRedrawsOnlyTheChartsThatUseIt) {
    for (i32 r = 0; r < 3; ++r) {
        Enter(r, 0, u"5");
        Enter(r, 2, u"6");
    }
    Enter(0, 4, u"=A1*2"); // a formula between a cell and the second chart
    Enter(1, 4, u"1");
    SelectArea(Area{0, 2, 0, 0});
    InsertChartObject(4, 0, 8, 2); // both drawn below the cells they show
    SelectArea(Area{0, 2, 4, 4});
    InsertChartObject(4, 3, 8, 5);
    ASSERT_EQ(ActiveGrid()->drawingObjects.count, 2);
    ActiveGrid()->selectedObject = -1;
    Repaint();
    const i32 start = ChartImageRenders();
    Repaint();
    EXPECT_EQ(ChartImageRenders(), start); // nothing changed: both images reused
    Enter(10, 10, u"99");                  // no chart uses K11
    Repaint();
    EXPECT_EQ(ChartImageRenders(), start);
    Enter(1, 4, u"8"); // only the second chart reads E2
    Repaint();
    EXPECT_EQ(ChartImageRenders(), start + 1);
    Enter(0, 0, u"9"); // A1 feeds the first chart and, through E1, the second
    Repaint();
    EXPECT_EQ(ChartImageRenders(), start + 3);
}

// A change of a cell the chart reads redraws the chart with the change's
// own repaint, without a repaint of the whole window.
TEST_F(ChartCommands, AnEmbeddedChartIsRedrawnWhenItsDataChanges) {
    Enter(0, 0, u"5");
    Enter(1, 0, u"6");
    SelectArea(Area{0, 1, 0, 0});
    InsertChartObject(3, 2, 8, 5);
    Repaint();
    // A tap on A2 leaves the chart; the value typed there is drawn.
    const RECT a2 = CellClientRect(1, 0);
    TestTap((a2.left + a2.right) / 2, (a2.top + a2.bottom) / 2);
    Pump();
    EXPECT_EQ(ActiveGrid()->selectedObject, -1);
    const i32 start = ChartImageRenders();
    const int before = SeriesPixels(ObjectRect(0), 0);
    Type(u"9");
    Key(VK_RETURN);
    EXPECT_EQ(ChartImageRenders(), start + 1);
    EXPECT_NE(SeriesPixels(ObjectRect(0), 0), before); // the taller bar is on the screen
}

TEST_F(ChartCommands, RenamingASeriesRedrawsItsChart) {
    Enter(0, 0, u"Year");
    Enter(0, 1, u"North");
    Enter(0, 2, u"South");
    for (i32 r = 1; r < 3; ++r)
        for (i32 c = 0; c < 3; ++c) Enter(r, c, c == 0 ? u"2020" : u"5");
    SelectArea(Area{0, 2, 0, 2});
    InsertChartObject();
    ASSERT_EQ(ActiveGrid()->drawingObjects.count, 1);
    Chart* chart = ActiveGrid()->drawingObjects.data[0]->chart;
    ASSERT_EQ(chart->series.count, 2);
    chart->legendShown = 1;
    ActiveGrid()->selectedObject = -1;
    Repaint();
    const i32 start = ChartImageRenders();
    Enter(0, 1, u"East"); // the first series' name: the legend changes
    Repaint();
    EXPECT_EQ(ChartImageRenders(), start + 1);
}

} // namespace
