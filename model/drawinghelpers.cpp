// Drawing-object numbers, comment boxes, cell buttons, deletion, filter
// queries and rectangle tests.  What of them is shown on the screen is the
// grid view's (grid/objectview.cpp).
#include "model/drawinghelpers.h"

#include "foundation/font.h"
#include "foundation/memory.h"
#include "foundation/shellservices.h"
#include "model/condformat.h"
#include "model/definedname.h"
#include "model/host.h"
#include "model/undo.h"
#include "model/validation.h"
#include "model/booktable.h"
#include "platform/window.h"

// The grid view lays objects out in pixels (through the host table);
// without it objects keep their rectangles.

i32 GetTahomaFontIndex() {
    // The index belongs to the font list of the active workbook, whichever book the caller works
    // on; -1 means that no workbook is active.
    Workbook* b = ActiveBook();
    if (b == nullptr) return -1;
    return FontArrayAddFace(&b->fonts, {.face = u"Tahoma", .height = 160});
}

// A drawing id of 0 means that the sheet has none yet, and an id once given is kept. The new one
// is the largest among the book's worksheets plus one, so gaps are not filled: with ids 1 and 3 in
// use the sheet gets 4. A book that is not found gives 1.
void EnsureSheetDrawingId(i32 book, SheetGrid* grid) {
    if (grid == nullptr || grid->drawingId != 0) return;
    const Workbook* b = BookAt(book);
    i32 largest = 0;
    for (i32 i = 0; b != nullptr && i < b->sheets.count; ++i) {
        const Sheet* s = b->sheets.data[i];
        if (!IsWorksheet(s)) continue;
        const SheetGrid* g = SheetGridOf(s);
        if (g != nullptr && g->drawingId > largest) largest = g->drawingId;
    }
    grid->drawingId = largest + 1;
}

// The drawing id counts in steps of 1024, to which the object number is added: object 5 of drawing
// 2 has the shape id 2 * 1024 + 5 = 2053.
u32 ShapeIdFor(i32 drawingId, i32 objectId) { return static_cast<u32>(objectId) + (static_cast<u32>(drawingId) << 10); }

// Resets these four fields only; whatever else the column holds stays.
void ClearAutoFilterTopItems(AutoFilterColumn* c) {
    c->top = 0;
    c->count = 0;
    c->percent = 0;
    c->threshold = 0;
}

void CopyAutoFilterTopItems(AutoFilterColumn* dst, const AutoFilterColumn* src) {
    dst->top = src->top;
    dst->count = src->count;
    dst->percent = src->percent;
    dst->threshold = src->threshold;
}

i32 AddEmptyAutoFilterColumn(i32 book, i32 sheet) {
    SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    if (g == nullptr) return 0;
    AutoFilterColumn* c = NewAutoFilterColumn();
    if (c == nullptr) return 0;
    // A new column starts with a count of 10 already filled in, not with the zeros that
    // ClearAutoFilterTopItems leaves.
    c->top = 1;
    c->count = 10;
    // The list owns the column only once the append succeeds, so until then it must be freed here.
    if (!AutoFilterColumnArrayAppend(&g->filterColumns, c)) {
        FreeAutoFilterColumn(&c);
        return 0;
    }
    return 1;
}

i32 IsSheetFiltered(i32 book, i32 sheet) {
    const Sheet* s = SheetAt(book, sheet);
    if (s == nullptr || !IsWorksheet(s)) return 0;
    const SheetGrid* g = SheetGridOf(s);
    return g != nullptr && IsFilterApplied(g);
}

