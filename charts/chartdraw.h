// What the parts of the chart renderer share while one chart is drawn: the
// drawing context with its rectangles and lengths, colours, fonts and text
// measurement, the axis scaling and margins, titles and legend, the frame
// blocks of the rectangular chart types, and one renderer per type.
//
// Invariants:
//   1. ChartDraw is valid only inside RenderChart; one chart is drawn at a
//      time, on the UI thread.
//   2. Every pen, brush and font a routine selects is put back and every
//      one it creates is deleted before it returns.
//   3. A renderer moves the sides of plotRect only for the drawing under
//      way; DrawChart sets them afresh each time.
#pragma once

#include <cmath>

#include "charts/lines.h"
#include "charts/seriesdata.h"
#include "foundation/arrays.h"
#include "model/chart.h"
#include "platform/gdi.h"

struct ChartDrawContext {
    i32 unitY; // 1.5 pt in vertical pixels
    i32 unitX;
    i32 titleGap;
    i32 categoryLabelGap;
    i32 horizontalLabelGap;
    i32 barCategoryLabelGap;
    i32 verticalLabelGap;
    i32 legendSymbolGap;
    i32 legendEntryGap;
    i32 legendRowGap;
    i32 minorInsideTick;
    i32 minorOutsideTick;
    i32 majorInsideTick;
    i32 majorOutsideTick;
    RECT outerRect;
    RECT plotRect;
    RECT legendRect;
    i32 printing;
    i32 printDpi;
    HDC hdc;
    i32 screenUnitX; // 1.5 pt at the screen's resolution (legend spacing)
    i32 screenUnitY;
};
extern ChartDrawContext ChartDraw;

void RenderChart(Chart* chart);
// RenderChart with the series already evaluated.
void RenderChartData(Chart* chart, const SeriesValueList* sets);
void DrawChartWithData(Chart* chart, HDC hdc, const RECT* rect, const SeriesValueList* sets);

// Colours and text.
COLORREF ChartColour(i32 paletteIndex);
// The automatic series colour for ChartAutoColour and above.
i32 SeriesColourIndex(i32 colour, i32 seriesIndex);
COLORREF FontTextColour(i32 fontIndex);
i32 ActiveSheetZoom();
HGDIOBJ SelectChartFont(i32 fontIndex);
void MeasureChartString(const char16_t* text, SIZE* size);
// A number in the number format of a cell format, in a shared buffer.
const char16_t* FormatChartValue(double value, i32 formatIndex);
void MeasureChartText(double value, i32 formatIndex, i32 fontIndex, SIZE* size);
void ChartTextOut(i32 x, i32 y, const char16_t* text);
// The text of a category element: a number as 15 digits, a text as it is,
// anything else empty; in a shared buffer.
const char16_t* CategoryText(const CellValue* categories, i32 index);
i32 ArrayCount(const CellValue* v);
const CellValue* ArrayAt(const CellValue* v, i32 i);
i32 IsNumberAt(const CellValue* v, i32 i, double* out);
// Truncation toward zero, held to pixel coordinates that leave room for the
// arithmetic done on them (NaN gives 0).
constexpr double kPixelLimit = 536870912.0;
inline i32 Trunc(double x) {
    if (!(x == x)) return 0;
    return x >= kPixelLimit ? i32(kPixelLimit) : x <= -kPixelLimit ? -i32(kPixelLimit) : i32(x);
}
constexpr double kTwoPi = 6.283185307179586;
inline i32 RoundHalfUp(double x) { return Trunc(std::floor(x + 0.5)); }
// Where a value falls along a value axis from m to M (the logarithms on a
// logarithmic axis), as a share of the axis's length; 0 when the value
// draws nothing (0, or below the axis minimum).
inline i32 ValueAxisShare(double v, double m, double M, i32 log, double* share) {
    if (v == 0) return 0;
    if (log) {
        if (!(v > 0) || v < std::pow(10.0, m)) return 0;
        v = std::log10(v);
    } else if (v < m) {
        return 0;
    }
    *share = (v - m) / (M - m);
    return 1;
}
// Frame fills and borders.  An automatic chart-area or plot-area border is
// drawn in palette colour 22 (silver).
constexpr i32 ChartBorderAutoColour = 22;
void DrawChartAreaFill(const Chart* chart);
void DrawChartAreaBorder(const Chart* chart);
void DrawPlotAreaFill(const Chart* chart);
void DrawPlotAreaBorder(const Chart* chart);
void FillSolidRect(i32 left, i32 top, i32 right, i32 bottom, COLORREF colour);

