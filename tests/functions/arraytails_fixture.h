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
    // The formula for A1 of Sheet1, as a cell's formula or an array formula.
    std::string At(const char16_t* formula, i32 array) { return Eval(formula, 0, 0, 0, array); }
    void TearDown() override {
        ArrayTailFrom = ArrayTailFromDefault;
        FunctionsTest::TearDown();
    }
};
