// Text: metrics, measuring and drawing with the selected font.
//
// Under the default alignment (x, y) is the top left of the text cell; the
// cell runs from the ascent above the baseline to the descent below it and
// is as wide as the sum of the advances.  A rotated font (escapement) turns
// the whole cell about the reference point.  Glyph coverage is blended into
// 24- and 32-bit canvases and thresholded at one half on indexed ones.  The
// text is clipped like every other primitive; ETO_CLIPPED also clips it to
// the given rectangle, and ETO_OPAQUE fills that rectangle with the
// background colour first.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/font.h"
#include "platform/gdi_objects.h"
#include "platform/raster.h"

namespace {

// Measures and draws text for a device context, from single glyph widths up to wrapped paragraphs.
// The functions that measure or draw take their font from here: the selected one or, if it yields
// no instance, the stock system font, with null for an invalid context. Advances turns UTF-16 text
// into widths per unit, which both the extent functions and ExtTextOutW add up, so measured and
// drawn widths agree. ExtTextOutW does the drawing through a canvas and a clip region. DrawTextW
// only lays out lines, using the extent functions to measure and ExtTextOutW to draw.
FontInstance* CurrentFont(HDC dc) {
    if (!GdiIsDC(dc)) return nullptr;
    FontInstance* fi = FontInstanceOf(GdiCurrentFont(dc));
    if (!fi) fi = FontInstanceOf(GdiStock(SYSTEM_FONT));
    return fi;
}

// A negative count means the text ends at its zero unit. Null text has length 0 whatever the count
// says.
int TextLength(LPCWSTR text, int count) {
    if (!text) return 0;
    if (count >= 0) return count;
    int n = 0;
    while (text[n]) n++;
    return n;
}

// Advances of each UTF-16 unit (the second unit of a pair gets 0).
void Advances(HDC dc, FontInstance* fi, LPCWSTR text, int count, std::vector<int>* out) {
    // Starts all units at 0, so the second half of a surrogate pair keeps 0 and the whole advance
    // sits on the first. The vector stays one entry per unit, which lets callers index it like the
    // text.
    out->assign(size_t(count), 0);
    int extra = dc->s.charExtra;
    int i = 0;
    while (i < count) {
        int start = i;
        // Moves i past one or two units, which is why the start was kept.
        u32 cp = NextCodepoint(text, count, &i);
        (*out)[size_t(start)] = ClampCoord(i64(FontGetGlyph(fi, cp).advance) + extra);
    }
}

// Mixes the text colour into the canvas by the glyph's coverage. Bytes is the pixel size, 3 or 4;
// the colour bytes lie in the order blue, green, red, and a fourth byte is left as it is.
template <int Bytes> void BlendGlyph(const Canvas& c, const Region& clip, int gx, int gy, const Glyph& g, u32 text) {
    RECT box{gx, gy, gx + g.width, gy + g.height};
    if (box.right <= clip.box.left || box.left >= clip.box.right || box.bottom <= clip.box.top ||
        box.top >= clip.box.bottom)
        return;
    u32 tr = (text >> 16) & 0xFF, tg = (text >> 8) & 0xFF, tb = text & 0xFF;
    for (const RECT& cr : clip.rects) {
        // The clip rectangles must be ordered by their top edge: the first one that starts below
        // the glyph ends the search.
        if (cr.top >= box.bottom) break;
        int x0 = std::max<int>(box.left, cr.left), x1 = std::min<int>(box.right, cr.right);
        int y0 = std::max<int>(box.top, cr.top), y1 = std::min<int>(box.bottom, cr.bottom);
        if (x0 >= x1 || y0 >= y1) continue;
        for (int y = y0; y < y1; y++) {
            const u8* cov = g.coverage + size_t(y - gy) * g.width;
            u8* row = CanvasRow(c, y);
            for (int x = x0; x < x1; x++) {
                u32 a = cov[x - gx];
                if (a == 0) continue;
                u8* p = row + size_t(x) * Bytes;
                // Full coverage stores the colour directly; the general formula would give the
                // same result more slowly.
                if (a == 255) {
                    p[0] = u8(tb);
                    p[1] = u8(tg);
                    p[2] = u8(tr);
                } else {
                    // Moves each channel from its old value towards the text's by a/255, with 127
                    // added for rounding. From 100 to 200 at coverage 128: (100 * 128 + 127) / 255
                    // is 50, which gives 150. The difference can be negative, hence the signed
                    // arithmetic.
                    p[0] = u8(p[0] + ((int(tb) - int(p[0])) * int(a) + 127) / 255);
                    p[1] = u8(p[1] + ((int(tg) - int(p[1])) * int(a) + 127) / 255);
                    p[2] = u8(p[2] + ((int(tr) - int(p[2])) * int(a) + 127) / 255);
                }
            }
        }
    }
}

void ThresholdGlyph(const Canvas& c, const Region& clip, int gx, int gy, const Glyph& g, u32 raw) {
    for (int y = 0; y < g.height; y++)
        for (int x = 0; x < g.width; x++) {
            // Indexed canvases cannot hold mixed colours, so a pixel is either set or left:
            // coverage 127 leaves it, 128 sets it.
            if (g.coverage[size_t(y) * g.width + x] < 128) continue;
            int px = gx + x, py = gy + y;
            if (RegionContains(clip, px, py)) CanvasStore(c, px, py, raw);
        }
}

void DrawGlyph(const Canvas& c, const Region& clip, int gx, int gy, const Glyph& g, u32 raw) {
    // A glyph without coverage has nothing to draw; the caller still moves the pen by its advance.
    if (!g.coverage) return;
    if (c.bpp == 32)
        BlendGlyph<4>(c, clip, gx, gy, g, raw);
    else if (c.bpp == 24)
        BlendGlyph<3>(c, clip, gx, gy, g, raw);
    else
        ThresholdGlyph(c, clip, gx, gy, g, raw);
}

// A filled quadrilateral of surface points (text cells and lines of a
// rotated text), or a rectangle when upright.
void FillQuad(const Canvas& c, const Region& clip, const double (*q)[2], u32 raw) {
    // Scans the shape row by row into spans and fills them in one call. A pixel belongs to the
    // shape when its centre lies inside, with left and top edges included and right and bottom
    // ones excluded, so shapes that share an edge neither overlap nor leave a gap.
    std::vector<Span> spans;
    double ymin = q[0][1], ymax = q[0][1];
    for (int k = 1; k < 4; k++) {
        ymin = std::min(ymin, q[k][1]);
        ymax = std::max(ymax, q[k][1]);
    }
    // Limits the rows to the clip box, so a huge or far-off shape costs no more than the visible
    // rows.
    ymin = std::max(ymin, double(clip.box.top));
    ymax = std::min(ymax, double(clip.box.bottom));
    if (ymin >= ymax) return;
    double xlo = clip.box.left - 1.0, xhi = clip.box.right + 1.0;
    // Row y has its centre at y + 0.5. A shape from 0 to 2 gives ceil(-0.5) = 0 up to ceil(1.5) =
    // 2, so rows 0 and 1.
    for (int y = int(std::ceil(ymin - 0.5)); y < int(std::ceil(ymax - 0.5)); y++) {
        double yc = y + 0.5;
        // A convex quadrilateral crosses a row between its leftmost and
        // rightmost edge crossings.
        double left = 0, right = 0;
        int n = 0;
        for (int k = 0; k < 4; k++) {
            const double* a = q[k];
            const double* b = q[(k + 1) % 4];
            // A horizontal edge has no single crossing and would divide by zero below; its
            // neighbours supply the ends of the row.
            if (a[1] == b[1]) continue;
            double lo = std::min(a[1], b[1]), hi = std::max(a[1], b[1]);
            // The lower end is included and the upper one is not, so a corner shared by two edges
            // that continue downwards is counted once.
            if (yc < lo || yc >= hi) continue;
            double x = a[0] + (yc - a[1]) * (b[0] - a[0]) / (b[1] - a[1]);
            left = n ? std::min(left, x) : x;
            right = n ? std::max(right, x) : x;
            n++;
        }
        if (n < 2) continue;
        // Clamping to just outside the clip box keeps the conversion to int in range; the fill
        // still cuts the span to the clip.
        left = std::clamp(left, xlo, xhi);
        right = std::clamp(right, xlo, xhi);
        // With left 2.5 and right 5.5 this gives 2 and 5, so pixels 2, 3 and 4 are filled. A span
        // too narrow to hold a pixel centre is dropped.
        int x0 = int(std::ceil(left - 0.5)), x1 = int(std::ceil(right - 0.5));
        if (x0 < x1) spans.push_back({y, x0, x1});
    }
    PatternTile tile;
    PatternSolid(&tile, raw);
    if (!spans.empty()) RasterFillSpans(c, clip, 0xF0, tile, spans.data(), spans.size());
}

} // namespace

