// Moving drawing objects, their undo records, and the connectors that
// follow them.
#include "editing/objectmoves.h"

#include "editing/cellhelpers.h"
#include "drawing/connectionsites.h"
#include "drawing/connectors.h"
#include "model/anchor.h"
#include "model/condformat.h"
#include "model/host.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"

namespace {

constexpr u32 kRot90 = 0x005A0000, kRot180 = 0x00B40000, kRot270 = 0x010E0000;

i32 AppendCopy(DrawingObjectArray* list, const DrawingObject* src) {
    DrawingObject* copy = NewDrawingObject();
    if (copy == nullptr) return 0;
    CopyDrawingObject(copy, src);
    if (GrowArrayAppend(list, copy)) return 1;
    FreeDrawingObject(&copy);
    return 0;
}

// The rotation a connector's route is turned by; other objects have none.
u32 ConnectorRotation(const DrawingObject* c) {
    u32 v = 0;
    if (c->objectType != ObjShape || c->presetType < 32 || c->presetType > 40) return 0;
    return GetShapeProp(c, PropRotation, &v) ? v : 0;
}

void Swap(i32* a, i32* b) {
    const i32 t = *a;
    *a = *b;
    *b = t;
}

void SwapPos(GridPos* a, GridPos* b) {
    const GridPos t = *a;
    *a = *b;
    *b = t;
}

// Puts the connector's anchor and its two pixel points into end order:
// corner 0 and point 0 the begin end, corner 1 and point 1 the end end.
void EndOrder(const DrawingObject* c, AnchorCorner out[2], POINT pts[2]) {
    const AnchorCorner* a = c->anchor;
    // The rectangle is right and bottom exclusive: its last pixel is the
    // corner's point.
    const i32 L = c->rect.left, T = c->rect.top, R = c->rect.right - 1, B = c->rect.bottom - 1;
    switch (ConnectorRotation(c)) {
        case kRot90:
            out[0] = AnchorCorner{a[1].column, a[0].row};
            out[1] = AnchorCorner{a[0].column, a[1].row};
            pts[0] = POINT{R, T};
            pts[1] = POINT{L, B};
            break;
        case kRot180:
            out[0] = a[1];
            out[1] = a[0];
            pts[0] = POINT{R, B};
            pts[1] = POINT{L, T};
            break;
        case kRot270:
            out[0] = AnchorCorner{a[0].column, a[1].row};
            out[1] = AnchorCorner{a[1].column, a[0].row};
            pts[0] = POINT{L, B};
            pts[1] = POINT{R, T};
            break;
        default:
            out[0] = a[0];
            out[1] = a[1];
            pts[0] = POINT{L, T};
            pts[1] = POINT{R, B};
            break;
    }
    if (c->shapeFlags & ShapeFlipH) {
        SwapPos(&out[0].column, &out[1].column);
        Swap(&pts[0].x, &pts[1].x);
    }
    if (c->shapeFlags & ShapeFlipV) {
        SwapPos(&out[0].row, &out[1].row);
        Swap(&pts[0].y, &pts[1].y);
    }
}

} // namespace

i32 PushObjectUndo(i32 book, i32 sheet, const DrawingObject* obj, i32 code) {
    SheetGrid* g = SheetGridAt(book, sheet);
    if (g == nullptr || obj == nullptr) return 0;
    // The record is filled before it goes on the stack: one without the
    // object's place could not put the object back.
    UndoRecord* r = MakeSheetUndoRecord(book, sheet, code);
    if (r == nullptr) return 0;
    DrawingObjectArray* list = &r->snapshot.drawingObjects;
    const bool connector = IsConnectorShape(obj) != 0;
    i32 ok = 1;
    if (code == UndoObjectsResized && connector) {
        ok = AppendCopy(list, obj);
    } else {
        DrawingObject* place = NewDrawingObject();
        ok = place != nullptr;
        if (ok) {
            place->shapeId = obj->shapeId;
            place->shapeFlags = obj->shapeFlags;
            CopyObjectAnchor(place->anchor, obj->anchor);
            place->rect = obj->rect;
            ok = GrowArrayAppend(list, place);
            if (!ok) FreeDrawingObject(&place);
        }
    }
    if (ok && !connector) {
        for (i32 i = 0; ok && i < g->connectorRules.count; ++i) {
            const ConnectorRule* rule = g->connectorRules.data[i];
            if (obj->shapeId == 0 || (rule->beginShape != obj->shapeId && rule->endShape != obj->shapeId)) continue;
            const DrawingObject* c = FindObjectByShapeId(g, rule->connectorShape, nullptr);
            if (c != nullptr) ok = AppendCopy(list, c);
        }
    } else if (ok) {
        if (const ConnectorRule* rule = ConnectorRuleArrayFind(&g->connectorRules, obj->shapeId)) {
            ConnectorRule* copy = NewConnectorRule();
            ok = copy != nullptr;
            if (ok) {
                CopyConnectorRule(copy, rule);
                ok = GrowArrayAppend(&r->snapshot.connectorRules, copy);
                if (!ok) FreeConnectorRule(&copy);
            }
        }
    }
    if (!ok) {
        FreeUndoRecord(&r);
        return 0;
    }
    return PushUndoRecord(r);
}

