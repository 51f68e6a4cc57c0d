// Drawing-object numbers, comment boxes, cell buttons, deletion, filter
// queries and rectangle tests.
#include "model/drawinghelpers.h"

#include "drawing/shapeaccessors.h"
#include "foundation/memory.h"
#include "foundation/shellservices.h"
#include "model/condformat.h"
#include "model/definedname.h"
#include "model/host.h"
#include "model/sheetlists.h"
#include "model/undo.h"
#include "model/validation.h"
#include "model/workbook.h"
#include "platform/window.h"

// The grid view lays objects out and maps sheet rectangles into its panes;
// without it objects keep their rectangles and the whole cell area repaints.
void LayoutObjectRect(i32 book, i32 sheet, DrawingObject* obj) __attribute__((weak));
void AnchorBesideCell(i32 book, i32 sheet, DrawingObject* obj, i32 width, i32 height) __attribute__((weak));
void AnchorToRect(i32 book, i32 sheet, const AnchorCorner anchor[2], RECT* rect) __attribute__((weak));
i32 GetTahomaFontIndex() __attribute__((weak));
i32 ForEachPaneRect(HDC dc, i32 mode, i32 object, RECT* sheetRect, const POINT* extra) __attribute__((weak));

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

u32 ShapeIdFor(i32 drawingId, i32 objectId) {
    return static_cast<u32>(objectId) + (static_cast<u32>(drawingId) << 10);
}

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
    c->top = 1;
    c->count = 10;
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
    if (g == nullptr) return 0;
    if (IsAdvancedFilterMode(g)) return 1;
    return IsAutoFilterMode(g) && AnyFilterColumnActive(g);
}

i32 GetFilterDatabaseArea(i32 book, i32 sheet, Area* area) {
    const Workbook* b = BookAt(book);
    if (b == nullptr) return 0;
    for (i32 i = 0; i < b->names.count; ++i) {
        const DefinedName* n = b->names.data[i];
        if (!IsSheetFilterDatabaseName(n, sheet)) continue;
        const TokenArray* t = &n->formula;
        if (t->tokenBytes < 15 || TokenBaseId(t->bytes.data[0]) != tArea3d) return 0;
        area->firstRow = TokGetRow(&t->bytes, 3);
        area->lastRow = TokGetRow(&t->bytes, 7);
        area->firstColumn = TokGetCol(&t->bytes, 11);
        area->lastColumn = TokGetCol(&t->bytes, 13);
        return 1;
    }
    return 0;
}

i32 IsEmptyRectangle(const RECT* r) { return r->right <= r->left || r->bottom <= r->top; }

i32 RectanglesEqual(const RECT* a, const RECT* b) {
    return a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}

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
// counter, so the largest id present is never given out again.
static i32 NextObjectNumber(SheetGrid* g) {
    u32 last = g->lastObjectNumber;
    for (i32 i = 0; i < g->drawingObjects.count; ++i) {
        const i32 id = g->drawingObjects.data[i]->objectId;
        if (id > 0 && static_cast<u32>(id) > last) last = static_cast<u32>(id);
    }
    g->lastObjectNumber = last + 1;
    return static_cast<i32>(g->lastObjectNumber);
}

i32 AddDrawingObject(i32 book, i32 sheet, DrawingObject* obj, i32 layout) {
    SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    if (obj == nullptr) return -1;
    if (g == nullptr) {
        FreeDrawingObject(&obj);
        return -1;
    }
    if (obj->objectId == 0) obj->objectId = NextObjectNumber(g);
    if (obj->shapeId == 0) {
        EnsureSheetDrawingId(book, g);
        obj->shapeId = ShapeIdFor(g->drawingId, obj->objectId);
    }
    if (!DrawingObjectArrayAppend(&g->drawingObjects, obj)) {
        FreeDrawingObject(&obj);
        return -1;
    }
    if (layout && LayoutObjectRect != nullptr) LayoutObjectRect(book, sheet, obj);
    return g->drawingObjects.count - 1;
}

