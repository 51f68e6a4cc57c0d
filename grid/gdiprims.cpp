// GDI text and shape primitives.
#include "grid/gdiprims.h"

#include "foundation/memory.h"
#include "grid/alignment.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

// Measures, wraps and draws text, and draws lines and header boxes, on a device context that the
// caller supplies. Wrapping and rich text both measure through MeasureTextSpan, so line breaks
// never add to a width. DrawWrappedText runs LayoutTextLines twice: the first pass yields the
// height and line count that the second needs to place and justify the lines. Text is measured and
// drawn in the font already selected, unless a call passes or looks up another. The grey pens are
// created once and shared, so callers must not delete them.
HPEN DarkGreyPen() {
    static HPEN pen = CreatePen(PS_SOLID, 1, RGB(128, 128, 128));
    return pen;
}

HPEN LightGreyPen() {
    static HPEN pen = CreatePen(PS_SOLID, 1, RGB(192, 192, 192));
    return pen;
}

i32 TextWidth(HDC dc, const char16_t* text) {
    if (text == nullptr || text[0] == 0) return 0;
    SIZE size{};
    GetTextExtentPoint32W(dc, text, int(wcslen(text)), &size);
    return size.cx;
}

void MeasureTextSpan(HDC dc, HFONT alternative, const char16_t* text, i32 start, i32 count, SIZE* out) {
    *out = SIZE{0, 0};
    if (text == nullptr || count <= 0) return;
    // Line breaks take no room: measure the span without them.
    char16_t small[256];
    char16_t* work = small;
    // The buffer on the stack holds 255 characters and the terminator; longer spans need a block.
    // If that cannot be had, the result stays 0 x 0.
    if (count > 255 && !AllocBlock(&work, size_t(count + 1) * sizeof(char16_t))) return;
    i32 n = 0;
    for (i32 i = 0; i < count; ++i) {
        const char16_t c = text[start + i];
        if (c != u'\r' && c != u'\n') work[n++] = c;
    }
    work[n] = 0;
    TEXTMETRICW tm{};
    // Read before the alternative font is selected, so the height is that of the caller's font. A
    // span of line breaks alone still gets this height, with width 0.
    GetTextMetricsW(dc, &tm);
    SIZE size{};
    if (alternative != nullptr) {
        HGDIOBJ old = SelectObject(dc, alternative);
        GetTextExtentPoint32W(dc, work, n, &size);
        SelectObject(dc, old);
    } else {
        GetTextExtentPoint32W(dc, work, n, &size);
    }
    out->cx = size.cx;
    out->cy = tm.tmHeight;
    if (work != small) FreeBlock(&work);
}

i32 CharIndexAtX(HDC dc, const char16_t* text, i32 x) {
    if (text == nullptr || x < 1) return 0;
    const i32 length = i32(wcslen(text));
    SIZE size{};
    GetTextExtentPoint32W(dc, text, length, &size);
    // This also sets up the search below: the full length is now known to be wider than x.
    if (x >= size.cx) return length;
    // Throughout the search lo characters are at most x wide and hi characters are wider, so the
    // loop ends with the two character edges around x.
    i32 lo = 0, hi = length;
    while (hi - lo > 1) {
        const i32 mid = (lo + hi) / 2;
        GetTextExtentPoint32W(dc, text, mid, &size);
        if (size.cx <= x)
            lo = mid;
        else
            hi = mid;
    }
    SIZE a{}, b{};
    GetTextExtentPoint32W(dc, text, lo, &a);
    GetTextExtentPoint32W(dc, text, hi, &b);
    // With edges at 20 and 30, x 26 gives hi; x 25 is a tie and gives lo.
    return b.cx - x < x - a.cx ? hi : lo;
}

void DrawLine(HDC dc, i32 x1, i32 y1, i32 x2, i32 y2, HPEN pen) {
    HGDIOBJ old = SelectObject(dc, pen);
    POINT points[2] = {{x1, y1}, {x2, y2}};
    Polyline(dc, points, 2);
    SelectObject(dc, old);
}

