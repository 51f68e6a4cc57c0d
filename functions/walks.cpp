// The worksheet-argument kernels of the regression, variance, percentile,
// AGGREGATE and SUBTOTAL functions.
#include "functions/walks.h"

#include <cmath>
#include <utility>

#include "foundation/arrays.h"
#include "foundation/memory.h"
#include "formula/recalc.h"
#include "formula/valuewalk.h"
#include "model/tokenscan.h"
#include "functions/criterion.h"
#include "functions/numberwalk.h"
#include "functions/refs.h"
#include "model/cell.h"
#include "model/coercion.h"
#include "model/externsheets.h"
#include "model/qualifiedref.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"
#include "numeric/statistics.h"
#include "platform/wcrt.h"

namespace {

// An argument left out and one passed as an empty value both count as not given, so callers fall
// back to their defaults for either. The count is tested first, since args[i] may be read only
// when i is below argc.
i32 Given(const CellValue* args, i32 argc, i32 i) { return i < argc && args[i].tag != ValEmpty; }

// Converts v to an array; 0 with the error (or #VALUE!) in result.
i32 ToArray(CellValue* v, CellValue* result, const EvalContext* ctx) {
    if (v->tag == ValError) {
        CopyValue(result, v);
        return 0;
    }
    CoerceValue(v, ValArray, ctx);
    if (v->tag == ValArray) return 1;
    if (v->tag == ValError)
        CopyValue(result, v);
    else
        SetErrValue(result);
    return 0;
}

// ToArray, a reference past its sheet's stored rows becoming an array with
// a tail (ReferenceToArrayWithTail).
i32 ToArrayWithTail(CellValue* v, CellValue* result, const EvalContext* ctx) {
    // This must run before ToArray. Once the plain coercion has replaced the reference, there is
    // no reference left from which to make the tail form. Values of other types skip this step and
    // go straight to the conversion.
    if (v->tag == ValRefList || v->tag == ValArea) ReferenceToArrayWithTail(v, ctx);
    return ToArray(v, result, ctx);
}

// Converts v to a boolean; 0 with the error in result.
i32 ToBoolean(CellValue* v, CellValue* result, const EvalContext* ctx, u32* b) {
    CoerceValue(v, ValBoolean, ctx);
    if (v->tag == ValBoolean) {
        *b = v->boolean;
        return 1;
    }
    if (v->tag == ValError)
        CopyValue(result, v);
    else
        SetErrValue(result);
    return 0;
}

// State handed through the walk's untyped pointer. Both members are borrowed from
// CollectPercentileData's caller and must outlive the walk.
struct PercentileGather {
    DoubleArray* numbers;
    CellValue* result;
};

// A number is kept; the first error becomes the result and ends the walk.
i32 VisitPercentileValue(const CellValue* v, void* p) {
    PercentileGather* g = static_cast<PercentileGather*>(p);
    if (v->tag == ValNumber) {
        if (DoubleArrayAppend(g->numbers, v->number)) return 1;
        SetErrNum(g->result);
        return 0;
    }
    if (v->tag == ValError) {
        CopyValue(g->result, v);
        return 0;
    }
    return 1;
}

// The data argument of the percentiles: 1 with the numbers in out, 0 when
// result already holds the answer (a single value or an error).
i32 CollectPercentileData(CellValue* data, DoubleArray* out, CellValue* result, const EvalContext* ctx) {
    switch (data->tag) {
        case ValError: CopyValue(result, data); return 0;
        case ValEmpty: SetZero(result); return 0;
        case ValNumber: SetNumber(result, data->number); return 0;
        case ValString:
            CoerceValue(data, ValNumber, ctx);
            if (data->tag == ValNumber)
                SetNumber(result, data->number);
            else if (data->tag == ValError)
                CopyValue(result, data);
            else
                SetErrValue(result);
            return 0;
        case ValBoolean: SetNumber(result, data->boolean ? 1 : 0); return 0;
        case ValArea:
        case ValArray:
        case ValRefList: {
            // Only numbers and errors count, so the walk over the stored
            // cells (areas cut to the last used row) gives what the
            // conversion of each area to an array would, without building
            // the array of a whole column.
            PercentileGather g{out, result};
            // A 0 here means that result already holds an error, from the visitor or from the walk
            // itself.
            if (!WalkReferenceValues(data, ctx, VisitPercentileValue, &g, result)) return 0;
            return 1;
        }
        default: SetErrValue(result); return 0;
    }
}

void PercentileOf(CellValue* data, double k, CellValue* result, const EvalContext* ctx, i32 exclusive) {
    // The range test is written as a negated acceptance so that a NaN k, for which each comparison
    // is false, is refused too. At k = 0 or k = 1 the inclusive form goes on and the exclusive
    // form gives #NUM!. The test precedes any look at data, so a bad k wins over an error in data.
    if (exclusive ? !(k > 0.0 && k < 1.0) : !(k >= 0.0 && k <= 1.0)) {
        SetErrNum(result);
        return;
    }
    RankedNumbers numbers;
    // The tail counts have to be taken before the data is gathered, because the choice below
    // between a plain list and a ranked one with repeats depends on them.
    TakeTailCounts(data, 1, &numbers);
    if (CollectPercentileData(data, &numbers.xs, result, ctx)) {
        double v = 0.0;
        i32 ok = 0;
        DoubleArray* held = &numbers.xs;
        // Without repeated numbers the plain list is enough. Otherwise the list is sorted first,
        // since the percentile then asks for the i-th number in rank order through a callback, and
        // the ranks run to a 64-bit count instead of being written out one by one.
        if (numbers.more.empty()) {
            ok = exclusive ? PercentileExclusiveOfNumbers(held, k, &v) : PercentileInclusiveOfNumbers(held, k, &v);
        } else {
            SortRankedNumbers(&numbers);
            const i64 n = RankedCount(numbers);
            auto at = [&numbers](i64 i) { return RankedNumberAt(numbers, i); };
            ok = exclusive ? PercentileExclusiveOfSorted(n, k, at, &v) : PercentileInclusiveOfSorted(n, k, at, &v);
        }
        if (ok)
            SetNumber(result, v);
        else
            SetErrNum(result);
    }
    // Reached on success, on a computation error and when a single value was the answer, so the
    // gathered numbers are released on each path after the gathering starts.
    DoubleArrayClear(&numbers.xs, 1);
}

// The sheet index of a grid in its workbook, or -1.
i32 SheetOfGrid(i32 book, const SheetGrid* grid) {
    if (book < 0 || book >= OpenWorkbooks.count) return -1;
    const Workbook* wb = OpenWorkbooks.data[book];
    for (i32 s = 0; s < wb->sheets.count; ++s)
        if (SheetGridOf(wb->sheets.data[s]) == grid) return s;
    return -1;
}

// The database functions' own argument check and criteria test are not in
// the function library yet; these are the least forms the count needs, to
// be replaced by the shared ones when they land.

// One area on one sheet with a grid: a reference list of one area on one
// sheet, or an area on the context sheet.  otherError is the error given for
// any other argument (an error argument is passed on when passOn is set).
i32 DatabaseArea(CellValue* arg, CellValue* result, const EvalContext* ctx, u32 otherError, i32 passOn,
                 SheetArea* out) {
    if (arg->tag != ValRefList && arg->tag != ValArea) {
        if (passOn && arg->tag == ValError)
            CopyValue(result, arg);
        else
            SetError(result, otherError);
        return 0;
    }
    if (!OneAreaReference(arg, ctx, out, result, otherError)) return 0;
    if (GridOfSheet(out->book, out->sheet) == nullptr) {
        SetErrRef(result);
        return 0;
    }
    return 1;
}

// The text of a header cell; 0 for an error header (passed over).
i32 HeaderText(i32 book, i32 sheet, i32 row, i32 col, const EvalContext* ctx, CellValue* text) {
    GetCellValue(book, sheet, row, col, text);
    if (text->tag == ValError) return 0;
    CoerceValue(text, ValString, ctx);
    return text->tag == ValString;
}

// The one-based column of the field argument in the database, or 0 with
// #VALUE! in result.
i32 DatabaseField(CellValue* field, i32 book, i32 sheet, const Area* db, CellValue* result, const EvalContext* ctx) {
    DerefToValueOrArray(field, ctx);
    i32 columns = db->lastColumn - db->firstColumn + 1;
    double position = 0;
    if (field->tag == ValNumber) {
        // A fraction is cut off, so 2.9 selects column 2 and 0.5 becomes 0 and is refused below.
        // The position stays a double until it has been range-checked, which keeps a huge number
        // from being converted to an i32 it does not fit.
        position = std::trunc(field->number);
    } else if (field->tag == ValBoolean && field->boolean) {
        position = 1;
    } else if (field->tag == ValString) {
        // The loop ends at the first matching header, so of two columns with the same name the
        // left one is used. Case is ignored.
        for (i32 c = 0; c < columns && position == 0; ++c) {
            CellValue h{};
            if (HeaderText(book, sheet, db->firstRow, db->firstColumn + c, ctx, &h) &&
                _wcsicmp(h.text, field->text) == 0)
                position = c + 1;
            ClearValue(&h);
        }
    }
    // This one test refuses FALSE, an unmatched name, an error, an array and a NaN: the first four
    // leave position at 0, and the negated form catches the last.
    if (!(position >= 1 && position <= columns)) {
        SetErrValue(result);
        return 0;
    }
    return i32(position);
}

// For each criteria column, the database column whose header it names
// (first match, case ignored), or -1: headers are read once per call.
i32* CriteriaColumnMap(const SheetArea& database, const SheetArea& criteria, const EvalContext* ctx) {
    const Area *db = &database.area, *cr = &criteria.area;
    i32 crColumns = cr->lastColumn - cr->firstColumn + 1;
    i32 dbColumns = db->lastColumn - db->firstColumn + 1;
    i32* map = nullptr;
    if (!AllocBlock(&map, u32(crColumns) * u32(sizeof(i32)))) return nullptr;
    for (i32 c = 0; c < crColumns; ++c) {
        // Set before the header is read, so an error header or one that names no database column
        // keeps -1. It also drives the inner loop, which stops once the entry is no longer
        // negative.
        map[c] = -1;
        CellValue head{};
        if (HeaderText(criteria.book, criteria.sheet, cr->firstRow, cr->firstColumn + c, ctx, &head)) {
            for (i32 d = 0; d < dbColumns && map[c] < 0; ++d) {
                CellValue dh{};
                if (HeaderText(database.book, database.sheet, db->firstRow, db->firstColumn + d, ctx, &dh) &&
                    _wcsicmp(dh.text, head.text) == 0)
                    map[c] = db->firstColumn + d;
                ClearValue(&dh);
            }
        }
        ClearValue(&head);
    }
    return map;
}

// Whether the database row satisfies one of the criteria rows (those after
// the criteria's header row); an all-empty criteria row accepts every row.
i32 DatabaseRowMatches(const SheetArea& database, i32 row, const SheetArea& criteria, const i32* map) {
    const Area* cr = &criteria.area;
    i32 crColumns = cr->lastColumn - cr->firstColumn + 1;
    for (i32 r = cr->firstRow + 1; r <= cr->lastRow; ++r) {
        i32 accepted = 1;
        for (i32 c = 0; c < crColumns && accepted; ++c) {
            // A criteria column whose header names no database column puts no condition on the
            // record. If no column is mapped, the first criteria row accepts each record.
            if (map[c] < 0) continue;
            CellValue crit{};
            GetCellValue(criteria.book, criteria.sheet, r, cr->firstColumn + c, &crit);
            if (crit.tag != ValEmpty) {
                CellValue v{};
                GetCellValue(database.book, database.sheet, row, map[c], &v);
                accepted = MatchCriterion(&crit, &v, 1);
                ClearValue(&v);
            }
            ClearValue(&crit);
        }
        if (accepted) return 1;
    }
    return 0;
}

} // namespace

