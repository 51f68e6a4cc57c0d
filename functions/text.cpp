// The text functions: ARRAYTOTEXT to FIXED, and the character functions
// from LEFT to VALUETOTEXT with their byte twins.
#include "functions/text.h"

#include <cmath>
#include <cstring>

#include "foundation/buffers.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "foundation/numcompare.h"
#include "formula/valuewalk.h"
#include "functions/args.h"
#include "functions/bodies.h"
#include "functions/bytepattern.h"
#include "functions/criterion.h"
#include "functions/frame.h"
#include "model/coercion.h"
#include "model/externsheets.h"
#include "model/lexer_number.h"
#include "model/numfmt.h"
#include "model/qualifiedref.h"
#include "model/valuetext.h"
#include "model/workbook.h"
#include "platform/codepage.h"
#include "platform/wcrt.h"

// Implements the worksheet text functions and reports the system's ANSI code page. A body coerces
// its arguments in place, works on the text they then hold, and puts either a string or an error
// in result. Positions and lengths are counted in UTF-16 units, while the byte twins convert to
// the workbook's code page and count bytes there. WideToAnsi answers in a shared buffer, so a body
// that needs two converted texts copies the first before converting the second. Buffers are
// released by TextBuf at the end of the scope or, where a plain StrBuf is used, by hand.
UINT GetAnsiCodePage() { return GetACP(); }

namespace {

// Releases its buffer when the scope ends, so bodies can return early with an error. The pointer
// StrBufCStr gives must be used while the TextBuf is alive.
struct TextBuf {
    StrBuf b{};
    ~TextBuf() { StrBufClear(&b, 1); }
};

// The half-width bases of the voiced and semi-voiced kana, and the width
// pairs {half, full}.
const char16_t KanaVoicedFull[21] = {0x30F4, 0x30AC, 0x30AE, 0x30B0, 0x30B2, 0x30B4, 0x30B6,
                                     0x30B8, 0x30BA, 0x30BC, 0x30BE, 0x30C0, 0x30C2, 0x30C5,
                                     0x30C7, 0x30C9, 0x30D0, 0x30D3, 0x30D6, 0x30D9, 0x30DC};
// Entry i is the base letter of entry i above; base plus the mark U+FF9E makes the voiced letter.
// At index 1, U+FF76 U+FF9E stands for U+30AC.
const char16_t KanaVoicedHalf[21] = {0xFF73, 0xFF76, 0xFF77, 0xFF78, 0xFF79, 0xFF7A, 0xFF7B,
                                     0xFF7C, 0xFF7D, 0xFF7E, 0xFF7F, 0xFF80, 0xFF81, 0xFF82,
                                     0xFF83, 0xFF84, 0xFF8A, 0xFF8B, 0xFF8C, 0xFF8D, 0xFF8E};
const char16_t KanaSemiFull[5] = {0x30D1, 0x30D4, 0x30D7, 0x30DA, 0x30DD};
// Parallel to the table above, with the mark U+FF9F: U+FF8A U+FF9F stands for U+30D1. These five
// bases also occur among the voiced ones, so the mark decides which table applies.
const char16_t KanaSemiHalf[5] = {0xFF8A, 0xFF8B, 0xFF8C, 0xFF8D, 0xFF8E};

struct WidthPair {
    char16_t half, full;
};

// The array has spare room. Entries from count on are zero and must not be searched, so loops stop
// at count.
struct WidthTable {
    WidthPair pairs[160];
    i32 count;
};

constexpr WidthTable MakeWidthPairs() {
    WidthTable t{};
    i32 n = 0;
    // Printable ASCII after the space maps by a fixed distance: 0x41 becomes 0xFF21. 0x5C is the
    // exception and pairs with the full-width yen sign. The space has no pair and passes through
    // unchanged.
    for (char16_t c = 0x21; c <= 0x7E; ++c) t.pairs[n++] = {c, c == 0x5C ? char16_t(0xFFE5) : char16_t(c + 0xFEE0)};
    const char16_t punct[4] = {0x3002, 0x300C, 0x300D, 0x3001};
    // From here the half-width codes run on in sequence while the full-width ones do not, so each
    // list's order supplies the half-width code.
    for (i32 i = 0; i < 4; ++i) t.pairs[n++] = {char16_t(0xFF61 + i), punct[i]};
    t.pairs[n++] = {0xFF66, 0x30F2};
    const char16_t small[9] = {0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30E3, 0x30E5, 0x30E7, 0x30C3};
    for (i32 i = 0; i < 9; ++i) t.pairs[n++] = {char16_t(0xFF67 + i), small[i]};
    t.pairs[n++] = {0xFF70, 0x30FC};
    const char16_t kana[45] = {0x30A2, 0x30A4, 0x30A6, 0x30A8, 0x30AA, 0x30AB, 0x30AD, 0x30AF, 0x30B1,
                               0x30B3, 0x30B5, 0x30B7, 0x30B9, 0x30BB, 0x30BD, 0x30BF, 0x30C1, 0x30C4,
                               0x30C6, 0x30C8, 0x30CA, 0x30CB, 0x30CC, 0x30CD, 0x30CE, 0x30CF, 0x30D2,
                               0x30D5, 0x30D8, 0x30DB, 0x30DE, 0x30DF, 0x30E0, 0x30E1, 0x30E2, 0x30E4,
                               0x30E6, 0x30E8, 0x30E9, 0x30EA, 0x30EB, 0x30EC, 0x30ED, 0x30EF, 0x30F3};
    for (i32 i = 0; i < 45; ++i) t.pairs[n++] = {char16_t(0xFF71 + i), kana[i]};
    t.pairs[n++] = {0xFF9E, 0x309B};
    t.pairs[n++] = {0xFF9F, 0x309C};
    t.count = n;
    return t;
}
constexpr WidthTable WidthPairs = MakeWidthPairs();
// 94 ASCII pairs, 4 punctuation marks, 1 + 9 + 1 + 45 kana and the 2 voicing marks make 156. The
// check fails the build if a list changes length without this count.
static_assert(WidthPairs.count == 156);

// Writes the stored elements without separators. The row of a tail is stored once and so appears
// once; AppendArrayPlaces is the one that repeats it.
void AppendArrayElements(StrBuf* b, const CellValue* arr) {
    const ValueMatrix* m = arr->array;
    for (i32 i = 0; i < m->elements.count; ++i) StrBufAppendValue(b, m->elements.data[i]);
}

// The text of an array with a tail, place by place: the held rows, then the
// text of the tail's row (from the element at tailAt on) once for every row
// of the tail.  The row's text is made by appendRow(buffer, first) with
// first set for the first place of the array.  0 with #NUM! in result when
// the text would pass MaxTailWalk characters.
template <typename AppendRow>
i32 AppendTailRows(StrBuf* b, const ValueMatrix* m, AppendRow appendRow, CellValue* result) {
    TextBuf row;
    appendRow(&row.b, ArrayHeldRows(m) == 0);
    ArrayElementVisits += m->columns;
    if (row.b.count == 0) return 1;
    TextBuf later; // a row after the first of the array
    // The first tail row differs from its repeats only when it is also the first row of the array,
    // with no separator before it. Otherwise one rendering serves all rows.
    if (ArrayHeldRows(m) == 0) appendRow(&later.b, false);
    const TextBuf& again = ArrayHeldRows(m) == 0 ? later : row;
    // The length is worked out in 64 bits before anything is narrowed to i32: 10 held characters
    // and a 3-character row for 1000 rows give 10 + 3 + 3 * 999 = 3010. tailRows must be at least
    // 1, which both callers check, or the subtraction would wrap.
    if (u64(b->count) + u64(row.b.count) + u64(again.b.count) * (m->tailRows - 1) > MaxTailWalk) {
        RefuseArray(result);
        return 0;
    }
    StrBufReserve(b, b->count + row.b.count + again.b.count * i32(m->tailRows - 1) + 1);
    StrBufAppendN(b, row.b.data, row.b.count);
    for (u32 r = 1; r < m->tailRows; ++r) {
        StrBufAppendN(b, again.b.data, again.b.count);
        ArrayElementVisits += m->columns;
    }
    return 1;
}

// CONCAT's text of an array: its elements in the order of its places.
i32 AppendArrayPlaces(StrBuf* b, const CellValue* arr, CellValue* result) {
    const ValueMatrix* m = arr->array;
    if (!m->tailRows) {
        AppendArrayElements(b, arr);
        return 1;
    }
    // Index of the tail row's first stored element: with 2 held rows of 3 columns it is 6, and
    // elements 6 to 8 are the ones repeated.
    const i32 tailAt = i32(ArrayHeldRows(m) * m->columns);
    for (i32 i = 0; i < tailAt; ++i) StrBufAppendValue(b, m->elements.data[i]);
    ArrayElementVisits += u64(tailAt);
    // CONCAT puts nothing between elements, so whether the row is the array's first makes no
    // difference and the flag is ignored.
    auto row = [m, tailAt](StrBuf* out, bool) {
        for (u32 c = 0; c < m->columns; ++c) StrBufAppendValue(out, m->elements.data[tailAt + i32(c)]);
    };
    return AppendTailRows(b, m, row, result);
}

} // namespace

