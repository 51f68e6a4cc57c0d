// The macro project part xl/vbaProject.bin: the workbook's kept macro
// storage rebuilt as a compound file in a working file beside the package,
// then copied into the package.
#include <cstdio>

#include "formats/ooxml/write_package.h"
#include "foundation/memory.h"
#include "model/vbastorage.h"
#include "package/cfbwriter.h"
#include "platform/file.h"
#include "platform/safefile.h"

namespace {

// One open storage of the walk below, with the range of its children in
// the child index.
struct VbaWriteLevel {
    i32 parentId, entry, next, end;
};

} // namespace

// A macro-free package (.xlsx, .xltx) holding a macro project is refused by
// the programs that open it, so the project goes only into the types that
// may carry one.
i32 WritesMacroProject(const Workbook* book, u32 fileType) {
    return book->macroStorage.count > 0 &&
           (fileType == FileTypeXlsm || fileType == FileTypeXltm || fileType == FileTypeXlsb);
}

// The kept entries below parentId, walked level by level in one loop: a
// storage's own entries are written before its next sibling.  Each level
// runs over its own children only.
void XlsxWriteVbaStorageTree(CfbWriter* w, const VbaStorageEntryArray* list, i32 parentId, i32 parentEntry) {
    static const u8 zeroClsid[16] = {};
    VbaStorageChildIndex children{};
    GrowArray<VbaWriteLevel> levels{};
    VbaWriteLevel top{parentId, parentEntry, 0, 0};
    if (!BuildVbaStorageChildIndex(list, &children)) return;
    VbaStorageChildrenOf(&children, parentId, &top.next, &top.end);
    if (!GrowArrayAppend(&levels, top)) {
        ClearVbaStorageChildIndex(&children);
        return;
    }
    while (levels.count > 0) {
        VbaWriteLevel& l = levels.data[levels.count - 1];
        if (l.next >= l.end) {
            --levels.count;
            continue;
        }
        const VbaStorageEntry* e = list->data[children.positions.data[l.next++]];
        if (e->entryId == l.parentId || e->name == nullptr) continue;
        if (e->entryType == VbaEntryStorage) {
            i32 entry = CfbAddStorage(w, l.entry, e->name, zeroClsid, e->created, e->modified);
            // A list whose parents loop nests no deeper than its length.
            if (entry >= 0 && levels.count <= list->count) {
                VbaWriteLevel inner{e->entryId, entry, 0, 0};
                VbaStorageChildrenOf(&children, e->entryId, &inner.next, &inner.end);
                GrowArrayAppend(&levels, inner);
            }
        } else if (e->entryType == VbaEntryStream) {
            if (CfbCreateStream(w, l.entry, e->name, e->size < 4096) < 0) continue;
            if (e->data != nullptr && e->size > 0) CfbWriteBytes(w, e->data, e->size);
            CfbCloseWriteStream(w);
        }
    }
    GrowArrayClearPlain(&levels, 1);
    ClearVbaStorageChildIndex(&children);
}

void XlsxWriteVbaProject(ZipWriter* zip, i32 book, LPCWSTR) {
    const Workbook* wb = BookAt(book);
    if (wb == nullptr || wb->macroStorage.count == 0) return;
    // The project is built in the temporary folder, whatever folder the
    // package goes to, and the file goes when the part is written.
    ProgramTempFile temp;
    i32 written = 0;
    if (ProgramTempFileCreate(&temp)) {
        CfbWriter w;
        InitCfbWriter(&w);
        static const u8 zeroClsid[16] = {};
        if (CfbCreateFile(&w, temp.path.c_str(), zeroClsid)) {
            XlsxWriteVbaStorageTree(&w, &wb->macroStorage, wb->macroStorage.data[0]->entryId, 0);
            written = CfbFinishFile(&w);
        }
        InitCfbWriter(&w);
    }
    ZipBeginPart(zip, u"xl/vbaProject.bin", 8);
    if (written) {
        HANDLE h =
            CreateFileW(temp.path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h != INVALID_HANDLE_VALUE) {
            u8 chunk[4096];
            for (;;) {
                DWORD got = 0;
                if (!ReadFile(h, chunk, sizeof chunk, &got, nullptr) || got < 1) break;
                PartWriteBytes(zip, chunk, i32(got));
            }
            CloseHandle(h);
        }
    }
    ZipEndPart(zip);
}
