// Elementary mathematical and trigonometric bodies: integer parts and
// rounding, remainders, powers and logarithms, roots, pi and the
// trigonometric functions.
#include <cmath>

#include "foundation/numcompare.h"
#include "functions/args.h"
#include "functions/bodies.h"
#include "functions/frame.h"
#include "model/coercion.h"

namespace {

// Shared by SafeAtan2, for points on the vertical axis, and by Acot, which subtracts an arctangent
// from it.
constexpr double HalfPi = 1.5707963267948966;
constexpr double DegreesPerRadian = 57.29577951308232;
// The bound itself is rejected along with everything above it. FnSEC and FnSECH repeat the same
// number as a literal, so a change here has to be made there too.
constexpr double ReciprocalBound = 134217728.0; // 2^27

// The arctangent that is exact on the axes.
double SafeAtan2(double y, double x) {
    // The x test comes first, so the origin gives 0. Because -0.0 compares equal to 0, a negative
    // zero y with a negative x gives +pi in the next test, where std::atan2 would give -pi.
    if (x == 0) return y > 0 ? HalfPi : (y < 0 ? -HalfPi : 0.0);
    if (y == 0) return x > 0 ? 0.0 : 3.141592653589793;
    return std::atan2(y, x);
}

// Each value names the inputs that OneArgument lets through to the formula. The formulas do no
// checking of their own, so a function paired with too wide a domain would take the root or
// logarithm of a bad number or divide by zero.
enum Domain { AnyX, UnitInterval, AtLeastOne, OutsideUnit, InsideUnit, PoleAndBound };

// Both the formula and the domain are template arguments, so each Fn wrapper gets its own instance
// with one case of the switch in effect. The argument count is ignored: index 0 is requested
// whatever was passed.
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
        // For |x| <= 1 the quotient (x + 1) / (x - 1) in Acoth is zero, negative or a division by
        // zero, so the endpoints are refused as well. InsideUnit does the same for Atanh, where 1
        // makes the divisor zero and -1 makes the logarithm's argument zero.
        case OutsideUnit:
            if (std::fabs(x) <= 1) return SetErrNum(result);
            break;
        case InsideUnit:
            if (x <= -1 || x >= 1) return SetErrNum(result);
            break;
        // Zero is tested before the bound because it reports a different error: the reciprocal
        // functions have a pole there and give #DIV/0!, while a magnitude of 2^27 or more gives
        // #NUM!.
        case PoleAndBound:
            if (x == 0) return SetErrDivZero(result);
            if (std::fabs(x) >= ReciprocalBound) return SetErrNum(result);
            break;
    }
    SetNumber(result, F(x));
}

double Abs(double x) { return std::fabs(x); }
double Acos(double x) { return std::acos(x); }
double Acosh(double x) { return std::log(std::sqrt(x * x - 1) + x); }
// Subtracting from HalfPi keeps the result between 0 and pi with no jump at zero: -1 gives 3pi/4,
// where atan(1/x) would give -pi/4.
double Acot(double x) { return HalfPi - std::atan(x); }
double Acoth(double x) { return 0.5 * std::log((x + 1) / (x - 1)); }
double Asin(double x) { return std::asin(x); }
double Asinh(double x) { return std::log(std::sqrt(x * x + 1) + x); }
double Atan(double x) { return std::atan(x); }
double Atanh(double x) { return 0.5 * std::log((x + 1) / (1 - x)); }
double Cos(double x) { return std::cos(x); }
double Cosh(double x) { return std::cosh(x); }
double Cot(double x) { return 1 / std::tan(x); }
double Coth(double x) { return 1 / std::tanh(x); }
double Csc(double x) { return 1 / std::sin(x); }
double Csch(double x) { return 1 / std::sinh(x); }
double Degrees(double x) { return x * DegreesPerRadian; }
double Exp(double x) { return std::exp(x); }

} // namespace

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

