// The working records of a package read and their owning lists: free,
// reserve, push.  A list owns its records; a record that cannot be pushed
// stays the caller's.
#include "formats/ooxml/xlsxread.h"

#include <cstring>

#include "foundation/colour.h"
#include "foundation/memory.h"

namespace {

// Gives each record kind of the read the same life cycle: a New function hands out a zeroed
// record, a Push function moves it into a list, and a Free function releases one record through
// its slot. The typed list functions are thin wrappers that pass their record's Free function to
// the shared templates here. Relationships can also be looked up by id, either by a scan of the
// list or through an index that borrows the list's records.
template <class R> void FreeOwnedList(GrowArray<R*>* list, i32 freeStorage, void (*freeR)(R**)) {
    if (list == nullptr) return;
    for (i32 i = 0; i < list->count; ++i) freeR(&list->data[i]);
    list->count = 0;
    // With freeStorage 0 the emptied array keeps its block and capacity, so the list can be filled
    // again without growing from nothing.
    if (freeStorage) {
        FreeBlock(&list->data);
        list->capacity = 0;
    }
}

// A null record is refused like a failed append, so the result of a New function can be pushed
// unchecked; 0 does not tell the two cases apart.
template <class R> i32 PushOwned(GrowArray<R*>* list, R* record) {
    if (record == nullptr || !GrowArrayAppend(list, record)) return 0;
    return 1;
}

} // namespace

// The texts start null, and both lookups by id skip a record whose id is still null.
Relationship* NewRelationship() {
    Relationship* r = nullptr;
    AllocZeroed(&r, sizeof(Relationship));
    return r;
}

void FreeRelationship(Relationship** slot) {
    if (*slot == nullptr) return;
    // The record owns its three texts, and they are reached through it, so they go before the
    // record itself.
    FreeBlock(&(*slot)->id);
    FreeBlock(&(*slot)->type);
    FreeBlock(&(*slot)->target);
    FreeBlock(slot);
}

void FreeRelationshipList(RelationshipArray* list, i32 freeStorage) {
    FreeOwnedList(list, freeStorage, FreeRelationship);
}
i32 PushRelationship(RelationshipArray* list, Relationship* r) { return PushOwned(list, r); }

// The index points at the list's own records, so it must not be used after they are freed. A null
// list leaves it empty. For a repeated id emplace keeps the earlier entry, which matches the first
// hit of FindRelationshipById.
void IndexRelationshipsById(const RelationshipArray* list, RelationshipIdIndex* out) {
    out->clear();
    for (i32 i = 0; list != nullptr && i < list->count; ++i)
        if (list->data[i]->id != nullptr) out->emplace(list->data[i]->id, list->data[i]);
}

const Relationship* FindIndexedRelationship(const RelationshipIdIndex& index, const char16_t* id) {
    if (id == nullptr) return nullptr;
    const auto found = index.find(id);
    return found != index.end() ? found->second : nullptr;
}

const Relationship* FindRelationshipById(const RelationshipArray* list, const char16_t* id) {
    if (list == nullptr || id == nullptr) return nullptr;
    for (i32 i = 0; i < list->count; ++i) {
        const Relationship* r = list->data[i];
        if (r->id == nullptr) continue;
        const char16_t* a = r->id;
        const char16_t* b = id;
        while (*a != 0 && *a == *b) ++a, ++b;
        // The loop stops at the first difference or at a's end, so equal units here mean both
        // texts ended together: "rId1" against "rId10" stops at 0 versus '0' and does not match.
        if (*a == *b) return r;
    }
    return nullptr;
}

SheetEntry* NewSheetEntry() {
    SheetEntry* e = nullptr;
    AllocZeroed(&e, sizeof(SheetEntry));
    return e;
}

void FreeSheetEntry(SheetEntry** slot) {
    if (*slot == nullptr) return;
    FreeBlock(&(*slot)->relId);
    FreeBlock(&(*slot)->name);
    (*slot)->state = 0;
    FreeBlock(slot);
}

