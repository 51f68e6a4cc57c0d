// Complex numbers given as texts: IMABS to IMTAN.
#include <cmath>

#include "functions/complex.h"
#include "functions/frame.h"
#include "functions/bodies.h"
#include "model/coercion.h"
#include "model/externsheets.h"
#include "model/sheetgrid.h"

namespace {

// A parsed complex number. A suffix of 0 stands for no unit letter, which Combine accepts beside
// either letter.
struct Complex {
    double re = 0;
    double im = 0;
    char16_t suffix = 0;
};

// Converts the argument to a text and parses it; the error lands in result.
i32 ReadComplex(CellValue* v, const EvalContext* ctx, CellValue* result) {
    // An error stays an error here rather than becoming its literal text.
    if (v->tag == ValArea || v->tag == ValRefList) DerefToValueOrArray(v, ctx);
    // Errors leave before the conversion to text, which would otherwise give them a text form to
    // be parsed.
    if (v->tag == ValError) {
        CopyValue(result, v);
        return 0;
    }
    if (v->tag == ValEmpty) SetString(v, u"");
    CoerceValue(v, ValString, ctx);
    if (v->tag != ValString) {
        CopyValue(result, v);
        return 0;
    }
    return 1;
}

// Reads v->text without testing the tag, so v must already be a string: ReadComplex ensures this
// for direct arguments, and Accumulate tests array elements itself.
i32 ParseArg(CellValue* v, CellValue* result, Complex* z) {
    if (!ParseComplex(v->text, &z->re, &z->im, &z->suffix)) {
        SetErrNum(result);
        return 0;
    }
    return 1;
}

i32 ReadOne(CellValue* args, const EvalContext* ctx, CellValue* result, Complex* z) {
    return ReadComplex(&args[0], ctx, result) && ParseArg(&args[0], result, z);
}

// Infinities and NaN become #NUM!, so an overflowing calculation does not reach a cell as a
// number.
void SetFiniteNumber(CellValue* result, double x) {
    if (!std::isfinite(x)) return SetErrNum(result);
    SetNumber(result, x);
}

// Handles the axes exactly and leaves the rest to atan2. With y = 0 and x = -2 the answer is pi,
// even when y is a negative zero, for which atan2 would give -pi. The origin has no angle, so
// callers deal with x = y = 0 beforehand.
double SafeAtan2(double y, double x) {
    if (x == 0) return y > 0 ? M_PI / 2 : -M_PI / 2;
    if (y == 0) return x > 0 ? 0.0 : M_PI;
    return std::atan2(y, x);
}

void SetZ(CellValue* result, double re, double im, char16_t suffix) { SetComplexResult(re, im, suffix, result); }

// The one-argument functions that map z to a complex value.
template <class F> void Unary(CellValue* args, CellValue* result, const EvalContext* ctx, F f) {
    Complex z;
    // On failure result already holds the error and f does not run.
    if (!ReadOne(args, ctx, result, &z)) return;
    // Nothing is returned from f, so f itself must set result on every path.
    f(z.re, z.im, z.suffix);
}

// Merges suffix s into the one in use. The first letter seen is kept, and later ones must equal
// it: "i", none, "i" is accepted, while "i" then "j" returns 0.
i32 Combine(char16_t* running, char16_t s) {
    if (s == 0) return 1;
    if (*running == 0) {
        *running = s;
        return 1;
    }
    return *running == s;
}

// Replaces a reference or text argument by the array of its values, one
// sheet and one area only; clip cuts an area to its sheet's last used row.
i32 ArgumentToArray(CellValue* v, const EvalContext* ctx, CellValue* result, bool clip) {
    // The outcome of this conversion is not tested here; the caller looks at the tag afterwards.
    if (v->tag == ValString) {
        CoerceValue(v, ValArray, ctx);
        return 1;
    }
    i32 book = ctx->workbook, sheet = ctx->sheet;
    Area area{};
    if (v->tag == ValArea) {
        area = *v->area;
    } else {
        // What is left must be a reference list, since v->refs is read without a test. The caller
        // lets only texts, areas and lists in.
        SheetSpan span{ctx->workbook, 0, 0, 0};
        if (!ResolveExternSheet(i32(v->refs->externSheet), &span)) {
            SetErrRef(result);
            return 0;
        }
        // Several areas, or one area across several sheets, do not form a single array.
        if (v->refs->areas.count != 1 || span.firstSheet != span.lastSheet) {
            SetErrValue(result);
            return 0;
        }
        book = span.book;
        sheet = span.firstSheet;
        area = *v->refs->areas.data[0];
    }
    NormalizeArea(&area);
    // A sheet without a cell grid (a chart sheet) holds no numbers.
    SheetGrid* g = GridOfSheet(book, sheet);
    if (g == nullptr) {
        SetErrValue(result);
        return 0;
    }
    if (clip) {
        // For a whole column, rows 0 to 1048575, on a sheet whose last used row is 9, only rows 0
        // to 9 are turned into array elements.
        i32 rows[2] = {area.firstRow, area.lastRow};
        ClipSpanToLastUsedRow(g, rows);
        area.lastRow = rows[1];
        // The area lies wholly below the used rows. The slot is left empty and still counts as a
        // success, and the caller skips it.
        if (area.lastRow < area.firstRow) {
            ClearValue(v);
            return 1;
        }
    }
    AreaToArray(v, book, sheet, &area);
    return 1;
}

// Sums or multiplies all arguments, keeping the running value in re and im and the common unit
// letter in suffix. Numbers, complex texts, references and arrays may be mixed; the first error
// met ends the work and becomes the result.
void Accumulate(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, bool product) {
    if (argc < 1) return SetErrNA(result);
    // Starts from the neutral value, 1 for a product and 0 for a sum.
    double re = product ? 1 : 0, im = 0;
    char16_t suffix = 0;
    bool seen = false;
    // A real factor scales both parts, whereas a real addend changes only the real one.
    auto number = [&](double x) {
        if (product) {
            re *= x;
            im *= x;
        } else {
            re += x;
        }
        seen = true;
    };
    for (i32 i = 0; i < argc; i++) {
        CellValue* v = &args[i];
        // An empty argument is skipped in both modes, unlike an empty element inside an array,
        // which counts as 0 in a product.
        if (v->tag == ValEmpty) continue;
        if (v->tag == ValNumber) {
            number(v->number);
            continue;
        }
        if (v->tag == ValError) return CopyValue(result, v);
        if (v->tag == ValString || v->tag == ValArea || v->tag == ValRefList) {
            // Only sums are clipped. Empty cells add nothing to a sum, but in a product each is a
            // factor 0, so cutting them off would change the result.
            if (!ArgumentToArray(v, ctx, result, !product)) return;
            // The area was clipped away completely.
            if (v->tag == ValEmpty) continue;
        }
        // Catches what could not be made an array, such as a boolean given directly.
        if (v->tag != ValArray) return SetErrValue(result);
        for (i32 k = 0; k < v->array->elements.count; k++) {
            CellValue* e = v->array->elements.data[k];
            if (e->tag == ValEmpty) {
                if (product) number(0);
                continue;
            }
            if (e->tag == ValNumber) {
                number(e->number);
            } else if (e->tag == ValString) {
                Complex z;
                if (!ParseArg(e, result, &z)) return;
                if (!Combine(&suffix, z.suffix)) return SetErrValue(result);
                if (product) {
                    // The new real part waits in r because the imaginary part still needs the old
                    // one. A running 1+2i times 3+4i gives r = 3 - 8 = -5 and im = 6 + 4 = 10.
                    double r = z.re * re - z.im * im;
                    im = z.re * im + z.im * re;
                    re = r;
                } else {
                    re += z.re;
                    im += z.im;
                }
                seen = true;
            } else if (e->tag == ValError) {
                return CopyValue(result, e);
            } else {
                return SetErrValue(result);
            }
        }
    }
    // Nothing but empties was found, so the starting value must not pass for a result.
    if (!seen) return SetErrNA(result);
    SetZ(result, re, im, suffix);
}

// The reciprocal forms share one shape: a zero denominator is #NUM!.
template <class F> void Reciprocal(CellValue* args, CellValue* result, const EvalContext* ctx, F f) {
    Unary(args, result, ctx, [&](double a, double b, char16_t s) {
        double re = 0, im = 0;
        // f returns false when its denominator is zero, and its outputs are then not used.
        if (!f(a, b, &re, &im)) return SetErrNum(result);
        SetZ(result, re, im, s);
    });
}

}  // namespace

