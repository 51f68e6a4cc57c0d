#include "model/numbercollect.h"

#include "model/formulaengine.h"
#include "model/tokenscan.h"
#include "model/coercion.h"
#include "model/externsheets.h"
#include "model/booktable.h"
#include "model/sheetgrid.h"

void ClearNumberCollector(NumberCollector* c) {
    if (c == nullptr) return;
    c->valuesAsStored = c->stopAtError = c->skipSubtotals = c->hiddenRows = 0;
    DoubleArrayClear(&c->numbers, 1);
    ClearValue(&c->error);
}

void CollectNumbers(CellValue* value, i32 book, i32 sheet, NumberCollector* c) {
    DoubleArrayClear(&c->numbers, 0);
    CollectNumbersFrom(value, book, sheet, c);
}

static i32 SheetIsFiltered(const SheetGrid* g) {
    return IsAdvancedFilterMode(g) || (IsAutoFilterMode(g) && AnyFilterColumnActive(g));
}

// One value met in a reference or an array: 0 when the collection stops.
static i32 TakeValue(CellValue* v, NumberCollector* c) {
    if (!c->valuesAsStored) ValueToNumber(v);
    if (v->tag == ValNumber)
        DoubleArrayAppend(&c->numbers, v->number);
    else if (v->tag == ValError && c->stopAtError) {
        CopyValue(&c->error, v);
        DoubleArrayClear(&c->numbers, 1);
        return 0;
    }
    return 1;
}

static i32 CollectArea(i32 book, i32 sheet, const Area* src, NumberCollector* c) {
    SheetGrid* g = GridOfSheet(book, sheet);
    if (g == nullptr) return 1;
    Area a = *src;
    NormalizeArea(&a);
    i32 skipHidden = c->hiddenRows == 1 || (c->hiddenRows == 2 && SheetIsFiltered(g));
    i32 i = 0;
    FindCellIndex(&g->cells, a.firstRow, a.firstColumn, &i);
    for (; i < g->cells.count; ++i) {
        Cell* cell = g->cells.data[i];
        if (cell->row > a.lastRow || (cell->row == a.lastRow && cell->column > a.lastColumn)) break;
        if (cell->column < a.firstColumn || cell->column > a.lastColumn) continue;
        if (skipHidden && IsRowHidden(g, cell->row)) continue;
        if (c->valuesAsStored && c->skipSubtotals && CellHasFormula(cell) &&
            TokensCallSubtotalOrAggregate(CellTokens(cell), book))
            continue;
        if (cell->calcState < CalcDone && CellHasFormula(cell)) Engine.EnsureCellCalculated(book, sheet, cell);
        CellValue v{};
        CopyValue(&v, &cell->value);
        i32 go = TakeValue(&v, c);
        ClearValue(&v);
        if (!go) return 0;
    }
    return 1;
}

void CollectNumbersFrom(CellValue* value, i32 book, i32 sheet, NumberCollector* c) {
    ClearValue(&c->error);
    switch (value->tag) {
        case ValNumber: DoubleArrayAppend(&c->numbers, value->number); return;
        case ValString: {
            if (c->valuesAsStored) return;
            CellValue v{};
            CopyValue(&v, value);
            ValueToNumber(&v);
            if (v.tag == ValNumber) DoubleArrayAppend(&c->numbers, v.number);
            ClearValue(&v);
            return;
        }
        case ValBoolean:
            if (!c->valuesAsStored) DoubleArrayAppend(&c->numbers, value->boolean ? 1 : 0);
            return;
        case ValError:
            if (c->stopAtError) {
                CopyValue(&c->error, value);
                DoubleArrayClear(&c->numbers, 1);
            }
            return;
        case ValArray: {
            ValueMatrix* m = value->array;
            for (i32 i = 0; i < m->elements.count; ++i)
                if (!TakeValue(m->elements.data[i], c)) return;
            return;
        }
        case ValRefList: {
            SheetSpan span{book, 0, 0, 0};
            if (!ResolveExternSheet(i32(value->refs->externSheet), &span) || span.firstSheet < 0) {
                SetErrRef(&c->error);
                DoubleArrayClear(&c->numbers, 1);
                return;
            }
            for (i32 s = span.firstSheet; s <= span.lastSheet; ++s)
                for (i32 k = 0; k < value->refs->areas.count; ++k)
                    if (!CollectArea(span.book, s, value->refs->areas.data[k], c)) return;
            return;
        }
        case ValArea: CollectArea(book, sheet, value->area, c); return;
        default: return;
    }
}

void RefListToRowArray(CellValue* value, const EvalContext* ctx) {
    if (value->tag != ValRefList) return;
    // The areas together make one array: too many cells in all give the
    // error of one too large, before any cell is read.
    double cells = 0;
    for (i32 k = 0; k < value->refs->areas.count; ++k)
        cells += double(AreaRowCount(value->refs->areas.data[k])) * AreaColumnCount(value->refs->areas.data[k]);
    if (ArrayTooLarge(1, cells)) return SetErrNum(value);
    CellValue out{};
    CellValueArray all{};
    i32 failed = 0;
    for (i32 k = 0; k < value->refs->areas.count && !failed; ++k) {
        CellValue one{};
        SetEmptyRefList(&one, value->refs->externSheet);
        if (one.tag != ValRefList || !AreaArrayAppendCopy(&one.refs->areas, value->refs->areas.data[k])) {
            failed = 1;
        } else {
            CoerceValue(&one, ValArray, ctx);
            if (one.tag != ValArray)
                failed = 1;
            else
                for (i32 i = 0; i < one.array->elements.count && !failed; ++i) {
                    CellValue* e = NewCellValue();
                    if (e == nullptr || !CellValueArrayAppend(&all, e)) {
                        FreeValue(&e);
                        failed = 1;
                    } else {
                        SwapValues(e, one.array->elements.data[i]);
                    }
                }
        }
        ClearValue(&one);
    }
    if (failed) {
        CellValueArrayClear(&all, 1);
        SetErrNA(value);
        return;
    }
    SetEmptyArray(&out, 1, u32(all.count));
    if (out.tag != ValArray) {
        CellValueArrayClear(&all, 1);
        SetErrNA(value);
        return;
    }
    CellValueArraySwap(&out.array->elements, &all);
    CellValueArrayClear(&all, 1);
    SwapValues(value, &out);
    ClearValue(&out);
}

