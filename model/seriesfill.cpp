// Filling a chart series' data from its formulas.
#include "model/seriesfill.h"

#include "model/coercion.h"
#include "model/externsheets.h"
#include "model/formulaengine.h"
#include "model/numbercollect.h"
#include "model/qualifiedref.h"
#include "model/booktable.h"
#include "model/sheetgrid.h"

// Appends n empty elements to an array value; 0 when memory runs out.
static i32 AppendElements(CellValue* v, i32 n) {
    for (i32 i = 0; i < n; ++i) {
        CellValue* e = NewCellValue();
        if (e == nullptr || !CellValueArrayAppend(&v->array->elements, e)) {
            FreeValue(&e);
            return 0;
        }
    }
    return 1;
}

// A text becomes 0 (except as a category), a boolean 1 or 0, an error
// other than #N/A 0.
static void CleanElements(CellValue* v, i32 slot) {
    for (i32 i = 0; i < v->array->elements.count; ++i) {
        CellValue* e = v->array->elements.data[i];
        if (e->tag == ValString && slot != SeriesCategories) {
            SetZero(e);
        } else if (e->tag == ValBoolean) {
            SetNumber(e, e->boolean ? 1 : 0);
        } else if (e->tag == ValError && e->error != ErrNA) {
            SetZero(e);
        }
    }
}

// The cell format of the first cell a 3-D reference or area token names.
static u32 FirstCellFormat(i32 book, const TokenArray* t) {
    const ByteBuf* buf = &t->bytes;
    for (i32 off = 0; off < t->tokenBytes; off = TokenEnd(buf, off) + 1) {
        const u8 base = TokenBaseId(buf->data[off]);
        if (base != tRef3d && base != tArea3d) continue;
        SheetSpan span = {book, 0, 0, 0};
        if (!ResolveExternSheet(static_cast<i32>(TokGetU16(buf, off + 1)), &span)) return 0;
        const SheetGrid* g = SheetGridOf(SheetAt(span.book, span.firstSheet));
        if (g == nullptr) return 0;
        const i32 row = TokGetRow(buf, off + 3);
        const i32 col = TokGetCol(buf, base == tRef3d ? off + 7 : off + 11);
        return static_cast<u32>(GetCellFormatIndex(g, row, col));
    }
    return 0;
}

// A reference that is one 3-D area or cell token on one sheet, read from
// the cell store without the formula engine, which keeps a series of many
// thousand cells quick.  The area loses its hidden rows and columns by the
// same cut as an evaluated reference, and its parts are read each row by
// row, one part after the other, so that the values and their order are
// those of the evaluation.  0 when the tokens are anything else (the caller
// evaluates them).
static i32 ReadReferenceDirect(i32 book, const TokenArray* t, CellValue* v) {
    const ByteBuf* buf = &t->bytes;
    if (t->tokenBytes <= 0 || buf->count < t->tokenBytes) return 0;
    const u8 base = TokenBaseId(buf->data[0]);
    if (!((base == tArea3d && t->tokenBytes == 15) || (base == tRef3d && t->tokenBytes == 9))) return 0;
    const u16 externSheet = TokGetU16(buf, 1);
    SheetSpan span = {book, 0, 0, 0};
    if (!ResolveExternSheet(static_cast<i32>(externSheet), &span) || span.firstSheet != span.lastSheet) return 0;
    const SheetGrid* g = SheetGridOf(SheetAt(span.book, span.firstSheet));
    if (g == nullptr) return 0;
    Area a = {};
    if (base == tArea3d) {
        a = Area{TokGetRow(buf, 3), TokGetRow(buf, 7), TokGetCol(buf, 11), TokGetCol(buf, 13)};
    } else {
        a.firstRow = a.lastRow = TokGetRow(buf, 3);
        a.firstColumn = a.lastColumn = TokGetCol(buf, 7);
    }
    if (a.firstRow > a.lastRow || a.firstColumn > a.lastColumn) return 0;
    CellValue parts = {};
    SetEmptyRefList(&parts, externSheet);
    if (parts.tag != ValRefList || !AreaArrayAppendCopy(&parts.refs->areas, &a)) {
        ClearValue(&parts);
        return 0;
    }
    const EvalContext ctx = {book, span.firstSheet, 0, 0, 0};
    ExcludeHiddenCells(&parts, &ctx);
    const AreaArray* list = &parts.refs->areas;
    i64 n = 0;
    for (i32 k = 0; k < list->count; ++k) n += i64(AreaRowCount(list->data[k])) * AreaColumnCount(list->data[k]);
    if (ArrayTooLarge(1, double(n))) {
        ClearValue(&parts);
        return 0;
    }
    SetEmptyArray(v, 1, u32(n));
    if (v->tag != ValArray) {
        ClearValue(&parts);
        return 0;
    }
    for (i32 k = 0; k < list->count; ++k) {
        const Area* part = list->data[k];
        for (i32 r = part->firstRow; r <= part->lastRow; ++r) {
            i32 index = 0;
            FindCellIndex(&g->cells, r, part->firstColumn, &index);
            for (i32 c = part->firstColumn; c <= part->lastColumn; ++c) {
                while (index < g->cells.count && g->cells.data[index]->row == r && g->cells.data[index]->column < c)
                    ++index;
                CellValue* e = NewCellValue();
                if (e == nullptr || !CellValueArrayAppend(&v->array->elements, e)) {
                    FreeValue(&e);
                    ClearValue(v);
                    ClearValue(&parts);
                    return 0;
                }
                if (index >= g->cells.count) continue;
                const Cell* cell = g->cells.data[index];
                if (cell->row != r || cell->column != c) continue;
                if (CellHasFormula(cell) && cell->calcState != CalcDone && cell->calcState != CalcDisplayed)
                    GetCellValue(span.book, span.firstSheet, r, c, e);
                else
                    CopyValue(e, &cell->value);
            }
        }
    }
    ClearValue(&parts);
    return 1;
}

