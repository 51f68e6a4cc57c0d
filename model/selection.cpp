// Merged-cell stepping and the stylus drag of the selection.
#include "model/selection.h"

#include "foundation/shellservices.h"
#include "model/host.h"
#include "model/workbookopen.h"
#include "model/workbook.h"
#include "platform/window.h"

#include "grid/sheetview.h"

// The grid view's layout and pixel sizes, and the macro language's
// selection event, when they are linked.
extern GridLayout Layout __attribute__((weak));
// A weak function that nothing linked defines has a null address, so each of these is tested
// before it is called.
i32 RowHeightPixels(i32 book, i32 sheet, i32 row) __attribute__((weak));
i32 ColumnWidthPixels(i32 book, i32 sheet, i32 col) __attribute__((weak));
void FireSheetSelectionChange() __attribute__((weak));
void SetActiveSheetLeftColumn(i32 col) __attribute__((weak));
void SetSelection(const Area* area, i32 setActive, i32 row, i32 col, i32 scroll) __attribute__((weak));

// The timer that keeps a drag scrolling while the stylus stays outside the
// cells; its ticks replay the last point.
constexpr UINT_PTR kDragScrollTimer = 1;

// Zero at start, so moves are ignored until BeginDragSelection sets dragging.
DragSelectionState DragSelection = {};

// Both ends are inclusive: rows 2..4 and 4..6 overlap, 2..4 and 5..6 do not.
static i32 RowsOverlap(const Area* a, const Area* b) { return a->firstRow <= b->lastRow && a->lastRow >= b->firstRow; }
static i32 ColumnsOverlap(const Area* a, const Area* b) {
    return a->firstColumn <= b->lastColumn && a->lastColumn >= b->firstColumn;
}

// Passes repeat until one changes nothing, because growing over one merge can reach another listed
// earlier. With merges B (row 0, columns 1..2) and A (rows 1..3, columns 0..1), an area of rows
// 0..1 in column 0 misses B at first, grows over A to columns 0..1, and takes in B on the second
// pass.
void ExpandAreaToMergedCells(const SheetGrid* grid, Area* area) {
    for (i32 changed = 1; changed;) {
        changed = 0;
        for (i32 i = 0; i < grid->mergedAreas.count; ++i) {
            const Area* m = grid->mergedAreas.data[i];
            if (!RowsOverlap(m, area) || !ColumnsOverlap(m, area)) continue;
            Area grown = *area;
            if (m->firstRow < grown.firstRow) grown.firstRow = m->firstRow;
            if (m->lastRow > grown.lastRow) grown.lastRow = m->lastRow;
            if (m->firstColumn < grown.firstColumn) grown.firstColumn = m->firstColumn;
            if (m->lastColumn > grown.lastColumn) grown.lastColumn = m->lastColumn;
            // A merge already inside the area still overlaps it on each pass; only real growth may
            // set changed, or the loop would not end.
            if (!AreasEqual(&grown, area)) {
                *area = grown;
                changed = 1;
            }
        }
    }
}

void ExpandSelectionToMergedCells(SheetGrid* grid) { ExpandAreaToMergedCells(grid, &grid->selection); }

// Gives the last row of the merged block, not the row below it. Any merge touching the selection's
// columns counts, so overlapping ones chain: with merges on rows 2..4 and 4..7 in two selected
// columns, row 2 goes to 4 and then 7.
i32 SkipMergedRowsDown(const SheetGrid* grid, i32 row) {
    for (i32 moved = 1; moved;) {
        moved = 0;
        for (i32 i = 0; i < grid->mergedAreas.count; ++i) {
            const Area* m = grid->mergedAreas.data[i];
            // The strict test on lastRow means each move goes further down, which ends the loop.
            if (ColumnsOverlap(m, &grid->selection) && m->firstRow <= row && m->lastRow > row) {
                row = m->lastRow;
                moved = 1;
            }
        }
    }
    return row;
}

