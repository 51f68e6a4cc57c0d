// Frozen panes' geometry: which rows and columns stay put above and left of
// the scrolling pane, where each pane lies in the window, and the pane walk
// that maps a sheet rectangle into every pane and runs one operation there
// (painting, invalidating and hit-testing objects, excluding them from the
// clip, the input tip's box and the comment windows).  Relies on the sheet
// geometry, the window layout, the object painter and handles, and the
// input tip's and comment windows' per-pane pieces.
#include "grid/panegeometry.h"

#include "drawing/objectpaint.h"
#include "drawing/shapeaccessors.h"
#include "foundation/shellservices.h"
#include "grid/commentwindow.h"
#include "grid/gdiprims.h"
#include "grid/geometry.h"
#include "grid/gridlayout.h"
#include "grid/inputtip.h"
#include "grid/objecthandles.h"
#include "model/appoptions.h"
#include "model/drawingobject.h"
#include "model/units.h"
#include "model/workbook.h"

namespace {

i32 RowY(i32 row) { return RowToY(CurrentBook, ActiveSheetIndex(), row, 0); }
i32 ColumnX(i32 col) { return ColumnToX(CurrentBook, ActiveSheetIndex(), col, 0); }

// One band of rows (or columns) of the window: its indexes and where its
// first cell starts.
struct Band {
    i32 first, last, start;
};

// The frozen band (when there is a split) and the scrolling band along one
// axis; returns how many.
i32 Bands(const SheetGrid* g, bool rows, Band out[2]) {
    PaneLayout p;
    GetPaneLayout(g, &p);
    const i32 split = rows ? p.splitRow : p.splitColumn;
    const i32 cells = rows ? Layout.cellsTop : Layout.cellsLeft;
    i32 n = 0;
    if (split > 0) out[n++] = Band{rows ? p.frozenTop : p.frozenLeft, split - 1, cells};
    const i32 frozen = rows ? FrozenRowsHeight(g) : FrozenColumnsWidth(g);
    const i32 last = rows ? g->visibleArea.lastRow + 1 : g->visibleArea.lastColumn + 1;
    out[n++] = Band{rows ? p.topRow : p.leftColumn, last, cells + frozen};
    return n;
}

bool IsLine(const RECT* r) { return r->left == r->right || r->top == r->bottom; }

// The part of r inside the pane; a line (no width or no height) keeps its
// extent across.
bool ClipToPane(const RECT* r, const RECT* pane, RECT* out) {
    if (IsLine(r)) {
        *out =
            RECT{r->left > pane->left ? r->left : pane->left, r->top > pane->top ? r->top : pane->top,
                 r->right < pane->right ? r->right : pane->right, r->bottom < pane->bottom ? r->bottom : pane->bottom};
        return out->left <= out->right && out->top <= out->bottom;
    }
    return IntersectRect(out, r, pane) != 0;
}

} // namespace

void GetPaneLayout(const SheetGrid* g, PaneLayout* out) {
    *out = PaneLayout{};
    if (g == nullptr) return;
    const bool frozen = GetFrozenPanes(g) != 0;
    out->frozenTop = g->paneOrigins[0].row;
    out->frozenLeft = g->paneOrigins[0].column;
    if (frozen && g->paneOrigins[1].row > out->frozenTop) out->splitRow = g->paneOrigins[1].row;
    if (frozen && g->paneOrigins[1].column > out->frozenLeft) out->splitColumn = g->paneOrigins[1].column;
    // Without frozen panes the first pane origin is the scroll position.
    out->topRow = frozen ? g->visibleArea.firstRow : g->paneOrigins[0].row;
    out->leftColumn = frozen ? g->visibleArea.firstColumn : g->paneOrigins[0].column;
    if (out->topRow < out->splitRow) out->topRow = out->splitRow;
    if (out->leftColumn < out->splitColumn) out->leftColumn = out->splitColumn;
}

i32 PaneTopRow(const SheetGrid* g) {
    PaneLayout p;
    GetPaneLayout(g, &p);
    return p.topRow;
}

i32 PaneLeftColumn(const SheetGrid* g) {
    PaneLayout p;
    GetPaneLayout(g, &p);
    return p.leftColumn;
}

