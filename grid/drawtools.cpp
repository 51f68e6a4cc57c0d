// Drawing tools: the armed state, the rubber rectangle between the press
// and the pointer, and the new object's defaults by type.
#include "grid/drawtools.h"

#include <utility>

#include "drawing/shapeaccessors.h"
#include "grid/anchoring.h"
#include "grid/formcontrols.h"
#include "grid/geometry.h"
#include "grid/objectview.h"
#include "grid/objselect.h"
#include "grid/panes.h"
#include "model/drawinghelpers.h"
#include "model/host.h"
#include "model/undo.h"
#include "model/workbook.h"
#include "foundation/shellservices.h"
#include "platform/window.h"

DrawToolState DrawTool{};

namespace {

// clang-format off
// The preset of each AutoShape tool from 194 on (0: no shape of its own).
constexpr u8 kAutoShapePresets[145] = {
    20, 20, 20, 0, 0, 0, 0, 32, 32, 32, 34, 34, 34, 38, 38, 38,
    0, 1, 7, 8, 4, 2, 10, 5, 6, 3, 9, 11, 56, 22, 16, 84,
    65, 96, 23, 57, 95, 74, 73, 183, 184, 19, 185, 186, 21, 85, 86, 87,
    88, 0, 13, 66, 68, 67, 69, 70, 76, 182, 91, 101, 89, 90, 102, 103,
    104, 105, 93, 94, 15, 55, 78, 77, 79, 80, 81, 82, 83, 99, 0, 109,
    176, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 177, 121, 122, 123,
    124, 125, 126, 127, 128, 130, 135, 131, 132, 133, 134, 0, 71, 72, 187, 12,
    58, 59, 92, 60, 54, 53, 108, 107, 97, 98, 64, 188, 0, 61, 62, 63,
    106, 180, 47, 48, 49, 179, 44, 45, 46, 178, 41, 42, 43, 181, 50, 51,
    52,
};
// clang-format on

constexpr u32 kNewShapeFlags = 0xA00;
constexpr i32 kMinDrawnPixels = 5;

// The sheet pixel point under a window point, through the pane that shows
// it; false outside every pane.
bool SheetPointAt(POINT window, POINT* sheet) {
    PaneView panes[4];
    const i32 n = GetPaneViews(panes);
    const i32 book = CurrentBook, s = ActiveBook() != nullptr ? ActiveBook()->activeSheet : 0;
    for (i32 i = 0; i < n; ++i) {
        if (!PtInRect(&panes[i].rect, window)) continue;
        const i32 dx = panes[i].rect.left - ColumnToX(book, s, panes[i].firstColumn, 0);
        const i32 dy = panes[i].rect.top - RowToY(book, s, panes[i].firstRow, 0);
        *sheet = POINT{window.x - dx, window.y - dy};
        return true;
    }
    return false;
}

void InvalidateBand() {
    if (!DrawTool.dragging || ActiveBook() == nullptr) return;
    const i32 book = CurrentBook, sheet = ActiveBook()->activeSheet;
    POINT a{}, b{};
    AnchorCornerToPoint(book, sheet, &DrawTool.start, &a);
    AnchorCornerToPoint(book, sheet, &DrawTool.current, &b);
    RECT r{a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, (a.x > b.x ? a.x : b.x) + 2, (a.y > b.y ? a.y : b.y) + 2};
    ForEachPaneRect(nullptr, kPaneInvalidate, -1, &r, nullptr);
}

bool IsLineTool(i32 type, u16 tool) { return type == ObjLine || (tool >= 194 && tool <= 196); }

void SetProps(DrawingObject* o, std::initializer_list<std::pair<u32, u32>> props) {
    for (const auto& p : props) SetShapeProp(o, p.first, p.second);
}

// The defaults of a new object by type.
void ApplyDefaults(DrawingObject* o, u16 tool, const char16_t* text) {
    const u32 fill = 0x8000041, line = 0x8000040;
    switch (o->objectType) {
        case ObjLine: o->objectFlags = 0x6011; break;
        case ObjRectangle:
        case ObjOval:
            SetProps(o, {{191, 0x80008}, {385, fill}, {447, 0x110010}, {448, line}, {511, 0x80008}});
            o->objectFlags = 0x6011;
            o->textAlignH = 1;
            break;
        case ObjChart:
            SetProps(o, {{127, 0x1040104},
                         {191, 0x80008},
                         {385, 0x800004E},
                         {387, 0x800004D},
                         {447, 0x110010},
                         {448, 0x800004D},
                         {511, 0x80008},
                         {575, 0x20000},
                         {959, 0x80000}});
            o->objectFlags = 0x6011;
            break;
        case ObjTextBox:
            SetDefaultControlCaption(o, text);
            SetProps(o,
                     {{128, 0x1DA7140}, {191, 0x80008}, {385, 0x8000009}, {447, 0x10000}, {448, line}, {959, 0x80000}});
            o->objectFlags = 0x6011;
            o->textAlignH = 1;
            break;
        case ObjButton:
            SetDefaultControlCaption(o, text);
            SetProps(o, {{127, 0x1000100},
                         {128, 0x1DA7140},
                         {133, 1},
                         {191, 0x1A0008},
                         {385, 0x8000043},
                         {387, 0x8000043},
                         {447, 0x110011},
                         {448, line},
                         {959, 0x80000}});
            o->objectFlags = 0x4001;
            o->textAlignH = 2;
            o->textAlignV = 1;
            break;
        case ObjCheckBox:
        case ObjOptionButton:
            SetDefaultControlCaption(o, text);
            o->fontIndex = GetTahomaFontIndex();
            SetProps(o, {{127, 0x1000100},
                         {133, 1},
                         {191, 0x1A0008},
                         {383, 0x290029},
                         {385, 0x8000009},
                         {447, 0x110000},
                         {448, line},
                         {511, 0x80000},
                         {959, 0x80000}});
            o->placement = PlaceMoveOnly;
            o->objectFlags = 0x11;
            o->textAlignH = 1;
            o->textAlignV = 1;
            break;
        case ObjLabel:
            SetDefaultControlCaption(o, text);
            o->fontIndex = GetTahomaFontIndex();
            SetProps(o, {{127, 0x1000100},
                         {128, 0x1DA7140},
                         {133, 1},
                         {191, 0x1A0008},
                         {385, fill},
                         {447, 0x110000},
                         {448, line},
                         {511, 0x80000},
                         {959, 0x80000}});
            o->objectFlags = 0x11;
            o->textAlignH = 1;
            break;
        case ObjSpinner:
            o->maxValue = 30000;
            o->increment = 1;
            o->objectFlags = 0x6011;
            break;
        case ObjScrollBar: {
            o->pageChange = 10;
            o->maxValue = 100;
            o->increment = 1;
            o->placement = PlaceMoveOnly;
            o->objectFlags = 0x6011;
            break;
        }
        case ObjListBox:
        case ObjDropDown:
            if (o->objectType == ObjDropDown) o->dropLines = 8;
            o->increment = 1;
            o->maxValue = 100;
            o->pageChange = 10;
            o->fontIndex = GetTahomaFontIndex();
            o->noThreeD = 1;
            o->placement = PlaceMoveOnly;
            o->objectFlags = 0x2011;
            break;
        case ObjGroupBox:
            SetDefaultControlCaption(o, text);
            o->fontIndex = GetTahomaFontIndex();
            SetProps(o, {{127, 0x1000100},
                         {128, 0x1DA7140},
                         {133, 1},
                         {191, 0x1A0008},
                         {447, 0x110000},
                         {448, line},
                         {511, 0x80008},
                         {959, 0x80000}});
            o->noThreeD = 1;
            o->placement = PlaceMoveOnly;
            o->objectFlags = 0x4011;
            o->textAlignH = 1;
            break;
        case ObjShape:
            o->objectFlags = 0x6011;
            o->presetType = AutoShapePreset(tool);
            o->textAlignH = 1;
            if (tool == 195) SetShapeProp(o, PropLineEndArrow, 1);
            if (tool == 196) SetProps(o, {{PropLineStartArrow, 1}, {PropLineEndArrow, 1}});
            if (tool >= 235 && tool <= 242)
                SetProps(o, {{385, 0x8000009}, {447, 0x110000}, {448, line}, {959, 0x80000}});
            break;
        default: o->objectFlags = 0x6011; break;
    }
}

} // namespace

