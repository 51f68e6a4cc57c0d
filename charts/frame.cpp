// The frame of the chart renderer: the two entries that fill the drawing
// context (screen and other devices), RenderChart with its fixed order of
// drawing and dispatch by chart type, and the chart area's fill and
// border.  What every chart part draws with is in chartprims.cpp.
#include <cmath>

#include "charts/chartdraw.h"
#include "charts/drawchart.h"
#include "charts/lines.h"
#include "foundation/colour.h"
#include "foundation/font.h"
#include "foundation/muldiv.h"
#include "grid/gdiprims.h"
#include "model/lexer_number.h"
#include "model/numfmt.h"
#include "model/sheet.h"
#include "model/units.h"
#include "model/valuetext.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

// Halves go up, also for negative values: 2.5 gives 3 and -2.5 gives -2.
i32 Round(double x) { return i32(std::floor(x + 0.5)); }

// The lengths at one resolution: the vertical ones scaled by sy, the
// horizontal ones by sx, both as numerator / denominator pairs.
void FillContext(HDC hdc, const RECT* rect, i32 dpiX, i32 dpiY, i32 printing) {
    ChartDrawContext& c = ChartDraw;
    // The whole context is reset first, so no rectangle or gap of the previously drawn chart
    // carries over into this one.
    c = ChartDrawContext{};
    // A screen resolution not above zero counts as 96, which also keeps the divisors below from
    // being zero.
    const i32 sx = ScreenDpiX > 0 ? ScreenDpiX : 96, sy = ScreenDpiY > 0 ? ScreenDpiY : 96;
    c.screenUnitX = Round(sx * 1.5 / 72);
    c.screenUnitY = Round(sy * 1.5 / 72);
    // The screen's whole-pixel unit is scaled, not the 1.5 pt length again. At 96 dpi the unit is
    // 96 * 1.5 / 72 = 2 pixels, and a 300 dpi device gets 2 * 300 / 96 = 6.25, so 6.
    c.unitX = MulDivRound(c.screenUnitX, dpiX, sx);
    c.unitY = MulDivRound(c.screenUnitY, dpiY, sy);
    c.titleGap = MulDivRound(2, dpiY, sy);
    c.categoryLabelGap = 0;
    c.horizontalLabelGap = MulDivRound(2, dpiY, sy);
    c.barCategoryLabelGap = 0;
    c.verticalLabelGap = MulDivRound(2, dpiX, sx);
    c.legendSymbolGap = MulDivRound(2, dpiX, sx);
    c.legendEntryGap = MulDivRound(5, dpiX, sx);
    c.legendRowGap = MulDivRound(5, dpiY, sy);
    // Tick lengths are scaled from a fixed 96 dpi and not from the screen's resolution, so they
    // also grow on a finer screen: at 120 dpi the outer major tick is 4 * 120 / 96 = 5 pixels,
    // while the title gap stays 2.
    c.minorInsideTick = MulDivRound(2, dpiY, 96);
    c.minorOutsideTick = MulDivRound(3, dpiY, 96);
    c.majorInsideTick = MulDivRound(3, dpiY, 96);
    c.majorOutsideTick = MulDivRound(4, dpiY, 96);
    c.outerRect = *rect;
    // The plot inset is 3 pt at the screen's resolution.
    const i32 ix = Round(sx * 3.0 / 72), iy = Round(sy * 3.0 / 72);
    // At a 96 dpi screen the inset is 4 pixels a side. The title, legend and axis titles then cut
    // their room out of this rectangle.
    c.plotRect = RECT{rect->left + ix, rect->top + iy, rect->right - ix, rect->bottom - iy};
    c.printing = printing;
    c.printDpi = printing ? dpiY : 0;
    c.hdc = hdc;
}

} // namespace

void DrawChart(Chart* chart, HDC hdc, const RECT* rect) {
    if (chart == nullptr || hdc == nullptr || rect == nullptr) return;
    const i32 sx = ScreenDpiX > 0 ? ScreenDpiX : 96, sy = ScreenDpiY > 0 ? ScreenDpiY : 96;
    // With the screen's own resolution as the target, the ratios to sx and sy are 1 and the gaps
    // keep their base values.
    FillContext(hdc, rect, sx, sy, 0);
    RenderChart(chart);
}

