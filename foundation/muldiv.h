// Scaled multiplication of the sheet geometry and the colour modifiers.
#pragma once

#include "platform/wintypes.h"

// (a * b + c / 2) / c with a 64-bit intermediate and truncating signed
// division; 0 when c is 0.  Rounds half up for non-negative products.
inline i32 MulDivRound(i32 a, i32 b, i32 c) {
    if (c == 0) return 0;
    return i32((i64(a) * b + c / 2) / c);
}
