// NPV, IRR, MIRR, XNPV and XIRR.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "foundation/arrays.h"
#include "foundation/numcompare.h"
#include "formula/valuewalk.h"
#include "functions/frame.h"
#include "functions/bodies.h"
#include "functions/cellresults.h"
#include "functions/numberwalk.h"
#include "model/coercion.h"
#include "model/externsheets.h"
#include "model/sheetgrid.h"

namespace {

i32 ReadNumber(CellValue* v, const EvalContext* ctx, CellValue* result, double* x) {
    CoerceValue(v, ValNumber, ctx);
    if (v->tag != ValNumber) {
        CopyValue(result, v);
        return 0;
    }
    *x = v->number;
    return 1;
}

struct Discount {
    double rate, sum, period;
    CellValue* error;
};

void Fold(Discount* d, double v) {
    d->sum = v / std::pow(1 + d->rate, d->period) + d->sum;
    d->period += 1;
}

i32 VisitDiscount(const CellValue* v, void* p) {
    Discount* d = static_cast<Discount*>(p);
    if (v->tag == ValNumber)
        Fold(d, v->number);
    else if (v->tag == ValError) {
        CopyValue(d->error, v);
        return 0;
    }
    return 1;
}

struct Collect {
    DoubleArray* xs;
    CellValue* error;
    i32 errorIsValue;
};

i32 VisitCollect(const CellValue* v, void* p) {
    Collect* c = static_cast<Collect*>(p);
    if (v->tag == ValNumber)
        DoubleArrayAppend(c->xs, v->number);
    else if (v->tag == ValError) {
        if (c->errorIsValue)
            SetErrValue(c->error);
        else
            CopyValue(c->error, v);
        return 0;
    }
    return 1;
}

// IRR's collection: one sheet only, an error element as #VALUE!.
i32 CollectIrr(CellValue* a, const EvalContext* ctx, DoubleArray* xs, CellValue* result) {
    switch (a->tag) {
        case ValNumber: SetErrNum(result); return 0;
        case ValError: CopyValue(result, a); return 0;
        case ValRefList: {
            SheetSpan span{};
            span.referringBook = ctx->workbook;
            if (!ResolveExternSheet(i32(a->refs->externSheet), &span)) {
                SetErrRef(result);
                return 0;
            }
            if (span.firstSheet != span.lastSheet) {
                SetErrValue(result);
                return 0;
            }
            if (!GridOfSheet(span.book, span.firstSheet)) {
                SetErrRef(result);
                return 0;
            }
            [[fallthrough]];
        }
        case ValArea:
        case ValArray: {
            Collect c{xs, result, 1};
            return WalkReferenceValues(a, ctx, VisitCollect, &c, result);
        }
        default: SetErrValue(result); return 0;
    }
}

double IrrSum(const DoubleArray* xs, double b) {
    double s = 0;
    for (i32 i = 0; i < xs->count; ++i) s += xs->data[i] / std::pow(b, i + 1);
    return s;
}

// An XNPV or XIRR range as an array; 0 with the error in result.
i32 RangeArray(CellValue* v, const EvalContext* ctx, CellValue* result, i32 xirr, i32* converted) {
    *converted = v->tag != ValArray;
    switch (v->tag) {
        case ValEmpty: SetErrNA(result); return 0;
        case ValNumber:
            if (xirr) {
                SetErrNA(result);
                return 0;
            }
            CoerceValue(v, ValArray, ctx);
            break;
        case ValString:
            CoerceValue(v, ValNumber, ctx);
            if (v->tag != ValNumber || xirr) {
                if (v->tag == ValNumber)
                    SetErrNA(result);
                else
                    CopyValue(result, v);
                return 0;
            }
            CoerceValue(v, ValArray, ctx);
            break;
        case ValRefList:
        case ValArea: CoerceValue(v, ValArray, ctx); break;
        case ValArray: return 1;
        case ValError: CopyValue(result, v); return 0;
        default: SetErrValue(result); return 0;
    }
    if (v->tag != ValArray) {
        CopyValue(result, v);
        return 0;
    }
    return 1;
}

CellValue* Element(CellValue* a, i32 i) { return a->array->elements.data[i]; }

// Which flows a discounted sum takes: all, the incomes (0 and more) or the
// outlays (less than 0).
enum FlowKind : i32 { AllFlows, IncomeFlows, OutlayFlows };

i32 FlowKept(double x, FlowKind kind) { return kind == AllFlows || (kind == IncomeFlows ? x >= 0 : x < 0); }

struct DiscountedSum {
    double base;   // 1 + the rate
    double sum;    // sum = x / base ^ period + sum
    double period; // from 1, one more for each flow taken
};

// rows times the flows xs[0 .. k) of the kind, place by place, each place
// counted: with a base of 1 or more no later term is larger than the same
// column's term before, so a row whose every step left the sum as it was
// leaves every later row so, and a sum no longer a number stays so.  0
// past MaxTailWalk places.
i32 DiscountRows(const double* xs, i32 k, u64 rows, FlowKind kind, DiscountedSum* d) {
    u64 walked = 0;
    for (u64 r = 0; r < rows; ++r) {
        if ((walked += u64(k)) > MaxTailWalk) return 0;
        ArrayElementVisits += u64(k);
        i32 still = 1, taken = 0;
        for (i32 i = 0; i < k; ++i) {
            if (!FlowKept(xs[i], kind)) continue;
            const double was = d->sum;
            d->sum = xs[i] / std::pow(d->base, d->period) + d->sum;
            d->period += 1;
            ++taken;
            if (std::memcmp(&was, &d->sum, sizeof was) != 0) still = 0;
        }
        if (taken == 0) return 1;
        if ((still && d->base >= 1) || std::isnan(d->sum)) {
            d->period += double(rows - r - 1) * taken;
            return 1;
        }
    }
    return 1;
}

// The discounted sum over r's flows of the kind in order, a repeat's rows
// through DiscountRows: 0 when it refused.
i32 DiscountRepeated(const RepeatedNumbers& r, FlowKind kind, DiscountedSum* d) {
    const double* xs = r.xs.data;
    auto plain = [&](i32 from, i32 to) {
        for (i32 i = from; i < to; ++i)
            if (FlowKept(xs[i], kind)) {
                d->sum = xs[i] / std::pow(d->base, d->period) + d->sum;
                d->period += 1;
            }
    };
    i32 at = 0;
    for (const RowRepeat& b : r.repeats) {
        plain(at, b.start);
        if (!DiscountRows(xs + b.start, b.k, b.rows, kind, d)) return 0;
        at = b.start + b.k;
    }
    plain(at, r.xs.count);
    return 1;
}

// The numbers of an array with a tail in the order of its places, the
// tail's row held once as a repeat; an error element (as #VALUE! when
// errorIsValue) ends it, one in the tail's row after that row's numbers
// before it.  0 with result set.
i32 CollectTailFlows(const CellValue* a, RepeatedNumbers* r, CellValue* result, i32 errorIsValue) {
    const ValueMatrix* m = a->array;
    auto failed = [&](const CellValue* e) {
        if (errorIsValue)
            SetErrValue(result);
        else
            CopyValue(result, e);
        return 0;
    };
    const i32 held = i32(u64(ArrayHeldRows(m)) * m->columns);
    for (i32 i = 0; i < held && i < m->elements.count; ++i) {
        const CellValue* e = m->elements.data[i];
        ++ArrayElementVisits;
        if (e->tag == ValError) return failed(e);
        if (e->tag == ValNumber && !DoubleArrayAppend(&r->xs, e->number)) {
            SetErrNum(result);
            return 0;
        }
    }
    const i32 start = r->xs.count;
    const CellValue* error = nullptr;
    if (!TailRowNumbers(m, 0, &r->xs, &error)) {
        SetErrNum(result);
        return 0;
    }
    if (error != nullptr) return failed(error);
    if (r->xs.count > start) r->repeats.push_back({start, r->xs.count - start, m->tailRows});
    return 1;
}

// The sum over the places of two arrays of one width, each with a tail, of
// term(value, date, &t), in the order of their places: from the first row
// where both are in their tails every row is that row again, and those
// after it are folded as FoldTailRows folds a sum.  0 with result set.
template <class Term>
i32 SumOfPlacePairs(const CellValue* values, const CellValue* dates, Term term, double* sum, CellValue* result) {
    const ValueMatrix* m = values->array;
    const u32 columns = m->columns, rows = m->rows;
    const u32 same = std::max(ArrayHeldRows(m), ArrayHeldRows(dates->array));
    const u32 walk = std::min(rows, same + 1);
    DoubleArray terms{};
    auto done = [&](i32 ok) {
        DoubleArrayClear(&terms, 1);
        return ok;
    };
    for (u32 r = 0; r < walk; ++r) {
        ArrayElementVisits += 2 * u64(columns);
        for (u32 c = 0; c < columns; ++c) {
            double t = 0;
            if (!term(ArrayElement(values, r, c), ArrayElement(dates, r, c), &t)) return done(0);
            *sum = *sum + t;
            if (r == same && !DoubleArrayAppend(&terms, t)) {
                SetErrNum(result);
                return done(0);
            }
        }
    }
    i64 n = 0;
    if (walk < rows && !FoldTailRows(TailSum, terms.data, terms.count, rows - walk, sum, &n)) {
        RefuseArray(result);
        return done(0);
    }
    return done(1);
}

// Whether two arrays, one of them with a tail, are read by SumOfPlacePairs;
// else both are made whole (#NUM! for one too large).
i32 PairsWithTails(CellValue* values, CellValue* dates) {
    if (!ArrayHasTail(values) && !ArrayHasTail(dates)) return 0;
    if (ArrayHasTail(values) && ArrayHasTail(dates) && values->array->columns == dates->array->columns &&
        values->array->rows == dates->array->rows)
        return 1;
    ExpandArrayTail(values);
    ExpandArrayTail(dates);
    return 0;
}

} // namespace

