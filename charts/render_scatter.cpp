// Scatter and bubble charts: points placed by two numbers on two value
// axes, joined by lines in data order with markers and labels (scatter), or
// drawn as circles sized by a third number (bubble).  Both share the frame
// and the horizontal value axis.
//
// A coordinate that is empty breaks the line; #N/A, and a number of 0 or
// less on a logarithmic axis, are passed over.  When any X element is text
// the points are numbered 1, 2, 3 ... along X.
#include <cmath>

#include "charts/chartdraw.h"
#include "charts/lines.h"
#include "foundation/muldiv.h"
#include "model/lexer_number.h"

namespace {

// How a point is treated: kValid is drawn, kPassed is skipped as if it were not in the data, and
// kGap also ends the line being drawn. The passes over lines, markers, labels and bubbles take
// their points from ForEachPoint, so all of them agree on which points count.
enum Kind : i32 { kValid, kPassed, kGap };

Kind Classify(const CellValue* e, i32 log, double* v) {
    // A null element counts as empty, so it breaks the line like a blank cell.
    if (e == nullptr || e->tag == ValEmpty) return kGap;
    if (e->tag != ValNumber) return kPassed;
    *v = e->number;
    // The raw number is already in *v when the logarithm test fails, so callers may use *v only
    // when the result is kValid. The negated comparison also passes over a NaN, which v <= 0 would
    // let through.
    if (log) {
        if (!(*v > 0)) return kPassed;
        *v = std::log10(*v);
    }
    return kValid;
}

// Maps axis values to pixels of the plot rectangle. With xm 0, xM 10, W 200 and L 30, x = 5 gives
// 100 + 30 + 0.5, which truncates to 130. Py subtracts from the bottom edge B because pixel rows
// grow downward. On a logarithmic axis the limits are compared with log10 of the data, so minimum
// and maximum have to be exponents there too.
struct Placement {
    double xm, xM, ym, yM, L, W, B, H;
    i32 xlog, ylog;
    i32 Px(double x) const { return Trunc((x - xm) / (xM - xm) * W + L + 0.5); }
    i32 Py(double y) const { return Trunc(B - (y - ym) / (yM - ym) * H + 0.5); }
};

Placement PlacementOf(const Chart* chart) {
    const ChartAxis* x = &chart->axes[ChartAxisX];
    const ChartAxis* y = &chart->axes[ChartAxisY];
    // The rectangle is read at the time of the call, so a Placement is right only once
    // RenderXYFrame has finished reserving room for the labels. That is why each data pass builds
    // its own.
    const RECT& p = ChartDraw.plotRect;
    return Placement{x->minimum,
                     x->maximum,
                     y->minimum,
                     y->maximum,
                     double(p.left),
                     double(p.right - p.left),
                     double(p.bottom),
                     double(p.bottom - p.top),
                     ChartAxisIsLogScale(x),
                     ChartAxisIsLogScale(y)};
}

// Walks the points of a series: f(i, kind, px, py, yValue) with the kind
// of the point as a whole (a gap in either coordinate is a gap).
template <typename F> void ForEachPoint(const Placement& pl, const SeriesData* d, F f) {
    const CellValue* xs = &d->slots[SeriesCategories];
    const CellValue* ys = &d->slots[SeriesValues];
    // Elements beyond the shorter of the two arrays have no partner and are never visited.
    const i32 count = ArrayCount(xs) < ArrayCount(ys) ? ArrayCount(xs) : ArrayCount(ys);
    // Decided once for the whole array: a single text among the X elements numbers every point,
    // even those whose own X is a number.
    const i32 numbered = SeriesHasTextValues(xs);
    for (i32 i = 0; i < count; ++i) {
        double x = i + 1, y = 0;
        Kind kx = kValid;
        if (numbered) {
            // No check for positive values is needed here, since the number is at least 1. Points
            // 1 and 10 land on the exponents 0 and 1.
            if (pl.xlog) x = std::log10(x);
        } else {
            kx = Classify(ArrayAt(xs, i), pl.xlog, &x);
        }
        const Kind ky = Classify(ArrayAt(ys, i), pl.ylog, &y);
        // A gap outranks a passed point: an empty X beside an #N/A in Y still breaks the line.
        const Kind k = kx == kGap || ky == kGap ? kGap : kx == kPassed || ky == kPassed ? kPassed : kValid;
        // Pixels are passed as 0 unless the point is valid, so f has to test the kind before using
        // them.
        f(i, k, k == kValid ? pl.Px(x) : 0, k == kValid ? pl.Py(y) : 0);
    }
}

// The X slot must hold an array as well. A series whose categories gave anything else is left out
// by the line, marker, label and bubble passes.
i32 XYDrawn(const ChartSeries* s, const SeriesData* d) {
    return SeriesDrawn(s, d) && d->slots[SeriesCategories].tag == ValArray;
}

void DrawScatterLines(const Chart* chart, const SeriesValueList* sets) {
    const Placement pl = PlacementOf(chart);
    const i32 zoom = ActiveSheetZoom();
    const i32 B = ChartDraw.plotRect.bottom;
    // The loop is bounded by both counts because EvaluateChartData stops early when memory runs
    // out, leaving fewer sets than series. Set s belongs to series s.
    for (i32 s = 0; s < chart->series.count && s < sets->count; ++s) {
        const ChartSeries* series = chart->series.data[s];
        const ChartLineFormat l = SeriesLine(series);
        if (!XYDrawn(series, sets->data[s]) || l.style == ChartLineNone) continue;
        const i32 colour = SeriesColourIndex(l.colour, s);
        // The end of the last valid point, kept per series so that no segment joins two series.
        i32 have = 0, x0 = 0, y0 = 0;
        // A passed point leaves the remembered end in place, so valid, #N/A, valid draws one
        // segment from the first to the third. Valid, empty, valid draws nothing, because the gap
        // clears have and the third point only starts a new line.
        ForEachPoint(pl, sets->data[s], [&](i32, Kind k, i32 px, i32 py) {
            if (k == kGap) {
                have = 0;
                return;
            }
            if (k == kPassed) return;
            // Pixel rows grow downward, so a segment is dropped only when both of its ends lie
            // below the plot. With one end inside, the full segment is drawn.
            if (have && (y0 <= B || py <= B))
                DrawStyledPolyline(ChartDraw.hdc, {l.style, colour, l.weight}, {x0, y0}, {px, py}, zoom);
            // The point is remembered even if its segment was dropped, since the next one may
            // climb back into the plot.
            have = 1;
            x0 = px;
            y0 = py;
        });
    }
}

void DrawScatterMarkers(const Chart* chart, const SeriesValueList* sets) {
    const Placement pl = PlacementOf(chart);
    const i32 zoom = ActiveSheetZoom();
    for (i32 s = 0; s < chart->series.count && s < sets->count; ++s) {
        const ChartSeries* series = chart->series.data[s];
        if (!XYDrawn(series, sets->data[s]) || series->markerType == 0) continue;
        // One pass and one look serve all the markers of the series.
        MarkerPass pass{SeriesMarkerLook(series, s, zoom)};
        ForEachPoint(pl, sets->data[s], [&](i32, Kind k, i32 px, i32 py) {
            // Unlike the lines, a marker is judged by its own point alone: one below the bottom
            // edge is not drawn.
            if (k == kValid && py <= ChartDraw.plotRect.bottom) pass.Mark(px, py);
        });
    }
}

// Top-left corner of a label of the given size beside a point, by label
// position; rp is the bubble radius (0 for scatter points).
POINT PlaceLabel(i32 pos, POINT point, SIZE size, i32 rp) {
    const i32 px = point.x, py = point.y, w = size.cx, h = size.cy;
    i32 left = 0, top = 0;
    // Codes 1 and 5 go above, 2, 4 and 6 below, 3 on the centre and 7 to the left. Half the text
    // height is the gap on all sides but the centre. For a point at 100, 50 with a 40 by 12 text
    // and rp 0, code 1 gives left 80 and top 50 - 6 - 12 = 32, so the text ends 6 pixels above the
    // point.
    switch (pos) {
        case 1:
        case 5: left = px - w / 2, top = py - rp - h / 2 - h; break;
        case 2:
        case 4:
        case 6: left = px - w / 2, top = py + rp + h / 2; break;
        case 3: left = px - w / 2, top = py - h / 2; break;
        case 7: left = px - rp - h / 2 - w, top = py - h / 2; break;
        // Every other code places the label to the right.
        default: left = px + rp + h / 2, top = py - h / 2; break;
    }
    return {left, top};
}

void DrawScatterLabels(const Chart* chart, const SeriesValueList* sets) {
    const Placement pl = PlacementOf(chart);
    for (i32 s = 0; s < chart->series.count && s < sets->count; ++s) {
        const ChartSeries* series = chart->series.data[s];
        if (!XYDrawn(series, sets->data[s]) || !(series->labelShowsValue || series->labelShowsCategory)) continue;
        // The text settings changed here are put back by RestoreChartText after the last point.
        // The skip test stands before this line so that the two calls stay paired.
        const ChartTextStyle saved = SelectSeriesLabels(series);
        const SeriesData* d = sets->data[s];
        ForEachPoint(pl, d, [&](i32 i, Kind k, i32 px, i32 py) {
            if (k != kValid || py > ChartDraw.plotRect.bottom) return;
            double y = 0;
            // The number is read again from the slot because ForEachPoint works with its log10 on
            // a logarithmic axis. A value of 1000 is thus labelled 1000 and not 3.
            IsNumberAt(&d->slots[SeriesValues], i, &y);
            // The value wins when both the value and the category are asked for.
            const char16_t* text =
                series->labelShowsValue ? NumberToText(y, 15) : CategoryText(&d->slots[SeriesCategories], i);
            if (text == nullptr || *text == 0) return;
            SIZE sz;
            MeasureChartString(text, &sz);
            const POINT corner = PlaceLabel(i32(series->labelPosition), {px, py}, sz, 0);
            ChartTextOut(corner.x, corner.y, text);
        });
        RestoreChartText(saved);
    }
}

// Bubbles: the largest size over the drawn series' sizes.
double LargestSize(const Chart* chart, const SeriesValueList* sets) {
    // One maximum is shared by all series, so equal sizes give equal circles across the chart. It
    // stays 0 when no size qualifies, and ForEachBubble allows for that.
    double M = 0;
    for (i32 s = 0; s < chart->series.count && s < sets->count; ++s) {
        // A series with a parentSeries has no say in the scale.
        if (chart->series.data[s]->parentSeries != 0) continue;
        const CellValue* z = &sets->data[s]->slots[SeriesSizes];
        for (i32 i = 0; i < ArrayCount(z); ++i) {
            double v;
            if (!IsNumberAt(z, i, &v)) continue;
            // With negative bubbles shown, their magnitude counts too: sizes -8 and 5 give 8, but
            // only 5 when they are hidden.
            if (chart->bubbleShowNegative) v = std::fabs(v);
            if (v > M) M = v;
        }
    }
    return M;
}

i32 BubbleDrawn(const Chart* chart, const ChartSeries* s, const SeriesData* d) {
    (void)chart;
    // A bubble needs a third array, the sizes, on top of what a scatter point needs.
    return XYDrawn(s, d) && d->slots[SeriesSizes].tag == ValArray;
}

// f(i, px, py, z, rp) for every drawn bubble.
template <typename F> void ForEachBubble(const Chart* chart, const Placement& pl, const SeriesData* d, double M, F f) {
    const CellValue* z = &d->slots[SeriesSizes];
    const double H = pl.H;
    ForEachPoint(pl, d, [&](i32 i, Kind k, i32 px, i32 py) {
        // The size array may be shorter than X and Y; points beyond its end get no bubble.
        if (k != kValid || i >= ArrayCount(z)) return;
        double size;
        if (!IsNumberAt(z, i, &size)) return;
        // Sizes of 0 or less are dropped unless negative bubbles are shown. In that case a size of
        // 0 goes on with radius 0.
        if (!(size > 0) && !chart->bubbleShowNegative) return;
        // The share of the largest radius. With the setting at 1 the area follows the size: size
        // 25 of a largest 100 gives sqrt(0.25) = 0.5. Otherwise the radius follows it directly and
        // gives 0.25. The test on M prevents a division by zero when all the sizes are 0.
        const double f0 =
            M > 0 ? (chart->bubbleSizeRepresents == 1 ? std::sqrt(std::fabs(size) / M) : std::fabs(size) / M) : 0;
        // The radius follows the plot height and not its width. At scale 100 and height 200 the
        // largest bubble gets 0.00135 * 100 * 200 = 27 pixels.
        const i32 rp = Trunc(0.00135 * chart->bubbleScale * H * f0 + 0.5);
        f(i, px, py, size, rp);
    });
}

void DrawBubbles(const Chart* chart, const SeriesValueList* sets) {
    const Placement pl = PlacementOf(chart);
    const double M = LargestSize(chart, sets);
    HDC dc = ChartDraw.hdc;
    for (i32 s = 0; s < chart->series.count && s < sets->count; ++s) {
        const ChartSeries* series = chart->series.data[s];
        if (!BubbleDrawn(chart, series, sets->data[s])) continue;
        ForEachBubble(chart, pl, sets->data[s], M, [&](i32, i32 px, i32 py, double size, i32 rp) {
            // Only the centre is tested, so a bubble centred just above the bottom edge may reach
            // below it.
            if (py > ChartDraw.plotRect.bottom) return;
            // A null pen or brush stands for no colour and is replaced by the stock null object
            // below, leaving the circle without an outline or a filling.
            HPEN pen = series->lineColour == ChartNoColour
                           ? nullptr
                           : CreatePen(PS_SOLID, 1, ChartColour(SeriesColourIndex(series->lineColour, s)));
            HBRUSH brush = nullptr;
            // A negative size takes colour 1 whatever the fill of the series, even when that is no
            // colour. It gets here only when negative bubbles are shown.
            if (size < 0)
                brush = CreateSolidBrush(ChartColour(1));
            else if (series->fillColour != ChartNoColour)
                brush = CreateSolidBrush(ChartColour(SeriesColourIndex(series->fillColour, s)));
            HGDIOBJ oldPen = SelectObject(dc, pen != nullptr ? HGDIOBJ(pen) : GetStockObject(NULL_PEN));
            HGDIOBJ oldBrush = SelectObject(dc, brush != nullptr ? HGDIOBJ(brush) : GetStockObject(NULL_BRUSH));
            Ellipse(dc, px - rp, py - rp, px + rp, py + rp);
            // The old objects go back before the deletion, because GDI does not delete a pen or
            // brush that is still selected. Stock objects are never deleted here, as pen and brush
            // are null in their case.
            SelectObject(dc, oldBrush);
            SelectObject(dc, oldPen);
            if (pen != nullptr) DeleteObject(pen);
            if (brush != nullptr) DeleteObject(brush);
        });
    }
}

void DrawBubbleLabels(const Chart* chart, const SeriesValueList* sets) {
    const Placement pl = PlacementOf(chart);
    // Computed as in DrawBubbles, so that the radii used to place the labels match the circles
    // already drawn.
    const double M = LargestSize(chart, sets);
    for (i32 s = 0; s < chart->series.count && s < sets->count; ++s) {
        const ChartSeries* series = chart->series.data[s];
        if (!BubbleDrawn(chart, series, sets->data[s]) ||
            !(series->labelShowsValue || series->labelShowsCategory || series->labelShowsBubbleSize))
            continue;
        const SeriesData* d = sets->data[s];
        const ChartTextStyle saved = SelectSeriesLabels(series);
        ForEachBubble(chart, pl, d, M, [&](i32 i, i32 px, i32 py, double size, i32 rp) {
            if (py > ChartDraw.plotRect.bottom) return;
            double y = 0;
            IsNumberAt(&d->slots[SeriesValues], i, &y);
            // One text per bubble: the value comes first, then the category, then the size. The
            // size keeps its sign although the radius uses its magnitude.
            const char16_t* text = series->labelShowsValue      ? NumberToText(y, 15)
                                   : series->labelShowsCategory ? CategoryText(&d->slots[SeriesCategories], i)
                                                                : NumberToText(size, 15);
            if (text == nullptr || *text == 0) return;
            SIZE sz;
            MeasureChartString(text, &sz);
            const POINT corner = PlaceLabel(i32(series->labelPosition), {px, py}, sz, rp);
            ChartTextOut(corner.x, corner.y, text);
        });
        RestoreChartText(saved);
    }
}

// The frame of both types, with the data passes between the horizontal
// axis line and the horizontal axis's tick labels.
void RenderXYFrame(const Chart* chart, const SeriesValueList* sets,
                   void (*data)(const Chart*, const SeriesValueList*)) {
    const ChartAxis* x = &chart->axes[ChartAxisX];
    const ChartAxis* y = &chart->axes[ChartAxisY];
    // The first series sets the number format of both axes; without any series it is 0.
    const i32 xFormat = sets->count > 0 ? i32(sets->data[0]->formats[SeriesCategories]) : 0;
    const i32 yFormat = sets->count > 0 ? i32(sets->data[0]->formats[SeriesValues]) : 0;
    ReserveTopHalfLabel(y, yFormat);
    ReserveLeftHalfLabel(x, xFormat);
    ReserveRightHalfLabel(x, xFormat);
    // A reference and not a copy, so what the reserving calls below change in the shared rectangle
    // is seen by the code after them. Both axis positions depend on that.
    RECT& p = ChartDraw.plotRect;
    i32 ya;
    // When the range spans 0 the horizontal axis crosses there. With top 0, bottom 200, minimum
    // -50 and maximum 150, ya is 200 - 200 * 50 / 200 + 0.5, truncated to 150. Otherwise the axis
    // lies on the bottom edge, where its labels hang outside the plot and need room reserved.
    if (y->maximum >= 0 && y->minimum < 0) {
        ya = Trunc(p.bottom - double(p.bottom - p.top) * (-y->minimum) / (y->maximum - y->minimum) + 0.5);
    } else {
        ReserveBottomAxisLabels(chart, ChartAxisX);
        ya = p.bottom;
    }
    i32 xa;
    // The same rule for the vertical axis, measured from the left edge. Room for the value labels
    // is reserved only when the axis stands on that edge.
    if (x->maximum >= 0 && x->minimum < 0) {
        xa = Trunc(double(p.right - p.left) * (-x->minimum) / (x->maximum - x->minimum) + p.left + 0.5);
    } else {
        ReserveLeftValueLabels(chart, yFormat);
        xa = p.left;
    }
    // The reservations can use up a small chart. Nothing is drawn then, which also keeps an empty
    // plot size from the passes below.
    if (p.right <= p.left || p.bottom <= p.top) return;
    // Later calls paint over earlier ones, so the order matters: the fill first, since it would
    // hide the gridlines, then grid, border and vertical axis. The data covers the horizontal axis
    // line but not that axis's labels and ticks.
    DrawPlotAreaFill(chart);
    DrawValueMinorGridlines(chart);
    DrawValueMajorGridlines(chart);
    DrawXValueMinorGridlines(chart);
    DrawXValueMajorGridlines(chart);
    DrawPlotAreaBorder(chart);
    DrawValueAxisLine(chart, xa);
    DrawValueMinorTicks(chart, xa);
    DrawValueMajorTicks(chart, xa);
    DrawValueLabels(chart, xa, yFormat);
    DrawCategoryAxisLine(chart, ya);
    data(chart, sets);
    DrawXValueTickLabels(chart, ya, xFormat);
    DrawXValueMinorTicks(chart, ya);
    DrawXValueMajorTicks(chart, ya);
}

template <typename F> void ForEachXPosition(const Chart* chart, double u, F f) {
    const ChartAxis* x = &chart->axes[ChartAxisX];
    const RECT& p = ChartDraw.plotRect;
    const double span = x->maximum - x->minimum;
    // An empty or reversed range has no positions; the test also prevents a division by zero
    // below.
    if (!(span > 0)) return;
    const i32 W = p.right - p.left;
    ForEachScaleStep(x->minimum, x->maximum, u, [&](i32 k, double v) {
        // The product is formed in 64 bits so that a large step number cannot overflow it. With
        // span 10, unit 2, width 200 and left 30, step 3 lands at 600 / 10 * 2 + 30 = 150.
        const i32 xk = Trunc(double(i64(k) * W) / span * u + p.left + 0.5);
        // A step that falls beyond the right edge is not reported.
        if (xk <= p.right) f(xk, v);
    });
}

void XGridlines(const Chart* chart, const ChartLineFormat& l, double u) {
    if (l.style == ChartLineNone) return;
    const RECT& p = ChartDraw.plotRect;
    ForEachXPosition(chart, u, [&](i32 x, double) {
        DrawStyledPolyline(ChartDraw.hdc, {l.style, FrameLineColour(l.colour), l.weight}, {x, p.top}, {x, p.bottom},
                           ActiveSheetZoom());
    });
}

// Here a is the tick length inside the plot (upward) and c the length outside it (downward).
void XTicks(const Chart* chart, i32 ya, i32 kind, double u, i32 a, i32 c) {
    const ChartAxis* x = &chart->axes[ChartAxisX];
    if (x->axisLine.style == ChartLineNone || kind == TickNone) return;
    const i32 colour = FrameLineColour(x->axisLine.colour);
    ForEachXPosition(chart, u, [&](i32 xk, double) {
        // With ya 100, a 4 and c 3, an inside tick runs from 96 to 100, an outside one from 101 to
        // 104 and a crossing one from 96 to 104. The outside tick starts one pixel further down so
        // that it does not cover the axis line.
        if (kind == TickInside)
            DrawSolidSegment(xk, ya - a, xk, ya, colour, x->axisLine.weight);
        else if (kind == TickOutside)
            DrawSolidSegment(xk, ya + 1, xk, ya + c + 1, colour, x->axisLine.weight);
        else if (kind == TickAcross)
            DrawSolidSegment(xk, ya - a, xk, ya + c + 1, colour, x->axisLine.weight);
    });
}

// Each pass covers all the series before the next begins, so no line of a later series runs over
// the markers or labels of an earlier one.
void ScatterData(const Chart* chart, const SeriesValueList* sets) {
    DrawScatterLines(chart, sets);
    DrawScatterMarkers(chart, sets);
    DrawScatterLabels(chart, sets);
}

// The labels wait until every bubble is drawn; otherwise a later filled circle could hide them.
void BubbleData(const Chart* chart, const SeriesValueList* sets) {
    DrawBubbles(chart, sets);
    DrawBubbleLabels(chart, sets);
}

} // namespace

