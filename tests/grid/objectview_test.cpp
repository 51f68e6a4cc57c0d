// The list arrow and the input tip of the active cell on the screen, and
// the AutoFilter arrows beside it.
#include <gtest/gtest.h>

#include "drawing/shapeaccessors.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "grid/objectview.h"
#include "model/booklifecycle.h"
#include "model/drawinghelpers.h"
#include "model/sheetlists.h"
#include "model/undo.h"
#include "model/validation.h"
#include "tests/model/drawingobjects_fixture.h"

namespace {

using ObjectView = DrawingObjectsFixture;

TEST_F(ObjectView, TheListArrowAndInputTipFollowTheActiveCell) {
    AddListValidation(Area{1, 1, 1, 1}, u"Pick one");
    Grid()->activeCell = CellPos{1, 1};
    RefreshDrawingObjects();
    ASSERT_EQ(Grid()->drawingObjects.count, 1);
    const DrawingObject* arrow = At(0);
    EXPECT_EQ(arrow->validationList, 1);
    EXPECT_EQ(arrow->objectFlags, 0x2101u);
    EXPECT_EQ(arrow->dropLines, 8);
    EXPECT_EQ(arrow->anchor[0].column.index, 1);
    EXPECT_EQ(static_cast<u32>(arrow->objectId), Grid()->dropDownObject);
    EXPECT_EQ(Grid()->reservedDropDownId, Grid()->dropDownObject);
    EXPECT_TRUE(Grid()->inputTip.shown);
    EXPECT_EQ(Grid()->inputTip.words[1], 1u);
    const u32 reserved = Grid()->reservedDropDownId;

    // Off the validated cell: no arrow, no tip.
    Grid()->activeCell = CellPos{3, 3};
    RefreshDrawingObjects();
    EXPECT_EQ(Grid()->drawingObjects.count, 0);
    EXPECT_EQ(Grid()->dropDownObject, 0u);
    EXPECT_FALSE(Grid()->inputTip.shown);

    // Back on it: the reserved id is used again.
    Grid()->activeCell = CellPos{1, 1};
    RefreshDrawingObjects();
    ASSERT_EQ(Grid()->drawingObjects.count, 1);
    EXPECT_EQ(static_cast<u32>(At(0)->objectId), reserved);

    // A merged target takes its arrow at its last column.
    RemoveValidationDropDown();
    const Area merged{6, 7, 2, 4};
    AddMergedArea(Grid(), &merged);
    AddListValidation(Area{6, 7, 2, 4}, nullptr);
    Grid()->activeCell = CellPos{7, 3};
    RefreshDrawingObjects();
    ASSERT_EQ(Grid()->drawingObjects.count, 1);
    EXPECT_EQ(At(0)->anchor[0].column.index, 4);
    EXPECT_EQ(At(0)->anchor[0].row.index, 6);
}

TEST_F(ObjectView, AnAutoFilterGetsOneArrowAndColumnPerHeaderCell) {
    SetAutoFilterMode(Grid());
    const Area header{0, 0, 0, 3}; // A1:D1
    ASSERT_TRUE(CreateAutoFilterButtons(0, 0, &header));
    ASSERT_EQ(Grid()->drawingObjects.count, 4);
    ASSERT_EQ(Grid()->filterColumns.count, 4);
    for (i32 c = 0; c < 4; ++c) {
        const DrawingObject* arrow = At(c);
        EXPECT_EQ(arrow->objectType, ObjDropDown);
        EXPECT_EQ(arrow->placement, PlaceCellButton);
        EXPECT_EQ(arrow->anchor[0].column.index, c);
        EXPECT_EQ(arrow->anchor[1].column.index, c + 1);
        EXPECT_EQ(arrow->anchor[1].row.index, 1);
        EXPECT_EQ(arrow->validationList, 0);
        EXPECT_EQ(DrawingObjectOrdinal(Grid(), arrow->objectId), c);
        EXPECT_TRUE(IsCommentOrFilterArrow(arrow));
        EXPECT_EQ(Grid()->filterColumns.data[c]->top, 1);
        EXPECT_EQ(Grid()->filterColumns.data[c]->count, 10);
    }
    EXPECT_EQ(DrawingObjectOrdinal(Grid(), 999), 4);

    // Removing the filter keeps other objects and the validation arrow.
    AddShape(ObjRectangle, RECT{});
    Grid()->activeCell = CellPos{5, 1};
    AddListValidation(Area{5, 5, 1, 1}, nullptr);
    ShowValidationDropDown();
    ASSERT_EQ(Grid()->drawingObjects.count, 6);
    RemoveAutoFilter(Grid());
    EXPECT_FALSE(IsAnyFilterMode(Grid()));
    EXPECT_EQ(Grid()->filterColumns.count, 0);
    ASSERT_EQ(Grid()->drawingObjects.count, 2);
    EXPECT_EQ(At(0)->objectType, ObjRectangle);
    EXPECT_EQ(static_cast<u32>(At(1)->objectId), Grid()->dropDownObject);
}

} // namespace