void DrawXorLine(HDC dc, i32 x1, i32 y1, i32 x2, i32 y2) {
    const int mode = SetROP2(dc, R2_XORPEN);
    DrawLine(dc, x1, y1, x2, y2, HPEN(GetStockObject(WHITE_PEN)));
    SetROP2(dc, mode);
}

void SetClipRect(HDC dc, const RECT* rect) {
    HRGN region = CreateRectRgnIndirect(rect);
    SelectClipRgn(dc, region);
    // SelectClipRgn works on a copy of the region, so this one can be deleted at once.
    DeleteObject(region);
}

void FillLightGrey(HDC dc, i32 left, i32 top, i32 right, i32 bottom) {
    RECT r{left, top, right, bottom};
    FillRect(dc, &r, HBRUSH(GetStockObject(LTGRAY_BRUSH)));
}

void DrawHeaderBox(HDC dc, i32 left, i32 top, i32 right, i32 bottom, i32 highlighted) {
    HPEN white = HPEN(GetStockObject(WHITE_PEN));
    HPEN edge = highlighted ? HPEN(GetStockObject(BLACK_PEN)) : DarkGreyPen();
    // The end points are not drawn, so each line runs one pixel further.
    DrawLine(dc, left, top, left, bottom - 1, white);
    // The white top line stops short of the last column, which belongs to the edge line.
    DrawLine(dc, left + 1, top, right - 1, top, white);
    DrawLine(dc, right - 1, top, right - 1, bottom, edge);
    DrawLine(dc, left, bottom - 1, right - 1, bottom - 1, edge);
    // A box of 2 pixels or less either way has no inside left to fill.
    if (right - left > 2 && bottom - top > 2) FillLightGrey(dc, left + 1, top + 1, right - 1, bottom - 1);
}

namespace {

// The ordinary space and the ideographic space count as blanks, so a line can wrap at either; tabs
// do not.
bool IsBlank(char16_t c) { return c == u' ' || c == u'\u3000'; }

i32 SpanWidth(HDC dc, const char16_t* text, i32 start, i32 count) {
    SIZE size{};
    MeasureTextSpan(dc, nullptr, text, start, count, &size);
    return size.cx;
}

// The most of the n characters from start, at least 1, that fit in width:
// a prefix twice as long each time until one does not fit, then halving
// between the two, so that a line costs about its own length measured a
// few times, however long the rest of its paragraph is.
i32 FittingCount(HDC dc, const char16_t* text, i32 start, i32 n, i32 width) {
    i32 fits = 0, probe = 16;
    for (;;) {
        if (probe >= n) {
            if (SpanWidth(dc, text, start, n) <= width) return n;
            probe = n;
            break;
        }
        if (SpanWidth(dc, text, start, probe) > width) break;
        fits = probe;
        // Comparing with n - probe keeps the doubling from running past n or overflowing.
        probe = probe >= n - probe ? n : probe * 2;
    }
    // If 16 characters fit and 32 do not, the search runs from 16 to 31; if even 16 do not fit,
    // from 1 to 15.
    i32 lo = fits > 0 ? fits : 1, hi = probe - 1;
    while (lo < hi) {
        // Rounding up keeps mid above lo, so lo = mid always makes progress and the loop ends.
        const i32 mid = lo + (hi - lo + 1) / 2;
        if (SpanWidth(dc, text, start, mid) <= width)
            lo = mid;
        else
            hi = mid - 1;
    }
    // Gives 1 even when a single character is wider than width, so that LayoutTextLines always
    // moves forward.
    return lo;
}

} // namespace

