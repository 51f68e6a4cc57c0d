#include "drawing/objecttext.h"

#include <vector>

#include "foundation/font.h"
#include "foundation/richtext.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

// A piece of one line: characters [start, end) in one font, or a gap of
// spaces between words.
struct Piece {
    i32 start, end;
    i32 font;
    i32 width;
    bool gap;
};

struct Line {
    std::vector<Piece> pieces;
    i32 width = 0;
    i32 ascent = 0, descent = 0;
    i32 gaps = 0;
    bool paragraphEnd = false;
};

struct Layout {
    HDC dc;
    const char16_t* text;
    i32 book, zoom;
    i32 room;
};

// Selects the font of a run at the zoom; its metrics in *ascent, *descent.
void UseFont(const Layout& l, i32 font, i32* ascent, i32* descent) {
    HFONT f = GetZoomedFontHandle(l.book, font, l.zoom);
    if (f != nullptr) SelectObject(l.dc, f);
    TEXTMETRICW tm{};
    GetTextMetricsW(l.dc, &tm);
    *ascent = tm.tmAscent;
    *descent = tm.tmDescent;
}

i32 Measure(const Layout& l, const Piece& p) {
    SIZE s{};
    if (p.end > p.start) GetTextExtentPoint32W(l.dc, l.text + p.start, p.end - p.start, &s);
    return s.cx;
}

// The font of each character's run.
std::vector<i32> FontsOf(const DrawingObject* obj, i32 n) {
    std::vector<i32> fonts(size_t(n), obj->fontIndex);
    TextRunArray runs{};
    UnpackTextRuns(obj->textRuns, &runs);
    for (i32 i = 0; i < runs.count; ++i) {
        const i32 from = runs.data[i]->position < 0 ? 0 : runs.data[i]->position;
        const i32 to = i + 1 < runs.count ? runs.data[i + 1]->position : n;
        for (i32 k = from; k < to && k < n; ++k) fonts[size_t(k)] = runs.data[i]->font;
    }
    TextRunArrayClear(&runs, 1);
    return fonts;
}

void AddPiece(const Layout& l, Line* line, Piece p) {
    i32 ascent = 0, descent = 0;
    UseFont(l, p.font, &ascent, &descent);
    p.width = Measure(l, p);
    if (ascent > line->ascent) line->ascent = ascent;
    if (descent > line->descent) line->descent = descent;
    line->width += p.width;
    if (p.gap) ++line->gaps;
    line->pieces.push_back(p);
}

// A word's pieces (one per run it spans) and their width.
std::vector<Piece> WordPieces(const Layout& l, const std::vector<i32>& fonts, i32 start, i32 end, i32* width) {
    std::vector<Piece> out;
    *width = 0;
    for (i32 k = start; k < end;) {
        i32 e = k;
        while (e < end && fonts[size_t(e)] == fonts[size_t(k)]) ++e;
        Piece p{k, e, fonts[size_t(k)], 0, false};
        i32 ascent = 0, descent = 0;
        UseFont(l, p.font, &ascent, &descent);
        p.width = Measure(l, p);
        *width += p.width;
        out.push_back(p);
        k = e;
    }
    return out;
}

// Drops the gap at the end of a line: it takes no room there.
void TrimLine(Line* line) {
    while (!line->pieces.empty() && line->pieces.back().gap) {
        line->width -= line->pieces.back().width;
        --line->gaps;
        line->pieces.pop_back();
    }
}

