// Radar charts: n spokes from a centre, one per category, clockwise from
// 12 o'clock; the value axis runs up the first spoke from the minimum at
// the centre to the maximum at the rim, the gridlines are polygons joining
// the spokes, and every series is a closed polyline through one point per
// spoke.
#include <cmath>

#include "charts/chartdraw.h"
#include "charts/lines.h"
#include "foundation/muldiv.h"
#include "model/lexer_number.h"
#include "platform/wcrt.h"

namespace {

struct Radar {
    // r is the radius drawn; Rs is the height in pixel rows on which values are first rounded.
    // RenderRadarChart fills in r and Rs after the centre is known.
    i32 n, cx, cy, r, Rs;
    // The ends of the value axis; on a logarithmic axis they are compared with log10 of the value.
    // Distance divides by M - m, so nothing is plotted unless M > m.
    double m, M;
    i32 log;
    // Needs n > 0. Angle(n) is a full turn and points along spoke 0 again, which Web uses to close
    // its polygons.
    double Angle(i32 i) const { return kTwoPi * i / n; }
    POINT At(double a, double rho) const {
        return POINT{Trunc(cx + rho * std::sin(a) + 0.5), Trunc(cy - rho * std::cos(a) + 0.5)};
    }
    // The distance of a value: first its row on the scale Rs, then the
    // radius.
    double Distance(double v) const {
        // With cy 100, a scale of 0 to 10, Rs 90 and r 60, the value 5 falls on row 55, 45 rows
        // up, and its distance is 45 * 60 / 90 = 30. The product is taken in 64 bits so that it
        // cannot overflow.
        const i32 yv = Trunc(cy - (v - m) / (M - m) * Rs + 0.5);
        return Rs > 0 ? double(i64(cy - yv) * r) / Rs : 0;
    }
};

// 1 when element i is a point (its distance in *rho); 0 passed over; -1 a
// gap.
i32 RadarPoint(const Radar& g, const CellValue* values, i32 i, double* rho, double* v) {
    const CellValue* e = ArrayAt(values, i);
    if (e == nullptr || e->tag == ValEmpty) return -1;
    if (e->tag != ValNumber) return 0;
    *v = e->number;
    // Only t is converted for a logarithmic axis; *v keeps the number as stored, for the labels.
    double t = e->number;
    if (g.log) {
        // Tested before the logarithm, which has no finite result for 0 or less.
        if (!(t > 0)) return 0;
        t = std::log10(t);
    }
    *rho = g.Distance(t);
    return 1;
}

// Draws one polygon per scale step of u. A unit that is not above 0 draws nothing.
void Web(const Chart* chart, const Radar& g, const ChartLineFormat& l, double u) {
    if (l.style == ChartLineNone || !(u > 0) || g.n <= 0) return;
    const i32 zoom = ActiveSheetZoom();
    ForEachScaleStep(g.m, g.M, u, [&](i32 k, double) {
        // Step 0 is the minimum, where the polygon would shrink to the centre.
        if (k == 0) return;
        // Rounds to a row of Rs and then scales to r, just as Distance does, so that a point whose
        // value lies on a gridline meets it to the pixel.
        const i32 yk = Trunc(g.cy - k * g.Rs * u / (g.M - g.m) + 0.5);
        const double rho = g.Rs > 0 ? double(i64(g.cy - yk) * g.r) / g.Rs : 0;
        for (i32 j = 0; j < g.n; ++j) {
            const POINT a = g.At(g.Angle(j), rho), b = g.At(g.Angle(j + 1), rho);
            DrawStyledPolyline(ChartDraw.hdc, {l.style, FrameLineColour(l.colour), l.weight}, {a.x, a.y}, {b.x, b.y},
                               zoom);
        }
    });
    (void)chart;
}

// Marks the steps of u on the first spoke with strokes reaching t to each side. Only the kind
// TickAcross draws anything here.
void Ticks(const Chart* chart, const Radar& g, i32 kind, double u, i32 t) {
    const ChartAxis* a = &chart->axes[ChartAxisY];
    if (a->axisLine.style == ChartLineNone || kind != TickAcross || !(u > 0)) return;
    ForEachScaleStep(g.m, g.M, u, [&](i32 k, double) {
        const i32 yk = Trunc(g.cy - k * g.r * u / (g.M - g.m) + 0.5);
        // A step above the rim gets no tick.
        if (yk >= g.cy - g.r)
            DrawSolidSegment(g.cx - t, yk, g.cx + t + 1, yk, FrameLineColour(a->axisLine.colour), a->axisLine.weight);
    });
}

// Writes the major steps to the left of the first spoke, right-aligned clear of the outer ticks
// and centred on the rows that Ticks computes.
void ValueLabels(const Chart* chart, const Radar& g, i32 format) {
    const ChartAxis* a = &chart->axes[ChartAxisY];
    if (a->labelPosition == TickLabelNone || !(a->majorUnit > 0)) return;
    const ChartTextStyle saved = SelectAxisLabels(a);
    ForEachScaleStep(g.m, g.M, a->majorUnit, [&](i32 k, double v) {
        const i32 yk = Trunc(g.cy - k * g.r * a->majorUnit / (g.M - g.m) + 0.5);
        if (yk < g.cy - g.r) return;
        const char16_t* text = FormatChartValue(AxisShownValue(a, v), format);
        SIZE s;
        MeasureChartString(text, &s);
        ChartTextOut(g.cx - ChartDraw.verticalLabelGap - ChartDraw.majorOutsideTick - s.cx, yk - s.cy / 2, text);
    });
    RestoreChartText(saved);
}

// Joins the points of each series in spoke order and then closes the ring.
void Series(const Chart* chart, const Radar& g, const SeriesValueList* sets) {
    const i32 zoom = ActiveSheetZoom();
    const i32 B = ChartDraw.plotRect.bottom;
    for (i32 s = 0; s < chart->series.count && s < sets->count; ++s) {
        const ChartSeries* series = chart->series.data[s];
        const ChartLineFormat l = SeriesLine(series);
        if (!SeriesDrawn(series, sets->data[s]) || l.style == ChartLineNone) continue;
        const i32 colour = SeriesColourIndex(l.colour, s);
        const CellValue* values = &sets->data[s]->slots[SeriesValues];
        const i32 count = ArrayCount(values);
        // have says that prev can be joined to the next point. A gap clears it; a passed element
        // leaves it set, so the line runs on from the point before.
        i32 have = 0, firstIsPoint = 0;
        POINT prev{0, 0}, first{0, 0}, last{0, 0};
        i32 any = 0;
        for (i32 i = 0; i < count; ++i) {
            double rho, v;
            const i32 k = RadarPoint(g, values, i, &rho, &v);
            if (k < 0) {
                have = 0;
                continue;
            }
            if (k == 0) continue;
            const POINT p = g.At(g.Angle(i), rho);
            if (i == 0) {
                firstIsPoint = 1;
                first = p;
            }
            // A segment is dropped only when both its ends lie below the plot area.
            if (have && (prev.y <= B || p.y <= B))
                DrawStyledPolyline(ChartDraw.hdc, {l.style, colour, l.weight}, {prev.x, prev.y}, {p.x, p.y}, zoom);
            have = 1;
            prev = p;
            last = p;
            any = 1;
        }
        // The ring closes only when the series has exactly one element per spoke and element 0 is
        // a point. A series of 4 elements on 5 spokes stays open.
        if (count == g.n && firstIsPoint && any && (last.y <= B || first.y <= B))
            DrawStyledPolyline(ChartDraw.hdc, {l.style, colour, l.weight}, {last.x, last.y}, {first.x, first.y}, zoom);
    }
}

// Runs as a pass of its own after Series, so that markers lie on top of the lines of all series.
void Markers(const Chart* chart, const Radar& g, const SeriesValueList* sets) {
    const i32 zoom = ActiveSheetZoom();
    for (i32 s = 0; s < chart->series.count && s < sets->count; ++s) {
        const ChartSeries* series = chart->series.data[s];
        if (!SeriesDrawn(series, sets->data[s]) || series->markerType == 0) continue;
        const CellValue* values = &sets->data[s]->slots[SeriesValues];
        MarkerPass pass{SeriesMarkerLook(series, s, zoom)};
        for (i32 i = 0; i < ArrayCount(values); ++i) {
            double rho, v;
            if (RadarPoint(g, values, i, &rho, &v) != 1) continue;
            const POINT p = g.At(g.Angle(i), rho);
            if (p.y <= ChartDraw.plotRect.bottom) pass.Mark(p.x, p.y);
        }
    }
}

void Labels(const Chart* chart, const Radar& g, const SeriesValueList* sets) {
    // The category texts come from the first series, whichever series is being labelled.
    const CellValue* categories = sets->count > 0 ? &sets->data[0]->slots[SeriesCategories] : nullptr;
    for (i32 s = 0; s < chart->series.count && s < sets->count; ++s) {
        const ChartSeries* series = chart->series.data[s];
        if (!SeriesDrawn(series, sets->data[s]) || !(series->labelShowsValue || series->labelShowsCategory)) continue;
        const ChartTextStyle saved = SelectSeriesLabels(series);
        const CellValue* values = &sets->data[s]->slots[SeriesValues];
        for (i32 i = 0; i < ArrayCount(values); ++i) {
            double rho, v;
            if (RadarPoint(g, values, i, &rho, &v) != 1) continue;
            const char16_t* text = series->labelShowsValue ? NumberToText(v, 15) : CategoryText(categories, i);
            if (text == nullptr || *text == 0) continue;
            SIZE sz;
            MeasureChartString(text, &sz);
            const i32 w = sz.cx, h = sz.cy;
            // Moves the label outwards along its spoke and centres it there: a text of 40 by 12
            // sits 20 + 6 = 26 pixels beyond its point, enough to clear it in any direction.
            const POINT p = g.At(g.Angle(i), rho + (w > h ? w : h) / 2 + h / 2);
            if (p.y <= ChartDraw.plotRect.bottom) ChartTextOut(p.x - w / 2, p.y - h / 2, text);
        }
        RestoreChartText(saved);
    }
}

struct LabelText {
    char16_t text[256];
};

// Numbers go through the format, strings are copied as they are, and anything else, a null element
// included, gives an empty text. It serves both the measuring in RenderRadarChart and the drawing
// in CategoryLabels, so the room kept matches what is written.
void CategoryLabelText(const CellValue* e, i32 format, LabelText* out) {
    const char16_t* t = u"";
    if (e != nullptr && e->tag == ValNumber)
        t = FormatChartValue(e->number, format);
    else if (e != nullptr && e->tag == ValString)
        t = e->text;
    i32 i = 0;
    for (; t[i] != 0 && i < 255; ++i) out->text[i] = t[i];
    out->text[i] = 0;
}

void CategoryLabels(const Chart* chart, const Radar& g, const SeriesData* first) {
    const ChartAxis* x = &chart->axes[ChartAxisX];
    if (first == nullptr || x->labelPosition == TickLabelNone) return;
    const CellValue* xs = &first->slots[SeriesCategories];
    if (xs->tag != ValArray) return;
    const ChartTextStyle saved = SelectAxisLabels(x);
    // A category without a spoke gets no label, and a spoke without a category stays bare.
    const i32 m = ArrayCount(xs) < g.n ? ArrayCount(xs) : g.n;
    const i32 n = g.n;
    for (i32 i = 0; i < m; ++i) {
        LabelText t;
        CategoryLabelText(ArrayAt(xs, i), i32(first->formats[SeriesCategories]), &t);
        SIZE s;
        MeasureChartString(t.text, &s);
        const i32 w = s.cx, h = s.cy;
        const double a = g.Angle(i);
        // The anchor lies 3 pixels beyond the rim; the 0.5 is already in it for the Trunc calls
        // below.
        const double qx = g.cx + (g.r + 3) * std::sin(a) + 0.5, qy = g.cy - (g.r + 3) * std::cos(a) + 0.5;
        i32 left, top;
        // Labels straight up, right, down and left are centred on their spoke. The remainder tests
        // matter because n / 4 and n / 2 are whole-number divisions: with 6 spokes n / 4 is 1, yet
        // spoke 1 points to 60 degrees, not 90.
        if (i == 0) {
            left = g.cx - w / 2, top = g.cy - h - g.r - 3;
        } else if (n % 4 == 0 && i == n / 4) {
            left = g.cx + g.r + 3, top = g.cy - h / 2;
        } else if (n % 2 == 0 && i == n / 2) {
            left = g.cx - w / 2, top = g.cy + g.r + 3;
        } else if (n % 4 == 0 && i == 3 * n / 4) {
            left = g.cx - w - g.r - 3, top = g.cy - h / 2;
        } else if (i <= n / 4) {
            left = Trunc(qx), top = Trunc(qy - h);
        } else if (i <= n / 2) {
            left = Trunc(qx), top = Trunc(qy);
        } else if (i <= 3 * n / 4) {
            left = Trunc(qx - w), top = Trunc(qy);
        } else {
            left = Trunc(qx - w), top = Trunc(qy - h);
        }
        ChartTextOut(left, top, t.text);
    }
    RestoreChartText(saved);
}

} // namespace

