// Drawing tools: the armed state, the rubber rectangle between the press
// and the pointer, the strokes of the curve, freeform and scribble tools,
// connectors snapping to connection sites, and the new object's defaults
// by type.
#include "grid/drawtools.h"
#include "model/chart.h"

#include <utility>

#include "editing/objectmoves.h"

#include "drawing/connectionsites.h"
#include "drawing/freeform.h"
#include "drawing/shapeaccessors.h"
#include "grid/anchoring.h"
#include "grid/formcontrols.h"
#include "grid/geometry.h"
#include "grid/objectview.h"
#include "grid/panegeometry.h"
#include "grid/selectedobject.h"
#include "grid/gridlayout.h"
#include "model/condformat.h"
#include "model/drawinghelpers.h"
#include "model/host.h"
#include "model/undo.h"
#include "model/units.h"
#include "model/workbook.h"
#include "foundation/shellservices.h"
#include "platform/window.h"

// Turns pointer input into a new drawing object. ArmDrawTool or ArmShapeTool fills DrawTool and
// the list of connection sites; DrawToolPress, DrawToolMove and DrawToolRelease then update its
// corners or stroke, and PaintDrawToolBand shows them. EndDrawTool copies that state, disarms the
// tool and passes a request to CreateDrawingObject, which sets defaults, adds the object to the
// sheet and finishes what depends on its place there. Corners are kept as cell anchors and strokes
// as sheet pixels, so painting has to shift both by a pane's scroll offset.
DrawToolState DrawTool{};
// Connection sites in sheet pixels. DrawTool's startHandle and endHandle are indexes into this
// list, so they mean nothing once it is rebuilt or freed.
GrowArray<ConnectionCandidate> ShapeHandles{};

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

constexpr i32 kMinDrawnPixels = 5;
// A connector's end snaps to a site closer than 16 pixels.
constexpr i64 kSnapReachSquared = 257;
// A tap this close to the first vertex of a curve or freeform closes it.
constexpr i64 kCloseReachSquared = 64;
constexpr i32 kSiteMarkerHalf = 2;

// The sheet pixel point under a window point, through the pane that shows
// it; false outside every pane.
bool SheetPointAt(POINT window, POINT* sheet) {
    PaneView panes[4];
    const i32 n = GetPaneViews(panes);
    const i32 book = CurrentBook, s = ActiveBook() != nullptr ? ActiveBook()->activeSheet : 0;
    for (i32 i = 0; i < n; ++i) {
        if (!PtInRect(&panes[i].rect, window)) continue;
        // The shift from sheet to window pixels: a pane at 30 whose first column starts at 200
        // gives -170, so window x 50 is sheet x 220.
        const i32 dx = panes[i].rect.left - ColumnToX(book, s, panes[i].firstColumn, 0);
        const i32 dy = panes[i].rect.top - RowToY(book, s, panes[i].firstRow, 0);
        *sheet = POINT{window.x - dx, window.y - dy};
        return true;
    }
    return false;
}

// These tools collect points in DrawTool.stroke; the others work with two corners.
bool IsStrokeTool(u16 tool) { return tool == ToolCurve || tool == ToolFreeform || tool == ToolScribble; }
// Tap tools stay armed after the stylus is lifted, and a further tap adds a vertex.
bool IsTapTool(u16 tool) { return tool == ToolCurve || tool == ToolFreeform; }

// The pixel rectangle between the two corners of the drawing, one pixel
// larger to the right and bottom.
RECT BandRect() {
    const i32 book = CurrentBook, sheet = ActiveBook()->activeSheet;
    POINT a{}, b{};
    AnchorCornerToPoint(book, sheet, &DrawTool.start, &a);
    AnchorCornerToPoint(book, sheet, &DrawTool.current, &b);
    return RECT{a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, (a.x > b.x ? a.x : b.x) + 1, (a.y > b.y ? a.y : b.y) + 1};
}

// Called before a change to the drawing, so that the old area is repainted, and again after it for
// the new one. It does nothing until dragging is set.
void InvalidateBand() {
    if (!DrawTool.dragging || ActiveBook() == nullptr) return;
    RECT r = BandRect();
    // The stroke's pen and the dotted frame may reach a pixel beyond.
    InflateRect(&r, 2, 2);
    ForEachPaneRect(nullptr, kPaneInvalidate, -1, &r, nullptr);
}

// Lines, arrows, connectors and strokes keep the size they were drawn at;
// a line-like shape keeps the direction it was drawn in as flips.
bool IsLineTool(i32 type, u16 tool) {
    return type == ObjLine || (tool >= 194 && tool <= 196) || IsConnectorTool(tool) || IsStrokeTool(tool);
}
// Strokes are left out here: their points already hold the direction, and SetDrawnStroke measures
// them from the rectangle's top left.
bool KeepsDirection(i32 type, u16 tool) {
    return type == ObjLine || (tool >= 194 && tool <= 196) || IsConnectorTool(tool);
}

