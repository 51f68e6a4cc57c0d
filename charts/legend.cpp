// The chart title, the legend and the two axis titles.  Each takes its room
// from the plot rectangle, in the order RenderChart calls them, so that the
// renderer gets what is left.
#include "charts/chartdraw.h"
#include "charts/lines.h"
#include "foundation/colour.h"
#include "grid/gdiprims.h"
#include "model/workbook.h"
#include "foundation/memory.h"
#include "platform/wcrt.h"

namespace {

// A missing text and a zero-length one are treated alike, so callers needn't tell them apart.
i32 IsEmptyText(const char16_t* t) { return t == nullptr || *t == 0; }

// The font of character i of a rich text: that of the last run starting at
// or before it, else the text's own font.
i32 FontAt(const u8* runs, i32 i, i32 baseFont) {
    // The search doesn't stop at the first match, so the later run in the list wins. That is the
    // nearest one only while runs are kept in order of their start: with runs at 0 and 5,
    // character 3 gets the first font and character 7 the second.
    i32 font = baseFont;
    for (i32 k = 0; k < RichRunCount(runs); ++k) {
        i32 start = 0, f = 0;
        RichRunAt(runs, k, &start, &f);
        if (start <= i) font = f;
    }
    return font;
}

// The next position after i where a run starts, or end.
i32 NextRunStart(const u8* runs, i32 i, i32 end) {
    // The smallest start beyond i is sought, whatever the order of the runs. For i below end the
    // result is greater than i, which is what makes the loop in RichLine advance.
    i32 next = end;
    for (i32 k = 0; k < RichRunCount(runs); ++k) {
        i32 start = 0, f = 0;
        RichRunAt(runs, k, &start, &f);
        if (start > i && start < next) next = start;
    }
    return next;
}

// text[start, end) as rich text: each piece in its run's font and colour,
// side by side from (x, y), their tops on y.  Measures only when draw is 0;
// CR and LF take no room.  The size is the sum of the widths and the
// tallest piece.
// A piece of a chart's rich text: text[start, end), its runs and the font
// before the first run.
struct RichPiece {
    const char16_t* text;
    i32 start, end;
    i32 baseFont;
    const u8* runs;
};

SIZE RichLine(const RichPiece& piece, i32 x, i32 y, i32 draw) {
    const char16_t* text = piece.text;
    const i32 start = piece.start, end = piece.end, baseFont = piece.baseFont;
    const u8* runs = piece.runs;
    HDC dc = ChartDraw.hdc;
    SIZE total{0, 0};
    for (i32 a = start; a < end;) {
        // A piece ends where the font may change: text [0, 9) with runs at 0 and 4 is handled as
        // [0, 4) and [4, 9).
        const i32 b = NextRunStart(runs, a, end);
        const i32 font = FontAt(runs, a, baseFont);
        HGDIOBJ old = SelectChartFont(font);
        SIZE s{0, 0};
        MeasureTextSpan(dc, nullptr, text, a, b - a, &s);
        if (draw) {
            const COLORREF oldColour = SetTextColor(dc, FontTextColour(font));
            // total.cx still holds the width of the earlier pieces only, so it is this piece's
            // offset from x.
            i32 px = x + total.cx;
            // The piece is cut again at CR and LF, so these characters never reach ExtTextOutW,
            // and what follows a break continues on the same line.
            for (i32 i = a; i < b; ++i) {
                if (text[i] == u'\r' || text[i] == u'\n') continue;
                i32 j = i;
                while (j < b && text[j] != u'\r' && text[j] != u'\n') ++j;
                SIZE piece{0, 0};
                MeasureTextSpan(dc, nullptr, text, i, j - i, &piece);
                ExtTextOutW(dc, px, y, 0, nullptr, reinterpret_cast<LPCWSTR>(text + i), UINT(j - i), nullptr);
                px += piece.cx;
                // The loop's own increment moves on to j, which is a break character or the end of
                // the piece.
                i = j - 1;
            }
            SetTextColor(dc, oldColour);
        }
        SelectObject(dc, old);
        total.cx += s.cx;
        if (s.cy > total.cy) total.cy = s.cy;
        a = b;
    }
    return total;
}

// Owns the array and each text in it, so every return from DrawChartLegend releases them.
struct LegendEntries {
    char16_t** texts = nullptr;
    i32 count = 0;
    ~LegendEntries() {
        for (i32 i = 0; i < count; ++i) FreeBlock(&texts[i]);
        FreeBlock(&texts);
    }
};

// Returns the number of entries, 0 when there is nothing to list or no memory. A pie or doughnut
// has one entry for each category of its first series, other types one for each series.
i32 CollectEntries(const Chart* chart, const SeriesValueList* sets, LegendEntries* e) {
    const i32 pie = chart->type == ChartPie || chart->type == ChartDoughnut;
    i32 n = 0;
    const CellValue* xs = nullptr;
    if (pie) {
        // Needs at least one series; DrawChartLegend checks this before calling.
        const ChartSeries* first = chart->series.data[0];
        const SeriesData* d = sets->count > 0 ? sets->data[0] : nullptr;
        if (d == nullptr || (first->categoriesFormula.tokenBytes == 0 && first->valuesFormula.tokenBytes == 0))
            return 0;
        xs = &d->slots[SeriesCategories];
        n = ArrayCount(xs);
    } else {
        n = chart->series.count;
    }
    if (n <= 0 || !AllocZeroed(&e->texts, sizeof(char16_t*) * size_t(n))) return 0;
    // The count is set only after the allocation succeeded, so the destructor never walks an array
    // that isn't there.
    e->count = n;
    for (i32 i = 0; i < n; ++i) {
        if (pie)
            SetWideString(&e->texts[i], CategoryText(xs, i));
        else
            e->texts[i] = GetChartSeriesName(CurrentBook, chart, i);
    }
    return n;
}

// The symbol of a legend entry: its chart type, its size and its colours.
struct LegendSymbol {
    i32 type;
    i32 size;
    i32 lineColour, fillColour;
};

// An entry at (x, y): the symbol, then the text, whose size is measured
// into textSize.
void DrawLegendEntry(const LegendSymbol& symbol, i32 x, i32 y, const char16_t* text, SIZE* textSize) {
    const i32 type = symbol.type, size = symbol.size, lineColour = symbol.lineColour, fillColour = symbol.fillColour;
    HDC dc = ChartDraw.hdc;
    HPEN pen = CreatePen(PS_SOLID, 1, ChartColour(lineColour));
    HBRUSH brush = CreateSolidBrush(ChartColour(fillColour));
    HGDIOBJ oldPen = SelectObject(dc, pen), oldBrush = SelectObject(dc, brush);
    // The symbol is a square, or a circle for bubbles, with its top level with the text's top.
    if (type == ChartBubble)
        Ellipse(dc, x, y, x + size, y + size);
    else
        Rectangle(dc, x, y, x + size, y + size);
    // A pen or brush must not be deleted while it is selected into a device context, so the old
    // ones go back first.
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(brush);
    DeleteObject(pen);
    // The text is measured in the font the caller has selected; the caller needs the width to
    // place the next entry of a row.
    MeasureChartString(text, textSize);
    ChartTextOut(x + size + ChartDraw.legendSymbolGap, y, text);
}

// Sets legendRect from the size of the contents, takes that room from plotRect, then paints the
// legend's fill and border. cw and ch are the contents' width and height, maxW is the widest text,
// and h is the tallest one, which is also the symbol's side. For a column cw leaves out the
// symbol, so the side placements add h and the symbol gap themselves.
void LayoutChartLegend(const Chart* chart, i32 cw, i32 ch, i32 maxW, i32 h) {
    RECT& p = ChartDraw.plotRect;
    RECT& l = ChartDraw.legendRect;
    const i32 ux = ChartDraw.unitX, uy = ChartDraw.unitY;
    // The space between legend and plot uses the screen units, while the padding inside the legend
    // uses the device's units.
    const i32 gx = ChartDraw.screenUnitX, gy = ChartDraw.screenUnitY;
    const i32 sg = ChartDraw.legendSymbolGap;
    switch (chart->legendPlacement) {
        case LegendCorner:
            // With the right edge at 400, a unit of 2, a symbol gap of 2, maxW 50 and h 12, the
            // left edge is 400 - 4 - 2 - 50 - 12 = 332. The corner takes room from both the top
            // and the right of the plot.
            l = RECT{p.right - 2 * ux - sg - maxW - h, p.top, p.right, p.top + 2 * uy + ch};
            p.top = l.bottom + gy;
            p.right = l.left - gx;
            break;
        case LegendTop:
            // Centred over the plot: for a plot from 0 to 400 and cw 100 the contents start at 150
            // and the frame at 148 with a unit of 2.
            l.left = (p.right - cw + p.left) / 2 - ux;
            l.right = l.left + cw + 2 * ux;
            l.top = p.top;
            l.bottom = p.top + 2 * uy + h;
            p.top = l.bottom + gy;
            break;
        case LegendRight:
            l.right = p.right;
            l.left = p.right - 2 * ux - sg - maxW - h;
            // ch is taken off before halving, which centres the contents vertically; uy then adds
            // the padding above them.
            l.top = (p.top - ch + p.bottom) / 2 - uy;
            l.bottom = l.top + 2 * uy + ch;
            p.right = l.left - gx;
            break;
        case LegendLeft:
            l.left = p.left;
            l.right = p.left + sg + 2 * ux + maxW + h;
            l.top = (p.top - ch + p.bottom) / 2 - uy;
            l.bottom = l.top + 2 * uy + ch;
            p.left = l.right + gx;
            break;
        default: // bottom
            l.left = (p.right - cw + p.left) / 2 - ux;
            l.right = l.left + cw + 2 * ux;
            l.bottom = p.bottom;
            l.top = p.bottom - 2 * uy - h;
            p.bottom = l.top - gy;
            break;
    }
    // Fill and border are painted here, before the entries, which would otherwise be covered.
    if (chart->legendFill != ChartNoColour)
        FillSolidRect(l.left, l.top, l.right, l.bottom,
                      ChartColour(chart->legendFill == ChartAutoFill ? 1 : chart->legendFill));
    const ChartLineFormat& f = chart->legendLine;
    if (f.style != ChartLineNone)
        DrawChartRectOutline(ChartDraw.hdc, f, ChartAutoColour, 0, {l.left, l.top, l.right, l.bottom});
}

// The text in the title font, rotated to read upwards, at the left of the
// plot region.
void DrawRotatedText(const char16_t* text, i32 font, const u8* runs, COLORREF background) {
    HDC dc = ChartDraw.hdc;
    const i32 n = i32(wcslen(text));
    const SIZE s = RichLine({text, 0, n, font, runs}, 0, 0, 0);
    if (s.cx <= 0 || s.cy <= 0) return;
    HDC flat = CreateCompatibleDC(dc);
    HDC turned = CreateCompatibleDC(dc);
    HBITMAP flatBits = CreateCompatibleBitmap(dc, s.cx, s.cy);
    // Width and height change places for the turned copy.
    HBITMAP turnedBits = CreateCompatibleBitmap(dc, s.cy, s.cx);
    if (flat != nullptr && turned != nullptr && flatBits != nullptr && turnedBits != nullptr) {
        HGDIOBJ oldFlat = SelectObject(flat, flatBits), oldTurned = SelectObject(turned, turnedBits);
        // The final copy is opaque, so the bitmap first gets the colour of the chart area to blend
        // in with it.
        HBRUSH brush = CreateSolidBrush(background);
        const RECT all{0, 0, s.cx, s.cy};
        FillRect(flat, &all, brush);
        DeleteObject(brush);
        HDC screen = ChartDraw.hdc;
        // RichLine and the font selection work on ChartDraw.hdc, so it is pointed at the bitmap
        // for this one call and must be put back before anything else is drawn.
        ChartDraw.hdc = flat;
        SetBkMode(flat, TRANSPARENT);
        RichLine({text, 0, n, font, runs}, 0, 0, 1);
        ChartDraw.hdc = screen;
        for (i32 y = 0; y < s.cy; ++y)
            for (i32 x = 0; x < s.cx; ++x) SetPixelV(turned, y, s.cx - x - 1, GetPixel(flat, x, y));
        RECT& p = ChartDraw.plotRect;
        // The text's length now runs vertically, so s.cx is what gets centred in the plot's
        // height.
        const i32 top = p.top + ((p.bottom - p.top) - s.cx) / 2;
        BitBlt(dc, p.left + ChartDraw.verticalLabelGap, top, s.cy, s.cx, turned, 0, 0, SRCCOPY);
        p.left += s.cy + ChartDraw.verticalLabelGap;
        // The bitmaps have to be out of their device contexts before they can be deleted.
        SelectObject(flat, oldFlat);
        SelectObject(turned, oldTurned);
    }
    if (flatBits != nullptr) DeleteObject(flatBits);
    if (turnedBits != nullptr) DeleteObject(turnedBits);
    if (flat != nullptr) DeleteDC(flat);
    if (turned != nullptr) DeleteDC(turned);
}

} // namespace

