#include "formula/recalc.h"

#include <algorithm>
#include <cassert>
#include <new>
#include <vector>

#include "foundation/memory.h"
#include "foundation/shellservices.h"
#include "formula/columnblocks.h"
#include "formula/evaluator.h"
#include "model/tokenscan.h"
#include "model/coercion.h"
#include "model/eventsink.h"
#include "model/externsheets.h"
#include "model/host.h"
#include "model/workbook.h"
#include "platform/largepages.h"

i64 RecalcEvaluatedCount = 0;
i64 RecalcAlongOrderRuns = 0;

// The stack holds its entries by value, so that a push allocates nothing
// once the storage has grown.
using RecalcStack = GrowArray<RecalcStackEntry>;

i32 CellHasNoFormula(const Cell* cell) { return !CellHasFormula(cell); }
i32 CellIsFormulaOrNonNumber(const Cell* cell) { return CellHasFormula(cell) || cell->value.tag != ValNumber; }
i32 CellIsConstantText(const Cell* cell) { return !CellHasFormula(cell) && cell->value.tag == ValString; }
i32 CellIsEmpty(const Cell* cell) { return !CellHasFormula(cell) && cell->value.tag == ValEmpty; }
i32 CellIsNonEmpty(const Cell* cell) { return CellHasFormula(cell) || cell->value.tag != ValEmpty; }

// ---- precedents -----------------------------------------------------------

void AddPrecedentUnique(PrecedentRefArray* list, const PrecedentRef* ref) { PrecedentRefArrayAddUnique(list, ref); }

static i32 IsVolatileFunc(u32 id) { return id == 244 || id == 74 || id == 63 || id == 464 || id == 221; }
static i32 IsVolatileFuncVar(u32 id) { return id == 125 || id == 148 || id == 78 || id == 611 || id == 344; }

void ScanTokenPrecedents(const TokenArray* tokens, PrecedentRefArray* list, u32* isVolatile) {
    list->count = 0;
    *isVolatile = 0;
    const ByteBuf* b = &tokens->bytes;
    i32 end = tokens->tokenBytes;
    i32 pos = 0;
    while (pos < end) {
        u8 base = TokenBaseId(b->data[pos]);
        PrecedentRef ref{-1, {}};
        i32 add = 0;
        switch (base) {
            case tRange: *isVolatile = 1; break;
            case tFunc:
                if (IsVolatileFunc(TokGetU16(b, pos + 1))) *isVolatile = 1;
                break;
            case tFuncVar:
                if (IsVolatileFuncVar(TokGetU16(b, pos + 2))) *isVolatile = 1;
                break;
            case tRef: {
                i32 r = TokGetRow(b, pos + 1), c = TokGetCol(b, pos + 5);
                ref.area = Area{r, r, c, c};
                add = 1;
                break;
            }
            case tArea:
                ref.area =
                    Area{TokGetRow(b, pos + 1), TokGetRow(b, pos + 5), TokGetCol(b, pos + 9), TokGetCol(b, pos + 11)};
                add = 1;
                break;
            case tRef3d: {
                i32 r = TokGetRow(b, pos + 3), c = TokGetCol(b, pos + 7);
                ref.externSheet = i32(TokGetU16(b, pos + 1));
                ref.area = Area{r, r, c, c};
                add = 1;
                break;
            }
            case tArea3d:
                ref.externSheet = i32(TokGetU16(b, pos + 1));
                ref.area =
                    Area{TokGetRow(b, pos + 3), TokGetRow(b, pos + 7), TokGetCol(b, pos + 11), TokGetCol(b, pos + 13)};
                add = 1;
                break;
            default: break;
        }
        if (add) {
            NormalizeArea(&ref.area);
            PrecedentRefArrayAddUnique(list, &ref);
        }
        i32 last = TokenEnd(b, pos);
        if (last < pos) break;
        pos = last + 1;
    }
}

i32 ScanFormulaPrecedents(Cell* cell) {
    if (!CellHasFormula(cell)) return 1;
    CellFormula* f = CellFormulaPart(cell);
    if (f == nullptr) return 1;
    u32 isVolatile = 0;
    ScanTokenPrecedents(&f->tokens, &f->precedents, &isVolatile);
    f->isVolatile = isVolatile;
    return 1;
}

// The span of sheets a precedent lies on, seen from a formula of (book,
// sheet); 0 when it cannot be resolved.
static i32 PrecedentSpan(const PrecedentRef* p, i32 book, i32 sheet, SheetSpan* span) {
    if (p->externSheet < 0) {
        *span = SheetSpan{book, book, sheet, sheet};
        return 1;
    }
    span->referringBook = book;
    if (!ResolveExternSheet(p->externSheet, span)) return 0;
    return span->firstSheet >= 0;
}

static SheetGrid* WorksheetGrid(i32 book, i32 sheet) {
    Sheet* s = SheetAt(book, sheet);
    return s != nullptr && IsWorksheet(s) ? SheetGridOf(s) : nullptr;
}

// The index of the first cell at or after (row, col), searching forward from
// i: a few steps in place, then a binary search.
static i32 NextRowStart(const CellArray* cells, i32 i, i32 row, i32 col) {
    for (i32 k = 0; k < 8 && i < cells->count; ++k, ++i) {
        const Cell* c = cells->data[i];
        if (c->row > row || (c->row == row && c->column >= col)) return i;
    }
    FindCellIndex(cells, row, col, &i);
    return i;
}

