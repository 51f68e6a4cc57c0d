// Extremes, median, modes, k-th values, kurtosis and skewness, variances and
// deviations, the trimmed mean and STANDARDIZE.
#include <cmath>

#include "foundation/arrays.h"
#include "functions/valuewalk.h"
#include "functions/frame.h"
#include "functions/bodies.h"
#include "model/coercion.h"
#include "model/externsheets.h"

namespace {

// Each rule tells WalkArgumentValues how to treat the arguments. NumbersRule serves the median,
// kurtosis, skewness and plain variances, AllValuesRule the variances and deviations ending in A,
// RangeRule the trimmed mean, and ModeRule the modes, as the one rule with DirectRefused.
constexpr WalkPolicy NumbersRule{DirectToNumber, 0, 0, 0, 0};
constexpr WalkPolicy AllValuesRule{DirectToNumber, 1, 1, 0, 0};
constexpr WalkPolicy RangeRule{DirectToNumber, 0, 0, 0, 1};
constexpr WalkPolicy ModeRule{DirectRefused, 0, 0, 0, 0};

// The callback that WalkArgumentValues gets from CollectNumbers. state is the caller's
// DoubleArray, and a failed append leaves #NUM! in result before returning 0.
i32 Collect(double x, void* state, CellValue* result) {
    if (!DoubleArrayAppend(static_cast<DoubleArray*>(state), x)) {
        SetErrNum(result);
        return 0;
    }
    return 1;
}

// The counted numbers of the arguments; 0 with the error in result.
i32 CollectNumbers(CellValue* args, i32 argc, const EvalContext* ctx, const WalkPolicy& rule, DoubleArray* out,
                   CellValue* result) {
    // Values are appended to out, which may be partly filled when the walk fails. That is why
    // callers clear their array outside the success branch.
    return WalkArgumentValues(args, argc, ctx, rule, Collect, out, result);
}

// The argument checks of the modes: one area on one sheet, and a single
// cell that holds no number refused.
i32 ModeArgumentsValid(CellValue* args, i32 argc, const EvalContext* ctx, CellValue* result) {
    // Plain values leave area null and pass through here untouched; ModeRule deals with them later
    // in the walk.
    for (i32 i = 0; i < argc; ++i) {
        CellValue* a = &args[i];
        const Area* area = nullptr;
        // A plain area is read on the sheet of the context. Only a reference list replaces these
        // two with the book and sheet it names.
        i32 book = ctx->workbook, sheet = ctx->sheet;
        if (a->tag == ValRefList) {
            if (a->refs->areas.count != 1) {
                SetErrValue(result);
                return 0;
            }
            SheetSpan span{};
            span.referringBook = ctx->workbook;
            // A span over several sheets is refused with #REF!, since the single-cell check below
            // needs one definite sheet.
            if (!ResolveExternSheet(i32(a->refs->externSheet), &span) || span.firstSheet != span.lastSheet) {
                SetErrRef(result);
                return 0;
            }
            book = span.book;
            sheet = span.firstSheet;
            area = a->refs->areas.data[0];
        } else if (a->tag == ValArea) {
            area = a->area;
        }
        if (area && area->firstRow == area->lastRow && area->firstColumn == area->lastColumn) {
            CellValue v{};
            ReadCellValue(book, sheet, area->firstRow, area->firstColumn, &v);
            // The tag is saved first because the swap and the clear below both change v.
            u32 tag = v.tag;
            // Swapping hands the cell's error to result, and ClearValue then releases what result
            // held before. The cell's own error is reported in place of #VALUE!.
            if (tag == ValError) SwapValues(result, &v);
            ClearValue(&v);
            if (tag == ValError) return 0;
            // An empty cell or a text fails too, but only when the area is one cell; larger areas
            // are not examined here.
            if (tag != ValNumber) {
                SetErrValue(result);
                return 0;
            }
        }
    }
    return 1;
}

// Sorted numbers of the modes; 0 with the error in result.
i32 ModeNumbers(CellValue* args, i32 argc, const EvalContext* ctx, DoubleArray* xs, CellValue* result) {
    if (!ModeArgumentsValid(args, argc, ctx, result) || !CollectNumbers(args, argc, ctx, ModeRule, xs, result))
        return 0;
    // Sorting puts equal numbers side by side, which the run counting of LongestRun, FnMODE and
    // FnMODE_MULT depends on.
    DoubleArraySort(xs);
    return 1;
}

// The length of the longest run of equal values of a sorted list.
i32 LongestRun(const DoubleArray* xs) {
    i32 best = 0, run = 0;
    for (i32 i = 0; i < xs->count; ++i) {
        // In an ascending list "not greater than the one before" means equal. For 1, 2, 2, 3 run
        // goes 1, 1, 2, 1 and the answer is 2; an empty list gives 0.
        run = i > 0 && !(xs->data[i] > xs->data[i - 1]) ? run + 1 : 1;
        if (run > best) best = run;
    }
    return best;
}

enum VarianceForm { VarSample, VarPopulation };

void Variance(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, const WalkPolicy& rule,
              VarianceForm form, i32 root) {
    DoubleArray xs{};
    if (CollectNumbers(args, argc, ctx, rule, &xs, result)) {
        double m = 0, s = 0;
        // One pass keeps the running mean m and the sum of squared deviations s, without forming
        // large sums of squares. For 2, 4, 9 m goes 2, 3, 5 and s goes 0, 2, 26, so the sample
        // variance is 26 / 2 = 13 and the population variance 26 / 3.
        for (i32 k = 0; k < xs.count; ++k) {
            double x = xs.data[k];
            double d = x - m;
            m = m + d / (k + 1);
            // d was taken from the old mean while x - m uses the new one; the update of s needs
            // exactly this mix, so the three lines must keep their order.
            s = s + (x - m) * d;
        }
        i32 n = xs.count;
        // The sample form divides by n - 1 and needs two numbers; the population form needs one.
        if (form == VarSample ? n < 2 : n < 1) SetErrDivZero(result);
        else {
            double v = s / (form == VarSample ? n - 1 : n);
            SetNumber(result, root ? std::sqrt(v) : v);
        }
    }
    DoubleArrayClear(&xs, 1);
}

void Skew(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, i32 population) {
    DoubleArray xs{};
    if (CollectNumbers(args, argc, ctx, NumbersRule, &xs, result)) {
        i32 n = xs.count;
        // Three numbers are needed for both forms, since n - 2 is a divisor of the sample form.
        if (n <= 2) SetErrDivZero(result);
        else {
            double m = 0, s = 0;
            for (i32 k = 0; k < n; ++k) {
                double x = xs.data[k], d = x - m;
                m = m + d / (k + 1);
                s = s + (x - m) * d;
            }
            double dev = std::sqrt(s / (population ? n : n - 1));
            // Equal numbers have no spread, and the cube of dev is a divisor below.
            if (dev == 0) SetErrDivZero(result);
            else {
                double t = 0;
                // The cubes need the final mean, hence a second pass. For 1, 1, 4 the mean is 2
                // and t is -1 - 1 + 8 = 6, which gives about 0.707 for the population and 1.732
                // for the sample.
                for (i32 k = 0; k < n; ++k) t += std::pow(xs.data[k] - m, 3);
                // The factors 2.0 and 1.0 in the sample form make the product a double, which
                // keeps it from overflowing i32 on long lists.
                if (population) SetNumber(result, t / (dev * dev * dev) / n);
                else SetNumber(result, n / (dev * dev * dev) * t / ((n - 2.0) * (n - 1.0)));
            }
        }
    }
    DoubleArrayClear(&xs, 1);
}

}  // namespace

