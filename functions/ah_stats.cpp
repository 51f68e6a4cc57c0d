// Averages, counts, deviation statistics, FREQUENCY, GCD and AND.
#include <cmath>

#include "foundation/arrays.h"
#include "functions/args.h"
#include "functions/bodies.h"
#include "functions/refs.h"
#include "functions/valuewalk.h"
#include "model/externsheets.h"
#include "model/sheet.h"
#include "model/workbook.h"
#include "numeric/statistics.h"

namespace {

// AVERAGE, AVEDEV, DEVSQ, GEOMEAN and HARMEAN share this policy, so a change here affects all
// five.
constexpr WalkPolicy AveragePolicy{DirectToNumber, 0, 0, 0, 0};
constexpr WalkPolicy AverageAPolicy{DirectToNumber, 1, 1, 0, 0};

// State for one walk over the arguments. n counts the values seen, and m is a mean, a sum or a
// truth flag depending on the visitor. M is used only by VisitWelford, for the sum of squared
// deviations.
struct Running {
    i32 n;
    double m, M;
};

// Moves the mean by a share of each new value's distance from it, so no large total builds up. The
// values 2, 4, 9 give 2, 3, 5. Like the other visitors it returns 1 to go on; one that returns 0
// has put an error in result.
i32 VisitMean(double x, void* p, CellValue*) {
    Running* r = static_cast<Running*>(p);
    ++r->n;
    r->m = (x - r->m) / r->n + r->m;
    return 1;
}

// Leaves the total in m, so the caller has to divide by n.
i32 VisitSum(double x, void* p, CellValue*) {
    Running* r = static_cast<Running*>(p);
    r->m += x;
    ++r->n;
    return 1;
}

i32 VisitWelford(double x, void* p, CellValue*) {
    Running* r = static_cast<Running*>(p);
    ++r->n;
    // The distance is taken before the mean moves, and the product below uses it together with the
    // distance after the move. For 2, 4, 9 the sum M goes 0, 2, 26, which equals 9 + 1 + 16 around
    // the mean 5.
    double d = x - r->m;
    r->m = d / r->n + r->m;
    r->M = (x - r->m) * d + r->M;
    return 1;
}

i32 VisitLogMean(double x, void* p, CellValue* result) {
    // Written as a negated test so that a NaN is refused along with zero and negative numbers,
    // none of which may reach the logarithm.
    if (!(x > 0)) {
        SetErrNum(result);
        return 0;
    }
    Running* r = static_cast<Running*>(p);
    ++r->n;
    // Averaging logarithms avoids the product of all the values, which could overflow.
    r->m = (std::log(x) - r->m) / r->n + r->m;
    return 1;
}

i32 VisitReciprocalMean(double x, void* p, CellValue* result) {
    // Zero would divide by zero below, and negative values are refused as well.
    if (!(x > 0)) {
        SetErrNum(result);
        return 0;
    }
    Running* r = static_cast<Running*>(p);
    ++r->n;
    r->m = (1 / x - r->m) / r->n + r->m;
    return 1;
}

i32 VisitCollect(double x, void* p, CellValue* result) {
    if (!DoubleArrayAppend(static_cast<DoubleArray*>(p), x)) {
        SetErrNum(result);
        return 0;
    }
    return 1;
}

i32 VisitAnd(double x, void* p, CellValue*) {
    Running* r = static_cast<Running*>(p);
    ++r->n;
    // The flag starts at 1 and can only fall to 0. The walk goes on after a FALSE, so an error in
    // a later argument still comes out.
    if (x == 0) r->m = 0;
    return 1;
}

}  // namespace

void FnAVERAGE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    Running r{};
    if (!WalkArgumentValues(args, argc, ctx, AveragePolicy, VisitMean, &r, result)) return;
    // No numbers at all is #DIV/0!, not an average of 0.
    if (r.n == 0) return SetErrDivZero(result);
    SetNumber(result, r.m);
}

void FnAVERAGEA(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    Running r{};
    if (!WalkArgumentValues(args, argc, ctx, AverageAPolicy, VisitSum, &r, result)) return;
    if (r.n == 0) return SetErrDivZero(result);
    SetNumber(result, r.m / r.n);
}

