// A sheet's header and footer texts in its master page: the left, centre
// and right sections of the code text become the three regions, each line
// a paragraph, and the codes for the page number, the number of pages, the
// sheet's name, the file's name and folder, the date and the time become
// the fields that stand for them.  The font codes have no place here (the
// regions are written without text styles): a text that uses one is named
// by the save's question, see OdsHeaderFooterHeld.
#include "formats/ods/odswrite.h"

namespace {

i32 IsSectionCode(char16_t c) { return c == u'L' || c == u'l' || c == u'C' || c == u'c' || c == u'R' || c == u'r'; }

i32 SectionOfCode(char16_t c) { return c == u'L' || c == u'l' ? 0 : c == u'C' || c == u'c' ? 1 : 2; }

i32 IsDigitChar(char16_t c) { return c >= u'0' && c <= u'9'; }

i32 IsHexChar(char16_t c) { return IsDigitChar(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }

// The length of the code at p (p[0] is the ampersand), its arguments
// included.
i32 CodeLength(const char16_t* p) {
    const char16_t c = p[1];
    if (c == 0) return 1;
    i32 n = 2;
    if (c == u'P' || c == u'p') {
        if ((p[n] == u'+' || p[n] == u'-') && IsDigitChar(p[n + 1]))
            for (++n; IsDigitChar(p[n]); ++n) {
            }
    } else if (c == u'K' || c == u'k') {
        // A colour: six hexadecimal digits, or a theme colour with its tint.
        i32 hex = 0;
        while (hex < 6 && IsHexChar(p[n + hex])) ++hex;
        const i32 theme = IsDigitChar(p[2]) && IsDigitChar(p[3]) && (p[4] == u'+' || p[4] == u'-') &&
                          IsDigitChar(p[5]) && IsDigitChar(p[6]) && IsDigitChar(p[7]);
        if (hex == 6 || theme) n += 6;
    } else if (c == u'"') {
        while (p[n] != 0 && p[n] != u'"') ++n;
        if (p[n] == u'"') ++n;
    } else if (IsDigitChar(c)) {
        while (IsDigitChar(p[n])) ++n;
    }
    return n;
}

// The code text split into its three sections, codes other than the
// section codes kept; text before any section code is the centre's.
void SplitSections(const char16_t* code, StrBuf parts[3]) {
    i32 section = 1;
    for (const char16_t* p = code; p != nullptr && *p != 0;) {
        if (*p != u'&') {
            StrBufAppendChar(&parts[section], *p++);
            continue;
        }
        if (IsSectionCode(p[1])) {
            section = SectionOfCode(p[1]);
            p += 2;
            continue;
        }
        const i32 n = CodeLength(p);
        StrBufAppendN(&parts[section], p, n);
        p += n;
    }
}

void WriteField(ZipWriter* z, const char* element, const char* attrs, const char* shown) {
    PartWriteAscii(z, "<text:");
    PartWriteAscii(z, element);
    PartWriteAscii(z, attrs);
    PartWriteAscii(z, ">");
    PartWriteAscii(z, shown);
    PartWriteAscii(z, "</text:");
    PartWriteAscii(z, element);
    PartWriteAscii(z, ">");
}

// One section as paragraphs; blanks after the first of a run, and at the
// start of a line, are counted, as the format collapses them otherwise.
// Each paragraph's text is a run of the header text style.
void StartParagraph(ZipWriter* z) {
    PartWriteAscii(z, "<text:p><text:span text:style-name=\"");
    PartWriteAscii(z, OdsHeaderTextStyle);
    PartWriteAscii(z, "\">");
}
constexpr const char* kParagraphEnd = "</text:span></text:p>";

void WriteSection(ZipWriter* z, const char16_t* p) {
    StartParagraph(z);
    i32 lineStart = 1;
    while (*p != 0) {
        if (*p == u'\r' || *p == u'\n') {
            p += *p == u'\r' && p[1] == u'\n' ? 2 : 1;
            PartWriteAscii(z, kParagraphEnd);
            StartParagraph(z);
            lineStart = 1;
            continue;
        }
        if (*p == u' ' && (lineStart || p[1] == u' ')) {
            i32 n = 0;
            if (!lineStart) {
                PartWriteEscapedChar(z, u' ');
                ++p;
            }
            while (p[n] == u' ') ++n;
            PartWriteAscii(z, "<text:s");
            if (n > 1) PartWriteAttrInt(z, "text:c", n);
            PartWriteAscii(z, "/>");
            p += n;
            lineStart = 0;
            continue;
        }
        lineStart = 0;
        if (*p != u'&') {
            if (*p == u'\t')
                PartWriteAscii(z, "<text:tab/>");
            else if (*p >= 0x20 && *p != 0xFFFE && *p != 0xFFFF)
                PartWriteEscapedChar(z, *p);
            ++p;
            continue;
        }
        const char16_t c = p[1];
        if (c == u'&') {
            PartWriteEscapedChar(z, u'&');
        } else if (c == u'P' || c == u'p') {
            WriteField(z, "page-number", " text:select-page=\"current\"", "1");
        } else if (c == u'N' || c == u'n') {
            WriteField(z, "page-count", "", "1");
        } else if (c == u'A' || c == u'a') {
            WriteField(z, "sheet-name", "", "???");
        } else if ((c == u'Z' || c == u'z') && p[2] == u'&' && (p[3] == u'F' || p[3] == u'f')) {
            WriteField(z, "file-name", " text:display=\"full\"", "???");
            p += 2;
        } else if (c == u'Z' || c == u'z') {
            WriteField(z, "file-name", " text:display=\"path\"", "???");
        } else if (c == u'F' || c == u'f') {
            WriteField(z, "file-name", " text:display=\"name-and-extension\"", "???");
        } else if (c == u'D' || c == u'd') {
            WriteField(z, "date", "", "");
        } else if (c == u'T' || c == u't') {
            WriteField(z, "time", "", "");
        }
        p += CodeLength(p);
    }
    PartWriteAscii(z, kParagraphEnd);
}

} // namespace

i32 OdsHeaderFooterHeld(const char16_t* code) {
    for (const char16_t* p = code; p != nullptr && *p != 0;) {
        if (*p != u'&') {
            ++p;
            continue;
        }
        switch (p[1]) {
            case u'&':
            case u'L':
            case u'l':
            case u'C':
            case u'c':
            case u'R':
            case u'r':
            case u'N':
            case u'n':
            case u'A':
            case u'a':
            case u'F':
            case u'f':
            case u'Z':
            case u'z':
            case u'D':
            case u'd':
            case u'T':
            case u't': p += 2; break;
            case u'P':
            case u'p':
                // A page number with an offset has no field.
                if (CodeLength(p) != 2) return 0;
                p += 2;
                break;
            default: return 0;
        }
    }
    return 1;
}

void OdsWriteHeaderFooter(ZipWriter* z, const char* element, const char16_t* code) {
    StrBuf parts[3] = {};
    SplitSections(code, parts);
    static const char* const kRegions[3] = {"style:region-left", "style:region-center", "style:region-right"};
    i32 any = 0;
    for (const StrBuf& part : parts) any |= part.count > 0;
    PartWriteAscii(z, "<");
    PartWriteAscii(z, element);
    if (!any) {
        PartWriteAscii(z, "/>");
        for (StrBuf& part : parts) StrBufClear(&part, 1);
        return;
    }
    PartWriteAscii(z, ">");
    for (i32 i = 0; i < 3; ++i) {
        if (parts[i].count == 0) continue;
        PartWriteAscii(z, "<");
        PartWriteAscii(z, kRegions[i]);
        PartWriteAscii(z, ">");
        WriteSection(z, StrBufCStr(&parts[i]));
        PartWriteAscii(z, "</");
        PartWriteAscii(z, kRegions[i]);
        PartWriteAscii(z, ">");
    }
    for (StrBuf& part : parts) StrBufClear(&part, 1);
    PartWriteAscii(z, "</");
    PartWriteAscii(z, element);
    PartWriteAscii(z, ">");
}
