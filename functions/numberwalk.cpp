// The number walk of the statistical and logical bodies over their
// arguments, references and arrays (the contract is in the header).
#include "functions/numberwalk.h"

#include <cmath>

#include "foundation/arrays.h"
#include "formula/columnblocks.h"
#include "formula/valuewalk.h"
#include "functions/args.h"
#include "model/workbook.h"

namespace {

struct CellWalk {
    const WalkPolicy* policy;
    NumberVisitor visit;
    void* state;
    CellValue* result;
    i32 stopped;
};

i32 VisitCell(const CellValue* v, void* p) {
    CellWalk* w = static_cast<CellWalk*>(p);
    double x;
    switch (v->tag) {
        case ValNumber: x = v->number; break;
        case ValError:
            CopyValue(w->result, v);
            w->stopped = 1;
            return 0;
        case ValString:
            if (!w->policy->cellTextZero) return 1;
            x = 0;
            break;
        case ValBoolean:
            if (!w->policy->cellBooleans) return 1;
            x = v->boolean ? 1 : 0;
            break;
        default: return 1;
    }
    if (!w->visit(x, w->state, w->result)) {
        w->stopped = 1;
        return 0;
    }
    return 1;
}

} // namespace

i32 WalkArgumentValues(CellValue* args, i32 argc, const EvalContext* ctx, const WalkPolicy& policy, NumberVisitor visit,
                       void* state, CellValue* result) {
    for (i32 i = 0; i < argc; ++i) {
        CellValue* a = &args[i];
        double x;
        switch (a->tag) {
            case ValNumber:
                if (!visit(a->number, state, result)) return 0;
                break;
            case ValString:
            case ValBoolean:
                if (policy.direct == DirectRefused) {
                    SetErrValue(result);
                    return 0;
                }
                if (policy.direct == DirectToBoolean) {
                    CoerceValue(a, ValBoolean, ctx);
                    if (a->tag != ValBoolean) {
                        if (a->tag == ValError)
                            CopyValue(result, a);
                        else
                            SetErrValue(result);
                        return 0;
                    }
                    x = a->boolean ? 1 : 0;
                } else if (!NumberArgument(args, i, result, ctx, &x)) {
                    return 0;
                }
                if (!visit(x, state, result)) return 0;
                break;
            case ValEmpty:
                if (policy.emptyIsZero && !visit(0, state, result)) return 0;
                break;
            case ValError: CopyValue(result, a); return 0;
            case ValArray: {
                ValueMatrix* m = a->array;
                for (i32 k = 0; k < m->elements.count; ++k) {
                    const CellValue* e = m->elements.data[k];
                    if (e->tag == ValError) {
                        CopyValue(result, e);
                        return 0;
                    }
                    if (e->tag == ValNumber)
                        x = e->number;
                    else if (e->tag == ValBoolean && policy.arrayBooleans)
                        x = e->boolean ? 1 : 0;
                    else
                        continue;
                    if (!visit(x, state, result)) return 0;
                }
                break;
            }
            case ValArea:
                // One column's numbers (and text counted 0) straight from
                // its block, in the walk's order.
                if (!policy.cellBooleans && a->area->firstColumn == a->area->lastColumn &&
                    SheetAt(ctx->workbook, ctx->sheet) != nullptr) {
                    Area area = *a->area;
                    NormalizeArea(&area);
                    ColumnBlockView view;
                    if (ColumnBlockValues(ctx->workbook, ctx->sheet, area.firstColumn, area.firstRow, area.lastRow,
                                          &view)) {
                        for (i32 k = 0; k < view.count; ++k) {
                            if (view.kinds[k] == BlockNumber) {
                                if (!visit(view.values[k], state, result)) return 0;
                            } else if (view.kinds[k] == BlockText && policy.cellTextZero) {
                                if (!visit(0, state, result)) return 0;
                            }
                        }
                        if (view.error != 0) {
                            SetError(result, view.error - 1);
                            return 0;
                        }
                        break;
                    }
                }
                [[fallthrough]];
            case ValRefList: {
                CellWalk w{&policy, visit, state, result, 0};
                CellValue error{};
                if (!WalkReferenceValues(a, ctx, VisitCell, &w, &error)) {
                    if (!w.stopped) {
                        if (error.tag == ValEmpty) SetErrRef(&error);
                        SwapValues(result, &error);
                    }
                    ClearValue(&error);
                    return 0;
                }
                break;
            }
            default: break;
        }
    }
    return 1;
}

