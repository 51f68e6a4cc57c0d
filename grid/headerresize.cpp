// Column and row header resizing.
#include "grid/headerresize.h"

#include "foundation/area.h"
#include "formula/recalc.h"
#include "grid/anchoring.h"
#include "grid/gdiprims.h"
#include "grid/geometry.h"
#include "grid/gridlayout.h"
#include "model/celldisplay.h"
#include "model/host.h"
#include "model/selection.h"
#include "model/sheet.h"
#include "model/undo.h"
#include "model/units.h"
#include "model/workbook.h"
#include "model/workbookopen.h"
#include "foundation/shellservices.h"
#include "platform/window.h"

ColumnResizeState ColumnResize = {};
RowResizeState RowResize = {};

namespace {

i32 ActiveSheetIndexOf() { return ActiveBook() != nullptr ? ActiveBook()->activeSheet : 0; }

i32 TopRow(const SheetGrid* g) { return g->visibleArea.firstRow; }
i32 LeftColumn(const SheetGrid* g) { return g->visibleArea.firstColumn; }

// The window x of a column's left edge in the scrolling pane.
i32 ColumnLeftX(i32 col) {
    const SheetGrid* g = ActiveGrid();
    return Layout.cellsLeft + ColumnToX(CurrentBook, ActiveSheetIndexOf(), col, 0) -
           ColumnToX(CurrentBook, ActiveSheetIndexOf(), LeftColumn(g), 0);
}
i32 RowTopY(i32 row) {
    const SheetGrid* g = ActiveGrid();
    return Layout.cellsTop + RowToY(CurrentBook, ActiveSheetIndexOf(), row, 0) -
           RowToY(CurrentBook, ActiveSheetIndexOf(), TopRow(g), 0);
}

void InvalidateLine(const RECT* r) {
    if (MainWindow != nullptr) InvalidateRect(MainWindow, r, FALSE);
}

void Finish() {
    if (Workbook* b = ActiveBook()) b->dirty = 1;
    Host.RefreshMainWindow();
    // The sheet's drawing objects follow the new column width or row
    // height: those anchored to cells move (and size) with them.
    RelayoutObjects(CurrentBook, ActiveSheetIndexOf());
}

} // namespace

void InvalidateColumnResizeLine() {
    const RECT r = {ColumnResize.lastX - 2, Layout.headerTop, ColumnResize.lastX + 1, Layout.cellsBottom};
    InvalidateLine(&r);
}

void InvalidateRowResizeLine() {
    const RECT r = {Layout.left, RowResize.lastY - 1, Layout.cellsRight, RowResize.lastY + 2};
    InvalidateLine(&r);
}

void ColumnResizeBegin(i32 column, i32 x) {
    ColumnResize.active = 1;
    ColumnResize.column = column;
    ColumnResize.width = ColumnWidthUnits(CurrentBook, ActiveSheetIndexOf(), column);
    ColumnResize.anchorX = x - ColumnWidthPixels(CurrentBook, ActiveSheetIndexOf(), column);
    ColumnResize.lastX = x;
    ColumnResize.moved = 0;
    InvalidateColumnResizeLine();
    if (MainWindow != nullptr) SetCapture(MainWindow);
}

void ColumnResizeMove(i32 x) {
    if (!ColumnResize.active) return;
    if (x > ColumnResize.anchorX) {
        const i32 units = PixelsToColumnUnits(CurrentBook, ActiveSheetIndexOf(), x - ColumnResize.anchorX);
        if (units >= 1 && units <= kMaxDragWidth && units != ColumnResize.width) {
            InvalidateColumnResizeLine();
            ColumnResize.width = units;
            ColumnResize.lastX = x;
            InvalidateColumnResizeLine();
        }
    }
    ColumnResize.moved = 1;
}

void ColumnResizeEnd() {
    if (!ColumnResize.active) return;
    ReleaseCapture();
    ColumnResize.active = 0;
    InvalidateColumnResizeLine();
    SheetGrid* g = ActiveGrid();
    if (g == nullptr) return;
    const i32 col = ColumnResize.column;
    // With whole columns selected that hold the dragged one, undo puts all
    // of them back, though only the dragged column changes.
    Area undo{0, MaxRow, col, col};
    if (IsWholeColumnArea(&g->selection) && col >= g->selection.firstColumn && col <= g->selection.lastColumn) {
        undo.firstColumn = g->selection.firstColumn;
        undo.lastColumn = g->selection.lastColumn;
    }
    // Without its record the column keeps its width.
    if (!PushAreaUndoWithColumns(UndoColumnWidth, CurrentBook, ActiveSheetIndexOf(), &undo)) return;
    ColumnProps props = *ColumnRunArrayGet(&g->columnRuns, col);
    props.width = ColumnResize.width;
    props.flags = (props.flags & ~(ColumnHidden | ColumnCustomWidth | ColumnBestFit)) | ColumnCustomWidth;
    ColumnRunArraySet(&g->columnRuns, col, &props);
    const Area whole{0, MaxRow, col, col};
    MarkActiveAreaCellsCalculated(&whole);
    if (!ColumnResize.moved) RecalcAll(1);
    Finish();
}

