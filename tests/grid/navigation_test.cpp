// Keyboard movement: single steps over hidden rows and merged areas, the
// data-edge jumps, Shift extension and the cycling inside a selection.
#include "grid/navigation.h"

#include "grid/selection.h"
#include "model/appoptions.h"
#include "tests/grid/grid_fixture.h"

namespace {

struct Navigation : GridFixture {
    void Go(i32 row, i32 col) {
        SheetGrid* g = Grid();
        g->activeCell = CellPos{row, col};
        g->selection = Area{row, row, col, col};
        AppUiState.endKeyMode = 0;
    }
    CellPos Active() { return Grid()->activeCell; }
    Area Sel() { return Grid()->selection; }
    bool SelIs(Area a) { return AreasEqual(&Grid()->selection, &a) != 0; }
};

TEST_F(Navigation, StepsSkipHiddenRowsAndMergedAreas) {
    const i32 span[2] = {2, 3};
    HideRowsInSpan(Grid(), span);
    Go(1, 0);
    NavigateDown(0, 0);
    EXPECT_EQ(Active().row, 4);
    NavigateUp(0, 0);
    EXPECT_EQ(Active().row, 1);
    // A merged area B1:C2 is crossed as one cell.
    Area* m = NewArea();
    *m = Area{0, 1, 1, 2};
    AreaArrayAppend(&Grid()->mergedAreas, m);
    Go(0, 0);
    NavigateRight(0, 0);
    EXPECT_EQ(Active().column, 1);
    NavigateRight(0, 0);
    EXPECT_EQ(Active().column, 3);
    NavigateLeft(0, 0);
    EXPECT_EQ(Active().column, 2); // into the area from its right: the selection takes all of it
    EXPECT_EQ(Sel().firstColumn, 1);
    EXPECT_EQ(Sel().lastRow, 1);
    NavigateLeft(0, 0);
    EXPECT_EQ(Active().column, 0);
    // At the sheet's edge nothing moves.
    Go(0, 0);
    NavigateUp(0, 0);
    NavigateLeft(0, 0);
    EXPECT_EQ(Active().row, 0);
    EXPECT_EQ(Active().column, 0);
}

TEST_F(Navigation, CtrlArrowsJumpToTheEdgesOfData) {
    for (i32 r = 2; r <= 5; ++r) PutNumber(r, 0, r);
    PutNumber(9, 0, 9);
    struct Case {
        i32 from, to;
    } cases[] = {
        {0, 2},      // search mode: the first filled cell
        {2, 5},      // block mode: the block's last cell
        {5, 9},      // from a block's end to the next data
        {9, MaxRow}, // nothing below: the sheet's last row
    };
    for (const Case& c : cases) {
        Go(c.from, 0);
        NavigateDown(0, 1);
        EXPECT_EQ(Active().row, c.to) << c.from;
    }
    Go(9, 0);
    NavigateUp(0, 1);
    EXPECT_EQ(Active().row, 5);
    // END mode does the same once and then ends.
    Go(0, 0);
    AppUiState.endKeyMode = 1;
    NavigateDown(0, 0);
    EXPECT_EQ(Active().row, 2);
    EXPECT_EQ(AppUiState.endKeyMode, 0u);
}

TEST_F(Navigation, ShiftMovesTheEdgeAwayFromTheActiveCell) {
    Go(5, 5);
    NavigateDown(1, 0);
    NavigateDown(1, 0);
    EXPECT_EQ(Sel().firstRow, 5);
    EXPECT_EQ(Sel().lastRow, 7);
    NavigateUp(1, 0);
    EXPECT_EQ(Sel().lastRow, 6);
    NavigateUp(1, 0);
    NavigateUp(1, 0);
    EXPECT_EQ(Sel().firstRow, 4);
    EXPECT_EQ(Sel().lastRow, 5);
    EXPECT_EQ(Active().row, 5);
    NavigateLeft(1, 0);
    EXPECT_EQ(Sel().firstColumn, 4);
    EXPECT_EQ(Sel().lastColumn, 5);
    // A plain arrow collapses the selection.
    NavigateRight(0, 0);
    EXPECT_EQ(Active().column, 6);
    EXPECT_TRUE(IsSingleCellArea(&Grid()->selection));
}

TEST_F(Navigation, HomeCtrlHomeCtrlEndAndEnd) {
    PutNumber(7, 3, 1);
    Go(4, 5);
    NavigateHome(0, 0);
    EXPECT_EQ(Active().row, 4);
    EXPECT_EQ(Active().column, 0);
    NavigateEnd(0, 1);
    EXPECT_EQ(Active().row, 7);
    EXPECT_EQ(Active().column, 3);
    NavigateHome(0, 1);
    EXPECT_EQ(Active().row, 0);
    EXPECT_EQ(Active().column, 0);
    NavigateEnd(0, 0);
    EXPECT_EQ(AppUiState.endKeyMode, 1u);
    NavigateEnd(0, 0);
    EXPECT_EQ(AppUiState.endKeyMode, 0u);
}

TEST_F(Navigation, EnterAndTabCycleInsideASelection) {
    SheetGrid* g = Grid();
    g->selection = Area{0, 1, 0, 1};
    g->activeCell = CellPos{0, 0};
    const CellPos down[] = {{1, 0}, {0, 1}, {1, 1}, {0, 0}};
    for (const CellPos& p : down) {
        NextCellInSelectionDown();
        EXPECT_EQ(Active().row, p.row);
        EXPECT_EQ(Active().column, p.column);
    }
    NextCellInSelectionLeft();
    EXPECT_EQ(Active().row, 1);
    EXPECT_EQ(Active().column, 1);
    EXPECT_EQ(Sel().lastRow, 1);
    EXPECT_EQ(Sel().lastColumn, 1);
}

TEST_F(Navigation, CtrlEndGoesToTheLastShownCellWithContent) {
    SheetGrid* g = Grid();
    PutNumber(0, 0, 1);
    PutNumber(9, 1, 2);
    // Formatting given to every column (as a peer's file has it) is no
    // content.
    ColumnProps all = DefaultColumnProps;
    all.format = 1;
    ASSERT_TRUE(ColumnRunArrayAddRun(&g->columnRuns, 0, MaxColumn, &all));
    Go(3, 0);
    NavigateEnd(0, 1);
    EXPECT_EQ(Active().row, 9);
    EXPECT_EQ(Active().column, 1);
    // With Shift the selection reaches from the active cell to there.
    Go(3, 0);
    NavigateEnd(1, 1);
    EXPECT_TRUE(SelIs(Area{3, 9, 0, 1}));
    EXPECT_EQ(Active().row, 3);
    const Area everything{0, MaxRow, 0, MaxColumn};
    DeleteColumnRunsInArea(g, &everything);

    // The last used row and column hidden: the shown ones before them.
    PutNumber(19, 4, 3);
    const i32 span[2] = {19, 19};
    HideRowsInSpan(g, span);
    ColumnProps hidden = {0, 0, ColumnHidden};
    ColumnRunArraySet(&g->columnRuns, 4, &hidden);
    Go(0, 0);
    NavigateEnd(0, 1);
    EXPECT_EQ(Active().row, 18);
    EXPECT_EQ(Active().column, 3);
}

TEST_F(Navigation, HomeAndCtrlHomeStopAtTheFrozenPanes) {
    // Rows 0-2 and columns A:B frozen: the scrolling pane starts at C4.
    SheetGrid* g = Grid();
    EnableFrozenPanes(g);
    g->paneOrigins[0] = CellPos{0, 0};
    g->paneOrigins[1] = CellPos{3, 2};
    struct Case {
        const char* what;
        Area selection;
        CellPos active;
        i32 shift, ctrl;
        Area wantSelection;
        CellPos wantActive;
    } cases[] = {
        {"Home", {10, 10, 5, 5}, {10, 5}, 0, 0, {10, 10, 2, 2}, {10, 2}},
        {"Ctrl+Home", {10, 10, 5, 5}, {10, 5}, 0, 1, {3, 3, 2, 2}, {3, 2}},
        {"Shift+Home", {10, 10, 5, 5}, {10, 5}, 1, 0, {10, 10, 2, 5}, {10, 5}},
        {"Ctrl+Shift+Home", {10, 10, 5, 5}, {10, 5}, 1, 1, {3, 10, 2, 5}, {10, 5}},
        // Already in the first scrollable column: the selection stays.
        {"Home in place", {4, 4, 2, 4}, {4, 2}, 0, 0, {4, 4, 2, 4}, {4, 2}},
        // In the frozen columns Home goes right to the scrolling pane.
        {"Home from the frozen pane", {1, 1, 0, 0}, {1, 0}, 0, 0, {1, 1, 2, 2}, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g->selection = c.selection;
        g->activeCell = c.active;
        NavigateHome(c.shift, c.ctrl);
        EXPECT_TRUE(SelIs(c.wantSelection))
            << Sel().firstRow << "," << Sel().lastRow << "," << Sel().firstColumn << "," << Sel().lastColumn;
        EXPECT_EQ(Active().row, c.wantActive.row);
        EXPECT_EQ(Active().column, c.wantActive.column);
    }
    // A hidden first scrollable row: the shown one below it.
    const i32 span[2] = {3, 3};
    HideRowsInSpan(g, span);
    Go(10, 5);
    NavigateHome(0, 1);
    EXPECT_EQ(Active().row, 4);
    EXPECT_EQ(Active().column, 2);
    SetFrozenPanes(g, 0);
}

TEST_F(Navigation, EndThenHomeGoesToTheLastUsedCell) {
    PutNumber(7, 3, 1);
    Go(2, 1);
    NavigateEnd(0, 0);
    NavigateHome(0, 0);
    EXPECT_EQ(Active().row, 7);
    EXPECT_EQ(Active().column, 3);
    EXPECT_EQ(AppUiState.endKeyMode, 0u);
    // With Shift the selection stretches to it.
    Go(2, 1);
    NavigateEnd(0, 0);
    NavigateHome(1, 0);
    EXPECT_TRUE(SelIs(Area{2, 7, 1, 3}));
    EXPECT_EQ(Active().row, 2);
    EXPECT_EQ(AppUiState.endKeyMode, 0u);
}

} // namespace
