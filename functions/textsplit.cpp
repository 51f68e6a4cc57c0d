// Cutting text at delimiters and joining values: TEXTAFTER, TEXTBEFORE,
// TEXTSPLIT and TEXTJOIN.
#include <cmath>

#include "foundation/buffers.h"
#include "foundation/locale.h"
#include "formula/valuewalk.h"
#include "functions/args.h"
#include "functions/frame.h"
#include "functions/bodies.h"
#include "model/cellinput.h"
#include "model/coercion.h"
#include "model/externsheets.h"
#include "model/sheetgrid.h"
#include "platform/wcrt.h"

namespace {

// The longest text a body builds: beyond it the result is #VALUE! rather
// than an exhausted device.
constexpr i64 MaxTextLength = 32767;

// Returns 1 with the flag set, or 0 with the error already in result, so callers just return on 0.
// An omitted argument reads as 0. The argument is coerced in place.
i32 ReadFlag(CellValue* args, i32 argc, i32 i, const EvalContext* ctx, CellValue* result, u32* flag) {
    *flag = 0;
    if (ArgumentOmitted(args, argc, i)) return 1;
    CoerceValue(&args[i], ValBoolean, ctx);
    if (args[i].tag != ValBoolean) {
        if (args[i].tag == ValError)
            CopyValue(result, &args[i]);
        else
            SetErrValue(result);
        return 0;
    }
    *flag = args[i].boolean;
    return 1;
}

// Every element of an array value turned into its text in place.
i32 ElementsToText(CellValue* a, const EvalContext* ctx, CellValue* result) {
    for (i32 k = 0; k < a->array->elements.count; k++)
        if (!TextArgument(a->array->elements.data[k], 0, result, ctx)) return 0;
    return 1;
}

// The span goes through a buffer because a piece from the middle of t has no terminator of its own
// for SetString to stop at.
void SetSpan(CellValue* result, const char16_t* t, i32 start, i32 n) {
    StrBuf b{};
    StrBufAppendN(&b, t + start, n);
    SetString(result, b.count ? StrBufCStr(&b) : u"");
    StrBufClear(&b, 1);
}

// The length of the first delimiter, in list order, that t begins with; -1
// when none does.
i32 DelimiterAt(const char16_t* t, i32 rest, const CellValue* delims, u32 ignoreCase) {
    for (i32 k = 0; k < delims->array->elements.count; k++) {
        const char16_t* d = delims->array->elements.data[k]->text;
        i32 n = i32(wcslen(d));
        if (n == 0 || n > rest) continue;
        if ((ignoreCase ? _wcsnicmp(t, d, n) : wcsncmp(t, d, n)) == 0) return n;
    }
    return -1;
}

// Counts the matches first, then walks the text again to the wanted one. A negative instance
// counts from the end. Each failing argument leaves its error in result and ends the call, so the
// order of the checks decides which error is shown.
void TextAround(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, bool after) {
    const char16_t* text = ArgumentText(args, 0, result, ctx);
    if (text == nullptr) return;
    i32 n = i32(wcslen(text));
    CellValue* delims = &args[1];
    CoerceValue(delims, ValArray, ctx);
    if (delims->tag != ValArray) return CopyValue(result, delims);
    if (!ElementsToText(delims, ctx, result)) return;
    double instance = 1;
    if (!ArgumentOmitted(args, argc, 2)) {
        CoerceValue(&args[2], ValNumber, ctx);
        if (args[2].tag != ValNumber) return CopyValue(result, &args[2]);
        // The fraction is dropped before the zero test, so 0.5 is refused just as 0 is.
        instance = std::trunc(args[2].number);
        if (instance == 0) return SetErrValue(result);
    }
    u32 ignoreCase = 0, matchEnd = 0;
    if (!ReadFlag(args, argc, 3, ctx, result, &ignoreCase)) return;
    if (!ReadFlag(args, argc, 4, ctx, result, &matchEnd)) return;
    for (i32 k = 0; k < delims->array->elements.count; k++) {
        // An empty delimiter matches at once, at the start for a positive instance and at the end
        // for a negative one. TEXTAFTER with 1 therefore gives the whole text and TEXTBEFORE with
        // 1 gives an empty one; a negative instance swaps the two.
        if (delims->array->elements.data[k]->text[0] == 0) {
            if ((instance > 0) == after) return SetString(result, text);
            return SetString(result, u"");
        }
    }
    i32 m = 0;
    // The scan moves one character at a time even after a match, so "aa" is found twice in "aaa".
    // The search below steps the same way; if the two differed, m and seen would no longer number
    // the same matches.
    for (i32 p = 0; p < n; p++)
        if (DelimiterAt(text + p, n - p, delims, ignoreCase) >= 0) m++;
    // Compared as doubles before any conversion, so an instance too large for i32 never reaches
    // the casts.
    if (std::fabs(instance) <= m) {
        // Turns an instance from the end into one from the start: with m = 3, -1 becomes 3 and -3
        // becomes 1.
        i32 want = instance < 0 ? i32(m + instance + 1) : i32(instance);
        i32 seen = 0;
        for (i32 p = 0; p < n; p++) {
            i32 d = DelimiterAt(text + p, n - p, delims, ignoreCase);
            if (d < 0 || ++seen != want) continue;
            if (after) return SetSpan(result, text, p + d, n - p - d);
            return SetSpan(result, text, 0, p);
        }
    }
    // With matchEnd the end of the text counts as one more match, or the start when counting
    // backwards. For a text without delimiters m is 0, so instance 1 gives TEXTBEFORE the whole
    // text and TEXTAFTER an empty one.
    if (matchEnd && std::fabs(instance) == m + 1) {
        if ((instance > 0) == after) return SetString(result, u"");
        return SetString(result, text);
    }
    if (argc > 5 && args[5].tag != ValEmpty) return CopyValue(result, &args[5]);
    SetErrNA(result);
}

// A delimiter argument of TEXTSPLIT as an array of texts in place; an
// omitted or empty one becomes an empty value.
i32 ReadSplitDelimiters(CellValue* args, i32 argc, i32 i, const EvalContext* ctx, CellValue* result) {
    if (ArgumentOmitted(args, argc, i)) return 1;
    CellValue* v = &args[i];
    if (v->tag == ValEmpty) return 1;
    if (v->tag == ValString) {
        CoerceValue(v, ValArray, ctx);
        return 1;
    }
    if (v->tag != ValArea && v->tag != ValRefList && v->tag != ValArray) {
        if (v->tag == ValFlowSignal || v->tag == ValError)
            CopyValue(result, v);
        else
            SetErrValue(result);
        return 0;
    }
    CoerceValue(v, ValArray, ctx);
    if (v->tag != ValArray) {
        CopyValue(result, v);
        return 0;
    }
    // Elements must be strings already: a number or an empty element is refused here rather than
    // converted, unlike the delimiters of TextAround. DelimiterAt depends on this check.
    for (i32 k = 0; k < v->array->elements.count; k++) {
        const CellValue* e = v->array->elements.data[k];
        if (e->tag != ValString) {
            if (e->tag == ValError)
                CopyValue(result, e);
            else
                SetErrValue(result);
            return 0;
        }
    }
    return 1;
}

// A delimiter argument that was left empty is not an array and matches nowhere. Case counts in the
// comparison.
i32 SplitMatch(const char16_t* t, i32 rest, const CellValue* delims) {
    if (delims->tag != ValArray) return -1;
    return DelimiterAt(t, rest, delims, 0);
}

// Stores the piece as typed input at (row, col) and empties the buffer.
void TextSplitStorePiece(const EvalContext* ctx, CellValue* out, i32 row, i32 col, StrBuf* piece) {
    CellValue* e = ArrayElement(out, u32(row), u32(col));
    const char16_t* t = piece->count ? StrBufCStr(piece) : u"";
    double number = 0;
    u32 boolean = 0, code = 0;
    i32 kind = ParseCellInput({CurrentLanguage, ctx->workbook, ctx->sheet, ctx->row, ctx->column, 1}, t,
                              {.number = &number, .boolean = &boolean, .errorCode = &code});
    if (kind == CellInputNumber)
        SetNumber(e, number);
    else if (kind == CellInputBoolean)
        SetBoolean(e, boolean);
    else if (kind == CellInputError)
        SetError(e, code);
    else
        SetString(e, t);
    // Cleared last, since t points into the buffer until the value is stored.
    StrBufClear(piece, 0);
}

// The item text of a value for TEXTJOIN, appended to out.
i32 AppendItem(StrBuf* out, const CellValue* v, const EvalContext* ctx, CellValue* result) {
    if (v->tag == ValEmpty) return 1;
    if (v->tag == ValString) {
        StrBufAppend(out, v->text);
        return 1;
    }
    CellValue t{};
    CopyValue(&t, v);
    CoerceValue(&t, ValString, ctx);
    i32 ok = t.tag == ValString;
    if (ok)
        StrBufAppend(out, t.text);
    else
        CopyValue(result, &t);
    ClearValue(&t);
    return ok;
}

// What ignore_empty leaves out: an empty value and an empty text.
bool IsEmptyItem(const CellValue* v) { return v->tag == ValEmpty || (v->tag == ValString && v->text[0] == 0); }

// The text built so far. A delimiter is written after every item, and cut remembers the length
// before the latest one, so the end of the join can remove it: "a,b," has cut 3 and becomes "a,b".
// The delimiters are borrowed from the arguments, while the buffer is released on every return.
struct JoinState {
    StrBuf out{};
    i32 cut = 0;
    CellValue* delims = nullptr;
    u32 ignoreEmpty = 0;
    ~JoinState() { StrBufClear(&out, 1); }
    void Delimiter(i32 position) {
        cut = out.count;
        // A single delimiter serves all positions. With several, a position past the last one adds
        // nothing, though cut has still moved.
        i32 nd = delims->array->columns;
        if (nd == 1)
            StrBufAppend(&out, ArrayElement(delims, 0, 0)->text);
        else if (position < nd)
            StrBufAppend(&out, ArrayElement(delims, 0, u32(position))->text);
    }
};

// The tail's row of m once for every row of the tail, place by place (a
// place's delimiter follows its index in the whole array), until the text
// passes its longest.  A row whose items are all left out adds nothing, and
// neither does one of empty items between empty delimiters.
i32 JoinTailRows(JoinState* s, const ValueMatrix* m, u32 modulus, const EvalContext* ctx, CellValue* result) {
    const i32 tailAt = i32(ArrayHeldRows(m) * m->columns);
    bool left = true, silent = true;
    for (u32 c = 0; c < m->columns; c++) {
        const CellValue* e = m->elements.data[tailAt + i32(c)];
        ++ArrayElementVisits;
        if (s->ignoreEmpty && IsEmptyItem(e)) continue;
        left = false;
        silent &= IsEmptyItem(e);
    }
    if (left) return 1;
    for (u32 c = 0; c < s->delims->array->columns; c++) silent &= ArrayElement(s->delims, 0, c)->text[0] == 0;
    if (silent) {
        s->cut = s->out.count;
        return 1;
    }
    // Widened to 64 bits before multiplying, as the repeated rows can number far more places than
    // elements held.
    const u64 places = u64(m->tailRows) * m->columns;
    for (u64 p = 0; p < places; ++p) {
        // The length limit alone may not end this loop. With the delimiters "" and "," and a
        // one-column range of empty cells that are kept, position 0 is used each time and the text
        // never grows.
        if (p >= MaxTailWalk) {
            RefuseArray(result);
            return 0;
        }
        const CellValue* e = m->elements.data[tailAt + i32(p % m->columns)];
        ++ArrayElementVisits;
        if (s->ignoreEmpty && IsEmptyItem(e)) continue;
        if (!AppendItem(&s->out, e, ctx, result)) return 0;
        s->Delimiter(modulus ? i32((u64(tailAt) + p) % modulus) : 0);
        if (s->out.count > MaxTextLength) return 0;
    }
    return 1;
}

// The elements of an array value; position by index modulo `modulus`.
i32 JoinArray(JoinState* s, const CellValue* a, u32 modulus, const EvalContext* ctx, CellValue* result) {
    const ValueMatrix* m = a->array;
    const i32 tailAt = m->tailRows ? i32(ArrayHeldRows(m) * m->columns) : m->elements.count;
    for (i32 k = 0; k < tailAt; k++) {
        const CellValue* e = a->array->elements.data[k];
        if (s->ignoreEmpty && IsEmptyItem(e)) continue;
        if (!AppendItem(&s->out, e, ctx, result)) return 0;
        s->Delimiter(modulus ? i32(u32(k) % modulus) : 0);
        if (s->out.count > MaxTextLength) return 0;
    }
    return m->tailRows ? JoinTailRows(s, m, modulus, ctx, result) : 1;
}

} // namespace

