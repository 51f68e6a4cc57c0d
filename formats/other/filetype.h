// File types.
//
// Every workbook carries the number of the format it was read in or last
// saved in (Workbook::fileType, 0 when never saved or read).  The tables
// here give each of the 26 types its extension, its entry in the Save As
// dialog and the macro object model's FileFormat number; the readers and
// writers are the rows of the file-format registry, and the Save flow is
// the shell's.
#pragma once

#include "platform/wintypes.h"

constexpr i32 kFileTypeCount = 26;
constexpr i32 kSaveAsEntryCount = 26;

enum : u32 {
    FileTypeNone = 0,
    FileTypeText = 1,
    FileTypeCsv = 2,
    FileTypePocketV1 = 3,
    FileTypePocketV1Template = 4,
    FileTypePocketV2 = 5,
    FileTypePocketV2Template = 6,
    FileTypePdf = 24,
    FileTypeCsvUtf8 = 26,
}; // the BIFF types are the BIFF reader's (FileTypeBiff2 ...), the package types the
   // OOXML reader's (FileTypeXlsx ...)

// Indexed by file type; index 0 is the empty string.
extern const char16_t* const FileTypeExtensions[kFileTypeCount + 1];
// The Save As entries in dialog order: kSaveAsEntryCount extensions, and
// their names in every interface language, language-major (the name of
// entry e in language l is element l * kSaveAsEntryCount + e).
extern const char16_t* const* const SaveAsFilterExtensions;
extern const char16_t* const* const SaveAsFilterTypeNames;
// The name of an entry in a language (English for one out of range).
const char16_t* SaveAsFilterTypeName(i32 entry, i32 language);
// File type to the 0-based Save As entry (-1 for type 0); kFileTypeCount + 1
// entries.
extern const i8* const FileTypeToFilterIndex;
// 0-based Save As entry to file type.
extern const u8 FilterIndexToFileType[kSaveAsEntryCount];

// The type proposed for a workbook never saved (the options' value).
u32 DefaultSaveFormat();

// 1 for the types that hold one sheet.
i32 IsSingleSheetFileType(u32 fileType);

// In place: cuts a known or empty extension at the last '.'; returns path.
char16_t* StripKnownExtension(char16_t* path);
// In place: StripKnownExtension, then "." and the extension.  path must
// have room for the extension; returns path.
char16_t* ReplaceFileExtension(char16_t* path, i32 capacity, const char16_t* extension);

i32 FileTypeToFileFormat(i32 book);
i32 FileFormatToFileType(i32 number);
