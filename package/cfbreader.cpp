// The compound file reader.
//
// Sector s lies at file offset (s + 1) x 512; the header is the first 512
// bytes.  FAT entries are read from the file as chains are followed (one
// FAT sector is kept, since consecutive sectors share it); the tables held
// in memory are the DIFAT, the mini-FAT and mini-stream sector lists and the
// directory.  Every chain walk is bounded three ways: by the count its owner
// needs, by the sectors the file has, and by a visited mark per sector, so a
// loop in a damaged FAT ends the walk instead of repeating it.
#include "package/cfbreader.h"

#include <cstring>

#include "foundation/binfile.h"
#include "foundation/memory.h"
#include "platform/wcrt.h"

namespace {

// The version 3 header start: signature, zero CLSID, minor 0x003E, major 3,
// byte order FFFE, sector shift 9, mini shift 6, reserved, no directory
// sector count.
constexpr u8 kHeaderStart[44] = {
    0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0,    0,    0x3E, 0,    3,    0,    0xFE, 0xFF, 9, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
};

constexpr u32 kMiniCutoff = 4096;

i64 FileSectors(const CfbReader* r) { return r->fileSize <= 512 ? 0 : (r->fileSize - 512 + 511) / 512; }

// Reads sector s whole into out; bytes beyond the end of the file are zero.
i32 ReadSector(CfbReader* r, u32 s, u8* out) {
    memset(out, 0, 512);
    if (i64(s) >= FileSectors(r)) return 0;
    FileSeek(r->file, CfbSectorOffset(s));
    FileRead(r->file, out, 512);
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
    u32 index = s / 128;
    if (index >= u32(r->difat.count)) return kCfbEndOfChain;
    return TableWord(r, r->difat.data[index], s % 128);
}

u32 CfbNextMiniSector(CfbReader* r, u32 m) {
    u32 index = m / 128;
    if (index >= u32(r->miniFatSectors.count)) return kCfbEndOfChain;
    return TableWord(r, r->miniFatSectors.data[index], m % 128);
}

// Appends the chain from start to out, at most limit entries.  Sectors
// (mini = 0) must lie in the file, mini sectors (mini = 1) in the mini
// stream; a sector met twice ends the chain.
void FollowChain(CfbReader* r, u32 start, i64 limit, i32 mini, GrowArray<u32>* out) {
    i64 space = mini ? i64(r->miniStreamSectors.count) * 8 : FileSectors(r);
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

void CfbLoadDifat(CfbReader* r, const u8* head) {
    i64 sectors = FileSectors(r);
    // The file cannot need more DIFAT sectors than it has FAT sectors to list.
    u32 count = BufGetU32(head, 72);
    i64 needed = sectors / (128 * 127) + 1;
    if (i64(count) > needed) count = u32(needed);
    if (!GrowArrayReserve(&r->difat, i32(109 + 127 * i64(count)))) return;
    for (i32 i = 0; i < 109; ++i) GrowArrayAppend(&r->difat, BufGetU32(head, 76 + 4 * i));
    u32 s = BufGetU32(head, 68);
    u8 sector[512];
    for (u32 k = 0; k < count && i64(s) < sectors; ++k) {
        if (!ReadSector(r, s, sector)) break;
        for (i32 i = 0; i < 127; ++i) GrowArrayAppend(&r->difat, BufGetU32(sector, 4 * i));
        s = BufGetU32(sector, 508);
    }
}

void CfbLoadDirectory(CfbReader* r) {
    GrowArray<u32> sectors{};
    FollowChain(r, BufGetU32(r->header, 48), FileSectors(r), 0, &sectors);
    if (sectors.count > 0 && AllocZeroed(&r->directory, u32(sectors.count) * 512)) {
        for (i32 i = 0; i < sectors.count; ++i) ReadSector(r, sectors.data[i], r->directory + i64(i) * 512);
        r->entryCount = sectors.count * 4;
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
}

i32 CfbOpenFile(CfbReader* r, LPCWSTR path) {
    CfbCloseFile(r);
    HANDLE h = FileOpenRead(path);
    if (h == INVALID_HANDLE_VALUE) return 0;
    r->file = h;
    r->fileSize = FileSize(h);
    r->fatCachedSector = -1;
    u8 head[512];
    if (r->fileSize < 512 || FileRead(h, head, 512) != 512 || memcmp(head, kHeaderStart, 44) != 0) {
        CfbCloseFile(r);
        return 0;
    }
    memcpy(r->header, head, sizeof r->header);
    CfbLoadDifat(r, head);
    CfbLoadDirectory(r);
    u32 miniFatCount = BufGetU32(r->header, 64);
    if (miniFatCount > 0) FollowChain(r, BufGetU32(r->header, 60), miniFatCount, 0, &r->miniFatSectors);
    if (r->entryCount > 0) {
        u64 rootSize = BufGetU64(Entry(r, 0), 120);
        if (rootSize > 0) {
            i64 n = i64((rootSize > u64(r->fileSize) ? u64(r->fileSize) : rootSize) + 511) / 512;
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
}

void InitCfbReader(CfbReader* r) {
    CfbCloseFile(r);
    CfbCloseStream(r);
    r->streamIndex = -1;
}

i32 CfbParentOf(const CfbReader* r, i32 index) {
    if (index < 0 || index >= r->entryCount) return -1;
    u32 x = u32(index);
    // Each climb moves to the sibling above; more climbs than entries means
    // the links form a loop.
    for (i32 climbs = 0; climbs <= r->entryCount; ++climbs) {
        i32 moved = 0;
        for (i32 i = 0; i < r->entryCount; ++i) {
            if (Link(r, i, 76) == x) return i;
            if (Link(r, i, 68) == x || Link(r, i, 72) == x) {
                if (u32(i) == x) return -1;
                x = u32(i);
                moved = 1;
                break;
            }
        }
        if (!moved) return -1;
    }
    return -1;
}

i32 CfbFindStream(CfbReader* r, i32 parent, const char16_t* name) {
    if (name == nullptr) return -1;
    size_t n = wcslen(name);
    if (n > 31) return -1;
    for (i32 i = 0; i < r->entryCount; ++i) {
        const u8* e = Entry(r, i);
        if (BufGetU16(e, 64) != (n + 1) * 2) continue;
        size_t k = 0;
        while (k < n && towupper(char16_t(BufGetU16(e, i64(k) * 2))) == towupper(name[k])) ++k;
        if (k == n && CfbParentOf(r, i) == parent) return i;
    }
    return -1;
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
    r->streamSize = u32(BufGetU64(e, 120));
    r->miniFlag = r->streamSize < kMiniCutoff;
    r->position = 0;
    u32 start = BufGetU32(e, 116);
    if (r->miniFlag)
        FollowChain(r, start, (i64(r->streamSize) + 63) / 64, 1, &r->chain);
    else
        FollowChain(r, start, (i64(r->streamSize) + 511) / 512, 0, &r->chain);
    return 1;
}

void CfbSeek(CfbReader* r, i64 position) { r->position = position; }
void CfbSkip(CfbReader* r, i64 n) { r->position += n; }

i32 CfbRead(CfbReader* r, void* buffer, i32 n) {
    u8* out = static_cast<u8*>(buffer);
    if (n <= 0) return 0;
    memset(out, 0, size_t(n));
    if (r->streamIndex < 0 || r->position < 0) return 0;
    if (r->buffer == nullptr && !AllocBlock(&r->buffer, 512)) return 0;
    i32 copied = 0;
    i64 pos = r->position;
    i64 end = pos + n;
    if (end > i64(r->streamSize)) end = r->streamSize;
    const i64 unit = r->miniFlag ? 64 : 512;
    while (pos < end) {
        i64 k = pos / unit;
        if (k >= r->chain.count) break;
        u32 sector = r->chain.data[k];
        i64 offset = pos % unit;
        if (r->miniFlag) {
            u32 container = sector / 8;
            if (container >= u32(r->miniStreamSectors.count)) break;
            offset += i64(sector % 8) * 64;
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