std::vector<Line> BreakLines(const Layout& l, const std::vector<i32>& fonts, i32 n) {
    std::vector<Line> lines(1);
    i32 k = 0;
    while (k < n) {
        const char16_t c = l.text[k];
        if (c == u'\n' || c == u'\r') {
            TrimLine(&lines.back());
            lines.back().paragraphEnd = true;
            lines.emplace_back();
            k += c == u'\r' && k + 1 < n && l.text[k + 1] == u'\n' ? 2 : 1;
            continue;
        }
        if (c == u' ') {
            i32 e = k;
            while (e < n && l.text[e] == u' ') ++e;
            if (!lines.back().pieces.empty()) AddPiece(l, &lines.back(), Piece{k, e, fonts[size_t(k)], 0, true});
            k = e;
            continue;
        }
        i32 e = k;
        while (e < n && l.text[e] != u' ' && l.text[e] != u'\n' && l.text[e] != u'\r') ++e;
        i32 width = 0;
        std::vector<Piece> word = WordPieces(l, fonts, k, e, &width);
        Line* line = &lines.back();
        // A word that does not fit goes to the next line, unless the line
        // is empty (a word wider than the box stays, clipped).
        if (line->width + width > l.room && !line->pieces.empty()) {
            TrimLine(line);
            lines.emplace_back();
            line = &lines.back();
        }
        for (const Piece& p : word) AddPiece(l, line, p);
        k = e;
    }
    TrimLine(&lines.back());
    lines.back().paragraphEnd = true;
    // A line with no pieces still takes the height of the object's font.
    for (Line& line : lines)
        if (line.pieces.empty()) {
            i32 ascent = 0, descent = 0;
            UseFont(l, fonts.empty() ? 0 : fonts[0], &ascent, &descent);
            line.ascent = ascent;
            line.descent = descent;
        }
    return lines;
}

COLORREF RunColour(const Workbook* b, i32 font, COLORREF automatic) {
    if (b == nullptr || font < 0 || font >= b->fonts.count) return automatic;
    const u32 c = b->fonts.data[font]->colour;
    return c < 64 ? b->palette[c] : automatic;
}

} // namespace

void DrawObjectText(HDC dc, const DrawingObject* obj, const ObjectTextSpot& at, const RECT* box, const RECT* clip) {
    const i32 n = obj->text != nullptr ? i32(wcslen(obj->text)) : 0;
    if (n == 0 || box->right <= box->left) return;
    SaveDC(dc);
    IntersectClipRect(dc, clip->left, clip->top, clip->right, clip->bottom);
    const COLORREF automatic = GetTextColor(dc);
    const Layout l{dc, obj->text, at.book, at.zoom, box->right - box->left};
    const std::vector<i32> fonts = FontsOf(obj, n);
    std::vector<Line> lines = BreakLines(l, fonts, n);
    i32 total = 0;
    for (const Line& line : lines) total += line.ascent + line.descent;
    const i32 free = (box->bottom - box->top) - total;
    const i32 count = i32(lines.size());
    const i32 v = obj->textAlignV;
    // Justify and distributed spread the lines over the height; one line is
    // placed at the top (justify) or in the middle (distributed).
    const bool spread = (v == 3 || v == 4) && count > 1 && free > 0;
    i32 y = box->top;
    if (free > 0 && !spread) y += v == 1 || (v == 4 && count == 1) ? free / 2 : v == 2 ? free : 0;
    const Workbook* book = BookAt(at.book);
    const i32 h = obj->textAlignH;
    for (i32 li = 0; li < count; ++li) {
        const Line& line = lines[size_t(li)];
        const i32 extra = l.room - line.width;
        // Justify widens the gaps of every line but a paragraph's last;
        // distributed those of every line.
        const bool widen = extra > 0 && line.gaps > 0 && (h == 7 || (h == 5 && !line.paragraphEnd));
        i32 x = box->left;
        if (!widen && extra > 0) x += h == 2 || (h == 7 && line.gaps == 0) ? extra / 2 : h == 3 ? extra : 0;
        i32 gapsLeft = line.gaps, extraLeft = extra;
        for (const Piece& p : line.pieces) {
            if (p.gap) {
                x += p.width;
                if (widen) {
                    const i32 add = extraLeft / gapsLeft;
                    x += add;
                    extraLeft -= add;
                    --gapsLeft;
                }
                continue;
            }
            i32 ascent = 0, descent = 0;
            UseFont(l, p.font, &ascent, &descent);
            SetTextColor(dc, RunColour(book, p.font, automatic));
            TextOutW(dc, x, y + line.ascent - ascent, obj->text + p.start, p.end - p.start);
            x += p.width;
        }
        y += line.ascent + line.descent;
        if (spread && li + 1 < count) y += free / (count - 1) + (li < free % (count - 1) ? 1 : 0);
    }
    RestoreDC(dc, -1);
}
