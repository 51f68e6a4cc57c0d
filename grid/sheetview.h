// Painting of the active sheet into the main window: headers, rows of
// cells with fill, borders, gridlines, text and its overflow, merged
// areas and the selection frame.
#pragma once

#include "platform/gdi.h"
#include "platform/window.h"

// The pixel edges of the main window's areas.
struct GridLayout {
    i32 viewTop, headerTop, cellsTop, cellsBottom, stripBottom, clientBottom;
    i32 left, cellsLeft, tabsLeft, tabsRight, cellsRight, clientRight;
};
extern GridLayout Layout;
extern i32 VScrollRangeDirty;
extern i32 HScrollRangeDirty;

// The height of the strip below the cells (tabs and horizontal scroll)
// and the width of the vertical scroll strip.
constexpr i32 kStripHeight = 16;
constexpr i32 kScrollWidth = 16;
// The sheet spinner left of the tabs.
constexpr i32 kTabScrollerWidth = 32;

// Lays out the areas of a client rectangle from viewTop down for the
// active sheet; keeps the last visible row and column of the sheet.
void LayoutSheetView(const RECT* client, i32 viewTop);
void PaintSheetView(HWND hwnd, HDC dc, const RECT* update);
void PaintColumnHeaders(HDC dc, i32 clipLeft, i32 clipRight);
i32 PaintColumnHeaderRun(HDC dc, i32 x, i32 first, i32 last, i32 clipLeft, i32 clipRight);
void PaintPaneRows(HDC dc, i32 clipTop, i32 clipBottom, i32 clipRight);
// The part of the client area the rows are painted into.
struct RowClip {
    i32 top, bottom, right;
};
// Rows first..last from y down; returns the y below the last one painted.
i32 PaintRowRun(HDC dc, i32 y, i32 first, i32 last, const RowClip& clip);
// One row's pixel band.
struct RowBand {
    i32 row;
    i32 top, bottom;
};
// Cells first..last of a row from x on; returns the x after the last one.
i32 PaintRowCells(HDC dc, i32 x, const RowBand& band, i32 first, i32 last, i32 clipRight);
// The client rectangle of a cell of the scrolling pane (empty when the
// cell lies above or left of it).
RECT CellClientRect(i32 row, i32 col);
// Repaints the cells of the main window.
void InvalidateGridRect();