// In these four calls the first flag asks for the largest value rather than the smallest, and the
// second is set for the forms ending in A.
void FnMAX(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    ExtremeOfArguments(args, argc, result, ctx, 1, 0);
}
void FnMIN(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    ExtremeOfArguments(args, argc, result, ctx, 0, 0);
}
void FnMAXA(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    ExtremeOfArguments(args, argc, result, ctx, 1, 1);
}
void FnMINA(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    ExtremeOfArguments(args, argc, result, ctx, 0, 1);
}

void FnMEDIAN(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    DoubleArray xs{};
    if (CollectNumbers(args, argc, ctx, NumbersRule, &xs, result)) {
        i32 n = xs.count;
        if (n == 0) SetErrNum(result);
        else {
            DoubleArraySort(&xs);
            // Five numbers give index 2; four give the mean of indexes 1 and 2.
            SetNumber(result, n % 2 ? xs.data[(n - 1) / 2] : (xs.data[n / 2 - 1] + xs.data[n / 2]) * 0.5);
        }
    }
    DoubleArrayClear(&xs, 1);
}

void FnMODE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    DoubleArray xs{};
    if (ModeNumbers(args, argc, ctx, &xs, result)) {
        i32 best = 0, run = 0;
        double value = 0;
        for (i32 i = 0; i < xs.count; ++i) {
            run = i > 0 && !(xs.data[i] > xs.data[i - 1]) ? run + 1 : 1;
            // The strict comparison keeps the first value to reach the longest run, which in
            // ascending order is the smallest: 1, 1, 3, 3 gives 1.
            if (run > best) {
                best = run;
                value = xs.data[i];
            }
        }
        // A list with no repeated number has no mode, and an empty list ends here too with best at
        // 0.
        if (best < 2) SetErrNA(result);
        else SetNumber(result, value);
    }
    DoubleArrayClear(&xs, 1);
}

