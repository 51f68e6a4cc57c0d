// Tolerant comparison, rounding and the small numeric helpers.
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/numcompare.h"

// The accepted gaps here are a few units in the last place: near 1 one such step is about 2.2e-16,
// so 1 + 2e-16 is stored one step above 1 and 1 + 4.4e-16 two steps above. A gap of 1e-14 is
// already too wide.
TEST(NumCompare, ToleranceIsRelativeToTheSmallerMagnitude) {
    EXPECT_EQ(ApproxEqual(1, 1 + 2e-16), 1);
    EXPECT_EQ(ApproxEqual(1, 1.00000000000001), 0);
    EXPECT_EQ(ApproxEqual(0, 1e-300), 0); // exact against zero
    EXPECT_EQ(ApproxEqual(0, -0.0), 1);
    // An absolute tolerance would accept this pair. Relative to 1e-300 the gap is twice the value,
    // so it is refused.
    EXPECT_EQ(ApproxEqual(1e-300, -1e-300), 0);
    EXPECT_EQ(ApproxGreater(1 + 4.4e-16, 1), 0);
    EXPECT_EQ(ApproxGreaterOrEqual(1, 1 + 4.4e-16), 1);
    EXPECT_EQ(ApproxLess(1, 1 + 4.4e-16), 0);
    EXPECT_EQ(ApproxLessOrEqual(1 + 4.4e-16, 1), 1);
    EXPECT_EQ(ApproxNotEqual(2, 3), 1);
    // The larger magnitude would accept this pair; the smaller does not.
    EXPECT_EQ(ApproxEqual(1e6, 1e6 + 5e-10), 1);
    EXPECT_EQ(ApproxEqual(0.1 + 0.2, 0.3), 1);
    EXPECT_EQ(ApproxEqual(NAN, NAN), 0);
}

TEST(NumCompare, RoundToDecimals) {
    struct Case {
        double x;
        i32 n;
        double r;
    } cases[] = {{2.5, 0, 3},      {-2.5, 0, -3},    {1234.5678, 2, 1234.57},
                 {1250, -2, 1300}, {1249, -2, 1200}, {0.125, 2, 0.13},
                 {-0.0, 0, 0},     {7, 3, 7}};
    // Negative n rounds to the left of the point, and ties go away from zero: 1250 at -2 gives
    // 1300 and -2.5 at 0 gives -3.
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(RoundToDecimals(c.x, c.n), c.r) << c.x;
}

// Rounding works on the 15-digit decimal form: 1.005 is stored as
// 1.00499999999999989..., yet it is 1.01 to two places.
TEST(NumCompare, RoundDecimal) {
    struct Case {
        double x;
        i32 n;
        // Up moves away from zero (-3.2 gives -4) and down moves toward it (3.7 gives 3). In 0.1 +
        // 0.2 the excess lies beyond 15 digits, so rounding up still gives 0.3.
        i32 mode;
        double r;
    } cases[] = {
        {1.005, 2, RoundModeHalfAway, 1.01},
        {0.285, 2, RoundModeHalfAway, 0.29},
        {-1.005, 2, RoundModeHalfAway, -1.01},
        {2.675, 2, RoundModeHalfAway, 2.68},
        {1.0049, 2, RoundModeHalfAway, 1.0},
        {2.5, 0, RoundModeHalfAway, 3},
        {1250, -2, RoundModeHalfAway, 1300},
        {1249, -2, RoundModeHalfAway, 1200},
        {0.004, 2, RoundModeHalfAway, 0},
        {0.0004, 2, RoundModeUp, 0.01},
        {0.1 + 0.2, 1, RoundModeUp, 0.3},
        {-0.1 - 0.2, 1, RoundModeUp, -0.3},
        {0.3 - 0.1, 1, RoundModeDown, 0.2},
        {3.7, 0, RoundModeDown, 3},
        {-3.2, 0, RoundModeUp, -4},
        {123456789012345.0, 20, RoundModeHalfAway, 123456789012345.0},
        {5e-324, 400, RoundModeHalfAway, 5e-324},
        {7, -400, RoundModeHalfAway, 0},
        {1e300, -299, RoundModeHalfAway, 1e300},
    };
    for (const Case& c : cases) EXPECT_EQ(RoundDecimal(c.x, c.n, c.mode), c.r) << c.x << " to " << c.n;
    EXPECT_EQ(RoundDecimal(-0.004, 2, RoundModeHalfAway), 0.0);
    // EXPECT_EQ treats -0.0 and 0.0 as equal, so the lost sign needs its own check.
    EXPECT_FALSE(std::signbit(RoundDecimal(-0.004, 2, RoundModeHalfAway)));
}

TEST(NumCompare, SignsEllipseAngleFraction) {
    EXPECT_EQ(SignOfDouble(-0.0), 0);
    EXPECT_EQ(SignOfDouble(-1e-300), -1);
    EXPECT_EQ(SignOfInt(-5), -1);
    // With both radii zero the centre still counts as inside, although other boundary points do
    // not.
    EXPECT_EQ(IsInsideEllipse(0, 0, 0, 0), 1);
    EXPECT_EQ(IsInsideEllipse(10, 0, 10, 5), 0); // on the boundary
    EXPECT_EQ(IsInsideEllipse(9, 0, 10, 5), 1);
    EXPECT_EQ(IsInsideEllipse(0, 5, 10, 5), 0);
    EXPECT_DOUBLE_EQ(NormalizeAngle(-M_PI / 2), 3 * M_PI / 2);
    // A full negative turn comes out as a full turn, not as 0, so callers must allow for kTwoPi
    // itself.
    EXPECT_DOUBLE_EQ(NormalizeAngle(-kTwoPi), kTwoPi);
    EXPECT_DOUBLE_EQ(NormalizeAngle(7), 7 - kTwoPi);
    struct Frac {
        i32 n, d, rn, rd;
    } fracs[] = {{75, 100, 3, 4}, {100, 100, 1, 1}, {0, 100, 0, 1}, {400, 100, 4, 1}, {10, 100, 1, 10}};
    // Zero reduces to 0/1, and a whole number keeps the denominator 1.
    for (const Frac& f : fracs) {
        i32 n, d;
        ReduceFraction(f.n, f.d, &n, &d);
        EXPECT_EQ(n, f.rn);
        EXPECT_EQ(d, f.rd);
    }
}
