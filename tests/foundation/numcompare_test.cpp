// Tolerant comparison, rounding and the small numeric helpers.
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/numcompare.h"

TEST(NumCompare, ToleranceIsRelativeToTheSmallerMagnitude) {
    EXPECT_EQ(ApproxEqual(1, 1 + 2e-16), 1);
    EXPECT_EQ(ApproxEqual(1, 1.00000000000001), 0);
    EXPECT_EQ(ApproxEqual(0, 1e-300), 0); // exact against zero
    EXPECT_EQ(ApproxEqual(0, -0.0), 1);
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
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(RoundToDecimals(c.x, c.n), c.r) << c.x;
}

TEST(NumCompare, SignsEllipseAngleFraction) {
    EXPECT_EQ(SignOfDouble(-0.0), 0);
    EXPECT_EQ(SignOfDouble(-1e-300), -1);
    EXPECT_EQ(SignOfInt(-5), -1);
    EXPECT_EQ(IsInsideEllipse(0, 0, 0, 0), 1);
    EXPECT_EQ(IsInsideEllipse(10, 0, 10, 5), 0); // on the boundary
    EXPECT_EQ(IsInsideEllipse(9, 0, 10, 5), 1);
    EXPECT_EQ(IsInsideEllipse(0, 5, 10, 5), 0);
    EXPECT_DOUBLE_EQ(NormalizeAngle(-M_PI / 2), 3 * M_PI / 2);
    EXPECT_DOUBLE_EQ(NormalizeAngle(-kTwoPi), kTwoPi);
    EXPECT_DOUBLE_EQ(NormalizeAngle(7), 7 - kTwoPi);
    struct Frac {
        i32 n, d, rn, rd;
    } fracs[] = {{75, 100, 3, 4}, {100, 100, 1, 1}, {0, 100, 0, 1}, {400, 100, 4, 1}, {10, 100, 1, 10}};
    for (const Frac& f : fracs) {
        i32 n, d;
        ReduceFraction(f.n, f.d, &n, &d);
        EXPECT_EQ(n, f.rn);
        EXPECT_EQ(d, f.rd);
    }
}
