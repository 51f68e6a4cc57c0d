/*
 * Adds, squares or multiplies worksheet arguments through three engines. SUM, SUMSQ and PRODUCT
 * share one loop that folds each argument into a running state, with faster routes for sums over
 * references. The paired sums turn two arguments into arrays and combine them place by place, and
 * SUMPRODUCT builds a table of products before adding it up. Arrays with a tail, one row standing
 * for many equal rows, are folded without visiting each of those rows. Errors are copied into
 * result and end the calculation, and argument values may be converted in place on the way.
 */
#include "functions/bodies.h"

#include "foundation/arrays.h"
#include "formula/columnblocks.h"
#include "formula/valuewalk.h"
#include "functions/frame.h"
#include "functions/walks.h"
#include "model/coercion.h"
#include "model/numbercollect.h"
#include "model/workbook.h"

namespace {

// The order matters: SumFamily uses the value as an index into kTailFolds.
enum Fold { FoldSum, FoldSumSq, FoldProduct };

// Handed through the walker's void pointer to VisitFold, so one state gathers direct values and
// referenced ones alike. total must start at 1 for FoldProduct and at 0 otherwise; seen tells an
// empty product from a real one.
struct FoldState {
    Fold fold;
    double total;
    i32 seen;
    CellValue* error; // where the first error goes
};

void FoldIn(FoldState* s, double x) {
    switch (s->fold) {
        case FoldSum: s->total += x; break;
        case FoldSumSq: s->total += x * x; break;
        case FoldProduct: s->total *= x; break;
    }
    s->seen = 1;
}

// Inside references and arrays only numbers count; an error ends the walk.
i32 VisitFold(const CellValue* v, void* p) {
    FoldState* s = static_cast<FoldState*>(p);
    if (v->tag == ValNumber)
        FoldIn(s, v->number);
    else if (v->tag == ValError) {
        // The error pointer is SumFamily's result, so after the walk returns 0 the caller can
        // simply return.
        CopyValue(s->error, v);
        return 0;
    }
    return 1;
}

void SumFamily(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, Fold fold) {
    FoldState s{fold, fold == FoldProduct ? 1.0 : 0.0, 0, result};
    for (i32 i = 0; i < argc; ++i) {
        CellValue* a = &args[i];
        switch (a->tag) {
            case ValEmpty: break;
            case ValNumber: FoldIn(&s, a->number); break;
            case ValString:
            case ValBoolean:
                // Text and booleans typed as arguments are converted, while those inside
                // references are passed over by VisitFold. SUM("3", TRUE) is therefore 4, but the
                // same values in cells add nothing.
                CoerceValue(a, ValNumber, ctx);
                if (a->tag != ValNumber) {
                    CopyValue(result, a);
                    return;
                }
                FoldIn(&s, a->number);
                break;
            case ValError: CopyValue(result, a); return;
            case ValRefList:
                if (fold == FoldSum) {
                    CellValue part{};
                    // The block route is tried first, and the plain reference-list sum runs when
                    // it declines. Both write to part, so an error in the list can be told from a
                    // number before total is touched.
                    if (!SumReferenceListByBlocks(a, &part, ctx)) SumReferenceList(a, &part, ctx);
                    if (part.tag != ValNumber) {
                        // The swap hands the error to result without a copy; part then holds the
                        // old result, which is cleared.
                        SwapValues(result, &part);
                        ClearValue(&part);
                        return;
                    }
                    FoldIn(&s, part.number);
                    break;
                }
                [[fallthrough]];
            case ValArea:
                if (fold == FoldSum && a->tag == ValArea && SheetAt(ctx->workbook, ctx->sheet) != nullptr) {
                    // Normalizing works on a copy, so the argument's own area stays as it was for
                    // the walk below.
                    Area area = *a->area;
                    NormalizeArea(&area);
                    const i32 served = ColumnBlockSum(ctx->workbook, ctx->sheet, area, &s.total, result);
                    // 2 means finished, with result left as the block sum set it; 1 means total
                    // has taken the area in; otherwise the ordinary walk does the work. seen is
                    // not set on this route, which is harmless because only products read it.
                    if (served == 2) return;
                    if (served == 1) break;
                }
                [[fallthrough]];
            case ValArray:
                if (ArrayHasTail(a)) {
                    static constexpr TailFold kTailFolds[] = {TailSum, TailSumSquares, TailProduct};
                    i64 count = 0;
                    if (!FoldArrayPlaces(a, kTailFolds[fold], &s.total, &count, result)) return;
                    s.seen |= count > 0;
                    break;
                }
                if (!WalkReferenceValues(a, ctx, VisitFold, &s, result)) return;
                break;
            default: SetErrValue(result); return;
        }
    }
    // PRODUCT over nothing but blanks or text gives 0, where total would still be 1.
    if (fold == FoldProduct && !s.seen)
        SetZero(result);
    else
        SetNumber(result, s.total);
}

// An argument of the paired sums and of SUMPRODUCT as an array; 0 with the
// error in result.
i32 ArgumentArray(CellValue* a, CellValue* result, const EvalContext* ctx) {
    // A lone number becomes an array too, so callers handle one shape only. The argument is
    // changed in place.
    if (a->tag == ValNumber || a->tag == ValRefList || a->tag == ValArea)
        CoerceValue(a, ValArray, ctx);
    else if (a->tag != ValArray && a->tag != ValError)
        SetErrValue(a);
    // Also catches a conversion that failed, since the tag is then still not ValArray.
    if (a->tag != ValArray) {
        CopyValue(result, a);
        return 0;
    }
    return 1;
}

enum PairFold { PairX2MY2, PairX2PY2, PairXMY2 };

// PairedSum over arrays with a tail: the rows above the tails pair by pair,
// then the tail's row of terms once for each of its rows.  0 when the
// arrays were made whole instead, for the walk by index.
i32 PairedSumOverTail(CellValue* args, CellValue* result, PairFold fold) {
    AlignedRows rows{};
    // Returning 1 means result is settled, errors included; the caller must not go on to the walk
    // by index.
    if (!AlignArrayRows(&args[0], &args[1], &rows, result)) return 1;
    if (!ArrayHasTail(&args[0]) && !ArrayHasTail(&args[1])) return 0;
    double s = 0;
    i64 counted = 0;
    DoubleArray terms{};
    for (u32 r = 0; r < rows.Made(); ++r)
        for (u32 c = 0; c < rows.columns; ++c) {
            const CellValue* a = ArrayElement(&args[0], r, c);
            const CellValue* b = ArrayElement(&args[1], r, c);
            if (a->tag == ValError || b->tag == ValError) {
                DoubleArrayClear(&terms, 1);
                CopyValue(result, a->tag == ValError ? a : b);
                return 1;
            }
            if (a->tag != ValNumber || b->tag != ValNumber) continue;
            const double p = a->number, q = b->number;
            ++counted;
            // The row at index held stands for the whole tail, so its terms are kept aside instead
            // of added now. With p = 3, q = 1 under PairX2MY2 the terms are 9 and -1; a tail of 4
            // rows then adds 32. Keeping them as two terms follows the order of the additions used
            // for the other rows.
            if (r == rows.held) {
                // s - t is s + -t.
                const i32 room = fold == PairXMY2 ? DoubleArrayAppend(&terms, (p - q) * (p - q))
                                                  : DoubleArrayAppend(&terms, p * p) &&
                                                        DoubleArrayAppend(&terms, fold == PairX2MY2 ? -(q * q) : q * q);
                if (!room) {
                    DoubleArrayClear(&terms, 1);
                    SetErrNum(result);
                    return 1;
                }
                continue;
            }
            switch (fold) {
                case PairX2MY2: s = (s + p * p) - q * q; break;
                case PairX2PY2: s = (s + p * p) + q * q; break;
                case PairXMY2: s = s + (p - q) * (p - q); break;
            }
        }
    i64 n = 0;
    // counted took each tail pair once, which is enough because it is only compared with zero.
    const i32 folded = FoldTailRows(TailSum, terms.data, terms.count, rows.tailRows, &s, &n);
    DoubleArrayClear(&terms, 1);
    if (!folded)
        RefuseArray(result);
    else if (counted == 0)
        SetErrDivZero(result);
    else
        SetNumber(result, s);
    return 1;
}

// The two arguments need equal numbers of elements, not equal shapes, in the walk by index: there
// a 2 by 3 array pairs with a 3 by 2 one in element order.
void PairedSum(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, PairFold fold) {
    if (argc < 2) {
        SetErrValue(result);
        return;
    }
    if (!ArgumentArray(&args[0], result, ctx) || !ArgumentArray(&args[1], result, ctx)) return;
    if (ArrayHasTail(&args[0]) || ArrayHasTail(&args[1])) {
        // The product is taken in 64 bits because 1048576 rows by 16384 columns is 2^34, more than
        // 32 bits hold.
        if (u64(args[0].array->rows) * args[0].array->columns != u64(args[1].array->rows) * args[1].array->columns)
            return SetErrNA(result);
        if (PairedSumOverTail(args, result, fold)) return;
    }
    // Taken only after the tail step, which may have made the arrays whole and so changed their
    // elements.
    CellValueArray* x = &args[0].array->elements;
    CellValueArray* y = &args[1].array->elements;
    if (x->count != y->count) {
        SetErrNA(result);
        return;
    }
    double s = 0;
    i32 counted = 0;
    for (i32 i = 0; i < x->count; ++i) {
        const CellValue* a = x->data[i];
        const CellValue* b = y->data[i];
        if (a->tag == ValError) {
            CopyValue(result, a);
            return;
        }
        if (b->tag == ValError) {
            CopyValue(result, b);
            return;
        }
        // A pair is dropped as a whole if either side is not a number. For x = 1, text, 3 and y =
        // 2, 5, 1, PairX2MY2 gives 1 - 4 + 9 - 1 = 4 + 1 = 5, and the 5 in y plays no part.
        if (a->tag != ValNumber || b->tag != ValNumber) continue;
        double p = a->number, q = b->number;
        switch (fold) {
            case PairX2MY2: s = (s + p * p) - q * q; break;
            case PairX2PY2: s = (s + p * p) + q * q; break;
            case PairXMY2: s = s + (p - q) * (p - q); break;
        }
        ++counted;
    }
    // No numeric pair at all is #DIV/0!, not a sum of 0.
    if (counted == 0)
        SetErrDivZero(result);
    else
        SetNumber(result, s);
}

} // namespace

