// The part writers.  Everything appends to the writer's part buffer; the
// text writers convert UTF-16 to UTF-8 on the way, ASCII runs byte for byte.
#include "package/partwriter.h"

#include <charconv>
#include <cstdio>
#include <cstring>

#include "foundation/binfile.h"
#include "foundation/colour.h"
#include "foundation/numbertext.h"
#include "platform/utf8.h"
#include "platform/wcrt.h"

void PartWriteBytes(ZipWriter* w, const void* data, i32 n) { ByteBufAppendBytes(&w->part, data, n); }
void PartWriteBuffer(ZipWriter* w, const ByteBuf* b) { ByteBufAppendBuf(&w->part, b); }
void PartWriteU8(ZipWriter* w, u32 v) { ByteBufAppendByte(&w->part, u8(v)); }
void PartWriteU16(ZipWriter* w, u32 v) { ByteBufAppendU16(&w->part, v); }
void PartWriteU32(ZipWriter* w, u32 v) { ByteBufAppendU32(&w->part, v); }

void PartWriteDouble(ZipWriter* w, double v) {
    u8 bytes[8];
    BufPutDouble(bytes, 0, v);
    ByteBufAppendBytes(&w->part, bytes, 8);
}

namespace {

// Appends n units of UTF-16 as UTF-8: a surrogate pair as one four-byte
// sequence, a lone surrogate as the replacement character.
void AppendUtf8(ByteBuf* out, const char16_t* s, size_t n) {
    size_t i = 0;
    while (i < n) {
        if (s[i] < 0x80) {
            size_t j = i;
            while (j < n && s[j] < 0x80) ++j;
            if (!ByteBufReserve(out, out->count + i32(j - i))) return;
            for (size_t k = i; k < j; ++k) out->data[out->count++] = u8(s[k]);
            i = j;
            continue;
        }
        u32 cp = Utf16NextCodePoint(s, n, &i);
        u8 bytes[4];
        ByteBufAppendBytes(out, bytes, Utf8EncodeOne(cp, bytes));
    }
}

// The replacement of a unit in text (quotes also in attribute values), or
// null when the unit is written as it is.
inline const char* EscapeOf(char16_t c, bool attribute) {
    switch (c) {
        case u'&': return "&amp;";
        case u'\'': return "&apos;";
        case u'<': return "&lt;";
        case u'>': return "&gt;";
        case u'"': return attribute ? "&quot;" : nullptr;
        default: return nullptr;
    }
}

// A unit XML 1.0 cannot carry at all.
inline bool IsXmlForbidden(char16_t c) {
    return (c < 0x20 && c != 9 && c != 10 && c != 13) || c == 0xFFFE || c == 0xFFFF;
}

// Whether the n units at p begin with "_xHHHH_".
bool LooksLikeXEscape(const char16_t* p, size_t n) {
    if (n < 7 || p[0] != u'_' || p[1] != u'x' || p[6] != u'_') return false;
    for (i32 i = 2; i < 6; ++i) {
        char16_t c = p[i];
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'))) return false;
    }
    return true;
}

void AppendXEscape(ByteBuf* out, char16_t c) {
    static const char kHex[] = "0123456789ABCDEF";
    char text[8] = {'_', 'x', kHex[(c >> 12) & 15], kHex[(c >> 8) & 15], kHex[(c >> 4) & 15], kHex[c & 15], '_', 0};
    ByteBufAppendCStr(out, text);
}

// The n units at s, escaped for text or an attribute value; with xEscapes
// the OOXML character escapes too, with dropForbidden the characters XML
// cannot carry left out.  In an attribute value a tab, LF or CR goes as a
// character reference, which the value's whitespace folding leaves alone.
void AppendEscapedN(ByteBuf* out, const char16_t* s, size_t n, bool attribute, bool xEscapes,
                    bool dropForbidden = false) {
    if (s == nullptr) return;
    const char16_t* run = s;
    const char16_t* end = s + n;
    for (const char16_t* p = s; p < end; ++p) {
        const char* rep = EscapeOf(*p, attribute);
        bool x = xEscapes && (IsXmlForbidden(*p) || (*p == u'_' && LooksLikeXEscape(p, size_t(end - p))));
        bool space = xEscapes && attribute && (*p == 9 || *p == 10 || *p == 13);
        bool drop = !xEscapes && dropForbidden && IsXmlForbidden(*p);
        if (rep == nullptr && !x && !space && !drop) continue;
        AppendUtf8(out, run, size_t(p - run));
        if (x)
            AppendXEscape(out, *p);
        else if (space)
            ByteBufAppendCStr(out, *p == 9 ? "&#9;" : *p == 10 ? "&#10;" : "&#13;");
        else if (!drop)
            ByteBufAppendCStr(out, rep);
        run = p + 1;
    }
    AppendUtf8(out, run, size_t(end - run));
}

void AppendEscaped(ByteBuf* out, const char16_t* s, bool attribute, bool xEscapes, bool dropForbidden = false) {
    if (s != nullptr) AppendEscapedN(out, s, wcslen(s), attribute, xEscapes, dropForbidden);
}

void AttrOpen(ZipWriter* w, const char* name) {
    PartWriteBytesInline(w, " ", 1);
    PartWriteAscii(w, name);
    PartWriteBytesInline(w, "=\"", 2);
}

void AttrClose(ZipWriter* w) { PartWriteBytesInline(w, "\"", 1); }

char gNumberText[40];
char gDateText[40];

} // namespace

