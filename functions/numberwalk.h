// The number walk of the statistical and logical bodies: each argument's
// numbers (and, by policy, the text and booleans it holds) are handed to a
// visitor in walk order; the first error met ends the walk as the result.
#pragma once

#include "formula/dispatch.h"
#include "foundation/arrays.h"
#include "functions/frame.h"

#include <utility>
#include <vector>

enum : u8 {
    DirectToNumber = 0,  // direct text and booleans converted to numbers
    DirectToBoolean = 1, // converted to booleans (AND)
    DirectRefused = 2,   // #VALUE!
};

struct WalkPolicy {
    u8 direct;
    u8 cellTextZero;  // text in cells counts 0 (else skipped)
    u8 cellBooleans;  // booleans in cells count 1 or 0 (else skipped)
    u8 arrayBooleans; // booleans in array elements count (else skipped)
    u8 emptyIsZero;   // an empty argument counts 0 (else skipped)
};

// Numbers alone: text and booleans in cells and arrays are skipped.
constexpr WalkPolicy NumbersRule{DirectToNumber, 0, 0, 0, 0};

// Called with each value; 0 stops the walk (the visitor has set result).
using NumberVisitor = i32 (*)(double x, void* state, CellValue* result);

// 1 when every argument was walked; 0 when the walk stopped with result
// set (an error met, a failed conversion or the visitor's stop).
i32 WalkArgumentValues(const BodyCall& call, const WalkPolicy& policy, NumberVisitor visit, void* state);
// The same walk for a visitor that the same numbers again leave as they
// were (AND): an array's tail row is visited once, not once for each row.
i32 WalkArgumentValuesOnce(const BodyCall& call, const WalkPolicy& policy, NumberVisitor visit, void* state);

// The walk with the running mean m = (x - m) / n + m (AVERAGE), or the sum
// t = t + x, over the values in walk order: 1 with the count and the mean
// or sum, or 0 with result set as WalkArgumentValues sets it.  The rows of
// an array's tail are folded as FoldTailRows folds them.
i32 RunningMeanOfArguments(const BodyCall& call, const WalkPolicy& policy, i64* count, double* mean);
i32 SumOfArguments(const BodyCall& call, const WalkPolicy& policy, i64* count, double* sum);
// The running mean m = (t - m) / n + m of the terms t of the values (term
// gives 0 with result set to stop the walk), as RunningMeanOfArguments.
using NumberTerm = i32 (*)(double x, double* t, CellValue* result);
i32 RunningMeanOfTerms(const BodyCall& call, const WalkPolicy& policy, NumberTerm term, i64* count, double* mean);

// COUNT (countAll 0) and COUNTA (countAll 1).
void CountArgumentValues(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, i32 countAll);
// MAX, MIN (textAndBooleans 0) and MAXA, MINA (1); 0 without values.
void ExtremeOfArguments(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, i32 largest,
                        i32 textAndBooleans);
// LARGE (fromTop 1) and SMALL (0): the k-th number of the first argument.
void KthValueOfArguments(CellValue* args, CellValue* result, const EvalContext* ctx, i32 fromTop);

// Numbers taken by their rank (the median, k-th values, percentiles, the
// modes): a tail's row is collected once, as one more row of its array,
// and each of its numbers then counts once more for every other row of
// the tail (more, by value).
struct RankedNumbers {
    DoubleArray xs{};
    std::vector<std::pair<double, double>> more;
};
// Makes each array of args with a tail an array of its held rows and the
// tail's row, the tail's numbers counted in r->more.
void TakeTailCountsOf(ValueMatrix* m, RankedNumbers* r);
// Whether any of args is an array with a tail.
inline bool AnyArrayTail(const CellValue* args, i32 argc) {
    for (i32 i = 0; i < argc; ++i)
        if (ArrayHasTail(&args[i])) return true;
    return false;
}
inline void TakeTailCounts(CellValue* args, i32 argc, RankedNumbers* r) {
    for (i32 i = 0; i < argc; ++i)
        if (ArrayHasTail(&args[i])) TakeTailCountsOf(args[i].array, r);
}
// Sorts r's numbers and the tail's counts.
void SortTailCounts(RankedNumbers* r);
inline void SortRankedNumbers(RankedNumbers* r) {
    DoubleArraySort(&r->xs);
    if (!r->more.empty()) SortTailCounts(r);
}
// How many numbers r stands for, and the one of rank i (from 0, sorted).
i64 RankedCountWithTails(const RankedNumbers& r);
double RankedNumberAmongTails(const RankedNumbers& r, i64 i);
// How many of r's numbers (sorted) are less than x.
i64 RankedCountBelow(const RankedNumbers& r, double x);
inline i64 RankedCount(const RankedNumbers& r) { return r.more.empty() ? r.xs.count : RankedCountWithTails(r); }
inline double RankedNumberAt(const RankedNumbers& r, i64 i) {
    return r.more.empty() ? r.xs.data[i] : RankedNumberAmongTails(r, i);
}

// Numbers in walk order with a tail's row held once: each repeat names a
// stretch of xs that stands for rows of itself one after the other.
struct RowRepeat {
    i32 start, k;
    u64 rows;
};
struct RepeatedNumbers {
    DoubleArray xs{};
    std::vector<RowRepeat> repeats;
};
// The walk of WalkArgumentValues into r; 0 with result set.
i32 CollectRepeatedNumbers(const BodyCall& call, const WalkPolicy& policy, RepeatedNumbers* r);
// The central moments of the numbers written out, as CentralMomentsOf
// takes them (sum3 and sum4 with MomentsHigher, else left 0), and the sum
// of the deviations' sizes with MomentsAbsolute: 1 with *n the count, 0
// when a tail's rows are too long to walk (FoldTailRows).
enum : i32 { MomentsAbsolute = 1, MomentsHigher = 2 };
struct CentralMoments;
i32 RepeatedMomentsOf(const RepeatedNumbers& r, i32 moments, CentralMoments* m, double* absSum, i64* n);
