// The compound file reader: OLE compound files of version 3 (512-byte
// sectors) and version 4 (4096-byte sectors), with 64-byte mini sectors and
// the mini-stream cutoff 4096, as the .xls workbooks and macro projects
// store them.  Of the header only what locates the data is checked (the
// signature, the byte order, the version with its sector size, the mini
// sector size); fields that writers are known to fill differently (the
// minor version, the CLSID, the reserved bytes, the directory-sector count
// of version 3, the FAT-sector count) are not held against a file.  The reader loads the sector
// tables and the directory, finds streams by name and parent storage, and
// reads one stream at a time through its sector chain.
//
// A file from outside is never trusted: every chain stops at its end mark,
// at a sector it has already visited (a cycle), at a sector beyond the file
// and once it is as long as its owner needs; every table is bounded by the
// number of sectors the file really has; reads never leave the current
// stream's chain (what lies beyond it reads as zeros).
#pragma once

#include "foundation/growarray.h"
#include "platform/file.h"

constexpr u32 kCfbEndOfChain = 0xFFFFFFFEu;
constexpr u32 kCfbFreeSector = 0xFFFFFFFFu;
constexpr i32 kCfbEntrySize = 128;

struct CfbReader {
    HANDLE file; // INVALID_HANDLE_VALUE when closed
    i64 fileSize;
    u8 header[76];
    u32 sectorSize;                   // 512 (version 3) or 4096 (version 4)
    GrowArray<u32> difat;             // the FAT sector numbers
    GrowArray<u32> miniFatSectors;    // the sectors of the mini-FAT chain
    GrowArray<u32> miniStreamSectors; // the sectors of the root entry's stream
    u8* directory;                    // entryCount entries of 128 bytes
    i32 entryCount;
    i32 streamIndex; // -1 none
    u32 streamSize;
    i32 miniFlag;
    i64 position;
    GrowArray<u32> chain; // sectors or mini sectors of the current stream
    i64 cachedSector;     // -1 none
    u8* buffer;           // one sector, allocated at the first read
    i64 fatCachedSector;  // the FAT or mini-FAT sector held in fatBuffer
    u8 fatBuffer[4096];
};

void PrepareCfbReader(CfbReader* r);
i32 CfbOpenFile(CfbReader* r, LPCWSTR path);
void CfbCloseFile(CfbReader* r);
void InitCfbReader(CfbReader* r);
// The entry of the name (letter case aside) whose parent storage is parent
// (0 the root), or -1.
i32 CfbFindStream(CfbReader* r, i32 parent, const char16_t* name);
// The parent storage of every entry in parents (entryCount of them): -1 for
// the root, -2 for an entry no storage's child tree reaches.  One walk of
// each storage's child tree; an entry met a second time (a damaged
// directory whose links loop) keeps its first parent and is not walked
// again.  0 when memory ran out.
i32 CfbFindParents(const CfbReader* r, i32* parents);
// The parent storage of one entry, or -1 (the root, an entry no storage
// reaches, or no memory for the walk).
i32 CfbParentOf(const CfbReader* r, i32 index);
char16_t* CfbEntryName(const CfbReader* r, i32 index);
i32 CfbOpenStream(CfbReader* r, i32 index);
void CfbCloseStream(CfbReader* r);
void CfbSeek(CfbReader* r, i64 position);
void CfbSkip(CfbReader* r, i64 n);
// Copies n bytes from the read position and advances it by n; bytes beyond
// the stream read as zeros.  Returns the number of stream bytes copied.
i32 CfbRead(CfbReader* r, void* buffer, i32 n);
u32 CfbReadU8(CfbReader* r);
u32 CfbReadU16(CfbReader* r);
i32 CfbReadI16(CfbReader* r);
u32 CfbReadU32(CfbReader* r);
u64 CfbReadU64(CfbReader* r);
double CfbReadDouble(CfbReader* r);

// The file offset of sector s; the header takes the first sector.
inline i64 CfbSectorOffset(const CfbReader* r, u32 sector) { return (i64(sector) + 1) * r->sectorSize; }
