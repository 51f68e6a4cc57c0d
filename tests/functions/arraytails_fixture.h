// The fixture of the tests of arrays with a tail: a sheet of a few stored
// cells whose whole columns make arrays far larger than what it holds.
#pragma once

#include <cstdint>
#include <string>

#include "formula/valuewalk.h"
#include "model/coercion.h"
#include "tests/functions/fixture.h"

struct TailCase {
    const char16_t* formula;
    i32 array; // 1: evaluated as an array formula
    const char* expected;
};

class ArrayTails : public FunctionsTest {
  protected:
    // Sheet2 ("S") holds 1, 2, 2, 3, 5 in A1:A5, 4 in B2 and 7 in C3.
    void PutSevenNumbers() {
        const double a[] = {1, 2, 2, 3, 5};
        for (i32 r = 0; r < 5; ++r) Put(r, 0, a[r], 1);
        Put(1, 1, 4, 1);
        Put(2, 2, 7, 1);
    }
    // Sheet2 A:C numbers with gaps (1, 2, 2, 3, 5, -4, 0.5 in A1:A7, 4 and
    // -1 in B2 and B6, 7 in C3), D texts, booleans, an empty text and an
    // error.
    void PutMixedColumns() {
        const double a[] = {1, 2, 2, 3, 5, -4, 0.5};
        for (i32 r = 0; r < 7; ++r) Put(r, 0, a[r], 1);
        Put(1, 1, 4, 1);
        Put(5, 1, -1, 1);
        Put(2, 2, 7, 1);
        PutText(0, 3, u"a", 1);
        PutText(1, 3, u"10", 1);
        PutBool(2, 3, 1, 1);
        PutBool(3, 3, 0, 1);
        PutText(4, 3, u"", 1);
        PutError(6, 3, ErrDivZero, 1);
    }
    // Each formula, with its arrays taken whole and with every array from a
    // reference past the stored rows given a tail, to the last bit alike;
    // the second way must have made a tail.
    template <size_t N> void ExpectTailsGiveWholeArrays(const TailCase (&cases)[N]) {
        EvalFixture::ShowBits = 1;
        for (const TailCase& c : cases) {
            ArrayTailFrom = INT64_MAX;
            const std::string whole = At(c.formula, c.array);
            ArrayTailFrom = 0;
            const u64 before = ArrayElementVisits;
            const std::string tail = At(c.formula, c.array);
            EXPECT_EQ(whole, tail) << U8(c.formula);
            EXPECT_LT(before, ArrayElementVisits) << U8(c.formula) << ": no array with a tail was made";
        }
        EvalFixture::ShowBits = 0;
    }
    // The work of each formula (ArrayElementVisits) over n = 500 and 4n
    // stored rows of Sheet2 (r % 7 + lowest in column r % 3): some, growing
    // as the rows do and not with the height of the columns; with cutToo,
    // the same columns cut at row 800,000 (still too large to hold whole)
    // cost what the whole columns cost.
    template <size_t N> void ExpectWorkFollowsTheStoredRows(const TailCase (&cases)[N], double lowest, bool cutToo) {
        const i32 n = 500;
        auto visits = [&](const TailCase& c, i32 rows) {
            ClearSheetGrid(Grid(1));
            for (i32 r = 0; r < rows; ++r) Put(r, r % 3, r % 7 + lowest, 1);
            const u64 before = ArrayElementVisits;
            EXPECT_NE("#NUM!", At(c.formula, c.array)) << U8(c.formula);
            return ArrayElementVisits - before;
        };
        for (const TailCase& c : cases) {
            const u64 atN = visits(c, n), at4N = visits(c, 4 * n);
            EXPECT_GT(atN, 0u) << U8(c.formula);
            EXPECT_LE(at4N, 6 * atN) << U8(c.formula);
            if (!cutToo) continue;
            std::u16string cut(c.formula);
            for (size_t at = cut.find(u":"); at != std::u16string::npos; at = cut.find(u":", at + 1)) {
                cut.insert(at, u"1");
                at += 2;
                const size_t end = cut.find_first_not_of(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ", at);
                cut.insert(end, u"800000");
            }
            const u64 before = ArrayElementVisits;
            At(cut.c_str(), c.array);
            EXPECT_EQ(at4N, ArrayElementVisits - before) << U8(cut.c_str());
        }
    }
    // The formula for A1 of Sheet1, as a cell's formula or an array formula.
    std::string At(const char16_t* formula, i32 array) { return Eval(formula, 0, 0, 0, array); }
    void TearDown() override {
        ArrayTailFrom = ArrayTailFromDefault;
        FunctionsTest::TearDown();
    }
};
