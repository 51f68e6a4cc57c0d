// The axis scale: the nice-number rule on plain ranges, and the whole range
// computation with fixed values, logarithmic axes and stacking.
#include <cmath>

#include "chart_fixture.h"

namespace {

struct ScaleCase {
    double low, high, minimum, maximum, major;
};

// clang-format off
const ScaleCase kScales[] = {
    {3, 97, 0, 110, 10},
    {102, 118, 0, 130, 10},    // 80 is below two thirds of 130
    {5, 5, 4.4, 5.2, 0.2},     // one value: steps of 0.2
    {-7, 12, -10, 20, 10},
    {60, 70, 54, 72, 2},       // 60 is a whole step: lowered by three
    {1000, 1010, 994, 1012, 2},
    {0, 0, 0, 0.2, 0.2},
    {-5, -1, -5, 0, 1},        // the maximum rises to 0
};
// clang-format on

TEST(AxisScale, NiceNumbers) {
    for (const ScaleCase& k : kScales) {
        double mn = 0, mx = 0, major = 0;
        ComputeAxisScale(k.low, k.high, &mn, &mx, &major);
        EXPECT_NEAR(mn, k.minimum, 1e-9) << k.low << ".." << k.high;
        EXPECT_NEAR(mx, k.maximum, 1e-9) << k.low << ".." << k.high;
        EXPECT_NEAR(major, k.major, 1e-9) << k.low << ".." << k.high;
    }
}

class AxisRange : public ChartFixture {
  protected:
    // The Y scale of the chart as the next drawing computes it.
    void Scale(i32 axis, double* mn, double* mx, double* major, i32* count = nullptr) {
        SeriesValueList list = {};
        EvaluateChartData(chart, 0, &list);
        i32 n = 0;
        ComputeAxisRange(chart, &n, &list, axis);
        SeriesValueListClear(&list, 1);
        *mn = chart->axes[axis].minimum;
        *mx = chart->axes[axis].maximum;
        *major = chart->axes[axis].majorUnit;
        if (count != nullptr) *count = n;
    }
};

TEST_F(AxisRange, FixedValuesLogAxesAndStacking) {
    struct Case {
        const char16_t* values;
        i32 type;
        u32 flags;
        double fixedMin, fixedMax, fixedMajor;
        double minimum, maximum, major;
    };
    // clang-format off
    const Case cases[] = {
        {u"={0,80}", ChartColumn, 31 & ~AutoMax, 0, 50, 0, 0, 50, 10},
        {u"={3,4000}", ChartColumn, 63, 0, 0, 0, 0, 5, 1},           // exponents
        {u"={0,-5,0.5}", ChartColumn, 63, 0, 0, 0, -1, 1, 1},        // log of nothing positive but 0.5
        {u"={-3,-2}", ChartLine, 63, 0, 0, 0, 0, 2, 1},              // no positive value at all
        {u"={1,2}", ChartColumn, 31 & ~AutoMin, 10, 0, 0, 10, 11, 1}, // a minimum above the data
        {u"={1,2}", ChartColumn, 31 & ~(AutoMin | AutoMax), 4, 4, 0, 4, 4.2, 0.2}, // equal limits keep one unit
    };
    // clang-format on
    for (const Case& k : cases) {
        ClearChart(chart);
        InitChart(chart);
        chart->type = k.type;
        AddSeries(k.values);
        ChartAxis* y = &chart->axes[ChartAxisY];
        y->flags = k.flags;
        y->minimum = k.fixedMin;
        y->maximum = k.fixedMax;
        y->majorUnit = k.fixedMajor;
        double mn, mx, major;
        Scale(ChartAxisY, &mn, &mx, &major);
        const std::u16string v(k.values);
        EXPECT_NEAR(mn, k.minimum, 1e-9) << std::string(v.begin(), v.end());
        EXPECT_NEAR(mx, k.maximum, 1e-9) << std::string(v.begin(), v.end());
        EXPECT_NEAR(major, k.major, 1e-9) << std::string(v.begin(), v.end());
        EXPECT_GT(mx, mn);
    }
}

TEST_F(AxisRange, AStackedAreaCoversTheSumsAndCountsTheLongestSeries) {
    chart->type = ChartArea;
    AddSeries(u"={1,2,3}");
    AddSeries(u"={1,1,1,1}");
    double mn, mx, major;
    i32 n = 0;
    Scale(ChartAxisY, &mn, &mx, &major, &n);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(mn, 0);
    EXPECT_EQ(mx, 5); // totals 2, 3, 4 and 1
}

TEST_F(AxisRange, TextXValuesAreNumberedFromOne) {
    chart->type = ChartScatter;
    PutText(0, 0, u"a");
    PutText(1, 0, u"b");
    PutText(2, 0, u"c");
    AddSeries(u"={7,8,9}", u"=Sheet1!$A$1:$A$3");
    double mn, mx, major;
    Scale(ChartAxisX, &mn, &mx, &major);
    EXPECT_EQ(mn, 0);
    EXPECT_EQ(mx, 4);
}

} // namespace
