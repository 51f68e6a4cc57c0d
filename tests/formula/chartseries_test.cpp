// Chart series records and the data their formulas give.
#include <algorithm>

#include <gtest/gtest.h>

#include "formula/compiler.h"
#include "foundation/locale.h"
#include "model/booklifecycle.h"
#include "model/chartseries.h"
#include "model/seriesfill.h"
#include "model/undo.h"
#include "platform/utf8.h"

namespace {

struct Series : ::testing::Test {
    void SetUp() override {
        SetEnglishLocaleDefaults();
        ASSERT_TRUE(CreateWorkbook(u"\\c.xlsx", 1));
    }
    void TearDown() override {
        ClearUndoStack();
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
    }
    static void Compile(const char16_t* text, TokenArray* out) { CompileFormula({0, 0, 0, 0, 0, 1}, text, 'R', out); }
    static Cell* Put(i32 row, CellValue* v) {
        Cell* c = GetOrInsertCell(SheetGridOf(SheetAt(0, 0)), row, 0);
        SwapValues(&c->value, v);
        c->calcState = CalcDone;
        return c;
    }
    static void PutNumberAt(i32 row, i32 col, double x) {
        Cell* c = GetOrInsertCell(SheetGridOf(SheetAt(0, 0)), row, col);
        SetNumber(&c->value, x);
        c->calcState = CalcDone;
    }
    static std::vector<double> Numbers(const CellValue* v) {
        std::vector<double> out;
        if (v->tag != ValArray) return out;
        for (i32 i = 0; i < v->array->elements.count; ++i)
            out.push_back(v->array->elements.data[i]->tag == ValNumber ? v->array->elements.data[i]->number : -1);
        return out;
    }
};

TEST_F(Series, NewSeriesHaveTheirDefaultsAndCopiesAreDeep) {
    ChartSeries* s = NewChartSeries();
    EXPECT_EQ(s->lineColour, 77);
    EXPECT_EQ(s->fillColour, 77);
    EXPECT_EQ(s->markerType, -1);
    EXPECT_EQ(s->markerSize, 100);
    Compile(u"={1,2}", &s->valuesFormula);
    s->trendlineOrder = 3;
    ChartSeries* c = NewChartSeries();
    CopyChartSeries(c, s);
    EXPECT_TRUE(TokenArraysEqual(&c->valuesFormula, &s->valuesFormula));
    EXPECT_NE(c->valuesFormula.bytes.data, s->valuesFormula.bytes.data);
    EXPECT_EQ(c->trendlineOrder, 3u);
    FreeChartSeries(&s);
    FreeChartSeries(&c);
}

TEST_F(Series, ValuesWithoutCategoriesCountFromOne) {
    ChartSeries* s = NewChartSeries();
    Compile(u"={5,7,9}", &s->valuesFormula);
    SeriesData* d = NewSeriesData();
    FillSeriesData(0, s, d);
    EXPECT_EQ(Numbers(&d->slots[SeriesValues]), (std::vector<double>{5, 7, 9}));
    EXPECT_EQ(Numbers(&d->slots[SeriesCategories]), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(d->slots[SeriesSizes].tag, ValEmpty);
    FreeSeriesData(&d);
    FreeChartSeries(&s);
}

TEST_F(Series, HiddenRowsAreLeftOutAndOddValuesBecomeNumbers) {
    CellValue v = {};
    SetTrue(&v);
    Put(0, &v);
    SetString(&v, u"text");
    Put(1, &v);
    SetNumber(&v, 4);
    Put(2, &v);
    SetErrDivZero(&v);
    Put(3, &v);
    SetErrNA(&v);
    Put(4, &v);
    RowProps hidden = {};
    hidden.hidden = 1;
    RowInfoArraySet(&SheetGridOf(SheetAt(0, 0))->rows, 2, &hidden);
    ChartSeries* s = NewChartSeries();
    Compile(u"=Sheet1!$A$1:$A$5", &s->valuesFormula);
    SeriesData* d = NewSeriesData();
    FillSeriesData(0, s, d);
    const CellValue* values = &d->slots[SeriesValues];
    ASSERT_EQ(values->tag, ValArray);
    ASSERT_EQ(values->array->elements.count, 4);
    EXPECT_EQ(Numbers(values), (std::vector<double>{1, 0, 0, -1}));
    EXPECT_EQ(values->array->elements.data[3]->tag, ValError);
    EXPECT_EQ(values->array->elements.data[3]->error, ErrNA);
    FreeSeriesData(&d);
    FreeChartSeries(&s);
}

// A 3 x 3 block holding 1 .. 9 row by row, charted whole through the
// direct read of one area and through the evaluation of a reference in
// parentheses, with rows and columns hidden.
TEST_F(Series, HiddenRowsAndColumnsAreCutAndTheRestReadPartByPart) {
    for (i32 r = 0; r < 3; ++r)
        for (i32 c = 0; c < 3; ++c) PutNumberAt(r, c, r * 3 + c + 1);
    SheetGrid* g = SheetGridOf(SheetAt(0, 0));
    struct Case {
        std::vector<i32> hiddenRows, hiddenColumns;
        std::vector<double> expected;
    };
    const Case cases[] = {
        {{}, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {{0, 1, 2}, {}, {}},
        {{}, {0, 1, 2}, {}},
        {{}, {1}, {1, 4, 7, 3, 6, 9}},
        {{1}, {}, {1, 2, 3, 7, 8, 9}},
        {{1}, {1}, {1, 3, 7, 9}},
        {{0}, {0}, {5, 6, 8, 9}},
    };
    for (const Case& k : cases) {
        for (i32 r = 0; r < 3; ++r) {
            RowProps props = {};
            props.hidden = std::count(k.hiddenRows.begin(), k.hiddenRows.end(), r) ? 1 : 0;
            RowInfoArraySet(&g->rows, r, &props);
        }
        for (i32 c = 0; c < 3; ++c) {
            ColumnProps props = DefaultColumnProps;
            if (std::count(k.hiddenColumns.begin(), k.hiddenColumns.end(), c)) props.flags |= ColumnHidden;
            ColumnRunArraySet(&g->columnRuns, c, &props);
        }
        for (const char16_t* formula : {u"=Sheet1!$A$1:$C$3", u"=(Sheet1!$A$1:$C$3)"}) {
            ChartSeries* s = NewChartSeries();
            Compile(formula, &s->valuesFormula);
            SeriesData* d = NewSeriesData();
            FillSeriesData(0, s, d);
            ASSERT_EQ(d->slots[SeriesValues].tag, ValArray);
            EXPECT_EQ(Numbers(&d->slots[SeriesValues]), k.expected) << k.expected.size();
            EXPECT_EQ(Numbers(&d->slots[SeriesCategories]).size(), k.expected.size());
            FreeSeriesData(&d);
            FreeChartSeries(&s);
        }
    }
    // Several areas: each loses its hidden rows and is read in its turn.
    for (i32 r = 0; r < 3; ++r) {
        RowProps props = {};
        props.hidden = r == 1;
        RowInfoArraySet(&g->rows, r, &props);
    }
    for (i32 c = 0; c < 3; ++c) ColumnRunArraySet(&g->columnRuns, c, &DefaultColumnProps);
    ChartSeries* s = NewChartSeries();
    Compile(u"=(Sheet1!$C$1:$C$3,Sheet1!$A$1:$B$3)", &s->valuesFormula);
    SeriesData* d = NewSeriesData();
    FillSeriesData(0, s, d);
    EXPECT_EQ(Numbers(&d->slots[SeriesValues]), (std::vector<double>{3, 9, 1, 2, 7, 8}));
    FreeSeriesData(&d);
    FreeChartSeries(&s);
}

// A series over more cells than an array may hold is an error, not millions
// of points, whether read straight from the sheet or through the evaluation.
TEST_F(Series, ASeriesTooLargeToHoldIsAnError) {
    PutNumberAt(0, 0, 1);
    for (const char16_t* formula : {u"=Sheet1!$A:$C", u"=(Sheet1!$A:$C)", u"=(Sheet1!$A:$A,Sheet1!$B:$B,Sheet1!$C:$C)"}) {
        ChartSeries* s = NewChartSeries();
        Compile(formula, &s->valuesFormula);
        SeriesData* d = NewSeriesData();
        FillSeriesData(0, s, d);
        const CellValue* v = &d->slots[SeriesValues];
        ASSERT_EQ(v->tag, ValArray) << Utf16ToUtf8(formula);
        // The error, one value as any single value is (a point of 0, as
        // the values take errors).
        EXPECT_EQ(Numbers(v), (std::vector<double>{0})) << Utf16ToUtf8(formula);
        FreeSeriesData(&d);
        FreeChartSeries(&s);
    }
}

} // namespace
