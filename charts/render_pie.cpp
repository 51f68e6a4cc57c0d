// Pie and doughnut charts: the slices of a series as polygons from the
// centre along the arc in steps of 2 degrees, clockwise from 12 o'clock.
// A pie draws the first series; a doughnut every series as a ring, the
// last outermost, around a white hole.  A slice spans |v| / total of the
// circle, the total being the sum of the magnitudes.
#include <cmath>

#include "charts/chartdraw.h"
#include "charts/lines.h"
#include "foundation/colour.h"
#include "model/lexer_number.h"
#include "model/numfmt.h"
#include "platform/wcrt.h"

namespace {

constexpr double kStep = 0.03490658503988659; // 2 degrees

// Angles are clockwise from 12 o'clock, so the sine moves x and the cosine is taken from y, which
// grows downwards: with rho 100, angle 0 gives (cx, cy - 100) and a quarter turn (cx + 100, cy).
// The 0.5 makes Trunc round to the nearest pixel.
POINT PointAt(i32 cx, i32 cy, double a, double rho) {
    return POINT{Trunc(cx + rho * std::sin(a) + 0.5), Trunc(cy - rho * std::cos(a) + 0.5)};
}

// Sums magnitudes, so values of 30 and -10 total 40. Elements that are not numbers add nothing.
// Callers must test for a total of 0 before they divide by it.
double SeriesTotal(const CellValue* values) {
    double total = 0;
    for (i32 i = 0; i < ArrayCount(values); ++i) {
        double v;
        if (IsNumberAt(values, i, &v)) total += std::fabs(v);
    }
    return total;
}

// One slice of a pie: its centre, its radius and the angles it runs between.
struct PieWedge {
    i32 cx, cy;
    double rho;
    // In radians. DrawSlices passes the a1 of one slice on as the a0 of the next, so neighbours
    // share an edge without a gap.
    double a0, a1;
};

// Fills and outlines one slice. The automatic colour follows the point, not the series, so that
// the slices of one series differ from each other.
void DrawSlice(const ChartSeries* series, i32 seriesIndex, i32 point, const PieWedge& wedge) {
    const i32 cx = wedge.cx, cy = wedge.cy;
    const double rho = wedge.rho, a0 = wedge.a0, a1 = wedge.a1;
    HDC dc = ChartDraw.hdc;
    const i32 fill = SeriesPointFill(series, point);
    const i32 fillIndex = fill == ChartAutoColour ? AutoSeriesColourIndex(point) : fill;
    HBRUSH brush = fill == ChartNoColour ? nullptr : CreateSolidBrush(ChartColour(fillIndex));
    const ChartLineFormat l = SeriesLine(series);
    HPEN pen = nullptr;
    // A solid line gets a one-pixel pen whatever its weight. With another style, or none, the pen
    // takes the fill colour, so that the polygon's edge pixels belong to the slice; without a fill
    // either, the stock null pen is used.
    if (l.style == 0)
        pen =
            CreatePen(PS_SOLID, 1, ChartColour(l.colour >= ChartAutoColour ? AutoSeriesColourIndex(point) : l.colour));
    else if (fill != ChartNoColour)
        pen = CreatePen(PS_SOLID, 1, ChartColour(fillIndex));
    HGDIOBJ oldBrush = SelectObject(dc, brush != nullptr ? HGDIOBJ(brush) : GetStockObject(NULL_BRUSH));
    HGDIOBJ oldPen = SelectObject(dc, pen != nullptr ? HGDIOBJ(pen) : GetStockObject(NULL_PEN));
    POINT pts[200];
    i32 n = 0;
    pts[n++] = POINT{cx, cy};
    // The polygon is the centre, the arc points and the exact end angle. The loop stops a full
    // step before a1, so the last edge covers 2 to 4 degrees: an arc from 0 to 5 degrees has
    // points at 0, 2 and 5. A whole circle needs about 182 points, and the bound of 198 leaves
    // room in pts for the closing one.
    for (double a = a0; a <= a1 - kStep && n < 198; a += kStep) pts[n++] = PointAt(cx, cy, a, rho);
    pts[n++] = PointAt(cx, cy, a1, rho);
    Polygon(dc, pts, n);
    // Styled lines cannot come from the pen, so they are drawn edge by edge over the finished
    // polygon.
    if (l.style != 0 && l.style != ChartLineNone) {
        const i32 colour = SeriesColourIndex(l.colour, seriesIndex);
        const i32 zoom = ActiveSheetZoom();
        for (i32 i = 0; i < n; ++i) {
            const POINT& p = pts[i];
            // The remainder leads from the last arc point back to the centre, which closes the
            // outline.
            const POINT& q = pts[(i + 1) % n];
            DrawStyledPolyline(dc, {l.style, colour, l.weight}, {p.x, p.y}, {q.x, q.y}, zoom);
        }
    }
    // The old objects go back into the device context first, because GDI does not delete a pen or
    // brush that is still selected. Stock objects are not deleted: pen and brush stay null for
    // them.
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    if (pen != nullptr) DeleteObject(pen);
    if (brush != nullptr) DeleteObject(brush);
}

void DrawSlices(const ChartSeries* series, i32 seriesIndex, const CellValue* values, i32 cx, i32 cy, double rho) {
    const double total = SeriesTotal(values);
    // Leaves before the division when no element is a number or all of them are 0.
    if (!(total > 0)) return;
    double a0 = 0;
    for (i32 i = 0; i < ArrayCount(values); ++i) {
        double v;
        // A skipped element takes no angle but keeps its index, so later slices keep their
        // colours. For 1, empty, 3 the slices are points 0 and 2, spanning a quarter and three
        // quarters of the circle.
        if (!IsNumberAt(values, i, &v) || v == 0) continue;
        const double a1 = a0 + std::fabs(v) / total * kTwoPi;
        DrawSlice(series, seriesIndex, i, {cx, cy, rho, a0, a1});
        a0 = a1;
    }
}

struct CopyText {
    char16_t text[256];
    // Null gives an empty text; a longer text is cut at 255 units, which leaves room for the
    // terminator.
    void Set(const char16_t* t) {
        i32 i = 0;
        for (; t != nullptr && t[i] != 0 && i < 255; ++i) text[i] = t[i];
        text[i] = 0;
    }
};

// The value wins when value and category are both asked for. With only the percentage shown the
// line is empty.
const char16_t* FirstLine(const ChartSeries* series, double v, const CellValue* categories, i32 i) {
    if (series->labelShowsValue) return NumberToText(v, 15);
    if (series->labelShowsCategory) return CategoryText(categories, i);
    return u"";
}

// The labels of one series: distance < 0 takes the pie's own placement by
// the label position; otherwise every label sits at that distance.
void DrawSliceLabels(const ChartSeries* series, const CellValue* values, const CellValue* categories, POINT centre,
                     i32 r, i32 distance) {
    const i32 cx = centre.x, cy = centre.y;
    const ChartTextStyle saved = SelectSeriesLabels(series);
    const double total = SeriesTotal(values);
    double a0 = 0;
    for (i32 i = 0; i < ArrayCount(values); ++i) {
        double v;
        if (!IsNumberAt(values, i, &v)) continue;
        // Both lines are copied, because they are measured first and drawn later, after further
        // formatting calls.
        CopyText one, two;
        one.Set(FirstLine(series, v, categories, i));
        two.text[0] = 0;
        const double share = total > 0 ? std::fabs(v) / total : 0;
        // The percentage keeps the sign of the value while the angle uses the magnitude: 30 and
        // -10 are formatted from 0.75 and -0.25.
        if (series->labelShowsPercentage) two.Set(FormatNumber(nullptr, total > 0 ? v / total : 0, u"0%", 0, nullptr));
        SIZE s1, s2;
        MeasureChartString(one.text, &s1);
        MeasureChartString(two.text, &s2);
        const i32 bw = s1.cx > s2.cx ? s1.cx : s2.cx, bh = s1.cy + s2.cy;
        // The label sits on the bisector of its slice.
        const double am = a0 + share * kTwoPi / 2;
        i32 d = distance;
        if (d < 0) {
            // Half the longer side of the text box keeps the label clear of the rim at any angle.
            // With r 100 and a box of 40 by 20, big is 20: outside labels are centred at 130,
            // inside ones at 70, the others at 50.
            const i32 big = (bw > bh ? bw : bh) / 2;
            switch (series->labelPosition) {
                case 1:
                case 5:
                case 8: d = r + big + 10; break;
                case 2:
                case 6:
                case 7: d = r - big - 10; break;
                default: d = r / 2; break;
            }
        }
        const POINT c = PointAt(cx, cy, am, d);
        if (c.y <= ChartDraw.plotRect.bottom) {
            const i32 left = c.x - bw / 2;
            i32 top = c.y - bh / 2;
            if (one.text[0] != 0) {
                ChartTextOut(left + (bw - s1.cx) / 2, top, one.text);
                top += s1.cy;
            }
            if (two.text[0] != 0) ChartTextOut(left + (bw - s2.cx) / 2, top, two.text);
        }
        // Runs even when the label was dropped for lying below the plot, since the angles must
        // stay in step with those of DrawSlices.
        a0 += share * kTwoPi;
    }
    RestoreChartText(saved);
}

i32 ShowsLabels(const ChartSeries* s) { return s->labelShowsValue || s->labelShowsCategory || s->labelShowsPercentage; }

// The square box of the disc inside a rectangle: its centre and radius.
void SquareBox(RECT box, i32* cx, i32* cy, i32* r) {
    const i32 w = box.right - box.left, h = box.bottom - box.top;
    // Trims the longer side equally at both ends: 300 by 200 loses 50 left and right, and the
    // radius is 100.
    if (w > h) {
        box.left += (w - h) / 2;
        box.right -= (w - h) / 2;
        *r = (box.right - box.left) / 2;
    } else {
        box.top += (h - w) / 2;
        box.bottom -= (h - w) / 2;
        *r = w / 2;
    }
    // Label margins larger than the plot turn the box inside out; the radius is then 0, not
    // negative.
    if (*r < 0) *r = 0;
    *cx = box.left + *r;
    *cy = box.top + *r;
}

} // namespace

