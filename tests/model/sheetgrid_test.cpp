// The cell store: cells at the sheet's edges, formats of positions, column
// runs, row records and visibility, used range and current region.
#include "model/sheetgrid.h"

#include <gtest/gtest.h>

#include <vector>

#include "model_fixture.h"

namespace {

// Fills a sheet grid and checks what its lookups answer, mostly at the first and last row and
// column. Cells sit in a sorted array, column properties in runs that split and merge, and row
// properties in sorted records; the queries for format, visibility, used range and region combine
// these stores. Each test works on the grid g that SetUp takes from the book fixture, usually
// placing cells with Put and writing runs and records directly. Rows, columns and the ends of
// spans are zero-based and inclusive.
class SheetGridTest : public BookFixture {
  protected:
    SheetGrid* g = nullptr;
    void SetUp() override {
        BookFixture::SetUp();
        g = Grid();
    }
    void Put(i32 row, i32 col, double x) { SetNumber(&GetOrInsertCell(g, row, col)->value, x); }
};

using RunWidths = std::vector<i32>; // first, last, width

// Flattens the runs so that a whole list can be compared at once. Formats and flags are left out,
// so runs that differ only in those look alike here.
std::vector<RunWidths> Runs(const ColumnRunArray* runs) {
    std::vector<RunWidths> out;
    for (i32 i = 0; i < runs->count; ++i)
        out.push_back({runs->data[i]->first, runs->data[i]->last, runs->data[i]->props.width});
    return out;
}

TEST_F(SheetGridTest, NewGridDefaults) {
    EXPECT_TRUE(GetShowGridlines(g));
    EXPECT_TRUE(GetShowHeaders(g));
    EXPECT_TRUE(GetShowZeros(g));
    EXPECT_FALSE(GetShowFormulas(g));
    EXPECT_FALSE(HasOwnDefaultColumnWidth(g));
    EXPECT_EQ(g->selectedObject, -1);
    EXPECT_GE(g->defaultRowHeight, 255);
    // The stored bit has the inverse sense: it is clear while GetFrozenPanes answers true.
    EXPECT_EQ(EnableFrozenPanes(g) & GridFrozenPanes, 0u);
    EXPECT_TRUE(GetFrozenPanes(g));
    ToggleFrozenPanes(g);
    EXPECT_TRUE(IsNotFrozenPanes(g));
}

TEST_F(SheetGridTest, InsertFindDeleteAtTheEdges) {
    // The corners are out of order on purpose, so that inserting has to find the place of each
    // cell to keep the array sorted.
    const i32 corners[][2] = {{MaxRow, MaxColumn}, {0, 0}, {0, MaxColumn}, {MaxRow, 0}, {500000, 8000}};
    for (auto& p : corners) Put(p[0], p[1], p[0] + p[1]);
    EXPECT_EQ(g->cells.count, 5);
    EXPECT_TRUE(CellArrayIsSorted(&g->cells));
    for (auto& p : corners) {
        Cell* c = FindCell(g, p[0], p[1]);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->row, p[0]);
        EXPECT_EQ(c->column, p[1]);
        EXPECT_EQ(c->value.number, p[0] + p[1]);
    }
    EXPECT_EQ(GetOrInsertCell(g, MaxRow, MaxColumn), FindCell(g, MaxRow, MaxColumn));
    EXPECT_EQ(g->cells.count, 5);
    EXPECT_EQ(FindCell(g, MaxRow, MaxColumn - 1), nullptr);
    i32 b, e;
    // The result is a half-open pair of indices into the cell array, so e - b is the number of
    // cells: row 0 holds columns 0 and MaxColumn.
    RowCellRange(g, 0, 0, MaxColumn, &b, &e);
    EXPECT_EQ(e - b, 2);
    EXPECT_EQ(LastUsedRow(g), MaxRow);
    EXPECT_EQ(LastUsedColumn(g), MaxColumn);
    EXPECT_TRUE(DeleteCellAt(g, MaxRow, MaxColumn));
    EXPECT_FALSE(DeleteCellAt(g, MaxRow, MaxColumn));
    EXPECT_TRUE(DeleteCellAt(g, 0, 0));
    EXPECT_EQ(g->cells.count, 3);
    EXPECT_TRUE(CellArrayIsSorted(&g->cells));
    EXPECT_TRUE(IsCellEmpty(g, 0, 0));
    EXPECT_FALSE(IsCellEmpty(g, MaxRow, 0));
}