void PercentileExclusive(CellValue* data, double k, CellValue* result, const EvalContext* ctx) {
    PercentileOf(data, k, result, ctx, 1);
}

void PercentileOfArgument(CellValue* data, double k, CellValue* result, const EvalContext* ctx) {
    PercentileOf(data, k, result, ctx, 0);
}

namespace {

// One pair of GatherNumberPairs: 0 with the error in result.
inline i32 KeepNumberPair(const CellValue* x, const CellValue* y, NumberPairs* out, CellValue* result) {
    if (x->tag == ValError || y->tag == ValError) {
        CopyValue(result, x->tag == ValError ? x : y);
        return 0;
    }
    if (x->tag != ValNumber || y->tag != ValNumber) return 1;
    if (DoubleArrayAppend(&out->a, x->number) && DoubleArrayAppend(&out->b, y->number)) return 1;
    SetErrNum(result);
    return 0;
}

} // namespace

// Both values must be arrays without a tail, because only the stored elements are walked. Pairing
// is by position in the element list, so a 2 by 3 array pairs with a 3 by 2 one in storage order,
// and the surplus of a longer array is ignored.
i32 GatherNumberPairs(const CellValue* a, const CellValue* b, NumberPairs* out, CellValue* result) {
    const CellValueArray* as = &a->array->elements;
    const CellValueArray* bs = &b->array->elements;
    for (i32 i = 0; i < as->count && i < bs->count; ++i)
        if (!KeepNumberPair(as->data[i], bs->data[i], out, result)) return 0;
    return 1;
}

