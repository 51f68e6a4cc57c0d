// The file-type tables and the Save flow.
#include "formats/other/filetype.h"

#include <array>

#include "formats/ooxml/write_package.h"
#include "formats/other/delimited.h"
#include "foundation/buffers.h"
#include "foundation/memory.h"
#include "foundation/shellservices.h"
#include "model/appoptions.h"
#include "model/booklifecycle.h"
#include "model/celldisplay.h"
#include "model/lifecycle_services.h"
#include "model/workbook.h"
#include "model/workbookopen.h"
#include "platform/commdlg.h"
#include "platform/file.h"
#include "platform/msgbox.h"
#include "platform/wcrt.h"

// The macro language's save events, when it is part of the program:
// BeforeSave answers 1 when a procedure cancelled the save.
i32 FireWorkbookBeforeSave(Workbook* workbook, i32 saveAsUi) __attribute__((weak));
void FireWorkbookAfterSave(Workbook* workbook, i32 success) __attribute__((weak));

constexpr const char16_t* FileTypeExtensions[kFileTypeCount + 1] = {
    u"",    u"txt", u"csv", u"pxl", u"pxt", u"pxl", u"pxt", u"xls", u"xlt", u"xls",  u"xlt",  u"xls",  u"xlt", u"xls",
    u"xlt", u"xls", u"xlt", u"xls", u"xlt", u"xlsx", u"xltx", u"xlsm", u"xltm", u"ods", u"pdf", u"xlsb", u"csv",
};

constexpr u8 FilterIndexToFileType[kSaveAsEntryCount] = {19, 21, 25, 17, 15, 13, 11, 9,  7,  5,  3,  2,  1,
                                                          20, 22, 18, 16, 14, 12, 10, 8, 6, 4, 23, 24, 26};

const char16_t* const SaveAsFilterTypeNames[kSaveAsEntryCount] = {
    u"OOXML Workbook",
    u"OOXML Macro-Enabled Workbook",
    u"OOXML Binary Workbook",
    u"BIFF8 Workbook",
    u"BIFF7 Workbook",
    u"BIFF5 Workbook",
    u"BIFF4 Worksheet",
    u"BIFF3 Worksheet",
    u"BIFF2 Worksheet",
    u"Pocket 2.0 Workbook",
    u"Pocket 1.0 Workbook",
    u"CSV (Comma delimited)",
    u"Text (Tab delimited)",
    u"OOXML Template",
    u"OOXML Macro-Enabled Template",
    u"BIFF8 Template",
    u"BIFF7 Template",
    u"BIFF5 Template",
    u"BIFF4 Template",
    u"BIFF3 Template",
    u"BIFF2 Template",
    u"Pocket 2.0 Template",
    u"Pocket 1.0 Template",
    u"OpenDocument Spreadsheet",
    u"PDF",
    u"CSV (Comma delimited) UTF-8",
};

namespace {

constexpr i32 kNameCapacity = 260;

const char16_t* const KnownExtensions[13] = {u"csv", u"pxl",  u"xls",  u"xlt",  u"txt", u"pxt", u"xlsx",
                                             u"xlsm", u"xltx", u"xltm", u"ods", u"pdf", u"xlsb"};

const u8 FileFormatOfType[kFileTypeCount + 1] = {51, 3,  6,  51, 51, 51, 51, 16, 16, 29, 29, 33, 33, 39,
                                                 39, 39, 39, 56, 56, 51, 54, 52, 53, 60, 51, 50, 62};

struct FormatToType {
    u8 format;
    u8 type;
};
constexpr FormatToType kFormatToType[] = {
    {3, 1},   {20, 1},  {6, 2},   {23, 2},  {16, 7},  {29, 9},  {33, 11}, {39, 15}, {1, 17},  {56, 17},
    {17, 18}, {51, 19}, {54, 20}, {52, 21}, {53, 22}, {60, 23}, {57, 24}, {50, 25}, {62, 26},
};

i32 WriteOoxml(i32 book, const char16_t* path, u32 type) { return WriteXlsxFile(book, path, type); }
i32 WriteText(i32 book, const char16_t* path, u32 type) { return WriteDelimitedText(book, path, type); }

i32 Ask(const char16_t* text, u32 flags) { return ShowAppMessage(text, flags); }

void ShowUnavailableType(u32 type) {
    i32 entry = -1;
    for (i32 e = 0; e < kSaveAsEntryCount; ++e)
        if (FilterIndexToFileType[e] == type) entry = e;
    StrBuf text = {};
    StrBufAppend(&text, u"This version of the program cannot save files of the type \"");
    StrBufAppend(&text, entry >= 0 ? SaveAsFilterTypeNames[entry] : u"?");
    StrBufAppend(&text, u"\".\nChoose another file type in Save As.");
    Ask(StrBufCStr(&text), MB_OK);
    StrBufClear(&text, 1);
}

// The last '.' of the file-name part, or null.
char16_t* LastDot(char16_t* path) {
    char16_t* dot = nullptr;
    for (char16_t* p = path; *p != 0; ++p)
        if (*p == u'.') dot = p;
        else if (*p == u'\\') dot = nullptr;
    return dot;
}

void SetTypeAndExtension(char16_t* name, u32* type, u32 newType, const char16_t* extension) {
    *type = newType;
    ReplaceFileExtension(name, kNameCapacity, extension);
}

// A copy of the workbook's name into a buffer of kNameCapacity units.
void CopyName(char16_t* out, const Workbook* b) {
    const char16_t* from = b->fileName != nullptr ? b->fileName : u"";
    i32 i = 0;
    for (; from[i] != 0 && i < kNameCapacity - 1; ++i) out[i] = from[i];
    out[i] = 0;
}

}  // namespace