void FnIMABS(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    // The modulus: 3+4i gives 5. Squares that overflow end as #NUM! through SetFiniteNumber.
    Unary(args, result, ctx, [&](double a, double b, char16_t) { SetFiniteNumber(result, std::sqrt(b * b + a * a)); });
}

void FnIMAGINARY(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    Unary(args, result, ctx, [&](double, double b, char16_t) { SetFiniteNumber(result, b); });
}

void FnIMREAL(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    Unary(args, result, ctx, [&](double a, double, char16_t) { SetFiniteNumber(result, a); });
}

void FnIMARGUMENT(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    Unary(args, result, ctx, [&](double a, double b, char16_t) {
        // Zero has no angle, and SafeAtan2 must not be asked for one.
        if (a == 0 && b == 0) return SetErrDivZero(result);
        SetFiniteNumber(result, SafeAtan2(b, a));
    });
}

void FnIMCONJUGATE(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    Unary(args, result, ctx, [&](double a, double b, char16_t s) { SetZ(result, a, -b, s); });
}

void FnIMEXP(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    Unary(args, result, ctx,
          [&](double a, double b, char16_t s) { SetZ(result, std::cos(b) * std::exp(a), std::sin(b) * std::exp(a), s); });
}

namespace {
// The natural logarithm has ln|z| as its real part and the angle as its imaginary part; scale
// turns it into another base. It is 1/ln 10 for IMLOG10, so 100 gives about 4.605 * 0.4343 = 2,
// and 1/ln 2 for IMLOG2.
void Logarithm(CellValue* args, CellValue* result, const EvalContext* ctx, double scale) {
    Unary(args, result, ctx, [&](double a, double b, char16_t s) {
        // The logarithm of zero does not exist.
        if (a == 0 && b == 0) return SetErrNum(result);
        double re = std::log(std::sqrt(b * b + a * a)), im = SafeAtan2(b, a);
        if (scale != 1) {
            re *= scale;
            im *= scale;
        }
        SetZ(result, re, im, s);
    });
}
}  // namespace

