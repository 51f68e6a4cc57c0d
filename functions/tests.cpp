// Hypothesis tests: CHITEST (chi-squared over observed and expected ranges),
// FTEST (the two-tailed F-test of two variances), TTEST (Student's t for
// two samples) and ZTEST (the one-tailed z-test of a sample mean), with their
// dotted names.
#include <algorithm>
#include <cmath>

#include "foundation/arrays.h"
#include "functions/args.h"
#include "functions/arrays.h"
#include "functions/bodies.h"
#include "functions/frame.h"
#include "functions/numberwalk.h"
#include "functions/refs.h"
#include "functions/walks.h"
#include "model/coercion.h"
#include "numeric/distributions.h"
#include "numeric/statistics.h"

namespace {

// Turns samples held in cells or arrays into a probability. The bodies coerce their arguments in
// place, refuse wrong shapes or too few numbers, gather sums over the numeric elements, and hand
// the statistic to a distribution function. Argument and gathering helpers mostly return 1 to go
// on and 0 once the error is in result, so their callers simply return. An array with a tail
// stores its last row once for tailRows rows; it takes a separate route that folds that row's
// terms instead of indexing every place. The dotted names share the same code.
i32 ChiArgument(CellValue* a, const EvalContext* ctx, CellValue* result) {
    switch (a->tag) {
        case ValNumber: SetErrNA(result); return 0;
        case ValString:
        case ValBoolean: SetErrValue(result); return 0;
        case ValError: CopyValue(result, a); return 0;
        case ValRefList:
        case ValArea:
            // The coercion rewrites the argument in place, so its tag must be read again: a
            // reference may have become an array, an error or something else, and only the array
            // goes on.
            CoerceValue(a, ValArray, ctx);
            if (a->tag != ValArray) {
                if (a->tag == ValError)
                    CopyValue(result, a);
                else
                    SetErrValue(result);
                return 0;
            }
            return 1;
        case ValArray: return 1;
        default: SetErrNA(result); return 0;
    }
}

// Returns 1 when it has copied an error to result, the reverse of ChiArgument, where 0 means that.
// The row of a tail is stored once, so scanning the stored elements covers all its repeats.
i32 FirstErrorElement(const CellValue* arr, CellValue* result) {
    const CellValueArray* e = &arr->array->elements;
    for (i32 i = 0; i < e->count; ++i)
        if (e->data[i]->tag == ValError) {
            CopyValue(result, e->data[i]);
            return 1;
        }
    return 0;
}

// The degrees of freedom of CHITEST over rows x columns.
i32 ChiSquareFreedom(u32 rows, u32 columns) {
    // Converting to signed first keeps 0 - 1 at -1 instead of a huge unsigned number. Each factor
    // is at least 1, so a single row keeps the freedom of its columns: 1 x 5 gives 4 * 1 = 4, and
    // 3 x 4 gives 3 * 2 = 6.
    const i32 r = i32(rows), c = i32(columns);
    return (c - 1 > 1 ? c - 1 : 1) * (r - 1 > 1 ? r - 1 : 1);
}

// CHITEST over arrays of one shape, one with a tail and neither with an
// error: the tail's row of terms once for each of its rows.
void ChiSquareOverTail(CellValue* args, CellValue* result) {
    AlignedRows rows{};
    if (!AlignArrayRows(&args[0], &args[1], &rows, result)) return;
    DoubleArray terms{};
    double chi = 0;
    i64 used = 0;
    // The first pass only looks for an expected value of 0 beside a number, so #DIV/0! is settled
    // before the second pass divides or stores anything.
    for (i32 pass = 0; pass < 2; ++pass)
        for (u32 r = 0; r < rows.Made(); ++r)
            for (u32 c = 0; c < rows.columns; ++c) {
                const CellValue* x = ArrayElement(&args[0], r, c);
                const CellValue* e = ArrayElement(&args[1], r, c);
                if (x->tag != ValNumber || e->tag != ValNumber) continue;
                if (pass == 0) {
                    if (e->number != 0) continue;
                    DoubleArrayClear(&terms, 1);
                    return SetErrDivZero(result);
                }
                const double term = std::pow(x->number - e->number, 2) / e->number;
                ++used;
                // Held rows count once and go straight into chi. The rows after them stand for the
                // repeated tail, so their terms are kept for the fold below.
                if (r < rows.held)
                    chi += term;
                else if (!DoubleArrayAppend(&terms, term)) {
                    DoubleArrayClear(&terms, 1);
                    return SetErrNum(result);
                }
            }
    i64 n = 0;
    // chi goes in by address already holding the held rows' sum, so the fold must come after the
    // loops. The terms are released before its outcome is tested, which covers both ways out.
    const i32 folded = FoldTailRows(TailSum, terms.data, terms.count, rows.tailRows, &chi, &n);
    DoubleArrayClear(&terms, 1);
    if (!folded) return RefuseArray(result);
    // No place had a number on both sides, so there is no statistic to look up.
    if (used == 0) return SetErrDivZero(result);
    SetNumber(result, ChiSquareUpperTail(chi, ChiSquareFreedom(args[0].array->rows, args[0].array->columns)));
}

} // namespace

