// The built-ins that ask about open files, about files by name, change the
// file system, or read the environment.
//
// Open files are those of the running context: a file number without an
// open file raises 52.  Dir keeps one search per context, so a search
// started in one procedure is not continued in another; directories are
// never returned.  The changes (FileCopy, Kill, MkDir, RmDir, SetAttr) fail
// quietly, as the device's functions do.  The device has no current folder
// and no environment block: CurDir is always the root "\", Command and
// Environ give the empty text.
#include "foundation/binfile.h"
#include "foundation/dates.h"
#include "macro/runtime/args.h"
#include "macro/language/errors.h"
#include "macro/library/vb_helpers.h"
#include "macro/runtime/args.h"
#include "macro/runtime/convert.h"
#include "macro/library/vb_filesystem.h"
#include "macro/runtime/filestmt.h"
#include "macro/runtime/ops_internal.h"
#include "model/cellvalue.h"
#include "model/smallrecords.h"
#include "numeric/calendar.h"
#include "platform/file.h"

using namespace macro_ops;

namespace {

const char16_t* const FileNumberNames[] = {u"FileNumber"};
const char16_t* const FileAttrNames[] = {u"FileNumber", u"ReturnType"};
const char16_t* const FreeFileNames[] = {u"RangeNumber"};
const char16_t* const DirNames[] = {u"PathName", u"Attributes"};
const char16_t* const PathNameNames[] = {u"PathName"};
const char16_t* const PathNames[] = {u"Path"};
const char16_t* const CopyNames[] = {u"Source", u"Destination"};
const char16_t* const SetAttrNames[] = {u"PathName", u"Attributes"};
const char16_t* const CurDirNames[] = {u"Drive"};
const char16_t* const EnvironNames[] = {u"Key"};

i32 Fetch(MacroContext* c, i32 minimum, i32 maximum, const char16_t* const* names, MacroToken* slots) {
    return FetchMacroArgs(c, minimum, maximum, names, slots) && c->pendingError == 0;
}

// The open file that the FileNumber argument names; null with error 52.
MacroFile* FileArgument(MacroContext* c, const char16_t* const* names, i32 maximum) {
    MacroToken slots[2];
    if (!Fetch(c, 1, maximum, names, slots)) return nullptr;
    double x;
    if (!MacroValueToDouble(c, slots[0], &x)) return nullptr;
    if (maximum > 1 && slots[1] != MacroTypeMissing) {
        double unused;
        if (!MacroValueToDouble(c, slots[1], &unused)) return nullptr;
    }
    MacroFile* f = MacroFileArrayFindNumber(&c->openFiles, TruncToI32(x));
    if (f == nullptr) Raise(c, ErrBadFileNumber);
    return f;
}

// The device path of a path argument (a heap string the caller frees), or
// null with the conversion's error.
i32 PathArgument(MacroContext* c, MacroToken h, char16_t** path) {
    if (!MacroValueToPath(c, h, path)) return 0;
    if (*path == nullptr && !SetWideString(path, u"")) {
        Raise(c, ErrInvalidCall);
        return 0;
    }
    return 1;
}

// One path argument, then action with it; nothing is pushed.
template <class Action> void WithPath(MacroContext* c, const char16_t* const* names, Action action) {
    MacroToken slot;
    char16_t* path = nullptr;
    if (!Fetch(c, 1, 1, names, &slot) || !PathArgument(c, slot, &path)) return;
    action(path);
    FreeBlock(&path);
}

// The next entry of the context's search that is not a directory; started
// says that the search was just begun and its first entry is in hand.
const char16_t* NextFileOfSearch(MacroContext* c, i32 started) {
    if (c->dirSearch == INVALID_HANDLE_VALUE) return u"";
    i32 found = started ? 1 : FindNextFileW(c->dirSearch, &c->dirData);
    while (found && (c->dirData.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        found = FindNextFileW(c->dirSearch, &c->dirData);
    return found ? c->dirData.cFileName : u"";
}

// Opens a file by name for reading; INVALID_HANDLE_VALUE with error 53.
HANDLE OpenNamedFile(MacroContext* c, const char16_t* path) {
    HANDLE h = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) Raise(c, ErrFileNotFound);
    return h;
}

void PushText(MacroContext* c, MacroToken word, const char16_t* text) {
    PushString(c, MacroTextResultType(word), text);
}

} // namespace

// ---- Open files -------------------------------------------------------------------

void VbFreeFile(MacroContext* c) {
    MacroToken slot;
    if (!Fetch(c, 0, 1, FreeFileNames, &slot)) return;
    double range = 0;
    if (slot != MacroTypeMissing && !MacroValueToDouble(c, slot, &range)) return;
    // Open takes the numbers 1 to 511; the first range is 1 to 255.
    i32 low = TruncToI32(range) == 0 ? 1 : 256;
    i32 high = low == 1 ? 256 : 512;
    i32 number = low;
    while (number < high && MacroFileArrayFindNumber(&c->openFiles, number) != nullptr) ++number;
    PushInteger(c, number);
}

void VbEOF(MacroContext* c) {
    MacroFile* f = FileArgument(c, FileNumberNames, 1);
    if (f == nullptr) return;
    i32 atEnd;
    switch (f->mode) {
        case MacroOpenAppend:
        case MacroOpenOutput: atEnd = 1; break;
        case MacroOpenInput: {
            u32 low = u32(MacroFilePosition(f));
            atEnd = low <= 0x7FFFFFFFu && i64(low) >= FileSize(f->file.handle);
            break;
        }
        default: atEnd = 0; break;
    }
    PushBoolean(c, MacroTypeBoolean, atEnd);
}

void VbFileAttr(MacroContext* c) {
    MacroFile* f = FileArgument(c, FileAttrNames, 2);
    if (f == nullptr) return;
    static constexpr i32 byMode[] = {0, 8, 32, 1, 2, 4};
    PushInteger(c, f->mode >= 1 && f->mode <= 5 ? byMode[f->mode] : 0);
}

void VbLoc(MacroContext* c) {
    MacroFile* f = FileArgument(c, FileNumberNames, 1);
    if (f == nullptr) return;
    i64 at = MacroFilePosition(f);
    i64 loc;
    switch (f->mode) {
        case MacroOpenAppend: loc = 0; break;
        case MacroOpenBinary: loc = at; break;
        case MacroOpenRandom: loc = at / MacroRecordLength(f); break;
        default: loc = at / 128; break;
    }
    PushLong(c, MacroTypeLong, MacroTypeLong, i32(loc));
}

void VbLOF(MacroContext* c) {
    MacroFile* f = FileArgument(c, FileNumberNames, 1);
    if (f == nullptr) return;
    PushLong(c, MacroTypeLong, MacroTypeLong, i32(GetFileSize(f->file.handle, nullptr)));
}

void VbSeek(MacroContext* c) {
    MacroFile* f = FileArgument(c, FileNumberNames, 1);
    if (f == nullptr) return;
    i64 at = MacroFilePosition(f);
    if (f->mode == MacroOpenRandom) at /= MacroRecordLength(f);
    PushLong(c, MacroTypeLong, MacroTypeLong, i32(at + 1));
}

// ---- Files by name ------------------------------------------------------------------

void VbDir(MacroContext* c) {
    MacroToken slots[2];
    if (!Fetch(c, 0, 2, DirNames, slots)) return;
    const char16_t* name;
    if (slots[0] != MacroTypeMissing) {
        char16_t* pattern = nullptr;
        if (!PathArgument(c, slots[0], &pattern)) return;
        CloseDirSearch(c);
        c->dirSearch = FindFirstFileW(pattern, &c->dirData);
        FreeBlock(&pattern);
        name = NextFileOfSearch(c, 1);
    } else {
        name = NextFileOfSearch(c, 0);
    }
    PushString(c, MacroTypeString, name);
}

void VbFileLen(MacroContext* c) {
    WithPath(c, PathNameNames, [c](const char16_t* path) {
        HANDLE h = OpenNamedFile(c, path);
        if (h == INVALID_HANDLE_VALUE) return;
        DWORD size = GetFileSize(h, nullptr);
        CloseHandle(h);
        PushLong(c, MacroTypeLong, MacroTypeLong, i32(size));
    });
}

void VbFileDateTime(MacroContext* c) {
    WithPath(c, PathNameNames, [c](const char16_t* path) {
        HANDLE h = OpenNamedFile(c, path);
        if (h == INVALID_HANDLE_VALUE) return;
        FILETIME created{};
        SYSTEMTIME t{};
        BOOL ok = GetFileTime(h, &created, nullptr, nullptr) && FileTimeToSystemTime(&created, &t);
        CloseHandle(h);
        double serial = 0;
        if (ok)
            serial = DateToSerial(t.wYear, t.wMonth, t.wDay) +
                     TimeToDayFraction(t.wHour, t.wMinute, t.wSecond, t.wMilliseconds);
        PushDouble(c, MacroTypeDouble, MacroTypeDouble, serial);
    });
}

void VbGetAttr(MacroContext* c) {
    WithPath(c, PathNameNames, [c](const char16_t* path) {
        DWORD attributes = GetFileAttributesW(path);
        PushInteger(c, attributes == INVALID_FILE_ATTRIBUTES ? -1 : i32(i16(u16(attributes))));
    });
}

// ---- Changes -------------------------------------------------------------------------

void VbFileCopy(MacroContext* c) {
    MacroToken slots[2];
    char16_t* from = nullptr;
    char16_t* to = nullptr;
    if (Fetch(c, 2, 2, CopyNames, slots) && PathArgument(c, slots[0], &from) && PathArgument(c, slots[1], &to))
        CopyFileW(from, to, TRUE);
    FreeBlock(&from);
    FreeBlock(&to);
}

void VbKill(MacroContext* c) {
    WithPath(c, PathNameNames, [](const char16_t* path) { DeleteFileW(path); });
}

void VbMkDir(MacroContext* c) {
    WithPath(c, PathNames, [](const char16_t* path) { CreateDirectoryW(path, nullptr); });
}

void VbRmDir(MacroContext* c) {
    WithPath(c, PathNames, [](const char16_t* path) { RemoveDirectoryW(path); });
}

void VbSetAttr(MacroContext* c) {
    MacroToken slots[2];
    char16_t* path = nullptr;
    double attributes;
    if (Fetch(c, 2, 2, SetAttrNames, slots) && PathArgument(c, slots[0], &path) &&
        MacroValueToDouble(c, slots[1], &attributes))
        SetFileAttributesW(path, DWORD(TruncToI32(attributes)));
    FreeBlock(&path);
}

// ---- Environment -----------------------------------------------------------------------

void VbChDir(MacroContext* c) {
    WithPath(c, PathNames, [](const char16_t* path) { SetCurrentFolder(path); });
}

void VbCurDir(MacroContext* c, MacroToken word) {
    MacroToken slot;
    if (!Fetch(c, 0, 1, CurDirNames, &slot)) return;
    char16_t folder[MAX_PATH] = {};
    GetCurrentFolder(MAX_PATH, folder);
    PushText(c, word, folder);
}

void VbCommand(MacroContext* c, MacroToken word) {
    if (Fetch(c, 0, 0, nullptr, nullptr)) PushText(c, word, u"");
}

void VbEnviron(MacroContext* c, MacroToken word) {
    MacroToken slot;
    if (!Fetch(c, 1, 1, EnvironNames, &slot)) return;
    CellValue v{};
    i32 ok = HandleToCellValue(c, slot, &v) && (v.tag == ValNumber || v.tag == ValString);
    ClearValue(&v);
    if (c->pendingError != 0) return;
    if (!ok) {
        Raise(c, ErrTypeMismatch);
        return;
    }
    PushText(c, word, u"");
}