i32 FrozenRowsHeight(const SheetGrid* g) {
    PaneLayout p;
    GetPaneLayout(g, &p);
    return p.splitRow > 0 ? RowY(p.splitRow) - RowY(p.frozenTop) : 0;
}

i32 FrozenColumnsWidth(const SheetGrid* g) {
    PaneLayout p;
    GetPaneLayout(g, &p);
    return p.splitColumn > 0 ? ColumnX(p.splitColumn) - ColumnX(p.frozenLeft) : 0;
}

// The client offset of row or column at (rows says which) in the band that
// shows it; 0 when it lies before the scrolled band's first.
static i32 ClientOffset(const SheetGrid* g, bool rows, i32 at, i32* offset) {
    Band bands[2];
    const i32 n = Bands(g, rows, bands);
    i32 (*const edge)(i32) = rows ? RowY : ColumnX;
    for (i32 i = 0; i < n; ++i) {
        const bool frozen = n == 2 && i == 0;
        if (frozen && at > bands[i].last) continue;
        if (at < bands[i].first) return 0;
        *offset = bands[i].start + edge(at) - edge(bands[i].first);
        return 1;
    }
    return 0;
}

i32 RowClientTop(const SheetGrid* g, i32 row, i32* y) { return ClientOffset(g, true, row, y); }

i32 ColumnClientLeft(const SheetGrid* g, i32 col, i32* x) { return ClientOffset(g, false, col, x); }

void LayoutSheetView(const RECT* client, i32 viewTop) {
    GridLayout& l = Layout;
    l.left = client->left;
    l.clientRight = client->right;
    l.viewTop = l.headerTop = viewTop;
    l.clientBottom = client->bottom;
    l.stripBottom = client->bottom;
    // The cells take the room of a scroll bar the workbook hides; the strip
    // below them goes when it holds neither tabs nor a scroll bar, and the
    // tabs take the whole strip when the scroll bar is hidden.
    const Workbook* b = ActiveBook();
    const bool grid = ActiveGrid() != nullptr;
    const bool vertical = !grid || b->vScrollBar != 0, horizontal = !grid || b->hScrollBar != 0;
    const bool tabs = b != nullptr && b->sheetTabs != 0 && !IsFullScreen();
    l.cellsBottom = client->bottom - (horizontal || tabs ? kStripHeight : 0);
    l.cellsRight = client->right - (vertical ? kScrollWidth : 0);
    l.tabsLeft = l.left + kTabScrollerWidth;
    l.tabsRight = !tabs ? l.left : horizontal ? l.left + (l.cellsRight - l.left) / 2 : l.cellsRight;
    l.cellsTop = l.headerTop;
    l.cellsLeft = l.left;
    SheetGrid* g = ActiveGrid();
    if (g == nullptr || (g->options & GridShowHeaders) == 0) return;
    HDC dc = GetDC(nullptr);
    HFONT font = GetZoomedFontHandle(CurrentBook, 0, SheetZoom(CurrentBook, ActiveSheetIndex()));
    HGDIOBJ old = font != nullptr ? SelectObject(dc, font) : nullptr;
    SIZE zero{};
    MeasureTextSpan(dc, nullptr, u"0", 0, 1, &zero);
    l.cellsTop = l.headerTop + zero.cy + 1;
    // The row numbers' column fits the last visible row's number.
    const i32 sheet = ActiveSheetIndex();
    i32 row = PaneTopRow(g), y = l.cellsTop + FrozenRowsHeight(g);
    while (row <= MaxRow && y < l.cellsBottom) y += RowHeightPixels(CurrentBook, sheet, row++);
    i32 digits = 1;
    for (i32 n = row; n >= 10; n /= 10) ++digits;
    l.cellsLeft = l.left + 3 + zero.cx * (digits > 3 ? digits : 3);
    g->visibleArea.firstRow = PaneTopRow(g);
    g->visibleArea.lastRow = row - 1;
    i32 col = PaneLeftColumn(g), x = l.cellsLeft + FrozenColumnsWidth(g);
    while (col <= MaxColumn && x < l.cellsRight) x += ColumnWidthPixels(CurrentBook, sheet, col++);
    g->visibleArea.firstColumn = PaneLeftColumn(g);
    g->visibleArea.lastColumn = col - 1;
    if (old != nullptr) SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    VScrollRangeDirty = HScrollRangeDirty = 1;
}

