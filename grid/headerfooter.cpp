// Header and footer codes and their drawing.  A section is a list of runs,
// each with its own font; a line break inside a run starts a new line of
// the section, and every line is placed by the section's alignment.
#include "grid/headerfooter.h"

#include "foundation/muldiv.h"

namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

i32 HexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

std::u16string Number(i32 v) {
    std::u16string t;
    const bool negative = v < 0;
    u32 u = negative ? u32(-(v + 1)) + 1 : u32(v);
    do {
        t.insert(t.begin(), char16_t(u'0' + u % 10));
        u /= 10;
    } while (u != 0);
    if (negative) t.insert(t.begin(), u'-');
    return t;
}

// Case-blind comparison with an ASCII word.
bool SameWord(const std::u16string& a, const char* b) {
    size_t i = 0;
    for (; i < a.size() && b[i] != 0; ++i) {
        char16_t x = a[i];
        char y = b[i];
        if (x >= u'A' && x <= u'Z') x = char16_t(x + 32);
        if (y >= 'A' && y <= 'Z') y = char(y + 32);
        if (x != char16_t(y)) return false;
    }
    return i == a.size() && b[i] == 0;
}

std::u16string Trimmed(const std::u16string& t) {
    size_t a = 0, b = t.size();
    while (a < b && t[a] == u' ') ++a;
    while (b > a && t[b - 1] == u' ') --b;
    return t.substr(a, b - a);
}

struct Expander {
    HeaderFooterSection* out;
    i32 section = HeaderSectionCentre;
    HeaderFooterRun style{};
    std::u16string text;

    void Flush() {
        if (!text.empty()) {
            HeaderFooterRun r = style;
            r.text = text;
            out[section].runs.push_back(r);
        }
        text.clear();
    }
    // A change of font applies from here on.
    template <typename F> void Restyle(F change) {
        Flush();
        change(style);
    }
};

} // namespace

void ExpandHeaderFooter(const char16_t* code, const HeaderFooterFields& fields, HeaderFooterSection out[3]) {
    for (i32 i = 0; i < 3; ++i) out[i].runs.clear();
    Expander e{out};
    e.style.face = fields.face;
    e.style.points = fields.points > 0 ? fields.points : 10;
    if (code == nullptr) return;
    const char16_t* p = code;
    while (*p != 0) {
        if (*p != u'&') {
            e.text += *p == u'\r' ? u'\n' : *p;
            if (*p == u'\r' && p[1] == u'\n') ++p;
            ++p;
            continue;
        }
        const char16_t c = p[1];
        if (c == 0) break;
        p += 2;
        switch (c) {
            case u'&': e.text += u'&'; break;
            case u'L':
            case u'l':
            case u'C':
            case u'c':
            case u'R':
            case u'r': {
                e.Flush();
                e.section = c == u'L' || c == u'l'   ? HeaderSectionLeft
                            : c == u'C' || c == u'c' ? HeaderSectionCentre
                                                     : HeaderSectionRight;
                break;
            }
            case u'P':
            case u'p': {
                i32 page = fields.page;
                if ((*p == u'+' || *p == u'-') && IsDigit(p[1])) {
                    const i32 sign = *p == u'+' ? 1 : -1;
                    i32 n = 0;
                    for (++p; IsDigit(*p) && n < 100000; ++p) n = n * 10 + (*p - u'0');
                    while (IsDigit(*p)) ++p;
                    page += sign * n;
                }
                e.text += Number(page);
                break;
            }
            case u'N':
            case u'n': e.text += Number(fields.pages); break;
            case u'D':
            case u'd': e.text += fields.date; break;
            case u'T':
            case u't': e.text += fields.time; break;
            case u'F':
            case u'f': e.text += fields.file; break;
            case u'Z':
            case u'z': e.text += fields.folder; break;
            case u'A':
            case u'a': e.text += fields.sheet; break;
            case u'B':
            case u'b': e.Restyle([](HeaderFooterRun& s) { s.bold = !s.bold; }); break;
            case u'I':
            case u'i': e.Restyle([](HeaderFooterRun& s) { s.italic = !s.italic; }); break;
            case u'U':
            case u'u': e.Restyle([](HeaderFooterRun& s) { s.underline = s.underline == 1 ? 0 : 1; }); break;
            case u'E':
            case u'e': e.Restyle([](HeaderFooterRun& s) { s.underline = s.underline == 2 ? 0 : 2; }); break;
            case u'S':
            case u's': e.Restyle([](HeaderFooterRun& s) { s.strike = !s.strike; }); break;
            case u'X':
            case u'x': e.Restyle([](HeaderFooterRun& s) { s.script = s.script == 1 ? 0 : 1; }); break;
            case u'Y':
            case u'y': e.Restyle([](HeaderFooterRun& s) { s.script = s.script == 2 ? 0 : 2; }); break;
            case u'K':
            case u'k': {
                i32 v[6], n = 0;
                for (; n < 6 && HexDigit(p[n]) >= 0; ++n) v[n] = HexDigit(p[n]);
                if (n == 6) {
                    const COLORREF rgb = RGB(v[0] * 16 + v[1], v[2] * 16 + v[3], v[4] * 16 + v[5]);
                    e.Restyle([rgb](HeaderFooterRun& s) { s.colour = rgb; });
                    p += 6;
                } else if (IsDigit(p[0]) && IsDigit(p[1]) && (p[2] == u'+' || p[2] == u'-') && IsDigit(p[3]) &&
                           IsDigit(p[4]) && IsDigit(p[5])) {
                    // A theme colour with its tint: printed in the text's colour.
                    p += 6;
                }
                break;
            }
            case u'"': {
                std::u16string fontText;
                while (*p != 0 && *p != u'"') fontText += *p++;
                if (*p == u'"') ++p;
                const size_t comma = fontText.find(u',');
                const std::u16string face = Trimmed(fontText.substr(0, comma));
                const std::u16string words =
                    comma == std::u16string::npos ? std::u16string() : Trimmed(fontText.substr(comma + 1));
                e.Restyle([&](HeaderFooterRun& s) {
                    if (!face.empty() && face != u"-") s.face = face;
                    if (words.empty()) return;
                    s.bold = SameWord(words, "Bold") || SameWord(words, "Bold Italic");
                    s.italic = SameWord(words, "Italic") || SameWord(words, "Bold Italic");
                });
                break;
            }
            default:
                if (IsDigit(c)) {
                    i32 n = c - u'0';
                    for (; IsDigit(*p) && n < 1000; ++p) n = n * 10 + (*p - u'0');
                    while (IsDigit(*p)) ++p;
                    if (n >= 1 && n <= 409) e.Restyle([n](HeaderFooterRun& s) { s.points = n; });
                }
                // &G (a picture) and unknown codes print nothing.
                break;
        }
    }
    e.Flush();
}