// Visits the formula cells of area on grid g, row by row, through the sorted
// cell array; stops when visit returns 0.  Returns 0 when stopped.
template <class Visit> static i32 ForFormulaCellsIn(SheetGrid* g, const Area* a, Visit visit) {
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

// ---- calculating one cell -------------------------------------------------

// One stack per nesting level, kept with its storage for the next call.
static RecalcStack StackPool[16];
static i32 StackDepth = 0;

// The sheets that had cells calculated during a whole recalculation, in
// sheet order, for the calculate events; null outside one.
static GrowArray<CellPos>* CalculatedSheets = nullptr;

static void NoteCalculatedSheet(i32 book, i32 sheet) {
    GrowArray<CellPos>* list = CalculatedSheets;
    i32 i = list->count;
    if (i > 0 && list->data[i - 1].row == book && list->data[i - 1].column == sheet) return;
    while (i > 0 &&
           (list->data[i - 1].row > book || (list->data[i - 1].row == book && list->data[i - 1].column > sheet)))
        --i;
    if (i > 0 && list->data[i - 1].row == book && list->data[i - 1].column == sheet) return;
    if (!GrowArrayAppend(list, CellPos{book, sheet})) return;
    for (i32 k = list->count - 1; k > i; --k) list->data[k] = list->data[k - 1];
    list->data[i] = CellPos{book, sheet};
}

// Evaluations since the start; the nesting of whole recalculations.
static u64 EvaluationCount = 0;
static i32 RecalcAllDepth = 0;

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
static CalcOrder Order{};
// Cycles closed since the start (a cell read while it was calculated).
static u64 CyclesClosed = 0;

static void DropCalcOrder() {
    Order.valid = Order.recording = 0;
    Order.successorsState = 0;
    GrowArrayClearPlain(&Order.cells, 1);
    GrowArrayClearPlain(&Order.runs, 1);
    GrowArrayClearPlain(&Order.successorStart, 1);
    GrowArrayClearPlain(&Order.successors, 1);
}

// While a change is calculated along the order: the cell the walk
// evaluates, and the cells evaluated inside it (read before their place),
// whose dependents are made to wait once it is done.
struct OrderSpread {
    i32 active;
    const Cell* current;
    GrowArray<MarkedCell> early;
};
static OrderSpread Spread{};

static void NoteCalcOrder(i32 book, i32 sheet, Cell* cell) {
    const i32 runs = Order.runs.count;
    if (runs == 0 || Order.runs.data[runs - 1].book != book || Order.runs.data[runs - 1].sheet != sheet) {
        if (!GrowArrayAppend(&Order.runs, CalcOrderRun{Order.cells.count, book, sheet})) {
            DropCalcOrder();
            return;
        }
    }
    if (!GrowArrayAppend(&Order.cells, cell)) DropCalcOrder();
}

// ---- array formulas -----------------------------------------------------------

u64 ArrayFormulaEvaluations = 0;

// The whole result of an array formula over more than one cell, kept while
// the walk goes through its area: the first of its cells to be calculated
// evaluates the formula and the others take their element from here.  The
// result holds while nothing the formula reads can have changed: within one
// walk (a new walk, a cell stored or marked changes the store generation)
// and for cells that hold the very same formula.
struct ArrayResult {
    const ArrayFormula* formula;
    i32 book, sheet;
    i64 left; // cells of the area still to take their element
    CellValue value;
    TokenArray tokens; // the formula that gave it
};
static GrowArray<ArrayResult> ArrayResults{};
static u64 ArrayResultsStore = 0;

static void FreeArrayResult(ArrayResult* r) {
    ClearValue(&r->value);
    ByteBufClear(&r->tokens.bytes, 1);
    InitTokenArray(&r->tokens);
}

static void DropArrayResults() {
    for (i32 i = 0; i < ArrayResults.count; ++i) FreeArrayResult(&ArrayResults.data[i]);
    ArrayResults.count = 0;
    if (ArrayResults.capacity > 64) GrowArrayClearPlain(&ArrayResults, 1);
}

// Whether the formula's result is the same whichever cell of the area runs
// it: no reference relative to the running cell, no name (a name may hold
// one), no call that looks at the running cell (ROW and COLUMN without an
// argument, CELL, INDIRECT, OFFSET, INFO, a macro or add-in function), and
// nothing volatile.
static i32 SameResultInEveryCell(const TokenArray* t) {
    if (t == nullptr || TokensCallVolatileOrSubtotal(t)) return 0;
    const ByteBuf* b = &t->bytes;
    for (i32 off = 0; off < t->tokenBytes; off = TokenEnd(b, off) + 1) {
        const u8 base = TokenBaseId(b->data[off]);
        if (base == tExp || base == tTbl || base == tName || base == tNameX || base == tRefN || base == tAreaN)
            return 0;
        if (base == tFunc && (TokGetU16(b, off + 1) == 8 || TokGetU16(b, off + 1) == 9)) return 0;
        if (base == tFuncVar) {
            const u32 id = TokGetU16(b, off + 2);
            if (id == 255 || ((id == 8 || id == 9) && b->data[off + 1] == 0)) return 0;
        }
    }
    return 1;
}

// The cell's value from its array formula's kept result; 0 when there is
// none to take (the cell then evaluates the formula itself).
static i32 TakeArrayElement(i32 book, i32 sheet, Cell* cell, const ArrayFormula* f, const EvalContext* ctx) {
    if (ArrayResultsStore != CellStoreGeneration) {
        DropArrayResults();
        return 0;
    }
    for (i32 i = 0; i < ArrayResults.count; ++i) {
        ArrayResult& r = ArrayResults.data[i];
        if (r.formula != f || r.book != book || r.sheet != sheet) continue;
        if (!TokenArraysEqual(CellTokens(cell), &r.tokens)) continue;
        CopyArrayElementForContext(&r.value, ctx, &cell->value);
        if (--r.left <= 0) {
            FreeArrayResult(&r);
            ArrayResults.data[i] = ArrayResults.data[--ArrayResults.count];
        }
        return 1;
    }
    return 0;
}

// Keeps the result just evaluated by one cell of the area (its tokens
// given) for the other cells.
static void KeepArrayResult(i32 book, i32 sheet, const ArrayFormula* f, const TokenArray* tokens, const CellValue* v) {
    if (ArrayResultsStore != CellStoreGeneration) {
        DropArrayResults();
        ArrayResultsStore = CellStoreGeneration;
    }
    const i64 cells = i64(f->area.lastRow - f->area.firstRow + 1) * (f->area.lastColumn - f->area.firstColumn + 1);
    ArrayResult r{f, book, sheet, cells - 1, {}, {}};
    CopyValue(&r.value, v);
    CopyTokenArray(&r.tokens, tokens);
    if (!GrowArrayAppend(&ArrayResults, r)) FreeArrayResult(&r);
}

static void EvaluateCell(i32 book, i32 sheet, Cell* cell, i32* aborted) {
    if (CalculatedSheets != nullptr) NoteCalculatedSheet(book, sheet);
    // Counted before and after: an index read while the cell runs (a
    // circular reference) is not trusted either.
    ++*CellResultSlot(book, sheet, cell->column);
    ClearValue(&cell->value);
    SheetGrid* g = GridOfSheet(book, sheet);
    const ArrayFormula* array = g != nullptr && g->arrayFormulas.count > 0
                                    ? ArrayFormulaArrayFindCell(&g->arrayFormulas, cell->row, cell->column)
                                    : nullptr;
    EvalContext ctx{book, sheet, cell->row, cell->column, array != nullptr ? 1 : 0};
    // Within the walk an array formula over several cells is evaluated once.
    const i32 shared =
        array != nullptr && RangeIndexesUsable &&
        (array->area.firstRow != array->area.lastRow || array->area.firstColumn != array->area.lastColumn) &&
        SameResultInEveryCell(CellTokens(cell));
    if (!shared || !TakeArrayElement(book, sheet, cell, array, &ctx)) {
        if (array != nullptr) ++ArrayFormulaEvaluations;
        if (!CheckEvalStackThenEvaluate(CellTokens(cell), &cell->value, &ctx)) {
            *aborted = 1;
            return;
        }
        if (shared) {
            // References become the arrays they stand for once, not per cell.
            DerefReference(&cell->value, &ctx);
            KeepArrayResult(book, sheet, array, CellTokens(cell), &cell->value);
        }
        if (cell->value.tag == ValRefList || cell->value.tag == ValArea || cell->value.tag == ValArray)
            DerefToValueOrArray(&cell->value, &ctx);
    }
    if (cell->value.tag == ValEmpty) SetZero(&cell->value);
    cell->calcState = CalcDone;
    ++*CellResultSlot(book, sheet, cell->column);
    ++RecalcEvaluatedCount;
    ++EvaluationCount;
    if (Order.recording) NoteCalcOrder(book, sheet, cell);
    if (Spread.active && cell != Spread.current && !GrowArrayAppend(&Spread.early, MarkedCell{book, sheet, cell}))
        ++CellDependencyGeneration; // its dependents are then found by a look at every formula
}

// How the whole recalculation's walk takes the formula cells of a sheet.
enum WalkOrder : i32 { NotFromWalk = 0, WalkByRows = 1, WalkByColumns = 2 };

// Whether the area a of the cell's own sheet ends before the cell in the
// walk order: by rows, then columns, or by columns, then rows.
static inline i32 AreaEndsBefore(const Area* a, const Cell* cell, i32 order) {
    if (order == WalkByColumns)
        return a->lastColumn < cell->column || (a->lastColumn == cell->column && a->lastRow < cell->row);
    return a->lastRow < cell->row || (a->lastRow == cell->row && a->lastColumn < cell->column);
}

// Whether every cell of a precedent lies before the cell (book, sheet, row,
// col) in the order the whole recalculation walks the cells (workbooks,
// then sheets, then each sheet's cells in its order): such cells were
// visited already.
static i32 PrecedentBefore(const SheetSpan* span, const Area* a, i32 book, i32 sheet, const Cell* cell, i32 order) {
    if (span->book != book) return span->book < book;
    if (span->lastSheet != sheet) return span->lastSheet < sheet;
    if (span->firstSheet != sheet) return 0;
    return AreaEndsBefore(a, cell, order);
}

// The calculation of one cell and the cells it needs.  fromWalk is the
// order of the whole recalculation's walk when that walk calls it: the
// precedents that lie before the cell in the walk are calculated already
// and are not looked at (a cell read that is still not calculated is
// calculated when it is read).
static i32 RecalcCellFrom(i32 book, i32 sheet, Cell* cell, i32 fromWalk) {
    if (fromWalk && cell->calcState == CalcNeeded) {
        // A cell of the walk whose precedents all lie before it is
        // evaluated at once, as the stack would after finding nothing to
        // push.
        PrecedentRefArray* precedents = CellPrecedents(cell);
        const i32 n = precedents != nullptr ? precedents->count : 0;
        i32 before = 1;
        for (i32 k = 0; k < n && before; ++k) {
            SheetSpan span{};
            if (PrecedentSpan(&precedents->data[k], book, sheet, &span) &&
                !PrecedentBefore(&span, &precedents->data[k].area, book, sheet, cell, fromWalk))
                before = 0;
        }
        if (before) {
            i32 aborted = 0;
            ++StackDepth;
            cell->calcState = CalcRunning;
            EvaluateCell(book, sheet, cell, &aborted);
            --StackDepth;
            return !aborted;
        }
    }
    RecalcStack local{};
    RecalcStack* stack = StackDepth < 16 ? &StackPool[StackDepth] : &local;
    ++StackDepth;
    stack->count = 0;
    i32 aborted = 0;
    // Most precedents lie on the sheet of the cell before: its grid is kept.
    i32 lastBook = -1, lastSheet = -1;
    SheetGrid* lastGrid = nullptr;
    GrowArrayAppend(stack, RecalcStackEntry{book, sheet, cell, 0});
    while (stack->count > 0 && !aborted) {
        i32 top = stack->count - 1;
        RecalcStackEntry e = stack->data[top];
        if (!e.expanded) {
            // A cell pushed by several dependents is calculated once: later
            // entries of it find it done.
            if (e.cell->calcState >= CalcDone) {
                --stack->count;
                continue;
            }
            e.cell->calcState = CalcRunning;
            stack->data[top].expanded = 1;
            PrecedentRefArray* precedents = CellPrecedents(e.cell);
            i32 n = precedents != nullptr ? precedents->count : 0;
            for (i32 k = 0; k < n; ++k) {
                SheetSpan span{};
                if (!PrecedentSpan(&precedents->data[k], e.book, e.sheet, &span)) continue;
                if (fromWalk && top == 0 &&
                    PrecedentBefore(&span, &precedents->data[k].area, book, sheet, cell, fromWalk))
                    continue;
                for (i32 s = span.firstSheet; s <= span.lastSheet; ++s) {
                    if (span.book != lastBook || s != lastSheet) {
                        lastBook = span.book;
                        lastSheet = s;
                        lastGrid = WorksheetGrid(span.book, s);
                    }
                    SheetGrid* g = lastGrid;
                    if (g == nullptr) continue;
                    ForFormulaCellsIn(g, &precedents->data[k].area, [&](Cell* c) {
                        if (c->calcState == CalcNeeded) GrowArrayAppend(stack, RecalcStackEntry{span.book, s, c, 0});
                        return 1;
                    });
                }
            }
            continue;
        }
        --stack->count;
        if (e.cell->calcState >= CalcDone) continue;
        EvaluateCell(e.book, e.sheet, e.cell, &aborted);
        // A calculation may change the workbooks' sheets.
        lastBook = -1;
    }
    stack->count = 0;
    --StackDepth;
    GrowArrayClearPlain(&local, 1);
    if (StackDepth == 0 && StackPool[0].capacity > 65536) GrowArrayClearPlain(&StackPool[0], 1);
    return !aborted;
}

i32 RecalcCell(i32 book, i32 sheet, Cell* cell) { return RecalcCellFrom(book, sheet, cell, NotFromWalk); }

void EnsureCellCalculated(i32 book, i32 sheet, Cell* cell) {
    if (cell == nullptr) return;
    if (cell->calcState == CalcNeeded) {
        if (CellHasFormula(cell))
            RecalcCell(book, sheet, cell);
        else
            cell->calcState = CalcDone;
    } else if (cell->calcState == CalcRunning) {
        Workbook* active = BookAt(CurrentBook);
        if (active != nullptr) active->circular = 1;
        ++CyclesClosed;
    }
}

// ---- marking ----------------------------------------------------------------

// Visits the formula cells of every worksheet of every open workbook whose
// state passes the filter (tested first, so that cells of other states cost
// no look at their formula part).  A visitor returning 0 ends the walk.
constexpr u32 AnyState = 0xF, PendingStates = 0x3, CalculatedStates = 0xC;
// The formula generation at which a whole walk found no formula cell in any
// open workbook: until a cell gains a formula part there is none to visit,
// so a macro writing constants cell by cell does not walk its sheet each time.
// The walk is trusted only while the open workbooks and their sheets are
// those it saw, so that a sheet or workbook that comes back whole (an undone
// sheet deletion) is walked again.  Cells enter a sheet only as copies
// (StoreCell), which count as new formula parts.
static u64 NoFormulaCellsAt = UINT64_MAX;
static u64 NoFormulaCellsShape = 0;

static u64 OpenBooksShape() {
    u64 h = u64(OpenWorkbooks.count);
    for (i32 b = 0; b < OpenWorkbooks.count; ++b) {
        const Workbook* wb = OpenWorkbooks.data[b];
        h = h * 1000003u + wb->generation + u64(wb->sheets.count);
        for (i32 s = 0; s < wb->sheets.count; ++s) {
            const Sheet* sheet = wb->sheets.data[s];
            h = h * 1000003u + sheet->generation + sheet->type + u64(uintptr_t(sheet->content));
        }
    }
    return h;
}

static i32 NoFormulaCells() {
    return NoFormulaCellsAt == CellFormulaGeneration && NoFormulaCellsShape == OpenBooksShape();
}

template <class Visit> static void ForEachFormulaCell(u32 states, Visit visit) {
    if (NoFormulaCells()) return;
    const u64 generation = CellFormulaGeneration;
    bool any = false;
    for (i32 b = 0; b < OpenWorkbooks.count; ++b) {
        Workbook* wb = OpenWorkbooks.data[b];
        for (i32 s = 0; s < wb->sheets.count; ++s) {
            if (!IsWorksheet(wb->sheets.data[s])) continue;
            SheetGrid* g = SheetGridOf(wb->sheets.data[s]);
            if (g == nullptr) continue;
            for (i32 i = 0; i < g->cells.count; ++i) {
                Cell* c = g->cells.data[i];
                if (!CellHasFormulaFast(c)) continue;
                any = true;
                if (((1u << (c->calcState & 3)) & states) && !visit(b, s, c)) return;
            }
        }
    }
    if (!any) {
        NoFormulaCellsAt = generation;
        NoFormulaCellsShape = OpenBooksShape();
    }
}

template <class Visit> static void ForEachWorksheetFormulaCell(Visit visit) {
    ForEachFormulaCell(AnyState, [&](i32 b, i32 s, Cell* c) {
        visit(b, s, c);
        return 1;
    });
}

static i32 AreasOverlap(const Area* a, const Area* b) {
    return a->firstRow <= b->lastRow && a->lastRow >= b->firstRow && a->firstColumn <= b->lastColumn &&
           a->lastColumn >= b->firstColumn;
}

// ---- the dependency index ---------------------------------------------------

// Which formula cells read which cells, kept the other way round: for every
// sheet of the open workbooks, the precedent areas of the worksheet
// formulas that lie on it, in buckets of 16 rows (an area taller than
// MaxEntryBlocks buckets goes to its sheet's list of tall areas), each with
// the formula cell that reads it.  Built from the precedent lists when a
// marking first needs it, and trusted while CellDependencyGeneration and
// the shape of the open workbooks (their sheets and extern-sheet tables)
// stand still.  The edits that change formulas in known areas log them
// (FormulaChanges): the index takes those in without a build, through a
// second, hashed set of buckets for the areas of the formulas stored since
// the build; a formula that changed or went is struck out of the list of
// formula cells (its cell set to null), and its areas stay until the next
// build.  Formulas with a precedent that is found through another
// workbook's file name or the active sheet are listed apart and tested on
// their precedents each time, as are the formulas naming a defined name
// when a name changed.
//
// The cells waiting for calculation come from MarkedCells (the cell
// store's list, filled by SetCellCalcNeeded) once a scan of every formula
// cell listed those it found waiting; the scan is made again whenever the
// same generation or shape moved without a log that explains it.
constexpr i32 BlockShift = 4;
constexpr i32 MaxEntryBlocks = 8;
constexpr u32 TallBucket = 0xFFFFFFFFu, NoEntry = 0xFFFFFFFFu;

struct DepEntry {
    i32 firstRow;
    i32 lastRow;
    u16 firstColumn;
    u16 lastColumn;
    u32 dep;
};

// An area's part in one bucket, packed in 8 bytes: the formula cell's
// index (28 bits) and the first row within the bucket, then the last row
// within it and the first and last columns (14 bits each).
struct BucketEntry {
    u32 depAndFirst;
    u32 lastAndColumns;
};
constexpr u32 MaxBucketDeps = 1u << 28;

static BucketEntry PackBucketEntry(const Area& a, i32 bucket, u32 dep) {
    const i32 base = bucket << BlockShift;
    const u32 first = u32((a.firstRow > base ? a.firstRow : base) - base);
    const u32 last = u32((a.lastRow < base + (1 << BlockShift) - 1 ? a.lastRow : base + (1 << BlockShift) - 1) - base);
    return BucketEntry{dep | first << 28, last | u32(a.firstColumn) << 4 | u32(a.lastColumn) << 18};
}

// Whether the entry of the bucket whose first row is base overlaps a; the
// formula cell's index when it does.
static inline i32 BucketEntryOverlaps(const BucketEntry& e, i32 base, const Area* a) {
    const i32 first = base + i32(e.depAndFirst >> 28), last = base + i32(e.lastAndColumns & 15);
    const i32 firstColumn = i32((e.lastAndColumns >> 4) & 0x3FFF), lastColumn = i32(e.lastAndColumns >> 18);
    return first <= a->lastRow && last >= a->firstRow && firstColumn <= a->lastColumn && lastColumn >= a->firstColumn;
}

// An area of a formula stored since the build, in the hashed buckets.
struct ExtraEntry {
    DepEntry e;
    u32 slot;
    u32 bucket; // TallBucket for a tall area
    u32 next;   // the next entry of the same hash chain
};

struct DependencyIndex {
    i32 built;
    u64 generation;
    u64 shape;
    GrowArray<MarkedCell> deps; // the formula cells; a null cell was struck out
    i32 builtDeps;              // how many the build listed
    i32 struckDeps;
    GrowArray<u32> nameCells;   // deps with a name token
    GrowArray<u32> liveCells;   // deps tested on their precedents each time
    GrowArray<i32> bookSlot;    // first sheet slot of each open workbook
    GrowArray<u32> slotBucket;  // per slot and one more: first bucket
    GrowArray<u32> bucketStart; // per bucket and one more: first entry
    GrowArray<u8> bucketSpan;   // per bucket: the most rows less one of its areas
    GrowArray<BucketEntry> entries;
    GrowArray<u32> tallStart; // per slot and one more: first tall area
    GrowArray<DepEntry> tall;
    GrowArray<ExtraEntry> extra;
    GrowArray<u32> extraHeads; // a power of two of chain heads
};
static DependencyIndex Deps{};

struct PendingScan {
    i32 valid;
    u64 generation;
    u64 shape;
    i64 formulaCells;
    GrowArray<MarkedCell> volatileCells;
};
static PendingScan Scan{};

// How many times the index was built (for the tests).
i64 DependencyIndexBuilds = 0;

static u64 DependencyShape() {
    u64 h = OpenBooksShape();
    for (i32 b = 0; b < OpenWorkbooks.count; ++b) {
        const Workbook* wb = OpenWorkbooks.data[b];
        h = h * 31u + u64(wb->externSheets.count) * 7u + u64(wb->externBooks.count);
        for (i32 i = 0; i < wb->externSheets.count; ++i) {
            const ExternSheet* es = wb->externSheets.data[i];
            h = h * 1000003u + u64(u32(es->book)) * 8191u + u64(u32(es->firstSheet)) * 131u + u64(u32(es->lastSheet));
        }
        for (i32 i = 0; i < wb->externBooks.count; ++i) h = h * 31u + wb->externBooks.data[i]->bookNumber;
    }
    return h;
}

// Whether a precedent of a formula of book is resolved by the tables of
// book alone (or never resolves): else it is found through a file name or
// the active sheet and its cell is tested each time.
static i32 PrecedentResolvesInBook(const PrecedentRef* p, i32 book) {
    if (p->externSheet < 0) return 1;
    const Workbook* wb = BookAt(book);
    if (wb == nullptr || p->externSheet >= wb->externSheets.count) return 1;
    const ExternSheet* es = wb->externSheets.data[p->externSheet];
    if (es->book < 0 || es->book >= wb->externBooks.count) return 1;
    u32 n = wb->externBooks.data[es->book]->bookNumber;
    return n != 0 && n != 3;
}

static i32 IsLiveCell(const MarkedCell& d) {
    PrecedentRefArray* list = CellPrecedents(d.cell);
    for (i32 k = 0; list != nullptr && k < list->count; ++k)
        if (!PrecedentResolvesInBook(&list->data[k], d.book)) return 1;
    return 0;
}

static i32 TokensNameAName(const TokenArray* t) {
    const ByteBuf* b = &t->bytes;
    i32 pos = 0;
    while (pos < t->tokenBytes) {
        u8 base = TokenBaseId(b->data[pos]);
        if (base == tName || base == tNameX) return 1;
        // The tokens of one size are stepped over without a call.
        i32 last = base == tStr || base == tExtended || base == tAttr ? TokenEnd(b, pos) : pos + TokenSizes[base];
        if (last < pos) return 1;
        pos = last + 1;
    }
    return 0;
}

// Whether two areas of one sheet cover exactly their bounding area (side
// by side or overlapping, in the same rows or the same columns).
static i32 AreasJoin(const Area& a, const Area& b) {
    if (a.firstRow == b.firstRow && a.lastRow == b.lastRow)
        return a.lastColumn + 1 >= b.firstColumn && b.lastColumn + 1 >= a.firstColumn;
    if (a.firstColumn == b.firstColumn && a.lastColumn == b.lastColumn)
        return a.lastRow + 1 >= b.firstRow && b.lastRow + 1 >= a.firstRow;
    return 0;
}

// Visits the indexed precedents of formula cell d: visit(slot, area).  The
// areas of one sheet that join into one (A1, B1, C1 and D1 of =A1*B1+C1-D1)
// are visited as that one: a change marks the same cells, and the index
// holds one entry for them.
template <class Visit>
static void ForIndexedPrecedents(const MarkedCell& d, const GrowArray<i32>& bookSlot, Visit visit) {
    PrecedentRefArray* list = CellPrecedents(d.cell);
    if (list == nullptr) return;
    // One area on the formula's own sheet, the most common list.
    if (list->count == 1 && list->data[0].externSheet < 0) {
        if (d.book >= 0 && d.book < OpenWorkbooks.count && d.book < bookSlot.count && d.sheet >= 0 &&
            d.sheet < OpenWorkbooks.data[d.book]->sheets.count)
            visit(bookSlot.data[d.book] + d.sheet, list->data[0].area);
        return;
    }
    constexpr i32 MaxJoined = 16;
    // All on the formula's own sheet (A1*B1+C1-D1/2): the areas are joined
    // as below, on the one slot.
    i32 local = 1;
    for (i32 k = 0; k < list->count && local; ++k) local = list->data[k].externSheet < 0;
    if (local) {
        if (d.book < 0 || d.book >= OpenWorkbooks.count || d.book >= bookSlot.count || d.sheet < 0 ||
            d.sheet >= OpenWorkbooks.data[d.book]->sheets.count)
            return;
        const i32 slot = bookSlot.data[d.book] + d.sheet;
        Area joined[MaxJoined];
        i32 n = 0;
        for (i32 k = 0; k < list->count; ++k) {
            Area p = list->data[k].area;
            for (i32 i = 0; i < n;) {
                if (!AreasJoin(joined[i], p)) {
                    ++i;
                    continue;
                }
                const Area q = joined[i];
                p = Area{std::min(q.firstRow, p.firstRow), std::max(q.lastRow, p.lastRow),
                         std::min(q.firstColumn, p.firstColumn), std::max(q.lastColumn, p.lastColumn)};
                // (No copy onto itself: reading back the just stored area
                // whole stalls.)
                if (i != --n) joined[i] = joined[n];
                i = 0;
            }
            if (n == MaxJoined) {
                visit(slot, p);
                continue;
            }
            joined[n++] = p;
        }
        for (i32 i = 0; i < n; ++i) visit(slot, joined[i]);
        return;
    }
    struct Part {
        i32 slot;
        Area area;
    };
    Part parts[MaxJoined];
    i32 n = 0;
    for (i32 k = 0; k < list->count; ++k) {
        SheetSpan span{};
        if (!PrecedentSpan(&list->data[k], d.book, d.sheet, &span)) continue;
        if (span.book < 0 || span.book >= OpenWorkbooks.count || span.book >= bookSlot.count) continue;
        const i32 sheets = OpenWorkbooks.data[span.book]->sheets.count;
        for (i32 s = span.firstSheet < 0 ? 0 : span.firstSheet; s <= span.lastSheet && s < sheets; ++s) {
            Part p{bookSlot.data[span.book] + s, list->data[k].area};
            // Joined with every part it meets, until none is left to join.
            for (i32 i = 0; i < n;) {
                if (parts[i].slot != p.slot || !AreasJoin(parts[i].area, p.area)) {
                    ++i;
                    continue;
                }
                const Area& q = parts[i].area;
                p.area = Area{std::min(q.firstRow, p.area.firstRow), std::max(q.lastRow, p.area.lastRow),
                              std::min(q.firstColumn, p.area.firstColumn), std::max(q.lastColumn, p.area.lastColumn)};
                if (i != --n) parts[i] = parts[n];
                i = 0;
            }
            if (n == MaxJoined) {
                visit(p.slot, p.area);
                continue;
            }
            parts[n++] = p;
        }
    }
    for (i32 i = 0; i < n; ++i) visit(parts[i].slot, parts[i].area);
}

static i32 BucketsOf(const Area& a, i32* first, i32* last) {
    *first = a.firstRow >> BlockShift;
    *last = a.lastRow >> BlockShift;
    return *last - *first + 1 <= MaxEntryBlocks;
}

static void DropDependencyIndex() {
    Deps.built = 0;
    Deps.builtDeps = Deps.struckDeps = 0;
    GrowArrayClearPlain(&Deps.deps, 1);
    GrowArrayClearPlain(&Deps.nameCells, 1);
    GrowArrayClearPlain(&Deps.liveCells, 1);
    GrowArrayClearPlain(&Deps.bookSlot, 1);
    GrowArrayClearPlain(&Deps.slotBucket, 1);
    GrowArrayClearPlain(&Deps.bucketStart, 1);
    GrowArrayClearPlain(&Deps.bucketSpan, 1);
    GrowArrayClearPlain(&Deps.entries, 1);
    GrowArrayClearPlain(&Deps.tallStart, 1);
    GrowArrayClearPlain(&Deps.tall, 1);
    GrowArrayClearPlain(&Deps.extra, 1);
    GrowArrayClearPlain(&Deps.extraHeads, 1);
}

static i32 ResizeZeroed(GrowArray<u32>* a, i64 n) {
    if (n > INT32_MAX - 1 || !GrowArrayReserve(a, i32(n))) return 0;
    a->count = i32(n);
    for (i32 i = 0; i < a->count; ++i) a->data[i] = 0;
    return 1;
}

static u32 ExtraHash(u32 slot, u32 bucket) {
    return (slot * 0x9E3779B1u) ^ (bucket * 0x85EBCA77u) ^ ((bucket >> 16) * 0xC2B2AE3Du);
}

// Makes the chain heads twice the entries, at least 256; 0 when memory runs
// out.
static i32 RehashExtra() {
    u32 want = 256;
    while (want < u32(Deps.extra.count) * 2u && want < (1u << 30)) want <<= 1;
    if (u32(Deps.extraHeads.count) >= want && u32(Deps.extraHeads.count) >= u32(Deps.extra.count)) return 1;
    if (!GrowArrayReserve(&Deps.extraHeads, i32(want))) return 0;
    Deps.extraHeads.count = i32(want);
    for (u32 i = 0; i < want; ++i) Deps.extraHeads.data[i] = NoEntry;
    for (i32 i = 0; i < Deps.extra.count; ++i) {
        ExtraEntry* x = &Deps.extra.data[i];
        u32* head = &Deps.extraHeads.data[ExtraHash(x->slot, x->bucket) & (want - 1)];
        x->next = *head;
        *head = u32(i);
    }
    return 1;
}

static i32 AddExtraEntry(const DepEntry& e, u32 slot, u32 bucket) {
    if (Deps.extra.count >= INT32_MAX / 2 || !GrowArrayAppend(&Deps.extra, ExtraEntry{e, slot, bucket, NoEntry}))
        return 0;
    if (u32(Deps.extraHeads.count) < u32(Deps.extra.count)) return RehashExtra();
    const u32 mask = u32(Deps.extraHeads.count) - 1;
    u32* head = &Deps.extraHeads.data[ExtraHash(slot, bucket) & mask];
    Deps.extra.data[Deps.extra.count - 1].next = *head;
    *head = u32(Deps.extra.count - 1);
    return 1;
}

// Lists formula cell d (its name and live kinds, its areas in the hashed
// buckets) as the index's newest; 0 when memory runs out.
static i32 AddDependent(const MarkedCell& d) {
    const u32 index = u32(Deps.deps.count);
    if (index >= 0x7FFFFFFFu || !GrowArrayAppend(&Deps.deps, d)) return 0;
    CellDetailOf(d.cell)->formula.dependencySlot = index;
    if (TokensNameAName(CellTokens(d.cell)) && !GrowArrayAppend(&Deps.nameCells, index)) return 0;
    if (IsLiveCell(d)) return GrowArrayAppend(&Deps.liveCells, index);
    i32 ok = 1;
    ForIndexedPrecedents(d, Deps.bookSlot, [&](i32 slot, const Area& a) {
        const DepEntry e{a.firstRow, a.lastRow, u16(a.firstColumn), u16(a.lastColumn), index};
        i32 f, l;
        if (!BucketsOf(a, &f, &l)) {
            if (ok) ok = AddExtraEntry(e, u32(slot), TallBucket);
            return;
        }
        for (i32 k = f; k <= l && ok; ++k) ok = AddExtraEntry(e, u32(slot), u32(k));
    });
    return ok;
}

static void StrikeDependent(u32 index) {
    if (Deps.deps.data[index].cell == nullptr) return;
    Deps.deps.data[index].cell = nullptr;
    ++Deps.struckDeps;
}

// The list holds exactly the cells waiting, in order, once each, while its
// count and the count of evaluations stand still since a scan or a
// compaction made it so.
static i32 ExactCount = -1;
static u64 ExactEvaluations = 0;

static void NoteListExact() {
    ExactCount = MarkedCells.count;
    ExactEvaluations = EvaluationCount;
}

static i32 ListExact() { return MarkedCells.count == ExactCount && EvaluationCount == ExactEvaluations; }

// The look at one formula cell of a scan of them all: counted, listed when
// it waits, noted when volatile; 0 when memory runs out.
static i32 ScanOneCell(i32 b, i32 s, Cell* c) {
    ++Scan.formulaCells;
    if (c->calcState < CalcDone && !GrowArrayAppend(&MarkedCells, MarkedCell{b, s, c})) return 0;
    if (CellDetailOf(c)->formula.isVolatile && !GrowArrayAppend(&Scan.volatileCells, MarkedCell{b, s, c})) return 0;
    return 1;
}

// The walk order of each sheet, settled by a scan of every formula cell.
// Taken by rows, a formula that reads a cell of its own sheet further down
// (the foot of the column before, say) has the formulas there calculated at
// once through the stack, which goes over them twice and against the
// walk's memory order.  A sheet whose formulas do that far less often when
// taken by columns (a chain carried from the foot of one column to the head
// of the next never does) has its listed cells put in column order, each
// column from the top, and is walked so.
struct SheetOrderTally {
    i32 book;
    i32 sheet;
    i32 start;      // the sheet's first place in MarkedCells
    i32 lastColumn; // the last column with a listed cell, -1 for none
    i64 rowLate;
    i64 columnLate;
    GrowArray<u32> columnCounts; // of the cells listed from start on, per column
};
static SheetOrderTally OrderTally{-1, -1, 0, -1, 0, 0, {}};

static i32 SheetWalkOrder(const SheetGrid* g) { return g != nullptr && g->calcByColumns ? WalkByColumns : WalkByRows; }

// Puts the cells the scan listed for the tallied sheet in column order
// when that order is the better one, and notes the order on the sheet.
// The sheet's cells are gone over again and each listed one written to its
// place among the others of its column: the list is put in order where it
// is, with no copy of it.
static void FinishSheetOrder(SheetOrderTally* t) {
    SheetGrid* g = t->book >= 0 ? WorksheetGrid(t->book, t->sheet) : nullptr;
    const i32 n = MarkedCells.count - t->start;
    if (g != nullptr) {
        g->calcByColumns = 0;
        if (2 * t->columnLate < t->rowLate && n > 1 && t->lastColumn >= 0) {
            u32* next = t->columnCounts.data;
            u32 at = u32(t->start);
            for (i32 k = 0; k <= t->lastColumn; ++k) {
                const u32 count = next[k];
                next[k] = at;
                at += count;
            }
            MarkedCell* list = MarkedCells.data;
            for (i32 i = 0; i < g->cells.count; ++i) {
                Cell* c = g->cells.data[i];
                if (CellHasFormulaFast(c) && c->calcState < CalcDone) {
                    assert(c->column <= t->lastColumn && next[c->column] < u32(MarkedCells.count));
                    list[next[c->column]++] = MarkedCell{t->book, t->sheet, c};
                }
            }
            g->calcByColumns = 1;
        }
    }
    for (i32 k = 0; k <= t->lastColumn; ++k) t->columnCounts.data[k] = 0;
    t->book = t->sheet = -1;
    t->lastColumn = -1;
    t->rowLate = t->columnLate = 0;
}

// The list's room made ready while a scan fills it: each time the list
// grows, the room it gained.
static PagePrefault ListAhead{};
static i32 ListAheadCapacity = -1;

// ScanOneCell for a scan of every formula cell, which settles each sheet's
// walk order on the way.
static i32 ScanWholeCell(i32 b, i32 s, Cell* c) {
    SheetOrderTally* t = &OrderTally;
    if (b != t->book || s != t->sheet) {
        FinishSheetOrder(t);
        t->book = b;
        t->sheet = s;
        t->start = MarkedCells.count;
    }
    const i32 listed = MarkedCells.count;
    if (!ScanOneCell(b, s, c)) return 0;
    if (MarkedCells.count == listed) return 1;
    if (MarkedCells.capacity != ListAheadCapacity) {
        StopPagePrefault(&ListAhead);
        StartPagePrefault(&ListAhead, MarkedCells.data + MarkedCells.count,
                          size_t(MarkedCells.capacity - MarkedCells.count) * sizeof(MarkedCell));
        ListAheadCapacity = MarkedCells.capacity;
    }
    ++t->columnCounts.data[c->column];
    if (c->column > t->lastColumn) t->lastColumn = c->column;
    const PrecedentRefArray* precedents = CellPrecedents(c);
    i32 rowLate = 0, columnLate = 0;
    for (i32 k = 0; precedents != nullptr && k < precedents->count; ++k) {
        const PrecedentRef* p = &precedents->data[k];
        SheetSpan span{};
        if (p->externSheet >= 0 &&
            (!PrecedentSpan(p, b, s, &span) || span.book != b || span.firstSheet != s || span.lastSheet != s))
            continue;
        if (!AreaEndsBefore(&p->area, c, WalkByRows)) rowLate = 1;
        if (!AreaEndsBefore(&p->area, c, WalkByColumns)) columnLate = 1;
    }
    t->rowLate += rowLate;
    t->columnLate += columnLate;
    return 1;
}

// 0 when memory runs out.
static i32 StartScan() {
    Scan.valid = 0;
    MarkedCells.count = 0;
    Scan.volatileCells.count = 0;
    Scan.formulaCells = 0;
    StopPagePrefault(&ListAhead);
    ListAheadCapacity = -1;
    OrderTally.book = OrderTally.sheet = -1;
    if (OrderTally.columnCounts.count != MaxColumn + 1 && !ResizeZeroed(&OrderTally.columnCounts, MaxColumn + 1))
        return 0;
    FinishSheetOrder(&OrderTally);
    return 1;
}

static void FinishScan() {
    StopPagePrefault(&ListAhead);
    FinishSheetOrder(&OrderTally);
    Scan.generation = CellDependencyGeneration;
    Scan.shape = DependencyShape();
    Scan.valid = 1;
    NoteListExact();
}

// A build of the index: the lists of the index being made apart from the
// index in use, and the precedent areas of the formula cells listed so far
// in the order of the cells, each with its sheet slot, before they are
// sorted into the buckets.  The areas are read from each formula once; the
// buckets are then counted and filled from this flat list.  Each is packed
// in 16 bytes (a list of millions is memory the system hands out anew):
// the formula cell's index, the first and last columns (14 bits each), and
// the first and last rows (20 bits each) with the sheet slot (24 bits).
struct IndexPart {
    u32 dep;
    u32 columns;
    u64 rowsAndSlot;
    Area AreaOf() const {
        return Area{i32(rowsAndSlot & 0xFFFFF), i32((rowsAndSlot >> 20) & 0xFFFFF), i32(columns & 0x3FFF),
                    i32(columns >> 14)};
    }
    i32 Slot() const { return i32(rowsAndSlot >> 40); }
};
static_assert(MaxRow < (1 << 20) && MaxColumn < (1 << 14));

// 0 when the area or the slot does not fit the packed form.
static i32 PackIndexPart(u32 dep, i32 slot, const Area& a, IndexPart* out) {
    if (a.firstRow < 0 || a.lastRow > MaxRow || a.firstRow > a.lastRow || a.firstColumn < 0 ||
        a.lastColumn > MaxColumn || a.firstColumn > a.lastColumn || slot < 0 || slot >= (1 << 24))
        return 0;
    *out = IndexPart{dep, u32(a.firstColumn) | u32(a.lastColumn) << 14,
                     u64(a.firstRow) | u64(a.lastRow) << 20 | u64(slot) << 40};
    return 1;
}
struct IndexBuild {
    i32 ok;
    i32 slots;
    i64 number; // DependencyIndexBuilds at its start
    GrowArray<MarkedCell> deps;
    GrowArray<u32> nameCells;
    GrowArray<u32> liveCells;
    GrowArray<i32> bookSlot;
    GrowArray<u32> tallCounts;  // per slot and one more
    GrowArray<u32> slotBuckets; // per slot: its last bucket in use + 1
    GrowArray<IndexPart> parts;
};

static void FreeIndexBuild(IndexBuild* build) {
    GrowArrayClearPlain(&build->deps, 1);
    GrowArrayClearPlain(&build->nameCells, 1);
    GrowArrayClearPlain(&build->liveCells, 1);
    GrowArrayClearPlain(&build->bookSlot, 1);
    GrowArrayClearPlain(&build->tallCounts, 1);
    GrowArrayClearPlain(&build->slotBuckets, 1);
    GrowArrayClearPlain(&build->parts, 1);
    build->ok = 0;
}

// Starts a build of the index over the open workbooks as they are; 0 when
// memory runs out.
static i32 StartIndexBuild(IndexBuild* build) {
    *build = IndexBuild{};
    build->number = ++DependencyIndexBuilds;
    build->ok = 1;
    for (i32 b = 0; b < OpenWorkbooks.count; ++b) {
        if (!GrowArrayAppend(&build->bookSlot, build->slots)) build->ok = 0;
        build->slots += OpenWorkbooks.data[b]->sheets.count;
    }
    if (!build->ok || !ResizeZeroed(&build->tallCounts, build->slots + 1) ||
        !ResizeZeroed(&build->slotBuckets, build->slots))
        FreeIndexBuild(build);
    return build->ok;
}

// Lists the areas of formula cell d, the build's dependent number index
// (its name and live kinds, its indexed precedents).  arithmetic: the cell's
// formula is known to be arithmetic on numbers and cells only (it names no
// name).
static void CollectDependent(IndexBuild* build, const MarkedCell& d, u32 index, i32 arithmetic) {
    if (!build->ok) return;
    CellDetailOf(d.cell)->formula.dependencySlot = index;
    if (!arithmetic && TokensNameAName(CellTokens(d.cell)) && !GrowArrayAppend(&build->nameCells, index)) build->ok = 0;
    if (IsLiveCell(d)) {
        if (!GrowArrayAppend(&build->liveCells, index)) build->ok = 0;
        return;
    }
    ForIndexedPrecedents(d, build->bookSlot, [&](i32 slot, const Area& a) {
        if (slot >= build->slots) return;
        i32 f, l;
        if (!BucketsOf(a, &f, &l)) {
            ++build->tallCounts.data[slot];
        } else if (u32(l) + 1 > build->slotBuckets.data[slot]) {
            build->slotBuckets.data[slot] = u32(l) + 1;
        }
        IndexPart part;
        if (!PackIndexPart(index, slot, a, &part) || !GrowArrayAppend(&build->parts, part)) build->ok = 0;
    });
}

// Sorts the listed areas into the buckets (counted, then placed) and makes
// the build the index, current for generation and shape; 0 (and no index)
// when memory runs out.
static i32 FinishIndexBuild(IndexBuild* build, u64 generation, u64 shape) {
    DropDependencyIndex();
    const i32 slots = build->slots;
    if (!build->ok || build->deps.count >= i32(MaxBucketDeps) || !ResizeZeroed(&Deps.slotBucket, slots + 1)) {
        FreeIndexBuild(build);
        DropDependencyIndex();
        return 0;
    }
    GrowArraySwap(&Deps.deps, &build->deps);
    // The list the scan made grew by half each time: the index keeps only
    // what it holds.
    if (Deps.deps.capacity - Deps.deps.count > 4096) GrowArrayShrinkToCount(&Deps.deps);
    GrowArraySwap(&Deps.nameCells, &build->nameCells);
    GrowArraySwap(&Deps.liveCells, &build->liveCells);
    GrowArraySwap(&Deps.bookSlot, &build->bookSlot);
    GrowArraySwap(&Deps.tallStart, &build->tallCounts);
    i64 buckets = 0;
    for (i32 slot = 0; slot < slots; ++slot) {
        Deps.slotBucket.data[slot] = u32(buckets);
        buckets += build->slotBuckets.data[slot];
    }
    Deps.slotBucket.data[slots] = u32(buckets);
    if (!ResizeZeroed(&Deps.bucketStart, buckets + 1)) {
        FreeIndexBuild(build);
        DropDependencyIndex();
        return 0;
    }
    // The count of areas in each bucket, then each bucket's start.
    u32* start = Deps.bucketStart.data;
    for (i32 i = 0; i < build->parts.count; ++i) {
        const IndexPart& p = build->parts.data[i];
        i32 f, l;
        if (!BucketsOf(p.AreaOf(), &f, &l)) continue;
        u32* n = start + Deps.slotBucket.data[p.Slot()];
        for (i32 k = f; k <= l; ++k) ++n[k];
    }
    i64 sum = 0;
    for (i64 k = 0; k < buckets; ++k) {
        const u32 n = start[k];
        start[k] = u32(sum);
        sum += n;
    }
    start[buckets] = u32(sum);
    i64 tallSum = 0;
    for (i32 i = 0; i <= slots; ++i) {
        u32 n = Deps.tallStart.data[i];
        Deps.tallStart.data[i] = u32(tallSum);
        tallSum += n;
    }
    if (sum > INT32_MAX || tallSum > INT32_MAX || !GrowArrayReserve(&Deps.entries, i32(sum)) ||
        !GrowArrayReserve(&Deps.tall, i32(tallSum))) {
        FreeIndexBuild(build);
        DropDependencyIndex();
        return 0;
    }
    Deps.entries.count = i32(sum);
    Deps.tall.count = i32(tallSum);
    // Placed at the start of each bucket's room, moving the starts on; then
    // the starts are put back.
    for (i32 i = 0; i < build->parts.count; ++i) {
        const IndexPart& p = build->parts.data[i];
        const Area a = p.AreaOf();
        i32 f, l;
        if (!BucketsOf(a, &f, &l)) {
            Deps.tall.data[Deps.tallStart.data[p.Slot()]++] =
                DepEntry{a.firstRow, a.lastRow, u16(a.firstColumn), u16(a.lastColumn), p.dep};
            continue;
        }
        u32* s = start + Deps.slotBucket.data[p.Slot()];
        for (i32 k = f; k <= l; ++k) Deps.entries.data[s[k]++] = PackBucketEntry(a, k, p.dep);
    }
    FreeIndexBuild(build);
    for (i64 i = buckets; i > 0; --i) start[i] = start[i - 1];
    start[0] = 0;
    // Each bucket's entries in the order of their first rows, with the
    // tallest area's height, so that a look for a few rows skips the
    // entries that end before them and stops at those that start after.
    if (!GrowArrayReserve(&Deps.bucketSpan, i32(buckets))) {
        DropDependencyIndex();
        return 0;
    }
    Deps.bucketSpan.count = i32(buckets);
    for (i64 k = 0; k < buckets; ++k) {
        BucketEntry* b = Deps.entries.data + start[k];
        BucketEntry* e = Deps.entries.data + start[k + 1];
        u32 span = 0, sorted = 1;
        for (BucketEntry* x = b; x < e; ++x) {
            const u32 first = x->depAndFirst >> 28, last = x->lastAndColumns & 15;
            if (last - first > span) span = last - first;
            if (x > b && (x - 1)->depAndFirst >> 28 > first) sorted = 0;
        }
        if (!sorted)
            std::stable_sort(b, e, [](const BucketEntry& l, const BucketEntry& r) {
                return l.depAndFirst >> 28 < r.depAndFirst >> 28;
            });
        Deps.bucketSpan.data[k] = u8(span);
    }
    for (i32 i = slots; i > 0; --i) Deps.tallStart.data[i] = Deps.tallStart.data[i - 1];
    Deps.tallStart.data[0] = 0;
    Deps.builtDeps = Deps.deps.count;
    Deps.generation = generation;
    Deps.shape = shape;
    Deps.built = 1;
    StartFormulaChangeLog();
    return 1;
}

// Builds the index from every formula cell; with scanToo the walk over the
// formula cells makes the pending list as well (ScanPendingCells).
static i32 BuildDependencyIndex(i32 scanToo) {
    DropDependencyIndex();
    IndexBuild build{};
    StartIndexBuild(&build);
    i32 scanned = !scanToo || StartScan();
    ForEachFormulaCell(AnyState, [&](i32 b, i32 s, Cell* c) {
        if (scanToo && scanned && !ScanWholeCell(b, s, c)) scanned = 0;
        const MarkedCell d{b, s, c};
        const u32 index = u32(build.deps.count);
        if (build.ok && !GrowArrayAppend(&build.deps, d)) build.ok = 0;
        CollectDependent(&build, d, index, 0);
        return build.ok && scanned;
    });
    StopPagePrefault(&ListAhead);
    if (scanToo && build.ok && scanned) FinishScan();
    if (!scanned) build.ok = 0;
    return FinishIndexBuild(&build, CellDependencyGeneration, DependencyShape());
}

// Whether a cell is being calculated or a recalculation runs inside
// another: the lists the calculation walks must then stay as they are.
static i32 InCalculation() { return StackDepth != 0 || RecalcAllDepth > 1; }

static i32 SortedHas(const std::vector<const Cell*>& sorted, const Cell* c) {
    return std::binary_search(sorted.begin(), sorted.end(), c);
}

// Takes in the logged formula changes: the formula cells the logged areas
// held are struck out of the index and of the scan's lists, those they hold
// now are added.  Returns 1 when the index or the scan (those at the log's
// start) are current afterwards.
static i32 ApplyFormulaChanges() {
    FormulaChangeLog* log = &FormulaChanges;
    if (!log->open || log->to != CellDependencyGeneration || InCalculation()) return 0;
    const u64 shape = DependencyShape();
    i32 index = Deps.built && Deps.generation == log->from && Deps.shape == shape;
    const i32 scan = Scan.valid && Scan.generation == log->from && Scan.shape == shape;
    if (!index && !scan) {
        StopFormulaChangeLog();
        return 0;
    }
    std::vector<const Cell*> touched;
    std::vector<MarkedCell> now;
    try {
        touched.reserve(size_t(log->old.count));
        for (i32 i = 0; i < log->old.count; ++i) touched.push_back(log->old.data[i].cell);
        for (i32 i = 0; i < log->areas.count; ++i) {
            const FormulaChangeArea& ch = log->areas.data[i];
            SheetGrid* g = WorksheetGrid(ch.book, ch.sheet);
            if (g == nullptr) continue;
            ForFormulaCellsIn(g, &ch.area, [&](Cell* c) {
                now.push_back(MarkedCell{ch.book, ch.sheet, c});
                touched.push_back(c);
                return 1;
            });
        }
        std::sort(touched.begin(), touched.end());
        touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
        // Overlapping areas give a cell twice.
        std::sort(now.begin(), now.end(), [](const MarkedCell& a, const MarkedCell& b) { return a.cell < b.cell; });
        now.erase(std::unique(now.begin(), now.end(),
                              [](const MarkedCell& a, const MarkedCell& b) { return a.cell == b.cell; }),
                  now.end());
    } catch (const std::bad_alloc&) {
        StopFormulaChangeLog();
        return 0;
    }
    if (index) {
        for (i32 i = 0; i < log->old.count; ++i) {
            const FormulaChangeOld& o = log->old.data[i];
            if (o.slot < u32(Deps.deps.count) && Deps.deps.data[o.slot].cell == o.cell) StrikeDependent(o.slot);
        }
        for (const MarkedCell& d : now) {
            const u32 slot = CellDetailOf(d.cell)->formula.dependencySlot;
            if (slot < u32(Deps.deps.count) && Deps.deps.data[slot].cell == d.cell) StrikeDependent(slot);
        }
        for (const MarkedCell& d : now)
            if (!AddDependent(d)) {
                DropDependencyIndex();
                index = 0;
                break;
            }
    }
    // The lists of the scan lose the cells logged and gain those there now.
    i32 kept = 0;
    for (i32 i = 0; i < MarkedCells.count; ++i)
        if (!SortedHas(touched, MarkedCells.data[i].cell)) MarkedCells.data[kept++] = MarkedCells.data[i];
    MarkedCells.count = kept;
    ExactCount = -1;
    i32 scanOk = scan;
    if (scan) {
        kept = 0;
        for (i32 i = 0; i < Scan.volatileCells.count; ++i)
            if (!SortedHas(touched, Scan.volatileCells.data[i].cell))
                Scan.volatileCells.data[kept++] = Scan.volatileCells.data[i];
        Scan.volatileCells.count = kept;
        // Counted once more each: an upper bound, which only lets the
        // marking run where it might have been skipped.
        for (const MarkedCell& d : now)
            if (!ScanOneCell(d.book, d.sheet, d.cell)) scanOk = 0;
    } else {
        for (const MarkedCell& d : now)
            if (d.cell->calcState < CalcDone) GrowArrayAppend(&MarkedCells, d);
    }
    if (index) Deps.generation = CellDependencyGeneration;
    if (scanOk)
        Scan.generation = CellDependencyGeneration;
    else
        Scan.valid = 0;
    StartFormulaChangeLog();
    // An index grown by half again over what it was built with is built anew.
    if (index && i64(Deps.struckDeps) + (Deps.deps.count - Deps.builtDeps) > i64(Deps.builtDeps) / 2 + 65536)
        DropDependencyIndex();
    return (index && Deps.built) || scanOk;
}

i64 DependencyIndexBytes() {
    auto bytes = [](const auto& a) { return i64(a.capacity) * i64(sizeof(*a.data)); };
    return bytes(Deps.deps) + bytes(Deps.nameCells) + bytes(Deps.liveCells) + bytes(Deps.bookSlot) +
           bytes(Deps.slotBucket) + bytes(Deps.bucketStart) + bytes(Deps.bucketSpan) + bytes(Deps.entries) +
           bytes(Deps.tallStart) + bytes(Deps.tall) + bytes(Deps.extra) + bytes(Deps.extraHeads);
}

// Whether the index is current: taken up to date from the log, else built
// (with the pending list when no recalculation runs).  0 when the callers
// scan.
static i32 DependencyIndexReady() {
    const u64 shape = DependencyShape();
    if (Deps.built && Deps.generation == CellDependencyGeneration && Deps.shape == shape) return 1;
    ApplyFormulaChanges();
    if (Deps.built && Deps.generation == CellDependencyGeneration && Deps.shape == shape) return 1;
    return BuildDependencyIndex(!InCalculation());
}

static i32 EntryOverlaps(const DepEntry& e, const Area* a) {
    return e.firstRow <= a->lastRow && e.lastRow >= a->firstRow && e.firstColumn <= a->lastColumn &&
           e.lastColumn >= a->firstColumn;
}

// Visits the indexed formula cells with a precedent on (book, sheet) that
// overlaps a (a cell may be visited more than once).
template <class Visit> static void ForIndexedDependents(i32 book, i32 sheet, const Area* a, Visit visit) {
    if (book < 0 || book >= Deps.bookSlot.count || sheet < 0) return;
    const i32 slot = Deps.bookSlot.data[book] + sheet;
    const i32 next = book + 1 < Deps.bookSlot.count ? Deps.bookSlot.data[book + 1] : Deps.slotBucket.count - 1;
    if (slot >= next) return;
    auto take = [&](const DepEntry& e) {
        if (!EntryOverlaps(e, a)) return;
        const MarkedCell& d = Deps.deps.data[e.dep];
        if (d.cell != nullptr) visit(d);
    };
    const u32 first = Deps.slotBucket.data[slot], count = Deps.slotBucket.data[slot + 1] - first;
    i32 f = a->firstRow >> BlockShift, l = a->lastRow >> BlockShift;
    if (f < 0) f = 0;
    const i32 lastAll = l;
    if (l >= i32(count)) l = i32(count) - 1;
    for (i32 k = f; k <= l; ++k) {
        const i32 base = k << BlockShift;
        // Entries by first row: those starting after a's last row end the
        // bucket, and none starting more than the bucket's span before its
        // first row reaches it.
        const u32 top = u32(a->lastRow - base < (1 << BlockShift) - 1 ? a->lastRow - base : (1 << BlockShift) - 1);
        const i32 low = a->firstRow - base - i32(Deps.bucketSpan.data[first + u32(k)]);
        u32 i = Deps.bucketStart.data[first + u32(k)];
        const u32 e = Deps.bucketStart.data[first + u32(k) + 1];
        if (low > 0)
            i = u32(std::lower_bound(Deps.entries.data + i, Deps.entries.data + e, u32(low),
                                     [](const BucketEntry& x, u32 r) { return x.depAndFirst >> 28 < r; }) -
                    Deps.entries.data);
        for (; i < e; ++i) {
            const BucketEntry& x = Deps.entries.data[i];
            if (x.depAndFirst >> 28 > top) break;
            if (!BucketEntryOverlaps(x, base, a)) continue;
            const MarkedCell& d = Deps.deps.data[x.depAndFirst & (MaxBucketDeps - 1)];
            if (d.cell != nullptr) visit(d);
        }
    }
    for (u32 i = Deps.tallStart.data[slot], e = Deps.tallStart.data[slot + 1]; i < e; ++i) take(Deps.tall.data[i]);
    if (Deps.extra.count == 0) return;
    // The areas of the formulas stored since the build: bucket by bucket,
    // or all of them when that is fewer.
    if (i64(lastAll) - f + 2 > Deps.extra.count) {
        for (i32 i = 0; i < Deps.extra.count; ++i)
            if (Deps.extra.data[i].slot == u32(slot)) take(Deps.extra.data[i].e);
        return;
    }
    const u32 mask = u32(Deps.extraHeads.count) - 1;
    auto chain = [&](u32 bucket) {
        for (u32 i = Deps.extraHeads.data[ExtraHash(u32(slot), bucket) & mask]; i != NoEntry;
             i = Deps.extra.data[i].next) {
            const ExtraEntry& x = Deps.extra.data[i];
            if (x.slot == u32(slot) && x.bucket == bucket) take(x.e);
        }
    };
    for (i32 k = f; k <= lastAll; ++k) chain(u32(k));
    chain(TallBucket);
}

// Whether a formula reads cells that its precedents do not name, found
// only when it runs (INDIRECT, OFFSET, CELL, a range operator, a macro or
// add-in function, a name, a relative reference, a shared formula, a data
// table): those cells may lie anywhere in the order.
static i32 ReadsCellsFoundWhenRun(const TokenArray* t) {
    const ByteBuf* b = &t->bytes;
    for (i32 pos = 0; pos < t->tokenBytes;) {
        switch (TokenBaseId(b->data[pos])) {
            case tRange:
            case tName:
            case tNameX:
            case tExp:
            case tTbl:
            case tRefN:
            case tAreaN:
            case tExtended: return 1;
            case tFuncVar: {
                const u32 id = TokGetU16(b, pos + 2) & 0x7FFFu;
                if (id == 148 || id == 78 || id == 125 || id == 255) return 1;
                break;
            }
            default: break;
        }
        const i32 last = TokenEnd(b, pos);
        if (last < pos) return 1;
        pos = last + 1;
    }
    return 0;
}

// The successors of every place of the order, from the index (current, as
// the order is): 1 when they are there.  Made once per order; an order
// with a formula that reads cells found when it runs, whose cells are read
// by more than a few formulas each on average, or on sheets read by many
// tall areas, gets none.
static i32 OrderSuccessorsReady() {
    if (Order.successorsState != 0) return Order.successorsState > 0;
    Order.successorsState = -1;
    const i32 n = Order.cells.count;
    const i64 most = 4 * i64(n) + 65536;
    // Each look goes through the tall areas of its sheet: with many of
    // them the looks for every cell would cost more than they save.
    i64 work = 0;
    for (i32 r = 0; r < Order.runs.count; ++r) {
        const CalcOrderRun run = Order.runs.data[r];
        const i32 end = r + 1 < Order.runs.count ? Order.runs.data[r + 1].start : n;
        if (run.book < 0 || run.book >= Deps.bookSlot.count) return 0;
        const i32 slot = Deps.bookSlot.data[run.book] + run.sheet;
        if (slot < 0 || slot + 1 >= Deps.tallStart.count) return 0;
        work += i64(end - run.start) * (1 + Deps.tallStart.data[slot + 1] - Deps.tallStart.data[slot]);
    }
    if (work > 8 * i64(n) + (1 << 20)) return 0;
    GrowArray<u32> placeOf{};
    i32 ok = n > 0 && n < INT32_MAX - 1 && GrowArrayReserve(&placeOf, Deps.deps.count) &&
             GrowArrayReserve(&Order.successorStart, n + 1) && GrowArrayReserve(&Order.successors, n);
    if (ok) {
        placeOf.count = Deps.deps.count;
        for (i32 i = 0; i < placeOf.count; ++i) placeOf.data[i] = NoEntry;
        for (i32 i = 0; i < n && ok; ++i) {
            const Cell* c = Order.cells.data[i];
            const u32 slot = CellDetailOf(c)->formula.dependencySlot;
            ok = slot < u32(Deps.deps.count) && Deps.deps.data[slot].cell == c && placeOf.data[slot] == NoEntry &&
                 !ReadsCellsFoundWhenRun(CellTokens(c));
            if (ok) placeOf.data[slot] = u32(i);
        }
    }
    Order.successors.count = 0;
    for (i32 r = 0; r < Order.runs.count && ok; ++r) {
        const CalcOrderRun run = Order.runs.data[r];
        const i32 end = r + 1 < Order.runs.count ? Order.runs.data[r + 1].start : n;
        for (i32 i = run.start; i < end && ok; ++i) {
            const Cell* c = Order.cells.data[i];
            const i32 first = Order.successors.count;
            Order.successorStart.data[i] = u32(first);
            const Area at{c->row, c->row, c->column, c->column};
            ForIndexedDependents(run.book, run.sheet, &at, [&](const MarkedCell& d) {
                const u32 place = placeOf.data[&d - Deps.deps.data];
                if (place == NoEntry || Order.successors.count >= most) {
                    ok = 0;
                    return;
                }
                // A cell met twice in a row is kept once.
                if (Order.successors.count > first && Order.successors.data[Order.successors.count - 1] == place)
                    return;
                if (!GrowArrayAppend(&Order.successors, place)) ok = 0;
            });
        }
    }
    GrowArrayClearPlain(&placeOf, 1);
    if (!ok) {
        GrowArrayClearPlain(&Order.successorStart, 1);
        GrowArrayClearPlain(&Order.successors, 1);
        return 0;
    }
    Order.successorStart.count = n + 1;
    Order.successorStart.data[n] = u32(Order.successors.count);
    GrowArrayShrinkToCount(&Order.successors);
    Order.successorsState = 1;
    return 1;
}

// Whether a precedent of formula cell d on (book, sheet) overlaps changed,
// resolved now.
static i32 PrecedentOverlaps(const MarkedCell& d, i32 book, i32 sheet, const Area* changed) {
    PrecedentRefArray* list = CellPrecedents(d.cell);
    for (i32 k = 0; list != nullptr && k < list->count; ++k) {
        SheetSpan span{};
        if (!PrecedentSpan(&list->data[k], d.book, d.sheet, &span)) continue;
        if (span.book == book && span.firstSheet <= sheet && sheet <= span.lastSheet &&
            AreasOverlap(&list->data[k].area, changed))
            return 1;
    }
    return 0;
}

// The formula cells waiting for calculation, listed by a look at every
// one of them (with markAll, every formula cell is set to wait first); 0
// when the list could not be made.
static i32 ScanPendingCells(i32 markAll) {
    // An index of formulas that changed holds its memory no longer, unless
    // the log brings it up to date.
    if (Deps.built && Deps.generation != CellDependencyGeneration) ApplyFormulaChanges();
    if (Deps.built && (Deps.generation != CellDependencyGeneration || Deps.shape != DependencyShape()))
        DropDependencyIndex();
    if (!StartScan()) return 0;
    i32 ok = 1;
    ForEachFormulaCell(AnyState, [&](i32 b, i32 s, Cell* c) {
        if (markAll && c->calcState >= CalcDone) c->calcState = CalcNeeded;
        ok = ScanWholeCell(b, s, c);
        return ok;
    });
    if (!ok) {
        StopPagePrefault(&ListAhead);
        return 0;
    }
    FinishScan();
    StartFormulaChangeLog();
    return 1;
}

static i32 PendingListReady() {
    if (Scan.valid && Scan.generation == CellDependencyGeneration && Scan.shape == DependencyShape()) return 1;
    if (ApplyFormulaChanges() && Scan.valid && Scan.generation == CellDependencyGeneration) return 1;
    return ScanPendingCells(0);
}

// Whether a comes before b in the walk, order being that of their sheet
// when they share one.
static i32 MarkedBefore(const MarkedCell& a, const MarkedCell& b, i32 order) {
    if (a.book != b.book) return a.book < b.book;
    if (a.sheet != b.sheet) return a.sheet < b.sheet;
    const Area at{a.cell->row, a.cell->row, a.cell->column, a.cell->column};
    return AreaEndsBefore(&at, b.cell, order);
}

// Keeps the listed worksheet formula cells still waiting, once each, in the
// order of the whole recalculation's walk.
static void CompactMarkedCells() {
    i32 out = 0, sorted = 1, lastBook = -1, lastSheet = -1, lastOrder = 0;
    for (i32 i = 0; i < MarkedCells.count; ++i) {
        const MarkedCell m = MarkedCells.data[i];
        if (m.cell->calcState >= CalcDone || !CellHasFormulaFast(m.cell)) continue;
        if (m.book != lastBook || m.sheet != lastSheet) {
            lastBook = m.book;
            lastSheet = m.sheet;
            const SheetGrid* g = WorksheetGrid(m.book, m.sheet);
            lastOrder = g != nullptr ? SheetWalkOrder(g) : 0;
        }
        if (lastOrder == 0) continue;
        assert(FindCell(GridOfSheet(m.book, m.sheet), m.cell->row, m.cell->column) == m.cell);
        if (out > 0 && !MarkedBefore(MarkedCells.data[out - 1], m, lastOrder)) sorted = 0;
        MarkedCells.data[out++] = m;
    }
    MarkedCells.count = out;
    if (sorted) {
        NoteListExact();
        return;
    }
    // The order of the sheet last compared is kept: most comparisons are of
    // two cells of one sheet.
    i32 orderBook = -1, orderSheet = -1, order = WalkByRows;
    std::sort(MarkedCells.data, MarkedCells.data + out, [&](const MarkedCell& a, const MarkedCell& b) {
        if (a.book != b.book || a.sheet != b.sheet) return MarkedBefore(a, b, WalkByRows) != 0;
        if (a.book != orderBook || a.sheet != orderSheet) {
            orderBook = a.book;
            orderSheet = a.sheet;
            order = SheetWalkOrder(WorksheetGrid(a.book, a.sheet));
        }
        return MarkedBefore(a, b, order) != 0;
    });
    i32 kept = 0;
    for (i32 i = 0; i < out; ++i)
        if (kept == 0 || MarkedCells.data[kept - 1].cell != MarkedCells.data[i].cell)
            MarkedCells.data[kept++] = MarkedCells.data[i];
    MarkedCells.count = kept;
    NoteListExact();
}

void MarkDependentsDirty(i32 book, i32 sheet, const Area* changed) {
    ++CellStoreGeneration;
    Area ch = *changed;
    NormalizeArea(&ch);
    if (NoFormulaCells()) return;
    if (DependencyIndexReady()) {
        ForIndexedDependents(book, sheet, &ch, [](const MarkedCell& d) {
            if (d.cell->calcState >= CalcDone) SetCellCalcNeeded(d.book, d.sheet, d.cell);
        });
        for (i32 i = 0; i < Deps.liveCells.count; ++i) {
            const MarkedCell d = Deps.deps.data[Deps.liveCells.data[i]];
            if (d.cell != nullptr && d.cell->calcState >= CalcDone && PrecedentOverlaps(d, book, sheet, &ch))
                SetCellCalcNeeded(d.book, d.sheet, d.cell);
        }
        return;
    }
    ForEachFormulaCell(CalculatedStates, [&](i32 b, i32 s, Cell* c) {
        PrecedentRefArray* list = CellPrecedents(c);
        for (i32 k = 0; list != nullptr && k < list->count; ++k) {
            SheetSpan span{};
            if (!PrecedentSpan(&list->data[k], b, s, &span)) continue;
            if (span.book == book && span.firstSheet <= sheet && sheet <= span.lastSheet &&
                AreasOverlap(&list->data[k].area, &ch)) {
                SetCellCalcNeeded(b, s, c);
                return 1;
            }
        }
        return 1;
    });
}

void MarkRangeDirty(i32 book, i32 sheet, const Area* area) {
    ++CellStoreGeneration;
    Sheet* s = SheetAt(book, sheet);
    SheetGrid* g = s != nullptr ? SheetGridOf(s) : nullptr;
    if (g == nullptr || area == nullptr) return;
    Area a = *area;
    NormalizeArea(&a);
    ForFormulaCellsIn(g, &a, [&](Cell* c) {
        if (c->calcState >= CalcDone) SetCellCalcNeeded(book, sheet, c);
        return 1;
    });
}

void MarkSheetDirty(i32 book, i32 sheet) {
    Area all{0, MaxRow, 0, MaxColumn};
    MarkRangeDirty(book, sheet, &all);
}

void MarkWorkbookDirty(i32 book) {
    const Workbook* wb = BookAt(book);
    if (wb == nullptr) return;
    for (i32 s = 0; s < wb->sheets.count; ++s)
        if (IsWorksheet(wb->sheets.data[s])) MarkSheetDirty(book, s);
}

void MarkAllWorkbooksDirty() {
    ++CellStoreGeneration;
    if (RecalcAllDepth == 0 && ScanPendingCells(1)) {
        NoteListExact();
        return;
    }
    ForEachFormulaCell(CalculatedStates, [](i32 b, i32 s, Cell* c) {
        SetCellCalcNeeded(b, s, c);
        return 1;
    });
}

// Walks the 3-D references of a name's formula: visit(span, area) returns
// 1 to stop.  Returns 1 when stopped.
template <class Visit> static i32 ForNameReferences(const DefinedName* n, i32 book, Visit visit) {
    const ByteBuf* b = &n->formula.bytes;
    i32 pos = 0;
    while (pos < n->formula.tokenBytes) {
        u8 base = TokenBaseId(b->data[pos]);
        if (base == tRef3d || base == tArea3d) {
            SheetSpan span{book, 0, 0, 0};
            Area a{};
            if (base == tRef3d) {
                i32 r = TokGetRow(b, pos + 3), c = TokGetCol(b, pos + 7);
                a = Area{r, r, c, c};
            } else {
                a = Area{TokGetRow(b, pos + 3), TokGetRow(b, pos + 7), TokGetCol(b, pos + 11), TokGetCol(b, pos + 13)};
            }
            NormalizeArea(&a);
            if (ResolveExternSheet(i32(TokGetU16(b, pos + 1)), &span) && span.firstSheet >= 0 &&
                visit(span, a, base == tRef3d))
                return 1;
        }
        i32 last = TokenEnd(b, pos);
        if (last < pos) break;
        pos = last + 1;
    }
    return 0;
}

void MarkDependentNamesDirty(i32 book, i32 sheet, const Area* changed) {
    ++CellStoreGeneration;
    Area ch = *changed;
    NormalizeArea(&ch);
    for (i32 b = 0; b < OpenWorkbooks.count; ++b) {
        Workbook* wb = OpenWorkbooks.data[b];
        for (i32 i = 0; i < wb->names.count; ++i) {
            DefinedName* n = wb->names.data[i];
            if (n->dirty || n->formula.tokenBytes == 0) continue;
            if (ForNameReferences(n, b, [&](const SheetSpan& span, const Area& a, i32 single) {
                    if (span.book != book || sheet < span.firstSheet || sheet > span.lastSheet) return 0;
                    return single ? AreaContainsCell(&ch, a.firstRow, a.firstColumn) : AreasOverlap(&a, &ch);
                }))
                n->dirty = 1;
        }
    }
}

// ---- propagation ----------------------------------------------------------------

static i32 AnyDirtyName() {
    for (i32 b = 0; b < OpenWorkbooks.count; ++b)
        for (i32 i = 0; i < OpenWorkbooks.data[b]->names.count; ++i)
            if (OpenWorkbooks.data[b]->names.data[i]->dirty) return 1;
    return 0;
}

static i32 RefersToDirtyName(const TokenArray* tokens, i32 book) {
    for (i32 b = 0; b < OpenWorkbooks.count; ++b)
        for (i32 i = 0; i < OpenWorkbooks.data[b]->names.count; ++i)
            if (OpenWorkbooks.data[b]->names.data[i]->dirty && TokensReferToName(tokens, book, b, i)) return 1;
    return 0;
}

// Marks dirty each clean name with a formula for which refers(n, book) holds;
// 1 when one was marked.
template <typename Refers> static i32 MarkNamesWhere(Refers refers) {
    i32 changed = 0;
    for (i32 b = 0; b < OpenWorkbooks.count; ++b) {
        Workbook* wb = OpenWorkbooks.data[b];
        for (i32 i = 0; i < wb->names.count; ++i) {
            DefinedName* n = wb->names.data[i];
            if (n->dirty || n->formula.tokenBytes == 0) continue;
            if (refers(n, b)) {
                n->dirty = 1;
                changed = 1;
            }
        }
    }
    return changed;
}

// Marks the formula cell c of (b, s) for calculation when it is calculated
// and names a dirty name; 1 when it was marked.
static i32 MarkIfRefersToDirtyName(i32 b, i32 s, Cell* c) {
    if (c->calcState < CalcDone || !RefersToDirtyName(CellTokens(c), b)) return 0;
    SetCellCalcNeeded(b, s, c);
    return 1;
}

static i32 PropagateCellsToNames() {
    return MarkNamesWhere([&](DefinedName* n, i32 b) {
        return ForNameReferences(n, b, [&](const SheetSpan& span, const Area& a, i32) {
            for (i32 s = span.firstSheet; s <= span.lastSheet; ++s) {
                SheetGrid* g = WorksheetGrid(span.book, s);
                if (g == nullptr) continue;
                if (!ForFormulaCellsIn(g, &a, [](Cell* c) { return c->calcState >= CalcDone; })) return 1;
            }
            return 0;
        });
    });
}

static i32 PropagateNamesToNames() {
    return MarkNamesWhere([&](DefinedName* n, i32 b) { return RefersToDirtyName(&n->formula, b); });
}

static i32 PropagateNamesToCells() {
    if (!AnyDirtyName()) return 0;
    i32 changed = 0;
    ForEachWorksheetFormulaCell([&](i32 b, i32 s, Cell* c) { changed |= MarkIfRefersToDirtyName(b, s, c); });
    return changed;
}

// The formula cells not yet calculated, when there are few of them: a
// precedent then only needs to be tested against these positions.
struct PendingCell {
    i32 book;
    i32 sheet;
    i32 row;
    i32 column;
};
constexpr i32 MaxPendingList = 256;
// A spread of marks that lists a share of 1 / SpreadShareAlongOrder of the
// formula cells goes on along the order of the last whole calculation, in
// workbooks of at least MinCellsAlongOrder formula cells.
constexpr i64 SpreadShareAlongOrder = 8;
constexpr i64 MinCellsAlongOrder = 4096;

// 0 when there is no pending formula cell at all, 1 when the list holds them
// all, 2 when there are too many to list.
static i32 ListPendingCells(GrowArray<PendingCell>* list) {
    list->count = 0;
    i32 many = 0;
    ForEachFormulaCell(PendingStates, [&](i32 b, i32 s, Cell* c) {
        if (list->count >= MaxPendingList) {
            many = 1;
            return 0;
        }
        GrowArrayAppend(list, PendingCell{b, s, c->row, c->column});
        return 1;
    });
    return many ? 2 : list->count > 0 ? 1 : 0;
}

// Whether one of the precedents of the formula cell c of (b, s) holds a
// formula cell not yet calculated: tested against the pending list while it
// is short, else by walking the precedent areas.
static i32 HasPendingPrecedent(i32 b, i32 s, Cell* c, const GrowArray<PendingCell>* pending, i32 useList) {
    PrecedentRefArray* list = CellPrecedents(c);
    for (i32 k = 0; list != nullptr && k < list->count; ++k) {
        SheetSpan span{};
        if (!PrecedentSpan(&list->data[k], b, s, &span)) continue;
        const Area* a = &list->data[k].area;
        if (useList) {
            for (i32 i = 0; i < pending->count; ++i) {
                const PendingCell* p = &pending->data[i];
                if (p->book == span.book && p->sheet >= span.firstSheet && p->sheet <= span.lastSheet &&
                    AreaContainsCell(a, p->row, p->column))
                    return 1;
            }
            continue;
        }
        for (i32 t = span.firstSheet; t <= span.lastSheet; ++t) {
            SheetGrid* g = WorksheetGrid(span.book, t);
            if (g == nullptr) continue;
            if (!ForFormulaCellsIn(g, a, [](Cell* p) { return p->calcState >= CalcDone; })) return 1;
        }
    }
    return 0;
}

static i32 PropagateCellsToCells() {
    GrowArray<PendingCell> pending{};
    i32 kind = ListPendingCells(&pending);
    i32 changed = 0;
    if (kind != 0) {
        i32 useList = kind == 1;
        ForEachFormulaCell(CalculatedStates, [&](i32 b, i32 s, Cell* c) {
            if (!HasPendingPrecedent(b, s, c, &pending, useList)) return 1;
            SetCellCalcNeeded(b, s, c);
            changed = 1;
            // A cell marked now counts for the cells after it in this pass.
            if (useList &&
                (pending.count >= MaxPendingList || !GrowArrayAppend(&pending, PendingCell{b, s, c->row, c->column})))
                useList = 0;
            return 1;
        });
    }
    GrowArrayClearPlain(&pending, 1);
    return changed;
}

// ---- propagation from the listed cells ------------------------------------------

// PropagateCellsToNames against the listed cells while they are few.
static i32 PropagateListedCellsToNames() {
    if (MarkedCells.count > MaxPendingList) return PropagateCellsToNames();
    return MarkNamesWhere([&](DefinedName* n, i32 b) {
        return ForNameReferences(n, b, [&](const SheetSpan& span, const Area& a, i32) {
            for (i32 k = 0; k < MarkedCells.count; ++k) {
                const MarkedCell& m = MarkedCells.data[k];
                if (m.book == span.book && m.sheet >= span.firstSheet && m.sheet <= span.lastSheet &&
                    m.cell->calcState < CalcDone && AreaContainsCell(&a, m.cell->row, m.cell->column))
                    return 1;
            }
            return 0;
        });
    });
}

// PropagateNamesToCells over the formula cells that name a name.
static i32 PropagateNamesToIndexedCells() {
    if (!AnyDirtyName()) return 0;
    i32 changed = 0;
    for (i32 i = 0; i < Deps.nameCells.count; ++i) {
        const MarkedCell d = Deps.deps.data[Deps.nameCells.data[i]];
        if (d.cell != nullptr) changed |= MarkIfRefersToDirtyName(d.book, d.sheet, d.cell);
    }
    return changed;
}

// PropagateCellsToCells to its fixed point at once: the dependents of every
// listed cell from *next on are marked (and listed in turn), and the cells
// tested on their precedents are tested against the cells waiting.  The
// spread stops (and *stopped is set) once stopAt cells are listed.
static i32 PropagateListedCellsToCells(i32* next, i64 stopAt, i32* stopped) {
    i32 changed = 0;
    // The cells listed from here on are formula cells of the index.
    const i32 listedBefore = MarkedCells.count;
    for (;;) {
        while (*next < MarkedCells.count) {
            if (MarkedCells.count >= stopAt) {
                *stopped = 1;
                return changed;
            }
            const i32 k = (*next)++;
            const MarkedCell m = MarkedCells.data[k];
            if (m.cell->calcState >= CalcDone || (k < listedBefore && !CellHasFormulaFast(m.cell))) continue;
            const Area at{m.cell->row, m.cell->row, m.cell->column, m.cell->column};
            ForIndexedDependents(m.book, m.sheet, &at, [&](const MarkedCell& d) {
                // The formula cells listed after this one are often its
                // dependents' dependents (a chain, a column filled down):
                // they are fetched ahead.
                const i64 index = &d - Deps.deps.data;
                if (index + 16 < Deps.deps.count && Deps.deps.data[index + 16].cell != nullptr)
                    __builtin_prefetch(Deps.deps.data[index + 16].cell);
                if (index + 8 < Deps.deps.count && Deps.deps.data[index + 8].cell != nullptr)
                    __builtin_prefetch(CellDetailOf(Deps.deps.data[index + 8].cell));
                if (d.cell->calcState < CalcDone) return;
                SetFormulaCellCalcNeeded(d.book, d.sheet, d.cell);
                changed = 1;
            });
        }
        if (Deps.liveCells.count == 0) break;
        GrowArray<PendingCell> pending{};
        i32 useList = MarkedCells.count <= MaxPendingList;
        for (i32 k = 0; useList && k < MarkedCells.count; ++k) {
            const MarkedCell& m = MarkedCells.data[k];
            if (m.cell->calcState < CalcDone && CellHasFormulaFast(m.cell) &&
                !GrowArrayAppend(&pending, PendingCell{m.book, m.sheet, m.cell->row, m.cell->column}))
                useList = 0;
        }
        i32 more = 0;
        for (i32 i = 0; i < Deps.liveCells.count; ++i) {
            const MarkedCell d = Deps.deps.data[Deps.liveCells.data[i]];
            if (d.cell == nullptr || d.cell->calcState < CalcDone ||
                !HasPendingPrecedent(d.book, d.sheet, d.cell, &pending, useList))
                continue;
            SetCellCalcNeeded(d.book, d.sheet, d.cell);
            more = 1;
        }
        GrowArrayClearPlain(&pending, 1);
        if (!more) break;
        changed = 1;
    }
    return changed;
}

// ---- calculation along the order ---------------------------------------------------

// The workbook and sheet of place i of the order.
static CalcOrderRun OrderRunOf(i32 place) {
    i32 lo = 0, hi = Order.runs.count - 1;
    while (lo < hi) {
        const i32 mid = (lo + hi + 1) / 2;
        if (Order.runs.data[mid].start <= place)
            lo = mid;
        else
            hi = mid - 1;
    }
    return Order.runs.data[lo];
}

// Makes the calculated cells that read cell c of (book, sheet) wait, found
// through the index, and lists them.
static void MarkIndexedDependents(i32 book, i32 sheet, const Cell* c) {
    const Area at{c->row, c->row, c->column, c->column};
    ForIndexedDependents(book, sheet, &at, [](const MarkedCell& d) {
        if (d.cell->calcState >= CalcDone) SetFormulaCellCalcNeeded(d.book, d.sheet, d.cell);
    });
}

// Calculates the cells waiting along the order, each making its successors
// wait once it is done.  The cells left listed afterwards were made to
// wait after their place had gone by (a formula that did not read a
// precedent when the order was made); they are still waiting and their
// dependents are still to be found.  *walk is set when the formulas or
// sheets changed on the way, *aborted when an evaluation was.
static void CalculateAlongOrder(u64 generation, u64 shape, i32* walk, i32* aborted) {
    // Every cell waiting lies in the order: the list is needed only for
    // the cells whose place went by.
    ++RecalcAlongOrderRuns;
    MarkedCells.count = 0;
    Spread.active = 1;
    Spread.early.count = 0;
    const u32* start = Order.successorStart.data;
    const u32* successors = Order.successors.data;
    Cell* const* cells = Order.cells.data;
    const i32 n = Order.cells.count;
    u64 general = GeneralEvaluations;
    for (i32 r = 0; r < Order.runs.count && !*walk && !*aborted; ++r) {
        const CalcOrderRun run = Order.runs.data[r];
        const i32 end = r + 1 < Order.runs.count ? Order.runs.data[r + 1].start : n;
        for (i32 i = run.start; i < end; ++i) {
            if (CellDependencyGeneration != generation ||
                (general != GeneralEvaluations && (general = GeneralEvaluations, OpenBooksShape() != shape))) {
                *walk = 1;
                break;
            }
            if (i + 8 < n) __builtin_prefetch(cells[i + 8]);
            Cell* c = cells[i];
            if (c->calcState >= CalcDone) continue;
            c->calcState = CalcRunning;
            Spread.current = c;
            EvaluateCell(run.book, run.sheet, c, aborted);
            if (*aborted) break;
            for (u32 k = start[i], e = start[i + 1]; k < e; ++k) {
                const u32 place = successors[k];
                Cell* d = cells[place];
                if (d->calcState < CalcDone) continue;
                if (place > u32(i)) {
                    d->calcState = CalcNeeded;
                    continue;
                }
                const CalcOrderRun at = OrderRunOf(i32(place));
                ++CellStoreGeneration;
                SetFormulaCellCalcNeeded(at.book, at.sheet, d);
            }
            // Cells calculated inside this one, before their place: their
            // places will find them done, so their dependents are made to
            // wait now (and listed, in case their place went by).
            if (Spread.early.count > 0 && CellDependencyGeneration == generation) {
                ++CellStoreGeneration;
                for (i32 k = 0; k < Spread.early.count; ++k) {
                    const MarkedCell m = Spread.early.data[k];
                    MarkIndexedDependents(m.book, m.sheet, m.cell);
                }
            }
            Spread.early.count = 0;
        }
    }
    Spread.active = 0;
    Spread.current = nullptr;
    GrowArrayClearPlain(&Spread.early, Spread.early.capacity > 4096);
    // The cells listed that were calculated since are done with.
    i32 kept = 0;
    for (i32 i = 0; i < MarkedCells.count; ++i)
        if (MarkedCells.data[i].cell->calcState < CalcDone) MarkedCells.data[kept++] = MarkedCells.data[i];
    MarkedCells.count = kept;
}

// ---- the whole recalculation -------------------------------------------------------

static void ClearNameDirtyFlags() {
    for (i32 b = 0; b < OpenWorkbooks.count; ++b)
        for (i32 i = 0; i < OpenWorkbooks.data[b]->names.count; ++i) OpenWorkbooks.data[b]->names.data[i]->dirty = 0;
}

// Marks spread between names and cells until nothing changes, by looks at
// every formula cell; the names' dirty flags are cleared afterwards.
static void SpreadByScanning() {
    i32 runA = 1, runB = 1;
    while (runA) {
        runA = 0;
        i32 any = PropagateCellsToNames();
        while (PropagateNamesToNames()) any = 1;
        if (any) runB = 1;
        if (runB) {
            runB = 0;
            i32 more = PropagateNamesToCells();
            while (PropagateCellsToCells()) more = 1;
            if (more) runA = 1;
        }
    }
    ClearNameDirtyFlags();
}

// allMarked: every worksheet formula cell was just marked, so none is up
// to date and there are neither volatile cells nor marks left to spread.
static void RecalcAllCells(u32 fireEvents, i32 allMarked);
static void RecalcListedCells(u32 fireEvents, i32 allMarked);
static void RecalcScannedCells(u32 fireEvents, i32 allMarked);

// Calculation in sheet and cell order of every formula cell waiting.
static void WalkAllCells() {
    for (i32 b = 0; !NoFormulaCells() && b < OpenWorkbooks.count; ++b) {
        Workbook* wb = OpenWorkbooks.data[b];
        for (i32 s = 0; s < wb->sheets.count; ++s) {
            if (!IsWorksheet(wb->sheets.data[s])) continue;
            SheetGrid* g = SheetGridOf(wb->sheets.data[s]);
            if (g == nullptr) continue;
            for (i32 i = 0; i < g->cells.count; ++i) {
                Cell* c = g->cells.data[i];
                if (c->calcState < CalcDone && CellHasFormulaFast(c)) RecalcCellFrom(b, s, c, WalkByRows);
            }
            if (b >= OpenWorkbooks.count) break;
        }
    }
}

static void FireCalculateEvents(u32 fireEvents, const GrowArray<CellPos>* notify) {
    if (!fireEvents) return;
    for (i32 i = 0; i < notify->count; ++i) {
        i32 book = notify->data[i].row, sheet = notify->data[i].column;
        MacroEvents.FireSheetCalculate(BookAt(book), SheetAt(book, sheet));
    }
}

void RecalcAll(u32 fireEvents) { RecalcAllCells(fireEvents, 0); }

void CalculateRange(i32 book, i32 sheet, const Area* area, u32 fireEvents) {
    MarkRangeDirty(book, sheet, area);
    RecalcAll(fireEvents);
    if (MainWindow != nullptr) Host.InvalidateGridRect();
}

void CalculateSheet(i32 book, i32 sheet, u32 fireEvents) {
    MarkSheetDirty(book, sheet);
    RecalcAll(fireEvents);
    if (MainWindow != nullptr) Host.InvalidateGridRect();
}

void CalculateWorkbook(i32 book, u32 fireEvents) {
    MarkWorkbookDirty(book);
    RecalcAll(fireEvents);
    if (MainWindow != nullptr) Host.InvalidateGridRect();
}

void CalculateAllWorkbooks(u32 fireEvents) {
    MarkAllWorkbooksDirty();
    RecalcAllCells(fireEvents, 1);
    if (MainWindow != nullptr) Host.InvalidateGridRect();
}

static void RecalcAllCells(u32 fireEvents, i32 allMarked) {
    RecalcEvaluatedCount = 0;
    ++CellStoreGeneration;
    // Volatile names and cells.
    for (i32 b = 0; b < OpenWorkbooks.count; ++b) {
        Workbook* wb = OpenWorkbooks.data[b];
        for (i32 i = 0; i < wb->names.count; ++i) {
            DefinedName* n = wb->names.data[i];
            if (!n->dirty && n->formula.tokenBytes > 0 && TokensCallVolatileOrSubtotal(&n->formula)) n->dirty = 1;
        }
    }
    // A recalculation inside one (a macro run by a formula) scans, so that
    // the list the outer walk goes through stays as it is.
    ++RecalcAllDepth;
    if (RecalcAllDepth == 1 && !NoFormulaCells() && PendingListReady()) {
        RecalcListedCells(fireEvents, allMarked);
    } else {
        Scan.valid = 0;
        RecalcScannedCells(fireEvents, allMarked);
    }
    --RecalcAllDepth;
}

// The recalculation from the listed cells.
static void RecalcListedCells(u32 fireEvents, i32 allMarked) {
    for (i32 i = 0; i < Scan.volatileCells.count; ++i) {
        const MarkedCell v = Scan.volatileCells.data[i];
        if (v.cell->calcState >= CalcDone) SetCellCalcNeeded(v.book, v.sheet, v.cell);
    }
    if (!ListExact()) CompactMarkedCells();
    const i64 waiting = MarkedCells.count, calculated = Scan.formulaCells - waiting;
    i32 runA = calculated > 0 && (waiting > 0 || AnyDirtyName()), runB = 1;
    i32 next = 0;
    // Without the index the marks spread by the scans of every formula cell.
    const i32 indexed = runA && DependencyIndexReady();
    // With an order of every formula cell, and no formula that names a
    // name or is tested on its precedents each time (so that marks spread
    // from cells to cells only), a spread that reaches a large share of the
    // formula cells goes on along the order while they are calculated.
    const i32 alongOrder = indexed && Deps.nameCells.count == 0 && Deps.liveCells.count == 0 && Order.valid &&
                           Order.successorsState >= 0 && Order.generation == CellDependencyGeneration &&
                           Order.shape == DependencyShape() && Scan.formulaCells >= MinCellsAlongOrder;
    i64 stopAt = alongOrder ? Scan.formulaCells / SpreadShareAlongOrder : INT64_MAX;
    i32 stopped = 0;
    while (runA) {
        runA = 0;
        i32 any = PropagateListedCellsToNames();
        while (PropagateNamesToNames()) any = 1;
        if (any) runB = 1;
        if (runB) {
            runB = 0;
            i32 more = indexed ? PropagateNamesToIndexedCells() : PropagateNamesToCells();
            if (indexed) {
                while (PropagateListedCellsToCells(&next, stopAt, &stopped) || stopped) {
                    more = 1;
                    if (!stopped) continue;
                    if (OrderSuccessorsReady()) break;
                    // No successors for this order: the spread goes on here.
                    stopped = 0;
                    stopAt = INT64_MAX;
                }
            } else {
                while (PropagateCellsToCells()) more = 1;
            }
            if (more && !stopped) runA = 1;
        }
    }
    for (i32 b = 0; b < OpenWorkbooks.count; ++b)
        for (i32 i = 0; i < OpenWorkbooks.data[b]->names.count; ++i) OpenWorkbooks.data[b]->names.data[i]->dirty = 0;
    if (MainWindow != nullptr) Host.InvalidateGridRect();
    // A list of as many entries as there are formula cells, while the order
    // of the last whole calculation stands, is calculated in that order: the
    // list's own order, and an entry met twice, do not matter then, since the
    // walk goes through the order and takes each cell still waiting.
    const i32 byOrder = Order.valid && MarkedCells.count == Scan.formulaCells &&
                        Order.generation == CellDependencyGeneration && Order.shape == DependencyShape();
    if (!byOrder && !stopped && !ListExact()) CompactMarkedCells();
    GrowArray<CellPos> notify{};
    GrowArray<CellPos>* outer = CalculatedSheets;
    CalculatedSheets = &notify;
    const u32 outerUsable = RangeIndexesUsable;
    ++CellStoreGeneration;
    RangeIndexesUsable = 1;
    // A calculation that changes the formulas or the sheets (a macro run by
    // a formula) ends the list: the rest is found by the walk over every
    // cell.
    const u64 generation = CellDependencyGeneration, shape = OpenBooksShape();
    i32 walk = 0, aborted = 0;
    // A whole calculation follows the order of the last one; one asked for
    // (every cell marked, as Calculate Now does) records its own.
    const i32 whole = MarkedCells.count > 0 && MarkedCells.count == Scan.formulaCells;
    const u64 dependencyShape = DependencyShape();
    if (Order.valid && (Order.generation != generation || Order.shape != DependencyShape())) DropCalcOrder();
    // The marks of a spread stopped for the order are spread on the way;
    // without the order (a mark that could not be listed moved the
    // formulas' generation) by a look at every formula, before the walk.
    const i32 alongTheOrder = stopped && Order.valid && Order.successorsState > 0;
    if (stopped && !alongTheOrder) walk = 1;
    if (alongTheOrder) {
        CalculateAlongOrder(generation, shape, &walk, &aborted);
        if (!walk && !aborted && MarkedCells.count > 0) {
            // Cells made to wait after their place: their dependents are
            // found through the index and all are calculated in the walk's
            // order.
            i32 from = 0, never = 0;
            while (PropagateListedCellsToCells(&from, INT64_MAX, &never)) {
            }
            CompactMarkedCells();
            ++CellStoreGeneration;
            i32 orderBook = -1, orderSheet = -1, order = WalkByRows;
            u64 general = GeneralEvaluations;
            for (i32 i = 0; i < MarkedCells.count && !aborted; ++i) {
                if (CellDependencyGeneration != generation ||
                    (general != GeneralEvaluations && (general = GeneralEvaluations, OpenBooksShape() != shape))) {
                    walk = 1;
                    break;
                }
                const MarkedCell m = MarkedCells.data[i];
                if (m.book != orderBook || m.sheet != orderSheet) {
                    orderBook = m.book;
                    orderSheet = m.sheet;
                    order = SheetWalkOrder(WorksheetGrid(m.book, m.sheet));
                }
                if (m.cell->calcState < CalcDone && !RecalcCellFrom(m.book, m.sheet, m.cell, order)) aborted = 1;
            }
        }
    } else if (stopped) {
    } else if (whole && Order.valid) {
        // The shape is worked out again only after an evaluation that may
        // have changed it.
        u64 general = GeneralEvaluations;
        for (i32 r = 0; r < Order.runs.count && !walk && !aborted; ++r) {
            const CalcOrderRun run = Order.runs.data[r];
            const i32 end = r + 1 < Order.runs.count ? Order.runs.data[r + 1].start : Order.cells.count;
            for (i32 i = run.start; i < end; ++i) {
                if (CellDependencyGeneration != generation ||
                    (general != GeneralEvaluations && (general = GeneralEvaluations, OpenBooksShape() != shape))) {
                    walk = 1;
                    break;
                }
                Cell* c = Order.cells.data[i];
                if (c->calcState >= CalcDone) continue;
                c->calcState = CalcRunning;
                EvaluateCell(run.book, run.sheet, c, &aborted);
                if (aborted) break;
            }
        }
#ifndef NDEBUG
        // The order holds every worksheet formula cell.
        for (i32 i = 0; !walk && !aborted && i < MarkedCells.count; ++i)
            assert(MarkedCells.data[i].cell->calcState >= CalcDone || !CellHasFormulaFast(MarkedCells.data[i].cell) ||
                   WorksheetGrid(MarkedCells.data[i].book, MarkedCells.data[i].sheet) == nullptr);
#endif
    } else {
        const u64 cycles = CyclesClosed;
        // A change whose marks reached every formula cell (the head of a
        // chain) is a whole calculation too: the next such change then takes
        // the order straight away.
        if (whole && (allMarked || indexed)) {
            DropCalcOrder();
            Order.recording = 1;
        }
        // A whole calculation without a current index builds one on the
        // way (the first change after an open then finds it ready): the
        // list holds every formula cell in the order a build takes them,
        // and each cell's precedents are read while they are at hand.
        IndexBuild build{};
        i32 building = whole && !InCalculation() &&
                       !(Deps.built && Deps.generation == generation && Deps.shape == dependencyShape) &&
                       StartIndexBuild(&build);
        const i32 listed = MarkedCells.count;
        if (building && !GrowArrayReserve(&build.parts, listed)) building = 0;
        // The build's list of areas is filled through the walk: its room
        // is made ready meanwhile.
        PagePrefault partsAhead{};
        if (building)
            StartPagePrefault(&partsAhead, build.parts.data, size_t(build.parts.capacity) * sizeof(IndexPart));
        // The shape is worked out again only after an evaluation that may
        // have changed it.
        u64 general = GeneralEvaluations;
        const u64 generalAtStart = GeneralEvaluations;
        i32 orderBook = -1, orderSheet = -1, order = WalkByRows;
        for (i32 i = 0; i < MarkedCells.count; ++i) {
            if (CellDependencyGeneration != generation ||
                (general != GeneralEvaluations && (general = GeneralEvaluations, OpenBooksShape() != shape))) {
                walk = 1;
                break;
            }
            // The cells a few places on are fetched ahead: the walk runs at
            // the pace of memory.
            if (i + 16 < MarkedCells.count) __builtin_prefetch(MarkedCells.data[i + 16].cell);
            if (i + 8 < MarkedCells.count) __builtin_prefetch(CellDetailOf(MarkedCells.data[i + 8].cell));
            if (i + 4 < MarkedCells.count) {
                Cell* ahead = MarkedCells.data[i + 4].cell;
                if (CellDetailOf(ahead) != nullptr) {
                    __builtin_prefetch(CellTokens(ahead)->bytes.data);
                    __builtin_prefetch(CellPrecedents(ahead)->data);
                }
            }
            const MarkedCell m = MarkedCells.data[i];
            // A cell calculated by the evaluation of arithmetic only names
            // no name: one calculated here while no evaluation went the
            // general way, or any cell while none did in this whole
            // calculation (which calculated every one).
            const u64 generalBefore = GeneralEvaluations;
            const i32 waiting = m.cell->calcState < CalcDone;
            if (m.book != orderBook || m.sheet != orderSheet) {
                orderBook = m.book;
                orderSheet = m.sheet;
                order = SheetWalkOrder(WorksheetGrid(m.book, m.sheet));
            }
            if (waiting && !RecalcCellFrom(m.book, m.sheet, m.cell, order)) aborted = 1;
            // A build made meanwhile (a macro run by a formula marked cells)
            // rewrote the cells' places: this one is given up.
            if (building && build.number != DependencyIndexBuilds) building = 0;
            if (building)
                CollectDependent(&build, m, u32(i),
                                 GeneralEvaluations == generalAtStart ||
                                     (waiting && GeneralEvaluations == generalBefore));
        }
        StopPagePrefault(&partsAhead);
        if (building && !walk && !aborted && build.ok && MarkedCells.count == listed &&
            CellDependencyGeneration == generation && DependencyShape() == dependencyShape) {
            // The list is every formula cell in order: it becomes the
            // index's list of them, the list is emptied below anyway.
            GrowArraySwap(&build.deps, &MarkedCells);
            MarkedCells.count = 0;
            FinishIndexBuild(&build, generation, dependencyShape);
        } else {
            // The cells' places in an index left from before were
            // rewritten: it is dropped.
            if (building) DropDependencyIndex();
            FreeIndexBuild(&build);
        }
        if (Order.recording) {
            Order.recording = 0;
            // Every formula cell once, no cycle, nothing changed on the way.
            if (!walk && !aborted && CyclesClosed == cycles && Order.cells.count == Scan.formulaCells &&
                CellDependencyGeneration == generation && DependencyShape() == dependencyShape) {
                Order.valid = 1;
                Order.generation = generation;
                Order.shape = dependencyShape;
            } else {
                DropCalcOrder();
            }
        }
    }
    if (walk) {
        Scan.valid = 0;
        if (stopped) SpreadByScanning();
        WalkAllCells();
    } else if (aborted) {
        // Along the order, cells waiting may not be listed, nor their
        // dependents marked: the next recalculation looks at every formula.
        if (stopped)
            Scan.valid = 0;
        else
            CompactMarkedCells();
    } else {
        // Every listed cell was calculated.
        // A list that held every formula cell keeps its room: the next
        // change that reaches them all needs it again.
        const i32 reachedAll = stopped || MarkedCells.count == Scan.formulaCells;
        MarkedCells.count = 0;
        if (MarkedCells.capacity > 65536 && !reachedAll) GrowArrayClearPlain(&MarkedCells, 1);
    }
    CalculatedSheets = outer;
    ++CellStoreGeneration;
    RangeIndexesUsable = outerUsable;
    DropArrayResults(); // an area not calculated whole keeps no array
    if (!outerUsable) ReleaseColumnBlocks();
    FireCalculateEvents(fireEvents, &notify);
    GrowArrayClearPlain(&notify, 1);
}

// The recalculation that looks at every formula cell.
static void RecalcScannedCells(u32 fireEvents, i32 allMarked) {
    // Volatile cells, and how many formula cells are calculated and how many
    // wait: when none is calculated there is nothing left to mark.
    i64 calculated = 0, waiting = 0;
    if (!allMarked)
        ForEachFormulaCell(AnyState, [&](i32 b, i32 s, Cell* c) {
            if (c->calcState >= CalcDone) {
                if (CellDetailOf(c)->formula.isVolatile) {
                    SetCellCalcNeeded(b, s, c);
                    ++waiting;
                } else {
                    ++calculated;
                }
            } else {
                ++waiting;
            }
            return 1;
        });
    if (calculated > 0 && (waiting > 0 || AnyDirtyName()))
        SpreadByScanning();
    else
        ClearNameDirtyFlags();
    if (MainWindow != nullptr) Host.InvalidateGridRect();
    // Calculation in sheet and cell order; the sheets whose cells were
    // calculated are noted on the way for the events.
    GrowArray<CellPos> notify{};
    GrowArray<CellPos>* outer = CalculatedSheets;
    CalculatedSheets = &notify;
    // The range indexes serve the walk; a walk inside a walk (a macro that
    // recalculates) starts them afresh.
    const u32 outerUsable = RangeIndexesUsable;
    ++CellStoreGeneration;
    RangeIndexesUsable = 1;
    WalkAllCells();
    CalculatedSheets = outer;
    ++CellStoreGeneration;
    RangeIndexesUsable = outerUsable;
    DropArrayResults(); // an area not calculated whole keeps no array
    if (!outerUsable) ReleaseColumnBlocks();
    FireCalculateEvents(fireEvents, &notify);
    GrowArrayClearPlain(&notify, 1);
}
