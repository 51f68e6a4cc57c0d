// The frame blocks of the chart types with a vertical value axis and a
// horizontal category axis: gridlines, axis lines, tick marks and tick
// labels, drawn from the scale stored in the axes and the plot rectangle.
// They change nothing.
#include <cmath>

#include "charts/chartdraw.h"
#include "charts/lines.h"

namespace {

// f(y) at every value step of unit s whose row is not above the top.
template <typename F> void ForEachValueRow(const Chart* chart, double s, F f) {
    const ChartAxis* y = &chart->axes[ChartAxisY];
    const RECT& p = ChartDraw.plotRect;
    const double m = y->minimum, M = y->maximum, H = p.bottom - p.top;
    // The negated comparison also stops on a NaN limit. Past this line M - m is above 0 and can be
    // divided by.
    if (!(M > m)) return;
    ForEachScaleStep(m, M, s, [&](i32 k, double v) {
        // The scale's last step may lie beyond the maximum, so its row can fall above the plot.
        // With m = 0, M = 100, s = 30, bottom 210 and top 10, the rows are 210, 150, 90, 30 and
        // -30, and the test below drops the last.
        const i32 row = RoundHalfUp(p.bottom - k * H * s / (M - m));
        if (row >= p.top) f(row, v);
    });
}

// A unit that is 0, negative or NaN draws nothing. The rows come from ForEachValueRow, as those of
// the ticks and labels do, so all three line up for the same unit.
void ValueGridlines(const Chart* chart, const ChartLineFormat& l, double unit) {
    if (l.style == ChartLineNone || !(unit > 0)) return;
    const RECT& p = ChartDraw.plotRect;
    ForEachValueRow(chart, unit, [&](i32 y, double) { DrawFrameLine(l, p.left, y, p.right, y); });
}

// A tick on the vertical axis at x, row y; inside to the right.
void VerticalAxisTick(const ChartLineFormat& l, i32 kind, i32 x, i32 y, i32 inside, i32 outside) {
    // With x = 50, inside 4 and outside 3, the segment runs from 51 to 55 inside, 47 to 50 outside
    // and 47 to 55 across. Another kind draws nothing.
    i32 a = x, b = x;
    if (kind == TickInside) {
        a = x + 1;
        b = x + inside + 1;
    } else if (kind == TickOutside) {
        a = x - outside;
        b = x;
    } else if (kind == TickAcross) {
        a = x - outside;
        b = x + inside + 1;
    } else {
        return;
    }
    DrawSolidSegment(a, y, b, y, FrameLineColour(l.colour), l.weight);
}

// A tick on the horizontal axis at row y, column x; inside upwards.
void HorizontalAxisTick(const ChartLineFormat& l, i32 kind, i32 x, i32 y, i32 inside, i32 outside) {
    // With y = 200, inside 4 and outside 3, the segment runs from 196 to 201 inside, 201 to 204
    // outside and 196 to 204 across. Rows grow downwards, so inside is the smaller row.
    i32 a = y, b = y;
    if (kind == TickInside) {
        a = y - inside;
        b = y + 1;
    } else if (kind == TickOutside) {
        a = y + 1;
        b = y + outside + 1;
    } else if (kind == TickAcross) {
        a = y - inside;
        b = y + outside + 1;
    } else {
        return;
    }
    DrawSolidSegment(x, a, x, b, FrameLineColour(l.colour), l.weight);
}

// Ticks take the colour and weight of the axis line and disappear with it when its style is
// ChartLineNone.
void ValueTicks(const Chart* chart, i32 x, i32 kind, double unit, i32 inside, i32 outside) {
    const ChartAxis* y = &chart->axes[ChartAxisY];
    if (y->axisLine.style == ChartLineNone || kind == TickNone || !(unit > 0)) return;
    ForEachValueRow(chart, unit,
                    [&](i32 row, double) { VerticalAxisTick(y->axisLine, kind, x, row, inside, outside); });
}

// Column of boundary k when each of the n categories is cut into parts. With left 10, width 200, n
// = 4 and parts 2, k = 3 gives 10 + 3 * 200 / 8 = 85. The caller must ensure n is above 0, as it
// divides.
i32 CategoryX(i32 k, i32 n, i32 parts) {
    const RECT& p = ChartDraw.plotRect;
    return RoundHalfUp(p.left + double(k) * (p.right - p.left) / (double(n) * parts));
}

void CategoryGridlines(const ChartLineFormat& l, i32 n, i32 parts) {
    if (l.style == ChartLineNone || n <= 0) return;
    const RECT& p = ChartDraw.plotRect;
    // RoundHalfUp stays within kPixelLimit either way, so this start value equals no real column
    // and the first line is never skipped.
    i32 last = -2147483647;
    for (i32 k = 0; k <= n * parts; ++k) {
        const i32 x = CategoryX(k, n, parts);
        // Categories narrower than a pixel share their gridline.
        if (x == last) continue;
        last = x;
        DrawFrameLine(l, x, p.bottom, x, p.top);
    }
}

void CategoryTicks(const Chart* chart, i32 y, i32 n, const CategoryTickSet& ticks) {
    const i32 kind = ticks.kind, parts = ticks.parts, inside = ticks.inside, outside = ticks.outside;
    const ChartAxis* x = &chart->axes[ChartAxisX];
    if (x->axisLine.style == ChartLineNone || kind == TickNone || n <= 0) return;
    // An interval below 1 would keep the loop from advancing. For major ticks with n = 7 and an
    // interval of 3, k takes 0, 3 and 6.
    const i32 interval = x->tickInterval < 1 ? 1 : x->tickInterval;
    i32 last = -2147483647;
    for (i32 k = 0; k <= n * parts; k += interval) {
        const i32 px = CategoryX(k, n, parts);
        if (px == last) continue;
        last = px;
        HorizontalAxisTick(x->axisLine, kind, px, y, inside, outside);
    }
}

} // namespace

