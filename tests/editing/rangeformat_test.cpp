// Format changes applied to a range: borders that the neighbours across an
// edge follow, the fill pattern's colours, merging and whole columns.
#include <gtest/gtest.h>

#include <string>

#include "../model/model_fixture.h"
#include "editing/rangeformat.h"
#include "foundation/cellformat.h"
#include "model/cell.h"
#include "model/columnruns.h"
#include "model/sheetgrid.h"

namespace {

struct RangeFormat : BookFixture {
    void TearDown() override {
        ClearFormatChange(&change);
        BookFixture::TearDown();
    }
    FormatChange change{};
    Cell* Put(i32 row, i32 col, u32 format = 0) {
        Cell* c = GetOrInsertCell(Grid(), row, col);
        c->format = format;
        c->calcState = CalcDone;
        return c;
    }
    // A cell format with the given borders (style of the top, bottom, left
    // and right sides, colour 8 each).
    u32 Bordered(u32 top, u32 bottom, u32 left, u32 right) {
        CellFormat f;
        InitCellFormat(&f);
        f.topStyle = top, f.bottomStyle = bottom, f.leftStyle = left, f.rightStyle = right;
        f.topColour = f.bottomColour = f.leftColour = f.rightColour = 8;
        return u32(CellFormatArrayIntern(&book->cellFormats, &f));
    }
    const CellFormat* FormatAt(i32 row, i32 col) {
        const Cell* c = FindCell(Grid(), row, col);
        return c != nullptr ? book->cellFormats.data[c->format] : nullptr;
    }
    void Apply(const Area& a) { ApplyFormatToRange(0, 0, &a, &change); }
};

TEST_F(RangeFormat, AnOutsideBorderIsTakenByANeighbourThatHasOne) {
    Put(0, 1, Bordered(0, 1, 0, 0)); // B1 has a bottom border, C1 none
    Put(0, 2);
    SetFormatChange(&change, FmtTopStyle, 2);
    SetFormatChange(&change, FmtTopColour, 12);
    Apply(Area{1, 2, 1, 2});
    EXPECT_EQ(FormatAt(0, 1)->bottomStyle, 2u);
    EXPECT_EQ(FormatAt(0, 1)->bottomColour, 12u);
    EXPECT_EQ(FormatAt(0, 2)->bottomStyle, 0u);
    EXPECT_EQ(FormatAt(1, 2)->topStyle, 2u);
    // Every position of the range holds a cell with the new top border on
    // its first row only.
    EXPECT_EQ(FormatAt(2, 1)->topStyle, 0u);
    ClearFormatChange(&change);
    // Removing A1's right border takes B1's left border away.
    Put(0, 0, Bordered(0, 0, 0, 1));
    Put(0, 1, Bordered(0, 0, 1, 0));
    SetFormatChange(&change, FmtRightStyle, 0);
    Apply(Area{0, 0, 0, 0});
    EXPECT_EQ(FormatAt(0, 0)->rightStyle, 0u);
    EXPECT_EQ(FormatAt(0, 1)->leftStyle, 0u);
}

TEST_F(RangeFormat, AFillColourAloneMakesThePatternSolidAndNoPatternResetsTheColours) {
    SetFormatChange(&change, FmtPatternForeground, 10);
    Apply(Area{0, 0, 0, 0});
    EXPECT_EQ(FormatAt(0, 0)->fillPattern, 1u);
    EXPECT_EQ(FormatAt(0, 0)->patternColour, 10u);
    ClearFormatChange(&change);
    SetFormatChange(&change, FmtPattern, 0);
    Apply(Area{0, 0, 0, 0});
    EXPECT_EQ(FormatAt(0, 0)->fillPattern, 0u);
    EXPECT_EQ(FormatAt(0, 0)->patternColour, u32(PaletteWindowText));
    EXPECT_EQ(FormatAt(0, 0)->backgroundColour, u32(PaletteWindowBackground));
}

TEST_F(RangeFormat, MergingKeepsTheFirstContentAtTheTopLeft) {
    const u32 bold = 1;
    SetString(&Put(0, 1, bold)->value, u"b1");
    SetString(&Put(1, 0)->value, u"a2");
    SetFormatChange(&change, FmtMerge, 1);
    Apply(Area{0, 1, 0, 1});
    ASSERT_EQ(Grid()->mergedAreas.count, 1);
    const Cell* a1 = FindCell(Grid(), 0, 0);
    ASSERT_NE(a1, nullptr);
    EXPECT_EQ(std::u16string(a1->value.text), u"b1");
    EXPECT_EQ(a1->format, bold);
    const Cell* a2 = FindCell(Grid(), 1, 0);
    EXPECT_TRUE(a2 == nullptr || a2->value.tag == ValEmpty);
}

TEST_F(RangeFormat, AWholeColumnReachesRowsWithTheirOwnFormatAndTheCellsBesideIt) {
    // Row 3 has a format of its own: column B gets a cell there, so that
    // the column's new format shows through the row's.
    RowProps p{};
    p.customFormat = 1;
    p.format = 1;
    RowInfoArraySet(&Grid()->rows, 2, &p);
    // A4 has its own right border; A5 has none.
    Put(3, 0, Bordered(0, 0, 0, 1));
    Put(4, 0);
    SetFormatChange(&change, FmtLeftStyle, 2);
    Apply(Area{0, MaxRow, 1, 1});
    const ColumnProps* run = ColumnRunArrayGetOrNull(&Grid()->columnRuns, 1);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(book->cellFormats.data[run->format]->leftStyle, 2u);
    ASSERT_NE(FormatAt(2, 1), nullptr);
    EXPECT_EQ(FormatAt(2, 1)->leftStyle, 2u);
    EXPECT_EQ(FormatAt(3, 0)->rightStyle, 2u);
    EXPECT_EQ(FormatAt(4, 0)->rightStyle, 0u);
}

} // namespace

namespace {

// Files give every column a run (its width): whole rows over them would
// make a cell at every position of the rows.  Past the bound the rows'
// records take the change and no cell is made; under it the runs' columns
// get their cells.
TEST_F(RangeFormat, WholeRowsOverRunsOfEveryColumnMakeNoCellsPastTheBound) {
    ColumnProps p{};
    p.width = 2000;
    for (i32 c = 0; c <= MaxColumn; ++c) ColumnRunArraySet(&Grid()->columnRuns, c, &p);
    SetFormatChange(&change, FmtPattern, 1);
    Apply(Area{0, 299, 0, MaxColumn});
    EXPECT_EQ(Grid()->cells.count, 0);
    const RowProps* row = RowInfoArrayGet(&Grid()->rows, 299);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(book->cellFormats.data[row->format]->fillPattern, 1u);
    Apply(Area{400, 401, 0, MaxColumn});
    EXPECT_EQ(Grid()->cells.count, 2 * (MaxColumn + 1));
}

} // namespace
