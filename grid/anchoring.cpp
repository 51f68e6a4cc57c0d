// Anchoring and layout of drawing objects on the grid.
#include "grid/anchoring.h"

#include "foundation/font.h"
#include "foundation/muldiv.h"
#include "foundation/shellservices.h"
#include "grid/gdiprims.h"
#include "grid/geometry.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"
#include "model/units.h"
#include "platform/wcrt.h"
#include "platform/window.h"

void AnchorCornerToPoint(i32 book, i32 sheet, const AnchorCorner* corner, POINT* point) {
    point->x = ColumnToX(book, sheet, corner->column.index, corner->column.fraction);
    point->y = RowToY(book, sheet, corner->row.index, corner->row.fraction);
}

void AnchorCornerFromPoint(i32 book, i32 sheet, const POINT* point, AnchorCorner* corner) {
    ClearAnchorCorner(corner);
    ScrollColumnPos(book, sheet, &corner->column, point->x);
    ScrollRowPos(book, sheet, &corner->row, point->y);
}

void AnchorToRect(i32 book, i32 sheet, const AnchorCorner anchor[2], RECT* rect) {
    POINT a{}, b{};
    AnchorCornerToPoint(book, sheet, &anchor[0], &a);
    AnchorCornerToPoint(book, sheet, &anchor[1], &b);
    rect->left = a.x < b.x ? a.x : b.x;
    rect->right = (a.x < b.x ? b.x : a.x) + 1;
    rect->top = a.y < b.y ? a.y : b.y;
    rect->bottom = (a.y < b.y ? b.y : a.y) + 1;
}

static SheetGrid* GridOf(i32 book, i32 sheet) { return SheetGridOf(SheetAt(book, sheet)); }

void LayoutObjectRect(i32 book, i32 sheet, DrawingObject* obj) {
    const SheetGrid* g = GridOf(book, sheet);
    const i32 validationButton = obj->placement == PlaceCellButton && g != nullptr && g->dropDownObject != 0 &&
                                 static_cast<u32>(obj->objectId) == g->dropDownObject;
    if (validationButton) {
        obj->anchor[1].column.index = obj->anchor[0].column.index + 1;
        obj->anchor[1].column.fraction = 0;
    }
    RECT r{};
    AnchorToRect(book, sheet, obj->anchor, &r);
    if (obj->placement == PlaceCellButton) {
        // A square at most one default row high: at the bottom-right corner
        // of an AutoFilter header cell, or just right of the validated cell.
        i32 side = r.bottom - r.top;
        const i32 limit = TwipsToPixelsY(255);
        if (side > limit) side = limit;
        if (validationButton) {
            ScrollColumnPos(book, sheet, &obj->anchor[1].column, side);
            r.right += side;
        } else if (side > r.right - r.left) {
            side = r.right - r.left;
        }
        r.left = r.right - side;
        r.top = r.bottom - side;
    }
    obj->rect = r;
}

// The second corner follows the first, keeping the rectangle's pixel size.
static void KeepSizeFromFirstCorner(i32 book, i32 sheet, DrawingObject* obj) {
    obj->anchor[1] = obj->anchor[0];
    ScrollColumnPos(book, sheet, &obj->anchor[1].column, obj->rect.right - obj->rect.left - 1);
    ScrollRowPos(book, sheet, &obj->anchor[1].row, obj->rect.bottom - obj->rect.top - 1);
}