// Expansion can leave a value that is no longer an array, so both tags are checked afterwards.
// That value is then the answer, the first argument's taking precedence.
i32 ExpandBothTails(CellValue* a, CellValue* b, CellValue* result) {
    ExpandArrayTail(a);
    ExpandArrayTail(b);
    if (a->tag == ValArray && b->tag == ValArray) return 1;
    CopyValue(result, a->tag != ValArray ? a : b);
    return 0;
}

// Arrays of equal shape may still have tails starting at different rows. The common stored part
// runs to the later start: with 100 rows each, 10 held by a and 15 by b, held is 15 and tailRows
// is 85. Arrays of different shape cannot be matched row by row, so their tails are written out
// instead.
i32 AlignArrayRows(CellValue* a, CellValue* b, AlignedRows* rows, CellValue* result) {
    if ((a->array->rows != b->array->rows || a->array->columns != b->array->columns) && !ExpandBothTails(a, b, result))
        return 0;
    // The matrix pointers are taken only after the possible expansion, which may have changed what
    // a and b hold.
    const ValueMatrix* x = a->array;
    const ValueMatrix* y = b->array;
    const u32 held = ArrayHeldRows(x) > ArrayHeldRows(y) ? ArrayHeldRows(x) : ArrayHeldRows(y);
    *rows = AlignedRows{held, x->columns, x->rows - held};
    if (ArrayHasTail(a) || ArrayHasTail(b)) ArrayElementVisits += u64(rows->Made()) * x->columns * 2;
    return 1;
}

i32 GatherAlignedPairs(CellValue* a, CellValue* b, NumberPairs* out, CellValue* result) {
    if (!ArrayHasTail(a) && !ArrayHasTail(b)) return GatherNumberPairs(a, b, out, result);
    AlignedRows rows{};
    if (!AlignArrayRows(a, b, &rows, result)) return 0;
    // The test is repeated because aligning may have written the tails out. Pairing by element
    // position is then correct again, and the row record is not used.
    if (!ArrayHasTail(a) && !ArrayHasTail(b)) return GatherNumberPairs(a, b, out, result);
    for (u32 r = 0; r < rows.Made(); ++r) {
        // The row at index held stands for all the repeated rows. Marking the pair count before
        // its pairs are added makes tail the index of the first repeated pair, and tailRows says
        // how often that group occurs. If r never gets this far, tail keeps its initial value.
        if (r == rows.held) {
            out->tail = out->a.count;
            out->tailRows = rows.tailRows;
        }
        for (u32 c = 0; c < rows.columns; ++c)
            if (!KeepNumberPair(ArrayElement(a, r, c), ArrayElement(b, r, c), out, result)) return 0;
    }
    return 1;
}

// Each number goes into both lists, so the functions that work on pairs can also serve a single
// sample.
i32 GatherArrayNumbers(const CellValue* a, NumberPairs* out, CellValue* result) {
    const ValueMatrix* m = a->array;
    // Index of the first element of the tail row: 4 held rows of 2 columns give 8. The mark is set
    // before that element is examined, so it is right even if the element turns out not to be a
    // number.
    const u32 from = ArrayHeldRows(m) * m->columns;
    for (i32 i = 0; i < m->elements.count; ++i) {
        const CellValue* e = m->elements.data[i];
        if (m->tailRows && u32(i) == from) {
            out->tail = out->a.count;
            out->tailRows = m->tailRows;
        }
        if (e->tag == ValError) {
            CopyValue(result, e);
            return 0;
        }
        if (e->tag != ValNumber) continue;
        if (!DoubleArrayAppend(&out->a, e->number) || !DoubleArrayAppend(&out->b, e->number)) {
            SetErrNum(result);
            return 0;
        }
    }
    if (m->tailRows) ArrayElementVisits += u64(m->elements.count);
    return 1;
}

// Computes the mean in one pass and the average remaining deviation from it in a second. The shift
// is what rounding left out of mean, and the moments subtract both. A zero which selects the first
// list, anything else the second. The caller must ensure n is not zero, and a 0 return means that
// a fold refused the tail.
i32 MeanAndShiftOfPairs(const NumberPairs& p, i32 which, i64 n, double* mean, double* shift) {
    auto value = [which](double x, double y) { return which ? y : x; };
    double sum = 0;
    if (!FoldPairTerms(p, value, &sum)) return 0;
    *mean = sum / double(n);
    // Large values can overflow the sum although their mean is representable. For 1e308 twice the
    // sum is infinite, but the running mean goes 0, 1e308, 1e308 + 0 / 2 and stays finite.
    if (!std::isfinite(sum)) {
        // The running mean, whose steps a tail row folds as TailMean.
        const DoubleArray* v = which ? &p.b : &p.a;
        const i32 tail = p.tail < 0 ? v->count : p.tail;
        *mean = 0;
        for (i32 i = 0; i < tail; ++i) *mean += (v->data[i] - *mean) / (i + 1);
        // The count of values already averaged is carried into the tail, because each later step
        // divides by its position in the whole sequence and not within the tail.
        i64 seen = tail;
        if (!FoldTailRows(TailMean, v->data + tail, v->count - tail, p.tailRows, mean, &seen)) return 0;
    }
    const double m = *mean;
    double first = 0;
    if (!FoldPairTerms(
            p, [&](double x, double y) { return value(x, y) - m; }, &first))
        return 0;
    *shift = first / double(n);
    return 1;
}