void PaintDrawToolBand(HDC dc) {
    if (dc == nullptr || !DrawTool.active || !DrawTool.dragging || ActiveBook() == nullptr) return;
    const i32 book = CurrentBook, sheet = ActiveBook()->activeSheet;
    POINT a{}, b{};
    AnchorCornerToPoint(book, sheet, &DrawTool.start, &a);
    AnchorCornerToPoint(book, sheet, &DrawTool.current, &b);
    const RECT band{a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, (a.x > b.x ? a.x : b.x) + 1,
                    (a.y > b.y ? a.y : b.y) + 1};
    PaneView panes[4];
    const i32 n = GetPaneViews(panes);
    for (i32 i = 0; i < n; ++i) {
        const i32 dx = panes[i].rect.left - ColumnToX(book, sheet, panes[i].firstColumn, 0);
        const i32 dy = panes[i].rect.top - RowToY(book, sheet, panes[i].firstRow, 0);
        RECT r = band;
        OffsetRect(&r, dx, dy);
        SaveDC(dc);
        IntersectClipRect(dc, panes[i].rect.left, panes[i].rect.top, panes[i].rect.right, panes[i].rect.bottom);
        DrawFocusRect(dc, &r);
        RestoreDC(dc, -1);
    }
}

i32 AutoShapePreset(u16 tool) {
    if (tool < 194 || tool > 338) return -1;
    return kAutoShapePresets[tool - 194];
}