namespace {

template <typename T, i32 N, typename F>
constexpr std::array<T, N> Tabulate(F f) {
    std::array<T, N> out{};
    for (i32 i = 0; i < N; ++i) out[size_t(i)] = f(i);
    return out;
}

// The two derived tables, worked out from the two above.
constexpr auto kFilterExtensions = Tabulate<const char16_t*, kSaveAsEntryCount>(
    [](i32 e) { return FileTypeExtensions[FilterIndexToFileType[e]]; });
constexpr auto kTypeToFilter = Tabulate<i8, kFileTypeCount + 1>([](i32 t) {
    for (i32 e = 0; e < kSaveAsEntryCount; ++e)
        if (FilterIndexToFileType[e] == t) return i8(e);
    return i8(-1);
});
static_assert(kTypeToFilter[1] == 12 && kTypeToFilter[19] == 0 && kTypeToFilter[26] == 25);

}  // namespace

const char16_t* const* const SaveAsFilterExtensions = kFilterExtensions.data();
const i8* const FileTypeToFilterIndex = kTypeToFilter.data();

// The writers that are part of the program; the other types wait for
// theirs.
const FileTypeWriterEntry FileTypeWriters[kFileTypeCount + 1] = {
    {0, nullptr},          {1, WriteText},        {2, WriteText},        {3, nullptr},          {4, nullptr},
    {5, nullptr},          {6, nullptr},          {7, nullptr},          {8, nullptr},          {9, nullptr},
    {10, nullptr},         {11, nullptr},         {12, nullptr},         {13, nullptr},         {14, nullptr},
    {15, nullptr},         {16, nullptr},         {17, nullptr},         {18, nullptr},         {19, WriteOoxml},
    {20, WriteOoxml},      {21, WriteOoxml},      {22, WriteOoxml},      {23, nullptr},         {24, nullptr},
    {25, WriteOoxml},      {26, WriteText},
};

WorkbookWriter WriterOfFileType(u32 fileType) {
    if (fileType < 1 || fileType > u32(kFileTypeCount)) return nullptr;
    return FileTypeWriters[fileType].writer;
}

u32 DefaultSaveFormat() {
    const u32 t = AppUiState.defaultSaveFormat;
    return t >= 1 && t <= u32(kFileTypeCount) && t != FileTypePdf ? t : FileTypeXlsx;
}

i32 IsSingleSheetFileType(u32 t) {
    return t == 1 || t == 2 || (t >= 7 && t <= 12) || t == 26;
}

char16_t* StripKnownExtension(char16_t* path) {
    if (path == nullptr) return path;
    char16_t* dot = LastDot(path);
    if (dot == nullptr) return path;
    bool known = dot[1] == 0;
    for (const char16_t* e : KnownExtensions) known = known || _wcsicmp(dot + 1, e) == 0;
    if (known) *dot = 0;
    return path;
}

char16_t* ReplaceFileExtension(char16_t* path, i32 capacity, const char16_t* extension) {
    StripKnownExtension(path);
    const i32 length = i32(wcslen(path));
    const i32 extra = i32(wcslen(extension));
    if (length + 1 + extra >= capacity) return path;
    path[length] = u'.';
    for (i32 i = 0; i <= extra; ++i) path[length + 1 + i] = extension[i];
    return path;
}

i32 FileTypeToFileFormat(i32 book) {
    const Workbook* b = BookAt(book);
    const u32 t = b != nullptr ? b->fileType : 0;
    return t <= u32(kFileTypeCount) ? FileFormatOfType[t] : 51;
}