void FnNPV(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double rate = 0;
    if (!ReadNumber(&args[0], ctx, result, &rate)) return;
    Discount d{rate, 0, 1, result};
    for (i32 i = 1; i < argc; ++i) {
        CellValue* a = &args[i];
        switch (a->tag) {
            case ValEmpty: d.period += 1; break;
            case ValNumber: Fold(&d, a->number); break;
            case ValString:
            case ValBoolean:
                CoerceValue(a, ValNumber, ctx);
                if (a->tag != ValNumber) {
                    CopyValue(result, a);
                    return;
                }
                Fold(&d, a->number);
                break;
            case ValError: CopyValue(result, a); return;
            case ValArray:
                if (ArrayHasTail(a)) {
                    RepeatedNumbers flows;
                    DiscountedSum t{1 + d.rate, d.sum, d.period};
                    const i32 ok = CollectTailFlows(a, &flows, result, 0);
                    const i32 walked = ok && DiscountRepeated(flows, AllFlows, &t);
                    DoubleArrayClear(&flows.xs, 1);
                    if (ok && !walked) RefuseArray(result);
                    if (!walked) return;
                    d.sum = t.sum;
                    d.period = t.period;
                    break;
                }
                [[fallthrough]];
            case ValArea:
            case ValRefList:
                if (!WalkReferenceValues(a, ctx, VisitDiscount, &d, result)) return;
                break;
            default: SetErrValue(result); return;
        }
    }
    SetNumber(result, d.sum);
}