static void FillSlot(i32 book, const TokenArray* t, i32 slot, SeriesData* data) {
    CellValue* v = &data->slots[slot];
    ClearValue(v);
    data->formats[slot] = 0;
    if (t->tokenBytes == 0) return;
    if (ReadReferenceDirect(book, t, v)) {
        data->formats[slot] = FirstCellFormat(book, t);
        CleanElements(v, slot);
        return;
    }
    const Workbook* b = BookAt(book);
    const EvalContext ctx = {book, b != nullptr ? b->activeSheet : 0, 0, 0, 0};
    if (!Engine.EvaluateFormula(t, v, &ctx)) return;
    if (v->tag == ValArea) {
        // A reference on the active sheet: as a list of one area.
        const Area a = *v->area;
        i32 xs = -1;
        const SheetSpan span = {book, book, ctx.sheet, ctx.sheet};
        ClearValue(v);
        if (!GetExternSheetForSpan(&span, &xs)) {
            SetErrNA(v);
            return;
        }
        SetEmptyRefList(v, static_cast<u32>(xs));
        AreaArrayAppendCopy(&v->refs->areas, &a);
    }
    if (v->tag == ValRefList) {
        data->formats[slot] = FirstCellFormat(book, t);
        ExcludeHiddenCells(v, &ctx);
        RefListToRowArray(v, &ctx);
    }
    if (v->tag != ValArray) {
        // A single value is an array of one.
        CellValue one = {};
        SwapValues(&one, v);
        SetEmptyArray(v, 1, 1);
        if (v->tag != ValArray || !AppendElements(v, 1)) {
            ClearValue(&one);
            return;
        }
        SwapValues(v->array->elements.data[0], &one);
        ClearValue(&one);
    }
    CleanElements(v, slot);
}

void FillSeriesData(i32 book, const ChartSeries* series, SeriesData* data) {
    FillSlot(book, &series->sizesFormula, SeriesSizes, data);
    FillSlot(book, &series->valuesFormula, SeriesValues, data);
    FillSlot(book, &series->categoriesFormula, SeriesCategories, data);
    const CellValue* values = &data->slots[SeriesValues];
    if (series->categoriesFormula.tokenBytes == 0 && values->tag == ValArray) {
        CellValue* c = &data->slots[SeriesCategories];
        SetEmptyArray(c, values->array->rows, values->array->columns);
        if (c->tag != ValArray || !AppendElements(c, values->array->elements.count)) return;
        for (i32 i = 0; i < c->array->elements.count; ++i) SetNumber(c->array->elements.data[i], i + 1);
    }
}
