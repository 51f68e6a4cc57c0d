// The character functions from LEFT to VALUETOTEXT and their byte twins.
#include <cmath>
#include <cstring>

#include "model/lexer_number.h"
#include "foundation/buffers.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "functions/bodies.h"
#include "functions/bytepattern.h"
#include "functions/frame.h"
#include "functions/criterion.h"
#include "model/coercion.h"
#include "model/numfmt.h"
#include "model/qualifiedref.h"
#include "model/valuetext.h"
#include "platform/wcrt.h"

namespace {

// The longest text a body builds: beyond it the result is #VALUE! rather
// than an exhausted device.
constexpr i64 MaxTextLength = 32767;

// Coerces v in place and returns its own text, so the pointer is borrowed: it must not be freed
// and holds only while v is unchanged. Null means result already has the error; empty text is a
// valid return.
const char16_t* ReadText(CellValue* v, const EvalContext* ctx, CellValue* result) {
    CoerceValue(v, ValString, ctx);
    if (v->tag != ValString) {
        CopyValue(result, v);
        return nullptr;
    }
    return v->text;
}

// A count: the number truncated toward zero; 0 with the error in result.
i32 ReadCount(CellValue* v, const EvalContext* ctx, CellValue* result, double* n) {
    CoerceValue(v, ValNumber, ctx);
    if (v->tag != ValNumber) {
        CopyValue(result, v);
        return 0;
    }
    *n = std::trunc(v->number);
    return 1;
}

i32 OptionalCount(CellValue* args, i32 argc, i32 i, double fallback, const EvalContext* ctx, CellValue* result,
                  double* n) {
    // The fallback is used as given, without the truncation that ReadCount applies to a supplied
    // number.
    if (ArgumentOmitted(args, argc, i)) {
        *n = fallback;
        return 1;
    }
    return ReadCount(&args[i], ctx, result, n);
}

// Copies n code units from t + start. The caller must keep the span inside the text, as nothing is
// checked here.
void SetTextSpan(CellValue* result, const char16_t* t, i64 start, i64 n) {
    StrBuf b{};
    StrBufAppendN(&b, t + start, i32(n));
    // This must come before the clear, because the string lies in the buffer.
    SetString(result, b.count ? StrBufCStr(&b) : u"");
    StrBufClear(&b, 1);
}

// Bytes of text in the workbook's code page, as an owned copy.
char* ToBytes(const EvalContext* ctx, const char16_t* text, i32* n) {
    const char* b = WideToAnsi(ctx->workbook, text);
    // A failed conversion counts as empty text; null is returned only when the allocation fails.
    if (!b) b = "";
    i32 len = i32(strlen(b));
    char* copy = nullptr;
    if (!AllocBlock(&copy, u32(len) + 1)) return nullptr;
    // The copy includes the ending zero and belongs to the caller, who releases it with FreeBlock.
    // Owning it lets Replace and FnSEARCHB hold two converted texts at once, and lets UpperAscii
    // write into it.
    memcpy(copy, b, size_t(len) + 1);
    *n = len;
    return copy;
}

// Takes n bytes from start, adds an ending zero and converts them back with the workbook's code
// page. A span may begin or end inside a multi-byte character, so what appears there is up to
// AnsiToWide.
void SetBytes(CellValue* result, const EvalContext* ctx, const char* bytes, i64 start, i64 n) {
    char* part = nullptr;
    if (!AllocBlock(&part, u32(n) + 1)) {
        SetErrNA(result);
        return;
    }
    memcpy(part, bytes + start, size_t(n));
    part[n] = 0;
    const char16_t* w = AnsiToWide(ctx->workbook, part);
    SetString(result, w ? w : u"");
    FreeBlock(&part);
}

enum CutKind { CutLeft, CutRight };

void Cut(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, CutKind kind, i32 bytes) {
    const char16_t* t = ReadText(&args[0], ctx, result);
    if (!t) return;
    double count = 1;
    if (!OptionalCount(args, argc, 1, 1, ctx, result, &count)) return;
    if (count < 0) {
        SetErrValue(result);
        return;
    }
    if (!bytes) {
        i64 n = i64(wcslen(t));
        // The comparison is made in double before the cast, because a count such as 1e300 does not
        // fit i64. For "hello" with 2 from the right, n is 5, k is 2 and the span starts at 3,
        // giving "lo".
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
    // The same clamp as for characters, but n now counts bytes.
    i64 k = count < double(n) ? i64(count) : n;
    SetBytes(result, ctx, b, kind == CutLeft ? 0 : n - k, k);
    FreeBlock(&b);
}

// Start and count of MID and REPLACE; 0 with the error in result.
i32 StartAndCount(CellValue* args, const EvalContext* ctx, CellValue* result, double* start, double* count) {
    // Start is read first, so its error wins over one in the count. Start is 1-based and must be
    // at least 1, while a count of 0 is allowed.
    if (!ReadCount(&args[1], ctx, result, start) || !ReadCount(&args[2], ctx, result, count)) return 0;
    if (*start < 1 || *count < 0) {
        SetErrValue(result);
        return 0;
    }
    return 1;
}

void Mid(CellValue* args, CellValue* result, const EvalContext* ctx, i32 bytes) {
    const char16_t* t = ReadText(&args[0], ctx, result);
    double start = 0, count = 0;
    if (!t || !StartAndCount(args, ctx, result, &start, &count)) return;
    if (!bytes) {
        double n = double(wcslen(t));
        // Limits the count to what is left of the text: "hello" from 4 for 10 gives min(10, 2) =
        // 2, so "lo". A start beyond the end makes k zero or negative, which gives empty text.
        double k = std::fmin(count, n - start + 1);
        if (k <= 0) SetEmptyString(result);
        else SetTextSpan(result, t, i64(start) - 1, i64(k));
        return;
    }
    i32 n = 0;
    char* b = ToBytes(ctx, t, &n);
    if (!b) {
        SetErrNA(result);
        return;
    }
    // Here s is 0-based and held at n, so a start beyond the end gives a length of 0 and never an
    // offset outside the copy.
    double s = std::fmin(start - 1, double(n));
    double k = count + s > double(n) ? double(n) - s : count;
    SetBytes(result, ctx, b, i64(s), i64(k));
    FreeBlock(&b);
}

void Replace(CellValue* args, CellValue* result, const EvalContext* ctx, i32 bytes) {
    const char16_t* t = ReadText(&args[0], ctx, result);
    double start = 0, count = 0;
    if (!t || !StartAndCount(args, ctx, result, &start, &count)) return;
    const char16_t* nt = ReadText(&args[3], ctx, result);
    if (!nt) return;
    if (!bytes) {
        double n = double(wcslen(t));
        // A start beyond the end is pulled back to n + 1, so the new text is appended. For
        // "abcdef", 3, 2 and "X", s is 3 and k is 2: "ab", then "X", then the rest from index 4
        // give "abXef".
        double s = std::fmin(start, n + 1);
        // The count is cut at the end of the text, which keeps the pointer to the rest at or
        // before its ending zero.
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
    // The second conversion is tried only when the first succeeded, so testing nb alone covers
    // both.
    char* nb = b ? ToBytes(ctx, nt, &nn) : nullptr;
    char* joined = nullptr;
    if (!nb || !AllocBlock(&joined, u32(n + nn) + 1)) {
        FreeBlock(&b);
        FreeBlock(&nb);
        SetErrNA(result);
        return;
    }
    double s = std::fmin(start, double(n) + 1);
    double k = count + s > double(n) + 1 ? double(n) - s + 1 : count;
    // head bytes are kept before the new bytes, and the old text resumes at tail. The clamps above
    // keep head <= tail <= n, so the three copies fit the n + nn + 1 bytes allocated.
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

// Folds only a to z, in place. FnSEARCHB applies it to both pattern and text, which makes the
// search ignore the case of ASCII letters.
void UpperAscii(char* b) {
    for (; *b; ++b)
        if (*b >= 'a' && *b <= 'z') *b = char(*b - 32);
}

}  // namespace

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
    const char16_t* t = ReadText(&args[0], ctx, result);
    if (t) SetNumber(result, double(wcslen(t)));
}

void FnLENB(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    const char16_t* t = ReadText(&args[0], ctx, result);
    if (!t) return;
    const char* b = WideToAnsi(ctx->workbook, t);
    // The count depends on the workbook's code page; a failed conversion gives 0.
    SetNumber(result, b ? double(strlen(b)) : 0);
}

void FnSEARCH(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    const char16_t* f = ReadText(&args[0], ctx, result);
    if (!f) return;
    const char16_t* w = ReadText(&args[1], ctx, result);
    if (!w) return;
    double start = 1;
    if (!OptionalCount(args, argc, 2, 1, ctx, result, &start)) return;
    i64 n = i64(wcslen(w));
    // Checked before the empty pattern, so searching in empty text is an error whatever the
    // pattern is.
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
    // The added star takes up the rest of the text, so the match may end anywhere. "b?d" in
    // "abcde" becomes "b?d*", matches at index 1 and gives 2.
    StrBufAppendChar(&p, u'*');
    const char16_t* pattern = StrBufCStr(&p);
    i64 found = -1;
    // Stops at the first position that matches, so the leftmost hit from start on wins.
    for (i64 i = i64(start) - 1; i < n && found < 0; ++i)
        if (WildcardMatch(pattern, w + i)) found = i;
    StrBufClear(&p, 1);
    if (found < 0) SetErrValue(result);
    else SetNumber(result, double(found + 1));
}

void FnSEARCHB(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    const char16_t* f = ReadText(&args[0], ctx, result);
    if (!f) return;
    const char16_t* w = ReadText(&args[1], ctx, result);
    if (!w) return;
    double start = 1;
    if (!OptionalCount(args, argc, 2, 1, ctx, result, &start)) return;
    i32 fn = 0, wn = 0;
    char* fb = ToBytes(ctx, f, &fn);
    char* wb = fb ? ToBytes(ctx, w, &wn) : nullptr;
    if (!wb) {
        FreeBlock(&fb);
        SetErrNA(result);
        return;
    }
    // Both copies are private to this call, so they can be changed without touching the arguments.
    UpperAscii(fb);
    UpperAscii(wb);
    // From here on each outcome runs down to the two FreeBlock calls; an early return would leak
    // both copies.
    if (start < 1 || start > double(wn)) SetErrValue(result);
    else if (fn == 0) SetNumber(result, 1);
    else {
        i64 found = -1;
        for (i64 i = i64(start) - 1; i < wn && found < 0; ++i)
            if (MatchBytePattern(reinterpret_cast<const u8*>(fb), 0, fn, reinterpret_cast<const u8*>(wb), i32(i), wn))
                found = i;
        if (found < 0) SetErrValue(result);
        else SetNumber(result, double(found + 1));
    }
    FreeBlock(&fb);
    FreeBlock(&wb);
}

void FnSUBSTITUTE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    const char16_t* t = ReadText(&args[0], ctx, result);
    if (!t) return;
    const char16_t* o = ReadText(&args[1], ctx, result);
    if (!o) return;
    const char16_t* nt = ReadText(&args[2], ctx, result);
    if (!nt) return;
    // Zero means replace every occurrence. A caller cannot ask for it directly, as a supplied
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
    // Empty old text returns the text unchanged; in the loop it would match without ever moving i
    // forward.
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
        // The search resumes after the hit, so matches do not overlap: "aaa" holds "aa" once.
        i = hit - t + on;
        // For "a-b-c", "-", "+" and instance 2, the first hit is copied back as it was and the
        // second becomes "+". The loop then ends and the rest is added below, giving "a-b+c".
        if (instance == 0 || double(seen) == instance) {
            StrBufAppend(&b, nt);
            if (instance != 0) break;
        } else {
            StrBufAppendN(&b, hit, i32(on));
        }
        // Ends the work early once the result is already too long. The test after the loop still
        // decides, because the rest of the text counts as well.
        if (b.count > MaxTextLength) break;
    }
    StrBufAppend(&b, t + i);
    if (b.count > MaxTextLength) SetErrValue(result);
    else SetString(result, b.count ? StrBufCStr(&b) : u"");
    StrBufClear(&b, 1);
}