void FnCHITEST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 2) return SetErrNA(result);
    if (!ChiArgument(&args[0], ctx, result) || !ChiArgument(&args[1], ctx, result)) return;
    const ValueMatrix* a = args[0].array;
    const ValueMatrix* b = args[1].array;
    // Both dimensions have to agree, not just the number of places: 2 x 3 against 3 x 2 is #N/A.
    // This comes before the search for errors, so a wrong shape wins over an error element.
    if (a->rows != b->rows || a->columns != b->columns) return SetErrNA(result);
    if (FirstErrorElement(&args[0], result) || FirstErrorElement(&args[1], result)) return;
    // The loops below use one index for both arrays, which needs equal shapes and every place
    // stored. A tail breaks the second condition, so such arrays leave here.
    if (a->tailRows || b->tailRows) return ChiSquareOverTail(args, result);
    i32 n = a->elements.count;
    // A zero expected value matters only where the observed value is a number too; beside text or
    // an empty element the pair is left out of the test altogether.
    for (i32 i = 0; i < n; ++i)
        if (a->elements.data[i]->tag == ValNumber && b->elements.data[i]->tag == ValNumber &&
            b->elements.data[i]->number == 0)
            return SetErrDivZero(result);
    double chi = 0;
    i32 used = 0;
    for (i32 i = 0; i < n; ++i) {
        const CellValue* x = a->elements.data[i];
        const CellValue* e = b->elements.data[i];
        if (x->tag != ValNumber || e->tag != ValNumber) continue;
        // Observed 12 and 8 against expected 10 and 10 add 4/10 twice, so chi is 0.8; as one row
        // of two columns they have 1 degree of freedom.
        chi += std::pow(x->number - e->number, 2) / e->number;
        ++used;
    }
    if (used == 0) return SetErrDivZero(result);
    SetNumber(result, ChiSquareUpperTail(chi, ChiSquareFreedom(a->rows, a->columns)));
}