void FnIRR(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    // With a tail, each of the (at most 60) sums walks the stored flows and
    // the tail's rows until they settle (DiscountRows).
    RepeatedNumbers flows;
    DoubleArray& xs = flows.xs;
    const i32 tail = ArrayHasTail(&args[0]);
    auto sumAt = [&](double b, double* s) {
        if (!tail) {
            *s = IrrSum(&xs, b);
            return 1;
        }
        DiscountedSum d{b, 0, 1};
        *s = d.sum;
        if (!DiscountRepeated(flows, AllFlows, &d)) return 0;
        *s = d.sum;
        return 1;
    };
    double guess = 0.1;
    if (tail ? CollectTailFlows(&args[0], &flows, result, 1) : CollectIrr(&args[0], ctx, &xs, result)) {
        if (xs.count == 0)
            SetErrNum(result);
        else if (ArgumentOmitted(args, argc, 1) || ReadNumber(&args[1], ctx, result, &guess)) {
            double r = guess, h = 0.01;
            i32 done = 0;
            for (i32 count = 0; count < 20 && !done; ++count) {
                double s0 = 0, sm = 0, sp = 0;
                if (!sumAt(1 + r, &s0) || !sumAt((1 + r) - h, &sm) || !sumAt((h + r) + 1, &sp)) {
                    RefuseArray(result);
                    done = 1;
                } else if (std::fabs(s0) < 1e-7) {
                    SetNumber(result, r);
                    done = 1;
                } else if (sm == sp) {
                    SetErrNum(result);
                    done = 1;
                } else {
                    r = r - (s0 * h * 2) / (sp - sm);
                    h *= 0.25;
                }
            }
            if (!done) SetErrNum(result);
        }
    }
    DoubleArrayClear(&xs, 1);
}

