// The compound file writer: an OLE compound file of version 3 written in
// one pass.  The caller creates the file, adds storages and streams, and
// writes each stream's bytes in order; the FAT, DIFAT, mini-FAT and the
// directory live in sectors of the file and are updated in place, through a
// cache of five blocks, as streams grow.  Streams are written one after the
// other, never interleaved.  The lists of the table sectors and a short
// record per directory entry stay in memory, so that adding an entry or a
// sector takes the same time however many the file has.
#pragma once

#include "foundation/arrays.h"
#include "platform/file.h"
#include "platform/timeclock.h"

constexpr i32 kCfbCacheBlocks = 5;

struct CfbCacheBlock {
    i64 block; // -1 unused
    i32 dirty;
    u8 bytes[512];
};

// What the writer keeps of each directory entry until the file is
// finished: its parent and its name upper-cased, from which the child trees
// are built, and the links they give.
struct CfbEntryNode {
    i32 parent;    // -1 for the root
    u32 nameBytes; // the name's length field: (characters + 1) x 2
    char16_t key[31];
    u32 left, right, child;
};

struct CfbWriter {
    HANDLE file; // INVALID_HANDLE_VALUE when closed
    i64 blockCount;
    // The cached blocks; order lists their slots from the least to the most
    // recently used, cacheCount of them.
    CfbCacheBlock cache[kCfbCacheBlocks];
    i32 order[kCfbCacheBlocks];
    i32 cacheCount;
    IntArray miniFatSectors;
    IntArray miniStreamSectors;
    i32 streamIndex; // -1 none
    i32 miniFlag;
    i64 streamSize;
    i64 position;
    IntArray sectorChain;
    IntArray miniChain;
    // Nothing is ever freed, so no FAT or mini-FAT entry below these is free.
    u32 fatHint;
    u32 miniFatHint;
    i32 entrySlots; // directory entries the directory sectors hold
    i32 failed;     // a write the file refused, or memory that ran out
    // The sectors of the FAT (DIFAT order), of the DIFAT and of the
    // directory (chain order), so that no table is walked to find an entry.
    IntArray fatSectors;
    IntArray difatSectors;
    IntArray directorySectors;
    GrowArray<CfbEntryNode> entries; // one a directory entry, by index
};

constexpr i32 kCfbStorage = 1;
constexpr i32 kCfbStream = 2;
constexpr i32 kCfbRoot = 5;

void InitCfbWriter(CfbWriter* w);
i32 CfbCreateFile(CfbWriter* w, LPCWSTR path, const u8* clsid);
// When an entry was made and last changed.
struct CfbEntryTimes {
    FILETIME created;
    FILETIME modified;
};
// The index of the new entry; -1 when no file is open or the parent is not
// an entry of the file.
i32 CfbAddEntry(CfbWriter* w, i32 parent, const char16_t* name, i32 type, const u8* clsid, CfbEntryTimes times);
i32 CfbAddStorage(CfbWriter* w, i32 parent, const char16_t* name, const u8* clsid, FILETIME created, FILETIME modified);
i32 CfbCreateStream(CfbWriter* w, i32 parent, const char16_t* name, i32 mini);
void CfbWriteBytes(CfbWriter* w, const void* data, i64 n);
void CfbWriteU8(CfbWriter* w, u32 v);
void CfbWriteU16(CfbWriter* w, u32 v);
void CfbWriteU32(CfbWriter* w, u32 v);
void CfbWriteU64(CfbWriter* w, u64 v);
void CfbWriteDouble(CfbWriter* w, double v);
void CfbWriteZeros(CfbWriter* w, i64 n);
void CfbPatchU32(CfbWriter* w, i64 position, u32 v);
void CfbCloseWriteStream(CfbWriter* w);
// Links every storage's children into a balanced tree in name order,
// writes everything out and closes the file; 0 when a write failed or
// memory ran out on the way.
i32 CfbFinishFile(CfbWriter* w);
