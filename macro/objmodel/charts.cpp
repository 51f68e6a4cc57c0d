// Charts from macros: the chart sheets of a workbook (Charts), the chart
// objects of a worksheet (ChartObjects, ChartObject), the chart itself,
// its title, axes and series.  A Chart reference names a chart sheet (no
// drawing object) or a chart object's chart; every member resolves it
// again, so a deleted sheet or object raises 91.
#include <cmath>
#include <string>

#include "drawing/shapeaccessors.h"
#include "formula/compiler.h"
#include "formula/evaluator.h"
#include "formula/formulatext.h"
#include "foundation/buffers.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "macro/language/tokencode.h"
#include "macro/objmodel/internal.h"
#include "macro/runtime/args.h"
#include "macro/runtime/assign.h"
#include "macro/runtime/convert.h"
#include "macro/runtime/objectmodel.h"
#include "macro/runtime/objects.h"
#include "macro/runtime/propread.h"
#include "model/cellvalue.h"
#include "model/chart.h"
#include "model/drawinghelpers.h"
#include "model/drawingobject.h"
#include "model/formulaengine.h"
#include "model/host.h"
#include "model/qualifiedref.h"
#include "model/reftext.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/sheetinsert.h"
#include "model/textrecognition.h"
#include "model/units.h"
#include "model/valuetext.h"
#include "model/workbook.h"
#include "drawing/picture.h"
#include "editing/clipboard.h"
#include "editing/viewcmds.h"
#include "foundation/shellservices.h"
#include "macro/objmodel/objmodel.h"
#include "platform/clipboard.h"
#include "platform/gdi.h"
#include "platform/window.h"
#include "platform/wcrt.h"