void FnCONCATENATE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    i32 total = 0;
    for (i32 i = 0; i < argc; ++i) {
        // An empty argument is left uncoerced and keeps its tag, which is how the second loop
        // knows to skip it. Every other argument is text once this loop is through, or the
        // function has returned.
        if (args[i].tag == ValEmpty) continue;
        if (!TextArgument(args, i, result, ctx)) return;
        total += i32(wcslen(args[i].text));
    }
    TextBuf t;
    // The first loop exists to find the full length and any error before building; the extra unit
    // is for the terminator.
    StrBufReserve(&t.b, total + 1);
    for (i32 i = 0; i < argc; ++i)
        if (args[i].tag == ValString) StrBufAppend(&t.b, args[i].text);
    SetString(result, StrBufCStr(&t.b));
}

void FnCONCAT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    TextBuf t;
    for (i32 i = 0; i < argc; ++i) {
        CellValue* a = &args[i];
        switch (a->tag) {
            case ValNumber:
            case ValString:
            case ValBoolean:
            // An error passed directly is appended like any other value instead of ending the
            // function.
            case ValError: StrBufAppendValue(&t.b, a); break;
            case ValArray:
                if (!AppendArrayPlaces(&t.b, a, result)) return;
                break;
            case ValArea: {
                SheetGrid* g = GridOfSheet(ctx->workbook, ctx->sheet);
                if (g == nullptr) break;
                // The area is copied before its corners are put in order, so the argument itself
                // stays as it was.
                Area ar = *a->area;
                NormalizeArea(&ar);
                i32 k = 0;
                FindCellIndex(&g->cells, ar.firstRow, ar.firstColumn, &k);
                for (; k < g->cells.count; ++k) {
                    Cell* cell = g->cells.data[k];
                    // Stopping at the first cell past the last row relies on the store being
                    // ordered by row. Only stored cells are visited, so gaps in the area add
                    // nothing.
                    if (cell->row > ar.lastRow) break;
                    if (cell->column < ar.firstColumn || cell->column > ar.lastColumn) continue;
                    CellValue v{};
                    ReadCellValue(ctx->workbook, ctx->sheet, cell->row, cell->column, &v);
                    StrBufAppendValue(&t.b, &v);
                    ClearValue(&v);
                    // Calculating a formula cell may have moved the store.
                    FindCellIndex(&g->cells, cell->row, cell->column, &k);
                    (void)cell;
                }
                break;
            }
            case ValRefList: {
                SheetSpan span{ctx->workbook, 0, 0, 0};
                if (!ResolveExternSheet(i32(a->refs->externSheet), &span)) return SetErrRef(result);
                Workbook* wb = BookAt(span.book);
                // Text comes out sheet by sheet, with all the areas of one sheet before the next
                // sheet. Places in the span that are not grid sheets are passed over.
                for (i32 s = span.firstSheet; s <= span.lastSheet; ++s) {
                    if (wb == nullptr || s < 0 || s >= wb->sheets.count || !IsGridSheet(wb->sheets.data[s])) continue;
                    for (i32 j = 0; j < a->refs->areas.count; ++j) {
                        CellValue part{};
                        AreaToArray(&part, span.book, s, a->refs->areas.data[j]);
                        if (part.tag == ValError) {
                            // An area that cannot be read as an array ends the function. The swap
                            // hands the error to result, and clearing part releases what result
                            // held before.
                            SwapValues(result, &part);
                            ClearValue(&part);
                            return;
                        }
                        if (part.tag == ValArray) AppendArrayElements(&t.b, &part);
                        ClearValue(&part);
                    }
                }
                break;
            }
            default: break;
        }
    }
    SetString(result, StrBufCStr(&t.b));
}

