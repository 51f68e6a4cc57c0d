// The compound file reader.
//
// Sector s lies at file offset (s + 1) x the sector size (512 in version 3,
// 4096 in version 4); the header is the first 512 bytes of the first
// sector.  FAT entries are read from the file as chains are followed (one
// FAT sector is kept, since consecutive sectors share it); the tables held
// in memory are the DIFAT, the mini-FAT and mini-stream sector lists and the
// directory.  Every chain walk is bounded three ways: by the count its owner
// needs, by the sectors the file has, and by a visited mark per sector, so a
// loop in a damaged FAT ends the walk instead of repeating it.
#include "package/cfbreader.h"

#include <cstring>

#include "foundation/arrays.h"
#include "foundation/binfile.h"
#include "foundation/memory.h"
#include "package/cfbformat.h"
#include "platform/wcrt.h"

namespace {

constexpr u8 kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

constexpr u32 kMiniSectorSize = 64;

// The sector size the header gives, 0 when the file cannot be read.  The
// signature, a major version of 3 or 4, a sector shift of 9 or 12 and the
// mini-sector shift 6 are what locate the data; the sector shift decides
// the layout.  The minor version (writers use several), the CLSID, the byte
// order mark, the reserved bytes and the counts that the tables repeat are
// not checked.
u32 HeaderSectorSize(const u8* head) {
    if (memcmp(head, kSignature, sizeof kSignature) != 0) return 0;
    u32 major = BufGetU16(head, 26), shift = BufGetU16(head, 30), miniShift = BufGetU16(head, 32);
    if ((major != 3 && major != 4) || miniShift != 6) return 0;
    if (shift == 9) return 512;
    if (shift == 12) return 4096;
    return 0;
}

// A stream size of the directory.  Version 3 files hold at most 2 GB per
// stream and some writers leave garbage in the high word, so only the low
// word counts there.
u64 EntrySize(const CfbReader* r, const u8* e) {
    return r->sectorSize == 512 ? u64(BufGetU32(e, 120)) : BufGetU64(e, 120);
}

u32 WordsPerSector(const CfbReader* r) { return r->sectorSize / 4; }

i64 FileSectors(const CfbReader* r) {
    i64 size = r->sectorSize;
    return r->fileSize <= size ? 0 : (r->fileSize - size + size - 1) / size;
}

// Reads sector s whole into out; bytes beyond the end of the file are zero.
i32 ReadSector(CfbReader* r, u32 s, u8* out) {
    memset(out, 0, r->sectorSize);
    if (i64(s) >= FileSectors(r)) return 0;
    FileSeek(r->file, CfbSectorOffset(r, s));
    FileRead(r->file, out, r->sectorSize);
    return 1;
}

// The u32 at word w of sector s, through the one-sector FAT cache.
u32 TableWord(CfbReader* r, u32 s, u32 w) {
    if (r->fatCachedSector != i64(s)) {
        if (!ReadSector(r, s, r->fatBuffer)) return kCfbEndOfChain;
        r->fatCachedSector = s;
    }
    return BufGetU32(r->fatBuffer, i64(w) * 4);
}

u32 CfbNextSector(CfbReader* r, u32 s) {
    u32 index = s / WordsPerSector(r);
    if (index >= u32(r->difat.count)) return kCfbEndOfChain;
    return TableWord(r, r->difat.data[index], s % WordsPerSector(r));
}

u32 CfbNextMiniSector(CfbReader* r, u32 m) {
    u32 index = m / WordsPerSector(r);
    if (index >= u32(r->miniFatSectors.count)) return kCfbEndOfChain;
    return TableWord(r, r->miniFatSectors.data[index], m % WordsPerSector(r));
}

// Appends the chain from start to out, at most limit entries.  Sectors
// (mini = 0) must lie in the file, mini sectors (mini = 1) in the mini
// stream; a sector met twice ends the chain.
void FollowChain(CfbReader* r, u32 start, i64 limit, i32 mini, GrowArray<u32>* out) {
    i64 space = mini ? i64(r->miniStreamSectors.count) * (r->sectorSize / kMiniSectorSize) : FileSectors(r);
    if (limit > space) limit = space;
    if (limit <= 0) return;
    u8* visited = nullptr;
    if (!AllocZeroed(&visited, u32((space + 7) / 8))) return;
    GrowArrayReserve(out, out->count + i32(limit));
    u32 s = start;
    i64 taken = 0;
    while (taken < limit && i64(s) < space && !(visited[s / 8] & (1 << (s % 8)))) {
        visited[s / 8] |= u8(1 << (s % 8));
        if (!GrowArrayAppend(out, s)) break;
        ++taken;
        s = mini ? CfbNextMiniSector(r, s) : CfbNextSector(r, s);
    }
    FreeBlock(&visited);
}

// The DIFAT chain is followed from the header's first DIFAT sector to its
// end mark, whatever count the header gives (some writers let the count
// disagree with the chain), but never for more sectors than the file could
// need to list its FAT sectors.  With a count of 0 the chain is taken only
// when the header's own 109 slots are all in use.
void CfbLoadDifat(CfbReader* r, const u8* head) {
    i64 sectors = FileSectors(r);
    i32 perSector = i32(WordsPerSector(r)) - 1;
    i64 needed = sectors / (i64(WordsPerSector(r)) * perSector) + 1;
    if (!GrowArrayReserve(&r->difat, 109)) return;
    for (i32 i = 0; i < 109; ++i) GrowArrayAppend(&r->difat, BufGetU32(head, 76 + 4 * i));
    u32 s = BufGetU32(head, 68);
    if (BufGetU32(head, 72) == 0 && BufGetU32(head, 76 + 4 * 108) == kCfbFreeSector) return;
    u8* sector = nullptr;
    if (!AllocBlock(&sector, r->sectorSize)) return;
    for (i64 k = 0; k < needed && i64(s) < sectors; ++k) {
        if (!ReadSector(r, s, sector)) break;
        if (!GrowArrayReserve(&r->difat, r->difat.count + perSector)) break;
        for (i32 i = 0; i < perSector; ++i) GrowArrayAppend(&r->difat, BufGetU32(sector, 4 * i));
        s = BufGetU32(sector, i64(perSector) * 4);
    }
    FreeBlock(&sector);
}

void CfbLoadDirectory(CfbReader* r) {
    GrowArray<u32> sectors{};
    FollowChain(r, BufGetU32(r->header, 48), FileSectors(r), 0, &sectors);
    if (sectors.count > 0 && AllocZeroed(&r->directory, u32(sectors.count) * r->sectorSize)) {
        for (i32 i = 0; i < sectors.count; ++i)
            ReadSector(r, sectors.data[i], r->directory + i64(i) * r->sectorSize);
        r->entryCount = sectors.count * i32(r->sectorSize / kCfbEntrySize);
    }
    GrowArrayClearPlain(&sectors, 1);
}

const u8* Entry(const CfbReader* r, i32 i) { return r->directory + i64(i) * kCfbEntrySize; }

u32 Link(const CfbReader* r, i32 i, i32 offset) { return BufGetU32(Entry(r, i), offset); }

} // namespace

