// The calculation of one cell: the scan of a formula for its precedents
// and volatility, the stack that calculates a cell after the cells it
// reads, the record of the order a whole calculation finished the cells
// in, and the results of array formulas kept for the other cells of their
// area.  It relies on the evaluator and the cell store only; the other
// recalculation files build on it (recalc_state.h).
#include "formula/recalc.h"

#include "formula/recalc_state.h"

#include <algorithm>
#include <cstring>
#include <cassert>
#include <new>
#include <unordered_map>
#include <vector>

#include "foundation/memory.h"
#include "foundation/shellservices.h"
#include "formula/arrayelement.h"
#include "formula/catalogue.h"
#include "formula/columnblocks.h"
#include "formula/evaluator.h"
#include "formula/functionids.h"
#include "formula/positions.h"
#include "model/tokenscan.h"
#include "model/coercion.h"
#include "model/eventsink.h"
#include "model/externsheets.h"
#include "model/host.h"
#include "model/workbook.h"
#include "platform/largepages.h"

i64 RecalcEvaluatedCount = 0;
i64 RecalcStackPeak = 0;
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

static i32 IsVolatileFunc(u32 id) {
    return id == kFunctionInfo || id == kFunctionNow || id == kFunctionRand || id == kFunctionRandBetween ||
           id == kFunctionToday;
}
static i32 IsVolatileFuncVar(u32 id) {
    return id == kFunctionCell || id == kFunctionIndirect || id == kFunctionOffset || id == kNewerFunctionRandArray ||
           id == kFunctionSubtotal;
}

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
i32 PrecedentSpan(const PrecedentRef* p, i32 book, i32 sheet, SheetSpan* span) {
    if (p->externSheet < 0) {
        *span = SheetSpan{book, book, sheet, sheet};
        return 1;
    }
    span->referringBook = book;
    if (!ResolveExternSheet(p->externSheet, span)) return 0;
    return span->firstSheet >= 0;
}

SheetGrid* WorksheetGrid(i32 book, i32 sheet) {
    Sheet* s = SheetAt(book, sheet);
    return s != nullptr && IsWorksheet(s) ? SheetGridOf(s) : nullptr;
}

// ---- calculating one cell -------------------------------------------------

// One stack per nesting level, kept with its storage for the next call.
static RecalcStack StackPool[16];
i32 RecalcStackDepth = 0;

// The sheets that had cells calculated during a whole recalculation, in
// sheet order, for the calculate events; null outside one.
GrowArray<CellPos>* CalculatedSheets = nullptr;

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
u64 EvaluationCount = 0;
i32 RecalcAllDepth = 0;

CalcOrder RecalcOrder{};
// Cycles closed since the start (a cell read while it was calculated).
u64 CyclesClosed = 0;

void DropCalcOrder() {
    RecalcOrder.valid = RecalcOrder.recording = 0;
    RecalcOrder.successorsState = 0;
    GrowArrayClearPlain(&RecalcOrder.cells, 1);
    GrowArrayClearPlain(&RecalcOrder.runs, 1);
    GrowArrayClearPlain(&RecalcOrder.successorStart, 1);
    GrowArrayClearPlain(&RecalcOrder.successors, 1);
}

OrderSpread RecalcSpread{};