namespace {

// The zoom and the formulas view: the two scales of the whole grid.
u32 GridScale(i32 book, i32 sheet, const SheetGrid* g) {
    return 0x80000000u | (GetShowFormulas(g) ? 0x10000u : 0u) | u32(SheetZoom(book, sheet));
}

// One multiply per word: the walk runs over every row record at each
// refresh of the main window.
struct Digest {
    u64 h = 1469598103934665603ull;
    void Add(u64 v) {
        h = (h ^ v) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 29;
    }
};

// Everything the pixel sizes of the columns and rows come from, apart from
// the two scales.
u64 GridSizesDigest(i32 book, const SheetGrid* g) {
    Digest d;
    if (const Workbook* b = BookAt(book)) {
        d.Add(b->digitWidth);
        d.Add(u32(b->defaultColumnWidth));
    }
    d.Add(g->options & GridUseBookColumnWidth);
    d.Add(u32(g->ownDefaultColumnWidth));
    d.Add(u32(g->defaultRowHeight));
    d.Add(g->rowsHiddenByDefault);
    for (i32 i = 0; i < g->rows.count; ++i) {
        const RowInfo* r = g->rows.data[i];
        d.Add(u64(u32(r->row)) << 32 | u32(r->props.height));
        d.Add(r->props.hidden);
    }
    for (i32 i = 0; i < g->columnRuns.count; ++i) {
        const ColumnRun* r = g->columnRuns.data[i];
        d.Add(u64(u32(r->first)) << 32 | u32(r->last));
        d.Add(u64(u32(r->props.width)) << 32 | (r->props.flags & (ColumnHidden | ColumnCustomWidth)));
    }
    return d.h;
}

// The grid each sheet's objects were last laid out on: its scale (0 before
// the first layout) and the digest of its sizes.  A view's memory, not the
// workbook's: a few recent sheets are kept, a sheet not among them is laid
// out afresh from its anchors.  A grid is known by its address and its
// serial: a grid made where a freed one stood (a workbook closed and
// another opened) is not taken for the old one, whose sizes would seem to
// have changed under objects that were never laid out.
struct LaidOutGrid {
    const SheetGrid* grid;
    u64 serial;
    u32 scale;
    u64 sizes;
};
constexpr i32 kLaidOutGrids = 32;
LaidOutGrid LaidOut[kLaidOutGrids];
i32 LaidOutNext = 0;

LaidOutGrid* LaidOutEntry(const SheetGrid* g) {
    for (LaidOutGrid& e : LaidOut)
        if (e.grid == g && e.serial == g->serial) return &e;
    return nullptr;
}

void NoteObjectLayout(i32 book, i32 sheet, const SheetGrid* g) {
    LaidOutGrid* e = LaidOutEntry(g);
    if (e == nullptr) {
        e = &LaidOut[LaidOutNext];
        LaidOutNext = (LaidOutNext + 1) % kLaidOutGrids;
    }
    *e = LaidOutGrid{g, g->serial, GridScale(book, sheet, g), GridSizesDigest(book, g)};
}

} // namespace

void LayoutObjectsFromAnchors(i32 book, i32 sheet) {
    SheetGrid* g = GridOf(book, sheet);
    if (g == nullptr) return;
    for (i32 i = 0; i < g->drawingObjects.count; ++i) LayoutObjectRect(book, sheet, g->drawingObjects.data[i]);
    NoteObjectLayout(book, sheet, g);
}

i32 FollowGridGeometry(i32 book, i32 sheet) {
    SheetGrid* g = GridOf(book, sheet);
    if (g == nullptr) return 0;
    const LaidOutGrid* e = LaidOutEntry(g);
    if (e == nullptr || e->scale != GridScale(book, sheet, g)) {
        // A new scale, or never laid out: the anchors hold, every rectangle
        // is made from them.
        LayoutObjectsFromAnchors(book, sheet);
        return 1;
    }
    if (e->sizes == GridSizesDigest(book, g)) return 0;
    RelayoutObjects(book, sheet);
    return 1;
}

void RelayoutObjects(i32 book, i32 sheet) {
    SheetGrid* g = GridOf(book, sheet);
    if (g == nullptr) return;
    NoteObjectLayout(book, sheet, g);
    for (i32 i = 0; i < g->drawingObjects.count; ++i) {
        DrawingObject* obj = g->drawingObjects.data[i];
        switch (obj->placement) {
            case PlaceMoveAndSize:
            case PlaceCellButton: LayoutObjectRect(book, sheet, obj); break;
            case PlaceMoveOnly:
                KeepSizeFromFirstCorner(book, sheet, obj);
                LayoutObjectRect(book, sheet, obj);
                break;
            case PlaceFixed: {
                // The distance from the sheet's first gridline, at -1: the
                // anchor gives back the very pixel, not one short of it.
                const POINT topLeft{obj->rect.left + 1, obj->rect.top + 1};
                AnchorCornerFromPoint(book, sheet, &topLeft, &obj->anchor[0]);
                KeepSizeFromFirstCorner(book, sheet, obj);
                break;
            }
            default: break; // negative or unknown: not laid out
        }
    }
}

void AnchorBesideCell(i32 book, i32 sheet, DrawingObject* obj, i32 width, i32 height) {
    obj->anchor[0].column = GridPos{obj->noteColumn + 1, 0};
    obj->anchor[0].row = GridPos{obj->noteRow, 0};
    obj->anchor[1] = obj->anchor[0];
    ScrollRowPos(book, sheet, &obj->anchor[1].row, height);
    ScrollColumnPos(book, sheet, &obj->anchor[1].column, width);
}

void MoveCommentToCell(i32 book, i32 sheet, i32 index, i32 row, i32 column) {
    SheetGrid* g = GridOf(book, sheet);
    if (g == nullptr || index < 0 || index >= g->drawingObjects.count) return;
    DrawingObject* obj = g->drawingObjects.data[index];
    obj->noteRow = row;
    obj->noteColumn = column;
    AnchorBesideCell(book, sheet, obj, obj->rect.right - obj->rect.left - 1, obj->rect.bottom - obj->rect.top - 1);
    LayoutObjectRect(book, sheet, obj);
}

i32 ColumnWidthEmu(i32 book, i32 sheet, i32 col) {
    return ScreenDpiX > 0 ? MulDivRound(ColumnWidthPixels100(book, sheet, col), 914400, ScreenDpiX) : 0;
}

