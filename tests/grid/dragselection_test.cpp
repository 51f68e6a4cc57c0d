// The selection drag scrolls the sheet when the stylus leaves the cells,
// with frozen panes too.
#include "grid/selection.h"
#include "grid_fixture.h"
#include "model/host.h"
#include "model/selection.h"

namespace {

class DragSelect : public GridFixture {
  protected:
    void SetUp() override {
        GridFixture::SetUp();
        Paint();
    }
    void TearDown() override { GridFixture::TearDown(); }
    // Drags from the active cell to the point; the scroll state and the
    // selection's rows as the drag leaves them.
    Area Drag(i32 x, i32 y, i32 mode = 0, i32* scrolled = nullptr) {
        SheetGrid* g = Grid();
        Area sel = g->selection;
        const i32 s = ExtendSelectionByDrag(g, x, y, mode, &g->activeCell, &sel);
        if (scrolled != nullptr) *scrolled = s;
        Paint(); // the view's visible area follows the scroll
        return sel;
    }
    i32 MidX() { return (Layout.cellsLeft + Layout.cellsRight) / 2; }
    i32 RowY(i32 row) { // a y inside a visible row of the scrolling pane
        i32 y = Layout.cellsTop;
        for (i32 r = Grid()->visibleArea.firstRow; r < row; ++r) y += RowHeightPixels(0, 0, r);
        return y + 2;
    }
};

TEST_F(DragSelect, BelowTheCellsTheSheetScrollsOneRowATick) {
    SelectCell(2, 0, 0);
    const i32 last = Grid()->visibleArea.lastRow;
    i32 scrolled = 0;
    Area a = Drag(MidX(), Layout.cellsBottom + 5, 1, &scrolled);
    EXPECT_TRUE(scrolled);
    EXPECT_EQ(Grid()->visibleArea.firstRow, 1);
    EXPECT_EQ(a.firstRow, 2);
    EXPECT_EQ(a.lastRow, last + 1);
    EXPECT_NE(DragSelection.timer, 0u);
    // Back inside: no more scrolling, the timer stops.
    a = Drag(MidX(), RowY(5), 1, &scrolled);
    EXPECT_FALSE(scrolled);
    EXPECT_EQ(a.lastRow, 5);
    EXPECT_EQ(DragSelection.timer, 0u);
}

TEST_F(DragSelect, AboveTheCellsTheSheetScrollsBack) {
    SetActiveSheetTopRow(10);
    Paint();
    SelectCell(12, 0, 0);
    i32 scrolled = 0;
    Area a = Drag(MidX(), Layout.cellsTop - 3, 1, &scrolled);
    EXPECT_TRUE(scrolled);
    EXPECT_EQ(Grid()->visibleArea.firstRow, 9);
    EXPECT_EQ(a.firstRow, 9);
    EXPECT_EQ(a.lastRow, 12);
    // Hidden rows are stepped over.
    RowProps hidden{};
    hidden.hidden = 1;
    RowInfoArraySet(&Grid()->rows, 8, &hidden);
    a = Drag(MidX(), Layout.cellsTop - 3, 1, &scrolled);
    EXPECT_EQ(Grid()->visibleArea.firstRow, 7);
    EXPECT_EQ(a.firstRow, 7);
}

TEST_F(DragSelect, AtTheLastRowTheDragStops) {
    SetActiveSheetTopRow(MaxRow - 3);
    Paint();
    SelectCell(MaxRow - 2, 0, 0);
    const i32 top = Grid()->visibleArea.firstRow;
    i32 scrolled = 1;
    const Area a = Drag(MidX(), Layout.cellsBottom + 5, 1, &scrolled);
    EXPECT_FALSE(scrolled);
    EXPECT_EQ(Grid()->visibleArea.firstRow, top);
    EXPECT_EQ(a.lastRow, Grid()->visibleArea.lastRow);
}

TEST_F(DragSelect, FromTheFrozenRowsIntoTheScrollingOnes) {
    // Rows 0-2 frozen, the scrolling pane shows rows from 20.
    SheetGrid* g = Grid();
    EnableFrozenPanes(g);
    g->paneOrigins[0] = CellPos{0, 0};
    g->paneOrigins[1] = CellPos{3, 0};
    SetActiveSheetTopRow(20);
    Paint();
    ASSERT_EQ(g->visibleArea.firstRow, 20);
    SelectCell(1, 0, 0);
    // The first row of the scrolling pane lies below the three frozen ones.
    i32 y = Layout.cellsTop;
    for (i32 r = 0; r < 3; ++r) y += RowHeightPixels(0, 0, r);
    const Area a = Drag(MidX(), y + 2, 1);
    EXPECT_EQ(g->visibleArea.firstRow, 3);
    EXPECT_EQ(a.firstRow, 1);
    EXPECT_EQ(a.lastRow, 3);
    // Above the cells with the selection in the frozen pane: its top row.
    const Area up = Drag(MidX(), Layout.cellsTop - 3, 1);
    EXPECT_EQ(up.firstRow, 0);
    EXPECT_EQ(up.lastRow, 1);
}

// The row and the column under a window point, through the frozen pane and
// then the scrolling one from its first visible row and column.
TEST_F(DragSelect, RowsAndColumnsAreFoundThroughTheFrozenPane) {
    SheetGrid* g = Grid();
    const i32 h = RowHeightPixels(CurrentBook, 0, 0);
    const i32 w = ColumnWidthPixels(CurrentBook, 0, 0);
    g->visibleArea = Area{10, 40, 5, 12};
    EXPECT_EQ(RowAtY(Layout.cellsTop + 5), 10);
    EXPECT_EQ(RowAtY(Layout.cellsTop + h + 1), 11);
    EXPECT_EQ(ColumnAtX(Layout.cellsLeft + w), 6);
    SetFrozenPanes(g, 1);
    g->paneOrigins[0] = CellPos{0, 0};
    g->paneOrigins[1] = CellPos{2, 1};
    EXPECT_EQ(RowAtY(Layout.cellsTop + 5), 0);
    EXPECT_EQ(RowAtY(Layout.cellsTop + h + 5), 1);
    EXPECT_EQ(RowAtY(Layout.cellsTop + 2 * h + 1), 10); // below the frozen rows the visible area goes on
    EXPECT_EQ(ColumnAtX(Layout.cellsLeft + w + 6), 5);
    SetFrozenPanes(g, 0);
}

} // namespace
