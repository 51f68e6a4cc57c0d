// The whole recalculation (declared in recalc.h): volatile names and cells made to
// wait, the marks spread, and every waiting formula cell calculated, by the
// walk over the listed cells, along the order the last whole calculation
// recorded, or by a look at every cell of every sheet; and the calculation
// requests of the user.  It relies on recalc_marks.h for the lists and the
// spreading.
#include "formula/recalc.h"

#include "formula/recalc_marks.h"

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

// ---- calculation along the order ---------------------------------------------------

// The workbook and sheet of place i of the order.
static CalcOrderRun OrderRunOf(i32 place) {
    i32 lo = 0, hi = RecalcOrder.runs.count - 1;
    while (lo < hi) {
        const i32 mid = (lo + hi + 1) / 2;
        if (RecalcOrder.runs.data[mid].start <= place)
            lo = mid;
        else
            hi = mid - 1;
    }
    return RecalcOrder.runs.data[lo];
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
    RecalcSpread.active = 1;
    RecalcSpread.early.count = 0;
    const u32* start = RecalcOrder.successorStart.data;
    const u32* successors = RecalcOrder.successors.data;
    Cell* const* cells = RecalcOrder.cells.data;
    const i32 n = RecalcOrder.cells.count;
    u64 general = GeneralEvaluations;
    for (i32 r = 0; r < RecalcOrder.runs.count && !*walk && !*aborted; ++r) {
        const CalcOrderRun run = RecalcOrder.runs.data[r];
        const i32 end = r + 1 < RecalcOrder.runs.count ? RecalcOrder.runs.data[r + 1].start : n;
        for (i32 i = run.start; i < end; ++i) {
            if (CellDependencyGeneration != generation ||
                (general != GeneralEvaluations && (general = GeneralEvaluations, OpenBooksShape() != shape))) {
                *walk = 1;
                break;
            }
            if (i + 16 < n) PrefetchFormulaCell(cells[i + 16]);
            if (i + 8 < n) PrefetchFormulaPart(cells[i + 8]);
            if (i + 4 < n) PrefetchFormulaLists(cells[i + 4]);
            Cell* c = cells[i];
            if (c->calcState >= CalcDone) continue;
            c->calcState = CalcRunning;
            RecalcSpread.current = c;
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
            if (RecalcSpread.early.count > 0 && CellDependencyGeneration == generation) {
                ++CellStoreGeneration;
                for (i32 k = 0; k < RecalcSpread.early.count; ++k) {
                    const MarkedCell m = RecalcSpread.early.data[k];
                    MarkIndexedDependents(m.book, m.sheet, m.cell);
                }
            }
            RecalcSpread.early.count = 0;
        }
    }
    RecalcSpread.active = 0;
    RecalcSpread.current = nullptr;
    GrowArrayClearPlain(&RecalcSpread.early, RecalcSpread.early.capacity > 4096);
    // The cells listed that were calculated since are done with.
    i32 kept = 0;
    for (i32 i = 0; i < MarkedCells.count; ++i)
        if (MarkedCells.data[i].cell->calcState < CalcDone) MarkedCells.data[kept++] = MarkedCells.data[i];
    MarkedCells.count = kept;
}

// ---- the whole recalculation -------------------------------------------------------

// The most cells repainted one by one after a change of names; more, and
// the grid is.
constexpr i32 MaxCellsRepainted = 256;

// The screen is to show the values about to be calculated: the grid, or
// after a change of names the cells of the active sheet listed (each with
// its row), when the list holds every cell waiting (listed: the spread was
// not left to the calculation) and they are few.
static void RepaintWaitingCells(i32 listed) {
    if (MainWindow == nullptr) return;
    if (!RecalcRepaintsListedCells || !listed || MarkedCells.count > MaxCellsRepainted) {
        Host.InvalidateGridRect();
        return;
    }
    const Workbook* active = BookAt(CurrentBook);
    for (i32 i = 0; active != nullptr && i < MarkedCells.count; ++i) {
        const MarkedCell& m = MarkedCells.data[i];
        if (m.book != CurrentBook || m.sheet != active->activeSheet) continue;
        // The row, as a text may run on into the cells beside it.
        const Area at{m.cell->row, m.cell->row, 0, MaxColumn};
        Host.InvalidateArea(&at, 0);
    }
}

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
        RecalcScan.valid = 0;
        RecalcScannedCells(fireEvents, allMarked);
    }
    --RecalcAllDepth;
}

