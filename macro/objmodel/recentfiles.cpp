// The recent-file list as the RecentFiles collection and its RecentFile
// entries.
#include "foundation/memory.h"
#include "macro/language/tokencode.h"
#include "macro/objmodel/internal.h"
#include "macro/runtime/args.h"
#include "macro/runtime/convert.h"
#include "macro/runtime/objectmodel.h"
#include "macro/runtime/objects.h"
#include "model/appoptions.h"
#include "model/host.h"
#include "model/workbook.h"
#include "model/workbookopen.h"

namespace {

// Lets macros read and change the list of paths in AppUiState.recentFiles. An entry object is
// pushed with a position, not a path; positions count from 0 in the list and from 1 for the macro.
// As the list can shrink while a macro holds an entry, Entry resolves the position again before
// the list is read or cut. InstallRecentFileClasses has to run first, because it builds the member
// indexes and registers the handlers that calls go through.
constexpr i32 MaximumRecentFiles = 50;

// The Application and Creator members also serve RecentFile entries, so nothing here may rely on
// the fetched object being the collection.
void Common(MacroContext* c, i32 which) {
    MacroToken o;
    if (!FetchObjectOnly(c, &o)) return;
    if (which == 0)
        PushApplicationObject(c);
    else if (which == 1)
        PushLong(c, MacroTypeLong, MacroTypeLong, CreatorCode);
    else
        PushLong(c, MacroTypeLong, MacroTypeLong, AppUiState.recentFiles.count);
}
void FilesApplication(MacroContext* c) { Common(c, 0); }
void FilesCreator(MacroContext* c) { Common(c, 1); }
void FilesCount(MacroContext* c) { Common(c, 2); }

void FilesMaximum(MacroContext* c) {
    MacroToken o;
    // Pushes a reference to the property instead of its number, so that it can be read or
    // assigned. MaximumGet and MaximumLet do the work through the slots set in
    // InstallRecentFileClasses.
    if (FetchObjectOnly(c, &o)) PushRecentFiles(c, KindRecentFilesMaximum, KindRecentFilesMaximum);
}

void PushEntry(MacroContext* c, MacroToken index) {
    i32 n = 0;
    if (!ArgInt(c, index, &n)) return;
    // With 4 entries, 1 to 4 are accepted and 4 becomes position 3, while 0 and 5 raise the error.
    // An empty list refuses every index.
    if (n < 1 || n > AppUiState.recentFiles.count) {
        RaiseError(c, ErrSubscript);
        return;
    }
    PushRecentFile(c, MacroClassRecentFile, MacroClassRecentFile, n - 1);
}

const char16_t* const kItemNames[] = {nullptr, u"Index"};

void FilesItem(MacroContext* c) {
    MacroToken a[2];
    if (FetchMacroArgs(c, 2, 2, kItemNames, a) && c->pendingError == 0) PushEntry(c, a[1]);
}

const char16_t* const kAddNames[] = {nullptr, u"Name"};

void FilesAdd(MacroContext* c) {
    MacroToken a[2];
    if (!FetchMacroArgs(c, 2, 2, kAddNames, a) || c->pendingError != 0) return;
    char16_t* path = nullptr;
    if (!MacroValueToPath(c, a[1], &path)) return;
    AddRecentFile(path != nullptr ? path : u"");
    FreeBlock(&path);
    // The entry at position 0 is the result. If the list is still empty there is no such entry,
    // and Nothing is pushed.
    if (AppUiState.recentFiles.count > 0)
        PushRecentFile(c, MacroClassRecentFile, MacroClassRecentFile, 0);
    else
        PushObjectType(c, MacroClassRecentFile, MacroTypeNothing);
}

i32 MaximumGet(MacroContext*, MacroVariable*) { return AppUiState.recentFileLimit; }

void MaximumLet(MacroContext* c, MacroVariable*, i32 value) {
    // A refused value leaves both the limit and the list untouched.
    if (value < 0 || value > MaximumRecentFiles) {
        RaiseError(c, ErrInvalidCall);
        return;
    }
    AppUiState.recentFileLimit = value;
    // Entries beyond the new limit go at once, from the end. Lowering the limit to 2 with 4
    // entries deletes positions 3 and 2 and keeps 0 and 1; a limit of 0 empties the list.
    StrArray* list = &AppUiState.recentFiles;
    while (list->count > value) StrArrayDelete(list, list->count - 1);
}

// ---- RecentFile ---------------------------------------------------------------------

// The entry's position; 0 with error 9 when the list has become shorter.
i32 Entry(MacroContext* c, MacroToken handle, i32* index) {
    MacroVariable* v = ObjectOf(c, handle);
    // A handle without an object and a position that no longer resolves give the same error, so
    // callers only need to stop on 0.
    if (v == nullptr || !ResolveRecentFile(v, index)) {
        RaiseError(c, ErrSubscript);
        return 0;
    }
    return 1;
}

void FileName(MacroContext* c) {
    MacroToken o;
    i32 i = 0;
    if (FetchObjectOnly(c, &o) && Entry(c, o, &i)) PushString(c, MacroTypeString, AppUiState.recentFiles.data[i]);
}

void FileIndex(MacroContext* c) {
    MacroToken o;
    i32 i = 0;
    if (FetchObjectOnly(c, &o) && Entry(c, o, &i)) PushLong(c, MacroTypeLong, MacroTypeLong, i + 1);
}

void FileParent(MacroContext* c) {
    MacroToken o;
    // Does not go through Entry, so the parent can be had even when the entry itself is gone.
    if (FetchObjectOnly(c, &o)) PushRecentFiles(c, MacroClassRecentFiles, MacroClassRecentFiles);
}

void FileDelete(MacroContext* c) {
    MacroToken o;
    i32 i = 0;
    if (FetchObjectOnly(c, &o) && Entry(c, o, &i)) StrArrayDelete(&AppUiState.recentFiles, i);
}

void FileOpen(MacroContext* c) {
    MacroToken o;
    i32 i = 0;
    if (!FetchObjectOnly(c, &o) || !Entry(c, o, &i)) return;
    char16_t* path = nullptr;
    // The host gets its own copy of the path, so the string stays valid even if the list changes
    // while the workbook opens.
    if (!SetWideString(&path, AppUiState.recentFiles.data[i])) return;
    const i32 opened = Host.OpenWorkbookFile(path, 1, 1, 1, 1, nullptr);
    FreeBlock(&path);
    // The opened workbook is taken to be the active one, so success also requires that there is
    // one to push.
    if (!opened || ActiveBook() == nullptr) {
        RaiseError(c, ErrObjectDefined);
        return;
    }
    PushWorkbook(c, MacroClassWorkbook, ActiveBook());
}

// clang-format off
const MemberRow kFilesMembers[] = {
    {u"Add", FilesAdd}, {u"Application", FilesApplication}, {u"Count", FilesCount}, {u"Creator", FilesCreator},
    {u"Item", FilesItem}, {u"Maximum", FilesMaximum}, {u"Parent", FilesApplication},
};
// Name and Path share one function, and both give the stored string whole. Parent is the
// collection here, whereas the collection's own Parent is the application.
const MemberRow kFileMembers[] = {
    {u"Application", FilesApplication}, {u"Creator", FilesCreator}, {u"Delete", FileDelete},
    {u"Index", FileIndex}, {u"Name", FileName}, {u"Open", FileOpen}, {u"Parent", FileParent}, {u"Path", FileName},
};
// clang-format on

MemberIndex FilesIndexTable, FileIndexTable;

void FilesMembers(MacroContext* c, MacroToken word) { RunMemberOf(c, FilesIndexTable, word); }
void FileMembers(MacroContext* c, MacroToken word) { RunMemberOf(c, FileIndexTable, word); }

} // namespace

void InstallRecentFileClasses(MacroObjectModel* model) {
    BuildMemberIndex(&FilesIndexTable, kFilesMembers);
    BuildMemberIndex(&FileIndexTable, kFileMembers);
    model->members[MemberSlotRecentFiles] = FilesMembers;
    model->members[MemberSlotRecentFile] = FileMembers;
    // Get and let are registered under the same kind that FilesMaximum pushes; with another kind
    // the reference would not reach them.
    model->intGet[MacroPropertySlot(KindRecentFilesMaximum)] = MaximumGet;
    model->intLet[MacroPropertySlot(KindRecentFilesMaximum)] = MaximumLet;
}

// Application.RecentFiles: the collection, or with an index one entry.
void ApplicationRecentFiles(MacroContext* c) {
    MacroToken a[2];
    if (!FetchMacroArgs(c, 1, 2, UnnamedArgs, a) || c->pendingError != 0) return;
    if (IsMissingArg(a[1]))
        PushRecentFiles(c, MacroClassRecentFiles, MacroClassRecentFiles);
    else
        PushEntry(c, a[1]);
}
