// ENCODEURL, FIELDVALUE and FORMULATEXT.
#include "foundation/buffers.h"
#include "foundation/cellformat.h"
#include "foundation/locale.h"
#include "formula/formulatext.h"
#include "functions/args.h"
#include "functions/bodies.h"
#include "model/externsheets.h"
#include "model/sheet.h"
#include "model/workbook.h"

void FnENCODEURL(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 1) return SetErrValue(result);
    if (!TextArgument(args, 0, result, ctx)) return;
    StrBuf b{};
    StrBufAppendUrl(&b, args[0].text);
    // The buffer is cleared only after the text has been handed over, because StrBufCStr points
    // into it.
    SetString(result, StrBufCStr(&b));
    StrBufClear(&b, 1);
}

// The arguments are not read, so the result is #N/A whatever they hold.
void FnFIELDVALUE(CellValue*, i32, CellValue* result, const EvalContext*) { SetErrNA(result); }

// Reports the formula of one cell, the top left of the reference. A value that is no reference
// gives #REF!, while a cell without a formula to show gives #N/A.
void FnFORMULATEXT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 1) return SetErrRef(result);
    i32 book = ctx->workbook, sheet = ctx->sheet;
    Area a;
    CellValue* r = &args[0];
    if (r->tag == ValArea) a = *r->area;
    else if (r->tag == ValRefList && r->refs->areas.count > 0) {
        // A reference list names its own book and sheet, and these replace the context's. Only its
        // first area and first sheet are used.
        SheetSpan span{ctx->workbook, 0, 0, 0};
        if (!ResolveExternSheet(i32(r->refs->externSheet), &span)) return SetErrRef(result);
        book = span.book;
        sheet = span.firstSheet;
        a = *r->refs->areas.data[0];
    } else {
        return SetErrRef(result);
    }
    // The corners may come in any order, so B3:A1 has to be normalized before firstRow and
    // firstColumn name A1.
    NormalizeArea(&a);
    Workbook* wb = BookAt(book);
    if (wb == nullptr || sheet < 0 || sheet >= wb->sheets.count) return SetErrNA(result);
    Sheet* s = wb->sheets.data[sheet];
    if (!IsGridSheet(s) || (s->type != SheetWorksheet && s->type != SheetMacro)) return SetErrNA(result);
    SheetGrid* g = SheetGridOf(s);
    Cell* cell = g != nullptr ? FindCell(g, a.firstRow, a.firstColumn) : nullptr;
    if (cell == nullptr || !CellHasFormula(cell)) return SetErrNA(result);
    // The index is checked against the format table before it is used. A format that does not show
    // its formulas turns the answer into #N/A, so the text is not revealed.
    if (cell->format < u32(wb->cellFormats.count) && !IsCellFormatFormulaShown(wb->cellFormats.data[cell->format]))
        return SetErrNA(result);
    // The text is built for the cell's own position and in A1 style, whatever cell asks for it.
    const char16_t* text = FormulaToText(CurrentLanguage, book, CellTokens(cell), cell->row, cell->column, cell->row,
                                         cell->column, FormulaTextA1);
    if (text == nullptr) return SetErrNA(result);
    SetString(result, text);
}