i32 CreateCommentShape(i32 book, i32 sheet, DrawingObject* obj) {
    if (obj == nullptr) return -1;
    obj->objectFlags = 0x4011;
    obj->objectType = ObjComment;
    obj->placement = PlaceFixed;
    obj->shapeId = 0;
    obj->objectId = 0;
    i32 width = 0, height = 0;
    MeasureObjectText(obj, &width, &height);
    if (AnchorBesideCell != nullptr) AnchorBesideCell(book, sheet, obj, width, height);
    SetShapeProp(obj, PropTextId, 0x01DA78CC);
    SetShapeProp(obj, PropTextBooleans, 0x00080008);
    SetShapeProp(obj, PropConnectionKind, 0);
    SetShapeProp(obj, PropFillColor, 0x08000050);
    SetShapeProp(obj, PropFillBackColor, 0x08000050);
    SetShapeProp(obj, PropFillBooleans, 0x00110010);
    SetShapeProp(obj, PropShadowColor, 0);
    SetShapeProp(obj, PropShadowBooleans, 0x00030003);
    SetDrawingObjectVisible(obj, 0);
    // A comment's text sits at the top left of its box.
    obj->textAlignH = 1;
    obj->textAlignV = 0;
    return AddDrawingObject(book, sheet, obj, 1);
}

i32 AddCommentToCell(i32 book, i32 sheet, i32 row, i32 col, const char16_t* text) {
    DrawingObject* obj = NewDrawingObject();
    if (obj == nullptr) return -1;
    obj->shapeFlags = 0xA00;
    obj->noteRow = row;
    obj->noteColumn = col;
    if (!SetWideString(&obj->text, text)) {
        FreeDrawingObject(&obj);
        return -1;
    }
    const i32 index = CreateCommentShape(book, sheet, obj);
    if (index < 0) return -1;
    Workbook* b = BookAt(book);
    if (b == nullptr) return index;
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
        RECT r{};
        if (AreaToScreenRect(book, sheet, &cell, &r)) InvalidateSheetRect(&r);
    }
    b->dirty = 1;
    return index;
}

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
    for (i32 i = grid->drawingObjects.count - 1; i >= 0; --i) {
        const DrawingObject* o = grid->drawingObjects.data[i];
        if (o->objectType == ObjComment && AreaContainsCell(area, o->noteRow, o->noteColumn))
            DeleteDrawingObjectAt(grid, i);
    }
}

i32 DrawingObjectTypeAt(const SheetGrid* grid, i32 index) {
    if (grid == nullptr || index < 0 || index >= grid->drawingObjects.count) return 0;
    return grid->drawingObjects.data[index]->objectType;
}

void InvalidateSheetRect(const RECT* rect) {
    if (ForEachPaneRect != nullptr) {
        RECT r = *rect;
        ForEachPaneRect(nullptr, 1, -1, &r, nullptr);
        return;
    }
    Host.InvalidateGridRect();
}

void InvalidateDrawingObject(i32 index) {
    const SheetGrid* g = ActiveGrid();
    if (g == nullptr || index < 0 || index >= g->drawingObjects.count) return;
    const DrawingObject* o = g->drawingObjects.data[index];
    // Room for the selection handles, a line's arrowheads and a wide pen.
    i32 grow = index == g->selectedObject ? 4 : 0;
    if (IsLineOrConnector(o) && grow < 5) grow = 5;
    i32 pen = GetShapeLineWidth(o) / 9525;
    if (pen < 5) pen = 5;
    if (pen > grow) grow = pen;
    RECT r = o->rect;
    r.left -= grow;
    r.top -= grow;
    r.right += grow;
    r.bottom += grow;
    if (ForEachPaneRect != nullptr) {
        ForEachPaneRect(nullptr, 1, index, &r, nullptr);
        return;
    }
    Host.InvalidateGridRect();
}

void UpdateAllDrawingObjects(i32 book) {
    const Workbook* b = BookAt(book);
    SheetGrid* g = b != nullptr ? SheetGridOf(SheetAt(book, b->activeSheet)) : nullptr;
    if (g == nullptr || LayoutObjectRect == nullptr) return;
    for (i32 i = 0; i < g->drawingObjects.count; ++i) LayoutObjectRect(book, b->activeSheet, g->drawingObjects.data[i]);
}

