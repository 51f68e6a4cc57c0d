// The walk over the values behind reference and array operands, and the SUM
// attribute built on it.
#include "formula/valuewalk.h"

#include "formula/recalc.h"
#include "model/coercion.h"
#include "model/externsheets.h"
#include "model/numbercollect.h"
#include "model/workbook.h"

namespace {

// Visits the stored values of area on (book, sheet), row by row, cut to the
// sheet's last used row; empty positions are skipped since every walk
// skips empty cells.
i32 WalkArea(i32 book, i32 sheet, const Area* src, ValueVisitor visit, void* state) {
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

struct SumState {
    double total;
    CellValue* error;
};
i32 VisitSum(const CellValue* v, void* p) {
    SumState* s = static_cast<SumState*>(p);
    if (v->tag == ValNumber)
        s->total += v->number;
    else if (v->tag == ValError) {
        CopyValue(s->error, v);
        return 0;
    }
    return 1;
}

} // namespace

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

void SumOneValue(CellValue* v, const EvalContext* ctx) {
    switch (v->tag) {
        case ValString:
        case ValBoolean: CoerceValue(v, ValNumber, ctx); return;
        case ValRefList: {
            CellValue out{};
            SumReferenceList(v, &out, ctx);
            SwapValues(v, &out);
            ClearValue(&out);
            return;
        }
        case ValArea:
        case ValArray: {
            CellValue err{};
            SumState s{0, &err};
            if (v->tag == ValArea && SheetAt(ctx->workbook, ctx->sheet) == nullptr) {
                SetErrRef(v);
                return;
            }
            if (!WalkReferenceValues(v, ctx, VisitSum, &s, &err)) {
                SwapValues(v, &err);
                ClearValue(&err);
                return;
            }
            SetNumber(v, s.total);
            return;
        }
        default: return;
    }
}