void FnARRAYTOTEXT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double f;
    if (!OptionalNumberArgument({args, argc, result, ctx}, 1, 0, &f)) return;
    i32 format = TruncToI32(f);
    // Format 0 is the plain list and 1 the array-constant form. With a comma as list separator, 1
    // and "a" over 2 and "b" give 1, a, 2, b or {1,"a";2,"b"}.
    if (format != 0 && format != 1) return SetErrValue(result);
    if (args[0].tag == ValRefList || args[0].tag == ValArea) ReferenceToArrayWithTail(&args[0], ctx);
    CoerceValue(&args[0], ValArray, ctx);
    TextBuf t;
    // The braced form separates columns by a comma only if the list separator is an ASCII or
    // full-width comma, and by a backslash otherwise. Rows are split by a semicolon either way.
    char16_t column = (ListSeparator == u',' || ListSeparator == 0xFF0C) ? u',' : u'\\';
    if (format == 1) StrBufAppendChar(&t.b, u'{');
    auto element = [format, column](StrBuf* b, const ValueMatrix* m, i32 i, bool first) {
        if (!first) {
            if (format == 0) {
                StrBufAppendChar(b, ListSeparator);
                StrBufAppendChar(b, u' ');
            } else {
                // An index that is a multiple of the column count starts a row: with 3 columns,
                // elements 1 and 2 follow a column mark and element 3 a semicolon. The tail's
                // first index is such a multiple, so each repeat starts with a semicolon.
                StrBufAppendChar(b, m->columns != 0 && u32(i) % m->columns != 0 ? column : u';');
            }
        }
        const CellValue* e = m->elements.data[i];
        if (format == 1 && e->tag == ValString) {
            StrBufAppendChar(b, u'"');
            StrBufAppend(b, e->text);
            StrBufAppendChar(b, u'"');
        } else {
            StrBufAppendValue(b, e);
        }
    };
    if (args[0].tag == ValArray) {
        const ValueMatrix* m = args[0].array;
        // Without a tail this is the whole array and the repeating step is skipped.
        const i32 tailAt = m->tailRows ? i32(ArrayHeldRows(m) * m->columns) : m->elements.count;
        for (i32 i = 0; i < tailAt; ++i) element(&t.b, m, i, i == 0);
        if (m->tailRows) {
            ArrayElementVisits += u64(tailAt);
            auto row = [&](StrBuf* b, bool first) {
                // The separator is left out only before the very first element of the array, hence
                // both conditions.
                for (u32 c = 0; c < m->columns; ++c) element(b, m, tailAt + i32(c), first && c == 0);
            };
            if (!AppendTailRows(&t.b, m, row, result)) return;
        }
    }
    if (format == 1) StrBufAppendChar(&t.b, u'}');
    SetString(result, StrBufCStr(&t.b));
}

void FnFIND(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (!TextArgument(args, 0, result, ctx) || !TextArgument(args, 1, result, ctx)) return;
    double st;
    if (!OptionalNumberArgument({args, argc, result, ctx}, 2, 1, &st)) return;
    i32 start = TruncToI32(st);
    if (start < 1) return SetErrValue(result);
    const char16_t* find = args[0].text;
    const char16_t* within = args[1].text;
    i32 w = i32(wcslen(within));
    if (start > w) return SetErrValue(result);
    if (find[0] == 0) return SetNumber(result, 1);
    // The range check above keeps this pointer inside the text. The result counts from the start
    // of the whole text, not from start: "b" in "abcb" from 3 is found at 4. Case matters.
    const char16_t* p = wcsstr(within + start - 1, find);
    if (p == nullptr) return SetErrValue(result);
    SetNumber(result, double(p - within + 1));
}

void FnFINDB(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (!TextArgument(args, 0, result, ctx) || !TextArgument(args, 1, result, ctx)) return;
    double st;
    if (!OptionalNumberArgument({args, argc, result, ctx}, 2, 1, &st)) return;
    i32 start = TruncToI32(st);
    // WideToAnsi answers in a shared buffer: keep the first text.
    const char* f = WideToAnsi(ctx->workbook, args[0].text);
    i32 flen = f ? i32(strlen(f)) : 0;
    char* find = nullptr;
    // The copy must exist before the second conversion, which would overwrite the first text. Its
    // size includes the terminator, since strstr needs one.
    if (!AllocBlock(&find, u32(flen) + 1)) return SetErrValue(result);
    memcpy(find, f ? f : "", size_t(flen) + 1);
    const char* within = WideToAnsi(ctx->workbook, args[1].text);
    if (within == nullptr) within = "";
    i32 w = i32(strlen(within));
    if (start < 1 || start > w)
        SetErrValue(result);
    else if (flen == 0)
        SetNumber(result, 1);
    else {
        // Offsets here are bytes of the converted text, so a character that takes two bytes moves
        // later positions by two.
        const char* p = strstr(within + start - 1, find);
        if (p == nullptr)
            SetErrValue(result);
        else
            SetNumber(result, double(p - within + 1));
    }
    // The branches above set result without returning, so the copy is released here whichever one
    // was taken.
    FreeBlock(&find);
}

void FnEXACT(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    if (!TextArgument(args, 0, result, ctx) || !TextArgument(args, 1, result, ctx)) return;
    // Compares unit by unit, so texts that differ only in case are not equal.
    SetBoolean(result, wcscmp(args[0].text, args[1].text) == 0);
}

void FnCHAR(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    double x;
    if (!NumberArgument(args, 0, result, ctx, &x)) return;
    i32 n = TruncToI32(x);
    if (n < 1 || n > 255) return SetErrValue(result);
    // The range check makes the code fit one byte; the second byte ends the string for the
    // conversion.
    char bytes[2] = {char(n), 0};
    const char16_t* t = AnsiToWide(-1, bytes);
    SetString(result, t ? t : u"");
}

void FnCODE(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    if (!TextArgument(args, 0, result, ctx)) return;
    if (args[0].text[0] == 0) return SetErrValue(result);
    char byte = 0;
    WideCharToMultiByte(CP_ACP, 0, args[0].text, 1, &byte, 1, nullptr, nullptr);
    // Going through u8 keeps codes from 128 up positive where char is signed.
    SetNumber(result, double(u8(byte)));
}

void FnCLEAN(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    if (!TextArgument(args, 0, result, ctx)) return;
    TextBuf t;
    for (const char16_t* p = args[0].text; *p; ++p)
        if (!iswctype(*p, _CONTROL)) StrBufAppendChar(&t.b, *p);
    SetString(result, StrBufCStr(&t.b));
}

