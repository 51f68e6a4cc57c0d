#include "functions/frame.h"

#include "formula/recalc.h"
#include "model/coercion.h"
#include "model/externsheets.h"
#include "model/workbook.h"

i32 ArgumentOmitted(const CellValue* args, i32 argc, i32 i) { return i >= argc || args[i].tag == ValEmpty; }

i32 ArgumentToNumber(CellValue* slot, const EvalContext* ctx) {
    CoerceValue(slot, ValNumber, ctx);
    return slot->tag == ValNumber;
}

// Visits the stored values of area on (book, sheet), row by row, cut to the
// sheet's last used row; empty positions are skipped since every walk
// skips empty cells.
static i32 WalkArea(i32 book, i32 sheet, const Area* src, ValueVisitor visit, void* state) {
    SheetGrid* g = GridOfSheet(book, sheet);
    if (g == nullptr) return 1;
    Area a = *src;
    NormalizeArea(&a);
    i32 span[2] = {a.firstRow, a.lastRow};
    ClipSpanToLastUsedRow(g, span);
    a.lastRow = span[1];
    i32 i = 0;
    FindCellNear(&g->cells, a.firstRow, a.firstColumn, &i);
    for (; i < g->cells.count; ++i) {
        Cell* cell = g->cells.data[i];
        if (cell->row > a.lastRow) break;
        if (cell->column < a.firstColumn) continue;
        if (cell->column > a.lastColumn) {
            // Skip to the next row's first column.
            if (cell->row >= a.lastRow) break;
            // The next row's first column: a few steps in place, then a
            // binary search.
            i32 j = i + 1, k = 0;
            while (k < 8 && j < g->cells.count &&
                   (g->cells.data[j]->row == cell->row ||
                    (g->cells.data[j]->row == cell->row + 1 && g->cells.data[j]->column < a.firstColumn))) {
                ++j;
                ++k;
            }
            if (k == 8) FindCellIndex(&g->cells, cell->row + 1, a.firstColumn, &j);
            i = j - 1;
            continue;
        }
        if (cell->calcState < CalcDone && CellHasFormula(cell)) {
            EnsureCellCalculated(book, sheet, cell);
            if (i >= g->cells.count || g->cells.data[i] != cell) return 1;
        }
        if (cell->value.tag == ValEmpty) continue;
        if (!visit(&cell->value, state)) return 0;
    }
    return 1;
}

i32 WalkReferenceValues(CellValue* slot, const EvalContext* ctx, ValueVisitor visit, void* state, CellValue* error) {
    switch (slot->tag) {
        case ValArray: {
            ValueMatrix* m = slot->array;
            for (i32 i = 0; i < m->elements.count; ++i)
                if (!visit(m->elements.data[i], state)) return 0;
            return 1;
        }
        case ValArea:
            if (SheetAt(ctx->workbook, ctx->sheet) == nullptr) {
                SetErrRef(error);
                return 0;
            }
            return WalkArea(ctx->workbook, ctx->sheet, slot->area, visit, state);
        case ValRefList: {
            SheetSpan span{ctx->workbook, 0, 0, 0};
            if (!ResolveExternSheet(i32(slot->refs->externSheet), &span) || span.firstSheet < 0) {
                SetErrRef(error);
                return 0;
            }
            Workbook* wb = BookAt(span.book);
            for (i32 s = span.firstSheet; s <= span.lastSheet; ++s) {
                if (wb == nullptr || s >= wb->sheets.count || !IsGridSheet(wb->sheets.data[s])) continue;
                for (i32 k = 0; k < slot->refs->areas.count; ++k)
                    if (!WalkArea(span.book, s, slot->refs->areas.data[k], visit, state)) return 0;
            }
            return 1;
        }
        default: return 1;
    }
}