i32 LayoutTextLines(HDC dc, const char16_t* text, i32 length, const TextLinesLayout& layout, i32* lines, i32* widest) {
    const i32 width = layout.width, draw = layout.draw, startY = layout.startY, left = layout.left;
    const i32 justify = layout.justify;
    const u32 align = layout.align;
    const RECT* clip = layout.clip;
    i32 spare = layout.spare;
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    i32 y = startY, count = 0, total = 0;
    if (widest != nullptr) *widest = 0;
    i32 pos = 0, end = -1;
    while (pos < length) {
        // The paragraph runs to the next line break, found once for all
        // the lines it wraps into.
        if (end < pos) {
            end = pos;
            while (end < length && text[end] != u'\r' && text[end] != u'\n') ++end;
        }
        i32 n = end - pos;
        const i32 fit = n > 0 ? FittingCount(dc, text, pos, n, width) : 0;
        if (fit < n) {
            n = fit;
            // Only a cut between two nonblank characters splits a word. If 7 characters of "the
            // quick fox" fit, the cut moves back from 7 to 4, after the blank. A word without a
            // blank before it on the line stays cut where the width ends.
            if (!IsBlank(text[pos + n - 1]) && pos + n < end && !IsBlank(text[pos + n])) {
                i32 cut = n;
                while (cut > 0 && !IsBlank(text[pos + cut - 1])) --cut;
                if (cut > 0) n = cut;
            }
        }
        // Trailing blanks belong to the line but are neither measured nor drawn, so they do not
        // shift centred or right-aligned text.
        i32 shown = n;
        while (shown > 0 && IsBlank(text[pos + shown - 1])) --shown;
        const i32 w = SpanWidth(dc, text, pos, shown);
        if (widest != nullptr && w > *widest) *widest = w;
        SIZE h{};
        // An empty line has nothing to measure, so a "0" lends it its height.
        MeasureTextSpan(dc, nullptr, shown > 0 ? text : u"0", shown > 0 ? pos : 0, shown > 0 ? shown : 1, &h);
        const i32 lineHeight = h.cy > 0 ? h.cy : tm.tmHeight;
        i32 next = pos + n;
        while (next < length && IsBlank(text[next])) ++next;
        // One CR and one LF are skipped together, so a CR LF pair is a single break while two CRs
        // leave an empty line between them.
        if (next < length && text[next] == u'\r') ++next;
        if (next < length && text[next] == u'\n') ++next;
        // A break at the very end of the text does not add an empty line.
        const bool more = next < length;
        if (draw) {
            i32 x;
            if (align == AlignCentre || align == AlignCentreAcross)
                x = left + (width - w + 2) / 2;
            else if (align == AlignRight)
                x = left + width - w + 1;
            else
                x = left + 1;
            // In a drawing pass *lines still includes this line, so 1 marks the last one, which is
            // not justified. Without a counter no line is.
            const i32 linesLeft = lines != nullptr ? *lines : 1;
            i32 blanks = 0;
            for (i32 i = 0; i < shown; ++i) blanks += IsBlank(text[pos + i]);
            if (justify && linesLeft > 1 && blanks > 0) {
                // The blanks share the free width, in order.
                i32 free = width - w, cx = left + 1, seen = 0;
                for (i32 i = 0; i < shown; ++i) {
                    const char16_t c = text[pos + i];
                    ExtTextOutW(dc, cx, y, ETO_CLIPPED, clip, &c, 1, nullptr);
                    cx += SpanWidth(dc, text, pos + i, 1);
                    if (IsBlank(c)) {
                        // Dividing what is left by the blanks still to come uses up every pixel:
                        // 10 pixels over 3 blanks become 3, 3 and 4.
                        const i32 extra = free / (blanks - seen);
                        cx += extra;
                        free -= extra;
                        ++seen;
                    }
                }
            } else if (shown > 0) {
                ExtTextOutW(dc, x, y, ETO_CLIPPED, clip, text + pos, UINT(shown), nullptr);
            }
            if (lines != nullptr) --*lines;
            if (spare > 0 && lines != nullptr && *lines > 0) {
                // With 3 lines and 9 spare pixels, the gaps get 9 / 3 and then 6 / 2, so 3 each.
                const i32 extra = spare / (*lines + 1);
                y += extra;
                spare -= extra;
            }
        }
        y += lineHeight;
        total += lineHeight;
        ++count;
        if (!more) break;
        pos = next;
    }
    if (!draw && lines != nullptr) *lines = count;
    // The height is the sum of the line heights; spare pixels are not included.
    return total;
}