// The stroke's bounds become the drawing's corners: the points and, for
// the curves, their control points.
void StrokeBounds(const PointArray& s, bool withControls, AnchorCorner* start, AnchorCorner* current) {
    if (s.count == 0 || ActiveBook() == nullptr) return;
    PointArray curve{};
    const PointArray* pts = &s;
    // Two points make a straight piece, so control points, which can lie outside the tapped
    // vertices, matter from three on. If no curve comes out, pts stays on the vertices.
    if (withControls && s.count >= 3) {
        AppendStrokeCurveVertices(s.data, s.count, &curve);
        if (curve.count > 0) pts = &curve;
    }
    Point lo = pts->data[0], hi = pts->data[0];
    for (i32 k = 1; k < pts->count; ++k) {
        const Point p = pts->data[k];
        if (p.x < lo.x) lo.x = p.x;
        if (p.y < lo.y) lo.y = p.y;
        if (p.x > hi.x) hi.x = p.x;
        if (p.y > hi.y) hi.y = p.y;
    }
    // pts may point into curve, so it must not be read past here; lo and hi are copies.
    PointArrayClear(&curve, 1);
    const i32 book = CurrentBook, sheet = ActiveBook()->activeSheet;
    const POINT top{lo.x, lo.y};
    AnchorCornerFromPoint(book, sheet, &top, start);
    *current = *start;
    // The far corner is the near one moved by the stroke's width and height, column and row
    // separately.
    ScrollColumnPos(book, sheet, &current->column, hi.x - lo.x);
    ScrollRowPos(book, sheet, &current->row, hi.y - lo.y);
}

void SetStrokeBounds(bool withControls) {
    StrokeBounds(DrawTool.stroke, withControls, &DrawTool.start, &DrawTool.current);
}

i32 DigitWidthOf(i32 book) {
    const Workbook* b = BookAt(book);
    return b != nullptr && b->digitWidth > 0 ? i32(b->digitWidth) : MeasureDigitWidth();
}

// The site the connector end under a sheet point snaps to: its corner and
// handle index, or the point itself and -1.
AnchorCorner SnapConnectorEnd(POINT sheet, i32* handle) {
    *handle = FindNearestShapeHandle(sheet, 0);
    // Without a site in reach the point itself is used, and the -1 in handle later tells
    // EndDrawTool that this end is not glued.
    POINT at = sheet;
    if (*handle >= 0) at = POINT{ShapeHandles.data[*handle].x, ShapeHandles.data[*handle].y};
    AnchorCorner c{};
    AnchorCornerFromPoint(CurrentBook, ActiveBook()->activeSheet, &at, &c);
    return c;
}

// While a tool is armed the markers belong to the connector tools, although ArmDrawTool fills the
// list for every tool. With no tool armed a filled list is enough.
bool SiteMarkersShown() {
    if (ShapeHandles.count == 0) return false;
    if (DrawTool.active) return IsConnectorTool(DrawTool.tool) != 0;
    return true;
}

void SetProps(DrawingObject* o, std::initializer_list<std::pair<u32, u32>> props) {
    for (const auto& p : props) SetShapeProp(o, p.first, p.second);
}