i32 ArmDrawTool(i32 type) {
    DeselectObject();
    DrawTool = DrawToolState{1, type, 0, 0, {}, {}};
    return -1;
}

void DisarmDrawTool() {
    InvalidateBand();
    DrawTool = DrawToolState{};
    ReleaseCapture();
}

void DrawToolPress(POINT window) {
    // Tools that draw through several taps (curves, freeforms, scribbles)
    // and connectors that glue to sites are not drawn here: they disarm.
    const u16 tool = DrawTool.tool;
    const bool unsupported = (tool >= 197 && tool <= 209) || AutoShapePreset(tool) == 0;
    POINT sheet{};
    if (!SheetPointAt(window, &sheet) || unsupported || ActiveBook() == nullptr) {
        DisarmDrawTool();
        return;
    }
    AnchorCornerFromPoint(CurrentBook, ActiveBook()->activeSheet, &sheet, &DrawTool.start);
    DrawTool.current = DrawTool.start;
    DrawTool.dragging = 1;
    if (MainWindow != nullptr) SetCapture(MainWindow);
    InvalidateBand();
}

void DrawToolMove(POINT window) {
    POINT sheet{};
    if (!DrawTool.active || !DrawTool.dragging || !SheetPointAt(window, &sheet) || ActiveBook() == nullptr) return;
    InvalidateBand();
    AnchorCornerFromPoint(CurrentBook, ActiveBook()->activeSheet, &sheet, &DrawTool.current);
    InvalidateBand();
}

void EndDrawTool() {
    const DrawToolState s = DrawTool;
    DisarmDrawTool();
    if (!s.active || !s.dragging || ActiveBook() == nullptr) return;
    const i32 book = CurrentBook, sheet = ActiveBook()->activeSheet;
    const AnchorCorner anchor[2] = {s.start, s.current};
    const bool minSize = !IsLineTool(s.type, s.tool);
    DrawingObject* o = CreateDrawingObject(book, sheet, s.type, s.tool, anchor, minSize, nullptr, 1);
    if (o == nullptr) return;
    PushSheetUndo(book, sheet, UndoObjectDrawn);
    Host.UpdatePasteButton();
    // Texts and controls want their text, link or range at once.
    switch (s.type) {
        case ObjTextBox:
        case ObjButton:
        case ObjCheckBox:
        case ObjOptionButton:
        case ObjLabel:
        case ObjSpinner:
        case ObjScrollBar:
        case ObjListBox:
        case ObjGroupBox:
        case ObjDropDown: Host.ShowFormatObjectSheet(); break;
        default: break;
    }
}

DrawingObject* CreateDrawingObject(i32 book, i32 sheet, i32 type, u16 tool, const AnchorCorner anchor[2], i32 minSize,
                                   const char16_t* text, i32 select) {
    SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    Workbook* b = BookAt(book);
    if (g == nullptr || b == nullptr) return nullptr;
    DrawingObject* o = NewDrawingObject();
    if (o == nullptr) return nullptr;
    o->objectType = type;
    o->objectId = NextObjectNumber(g);
    o->shapeFlags = kNewShapeFlags;
    // Top-left first; a line keeps the direction it was drawn in as flips.
    o->anchor[0] = anchor[0];
    o->anchor[1] = anchor[1];
    if (type == ObjLine) o->shapeFlags |= GetAnchorFlipFlags(o->anchor, 0);
    auto before = [](const GridPos& a, const GridPos& c) {
        return a.index < c.index || (a.index == c.index && a.fraction < c.fraction);
    };
    if (before(o->anchor[1].column, o->anchor[0].column)) std::swap(o->anchor[0].column, o->anchor[1].column);
    if (before(o->anchor[1].row, o->anchor[0].row)) std::swap(o->anchor[0].row, o->anchor[1].row);
    if (minSize) {
        RECT r{};
        AnchorToRect(book, sheet, o->anchor, &r);
        if (r.right - r.left < kMinDrawnPixels) {
            o->anchor[0].column = GridPos{o->anchor[0].column.index, 0};
            o->anchor[1].column = GridPos{o->anchor[0].column.index, 1024};
        }
        if (r.bottom - r.top < kMinDrawnPixels) {
            o->anchor[0].row = GridPos{o->anchor[0].row.index, 0};
            o->anchor[1].row = GridPos{o->anchor[0].row.index, 256};
        }
    }
    const u32 keepFlips = o->shapeFlags;
    ApplyDefaults(o, tool, text);
    if (type == ObjLine) o->shapeFlags = keepFlips;
    const i32 index = AddDrawingObject(book, sheet, o, 1);
    if (index < 0) return nullptr;
    if (type == ObjListBox || type == ObjDropDown) ComputeListPageSize(book, sheet, index);
    if (select) SetSelectedObject(book, sheet, index);
    b->dirty = 1;
    if (book == CurrentBook && b->activeSheet == sheet) InvalidateDrawingObject(index);
    return o;
}
