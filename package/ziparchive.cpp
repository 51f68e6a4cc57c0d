// The zip archive reader.
//
// States of a ZipArchive:
//   closed: file INVALID_HANDLE_VALUE, no entries, openIndex -1, data null;
//   open:   file open, entries = the central directory in its order;
//   member: open, and openIndex, data and size belong to one member.
// ResetZipArchive makes the closed state, ZipOpenArchive goes from closed to
// open (or stays closed), ZipOpenEntry to member (or back to open),
// ZipClosePart back to open, ZipCloseArchive to closed.
#include "package/ziparchive.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstring>

#include "foundation/binfile.h"
#include "package/zipformat.h"
#include "platform/utf8.h"
#include "platform/wcrt.h"

namespace {

// Fixed part of the end record, without its comment. It is also the smallest file size
// ZipOpenArchive will search.
constexpr i64 kEndRecordSize = 22;
constexpr i64 kLocalHeaderSize = 30;
// The comment's length is a 16-bit field, which bounds how far before the end of the file the
// record can start.
constexpr i64 kMaxCommentLength = 65535;
// Deflate cannot expand more than about 1032 to 1; a member that claims
// more is lying about its size.
constexpr u64 kMaxDeflateRatio = 1032;

// Reads n bytes at an offset; 1 when all were there.
i32 ReadAt(HANDLE file, i64 offset, void* out, u32 n) {
    FileSeek(file, offset);
    return FileRead(file, out, n) == n;
}

} // namespace

ZipEntry* NewZipEntry() {
    ZipEntry* e = nullptr;
    AllocZeroed(&e, sizeof(ZipEntry));
    return e;
}

void ClearZipEntry(ZipEntry* e) {
    if (e == nullptr) return;
    e->method = e->crc32 = e->compressedSize = e->uncompressedSize = e->localHeaderOffset = 0;
    FreeBlock(&e->name);
}

void FreeZipEntry(ZipEntry** e) {
    if (e == nullptr || *e == nullptr) return;
    ClearZipEntry(*e);
    FreeBlock(e);
}

void FreeZipEntryList(ZipEntryArray* list) { ZipEntryArrayClear(list, 1); }

// On 0 the list has not taken the entry and the caller still has to free it, as
// ReadCentralDirectory does.
i32 PushZipEntry(ZipEntryArray* list, ZipEntry* e) { return ZipEntryArrayAppend(list, e); }

char16_t* ZipReadUtf8Name(const u8* bytes, u32 n) {
    StrBuf b{};
    // Valid UTF-8 never yields more UTF-16 units than it has bytes (four bytes become two units),
    // so n plus a terminator is enough room.
    StrBufReserve(&b, i32(n) + 1);
    u32 i = 0;
    while (i < n) {
        size_t used = 1;
        u32 cp = Utf8DecodeOne(bytes + i, n - i, &used);
        i += u32(used);
        if (cp >= 0x10000) {
            // Code points above the 16-bit range become a surrogate pair. U+1F600 leaves 0xF600
            // here; its top bits 0x3D give 0xD83D and its low ten bits 0x200 give 0xDE00.
            cp -= 0x10000;
            StrBufAppendChar(&b, char16_t(0xD800 + (cp >> 10)));
            StrBufAppendChar(&b, char16_t(0xDC00 + (cp & 0x3FF)));
        } else {
            StrBufAppendChar(&b, char16_t(cp));
        }
    }
    char16_t* name = nullptr;
    SetWideString(&name, StrBufCStr(&b));
    StrBufClear(&b, 1);
    return name;
}

// Frees what the archive owns but only overwrites the file handle, so an open file must be closed
// first. The struct must be zero-filled or in one of its states, because its pointers are freed.
// Clearing inflated and refused gives the next archive a fresh budget.
void ResetZipArchive(ZipArchive* a) {
    a->file = INVALID_HANDLE_VALUE;
    FreeZipEntryList(&a->entries);
    a->openIndex = -1;
    FreeBlock(&a->data);
    a->size = 0;
    a->position = 0;
    a->fileSize = 0;
    a->inflated = 0;
    a->refused = 0;
    IntArrayClear(&a->byName, 1);
}