void FnMIRR(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    RepeatedNumbers flows;
    DoubleArray& xs = flows.xs;
    CellValue* a = &args[0];
    i32 ok = 0;
    switch (a->tag) {
        case ValNumber: SetErrDivZero(result); break;
        case ValError: CopyValue(result, a); break;
        case ValArray:
            if (ArrayHasTail(a)) {
                ok = CollectTailFlows(a, &flows, result, 0);
                break;
            }
            [[fallthrough]];
        case ValArea:
        case ValRefList: {
            Collect c{&xs, result, 0};
            ok = WalkReferenceValues(a, ctx, VisitCollect, &c, result);
            break;
        }
        default: SetErrValue(result); break;
    }
    double fr = 0, rr = 0;
    if (ok && ReadNumber(&args[1], ctx, result, &fr) && ReadNumber(&args[2], ctx, result, &rr)) {
        double spos = 0, sneg = 0;
        i64 p = 0, q = 0;
        if (ArrayHasTail(a)) {
            // The incomes and the outlays are two sums of their own.
            DiscountedSum in{1 + rr, 0, 1}, out{1 + fr, 0, 1};
            if (!DiscountRepeated(flows, IncomeFlows, &in) || !DiscountRepeated(flows, OutlayFlows, &out)) {
                DoubleArrayClear(&xs, 1);
                return RefuseArray(result);
            }
            spos = in.sum;
            sneg = out.sum;
            p = i64(in.period) - 1;
            q = i64(out.period) - 1;
        }
        for (i32 i = 0; i < xs.count && !ArrayHasTail(a); ++i) {
            double v = xs.data[i];
            if (v >= 0)
                spos = v / std::pow(1 + rr, double(++p)) + spos;
            else
                sneg = v / std::pow(1 + fr, double(++q)) + sneg;
        }
        if (p == 0 || q == 0)
            SetErrDivZero(result);
        else {
            double n = q + p - 1;
            SetNumber(result, std::pow(-(std::pow(1 + rr, n) * spos) / ((1 + fr) * sneg), 1 / n) - 1);
        }
    }
    DoubleArrayClear(&xs, 1);
}

void FnXNPV(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    double rate = 0;
    if (!ReadNumber(&args[0], ctx, result, &rate)) return;
    i32 convValues = 0, convDates = 0;
    if (!RangeArray(&args[1], ctx, result, 0, &convValues) || !RangeArray(&args[2], ctx, result, 0, &convDates)) return;
    CellValue* values = &args[1];
    CellValue* dates = &args[2];
    const i32 tails = PairsWithTails(values, dates);
    if (values->tag != ValArray) return CopyValue(result, values);
    if (dates->tag != ValArray) return CopyValue(result, dates);
    i32 n = values->array->elements.count;
    if (ArrayElementCount(values) != ArrayElementCount(dates)) {
        SetErrNum(result);
        return;
    }
    double s = 0, d0 = 0;
    i32 first = 1;
    auto term = [&](CellValue* v, CellValue* d, double* t) -> i32 {
        if (convDates && d->tag == ValString) CoerceValue(d, ValNumber, ctx);
        if (v->tag != ValNumber || d->tag != ValNumber) {
            if (v->tag == ValError)
                CopyValue(result, v);
            else if (v->tag != ValNumber)
                SetErrValue(result);
            else if (d->tag == ValError)
                CopyValue(result, d);
            else
                SetErrValue(result);
            return 0;
        }
        SetNumber(d, std::trunc(d->number));
        if (first) {
            d0 = d->number;
            first = 0;
        } else if (d->number < d0) {
            SetErrNum(result);
            return 0;
        }
        *t = v->number / std::pow(1 + rate, (d->number - d0) * (1.0 / 365));
        return 1;
    };
    if (tails) {
        if (SumOfPlacePairs(values, dates, term, &s, result)) SetNumber(result, s);
        return;
    }
    for (i32 i = 0; i < n; ++i) {
        double t = 0;
        if (!term(Element(values, i), Element(dates, i), &t)) return;
        s = t + s;
    }
    SetNumber(result, s);
}