void DrawWrappedText(HDC dc, const char16_t* text, const RECT* box, const RECT* clip, u32 align, u32 valign) {
    if (text == nullptr || text[0] == 0) return;
    const i32 length = i32(wcslen(text));
    const i32 width = box->right - box->left;
    i32 lines = 0;
    // The measuring pass has to come first, since the drawing pass counts lines down from the
    // number stored here.
    const i32 h = LayoutTextLines(dc, text, length, {.width = width, .align = align, .left = box->left, .clip = clip},
                                  &lines, nullptr);
    i32 y = box->top, spare = 0;
    // Text taller than the box starts above it when centred or bottom-aligned: for a box from 0 to
    // 20 and a height of 30, at -5 or -10.
    if (valign == AlignMiddle)
        y = (box->bottom - h + box->top) / 2;
    else if (valign == AlignBottom)
        y = box->bottom - h;
    else if (valign == AlignVerticalJustify || valign == AlignVerticalDistributed) {
        spare = box->bottom - box->top - h - 1;
        // Text that is too tall gets no spare pixels, so its lines are not pushed together.
        if (spare < 0) spare = 0;
    }
    LayoutTextLines(dc, text, length,
                    {.width = width,
                     .draw = 1,
                     .startY = y,
                     .align = align,
                     .left = box->left,
                     .clip = clip,
                     .spare = spare,
                     .justify = align == AlignJustify || align == AlignDistributed},
                    &lines, nullptr);
}

// The count is put together byte by byte, low byte first, so the data needs no alignment. Null
// counts as no runs.
i32 RichRunCount(const u8* runs) { return runs == nullptr ? 0 : i32(runs[0] | (runs[1] << 8)); }

void RichRunAt(const u8* runs, i32 index, i32* start, i32* font) {
    // Two bytes of count come first, then four per run, so run 2 starts at byte 10. The index is
    // not checked and must be below the count.
    const u8* p = runs + 2 + index * 4;
    *start = i32(p[0] | (p[1] << 8));
    *font = i32(p[2] | (p[3] << 8));
}

void MeasureRichText(HDC dc, const RichTextSpan& span, SIZE* out) {
    const char16_t* text = span.text;
    const i32 start = span.start, count = span.count, book = span.book, sheet = span.sheet;
    const u8* runs = span.runs;
    HFONT scriptFont = span.scriptFont;
    *out = SIZE{0, 0};
    const i32 n = RichRunCount(runs);
    if (n == 0) {
        MeasureTextSpan(dc, scriptFont, text, start, count, out);
        return;
    }
    const i32 end = start + count;
    i32 first = 0, font = 0;
    RichRunAt(runs, 0, &first, &font);
    // Run starts count from the beginning of the text, not of the span, so each piece is cut to
    // the span: for a span from 5 to 15, a run from 0 to 8 adds only 5 to 8.
    auto piece = [&](i32 from, i32 to, HFONT f) {
        if (to > end) to = end;
        if (from < start) from = start;
        if (to <= from) return;
        HGDIOBJ old = f != nullptr ? SelectObject(dc, f) : nullptr;
        SIZE size{};
        MeasureTextSpan(dc, nullptr, text, from, to - from, &size);
        if (old != nullptr) SelectObject(dc, old);
        out->cx += size.cx;
        if (size.cy > out->cy) out->cy = size.cy;
    };
    // Covers text ahead of the first run; it adds nothing when that run begins at or before the
    // span.
    piece(start, first, nullptr);
    for (i32 i = 0; i < n; ++i) {
        // The last run has no successor to end it, so it reaches to the end of the span.
        i32 s = 0, f = 0, next = end;
        RichRunAt(runs, i, &s, &f);
        if (i + 1 < n) {
            i32 nf = 0;
            RichRunAt(runs, i + 1, &next, &nf);
        }
        piece(s, next, GetSheetFontHandle(book, f, sheet));
    }
}