// The defaults of a new object by type.
void ApplyDefaults(DrawingObject* o, u16 tool, const char16_t* text) {
    const u32 fill = 0x8000041, line = 0x8000040;
    switch (o->objectType) {
        case ObjLine: o->objectFlags = NewObjectFlags; break;
        case ObjRectangle:
        case ObjOval:
            SetProps(o, {{PropTextBooleans, 0x80008},
                         {PropFillColor, fill},
                         {PropFillBooleans, 0x110010},
                         {PropLineColor, line},
                         {PropLineBooleans, 0x80008}});
            o->objectFlags = NewObjectFlags;
            o->textAlignH = 1;
            break;
        case ObjChart:
            SetProps(o, {{PropProtection, 0x1040104},
                         {PropTextBooleans, 0x80008},
                         {PropFillColor, 0x800004E},
                         {PropFillBackColor, 0x800004D},
                         {PropFillBooleans, 0x110010},
                         {PropLineColor, 0x800004D},
                         {PropLineBooleans, 0x80008},
                         {PropShadowBooleans, 0x20000},
                         {PropGroupBooleans, 0x80000}});
            o->objectFlags = NewObjectFlags;
            if (o->chart == nullptr) o->chart = NewChart();
            break;
        case ObjTextBox:
            SetDefaultControlCaption(o, text);
            SetProps(o, {{PropTextId, 0x1DA7140},
                         {PropTextBooleans, 0x80008},
                         {PropFillColor, 0x8000009},
                         {PropFillBooleans, 0x10000},
                         {PropLineColor, line},
                         {PropGroupBooleans, 0x80000}});
            o->objectFlags = NewObjectFlags;
            o->textAlignH = 1;
            break;
        case ObjButton:
            SetDefaultControlCaption(o, text);
            SetProps(o, {{PropProtection, 0x1000100},
                         {PropTextId, 0x1DA7140},
                         {PropWrapText, 1},
                         {PropTextBooleans, 0x1A0008},
                         {PropFillColor, 0x8000043},
                         {PropFillBackColor, 0x8000043},
                         {PropFillBooleans, 0x110011},
                         {PropLineColor, line},
                         {PropGroupBooleans, 0x80000}});
            o->objectFlags = ObjectLocked | ObjectAutoLine;
            o->textAlignH = 2;
            o->textAlignV = 1;
            break;
        case ObjCheckBox:
        case ObjOptionButton:
            SetDefaultControlCaption(o, text);
            o->fontIndex = GetTahomaFontIndex();
            SetProps(o, {{PropProtection, 0x1000100},
                         {PropWrapText, 1},
                         {PropTextBooleans, 0x1A0008},
                         {PropGeometryBooleans, 0x290029},
                         {PropFillColor, 0x8000009},
                         {PropFillBooleans, 0x110000},
                         {PropLineColor, line},
                         {PropLineBooleans, 0x80000},
                         {PropGroupBooleans, 0x80000}});
            o->placement = PlaceMoveOnly;
            o->objectFlags = ObjectLocked | ObjectPrintable;
            o->textAlignH = 1;
            o->textAlignV = 1;
            break;
        case ObjLabel:
            SetDefaultControlCaption(o, text);
            o->fontIndex = GetTahomaFontIndex();
            SetProps(o, {{PropProtection, 0x1000100},
                         {PropTextId, 0x1DA7140},
                         {PropWrapText, 1},
                         {PropTextBooleans, 0x1A0008},
                         {PropFillColor, fill},
                         {PropFillBooleans, 0x110000},
                         {PropLineColor, line},
                         {PropLineBooleans, 0x80000},
                         {PropGroupBooleans, 0x80000}});
            o->objectFlags = ObjectLocked | ObjectPrintable;
            o->textAlignH = 1;
            break;
        case ObjSpinner:
            o->maxValue = 30000;
            o->increment = 1;
            o->objectFlags = NewObjectFlags;
            break;
        case ObjScrollBar: {
            o->pageChange = 10;
            o->maxValue = 100;
            o->increment = 1;
            o->placement = PlaceMoveOnly;
            o->objectFlags = NewObjectFlags;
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
            o->objectFlags = ObjectLocked | ObjectPrintable | ObjectAutoFill;
            break;
        case ObjGroupBox:
            SetDefaultControlCaption(o, text);
            o->fontIndex = GetTahomaFontIndex();
            SetProps(o, {{PropProtection, 0x1000100},
                         {PropTextId, 0x1DA7140},
                         {PropWrapText, 1},
                         {PropTextBooleans, 0x1A0008},
                         {PropFillBooleans, 0x110000},
                         {PropLineColor, line},
                         {PropLineBooleans, 0x80008},
                         {PropGroupBooleans, 0x80000}});
            o->noThreeD = 1;
            o->placement = PlaceMoveOnly;
            o->objectFlags = ObjectLocked | ObjectPrintable | ObjectAutoLine;
            o->textAlignH = 1;
            break;
        case ObjShape:
            o->objectFlags = NewObjectFlags;
            o->presetType = AutoShapePreset(tool);
            o->textAlignH = 1;
            // Tool 195 gets an arrowhead at its end and 196 one at both ends; 194 gets neither.
            if (tool == 195) SetShapeProp(o, PropLineEndArrow, 1);
            if (tool == 196) SetProps(o, {{PropLineStartArrow, 1}, {PropLineEndArrow, 1}});
            if ((tool >= 235 && tool <= 242) || tool == ToolCurve)
                SetProps(o, {{PropFillColor, 0x8000009},
                             {PropFillBooleans, 0x110000},
                             {PropLineColor, line},
                             {PropGroupBooleans, 0x80000}});
            if (IsConnectorTool(tool)) {
                o->shapeFlags |= ShapeConnector;
                // Connector tools form a three by three table: k / 3 picks the style and k % 3 the
                // arrowheads. Tool 205 gives k = 4, which is bent with an arrowhead at the end.
                const u16 k = u16(tool - 201);
                SetShapeProp(o, PropConnectorStyle,
                             k < 3   ? ConnectorStraight
                             : k < 6 ? ConnectorBent
                                     : ConnectorCurved);
                if (k % 3 == 1) SetShapeProp(o, PropLineEndArrow, 1);
                if (k % 3 == 2) SetProps(o, {{PropLineStartArrow, 1}, {PropLineEndArrow, 1}});
            }
            break;
        case ObjPolygon:
            // The freeform and the scribble.
            SetProps(o, {{PropFillColor, 0x8000009},
                         {PropFillBooleans, 0x110000},
                         {PropLineColor, line},
                         {PropGroupBooleans, 0x80000}});
            o->objectFlags = NewObjectFlags;
            break;
        default: o->objectFlags = NewObjectFlags; break;
    }
}

// A drawn callout: its box beside the end of the drag and its pointer from
// the drag's start to that end.  Tools 323 to 338 come in four groups of
// four: a callout at right angles, then line callouts of one, two and three
// segments.
void MakeCallout(i32 book, i32 sheet, DrawingObject* o, u16 tool, const AnchorCorner drag[2]) {
    // The position within its group of four: tool 330 gives 7 % 4 = 3.
    const i32 position = (tool - 323) % 4;
    // The raw drag is used, since the object's own anchor is already normalized and has lost the
    // direction.
    AnchorCorner pointer[2] = {drag[0], drag[1]};
    POINT a{}, b{};
    AnchorCornerToPoint(book, sheet, &drag[0], &a);
    AnchorCornerToPoint(book, sheet, &drag[1], &b);
    const i32 W = b.x > a.x ? b.x - a.x : a.x - b.x, H = b.y > a.y ? b.y - a.y : a.y - b.y;
    // D and R scale the box by the digit width and a height of 255 twips. For R = 17 the usual
    // lift is -3 * 17 / 4 = -12 pixels.
    const i32 D = DigitWidthOf(book), R = TwipsToPixelsY(255);
    i32 dx = 0, dy = -3 * R / 4;
    switch (position) {
        case 0:
            // The pointer runs straight down or across from its start.
            if (H > W) {
                // A mostly vertical drag gives up its sideways part. The box starts 5 R above the
                // pointer's end and is 5.5 R high, so it reaches half of R below that end.
                pointer[1].column = pointer[0].column;
                dx = D;
                dy = -5 * R;
            } else {
                // Here the vertical part is given up, ties included. Starting at -11 D with a
                // width of 12 D, the box ends one digit to the right of the pointer's end.
                pointer[1].row = pointer[0].row;
                dx = -11 * D;
                dy = R / 2;
            }
            break;
        // The box is 12 digits wide, so -13 D puts its right edge one digit left of the pointer's
        // end.
        case 3: dx = -13 * D; break;
        default: dx = D; break;
    }
    AnchorCorner box[2];
    box[0] = pointer[1];
    ScrollColumnPos(book, sheet, &box[0].column, dx);
    ScrollRowPos(book, sheet, &box[0].row, dy);
    // box[1] starts as the shifted top left and is then moved by the fixed size; for D = 7 and R =
    // 17 that is 84 by 93 pixels.
    box[1] = box[0];
    ScrollColumnPos(book, sheet, &box[1].column, 12 * D);
    ScrollRowPos(book, sheet, &box[1].row, 11 * R / 2);
    o->anchor[0] = box[0];
    o->anchor[1] = box[1];
    switch (position) {
        case 2: SetCalloutAdjustThreePoints(book, sheet, o, pointer, box); break;
        case 3: SetCalloutAdjustFourPoints(book, sheet, o, pointer, box); break;
        default: SetCalloutAdjustTwoPoints(book, sheet, o, pointer, box); break;
    }
}

// The stroke as the new object's geometry, relative to its rectangle.
void SetDrawnStroke(DrawingObject* o, u16 tool, const PointArray* stroke) {
    // The points are stored relative to o->rect, which CreateDrawingObject does not set itself; it
    // makes this call after AddDrawingObject.
    PointArray rel{};
    if (!PointArrayReserve(&rel, stroke->count)) return;
    for (i32 k = 0; k < stroke->count; ++k)
        PointArrayAppend(&rel, Point{stroke->data[k].x - o->rect.left, stroke->data[k].y - o->rect.top});
    const u16 kind = tool == ToolFreeform ? StrokeLines : tool == ToolCurve ? StrokeCurve : StrokeScribble;
    SetStrokeGeometry(o, rel.data, rel.count, kind, o->rect.right - o->rect.left, o->rect.bottom - o->rect.top);
    PointArrayClear(&rel, 1);
}

// A new connector's rule, its route, and its glued ends on their sites.
void GlueNewConnector(i32 book, i32 sheet, i32 index, const ConnectionCandidate* start,
                      const ConnectionCandidate* end) {
    SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    DrawingObject* o = g->drawingObjects.data[index];
    ConnectorRule* rule = NewConnectorRule();
    if (rule == nullptr) return;
    // Ids are even: the first rule in an empty list gets 2, the next 4.
    rule->ruleId = u32(g->connectorRules.count + 1) * 2;
    rule->connectorShape = o->shapeId;
    // Shape 0 and site -1 mark an end that is not glued. BuildShapeHandles skips objects whose
    // shapeId is 0, so a real candidate cannot be taken for a free end.
    rule->beginShape = start != nullptr ? start->shapeId : 0;
    rule->beginSite = start != nullptr ? start->site : -1;
    rule->endShape = end != nullptr ? end->shapeId : 0;
    rule->endSite = end != nullptr ? end->site : -1;
    // Once appended the rule belongs to the list; until then it has to be freed here. After a
    // failure the connector itself stays on the sheet without a rule.
    if (!GrowArrayAppend(&g->connectorRules, rule)) {
        FreeConnectorRule(&rule);
        return;
    }
    RouteConnector(book, sheet, o);
    // The ends go exactly onto their sites, as when the shapes move.
    for (const ConnectionCandidate* site : {start, end}) {
        // UpdateConnectorsOfObject gets the index of the glued shape, not of the connector; a free
        // end or a shape that is not found is passed over.
        i32 k = -1;
        if (site != nullptr && FindObjectByShapeId(g, site->shapeId, &k) != nullptr)
            UpdateConnectorsOfObject(book, sheet, k, 0);
    }
}

} // namespace

