// The compound file writer.
//
// Layout: the file is a sequence of 512-byte blocks; block 0 is the header
// and sector s is block s + 1.  Invariants while a file is open:
//   1. Sectors are taken in file order and never freed, so the first free
//      FAT entry is always the sector of the next block at the end of the
//      file, and a new FAT sector's own entry is its first one.
//   2. Every byte of header, FAT, DIFAT, mini-FAT, directory and stream data
//      goes through the block cache (CfbGetBlock); a block leaves the cache
//      only after it has been written if it changed.
//   3. Directory entries are black.  Each storage's children are linked
//      when the file is finished, into a balanced tree in the order of
//      CfbCompareEntryNames (shorter names first, then by upper-cased
//      units), from the entry records kept in memory; until then every
//      link is "no entry".
//   4. fatSectors[i] is DIFAT entry i (the i-th FAT sector), difatSectors
//      the DIFAT chain and directorySectors the directory chain, each in
//      chain order; the entry records are one a directory entry, so the
//      next free entry is always the one after the last record.
#include "package/cfbwriter.h"

#include <algorithm>
#include <cstring>

#include "foundation/binfile.h"
#include "package/cfbformat.h"
#include "platform/wcrt.h"

namespace {

constexpr u32 kFree = 0xFFFFFFFFu;
constexpr u32 kEndOfChain = 0xFFFFFFFEu;
constexpr u32 kFatSector = 0xFFFFFFFDu;
constexpr u32 kDifatSector = 0xFFFFFFFCu;
constexpr u32 kNoEntry = 0xFFFFFFFFu;

void CfbFlushBlock(CfbWriter* w, CfbCacheBlock* b) {
    if (!b->dirty) return;
    FileSeek(w->file, b->block * 512);
    if (FileWrite(w->file, b->bytes, 512) != 512) w->failed = 1;
    b->dirty = 0;
}

void CfbLoadBlock(CfbWriter* w, CfbCacheBlock* b, i64 block) {
    memset(b->bytes, 0, 512);
    b->block = block;
    b->dirty = 0;
    if (block < w->blockCount) {
        FileSeek(w->file, block * 512);
        FileRead(w->file, b->bytes, 512);
    } else {
        // A block at the end of the file: new, zeroed, to be written.
        b->dirty = 1;
        w->blockCount = block + 1;
    }
}

// The cached block, loaded or made when it is not cached; it becomes the
// most recently used.
CfbCacheBlock* CfbGetBlock(CfbWriter* w, i64 block) {
    for (i32 k = w->cacheCount - 1; k >= 0; --k) {
        i32 slot = w->order[k];
        if (w->cache[slot].block == block) {
            memmove(w->order + k, w->order + k + 1, size_t(w->cacheCount - 1 - k) * sizeof(i32));
            w->order[w->cacheCount - 1] = slot;
            return &w->cache[slot];
        }
    }
    i32 slot;
    if (w->cacheCount < kCfbCacheBlocks) {
        slot = w->cacheCount;
        w->order[w->cacheCount++] = slot;
    } else {
        slot = w->order[0];
        CfbFlushBlock(w, &w->cache[slot]);
        memmove(w->order, w->order + 1, size_t(kCfbCacheBlocks - 1) * sizeof(i32));
        w->order[kCfbCacheBlocks - 1] = slot;
    }
    CfbLoadBlock(w, &w->cache[slot], block);
    return &w->cache[slot];
}

// Byte access at file offsets, block by block.
void CfbPutBytesAt(CfbWriter* w, i64 offset, const void* data, i64 n) {
    const u8* p = static_cast<const u8*>(data);
    while (n > 0) {
        CfbCacheBlock* b = CfbGetBlock(w, offset / 512);
        i64 at = offset % 512;
        i64 piece = 512 - at < n ? 512 - at : n;
        if (p != nullptr)
            memcpy(b->bytes + at, p, size_t(piece));
        else
            memset(b->bytes + at, 0, size_t(piece));
        b->dirty = 1;
        offset += piece;
        n -= piece;
        if (p != nullptr) p += piece;
    }
}

u32 CfbGetU32At(CfbWriter* w, i64 offset) { return BufGetU32(CfbGetBlock(w, offset / 512)->bytes, offset % 512); }

void CfbPutU32At(CfbWriter* w, i64 offset, u32 v) {
    CfbCacheBlock* b = CfbGetBlock(w, offset / 512);
    BufPutU32(b->bytes, offset % 512, v);
    b->dirty = 1;
}

void CfbPutU16At(CfbWriter* w, i64 offset, u32 v) {
    u8 bytes[2] = {u8(v), u8(v >> 8)};
    CfbPutBytesAt(w, offset, bytes, 2);
}

void CfbPutU8At(CfbWriter* w, i64 offset, u32 v) {
    u8 byte = u8(v);
    CfbPutBytesAt(w, offset, &byte, 1);
}

void CfbPutU64At(CfbWriter* w, i64 offset, u64 v) {
    CfbPutU32At(w, offset, u32(v));
    CfbPutU32At(w, offset + 4, u32(v >> 32));
}

i64 SectorOffset(u32 s) { return (i64(s) + 1) * 512; }

// A new block at the end of the file filled with 0xFF bytes; its sector.
u32 NewFilledSector(CfbWriter* w) {
    u32 s = u32(w->blockCount - 1);
    CfbCacheBlock* b = CfbGetBlock(w, w->blockCount);
    memset(b->bytes, 0xFF, 512);
    b->dirty = 1;
    return s;
}

// DIFAT entry i's file offset: header slots below 109, then 127 per DIFAT
// sector; -1 when its DIFAT sector does not exist yet.
i64 DifatEntryOffset(CfbWriter* w, u32 i) {
    if (i < 109) return 76 + 4 * i64(i);
    const u32 k = (i - 109) / 127;
    if (k >= u32(w->difatSectors.count)) return -1;
    return SectorOffset(u32(w->difatSectors.data[k])) + 4 * i64((i - 109) % 127);
}

// The i-th FAT sector, kFree when there is none yet.
u32 CfbGetDifatEntry(CfbWriter* w, u32 i) { return i < u32(w->fatSectors.count) ? u32(w->fatSectors.data[i]) : kFree; }

void CfbSetFatEntry(CfbWriter* w, u32 s, u32 v);

// Records a sector in one of the writer's lists; a list that cannot grow
// spoils the file.
void KeepSector(CfbWriter* w, IntArray* list, u32 s) {
    if (!IntArrayAppend(list, i32(s))) w->failed = 1;
}

// A new DIFAT sector at the end of the file, linked behind the last one.
u32 CfbNewDifatSector(CfbWriter* w) {
    u32 d = NewFilledSector(w);
    CfbPutU32At(w, SectorOffset(d) + 508, kEndOfChain);
    if (w->difatSectors.count == 0)
        CfbPutU32At(w, 68, d);
    else
        CfbPutU32At(w, SectorOffset(u32(IntArrayLast(&w->difatSectors))) + 508, d);
    KeepSector(w, &w->difatSectors, d);
    CfbPutU32At(w, 72, u32(w->difatSectors.count));
    return d;
}

// Stores DIFAT entry i, making its DIFAT sector when it is missing; that
// sector is marked in the FAT once the entry (which may be the FAT sector
// that covers it) is in place.
void CfbSetDifatEntry(CfbWriter* w, u32 i, u32 v) {
    i64 at = DifatEntryOffset(w, i);
    u32 made = kFree;
    if (at < 0) {
        made = CfbNewDifatSector(w);
        at = DifatEntryOffset(w, i);
        if (at < 0) return;
    }
    CfbPutU32At(w, at, v);
    if (made != kFree) CfbSetFatEntry(w, made, kDifatSector);
}

// A new FAT sector at the end of the file; by invariant 1 its own entry is
// its first one.
u32 CfbNewFatSector(CfbWriter* w) {
    u32 s = NewFilledSector(w);
    CfbPutU32At(w, SectorOffset(s), kFatSector);
    KeepSector(w, &w->fatSectors, s);
    u32 count = CfbGetU32At(w, 44) + 1;
    CfbPutU32At(w, 44, count);
    CfbSetDifatEntry(w, count - 1, s);
    return s;
}

void CfbSetFatEntry(CfbWriter* w, u32 s, u32 v) {
    u32 fat = CfbGetDifatEntry(w, s / 128);
    if (fat == kFree) return;
    CfbPutU32At(w, SectorOffset(fat) + 4 * i64(s % 128), v);
}

// First fit from the hint; the sector's block exists when this returns.
u32 CfbAllocSector(CfbWriter* w) {
    for (u32 i = w->fatHint / 128;; ++i) {
        u32 fat = CfbGetDifatEntry(w, i);
        if (fat == kFree) fat = CfbNewFatSector(w);
        for (u32 j = (i == w->fatHint / 128 ? w->fatHint % 128 : 0); j < 128; ++j) {
            i64 at = SectorOffset(fat) + 4 * i64(j);
            if (CfbGetU32At(w, at) != kFree) continue;
            CfbPutU32At(w, at, kEndOfChain);
            u32 s = i * 128 + j;
            w->fatHint = s + 1;
            while (w->blockCount <= i64(s) + 1) CfbGetBlock(w, w->blockCount);
            return s;
        }
    }
}

// The mini-FAT entry of mini sector m; -1 when its mini-FAT sector is missing.
i64 MiniFatEntryOffset(CfbWriter* w, u32 m) {
    if (m / 128 >= u32(w->miniFatSectors.count)) return -1;
    return SectorOffset(u32(w->miniFatSectors.data[m / 128])) + 4 * i64(m % 128);
}

u32 CfbAllocMiniSector(CfbWriter* w) {
    for (u32 m = w->miniFatHint;; ++m) {
        i64 at = MiniFatEntryOffset(w, m);
        if (at < 0) {
            u32 s = CfbAllocSector(w);
            CfbCacheBlock* b = CfbGetBlock(w, i64(s) + 1);
            memset(b->bytes, 0xFF, 512);
            b->dirty = 1;
            if (w->miniFatSectors.count == 0)
                CfbPutU32At(w, 60, s);
            else
                CfbSetFatEntry(w, u32(IntArrayLast(&w->miniFatSectors)), s);
            CfbPutU32At(w, 64, CfbGetU32At(w, 64) + 1);
            KeepSector(w, &w->miniFatSectors, s);
            at = MiniFatEntryOffset(w, m);
            if (at < 0) return kEndOfChain;
        }
        if (CfbGetU32At(w, at) != kFree) continue;
        CfbPutU32At(w, at, kEndOfChain);
        w->miniFatHint = m + 1;
        return m;
    }
}

// Entry index's file offset; the entry lies in a directory sector.
i64 EntryOffset(CfbWriter* w, i32 index) {
    return SectorOffset(u32(w->directorySectors.data[index / 4])) + i64(index % 4) * 128;
}

void CfbNewDirectorySector(CfbWriter* w) {
    u32 s = CfbAllocSector(w);
    CfbPutBytesAt(w, SectorOffset(s), nullptr, 512);
    for (i32 k = 0; k < 4; ++k)
        for (i32 link : {68, 72, 76}) CfbPutU32At(w, SectorOffset(s) + k * 128 + link, kNoEntry);
    if (w->directorySectors.count == 0)
        CfbPutU32At(w, 48, s);
    else
        CfbSetFatEntry(w, u32(IntArrayLast(&w->directorySectors)), s);
    if (!IntArrayAppend(&w->directorySectors, i32(s))) {
        w->failed = 1;
        return;
    }
    w->entrySlots += 4;
}

// The next free entry, with its record; -1 when memory ran out.  By
// invariant 4 it is the one after the last record, in a new directory
// sector when the last sector is full.
i32 CfbAllocEntry(CfbWriter* w) {
    const i32 index = w->entries.count;
    if (index == w->entrySlots) CfbNewDirectorySector(w);
    CfbEntryNode node{};
    node.parent = -1;
    node.left = node.right = node.child = kNoEntry;
    if (index >= w->entrySlots || !GrowArrayAppend(&w->entries, node)) {
        w->failed = 1;
        return -1;
    }
    return index;
}

// Negative when entry a orders before entry b.
i32 CfbCompareEntryNames(const CfbWriter* w, i32 a, i32 b) {
    const CfbEntryNode& x = w->entries.data[a];
    const CfbEntryNode& y = w->entries.data[b];
    if (x.nameBytes != y.nameBytes) return x.nameBytes < y.nameBytes ? -1 : 1;
    for (u32 k = 0; k + 1 < x.nameBytes / 2; ++k)
        if (x.key[k] != y.key[k]) return x.key[k] < y.key[k] ? -1 : 1;
    return 0;
}

constexpr i32 kLeft = 68;
constexpr i32 kRight = 72;
constexpr i32 kChild = 76;

// A new entry is black with no links; its place in its parent's tree is
// given when the file is finished (CfbLinkTrees).
void CfbLinkEntry(CfbWriter* w, i32 entry, i32 parent) {
    const i64 at = EntryOffset(w, entry);
    CfbPutU8At(w, at + 67, 1); // black
    for (i32 link : {kLeft, kRight, kChild}) CfbPutU32At(w, at + link, kNoEntry);
    w->entries.data[entry].parent = parent;
}

// The middle entry of order[lo, hi) heads the tree of those entries, the
// lower half on its left and the upper half on its right; the depth is the
// logarithm of the count.
u32 CfbBuildTree(CfbWriter* w, const i32* order, i32 lo, i32 hi) {
    if (lo >= hi) return kNoEntry;
    const i32 mid = lo + (hi - lo - 1) / 2;
    const u32 left = CfbBuildTree(w, order, lo, mid);
    const u32 right = CfbBuildTree(w, order, mid + 1, hi);
    CfbEntryNode& e = w->entries.data[order[mid]];
    e.left = left;
    e.right = right;
    return u32(order[mid]);
}

// Every storage's children, sorted by name, become a balanced tree under
// it; the links are then written entry by entry, in directory order.
void CfbLinkTrees(CfbWriter* w) {
    const i32 n = w->entries.count;
    IntArray order{};
    if (!IntArrayReserve(&order, n)) {
        w->failed = 1;
        return;
    }
    for (i32 i = 0; i < n; ++i)
        if (w->entries.data[i].parent >= 0) order.data[order.count++] = i;
    std::sort(order.data, order.data + order.count, [w](i32 a, i32 b) {
        const i32 pa = w->entries.data[a].parent, pb = w->entries.data[b].parent;
        if (pa != pb) return pa < pb;
        const i32 c = CfbCompareEntryNames(w, a, b);
        return c != 0 ? c < 0 : a < b;
    });
    for (i32 lo = 0; lo < order.count;) {
        const i32 parent = w->entries.data[order.data[lo]].parent;
        i32 hi = lo + 1;
        while (hi < order.count && w->entries.data[order.data[hi]].parent == parent) ++hi;
        w->entries.data[parent].child = CfbBuildTree(w, order.data, lo, hi);
        lo = hi;
    }
    IntArrayClear(&order, 1);
    for (i32 i = 0; i < n; ++i) {
        const CfbEntryNode& e = w->entries.data[i];
        const i64 at = EntryOffset(w, i);
        CfbPutU32At(w, at + kLeft, e.left);
        CfbPutU32At(w, at + kRight, e.right);
        CfbPutU32At(w, at + kChild, e.child);
    }
}

void ResetStream(CfbWriter* w) {
    w->streamIndex = -1;
    w->miniFlag = -1;
    w->streamSize = -1;
    w->position = -1;
    IntArrayClear(&w->sectorChain, 1);
    IntArrayClear(&w->miniChain, 1);
}

void PutFileTime(CfbWriter* w, i64 at, FILETIME t) {
    CfbPutU32At(w, at, t.dwLowDateTime);
    CfbPutU32At(w, at + 4, t.dwHighDateTime);
}

} // namespace