void FnASC(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    if (!TextArgument(args, 0, result, ctx)) return;
    TextBuf t;
    for (const char16_t* p = args[0].text; *p; ++p) {
        char16_t c = *p;
        // done stops the later tables once one has matched, so a character is written exactly
        // once; one found in no table is copied as it is.
        i32 done = 0;
        for (i32 i = 0; i < 21 && !done; ++i)
            if (KanaVoicedFull[i] == c) {
                // One full-width letter becomes two half-width units, the base and its mark, so
                // the result can be longer than the input.
                StrBufAppendChar(&t.b, KanaVoicedHalf[i]);
                StrBufAppendChar(&t.b, 0xFF9E);
                done = 1;
            }
        for (i32 i = 0; i < 5 && !done; ++i)
            if (KanaSemiFull[i] == c) {
                StrBufAppendChar(&t.b, KanaSemiHalf[i]);
                StrBufAppendChar(&t.b, 0xFF9F);
                done = 1;
            }
        for (i32 i = 0; i < WidthPairs.count && !done; ++i)
            if (WidthPairs.pairs[i].full == c) {
                StrBufAppendChar(&t.b, WidthPairs.pairs[i].half);
                done = 1;
            }
        if (!done) StrBufAppendChar(&t.b, c);
    }
    SetString(result, StrBufCStr(&t.b));
}

void FnDBCS(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    if (!TextArgument(args, 0, result, ctx)) return;
    TextBuf t;
    const char16_t* s = args[0].text;
    for (i32 k = 0; s[k]; ++k) {
        // Looking one unit ahead stays inside the string: c is not the terminator, so n is at
        // worst the terminator itself.
        char16_t c = s[k], n = s[k + 1];
        i32 done = 0;
        // The pair is tried before the single letter, or U+FF76 U+FF9E would come out as a plain
        // letter and a loose mark instead of U+30AC.
        if (n == 0xFF9E)
            for (i32 i = 0; i < 21 && !done; ++i)
                if (KanaVoicedHalf[i] == c) {
                    StrBufAppendChar(&t.b, KanaVoicedFull[i]);
                    done = 1;
                }
        if (n == 0xFF9F)
            for (i32 i = 0; i < 5 && !done; ++i)
                if (KanaSemiHalf[i] == c) {
                    StrBufAppendChar(&t.b, KanaSemiFull[i]);
                    done = 1;
                }
        if (done) {
            // The mark was used up with its base, so it is stepped over. After a base that cannot
            // take it, it gets its own turn instead: U+FF71 U+FF9E becomes U+30A2 U+309B.
            ++k;
            continue;
        }
        for (i32 i = 0; i < WidthPairs.count && !done; ++i)
            if (WidthPairs.pairs[i].half == c) {
                StrBufAppendChar(&t.b, WidthPairs.pairs[i].full);
                done = 1;
            }
        if (!done) StrBufAppendChar(&t.b, c);
    }
    SetString(result, StrBufCStr(&t.b));
}

namespace {

void AppendDecimalPart(StrBuf* b, i32 decimals) {
    // Zero or negative decimals add no decimal point; rounding is done by the caller before the
    // format is applied.
    if (decimals < 1) return;
    StrBufAppendChar(b, u'.');
    for (i32 i = 0; i < decimals; ++i) StrBufAppendChar(b, u'0');
}

// Decimals beyond what a double can show only lengthen the format.
constexpr i32 MaxFormatDecimals = 127;

} // namespace

void FnFIXED(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double x, d;
    if (!NumberArgument(args, 0, result, ctx, &x) || !OptionalNumberArgument({args, argc, result, ctx}, 1, 2, &d))
        return;
    u32 noCommas = 0;
    if (!ArgumentOmitted(args, argc, 2)) {
        if (!BooleanArgument(args, 2, result, ctx)) return;
        noCommas = args[2].boolean;
    }
    i32 decimals = TruncToI32(d);
    // Rounding uses the decimals as given, and only the format length is capped. 1234.567 with 1
    // decimal becomes 1234.6 and is shown through #,##0.0.
    x = RoundDecimal(x, decimals, RoundModeHalfAway);
    TextBuf f;
    StrBufAppend(&f.b, noCommas ? u"0" : u"#,##0");
    AppendDecimalPart(&f.b, decimals < MaxFormatDecimals ? decimals : MaxFormatDecimals);
    SetString(result, FormatNumber(nullptr, x, StrBufCStr(&f.b), 0, nullptr));
}

void FnDOLLAR(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double x, d;
    if (!NumberArgument(args, 0, result, ctx, &x) || !OptionalNumberArgument({args, argc, result, ctx}, 1, 2, &d))
        return;
    i32 decimals = TruncToI32(d);
    // Here the cap comes before rounding, so the rounding and both format sections use the same
    // number of decimals.
    if (decimals > MaxFormatDecimals) decimals = MaxFormatDecimals;
    x = RoundDecimal(x, decimals, RoundModeHalfAway);
    const char16_t* currency = CurrencySymbol ? CurrencySymbol : u"$";
    TextBuf f;
    StrBufAppend(&f.b, currency);
    StrBufAppend(&f.b, u"#,##0");
    AppendDecimalPart(&f.b, decimals);
    // The part after the semicolon formats negative numbers. With 2 decimals and a $ symbol the
    // format is $#,##0.00;($#,##0.00), so -5 appears as ($5.00).
    StrBufAppend(&f.b, u";(");
    StrBufAppend(&f.b, currency);
    StrBufAppend(&f.b, u"#,##0");
    AppendDecimalPart(&f.b, decimals);
    StrBufAppendChar(&f.b, u')');
    SetString(result, FormatNumber(nullptr, x, StrBufCStr(&f.b), 0, nullptr));
}

