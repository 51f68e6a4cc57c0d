// Numeric comparison with a tolerance, rounding, signs, and a few small
// geometric and integer helpers.
//
// Two doubles compare equal when they differ by at most 1e-15 times the
// SMALLER of their magnitudes: a comparison with 0 is therefore exact, and
// values of opposite signs are never equal unless both are zero.
#pragma once

#include "platform/wintypes.h"

constexpr double kTwoPi = 6.283185307179586;

i32 ApproxEqual(double a, double b);
i32 ApproxNotEqual(double a, double b);
i32 ApproxGreater(double a, double b);
i32 ApproxLess(double a, double b);
i32 ApproxGreaterOrEqual(double a, double b);
i32 ApproxLessOrEqual(double a, double b);
// Half away from zero to n decimals (n < 0 rounds to tens, hundreds ...).
double RoundToDecimals(double x, i32 n);
// How RoundDecimal settles the digits after the last kept place.
enum : i32 { RoundModeHalfAway = 0, RoundModeUp = 1, RoundModeDown = 2 };
// Rounds x to n decimals (n < 0 rounds to tens, hundreds ...) on its decimal
// form of 15 significant digits, the form in which it is shown, rather than
// on the binary double: 1.005 is 1.01 to 2 decimals.  Up rounds away from
// zero, Down toward zero.
double RoundDecimal(double x, i32 n, i32 mode);
i32 SignOfInt(i32 i);
i32 SignOfDouble(double x);
i32 IsInsideEllipse(i32 dx, i32 dy, i32 rx, i32 ry);
double NormalizeAngle(double a);
void ReduceFraction(i32 numerator, i32 denominator, i32* outNumerator, i32* outDenominator);
