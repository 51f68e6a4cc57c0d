// Column charts: one vertical column per value, the series of a category
// side by side, on a category axis along the bottom of the plot (or along
// the zero line when the value axis spans zero).  The frame is shared with
// the line renderer.
#include <cmath>

#include "charts/chartdraw.h"
#include "charts/lines.h"
#include "model/lexer_number.h"

namespace {

struct ValueRow {
    const ChartAxis* axis;
    double m, M;
    // B is the plot's bottom row and H its height; log says whether the value axis is logarithmic.
    i32 B, H, log;
    // The row of a value; 0 when the value is not drawn (0, or below the
    // axis minimum).
    i32 Row(double v, i32* y) const {
        double share = 0;
        // The share is the fraction of the plot height the value reaches, measured up from the
        // bottom.
        if (!ValueAxisShare(v, m, M, log, &share)) return 0;
        *y = Trunc(B - share * H + 0.5);
        return 1;
    }
};

ValueRow RowsOf(const Chart* chart) {
    const ChartAxis* a = &chart->axes[ChartAxisY];
    const RECT& p = ChartDraw.plotRect;
    // Filled by position, so it must follow the order of ValueRow's fields.
    return ValueRow{a, a->minimum, a->maximum, p.bottom, p.bottom - p.top, ChartAxisIsLogScale(a)};
}

// The left and right pixel columns, both inclusive, of the column in slot k. With W = 400, left 0
// and 4 slots, k = 0 gives 50 to 149 and k = 1 would start at 150, so neighbours touch without
// overlapping. slots must not be 0.
void ColumnEdges(i32 k, i32 slots, i32* xl, i32* xr) {
    const RECT& p = ChartDraw.plotRect;
    const double W = p.right - p.left;
    *xl = Trunc(((2.0 * k + 1) * W / slots + 1) * 0.5 + p.left);
    *xr = Trunc(((2.0 * k + 3) * W / slots + 1) * 0.5 + p.left) - 1;
}

void FillColumns(const Chart* chart, i32 b, i32 n, const SeriesValueList* sets) {
    // A category has one slot per series plus a spare, which ends up as half a slot of space on
    // either side of the group. Series that are not drawn still hold their slot.
    const i32 S = chart->series.count, slots = (S + 1) * n;
    const ValueRow rows = RowsOf(chart);
    for (i32 s = 0; s < S && s < sets->count; ++s) {
        const ChartSeries* series = chart->series.data[s];
        if (!SeriesDrawn(series, sets->data[s]) || series->fillColour == ChartNoColour) continue;
        const CellValue* values = &sets->data[s]->slots[SeriesValues];
        HBRUSH brush = CreateSolidBrush(ChartColour(SeriesColourIndex(series->fillColour, s)));
        for (i32 i = 0; i < ArrayCount(values) && i < n; ++i) {
            double v;
            i32 y;
            if (!IsNumberAt(values, i, &v) || !rows.Row(v, &y)) continue;
            i32 xl, xr;
            ColumnEdges(i * (S + 1) + s, slots, &xl, &xr);
            // The axis row b is left unpainted: a positive column ends at b - 1 and a negative one
            // starts at b + 1. FillRect leaves out the right and bottom edges, hence xr + 1 and y
            // + 1.
            const RECT r = v > 0 ? RECT{xl, y, xr + 1, b} : RECT{xl, b + 1, xr + 1, y + 1};
            // Columns squeezed below a pixel, or ending on the axis, give an empty rectangle and
            // are skipped.
            if (r.right > r.left && r.bottom > r.top) FillRect(ChartDraw.hdc, &r, brush);
        }
        DeleteObject(brush);
    }
}

// Repeats the walk of FillColumns with the same slots and rows, so the lines fall on the edges of
// the fills. It strokes the left side, the end and the right side, and leaves the axis side open.
void OutlineColumns(const Chart* chart, i32 b, i32 n, const SeriesValueList* sets) {
    const i32 S = chart->series.count, slots = (S + 1) * n;
    const ValueRow rows = RowsOf(chart);
    const i32 zoom = ActiveSheetZoom();
    for (i32 s = 0; s < S && s < sets->count; ++s) {
        const ChartSeries* series = chart->series.data[s];
        const ChartLineFormat l = SeriesLine(series);
        if (!SeriesDrawn(series, sets->data[s]) || l.style == ChartLineNone) continue;
        const i32 colour = SeriesColourIndex(l.colour, s);
        const CellValue* values = &sets->data[s]->slots[SeriesValues];
        for (i32 i = 0; i < ArrayCount(values) && i < n; ++i) {
            double v;
            i32 y;
            if (!IsNumberAt(values, i, &v) || !rows.Row(v, &y)) continue;
            i32 xl, xr;
            ColumnEdges(i * (S + 1) + s, slots, &xl, &xr);
            const i32 e = v > 0 ? b - 1 : b + 1;
            DrawStyledPolyline(ChartDraw.hdc, {l.style, colour, l.weight}, {xl, e}, {xl, y}, zoom);
            DrawStyledPolyline(ChartDraw.hdc, {l.style, colour, l.weight}, {xl, y}, {xr, y}, zoom);
            DrawStyledPolyline(ChartDraw.hdc, {l.style, colour, l.weight}, {xr, y}, {xr, b}, zoom);
        }
    }
}

void DrawColumnLabels(const Chart* chart, i32 b, i32 n, const SeriesValueList* sets) {
    const i32 S = chart->series.count, slots = (S + 1) * n;
    const ValueRow rows = RowsOf(chart);
    const CellValue* categories = sets->count > 0 ? &sets->data[0]->slots[SeriesCategories] : nullptr;
    for (i32 s = 0; s < S && s < sets->count; ++s) {
        const ChartSeries* series = chart->series.data[s];
        if (!SeriesDrawn(series, sets->data[s]) || !(series->labelShowsValue || series->labelShowsCategory)) continue;
        const CellValue* values = &sets->data[s]->slots[SeriesValues];
        const ChartTextStyle saved = SelectSeriesLabels(series);
        for (i32 i = 0; i < ArrayCount(values) && i < n; ++i) {
            double v;
            i32 y;
            if (!IsNumberAt(values, i, &v) || !rows.Row(v, &y)) continue;
            // The value takes precedence over the category text, and the category texts are those
            // of the first series.
            const char16_t* text = series->labelShowsValue ? NumberToText(v, 15) : CategoryText(categories, i);
            if (text == nullptr || *text == 0) continue;
            SIZE sz;
            MeasureChartString(text, &sz);
            const i32 w = i32(sz.cx), h = i32(sz.cy);
            const i32 pos = i32(series->labelPosition);
            const i32 bb = v > 0 ? b - 1 : b + 1;
            i32 yt;
            // Half the text height is the gap. For a positive column with y = 100, b = 200 and h =
            // 12, the text's top is 106 just inside the end, 143 centred, 181 at the base and 82
            // above the column. Negative columns mirror this.
            if (pos == 2)
                yt = v > 0 ? y + h / 2 : y - h / 2 - h;
            else if (pos == 3 || pos == 5 || pos == 6)
                yt = (y - h + bb) / 2;
            else if (pos == 4 || pos == 7)
                yt = v > 0 ? bb - h / 2 - h : bb + h / 2;
            else // 0, 1, 8, 9, 10 and codes without a place of their own
                yt = v > 0 ? y - h / 2 - h : y + h / 2;
            i32 xl, xr;
            ColumnEdges(i * (S + 1) + s, slots, &xl, &xr);
            if (y <= ChartDraw.plotRect.bottom) ChartTextOut((xr - w + xl) / 2, yt, text);
        }
        RestoreChartText(saved);
    }
}

// Has the signature RenderColumnFrame expects of its callback. The order matters: fills would
// cover outlines, and both would cover labels. The helpers take b before n, the reverse of this
// function.
void ColumnData(const Chart* chart, const SeriesValueList* sets, i32 n, i32 b) {
    FillColumns(chart, b, n, sets);
    OutlineColumns(chart, b, n, sets);
    DrawColumnLabels(chart, b, n, sets);
}

} // namespace