// One set of tick marks along the category axis: their kind (TickNone to
// TickAcross), how many fall to a category (1 major, 2 minor) and their
// lengths inside and outside the plot.
struct CategoryTickSet {
    i32 kind;
    i32 parts;
    i32 inside, outside;
};

// Axis scaling and margins.
void ComputeAxisRange(Chart* chart, i32* count, const SeriesValueList* sets, i32 axisIndex);
void ComputeAxisScale(double low, double high, double* minimum, double* maximum, double* major);
// The number of values of a series and the least and greatest of them.
struct SeriesRange {
    i32 count;
    double minimum, maximum;
};
void ScanSeriesRange(const CellValue* values, SeriesRange* range, i32 stacked, DoubleArray* totals, i32 positiveOnly);
i32 SeriesHasTextValues(const CellValue* values);
i32 MaxCategoryLabelWidth(const SeriesValueList* sets);
// The value shown for a scale position: 10 to the power on a log axis.
double AxisShownValue(const ChartAxis* axis, double v);
void ReserveLeftValueLabels(const Chart* chart, i32 format);
void ReserveBottomCategoryLabels(const Chart* chart);
void ReserveLeftCategoryLabels(const Chart* chart, const SeriesValueList* sets);
void ReserveBottomAxisLabels(const Chart* chart, i32 axisIndex);
void ReserveTopHalfLabel(const ChartAxis* axis, i32 format);
void ReserveLeftHalfLabel(const ChartAxis* axis, i32 format);
void ReserveRightHalfLabel(const ChartAxis* axis, i32 format);
// Calls f(k, value) for the scale steps of unit s from the minimum until the
// first one at or beyond the maximum; nothing for a unit that is not above 0
// or that would give an unreasonable number of steps.
template <typename F> void ForEachScaleStep(double minimum, double maximum, double s, F f) {
    if (!(s > 0) || !(maximum >= minimum) || (maximum - minimum) / s > 10000) return;
    for (i32 k = 0;; ++k) {
        const double v = minimum + k * s;
        f(k, v);
        if (v >= maximum) return;
    }
}

// Titles and legend.
void DrawChartTitle(const Chart* chart, const SeriesValueList* sets);
void DrawChartLegend(const Chart* chart, const SeriesValueList* sets);
void DrawVerticalAxisTitle(const Chart* chart);
void DrawHorizontalAxisTitle(const Chart* chart);

