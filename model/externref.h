// External books, extern sheets and external names.
//
// 3-D references carry an index into the workbook's ExternSheet list
// {book, first sheet, last sheet}; book indexes the ExternBook list, which
// holds a referred workbook's encoded path, its sheet names and its names.
// Entries are only added (found first, so no duplicates), never removed or
// reordered, so indexes stored in token arrays stay valid.
//
// Encoded path: U+0001, then the path with every backslash replaced by
// U+0003; for the referring workbook's own file only its name after the
// last backslash follows U+0001.
#pragma once

#include "foundation/arrays.h"
#include "foundation/growarray.h"
#include "model/tokens.h"

struct ExternSheet {
    i32 book;
    i32 firstSheet; // -2: the book as a whole
    i32 lastSheet;
};
ExternSheet* NewExternSheet();
void FreeExternSheet(ExternSheet** slot);
void ClearExternSheet(ExternSheet* s);
void CopyExternSheet(ExternSheet* dst, const ExternSheet* src);
GM_ARRAY_OF_RECORDS(ExternSheetArray, ExternSheet)
GM_ARRAY_RECORD_COPY(ExternSheetArray, ExternSheet)

struct ExternName {
    char16_t* name;
    u32 word; // sheet index or flag word as read
    TokenArray formula;
};
ExternName* NewExternName();
void FreeExternName(ExternName** slot);
void ClearExternName(ExternName* n);
void CopyExternName(ExternName* dst, const ExternName* src);
GM_ARRAY_OF_RECORDS(ExternNameArray, ExternName)
GM_ARRAY_RECORD_COPY(ExternNameArray, ExternName)

// Book numbers: 0 named by path, 1 this workbook, 2 add-in functions, 3 the
// active sheet.
struct ExternBook {
    char16_t* path; // encoded; null for a book by number
    StrArray sheetNames;
    u32 bookNumber;
    ExternNameArray names;
};
ExternBook* NewExternBook();
void FreeExternBook(ExternBook** slot);
void ClearExternBook(ExternBook* b);
void CopyExternBook(ExternBook* dst, const ExternBook* src);
GM_ARRAY_OF_RECORDS(ExternBookArray, ExternBook)
GM_ARRAY_RECORD_COPY(ExternBookArray, ExternBook)

// The external-book record of the binary workbook formats.
struct SupBook {
    char16_t* name;
    u32 bookNumber;
    ExternNameArray names;
};
SupBook* NewSupBook();
void FreeSupBook(SupBook** slot);
void ClearSupBook(SupBook* b);
GM_ARRAY_OF_RECORDS(SupBookArray, SupBook)

// The find-or-add operations work on the lists of the open workbook with
// that index; -1 when memory runs out or the workbook does not exist.
i32 AddExternSheet(i32 book, i32 externBook, i32 first, i32 last);
i32 AddExternBookById(i32 book, u32 bookNumber);
i32 AddExternBookByPath(i32 book, const char16_t* path);
i32 AddExternBookSheet(ExternBookArray* books, i32 externBook, const char16_t* sheetName);
// The name after the last U+0001, U+0002 or U+0003 of an encoded path.
const char16_t* EncodedPathFileName(const char16_t* encoded);
// The ordering class of the BIFF writer.
i32 ClassifySupBook(const SupBook* b);

// The index of {name, sheetScope} in the name list of extern book externBook
// of the workbook, appended when missing; -1 when memory runs out.
i32 FindOrAddExternName(i32 book, i32 externBook, i32 sheetScope, const char16_t* name);
