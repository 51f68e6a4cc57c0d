// Drawing-object numbers, filter queries and rectangle tests.
#include "model/drawinghelpers.h"

#include "model/definedname.h"
#include "model/workbook.h"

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