void FnSUM(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    SumFamily(args, argc, result, ctx, FoldSum);
}
void FnSUMSQ(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    SumFamily(args, argc, result, ctx, FoldSumSq);
}
void FnPRODUCT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    SumFamily(args, argc, result, ctx, FoldProduct);
}
void FnSUMX2MY2(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    PairedSum(args, argc, result, ctx, PairX2MY2);
}
void FnSUMX2PY2(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    PairedSum(args, argc, result, ctx, PairX2PY2);
}
void FnSUMXMY2(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    PairedSum(args, argc, result, ctx, PairXMY2);
}

// SUMPRODUCT's products over the rows its arrays hold, and the tail's row
// once with the count of the tail's rows (arrays with a tail, model/cellvalue.h).
void FnSUMPRODUCT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    DoubleArray products{};
    u32 rows = 0, cols = 0, held = 0;
    i32 fixed = 0;
    // The arguments up to the first that fails: their errors come first.
    CellValue failed{};
    for (i32 i = 0; i < argc; ++i) {
        CellValue* a = &args[i];
        if (a->tag == ValEmpty) continue;
        if (a->tag == ValString || a->tag == ValBoolean) SetErrValue(a);
        if (!ArgumentArray(a, &failed, ctx)) {
            // Cutting argc here keeps the earlier arguments in play: their elements are still read
            // below, and an error among them wins over failed.
            argc = i;
            break;
        }
        const ValueMatrix* m = a->array;
        if (!fixed) {
            rows = m->rows;
            cols = m->columns;
            // The first array sets the shape and later ones must match it in rows and columns, so
            // 1 by 3 with 3 by 1 is #VALUE!, unlike in the paired sums.
            fixed = 1;
        } else if (m->rows != rows || m->columns != cols) {
            SetErrValue(&failed);
            argc = i;
            break;
        }
        // The largest held count is used, so that below it each array is in its tail. With 1000
        // rows and at most 3 held, made is 4 and row 3 stands for 997 rows.
        if (ArrayHeldRows(m) > held) held = ArrayHeldRows(m);
    }
    // Rows 0 .. held - 1 place by place, then (when some rows are left) the
    // row that stands for every row below them.
    const u32 made = held < rows ? held + 1 : rows;
    if (u64(made) * cols > 0 && !DoubleArrayReserve(&products, i32(u64(made) * cols))) {
        SetErrNA(result);
        ClearValue(&failed);
        return;
    }
    // Starting at 1 lets the first array multiply in like the others.
    for (u64 k = 0; k < u64(made) * cols; ++k) DoubleArrayAppend(&products, 1.0);
    for (i32 i = 0; i < argc && fixed; ++i) {
        const CellValue* a = &args[i];
        // Left-out arguments are still within argc and have no array to read.
        if (a->tag != ValArray) continue;
        for (u32 r = 0; r < made; ++r)
            for (u32 c = 0; c < cols; ++c) {
                const CellValue* e = ArrayElement(a, r, c);
                double* p = &products.data[u64(r) * cols + c];
                if (e->tag == ValNumber)
                    *p *= e->number;
                else if (e->tag == ValError) {
                    CopyValue(result, e);
                    DoubleArrayClear(&products, 1);
                    ClearValue(&failed);
                    return;
                } else {
                    *p = 0;
                }
            }
        if (held < rows) ArrayElementVisits += u64(made) * cols;
    }
    // Checked only now, once the elements of the earlier arguments have shown no error.
    if (failed.tag != ValEmpty) {
        DoubleArrayClear(&products, 1);
        SwapValues(result, &failed);
        ClearValue(&failed);
        return;
    }
    // The products in the order of their places: the tail's row once for
    // every row of the tail.
    double s = 0;
    // Splits the table: places before tailFrom are added once, and the cols places from there on
    // are repeated rows - held times. Without a tail it is the full count and the fold is skipped.
    const i32 tailFrom = held < rows ? i32(u64(held) * cols) : products.count;
    for (i32 k = 0; k < tailFrom; ++k) s = products.data[k] + s;
    i64 n = 0;
    if (held < rows && !FoldTailRows(TailSum, products.data + tailFrom, i32(cols), rows - held, &s, &n)) {
        DoubleArrayClear(&products, 1);
        return RefuseArray(result);
    }
    // The table has to outlive the tail fold, which reads from it.
    DoubleArrayClear(&products, 1);
    SetNumber(result, s);
}
