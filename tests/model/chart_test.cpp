// The chart and picture records: a copy owns its own series and bytes, and
// a workbook that is freed frees the charts of its chart sheets and
// embedded chart objects, and its pictures (the leak check sees the rest).
#include <gtest/gtest.h>

#include <cstring>

#include "model/chart.h"
#include "model/drawingobject.h"
#include "model/picture.h"
#include "model/sheet.h"
#include "model/workbook.h"

namespace {

Chart* ChartWithSeries(i32 count) {
    Chart* c = NewChart();
    for (i32 i = 0; i < count; ++i) {
        ChartSeries* s = NewChartSeries();
        s->lineColour = 10 + i;
        ByteBufAppendByte(&s->valuesFormula.bytes, 0x1E);
        s->valuesFormula.tokenBytes = 1;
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
    b->series.data[1]->lineColour = 99;
    EXPECT_FALSE(ChartsEqual(a, b));
    Chart* c = ChartWithSeries(1);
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
    FreeDrawingObject(&src);
    FreeDrawingObject(&dst);
}

TEST(ChartRecord, AWorkbookFreesItsChartSheetsAndPictures) {
    Workbook* b = NewWorkbookRecord();
    ASSERT_NE(b, nullptr);
    Sheet* s = NewSheet();
    s->type = SheetChart;
    s->content = ChartWithSeries(2);
    SheetArrayAppend(&b->sheets, s);
    Picture* p = NewPicture();
    const u8 bytes[] = {0x89, 'P', 'N', 'G'};
    Picture from = {const_cast<u8*>(bytes), 4, 6};
    ASSERT_TRUE(CopyPicture(p, &from));
    EXPECT_EQ(memcmp(p->bytes, bytes, 4), 0);
    GrowArrayAppend(&b->pictures, p);
    FreeWorkbook(&b);
    EXPECT_EQ(b, nullptr);
}

} // namespace
