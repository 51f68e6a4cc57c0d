// The dependency index: for every sheet, the precedent areas of the
// worksheet formulas that lie on it, so that a change finds the cells that
// read it without a look at every formula; its build, its update from the
// log of formula changes, and the scan that lists the formula cells
// waiting and settles each sheet's walk order.  It relies on
// recalc_state.h.
#include "formula/recalc.h"

#include "formula/recalc_depindex.h"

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

// ---- marking ----------------------------------------------------------------

// The formula generation at which a whole walk found no formula cell in any
// open workbook: until a cell gains a formula part there is none to visit,
// so a macro writing constants cell by cell does not walk its sheet each time.
// The walk is trusted only while the open workbooks and their sheets are
// those it saw, so that a sheet or workbook that comes back whole (an undone
// sheet deletion) is walked again.  Cells enter a sheet only as copies
// (StoreCell), which count as new formula parts.
u64 NoFormulaCellsAt = UINT64_MAX;
u64 NoFormulaCellsShape = 0;

u64 OpenBooksShape() {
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

i32 NoFormulaCells() {
    return NoFormulaCellsAt == CellFormulaGeneration && NoFormulaCellsShape == OpenBooksShape();
}

// ---- the dependency index ---------------------------------------------------

static BucketEntry PackBucketEntry(const Area& a, i32 bucket, u32 dep) {
    const i32 base = bucket << BlockShift;
    const u32 first = u32((a.firstRow > base ? a.firstRow : base) - base);
    const u32 last = u32((a.lastRow < base + (1 << BlockShift) - 1 ? a.lastRow : base + (1 << BlockShift) - 1) - base);
    return BucketEntry{dep | first << 28, last | u32(a.firstColumn) << 4 | u32(a.lastColumn) << 18};
}

DependencyIndex RecalcDeps{};
KeptIndexList RecalcKeptList{};

PendingScan RecalcScan{};

// How many times the index was built (for the tests).
i64 DependencyIndexBuilds = 0;

u64 DependencyShape() {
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
        // Single cells side by side in one row or one column, each once:
        // the join gives the area from the first to the last, found without
        // pairing them.
        if (list->count >= 2 && list->count <= MaxJoined) {
            const Area& f = list->data[0].area;
            i32 sameRow = 1, sameColumn = 1, single = 1;
            i32 low = f.firstColumn, high = f.firstColumn, top = f.firstRow, bottom = f.firstRow;
            for (i32 k = 0; k < list->count && single; ++k) {
                const Area& a = list->data[k].area;
                single = a.firstRow == a.lastRow && a.firstColumn == a.lastColumn;
                sameRow &= a.firstRow == f.firstRow;
                sameColumn &= a.firstColumn == f.firstColumn;
                low = std::min(low, a.firstColumn);
                high = std::max(high, a.firstColumn);
                top = std::min(top, a.firstRow);
                bottom = std::max(bottom, a.firstRow);
            }
            // Every place from the first to the last taken.
            auto each = [&](i32 across) {
                u32 taken = 0;
                for (i32 k = 0; k < list->count; ++k)
                    taken |= 1u << (across ? list->data[k].area.firstColumn - low : list->data[k].area.firstRow - top);
                return taken == (1u << list->count) - 1;
            };
            if (single && sameRow && high - low + 1 == list->count && each(1)) {
                visit(slot, Area{f.firstRow, f.firstRow, low, high});
                return;
            }
            if (single && sameColumn && bottom - top + 1 == list->count && each(0)) {
                visit(slot, Area{top, bottom, f.firstColumn, f.firstColumn});
                return;
            }
        }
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

i64 DependencyIndexDrops = 0;

void DropDependencyIndex() {
    ++DependencyIndexDrops;
    RecalcDeps.built = 0;
    RecalcDeps.builtDeps = RecalcDeps.struckDeps = 0;
    GrowArrayClearPlain(&RecalcDeps.deps, 1);
    GrowArrayClearPlain(&RecalcDeps.nameCells, 1);
    GrowArrayClearPlain(&RecalcDeps.liveCells, 1);
    GrowArrayClearPlain(&RecalcDeps.bookSlot, 1);
    GrowArrayClearPlain(&RecalcDeps.slotBucket, 1);
    GrowArrayClearPlain(&RecalcDeps.bucketStart, 1);
    GrowArrayClearPlain(&RecalcDeps.bucketSpan, 1);
    GrowArrayClearPlain(&RecalcDeps.entries, 1);
    GrowArrayClearPlain(&RecalcDeps.tallStart, 1);
    GrowArrayClearPlain(&RecalcDeps.tall, 1);
    GrowArrayClearPlain(&RecalcDeps.tallRunEnd, 1);
    GrowArrayClearPlain(&RecalcDeps.extra, 1);
    GrowArrayClearPlain(&RecalcDeps.extraHeads, 1);
}

static i32 SameDepArea(const DepEntry& a, const DepEntry& b) {
    return a.firstRow == b.firstRow && a.lastRow == b.lastRow && a.firstColumn == b.firstColumn &&
           a.lastColumn == b.lastColumn;
}

// Each tall area's run end: from the back of every slot's list, an area
// the same as the one after it ends where that one's run ends.
static void MarkTallRuns() {
    RecalcDeps.tallRunEnd.count = RecalcDeps.tall.count;
    const DepEntry* tall = RecalcDeps.tall.data;
    u32* end = RecalcDeps.tallRunEnd.data;
    for (i32 slot = 0; slot + 1 < RecalcDeps.tallStart.count; ++slot) {
        const u32 first = RecalcDeps.tallStart.data[slot], last = RecalcDeps.tallStart.data[slot + 1];
        for (u32 i = last; i > first; --i) {
            const u32 k = i - 1;
            end[k] = k + 1 < last && SameDepArea(tall[k], tall[k + 1]) ? end[k + 1] : k + 1;
        }
    }
}

static i32 ResizeZeroed(GrowArray<u32>* a, i64 n) {
    if (n > INT32_MAX - 1 || !GrowArrayReserve(a, i32(n))) return 0;
    a->count = i32(n);
    for (i32 i = 0; i < a->count; ++i) a->data[i] = 0;
    return 1;
}

// Makes the chain heads twice the entries, at least 256; 0 when memory runs
// out.
static i32 RehashExtra() {
    u32 want = 256;
    while (want < u32(RecalcDeps.extra.count) * 2u && want < (1u << 30)) want <<= 1;
    if (u32(RecalcDeps.extraHeads.count) >= want && u32(RecalcDeps.extraHeads.count) >= u32(RecalcDeps.extra.count)) return 1;
    if (!GrowArrayReserve(&RecalcDeps.extraHeads, i32(want))) return 0;
    RecalcDeps.extraHeads.count = i32(want);
    for (u32 i = 0; i < want; ++i) RecalcDeps.extraHeads.data[i] = NoEntry;
    for (i32 i = 0; i < RecalcDeps.extra.count; ++i) {
        ExtraEntry* x = &RecalcDeps.extra.data[i];
        u32* head = &RecalcDeps.extraHeads.data[ExtraHash(x->slot, x->bucket) & (want - 1)];
        x->next = *head;
        *head = u32(i);
    }
    return 1;
}

static i32 AddExtraEntry(const DepEntry& e, u32 slot, u32 bucket) {
    if (RecalcDeps.extra.count >= INT32_MAX / 2 || !GrowArrayAppend(&RecalcDeps.extra, ExtraEntry{e, slot, bucket, NoEntry}))
        return 0;
    if (u32(RecalcDeps.extraHeads.count) < u32(RecalcDeps.extra.count)) return RehashExtra();
    const u32 mask = u32(RecalcDeps.extraHeads.count) - 1;
    u32* head = &RecalcDeps.extraHeads.data[ExtraHash(slot, bucket) & mask];
    RecalcDeps.extra.data[RecalcDeps.extra.count - 1].next = *head;
    *head = u32(RecalcDeps.extra.count - 1);
    return 1;
}

// Lists formula cell d (its name and live kinds, its areas in the hashed
// buckets) as the index's newest; 0 when memory runs out.
static i32 AddDependent(const MarkedCell& d) {
    const u32 index = u32(RecalcDeps.deps.count);
    if (index >= 0x7FFFFFFFu || !GrowArrayAppend(&RecalcDeps.deps, d)) return 0;
    CellDetailOf(d.cell)->formula.dependencySlot = index;
    if (TokensNameAName(CellTokens(d.cell)) && !GrowArrayAppend(&RecalcDeps.nameCells, index)) return 0;
    if (IsLiveCell(d)) return GrowArrayAppend(&RecalcDeps.liveCells, index);
    i32 ok = 1;
    ForIndexedPrecedents(d, RecalcDeps.bookSlot, [&](i32 slot, const Area& a) {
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
    if (RecalcDeps.deps.data[index].cell == nullptr) return;
    RecalcDeps.deps.data[index].cell = nullptr;
    ++RecalcDeps.struckDeps;
}

// The list holds exactly the cells waiting, in order, once each, while its
// count and the count of evaluations stand still since a scan or a
// compaction made it so.
static i32 ExactCount = -1;
static u64 ExactEvaluations = 0;

void NoteListExact() {
    ExactCount = MarkedCells.count;
    ExactEvaluations = EvaluationCount;
}

i32 ListExact() { return MarkedCells.count == ExactCount && EvaluationCount == ExactEvaluations; }

// The look at one formula cell of a scan of them all: counted, listed when
// it waits, noted when volatile; 0 when memory runs out.
static i32 ScanOneCell(i32 b, i32 s, Cell* c) {
    ++RecalcScan.formulaCells;
    if (c->calcState < CalcDone && !GrowArrayAppend(&MarkedCells, MarkedCell{b, s, c})) return 0;
    if (CellDetailOf(c)->formula.isVolatile && !GrowArrayAppend(&RecalcScan.volatileCells, MarkedCell{b, s, c})) return 0;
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

i32 SheetWalkOrder(const SheetGrid* g) { return g != nullptr && g->calcByColumns ? WalkByColumns : WalkByRows; }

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
PagePrefault RecalcListAhead{};
static i32 ListAheadCapacity = -1;

// ScanOneCell for a scan of every formula cell, which settles each sheet's
// walk order on the way.
i32 ScanWholeCell(i32 b, i32 s, Cell* c) {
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
        StopPagePrefault(&RecalcListAhead);
        StartPagePrefault(&RecalcListAhead, MarkedCells.data + MarkedCells.count,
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
i32 StartScan() {
    RecalcScan.valid = 0;
    MarkedCells.count = 0;
    RecalcScan.volatileCells.count = 0;
    RecalcScan.formulaCells = 0;
    StopPagePrefault(&RecalcListAhead);
    ListAheadCapacity = -1;
    OrderTally.book = OrderTally.sheet = -1;
    if (OrderTally.columnCounts.count != MaxColumn + 1 && !ResizeZeroed(&OrderTally.columnCounts, MaxColumn + 1))
        return 0;
    FinishSheetOrder(&OrderTally);
    return 1;
}

void FinishScan() {
    StopPagePrefault(&RecalcListAhead);
    FinishSheetOrder(&OrderTally);
    RecalcScan.generation = CellDependencyGeneration;
    RecalcScan.shape = DependencyShape();
    RecalcScan.valid = 1;
    NoteListExact();
}

void FreeIndexBuild(IndexBuild* build) {
    GrowArrayClearPlain(&build->deps, 1);
    GrowArrayClearPlain(&build->nameCells, 1);
    GrowArrayClearPlain(&build->liveCells, 1);
    GrowArrayClearPlain(&build->bookSlot, 1);
    GrowArrayClearPlain(&build->tallCounts, 1);
    GrowArrayClearPlain(&build->slotBuckets, 1);
    GrowArrayClearPlain(&build->parts, 1);
    build->ok = 0;
}

// Starts build number of the index over the open workbooks as they are; 0
// when memory runs out.
static i32 StartNumberedBuild(IndexBuild* build, i64 number) {
    *build = IndexBuild{};
    build->number = number;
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

i32 StartIndexBuild(IndexBuild* build) { return StartNumberedBuild(build, ++DependencyIndexBuilds); }

void DropKeptIndexList() {
    RecalcKeptList.valid = 0;
    GrowArrayClearPlain(&RecalcKeptList.deps, 1);
}

void KeepIndexList(GrowArray<MarkedCell>* list, i64 number, u64 generation, u64 shape, i32 arithmetic) {
    DropKeptIndexList();
    GrowArraySwap(&RecalcKeptList.deps, list);
    RecalcKeptList.valid = 1;
    RecalcKeptList.arithmetic = arithmetic;
    RecalcKeptList.number = number;
    RecalcKeptList.generation = generation;
    RecalcKeptList.shape = shape;
}

// Lists the areas of formula cell d, the build's dependent number index
// (its name and live kinds, its indexed precedents).  arithmetic: the cell's
// formula is known to be arithmetic on numbers and cells only (it names no
// name).
void CollectDependent(IndexBuild* build, const MarkedCell& d, u32 index, i32 arithmetic) {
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
i32 FinishIndexBuild(IndexBuild* build, u64 generation, u64 shape, i32 startLog) {
    DropDependencyIndex();
    const i32 slots = build->slots;
    if (!build->ok || build->deps.count >= i32(MaxBucketDeps) || !ResizeZeroed(&RecalcDeps.slotBucket, slots + 1)) {
        FreeIndexBuild(build);
        DropDependencyIndex();
        return 0;
    }
    GrowArraySwap(&RecalcDeps.deps, &build->deps);
    // The list the scan made grew by half each time: the index keeps only
    // what it holds.
    if (RecalcDeps.deps.capacity - RecalcDeps.deps.count > 4096) GrowArrayShrinkToCount(&RecalcDeps.deps);
    GrowArraySwap(&RecalcDeps.nameCells, &build->nameCells);
    GrowArraySwap(&RecalcDeps.liveCells, &build->liveCells);
    GrowArraySwap(&RecalcDeps.bookSlot, &build->bookSlot);
    GrowArraySwap(&RecalcDeps.tallStart, &build->tallCounts);
    i64 buckets = 0;
    for (i32 slot = 0; slot < slots; ++slot) {
        RecalcDeps.slotBucket.data[slot] = u32(buckets);
        buckets += build->slotBuckets.data[slot];
    }
    RecalcDeps.slotBucket.data[slots] = u32(buckets);
    if (!ResizeZeroed(&RecalcDeps.bucketStart, buckets + 1)) {
        FreeIndexBuild(build);
        DropDependencyIndex();
        return 0;
    }
    // The count of areas in each bucket, then each bucket's start.
    u32* start = RecalcDeps.bucketStart.data;
    for (i32 i = 0; i < build->parts.count; ++i) {
        const IndexPart& p = build->parts.data[i];
        i32 f, l;
        if (!BucketsOf(p.AreaOf(), &f, &l)) continue;
        u32* n = start + RecalcDeps.slotBucket.data[p.Slot()];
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
        u32 n = RecalcDeps.tallStart.data[i];
        RecalcDeps.tallStart.data[i] = u32(tallSum);
        tallSum += n;
    }
    if (sum > INT32_MAX || tallSum > INT32_MAX || !GrowArrayReserve(&RecalcDeps.entries, i32(sum)) ||
        !GrowArrayReserve(&RecalcDeps.tall, i32(tallSum)) || !GrowArrayReserve(&RecalcDeps.tallRunEnd, i32(tallSum))) {
        FreeIndexBuild(build);
        DropDependencyIndex();
        return 0;
    }
    RecalcDeps.entries.count = i32(sum);
    RecalcDeps.tall.count = i32(tallSum);
    // Placed at the start of each bucket's room, moving the starts on; then
    // the starts are put back.
    for (i32 i = 0; i < build->parts.count; ++i) {
        const IndexPart& p = build->parts.data[i];
        const Area a = p.AreaOf();
        i32 f, l;
        if (!BucketsOf(a, &f, &l)) {
            RecalcDeps.tall.data[RecalcDeps.tallStart.data[p.Slot()]++] =
                DepEntry{a.firstRow, a.lastRow, u16(a.firstColumn), u16(a.lastColumn), p.dep};
            continue;
        }
        u32* s = start + RecalcDeps.slotBucket.data[p.Slot()];
        for (i32 k = f; k <= l; ++k) RecalcDeps.entries.data[s[k]++] = PackBucketEntry(a, k, p.dep);
    }
    FreeIndexBuild(build);
    for (i64 i = buckets; i > 0; --i) start[i] = start[i - 1];
    start[0] = 0;
    // Each bucket's entries in the order of their first rows, with the
    // tallest area's height, so that a look for a few rows skips the
    // entries that end before them and stops at those that start after.
    if (!GrowArrayReserve(&RecalcDeps.bucketSpan, i32(buckets))) {
        DropDependencyIndex();
        return 0;
    }
    RecalcDeps.bucketSpan.count = i32(buckets);
    for (i64 k = 0; k < buckets; ++k) {
        BucketEntry* b = RecalcDeps.entries.data + start[k];
        BucketEntry* e = RecalcDeps.entries.data + start[k + 1];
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
        RecalcDeps.bucketSpan.data[k] = u8(span);
    }
    for (i32 i = slots; i > 0; --i) RecalcDeps.tallStart.data[i] = RecalcDeps.tallStart.data[i - 1];
    RecalcDeps.tallStart.data[0] = 0;
    MarkTallRuns();
    RecalcDeps.builtDeps = RecalcDeps.deps.count;
    RecalcDeps.generation = generation;
    RecalcDeps.shape = shape;
    RecalcDeps.built = 1;
    if (startLog) StartFormulaChangeLog();
    return 1;
}

// Makes the index from the kept list when it stands for generation at (the
// present one, or the start of the open log of formula changes, whose
// struck cells are left out: they may be gone); the list is given up
// either way.  1 when the index was made.
static i32 BuildFromKeptList(u64 at) {
    if (!RecalcKeptList.valid) return 0;
    GrowArray<MarkedCell> deps{};
    GrowArraySwap(&deps, &RecalcKeptList.deps);
    RecalcKeptList.valid = 0;
    const u64 shape = DependencyShape();
    const FormulaChangeLog* log = &FormulaChanges;
    const i32 now = at == CellDependencyGeneration;
    i32 made = 0;
    IndexBuild build{};
    if (RecalcKeptList.generation == at && RecalcKeptList.shape == shape &&
        (now || (log->open && log->from == at && log->to == CellDependencyGeneration)) &&
        StartNumberedBuild(&build, RecalcKeptList.number)) {
        i32 struck = 0;
        for (i32 i = 0; !now && i < log->old.count; ++i) {
            const FormulaChangeOld& o = log->old.data[i];
            if (o.slot < u32(deps.count) && deps.data[o.slot].cell == o.cell) {
                deps.data[o.slot].cell = nullptr;
                ++struck;
            }
        }
        if (!GrowArrayReserve(&build.parts, deps.count)) build.ok = 0;
        // The cells a few places on are fetched ahead, as the calculation
        // did: the cells are read at the pace of memory.
        for (i32 i = 0; i < deps.count && build.ok; ++i) {
            if (i + 32 < deps.count && deps.data[i + 32].cell != nullptr) __builtin_prefetch(deps.data[i + 32].cell);
            if (i + 16 < deps.count && deps.data[i + 16].cell != nullptr) PrefetchFormulaPart(deps.data[i + 16].cell);
            if (i + 8 < deps.count && deps.data[i + 8].cell != nullptr) PrefetchFormulaLists(deps.data[i + 8].cell);
            if (deps.data[i].cell != nullptr) CollectDependent(&build, deps.data[i], u32(i), RecalcKeptList.arithmetic);
        }
        GrowArraySwap(&build.deps, &deps);
        made = FinishIndexBuild(&build, at, shape, 0);
        if (made) RecalcDeps.struckDeps = struck;
    }
    FreeIndexBuild(&build);
    GrowArrayClearPlain(&deps, 1);
    return made;
}

// Builds the index from every formula cell; with scanToo the walk over the
// formula cells makes the pending list as well (ScanPendingCells).
static i32 BuildDependencyIndex(i32 scanToo) {
    DropDependencyIndex();
    DropKeptIndexList();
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
    StopPagePrefault(&RecalcListAhead);
    if (scanToo && build.ok && scanned) FinishScan();
    if (!scanned) build.ok = 0;
    return FinishIndexBuild(&build, CellDependencyGeneration, DependencyShape(), 1);
}

// Whether a cell is being calculated or a recalculation runs inside
// another: the lists the calculation walks must then stay as they are.
i32 InCalculation() { return RecalcStackDepth != 0 || RecalcAllDepth > 1; }

static i32 SortedHas(const std::vector<const Cell*>& sorted, const Cell* c) {
    return std::binary_search(sorted.begin(), sorted.end(), c);
}

// Takes in the logged formula changes: the formula cells the logged areas
// held are struck out of the index and of the scan's lists, those they hold
// now are added.  Returns 1 when the index or the scan (those at the log's
// start) are current afterwards.
i32 ApplyFormulaChanges() {
    FormulaChangeLog* log = &FormulaChanges;
    if (!log->open || log->to != CellDependencyGeneration || InCalculation()) return 0;
    const u64 shape = DependencyShape();
    // A kept list of the log's start is made the index the log updates.
    if (RecalcKeptList.valid && RecalcKeptList.generation != CellDependencyGeneration) BuildFromKeptList(log->from);
    i32 index = RecalcDeps.built && RecalcDeps.generation == log->from && RecalcDeps.shape == shape;
    const i32 scan = RecalcScan.valid && RecalcScan.generation == log->from && RecalcScan.shape == shape;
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
            if (o.slot < u32(RecalcDeps.deps.count) && RecalcDeps.deps.data[o.slot].cell == o.cell) StrikeDependent(o.slot);
        }
        for (const MarkedCell& d : now) {
            const u32 slot = CellDetailOf(d.cell)->formula.dependencySlot;
            if (slot < u32(RecalcDeps.deps.count) && RecalcDeps.deps.data[slot].cell == d.cell) StrikeDependent(slot);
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
        for (i32 i = 0; i < RecalcScan.volatileCells.count; ++i)
            if (!SortedHas(touched, RecalcScan.volatileCells.data[i].cell))
                RecalcScan.volatileCells.data[kept++] = RecalcScan.volatileCells.data[i];
        RecalcScan.volatileCells.count = kept;
        // Counted once more each: an upper bound, which only lets the
        // marking run where it might have been skipped.
        for (const MarkedCell& d : now)
            if (!ScanOneCell(d.book, d.sheet, d.cell)) scanOk = 0;
    } else {
        for (const MarkedCell& d : now)
            if (d.cell->calcState < CalcDone) GrowArrayAppend(&MarkedCells, d);
    }
    if (index) RecalcDeps.generation = CellDependencyGeneration;
    if (scanOk)
        RecalcScan.generation = CellDependencyGeneration;
    else
        RecalcScan.valid = 0;
    StartFormulaChangeLog();
    // An index grown by half again over what it was built with is built anew.
    if (index && i64(RecalcDeps.struckDeps) + (RecalcDeps.deps.count - RecalcDeps.builtDeps) > i64(RecalcDeps.builtDeps) / 2 + 65536)
        DropDependencyIndex();
    return (index && RecalcDeps.built) || scanOk;
}

i32 DependencyIndexWaiting() { return RecalcKeptList.valid && !InCalculation(); }

void MakeWaitingDependencyIndex() {
    if (!DependencyIndexWaiting()) return;
    if (RecalcKeptList.generation == CellDependencyGeneration)
        BuildFromKeptList(CellDependencyGeneration);
    else
        ApplyFormulaChanges();
    // A list no change could take any more is given up, as a change would.
    if (RecalcKeptList.valid) DropKeptIndexList();
}

i64 DependencyIndexBytes() {
    auto bytes = [](const auto& a) { return i64(a.capacity) * i64(sizeof(*a.data)); };
    return bytes(RecalcDeps.deps) + bytes(RecalcDeps.nameCells) + bytes(RecalcDeps.liveCells) + bytes(RecalcDeps.bookSlot) +
           bytes(RecalcDeps.slotBucket) + bytes(RecalcDeps.bucketStart) + bytes(RecalcDeps.bucketSpan) + bytes(RecalcDeps.entries) +
           bytes(RecalcDeps.tallStart) + bytes(RecalcDeps.tall) + bytes(RecalcDeps.tallRunEnd) + bytes(RecalcDeps.extra) + bytes(RecalcDeps.extraHeads) +
           bytes(RecalcKeptList.deps);
}

// Whether the index is current: taken up to date from the log, else built
// (with the pending list when no recalculation runs).  0 when the callers
// scan.
i32 DependencyIndexReady() {
    const u64 shape = DependencyShape();
    if (RecalcDeps.built && RecalcDeps.generation == CellDependencyGeneration && RecalcDeps.shape == shape) return 1;
    if (RecalcKeptList.valid && RecalcKeptList.generation == CellDependencyGeneration && BuildFromKeptList(CellDependencyGeneration))
        return 1;
    ApplyFormulaChanges();
    if (RecalcDeps.built && RecalcDeps.generation == CellDependencyGeneration && RecalcDeps.shape == shape) return 1;
    return BuildDependencyIndex(!InCalculation());
}