// The first filter name of the sheet decides: when its formula is not an area the answer is 0 and
// no later name is tried. The area is written only when 1 is returned.
i32 GetFilterDatabaseArea(i32 book, i32 sheet, Area* area) {
    const Workbook* b = BookAt(book);
    if (b == nullptr) return 0;
    for (i32 i = 0; i < b->names.count; ++i) {
        const DefinedName* n = b->names.data[i];
        if (!IsSheetFilterDatabaseName(n, sheet)) continue;
        const TokenArray* t = &n->formula;
        // An area token takes 15 bytes, the last column ending at byte 14, so the length is tested
        // before any field is read. The extern-sheet index at byte 1 is not looked at, as the
        // name's scope already gives the sheet.
        if (t->tokenBytes < 15 || TokenBaseId(t->bytes.data[0]) != tArea3d) return 0;
        area->firstRow = TokGetRow(&t->bytes, 3);
        area->lastRow = TokGetRow(&t->bytes, 7);
        area->firstColumn = TokGetCol(&t->bytes, 11);
        area->lastColumn = TokGetCol(&t->bytes, 13);
        return 1;
    }
    return 0;
}

// The right and bottom edges lie outside the rectangle, so one from 10 to 10 is empty, as is one
// whose edges are reversed.
i32 IsEmptyRectangle(const RECT* r) { return r->right <= r->left || r->bottom <= r->top; }

i32 RectanglesEqual(const RECT* a, const RECT* b) {
    return a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}

// Spans of 0 to 10 and 5 to 20 give 5 to 10. Rectangles that only touch, 0 to 10 and 10 to 20,
// give 10 to 10, which counts as empty and returns 0; out then keeps those edges, whereas an empty
// input sets it to zeros.
i32 IntersectRectangles(RECT* out, const RECT* a, const RECT* b) {
    if (IsEmptyRectangle(a) || IsEmptyRectangle(b)) {
        *out = RECT{};
        return 0;
    }
    out->left = a->left > b->left ? a->left : b->left;
    out->top = a->top > b->top ? a->top : b->top;
    out->right = a->right < b->right ? a->right : b->right;
    out->bottom = a->bottom < b->bottom ? a->bottom : b->bottom;
    return !IsEmptyRectangle(out);
}

// The next object number of the sheet.  A copied grid does not carry the
// counter, so the largest id present is never given out again: the objects
// are looked through when the counter is behind the last object's id (so
// that adding many objects one after the other stays linear).
i32 NextObjectNumber(SheetGrid* g) {
    u32 last = g->lastObjectNumber;
    const i32 n = g->drawingObjects.count;
    const i32 lastId = n > 0 ? g->drawingObjects.data[n - 1]->objectId : 0;
    // With ids 3, 7 and 5 and a counter of 0, the search raises last to 7 and the new number is 8.
    // Once that object is appended, its id equals the counter and the next call gives 9 without a
    // search.
    if (last == 0 || (lastId > 0 && static_cast<u32>(lastId) > last)) {
        for (i32 i = 0; i < n; ++i) {
            const i32 id = g->drawingObjects.data[i]->objectId;
            if (id > 0 && static_cast<u32>(id) > last) last = static_cast<u32>(id);
        }
    }
    g->lastObjectNumber = last + 1;
    return static_cast<i32>(g->lastObjectNumber);
}

// Takes over obj in every case: it is appended to the sheet or freed, so a caller must not free it
// after a -1. Otherwise the result is the object's index in the list.
i32 AddDrawingObject(i32 book, i32 sheet, DrawingObject* obj, i32 layout) {
    SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    if (obj == nullptr) return -1;
    if (g == nullptr) {
        FreeDrawingObject(&obj);
        return -1;
    }
    // The object number comes first because the shape id is made from it and the sheet's drawing
    // id. Ids that are already set are kept.
    if (obj->objectId == 0) obj->objectId = NextObjectNumber(g);
    if (obj->shapeId == 0) {
        EnsureSheetDrawingId(book, g);
        obj->shapeId = ShapeIdFor(g->drawingId, obj->objectId);
    }
    if (!DrawingObjectArrayAppend(&g->drawingObjects, obj)) {
        FreeDrawingObject(&obj);
        return -1;
    }
    // The layout comes after the append, when the object has its ids and its place in the sheet's
    // list.
    if (layout) Host.LayoutObjectRect(book, sheet, obj);
    return g->drawingObjects.count - 1;
}