void DrawValueMinorGridlines(const Chart* chart) {
    const ChartAxis* y = &chart->axes[ChartAxisY];
    ValueGridlines(chart, y->minorGridline, y->minorUnit);
}

void DrawValueMajorGridlines(const Chart* chart) {
    const ChartAxis* y = &chart->axes[ChartAxisY];
    ValueGridlines(chart, y->majorGridline, y->majorUnit);
}

// The column x is the caller's choice, and only the vertical extent comes from the plot rectangle.
void DrawValueAxisLine(const Chart* chart, i32 x) {
    const ChartLineFormat& l = chart->axes[ChartAxisY].axisLine;
    if (l.style == ChartLineNone) return;
    DrawFrameLine(l, x, ChartDraw.plotRect.top, x, ChartDraw.plotRect.bottom);
}

void DrawValueMinorTicks(const Chart* chart, i32 x) {
    const ChartAxis* y = &chart->axes[ChartAxisY];
    ValueTicks(chart, x, y->minorTick, y->minorUnit, ChartDraw.minorInsideTick, ChartDraw.minorOutsideTick);
}

void DrawValueMajorTicks(const Chart* chart, i32 x) {
    const ChartAxis* y = &chart->axes[ChartAxisY];
    ValueTicks(chart, x, y->majorTick, y->majorUnit, ChartDraw.majorInsideTick, ChartDraw.majorOutsideTick);
}