namespace {

// Finds the end record in the last 64 KiB + 22 bytes of the file: the first
// position from the end whose fields are consistent with the file.
i32 FindEndRecord(ZipArchive* a, u32* entryCount, u32* directoryOffset, u32* directorySize) {
    i64 size = a->fileSize;
    i64 tail = size < kEndRecordSize + kMaxCommentLength ? size : kEndRecordSize + kMaxCommentLength;
    u8* buf = nullptr;
    if (!AllocBlock(&buf, u32(tail))) return 0;
    i32 found = 0;
    if (ReadAt(a->file, size - tail, buf, u32(tail))) {
        // Needs a file of at least kEndRecordSize bytes, which ZipOpenArchive checks; otherwise i
        // would start below zero. Going backwards makes the match nearest the end of the file win.
        for (i64 i = tail - kEndRecordSize; i >= 0 && !found; --i) {
            const u8* p = buf + i;
            if (BufGetU32(p, 0) != kZipEndSignature) continue;
            i64 at = size - tail + i;
            u32 total = BufGetU16(p, 10);
            u32 cdSize = BufGetU32(p, 12);
            u32 cdOffset = BufGetU32(p, 16);
            // Both disk numbers must be zero and the entry count of this disk must equal the
            // total, so split archives are passed over.
            if (BufGetU16(p, 4) != 0 || BufGetU16(p, 6) != 0 || BufGetU16(p, 8) != total) continue;
            // The directory must end exactly where this record starts. With the record at 78, an
            // offset of 30 and a size of 48 fit. This also keeps the directory inside the file, so
            // its size can be allocated as given.
            if (i64(cdSize) + i64(cdOffset) != at) continue;
            // The comment must run exactly to the end of the file, which rejects signature bytes
            // that merely occur inside a comment or other data.
            if (at + kEndRecordSize + BufGetU16(p, 20) != size) continue;
            *entryCount = total;
            *directoryOffset = cdOffset;
            *directorySize = cdSize;
            found = 1;
        }
    }
    FreeBlock(&buf);
    return found;
}

i32 ReadCentralDirectory(ZipArchive* a, u32 count, u32 offset, u32 size) {
    u8* buf = nullptr;
    if (!AllocBlock(&buf, size == 0 ? 1 : size)) return 0;
    i32 ok = size == 0 || ReadAt(a->file, offset, buf, size);
    ByteReader r = MakeByteReader(buf, size);
    for (u32 k = 0; k < count && ok; ++k) {
        ZipEntry* e = NewZipEntry();
        // The entry joins the list before its fields are read, so on a later failure the list owns
        // it and ZipOpenArchive's reset frees it. Only a failed push leaves it to be freed here.
        if (e == nullptr || !PushZipEntry(&a->entries, e)) {
            FreeZipEntry(&e);
            ok = 0;
            break;
        }
        if (ReaderU32(&r) != kZipCentralSignature) {
            ok = 0;
            break;
        }
        ReaderSkip(&r, 6);
        e->method = ReaderU16(&r);
        ReaderSkip(&r, 4);
        e->crc32 = ReaderU32(&r);
        e->compressedSize = ReaderU32(&r);
        e->uncompressedSize = ReaderU32(&r);
        u32 nameLength = ReaderU16(&r);
        u32 extraLength = ReaderU16(&r);
        u32 commentLength = ReaderU16(&r);
        ReaderSkip(&r, 8);
        e->localHeaderOffset = ReaderU32(&r);
        // The name's length is checked against the buffer before the decoder gets a raw pointer
        // into it.
        if (r.failed || !ReaderHas(&r, nameLength)) {
            ok = 0;
            break;
        }
        e->name = ZipReadUtf8Name(r.data + r.pos, nameLength);
        ReaderSkip(&r, nameLength);
        ReaderSkip(&r, i64(extraLength) + commentLength);
        // A null name fails the whole directory, because the name index and lookup compare names
        // without testing for null.
        if (r.failed || e->name == nullptr) ok = 0;
    }
    FreeBlock(&buf);
    return ok;
}

} // namespace

i32 ZipOpenArchive(ZipArchive* a, LPCWSTR path) {
    // A zero-filled struct has a null handle, which ZipCloseArchive would take for an open file,
    // so both values are tested here.
    if (a->file != INVALID_HANDLE_VALUE && a->file != nullptr) ZipCloseArchive(a);
    ResetZipArchive(a);
    HANDLE file = FileOpenRead(path);
    if (file == INVALID_HANDLE_VALUE) return 0;
    a->file = file;
    a->fileSize = FileSize(file);
    u32 count = 0, offset = 0, size = 0;
    if (a->fileSize >= kEndRecordSize && FindEndRecord(a, &count, &offset, &size) &&
        ReadCentralDirectory(a, count, offset, size))
        return 1;
    // The file must be closed before the reset, which overwrites the handle. The reset also drops
    // entries read before the failure.
    FileClose(file);
    ResetZipArchive(a);
    return 0;
}

