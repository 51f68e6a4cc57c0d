// Constants shared by the numeric kernels.
#pragma once

#include "platform/wintypes.h"

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kTwoPi = 6.283185307179586;
inline constexpr double kTwoPow256 = 1.157920892373162e+77;
inline constexpr double kTwoPowMinus256 = 8.636168555094445e-78;
// 2^-1023, the floor of the relative step tests of the inverses.
inline constexpr double kTinyNormal = 1.1125369292536007e-308;
// ln sqrt(2 pi).
inline constexpr double kLnSqrtTwoPi = 0.9189385332046728;

// Guard against arguments that no caller passes (infinities, NaN mixed with
// finite values): the series and continued fractions converge in far fewer
// steps for every argument in their domain.  A loop that reaches the cap
// gives NaN, which the worksheet body shows as #NUM!.
inline constexpr i32 kSeriesStepCap = 1000000;
// The same guard for the Newton iterations of the inverses, which take a few
// dozen steps where they converge at all.
inline constexpr i32 kNewtonStepCap = 1000;