void FnIMLN(CellValue* args, i32, CellValue* result, const EvalContext* ctx) { Logarithm(args, result, ctx, 1); }
void FnIMLOG10(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    Logarithm(args, result, ctx, 0.43429448190325176);
}
void FnIMLOG2(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    Logarithm(args, result, ctx, 1.4426950408889634);
}

// The trigonometric and hyperbolic bodies split the function of a+bi into real functions of a and
// b; here sin(a+bi) = sin a cosh b + i cos a sinh b.
void FnIMSIN(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    Unary(args, result, ctx, [&](double a, double b, char16_t s) {
        SetZ(result, std::cosh(b) * std::sin(a), std::sinh(b) * std::cos(a), s);
    });
}

void FnIMCOS(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    Unary(args, result, ctx, [&](double a, double b, char16_t s) {
        SetZ(result, std::cos(a) * std::cosh(b), -(std::sinh(b) * std::sin(a)), s);
    });
}

void FnIMSINH(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    Unary(args, result, ctx, [&](double a, double b, char16_t s) {
        SetZ(result, std::cos(b) * std::sinh(a), std::sin(b) * std::cosh(a), s);
    });
}

void FnIMCOSH(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    Unary(args, result, ctx, [&](double a, double b, char16_t s) {
        SetZ(result, std::cos(b) * std::cosh(a), std::sin(b) * std::sinh(a), s);
    });
}

void FnIMTAN(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    Reciprocal(args, result, ctx, [](double a, double b, double* re, double* im) {
        // The double-angle form lets both parts share one real denominator, which is twice the
        // squared modulus of cos z.
        double d = std::cos(2 * a) + std::cosh(2 * b);
        if (d == 0) return false;
        *re = std::sin(2 * a) * (1 / d);
        *im = std::sinh(2 * b) * (1 / d);
        return true;
    });
}

void FnIMCOT(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    Reciprocal(args, result, ctx, [](double a, double b, double* re, double* im) {
        // Twice the squared modulus of sin z. At z = 0 it is 1 - 1 = 0, so the cotangent of zero
        // is #NUM!.
        double d = std::cosh(2 * b) - std::cos(2 * a);
        if (d == 0) return false;
        *re = std::sin(2 * a) * (1 / d);
        *im = -(std::sinh(2 * b) * (1 / d));
        return true;
    });
}

void FnIMCSC(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    Reciprocal(args, result, ctx, [](double a, double b, double* re, double* im) {
        // 1/sin z is the conjugate of sin z over its squared modulus. Since d is twice that
        // modulus squared, the parts carry the factors 2 and -2.
        double d = std::cosh(2 * b) - std::cos(2 * a);
        if (d == 0) return false;
        *re = (1 / d) * std::cosh(b) * std::sin(a) * 2;
        *im = (1 / d) * std::sinh(b) * std::cos(a) * -2;
        return true;
    });
}

void FnIMSEC(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    Reciprocal(args, result, ctx, [](double a, double b, double* re, double* im) {
        // The squared modulus of cos z, without the doubling used for the cosecant, so the parts
        // below need no factor 2.
        double d = std::sinh(b) * std::sinh(b) + std::cos(a) * std::cos(a);
        if (d == 0) return false;
        *re = (1 / d) * std::cosh(b) * std::cos(a);
        *im = (1 / d) * std::sinh(b) * std::sin(a);
        return true;
    });
}

