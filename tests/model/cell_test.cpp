// Cell records, the binary search and the readers' append.
#include "model/cell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "model/coercion.h"
#include "model_fixture.h"

namespace {

class CellTest : public BookFixture {};

Cell* Make(i32 row, i32 col) {
    Cell* c = NewCell();
    c->row = row;
    c->column = u16(col);
    return c;
}

// The near search steps from the cell found last; wherever the next look-up
// lands (before, after, far away, between cells, past the end) it must give
// what the binary search gives.
TEST_F(CellTest, FindCellNearAgreesWithTheBinarySearch) {
    CellArray cells{};
    // The column step depends on the row: rows hold columns 0 to 5, then 0, 2, 4, then 0, 3, and
    // so on. Look-ups thus meet gaps of different widths.
    for (i32 r = 0; r < 40; ++r)
        for (i32 c = 0; c < 6; c += 1 + (r % 3)) CellArrayAppend(&cells, Make(r, c));
    // The fixed seed repeats the same walk in every run, so a failure can be reproduced.
    std::mt19937 rng(7);
    std::uniform_int_distribution<i32> row(-1, 42), col(0, 7), jump(0, 3);
    i32 r = 0, c = 0;
    for (i32 n = 0; n < 5000; ++n) {
        // Mostly small steps, now and then a far jump.
        if (jump(rng) == 0) {
            r = row(rng);
            c = col(rng);
        } else {
            // Steps run from -3 to 4 columns. Leaving the range 0 to 7 goes to column 0 of the row
            // before or after, so the walk also crosses row ends.
            c += col(rng) - 3;
            if (c < 0) c = 0, --r;
            if (c > 7) c = 0, ++r;
        }
        // The walk may drift above the sheet; only the row asked for is held at 0, while r keeps
        // its value.
        i32 rr = r < 0 ? 0 : r;
        i32 expectIndex = -1, gotIndex = -1;
        i32 expect = FindCellIndex(&cells, rr, c, &expectIndex);
        i32 got = FindCellNear(&cells, rr, c, &gotIndex);
        ASSERT_EQ(expect, got) << rr << "," << c;
        // The index matters on a miss too, since it tells where the cell would have to be
        // inserted.
        ASSERT_EQ(expectIndex, gotIndex) << rr << "," << c;
    }
    CellArray empty{};
    i32 index = -1;
    EXPECT_EQ(FindCellNear(&empty, 0, 0, &index), 0);
    EXPECT_EQ(index, 0);
    CellArrayClear(&cells, 1);
}

TEST_F(CellTest, FindCellIndexTable) {
    CellArray cells{};
    CellArrayAppend(&cells, Make(0, 0)); // A1
    CellArrayAppend(&cells, Make(0, 2)); // C1
    CellArrayAppend(&cells, Make(1, 0)); // A2
    // For a hit, index is the cell's position; for a miss, it is the insertion place. B1 is
    // missing and belongs between A1 and C1, giving 1, and anything after A2 gives 3, the count.
    struct Case {
        i32 row, col, found, index;
    } cases[] = {{0, 1, 0, 1}, {4, 3, 0, 3}, {1, 0, 1, 2}, {0, 0, 1, 0}, {0, 2, 1, 1}, {MaxRow, MaxColumn, 0, 3}};
    for (const Case& c : cases) {
        i32 index = -1;
        EXPECT_EQ(FindCellIndex(&cells, c.row, c.col, &index), c.found);
        EXPECT_EQ(index, c.index);
    }
    CellArray empty{};
    i32 index = -1;
    EXPECT_EQ(FindCellIndex(&empty, 3, 3, &index), 0);
    EXPECT_EQ(index, 0);
    // These two count columns from 1: the cells lie in columns 0 and 2, so the answers are 1 and
    // 3.
    EXPECT_EQ(CellArrayMaxCol(&cells), 3);
    EXPECT_EQ(CellArrayMinCol(&cells), 1);
    CellArrayClear(&cells, 1);
}

// The guided search must give exactly what a plain bisection gives, for
// dense, sparse, skewed and single-row layouts.
TEST_F(CellTest, FindCellIndexAgreesWithBisection) {
    std::mt19937 random(7);
    struct Layout {
        i32 rows, maxCols, rowStep;
        bool skewed;
    } layouts[] = {{1, 300, 1, false}, {200, 20, 1, false}, {300, 40, 997, false}, {150, 60, 3, true}};
    for (const Layout& l : layouts) {
        CellArray cells{};
        std::vector<std::pair<i32, i32>> keys;
        for (i32 r = 0; r < l.rows; ++r) {
            // In the skewed layout the rows after the middle one are pushed far down: r = 76 gives
            // 76 * 3 + 100000 = 100228. A guess that assumes evenly spread rows then lands far
            // off.
            i32 row = r * l.rowStep + (l.skewed && r > l.rows / 2 ? 100000 : 0);
            i32 count = l.skewed ? (r % 7 == 0 ? l.maxCols : 1) : i32(random() % l.maxCols) + 1;
            i32 col = l.skewed ? i32(random() % 100) : 0;
            // The column grows by 1 to 3 each time, so keys within a row strictly rise and have
            // gaps.
            for (i32 c = 0; c < count; ++c, col += 1 + i32(random() % 3)) {
                CellArrayAppend(&cells, Make(row, col));
                keys.push_back({row, col});
            }
        }
        ASSERT_TRUE(CellArrayIsSorted(&cells));
        i32 lastRow = keys.back().first;
        for (i32 q = 0; q < 20000; ++q) {
            // The first ten queries alternate between the last row of the sheet and row 0, with
            // columns from 0 to 4000. The rest reach at most two rows past the last filled one.
            i32 row = q < 10 ? (q % 2 ? 0 : MaxRow) : i32(random() % (lastRow + 3));
            i32 col = q < 10 ? (q / 2) * 1000 : i32(random() % (l.maxCols * 3 + 100));
            // The first key not less than the wanted one is both the position of a hit and the
            // insertion place of a miss, so one number checks both cases.
            auto it = std::lower_bound(keys.begin(), keys.end(), std::pair{row, col});
            i32 expected = i32(it - keys.begin());
            i32 found = it != keys.end() && *it == std::pair{row, col};
            i32 index = -1;
            ASSERT_EQ(FindCellIndex(&cells, row, col, &index), found) << row << " " << col;
            ASSERT_EQ(index, expected) << row << " " << col;
        }
        // In the sparse layout random queries rarely hit a stored cell, so each stored key is
        // looked up as well.
        for (auto [row, col] : keys) {
            i32 index;
            ASSERT_TRUE(FindCellIndex(&cells, row, col, &index));
        }
        CellArrayClear(&cells, 1);
    }
}

TEST_F(CellTest, AppendNewStatesFormatsAndRuns) {
    CellArray cells{};
    CellValue v{};
    SetNumber(&v, 5);
    Cell* constant = CellArrayAppendNew(&cells, {0, 0}, 1, &v, nullptr, nullptr);
    ASSERT_NE(constant, nullptr);
    // A cell without a formula has nothing to compute, so it starts as done; the formula cell
    // below starts as needing calculation even though it is given a value.
    EXPECT_EQ(constant->calcState, CalcDone);
    EXPECT_EQ(constant->format, 1u);
    EXPECT_EQ(CellDetailOf(constant), nullptr); // a plain number carries no detail block

    TokenArray t{};
    ByteBufAppendByte(&t.bytes, tInt);
    TokAppendU16(&t.bytes, 3);
    // One token byte and a two-byte integer make 3; the length must agree with the bytes appended.
    t.tokenBytes = 3;
    // A format of -1 ends up as 0, and so does the out-of-range 99 given further down.
    Cell* formula = CellArrayAppendNew(&cells, {0, 1}, -1, &v, &t, nullptr);
    EXPECT_EQ(formula->calcState, CalcNeeded);
    EXPECT_EQ(formula->format, 0u);
    EXPECT_TRUE(CellHasFormula(formula));
    EXPECT_TRUE(TokenArraysEqual(CellTokens(formula), &t));

    SetString(&v, u"abcd");
    TextRunArray runs{};
    TextRunArrayAppendRun(&runs, 0, 1);
    TextRunArrayAppendRun(&runs, 2, 2);
    TextRunArrayAppendRun(&runs, 9, 3); // beyond the text: cut
    Cell* rich = CellArrayAppendNew(&cells, {0, 2}, 99, &v, nullptr, &runs);
    EXPECT_EQ(rich->format, 0u);
    ASSERT_NE(CellTextRuns(rich), nullptr);
    // The packed runs begin with their count. The text has 4 characters, so the runs at 0 and 2
    // stay and the one at 9 goes, leaving 2.
    EXPECT_EQ(CellTextRuns(rich)[0], 2);

    // Out of order: inserted at its sorted place, and a duplicate replaces.
    SetNumber(&v, 7);
    CellArrayAppendNew(&cells, {0, 0}, 0, &v, nullptr, nullptr);
    CellArrayAppendNew(&cells, {0, 5}, 0, &v, nullptr, nullptr);
    CellArrayAppendNew(&cells, {0, 3}, 0, &v, nullptr, nullptr);
    // Three cells were there; A1 is replaced, and columns 5 and 3 are new, which makes 5.
    EXPECT_EQ(cells.count, 5);
    EXPECT_TRUE(CellArrayIsSorted(&cells));
    EXPECT_EQ(cells.data[0]->value.number, 7);

    CellPos extent;
    CellArrayUsedExtent(&cells, &extent);
    EXPECT_EQ(extent.row, 0);
    // The extent counts from 0, unlike CellArrayMaxCol.
    EXPECT_EQ(extent.column, 5);

    TextRunArrayClear(&runs, 1);
    InitTokenArray(&t);
    ClearValue(&v);
    CellArrayClear(&cells, 1);
}

// The column and row stand in the tail of the cell's value: whatever is
// written to the value (a copy, a swap, a clear, a text, an area, an
// array), they and the format, state and detail beside them stay.
TEST_F(CellTest, WritesToTheValueLeaveThePlaceAlone) {
    Cell* c = NewCell();
    // Row and column take the highest values a sheet allows, with all 20 and 14 bits set, so that
    // even a single cleared bit would show.
    c->row = 1048575;
    c->column = 16383;
    c->format = MaxCellFormats - 1;
    c->calcState = CalcDisplayed;
    SetCellDisplayText(c, u"shown");
    const auto unchanged = [&](const char* after) {
        SCOPED_TRACE(after);
        EXPECT_EQ(c->row, 1048575);
        EXPECT_EQ(c->column, 16383);
        EXPECT_EQ(c->format, u32(MaxCellFormats - 1));
        EXPECT_EQ(c->calcState, CalcDisplayed);
        ASSERT_NE(CellDisplayText(c), nullptr);
        EXPECT_EQ(std::u16string(CellDisplayText(c)), u"shown");
    };
    CellValue v{};
    SetString(&v, u"a text");
    CopyValue(&c->value, &v);
    unchanged("CopyValue of a text");
    ClearValue(&c->value);
    unchanged("ClearValue of a text");
    SetNumber(&v, 2.5);
    c->value = v;
    unchanged("assignment");
    CellValue w = c->value;
    EXPECT_EQ(w.number, 2.5);
    SwapValues(&c->value, &v);
    unchanged("SwapValues");
    const Area a{1, 2, 3, 4};
    SetAreaValue(&c->value, &a);
    unchanged("SetAreaValue");
    // The area value passes into v here, so v has to be cleared at the end as well as the cell.
    std::swap(c->value, v);
    unchanged("std::swap");
    ClearValue(&c->value);
    unchanged("ClearValue");
    EXPECT_EQ(c->value.tag, ValEmpty);
    ClearValue(&v);
    FreeCell(&c);
}

TEST_F(CellTest, CopyAndClearOfAPopulatedCell) {
    Cell* c = NewCell();
    c->row = 10;
    c->column = 4;
    c->format = 1;
    c->calcState = CalcDisplayed;
    SetString(&c->value, u"text");
    TokenArray t{};
    ByteBufAppendByte(&t.bytes, tBool);
    ByteBufAppendByte(&t.bytes, 1);
    t.tokenBytes = 2;
    ASSERT_TRUE(SetCellFormula(c, &t));
    SetCellVolatile(c, 1);
    PrecedentRefArrayAppend(CellPrecedents(c), PrecedentRef{-1, Area{1, 2, 3, 4}});
    SetCellDisplayText(c, u"shown");
    SetCellDisplayColour(c, 12);
    TextRunArray runs{};
    TextRunArrayAppendRun(&runs, 0, 1);
    SetCellTextRuns(c, PackTextRuns(&runs));

    Cell* d = NewCell();
    CopyCell(d, c);
    EXPECT_EQ(d->row, 10);
    EXPECT_EQ(d->calcState, CalcDisplayed);
    EXPECT_EQ(std::u16string(CellDisplayText(d)), u"shown");
    EXPECT_EQ(CellDisplayColour(d), 12u);
    // Different pointers with equal contents show a deep copy: clearing one cell must not take the
    // text or the runs away from the other.
    EXPECT_NE(CellDisplayText(d), CellDisplayText(c));
    EXPECT_TRUE(CellIsVolatile(d));
    ASSERT_EQ(CellPrecedents(d)->count, 1);
    const Area expected{1, 2, 3, 4};
    EXPECT_TRUE(AreasEqual(&CellPrecedents(d)->data[0].area, &expected));
    EXPECT_TRUE(TokenArraysEqual(CellTokens(d), CellTokens(c)));
    EXPECT_NE(CellTextRuns(d), CellTextRuns(c));
    EXPECT_TRUE(ValuesEqual(&d->value, &c->value));

    ClearCellFormulaGroup(d);
    EXPECT_FALSE(CellHasFormula(d));
    EXPECT_FALSE(CellIsVolatile(d));
    // The detail block also holds the shown text and the text runs, so it goes only after these
    // are removed along with the formula.
    SetCellDisplayText(d, nullptr);
    SetCellTextRuns(d, nullptr);
    EXPECT_EQ(CellDetailOf(d), nullptr); // plain again
    ClearCell(c);
    EXPECT_EQ(CellDetailOf(c), nullptr);
    EXPECT_EQ(c->value.tag, ValEmpty);
    EXPECT_EQ(c->calcState, CalcNeeded);
    FreeCell(&c);
    FreeCell(&d);
    // The repeated call checks that freeing through the same variable a second time does no harm.
    FreeCell(&d);
    TextRunArrayClear(&runs, 1);
    InitTokenArray(&t);
}

} // namespace