// The mirror of SkipMergedRowsDown: with the same two merges, row 7 goes to 4 and then 2.
i32 SkipMergedRowsUp(const SheetGrid* grid, i32 row) {
    for (i32 moved = 1; moved;) {
        moved = 0;
        for (i32 i = 0; i < grid->mergedAreas.count; ++i) {
            const Area* m = grid->mergedAreas.data[i];
            if (ColumnsOverlap(m, &grid->selection) && m->firstRow < row && m->lastRow >= row) {
                row = m->firstRow;
                moved = 1;
            }
        }
    }
    return row;
}

// Here the selection's rows decide which merges count, and the result is the block's last column.
i32 SkipMergedColumns(const SheetGrid* grid, i32 col) {
    for (i32 moved = 1; moved;) {
        moved = 0;
        for (i32 i = 0; i < grid->mergedAreas.count; ++i) {
            const Area* m = grid->mergedAreas.data[i];
            if (RowsOverlap(m, &grid->selection) && m->firstColumn <= col && m->lastColumn > col) {
                col = m->lastColumn;
                moved = 1;
            }
        }
    }
    return col;
}

i32 SkipMergedColumnsLeft(const SheetGrid* grid, i32 col) {
    for (i32 moved = 1; moved;) {
        moved = 0;
        for (i32 i = 0; i < grid->mergedAreas.count; ++i) {
            const Area* m = grid->mergedAreas.data[i];
            if (RowsOverlap(m, &grid->selection) && m->firstColumn < col && m->lastColumn >= col) {
                col = m->firstColumn;
                moved = 1;
            }
        }
    }
    return col;
}

// Walks the frozen pane's rows (columns) and then the scrolling ones from
// the first visible until the edge passes the coordinate.
static i32 IndexAtCoordinate(i32 coordinate, i32 rows) {
    const Workbook* b = ActiveBook();
    const SheetGrid* g = ActiveGrid();
    if (b == nullptr || g == nullptr || &Layout == nullptr) return 0;
    i32 (*size)(i32, i32, i32) = rows ? RowHeightPixels : ColumnWidthPixels;
    if (size == nullptr) return 0;
    const i32 limit = rows ? 1048575 : 16383;
    i32 edge = rows ? Layout.cellsTop : Layout.cellsLeft;
    if (GetFrozenPanes(g)) {
        const i32 first = rows ? g->paneOrigins[0].row : g->paneOrigins[0].column;
        const i32 scrolling = rows ? g->paneOrigins[1].row : g->paneOrigins[1].column;
        for (i32 i = first; i < scrolling; ++i) {
            // edge is the far pixel edge of index i. With cells starting at 20 and rows 15 high, y
            // 34 is in the first row and y 35 in the second. A coordinate before the cells gives
            // the first index.
            edge += size(CurrentBook, b->activeSheet, i);
            if (coordinate < edge) return i;
        }
    }
    // The edge carries on from the frozen part, while indexes scrolled out of view between the two
    // parts are skipped.
    const i32 start = rows ? g->visibleArea.firstRow : g->visibleArea.firstColumn;
    for (i32 i = start; i <= limit; ++i) {
        edge += size(CurrentBook, b->activeSheet, i);
        if (coordinate < edge) return i;
    }
    // One past the last index means the coordinate lies beyond the sheet's end; IndexAt clamps it.
    return limit + 1;
}

i32 RowAtY(i32 y) { return IndexAtCoordinate(y, 1); }
i32 ColumnAtX(i32 x) { return IndexAtCoordinate(x, 0); }

// Mode 1 changes only the rows, mode 2 only the columns, any other value both. The ends are put in
// order: anchor row 5 and row 2 give 2..5.
void ExtendSelectionToCell(i32 row, i32 col, i32 mode, const CellPos* anchor, Area* selection) {
    if (mode != 2) {
        selection->firstRow = anchor->row < row ? anchor->row : row;
        selection->lastRow = anchor->row < row ? row : anchor->row;
    }
    if (mode != 1) {
        selection->firstColumn = anchor->column < col ? anchor->column : col;
        selection->lastColumn = anchor->column < col ? col : anchor->column;
    }
}