// The order of precedence is the cell's own format, then a column run with a format other than 0,
// then the row record, then 0. A cell that exists decides even with format 0, as at row 4, column
// 2, where the run says 7 and the row 9.
TEST_F(SheetGridTest, FormatOfAPosition) {
    ColumnProps p{0, 7, 0};
    ColumnRunArraySet(&g->columnRuns, 2, &p);
    RowProps r{};
    r.customFormat = 1;
    r.format = 9;
    RowInfoArraySet(&g->rows, 4, &r);
    GetOrInsertCell(g, 4, 2)->format = 0;
    EXPECT_EQ(GetCellFormatIndex(g, 4, 2), 0); // the cell's own format
    EXPECT_EQ(GetCellFormatIndex(g, 5, 2), 7); // the column run
    p.format = 0;
    ColumnRunArraySet(&g->columnRuns, 3, &p);
    EXPECT_EQ(GetCellFormatIndex(g, 4, 3), 9); // a run of format 0 (a width alone) lets the row through
    EXPECT_EQ(GetCellFormatIndex(g, 5, 3), 0);
    EXPECT_EQ(GetCellFormatIndex(g, 4, 5), 9); // no run: the row record
    EXPECT_EQ(GetCellFormatIndex(g, 6, 5), 0);
}

TEST_F(SheetGridTest, ColumnRunsSplitAndMerge) {
    ColumnProps wide{500, 0, ColumnCustomWidth}, narrow{100, 0, ColumnCustomWidth};
    ASSERT_TRUE(ColumnRunArrayAddRun(&g->columnRuns, 0, 4, &wide)); // A:E
    // Setting one column inside a run cuts it in three: 0 to 4 becomes 0 to 1, 2, and 3 to 4.
    // Giving column 2 its old properties back joins equal neighbours into one run again, so the
    // list does not grow with each edit.
    ColumnRunArraySet(&g->columnRuns, 2, &narrow);
    EXPECT_EQ(Runs(&g->columnRuns), (std::vector<RunWidths>{{0, 1, 500}, {2, 2, 100}, {3, 4, 500}}));
    ColumnRunArraySet(&g->columnRuns, 2, &wide);
    EXPECT_EQ(Runs(&g->columnRuns), (std::vector<RunWidths>{{0, 4, 500}}));
    ColumnRunArraySet(&g->columnRuns, 0, &narrow); // at the run's start
    ColumnRunArraySet(&g->columnRuns, 4, &narrow); // at its end
    ColumnRunArraySet(&g->columnRuns, MaxColumn, &narrow);
    EXPECT_EQ(Runs(&g->columnRuns),
              (std::vector<RunWidths>{{0, 0, 100}, {1, 3, 500}, {4, 4, 100}, {MaxColumn, MaxColumn, 100}}));
    // Outside the runs the first getter answers with the address of the shared default, the second
    // with null; use the second to tell a column without a run from one with default values.
    EXPECT_EQ(ColumnRunArrayGet(&g->columnRuns, 10), &DefaultColumnProps);
    EXPECT_EQ(ColumnRunArrayGetOrNull(&g->columnRuns, 10), nullptr);
    EXPECT_EQ(ColumnRunArrayGet(&g->columnRuns, 2)->width, 500);

    ColumnRunArray other{};
    ColumnRunArrayAddRun(&other, 0, 5, &wide); // A:F
    SheetGrid* h = Grid(1);
    ColumnRunArraySwap(&other, &h->columnRuns);
    // Columns 2 and 3 lose their run and leave a gap. The part behind it stays at 4 to 5, as only
    // the records are deleted and no column moves.
    Area cd{0, MaxRow, 2, 3};
    DeleteColumnRunsInArea(h, &cd);
    EXPECT_EQ(Runs(&h->columnRuns), (std::vector<RunWidths>{{0, 1, 500}, {4, 5, 500}}));
    Area all{0, MaxRow, 0, MaxColumn};
    DeleteColumnRunsInArea(h, &all);
    EXPECT_EQ(h->columnRuns.count, 0);
}