void FnXIRR(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    i32 converted = 0;
    for (i32 k = 0; k < 2; ++k) {
        if (!RangeArray(&args[k], ctx, result, 1, &converted)) return;
        CellValueArray* el = &args[k].array->elements;
        for (i32 i = 0; i < el->count; ++i) {
            CellValue* e = el->data[i];
            if (e->tag == ValEmpty || e->tag == ValString) {
                CoerceValue(e, ValNumber, ctx);
                if (e->tag != ValNumber) {
                    CopyValue(result, e);
                    return;
                }
            } else if (e->tag == ValBoolean) {
                SetErrValue(result);
                return;
            } else if (e->tag == ValError) {
                CopyValue(result, e);
                return;
            }
        }
    }
    double guess = 0.1;
    if (!ArgumentOmitted(args, argc, 2) && !ReadNumber(&args[2], ctx, result, &guess)) return;
    CellValue* values = &args[0];
    CellValue* dates = &args[1];
    // The elements were read in the order of the places: with a tail, its
    // row stands for every row of it, and the sums below read the rows of
    // both tails as one row again.
    const i32 tails = PairsWithTails(values, dates);
    if (values->tag != ValArray) return CopyValue(result, values);
    if (dates->tag != ValArray) return CopyValue(result, dates);
    i32 n = values->array->elements.count;
    if (ArrayElementCount(values) != ArrayElementCount(dates) || ArrayElementCount(values) < 2) {
        SetErrNum(result);
        return;
    }
    i32 pos = 0, neg = 0;
    for (i32 i = 0; i < n; ++i) {
        double v = Element(values, i)->number;
        if (v > 0) pos = 1;
        if (v < 0) neg = 1;
    }
    if (!pos || !neg) {
        SetErrNum(result);
        return;
    }
    for (i32 i = 0; i < dates->array->elements.count; ++i) {
        CellValue* d = Element(dates, i);
        SetNumber(d, std::trunc(d->number));
        if (i > 0 && d->number < Element(dates, 0)->number) {
            SetErrNum(result);
            return;
        }
    }
    auto presentValue = [&](double rate, double* pv) {
        if (!tails) {
            *pv = XirrPresentValue(&values->array->elements, &dates->array->elements, rate);
            return 1;
        }
        const double first = Element(dates, 0)->number;
        auto term = [&](const CellValue* v, const CellValue* d, double* t) {
            *t = v->number / std::pow(1.0 + rate, (d->number - first) * 0.0027397260273972603);
            return 1;
        };
        *pv = 0;
        return SumOfPlacePairs(values, dates, term, pv, result);
    };
    double r = guess, h = 0.1;
    for (i32 count = 0; count < 100; ++count) {
        double f = 0, fm = 0, fp = 0;
        if (!presentValue(r, &f)) return;
        if (std::fabs(f) < 1e-7) {
            SetNumber(result, r);
            return;
        }
        if (!presentValue(r - h, &fm) || !presentValue(h + r, &fp)) return;
        if (ApproxEqual(fp, fm)) {
            SetErrNum(result);
            return;
        }
        r = r - (f * h * 2) / (fp - fm);
        h *= 0.25;
    }
    SetErrNum(result);
}