namespace {

constexpr i32 kChartObjectType = 5;

// A resolved chart reference.
struct ChartRef {
    RangeTarget t;
    DrawingObject* obj = nullptr;
    i32 objIndex = -1;
    Chart* chart = nullptr;
};

i32 ResolveChartRef(MacroContext* c, const MacroVariable* v, ChartRef* r) {
    RangeTarget& t = r->t;
    if (v != nullptr) ResolveChart(v, &t.book, &t.bookIndex, &t.sheet, &t.sheetIndex, &r->obj, &r->objIndex, &r->chart);
    if (v == nullptr || t.bookIndex < 0 || t.sheet == nullptr || r->chart == nullptr) {
        RaiseError(c, ErrObjectGone);
        return 0;
    }
    return 1;
}

struct ChartCall {
    MacroToken args[12];
    MacroVariable* self = nullptr;
    ChartRef r;
};

i32 BeginChart(MacroContext* c, i32 minimum, i32 maximum, const char16_t* const* names, ChartCall* call) {
    if (!FetchMacroArgs(c, minimum, maximum, names, call->args) || c->pendingError != 0) return 0;
    call->self = ObjectOf(c, call->args[0]);
    return ResolveChartRef(c, call->self, &call->r);
}

void MarkChartChanged(const ChartRef& r) {
    MarkWorkbookChanged(r.t.book);
    if (!IsActiveTarget(r.t)) return;
    if (r.obj == nullptr)
        Host.InvalidateGridRect();
    else
        Host.RefreshDrawingObjects();
}

void PushChartOf(MacroContext* c, const ChartRef& r) {
    PushChart(c, MacroClassChart, MacroClassChart, r.t.book, r.t.sheet, r.obj);
}

// ---- Geometry of drawing objects ------------------------------------------------------------

i32 PointsToPixels(double points, i32 dpi) { return i32(std::lround(points * (dpi > 0 ? dpi : 96) / 72.0)); }
double PixelsToPoints(i32 pixels, i32 dpi) { return pixels * 72.0 / (dpi > 0 ? dpi : 96); }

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

namespace {

// ---- Charts ------------------------------------------------------------------------------------

struct ChartsCall {
    MacroToken args[5];
    Workbook* book = nullptr;
    i32 bookIndex = -1;
    void** items = nullptr;
    i32 count = 0;
};

i32 BeginCharts(MacroContext* c, i32 minimum, i32 maximum, const char16_t* const* names, ChartsCall* call) {
    if (!FetchMacroArgs(c, minimum, maximum, names, call->args) || c->pendingError != 0) return 0;
    const MacroVariable* v = ObjectOf(c, call->args[0]);
    if (v != nullptr) ResolveCollection(v, &call->book, &call->bookIndex, nullptr, nullptr, &call->items, &call->count);
    if (v == nullptr || call->bookIndex < 0 || call->book == nullptr) {
        RaiseError(c, ErrObjectGone);
        return 0;
    }
    return 1;
}

const char16_t* const kChartsAddNames[] = {nullptr, u"Before", u"After", u"Count", u"Type"};

i32 IsChartTypeCode(i32 v) {
    switch (v) {
        case -4169:
        case -4151:
        case -4120:
        case -4102:
        case -4101:
        case -4100:
        case -4098:
        case 1:
        case 4:
        case 5:
        case 15:
        case 140: return 1;
        default: return v >= 51 && v <= 112;
    }
}

// The sheet index of a Chart argument in book; -1 with error 1004.
i32 ChartSheetArg(MacroContext* c, MacroToken handle, Workbook* book) {
    const MacroVariable* v = ObjectOf(c, handle);
    ChartRef r;
    if (v == nullptr || v->currentType != MacroClassChart) {
        RaiseError(c, ErrObjectDefined);
        return -1;
    }
    ResolveChart(v, &r.t.book, &r.t.bookIndex, &r.t.sheet, &r.t.sheetIndex, &r.obj, &r.objIndex, &r.chart);
    if (r.t.book != book || r.t.sheetIndex < 0 || r.obj != nullptr) {
        RaiseError(c, ErrObjectDefined);
        return -1;
    }
    return r.t.sheetIndex;
}

void ChartsAdd(MacroContext* c) {
    ChartsCall call;
    if (!BeginCharts(c, 1, 5, kChartsAddNames, &call)) return;
    Workbook* w = call.book;
    i32 position = w->activeSheet;
    const bool before = !IsMissingArg(call.args[1]), after = !IsMissingArg(call.args[2]);
    if (before && after) {
        RaiseError(c, ErrObjectDefined);
        return;
    }
    if (before || after) {
        const i32 i = ChartSheetArg(c, call.args[before ? 1 : 2], w);
        if (i < 0) return;
        position = after ? i + 1 : i;
    }
    i32 count = 1, type = 51;
    if (!IsMissingArg(call.args[3]) && !ArgInt(c, call.args[3], &count)) return;
    if (!IsMissingArg(call.args[4]) && !ArgInt(c, call.args[4], &type)) return;
    if (count < 1 || count > 255 || !IsChartTypeCode(type)) {
        RaiseError(c, ErrObjectDefined);
        return;
    }
    for (i32 i = 0; i < count; ++i)
        if (!InsertSheet(call.bookIndex, position, nullptr, SheetChart, 0, 1)) break;
    MarkWorkbookChanged(w);
    if (position < w->sheets.count)
        PushChart(c, MacroClassChart, MacroClassChart, w, w->sheets.data[position], nullptr);
    else
        RaiseError(c, ErrObjectDefined);
}

void ChartsCount(MacroContext* c) {
    ChartsCall call;
    if (BeginCharts(c, 1, 1, nullptr, &call)) PushLong(c, MacroTypeLong, MacroTypeLong, call.count);
}

void PushChartsItem(MacroContext* c, Workbook* book, void* const* items, i32 count, MacroToken index) {
    const i32 n = SelectItemIndex(c, index, const_cast<void**>(items), count, SheetKey);
    if (n <= 0) return;
    for (i32 i = 0; i < book->sheets.count; ++i)
        if (book->sheets.data[i] == items[n - 1]) {
            PushSheetObject(c, book, book->sheets.data[i]);
            return;
        }
    RaiseError(c, ErrObjectGone);
}

const char16_t* const kIndexNames[] = {nullptr, u"Index"};

void ChartsItem(MacroContext* c) {
    ChartsCall call;
    if (BeginCharts(c, 2, 2, kIndexNames, &call)) PushChartsItem(c, call.book, call.items, call.count, call.args[1]);
}

void ChartsParent(MacroContext* c) {
    ChartsCall call;
    if (BeginCharts(c, 1, 1, nullptr, &call)) PushWorkbook(c, MacroClassWorkbook, call.book);
}

void ChartsItemRoutine(MacroContext* c, void** items, i32 count, MacroToken argument) {
    Workbook* book = nullptr;
    for (i32 b = 0; b < OpenWorkbooks.count && book == nullptr && count > 0; ++b)
        for (i32 s = 0; s < OpenWorkbooks.data[b]->sheets.count; ++s)
            if (OpenWorkbooks.data[b]->sheets.data[s] == items[0]) book = OpenWorkbooks.data[b];
    if (book != nullptr)
        PushChartsItem(c, book, items, count, argument);
    else
        RaiseError(c, count > 0 ? ErrObjectGone : ErrSubscript);
    FreeBlock(&items);
}

// ---- ChartObjects --------------------------------------------------------------------------

i32 IndexOfObject(const SheetGrid* g, const void* obj) {
    for (i32 i = 0; g != nullptr && i < g->drawingObjects.count; ++i)
        if (g->drawingObjects.data[i] == obj) return i;
    return -1;
}

const char16_t* const kObjectsAddNames[] = {nullptr, u"Left", u"Top", u"Width", u"Height"};

void ChartObjectsAdd(MacroContext* c) {
    SheetCollectionCall call;
    if (!BeginSheetCollection(c, 5, 5, kObjectsAddNames, &call)) return;
    double g[4];
    for (i32 i = 0; i < 4; ++i)
        if (!MacroValueToDouble(c, call.args[i + 1], &g[i])) return;
    if (SheetGridOf(call.t.sheet) == nullptr) {
        RaiseError(c, ErrObjectDefined);
        return;
    }
    DrawingObject* obj = NewDrawingObject();
    Chart* chart = obj != nullptr ? NewChart() : nullptr;
    if (chart == nullptr) {
        FreeDrawingObject(&obj);
        RaiseError(c, 7);
        return;
    }
    obj->objectType = kChartObjectType;
    obj->chart = chart;
    PlaceDrawingObject(call.t, obj, g[0], g[1], g[2], g[3]);
    const i32 at = AddDrawingObject(call.t.bookIndex, call.t.sheetIndex, obj, 1);
    if (at < 0) {
        RaiseError(c, 7);
        return;
    }
    DrawingObject* added = SheetGridOf(call.t.sheet)->drawingObjects.data[at];
    MarkWorkbookChanged(call.t.book);
    if (IsActiveTarget(call.t)) Host.RefreshDrawingObjects();
    PushChartObject(c, MacroClassChartObject, MacroClassChartObject, call.t.book, call.t.sheet, added);
}

void ChartObjectsCount(MacroContext* c) {
    SheetCollectionCall call;
    if (BeginSheetCollection(c, 1, 1, nullptr, &call)) PushLong(c, MacroTypeLong, MacroTypeLong, call.count);
}

void ChartObjectsDelete(MacroContext* c) {
    SheetCollectionCall call;
    if (!BeginSheetCollection(c, 1, 1, nullptr, &call)) return;
    SheetGrid* g = SheetGridOf(call.t.sheet);
    for (i32 i = 0; i < call.count; ++i) {
        const i32 at = IndexOfObject(g, call.items[i]);
        if (at >= 0) DeleteDrawingObjectAt(g, at);
    }
    if (call.count > 0) {
        MarkWorkbookChanged(call.t.book);
        if (IsActiveTarget(call.t)) Host.InvalidateGridRect();
    }
}

i32 SameNameNoCase(const char16_t* a, const char16_t* b) {
    auto lower = [](char16_t ch) { return ch >= u'A' && ch <= u'Z' ? char16_t(ch + 32) : ch; };
    for (; *a != 0 && *b != 0; ++a, ++b)
        if (lower(*a) != lower(*b)) return 0;
    return *a == *b;
}

} // namespace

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
    RangeTarget& t = call->t;
    if (v != nullptr) ResolveShape(v, &t.book, &t.bookIndex, &t.sheet, &t.sheetIndex, &call->obj, &call->index);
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
    if (text != nullptr && text[0] != 0 && !SetWideString(&call.obj->name, text)) RaiseError(c, 7);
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

namespace {

void PushChartObjectOf(MacroContext* c, const RangeTarget& t, DrawingObject* obj) {
    PushChartObject(c, MacroClassChartObject, MacroClassChartObject, t.book, t.sheet, obj);
}

void ChartObjectsItem(MacroContext* c) {
    SheetCollectionCall call;
    if (BeginSheetCollection(c, 2, 2, kIndexNames, &call))
        PushDrawingItem(c, call.t, call.items, call.count, call.args[1], PushChartObjectOf);
}

void ChartObjectsParent(MacroContext* c) {
    SheetCollectionCall call;
    if (BeginSheetCollection(c, 1, 1, nullptr, &call))
        PushWorksheet(c, MacroClassWorksheet, MacroClassWorksheet, call.t.book, call.t.sheet);
}

void ChartObjectsItemRoutine(MacroContext* c, void** items, i32 count, MacroToken argument) {
    DrawingItemRoutine(c, items, count, argument, PushChartObjectOf);
}

// ---- ChartObject ----------------------------------------------------------------------------

void ChartObjectChart(MacroContext* c) {
    DrawingObjectCall call;
    if (BeginDrawingObjectCall(c, 1, 1, nullptr, &call))
        PushChart(c, MacroClassChart, MacroClassChart, call.t.book, call.t.sheet, call.obj);
}

void ChartObjectDelete(MacroContext* c) {
    DrawingObjectCall call;
    if (!BeginDrawingObjectCall(c, 1, 1, nullptr, &call)) return;
    DeleteDrawingObjectAt(SheetGridOf(call.t.sheet), call.index);
    MarkWorkbookChanged(call.t.book);
    if (IsActiveTarget(call.t)) Host.InvalidateGridRect();
}

void ChartObjectParent(MacroContext* c) {
    DrawingObjectCall call;
    if (BeginDrawingObjectCall(c, 1, 1, nullptr, &call))
        PushWorksheet(c, MacroClassWorksheet, MacroClassWorksheet, call.t.book, call.t.sheet);
}

void ChartObjectZOrder(MacroContext* c) {
    DrawingObjectCall call;
    if (BeginDrawingObjectCall(c, 1, 1, nullptr, &call)) PushLong(c, MacroTypeLong, MacroTypeLong, call.index + 1);
}

void MoveInList(MacroContext* c, i32 front) {
    DrawingObjectCall call;
    if (!BeginDrawingObjectCall(c, 1, 1, nullptr, &call)) return;
    SheetGrid* g = SheetGridOf(call.t.sheet);
    const i32 to = front ? g->drawingObjects.count - 1 : 0;
    if (call.index == to) return;
    DrawingObject* moved = GrowArrayRemoveAt(&g->drawingObjects, call.index);
    GrowArrayInsert(&g->drawingObjects, to, moved);
    MarkWorkbookChanged(call.t.book);
    if (IsActiveTarget(call.t)) Host.RefreshDrawingObjects();
}
void ChartObjectBringToFront(MacroContext* c) { MoveInList(c, 1); }

// Makes the object the sheet's selected drawing object: Activate gives
// Null, Select True.
void SelectChartObject(MacroContext* c, i32 select) {
    DrawingObjectCall call;
    if (!BeginDrawingObjectCall(c, 1, 1, nullptr, &call)) return;
    SheetGrid* g = SheetGridOf(call.t.sheet);
    const i32 was = g->selectedObject;
    g->selectedObject = call.index;
    if (IsActiveTarget(call.t) && was != call.index) {
        if (was >= 0) Host.InvalidateDrawingObject(was);
        Host.InvalidateDrawingObject(call.index);
        Host.RefreshDrawingObjects();
    }
    if (select)
        PushBoolean(c, MacroTypeBoolean, 1);
    else
        PushObjectType(c, MacroTypeVariant, MacroTypeNull);
}
void ChartObjectActivate(MacroContext* c) { SelectChartObject(c, 0); }
void ChartObjectSelect(MacroContext* c) { SelectChartObject(c, 1); }

// A copy of the object, chart included, exactly over it.
void ChartObjectDuplicate(MacroContext* c) {
    DrawingObjectCall call;
    if (!BeginDrawingObjectCall(c, 1, 1, nullptr, &call)) return;
    DrawingObject* copy = NewDrawingObject();
    if (copy == nullptr) return RaiseError(c, 7);
    CopyDrawingObject(copy, call.obj);
    copy->objectId = 0;
    copy->shapeId = 0;
    const RECT rect = copy->rect;
    const i32 at = AddDrawingObject(call.t.bookIndex, call.t.sheetIndex, copy, 0);
    if (at < 0) return RaiseError(c, 7);
    DrawingObject* added = SheetGridOf(call.t.sheet)->drawingObjects.data[at];
    added->rect = rect;
    MarkWorkbookChanged(call.t.book);
    if (IsActiveTarget(call.t)) Host.InvalidateDrawingObject(at);
    PushChartObject(c, MacroClassChartObject, MacroClassChartObject, call.t.book, call.t.sheet, added);
}
void ChartObjectSendToBack(MacroContext* c) { MoveInList(c, 0); }

void Corner(MacroContext* c, i32 which) {
    DrawingObjectCall call;
    if (!BeginDrawingObjectCall(c, 1, 1, nullptr, &call)) return;
    const AnchorCorner& a = call.obj->anchor[which];
    const Area cell{a.row.index, a.row.index, a.column.index, a.column.index};
    if (CheckAreaInSheet(c, cell)) PushRange(c, MacroClassRange, MacroClassRange, call.t.book, call.t.sheet, &cell);
}
void ChartObjectTopLeftCell(MacroContext* c) { Corner(c, 0); }
void ChartObjectBottomRightCell(MacroContext* c) { Corner(c, 1); }

void PushObjectKind(MacroContext* c, MacroToken kind) {
    DrawingObjectCall call;
    if (BeginDrawingObjectCall(c, 1, 1, nullptr, &call)) PushShapeProperty(c, call.self, kind, kind);
}
void ChartObjectHeight(MacroContext* c) { PushObjectKind(c, KindChartObjectHeight); }
void ChartObjectLeft(MacroContext* c) { PushObjectKind(c, KindChartObjectLeft); }
void ChartObjectName(MacroContext* c) { PushObjectKind(c, KindChartObjectName); }
void ChartObjectPlacement(MacroContext* c) { PushObjectKind(c, KindChartObjectPlacement); }
void ChartObjectPrintObject(MacroContext* c) { PushObjectKind(c, KindChartObjectPrintObject); }
void ChartObjectTop(MacroContext* c) { PushObjectKind(c, KindChartObjectTop); }
void ChartObjectVisible(MacroContext* c) { PushObjectKind(c, KindChartObjectVisible); }
void ChartObjectWidth(MacroContext* c) { PushObjectKind(c, KindChartObjectWidth); }

i32 PrintObjectGet(MacroContext* c, MacroVariable* p) {
    DrawingObjectCall call;
    return ResolveDrawingObjectCall(c, p, &call) ? IsObjectPrintable(call.obj) != 0 : 1;
}

void PrintObjectLet(MacroContext* c, MacroVariable* p, i32 value) {
    DrawingObjectCall call;
    if (!ResolveDrawingObjectCall(c, p, &call)) return;
    SetObjectPrintable(call.obj, value != 0);
    MarkWorkbookChanged(call.t.book);
}

// ---- Chart -------------------------------------------------------------------------------------

struct TypeCodes {
    i32 type;
    i32 first, last;
};
// clang-format off
constexpr TypeCodes kTypeCodes[] = {
    {ChartColumn, -4100, -4100}, {ChartColumn, 51, 56}, {ChartColumn, 92, 94}, {ChartColumn, 98, 101},
    {ChartColumn, 105, 108}, {ChartColumn, 112, 112},
    {ChartBar, 57, 62}, {ChartBar, 71, 71}, {ChartBar, 95, 97}, {ChartBar, 102, 104}, {ChartBar, 109, 111},
    {ChartLine, -4101, -4101}, {ChartLine, 4, 4}, {ChartLine, 63, 67},
    {ChartPie, -4102, -4102}, {ChartPie, 5, 5}, {ChartPie, 68, 70},
    {ChartScatter, -4169, -4169}, {ChartScatter, 72, 75},
    {ChartArea, -4098, -4098}, {ChartArea, 1, 1}, {ChartArea, 76, 79},
    {ChartDoughnut, -4120, -4120}, {ChartDoughnut, 80, 80},
    {ChartRadar, -4151, -4151}, {ChartRadar, 81, 82},
    {ChartSurface, 83, 86},
    {ChartBubble, 15, 15}, {ChartBubble, 87, 87},
};
constexpr i32 kTypeReadCodes[ChartTypeCount] = {51, 57, 4, 5, -4169, 1, -4120, -4151, 83, 15};
// clang-format on

i32 ChartTypeOfCode(i32 code) {
    for (const TypeCodes& t : kTypeCodes)
        if (code >= t.first && code <= t.last) return t.type;
    return -1;
}

void PushChartKind(MacroContext* c, MacroToken kind) {
    ChartCall call;
    if (BeginChart(c, 1, 1, nullptr, &call)) PushChart(c, kind, kind, call.r.t.book, call.r.t.sheet, call.r.obj);
}
void ChartChartType(MacroContext* c) { PushChartKind(c, KindChartChartType); }
void ChartHasLegend(MacroContext* c) { PushChartKind(c, KindChartHasLegend); }
void ChartHasTitle(MacroContext* c) { PushChartKind(c, KindChartHasTitle); }

i32 ChartTypeGet(MacroContext* c, MacroVariable* p) {
    ChartRef r;
    if (!ResolveChartRef(c, p, &r)) return 0;
    return r.chart->type >= 0 && r.chart->type < ChartTypeCount ? kTypeReadCodes[r.chart->type] : 51;
}

void ChartTypeLet(MacroContext* c, MacroVariable* p, i32 value) {
    ChartRef r;
    if (!ResolveChartRef(c, p, &r)) return;
    const i32 type = ChartTypeOfCode(value);
    if (type < 0) {
        RaiseError(c, ErrInvalidCall);
        return;
    }
    if (type == r.chart->type) return;
    r.chart->type = type;
    MarkChartChanged(r);
}

i32 HasLegendGet(MacroContext* c, MacroVariable* p) {
    ChartRef r;
    return ResolveChartRef(c, p, &r) ? r.chart->legendShown != 0 : 0;
}

void HasLegendLet(MacroContext* c, MacroVariable* p, i32 value) {
    ChartRef r;
    if (!ResolveChartRef(c, p, &r) || (r.chart->legendShown != 0) == (value != 0)) return;
    r.chart->legendShown = value != 0;
    MarkChartChanged(r);
}

i32 HasTitleGet(MacroContext* c, MacroVariable* p) {
    ChartRef r;
    return ResolveChartRef(c, p, &r) ? r.chart->titleText != nullptr : 0;
}

void HasTitleLet(MacroContext* c, MacroVariable* p, i32 value) {
    ChartRef r;
    if (!ResolveChartRef(c, p, &r)) return;
    if (value == 0)
        FreeBlock(&r.chart->titleText);
    else if (r.chart->titleText == nullptr)
        SetWideString(&r.chart->titleText, u"Chart Title");
    MarkChartChanged(r);
}

void ChartChartTitle(MacroContext* c) {
    ChartCall call;
    if (BeginChart(c, 1, 1, nullptr, &call))
        PushChartTitle(c, MacroClassChartTitle, MacroClassChartTitle, call.r.t.book, call.r.t.sheet, call.r.obj);
}

void ChartParent(MacroContext* c) {
    ChartCall call;
    if (!BeginChart(c, 1, 1, nullptr, &call)) return;
    if (call.r.obj != nullptr)
        PushChartObject(c, MacroClassChartObject, MacroClassChartObject, call.r.t.book, call.r.t.sheet, call.r.obj);
    else
        PushWorkbook(c, MacroClassWorkbook, call.r.t.book);
}

void ChartActivate(MacroContext* c) {
    ChartCall call;
    if (!BeginChart(c, 1, 1, nullptr, &call)) return;
    if (call.r.obj != nullptr) {
        RaiseError(c, ErrObjectDefined);
        return;
    }
    ActivateSheetWithEvents(call.r.t.book, call.r.t.bookIndex, call.r.t.sheetIndex);
    PushBoolean(c, MacroTypeBoolean, 1);
}

void ChartName(MacroContext* c) {
    ChartCall call;
    if (!BeginChart(c, 1, 1, nullptr, &call)) return;
    if (call.r.obj != nullptr)
        PushShape(c, KindShapeName, KindShapeName, call.r.t.book, call.r.t.sheet, call.r.obj);
    else
        PushSheet(c, KindSheetName, call.r.t.book, call.r.t.sheet);
}

// The sheet members of a chart sheet; a chart object answers error
// (1004, or 13 for protection).
i32 BeginChartSheet(MacroContext* c, ChartCall* call, i32 minimum, i32 maximum, const char16_t* const* names,
                    i32 objectError) {
    if (!BeginChart(c, minimum, maximum, names, call)) return 0;
    if (call->r.obj != nullptr) {
        RaiseError(c, objectError);
        return 0;
    }
    return 1;
}

void ChartVisible(MacroContext* c) {
    ChartCall call;
    if (BeginChartSheet(c, &call, 1, 1, nullptr, ErrObjectDefined))
        PushSheet(c, KindSheetVisible, call.r.t.book, call.r.t.sheet);
}

void ChartTab(MacroContext* c) {
    ChartCall call;
    if (BeginChartSheet(c, &call, 1, 1, nullptr, ErrObjectDefined))
        PushTab(c, MacroClassTab, call.r.t.book, call.r.t.sheet);
}

void ChartPageSetup(MacroContext* c) {
    ChartCall call;
    if (BeginChart(c, 1, 1, nullptr, &call)) PushPageSetup(c, MacroClassPageSetup, call.r.t.book, call.r.t.sheet);
}

void ChartCodeName(MacroContext* c) {
    ChartCall call;
    if (BeginChartSheet(c, &call, 1, 1, nullptr, ErrObjectDefined))
        PushString(c, MacroTypeString, call.r.t.sheet->codeName != nullptr ? call.r.t.sheet->codeName : u"");
}

void Neighbour(MacroContext* c, i32 step) {
    ChartCall call;
    if (!BeginChart(c, 1, 1, nullptr, &call)) return;
    Workbook* b = call.r.t.book;
    if (call.r.obj != nullptr) {
        if (step > 0)
            PushWorksheet(c, MacroClassWorksheet, MacroClassWorksheet, b, call.r.t.sheet);
        else
            PushObjectType(c, MacroClassChart, MacroTypeNothing);
        return;
    }
    const i32 i = call.r.t.sheetIndex + step;
    if (i >= 0 && i < b->sheets.count)
        PushSheetObject(c, b, b->sheets.data[i]);
    else
        PushObjectType(c, MacroClassChart, MacroTypeNothing);
}
void ChartNext(MacroContext* c) { Neighbour(c, 1); }
void ChartPrevious(MacroContext* c) { Neighbour(c, -1); }

const char16_t* const kProtectNames[] = {nullptr,     u"Password",  u"DrawingObjects",
                                         u"Contents", u"Scenarios", u"UserInterfaceOnly"};

void Protection(MacroContext* c, i32 protect) {
    ChartCall call;
    if (!BeginChartSheet(c, &call, protect ? 1 : 1, protect ? 6 : 2, kProtectNames, ErrTypeMismatch)) return;
    char16_t* password = nullptr;
    if (!IsMissingArg(call.args[1]) && !MacroValueToString(c, call.args[1], &password)) return;
    SetSheetProtection(call.r.t.bookIndex, call.r.t.sheetIndex, protect, password != nullptr ? password : u"");
    FreeBlock(&password);
    PushBoolean(c, MacroTypeBoolean, 1);
}
void ChartProtect(MacroContext* c) { Protection(c, 1); }
void ChartUnprotect(MacroContext* c) { Protection(c, 0); }

// An area as an absolute reference of its sheet (and workbook, when it is
// not the chart's), compiled in the chart's workbook as a series part.
void CompileAreaReference(const ChartRef& r, const RangeTarget& source, const Area& area, TokenArray* out) {
    i32 flags = RefTextA1 | RefTextSheet;
    if (source.bookIndex != r.t.bookIndex) flags |= RefTextBookAndSheet;
    const std::u16string text = FormatReferenceText(source.bookIndex, source.sheetIndex, &area, flags, 0, 0);
    const FormulaSite site{0, r.t.bookIndex, r.t.sheetIndex, 0, 0, 1};
    TokenArray compiled{};
    InitTokenArray(&compiled);
    CompileFormula(site, text.c_str(), 'R', &compiled);
    SwapTokenArrays(out, &compiled);
    ByteBufClear(&compiled.bytes, 1);
}

const char16_t* const kSourceNames[] = {nullptr, u"Source", u"PlotBy"};

void ChartSetSourceData(MacroContext* c) {
    ChartCall call;
    if (!BeginChart(c, 2, 3, kSourceNames, &call)) return;
    RangeTarget source;
    if (!ResolveRangeArgLive(c, call.args[1], &source)) return;
    i32 plotBy = 2;
    if (!IsMissingArg(call.args[2]) && !ArgInt(c, call.args[2], &plotBy)) return;
    ChartSeries* s = NewChartSeries();
    if (s == nullptr || !ChartSeriesArrayAppend(&call.r.chart->series, s)) {
        if (s != nullptr) FreeChartSeries(&s);
        RaiseError(c, 7);
        return;
    }
    const Area& a = source.area;
    const bool columns = plotBy == 2;
    const i32 n = columns ? a.lastColumn - a.firstColumn + 1 : a.lastRow - a.firstRow + 1;
    auto part = [&](i32 k) {
        Area p = a;
        if (columns)
            p.firstColumn = p.lastColumn = a.firstColumn + k;
        else
            p.firstRow = p.lastRow = a.firstRow + k;
        return p;
    };
    if (n == 1) {
        CompileAreaReference(call.r, source, a, &s->valuesFormula);
    } else {
        CompileAreaReference(call.r, source, part(0), &s->categoriesFormula);
        CompileAreaReference(call.r, source, part(1), &s->valuesFormula);
        if (n >= 3) CompileAreaReference(call.r, source, part(2), &s->sizesFormula);
    }
    MarkChartChanged(call.r);
}

const char16_t* const kWizardNames[] = {nullptr,   u"Source",         u"Gallery",      u"Format",
                                        u"PlotBy", u"CategoryLabels", u"SeriesLabels", u"HasLegend",
                                        u"Title",  u"CategoryTitle",  u"ValueTitle",   u"ExtraTitle"};

// The series of the chart made anew from a range: one series per row or
// column of its shorter side, names and categories from its text cells.
void RebuildSeries(const ChartRef& r, const RangeTarget& source) {
    ChartSeriesArrayClear(&r.chart->series, 0);
    if (ObjectFlows.BuildSeriesFromRange != nullptr)
        ObjectFlows.BuildSeriesFromRange(source.bookIndex, r.chart, source.sheetIndex, &source.area);
}

// Each argument is applied on its own: a failed one keeps its field and
// leaves its error, and the ones after it still apply.
void ChartChartWizard(MacroContext* c) {
    ChartCall call;
    if (!BeginChart(c, 1, 12, kWizardNames, &call)) return;
    const MacroToken* a = call.args;
    i32 firstError = 0;
    auto step = [&](auto apply) {
        apply();
        if (c->pendingError != 0 && firstError == 0) firstError = c->pendingError;
        c->pendingError = 0;
    };
    auto title = [&](MacroToken arg, char16_t** text, u8** runs) {
        char16_t* value = nullptr;
        if (!MacroValueToString(c, arg, &value)) return;
        if (ReplaceText(text, value != nullptr ? value : u""))
            FreeBlock(runs);
        else
            RaiseError(c, 7);
        FreeBlock(&value);
    };
    Chart* chart = call.r.chart;
    if (!IsMissingArg(a[1]))
        step([&] {
            RangeTarget source;
            if (ResolveRangeArgLive(c, a[1], &source)) RebuildSeries(call.r, source);
        });
    if (!IsMissingArg(a[2]))
        step([&] {
            i32 code = 0;
            if (!ArgInt(c, a[2], &code)) return;
            const i32 type = ChartTypeOfCode(code);
            if (type < 0)
                RaiseError(c, ErrInvalidCall);
            else
                chart->type = type;
        });
    if (!IsMissingArg(a[7]))
        step([&] {
            i32 on = 0;
            if (ArgBool(c, a[7], &on)) chart->legendShown = on != 0;
        });
    if (!IsMissingArg(a[8])) step([&] { title(a[8], &chart->titleText, &chart->titleRuns); });
    if (!IsMissingArg(a[9])) step([&] { title(a[9], &chart->axes[0].titleText, &chart->axes[0].titleRuns); });
    if (!IsMissingArg(a[10])) step([&] { title(a[10], &chart->axes[1].titleText, &chart->axes[1].titleRuns); });
    MarkChartChanged(call.r);
    c->pendingError = firstError;
}

i32 CopyChartPicture(const ChartRef& r) { return CopyChartPictureToClipboard(r.chart, r.obj); }

void ChartCopyPicture(MacroContext* c) {
    static const char16_t* const names[] = {nullptr, u"Appearance", u"Format", u"Size"};
    ChartCall call;
    if (!BeginChart(c, 1, 4, names, &call)) return;
    CopyChartPicture(call.r);
    PushBoolean(c, MacroTypeBoolean, 1);
}

void ChartObjectCopyPicture(MacroContext* c) {
    static const char16_t* const names[] = {nullptr, u"Appearance", u"Format"};
    DrawingObjectCall call;
    if (!BeginDrawingObjectCall(c, 1, 3, names, &call)) return;
    ChartRef r;
    r.t = call.t;
    r.obj = call.obj;
    r.objIndex = call.index;
    r.chart = call.obj->chart;
    if (r.chart != nullptr) CopyChartPicture(r);
    PushBoolean(c, MacroTypeBoolean, 1);
}

const char16_t* const kAxesNames[] = {nullptr, u"Type", u"AxisGroup"};

// The Axis of (type, group) after the chart type's tests; 0 with error 5.
i32 CheckAxis(MacroContext* c, const Chart* chart, MacroToken typeArg, MacroToken groupArg, i32* type, i32* group) {
    if (!ArgInt(c, typeArg, type)) return 0;
    const bool twoGroups = chart->type >= 0 && chart->type <= 7;
    if (*type < 1 || *type > 3 || (*type == 3 && twoGroups)) {
        RaiseError(c, ErrInvalidCall);
        return 0;
    }
    *group = 1;
    if (!IsMissingArg(groupArg) && !ArgInt(c, groupArg, group)) return 0;
    if (*group != 1 && !(*group == 2 && twoGroups)) {
        RaiseError(c, ErrInvalidCall);
        return 0;
    }
    return 1;
}

void ChartAxes(MacroContext* c) {
    ChartCall call;
    if (!BeginChart(c, 1, 3, kAxesNames, &call)) return;
    if (IsMissingArg(call.args[1])) {
        if (!IsMissingArg(call.args[2])) {
            RaiseError(c, ErrTypeMismatch);
            return;
        }
        PushAxes(c, MacroClassAxes, MacroClassAxes, call.r.t.book, call.r.t.sheet, call.r.obj);
        return;
    }
    i32 type = 0, group = 0;
    if (CheckAxis(c, call.r.chart, call.args[1], call.args[2], &type, &group))
        PushAxis(c, MacroClassAxis, MacroClassAxis, call.r.t.book, call.r.t.sheet, call.r.obj, type, group);
}

void ChartSeriesCollection(MacroContext* c) {
    ChartCall call;
    if (!BeginChart(c, 1, 2, kIndexNames, &call)) return;
    if (IsMissingArg(call.args[1])) {
        PushSeriesCollection(c, MacroClassSeriesCollection, MacroClassSeriesCollection, call.r.t.book, call.r.t.sheet,
                             call.r.obj);
        return;
    }
    double x = 0;
    if (!MacroValueToDouble(c, call.args[1], &x)) return;
    if (!(x >= 1 && x < double(call.r.chart->series.count) + 1)) {
        RaiseError(c, ErrSubscript);
        return;
    }
    PushSeries(c, MacroClassSeries, MacroClassSeries, call.r.t.book, call.r.t.sheet, call.r.obj, i32(x) - 1);
}

// ---- ChartTitle and AxisTitle --------------------------------------------------------------------

void TitleText(MacroContext* c) { PushChartKind(c, KindChartTitleText); }
void TitleCaption(MacroContext* c) { PushChartKind(c, KindChartTitleCaption); }

// The chart's selected element, as its editing commands number them; True.
void SelectChartElement(MacroContext* c, Chart* chart, i32 kind, i32 index) {
    chart->selectionKind = kind;
    chart->selectionIndex = index;
    chart->selectionPoint = 0;
    PushBoolean(c, MacroTypeBoolean, 1);
}

constexpr i32 SelectedAxis = 3;
constexpr i32 SelectedChartTitle = 4;
constexpr i32 SelectedAxisTitle = 5;
constexpr i32 SelectedSeries = 14;

void TitleSelect(MacroContext* c) {
    ChartCall call;
    if (BeginChart(c, 1, 1, nullptr, &call)) SelectChartElement(c, call.r.chart, SelectedChartTitle, 0);
}

void TitleDelete(MacroContext* c) {
    ChartCall call;
    if (!BeginChart(c, 1, 1, nullptr, &call)) return;
    FreeBlock(&call.r.chart->titleText);
    FreeBlock(&call.r.chart->titleRuns);
    MarkChartChanged(call.r);
    PushBoolean(c, MacroTypeBoolean, 1);
}

void TitleName(MacroContext* c) {
    ChartCall call;
    if (BeginChart(c, 1, 1, nullptr, &call)) PushString(c, MacroTypeString, u"Title");
}

void TitleParent(MacroContext* c) {
    ChartCall call;
    if (BeginChart(c, 1, 1, nullptr, &call)) PushChartOf(c, call.r);
}

const char16_t* TitleTextGet(MacroContext* c, MacroVariable* p) {
    ChartRef r;
    return ResolveChartRef(c, p, &r) && r.chart->titleText != nullptr ? r.chart->titleText : u"";
}

void TitleTextLet(MacroContext* c, MacroVariable* p, const char16_t* text) {
    ChartRef r;
    if (!ResolveChartRef(c, p, &r)) return;
    if (!ReplaceText(&r.chart->titleText, text != nullptr ? text : u"")) {
        RaiseError(c, 7);
        return;
    }
    FreeBlock(&r.chart->titleRuns);
    MarkChartChanged(r);
}

const char16_t* const kCharactersNames[] = {nullptr, u"Start", u"Length"};

// Characters(Start, Length) of a chart title (axis 0) or an axis title.
void TitleCharacters(MacroContext* c, i32 axis) {
    MacroToken a[3];
    if (!FetchMacroArgs(c, 1, 3, kCharactersNames, a) || c->pendingError != 0) return;
    MacroVariable* self = ObjectOf(c, a[0]);
    ChartRef r;
    if (!ResolveChartRef(c, self, &r)) return;
    i32 start = -1, length = -1;
    if (!IsMissingArg(a[1])) {
        if (!ArgInt(c, a[1], &start)) return;
        start = start < 1 ? 1 : start > 32767 ? 32767 : start;
    }
    if (!IsMissingArg(a[2])) {
        if (!ArgInt(c, a[2], &length)) return;
        length = length < 0 ? -1 : length > 32767 ? 32767 : length;
    }
    if (axis)
        PushAxisTitleCharacters(c, MacroClassCharacters, KindAxisTitleCharacters, self, start, length);
    else
        PushChartTitleCharacters(c, MacroClassCharacters, KindChartTitleCharacters, self, start, length);
}

// ---- Axes and Axis -------------------------------------------------------------------------------

struct AxisRef {
    ChartRef r;
    i32 type = 0;
    i32 group = 0;
    ChartAxis* axis = nullptr;
};

// The axis record of a primary category or value axis; error 5 for any
// other axis.
i32 ResolveAxisRef(MacroContext* c, const MacroVariable* v, AxisRef* a) {
    RangeTarget& t = a->r.t;
    if (v != nullptr)
        ResolveAxis(v, &t.book, &t.bookIndex, &t.sheet, &t.sheetIndex, &a->r.obj, &a->r.objIndex, &a->r.chart, &a->type,
                    &a->group);
    if (v == nullptr || t.bookIndex < 0 || t.sheet == nullptr || a->r.chart == nullptr) {
        RaiseError(c, ErrObjectGone);
        return 0;
    }
    if (a->group != 1 || (a->type != 1 && a->type != 2) || a->r.chart->type < 0 || a->r.chart->type >= ChartTypeCount) {
        RaiseError(c, ErrInvalidCall);
        return 0;
    }
    a->axis = &a->r.chart->axes[a->type == 1 ? ChartAxisX : ChartAxisY];
    return 1;
}

struct AxisCall {
    MacroToken args[3];
    MacroVariable* self = nullptr;
    AxisRef a;
};

i32 BeginAxis(MacroContext* c, AxisCall* call, i32 needRecord) {
    if (!FetchMacroArgs(c, 1, 1, nullptr, call->args) || c->pendingError != 0) return 0;
    call->self = ObjectOf(c, call->args[0]);
    if (needRecord) return ResolveAxisRef(c, call->self, &call->a);
    RangeTarget& t = call->a.r.t;
    if (call->self != nullptr)
        ResolveAxis(call->self, &t.book, &t.bookIndex, &t.sheet, &t.sheetIndex, &call->a.r.obj, &call->a.r.objIndex,
                    &call->a.r.chart, &call->a.type, &call->a.group);
    if (call->self == nullptr || t.bookIndex < 0 || call->a.r.chart == nullptr) {
        RaiseError(c, ErrObjectGone);
        return 0;
    }
    return 1;
}

void PushAxisKind(MacroContext* c, MacroToken kind) {
    AxisCall call;
    if (BeginAxis(c, &call, 1))
        PushAxis(c, kind, kind, call.a.r.t.book, call.a.r.t.sheet, call.a.r.obj, call.a.type, call.a.group);
}

void AxisTypeMember(MacroContext* c) {
    AxisCall call;
    if (BeginAxis(c, &call, 0)) PushLong(c, MacroTypeLong, MacroTypeLong, call.a.type);
}

void AxisGroupMember(MacroContext* c) {
    AxisCall call;
    if (BeginAxis(c, &call, 0)) PushLong(c, MacroTypeLong, MacroTypeLong, call.a.group);
}

void AxisParent(MacroContext* c) {
    AxisCall call;
    if (BeginAxis(c, &call, 0)) PushChartOf(c, call.a.r);
}

void AxisAxisTitle(MacroContext* c) {
    AxisCall call;
    if (BeginAxis(c, &call, 0))
        PushAxisTitle(c, MacroClassAxisTitle, MacroClassAxisTitle, call.a.r.t.book, call.a.r.t.sheet, call.a.r.obj,
                      call.a.type, call.a.group);
}

enum AxisNumber : i32 { AxMinimum, AxMaximum, AxMajor, AxMinor };
constexpr u32 kAutoFlags[4] = {AutoMin, AutoMax, AutoMajor, AutoMinor};

double& AxisNumberOf(ChartAxis* axis, i32 which) {
    switch (which) {
        case AxMinimum: return axis->minimum;
        case AxMaximum: return axis->maximum;
        case AxMajor: return axis->majorUnit;
        default: return axis->minorUnit;
    }
}

template <i32 Which> double AxisNumberGet(MacroContext* c, MacroVariable* p) {
    AxisRef a;
    return ResolveAxisRef(c, p, &a) ? AxisNumberOf(a.axis, Which) : 0;
}

template <i32 Which> void AxisNumberLet(MacroContext* c, MacroVariable* p, double value) {
    AxisRef a;
    if (!ResolveAxisRef(c, p, &a)) return;
    AxisNumberOf(a.axis, Which) = value;
    a.axis->flags &= ~kAutoFlags[Which];
    MarkChartChanged(a.r);
}

template <i32 Which> i32 AxisAutoGet(MacroContext* c, MacroVariable* p) {
    AxisRef a;
    return ResolveAxisRef(c, p, &a) ? (a.axis->flags & kAutoFlags[Which]) != 0 : 0;
}

template <i32 Which> void AxisAutoLet(MacroContext* c, MacroVariable* p, i32 value) {
    AxisRef a;
    if (!ResolveAxisRef(c, p, &a)) return;
    if (value)
        a.axis->flags |= kAutoFlags[Which];
    else
        a.axis->flags &= ~kAutoFlags[Which];
    MarkChartChanged(a.r);
}

template <i32 Minor> i32 GridlinesGet(MacroContext* c, MacroVariable* p) {
    AxisRef a;
    if (!ResolveAxisRef(c, p, &a)) return 0;
    return (Minor ? a.axis->minorGridline : a.axis->majorGridline).style != ChartLineNone;
}

template <i32 Minor> void GridlinesLet(MacroContext* c, MacroVariable* p, i32 value) {
    AxisRef a;
    if (!ResolveAxisRef(c, p, &a)) return;
    ChartLineFormat& line = Minor ? a.axis->minorGridline : a.axis->majorGridline;
    if (!value)
        line.style = ChartLineNone;
    else if (line.style == ChartLineNone)
        line.style = 0;
    MarkChartChanged(a.r);
}

i32 AxisHasTitleGet(MacroContext* c, MacroVariable* p) {
    AxisRef a;
    return ResolveAxisRef(c, p, &a) ? a.axis->titleText != nullptr : 0;
}

void AxisHasTitleLet(MacroContext* c, MacroVariable* p, i32 value) {
    AxisRef a;
    if (!ResolveAxisRef(c, p, &a)) return;
    if (!value) {
        FreeBlock(&a.axis->titleText);
        FreeBlock(&a.axis->titleRuns);
    } else if (a.axis->titleText == nullptr) {
        SetWideString(&a.axis->titleText, u"Axis Title");
    }
    MarkChartChanged(a.r);
}

constexpr i32 kTickCodes[4] = {-4142, 2, 3, 4};

template <i32 Minor> i32 TickMarkGet(MacroContext* c, MacroVariable* p) {
    AxisRef a;
    if (!ResolveAxisRef(c, p, &a)) return 0;
    const i32 v = Minor ? a.axis->minorTick : a.axis->majorTick;
    return v >= 0 && v < 4 ? kTickCodes[v] : -4142;
}

template <i32 Minor> void TickMarkLet(MacroContext* c, MacroVariable* p, i32 value) {
    AxisRef a;
    if (!ResolveAxisRef(c, p, &a)) return;
    for (i32 i = 0; i < 4; ++i)
        if (kTickCodes[i] == value) {
            (Minor ? a.axis->minorTick : a.axis->majorTick) = i;
            MarkChartChanged(a.r);
            return;
        }
    RaiseError(c, ErrInvalidCall);
}

i32 ScaleTypeGet(MacroContext* c, MacroVariable* p) {
    AxisRef a;
    return ResolveAxisRef(c, p, &a) ? ((a.axis->flags & LogScale) ? -4133 : -4132) : 0;
}

void ScaleTypeLet(MacroContext* c, MacroVariable* p, i32 value) {
    AxisRef a;
    if (!ResolveAxisRef(c, p, &a)) return;
    if (value == -4133)
        a.axis->flags |= LogScale;
    else if (value == -4132)
        a.axis->flags &= ~LogScale;
    else
        return RaiseError(c, ErrInvalidCall);
    MarkChartChanged(a.r);
}

constexpr i32 kLabelCodes[4] = {-4142, -4134, -4127, 4};

i32 LabelPositionGet(MacroContext* c, MacroVariable* p) {
    AxisRef a;
    if (!ResolveAxisRef(c, p, &a)) return 0;
    return a.axis->labelPosition >= 0 && a.axis->labelPosition < 4 ? kLabelCodes[a.axis->labelPosition] : 4;
}

void LabelPositionLet(MacroContext* c, MacroVariable* p, i32 value) {
    AxisRef a;
    if (!ResolveAxisRef(c, p, &a)) return;
    for (i32 i = 0; i < 4; ++i)
        if (kLabelCodes[i] == value) {
            a.axis->labelPosition = i;
            MarkChartChanged(a.r);
            return;
        }
    RaiseError(c, ErrInvalidCall);
}

template <i32 Ticks> i32 SpacingGet(MacroContext* c, MacroVariable* p) {
    AxisRef a;
    return ResolveAxisRef(c, p, &a) ? (Ticks ? a.axis->tickInterval : a.axis->labelInterval) : 0;
}

template <i32 Ticks> void SpacingLet(MacroContext* c, MacroVariable* p, i32 value) {
    AxisRef a;
    if (!ResolveAxisRef(c, p, &a)) return;
    if (value < 1 || value > 31999) return RaiseError(c, ErrInvalidCall);
    (Ticks ? a.axis->tickInterval : a.axis->labelInterval) = value;
    MarkChartChanged(a.r);
}

void AxesCount(MacroContext* c) {
    ChartCall call;
    if (BeginChart(c, 1, 1, nullptr, &call))
        PushLong(c, MacroTypeLong, MacroTypeLong, call.r.chart->type >= 0 && call.r.chart->type <= 7 ? 2 : 1);
}

void AxesItem(MacroContext* c) {
    ChartCall call;
    if (!BeginChart(c, 1, 3, kAxesNames, &call)) return;
    if (IsMissingArg(call.args[1])) return RaiseError(c, ErrInvalidCall);
    i32 type = 0, group = 0;
    if (CheckAxis(c, call.r.chart, call.args[1], call.args[2], &type, &group))
        PushAxis(c, MacroClassAxis, MacroClassAxis, call.r.t.book, call.r.t.sheet, call.r.obj, type, group);
}

void AxisTitleText(MacroContext* c) { PushAxisKind(c, KindAxisTitleText); }
void AxisTitleCaption(MacroContext* c) { PushAxisKind(c, KindAxisTitleCaption); }

// The value axis is number 1, the category axis number 2.
void AxisSelectAs(MacroContext* c, i32 kind) {
    AxisCall call;
    if (BeginAxis(c, &call, 1)) SelectChartElement(c, call.a.r.chart, kind, call.a.type == 2 ? 1 : 2);
}
void AxisSelect(MacroContext* c) { AxisSelectAs(c, SelectedAxis); }
void AxisTitleSelect(MacroContext* c) { AxisSelectAs(c, SelectedAxisTitle); }

void AxisTitleDelete(MacroContext* c) {
    AxisCall call;
    if (!BeginAxis(c, &call, 1)) return;
    FreeBlock(&call.a.axis->titleText);
    FreeBlock(&call.a.axis->titleRuns);
    MarkChartChanged(call.a.r);
    PushBoolean(c, MacroTypeBoolean, 1);
}

void AxisTitleParent(MacroContext* c) {
    AxisCall call;
    if (BeginAxis(c, &call, 0))
        PushAxis(c, MacroClassAxis, MacroClassAxis, call.a.r.t.book, call.a.r.t.sheet, call.a.r.obj, call.a.type,
                 call.a.group);
}

void AxisTitleName(MacroContext* c) {
    AxisCall call;
    if (BeginAxis(c, &call, 1)) PushString(c, MacroTypeString, call.a.type == 2 ? u"Text Axis 1" : u"Text Axis 2");
}

const char16_t* AxisTitleTextGet(MacroContext* c, MacroVariable* p) {
    AxisRef a;
    return ResolveAxisRef(c, p, &a) && a.axis->titleText != nullptr ? a.axis->titleText : u"";
}

void AxisTitleTextLet(MacroContext* c, MacroVariable* p, const char16_t* text) {
    AxisRef a;
    if (!ResolveAxisRef(c, p, &a)) return;
    if (!ReplaceText(&a.axis->titleText, text != nullptr ? text : u"")) return RaiseError(c, 7);
    FreeBlock(&a.axis->titleRuns);
    MarkChartChanged(a.r);
}

// ---- SeriesCollection and Series -----------------------------------------------------------------

void SeriesCollectionCount(MacroContext* c) {
    ChartCall call;
    if (BeginChart(c, 1, 1, nullptr, &call)) PushLong(c, MacroTypeLong, MacroTypeLong, call.r.chart->series.count);
}

void SeriesCollectionItem(MacroContext* c) {
    ChartCall call;
    if (!BeginChart(c, 2, 2, kIndexNames, &call)) return;
    double x = 0;
    if (!MacroValueToDouble(c, call.args[1], &x)) return;
    if (!(x >= 1 && x < double(call.r.chart->series.count) + 1)) return RaiseError(c, ErrSubscript);
    PushSeries(c, MacroClassSeries, MacroClassSeries, call.r.t.book, call.r.t.sheet, call.r.obj, i32(x) - 1);
}

void SeriesCollectionNewSeries(MacroContext* c) {
    ChartCall call;
    if (!BeginChart(c, 1, 1, nullptr, &call)) return;
    ChartSeries* s = NewChartSeries();
    if (s == nullptr || !ChartSeriesArrayAppend(&call.r.chart->series, s)) {
        if (s != nullptr) FreeChartSeries(&s);
        return RaiseError(c, 7);
    }
    PushSeries(c, MacroClassSeries, MacroClassSeries, call.r.t.book, call.r.t.sheet, call.r.obj,
               call.r.chart->series.count - 1);
}

void SeriesCollectionParent(MacroContext* c) {
    ChartCall call;
    if (BeginChart(c, 1, 1, nullptr, &call)) PushChartOf(c, call.r);
}

struct SeriesRef {
    ChartRef r;
    i32 index = -1;
    ChartSeries* s = nullptr;
};

i32 ResolveSeriesRef(MacroContext* c, const MacroVariable* v, SeriesRef* sr) {
    RangeTarget& t = sr->r.t;
    if (v != nullptr)
        ResolveSeries(v, &t.book, &t.bookIndex, &t.sheet, &t.sheetIndex, &sr->r.obj, &sr->r.objIndex, &sr->r.chart,
                      &sr->index);
    if (v == nullptr || t.bookIndex < 0 || t.sheet == nullptr || sr->r.chart == nullptr) {
        RaiseError(c, ErrObjectGone);
        return 0;
    }
    if (sr->index < 0 || sr->index >= sr->r.chart->series.count) {
        RaiseError(c, ErrObjectDefined);
        return 0;
    }
    sr->s = sr->r.chart->series.data[sr->index];
    return 1;
}

struct SeriesCall {
    MacroToken args[2];
    MacroVariable* self = nullptr;
    SeriesRef sr;
};

i32 BeginSeries(MacroContext* c, SeriesCall* call) {
    if (!FetchMacroArgs(c, 1, 1, nullptr, call->args) || c->pendingError != 0) return 0;
    call->self = ObjectOf(c, call->args[0]);
    return ResolveSeriesRef(c, call->self, &call->sr);
}

void PushSeriesKind(MacroContext* c, MacroToken kind) {
    SeriesCall call;
    if (BeginSeries(c, &call)) PushSeriesProperty(c, call.self, kind, kind);
}
void SeriesName(MacroContext* c) { PushSeriesKind(c, KindSeriesName); }
void SeriesSelect(MacroContext* c) {
    SeriesCall call;
    if (BeginSeries(c, &call)) SelectChartElement(c, call.sr.r.chart, SelectedSeries, call.sr.index + 1);
}
void SeriesValues(MacroContext* c) { PushSeriesKind(c, KindSeriesValues); }
void SeriesXValues(MacroContext* c) { PushSeriesKind(c, KindSeriesXValues); }
void SeriesPlotOrder(MacroContext* c) { PushSeriesKind(c, KindSeriesPlotOrder); }
void SeriesHasDataLabels(MacroContext* c) { PushSeriesKind(c, KindSeriesHasDataLabels); }
void SeriesMarkerSize(MacroContext* c) { PushSeriesKind(c, KindSeriesMarkerSize); }
void SeriesMarkerStyle(MacroContext* c) { PushSeriesKind(c, KindSeriesMarkerStyle); }

void SeriesDelete(MacroContext* c) {
    SeriesCall call;
    if (!BeginSeries(c, &call)) return;
    ChartSeriesArrayDelete(&call.sr.r.chart->series, call.sr.index);
    MarkChartChanged(call.sr.r);
    PushBoolean(c, MacroTypeBoolean, 1);
}

void SeriesParent(MacroContext* c) {
    SeriesCall call;
    if (BeginSeries(c, &call)) PushChartOf(c, call.sr.r);
}

// The value a token array gives, evaluated in the chart's workbook as an
// array formula (an array constant stays whole).
void EvaluateTokens(const ChartRef& r, const TokenArray* tokens, CellValue* out) {
    ClearValue(out);
    if (tokens->tokenBytes == 0) return;
    const EvalContext ctx{r.t.bookIndex, r.t.sheetIndex, 0, 0, 1};
    CheckEvalStackThenEvaluate(tokens, out, &ctx);
}

char16_t* SeriesNameGet(MacroContext* c, MacroVariable* p) {
    SeriesRef sr;
    char16_t* out = nullptr;
    if (!ResolveSeriesRef(c, p, &sr)) return nullptr;
    CellValue v{};
    EvaluateTokens(sr.r, &sr.s->nameFormula, &v);
    RangeTarget at;
    if (ReferenceValueTarget(sr.r.t.bookIndex, sr.r.t.sheetIndex, &v, &at)) {
        CellValue cell{};
        GetCellValue(at.bookIndex, at.sheetIndex, at.area.firstRow, at.area.firstColumn, &cell);
        ClearValue(&v);
        v = cell;
    }
    if (v.tag == ValEmpty || v.tag == ValError) {
        const std::string n = "Series" + std::to_string(sr.index + 1);
        SetWideString(&out, std::u16string(n.begin(), n.end()).c_str());
    } else {
        StrBuf buf{};
        StrBufAppendValue(&buf, &v);
        SetWideString(&out, StrBufCStr(&buf) != nullptr ? StrBufCStr(&buf) : u"");
        StrBufClear(&buf, 1);
    }
    ClearValue(&v);
    return out;
}

void SeriesNameLet(MacroContext* c, MacroVariable* p, const char16_t* text) {
    SeriesRef sr;
    if (!ResolveSeriesRef(c, p, &sr)) return;
    std::u16string name = text != nullptr ? text : u"";
    if (name.size() > 255) name.resize(255);
    std::u16string quoted = u"\"";
    for (char16_t ch : name) {
        if (ch == u'"') quoted += u'"';
        quoted += ch;
    }
    quoted += u'"';
    const FormulaSite site{0, sr.r.t.bookIndex, sr.r.t.sheetIndex, 0, 0, 1};
    TokenArray compiled{};
    InitTokenArray(&compiled);
    CompileFormula(site, quoted.c_str(), 'V', &compiled);
    SwapTokenArrays(&sr.s->nameFormula, &compiled);
    ByteBufClear(&compiled.bytes, 1);
    MarkChartChanged(sr.r);
}

i32 PlotOrderGet(MacroContext* c, MacroVariable* p) {
    SeriesRef sr;
    return ResolveSeriesRef(c, p, &sr) ? sr.index + 1 : 0;
}

void PlotOrderLet(MacroContext* c, MacroVariable* p, i32 value) {
    SeriesRef sr;
    if (!ResolveSeriesRef(c, p, &sr)) return;
    ChartSeriesArray* list = &sr.r.chart->series;
    const i32 to = (value < 1 ? 1 : value > list->count ? list->count : value) - 1;
    ChartSeries* moved = GrowArrayRemoveAt(list, sr.index);
    GrowArrayInsert(list, to, moved);
    MarkChartChanged(sr.r);
}

i32 HasDataLabelsGet(MacroContext* c, MacroVariable* p) {
    SeriesRef sr;
    if (!ResolveSeriesRef(c, p, &sr)) return 0;
    const ChartSeries* s = sr.s;
    return s->labelShowsValue || s->labelShowsCategory || s->labelShowsPercentage || s->labelShowsBubbleSize;
}

void HasDataLabelsLet(MacroContext* c, MacroVariable* p, i32 value) {
    SeriesRef sr;
    if (!ResolveSeriesRef(c, p, &sr)) return;
    sr.s->labelShowsValue = value != 0;
    sr.s->labelShowsCategory = sr.s->labelShowsPercentage = sr.s->labelShowsBubbleSize = 0;
    MarkChartChanged(sr.r);
}

i32 MarkerSizeGet(MacroContext* c, MacroVariable* p) {
    SeriesRef sr;
    return ResolveSeriesRef(c, p, &sr) ? i32(sr.s->markerSize * 0.05 + 0.5) : 0;
}

void MarkerSizeLet(MacroContext* c, MacroVariable* p, i32 value) {
    SeriesRef sr;
    if (!ResolveSeriesRef(c, p, &sr)) return;
    sr.s->markerSize = (value < 2 ? 2 : value > 72 ? 72 : value) * 20;
    MarkChartChanged(sr.r);
}

constexpr i32 kMarkerCodes[10] = {-4142, 1, 2, 3, -4168, 5, -4118, -4115, 8, 9};

i32 MarkerStyleGet(MacroContext* c, MacroVariable* p) {
    SeriesRef sr;
    if (!ResolveSeriesRef(c, p, &sr)) return 0;
    const i32 v = sr.s->markerType;
    if (v == -1) return -4105;
    return v >= 0 && v < 10 ? kMarkerCodes[v] : -4142;
}

void MarkerStyleLet(MacroContext* c, MacroVariable* p, i32 value) {
    SeriesRef sr;
    if (!ResolveSeriesRef(c, p, &sr)) return;
    i32 stored = 0;
    if (value == -4105 || value == -4147) stored = -1;
    for (i32 i = 0; i < 10; ++i)
        if (kMarkerCodes[i] == value) stored = i;
    sr.s->markerType = stored;
    MarkChartChanged(sr.r);
}

// Marker colours: palette indexes, 77 automatic, -1 none.
template <i32 Back> i32& MarkerColourSlot(ChartSeries* s) { return Back ? s->markerBackground : s->markerForeground; }

template <i32 Back> i32 MarkerColorIndexGet(MacroContext* c, MacroVariable* p) {
    SeriesRef sr;
    if (!ResolveSeriesRef(c, p, &sr)) return 0;
    const i32 v = MarkerColourSlot<Back>(sr.s);
    if (v == -1) return -4142;
    if (v == 77) return -4105;
    return v - 7;
}

template <i32 Back> void MarkerColorIndexLet(MacroContext* c, MacroVariable* p, i32 value) {
    SeriesRef sr;
    if (!ResolveSeriesRef(c, p, &sr)) return;
    MarkerColourSlot<Back>(sr.s) = value >= 1 && value <= 56 ? value + 7 : value == -4142 ? -1 : 77;
    MarkChartChanged(sr.r);
}

template <i32 Back> i32 MarkerColorGet(MacroContext* c, MacroVariable* p) {
    SeriesRef sr;
    if (!ResolveSeriesRef(c, p, &sr)) return 0;
    const i32 v = MarkerColourSlot<Back>(sr.s);
    return v >= 0 && v < 64 ? i32(sr.r.t.book->palette[v]) : i32(sr.r.t.book->palette[0]);
}

template <i32 Back> void MarkerColorLet(MacroContext* c, MacroVariable* p, i32 value) {
    SeriesRef sr;
    if (!ResolveSeriesRef(c, p, &sr)) return;
    MarkerColourSlot<Back>(sr.s) = PaletteNearestInTable(sr.r.t.book, COLORREF(u32(value) & 0xFFFFFF));
    MarkChartChanged(sr.r);
}

// Series.BubbleSizes: the formula of the bubble sizes as text without "=".
const char16_t* BubbleSizesGet(MacroContext* c, MacroVariable* p) {
    SeriesRef sr;
    if (!ResolveSeriesRef(c, p, &sr)) return u"";
    const char16_t* text =
        FormulaToText(CurrentLanguage, sr.r.t.bookIndex, &sr.s->sizesFormula, 0, 0, 0, 0, FormulaTextA1);
    if (text == nullptr) return u"";
    return text[0] == u'=' ? text + 1 : text;
}

// A text beginning with "=" is a formula; a number, TRUE, FALSE or an error
// text is that constant; any other text a text constant.
void BubbleSizesLet(MacroContext* c, MacroVariable* p, const char16_t* text) {
    SeriesRef sr;
    if (!ResolveSeriesRef(c, p, &sr)) return;
    std::u16string entry = text != nullptr ? text : u"";
    const bool formula = !entry.empty() && entry[0] == u'=';
    if (!formula && !entry.empty() && entry[0] != u'#') {
        double number = 0;
        const bool logical = _wcsicmp(entry.c_str(), u"TRUE") == 0 || _wcsicmp(entry.c_str(), u"FALSE") == 0;
        if (!logical && !ParseNumberText(entry.c_str(), &number)) {
            std::u16string quoted = u"\"";
            for (char16_t ch : entry) {
                if (ch == u'"') quoted += u'"';
                quoted += ch;
            }
            entry = quoted + u"\"";
        }
    }
    const FormulaSite site{0, sr.r.t.bookIndex, sr.r.t.sheetIndex, 0, 0, 1};
    TokenArray compiled{};
    InitTokenArray(&compiled);
    if (!entry.empty()) CompileFormula(site, entry.c_str(), 'R', &compiled);
    SwapTokenArrays(&sr.s->sizesFormula, &compiled);
    ByteBufClear(&compiled.bytes, 1);
    MarkChartChanged(sr.r);
}

// Series.Values and XValues read: the evaluated part as an array (cells of
// a reference read one by one).
i32 SeriesValuesRead(MacroVariable* property, CellValue* value, i32 which) {
    SeriesRef sr;
    RangeTarget& t = sr.r.t;
    ResolveSeries(property, &t.book, &t.bookIndex, &t.sheet, &t.sheetIndex, &sr.r.obj, &sr.r.objIndex, &sr.r.chart,
                  &sr.index);
    if (t.bookIndex < 0 || sr.r.chart == nullptr || sr.index < 0 || sr.index >= sr.r.chart->series.count) return 0;
    const ChartSeries* s = sr.r.chart->series.data[sr.index];
    CellValue v{};
    EvaluateTokens(sr.r, which ? &s->valuesFormula : &s->categoriesFormula, &v);
    RangeTarget at;
    if (ReferenceValueTarget(t.bookIndex, t.sheetIndex, &v, &at)) {
        const i32 rows = at.area.lastRow - at.area.firstRow + 1, cols = at.area.lastColumn - at.area.firstColumn + 1;
        ClearValue(&v);
        if (i64(rows) * cols > 1 << 20) return 0;
        SetEmptyArray(value, u32(rows), u32(cols));
        for (i32 r = 0; r < rows; ++r)
            for (i32 col = 0; col < cols; ++col) {
                CellValue* e = NewCellValue();
                if (e == nullptr) return 1;
                GetCellValue(at.bookIndex, at.sheetIndex, at.area.firstRow + r, at.area.firstColumn + col, e);
                if (!CellValueArrayAppend(&value->array->elements, e)) {
                    FreeCellValue(&e);
                    return 1;
                }
            }
        return 1;
    }
    if (v.tag == ValArray) {
        *value = v;
        return 1;
    }
    ClearValue(&v);
    return 0;
}

// An array value as array-constant text: {1,2;3,4}.
std::u16string ArrayConstantText(const CellValue& v) {
    std::u16string out = u"={";
    const ValueMatrix* m = v.array;
    for (u32 r = 0; r < m->rows; ++r) {
        if (r > 0) out += u';';
        for (u32 col = 0; col < m->columns; ++col) {
            if (col > 0) out += u',';
            const CellValue* e = ArrayElement(&v, r, col);
            if (e == nullptr) continue;
            StrBuf buf{};
            if (e->tag == ValString) {
                out += u'"';
                for (const char16_t* p = e->text; p != nullptr && *p != 0; ++p) {
                    if (*p == u'"') out += u'"';
                    out += *p;
                }
                out += u'"';
            } else if (e->tag == ValBoolean) {
                out += e->boolean ? u"TRUE" : u"FALSE";
            } else if (e->tag == ValNumber) {
                StrBufAppendNumberDot(&buf, e->number);
                out += StrBufCStr(&buf) != nullptr ? StrBufCStr(&buf) : u"0";
            } else {
                out += u"0";
            }
            StrBufClear(&buf, 1);
        }
    }
    out += u'}';
    return out;
}

void SeriesDataWrite(MacroContext* c, MacroVariable* property, MacroToken source, i32 values) {
    SeriesRef sr;
    if (!ResolveSeriesRef(c, property, &sr)) return;
    TokenArray* target = values ? &sr.s->valuesFormula : &sr.s->categoriesFormula;
    if (IsRangeHandle(c, source)) {
        RangeTarget from;
        if (!ResolveRangeArgLive(c, source, &from)) return;
        CompileAreaReference(sr.r, from, from.area, target);
        MarkChartChanged(sr.r);
        return;
    }
    CellValue v{};
    const MacroVariable* var = ObjectOf(c, source);
    if (var != nullptr && GetArrayState(var) != MacroScalar) {
        // A macro array: its elements as one row (or rows by columns).
        const i32 dims = GetDimensionCount(var);
        const i32 rows = dims == 2 ? var->upperBounds.data[0] - var->lowerBounds.data[0] + 1 : 1;
        const i32 cols = dims >= 1 ? var->upperBounds.data[dims - 1] - var->lowerBounds.data[dims - 1] + 1 : 0;
        if ((dims == 1 || dims == 2) && rows > 0 && cols > 0 && i64(rows) * cols <= var->elements.count) {
            SetEmptyArray(&v, u32(rows), u32(cols));
            for (i32 i = 0; i < rows * cols; ++i) {
                CellValue* e = NewCellValue();
                if (e == nullptr || !CellValueArrayAppend(&v.array->elements, e)) {
                    FreeCellValue(&e);
                    break;
                }
                ReadPropertyRef(c, var->elements.data[i], e);
            }
        }
    } else {
        HandleToCellValue(c, source, &v);
    }
    if (v.tag != ValArray) {
        ClearValue(&v);
        RaiseError(c, ErrTypeMismatch);
        return;
    }
    const std::u16string text = ArrayConstantText(v);
    ClearValue(&v);
    const FormulaSite site{0, sr.r.t.bookIndex, sr.r.t.sheetIndex, 0, 0, 1};
    TokenArray compiled{};
    InitTokenArray(&compiled);
    CompileFormula(site, text.c_str(), 'R', &compiled);
    SwapTokenArrays(target, &compiled);
    ByteBufClear(&compiled.bytes, 1);
    MarkChartChanged(sr.r);
}

void SeriesValuesWrite(MacroContext* c, MacroVariable* p, MacroToken source) { SeriesDataWrite(c, p, source, 1); }
void SeriesXValuesWrite(MacroContext* c, MacroVariable* p, MacroToken source) { SeriesDataWrite(c, p, source, 0); }

// ---- Series.Format: ChartFormat, and the series' fill and line ---------------------------------

void SeriesFormat(MacroContext* c) {
    SeriesCall call;
    if (BeginSeries(c, &call)) PushSeriesProperty(c, call.self, MacroClassChartFormat, KindSeriesFormat);
}

// A member of ChartFormat: the object must be a series' format.
i32 BeginChartFormat(MacroContext* c, SeriesCall* call) {
    if (!FetchMacroArgs(c, 1, 1, nullptr, call->args) || c->pendingError != 0) return 0;
    call->self = ObjectOf(c, call->args[0]);
    if (call->self == nullptr || call->self->currentType != KindSeriesFormat) {
        RaiseError(c, ErrTypeMismatch);
        return 0;
    }
    return ResolveSeriesRef(c, call->self, &call->sr);
}

void ChartFormatFill(MacroContext* c) {
    SeriesCall call;
    if (BeginChartFormat(c, &call)) PushSeriesProperty(c, call.self, MacroClassFillFormat, KindSeriesFormatFill);
}

void ChartFormatLine(MacroContext* c) {
    SeriesCall call;
    if (BeginChartFormat(c, &call)) PushSeriesProperty(c, call.self, MacroClassLineFormat, KindSeriesFormatLine);
}

void ChartFormatParent(MacroContext* c) {
    SeriesCall call;
    if (BeginChartFormat(c, &call)) PushSeriesProperty(c, call.self, MacroClassSeries, MacroClassSeries);
}

i32 PaletteOf(const Workbook* b, i32 index) {
    return index >= 0 && index < 64 ? i32(b->palette[index]) : i32(b->palette[0]);
}

template <i32 Line> i32 SeriesRgbGet(MacroContext* c, MacroVariable* p) {
    SeriesRef sr;
    return ResolveSeriesRef(c, p, &sr) ? PaletteOf(sr.r.t.book, Line ? sr.s->lineColour : sr.s->fillColour) : 0;
}

template <i32 Line> void SeriesRgbLet(MacroContext* c, MacroVariable* p, i32 value) {
    SeriesRef sr;
    if (!ResolveSeriesRef(c, p, &sr)) return;
    (Line ? sr.s->lineColour : sr.s->fillColour) = PaletteNearestInTable(sr.r.t.book, COLORREF(u32(value) & 0xFFFFFF));
    MarkChartChanged(sr.r);
}

i32 SeriesArrowGet(MacroContext* c, MacroVariable* p) {
    SeriesRef sr;
    ResolveSeriesRef(c, p, &sr);
    return -2;
}

void SeriesArrowLet(MacroContext* c, MacroVariable* p, i32) {
    SeriesRef sr;
    ResolveSeriesRef(c, p, &sr);
}

i32 SeriesDashGet(MacroContext* c, MacroVariable* p) {
    SeriesRef sr;
    if (!ResolveSeriesRef(c, p, &sr)) return 0;
    static constexpr i32 codes[6] = {1, 4, 2, 5, 6, -2};
    const u32 pattern = sr.s->linePattern;
    return pattern < 6 ? codes[pattern] : 1;
}

void SeriesDashLet(MacroContext* c, MacroVariable* p, i32 value) {
    SeriesRef sr;
    if (!ResolveSeriesRef(c, p, &sr)) return;
    u32 pattern = 0;
    switch (value) {
        case 2:
        case 3: pattern = 2; break;
        case 4:
        case 7: pattern = 1; break;
        case 5:
        case 8: pattern = 3; break;
        case 6: pattern = 4; break;
        default: pattern = 0; break;
    }
    sr.s->linePattern = pattern;
    MarkChartChanged(sr.r);
}

i32 SeriesLineStyleGet(MacroContext* c, MacroVariable* p) {
    SeriesRef sr;
    return ResolveSeriesRef(c, p, &sr) ? (sr.s->linePattern == 0 ? 1 : -2) : 0;
}

void SeriesLineStyleLet(MacroContext* c, MacroVariable* p, i32) {
    SeriesRef sr;
    if (!ResolveSeriesRef(c, p, &sr)) return;
    sr.s->linePattern = 0;
    MarkChartChanged(sr.r);
}

i32 SeriesLineVisibleGet(MacroContext* c, MacroVariable* p) {
    SeriesRef sr;
    return ResolveSeriesRef(c, p, &sr) ? sr.s->linePattern != u32(ChartLineNone) : 0;
}

void SeriesLineVisibleLet(MacroContext* c, MacroVariable* p, i32 value) {
    SeriesRef sr;
    if (!ResolveSeriesRef(c, p, &sr)) return;
    sr.s->linePattern = value ? 0 : u32(ChartLineNone);
    MarkChartChanged(sr.r);
}

double SeriesWeightGet(MacroContext* c, MacroVariable* p) {
    SeriesRef sr;
    if (!ResolveSeriesRef(c, p, &sr)) return 0;
    switch (sr.s->lineWeight) {
        case -1: return 0.25;
        case 0: return 1;
        case 1: return 2;
        case 2: return 3;
        default: return 0;
    }
}

void SeriesWeightLet(MacroContext* c, MacroVariable* p, double value) {
    SeriesRef sr;
    if (!ResolveSeriesRef(c, p, &sr)) return;
    sr.s->lineWeight = value >= 2.5 ? 2 : value >= 1.5 ? 1 : value >= 0.5 ? 0 : -1;
    MarkChartChanged(sr.r);
}

// ---- Member tables -----------------------------------------------------------------------------

// clang-format off
const MemberRow kChartsMembers[] = {
    {u"Add", ChartsAdd}, {u"Application", MemberApplication}, {u"Count", ChartsCount}, {u"Creator", MemberCreator},
    {u"Item", ChartsItem}, {u"Parent", ChartsParent},
    {u"Add2", nullptr}, {u"Copy", nullptr}, {u"Delete", nullptr}, {u"HPageBreaks", nullptr}, {u"Move", nullptr},
    {u"PrintOut", nullptr}, {u"PrintPreview", nullptr}, {u"Select", nullptr}, {u"Visible", nullptr},
    {u"VPageBreaks", nullptr},
};
const MemberRow kChartObjectsMembers[] = {
    {u"Add", ChartObjectsAdd}, {u"Application", MemberApplication}, {u"Count", ChartObjectsCount},
    {u"Creator", MemberCreator}, {u"Delete", ChartObjectsDelete}, {u"Item", ChartObjectsItem},
    {u"Parent", ChartObjectsParent},
    {u"Copy", nullptr}, {u"CopyPicture", nullptr}, {u"Cut", nullptr}, {u"Duplicate", nullptr}, {u"Height", nullptr},
    {u"Left", nullptr}, {u"Locked", nullptr}, {u"Placement", nullptr}, {u"PrintObject", nullptr},
    {u"ProtectChartObject", nullptr}, {u"Select", nullptr}, {u"ShapeRange", nullptr}, {u"Top", nullptr},
    {u"Visible", nullptr}, {u"Width", nullptr},
};
const MemberRow kChartObjectMembers[] = {
    {u"Application", MemberApplication}, {u"BottomRightCell", ChartObjectBottomRightCell},
    {u"BringToFront", ChartObjectBringToFront}, {u"Chart", ChartObjectChart}, {u"Creator", MemberCreator},
    {u"Delete", ChartObjectDelete}, {u"Height", ChartObjectHeight}, {u"Left", ChartObjectLeft},
    {u"Name", ChartObjectName}, {u"Parent", ChartObjectParent}, {u"Placement", ChartObjectPlacement},
    {u"PrintObject", ChartObjectPrintObject}, {u"SendToBack", ChartObjectSendToBack}, {u"Top", ChartObjectTop},
    {u"TopLeftCell", ChartObjectTopLeftCell}, {u"Visible", ChartObjectVisible}, {u"Width", ChartObjectWidth},
    {u"ZOrder", ChartObjectZOrder},
    {u"Activate", ChartObjectActivate}, {u"CopyPicture", ChartObjectCopyPicture},
    {u"Duplicate", ChartObjectDuplicate}, {u"Select", ChartObjectSelect},
    {u"Copy", nullptr}, {u"Cut", nullptr}, {u"Index", nullptr}, {u"Locked", nullptr},
    {u"ProtectChartObject", nullptr}, {u"RoundedCorners", nullptr}, {u"Shadow", nullptr}, {u"ShapeRange", nullptr},
};
const MemberRow kChartMembers[] = {
    {u"Activate", ChartActivate}, {u"Application", MemberApplication}, {u"Axes", ChartAxes},
    {u"ChartTitle", ChartChartTitle}, {u"ChartType", ChartChartType}, {u"Creator", MemberCreator},
    {u"HasLegend", ChartHasLegend}, {u"HasTitle", ChartHasTitle}, {u"Name", ChartName}, {u"Parent", ChartParent},
    {u"Select", ChartActivate}, {u"SeriesCollection", ChartSeriesCollection},
    {u"SetSourceData", ChartSetSourceData},
    {u"CodeName", ChartCodeName}, {u"Next", ChartNext}, {u"PageSetup", ChartPageSetup}, {u"Previous", ChartPrevious},
    {u"Protect", ChartProtect}, {u"Tab", ChartTab}, {u"Unprotect", ChartUnprotect}, {u"Visible", ChartVisible},
    {u"ChartWizard", ChartChartWizard}, {u"CopyPicture", ChartCopyPicture},
    {u"ApplyChartTemplate", nullptr}, {u"ApplyDataLabels", nullptr}, {u"ApplyLayout", nullptr},
    {u"ChartArea", nullptr}, {u"ChartGroups", nullptr}, {u"ChartStyle", nullptr}, {u"Copy", nullptr},
    {u"Delete", nullptr}, {u"Export", nullptr}, {u"HasAxis", nullptr}, {u"Legend", nullptr},
    {u"Location", nullptr}, {u"Move", nullptr}, {u"PlotArea", nullptr}, {u"PlotBy", nullptr},
    {u"PrintOut", nullptr}, {u"Refresh", nullptr}, {u"SetElement", nullptr}, {u"Shapes", nullptr},
    // Known to the language, not built here.
    {u"AutoScaling", nullptr}, {u"BackWall", nullptr}, {u"BarShape", nullptr}, {u"CategoryLabelLevel", nullptr},
    {u"ChartColor", nullptr}, {u"ChartObjects", nullptr}, {u"CheckSpelling", nullptr},
    {u"ClearToMatchColorStyle", nullptr}, {u"ClearToMatchStyle", nullptr}, {u"DataTable", nullptr},
    {u"DepthPercent", nullptr}, {u"DisplayBlanksAs", nullptr}, {u"Elevation", nullptr}, {u"Evaluate", nullptr},
    {u"ExportAsFixedFormat", nullptr}, {u"Floor", nullptr}, {u"FullSeriesCollection", nullptr},
    {u"GapDepth", nullptr}, {u"GetChartElement", nullptr}, {u"HasDataTable", nullptr}, {u"HeightPercent", nullptr},
    {u"Hyperlinks", nullptr}, {u"Index", nullptr}, {u"MailEnvelope", nullptr}, {u"OLEObjects", nullptr},
    {u"Paste", nullptr}, {u"Perspective", nullptr}, {u"PivotLayout", nullptr}, {u"PlotVisibleOnly", nullptr},
    {u"PrintedCommentPages", nullptr}, {u"PrintPreview", nullptr}, {u"ProtectContents", nullptr},
    {u"ProtectData", nullptr}, {u"ProtectDrawingObjects", nullptr}, {u"ProtectFormatting", nullptr},
    {u"ProtectionMode", nullptr}, {u"ProtectSelection", nullptr}, {u"RightAngleAxes", nullptr},
    {u"Rotation", nullptr}, {u"SaveAs", nullptr}, {u"SaveChartTemplate", nullptr}, {u"SeriesNameLevel", nullptr},
    {u"SetBackgroundPicture", nullptr}, {u"SetDefaultChart", nullptr}, {u"ShowAllFieldButtons", nullptr},
    {u"ShowAxisFieldButtons", nullptr}, {u"ShowDataLabelsOverMaximum", nullptr},
    {u"ShowExpandCollapseEntireFieldButtons", nullptr}, {u"ShowLegendFieldButtons", nullptr},
    {u"ShowReportFilterFieldButtons", nullptr}, {u"ShowValueFieldButtons", nullptr}, {u"SideWall", nullptr},
    {u"Walls", nullptr},
};
const MemberRow kChartTitleMembers[] = {
    {u"Application", MemberApplication}, {u"Caption", TitleCaption}, {u"Creator", MemberCreator},
    {u"Delete", TitleDelete}, {u"Name", TitleName}, {u"Parent", TitleParent}, {u"Text", TitleText},
    {u"Font", [](MacroContext* c) {
         ChartCall call;
         if (BeginChart(c, 1, 1, nullptr, &call)) PushChartTitleProperty(c, call.self, MacroClassFont, KindChartTitleFont);
     }},
    {u"Characters", [](MacroContext* c) { TitleCharacters(c, 0); }}, {u"Select", TitleSelect},
    // Known to the language, not built here.
    {u"Format", nullptr}, {u"Formula", nullptr}, {u"FormulaLocal", nullptr}, {u"FormulaR1C1", nullptr},
    {u"FormulaR1C1Local", nullptr}, {u"Height", nullptr}, {u"HorizontalAlignment", nullptr},
    {u"IncludeInLayout", nullptr}, {u"Left", nullptr}, {u"Orientation", nullptr}, {u"Position", nullptr},
    {u"ReadingOrder", nullptr}, {u"Shadow", nullptr}, {u"Top", nullptr}, {u"VerticalAlignment", nullptr},
    {u"Width", nullptr},
};
const MemberRow kAxesMembers[] = {
    {u"Application", MemberApplication}, {u"Count", AxesCount}, {u"Creator", MemberCreator}, {u"Item", AxesItem},
    {u"Parent", TitleParent},
};
const MemberRow kAxisMembers[] = {
    {u"Application", MemberApplication}, {u"AxisGroup", AxisGroupMember}, {u"AxisTitle", AxisAxisTitle},
    {u"Creator", MemberCreator},
    {u"HasMajorGridlines", [](MacroContext* c) { PushAxisKind(c, KindAxisHasMajorGridlines); }},
    {u"HasMinorGridlines", [](MacroContext* c) { PushAxisKind(c, KindAxisHasMinorGridlines); }},
    {u"HasTitle", [](MacroContext* c) { PushAxisKind(c, KindAxisHasTitle); }},
    {u"MajorTickMark", [](MacroContext* c) { PushAxisKind(c, KindAxisMajorTickMark); }},
    {u"MajorUnit", [](MacroContext* c) { PushAxisKind(c, KindAxisMajorUnit); }},
    {u"MajorUnitIsAuto", [](MacroContext* c) { PushAxisKind(c, KindAxisMajorUnitIsAuto); }},
    {u"MaximumScale", [](MacroContext* c) { PushAxisKind(c, KindAxisMaximumScale); }},
    {u"MaximumScaleIsAuto", [](MacroContext* c) { PushAxisKind(c, KindAxisMaximumScaleIsAuto); }},
    {u"MinimumScale", [](MacroContext* c) { PushAxisKind(c, KindAxisMinimumScale); }},
    {u"MinimumScaleIsAuto", [](MacroContext* c) { PushAxisKind(c, KindAxisMinimumScaleIsAuto); }},
    {u"MinorTickMark", [](MacroContext* c) { PushAxisKind(c, KindAxisMinorTickMark); }},
    {u"MinorUnit", [](MacroContext* c) { PushAxisKind(c, KindAxisMinorUnit); }},
    {u"MinorUnitIsAuto", [](MacroContext* c) { PushAxisKind(c, KindAxisMinorUnitIsAuto); }},
    {u"Parent", AxisParent},
    {u"ScaleType", [](MacroContext* c) { PushAxisKind(c, KindAxisScaleType); }},
    {u"TickLabelPosition", [](MacroContext* c) { PushAxisKind(c, KindAxisTickLabelPosition); }},
    {u"TickLabelSpacing", [](MacroContext* c) { PushAxisKind(c, KindAxisTickLabelSpacing); }},
    {u"TickMarkSpacing", [](MacroContext* c) { PushAxisKind(c, KindAxisTickMarkSpacing); }},
    {u"Type", AxisTypeMember}, {u"Select", AxisSelect},
    // Known to the language, not built here.
    {u"AxisBetweenCategories", nullptr}, {u"BaseUnit", nullptr}, {u"BaseUnitIsAuto", nullptr}, {u"Border", nullptr},
    {u"CategoryNames", nullptr}, {u"CategoryType", nullptr}, {u"Crosses", nullptr}, {u"CrossesAt", nullptr},
    {u"Delete", nullptr}, {u"DisplayUnit", nullptr}, {u"DisplayUnitCustom", nullptr},
    {u"DisplayUnitLabel", nullptr}, {u"Format", nullptr}, {u"HasDisplayUnitLabel", nullptr}, {u"Height", nullptr},
    {u"Left", nullptr}, {u"LogBase", nullptr}, {u"MajorGridlines", nullptr}, {u"MajorUnitScale", nullptr},
    {u"MinorGridlines", nullptr}, {u"MinorUnitScale", nullptr}, {u"ReversePlotOrder", nullptr},
    {u"TickLabels", nullptr}, {u"TickLabelSpacingIsAuto", nullptr}, {u"Top", nullptr}, {u"Width", nullptr},
};
const MemberRow kAxisTitleMembers[] = {
    {u"Application", MemberApplication}, {u"Caption", AxisTitleCaption}, {u"Creator", MemberCreator},
    {u"Delete", AxisTitleDelete}, {u"Name", AxisTitleName}, {u"Parent", AxisTitleParent}, {u"Text", AxisTitleText},
    {u"Font", [](MacroContext* c) {
         AxisCall call;
         if (BeginAxis(c, &call, 1)) PushAxisTitleProperty(c, call.self, MacroClassFont, KindAxisTitleFont);
     }},
    {u"Characters", [](MacroContext* c) { TitleCharacters(c, 1); }}, {u"Select", AxisTitleSelect},
    // Known to the language, not built here.
    {u"Format", nullptr}, {u"Formula", nullptr}, {u"FormulaLocal", nullptr}, {u"FormulaR1C1", nullptr},
    {u"FormulaR1C1Local", nullptr}, {u"Height", nullptr}, {u"HorizontalAlignment", nullptr},
    {u"IncludeInLayout", nullptr}, {u"Left", nullptr}, {u"Orientation", nullptr}, {u"Position", nullptr},
    {u"ReadingOrder", nullptr}, {u"Shadow", nullptr}, {u"Top", nullptr}, {u"VerticalAlignment", nullptr},
    {u"Width", nullptr},
};
const MemberRow kSeriesCollectionMembers[] = {
    {u"Application", MemberApplication}, {u"Count", SeriesCollectionCount}, {u"Creator", MemberCreator},
    {u"Item", SeriesCollectionItem}, {u"NewSeries", SeriesCollectionNewSeries}, {u"Parent", SeriesCollectionParent},
    {u"Add", nullptr}, {u"Extend", nullptr}, {u"Paste", nullptr},
};
const MemberRow kSeriesMembers[] = {
    {u"Application", MemberApplication}, {u"Creator", MemberCreator}, {u"Delete", SeriesDelete},
    {u"HasDataLabels", SeriesHasDataLabels}, {u"MarkerSize", SeriesMarkerSize}, {u"MarkerStyle", SeriesMarkerStyle},
    {u"Name", SeriesName}, {u"Parent", SeriesParent}, {u"PlotOrder", SeriesPlotOrder}, {u"Values", SeriesValues},
    {u"XValues", SeriesXValues},
    {u"Format", SeriesFormat}, {u"BubbleSizes", [](MacroContext* c) { PushSeriesKind(c, KindSeriesBubbleSizes); }},
    {u"MarkerBackgroundColor", [](MacroContext* c) { PushSeriesKind(c, KindSeriesMarkerBackgroundColor); }},
    {u"MarkerBackgroundColorIndex", [](MacroContext* c) { PushSeriesKind(c, KindSeriesMarkerBackgroundColorIndex); }},
    {u"MarkerForegroundColor", [](MacroContext* c) { PushSeriesKind(c, KindSeriesMarkerForegroundColor); }},
    {u"MarkerForegroundColorIndex", [](MacroContext* c) { PushSeriesKind(c, KindSeriesMarkerForegroundColorIndex); }},
    {u"Select", SeriesSelect},
    {u"ApplyDataLabels", nullptr}, {u"AxisGroup", nullptr}, {u"ChartType", nullptr}, {u"ClearFormats", nullptr},
    {u"DataLabels", nullptr}, {u"Formula", nullptr}, {u"Points", nullptr}, {u"Smooth", nullptr},
    {u"Trendlines", nullptr}, {u"Type", nullptr},
    // Known to the language, not built here.
    {u"ApplyPictToEnd", nullptr}, {u"ApplyPictToFront", nullptr}, {u"ApplyPictToSides", nullptr},
    {u"BarShape", nullptr}, {u"Copy", nullptr}, {u"ErrorBar", nullptr}, {u"ErrorBars", nullptr},
    {u"Explosion", nullptr}, {u"FormulaLocal", nullptr}, {u"FormulaR1C1", nullptr}, {u"FormulaR1C1Local", nullptr},
    {u"GeoMappingLevel", nullptr}, {u"GeoProjectionType", nullptr}, {u"Has3DEffect", nullptr},
    {u"HasErrorBars", nullptr}, {u"HasLeaderLines", nullptr}, {u"InvertColor", nullptr},
    {u"InvertColorIndex", nullptr}, {u"InvertIfNegative", nullptr}, {u"IsFiltered", nullptr},
    {u"LeaderLines", nullptr}, {u"ParentDataLabelOption", nullptr}, {u"Paste", nullptr}, {u"PictureType", nullptr},
    {u"PictureUnit2", nullptr}, {u"PlotColorIndex", nullptr}, {u"QuartileCalculationInclusiveMedian", nullptr},
    {u"RegionLabelOptions", nullptr}, {u"Shadow", nullptr},
};
// clang-format on

const MemberRow kChartFormatMembers[] = {
    {u"Application", MemberApplication},
    {u"Creator", MemberCreator},
    {u"Fill", ChartFormatFill},
    {u"Line", ChartFormatLine},
    {u"Parent", ChartFormatParent},
    {u"Adjustments", nullptr},
    {u"AutoShapeType", nullptr},
    {u"Glow", nullptr},
    {u"PictureFormat", nullptr},
    {u"Shadow", nullptr},
    {u"SoftEdge", nullptr},
    {u"TextFrame2", nullptr},
    {u"ThreeD", nullptr},
};

MemberIndex ChartFormatIndex;
MemberIndex ChartsIndex, ChartObjectsIndex, ChartObjectIndex, ChartIndex, ChartTitleIndex, AxesIndex, AxisIndex,
    AxisTitleIndex, SeriesCollectionIndex, SeriesIndex;

} // namespace

void ApplicationCharts(MacroContext* c) {
    MacroToken a[2];
    if (!FetchMacroArgs(c, 1, 2, UnnamedArgs, a) || c->pendingError != 0) return;
    Workbook* book = ActiveBook();
    if (book == nullptr) return RaiseError(c, ErrObjectGone);
    ItemList list{};
    for (i32 i = 0; i < book->sheets.count; ++i)
        if (IsChartSheet(book->sheets.data[i])) GrowArrayAppend(&list, static_cast<void*>(book->sheets.data[i]));
    if (!IsMissingArg(a[1])) {
        PushChartsItem(c, book, list.data, list.count, a[1]);
        GrowArrayRelease(&list);
        return;
    }
    i32 count = 0;
    void** items = TakeItems(&list, &count);
    PushCharts(c, book, count, items);
}

i32 RunSeriesFormatMember(MacroContext* c, i32 member) {
    const MacroVariable* v = PeekCallObject(c);
    if (v == nullptr) return 0;
    const MacroToken t = v->currentType;
    const bool fill = t == KindSeriesFormatFill, line = t == KindSeriesFormatLine;
    const bool fillColor = t == KindSeriesFormatFillForeColor, lineColor = t == KindSeriesFormatLineForeColor;
    if (!fill && !line && !fillColor && !lineColor) return 0;
    SeriesCall call;
    if (!BeginSeries(c, &call)) return 1;
    auto push = [&](MacroToken declared, MacroToken kind) { PushSeriesProperty(c, call.self, declared, kind); };
    switch (member) {
        case SfFillForeColor:
            if (fill) return push(MacroClassColorFormat, KindSeriesFormatFillForeColor), 1;
            break;
        case SfLineForeColor:
            if (line) return push(MacroClassColorFormat, KindSeriesFormatLineForeColor), 1;
            break;
        case SfRGB:
            if (fillColor) return push(KindSeriesFormatFillForeColorRGB, KindSeriesFormatFillForeColorRGB), 1;
            if (lineColor) return push(KindSeriesFormatLineForeColorRGB, KindSeriesFormatLineForeColorRGB), 1;
            break;
        case SfColorParent:
            if (fillColor) return push(MacroClassFillFormat, KindSeriesFormatFill), 1;
            if (lineColor) return push(MacroClassLineFormat, KindSeriesFormatLine), 1;
            break;
        case SfFormatParent:
            if (fill || line) return push(MacroClassChartFormat, KindSeriesFormat), 1;
            break;
        default:
            if (line) {
                static constexpr MacroToken kinds[] = {KindSeriesFormatLineBeginArrowheadStyle,
                                                       KindSeriesFormatLineDashStyle,
                                                       KindSeriesFormatLineEndArrowheadStyle,
                                                       KindSeriesFormatLineStyle,
                                                       KindSeriesFormatLineVisible,
                                                       KindSeriesFormatLineWeight};
                const MacroToken kind = kinds[member - SfBeginArrowheadStyle];
                return push(kind, kind), 1;
            }
            break;
    }
    RaiseError(c, ErrTypeMismatch);
    return 1;
}

void PushActiveChart(MacroContext* c, Workbook* book) {
    Sheet* sheet = book != nullptr ? ActiveSheetOf(book) : nullptr;
    if (sheet != nullptr && IsChartSheet(sheet)) {
        PushChart(c, MacroClassChart, MacroClassChart, book, sheet, nullptr);
        return;
    }
    const SheetGrid* g = sheet != nullptr ? SheetGridOf(sheet) : nullptr;
    if (g != nullptr && g->selectedObject >= 0 && g->selectedObject < g->drawingObjects.count &&
        g->drawingObjects.data[g->selectedObject]->objectType == kChartObjectType) {
        PushChart(c, MacroClassChart, MacroClassChart, book, sheet, g->drawingObjects.data[g->selectedObject]);
        return;
    }
    PushObjectType(c, MacroClassChart, MacroTypeNothing);
}

void WorksheetChartObjects(MacroContext* c) {
    auto keep = [](const Sheet* sheet, const DrawingObject* obj) {
        return i32(sheet->type == SheetWorksheet && obj->objectType == kChartObjectType);
    };
    PushSheetDrawingCollection(c, {keep, PushChartObjectOf, PushChartObjects});
}

void InstallChartClasses(MacroObjectModel* model) {
    BuildMemberIndex(&ChartsIndex, kChartsMembers);
    BuildMemberIndex(&ChartObjectsIndex, kChartObjectsMembers);
    BuildMemberIndex(&ChartObjectIndex, kChartObjectMembers);
    BuildMemberIndex(&ChartIndex, kChartMembers);
    BuildMemberIndex(&ChartTitleIndex, kChartTitleMembers);
    BuildMemberIndex(&AxesIndex, kAxesMembers);
    BuildMemberIndex(&AxisIndex, kAxisMembers);
    BuildMemberIndex(&AxisTitleIndex, kAxisTitleMembers);
    BuildMemberIndex(&SeriesCollectionIndex, kSeriesCollectionMembers);
    BuildMemberIndex(&SeriesIndex, kSeriesMembers);
    BuildMemberIndex(&ChartFormatIndex, kChartFormatMembers);
    model->members[MemberSlotChartFormat] = [](MacroContext* c, MacroToken w) { RunMemberOf(c, ChartFormatIndex, w); };
    model->members[MemberSlotCharts] = [](MacroContext* c, MacroToken w) { RunMemberOf(c, ChartsIndex, w); };
    model->members[MemberSlotChartObjects] = [](MacroContext* c, MacroToken w) {
        RunMemberOf(c, ChartObjectsIndex, w);
    };
    model->members[MemberSlotChartObject] = [](MacroContext* c, MacroToken w) { RunMemberOf(c, ChartObjectIndex, w); };
    model->members[MemberSlotChart] = [](MacroContext* c, MacroToken w) { RunMemberOf(c, ChartIndex, w); };
    model->members[MemberSlotChartTitle] = [](MacroContext* c, MacroToken w) { RunMemberOf(c, ChartTitleIndex, w); };
    model->members[MemberSlotAxes] = [](MacroContext* c, MacroToken w) { RunMemberOf(c, AxesIndex, w); };
    model->members[MemberSlotAxis] = [](MacroContext* c, MacroToken w) { RunMemberOf(c, AxisIndex, w); };
    model->members[MemberSlotAxisTitle] = [](MacroContext* c, MacroToken w) { RunMemberOf(c, AxisTitleIndex, w); };
    model->members[MemberSlotSeriesCollection] = [](MacroContext* c, MacroToken w) {
        RunMemberOf(c, SeriesCollectionIndex, w);
    };
    model->members[MemberSlotSeries] = [](MacroContext* c, MacroToken w) { RunMemberOf(c, SeriesIndex, w); };
    model->items[ItemSlotCharts] = ChartsItemRoutine;
    model->items[ItemSlotChartObjects] = ChartObjectsItemRoutine;
    auto slot = [](MacroToken kind) { return MacroPropertySlot(kind); };
    model->doubleGet[slot(KindChartObjectLeft)] = DrawingObjectGeometryGet<0>;
    model->doubleLet[slot(KindChartObjectLeft)] = DrawingObjectGeometryLet<0>;
    model->doubleGet[slot(KindChartObjectTop)] = DrawingObjectGeometryGet<1>;
    model->doubleLet[slot(KindChartObjectTop)] = DrawingObjectGeometryLet<1>;
    model->doubleGet[slot(KindChartObjectWidth)] = DrawingObjectGeometryGet<2>;
    model->doubleLet[slot(KindChartObjectWidth)] = DrawingObjectGeometryLet<2>;
    model->doubleGet[slot(KindChartObjectHeight)] = DrawingObjectGeometryGet<3>;
    model->doubleLet[slot(KindChartObjectHeight)] = DrawingObjectGeometryLet<3>;
    model->borrowedGet[slot(KindChartObjectName)] = DrawingObjectNameGet;
    model->textLet[slot(KindChartObjectName)] = DrawingObjectNameLet;
    model->intGet[slot(KindChartObjectPlacement)] = DrawingObjectPlacementGet;
    model->intLet[slot(KindChartObjectPlacement)] = DrawingObjectPlacementLet;
    model->intGet[slot(KindChartObjectPrintObject)] = PrintObjectGet;
    model->intLet[slot(KindChartObjectPrintObject)] = PrintObjectLet;
    model->intGet[slot(KindChartObjectVisible)] = DrawingObjectVisibleGet;
    model->intLet[slot(KindChartObjectVisible)] = DrawingObjectVisibleLet;
    model->intGet[slot(KindChartChartType)] = ChartTypeGet;
    model->intLet[slot(KindChartChartType)] = ChartTypeLet;
    model->intGet[slot(KindChartHasLegend)] = HasLegendGet;
    model->intLet[slot(KindChartHasLegend)] = HasLegendLet;
    model->intGet[slot(KindChartHasTitle)] = HasTitleGet;
    model->intLet[slot(KindChartHasTitle)] = HasTitleLet;
    model->borrowedGet[slot(KindChartTitleText)] = TitleTextGet;
    model->textLet[slot(KindChartTitleText)] = TitleTextLet;
    model->borrowedGet[slot(KindChartTitleCaption)] = TitleTextGet;
    model->textLet[slot(KindChartTitleCaption)] = TitleTextLet;
    model->borrowedGet[slot(KindAxisTitleText)] = AxisTitleTextGet;
    model->textLet[slot(KindAxisTitleText)] = AxisTitleTextLet;
    model->borrowedGet[slot(KindAxisTitleCaption)] = AxisTitleTextGet;
    model->textLet[slot(KindAxisTitleCaption)] = AxisTitleTextLet;
    model->doubleGet[slot(KindAxisMinimumScale)] = AxisNumberGet<AxMinimum>;
    model->doubleLet[slot(KindAxisMinimumScale)] = AxisNumberLet<AxMinimum>;
    model->doubleGet[slot(KindAxisMaximumScale)] = AxisNumberGet<AxMaximum>;
    model->doubleLet[slot(KindAxisMaximumScale)] = AxisNumberLet<AxMaximum>;
    model->doubleGet[slot(KindAxisMajorUnit)] = AxisNumberGet<AxMajor>;
    model->doubleLet[slot(KindAxisMajorUnit)] = AxisNumberLet<AxMajor>;
    model->doubleGet[slot(KindAxisMinorUnit)] = AxisNumberGet<AxMinor>;
    model->doubleLet[slot(KindAxisMinorUnit)] = AxisNumberLet<AxMinor>;
    model->intGet[slot(KindAxisMinimumScaleIsAuto)] = AxisAutoGet<AxMinimum>;
    model->intLet[slot(KindAxisMinimumScaleIsAuto)] = AxisAutoLet<AxMinimum>;
    model->intGet[slot(KindAxisMaximumScaleIsAuto)] = AxisAutoGet<AxMaximum>;
    model->intLet[slot(KindAxisMaximumScaleIsAuto)] = AxisAutoLet<AxMaximum>;
    model->intGet[slot(KindAxisMajorUnitIsAuto)] = AxisAutoGet<AxMajor>;
    model->intLet[slot(KindAxisMajorUnitIsAuto)] = AxisAutoLet<AxMajor>;
    model->intGet[slot(KindAxisMinorUnitIsAuto)] = AxisAutoGet<AxMinor>;
    model->intLet[slot(KindAxisMinorUnitIsAuto)] = AxisAutoLet<AxMinor>;
    model->intGet[slot(KindAxisHasMajorGridlines)] = GridlinesGet<0>;
    model->intLet[slot(KindAxisHasMajorGridlines)] = GridlinesLet<0>;
    model->intGet[slot(KindAxisHasMinorGridlines)] = GridlinesGet<1>;
    model->intLet[slot(KindAxisHasMinorGridlines)] = GridlinesLet<1>;
    model->intGet[slot(KindAxisHasTitle)] = AxisHasTitleGet;
    model->intLet[slot(KindAxisHasTitle)] = AxisHasTitleLet;
    model->intGet[slot(KindAxisMajorTickMark)] = TickMarkGet<0>;
    model->intLet[slot(KindAxisMajorTickMark)] = TickMarkLet<0>;
    model->intGet[slot(KindAxisMinorTickMark)] = TickMarkGet<1>;
    model->intLet[slot(KindAxisMinorTickMark)] = TickMarkLet<1>;
    model->intGet[slot(KindAxisScaleType)] = ScaleTypeGet;
    model->intLet[slot(KindAxisScaleType)] = ScaleTypeLet;
    model->intGet[slot(KindAxisTickLabelPosition)] = LabelPositionGet;
    model->intLet[slot(KindAxisTickLabelPosition)] = LabelPositionLet;
    model->intGet[slot(KindAxisTickLabelSpacing)] = SpacingGet<0>;
    model->intLet[slot(KindAxisTickLabelSpacing)] = SpacingLet<0>;
    model->intGet[slot(KindAxisTickMarkSpacing)] = SpacingGet<1>;
    model->intLet[slot(KindAxisTickMarkSpacing)] = SpacingLet<1>;
    model->newTextGet[slot(KindSeriesName)] = SeriesNameGet;
    model->textLet[slot(KindSeriesName)] = SeriesNameLet;
    model->intGet[slot(KindSeriesPlotOrder)] = PlotOrderGet;
    model->intLet[slot(KindSeriesPlotOrder)] = PlotOrderLet;
    model->intGet[slot(KindSeriesHasDataLabels)] = HasDataLabelsGet;
    model->intLet[slot(KindSeriesHasDataLabels)] = HasDataLabelsLet;
    model->intGet[slot(KindSeriesMarkerSize)] = MarkerSizeGet;
    model->intLet[slot(KindSeriesMarkerSize)] = MarkerSizeLet;
    model->intGet[slot(KindSeriesMarkerForegroundColorIndex)] = MarkerColorIndexGet<0>;
    model->intLet[slot(KindSeriesMarkerForegroundColorIndex)] = MarkerColorIndexLet<0>;
    model->intGet[slot(KindSeriesMarkerBackgroundColorIndex)] = MarkerColorIndexGet<1>;
    model->intLet[slot(KindSeriesMarkerBackgroundColorIndex)] = MarkerColorIndexLet<1>;
    model->intGet[slot(KindSeriesMarkerForegroundColor)] = MarkerColorGet<0>;
    model->intLet[slot(KindSeriesMarkerForegroundColor)] = MarkerColorLet<0>;
    model->intGet[slot(KindSeriesMarkerBackgroundColor)] = MarkerColorGet<1>;
    model->intLet[slot(KindSeriesMarkerBackgroundColor)] = MarkerColorLet<1>;
    model->borrowedGet[slot(KindSeriesBubbleSizes)] = BubbleSizesGet;
    model->textLet[slot(KindSeriesBubbleSizes)] = BubbleSizesLet;
    model->intGet[slot(KindSeriesMarkerStyle)] = MarkerStyleGet;
    model->intLet[slot(KindSeriesMarkerStyle)] = MarkerStyleLet;
    model->intGet[slot(KindSeriesFormatFillForeColorRGB)] = SeriesRgbGet<0>;
    model->intLet[slot(KindSeriesFormatFillForeColorRGB)] = SeriesRgbLet<0>;
    model->intGet[slot(KindSeriesFormatLineForeColorRGB)] = SeriesRgbGet<1>;
    model->intLet[slot(KindSeriesFormatLineForeColorRGB)] = SeriesRgbLet<1>;
    model->intGet[slot(KindSeriesFormatLineBeginArrowheadStyle)] = SeriesArrowGet;
    model->intLet[slot(KindSeriesFormatLineBeginArrowheadStyle)] = SeriesArrowLet;
    model->intGet[slot(KindSeriesFormatLineEndArrowheadStyle)] = SeriesArrowGet;
    model->intLet[slot(KindSeriesFormatLineEndArrowheadStyle)] = SeriesArrowLet;
    model->intGet[slot(KindSeriesFormatLineDashStyle)] = SeriesDashGet;
    model->intLet[slot(KindSeriesFormatLineDashStyle)] = SeriesDashLet;
    model->intGet[slot(KindSeriesFormatLineStyle)] = SeriesLineStyleGet;
    model->intLet[slot(KindSeriesFormatLineStyle)] = SeriesLineStyleLet;
    model->intGet[slot(KindSeriesFormatLineVisible)] = SeriesLineVisibleGet;
    model->intLet[slot(KindSeriesFormatLineVisible)] = SeriesLineVisibleLet;
    model->doubleGet[slot(KindSeriesFormatLineWeight)] = SeriesWeightGet;
    model->doubleLet[slot(KindSeriesFormatLineWeight)] = SeriesWeightLet;
    model->SeriesValuesGet = SeriesValuesRead;
    model->SeriesValuesLet = SeriesValuesWrite;
    model->SeriesXValuesLet = SeriesXValuesWrite;
}

i32 CopyChartPictureToClipboard(const Chart* chart, const DrawingObject* obj) {
    i32 width = 0, height = 0;
    if (obj != nullptr) {
        width = obj->rect.right - obj->rect.left;
        height = obj->rect.bottom - obj->rect.top;
    } else {
        RECT client{};
        if (MainWindow != nullptr) GetClientRect(MainWindow, &client);
        width = client.right - client.left;
        height = client.bottom - client.top;
    }
    if (width < 1 || height < 1) return 0;
    u8* bits = nullptr;
    HBITMAP bitmap = NewBitmap24(width, height, &bits);
    if (bitmap == nullptr) return 0;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    const RECT rect{0, 0, width, height};
    FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    Host.DrawChartOnDevice(const_cast<Chart*>(chart), dc, &rect, ScreenDpiX, ScreenDpiY);
    SelectObject(dc, old);
    DeleteDC(dc);
    u8* dib = nullptr;
    u32 size = 0;
    const i32 made = BitmapToDib(bitmap, &dib, &size);
    DeleteObject(bitmap);
    if (!made) return 0;
    const i32 placed = PutDibOnClipboard(dib, size);
    FreeBlock(&dib);
    return placed;
}
