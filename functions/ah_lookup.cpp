// ADDRESS, AREAS, CHOOSE, COLUMN, COLUMNS, GETPIVOTDATA and HLOOKUP.
#include "foundation/buffers.h"
#include "foundation/numcompare.h"
#include "functions/args.h"
#include "functions/bodies.h"
#include "functions/refs.h"
#include "functions/criterion.h"
#include "model/externsheets.h"
#include "model/reftext.h"
#include "platform/wcrt.h"

namespace {

// Whether the sheet text of ADDRESS needs quotes: a [book]sheet text tests
// its sheet part and then its book part.
i32 SheetTextNeedsQuotes(const char16_t* s) {
    i32 len = i32(wcslen(s));
    // Four characters is the shortest text with a one-letter book and a one-letter sheet, as in
    // [b]s.
    if (len >= 4 && s[0] == u'[') {
        i32 close = -1;
        for (i32 i = 1; i < len; ++i)
            if (s[i] == u']') {
                close = i;
                break;
            }
        // For [Book 1]Sheet the bracket closes at 7, so the sheet part starts at 8 and the book
        // part is the 6 characters from 1. With nothing after the bracket the whole text is tested
        // as a plain name instead.
        if (close > 0 && close < len - 1) {
            if (NameNeedsQuotes(s + close + 1)) return 1;
            StrBuf book{};
            StrBufAppendN(&book, s + 1, close - 1);
            i32 q = NameNeedsQuotes(StrBufCStr(&book));
            StrBufClear(&book, 1);
            return q;
        }
    }
    return NameNeedsQuotes(s);
}

}  // namespace

// Builds the reference text in a buffer: the sheet prefix, if given, and then the cell in A1 or
// R1C1 style. Arguments are converted in order before the range check, so an error value in the
// sheet argument wins over a row out of range.
void FnADDRESS(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double r, c, absNum;
    if (!NumberArgument(args, 0, result, ctx, &r) || !NumberArgument(args, 1, result, ctx, &c) ||
        !OptionalNumberArgument(args, argc, 2, result, ctx, 1, &absNum))
        return;
    u32 a1 = 1;
    if (!ArgumentOmitted(args, argc, 3)) {
        if (args[3].tag == ValError) return CopyValue(result, &args[3]);
        CoerceValue(&args[3], ValBoolean, ctx);
        // The conversion to a boolean happens in place and may itself leave an error, so the tag
        // is looked at a second time.
        if (args[3].tag != ValBoolean) return args[3].tag == ValError ? CopyValue(result, &args[3]) : SetErrValue(result);
        a1 = args[3].boolean;
    }
    i32 sheetGiven = !ArgumentOmitted(args, argc, 4);
    if (sheetGiven && !TextArgument(args, 4, result, ctx)) return;
    i32 row = TruncToI32(r), col = TruncToI32(c), mode = TruncToI32(absNum);
    // These are the limits of the grid, and row and column count from 1 here.
    if (row < 1 || row > 1048576 || col < 1 || col > 16384) return SetErrValue(result);
    StrBuf t{};
    if (sheetGiven) {
        const char16_t* s = args[4].text;
        // An empty sheet text is given but needs no quotes; the result then starts with a bare
        // exclamation mark.
        if (s[0] != 0 && SheetTextNeedsQuotes(s)) {
            StrBufAppendChar(&t, u'\'');
            StrBufAppend(&t, s);
            StrBufAppendChar(&t, u'\'');
        } else {
            StrBufAppend(&t, s);
        }
        StrBufAppendChar(&t, u'!');
    }
    if (a1) {
        // FormatA1CellRef takes positions counted from 0. Mode 1 fixes both parts, 2 only the row
        // and 3 only the column, so row 2, column 3 with mode 2 reads C$2.
        StrBufAppend(&t, FormatA1CellRef(row - 1, col - 1, mode == 1 || mode == 2, mode == 1 || mode == 3));
    } else {
        // These flags are the reverse of the absolute ones used for A1 style, since brackets mark
        // the relative parts. Row 2, column 3 with mode 2 reads R2C[3].
        i32 rowRel = mode == 3 || mode == 4, colRel = mode == 2 || mode == 4;
        StrBufAppendChar(&t, u'R');
        if (rowRel) StrBufAppendChar(&t, u'[');
        StrBufAppendInt(&t, row);
        if (rowRel) StrBufAppendChar(&t, u']');
        StrBufAppendChar(&t, u'C');
        if (colRel) StrBufAppendChar(&t, u'[');
        StrBufAppendInt(&t, col);
        if (colRel) StrBufAppendChar(&t, u']');
    }
    SetString(result, StrBufCStr(&t));
    StrBufClear(&t, 1);
}

