// Number bases (the X2Y conversions, OCT2DEC, OCT2BIN and OCT2HEX among
// them), Roman numerals and bit operations.
#include "functions/bases.h"

#include <cmath>

#include "functions/args.h"
#include "functions/bodies.h"
#include "platform/wcrt.h"

namespace {

// A digit's value is its index here, which allows radices up to 36.
const char16_t Alphabet[] = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Collects the digits from the lowest up and then reverses them: 10 in radix 2 is gathered as 0,
// 1, 0, 1 and written as 1010. The do loop gives zero its one digit. The buffer has room for the
// 64 binary digits of a u64; out needs one place more than the returned length, for the
// terminator.
i32 DigitsIn(u64 n, u32 radix, char16_t* out) {
    char16_t tmp[65];
    i32 len = 0;
    do {
        tmp[len++] = Alphabet[n % radix];
        n /= radix;
    } while (n > 0);
    for (i32 i = 0; i < len; ++i) out[i] = tmp[len - 1 - i];
    out[len] = 0;
    return len;
}

i32 DigitValue(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'A' && c <= u'Z') return c - u'A' + 10;
    if (c >= u'a' && c <= u'z') return c - u'a' + 10;
    // Larger than any radix used here, so the caller's digit check rejects the character without a
    // separate test.
    return 99;
}

// bits: the two's-complement width of ten digits of the base.
void TextToNumber(CellValue* slot, CellValue* result, const EvalContext* ctx, u32 radix, i32 bits) {
    // The slot is passed as a one-element argument list, hence index 0; its value is converted to
    // text in place.
    if (!TextArgument(slot, 0, result, ctx)) return;
    const char16_t* t = slot->text;
    i32 len = i32(wcslen(t));
    // Ten digits are the most that fit the width: 2^10, 8^10 = 2^30 and 16^10 = 2^40 match the
    // bits that the callers pass. Empty text passes and gives 0.
    if (len >= 11) return SetErrNum(result);
    i64 value = 0;
    for (i32 i = 0; i < len; ++i) {
        i32 d = DigitValue(t[i]);
        if (d >= i32(radix)) return SetErrNum(result);
        value = value * radix + d;
    }
    // The upper half of the range stands for negative numbers. In binary, 1111111111 is 1023,
    // which is at least 512, so 1024 is taken off and the result is -1; 0111111111 stays 511.
    if (value >= (i64(1) << (bits - 1))) value -= i64(1) << bits;
    SetNumber(result, double(value));
}

// value is both the input and the result: the number is replaced by its text or by an error. This
// lets a conversion between two bases run in the one result cell, reader first.
void NumberToText(CellValue* places, i32 argc, CellValue* value, const EvalContext* ctx, u32 radix, i32 bits) {
    if (value->tag != ValNumber) {
        if (value->tag == ValString && value->text[0] == 0) return SetErrValue(value);
        CoerceValue(value, ValNumber, ctx);
        if (value->tag != ValNumber) {
            // An error left by the coercion is kept; anything else that is not a number becomes
            // #VALUE!.
            if (value->tag != ValError) SetErrValue(value);
            return;
        }
    }
    i64 n = TruncToI64(value->number);
    // argc is tested first, so places may be null when there is no second argument.
    i32 p = 0, havePlaces = argc >= 2 && places->tag != ValEmpty;
    if (havePlaces) {
        double x;
        if (!NumberArgument(places, 0, value, ctx, &x)) return;
        p = TruncToI32(x);
        if (p < 1 || p > 10) return SetErrNum(value);
    }
    i64 half = i64(1) << (bits - 1);
    // The range is that of bits in two's complement: with 10 bits, -512 to 511 is accepted and 512
    // is #NUM!.
    if (n < -half || n >= half) return SetErrNum(value);
    char16_t text[80];
    if (n < 0) {
        // Adding 2^bits gives the two's-complement pattern: -1 with 10 bits becomes 1023, written
        // 1111111111. A places argument has been checked by now but does not change the text of a
        // negative number.
        DigitsIn(u64(n + (i64(1) << bits)), radix, text);
        return SetString(value, text);
    }
    i32 len = DigitsIn(u64(n), radix, text);
    if (havePlaces && p != len) {
        // Digits are never cut off: a width too small for the number is #NUM!. For 5 in binary,
        // places 8 puts five zeros before 101, and places 2 fails. The copy below runs to i <= len
        // to take the terminator along.
        if (p < len) return SetErrNum(value);
        char16_t padded[16];
        i32 pad = p - len;
        for (i32 i = 0; i < pad; ++i) padded[i] = u'0';
        for (i32 i = 0; i <= len; ++i) padded[pad + i] = text[i];
        return SetString(value, padded);
    }
    SetString(value, text);
}

} // namespace

