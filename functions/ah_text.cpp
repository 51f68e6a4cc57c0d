// Text functions from ARRAYTOTEXT to FIXED.
#include "functions/text.h"

#include <cstring>

#include "foundation/buffers.h"
#include "foundation/locale.h"
#include "foundation/numcompare.h"
#include "functions/args.h"
#include "functions/bodies.h"
#include "model/externsheets.h"
#include "model/numfmt.h"
#include "model/qualifiedref.h"
#include "model/valuetext.h"
#include "model/workbook.h"
#include "platform/codepage.h"
#include "platform/wcrt.h"

// These functions join, search, convert and format text for worksheet formulas. Each reads its
// arguments through helpers that convert them in place and, on failure, leave an error in result,
// so the function just returns. Functions that assemble text gather it in a TextBuf, hand it to
// SetString and let the destructor free the buffer. Two functions share the kana and width tables,
// reading them in opposite directions. The list separator and currency symbol come from shared
// locale state.
UINT GetAnsiCodePage() { return GetACP(); }

namespace {

// Owns a string buffer, so the early returns in the functions below release it too.
struct TextBuf {
    StrBuf b{};
    ~TextBuf() { StrBufClear(&b, 1); }
};

// The half-width bases of the voiced and semi-voiced kana, and the width
// pairs {half, full}.
const char16_t KanaVoicedFull[21] = {0x30F4, 0x30AC, 0x30AE, 0x30B0, 0x30B2, 0x30B4, 0x30B6,
                                     0x30B8, 0x30BA, 0x30BC, 0x30BE, 0x30C0, 0x30C2, 0x30C5,
                                     0x30C7, 0x30C9, 0x30D0, 0x30D3, 0x30D6, 0x30D9, 0x30DC};
// Runs parallel to KanaVoicedFull: entry i followed by the mark 0xFF9E spells the full-width
// character at i. The two arrays must keep the same order.
const char16_t KanaVoicedHalf[21] = {0xFF73, 0xFF76, 0xFF77, 0xFF78, 0xFF79, 0xFF7A, 0xFF7B,
                                     0xFF7C, 0xFF7D, 0xFF7E, 0xFF7F, 0xFF80, 0xFF81, 0xFF82,
                                     0xFF83, 0xFF84, 0xFF8A, 0xFF8B, 0xFF8C, 0xFF8D, 0xFF8E};
const char16_t KanaSemiFull[5] = {0x30D1, 0x30D4, 0x30D7, 0x30DA, 0x30DD};
// These five bases also end the voiced table, so only the mark that follows, 0xFF9E or 0xFF9F,
// tells which table applies.
const char16_t KanaSemiHalf[5] = {0xFF8A, 0xFF8B, 0xFF8C, 0xFF8D, 0xFF8E};

struct WidthPair {
    char16_t half, full;
};

// Fixed capacity with a used count; readers must stop at count, because the slots after it are
// zero.
struct WidthTable {
    WidthPair pairs[160];
    i32 count;
};

// Evaluated at compile time, so the table costs no start-up work and its size can be asserted.
constexpr WidthTable MakeWidthPairs() {
    WidthTable t{};
    i32 n = 0;
    // Printable ASCII sits a constant 0xFEE0 below its full-width form: 0x41 pairs with 0xFF21.
    // The backslash is the exception and pairs with 0xFFE5. The space lies outside the loop and
    // has no pair.
    for (char16_t c = 0x21; c <= 0x7E; ++c) t.pairs[n++] = {c, c == 0x5C ? char16_t(0xFFE5) : char16_t(c + 0xFEE0)};
    const char16_t punct[4] = {0x3002, 0x300C, 0x300D, 0x3001};
    for (i32 i = 0; i < 4; ++i) t.pairs[n++] = {char16_t(0xFF61 + i), punct[i]};
    t.pairs[n++] = {0xFF66, 0x30F2};
    const char16_t small[9] = {0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30E3, 0x30E5, 0x30E7, 0x30C3};
    for (i32 i = 0; i < 9; ++i) t.pairs[n++] = {char16_t(0xFF67 + i), small[i]};
    t.pairs[n++] = {0xFF70, 0x30FC};
    const char16_t kana[45] = {0x30A2, 0x30A4, 0x30A6, 0x30A8, 0x30AA, 0x30AB, 0x30AD, 0x30AF, 0x30B1, 0x30B3,
                               0x30B5, 0x30B7, 0x30B9, 0x30BB, 0x30BD, 0x30BF, 0x30C1, 0x30C4, 0x30C6, 0x30C8,
                               0x30CA, 0x30CB, 0x30CC, 0x30CD, 0x30CE, 0x30CF, 0x30D2, 0x30D5, 0x30D8, 0x30DB,
                               0x30DE, 0x30DF, 0x30E0, 0x30E1, 0x30E2, 0x30E4, 0x30E6, 0x30E8, 0x30E9, 0x30EA,
                               0x30EB, 0x30EC, 0x30ED, 0x30EF, 0x30F3};
    // The half-width codes run without a gap from 0xFF71 to 0xFF9D, so the order of the array
    // alone decides the pairing.
    for (i32 i = 0; i < 45; ++i) t.pairs[n++] = {char16_t(0xFF71 + i), kana[i]};
    t.pairs[n++] = {0xFF9E, 0x309B};
    t.pairs[n++] = {0xFF9F, 0x309C};
    t.count = n;
    return t;
}
constexpr WidthTable WidthPairs = MakeWidthPairs();
// 94 ASCII pairs, 4 punctuation marks, 1 + 9 + 1 + 45 kana and 2 sound marks make 156. Adding or
// dropping a pair must change this number.
static_assert(WidthPairs.count == 156);

// Joins the elements in stored order with nothing between them.
void AppendArrayElements(StrBuf* b, const CellValue* arr) {
    const ValueMatrix* m = arr->array;
    for (i32 i = 0; i < m->elements.count; ++i) StrBufAppendValue(b, m->elements.data[i]);
}

}  // namespace