// Combines the instance's measurements with the style fields of the font object, so both arguments
// must describe the same font. It needs no device context and therefore reports 96 dots per inch.
void GdiFillTextMetrics(GdiObject* font, FontInstance* fi, TEXTMETRICW* tm) {
    const FontMetrics& m = FontGetMetrics(fi);
    const LOGFONTW& lf = font->logfont;
    *tm = TEXTMETRICW{};
    tm->tmHeight = m.height;
    tm->tmAscent = m.ascent;
    tm->tmDescent = m.descent;
    tm->tmInternalLeading = m.internalLeading;
    tm->tmExternalLeading = 0;
    tm->tmAveCharWidth = m.aveCharWidth;
    tm->tmMaxCharWidth = m.maxCharWidth;
    // A weight of 0 in the font record means no preference and is reported as normal.
    tm->tmWeight = lf.lfWeight > 0 ? lf.lfWeight : FW_NORMAL;
    tm->tmDigitizedAspectX = 96;
    tm->tmDigitizedAspectY = 96;
    tm->tmFirstChar = 0x20;
    tm->tmLastChar = 0xFFFC;
    tm->tmDefaultChar = 0x1F;
    tm->tmBreakChar = 0x20;
    tm->tmItalic = lf.lfItalic ? 1 : 0;
    tm->tmUnderlined = lf.lfUnderline ? 1 : 0;
    tm->tmStruckOut = lf.lfStrikeOut ? 1 : 0;
    // The customary bit 0 is set for a variable-pitch font.
    tm->tmPitchAndFamily = BYTE((m.fixedPitch ? 0 : TMPF_FIXED_PITCH) | TMPF_VECTOR | TMPF_TRUETYPE | m.family);
    tm->tmCharSet = lf.lfCharSet == DEFAULT_CHARSET ? ANSI_CHARSET : lf.lfCharSet;
}

