// The attribute values of style properties that the style, chart, drawing
// and feature readers share: lengths with their units, #rrggbb colours
// matched to the palette, border lines (width, style, colour), and the
// font weight, posture and underline words.
#include "formats/ods/odsread.h"

#include "formats/filecolours.h"

#include "model/lexer_number.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

// Gives inches: the number before the unit is divided by that unit's count per inch, so "2.54cm"
// gives 1 and "36pt" gives 0.5. Null, a text under three characters, another unit or an unreadable
// number gives 0, which a caller cannot tell from a real zero length.
double OdsParseLength(const char16_t* text) {
    static const char16_t* const kUnits[] = {u"cm", u"in", u"mm", u"pt"};
    static const double kPerInch[] = {2.54, 1, 25.4, 72};
    if (text == nullptr) return 0;
    i32 n = i32(wcslen(text));
    if (n < 3) return 0;
    for (i32 u = 0; u < 4; ++u) {
        if (_wcsicmp(text + n - 2, kUnits[u]) != 0) continue;
        double v = 0;
        if (!ParseNumberSpan(text, 0, n - 2, &v, 0)) return 0;
        return v / kPerInch[u];
    }
    return 0;
}

i32 OdsHexDigit(char16_t c) {
    return c >= u'0' && c <= u'9'   ? c - u'0'
           : c >= u'a' && c <= u'f' ? c - u'a' + 10
           : c >= u'A' && c <= u'F' ? c - u'A' + 10
                                    : -1;
}

// The first character is skipped unchecked as the #, and reading stops at the first character that
// is no hex digit. "#ff8000" gives red 255, green 128, blue 0. With no digit at all it returns 0
// and leaves *out alone, so callers set a default first.
i32 OdsParseRgb(const char16_t* text, COLORREF* out) {
    if (text == nullptr || text[0] == 0) return 0;
    u32 v = 0;
    i32 digits = 0;
    for (const char16_t* p = text + 1; *p != 0 && digits < 8; ++p, ++digits) {
        const i32 d = OdsHexDigit(*p);
        if (d < 0) break;
        v = v * 16 + u32(d);
    }
    if (digits == 0) return 0;
    *out = RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    return 1;
}

i32 OdsParseColour(i32 book, const char16_t* text) {
    // Black stands where the text is null or unreadable, since the parse result is not looked at.
    COLORREF rgb = 0;
    OdsParseRgb(text, &rgb);
    const i32 index = PaletteNearestIndex(book, rgb);
    NoteFileColour(index);
    return index;
}

i32 OdsExactColour(i32 book, const char16_t* text) {
    COLORREF rgb = 0;
    OdsParseRgb(text, &rgb);
    return FileColourIndex(book, rgb);
}

// The colour is taken as the last seven characters: "0.06cm solid #ff0000" has 20, so parsing
// starts at offset 13, on the #.
i32 OdsBorderColour(i32 book, const char16_t* text) {
    i32 n = text != nullptr ? i32(wcslen(text)) : 0;
    return OdsParseColour(book, n >= 7 ? text + n - 7 : text);
}

i32 OdsBorderIsNone(const char16_t* text) {
    if (text == nullptr) return 1;
    // The width, style and colour stand in any order, parted by blanks.
    for (const char16_t* word = text; *word != 0;) {
        while (*word == u' ') ++word;
        // After trailing blanks the word is empty, matches nothing, and the loop ends on the
        // terminator.
        const char16_t* end = word;
        while (*end != 0 && *end != u' ') ++end;
        const size_t n = size_t(end - word);
        if ((n == 4 && wcsncmp(word, u"none", 4) == 0) || (n == 6 && wcsncmp(word, u"hidden", 6) == 0)) return 1;
        word = end;
    }
    return 0;
}

// The style is read from the word after the first blank, or from the whole text when it has no
// blank. Only a solid line goes on to be judged by its width.
i32 OdsBorderLineStyle(const char16_t* text) {
    if (text == nullptr) return BorderThin;
    const char16_t* blank = wcschr(text, u' ');
    const char16_t* word = blank != nullptr ? blank + 1 : text;
    if (wcsncmp(word, u"double", 6) == 0) return BorderDouble;
    if (wcsncmp(word, u"solid", 5) != 0) return BorderThin;
    if (wcsncmp(text, u"thin ", 5) == 0) return BorderThin;
    if (wcsncmp(text, u"thick ", 6) == 0) return BorderThick;
    if (blank == nullptr) return BorderThin;
    StrBuf width = {};
    StrBufAppendN(&width, text, i32(blank - text));
    double inches = OdsParseLength(StrBufCStr(&width));
    StrBufClear(&width, 1);
    // "0.06cm" is about 0.0236 inches and stays thin; "0.07cm" is about 0.0276 and becomes medium.
    return inches < 0.024 ? BorderThin : BorderMedium;
}

i32 OdsIsBold(const char16_t* text) {
    if (text == nullptr) return 0;
    if (wcscmp(text, u"bold") == 0) return 1;
    // A numeric weight is bold from the semi-bold weights on.
    return text[0] >= u'1' && text[0] <= u'9' && XmlParseInt(text) >= 600;
}

i32 OdsIsItalic(const char16_t* text) { return text != nullptr && wcscmp(text, u"italic") == 0; }

i32 OdsIsUnderlined(const char16_t* text) { return text != nullptr && wcscmp(text, u"none") != 0; }

i32 OdsIsSolid(const char16_t* text) { return text != nullptr && wcscmp(text, u"solid") == 0; }