// The first argument is x and the second y, the reverse of the order SafeAtan2 takes. With
// arguments 0 and 2 the point lies on the positive vertical axis and the result is HalfPi. The
// origin has no angle and is refused before the call.
void FnATAN2(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    double x, y;
    if (!NumberArgument(args, 0, result, ctx, &x) || !NumberArgument(args, 1, result, ctx, &y)) return;
    if (x == 0 && y == 0) return SetErrDivZero(result);
    SetNumber(result, SafeAtan2(y, x));
}

// Counts selections with repetition as n * (n+1) * ... * (n+k-1) divided by k!. For n = 3 and k =
// 2 that is 3 * 4 = 12, then 12 / 2 = 6. With k = 0 neither loop runs and the result is 1.
void FnCOMBINA(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    double a, b;
    if (!NumberArgument(args, 0, result, ctx, &a) || !NumberArgument(args, 1, result, ctx, &b)) return;
    i32 n = TruncToI32(a), k = TruncToI32(b);
    if (n < 0 || k < 0 || k > n) return SetErrNum(result);
    // The whole product first: a large call overflows to #NUM! rather than
    // spending time on a quotient that would overflow anyway.
    double p = 1.0;
    // The counter is 64-bit because n + k can exceed the 32-bit range when both are large.
    for (i64 i = n; i < i64(n) + k; ++i) {
        p *= double(i);
        if (std::isinf(p)) return SetErrNum(result);
    }
    for (i32 j = 2; j <= k; ++j) p /= j;
    SetNumber(result, p);
}

namespace {

// Reads argument i as a number: 1 and the value, else 0 with the error in
// result.  An omitted optional argument takes fallback.
i32 NumberArg(const BodyCall& call, i32 i, double fallback, double* x) {
    // The count is tested first, so a cell past the end is not read. For argument 0 the fallback
    // is ignored and an omitted value is always 0; the fallback matters from the second argument
    // on.
    if (i >= call.argc || call.args[i].tag == ValEmpty) {
        if (i == 0) {
            *x = 0;
            return 1;
        }
        *x = fallback;
        return 1;
    }
    // Coercion works on the argument cell itself, so the caller's cell may hold a different value
    // afterwards. The tag is read again below to see whether a number came out.
    CoerceValue(&call.args[i], ValNumber, call.ctx);
    if (call.args[i].tag != ValNumber) {
        // Whatever the cell holds after coercion becomes the function's result, so a caller that
        // gets 0 must return without writing to result.
        CopyValue(call.result, &call.args[i]);
        return 0;
    }
    *x = call.args[i].number;
    return 1;
}

using Unary = double (*)(double);

// Runs a one-argument function with an omitted argument read as 0. The function is a plain
// pointer, so the lambdas passed in must not capture anything.
void UnaryBody(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, Unary f) {
    double x = 0;
    if (NumberArg({args, argc, result, ctx}, 0, 0, &x)) SetNumber(result, f(x));
}

// x and the truncated digits argument; 0 on an error.
i32 NumberAndDigits(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, double* x, double* p) {
    // What p receives is the scale 10^digits, not the digit count: 2.9 digits give 100 and -1
    // gives 0.1. The || stops at the first argument that fails, so its error is the one left in
    // result.
    double d = 0;
    if (!NumberArg({args, argc, result, ctx}, 0, 0, x) || !NumberArg({args, argc, result, ctx}, 1, 0, &d)) return 0;
    *p = std::pow(10.0, std::trunc(d));
    return 1;
}

// ROUND, ROUNDUP and ROUNDDOWN: the number rounded as it is shown, to the
// digits of the second argument (truncated).
void RoundBody(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, i32 mode) {
    double x = 0, d = 0;
    if (!NumberArg({args, argc, result, ctx}, 0, 0, &x) || !NumberArg({args, argc, result, ctx}, 1, 0, &d)) return;
    // Converting a NaN or an out-of-range double to an integer is undefined, so NaN becomes 0 and
    // the value is clamped before the cast. The limit of 1000 lies well beyond the decimal
    // exponents a double can hold, about -324 to 308.
    d = std::isnan(d) ? 0 : std::trunc(d);
    i32 places = d > 1000 ? 1000 : d < -1000 ? -1000 : i32(d);
    SetNumber(result, RoundDecimal(x, places, mode));
}

// Rounds the magnitude and then restores the sign, so halves move away from zero: -2.5 with p = 1
// becomes floor(3.0) = 3, then -3.
double RoundHalfAway(double x, double p) { return std::copysign(std::floor(std::fabs(x) * p + 0.5) / p, x); }

} // namespace