void RowResizeBegin(i32 row, i32 y) {
    RowResize.active = 1;
    RowResize.row = row;
    RowResize.height = RowHeightTwips(CurrentBook, ActiveSheetIndexOf(), row);
    RowResize.anchorY = y - RowHeightPixels(CurrentBook, ActiveSheetIndexOf(), row);
    RowResize.lastY = y;
    RowResize.moved = 0;
    InvalidateRowResizeLine();
    if (MainWindow != nullptr) SetCapture(MainWindow);
}

void RowResizeMove(i32 y) {
    if (!RowResize.active) return;
    if (y > RowResize.anchorY) {
        i32 distance = y - RowResize.anchorY;
        const Sheet* s = ActiveSheetOf(ActiveBook());
        const i32 zoom = s != nullptr ? s->zoom : 100;
        if (zoom != 100 && zoom > 0) distance = MulDivRound(distance, 100, zoom);
        const i32 twips = PixelsYToTwips(distance);
        if (twips >= 1 && twips <= kMaxDragHeight && twips != RowResize.height) {
            InvalidateRowResizeLine();
            RowResize.height = twips;
            RowResize.lastY = y;
            InvalidateRowResizeLine();
        }
    }
    RowResize.moved = 1;
}

void RowResizeEnd() {
    if (!RowResize.active) return;
    ReleaseCapture();
    RowResize.active = 0;
    InvalidateRowResizeLine();
    SheetGrid* g = ActiveGrid();
    if (g == nullptr) return;
    const i32 row = RowResize.row;
    Area undo{row, row, 0, MaxColumn};
    if (IsWholeRowArea(&g->selection) && row >= g->selection.firstRow && row <= g->selection.lastRow) {
        undo.firstRow = g->selection.firstRow;
        undo.lastRow = g->selection.lastRow;
    }
    // Without its record the row keeps its height.
    if (!PushAreaUndoWithRows(UndoRowHeight, CurrentBook, ActiveSheetIndexOf(), &undo)) return;
    RowProps props = {};
    GetRowRecord(g, row, &props);
    props.height = RowResize.height;
    props.customHeight = 1;
    props.hidden = 0;
    RowInfoArraySet(&g->rows, row, &props);
    const Area whole{row, row, 0, MaxColumn};
    MarkActiveAreaCellsCalculated(&whole);
    if (!RowResize.moved) RecalcAll(1);
    Finish();
}

i32 ColumnBorderAt(i32 column, i32 x, i32* edge) {
    const SheetGrid* g = ActiveGrid();
    if (g == nullptr) return -1;
    const i32 left = ColumnLeftX(column);
    const i32 right = left + ColumnWidthPixels(CurrentBook, ActiveSheetIndexOf(), column);
    if (x - left < 4) {
        // The border left of the tapped column belongs to the nearest shown
        // column before it; the first column of the pane has none.
        i32 prev = column;
        if (column <= LeftColumn(g) || !PrevShownColumn(g, column, &prev) || prev < LeftColumn(g)) return -1;
        if (edge != nullptr) *edge = left;
        return prev;
    }
    if (right - x < 6) {
        if (edge != nullptr) *edge = right;
        return column;
    }
    return -1;
}

i32 RowBorderAt(i32 row, i32 y, i32* edge) {
    const SheetGrid* g = ActiveGrid();
    if (g == nullptr) return -1;
    const i32 top = RowTopY(row);
    const i32 bottom = top + RowHeightPixels(CurrentBook, ActiveSheetIndexOf(), row);
    if (y - top < 3) {
        i32 prev = row;
        if (row <= TopRow(g) || !PrevShownRow(g, row, &prev) || prev < TopRow(g)) return -1;
        if (edge != nullptr) *edge = top;
        return prev;
    }
    if (bottom - y < 5) {
        if (edge != nullptr) *edge = bottom;
        return row;
    }
    return -1;
}

i32 BeginColumnResizeAt(i32 column, i32 x) {
    i32 edge = 0;
    const i32 target = ColumnBorderAt(column, x, &edge);
    if (target < 0) return 0;
    ColumnResizeBegin(target, edge);
    return 1;
}

i32 BeginRowResizeAt(i32 row, i32 y) {
    i32 edge = 0;
    const i32 target = RowBorderAt(row, y, &edge);
    if (target < 0) return 0;
    RowResizeBegin(target, edge);
    return 1;
}

void PaintResizeLines(HDC dc) {
    if (!RowResize.active && !ColumnResize.active) return;
    SaveDC(dc);
    IntersectClipRect(dc, Layout.cellsLeft, Layout.cellsTop, Layout.cellsRight, Layout.cellsBottom);
    if (RowResize.active)
        for (i32 y = RowResize.lastY - 1; y <= RowResize.lastY + 1; ++y)
            DrawXorLine(dc, Layout.left, y, Layout.cellsRight - 1, y);
    if (ColumnResize.active)
        for (i32 x = ColumnResize.lastX - 2; x <= ColumnResize.lastX; ++x)
            DrawXorLine(dc, x, Layout.headerTop, x, Layout.cellsBottom);
    RestoreDC(dc, -1);
}