// A cell-button drop-down as the validation list and AutoFilter use it.
static DrawingObject* NewCellButton(i32 col, i32 row) {
    DrawingObject* o = NewDrawingObject();
    if (o == nullptr) return nullptr;
    o->objectType = ObjDropDown;
    o->shapeFlags = 0xA00;
    o->placement = PlaceCellButton;
    o->anchor[0] = AnchorCorner{{col, 0}, {row, 0}};
    o->anchor[1] = AnchorCorner{{col + 1, 0}, {row + 1, 0}};
    SetShapeProp(o, PropProtection, 0x01040104);
    SetShapeProp(o, PropTextBooleans, 0x00080008);
    SetShapeProp(o, PropFillBooleans, 0x00010000);
    SetShapeProp(o, PropLineBooleans, 0x00080000);
    SetDrawingObjectVisible(o, 1);
    o->fontIndex = GetTahomaFontIndex != nullptr ? GetTahomaFontIndex() : 0;
    if (o->fontIndex < 0) o->fontIndex = 0;
    o->value = 0;
    o->minValue = 0;
    o->maxValue = 100;
    o->increment = 1;
    o->pageChange = 10;
    o->horizontal = 0;
    o->dropLines = 8;
    o->objectFlags = 0x2101;
    return o;
}

// The active cell, or the merged area that holds it.
static Area ActiveTarget(const SheetGrid* g) {
    Area t{g->activeCell.row, g->activeCell.row, g->activeCell.column, g->activeCell.column};
    for (i32 i = 0; i < g->mergedAreas.count; ++i)
        if (AreaContainsCell(g->mergedAreas.data[i], t.firstRow, t.firstColumn)) return *g->mergedAreas.data[i];
    return t;
}

void ShowValidationDropDown() {
    const Workbook* b = ActiveBook();
    SheetGrid* g = ActiveGrid();
    if (b == nullptr || g == nullptr) return;
    const Area target = ActiveTarget(g);
    const i32 v = FindValidationAt(g, target.firstRow, target.firstColumn);
    if (v < 0) return;
    const ValidationRule* rule = &g->validations.data[v]->rule;
    if (rule->type == ValidateList && !rule->noDropDown) {
        DrawingObject* o = NewCellButton(target.lastColumn, target.firstRow);
        if (o != nullptr) {
            if (g->reservedDropDownId == 0) g->reservedDropDownId = static_cast<u32>(NextObjectNumber(g));
            o->objectId = static_cast<i32>(g->reservedDropDownId);
            o->validationList = 1;
            // The layout knows the arrow by the shown id.
            g->dropDownObject = g->reservedDropDownId;
            const i32 index = AddDrawingObject(CurrentBook, b->activeSheet, o, 1);
            if (index >= 0)
                InvalidateDrawingObject(index);
            else
                g->dropDownObject = 0;
        }
    }
    if (rule->showInputMessage && rule->inputMessage != nullptr && rule->inputMessage[0] != 0) {
        g->inputTip.words[0] = static_cast<u32>(v);
        g->inputTip.words[1] = static_cast<u32>(target.lastRow);
        g->inputTip.words[2] = static_cast<u32>(target.lastColumn);
        if (ForEachPaneRect != nullptr) {
            RECT r{};
            AreaToScreenRect(CurrentBook, b->activeSheet, &target, &r);
            ForEachPaneRect(nullptr, 8, -1, &r, nullptr);
        }
        g->inputTip.shown = 1;
    }
}

void RemoveValidationDropDown() {
    SheetGrid* g = ActiveGrid();
    if (g == nullptr) return;
    if (g->dropDownObject != 0) {
        for (i32 i = 0; i < g->drawingObjects.count; ++i) {
            const DrawingObject* o = g->drawingObjects.data[i];
            if (o->objectType != ObjDropDown || static_cast<u32>(o->objectId) != g->dropDownObject) continue;
            InvalidateDrawingObject(i);
            ShiftSelectedObjectOnDelete(g, i);
            break;
        }
        g->dropDownObject = 0;
    }
    if (g->inputTip.shown) {
        g->inputTip.shown = 0;
        InvalidateSheetRect(&g->inputTip.rect);
    }
}

void RefreshDrawingObjects() {
    RemoveValidationDropDown();
    ShowValidationDropDown();
}

i32 CreateAutoFilterButtons(i32 book, i32 sheet, const Area* headerArea) {
    SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    if (g == nullptr) return 0;
    const i32 columns = headerArea->lastColumn - headerArea->firstColumn + 1;
    if (!AutoFilterColumnArrayReserve(&g->filterColumns, g->filterColumns.count + columns)) return 0;
    for (i32 c = headerArea->firstColumn; c <= headerArea->lastColumn; ++c) {
        DrawingObject* o = NewCellButton(c, headerArea->firstRow);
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
            if (o->placement == PlaceCellButton && static_cast<u32>(o->objectId) != grid->dropDownObject)
                DeleteDrawingObjectAt(grid, i);
        }
    }
    ClearFilterMode(grid);
}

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
        if (IntersectRectangles(&common, &box->rect, inner) && RectanglesEqual(&common, inner)) return i;
    }
    return -1;
}

