// FORECAST, GROWTH, the exponential-smoothing timeline functions and
// ERROR.TYPE.
#include <cmath>

#include "foundation/arrays.h"
#include "foundation/dates.h"
#include "functions/args.h"
#include "formula/valuewalk.h"
#include "functions/bodies.h"
#include "model/coercion.h"
#include "numeric/statistics.h"
#include "functions/walks.h"

// Answers ERROR.TYPE, FORECAST, GROWTH and the timeline functions. The latter share
// PrepareTimeline, which checks the arguments, collects pairs of dates and values into a Timeline,
// sorts them, merges equal dates, finds the step between dates and fills the gaps. That order
// matters: merging relies on sorted dates, and gap filling on distinct dates with a known step. A
// long uniform tail travels as one weighted entry until merging dissolves it. When preparation
// fails the error is already in the result, so the callers just return.
void FnERROR_TYPE(CellValue* args, i32 argc, CellValue* result, const EvalContext*) {
    if (argc < 1 || args[0].tag != ValError) return SetErrNA(result);
    // Error codes are stored from 0 while the function numbers them from 1.
    SetNumber(result, double(args[0].error) + 1);
}

void FnFORECAST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double x;
    if (argc < 3) return SetErrValue(result);
    if (!NumberArgument(args, 0, result, ctx, &x)) return;
    LinearForecast(x, &args[1], &args[2], result, ctx);
}