static void NoteCalcOrder(i32 book, i32 sheet, Cell* cell) {
    const i32 runs = RecalcOrder.runs.count;
    if (runs == 0 || RecalcOrder.runs.data[runs - 1].book != book || RecalcOrder.runs.data[runs - 1].sheet != sheet) {
        if (!GrowArrayAppend(&RecalcOrder.runs, CalcOrderRun{RecalcOrder.cells.count, book, sheet})) {
            DropCalcOrder();
            return;
        }
    }
    if (!GrowArrayAppend(&RecalcOrder.cells, cell)) DropCalcOrder();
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
// The place of each kept result in ArrayResults by its array formula: a
// walk down the columns of a sheet keeps one for every array formula it
// has begun.
static std::unordered_map<const ArrayFormula*, i32> ArrayResultPlaces;
static u64 ArrayResultsStore = 0;

static void FreeArrayResult(ArrayResult* r) {
    ClearValue(&r->value);
    ByteBufClear(&r->tokens.bytes, 1);
    InitTokenArray(&r->tokens);
}

void DropArrayResults() {
    for (i32 i = 0; i < ArrayResults.count; ++i) FreeArrayResult(&ArrayResults.data[i]);
    ArrayResults.count = 0;
    ArrayResultPlaces.clear();
    if (ArrayResults.capacity > 64) GrowArrayClearPlain(&ArrayResults, 1);
}

static void RemoveArrayResult(i32 i) {
    ArrayResultPlaces.erase(ArrayResults.data[i].formula);
    FreeArrayResult(&ArrayResults.data[i]);
    const i32 last = --ArrayResults.count;
    if (i == last) return;
    ArrayResults.data[i] = ArrayResults.data[last];
    ArrayResultPlaces[ArrayResults.data[i].formula] = i;
}

u32 ArrayResultSharing = 1;

// Functions whose result is the same whichever cell of the area calls
// them although some of their arguments arrive whole (references or
// arrays): they hand an argument back as it is (IF, CHOOSE) or read it
// whole (the sums and counts, TRANSPOSE, MMULT).  Each is checked against
// the cell-by-cell evaluation by the tests.
static i32 ReadsArgumentsWhole(u32 id) {
    switch (id) {
        case kFunctionIf:
        case kFunctionChoose:
        case kFunctionCount:
        case kFunctionSum:
        case kFunctionAverage:
        case kFunctionMin:
        case kFunctionMax:
        case kFunctionTranspose:
        case kFunctionMmult:
        case kFunctionCountA:
        case kFunctionSumProduct:
            return 1;
        default: return 0;
    }
}

// Whether a call of the built-in function id with argc arguments (-1: the
// descriptor's count) gives every cell of an array formula the same
// result.  A function given single values element by element (every
// argument of class V) does; one that is handed a reference or an array
// whole may take the calling cell's element of it (implicit intersection,
// the element rules of array formulas) and so does not, unless it is one
// of the few above.
static i32 CallSameInEveryCell(u32 id, i32 argc) {
    if (id & 0x8000) return 0;
    if (ReadsArgumentsWhole(id)) return 1;
    const i32 at = FindFunctionDescriptor(id);
    if (at < 0) return 0;
    const FunctionDescriptor* d = &FunctionDescriptors[at];
    if (FunctionDescriptorCategory(d) >= 11 || d->classes == nullptr) return 0;
    const i32 n = i32(strlen(d->classes));
    if (argc > n) return 0;
    for (i32 i = 0; i < n; ++i)
        if (d->classes[i] != 'V' && d->classes[i] != 'v') return 0;
    return 1;
}

// Whether the call of ROW or COLUMN at off (a tFunc or tFuncVar token) has
// an argument: with one it gives the numbers of its reference, whichever
// cell calls it; without, the calling cell's own number.
static i32 RowOrColumnOfArgument(const ByteBuf* b, i32 off) {
    const u8 base = TokenBaseId(b->data[off]);
    const u32 id = base == tFunc ? TokGetU16(b, off + 1) : TokGetU16(b, off + 2);
    if (id != kFunctionRow && id != kFunctionColumn) return 0;
    return base == tFunc || b->data[off + 1] >= 1;
}

// Whether the reference token at off, read from a cell of (book, sheet),
// lies on that sheet and overlaps area: the formula then reads cells of its
// own area.  A sheet that cannot be resolved counts as overlapping.
static i32 TokenReadsArea(const ByteBuf* b, i32 off, i32 book, i32 sheet, const Area* area) {
    const u8 base = TokenBaseId(b->data[off]);
    Area a{};
    switch (base) {
        case tRef: a = Area{TokGetRow(b, off + 1), TokGetRow(b, off + 1), TokGetCol(b, off + 5), TokGetCol(b, off + 5)}; break;
        case tArea:
            a = Area{TokGetRow(b, off + 1), TokGetRow(b, off + 5), TokGetCol(b, off + 9), TokGetCol(b, off + 11)};
            break;
        case tRef3d:
            a = Area{TokGetRow(b, off + 3), TokGetRow(b, off + 3), TokGetCol(b, off + 7), TokGetCol(b, off + 7)};
            break;
        case tArea3d:
            a = Area{TokGetRow(b, off + 3), TokGetRow(b, off + 7), TokGetCol(b, off + 11), TokGetCol(b, off + 13)};
            break;
        case tMemArea: return 1;
        default: return 0;
    }
    if (base == tRef3d || base == tArea3d) {
        SheetSpan span{book, 0, 0, 0};
        if (ResolveExternSheet(i32(TokGetU16(b, off + 1)), &span) &&
            (span.book != book || sheet < span.firstSheet || sheet > span.lastSheet))
            return 0;
    }
    NormalizeArea(&a);
    return a.firstRow <= area->lastRow && a.lastRow >= area->firstRow && a.firstColumn <= area->lastColumn &&
           a.lastColumn >= area->firstColumn;
}

// How the cells of a multi-cell array formula get their values: each by
// its own evaluation; from one evaluation whose result is the same for
// every cell; or from one evaluation in which ROW() and COLUMN() give the
// numbers of all the area's cells (positions.h).
enum : i32 { ArrayEachCell = 0, ArraySameInEveryCell = 1, ArrayByPositions = 2 };

AreaPositionsMark AreaPositions{};

// Whether the value of every ROW() and COLUMN() without an argument in t
// reaches the formula's result only through operators that work element
// by element (arithmetic, comparison, joining, signs and percent): then the
// element of each position of one evaluation with the area's numbers is
// the element that position's cell picks from its own.  A function called
// on such a value (it may sum it, look it up or pick from it) or a
// reference operator refuses.
static i32 PositionsReachResultByElements(const TokenArray* t) {
    const ByteBuf* b = &t->bytes;
    // One flag a value on the evaluation stack: whether it carries a
    // cell's own number.
    std::vector<u8> stack;
    auto pop = [&stack](i32 n, u8* any) {
        if (i32(stack.size()) < n) return 0;
        for (i32 i = 0; i < n; ++i) {
            *any |= stack.back();
            stack.pop_back();
        }
        return 1;
    };
    for (i32 off = 0; off < t->tokenBytes; off = TokenEnd(b, off) + 1) {
        const u8 base = TokenBaseId(b->data[off]);
        u8 any = 0;
        if (base >= tAdd && base <= tNE) {
            if (!pop(2, &any)) return 0;
            stack.push_back(any);
        } else if (base >= tUplus && base <= tParen) {
            if (!pop(1, &any)) return 0;
            stack.push_back(any);
        } else if (base == tIsect || base == tUnion || base == tRange) {
            if (!pop(2, &any) || any) return 0;
            stack.push_back(0);
        } else if (base == tAttr) {
            if (b->data[off + 1] == AttrSum) {
                if (!pop(1, &any) || any) return 0;
                stack.push_back(0);
            }
        } else if (base == tFunc || base == tFuncVar) {
            const u32 id = base == tFunc ? TokGetU16(b, off + 1) : TokGetU16(b, off + 2);
            i32 argc = 0;
            if (base == tFuncVar) {
                argc = b->data[off + 1];
            } else {
                const i32 d = FindFunctionDescriptor(id);
                argc = d >= 0 ? i32(strlen(FunctionDescriptors[d].classes)) : 0;
            }
            if (!pop(argc, &any) || any) return 0;
            stack.push_back(argc == 0 && (id == kFunctionRow || id == kFunctionColumn) ? 1 : 0);
        } else if (base == tExtended || (base >= tMemArea && base <= tMemFunc) || base == tExp || base == tTbl) {
            return 0;
        } else {
            stack.push_back(0);
        }
    }
    return stack.size() == 1;
}

// Whether the result of the array formula f of (book, sheet), whose cell
// holds tokens t, is the same whichever cell of the area runs it: no
// reference relative to the running cell, no name (a name may hold one),
// only calls that give every cell the same result (no call that looks at
// the running cell: ROW and COLUMN without an argument, CELL, INDIRECT,
// OFFSET, INFO, a macro or add-in function, and none that picks the running
// cell's element of an argument), nothing volatile, and no value read from
// the area itself (its cells then see each other part-way through the
// calculation).  A reference that is the argument of ROW or COLUMN reads no
// value: the row numbers of the formula's own area are the same for all.
// The one look at the running cell allowed is ROW() or COLUMN() whose value
// only meets operators on its way to the result: ArrayByPositions.
static i32 SameResultInEveryCell(const TokenArray* t, i32 book, i32 sheet, const ArrayFormula* f) {
    if (t == nullptr || !ArrayResultSharing || TokensCallVolatileOrSubtotal(t)) return ArrayEachCell;
    const ByteBuf* b = &t->bytes;
    i32 positions = 0;
    for (i32 off = 0; off < t->tokenBytes; off = TokenEnd(b, off) + 1) {
        const u8 base = TokenBaseId(b->data[off]);
        if (base == tExp || base == tTbl || base == tName || base == tNameX || base == tRefN || base == tAreaN)
            return 0;
        if (TokenReadsArea(b, off, book, sheet, &f->area)) {
            const i32 next = TokenEnd(b, off) + 1;
            const u8 nextBase = next < t->tokenBytes ? TokenBaseId(b->data[next]) : 0;
            if ((nextBase != tFunc && nextBase != tFuncVar) || !RowOrColumnOfArgument(b, next)) return 0;
        }
        if (base == tFunc) {
            const u32 id = TokGetU16(b, off + 1);
            if (!RowOrColumnOfArgument(b, off) && !CallSameInEveryCell(id, -1)) return 0;
        }
        if (base == tFuncVar) {
            const u32 id = TokGetU16(b, off + 2);
            if (id == kFunctionCallByName) return 0;
            if (id == kFunctionRow || id == kFunctionColumn) {
                if (!RowOrColumnOfArgument(b, off)) positions = 1;
            } else if (!CallSameInEveryCell(id, b->data[off + 1])) {
                return 0;
            }
        }
    }
    if (!positions) return ArraySameInEveryCell;
    return PositionsReachResultByElements(t) ? ArrayByPositions : ArrayEachCell;
}

i32 ArrayPartSameInEveryCell(const TokenArray* t, i32 book, i32 sheet, const ArrayFormula* f) {
    return SameResultInEveryCell(t, book, sheet, f) == ArraySameInEveryCell;
}

// The cell's value from its array formula's kept result; 0 when there is
// none to take (the cell then evaluates the formula itself).
static i32 TakeArrayElement(i32 book, i32 sheet, Cell* cell, const ArrayFormula* f, const EvalContext* ctx) {
    if (ArrayResultsStore != CellStoreGeneration) {
        DropArrayResults();
        return 0;
    }
    const auto at = ArrayResultPlaces.find(f);
    if (at == ArrayResultPlaces.end()) return 0;
    const i32 i = at->second;
    ArrayResult& r = ArrayResults.data[i];
    if (r.book != book || r.sheet != sheet || !TokenArraysEqual(CellTokens(cell), &r.tokens)) return 0;
    CopyArrayElementForContext(&r.value, ctx, &cell->value);
    if (--r.left <= 0) RemoveArrayResult(i);
    return 1;
}

// Keeps the result just evaluated by one cell of the area (its tokens
// given) for the other cells: the value moves into the kept record, and
// the kept value is returned; null when it is not kept (v then stays).
static const CellValue* KeepArrayResult(i32 book, i32 sheet, const ArrayFormula* f, const TokenArray* tokens,
                                        CellValue* v) {
    if (ArrayResultsStore != CellStoreGeneration) {
        DropArrayResults();
        ArrayResultsStore = CellStoreGeneration;
    }
    // A cell holding another formula than its area's keeps the area's
    // result for the cells that hold the area's formula.
    if (ArrayResultPlaces.count(f) != 0) return nullptr;
    const i64 cells = i64(f->area.lastRow - f->area.firstRow + 1) * (f->area.lastColumn - f->area.firstColumn + 1);
    ArrayResult r{f, book, sheet, cells - 1, {}, {}};
    CopyTokenArray(&r.tokens, tokens);
    if (!GrowArrayAppend(&ArrayResults, r)) {
        FreeArrayResult(&r);
        return nullptr;
    }
    ArrayResultPlaces[f] = ArrayResults.count - 1;
    ArrayResult& kept = ArrayResults.data[ArrayResults.count - 1];
    SwapValues(&kept.value, v);
    return &kept.value;
}

// The last answer of SameResultInEveryCell, for the next cell of the same
// area holding the same formula while no cell was stored.
struct SameResultAnswer {
    const ArrayFormula* formula;
    Area area;
    i32 book, sheet;
    u32 sharing;
    u64 store;
    TokenArray tokens;
    i32 same;
};
static SameResultAnswer LastSameResult{};

static i32 SameResultForArea(const TokenArray* t, i32 book, i32 sheet, const ArrayFormula* f) {
    SameResultAnswer& a = LastSameResult;
    if (t != nullptr && a.formula == f && AreasEqual(&a.area, &f->area) && a.book == book && a.sheet == sheet &&
        a.sharing == ArrayResultSharing && a.store == CellStoreGeneration && TokenArraysEqual(t, &a.tokens))
        return a.same;
    const i32 same = SameResultInEveryCell(t, book, sheet, f);
    if (t == nullptr) return same;
    a.formula = f;
    a.area = f->area;
    a.book = book;
    a.sheet = sheet;
    a.sharing = ArrayResultSharing;
    a.store = CellStoreGeneration;
    CopyTokenArray(&a.tokens, t);
    a.same = same;
    return same;
}

// Whether the cell's array formula is evaluated once for its whole area in
// this calculation (its other cells take their element of that result),
// and how: ArraySameInEveryCell or ArrayByPositions; else ArrayEachCell.
static i32 SharedArrayCell(i32 book, i32 sheet, const Cell* cell, const ArrayFormula* array) {
    if (array == nullptr || !RangeIndexesUsable ||
        (array->area.firstRow == array->area.lastRow && array->area.firstColumn == array->area.lastColumn) ||
        WorksheetGrid(book, sheet) == nullptr)
        return ArrayEachCell;
    return SameResultForArea(CellTokens(cell), book, sheet, array);
}

// The array formula of the cell when it is evaluated once for its area,
// else null.
static const ArrayFormula* SharedArrayOf(i32 book, i32 sheet, const Cell* cell) {
    SheetGrid* g = GridOfSheet(book, sheet);
    if (g == nullptr || g->arrayFormulas.count == 0) return nullptr;
    const ArrayFormula* array = ArrayFormulaArrayFindCell(&g->arrayFormulas, cell->row, cell->column);
    return SharedArrayCell(book, sheet, cell, array) ? array : nullptr;
}

// Whether the cell of the shared array formula finds its area's result
// kept: the cells that result read were calculated before it was made, so
// the cell needs nothing else first.
static i32 ArrayResultKeptFor(i32 book, i32 sheet, Cell* cell, const ArrayFormula* array) {
    if (array == nullptr || ArrayResultsStore != CellStoreGeneration || ArrayResults.count == 0) return 0;
    const auto at = ArrayResultPlaces.find(array);
    if (at == ArrayResultPlaces.end()) return 0;
    const ArrayResult& r = ArrayResults.data[at->second];
    return r.book == book && r.sheet == sheet && TokenArraysEqual(CellTokens(cell), &r.tokens);
}

// One evaluation of the array formula f for its whole area, ROW() and
// COLUMN() giving the numbers of every cell of the area.  When arrays of
// other sizes met on the way (positions.h), the cell evaluates the formula
// as its own instead and the other cells of the area do the same: whole
// is then 0.
static i32 EvaluateForPositions(Cell* cell, const ArrayFormula* f, const EvalContext* ctx, SheetGrid* g, i32* whole) {
    const EvalContext area = *ctx;
    const AreaPositionsMark saved = AreaPositions;
    AreaPositions = AreaPositionsMark{&area, f->area};
    const u64 ragged = RaggedBroadcasts;
    const i32 done = EvaluateCellTokens(CellTokens(cell), &cell->value, &area, g);
    AreaPositions = saved;
    if (!done || RaggedBroadcasts == ragged) return done;
    ClearValue(&cell->value);
    LastSameResult.same = ArrayEachCell;
    *whole = 0;
    return EvaluateCellTokens(CellTokens(cell), &cell->value, ctx, g);
}

void EvaluateCell(i32 book, i32 sheet, Cell* cell, i32* aborted) {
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
    i32 shared = array != nullptr ? SharedArrayCell(book, sheet, cell, array) : ArrayEachCell;
    // A formula evaluated by each cell of its area makes the cell's element
    // alone where it can.
    i32 taken = 0;
    if (array != nullptr && !shared && g != nullptr && IsMultiCellArea(&array->area)) {
        const i32 alone = EvaluateArrayElement(CellTokens(cell), array, &ctx, g, &cell->value);
        if (alone == ElementAborted) {
            *aborted = 1;
            return;
        }
        taken = alone == ElementTaken;
    }
    if (taken) {
        ++ArrayFormulaEvaluations;
    } else if (!shared || !TakeArrayElement(book, sheet, cell, array, &ctx)) {
        if (array != nullptr) ++ArrayFormulaEvaluations;
        const i32 done = shared == ArrayByPositions ? EvaluateForPositions(cell, array, &ctx, g, &shared)
                                                    : EvaluateCellTokens(CellTokens(cell), &cell->value, &ctx, g);
        if (!done) {
            *aborted = 1;
            return;
        }
        const CellValue* kept = nullptr;
        if (shared) {
            // References become the arrays they stand for once, not per cell.
            DerefReference(&cell->value, &ctx);
            kept = KeepArrayResult(book, sheet, array, CellTokens(cell), &cell->value);
        }
        if (kept != nullptr)
            CopyArrayElementForContext(kept, &ctx, &cell->value);
        else if (cell->value.tag == ValRefList || cell->value.tag == ValArea || cell->value.tag == ValArray)
            DerefToValueOrArray(&cell->value, &ctx);
    }
    if (cell->value.tag == ValEmpty) SetZero(&cell->value);
    cell->calcState = CalcDone;
    ++*CellResultSlot(book, sheet, cell->column);
    ++RecalcEvaluatedCount;
    ++EvaluationCount;
    if (RecalcOrder.recording) NoteCalcOrder(book, sheet, cell);
    if (RecalcSpread.active && cell != RecalcSpread.current && !GrowArrayAppend(&RecalcSpread.early, MarkedCell{book, sheet, cell}))
        ++CellDependencyGeneration; // its dependents are then found by a look at every formula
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
// Evaluates the cell at once, as the stack would after finding nothing to
// push; 0 when the evaluation was aborted.
static i32 EvaluateAtOnce(i32 book, i32 sheet, Cell* cell) {
    i32 aborted = 0;
    ++RecalcStackDepth;
    cell->calcState = CalcRunning;
    EvaluateCell(book, sheet, cell, &aborted);
    --RecalcStackDepth;
    return !aborted;
}

i32 RecalcCellFrom(i32 book, i32 sheet, Cell* cell, i32 fromWalk) {
    if (cell->calcState == CalcNeeded && ArrayResults.count > 0 &&
        ArrayResultKeptFor(book, sheet, cell, SharedArrayOf(book, sheet, cell)))
        return EvaluateAtOnce(book, sheet, cell);
    if (fromWalk && cell->calcState == CalcNeeded) {
        // A cell of the walk whose precedents all lie before it is
        // evaluated at once.
        PrecedentRefArray* precedents = CellPrecedents(cell);
        const i32 n = precedents != nullptr ? precedents->count : 0;
        i32 before = 1;
        for (i32 k = 0; k < n && before; ++k) {
            const PrecedentRef* p = &precedents->data[k];
            // A precedent of the cell's own sheet comes before it when its
            // area does.
            if (p->externSheet < 0) {
                before = AreaEndsBefore(&p->area, cell, fromWalk);
                continue;
            }
            SheetSpan span{};
            if (PrecedentSpan(p, book, sheet, &span) && !PrecedentBefore(&span, &p->area, book, sheet, cell, fromWalk))
                before = 0;
        }
        if (before) return EvaluateAtOnce(book, sheet, cell);
    }
    RecalcStack local{};
    RecalcStack* stack = RecalcStackDepth < 16 ? &StackPool[RecalcStackDepth] : &local;
    RecalcStack cycle{};
    ++RecalcStackDepth;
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
            // The other cells of an array formula evaluated once for its
            // area are not waited for: its result reads none of their
            // values, and once kept it is all a cell needs.
            if (e.book != lastBook || e.sheet != lastSheet) {
                lastBook = e.book;
                lastSheet = e.sheet;
                lastGrid = WorksheetGrid(e.book, e.sheet);
            }
            const ArrayFormula* area = lastGrid != nullptr && lastGrid->arrayFormulas.count > 0
                                           ? ArrayFormulaArrayFindCell(&lastGrid->arrayFormulas, e.cell->row,
                                                                       e.cell->column)
                                           : nullptr;
            const ArrayFormula* own = area != nullptr && SharedArrayCell(e.book, e.sheet, e.cell, area) ? area : nullptr;
            if (ArrayResultKeptFor(e.book, e.sheet, e.cell, own)) continue;
            const TokenArray* tokens = area != nullptr ? CellTokens(e.cell) : nullptr;
            const Cell* const entryCell = e.cell;
            const i32 entryBook = e.book, entrySheet = e.sheet;
            const i32 pushedFrom = stack->count;
            cycle.count = 0;
            PrecedentRefArray* precedents = CellPrecedents(e.cell);
            i32 n = precedents != nullptr ? precedents->count : 0;
            for (i32 k = 0; k < n; ++k) {
                SheetSpan span{};
                if (!PrecedentSpan(&precedents->data[k], e.book, e.sheet, &span)) continue;
                const Area* pa = &precedents->data[k].area;
                const i32 onOwnSheet = own != nullptr && span.book == e.book && span.firstSheet == e.sheet &&
                                       span.lastSheet == e.sheet;
                if (onOwnSheet && AreaContainsCell(&own->area, pa->firstRow, pa->firstColumn) &&
                    AreaContainsCell(&own->area, pa->lastRow, pa->lastColumn))
                    continue;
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
                    if (tokens == nullptr) {
                        ForFormulaCellsIn(g, pa, [&](Cell* c) {
                            if (c->calcState != CalcNeeded) return 1;
                            if (onOwnSheet && AreaContainsCell(&own->area, c->row, c->column)) return 1;
                            GrowArrayAppend(stack, RecalcStackEntry{span.book, s, c, 0});
                            return 1;
                        });
                        continue;
                    }
                    const i32 entrySheetHere = span.book == entryBook && s == entrySheet;
                    ForFormulaCellsIn(g, pa, [&](Cell* c) {
                        if (c->calcState != CalcNeeded) return 1;
                        if (onOwnSheet && AreaContainsCell(&own->area, c->row, c->column)) return 1;
                        if (entrySheetHere && AreaContainsCell(&area->area, c->row, c->column) &&
                            c != entryCell && TokenArraysEqual(CellTokens(c), tokens)) {
                            // A cell of the entry's array formula holding its
                            // formula reads the very cells the entry reads,
                            // itself among them: it closes a cycle with the
                            // entry and needs nothing the entry does not.
                            // It is taken once, as running, not once for
                            // every cell of the area that reads it.
                            c->calcState = CalcRunning;
                            GrowArrayAppend(&cycle, RecalcStackEntry{span.book, s, c, 1});
                            return 1;
                        }
                        GrowArrayAppend(stack, RecalcStackEntry{span.book, s, c, 0});
                        return 1;
                    });
                }
            }
            // The cells of the cycle are evaluated after the other cells the
            // entry needs, which they need as well, and before the entry.
            if (cycle.count > 0 && GrowArrayReserve(stack, stack->count + cycle.count)) {
                RecalcStackEntry* at = stack->data + pushedFrom;
                memmove(at + cycle.count, at, sizeof(RecalcStackEntry) * size_t(stack->count - pushedFrom));
                memcpy(at, cycle.data, sizeof(RecalcStackEntry) * size_t(cycle.count));
                stack->count += cycle.count;
            } else {
                for (i32 i = 0; i < cycle.count; ++i) cycle.data[i].cell->calcState = CalcNeeded;
            }
            if (stack->count > RecalcStackPeak) RecalcStackPeak = stack->count;
            continue;
        }
        --stack->count;
        if (e.cell->calcState >= CalcDone) continue;
        EvaluateCell(e.book, e.sheet, e.cell, &aborted);
        // A calculation may change the workbooks' sheets.
        lastBook = -1;
    }
    stack->count = 0;
    --RecalcStackDepth;
    GrowArrayClearPlain(&local, 1);
    GrowArrayClearPlain(&cycle, 1);
    if (RecalcStackDepth == 0 && StackPool[0].capacity > 65536) GrowArrayClearPlain(&StackPool[0], 1);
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