void SumReferenceList(const CellValue* refList, CellValue* result, const EvalContext* ctx) {
    if (refList->tag != ValRefList) {
        SetErrValue(result);
        return;
    }
    SheetSpan span{ctx->workbook, 0, 0, 0};
    if (!ResolveExternSheet(i32(refList->refs->externSheet), &span) || span.firstSheet < 0) {
        SetErrRef(result);
        return;
    }
    Workbook* wb = BookAt(span.book);
    double total = 0;
    for (i32 s = span.firstSheet; s <= span.lastSheet; ++s) {
        if (wb == nullptr || s >= wb->sheets.count || !IsGridSheet(wb->sheets.data[s])) continue;
        SheetGrid* g = SheetGridOf(wb->sheets.data[s]);
        for (i32 k = 0; k < refList->refs->areas.count; ++k) {
            Area a = *refList->refs->areas.data[k];
            NormalizeArea(&a);
            i32 rowSpan[2] = {a.firstRow, a.lastRow};
            ClipSpanToLastUsedRow(g, rowSpan);
            a.lastRow = rowSpan[1];
            i32 i = 0;
            FindCellIndex(&g->cells, a.firstRow, a.firstColumn, &i);
            for (; i < g->cells.count; ++i) {
                Cell* cell = g->cells.data[i];
                if (cell->row > a.lastRow || (cell->row == a.lastRow && cell->column > a.lastColumn)) break;
                if (cell->column < a.firstColumn || cell->column > a.lastColumn) continue;
                if (cell->calcState < CalcDone && CellHasFormula(cell)) Engine.EnsureCellCalculated(span.book, s, cell);
                if (cell->value.tag == ValNumber)
                    total += cell->value.number;
                else if (cell->value.tag == ValError) {
                    CopyValue(result, &cell->value);
                    return;
                }
            }
        }
    }
    SetNumber(result, total);
}

// ---- visible cells ------------------------------------------------------------

static i32 IsColumnCut(const SheetGrid* g, i32 col) { return CountHiddenColumns(g, col, col) > 0; }

// Cuts row (byRow) or column index out of the area at i: the area shrinks at
// an edge, disappears when it was that one line, or splits with the first
// part inserted before it.  Returns the index of the part still to examine
// (-1 when the area is gone).
static i32 CutLine(AreaArray* list, i32 i, i32 line, i32 byRow) {
    Area* a = list->data[i];
    i32* first = byRow ? &a->firstRow : &a->firstColumn;
    i32* last = byRow ? &a->lastRow : &a->lastColumn;
    if (*first == line && *last == line) {
        AreaArrayDelete(list, i);
        return -1;
    }
    if (*first == line) {
        ++*first;
        return i;
    }
    if (*last == line) {
        --*last;
        return i;
    }
    Area before = *a;
    if (byRow)
        before.lastRow = line - 1;
    else
        before.lastColumn = line - 1;
    *first = line + 1;
    Area* part = NewArea();
    if (part == nullptr) return i;
    *part = before;
    if (!AreaArrayInsert(list, i, part)) {
        FreeArea(&part);
        return i;
    }
    return i + 1;
}

static void CutHiddenLines(const SheetGrid* g, AreaArray* list, i32 byRow) {
    for (i32 i = 0; i < list->count; ++i) {
        Area* a = list->data[i];
        i32 from = byRow ? a->firstRow : a->firstColumn;
        i32 to = byRow ? a->lastRow : a->lastColumn;
        i32 hidden = byRow ? CountHiddenRows(g, from, to) : CountHiddenColumns(g, from, to);
        if (hidden == 0) continue;
        if (hidden >= to - from + 1) {
            AreaArrayDelete(list, i--);
            continue;
        }
        i32 at = i;
        for (i32 line = from; line <= to && at >= 0; ++line) {
            if (byRow ? !IsRowHidden(g, line) : !IsColumnCut(g, line)) continue;
            i32 next = CutLine(list, at, line, byRow);
            if (next < 0) {
                i = at - 1;
                at = -1;
            } else {
                i = at = next;
            }
        }
    }
}

void ExcludeHiddenCells(CellValue* refList, const EvalContext* ctx) {
    if (refList->tag != ValRefList) return;
    SheetSpan span{ctx->workbook, 0, 0, 0};
    if (!ResolveExternSheet(i32(refList->refs->externSheet), &span) || span.firstSheet < 0) return;
    ExcludeHiddenInAreaList(GridOfSheet(span.book, span.firstSheet), &refList->refs->areas);
}

// Each area loses its own hidden rows and then its hidden columns, so that
// areas of a list over different rows are each cut where they are hidden.
void ExcludeHiddenInAreaList(const SheetGrid* g, AreaArray* list) {
    if (g == nullptr || list->count == 0) return;
    for (i32 i = 0; i < list->count; ++i) NormalizeArea(list->data[i]);
    CutHiddenLines(g, list, 1);
    CutHiddenLines(g, list, 0);
}