RECT CellClientRect(i32 row, i32 col) {
    RECT r{};
    const SheetGrid* g = ActiveGrid();
    i32 x = 0, y = 0;
    if (g == nullptr || !RowClientTop(g, row, &y) || !ColumnClientLeft(g, col, &x)) return r;
    const i32 sheet = ActiveSheetIndex();
    SetRect(&r, x, y, x + ColumnWidthPixels(CurrentBook, sheet, col), y + RowHeightPixels(CurrentBook, sheet, row));
    return r;
}

RECT PaneAreaClientRect(const Area* area) {
    RECT out{};
    const SheetGrid* g = ActiveGrid();
    if (g == nullptr || area == nullptr) return out;
    Band rows[2], cols[2];
    const i32 nr = Bands(g, true, rows), nc = Bands(g, false, cols);
    RECT all{};
    for (i32 i = 0; i < nr; ++i) {
        const i32 r0 = area->firstRow > rows[i].first ? area->firstRow : rows[i].first;
        const i32 r1 = area->lastRow < rows[i].last ? area->lastRow : rows[i].last;
        if (r0 > r1) continue;
        for (i32 k = 0; k < nc; ++k) {
            const i32 c0 = area->firstColumn > cols[k].first ? area->firstColumn : cols[k].first;
            const i32 c1 = area->lastColumn < cols[k].last ? area->lastColumn : cols[k].last;
            if (c0 > c1) continue;
            const RECT part{cols[k].start + ColumnX(c0) - ColumnX(cols[k].first),
                            rows[i].start + RowY(r0) - RowY(rows[i].first),
                            cols[k].start + ColumnX(c1 + 1) - ColumnX(cols[k].first),
                            rows[i].start + RowY(r1 + 1) - RowY(rows[i].first)};
            UnionRect(&all, &all, &part);
        }
    }
    const RECT cells{Layout.cellsLeft, Layout.cellsTop, Layout.cellsRight, Layout.cellsBottom};
    IntersectRect(&out, &all, &cells);
    return out;
}

i32 GetPaneViews(PaneView out[4]) {
    const SheetGrid* g = ActiveGrid();
    if (g == nullptr) return 0;
    PaneLayout p;
    GetPaneLayout(g, &p);
    const i32 L = Layout.cellsLeft - 1, T = Layout.cellsTop - 1;
    const i32 R = Layout.cellsRight, B = Layout.cellsBottom;
    const i32 Lr = L - ColumnX(p.frozenLeft) + ColumnX(p.splitColumn) + 1;
    const i32 Tb = T - RowY(p.frozenTop) + RowY(p.splitRow) + 1;
    i32 n = 0;
    if (p.splitRow > 0 && p.splitColumn > 0) {
        out[n++] = PaneView{RECT{L, T, Lr, Tb}, p.frozenTop, p.frozenLeft};
        out[n++] = PaneView{RECT{Lr - 1, T, R, Tb}, p.frozenTop, p.leftColumn};
        out[n++] = PaneView{RECT{L, Tb - 1, Lr, B}, p.topRow, p.frozenLeft};
        out[n++] = PaneView{RECT{Lr - 1, Tb - 1, R, B}, p.topRow, p.leftColumn};
    } else if (p.splitRow > 0) {
        out[n++] = PaneView{RECT{L, T, R, Tb}, p.frozenTop, p.leftColumn};
        out[n++] = PaneView{RECT{L, Tb - 1, R, B}, p.topRow, p.leftColumn};
    } else if (p.splitColumn > 0) {
        out[n++] = PaneView{RECT{L, T, Lr, B}, p.topRow, p.frozenLeft};
        out[n++] = PaneView{RECT{Lr - 1, T, R, B}, p.topRow, p.leftColumn};
    } else {
        out[n++] = PaneView{RECT{L, T, R, B}, p.topRow, p.leftColumn};
    }
    return n;
}

