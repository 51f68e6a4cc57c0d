// The kept macro storage of a workbook written back into a compound file:
// the entries below one storage of the list, in list order, each storage's
// own entries before its next sibling.  The binary workbook writes the
// project into its file's "_VBA_PROJECT_CUR" storage, the package writer
// writes it as the root of xl/vbaProject.bin.
#pragma once

#include "model/vbastorage.h"
#include "package/cfbwriter.h"

// Writes the entries whose parent is parentId (and everything below them)
// into the file's entry storage.  A root entry of the list becomes a
// storage named rootName, or is passed over when rootName is null.  Each
// storage's children are found through an index built once, so that the
// time goes with the list however deep the storages nest; a list whose
// parents loop nests no deeper than its length.
void WriteVbaStorageTree(CfbWriter* w, const VbaStorageEntryArray* list, i32 parentId, i32 storage,
                         const char16_t* rootName);

// The type an entry of a file's macro storage is kept as: storages, streams
// and the root as they are; an entry of any other type (damaged, or of a
// kind the format no longer uses) as a storage when it holds entries, else
// as a stream, so that neither it nor what it holds is left out of a save.
i32 KeptVbaEntryType(i32 typeInFile, i32 holdsEntries);
