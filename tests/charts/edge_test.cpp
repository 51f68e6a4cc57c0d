// Data that gives a chart nothing sensible to draw: every one gives an
// empty plot or the drawing the rules make of it, never a crash or a hang.

#include "chart_fixture.h"
#include "model/externref.h"
#include "model/sheet.h"
#include "model/sheetinsert.h"

namespace {

class ChartEdges : public ChartFixture {
  protected:
    // The pixels of the series colour s inside the plot.
    int SeriesPixels(i32 s) { return CountColour(Palette(AutoSeriesColourIndex(s))); }
};

TEST_F(ChartEdges, AChartWithoutSeriesIsOnlyItsChartArea) {
    SetWideString(&chart->titleText, u"Title");
    chart->legendShown = 1;
    chart->outerFill = 44;
    Draw();
    const u32 fill = Palette(44), border = Palette(22);
    for (int y = 1; y < kHeight - 1; y += 7)
        for (int x = 1; x < kWidth - 1; x += 7) ASSERT_EQ(At(x, y), fill) << x << "," << y;
    EXPECT_EQ(At(0, 0), border);
    EXPECT_EQ(At(kWidth - 1, kHeight - 1), border);
}

TEST_F(ChartEdges, TheChartAreaFillLeavesOrPaintsTheBackground) {
    for (int i = 0; i < kWidth * kHeight; ++i) bits[i] = 0x123456;
    chart->outerFill = -1;
    chart->outerLine.style = ChartLineNone;
    Draw();
    EXPECT_EQ(At(kWidth / 2, kHeight / 2), 0x123456u);
    chart->outerFill = ChartAutoFill;
    Draw();
    EXPECT_EQ(At(kWidth / 2, kHeight / 2), 0xFFFFFFu);
}

TEST_F(ChartEdges, EmptyTextAndNegativeDataDrawNoData) {
    struct Case {
        i32 type;
        const char16_t* values;
        i32 log;
    };
    PutText(0, 5, u"a");
    PutText(1, 5, u"b");
    // clang-format off
    const Case cases[] = {
        {ChartColumn, u"=Sheet1!$A$1:$A$4", 0},    // empty cells
        {ChartLine, u"=Sheet1!$A$1:$A$4", 0},
        {ChartColumn, u"=Sheet1!$F$1:$F$2", 0},    // texts become 0
        {ChartBar, u"=Sheet1!$F$1:$F$2", 0},
        {ChartArea, u"=Sheet1!$F$1:$F$2", 0},
        {ChartPie, u"=Sheet1!$F$1:$F$2", 0},
        {ChartDoughnut, u"=Sheet1!$A$1:$A$4", 0},
        {ChartRadar, u"=Sheet1!$A$1:$A$4", 0},
        {ChartScatter, u"=Sheet1!$A$1:$A$4", 0},
        {ChartBubble, u"=Sheet1!$A$1:$A$4", 0},
        {ChartColumn, u"={0,-1,-20}", 1},           // log axis over zero and negatives
        {ChartLine, u"={0,-1,-20}", 1},
        {ChartScatter, u"={0,-1,-20}", 1},
        {ChartArea, u"={0,-1,-20}", 1},
        {ChartRadar, u"={0,-1,-20}", 1},
        {ChartBar, u"={0,-1,-20}", 1},
        {ChartSurface, u"={1,2}", 0},               // refused type: only the frame
    };
    // clang-format on
    for (const Case& k : cases) {
        ClearChart(chart);
        InitChart(chart);
        chart->type = k.type;
        AddSeries(k.values, k.type == ChartBubble ? u"=Sheet1!$A$1:$A$4" : nullptr,
                  k.type == ChartBubble ? u"=Sheet1!$A$1:$A$4" : nullptr);
        chart->series.data[0]->markerType = 0;
        // An area's top edge runs along the zero line; only its band counts.
        if (k.type == ChartArea) chart->series.data[0]->linePattern = ChartLineNone;
        if (k.log) ChartAxisEnableLogScale(&chart->axes[ChartAxisY]);
        Clear();
        Draw();
        EXPECT_EQ(SeriesPixels(0), 0) << "type " << k.type;
        if (k.type != ChartPie && k.type != ChartDoughnut) {
            EXPECT_GT(chart->axes[ChartAxisY].maximum, chart->axes[ChartAxisY].minimum) << "type " << k.type;
        }
    }
}

TEST_F(ChartEdges, APieOfNegativesUsesTheirMagnitudes) {
    chart->type = ChartPie;
    AddSeries(u"={-1,-1,-2}");
    HideLabels();
    Draw();
    EXPECT_GT(SeriesPixels(0), 0);
    EXPECT_GT(SeriesPixels(2), 0);
    EXPECT_NEAR(double(SeriesPixels(2)), double(SeriesPixels(0) + SeriesPixels(1)), SeriesPixels(2) * 0.1);
}

// How fast they draw is measured in bench/charts_render.cpp.
TEST_F(ChartEdges, ThirtyTwoThousandPointsDrawInEveryType) {
    for (i32 r = 0; r < 32000; ++r) PutNumber(r, 0, (r * 37) % 101);
    for (const i32 type : {ChartLine, ChartColumn, ChartArea, ChartBar, ChartScatter, ChartRadar, ChartPie}) {
        ClearChart(chart);
        InitChart(chart);
        chart->type = type;
        AddSeries(u"=Sheet1!$A$1:$A$32000");
        chart->series.data[0]->markerType = 0;
        Clear();
        Draw();
        EXPECT_GT(SeriesPixels(type == ChartPie ? 1 : 0), 0) << "type " << type;
    }
}

TEST_F(ChartEdges, AChartWhoseDataSheetWasDeletedDrawsAnEmptyPlot) {
    ASSERT_GE(InsertSheet(0, 1, u"Data", SheetWorksheet, 0, 0), 0);
    Cell* c = GetOrInsertCell(SheetGridOf(SheetAt(0, 1)), 0, 0);
    SetNumber(&c->value, 5);
    c->calcState = CalcDone;
    AddSeries(u"=Data!$A$1:$A$3");
    Draw();
    EXPECT_GT(SeriesPixels(0), 0);
    // The sheet goes; the series still names its extern sheet.
    Workbook* b = BookAt(0);
    SheetArrayDelete(&b->sheets, 1);
    for (i32 t : {ChartColumn, ChartLine, ChartPie, ChartScatter}) {
        chart->type = t;
        Clear();
        Draw();
        EXPECT_EQ(SeriesPixels(0), 0) << "type " << t;
    }
}

// A series whose rows are all hidden has no points: every type draws an
// empty plot.
TEST_F(ChartEdges, ASeriesOverHiddenRowsOnlyDrawsNoData) {
    for (i32 r = 0; r < 3; ++r)
        for (i32 c = 0; c < 3; ++c) PutNumber(r, c, r * 3 + c + 1);
    const i32 span[2] = {0, 2};
    HideRowsInSpan(Grid(), span);
    for (i32 t : {ChartColumn, ChartBar, ChartLine, ChartArea, ChartPie, ChartDoughnut, ChartRadar, ChartScatter,
                  ChartBubble}) {
        ClearChart(chart);
        InitChart(chart);
        chart->type = t;
        AddSeries(u"=Sheet1!$A$1:$C$3", t == ChartBubble ? u"=Sheet1!$A$1:$C$3" : nullptr,
                  t == ChartBubble ? u"=Sheet1!$A$1:$C$3" : nullptr);
        Clear();
        Draw();
        EXPECT_EQ(SeriesPixels(0), 0) << "type " << t;
    }
}

} // namespace