void PartWriteText(ZipWriter* w, const char16_t* text) {
    if (text == nullptr) return;
    AppendUtf8(&w->part, text, wcslen(text));
}

void PartWriteChar(ZipWriter* w, char16_t c) {
    u8 bytes[4];
    u32 cp = c >= 0xD800 && c <= 0xDFFF ? kReplacementChar : c;
    ByteBufAppendBytes(&w->part, bytes, Utf8EncodeOne(cp, bytes));
}

void PartWriteEscapedText(ZipWriter* w, const char16_t* text) {
    AppendEscaped(&w->part, text, false, w->xEscapes, w->dropForbidden);
}

void PartWriteEscapedTextN(ZipWriter* w, const char16_t* text, i32 n) {
    if (n > 0) AppendEscapedN(&w->part, text, size_t(n), false, w->xEscapes, w->dropForbidden);
}

void PartWriteEscapedChar(ZipWriter* w, char16_t c) {
    const char* rep = EscapeOf(c, false);
    if (w->xEscapes && IsXmlForbidden(c))
        AppendXEscape(&w->part, c);
    else if (w->dropForbidden && IsXmlForbidden(c))
        return;
    else if (rep != nullptr)
        ByteBufAppendCStr(&w->part, rep);
    else
        PartWriteChar(w, c);
}

void PartWriteAttrEscapedValue(ZipWriter* w, const char16_t* text) {
    AppendEscaped(&w->part, text, true, w->xEscapes, w->dropForbidden);
}

void PartWriteInt(ZipWriter* w, i32 v) {
    char buf[16];
    std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, v);
    PartWriteBytesInline(w, buf, size_t(r.ptr - buf));
}

namespace {

// The magnitudes "%.15G" writes without an exponent: from 1E-4 up to 1E15.
i32 InFixedRange(double v) {
    const double a = v < 0 ? -v : v;
    return a >= 1e-4 && a < 1e15;
}

// "%.15G" of a number in that range, from its shortest exact text out..end
// written without an exponent, in place: that text rounded at the 15th
// significant digit is the number rounded there, except where it ends in a
// 5 just after that digit (the number may lie on either side of the tie)
// or where rounding up adds a digit in front.  0 for those.
i32 RoundFixedText(char* out, char* end) {
    char* fifteenth = nullptr;
    char* sixteenth = nullptr;
    i32 digits = 0;
    for (char* p = out; p < end; ++p) {
        if (*p < '0' || *p > '9' || (digits == 0 && *p == '0')) continue;
        if (++digits == 15) fifteenth = p;
        if (digits == 16) {
            sixteenth = p;
            break;
        }
    }
    if (sixteenth == nullptr) {
        *end = 0;
        return 1;
    }
    // Past 15 digits the decimal point lies behind: the magnitude is below
    // 1E15.
    if (*sixteenth == '5' && sixteenth + 1 == end) return 0;
    const bool up = *sixteenth >= '5';
    end = fifteenth + 1;
    if (up) {
        char* p = fifteenth;
        for (;; --p) {
            if (p < out || *p == '-') return 0;
            if (*p == '.') continue;
            if (*p != '9') {
                ++*p;
                break;
            }
            *p = '0';
        }
    }
    // Trailing zeros of the fraction go, and a point left alone.
    if (memchr(out, '.', size_t(end - out)) != nullptr) {
        while (end[-1] == '0') --end;
        if (end[-1] == '.') --end;
    }
    *end = 0;
    return 1;
}

i32 FixedXmlNumber(double v, char* out, i32 size) {
    if (!InFixedRange(v)) return 0;
    std::to_chars_result res = std::to_chars(out, out + size - 1, v, std::chars_format::fixed);
    return res.ec == std::errc() && RoundFixedText(out, res.ptr);
}

} // namespace