BOOL GetTextMetricsW(HDC dc, TEXTMETRICW* out) {
    FontInstance* fi = CurrentFont(dc);
    if (!fi || !out) return FALSE;
    GdiObject* font = GdiCurrentFont(dc);
    // Repeats the fallback of CurrentFont, so that the weight, style and character set come from
    // the same font as the measurements.
    if (!FontInstanceOf(font)) font = GdiStock(SYSTEM_FONT);
    GdiFillTextMetrics(font, fi, out);
    // Replaces the fixed resolution with that of this context.
    out->tmDigitizedAspectX = out->tmDigitizedAspectY = dc->dpi;
    return TRUE;
}

int GetTextFaceW(HDC dc, int size, LPWSTR out) {
    if (!GdiIsDC(dc)) return 0;
    const WCHAR* face = GdiCurrentFont(dc)->logfont.lfFaceName;
    int n = 0;
    while (n < LF_FACESIZE && face[n]) n++;
    // The two modes count differently: without a buffer the result includes the closing zero, with
    // one it does not. For a six-letter name, a null buffer gives 7, and a buffer of 4 receives
    // three letters and a zero and gives 3.
    if (!out) return n + 1;
    if (size <= 0) return 0;
    int k = std::min(n, size - 1);
    std::memcpy(out, face, size_t(k) * sizeof(WCHAR));
    out[k] = 0;
    return k;
}

