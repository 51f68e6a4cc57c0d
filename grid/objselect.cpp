// Selection, handles, moves and resizes of the active sheet's drawing
// objects.  Objects keep their place as anchor corners; every change of
// their edges steps the corners over the column widths and row heights and
// lays the rectangle out again, so the anchor and the rectangle agree.
#include "grid/objselect.h"
#include "grid/objecthandles.h"

#include "editing/cellhelpers.h"
#include "editing/objectmoves.h"

#include "drawing/connectors.h"
#include "drawing/shapeaccessors.h"
#include "drawing/shapepath.h"
#include "grid/anchoring.h"
#include "grid/drawtools.h"
#include "grid/formcontrols.h"
#include "grid/geometry.h"
#include "grid/objectview.h"
#include "grid/panegeometry.h"
#include "grid/selection.h"
#include "grid/gridlayout.h"
#include "model/condformat.h"
#include "model/host.h"
#include "model/sheet.h"
#include "model/undo.h"
#include "model/workbook.h"
#include "foundation/shellservices.h"
#include "platform/window.h"

ObjectDragState ObjectDrag{};

namespace {

constexpr i32 kHandleReach = 4;

bool IsSheetProtected() {
    const Sheet* s = ActiveSheetOf(ActiveBook());
    return s != nullptr && s->isProtected != 0;
}

// The rectangle of object index in the pane under the window point, in
// window pixels; false when no pane shows it there.
bool ScreenRectAt(i32 index, POINT window, RECT* out) {
    const SheetGrid* g = ActiveGrid();
    if (g == nullptr || index < 0 || index >= g->drawingObjects.count) return false;
    RECT r = g->drawingObjects.data[index]->rect;
    InflateRect(&r, kHandleReach + 1, kHandleReach + 1);
    if (!ForEachPaneRect(nullptr, kPaneHitTest, index, &r, &window)) return false;
    InflateRect(&r, -(kHandleReach + 1), -(kHandleReach + 1));
    *out = r;
    return true;
}

i32 CompareGridPos(const GridPos& a, const GridPos& b) {
    if (a.index != b.index) return a.index < b.index ? -1 : 1;
    return a.fraction < b.fraction ? -1 : a.fraction > b.fraction ? 1 : 0;
}

// The selected object's edges moved by pixel deltas, its anchor and glued
// connectors following; the first step of a drag pushes its undo record
// (53 a move, 54 edges moved by a handle).  0 when the left or top edge
// would pass -1 or the right or bottom edge 0.
i32 MoveObjectEdges(DrawingObject* obj, i32 dl, i32 dt, i32 dr, i32 db) {
    const SheetGrid* g = ActiveGrid();
    if (g == nullptr) return 0;
    const RECT r = obj->rect;
    if (r.left + dl < -1 || r.top + dt < -1 || r.right + dr < 0 || r.bottom + db < 0) return 0;
    // A drag whose record could not be kept moves nothing.
    if (ObjectDrag.undoPushed < 0) return 0;
    if (!ObjectDrag.undoPushed) {
        if (!PushObjectUndo(CurrentBook, ActiveBook()->activeSheet, obj, ObjectDrag.mode == 2 ? 54 : 53)) {
            ObjectDrag.undoPushed = -1;
            return 0;
        }
        ObjectDrag.undoPushed = 1;
    }
    return MoveObjectBy(g->selectedObject, dl, dt, dr, db);
}

// The pointer handle dragged to a window point, measured from where the
// drag began so that rounding does not add up: the first step keeps the
// callout as it was for undo.
void MovePointerHandle(DrawingObject* o, POINT window) {
    Point at{};
    if (!CalloutPointerHandle(o, &at)) return;
    if (ObjectDrag.undoPushed < 0) return;
    if (!ObjectDrag.undoPushed) {
        const i32 sheet = ActiveBook()->activeSheet;
        ObjectDrag.undoPushed = PushObjectCopyUndo(CurrentBook, sheet, UndoObjectFormat, o) ? 1 : -1;
        if (ObjectDrag.undoPushed < 0) return;
    }
    const i32 w = o->rect.right - o->rect.left, h = o->rect.bottom - o->rect.top;
    at.x = ObjectDrag.pointerAt.x + window.x - ObjectDrag.pressedAt.x;
    at.y = ObjectDrag.pointerAt.y + window.y - ObjectDrag.pressedAt.y;
    if (o->shapeFlags & ShapeFlipH) at.x = w - 1 - at.x;
    if (o->shapeFlags & ShapeFlipV) at.y = h - 1 - at.y;
    InvalidateDrawingObject(ActiveGrid()->selectedObject);
    SetCalloutHandlePoint(o, w, h, at);
    MarkBookDirty(CurrentBook);
    InvalidateDrawingObject(ActiveGrid()->selectedObject);
}

} // namespace