// Keeps the selection as it stands now, so that EndDragSelection can tell whether the drag changed
// it. The capture keeps pointer messages coming when the pointer leaves the window.
void BeginDragSelection(i32 mode) {
    DragSelection.dragging = 1;
    DragSelection.mode = mode;
    const SheetGrid* g = ActiveGrid();
    DragSelection.startSelection = g != nullptr ? g->selection : Area{};
    if (MainWindow != nullptr) SetCapture(MainWindow);
}

namespace {

// One axis of the drag: rows (y, top row) or columns (x, left column).
struct DragAxis {
    i32 rows;
    i32 coordinate;
    // Pixels, with the end exclusive: a coordinate equal to cellsEnd is already outside.
    i32 cellsStart, cellsEnd;
    i32 frozenFirst;  // the frozen pane's first index (the scroll position without one)
    i32 split;        // the first scrolling index, 0 when nothing is frozen
    i32 visibleFirst, visibleLast;
    i32 limit;
};

// Reads Layout unchecked, so the caller must know that it is linked.
DragAxis AxisOf(const SheetGrid* g, i32 rows, i32 coordinate) {
    DragAxis a{};
    a.rows = rows;
    a.coordinate = coordinate;
    a.cellsStart = rows ? Layout.cellsTop : Layout.cellsLeft;
    a.cellsEnd = rows ? Layout.cellsBottom : Layout.cellsRight;
    const i32 origin = rows ? g->paneOrigins[0].row : g->paneOrigins[0].column;
    const i32 second = rows ? g->paneOrigins[1].row : g->paneOrigins[1].column;
    a.visibleFirst = rows ? g->visibleArea.firstRow : g->visibleArea.firstColumn;
    a.visibleLast = rows ? g->visibleArea.lastRow : g->visibleArea.lastColumn;
    // Panes may be frozen on one axis only: origins at row 0 and row 3, both in column 0, give
    // split 3 for rows and 0 for columns.
    const i32 frozen = GetFrozenPanes(g) && second > origin;
    a.frozenFirst = frozen ? origin : a.visibleFirst;
    a.split = frozen ? second : 0;
    a.limit = rows ? 1048575 : 16383;
    return a;
}

i32 PrevShown(const SheetGrid* g, const DragAxis& a, i32 index, i32* out) {
    return a.rows ? PrevShownRow(g, index, out) : PrevShownColumn(g, index, out);
}
i32 NextShown(const SheetGrid* g, const DragAxis& a, i32 index, i32* out) {
    return a.rows ? NextShownRow(g, index, out) : NextShownColumn(g, index, out);
}
void ScrollTo(const DragAxis& a, i32 index) {
    if (a.rows) {
        Host.SetActiveSheetTopRow(index);
    } else if (SetActiveSheetLeftColumn != nullptr) {
        SetActiveSheetLeftColumn(index);
    }
}
i32 IndexAt(const DragAxis& a) {
    const i32 i = a.rows ? RowAtY(a.coordinate) : ColumnAtX(a.coordinate);
    return i > a.limit ? a.limit : i;
}

// The index the drag reaches on one axis, scrolling the sheet on the way;
// reach is how far the selection already goes.  Sets *scrolled.
i32 DragTarget(const SheetGrid* g, DragAxis a, i32 reach, i32* scrolled) {
    i32 before = 0;
    if (a.coordinate < a.cellsStart) {
        if (!PrevShown(g, a, a.visibleFirst, &before)) return a.frozenFirst;
        if (before < a.split) return a.frozenFirst;
        // The selection still ends in the scrolling part, so it goes back one shown index at a
        // time: with split 3, visibleFirst 10 and reach 12, the sheet scrolls to 9 and 9 is
        // returned, if row 9 is shown.
        if (reach >= a.split) {
            ScrollTo(a, before);
            *scrolled = 1;
            return before;
        }
        ScrollTo(a, a.split);
        return a.frozenFirst;
    }
    if (a.coordinate >= a.cellsEnd) {
        if (reach < a.split) {
            ScrollTo(a, a.split);
            a.visibleFirst = a.split;
        }
        i32 next = 0, top = 0;
        // The view and the selection each advance by one shown index: with 10..29 visible and
        // nothing hidden, the top becomes 11 and the target 30. At the sheet's end the target
        // stays at visibleLast.
        if (NextShown(g, a, a.visibleLast, &next) && NextShown(g, a, a.visibleFirst, &top)) {
            ScrollTo(a, top);
            *scrolled = 1;
            return next;
        }
        return a.visibleLast;
    }
    i32 target = IndexAt(a);
    if (a.split > 0) {
        // A drag from the scrolling part onto the frozen pane first scrolls back step by step; a
        // frozen index is taken only once no shown index from split on is left above the view.
        if (target < a.split && reach >= a.split && PrevShown(g, a, a.visibleFirst, &before) && before >= a.split) {
            ScrollTo(a, before);
            *scrolled = 1;
            return before;
        }
        // Leaving the frozen pane while the sheet is scrolled would jump over the indexes out of
        // view. The scrolling part returns to split first, and the index is read again because the
        // same pixel may now show another one.
        if (reach < a.split && target >= a.split && a.visibleFirst != a.split) {
            ScrollTo(a, a.split);
            target = IndexAt(a);
        }
    }
    return target;
}

}  // namespace

