// Marking: the requests that make formula cells and names wait after a
// change (through the dependency index where it is current, else by a look
// at every formula) and the spreading of those marks between names and
// cells until nothing changes.  It relies on recalc_depindex.h.
#include "formula/recalc.h"

#include "formula/recalc_marks.h"
#include "formula/recalc_nameusers.h"

#include <algorithm>
#include <cassert>
#include <new>
#include <vector>

#include "foundation/memory.h"
#include "foundation/shellservices.h"
#include "formula/columnblocks.h"
#include "formula/evaluator.h"
#include "formula/functionids.h"
#include "model/tokenscan.h"
#include "model/coercion.h"
#include "model/eventsink.h"
#include "model/externsheets.h"
#include "model/host.h"
#include "model/workbook.h"
#include "model/workbookopen.h"
#include "model/celldisplay.h"
#include "platform/wcrt.h"
#include "platform/largepages.h"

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
                if (id == kFunctionIndirect || id == kFunctionOffset || id == kFunctionCell ||
                    id == kFunctionCallByName)
                    return 1;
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
i32 OrderSuccessorsReady() {
    if (RecalcOrder.successorsState != 0) return RecalcOrder.successorsState > 0;
    RecalcOrder.successorsState = -1;
    const i32 n = RecalcOrder.cells.count;
    const i64 most = 4 * i64(n) + 65536;
    // Each look goes through the tall areas of its sheet: with many of
    // them the looks for every cell would cost more than they save.
    i64 work = 0;
    for (i32 r = 0; r < RecalcOrder.runs.count; ++r) {
        const CalcOrderRun run = RecalcOrder.runs.data[r];
        const i32 end = r + 1 < RecalcOrder.runs.count ? RecalcOrder.runs.data[r + 1].start : n;
        if (run.book < 0 || run.book >= RecalcDeps.bookSlot.count) return 0;
        const i32 slot = RecalcDeps.bookSlot.data[run.book] + run.sheet;
        if (slot < 0 || slot + 1 >= RecalcDeps.tallStart.count) return 0;
        work += i64(end - run.start) * (1 + RecalcDeps.tallStart.data[slot + 1] - RecalcDeps.tallStart.data[slot]);
    }
    if (work > 8 * i64(n) + (1 << 20)) return 0;
    GrowArray<u32> placeOf{};
    i32 ok = n > 0 && n < INT32_MAX - 1 && GrowArrayReserve(&placeOf, RecalcDeps.deps.count) &&
             GrowArrayReserve(&RecalcOrder.successorStart, n + 1) && GrowArrayReserve(&RecalcOrder.successors, n);
    if (ok) {
        placeOf.count = RecalcDeps.deps.count;
        for (i32 i = 0; i < placeOf.count; ++i) placeOf.data[i] = NoEntry;
        for (i32 i = 0; i < n && ok; ++i) {
            const Cell* c = RecalcOrder.cells.data[i];
            const u32 slot = CellDetailOf(c)->formula.dependencySlot;
            ok = slot < u32(RecalcDeps.deps.count) && RecalcDeps.deps.data[slot].cell == c && placeOf.data[slot] == NoEntry &&
                 !ReadsCellsFoundWhenRun(CellTokens(c));
            if (ok) placeOf.data[slot] = u32(i);
        }
    }
    RecalcOrder.successors.count = 0;
    for (i32 r = 0; r < RecalcOrder.runs.count && ok; ++r) {
        const CalcOrderRun run = RecalcOrder.runs.data[r];
        const i32 end = r + 1 < RecalcOrder.runs.count ? RecalcOrder.runs.data[r + 1].start : n;
        for (i32 i = run.start; i < end && ok; ++i) {
            const Cell* c = RecalcOrder.cells.data[i];
            const i32 first = RecalcOrder.successors.count;
            RecalcOrder.successorStart.data[i] = u32(first);
            const Area at{c->row, c->row, c->column, c->column};
            ForIndexedDependents(run.book, run.sheet, &at, [&](const MarkedCell& d) {
                const u32 place = placeOf.data[&d - RecalcDeps.deps.data];
                if (place == NoEntry || RecalcOrder.successors.count >= most) {
                    ok = 0;
                    return;
                }
                // A cell met twice in a row is kept once.
                if (RecalcOrder.successors.count > first && RecalcOrder.successors.data[RecalcOrder.successors.count - 1] == place)
                    return;
                if (!GrowArrayAppend(&RecalcOrder.successors, place)) ok = 0;
            });
        }
    }
    GrowArrayClearPlain(&placeOf, 1);
    if (!ok) {
        GrowArrayClearPlain(&RecalcOrder.successorStart, 1);
        GrowArrayClearPlain(&RecalcOrder.successors, 1);
        return 0;
    }
    RecalcOrder.successorStart.count = n + 1;
    RecalcOrder.successorStart.data[n] = u32(RecalcOrder.successors.count);
    GrowArrayShrinkToCount(&RecalcOrder.successors);
    RecalcOrder.successorsState = 1;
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
    if ((RecalcDeps.built && RecalcDeps.generation != CellDependencyGeneration) ||
        (RecalcKeptList.valid && RecalcKeptList.generation != CellDependencyGeneration))
        ApplyFormulaChanges();
    if (RecalcDeps.built && (RecalcDeps.generation != CellDependencyGeneration || RecalcDeps.shape != DependencyShape()))
        DropDependencyIndex();
    if (RecalcKeptList.valid && (RecalcKeptList.generation != CellDependencyGeneration || RecalcKeptList.shape != DependencyShape()))
        DropKeptIndexList();
    if (!StartScan()) return 0;
    i32 ok = 1;
    ForEachFormulaCell(AnyState, [&](i32 b, i32 s, Cell* c) {
        if (markAll && c->calcState >= CalcDone) c->calcState = CalcNeeded;
        ok = ScanWholeCell(b, s, c);
        return ok;
    });
    if (!ok) {
        StopPagePrefault(&RecalcListAhead);
        return 0;
    }
    FinishScan();
    StartFormulaChangeLog();
    return 1;
}