TEST_F(SheetGridTest, HiddenRowsByDefaultAndRecords) {
    g->rowsHiddenByDefault = 1;
    RowProps shown{};
    RowInfoArraySet(&g->rows, 12, &shown);
    // Ten rows, less row 12, whose record overrides the hidden default.
    EXPECT_EQ(CountHiddenRows(g, 10, 19), 9);
    EXPECT_TRUE(IsRowShown(g, 12));
    EXPECT_TRUE(IsRowHidden(g, 13));
    i32 next = -1;
    EXPECT_TRUE(NextShownRow(g, 0, &next));
    EXPECT_EQ(next, 12);
    // The search begins after the given row, so row 12 does not find itself.
    EXPECT_FALSE(NextShownRow(g, 12, &next));
    EXPECT_TRUE(PrevShownRow(g, MaxRow, &next));
    EXPECT_EQ(next, 12);

    // Switching the default back keeps every row's visibility.
    g->rowsHiddenByDefault = 0;
    // The flag is changed first, then the records are rebuilt for the new default. Rows without a
    // record were hidden only by the old default, so each now needs a hidden record of its own.
    RebaseRowsToShownDefault(g, 10, 14);
    EXPECT_TRUE(IsRowShown(g, 12));
    EXPECT_TRUE(IsRowHidden(g, 10));
    EXPECT_TRUE(IsRowHidden(g, 14));
    EXPECT_EQ(g->rows.count, 5); // 10, 11, 13, 14 hidden; 12 kept (its height 0 differs)
    RowProps plain{};
    plain.height = g->defaultRowHeight;
    RowInfoArraySet(&g->rows, 12, &plain);
    g->rowsHiddenByDefault = 1;
    RebaseRowsToHiddenDefault(g, 10, 14); // and back: 12 keeps a shown record, the others go
    EXPECT_EQ(g->rows.count, 1);
    EXPECT_TRUE(IsRowShown(g, 12));
    EXPECT_TRUE(IsRowHidden(g, 11));
    g->rowsHiddenByDefault = 0;
    RebaseRowsToShownDefault(g, 10, 14);
    EXPECT_EQ(RowInfoArrayGet(&g->rows, 12), nullptr); // equal to the new default
    EXPECT_TRUE(IsRowHidden(g, 14));

    const i32 span[2] = {10, 11};
    ShowRowsInSpan(g, &g->rows, span);
    EXPECT_TRUE(IsRowShown(g, 10));
    const i32 tail[2] = {MaxRow - 1, MaxRow};
    HideRowsInSpan(g, tail);
    EXPECT_TRUE(IsRowHidden(g, MaxRow));
    // Rows 13 and 14 are left from the rebase, and the last two rows of the sheet were hidden just
    // now.
    EXPECT_EQ(CountHiddenRows(g, 0, MaxRow), 4);
    Area rows{13, MaxRow, 0, 0};
    DeleteRowRecordsInArea(g, &rows);
    EXPECT_EQ(CountHiddenRows(g, 0, MaxRow), 0);
}

