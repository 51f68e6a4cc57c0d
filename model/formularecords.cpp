// Record families of the formula-bearing records.
#include "model/formularecords.h"

#include <atomic>
#include <unordered_map>
#include <vector>

#include "foundation/memory.h"

namespace {

// Counts every change of an array formula record that a list's index
// cannot see from the list itself: records made, copied, cleared or freed,
// and areas moved in place.
std::atomic<u64> ArrayFormulaChanges{0};

void NoteChange() { ArrayFormulaChanges.fetch_add(1, std::memory_order_relaxed); }

} // namespace

void NoteArrayFormulaAreasMoved() { NoteChange(); }

ArrayFormula* NewArrayFormula() {
    NoteChange();
    ArrayFormula* f = nullptr;
    AllocZeroed(&f, sizeof(ArrayFormula));
    return f;
}

void FreeArrayFormula(ArrayFormula** slot) {
    if (*slot == nullptr) return;
    ClearArrayFormula(*slot);
    FreeBlock(slot);
}

void ClearArrayFormula(ArrayFormula* f) {
    if (f == nullptr) return;
    NoteChange();
    ClearArea(&f->area);
    InitTokenArray(&f->formula);
}

void CopyArrayFormula(ArrayFormula* dst, const ArrayFormula* src) {
    if (src == nullptr) return;
    NoteChange();
    dst->area = src->area;
    CopyTokenArray(&dst->formula, &src->formula);
}

namespace {

// A sheet may hold thousands of array formulas, and every formula cell of
// a calculation or an open asks whether it lies in one: a list of more
// than a few is looked up through an index of its areas by blocks of
// cells.  An area over many blocks stays in a short list of its own.
constexpr i32 LinearLookupCount = 16;
constexpr i32 BlockShift = 4;           // blocks of 16 x 16 cells
constexpr i64 MostBlocksPerArea = 16;   // a larger area is looked at apart

u64 BlockKey(i32 row, i32 col) { return (u64(u32(row) >> BlockShift) << 16) | (u32(col) >> BlockShift); }

struct AreaIndex {
    const ArrayFormulaArray* list = nullptr;
    i32 count = 0;
    u64 changes = 0;
    std::unordered_multimap<u64, i32> blocks;
    std::vector<i32> wide;

    void Add(i32 i) {
        const Area& a = list->data[i]->area;
        if (a.firstRow < 0 || a.firstColumn < 0 || a.lastRow < a.firstRow || a.lastColumn < a.firstColumn) {
            wide.push_back(i);
            return;
        }
        const i64 r0 = a.firstRow >> BlockShift, r1 = a.lastRow >> BlockShift;
        const i64 c0 = a.firstColumn >> BlockShift, c1 = a.lastColumn >> BlockShift;
        if ((r1 - r0 + 1) * (c1 - c0 + 1) > MostBlocksPerArea) {
            wide.push_back(i);
            return;
        }
        for (i64 r = r0; r <= r1; ++r)
            for (i64 c = c0; c <= c1; ++c) blocks.emplace((u64(r) << 16) | u64(c), i);
    }
    void Build(const ArrayFormulaArray* l, u64 now) {
        list = l;
        count = 0;
        changes = now;
        blocks.clear();
        wide.clear();
        Extend(now);
    }
    // Takes the records appended since the index was made.
    void Extend(u64 now) {
        for (i32 i = count; i < list->count; ++i) Add(i);
        count = list->count;
        changes = now;
    }
    ArrayFormula* Find(i32 row, i32 col) const {
        i32 best = -1;
        auto [from, to] = blocks.equal_range(BlockKey(row, col));
        for (auto it = from; it != to; ++it)
            if ((best < 0 || it->second < best) && AreaContainsCell(&list->data[it->second]->area, row, col))
                best = it->second;
        for (i32 i : wide)
            if ((best < 0 || i < best) && AreaContainsCell(&list->data[i]->area, row, col)) best = i;
        return best >= 0 ? list->data[best] : nullptr;
    }
};

// The indexes of the lists looked up last, per thread (the readers scan on
// several).
constexpr i32 KeptIndexes = 4;
thread_local AreaIndex Indexes[KeptIndexes];
thread_local i32 NextIndex = 0;

} // namespace

ArrayFormula* ArrayFormulaArrayFindCell(const ArrayFormulaArray* list, i32 row, i32 col) {
    if (list->count <= LinearLookupCount) {
        for (i32 i = 0; i < list->count; ++i)
            if (AreaContainsCell(&list->data[i]->area, row, col)) return list->data[i];
        return nullptr;
    }
    const u64 now = ArrayFormulaChanges.load(std::memory_order_relaxed);
    for (AreaIndex& x : Indexes) {
        if (x.list != list) continue;
        if (x.changes == now && x.count == list->count) return x.Find(row, col);
        // Records only appended (one made for each, nothing else changed):
        // the index takes the new ones; anything else builds it again.
        if (list->count > x.count && now - x.changes == u64(list->count - x.count))
            x.Extend(now);
        else
            x.Build(list, now);
        return x.Find(row, col);
    }
    AreaIndex& x = Indexes[NextIndex];
    NextIndex = (NextIndex + 1) % KeptIndexes;
    x.Build(list, now);
    return x.Find(row, col);
}

ArrayFormula* ArrayFormulaArrayFindAnchor(const ArrayFormulaArray* list, i32 row, i32 col) {
    for (i32 i = 0; i < list->count; ++i) {
        const Area* a = &list->data[i]->area;
        if (a->firstRow == row && a->firstColumn == col) return list->data[i];
    }
    return nullptr;
}

PrecedentRef* NewPrecedentRef() {
    PrecedentRef* p = nullptr;
    AllocZeroed(&p, sizeof(PrecedentRef));
    return p;
}

void FreePrecedentRef(PrecedentRef** slot) { FreeBlock(slot); }

void ClearPrecedentRef(PrecedentRef* p) {
    if (p == nullptr) return;
    p->externSheet = 0;
    ClearArea(&p->area);
}

void CopyPrecedentRef(PrecedentRef* dst, const PrecedentRef* src) {
    if (src != nullptr) *dst = *src;
}

i32 PrecedentRefArrayAddUnique(PrecedentRefArray* list, const PrecedentRef* ref) {
    for (i32 i = 0; i < list->count; ++i) {
        const PrecedentRef* p = &list->data[i];
        if (p->externSheet == ref->externSheet && AreasEqual(&p->area, &ref->area)) return 1;
    }
    return PrecedentRefArrayAppend(list, *ref) != 0;
}

void ClearCellFormula(CellFormula* f) {
    if (f == nullptr) return;
    f->isVolatile = 0;
    if (f->packed) {
        // The storage is the holder's: only forgotten.
        f->tokens = TokenArray{};
        f->precedents = PrecedentRefArray{};
        f->packed = 0;
        return;
    }
    InitTokenArray(&f->tokens);
    PrecedentRefArrayClear(&f->precedents, 1);
}

void CopyCellFormula(CellFormula* dst, const CellFormula* src) {
    if (src == nullptr) return;
    if (dst->packed) ClearCellFormula(dst);
    CopyTokenArray(&dst->tokens, &src->tokens);
    dst->isVolatile = src->isVolatile;
    PrecedentRefArrayCopy(&dst->precedents, &src->precedents);
}

void ClearInputRequest(InputRequest* r) {
    if (r == nullptr) return;
    FreeBlock(&r->prompt);
    FreeBlock(&r->title);
    FreeBlock(&r->defaultText);
    r->type = 0;
    ClearValue(&r->result);
}