void PrepareCfbReader(CfbReader* r) {
    memset(static_cast<void*>(r), 0, sizeof *r);
    r->file = INVALID_HANDLE_VALUE;
    r->streamIndex = -1;
    r->cachedSector = -1;
    r->fatCachedSector = -1;
    r->sectorSize = 512;
}

i32 CfbOpenFile(CfbReader* r, LPCWSTR path) {
    CfbCloseFile(r);
    HANDLE h = FileOpenRead(path);
    if (h == INVALID_HANDLE_VALUE) return 0;
    r->file = h;
    r->fileSize = FileSize(h);
    r->fatCachedSector = -1;
    u8 head[512];
    u32 sectorSize = 0;
    if (r->fileSize >= 512 && FileRead(h, head, 512) == 512) sectorSize = HeaderSectorSize(head);
    if (sectorSize == 0) {
        CfbCloseFile(r);
        return 0;
    }
    r->sectorSize = sectorSize;
    memcpy(r->header, head, sizeof r->header);
    CfbLoadDifat(r, head);
    CfbLoadDirectory(r);
    // The mini-FAT chain runs to its end mark; the header's count is only a
    // bound when it is given (a count of 0 with a chain is taken as unknown).
    u32 miniFatStart = BufGetU32(r->header, 60);
    u32 miniFatCount = BufGetU32(r->header, 64);
    if (miniFatStart != kCfbEndOfChain && miniFatStart != kCfbFreeSector)
        FollowChain(r, miniFatStart, miniFatCount > 0 ? miniFatCount : FileSectors(r), 0, &r->miniFatSectors);
    if (r->entryCount > 0) {
        u64 rootSize = EntrySize(r, Entry(r, 0));
        if (rootSize > 0) {
            u64 size = rootSize > u64(r->fileSize) ? u64(r->fileSize) : rootSize;
            i64 n = i64((size + sectorSize - 1) / sectorSize);
            FollowChain(r, BufGetU32(Entry(r, 0), 116), n, 0, &r->miniStreamSectors);
        }
    }
    return 1;
}