// The last two numbers are the radix and the width of ten digits, at 1, 3 and 4 bits a digit.
// Reader and renderer of a base must use the same pair, or negative numbers would not survive a
// conversion there and back.
void BinaryTextToNumber(CellValue* s, CellValue* r, const EvalContext* c) { TextToNumber(s, r, c, 2, 10); }
void OctalTextToNumber(CellValue* s, CellValue* r, const EvalContext* c) { TextToNumber(s, r, c, 8, 30); }
void HexTextToNumber(CellValue* s, CellValue* r, const EvalContext* c) { TextToNumber(s, r, c, 16, 40); }
void DecimalToBinaryText(CellValue* p, i32 n, CellValue* v, const EvalContext* c) { NumberToText(p, n, v, c, 2, 10); }
void DecimalToOctalText(CellValue* p, i32 n, CellValue* v, const EvalContext* c) { NumberToText(p, n, v, c, 8, 30); }
void DecimalToHexText(CellValue* p, i32 n, CellValue* v, const EvalContext* c) { NumberToText(p, n, v, c, 16, 40); }

void FnBIN2DEC(CellValue* a, i32, CellValue* r, const EvalContext* c) { BinaryTextToNumber(&a[0], r, c); }
void FnHEX2DEC(CellValue* a, i32, CellValue* r, const EvalContext* c) { HexTextToNumber(&a[0], r, c); }

// The reader leaves a number in r and the renderer turns it into text in place; an error from the
// reader is left as the result. The sign passes through the number, so binary 1111111111 is read
// as -1 and comes out in hex as FFFFFFFFFF.
#define GM_READ_THEN_RENDER(Name, Reader, Renderer)                                                                    \
    void Name(CellValue* a, i32 n, CellValue* r, const EvalContext* c) {                                               \
        Reader(&a[0], r, c);                                                                                           \
        if (r->tag == ValNumber) Renderer(n >= 2 ? &a[1] : nullptr, n, r, c);                                          \
    }
GM_READ_THEN_RENDER(FnBIN2HEX, BinaryTextToNumber, DecimalToHexText)
GM_READ_THEN_RENDER(FnBIN2OCT, BinaryTextToNumber, DecimalToOctalText)
GM_READ_THEN_RENDER(FnHEX2BIN, HexTextToNumber, DecimalToBinaryText)
GM_READ_THEN_RENDER(FnHEX2OCT, HexTextToNumber, DecimalToOctalText)
#undef GM_READ_THEN_RENDER

void FnDEC2BIN(CellValue* a, i32 n, CellValue* r, const EvalContext* c) {
    // The renderer overwrites the cell it is given, so it works on a copy in the result and not on
    // the argument.
    CopyValue(r, &a[0]);
    DecimalToBinaryText(n >= 2 ? &a[1] : nullptr, n, r, c);
}
void FnDEC2HEX(CellValue* a, i32 n, CellValue* r, const EvalContext* c) {
    CopyValue(r, &a[0]);
    DecimalToHexText(n >= 2 ? &a[1] : nullptr, n, r, c);
}
void FnDEC2OCT(CellValue* a, i32 n, CellValue* r, const EvalContext* c) {
    CopyValue(r, &a[0]);
    DecimalToOctalText(n >= 2 ? &a[1] : nullptr, n, r, c);
}

void FnBASE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double x, rad, ml;
    if (!NumberArgument(args, 0, result, ctx, &x) || !NumberArgument(args, 1, result, ctx, &rad) ||
        !OptionalNumberArgument({args, argc, result, ctx}, 2, 0, &ml))
        return;
    i64 n = TruncToI64(x);
    i32 radix = TruncToI32(rad), minLength = TruncToI32(ml);
    // Below 2^53 every whole number is exact in a double. The limits also bound the buffers: at
    // most 53 digits in radix 2, and at most 255 characters after padding.
    if (n < 0 || n >= (i64(1) << 53) || radix < 2 || radix > 36 || minLength < 0 || minLength > 255)
        return SetErrNum(result);
    if (n == 0) return SetString(result, u"0");
    char16_t digits[80];
    i32 len = DigitsIn(u64(n), u32(radix), digits);
    char16_t text[260];
    i32 pad = minLength > len ? minLength - len : 0;
    for (i32 i = 0; i < pad; ++i) text[i] = u'0';
    for (i32 i = 0; i <= len; ++i) text[pad + i] = digits[i];
    SetString(result, text);
}

void FnDECIMAL(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    if (!TextArgument(args, 0, result, ctx)) return;
    double rad;
    if (!NumberArgument(args, 1, result, ctx, &rad)) return;
    const char16_t* t = args[0].text;
    i32 len = i32(wcslen(t));
    i32 radix = TruncToI32(rad);
    if (len >= 256 || radix < 2 || radix > 36) return SetErrNum(result);
    u32 value = 0;
    for (i32 i = 0; i < len; ++i) {
        char16_t c = char16_t(towupper(t[i]));
        // Anything but a digit or a basic Latin letter gets 99, which is above every allowed radix
        // and so ends in #VALUE!.
        i32 d = (c >= u'0' && c <= u'9') ? c - u'0' : (c >= u'A' && c <= u'Z') ? c - u'A' + 10 : 99;
        if (d >= radix) return SetErrValue(result);
        value = value * u32(radix) + u32(d);
    }
    SetNumber(result, double(i32(value)));
}

