// Where the title, the legend and the columns go: the room each part takes
// from the plot region and the slots of clustered columns.
#include <cstdlib>
#include <utility>
#include <vector>

#include "chart_fixture.h"
#include "foundation/memory.h"
#include "foundation/richtext.h"

namespace {

class ChartLayout : public ChartFixture {
  protected:
    // The plot region after the title and the legend took their room.
    RECT AfterTitleAndLegend() {
        const RECT r{0, 0, kWidth, kHeight};
        DrawChart(chart, dc, &r); // fills the context and scales the axes
        ChartDraw.plotRect = RECT{4, 4, kWidth - 4, kHeight - 4};
        SeriesValueList list = {};
        EvaluateChartData(chart, 0, &list);
        DrawChartTitle(chart, &list);
        DrawChartLegend(chart, &list);
        SeriesValueListClear(&list, 1);
        return ChartDraw.plotRect;
    }
    int LineHeight(i32 font) {
        HGDIOBJ old = SelectChartFont(font);
        SIZE s;
        MeasureChartString(u"Ag", &s);
        SelectObject(dc, old);
        return s.cy;
    }
    // The columns of series colour s along row y: their left and right ends.
    std::vector<std::pair<int, int>> Runs(int y, u32 rgb) {
        std::vector<std::pair<int, int>> out;
        for (int x = 0; x < kWidth; ++x)
            if (At(x, y) == rgb && (x == 0 || At(x - 1, y) != rgb)) {
                int e = x;
                while (e + 1 < kWidth && At(e + 1, y) == rgb) ++e;
                out.push_back({x, e});
            }
        return out;
    }
};

TEST_F(ChartLayout, ATitleOfTwoLinesTakesBothLinesAndTheGap) {
    AddSeries(u"={1,2}");
    SetWideString(&chart->titleText, u"First\nSecond");
    const RECT p = AfterTitleAndLegend();
    EXPECT_EQ(p.top, 4 + 2 * LineHeight(chart->titleFont) + ChartDraw.titleGap);
    FreeBlock(&chart->titleText);
    EXPECT_EQ(AfterTitleAndLegend().top, 4); // a column chart has no title of its own
    chart->type = ChartPie;
    EXPECT_GT(AfterTitleAndLegend().top, 4); // a pie takes its series' name
}

TEST_F(ChartLayout, ARichTitleLineIsAsTallAsItsTallestRun) {
    AddSeries(u"={1,2}");
    SetWideString(&chart->titleText, u"Big and small");
    const i32 big = InternFontVariant(0, 1, 480);
    TextRunArray runs = {};
    TextRunArrayAppendRun(&runs, 0, big);
    TextRunArrayAppendRun(&runs, 4, chart->titleFont);
    chart->titleRuns = PackTextRuns(&runs);
    TextRunArrayClear(&runs, 1);
    const RECT p = AfterTitleAndLegend();
    EXPECT_EQ(p.top, 4 + LineHeight(big) + ChartDraw.titleGap);
    EXPECT_GT(LineHeight(big), LineHeight(chart->titleFont));
}

TEST_F(ChartLayout, LegendsTakeTheirSideAndAreCentred) {
    AddSeries(u"={1,2}");
    AddSeries(u"={2,1}");
    AddSeries(u"={3,3}");
    chart->legendShown = 1;
    chart->legendPlacement = LegendBottom;
    RECT p = AfterTitleAndLegend();
    const int h = LineHeight(chart->legendFont);
    const RECT bottom = ChartDraw.legendRect;
    EXPECT_EQ(bottom.bottom, kHeight - 4);
    EXPECT_EQ(bottom.top, kHeight - 4 - 2 * ChartDraw.unitY - h);
    EXPECT_EQ(p.bottom, bottom.top - ChartDraw.unitY);
    EXPECT_LE(std::abs((bottom.left - 4) - (kWidth - 4 - bottom.right)), 2); // centred
    chart->legendPlacement = LegendRight;
    p = AfterTitleAndLegend();
    const RECT right = ChartDraw.legendRect;
    EXPECT_EQ(right.right, kWidth - 4);
    EXPECT_EQ(p.right, right.left - ChartDraw.unitX);
    EXPECT_EQ(right.bottom - right.top, 2 * ChartDraw.unitY + 3 * h + 2 * ChartDraw.legendRowGap);
    EXPECT_LE(std::abs((right.top - 4) - (kHeight - 4 - right.bottom)), 2);
    chart->legendPlacement = LegendTop;
    p = AfterTitleAndLegend();
    EXPECT_EQ(ChartDraw.legendRect.top, 4);
    EXPECT_EQ(p.top, ChartDraw.legendRect.bottom + ChartDraw.unitY);
}

TEST_F(ChartLayout, ClusteredColumnsShareTheirCategoryAndKeepEmptySlots) {
    // Three series over two categories; the middle series has a zero in
    // the first category and the last one belongs to another series.
    AddSeries(u"={4,4}");
    AddSeries(u"={0,4}");
    AddSeries(u"={4,4}");
    chart->series.data[2]->parentSeries = 1;
    HideLabels();
    Draw();
    const int y = ChartDraw.plotRect.bottom - 3;
    const auto s0 = Runs(y, Palette(AutoSeriesColourIndex(0)));
    const auto s1 = Runs(y, Palette(AutoSeriesColourIndex(1)));
    EXPECT_TRUE(Runs(y, Palette(AutoSeriesColourIndex(2))).empty());
    ASSERT_EQ(s0.size(), 2u);
    ASSERT_EQ(s1.size(), 1u);
    // Eight slots: a column is one slot wide, half a slot from its
    // category's start, and series 1's column of category 1 touches
    // series 0's.
    const RECT& p = ChartDraw.plotRect;
    const double slot = (p.right - p.left) / 8.0;
    EXPECT_NEAR(s0[0].first, p.left + 0.5 * slot, 1.0);
    EXPECT_NEAR(s0[0].second - s0[0].first + 1, slot, 1.0);
    EXPECT_NEAR(s0[1].first, p.left + 4.5 * slot, 1.0);
    EXPECT_EQ(s1[0].first, s0[1].second + 1);
}

TEST_F(ChartLayout, APrinterScalesTheLengthsButNotTheInset) {
    const RECT r{0, 0, kWidth, kHeight};
    DrawChart(chart, dc, &r);
    EXPECT_EQ(ChartDraw.unitX, 2);
    EXPECT_EQ(ChartDraw.unitY, 2);
    EXPECT_EQ(ChartDraw.plotRect.left, 4);
    EXPECT_EQ(ChartDraw.printing, 0);
    DrawChartOnDevice(chart, dc, &r, 300, 300);
    EXPECT_EQ(ChartDraw.unitX, 6);
    EXPECT_EQ(ChartDraw.unitY, 6);
    EXPECT_EQ(ChartDraw.majorOutsideTick, 13);
    EXPECT_EQ(ChartDraw.minorInsideTick, 6);
    EXPECT_EQ(ChartDraw.legendEntryGap, 16);
    EXPECT_EQ(ChartDraw.plotRect.left, 4);
    EXPECT_EQ(ChartDraw.printing, 1);
    EXPECT_EQ(ChartDraw.printDpi, 300);
}

} // namespace