void BuildShapeHandles() {
    GrowArrayClearPlain(&ShapeHandles, 0);
    const SheetGrid* g = ActiveGrid();
    if (g == nullptr) return;
    for (i32 i = 0; i < g->drawingObjects.count; ++i) {
        const DrawingObject* o = g->drawingObjects.data[i];
        // A shape without an id cannot be named in a connector rule; hidden objects, comments,
        // validation lists and cell buttons offer no sites either.
        if (o->shapeId == 0 || IsDrawingObjectHidden(o) || o->objectType == ObjComment || o->validationList ||
            o->placement == PlaceCellButton)
            continue;
        const i32 n = GetConnectionSiteCount(o);
        for (i32 j = 0; j < n; ++j) {
            Point p{};
            // A site without a position is left out, so the list index and the site number can
            // differ; the candidate carries j for the rule.
            if (GetObjectConnectionSite(o, j, &p))
                GrowArrayAppend(&ShapeHandles, ConnectionCandidate{o->shapeId, j, p.x, p.y});
        }
    }
}

// Call it while DrawTool still holds the tool: SiteMarkersShown reads the list, active and tool to
// decide whether a repaint is due.
void FreeShapeHandles() {
    // The site markers go with the list.
    if (SiteMarkersShown() && ActiveGrid() != nullptr) InvalidateGridRect();
    GrowArrayClearPlain(&ShapeHandles, 1);
}

