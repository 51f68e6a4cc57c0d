// Charts from macros: the chart sheets of a workbook (Charts), the chart
// objects of a worksheet (ChartObjects, ChartObject) and the chart itself.
// The title and axes are in chartaxes.cpp, the series in chartseries.cpp;
// all three share the chart reference of chartref.h.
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
#include "macro/objmodel/chartref.h"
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
#include "model/undo.h"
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
#include "resources/fontstyle_texts.h"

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
    PayloadRecords p;
    if (v != nullptr) ResolveCollection(v, &p, &call->items, &call->count);
    call->book = p.book;
    call->bookIndex = p.bookIndex;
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
    PayloadRecords p;
    ResolveChart(v, &p);
    r = ChartRefOf(p);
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
        if (InsertSheet(call.bookIndex, position, nullptr, SheetChart, 0, 1))
            DropUndoRecordsOfSheetList(call.bookIndex);
        else
            break;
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
        RaiseError(c, ErrOutOfMemory);
        return;
    }
    obj->objectType = ObjChart;
    // Printed with the sheet, as a chart the user draws.
    obj->objectFlags = NewObjectFlags;
    obj->chart = chart;
    PlaceDrawingObject(call.t, obj, g[0], g[1], g[2], g[3]);
    const i32 at = AddDrawingObject(call.t.bookIndex, call.t.sheetIndex, obj, 1);
    if (at < 0) {
        RaiseError(c, ErrOutOfMemory);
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
    if (copy == nullptr) return RaiseError(c, ErrOutOfMemory);
    CopyDrawingObject(copy, call.obj);
    copy->objectId = 0;
    copy->shapeId = 0;
    const RECT rect = copy->rect;
    const i32 at = AddDrawingObject(call.t.bookIndex, call.t.sheetIndex, copy, 0);
    if (at < 0) return RaiseError(c, ErrOutOfMemory);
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
        SetWideString(&r.chart->titleText, kFontStyleTexts.At(CurrentLanguage, kFsChartTitle));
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
        RaiseError(c, ErrOutOfMemory);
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
            RaiseError(c, ErrOutOfMemory);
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
// clang-format on

MemberIndex ChartsIndex, ChartObjectsIndex, ChartObjectIndex, ChartIndex;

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

void PushActiveChart(MacroContext* c, Workbook* book) {
    Sheet* sheet = book != nullptr ? ActiveSheetOf(book) : nullptr;
    if (sheet != nullptr && IsChartSheet(sheet)) {
        PushChart(c, MacroClassChart, MacroClassChart, book, sheet, nullptr);
        return;
    }
    const SheetGrid* g = sheet != nullptr ? SheetGridOf(sheet) : nullptr;
    if (g != nullptr && g->selectedObject >= 0 && g->selectedObject < g->drawingObjects.count &&
        g->drawingObjects.data[g->selectedObject]->objectType == ObjChart) {
        PushChart(c, MacroClassChart, MacroClassChart, book, sheet, g->drawingObjects.data[g->selectedObject]);
        return;
    }
    PushObjectType(c, MacroClassChart, MacroTypeNothing);
}

void WorksheetChartObjects(MacroContext* c) {
    auto keep = [](const Sheet* sheet, const DrawingObject* obj) {
        return i32(sheet->type == SheetWorksheet && obj->objectType == ObjChart);
    };
    PushSheetDrawingCollection(c, {keep, PushChartObjectOf, PushChartObjects});
}

void InstallChartClasses(MacroObjectModel* model) {
    BuildMemberIndex(&ChartsIndex, kChartsMembers);
    BuildMemberIndex(&ChartObjectsIndex, kChartObjectsMembers);
    BuildMemberIndex(&ChartObjectIndex, kChartObjectMembers);
    BuildMemberIndex(&ChartIndex, kChartMembers);
    model->members[MemberSlotCharts] = [](MacroContext* c, MacroToken w) { RunMemberOf(c, ChartsIndex, w); };
    model->members[MemberSlotChartObjects] = [](MacroContext* c, MacroToken w) {
        RunMemberOf(c, ChartObjectsIndex, w);
    };
    model->members[MemberSlotChartObject] = [](MacroContext* c, MacroToken w) { RunMemberOf(c, ChartObjectIndex, w); };
    model->members[MemberSlotChart] = [](MacroContext* c, MacroToken w) { RunMemberOf(c, ChartIndex, w); };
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
    InstallChartAxisClasses(model);
    InstallChartSeriesClasses(model);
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
