// Record families of the workbook model's small records.
#include "model/smallrecords.h"

#include <cstring>

#include "foundation/memory.h"

// Zeroed bytes are all the construction there is: no constructor runs, so a type made here must be
// valid and empty when every byte is zero. r starts null, so null is what callers get if
// AllocZeroed stores no block.
template <class T> static T* NewZeroed() {
    T* r = nullptr;
    AllocZeroed(&r, sizeof(T));
    return r;
}

// A null *slot is a no-op, but slot itself must not be null. The clear function runs first, while
// the record can still be reached.
template <class T> static void FreeCleared(T** slot, void (*clear)(T*)) {
    if (*slot == nullptr) return;
    clear(*slot);
    FreeBlock(slot);
}

CachedSector* NewCachedSector() { return NewZeroed<CachedSector>(); }
void ClearCachedSector(CachedSector* s) {
    if (s != nullptr) memset(s, 0, sizeof *s);
}
void FreeCachedSector(CachedSector** slot) { FreeCleared(slot, ClearCachedSector); }

CachedSectorArray* NewCachedSectorArray(i32 initialCapacity) {
    CachedSectorArray* a = NewZeroed<CachedSectorArray>();
    if (a != nullptr && initialCapacity > 0) CachedSectorArrayReserve(a, initialCapacity);
    return a;
}

void FreeCachedSectorArray(CachedSectorArray** a) {
    if (*a == nullptr) return;
    // The elements go before the block that holds the array's own fields, since nothing could
    // reach them afterwards.
    CachedSectorArrayClear(*a, 1);
    FreeBlock(a);
}

void ClearAdvancedFilterRanges(AdvancedFilterRanges* r) {
    if (r != nullptr) *r = AdvancedFilterRanges{};
}

SharedFormula* NewSharedFormula() { return NewZeroed<SharedFormula>(); }
void ClearSharedFormula(SharedFormula* f) {
    if (f == nullptr) return;
    f->anchorRow = 0;
    f->anchorColumn = 0;
    InitTokenArray(&f->tokens);
}
void FreeSharedFormula(SharedFormula** slot) { FreeCleared(slot, ClearSharedFormula); }

ShapeHandle* NewShapeHandle() { return NewZeroed<ShapeHandle>(); }
void ClearShapeHandle(ShapeHandle* h) {
    if (h != nullptr) *h = ShapeHandle{};
}
void FreeShapeHandle(ShapeHandle** slot) { FreeCleared(slot, ClearShapeHandle); }

void ClearPointPair(WordPair* p) { ClearWordPair(p); }

SortItem* NewSortItem() { return NewZeroed<SortItem>(); }
void ClearSortItem(SortItem* s) {
    // key is borrowed, so it is dropped here and not freed.
    if (s != nullptr) *s = SortItem{};
}
void FreeSortItem(SortItem** slot) { FreeCleared(slot, ClearSortItem); }

RecalcStackEntry* NewRecalcStackEntry() { return NewZeroed<RecalcStackEntry>(); }
void ClearRecalcStackEntry(RecalcStackEntry* e) {
    if (e != nullptr) *e = RecalcStackEntry{};
}
void FreeRecalcStackEntry(RecalcStackEntry** slot) { FreeCleared(slot, ClearRecalcStackEntry); }

void ClearCellUpdate(CellUpdate* u) {
    if (u == nullptr) return;
    // The text must go first: the memset below wipes the record's pointer to it.
    FreeBlock(&u->text);
    memset(u, 0, sizeof *u);
}

void ClearOptionsSubRecord(OptionsSubRecord* r) {
    if (r == nullptr) return;
    FreeBlock(&r->text);
    r->words[0] = r->words[1] = 0;
}

i32 GetCurrentFolder(i32 size, char16_t* buffer) {
    // The root takes two units, the backslash and its terminator; with less room or a null buffer
    // nothing is written, and the result is still 1.
    if (size < 2 || buffer == nullptr) return 1;
    buffer[0] = u'\\';
    buffer[1] = 0;
    return 1;
}

i32 SetCurrentFolder(const char16_t*) { return 0; }