// yFirst says that list a holds the y values, as in LinearForecast. Without a tail the stored
// sample is complete and goes to PairedMomentsOf. With one, the same sums are folded over the
// repeated rows. On 0 the moments may be partly filled and must not be used.
i32 PairedMomentsOfPairs(const NumberPairs& p, i32 yFirst, PairedMoments* m) {
    if (p.tail < 0) {
        PairedSample s = p.Sample();
        if (yFirst) std::swap(s.x, s.y);
        *m = PairedMomentsOf(s);
        return 1;
    }
    *m = PairedMoments{0, 0, 0, 0, 0, 0, 0, 0};
    // The count is kept in 64 bits because repeated rows can push it past what the i32 field n
    // holds; such a sample is refused. An empty one returns success with zero moments, before
    // anything is divided by n.
    const i64 n = PairPlaces(p);
    if (n > INT32_MAX) return 0;
    if (n == 0) return 1;
    m->n = i32(n);
    const i32 xi = yFirst ? 1 : 0;
    // The lists are selected by index and not swapped: with yFirst set, xi is 1, so x is read from
    // list b and 1 - xi selects list a for y.
    if (!MeanAndShiftOfPairs(p, xi, n, &m->meanX, &m->shiftX) ||
        !MeanAndShiftOfPairs(p, 1 - xi, n, &m->meanY, &m->shiftY))
        return 0;
    // The mean is subtracted first and the small shift after it. Adding the two beforehand could
    // round the shift away.
    auto dx = [&](double a, double b) { return ((yFirst ? b : a) - m->meanX) - m->shiftX; };
    auto dy = [&](double a, double b) { return ((yFirst ? a : b) - m->meanY) - m->shiftY; };
    return FoldPairTerms(
               p, [&](double a, double b) { return dx(a, b) * dx(a, b); }, &m->sxx) &&
           FoldPairTerms(
               p, [&](double a, double b) { return dy(a, b) * dy(a, b); }, &m->syy) &&
           FoldPairTerms(
               p, [&](double a, double b) { return dx(a, b) * dy(a, b); }, &m->sxy);
}

// The known y's come first, so list a of the gathered pairs is y and list b is x. Both ways below
// have to turn that round before fitting. Both arguments are converted in place.
void LinearForecast(double x, CellValue* knownY, CellValue* knownX, CellValue* result, const EvalContext* ctx) {
    if (!ToArray(knownY, result, ctx)) return;
    if (!ToArray(knownX, result, ctx)) return;
    // Only the element counts have to agree, not the shapes, so a row of six can be set against a
    // column of six. This is checked before non-numeric pairs are dropped.
    if (ArrayElementCount(knownY) != ArrayElementCount(knownX)) {
        SetErrNA(result);
        return;
    }
    NumberPairs pairs;
    if (!GatherAlignedPairs(knownY, knownX, &pairs, result)) return;
    SimpleRegression r{};
    if (pairs.tail < 0) {
        PairedSample s = pairs.Sample();
        // The line of y on x: x from the second array, y from the first.
        std::swap(s.x, s.y);
        // The stored sample is complete without a tail. With one, only the moments are filled in,
        // with yFirst set to do what the swap does here.
        r = SimpleRegressionOf(s);
    } else if (!PairedMomentsOfPairs(pairs, 1, &r.m)) {
        return RefuseArray(result);
    }
    double v = 0.0;
    if (SimpleRegressionValueAt(&r, x, &v))
        SetNumber(result, v);
    else
        SetErrDivZero(result);
}

namespace {

// The known y's (rows * columns) and x's of LINEST over arrays with a tail,
// both as many rows: the rows above the later of their tails, then the
// tails' row, which the observations of every row below repeat (tail).
// Every element is a number.  0 when memory runs out.
i32 CollectFitTails(const CellValue* ky, const CellValue* kx, FitWorkRecord* yw, FitWorkRecord* xw,
                    RegressionObservations* tail) {
    const ValueMatrix* y = ky->array;
    const ValueMatrix* x = kx->array;
    const u32 held = ArrayHeldRows(y) > ArrayHeldRows(x) ? ArrayHeldRows(y) : ArrayHeldRows(x);
    const u32 made = held < y->rows ? held + 1 : held;
    for (u32 r = 0; r < made; ++r) {
        for (u32 c = 0; c < y->columns; ++c)
            if (!DoubleArrayAppend(&yw->numbers, ArrayElement(ky, r, c)->number)) return 0;
        for (u32 c = 0; c < x->columns; ++c)
            if (!DoubleArrayAppend(&xw->numbers, ArrayElement(kx, r, c)->number)) return 0;
    }
    ArrayElementVisits += u64(made) * (y->columns + x->columns);
    if (held < y->rows) {
        tail->tailFrom = i32(held * y->columns);
        tail->tailPeriod = i32(y->columns);
        // Each observation of the tail is walked.
        ArrayElementVisits += u64(y->rows - held) * y->columns;
    }
    return 1;
}

// A tail of y's along a row, or beside the counting x's of an omitted
// argument, is made whole (kx may be null): 0 with the error in result.
i32 MakeFitArraysWhole(CellValue* ky, CellValue* kx, CellValue* result) {
    ExpandArrayTail(ky);
    if (kx != nullptr) ExpandArrayTail(kx);
    if (ky->tag == ValArray && (kx == nullptr || kx->tag == ValArray)) return 1;
    CopyValue(result, ky->tag != ValArray ? ky : kx);
    return 0;
}

// SimpleRegressionOf variable j of observations whose tail repeats
// (tailFrom < n): 0 when a fold over the tail is too long to walk.
i32 SimpleRegressionOverTail(const RegressionObservations& obs, i32 j, SimpleRegression* r) {
    NumberPairs p;
    const i32 made = obs.tailFrom + obs.tailPeriod;
    for (i32 i = 0; i < made; ++i)
        if (!DoubleArrayAppend(&p.a, obs.x[i64(i) * obs.obsStride + i64(j) * obs.varStride]) ||
            !DoubleArrayAppend(&p.b, obs.y[i]))
            return 0;
    p.tail = obs.tailFrom;
    // Repeats of the tail group, not of single observations: n = 1000, tailFrom = 20 and
    // tailPeriod = 2 give 980 / 2 = 490, which matches 500 rows of 2 columns less 10 held.
    p.tailRows = u64(obs.n - obs.tailFrom) / u64(obs.tailPeriod);
    ArrayElementVisits += u64(made);
    *r = SimpleRegression{};
    return PairedMomentsOfPairs(p, 0, &r->m) &&
           FoldPairTerms(
               p, [](double x, double y) { return x * y; }, &r->sumXY) &&
           FoldPairTerms(
               p, [](double x, double) { return x * x; }, &r->sumXX);
}

} // namespace

