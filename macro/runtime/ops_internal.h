// Helpers shared by the operator and statement routines.
//
// Every routine takes its operands off the running context's evaluation
// stack before it computes and reports a failure only as the context's
// pending error.  Compiled code always leaves the operands a routine
// expects; a stack that runs short (damaged code) raises 450 instead of
// reading past the bottom.
#pragma once

#include <cmath>

#include "macro/language/errors.h"
#include "macro/language/records.h"

namespace macro_ops {

inline void Raise(MacroContext* c, i32 number) { c->pendingError = number; }

// The top handle, removed; 0 (with error 450) when the stack is empty.
inline i32 PopHandle(MacroContext* c, MacroToken* handle) {
    if (c->stack.count == 0) {
        Raise(c, ErrWrongArgumentCount);
        return 0;
    }
    *handle = MacroTokenArrayPop(&c->stack);
    return 1;
}

// Drops the fraction toward zero into 32 bits; values beyond the range stop
// at its ends (and NaN gives 0) instead of being undefined.
inline i32 TruncToI32(double x) {
    if (std::isnan(x)) return 0;
    if (x >= 2147483647.0) return 2147483647;
    if (x <= -2147483648.0) return i32(-2147483647 - 1);
    return i32(x);
}

// x truncated into 32 bits; 0 with error 6 when it lies beyond them.
inline i32 TruncToLong(MacroContext* c, double x, i32* out) {
    double t = std::trunc(x);
    if (!(t >= -2147483648.0 && t <= 2147483647.0)) {
        c->pendingError = ErrOverflow;
        return 0;
    }
    *out = i32(t);
    return 1;
}

inline i64 TruncToI64(double x) {
    if (std::isnan(x)) return 0;
    if (x >= 9223372036854775807.0) return INT64_MAX;
    if (x <= -9223372036854775808.0) return INT64_MIN;
    return i64(x);
}

// A text read as a number with '.' as the decimal separator, whatever the
// locale says; the grouping separator is ',' for the length of the read.
// (Input # fields and the operands of + read numbers this way.)
i32 ParseNumberWithDot(const char16_t* text, double* value);

// The module option of the running procedure: text comparisons ignore case.
inline i32 CompareTextMode(const MacroContext* c) {
    return c->module != nullptr && (c->module->optionFlags & MacroOptionCompareText) != 0;
}

} // namespace macro_ops
