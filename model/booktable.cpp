// The table of open workbooks and its look-ups.
#include "model/booktable.h"

#include "platform/wcrt.h"

WorkbookArray OpenWorkbooks = {};
i32 CurrentBook = -1;

static const char16_t* AfterLastBackslash(const char16_t* path) {
    const char16_t* slash = wcsrchr(path, u'\\');
    return slash != nullptr ? slash + 1 : path;
}

i32 FindWorkbookByName(const WorkbookArray* books, const char16_t* name) {
    if (name == nullptr || name[0] == 0) return -1;
    const char16_t* wanted = AfterLastBackslash(name);
    for (i32 i = 0; i < books->count; ++i) {
        const char16_t* f = books->data[i]->fileName;
        if (f != nullptr && f[0] != 0 && _wcsicmp(AfterLastBackslash(f), wanted) == 0) return i;
    }
    return -1;
}

Sheet* ActiveSheetOf(const Workbook* book) {
    if (book == nullptr || book->activeSheet < 0 || book->activeSheet >= book->sheets.count) return nullptr;
    return book->sheets.data[book->activeSheet];
}

SheetGrid* ActiveGrid() { return SheetGridOf(ActiveSheetOf(ActiveBook())); }