// Returns the index of the nearest site, or -1. An offset of 16 by 0 pixels gives 256 and still
// snaps, 16 by 1 gives 257 and does not. skip leaves out one shape's sites, 0 none; of two equally
// near sites the earlier wins.
i32 FindNearestShapeHandle(POINT sheet, u32 skip) {
    i32 best = -1;
    i64 bestD = 0;
    for (i32 k = 0; k < ShapeHandles.count; ++k) {
        const ConnectionCandidate& h = ShapeHandles.data[k];
        if (skip != 0 && h.shapeId == skip) continue;
        const i64 dx = h.x - sheet.x, dy = h.y - sheet.y, d = dx * dx + dy * dy;
        if (d < kSnapReachSquared && (best < 0 || d < bestD)) {
            best = k;
            bestD = d;
        }
    }
    return best;
}

void PaintDrawToolBand(HDC dc) {
    if (dc == nullptr || ActiveBook() == nullptr) return;
    const bool band = DrawTool.active && DrawTool.dragging, sites = SiteMarkersShown();
    if (!band && !sites) return;
    const i32 book = CurrentBook, sheet = ActiveBook()->activeSheet;
    PaneView panes[4];
    const i32 n = GetPaneViews(panes);
    HPEN sitePen = sites ? CreatePen(PS_SOLID, 1, RGB(0, 0, 255)) : nullptr;
    for (i32 i = 0; i < n; ++i) {
        const i32 dx = panes[i].rect.left - ColumnToX(book, sheet, panes[i].firstColumn, 0);
        const i32 dy = panes[i].rect.top - RowToY(book, sheet, panes[i].firstRow, 0);
        // Intersecting can only shrink a clip region, so without the restore at the end of the
        // pass the next pane would be cut to what it shares with this one.
        SaveDC(dc);
        IntersectClipRect(dc, panes[i].rect.left, panes[i].rect.top, panes[i].rect.right, panes[i].rect.bottom);
        if (band) {
            RECT r = BandRect();
            OffsetRect(&r, dx, dy);
            DrawFocusRect(dc, &r);
            // The stroke so far, as straight pieces between its points.
            const PointArray& s = DrawTool.stroke;
            if (s.count >= 2) {
                HGDIOBJ old = SelectObject(dc, GetStockObject(BLACK_PEN));
                MoveToEx(dc, s.data[0].x + dx, s.data[0].y + dy, nullptr);
                for (i32 k = 1; k < s.count; ++k) LineTo(dc, s.data[k].x + dx, s.data[k].y + dy);
                SelectObject(dc, old);
            }
        }
        if (sites && sitePen != nullptr) {
            HGDIOBJ oldPen = SelectObject(dc, sitePen);
            HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(WHITE_BRUSH));
            for (i32 k = 0; k < ShapeHandles.count; ++k) {
                const i32 x = ShapeHandles.data[k].x + dx, y = ShapeHandles.data[k].y + dy;
                Rectangle(dc, x - kSiteMarkerHalf, y - kSiteMarkerHalf, x + kSiteMarkerHalf + 1,
                          y + kSiteMarkerHalf + 1);
            }
            // The old objects go back first, as a pen still selected in a device context must not
            // be deleted.
            SelectObject(dc, oldBrush);
            SelectObject(dc, oldPen);
        }
        RestoreDC(dc, -1);
    }
    if (sitePen != nullptr) DeleteObject(sitePen);
}