void RenderRadarChart(const Chart* chart, const SeriesValueList* sets, i32 n) {
    const ChartAxis* y = &chart->axes[ChartAxisY];
    const ChartAxis* x = &chart->axes[ChartAxisX];
    // A reference: the change to the top below also moves the fill, the border and the bottom
    // test's rectangle that the other functions read.
    RECT& p = ChartDraw.plotRect;
    const SeriesData* first = sets->count > 0 ? sets->data[0] : nullptr;
    // The labels are measured in the fonts they are written in.
    if (y->labelPosition != TickLabelNone) {
        HGDIOBJ old = SelectChartFont(y->labelFont);
        SIZE s;
        MeasureChartString(u"1", &s);
        SelectObject(ChartDraw.hdc, old);
        // Half a line of room lets the topmost value label, centred on its row, fit. It must come
        // before the centre is computed from p.top.
        p.top += s.cy / 2;
    }
    Radar g{n, (p.left + p.right) / 2, (p.top + p.bottom) / 2, 0, 0, y->minimum, y->maximum, ChartAxisIsLogScale(y)};
    g.r = ((p.right - p.left) < (p.bottom - p.top) ? (p.right - p.left) : (p.bottom - p.top)) / 2;
    if (first != nullptr && first->slots[SeriesCategories].tag == ValArray && x->labelPosition != TickLabelNone &&
        n > 0) {
        HGDIOBJ old = SelectChartFont(x->labelFont);
        const CellValue* xs = &first->slots[SeriesCategories];
        const i32 m = ArrayCount(xs) < n ? ArrayCount(xs) : n;
        // Shrinks the radius until the label of each spoke fits. A step only lowers r, so labels
        // checked earlier still fit.
        for (i32 i = 0; i < m; ++i) {
            LabelText t;
            CategoryLabelText(ArrayAt(xs, i), i32(first->formats[SeriesCategories]), &t);
            SIZE s;
            MeasureChartString(t.text, &s);
            const double sa = std::sin(g.Angle(i));
            if (i == 0) {
                if (g.cy - s.cy - g.r - 3 < p.top) g.r = g.cy - p.top - s.cy - 3;
            } else if (2 * i < n) {
                // Solves the overflow test for r. With cx 200, a right edge of 400, a text 80 wide
                // and a sine of 1, a radius of 150 would reach 433, so r becomes 117. The sine is
                // above 0 on this side and below 0 on the other; the spoke straight down, where it
                // is nearly 0, is left out of both.
                if (g.cx + (g.r + 3) * sa + s.cx > p.right) g.r = Trunc((p.right - s.cx - g.cx) / sa - 3);
            } else if (2 * i > n) {
                if (g.cx + (g.r + 3) * sa - s.cx < p.left) g.r = Trunc((p.left + s.cx - g.cx) / sa - 3);
            }
        }
        SelectObject(ChartDraw.hdc, old);
    }
    // Labels wider than the plot can push the radius below 0.
    if (g.r < 0) g.r = 0;
    // Taken from the plot's height and not from r, so shrinking for labels does not change the
    // rows that values round to.
    g.Rs = g.cy - p.top;
    DrawPlotAreaFill(chart);
    if (n > 0 && g.M > g.m) {
        // Minor gridlines come first, so that major ones cover them where they coincide.
        Web(chart, g, y->minorGridline, y->minorUnit);
        Web(chart, g, y->majorGridline, y->majorUnit);
    }
    DrawPlotAreaBorder(chart);
    // Without spokes or a value range the chart is just its area and border. Everything below
    // divides by n or M - m and relies on this return.
    if (n <= 0 || !(g.M > g.m)) return;
    if (y->axisLine.style != ChartLineNone) {
        const i32 zoom = ActiveSheetZoom();
        for (i32 j = 0; j < n; ++j) {
            const POINT q = g.At(g.Angle(j), g.r);
            DrawStyledPolyline(ChartDraw.hdc,
                               {y->axisLine.style, FrameLineColour(y->axisLine.colour), y->axisLine.weight},
                               {g.cx, g.cy}, {q.x, q.y}, zoom);
        }
    }
    Ticks(chart, g, y->minorTick, y->minorUnit, ChartDraw.minorOutsideTick);
    Ticks(chart, g, y->majorTick, y->majorUnit, ChartDraw.majorOutsideTick);
    ValueLabels(chart, g, first != nullptr ? i32(first->formats[SeriesValues]) : 0);
    // Lines, markers and labels are painted in this order, so that each lies over the one before.
    Series(chart, g, sets);
    Markers(chart, g, sets);
    Labels(chart, g, sets);
    CategoryLabels(chart, g, first);
}
