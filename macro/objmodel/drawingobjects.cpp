// The drawing objects of a worksheet as the object model sees them (Shape,
// ChartObject and their collections): position and size in points, the
// anchor set from points, items of a snapshot by number or name, the sheet
// that holds an object, and the properties every drawing object has.
// Relies on the grid's layout through the host table and on the payload
// resolvers of the runtime.
#include <cmath>
#include <string>

#include "drawing/shapeaccessors.h"
#include "editing/objectmoves.h"
#include "foundation/muldiv.h"
#include "foundation/memory.h"
#include "macro/objmodel/internal.h"
#include "macro/runtime/args.h"
#include "macro/runtime/convert.h"
#include "macro/runtime/objects.h"
#include "macro/runtime/propread.h"
#include "model/drawingobject.h"
#include "model/host.h"
#include "model/sheetgrid.h"
#include "model/units.h"
#include "model/workbook.h"

namespace {

// ---- Geometry of drawing objects ------------------------------------------------------------

i32 PointsToPixels(double points, i32 dpi) { return i32(std::lround(points * (dpi > 0 ? dpi : 96) / 72.0)); }
double PixelsToPoints(i32 pixels, i32 dpi) { return pixels * 72.0 / (dpi > 0 ? dpi : 96); }

i32 SameNameNoCase(const char16_t* a, const char16_t* b) {
    auto lower = [](char16_t ch) { return ch >= u'A' && ch <= u'Z' ? char16_t(ch + 32) : ch; };
    for (; *a != 0 && *b != 0; ++a, ++b)
        if (lower(*a) != lower(*b)) return 0;
    return *a == *b;
}

} // namespace

void PlaceDrawingObject(const RangeTarget& t, DrawingObject* obj, double left, double top, double width,
                        double height) {
    GridPos column{0, 0}, row{0, 0};
    Host.ScrollColumnPos(t.bookIndex, t.sheetIndex, &column, PointsToPixels(left, ScreenDpiX));
    Host.ScrollRowPos(t.bookIndex, t.sheetIndex, &row, PointsToPixels(top, ScreenDpiY));
    obj->anchor[0].column = column;
    obj->anchor[0].row = row;
    Host.ScrollColumnPos(t.bookIndex, t.sheetIndex, &column, PointsToPixels(width, ScreenDpiX));
    Host.ScrollRowPos(t.bookIndex, t.sheetIndex, &row, PointsToPixels(height, ScreenDpiY));
    obj->anchor[1].column = column;
    obj->anchor[1].row = row;
    Host.LayoutObjectRect(t.bookIndex, t.sheetIndex, obj);
}

// A corner's place in pixels from the left edge of column A (the top of
// row 1): the number of pixels the walk from {0, 0} took to reach it, so
// that what is read is what a write walks again.
i32 CornerPixels(const RangeTarget& t, const GridPos& p, i32 vertical) {
    if (vertical)
        return Host.RowToY(t.bookIndex, t.sheetIndex, p.index, 0) +
               MulDivRound(Host.RowHeightPixels100(t.bookIndex, t.sheetIndex, p.index), p.fraction, 256) -
               Host.RowToY(t.bookIndex, t.sheetIndex, 0, 0);
    return Host.ColumnToX(t.bookIndex, t.sheetIndex, p.index, 0) +
           MulDivRound(Host.ColumnWidthPixels100(t.bookIndex, t.sheetIndex, p.index), p.fraction, 1024) -
           Host.ColumnToX(t.bookIndex, t.sheetIndex, 0, 0);
}

const GridPos& CornerPos(const DrawingObject* obj, i32 corner, i32 vertical) {
    return vertical ? obj->anchor[corner].row : obj->anchor[corner].column;
}

