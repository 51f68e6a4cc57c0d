// The number walk of the statistical and logical bodies over their
// arguments, references and arrays (the contract is in the header).
#include "functions/numberwalk.h"

#include <algorithm>
#include <cmath>

#include "foundation/arrays.h"
#include "formula/columnblocks.h"
#include "formula/valuewalk.h"
#include "functions/args.h"
#include "model/cell.h"
#include "model/workbook.h"
#include "numeric/statistics.h"

namespace {

// The visitors of the walk: inline (the running mean, the sum) or through
// a NumberVisitor.
struct PointerVisit {
    // Returns 1 to go on and 0 to stop; before returning 0 it must have set result, because the
    // walk passes result on as it stands.
    NumberVisitor visit;
    void* state;
    i32 operator()(double x, CellValue* result) const { return visit(x, state, result); }
};

// What VisitCell needs behind the void pointer of WalkReferenceValues. stopped tells a stop that
// has already filled result from a failure of the reference walk itself, which reports through its
// own error value.
template <class Visit> struct CellWalk {
    const WalkPolicy* policy;
    Visit* visit;
    CellValue* result;
    i32 stopped;
};

// Returns 1 to go on to the next cell. Both ways of returning 0 set stopped first, so WalkValues
// leaves result alone.
template <class Visit> i32 VisitCell(const CellValue* v, void* p) {
    CellWalk<Visit>* w = static_cast<CellWalk<Visit>*>(p);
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
        // Empty cells and other kinds give no number: they are passed over, not counted as 0.
        default: return 1;
    }
    if (!(*w->visit)(x, w->result)) {
        w->stopped = 1;
        return 0;
    }
    return 1;
}

// The values of an area's column blocks under the policy, in the walk's
// order: 1 when all were visited, 0 when the walk stopped with result set.
template <class Visit>
i32 WalkBlocks(const ColumnBlockView* views, i32 columns, const WalkPolicy& policy, Visit& visit, CellValue* result) {
    const u8 text = policy.cellTextZero, booleans = policy.cellBooleans;
    // A single column has no order to settle between columns, so this branch and the next go
    // straight down the entries without ForEntriesInWalkOrder.
    if (columns == 1 && !text && !booleans) {
        // Numbers alone: the common case, one tight loop.
        const ColumnBlockView& v = views[0];
        for (i32 i = 0; i < v.count; ++i) {
            const u8 kind = v.kinds[i];
            if (kind == BlockNumber) {
                if (!visit(v.values[i], result)) return 0;
            } else if (kind == BlockError) {
                CopyValue(result, v.cells[i]);
                return 0;
            }
        }
        return 1;
    }
    if (columns == 1) {
        // One column with text or booleans counted: each kind's number from
        // a small table, text and booleans skipped where the policy says.
        const ColumnBlockView& v = views[0];
        // Indexed by the kind itself, so the entries must stay in the order of the Block kinds'
        // values. With text counted and booleans not, the table is {1, 1, 0, 0, 0}.
        const u8 counted[5] = {1, text, booleans, 0, booleans};
        for (i32 i = 0; i < v.count; ++i) {
            const u8 kind = v.kinds[i];
            if (kind == BlockError) {
                CopyValue(result, v.cells[i]);
                return 0;
            }
            if (!counted[kind]) continue;
            // Text and false that count both give 0; only BlockNumber entries read values[i].
            const double x = kind == BlockNumber ? v.values[i] : kind == BlockTrue ? 1.0 : 0.0;
            if (!visit(x, result)) return 0;
        }
        return 1;
    }
    return ForEntriesInWalkOrder(views, columns, [&](i32 c, i32 i) -> i32 {
        const ColumnBlockView& v = views[c];
        switch (v.kinds[i]) {
            case BlockNumber: return visit(v.values[i], result);
            case BlockText: return text ? visit(0, result) : 1;
            case BlockFalse: return booleans ? visit(0, result) : 1;
            case BlockTrue: return booleans ? visit(1, result) : 1;
            default: CopyValue(result, v.cells[i]); return 0;
        }
    });
}

