// Percentiles, quartiles, percentage ranks and ranks.
#include <cmath>

#include "foundation/arrays.h"
#include "foundation/numcompare.h"
#include "functions/frame.h"
#include "functions/numberwalk.h"
#include "functions/bodies.h"
#include "functions/walks.h"
#include "model/coercion.h"

namespace {

// The worksheet entry points at the end hand their arguments to shared bodies, with a flag that
// picks the inclusive or exclusive form, or plain or averaged ties. The bodies coerce their scalar
// arguments in place first, and a failed coercion ends the call with its error in result.
// Percentiles and quartiles pass the data on to kernels, percentage ranks collect and sort the
// numbers here, and ranks only count them in one walk. The visitors get their state through a void
// pointer and return 0 to stop, having stored the error first.
struct Gather {
    DoubleArray* xs;
    CellValue* error;
};

// Texts, booleans and empty values met in the walk are skipped, while an error value ends it.
i32 VisitNumber(const CellValue* v, void* p) {
    Gather* g = static_cast<Gather*>(p);
    if (v->tag == ValNumber) {
        // A list that cannot grow gives #NUM! instead of a result from part of the data.
        if (!DoubleArrayAppend(g->xs, v->number)) {
            SetErrNum(g->error);
            return 0;
        }
    } else if (v->tag == ValError) {
        CopyValue(g->error, v);
        return 0;
    }
    return 1;
}

// The numbers of a data argument; 0 with the error in result.  A scalar
// counts as one number when scalars are accepted.
i32 GatherData(CellValue* a, const EvalContext* ctx, DoubleArray* xs, CellValue* result, i32 scalars) {
    switch (a->tag) {
        case ValRefList:
        case ValArea:
        case ValArray: {
            Gather g{xs, result};
            return WalkReferenceValues(a, ctx, VisitNumber, &g, result);
        }
        case ValError: CopyValue(result, a); return 0;
        case ValEmpty:
        case ValNumber:
        case ValString:
        case ValBoolean:
            if (scalars) {
                // The coercion changes the argument itself, so on failure the slot holds the value
                // to report.
                CoerceValue(a, ValNumber, ctx);
                if (a->tag != ValNumber) {
                    CopyValue(result, a);
                    return 0;
                }
                DoubleArrayAppend(xs, a->number);
                return 1;
            }
            // With scalars refused, a lone value ends as #VALUE! like the tags not listed.
            [[fallthrough]];
        default: SetErrValue(result); return 0;
    }
}

// Writes x only on success, so callers must return at once on 0 and leave the error in result.
i32 ReadNumber(CellValue* v, const EvalContext* ctx, CellValue* result, double* x) {
    CoerceValue(v, ValNumber, ctx);
    if (v->tag != ValNumber) {
        CopyValue(result, v);
        return 0;
    }
    *x = v->number;
    return 1;
}

// The percentile kernels gather the data and interpolate.
void Percentile(CellValue* data, double k, i32 exclusive, CellValue* result, const EvalContext* ctx) {
    if (exclusive)
        PercentileExclusive(data, k, result, ctx);
    else
        PercentileOfArgument(data, k, result, ctx);
}

void PercentileBody(CellValue* args, CellValue* result, const EvalContext* ctx, i32 exclusive) {
    double k = 0;
    // k is read before the data is touched, so an error in k wins over one among the numbers.
    if (ReadNumber(&args[1], ctx, result, &k)) Percentile(&args[0], k, exclusive, result, ctx);
}

void QuartileBody(CellValue* args, CellValue* result, const EvalContext* ctx, i32 exclusive) {
    double q = 0;
    if (!ReadNumber(&args[1], ctx, result, &q)) return;
    // Truncating before the range test lets 4.9 count as quartile 4, while 0.9 becomes 0 and is
    // refused in the exclusive form.
    q = std::trunc(q);
    if (exclusive ? (q < 1 || q > 3) : (q < 0 || q > 4)) {
        SetErrNum(result);
        return;
    }
    // Quartile 3 becomes k = 0.75; multiples of a quarter are exact in binary, so no rounding
    // enters here.
    Percentile(&args[0], q * 0.25, exclusive, result, ctx);
}

void PercentRank(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, i32 exclusive) {
    double x = 0, sig = 3;
    if (!ReadNumber(&args[1], ctx, result, &x)) return;
    if (!ArgumentOmitted(args, argc, 2)) {
        if (!ReadNumber(&args[2], ctx, result, &sig)) return;
        sig = std::trunc(sig);
        if (sig < 1) {
            SetErrNum(result);
            return;
        }
    }
    // A tail's numbers count for every row of it.
    RankedNumbers ranked;
    if (ArrayHasTail(&args[0])) TakeTailCountsOf(args[0].array, &ranked);
    DoubleArray& xs = ranked.xs;
    if (GatherData(&args[0], ctx, &xs, result, 1)) {
        const i64 n = RankedCount(ranked);
        // The order matters below: the first and last numbers serve as minimum and maximum, and
        // the scan stops at the first number not below x.
        SortRankedNumbers(&ranked);
        auto at = [&ranked](i64 i) { return RankedNumberAt(ranked, i); };
        // The empty test must come first, as there is no first number to read then. A single
        // number that passes equals x and gives 1, which also keeps n - 1 from being a zero
        // divisor.
        if (n == 0 || x < at(0) || x > at(n - 1))
            SetErrNA(result);
        else if (n == 1)
            SetNumber(result, 1);
        else {
            // i becomes the count of numbers below x, so number i - 1 is below x and number i is
            // not; the divisor in the interpolation is therefore positive.
            i64 i = 0;
            if (ranked.more.empty())
                while (i < n && xs.data[i] < x) ++i;
            else
                i = RankedCountBelow(ranked, x);
            double rank = 0;
            if (i > 0) {
                // For 10, 20, 40 and x = 25, i is 2 and f is 5 / 20 = 0.25. The inclusive rank is
                // 1.25 / 2 = 0.625, the exclusive one 2.25 / 4 = 0.5625.
                double f = (x - at(i - 1)) / (at(i) - at(i - 1));
                rank = exclusive ? (f + double(i)) / double(n + 1) : (f + double(i) - 1) / double(n - 1);
            }
            // The cap keeps the power finite, since a double overflows a little above 1e308.
            double p = std::pow(10.0, sig > 300 ? 300 : sig);
            // Digits are cut, not rounded: 2/3 with three digits gives 0.666.
            SetNumber(result, std::trunc(rank * p) / p);
        }
    }
    // Reached after a failed gathering too, so numbers collected before the error are also
    // cleared.
    DoubleArrayClear(&xs, 1);
}

// Tallies for one ranked number: before counts the values that come ahead of it in the chosen
// order, equal those tied with it.
struct RankCount {
    double number;
    i32 ascending;
    i64 equal;
    i64 before;
    CellValue* error;
};

i32 VisitRank(const CellValue* v, void* p) {
    RankCount* r = static_cast<RankCount*>(p);
    if (v->tag == ValError) {
        CopyValue(r->error, v);
        return 0;
    }
    if (v->tag != ValNumber) return 1;
    double y = v->number;
    // Equality within the tolerance is tested first, so a nearly equal value is a tie and is not
    // counted as ahead as well.
    if (ApproxEqual(y, r->number))
        ++r->equal;
    else if (r->ascending ? ApproxGreater(r->number, y) : ApproxLess(r->number, y))
        ++r->before;
    return 1;
}

void Rank(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, i32 average) {
    double number = 0, order = 0;
    if (!ReadNumber(&args[0], ctx, result, &number)) return;
    if (!ArgumentOmitted(args, argc, 2)) {
        if (!ReadNumber(&args[2], ctx, result, &order)) return;
        // Any order that truncates to 0, such as 0.5, ranks from the largest down.
        order = std::trunc(order);
    }
    CellValue* ref = &args[1];
    if (ref->tag == ValError) {
        CopyValue(result, ref);
        return;
    }
    if (ref->tag != ValRefList && ref->tag != ValArea && ref->tag != ValArray) {
        SetErrValue(result);
        return;
    }
    RankCount r{number, order != 0, 0, 0, result};
    if (ArrayHasTail(ref)) {
        // An element of the tail counts once for every row of it.
        const ValueMatrix* m = ref->array;
        for (i32 i = 0; i < m->elements.count; ++i) {
            // A fresh tally per element holds at most a single 1, which the element's weight then
            // scales.
            RankCount one{number, order != 0, 0, 0, result};
            ++ArrayElementVisits;
            if (!VisitRank(m->elements.data[i], &one)) return;
            const i64 weight = i64(ArrayPlaceWeight(m, i));
            r.equal += one.equal * weight;
            r.before += one.before * weight;
        }
    } else if (!WalkReferenceValues(ref, ctx, VisitRank, &r, result)) {
        return;
    }
    // A number that ties with nothing in the data has no rank. Ranking 7 in 9, 7, 7, 3 from the
    // top gives before = 1 and equal = 2, so the rank is 2, or 2.5 when averaged.
    if (r.equal == 0)
        SetErrNA(result);
    else
        SetNumber(result, average ? double(r.equal - 1) * 0.5 + double(r.before) + 1 : double(r.before) + 1);
}

} // namespace

void FnPERCENTILE(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    PercentileBody(args, result, ctx, 0);
}
// Same calculation as FnPERCENTILE.
void FnPERCENTILE_INC(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    PercentileBody(args, result, ctx, 0);
}
void FnPERCENTILE_EXC(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    PercentileBody(args, result, ctx, 1);
}
void FnQUARTILE(CellValue* args, i32, CellValue* result, const EvalContext* ctx) { QuartileBody(args, result, ctx, 0); }
void FnQUARTILE_INC(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    QuartileBody(args, result, ctx, 0);
}
void FnQUARTILE_EXC(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    QuartileBody(args, result, ctx, 1);
}
void FnPERCENTRANK(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    PercentRank(args, argc, result, ctx, 0);
}
void FnPERCENTRANK_INC(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    PercentRank(args, argc, result, ctx, 0);
}
void FnPERCENTRANK_EXC(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    PercentRank(args, argc, result, ctx, 1);
}
void FnRANK(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) { Rank(args, argc, result, ctx, 0); }
void FnRANK_EQ(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    Rank(args, argc, result, ctx, 0);
}
// Tied numbers share the mean of the places they fill, where the other two rank functions give
// them the first place.
void FnRANK_AVG(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    Rank(args, argc, result, ctx, 1);
}