BOOL GetTextExtentExPointW(HDC dc, LPCWSTR text, int count, int maxExtent, int* fitOut, int* partials, SIZE* out) {
    FontInstance* fi = CurrentFont(dc);
    // Null text is accepted only with a count of 0, which measures an empty string.
    if (!fi || count < 0 || (!text && count > 0)) return FALSE;
    std::vector<int> adv;
    Advances(dc, fi, text, count, &adv);
    i64 sum = 0;
    int total = 0, fit = 0;
    for (int i = 0; i < count; i++) {
        sum += adv[size_t(i)];
        // The sum is kept in 64 bits and capped, so very long text reports the largest int instead
        // of a negative width.
        total = sum > INT32_MAX ? INT32_MAX : int(sum);
        if (partials) partials[i] = total;
        // A negative maxExtent means no limit. With three advances of 10 and a limit of 25, the
        // partial sums are 10, 20 and 30 and the fit is 2, while the extent returned is still the
        // full 30.
        if (total <= maxExtent || maxExtent < 0) fit = i + 1;
    }
    if (fitOut) *fitOut = fit;
    if (out) *out = SIZE{total, count ? FontGetMetrics(fi).height : FontGetMetrics(fi).height};
    return TRUE;
}

BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int count, SIZE* out) {
    if (!out) return FALSE;
    return GetTextExtentExPointW(dc, text, count, -1, nullptr, nullptr, out);
}

BOOL GetCharWidth32W(HDC dc, UINT first, UINT last, int* widths) {
    FontInstance* fi = CurrentFont(dc);
    // At most 65536 characters are taken in one call, and the caller's array must hold last -
    // first + 1 entries. The widths are the font's own, without the context's extra character
    // spacing.
    if (!fi || !widths || last < first || last - first > 0xFFFF) return FALSE;
    for (UINT c = first; c <= last; c++) widths[c - first] = FontGetGlyph(fi, c).advance;
    return TRUE;
}

BOOL GetCharWidthW(HDC dc, UINT first, UINT last, int* widths) { return GetCharWidth32W(dc, first, last, widths); }

BOOL GetCharABCWidthsW(HDC dc, UINT first, UINT last, ABC* out) {
    FontInstance* fi = CurrentFont(dc);
    if (!fi || !out || last < first || last - first > 0xFFFF) return FALSE;
    for (UINT c = first; c <= last; c++) {
        const Glyph& g = FontGetGlyph(fi, c);
        // The three parts add up to the advance: with left 1, width 6 and advance 8, the last is
        // 1. The first and last are negative where a glyph reaches beyond its cell.
        out[c - first] = ABC{g.left, UINT(g.width), g.advance - g.left - g.width};
    }
    return TRUE;
}