// Arguments are converted and checked first, then the numbers are laid out flat, the strides
// chosen, the fit run into plain buffers and the result array built from them. The early returns
// come before the collectors hold anything or clear them on the way, while later failures fall
// through to the common release at the end.
void LeastSquaresFit(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, i32 logarithmic) {
    if (argc < 1 || !ToArrayWithTail(&args[0], result, ctx)) {
        if (argc < 1) SetErrValue(result);
        return;
    }
    CellValue* ky = &args[0];
    CellValue* kx = nullptr;
    if (Given(args, argc, 1)) {
        if (!ToArrayWithTail(&args[1], result, ctx)) return;
        kx = &args[1];
    }
    u32 withConstant = 1, stats = 0;
    if (Given(args, argc, 2) && !ToBoolean(&args[2], result, ctx, &withConstant)) return;
    if (Given(args, argc, 3) && !ToBoolean(&args[3], result, ctx, &stats)) return;
    if (!ArrayIsAllNumbers(ky) || (kx != nullptr && !ArrayIsAllNumbers(kx))) {
        SetErrValue(result);
        return;
    }
    i32 R = i32(ky->array->rows), C = i32(ky->array->columns);
    i32 Rx = kx ? i32(kx->array->rows) : 0, Cx = kx ? i32(kx->array->columns) : 0;
    // A line with a constant cannot be fitted through one observation. Without the constant a
    // single y goes on.
    if (R == 1 && C == 1 && withConstant) {
        SetErrNum(result);
        return;
    }
    // For a column of y's only the row counts must agree, and each x column is a variable. For a
    // row of y's the column counts must agree, and each x row is a variable. For a block both must
    // agree, each cell being one observation. For example, y of 10 by 1 accepts x of 10 by 3, but
    // y of 10 by 2 does not.
    if (R != 1 && kx != nullptr && Rx != R) {
        SetErrRef(result);
        return;
    }
    if ((R == 1 || C >= 2) && kx != nullptr && Cx != C) {
        SetErrRef(result);
        return;
    }
    // In a row of y's the observations run along the columns, so a repeated row of x would be a
    // repeated variable and not a repeated observation. The fold cannot express that, so the tails
    // are written out. Past this line a tail implies that kx is given and R is above 1.
    if ((R == 1 || kx == nullptr) && !MakeFitArraysWhole(ky, kx, result)) return;
    FitWorkRecord yw{}, xw{};
    RegressionObservations tail{};
    const i32 tails = ArrayHasTail(ky) || (kx != nullptr && ArrayHasTail(kx));
    if (tails) {
        // The products are formed in wide types before the comparison, and the first limit is what
        // allows n to be computed as R * C in i32 below. The second bounds observations times x
        // columns.
        if (i64(R) * C > INT32_MAX || u64(R) * C * u64(Cx) > MaxTailWalk) return RefuseArray(result);
        if (!CollectFitTails(ky, kx, &yw, &xw, &tail)) {
            ClearNumberCollector(&yw);
            ClearNumberCollector(&xw);
            return SetErrNum(result);
        }
    } else {
        CollectNumbers(ky, ctx->workbook, ctx->sheet, &yw);
    }
    i32 n = tails ? R * C : yw.numbers.count;
    if (yw.error.tag == ValError) {
        CopyValue(result, &yw.error);
    } else {
        if (kx == nullptr) {
            // Omitted x's are the numbers 1, 2, 3 and so on in the storage order of y, so a 2 by 2
            // block gets 1, 2 in its first row and 3, 4 in its second.
            for (i32 i = 0; i < R * C; ++i) DoubleArrayAppend(&xw.numbers, double(i + 1));
        } else if (!tails) {
            CollectNumbers(kx, ctx->workbook, ctx->sheet, &xw);
        }
        // Variable j of observation i is read at i * obsStride + j * varStride. For 10 by 3 x's
        // beside a column of y's, the strides are 3 and 1, so observation 2, variable 1 is element
        // 7. For 3 by 10 x's beside a row they are 1 and 10, so the same value is element 12.
        i32 k = 1, obsStride = 1, varStride = 0;
        if (R > 1 && C > 1) {
            k = 1;
        } else if (R > 1) {
            k = kx ? Cx : 1;
            obsStride = k;
            varStride = 1;
        } else {
            k = kx ? Rx : 1;
            obsStride = 1;
            varStride = n;
        }
        if (xw.error.tag == ValError) {
            CopyValue(result, &xw.error);
        } else if (n < 1 || k < 1 || (!tails && i64(xw.numbers.count) < i64(n) * k)) {
            // Every element was checked to be a number, so the counts agree
            // unless a collection ran out of memory.
            SetErrValue(result);
        } else {
            // One column for each variable and one for the constant: two variables with statistics
            // give 5 rows by 3 columns, 15 cells.
            i32 rows = stats ? 5 : 1, cols = k + 1;
            i64 cells = i64(rows) * cols;
            double* out = nullptr;
            u8* na = nullptr;
            CellValue arr{};
            // The order matters, as the fit may run only once both buffers exist. Any failure in
            // the chain, the fit's own included, becomes #NUM!, and both buffers are released
            // below on either outcome.
            if (ArrayTooLarge(rows, cols) || !AllocBlock(&out, u32(cells * sizeof(double))) ||
                !AllocBlock(&na, u32(cells)) ||
                !LeastSquaresStatistics({.y = yw.numbers.data,
                                         .x = xw.numbers.data,
                                         .obsStride = obsStride,
                                         .varStride = varStride,
                                         .n = n,
                                         .k = k,
                                         .tailFrom = tail.tailFrom,
                                         .tailPeriod = tail.tailPeriod},
                                        {.withConstant = i32(withConstant), .logarithmic = logarithmic, .rows = rows},
                                        out, na)) {
                SetErrNum(result);
            } else {
                // The array is assembled in arr so that result is not replaced until every cell is
                // in place. After the swap, clearing arr disposes of what result held before.
                SetEmptyArray(&arr, u32(rows), u32(cols));
                i32 ok = arr.tag == ValArray;
                for (i64 i = 0; ok && i < cells; ++i) {
                    CellValue* e = NewCellValue();
                    // An appended value belongs to the array. One that could not be appended is
                    // still owned here and has to be freed.
                    if (e == nullptr || !CellValueArrayAppend(&arr.array->elements, e)) {
                        FreeValue(&e);
                        ok = 0;
                        break;
                    }
                    // The fit flags the cells that have no statistic, and those become #N/A
                    // whatever number the buffer holds there.
                    if (na[i])
                        SetErrNA(e);
                    else
                        SetNumber(e, out[i]);
                }
                if (ok)
                    SwapValues(result, &arr);
                else
                    SetErrNum(result);
                ClearValue(&arr);
            }
            FreeBlock(&out);
            FreeBlock(&na);
        }
    }
    ClearNumberCollector(&yw);
    ClearNumberCollector(&xw);
}