i32 FileFormatToFileType(i32 number) {
    for (const FormatToType& m : kFormatToType)
        if (m.format == number) return m.type;
    return -1;
}

i32 SaveWorkbook(i32 book) {
    Workbook* b = BookAt(book);
    if (b == nullptr) return 0;
    if (FireWorkbookBeforeSave != nullptr && FireWorkbookBeforeSave(b, 0)) return 0;
    char16_t name[kNameCapacity];
    CopyName(name, b);
    const u32 t = b->fileType;
    i32 result = 0;
    const i32 macros = WorkbookHasMacros(b);
    switch (t) {
    case 0: result = SaveWorkbookAs(book); break;
    case 1: case 2: case 3: case 5: case 7: case 9: case 11: case 13: case 15: case 17: case 21: case 23: case 24:
    case 25: case 26:
        result = SaveWorkbookChecked(book, name, t, 0, 1, 0);
        break;
    case 19:
        if (macros) {
            ReplaceFileExtension(name, kNameCapacity, u"xlsm");
            result = ShowSaveAsDialog(book, name, FileTypeXlsm);
        } else {
            result = SaveWorkbookChecked(book, name, t, 0, 1, 0);
        }
        break;
    case 20:
        ReplaceFileExtension(name, kNameCapacity, macros ? u"xlsm" : u"xlsx");
        result = ShowSaveAsDialog(book, name, macros ? FileTypeXlsm : FileTypeXlsx);
        break;
    case 22:
        ReplaceFileExtension(name, kNameCapacity, u"xlsm");
        result = ShowSaveAsDialog(book, name, FileTypeXlsm);
        break;
    case 4: case 6:
        ReplaceFileExtension(name, kNameCapacity, u"pxl");
        result = ShowSaveAsDialog(book, name, t - 1);
        break;
    case 8: case 10: case 12: case 14: case 16: case 18:
        ReplaceFileExtension(name, kNameCapacity, u"xls");
        result = ShowSaveAsDialog(book, name, t - 1);
        break;
    default: result = 0; break;
    }
    // The save may have closed the workbook (a macro, a replaced file).
    if (FireWorkbookAfterSave != nullptr && BookAt(book) == b) FireWorkbookAfterSave(b, result);
    return result;
}

i32 SaveWorkbookAs(i32 book) {
    Workbook* b = BookAt(book);
    if (b == nullptr) return 0;
    char16_t name[kNameCapacity];
    CopyName(name, b);
    u32 type = b->fileType;
    if (type == 0) {
        type = DefaultSaveFormat();
        ReplaceFileExtension(name, kNameCapacity, FileTypeExtensions[type]);
    }
    const i32 macros = WorkbookHasMacros(b);
    if (type == FileTypeXlsx && macros) SetTypeAndExtension(name, &type, FileTypeXlsm, u"xlsm");
    else if (type == FileTypeXltx && macros) SetTypeAndExtension(name, &type, FileTypeXltm, u"xltm");
    return ShowSaveAsDialog(book, name, type);
}

i32 SaveUntitledWorkbook() { return SaveWorkbookAs(CurrentBook); }

i32 ShowSaveAsDialog(i32 book, const char16_t* name, u32 type) {
    StrBuf filter = {};
    for (i32 e = 0; e < kSaveAsEntryCount; ++e) {
        StrBufAppend(&filter, SaveAsFilterTypeNames[e]);
        StrBufAppend(&filter, u" (*.");
        StrBufAppend(&filter, SaveAsFilterExtensions[e]);
        StrBufAppendChar(&filter, u')');
        StrBufAppendChar(&filter, 0);
        StrBufAppend(&filter, u"*.");
        StrBufAppend(&filter, SaveAsFilterExtensions[e]);
        StrBufAppendChar(&filter, 0);
    }
    StrBufAppendChar(&filter, 0);
    char16_t file[kNameCapacity];
    i32 n = 0;
    for (; name != nullptr && name[n] != 0 && n < kNameCapacity - 1; ++n) file[n] = name[n];
    file[n] = 0;
    StripKnownExtension(file);
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = MainWindow;
    ofn.lpstrFilter = StrBufCStr(&filter);
    ofn.nFilterIndex = type >= 1 && type <= u32(kFileTypeCount) ? DWORD(FileTypeToFilterIndex[type] + 1) : 0;
    ofn.lpstrFile = file;
    ofn.nMaxFile = kNameCapacity;
    const BOOL chosen = GetSaveFileNameW(&ofn);
    StrBufClear(&filter, 1);
    if (!chosen) return 0;

    char16_t* p = file;
    if (p[0] == u'\\' && p[1] == u'\\') p = file + 1;
    i32 length = i32(wcslen(p));
    while (length > 0 && (p[length - 1] == u'.' || p[length - 1] == 0xFF0E)) p[--length] = 0;
    StripKnownExtension(p);
    const i32 entry = ofn.nFilterIndex >= 1 && ofn.nFilterIndex <= DWORD(kSaveAsEntryCount)
                          ? i32(ofn.nFilterIndex) - 1
                          : (type >= 1 && type <= u32(kFileTypeCount) ? FileTypeToFilterIndex[type] : 0);
    StrBuf path = {};
    StrBufAppend(&path, p);
    StrBufAppendChar(&path, u'.');
    StrBufAppend(&path, SaveAsFilterExtensions[entry]);
    const i32 result = SaveWorkbookChecked(book, StrBufCStr(&path), FilterIndexToFileType[entry], 0, 1, 1);
    StrBufClear(&path, 1);
    return result;
}