// The text must be set before the call, since the box is sized from it. The object is handed on to
// AddDrawingObject, which frees it on failure.
i32 CreateCommentShape(i32 book, i32 sheet, DrawingObject* obj) {
    if (obj == nullptr) return -1;
    obj->objectFlags = ObjectLocked | ObjectPrintable | ObjectAutoLine;
    obj->objectType = ObjComment;
    obj->placement = PlaceFixed;
    // Zero ids make AddDrawingObject give out new ones, even if the object came with some.
    obj->shapeId = 0;
    obj->objectId = 0;
    RECT size{};
    Host.MeasureTahomaText(&size, obj->text != nullptr ? obj->text : u"");
    Host.AnchorBesideCell(book, sheet, obj, size.right - size.left, size.bottom - size.top);
    SetShapeProp(obj, PropTextId, 0x01DA78CC);
    SetShapeProp(obj, PropTextBooleans, UsedBits(TextAutoMargin) | TextAutoMargin);
    SetShapeProp(obj, PropConnectionKind, 0);
    SetShapeProp(obj, PropFillColor, 0x08000000u + PaletteInfoBackground);
    SetShapeProp(obj, PropFillBackColor, 0x08000000u + PaletteInfoBackground);
    // UsedBits marks the flags that the property states, and the term after it gives those that
    // are on. FillNoHitTest is marked but not repeated, so it is stated as off, while FillFilled
    // is on.
    SetShapeProp(obj, PropFillBooleans, UsedBits(FillFilled | FillNoHitTest) | FillFilled);
    SetShapeProp(obj, PropShadowColor, 0);
    SetShapeProp(obj, PropShadowBooleans, UsedBits(ShadowObscured | ShadowOn) | ShadowObscured | ShadowOn);
    SetDrawingObjectVisible(obj, 0);
    // A comment's text sits at the top left of its box.
    obj->textAlignH = 1;
    obj->textAlignV = 0;
    return AddDrawingObject(book, sheet, obj, 1);
}

// Returns the index of the new comment object, or -1 when it could not be made. The cell is not
// searched for a comment it may already have; FindCommentShapeIndex does that.
i32 AddCommentToCell(i32 book, i32 sheet, i32 row, i32 col, const char16_t* text) {
    DrawingObject* obj = NewDrawingObject();
    if (obj == nullptr) return -1;
    obj->shapeFlags = ShapeHasAnchor | ShapeHasType;
    obj->noteRow = row;
    obj->noteColumn = col;
    if (!SetWideString(&obj->text, text)) {
        FreeDrawingObject(&obj);
        return -1;
    }
    const i32 index = CreateCommentShape(book, sheet, obj);
    // The object is already freed here, because AddDrawingObject frees what it cannot add; freeing
    // it again would be a double free.
    if (index < 0) return -1;
    Workbook* b = BookAt(book);
    if (b == nullptr) return index;
    // Only the active sheet of the current workbook needs repainting; the workbook is marked as
    // changed in either case.
    if (book == CurrentBook && sheet == b->activeSheet) {
        // The comment marker is drawn in the cell's top-right corner, which
        // for a merged cell is the merged area's last column.
        Area cell{row, row, col, col};
        const SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
        for (i32 i = 0; g != nullptr && i < g->mergedAreas.count; ++i) {
            const Area* m = g->mergedAreas.data[i];
            if (AreaContainsCell(m, row, col)) {
                cell.lastColumn = m->lastColumn;
                break;
            }
        }
        Host.InvalidateSheetArea(book, sheet, &cell);
    }
    b->dirty = 1;
    return index;
}

// A comment is known by the cell it belongs to, not by where its box lies. The first match in list
// order wins, and a null grid gives -1.
i32 FindCommentShapeIndex(const SheetGrid* grid, i32 row, i32 col) {
    for (i32 i = 0; grid != nullptr && i < grid->drawingObjects.count; ++i) {
        const DrawingObject* o = grid->drawingObjects.data[i];
        if (o->objectType == ObjComment && o->noteRow == row && o->noteColumn == col) return i;
    }
    return -1;
}

DrawingObject* FindCommentShape(const SheetGrid* grid, i32 row, i32 col) {
    const i32 i = FindCommentShapeIndex(grid, row, col);
    return i >= 0 ? grid->drawingObjects.data[i] : nullptr;
}