void FnFORECAST_LINEAR(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { FnFORECAST(a, n, r, c); }

void FnGROWTH(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    TrendFit(args, argc, result, ctx, 1);
}

void FnFORECAST_ETS_CONFINT(CellValue*, i32, CellValue* result, const EvalContext*) { SetErrNA(result); }

namespace {

// The entries of a timeline, one for every place of its two arrays, except
// that one entry (tail) may stand for the tailRows places of the arrays'
// tails, which are alike.
struct Timeline {
    // Parallel arrays: index i in both is one entry, so insertions, sorting and merging must treat
    // them alike. The destructor releases them on every return path of the callers.
    DoubleArray dates{}, values{};
    // Index of the entry that stands for tailRows places, or -1 when each entry stands for one.
    i32 tail = -1;
    u64 tailRows = 0;
    double step = 0; // the spacing of the dates once prepared
    ~Timeline() {
        DoubleArrayClear(&dates, 1);
        DoubleArrayClear(&values, 1);
    }
};

u64 EntryPlaces(const Timeline* t, i32 i) { return i == t->tail ? t->tailRows : 1; }

double TimelineNumber(CellValue* e, const EvalContext* ctx) {
    // Converts the array's element in place; whatever does not become a number counts as 0.
    CoerceValue(e, ValNumber, ctx);
    return e->tag == ValNumber ? e->number : 0;
}

// The entries of the values and the dates, place by place: the rows above
// both arrays' tails, then one entry for the rows of the tails.  Arrays of
// other shapes, or one without a tail, are made whole first.  0 with the
// error in result.
i32 CollectTimeline(CellValue* values, CellValue* dates, Timeline* t, CellValue* result, const EvalContext* ctx) {
    const ValueMatrix* vm = values->array;
    const ValueMatrix* dm = dates->array;
    if ((ArrayHasTail(values) || ArrayHasTail(dates)) &&
        !(ArrayHasTail(values) && ArrayHasTail(dates) && vm->rows == dm->rows && vm->columns == 1 &&
          dm->columns == 1) &&
        !ExpandBothTails(values, dates, result))
        return 0;
    if (!ArrayHasTail(values)) {
        CellValueArray* v = &values->array->elements;
        CellValueArray* d = &dates->array->elements;
        // Indexing the dates by the count of the values is sound because PrepareTimeline has
        // already refused arrays of different element counts.
        for (i32 i = 0; i < v->count; ++i) {
            DoubleArrayAppend(&t->values, TimelineNumber(v->data[i], ctx));
            DoubleArrayAppend(&t->dates, TimelineNumber(d->data[i], ctx));
        }
        return 1;
    }
    vm = values->array;
    dm = dates->array;
    // The larger held count is used so that past it both arrays are in their tails. With 100 rows,
    // 5 held values and 3 held dates, 6 entries are made and the last, index 5, stands for 95
    // rows.
    const u32 held = ArrayHeldRows(vm) > ArrayHeldRows(dm) ? ArrayHeldRows(vm) : ArrayHeldRows(dm);
    const u32 made = held < vm->rows ? held + 1 : held;
    if (!DoubleArrayReserve(&t->values, i32(made)) || !DoubleArrayReserve(&t->dates, i32(made))) {
        SetErrNum(result);
        return 0;
    }
    for (u32 r = 0; r < made; ++r) {
        DoubleArrayAppend(&t->values, TimelineNumber(ArrayElement(values, r, 0), ctx));
        DoubleArrayAppend(&t->dates, TimelineNumber(ArrayElement(dates, r, 0), ctx));
    }
    ArrayElementVisits += u64(made) * 2;
    if (held < vm->rows) {
        t->tail = i32(held);
        t->tailRows = vm->rows - held;
    }
    return 1;
}

// The entries by date, equal dates by value.
i32 SortTimeline(Timeline* t) {
    // Builds sorted copies and swaps them in at the end, so a failed reservation returns 0 with
    // the timeline unchanged.
    const i32 n = t->dates.count;
    IntArray order{};
    DoubleArray dates{}, values{};
    if (!IntArrayReserve(&order, n) || !DoubleArrayReserve(&dates, n) || !DoubleArrayReserve(&values, n)) {
        IntArrayClear(&order, 1);
        DoubleArrayClear(&dates, 1);
        DoubleArrayClear(&values, 1);
        return 0;
    }
    TimelineOrder(t->dates.data, t->values.data, n, order.data);
    i32 tail = -1;
    for (i32 i = 0; i < n; ++i) {
        const i32 from = order.data[i];
        DoubleArrayAppend(&dates, t->dates.data[from]);
        DoubleArrayAppend(&values, t->values.data[from]);
        // Sorting moves the weighted entry, so its new index is noted; otherwise tailRows would be
        // credited to another date.
        if (from == t->tail) tail = i;
    }
    t->tail = tail;
    // After the swaps the local arrays hold the unsorted data, which is then freed.
    DoubleArraySwap(&t->dates, &dates);
    DoubleArraySwap(&t->values, &values);
    IntArrayClear(&order, 1);
    DoubleArrayClear(&dates, 1);
    DoubleArrayClear(&values, 1);
    return 1;
}

// The value at place rank (from 0) of the run of entries from i, in their
// order.
double RunValueAt(const Timeline* t, i32 i, u64 rank) {
    // There is no end test, so rank must be below the total places of the run. For values 3 and 7,
    // the second standing for 4 places, rank 2 passes the 3 and lands on 7.
    for (;; ++i) {
        const u64 places = EntryPlaces(t, i);
        if (rank < places) return t->values.data[i];
        rank -= places;
    }
}

// The value of the places of the entries i .. end, of one date, under
// aggregation: 0 when a fold over the tail's places is too long to walk.
i32 AggregateRun(const Timeline* t, i32 i, i32 end, i32 aggregation, double* out) {
    const double* v = t->values.data;
    u64 places = 0;
    for (i32 k = i; k < end; ++k) places += EntryPlaces(t, k);
    double r = 0;
    i64 n = 0;
    switch (aggregation) {
        case 1:
        // PrepareTimeline admits only 1 to 7, so this label serves 7, the sum, next to the mean of
        // 1.
        default:
            for (i32 k = i; k < end; ++k) {
                const TailFold fold = aggregation == 1 ? TailMean : TailSum;
                if (k == t->tail) {
                    if (!FoldTailRows(fold, &v[k], 1, t->tailRows, &r, &n)) return 0;
                } else if (aggregation == 1) {
                    // A running mean: 2, 4 and 9 take r through 2, 3 and 5. The fold of the tail
                    // is given the same r and n, so the mean carries on across it.
                    r = (v[k] - r) / double(++n) + r;
                } else {
                    r += v[k];
                }
            }
            break;
        case 2:
        case 3: r = double(places); break;
        // Equal dates are sorted by value, so the maximum is the last entry of the run and the
        // minimum, case 6, the first.
        case 4: r = v[end - 1]; break;
        case 5:
            // The median counts places, not entries: of 5 places it takes rank 2, of 4 the average
            // of ranks 1 and 2.
            r = places % 2 ? RunValueAt(t, i, places / 2)
                           : (RunValueAt(t, i, places / 2 - 1) + RunValueAt(t, i, places / 2)) / 2;
            break;
        case 6: r = v[i]; break;
    }
    *out = r;
    return 1;
}

// Each run of equal dates becomes one entry of the aggregate of its values;
// 0 when a fold over the tail's places is too long to walk.
i32 AggregateTimelineDuplicates(Timeline* t, i32 aggregation) {
    i32 kept = 0;
    for (i32 i = 0, end = 0; i < t->dates.count; i = end) {
        end = i + 1;
        while (end < t->dates.count && t->dates.data[end] == t->dates.data[i]) ++end;
        double r = t->values.data[i];
        // A run of one entry still has to be folded when it is the tail, since it then stands for
        // several equal dates.
        if ((end - i > 1 || EntryPlaces(t, i) > 1) && !AggregateRun(t, i, end, aggregation, &r)) return 0;
        // Compacts in place; kept never passes i, so no entry is overwritten before it has been
        // read.
        t->dates.data[kept] = t->dates.data[i];
        t->values.data[kept] = r;
        ++kept;
    }
    t->dates.count = kept;
    t->values.count = kept;
    // Each entry now stands for one place, and the old index would no longer fit the compacted
    // arrays.
    t->tail = -1;
    return 1;
}

// Replaces dates that share a day of the month by month numbers, so that months of unequal length
// become evenly spaced. The first of January, February and March 2023 become 24277, 24278 and
// 24279, a step of 1 instead of 31 and 28 days. One differing day leaves the whole list as it was.
void TimelineToMonths(DoubleArray* dates) {
    if (dates->count == 0) return;
    i32 y, m, d0, d;
    SerialToDate(TruncToI32(dates->data[0]), &y, &m, &d0);
    for (i32 i = 1; i < dates->count; ++i) {
        SerialToDate(TruncToI32(dates->data[i]), &y, &m, &d);
        if (d != d0) return;
    }
    for (i32 i = 0; i < dates->count; ++i) {
        SerialToDate(TruncToI32(dates->data[i]), &y, &m, &d);
        dates->data[i] = double(y) * 12 + m;
    }
}

double TimelineStep(const DoubleArray* dates) {
    if (dates->count < 2) return 0;
    double step = dates->data[1] - dates->data[0];
    for (i32 i = 2; i < dates->count; ++i) {
        double d = dates->data[i] - dates->data[i - 1];
        // Keeps the smallest positive gap, so gaps of 3, 1 and 2 give 1. A gap of 0, as when the
        // target equals the last date, is passed over.
        if (d > 0 && d < step) step = d;
    }
    return step;
}

i32 TimelineOnGrid(const DoubleArray* dates, double step) {
    for (i32 i = 1; i < dates->count; ++i)
        if (std::fmod(dates->data[i] - dates->data[0], step) != 0) return 0;
    return 1;
}

// The longest timeline the gap filling may make.
constexpr i32 MaxTimelineEntries = 1 << 20;

// Walks the grid from the first date and inserts an entry wherever the next date lies beyond the
// expected one. An insertion raises the count and pushes the later date on, so the next turn tests
// that date again and a wide gap fills one entry at a time.
i32 FillTimelineGaps(Timeline* t, double step, i32 completion) {
    double f = t->dates.data[0];
    for (i32 i = 1; i < t->dates.count; ++i) {
        double expected = i * step + f;
        if (t->dates.data[i] > expected) {
            if (t->dates.count >= MaxTimelineEntries) return 0;
            // The left neighbour may itself be a filled entry: between 10 and 20 with two places
            // absent, the fills are 15 and then 17.5. Without completion they are 0.
            double fill = completion ? (t->values.data[i - 1] + t->values.data[i]) / 2 : 0;
            if (!DoubleArrayInsert(&t->dates, i, expected) || !DoubleArrayInsert(&t->values, i, fill)) return 0;
        }
    }
    return 1;
}

struct EtsOptions {
    i32 seasonality = 1, completion = 1, aggregation = 1, statistic = 0;
};

// Steps shared by the three smoothing functions.  first is the index of
// the values argument; optional lists the kinds of the following
// arguments: 's' seasonality, 'c' completion, 'a' aggregation, 't' the
// required statistic type.  target is the FORECAST.ETS target, or null.
i32 PrepareTimeline(const BodyCall& call, i32 first, const char* optional, Timeline* t, EtsOptions* o,
                    const double* target) {
    if (call.argc < first + 2) {
        SetErrValue(call.result);
        return 0;
    }
    for (i32 k = first; k < first + 2; ++k) {
        // The argument itself is replaced by its array, which is why later steps read call.args
        // again.
        ReferenceToArrayWithTail(&call.args[k], call.ctx);
        if (call.args[k].tag != ValArray) {
            if (call.args[k].tag == ValError)
                CopyValue(call.result, &call.args[k]);
            else
                SetErrValue(call.result);
            return 0;
        }
    }
    i32 index = first + 2;
    // The index advances with the letter even when an omitted argument is skipped, so the letters
    // must follow the order of the arguments.
    for (const char* p = optional; *p; ++p, ++index) {
        if (*p != 't' && ArgumentOmitted(call.args, call.argc, index)) continue;
        double x;
        if (index >= call.argc) {
            SetErrValue(call.result);
            return 0;
        }
        if (!NumberArgument(call.args, index, call.result, call.ctx, &x)) return 0;
        i32 v = TruncToI32(x);
        switch (*p) {
            case 's': o->seasonality = v; break;
            case 'c': o->completion = v; break;
            case 'a': o->aggregation = v; break;
            default: o->statistic = v; break;
        }
    }
    const ValueMatrix* values = call.args[first].array;
    const ValueMatrix* timeline = call.args[first + 1].array;
    if ((timeline->rows > 1 && timeline->columns > 1) || (values->rows > 1 && values->columns > 1)) {
        SetErrRef(call.result);
        return 0;
    }
    if (ArrayElementCount(&call.args[first]) != ArrayElementCount(&call.args[first + 1])) {
        SetErrNA(call.result);
        return 0;
    }
    // Ranges are tested only after the shapes and counts, so a mismatch of the arrays is reported
    // ahead of a bad option.
    for (const char* p = optional; *p; ++p) {
        i32 bad = (*p == 't' && (o->statistic < 1 || o->statistic > 8)) ||
                  (*p == 's' && (o->seasonality < 0 || o->seasonality > 8784)) ||
                  (*p == 'c' && (o->completion < 0 || o->completion > 1)) ||
                  (*p == 'a' && (o->aggregation < 1 || o->aggregation > 7));
        if (bad) {
            SetErrNum(call.result);
            return 0;
        }
    }
    if (!CollectTimeline(&call.args[first], &call.args[first + 1], t, call.result, call.ctx)) return 0;
    if (!SortTimeline(t)) {
        SetErrNum(call.result);
        return 0;
    }
    if (!AggregateTimelineDuplicates(t, o->aggregation)) {
        RefuseArray(call.result);
        return 0;
    }
    if (t->dates.count < 2) {
        SetErrNum(call.result);
        return 0;
    }
    i32 n = t->dates.count;
    // The target joins the dates alone, so that it is converted to months with them and takes part
    // in the step and grid tests. From here n, not the count, marks the end of the real entries.
    if (target != nullptr) DoubleArrayAppend(&t->dates, *target);
    TimelineToMonths(&t->dates);
    if (target != nullptr && t->dates.data[n] < t->dates.data[n - 1]) {
        SetErrNum(call.result);
        return 0;
    }
    t->step = TimelineStep(&t->dates);
    double f = t->dates.data[0], l = t->dates.data[n - 1];
    // The step is tested first because the next test divides by it. At least 70 percent of the
    // grid places must be present: 8 dates over 10 places pass, 6 do not.
    if (!(t->step > 0) || n / ((l - f) / t->step + 1) < 0.7 || !TimelineOnGrid(&t->dates, t->step)) {
        SetErrNum(call.result);
        return 0;
    }
    // The target has to leave before the filling, which needs as many dates as values.
    if (target != nullptr) --t->dates.count;
    // The final length is checked before any insertion, so an oversized grid is refused without
    // filling part of it.
    if ((l - f) / t->step + 1 > MaxTimelineEntries || !FillTimelineGaps(t, t->step, o->completion)) {
        SetErrNum(call.result);
        return 0;
    }
    return 1;
}

} // namespace

void FnFORECAST_ETS(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double target;
    if (argc < 1 || !NumberArgument(args, 0, result, ctx, &target)) return;
    Timeline t;
    EtsOptions o;
    if (!PrepareTimeline({args, argc, result, ctx}, 1, "sca", &t, &o, &target)) return;
    // The smoothing forecast itself is not computed.
    SetErrNA(result);
}

void FnFORECAST_ETS_SEASONALITY(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    Timeline t;
    EtsOptions o;
    if (!PrepareTimeline({args, argc, result, ctx}, 0, "ca", &t, &o, nullptr)) return;
    // Detection reads the values after gap filling, when they are evenly spaced.
    SetNumber(result, SeasonalityDetect(&t.values));
}

void FnFORECAST_ETS_STAT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    Timeline t;
    EtsOptions o;
    if (!PrepareTimeline({args, argc, result, ctx}, 0, "tsca", &t, &o, nullptr)) return;
    // The step is in months when all dates share a day of the month, otherwise in days. The other
    // statistics give #N/A, but only once the timeline has passed its checks.
    if (o.statistic == 8)
        SetNumber(result, t.step);
    else
        SetErrNA(result);
}