void FnAVEDEV(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    DoubleArray v{};
    // Failure does not return at once, because the array may already hold values and has to be
    // cleared at the end on every path.
    if (WalkArgumentValues(args, argc, ctx, AveragePolicy, VisitCollect, &v, result)) {
        if (v.count == 0) SetErrNum(result);
        else {
            double s = 0;
            for (i32 i = 0; i < v.count; ++i) s += v.data[i];
            // The mean must be known before any deviation can be taken, which is why the values
            // are collected first. For 2, 4, 9 the mean is 5 and the deviations 3, 1, 4 average to
            // about 2.667.
            double w = 1.0 / v.count, m = w * s, d = 0;
            for (i32 i = 0; i < v.count; ++i) d += std::fabs(v.data[i] - m);
            SetNumber(result, w * d);
        }
    }
    DoubleArrayClear(&v, 1);
}

void FnDEVSQ(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    Running r{};
    if (!WalkArgumentValues(args, argc, ctx, AveragePolicy, VisitWelford, &r, result)) return;
    if (r.n == 0) return SetErrNum(result);
    // The sum of squared deviations is the result itself and is not divided by the count.
    SetNumber(result, r.M);
}

void FnGEOMEAN(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    Running r{};
    if (!WalkArgumentValues(args, argc, ctx, AveragePolicy, VisitLogMean, &r, result)) return;
    if (r.n == 0) return SetErrNum(result);
    // Turns the mean logarithm back into a value: 2 and 8 give the logarithm of 4, hence 4.
    SetNumber(result, std::exp(r.m));
}

void FnHARMEAN(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    Running r{};
    if (!WalkArgumentValues(args, argc, ctx, AveragePolicy, VisitReciprocalMean, &r, result)) return;
    if (r.n == 0) return SetErrNA(result);
    // The result is the reciprocal of the mean reciprocal. For 2 and 6 the mean of 1/2 and 1/6 is
    // 1/3, giving 3.
    SetNumber(result, 1 / r.m);
}

void FnAND(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    constexpr WalkPolicy policy{DirectToBoolean, 0, 1, 1, 0};
    // m has to start at 1, since VisitAnd only ever lowers it. The count tells a true result from
    // a walk that met no values, which is #VALUE!.
    Running r{0, 1, 0};
    if (!WalkArgumentValues(args, argc, ctx, policy, VisitAnd, &r, result)) return;
    if (r.n == 0) return SetErrValue(result);
    SetBoolean(result, r.m != 0);
}