namespace {

// Fixed scales a file or a macro may store: every type draws them without
// a crash, a hang or a scale that cannot be divided by.
TEST_F(ChartEdges, HostileFixedScalesDrawWithoutHarm) {
    struct Scale {
        u32 flags;
        double minimum, maximum, major, minor;
    };
    const double inf = 1.0 / 0.0;
    const Scale scales[] = {
        {0, 5, 5, 1, 0},          // no span
        {0, 10, -10, 1, 0.5},     // reversed
        {0, 0, 1e300, 1e-300, 0}, // steps beyond counting
        {0, -1e308, 1e308, 1, 1}, // a span that overflows
        {0, 0, 10, -1, -1},       // negative units
        {LogScale, 300, 400, 1, 1},
        {LogScale, -400, -300, 1, 0},
        {0, inf, inf, inf, inf},
    };
    AddSeries(u"={1,-2,3,0,5}", u"={1,2,3,4,5}", u"={1,2,-3,4,0}");
    for (const Scale& k : scales)
        for (i32 type = 0; type < ChartTypeCount; ++type) {
            chart->type = type;
            chart->bubbleShowNegative = 1;
            chart->legendShown = 1;
            chart->series.data[0]->labelShowsValue = 1;
            chart->series.data[0]->labelShowsPercentage = 1;
            for (i32 a = 0; a < 3; ++a) {
                ChartAxis* axis = &chart->axes[a];
                axis->flags = k.flags;
                axis->minimum = k.minimum;
                axis->maximum = k.maximum;
                axis->majorUnit = k.major;
                axis->minorUnit = k.minor;
                axis->majorGridline.style = axis->minorGridline.style = 0;
                axis->minorTick = TickAcross;
            }
            Draw();
        }
    SUCCEED();
}

} // namespace