namespace {

// Indexed by digit. The entry for 0 is empty because zero has a word only when the whole number is
// 0.
const char16_t* const ThaiDigits[10] = {u"", u"หนึ่ง", u"สอง", u"สาม", u"สี่", u"ห้า", u"หก", u"เจ็ด", u"แปด", u"เก้า"};

// Works from the largest group down, writing how many of the group there are and then its word.
// The count is at least 1 in every recursive call, so the word for zero cannot turn up inside a
// larger number.
void ThaiNumberWords(StrBuf* b, i64 n) {
    struct Group {
        i64 size;
        const char16_t* word;
    };
    static const Group groups[] = {{1000000, u"ล้าน"}, {100000, u"แสน"}, {10000, u"หมื่น"}, {1000, u"พัน"}, {100, u"ร้อย"}};
    i64 rest = n;
    for (const Group& g : groups) {
        if (rest >= g.size) {
            // Below a million the count is a single digit. The count of millions can be any size
            // and is spelled by the same rules: 2500000 is 2, the word for million, then 500000.
            ThaiNumberWords(b, rest / g.size);
            StrBufAppend(b, g.word);
            rest %= g.size;
            if (g.size == 1000000) {
                // The millions' remainder is written by the same rule.
                if (rest > 0) ThaiNumberWords(b, rest);
                return;
            }
        }
    }
    i64 t = rest / 10, u = rest % 10;
    if (t != 0) {
        // Twenty has its own word for the 2, and ten is written without a 1 before it.
        if (t == 2)
            StrBufAppend(b, u"ยี่");
        else if (t != 1)
            StrBufAppend(b, ThaiDigits[t]);
        StrBufAppend(b, u"สิบ");
        // A final 1 after a ten takes a special form, as in 11 and 21; in 101 the tens digit is 0
        // and the ordinary word is used.
        if (u >= 1) StrBufAppend(b, u == 1 ? u"เอ็ด" : ThaiDigits[u]);
    } else if (u != 0) {
        StrBufAppend(b, ThaiDigits[u]);
    } else if (n == 0) {
        // The test is on n, not on what remains: 300 also reaches this point with nothing left and
        // must not end in the word for zero.
        StrBufAppend(b, u"ศูนย์");
    }
}

} // namespace

void FnBAHTTEXT(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    double x;
    if (!NumberArgument(args, 0, result, ctx, &x)) return;
    TextBuf t;
    if (x < 0) {
        StrBufAppend(&t.b, u"ลบ");
        // The sign is written as a word first, so adding 0.5 below rounds halves away from zero
        // for negative amounts as well.
        x = -x;
    }
    // The amount in satang; a 64-bit count keeps large amounts exact.
    double cs = x * 100 + 0.5;
    // The bound lies just under 2^53, where a double still holds every whole number, and it is
    // checked before the cast to i64.
    if (cs >= 9.0e15) return SetErrNum(result);
    // The cast drops the fraction, which with the added 0.5 rounds: 1.256 gives 126.1, so 126,
    // that is 1 baht and 26 satang.
    i64 c = i64(cs);
    i64 baht = c / 100, satang = c % 100;
    if (satang != 0) {
        // Under one baht only the satang are written. A whole amount, zero included, takes the
        // other branch and gets the closing word for an exact sum.
        if (baht > 0) {
            ThaiNumberWords(&t.b, baht);
            StrBufAppend(&t.b, u"บาท");
        }
        ThaiNumberWords(&t.b, satang);
        StrBufAppend(&t.b, u"สตางค์");
    } else {
        ThaiNumberWords(&t.b, baht);
        StrBufAppend(&t.b, u"บาทถ้วน");
    }
    SetString(result, StrBufCStr(&t.b));
}