std::u16string HeaderFooterSectionText(const HeaderFooterSection& section) {
    std::u16string t;
    for (const HeaderFooterRun& r : section.runs) t += r.text;
    return t;
}

namespace {

struct Piece {
    const HeaderFooterRun* run;
    std::u16string text;
    HFONT font;
    i32 width, height, ascent;
};

struct Line {
    std::vector<Piece> pieces;
    i32 width = 0, height = 0, ascent = 0;
};

HFONT MakeFont(const HeaderFooterRun& r, i32 dpiY) {
    LOGFONTW f{};
    i32 points = r.points > 0 ? r.points : 10;
    if (r.script != 0) points = points * 2 / 3 > 0 ? points * 2 / 3 : 1;
    f.lfHeight = -MulDivRound(points, dpiY, 72);
    f.lfWeight = r.bold ? FW_BOLD : FW_NORMAL;
    f.lfItalic = BYTE(r.italic != 0);
    f.lfUnderline = BYTE(r.underline != 0);
    f.lfStrikeOut = BYTE(r.strike != 0);
    const std::u16string face = r.face.empty() ? std::u16string(u"Arial") : r.face;
    for (size_t i = 0; i < face.size() && i + 1 < size_t(LF_FACESIZE); ++i) f.lfFaceName[i] = face[i];
    return CreateFontIndirectW(&f);
}

std::vector<Line> LayOut(HDC dc, const HeaderFooterSection& section, i32 dpiY) {
    std::vector<Line> lines(1);
    for (const HeaderFooterRun& r : section.runs) {
        size_t from = 0;
        while (from <= r.text.size()) {
            size_t end = r.text.find(u'\n', from);
            if (end == std::u16string::npos) end = r.text.size();
            Piece piece{&r, r.text.substr(from, end - from), MakeFont(r, dpiY), 0, 0, 0};
            HGDIOBJ old = SelectObject(dc, piece.font);
            TEXTMETRICW tm{};
            GetTextMetricsW(dc, &tm);
            SIZE size{};
            if (!piece.text.empty()) GetTextExtentPoint32W(dc, piece.text.c_str(), int(piece.text.size()), &size);
            SelectObject(dc, old);
            piece.width = size.cx;
            piece.height = tm.tmHeight;
            piece.ascent = tm.tmAscent;
            Line& line = lines.back();
            line.width += piece.width;
            if (piece.height > line.height) line.height = piece.height;
            if (piece.ascent > line.ascent) line.ascent = piece.ascent;
            line.pieces.push_back(piece);
            if (end == r.text.size()) break;
            lines.emplace_back();
            from = end + 1;
        }
    }
    return lines;
}

} // namespace

void DrawHeaderFooter(HDC dc, const HeaderFooterSection sections[3], const HeaderFooterPlace& place) {
    const i32 left = place.left, right = place.right, y = place.y, top = place.top, dpiY = place.dpiY;
    const i32 oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColour = GetTextColor(dc);
    for (i32 s = 0; s < 3; ++s) {
        if (sections[s].runs.empty()) continue;
        std::vector<Line> lines = LayOut(dc, sections[s], dpiY);
        i32 total = 0;
        for (const Line& l : lines) total += l.height;
        i32 lineTop = top ? y : y - total;
        for (Line& l : lines) {
            i32 x = s == HeaderSectionLeft    ? left
                    : s == HeaderSectionRight ? right - l.width
                                              : (left + right - l.width) / 2;
            for (Piece& piece : l.pieces) {
                HGDIOBJ old = SelectObject(dc, piece.font);
                SetTextColor(dc, piece.run->colour);
                // Pieces of one line share its baseline; a superscript sits
                // higher, a subscript lower.
                i32 baseline = lineTop + l.ascent;
                if (piece.run->script == 1) baseline -= l.ascent / 3;
                if (piece.run->script == 2) baseline += l.ascent / 6;
                if (!piece.text.empty())
                    ExtTextOutW(dc, x, baseline - piece.ascent, 0, nullptr, piece.text.c_str(), UINT(piece.text.size()),
                                nullptr);
                SelectObject(dc, old);
                DeleteObject(piece.font);
                piece.font = nullptr;
                x += piece.width;
            }
            lineTop += l.height;
        }
    }
    SetTextColor(dc, oldColour);
    SetBkMode(dc, oldMode);
}