i32 ObjectHitAt(const DrawingObjectArray* objects, i32 index, POINT window) {
    if (objects == nullptr || index < 0 || index >= objects->count) return 0;
    const DrawingObject* o = objects->data[index];
    // The list-validation arrow beside the active cell is pressed, never
    // selected; other objects marked as a validation's are not tapped.
    if (IsDrawingObjectHidden(o) || o->objectType == ObjComment ||
        (o->validationList && o->placement != PlaceCellButton))
        return 0;
    RECT r = o->rect;
    // A line needs a little room to be tapped.
    if (IsLineOrConnector(o)) InflateRect(&r, 2, 2);
    return ForEachPaneRect(nullptr, kPaneHitTest, index, &r, &window) ? 1 : 0;
}

i32 FindObjectAtPoint(POINT window) {
    const SheetGrid* g = ActiveGrid();
    if (g == nullptr) return -1;
    const DrawingObjectArray* list = &g->drawingObjects;
    if (ObjectHitAt(list, g->selectedObject, window)) return g->selectedObject;
    i32 groupBox = -1;
    for (i32 i = list->count - 1; i >= 0; --i) {
        if (i == g->selectedObject || !ObjectHitAt(list, i, window)) continue;
        if (list->data[i]->objectType != ObjGroupBox) return i;
        if (groupBox < 0) groupBox = i;
    }
    return groupBox;
}

i32 SelectOrToggleObject(i32 index) {
    SheetGrid* g = ActiveGrid();
    if (g == nullptr || index < 0 || index >= g->drawingObjects.count) return 0;
    if (g->drawingObjects.data[index]->placement == PlaceCellButton || IsSheetProtected()) return 0;
    if (g->selectedObject == index)
        DeselectObject();
    else
        SelectSheetObject(index);
    return 1;
}

i32 HandleAtPoint(POINT window) {
    const SheetGrid* g = ActiveGrid();
    // The pointer handle may lie outside the callout's box.
    if (const DrawingObject* o = SelectedDrawingObject(); o != nullptr) {
        Point at{};
        if (CalloutPointerHandle(o, &at)) {
            RECT near{o->rect.left + at.x - kHandleReach, o->rect.top + at.y - kHandleReach,
                      o->rect.left + at.x + kHandleReach + 1, o->rect.top + at.y + kHandleReach + 1};
            if (ForEachPaneRect(nullptr, kPaneHitTest, g->selectedObject, &near, &window)) return kPointerHandle;
        }
    }
    RECT r;
    if (g == nullptr || !ScreenRectAt(g->selectedObject, window, &r)) return 0;
    POINT c[8];
    ObjectHandleCentres(r, c);
    for (int i = 0; i < 8; ++i)
        if (window.x >= c[i].x - kHandleReach && window.x <= c[i].x + kHandleReach &&
            window.y >= c[i].y - kHandleReach && window.y <= c[i].y + kHandleReach)
            return i + 1;
    return 0;
}

void BeginObjectMove(POINT window) {
    ObjectDrag = ObjectDragState{1, window, 0, 0, window, {}};
    if (MainWindow != nullptr) SetCapture(MainWindow);
}

