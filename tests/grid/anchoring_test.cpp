// Drawing objects laid out over the grid, at the pixel.
#include "grid/anchoring.h"

#include "grid_fixture.h"
#include "model/columnruns.h"
#include "grid/selection.h"
#include "grid/objectview.h"
#include "model/drawinghelpers.h"
#include "model/validation.h"

namespace {

// Columns 64 pixels wide, rows 20 pixels high, at 96 dots per inch; sheet x
// of column c's left gridline is 64c - 1, y of row r's top gridline 20r - 1.
class Anchoring : public GridFixture {
  protected:
    void SetUp() override {
        GridFixture::SetUp();
        book->digitWidth = 7;
        book->defaultColumnWidth = 2340;
        Grid()->defaultRowHeight = 300;
        ASSERT_EQ(ColumnWidthPixels(0, 0, 0), 64);
        ASSERT_EQ(RowHeightPixels(0, 0, 0), 20);
    }

    DrawingObject* Add(i32 placement, AnchorCorner from, AnchorCorner to, i32 id = 1) {
        DrawingObject* o = NewDrawingObject();
        o->objectType = ObjShape;
        o->objectId = id;
        o->placement = placement;
        o->anchor[0] = from;
        o->anchor[1] = to;
        DrawingObjectArrayAppend(&Grid()->drawingObjects, o);
        LayoutObjectRect(0, 0, o);
        return o;
    }

