// Elementary mathematical and trigonometric bodies.
#include <cmath>

#include "functions/args.h"
#include "functions/bodies.h"

namespace {

// This is pi / 2, the value of the arctangent on the vertical axis.
constexpr double HalfPi = 1.5707963267948966;
// This is 180 / pi.
constexpr double DegreesPerRadian = 57.29577951308232;
// Arguments of this size or larger, of either sign, are refused by PoleAndBound.
constexpr double ReciprocalBound = 134217728.0;  // 2^27

// The arctangent that is exact on the axes.
double SafeAtan2(double y, double x) {
    if (x == 0) return y > 0 ? HalfPi : (y < 0 ? -HalfPi : 0.0);
    if (y == 0) return x > 0 ? 0.0 : 3.141592653589793;
    return std::atan2(y, x);
}

// Names the argument check that goes with a function: UnitInterval includes -1 and 1, InsideUnit
// excludes them, and OutsideUnit wants a magnitude above 1. PoleAndBound refuses 0 and large
// magnitudes.
enum Domain { AnyX, UnitInterval, AtLeastOne, OutsideUnit, InsideUnit, PoleAndBound };

// The shared body of the one-argument functions. Both the function and its domain are template
// arguments, so each pairing gets its own instance, and F runs only on an x that passed the check.
// A new function needs a plain double function and the domain that keeps it defined.
template <double (*F)(double), Domain D>
void OneArgument(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    double x;
    if (!NumberArgument(args, 0, result, ctx, &x)) return;
    switch (D) {
        case AnyX: break;
        case UnitInterval:
            if (x < -1 || x > 1) return SetErrNum(result);
            break;
        case AtLeastOne:
            if (x < 1) return SetErrNum(result);
            break;
        case OutsideUnit:
            if (std::fabs(x) <= 1) return SetErrNum(result);
            break;
        case InsideUnit:
            if (x <= -1 || x >= 1) return SetErrNum(result);
            break;
        case PoleAndBound:
            // Zero is the pole of the reciprocal functions and is reported as a division by zero,
            // while a magnitude at or beyond the bound is #NUM!.
            if (x == 0) return SetErrDivZero(result);
            if (std::fabs(x) >= ReciprocalBound) return SetErrNum(result);
            break;
    }
    SetNumber(result, F(x));
}

double Abs(double x) { return std::fabs(x); }
double Acos(double x) { return std::acos(x); }
// Needs x >= 1, or the root would be of a negative number. At exactly 1 it is log(1) = 0.
double Acosh(double x) { return std::log(std::sqrt(x * x - 1) + x); }
// Subtracting from pi / 2 gives one continuous branch between 0 and pi, so -1 gives 3 pi / 4.
// Taking the arctangent of 1 / x would jump at 0.
double Acot(double x) { return HalfPi - std::atan(x); }
// The quotient is positive only for magnitudes above 1, which OutsideUnit ensures. For 2 it is 3,
// giving about 0.549, and for -2 it is 1/3, giving about -0.549.
double Acoth(double x) { return 0.5 * std::log((x + 1) / (x - 1)); }
double Asin(double x) { return std::asin(x); }
double Asinh(double x) { return std::log(std::sqrt(x * x + 1) + x); }
double Atan(double x) { return std::atan(x); }
// Strictly between -1 and 1 both terms are positive, so neither the division nor the logarithm
// fails. At 0.5 the quotient is 3 and the result is about 0.549.
double Atanh(double x) { return 0.5 * std::log((x + 1) / (1 - x)); }
double Cos(double x) { return std::cos(x); }
double Cosh(double x) { return std::cosh(x); }
// This and the other reciprocals below divide without a test, so they must stay paired with
// PoleAndBound, which removes x = 0.
double Cot(double x) { return 1 / std::tan(x); }
double Coth(double x) { return 1 / std::tanh(x); }
double Csc(double x) { return 1 / std::sin(x); }
double Csch(double x) { return 1 / std::sinh(x); }
double Degrees(double x) { return x * DegreesPerRadian; }
double Exp(double x) { return std::exp(x); }

}  // namespace

void FnABS(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { OneArgument<Abs, AnyX>(a, n, r, c); }
void FnACOS(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { OneArgument<Acos, UnitInterval>(a, n, r, c); }
void FnACOSH(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { OneArgument<Acosh, AtLeastOne>(a, n, r, c); }
void FnACOT(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { OneArgument<Acot, AnyX>(a, n, r, c); }
void FnACOTH(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { OneArgument<Acoth, OutsideUnit>(a, n, r, c); }
void FnASIN(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { OneArgument<Asin, UnitInterval>(a, n, r, c); }
void FnASINH(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { OneArgument<Asinh, AnyX>(a, n, r, c); }
void FnATAN(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { OneArgument<Atan, AnyX>(a, n, r, c); }
void FnATANH(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { OneArgument<Atanh, InsideUnit>(a, n, r, c); }
void FnCOS(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { OneArgument<Cos, AnyX>(a, n, r, c); }
void FnCOSH(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { OneArgument<Cosh, AnyX>(a, n, r, c); }
void FnCOT(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { OneArgument<Cot, PoleAndBound>(a, n, r, c); }
void FnCOTH(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { OneArgument<Coth, PoleAndBound>(a, n, r, c); }
void FnCSC(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { OneArgument<Csc, PoleAndBound>(a, n, r, c); }
void FnCSCH(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { OneArgument<Csch, PoleAndBound>(a, n, r, c); }
void FnDEGREES(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { OneArgument<Degrees, AnyX>(a, n, r, c); }
void FnEXP(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { OneArgument<Exp, AnyX>(a, n, r, c); }

void FnATAN2(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    double x, y;
    // The worksheet order is x and then y, the opposite of std::atan2, so the two are swapped in
    // the call below. Arguments 1 and 2 give the angle whose tangent is 2.
    if (!NumberArgument(args, 0, result, ctx, &x) || !NumberArgument(args, 1, result, ctx, &y)) return;
    if (x == 0 && y == 0) return SetErrDivZero(result);
    SetNumber(result, SafeAtan2(y, x));
}

// Computes n (n + 1) ... (n + k - 1) / k!. For 4 and 3 that is 4 * 5 * 6 = 120, divided by 2 and 3
// to give 20. With k = 0 neither loop runs and the result is 1.
void FnCOMBINA(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    double a, b;
    if (!NumberArgument(args, 0, result, ctx, &a) || !NumberArgument(args, 1, result, ctx, &b)) return;
    i32 n = TruncToI32(a), k = TruncToI32(b);
    if (n < 0 || k < 0 || k > n) return SetErrNum(result);
    // The whole product first: a large call overflows to #NUM! rather than
    // spending time on a quotient that would overflow anyway.
    double p = 1.0;
    // The counter is 64 bits wide because n + k can exceed the 32-bit range.
    for (i64 i = n; i < i64(n) + k; ++i) {
        p *= double(i);
        if (std::isinf(p)) return SetErrNum(result);
    }
    for (i32 j = 2; j <= k; ++j) p /= j;
    SetNumber(result, p);
}
