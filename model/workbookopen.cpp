// The workbook side of opening: recent files, the first sheet's name, the
// busy cursor and the main window's repaints.
#include "model/workbookopen.h"

#include "grid/sheetview.h"
#include "foundation/memory.h"
#include "foundation/shellservices.h"
#include "model/appoptions.h"
#include "model/booklifecycle.h"
#include "model/host.h"
#include "model/sheetinsert.h"
#include "model/workbook.h"
#include "platform/wcrt.h"
#include "platform/window.h"

// The main window's layout, kept by the grid view when it is linked.
extern GridLayout Layout __attribute__((weak));

i32 CalculationManual = 0;
i32 BusyCursorDepth = 0;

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

void SetBusyCursor(i32 on) {
    if (on) {
        ++BusyCursorDepth;
        SetCursor(LoadCursorW(nullptr, IDC_WAIT));
        return;
    }
    if (--BusyCursorDepth > 0) return;
    BusyCursorDepth = 0;
    SetCursor(nullptr);
    if (MainWindow != nullptr) InvalidateRect(MainWindow, nullptr, TRUE);
}

// The tab strip measures the tabs in its own font; without it (no grid
// view) the first visible tab only follows an active sheet before it.
i32 MeasureSheetTabs(i32 first, i32 active) __attribute__((weak));

void ScrollSheetTabsToActive() {
    Workbook* b = ActiveBook();
    if (b == nullptr) return;
    if (b->firstTab > b->activeSheet) {
        b->firstTab = b->activeSheet;
        return;
    }
    const i32 strip = &Layout != nullptr ? Layout.tabsRight - Layout.tabsLeft : 0;
    while (b->firstTab < b->activeSheet) {
        while (b->firstTab < b->activeSheet && IsSheetHidden(b->sheets.data[b->firstTab])) ++b->firstTab;
        if (b->firstTab >= b->activeSheet || MeasureSheetTabs == nullptr || strip <= 0) break;
        if (MeasureSheetTabs(b->firstTab, b->activeSheet) <= strip) break;
        ++b->firstTab;
    }
}

void RefreshMainWindow() {
    Host.LayoutMainWindow();
    if (MainWindow == nullptr) return;
    if (CurrentBook < 0 || &Layout == nullptr) {
        InvalidateRect(MainWindow, nullptr, FALSE);
        return;
    }
    // Headers, cells, scroll bars and tabs; the status bar keeps its paint.
    const RECT r = {Layout.left, Layout.headerTop, Layout.clientRight, Layout.stripBottom};
    InvalidateRect(MainWindow, &r, FALSE);
}

void InvalidateGridRect() {
    if (MainWindow == nullptr) return;
    if (&Layout == nullptr) {
        InvalidateRect(MainWindow, nullptr, FALSE);
        return;
    }
    const RECT r = {Layout.cellsLeft, Layout.cellsTop, Layout.cellsRight, Layout.cellsBottom};
    InvalidateRect(MainWindow, &r, FALSE);
}