// Hiding and showing spans between rows that have records already: the
// records stay sorted, one a row, keep their heights, and rows past the
// span are untouched.  Spans of hundreds of thousands of rows before a
// record are one walk, not a move of every later record for each row.
TEST_F(SheetGridTest, HidingAndShowingSpansBesideOtherRecords) {
    RowProps tall{};
    tall.height = 600;
    tall.customHeight = 1;
    for (i32 row : {5, 150, 900000}) RowInfoArraySet(&g->rows, row, &tall);
    const i32 span[2] = {100, 199};
    HideRowsInSpan(g, span);
    // The span has 100 rows, but row 150 already has a record that is reused, so only 99 are
    // added.
    EXPECT_EQ(g->rows.count, 3 + 99);
    EXPECT_EQ(CountHiddenRows(g, 0, MaxRow), 100);
    EXPECT_EQ(RowInfoArrayGet(&g->rows, 150)->height, 600);
    EXPECT_TRUE(IsRowShown(g, 5));
    EXPECT_TRUE(IsRowShown(g, 900000));
    const i32 some[2] = {150, 160};
    ShowRowsInSpan(g, &g->rows, some);
    // Rows 150 to 160 are 11 rows, and 100 - 11 = 89 stay hidden.
    EXPECT_EQ(CountHiddenRows(g, 0, MaxRow), 89);
    EXPECT_EQ(RowInfoArrayGet(&g->rows, 150)->height, 600);
    const i32 wide[2] = {0, 600000};
    HideRowsInSpan(g, wide);
    EXPECT_EQ(CountHiddenRows(g, 0, MaxRow), 600001);
    ShowRowsInSpan(g, &g->rows, wide);
    EXPECT_EQ(CountHiddenRows(g, 0, MaxRow), 0);
    // Showing clears the hidden mark but keeps the records: one for each of the 600001 rows of the
    // span, plus row 900000 beyond it.
    EXPECT_EQ(g->rows.count, 600001 + 1);
    for (i32 i = 1; i < g->rows.count; ++i) ASSERT_LT(g->rows.data[i - 1]->row, g->rows.data[i]->row);
    EXPECT_EQ(RowInfoArrayGet(&g->rows, 5)->height, 600);
    EXPECT_EQ(RowInfoArrayGet(&g->rows, 900000)->height, 600);
    // Showing into another list takes the grid's own records.
    RowInfoArray other{};
    const i32 few[2] = {4, 6};
    HideRowsInSpan(g, few);
    ShowRowsInSpan(g, &other, few);
    ASSERT_EQ(other.count, 3);
    // Index 1 is row 5, the middle of rows 4 to 6. It brings its height of 600 along, with the
    // hidden mark cleared.
    EXPECT_EQ(other.data[1]->props.height, 600);
    EXPECT_EQ(other.data[1]->props.hidden, 0u);
    RowInfoArrayClear(&other, 1);
}

TEST_F(SheetGridTest, HiddenColumns) {
    ColumnProps hidden{300, 0, ColumnHidden}, zero{0, 0, ColumnCustomWidth};
    ColumnRunArraySet(&g->columnRuns, 1, &hidden);
    ColumnRunArraySet(&g->columnRuns, 2, &zero);
    book->defaultColumnWidth = 2340;
    EXPECT_TRUE(IsColumnHiddenOrZero(book, g, 1));
    EXPECT_TRUE(IsColumnHiddenOrZero(book, g, 2));
    EXPECT_TRUE(IsColumnShown(book, g, 3));
    // Until here a column without a run took its width from the book, 2340; now the grid's own
    // default counts.
    ClearUseBookColumnWidth(g);
    EXPECT_TRUE(IsColumnHiddenOrZero(book, g, 3)); // the grid's own width is 0
    // Only the hidden flag of column 1 is counted, not the zero width of column 2.
    EXPECT_EQ(CountHiddenColumns(g, 0, 10), 1);
    i32 next = -1;
    EXPECT_TRUE(NextShownColumn(g, 0, &next));
    // The hidden and the zero-width column are both stepped over. This call gets no book, and
    // column 3, which has no run, counts as shown.
    EXPECT_EQ(next, 3);
    EXPECT_FALSE(NextShownColumn(g, MaxColumn, &next));
}