void FnIMCSCH(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    Reciprocal(args, result, ctx, [](double a, double b, double* re, double* im) {
        // The squared modulus of sinh z, which is 0 at z = 0 and gives #NUM! there.
        double d = std::sin(b) * std::sin(b) + std::sinh(a) * std::sinh(a);
        if (d == 0) return false;
        *re = (1 / d) * std::cos(b) * std::sinh(a);
        *im = -((1 / d) * std::sin(b) * std::cosh(a));
        return true;
    });
}

void FnIMSECH(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    Reciprocal(args, result, ctx, [](double a, double b, double* re, double* im) {
        // The squared modulus of cosh z; at z = 0 it is 1 and the result is 1.
        double d = std::cos(b) * std::cos(b) + std::sinh(a) * std::sinh(a);
        if (d == 0) return false;
        *re = (1 / d) * std::cos(b) * std::cosh(a);
        *im = -((1 / d) * std::sin(b) * std::sinh(a));
        return true;
    });
}

void FnIMSQRT(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    Unary(args, result, ctx, [&](double a, double b, char16_t s) {
        // Values on the axes are solved without angles, so no rounding noise appears in a part
        // that should be 0: 4 gives 2, and -4 gives 2i.
        if (b == 0 && a >= 0) return SetZ(result, std::sqrt(a), 0, s);
        if (b == 0) return SetZ(result, 0, std::sqrt(-a), s);
        if (a == 0) {
            // For a purely imaginary value both parts have the same size: 8i gives 2+2i, and -8i
            // gives 2-2i.
            double m = std::sqrt(std::fabs(b) * 0.5);
            return SetZ(result, m, b < 0 ? -m : m, s);
        }
        // Elsewhere the angle is halved and the root of the modulus taken: 3+4i has modulus 5, and
        // the result is 2+i up to rounding.
        double t = std::atan2(b, a) * 0.5, r = std::sqrt(std::sqrt(b * b + a * a));
        SetZ(result, std::cos(t) * r, std::sin(t) * r, s);
    });
}

void FnIMPOWER(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    Complex z;
    if (!ReadComplex(&args[0], ctx, result)) return;
    if (!ParseArg(&args[0], result, &z)) return;
    // The exponent is converted only after the base has been parsed, so when both are bad the
    // error of the base is the one reported.
    CoerceValue(&args[1], ValNumber, ctx);
    if (args[1].tag != ValNumber) return CopyValue(result, &args[1]);
    double n = args[1].number;
    // Zero is handled apart because it has no angle for the polar form below; 0 to the power 0 is
    // #NUM!.
    if (z.re == 0 && z.im == 0) {
        if (n == 0) return SetErrNum(result);
        return SetString(result, u"0");
    }
    // The modulus is raised to n and the angle multiplied by n: 3+4i with n = 2 gives modulus 25
    // and twice the angle, that is -7+24i up to rounding.
    double r = std::pow(std::sqrt(z.im * z.im + z.re * z.re), n), t = SafeAtan2(z.im, z.re) * n;
    SetZ(result, std::cos(t) * r, std::sin(t) * r, z.suffix);
}

namespace {
// Both arguments are converted before either is parsed, so an error value in the second one wins
// over an unreadable text in the first.
i32 ReadPair(CellValue* args, const EvalContext* ctx, CellValue* result, Complex* x, Complex* y) {
    if (!ReadComplex(&args[0], ctx, result) || !ReadComplex(&args[1], ctx, result)) return 0;
    return ParseArg(&args[0], result, x) && ParseArg(&args[1], result, y);
}
}  // namespace

void FnIMDIV(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    Complex x, y;
    if (!ReadPair(args, ctx, result, &x, &y)) return;
    char16_t s = x.suffix;
    if (!Combine(&s, y.suffix)) return SetErrNum(result);
    // Multiplying by the conjugate of y makes the denominator real: -5+10i over 3+4i has q = 25
    // and gives 25/25 = 1 and 50/25 = 2, that is 1+2i.
    double q = y.im * y.im + y.re * y.re;
    if (q == 0) return SetErrNum(result);
    double k = 1 / q;
    SetZ(result, (y.im * x.im + y.re * x.re) * k, (y.re * x.im - y.im * x.re) * k, s);
}

void FnIMSUB(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    Complex x, y;
    if (!ReadPair(args, ctx, result, &x, &y)) return;
    char16_t s = x.suffix;
    // s starts as the letter of x and takes that of y when x has none, so the difference keeps
    // whichever letter was given.
    if (!Combine(&s, y.suffix)) return SetErrValue(result);
    SetZ(result, x.re - y.re, x.im - y.im, s);
}

void FnIMSUM(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    Accumulate(args, argc, result, ctx, false);
}

// The true flag selects multiplication, which also keeps the areas unclipped, so an empty cell in
// a range makes the product 0.
void FnIMPRODUCT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    Accumulate(args, argc, result, ctx, true);
}