void FnINT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    // Rounds toward negative infinity, so -2.5 gives -3, where FnTRUNC gives -2.
    UnaryBody(args, argc, result, ctx, [](double x) { return std::floor(x); });
}

void FnTRUNC(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double x = 0, p = 1;
    // Truncated in double precision, so exact beyond the 32-bit range too.
    if (NumberAndDigits(args, argc, result, ctx, &x, &p)) SetNumber(result, std::trunc(x * p) / p);
}

void FnROUND(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    RoundBody(args, argc, result, ctx, RoundModeHalfAway);
}

void FnROUNDDOWN(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    RoundBody(args, argc, result, ctx, RoundModeDown);
}

void FnROUNDUP(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    RoundBody(args, argc, result, ctx, RoundModeUp);
}

void FnMROUND(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double x = 0, m = 0;
    if (!NumberArg({args, argc, result, ctx}, 0, 0, &x) || !NumberArg({args, argc, result, ctx}, 1, 0, &m)) return;
    // Opposite signs are refused, so the quotient x / m below is never negative. For -7 and -3 it
    // is about 2.33, which rounds to 2 and gives -6. A zero on either side passes this test, and a
    // zero multiple is caught before the division.
    if ((x < 0 && m > 0) || (x > 0 && m < 0)) {
        SetErrNum(result);
        return;
    }
    if (m == 0)
        SetZero(result);
    else
        SetNumber(result, RoundHalfAway(x / m, 1) * m);
}

void FnODD(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    // Moves away from zero to the next odd integer and leaves odd integers alone: 1.5 gives
    // ceil(0.25) * 2 + 1 = 3, and -1.5 gives floor(-0.25) * 2 - 1 = -3. Zero takes the first
    // branch and gives 1.
    UnaryBody(args, argc, result, ctx,
              [](double x) { return x >= 0 ? std::ceil((x - 1) * 0.5) * 2 + 1 : std::floor((x + 1) * 0.5) * 2 - 1; });
}

void FnISO_CEILING(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double x = 0, s = 1;
    if (!NumberArg({args, argc, result, ctx}, 0, 0, &x) || !NumberArg({args, argc, result, ctx}, 1, 1, &s)) return;
    // The sign of the significance is dropped, so rounding always goes toward positive infinity:
    // -4.3 with 2 or -2 gives ceil(-2.15) * 2 = -4. An omitted significance is 1.
    if (x == 0 || s == 0)
        SetZero(result);
    else
        SetNumber(result, std::ceil(x / std::fabs(s)) * std::fabs(s));
}

void FnMOD(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double x = 0, y = 0;
    if (!NumberArg({args, argc, result, ctx}, 0, 0, &x) || !NumberArg({args, argc, result, ctx}, 1, 0, &y)) return;
    // An omitted divisor reads as 0 and ends here too. Using floor makes a nonzero remainder take
    // the divisor's sign: -3 and 2 give -3 - (-2 * 2) = 1, while 3 and -2 give -1.
    if (y == 0)
        SetErrDivZero(result);
    else
        SetNumber(result, x - std::floor(x / y) * y);
}

void FnQUOTIENT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double x = 0, y = 0;
    if (!NumberArg({args, argc, result, ctx}, 0, 0, &x) || !NumberArg({args, argc, result, ctx}, 1, 0, &y)) return;
    // The quotient is cut toward zero, unlike the floor in FnMOD: -7 and 2 give -3, not -4.
    if (y == 0)
        SetErrDivZero(result);
    else
        SetNumber(result, std::trunc(x / y));
}