void DeleteCommentsInArea(SheetGrid* grid, const Area* area) {
    // The loop runs from the end because a deletion moves the later objects down one place; going
    // forward it would step over the object after each one deleted. The grid must not be null.
    for (i32 i = grid->drawingObjects.count - 1; i >= 0; --i) {
        const DrawingObject* o = grid->drawingObjects.data[i];
        if (o->objectType == ObjComment && AreaContainsCell(area, o->noteRow, o->noteColumn))
            DeleteDrawingObjectAt(grid, i);
    }
}

i32 DrawingObjectTypeAt(const SheetGrid* grid, i32 index) {
    // A null grid or an index outside the list gives 0, so a caller may pass the -1 of a failed
    // search.
    if (grid == nullptr || index < 0 || index >= grid->drawingObjects.count) return 0;
    return grid->drawingObjects.data[index]->objectType;
}

// A cell-button drop-down as the validation list and AutoFilter use it.
DrawingObject* NewCellButton(i32 col, i32 row) {
    DrawingObject* o = NewDrawingObject();
    if (o == nullptr) return nullptr;
    o->objectType = ObjDropDown;
    o->shapeFlags = ShapeHasAnchor | ShapeHasType;
    // This placement is what RemoveAutoFilter and DrawingObjectOrdinal know cell buttons by.
    o->placement = PlaceCellButton;
    // The corners are the cell's own top left and that of the cell one column and one row on, with
    // no offsets, so the button spans exactly one cell.
    o->anchor[0] = AnchorCorner{{col, 0}, {row, 0}};
    o->anchor[1] = AnchorCorner{{col + 1, 0}, {row + 1, 0}};
    SetShapeProp(o, PropProtection, UsedBits(LockText | LockRotation) | LockText | LockRotation);
    SetShapeProp(o, PropTextBooleans, UsedBits(TextAutoMargin) | TextAutoMargin);
    // The fill and line flags here are marked as stated without being turned on, so the button has
    // no line of its own.
    SetShapeProp(o, PropFillBooleans, UsedBits(FillNoHitTest));
    SetShapeProp(o, PropLineBooleans, UsedBits(LineOn));
    SetDrawingObjectVisible(o, 1);
    o->fontIndex = GetTahomaFontIndex();
    // Without an active workbook there is no font index, and the first font stands in for it.
    if (o->fontIndex < 0) o->fontIndex = 0;
    o->value = 0;
    o->minValue = 0;
    o->maxValue = 100;
    o->increment = 1;
    o->pageChange = 10;
    o->horizontal = 0;
    o->dropLines = 8;
    o->objectFlags = ObjectLocked | ObjectUiControl | ObjectAutoFill;
    return o;
}

i32 CreateAutoFilterButtons(i32 book, i32 sheet, const Area* headerArea) {
    SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    if (g == nullptr) return 0;
    // Both end columns count: a header from column 2 to column 4 needs 3 buttons.
    const i32 columns = headerArea->lastColumn - headerArea->firstColumn + 1;
    // Room for all the columns is made before the first button is added, so a lack of memory for
    // the list shows while the sheet is still unchanged.
    if (!AutoFilterColumnArrayReserve(&g->filterColumns, g->filterColumns.count + columns)) return 0;
    for (i32 c = headerArea->firstColumn; c <= headerArea->lastColumn; ++c) {
        DrawingObject* o = NewCellButton(c, headerArea->firstRow);
        // Nothing is freed when this fails, since AddDrawingObject has already done so. Each
        // button is followed by its filter column, which keeps the two in the same order.
        if (o == nullptr || AddDrawingObject(book, sheet, o, 1) < 0) return 0;
        if (!AddEmptyAutoFilterColumn(book, sheet)) return 0;
    }
    return 1;
}

