// A macro project whose storages nest depth deep, for the readers and
// writers of both file types that keep one: storage i is entry base + 2i
// and holds stream i (the next entry, four bytes, the first of them i) and
// storage i + 1.  Storage 0 is the project's own: "_VBA_PROJECT_CUR" below
// the file's root in a binary workbook, the root itself in a package's
// project part.
#pragma once

#include <string>

#include "foundation/memory.h"
#include "model/vbastorage.h"
#include "model/workbook.h"
#include "platform/utf8.h"

inline void AppendDeepMacroStorage(Workbook* book, i32 depth, bool biff) {
    const i32 base = biff ? 1 : 0;
    for (i32 i = 0; i <= depth; ++i) {
        for (const i32 stream : {0, 1}) {
            VbaStorageEntry* e = NewVbaStorageEntry();
            const std::u16string name = (stream ? u"S" : u"D") + Utf8ToUtf16(std::to_string(i));
            SetWideString(&e->name, i == 0 && !stream && biff ? u"_VBA_PROJECT_CUR" : name.c_str());
            e->entryId = base + 2 * i + stream;
            e->parentId = stream ? base + 2 * i : i > 0 ? base + 2 * (i - 1) : biff ? 0 : -1;
            e->entryType = stream ? VbaEntryStream : i == 0 && !biff ? VbaEntryRoot : VbaEntryStorage;
            if (stream) {
                e->size = 4;
                AllocZeroed(&e->data, 4);
                e->data[0] = u8(i);
            }
            VbaStorageEntryArrayAppend(&book->macroStorage, e);
        }
    }
}

// The innermost stream came back with its bytes.
inline bool DeepMacroStorageEndsWell(const Workbook* book, i32 depth) {
    if (book->macroStorage.count != 2 * (depth + 1)) return false;
    const VbaStorageEntry* last = book->macroStorage.data[book->macroStorage.count - 1];
    return last->name != nullptr && Utf16ToUtf8(last->name) == "S" + std::to_string(depth) && last->size == 4 &&
           last->data[0] == u8(depth);
}
