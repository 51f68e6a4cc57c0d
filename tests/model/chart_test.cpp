// The chart and picture records: a copy owns its own series and bytes, and
// a workbook that is freed frees the charts of its chart sheets and
// embedded chart objects, and its pictures (the leak check sees the rest).
#include <gtest/gtest.h>

#include <cstring>

#include "foundation/memory.h"
#include "model/chart.h"
#include "platform/wcrt.h"
#include "model/drawingobject.h"
#include "model/picture.h"
#include "model/sheet.h"
#include "model/workbook.h"

namespace {

// Makes series that can be told apart: series i has line colour 10 + i and the point fills 12 and
// 13 + i, so the third series has line colour 12 and the fills 12 and 15. Later checks rely on
// these numbers.
Chart* ChartWithSeries(i32 count) {
    Chart* c = NewChart();
    for (i32 i = 0; i < count; ++i) {
        ChartSeries* s = NewChartSeries();
        s->lineColour = 10 + i;
        ByteBufAppendByte(&s->valuesFormula.bytes, 0x1E);
        // Kept equal to the number of bytes appended to the formula.
        s->valuesFormula.tokenBytes = 1;
        // The fills of its points, which a copy owns as well.
        for (i32 fill : {12, 13 + i}) GrowArrayAppend(&s->pointFills, fill);
        ChartSeriesArrayAppend(&c->series, s);
    }
    return c;
}

TEST(ChartRecord, CopiesCompareEqualAndOwnTheirSeries) {
    Chart* a = ChartWithSeries(2);
    Chart* b = NewChart();
    CopyChart(b, a);
    EXPECT_TRUE(ChartsEqual(a, b));
    ASSERT_EQ(b->series.count, 2);
    EXPECT_NE(b->series.data[0], a->series.data[0]);
    EXPECT_NE(b->series.data[0]->pointFills.data, a->series.data[0]->pointFills.data);
    // Point 1 of the first series has fill 13 in both charts. Changing it in b must make the
    // charts differ and leave a's 13 alone, which shows that the fills are not shared.
    b->series.data[0]->pointFills.data[1] = 40;
    EXPECT_FALSE(ChartsEqual(a, b));
    EXPECT_EQ(SeriesPointFill(a->series.data[0], 1), 13);
    // The series has fills for points 0 and 1 only; a point beyond them takes the fill of the
    // series.
    EXPECT_EQ(SeriesPointFill(a->series.data[0], 2), a->series.data[0]->fillColour);
    b->series.data[0]->pointFills.data[1] = 13;
    EXPECT_TRUE(ChartsEqual(a, b));
    b->series.data[1]->lineColour = 99;
    EXPECT_FALSE(ChartsEqual(a, b));
    Chart* c = ChartWithSeries(1);
    // The contents change places while a and c keep pointing at their own records, so each is
    // still freed once below.
    SwapCharts(a, c);
    EXPECT_EQ(a->series.count, 1);
    EXPECT_EQ(c->series.count, 2);
    EXPECT_TRUE(ChartsEqual(nullptr, nullptr));
    EXPECT_FALSE(ChartsEqual(a, nullptr));
    FreeChart(&a);
    FreeChart(&b);
    FreeChart(&c);
    EXPECT_EQ(a, nullptr);
}

TEST(ChartRecord, AnEmbeddedChartIsCopiedWithItsObjectAndFreedWithIt) {
    DrawingObject* src = NewDrawingObject();
    src->objectType = ObjChart;
    src->chart = ChartWithSeries(3);
    DrawingObject* dst = NewDrawingObject();
    dst->objectType = ObjChart;
    dst->chart = ChartWithSeries(1); // the copy goes into it, nothing is lost
    CopyDrawingObject(dst, src);
    ASSERT_NE(dst->chart, nullptr);
    EXPECT_NE(dst->chart, src->chart);
    EXPECT_TRUE(DrawingObjectsEqual(dst, src));
    // The source goes first, so anything dst still shared with it would be freed a second time by
    // the next line.
    FreeDrawingObject(&src);
    FreeDrawingObject(&dst);
}

TEST(ChartRecord, AWorkbookFreesItsChartSheetsAndPictures) {
    Workbook* b = NewWorkbookRecord();
    ASSERT_NE(b, nullptr);
    Sheet* s = NewSheet();
    s->type = SheetChart;
    // The content has no type of its own; the sheet's type tells that it is a chart, so the two
    // must be set together.
    s->content = ChartWithSeries(2);
    SheetArrayAppend(&b->sheets, s);
    Picture* p = NewPicture();
    const u8 bytes[] = {0x89, 'P', 'N', 'G'};
    // Only borrows the array on the stack, and the cast merely fits the field's type. CopyPicture
    // gives p bytes of its own, which is why the workbook can free p while this record is never
    // freed.
    Picture from = {const_cast<u8*>(bytes), 4, 6};
    ASSERT_TRUE(CopyPicture(p, &from));
    EXPECT_EQ(memcmp(p->bytes, bytes, 4), 0);
    GrowArrayAppend(&b->pictures, p);
    FreeWorkbook(&b);
    EXPECT_EQ(b, nullptr);
}

TEST(ChartRecord, ANewChartHasTheDefaultsOfAColumnChart) {
    Chart* c = NewChart();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->type, ChartColumn);
    EXPECT_EQ(c->series.count, 0);
    EXPECT_EQ(c->titleText, nullptr);
    EXPECT_EQ(c->legendShown, 0);
    EXPECT_EQ(c->outerFill, ChartAutoFill);
    EXPECT_EQ(c->innerFill, ChartAutoFill);
    EXPECT_EQ(c->bubbleScale, 100);
    EXPECT_EQ(c->bubbleSizeRepresents, 1);
    // Each axis starts with the same settings. The flags value 31 is the five lowest bits, all
    // set.
    for (const ChartAxis& a : c->axes) {
        EXPECT_EQ(a.axisLine.style, 0);
        EXPECT_EQ(a.axisLine.colour, ChartAutoColour);
        EXPECT_EQ(a.axisLine.weight, ChartLineHairline);
        EXPECT_EQ(a.majorGridline.style, ChartLineNone);
        EXPECT_EQ(a.minorGridline.style, ChartLineNone);
        EXPECT_EQ(a.majorTick, TickOutside);
        EXPECT_EQ(a.minorTick, TickNone);
        EXPECT_EQ(a.labelPosition, TickLabelNextToAxis);
        EXPECT_EQ(a.flags, 31u);
        EXPECT_EQ(a.labelInterval, 1);
        EXPECT_EQ(a.tickInterval, 1);
    }
    FreeChart(&c);
}

