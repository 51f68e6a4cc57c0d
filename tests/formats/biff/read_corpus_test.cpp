// The xlwt corpus opens with every value, formula text, format, merge and
// sheet setting that xlwt wrote.
#include "model/sheetlists.h"
#include "tests/formats/biff/biff_fixture.h"

namespace {

TEST_F(BiffTest, BasicCorpusGivesSheetsValuesAndFormulas) {
    ASSERT_EQ(OpenCorpus("xlwt_basic.xls").code, FormatDone);
    ASSERT_EQ(book->sheets.count, 3);
    EXPECT_EQ(Utf8(book->sheets.data[0]->name), "Numbers");
    EXPECT_EQ(Utf8(book->sheets.data[1]->name), "Second");
    EXPECT_EQ(Utf8(book->sheets.data[2]->name), "Third sheet");
    struct Case {
        i32 row, col;
        const char* value;
        const char* formula;
    };
    const Case cases[] = {
        {0, 0, "n:1", ""},
        {0, 1, "n:2.5", ""},
        {0, 2, "n:-7", ""},
        {0, 3, "n:123456789", ""},
        {0, 4, "n:0.07", ""},
        {0, 5, "n:1e+300", ""},
        {1, 0, "s:text", ""},
        {1, 1, "s:Grüße", ""},
        {1, 2, "s:\u0416\u0417 wide", ""},
        {1, 3, "s:text", ""},
        {2, 0, "b:1", ""},
        {2, 1, "b:0", ""},
        {3, 0, nullptr, "SUM(A1:D1)"},
        {3, 1, nullptr, "IF(A1>0,\"pos\",\"neg\")"},
        {3, 2, nullptr, "A1*2+B1/4-C1"},
        {3, 3, nullptr, "Second!A1+1"},
        {3, 4, nullptr, "CONCATENATE(\"a\",\"b\")"},
        {3, 5, nullptr, "$A$1+A$1+$A1"},
        {4, 0, nullptr, "AVERAGE(A1:C1)"},
        {4, 1, nullptr, "ROUND(B1,0)"},
        {4, 2, nullptr, "1/0"},
        {4, 3, nullptr, "NOW()"},
    };
    for (const Case& c : cases) {
        const Cell* cell = At(book, 0, c.row, c.col);
        SCOPED_TRACE(testing::Message() << "cell " << c.row << "," << c.col);
        ASSERT_NE(cell, nullptr);
        {
            if (c.value != nullptr) {
                EXPECT_EQ(ValueText(cell), c.value);
            }
        }
        EXPECT_EQ(FormulaOf(CurrentBook, cell), c.formula);
    }
    EXPECT_EQ(ValueText(At(book, 1, 0, 0)), "n:41");
    EXPECT_EQ(ValueText(At(book, 1, 5, 3)), "s:far");
    EXPECT_EQ(ValueText(At(book, 2, 0, 0)), "s:x");
}

TEST_F(BiffTest, StylesCorpusGivesFormatsMergesAndView) {
    ASSERT_EQ(OpenCorpus("xlwt_styles.xls").code, FormatDone);
    auto numberFormat = [&](i32 row) {
        const Cell* c = At(book, 0, row, 0);
        return c == nullptr
                   ? std::string("<none>")
                   : Utf8(NumberFormatText(&book->numberFormats, book->cellFormats.data[c->format]->numberFormat));
    };
    EXPECT_EQ(numberFormat(1), "#,##0.00");
    EXPECT_EQ(numberFormat(2), "YYYY-MM-DD");
    EXPECT_EQ(numberFormat(3), "0.00%");
    EXPECT_EQ(numberFormat(4), "\"Total: \"0.0");
    EXPECT_EQ(ValueText(At(book, 0, 2, 0)), "n:45366");

    const CellFormat* bold = book->cellFormats.data[At(book, 0, 0, 0)->format];
    const Font* font = book->fonts.data[bold->font];
    EXPECT_EQ(font->weight, 700);
    EXPECT_EQ(font->height, 240);
    EXPECT_EQ(Utf8(font->faceName), "Times New Roman");

    const CellFormat* border = book->cellFormats.data[At(book, 0, 5, 0)->format];
    EXPECT_EQ(border->leftStyle, 1u);
    EXPECT_EQ(border->rightStyle, 2u);
    EXPECT_EQ(border->topStyle, 3u);
    EXPECT_EQ(border->bottomStyle, 6u);
    const CellFormat* fill = book->cellFormats.data[At(book, 0, 6, 0)->format];
    EXPECT_EQ(fill->fillPattern, 1u);
    EXPECT_EQ(fill->patternColour, 13u);
    EXPECT_EQ(fill->horizontalAlign, 2u);
    EXPECT_EQ(fill->verticalAlign, 0u);
    EXPECT_TRUE(IsCellFormatWrapText(fill));
    const CellFormat* italic = book->cellFormats.data[At(book, 0, 7, 0)->format];
    EXPECT_TRUE(book->fonts.data[italic->font]->style & FontStyleItalic);
    EXPECT_EQ(book->fonts.data[italic->font]->underline, 1u);
    // The empty cell with a fill keeps its format.
    ASSERT_NE(At(book, 0, 8, 0), nullptr);
    EXPECT_EQ(At(book, 0, 8, 0)->format, At(book, 0, 6, 0)->format);

    const SheetGrid* g = Grid(book, 0);
    ASSERT_EQ(g->mergedAreas.count, 2);
    auto hasMerge = [g](i32 r1, i32 r2, i32 c1, i32 c2) {
        for (i32 i = 0; i < g->mergedAreas.count; ++i) {
            const Area* a = g->mergedAreas.data[i];
            if (a->firstRow == r1 && a->lastRow == r2 && a->firstColumn == c1 && a->lastColumn == c2) return true;
        }
        return false;
    };
    EXPECT_TRUE(hasMerge(10, 11, 0, 2));
    EXPECT_TRUE(hasMerge(13, 13, 1, 3));

    const ColumnProps* col0 = ColumnRunArrayGet(&g->columnRuns, 0);
    EXPECT_EQ(col0->width, 5000);
    EXPECT_TRUE(ColumnRunArrayGet(&g->columnRuns, 3)->flags & ColumnHidden);
    const RowProps* row2 = RowInfoArrayGet(&g->rows, 2);
    ASSERT_NE(row2, nullptr);
    EXPECT_EQ(row2->height, 600);
    EXPECT_TRUE(GetFrozenPanes(g));
    EXPECT_EQ(g->paneOrigins[1].row, 1);
    EXPECT_EQ(g->paneOrigins[1].column, 1);

    const Cell* rich = At(book, 0, 15, 0);
    ASSERT_NE(rich, nullptr);
    EXPECT_EQ(ValueText(rich), "s:plain bold");
    TextRunArray runs{};
    UnpackTextRuns(CellTextRuns(rich), &runs);
    ASSERT_GE(runs.count, 1);
    EXPECT_EQ(runs.data[runs.count - 1]->position, 6);
    EXPECT_EQ(book->fonts.data[runs.data[runs.count - 1]->font]->weight, 700);
    TextRunArrayClear(&runs, 1);
}

TEST_F(BiffTest, StringsCorpusJoinsContinuedSharedStrings) {
    ASSERT_EQ(OpenCorpus("xlwt_strings.xls").code, FormatDone);
    EXPECT_EQ(ValueText(At(book, 0, 0, 0)), "s:string number 00000 with some padding");
    EXPECT_EQ(ValueText(At(book, 0, 2999, 0)), "s:string number 02999 with some padding");
    EXPECT_EQ(ValueText(At(book, 0, 2999, 1)), "n:4498.5");
    const Cell* wide = At(book, 0, 0, 2);
    ASSERT_NE(wide, nullptr);
    ASSERT_EQ(wide->value.tag, ValString);
    std::u16string expected;
    for (i32 i = 0; i < 3000; ++i) expected += u"\u4e2d\u6587";
    EXPECT_TRUE(std::u16string(wide->value.text) == expected);
}

} // namespace