i32 ZipInflate(const u8* compressed, u32 n, u8* out, u32 outSize) {
    libdeflate_decompressor* d = libdeflate_alloc_decompressor();
    if (d == nullptr) {
        ReportOutOfMemory();
        return 0;
    }
    // Without an actual-size result the inflater insists on exactly outSize
    // bytes and never writes past them.
    libdeflate_result res = libdeflate_deflate_decompress(d, compressed, n, out, outSize, nullptr);
    libdeflate_free_decompressor(d);
    return res == LIBDEFLATE_SUCCESS;
}

namespace {

// The limit is applied last and so wins over the floor. A 1 MiB file scales to 128 MiB and is
// raised to 256 MiB, 10 MiB gives 1280 MiB, and 40 MiB scales to 5 GiB and is cut to 4 GiB.
u64 InflateBudget(const ZipArchive* a) {
    const u64 scaled = u64(a->fileSize > 0 ? a->fileSize : 0) * kZipInflateFactor;
    const u64 budget = scaled < kZipSmallestBudget ? u64(kZipSmallestBudget) : scaled;
    const u64 most = ZipBudgetLimit < kZipMaxInflatedTotal ? ZipBudgetLimit : kZipMaxInflatedTotal;
    return budget < most ? budget : most;
}

// The name index, made when the directory changed since it was last made.
i32 EnsureNameIndex(ZipArchive* a) {
    const i32 n = a->entries.count;
    // Equal counts mean the index is current. That holds because ResetZipArchive empties entries
    // and byName together; code that renames or swaps entries without changing their count must
    // clear byName itself.
    if (a->byName.count == n) return 1;
    IntArrayClear(&a->byName, 0);
    if (!GrowArrayReserve(&a->byName, n)) return 0;
    for (i32 i = 0; i < n; ++i) a->byName.data[i] = i;
    a->byName.count = n;
    const ZipEntryArray* entries = &a->entries;
    std::sort(a->byName.data, a->byName.data + n, [entries](i32 x, i32 y) {
        const i32 c = _wcsicmp(entries->data[x]->name, entries->data[y]->name);
        // Equal names are ordered by index, so the lowest directory index comes first among
        // duplicates and ZipFindEntry returns the same entry as its linear fallback.
        return c != 0 ? c < 0 : x < y;
    });
    return 1;
}

} // namespace

u64 ZipBudgetLimit = kZipMaxInflatedTotal;

