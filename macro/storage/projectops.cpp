// The macro project operations: a new empty project, the code-module names
// of the workbook and its sheets, modules added and deleted in the project
// and in the macro storage at once.
//
// The storage list keeps the compound-file layout: entry 0 the root
// storage, entry 1 the storage "VBA", the module streams from index 2 on,
// never after "_VBA_PROJECT".  After an entry is added or removed, every
// entry from index 2 on is renumbered to follow entry 1 in list order, and
// an entry held by a renumbered storage follows it to its new number, so
// that the writer rebuilds the same tree.
#include "macro/storage/projectops.h"

#include <cstring>

#include "foundation/arrays.h"
#include "foundation/buffers.h"
#include "foundation/memory.h"
#include "macro/language/records.h"
#include "macro/storage/storage.h"
#include "model/host.h"
#include "model/vbastorage.h"
#include "model/workbook.h"
#include "platform/timeclock.h"
#include "platform/wcrt.h"

namespace {

Workbook* CurrentWorkbook() { return BookAt(CurrentBook); }

// The version a new project carries, and its project name.
constexpr u32 kNewProjectVersionMajor = 0x658585AE;
constexpr u16 kNewProjectVersionMinor = 7;
constexpr u32 kNewProjectCodePage = 1252;
constexpr char kNewProjectName[] = "VBAProject";
constexpr u32 kReferenceRegistered = 0x000D;

struct NewReferenceRow {
    const char16_t* name;
    const char* libid;
};
constexpr NewReferenceRow kNewReferences[] = {
    {u"stdole", "*\\G{00020430-0000-0000-C000-000000000046}#2.0#0#C:\\Windows\\SysWOW64\\stdole2.tlb#OLE Automation"},
    {u"Office", "*\\G{2DF8D04C-5BFA-101B-BDE5-00AA0044DE52}#2.0#0#C:\\Program Files (x86)\\Common Files\\Orrin "
                "Shared\\OFFICE15\\MSO.DLL#Orrin Office 15.0 Object Library"},
};

struct NewEntryRow {
    const char16_t* name;
    i32 entryId;
    i32 parentId;
    i32 entryType;
    i32 created;  // 1: the creation time is now
    i32 modified; // 1: the modification time is now
};
constexpr NewEntryRow kNewEntries[] = {
    {u"Root Entry", 0, -1, VbaEntryRoot, 0, 1},    {u"VBA", 1, 0, VbaEntryStorage, 1, 1},
    {u"_VBA_PROJECT", 2, 1, VbaEntryStream, 0, 0}, {u"dir", 3, 1, VbaEntryStream, 0, 0},
    {u"PROJECTwm", 4, 0, VbaEntryStream, 0, 0},    {u"PROJECT", 5, 0, VbaEntryStream, 0, 0},
};

// A registered reference: the libid's 32-bit length, the libid (8-bit, no
// terminator), then four and two reserved zero bytes.
VbaReference* NewRegisteredReference(const NewReferenceRow& row) {
    VbaReference* r = NewVbaReference();
    if (r == nullptr) return nullptr;
    const u32 length = u32(strlen(row.libid));
    ByteBuf bytes{};
    ByteBufAppendU32(&bytes, length);
    ByteBufAppendBytes(&bytes, row.libid, i32(length));
    ByteBufAppendU32(&bytes, 0);
    ByteBufAppendU16(&bytes, 0);
    if (!SetWideString(&r->name, row.name) || bytes.count != i32(length + 10)) {
        ByteBufClear(&bytes, 1);
        FreeVbaReference(&r);
        return nullptr;
    }
    r->recordId = kReferenceRegistered;
    r->recordSize = length + 10;
    r->recordBytes = bytes.data; // handed over
    return r;
}

VbaProject* NewEmptyProject() {
    VbaProject* p = NewVbaProject();
    if (p == nullptr) return nullptr;
    p->systemKind = 1;
    p->codePage = kNewProjectCodePage;
    p->versionMajor = kNewProjectVersionMajor;
    p->versionMinor = kNewProjectVersionMinor;
    i32 ok = AllocBlock(&p->projectName, sizeof kNewProjectName);
    if (ok) memcpy(p->projectName, kNewProjectName, sizeof kNewProjectName);
    for (const NewReferenceRow& row : kNewReferences) {
        if (!ok) break;
        VbaReference* r = NewRegisteredReference(row);
        ok = r != nullptr && VbaReferenceArrayAppend(&p->references, r);
        if (!ok) FreeVbaReference(&r);
    }
    if (!ok) FreeVbaProject(&p);
    return p;
}

// The six entries of a new project's storage, built whole before any is
// handed to the workbook.
i32 BuildNewStorage(VbaStorageEntryArray* list) {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    for (const NewEntryRow& row : kNewEntries) {
        VbaStorageEntry* e = NewVbaStorageEntry();
        if (e == nullptr) return 0;
        if (!VbaStorageEntryArrayAppend(list, e)) {
            FreeVbaStorageEntry(&e);
            return 0;
        }
        if (!SetWideString(&e->name, row.name)) return 0;
        e->entryId = row.entryId;
        e->parentId = row.parentId;
        e->entryType = row.entryType;
        if (row.created) e->created = now;
        if (row.modified) e->modified = now;
    }
    return 1;
}

i32 IsWorkbookModuleName(const Workbook* book, const char16_t* name) {
    return book->codeName != nullptr && book->codeName[0] != 0 && name != nullptr &&
           _wcsicmp(book->codeName, name) == 0;
}

// The index of the sheet whose code-module name is name, or -1.
i32 SheetOfModuleName(const Workbook* book, const char16_t* name) {
    return SheetArrayFindCodeName(&book->sheets, name);
}

// The storage "VBA" that holds the module streams, or null when the list
// does not have the layout the operations keep.
VbaStorageEntry* ModuleStorage(Workbook* book) {
    const VbaStorageEntryArray* list = &book->macroStorage;
    if (list->count < 2) return nullptr;
    VbaStorageEntry* vba = list->data[1];
    if (vba->entryType != VbaEntryStorage || vba->name == nullptr || _wcsicmp(vba->name, u"VBA") != 0) return nullptr;
    return vba;
}

i32 ModuleListPosition(const Workbook* book, const MacroModuleArray* modules, const char16_t* name, i32 kind,
                       i32 sheetIndex) {
    if (kind == MacroKindWorkbookModule) return 0;
    i32 at = 0;
    for (; at < modules->count; ++at) {
        const MacroModule* m = modules->data[at];
        const i32 procedural = m->moduleType == MacroProceduralModule;
        if (kind == MacroKindSheetModule) {
            if (procedural) break;
            if (IsWorkbookModuleName(book, m->name)) continue;
            const i32 sheet = SheetOfModuleName(book, m->name);
            if (sheet >= 0 && sheet > sheetIndex) break;
        } else if (procedural && CompareStringsNoCase(m->name, name) > 0) {
            break;
        }
    }
    return at;
}

i32 StoragePosition(const Workbook* book, const char16_t* name, i32 kind, i32 sheetIndex) {
    const VbaStorageEntryArray* list = &book->macroStorage;
    if (kind == MacroKindWorkbookModule) return 2;
    i32 at = 2;
    for (; at < list->count; ++at) {
        const VbaStorageEntry* e = list->data[at];
        if (e->name != nullptr && _wcsicmp(e->name, u"_VBA_PROJECT") == 0) break;
        const i32 workbook = IsWorkbookModuleName(book, e->name);
        const i32 sheet = workbook ? -1 : SheetOfModuleName(book, e->name);
        if (kind == MacroKindSheetModule) {
            if (workbook) continue;
            if (sheet < 0 || sheet > sheetIndex) break;
        } else if (!workbook && sheet < 0 && CompareStringsNoCase(e->name, name) > 0) {
            break;
        }
    }
    return at;
}

// Entries from index 2 on take the numbers after entry 1's, in list order;
// the entries a renumbered storage holds follow it.  The parents are
// mended first, while every entry still has its old number.
void RenumberEntries(VbaStorageEntryArray* list) {
    if (list->count < 2) return;
    const i32 base = list->data[1]->entryId;
    for (i32 j = 0; j < list->count; ++j) {
        VbaStorageEntry* e = list->data[j];
        if (e->parentId == -1) continue;
        for (i32 k = 2; k < list->count; ++k) {
            const VbaStorageEntry* s = list->data[k];
            if (s->entryType != VbaEntryStream && s->entryId == e->parentId) {
                e->parentId = base + (k - 1);
                break;
            }
        }
    }
    for (i32 k = 2; k < list->count; ++k) list->data[k]->entryId = base + (k - 1);
}

void RewriteProjectStreams() {
    WriteVbaDirStream();
    WriteVbaProjectWmStream();
    WriteVbaProjectInfoStream();
}

} // namespace

