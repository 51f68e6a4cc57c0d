// The kept macro storage of a workbook: the compound-file storage of its
// macro project as a flat list of entries, each storage followed by its
// subtree, kept from the file read and written back as it stands.
#pragma once

#include "foundation/growarray.h"
#include "platform/timeclock.h"

enum : i32 { VbaEntryStorage = 1, VbaEntryStream = 2, VbaEntryRoot = 5 };

struct VbaStorageEntry {
    char16_t* name;
    i32 entryId;   // the directory index in the file read; -1 in a new record
    i32 parentId;  // the entryId of the holding storage; -1 for the root
    i32 entryType; // 1 storage, 2 stream, 5 root storage; -1 in a new record
    FILETIME created;
    FILETIME modified;
    u8* data; // null for storages and empty streams
    i32 size;
};
VbaStorageEntry* NewVbaStorageEntry();
void FreeVbaStorageEntry(VbaStorageEntry** slot);
void ClearVbaStorageEntry(VbaStorageEntry* e);
GM_ARRAY_OF_RECORDS(VbaStorageEntryArray, VbaStorageEntry)
// The entry whose name equals name ignoring case, or null.
VbaStorageEntry* VbaStorageEntryArrayFindName(const VbaStorageEntryArray* list, const char16_t* name);

struct Workbook;
// Removes the kept entries whose names begin "__SRP_" (any case): caches
// that the macro host rebuilds.
void DropSrpStreams(Workbook* book);