void FnCOUNT(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { CountArgumentValues(a, n, r, c, 0); }
void FnCOUNTA(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { CountArgumentValues(a, n, r, c, 1); }


// Counts the rows beyond the last used one by arithmetic instead of reading them. If A1:B100 is
// cut to 10 rows with 3 empty cells among them, the result is 200 - 20 + 3 = 183.
void FnCOUNTBLANK(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 1) return SetErrRef(result);
    i32 book, sheet;
    Area a;
    if (!OneAreaReference(&args[0], ctx, &book, &sheet, &a, result, ErrRef)) return;
    // The sizes are computed as doubles because a whole sheet has 1048576 * 16384 cells, more than
    // 32 bits can hold.
    double whole = (double(a.lastRow) - a.firstRow + 1) * (double(a.lastColumn) - a.firstColumn + 1);
    Area limited = LimitedArea(book, sheet, a);
    double kept = (double(limited.lastRow) - limited.firstRow + 1) * (double(limited.lastColumn) - limited.firstColumn + 1);
    CellValue arr{};
    AreaToArray(&arr, book, sheet, &limited);
    if (arr.tag != ValArray) {
        // The swap moves the error into result, and arr, cleared just after, takes whatever result
        // held.
        if (arr.tag == ValError) SwapValues(result, &arr);
        else SetErrValue(result);
        ClearValue(&arr);
        return;
    }
    i32 empty = 0;
    for (i32 i = 0; i < arr.array->elements.count; ++i) empty += arr.array->elements.data[i]->tag == ValEmpty;
    ClearValue(&arr);
    SetNumber(result, whole - kept + empty);
}

namespace {

// Pairs the two arguments by position and computes the covariance in one pass. sample selects the
// divisor n - 1 instead of n.
void Covariance(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, i32 sample) {
    if (argc < 2) return SetErrValue(result);
    for (i32 k = 0; k < 2; ++k) {
        if (args[k].tag == ValEmpty) return SetErrValue(result);
        CoerceValue(&args[k], ValArray, ctx);
        if (args[k].tag != ValArray) return CopyValue(result, &args[k]);
    }
    CellValueArray* x = &args[0].array->elements;
    CellValueArray* y = &args[1].array->elements;
    // Only the element counts are compared, so a row of six pairs with a 2 by 3 block in storage
    // order.
    if (x->count != y->count) return SetErrNA(result);
    i32 n = 0;
    double mx = 0, my = 0, c = 0;
    for (i32 i = 0; i < x->count; ++i) {
        const CellValue* a = x->data[i];
        const CellValue* b = y->data[i];
        // Errors are tested before the kind, otherwise the skip below would swallow them. A pair
        // with one side that is no number is dropped whole, which keeps the two means on the same
        // set of pairs.
        if (a->tag == ValError) return CopyValue(result, a);
        if (b->tag == ValError) return CopyValue(result, b);
        if (a->tag != ValNumber || b->tag != ValNumber) continue;
        ++n;
        // dx uses the x mean from before this pair, while the product below uses the y mean after
        // it; changing either breaks the sum. For (1, 2) and (3, 6) c ends at (6 - 4) * 2 = 4, so
        // the population result is 2 and the sample result 4.
        double w = 1.0 / n, dx = a->number - mx;
        mx = w * dx + mx;
        my = (b->number - my) * w + my;
        c = (b->number - my) * dx + c;
    }
    if (sample) {
        // With a single pair the divisor n - 1 would be 0.
        if (n < 2) return SetErrDivZero(result);
        SetNumber(result, c / (n - 1));
    } else {
        if (n == 0) return SetErrDivZero(result);
        SetNumber(result, c / n);
    }
}

}  // namespace

void FnCOVAR(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { Covariance(a, n, r, c, 0); }
void FnCOVARIANCE_P(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { Covariance(a, n, r, c, 0); }
void FnCOVARIANCE_S(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { Covariance(a, n, r, c, 1); }

namespace {

// The numbers of a reference or array argument of FREQUENCY into out; 0
// with the error in result.
i32 FrequencyNumbers(CellValue* a, const EvalContext* ctx, DoubleArray* out, CellValue* result) {
    constexpr WalkPolicy policy{DirectRefused, 0, 0, 0, 0};
    // The count of 1 limits the walk to the argument a points at.
    return WalkArgumentValues(a, 1, ctx, policy, VisitCollect, out, result);
}

}  // namespace

// Returns a column with one more row than there are bins, in the order the bins were given. Once
// both lists exist, errors are recorded in ok and the function runs on to the end, where the lists
// are cleared.
void FnFREQUENCY(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 2) return SetErrValue(result);
    CellValue* binsArg = &args[1];
    // An error value given directly as the bins becomes #VALUE!, unlike one given as the data,
    // which is passed on.
    if (binsArg->tag == ValString || binsArg->tag == ValBoolean || binsArg->tag == ValError ||
        binsArg->tag == ValEmpty)
        return SetErrValue(result);
    DoubleArray bins{}, data{};
    if (!FrequencyNumbers(binsArg, ctx, &bins, result)) {
        DoubleArrayClear(&bins, 1);
        return;
    }
    // Bins without any number act as the single bin 0, so the result has two rows.
    if (bins.count == 0) DoubleArrayAppend(&bins, 0.0);
    CellValue* dataArg = &args[0];
    i32 ok = 1;
    if (dataArg->tag == ValString || dataArg->tag == ValBoolean || dataArg->tag == ValEmpty) {
        SetErrValue(result);
        ok = 0;
    } else if (dataArg->tag == ValError) {
        CopyValue(result, dataArg);
        ok = 0;
    } else {
        ok = FrequencyNumbers(dataArg, ctx, &data, result);
    }
    if (ok) {
        i32 b = bins.count;
        // Counts per row; the last row takes values above every bin.
        IntArray counts{};
        for (i32 k = 0; k <= b; ++k) IntArrayAppend(&counts, 0);
        // The appends above are not tested one by one; a failed one shows up here as a short
        // count.
        if (counts.count != b + 1) {
            SetErrNum(result);
        } else {
            for (i32 i = 0; i < data.count; ++i) {
                double x = data.data[i];
                i32 best = -1;
                // Picks the smallest bin that is not below x, so the bins need no sorting. The
                // strict comparison gives a repeated bin's values to its first occurrence. With
                // bins 10, 5, 10 the value 7 goes to row 0 and 12 goes to the extra row 3.
                for (i32 k = 0; k < b; ++k)
                    if (x <= bins.data[k] && (best < 0 || bins.data[k] < bins.data[best])) best = k;
                ++counts.data[best < 0 ? b : best];
            }
            SetEmptyArray(result, u32(b + 1), 1);
            for (i32 k = 0; k <= b; ++k) {
                CellValue* e = NewCellValue();
                // Leaving early makes the array too short, which the count test after the loop
                // turns into #NUM!.
                if (e == nullptr) break;
                SetNumber(e, counts.data[k]);
                CellValueArrayAppend(&result->array->elements, e);
            }
            if (result->array->elements.count != b + 1) SetErrNum(result);
        }
        IntArrayClear(&counts, 1);
    }
    DoubleArrayClear(&bins, 1);
    DoubleArrayClear(&data, 1);
}

namespace {

// g starts at 0 because the greatest common divisor of 0 and x is x, so 24 and then 36 give 24 and
// then 12. seen tells a real result of 0 from arguments without any number.
struct GcdState {
    double g;
    i32 seen;
};

// A number of GCD; 0 with #NUM! for a negative one.
i32 GcdNumber(GcdState* s, double x, CellValue* result) {
    // The negated test refuses a NaN too.
    if (!(x >= 0)) {
        SetErrNum(result);
        return 0;
    }
    s->g = Gcd(s->g, x);
    s->seen = 1;
    return 1;
}

// An element of a converted reference or of an array.
i32 GcdElement(GcdState* s, const CellValue* e, CellValue* result, const EvalContext* ctx) {
    switch (e->tag) {
        case ValNumber: return GcdNumber(s, e->number, result);
        case ValString: {
            CellValue t{};
            CopyValue(&t, e);
            CoerceValue(&t, ValNumber, ctx);
            i32 ok = t.tag == ValNumber;
            if (!ok) {
                if (t.tag == ValError) SwapValues(result, &t);
                else SetErrValue(result);
            }
            ClearValue(&t);
            return ok;
        }
        case ValBoolean: SetErrValue(result); return 0;
        case ValError: CopyValue(result, e); return 0;
        // Empty elements are passed over without setting seen.
        default: return 1;
    }
}

}  // namespace

void FnGCD(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    GcdState s{0, 0};
    for (i32 i = 0; i < argc; ++i) {
        CellValue* a = &args[i];
        switch (a->tag) {
            // An empty argument is skipped, so only empty arguments lead to #N/A at the end.
            case ValEmpty: break;
            case ValNumber:
                if (!GcdNumber(&s, a->number, result)) return;
                break;
            case ValString: {
                double x;
                // Text given directly is converted and, when it reads as a number, counts like
                // one.
                if (!NumberArgument(args, i, result, ctx, &x) || !GcdNumber(&s, x, result)) return;
                break;
            }
            case ValBoolean: return SetErrValue(result);
            case ValError: return CopyValue(result, a);
            case ValArray:
                for (i32 k = 0; k < a->array->elements.count; ++k)
                    if (!GcdElement(&s, a->array->elements.data[k], result, ctx)) return;
                break;
            case ValArea:
            case ValRefList: {
                i32 book, sheet;
                Area area;
                if (!OneAreaReference(a, ctx, &book, &sheet, &area, result, ErrValue)) return;
                Area limited = LimitedArea(book, sheet, area);
                CellValue arr{};
                AreaToArray(&arr, book, sheet, &limited);
                // The conversion can yield something other than an array. An error is moved into
                // result, and arr is cleared before leaving.
                if (arr.tag != ValArray) {
                    if (arr.tag == ValError) SwapValues(result, &arr);
                    else SetErrValue(result);
                    ClearValue(&arr);
                    return;
                }
                i32 ok = 1;
                // The loop stops through ok instead of returning, so the temporary array is
                // cleared before the error is reported.
                for (i32 k = 0; k < arr.array->elements.count && ok; ++k)
                    ok = GcdElement(&s, arr.array->elements.data[k], result, ctx);
                ClearValue(&arr);
                if (!ok) return;
                break;
            }
            default: break;
        }
    }
    if (!s.seen) return SetErrNA(result);
    SetNumber(result, s.g);
}
