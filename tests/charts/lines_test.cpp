// The chart line styles, weights and markers, pixel by pixel.
#include <cmath>
#include <vector>

#include "chart_fixture.h"
#include "charts/lines.h"
#include "model/sheet.h"

namespace {

class ChartStrokes : public ChartFixture {
  protected:
    u32 Black() { return Palette(0); }
    void Zoom(i32 z) { SheetAt(0, 0)->zoom = z; }
    // The rows of column x that are inked.
    int InkRows(int x) {
        int n = 0;
        for (int y = 0; y < kHeight; ++y) n += At(x, y) != 0xFFFFFF;
        return n;
    }
};

TEST_F(ChartStrokes, WeightsBecomeWidthsAtTheZoom) {
    struct Case {
        i32 weight, zoom, width;
    };
    const Case cases[] = {{-1, 100, 1}, {-1, 400, 1}, {0, 100, 1}, {1, 100, 3}, {2, 100, 4}, {2, 200, 8}};
    for (const Case& k : cases) {
        Clear();
        Zoom(k.zoom);
        DrawStyledPolyline(dc, {0, 0, k.weight}, {10, 50}, {200, 50}, ActiveSheetZoom());
        EXPECT_EQ(InkRows(100), k.width) << "weight " << k.weight << " zoom " << k.zoom;
        Clear();
        DrawStyledPolyline(dc, {2, 0, k.weight}, {10, 50}, {200, 50}, ActiveSheetZoom()); // dotted: on from step 4w
        EXPECT_EQ(InkRows(10 + 6 * k.width), k.width) << "dotted weight " << k.weight << " zoom " << k.zoom;
    }
}

TEST_F(ChartStrokes, PatternsRepeatAlongTheMajorAxis) {
    // A dotted medium line: 12 pixels off, 12 on, every 24, 3 pixels wide.
    DrawStyledPolyline(dc, {2, 0, 1}, {0, 20}, {96, 20}, 100);
    for (int x = 0; x < 96; ++x) EXPECT_EQ(At(x, 20) == Black(), (x % 24) >= 12) << x;
    EXPECT_EQ(InkRows(12), 3);
    // A vertical dash: 8 off, 24 on per 32 pixels, the end point left out.
    Clear();
    DrawStyledPolyline(dc, {1, 0, -1}, {50, 0}, {50, 64}, 100);
    for (int y = 0; y < 64; ++y) EXPECT_EQ(At(50, y) == Black(), (y % 32) >= 8) << y;
    EXPECT_EQ(At(50, 64), 0xFFFFFFu);
    // None, and a dashed line of no length, draw nothing.
    Clear();
    DrawStyledPolyline(dc, {5, 0, 0}, {0, 0}, {100, 100}, 100);
    DrawStyledPolyline(dc, {3, 0, 2}, {40, 40}, {40, 40}, 100);
    EXPECT_EQ(CountColour(Black()), 0);
}

TEST_F(ChartStrokes, MarkersFillTheirBoxAndBarsNeedALineColour) {
    // 5 pt at 96 DPI: s = 7, h = 4; a square from x - 4 to x + 4.
    DrawChartMarker(dc, {1, 8, 8, 0, 100}, 50, 50);
    EXPECT_EQ(At(46, 50), Palette(8));
    EXPECT_EQ(At(53, 50), Palette(8));
    EXPECT_EQ(At(45, 50), 0xFFFFFFu);
    EXPECT_EQ(At(54, 50), 0xFFFFFFu);
    // The short bar runs from x - 2 to x + 2 and y - 1 to y + 1.
    Clear();
    DrawChartMarker(dc, {6, 8, -1, 0, 100}, 50, 50);
    EXPECT_EQ(At(48, 49), Palette(8));
    EXPECT_EQ(At(51, 50), Palette(8));
    EXPECT_EQ(At(52, 50), 0xFFFFFFu);
    EXPECT_EQ(At(50, 51), 0xFFFFFFu);
    // Without a line colour the bars draw nothing.
    Clear();
    DrawChartMarker(dc, {6, -1, 8, 0, 100}, 50, 50);
    DrawChartMarker(dc, {7, -1, 8, 0, 100}, 80, 50);
    EXPECT_EQ(CountColour(0xFFFFFF), kWidth * kHeight);
    // The automatic colour of series 20 is the second automatic colour.
    Clear();
    DrawChartMarker(dc, {1, 77, 77, 20, 100}, 50, 50);
    EXPECT_EQ(At(50, 50), Palette(AutoSeriesColourIndex(1)));
    EXPECT_EQ(GetDefaultMarkerStyle(0), 2);
    EXPECT_EQ(GetDefaultMarkerStyle(1), 1);
    EXPECT_EQ(GetDefaultMarkerStyle(10), 1);
}

TEST_F(ChartStrokes, PieSlicesFollowTheirShareClockwiseFromNoon) {
    struct Probe {
        double degrees;
        i32 slice; // -1: no slice there
    };
    struct Case {
        const char16_t* values;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {u"={1,1,2}", {{45, 0}, {135, 1}, {200, 2}, {340, 2}}},
        {u"={1,0,1}", {{90, 0}, {270, 2}}}, // the zero takes no angle
        {u"={-1,3}", {{45, 0}, {100, 1}, {300, 1}}},
        {u"={1,#N/A,1}", {{90, 0}, {270, 2}}},
    };
    for (const Case& k : cases) {
        ClearChart(chart);
        InitChart(chart);
        chart->type = ChartPie;
        AddSeries(k.values);
        Clear();
        Draw();
        // The disc: centred in the plot region, its diameter the height.
        const RECT& p = ChartDraw.plotRect;
        const int r = (p.bottom - p.top) / 2, cx = (p.left + p.right) / 2, cy = p.top + r;
        for (const Probe& q : k.probes) {
            const double a = q.degrees * 3.141592653589793 / 180;
            const int x = int(cx + 0.6 * r * sin(a)), y = int(cy - 0.6 * r * cos(a));
            EXPECT_EQ(At(x, y), Palette(AutoSeriesColourIndex(q.slice))) << q.degrees << " degrees";
        }
    }
}

} // namespace

namespace {

// Markers stamped on the screen and drawn one by one for a device give the
// same pixels, dense and overlapping as they are.
TEST_F(ChartStrokes, StampedMarkersMatchMarkersDrawnOneByOne) {
    for (i32 r = 0; r < 600; ++r) PutNumber(r, 0, (r * 37) % 23);
    chart->type = ChartLine;
    AddSeries(u"=Sheet1!$A$1:$A$600");
    AddSeries(u"={1,5,2,8,3}");
    chart->series.data[1]->markerType = 8;
    chart->series.data[1]->markerBackground = 44; // two colours: drawn one by one
    HideLabels();
    for (const i32 style : {1, 2, 3, 4, 5, 6, 7, 8, 9}) {
        chart->series.data[0]->markerType = style;
        Clear();
        Draw();
        std::vector<u32> screen(bits, bits + kWidth * kHeight);
        Clear();
        const RECT r{0, 0, kWidth, kHeight};
        DrawChartOnDevice(chart, dc, &r, 96, 96);
        int differ = 0;
        for (int i = 0; i < kWidth * kHeight; ++i) differ += (screen[size_t(i)] & 0xFFFFFF) != (bits[i] & 0xFFFFFF);
        EXPECT_EQ(differ, 0) << "marker " << style;
    }
}

} // namespace