void CfbCloseStream(CfbReader* r) {
    r->streamIndex = -1;
    r->streamSize = 0xFFFFFFFFu;
    r->miniFlag = -1;
    r->position = -1;
    GrowArrayClearPlain(&r->chain, 1);
    FreeBlock(&r->buffer);
    r->cachedSector = -1;
}

void CfbCloseFile(CfbReader* r) {
    if (r->file == INVALID_HANDLE_VALUE) return;
    CfbCloseStream(r);
    FileClose(r->file);
    r->file = INVALID_HANDLE_VALUE;
    memset(r->header, 0, sizeof r->header);
    GrowArrayClearPlain(&r->difat, 1);
    GrowArrayClearPlain(&r->miniFatSectors, 1);
    GrowArrayClearPlain(&r->miniStreamSectors, 1);
    FreeBlock(&r->directory);
    r->entryCount = 0;
    r->fileSize = 0;
    r->fatCachedSector = -1;
    r->sectorSize = 512;
}

void InitCfbReader(CfbReader* r) {
    CfbCloseFile(r);
    CfbCloseStream(r);
    r->streamIndex = -1;
}

i32 CfbFindParents(const CfbReader* r, i32* parents) {
    for (i32 i = 0; i < r->entryCount; ++i) parents[i] = -2;
    if (r->entryCount == 0) return 1;
    parents[0] = -1;
    IntArray stack{};
    IntArray storages{};
    i32 ok = IntArrayAppend(&storages, 0);
    for (i32 s = 0; ok && s < storages.count; ++s) {
        const i32 storage = storages.data[s];
        stack.count = 0;
        const u32 child = Link(r, storage, 76);
        if (child < u32(r->entryCount)) ok = IntArrayAppend(&stack, i32(child));
        while (ok && stack.count > 0) {
            const i32 x = stack.data[--stack.count];
            if (parents[x] != -2) continue;
            parents[x] = storage;
            // Every entry but a stream may hold entries: one of a type the
            // format does not name is walked like a storage.
            if (Entry(r, x)[66] != 2) ok = IntArrayAppend(&storages, x);
            const u32 left = Link(r, x, 68), right = Link(r, x, 72);
            if (ok && left < u32(r->entryCount)) ok = IntArrayAppend(&stack, i32(left));
            if (ok && right < u32(r->entryCount)) ok = IntArrayAppend(&stack, i32(right));
        }
    }
    IntArrayClear(&stack, 1);
    IntArrayClear(&storages, 1);
    return ok;
}

i32 CfbParentOf(const CfbReader* r, i32 index) {
    if (index < 0 || index >= r->entryCount) return -1;
    i32* parents = nullptr;
    if (!AllocBlock(&parents, u32(r->entryCount) * sizeof(i32))) return -1;
    const i32 parent = CfbFindParents(r, parents) && parents[index] >= 0 ? parents[index] : -1;
    FreeBlock(&parents);
    return parent;
}

i32 CfbFindStream(CfbReader* r, i32 parent, const char16_t* name) {
    if (name == nullptr) return -1;
    size_t n = wcslen(name);
    if (n > 31) return -1;
    // The parents are found once, and only when some entry has the name: a
    // directory of thousands of entries of that name, nested or in one
    // sibling chain, costs one walk, not one for each.
    i32* parents = nullptr;
    i32 found = -1;
    for (i32 i = 0; i < r->entryCount && found < 0; ++i) {
        const u8* e = Entry(r, i);
        if (BufGetU16(e, 64) != (n + 1) * 2) continue;
        size_t k = 0;
        while (k < n && towupper(char16_t(BufGetU16(e, i64(k) * 2))) == towupper(name[k])) ++k;
        if (k != n) continue;
        if (parents == nullptr) {
            if (!AllocBlock(&parents, u32(r->entryCount) * sizeof(i32))) return -1;
            if (!CfbFindParents(r, parents)) break;
        }
        if (parents[i] == parent) found = i;
    }
    FreeBlock(&parents);
    return found;
}