i32 ConfirmReplaceFile(const char16_t* path) {
    HANDLE h = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return 0;
    CloseHandle(h);
    const char16_t pattern[] = u"%s already exists.\nDo you want to replace it?";
    StrBuf text = {};
    for (const char16_t* q = pattern; *q != 0; ++q) {
        if (q[0] == u'%' && q[1] == u's') {
            StrBufAppend(&text, path);
            ++q;
        } else {
            StrBufAppendChar(&text, *q);
        }
    }
    const i32 answer = Ask(StrBufCStr(&text), MB_YESNO);
    StrBufClear(&text, 1);
    return answer != IDYES;
}

i32 SaveWorkbookChecked(i32 book, const char16_t* path, u32 fileType, i32 quiet, i32 adoptName,
                        i32 confirmReplace) {
    Workbook* b = BookAt(book);
    if (b == nullptr || path == nullptr || path[0] == 0) return 0;
    if (CheckSaveNameNotOpen(book, path)) return 0;
    if (confirmReplace && ConfirmReplaceFile(path)) return 0;
    if (IsSingleSheetFileType(fileType) && b->sheets.count > 1) {
        if (quiet) return 0;
        if (Ask(u"The selected file type does not support workbooks that contain multiple sheets.\n"
                u"To save only the active sheet, click OK.",
                MB_OKCANCEL) != IDOK)
            return 0;
    }
    StrBuf target = {};
    StrBufAppend(&target, path);
    if (WorkbookHasMacros(b) && (fileType == FileTypeXlsx || fileType == FileTypeXltx)) {
        if (quiet ||
            Ask(u"The current file contains a macro sheet and cannot be saved with a non-macro file type.\n"
                u"To save as a macro file click OK.",
                MB_OKCANCEL) != IDOK) {
            StrBufClear(&target, 1);
            return 0;
        }
        fileType = fileType == FileTypeXlsx ? FileTypeXlsm : FileTypeXltm;
        if (target.count > 0) target.data[target.count - 1] = u'm';
    }
    const i32 result = WriteWorkbookFile(book, StrBufCStr(&target), fileType, adoptName);
    StrBufClear(&target, 1);
    return result;
}

i32 WriteWorkbookFile(i32 book, const char16_t* path, u32 fileType, i32 adoptName) {
    SetBusyCursor(1);
    i32 result = 0;
    if (fileType >= 1 && fileType <= u32(kFileTypeCount)) {
        if (fileType == FileTypePdf) adoptName = 0;
        const WorkbookWriter writer = WriterOfFileType(fileType);
        if (writer != nullptr) result = writer(book, path, fileType) != 0;
        else ShowUnavailableType(fileType);
    }
    Workbook* b = BookAt(book);
    if (result && adoptName && b != nullptr) {
        char16_t* copy = nullptr;
        if (SetWideString(&copy, path)) {
            FreeBlock(&b->fileName);
            b->fileName = copy;
        }
        b->fileType = fileType;
        b->dirty = 0;
        RefreshMainWindow();
        if (UpdateFormulaBar != nullptr) UpdateFormulaBar();
        if (book == CurrentBook) UpdateMainWindowTitle();
        AddRecentFile(path);
        if (book == CurrentBook) InvalidateGridRect();
        else RepaintConditionalFormatAreas();
    }
    SetBusyCursor(0);
    AppUiState.cellEditMode = 0;
    AppUiState.editInCell = 0;
    if (HideEditCaret != nullptr) HideEditCaret(IsEditDirectlyInCell());
    return result;
}
