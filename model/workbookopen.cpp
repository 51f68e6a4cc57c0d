// The workbook side of opening: recent files and the first sheet's name.
#include "model/workbookopen.h"

#include "foundation/memory.h"
#include "foundation/shellservices.h"
#include "model/appoptions.h"
#include "model/booklifecycle.h"
#include "model/sheetinsert.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

i32 CalculationManual = 0;

void NameFirstSheetFromFile(const char16_t* path) {
    Sheet* s = SheetAt(CurrentBook, 0);
    if (s == nullptr) return;
    const char16_t* name = PathFileName(path);
    i32 len = static_cast<i32>(wcslen(name));
    for (i32 i = len - 1; i > 0; --i)
        if (name[i] == u'.') {
            len = i;
            break;
        }
    if (len > 31) len = 31;
    char16_t text[32];
    for (i32 i = 0; i < len; ++i) text[i] = name[i];
    text[len] = 0;
    SetSheetName(s, text);
}

i32 HasVolatileCells() {
    const Workbook* b = ActiveBook();
    if (b == nullptr) return 0;
    for (i32 s = 0; s < b->sheets.count; ++s) {
        const Sheet* sh = b->sheets.data[s];
        if (!IsWorksheet(sh)) continue;
        const SheetGrid* g = SheetGridOf(sh);
        for (i32 i = 0; g != nullptr && i < g->cells.count; ++i)
            if (CellIsVolatile(g->cells.data[i])) return 1;
    }
    return 0;
}

i32 IsUntouchedFirstBook(const Workbook* b) {
    char16_t first[32];
    FormatPatternText(first, 32, NewBookNamePattern(), 1, nullptr);
    return b->dirty == 0 && b->fileName != nullptr && wcscmp(b->fileName, first) == 0;
}

void AddRecentFile(const char16_t* path) {
    StrArray* list = &AppUiState.recentFiles;
    const i32 limit = AppUiState.recentFileLimit;
    if (limit <= 0) return;
    for (i32 i = 0; i < list->count; ++i) {
        if (wcscmp(list->data[i], path) != 0) continue;
        if (i > 0) StrArrayInsert(list, 0, StrArrayRemoveAt(list, i));
        return;
    }
    while (list->count >= limit) StrArrayDelete(list, list->count - 1);
    char16_t* copy = nullptr;
    if (!SetWideString(&copy, path)) return;
    if (!StrArrayInsert(list, 0, copy)) FreeBlock(&copy);
}