TEST_F(SheetGridTest, UsedRangeAndLastUsed) {
    Area used;
    GetUsedRange(g, &used);
    // An empty grid answers 0, the same as a grid that uses only the first row or column, so 0
    // does not prove that there is a cell.
    EXPECT_EQ(LastUsedColumn(g), 0);
    EXPECT_EQ(LastUsedRow(g), 0);
    for (i32 r = 4; r <= 8; ++r)
        for (i32 c = 1; c <= 3; ++c) Put(r, c, 1); // B5:D9
    RowProps hidden{};
    hidden.hidden = 1;
    RowInfoArraySet(&g->rows, 1, &hidden); // row 2
    GetUsedRange(g, &used);
    // The hidden record at row 1 pulls the range up from the first cells at row 4; the columns
    // still come from the cells.
    Area expected{1, 8, 1, 3};
    EXPECT_TRUE(AreasEqual(&used, &expected));
    ColumnProps fmt{0, 1, 0};
    ASSERT_TRUE(ColumnRunArrayAddRun(&g->columnRuns, 0, MaxColumn, &fmt));
    EXPECT_EQ(LastUsedColumn(g), MaxColumn);
    // The format run reaches the last column, but this query leaves it out and stops at the last
    // cell, in column 3.
    EXPECT_EQ(LastUsedColumnForMove(g), 3);
    i32 span[2] = {0, MaxRow};
    ClipSpanToLastUsedRow(g, span);
    EXPECT_EQ(span[1], 8);
    Area whole{0, MaxRow, 0, MaxColumn};
    ClipAreaToUsedCells(g, &whole);
    // Only the far ends are cut; the area keeps its start at row 0, column 0, although the cells
    // begin at row 4, column 1.
    Area clipped{0, 8, 0, 3};
    EXPECT_TRUE(AreasEqual(&whole, &clipped));
}

TEST_F(SheetGridTest, CurrentRegion) {
    Area out;
    EXPECT_EQ(ExpandToCurrentRegion(g, 5, 5, &out), 0);
    for (i32 r = 0; r <= 2; ++r)
        for (i32 c = 0; c <= 2; ++c) Put(r, c, 1); // A1:C3
    // Row 3 holds =SUBTOTAL(9,A1:A2) in A3.
    TokenArray t{};
    // Tokens are in postfix order: the number 9, the area, then the function with its argument
    // count of 2. The area holds two rows and then two columns, and the 0xC000 bits on column 0
    // mark its parts as relative.
    ByteBufAppendByte(&t.bytes, tInt);
    TokAppendU16(&t.bytes, 9);
    ByteBufAppendByte(&t.bytes, tArea);
    TokAppendU32(&t.bytes, 0);
    TokAppendU32(&t.bytes, 1);
    TokAppendU16(&t.bytes, 0xC000);
    TokAppendU16(&t.bytes, 0xC000);
    ByteBufAppendByte(&t.bytes, tFuncVar);
    ByteBufAppendByte(&t.bytes, 2);
    TokAppendU16(&t.bytes, 344);
    // Set after the last append, since it must cover the whole formula.
    t.tokenBytes = t.bytes.count;
    SetCellFormula(FindCell(g, 2, 0), &t);
    InitTokenArray(&t);
    ASSERT_EQ(ExpandToCurrentRegion(g, 0, 0, &out), 1);
    // The row with the SUBTOTAL formula is left out, so the region ends at row 1 instead of row 2.
    Area region{0, 1, 0, 2};
    EXPECT_TRUE(AreasEqual(&out, &region));
    Put(MaxRow, MaxColumn, 1);
    ASSERT_EQ(ExpandToCurrentRegion(g, MaxRow, MaxColumn, &out), 1);
    Area corner{MaxRow, MaxRow, MaxColumn, MaxColumn};
    EXPECT_TRUE(AreasEqual(&out, &corner));
    EXPECT_EQ(ExpandToCurrentRegion(g, MaxRow - 5, 0, &out), 0);
}

