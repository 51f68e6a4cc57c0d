// NPV, IRR, MIRR, XNPV and XIRR.
#include <cmath>

#include "foundation/arrays.h"
#include "foundation/numcompare.h"
#include "functions/frame.h"
#include "functions/bodies.h"
#include "functions/cellresults.h"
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
    DoubleArray xs{};
    double guess = 0.1;
    if (CollectIrr(&args[0], ctx, &xs, result)) {
        if (xs.count == 0)
            SetErrNum(result);
        else if (ArgumentOmitted(args, argc, 1) || ReadNumber(&args[1], ctx, result, &guess)) {
            double r = guess, h = 0.01;
            i32 done = 0;
            for (i32 count = 0; count < 20 && !done; ++count) {
                double s0 = IrrSum(&xs, 1 + r), sm = IrrSum(&xs, (1 + r) - h), sp = IrrSum(&xs, (h + r) + 1);
                if (std::fabs(s0) < 1e-7) {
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
    DoubleArray xs{};
    CellValue* a = &args[0];
    i32 ok = 0;
    switch (a->tag) {
        case ValNumber: SetErrDivZero(result); break;
        case ValError: CopyValue(result, a); break;
        case ValArray:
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
        i32 p = 0, q = 0;
        for (i32 i = 0; i < xs.count; ++i) {
            double v = xs.data[i];
            if (v >= 0)
                spos = v / std::pow(1 + rr, ++p) + spos;
            else
                sneg = v / std::pow(1 + fr, ++q) + sneg;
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
    i32 n = values->array->elements.count;
    if (n != dates->array->elements.count) {
        SetErrNum(result);
        return;
    }
    double s = 0, d0 = 0;
    for (i32 i = 0; i < n; ++i) {
        CellValue* v = Element(values, i);
        CellValue* d = Element(dates, i);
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
            return;
        }
        SetNumber(d, std::trunc(d->number));
        if (i == 0)
            d0 = d->number;
        else if (d->number < d0) {
            SetErrNum(result);
            return;
        }
        s = v->number / std::pow(1 + rate, (d->number - d0) * (1.0 / 365)) + s;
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
    i32 n = values->array->elements.count;
    if (n != dates->array->elements.count || n < 2) {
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
    for (i32 i = 0; i < n; ++i) {
        CellValue* d = Element(dates, i);
        SetNumber(d, std::trunc(d->number));
        if (i > 0 && d->number < Element(dates, 0)->number) {
            SetErrNum(result);
            return;
        }
    }
    double r = guess, h = 0.1;
    for (i32 count = 0; count < 100; ++count) {
        double f = XirrPresentValue(&values->array->elements, &dates->array->elements, r);
        if (std::fabs(f) < 1e-7) {
            SetNumber(result, r);
            return;
        }
        double fm = XirrPresentValue(&values->array->elements, &dates->array->elements, r - h), fp = XirrPresentValue(&values->array->elements, &dates->array->elements, h + r);
        if (ApproxEqual(fp, fm)) {
            SetErrNum(result);
            return;
        }
        r = r - (f * h * 2) / (fp - fm);
        h *= 0.25;
    }
    SetErrNum(result);
}
