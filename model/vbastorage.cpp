// The kept macro storage entries of a workbook.
#include "model/vbastorage.h"

#include <algorithm>

#include "foundation/memory.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

VbaStorageEntry* NewVbaStorageEntry() {
    VbaStorageEntry* e = nullptr;
    if (!AllocZeroed(&e, sizeof(VbaStorageEntry))) return nullptr;
    e->entryId = e->parentId = e->entryType = -1;
    return e;
}

void ClearVbaStorageEntry(VbaStorageEntry* e) {
    FreeBlock(&e->name);
    FreeBlock(&e->data);
    e->entryId = e->parentId = e->entryType = -1;
    e->created = FILETIME{};
    e->modified = FILETIME{};
    e->size = 0;
}

void FreeVbaStorageEntry(VbaStorageEntry** slot) {
    if (*slot == nullptr) return;
    ClearVbaStorageEntry(*slot);
    FreeBlock(slot);
}

i32 BuildVbaStorageChildIndex(const VbaStorageEntryArray* list, VbaStorageChildIndex* x) {
    x->positions.count = 0;
    x->list = list;
    if (!IntArrayReserve(&x->positions, list->count)) return 0;
    for (i32 i = 0; i < list->count; ++i) x->positions.data[i] = i;
    x->positions.count = list->count;
    std::sort(x->positions.data, x->positions.data + x->positions.count, [list](i32 a, i32 b) {
        const i32 pa = list->data[a]->parentId, pb = list->data[b]->parentId;
        return pa != pb ? pa < pb : a < b;
    });
    return 1;
}

void ClearVbaStorageChildIndex(VbaStorageChildIndex* x) {
    IntArrayClear(&x->positions, 1);
    x->list = nullptr;
}

void VbaStorageChildrenOf(const VbaStorageChildIndex* x, i32 parentId, i32* first, i32* end) {
    const i32* p = x->positions.data;
    const VbaStorageEntryArray* list = x->list;
    const i32* lo = std::lower_bound(p, p + x->positions.count, parentId,
                                     [list](i32 at, i32 id) { return list->data[at]->parentId < id; });
    const i32* hi = std::upper_bound(lo, p + x->positions.count, parentId,
                                     [list](i32 id, i32 at) { return id < list->data[at]->parentId; });
    *first = i32(lo - p);
    *end = i32(hi - p);
}

VbaStorageEntry* VbaStorageEntryArrayFindName(const VbaStorageEntryArray* list, const char16_t* name) {
    if (name == nullptr) return nullptr;
    for (i32 i = 0; i < list->count; ++i) {
        VbaStorageEntry* e = list->data[i];
        if (e->name != nullptr && _wcsicmp(e->name, name) == 0) return e;
    }
    return nullptr;
}

void DropSrpStreams(Workbook* book) {
    static const char16_t prefix[] = u"__SRP_";
    VbaStorageEntryArray* list = &book->macroStorage;
    for (i32 i = list->count - 1; i >= 0; --i) {
        const char16_t* n = list->data[i]->name;
        if (n == nullptr) continue;
        i32 k = 0;
        while (k < 6 && n[k] != 0 && towupper(n[k]) == towupper(prefix[k])) ++k;
        if (k == 6) VbaStorageEntryArrayDelete(list, i);
    }
}
