// Integer parts and rounding, remainders, powers and logarithms, roots, pi
// and the trigonometric functions from INT on.
#include <cmath>

#include "foundation/numcompare.h"
#include "functions/frame.h"
#include "functions/bodies.h"
#include "model/coercion.h"

namespace {

// Reads argument i as a number: 1 and the value, else 0 with the error in
// result.  An omitted optional argument takes fallback.
i32 NumberArg(CellValue* args, i32 argc, i32 i, double fallback, CellValue* result, const EvalContext* ctx,
              double* x) {
    // An omitted argument counts as a number here. The first argument then reads as 0 whatever
    // fallback is passed; later ones take their fallback, as the base of FnLOG takes 10.
    if (i >= argc || args[i].tag == ValEmpty) {
        if (i == 0) {
            *x = 0;
            return 1;
        }
        *x = fallback;
        return 1;
    }
    // The coercion changes args[i] in place. Anything still not a number afterwards is copied to
    // result as the answer, so callers just return when they get 0.
    CoerceValue(&args[i], ValNumber, ctx);
    if (args[i].tag != ValNumber) {
        CopyValue(result, &args[i]);
        return 0;
    }
    *x = args[i].number;
    return 1;
}

using Unary = double (*)(double);

// Runs a one-argument function: f sees only a coerced number, and on an error result is already
// filled and f is not called. Bodies with a limited domain return NAN from f and leave SetNumber
// to deal with it.
void UnaryBody(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, Unary f) {
    double x = 0;
    if (NumberArg(args, argc, 0, 0, result, ctx, &x)) SetNumber(result, f(x));
}

// x and the truncated digits argument; 0 on an error.
i32 NumberAndDigits(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, double* x, double* p) {
    // p becomes the power of ten that moves the wanted digit to the units place: 2 digits give
    // 100, -2 give 0.01, and 1.9 is cut to 1 and gives 10. Omitted digits read as 0, so p is 1.
    double d = 0;
    if (!NumberArg(args, argc, 0, 0, result, ctx, x) || !NumberArg(args, argc, 1, 0, result, ctx, &d)) return 0;
    *p = std::pow(10.0, std::trunc(d));
    return 1;
}

// Works on the magnitude and puts the sign back last, so halves move away from zero on both sides:
// -2.5 with p = 1 becomes floor(3.0) = 3, then -3. A plain floor(x + 0.5) would give -2.
double RoundHalfAway(double x, double p) { return std::copysign(std::floor(std::fabs(x) * p + 0.5) / p, x); }

}  // namespace

void FnINT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    // Floor goes toward minus infinity, so -2.5 gives -3 where FnTRUNC gives -2.
    UnaryBody(args, argc, result, ctx, [](double x) { return std::floor(x); });
}

void FnTRUNC(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double x = 0, p = 1;
    // Truncated in double precision, so exact beyond the 32-bit range too.
    if (NumberAndDigits(args, argc, result, ctx, &x, &p)) SetNumber(result, std::trunc(x * p) / p);
}

void FnROUND(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double x = 0, p = 1;
    if (NumberAndDigits(args, argc, result, ctx, &x, &p)) SetNumber(result, RoundHalfAway(x, p));
}

void FnROUNDDOWN(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double x = 0, p = 1;
    // Floor of the magnitude moves toward zero for either sign: -2.9 with 0 digits gives -2.
    if (NumberAndDigits(args, argc, result, ctx, &x, &p))
        SetNumber(result, std::copysign(std::floor(std::fabs(x) * p) / p, x));
}

void FnROUNDUP(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double x = 0, p = 1;
    // Ceiling of the magnitude moves away from zero for either sign: -2.1 with 0 digits gives -3.
    if (NumberAndDigits(args, argc, result, ctx, &x, &p))
        SetNumber(result, std::copysign(std::ceil(std::fabs(x) * p) / p, x));
}

void FnMROUND(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double x = 0, m = 0;
    if (!NumberArg(args, argc, 0, 0, result, ctx, &x) || !NumberArg(args, argc, 1, 0, result, ctx, &m)) return;
    // Number and multiple must not have opposite signs. A zero on either side passes this test,
    // and a zero multiple is caught next, before the division.
    if ((x < 0 && m > 0) || (x > 0 && m < 0)) {
        SetErrNum(result);
        return;
    }
    // The quotient is rounded to a whole count of multiples: 10 and 3 give 3.33, then 3, then 9.
    // With -10 and -3 the quotient is the same and the result is -9.
    if (m == 0) SetZero(result);
    else SetNumber(result, RoundHalfAway(x / m, 1) * m);
}

