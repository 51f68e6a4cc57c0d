// File types and the Save flow.
//
// Every workbook carries the number of the format it was read in or last
// saved in (Workbook::fileType, 0 when never saved or read).  The tables
// here give each of the 26 types its extension, its entry in the Save As
// dialog, the macro object model's FileFormat number and its writer; the
// Save flow decides from the type and from what the workbook holds whether
// it saves in place, goes through the Save As dialog or asks first, then
// calls the one writer of the chosen type.
//
// Every save function takes a workbook by its index in OpenWorkbooks and
// answers 1 for a file written, 0 otherwise.  A save that fails or is
// refused leaves the workbook's name, type and dirty flag as they were and
// never destroys the previous file (the writers write beside the target and
// replace it only when complete).
#pragma once

#include "platform/wintypes.h"

constexpr i32 kFileTypeCount = 26;
constexpr i32 kSaveAsEntryCount = 26;

enum : u32 {
    FileTypeNone = 0,
    FileTypeText = 1,
    FileTypeCsv = 2,
    FileTypePdf = 24,
    FileTypeCsvUtf8 = 26,
};  // the package types are the OOXML reader's (FileTypeXlsx ...)

// Indexed by file type; index 0 is the empty string.
extern const char16_t* const FileTypeExtensions[kFileTypeCount + 1];
// The Save As entries in dialog order: kSaveAsEntryCount extensions and
// names.
extern const char16_t* const* const SaveAsFilterExtensions;
extern const char16_t* const SaveAsFilterTypeNames[kSaveAsEntryCount];
// File type to the 0-based Save As entry (-1 for type 0); kFileTypeCount + 1
// entries.
extern const i8* const FileTypeToFilterIndex;
// 0-based Save As entry to file type.
extern const u8 FilterIndexToFileType[kSaveAsEntryCount];

// The writer of one file type; a type without one cannot be saved yet.
using WorkbookWriter = i32 (*)(i32 book, const char16_t* path, u32 fileType);
struct FileTypeWriterEntry {
    u32 fileType;
    WorkbookWriter writer;
};
extern const FileTypeWriterEntry FileTypeWriters[kFileTypeCount + 1];
// Null for a type outside 1 to 26 or one whose writer is not part of the
// program.
WorkbookWriter WriterOfFileType(u32 fileType);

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

i32 SaveWorkbook(i32 book);
i32 SaveWorkbookAs(i32 book);
// The Save As dialog for the current workbook.
i32 SaveUntitledWorkbook();
i32 ShowSaveAsDialog(i32 book, const char16_t* name, u32 fileType);
i32 SaveWorkbookChecked(i32 book, const char16_t* path, u32 fileType, i32 quiet, i32 adoptName,
                        i32 confirmReplace);
// 1 when the file exists and the user declines to replace it.
i32 ConfirmReplaceFile(const char16_t* path);
i32 WriteWorkbookFile(i32 book, const char16_t* path, u32 fileType, i32 adoptName);