i32 CreateVbaProject() {
    Workbook* book = CurrentWorkbook();
    if (book == nullptr || book->macroStorage.count > 0) return 0;
    VbaStorageEntryArray entries{};
    VbaProject* project = nullptr;
    if (!BuildNewStorage(&entries) || (project = NewEmptyProject()) == nullptr) {
        VbaStorageEntryArrayClear(&entries, 1);
        return 0;
    }
    VbaStorageEntryArraySwap(&book->macroStorage, &entries);
    VbaStorageEntryArrayClear(&entries, 1);
    WriteVbaProjectStream();
    AttachVbaProject(book, project);
    RewriteProjectStreams();
    return 1;
}

void NameDocumentModules() {
    Workbook* book = CurrentWorkbook();
    if (book == nullptr) return;
    if (book->codeName == nullptr || book->codeName[0] == 0) {
        FreeBlock(&book->codeName);
        SetWideString(&book->codeName, u"ThisWorkbook");
    }
    StrBuf name{};
    for (i32 i = 0; i < book->sheets.count; ++i) {
        Sheet* sheet = book->sheets.data[i];
        if ((sheet->codeName != nullptr && sheet->codeName[0] != 0) || !(IsWorksheet(sheet) || IsChartSheet(sheet)))
            continue;
        const char16_t* stem = IsChartSheet(sheet) ? u"Chart" : u"Sheet";
        for (i32 n = 1; n <= 32767; ++n) {
            StrBufClear(&name, 0);
            StrBufAppend(&name, stem);
            StrBufAppendInt(&name, n);
            if (SheetArrayFindCodeName(&book->sheets, StrBufCStr(&name)) >= 0) continue;
            FreeBlock(&sheet->codeName);
            SetWideString(&sheet->codeName, StrBufCStr(&name));
            break;
        }
    }
    StrBufClear(&name, 1);
}

