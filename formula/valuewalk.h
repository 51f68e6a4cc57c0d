// The walk over the values behind a reference or array operand, shared by
// the evaluator and the function bodies, and the SUM attribute of a formula
// that sums its one operand in place.
#pragma once

#include <cstring>

#include "foundation/arrays.h"
#include "model/cellvalue.h"
#include "model/evaluator_context.h"

// Visits one value: 1 to go on, 0 to stop the walk.
using ValueVisitor = i32 (*)(const CellValue* v, void* state);

// Visits the values of a ValRefList, ValArea or ValArray slot in walk order
// (sheet, area, row, column); areas are cut to the last used row of their
// sheet and each formula cell is calculated first.  Returns 1 when the walk
// ended, 0 when the visitor stopped it; a walk that cannot resolve its
// sheets or convert an area sets *error and returns 0.
i32 WalkReferenceValues(CellValue* slot, const EvalContext* ctx, ValueVisitor visit, void* state, CellValue* error);

// The folds of numbers that go on over the rows of an array's tail.
enum TailFold : u8 {
    TailSum,        // v = v + x
    TailSumSquares, // v = v + x * x
    TailProduct,    // v = v * x
    TailMean,       // n = n + 1, v = (x - v) / n + v
};
// Folds rows times the numbers xs[0 .. k) into *v (and *n, the count of
// numbers so far), each row in order, exactly as place by place: a row
// that leaves *v as it was leaves every later row so, rows that come back
// to where they started repeat, and a sum whose every step is exact is the
// sum of the rows at once.  Only a fold with none of these goes place by
// place, each counted in ArrayElementVisits; 0 (*v of no use) when such a
// walk would pass MaxTailWalk places and its first rows show no shortcut.
i32 FoldTailRows(TailFold fold, const double* xs, i32 k, u64 rows, double* v, i64* n);
constexpr u64 MaxTailWalk = u64(1) << 27;
// The numbers of an array's tail row (booleans as 1 and 0 too with
// booleans) up to its first error, which *error then names (else null):
// what the tail's first row gives a walk.  0 when memory runs out.
i32 TailRowNumbers(const ValueMatrix* m, i32 booleans, DoubleArray* xs, const CellValue** error);
// The fold of an array's numbers in the order of its places, row by row,
// the tail's row once for every row of the tail (FoldTailRows): 1 with
// *total folded into and *count counting the numbers, 0 with the first
// error met in error (#NUM! through RefuseArray for a walk too long).
i32 FoldArrayPlaces(const CellValue* v, TailFold fold, double* total, i64* count, CellValue* error);

// The elements of array m in the order of its places, row by row, the
// tail's row once for every row of the tail, for a fold that no shortcut
// serves: visit(e) gives 1 to go on, 0 to stop (its result set).  Before
// each row of the tail, settled(left), left the rows from that one to the
// end, says whether the rows walked so far leave the fold where the rest
// would (it then accounts for them itself): the walk ends there.  Every
// element read is counted in ArrayElementVisits; past MaxTailWalk places
// the walk stops with #NUM! (RefuseArray) in result.  1 when walked to the
// end or settled.
template <class Visit, class Settled>
i32 WalkArrayPlaces(const ValueMatrix* m, Visit visit, Settled settled, CellValue* result) {
    const u64 held = u64(ArrayHeldRows(m)) * m->columns;
    for (u64 i = 0; i < held && i < u64(m->elements.count); ++i) {
        if (m->tailRows) ++ArrayElementVisits;
        if (!visit(m->elements.data[i])) return 0;
    }
    if (!m->tailRows) return 1;
    CellValue* const* tail = m->elements.data + held;
    for (u64 r = 0; r < m->tailRows; ++r) {
        if (settled(u64(m->tailRows) - r)) return 1;
        if ((r + 1) * m->columns > MaxTailWalk) {
            RefuseArray(result);
            return 0;
        }
        ArrayElementVisits += m->columns;
        for (u32 c = 0; c < m->columns; ++c)
            if (!visit(tail[c])) return 0;
    }
    return 1;
}
// WalkArrayPlaces for a fold whose whole state is *state: a row of the
// tail that leaves it as it found it (every byte alike) leaves it so for
// every later row, and the walk ends there.
template <class Visit, class State>
i32 WalkArrayPlacesToRest(const ValueMatrix* m, Visit visit, const State* state, CellValue* result) {
    unsigned char before[sizeof(State)];
    i32 started = 0;
    auto settled = [&](u64) {
        const i32 same = started && std::memcmp(before, state, sizeof before) == 0;
        std::memcpy(before, state, sizeof before);
        started = 1;
        return same;
    };
    return WalkArrayPlaces(m, visit, settled, result);
}

// SumReferenceList through the columns' blocks, when they serve every area
// of every sheet: 1 with the same result, else 0 (nothing was read).
i32 SumReferenceListByBlocks(const CellValue* refList, CellValue* result, const EvalContext* ctx);

// The SUM attribute of a formula: the one value v becomes its sum (an area
// cut to the used rows of its sheet, a reference list summed over its
// sheets; the first error met is the result).
void SumOneValue(CellValue* v, const EvalContext* ctx);

// The results of aggregates over one area of the context's sheet, shared
// during the recalculation walk by every formula that takes the same
// aggregate of the same area alone (500 cells of =AVERAGE(A:A) walk the
// column once), under the rules of the SUM attribute's shared sums: kept
// while neither the cell store's generation, nor the sheet's cell count,
// nor the counts of results stored in the area's columns moved.  A result is
// a number or an error, the very one the walk gave.
enum : i32 {
    AreaSumAttribute = 0,
    AreaAverage = 1,
    AreaMax = 2,
    AreaMin = 3,
    AreaMaxA = 4,
    AreaMinA = 5,
    AreaAverageA = 6
};
struct SheetGrid;
// The sheets an aggregate's one area lies on: the context's sheet alone, or
// the sheets of a 3-D reference, all of them worksheets.
struct AreaPlanes {
    i32 book;
    i32 firstSheet, lastSheet;
};
struct AreaResultStart {
    u64 store;
    const SheetGrid* grid; // the first sheet's
    i64 cellCount;         // over every sheet
};
// 1 with the kept result of aggregate kind over area in out, else 0.
i32 FindAreaResult(i32 kind, const EvalContext* ctx, const Area* area, CellValue* out);
i32 FindPlanesResult(i32 kind, const AreaPlanes& planes, const Area* area, CellValue* out);
// Taken before the aggregate's walk, for KeepAreaResult after it.
AreaResultStart StartAreaResult(const EvalContext* ctx);
AreaResultStart StartPlanesResult(const AreaPlanes& planes);
void KeepAreaResult(i32 kind, const EvalContext* ctx, const Area* area, const AreaResultStart& start,
                    const CellValue* result);
void KeepPlanesResult(i32 kind, const AreaPlanes& planes, const Area* area, const AreaResultStart& start,
                      const CellValue* result);