// The known arrays are checked and fitted much as in LeastSquaresFit, and the line is then
// evaluated at the new x's. From the collection on, ok guards each stage: whoever clears it either
// has set the error in result or leaves that to the end of the one-variable branch.
void TrendFit(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, i32 logarithmic) {
    if (argc < 1) {
        SetErrValue(result);
        return;
    }
    if (!ToArrayWithTail(&args[0], result, ctx)) return;
    CellValue* ky = &args[0];
    CellValue* kx = nullptr;
    CellValue* kn = nullptr;
    if (Given(args, argc, 1)) {
        if (!ToArrayWithTail(&args[1], result, ctx)) return;
        kx = &args[1];
    }
    // The new x's are written out place by place.
    if (Given(args, argc, 2)) {
        // The new x's are indexed by row and column when the line is evaluated, so they must have
        // no tail even when the known arrays keep theirs.
        if (!ToArray(&args[2], result, ctx) || !MakeFitArraysWhole(&args[2], nullptr, result)) return;
        kn = &args[2];
    }
    u32 withConstant = 1;
    if (Given(args, argc, 3) && !ToBoolean(&args[3], result, ctx, &withConstant)) return;
    if (!ArrayIsAllNumbers(ky) || (kx && !ArrayIsAllNumbers(kx)) || (kn && !ArrayIsAllNumbers(kn))) {
        SetErrValue(result);
        return;
    }
    i32 R = i32(ky->array->rows), C = i32(ky->array->columns);
    i32 Rx = kx ? i32(kx->array->rows) : 0, Cx = kx ? i32(kx->array->columns) : 0;
    i32 Rn = kn ? i32(kn->array->rows) : 0, Cn = kn ? i32(kn->array->columns) : 0;
    // A value of -1 means that the shapes agree. The codes are gathered here and turned into the
    // result in one place.
    i32 shapeError = -1;
    if (R == 1 && C == 1) {
        if (kx && (Rx > 1 || Cx > 1))
            shapeError = ErrRef;
        else if (withConstant)
            shapeError = ErrNum;
    } else if (R == 1) {
        // Beside a row of y's the new x's need one row for each variable but may have any number
        // of columns. Known x's of 3 by 10 accept new x's of 3 by 4 and refuse 2 by 4. In the
        // column case below, rows and columns change places, and for a block of y's the new x's
        // may have any shape.
        if (Cx != 0 && Cx != C)
            shapeError = ErrRef;
        else if (kn && Rn != (kx ? Rx : 1))
            shapeError = ErrRef;
    } else {
        if (Rx != 0 && Rx != R)
            shapeError = ErrRef;
        else if (C == 1 && kn && Cn != (kx ? Cx : 1))
            shapeError = ErrRef;
        else if (C > 1 && Cx != 0 && Cx != C)
            shapeError = ErrRef;
    }
    if (shapeError >= 0) {
        SetError(result, u32(shapeError));
        return;
    }
    // The new x's default to the known x's, whose tail is then written out.
    if ((R == 1 || kx == nullptr || kn == nullptr) && !MakeFitArraysWhole(ky, kx, result)) return;
    FitWorkRecord yw{}, xw{}, nw{};
    CellValue arr{};
    i32 ok = 1;
    RegressionObservations tail{};
    const i32 tails = ArrayHasTail(ky) || (kx != nullptr && ArrayHasTail(kx));
    // This return skips the release at the end, so it has to stay before anything is collected.
    if (tails && (i64(R) * C > INT32_MAX || u64(R) * C * u64(Cx) > MaxTailWalk)) return RefuseArray(result);
    if (tails) {
        if (!CollectFitTails(ky, kx, &yw, &xw, &tail)) {
            SetErrNum(result);
            ok = 0;
        }
    } else {
        CollectNumbers(ky, ctx->workbook, ctx->sheet, &yw);
    }
    if (yw.error.tag == ValError) {
        CopyValue(result, &yw.error);
        ok = 0;
    }
    if (ok && !tails) {
        if (kx) {
            CollectNumbers(kx, ctx->workbook, ctx->sheet, &xw);
            if (xw.error.tag == ValError) {
                CopyValue(result, &xw.error);
                ok = 0;
            }
        } else {
            // The made-up x's take the shape of y. The default new x's below and the output size
            // read Rx and Cx, so these must be set although no argument was given.
            Rx = R;
            Cx = C;
            for (i32 i = 0; i < R * C; ++i) DoubleArrayAppend(&xw.numbers, double(i + 1));
        }
    }
    if (ok) {
        if (kn) {
            CollectNumbers(kn, ctx->workbook, ctx->sheet, &nw);
            if (nw.error.tag == ValError) {
                CopyValue(result, &nw.error);
                ok = 0;
            }
        } else {
            // The copy is complete because the known arrays were made whole whenever the new x's
            // were omitted. With no argument for either, the result has the shape of y.
            Rn = Rx;
            Cn = Cx;
            for (i32 i = 0; i < xw.numbers.count; ++i) DoubleArrayAppend(&nw.numbers, xw.numbers.data[i]);
        }
    }
    // All elements are numbers, so the counts match the shapes unless a
    // collection ran out of memory.
    if (ok && !tails && (yw.numbers.count != R * C || xw.numbers.count != Rx * Cx || nw.numbers.count != Rn * Cn)) {
        SetErrValue(result);
        ok = 0;
    }
    // Several x variables (columns of x beside a column of y, or rows of x
    // beside a row of y) are fitted together, as LINEST fits them; the
    // result then has one value for each new observation.
    const i32 variables = R > 1 && C == 1 ? Cx : R == 1 && C > 1 ? Rx : 1;
    const i32 outRows = variables > 1 && R == 1 ? 1 : Rn, outCols = variables > 1 && R > 1 ? 1 : Cn;
    if (ok) {
        // The logarithm is taken once here, for both branches. That is why the fit below is called
        // with logarithmic 0 and why each fitted value is passed through exp before it is stored.
        if (logarithmic)
            for (i32 i = 0; i < yw.numbers.count; ++i) yw.numbers.data[i] = std::log(yw.numbers.data[i]);
        SetEmptyArray(&arr, u32(outRows), u32(outCols));
        ok = arr.tag == ValArray;
        // The cells are created before the fit, so both branches can write results by index
        // without allocating.
        for (i32 i = 0; ok && i < outRows * outCols; ++i) {
            CellValue* e = NewCellValue();
            if (e == nullptr || !CellValueArrayAppend(&arr.array->elements, e)) {
                FreeValue(&e);
                ok = 0;
            }
        }
        if (!ok) SetErrNum(result);
    }
    if (ok && variables > 1) {
        const double* nx = nw.numbers.data;
        CellValue** out = arr.array->elements.data;
        double* b = nullptr;
        u8* na = nullptr;
        const bool column = R > 1;
        if (!AllocBlock(&b, u32(sizeof(double)) * u32(variables + 1)) || !AllocBlock(&na, u32(variables + 1)) ||
            !LeastSquaresStatistics({.y = yw.numbers.data,
                                     .x = xw.numbers.data,
                                     .obsStride = column ? Cx : 1,
                                     .varStride = column ? 1 : Cx,
                                     .n = column ? R : C,
                                     .k = variables,
                                     .tailFrom = tail.tailFrom,
                                     .tailPeriod = tail.tailPeriod},
                                    {.withConstant = i32(withConstant), .logarithmic = 0, .rows = 1}, b, na)) {
            SetErrNum(result);
            ok = 0;
        }
        // b holds b(k) ... b(1), then the constant.
        for (i32 t = 0; ok && t < outRows * outCols; ++t) {
            // With two variables, b[0] belongs to the second, b[1] to the first and b[2] is the
            // constant, so the value is b[2] + b[1] * x1 + b[0] * x2. In the column layout the x's
            // of result t lie along row t of the new x's, otherwise down column t.
            double v = b[variables];
            for (i32 j = 0; j < variables; ++j)
                v = v + b[variables - 1 - j] * (column ? nx[i64(t) * Cn + j] : nx[i64(j) * Cn + t]);
            SetNumber(out[t], logarithmic ? std::exp(v) : v);
        }
        FreeBlock(&b);
        FreeBlock(&na);
        if (ok) SwapValues(result, &arr);
    } else if (ok) {
        const double* y = yw.numbers.data;
        const double* x = xw.numbers.data;
        const double* nx = nw.numbers.data;
        CellValue** out = arr.array->elements.data;
        auto put = [&](i32 at, double v) { SetNumber(out[at], logarithmic ? std::exp(v) : v); };
        double slope = 0.0, intercept = 0.0;
        // The line of one variable, over a tail when the known arrays have one.
        auto regression = [&](const RegressionObservations& obs, i32 j, SimpleRegression* r) {
            if (!tails) {
                *r = SimpleRegressionOf({obs.x + i64(j) * obs.varStride, obs.obsStride, obs.y, 1, obs.n});
                return 1;
            }
            if (SimpleRegressionOverTail(obs, j, r)) return 1;
            ok = 0;
            return 0;
        };
        if (R > 1 && C == 1) {
            // Several variables have already taken the branch above, so Cx is 1 here. New x's and
            // results share one layout, so the same index serves for both.
            for (i32 j = 0; ok && j < Cx && j < Cn; ++j) {
                SimpleRegression r{};
                if (!regression({y, x, Cx, 1, R, 1, tail.tailFrom, tail.tailPeriod}, j, &r)) break;
                SimpleRegressionLine(&r, i32(withConstant), &slope, &intercept);
                for (i32 row = 0; row < Rn; ++row) put(row * Cn + j, slope * nx[row * Cn + j] + intercept);
            }
        } else if (R == 1 && C > 1) {
            for (i32 i = 0; i < Rx && i < Rn; ++i) {
                // No tail can occur for a single row of y's, so the stored values are fitted
                // directly.
                SimpleRegression r = SimpleRegressionOf({x + i64(i) * Cx, 1, y, 1, C});
                SimpleRegressionLine(&r, i32(withConstant), &slope, &intercept);
                for (i32 c = 0; c < Cn; ++c) put(i * Cn + c, slope * nx[i * Cn + c] + intercept);
            }
        } else {
            // Here the y's are a block, or a single value fitted without a constant, and each cell
            // is one observation of one variable. With a tail the collected x's are fewer than the
            // observations, so the count has to come from the shape.
            const i32 n = tails || R * C < xw.numbers.count ? R * C : xw.numbers.count;
            SimpleRegression r{};
            if (regression({y, x, 1, 0, n, 1, tail.tailFrom, tail.tailPeriod}, 0, &r)) {
                SimpleRegressionLine(&r, i32(withConstant), &slope, &intercept);
                for (i32 t = 0; t < Rn * Cn; ++t) put(t, slope * nx[t] + intercept);
            }
        }
        if (ok)
            SwapValues(result, &arr);
        else
            RefuseArray(result);
    }
    ClearValue(&arr);
    ClearNumberCollector(&yw);
    ClearNumberCollector(&xw);
    ClearNumberCollector(&nw);
}