void DrawChartTitle(const Chart* chart, const SeriesValueList* sets) {
    (void)sets;
    char16_t* owned = nullptr;
    const char16_t* text = chart->titleText;
    const u8* runs = chart->titleRuns;
    // Without a title of its own a pie shows the name of its first series; other types show
    // nothing and leave plotRect as it is.
    if (IsEmptyText(text)) {
        if (chart->type != ChartPie || chart->series.count == 0) return;
        owned = GetChartSeriesName(CurrentBook, chart, 0);
        text = owned;
        // The runs count characters of the title text and would not fit the series name.
        runs = nullptr;
        if (IsEmptyText(text)) {
            FreeBlock(&owned);
            return;
        }
    }
    RECT& p = ChartDraw.plotRect;
    const i32 n = i32(wcslen(text));
    // start may equal n, so a text ending in a line break gets one more, empty line: for "A" and a
    // break, n is 2 and the lines are [0, 1) and [2, 2).
    for (i32 start = 0; start <= n;) {
        i32 end = start;
        while (end < n && text[end] != u'\n') ++end;
        SIZE s = RichLine({text, start, end, chart->titleFont, runs}, 0, 0, 0);
        if (s.cy == 0) {
            // An empty line still takes the height of a line.
            HGDIOBJ old = SelectChartFont(chart->titleFont);
            MeasureChartString(u"0", &s);
            SelectObject(ChartDraw.hdc, old);
            s.cx = 0;
        }
        RichLine({text, start, end, chart->titleFont, runs}, p.left + ((p.right - p.left) - s.cx) / 2, p.top, 1);
        // Moving the plot's top down also gives the next line its position.
        p.top += s.cy;
        start = end + 1;
    }
    p.top += ChartDraw.titleGap;
    FreeBlock(&owned);
}

