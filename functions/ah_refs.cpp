/*
 * Reduces reference arguments to one book, sheet and normalized area, and cuts such areas to the
 * rows in use before they are read cell by cell. It also supplies the date system shift and the
 * row and column numbers of an area. A caller usually resolves the reference with OneAreaReference
 * first and passes its outputs to LimitedArea.
 */
#include "functions/refs.h"

#include "model/coercion.h"
#include "model/externsheets.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"

// The one area and sheet of a reference argument: 1, else 0 with the error
// in result (kindError for a value that is no reference).
i32 OneAreaReference(CellValue* a, const EvalContext* ctx, i32* book, i32* sheet, Area* area, CellValue* result,
                     u32 kindError) {
    // A plain area carries no sheet, so it belongs to the sheet being calculated.
    if (a->tag == ValArea) {
        *book = ctx->workbook;
        *sheet = ctx->sheet;
        *area = *a->area;
    } else if (a->tag == ValRefList) {
        SheetSpan span{ctx->workbook, 0, 0, 0};
        if (!ResolveExternSheet(i32(a->refs->externSheet), &span)) {
            SetErrRef(result);
            return 0;
        }
        // A sheet that cannot be resolved is #REF!, but several areas or a span of several sheets
        // is #VALUE!.
        if (a->refs->areas.count != 1 || span.firstSheet != span.lastSheet) {
            SetErrValue(result);
            return 0;
        }
        *book = span.book;
        *sheet = span.firstSheet;
        *area = *a->refs->areas.data[0];
    } else {
        SetError(result, kindError);
        return 0;
    }
    // Callers rely on first <= last when they compute sizes.
    NormalizeArea(area);
    return 1;
}

// The area cut to the last used row of its sheet.
Area LimitedArea(i32 book, i32 sheet, const Area& a) {
    // Only lastRow can change. Without a grid the area comes back uncut.
    Area r = a;
    SheetGrid* g = GridOfSheet(book, sheet);
    if (g != nullptr) {
        i32 span[2] = {r.firstRow, r.lastRow};
        ClipSpanToLastUsedRow(g, span);
        r.lastRow = span[1];
    }
    return r;
}


i32 DateSystemShift(const EvalContext* ctx) {
    // A day has a serial 1462 higher in the 1900 count than in the 1904 count; 1 January 1904 is
    // 1462 in one and 0 in the other.
    Workbook* wb = BookAt(ctx->workbook);
    return wb != nullptr && wb->dateSystem == 1 ? 1462 : 0;
}

namespace {

// The bounds count from 0 and the numbers from 1. First 2 and last 4 with asColumn 0 give one row
// holding 3, 4, 5. A single position gives a plain number, not an array.
void NumbersFrom(i32 first, i32 last, i32 asColumn, CellValue* result) {
    i32 n = last - first + 1;
    if (n == 1) return SetNumber(result, first + 1);
    SetEmptyArray(result, asColumn ? u32(n) : 1, asColumn ? 1 : u32(n));
    for (i32 i = 0; i < n; ++i) {
        CellValue* e = NewCellValue();
        // A failed allocation replaces the partly filled array with #NUM!, so no array with too
        // few elements is returned.
        if (e == nullptr) return SetErrNum(result);
        SetNumber(e, first + 1 + i);
        CellValueArrayAppend(&result->array->elements, e);
    }
}

}  // namespace

void RowNumbersOfArea(const Area* area, CellValue* result) {
    // The copy is normalized so that the caller's area keeps its corners. Row numbers run down a
    // column, and column numbers run along a row.
    Area a = *area;
    NormalizeArea(&a);
    NumbersFrom(a.firstRow, a.lastRow, 1, result);
}

void ColumnNumbersOfArea(const Area* area, CellValue* result) {
    Area a = *area;
    NormalizeArea(&a);
    NumbersFrom(a.firstColumn, a.lastColumn, 0, result);
}