i32 ExtendSelectionByDrag(const SheetGrid* grid, i32 x, i32 y, i32 mode, const CellPos* anchor, Area* selection) {
    if (grid == nullptr || &Layout == nullptr) return 0;
    i32 scrolled = 0;
    if (mode != 2) {
        const i32 target = DragTarget(grid, AxisOf(grid, 1, y), selection->lastRow, &scrolled);
        selection->firstRow = anchor->row < target ? anchor->row : target;
        selection->lastRow = anchor->row < target ? target : anchor->row;
    }
    if (mode != 1) {
        const i32 target = DragTarget(grid, AxisOf(grid, 0, x), selection->lastColumn, &scrolled);
        selection->firstColumn = anchor->column < target ? anchor->column : target;
        selection->lastColumn = anchor->column < target ? target : anchor->column;
    }
    // x goes in the low 16 bits and y in the high; the masks keep a negative value within its
    // half. The point (-5, 40) is 0x0028FFFB, so a reader must sign-extend each half.
    DragSelection.lastPoint = static_cast<u32>(x & 0xFFFF) | (static_cast<u32>(y & 0xFFFF) << 16);
    if (MainWindow != nullptr) {
        // The timer is armed anew only when this step scrolled, so the repeats stop by themselves
        // once nothing more scrolls.
        KillTimer(MainWindow, kDragScrollTimer);
        DragSelection.timer = 0;
        if (scrolled) DragSelection.timer = SetTimer(MainWindow, kDragScrollTimer, 250, nullptr);
    }
    return scrolled;
}

void DragSelectionMove(i32 x, i32 y) {
    SheetGrid* g = ActiveGrid();
    if (!DragSelection.dragging || g == nullptr) return;
    // The work is done on a copy, so the old selection is still there to compare. Scrolling and
    // the timer are handled even when the area comes out the same.
    Area next = g->selection;
    const CellPos anchor = g->activeCell;
    ExtendSelectionByDrag(g, x, y, DragSelection.mode, &anchor, &next);
    if (AreasEqual(&next, &g->selection)) return;
    if (SetSelection != nullptr) {
        SetSelection(&next, 0, 0, 0, 0);
        return;
    }
    g->selection = next;
    Host.InvalidateGridRect();
}

void EndDragSelection() {
    if (MainWindow != nullptr) {
        ReleaseCapture();
        KillTimer(MainWindow, kDragScrollTimer);
    }
    DragSelection.timer = 0;
    // Cleared before the event fires, so a DragSelectionMove called from a handler does nothing.
    DragSelection.dragging = 0;
    const SheetGrid* g = ActiveGrid();
    // The event comes once per drag, and not at all when the drag ends on the selection it began
    // with.
    if (g != nullptr && !AreasEqual(&g->selection, &DragSelection.startSelection) &&
        FireSheetSelectionChange != nullptr)
        FireSheetSelectionChange();
}
