// Area charts: the series stacked in series order, each band one polygon
// from the top of the band below (the category axis for the first) to the
// running total, with values at the category centres.
#include <cmath>
#include <vector>

#include "charts/chartdraw.h"
#include "charts/lines.h"
#include "model/workbook.h"
#include "foundation/memory.h"
#include "foundation/muldiv.h"
#include "model/lexer_number.h"

namespace {

// The shared stacking walk: x of every category, the bottom and top rows
// and the running totals, advanced one series at a time.
struct Stack {
    const Chart* chart;
    // baseY is the pixel row the first band stands on. n must not be 0, since the constructor
    // divides by it; WalkStack turns away anything below 2 before building a Stack.
    i32 n, baseY;
    std::vector<i32> x, bottom, top;
    std::vector<double> totals;
    Stack(const Chart* c, i32 count, i32 base) : chart(c), n(count), baseY(base) {
        const RECT& p = ChartDraw.plotRect;
        const i32 W = p.right - p.left;
        x.resize(size_t(n));
        // A category's point is the middle of its share of the width. With W = 200 and n = 4 the
        // offsets are 25, 75, 125 and 175, plus the 1.
        for (i32 k = 0; k < n; ++k) x[size_t(k)] = p.left + 1 + MulDivRound(W, 2 * k + 1, 2 * n);
        bottom.assign(size_t(n), base);
        top.assign(size_t(n), base);
        totals.assign(size_t(n), 0);
    }
    // Adds one series to the totals and recomputes the top rows, leaving bottom alone. Categories
    // past the end of a short value list keep their old top, which Next has already copied to
    // bottom, so the band has no height there.
    void Add(const CellValue* values) {
        const ChartAxis* a = &chart->axes[ChartAxisY];
        const RECT& p = ChartDraw.plotRect;
        const double m = a->minimum, M = a->maximum, H = p.bottom - p.top;
        const i32 log = ChartAxisIsLogScale(a);
        for (i32 k = 0; k < ArrayCount(values) && k < n; ++k) {
            double v = 0;
            IsNumberAt(values, k, &v);
            totals[size_t(k)] += v;
            double t = totals[size_t(k)];
            // A total of zero or less has no logarithm, so the band is flattened onto the one
            // below. The total itself is kept and still counts for later series.
            if (log && !(t > 0)) {
                top[size_t(k)] = bottom[size_t(k)];
                continue;
            }
            // On a log scale the axis limits are compared with the exponent: a total of 1000 is
            // placed as 3.
            if (log) t = std::log10(t);
            // Rows grow downwards, so the share is taken off the bottom. With the plot from 0 to
            // 200 and an axis of 0 to 50, a total of 20 gives 200 - 80 = 120.
            top[size_t(k)] = Trunc(std::floor(p.bottom - (t - m) / (M - m) * H + 0.5));
        }
    }
    // Must follow the drawing of the series: the finished top becomes the floor of the next band,
    // while the totals carry on.
    void Next() { bottom = top; }
};

// Calls step once per drawn series, after Add and before Next, so step sees that series' band
// between bottom and top. Fewer than two categories enclose no area and draw nothing.
template <typename F> void WalkStack(const Chart* chart, const SeriesValueList* sets, i32 n, i32 baseY, F step) {
    if (n < 2) return;
    Stack st(chart, n, baseY);
    for (i32 s = 0; s < chart->series.count && s < sets->count; ++s) {
        const ChartSeries* series = chart->series.data[s];
        // A skipped series adds nothing to the totals, so later bands close up over it. s still
        // counts it, which keeps the colour indices of the others unchanged.
        if (!SeriesDrawn(series, sets->data[s])) continue;
        const CellValue* values = &sets->data[s]->slots[SeriesValues];
        st.Add(values);
        step(s, series, values, st);
        st.Next();
    }
}

void DrawAreaFills(const Chart* chart, const SeriesValueList* sets, i32 n, i32 baseY) {
    HDC dc = ChartDraw.hdc;
    WalkStack(chart, sets, n, baseY, [&](i32 s, const ChartSeries* series, const CellValue*, const Stack& st) {
        // Returning here leaves out the fill only; the series has already been added, so the bands
        // above keep their place.
        if (series->fillColour == ChartNoColour) return;
        // A band of no height anywhere covers nothing.
        i32 height = 0;
        for (i32 k = 0; k < n && !height; ++k) height = st.top[size_t(k)] != st.bottom[size_t(k)];
        if (!height) return;
        std::vector<POINT> pts;
        // The outline runs left to right along the bottom and back along the top, giving 2 * n
        // points that Polygon closes itself.
        for (i32 k = 0; k < n; ++k) pts.push_back(POINT{st.x[size_t(k)], st.bottom[size_t(k)]});
        for (i32 k = n - 1; k >= 0; --k) pts.push_back(POINT{st.x[size_t(k)], st.top[size_t(k)]});
        HBRUSH brush = CreateSolidBrush(ChartColour(SeriesColourIndex(series->fillColour, s)));
        HGDIOBJ oldBrush = SelectObject(dc, brush);
        // Polygon would otherwise stroke the band with the current pen; the visible lines come
        // from DrawAreaOutlines.
        HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
        Polygon(dc, pts.data(), i32(pts.size()));
        // The old objects go back first because GDI must not be asked to delete a brush that is
        // still selected.
        SelectObject(dc, oldPen);
        SelectObject(dc, oldBrush);
        DeleteObject(brush);
    });
}

// Strokes the top edge of each band, segment by segment from right to left. It runs as a second
// walk, after the fills, so a later band's fill cannot cover an earlier line.
void DrawAreaOutlines(const Chart* chart, const SeriesValueList* sets, i32 n, i32 baseY) {
    const i32 zoom = ActiveSheetZoom();
    const i32 B = ChartDraw.plotRect.bottom;
    WalkStack(chart, sets, n, baseY, [&](i32 s, const ChartSeries* series, const CellValue*, const Stack& st) {
        const ChartLineFormat l = SeriesLine(series);
        if (l.style == ChartLineNone) return;
        const i32 colour = SeriesColourIndex(l.colour, s);
        for (i32 k = n - 1; k >= 1; --k) {
            const i32 y1 = st.top[size_t(k)], y0 = st.top[size_t(k - 1)];
            // A segment is dropped when both ends lie below the plot; with one end inside it is
            // still drawn whole.
            if (y1 > B && y0 > B) continue;
            DrawStyledPolyline(ChartDraw.hdc, {l.style, colour, l.weight}, {st.x[size_t(k)] - 1, y1},
                               {st.x[size_t(k - 1)] - 1, y0}, zoom);
        }
    });
}

void DrawAreaLabels(const Chart* chart, const SeriesValueList* sets, i32 n, i32 baseY) {
    const i32 B = ChartDraw.plotRect.bottom;
    const i32 log = ChartAxisIsLogScale(&chart->axes[ChartAxisY]);
    WalkStack(chart, sets, n, baseY, [&](i32 s, const ChartSeries* series, const CellValue* values, const Stack& st) {
        if (!series->labelShowsValue && !series->labelShowsCategory) return;
        const ChartTextStyle saved = SelectSeriesLabels(series);
        if (series->labelShowsValue) {
            for (i32 k = 0; k < ArrayCount(values) && k < n; ++k) {
                double v = 0;
                // The label shows the series' own value, not the running total. Anything that is
                // not a number, or not positive on a log scale, is labelled 0.
                if (!IsNumberAt(values, k, &v) || (log && !(v > 0))) v = 0;
                const char16_t* text = NumberToText(v, 15);
                SIZE sz;
                MeasureChartString(text, &sz);
                const i32 middle = (st.bottom[size_t(k)] + st.top[size_t(k)]) / 2;
                if (middle <= B) ChartTextOut(st.x[size_t(k)] - sz.cx / 2, middle - sz.cy / 2, text);
            }
        } else {
            char16_t* name = GetChartSeriesName(CurrentBook, chart, s);
            if (name != nullptr) {
                SIZE sz;
                MeasureChartString(name, &sz);
                // The series name is drawn once, at the height of the middle of the band. For n =
                // 5 both a and b are 2; for n = 4 they are 1 and 2, and the two middles are
                // averaged.
                const i32 a = (n - 1) / 2, b = n / 2;
                const i32 middle =
                    (st.bottom[size_t(a)] + st.top[size_t(a)] + st.bottom[size_t(b)] + st.top[size_t(b)]) / 4;
                const RECT& p = ChartDraw.plotRect;
                if (middle <= B) ChartTextOut(p.left + ((p.right - p.left) - sz.cx) / 2, middle - sz.cy / 2, name);
                // The name is a block this function has to free, unlike the text from NumberToText
                // above.
                FreeBlock(&name);
            }
        }
        RestoreChartText(saved);
    });
}

} // namespace