// Frame blocks of the rectangular chart types.
void DrawValueMinorGridlines(const Chart* chart);
void DrawValueMajorGridlines(const Chart* chart);
void DrawValueAxisLine(const Chart* chart, i32 x);
void DrawValueMinorTicks(const Chart* chart, i32 x);
void DrawValueMajorTicks(const Chart* chart, i32 x);
void DrawValueLabels(const Chart* chart, i32 x, i32 format);
void DrawCategoryAxisLine(const Chart* chart, i32 y);
void DrawCategoryMinorGridlines(const Chart* chart, i32 n);
void DrawCategoryMajorGridlines(const Chart* chart, i32 n);
void DrawCategoryMinorTicks(const Chart* chart, i32 y, i32 n);
void DrawCategoryMajorTicks(const Chart* chart, i32 y, i32 n);
void DrawCategoryLabels(const Chart* chart, i32 y, i32 n, const SeriesData* first);
// A solid segment in a palette colour and line weight.
void DrawSolidSegment(i32 x1, i32 y1, i32 x2, i32 y2, i32 colour, i32 weight);
// Palette colour 0 for the automatic line colour of frame lines.
inline i32 FrameLineColour(i32 colour) { return colour == ChartAutoColour ? 0 : colour; }
// A frame line (gridline or axis line) in its style, at the sheet's zoom.
void DrawFrameLine(const ChartLineFormat& l, i32 x1, i32 y1, i32 x2, i32 y2);
// The text colour and font that labels are drawn in: SelectAxisLabels
// selects those of an axis's tick labels into the chart's context,
// SelectSeriesLabels those of a series' data labels, and RestoreChartText
// puts back what was there.
struct ChartTextStyle {
    COLORREF oldColour;
    HGDIOBJ oldFont;
};
ChartTextStyle SelectAxisLabels(const ChartAxis* axis);
ChartTextStyle SelectSeriesLabels(const ChartSeries* series);
void RestoreChartText(const ChartTextStyle& saved);
// The categories a category axis labels: the first series' categories, how
// many of them are labelled, the step between labels and their number
// format.  0 when the axis shows no labels.
struct CategoryLabelRun {
    const CellValue* xs;
    i32 count, interval, format;
};
i32 CategoryLabelsOf(const ChartAxis* axis, i32 n, const SeriesData* first, CategoryLabelRun* out);
// The label of category k: a number in the categories' format, else the
// category's text.
const char16_t* CategoryLabelAt(const CellValue* categories, i32 k, i32 format);
// The series record's line as a line format.
inline ChartLineFormat SeriesLine(const ChartSeries* s) {
    return ChartLineFormat{i32(s->linePattern), s->lineColour, s->lineWeight};
}
inline i32 SeriesDrawn(const ChartSeries* s, const SeriesData* d) {
    return s->parentSeries == 0 && d != nullptr && d->slots[SeriesValues].tag == ValArray;
}

// The renderers.
void RenderColumnChart(const Chart* chart, const SeriesValueList* sets, i32 n);
void RenderBarChart(const Chart* chart, const SeriesValueList* sets, i32 n);
void RenderLineChart(const Chart* chart, const SeriesValueList* sets, i32 n);
void RenderPieChart(const Chart* chart, const SeriesValueList* sets);
void RenderDoughnutChart(const Chart* chart, const SeriesValueList* sets);
void RenderScatterChart(const Chart* chart, const SeriesValueList* sets);
void RenderAreaChart(const Chart* chart, const SeriesValueList* sets, i32 n);
void RenderRadarChart(const Chart* chart, const SeriesValueList* sets, i32 n);
void RenderBubbleChart(const Chart* chart, const SeriesValueList* sets);
// The frame of the column and line renderers, with the data pass between
// the category axis line and the category labels.
void RenderColumnFrame(const Chart* chart, const SeriesValueList* sets, i32 n,
                       void (*data)(const Chart*, const SeriesValueList*, i32, i32));
// The horizontal value axis of scatter and bubble charts.
void DrawXValueMinorGridlines(const Chart* chart);
void DrawXValueMajorGridlines(const Chart* chart);
void DrawXValueMinorTicks(const Chart* chart, i32 ya);
void DrawXValueMajorTicks(const Chart* chart, i32 ya);
void DrawXValueTickLabels(const Chart* chart, i32 ya, i32 format);

// The markers of one series, one point at a time.  Where the marker's
// line and fill resolve to one colour (as the automatic colours do), its
// ink is one colour, so the order of the markers does not matter: a point
// already marked is left out, and on the screen the marker is drawn once
// into a stamp that is then copied to each point (the same pixels, as the
// shapes have integer corners).
struct MarkerPass {
    ChartMarkerLook look; // SeriesMarkerLook for a series' markers
    void Mark(i32 x, i32 y);
    ~MarkerPass();
    struct Stamp;
    Stamp* stamp = nullptr;
    i32 single = -1; // unknown until the first marker
};
// The markers of series seriesIndex at a zoom.
ChartMarkerLook SeriesMarkerLook(const ChartSeries* series, i32 seriesIndex, i32 zoom);
