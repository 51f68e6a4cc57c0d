// FORECAST, GROWTH, the exponential-smoothing timeline functions and
// ERROR.TYPE.
#include <cmath>

#include "foundation/arrays.h"
#include "foundation/dates.h"
#include "functions/args.h"
#include "functions/bodies.h"
#include "numeric/statistics.h"
#include "functions/walks.h"

void FnERROR_TYPE(CellValue* args, i32 argc, CellValue* result, const EvalContext*) {
    if (argc < 1 || args[0].tag != ValError) return SetErrNA(result);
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

struct Timeline {
    DoubleArray dates{}, values{};
    double step = 0; // the spacing of the dates once prepared
    ~Timeline() {
        DoubleArrayClear(&dates, 1);
        DoubleArrayClear(&values, 1);
    }
};

void CollectTimelineValues(CellValue* array, DoubleArray* out, const EvalContext* ctx) {
    CellValueArray* e = &array->array->elements;
    for (i32 i = 0; i < e->count; ++i) {
        CoerceValue(e->data[i], ValNumber, ctx);
        DoubleArrayAppend(out, e->data[i]->tag == ValNumber ? e->data[i]->number : 0);
    }
}

void SwapEntries(Timeline* t, i32 a, i32 b) {
    double d = t->dates.data[a], v = t->values.data[a];
    t->dates.data[a] = t->dates.data[b];
    t->values.data[a] = t->values.data[b];
    t->dates.data[b] = d;
    t->values.data[b] = v;
}

void SortTimeline(Timeline* t) {
    i32 n = t->dates.count;
    for (i32 i = 0; i < n; ++i) {
        i32 best = i;
        for (i32 j = i + 1; j < n; ++j) {
            double dj = t->dates.data[j], db = t->dates.data[best];
            if (dj < db || (dj == db && t->values.data[j] < t->values.data[best])) best = j;
        }
        if (best != i) SwapEntries(t, i, best);
    }
}

void RemoveEntry(Timeline* t, i32 i) {
    for (i32 k = i; k + 1 < t->dates.count; ++k) {
        t->dates.data[k] = t->dates.data[k + 1];
        t->values.data[k] = t->values.data[k + 1];
    }
    --t->dates.count;
    --t->values.count;
}

void AggregateTimelineDuplicates(Timeline* t, i32 aggregation) {
    for (i32 i = 0; i < t->dates.count; ++i) {
        i32 end = i + 1;
        while (end < t->dates.count && t->dates.data[end] == t->dates.data[i]) ++end;
        i32 run = end - i;
        if (run < 2) continue;
        double* v = t->values.data + i;
        double r = 0;
        switch (aggregation) {
            case 1:
                for (i32 k = 0; k < run; ++k) r = (v[k] - r) / (k + 1) + r;
                break;
            case 2:
            case 3: r = run; break;
            case 4: r = v[run - 1]; break;
            case 5: r = run % 2 ? v[run / 2] : (v[run / 2 - 1] + v[run / 2]) / 2; break;
            case 6: r = v[0]; break;
            default:
                for (i32 k = 0; k < run; ++k) r += v[k];
                break;
        }
        v[0] = r;
        for (i32 k = 1; k < run; ++k) RemoveEntry(t, i + 1);
    }
}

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

i32 FillTimelineGaps(Timeline* t, double step, i32 completion) {
    double f = t->dates.data[0];
    for (i32 i = 1; i < t->dates.count; ++i) {
        double expected = i * step + f;
        if (t->dates.data[i] > expected) {
            if (t->dates.count >= MaxTimelineEntries) return 0;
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
        CoerceValue(&call.args[k], ValArray, call.ctx);
        if (call.args[k].tag != ValArray) {
            if (call.args[k].tag == ValError)
                CopyValue(call.result, &call.args[k]);
            else
                SetErrValue(call.result);
            return 0;
        }
    }
    i32 index = first + 2;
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
    if (values->elements.count != timeline->elements.count) {
        SetErrNA(call.result);
        return 0;
    }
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
    CollectTimelineValues(&call.args[first], &t->values, call.ctx);
    CollectTimelineValues(&call.args[first + 1], &t->dates, call.ctx);
    SortTimeline(t);
    AggregateTimelineDuplicates(t, o->aggregation);
    if (t->dates.count < 2) {
        SetErrNum(call.result);
        return 0;
    }
    i32 n = t->dates.count;
    if (target != nullptr) DoubleArrayAppend(&t->dates, *target);
    TimelineToMonths(&t->dates);
    if (target != nullptr && t->dates.data[n] < t->dates.data[n - 1]) {
        SetErrNum(call.result);
        return 0;
    }
    t->step = TimelineStep(&t->dates);
    double f = t->dates.data[0], l = t->dates.data[n - 1];
    if (!(t->step > 0) || n / ((l - f) / t->step + 1) < 0.7 || !TimelineOnGrid(&t->dates, t->step)) {
        SetErrNum(call.result);
        return 0;
    }
    if (target != nullptr) --t->dates.count;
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
    SetNumber(result, SeasonalityDetect(&t.values));
}

void FnFORECAST_ETS_STAT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    Timeline t;
    EtsOptions o;
    if (!PrepareTimeline({args, argc, result, ctx}, 0, "tsca", &t, &o, nullptr)) return;
    if (o.statistic == 8)
        SetNumber(result, t.step);
    else
        SetErrNA(result);
}
