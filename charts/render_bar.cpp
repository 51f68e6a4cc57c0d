// Bar charts: horizontal bars, the value axis along the bottom of the plot
// and the category axis at the left or at the zero line.  The frame is the
// column chart's with x and y exchanged.
#include <cmath>

#include "charts/chartdraw.h"
#include "charts/lines.h"
#include "model/lexer_number.h"

namespace {

// Calls f with the pixel column and axis value of each step of size s. The column is worked out
// from the step number k: with W = 300, an axis of 0 to 60 and s = 10, k = 2 lands 100 pixels from
// the left.
template <typename F> void ForEachValueColumn(const Chart* chart, double s, F f) {
    const ChartAxis* y = &chart->axes[ChartAxisY];
    const RECT& p = ChartDraw.plotRect;
    const double m = y->minimum, M = y->maximum, W = p.right - p.left;
    // Rejects an empty or reversed axis, and NaN limits, before the division by M - m.
    if (!(M > m)) return;
    ForEachScaleStep(m, M, s, [&](i32 k, double v) {
        const i32 x = RoundHalfUp(p.left + k * W * s / (M - m));
        // Rounding can push a step past the right edge; such a step is dropped.
        if (x <= p.right) f(x, v);
    });
}

// The row of boundary k, counted from the bottom up, with each category cut into parts. For a plot
// from 0 to 200 and n = 4, k = 1 is row 150 with one part and row 175 with two. n must not be 0;
// both callers check it first.
i32 CategoryY(i32 k, i32 n, i32 parts) {
    const RECT& p = ChartDraw.plotRect;
    return RoundHalfUp(p.bottom - double(k) * (p.bottom - p.top) / (double(n) * parts));
}

void BarValueGridlines(const Chart* chart, const ChartLineFormat& l, double unit) {
    if (l.style == ChartLineNone || !(unit > 0)) return;
    const RECT& p = ChartDraw.plotRect;
    ForEachValueColumn(chart, unit, [&](i32 x, double) { DrawFrameLine(l, x, p.top, x, p.bottom); });
}

void BarCategoryGridlines(const ChartLineFormat& l, i32 n, i32 parts) {
    if (l.style == ChartLineNone || n <= 0) return;
    const RECT& p = ChartDraw.plotRect;
    // A value no row can take, so the first line is drawn. Afterwards, boundaries that round to
    // the same row in a crowded chart are drawn once.
    i32 last = -2147483647;
    // The bound is inclusive: n categories have n + 1 boundaries, counting both edges of the plot.
    for (i32 k = 0; k <= n * parts; ++k) {
        const i32 y = CategoryY(k, n, parts);
        if (y == last) continue;
        last = y;
        DrawFrameLine(l, p.right, y, p.left, y);
    }
}

void BarValueTicks(const Chart* chart, i32 axisY, i32 kind, double unit, i32 inside, i32 outside) {
    const ChartAxis* y = &chart->axes[ChartAxisY];
    // Ticks belong to the axis line and vanish with it, whatever their own kind says.
    if (y->axisLine.style == ChartLineNone || kind == TickNone || !(unit > 0)) return;
    const i32 colour = FrameLineColour(y->axisLine.colour);
    // Inside means up into the plot and outside means down, as the value axis lies along the
    // bottom.
    ForEachValueColumn(chart, unit, [&](i32 x, double) {
        if (kind == TickInside)
            DrawSolidSegment(x, axisY - inside, x, axisY + 1, colour, y->axisLine.weight);
        else if (kind == TickOutside)
            DrawSolidSegment(x, axisY + 1, x, axisY + outside + 1, colour, y->axisLine.weight);
        else if (kind == TickAcross)
            DrawSolidSegment(x, axisY - inside, x, axisY + outside + 1, colour, y->axisLine.weight);
    });
}

void BarCategoryTicks(const Chart* chart, i32 axisX, i32 n, const CategoryTickSet& ticks) {
    const i32 kind = ticks.kind, parts = ticks.parts, inside = ticks.inside, outside = ticks.outside;
    const ChartAxis* x = &chart->axes[ChartAxisX];
    if (x->axisLine.style == ChartLineNone || kind == TickNone || n <= 0) return;
    // An interval below 1 is raised to 1, since a step of 0 would keep the loop below from ending.
    const i32 interval = x->tickInterval < 1 ? 1 : x->tickInterval;
    const i32 colour = FrameLineColour(x->axisLine.colour);
    i32 last = -2147483647;
    // The interval counts boundaries, not categories: with parts = 2 and an interval of 3, ticks
    // fall at k = 0, 3, 6, which is every one and a half categories.
    for (i32 k = 0; k <= n * parts; k += interval) {
        const i32 y = CategoryY(k, n, parts);
        if (y == last) continue;
        last = y;
        if (kind == TickInside)
            DrawSolidSegment(axisX + 1, y, axisX + inside + 1, y, colour, x->axisLine.weight);
        else if (kind == TickOutside)
            DrawSolidSegment(axisX - outside, y, axisX, y, colour, x->axisLine.weight);
        else if (kind == TickAcross)
            DrawSolidSegment(axisX - outside, y, axisX + inside + 1, y, colour, x->axisLine.weight);
    }
}

void BarValueLabels(const Chart* chart, i32 axisY, i32 format) {
    const ChartAxis* y = &chart->axes[ChartAxisY];
    if (y->labelPosition == TickLabelNone || !(y->majorUnit > 0)) return;
    const ChartTextStyle saved = SelectAxisLabels(y);
    // The labels clear the length of a major outside tick whether or not such ticks are drawn.
    const i32 top = axisY + ChartDraw.horizontalLabelGap + ChartDraw.majorOutsideTick;
    ForEachValueColumn(chart, y->majorUnit, [&](i32 x, double v) {
        const char16_t* text = FormatChartValue(AxisShownValue(y, v), format);
        SIZE s;
        MeasureChartString(text, &s);
        ChartTextOut(x - s.cx / 2, top, text);
    });
    RestoreChartText(saved);
}

// Walks the categories from the bottom up and right-aligns each label against the axis, leaving
// out those that would run into the label last drawn below.
void BarCategoryLabels(const Chart* chart, i32 axisX, i32 n, const SeriesData* first) {
    const ChartAxis* x = &chart->axes[ChartAxisX];
    CategoryLabelRun labels;
    if (!CategoryLabelsOf(x, n, first, &labels)) return;
    const ChartTextStyle saved = SelectAxisLabels(x);
    const CellValue* xs = labels.xs;
    const i32 count = labels.count, interval = labels.interval, format = labels.format;
    const RECT& p = ChartDraw.plotRect;
    const double H = p.bottom - p.top;
    const i32 right = axisX - ChartDraw.barCategoryLabelGap - ChartDraw.majorOutsideTick;
    // lastTop is the top row of the last label drawn, and starts so large that the first label
    // fits.
    i32 lastTop = 2147483647;
    double lastHalf = 0;
    for (i32 k = 0; k < count; k += interval) {
        const double centre = p.bottom - (2.0 * k + 1) * H / (2.0 * n);
        // A label as tall as the last one measured would overlap the last
        // one drawn.
        if (centre + lastHalf >= lastTop) continue;
        const char16_t* text = CategoryLabelAt(xs, k, format);
        SIZE s;
        MeasureChartString(text, &s);
        const i32 top = RoundHalfUp(centre - s.cy / 2.0);
        lastHalf = s.cy / 2.0;
        // Labels that would overlap the one below are left out.
        if (top + s.cy > lastTop) continue;
        ChartTextOut(right - s.cx, top, text);
        // A label without height takes up no room, so it does not hold back the next one.
        if (s.cy > 0) lastTop = top;
    }
    RestoreChartText(saved);
}

struct BarGeometry {
    // Axis minimum and maximum, then the width, left, height and bottom of the plot, held as
    // double so that positions are rounded once, at the end. GeometryOf fills the fields by
    // position, so their order matters.
    double m, M, W, L, H, B;
    // One slot per series plus one spare for each category; the spare is the gap between groups.
    i32 slots, log;
    // 0 for a value that draws nothing.
    i32 End(double v, i32* xv) const {
        double share = 0;
        if (!ValueAxisShare(v, m, M, log, &share)) return 0;
        *xv = RoundHalfUp(L + share * W);
        return 1;
    }
    // The rows of bar j, both inclusive. The half-slot offset splits the spare slot evenly around
    // a group. With one series, two categories and H = B = 200 there are 4 slots, and j = 0 covers
    // rows 126 to 175 of a category spanning 100 to 200. The 1 added to yt keeps neighbouring bars
    // from sharing a row.
    void Edges(i32 j, i32* yb, i32* yt) const {
        *yb = RoundHalfUp(B - (2.0 * j + 1) * H / (2.0 * slots));
        *yt = RoundHalfUp(B - (2.0 * j + 3) * H / (2.0 * slots)) + 1;
    }
};

// n must be positive, as Edges divides by slots. All series are counted, even those not drawn, so
// a skipped series leaves its place empty.
BarGeometry GeometryOf(const Chart* chart, i32 n) {
    const ChartAxis* a = &chart->axes[ChartAxisY];
    const RECT& p = ChartDraw.plotRect;
    return BarGeometry{a->minimum,
                       a->maximum,
                       double(p.right - p.left),
                       double(p.left),
                       double(p.bottom - p.top),
                       double(p.bottom),
                       (chart->series.count + 1) * n,
                       ChartAxisIsLogScale(a)};
}

// Works in two passes, all fills and then all outlines, so that no fill covers the outline of a
// neighbouring bar.
void DrawBars(const Chart* chart, i32 axisX, i32 n, const SeriesValueList* sets) {
    const BarGeometry g = GeometryOf(chart, n);
    const i32 S = chart->series.count;
    const i32 zoom = ActiveSheetZoom();
    for (i32 s = 0; s < S && s < sets->count; ++s) {
        const ChartSeries* series = chart->series.data[s];
        if (!SeriesDrawn(series, sets->data[s]) || series->fillColour == ChartNoColour) continue;
        HBRUSH brush = CreateSolidBrush(ChartColour(SeriesColourIndex(series->fillColour, s)));
        const CellValue* values = &sets->data[s]->slots[SeriesValues];
        for (i32 i = 0; i < ArrayCount(values) && i < n; ++i) {
            double v;
            i32 xv, yb, yt;
            if (!IsNumberAt(values, i, &v) || !g.End(v, &xv)) continue;
            g.Edges(i * (S + 1) + s, &yb, &yt);
            // FillRect leaves out the right and bottom edges, hence the added ones. The axis
            // column itself is not painted: positive bars start right of it and negative ones end
            // left of it, and a bar ending on the axis comes out empty.
            const RECT r = v >= 0 ? RECT{axisX + 1, yt, xv + 1, yb + 1} : RECT{xv, yt, axisX, yb + 1};
            if (r.right > r.left && r.bottom > r.top) FillRect(ChartDraw.hdc, &r, brush);
        }
        DeleteObject(brush);
    }
    for (i32 s = 0; s < S && s < sets->count; ++s) {
        const ChartSeries* series = chart->series.data[s];
        const ChartLineFormat l = SeriesLine(series);
        if (!SeriesDrawn(series, sets->data[s]) || l.style == ChartLineNone) continue;
        const i32 colour = SeriesColourIndex(l.colour, s);
        const CellValue* values = &sets->data[s]->slots[SeriesValues];
        for (i32 i = 0; i < ArrayCount(values) && i < n; ++i) {
            double v;
            i32 xv, yb, yt;
            if (!IsNumberAt(values, i, &v) || !g.End(v, &xv)) continue;
            g.Edges(i * (S + 1) + s, &yb, &yt);
            const i32 base = v >= 0 ? axisX + 1 : axisX - 1;
            // Three sides are stroked: lower edge, end and upper edge. The side along the axis
            // stays open.
            DrawStyledPolyline(ChartDraw.hdc, {l.style, colour, l.weight}, {base, yb}, {xv, yb}, zoom);
            DrawStyledPolyline(ChartDraw.hdc, {l.style, colour, l.weight}, {xv, yb}, {xv, yt}, zoom);
            DrawStyledPolyline(ChartDraw.hdc, {l.style, colour, l.weight}, {xv, yt}, {axisX, yt}, zoom);
        }
    }
}

void DrawBarLabels(const Chart* chart, i32 axisX, i32 n, const SeriesValueList* sets) {
    const BarGeometry g = GeometryOf(chart, n);
    const i32 S = chart->series.count;
    // Category texts come from the first series' data, whichever series is being labelled.
    const CellValue* categories = sets->count > 0 ? &sets->data[0]->slots[SeriesCategories] : nullptr;
    for (i32 s = 0; s < S && s < sets->count; ++s) {
        const ChartSeries* series = chart->series.data[s];
        if (!SeriesDrawn(series, sets->data[s]) || !(series->labelShowsValue || series->labelShowsCategory)) continue;
        const ChartTextStyle saved = SelectSeriesLabels(series);
        const CellValue* values = &sets->data[s]->slots[SeriesValues];
        for (i32 i = 0; i < ArrayCount(values) && i < n; ++i) {
            double v;
            i32 xv, yb, yt;
            if (!IsNumberAt(values, i, &v) || !g.End(v, &xv)) continue;
            g.Edges(i * (S + 1) + s, &yb, &yt);
            // When both label options are set, the value wins.
            const char16_t* text = series->labelShowsValue ? NumberToText(v, 15) : CategoryText(categories, i);
            if (text == nullptr || *text == 0) continue;
            SIZE sz;
            MeasureChartString(text, &sz);
            const i32 w = sz.cx, h = sz.cy;
            const i32 base = v >= 0 ? axisX + 1 : axisX - 1;
            const i32 pos = i32(series->labelPosition);
            i32 left;
            // Half the text height serves as the gap. For a positive bar with base 51, xv 200 and
            // text 30 by 12, left is 164 just inside the end (2), 110 centred (3, 5, 6), 57 at the
            // base (4, 7) and 206 beyond the end otherwise. Negative bars mirror this.
            if (pos == 2)
                left = v >= 0 ? xv - h / 2 - w : xv + h / 2;
            else if (pos == 3 || pos == 5 || pos == 6)
                left = (xv - w + base) / 2;
            else if (pos == 4 || pos == 7)
                left = v >= 0 ? base + h / 2 : base - h / 2 - w;
            else
                left = v >= 0 ? xv + h / 2 : xv - h / 2 - w;
            if (yb <= ChartDraw.plotRect.bottom) ChartTextOut(left, (yb - h + yt) / 2, text);
        }
        RestoreChartText(saved);
    }
}

} // namespace