// The way in for a caller that has already evaluated the series: the values are only read here and
// stay the caller's to release.
void DrawChartWithData(Chart* chart, HDC hdc, const RECT* rect, const SeriesValueList* sets) {
    if (chart == nullptr || hdc == nullptr || rect == nullptr || sets == nullptr) return;
    const i32 sx = ScreenDpiX > 0 ? ScreenDpiX : 96, sy = ScreenDpiY > 0 ? ScreenDpiY : 96;
    FillContext(hdc, rect, sx, sy, 0);
    RenderChartData(chart, sets);
}

void DrawChartOnDevice(Chart* chart, HDC hdc, const RECT* rect, i32 dpiX, i32 dpiY) {
    if (chart == nullptr || hdc == nullptr || rect == nullptr || dpiX <= 0 || dpiY <= 0) return;
    FillContext(hdc, rect, dpiX, dpiY, 1);
    RenderChart(chart);
}

// Expects ChartDraw to be filled already, since the device and the rectangles are taken from
// there.
void RenderChart(Chart* chart) {
    SeriesValueList list = {};
    // Without series nothing is evaluated, and the empty list is enough because RenderChartData
    // returns before reading it.
    if (chart->series.count > 0) EvaluateChartData(chart, CurrentBook, &list);
    RenderChartData(chart, &list);
    // The values may be released only now, as the legend and the plot both read them while
    // drawing.
    SeriesValueListClear(&list, 1);
}

void RenderChartData(Chart* chart, const SeriesValueList* sets) {
    HDC dc = ChartDraw.hdc;
    // Text is drawn without a background box so that the fill beneath it stays visible. Both ways
    // out of the function put the old mode back.
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    DrawChartAreaFill(chart);
    DrawChartAreaBorder(chart);
    // A chart without series shows just its area and border. The later steps can therefore rely on
    // at least one series.
    if (chart->series.count == 0) {
        SetBkMode(dc, oldMode);
        return;
    }
    // One count for each axis: 0 for X, 1 for Y and 2 for the bubble size. An axis that the chart
    // type doesn't use keeps 0.
    i32 counts[3] = {0, 0, 0};
    const i32 type = chart->type;
    if (type != ChartPie && type != ChartDoughnut) ComputeAxisRange(chart, &counts[1], sets, ChartAxisY);
    if (type == ChartScatter || type == ChartBubble) ComputeAxisRange(chart, &counts[0], sets, ChartAxisX);
    if (type == ChartBubble) ComputeAxisRange(chart, &counts[2], sets, ChartAxisSize);
    const i32 n = counts[1];
    // The order matters: each of these four shrinks plotRect, and the next one places itself in
    // what is left. The title thus spans the full width, while the legend starts below it.
    DrawChartTitle(chart, sets);
    DrawChartLegend(chart, sets);
    if (type != ChartPie && type != ChartDoughnut && type != ChartRadar) {
        DrawVerticalAxisTitle(chart);
        DrawHorizontalAxisTitle(chart);
    }
    switch (type) {
        case ChartColumn: RenderColumnChart(chart, sets, n); break;
        case ChartBar: RenderBarChart(chart, sets, n); break;
        case ChartLine: RenderLineChart(chart, sets, n); break;
        case ChartPie: RenderPieChart(chart, sets); break;
        case ChartDoughnut: RenderDoughnutChart(chart, sets); break;
        case ChartScatter: RenderScatterChart(chart, sets); break;
        case ChartArea: RenderAreaChart(chart, sets, n); break;
        case ChartRadar: RenderRadarChart(chart, sets, n); break;
        case ChartBubble: RenderBubbleChart(chart, sets); break;
        // Any other type keeps its surroundings but gets no plot.
        default: break;
    }
    SetBkMode(dc, oldMode);
}

void DrawChartAreaFill(const Chart* chart) {
    if (chart->outerFill == ChartNoColour) return;
    const RECT& r = ChartDraw.outerRect;
    // The automatic fill is palette entry 1.
    FillSolidRect(r.left, r.top, r.right, r.bottom,
                  ChartColour(chart->outerFill == ChartAutoFill ? 1 : chart->outerFill));
}

void DrawChartAreaBorder(const Chart* chart) {
    const ChartLineFormat& l = chart->outerLine;
    if (l.style == ChartLineNone) return;
    const RECT& r = ChartDraw.outerRect;
    // The right and bottom of outerRect lie just outside the area, so the outline moves in by one
    // pixel: for a right edge of 100 the line runs at 99.
    DrawChartRectOutline(ChartDraw.hdc, l, ChartAutoColour, ChartBorderAutoColour,
                         {r.left, r.top, r.right - 1, r.bottom - 1});
}
