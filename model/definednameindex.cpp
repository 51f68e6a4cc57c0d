// The index of a workbook's names by scope and case-folded text, through
// which DefinedNameArrayIndexOf and DefinedNameArrayFindBoth answer in
// constant time what the scan of the list in order answers: the first
// record of that scope whose text matches without regard to case.
//
// An index is a cache beside its list, found by the list's address, and it
// checks itself at every look-up.  Invariants:
//   1. The index holds one slot for each record data[0 .. count) of its
//      list as that list stood when the records were indexed; a slot keeps
//      the record's place and the hash of its scope and folded text.
//   2. The list may since have grown at its end and lost records anywhere:
//      when data[count - 1] is still the record indexed there (same
//      address, same generation; a generation is never given twice), no
//      record before it was deleted, so data[0 .. count) stand as indexed
//      and only the records after them need indexing.  Any other state
//      builds the index again.
//   3. Every other change of the indexed records (a text or a scope set in
//      place, records reordered, replaced or inserted) is announced by
//      NoteDefinedNamesEdited, which makes every index build again.
//   4. A hit is the record itself, compared by scope and text, so a slot
//      never answers for a record that no longer matches.
// Debug builds hold every answer against the scan.
#include "model/definedname.h"

#include <cassert>
#include <cstdlib>

#include "platform/wcrt.h"

namespace {

// Short lists are scanned: the scan costs less than a hash there.
constexpr i32 kIndexedFrom = 16;
constexpr i32 kIndexes = 4;

struct NameSlot {
    u32 hash;
    i32 index; // -1: empty
};

struct NameIndex {
    const DefinedNameArray* list;
    NameSlot* slots; // a power of two of them, at most half used
    u32 mask;
    i32 count;
    const DefinedName* last;
    u32 lastGeneration;
    u32 edits;
    u32 used;
};

NameIndex Indexes[kIndexes];
u32 Uses = 0;

} // namespace

u32 DefinedNameEdits = 1;

u32 HashDefinedNameText(i32 scope, const char16_t* text) {
    u32 h = 2166136261u ^ u32(scope);
    h *= 16777619u;
    for (; *text != 0; ++text) {
        h ^= u32(towlower(*text));
        h *= 16777619u;
    }
    return h;
}

namespace {

void PutSlot(NameIndex* x, u32 hash, i32 index) {
    u32 at = hash & x->mask;
    while (x->slots[at].index >= 0) at = (at + 1) & x->mask;
    x->slots[at] = {hash, index};
}

// The slots for count records, all empty; 0 when the storage cannot be had
// (the look-ups then scan).  The index lives outside the program's counted
// blocks: it is a cache that a failure only slows.
i32 MakeSlots(NameIndex* x, i32 count) {
    u32 size = 64;
    while (size < u32(count) * 2 + 2) size *= 2;
    free(x->slots);
    x->slots = static_cast<NameSlot*>(malloc(size * sizeof(NameSlot)));
    x->mask = size - 1;
    x->count = 0;
    if (x->slots == nullptr) return 0;
    for (u32 i = 0; i < size; ++i) x->slots[i] = {0, -1};
    return 1;
}

// Indexes data[x->count .. list->count), building the slots again when
// they would be more than half used.
i32 IndexTail(NameIndex* x) {
    const DefinedNameArray* list = x->list;
    if (u32(list->count) * 2 + 2 > x->mask + 1 && !MakeSlots(x, list->count)) return 0;
    for (i32 i = x->count; i < list->count; ++i) {
        const DefinedName* n = list->data[i];
        if (n->name != nullptr) PutSlot(x, HashDefinedNameText(n->scope, n->name), i);
    }
    x->count = list->count;
    x->last = list->data[list->count - 1];
    x->lastGeneration = x->last->generation;
    return 1;
}

// Invariant 2: whether the records indexed still stand where they were.
i32 StillIndexed(const NameIndex* x) {
    const DefinedNameArray* list = x->list;
    if (x->slots == nullptr || x->edits != DefinedNameEdits || x->count < 0 || list->count < x->count) return 0;
    if (x->count == 0) return 1;
    const DefinedName* n = list->data[x->count - 1];
    return n == x->last && n->generation == x->lastGeneration;
}

// The list's index brought up to date, or null when it could not be.
NameIndex* IndexOfList(const DefinedNameArray* list) {
    NameIndex* x = nullptr;
    for (NameIndex& at : Indexes)
        if (at.list == list) x = &at;
    if (x == nullptr) {
        x = &Indexes[0];
        for (NameIndex& at : Indexes)
            if (at.used < x->used) x = &at;
        x->list = list;
        x->count = -1;
    }
    x->used = ++Uses;
    if (!StillIndexed(x)) {
        if (!MakeSlots(x, list->count)) return nullptr;
        x->edits = DefinedNameEdits;
    }
    if (x->count < list->count && !IndexTail(x)) return nullptr;
    return x;
}

i32 IndexedLookUp(NameIndex* x, i32 scope, const char16_t* text) {
    const u32 hash = HashDefinedNameText(scope, text);
    i32 found = -1;
    for (u32 at = hash & x->mask; x->slots[at].index >= 0; at = (at + 1) & x->mask) {
        const NameSlot s = x->slots[at];
        if (s.hash != hash || (found >= 0 && s.index > found)) continue;
        const DefinedName* n = x->list->data[s.index];
        if (n->scope == scope && DefinedNameIs(n, text)) found = s.index;
    }
    return found;
}

NameIndex* IndexFor(const DefinedNameArray* names, const char16_t* text) {
    return text != nullptr && names->count >= kIndexedFrom ? IndexOfList(names) : nullptr;
}

} // namespace

void NoteDefinedNamesEdited() {
    if (++DefinedNameEdits == 0) ++DefinedNameEdits;
}

i32 DefinedNameArrayIndexOf(const DefinedNameArray* names, i32 sheet, const char16_t* text) {
    NameIndex* x = IndexFor(names, text);
    if (x == nullptr) return ScanDefinedNamesIndexOf(names, sheet, text);
    const i32 found = IndexedLookUp(x, sheet + 1, text);
#ifndef NDEBUG
    const i64 counted = DefinedNameComparisons;
    assert(found == ScanDefinedNamesIndexOf(names, sheet, text));
    DefinedNameComparisons = counted;
#endif
    return found;
}

void DefinedNameArrayFindBoth(const DefinedNameArray* names, const char16_t* text, i32 sheet, i32* bookIndex,
                              i32* sheetIndex) {
    NameIndex* x = IndexFor(names, text);
    if (x == nullptr) return ScanDefinedNamesFindBoth(names, text, sheet, bookIndex, sheetIndex);
    *bookIndex = IndexedLookUp(x, 0, text);
    *sheetIndex = sheet + 1 != 0 ? IndexedLookUp(x, sheet + 1, text) : -1;
#ifndef NDEBUG
    const i64 counted = DefinedNameComparisons;
    i32 book = -1, local = -1;
    ScanDefinedNamesFindBoth(names, text, sheet, &book, &local);
    assert(book == *bookIndex && local == *sheetIndex);
    DefinedNameComparisons = counted;
#endif
}