// Works in surface pixels: the opaque rectangle first, then the cell background, the glyphs, and
// the underline and strike-out on top. Each step paints over the one before, so the order must
// stay.
BOOL ExtTextOutW(HDC dc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT count, const int* spacing) {
    if (!GdiIsDC(dc) || (!text && count > 0)) return FALSE;
    Canvas c;
    if (!GdiCanvasOf(dc, &c)) return FALSE;
    const Region& eff = GdiEffectiveClip(dc);
    RECT r{0, 0, 0, 0};
    if (rect) {
        POINT a = GdiToSurface(dc, rect->left, rect->top), b = GdiToSurface(dc, rect->right, rect->bottom);
        // The mapping to the surface may flip an axis, so the corners are put in order again.
        r = RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }
    u32 bkRaw = CanvasRawFromColor(c, GdiResolveColor(dc, dc->s.bkColor));
    u32 textRaw = CanvasRawFromColor(c, GdiResolveColor(dc, dc->s.textColor));
    // Comes before the font is looked up and the count tested, so a call with empty text still
    // fills the rectangle.
    if (rect && (options & ETO_OPAQUE)) {
        PatternTile tile;
        PatternSolid(&tile, bkRaw);
        RasterFillRect(c, eff, 0xF0, tile, r);
    }
    FontInstance* fi = CurrentFont(dc);
    // Empty text succeeds even without a font; text that cannot be drawn for want of one returns
    // FALSE.
    if (!fi || count == 0) return fi != nullptr || count == 0;
    const FontMetrics& m = FontGetMetrics(fi);
    GdiObject* font = GdiCurrentFont(dc);

    int n = int(count);
    std::vector<int> adv;
    Advances(dc, fi, text, n, &adv);
    // The caller's spacing replaces the advances, extra spacing included. It holds one entry per
    // UTF-16 unit and is scaled to surface pixels.
    if (spacing)
        for (int i = 0; i < n; i++) adv[size_t(i)] = GdiScaleX(dc, spacing[i]);
    i64 sum = 0;
    for (int a : adv) sum += a;
    int width = ClampCoord(sum);

    UINT align = dc->s.textAlign;
    // With TA_UPDATECP the text starts at the current position and the x and y arguments are
    // ignored.
    POINT ref = (align & TA_UPDATECP) ? dc->s.curPos : POINT{x, y};
    POINT origin = GdiToSurface(dc, ref.x, ref.y);
    // The escapement is in tenths of a degree, counter-clockwise, while surface y grows downwards;
    // hence the minus sign on the sine. At 900 the baseline vector is (0, -1), up the screen, and
    // the cell's downward vector is (1, 0), to the right.
    double angle = FontEscapement(fi) / 10.0 * 3.14159265358979323846 / 180.0;
    double ux = std::cos(angle), uy = -std::sin(angle); // along the baseline
    double vx = -uy, vy = ux;                           // down the cell
    if (FontEscapement(fi) == 0) {
        ux = 1;
        uy = 0;
        vx = 0;
        vy = 1;
    }
    double dx = 0, dy = 0;
    // TA_CENTER serves as the mask because its bits include those of TA_RIGHT. Both offsets run
    // along the baseline, so they turn with the text; a width of 7 is centred by moving 3 back.
    switch (align & TA_CENTER) {
        case TA_RIGHT: dx = -width; break;
        case TA_CENTER: dx = -(width / 2); break;
        default: break;
    }
    // dy leads from the reference point to the baseline. Under top alignment the baseline lies one
    // ascent lower: with y at 100 and an ascent of 12 it is at 112. Under bottom alignment it lies
    // one descent higher.
    switch (align & TA_BASELINE) {
        case TA_BASELINE: dy = 0; break;
        case TA_BOTTOM: dy = -m.descent; break;
        default: dy = m.ascent; break;
    }
    // The start of the baseline, in surface pixels.
    double bx = origin.x + ux * dx + vx * dy, by = origin.y + uy * dx + vy * dy;

    Region clipped;
    const Region* clip = &eff;
    if (rect && (options & ETO_CLIPPED)) {
        // The effective clip is copied before it is narrowed, since eff refers to a region this
        // function does not own.
        clipped = eff;
        RegionIntersectRect(&clipped, r);
        clip = &clipped;
    }
    // Fills the cell itself, independent of ETO_OPAQUE and its rectangle. The corners go round the
    // cell in order, as FillQuad joins each one to the next.
    if (dc->s.bkMode == OPAQUE) {
        double q[4][2];
        double top = -m.ascent, bottom = m.descent;
        q[0][0] = bx + vx * top;
        q[0][1] = by + vy * top;
        q[1][0] = bx + ux * width + vx * top;
        q[1][1] = by + uy * width + vy * top;
        q[2][0] = bx + ux * width + vx * bottom;
        q[2][1] = by + uy * width + vy * bottom;
        q[3][0] = bx + vx * bottom;
        q[3][1] = by + vy * bottom;
        FillQuad(c, *clip, q, bkRaw);
    }
    i64 pen = 0;
    int i = 0;
    while (i < n) {
        int start = i;
        u32 cp = NextCodepoint(text, n, &i);
        const Glyph& g = FontGetGlyph(fi, cp);
        // Text this far out is beyond the coordinate range, so the remaining glyphs are skipped.
        if (pen > kCoordLimit) break;
        // Each position is computed from the start of the baseline and rounded on its own, so
        // rounding errors do not build up along rotated text.
        double px = bx + ux * double(pen), py = by + uy * double(pen);
        int gx = ClampCoord(std::llround(px)) + g.left, gy = ClampCoord(std::llround(py)) - g.top;
        DrawGlyph(c, *clip, gx, gy, g, textRaw);
        // Adds the advances of both units of a pair, because the caller's spacing may give the
        // second one a width too.
        for (int k = start; k < i; k++) pen += adv[size_t(k)];
    }
    const LOGFONTW& lf = font->logfont;
    // Draws a bar along the whole text, offset pixels down from the baseline. It uses the cell's
    // two axes, so it turns with rotated text.
    auto line = [&](double offset, int thickness) {
        double q[4][2];
        double a = offset, b = offset + thickness;
        q[0][0] = bx + vx * a;
        q[0][1] = by + vy * a;
        q[1][0] = bx + ux * width + vx * a;
        q[1][1] = by + uy * width + vy * a;
        q[2][0] = bx + ux * width + vx * b;
        q[2][1] = by + uy * width + vy * b;
        q[3][0] = bx + vx * b;
        q[3][1] = by + vy * b;
        FillQuad(c, *clip, q, textRaw);
    };
    // The underline is centred on its position: at 2 with a thickness of 1 it runs from 1.5 to 2.5
    // below the baseline. The strike-out offset is negative because it lies above the baseline.
    if (lf.lfUnderline) line(m.underlinePos - m.underlineThickness / 2.0 + 0.0, m.underlineThickness);
    if (lf.lfStrikeOut) line(-m.strikePos, m.underlineThickness);
    if (align & TA_UPDATECP) {
        // Left-aligned text moves the current position on past its end and right-aligned text
        // moves it back; centred text leaves it where it was.
        if ((align & TA_CENTER) == TA_LEFT)
            dc->s.curPos.x += width;
        else if ((align & TA_CENTER) == TA_RIGHT)
            dc->s.curPos.x -= width;
    }
    return TRUE;
}