void FnTRIM(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    const char16_t* t = ReadText(&args[0], ctx, result);
    if (!t) return;
    StrBuf b{};
    i32 pendingBlank = 0;
    for (const char16_t* p = t; *p; ++p) {
        if (IsSpaceChar(*p)) {
            // A blank is only remembered, and only once something was written, which drops leading
            // blanks. A run is written as one space when the next character arrives, so trailing
            // blanks never are: "  a   b " gives "a b".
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
    const char16_t* t = ReadText(&args[0], ctx, result);
    if (!t) return;
    SetString(result, t);
    // The change below is made in the string that result holds, so it must be known to be one.
    if (result->tag != ValString) return;
    i32 inWord = 0;
    for (char16_t* p = result->text; *p; ++p) {
        // Any character that is not a letter ends a word, so "it's 2nd" becomes "It'S 2Nd".
        if (iswalpha(*p)) {
            *p = inWord ? char16_t(towlower(*p)) : char16_t(towupper(*p));
            inWord = 1;
        } else {
            inWord = 0;
        }
    }
}

void FnUPPER(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    const char16_t* t = ReadText(&args[0], ctx, result);
    if (!t) return;
    SetString(result, t);
    // Characters are mapped one for one in place, so the length stays the same.
    if (result->tag == ValString)
        for (char16_t* p = result->text; *p; ++p) *p = char16_t(towupper(*p));
}

void FnLOWER(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    const char16_t* t = ReadText(&args[0], ctx, result);
    if (!t) return;
    SetString(result, t);
    if (result->tag == ValString)
        for (char16_t* p = result->text; *p; ++p) *p = char16_t(towlower(*p));
}

void FnREPT(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    const char16_t* t = ReadText(&args[0], ctx, result);
    if (!t) return;
    double count = 0;
    if (!ReadCount(&args[1], ctx, result, &count)) return;
    if (count < 0) {
        SetErrValue(result);
        return;
    }
    i64 n = i64(wcslen(t));
    if (n == 0 || count == 0) {
        SetEmptyString(result);
        return;
    }
    // Multiplied in double, so a huge count cannot overflow. Passing this test also bounds the
    // loop, since n is at least 1.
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
    // The range is tested on the double, before the cast to u32. The surrogates D800 to DFFF are
    // refused because they are halves of a pair and not characters.
    if (v <= 0 || (v >= 0xD800 && v <= 0xDFFF) || v > 0x10FFFF) {
        SetErrValue(result);
        return;
    }
    u32 c = u32(v);
    // Zero-filled with room for a pair and the ending zero.
    char16_t text[3] = {};
    if (c <= 0xFFFF) text[0] = char16_t(c);
    else {
        // Code points above FFFF are split into two units of ten bits each: 1F600 less 10000 is
        // F600, whose high bits 3D give D83D and low bits 200 give DE00.
        text[0] = char16_t(0xD800 + ((c - 0x10000) >> 10));
        text[1] = char16_t(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
    SetString(result, text);
}

void FnUNICODE(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    const char16_t* t = ReadText(&args[0], ctx, result);
    if (!t) return;
    char16_t c = t[0];
    // The reverse of FnUNICHAR: D83D DE00 gives 10000 + 3D * 400 + 200 = 1F600, all in hex. Empty
    // text and a lone half are errors. Reading t[1] stays in bounds, because t[0] is not the
    // ending zero.
    if (!c || (c >= 0xDC00 && c <= 0xDFFF)) SetErrValue(result);
    else if (c < 0xD800 || c >= 0xE000) SetNumber(result, c);
    else if (t[1] >= 0xDC00 && t[1] <= 0xDFFF) SetNumber(result, 0x10000 + (c - 0xD800) * 0x400 + (t[1] - 0xDC00));
    else SetErrValue(result);
}

void FnTEXT(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    // The value is coerced before the format is read, so its error is the one reported when both
    // fail.
    CoerceValue(&args[0], ValNumber, ctx);
    if (args[0].tag != ValNumber) {
        CopyValue(result, &args[0]);
        return;
    }
    const char16_t* f = ReadText(&args[1], ctx, result);
    if (!f) return;
    const char16_t* s = FormatNumber(nullptr, args[0].number, f, 0, nullptr);
    SetString(result, s ? s : u"");
}

void FnVALUE(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    CoerceValue(&args[0], ValNumber, ctx);
    // No test is needed, as the coerced argument is the answer whether it is a number or an error.
    CopyValue(result, &args[0]);
}

void FnNUMBERVALUE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    const char16_t* t = ReadText(&args[0], ctx, result);
    if (!t) return;
    char16_t dec = DecimalSeparator, group = ThousandsSeparator;
    for (i32 k = 1; k <= 2; ++k) {
        // An omitted separator keeps the locale's character. For a given one only the first
        // character counts, and empty text is refused.
        if (ArgumentOmitted(args, argc, k)) continue;
        const char16_t* s = ReadText(&args[k], ctx, result);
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
    // Percent signs are taken off the end and counted, and each one scales the value by 0.01 after
    // parsing: "50%%" gives 0.005.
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
            // With "," as decimal and "." as group, "1.234,5" builds 1, 12, 123, 1234 and then
            // adds 5 / 10, giving 1234.5. Blanks between digits are skipped.
            if (!afterDecimal) value = value * 10 + DigitCharValue(c);
            else {
                value += DigitCharValue(c) / divisor;
                divisor *= 10;
            }
        } else if (c == dec) {
            // A second decimal separator stops the scan. The decimal separator is tested before
            // the group one, so it wins if both are the same character.
            if (afterDecimal) break;
            afterDecimal = 1;
        } else if (c == group) {
            // Group separators may stand anywhere before the decimal separator, but not after it.
            if (afterDecimal) break;
        } else if (!IsSpaceChar(c)) {
            break;
        }
    }
    // Stopping short of end is the sign of a character that did not fit. Blank text never enters
    // the loop and gives 0.
    if (i < end) {
        SetErrValue(result);
        return;
    }
    for (i32 k = 0; k < percents; ++k) value *= 0.01;
    SetNumber(result, value);
}

void FnVALUETOTEXT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double format = 0;
    if (!OptionalCount(args, argc, 1, 0, ctx, result, &format)) return;
    // The format is checked before the value is touched. It was truncated on reading, so 1.9
    // counts as 1.
    if (format != 0 && format != 1) {
        SetErrValue(result);
        return;
    }
    CellValue* v = &args[0];
    DerefToValueOrArray(v, ctx);
    StrBuf b{};
    // Format 1 differs only for text, which it puts in quotes. An empty value adds nothing and
    // gives empty text.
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
    // An array is first reduced to the one element that belongs to the context.
    if (args[0].tag == ValArray) ArrayElementForContext(&args[0], ctx);
    // Errors pass through like text; numbers and other values give empty text.
    if (args[0].tag == ValString || args[0].tag == ValError) CopyValue(result, &args[0]);
    else SetEmptyString(result);
}

void FnUSDOLLAR(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    FnDOLLAR(args, argc, result, ctx);
}