namespace {

struct CountState {
    i32 all;
    i32 count;
};

i32 CountsValue(const CellValue* v, i32 all) {
    switch (v->tag) {
        case ValNumber: return 1;
        case ValString:
        case ValBoolean:
        case ValError: return all;
        default: return 0;
    }
}

i32 VisitCount(const CellValue* v, void* p) {
    CountState* s = static_cast<CountState*>(p);
    s->count += CountsValue(v, s->all);
    return 1;
}

} // namespace

void CountArgumentValues(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, i32 countAll) {
    CountState s{countAll, 0};
    for (i32 i = 0; i < argc; ++i) {
        CellValue* a = &args[i];
        switch (a->tag) {
            case ValNumber:
            case ValBoolean: ++s.count; break;
            case ValString:
                if (countAll)
                    ++s.count;
                else {
                    CoerceValue(a, ValNumber, ctx);
                    if (a->tag == ValNumber) ++s.count;
                }
                break;
            case ValError: s.count += countAll; break;
            case ValArray:
                for (i32 k = 0; k < a->array->elements.count; ++k)
                    s.count += CountsValue(a->array->elements.data[k], countAll);
                break;
            case ValArea:
                if (SheetAt(ctx->workbook, ctx->sheet) != nullptr) {
                    Area area = *a->area;
                    NormalizeArea(&area);
                    i64 n = 0;
                    if (ColumnBlockCount(ctx->workbook, ctx->sheet, area, countAll, &n)) {
                        s.count += n;
                        break;
                    }
                }
                [[fallthrough]];
            case ValRefList: {
                CellValue error{};
                if (!WalkReferenceValues(a, ctx, VisitCount, &s, &error)) {
                    if (a->tag == ValRefList) {
                        ClearValue(&error);
                        return SetErrRef(result);
                    }
                }
                ClearValue(&error);
                break;
            }
            default: break;
        }
    }
    SetNumber(result, s.count);
}

namespace {

struct ExtremeState {
    i32 largest;
    i32 seen;
    double best;
};

i32 VisitExtreme(double x, void* p, CellValue*) {
    ExtremeState* s = static_cast<ExtremeState*>(p);
    if (!s->seen || (s->largest ? x > s->best : !(x > s->best))) s->best = x;
    s->seen = 1;
    return 1;
}

i32 VisitCollect(double x, void* p, CellValue* result) {
    DoubleArray* a = static_cast<DoubleArray*>(p);
    if (!DoubleArrayAppend(a, x)) {
        SetErrNum(result);
        return 0;
    }
    return 1;
}

} // namespace

void ExtremeOfArguments(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, i32 largest,
                        i32 textAndBooleans) {
    // One area alone: the result another formula took of it may serve.
    const i32 kind = largest ? (textAndBooleans ? AreaMaxA : AreaMax) : (textAndBooleans ? AreaMinA : AreaMin);
    const i32 one = argc == 1 && args[0].tag == ValArea;
    if (one && FindAreaResult(kind, ctx, args[0].area, result)) return;
    const AreaResultStart start = StartAreaResult(ctx);
    WalkPolicy p{DirectToNumber, u8(textAndBooleans), u8(textAndBooleans), 0, 0};
    ExtremeState s{largest, 0, 0};
    if (WalkArgumentValues(args, argc, ctx, p, VisitExtreme, &s, result)) SetNumber(result, s.seen ? s.best : 0);
    if (one) KeepAreaResult(kind, ctx, args[0].area, start, result);
}

void KthValueOfArguments(CellValue* args, CellValue* result, const EvalContext* ctx, i32 fromTop) {
    if (args[0].tag == ValFlowSignal) return SetErrValue(result);
    WalkPolicy p{DirectToNumber, 0, 0, 0, 1};
    DoubleArray numbers{};
    if (WalkArgumentValues(args, 1, ctx, p, VisitCollect, &numbers, result)) {
        double k;
        if (NumberArgument(args, 1, result, ctx, &k)) {
            double t = std::trunc(k);
            if (t < 1 || t > numbers.count)
                SetErrNum(result);
            else {
                DoubleArraySort(&numbers);
                i32 n = i32(t);
                SetNumber(result, numbers.data[fromTop ? numbers.count - n : n - 1]);
            }
        }
    }
    DoubleArrayClear(&numbers, 1);
}