void FnARABIC(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    if (!TextArgument(args, 0, result, ctx)) return;
    const char16_t* t = args[0].text;
    i32 first = 0, last = i32(wcslen(t)) - 1;
    // Trims the ordinary space and the ideographic space, at both ends only; a blank between the
    // numerals is #VALUE!.
    auto blank = [](char16_t c) { return c == u' ' || c == 0x3000; };
    while (first <= last && blank(t[first])) ++first;
    while (last >= first && blank(t[last])) --last;
    i32 negative = 0;
    // The sign is taken only when something follows it, so a lone minus reaches the switch and is
    // #VALUE!.
    if (last - first + 1 > 1 && t[first] == u'-') {
        negative = 1;
        ++first;
    }
    double total = 0;
    i32 previous = 0;
    // Read from the right, a numeral smaller than the one after it is subtracted. XIV goes 5, then
    // 5 - 1 = 4, then 4 + 10 = 14. Empty or blank text never enters the loop and gives 0.
    for (i32 i = last; i >= first; --i) {
        i32 v;
        switch (towupper(t[i])) {
            case u'I': v = 1; break;
            case u'V': v = 5; break;
            case u'X': v = 10; break;
            case u'L': v = 50; break;
            case u'C': v = 100; break;
            case u'D': v = 500; break;
            case u'M': v = 1000; break;
            default: return SetErrValue(result);
        }
        if (v < previous)
            total -= v;
        else
            total += v;
        previous = v;
    }
    SetNumber(result, negative ? -total : total);
}

namespace {

constexpr double BitLimit = 281474976710656.0; // 2^48

enum BitOp { BitAnd, BitOr, BitXor };

void BitwiseOp(CellValue* args, CellValue* result, const EvalContext* ctx, BitOp op) {
    double a, b;
    if (!NumberArgument(args, 0, result, ctx, &a) || !NumberArgument(args, 1, result, ctx, &b)) return;
    // Checked before the conversion to integers, so both fit easily in an i64 and the result is
    // exact as a double. Fractions are cut off: 5.9 takes part as 5.
    if (a < 0 || a >= BitLimit || b < 0 || b >= BitLimit) return SetErrNum(result);
    i64 x = i64(a), y = i64(b);
    SetNumber(result, double(op == BitAnd ? (x & y) : op == BitOr ? (x | y) : (x ^ y)));
}

// Both directions share one signed amount, positive for left. Shifting 13 right by 2 turns s into
// -2 and gives 3; a right shift by -2 is a left shift, so 4 becomes 16.
void Shift(CellValue* args, CellValue* result, const EvalContext* ctx, i32 left) {
    double a, b;
    if (!NumberArgument(args, 0, result, ctx, &a) || !NumberArgument(args, 1, result, ctx, &b)) return;
    i32 s = TruncToI32(b);
    // The limit on s also keeps the shift count below the 64 bits of n, as C++ requires. Zero has
    // its own branch and returns n.
    if (a < 0 || a >= BitLimit || s < -53 || s > 53) return SetErrNum(result);
    u64 n = u64(a);
    if (!left) s = -s;
    u64 r = s > 0 ? (n << s) : s < 0 ? (n >> -s) : n;
    SetNumber(result, double(i64(r)));
}

} // namespace

void FnBITAND(CellValue* a, i32, CellValue* r, const EvalContext* c) { BitwiseOp(a, r, c, BitAnd); }
void FnBITOR(CellValue* a, i32, CellValue* r, const EvalContext* c) { BitwiseOp(a, r, c, BitOr); }
void FnBITXOR(CellValue* a, i32, CellValue* r, const EvalContext* c) { BitwiseOp(a, r, c, BitXor); }
void FnBITLSHIFT(CellValue* a, i32, CellValue* r, const EvalContext* c) { Shift(a, r, c, 1); }
void FnBITRSHIFT(CellValue* a, i32, CellValue* r, const EvalContext* c) { Shift(a, r, c, 0); }

void FnOCT2DEC(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    OctalTextToNumber(&args[0], result, ctx);
}

void FnOCT2BIN(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    OctalTextToNumber(&args[0], result, ctx);
    // The address of args[1] is only formed here; NumberToText reads it after checking that argc
    // is at least 2. An octal value outside -512 to 511 ends as #NUM! there.
    if (result->tag == ValNumber) DecimalToBinaryText(&args[1], argc, result, ctx);
}

void FnOCT2HEX(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    OctalTextToNumber(&args[0], result, ctx);
    if (result->tag == ValNumber) DecimalToHexText(&args[1], argc, result, ctx);
}
