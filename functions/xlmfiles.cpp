// The file functions of macro sheets: text files read and written through
// the program's text streams, file lists, deleting a file and the lists of
// open workbooks.  Paths are device paths (the platform maps them onto the
// host, and a host path a macro names is read as the file dialogs read
// it); a path that climbs out of its folder with ".." is refused.
#include "functions/bodies.h"
#include "functions/frame.h"
#include "functions/criterion.h"
#include "functions/text.h"
#include "functions/xlm.h"
#include "foundation/buffers.h"
#include "foundation/memory.h"
#include "foundation/textfile.h"
#include "model/booklifecycle.h"
#include "model/reftext.h"
#include "model/workbook.h"
#include "platform/codepage.h"
#include "platform/file.h"
#include "platform/wcrt.h"

namespace {

// 1 when no component of the path is "..": the file functions reach only
// what the path names, never a folder above it.
i32 PathStaysInside(const char16_t* path) {
    // start marks the beginning of the current component. Both kinds of slash and the terminating
    // zero close a component, so "a\..\b" is refused at its second slash, while "a..b" passes
    // because that component is four characters long.
    const char16_t* start = path;
    for (const char16_t* p = path;; ++p) {
        if (*p == u'\\' || *p == u'/' || *p == 0) {
            if (p - start == 2 && start[0] == u'.' && start[1] == u'.') return 0;
            if (*p == 0) return 1;
            start = p + 1;
        }
    }
}

// A file number is the index of its slot in TextFiles. Null stands both for a number out of range
// and for a slot whose file has been closed, so callers need only one test.
TextFile* FileByNumber(double number) {
    const i32 n = XlmTruncate(number);
    if (n < 0 || n >= TextFiles.count) return nullptr;
    return TextFiles.data[n];
}

// The open text file the argument names; 0 with the error or the macro
// error in result.
i32 FileArgument(const BodyCall& call, i32 i, TextFile** file, i32* number) {
    double x = 0;
    if (i >= call.argc) {
        SetFlowSignal130(call.result);
        return 0;
    }
    // A failed conversion has already put its error in result, so only the other two failures set
    // the macro error here.
    if (!XlmToNumber(&call.args[i], call.ctx, call.result, &x)) return 0;
    *file = FileByNumber(x);
    *number = XlmTruncate(x);
    if (*file == nullptr) {
        SetFlowSignal130(call.result);
        return 0;
    }
    return 1;
}

// Fills the first free slot before the array grows, so the numbers of the files still open do not
// move. With slots 0, 1 and 2 in use and 1 closed, the next file opened gets number 1. On -1 the
// caller still owns f.
i32 NewTextFileSlot(TextFile* f) {
    for (i32 i = 0; i < TextFiles.count; ++i)
        if (TextFiles.data[i] == nullptr) {
            TextFiles.data[i] = f;
            return i;
        }
    return TextFileArrayAppend(&TextFiles, f) ? TextFiles.count - 1 : -1;
}

// The bytes the text takes in the file's code page.
i32 WriteCounted(TextFile* f, const char16_t* text) {
    // Measured as the distance the stream position moves, since the number of UTF-16 units need
    // not equal the number of bytes in the code page.
    const i64 before = TextFileTell(f);
    TextFileWriteString(f, text);
    return i32(TextFileTell(f) - before);
}

} // namespace