void FnCHISQ_TEST(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { FnCHITEST(a, n, r, c); }

namespace {

i32 FArgument(CellValue* a, const EvalContext* ctx, CellValue* result) {
    if (a->tag == ValRefList || a->tag == ValArea) {
        SheetArea ref;
        // On failure nothing more is written here, so the error in result is the one this call was
        // given result for.
        if (!OneAreaReference(a, ctx, &ref, result, ErrValue)) return 0;
        Area limited = LimitedArea(ref.book, ref.sheet, ref.area);
        CellValue arr{};
        AreaToArray(&arr, ref.book, ref.sheet, &limited);
        // After the swap the argument owns the new array and arr holds the old reference, which
        // the next line releases.
        SwapValues(a, &arr);
        ClearValue(&arr);
    } else {
        CoerceValue(a, ValArray, ctx);
    }
    if (a->tag != ValArray) {
        if (a->tag == ValError)
            CopyValue(result, a);
        else
            SetErrValue(result);
        return 0;
    }
    return 1;
}

// The mean is mean + shift, kept apart so that the difference of two large
// means keeps the digits of their spreads.
struct SampleSpread {
    // squares is the plain sum of squared deviations about mean + shift, not a variance; callers
    // divide it by count - 1. count is a double because it mostly serves as a divisor.
    double count, mean, shift, squares;
};

// Count, mean and sum of squared deviations of an array's numbers; 0 with
// the first error element in result.  Two passes, the mean corrected by the
// mean of the deviations, so that samples with a large mean keep the
// precision of their spread.
// SpreadOf over an array with a tail, whose row of numbers goes once for
// each of its rows; #NUM! when that walk would be too long.
i32 SpreadOverTail(const CellValue* a, SampleSpread* s, CellValue* result) {
    *s = SampleSpread{0, 0, 0, 0};
    NumberPairs numbers;
    if (!GatherArrayNumbers(a, &numbers, result)) return 0;
    // Counts the places, repeats of the tail row included, so the divisions below match the folded
    // sums.
    s->count = double(PairPlaces(numbers));
    // A sample without numbers is a success with all fields 0, returned before the division;
    // callers refuse small counts themselves.
    if (s->count == 0) return 1;
    double sum = 0, shift = 0, squares = 0;
    auto value = [](double x, double) { return x; };
    if (!FoldPairTerms(numbers, value, &sum)) return RefuseArray(result), 0;
    const double mean = sum / s->count;
    // In exact arithmetic these deviations add up to 0. What is left is the rounding error of
    // mean, and its average becomes shift.
    if (!FoldPairTerms(numbers, [mean](double x, double) { return x - mean; }, &shift)) return RefuseArray(result), 0;
    shift /= s->count;
    auto square = [mean, shift](double x, double) {
        const double d = (x - mean) - shift;
        return d * d;
    };
    if (!FoldPairTerms(numbers, square, &squares)) return RefuseArray(result), 0;
    s->mean = mean;
    s->shift = shift;
    s->squares = squares;
    return 1;
}

// For 2, 4, 9 the first loop gives count 3 and mean 5, the second a shift of 0, and the third
// squares of 9 + 1 + 16 = 26. Elements other than numbers and errors are passed over.
i32 SpreadOf(const CellValue* a, SampleSpread* s, CellValue* result) {
    if (ArrayHasTail(a)) return SpreadOverTail(a, s, result);
    const ValueMatrix* m = a->array;
    *s = SampleSpread{0, 0, 0, 0};
    double sum = 0;
    for (i32 i = 0; i < m->elements.count; ++i) {
        const CellValue* e = m->elements.data[i];
        // The first loop returns at any error element, so the two later loops need to test only
        // for numbers.
        if (e->tag == ValError) {
            CopyValue(result, e);
            return 0;
        }
        if (e->tag != ValNumber) continue;
        s->count += 1;
        sum += e->number;
    }
    if (s->count == 0) return 1;
    const double mean = sum / s->count;
    double shift = 0;
    for (i32 i = 0; i < m->elements.count; ++i)
        if (m->elements.data[i]->tag == ValNumber) shift += m->elements.data[i]->number - mean;
    shift /= s->count;
    for (i32 i = 0; i < m->elements.count; ++i) {
        const CellValue* e = m->elements.data[i];
        if (e->tag != ValNumber) continue;
        // The mean is taken off first and the small shift after it. Adding shift to a large mean
        // beforehand could round it away and lose the correction.
        const double d = (e->number - mean) - shift;
        s->squares += d * d;
    }
    s->mean = mean;
    s->shift = shift;
    return 1;
}

} // namespace

void FnFTEST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 2) return SetErrValue(result);
    // Both arguments are converted before either is read, so a second argument that cannot become
    // an array wins over an error element inside the first.
    if (!FArgument(&args[0], ctx, result) || !FArgument(&args[1], ctx, result)) return;
    SampleSpread s1, s2;
    if (!SpreadOf(&args[0], &s1, result) || !SpreadOf(&args[1], &s2, result)) return;
    // A sample needs two numbers for a variance, and a variance of 0 on either side would leave
    // one of the two ratios below without a finite value.
    if (s1.count < 2 || s2.count < 2 || s1.squares == 0 || s2.squares == 0) return SetErrDivZero(result);
    double v1 = s1.squares / (s1.count - 1), v2 = s2.squares / (s2.count - 1);
    i32 df1 = i32(s1.count) - 1, df2 = i32(s2.count) - 1;
    // Two-tailed: twice the smaller tail of the variance ratio, which is a
    // probability (at most 1) whatever the degrees of freedom.
    const double upper = FDistUpperTail(v1 / v2, df1, df2), lower = FDistUpperTail(v2 / v1, df2, df1);
    // For 2, 4, 9 against 1, 2, 3 the variances are 13 and 1, with 2 degrees of freedom each. The
    // upper tail is 1/14 and the lower 13/14, so the result is 2/14, about 0.143.
    SetNumber(result, std::min(1.0, 2 * std::min(upper, lower)));
}