// Works in two passes: the first converts the arguments and adds up their lengths, the second
// appends. A conversion error therefore ends the call before any buffer is reserved.
void FnCONCATENATE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    i32 total = 0;
    for (i32 i = 0; i < argc; ++i) {
        // An empty argument is left unconverted, and the tag test in the second pass then skips
        // it.
        if (args[i].tag == ValEmpty) continue;
        if (!TextArgument(args, i, result, ctx)) return;
        total += i32(wcslen(args[i].text));
    }
    TextBuf t;
    // One reservation for the whole text plus its terminator avoids growing the buffer piece by
    // piece.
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
            // A scalar error is appended like the other scalars and does not end the function,
            // unlike an error from building an array out of a reference list below.
            case ValError: StrBufAppendValue(&t.b, a); break;
            case ValArray: AppendArrayElements(&t.b, a); break;
            case ValArea: {
                SheetGrid* g = GridOfSheet(ctx->workbook, ctx->sheet);
                if (g == nullptr) break;
                // A copy is normalized, so the argument's own area stays as it was passed.
                Area ar = *a->area;
                NormalizeArea(&ar);
                i32 k = 0;
                FindCellIndex(&g->cells, ar.firstRow, ar.firstColumn, &k);
                // Visits stored cells instead of each position in the area, so a whole-column
                // reference costs only what the sheet holds.
                for (; k < g->cells.count; ++k) {
                    Cell* cell = g->cells.data[k];
                    // The cells are ordered by row, so the first one below the area ends the walk.
                    // A column outside the area only skips that cell, because a later row may come
                    // back inside.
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
            // A reference list can span several sheets. The sheets form the outer loop and the
            // areas the inner one, so two sheets with two areas give both areas of the first
            // sheet, then both of the second.
            case ValRefList: {
                SheetSpan span{ctx->workbook, 0, 0, 0};
                if (!ResolveExternSheet(i32(a->refs->externSheet), &span)) return SetErrRef(result);
                Workbook* wb = BookAt(span.book);
                for (i32 s = span.firstSheet; s <= span.lastSheet; ++s) {
                    // Sheet numbers outside the workbook and sheets without a grid add nothing and
                    // raise no error.
                    if (wb == nullptr || s < 0 || s >= wb->sheets.count || !IsGridSheet(wb->sheets.data[s])) continue;
                    for (i32 j = 0; j < a->refs->areas.count; ++j) {
                        CellValue part{};
                        AreaToArray(&part, span.book, s, a->refs->areas.data[j]);
                        if (part.tag == ValError) {
                            // The error moves into result by swapping, and part is then cleared of
                            // whatever result held before.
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
    if (!OptionalNumberArgument(args, argc, 1, result, ctx, 0, &f)) return;
    // The format is truncated before the test, so 1.9 counts as 1.
    i32 format = TruncToI32(f);
    if (format != 0 && format != 1) return SetErrValue(result);
    CoerceValue(&args[0], ValArray, ctx);
    TextBuf t;
    // Rows are split by a semicolon in the braced form, so the column mark must differ from it. It
    // is a comma where the list separator is a comma, ordinary or full-width, and a backslash
    // otherwise.
    char16_t column = (ListSeparator == u',' || ListSeparator == 0xFF0C) ? u',' : u'\\';
    if (format == 1) StrBufAppendChar(&t.b, u'{');
    if (args[0].tag == ValArray) {
        const ValueMatrix* m = args[0].array;
        for (i32 i = 0; i < m->elements.count; ++i) {
            if (i > 0) {
                if (format == 0) {
                    StrBufAppendChar(&t.b, ListSeparator);
                    StrBufAppendChar(&t.b, u' ');
                } else {
                    // An index that is a multiple of the column count starts a new row: with 3
                    // columns, elements 1 and 2 follow a column mark and element 3 a semicolon.
                    // The zero test protects the remainder operation.
                    StrBufAppendChar(&t.b, m->columns != 0 && u32(i) % m->columns != 0 ? column : u';');
                }
            }
            const CellValue* e = m->elements.data[i];
            if (format == 1 && e->tag == ValString) {
                StrBufAppendChar(&t.b, u'"');
                StrBufAppend(&t.b, e->text);
                StrBufAppendChar(&t.b, u'"');
            } else {
                StrBufAppendValue(&t.b, e);
            }
        }
    }
    if (format == 1) StrBufAppendChar(&t.b, u'}');
    SetString(result, StrBufCStr(&t.b));
}

void FnFIND(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (!TextArgument(args, 0, result, ctx) || !TextArgument(args, 1, result, ctx)) return;
    double st;
    if (!OptionalNumberArgument(args, argc, 2, result, ctx, 1, &st)) return;
    i32 start = TruncToI32(st);
    if (start < 1) return SetErrValue(result);
    const char16_t* find = args[0].text;
    const char16_t* within = args[1].text;
    i32 w = i32(wcslen(within));
    // An empty text to search fails here for every start, since start is at least 1.
    if (start > w) return SetErrValue(result);
    if (find[0] == 0) return SetNumber(result, 1);
    const char16_t* p = wcsstr(within + start - 1, find);
    if (p == nullptr) return SetErrValue(result);
    // The position counts from the beginning of the text, not from start: "b" in "abcb" from 3
    // gives 4.
    SetNumber(result, double(p - within + 1));
}

// Same search as FnFIND, but over ANSI text, so start and the answer count bytes.
void FnFINDB(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (!TextArgument(args, 0, result, ctx) || !TextArgument(args, 1, result, ctx)) return;
    double st;
    if (!OptionalNumberArgument(args, argc, 2, result, ctx, 1, &st)) return;
    i32 start = TruncToI32(st);
    // WideToAnsi answers in a shared buffer: keep the first text.
    const char* f = WideToAnsi(ctx->workbook, args[0].text);
    i32 flen = f ? i32(strlen(f)) : 0;
    char* find = nullptr;
    if (!AllocBlock(&find, u32(flen) + 1)) return SetErrValue(result);
    // The extra byte copies the terminator. A failed conversion has length 0 and is searched for
    // as empty text.
    memcpy(find, f ? f : "", size_t(flen) + 1);
    const char* within = WideToAnsi(ctx->workbook, args[1].text);
    if (within == nullptr) within = "";
    i32 w = i32(strlen(within));
    // From here on the outcomes are branches and not returns, so that each of them reaches the
    // FreeBlock at the end.
    if (start < 1 || start > w) SetErrValue(result);
    else if (flen == 0) SetNumber(result, 1);
    else {
        const char* p = strstr(within + start - 1, find);
        if (p == nullptr) SetErrValue(result);
        else SetNumber(result, double(p - within + 1));
    }
    FreeBlock(&find);
}

void FnEXACT(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    if (!TextArgument(args, 0, result, ctx) || !TextArgument(args, 1, result, ctx)) return;
    // Compares code units, so upper and lower case differ.
    SetBoolean(result, wcscmp(args[0].text, args[1].text) == 0);
}

void FnCHAR(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    double x;
    if (!NumberArgument(args, 0, result, ctx, &x)) return;
    i32 n = TruncToI32(x);
    // The number must fit one byte, and 0 is excluded because it would end the string at once.
    if (n < 1 || n > 255) return SetErrValue(result);
    char bytes[2] = {char(n), 0};
    const char16_t* t = AnsiToWide(-1, bytes);
    SetString(result, t ? t : u"");
}

void FnCODE(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    if (!TextArgument(args, 0, result, ctx)) return;
    if (args[0].text[0] == 0) return SetErrValue(result);
    char byte = 0;
    // Converts only the first UTF-16 unit, into a single byte with no terminator.
    WideCharToMultiByte(CP_ACP, 0, args[0].text, 1, &byte, 1, nullptr, nullptr);
    // The unsigned cast keeps codes above 127 positive: byte 0xE9 gives 233, not -23.
    SetNumber(result, double(u8(byte)));
}

void FnCLEAN(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    if (!TextArgument(args, 0, result, ctx)) return;
    TextBuf t;
    for (const char16_t* p = args[0].text; *p; ++p)
        if (!iswctype(*p, _CONTROL)) StrBufAppendChar(&t.b, *p);
    SetString(result, StrBufCStr(&t.b));
}

// Tries the voiced table, then the semi-voiced one, then the plain pairs; done stops the search at
// the first match. What matches nothing, such as kanji, is copied unchanged.
void FnASC(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    if (!TextArgument(args, 0, result, ctx)) return;
    TextBuf t;
    for (const char16_t* p = args[0].text; *p; ++p) {
        char16_t c = *p;
        i32 done = 0;
        for (i32 i = 0; i < 21 && !done; ++i)
            if (KanaVoicedFull[i] == c) {
                // One full-width character becomes two: 0x30AC gives 0xFF76 0xFF9E. The result can
                // therefore be longer than the input.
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
        // Looking one unit ahead stays in bounds, because at the last character n is the
        // terminator.
        char16_t c = s[k], n = s[k + 1];
        i32 done = 0;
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
            // The sound mark was used up together with its base, so it must be stepped over or it
            // would be written again. A mark after a base that cannot take it stays separate:
            // 0xFF71 0xFF9E gives 0x30A2 0x309B.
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

// Zero or negative decimals add not even the point; 3 adds ".000".
void AppendDecimalPart(StrBuf* b, i32 decimals) {
    if (decimals < 1) return;
    StrBufAppendChar(b, u'.');
    for (i32 i = 0; i < decimals; ++i) StrBufAppendChar(b, u'0');
}

// Decimals beyond what a double can show only lengthen the format.
constexpr i32 MaxFormatDecimals = 127;

}  // namespace

void FnFIXED(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double x, d;
    if (!NumberArgument(args, 0, result, ctx, &x) || !OptionalNumberArgument(args, argc, 1, result, ctx, 2, &d))
        return;
    // Digits are grouped unless the third argument is given and true.
    u32 noCommas = 0;
    if (!ArgumentOmitted(args, argc, 2)) {
        if (!BooleanArgument(args, 2, result, ctx)) return;
        noCommas = args[2].boolean;
    }
    i32 decimals = TruncToI32(d);
    // Rounding uses the full count, negative ones included. The format shows no decimals for a
    // count of -2, so any rounding left of the point has to happen here.
    x = RoundToDecimals(x, decimals);
    TextBuf f;
    StrBufAppend(&f.b, noCommas ? u"0" : u"#,##0");
    AppendDecimalPart(&f.b, decimals < MaxFormatDecimals ? decimals : MaxFormatDecimals);
    SetString(result, FormatNumber(nullptr, x, StrBufCStr(&f.b), 0, nullptr));
}

void FnDOLLAR(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double x, d;
    if (!NumberArgument(args, 0, result, ctx, &x) || !OptionalNumberArgument(args, argc, 1, result, ctx, 2, &d))
        return;
    i32 decimals = TruncToI32(d);
    // Here the cap comes before rounding, and the capped count serves both halves of the format.
    if (decimals > MaxFormatDecimals) decimals = MaxFormatDecimals;
    x = RoundToDecimals(x, decimals);
    const char16_t* currency = CurrencySymbol ? CurrencySymbol : u"$";
    TextBuf f;
    StrBufAppend(&f.b, currency);
    StrBufAppend(&f.b, u"#,##0");
    AppendDecimalPart(&f.b, decimals);
    // The second section formats negative numbers in parentheses. With two decimals and a dollar
    // sign the whole format is "$#,##0.00;($#,##0.00)".
    StrBufAppend(&f.b, u";(");
    StrBufAppend(&f.b, currency);
    StrBufAppend(&f.b, u"#,##0");
    AppendDecimalPart(&f.b, decimals);
    StrBufAppendChar(&f.b, u')');
    SetString(result, FormatNumber(nullptr, x, StrBufCStr(&f.b), 0, nullptr));
}

namespace {

// Indexed by digit. Entry 0 is empty because a zero digit is not spoken; the word for zero is
// written separately.
const char16_t* const ThaiDigits[10] = {u"",      u"หนึ่ง", u"สอง", u"สาม", u"สี่",
                                        u"ห้า", u"หก",    u"เจ็ด", u"แปด", u"เก้า"};

// Spells a non-negative number by taking off groups from the largest down, then handling the last
// two digits. For 2345 it writes 2 with the thousand word, 3 with the hundred word, then 45.
void ThaiNumberWords(StrBuf* b, i64 n) {
    struct Group {
        i64 size;
        const char16_t* word;
    };
    static const Group groups[] = {{1000000, u"ล้าน"}, {100000, u"แสน"}, {10000, u"หมื่น"},
                                   {1000, u"พัน"},     {100, u"ร้อย"}};
    i64 rest = n;
    for (const Group& g : groups) {
        if (rest >= g.size) {
            // Below a million the quotient is a single digit. The count of millions can be any
            // size, so recursion spells it in full, with its own millions if needed.
            ThaiNumberWords(b, rest / g.size);
            StrBufAppend(b, g.word);
            rest %= g.size;
            if (g.size == 1000000) {
                // The millions' remainder is written by the same rule.
                if (rest > 0) ThaiNumberWords(b, rest);
                // The call above has already written the remainder; falling through would write
                // its last digits again.
                return;
            }
        }
    }
    i64 t = rest / 10, u = rest % 10;
    if (t != 0) {
        // The tens have irregular forms: 20 uses its own word for two, and 10 has no digit before
        // the ten word. A final one after a ten is also special, so 21 ends differently from 101.
        if (t == 2) StrBufAppend(b, u"ยี่");
        else if (t != 1) StrBufAppend(b, ThaiDigits[t]);
        StrBufAppend(b, u"สิบ");
        if (u >= 1) StrBufAppend(b, u == 1 ? u"เอ็ด" : ThaiDigits[u]);
    } else if (u != 0) {
        StrBufAppend(b, ThaiDigits[u]);
    } else if (n == 0) {
        StrBufAppend(b, u"ศูนย์");
    }
}

}  // namespace

void FnBAHTTEXT(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    double x;
    if (!NumberArgument(args, 0, result, ctx, &x)) return;
    TextBuf t;
    // The minus word goes first and the rest works on the magnitude, so rounding treats both signs
    // alike.
    if (x < 0) {
        StrBufAppend(&t.b, u"ลบ");
        x = -x;
    }
    // The amount in satang; a 64-bit count keeps large amounts exact.
    double cs = x * 100 + 0.5;
    // The limit lies just below 2^53, up to which a double holds each whole number exactly, and
    // well within the 64-bit range.
    if (cs >= 9.0e15) return SetErrNum(result);
    // With the half added above, truncation rounds to the nearest satang: 0.126 becomes 13.1 and
    // then 13.
    i64 c = i64(cs);
    i64 baht = c / 100, satang = c % 100;
    if (satang != 0) {
        // Below one baht the baht part is left out, so 0.25 names satang only. A whole amount,
        // zero included, takes the other branch and its closing word.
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