i32 AddMacroModule(MacroModule* module, i32 kind, i32 sheetIndex) {
    Workbook* book = CurrentWorkbook();
    if (book == nullptr || book->macroProject == nullptr || module == nullptr || module->name == nullptr ||
        module->name[0] == 0)
        return 0;
    VbaStorageEntry* vba = ModuleStorage(book);
    MacroModuleArray* modules = &book->macroProject->modules;
    // Two modules of one name would share one stream.
    if (vba == nullptr || FindMacroModule(modules, module->name) != nullptr) return 0;
    if (kind != MacroKindSheetModule) sheetIndex = -1;

    VbaStorageEntry* entry = NewVbaStorageEntry();
    if (entry == nullptr) return 0;
    if (!SetWideString(&entry->name, module->name)) {
        FreeVbaStorageEntry(&entry);
        return 0;
    }
    entry->parentId = vba->entryId;
    entry->entryType = VbaEntryStream;
    const i32 moduleAt = ModuleListPosition(book, modules, module->name, kind, sheetIndex);
    const i32 entryAt = StoragePosition(book, module->name, kind, sheetIndex);
    if (!MacroModuleArrayInsert(modules, moduleAt, module)) {
        FreeVbaStorageEntry(&entry);
        return 0;
    }
    if (!VbaStorageEntryArrayInsert(&book->macroStorage, entryAt, entry)) {
        MacroModuleArrayRemoveAt(modules, moduleAt);
        FreeVbaStorageEntry(&entry);
        return 0;
    }
    RenumberEntries(&book->macroStorage);
    RewriteProjectStreams();
    return 1;
}

i32 DeleteMacroModule(const char16_t* name) {
    Workbook* book = CurrentWorkbook();
    if (book == nullptr || book->macroProject == nullptr || name == nullptr) return 0;
    MacroModuleArray* modules = &book->macroProject->modules;
    const i32 index = MacroModuleIndex(modules, name);
    if (index >= 0) MacroModuleArrayDelete(modules, index);
    // Only a stream of the storage "VBA": a storage would take its subtree
    // with it, and the root's own streams are no module's.
    VbaStorageEntryArray* list = &book->macroStorage;
    const VbaStorageEntry* vba = ModuleStorage(book);
    for (i32 i = 2; vba != nullptr && i < list->count; ++i) {
        const VbaStorageEntry* e = list->data[i];
        if (e->entryType == VbaEntryStream && e->parentId == vba->entryId && e->name != nullptr &&
            _wcsicmp(e->name, name) == 0) {
            VbaStorageEntryArrayDelete(list, i);
            break;
        }
    }
    RenumberEntries(list);
    RewriteProjectStreams();
    WriteVbaProjectStream();
    return index >= 0;
}

i32 NewStandardModule(HWND dialog) {
    Workbook* book = CurrentWorkbook();
    if (book == nullptr || book->macroProject == nullptr) return 0;
    const i32 reports = OutOfMemoryReports();
    StrBuf name{};
    // At most count + 1 numbers are tried before one is free.
    for (i32 n = 1;; ++n) {
        StrBufClear(&name, 0);
        StrBufAppend(&name, u"Module");
        StrBufAppendInt(&name, n);
        if (FindMacroModule(&book->macroProject->modules, StrBufCStr(&name)) == nullptr) break;
    }
    StrBuf source{};
    StrBufAppend(&source, u"Attribute VB_Name = \"");
    StrBufAppend(&source, StrBufCStr(&name));
    StrBufAppend(&source, u"\"\r\n");
    MacroModule* module = NewMacroModule();
    i32 ok = module != nullptr && OutOfMemoryReports() == reports && SetWideString(&module->name, StrBufCStr(&name)) &&
             SetWideString(&module->source, StrBufCStr(&source));
    StrBufClear(&source, 1);
    if (ok) {
        module->moduleType = MacroProceduralModule;
        ok = AddMacroModule(module, MacroKindStandardModule, -1);
    }
    if (!ok) {
        FreeMacroModule(&module);
        StrBufClear(&name, 1);
        return 0;
    }
    SaveVbaModule(StrBufCStr(&name));
    book->dirty = 1;
    if (dialog != nullptr) Host.RefillMacroModuleList(dialog, StrBufCStr(&name));
    StrBufClear(&name, 1);
    return 1;
}