i32 MoveObjectBy(i32 index, i32 dl, i32 dt, i32 dr, i32 db) {
    const Workbook* b = ActiveBook();
    SheetGrid* g = ActiveGrid();
    if (b == nullptr || g == nullptr || index < 0 || index >= g->drawingObjects.count) return 0;
    DrawingObject* o = g->drawingObjects.data[index];
    RECT& r = o->rect;
    if (r.left + dl < -1 || r.top + dt < -1 || r.right + dr < 0 || r.bottom + db < 0) return 0;
    const i32 sheet = b->activeSheet;
    Host.ScrollColumnPos(CurrentBook, sheet, &o->anchor[0].column, dl);
    Host.ScrollRowPos(CurrentBook, sheet, &o->anchor[0].row, dt);
    Host.ScrollColumnPos(CurrentBook, sheet, &o->anchor[1].column, dr);
    Host.ScrollRowPos(CurrentBook, sheet, &o->anchor[1].row, db);
    r.left += dl;
    r.top += dt;
    r.right += dr;
    r.bottom += db;
    MarkBookDirty(CurrentBook);
    UpdateConnectorsOfActiveObject(index);
    return 1;
}

void UpdateConnectorsOfObject(i32 book, i32 sheet, i32 index, i32 moveFreeEnd) {
    SheetGrid* g = SheetGridAt(book, sheet);
    if (g == nullptr || index < 0 || index >= g->drawingObjects.count) return;
    const DrawingObject* shape = g->drawingObjects.data[index];
    if (shape->shapeId == 0) return;
    const bool active = IsActiveSheetOf(book, sheet);
    for (i32 i = 0; i < g->connectorRules.count; ++i) {
        const ConnectorRule* rule = g->connectorRules.data[i];
        for (i32 end = 0; end < 2; ++end) {
            const u32 id = end == 0 ? rule->beginShape : rule->endShape;
            if (id != shape->shapeId) continue;
            i32 k = -1;
            DrawingObject* c = FindObjectByShapeId(g, rule->connectorShape, &k);
            if (c == nullptr || c == shape) continue;
            Point site{};
            if (!GetObjectConnectionSite(shape, end == 0 ? rule->beginSite : rule->endSite, &site)) continue;
            if (active) Host.InvalidateDrawingObject(k);
            AnchorCorner order[2];
            POINT pts[2];
            EndOrder(c, order, pts);
            CopyObjectAnchor(c->anchor, order);
            const i32 dx = site.x - pts[end].x, dy = site.y - pts[end].y;
            Host.ScrollColumnPos(book, sheet, &c->anchor[end].column, dx);
            Host.ScrollRowPos(book, sheet, &c->anchor[end].row, dy);
            const u32 other = end == 0 ? rule->endShape : rule->beginShape;
            const u32 rotation = ConnectorRotation(c);
            if (other == 0 && moveFreeEnd) {
                Host.ScrollColumnPos(book, sheet, &c->anchor[1 - end].column, dx);
                Host.ScrollRowPos(book, sheet, &c->anchor[1 - end].row, dy);
            } else {
                c->shapeFlags &= ~(ShapeFlipH | ShapeFlipV);
                c->shapeFlags |= GetAnchorFlipFlags(c->anchor, i32(rotation));
            }
            NormalizeObjectAnchor(c->anchor);
            Host.LayoutObjectRect(book, sheet, c);
            RouteConnector(book, sheet, c);
            if (active) Host.InvalidateDrawingObject(k);
        }
    }
}

void UpdateConnectorsOfActiveObject(i32 index) {
    const Workbook* b = ActiveBook();
    if (b != nullptr) UpdateConnectorsOfObject(CurrentBook, b->activeSheet, index, 1);
}

void RestoreObjectMoves(UndoRecord* record) {
    SheetGrid* g = SheetGridAt(record->book, record->sheet);
    DrawingObjectArray* list = &record->snapshot.drawingObjects;
    if (g == nullptr || list->count == 0) return;
    // The first entry is the moved object: only its place, unless it is a
    // connector whose edges moved; every further entry is a whole copy of a
    // connector glued to it.
    const bool wholeFirst = record->code == UndoObjectsResized && IsConnectorShape(list->data[0]);
    for (i32 i = 0; i < list->count; ++i) {
        DrawingObject* kept = list->data[i];
        DrawingObject* live = FindObjectByShapeId(g, kept->shapeId, nullptr);
        if (live == nullptr) continue;
        if (i > 0 || wholeFirst) {
            SwapDrawingObjects(live, kept);
        } else {
            live->shapeFlags = kept->shapeFlags;
            CopyObjectAnchor(live->anchor, kept->anchor);
            live->rect = kept->rect;
        }
        Host.LayoutObjectRect(record->book, record->sheet, live);
    }
    for (i32 i = 0; i < record->snapshot.connectorRules.count; ++i) {
        const ConnectorRule* kept = record->snapshot.connectorRules.data[i];
        if (ConnectorRule* live = ConnectorRuleArrayFind(&g->connectorRules, kept->connectorShape))
            CopyConnectorRule(live, kept);
    }
    Host.InvalidateGridRect();
}