BOOL TextOutW(HDC dc, int x, int y, LPCWSTR text, int count) {
    // Must come before the conversion to UINT, which would turn a negative count into a huge one.
    if (count < 0) return FALSE;
    return ExtTextOutW(dc, x, y, 0, nullptr, text, UINT(count), nullptr);
}

// ---------------------------------------------------------------------------
// DrawTextW: lines, word breaks, alignment in a rectangle, prefixes.

namespace {

// Goes through the public extent call, so the context's font and extra spacing count just as they
// do when the line is drawn.
int Measure(HDC dc, const std::u16string& s) {
    SIZE sz{0, 0};
    GetTextExtentPoint32W(dc, s.data(), int(s.size()), &sz);
    return sz.cx;
}

} // namespace

// Works in three stages: clean the text, split it into lines, then measure or draw them. Returns
// the height of all lines, or 0 when the context, rectangle or font is missing.
int DrawTextW(HDC dc, LPCWSTR text, int count, RECT* rect, UINT format) {
    if (!GdiIsDC(dc) || !rect) return 0;
    FontInstance* fi = CurrentFont(dc);
    if (!fi) return 0;
    int n = TextLength(text, count);
    std::u16string s;
    s.reserve(size_t(n));
    for (int i = 0; i < n; i++) {
        char16_t ch = text[i];
        // "a&&b" becomes "a&b" and "&File" becomes "File"; a lone ampersand at the end is dropped.
        if (!(format & DT_NOPREFIX) && ch == u'&') {
            // "&&" is one ampersand; "&x" is x, the mnemonic.
            if (i + 1 < n)
                ch = text[++i];
            else
                continue;
        }
        if (ch == u'\t' && (format & DT_EXPANDTABS)) {
            // Adds at least one space and goes on to the next multiple of 8 characters: after 3
            // characters it adds 5, after 8 it adds 8.
            do s.push_back(u' ');
            while (s.size() % 8);
            continue;
        }
        s.push_back(ch);
    }
    int lineHeight = FontGetMetrics(fi).height;
    int boxWidth = rect->right - rect->left;
    std::vector<std::u16string> lines;
    if (format & DT_SINGLELINE) {
        // Line breaks become spaces one for one, so a carriage return with a line feed leaves two
        // spaces.
        for (char16_t& ch : s)
            if (ch == u'\r' || ch == u'\n') ch = u' ';
        lines.push_back(s);
    } else {
        size_t start = 0;
        // The test includes the end of the string, so empty text gives one empty line and "a"
        // followed by a line feed gives two, the second empty.
        while (start <= s.size()) {
            size_t end = s.find_first_of(u"\r\n", start);
            std::u16string para = s.substr(start, end == std::u16string::npos ? std::u16string::npos : end - start);
            if (format & DT_WORDBREAK) {
                // Break at the last space that keeps the line inside the box;
                // a word longer than the box stands on its own line.
                std::u16string cur;
                size_t k = 0;
                while (k < para.size()) {
                    size_t sp = para.find(u' ', k);
                    std::u16string word = para.substr(k, sp == std::u16string::npos ? std::u16string::npos : sp - k);
                    std::u16string trial = cur.empty() ? word : cur + u' ' + word;
                    // With a box of 50 and letters and spaces of 10, "aa bb cc" first tries "aa
                    // bb" (50), which fits, then the whole (80), which does not; the lines are "aa
                    // bb" and "cc". Testing cur first keeps an overlong first word from producing
                    // an empty line.
                    if (!cur.empty() && Measure(dc, trial) > boxWidth) {
                        lines.push_back(cur);
                        cur = word;
                    } else {
                        cur = trial;
                    }
                    if (sp == std::u16string::npos) break;
                    k = sp + 1;
                }
                // The last line is still in cur when the words run out; this also keeps an empty
                // paragraph as a blank line.
                lines.push_back(cur);
            } else {
                lines.push_back(para);
            }
            if (end == std::u16string::npos) break;
            // A carriage return followed by a line feed is one break; either of them alone is a
            // break too.
            start = end + ((s[end] == u'\r' && end + 1 < s.size() && s[end + 1] == u'\n') ? 2 : 1);
        }
    }
    // Shortens the line one unit at a time until it fits with the dots. In a box too narrow for
    // the dots alone, the dots remain.
    if ((format & DT_END_ELLIPSIS) && (format & DT_SINGLELINE) && Measure(dc, lines[0]) > boxWidth) {
        std::u16string& l = lines[0];
        while (!l.empty() && Measure(dc, l + u"...") > boxWidth) l.pop_back();
        l += u"...";
    }
    int total = lineHeight * int(lines.size());
    // Only measures: the right and bottom edges are moved to fit the text, left and top stay, and
    // nothing is drawn. The ellipsis has been applied by now, so the width is that of the
    // shortened line.
    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const auto& l : lines) widest = std::max(widest, Measure(dc, l));
        rect->right = rect->left + widest;
        rect->bottom = rect->top + total;
        return total;
    }
    int y = rect->top;
    // Vertical placement applies to single lines only; wrapped text starts at the top. A line of
    // 16 in a box of 30 starts 7 below its top.
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER)
            y = rect->top + (rect->bottom - rect->top - lineHeight) / 2;
        else if (format & DT_BOTTOM)
            y = rect->bottom - lineHeight;
    }
    // The positions below are top left corners, so the caller's alignment is set aside while
    // drawing and restored at the end. This also switches off TA_UPDATECP, which would make
    // ExtTextOutW ignore them.
    UINT oldAlign = SetTextAlign(dc, TA_LEFT | TA_TOP);
    UINT options = (format & DT_NOCLIP) ? 0 : ETO_CLIPPED;
    for (const auto& l : lines) {
        // Each line is measured and placed on its own. A line wider than the box gets an x left of
        // it when centred or right-aligned, and is cut at the rectangle unless DT_NOCLIP is given.
        int w = Measure(dc, l);
        int x = rect->left;
        if (format & DT_CENTER)
            x = rect->left + (boxWidth - w) / 2;
        else if (format & DT_RIGHT)
            x = rect->right - w;
        ExtTextOutW(dc, x, y, options, rect, l.data(), UINT(l.size()), nullptr);
        y += lineHeight;
    }
    SetTextAlign(dc, oldAlign);
    return total;
}
