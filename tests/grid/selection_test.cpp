// Selection, scrolling the active cell into view, and merged areas.
#include "grid/selection.h"
#include "grid_fixture.h"

namespace {

using Selection = GridFixture;

// Paint has to run before visibleArea and Layout are read, and again after a scroll before
// CellClientRect is asked for pixel positions.
TEST_F(Selection, ScrollingBringsTheActiveCellWhollyIntoView) {
    Paint();
    const i32 lastRow = Grid()->visibleArea.lastRow;
    ASSERT_GT(lastRow, 3);
    SelectCell(lastRow + 10, 0, 1);
    Paint();
    EXPECT_GT(Grid()->paneOrigins[0].row, 0);
    const RECT r = CellClientRect(lastRow + 10, 0);
    EXPECT_FALSE(IsRectEmpty(&r));
    EXPECT_LE(r.bottom, Layout.cellsBottom);
    EXPECT_EQ(Grid()->activeCell.row, lastRow + 10);
    // One row further would not fit: the smallest top row was taken.
    EXPECT_GT(r.bottom + RowHeightPixels(0, 0, lastRow + 11), Layout.cellsBottom);
    // Row 2 now lies above the top row, so it becomes the top row itself. The origin is checked
    // without a Paint because SelectCell moves it directly.
    SelectCell(2, 0, 1);
    EXPECT_EQ(Grid()->paneOrigins[0].row, 2);
    SelectCell(0, 30, 1);
    EXPECT_EQ(Grid()->paneOrigins[0].row, 0);
    EXPECT_GT(Grid()->paneOrigins[0].column, 0);
    Paint();
    const RECT c = CellClientRect(0, 30);
    EXPECT_LE(c.right, Layout.cellsRight);
}

TEST_F(Selection, SelectionsNeverCutAMergedArea) {
    // Area takes first row, last row, first column, last column, so this is B2:C3.
    Area* m = NewArea();
    *m = Area{1, 2, 1, 2};
    AreaArrayAppend(&Grid()->mergedAreas, m);
    // Picking C3, the far corner, must grow the selection back to B2, while the active cell stays
    // in the row that was picked.
    SelectCell(2, 2, 0);
    EXPECT_EQ(Grid()->selection.firstRow, 1);
    EXPECT_EQ(Grid()->selection.firstColumn, 1);
    EXPECT_EQ(Grid()->selection.lastRow, 2);
    EXPECT_EQ(Grid()->selection.lastColumn, 2);
    EXPECT_EQ(Grid()->activeCell.row, 2);
    SelectWholeSheet();
    EXPECT_EQ(Grid()->selection.lastRow, MaxRow);
    EXPECT_EQ(Grid()->activeCell.row, 2);
}

TEST_F(Selection, MovingTheSelectionRepaintsTheRing) {
    SelectCell(1, 1, 0);
    Paint();
    const RECT a = CellClientRect(1, 1);
    EXPECT_EQ(Pixel(a.left, (a.top + a.bottom) / 2), kBlack);
    SelectCell(5, 3, 0);
    bool quit = false;
    int code = 0;
    TestPumpUntilIdle(&quit, &code); // only what the change invalidated
    // A full Paint here would hide a missed invalidation: this pixel turns white only if the move
    // invalidated the old ring too.
    EXPECT_EQ(Pixel(a.left, (a.top + a.bottom) / 2), kWhite);
    const RECT b = CellClientRect(5, 3);
    EXPECT_EQ(Pixel(b.left, (b.top + b.bottom) / 2), kBlack);
}

} // namespace