i32 OptionButtonGroupOf(const DrawingObjectArray* objects, i32 index) {
    const i32 box = FindGroupBoxOfControl(objects, index);
    for (i32 i = 0; i < index; ++i)
        if (objects->data[i]->objectType == ObjOptionButton && FindGroupBoxOfControl(objects, i) == box) return -2;
    return box;
}

void CloseControlDropDown() {
    SheetGrid* g = ActiveGrid();
    const i32 index = OpenDropDown.objectIndex;
    if (g != nullptr && index >= 0 && index < g->drawingObjects.count) {
        g->drawingObjects.data[index]->pressedPart = 0;
        InvalidateDrawingObject(index);
    }
    const RECT list = OpenDropDown.listRect;
    OpenDropDown.objectIndex = -1;
    StrArrayFree(&OpenDropDown.items, 1);
    if (!IsEmptyRectangle(&list)) InvalidateSheetRect(&list);
}

void ShiftSelectedObjectOnDelete(SheetGrid* grid, i32 index) {
    if (index < 0 || index >= grid->drawingObjects.count) return;
    DrawingObjectArrayDelete(&grid->drawingObjects, index);
    if (grid->selectedObject == index)
        grid->selectedObject = -1;
    else if (grid->selectedObject > index)
        --grid->selectedObject;
    if (grid->drawingObjects.count == 0) grid->drawingId = 0;
}

void DeleteDrawingObjectAt(SheetGrid* grid, i32 index) {
    if (grid == nullptr || index < 0 || index >= grid->drawingObjects.count) return;
    const u32 shape = grid->drawingObjects.data[index]->shapeId;
    for (i32 i = 0; i < grid->connectorRules.count; ++i) {
        ConnectorRule* r = grid->connectorRules.data[i];
        if (r->connectorShape == shape) {
            ConnectorRule* gone = GrowArrayRemoveAt(&grid->connectorRules, i);
            FreeConnectorRule(&gone);
            break;
        }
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

static i32 HasRuleId(const ConnectorRuleArray* rules, u32 ruleId) {
    for (i32 i = 0; i < rules->count; ++i)
        if (rules->data[i]->ruleId == ruleId) return 1;
    return 0;
}

void DeleteObjectsForUndo(SheetGrid* grid) {
    if (grid == nullptr || UndoStack.count == 0) return;
    UndoRecord* record = UndoRecordArrayLast(&UndoStack);
    const DrawingObjectArray* listed = &record->snapshot.drawingObjects;
    for (i32 k = listed->count - 1; k >= 0; --k) {
        const i32 index = FindObjectByShapeId(grid, listed->data[k]->shapeId);
        if (index < 0) continue;
        IntArrayInsert(&record->integers, 0, index);
        const DrawingObject* o = grid->drawingObjects.data[index];
        if (!IsConnectorShape(o)) {
            for (i32 i = 0; i < grid->connectorRules.count; ++i) {
                const ConnectorRule* r = grid->connectorRules.data[i];
                if (r->beginShape != o->shapeId && r->endShape != o->shapeId) continue;
                if (HasRuleId(&record->snapshot.connectorRules, r->ruleId)) continue;
                ConnectorRule* copy = NewConnectorRule();
                if (copy == nullptr) continue;
                CopyConnectorRule(copy, r);
                if (!GrowArrayAppend(&record->snapshot.connectorRules, copy)) FreeConnectorRule(&copy);
            }
        }
        DeleteDrawingObjectAt(grid, index);
    }
}

i32 AreaToScreenRect(i32 book, i32 sheet, const Area* area, RECT* rect) {
    *rect = RECT{};
    if (AnchorToRect == nullptr) return 0;
    const AnchorCorner anchor[2] = {{{area->firstColumn, 0}, {area->firstRow, 0}},
                                    {{area->lastColumn, 1024}, {area->lastRow, 256}}};
    AnchorToRect(book, sheet, anchor, rect);
    return 1;
}

i32 AreaScreenRect(const Area* area, RECT* rect) {
    const Workbook* b = ActiveBook();
    if (b == nullptr) {
        *rect = RECT{};
        return 0;
    }
    return AreaToScreenRect(CurrentBook, b->activeSheet, area, rect);
}