namespace {

// The longest text a body builds: beyond it the result is #VALUE! rather
// than an exhausted device.
constexpr i64 MaxTextLength = 32767;

// A count: the number truncated toward zero; 0 with the error in result.
i32 ReadCount(CellValue* v, const EvalContext* ctx, CellValue* result, double* n) {
    CoerceValue(v, ValNumber, ctx);
    if (v->tag != ValNumber) {
        // The argument is copied as the coercion left it, which passes its error on.
        CopyValue(result, v);
        return 0;
    }
    *n = std::trunc(v->number);
    return 1;
}

i32 OptionalCount(const BodyCall& call, i32 i, double fallback, double* n) {
    if (ArgumentOmitted(call.args, call.argc, i)) {
        *n = fallback;
        return 1;
    }
    return ReadCount(&call.args[i], call.ctx, call.result, n);
}

// Does no range checks: the caller must keep start + n within the text. Callers clamp with the
// text's length first.
void SetTextSpan(CellValue* result, const char16_t* t, i64 start, i64 n) {
    StrBuf b{};
    StrBufAppendN(&b, t + start, i32(n));
    SetString(result, b.count ? StrBufCStr(&b) : u"");
    StrBufClear(&b, 1);
}

// Bytes of text in the workbook's code page, as an owned copy.
char* ToBytes(const EvalContext* ctx, const char16_t* text, i32* n) {
    // Null comes back only when the allocation fails; a text that cannot be converted gives an
    // empty copy of length 0. The caller frees the block. Copying is needed because the next
    // conversion reuses WideToAnsi's buffer.
    const char* b = WideToAnsi(ctx->workbook, text);
    if (!b) b = "";
    i32 len = i32(strlen(b));
    char* copy = nullptr;
    if (!AllocBlock(&copy, u32(len) + 1)) return nullptr;
    memcpy(copy, b, size_t(len) + 1);
    *n = len;
    return copy;
}

void SetBytes(CellValue* result, const EvalContext* ctx, const char* bytes, i64 start, i64 n) {
    char* part = nullptr;
    if (!AllocBlock(&part, u32(n) + 1)) {
        SetErrNA(result);
        return;
    }
    memcpy(part, bytes + start, size_t(n));
    // The slice is cut from the middle of a longer text, so it needs its own terminator before it
    // is converted back.
    part[n] = 0;
    const char16_t* w = AnsiToWide(ctx->workbook, part);
    SetString(result, w ? w : u"");
    FreeBlock(&part);
}

enum CutKind { CutLeft, CutRight };

// Shared by LEFT, RIGHT and their byte twins. kind chooses the end to keep, and a nonzero bytes
// makes all counting happen in the code page's bytes.
void Cut(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, CutKind kind, i32 bytes) {
    const char16_t* t = ArgumentText(args, 0, result, ctx);
    if (!t) return;
    double count = 1;
    if (!OptionalCount({args, argc, result, ctx}, 1, 1, &count)) return;
    if (count < 0) {
        SetErrValue(result);
        return;
    }
    if (!bytes) {
        i64 n = i64(wcslen(t));
        // The comparison is made in double, so a count like 1e300 becomes the text's length
        // without ever being cast. RIGHT of "abcde" with 2 takes k = 2 from index 5 - 2 = 3, which
        // is "de".
        i64 k = count < double(n) ? i64(count) : n;
        SetTextSpan(result, t, kind == CutLeft ? 0 : n - k, k);
        return;
    }
    i32 n = 0;
    char* b = ToBytes(ctx, t, &n);
    if (!b) {
        SetErrNA(result);
        return;
    }
    i64 k = count < double(n) ? i64(count) : n;
    SetBytes(result, ctx, b, kind == CutLeft ? 0 : n - k, k);
    FreeBlock(&b);
}

// Start and count of MID and REPLACE; 0 with the error in result.
i32 StartAndCount(CellValue* args, const EvalContext* ctx, CellValue* result, double* start, double* count) {
    // Start is read before count, so its error is the one reported when both fail.
    if (!ReadCount(&args[1], ctx, result, start) || !ReadCount(&args[2], ctx, result, count)) return 0;
    if (*start < 1 || *count < 0) {
        SetErrValue(result);
        return 0;
    }
    return 1;
}

void Mid(CellValue* args, CellValue* result, const EvalContext* ctx, i32 bytes) {
    const char16_t* t = ArgumentText(args, 0, result, ctx);
    double start = 0, count = 0;
    if (!t || !StartAndCount(args, ctx, result, &start, &count)) return;
    if (!bytes) {
        double n = double(wcslen(t));
        // n - start + 1 units remain from start on. In "abcde", start 4 with count 9 keeps 2,
        // "de", while start 7 leaves -1 and gives empty text.
        double k = std::fmin(count, n - start + 1);
        if (k <= 0)
            SetEmptyString(result);
        else
            SetTextSpan(result, t, i64(start) - 1, i64(k));
        return;
    }
    i32 n = 0;
    char* b = ToBytes(ctx, t, &n);
    if (!b) {
        SetErrNA(result);
        return;
    }
    // s is the zero-based offset, held at the end of the text at most. In 5 bytes, start 4 with
    // count 9 gives s = 3 and k = 5 - 3 = 2.
    double s = std::fmin(start - 1, double(n));
    double k = count + s > double(n) ? double(n) - s : count;
    SetBytes(result, ctx, b, i64(s), i64(k));
    FreeBlock(&b);
}

void Replace(CellValue* args, CellValue* result, const EvalContext* ctx, i32 bytes) {
    const char16_t* t = ArgumentText(args, 0, result, ctx);
    double start = 0, count = 0;
    if (!t || !StartAndCount(args, ctx, result, &start, &count)) return;
    const char16_t* nt = ArgumentText(args, 3, result, ctx);
    if (!nt) return;
    if (!bytes) {
        double n = double(wcslen(t));
        // A start past the end becomes n + 1, which turns the replacement into an append. For
        // "abcde", start 2 and count 3 with "X" give "aXe"; start 9 gives s = 6, k = 0 and
        // "abcdeX".
        double s = std::fmin(start, n + 1);
        double k = count + s > n + 1 ? n - s + 1 : count;
        StrBuf b{};
        StrBufAppendN(&b, t, i32(s - 1));
        StrBufAppend(&b, nt);
        StrBufAppend(&b, t + i64(s - 1 + k));
        SetString(result, b.count ? StrBufCStr(&b) : u"");
        StrBufClear(&b, 1);
        return;
    }
    i32 n = 0, nn = 0;
    char* b = ToBytes(ctx, t, &n);
    // The second copy is tried only if the first was made, so the single test of nb below covers
    // both failures.
    char* nb = b ? ToBytes(ctx, nt, &nn) : nullptr;
    char* joined = nullptr;
    // Enough for both texts whole; removing bytes can only make the result shorter.
    if (!nb || !AllocBlock(&joined, u32(n + nn) + 1)) {
        FreeBlock(&b);
        FreeBlock(&nb);
        SetErrNA(result);
        return;
    }
    double s = std::fmin(start, double(n) + 1);
    double k = count + s > double(n) + 1 ? double(n) - s + 1 : count;
    // head is the number of bytes kept before the change and tail the offset of the first byte
    // kept after it. The clamping keeps tail at n or below, so the last copy length cannot be
    // negative.
    i64 head = i64(s - 1), tail = i64(s - 1 + k);
    memcpy(joined, b, size_t(head));
    memcpy(joined + head, nb, size_t(nn));
    memcpy(joined + head + nn, b + tail, size_t(n - tail));
    joined[head + nn + (n - tail)] = 0;
    const char16_t* w = AnsiToWide(ctx->workbook, joined);
    SetString(result, w ? w : u"");
    FreeBlock(&joined);
    FreeBlock(&b);
    FreeBlock(&nb);
}

// Changes only the bytes from a to z, in place; accented letters and other bytes stay as they are.
void UpperAscii(char* b) {
    for (; *b; ++b)
        if (*b >= 'a' && *b <= 'z') *b = char(*b - 32);
}

} // namespace

// In this group of wrappers the last argument chooses the unit: 0 counts characters, 1 counts
// bytes.
void FnLEFT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    Cut(args, argc, result, ctx, CutLeft, 0);
}
void FnLEFTB(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    Cut(args, argc, result, ctx, CutLeft, 1);
}
void FnRIGHT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    Cut(args, argc, result, ctx, CutRight, 0);
}
void FnRIGHTB(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    Cut(args, argc, result, ctx, CutRight, 1);
}
void FnMID(CellValue* args, i32, CellValue* result, const EvalContext* ctx) { Mid(args, result, ctx, 0); }
void FnMIDB(CellValue* args, i32, CellValue* result, const EvalContext* ctx) { Mid(args, result, ctx, 1); }
void FnREPLACE(CellValue* args, i32, CellValue* result, const EvalContext* ctx) { Replace(args, result, ctx, 0); }
void FnREPLACEB(CellValue* args, i32, CellValue* result, const EvalContext* ctx) { Replace(args, result, ctx, 1); }

void FnLEN(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    const char16_t* t = ArgumentText(args, 0, result, ctx);
    // Counts UTF-16 units, so a character beyond U+FFFF counts as 2. On failure ArgumentText
    // returns null and result is left alone here.
    if (t) SetNumber(result, double(wcslen(t)));
}

void FnLENB(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    const char16_t* t = ArgumentText(args, 0, result, ctx);
    if (!t) return;
    const char* b = WideToAnsi(ctx->workbook, t);
    SetNumber(result, b ? double(strlen(b)) : 0);
}

void FnSEARCH(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    const char16_t* f = ArgumentText(args, 0, result, ctx);
    if (!f) return;
    const char16_t* w = ArgumentText(args, 1, result, ctx);
    if (!w) return;
    double start = 1;
    if (!OptionalCount({args, argc, result, ctx}, 2, 1, &start)) return;
    i64 n = i64(wcslen(w));
    if (start < 1 || start > double(n)) {
        SetErrValue(result);
        return;
    }
    if (!f[0]) {
        SetNumber(result, 1);
        return;
    }
    StrBuf p{};
    StrBufAppend(&p, f);
    // The added star lets the pattern match at the start of what remains, whatever follows. "b?"
    // in "abcd" is tried as "b?*": it fails at index 0, matches "bcd" at index 1, and the result
    // is 2.
    StrBufAppendChar(&p, u'*');
    const char16_t* pattern = StrBufCStr(&p);
    i64 found = -1;
    for (i64 i = i64(start) - 1; i < n && found < 0; ++i)
        if (WildcardMatch(pattern, w + i)) found = i;
    StrBufClear(&p, 1);
    if (found < 0)
        SetErrValue(result);
    else
        SetNumber(result, double(found + 1));
}