void FnTEXTAFTER(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    TextAround(args, argc, result, ctx, true);
}

void FnTEXTBEFORE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    TextAround(args, argc, result, ctx, false);
}

// Runs over the text twice: the first pass only measures the rows and the widest row, the second
// stores the pieces. Both must test row delimiters before column delimiters and treat dropped
// pieces alike, or a piece would land outside the array.
void FnTEXTSPLIT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    const char16_t* text = ArgumentText(args, 0, result, ctx);
    if (text == nullptr) return;
    i32 n = i32(wcslen(text));
    if (!ReadSplitDelimiters(args, argc, 1, ctx, result)) return;
    if (!ReadSplitDelimiters(args, argc, 2, ctx, result)) return;
    u32 drop = 0;
    if (!ReadFlag(args, argc, 3, ctx, result, &drop)) return;
    bool padGiven = !ArgumentOmitted(args, argc, 4);
    if (padGiven) DerefToValueOrArray(&args[4], ctx);
    if (padGiven) ExpandArrayTail(&args[4]);
    const CellValue* cols = argc > 1 ? &args[1] : nullptr;
    const CellValue* rowsD = argc > 2 ? &args[2] : nullptr;
    auto match = [&](const CellValue* d, i32 p) { return d == nullptr ? -1 : SplitMatch(text + p, n - p, d); };
    i32 rows = 1, columns = 1, widest = 1, pieceLen = 0;
    for (i32 p = 0; p < n;) {
        i32 d = match(rowsD, p);
        if (d > 0) {
            rows++;
            columns = 1;
            pieceLen = 0;
            p += d;
        } else if ((d = match(cols, p)) > 0) {
            // With drop set, an empty piece takes no column: "a,,b" split at "," needs 2 columns
            // instead of 3.
            if (!(drop && pieceLen == 0)) columns++;
            pieceLen = 0;
            p += d;
        } else {
            pieceLen++;
            p++;
        }
        if (columns > widest) widest = columns;
    }
    if (rows > SheetRows || widest > SheetColumns) return SetErrValue(result);
    CellValue out{};
    SetEmptyArray(&out, u32(rows), u32(widest));
    // Every element starts out empty, which later marks the places no piece reached. The product
    // is taken in 64 bits, and the count is checked afterwards in case the array could not be
    // filled.
    for (i64 k = 0; k < i64(rows) * widest; k++) CellValueArrayAppend(&out.array->elements, NewCellValue());
    if (out.array->elements.count != i64(rows) * widest) {
        ClearValue(&out);
        return SetErrValue(result);
    }
    StrBuf piece{};
    i32 row = 0, col = 0;
    for (i32 p = 0; p < n;) {
        i32 d = match(rowsD, p);
        if (d > 0) {
            if (!(drop && piece.count == 0)) TextSplitStorePiece(ctx, &out, row, col, &piece);
            row++;
            col = 0;
            p += d;
        } else if ((d = match(cols, p)) > 0) {
            if (!(drop && piece.count == 0)) {
                TextSplitStorePiece(ctx, &out, row, col, &piece);
                col++;
            }
            p += d;
        } else {
            StrBufAppendChar(&piece, text[p]);
            p++;
        }
    }
    // The last piece has no delimiter after it, so the loop leaves it in the buffer.
    if (!(drop && piece.count == 0)) TextSplitStorePiece(ctx, &out, row, col, &piece);
    StrBufClear(&piece, 1);
    for (i32 k = 0; k < out.array->elements.count; k++) {
        CellValue* e = out.array->elements.data[k];
        if (e->tag != ValEmpty) continue;
        if (padGiven)
            CopyValue(e, &args[4]);
        else
            SetErrNA(e);
    }
    // The array passes to result by plain assignment, so out must not be cleared after this.
    ClearValue(result);
    *result = out;
}