void FnMODE_SNGL(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    FnMODE(args, argc, result, ctx);
}

void FnMODE_MULT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    DoubleArray xs{};
    if (ModeNumbers(args, argc, ctx, &xs, result)) {
        i32 longest = LongestRun(&xs);
        if (xs.count < 2 || longest < 2) SetErrNA(result);
        else {
            i32 rows = 0, run = 0;
            // No run exceeds longest, so each mode reaches that length exactly once. For 1, 1, 2,
            // 3, 3 run goes 1, 2, 1, 1, 2 and rows becomes 2. The count comes first because the
            // array is given its size before it is filled.
            for (i32 i = 0; i < xs.count; ++i) {
                run = i > 0 && !(xs.data[i] > xs.data[i - 1]) ? run + 1 : 1;
                if (run == longest) ++rows;
            }
            SetEmptyArray(result, u32(rows), 1);
            run = 0;
            for (i32 i = 0; i < xs.count; ++i) {
                run = i > 0 && !(xs.data[i] > xs.data[i - 1]) ? run + 1 : 1;
                if (run != longest) continue;
                CellValue* e = NewCellValue();
                if (!e) {
                    SetErrNum(result);
                    // result now holds an error and no longer an array, so the loop must not
                    // append to it again.
                    break;
                }
                SetNumber(e, xs.data[i]);
                CellValueArrayAppend(&result->array->elements, e);
            }
        }
    }
    DoubleArrayClear(&xs, 1);
}

void FnLARGE(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    KthValueOfArguments(args, result, ctx, 1);
}
void FnSMALL(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    KthValueOfArguments(args, result, ctx, 0);
}

void FnKURT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    DoubleArray xs{};
    if (CollectNumbers(args, argc, ctx, NumbersRule, &xs, result)) {
        // Held as a double so that the products of n below do not overflow i32.
        double n = xs.count;
        // Four numbers are the least, because n - 3 is a divisor.
        if (xs.count <= 3) SetErrDivZero(result);
        else {
            double sx = 0, sxx = 0;
            for (i32 k = 0; k < xs.count; ++k) {
                sx += xs.data[k];
                sxx += xs.data[k] * xs.data[k];
            }
            // This is the sample deviation from plain sums. For 1, 2, 3, 4 it is sqrt((4 * 30 -
            // 100) / 12), about 1.291; q is then 3.69 and the result 12.3 - 13.5 = -1.2.
            double s = std::sqrt((n * sxx - sx * sx) / (n * (n - 1)));
            if (s == 0) SetErrDivZero(result);
            else {
                double mean = sx / n, q = 0;
                for (i32 k = 0; k < xs.count; ++k) q += std::pow((xs.data[k] - mean) * (1 / s), 4);
                SetNumber(result, n * (n + 1) * q / ((n - 1) * (n - 2) * (n - 3)) -
                                      3 * (n - 1) * (n - 1) / ((n - 2) * (n - 3)));
            }
        }
    }
    DoubleArrayClear(&xs, 1);
}

