// The walk of the kept macro storage: one loop over a stack of open
// storages, each running over its own children in an index of the list
// sorted by parent.
#include "formats/vbastoragewrite.h"

#include <algorithm>

#include "foundation/arrays.h"
#include "package/cfbformat.h"

namespace {

// One open storage of the walk: the list's parentId of its children, the
// file's entry, and the range of its children in the index.
struct WriteLevel {
    i32 parentId, storage, next, end;
};

// Every list position, sorted by parentId and then by position.
i32 BuildChildIndex(const VbaStorageEntryArray* list, IntArray* index) {
    if (!IntArrayReserve(index, list->count)) return 0;
    for (i32 i = 0; i < list->count; ++i) index->data[i] = i;
    index->count = list->count;
    std::sort(index->data, index->data + index->count, [list](i32 a, i32 b) {
        const i32 pa = list->data[a]->parentId, pb = list->data[b]->parentId;
        return pa != pb ? pa < pb : a < b;
    });
    return 1;
}

// The level of the entries whose parent is parentId.
WriteLevel LevelOf(const VbaStorageEntryArray* list, const IntArray* index, i32 parentId, i32 storage) {
    const i32* p = index->data;
    const i32* lo = std::lower_bound(p, p + index->count, parentId,
                                     [list](i32 at, i32 id) { return list->data[at]->parentId < id; });
    const i32* hi = std::upper_bound(lo, p + index->count, parentId,
                                     [list](i32 id, i32 at) { return id < list->data[at]->parentId; });
    return WriteLevel{parentId, storage, i32(lo - p), i32(hi - p)};
}

} // namespace

i32 KeptVbaEntryType(i32 typeInFile, i32 holdsEntries) {
    if (typeInFile == VbaEntryStorage || typeInFile == VbaEntryStream || typeInFile == VbaEntryRoot) return typeInFile;
    return holdsEntries ? VbaEntryStorage : VbaEntryStream;
}

void WriteVbaStorageTree(CfbWriter* w, const VbaStorageEntryArray* list, i32 parentId, i32 storage,
                         const char16_t* rootName) {
    static const u8 zeroClsid[16] = {};
    IntArray index{};
    GrowArray<WriteLevel> levels{};
    if (BuildChildIndex(list, &index) && GrowArrayAppend(&levels, LevelOf(list, &index, parentId, storage))) {
        while (levels.count > 0) {
            WriteLevel& l = levels.data[levels.count - 1];
            if (l.next >= l.end) {
                --levels.count;
                continue;
            }
            const VbaStorageEntry* e = list->data[index.data[l.next++]];
            if (e->entryId == l.parentId) continue;
            const bool root = e->entryType == VbaEntryRoot && rootName != nullptr;
            if (e->entryType == VbaEntryStorage || root) {
                const char16_t* name = root ? rootName : e->name;
                if (name == nullptr) continue;
                const i32 entry = CfbAddStorage(w, l.storage, name, zeroClsid, e->created, e->modified);
                if (entry >= 0 && levels.count <= list->count)
                    GrowArrayAppend(&levels, LevelOf(list, &index, e->entryId, entry));
            } else if (e->name != nullptr) {
                // A stream, or an entry of another type that holds nothing.
                if (CfbCreateStream(w, l.storage, e->name, e->size < kCfbMiniCutoff) < 0) continue;
                if (e->data != nullptr && e->size > 0) CfbWriteBytes(w, e->data, e->size);
                CfbCloseWriteStream(w);
            }
        }
    }
    GrowArrayClearPlain(&levels, 1);
    IntArrayClear(&index, 1);
}