void RenderPieChart(const Chart* chart, const SeriesValueList* sets) {
    // A copy: the label margins shrink the disc only, while the plot area's fill and border keep
    // the whole rectangle.
    RECT box = ChartDraw.plotRect;
    const ChartSeries* first = chart->series.count > 0 ? chart->series.data[0] : nullptr;
    const SeriesData* data = sets->count > 0 ? sets->data[0] : nullptr;
    if (first != nullptr && data != nullptr && ShowsLabels(first)) {
        // Text is measured in the label font, and the old font is put back before anything is
        // drawn.
        HGDIOBJ old = SelectChartFont(i32(first->labelFont));
        SIZE one;
        MeasureChartString(u"1", &one);
        const i32 h = one.cy;
        const i32 both = first->labelShowsCategory && first->labelShowsPercentage ? h : 0;
        // Room for one line above and below, or two when category and percentage are stacked: a
        // line height of 12 takes 22 or 34 from each end.
        box.top += h + 10 + both;
        box.bottom -= h + 10 + both;
        i32 m = 10;
        const CellValue* values = &data->slots[SeriesValues];
        if (values->tag == ValArray) {
            i32 widest = 0;
            for (i32 i = 0; i < ArrayCount(values); ++i) {
                double v = 0;
                const i32 number = IsNumberAt(values, i, &v);
                const char16_t* t = first->labelShowsValue      ? (number ? NumberToText(v, 15) : u"")
                                    : first->labelShowsCategory ? CategoryText(&data->slots[SeriesCategories], i)
                                                                : u"";
                SIZE s;
                MeasureChartString(t, &s);
                if (s.cx > widest) widest = s.cx;
            }
            // A fixed sample stands for the percentages, so they need not be formatted here.
            if (first->labelShowsPercentage) {
                SIZE s;
                MeasureChartString(u"99%", &s);
                if (s.cx > widest) widest = s.cx;
            }
            m += widest;
        }
        box.left += m;
        box.right -= m;
        SelectObject(ChartDraw.hdc, old);
    }
    i32 cx, cy, r;
    SquareBox(box, &cx, &cy, &r);
    DrawPlotAreaFill(chart);
    DrawPlotAreaBorder(chart);
    if (first == nullptr || !SeriesDrawn(first, data)) return;
    DrawSlices(first, 0, &data->slots[SeriesValues], cx, cy, r);
    if (ShowsLabels(first))
        DrawSliceLabels(first, &data->slots[SeriesValues], &data->slots[SeriesCategories], {cx, cy}, r, -1);
}

