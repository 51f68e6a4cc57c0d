// The cells whose formulas a cut's paste changes, for its undo record.
#include "editing/moverefs.h"

#include "editing/cellhelpers.h"
#include "formula/recalc.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/tokens.h"
#include "model/workbook.h"

namespace {

i32 Inside(const Area* a, const Area* region) {
    return a->firstRow >= region->firstRow && a->lastRow <= region->lastRow && a->firstColumn >= region->firstColumn &&
           a->lastColumn <= region->lastColumn;
}

// Whether a plain reference of the formula lies wholly inside region.
i32 RefersInside(const TokenArray* t, const Area* region) {
    const ByteBuf* buf = &t->bytes;
    for (i32 off = 0; off < t->tokenBytes; off = TokenEnd(buf, off)) {
        const u8 base = TokenBaseId(buf->data[off]);
        if (base != tRef && base != tArea) continue;
        const i32 p = off + 1;
        const bool area = base == tArea;
        Area a;
        const u32 c1 = TokGetU16(buf, area ? p + 8 : p + 4);
        const u32 c2 = area ? TokGetU16(buf, p + 10) : c1;
        a.firstRow = TokGetRow(buf, p);
        a.lastRow = area ? TokGetRow(buf, p + 4) : a.firstRow;
        a.firstColumn = i32(c1 & TokColumnField);
        a.lastColumn = i32(c2 & TokColumnField);
        if (Inside(&a, region)) return 1;
    }
    return 0;
}

} // namespace

i32 CutReferencesBounds(i32 book, i32 fromSheet, const Area* from, i32 toSheet, const Area* to, Area* bounds) {
    if (fromSheet != toSheet) return 0;
    SheetGrid* g = SheetGridOf(SheetAt(book, fromSheet));
    if (g == nullptr) return 0;
    i32 any = 0;
    for (i32 i = 0; i < g->cells.count; ++i) {
        Cell* c = g->cells.data[i];
        if (!CellHasFormula(c) || AreaContainsCell(to, c->row, c->column)) continue;
        CellFormula* part = CellFormulaPart(c);
        if (part == nullptr || !RefersInside(&part->tokens, from)) continue;
        const Area one{c->row, c->row, i32(c->column), i32(c->column)};
        if (!any)
            *bounds = one;
        else
            GrowToCover(bounds, &one);
        any = 1;
    }
    return any;
}
