// Cache marks of display texts.
#include <gtest/gtest.h>

#include "foundation/shellservices.h"
#include "model/cell.h"
#include "model/celldisplay.h"
#include "model/condformat.h"
#include "model/host.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/sheetlists.h"
#include "model/workbook.h"

#include <string>
#include <vector>

namespace {

// The grid view's invalidation, recorded through the host table.
std::vector<Area> InvalidatedAreas;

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
    // MarkActiveAreaCellsCalculated takes only an area, so the book has to be in OpenWorkbooks,
    // with CurrentBook and activeSheet pointing at this sheet, before the call.
    WorkbookArrayAppend(&OpenWorkbooks, book);
    CurrentBook = OpenWorkbooks.count - 1;
    book->activeSheet = 0;

    CellValue v{};
    SetNumber(&v, 1);
    // Pairs of row and column, held against rows 1 to 2 and columns 1 to 2 below: (0,0) is outside
    // both ways, (1,5) only by its column, (5,1) only by its row; (1,1) and (2,2) are inside. The
    // checks use the same order, so a new position belongs at the end.
    const i32 positions[][2] = {{0, 0}, {1, 1}, {1, 5}, {2, 2}, {5, 1}};
    for (const auto& p : positions) {
        Cell* c = CellArrayAppendNew(&grid->cells, {p[0], p[1]}, 0, &v, nullptr, nullptr);
        ASSERT_NE(c, nullptr);
        c->calcState = CalcDisplayed;
    }
    // Cell 3, at (2,2), is inside the area but still waits for calculation; its mark must stay, or
    // the pending work would be forgotten.
    grid->cells.data[3]->calcState = CalcNeeded;
    Area area{1, 2, 1, 2};
    MarkActiveAreaCellsCalculated(&area);
    EXPECT_EQ(grid->cells.data[0]->calcState, CalcDisplayed);
    EXPECT_EQ(grid->cells.data[1]->calcState, CalcDone);
    EXPECT_EQ(grid->cells.data[2]->calcState, CalcDisplayed);
    EXPECT_EQ(grid->cells.data[3]->calcState, CalcNeeded);
    EXPECT_EQ(grid->cells.data[4]->calcState, CalcDisplayed);
    MarkAreaCellsCalculated(CurrentBook, 7, &area); // no such sheet: nothing

    WorkbookArrayFree(&OpenWorkbooks, 1);
    CurrentBook = -1;
}

TEST(CellDisplayMarks, ConditionalFormatAreasWithRulesAreRepainted) {
    AppHost host;
    // The area is copied, so the record doesn't depend on the pointer after the call.
    host.InvalidateArea = [](const Area* area, i32) { InvalidatedAreas.push_back(*area); };
    InstallAppHost(host);
    Workbook* book = NewWorkbookRecord();
    Sheet* sheet = NewSheet();
    sheet->type = SheetWorksheet;
    SheetGrid* grid = NewSheetGrid();
    sheet->content = grid;
    SheetArrayAppend(&book->sheets, sheet);
    WorkbookArrayAppend(&OpenWorkbooks, book);
    CurrentBook = OpenWorkbooks.count - 1;
    book->activeSheet = 0;

    CondFormat* withRules = NewCondFormat();
    CondFormatRule* rule = NewCondFormatRule();
    CondFormatRuleArrayAppend(&withRules->rules, rule);
    Area a{1, 2, 1, 2}, b{5, 5, 0, 3};
    AreaArrayAppendCopy(&withRules->areas, &a);
    AreaArrayAppendCopy(&withRules->areas, &b);
    // This format has an area but no rule, so (9,9) must not be among the areas recorded.
    CondFormat* empty = NewCondFormat();
    Area c{9, 9, 9, 9};
    AreaArrayAppendCopy(&empty->areas, &c);
    GrowArrayAppend(&grid->condFormats, withRules);
    GrowArrayAppend(&grid->condFormats, empty);
    InvalidatedAreas.clear();
    RepaintConditionalFormatAreas();
    ASSERT_EQ(InvalidatedAreas.size(), 2u);
    EXPECT_EQ(InvalidatedAreas[0].firstRow, 1);
    EXPECT_EQ(InvalidatedAreas[1].lastColumn, 3);
    // The content is still the same grid with its formats; only the type keeps the repaint away.
    book->sheets.data[0]->type = SheetMacro; // only worksheets
    InvalidatedAreas.clear();
    RepaintConditionalFormatAreas();
    EXPECT_TRUE(InvalidatedAreas.empty());
    // The type is put back so that it agrees with the grid content again when the book is freed.
    book->sheets.data[0]->type = SheetWorksheet;

    WorkbookArrayFree(&OpenWorkbooks, 1);
    CurrentBook = -1;
    ResetAppHost();
}

} // namespace