void AnchorOffsetsFromEmu(AnchorCorner* corner) {
    const Workbook* b = ActiveBook();
    if (b == nullptr) return;
    const i32 sheet = b->activeSheet;
    const i32 width = ColumnWidthEmu(CurrentBook, sheet, corner->column.index);
    const i32 height = RowHeightTwips(CurrentBook, sheet, corner->row.index) * 635;
    // MulDivRound gives 0 for a zero divisor: a hidden column or row.
    corner->column.fraction = MulDivRound(corner->column.fraction, 1024, width);
    corner->row.fraction = MulDivRound(corner->row.fraction, 256, height);
}

// Writes the points as adjust-value pairs in the box's 21600 space from
// property 327 on.
static void SetCalloutAdjustPoints(DrawingObject* obj, const POINT* points, i32 count, POINT b1, POINT b2) {
    for (i32 i = 0; i < count; ++i) {
        SetShapeProp(obj, PropAdjust1 + 2 * i, static_cast<u32>(MulDivRound(points[i].x - b1.x, 21600, b2.x - b1.x)));
        SetShapeProp(obj, PropAdjust1 + 2 * i + 1,
                     static_cast<u32>(MulDivRound(points[i].y - b1.y, 21600, b2.y - b1.y)));
    }
}

namespace {
struct CalloutPoints {
    POINT p1, p2, b1, b2;
};
CalloutPoints CalloutPointsOf(i32 book, i32 sheet, const AnchorCorner pointer[2], const AnchorCorner box[2]) {
    CalloutPoints c{};
    AnchorCornerToPoint(book, sheet, &pointer[0], &c.p1);
    AnchorCornerToPoint(book, sheet, &pointer[1], &c.p2);
    AnchorCornerToPoint(book, sheet, &box[0], &c.b1);
    AnchorCornerToPoint(book, sheet, &box[1], &c.b2);
    return c;
}
} // namespace

void SetCalloutAdjustTwoPoints(i32 book, i32 sheet, DrawingObject* obj, const AnchorCorner pointer[2],
                               const AnchorCorner box[2]) {
    const CalloutPoints c = CalloutPointsOf(book, sheet, pointer, box);
    const POINT points[2] = {c.p1, c.p2};
    SetCalloutAdjustPoints(obj, points, 2, c.b1, c.b2);
}

void SetCalloutAdjustThreePoints(i32 book, i32 sheet, DrawingObject* obj, const AnchorCorner pointer[2],
                                 const AnchorCorner box[2]) {
    const CalloutPoints c = CalloutPointsOf(book, sheet, pointer, box);
    const POINT bend{c.p1.x + MulDivRound(c.p2.x - c.p1.x, 4, 9), c.p2.y};
    const POINT points[3] = {c.p1, bend, c.p2};
    SetCalloutAdjustPoints(obj, points, 3, c.b1, c.b2);
}

void SetCalloutAdjustFourPoints(i32 book, i32 sheet, DrawingObject* obj, const AnchorCorner pointer[2],
                                const AnchorCorner box[2]) {
    const CalloutPoints c = CalloutPointsOf(book, sheet, pointer, box);
    const i32 digit = BookAt(book) != nullptr && BookAt(book)->digitWidth != 0 ? i32(BookAt(book)->digitWidth) : 7;
    const i32 x = c.p2.x < c.p1.x ? c.p2.x - digit : c.p2.x + digit;
    const POINT points[4] = {c.p1, {x, (c.p1.y + c.p2.y) / 2}, {x, c.p2.y}, c.p2};
    SetCalloutAdjustPoints(obj, points, 4, c.b1, c.b2);
}

void MeasureTahomaText(RECT* out, const char16_t* text) {
    *out = RECT{0, 0, 4, 4};
    const Workbook* b = ActiveBook();
    const i32 font = GetTahomaFontIndex();
    if (b == nullptr || font < 0) return;
    const i32 sheet = b->activeSheet;
    const Sheet* s = SheetAt(CurrentBook, sheet);
    const i32 zoom = s != nullptr && s->zoom > 0 ? s->zoom : 100;
    const i32 digit = b->digitWidth != 0 ? i32(b->digitWidth) : 7;
    const i32 wrap = MulDivRound(digit * 16, zoom, 100);
    HDC dc = GetDC(MainWindow);
    if (dc == nullptr) return;
    HGDIOBJ old = SelectObject(dc, GetSheetFontHandle(CurrentBook, font, sheet));
    const i32 length = text != nullptr ? static_cast<i32>(wcslen(text)) : 0;
    i32 lines = 0, widest = 0;
    const i32 height =
        LayoutTextLines(dc, text != nullptr ? text : u"", length, {.width = wrap, .align = 1}, &lines, &widest);
    SelectObject(dc, old);
    ReleaseDC(MainWindow, dc);
    out->right = widest + 4;
    out->bottom = height + 4;
}
