// What the dependency index gives the marking and the whole recalculation
// (recalc_marks.cpp and recalc_all.cpp): the walks over every formula cell,
// the index of which formula cells read which areas with its build, and
// the scan that lists the formula cells waiting.  recalc_depindex.cpp
// defines them; it relies on recalc_state.h for the walk order and the
// state of the calculation.
#pragma once

#include <algorithm>

#include "formula/recalc_state.h"
#include "platform/largepages.h"

// Visits the formula cells of every worksheet of every open workbook whose
// state passes the filter (tested first, so that cells of other states cost
// no look at their formula part).  A visitor returning 0 ends the walk.
constexpr u32 AnyState = 0xF, PendingStates = 0x3, CalculatedStates = 0xC;

i32 NoFormulaCells();
u64 OpenBooksShape();
extern u64 NoFormulaCellsAt;
extern u64 NoFormulaCellsShape;

template <class Visit> void ForEachFormulaCell(u32 states, Visit visit) {
    if (NoFormulaCells()) return;
    const u64 generation = CellFormulaGeneration;
    bool any = false;
    for (i32 b = 0; b < OpenWorkbooks.count; ++b) {
        Workbook* wb = OpenWorkbooks.data[b];
        for (i32 s = 0; s < wb->sheets.count; ++s) {
            if (!IsWorksheet(wb->sheets.data[s])) continue;
            SheetGrid* g = SheetGridOf(wb->sheets.data[s]);
            if (g == nullptr) continue;
            Cell* const* cells = g->cells.data;
            const i32 n = g->cells.count;
            for (i32 i = 0; i < n; ++i) {
                // The records a few places on, and the formula parts of
                // those nearer (the part with its precedents after it), are
                // fetched ahead: the walk runs at the pace of memory.
                if (i + 32 < n) __builtin_prefetch(cells[i + 32]);
                if (i + 12 < n) PrefetchFormulaPart(cells[i + 12]);
                Cell* c = cells[i];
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

template <class Visit> void ForEachWorksheetFormulaCell(Visit visit) {
    ForEachFormulaCell(AnyState, [&](i32 b, i32 s, Cell* c) {
        visit(b, s, c);
        return 1;
    });
}

inline i32 AreasOverlap(const Area* a, const Area* b) {
    return a->firstRow <= b->lastRow && a->lastRow >= b->firstRow && a->firstColumn <= b->lastColumn &&
           a->lastColumn >= b->firstColumn;
}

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

// Whether the entry of the bucket whose first row is base overlaps a; the
// formula cell's index when it does.
inline i32 BucketEntryOverlaps(const BucketEntry& e, i32 base, const Area* a) {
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
    // Per tall area: the end of the run of areas next to it in its slot's
    // list that are the same area (the cells of one array formula, a
    // formula filled down over one range), so that a look that misses the
    // area passes the whole run at once.
    GrowArray<u32> tallRunEnd;
    GrowArray<ExtraEntry> extra;
    GrowArray<u32> extraHeads; // a power of two of chain heads
};

struct PendingScan {
    i32 valid;
    u64 generation;
    u64 shape;
    i64 formulaCells;
    GrowArray<MarkedCell> volatileCells;
};

inline u32 ExtraHash(u32 slot, u32 bucket) {
    return (slot * 0x9E3779B1u) ^ (bucket * 0x85EBCA77u) ^ ((bucket >> 16) * 0xC2B2AE3Du);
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
inline i32 PackIndexPart(u32 dep, i32 slot, const Area& a, IndexPart* out) {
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

// The list of every formula cell that a whole calculation walked, in its
// order, kept in place of the index: only a change needs the index, so the
// whole calculation (the one after an open, say) leaves its build to the
// first marking that asks for it, which then reads the areas of the listed
// cells without a look at every cell of every sheet.  Each listed cell's
// dependencySlot is its place in the list.  Trusted while the generation
// and the shape stand still, or, through the log of formula changes that
// starts at its generation, with the cells the log names left out.
struct KeptIndexList {
    i32 valid;
    i32 arithmetic; // every listed formula was calculated as arithmetic only
    i64 number;     // the build it stands for (DependencyIndexBuilds)
    u64 generation;
    u64 shape;
    GrowArray<MarkedCell> deps;
};

extern DependencyIndex RecalcDeps;
// Counts the index's drops: its lists are made anew after one.
extern i64 DependencyIndexDrops;
extern KeptIndexList RecalcKeptList;
extern PendingScan RecalcScan;
extern PagePrefault RecalcListAhead;

u64 DependencyShape();
void DropDependencyIndex();
i32 InCalculation();
i32 ApplyFormulaChanges();
i32 DependencyIndexReady();
void NoteListExact();
i32 ListExact();
i32 SheetWalkOrder(const SheetGrid* g);
i32 ScanWholeCell(i32 b, i32 s, Cell* c);
i32 StartScan();
void FinishScan();
i32 StartIndexBuild(IndexBuild* build);
void CollectDependent(IndexBuild* build, const MarkedCell& d, u32 index, i32 arithmetic);
// startLog: the log of formula changes starts afresh at the build.
i32 FinishIndexBuild(IndexBuild* build, u64 generation, u64 shape, i32 startLog);
void FreeIndexBuild(IndexBuild* build);
// Keeps list (swapped in; list is left empty) as the kept list of build
// number for generation and shape.
void KeepIndexList(GrowArray<MarkedCell>* list, i64 number, u64 generation, u64 shape, i32 arithmetic);
void DropKeptIndexList();

inline i32 EntryOverlaps(const DepEntry& e, const Area* a) {
    return e.firstRow <= a->lastRow && e.lastRow >= a->firstRow && e.firstColumn <= a->lastColumn &&
           e.lastColumn >= a->firstColumn;
}

// Visits the indexed formula cells with a precedent on (book, sheet) that
// overlaps a (a cell may be visited more than once).
template <class Visit> void ForIndexedDependents(i32 book, i32 sheet, const Area* a, Visit visit) {
    if (book < 0 || book >= RecalcDeps.bookSlot.count || sheet < 0) return;
    const i32 slot = RecalcDeps.bookSlot.data[book] + sheet;
    const i32 next = book + 1 < RecalcDeps.bookSlot.count ? RecalcDeps.bookSlot.data[book + 1] : RecalcDeps.slotBucket.count - 1;
    if (slot >= next) return;
    auto take = [&](const DepEntry& e) {
        if (!EntryOverlaps(e, a)) return;
        const MarkedCell& d = RecalcDeps.deps.data[e.dep];
        if (d.cell != nullptr) visit(d);
    };
    const u32 first = RecalcDeps.slotBucket.data[slot], count = RecalcDeps.slotBucket.data[slot + 1] - first;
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
        const i32 low = a->firstRow - base - i32(RecalcDeps.bucketSpan.data[first + u32(k)]);
        u32 i = RecalcDeps.bucketStart.data[first + u32(k)];
        const u32 e = RecalcDeps.bucketStart.data[first + u32(k) + 1];
        if (low > 0)
            i = u32(std::lower_bound(RecalcDeps.entries.data + i, RecalcDeps.entries.data + e, u32(low),
                                     [](const BucketEntry& x, u32 r) { return x.depAndFirst >> 28 < r; }) -
                    RecalcDeps.entries.data);
        for (; i < e; ++i) {
            const BucketEntry& x = RecalcDeps.entries.data[i];
            if (x.depAndFirst >> 28 > top) break;
            if (!BucketEntryOverlaps(x, base, a)) continue;
            const MarkedCell& d = RecalcDeps.deps.data[x.depAndFirst & (MaxBucketDeps - 1)];
            if (d.cell != nullptr) visit(d);
        }
    }
    for (u32 i = RecalcDeps.tallStart.data[slot], e = RecalcDeps.tallStart.data[slot + 1]; i < e;) {
        if (!EntryOverlaps(RecalcDeps.tall.data[i], a)) {
            i = RecalcDeps.tallRunEnd.data[i];
            continue;
        }
        take(RecalcDeps.tall.data[i]);
        ++i;
    }
    if (RecalcDeps.extra.count == 0) return;
    // The areas of the formulas stored since the build: bucket by bucket,
    // or all of them when that is fewer.
    if (i64(lastAll) - f + 2 > RecalcDeps.extra.count) {
        for (i32 i = 0; i < RecalcDeps.extra.count; ++i)
            if (RecalcDeps.extra.data[i].slot == u32(slot)) take(RecalcDeps.extra.data[i].e);
        return;
    }
    const u32 mask = u32(RecalcDeps.extraHeads.count) - 1;
    auto chain = [&](u32 bucket) {
        for (u32 i = RecalcDeps.extraHeads.data[ExtraHash(u32(slot), bucket) & mask]; i != NoEntry;
             i = RecalcDeps.extra.data[i].next) {
            const ExtraEntry& x = RecalcDeps.extra.data[i];
            if (x.slot == u32(slot) && x.bucket == bucket) take(x.e);
        }
    };
    for (i32 k = f; k <= lastAll; ++k) chain(u32(k));
    chain(TallBucket);
}