void RenderDoughnutChart(const Chart* chart, const SeriesValueList* sets) {
    i32 cx, cy, r;
    SquareBox(ChartDraw.plotRect, &cx, &cy, &r);
    DrawPlotAreaFill(chart);
    DrawPlotAreaBorder(chart);
    const i32 S = chart->series.count;
    if (S == 0) return;
    // The rings share the outer half of the radius. With r 100 and three series q is 16: the discs
    // have radii 100, 84 and 68, and the hole 52.
    const i32 q = (r / 2) / S;
    i32 rho = r;
    // Whole discs are painted from the largest inwards, each covering the middle of the one
    // before, so the order must stay. A series that is not drawn still uses up its ring.
    for (i32 s = S - 1; s >= 0; --s) {
        const ChartSeries* series = chart->series.data[s];
        if (s < sets->count && SeriesDrawn(series, sets->data[s]))
            DrawSlices(series, s, &sets->data[s]->slots[SeriesValues], cx, cy, rho);
        rho -= q;
    }
    HDC dc = ChartDraw.hdc;
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(WHITE_BRUSH));
    Ellipse(dc, cx - rho, cy - rho, cx + rho, cy + rho);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    const CellValue* categories = sets->count > 0 ? &sets->data[0]->slots[SeriesCategories] : nullptr;
    // Twice the middle radius of the outermost ring, kept doubled so that halving comes last. In
    // the example above it runs 184, 152, 120, which puts the labels at 92, 76 and 60. It does not
    // fall below 0, so DrawSliceLabels does not switch to the pie's placement.
    i32 span = 2 * r - q;
    for (i32 s = S - 1; s >= 0; --s) {
        const ChartSeries* series = chart->series.data[s];
        if (s < sets->count && SeriesDrawn(series, sets->data[s]) && ShowsLabels(series))
            DrawSliceLabels(series, &sets->data[s]->slots[SeriesValues], categories, {cx, cy}, r, span / 2);
        span -= 2 * q;
    }
}
