// The kept macro storage entries of a workbook.
#include "model/vbastorage.h"

#include "foundation/memory.h"
#include "model/booktable.h"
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
