// The file-type tables.
#include "formats/other/filetype.h"

#include <array>

#include "formats/ooxml/xlsxread.h"
#include "model/appoptions.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

constexpr const char16_t* FileTypeExtensions[kFileTypeCount + 1] = {
    u"",    u"txt", u"csv", u"pxl", u"pxt", u"pxl",  u"pxt",  u"xls",  u"xlt",  u"xls", u"xlt", u"xls",  u"xlt", u"xls",
    u"xlt", u"xls", u"xlt", u"xls", u"xlt", u"xlsx", u"xltx", u"xlsm", u"xltm", u"ods", u"pdf", u"xlsb", u"csv",
};

constexpr u8 FilterIndexToFileType[kSaveAsEntryCount] = {19, 21, 25, 17, 15, 13, 11, 9, 7, 5, 3,  2,  1,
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

const char16_t* const KnownExtensions[13] = {u"csv",  u"pxl",  u"xls",  u"xlt", u"txt", u"pxt", u"xlsx",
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

// The last '.' of the file-name part, or null.
char16_t* LastDot(char16_t* path) {
    char16_t* dot = nullptr;
    for (char16_t* p = path; *p != 0; ++p)
        if (*p == u'.')
            dot = p;
        else if (*p == u'\\')
            dot = nullptr;
    return dot;
}

} // namespace

namespace {

template <typename T, i32 N, typename F> constexpr std::array<T, N> Tabulate(F f) {
    std::array<T, N> out{};
    for (i32 i = 0; i < N; ++i) out[size_t(i)] = f(i);
    return out;
}

// The two derived tables, worked out from the two above.
constexpr auto kFilterExtensions =
    Tabulate<const char16_t*, kSaveAsEntryCount>([](i32 e) { return FileTypeExtensions[FilterIndexToFileType[e]]; });
constexpr auto kTypeToFilter = Tabulate<i8, kFileTypeCount + 1>([](i32 t) {
    for (i32 e = 0; e < kSaveAsEntryCount; ++e)
        if (FilterIndexToFileType[e] == t) return i8(e);
    return i8(-1);
});
static_assert(kTypeToFilter[1] == 12 && kTypeToFilter[19] == 0 && kTypeToFilter[26] == 25);

} // namespace

const char16_t* const* const SaveAsFilterExtensions = kFilterExtensions.data();
const i8* const FileTypeToFilterIndex = kTypeToFilter.data();

u32 DefaultSaveFormat() {
    const u32 t = AppUiState.defaultSaveFormat;
    return t >= 1 && t <= u32(kFileTypeCount) && t != FileTypePdf ? t : FileTypeXlsx;
}

i32 IsSingleSheetFileType(u32 t) { return t == 1 || t == 2 || (t >= 7 && t <= 12) || t == 26; }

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