void RemoveAutoFilter(SheetGrid* grid) {
    if (IsAutoFilterMode(grid)) {
        AutoFilterColumnArrayClear(&grid->filterColumns, 1);
        for (i32 i = grid->drawingObjects.count - 1; i >= 0; --i) {
            const DrawingObject* o = grid->drawingObjects.data[i];
            // The drop-down of a validation list has the same placement as the filter buttons; it
            // is told apart by its id in dropDownObject and must stay.
            if (o->placement == PlaceCellButton && static_cast<u32>(o->objectId) != grid->dropDownObject)
                DeleteDrawingObjectAt(grid, i);
        }
    }
    // This runs whether or not there were filter buttons, so a filter mode without them is ended
    // too.
    ClearFilterMode(grid);
}

// Counts the filter buttons that stand before the object in the list. With a comment, button A,
// the validation drop-down and button B, the answer for B is 1, its place among the filter columns
// that CreateAutoFilterButtons added. An id that is not found gives the number of all filter
// buttons.
i32 DrawingObjectOrdinal(const SheetGrid* grid, i32 objectId) {
    i32 n = 0;
    for (i32 i = 0; i < grid->drawingObjects.count; ++i) {
        const DrawingObject* o = grid->drawingObjects.data[i];
        if (o->objectId == objectId) return n;
        if (o->placement == PlaceCellButton && static_cast<u32>(o->objectId) != grid->dropDownObject) ++n;
    }
    return n;
}

i32 FindGroupBoxOfControl(const DrawingObjectArray* objects, i32 index) {
    if (index < 0 || index >= objects->count) return -1;
    const RECT* inner = &objects->data[index]->rect;
    for (i32 i = 0; i < objects->count; ++i) {
        const DrawingObject* box = objects->data[i];
        if (i == index || box->objectType != ObjGroupBox) continue;
        RECT common{};
        // The control lies wholly inside the box when what they share is the control's whole
        // rectangle; a partial overlap does not count. A control with an empty rectangle is in no
        // box, and of nested boxes the first in the list wins.
        if (IntersectRectangles(&common, &box->rect, inner) && RectanglesEqual(&common, inner)) return i;
    }
    return -1;
}

// Only the first option button of a group gets the group's box, or -1 when it stands in none. A
// later one gets -2: with buttons at 1 and 2 in the box at 0, index 1 gives 0 and index 2 gives
// -2.
i32 OptionButtonGroupOf(const DrawingObjectArray* objects, i32 index) {
    const i32 box = FindGroupBoxOfControl(objects, index);
    for (i32 i = 0; i < index; ++i)
        if (objects->data[i]->objectType == ObjOptionButton && FindGroupBoxOfControl(objects, i) == box) return -2;
    return box;
}

// Also takes the object itself out of the list. The selection is an index, so it has to follow:
// with object 5 selected, deleting object 3 makes it 4, and deleting object 5 leaves nothing
// selected.
void ShiftSelectedObjectOnDelete(SheetGrid* grid, i32 index) {
    if (index < 0 || index >= grid->drawingObjects.count) return;
    DrawingObjectArrayDelete(&grid->drawingObjects, index);
    if (grid->selectedObject == index)
        grid->selectedObject = -1;
    else if (grid->selectedObject > index)
        --grid->selectedObject;
    // A sheet without objects gives up its drawing id; EnsureSheetDrawingId gives it one again
    // when the next object needs a shape id.
    if (grid->drawingObjects.count == 0) grid->drawingId = 0;
}

// Connector rules name shapes by id, so they are put right before the object goes. Callers that
// delete several objects must allow for the later indexes moving down.
void DeleteDrawingObjectAt(SheetGrid* grid, i32 index) {
    if (grid == nullptr || index < 0 || index >= grid->drawingObjects.count) return;
    const u32 shape = grid->drawingObjects.data[index]->shapeId;
    for (i32 i = 0; i < grid->connectorRules.count; ++i) {
        ConnectorRule* r = grid->connectorRules.data[i];
        // When the object is itself a connector, its rule goes with it. The loop ends at once, so
        // the places that shift in the rule list do not matter.
        if (r->connectorShape == shape) {
            ConnectorRule* gone = GrowArrayRemoveAt(&grid->connectorRules, i);
            FreeConnectorRule(&gone);
            break;
        }
        // A connector that was attached to the shape stays, with that end let go: shape 0 and site
        // -1. Both ends are tested, as one connector may begin and end at the same shape.
        if (r->beginShape == shape) {
            r->beginShape = 0;
            r->beginSite = -1;
        }
        if (r->endShape == shape) {
            r->endShape = 0;
            r->endSite = -1;
        }
    }
    ShiftSelectedObjectOnDelete(grid, index);
}