// The two misses differ: 0 is a tool without a shape, which DrawToolPress puts away unless it is a
// stroke tool, while -1 lies outside the table, as the tool number 0 left by ArmDrawTool does, and
// does not stop the drawing. Tool 212 reads entry 18, preset 7.
i32 AutoShapePreset(u16 tool) {
    if (tool < 194 || tool > 338) return -1;
    return kAutoShapePresets[tool - 194];
}

i32 IsConnectorTool(u16 tool) { return tool >= 201 && tool <= 209; }

i32 IsDrawingByTaps() { return DrawTool.active && DrawTool.dragging && IsTapTool(DrawTool.tool); }

i32 ArmDrawTool(i32 type) {
    DeselectObject();
    // The points are released before the assignment below, which would drop the only pointer to
    // them.
    PointArrayClear(&DrawTool.stroke, 1);
    DrawTool = DrawToolState{};
    DrawTool.active = 1;
    DrawTool.type = type;
    // 0 is a valid index into ShapeHandles, so the zeroed state cannot stand for "no site".
    DrawTool.startHandle = DrawTool.endHandle = -1;
    // Connectors snap to these.
    BuildShapeHandles();
    return -1;
}

// The number is stored after ArmDrawTool, which resets the whole state. The markers need a repaint
// here, since SiteMarkersShown is false for a connector until tool is set.
void ArmShapeTool(u16 tool) {
    ArmDrawTool(ObjShape);
    DrawTool.tool = tool;
    if (IsConnectorTool(tool) && ShapeHandles.count > 0) InvalidateGridRect();
}

// The order matters: InvalidateBand needs dragging and the corners, and FreeShapeHandles needs the
// tool, so both run before the state is reset.
void DisarmDrawTool() {
    InvalidateBand();
    FreeShapeHandles();
    PointArrayClear(&DrawTool.stroke, 1);
    DrawTool = DrawToolState{};
    ReleaseCapture();
}