TEST_F(SheetGridTest, ActiveCellInMergedAreaAndArrayFormulas) {
    Area merged{2, 3, 2, 3};
    AreaArrayAppendCopy(&g->mergedAreas, &merged);
    g->activeCell = CellPos{3, 3};
    i32 r, c;
    GetActiveCell(g, &r, &c);
    // The active cell is stored as row 3, column 3, inside the merged area, and is reported as
    // that area's top left cell.
    EXPECT_EQ(r, 2);
    EXPECT_EQ(c, 2);
    ArrayFormula* f = NewArrayFormula();
    f->area = Area{5, 6, 0, 1};
    ArrayFormulaArrayAppend(&g->arrayFormulas, f);
    EXPECT_TRUE(IsInArrayFormula(g, 6, 1));
    EXPECT_FALSE(IsInArrayFormula(g, 7, 1));
    EXPECT_EQ(ArrayFormulaArrayFindAnchor(&g->arrayFormulas, 5, 0), f);
    // The array's area covers rows 5 and 6 but has no cells there, so it does not count; the
    // merged area ends at row 3.
    EXPECT_EQ(LastUsedRow(g), 3);
}

TEST_F(SheetGridTest, CopyOfAPopulatedGridIsDeep) {
    Put(1, 1, 3);
    SetString(&GetOrInsertCell(g, 2, 2)->value, u"x");
    ColumnProps p{256, 1, ColumnCustomWidth};
    ColumnRunArraySet(&g->columnRuns, 4, &p);
    RowProps r{400, 1, 0, 0, 0, 0, 0};
    RowInfoArraySet(&g->rows, 9, &r);
    Area m{0, 0, 0, 1};
    AreaArrayAppendCopy(&g->mergedAreas, &m);
    AutoFilterColumn* col = NewAutoFilterColumn();
    col->condition1.kind = 6;
    SetWideString(&col->condition1.text, u"5");
    AutoFilterColumnArrayAppend(&g->filterColumns, col);
    SetAutoFilterMode(g);
    SortKey* k = NewSortKey();
    k->offset = 2;
    SortKeyArrayAppend(&g->sortRequest.keys, k);
    g->selectedObject = 4;

    SheetGrid* copy = NewSheetGrid();
    ClearSheetGrid(copy);
    CopySheetGrid(copy, g);
    ASSERT_EQ(copy->cells.count, 2);
    // Different pointers show that the cells were duplicated; sharing them would let both grids
    // free the same block.
    EXPECT_NE(copy->cells.data[0], g->cells.data[0]);
    EXPECT_EQ(copy->cells.data[0]->value.number, 3);
    EXPECT_EQ(copy->columnRuns.count, 1);
    EXPECT_EQ(RowInfoArrayGet(&copy->rows, 9)->height, 400);
    EXPECT_EQ(copy->mergedAreas.count, 1);
    EXPECT_TRUE(IsAutoFilterMode(copy));
    EXPECT_TRUE(AnyFilterColumnActive(copy));
    EXPECT_NE(copy->filterColumns.data[0]->condition1.text, col->condition1.text);
    EXPECT_EQ(copy->sortRequest.keys.data[0]->offset, 2);
    EXPECT_EQ(copy->selectedObject, -1); // not copied
    FreeSheetGrid(&copy);
    EXPECT_EQ(copy, nullptr);
    ClearSheetGrid(g);
    EXPECT_EQ(g->cells.count, 0);
    EXPECT_EQ(g->selectedObject, -1);
}

} // namespace
