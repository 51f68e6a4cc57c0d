// The lookup and reference functions: ADDRESS, AREAS, CHOOSE, COLUMN,
// COLUMNS, GETPIVOTDATA, HLOOKUP, LOOKUP, MATCH, VLOOKUP, XLOOKUP, XMATCH and
// INDEX.
#include <cmath>

#include "foundation/buffers.h"
#include "foundation/numcompare.h"
#include "formula/positions.h"
#include "functions/args.h"
#include "functions/arrays.h"
#include "functions/bodies.h"
#include "functions/criterion.h"
#include "functions/frame.h"
#include "functions/rangeindex.h"
#include "functions/refs.h"
#include "model/coercion.h"
#include "model/externsheets.h"
#include "model/reftext.h"
#include "model/sheetgrid.h"
#include "platform/wcrt.h"

namespace {

// Whether the sheet text of ADDRESS needs quotes: a [book]sheet text tests
// its sheet part and then its book part.
i32 SheetTextNeedsQuotes(const char16_t* s) {
    i32 len = i32(wcslen(s));
    // Four characters is the shortest form with both parts, as in [a]b. The bracket must also
    // close before the last character, so there is a sheet part left to test; any other text is
    // tested whole below. For [Book1]Sheet 1 the bracket closes at index 6, the sheet part is
    // Sheet 1 and the book part is the 5 characters Book1.
    if (len >= 4 && s[0] == u'[') {
        i32 close = -1;
        for (i32 i = 1; i < len; ++i)
            if (s[i] == u']') {
                close = i;
                break;
            }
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

} // namespace

// Checks the arguments from left to right, so the first bad one decides the error, and only then
// builds the text: the sheet prefix, if one is given, followed by the reference in A1 or R1C1
// form.
void FnADDRESS(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double r, c, absNum;
    if (!NumberArgument(args, 0, result, ctx, &r) || !NumberArgument(args, 1, result, ctx, &c) ||
        !OptionalNumberArgument({args, argc, result, ctx}, 2, 1, &absNum))
        return;
    u32 a1 = 1;
    if (!ArgumentOmitted(args, argc, 3)) {
        if (args[3].tag == ValError) return CopyValue(result, &args[3]);
        CoerceValue(&args[3], ValBoolean, ctx);
        if (args[3].tag != ValBoolean)
            return args[3].tag == ValError ? CopyValue(result, &args[3]) : SetErrValue(result);
        a1 = args[3].boolean;
    }
    i32 sheetGiven = !ArgumentOmitted(args, argc, 4);
    if (sheetGiven && !TextArgument(args, 4, result, ctx)) return;
    // The numbers are truncated before the range check, so a row of 2.9 is row 2 and a row of 0.5
    // becomes 0 and gives #VALUE!.
    i32 row = TruncToI32(r), col = TruncToI32(c), mode = TruncToI32(absNum);
    if (row < 1 || row > SheetRows || col < 1 || col > SheetColumns) return SetErrValue(result);
    StrBuf t{};
    if (sheetGiven) {
        const char16_t* s = args[4].text;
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
        // FormatA1CellRef takes positions counted from 0, hence the two subtractions. Mode 1 fixes
        // both parts, 2 only the row, 3 only the column and 4 neither.
        StrBufAppend(&t, FormatA1CellRef(row - 1, col - 1, mode == 1 || mode == 2, mode == 1 || mode == 3));
    } else {
        // R1C1 text asks the opposite question: which part is relative and goes in brackets. Row
        // 2, column 3 in mode 2 has a fixed row and a relative column and gives R2C[3]; the
        // numbers are written as given, counted from 1.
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

// Counts areas without reading a cell. A value that is not a reference, an array included, gives
// #REF!.
void FnAREAS(CellValue* args, i32 argc, CellValue* result, const EvalContext*) {
    if (argc < 1) return SetErrRef(result);
    if (args[0].tag == ValRefList) return SetNumber(result, args[0].refs->areas.count);
    if (args[0].tag == ValArea) return SetNumber(result, 1);
    SetErrRef(result);
}

void FnCHOOSE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double x;
    if (!NumberArgument(args, 0, result, ctx, &x)) return;
    // The index also addresses args directly, because slot 0 holds the index itself: 2.9 truncates
    // to 2 and picks args[2], the second choice. The largest valid index is therefore argc - 1.
    i32 index = TruncToI32(x);
    if (index < 1 || index >= argc) return SetErrValue(result);
    // A choice that is present but empty gives 0. Any other choice is copied as it is, so a
    // reference or an error passes through without being evaluated here.
    if (args[index].tag == ValEmpty) return SetZero(result);
    CopyValue(result, &args[index]);
}

void FnCOLUMN(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    // Without an argument the answer is the formula's own column. When the positions being
    // evaluated span several columns, it is the column numbers of that whole area; otherwise it is
    // the context's column, which counts from 0, plus 1.
    if (ArgumentOmitted(args, argc, 0)) {
        const Area* cells = PositionsOf(ctx);
        if (cells != nullptr && cells->firstColumn != cells->lastColumn) return ColumnNumbersOfArea(cells, result);
        return SetNumber(result, ctx->column + 1);
    }
    CellValue* a = &args[0];
    switch (a->tag) {
        case ValError: return CopyValue(result, a);
        case ValArea: return ColumnNumbersOfArea(a->area, result);
        // A reference list needs exactly one area on exactly one sheet. Several areas or a sheet
        // that does not resolve give #REF!, while a span of several sheets gives #VALUE!.
        case ValRefList: {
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
        case ValNumber: return SetNumber(result, 1);
        case ValError: return CopyValue(result, a);
        case ValArray: return SetNumber(result, a->array->columns);
        case ValArea: {
            // The area is copied before it is normalized, so the argument keeps its corners as
            // they were. The difference plus 1 is a width only once the first column is not
            // greater than the last: B to D is 3 - 1 + 1 = 3.
            Area r = *a->area;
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
    for (i32 i = 0; i < 2 && i < argc; ++i)
        if (!TextArgument(args, i, result, ctx)) return;
    SetErrNA(result);
}

namespace {

// Order of two values of one kind, a against b: -1, 0 or 1 (numbers
// plainly, texts ignoring case, FALSE before TRUE).  Every caller matches
// the kinds first and passes a number, a text or a boolean.
i32 CompareSameKind(const CellValue* a, const CellValue* b) {
    // Numbers are compared exactly here, whereas EqualSameKind accepts nearly equal ones. A search
    // that uses both can therefore find a number equal that this function puts just below or above
    // the key.
    switch (a->tag) {
        case ValNumber: return a->number < b->number ? -1 : a->number > b->number;
        case ValString: {
            i32 c = _wcsicmp(a->text, b->text);
            // _wcsicmp promises only the sign of its result, so it is brought to -1, 0 or 1.
            return c < 0 ? -1 : c > 0;
        }
        case ValBoolean: return i32(a->boolean != 0) - i32(b->boolean != 0);
        default: return 0;
    }
}

} // namespace

namespace {

// An exact HLOOKUP in a range of cells through the index of its first row:
// 1 when it answered (the checks those of the array below, in their
// order), 0 to go on with the array.
i32 HLookupThroughIndex(const BodyCall& call, i32 book, i32 sheet, const Area& limited) {
    const CellValue* v = &call.args[0];
    // Only a plain key and a fourth argument that is already the boolean FALSE qualify. A fourth
    // argument such as the number 0 is not converted here; it returns 0 and the array search
    // converts it. Nothing has been written to the result at this point, so the caller can go on
    // freely.
    if (!RangeIndexesUsable || !(v->tag == ValNumber || v->tag == ValString || v->tag == ValBoolean) ||
        !RangeIndexTakesKey(v) || ArgumentOmitted(call.args, call.argc, 3) || call.args[3].tag != ValBoolean ||
        call.args[3].boolean)
        return 0;
    const i64 rows = i64(limited.lastRow) - limited.firstRow + 1,
              cols = i64(limited.lastColumn) - limited.firstColumn + 1;
    // The extents are computed in 64 bits. An empty rectangle or one too large for an array is
    // left to the caller's conversion, which decides the outcome.
    if (rows < 1 || cols < 1 || ArrayTooLarge(double(rows), double(cols))) return 0;
    double ri;
    // From here a failed check returns 1, because the result already holds the error and the
    // caller must stop. Returning 0 would make it run the array search over an answered call.
    if (!NumberArgument(call.args, 2, call.result, call.ctx, &ri)) return 1;
    i32 row = TruncToI32(ri);
    if (row < 1) return SetErrValue(call.result), 1;
    if (row > rows) return SetErrRef(call.result), 1;
    // The index covers only the first row of the table, the row that holds the keys, so the
    // position it returns is an offset from the first column.
    RangeIndex* x =
        RangeIndexFor(book, sheet, Area{limited.firstRow, limited.firstRow, limited.firstColumn, limited.lastColumn});
    if (x == nullptr) return 0;
    i64 p = RangeIndexFindFirst(x, v);
    if (p < 0) return SetErrNA(call.result), 1;
    ClearValue(call.result);
    // Only the answer's cell is read. For the table B2:E10, row argument 3 and a key found in D2,
    // the offset p is 2, so the cell read is two rows below row 2 and two columns right of column
    // B: D4.
    ReadCellValue(book, sheet, limited.firstRow + row - 1, limited.firstColumn + i32(p), call.result);
    return 1;
}

} // namespace

void FnHLOOKUP(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 3) return SetErrValue(result);
    CellValue* v = &args[0];
    // The lookup value may still be an array after this. It then matches no element by kind and
    // the search ends in #N/A, unlike in the functions that use SingleLookupValue, which reduce an
    // array to one element.
    DerefToValueOrArray(v, ctx);
    if (v->tag == ValError) return CopyValue(result, v);
    CellValue* table = &args[1];
    if (table->tag == ValRefList && table->refs->areas.count != 1) return SetErrNA(result);
    if (table->tag == ValRefList || table->tag == ValArea) {
        SheetArea ref;
        if (!OneAreaReference(table, ctx, &ref, result, ErrNA)) return;
        Area limited = LimitedArea(ref.book, ref.sheet, ref.area);
        // The index and the array built below use the same limited area, so the row check has the
        // same bounds on both paths.
        if (HLookupThroughIndex({args, argc, result, ctx}, ref.book, ref.sheet, limited)) return;
        CellValue arr{};
        AreaToArray(&arr, ref.book, ref.sheet, &limited);
        // The array is built in a local value because the reference in the argument is still its
        // source. The swap puts the array in the argument slot, and clearing the local value then
        // releases the old reference.
        SwapValues(table, &arr);
        ClearValue(&arr);
    }
    if (table->tag == ValError) return CopyValue(result, table);
    if (table->tag != ValArray) return SetErrNA(result);
    double ri;
    if (!NumberArgument(args, 2, result, ctx, &ri)) return;
    // An omitted fourth argument means an approximate match.
    u32 approximate = 1;
    if (!ArgumentOmitted(args, argc, 3)) {
        if (args[3].tag == ValError) return CopyValue(result, &args[3]);
        CoerceValue(&args[3], ValBoolean, ctx);
        if (args[3].tag != ValBoolean)
            return args[3].tag == ValError ? CopyValue(result, &args[3]) : SetErrValue(result);
        approximate = args[3].boolean;
    }
    i32 row = TruncToI32(ri);
    const ValueMatrix* m = table->array;
    if (row < 1) return SetErrValue(result);
    if (u32(row) > m->rows) return SetErrRef(result);
    if (m->columns == 0) return SetErrNA(result);
    i32 cols = i32(m->columns), found = -1;
    if (approximate) {
        // The scan runs from the right and takes the first element of the key's kind that is not
        // greater than the key. The row need not be sorted for it to end. With 1, 3, 5 and key 4
        // it passes 5 and stops at 3, so found is 1.
        if (v->tag == ValNumber || v->tag == ValString || v->tag == ValBoolean)
            for (i32 c = cols - 1; c >= 0 && found < 0; --c) {
                const CellValue* e = m->elements.data[c];
                if (e->tag == v->tag && CompareSameKind(e, v) <= 0) found = c;
            }
    } else {
        // The exact scan runs from the left, so the first of several duplicates wins. Elements are
        // stored row by row, which is why the first row is simply the first cols elements. The
        // kinds must agree, so the text 5 does not match the number 5, and a text key serves as
        // the wildcard pattern.
        for (i32 c = 0; c < cols && found < 0; ++c) {
            const CellValue* e = m->elements.data[c];
            if (e->tag != v->tag) continue;
            if ((v->tag == ValNumber && ApproxEqual(e->number, v->number)) ||
                (v->tag == ValString && WildcardMatch(v->text, e->text)) ||
                (v->tag == ValBoolean && e->boolean == v->boolean))
                found = c;
        }
    }
    if (found < 0) return SetErrNA(result);
    CopyValue(result, ArrayElement(table, u32(row - 1), u32(found)));
}

namespace {

// Element (r, c); a row of an array's tail reads the tail's row.
const CellValue* At(const CellValue* a, i32 r, i32 c) {
    // The last tailRows rows of such an array are equal and are stored once. With 10 rows and a
    // tail of 4, rows 0 to 6 are stored, and a request for row 9 is redirected to row 6. Indexing
    // the elements directly with row 9 would run past their end. The product is taken in 64 bits.
    const ValueMatrix* m = a->array;
    if (m->tailRows && u32(r) > m->rows - m->tailRows) r = i32(m->rows - m->tailRows);
    return m->elements.data[i64(c) + i64(m->columns) * r];
}

// The rows of a search down an array: below the first tail row every row
// is that row again, so a search takes the tail as one run of equal rows.
i32 FirstTailRow(const CellValue* a) {
    // Without a tail this returns the row count, one past the last row, so callers can tell the
    // cases apart by comparing it with the row count. With 10 rows and a tail of 4 it returns 6.
    const ValueMatrix* m = a->array;
    return m->tailRows ? i32(m->rows - m->tailRows) : i32(m->rows);
}

// Brings a search range to an array, clipped to the last used row: 1, or 0
// with the error in result.  Kinds not listed give otherError.
i32 PrepareRange(CellValue* v, const EvalContext* ctx, CellValue* result, u32 otherError) {
    switch (v->tag) {
        case ValRefList: {
            if (v->refs->areas.count != 1) {
                SetErrNA(result);
                return 0;
            }
            SheetSpan span{};
            span.referringBook = ctx->workbook;
            if (!ResolveExternSheet(i32(v->refs->externSheet), &span)) {
                SetErrRef(result);
                return 0;
            }
            if (span.firstSheet != span.lastSheet) {
                SetErrValue(result);
                return 0;
            }
            SheetGrid* g = GridOfSheet(span.book, span.firstSheet);
            if (g) {
                // The clip is written into the argument's own area before the conversion, so
                // unused rows below the data do not become elements. The array's row count can
                // therefore be smaller than the reference's, and callers that need the original
                // height must take it beforehand.
                Area* a = v->refs->areas.data[0];
                i32 rows[2] = {a->firstRow, a->lastRow};
                ClipSpanToLastUsedRow(g, rows);
                a->lastRow = rows[1];
            }
            CoerceValue(v, ValArray, ctx);
            break;
        }
        case ValArea: {
            // A plain area carries no sheet of its own and is taken from the sheet of the formula.
            SheetGrid* g = GridOfSheet(ctx->workbook, ctx->sheet);
            if (g) {
                i32 rows[2] = {v->area->firstRow, v->area->lastRow};
                ClipSpanToLastUsedRow(g, rows);
                v->area->lastRow = rows[1];
            }
            CoerceValue(v, ValArray, ctx);
            break;
        }
        case ValArray: return 1;
        case ValError: CopyValue(result, v); return 0;
        default: SetError(result, otherError); return 0;
    }
    // A conversion that fails leaves something other than an array in the slot, and that value is
    // passed on as the result.
    if (v->tag != ValArray) {
        CopyValue(result, v);
        return 0;
    }
    return 1;
}

// The rectangle PrepareRange would read a reference from, when it would
// read it without an error: 1 with its sheet and the area clipped to the
// last used row.  Anything else (an array, several areas or sheets, an
// area too large for an array) is left to PrepareRange.
i32 IndexableRange(const CellValue* v, const EvalContext* ctx, i32* book, i32* sheet, Area* area) {
    // The work is done on a copy and no error is reported, because a return of 0 must leave the
    // argument intact for PrepareRange to process from the start.
    Area a{};
    if (v->tag == ValRefList) {
        if (v->refs->areas.count != 1) return 0;
        SheetSpan span{};
        span.referringBook = ctx->workbook;
        if (!ResolveExternSheet(i32(v->refs->externSheet), &span) || span.firstSheet != span.lastSheet) return 0;
        a = *v->refs->areas.data[0];
    } else if (v->tag == ValArea) {
        a = *v->area;
    } else {
        return 0;
    }
    if (!ReferenceSheet(v, ctx, book, sheet)) return 0;
    SheetGrid* g = GridOfSheet(*book, *sheet);
    if (g == nullptr) return 0;
    i32 rows[2] = {a.firstRow, a.lastRow};
    ClipSpanToLastUsedRow(g, rows);
    a.lastRow = rows[1];
    NormalizeArea(&a);
    // Clipping can leave no rows at all, for instance when the reference lies wholly below the
    // used rows; such an area is not indexed.
    if (a.lastRow < a.firstRow || a.lastColumn < a.firstColumn ||
        ArrayTooLarge(double(a.lastRow) - a.firstRow + 1, double(a.lastColumn) - a.firstColumn + 1))
        return 0;
    *area = a;
    return 1;
}

// The rectangle an XLOOKUP or XMATCH lookup array is read from, when the
// conversion of the reference would read it whole without an error: its
// sheet, its rows and columns, and the area clipped to the last used row
// (for the index: past the last used row no cell can match).
i32 IndexableWholeRange(const CellValue* v, const EvalContext* ctx, SheetArea* clipped, i32* rows, i32* cols) {
    // Two sizes come out of this: the clipped area for the index, and the full rows and columns
    // for XLOOKUP, which must compare them with the return range. For A1:A100 on a sheet used down
    // to row 10, the clipped area has 10 rows but rows is 100. Only a single row or column
    // qualifies.
    if (!IndexableRange(v, ctx, &clipped->book, &clipped->sheet, &clipped->area)) return 0;
    Area a = v->tag == ValArea ? *v->area : *v->refs->areas.data[0];
    NormalizeArea(&a);
    *rows = a.lastRow - a.firstRow + 1;
    *cols = a.lastColumn - a.firstColumn + 1;
    return !ArrayTooLarge(*rows, *cols) && (*rows == 1 || *cols == 1);
}

// Reduces the lookup value in place to one value: a reference is resolved first, and an array that
// results is replaced by its element for the formula's position. An error goes to the result and 0
// tells the caller to stop.
i32 SingleLookupValue(CellValue* v, const EvalContext* ctx, CellValue* result) {
    DerefToValueOrArray(v, ctx);
    if (v->tag == ValArray) ArrayElementForContext(v, ctx);
    if (v->tag == ValError) {
        CopyValue(result, v);
        return 0;
    }
    return 1;
}

// The first checks of XLOOKUP and XMATCH: a lookup value (args[0], made
// one value) and a lookup array argument.  0 with the error in result.
i32 LookupKeyAndArray(const BodyCall& call) {
    if (call.argc == 0 || call.args[0].tag == ValEmpty) {
        SetErrValue(call.result);
        return 0;
    }
    if (!SingleLookupValue(&call.args[0], call.ctx, call.result)) return 0;
    if (ArgumentOmitted(call.args, call.argc, 1)) {
        SetErrValue(call.result);
        return 0;
    }
    return 1;
}

// Converts the slot in place and drops the fraction toward zero: 2.9 gives 2 and -1.5 gives -1.
// The number stays a double so that callers can check its range before converting it to an
// integer, which a huge value would not survive. Reading the same slot again later finds a number
// already there.
i32 ReadTruncated(CellValue* v, const EvalContext* ctx, CellValue* result, double* x) {
    CoerceValue(v, ValNumber, ctx);
    if (v->tag != ValNumber) {
        CopyValue(result, v);
        return 0;
    }
    *x = std::trunc(v->number);
    return 1;
}

// Only an omitted argument takes the fallback; a given one is converted and may fail, with its
// error in the result.
i32 OptionalTruncated(const BodyCall& call, i32 i, double fallback, double* x) {
    if (ArgumentOmitted(call.args, call.argc, i)) {
        *x = fallback;
        return 1;
    }
    return ReadTruncated(&call.args[i], call.ctx, call.result, x);
}

// Both values must have the same tag, which the callers check first. With wildcard set, the key is
// the pattern and the element the text; without it the texts must be equal apart from case. MATCH,
// LOOKUP and VLOOKUP keep other kinds of key away, so the default case does not decide their
// matches.
i32 EqualSameKind(const CellValue* key, const CellValue* e, i32 wildcard) {
    switch (key->tag) {
        case ValNumber: return ApproxEqual(e->number, key->number);
        case ValString: return wildcard ? WildcardMatch(key->text, e->text) : _wcsicmp(e->text, key->text) == 0;
        case ValBoolean: return e->boolean == key->boolean;
        default: return 1;
    }
}

// An XLOOKUP or XMATCH lookup array, converted whole.
i32 WholeArray(CellValue* v, const EvalContext* ctx, CellValue* result) {
    // An error is not a failure here, unlike in PrepareRange: it becomes a 1 by 1 array holding
    // that error, so the search sees it as an ordinary element. The error is copied out first
    // because SetEmptyArray replaces the contents of the slot.
    if (v->tag == ValError) {
        CellValue e{};
        CopyValue(&e, v);
        SetEmptyArray(v, 1, 1);
        CellValue* slot = NewCellValue();
        if (!slot) {
            ClearValue(&e);
            SetErrNA(result);
            return 0;
        }
        SwapValues(slot, &e);
        CellValueArrayAppend(&v->array->elements, slot);
        return 1;
    }
    // The reference is not clipped to the used rows, so the array's size is that of the reference
    // and can be compared with a return range.
    CoerceValue(v, ValArray, ctx);
    if (v->tag != ValArray) {
        CopyValue(result, v);
        return 0;
    }
    return 1;
}

i32 ReadModes(const BodyCall& call, i32 first, i32* match, i32* search) {
    // Both modes are limited to -3 through 3 before the conversion to an integer, since converting
    // a double that does not fit is undefined. The limits themselves are invalid modes, so 1e300
    // becomes 3 and is still refused by ModesValid. The match mode is read first and its error
    // wins.
    double m = 0, s = 1;
    if (!OptionalTruncated(call, first, 0, &m) || !OptionalTruncated(call, first + 1, 1, &s)) return 0;
    *match = i32(std::fmax(-3, std::fmin(3, m)));
    *search = i32(std::fmax(-3, std::fmin(3, s)));
    return 1;
}

// Kept apart from ReadModes so that callers can put their size checks between the two; XLOOKUP
// reports a bad argument first, then a size mismatch, then an invalid mode. A search mode of 0 is
// refused as well.
i32 ModesValid(i32 match, i32 search) {
    return (match >= -1 && match <= 2) && (search == 1 || search == -1 || search == 2 || search == -2);
}

void AppendCopy(CellValue* array, const CellValue* v) {
    CellValue* e = NewCellValue();
    if (!e) return;
    CopyValue(e, v);
    CellValueArrayAppend(&array->array->elements, e);
}

// A new array of row r (or column c when r < 0) of a.
void PartOfArray(CellValue* result, const CellValue* a, i32 r, i32 c) {
    i32 rows = i32(a->array->rows), cols = i32(a->array->columns);
    if (r >= 0) {
        // A row is copied through At, so a row inside the tail yields the shared stored row.
        SetEmptyArray(result, 1, u32(cols));
        for (i32 j = 0; j < cols; ++j) AppendCopy(result, At(a, r, j));
    } else {
        // A column keeps the array's tail.
        const u32 tail = a->array->tailRows;
        SetEmptyArrayWithTail(result, u32(rows), 1, tail);
        const i32 made = tail ? FirstTailRow(a) + 1 : rows;
        // Only the stored rows are appended: with 10 rows and a tail of 4 that is 7 elements, the
        // last one standing for rows 6 to 9. The element count has to agree with the tail given to
        // SetEmptyArrayWithTail, or At would read the wrong places.
        for (i32 i = 0; i < made; ++i) AppendCopy(result, At(a, i, c));
    }
}

} // namespace

// Tries the range index for an exact match and otherwise scans an array. The scan stops at the
// first equal element; for the sorted types it also stops at the first element beyond the key and
// answers with the last one before it.
void FnMATCH(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    CellValue* key = &args[0];
    if (!SingleLookupValue(key, ctx, result)) return;
    // An exact match in a range of cells: the range's index, when it has one.
    i32 ib = 0, is = 0;
    Area ia{};
    if (IndexableRange(&args[1], ctx, &ib, &is, &ia) &&
        (ia.firstRow == ia.lastRow || ia.firstColumn == ia.lastColumn)) {
        double type = 1;
        // The match type is read before PrepareRange here but after it below. The order of errors
        // does not change, because IndexableRange accepts only references that PrepareRange would
        // read without one.
        if (!OptionalTruncated({args, argc, result, ctx}, 2, 1, &type)) return;
        if (type == 0 && key->tag != ValNumber && key->tag != ValString && key->tag != ValBoolean)
            return SetErrNA(result);
        // Only type 0 can use the index. When the index does not take the key or the range has
        // none, control falls through to the array, and reading the type again is harmless since
        // the slot was already converted.
        if (type == 0 && RangeIndexTakesKey(key)) {
            if (RangeIndex* x = RangeIndexFor(ib, is, ia)) {
                i64 p = RangeIndexFindFirst(x, key);
                if (p < 0) return SetErrNA(result);
                return SetNumber(result, double(p + 1));
            }
        }
    }
    if (!PrepareRange(&args[1], ctx, result, ErrNA)) return;
    double type = 1;
    if (!OptionalTruncated({args, argc, result, ctx}, 2, 1, &type)) return;
    const CellValue* a = &args[1];
    // The array must be a single row or column with at least one element. An element's position in
    // storage is then also its position in the range.
    if ((a->array->rows > 1 && a->array->columns > 1) || a->array->elements.count == 0) {
        SetErrNA(result);
        return;
    }
    i32 best = -1;
    const CellValueArray* el = &a->array->elements;
    // A tail (of a one-column array) is its last element: one run of equal
    // elements from its first row to the last.
    const i32 tailAt = a->array->tailRows ? el->count - 1 : el->count;
    for (i32 i = 0; i < el->count; ++i) {
        const CellValue* e = el->data[i];
        // Elements of another kind are passed over and do not end a sorted search, so a text
        // heading above a column of numbers is ignored.
        if (e->tag != key->tag) continue;
        if (key->tag != ValNumber && key->tag != ValString && key->tag != ValBoolean) {
            if (type != 0) break;
            continue;
        }
        // Equality is tested before order, so for sorted types too the first of several equal
        // elements is the answer: 10, 20, 20, 30 with key 20 gives 2. Wildcards count only for
        // type 0.
        if (EqualSameKind(key, e, type == 0)) {
            best = i;
            break;
        }
        if (type == 0) continue;
        i32 c = CompareSameKind(e, key);
        // A positive type expects ascending order, a negative one descending. For 10, 20, 30 with
        // key 25 and type 1, best moves to 0 and then 1, and 30 ends the loop, giving 2. A
        // candidate in a tail stands for its whole run and takes the last row: with 10 rows and a
        // tail of 4, element 6 sets best to 9 and the result is 10.
        if (type > 0 ? c < 0 : c > 0)
            best = i < tailAt ? i : i32(a->array->rows) - 1;
        else
            break;
    }
    if (best < 0)
        SetErrNA(result);
    else
        SetNumber(result, best + 1);
}

void FnLOOKUP(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    CellValue* key = &args[0];
    if (!SingleLookupValue(key, ctx, result)) return;
    CellValue* range = &args[1];
    // A single number is accepted as a 1 by 1 array. Other plain values give #VALUE!, while an
    // error goes on to PrepareRange, which copies it to the result.
    if (range->tag == ValNumber)
        CoerceValue(range, ValArray, ctx);
    else if (range->tag != ValRefList && range->tag != ValArea && range->tag != ValArray && range->tag != ValError) {
        SetErrValue(result);
        return;
    }
    if (!PrepareRange(range, ctx, result, ErrValue)) return;
    CellValue* res = nullptr;
    // An empty third argument counts as absent, and the result then comes from the searched range
    // itself.
    if (argc > 2 && args[2].tag != ValEmpty) {
        res = &args[2];
        if (res->tag == ValNumber)
            CoerceValue(res, ValArray, ctx);
        else if (res->tag != ValRefList && res->tag != ValArea && res->tag != ValArray && res->tag != ValError) {
            SetErrValue(result);
            return;
        }
        if (!PrepareRange(res, ctx, result, ErrValue)) return;
    }
    // A range wider than it is tall is searched along its first row; any other, a square one
    // included, down its first column.
    i32 rows = i32(range->array->rows), cols = i32(range->array->columns);
    i32 across = rows < cols;
    i32 n = across ? cols : rows;
    // Down a column, the rows of a tail are one run: a candidate there is
    // its last row, a hit its first.
    const i32 tailAt = across ? n : FirstTailRow(range);
    // The whole tail is visited once, through its first row, so the scan covers the stored rows
    // only.
    const i32 scanned = tailAt < n ? tailAt + 1 : n;
    i32 p = -1;
    for (i32 k = 0; k < scanned; ++k) {
        const CellValue* e = across ? At(range, 0, k) : At(range, k, 0);
        if (e->tag != key->tag) continue;
        if (key->tag != ValNumber && key->tag != ValString && key->tag != ValBoolean) continue;
        // For numbers the strict comparison comes first, so an element just below the key stays a
        // candidate and the scan goes on, even where EqualSameKind would call it equal. With 1, 3,
        // 5 and key 4, p becomes 0 and then 1, and 5 reaches the final break, leaving 3 as the
        // match.
        if (key->tag == ValNumber && e->number < key->number) {
            p = k < tailAt ? k : n - 1;
            continue;
        }
        if (EqualSameKind(key, e, 0)) {
            p = k;
            break;
        }
        // Texts and booleans get here only after the equality test, so the first equal one has
        // already ended the scan. An element greater than the key ends it too, which is why the
        // range is expected in ascending order.
        if (key->tag != ValNumber && CompareSameKind(e, key) < 0) {
            p = k < tailAt ? k : n - 1;
            continue;
        }
        break;
    }
    if (p < 0) {
        SetErrNA(result);
        return;
    }
    const CellValue* r = res ? res : range;
    // The result comes from the last column of a tall or square range and from the last row of a
    // wide one. A position past both extents gives 0. This happens when PrepareRange has clipped
    // the result range: a match at p = 7 with only 5 rows by 1 column left has no element to read.
    i32 rr = i32(r->array->rows), rc = i32(r->array->columns);
    if (p >= rr && p >= rc)
        SetZero(result);
    else if (rr >= rc)
        CopyValue(result, At(r, p < rr ? p : rr - 1, rc - 1));
    else
        CopyValue(result, At(r, rr - 1, p < rc ? p : rc - 1));
}

void FnVLOOKUP(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    CellValue* key = &args[0];
    if (!SingleLookupValue(key, ctx, result)) return;
    // An exact lookup in a range of cells: the index of its first column,
    // when it has one, and only the one cell of the answer is read.  The
    // checks before it are those below, in their order.
    i32 ib = 0, is = 0;
    Area ia{};
    if (IndexableRange(&args[1], ctx, &ib, &is, &ia)) {
        double col = 0;
        // Converting the arguments here does not disturb the array search further down: if the
        // index cannot answer, that code converts them again and finds the same values.
        if (!ReadTruncated(&args[2], ctx, result, &col)) return;
        u32 approximate = 1;
        if (!ArgumentOmitted(args, argc, 3)) {
            CoerceValue(&args[3], ValBoolean, ctx);
            if (args[3].tag != ValBoolean) return CopyValue(result, &args[3]);
            approximate = args[3].boolean;
        }
        // The column is checked while still a double, so a value too large for an integer is
        // refused before the conversion below.
        if (col < 1) return SetErrValue(result);
        if (col > double(ia.lastColumn - ia.firstColumn + 1)) return SetErrRef(result);
        if (!approximate && (key->tag == ValNumber || key->tag == ValString || key->tag == ValBoolean) &&
            RangeIndexTakesKey(key)) {
            // The index is built over the first column of the clipped rectangle only, so its
            // position is an offset in rows. For B2:D10, column 3 and a key found in B5, p is 3
            // and the cell read is D5.
            Area keys{ia.firstRow, ia.lastRow, ia.firstColumn, ia.firstColumn};
            if (RangeIndex* x = RangeIndexFor(ib, is, keys)) {
                i64 p = RangeIndexFindFirst(x, key);
                if (p < 0) return SetErrNA(result);
                ClearValue(result);
                ReadCellValue(ib, is, ia.firstRow + i32(p), ia.firstColumn + i32(col) - 1, result);
                return;
            }
        }
    }
    if (!PrepareRange(&args[1], ctx, result, ErrNA)) return;
    double col = 0;
    if (!ReadTruncated(&args[2], ctx, result, &col)) return;
    u32 approximate = 1;
    if (!ArgumentOmitted(args, argc, 3)) {
        CoerceValue(&args[3], ValBoolean, ctx);
        if (args[3].tag != ValBoolean) {
            CopyValue(result, &args[3]);
            return;
        }
        approximate = args[3].boolean;
    }
    const CellValue* t = &args[1];
    i32 rows = i32(t->array->rows), cols = i32(t->array->columns);
    if (col < 1) {
        SetErrValue(result);
        return;
    }
    if (col > cols) {
        SetErrRef(result);
        return;
    }
    i32 c = i32(col) - 1;
    i32 plain = key->tag == ValNumber || key->tag == ValString || key->tag == ValBoolean;
    // The rows of a tail are one run: the search up meets its last row
    // first and then goes on above it, the search down meets its first.
    const i32 scanned = FirstTailRow(t) < rows ? FirstTailRow(t) + 1 : rows;
    if (approximate) {
        // The search runs upward and takes the first key that is not greater than the lookup
        // value, without requiring sorted keys. For 10, 40, 20 and a lookup value of 25 it takes
        // 20 in the third row, where MATCH with type 1 would stop at 40 and answer 1.
        for (i32 r = scanned - 1; r >= 0; --r) {
            const CellValue* e = At(t, r, 0);
            if (e->tag != key->tag || !plain) continue;
            // A boolean must be equal even in an approximate search, so TRUE does not settle for a
            // FALSE above it. HLOOKUP differs here, since it orders booleans.
            i32 take = key->tag == ValBoolean ? e->boolean == key->boolean : CompareSameKind(key, e) >= 0;
            if (take) {
                CopyValue(result, At(t, r, c));
                return;
            }
        }
        SetErrNA(result);
        return;
    }
    // The exact search runs downward, so the first duplicate wins, and a text key may hold
    // wildcards.
    for (i32 r = 0; r < scanned; ++r) {
        const CellValue* e = At(t, r, 0);
        if (e->tag == key->tag && plain && EqualSameKind(key, e, 1)) {
            CopyValue(result, At(t, r, c));
            return;
        }
    }
    SetErrNA(result);
}

// Finds one position p in the lookup array and returns the matching row or column of the return
// argument. A return range stays a reference, cut down to that row or column, instead of being
// read into values.
void FnXLOOKUP(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (!LookupKeyAndArray({args, argc, result, ctx})) return;
    CellValue* key = &args[0];
    // A lookup range of cells that converts without an error is converted
    // only when its index cannot answer.
    i32 laRows = 0, laCols = 0;
    SheetArea indexed;
    const i32 indexable = IndexableWholeRange(&args[1], ctx, &indexed, &laRows, &laCols);
    if (!indexable) {
        if (!WholeArray(&args[1], ctx, result)) return;
        laRows = i32(args[1].array->rows);
        laCols = i32(args[1].array->columns);
    }
    // The return argument is checked only after the lookup array, so an error from converting the
    // latter comes first.
    if (ArgumentOmitted(args, argc, 2)) {
        SetErrValue(result);
        return;
    }
    CellValue* ret = &args[2];
    // A single number, text or boolean as return argument counts as one row and one column.
    i32 rr = 1, rc = 1;
    switch (ret->tag) {
        case ValNumber:
        case ValString:
        case ValBoolean: break;
        case ValRefList: {
            if (ret->refs->areas.count == 0) {
                SetErrValue(result);
                return;
            }
            const Area* a = ret->refs->areas.data[0];
            rr = a->lastRow - a->firstRow + 1;
            rc = a->lastColumn - a->firstColumn + 1;
            break;
        }
        case ValArray:
            rr = i32(ret->array->rows);
            rc = i32(ret->array->columns);
            break;
        case ValArea:
            rr = ret->area->lastRow - ret->area->firstRow + 1;
            rc = ret->area->lastColumn - ret->area->firstColumn + 1;
            break;
        case ValError: CopyValue(result, ret); return;
        default: SetErrValue(result); return;
    }
    i32 match = 0, search = 1;
    if (!ReadModes({args, argc, result, ctx}, 4, &match, &search)) return;
    i32 vertical = laCols == 1;
    // A lookup array of one column needs as many rows as the return argument, and one of a single
    // row needs as many columns. One with several rows and several columns fails in both cases. A
    // single cell counts as vertical, so its return range may be one row of any width.
    if (vertical ? laRows != rr : (laRows != 1 || laCols != rc)) {
        SetErrValue(result);
        return;
    }
    if (!ModesValid(match, search)) {
        SetErrValue(result);
        return;
    }
    // The value -2 means that no search has answered yet, while -1 is an answer: the key is not
    // there. The two must stay distinct, or a key missing from the index would be searched for
    // again in the array.
    i64 found = -2;
    if (indexable && match == 0 && search == 1 &&
        (key->tag == ValNumber || key->tag == ValString || key->tag == ValBoolean))
        if (RangeIndex* x = RangeIndexFor(indexed.book, indexed.sheet, indexed.area))
            found = RangeIndexFindFirstPlain(x, key);
    if (found < -1) {
        // This is the conversion put off above. Without it args[1] would still be a reference,
        // where LookupSearch is given an array in every other case.
        if (indexable && !WholeArray(&args[1], ctx, result)) return;
        found = LookupSearch(key, &args[1], match, search);
    }
    i32 p = i32(found);
    if (p < 0) {
        // The fourth argument replaces #N/A only when nothing was found; errors in the arguments
        // have returned earlier.
        if (argc > 3 && args[3].tag != ValEmpty)
            CopyValue(result, &args[3]);
        else
            SetErrNA(result);
        return;
    }
    // The right-hand sum is evaluated before either assignment, so it uses the old first row or
    // column. With lookup range A2:A10, return range B2:D10 and p = 3, the result is B5:D5.
    auto narrow = [&](Area* a) {
        if (vertical)
            a->firstRow = a->lastRow = a->firstRow + p;
        else
            a->firstColumn = a->lastColumn = a->firstColumn + p;
    };
    switch (ret->tag) {
        case ValArea: {
            Area a = *ret->area;
            narrow(&a);
            SetAreaValue(result, &a);
            return;
        }
        case ValRefList: {
            // The swap moves the whole list, with its sheet, into the result, and the narrowing is
            // then done in place there. The return argument no longer holds the list afterwards.
            SwapValues(result, ret);
            narrow(result->refs->areas.data[0]);
            return;
        }
        case ValArray:
            // PartOfArray takes a row when its row argument is not negative; the -1 asks for
            // column p instead.
            if (vertical)
                PartOfArray(result, ret, p, 0);
            else
                PartOfArray(result, ret, -1, p);
            return;
        default: CopyValue(result, ret); return;
    }
}

void FnXMATCH(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (!LookupKeyAndArray({args, argc, result, ctx})) return;
    CellValue* key = &args[0];
    i32 ir = 0, ic = 0;
    SheetArea indexed;
    // Only a single row or column gets past this test. A two-dimensional range skips to the checks
    // below, which give #VALUE! for it.
    if (IndexableWholeRange(&args[1], ctx, &indexed, &ir, &ic)) {
        // The exact match from the first through the range's index; the
        // checks before it are those below, in their order.
        i32 match = 0, search = 1;
        if (!ReadModes({args, argc, result, ctx}, 2, &match, &search)) return;
        if (!ModesValid(match, search)) return SetErrValue(result);
        if (match == 0 && search == 1 && (key->tag == ValNumber || key->tag == ValString || key->tag == ValBoolean)) {
            if (RangeIndex* x = RangeIndexFor(indexed.book, indexed.sheet, indexed.area)) {
                i64 p = RangeIndexFindFirstPlain(x, key);
                // A result of -1 or more is final: -1 is #N/A, and offset 0 is position 1.
                // Anything lower means the index could not decide, and the array search takes
                // over.
                if (p >= -1) return p < 0 ? SetErrNA(result) : SetNumber(result, double(p + 1));
            }
        }
    }
    if (!WholeArray(&args[1], ctx, result)) return;
    i32 match = 0, search = 1;
    if (!ReadModes({args, argc, result, ctx}, 2, &match, &search)) return;
    if (args[1].array->rows > 1 && args[1].array->columns > 1) {
        SetErrValue(result);
        return;
    }
    if (!ModesValid(match, search)) {
        SetErrValue(result);
        return;
    }
    i32 p = LookupSearch(key, &args[1], match, search);
    if (p < 0)
        SetErrNA(result);
    else
        SetNumber(result, p + 1);
}

// Row and column default to 0, which asks for the whole extent, and the area number to 1. A
// reference gives back a smaller reference, an array gives an element, a row, a column or itself.
void FnINDEX(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double row = 0, col = 0, areaNum = 1;
    if (!OptionalTruncated({args, argc, result, ctx}, 1, 0, &row) ||
        !OptionalTruncated({args, argc, result, ctx}, 2, 0, &col) ||
        !OptionalTruncated({args, argc, result, ctx}, 3, 1, &areaNum))
        return;
    if (areaNum < 1) {
        SetErrValue(result);
        return;
    }
    CellValue* ref = &args[0];
    double rows = 1, cols = 1;
    const Area* chosen = nullptr;
    switch (ref->tag) {
        case ValNumber:
        case ValArray:
        case ValArea:
            // A number, an array or a plain area has just one area to choose from, so a higher
            // area number gives #REF!. A number keeps the size of 1 by 1 set above.
            if (areaNum > 1) {
                SetErrRef(result);
                return;
            }
            if (ref->tag == ValArray) {
                rows = ref->array->rows;
                cols = ref->array->columns;
            } else if (ref->tag == ValArea) {
                chosen = ref->area;
            }
            break;
        case ValRefList: {
            SheetSpan span{};
            span.referringBook = ctx->workbook;
            if (!ResolveExternSheet(i32(ref->refs->externSheet), &span)) {
                SetErrRef(result);
                return;
            }
            if (span.firstSheet != span.lastSheet) {
                SetErrValue(result);
                return;
            }
            // The area number is compared as a double, so the conversion used for the index below
            // stays within the list.
            if (areaNum > ref->refs->areas.count) {
                SetErrRef(result);
                return;
            }
            chosen = ref->refs->areas.data[i32(areaNum) - 1];
            break;
        }
        case ValError: CopyValue(result, ref); return;
        default: SetErrValue(result); return;
    }
    if (chosen) {
        rows = chosen->lastRow - chosen->firstRow + 1;
        cols = chosen->lastColumn - chosen->firstColumn + 1;
    }
    // A single index into one row picks a column, as every other program
    // reads INDEX(A1:C1, 2) and INDEX({1,2,3}, 2); a column given as 0
    // still asks for a row.
    if (rows == 1 && cols > 1 && row > 0 && ArgumentOmitted(args, argc, 2)) {
        // For INDEX(A1:C1, 2) this turns row 2 into column 2 of row 1, giving B1. It has to come
        // before the range check, which would refuse row 2 of a one-row range.
        col = row;
        row = 1;
    }
    // Zero passes this check for both, since it stands for the whole extent; values below 0 or
    // beyond the size give #REF!.
    if (row < 0 || row > rows || col < 0 || col > cols) {
        SetErrRef(result);
        return;
    }
    i32 r = i32(row), c = i32(col);
    auto narrow = [&](Area* a) {
        // A zero leaves that direction at full extent. For B2:D10 with row 3 and column 2 the area
        // becomes C4; with row 3 and column 0 it becomes B4:D4.
        if (r) a->firstRow = a->lastRow = a->firstRow + r - 1;
        if (c) a->firstColumn = a->lastColumn = a->firstColumn + c - 1;
    };
    switch (ref->tag) {
        case ValNumber: SetNumber(result, ref->number); return;
        case ValArea: {
            Area a = *chosen;
            narrow(&a);
            SetAreaValue(result, &a);
            return;
        }
        case ValRefList: {
            Area a = *chosen;
            narrow(&a);
            // The new list has just the narrowed area and keeps the sheet reference of the
            // original, so the result still points to the same sheet.
            SetEmptyRefList(result, ref->refs->externSheet);
            AreaArrayAppendCopy(&result->refs->areas, &a);
            return;
        }
        default:
            // With both indexes given, one element is copied; with only one, a whole row or column
            // is cut out; with neither, the array is returned entire. The subtractions change
            // positions counted from 1 to those At and PartOfArray count from 0.
            if (r && c)
                CopyValue(result, At(ref, r - 1, c - 1));
            else if (r)
                PartOfArray(result, ref, r - 1, 0);
            else if (c)
                PartOfArray(result, ref, -1, c - 1);
            else
                CopyValue(result, ref);
            return;
    }
}
