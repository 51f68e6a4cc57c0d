// Charts built from a selection of cells, the values their series give and
// the series names.
#include <string>
#include <vector>

#include "chart_fixture.h"
#include "formula/formulatext.h"
#include "foundation/memory.h"
#include "platform/wcrt.h"

namespace {

// Puts texts and numbers into a sheet, selects an area and checks what chart is built from it: the
// references of each series, the series names and the axis titles. Cells are addressed from 0,
// while the expected references are R1C1 texts that count from 1. Two tests go on to evaluate the
// series, and the last of them adds its series directly instead of selecting.
class FromSelection : public ChartFixture {
  protected:
    // Takes two corners, row before column, but Area wants both rows first: Select(0, 0, 1, 4)
    // stores Area{0, 1, 0, 4}.
    void Select(i32 r0, i32 c0, i32 r1, i32 c1) {
        Grid()->selection = Area{r0, r1, c0, c1};
        InitChartFromSelection(chart, 0);
    }
    std::u16string Ref(const TokenArray& t) {
        if (t.tokenBytes == 0) return u"";
        return FormulaToText(&t, {}); // R1C1 form
    }
    // The name arrives in a block that the caller frees, so it is copied before FreeBlock.
    std::u16string Name(i32 i) {
        char16_t* n = GetChartSeriesName(0, chart, i);
        std::u16string s = n != nullptr ? n : u"";
        FreeBlock(&n);
        return s;
    }
    std::u16string Title(i32 axis) {
        const char16_t* t = chart->axes[axis].titleText;
        return t != nullptr ? t : u"";
    }
    // Column 0 holds numbers below the corner (10, 20, 30), so the corner alone decides whether
    // there is a header.
    void Block(bool topLeftText) {
        if (topLeftText) PutText(0, 0, u"Year");
        PutText(0, 1, u"North");
        PutText(0, 2, u"South");
        PutText(0, 3, u"East");
        for (i32 r = 1; r < 4; ++r)
            for (i32 c = 0; c < 4; ++c) PutNumber(r, c, r * 10 + c);
    }
};

TEST_F(FromSelection, AHeaderRowNamesTheSeriesInColumns) {
    Block(true);
    Select(0, 0, 3, 3);
    ASSERT_EQ(chart->series.count, 3);
    EXPECT_EQ(Ref(chart->series.data[0]->valuesFormula), u"=Sheet1!R2C2:R4C2");
    EXPECT_EQ(Ref(chart->series.data[2]->categoriesFormula), u"=Sheet1!R2C1:R4C1");
    EXPECT_EQ(Ref(chart->series.data[1]->nameFormula), u"=Sheet1!R1C3");
    EXPECT_EQ(Name(2), u"East");
    EXPECT_EQ(Title(ChartAxisX), u"Year");
    EXPECT_EQ(chart->axes[ChartAxisY].majorGridline.style, 0);
}

// With an empty corner, row 1 counts as data although B1:D1 hold texts. No series gets a name
// reference, and index 1 is called Series2.
TEST_F(FromSelection, WithoutTextInTheCornerThereIsNoHeader) {
    Block(false);
    Select(0, 0, 3, 3);
    ASSERT_EQ(chart->series.count, 3);
    EXPECT_EQ(Ref(chart->series.data[0]->valuesFormula), u"=Sheet1!R1C2:R4C2");
    EXPECT_EQ(Ref(chart->series.data[0]->categoriesFormula), u"=Sheet1!R1C1:R4C1");
    EXPECT_EQ(chart->series.data[0]->nameFormula.tokenBytes, 0);
    EXPECT_EQ(Name(1), u"Series2");
}

// Two rows by five columns is wider than tall, so the first row gives the categories and the
// second the values. The only series' leading text titles the value axis.
TEST_F(FromSelection, AWideBlockMakesSeriesInRows) {
    PutText(0, 0, u"Month");
    PutText(1, 0, u"Sales");
    for (i32 c = 1; c < 5; ++c) PutNumber(0, c, c), PutNumber(1, c, c * 3);
    Select(0, 0, 1, 4);
    ASSERT_EQ(chart->series.count, 1);
    EXPECT_EQ(Ref(chart->series.data[0]->valuesFormula), u"=Sheet1!R2C2:R2C5");
    EXPECT_EQ(Ref(chart->series.data[0]->categoriesFormula), u"=Sheet1!R1C2:R1C5");
    EXPECT_EQ(Title(ChartAxisX), u"Month");
    EXPECT_EQ(Title(ChartAxisY), u"Sales");
}

TEST_F(FromSelection, ALeadingTextOfARowTitlesTheValueAxis) {
    PutText(0, 0, u"Units");
    PutNumber(0, 1, 4), PutNumber(0, 2, 5), PutNumber(0, 3, 6);
    Select(0, 0, 0, 3);
    ASSERT_EQ(chart->series.count, 1);
    EXPECT_EQ(Ref(chart->series.data[0]->valuesFormula), u"=Sheet1!R1C2:R1C4");
    EXPECT_EQ(Title(ChartAxisY), u"Units");
    SeriesValueList list = {};
    EvaluateChartData(chart, 0, &list);
    const CellValue* x = &list.data[0]->slots[SeriesCategories];
    ASSERT_EQ(ArrayCount(x), 3);
    // No cells supply categories here, so the points are numbered from 1 and index 2 holds 3.
    EXPECT_EQ(ArrayAt(x, 2)->number, 3);
    SeriesValueListClear(&list, 1);
}

// C4 alone grows to its filled neighbours C3:C5; K11 has none and stays a single reference.
TEST_F(FromSelection, ACellGrowsToItsRegionAndALoneCellIsOneSeries) {
    PutColumn(2, 2, {1, 2, 3});
    Select(3, 2, 3, 2);
    ASSERT_EQ(chart->series.count, 1);
    EXPECT_EQ(Ref(chart->series.data[0]->valuesFormula), u"=Sheet1!R3C3:R5C3");
    Select(10, 10, 10, 10);
    ASSERT_EQ(chart->series.count, 1);
    EXPECT_EQ(Ref(chart->series.data[0]->valuesFormula), u"=Sheet1!R11C11");
}

TEST_F(FromSelection, ValuesAreCleanedAndHiddenRowsLeftOut) {
    Cell* t = GetOrInsertCell(Grid(), 0, 0);
    SetBoolean(&t->value, 1);
    t->calcState = CalcDone;
    PutText(1, 0, u"x");
    Cell* e = GetOrInsertCell(Grid(), 2, 0);
    SetErrDivZero(&e->value);
    e->calcState = CalcDone;
    Cell* na = GetOrInsertCell(Grid(), 3, 0);
    SetErrNA(&na->value);
    na->calcState = CalcDone;
    PutNumber(4, 0, 7);
    // The same cells serve as values and as categories, which shows how differently the two are
    // cleaned.
    ChartSeries* s = AddSeries(u"=Sheet1!$A$1:$A$5", u"=Sheet1!$A$1:$A$5");
    (void)s;
    SeriesValueList list = {};
    EvaluateChartData(chart, 0, &list);
    const CellValue* y = &list.data[0]->slots[SeriesValues];
    const CellValue* x = &list.data[0]->slots[SeriesCategories];
    ASSERT_EQ(ArrayCount(y), 5);
    // As values, TRUE becomes 1, while the text and the division error become 0. #N/A stays an
    // error.
    EXPECT_EQ(ArrayAt(y, 0)->number, 1);
    EXPECT_EQ(ArrayAt(y, 1)->number, 0);
    EXPECT_EQ(ArrayAt(y, 2)->number, 0);
    EXPECT_EQ(ArrayAt(y, 3)->tag, u32(ValError));
    EXPECT_EQ(ArrayAt(x, 1)->tag, u32(ValString)); // X keeps its texts
    // The list is released here because the next evaluation fills it again.
    SeriesValueListClear(&list, 1);
    // The span is inclusive and counts from 0: rows 1 and 2 go, and their points are dropped
    // rather than zeroed, leaving 3 of 5.
    const i32 span[2] = {1, 2};
    HideRowsInSpan(Grid(), span);
    EvaluateChartData(chart, 0, &list);
    EXPECT_EQ(ArrayCount(&list.data[0]->slots[SeriesValues]), 3);
    SeriesValueListClear(&list, 1);
}

} // namespace
