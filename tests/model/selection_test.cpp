// Selections grown over merged cells, the active cell stepped over them,
// and the span of a drag.
#include <gtest/gtest.h>

#include "model/selection.h"

namespace {

struct Selection : ::testing::Test {
    SheetGrid* g = nullptr;
    void SetUp() override { g = NewSheetGrid(); }
    void TearDown() override { FreeSheetGrid(&g); }
    void Merge(Area a) { AreaArrayAppendCopy(&g->mergedAreas, &a); }
};

TEST_F(Selection, ExpandingCatchesMergesThatTouchOnlyAfterGrowing) {
    Merge(Area{1, 2, 1, 2}); // B2:C3, listed first, met only after the second grows A1
    Merge(Area{0, 1, 0, 1}); // A1:B2
    Area a = {0, 0, 0, 0};
    ExpandAreaToMergedCells(g, &a);
    const Area expected = {0, 2, 0, 2};
    EXPECT_TRUE(AreasEqual(&a, &expected));
    Area far = {9, 9, 9, 9};
    ExpandAreaToMergedCells(g, &far);
    EXPECT_EQ(far.lastRow, 9);
}

TEST_F(Selection, SteppingSkipsOverAMergedArea) {
    Merge(Area{1, 4, 0, 0}); // A2:A5
    g->selection = Area{0, 0, 0, 0};
    EXPECT_EQ(SkipMergedRowsDown(g, 1), 4);
    EXPECT_EQ(SkipMergedRowsDown(g, 5), 5);
    EXPECT_EQ(SkipMergedRowsUp(g, 4), 1);
    g->selection = Area{0, 0, 1, 1}; // column B: the merge is not in the way
    EXPECT_EQ(SkipMergedRowsDown(g, 1), 1);
    Merge(Area{0, 0, 2, 5}); // C1:F1
    g->selection = Area{0, 0, 0, 0};
    EXPECT_EQ(SkipMergedColumns(g, 2), 5);
    EXPECT_EQ(SkipMergedColumnsLeft(g, 5), 2);
}

TEST_F(Selection, ADragSpansTheAnchorAndThePointByMode) {
    const CellPos anchor = {5, 5};
    Area s = {5, 5, 5, 5};
    ExtendSelectionToCell(2, 8, 0, &anchor, &s);
    EXPECT_EQ(s.firstRow, 2);
    EXPECT_EQ(s.lastColumn, 8);
    Area rows = {5, 5, 0, MaxColumn};
    ExtendSelectionToCell(9, 3, 1, &anchor, &rows);
    EXPECT_EQ(rows.lastRow, 9);
    EXPECT_EQ(rows.firstColumn, 0);
    EXPECT_EQ(rows.lastColumn, MaxColumn);
}

} // namespace