// The pixel size between the two corners (the rectangle's right edge lies
// one pixel past the second corner); an in-cell button is its rectangle.
i32 SpanPixels(const RangeTarget& t, const DrawingObject* obj, i32 vertical) {
    if (obj->placement == PlaceCellButton)
        return vertical ? obj->rect.bottom - obj->rect.top : obj->rect.right - obj->rect.left;
    const i32 span = CornerPixels(t, CornerPos(obj, 1, vertical), vertical) -
                     CornerPixels(t, CornerPos(obj, 0, vertical), vertical);
    return span < 0 ? -span : span;
}

double DrawingObjectGeometry(const RangeTarget& t, const DrawingObject* obj, i32 which) {
    const i32 vertical = which & 1;
    const i32 pixels = which < 2 ? CornerPixels(t, CornerPos(obj, 0, vertical), vertical) : SpanPixels(t, obj, vertical);
    return PixelsToPoints(pixels, vertical ? ScreenDpiY : ScreenDpiX);
}

// A move or a resize repaints the object's old and new places only: what
// the macro changed is painted when its run lets the screen show it.  A
// comment's box is joined to its cell by an arrow that lies outside both,
// and so repaints the grid.
namespace {

void RepaintObjectPlace(const RangeTarget& t, const DrawingObject* obj) {
    if (obj->objectType == ObjComment || !IsActiveTarget(t)) return;
    Host.InvalidateDrawingObject(IndexOfObject(SheetGridOf(t.sheet), obj));
}

void EndObjectMove(const RangeTarget& t, DrawingObject* obj) {
    Host.LayoutObjectRect(t.bookIndex, t.sheetIndex, obj);
    RepaintObjectPlace(t, obj);
    if (obj->objectType == ObjComment)
        MarkWorkbookChanged(t.book);
    else
        t.book->dirty = 1;
    FollowDrawingObjectMove(t, obj);
    if (IsActiveTarget(t)) Host.RefreshDrawingObjects();
}

} // namespace

// Left and Top walk the first corner from {0, 0} and keep the pixel size;
// Width and Height walk the second corner from the first.  The other
// direction is untouched, so reads and writes round trip exactly.
void SetDrawingObjectGeometry(const RangeTarget& t, DrawingObject* obj, i32 which, double value) {
    const i32 vertical = which & 1;
    auto walk = vertical ? Host.ScrollRowPos : Host.ScrollColumnPos;
    const i32 pixels = PointsToPixels(value, vertical ? ScreenDpiY : ScreenDpiX);
    GridPos& first = vertical ? obj->anchor[0].row : obj->anchor[0].column;
    GridPos& second = vertical ? obj->anchor[1].row : obj->anchor[1].column;
    RepaintObjectPlace(t, obj);
    if (which < 2) {
        const i32 span = SpanPixels(t, obj, vertical);
        first = GridPos{0, 0};
        walk(t.bookIndex, t.sheetIndex, &first, pixels);
        second = first;
        walk(t.bookIndex, t.sheetIndex, &second, span);
    } else {
        second = first;
        walk(t.bookIndex, t.sheetIndex, &second, pixels > 0 ? pixels : 0);
    }
    EndObjectMove(t, obj);
}

void MoveDrawingObjectBy(const RangeTarget& t, DrawingObject* obj, i32 vertical, double points) {
    auto walk = vertical ? Host.ScrollRowPos : Host.ScrollColumnPos;
    i32 pixels = PointsToPixels(points, vertical ? ScreenDpiY : ScreenDpiX);
    // Never before column A or row 1: the object stops there whole.
    const i32 at = CornerPixels(t, CornerPos(obj, 0, vertical), vertical);
    if (pixels < -at) pixels = -at;
    RepaintObjectPlace(t, obj);
    for (i32 corner = 0; corner < 2; ++corner)
        walk(t.bookIndex, t.sheetIndex, vertical ? &obj->anchor[corner].row : &obj->anchor[corner].column, pixels);
    EndObjectMove(t, obj);
}