    void SetColumnPixels(i32 col, i32 units) {
        ColumnProps p{units, 0, 2};
        ColumnRunArraySet(&Grid()->columnRuns, col, &p);
    }
    void HideRow(i32 row) {
        RowProps p{};
        p.hidden = 1;
        RowInfoArraySet(&Grid()->rows, row, &p);
    }
    void SetRowTwips(i32 row, i32 twips) {
        RowProps p{};
        p.height = twips;
        p.customHeight = 1;
        RowInfoArraySet(&Grid()->rows, row, &p);
    }
};

AnchorCorner At(i32 col, i32 row, i32 colFraction = 0, i32 rowFraction = 0) {
    return AnchorCorner{{col, colFraction}, {row, rowFraction}};
}

void ExpectRect(const RECT& r, i32 left, i32 top, i32 right, i32 bottom) {
    EXPECT_EQ(r.left, left);
    EXPECT_EQ(r.top, top);
    EXPECT_EQ(r.right, right);
    EXPECT_EQ(r.bottom, bottom);
}

TEST_F(Anchoring, WholeCellsCoverBothGridlines) {
    RECT r{};
    const AnchorCorner a[2] = {At(2, 3), At(0, 1)}; // reversed corners are put in order
    AnchorToRect(0, 0, a, &r);
    ExpectRect(r, -1, 19, 128, 60);
    const AnchorCorner half[2] = {At(1, 1, 512, 128), At(2, 2, 256, 64)};
    AnchorToRect(0, 0, half, &r);
    ExpectRect(r, 95, 29, 144, 45);
}

TEST_F(Anchoring, HiddenAndResizedRowsAndColumnsMoveAndStretch) {
    DrawingObject* shape = Add(PlaceMoveAndSize, At(1, 1), At(3, 5));
    ExpectRect(shape->rect, 63, 19, 192, 100);
    HideRow(2);
    SetRowTwips(3, 600);      // 40 pixels
    SetColumnPixels(1, 4680); // 128 pixels
    RelayoutObjects(0, 0);
    // Rows 1, 3, 4: 20 + 40 + 20; columns 1, 2: 128 + 64.
    ExpectRect(shape->rect, 63, 19, 256, 100);
    SetColumnPixels(0, 0); // column A hidden by zero width
    RelayoutObjects(0, 0);
    ExpectRect(shape->rect, -1, 19, 192, 100);
}

TEST_F(Anchoring, AnObjectOnAHiddenRowCollapsesToItsGridline) {
    DrawingObject* shape = Add(PlaceMoveAndSize, At(0, 2, 0, 64), At(1, 2, 0, 192));
    ExpectRect(shape->rect, -1, 44, 64, 55);
    HideRow(2);
    RelayoutObjects(0, 0);
    ExpectRect(shape->rect, -1, 39, 64, 40);
}

TEST_F(Anchoring, MoveOnlyFollowsItsCellAndKeepsItsSize) {
    DrawingObject* picture = Add(PlaceMoveOnly, At(2, 1), At(3, 3, 512));
    ExpectRect(picture->rect, 127, 19, 224, 60);
    SetColumnPixels(0, 4680);
    SetRowTwips(0, 600);
    RelayoutObjects(0, 0);
    ExpectRect(picture->rect, 191, 39, 288, 80);
}

TEST_F(Anchoring, FixedKeepsItsPixelsAndItsAnchorFollows) {
    DrawingObject* box = Add(PlaceFixed, At(2, 1), At(3, 3));
    box->rect = RECT{127, 19, 192, 60};
    SetColumnPixels(0, 4680);
    RelayoutObjects(0, 0);
    ExpectRect(box->rect, 127, 19, 192, 60);
    // x 127 is now the right gridline of the widened column 0.
    EXPECT_EQ(box->anchor[0].column.index, 0);
    EXPECT_EQ(box->anchor[0].column.fraction, 1024);
    // The anchors give back the very rectangle, also after further
    // re-layouts.
    for (i32 pass = 0; pass < 3; ++pass) {
        RECT again{};
        AnchorToRect(0, 0, box->anchor, &again);
        ExpectRect(again, 127, 19, 192, 60);
        RelayoutObjects(0, 0);
    }
    ExpectRect(box->rect, 127, 19, 192, 60);
}

// What the view remembers of the grid it last laid a sheet's objects out
// on belongs to that grid: a grid emptied and filled again (as a new grid
// that takes the place of a freed one) lays its objects out from their
// anchors, not as if the old grid had changed under them.
TEST_F(Anchoring, AGridMadeAgainLaysItsObjectsOutFromTheirAnchors) {
    Add(PlaceFixed, At(2, 1), At(3, 3));
    EXPECT_EQ(FollowGridGeometry(0, 0), 1);
    EXPECT_EQ(FollowGridGeometry(0, 0), 0);
    SheetGrid* g = Grid();
    ClearSheetGrid(g);
    g->options = GridUseBookColumnWidth;
    g->defaultRowHeight = 300;
    SetColumnPixels(0, 4680);
    // As a reader leaves it: the anchor from the file, no rectangle yet.
    DrawingObject* box = Add(PlaceFixed, At(2, 1, 100, 50), At(3, 3, 200, 60));
    box->rect = RECT{};
    EXPECT_EQ(FollowGridGeometry(0, 0), 1);
    EXPECT_EQ(box->anchor[0].column.index, 2);
    EXPECT_EQ(box->anchor[0].column.fraction, 100);
    EXPECT_EQ(box->anchor[0].row.index, 1);
    EXPECT_EQ(box->anchor[0].row.fraction, 50);
    RECT fromAnchors{};
    AnchorToRect(0, 0, box->anchor, &fromAnchors);
    ExpectRect(box->rect, fromAnchors.left, fromAnchors.top, fromAnchors.right, fromAnchors.bottom);
}

TEST_F(Anchoring, FilterButtonsAreSquaresAtTheCellsCorner) {
    DrawingObject* arrow = Add(PlaceCellButton, At(0, 0), At(1, 1));
    ExpectRect(arrow->rect, 47, 3, 64, 20); // 17 pixels: one default row at 96 dpi
    SetRowTwips(0, 150);                    // 10 pixels
    RelayoutObjects(0, 0);
    ExpectRect(arrow->rect, 53, -1, 64, 10); // 11: the bottom gridline too
    SetColumnPixels(0, 256 * 5 / 7);         // a column narrower than the row
    SetRowTwips(0, 300);
    RelayoutObjects(0, 0);
    EXPECT_EQ(arrow->rect.right - arrow->rect.left, arrow->rect.bottom - arrow->rect.top);
    EXPECT_EQ(arrow->rect.right - arrow->rect.left, ColumnWidthPixels(0, 0, 0) + 1);
}

TEST_F(Anchoring, TheValidationButtonSitsRightOfItsCell) {
    Grid()->dropDownObject = 9;
    DrawingObject* button = Add(PlaceCellButton, At(1, 1), At(2, 2), 9);
    ExpectRect(button->rect, 128, 23, 145, 40);
    EXPECT_EQ(button->anchor[1].column.index, 2);
    EXPECT_EQ(button->anchor[1].column.fraction, MulDivRound(17, 1024, 64));
}

TEST_F(Anchoring, CommentsSitBesideTheirCellAndKeepTheirSize) {
    DrawingObject* note = Add(PlaceFixed, At(0, 0), At(0, 0));
    note->objectType = ObjComment;
    note->noteRow = 2;
    note->noteColumn = 1;
    AnchorBesideCell(0, 0, note, 100, 30);
    EXPECT_EQ(note->anchor[0].column.index, 2);
    EXPECT_EQ(note->anchor[0].row.index, 2);
    LayoutObjectRect(0, 0, note);
    ExpectRect(note->rect, 127, 39, 228, 70);
    MoveCommentToCell(0, 0, 0, 6, 4);
    EXPECT_EQ(note->noteRow, 6);
    ExpectRect(note->rect, 319, 119, 420, 150);
    MoveCommentToCell(0, 0, 5, 1, 1); // no such object: nothing happens
}

TEST_F(Anchoring, ANewCommentBoxIsHiddenOneColumnRightOfItsCell) {
    const i32 index = AddCommentToCell(0, 0, 3, 1, u"Note");
    ASSERT_GE(index, 0);
    const DrawingObject* note = Grid()->drawingObjects.data[index];
    EXPECT_TRUE(IsDrawingObjectHidden(note));
    EXPECT_EQ(note->anchor[0].column.index, 2);
    EXPECT_EQ(note->anchor[0].column.fraction, 0);
    EXPECT_EQ(note->anchor[0].row.index, 3);
    // Laid out at once: its left edge on the gridline right of the cell,
    // sized to its text.
    RECT text{};
    MeasureTahomaText(&text, u"Note");
    ExpectRect(note->rect, 127, 59, 127 + text.right + 1, 59 + text.bottom + 1);
    InvalidateDrawingObject(index);
}

TEST_F(Anchoring, AutoFilterArrowsAreLaidOutWhenMade) {
    SetAutoFilterMode(Grid());
    const Area header{2, 2, 0, 1};
    ASSERT_TRUE(CreateAutoFilterButtons(0, 0, &header));
    ExpectRect(Grid()->drawingObjects.data[0]->rect, 47, 43, 64, 60);
    ExpectRect(Grid()->drawingObjects.data[1]->rect, 111, 43, 128, 60);
}

TEST_F(Anchoring, SelectingAListCellShowsItsArrowBesideIt) {
    DataValidation* v = NewDataValidation();
    v->rule.type = ValidateList;
    const Area cells{1, 3, 1, 1};
    AreaArrayAppendCopy(&v->areas, &cells);
    GrowArrayAppend(&Grid()->validations, v);
    SelectCell(2, 1, 0);
    ASSERT_EQ(Grid()->drawingObjects.count, 1);
    const DrawingObject* arrow = Grid()->drawingObjects.data[0];
    ExpectRect(arrow->rect, 128, 43, 145, 60);
    SelectCell(5, 1, 0);
    EXPECT_EQ(Grid()->drawingObjects.count, 0);
    EXPECT_EQ(Grid()->dropDownObject, 0u);
}

TEST_F(Anchoring, FileOffsetsInEmuBecomeFractions) {
    const i32 half = ColumnWidthEmu(0, 0, 3) / 2;
    AnchorCorner c{{3, half}, {4, 300 * 635 / 4}};
    AnchorOffsetsFromEmu(&c);
    EXPECT_EQ(c.column.fraction, 512);
    EXPECT_EQ(c.row.fraction, 64);
    HideRow(4);
    AnchorCorner hidden{{3, half}, {4, 1000}};
    AnchorOffsetsFromEmu(&hidden);
    EXPECT_EQ(hidden.row.fraction, 0);
}

TEST_F(Anchoring, CalloutPointersBecomeAdjustValues) {
    DrawingObject* callout = Add(PlaceMoveAndSize, At(1, 1), At(3, 5));
    const AnchorCorner box[2] = {At(1, 1), At(3, 5)};
    const AnchorCorner corners[2] = {At(1, 1), At(3, 5)};
    SetCalloutAdjustTwoPoints(0, 0, callout, corners, box);
    u32 v[4] = {};
    for (i32 i = 0; i < 4; ++i) GetShapeProp(callout, PropAdjust1 + i, &v[i]);
    EXPECT_EQ(v[0], 0u);
    EXPECT_EQ(v[1], 0u);
    EXPECT_EQ(v[2], 21600u);
    EXPECT_EQ(v[3], 21600u);

    // A pointer from the box's middle (x 127) to (x 255, y 119); the box
    // spans x 63..191 and y 19..99.
    const AnchorCorner pointer[2] = {At(2, 3), At(4, 6)};
    SetCalloutAdjustThreePoints(0, 0, callout, pointer, box);
    u32 bend = 0;
    GetShapeProp(callout, PropAdjust1 + 2, &bend);
    EXPECT_EQ(bend, u32(MulDivRound(127 + MulDivRound(128, 4, 9) - 63, 21600, 128)));
    SetCalloutAdjustFourPoints(0, 0, callout, pointer, box);
    u32 x = 0, y = 0;
    GetShapeProp(callout, PropAdjust1 + 2, &x);
    GetShapeProp(callout, PropAdjust1 + 3, &y);
    EXPECT_EQ(x, u32(MulDivRound(255 + 7 - 63, 21600, 128)));
    EXPECT_EQ(y, u32(MulDivRound((59 + 119) / 2 - 19, 21600, 80)));
}

TEST_F(Anchoring, TheTahomaFontIsAddedOnce) {
    const i32 count = book->fonts.count;
    const i32 a = GetTahomaFontIndex();
    EXPECT_EQ(book->fonts.count, count + 1);
    EXPECT_EQ(GetTahomaFontIndex(), a);
    RECT empty{}, text{};
    MeasureTahomaText(&empty, nullptr);
    ExpectRect(empty, 0, 0, 4, empty.bottom);
    MeasureTahomaText(&text, u"A comment that is long enough to wrap over several lines");
    EXPECT_GT(text.bottom, empty.bottom);
    EXPECT_LE(text.right, 16 * 7 + 4);
}

} // namespace