void RenderAreaChart(const Chart* chart, const SeriesValueList* sets, i32 n) {
    const ChartAxis* y = &chart->axes[ChartAxisY];
    const i32 format = sets->count > 0 ? i32(sets->data[0]->formats[SeriesValues]) : 0;
    ReserveTopHalfLabel(y, format);
    ReserveLeftValueLabels(chart, format);
    RECT& p = ChartDraw.plotRect;
    i32 baseY;
    // When the axis spans zero the bands stand on the zero row: plot 0 to 200, axis -25 to 75
    // gives 200 - 50 = 150. Otherwise p.bottom is read after the label room has been reserved.
    if (y->maximum >= 0 && y->minimum < 0) {
        baseY =
            Trunc(std::floor(p.bottom - double(p.bottom - p.top) * (-y->minimum) / (y->maximum - y->minimum) + 0.5));
    } else {
        ReserveBottomCategoryLabels(chart);
        baseY = p.bottom;
    }
    if (p.right <= p.left || p.bottom <= p.top) return;
    const i32 axisX = p.left;
    DrawPlotAreaFill(chart);
    DrawValueMinorGridlines(chart);
    DrawValueMajorGridlines(chart);
    DrawCategoryMinorGridlines(chart, n);
    DrawCategoryMajorGridlines(chart, n);
    DrawPlotAreaBorder(chart);
    DrawValueAxisLine(chart, axisX);
    DrawValueMinorTicks(chart, axisX);
    DrawValueMajorTicks(chart, axisX);
    DrawValueLabels(chart, axisX, format);
    DrawCategoryAxisLine(chart, baseY);
    // Areas go over the gridlines, and the category labels and ticks come last so that the fills
    // do not hide them.
    DrawAreaFills(chart, sets, n, baseY);
    DrawAreaOutlines(chart, sets, n, baseY);
    DrawAreaLabels(chart, sets, n, baseY);
    DrawCategoryLabels(chart, baseY, n, sets->count > 0 ? sets->data[0] : nullptr);
    DrawCategoryMinorTicks(chart, baseY, n);
    DrawCategoryMajorTicks(chart, baseY, n);
}