const char* FormatXmlNumber(double v) {
    if (FixedXmlNumber(v, gNumberText, i32(sizeof gNumberText))) return gNumberText;
    // The form of "%.15G" (trailing zeros dropped), made without the C
    // locale, so the decimal separator is always '.'.
    std::to_chars_result res =
        std::to_chars(gNumberText, gNumberText + sizeof gNumberText - 1, v, std::chars_format::general, 15);
    *res.ptr = 0;
    for (char* p = gNumberText; p < res.ptr; ++p) {
        if (*p == 'e') *p = 'E';
        if (*p >= 'a' && *p <= 'z') *p = char(*p - 'a' + 'A'); // inf, nan
    }
    return gNumberText;
}

const char* FormatXmlNumberFromExact(double v, const char* exact) {
    // The shortest text without an exponent is the shortest fixed text that
    // FixedXmlNumber rounds.
    if (!InFixedRange(v)) return FormatXmlNumber(v);
    const size_t n = strlen(exact);
    if (n >= sizeof gNumberText || memchr(exact, 'E', n) != nullptr) return FormatXmlNumber(v);
    memcpy(gNumberText, exact, n + 1);
    return RoundFixedText(gNumberText, gNumberText + n) ? gNumberText : FormatXmlNumber(v);
}

const char* FormatIsoDateTime(FILETIME t) {
    SYSTEMTIME st = {};
    FileTimeToSystemTime(&t, &st);
    snprintf(gDateText, sizeof gDateText, "%04d-%02d-%02dT%02d:%02d:%02dZ", st.wYear, st.wMonth, st.wDay, st.wHour,
             st.wMinute, st.wSecond);
    return gDateText;
}

void PartWriteNumber(ZipWriter* w, double v) { ByteBufAppendCStr(&w->part, FormatXmlNumber(v)); }

void PartWriteExactNumber(ZipWriter* w, double v) {
    char buf[ExactNumberRoom];
    const char* end = AppendExactNumber(buf, v);
    PartWriteBytesInline(w, buf, size_t(end - buf));
}

void PartWriteHexByte(ZipWriter* w, u32 v) {
    static const char kHex[] = "0123456789ABCDEF";
    ByteBufAppendByte(&w->part, u8(kHex[(v >> 4) & 15]));
    ByteBufAppendByte(&w->part, u8(kHex[v & 15]));
}

void PartWriteRgbHex(ZipWriter* w, COLORREF colour) {
    PartWriteHexByte(w, GetRValue(colour));
    PartWriteHexByte(w, GetGValue(colour));
    PartWriteHexByte(w, GetBValue(colour));
}

void PartWriteAttrWide(ZipWriter* w, const char16_t* name, const char16_t* value) {
    ByteBufAppendByte(&w->part, ' ');
    PartWriteText(w, name);
    ByteBufAppendCStr(&w->part, "=\"");
    PartWriteText(w, value);
    AttrClose(w);
}

void PartWriteAttrText(ZipWriter* w, const char* name, const char16_t* value) {
    AttrOpen(w, name);
    PartWriteAttrEscapedValue(w, value);
    AttrClose(w);
}

void PartWriteAttrXEscaped(ZipWriter* w, const char* name, const char16_t* value) {
    StrBuf b{};
    if (value != nullptr) {
        for (const char16_t* p = value; *p != 0; ++p) {
            switch (*p) {
                case u'\t': StrBufAppend(&b, u"_x0009_"); break;
                case u'\n': StrBufAppend(&b, u"_x000a_"); break;
                case u'\r': StrBufAppend(&b, u"_x000d_"); break;
                case u'_': StrBufAppend(&b, u"_x005f_"); break;
                default:
                    if (IsXmlForbidden(*p)) {
                        char16_t hex[8];
                        static const char16_t kHex[] = u"0123456789abcdef";
                        hex[0] = u'_', hex[1] = u'x', hex[6] = u'_', hex[7] = 0;
                        for (i32 k = 0; k < 4; ++k) hex[2 + k] = kHex[(*p >> (12 - 4 * k)) & 15];
                        StrBufAppend(&b, hex);
                    } else {
                        StrBufAppendChar(&b, *p);
                    }
                    break;
            }
        }
    }
    // Every underscore is escaped already: the value goes without the
    // writer's own character escapes, which would escape them again.
    AttrOpen(w, name);
    AppendEscaped(&w->part, StrBufCStr(&b), true, false);
    AttrClose(w);
    StrBufClear(&b, 1);
}