namespace {

// The log starts once the book exists and stops before the book is torn down, so the changes made
// by the fixture itself stay out of it.
class FormulaChangeLogTest : public BookFixture {
  protected:
    void SetUp() override {
        BookFixture::SetUp();
        StartFormulaChangeLog();
    }
    void TearDown() override {
        StopFormulaChangeLog();
        BookFixture::TearDown();
    }
    static void GiveFormula(Cell* c) {
        TokenArray t{};
        ByteBufAppendByte(&t.bytes, tInt);
        TokAppendU16(&t.bytes, 1);
        t.tokenBytes = t.bytes.count;
        SetCellFormula(c, &t);
        InitTokenArray(&t);
    }
};

// The log explains the formula changes made inside brackets, with the
// formula cells the areas held at the start; a change outside one ends it.
TEST_F(FormulaChangeLogTest, BracketsExplainTheChangesAndAnOtherChangeEndsTheLog) {
    Cell* a1 = GetOrInsertCell(Grid(), 0, 0);
    {
        const Area one{0, 0, 0, 0};
        FormulaChangeScope change(CurrentBook, 0, &one);
        GiveFormula(a1);
        // A slot number set by hand, so that the old entry logged later can be recognised.
        CellDetailOf(a1)->formula.dependencySlot = 7;
    }
    EXPECT_TRUE(FormulaChanges.open);
    EXPECT_EQ(FormulaChanges.to, CellDependencyGeneration);
    EXPECT_EQ(FormulaChanges.areas.count, 1);
    // The cell existed but had no formula when the bracket opened, so there is no old formula cell
    // to list.
    EXPECT_EQ(FormulaChanges.old.count, 0);
    // Nested: the outer bracket ends the change; both areas are logged, with
    // the formula cell the second held.
    {
        const Area row{0, 0, 0, 5}, other{3, 4, 0, 0};
        FormulaChangeScope outer(CurrentBook, 0, &other);
        {
            FormulaChangeScope inner(CurrentBook, 0, &row);
            ClearCellFormulaGroup(a1);
        }
        // The inner bracket has closed, but the log catches up with the generation only when the
        // outermost one ends.
        EXPECT_NE(FormulaChanges.to, CellDependencyGeneration);
    }
    EXPECT_EQ(FormulaChanges.to, CellDependencyGeneration);
    // The inner area A1:F1 held a1 when its bracket opened, so the cell is listed with slot 7
    // although its formula was cleared afterwards.
    ASSERT_EQ(FormulaChanges.old.count, 1);
    EXPECT_EQ(FormulaChanges.old.data[0].cell, a1);
    EXPECT_EQ(FormulaChanges.old.data[0].slot, 7u);
    // A bracket that changes nothing logs nothing; copies into no sheet are
    // explained by a bracket without an area.
    {
        const Area far{9, 9, 9, 9};
        FormulaChangeScope nothing(CurrentBook, 1, &far);
    }
    // One area from the first bracket and two from the nested pair; the area at row 9 is not
    // added.
    EXPECT_EQ(FormulaChanges.areas.count, 3);
    Cell* copy = NewCell();
    {
        FormulaChangeScope unchanged(-1, -1, nullptr);
        GiveFormula(copy);
        // Freed inside the bracket as well, so that dropping the copy's formula is covered by the
        // same explanation.
        FreeCell(&copy);
    }
    EXPECT_TRUE(FormulaChanges.open);
    EXPECT_EQ(FormulaChanges.to, CellDependencyGeneration);
    // Made outside a bracket, this change is not explained by the log, which is found closed once
    // the next bracket has begun.
    GiveFormula(a1);
    const Area one{0, 0, 0, 0};
    BeginFormulaChange(CurrentBook, 0, &one);
    EXPECT_FALSE(FormulaChanges.open);
    // Ending the bracket pairs with the begin above and does not open the log again.
    EndFormulaChange();
    EXPECT_FALSE(FormulaChanges.open);
}

} // namespace
