// The drawing objects of a worksheet as the object model sees them (Shape,
// ChartObject and their collections): position and size in points, the
// anchor set from points, items of a snapshot by number or name, the sheet
// that holds an object, and the properties every drawing object has.
// Relies on the grid's layout through the host table and on the payload
// resolvers of the runtime.
#include <cmath>
#include <string>

#include "drawing/shapeaccessors.h"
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

double DrawingObjectGeometry(const RangeTarget& t, const DrawingObject* obj, i32 which) {
    switch (which) {
        case 0: return AnchorColumnToPoints(t.bookIndex, t.sheetIndex, obj);
        case 1: return AnchorRowToPoints(t.bookIndex, t.sheetIndex, obj);
        case 2: return PixelsToPoints(obj->rect.right - obj->rect.left, ScreenDpiX);
        default: return PixelsToPoints(obj->rect.bottom - obj->rect.top, ScreenDpiY);
    }
}

void SetDrawingObjectGeometry(const RangeTarget& t, DrawingObject* obj, i32 which, double value) {
    double g[4];
    for (i32 i = 0; i < 4; ++i) g[i] = DrawingObjectGeometry(t, obj, i);
    g[which] = value;
    PlaceDrawingObject(t, obj, g[0], g[1], g[2], g[3]);
    MarkWorkbookChanged(t.book);
    if (IsActiveTarget(t)) Host.RefreshDrawingObjects();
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
