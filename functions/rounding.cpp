// Rounding to multiples of a significance, and EVEN.
#include <cmath>

#include "functions/args.h"
#include "functions/bodies.h"

void FnCEILING(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    double n, s;
    if (!NumberArgument(args, 0, result, ctx, &n) || !NumberArgument(args, 1, result, ctx, &s)) return;
    // Only a positive number with a negative significance is refused. Two negatives divide to a
    // positive quotient, so -2.5 with -2 rounds away from zero: ceil(1.25) * -2 is -4, while -2.5
    // with 2 gives -2.
    if (n > 0 && s < 0) return SetErrNum(result);
    if (n != 0 && s != 0)
        SetNumber(result, std::ceil(n / s) * s);
    else
        SetZero(result);
}

void FnECMA_CEILING(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    FnCEILING(args, argc, result, ctx);
}

void FnFLOOR(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    double n, s;
    if (!NumberArgument(args, 0, result, ctx, &n) || !NumberArgument(args, 1, result, ctx, &s)) return;
    if (n > 0 && s < 0) return SetErrNum(result);
    // The significance is the divisor below, so zero is an error here, where FnCEILING answers 0.
    if (s == 0) return SetErrDivZero(result);
    SetNumber(result, std::floor(n / s) * s);
}

namespace {

void MathRounding(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, i32 up) {
    double n, s, mode;
    if (!NumberArgument(args, 0, result, ctx, &n) || !OptionalNumberArgument({args, argc, result, ctx}, 1, 1, &s) ||
        !OptionalNumberArgument({args, argc, result, ctx}, 2, 0, &mode))
        return;
    if (n == 0 || s == 0) return SetZero(result);
    double a = std::fabs(s);
    // A nonzero mode rounds the magnitude of a negative number and puts the sign back, so up means
    // away from zero: -5.5 to 2 has q = 2.75 and gives -6. With mode 0 the quotient keeps its sign
    // and ceil(-2.75) gives -4.
    if (n <= 0 && mode != 0) {
        double q = -(n / a);
        SetNumber(result, -((up ? std::ceil(q) : std::floor(q)) * a));
    } else {
        double q = n / a;
        SetNumber(result, (up ? std::ceil(q) : std::floor(q)) * a);
    }
}

void PreciseRounding(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, i32 up) {
    double n, s;
    if (!NumberArgument(args, 0, result, ctx, &n) || !OptionalNumberArgument({args, argc, result, ctx}, 1, 1, &s))
        return;
    if (n == 0 || s == 0) return SetZero(result);
    double a = std::fabs(s);
    // With the sign of the significance dropped, up is toward positive infinity for either sign of
    // n: -5.5 with -2 gives -4 up and -6 down.
    SetNumber(result, (up ? std::ceil(n / a) : std::floor(n / a)) * a);
}

} // namespace

void FnCEILING_MATH(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { MathRounding(a, n, r, c, 1); }
void FnFLOOR_MATH(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { MathRounding(a, n, r, c, 0); }
void FnCEILING_PRECISE(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { PreciseRounding(a, n, r, c, 1); }
void FnFLOOR_PRECISE(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { PreciseRounding(a, n, r, c, 0); }

void FnEVEN(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    double n;
    if (!NumberArgument(args, 0, result, ctx, &n)) return;
    // Rounds half the number away from zero and doubles it: 3 goes through 1.5 and 2 to 4, -3 goes
    // to -4, and an even integer stays as it is.
    SetNumber(result, n >= 0 ? std::ceil(n * 0.5) * 2 : std::floor(n * 0.5) * 2);
}