// Draws everything around the data and calls data in between, above the gridlines and value axis
// but below the category labels and ticks. The callback gets n and the row b of the category axis,
// and draws into the plot as it stands after labels have been given room.
void RenderColumnFrame(const Chart* chart, const SeriesValueList* sets, i32 n,
                       void (*data)(const Chart*, const SeriesValueList*, i32, i32)) {
    const ChartAxis* y = &chart->axes[ChartAxisY];
    // The number format of the first series serves the whole value axis; without series it is 0.
    const i32 format = sets->count > 0 ? i32(sets->data[0]->formats[SeriesValues]) : 0;
    ReserveTopHalfLabel(y, format);
    ReserveLeftValueLabels(chart, format);
    RECT& p = ChartDraw.plotRect;
    i32 b;
    // Zero inside the axis puts the category axis on the zero row: plot 0 to 300, axis -10 to 20
    // gives 300 - 100 = 200. Otherwise b is taken after the category labels are reserved.
    if (y->maximum >= 0 && y->minimum < 0) {
        b = Trunc(p.bottom - double(p.bottom - p.top) * (-y->minimum) / (y->maximum - y->minimum) + 0.5);
    } else {
        ReserveBottomCategoryLabels(chart);
        b = p.bottom;
    }
    // Stops when the reserved room has left no plot to draw in.
    if (p.right <= p.left || p.bottom <= p.top) return;
    DrawPlotAreaFill(chart);
    DrawValueMinorGridlines(chart);
    DrawValueMajorGridlines(chart);
    DrawCategoryMinorGridlines(chart, n);
    DrawCategoryMajorGridlines(chart, n);
    DrawPlotAreaBorder(chart);
    DrawValueAxisLine(chart, p.left);
    DrawValueMinorTicks(chart, p.left);
    DrawValueMajorTicks(chart, p.left);
    DrawValueLabels(chart, p.left, format);
    DrawCategoryAxisLine(chart, b);
    // With no categories the callback is not run, so ColumnData's slot arithmetic does not meet a
    // zero divisor.
    if (n > 0) data(chart, sets, n, b);
    DrawCategoryLabels(chart, b, n, sets->count > 0 ? sets->data[0] : nullptr);
    DrawCategoryMinorTicks(chart, b, n);
    DrawCategoryMajorTicks(chart, b, n);
}

void RenderColumnChart(const Chart* chart, const SeriesValueList* sets, i32 n) {
    RenderColumnFrame(chart, sets, n, ColumnData);
}