void DrawValueLabels(const Chart* chart, i32 x, i32 format) {
    const ChartAxis* y = &chart->axes[ChartAxisY];
    if (y->labelPosition == TickLabelNone || !(y->majorUnit > 0)) return;
    // The font must be selected before the loop, because MeasureChartString measures in whatever
    // font the context holds.
    const ChartTextStyle saved = SelectAxisLabels(y);
    // Labels are right-aligned here, and the major tick length is left free whether or not ticks
    // are drawn. With x = 60, a gap of 4 and a tick of 5, right is 51, and a text 20 wide starts
    // at 31.
    const i32 right = x - ChartDraw.verticalLabelGap - ChartDraw.majorOutsideTick;
    ForEachValueRow(chart, y->majorUnit, [&](i32 row, double v) {
        // The text sits in a shared buffer, so it is measured and drawn before the next value is
        // formatted.
        const char16_t* text = FormatChartValue(AxisShownValue(y, v), format);
        SIZE s;
        MeasureChartString(text, &s);
        ChartTextOut(right - s.cx, row - s.cy / 2, text);
    });
    RestoreChartText(saved);
}

void DrawCategoryAxisLine(const Chart* chart, i32 y) {
    const ChartLineFormat& l = chart->axes[ChartAxisX].axisLine;
    if (l.style == ChartLineNone) return;
    DrawFrameLine(l, ChartDraw.plotRect.left, y, ChartDraw.plotRect.right, y);
}

// Two parts give a line at each category boundary and each middle: 9 positions for n = 4, against
// 5 for the major gridlines.
void DrawCategoryMinorGridlines(const Chart* chart, i32 n) {
    CategoryGridlines(chart->axes[ChartAxisX].minorGridline, n, 2);
}

void DrawCategoryMajorGridlines(const Chart* chart, i32 n) {
    CategoryGridlines(chart->axes[ChartAxisX].majorGridline, n, 1);
}

void DrawCategoryMinorTicks(const Chart* chart, i32 y, i32 n) {
    CategoryTicks(chart, y, n,
                  {chart->axes[ChartAxisX].minorTick, 2, ChartDraw.minorInsideTick, ChartDraw.minorOutsideTick});
}

void DrawCategoryMajorTicks(const Chart* chart, i32 y, i32 n) {
    CategoryTicks(chart, y, n,
                  {chart->axes[ChartAxisX].majorTick, 1, ChartDraw.majorInsideTick, ChartDraw.majorOutsideTick});
}

void DrawCategoryLabels(const Chart* chart, i32 y, i32 n, const SeriesData* first) {
    const ChartAxis* x = &chart->axes[ChartAxisX];
    CategoryLabelRun labels;
    if (!CategoryLabelsOf(x, n, first, &labels)) return;
    const ChartTextStyle saved = SelectAxisLabels(x);
    const CellValue* xs = labels.xs;
    const i32 count = labels.count, interval = labels.interval, format = labels.format;
    const RECT& p = ChartDraw.plotRect;
    const double W = p.right - p.left;
    const i32 top = y + ChartDraw.categoryLabelGap + ChartDraw.majorOutsideTick;
    // A label that would overlap the one before it is left out: with more
    // categories than the axis has room for, the labels stay readable and
    // the drawing stays quick.
    i32 lastRight = -2147483647;
    // Half the width of the last label measured, drawn or not. It predicts an overlap without
    // formatting and measuring the next label.
    double lastHalf = 0;
    for (i32 k = 0; k < count; k += interval) {
        // The middle of category k. With left 10, W = 200 and n = 4, the centres are 35, 85, 135
        // and 185. It divides by n, not count, so labels stay under their categories when the
        // array is shorter.
        const double centre = p.left + (2.0 * k + 1) * W / (2.0 * n);
        // A label as wide as the last one measured would overlap the last
        // one drawn.
        if (centre - lastHalf <= lastRight) continue;
        const char16_t* text = CategoryLabelAt(xs, k, format);
        SIZE s;
        MeasureChartString(text, &s);
        const i32 left = RoundHalfUp(centre - s.cx / 2.0);
        lastHalf = s.cx / 2.0;
        if (left <= lastRight) continue;
        ChartTextOut(left, top, text);
        // An empty label takes no room and leaves the last drawn edge in force.
        if (s.cx > 0) lastRight = left + s.cx;
    }
    RestoreChartText(saved);
}
