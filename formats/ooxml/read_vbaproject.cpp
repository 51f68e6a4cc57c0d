// The macro project part of a macro-enabled package: xl/vbaProject.bin, a
// compound file kept entry by entry in the workbook's macro storage so that
// a save writes it back as it stands.
#include <cstdio>

#include "formats/ooxml/xlsxread.h"
#include "formats/vbastoragewrite.h"
#include "foundation/buffers.h"
#include "foundation/memory.h"
#include "model/vbastorage.h"
#include "model/workbook.h"
#include "package/cfbreader.h"
#include "platform/file.h"
#include "platform/safefile.h"

namespace {

u32 EntryU32(const CfbReader* r, i32 index, i32 offset) {
    const u8* p = r->directory + i64(index) * kCfbEntrySize + offset;
    return u32(p[0]) | (u32(p[1]) << 8) | (u32(p[2]) << 16) | (u32(p[3]) << 24);
}

FILETIME EntryTime(const CfbReader* r, i32 index, i32 offset) {
    FILETIME t;
    t.dwLowDateTime = EntryU32(r, index, offset);
    t.dwHighDateTime = EntryU32(r, index, offset + 4);
    return t;
}

// The children of every storage in directory-index order: those of entry
// p are order[first[p]] up to order[first[p + 1]].
struct ChildLists {
    i32* first = nullptr; // entryCount + 1
    i32* order = nullptr; // entryCount
};

i32 MakeChildLists(const CfbReader* r, const i32* parents, ChildLists* c) {
    const i32 n = r->entryCount;
    if (!AllocZeroed(&c->first, u32(n + 1) * sizeof(i32)) || !AllocBlock(&c->order, u32(n) * sizeof(i32))) return 0;
    for (i32 i = 0; i < n; ++i)
        if (parents[i] >= 0 && parents[i] != i) ++c->first[parents[i] + 1];
    for (i32 p = 0; p < n; ++p) c->first[p + 1] += c->first[p];
    i32* at = nullptr;
    if (!AllocBlock(&at, u32(n + 1) * sizeof(i32))) return 0;
    for (i32 p = 0; p <= n; ++p) at[p] = c->first[p];
    for (i32 i = 0; i < n; ++i)
        if (parents[i] >= 0 && parents[i] != i) c->order[at[parents[i]]++] = i;
    FreeBlock(&at);
    return 1;
}

// One entry, kept; a storage's children are appended to pending (last
// taken first), so that the walk keeps every entry before those of its
// following siblings, however deep the storages nest.
void KeepEntry(CfbReader* r, Workbook* book, const ChildLists* c, i32 parent, i32 index, IntArray* pending) {
    VbaStorageEntry* e = NewVbaStorageEntry();
    if (e == nullptr) return;
    if (!VbaStorageEntryArrayAppend(&book->macroStorage, e)) {
        FreeVbaStorageEntry(&e);
        return;
    }
    e->name = CfbEntryName(r, index);
    e->entryId = index;
    e->parentId = parent;
    e->entryType =
        KeptVbaEntryType(r->directory[i64(index) * kCfbEntrySize + 66], c->first[index + 1] > c->first[index]);
    if (e->entryType != VbaEntryStream) {
        e->created = EntryTime(r, index, 100);
        e->modified = EntryTime(r, index, 108);
        for (i32 k = c->first[index + 1] - 1; k >= c->first[index]; --k) {
            IntArrayAppend(pending, index);
            IntArrayAppend(pending, c->order[k]);
        }
        return;
    }
    u32 size = EntryU32(r, index, 120);
    // No stream is longer than the file that holds it; an entry kept as a
    // stream that is not one in the file has no bytes to read.
    if (size == 0 || i64(size) > r->fileSize || r->directory[i64(index) * kCfbEntrySize + 66] != VbaEntryStream) return;
    if (!AllocBlock(&e->data, size)) return;
    if (CfbOpenStream(r, index)) {
        CfbRead(r, e->data, i32(size));
        CfbCloseStream(r);
        e->size = i32(size);
    } else {
        FreeBlock(&e->data);
    }
}

// Writes the bytes into the temporary file; 0 when they could not be.
i32 WriteTempFile(const ProgramTempFile* temp, const u8* data, u32 size) {
    HANDLE h =
        CreateFileW(temp->path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return 0;
    i32 ok = 1;
    for (u32 at = 0; at < size && ok;) {
        DWORD piece = size - at < 4096 ? size - at : 4096, written = 0;
        ok = WriteFile(h, data + at, piece, &written, nullptr) && written == piece;
        at += piece;
    }
    CloseHandle(h);
    return ok;
}

} // namespace

void KeepStorageStreams(CfbReader* r, Workbook* book, i32 parent, i32 index) {
    // The directory is read whole already and no larger than the file, so
    // a project of any number of entries is kept.
    if (r->directory == nullptr || index < 0 || index >= r->entryCount) return;
    i32* parents = nullptr;
    if (!AllocBlock(&parents, u32(r->entryCount) * sizeof(i32))) return;
    CfbFindParents(r, parents);
    ChildLists c;
    if (MakeChildLists(r, parents, &c)) {
        IntArray pending{};
        KeepEntry(r, book, &c, parent, index, &pending);
        while (pending.count >= 2) {
            pending.count -= 2;
            KeepEntry(r, book, &c, pending.data[pending.count], pending.data[pending.count + 1], &pending);
        }
        IntArrayClear(&pending, 1);
    }
    FreeBlock(&c.first);
    FreeBlock(&c.order);
    FreeBlock(&parents);
}

void XlsxReadVbaProject(ZipArchive* a, LPCWSTR) {
    Workbook* book = BookAt(CurrentBook);
    if (book == nullptr || !ZipOpenPart(a, u"xl/vbaProject.bin")) return;
    // The project is read from a copy in the temporary folder, removed when
    // the read ends whichever way it ends.
    ProgramTempFile temp;
    const i32 written = ProgramTempFileCreate(&temp) && WriteTempFile(&temp, a->data, u32(a->size));
    ZipClosePart(a);
    if (!written) return;
    CfbReader r;
    PrepareCfbReader(&r);
    if (CfbOpenFile(&r, temp.path.c_str())) {
        KeepStorageStreams(&r, book, -1, 0);
        DropSrpStreams(book);
    }
    CfbCloseFile(&r);
}
