// RAND, RANDBETWEEN, RANDARRAY and SEQUENCE.
#include <cmath>

#include "functions/frame.h"
#include "functions/bodies.h"
#include "model/coercion.h"
#include "functions/random.h"
#include "platform/timeclock.h"

// The program's one generator: a 48-bit linear congruential generator of
// the drand48 family, seeded once from the tick count unless a seed was
// given first.
u64 RandomState = 0;

namespace {
// A flag apart from the state, because 0 is a valid seed and so cannot mark an unseeded generator.
i32 RandomSeeded = 0;
} // namespace

u32 RandomNextBits(i32 bits) {
    if (!RandomSeeded) {
        RandomState = u64(GetTickCount()) & 0xFFFFFFFFull;
        RandomSeeded = 1;
    }
    // The product may wrap at 64 bits without harm: only the low 48 bits are kept, and wrapping
    // leaves those unchanged.
    RandomState = (RandomState * 0x5DEECE66Dull + 11) & ((u64(1) << 48) - 1);
    // The high bits are used because the low bits of a generator with a power-of-two modulus
    // repeat after short periods.
    return u32(RandomState >> (48 - bits));
}

double RandomDouble() {
    // Two statements fix the order of the draws; the first one supplies the high part.
    u64 first = RandomNextBits(26);
    u64 second = RandomNextBits(27);
    // The 53 bits fit a double exactly, and dividing by 2^53 keeps the largest result just below
    // 1.
    return double(first * (u64(1) << 27) + second) * (1.0 / 9007199254740992.0);
}

void SeedRandomState(u64 seed) {
    RandomState = seed;
    // Keeps the first draw from replacing this seed with the tick count.
    RandomSeeded = 1;
}

namespace {

i32 ReadNumber(const BodyCall& call, i32 i, double fallback, double* x) {
    if (ArgumentOmitted(call.args, call.argc, i)) {
        *x = fallback;
        return 1;
    }
    CoerceValue(&call.args[i], ValNumber, call.ctx);
    if (call.args[i].tag != ValNumber) {
        CopyValue(call.result, &call.args[i]);
        return 0;
    }
    *x = call.args[i].number;
    return 1;
}

// The size of a made array, within the sheet; 0 with the error in result.
i32 ArraySize(double rows, double cols, CellValue* result, u32* r, u32* c) {
    rows = std::trunc(rows);
    cols = std::trunc(cols);
    // Tested after truncation, so 0.5 rows is #VALUE! while 1.9 rows is 1.
    if (rows < 1 || cols < 1) {
        SetErrValue(result);
        return 0;
    }
    // The limits are checked on the doubles, since converting one beyond the u32 range is
    // undefined.
    if (rows > SheetRows || cols > SheetColumns || ArrayTooLarge(rows, cols)) {
        SetErrNum(result);
        return 0;
    }
    *r = u32(rows);
    *c = u32(cols);
    return 1;
}

i32 AppendNumber(CellValue* array, double x) {
    CellValue* e = NewCellValue();
    if (!e) return 0;
    SetNumber(e, x);
    return CellValueArrayAppend(&array->array->elements, e);
}

} // namespace

void FnRAND(CellValue*, i32, CellValue* result, const EvalContext*) { SetNumber(result, RandomDouble()); }

void FnRANDBETWEEN(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double lo = 0, hi = 0;
    // The second bound is read only if the first succeeded, so the first error stays in result.
    if (!ReadNumber({args, argc, result, ctx}, 0, 0, &lo) || !ReadNumber({args, argc, result, ctx}, 1, 0, &hi)) return;
    lo = std::trunc(lo);
    hi = std::trunc(hi);
    if (lo > hi) {
        SetErrNum(result);
        return;
    }
    // The added 1 makes hi reachable: for 1 to 6, a draw of 0.5 gives 1 + floor(3) = 4, and one of
    // 0.99 gives 6.
    SetNumber(result, lo + std::floor((hi - lo + 1) * RandomDouble()));
}

void FnRANDARRAY(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double rows = 1, cols = 1, a = 0, b = 1;
    if (!ReadNumber({args, argc, result, ctx}, 0, 1, &rows) || !ReadNumber({args, argc, result, ctx}, 1, 1, &cols) ||
        !ReadNumber({args, argc, result, ctx}, 2, 0, &a) || !ReadNumber({args, argc, result, ctx}, 3, 1, &b))
        return;
    u32 whole = 0;
    if (!ArgumentOmitted(args, argc, 4)) {
        CoerceValue(&args[4], ValBoolean, ctx);
        if (args[4].tag != ValBoolean) {
            CopyValue(result, &args[4]);
            return;
        }
        whole = args[4].boolean;
    }
    // Equal bounds are refused too.
    if (a >= b) {
        SetErrValue(result);
        return;
    }
    u32 r = 0, c = 0;
    if (!ArraySize(rows, cols, result, &r, &c)) return;
    SetEmptyArray(result, r, c);
    // Widened to 64 bits before multiplying, so the count cannot wrap.
    for (u64 k = 0; k < u64(r) * c; ++k) {
        double x = (b - a) * RandomDouble() + a;
        if (!AppendNumber(result, whole ? std::trunc(x) : x)) {
            // The error replaces the partly filled array.
            SetErrNum(result);
            return;
        }
    }
}

void FnSEQUENCE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double rows = 1, cols = 1, s = 1, d = 1;
    if (!ReadNumber({args, argc, result, ctx}, 0, 1, &rows) || !ReadNumber({args, argc, result, ctx}, 1, 1, &cols) ||
        !ReadNumber({args, argc, result, ctx}, 2, 1, &s) || !ReadNumber({args, argc, result, ctx}, 3, 1, &d))
        return;
    u32 r = 0, c = 0;
    if (!ArraySize(rows, cols, result, &r, &c)) return;
    SetEmptyArray(result, r, c);
    for (u64 k = 0; k < u64(r) * c; ++k) {
        // Each term is computed from its index, so rounding errors do not build up; start 5 and
        // step 3 give 5, 8, 11.
        if (!AppendNumber(result, double(k) * d + s)) {
            SetErrNum(result);
            return;
        }
    }
}
