// Line charts: every series a polyline through one point per category, at
// the centre of its category, with markers and data labels, on the frame of
// the column renderer.
//
// An empty element breaks the line; #N/A, and a number of 0 or less on a
// logarithmic axis, are passed over and the line goes on from the last
// point to the next.
#include <cmath>

#include "charts/chartdraw.h"
#include "charts/lines.h"
#include "foundation/growarray.h"
#include "foundation/muldiv.h"
#include "model/lexer_number.h"

namespace {

enum PointKind : i32 { kPoint, kPassed, kGap };

struct LinePoints {
    double m, M, W, L, B, H;
    i32 n, log;
    PointKind At(const CellValue* values, i32 i, i32* x, i32* y, double* v) const {
        const CellValue* e = ArrayAt(values, i);
        if (e == nullptr || e->tag == ValEmpty) return kGap;
        if (e->tag != ValNumber) return kPassed;
        *v = e->number;
        double t = e->number;
        if (log) {
            if (!(t > 0)) return kPassed;
            t = std::log10(t);
        }
        *x = Trunc(((2.0 * i + 1) * W / n + 1) * 0.5 + L);
        *y = Trunc(B - (t - m) / (M - m) * H + 0.5);
        return kPoint;
    }
};

LinePoints PointsOf(const Chart* chart, i32 n) {
    const ChartAxis* a = &chart->axes[ChartAxisY];
    const RECT& p = ChartDraw.plotRect;
    return LinePoints{a->minimum,
                      a->maximum,
                      double(p.right - p.left),
                      double(p.left),
                      double(p.bottom),
                      double(p.bottom - p.top),
                      n,
                      ChartAxisIsLogScale(a)};
}

// A solid line walks its points a pixel column at a time.  A column that
// several points fall in is the vertical run from their lowest to their
// highest pixel, entered at the first point and left at the last, so the
// line between columns goes from the last point of one to the first of the
// next.  A one-pixel line draws each run as one rectangle; a wider one
// walks the column's first, lowest, highest and last point.  Both cover
// the pixels that a segment per pair of points covers, and a line of many
// thousand points is drawn in a few hundred steps.
struct SolidRun {
    GrowArray<POINT> points = {};
    i32 width = 1;
    HBRUSH brush = nullptr;
    i32 open = 0, x = 0, first = 0, low = 0, high = 0, last = 0, count = 0;
    i32 have = 0, px = 0, py = 0; // the last point of the column before
    ~SolidRun() { GrowArrayClearPlain(&points, 1); }
    void Put(i32 ax, i32 ay) {
        if (points.count > 0 && points.data[points.count - 1].x == ax && points.data[points.count - 1].y == ay) return;
        GrowArrayAppend(&points, POINT{ax, ay});
    }
    void CloseColumn() {
        if (!open) return;
        open = 0;
        if (width > 1) {
            Put(x, first);
            Put(x, low);
            Put(x, high);
            Put(x, last);
            return;
        }
        if (have) {
            const POINT seg[2] = {{px, py}, {x, first}};
            Polyline(ChartDraw.hdc, seg, 2);
        }
        if (count > 1 && high > low) {
            const RECT r{x, low, x + 1, high + 1};
            FillRect(ChartDraw.hdc, &r, brush);
        }
        have = 1;
        px = x;
        py = last;
    }
    void Point(i32 ax, i32 ay) {
        if (open && ax == x) {
            if (ay < low) low = ay;
            if (ay > high) high = ay;
            last = ay;
            ++count;
            return;
        }
        CloseColumn();
        open = 1;
        x = ax;
        first = low = high = last = ay;
        count = 1;
    }
    void Flush() {
        CloseColumn();
        if (points.count >= 2) Polyline(ChartDraw.hdc, points.data, points.count);
        points.count = 0;
        have = 0;
    }
    void Segment(i32 x0, i32 y0, i32 x1, i32 y1) {
        if (!open || x != x0 || last != y0) {
            Flush();
            Point(x0, y0);
        }
        Point(x1, y1);
    }
};

void DrawLineSeries(const Chart* chart, i32 n, const SeriesValueList* sets) {
    const LinePoints pts = PointsOf(chart, n);
    const i32 zoom = ActiveSheetZoom();
    const i32 B = ChartDraw.plotRect.bottom;
    for (i32 s = 0; s < chart->series.count && s < sets->count; ++s) {
        const ChartSeries* series = chart->series.data[s];
        const ChartLineFormat l = SeriesLine(series);
        if (!SeriesDrawn(series, sets->data[s]) || l.style == ChartLineNone) continue;
        const i32 colour = SeriesColourIndex(l.colour, s);
        const CellValue* values = &sets->data[s]->slots[SeriesValues];
        SolidRun run;
        HPEN pen = nullptr;
        HGDIOBJ oldPen = nullptr;
        HBRUSH brush = nullptr;
        if (l.style == 0) {
            run.width = ChartLineWidth(l.weight, zoom);
            pen = CreatePen(PS_SOLID, run.width, ChartColour(colour));
            oldPen = SelectObject(ChartDraw.hdc, pen);
            brush = CreateSolidBrush(ChartColour(colour));
            run.brush = brush;
        }
        i32 have = 0, px = 0, py = 0;
        for (i32 i = 0; i < ArrayCount(values); ++i) {
            i32 x, y;
            double v;
            const PointKind k = pts.At(values, i, &x, &y, &v);
            if (k == kGap) {
                have = 0;
                continue;
            }
            if (k == kPassed) continue;
            if (have && (py <= B || y <= B)) {
                if (l.style == 0)
                    run.Segment(px, py, x, y);
                else
                    DrawStyledPolyline(ChartDraw.hdc, {l.style, colour, l.weight}, {px, py}, {x, y}, zoom);
            }
            have = 1;
            px = x;
            py = y;
        }
        if (pen != nullptr) {
            run.Flush();
            SelectObject(ChartDraw.hdc, oldPen);
            DeleteObject(pen);
            DeleteObject(brush);
        }
    }
}

void DrawLineMarkers(const Chart* chart, i32 n, const SeriesValueList* sets) {
    const LinePoints pts = PointsOf(chart, n);
    const i32 zoom = ActiveSheetZoom();
    for (i32 s = 0; s < chart->series.count && s < sets->count; ++s) {
        const ChartSeries* series = chart->series.data[s];
        if (!SeriesDrawn(series, sets->data[s]) || series->markerType == 0) continue;
        const CellValue* values = &sets->data[s]->slots[SeriesValues];
        MarkerPass pass{SeriesMarkerLook(series, s, zoom)};
        for (i32 i = 0; i < ArrayCount(values); ++i) {
            i32 x, y;
            double v;
            if (pts.At(values, i, &x, &y, &v) != kPoint || y > ChartDraw.plotRect.bottom) continue;
            pass.Mark(x, y);
        }
    }
}

void DrawLineLabels(const Chart* chart, i32 n, const SeriesValueList* sets) {
    const LinePoints pts = PointsOf(chart, n);
    const CellValue* categories = sets->count > 0 ? &sets->data[0]->slots[SeriesCategories] : nullptr;
    for (i32 s = 0; s < chart->series.count && s < sets->count; ++s) {
        const ChartSeries* series = chart->series.data[s];
        if (!SeriesDrawn(series, sets->data[s]) || !(series->labelShowsValue || series->labelShowsCategory)) continue;
        const ChartTextStyle saved = SelectSeriesLabels(series);
        const CellValue* values = &sets->data[s]->slots[SeriesValues];
        for (i32 i = 0; i < ArrayCount(values); ++i) {
            i32 x, y;
            double v;
            if (pts.At(values, i, &x, &y, &v) != kPoint || y > ChartDraw.plotRect.bottom) continue;
            const char16_t* text = series->labelShowsValue ? NumberToText(v, 15) : CategoryText(categories, i);
            if (text == nullptr || *text == 0) continue;
            SIZE sz;
            MeasureChartString(text, &sz);
            const i32 w = sz.cx, h = sz.cy;
            i32 left = x + h / 2, top = y - h / 2;
            switch (series->labelPosition) {
                case 1:
                case 5: left = x - w / 2, top = y - h / 2 - h; break;
                case 2:
                case 4:
                case 6: left = x - w / 2, top = y + h / 2; break;
                case 3: left = x - w / 2; break;
                case 7: left = x - h / 2 - w; break;
                default: break;
            }
            ChartTextOut(left, top, text);
        }
        RestoreChartText(saved);
    }
}

void LineData(const Chart* chart, const SeriesValueList* sets, i32 n, i32) {
    DrawLineSeries(chart, n, sets);
    DrawLineMarkers(chart, n, sets);
    DrawLineLabels(chart, n, sets);
}

} // namespace

void RenderLineChart(const Chart* chart, const SeriesValueList* sets, i32 n) {
    RenderColumnFrame(chart, sets, n, LineData);
}