i32 PendingListReady() {
    if (RecalcScan.valid && RecalcScan.generation == CellDependencyGeneration && RecalcScan.shape == DependencyShape()) return 1;
    if (ApplyFormulaChanges() && RecalcScan.valid && RecalcScan.generation == CellDependencyGeneration) return 1;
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
void CompactMarkedCells() {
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
        for (i32 i = 0; i < RecalcDeps.liveCells.count; ++i) {
            const MarkedCell d = RecalcDeps.deps.data[RecalcDeps.liveCells.data[i]];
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

// Every calculated formula cell of the open workbooks waits.
static void MarkCalculatedFormulasNeeded() {
    ForEachFormulaCell(CalculatedStates, [](i32 b, i32 s, Cell* c) {
        SetCellCalcNeeded(b, s, c);
        return 1;
    });
}

void MarkAllWorkbooksDirty() {
    ++CellStoreGeneration;
    if (RecalcAllDepth == 0 && ScanPendingCells(1)) {
        NoteListExact();
        return;
    }
    MarkCalculatedFormulasNeeded();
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

// A command that changes many names (Create Names) holds the calculation
// of their users until it is done: one calculation for all of them.
static i32 NameChangesHeld = 0;
static i32 NameChangesWaiting = 0;
// While set, the recalculation repaints the cells it lists rather than the
// whole grid (recalc_all.cpp).
i32 RecalcRepaintsListedCells = 0;

// The formulas that use the names marked are calculated; the screen shows
// those cells again.
static void CalculateNameUsers() {
    RecalcRepaintsListedCells = 1;
    RecalcAll(1);
    RecalcRepaintsListedCells = 0;
    RepaintConditionalFormatAreas();
}

void HoldNameChanges() { ++NameChangesHeld; }

void ReleaseNameChanges() {
    if (NameChangesHeld > 0 && --NameChangesHeld == 0 && NameChangesWaiting) {
        NameChangesWaiting = 0;
        CalculateNameUsers();
    }
}

void MarkNameChanged(i32 book, i32 index) {
    Workbook* wb = BookAt(book);
    if (wb == nullptr || index < 0 || index >= wb->names.count || CalculationManual != 0) return;
    // The spread looks the dirty names up by their text: a formula that
    // names another entry of that text (the placeholder a formula typed
    // before the name made, a sheet's own namesake) is found with it.
    wb->names.data[index]->dirty = 1;
    // A change made while formulas are calculated (a function called
    // from a cell) waits for the next calculation: the marks stay.
    if (CalculatedSheets != nullptr || RecalcStackDepth != 0) return;
    if (NameChangesHeld > 0) {
        NameChangesWaiting = 1;
        return;
    }
    CalculateNameUsers();
}

// ---- propagation ----------------------------------------------------------------

i32 AnyDirtyName() {
    for (i32 b = 0; b < OpenWorkbooks.count; ++b)
        for (i32 i = 0; i < OpenWorkbooks.data[b]->names.count; ++i)
            if (OpenWorkbooks.data[b]->names.data[i]->dirty) return 1;
    return 0;
}

// The dirty names of the open workbooks by workbook and text, sorted, so
// that each name a formula names is looked up once: the spread from names
// costs what the formulas' name tokens and the dirty names hold.
struct DirtyNameKey {
    i32 book;
    const char16_t* text;
};
static GrowArray<DirtyNameKey> DirtyNames{};

static i32 DirtyNameBefore(const DirtyNameKey& a, const DirtyNameKey& b) {
    return a.book != b.book ? a.book < b.book : _wcsicmp(a.text, b.text) < 0;
}

// Lists the dirty names; 0 when there is none.
static i32 ListDirtyNames() {
    DirtyNames.count = 0;
    for (i32 b = 0; b < OpenWorkbooks.count; ++b)
        for (i32 i = 0; i < OpenWorkbooks.data[b]->names.count; ++i) {
            const DefinedName* n = OpenWorkbooks.data[b]->names.data[i];
            if (!n->dirty || n->name == nullptr) continue;
            ++RecalcSpreadVisits;
            if (!GrowArrayAppend(&DirtyNames, DirtyNameKey{b, n->name})) {
                // Without the list every name of every workbook stands
                // for a dirty one: the formulas naming any are marked.
                DirtyNames.count = 0;
                return -1;
            }
        }
    std::sort(DirtyNames.data, DirtyNames.data + DirtyNames.count,
              [](const DirtyNameKey& a, const DirtyNameKey& b) { return DirtyNameBefore(a, b) != 0; });
    return DirtyNames.count > 0;
}

static i32 IsDirtyName(void*, i32 book, const char16_t* text) {
    ++RecalcSpreadVisits;
    const DirtyNameKey key{book, text};
    DirtyNameKey* end = DirtyNames.data + DirtyNames.count;
    const DirtyNameKey* at =
        std::lower_bound(DirtyNames.data, end, key,
                         [](const DirtyNameKey& a, const DirtyNameKey& b) { return DirtyNameBefore(a, b) != 0; });
    return at != end && !DirtyNameBefore(key, *at);
}

static i32 AnyName(void*, i32, const char16_t*) { return 1; }

// Whether the formula of book names a listed dirty name (listed: the
// answer of ListDirtyNames).
static i32 RefersToDirtyName(const TokenArray* tokens, i32 book, i32 listed) {
    ++RecalcSpreadVisits;
    return TokensVisitNamedNames(tokens, book, listed > 0 ? IsDirtyName : AnyName, nullptr);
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
static i32 MarkIfRefersToDirtyName(i32 b, i32 s, Cell* c, i32 listed) {
    if (c->calcState < CalcDone || !RefersToDirtyName(CellTokens(c), b, listed)) return 0;
    SetCellCalcNeeded(b, s, c);
    return 1;
}

i32 PropagateCellsToNames() {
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

i32 PropagateNamesToNames() {
    const i32 listed = ListDirtyNames();
    if (listed == 0) return 0;
    return MarkNamesWhere([&](DefinedName* n, i32 b) { return RefersToDirtyName(&n->formula, b, listed); });
}

i32 PropagateNamesToCells() {
    const i32 listed = ListDirtyNames();
    if (listed == 0) return 0;
    i32 changed = 0;
    ForEachWorksheetFormulaCell([&](i32 b, i32 s, Cell* c) { changed |= MarkIfRefersToDirtyName(b, s, c, listed); });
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

i32 PropagateCellsToCells() {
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
i32 PropagateListedCellsToNames() {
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

// PropagateNamesToCells over the formula cells that name a name: those
// the map of name users gives for the dirty names, else all of them.
i32 PropagateNamesToIndexedCells() {
    const i32 listed = ListDirtyNames();
    if (listed == 0) return 0;
    struct Marking {
        i32 listed;
        i32 changed;
    } marking{listed, 0};
    auto mark = [](void* context, u32 dep) {
        Marking* m = static_cast<Marking*>(context);
        const MarkedCell d = RecalcDeps.deps.data[dep];
        if (d.cell != nullptr) m->changed |= MarkIfRefersToDirtyName(d.book, d.sheet, d.cell, m->listed);
    };
    if (listed < 0 || !PrepareNameUsers()) {
        for (i32 i = 0; i < RecalcDeps.nameCells.count; ++i) mark(&marking, RecalcDeps.nameCells.data[i]);
        return marking.changed;
    }
    for (i32 i = 0; i < DirtyNames.count; ++i) ForNameUsers(DirtyNames.data[i].book, DirtyNames.data[i].text, mark, &marking);
    ForUntoldNameUsers(mark, &marking);
#ifndef NDEBUG
    // The cells the map left are those the walk of every cell leaves.
    const i64 visits = RecalcSpreadVisits;
    for (i32 i = 0; i < RecalcDeps.nameCells.count; ++i) {
        const MarkedCell d = RecalcDeps.deps.data[RecalcDeps.nameCells.data[i]];
        assert(d.cell == nullptr || d.cell->calcState < CalcDone || !RefersToDirtyName(CellTokens(d.cell), d.book, listed));
    }
    RecalcSpreadVisits = visits;
#endif
    return marking.changed;
}

// PropagateCellsToCells to its fixed point at once: the dependents of every
// listed cell from *next on are marked (and listed in turn), and the cells
// tested on their precedents are tested against the cells waiting.  The
// spread stops (and *stopped is set) once stopAt cells are listed.
i64 RecalcSpreadVisits = 0;

i32 PropagateListedCellsToCells(i32* next, i64 stopAt, i32* stopped) {
    i32 changed = 0;
    // The cells listed from here on are formula cells of the index.
    const i32 listedBefore = MarkedCells.count;
    // Each listed cell visits every formula that reads it.  Where formulas
    // read areas that hold one another (an array formula over its own
    // column, read by a cell it reads), that is a visit for every pair:
    // past a bound proportional to the index, every calculated formula cell
    // waits instead, which costs one pass and leaves nothing to spread.
    const i64 visitBound = RecalcSpreadVisits + 64 * i64(RecalcDeps.deps.count) + (i64(1) << 20);
    for (;;) {
        while (*next < MarkedCells.count) {
            if (RecalcSpreadVisits > visitBound) {
                MarkCalculatedFormulasNeeded();
                *next = MarkedCells.count;
                return 1;
            }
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
                const i64 index = &d - RecalcDeps.deps.data;
                if (index + 16 < RecalcDeps.deps.count && RecalcDeps.deps.data[index + 16].cell != nullptr)
                    __builtin_prefetch(RecalcDeps.deps.data[index + 16].cell);
                if (index + 8 < RecalcDeps.deps.count && RecalcDeps.deps.data[index + 8].cell != nullptr)
                    __builtin_prefetch(CellDetailOf(RecalcDeps.deps.data[index + 8].cell));
                ++RecalcSpreadVisits;
                if (d.cell->calcState < CalcDone) return;
                SetFormulaCellCalcNeeded(d.book, d.sheet, d.cell);
                changed = 1;
            });
        }
        if (RecalcDeps.liveCells.count == 0) break;
        GrowArray<PendingCell> pending{};
        i32 useList = MarkedCells.count <= MaxPendingList;
        for (i32 k = 0; useList && k < MarkedCells.count; ++k) {
            const MarkedCell& m = MarkedCells.data[k];
            if (m.cell->calcState < CalcDone && CellHasFormulaFast(m.cell) &&
                !GrowArrayAppend(&pending, PendingCell{m.book, m.sheet, m.cell->row, m.cell->column}))
                useList = 0;
        }
        i32 more = 0;
        for (i32 i = 0; i < RecalcDeps.liveCells.count; ++i) {
            const MarkedCell d = RecalcDeps.deps.data[RecalcDeps.liveCells.data[i]];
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
