// Format changes applied to a range: borders that the neighbours across an
// edge follow, the fill pattern's colours, merging and whole columns.
#include <gtest/gtest.h>

#include <string>

#include "../model/model_fixture.h"
#include "editing/rangeformat.h"
#include "foundation/cellformat.h"
#include "foundation/font.h"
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

// Files give every column a run of its width: whole rows show their format
// through such runs without a cell, however many rows.
TEST_F(RangeFormat, WholeRowsShowThroughColumnsOfWidthAlone) {
    ColumnProps p{};
    p.width = 2000;
    for (i32 c = 0; c <= MaxColumn; ++c) ColumnRunArraySet(&Grid()->columnRuns, c, &p);
    SetFormatChange(&change, FmtPattern, 1);
    const Area rows{0, 299, 0, MaxColumn};
    EXPECT_EQ(ApplyFormatToRange(0, 0, &rows, &change), 1);
    EXPECT_EQ(Grid()->cells.count, 0);
    for (const CellPos at : {CellPos{4, 3}, CellPos{298, 25}, CellPos{299, MaxColumn}})
        EXPECT_EQ(book->cellFormats.data[GetCellFormatIndex(Grid(), at.row, at.column)]->fillPattern, 1u)
            << at.row << "," << at.column;
    EXPECT_EQ(book->cellFormats.data[GetCellFormatIndex(Grid(), 300, 3)]->fillPattern, 0u);
}

// Where a row and a column of formats of their own cross, the place shows
// both changes, whichever came first.
TEST_F(RangeFormat, CrossingRowsAndColumnsKeepBothFormats) {
    Font* base = NewFont();
    SetFontFaceName(base, u"Tahoma");
    base->height = 200;
    base->weight = 400;
    FontArrayAppend(&book->fonts, base);
    FormatChange fill{}, bold{};
    SetFormatChange(&fill, FmtPattern, 1);
    SetFormatChange(&fill, FmtPatternForeground, 13);
    SetFormatChange(&bold, FmtBold, 1);
    const Area columnC{0, MaxRow, 2, 2}, row5{4, 4, 0, MaxColumn}, columnE{0, MaxRow, 4, 4}, row8{7, 7, 0, MaxColumn};
    ApplyFormatToRange(0, 0, &columnC, &fill); // column first, then the row
    ApplyFormatToRange(0, 0, &row5, &bold);
    ApplyFormatToRange(0, 0, &row8, &bold); // row first, then the column
    ApplyFormatToRange(0, 0, &columnE, &fill);
    for (const CellPos at : {CellPos{4, 2}, CellPos{7, 4}}) {
        const CellFormat* f = book->cellFormats.data[GetCellFormatIndex(Grid(), at.row, at.column)];
        EXPECT_EQ(f->fillPattern, 1u) << at.row << "," << at.column;
        EXPECT_EQ(f->patternColour, 13u) << at.row << "," << at.column;
        EXPECT_EQ(book->fonts.data[f->font]->weight, 700) << at.row << "," << at.column;
    }
    EXPECT_EQ(book->fonts.data[book->cellFormats.data[GetCellFormatIndex(Grid(), 4, 3)]->font]->weight, 700);
    EXPECT_EQ(book->cellFormats.data[GetCellFormatIndex(Grid(), 5, 2)]->fillPattern, 1u);
    ClearFormatChange(&fill);
    ClearFormatChange(&bold);
}

// A change that would have to make more cells than the bound is refused
// whole: no place of the range is formatted in part.
TEST_F(RangeFormat, AChangeTooLargeToMakeChangesNothing) {
    Put(0, 0);
    Put(199999, 25);
    ColumnProps own{};
    own.format = Bordered(1, 1, 1, 1);
    for (i32 c = 0; c <= 299; ++c) ColumnRunArraySet(&Grid()->columnRuns, c, &own);
    SetFormatChange(&change, FmtPattern, 1);
    const Area cases[] = {
        {0, 199999, 0, 25},          // a block of 5.2 million places
        {0, 19999, 0, MaxColumn},    // 20,000 rows over 300 columns of their own format
    };
    for (const Area& a : cases) {
        EXPECT_FALSE(FormatChangeFits(0, 0, &a));
        EXPECT_EQ(ApplyFormatToRange(0, 0, &a, &change), 0);
        EXPECT_EQ(Grid()->cells.count, 2);
        EXPECT_EQ(Grid()->rows.count, 0);
        EXPECT_EQ(book->cellFormats.data[FindCell(Grid(), 0, 0)->format]->fillPattern, 0u);
    }
    const Area fits{0, 159999, 0, 25};
    EXPECT_TRUE(FormatChangeFits(0, 0, &fits));
}

} // namespace