void ObjectMoveDrag(POINT window) {
    DrawingObject* obj = SelectedDrawingObject();
    if (ObjectDrag.mode != 1 || obj == nullptr) return;
    const i32 dx = window.x - ObjectDrag.last.x, dy = window.y - ObjectDrag.last.y;
    if (dx == 0 && dy == 0) return;
    SheetGrid* g = ActiveGrid();
    const i32 index = g->selectedObject;
    InvalidateDrawingObject(index);
    const i32 undoBefore = ObjectDrag.undoPushed;
    const i32 moved = MoveObjectEdges(obj, dx, dy, dx, dy);
    // A connector moved as a whole comes loose from both shapes; its undo
    // record, pushed by the first step, keeps the glue.
    if (!undoBefore && ObjectDrag.undoPushed > 0 && IsConnectorShape(obj)) {
        if (ConnectorRule* rule = ConnectorRuleArrayFind(&g->connectorRules, obj->shapeId)) {
            rule->beginShape = rule->endShape = 0;
            rule->beginSite = rule->endSite = -1;
        }
    }
    if (moved) ObjectDrag.last = window;
    InvalidateDrawingObject(index);
}

void EndObjectMove() {
    ObjectDrag.mode = 0;
    ObjectDrag.undoPushed = 0;
    ReleaseCapture();
}

void BeginHandleDrag(POINT window, i32 handle) {
    ObjectDrag = ObjectDragState{2, window, handle, 0, window, {}};
    if (MainWindow != nullptr) SetCapture(MainWindow);
    if (const DrawingObject* obj = SelectedDrawingObject(); obj != nullptr && handle == kPointerHandle)
        CalloutPointerHandle(obj, &ObjectDrag.pointerAt);
    // A connector's end snaps to the sites of the other objects.
    if (const DrawingObject* obj = SelectedDrawingObject(); obj != nullptr && IsConnectorShape(obj)) {
        BuildShapeHandles();
        if (ShapeHandles.count > 0) InvalidateGridRect();
    }
}

i32 ResizeSelectedObject(i32 left, i32 top, i32 right, i32 bottom) {
    DrawingObject* obj = SelectedDrawingObject();
    if (obj == nullptr) return 0;
    const i32 index = ActiveGrid()->selectedObject;
    InvalidateDrawingObject(index);
    if (!MoveObjectEdges(obj, left, top, right, bottom)) return 0;
    const i32 book = CurrentBook, sheet = ActiveBook()->activeSheet;
    // A handle dragged past the opposite edge turns the object over and
    // goes on as the handle on the other side.
    static constexpr i32 kAcross[9] = {0, 3, 2, 1, 5, 4, 8, 7, 6};
    static constexpr i32 kDown[9] = {0, 6, 7, 8, 4, 5, 1, 2, 3};
    if (CompareGridPos(obj->anchor[0].column, obj->anchor[1].column) > 0) {
        obj->shapeFlags ^= ShapeFlipH;
        const GridPos t = obj->anchor[0].column;
        obj->anchor[0].column = obj->anchor[1].column;
        obj->anchor[1].column = t;
        if (ObjectDrag.mode == 2) ObjectDrag.handle = kAcross[ObjectDrag.handle];
    }
    if (CompareGridPos(obj->anchor[0].row, obj->anchor[1].row) > 0) {
        obj->shapeFlags ^= ShapeFlipV;
        const GridPos t = obj->anchor[0].row;
        obj->anchor[0].row = obj->anchor[1].row;
        obj->anchor[1].row = t;
        if (ObjectDrag.mode == 2) ObjectDrag.handle = kDown[ObjectDrag.handle];
    }
    LayoutObjectRect(book, sheet, obj);
    if (IsConnectorShape(obj)) RouteConnectorOnActiveSheet(obj);
    InvalidateDrawingObject(index);
    return 1;
}