// Visits rows from top to bottom, taking in each the cells between two looked-up indexes, so the
// cost follows the stored cells and not the size of the area. The result is -1, the value its
// callers read as no error.
i32 AggregateArea(i32 book, SheetGrid* grid, i32 options, const Area* area, AggregateAccumulators* acc) {
    Area a = *area;
    NormalizeArea(&a);
    CellArray* cells = &grid->cells;
    // The sheet index is looked up only when a formula cell needs calculating, which most walks
    // may never require. If the grid is not found, the cell is read as it stands.
    i32 sheet = -1;
    i32 row = a.firstRow;
    while (row <= a.lastRow) {
        i32 first = 0, end = 0;
        FindCellIndex(cells, row, a.firstColumn, &first);
        FindCellIndex(cells, row, a.lastColumn + 1, &end);
        // A hidden row is skipped here but still goes through the step below that moves to the
        // next row.
        if (!((options & AggregateSkipHidden) && IsRowHidden(grid, row))) {
            for (i32 i = first; i < end && i < cells->count; ++i) {
                Cell* cell = cells->data[i];
                // Cells that themselves call SUBTOTAL or AGGREGATE are left out unless the options
                // include them, so a grand total over a column with subtotals does not count the
                // same numbers twice.
                if (CellHasFormula(cell)) {
                    if (!(options & AggregateIncludeNested) && TokensCallSubtotalOrAggregate(CellTokens(cell), book))
                        continue;
                    // A formula cell not yet brought up to date is calculated
                    // first, so that the walk never reads a stale result.
                    if (cell->calcState < CalcDone) {
                        if (sheet < 0) sheet = SheetOfGrid(book, grid);
                        if (sheet >= 0) EnsureCellCalculated(book, sheet, cell);
                    }
                    cells = &grid->cells;
                }
                const CellValue* v = &cell->value;
                // Numbers go to the accumulator's numeric side. Text and booleans add only to the
                // count of non-empty cells.
                if (v->tag == ValNumber)
                    AggregateAddNumber(acc, v->number);
                else if (v->tag == ValString || v->tag == ValBoolean)
                    acc->nonEmpty = acc->nonEmpty + 1;
                else if (v->tag == ValError && !(options & AggregateSkipErrors))
                    acc->nonEmpty = acc->nonEmpty + 1;
            }
        }
        // The end index is looked up again because calculating a formula may have changed the cell
        // list since the row began.
        FindCellIndex(cells, row, a.lastColumn + 1, &end);
        if (end >= cells->count) break;
        // The next stored cell tells how far to jump: with cells in rows 1 and 7 only, the walk
        // goes from 1 straight to 7. If that cell is still in the same row, to the right of the
        // area, the walk moves on by one row, so it always advances.
        i32 next = cells->data[end]->row;
        row = next > row + 1 ? next : row + 1;
    }
    return -1;
}