void DrawXValueMinorGridlines(const Chart* chart) {
    XGridlines(chart, chart->axes[ChartAxisX].minorGridline, chart->axes[ChartAxisX].minorUnit);
}

void DrawXValueMajorGridlines(const Chart* chart) {
    XGridlines(chart, chart->axes[ChartAxisX].majorGridline, chart->axes[ChartAxisX].majorUnit);
}

void DrawXValueMinorTicks(const Chart* chart, i32 ya) {
    const ChartAxis* x = &chart->axes[ChartAxisX];
    // Both tick lengths come from the shared ChartDraw state, which has to be filled in before the
    // frame is drawn.
    XTicks(chart, ya, x->minorTick, x->minorUnit, ChartDraw.minorInsideTick, ChartDraw.minorOutsideTick);
}

void DrawXValueMajorTicks(const Chart* chart, i32 ya) {
    const ChartAxis* x = &chart->axes[ChartAxisX];
    XTicks(chart, ya, x->majorTick, x->majorUnit, ChartDraw.majorInsideTick, ChartDraw.majorOutsideTick);
}

void DrawXValueTickLabels(const Chart* chart, i32 ya, i32 format) {
    const ChartAxis* x = &chart->axes[ChartAxisX];
    // The unit must be positive because it is the step from one label to the next.
    if (x->labelPosition == TickLabelNone || !(x->majorUnit > 0)) return;
    const ChartTextStyle saved = SelectAxisLabels(x);
    // Room for an outside major tick is left whatever the tick kind, so the labels keep their
    // height when the ticks change.
    const i32 top = ya + ChartDraw.horizontalLabelGap + ChartDraw.majorOutsideTick;
    ForEachXPosition(chart, x->majorUnit, [&](i32 xk, double v) {
        // The step value goes through AxisShownValue first, as v is in the axis's own scale.
        const char16_t* text = FormatChartValue(AxisShownValue(x, v), format);
        SIZE s;
        MeasureChartString(text, &s);
        // Centred under its tick by the measured width.
        ChartTextOut(xk - s.cx / 2, top, text);
    });
    RestoreChartText(saved);
}

void RenderScatterChart(const Chart* chart, const SeriesValueList* sets) { RenderXYFrame(chart, sets, ScatterData); }

void RenderBubbleChart(const Chart* chart, const SeriesValueList* sets) { RenderXYFrame(chart, sets, BubbleData); }
