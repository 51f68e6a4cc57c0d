// What the calculation of one cell (recalc.cpp) gives the other
// recalculation files (recalc_depindex, recalc_marks and recalc_all.cpp;
// nothing outside them): the walk over the formula cells of an area, the
// order the last whole calculation recorded, the spread of marks along it,
// and the state of the calculation in progress (the stack depth, the
// nesting of whole recalculations, the evaluation count).  recalc.cpp
// defines them; this header includes no other header of the recalculation,
// so that the files depend on each other one way.
#pragma once

#include "foundation/growarray.h"
#include "model/coercion.h"
#include "model/externsheets.h"
#include "model/workbook.h"

// The index of the first cell at or after (row, col), searching forward from
// i: a few steps in place, then a binary search.
inline i32 NextRowStart(const CellArray* cells, i32 i, i32 row, i32 col) {
    for (i32 k = 0; k < 8 && i < cells->count; ++k, ++i) {
        const Cell* c = cells->data[i];
        if (c->row > row || (c->row == row && c->column >= col)) return i;
    }
    FindCellIndex(cells, row, col, &i);
    return i;
}

// Fetching ahead for the walks over formula cells, in three steps a few
// cells apart (the record, then its formula part, then the lists a part
// that is not packed points to).  The record comes with the two lines
// before it: the records stored just before a formula cell's (the cells to
// its left, the row above) are those most formulas read.  A prefetch never
// faults, whatever the address.
inline void PrefetchFormulaCell(const Cell* c) {
    const char* at = reinterpret_cast<const char*>(c);
    __builtin_prefetch(at);
    __builtin_prefetch(at - 64);
    __builtin_prefetch(at - 128);
}
// The part with the precedents and tokens packed after it.
inline void PrefetchFormulaPart(const Cell* c) {
    const char* part = reinterpret_cast<const char*>(CellDetailOf(c));
    if (part == nullptr) return;
    __builtin_prefetch(part);
    __builtin_prefetch(part + 64);
    __builtin_prefetch(part + 128);
}
inline void PrefetchFormulaLists(const Cell* c) {
    const CellDetail* d = CellDetailOf(c);
    if (d == nullptr || d->formula.packed) return;
    __builtin_prefetch(d->formula.tokens.bytes.data);
    __builtin_prefetch(d->formula.precedents.data);
}

// Visits the formula cells of area on grid g, row by row, through the sorted
// cell array; stops when visit returns 0.  Returns 0 when stopped.
template <class Visit> i32 ForFormulaCellsIn(SheetGrid* g, const Area* a, Visit visit) {
    i32 i = 0;
    FindCellNear(&g->cells, a->firstRow, a->firstColumn, &i);
    while (i < g->cells.count) {
        Cell* c = g->cells.data[i];
        if (c->row > a->lastRow) break;
        if (c->column > a->lastColumn) {
            if (c->row >= a->lastRow) break;
            i = NextRowStart(&g->cells, i, c->row + 1, a->firstColumn);
            continue;
        }
        if (c->column >= a->firstColumn && CellHasFormulaFast(c) && !visit(c)) return 0;
        ++i;
    }
    return 1;
}

// The order in which the last calculation of every formula asked for
// (Calculate Now, which marks them all) finished the formula cells: each
// after the cells it read.  It is kept only for such requests, so that an
// opened workbook's own calculation holds no more memory.  While the
// formulas and the shape of the open workbooks stand still, and when that
// calculation closed no cycle, a whole calculation (every formula cell
// waiting) takes the cells in this order and evaluates each at once, without looking for its
// precedents first: they are done already (a cell read that is not is
// calculated when it is read).  A chain that runs against the order of the
// sheet's cells (a column's first cell reading the last of the column
// before) is then calculated in one pass instead of being pushed whole on
// the stack.
struct CalcOrderRun {
    i32 start; // the first cell of the run in the order
    i32 book;
    i32 sheet;
};
//
// A change whose marks reach a large share of the formula cells is
// calculated along the order as well, spreading its marks on the way: each
// cell of the order still waiting is evaluated and then makes wait the
// cells that read it, which lie further on.  The cells that read each cell
// of the order are kept for that as places in the order (successors),
// made from the dependency index the first time.
struct CalcOrder {
    i32 valid;
    i32 recording;
    u64 generation;
    u64 shape;
    GrowArray<Cell*> cells;
    GrowArray<CalcOrderRun> runs;
    // 1 made, -1 not to be made for this order (a formula whose cells are
    // found only when it runs, or too many successors), 0 not yet.
    i32 successorsState;
    GrowArray<u32> successorStart; // per place and one more
    GrowArray<u32> successors;
};

// While a change is calculated along the order: the cell the walk
// evaluates, and the cells evaluated inside it (read before their place),
// whose dependents are made to wait once it is done.
struct OrderSpread {
    i32 active;
    const Cell* current;
    GrowArray<MarkedCell> early;
};

// How the whole recalculation's walk takes the formula cells of a sheet.
enum WalkOrder : i32 { NotFromWalk = 0, WalkByRows = 1, WalkByColumns = 2 };

// Whether the area a of the cell's own sheet ends before the cell in the
// walk order: by rows, then columns, or by columns, then rows.
inline i32 AreaEndsBefore(const Area* a, const Cell* cell, i32 order) {
    if (order == WalkByColumns)
        return a->lastColumn < cell->column || (a->lastColumn == cell->column && a->lastRow < cell->row);
    return a->lastRow < cell->row || (a->lastRow == cell->row && a->lastColumn < cell->column);
}

// State of the calculation in progress (recalc.cpp describes each).
extern i32 RecalcStackDepth;
extern i32 RecalcAllDepth;
extern u64 EvaluationCount;
extern u64 CyclesClosed;
extern GrowArray<CellPos>* CalculatedSheets;
extern CalcOrder RecalcOrder;
extern OrderSpread RecalcSpread;

void DropCalcOrder();
void DropArrayResults();
i32 PrecedentSpan(const PrecedentRef* p, i32 book, i32 sheet, SheetSpan* span);
SheetGrid* WorksheetGrid(i32 book, i32 sheet);
void EvaluateCell(i32 book, i32 sheet, Cell* cell, i32* aborted);
i32 RecalcCellFrom(i32 book, i32 sheet, Cell* cell, i32 fromWalk);
