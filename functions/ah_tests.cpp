// CHITEST and FTEST over two ranges or arrays.
#include <cmath>

#include "functions/args.h"
#include "functions/bodies.h"
#include "functions/refs.h"
#include "numeric/distributions.h"

namespace {

// Both tests reduce a pair of ranges or arrays to one probability. Each converts its two arguments
// in place to arrays, turns away any error element, accumulates over the numeric elements and
// passes a statistic with its degrees of freedom to a tail function. A helper that fails has
// already written the error to result, so its caller returns at once. The chi-square side refuses
// a lone scalar, while the variance side lets coercion decide.
i32 ChiArgument(CellValue* a, const EvalContext* ctx, CellValue* result) {
    switch (a->tag) {
        case ValNumber: SetErrNA(result); return 0;
        case ValString:
        case ValBoolean: SetErrValue(result); return 0;
        case ValError: CopyValue(result, a); return 0;
        case ValRefList:
        case ValArea:
            CoerceValue(a, ValArray, ctx);
            if (a->tag != ValArray) {
                if (a->tag == ValError) CopyValue(result, a);
                else SetErrValue(result);
                return 0;
            }
            return 1;
        case ValArray: return 1;
        default: SetErrNA(result); return 0;
    }
}

// Returns 1 when an error was found and copied, the opposite sense of the argument helpers, where
// 1 means carry on.
i32 FirstErrorElement(const CellValue* arr, CellValue* result) {
    const CellValueArray* e = &arr->array->elements;
    for (i32 i = 0; i < e->count; ++i)
        if (e->data[i]->tag == ValError) {
            CopyValue(result, e->data[i]);
            return 1;
        }
    return 0;
}

}  // namespace

void FnCHITEST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 2) return SetErrNA(result);
    if (!ChiArgument(&args[0], ctx, result) || !ChiArgument(&args[1], ctx, result)) return;
    const ValueMatrix* a = args[0].array;
    const ValueMatrix* b = args[1].array;
    // Elements are paired by index, so equal counts are not enough: 2x3 against 3x2 is refused.
    if (a->rows != b->rows || a->columns != b->columns) return SetErrNA(result);
    if (FirstErrorElement(&args[0], result) || FirstErrorElement(&args[1], result)) return;
    i32 n = a->elements.count;
    // A zero divisor matters only where both partners are numbers, since the sum below skips the
    // other pairs.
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
        chi += std::pow(x->number - e->number, 2) / e->number;
        ++used;
    }
    if (used == 0) return SetErrDivZero(result);
    i32 r = i32(a->rows), c = i32(a->columns);
    // Each dimension gives its size less one, but at least 1: 3x4 gives 6, 1x5 gives 4. Skipped
    // pairs do not lower it.
    i32 df = (c - 1 > 1 ? c - 1 : 1) * (r - 1 > 1 ? r - 1 : 1);
    SetNumber(result, ChiSquareUpperTail(chi, df));
}

void FnCHISQ_TEST(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { FnCHITEST(a, n, r, c); }

namespace {

// Running statistics; m2 is the sum of squared deviations from the mean. Must start zeroed.
struct Spread {
    i32 count;
    double mean, m2;
};

i32 FArgument(CellValue* a, const EvalContext* ctx, CellValue* result) {
    if (a->tag == ValRefList || a->tag == ValArea) {
        i32 book, sheet;
        Area area;
        if (!OneAreaReference(a, ctx, &book, &sheet, &area, result, ErrValue)) return 0;
        Area limited = LimitedArea(book, sheet, area);
        CellValue arr{};
        AreaToArray(&arr, book, sheet, &limited);
        // The array moves into the argument slot and the old reference into arr, which the next
        // line then releases.
        SwapValues(a, &arr);
        ClearValue(&arr);
    } else {
        CoerceValue(a, ValArray, ctx);
    }
    if (a->tag != ValArray) {
        if (a->tag == ValError) CopyValue(result, a);
        else SetErrValue(result);
        return 0;
    }
    return 1;
}

i32 SpreadOf(const CellValue* arr, Spread* s, CellValue* result) {
    const CellValueArray* e = &arr->array->elements;
    for (i32 i = 0; i < e->count; ++i) {
        const CellValue* v = e->data[i];
        if (v->tag == ValError) {
            CopyValue(result, v);
            return 0;
        }
        if (v->tag != ValNumber) continue;
        ++s->count;
        double d = v->number - s->mean;
        s->mean += d / s->count;
        // Multiplies the old deviation by the one from the updated mean, so the order matters: 2,
        // 4, 6 give m2 of 0, 2, 8.
        s->m2 += (v->number - s->mean) * d;
    }
    return 1;
}

}  // namespace

void FnFTEST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 2) return SetErrValue(result);
    if (!FArgument(&args[0], ctx, result) || !FArgument(&args[1], ctx, result)) return;
    Spread s1{}, s2{};
    if (!SpreadOf(&args[0], &s1, result) || !SpreadOf(&args[1], &s2, result)) return;
    if (s1.count < 2 || s2.count < 2 || s1.m2 == 0 || s2.m2 == 0) return SetErrDivZero(result);
    double v1 = s1.m2 / (s1.count - 1), v2 = s2.m2 / (s2.count - 1);
    // The larger variance goes on top with its own degrees of freedom first: 4 and 10 give a ratio
    // of 2.5.
    if (!(v1 > v2)) SetNumber(result, 2 * FDistUpperTail(v2 / v1, s2.count - 1, s1.count - 1));
    else SetNumber(result, 2 * FDistUpperTail(v1 / v2, s1.count - 1, s2.count - 1));
}

void FnF_TEST(CellValue* a, i32 n, CellValue* r, const EvalContext* c) { FnFTEST(a, n, r, c); }
