// Stored cells and their recalculated dependents as the sheet paints them.
#include "editing/storecell.h"
#include "grid_fixture.h"
#include "model/sheetgrid.h"

namespace {

using StoreCells = GridFixture;

double NumberAt(SheetGrid* g, i32 row, i32 col) {
    Cell* c = FindCell(g, row, col);
    return c != nullptr && c->value.tag == ValNumber ? c->value.number : -999;
}

TEST_F(StoreCells, TypedTextsBecomeValuesAndFormulasFollowTheirPrecedents) {
    StoreCellText({0, 0, 0, 0}, u"2", 0, 0);
    StoreCellText({0, 0, 1, 0}, u"=A1*3", 0, 0);
    StoreCellText({0, 0, 2, 0}, u"hello", 0, 0);
    StoreCellText({0, 0, 3, 0}, u"12", 0, 1); // forced text
    Area all{0, 3, 0, 0};
    RecalcAfterRangeChange(0, 0, &all);
    SheetGrid* g = Grid();
    EXPECT_EQ(NumberAt(g, 0, 0), 2);
    EXPECT_EQ(NumberAt(g, 1, 0), 6);
    ASSERT_NE(FindCell(g, 2, 0), nullptr);
    EXPECT_EQ(FindCell(g, 2, 0)->value.tag, u32(ValString));
    EXPECT_EQ(FindCell(g, 3, 0)->value.tag, u32(ValString));
    // Storing a new constant recalculates its dependent.
    Cell* scratch = NewCell();
    scratch->row = 0;
    scratch->column = 0;
    SetNumber(&scratch->value, 5);
    StoreCell(0, 0, scratch, 1, 0);
    FreeCell(&scratch);
    EXPECT_EQ(NumberAt(g, 1, 0), 15);
    EXPECT_EQ(g->cells.count, 4);
    EXPECT_TRUE(CellArrayIsSorted(&g->cells));
    // The painted sheet shows the recalculated value.
    Grid()->selection = Area{10, 10, 10, 10};
    Grid()->activeCell = CellPos{10, 10};
    Paint();
    const RECT r = CellClientRect(1, 0);
    int dark = 0;
    for (int y = r.top; y < r.bottom - 1; ++y)
        for (int x = r.left; x < r.right - 1; ++x) dark += (Pixel(x, y) & 0xFF) < 0x60;
    EXPECT_GT(dark, 5);
    ASSERT_NE(CellDisplayText(FindCell(g, 1, 0)), nullptr);
    EXPECT_EQ(std::u16string(CellDisplayText(FindCell(g, 1, 0))), u"15");
}

} // namespace