void FnSEARCHB(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    const char16_t* f = ArgumentText(args, 0, result, ctx);
    if (!f) return;
    const char16_t* w = ArgumentText(args, 1, result, ctx);
    if (!w) return;
    double start = 1;
    if (!OptionalCount({args, argc, result, ctx}, 2, 1, &start)) return;
    i32 fn = 0, wn = 0;
    char* fb = ToBytes(ctx, f, &fn);
    // Both texts are owned copies, since they are changed to upper case below and must exist at
    // the same time.
    char* wb = fb ? ToBytes(ctx, w, &wn) : nullptr;
    if (!wb) {
        FreeBlock(&fb);
        SetErrNA(result);
        return;
    }
    UpperAscii(fb);
    UpperAscii(wb);
    if (start < 1 || start > double(wn))
        SetErrValue(result);
    else if (fn == 0)
        SetNumber(result, 1);
    else {
        i64 found = -1;
        // Tries each byte offset from start on and stops at the first match. Unlike SEARCH it adds
        // no star to the pattern; the lengths are passed along instead.
        for (i64 i = i64(start) - 1; i < wn && found < 0; ++i)
            if (MatchBytePattern(reinterpret_cast<const u8*>(fb), 0, fn, reinterpret_cast<const u8*>(wb), i32(i), wn))
                found = i;
        if (found < 0)
            SetErrValue(result);
        else
            SetNumber(result, double(found + 1));
    }
    FreeBlock(&fb);
    FreeBlock(&wb);
}

void FnSUBSTITUTE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    const char16_t* t = ArgumentText(args, 0, result, ctx);
    if (!t) return;
    const char16_t* o = ArgumentText(args, 1, result, ctx);
    if (!o) return;
    const char16_t* nt = ArgumentText(args, 2, result, ctx);
    if (!nt) return;
    // 0 stands for replacing every occurrence. It cannot come from the caller, because a given
    // number below 1 is refused.
    double instance = 0;
    if (!ArgumentOmitted(args, argc, 3)) {
        if (!ReadCount(&args[3], ctx, result, &instance)) return;
        if (instance < 1) {
            SetErrValue(result);
            return;
        }
    }
    if (!t[0]) {
        SetEmptyString(result);
        return;
    }
    i64 on = i64(wcslen(o));
    // An empty search text would match everywhere without moving i forward, and the loop below
    // would not end.
    if (on == 0) {
        SetString(result, t);
        return;
    }
    StrBuf b{};
    i64 n = i64(wcslen(t)), i = 0, seen = 0;
    while (i < n) {
        const char16_t* hit = nullptr;
        for (i64 j = i; j + on <= n; ++j)
            if (memcmp(t + j, o, size_t(on) * 2) == 0) {
                hit = t + j;
                break;
            }
        if (!hit) break;
        StrBufAppendN(&b, t + i, i32(hit - (t + i)));
        ++seen;
        // The search goes on after the hit, so matches do not overlap: "aa" occurs once in "aaa".
        i = hit - t + on;
        if (instance == 0 || double(seen) == instance) {
            StrBufAppend(&b, nt);
            if (instance != 0) break;
        } else {
            // An occurrence before the wanted one is put back unchanged. Replacing the second "-"
            // of "a-b-c" by "+" gives "a-b+c".
            StrBufAppendN(&b, hit, i32(on));
        }
        // Once too long, the text can only grow, so the loop stops early and the check at the end
        // gives #VALUE!.
        if (b.count > MaxTextLength) break;
    }
    // Adds whatever follows the last occurrence handled, or the whole text if none was found.
    StrBufAppend(&b, t + i);
    if (b.count > MaxTextLength)
        SetErrValue(result);
    else
        SetString(result, b.count ? StrBufCStr(&b) : u"");
    StrBufClear(&b, 1);
}

void FnTRIM(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    const char16_t* t = ArgumentText(args, 0, result, ctx);
    if (!t) return;
    StrBuf b{};
    i32 pendingBlank = 0;
    for (const char16_t* p = t; *p; ++p) {
        if (IsSpaceChar(*p)) {
            // A blank is only noted here and written when another character follows. Leading
            // blanks are dropped because nothing is written yet, trailing ones because nothing
            // follows: "  a   b " becomes "a b".
            pendingBlank = b.count > 0;
            continue;
        }
        if (pendingBlank) StrBufAppendChar(&b, u' ');
        pendingBlank = 0;
        StrBufAppendChar(&b, *p);
    }
    SetString(result, b.count ? StrBufCStr(&b) : u"");
    StrBufClear(&b, 1);
}

void FnPROPER(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    const char16_t* t = ArgumentText(args, 0, result, ctx);
    if (!t) return;
    SetString(result, t);
    // The letters are changed in place in the result's own text, which exists only if the string
    // was really set.
    if (result->tag != ValString) return;
    i32 inWord = 0;
    for (char16_t* p = ValueTextWritable(result); p != nullptr && *p; ++p) {
        if (iswalpha(*p)) {
            *p = inWord ? char16_t(towlower(*p)) : char16_t(towupper(*p));
            inWord = 1;
        } else {
            // Anything but a letter ends a word, digits and apostrophes included: "bob's 2nd"
            // becomes "Bob'S 2Nd".
            inWord = 0;
        }
    }
}

namespace {

// UPPER and LOWER: the text with every character mapped by change.
template <class Change> void ChangeCase(CellValue* args, CellValue* result, const EvalContext* ctx, Change change) {
    const char16_t* t = ArgumentText(args, 0, result, ctx);
    if (!t) return;
    SetString(result, t);
    // Each unit is replaced by one unit, so the text keeps its length and can be changed in place.
    if (result->tag == ValString)
        for (char16_t* p = ValueTextWritable(result); p != nullptr && *p; ++p) *p = char16_t(change(*p));
}

} // namespace

void FnUPPER(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    ChangeCase(args, result, ctx, [](char16_t c) { return towupper(c); });
}

void FnLOWER(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    ChangeCase(args, result, ctx, [](char16_t c) { return towlower(c); });
}