// The numbers of rows times the same row xs[0 .. k): through the visitor's
// own Rows where it has one, else place by place in row order.
template <class Visit> i32 VisitRows(Visit& visit, const double* xs, i32 k, u64 rows, CellValue* result) {
    // Decided at compile time for each visitor type: a visitor gets the shortcut just by having a
    // Rows member that takes these arguments.
    if constexpr (requires { visit.Rows(xs, k, rows, result); }) {
        return visit.Rows(xs, k, rows, result);
    } else {
        // Tested before the first visit, so a tail that is too long is refused whole. The product
        // is formed in 64 bits: 3 numbers in a tail of 1,000,000 rows would be 3,000,000 visits.
        if (u64(k) * rows > MaxTailWalk) {
            RefuseArray(result);
            return 0;
        }
        ArrayElementVisits += u64(k) * rows;
        for (u64 r = 0; r < rows; ++r)
            for (i32 i = 0; i < k; ++i)
                if (!visit(xs[i], result)) return 0;
        return 1;
    }
}

// The tail's row of m under the policy,
// once for every row of the tail; an error in it is met in its first row,
// after the numbers before it.
template <class Visit> i32 WalkTailRow(const ValueMatrix* m, const WalkPolicy& policy, Visit& visit, CellValue* result) {
    // Holds the numbers of the tail's row; where the row has an error, error points to that
    // element and the row is visited just once. For 4, 5, #N/A, 6 the visitor gets 4 and 5, then
    // the walk ends with #N/A.
    DoubleArray xs{};
    const CellValue* error = nullptr;
    const i32 failed = !TailRowNumbers(m, policy.arrayBooleans, &xs, &error);
    i32 done = 0;
    if (failed)
        SetErrNum(result);
    else
        done = VisitRows(visit, xs.data, xs.count, error != nullptr ? 1 : m->tailRows, result);
    DoubleArrayClear(&xs, 1);
    // The row's error becomes the result only if the visitor accepted the numbers before it; if
    // the visitor stopped earlier, its own result stands.
    if (done && error != nullptr) {
        CopyValue(result, error);
        return 0;
    }
    return done;
}