void FreeSheetEntryList(SheetEntryArray* list, i32 freeStorage) { FreeOwnedList(list, freeStorage, FreeSheetEntry); }
i32 PushSheetEntry(SheetEntryArray* list, SheetEntry* e) { return PushOwned(list, e); }

ThemeColour* NewThemeColour() {
    ThemeColour* c = nullptr;
    AllocZeroed(&c, sizeof(ThemeColour));
    return c;
}

void FreeThemeColour(ThemeColour** slot) {
    if (*slot == nullptr) return;
    FreeBlock(&(*slot)->name);
    (*slot)->colour = 0;
    FreeBlock(slot);
}

void FreeThemeColourList(ThemeColourArray* list, i32 freeStorage) { FreeOwnedList(list, freeStorage, FreeThemeColour); }
i32 PushThemeColour(ThemeColourArray* list, ThemeColour* c) { return PushOwned(list, c); }

StyleFill* NewStyleFill() {
    StyleFill* f = nullptr;
    // The colours start as palette entries rather than zero, and are written only once the
    // allocation has succeeded.
    if (AllocZeroed(&f, sizeof(StyleFill))) {
        f->foreground = PaletteWindowText;
        f->background = PaletteWindowBackground;
    }
    return f;
}

// Only the record's own block is released; a field that owned memory would have to be freed before
// the memset wipes its pointer.
void FreeStyleFill(StyleFill** slot) {
    if (*slot == nullptr) return;
    memset(*slot, 0, sizeof(StyleFill));
    FreeBlock(slot);
}

void FreeStyleFillList(StyleFillArray* list, i32 freeStorage) { FreeOwnedList(list, freeStorage, FreeStyleFill); }
i32 PushStyleFill(StyleFillArray* list, StyleFill* f) { return PushOwned(list, f); }

StyleBorder* NewStyleBorder() {
    StyleBorder* b = nullptr;
    if (AllocZeroed(&b, sizeof(StyleBorder)))
        b->topColour = b->bottomColour = b->leftColour = b->rightColour = PaletteWindowText;
    return b;
}

void FreeStyleBorder(StyleBorder** slot) {
    if (*slot == nullptr) return;
    memset(*slot, 0, sizeof(StyleBorder));
    FreeBlock(slot);
}

void FreeStyleBorderList(StyleBorderArray* list, i32 freeStorage) { FreeOwnedList(list, freeStorage, FreeStyleBorder); }
i32 PushStyleBorder(StyleBorderArray* list, StyleBorder* b) { return PushOwned(list, b); }

DiffFormat* NewDiffFormat() {
    DiffFormat* d = nullptr;
    AllocZeroed(&d, sizeof(DiffFormat));
    return d;
}

void FreeDiffFormat(DiffFormat** slot) {
    if (*slot == nullptr) return;
    memset(*slot, 0, sizeof(DiffFormat));
    FreeBlock(slot);
}

// Puts a record in use back to the all-zero state that NewDiffFormat starts from.
void ClearDiffFormat(DiffFormat* d) { memset(d, 0, sizeof(DiffFormat)); }
void CopyDiffFormat(DiffFormat* dst, const DiffFormat* src) { memcpy(dst, src, sizeof(DiffFormat)); }
// Compares raw bytes, padding included, so records built up from zeroed memory compare reliably; a
// pointer field would be compared by address, not by content.
i32 DiffFormatsEqual(const DiffFormat* a, const DiffFormat* b) { return memcmp(a, b, sizeof(DiffFormat)) == 0; }

void FreeDiffFormatList(DiffFormatArray* list, i32 freeStorage) { FreeOwnedList(list, freeStorage, FreeDiffFormat); }
i32 PushDiffFormat(DiffFormatArray* list, DiffFormat* d) { return PushOwned(list, d); }