void HandleDragMove(POINT window) {
    if (ObjectDrag.mode != 2 || SelectedDrawingObject() == nullptr) return;
    const i32 dx = window.x - ObjectDrag.last.x, dy = window.y - ObjectDrag.last.y;
    if (dx == 0 && dy == 0) return;
    const i32 h = ObjectDrag.handle;
    if (h == kPointerHandle) {
        MovePointerHandle(SelectedDrawingObject(), window);
        ObjectDrag.last = window;
        return;
    }
    const i32 dl = h == 1 || h == 4 || h == 6 ? dx : 0;
    const i32 dt = h == 1 || h == 2 || h == 3 ? dy : 0;
    const i32 dr = h == 3 || h == 5 || h == 8 ? dx : 0;
    const i32 db = h == 6 || h == 7 || h == 8 ? dy : 0;
    if (!ResizeSelectedObject(dl, dt, dr, db)) return;
    ObjectDrag.last = window;
    DrawingObject* obj = SelectedDrawingObject();
    const i32 hh = ObjectDrag.handle;
    if (!IsConnectorShape(obj) || (hh != 1 && hh != 3 && hh != 6 && hh != 8)) return;
    // The dragged end is glued to the nearest site within reach of its
    // corner, or comes loose; a snap moves the corner onto the site.
    SheetGrid* g = ActiveGrid();
    const RECT& r = obj->rect;
    const POINT corner{hh == 3 || hh == 8 ? r.right - 1 : r.left, hh == 6 || hh == 8 ? r.bottom - 1 : r.top};
    const i32 near = FindNearestShapeHandle(corner, obj->shapeId);
    POINT offset{};
    if (!AttachConnectorEnd(g, obj, hh, near >= 0 ? &ShapeHandles.data[near] : nullptr, near >= 0 ? 1 : 0, &offset))
        return;
    if (offset.x == 0 && offset.y == 0) return;
    const i32 sl = hh == 1 || hh == 6 ? offset.x : 0, st = hh == 1 || hh == 3 ? offset.y : 0;
    const i32 sr = hh == 3 || hh == 8 ? offset.x : 0, sb = hh == 6 || hh == 8 ? offset.y : 0;
    if (ResizeSelectedObject(sl, st, sr, sb)) {
        ObjectDrag.last.x += offset.x;
        ObjectDrag.last.y += offset.y;
    }
}

void EndHandleDrag() {
    ObjectDrag.mode = 0;
    ObjectDrag.undoPushed = 0;
    ReleaseCapture();
    FreeShapeHandles();
    const SheetGrid* g = ActiveGrid();
    if (DrawingObject* obj = SelectedDrawingObject();
        obj != nullptr && g != nullptr && (obj->objectType == ObjListBox || obj->objectType == ObjDropDown))
        ComputeListPageSize(CurrentBook, ActiveBook()->activeSheet, g->selectedObject);
}

i32 ObjectLButtonDown(i32 x, i32 y, u32 keys) {
    (void)keys;
    const POINT p{x, y};
    if (DrawTool.active) {
        DrawToolPress(p);
        return 1;
    }
    SheetGrid* g = ActiveGrid();
    if (g == nullptr) return 0;
    if (g->selectedObject >= 0) {
        if (const i32 h = HandleAtPoint(p); h != 0 && !IsSheetProtected()) {
            BeginHandleDrag(p, h);
            return 1;
        }
    }
    const i32 hit = FindObjectAtPoint(p);
    if (hit < 0) {
        DeselectObject();
        return 0;
    }
    if (hit != g->selectedObject && ControlPress(CurrentBook, ActiveBook()->activeSheet, hit, p)) return 1;
    if (g->drawingObjects.data[hit]->placement == PlaceCellButton) return 0;
    if (IsSheetProtected()) return 0;
    if (hit != g->selectedObject) SelectSheetObject(hit);
    BeginObjectMove(p);
    return 1;
}

i32 ObjectMouseMove(i32 x, i32 y) {
    const POINT p{x, y};
    if (DrawTool.active) return DrawToolMove(p), 1;
    if (ObjectDrag.mode == 1) return ObjectMoveDrag(p), 1;
    if (ObjectDrag.mode == 2) return HandleDragMove(p), 1;
    return ControlTrackMove(p);
}

i32 ObjectLButtonUp(i32 x, i32 y) {
    const POINT p{x, y};
    if (DrawTool.active) {
        DrawToolRelease(p);
        return 1;
    }
    if (ObjectDrag.mode == 1) {
        ObjectMoveDrag(p);
        EndObjectMove();
        return 1;
    }
    if (ObjectDrag.mode == 2) {
        HandleDragMove(p);
        EndHandleDrag();
        return 1;
    }
    return ControlRelease(p);
}
