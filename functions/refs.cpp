// References as arguments: the one area on one sheet that range arguments
// must be, cut to the used rows; row and column numbers of an area; and the
// functions that make references from text and by moving a reference, and
// give row numbers and row counts.
#include "functions/refs.h"

#include <cmath>

#include "foundation/arealist.h"
#include "formula/positions.h"
#include "functions/bodies.h"
#include "functions/frame.h"
#include "model/coercion.h"
#include "model/externsheets.h"
#include "model/refoffset.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"

// The one area and sheet of a reference argument: 1, else 0 with the error
// in result (kindError for a value that is no reference).
i32 OneAreaReference(CellValue* a, const EvalContext* ctx, SheetArea* out, CellValue* result, u32 kindError) {
    if (a->tag == ValArea) {
        out->book = ctx->workbook;
        out->sheet = ctx->sheet;
        out->area = *a->area;
    } else if (a->tag == ValRefList) {
        SheetSpan span{ctx->workbook, 0, 0, 0};
        if (!ResolveExternSheet(i32(a->refs->externSheet), &span)) {
            SetErrRef(result);
            return 0;
        }
        if (a->refs->areas.count != 1 || span.firstSheet != span.lastSheet) {
            SetErrValue(result);
            return 0;
        }
        out->book = span.book;
        out->sheet = span.firstSheet;
        out->area = *a->refs->areas.data[0];
    } else {
        SetError(result, kindError);
        return 0;
    }
    NormalizeArea(&out->area);
    return 1;
}

// The area cut to the last used row of its sheet.
Area LimitedArea(i32 book, i32 sheet, const Area& a) {
    Area r = a;
    SheetGrid* g = GridOfSheet(book, sheet);
    if (g != nullptr) {
        i32 span[2] = {r.firstRow, r.lastRow};
        ClipSpanToLastUsedRow(g, span);
        r.lastRow = span[1];
    }
    return r;
}

namespace {

// One-based numbers first+1 .. last+1: a number when there is one, else an
// n x 1 array (asColumn) or a 1 x n one.  #NUM! when the array would pass
// the element limit or cannot be allocated.
void NumbersFrom(i32 first, i32 last, i32 asColumn, CellValue* result) {
    i32 n = last - first + 1;
    if (n == 1) return SetNumber(result, double(first) + 1);
    if (ArrayTooLarge(n, 1)) return SetErrNum(result);
    CellValue arr{};
    SetEmptyArray(&arr, asColumn ? u32(n) : 1, asColumn ? 1 : u32(n));
    if (arr.tag != ValArray) return SetErrNum(result);
    for (i32 i = 0; i < n; ++i) {
        CellValue* e = NewCellValue();
        if (e == nullptr || !CellValueArrayAppend(&arr.array->elements, e)) {
            FreeValue(&e);
            ClearValue(&arr);
            return SetErrNum(result);
        }
        SetNumber(e, double(first) + i + 1);
    }
    SwapValues(result, &arr);
    ClearValue(&arr);
}

} // namespace

void RowNumbersOfArea(const Area* area, CellValue* result) {
    Area a = *area;
    NormalizeArea(&a);
    NumbersFrom(a.firstRow, a.lastRow, 1, result);
}

void ColumnNumbersOfArea(const Area* area, CellValue* result) {
    Area a = *area;
    NormalizeArea(&a);
    NumbersFrom(a.firstColumn, a.lastColumn, 0, result);
}

namespace {

// The one area of a reference list on one sheet; 0 with #REF! (several
// areas, a sheet token that does not resolve) or #VALUE! (several sheets).
const Area* SingleSheetArea(const CellValue* a, const EvalContext* ctx, CellValue* result) {
    if (a->refs->areas.count != 1) {
        SetErrRef(result);
        return nullptr;
    }
    SheetSpan span{ctx->workbook, 0, 0, 0};
    if (!ResolveExternSheet(i32(a->refs->externSheet), &span)) {
        SetErrRef(result);
        return nullptr;
    }
    if (span.firstSheet != span.lastSheet) {
        SetErrValue(result);
        return nullptr;
    }
    return a->refs->areas.data[0];
}

// A count argument truncated toward zero and held to a range no sheet
// exceeds, so the sums below cannot overflow; 0 with the error in result.
i32 CountArgument(CellValue* slot, const EvalContext* ctx, CellValue* result, i64* out) {
    if (!ArgumentToNumber(slot, ctx)) {
        CopyValue(result, slot);
        return 0;
    }
    double t = std::trunc(slot->number);
    if (t > 4.0 * SheetRows) t = 4.0 * SheetRows;
    if (t < -4.0 * SheetRows) t = -4.0 * SheetRows;
    *out = i64(t);
    return 1;
}

// The span of a moved edge: size rows (or columns) from start, a negative
// size reaching back from start.
void Span(i64 start, i64 size, i64* first, i64* last) {
    if (size > 0) {
        *first = start;
        *last = start + size - 1;
    } else {
        *first = start + size + 1;
        *last = start;
    }
}

} // namespace