// Returns -1 to go on, or the error code that ends the function. A bare area is read on the
// context's sheet, while a reference list carries its own book and sheet. One that spans several
// sheets gives #VALUE!, and a sheet without a grid contributes nothing.
i32 AggregateWalkArgument(const EvalContext* ctx, i32 options, const CellValue* arg, AggregateAccumulators* acc) {
    switch (arg->tag) {
        case ValEmpty: return -1;
        case ValError: return i32(arg->error);
        case ValArea: {
            SheetGrid* g = GridOfSheet(ctx->workbook, ctx->sheet);
            if (g == nullptr) return -1;
            return AggregateArea(ctx->workbook, g, options, arg->area, acc);
        }
        case ValRefList: {
            SheetSpan span{ctx->workbook, 0, 0, 0};
            if (!ResolveExternSheet(i32(arg->refs->externSheet), &span)) return ErrRef;
            if (span.firstSheet != span.lastSheet) return ErrValue;
            SheetGrid* g = GridOfSheet(span.book, span.firstSheet);
            if (g == nullptr) return -1;
            for (i32 k = 0; k < arg->refs->areas.count; ++k) {
                i32 r = AggregateArea(span.book, g, options, arg->refs->areas.data[k], acc);
                if (r != -1) return r;
            }
            return -1;
        }
        default: return ErrValue;
    }
}

// Skips the first two arguments and walks the rest left to right into one accumulator, so the
// first failing argument decides the error.
i32 AggregateWalkArguments(const EvalContext* ctx, i32 options, CellValue* args, i32 argc, AggregateAccumulators* acc) {
    for (i32 i = 2; i < argc; ++i) {
        i32 r = AggregateWalkArgument(ctx, options, &args[i], acc);
        if (r != -1) return r;
    }
    return -1;
}

// Returns 1 with the numbers of all the arguments in acc, or 0 with the error in result. The
// accumulator's settings must be in place before the first collection, and what it held from an
// earlier use is cleared first.
i32 SubtotalCollectArguments(i32 functionNumber, CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx,
                             SubtotalAccumulator* acc) {
    acc->valuesAsStored = 1;
    acc->stopAtError = 1;
    acc->skipSubtotals = 1;
    // The function number alone picks the treatment of hidden rows: 9 and 109 differ here and in
    // nothing else in this function.
    acc->hiddenRows = functionNumber < 101 ? 2 : 1;
    DoubleArrayClear(&acc->numbers, 0);
    ClearValue(&acc->error);
    // The first argument is not collected. Empty arguments are skipped, and values that are not
    // references are refused, so a number typed directly gives #VALUE!.
    for (i32 i = 1; i < argc; ++i) {
        CellValue* a = &args[i];
        if (a->tag == ValEmpty) continue;
        i32 failed = 0;
        if (a->tag == ValRefList) {
            SheetSpan span{ctx->workbook, 0, 0, 0};
            // The sheets are checked before anything is read, so a reference over several sheets
            // fails as a whole and does not add part of its cells.
            if (!ResolveExternSheet(i32(a->refs->externSheet), &span)) {
                SetErrRef(result);
                failed = 1;
            } else if (span.firstSheet != span.lastSheet) {
                SetErrValue(result);
                failed = 1;
            }
        } else if (a->tag == ValError) {
            CopyValue(result, a);
            failed = 1;
        } else if (a->tag != ValArea) {
            SetErrValue(result);
            failed = 1;
        }
        if (!failed) {
            CollectNumbersFrom(a, ctx->workbook, ctx->sheet, acc);
            if (acc->error.tag == ValError) {
                CopyValue(result, &acc->error);
                failed = 1;
            }
        }
        // Numbers gathered from earlier arguments are dropped, so a failed call leaves no partial
        // list behind.
        if (failed) {
            DoubleArrayClear(&acc->numbers, 1);
            return 0;
        }
    }
    return 1;
}

// The arguments are checked in the order database, field, criteria, and the first failure decides
// the error. After that, each record below the header row is tested against the criteria and its
// field cell is looked at only if it matches.
void DatabaseCount(CellValue* args, CellValue* result, const EvalContext* ctx, i32 countNonNumbers) {
    SheetArea database, criteria;
    if (!DatabaseArea(&args[0], result, ctx, ErrRef, 0, &database)) return;
    const i32 dbBook = database.book, dbSheet = database.sheet;
    const Area& db = database.area;
    // The reference is bound before criteria is filled, so cr may be read only after the criteria
    // argument has been accepted below.
    const Area& cr = criteria.area;
    i32 field = 0;
    // Without a field the zero stays, and each matching record counts whatever it contains.
    // DatabaseField never succeeds with 0, so the two meanings do not collide.
    if (args[1].tag != ValEmpty) {
        field = DatabaseField(&args[1], dbBook, dbSheet, &db, result, ctx);
        if (field == 0) return;
    }
    if (!DatabaseArea(&args[2], result, ctx, ErrValue, 1, &criteria)) return;
    // A range of one row has a header and no records or no conditions.
    if (db.firstRow == db.lastRow || cr.firstRow == cr.lastRow) {
        SetErrValue(result);
        return;
    }
    i32* map = CriteriaColumnMap(database, criteria, ctx);
    if (map == nullptr) {
        SetErrNum(result);
        return;
    }
    double count = 0;
    for (i32 row = db.firstRow + 1; row <= db.lastRow; ++row) {
        if (!DatabaseRowMatches(database, row, criteria, map)) continue;
        if (field == 0) {
            count = count + 1;
            continue;
        }
        // result doubles as the scratch cell. For a database starting at column 2 and field 3, the
        // cell read is in column 4. An error found there ends the count and is already in place as
        // the answer; errors in records that do not match are never read from this column by this
        // step.
        GetCellValue(dbBook, dbSheet, row, db.firstColumn + field - 1, result);
        if (result->tag == ValError) {
            FreeBlock(&map);
            return;
        }
        if (result->tag == ValNumber || (countNonNumbers && (result->tag == ValString || result->tag == ValBoolean)))
            count = count + 1;
    }
    FreeBlock(&map);
    SetNumber(result, count);
}