// The connectors glued to a shape that moved follow it: their glued ends
// go to the sites, and a connector glued at that end only moves whole.
void FollowDrawingObjectMove(const RangeTarget& t, const DrawingObject* obj) {
    const i32 index = IndexOfObject(SheetGridOf(t.sheet), obj);
    if (index >= 0 && (obj->shapeFlags & ShapeConnector) == 0)
        UpdateConnectorsOfObject(t.bookIndex, t.sheetIndex, index, 1);
}

i32 IndexOfObject(const SheetGrid* g, const void* obj) {
    for (i32 i = 0; g != nullptr && i < g->drawingObjects.count; ++i)
        if (g->drawingObjects.data[i] == obj) return i;
    return -1;
}

// Item n (1-based) or the object named by a text, among drawing objects
// of a snapshot that are still on the sheet; the index in the sheet's list.
i32 SelectDrawingItem(MacroContext* c, const RangeTarget& t, void* const* items, i32 count, MacroToken index) {
    const SheetGrid* g = SheetGridOf(t.sheet);
    const u32 cls = MacroTokenClassOf(index);
    const MacroVariable* v =
        cls == TokTempVar || cls == TokLocalVar || cls == TokModuleVar ? ObjectOf(c, index) : nullptr;
    i32 n = -1;
    if (cls == TokString || (v != nullptr && v->currentType == MacroTypeString)) {
        char16_t* key = nullptr;
        if (!MacroValueToString(c, index, &key)) return -1;
        for (i32 i = 0; i < count && n < 0; ++i) {
            const i32 at = IndexOfObject(g, items[i]);
            if (at >= 0 && SameNameNoCase(GetDrawingObjectName(g->drawingObjects.data[at]), key != nullptr ? key : u""))
                n = i;
        }
        FreeBlock(&key);
    } else {
        double x = 0;
        if (!MacroValueToDouble(c, index, &x)) return -1;
        if (x >= 1 && x < double(count) + 1) n = i32(x) - 1;
    }
    if (n < 0) {
        RaiseError(c, ErrSubscript);
        return -1;
    }
    const i32 at = IndexOfObject(g, items[n]);
    if (at < 0) RaiseError(c, ErrObjectGone);
    return at;
}

// The sheet that holds a drawing object among the open workbooks.
i32 FindSheetHolding(const void* item, i32 (*holds)(const SheetGrid* g, const void* item), RangeTarget* t) {
    for (i32 b = 0; b < OpenWorkbooks.count; ++b) {
        Workbook* book = OpenWorkbooks.data[b];
        for (i32 s = 0; s < book->sheets.count; ++s)
            if (holds(SheetGridOf(book->sheets.data[s]), item)) {
                t->book = book;
                t->bookIndex = b;
                t->sheet = book->sheets.data[s];
                t->sheetIndex = s;
                return 1;
            }
    }
    return 0;
}

i32 FindObjectSheet(const void* obj, RangeTarget* t) {
    return FindSheetHolding(
        obj, [](const SheetGrid* g, const void* item) { return i32(IndexOfObject(g, item) >= 0); }, t);
}

i32 ResolveDrawingObjectCall(MacroContext* c, const MacroVariable* v, DrawingObjectCall* call) {
    PayloadRecords p;
    if (v != nullptr) ResolveShape(v, &p);
    const RangeTarget& t = call->t = TargetOf(p);
    call->obj = p.object;
    call->index = p.objectIndex;
    if (v == nullptr || t.bookIndex < 0 || t.sheet == nullptr || call->obj == nullptr || call->index < 0) {
        RaiseError(c, ErrObjectGone);
        return 0;
    }
    return 1;
}

i32 BeginDrawingObjectCall(MacroContext* c, i32 minimum, i32 maximum, const char16_t* const* names,
                           DrawingObjectCall* call) {
    if (!FetchMacroArgs(c, minimum, maximum, names, call->args) || c->pendingError != 0) return 0;
    call->self = ObjectOf(c, call->args[0]);
    return ResolveDrawingObjectCall(c, call->self, call);
}

