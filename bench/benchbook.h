// Set-up the benchmarks share: an empty workbook made current for a reader
// to fill, a worksheet added to a workbook and opened as the current book,
// the cells the writer benchmarks save, and the plain window the painting
// benchmarks draw into.
#pragma once

#include <string>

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

// The cells of the writer benchmarks' sheets: rows x cols, distinct texts
// in the first column, a few repeated ones in the second, numbers in the
// rest, the fourth column in the format money; calcState on every cell.
inline void FillSaveBenchCells(SheetGrid* g, i32 rows, i32 cols, u32 money, u32 calcState) {
    CellArrayReserve(&g->cells, rows * cols);
    char16_t text[32];
    for (i32 r = 0; r < rows; ++r) {
        for (i32 c = 0; c < cols; ++c) {
            Cell* cell = NewCell();
            cell->row = r;
            cell->column = u16(c);
            if (c == 0) {
                std::string t = "Item " + std::to_string(r);
                for (size_t i = 0; i <= t.size(); ++i) text[i] = char16_t(i < t.size() ? t[i] : 0);
                SetString(&cell->value, text);
            } else if (c == 1) {
                SetString(&cell->value, r % 3 == 0 ? u"North" : r % 3 == 1 ? u"South" : u"East");
            } else {
                SetNumber(&cell->value, c == 2 ? r : r * 1.25 + c / 7.0);
                if (c == 3) cell->format = money;
            }
            cell->calcState = calcState;
            CellArrayAppend(&g->cells, cell);
        }
    }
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

// The formats of the painting and export benchmarks' books besides 0.
struct GridBenchFormats {
    u32 money;   // #,##0.00
    u32 heading; // font 1, a fill and a bottom border
};

// A workbook for the painting and export benchmarks: its palette, columns
// of 8 characters, the grid font as font 0 and its bold red form as font 1,
// the general format 0 and the two of formats.
inline Workbook* NewGridBenchBook(GridBenchFormats* formats) {
    Workbook* book = NewWorkbookRecord();
    ResetWorkbookPalette(book);
    book->defaultColumnChars = 8;
    FontArrayAddFace(&book->fonts, {.face = FontName, .height = FontSize});
    FontArrayAddFace(&book->fonts, {.face = FontName, .bold = 1, .height = FontSize, .colour = 10});
    CellFormat f;
    InitCellFormat(&f);
    CellFormatArrayIntern(&book->cellFormats, &f);
    f.numberFormat = 4; // #,##0.00
    formats->money = u32(CellFormatArrayIntern(&book->cellFormats, &f));
    InitCellFormat(&f);
    f.font = 1;
    f.fillPattern = 1;
    f.patternColour = 13;
    f.bottomStyle = 2;
    f.bottomColour = PaletteWindowText;
    formats->heading = u32(CellFormatArrayIntern(&book->cellFormats, &f));
    return book;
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