void FnREPT(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    const char16_t* t = ArgumentText(args, 0, result, ctx);
    if (!t) return;
    double count = 0;
    if (!ReadCount(&args[1], ctx, result, &count)) return;
    if (count < 0) {
        SetErrValue(result);
        return;
    }
    i64 n = i64(wcslen(t));
    // Leaving early for empty text matters: its total length is 0 for any count, so the limit
    // below would let a huge count through to the loop.
    if (n == 0 || count == 0) {
        SetEmptyString(result);
        return;
    }
    // Multiplied as doubles, so a large count cannot overflow. For a 3-character text, 10922
    // repeats make 32766 and pass; 10923 make 32769 and do not.
    if (double(n) * count > double(MaxTextLength)) {
        SetErrValue(result);
        return;
    }
    StrBuf b{};
    for (i64 i = 0; i < i64(count); ++i) StrBufAppendN(&b, t, i32(n));
    SetString(result, StrBufCStr(&b));
    StrBufClear(&b, 1);
}

void FnUNICHAR(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    double v = 0;
    if (!ReadCount(&args[0], ctx, result, &v)) return;
    // Surrogate codes and values beyond U+10FFFF are not characters. The test is made on the
    // double, before the cast to u32.
    if (v <= 0 || (v >= 0xD800 && v <= 0xDFFF) || v > 0x10FFFF) {
        SetErrValue(result);
        return;
    }
    u32 c = u32(v);
    char16_t text[3] = {};
    if (c <= 0xFFFF)
        text[0] = char16_t(c);
    else {
        // Codes above U+FFFF need two units. For U+1F600 the offset is 0xF600, whose upper bits
        // give 0xD83D and whose low ten bits give 0xDE00. The third unit stays 0 as terminator.
        text[0] = char16_t(0xD800 + ((c - 0x10000) >> 10));
        text[1] = char16_t(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
    SetString(result, text);
}

void FnUNICODE(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    const char16_t* t = ArgumentText(args, 0, result, ctx);
    if (!t) return;
    char16_t c = t[0];
    // Empty text has no code, and a low surrogate in first place has lost its partner.
    if (!c || (c >= 0xDC00 && c <= 0xDFFF))
        SetErrValue(result);
    else if (c < 0xD800 || c >= 0xE000)
        SetNumber(result, c);
    else if (t[1] >= 0xDC00 && t[1] <= 0xDFFF)
        SetNumber(result, 0x10000 + (c - 0xD800) * 0x400 + (t[1] - 0xDC00));
    else
        SetErrValue(result);
}

void FnTEXT(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    CoerceValue(&args[0], ValNumber, ctx);
    if (args[0].tag != ValNumber) {
        // What the failed coercion left becomes the answer, before the format text is looked at.
        CopyValue(result, &args[0]);
        return;
    }
    const char16_t* f = ArgumentText(args, 1, result, ctx);
    if (!f) return;
    const char16_t* s = FormatNumber(nullptr, args[0].number, f, 0, nullptr);
    SetString(result, s ? s : u"");
}

void FnVALUE(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    CoerceValue(&args[0], ValNumber, ctx);
    // The coercion does all the work: its number or its error is copied as the answer.
    CopyValue(result, &args[0]);
}

void FnNUMBERVALUE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    const char16_t* t = ArgumentText(args, 0, result, ctx);
    if (!t) return;
    char16_t dec = DecimalSeparator, group = ThousandsSeparator;
    // Argument 1 sets the decimal separator and 2 the group separator, and only the first
    // character of each counts. An omitted one keeps the locale's; one given as empty text is
    // refused.
    for (i32 k = 1; k <= 2; ++k) {
        if (ArgumentOmitted(args, argc, k)) continue;
        const char16_t* s = ArgumentText(args, k, result, ctx);
        if (!s) return;
        if (!s[0]) {
            SetErrValue(result);
            return;
        }
        (k == 1 ? dec : group) = s[0];
    }
    i64 begin = 0, end = i64(wcslen(t));
    while (begin < end && IsSpaceChar(t[begin])) ++begin;
    while (end > begin && IsSpaceChar(t[end - 1])) --end;
    i32 percents = 0;
    // Every trailing percent sign counts, each dividing by 100 at the end: "5%%" is 0.0005.
    while (end > begin && IsPercentChar(t[end - 1])) {
        ++percents;
        --end;
    }
    double value = 0, divisor = 10;
    i32 afterDecimal = 0;
    i64 i = begin;
    for (; i < end; ++i) {
        char16_t c = t[i];
        if (IsDigitChar(c)) {
            if (!afterDecimal)
                value = value * 10 + DigitCharValue(c);
            else {
                // Digits after the separator are added at falling places. With "," as decimal and
                // "." as group separator, "1.234,5" builds 1234 and then adds 5 / 10.
                value += DigitCharValue(c) / divisor;
                divisor *= 10;
            }
        } else if (c == dec) {
            if (afterDecimal) break;
            afterDecimal = 1;
        } else if (c == group) {
            // Group separators are ignored wherever they stand among the whole digits, but one
            // after the decimal separator is an error.
            if (afterDecimal) break;
        } else if (!IsSpaceChar(c)) {
            break;
        }
    }
    // Every break above leaves i short of the end, so this one test catches them all. Blank text
    // runs no loop and gives 0.
    if (i < end) {
        SetErrValue(result);
        return;
    }
    for (i32 k = 0; k < percents; ++k) value *= 0.01;
    SetNumber(result, value);
}

void FnVALUETOTEXT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double format = 0;
    if (!OptionalCount({args, argc, result, ctx}, 1, 0, &format)) return;
    if (format != 0 && format != 1) {
        SetErrValue(result);
        return;
    }
    CellValue* v = &args[0];
    // Replaces a reference by what it refers to, so the tests below see the value itself.
    DerefToValueOrArray(v, ctx);
    StrBuf b{};
    if (format == 1 && v->tag == ValString) {
        StrBufAppendChar(&b, u'"');
        StrBufAppend(&b, v->text);
        StrBufAppendChar(&b, u'"');
    } else if (v->tag != ValEmpty) {
        StrBufAppendValue(&b, v);
    }
    SetString(result, b.count ? StrBufCStr(&b) : u"");
    StrBufClear(&b, 1);
}

void FnT(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    DerefToValueOrArray(&args[0], ctx);
    // An array is first reduced to a single element for the calling context. Text and errors then
    // pass through, and any other value gives empty text.
    if (args[0].tag == ValArray) ArrayElementForContext(&args[0], ctx);
    if (args[0].tag == ValString || args[0].tag == ValError)
        CopyValue(result, &args[0]);
    else
        SetEmptyString(result);
}

void FnUSDOLLAR(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    FnDOLLAR(args, argc, result, ctx);
}