void FnFOPEN(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 1) return SetErrValue(result);
    if (!XlmToText(&args[0], ctx, result)) return;
    double access = 1;
    if (XlmGiven(args, argc, 1) && !XlmToNumber(&args[1], ctx, result, &access)) return;
    const i32 mode = XlmTruncate(access);
    if (mode < 1 || mode > 3) return SetFlowSignal130(result);
    if (args[0].text[0] == 0 || !PathStaysInside(args[0].text)) return SetErrNA(result);
    char16_t* path = XlmFilePath(args[0].text, ctx->workbook);
    // Mode 1 opens an existing file for reading and writing, mode 2 an existing file for reading
    // only, and mode 3 creates the file or empties the one already there. In each mode other
    // handles may read the file but not write to it.
    const DWORD rights = mode == 2 ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
    const DWORD how = mode == 3 ? CREATE_ALWAYS : OPEN_EXISTING;
    // A path that could not be built takes the same exit as a file that could not be opened, and
    // both end in #N/A.
    HANDLE h = path != nullptr
                   ? CreateFileW(path, rights, FILE_SHARE_READ, nullptr, how, FILE_ATTRIBUTE_NORMAL, nullptr)
                   : INVALID_HANDLE_VALUE;
    if (h == INVALID_HANDLE_VALUE) {
        FreeBlock(&path);
        return SetErrNA(result);
    }
    TextFile* f = NewTextFile();
    if (f == nullptr) {
        CloseHandle(h);
        FreeBlock(&path);
        return SetErrNA(result);
    }
    // The record takes over path and h here. Up to this point a failure has to release each of
    // them itself; after it, FreeTextFile is the one release.
    f->name = path;
    f->handle = h;
    f->access = mode;
    f->codePage = GetAnsiCodePage();
    f->utf8 = 0;
    const i32 slot = NewTextFileSlot(f);
    if (slot < 0) {
        FreeTextFile(&f);
        return SetErrNA(result);
    }
    SetNumber(result, slot);
}

void FnFCLOSE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    TextFile* f = nullptr;
    i32 n = 0;
    if (!FileArgument({args, argc, result, ctx}, 0, &f, &n)) return;
    // The slot is emptied and not removed from the array, because removal would shift the numbers
    // macros hold for later files. NewTextFileSlot hands it out again.
    FreeTextFile(&TextFiles.data[n]);
    TextFiles.data[n] = nullptr;
    SetNumber(result, n);
}

void FnFPOS(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    TextFile* f = nullptr;
    i32 n = 0;
    if (!FileArgument({args, argc, result, ctx}, 0, &f, &n)) return;
    if (XlmGiven(args, argc, 1)) {
        double x = 0;
        if (!XlmToNumber(&args[1], ctx, result, &x)) return;
        // Written as a negated comparison so that a NaN is refused too. The upper limit stays
        // below 2 to the power 53, where a double still holds each whole number exactly.
        if (!(x >= 1) || x > 9.0e15) return SetFlowSignal130(result);
        // Macros count positions from 1 and the stream from 0: position 5.9 drops its fraction and
        // seeks to offset 4.
        TextFileSeek(f, i64(x) - 1);
    }
    SetNumber(result, double(TextFileTell(f) + 1));
}

void FnFREAD(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double number = 0, count = 0;
    if (argc < 2) return SetErrValue(result);
    if (!XlmToNumber(&args[0], ctx, result, &number) || !XlmToNumber(&args[1], ctx, result, &count)) return;
    TextFile* f = FileByNumber(number);
    if (f == nullptr) return SetFlowSignal130(result);
    const i32 wanted = XlmTruncate(count);
    StrBuf t = {};
    // A count of zero or less reads nothing and ends in #N/A, just as a read at the end of the
    // file does. A file that ends early gives the shorter text.
    for (i32 i = 0; i < wanted; ++i) {
        const i32 c = TextFileReadChar(f);
        if (c < 0) break;
        StrBufAppendChar(&t, char16_t(c));
        // A carriage return counts as one character towards the number wanted but puts two in the
        // result: reading three characters from a, CR, b returns four.
        if (c == u'\r') StrBufAppendChar(&t, u'\n');
    }
    if (t.count == 0)
        SetErrNA(result);
    else
        SetString(result, StrBufCStr(&t));
    StrBufClear(&t, 1);
}

void FnFREADLN(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    TextFile* f = nullptr;
    i32 n = 0;
    if (!FileArgument({args, argc, result, ctx}, 0, &f, &n)) return;
    i32 c = TextFileReadChar(f);
    // Only the end of the file gives #N/A. A line with no characters starts with the carriage
    // return and gives an empty text, so a macro can tell the two apart.
    if (c < 0) return SetErrNA(result);
    StrBuf t = {};
    // The carriage return is consumed but not stored, so the next read starts behind it. The last
    // line may end with the file instead.
    while (c >= 0 && c != u'\r') {
        StrBufAppendChar(&t, char16_t(c));
        c = TextFileReadChar(f);
    }
    SetString(result, t.count > 0 ? StrBufCStr(&t) : u"");
    StrBufClear(&t, 1);
}