void DrawChartLegend(const Chart* chart, const SeriesValueList* sets) {
    if (chart->legendShown != 1 || chart->series.count == 0 || chart->type == ChartSurface) return;
    LegendEntries e;
    const i32 n = CollectEntries(chart, sets, &e);
    if (n == 0) return;
    HDC dc = ChartDraw.hdc;
    // The font stays selected until the end because both the measuring and the drawing of entries
    // rely on it.
    HGDIOBJ oldFont = SelectChartFont(chart->legendFont);
    const COLORREF oldColour = SetTextColor(dc, FontTextColour(chart->legendFont));
    i32 maxW = 0, h = 0, sumW = 0;
    for (i32 i = 0; i < n; ++i) {
        SIZE s;
        MeasureChartString(e.texts[i], &s);
        // An entry without text still counts with the height of a digit, so the symbol size h
        // doesn't fall to zero.
        if (s.cy == 0) MeasureChartString(u"0", &s), s.cx = 0;
        if (s.cx > maxW) maxW = s.cx;
        if (s.cy > h) h = s.cy;
        sumW += s.cx;
    }
    const i32 row = chart->legendPlacement == LegendBottom || chart->legendPlacement == LegendTop;
    i32 cw, ch;
    if (row) {
        // Three entries with h 12, texts of 90 pixels in all, a symbol gap of 2 and an entry gap
        // of 5 need 14 * 3 + 2 * 5 + 90 = 142 pixels.
        cw = (h + ChartDraw.legendSymbolGap) * n + (n - 1) * ChartDraw.legendEntryGap + sumW;
        ch = h;
    } else {
        ch = n * h + (n - 1) * ChartDraw.legendRowGap;
        cw = maxW;
    }
    // Must precede the drawing: the first entry's position comes from the legendRect set here.
    LayoutChartLegend(chart, cw, ch, maxW, h);
    const i32 pie = chart->type == ChartPie || chart->type == ChartDoughnut;
    const i32 lineLike = chart->type == ChartLine || chart->type == ChartScatter || chart->type == ChartRadar;
    i32 x = ChartDraw.legendRect.left + ChartDraw.unitX, y = ChartDraw.legendRect.top + ChartDraw.unitY;
    for (i32 i = 0; i < n; ++i) {
        i32 line = 8, fill = 0;
        if (pie) {
            // A slice of the first series with a colour of its own shows it.
            const ChartSeries* first = chart->series.count > 0 ? chart->series.data[0] : nullptr;
            // -1 stands for a slice without an entry in pointFills. Just colours from 0 up to
            // below the automatic marker count as the slice's own.
            const i32 own = first != nullptr && i < first->pointFills.count ? first->pointFills.data[i] : -1;
            fill = own >= 0 && own < ChartAutoColour ? own : AutoSeriesColourIndex(i);
        } else {
            const ChartSeries* s = chart->series.data[i];
            // A series without a line gets an outline in colour 8, and for the line-like types
            // below that is then the fill too.
            line = s->linePattern != u32(ChartLineNone) ? SeriesColourIndex(s->lineColour, i) : 8;
            if (lineLike)
                fill = line;
            else
                fill = s->fillColour == ChartNoColour ? 9 : SeriesColourIndex(s->fillColour, i);
        }
        SIZE ts;
        // These steps must match the gaps that went into cw and ch above, or the entries would not
        // fit the frame.
        DrawLegendEntry({chart->type, h, line, fill}, x, y, e.texts[i], &ts);
        if (row)
            x += ChartDraw.legendSymbolGap + ChartDraw.legendEntryGap + h + ts.cx;
        else
            y += h + ChartDraw.legendRowGap;
    }
    SetTextColor(dc, oldColour);
    SelectObject(dc, oldFont);
}