void DrawToolPress(POINT window) {
    const u16 tool = DrawTool.tool;
    POINT sheet{};
    const bool inCells = SheetPointAt(window, &sheet) && ActiveBook() != nullptr;
    // A tap outside the cells ends a curve or freeform; any other tool is
    // put away without drawing, as is a tool that has no shape of its own.
    if (!inCells || (AutoShapePreset(tool) == 0 && !IsStrokeTool(tool))) {
        if (IsDrawingByTaps())
            EndDrawTool();
        else
            DisarmDrawTool();
        return;
    }
    DrawTool.pressed = 1;
    // With the capture the moves and the release still arrive when the stylus leaves the window.
    if (MainWindow != nullptr) SetCapture(MainWindow);
    if (IsStrokeTool(tool)) {
        PointArray& s = DrawTool.stroke;
        // On the first tap dragging is still 0 and this does nothing; on later taps it covers the
        // band before the new vertex stretches it.
        InvalidateBand();
        // A tap on the first vertex closes the outline there.
        if (IsTapTool(tool) && s.count >= 2) {
            // The limit is included: 8 pixels across give 64 and close the outline, 8 by 1 give 65
            // and add a vertex instead.
            const i64 dx = sheet.x - s.data[0].x, dy = sheet.y - s.data[0].y;
            if (dx * dx + dy * dy <= kCloseReachSquared) {
                PointArrayAppend(&s, s.data[0]);
                // EndDrawTool empties DrawTool.stroke, which s refers to, so nothing may follow
                // but the return.
                EndDrawTool();
                return;
            }
        }
        PointArrayAppend(&s, Point{sheet.x, sheet.y});
        DrawTool.dragging = 1;
        SetStrokeBounds(tool == ToolCurve);
        InvalidateBand();
        return;
    }
    if (IsConnectorTool(tool))
        DrawTool.start = SnapConnectorEnd(sheet, &DrawTool.startHandle);
    else
        AnchorCornerFromPoint(CurrentBook, ActiveBook()->activeSheet, &sheet, &DrawTool.start);
    DrawTool.current = DrawTool.start;
    DrawTool.dragging = 1;
    InvalidateBand();
}

// Needs a pressed stylus, so a curve does not follow the pointer between two taps. Points outside
// the panes are ignored and the drawing keeps its last valid end.
void DrawToolMove(POINT window) {
    POINT sheet{};
    if (!DrawTool.active || !DrawTool.dragging || !DrawTool.pressed || !SheetPointAt(window, &sheet) ||
        ActiveBook() == nullptr)
        return;
    const u16 tool = DrawTool.tool;
    InvalidateBand();
    if (IsStrokeTool(tool)) {
        PointArray& s = DrawTool.stroke;
        const Point p{sheet.x, sheet.y};
        // The scribble follows the stylus; the others move the tapped
        // vertex.
        if (tool != ToolScribble) {
            if (s.count > 0) s.data[s.count - 1] = p;
        } else if (s.count == 0 || s.data[s.count - 1].x != p.x || s.data[s.count - 1].y != p.y) {
            PointArrayAppend(&s, p);
        }
        SetStrokeBounds(tool == ToolCurve);
    } else if (IsConnectorTool(tool)) {
        DrawTool.current = SnapConnectorEnd(sheet, &DrawTool.endHandle);
    } else {
        AnchorCornerFromPoint(CurrentBook, ActiveBook()->activeSheet, &sheet, &DrawTool.current);
    }
    InvalidateBand();
}

// The final position goes through DrawToolMove, which needs pressed, so the flag is cleared after
// it. A curve or freeform then waits for the next tap; other tools are finished.
void DrawToolRelease(POINT window) {
    if (!DrawTool.active || !DrawTool.dragging) return;
    DrawToolMove(window);
    DrawTool.pressed = 0;
    if (!IsTapTool(DrawTool.tool)) EndDrawTool();
}