void FnODD(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    UnaryBody(args, argc, result, ctx, [](double x) {
        // Each branch rounds away from zero to an odd number: 2 gives ceil(0.5) * 2 + 1 = 3, and
        // -2 gives floor(-0.5) * 2 - 1 = -3. Zero takes the first branch and gives 1, and odd
        // input comes back unchanged.
        return x >= 0 ? std::ceil((x - 1) * 0.5) * 2 + 1 : std::floor((x + 1) * 0.5) * 2 - 1;
    });
}

void FnISO_CEILING(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double x = 0, s = 1;
    if (!NumberArg(args, argc, 0, 0, result, ctx, &x) || !NumberArg(args, argc, 1, 1, result, ctx, &s)) return;
    // The sign of s is ignored and rounding goes toward plus infinity: -4.3 with step 2 gives
    // ceil(-2.15) * 2 = -4. An omitted step is 1, while an explicit 0 gives 0 instead of a
    // division by zero.
    if (x == 0 || s == 0) SetZero(result);
    else SetNumber(result, std::ceil(x / std::fabs(s)) * std::fabs(s));
}

void FnMOD(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double x = 0, y = 0;
    if (!NumberArg(args, argc, 0, 0, result, ctx, &x) || !NumberArg(args, argc, 1, 0, result, ctx, &y)) return;
    // Flooring the quotient gives the remainder the sign of the divisor: -3 by 2 gives -3 + 4 = 1,
    // and 3 by -2 gives 3 - 4 = -1. std::fmod would follow the sign of x.
    if (y == 0) SetErrDivZero(result);
    else SetNumber(result, x - std::floor(x / y) * y);
}

void FnQUOTIENT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double x = 0, y = 0;
    if (!NumberArg(args, argc, 0, 0, result, ctx, &x) || !NumberArg(args, argc, 1, 0, result, ctx, &y)) return;
    // Truncation drops the fraction toward zero, so -7 by 2 gives -3, not the -4 that the floor in
    // FnMOD works with.
    if (y == 0) SetErrDivZero(result);
    else SetNumber(result, std::trunc(x / y));
}

void FnSIGN(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    UnaryBody(args, argc, result, ctx, [](double x) { return x > 0 ? 1.0 : x < 0 ? -1.0 : 0.0; });
}

void FnPOWER(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double x = 0, y = 0;
    if (!NumberArg(args, argc, 0, 0, result, ctx, &x) || !NumberArg(args, argc, 1, 0, result, ctx, &y)) return;
    // A zero base is settled before the zero exponent, so 0 to the power 0 is an error and not the
    // 1 that std::pow returns.
    if (x == 0) {
        if (y < 0) SetErrDivZero(result);
        else if (y == 0) SetErrNum(result);
        else SetZero(result);
        return;
    }
    if (y == 0) {
        SetNumber(result, 1);
        return;
    }
    // y is not zero here, so a magnitude below 1 means a fraction, and a negative base has no real
    // result for it, as with -4 to the power 0.5.
    if (x < 0 && std::fabs(y) < 1) {
        SetErrNum(result);
        return;
    }
    SetNumber(result, std::pow(x, y));
}

void FnLN(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    // Zero is included in the test because std::log would return minus infinity for it, not NAN.
    UnaryBody(args, argc, result, ctx, [](double x) { return x <= 0 ? NAN : std::log(x); });
}

void FnLOG(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double x = 0, b = 10;
    if (!NumberArg(args, argc, 0, 0, result, ctx, &x) || !NumberArg(args, argc, 1, 10, result, ctx, &b)) return;
    if (x <= 0) {
        SetErrNum(result);
        return;
    }
    double lb = std::log(b);
    // A base of 1 has logarithm 0 and would divide by zero. Otherwise the quotient changes the
    // base: 8 with base 2 gives 3.
    if (lb == 0) SetErrDivZero(result);
    else SetNumber(result, std::log(x) / lb);
}

void FnLOG10(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    UnaryBody(args, argc, result, ctx, [](double x) { return x <= 0 ? NAN : std::log10(x); });
}

void FnSQRT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    UnaryBody(args, argc, result, ctx, [](double x) { return x < 0 ? NAN : std::sqrt(x); });
}

void FnSQRTPI(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    UnaryBody(args, argc, result, ctx, [](double x) { return x < 0 ? NAN : std::sqrt(x * 3.141592653589793); });
}

void FnPI(CellValue*, i32, CellValue* result, const EvalContext*) { SetNumber(result, 3.141592653589793); }

void FnRADIANS(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    // Degrees to radians: 180 gives about 3.14159.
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
    // The limit applies to the magnitude, so both signs are cut off alike.
    UnaryBody(args, argc, result, ctx, [](double x) { return std::fabs(x) >= 134217728.0 ? NAN : 1 / std::cos(x); });
}
void FnSECH(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    UnaryBody(args, argc, result, ctx,
              [](double x) { return std::fabs(x) >= 134217728.0 ? NAN : 1 / std::cosh(x); });
}