void FnSIGN(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    UnaryBody(args, argc, result, ctx, [](double x) { return x > 0 ? 1.0 : x < 0 ? -1.0 : 0.0; });
}

void FnPOWER(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double x = 0, y = 0;
    if (!NumberArg({args, argc, result, ctx}, 0, 0, &x) || !NumberArg({args, argc, result, ctx}, 1, 0, &y)) return;
    // A zero base is settled before the zero exponent test, because 0^0 must give #NUM! here,
    // while std::pow would return 1.
    if (x == 0) {
        if (y < 0)
            SetErrDivZero(result);
        else if (y == 0)
            SetErrNum(result);
        else
            SetZero(result);
        return;
    }
    if (y == 0) {
        SetNumber(result, 1);
        return;
    }
    // The exponent is nonzero by now, so this catches only true fractions such as -8 to the power
    // 0.5. Other exponents of a negative base go on to std::pow.
    if (x < 0 && std::fabs(y) < 1) {
        SetErrNum(result);
        return;
    }
    SetNumber(result, std::pow(x, y));
}

void FnLN(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    // No error is set here: a zero or negative number, or an omitted argument read as 0, hands NAN
    // to SetNumber. FnLOG10, FnSQRT, FnSQRTPI, FnSEC and FnSECH mark bad input the same way,
    // whereas FnLOG calls SetErrNum itself.
    UnaryBody(args, argc, result, ctx, [](double x) { return x <= 0 ? NAN : std::log(x); });
}

void FnLOG(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double x = 0, b = 10;
    if (!NumberArg({args, argc, result, ctx}, 0, 0, &x) || !NumberArg({args, argc, result, ctx}, 1, 10, &b)) return;
    if (x <= 0) {
        SetErrNum(result);
        return;
    }
    // Change of base: 8 with base 2 gives ln 8 / ln 2 = 3. A base of 1 has logarithm 0 and is
    // reported as a division by zero. An omitted base is 10.
    double lb = std::log(b);
    if (lb == 0)
        SetErrDivZero(result);
    else
        SetNumber(result, std::log(x) / lb);
}

void FnLOG10(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    UnaryBody(args, argc, result, ctx, [](double x) { return x <= 0 ? NAN : std::log10(x); });
}

void FnSQRT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    UnaryBody(args, argc, result, ctx, [](double x) { return x < 0 ? NAN : std::sqrt(x); });
}

void FnSQRTPI(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    // The sign test is on x itself, before the multiplication by pi; zero is allowed and gives 0.
    UnaryBody(args, argc, result, ctx, [](double x) { return x < 0 ? NAN : std::sqrt(x * 3.141592653589793); });
}

void FnPI(CellValue*, i32, CellValue* result, const EvalContext*) { SetNumber(result, 3.141592653589793); }

void FnRADIANS(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    UnaryBody(args, argc, result, ctx, [](double x) { return x * 0.017453292519943295; });
}

void FnSIN(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    UnaryBody(args, argc, result, ctx, [](double x) { return std::sin(x); });
}
void FnSINH(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    UnaryBody(args, argc, result, ctx, [](double x) { return std::sinh(x); });
}
void FnTAN(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    UnaryBody(args, argc, result, ctx, [](double x) { return std::tan(x); });
}
void FnTANH(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    UnaryBody(args, argc, result, ctx, [](double x) {
        double a = std::exp(x), b = std::exp(-x);
        return (a - b) / (b + a);
    });
}
void FnSEC(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    // There is no pole test at zero as for the other reciprocals, since cos(0) is 1 and the result
    // is 1.
    UnaryBody(args, argc, result, ctx, [](double x) { return std::fabs(x) >= 134217728.0 ? NAN : 1 / std::cos(x); });
}
void FnSECH(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    UnaryBody(args, argc, result, ctx, [](double x) { return std::fabs(x) >= 134217728.0 ? NAN : 1 / std::cosh(x); });
}