// The recalculation from the listed cells.
static void RecalcListedCells(u32 fireEvents, i32 allMarked) {
    for (i32 i = 0; i < RecalcScan.volatileCells.count; ++i) {
        const MarkedCell v = RecalcScan.volatileCells.data[i];
        if (v.cell->calcState >= CalcDone) SetCellCalcNeeded(v.book, v.sheet, v.cell);
    }
    if (!ListExact()) CompactMarkedCells();
    const i64 waiting = MarkedCells.count, calculated = RecalcScan.formulaCells - waiting;
    i32 runA = calculated > 0 && (waiting > 0 || AnyDirtyName()), runB = 1;
    i32 next = 0;
    // Without the index the marks spread by the scans of every formula cell.
    const i32 indexed = runA && DependencyIndexReady();
    // With an order of every formula cell, and no formula that names a
    // name or is tested on its precedents each time (so that marks spread
    // from cells to cells only), a spread that reaches a large share of the
    // formula cells goes on along the order while they are calculated.
    const i32 alongOrder = indexed && RecalcDeps.nameCells.count == 0 && RecalcDeps.liveCells.count == 0 && RecalcOrder.valid &&
                           RecalcOrder.successorsState >= 0 && RecalcOrder.generation == CellDependencyGeneration &&
                           RecalcOrder.shape == DependencyShape() && RecalcScan.formulaCells >= MinCellsAlongOrder;
    i64 stopAt = alongOrder ? RecalcScan.formulaCells / SpreadShareAlongOrder : INT64_MAX;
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
    // A list of as many entries as there are formula cells, while the order
    // of the last whole calculation stands, is calculated in that order: the
    // list's own order, and an entry met twice, do not matter then, since the
    // walk goes through the order and takes each cell still waiting.
    const i32 byOrder = RecalcOrder.valid && MarkedCells.count == RecalcScan.formulaCells &&
                        RecalcOrder.generation == CellDependencyGeneration && RecalcOrder.shape == DependencyShape();
    if (!byOrder && !stopped && !ListExact()) CompactMarkedCells();
    RepaintWaitingCells(!stopped);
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
    const i32 whole = MarkedCells.count > 0 && MarkedCells.count == RecalcScan.formulaCells;
    const u64 dependencyShape = DependencyShape();
    if (RecalcOrder.valid && (RecalcOrder.generation != generation || RecalcOrder.shape != DependencyShape())) DropCalcOrder();
    // The marks of a spread stopped for the order are spread on the way;
    // without the order (a mark that could not be listed moved the
    // formulas' generation) by a look at every formula, before the walk.
    const i32 alongTheOrder = stopped && RecalcOrder.valid && RecalcOrder.successorsState > 0;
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
    } else if (whole && RecalcOrder.valid) {
        // The shape is worked out again only after an evaluation that may
        // have changed it.
        u64 general = GeneralEvaluations;
        for (i32 r = 0; r < RecalcOrder.runs.count && !walk && !aborted; ++r) {
            const CalcOrderRun run = RecalcOrder.runs.data[r];
            const i32 end = r + 1 < RecalcOrder.runs.count ? RecalcOrder.runs.data[r + 1].start : RecalcOrder.cells.count;
            for (i32 i = run.start; i < end; ++i) {
                if (CellDependencyGeneration != generation ||
                    (general != GeneralEvaluations && (general = GeneralEvaluations, OpenBooksShape() != shape))) {
                    walk = 1;
                    break;
                }
                Cell* const* cells = RecalcOrder.cells.data;
                if (i + 16 < end) PrefetchFormulaCell(cells[i + 16]);
                if (i + 8 < end) PrefetchFormulaPart(cells[i + 8]);
                if (i + 4 < end) PrefetchFormulaLists(cells[i + 4]);
                Cell* c = cells[i];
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
            RecalcOrder.recording = 1;
        }
        // A whole calculation without a current index keeps its list, which
        // holds every formula cell in the order a build takes them, for the
        // index that the first change then builds from it: each cell is
        // given its place in the list on the way.
        const i32 building =
            whole && !InCalculation() &&
            !(RecalcDeps.built && RecalcDeps.generation == generation && RecalcDeps.shape == dependencyShape) &&
            !(RecalcKeptList.valid && RecalcKeptList.generation == generation && RecalcKeptList.shape == dependencyShape);
        const i64 buildNumber = building ? ++DependencyIndexBuilds : 0;
        i32 keeping = building;
        // The walk rewrites the cells' places: an index or a list left from
        // before (neither current) is given up now, so that nothing run
        // on the way (a macro run by a formula) takes it up to date.
        if (building) {
            DropDependencyIndex();
            DropKeptIndexList();
        }
        const i32 listed = MarkedCells.count;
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
            if (i + 16 < MarkedCells.count) PrefetchFormulaCell(MarkedCells.data[i + 16].cell);
            if (i + 8 < MarkedCells.count) PrefetchFormulaPart(MarkedCells.data[i + 8].cell);
            if (i + 4 < MarkedCells.count) PrefetchFormulaLists(MarkedCells.data[i + 4].cell);
            const MarkedCell m = MarkedCells.data[i];
            const i32 waiting = m.cell->calcState < CalcDone;
            if (m.book != orderBook || m.sheet != orderSheet) {
                orderBook = m.book;
                orderSheet = m.sheet;
                order = SheetWalkOrder(WorksheetGrid(m.book, m.sheet));
            }
            if (waiting && !RecalcCellFrom(m.book, m.sheet, m.cell, order)) aborted = 1;
            // A build made meanwhile (a macro run by a formula marked cells)
            // rewrote the cells' places, and formulas changed or cells gone
            // leave the list behind: it is not kept.
            if (keeping && (buildNumber != DependencyIndexBuilds || CellDependencyGeneration != generation)) keeping = 0;
            if (keeping) CellDetailOf(m.cell)->formula.dependencySlot = u32(i);
        }
        // An index built on the way (a macro run by a formula) is dropped
        // as well: the cells' places were rewritten before it.
        if (building) DropDependencyIndex();
        if (keeping && !walk && !aborted && MarkedCells.count == listed && CellDependencyGeneration == generation &&
            DependencyShape() == dependencyShape) {
            // The list is every formula cell in order: it is kept, the list
            // is emptied below anyway.  A cell calculated by the evaluation
            // of arithmetic only names no name: with no evaluation gone the
            // general way, every one.
            KeepIndexList(&MarkedCells, buildNumber, generation, dependencyShape, GeneralEvaluations == generalAtStart);
            MarkedCells.count = 0;
        }
        if (RecalcOrder.recording) {
            RecalcOrder.recording = 0;
            // Every formula cell once, no cycle, nothing changed on the way.
            if (!walk && !aborted && CyclesClosed == cycles && RecalcOrder.cells.count == RecalcScan.formulaCells &&
                CellDependencyGeneration == generation && DependencyShape() == dependencyShape) {
                RecalcOrder.valid = 1;
                RecalcOrder.generation = generation;
                RecalcOrder.shape = dependencyShape;
            } else {
                DropCalcOrder();
            }
        }
    }
    if (walk) {
        RecalcScan.valid = 0;
        if (stopped) SpreadByScanning();
        WalkAllCells();
    } else if (aborted) {
        // Along the order, cells waiting may not be listed, nor their
        // dependents marked: the next recalculation looks at every formula.
        if (stopped)
            RecalcScan.valid = 0;
        else
            CompactMarkedCells();
    } else {
        // Every listed cell was calculated.
        // A list that held every formula cell keeps its room: the next
        // change that reaches them all needs it again.
        const i32 reachedAll = stopped || MarkedCells.count == RecalcScan.formulaCells;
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