void FnROW(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (ArgumentOmitted(args, argc, 0)) {
        const Area* cells = PositionsOf(ctx);
        if (cells != nullptr && cells->firstRow != cells->lastRow) return RowNumbersOfArea(cells, result);
        return SetNumber(result, double(ctx->row) + 1);
    }
    CellValue* a = &args[0];
    switch (a->tag) {
        case ValError: return CopyValue(result, a);
        case ValArea: return RowNumbersOfArea(a->area, result);
        case ValRefList: {
            const Area* area = SingleSheetArea(a, ctx, result);
            if (area != nullptr) RowNumbersOfArea(area, result);
            return;
        }
        default: return SetErrValue(result);
    }
}

void FnROWS(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 1) return SetErrValue(result);
    CellValue* a = &args[0];
    const Area* area = nullptr;
    switch (a->tag) {
        case ValNumber: return SetNumber(result, 1);
        case ValError: return CopyValue(result, a);
        case ValArray: return SetNumber(result, a->array->rows);
        case ValArea: area = a->area; break;
        case ValRefList:
            area = SingleSheetArea(a, ctx, result);
            if (area == nullptr) return;
            break;
        default: return SetErrValue(result);
    }
    Area r = *area;
    NormalizeArea(&r);
    SetNumber(result, double(r.lastRow) - r.firstRow + 1);
}

void FnOFFSET(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 3) return SetErrValue(result);
    i64 rows = 0, cols = 0, height = 0, width = 0;
    if (!CountArgument(&args[1], ctx, result, &rows) || !CountArgument(&args[2], ctx, result, &cols)) return;
    if (!ArgumentOmitted(args, argc, 3) && !CountArgument(&args[3], ctx, result, &height)) return;
    if (!ArgumentOmitted(args, argc, 4) && !CountArgument(&args[4], ctx, result, &width)) return;
    CellValue* ref = &args[0];
    const Area* from = nullptr;
    if (ref->tag == ValArea)
        from = ref->area;
    else if (ref->tag == ValRefList && ref->refs->areas.count > 0)
        from = ref->refs->areas.data[0];
    if (from == nullptr) return SetErrRef(result);
    Area base = *from;
    NormalizeArea(&base);
    if (height == 0) height = i64(base.lastRow) - base.firstRow + 1;
    if (width == 0) width = i64(base.lastColumn) - base.firstColumn + 1;
    // A negative height or width reaches up or to the left from the moved
    // corner, so the area never ends before it starts.
    i64 firstRow, lastRow, firstColumn, lastColumn;
    Span(i64(base.firstRow) + rows, height, &firstRow, &lastRow);
    Span(i64(base.firstColumn) + cols, width, &firstColumn, &lastColumn);
    if (firstRow < 0 || firstColumn < 0 || lastRow > MaxRow || lastColumn > MaxColumn) return SetErrRef(result);
    Area moved{i32(firstRow), i32(lastRow), i32(firstColumn), i32(lastColumn)};
    if (ref->tag == ValArea) return SetAreaValue(result, &moved);
    CellValue list{};
    SetEmptyRefList(&list, ref->refs->externSheet);
    if (list.tag != ValRefList || !AreaArrayAppendCopy(&list.refs->areas, &moved)) {
        ClearValue(&list);
        return SetErrNum(result);
    }
    SwapValues(result, &list);
    ClearValue(&list);
}

void FnINDIRECT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 1) return SetErrValue(result);
    if (args[0].tag == ValError) return CopyValue(result, &args[0]);
    u32 a1 = 1;
    if (!ArgumentOmitted(args, argc, 1)) {
        CoerceValue(&args[1], ValBoolean, ctx);
        if (args[1].tag != ValBoolean) return SetErrValue(result);
        a1 = args[1].boolean;
    }
    CellValue text{};
    CopyValue(&text, &args[0]);
    CoerceValue(&text, ValString, ctx);
    if (text.tag != ValString) {
        ClearValue(&text);
        return SetErrRef(result);
    }
    TextToReference(&text, ctx, i32(a1));
    SwapValues(result, &text);
    ClearValue(&text);
}
