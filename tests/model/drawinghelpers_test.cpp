// Drawing ids, filter queries and rectangle tests of the model.
#include <gtest/gtest.h>

#include "foundation/locale.h"
#include "foundation/memory.h"
#include "model/booklifecycle.h"
#include "model/definedname.h"
#include "model/drawinghelpers.h"
#include "model/tokens.h"
#include "model/undo.h"

namespace {

struct Drawing : ::testing::Test {
    void SetUp() override {
        SetEnglishLocaleDefaults();
        ASSERT_TRUE(CreateWorkbook(u"\\d.xlsx", 3));
    }
    void TearDown() override {
        ClearUndoStack();
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
    }
    static SheetGrid* Grid(i32 s) { return SheetGridOf(SheetAt(0, s)); }
};

TEST_F(Drawing, ANewDrawingIdFollowsTheLargestOfTheWorkbook) {
    Grid(0)->drawingId = 1;
    Grid(1)->drawingId = 3;
    EnsureSheetDrawingId(0, Grid(2));
    EXPECT_EQ(Grid(2)->drawingId, 4);
    EXPECT_EQ(ShapeIdFor(Grid(2)->drawingId, 1), 4097u);
    EnsureSheetDrawingId(0, Grid(2)); // kept once given
    EXPECT_EQ(Grid(2)->drawingId, 4);
}

TEST_F(Drawing, ASheetIsFilteredByAnActiveColumnOrAnAdvancedFilter) {
    EXPECT_EQ(IsSheetFiltered(0, 0), 0);
    SetAutoFilterMode(Grid(0));
    ASSERT_TRUE(AddEmptyAutoFilterColumn(0, 0));
    ASSERT_EQ(Grid(0)->filterColumns.count, 1);
    EXPECT_EQ(Grid(0)->filterColumns.data[0]->count, 10);
    EXPECT_EQ(IsSheetFiltered(0, 0), 0);
    Grid(0)->filterColumns.data[0]->condition1.kind = 6;
    EXPECT_EQ(IsSheetFiltered(0, 0), 1);
    SetAdvancedFilterMode(Grid(1));
    EXPECT_EQ(IsSheetFiltered(0, 1), 1);
}

TEST_F(Drawing, TheFilterDatabaseNameGivesItsArea) {
    Area a = {};
    EXPECT_EQ(GetFilterDatabaseArea(0, 1, &a), 0);
    DefinedName* n = NewDefinedName();
    const char16_t code[2] = {char16_t(BuiltinFilterDatabase + 1), 0};
    SetWideString(&n->name, code);
    n->scope = 2; // sheet 1
    n->flags = NameHidden;
    // Sheet2!$B$2:$D$9 as its token: extern sheet, rows 1 to 8, columns 1
    // to 3, all absolute.
    const u8 area3d[15] = {tArea3d, 0};
    ByteBufAppendBytes(&n->formula.bytes, area3d, 15);
    TokPutU32(&n->formula.bytes, 3, 1);
    TokPutU32(&n->formula.bytes, 7, 8);
    TokPutU16(&n->formula.bytes, 11, 1);
    TokPutU16(&n->formula.bytes, 13, 3);
    n->formula.tokenBytes = 15;
    DefinedNameArrayAppend(&BookAt(0)->names, n);
    ASSERT_EQ(GetFilterDatabaseArea(0, 1, &a), 1);
    const Area expected = {1, 8, 1, 3};
    EXPECT_TRUE(AreasEqual(&a, &expected));
    EXPECT_EQ(GetFilterDatabaseArea(0, 0, &a), 0);
}

TEST_F(Drawing, RectanglesIntersectOnlyWhenBothHaveArea) {
    const RECT a = {0, 0, 10, 10}, b = {5, 5, 20, 20}, empty = {3, 3, 3, 8}, apart = {11, 0, 12, 5};
    RECT out;
    EXPECT_EQ(IntersectRectangles(&out, &a, &b), 1);
    const RECT both = {5, 5, 10, 10};
    EXPECT_TRUE(RectanglesEqual(&out, &both));
    EXPECT_EQ(IntersectRectangles(&out, &a, &empty), 0);
    EXPECT_EQ(out.right, 0);
    EXPECT_EQ(IntersectRectangles(&out, &a, &apart), 0);
    EXPECT_TRUE(IsEmptyRectangle(&empty));
}

} // namespace