void DrawVerticalAxisTitle(const Chart* chart) {
    // A bar chart lies on its side, so its X axis is the vertical one.
    const ChartAxis* axis = &chart->axes[chart->type == ChartBar ? ChartAxisX : ChartAxisY];
    if (IsEmptyText(axis->titleText)) return;
    // The rotated text needs a solid background, so an automatic or absent area fill is replaced
    // by palette entry 1.
    const i32 fill = chart->outerFill == ChartAutoFill || chart->outerFill == ChartNoColour ? 1 : chart->outerFill;
    DrawRotatedText(axis->titleText, axis->titleFont, axis->titleRuns, ChartColour(fill));
}

void DrawHorizontalAxisTitle(const Chart* chart) {
    const ChartAxis* axis = &chart->axes[chart->type == ChartBar ? ChartAxisY : ChartAxisX];
    if (IsEmptyText(axis->titleText)) return;
    const char16_t* text = axis->titleText;
    const i32 n = i32(wcslen(text));
    // The size is needed before drawing, to centre the text and to set it upwards from the plot's
    // bottom edge.
    const SIZE s = RichLine({text, 0, n, axis->titleFont, axis->titleRuns}, 0, 0, 0);
    RECT& p = ChartDraw.plotRect;
    RichLine({text, 0, n, axis->titleFont, axis->titleRuns}, p.left + ((p.right - p.left) - s.cx) / 2,
             p.bottom - ChartDraw.horizontalLabelGap - s.cy, 1);
    // Only after the text is placed does the plot give up this strip, as the position above counts
    // from the old bottom.
    p.bottom -= s.cy + ChartDraw.horizontalLabelGap;
}