i32 ZipFindEntry(ZipArchive* a, const char16_t* name) {
    if (name == nullptr) return -1;
    if (!EnsureNameIndex(a)) {
        // Without room for the index, the directory in its order.
        for (i32 i = 0; i < a->entries.count; ++i)
            if (_wcsicmp(a->entries.data[i]->name, name) == 0) return i;
        return -1;
    }
    // Finds the first index slot whose name is not less than the wanted one. The comparison must
    // stay the same as in EnsureNameIndex's sort. An empty archive skips the loop and ends at -1.
    i32 lo = 0, hi = a->byName.count;
    while (lo < hi) {
        const i32 mid = lo + (hi - lo) / 2;
        if (_wcsicmp(a->entries.data[a->byName.data[mid]]->name, name) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    if (lo < a->byName.count && _wcsicmp(a->entries.data[a->byName.data[lo]]->name, name) == 0)
        return a->byName.data[lo];
    return -1;
}

i32 ZipLocateMember(ZipArchive* a, const ZipEntry* e, i64* dataStart) {
    const u32 usize = e->uncompressedSize;
    const u32 csize = e->compressedSize;
    if (usize > kZipMaxMemberSize) {
        a->refused |= ZipRefusedTooLarge;
        return 0;
    }
    // Members that each stay within the limit may still add up to a bomb.
    if (a->inflated + usize > InflateBudget(a)) {
        a->refused |= ZipRefusedBudget;
        return 0;
    }
    // Charged before the remaining checks and never given back until the archive is reset. A
    // member that fails later still counts, and loading the same member again counts again.
    a->inflated += usize;
    // The slack of 1024 bytes leaves room for tiny members: 100 packed bytes may claim up to
    // 104224. A refusal here sets no refused bit.
    if (e->method == 8 && u64(usize) > u64(csize) * kMaxDeflateRatio + 1024) return 0;
    if (e->method != 0 && e->method != 8) return 0;
    u8 header[kLocalHeaderSize];
    if (!ReadAt(a->file, e->localHeaderOffset, header, u32(kLocalHeaderSize))) return 0;
    if (BufGetU32(header, 0) != kZipLocalSignature) return 0;
    // The name and extra lengths come from the local header, as they can differ from those in the
    // central directory. An offset of 1000 with a 10-byte name and 4 extra bytes gives 1044. The
    // 64-bit sum cannot wrap.
    const i64 start = i64(e->localHeaderOffset) + kLocalHeaderSize + BufGetU16(header, 26) + BufGetU16(header, 28);
    // A stored member is read by its uncompressed size in LoadMember, so that is the length
    // checked against the file.
    const u32 stored = e->method == 0 ? usize : csize;
    if (start + stored > a->fileSize) return 0;
    *dataStart = start;
    return 1;
}

namespace {

i32 LoadMember(ZipArchive* a, const ZipEntry* e) {
    const u32 usize = e->uncompressedSize;
    const u32 csize = e->compressedSize;
    i64 dataStart = 0;
    if (!ZipLocateMember(a, e, &dataStart)) return 0;
    // An empty member still gets one byte, so data is non-null while it is open. On the failures
    // below the buffer stays in a->data for ZipOpenEntry to free.
    if (!AllocBlock(&a->data, usize == 0 ? 1 : usize)) return 0;
    FileSeek(a->file, dataStart);
    if (e->method == 0) {
        if (usize > 0 && FileRead(a->file, a->data, usize) != usize) return 0;
    } else {
        u8* packed = nullptr;
        if (!AllocBlock(&packed, csize == 0 ? 1 : csize)) return 0;
        i32 ok = (csize == 0 || FileRead(a->file, packed, csize) == csize) && ZipInflate(packed, csize, a->data, usize);
        FreeBlock(&packed);
        if (!ok) return 0;
    }
    return libdeflate_crc32(0, a->data, usize) == e->crc32;
}

} // namespace

i32 ZipOpenEntry(ZipArchive* a, const char16_t* name) {
    // Runs before any check, so even a failed call closes the member that was open and frees its
    // buffer before LoadMember allocates a new one.
    ZipClosePart(a);
    if (a->file == INVALID_HANDLE_VALUE || name == nullptr) return 0;
    const i32 index = ZipFindEntry(a, name);
    if (index < 0) return 0;
    const ZipEntry* e = a->entries.data[index];
    if (!LoadMember(a, e)) {
        FreeBlock(&a->data);
        return 0;
    }
    // Set only after the load succeeded, so a failed open leaves the archive open with no member.
    a->openIndex = index;
    a->size = e->uncompressedSize;
    a->position = 0;
    return 1;
}

// Tries the name as given, then with backslashes for archives that store such separators:
// "a/b.xml" is looked up again as "a\b.xml". The second try follows any failure of the first, not
// just a missing name.
i32 ZipOpenPart(ZipArchive* a, const char16_t* name) {
    if (ZipOpenEntry(a, name)) return 1;
    if (name == nullptr) return 0;
    char16_t* copy = nullptr;
    if (!SetWideString(&copy, name)) return 0;
    for (char16_t* p = copy; *p != 0; ++p)
        if (*p == u'/') *p = u'\\';
    i32 ok = ZipOpenEntry(a, copy);
    FreeBlock(&copy);
    return ok;
}

// Leaves inflated and refused alone, since both cover the archive's whole time open. Calling it
// with no member open is harmless and returns 0.
i32 ZipClosePart(ZipArchive* a) {
    i32 wasOpen = a->openIndex >= 0;
    FreeBlock(&a->data);
    a->openIndex = -1;
    a->size = 0;
    a->position = 0;
    return wasOpen;
}

i32 ZipCloseArchive(ZipArchive* a) {
    if (a->file == INVALID_HANDLE_VALUE) return 0;
    ZipClosePart(a);
    FileClose(a->file);
    // Puts back the invalid handle, so a second close returns 0 and does not close the file twice.
    ResetZipArchive(a);
    return 1;
}