namespace {

const DrawingObject* PaneObject(i32 object) {
    const SheetGrid* g = ActiveGrid();
    if (g == nullptr || object < 0 || object >= g->drawingObjects.count) return nullptr;
    return g->drawingObjects.data[object];
}

// A preset shape whose outline may leave its box (callouts, bent and curved
// connectors with handles) is painted and invalidated over the whole pane.
bool MayLeaveBox(const DrawingObject* o) {
    return o != nullptr && o->objectType == ObjShape && ShapeMayExtendBeyondBox(o);
}

// Paints one object into one pane, clipped to the part of the pane it
// covers: a line or connector with room for its pen and arrowheads.
void PaintObjectInPane(HDC dc, const DrawingObject* o, const RECT* screen, const RECT* pane, const RECT* meet) {
    RECT clip = *meet;
    if (MayLeaveBox(o)) {
        clip = *pane;
    } else if (IsLineOrConnector(o)) {
        i32 grow = EmuToPixelsY(GetShapeLineWidth(o));
        if (grow < 6) grow = 5;
        RECT wide = *screen;
        InflateRect(&wide, grow, grow);
        if (!IntersectRect(&clip, &wide, pane)) return;
    }
    InflateRect(&clip, 1, 1);
    if (clip.left < pane->left + 1) clip.left = pane->left + 1;
    if (clip.top < pane->top + 1) clip.top = pane->top + 1;
    SaveDC(dc);
    IntersectClipRect(dc, clip.left, clip.top, clip.right, clip.bottom);
    PaintDrawingObject(o, dc, screen);
    RestoreDC(dc, -1);
}

} // namespace

i32 PaneRectOperation(HDC dc, i32 mode, i32 object, const RECT* screen, const RECT* pane, const POINT* extra) {
    RECT meet;
    const DrawingObject* o = PaneObject(object);
    const bool wholePane = (mode == kPanePaintObject || mode == kPaneInvalidate) && MayLeaveBox(o);
    if (!ClipToPane(screen, pane, &meet)) {
        if (!wholePane) return 0;
        meet = *pane;
    }
    switch (mode) {
        case kPaneInvalidate: {
            // A line has no area of its own: its pixels on either side repaint.
            RECT r = wholePane ? *pane : meet;
            if (IsLine(&r)) InflateRect(&r, 1, 1);
            if (MainWindow != nullptr) InvalidateRect(MainWindow, &r, FALSE);
            return 0;
        }
        case kPaneHitTest: return extra != nullptr && PtInRect(&meet, *extra) ? 1 : 0;
        case kPaneExcludeClip:
            if (dc != nullptr) ExcludeClipRect(dc, meet.left, meet.top, meet.right, meet.bottom);
            return 0;
        case kPanePaintObject: {
            if (dc == nullptr || o == nullptr) return 0;
            const SheetGrid* g = ActiveGrid();
            if (IsShownOnSheet(o)) PaintObjectInPane(dc, o, screen, pane, &meet);
            if (g != nullptr && object == g->selectedObject) PaintObjectHandles(dc, screen);
            return 0;
        }
        case kPaneInputMessage: InputMessageInPane(dc, screen, pane); return 0;
        case kPaneCommentEditor:
        case kPaneCommentPopup: CommentWindowInPane(mode == kPaneCommentPopup, screen, pane); return 0;
        default: return 0; // the selection and drawing tools add their own operations
    }
}

i32 ForEachPaneRect(HDC dc, i32 mode, i32 object, RECT* sheetRect, const POINT* extra) {
    if (sheetRect == nullptr) return 0;
    PaneView panes[4];
    const i32 n = GetPaneViews(panes);
    i32 sum = 0;
    for (i32 i = 0; i < n; ++i) {
        const i32 dx = panes[i].rect.left - ColumnX(panes[i].firstColumn);
        const i32 dy = panes[i].rect.top - RowY(panes[i].firstRow);
        const RECT screen{sheetRect->left + dx, sheetRect->top + dy, sheetRect->right + dx, sheetRect->bottom + dy};
        const i32 r = PaneRectOperation(dc, mode, object, &screen, &panes[i].rect, extra);
        if (mode == kPaneHitTest && r != 0) {
            *sheetRect = screen;
            return 1;
        }
        sum += r;
    }
    return sum;
}
