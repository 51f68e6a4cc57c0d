// Dragging column and row borders in the headers: where a drag starts, the
// limits of the tracking line, the size stored at the release and its undo
// record.
#include "grid/headerresize.h"

#include "grid/anchoring.h"
#include "grid/mouse.h"
#include "grid/selection.h"
#include "model/undo.h"
#include "tests/grid/grid_fixture.h"

namespace {

struct HeaderDrag : GridFixture {
    void SetUp() override {
        GridFixture::SetUp();
        Grid()->defaultRowHeight = 255;
        Paint();
    }
    void TearDown() override {
        ClearUndoStack();
        GridFixture::TearDown();
    }
    LPARAM At(i32 x, i32 y) { return MAKELPARAM(x, y); }
    void Press(i32 x, i32 y) { MainWndLButtonDown(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, At(x, y)); }
    void Move(i32 x, i32 y) { MainWndMouseMove(hwnd, WM_MOUSEMOVE, MK_LBUTTON, At(x, y)); }
    void Release(i32 x, i32 y) { MainWndLButtonUp(hwnd, WM_LBUTTONUP, 0, At(x, y)); }
    i32 HeaderY() { return (Layout.headerTop + Layout.cellsTop) / 2; }
    i32 HeaderX() { return (Layout.left + Layout.cellsLeft) / 2; }
    RECT Cell(i32 row, i32 col) { return CellClientRect(row, col); }
    i32 Width(i32 col) { return ColumnWidthUnits(CurrentBook, 0, col); }
    i32 WidthPx(i32 col) { return ColumnWidthPixels(CurrentBook, 0, col); }
    void Drag(i32 x0, i32 y0, i32 x1, i32 y1) {
        Press(x0, y0);
        Move(x1, y1);
        Release(x1, y1);
    }
};

TEST_F(HeaderDrag, AColumnBorderDragStoresACustomWidthWithUndo) {
    const RECT b = Cell(0, 1);
    const i32 before = WidthPx(1);
    Drag(b.right - 2, HeaderY(), b.right + 30, HeaderY());
    EXPECT_EQ(WidthPx(1), before + 30);
    const ColumnProps* p = ColumnRunArrayGet(&Grid()->columnRuns, 1);
    EXPECT_EQ(p->flags & (ColumnCustomWidth | ColumnHidden | ColumnBestFit), ColumnCustomWidth);
    EXPECT_EQ(GetCapture(), nullptr);
    ASSERT_EQ(UndoStack.count, 1);
    const UndoRecord* r = UndoStack.data[0];
    EXPECT_EQ(r->code, UndoColumnWidth);
    const Area one{0, MaxRow, 1, 1};
    EXPECT_TRUE(AreasEqual(&r->snapshot.area, &one));
    // The selection is not touched by a border drag.
    EXPECT_EQ(Grid()->selection.firstColumn, 0);
}

TEST_F(HeaderDrag, WhereTheDragStarts) {
    // Just right of a left border: the previous shown column, skipping a
    // hidden one between.
    ColumnProps hidden = {Width(2), 0, ColumnHidden};
    ColumnRunArraySet(&Grid()->columnRuns, 2, &hidden);
    Paint();
    const RECT d = Cell(0, 3);
    Press(d.left + 2, HeaderY());
    EXPECT_TRUE(ColumnResize.active);
    EXPECT_EQ(ColumnResize.column, 1);
    Release(d.left + 2, HeaderY());
    // The first column of the pane has no border on its left.
    const RECT a = Cell(0, 0);
    Press(a.left + 1, HeaderY());
    EXPECT_FALSE(ColumnResize.active);
    Release(a.left + 1, HeaderY());
    // The middle of a header selects the column.
    const RECT e = Cell(0, 4);
    Press((e.left + e.right) / 2, HeaderY());
    EXPECT_FALSE(ColumnResize.active);
    Release((e.left + e.right) / 2, HeaderY());
    EXPECT_EQ(Grid()->selection.firstColumn, 4);
    EXPECT_EQ(Grid()->selection.lastRow, MaxRow);
    // Rows: just below a top border drags the row above.
    const RECT r3 = Cell(3, 0);
    Press(HeaderX(), r3.top + 1);
    EXPECT_TRUE(RowResize.active);
    EXPECT_EQ(RowResize.row, 2);
    Release(HeaderX(), r3.top + 1);
}

TEST_F(HeaderDrag, TheLineStaysWithinTheLimits) {
    const RECT b = Cell(0, 1);
    // Left of the column's left edge, and to zero width: the line stays and
    // the release stores the last valid width, so no column is hidden.
    Press(b.right - 1, HeaderY());
    Move(b.left + 10, HeaderY());
    const i32 valid = ColumnResize.width;
    Move(b.left - 5, HeaderY());
    Move(b.left, HeaderY());
    EXPECT_EQ(ColumnResize.width, valid);
    Release(b.left, HeaderY());
    EXPECT_EQ(Width(1), valid);
    EXPECT_FALSE(ColumnRunArrayGet(&Grid()->columnRuns, 1)->flags & ColumnHidden);
    // Beyond 255 characters the width stops growing.
    Press(Cell(0, 1).right - 1, HeaderY());
    Move(Cell(0, 1).right + 4000, HeaderY());
    EXPECT_LE(ColumnResize.width, kMaxDragWidth);
    Release(Cell(0, 1).right + 4000, HeaderY());
    EXPECT_LE(Width(1), kMaxDragWidth);
    // A row beyond 409 points likewise.
    const RECT r1 = Cell(1, 0);
    Press(HeaderX(), r1.bottom - 1);
    Move(HeaderX(), r1.bottom + 100);
    const i32 lastValid = RowResize.height;
    Move(HeaderX(), r1.bottom + 5000);
    Release(HeaderX(), r1.bottom + 5000);
    EXPECT_GT(lastValid, 255);
    EXPECT_EQ(RowHeightTwips(CurrentBook, 0, 1), lastValid);
}

TEST_F(HeaderDrag, ZoomTakesTheDistanceBack) {
    book->sheets.data[0]->zoom = 200;
    Paint();
    const RECT b = Cell(0, 1);
    Drag(b.right - 1, HeaderY(), b.left + 128, HeaderY());
    EXPECT_EQ(ColumnWidthPixels100(CurrentBook, 0, 1), 64);
    const RECT r = Cell(1, 0);
    Drag(HeaderX(), r.bottom - 1, HeaderX(), r.top + 40);
    EXPECT_EQ(RowHeightTwips(CurrentBook, 0, 1), PixelsYToTwips(20));
    const RowProps* p = RowInfoArrayGet(&Grid()->rows, 1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->customHeight, 1u);
    EXPECT_EQ(UndoStack.data[UndoStack.count - 1]->code, UndoRowHeight);
}

TEST_F(HeaderDrag, APressWithoutMovingStillStoresAndRecords) {
    const i32 before = Width(1);
    const RECT b = Cell(0, 1);
    Press(b.right - 1, HeaderY());
    Release(b.right - 1, HeaderY());
    EXPECT_EQ(Width(1), before);
    EXPECT_TRUE(ColumnRunArrayGet(&Grid()->columnRuns, 1)->flags & ColumnCustomWidth);
    EXPECT_EQ(UndoStack.count, 1);
}

TEST_F(HeaderDrag, WithWholeColumnsSelectedOnlyTheDraggedOneChanges) {
    const Area bd{0, MaxRow, 1, 3};
    SetSelection(&bd, 1, 0, 1, 0);
    const i32 b0 = Width(1), d0 = Width(3);
    const RECT c = Cell(0, 2);
    Drag(c.right - 1, HeaderY(), c.right + 25, HeaderY());
    EXPECT_EQ(Width(1), b0);
    EXPECT_EQ(Width(3), d0);
    EXPECT_NE(Width(2), b0);
    ASSERT_EQ(UndoStack.count, 1);
    EXPECT_TRUE(AreasEqual(&UndoStack.data[0]->snapshot.area, &bd));
    EXPECT_EQ(UndoStack.data[0]->snapshot.columnRuns.count, 1); // B:D, all with the defaults
}

// Objects anchored to cells follow a dragged border: an object on D2:E4
// moves right by what column B grew, one that keeps its pixels stays, and
// one on column A (before the border) keeps its place.
TEST_F(HeaderDrag, AnchoredObjectsFollowAWidenedColumn) {
    struct Case {
        i32 placement;
        i32 column;
        i32 moves;
    } cases[] = {{PlaceMoveAndSize, 3, 1}, {PlaceMoveOnly, 3, 1}, {PlaceFixed, 3, 0}, {PlaceMoveAndSize, 0, 0}};
    for (const Case& c : cases) {
        DrawingObject* o = NewDrawingObject();
        o->objectType = ObjShape;
        o->placement = c.placement;
        o->anchor[0] = AnchorCorner{{c.column, 0}, {1, 0}};
        o->anchor[1] = AnchorCorner{{c.column + 1, 0}, {3, 0}};
        ASSERT_TRUE(DrawingObjectArrayAppend(&Grid()->drawingObjects, o));
        LayoutObjectRect(CurrentBook, 0, o);
    }
    RECT before[4];
    for (i32 i = 0; i < 4; ++i) before[i] = Grid()->drawingObjects.data[i]->rect;
    const RECT b = Cell(0, 1);
    Drag(b.right - 2, HeaderY(), b.right + 30, HeaderY());
    for (i32 i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const RECT after = Grid()->drawingObjects.data[i]->rect;
        EXPECT_EQ(after.left, before[i].left + 30 * cases[i].moves);
        EXPECT_EQ(after.right - after.left, before[i].right - before[i].left);
        EXPECT_EQ(after.top, before[i].top);
    }
    // The fixed object's anchor followed its pixels back over the wider column.
    EXPECT_NE(Grid()->drawingObjects.data[2]->anchor[0].column.index, 3);
}

} // namespace
