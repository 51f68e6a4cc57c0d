// Formula -> value tables for the A-H bodies.
#pragma once

#include <cmath>

#include "tests/formula/evaluator_fixture.h"

// The expected value is the result as text, so errors and booleans are written as they are
// displayed.
struct AhCase {
    const char16_t* formula;
    const char* expected;
};

class AhFunctionsTest : public EvalFixture {
protected:
    // The default cell lies well away from the top left corner where the tests put their data, so
    // a formula does not refer to itself.
    void Check(const AhCase* cases, size_t n, i32 row = 20, i32 col = 20) {
        for (size_t i = 0; i < n; ++i) EXPECT_EQ(cases[i].expected, Eval(cases[i].formula, row, col)) << U8(cases[i].formula);
    }
    // Numbers compared to 12 significant digits.
    void CheckNear(const char16_t* formula, double expected) {
        std::string s = Eval(formula, 20, 20);
        char* end = nullptr;
        double x = strtod(s.c_str(), &end);
        // The whole text must parse as a number, so an error value fails here and is not read as
        // 0.
        ASSERT_TRUE(end != s.c_str() && *end == 0) << U8(formula) << " gave " << s;
        EXPECT_NEAR(expected, x, 1e-12 * (1 + std::fabs(expected))) << U8(formula);
    }
};

// Needs a true array: with a pointer, sizeof would give a wrong count.
#define AH_CHECK(cases) Check(cases, sizeof(cases) / sizeof(cases[0]))
