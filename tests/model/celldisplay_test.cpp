// Cache marks of display texts.
#include <gtest/gtest.h>

#include "model/cell.h"
#include "model/celldisplay.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"

namespace {

TEST(CellDisplayMarks, OnlyDisplayedCellsInsideTheAreaAreMarkedForRebuild) {
    Workbook* book = NewWorkbookRecord();
    ASSERT_NE(book, nullptr);
    Sheet* sheet = NewSheet();
    ASSERT_NE(sheet, nullptr);
    sheet->type = SheetWorksheet;
    SheetGrid* grid = NewSheetGrid();
    ASSERT_NE(grid, nullptr);
    sheet->content = grid;
    SheetArrayAppend(&book->sheets, sheet);
    WorkbookArrayAppend(&OpenWorkbooks, book);
    CurrentBook = OpenWorkbooks.count - 1;
    book->activeSheet = 0;

    CellValue v{};
    SetNumber(&v, 1);
    const i32 positions[][2] = {{0, 0}, {1, 1}, {1, 5}, {2, 2}, {5, 1}};
    for (const auto& p : positions) {
        Cell* c = CellArrayAppendNew(&grid->cells, p[0], p[1], 0, &v, nullptr, nullptr);
        ASSERT_NE(c, nullptr);
        c->calcState = CalcDisplayed;
    }
    grid->cells.data[3]->calcState = CalcNeeded;
    Area area{1, 2, 1, 2};
    MarkActiveAreaCellsCalculated(&area);
    EXPECT_EQ(grid->cells.data[0]->calcState, CalcDisplayed);
    EXPECT_EQ(grid->cells.data[1]->calcState, CalcDone);
    EXPECT_EQ(grid->cells.data[2]->calcState, CalcDisplayed);
    EXPECT_EQ(grid->cells.data[3]->calcState, CalcNeeded);
    EXPECT_EQ(grid->cells.data[4]->calcState, CalcDisplayed);
    MarkAreaCellsCalculated(CurrentBook, 7, &area);  // no such sheet: nothing
    EXPECT_EQ(StyleFontHandle(CurrentBook, 0, 999), nullptr);

    WorkbookArrayFree(&OpenWorkbooks, 1);
    CurrentBook = -1;
}

}  // namespace
