// Sums of one area shared by the formulas that sum it during the
// recalculation walk: every sum is the one the walk over the cells gives,
// to the last bit, in the walk's order, and a sum is taken again once a cell
// of its area may have changed.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "formula/recalc.h"
#include "model/cell.h"
#include "tests/formula/evaluator_fixture.h"

namespace {

class AreaSumTest : public EvalFixture {
  protected:
    void TearDown() override {
        RangeIndexesUsable = 0;
        EvalFixture::TearDown();
    }

    // The value of the formula at (row, col), kept whole.
    CellValue Value(const char16_t* text, i32 row, i32 col) {
        TokenArray t{};
        CompileFormula({0, bookIndex, 0, row, col, 1}, text, 'V', &t);
        CellValue v{};
        EvalContext ctx{bookIndex, 0, row, col, 0};
        EXPECT_EQ(1, CheckEvalStackThenEvaluate(&t, &v, &ctx));
        DerefToValueOrArray(&v, &ctx);
        InitTokenArray(&t);
        return v;
    }

    // The formula with sums shared (twice: taken, then from the memo) and
    // without, compared bit for bit.
    void Compare(const char16_t* text) {
        RangeIndexesUsable = 0;
        CellValue walked = Value(text, 0, 20);
        RangeIndexesUsable = 1;
        ++CellStoreGeneration; // as at the start of a walk
        for (i32 k = 0; k < 2; ++k) {
            CellValue shared = Value(text, 0, 20);
            ASSERT_EQ(shared.tag, walked.tag) << Utf16ToUtf8(text) << " " << k;
            if (walked.tag == ValNumber) {
                EXPECT_EQ(0, memcmp(&shared.number, &walked.number, sizeof(double))) << Utf16ToUtf8(text) << " " << k;
            } else if (walked.tag == ValError) {
                EXPECT_EQ(shared.error, walked.error) << Utf16ToUtf8(text);
            }
            ClearValue(&shared);
        }
        RangeIndexesUsable = 0;
        ClearValue(&walked);
    }
};

TEST_F(AreaSumTest, SharedSumsEqualTheWalkToTheLastBit) {
    // Magnitudes far apart, so that the order of the additions shows; texts,
    // booleans and gaps, which a sum passes over; an error in column D.
    std::mt19937 rng(7);
    const double pool[] = {0.1, 1e16, -1e16, 3.3, 1.0 / 3, -2.5e-8, 7, 1e300, -1e300, 0.7};
    for (i32 r = 0; r < 400; ++r)
        for (i32 c = 0; c < 3; ++c) {
            const u32 pick = rng() % 14;
            if (pick < 10)
                Put(r, c, pool[pick]);
            else if (pick == 10)
                PutText(r, c, u"12");
            else if (pick == 11)
                PutBool(r, c, 1);
        }
    for (i32 r = 0; r < 100; ++r) Put(r, 3, r);
    PutError(60, 3, ErrDivZero);
    const char16_t* const formulas[] = {
        u"=SUM(A1:A400)", u"=SUM(A1:C400)", u"=SUM(B7:C300)", u"=SUM($A$1:$A$40)", u"=SUM(A1:A1048576)",
        u"=SUM(D1:D100)", u"=SUM(D1:D50)", u"=SUM(A1:D400)", u"=SUM(A3:A10)", u"=SUM(C1:C400)*2",
    };
    for (const char16_t* f : formulas) Compare(f);
}

// A result stored in the area's column, or a cell stored anew, ends the
// shared sum: the next formula sees the new value.
TEST_F(AreaSumTest, ChangedCellsEndTheSharedSum) {
    for (i32 r = 0; r < 100; ++r) Put(r, 0, 1);
    RangeIndexesUsable = 1;
    ++CellStoreGeneration;
    EXPECT_EQ("100", Eval(u"=SUM(A1:A100)", 0, 5));
    EXPECT_EQ("100", Eval(u"=SUM(A1:A100)", 1, 5));
    FindCell(Grid(), 10, 0)->value.number = 51;
    ++*CellResultSlot(bookIndex, 0, 0);
    EXPECT_EQ("150", Eval(u"=SUM(A1:A100)", 2, 5));
    DeleteCellAt(Grid(), 5, 0);
    EXPECT_EQ("149", Eval(u"=SUM(A1:A100)", 3, 5));
    Put(5, 0, 2);
    EXPECT_EQ("151", Eval(u"=SUM(A1:A100)", 4, 5));
}

// Through the recalculation: many formulas sum one area that holds formula
// cells of its own (calculated by the first sum that meets them), after the
// first calculation and after changes to their inputs.
TEST_F(AreaSumTest, RecalculationGivesEveryCellTheSumOfItsArea) {
    for (i32 r = 0; r < 60; ++r) {
        Put(r, 0, r + 1);
        std::u16string f = u"=A" + Utf8ToUtf16(std::to_string(r + 1)) + u"*2";
        PutFormula(r, 1, f.c_str());
    }
    for (i32 r = 0; r < 200; ++r) PutFormula(r, 2, u"=SUM($A$1:$B$60)");
    RecalcAll(0);
    for (i32 r = 0; r < 200; ++r) ASSERT_EQ("5490", ValueAt(r, 2)) << r;
    Put(0, 0, 101);
    Area changed{0, 0, 0, 0};
    MarkDependentsDirty(bookIndex, 0, &changed);
    RecalcAll(0);
    for (i32 r = 0; r < 200; ++r) ASSERT_EQ("5790", ValueAt(r, 2)) << r;
    PutError(30, 0, ErrNA);
    Area error{30, 30, 0, 0};
    MarkDependentsDirty(bookIndex, 0, &error);
    RecalcAll(0);
    for (i32 r = 0; r < 200; ++r) ASSERT_EQ("#N/A", ValueAt(r, 2)) << r;
    CalculateAllWorkbooks(0);
    for (i32 r = 0; r < 200; ++r) ASSERT_EQ("#N/A", ValueAt(r, 2)) << r;
}

} // namespace