void InitCfbWriter(CfbWriter* w) {
    memset(static_cast<void*>(w), 0, sizeof *w);
    w->file = INVALID_HANDLE_VALUE;
    for (CfbCacheBlock& b : w->cache) b.block = -1;
    ResetStream(w);
}

i32 CfbCreateFile(CfbWriter* w, LPCWSTR path, const u8* clsid) {
    if (w->file != INVALID_HANDLE_VALUE) CfbFinishFile(w);
    InitCfbWriter(w);
    HANDLE h = FileCreate(path);
    if (h == INVALID_HANDLE_VALUE) return 0;
    w->file = h;
    CfbCacheBlock* b = CfbGetBlock(w, 0);
    static const u8 kStart[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    memcpy(b->bytes, kStart, sizeof kStart);
    BufPutU32(b->bytes, 24, 0x0003003E); // minor 0x003E, major 3
    BufPutU32(b->bytes, 28, 0x0009FFFE); // byte order, sector shift 9
    BufPutU32(b->bytes, 32, 6);          // mini-sector shift
    BufPutU32(b->bytes, 48, kEndOfChain);
    BufPutU32(b->bytes, 56, u32(kCfbMiniCutoff));
    BufPutU32(b->bytes, 60, kEndOfChain);
    BufPutU32(b->bytes, 68, kEndOfChain);
    memset(b->bytes + 76, 0xFF, 512 - 76);
    b->dirty = 1;
    FILETIME zero = {0, 0};
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    CfbAddEntry(w, -1, u"Root Entry", kCfbRoot, clsid, {zero, now});
    return 1;
}

i32 CfbAddEntry(CfbWriter* w, i32 parent, const char16_t* name, i32 type, const u8* clsid, CfbEntryTimes times) {
    if (w->file == INVALID_HANDLE_VALUE || w->failed || parent >= w->entries.count) return -1;
    i32 index = CfbAllocEntry(w);
    if (index < 0) return -1;
    i64 at = EntryOffset(w, index);
    size_t n = name == nullptr ? 0 : wcslen(name);
    if (n > 31) n = 31;
    CfbEntryNode& node = w->entries.data[index];
    node.nameBytes = u32(n + 1) * 2;
    for (size_t k = 0; k < n; ++k) {
        CfbPutU16At(w, at + i64(k) * 2, name[k]);
        node.key[k] = towupper(name[k]);
    }
    CfbPutU16At(w, at + i64(n) * 2, 0);
    CfbPutU16At(w, at + 64, u32(n + 1) * 2);
    CfbPutU8At(w, at + 66, u32(type));
    CfbLinkEntry(w, index, parent);
    if (clsid != nullptr) CfbPutBytesAt(w, at + 80, clsid, 16);
    PutFileTime(w, at + 100, times.created);
    PutFileTime(w, at + 108, times.modified);
    // A stream (or the root) with no data yet has no first sector.
    if (type != kCfbStorage) CfbPutU32At(w, at + 116, kEndOfChain);
    return index;
}

i32 CfbAddStorage(CfbWriter* w, i32 parent, const char16_t* name, const u8* clsid, FILETIME created,
                  FILETIME modified) {
    return CfbAddEntry(w, parent, name, parent < 0 ? kCfbRoot : kCfbStorage, clsid, {created, modified});
}

i32 CfbCreateStream(CfbWriter* w, i32 parent, const char16_t* name, i32 mini) {
    CfbCloseWriteStream(w);
    FILETIME zero = {0, 0};
    i32 index = CfbAddEntry(w, parent, name, kCfbStream, nullptr, {zero, zero});
    if (index < 0) return -1;
    w->streamIndex = index;
    w->miniFlag = mini != 0;
    w->streamSize = 0;
    w->position = 0;
    IntArrayClear(&w->sectorChain, 0);
    IntArrayClear(&w->miniChain, 0);
    return index;
}

void CfbWriteBytes(CfbWriter* w, const void* data, i64 n) {
    if (w->streamIndex < 0 || n <= 0 || w->failed) return;
    const u8* p = static_cast<const u8*>(data);
    while (n > 0) {
        i64 piece;
        i64 at;
        if (!w->miniFlag) {
            i64 k = w->position / 512;
            while (k >= w->sectorChain.count) {
                u32 s = CfbAllocSector(w);
                if (w->sectorChain.count == 0)
                    CfbPutU32At(w, EntryOffset(w, w->streamIndex) + 116, s);
                else
                    CfbSetFatEntry(w, u32(IntArrayLast(&w->sectorChain)), s);
                KeepSector(w, &w->sectorChain, s);
                if (w->failed) return;
            }
            i64 offset = w->position % 512;
            piece = 512 - offset;
            at = SectorOffset(u32(w->sectorChain.data[k])) + offset;
        } else {
            i64 k = w->position / 64;
            while (k >= w->miniChain.count) {
                u32 m = CfbAllocMiniSector(w);
                if (w->miniChain.count == 0) {
                    CfbPutU32At(w, EntryOffset(w, w->streamIndex) + 116, m);
                } else {
                    i64 link = MiniFatEntryOffset(w, u32(IntArrayLast(&w->miniChain)));
                    if (link >= 0) CfbPutU32At(w, link, m);
                }
                KeepSector(w, &w->miniChain, m);
                while (!w->failed && i64(m / 8) >= w->miniStreamSectors.count) {
                    u32 s = CfbAllocSector(w);
                    CfbPutBytesAt(w, SectorOffset(s), nullptr, 512);
                    if (w->miniStreamSectors.count == 0)
                        CfbPutU32At(w, EntryOffset(w, 0) + 116, s);
                    else
                        CfbSetFatEntry(w, u32(IntArrayLast(&w->miniStreamSectors)), s);
                    KeepSector(w, &w->miniStreamSectors, s);
                }
                if (w->failed) return;
            }
            u32 m = u32(w->miniChain.data[k]);
            i64 offset = w->position % 64;
            piece = 64 - offset;
            at = SectorOffset(u32(w->miniStreamSectors.data[m / 8])) + i64(m % 8) * 64 + offset;
        }
        if (piece > n) piece = n;
        CfbPutBytesAt(w, at, p, piece);
        if (p != nullptr) p += piece;
        n -= piece;
        w->position += piece;
        if (w->position > w->streamSize) w->streamSize = w->position;
    }
}

void CfbWriteU8(CfbWriter* w, u32 v) {
    u8 b = u8(v);
    CfbWriteBytes(w, &b, 1);
}

void CfbWriteU16(CfbWriter* w, u32 v) {
    u8 b[2] = {u8(v), u8(v >> 8)};
    CfbWriteBytes(w, b, 2);
}

void CfbWriteU32(CfbWriter* w, u32 v) {
    u8 b[4];
    BufPutU32(b, 0, v);
    CfbWriteBytes(w, b, 4);
}

void CfbWriteU64(CfbWriter* w, u64 v) {
    u8 b[8];
    BufPutU64(b, 0, v);
    CfbWriteBytes(w, b, 8);
}

void CfbWriteDouble(CfbWriter* w, double v) {
    u8 b[8];
    BufPutDouble(b, 0, v);
    CfbWriteBytes(w, b, 8);
}

void CfbWriteZeros(CfbWriter* w, i64 n) { CfbWriteBytes(w, nullptr, n); }

void CfbPatchU32(CfbWriter* w, i64 position, u32 v) {
    i64 save = w->position;
    w->position = position;
    CfbWriteU32(w, v);
    w->position = save;
}

void CfbCloseWriteStream(CfbWriter* w) {
    if (w->streamIndex < 0 || w->file == INVALID_HANDLE_VALUE) {
        ResetStream(w);
        return;
    }
    if (!w->miniFlag && w->streamSize < kCfbMiniCutoff) {
        // No normal stream may be shorter than the mini-stream cutoff.
        w->position = w->streamSize;
        CfbWriteZeros(w, kCfbMiniCutoff - w->streamSize);
    }
    CfbPutU64At(w, EntryOffset(w, w->streamIndex) + 120, u64(u32(w->streamSize)));
    if (w->miniFlag) CfbPutU64At(w, EntryOffset(w, 0) + 120, u64(w->miniStreamSectors.count) * 512);
    ResetStream(w);
}

i32 CfbFinishFile(CfbWriter* w) {
    if (w->file == INVALID_HANDLE_VALUE) return 0;
    CfbCloseWriteStream(w);
    if (!w->failed) CfbLinkTrees(w);
    for (CfbCacheBlock& b : w->cache)
        if (b.block >= 0) CfbFlushBlock(w, &b);
    if (!FlushFileBuffers(w->file)) w->failed = 1;
    FileClose(w->file);
    w->file = INVALID_HANDLE_VALUE;
    i32 ok = !w->failed;
    IntArrayClear(&w->miniFatSectors, 1);
    IntArrayClear(&w->miniStreamSectors, 1);
    IntArrayClear(&w->sectorChain, 1);
    IntArrayClear(&w->miniChain, 1);
    IntArrayClear(&w->fatSectors, 1);
    IntArrayClear(&w->difatSectors, 1);
    IntArrayClear(&w->directorySectors, 1);
    GrowArrayClearPlain(&w->entries, 1);
    InitCfbWriter(w);
    return ok;
}