// Appends each argument's items with a delimiter behind each, then cuts off the last delimiter.
// Only the first row of the delimiter array is converted to text and used.
void FnTEXTJOIN(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    JoinState s;
    CoerceValue(&args[0], ValArray, ctx);
    if (args[0].tag != ValArray) return CopyValue(result, &args[0]);
    for (u32 c = 0; c < args[0].array->columns; c++)
        if (!TextArgument(ArrayElement(&args[0], 0, c), 0, result, ctx)) return;
    s.delims = &args[0];
    CoerceValue(&args[1], ValBoolean, ctx);
    if (args[1].tag != ValBoolean) return args[1].tag == ValError ? CopyValue(result, &args[1]) : SetErrValue(result);
    s.ignoreEmpty = args[1].boolean;
    for (i32 i = 2; i < argc; i++) {
        CellValue* v = &args[i];
        // Serves as a marker: a tag other than ValEmpty after the switch means a helper stored an
        // error, which ends the join.
        result->tag = ValEmpty;
        switch (v->tag) {
            case ValEmpty:
                if (s.ignoreEmpty) break;
                // A kept empty argument adds only its delimiter, so "a", an empty one and "b" join
                // to "a,,b".
                s.Delimiter(0);
                break;
            case ValNumber:
            case ValString:
            case ValBoolean:
            case ValError:
                if (s.ignoreEmpty && IsEmptyItem(v)) break;
                if (!AppendItem(&s.out, v, ctx, result)) return;
                s.Delimiter(0);
                break;
            case ValArray:
                if (!JoinArray(&s, v, v->array->rows, ctx, result)) break;
                break;
            case ValRefList: {
                SheetSpan span{ctx->workbook, 0, 0, 0};
                if (!ResolveExternSheet(i32(v->refs->externSheet), &span)) return SetErrRef(result);
                for (i32 sh = span.firstSheet; sh <= span.lastSheet; sh++) {
                    SheetGrid* g = GridOfSheet(span.book, sh);
                    if (g == nullptr) continue;
                    for (i32 k = 0; k < v->refs->areas.count; k++) {
                        Area a = *v->refs->areas.data[k];
                        NormalizeArea(&a);
                        i32 rows[2] = {a.firstRow, a.lastRow};
                        // Keeps a reference to whole columns from being read to the bottom of the
                        // sheet. Rows clipped off add no delimiters either, even when empty items
                        // are kept. The clipped range can end before it starts, hence the test
                        // that follows.
                        ClipSpanToLastUsedRow(g, rows);
                        a.lastRow = rows[1];
                        if (a.lastRow < a.firstRow) continue;
                        CellValue arr{};
                        AreaToArray(&arr, span.book, sh, &a);
                        i32 ok = arr.tag == ValArray ? JoinArray(&s, &arr, arr.array->columns, ctx, result) : 0;
                        if (arr.tag != ValArray) CopyValue(result, &arr);
                        ClearValue(&arr);
                        if (!ok) break;
                    }
                    // The inner break leaves only the loop over areas, so an error or an overlong
                    // text has to stop the loop over sheets here.
                    if (result->tag != ValEmpty || s.out.count > MaxTextLength) break;
                }
                break;
            }
            case ValArea: {
                Area a = *v->area;
                NormalizeArea(&a);
                // Both loops watch the length, so a large area stops being read soon after the
                // text passes the limit.
                for (i32 r = a.firstRow; r <= a.lastRow && s.out.count <= MaxTextLength; r++) {
                    for (i32 c = a.firstColumn; c <= a.lastColumn && s.out.count <= MaxTextLength; c++) {
                        CellValue cell{};
                        ReadCellValue(ctx->workbook, ctx->sheet, r, c, &cell);
                        if (s.ignoreEmpty && IsEmptyItem(&cell)) {
                            ClearValue(&cell);
                            continue;
                        }
                        i32 ok = AppendItem(&s.out, &cell, ctx, result);
                        ClearValue(&cell);
                        if (!ok) return;
                        // The column picks the delimiter. Cells 1 to 6 in two rows of three, with
                        // the delimiters ",", "," and ";", give "1,2,3;4,5,6;", and the last ";"
                        // is cut at the end.
                        s.Delimiter(c - a.firstColumn);
                    }
                }
                break;
            }
            default: return SetErrValue(result);
        }
        if (result->tag != ValEmpty) return;
        if (s.out.count > MaxTextLength) return SetErrValue(result);
    }
    if (argc < 3) return SetString(result, u"");
    // Drops the delimiter written after the last item.
    StrBufTruncate(&s.out, s.cut);
    SetString(result, s.out.count ? StrBufCStr(&s.out) : u"");
}