void PushDrawingItem(MacroContext* c, const RangeTarget& t, void* const* items, i32 count, MacroToken index,
                     DrawingObjectPusher push) {
    const i32 at = SelectDrawingItem(c, t, items, count, index);
    if (at >= 0) push(c, t, SheetGridOf(t.sheet)->drawingObjects.data[at]);
}

void DrawingItemRoutine(MacroContext* c, void** items, i32 count, MacroToken argument, DrawingObjectPusher push) {
    RangeTarget t;
    if (count > 0 && FindObjectSheet(items[0], &t))
        PushDrawingItem(c, t, items, count, argument, push);
    else
        RaiseError(c, count > 0 ? ErrObjectGone : ErrSubscript);
    FreeBlock(&items);
}

const char16_t* DrawingObjectNameGet(MacroContext* c, MacroVariable* p) {
    DrawingObjectCall call;
    return ResolveDrawingObjectCall(c, p, &call) ? GetDrawingObjectName(call.obj) : u"";
}

void DrawingObjectNameLet(MacroContext* c, MacroVariable* p, const char16_t* text) {
    DrawingObjectCall call;
    if (!ResolveDrawingObjectCall(c, p, &call)) return;
    FreeBlock(&call.obj->name);
    if (text != nullptr && text[0] != 0 && !SetWideString(&call.obj->name, text)) RaiseError(c, ErrOutOfMemory);
}

i32 DrawingObjectPlacementGet(MacroContext* c, MacroVariable* p) {
    DrawingObjectCall call;
    if (!ResolveDrawingObjectCall(c, p, &call)) return 0;
    return call.obj->placement == 0 ? 1 : call.obj->placement;
}

void DrawingObjectPlacementLet(MacroContext* c, MacroVariable* p, i32 value) {
    DrawingObjectCall call;
    if (!ResolveDrawingObjectCall(c, p, &call)) return;
    if (value == 1)
        call.obj->placement = 0;
    else if (value == 2 || value == 3)
        call.obj->placement = value;
    MarkWorkbookChanged(call.t.book);
}

i32 DrawingObjectVisibleGet(MacroContext* c, MacroVariable* p) {
    DrawingObjectCall call;
    return ResolveDrawingObjectCall(c, p, &call) ? !IsDrawingObjectHidden(call.obj) : 1;
}

void DrawingObjectVisibleLet(MacroContext* c, MacroVariable* p, i32 value) {
    DrawingObjectCall call;
    if (!ResolveDrawingObjectCall(c, p, &call)) return;
    SetDrawingObjectVisible(call.obj, value != 0);
    SheetGrid* g = SheetGridOf(call.t.sheet);
    if (value == 0 && g->selectedObject == call.index) g->selectedObject = -1;
    MarkWorkbookChanged(call.t.book);
    if (IsActiveTarget(call.t)) Host.RefreshDrawingObjects();
}

void PushSheetDrawingCollection(MacroContext* c, const SheetDrawingCollection& kind) {
    MacroToken a[2];
    if (!FetchMacroArgs(c, 1, 2, UnnamedArgs, a) || c->pendingError != 0) return;
    RangeTarget t;
    if (!ResolveLiveSheet(c, ObjectOf(c, a[0]), &t)) return;
    ItemList list{};
    if (const SheetGrid* g = SheetGridOf(t.sheet))
        for (i32 i = 0; i < g->drawingObjects.count; ++i)
            if (kind.keep(t.sheet, g->drawingObjects.data[i]))
                GrowArrayAppend(&list, static_cast<void*>(g->drawingObjects.data[i]));
    if (!IsMissingArg(a[1])) {
        PushDrawingItem(c, t, list.data, list.count, a[1], kind.pushItem);
        GrowArrayRelease(&list);
        return;
    }
    i32 count = 0;
    void** items = TakeItems(&list, &count);
    kind.pushCollection(c, t.book, t.sheet, count, items);
}