char16_t* CfbEntryName(const CfbReader* r, i32 index) {
    if (index < 0 || index >= r->entryCount) return nullptr;
    const u8* e = Entry(r, index);
    i32 units = i32(BufGetU16(e, 64)) / 2 - 1;
    if (units < 0) units = 0;
    if (units > 31) units = 31;
    char16_t* name = nullptr;
    if (!AllocBlock(&name, u32(units + 1) * 2)) return nullptr;
    // Each unit keeps only its low byte, read as a signed 8-bit character.
    for (i32 k = 0; k < units; ++k) name[k] = char16_t(i16(i8(e[2 * k])));
    name[units] = 0;
    return name;
}

i32 CfbOpenStream(CfbReader* r, i32 index) {
    CfbCloseStream(r);
    if (index < 0 || index >= r->entryCount) return 0;
    const u8* e = Entry(r, index);
    if (e[66] != 2) return 0;
    r->streamIndex = index;
    u64 size = EntrySize(r, e);
    r->streamSize = size > 0xFFFFFFFFu ? 0xFFFFFFFFu : u32(size);
    r->miniFlag = r->streamSize < kCfbMiniCutoff;
    r->position = 0;
    u32 start = BufGetU32(e, 116);
    if (r->miniFlag)
        FollowChain(r, start, (i64(r->streamSize) + kMiniSectorSize - 1) / kMiniSectorSize, 1, &r->chain);
    else
        FollowChain(r, start, (i64(r->streamSize) + r->sectorSize - 1) / r->sectorSize, 0, &r->chain);
    return 1;
}

void CfbSeek(CfbReader* r, i64 position) { r->position = position; }
void CfbSkip(CfbReader* r, i64 n) { r->position += n; }

i32 CfbRead(CfbReader* r, void* buffer, i32 n) {
    u8* out = static_cast<u8*>(buffer);
    if (n <= 0) return 0;
    memset(out, 0, size_t(n));
    if (r->streamIndex < 0 || r->position < 0) return 0;
    if (r->buffer == nullptr && !AllocBlock(&r->buffer, r->sectorSize)) return 0;
    i32 copied = 0;
    i64 pos = r->position;
    i64 end = pos + n;
    if (end > i64(r->streamSize)) end = r->streamSize;
    const i64 unit = r->miniFlag ? kMiniSectorSize : r->sectorSize;
    const u32 minisPerSector = r->sectorSize / kMiniSectorSize;
    while (pos < end) {
        i64 k = pos / unit;
        if (k >= r->chain.count) break;
        u32 sector = r->chain.data[k];
        i64 offset = pos % unit;
        if (r->miniFlag) {
            u32 container = sector / minisPerSector;
            if (container >= u32(r->miniStreamSectors.count)) break;
            offset += i64(sector % minisPerSector) * kMiniSectorSize;
            sector = r->miniStreamSectors.data[container];
        }
        if (r->cachedSector != i64(sector)) {
            ReadSector(r, sector, r->buffer);
            r->cachedSector = sector;
        }
        i64 piece = unit - pos % unit;
        if (piece > end - pos) piece = end - pos;
        memcpy(out + (pos - r->position), r->buffer + offset, size_t(piece));
        pos += piece;
        copied += i32(piece);
    }
    r->position += n;
    return copied;
}

u32 CfbReadU8(CfbReader* r) {
    u8 b[1];
    CfbRead(r, b, 1);
    return b[0];
}

u32 CfbReadU16(CfbReader* r) {
    u8 b[2];
    CfbRead(r, b, 2);
    return BufGetU16(b, 0);
}

i32 CfbReadI16(CfbReader* r) {
    u8 b[2];
    CfbRead(r, b, 2);
    return BufGetI16(b, 0);
}

u32 CfbReadU32(CfbReader* r) {
    u8 b[4];
    CfbRead(r, b, 4);
    return BufGetU32(b, 0);
}

u64 CfbReadU64(CfbReader* r) {
    u8 b[8];
    CfbRead(r, b, 8);
    return BufGetU64(b, 0);
}

double CfbReadDouble(CfbReader* r) {
    u8 b[8];
    CfbRead(r, b, 8);
    return BufGetDouble(b, 0);
}
