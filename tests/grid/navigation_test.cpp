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

} // namespace