void FnAREAS(CellValue* args, i32 argc, CellValue* result, const EvalContext*) {
    if (argc < 1) return SetErrRef(result);
    // Overlapping or repeated areas count separately, because this is just the length of the list.
    if (args[0].tag == ValRefList) return SetNumber(result, args[0].refs->areas.count);
    if (args[0].tag == ValArea) return SetNumber(result, 1);
    SetErrRef(result);
}

void FnCHOOSE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double x;
    if (!NumberArgument(args, 0, result, ctx, &x)) return;
    i32 index = TruncToI32(x);
    // The index itself is args[0], so choice 1 is args[1] and the last choice is argc - 1. With
    // three choices argc is 4 and an index of 4 is refused.
    if (index < 1 || index >= argc) return SetErrValue(result);
    // An empty choice gives 0 instead of an empty value.
    if (args[index].tag == ValEmpty) return SetZero(result);
    CopyValue(result, &args[index]);
}

void FnCOLUMN(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    // Without an argument the answer is the column of the calling cell, which the context counts
    // from 0.
    if (ArgumentOmitted(args, argc, 0)) return SetNumber(result, ctx->column + 1);
    CellValue* a = &args[0];
    switch (a->tag) {
        case ValError: return CopyValue(result, a);
        case ValArea: return ColumnNumbersOfArea(a->area, result);
        case ValRefList: {
            // A list of several areas is #REF!, while one area spanning several sheets is #VALUE!.
            // An area several columns wide yields an array of column numbers.
            if (a->refs->areas.count != 1) return SetErrRef(result);
            SheetSpan span{ctx->workbook, 0, 0, 0};
            if (!ResolveExternSheet(i32(a->refs->externSheet), &span)) return SetErrRef(result);
            if (span.firstSheet != span.lastSheet) return SetErrValue(result);
            return ColumnNumbersOfArea(a->refs->areas.data[0], result);
        }
        default: return SetErrValue(result);
    }
}

void FnCOLUMNS(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 1) return SetErrValue(result);
    CellValue* a = &args[0];
    switch (a->tag) {
        // A lone number counts as one column, but text and booleans fall through to #VALUE!.
        case ValNumber: return SetNumber(result, 1);
        case ValError: return CopyValue(result, a);
        case ValArray: return SetNumber(result, a->array->columns);
        case ValArea: {
            Area r = *a->area;
            // Normalizing a copy keeps the width positive when the corners are reversed and leaves
            // the argument untouched. Columns D to B give 3.
            NormalizeArea(&r);
            return SetNumber(result, r.lastColumn - r.firstColumn + 1);
        }
        case ValRefList: {
            SheetSpan span{ctx->workbook, 0, 0, 0};
            if (a->refs->areas.count != 1 || !ResolveExternSheet(i32(a->refs->externSheet), &span))
                return SetErrRef(result);
            if (span.firstSheet != span.lastSheet) return SetErrValue(result);
            Area r = *a->refs->areas.data[0];
            NormalizeArea(&r);
            return SetNumber(result, r.lastColumn - r.firstColumn + 1);
        }
        default: return SetErrValue(result);
    }
}

void FnGETPIVOTDATA(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    // The first two arguments are converted only so that their errors come out; otherwise the
    // answer is always #N/A.
    for (i32 i = 0; i < 2 && i < argc; ++i)
        if (!TextArgument(args, i, result, ctx)) return;
    SetErrNA(result);
}