static i32 FindObjectByShapeId(const SheetGrid* grid, u32 shapeId) {
    for (i32 i = 0; i < grid->drawingObjects.count; ++i)
        if (grid->drawingObjects.data[i]->shapeId == shapeId) return i;
    return -1;
}

// Keeps a rule from being copied twice into an undo record.
static i32 HasRuleId(const ConnectorRuleArray* rules, u32 ruleId) {
    for (i32 i = 0; i < rules->count; ++i)
        if (rules->data[i]->ruleId == ruleId) return 1;
    return 0;
}

// Deletes the objects listed in the newest undo record, after adding to that record what their
// return needs: the connector rules the deletion will change and the index each object had.
// Returns 0 only when memory runs out, with the grid untouched; having nothing to undo into counts
// as success.
i32 DeleteObjectsForUndo(SheetGrid* grid) {
    if (grid == nullptr || UndoStack.count == 0) return 1;
    UndoRecord* record = UndoRecordArrayLast(&UndoStack);
    const DrawingObjectArray* listed = &record->snapshot.drawingObjects;
    // Everything the record must keep is copied before any object goes, so
    // that running out of memory deletes nothing.
    ConnectorRuleArray kept{};
    // The room for the indexes is reserved now, so that the inserts during the deletion need no
    // more memory.
    i32 ok = IntArrayReserve(&record->integers, record->integers.count + listed->count);
    for (i32 k = listed->count - 1; ok && k >= 0; --k) {
        const i32 index = FindObjectByShapeId(grid, listed->data[k]->shapeId);
        // Objects no longer on the sheet are passed over. Connectors are too, as this pass looks
        // for rules that would lose an end, not for a connector's own rule.
        if (index < 0 || IsConnectorShape(grid->drawingObjects.data[index])) continue;
        const u32 id = grid->drawingObjects.data[index]->shapeId;
        for (i32 i = 0; ok && i < grid->connectorRules.count; ++i) {
            const ConnectorRule* r = grid->connectorRules.data[i];
            if (r->beginShape != id && r->endShape != id) continue;
            // A rule between two listed shapes is met once for each of them, and may already be in
            // the snapshot; it is copied only the first time.
            if (HasRuleId(&record->snapshot.connectorRules, r->ruleId) || HasRuleId(&kept, r->ruleId)) continue;
            ConnectorRule* copy = NewConnectorRule();
            ok = copy != nullptr;
            if (!ok) break;
            CopyConnectorRule(copy, r);
            ok = GrowArrayAppend(&kept, copy);
            if (!ok) FreeConnectorRule(&copy);
        }
    }
    ok = ok && GrowArrayReserve(&record->snapshot.connectorRules, record->snapshot.connectorRules.count + kept.count);
    if (!ok) {
        // The copies still belong to kept here, so the records are freed along with the list.
        GrowArrayClearRecords(&kept, 1, FreeConnectorRule);
        return 0;
    }
    for (i32 i = 0; i < kept.count; ++i) GrowArrayAppend(&record->snapshot.connectorRules, kept.data[i]);
    // The snapshot now owns the copies, so only the list of pointers is let go; freeing the
    // records would leave the snapshot with dangling pointers.
    GrowArrayClearPlain(&kept, 1);
    for (i32 k = listed->count - 1; k >= 0; --k) {
        // The index is looked up afresh because each deletion moves the objects after it.
        const i32 index = FindObjectByShapeId(grid, listed->data[k]->shapeId);
        if (index < 0) continue;
        // Each index goes to the front, so read from the start they undo the deletions last to
        // first. If the object at 2 goes first and then the one formerly at 5, now at 4, the list
        // reads 4, 2; putting objects back at 4 and then at 2 restores places 5 and 2.
        IntArrayInsert(&record->integers, 0, index);
        DeleteDrawingObjectAt(grid, index);
    }
    return 1;
}