TEST(ChartRecord, AxisFlagsChangeOneBitAndTheLogSetterReturnsTheOldFlags) {
    ChartAxis a = {};
    InitChartAxis(&a);
    // The log scale is the next bit, 32: the setter returns the old 31 and leaves 63, and
    // switching it off returns that 63.
    EXPECT_EQ(ChartAxisSetLogScale(&a, 1), 31u);
    EXPECT_EQ(a.flags, 63u);
    EXPECT_TRUE(ChartAxisIsLogScale(&a));
    EXPECT_EQ(ChartAxisDisableLogScale(&a), 63u);
    EXPECT_TRUE(ChartAxisIsLinearScale(&a));
    ChartAxisDisableAutoMin(&a);
    EXPECT_TRUE(ChartAxisHasFixedMin(&a));
    EXPECT_FALSE(ChartAxisIsAutoMin(&a));
    ChartAxisSetAutoMax(&a, 0);
    ChartAxisDisableAutoCross(&a);
    // Min, max and cross are cleared one after another; the other bits of the initial 31 are
    // untouched and the log bit is off again.
    EXPECT_EQ(a.flags, 31u & ~(AutoMin | AutoMax | AutoCross));
    ChartAxisEnableAutoMin(&a);
    ChartAxisSetAutoMajor(&a, 1);
    // Min was switched on again and major was never off, while max keeps the fixed state set
    // above.
    EXPECT_TRUE(ChartAxisIsAutoMajor(&a) && ChartAxisIsAutoMin(&a) && ChartAxisHasFixedMax(&a));
}

TEST(ChartRecord, TitlesAreOwnedSoClearCopyAndSwapLeaveNothingDangling) {
    Chart* a = ChartWithSeries(3);
    SetWideString(&a->titleText, u"Sales");
    SetWideString(&a->axes[1].titleText, u"Units");
    Chart* b = NewChart();
    CopyChart(b, a);
    EXPECT_NE(b->titleText, a->titleText);
    EXPECT_TRUE(ChartsEqual(a, b));
    ClearChart(b);
    ClearChart(b); // twice is harmless
    EXPECT_EQ(b->titleText, nullptr);
    // A cleared chart can be filled again. The source is then freed before the copy is read, so a
    // title or series still shared would show up as a use of freed memory.
    CopyChart(b, a);
    FreeChart(&a);
    ASSERT_EQ(b->series.count, 3); // the copy keeps its own series
    EXPECT_EQ(b->series.data[2]->lineColour, 12);
    EXPECT_EQ(wcscmp(b->axes[1].titleText, u"Units"), 0);
    Chart* c = NewChart();
    SwapCharts(b, c);
    // Two swaps restore both charts; each title and series must have one owner again, since both
    // charts are freed below.
    SwapCharts(b, c);
    EXPECT_EQ(b->series.count, 3);
    EXPECT_EQ(c->series.count, 0);
    FreeChart(&b);
    FreeChart(&c);
}

} // namespace
