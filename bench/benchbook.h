// Set-up the benchmarks share: an empty workbook made current for a reader
// to fill, a worksheet added to a workbook and opened as the current book,
// and the plain window the painting benchmarks draw into.
#pragma once

#include "formats/ooxml/xlsxread.h"
#include "foundation/shellservices.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"
#include "platform/window.h"

// A new workbook, the last open one and current, for a reader to fill.
inline Workbook* NewCurrentBook() {
    Workbook* b = NewWorkbookRecord();
    ResetWorkbookPalette(b);
    b->fileType = FileTypeXlsx;
    WorkbookArrayAppend(&OpenWorkbooks, b);
    CurrentBook = OpenWorkbooks.count - 1;
    return b;
}

// A new workbook record with its palette and one font, face at height
// twips, of normal weight and the automatic colour, as font 0: the start of
// the books the writer benchmarks fill.
inline Workbook* NewBenchBookWithFont(const char16_t* face, i32 height) {
    Workbook* book = NewWorkbookRecord();
    ResetWorkbookPalette(book);
    Font* font = NewFont();
    SetFontFaceName(font, face);
    font->height = height;
    font->weight = 400;
    font->colour = FontColourAuto;
    FontArrayAppend(&book->fonts, font);
    return book;
}

// Adds a worksheet called name at 100% to book; its grid.
inline SheetGrid* AddBenchWorksheet(Workbook* book, const char16_t* name) {
    Sheet* s = NewSheet();
    SetSheetName(s, name);
    s->zoom = 100;
    s->type = SheetWorksheet;
    SheetGrid* g = NewSheetGrid();
    s->content = g;
    SheetArrayAppend(&book->sheets, s);
    return g;
}

// Adds an empty worksheet "Sheet1" at 100% to book and opens book as the
// first and current workbook with that sheet active; the sheet's grid.
inline SheetGrid* OpenBenchWorksheet(Workbook* book) {
    SheetGrid* g = AddBenchWorksheet(book, u"Sheet1");
    WorkbookArrayAppend(&OpenWorkbooks, book);
    CurrentBook = 0;
    book->activeSheet = 0;
    return g;
}

inline LRESULT BenchWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// A visible 1024 x 768 pop-up window of its own class, made the main window.
inline HWND OpenBenchWindow(const char16_t* className) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = BenchWindowProc;
    wc.lpszClassName = className;
    RegisterClassW(&wc);
    MainWindow =
        CreateWindowExW(0, className, u"", WS_POPUP | WS_VISIBLE, 0, 0, 1024, 768, nullptr, nullptr, nullptr, nullptr);
    return MainWindow;
}