void RenderBarChart(const Chart* chart, const SeriesValueList* sets, i32 n) {
    const ChartAxis* y = &chart->axes[ChartAxisY];
    const ChartAxis* x = &chart->axes[ChartAxisX];
    ReserveBottomAxisLabels(chart, ChartAxisY);
    const i32 format = sets->count > 0 ? i32(sets->data[0]->formats[SeriesValues]) : 0;
    RECT& p = ChartDraw.plotRect;
    if (y->labelPosition != TickLabelNone) {
        SIZE s;
        MeasureChartText(AxisShownValue(y, y->maximum), format, y->labelFont, &s);
        // The label of the maximum is centred on the right edge, so half of it sticks out. If it
        // is 41 wide, half is 21; with 10 pixels free the plot's right edge moves in by 11.
        const i32 half = (s.cx + 1) / 2;
        if (ChartDraw.outerRect.right - p.right < half) p.right = ChartDraw.outerRect.right - half;
    }
    i32 axisX;
    // With zero inside the axis, the category axis stands at zero: plot 100 to 500 and axis -50 to
    // 150 gives column 200. Otherwise p.left is read after the category labels have been given
    // room.
    if (y->maximum >= 0 && y->minimum < 0) {
        axisX = RoundHalfUp(p.left + double(p.right - p.left) * (-y->minimum) / (y->maximum - y->minimum));
    } else {
        ReserveLeftCategoryLabels(chart, sets);
        axisX = p.left;
    }
    const i32 axisY = p.bottom;
    if (p.right <= p.left || p.bottom <= p.top) return;
    DrawPlotAreaFill(chart);
    BarValueGridlines(chart, y->minorGridline, y->minorUnit);
    BarValueGridlines(chart, y->majorGridline, y->majorUnit);
    // Two parts put minor lines at the category middles as well as the boundaries.
    BarCategoryGridlines(x->minorGridline, n, 2);
    BarCategoryGridlines(x->majorGridline, n, 1);
    DrawPlotAreaBorder(chart);
    if (y->axisLine.style != ChartLineNone) DrawFrameLine(y->axisLine, p.left, axisY, p.right, axisY);
    BarValueTicks(chart, axisY, y->minorTick, y->minorUnit, ChartDraw.minorInsideTick, ChartDraw.minorOutsideTick);
    BarValueTicks(chart, axisY, y->majorTick, y->majorUnit, ChartDraw.majorInsideTick, ChartDraw.majorOutsideTick);
    BarValueLabels(chart, axisY, format);
    if (x->axisLine.style != ChartLineNone) DrawFrameLine(x->axisLine, axisX, p.top, axisX, p.bottom);
    // Without categories there would be no slots to divide the height by.
    if (n > 0) {
        DrawBars(chart, axisX, n, sets);
        DrawBarLabels(chart, axisX, n, sets);
    }
    BarCategoryLabels(chart, axisX, n, sets->count > 0 ? sets->data[0] : nullptr);
    // Labels and ticks follow the bars, so fills cannot cover them.
    BarCategoryTicks(chart, axisX, n, {x->minorTick, 2, ChartDraw.minorInsideTick, ChartDraw.minorOutsideTick});
    BarCategoryTicks(chart, axisX, n, {x->majorTick, 1, ChartDraw.majorInsideTick, ChartDraw.majorOutsideTick});
}
