// Frozen panes' geometry: which rows and columns stay put above and left of
// the scrolling pane, where each pane lies in the window, and the mapping
// of sheet rectangles into every pane.  Relies on the sheet geometry and
// the window layout; the pane walk paints and hit-tests drawing objects and
// places the input tip's box and the comment windows in the pane that
// shows their cell.
#pragma once

#include "foundation/area.h"
#include "model/sheetgrid.h"
#include "platform/gdi.h"
#include "platform/wintypes.h"

// The pane state of a grid.  splitRow and splitColumn are the first row and
// column that scroll, 0 when nothing is frozen that way; frozenTop and
// frozenLeft the first row and column of the frozen pane; topRow and
// leftColumn the first row and column the scrolling pane shows.
struct PaneLayout {
    i32 frozenTop, frozenLeft;
    i32 splitRow, splitColumn;
    i32 topRow, leftColumn;
};
void GetPaneLayout(const SheetGrid* g, PaneLayout* out);
i32 PaneTopRow(const SheetGrid* g);
i32 PaneLeftColumn(const SheetGrid* g);

// Pixel height of the frozen rows and width of the frozen columns of the
// active sheet (0 without a split).
i32 FrozenRowsHeight(const SheetGrid* g);
i32 FrozenColumnsWidth(const SheetGrid* g);
// Client y of a row's cells (x of a column's) in the pane that shows it;
// 0 when the row lies above the frozen pane or scrolled off the top of the
// scrolling pane.
i32 RowClientTop(const SheetGrid* g, i32 row, i32* y);
i32 ColumnClientLeft(const SheetGrid* g, i32 col, i32* x);
// Lays out the areas of a client rectangle from viewTop down for the
// active sheet; keeps the last visible row and column of the sheet.
void LayoutSheetView(const RECT* client, i32 viewTop);
// The client rectangle of a cell of the scrolling pane (empty when the
// cell lies above or left of it).
RECT CellClientRect(i32 row, i32 col);
// Client pixels of an area of the active sheet over all the panes that show
// part of it, cut to the cells rectangle; empty when none of it shows.
RECT PaneAreaClientRect(const Area* area);

// Up to four panes in the order top-left, top-right, bottom-left,
// bottom-right (only those that exist).  rect is the pane's rectangle in
// client pixels, one pixel left of and above its cells; firstRow and
// firstColumn map sheet pixels into it.
struct PaneView {
    RECT rect;
    i32 firstRow, firstColumn;
};
i32 GetPaneViews(PaneView out[4]);

enum PaneOperation : i32 {
    kPanePaintObject = 0,
    kPaneInvalidate = 1,
    kPaneHitTest = 6,
    kPaneExcludeClip = 7,
    kPaneInputMessage = 8,
    kPaneCommentEditor = 9,
    kPaneCommentPopup = 10,
};
// Maps a rectangle in sheet pixels into every pane and runs the operation
// there; returns the sum of the panes' results.  kPaneHitTest stops at the
// first pane whose part holds the point in *extra and replaces *sheetRect
// by its client rectangle there.
i32 ForEachPaneRect(HDC dc, i32 mode, i32 object, RECT* sheetRect, const POINT* extra);
i32 PaneRectOperation(HDC dc, i32 mode, i32 object, const RECT* screen, const RECT* pane, const POINT* extra);