void FnF_TEST(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { FnFTEST(a, n, r, c); }

namespace {

// Cuts the fraction toward zero, so 2.9 counts as 2. The value stays a double, which lets the
// caller check its range without converting a huge number to an integer.
i32 TruncatedArgument(CellValue* slot, const EvalContext* ctx, CellValue* result, double* out) {
    if (!NumberArgument(slot, 0, result, ctx, out)) return 0;
    *out = std::trunc(*out);
    return 1;
}

// The paired test's t and degrees of freedom over arrays with a tail: the
// differences of the tail's pairs once for each of its rows.  0 with the
// error in result.
i32 PairedDifferenceOverTail(CellValue* args, CellValue* result, double* t, double* df) {
    NumberPairs pairs, diffs;
    if (!GatherAlignedPairs(&args[0], &args[1], &pairs, result)) return 0;
    for (i32 i = 0; i < pairs.a.count; ++i) {
        const double d = pairs.a.data[i] - pairs.b.data[i];
        // Each difference goes into both halves to keep them the same length; the term function
        // below reads only the first.
        if (!DoubleArrayAppend(&diffs.a, d) || !DoubleArrayAppend(&diffs.b, d)) return SetErrNum(result), 0;
    }
    // One difference was appended for each pair, so the tail's position and row count carry over
    // unchanged.
    diffs.tail = pairs.tail;
    diffs.tailRows = pairs.tailRows;
    const i64 count = PairPlaces(diffs);
    if (count < 2) return SetErrDivZero(result), 0;
    const double n = double(count);
    double mean = 0, shift = 0, sum2 = 0;
    // mean and shift are captured by reference and are still 0 here. MeanAndShiftOfPairs fills
    // them on the left of the || below, before the fold on its right first calls this.
    auto square = [&](double x, double) {
        const double d = (x - mean) - shift, d2 = d * d;
        return d2;
    };
    if (!MeanAndShiftOfPairs(diffs, 0, count, &mean, &shift) || !FoldPairTerms(diffs, square, &sum2))
        return RefuseArray(result), 0;
    *t = std::fabs((mean + shift) * std::sqrt(n * (n - 1) / sum2));
    *df = n - 1;
    return 1;
}

void StudentTest(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 4) return SetErrValue(result);
    if (!SampleArrayArgument(&args[0], result, ctx) || !SampleArrayArgument(&args[1], result, ctx)) return;
    double tails = 0, type = 0;
    if (!TruncatedArgument(&args[2], ctx, result, &tails) || !TruncatedArgument(&args[3], ctx, result, &type)) return;
    // Both values are whole by now, so this leaves tails at 1 or 2 and type at 1, 2 or 3.
    if ((tails != 1 && tails != 2) || type < 1 || type > 3) return SetErrNum(result);
    const ValueMatrix* a = args[0].array;
    const ValueMatrix* b = args[1].array;
    double t = 0, df = 0;
    if (type == 1 && (a->tailRows || b->tailRows)) {
        // An array with a tail stores fewer elements than it has places, so the places are
        // compared, in 64 bits because the product of two 32-bit sizes can overflow.
        if (u64(a->rows) * a->columns != u64(b->rows) * b->columns) return SetErrNA(result);
        if (!PairedDifferenceOverTail(args, result, &t, &df)) return;
    } else if (type == 1) {
        // The paired test matches elements in storage order and asks for equal counts, not equal
        // shapes: 2 x 3 can be paired with 3 x 2.
        if (a->elements.count != b->elements.count) return SetErrNA(result);
        // The paired differences, their mean and spread by two passes.
        DoubleArray diffs{};
        for (i32 i = 0; i < a->elements.count; ++i) {
            const CellValue* x = a->elements.data[i];
            const CellValue* y = b->elements.data[i];
            const CellValue* error = x->tag == ValError ? x : y->tag == ValError ? y : nullptr;
            // A pair with a non-number makes the inner test true and is skipped without an append.
            // The branch is entered only for an error element, the first sample's before the
            // second's, or for a failed append.
            if (error != nullptr || !(x->tag != ValNumber || y->tag != ValNumber ||
                                      DoubleArrayAppend(&diffs, x->number - y->number))) {
                DoubleArrayClear(&diffs, 1);
                return error != nullptr ? CopyValue(result, error) : SetErrNum(result);
            }
        }
        const double n = diffs.count;
        const CentralMoments m = CentralMomentsOf(diffs.data, diffs.count);
        DoubleArrayClear(&diffs, 1);
        if (n < 2) return SetErrDivZero(result);
        // This is the mean over its standard error, rearranged. Differences 1, 2, 3 have mean 2
        // and sum2 2, so t is 2 * sqrt(3 * 2 / 2), about 3.46, with 2 degrees of freedom.
        t = std::fabs((m.mean + m.shift) * std::sqrt(n * (n - 1) / m.sum2));
        df = n - 1;
    } else {
        SampleSpread s1, s2;
        if (!SpreadOf(&args[0], &s1, result) || !SpreadOf(&args[1], &s2, result)) return;
        if (s1.count < 2 || s2.count < 2) return SetErrDivZero(result);
        // Means and shifts are subtracted separately, so the small corrections are not lost in two
        // large means.
        const double difference = (s1.mean - s2.mean) + (s1.shift - s2.shift);
        if (type == 2) {
            // Type 2 pools both spreads. For 2, 4, 9 and 1, 2, 3, df is 4 and t is 3 / sqrt(2/3 *
            // 28 / 4), about 1.39.
            df = s1.count + s2.count - 2;
            t = difference / std::sqrt((1 / s1.count + 1 / s2.count) * (s1.squares + s2.squares) / df);
        } else {
            // Type 3 keeps the variances apart. The same samples give v1 = 4.333 and v2 = 0.333,
            // hence the same t of 1.39 but df of about 2.31; df stays fractional.
            const double v1 = s1.squares / (s1.count - 1) / s1.count;
            const double v2 = s2.squares / (s2.count - 1) / s2.count;
            const double u = v1 + v2;
            t = difference / std::sqrt(u);
            df = u * u / (v1 * v1 / (s1.count - 1) + v2 * v2 / (s2.count - 1));
        }
    }
    // tails is 1 or 2 and doubles the one-sided probability for the two-tailed test. Taking the
    // size of t makes the order of the samples irrelevant.
    SetNumber(result, tails * TDistUpperTail(std::fabs(t), df));
}

// State shared with the AddZValue callback. result is borrowed from the caller, while values is
// owned and released by the destructor on every way out of MeanZTest.
struct ZSums {
    double n;
    CellValue* result;
    DoubleArray values{};
    ~ZSums() { DoubleArrayClear(&values, 1); }
};

// Returning 0 stops the walk with the error already in result. Values that are neither errors nor
// numbers are passed over and do not count toward n.
i32 AddZValue(const CellValue* v, void* state) {
    ZSums* z = static_cast<ZSums*>(state);
    if (v->tag == ValError) {
        CopyValue(z->result, v);
        return 0;
    }
    if (v->tag == ValNumber) {
        z->n += 1;
        if (!DoubleArrayAppend(&z->values, v->number)) {
            SetErrNum(z->result);
            return 0;
        }
    }
    return 1;
}

void MeanZTest(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 2) return SetErrValue(result);
    CellValue* sample = &args[0];
    switch (sample->tag) {
        case ValRefList:
        case ValArea:
        case ValArray: break;
        case ValError: return CopyValue(result, sample);
        case ValNumber:
        case ValBoolean:
        case ValString:
            // A single value has no spread to test against.
            CoerceValue(sample, ValNumber, ctx);
            // Text that reads as a number ends here like a number does; other text falls through
            // to the error the coercion left, or to #VALUE!.
            if (sample->tag == ValNumber) return SetErrDivZero(result);
            if (sample->tag == ValError) return CopyValue(result, sample);
            return SetErrValue(result);
        default: return SetErrValue(result);
    }
    ZSums z{0, result};
    CentralMoments m;
    if (ArrayHasTail(sample)) {
        // The tail's numbers folded for its rows, as place by place.
        RepeatedNumbers r;
        double unused = 0;
        i64 n = 0;
        // The argument count of 1 confines the collection to the sample, leaving out the tested
        // mean and sigma that follow it in args.
        const i32 collected = CollectRepeatedNumbers({args, 1, result, ctx}, NumbersRule, &r);
        // The fold runs only if the collection worked. The numbers are then released before either
        // outcome is tested, so both early returns below leave nothing behind.
        const i32 folded = collected && RepeatedMomentsOf(r, 0, &m, &unused, &n);
        DoubleArrayClear(&r.xs, 1);
        if (!collected) return;
        if (!folded) return RefuseArray(result);
        z.n = double(n);
    } else {
        CellValue error{};
        if (!WalkReferenceValues(sample, ctx, AddZValue, &z, &error)) {
            // The walk can stop because AddZValue refused a value, with the error already in
            // result, or through an error of its own. Copying only a real error keeps the
            // callback's from being overwritten.
            if (error.tag == ValError) CopyValue(result, &error);
            ClearValue(&error);
            return;
        }
    }
    // These counts are refused even when sigma is given, and before the second argument is looked
    // at.
    if (z.n == 0) return SetErrNA(result);
    if (z.n == 1) return SetErrDivZero(result);
    CoerceValue(&args[1], ValNumber, ctx);
    if (args[1].tag != ValNumber) return args[1].tag == ValError ? CopyValue(result, &args[1]) : SetErrValue(result);
    const double x = args[1].number;
    // The tail route has already filled m; the plain route fills it here from the collected
    // values.
    if (!ArrayHasTail(sample)) m = CentralMomentsOf(z.values.data, z.values.count);
    double sigma;
    if (!ArgumentOmitted(args, argc, 2)) {
        CoerceValue(&args[2], ValNumber, ctx);
        if (args[2].tag != ValNumber)
            return args[2].tag == ValError ? CopyValue(result, &args[2]) : SetErrValue(result);
        sigma = args[2].number;
    } else {
        sigma = std::sqrt(m.sum2 / (z.n - 1));
    }
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(sigma > 0)) return SetErrNum(result);
    // For 2, 4, 9 tested against 3 without sigma, sigma is sqrt(26 / 2), about 3.61, the standard
    // error about 2.08 and z about 0.96, which leaves an upper tail near 0.168.
    SetNumber(result, 1 - NormalCdf(((m.mean - x) + m.shift) / (sigma / std::sqrt(z.n))));
}

} // namespace

void FnTTEST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    StudentTest(args, argc, result, ctx);
}
void FnT_TEST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    StudentTest(args, argc, result, ctx);
}
void FnZTEST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    MeanZTest(args, argc, result, ctx);
}
void FnZ_TEST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    MeanZTest(args, argc, result, ctx);
}