// The one walk behind the public routines. The visitor is taken by reference, so a caller reads
// its totals from it afterwards. Arguments are handled from left to right, and the first 0 ends
// everything with result set. Direct text and booleans may be converted in place, so args can
// differ after the call.
template <class Visit>
i32 WalkValues(CellValue* args, i32 argc, const EvalContext* ctx, const WalkPolicy& policy, Visit& visit,
               CellValue* result) {
    for (i32 i = 0; i < argc; ++i) {
        CellValue* a = &args[i];
        double x;
        switch (a->tag) {
            case ValNumber:
                if (!visit(a->number, result)) return 0;
                break;
            case ValString:
            case ValBoolean:
                if (policy.direct == DirectRefused) {
                    SetErrValue(result);
                    return 0;
                }
                if (policy.direct == DirectToBoolean) {
                    // The conversion overwrites the argument, so its tag afterwards tells the
                    // outcome: a boolean, an error to hand on, or anything else, which gives
                    // #VALUE!.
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
                if (!visit(x, result)) return 0;
                break;
            case ValEmpty:
                if (policy.emptyIsZero && !visit(0, result)) return 0;
                break;
            case ValError: CopyValue(result, a); return 0;
            case ValArray: {
                // The rows an array holds place by place, then its tail's
                // row for every row of the tail.
                ValueMatrix* m = a->array;
                // Elements from held onwards belong to the tail's row and are left to WalkTailRow.
                // With 2 held rows of 3 columns held is 6: elements 0 to 5 are walked here and 6
                // to 8 there.
                const i32 held = i32(u64(ArrayHeldRows(m)) * m->columns);
                for (i32 k = 0; k < m->elements.count && k < held; ++k) {
                    const CellValue* e = m->elements.data[k];
                    if (m->tailRows) ++ArrayElementVisits;
                    if (e->tag == ValError) {
                        CopyValue(result, e);
                        return 0;
                    }
                    // Text in an array is skipped under every policy; cellTextZero speaks for
                    // cells only.
                    if (e->tag == ValNumber)
                        x = e->number;
                    else if (e->tag == ValBoolean && policy.arrayBooleans)
                        x = e->boolean ? 1 : 0;
                    else
                        continue;
                    if (!visit(x, result)) return 0;
                }
                if (m->tailRows && !WalkTailRow(m, policy, visit, result)) return 0;
                break;
            }
            case ValArea:
                // The area's values straight from its columns' blocks, in
                // the walk's order.
                if (RangeIndexesUsable && SheetAt(ctx->workbook, ctx->sheet) != nullptr) {
                    // A copy is normalized, so the argument keeps its corners as they were given.
                    Area area = *a->area;
                    NormalizeArea(&area);
                    ColumnBlockView views[WidestBlockArea];
                    // The width is tested before the call, so views has room for every column. The
                    // difference is below the limit exactly when the number of columns is at most
                    // WidestBlockArea.
                    if (i64(area.lastColumn) - area.firstColumn < WidestBlockArea &&
                        ColumnBlockAreaEntries(ctx->workbook, ctx->sheet, area, views)) {
                        if (!WalkBlocks(views, area.lastColumn - area.firstColumn + 1, policy, visit, result)) return 0;
                        break;
                    }
                }
                // Reached before any value of the area was visited, so the cell by cell walk below
                // counts nothing twice.
                [[fallthrough]];
            case ValRefList: {
                CellWalk<Visit> w{&policy, &visit, result, 0};
                CellValue error{};
                if (!WalkReferenceValues(a, ctx, VisitCell<Visit>, &w, &error)) {
                    // The reference walk failed by itself: its error becomes the result, #REF!
                    // when it gave none. The swap hands the error over, and ClearValue then
                    // releases what result held before.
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

} // namespace

// PointerVisit has no Rows, so a tail is visited place by place and the walk fails once that would
// take more than MaxTailWalk visits.
i32 WalkArgumentValues(const BodyCall& call, const WalkPolicy& policy, NumberVisitor visit, void* state) {
    PointerVisit v{visit, state};
    return WalkValues(call.args, call.argc, call.ctx, policy, v, call.result);
}

namespace {

// A visitor that a row met again leaves as the row met once left it.
struct OncePointerVisit : PointerVisit {
    // The number of rows is ignored and only k visits are made, so the length of the tail needs no
    // limit here.
    i32 Rows(const double* xs, i32 k, u64, CellValue* result) {
        ArrayElementVisits += u64(k);
        for (i32 i = 0; i < k; ++i)
            if (!visit(xs[i], state, result)) return 0;
        return 1;
    }
};

} // namespace

i32 WalkArgumentValuesOnce(const BodyCall& call, const WalkPolicy& policy, NumberVisitor visit, void* state) {
    OncePointerVisit v{{visit, state}};
    return WalkValues(call.args, call.argc, call.ctx, policy, v, call.result);
}

namespace {

// The running mean and the sum, with their folds over a tail's rows.
struct MeanVisit {
    i64 n = 0;
    double m = 0;
    i32 operator()(double x, CellValue*) {
        ++n;
        // n is raised first, so the first value divides by 1 and becomes the mean. The values 2,
        // 4, 9 give 2, then 3, then 5, and no total is ever formed.
        m = (x - m) / double(n) + m;
        return 1;
    }
    i32 Rows(const double* xs, i32 k, u64 rows, CellValue* result) {
        // The fold updates m and n together, as if every row had passed through the operator
        // above; a tail it will not fold ends the walk with the refusal in result.
        if (FoldTailRows(TailMean, xs, k, rows, &m, &n)) return 1;
        RefuseArray(result);
        return 0;
    }
};

struct SumVisit {
    i64 n = 0;
    double t = 0;
    i32 operator()(double x, CellValue*) {
        t += x;
        ++n;
        return 1;
    }
    i32 Rows(const double* xs, i32 k, u64 rows, CellValue* result) {
        if (FoldTailRows(TailSum, xs, k, rows, &t, &n)) return 1;
        RefuseArray(result);
        return 0;
    }
};

} // namespace

// Count and mean are written even when the walk stopped, and then cover only the values before the
// stop, so the return value must be tested first. Without values both are 0.
i32 RunningMeanOfArguments(const BodyCall& call, const WalkPolicy& policy, i64* count, double* mean) {
    MeanVisit visit;
    const i32 done = WalkValues(call.args, call.argc, call.ctx, policy, visit, call.result);
    *count = visit.n;
    *mean = visit.m;
    return done;
}

namespace {

// The running mean of terms, a tail's row of terms folded as FoldTailRows
// folds a mean (a term refused in the tail's first row stops the walk
// there, as it would place by place).
struct TermMeanVisit {
    NumberTerm term;
    i64 n = 0;
    double m = 0;
    i32 operator()(double x, CellValue* result) {
        double t;
        // A refused term leaves n and m untouched; the term function has set result.
        if (!term(x, &t, result)) return 0;
        ++n;
        m = (t - m) / double(n) + m;
        return 1;
    }
    i32 Rows(const double* xs, i32 k, u64 rows, CellValue* result) {
        // Each term is worked out once for the row, however many rows the tail has, and all of
        // them before the fold.
        std::vector<double> terms(size_t(k > 0 ? k : 0));
        for (i32 i = 0; i < k; ++i)
            if (!term(xs[i], &terms[size_t(i)], result)) return 0;
        if (FoldTailRows(TailMean, terms.data(), k, rows, &m, &n)) return 1;
        RefuseArray(result);
        return 0;
    }
};

} // namespace

i32 RunningMeanOfTerms(const BodyCall& call, const WalkPolicy& policy, NumberTerm term, i64* count, double* mean) {
    TermMeanVisit visit{term};
    const i32 done = WalkValues(call.args, call.argc, call.ctx, policy, visit, call.result);
    *count = visit.n;
    *mean = visit.m;
    return done;
}

i32 SumOfArguments(const BodyCall& call, const WalkPolicy& policy, i64* count, double* sum) {
    SumVisit visit;
    const i32 done = WalkValues(call.args, call.argc, call.ctx, policy, visit, call.result);
    *count = visit.n;
    *sum = visit.t;
    return done;
}

namespace {

// all is added to the count as a number as well as tested, so it must be exactly 0 or 1.
struct CountState {
    i32 all;
    i64 count;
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

// Never stops the walk: an error in a cell is counted or passed over, but does not become the
// result.
i32 VisitCount(const CellValue* v, void* p) {
    CountState* s = static_cast<CountState*>(p);
    s->count += CountsValue(v, s->all);
    return 1;
}

} // namespace

// Direct arguments follow other rules than cells: a direct boolean counts in both modes, while one
// in a cell or array counts only with countAll.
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
                    // Direct text counts if it converts to a number: "12" does and "abc" does not.
                    // The argument is changed in place.
                    CoerceValue(a, ValNumber, ctx);
                    if (a->tag == ValNumber) ++s.count;
                }
                break;
            case ValError: s.count += countAll; break;
            case ValArray:
                // An element is tested once and multiplied by the weight of its place, so a tail
                // needs no walk over its rows.
                for (i32 k = 0; k < a->array->elements.count; ++k)
                    s.count += i64(CountsValue(a->array->elements.data[k], countAll) * ArrayPlaceWeight(a->array, k));
                break;
            case ValArea:
                if (SheetAt(ctx->workbook, ctx->sheet) != nullptr) {
                    Area area = *a->area;
                    NormalizeArea(&area);
                    // A separate counter, so nothing reaches the total unless the block count
                    // succeeds; otherwise the cells are walked instead.
                    i64 n = 0;
                    if (ColumnBlockCount(ctx->workbook, ctx->sheet, area, countAll, &n)) {
                        s.count += n;
                        break;
                    }
                }
                [[fallthrough]];
            case ValRefList: {
                CellValue error{};
                // VisitCount never stops, so a 0 comes from the reference walk itself. For a
                // reference list it makes the whole result #REF!; for a single area the count goes
                // on with what was added so far.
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
    SetNumber(result, double(s.count));
}

namespace {

struct ExtremeState {
    i32 largest;
    i32 seen;
    double best;
};

i32 VisitExtreme(double x, void* p, CellValue*) {
    ExtremeState* s = static_cast<ExtremeState*>(p);
    // Until seen is set, best means nothing and the first value is taken. Among equals the largest
    // keeps the earlier value and the smallest takes the later one, which shows only for 0 and -0.
    if (!s->seen || (s->largest ? x > s->best : !(x > s->best))) s->best = x;
    s->seen = 1;
    return 1;
}

// Running out of room for the numbers ends the walk with #NUM!.
i32 VisitCollect(double x, void* p, CellValue* result) {
    DoubleArray* a = static_cast<DoubleArray*>(p);
    if (!DoubleArrayAppend(a, x)) {
        SetErrNum(result);
        return 0;
    }
    return 1;
}

// The extreme of a tail's rows is that of its row once: a row again
// neither passes the extreme nor, among equals, changes which one it is.
struct ExtremeVisit {
    ExtremeState s;
    i32 operator()(double x, CellValue* r) { return VisitExtreme(x, &s, r); }
    i32 Rows(const double* xs, i32 k, u64, CellValue* r) {
        for (i32 i = 0; i < k; ++i) VisitExtreme(xs[i], &s, r);
        return 1;
    }
};

} // namespace

void ExtremeOfArguments(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, i32 largest,
                        i32 textAndBooleans) {
    // One area alone: the result another formula took of it may serve.
    const i32 kind = largest ? (textAndBooleans ? AreaMaxA : AreaMax) : (textAndBooleans ? AreaMinA : AreaMin);
    const i32 one = argc == 1 && args[0].tag == ValArea;
    if (one && FindAreaResult(kind, ctx, args[0].area, result)) return;
    // Taken before the walk, since KeepAreaResult needs the state from before the cells were read.
    const AreaResultStart start = StartAreaResult(ctx);
    // Text and booleans in cells follow the flag, but arrayBooleans stays 0, so booleans in array
    // elements are skipped even for MAXA and MINA.
    WalkPolicy p{DirectToNumber, u8(textAndBooleans), u8(textAndBooleans), 0, 0};
    ExtremeVisit visit{{largest, 0, 0}};
    const ExtremeState& s = visit.s;
    if (WalkValues(args, argc, ctx, p, visit, result)) SetNumber(result, s.seen ? s.best : 0);
    // Runs whether or not the walk finished, so an error result is handed over to be kept too.
    if (one) KeepAreaResult(kind, ctx, args[0].area, start, result);
}

void KthValueOfArguments(CellValue* args, CellValue* result, const EvalContext* ctx, i32 fromTop) {
    if (args[0].tag == ValFlowSignal) return SetErrValue(result);
    WalkPolicy p{DirectToNumber, 0, 0, 0, 1};
    RankedNumbers numbers;
    // Must come before the walk: it turns the tail into one ordinary row, which is then collected
    // once, with the other rows held as counts.
    TakeTailCounts(args, 1, &numbers);
    if (WalkArgumentValues({args, 1, result, ctx}, p, VisitCollect, &numbers.xs)) {
        double k;
        // k is converted only after the numbers were walked, so an error among the numbers wins
        // over an error in k.
        if (NumberArgument(args, 1, result, ctx, &k)) {
            double t = std::trunc(k);
            const i64 count = RankedCount(numbers);
            // k is cut to a whole number first, so 2.9 asks for the 2nd. An empty list fails here
            // as well, since any t from 1 up is above a count of 0.
            if (t < 1 || t > double(count))
                SetErrNum(result);
            else {
                SortRankedNumbers(&numbers);
                i64 n = i64(t);
                // Ranks run from 0 in ascending order. With five numbers and k = 2, the 2nd
                // largest has rank 3 and the 2nd smallest rank 1.
                SetNumber(result, RankedNumberAt(numbers, fromTop ? count - n : n - 1));
            }
        }
    }
    DoubleArrayClear(&numbers.xs, 1);
}

void TakeTailCountsOf(ValueMatrix* m, RankedNumbers* r) {
    const u32 held = ArrayHeldRows(m);
    ArrayElementVisits += u64(m->elements.count);
    for (u32 c = 0; c < m->columns; ++c) {
        // The tail's row is stored directly after the held rows.
        const CellValue* e = m->elements.data[u64(held) * m->columns + c];
        // One row fewer than the tail has, because the walk collects the row itself once: for a
        // tail of 1000 rows each number gets 999 more.
        if (e->tag == ValNumber) r->more.emplace_back(e->number, m->tailRows - 1.0);
    }
    // The same elements read as an array of one row past the held ones.
    m->rows = held + 1;
    // Must follow the loop, which still reads tailRows.
    m->tailRows = 0;
}

// Pairs sort by value, then by count. Equal values stay separate entries, which the merge handles
// one after the other.
void SortTailCounts(RankedNumbers* r) { std::sort(r->more.begin(), r->more.end()); }

i64 RankedCountWithTails(const RankedNumbers& r) {
    double n = r.xs.count;
    for (const auto& e : r.more) n += e.second;
    return i64(n);
}

// The binary search needs xs sorted; the entries of more are all tested, so their order does not
// matter here.
i64 RankedCountBelow(const RankedNumbers& r, double x) {
    double n = double(std::lower_bound(r.xs.data, r.xs.data + r.xs.count, x) - r.xs.data);
    for (const auto& e : r.more)
        if (e.first < x) n += e.second;
    return i64(n);
}

// i must be from 0 to below RankedCountWithTails, as the loop has no other end, and both lists
// must be sorted. With xs 1, 3, 5 and more holding 3 twice, the order is 1, 3, 3, 3, 5. Rank 3
// passes 1 and 3 in xs, leaving 1, which falls within the two extra threes.
double RankedNumberAmongTails(const RankedNumbers& r, i64 i) {
    const double* xs = r.xs.data;
    // The sorted numbers and the tail's counted ones merged in order.
    i32 at = 0;
    size_t e = 0;
    double left = double(i);
    for (;;) {
        if (e < r.more.size() && (at >= r.xs.count || r.more[e].first < xs[at])) {
            if (left < r.more[e].second) return r.more[e].first;
            left -= r.more[e++].second;
        } else {
            if (left == 0) return xs[at];
            left -= 1;
            ++at;
        }
    }
}

namespace {

struct RepeatVisit {
    RepeatedNumbers* r;
    i32 operator()(double x, CellValue* result) {
        if (DoubleArrayAppend(&r->xs, x)) return 1;
        SetErrNum(result);
        return 0;
    }
    i32 Rows(const double* xs, i32 k, u64 rows, CellValue* result) {
        // Taken before the row is appended, so it is the index of the row's first number.
        const i32 start = r->xs.count;
        for (i32 i = 0; i < k; ++i)
            if (!(*this)(xs[i], result)) return 0;
        // A row that stands only for itself is left as plain numbers. Repeats are added as the
        // walk goes, so they lie in ascending order without overlap, as FoldRepeated needs.
        if (rows > 1 && k > 0) r->repeats.push_back({start, k, rows});
        return 1;
    }
};

// fold over the terms term(x) of r's numbers in order, a repeat's rows
// through FoldTailRows: 0 when it refused.
template <class Term> i32 FoldRepeated(const RepeatedNumbers& r, TailFold fold, Term term, double* v, i64* n) {
    // v and n are carried on, not reset, so the caller sets their start. With xs 1, 2, 3, 4 and a
    // repeat of 2, 3 for 3 rows, a sum runs over 1, 2, 3, 2, 3, 2, 3, 4 and gives 20 with n = 8.
    const double* xs = r.xs.data;
    auto plain = [&](i32 from, i32 to) {
        for (i32 i = from; i < to; ++i) {
            const double t = term(xs[i]);
            ++*n;
            if (fold == TailMean)
                *v = (t - *v) / double(*n) + *v;
            else
                *v += fold == TailSumSquares ? t * t : t;
        }
    };
    std::vector<double> terms;
    i32 at = 0;
    for (const RowRepeat& b : r.repeats) {
        // The plain numbers between the last repeat and this one go first, which keeps the walk
        // order.
        plain(at, b.start);
        terms.resize(size_t(b.k));
        for (i32 j = 0; j < b.k; ++j) terms[size_t(j)] = term(xs[b.start + j]);
        if (!FoldTailRows(fold, terms.data(), b.k, b.rows, v, n)) return 0;
        at = b.start + b.k;
    }
    plain(at, r.xs.count);
    return 1;
}

} // namespace

// The numbers collected before a stop stay in r, so its xs needs clearing by the caller after a 0
// as well.
i32 CollectRepeatedNumbers(const BodyCall& call, const WalkPolicy& policy, RepeatedNumbers* r) {
    RepeatVisit visit{r};
    return WalkValues(call.args, call.argc, call.ctx, policy, visit, call.result);
}

i32 RepeatedMomentsOf(const RepeatedNumbers& r, i32 moments, CentralMoments* m, double* absSum, i64* n) {
    *m = CentralMoments{0, 0, 0, 0, 0};
    *absSum = 0;
    *n = 0;
    auto same = [](double x) { return x; };
    double sum = 0;
    if (!FoldRepeated(r, TailSum, same, &sum, n)) return 0;
    // No numbers is a success with every moment 0; returning here also avoids dividing by a count
    // of 0.
    if (*n == 0) return 1;
    const i64 count = *n;
    m->mean = sum / double(count);
    i64 k = 0;
    // A sum can overflow although the mean does not: 1e308 twice sums to infinity, while the
    // running mean stays 1e308. The mean is then taken again from 0.
    if (!std::isfinite(sum)) {
        m->mean = 0;
        if (!FoldRepeated(r, TailMean, same, &m->mean, &k)) return 0;
    }
    const double mean = m->mean;
    double first = 0;
    // The folds from here on count into k, so that n keeps the true count; it is reset before each
    // of them.
    k = 0;
    if (!FoldRepeated(r, TailSum, [mean](double x) { return x - mean; }, &first, &k)) return 0;
    // The rounded mean leaves a small remainder, the average of x - mean. Taking it off every
    // deviation centres the later sums more closely than the mean alone.
    m->shift = first / double(count);
    const double shift = m->shift;
    auto deviation = [mean, shift](double x) { return (x - mean) - shift; };
    k = 0;
    // TailSumSquares squares the terms itself, so the deviation is passed as it is; the cubes and
    // fourth powers below are formed in their terms and simply summed.
    if (!FoldRepeated(r, TailSumSquares, deviation, &m->sum2, &k)) return 0;
    k = 0;
    if ((moments & MomentsAbsolute) &&
        !FoldRepeated(r, TailSum, [&](double x) { return std::fabs(deviation(x)); }, absSum, &k))
        return 0;
    if (!(moments & MomentsHigher)) return 1;
    k = 0;
    auto cube = [&](double x) {
        const double d = deviation(x);
        return d * d * d;
    };
    if (!FoldRepeated(r, TailSum, cube, &m->sum3, &k)) return 0;
    k = 0;
    auto fourth = [&](double x) {
        const double d = deviation(x), d2 = d * d;
        return d2 * d2;
    };
    return FoldRepeated(r, TailSum, fourth, &m->sum4, &k);
}