namespace {

// -1, 0 or 1 for element against the lookup value of the same kind.
i32 CompareSameKind(const CellValue* e, const CellValue* v) {
    switch (v->tag) {
        case ValNumber: return e->number < v->number ? -1 : e->number > v->number ? 1 : 0;
        case ValString: {
            i32 c = _wcsicmp(e->text, v->text);
            return c < 0 ? -1 : c > 0 ? 1 : 0;
        }
        case ValBoolean: return e->boolean == v->boolean ? 0 : (e->boolean ? 1 : -1);
        default: return 1;
    }
}

}  // namespace

// Works in three steps: the table argument becomes an array, its first row is searched for the
// column, and the value is taken from the requested row of that column.
void FnHLOOKUP(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 3) return SetErrValue(result);
    CellValue* v = &args[0];
    DerefToValueOrArray(v, ctx);
    if (v->tag == ValError) return CopyValue(result, v);
    CellValue* table = &args[1];
    // Tested before OneAreaReference, which would report several areas as #VALUE! instead of #N/A.
    if (table->tag == ValRefList && table->refs->areas.count != 1) return SetErrNA(result);
    if (table->tag == ValRefList || table->tag == ValArea) {
        i32 book, sheet;
        Area a;
        if (!OneAreaReference(table, ctx, &book, &sheet, &a, result, ErrNA)) return;
        // Cutting the area at the last used row keeps a whole-column table from being turned into
        // a huge array. The columns stay as they are.
        Area limited = LimitedArea(book, sheet, a);
        CellValue arr{};
        AreaToArray(&arr, book, sheet, &limited);
        // After the swap the argument holds the array and arr holds the old reference, which is
        // cleared. The array therefore outlives this block, and m below can point into it.
        SwapValues(table, &arr);
        ClearValue(&arr);
    }
    if (table->tag == ValError) return CopyValue(result, table);
    if (table->tag != ValArray) return SetErrNA(result);
    double ri;
    if (!NumberArgument(args, 2, result, ctx, &ri)) return;
    u32 approximate = 1;
    if (!ArgumentOmitted(args, argc, 3)) {
        if (args[3].tag == ValError) return CopyValue(result, &args[3]);
        CoerceValue(&args[3], ValBoolean, ctx);
        if (args[3].tag != ValBoolean) return args[3].tag == ValError ? CopyValue(result, &args[3]) : SetErrValue(result);
        approximate = args[3].boolean;
    }
    i32 row = TruncToI32(ri);
    const ValueMatrix* m = table->array;
    // The row must be known to lie between 1 and the array's row count before the element index at
    // the end is formed.
    if (row < 1) return SetErrValue(result);
    if (u32(row) > m->rows) return SetErrRef(result);
    if (m->columns == 0) return SetErrNA(result);
    i32 cols = i32(m->columns), found = -1;
    if (approximate) {
        // The scan runs from the right and stops at the last element of the same kind that is not
        // above the lookup value. For 10, 20, 30 and a lookup of 25 it passes 30 and takes 20 in
        // column 1. Elements of other kinds are stepped over.
        if (v->tag == ValNumber || v->tag == ValString || v->tag == ValBoolean)
            for (i32 c = cols - 1; c >= 0 && found < 0; --c) {
                const CellValue* e = m->elements.data[c];
                if (e->tag == v->tag && CompareSameKind(e, v) <= 0) found = c;
            }
    } else {
        for (i32 c = 0; c < cols && found < 0; ++c) {
            const CellValue* e = m->elements.data[c];
            if (e->tag != v->tag) continue;
            // The leftmost match wins. Numbers match within a tolerance, and the lookup text
            // serves as the wildcard pattern. An empty or array lookup value matches nothing and
            // ends in #N/A.
            if ((v->tag == ValNumber && ApproxEqual(e->number, v->number)) ||
                (v->tag == ValString && WildcardMatch(v->text, e->text)) ||
                (v->tag == ValBoolean && e->boolean == v->boolean))
                found = c;
        }
    }
    if (found < 0) return SetErrNA(result);
    // Elements are stored row by row. With 4 columns, row 3 and found 1 the index is 1 + 4 * 2 =
    // 9.
    CopyValue(result, m->elements.data[found + cols * (row - 1)]);
}
