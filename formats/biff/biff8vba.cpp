// The macro storage of a BIFF8 file: "_VBA_PROJECT_CUR" copied whole into
// the workbook's kept entries on reading and rebuilt from them on writing,
// with the CompObj stream that marks a workbook with macros.
#include "formats/biff/biff8propsets.h"

#include <algorithm>

#include "formats/vbastoragewrite.h"
#include "foundation/memory.h"
#include "model/vbastorage.h"
#include "model/workbook.h"
#include "package/cfbreader.h"
#include "package/cfbwriter.h"

namespace {

u32 EntryU32(const CfbReader* r, i32 index, i32 offset) {
    const u8* p = r->directory + i64(index) * kCfbEntrySize + offset;
    return u32(p[0]) | (u32(p[1]) << 8) | (u32(p[2]) << 16) | (u32(p[3]) << 24);
}

FILETIME EntryTime(const CfbReader* r, i32 index, i32 offset) {
    return FILETIME{EntryU32(r, index, offset), EntryU32(r, index, offset + 4)};
}

// The children of a storage in directory-index order, each reached once:
// an entry met again (a damaged directory whose links loop) is not taken.
void ChildrenOf(const CfbReader* r, i32 storage, u8* seen, IntArray* out) {
    IntArray stack{};
    u32 child = EntryU32(r, storage, 76);
    if (child < u32(r->entryCount)) IntArrayAppend(&stack, i32(child));
    while (stack.count > 0) {
        i32 x = stack.data[--stack.count];
        if (seen[x]) continue;
        seen[x] = 1;
        IntArrayAppend(out, x);
        u32 left = EntryU32(r, x, 68), right = EntryU32(r, x, 72);
        if (left < u32(r->entryCount)) IntArrayAppend(&stack, i32(left));
        if (right < u32(r->entryCount)) IntArrayAppend(&stack, i32(right));
    }
    IntArrayClear(&stack, 1);
    std::sort(out->data, out->data + out->count);
}

// One entry, kept; a storage's children are appended to pending (last
// taken first) so that the walk keeps every entry before those of its
// following siblings, however deep the storages nest.
void KeepEntry(CfbReader* r, Workbook* book, u8* seen, i32 parent, i32 index, IntArray* pending) {
    VbaStorageEntry* e = NewVbaStorageEntry();
    if (e == nullptr) return;
    if (!VbaStorageEntryArrayAppend(&book->macroStorage, e)) {
        FreeVbaStorageEntry(&e);
        return;
    }
    e->name = CfbEntryName(r, index);
    e->entryId = index;
    e->parentId = parent;
    const i32 typeInFile = r->directory[i64(index) * kCfbEntrySize + 66];
    IntArray children{};
    if (typeInFile != VbaEntryStream) ChildrenOf(r, index, seen, &children);
    e->entryType = KeptVbaEntryType(typeInFile, children.count > 0);
    if (e->entryType != VbaEntryStream) {
        e->created = EntryTime(r, index, 100);
        e->modified = EntryTime(r, index, 108);
        for (i32 i = children.count - 1; i >= 0; --i) {
            IntArrayAppend(pending, index);
            IntArrayAppend(pending, children.data[i]);
        }
        IntArrayClear(&children, 1);
        return;
    }
    IntArrayClear(&children, 1);
    u32 size = EntryU32(r, index, 120);
    // No stream is longer than the file that holds it; an entry kept as a
    // stream that is not one in the file has no bytes to read.
    if (size == 0 || i64(size) > r->fileSize || typeInFile != VbaEntryStream || !AllocBlock(&e->data, size)) return;
    if (CfbOpenStream(r, index)) {
        CfbRead(r, e->data, i32(size));
        CfbCloseStream(r);
        e->size = i32(size);
    } else {
        FreeBlock(&e->data);
    }
}

} // namespace

void ReadBiffVbaStorage(CfbReader* r, Workbook* book) {
    // The directory is read whole already and no larger than the file, so
    // a project of any number of entries is kept.
    if (r->directory == nullptr) return;
    i32 index = CfbFindStream(r, 0, u"_VBA_PROJECT_CUR");
    if (index < 0) return;
    u8* seen = nullptr;
    if (!AllocZeroed(&seen, u32(r->entryCount))) return;
    seen[0] = 1;
    seen[index] = 1;
    IntArray pending{};
    KeepEntry(r, book, seen, 0, index, &pending);
    while (pending.count >= 2) {
        pending.count -= 2;
        KeepEntry(r, book, seen, pending.data[pending.count], pending.data[pending.count + 1], &pending);
    }
    IntArrayClear(&pending, 1);
    FreeBlock(&seen);
    DropSrpStreams(book);
}

void WriteBiffVbaStorage(CfbWriter* w, const Workbook* book) {
    if (book->macroStorage.count == 0) return;
    WriteVbaStorageTree(w, &book->macroStorage, book->macroStorage.data[0]->parentId, 0, u"_VBA_PROJECT_CUR");
}

void WriteCompObjStream(CfbWriter* w, const Workbook* book) {
    if (book->macroStorage.count == 0) return;
    static const u8 head[28] = {1,    0,    0xFE, 0xFF, 3, 0x0A, 0,    0, 0xFF, 0xFF, 0xFF, 0xFF, 0x20, 0x08,
                                0x02, 0x00, 0,    0,    0, 0,    0xC0, 0, 0,    0,    0,    0,    0,    0x46};
    if (CfbCreateStream(w, 0,
                        u"\x0001"
                        u"CompObj",
                        1) < 0)
        return;
    CfbWriteBytes(w, head, 28);
    auto text = [w](const char* s, u32 n) {
        CfbWriteU32(w, n);
        CfbWriteBytes(w, s, n);
    };
    text("Gridmoor Worksheet", 19);
    text("Biff8", 6);
    text("Gridmoor.Sheet.8", 17);
    CfbWriteU32(w, 0x71B239F4);
    CfbWriteZeros(w, 12);
    CfbCloseWriteStream(w);
}