void PartWriteAttrInt(ZipWriter* w, const char* name, i32 v) {
    AttrOpen(w, name);
    PartWriteInt(w, v);
    AttrClose(w);
}

void PartWriteAttrNumber(ZipWriter* w, const char* name, double v) { PartWriteAttr(w, name, FormatXmlNumber(v)); }

void PartWriteAttrBool(ZipWriter* w, const char* name, i32 v) { PartWriteAttr(w, name, v ? "true" : "false"); }

void PartWriteAttrNumberUnit(ZipWriter* w, const char* name, double v, const char* unit) {
    AttrOpen(w, name);
    ByteBufAppendCStr(&w->part, FormatXmlNumber(v));
    ByteBufAppendCStr(&w->part, unit);
    AttrClose(w);
}

void PartWriteAttrPoints(ZipWriter* w, const char* name, double v) { PartWriteAttrNumberUnit(w, name, v, "pt"); }
void PartWriteAttrInches(ZipWriter* w, const char* name, double v) { PartWriteAttrNumberUnit(w, name, v, "in"); }

void PartWriteVarUInt(ZipWriter* w, u32 v) {
    do {
        u8 b = u8(v & 0x7F);
        v >>= 7;
        if (v != 0) b |= 0x80;
        ByteBufAppendByte(&w->part, b);
    } while (v != 0);
}

void PartWriteWideString(ZipWriter* w, const char16_t* text) {
    u32 n = text == nullptr ? 0 : u32(wcslen(text));
    ByteBufAppendU32(&w->part, n);
    for (u32 i = 0; i < n; ++i) ByteBufAppendU16(&w->part, text[i]);
}

void PartWriteBinColour(ZipWriter* w, const COLORREF* palette, i32 index) {
    COLORREF c = 0;
    if (index == PaletteWindowBackground)
        c = RGB(255, 255, 255);
    else if (index >= 0 && index < PaletteSize && palette != nullptr)
        c = palette[index];
    // An entry that holds a colour of its own goes as that RGB value, so
    // that other programs see the exact colour; the others as the index.
    bool own = palette != nullptr && index >= 8 && index < PaletteSize && palette[index] != DefaultPalette[index];
    ByteBufAppendByte(&w->part, own ? 5 : 3); // valid RGB, and an RGB or an indexed colour
    ByteBufAppendByte(&w->part, own ? 0 : u8(index));
    ByteBufAppendU16(&w->part, 0); // tint
    ByteBufAppendByte(&w->part, GetRValue(c));
    ByteBufAppendByte(&w->part, GetGValue(c));
    ByteBufAppendByte(&w->part, GetBValue(c));
    ByteBufAppendByte(&w->part, 255);
}

void PartWriteBinBorderSide(ZipWriter* w, const COLORREF* palette, i32 style, i32 colourIndex) {
    ByteBufAppendByte(&w->part, u8(style));
    ByteBufAppendByte(&w->part, 0);
    if (style == 0) {
        ByteBufAppendU32(&w->part, 1);
        ByteBufAppendU32(&w->part, 0);
    } else {
        PartWriteBinColour(w, palette, colourIndex);
    }
}

void PartWriteBinColourStyle(ZipWriter* w, const COLORREF* palette, i32 index, i32 style) {
    PartWriteBinColour(w, palette, index);
    ByteBufAppendByte(&w->part, u8(style));
    ByteBufAppendByte(&w->part, 0);
}

void PartWriteFormulaBytes(ZipWriter* w, const u8* tokens, u32 tokenLength, const u8* extra, u32 extraLength) {
    ByteBufAppendU32(&w->part, tokenLength);
    ByteBufAppendBytes(&w->part, tokens, i32(tokenLength));
    ByteBufAppendU32(&w->part, extraLength);
    ByteBufAppendBytes(&w->part, extra, i32(extraLength));
}