static void Write(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, i32 line) {
    double number = 0;
    if (argc < 2) return SetErrValue(result);
    if (!XlmToNumber(&args[0], ctx, result, &number) || !XlmToText(&args[1], ctx, result)) return;
    TextFile* f = FileByNumber(number);
    // A file opened with access 2 has a handle without write rights, so writing to it is a macro
    // error.
    if (f == nullptr || f->access == 2) return SetFlowSignal130(result);
    i32 bytes = WriteCounted(f, args[1].text);
    if (line) bytes += WriteCounted(f, u"\r\n");
    SetNumber(result, bytes);
}

void FnFWRITE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    Write(args, argc, result, ctx, 0);
}
void FnFWRITELN(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    Write(args, argc, result, ctx, 1);
}

void FnFSIZE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    TextFile* f = nullptr;
    i32 n = 0;
    if (!FileArgument({args, argc, result, ctx}, 0, &f, &n)) return;
    SetNumber(result, double(GetFileSize(f->handle, nullptr)));
}

void FnFILES(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    const char16_t* pattern = u"*.*";
    if (XlmGiven(args, argc, 0)) {
        if (!XlmToText(&args[0], ctx, result)) return;
        pattern = args[0].text;
    }
    if (!PathStaysInside(pattern)) return SetErrNA(result);
    char16_t* device = XlmFilePath(pattern, -1);
    if (device == nullptr) return SetErrNA(result);
    GrowArray<char16_t*> names{};
    WIN32_FIND_DATAW data{};
    HANDLE search = FindFirstFileW(device, &data);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            // In a do loop, continue goes to the condition, so the search still moves on past a
            // folder.
            if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
            char16_t* copy = nullptr;
            // FindNextFileW overwrites data, so each name needs its own copy. The list owns the
            // copies, and one that cannot be appended is freed at once.
            if (SetWideString(&copy, data.cFileName) && !GrowArrayAppend(&names, copy)) FreeBlock(&copy);
        } while (FindNextFileW(search, &data));
        FindClose(search);
    }
    FreeBlock(&device);
    XlmSetTextRow(result, names.data, names.count);
    for (i32 i = 0; i < names.count; ++i) FreeBlock(&names.data[i]);
    GrowArrayRelease(&names);
}

void FnDIRECTORY(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (XlmGiven(args, argc, 0) && !XlmToText(&args[0], ctx, result)) return;
    SetString(result, u"\\");
}

void FnDOCUMENTS(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double type = 1;
    if (XlmGiven(args, argc, 0) && !XlmToNumber(&args[0], ctx, result, &type)) return;
    const i32 t = XlmTruncate(type);
    if (t < 1 || t > 3) return SetErrNA(result);
    if (XlmGiven(args, argc, 1) && !XlmToText(&args[1], ctx, result)) return;
    const char16_t* match = XlmGiven(args, argc, 1) ? args[1].text : nullptr;
    GrowArray<const char16_t*> names{};
    for (i32 i = 0; i < OpenWorkbooks.count; ++i) {
        const Workbook* b = OpenWorkbooks.data[i];
        const i32 background = IsWorkbookBackground(b);
        // Type 1 lists the workbooks that are not in the background, type 2 only those that are,
        // and type 3 both.
        if ((t == 1 && background) || (t == 2 && !background)) continue;
        // The names point into the workbooks and are not owned, so unlike in FnFILES only the
        // array is released at the end. A workbook without a file name is listed as an empty text.
        const char16_t* name = b->fileName != nullptr ? PathFileName(b->fileName) : u"";
        if (match != nullptr && !WildcardMatch(match, name)) continue;
        GrowArrayAppend(&names, name);
    }
    XlmSetTextRow(result, names.data, names.count);
    GrowArrayRelease(&names);
}

void FnFILE_DELETE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 1) return SetErrValue(result);
    if (!XlmToText(&args[0], ctx, result)) return;
    // A refused path answers FALSE, the same as a deletion that fails, where FnFOPEN gives #N/A.
    if (args[0].text[0] == 0 || !PathStaysInside(args[0].text)) return SetFalse(result);
    char16_t* path = XlmFilePath(args[0].text, ctx->workbook);
    SetBoolean(result, path != nullptr && DeleteFileW(path) ? 1 : 0);
    FreeBlock(&path);
}