void EndDrawTool() {
    DrawToolState s = DrawTool;
    // The copy now owns the points; otherwise DisarmDrawTool would free them under it. Every
    // return below has to clear s.stroke first.
    DrawTool.stroke = PointArray{};
    // The sites the connector's ends snapped to, before the list goes.
    ConnectionCandidate sites[2]{};
    const ConnectionCandidate* start = nullptr;
    const ConnectionCandidate* end = nullptr;
    if (s.startHandle >= 0 && s.startHandle < ShapeHandles.count)
        start = &(sites[0] = ShapeHandles.data[s.startHandle]);
    if (s.endHandle >= 0 && s.endHandle < ShapeHandles.count) end = &(sites[1] = ShapeHandles.data[s.endHandle]);
    DisarmDrawTool();
    const bool stroke = IsStrokeTool(s.tool);
    // A stroke needs two points, and a scribble must still have two after SimplifyStroke, which
    // the order of the tests keeps from running on shorter ones.
    if (!s.active || !s.dragging || ActiveBook() == nullptr || (stroke && s.stroke.count < 2) ||
        (stroke && s.tool == ToolScribble && SimplifyStroke(&s.stroke) < 2)) {
        PointArrayClear(&s.stroke, 1);
        return;
    }
    const i32 book = CurrentBook, sheet = ActiveBook()->activeSheet;
    if (stroke) {
        // The bounds of the finished stroke, the curves' control points in.
        StrokeBounds(s.stroke, s.tool != ToolFreeform, &s.start, &s.current);
    }
    NewObjectRequest request{};
    request.book = book;
    request.sheet = sheet;
    // ArmShapeTool arms every shape as ObjShape; the freeform and the scribble become polygons
    // here, while the curve keeps that type.
    request.type = s.tool == ToolFreeform || s.tool == ToolScribble ? ObjPolygon : s.type;
    request.tool = s.tool;
    request.anchor[0] = s.start;
    request.anchor[1] = s.current;
    // A mere tap with a box-like tool yields an object one cell in size; lines and strokes stay as
    // small as drawn.
    request.minSize = !IsLineTool(s.type, s.tool);
    request.stroke = stroke ? &s.stroke : nullptr;
    // A connector drawn onto one shape's site only is not glued to it twice.
    request.startSite = start;
    request.endSite = end != nullptr && start != nullptr && end->shapeId == start->shapeId && end->site == start->site
                          ? nullptr
                          : end;
    request.select = 1;
    DrawingObject* o = CreateDrawingObject(request);
    PointArrayClear(&s.stroke, 1);
    if (o == nullptr) return;
    // A chart drawn on the sheet shows the selection's data.
    if (o->objectType == ObjChart && o->chart != nullptr) Host.InitChartFromSelection(o->chart, sheet);
    // The object is there already: without its record it stays, and the
    // user is told it cannot be undone.
    if (!PushSheetUndo(book, sheet, UndoObjectDrawn)) ChangeMadeWithoutUndo();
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

// Builds the object in a fixed order: flips and normalized anchor, defaults, callout box, then the
// insertion, after which come the steps that need its index or rectangle. Null means that no
// object was added.
DrawingObject* CreateDrawingObject(const NewObjectRequest& q) {
    const i32 book = q.book, sheet = q.sheet, type = q.type;
    const u16 tool = q.tool;
    SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    Workbook* b = BookAt(book);
    if (g == nullptr || b == nullptr) return nullptr;
    DrawingObject* o = NewDrawingObject();
    if (o == nullptr) return nullptr;
    o->objectType = type;
    o->objectId = NextObjectNumber(g);
    o->shapeFlags = NewShapeFlags;
    // Top-left first; a line keeps the direction it was drawn in as flips.
    o->anchor[0] = q.anchor[0];
    o->anchor[1] = q.anchor[1];
    const bool keepsDirection = KeepsDirection(type, tool);
    // The flips are read from the drag first, because normalizing reorders the corners and loses
    // the direction.
    if (keepsDirection) o->shapeFlags |= GetAnchorFlipFlags(o->anchor, 0);
    NormalizeObjectAnchor(o->anchor);
    if (q.minSize) {
        RECT r{};
        AnchorToRect(book, sheet, o->anchor, &r);
        // Width and height are judged apart. A drag 100 pixels wide and 2 high keeps its width and
        // takes the full height of the row; a tap fills the whole cell, offsets 0 to 1024 across
        // and 0 to 256 down.
        if (r.right - r.left < kMinDrawnPixels) {
            o->anchor[0].column = GridPos{o->anchor[0].column.index, 0};
            o->anchor[1].column = GridPos{o->anchor[0].column.index, 1024};
        }
        if (r.bottom - r.top < kMinDrawnPixels) {
            o->anchor[0].row = GridPos{o->anchor[0].row.index, 0};
            o->anchor[1].row = GridPos{o->anchor[0].row.index, 256};
        }
    }
    // Saved before the defaults, so that the flips come from the drag while the other flags are as
    // ApplyDefaults left them.
    const u32 keepFlips = o->shapeFlags;
    ApplyDefaults(o, tool, q.text);
    if (keepsDirection)
        o->shapeFlags = (o->shapeFlags & ~(ShapeFlipH | ShapeFlipV)) | (keepFlips & (ShapeFlipH | ShapeFlipV));
    // Runs before the insertion, so that the object enters the sheet with the callout's box as its
    // anchor.
    if (tool >= 323 && tool <= 338) MakeCallout(book, sheet, o, tool, q.anchor);
    const i32 index = AddDrawingObject(book, sheet, o, 1);
    if (index < 0) return nullptr;
    if (q.stroke != nullptr) SetDrawnStroke(o, tool, q.stroke);
    if (type == ObjListBox || type == ObjDropDown) ComputeListPageSize(book, sheet, index);
    if (IsConnectorTool(tool)) GlueNewConnector(book, sheet, index, q.startSite, q.endSite);
    if (q.select) SetSelectedObject(book, sheet, index);
    b->dirty = 1;
    if (book == CurrentBook && b->activeSheet == sheet) InvalidateDrawingObject(index);
    return o;
}