void FnSKEW(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    Skew(args, argc, result, ctx, 0);
}
void FnSKEW_P(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    Skew(args, argc, result, ctx, 1);
}

void FnVAR(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    Variance(args, argc, result, ctx, NumbersRule, VarSample, 0);
}
void FnVAR_S(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) { FnVAR(args, argc, result, ctx); }
void FnVARP(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    Variance(args, argc, result, ctx, NumbersRule, VarPopulation, 0);
}
void FnVAR_P(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    FnVARP(args, argc, result, ctx);
}
void FnVARA(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    Variance(args, argc, result, ctx, AllValuesRule, VarSample, 0);
}
void FnVARPA(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    Variance(args, argc, result, ctx, AllValuesRule, VarPopulation, 0);
}
// The deviations are the variances with the root flag set, so they share the same count limits and
// errors.
void FnSTDEV(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    Variance(args, argc, result, ctx, NumbersRule, VarSample, 1);
}
void FnSTDEV_S(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    FnSTDEV(args, argc, result, ctx);
}
void FnSTDEVP(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    Variance(args, argc, result, ctx, NumbersRule, VarPopulation, 1);
}
void FnSTDEV_P(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    FnSTDEVP(args, argc, result, ctx);
}
void FnSTDEVA(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    Variance(args, argc, result, ctx, AllValuesRule, VarSample, 1);
}
void FnSTDEVPA(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    Variance(args, argc, result, ctx, AllValuesRule, VarPopulation, 1);
}

void FnTRIMMEAN(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    DoubleArray xs{};
    // Only the first argument is walked, as the second is the fraction to trim. An error in the
    // data is therefore reported before one in the fraction.
    if (CollectNumbers(args, argc < 1 ? argc : 1, ctx, RangeRule, &xs, result)) {
        CoerceValue(&args[1], ValNumber, ctx);
        if (args[1].tag != ValNumber) CopyValue(result, &args[1]);
        else {
            double p = args[1].number;
            i32 n = xs.count;
            if (p < 0 || p >= 1 || n == 0) SetErrNum(result);
            else {
                DoubleArraySort(&xs);
                // k numbers are dropped at each end: 10 numbers with 0.3 give 1.5, cut to 1, so
                // indexes 1 to 8 are averaged. Because p is below 1, twice k stays below n and at
                // least one number remains.
                i32 k = i32(std::trunc(n * p * 0.5));
                double m = 0;
                i32 j = 0;
                for (i32 i = k; i <= n - k - 1; ++i) {
                    ++j;
                    m = m + (xs.data[i] - m) / j;
                }
                SetNumber(result, m);
            }
        }
    }
    DoubleArrayClear(&xs, 1);
}

void FnSTANDARDIZE(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    double v[3];
    // Arguments are coerced from left to right, and the first one that is not a number becomes the
    // answer.
    for (i32 i = 0; i < 3; ++i) {
        CoerceValue(&args[i], ValNumber, ctx);
        if (args[i].tag != ValNumber) {
            CopyValue(result, &args[i]);
            return;
        }
        v[i] = args[i].number;
    }
    // The third argument is the deviation and must be above zero: 42, 40 and 1.5 give 2 / 1.5,
    // about 1.33.
    if (v[2] <= 0) SetErrNum(result);
    else SetNumber(result, (v[0] - v[1]) / v[2]);
}
