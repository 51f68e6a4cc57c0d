// A headless screen with a main window that paints the active sheet of a
// workbook built here: font 0 Tahoma 10 point, cell format 0 plain, one
// worksheet at zoom 100.
#pragma once

#include <gtest/gtest.h>

#include "foundation/memory.h"
#include "foundation/shellservices.h"
#include "grid/cellattr.h"
#include "grid/defaultwidth.h"
#include "grid/geometry.h"
#include "grid/sheetview.h"
#include "model/cell.h"
#include "model/drawingobject.h"
#include "model/sheetgrid.h"
#include "model/units.h"
#include "model/workbook.h"
#include "platform/testhooks.h"
#include "platform/window.h"

inline LRESULT GridTestProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        PaintSheetView(hwnd, dc, &ps.rcPaint);
        EndPaint(hwnd, &ps);
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

class GridFixture : public ::testing::Test {
  protected:
    Workbook* book = nullptr;
    HWND hwnd = nullptr;
    static constexpr int kWidth = 400, kHeight = 300;

    SheetGrid* Grid() { return ActiveGrid(); }

    u32 AddFormat(const CellFormat& f) { return u32(CellFormatArrayIntern(&book->cellFormats, &f)); }
    CellFormat Plain() {
        CellFormat f;
        InitCellFormat(&f);
        return f;
    }

    Cell* PutNumber(i32 row, i32 col, double x, u32 format = 0) {
        CellValue v{};
        SetNumber(&v, x);
        return Insert(row, col, format, &v);
    }
    Cell* PutText(i32 row, i32 col, const char16_t* text, u32 format = 0) {
        CellValue v{};
        SetString(&v, text);
        Cell* c = Insert(row, col, format, &v);
        ClearValue(&v);
        return c;
    }
    // A printable object of the type from the cell {c1, r1} to the middle of
    // the cell {c2, r2}.
    DrawingObject* AddObject(i32 type, i32 c1, i32 r1, i32 c2, i32 r2) {
        DrawingObject* o = NewDrawingObject();
        o->objectType = type;
        o->objectFlags = ObjectPrintable;
        o->anchor[0] = {{c1, 0}, {r1, 0}};
        o->anchor[1] = {{c2, 512}, {r2, 128}};
        DrawingObjectArrayAppend(&Grid()->drawingObjects, o);
        return o;
    }
    Cell* Insert(i32 row, i32 col, u32 format, const CellValue* v) {
        SheetGrid* g = Grid();
        i32 index = 0;
        if (FindCellIndex(&g->cells, row, col, &index)) CellArrayDelete(&g->cells, index);
        Cell* c = NewCell();
        c->row = row;
        c->column = u16(col);
        c->format = format;
        CopyValue(&c->value, v);
        CellArrayInsert(&g->cells, index, c);
        return c;
    }

    void SetUp() override {
        TestResetWindowSystem(kWidth, kHeight);
        ReadScreenDpi();
        book = NewWorkbookRecord();
        ResetWorkbookPalette(book);
        // Scroll bars and sheet tabs shown, as in a new workbook.
        book->vScrollBar = book->hScrollBar = book->sheetTabs = 1;
        book->defaultColumnChars = 8;
        FontArrayAddFace(&book->fonts, {.face = FontName, .height = FontSize});
        CellFormat f = Plain();
        CellFormatArrayIntern(&book->cellFormats, &f);
        Sheet* s = NewSheet();
        SetSheetName(s, u"Sheet1");
        s->zoom = 100;
        s->type = SheetWorksheet;
        s->content = NewSheetGrid();
        SheetArrayAppend(&book->sheets, s);
        WorkbookArrayAppend(&OpenWorkbooks, book);
        CurrentBook = OpenWorkbooks.count - 1;
        book->activeSheet = 0;
        WNDCLASSW wc{};
        wc.lpfnWndProc = GridTestProc;
        wc.lpszClassName = u"GridTest";
        RegisterClassW(&wc);
        hwnd = CreateWindowExW(0, u"GridTest", u"", WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight, nullptr, nullptr,
                               nullptr, nullptr);
        MainWindow = hwnd;
        ComputeDefaultColumnWidth();
    }

    void TearDown() override {
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        MainWindow = nullptr;
        TestResetWindowSystem(kWidth, kHeight);
    }

    void Paint() {
        RECT client;
        GetClientRect(hwnd, &client);
        LayoutSheetView(&client, 0);
        InvalidateRect(hwnd, nullptr, TRUE);
        bool quit = false;
        int code = 0;
        TestPumpUntilIdle(&quit, &code);
    }

    u32 Pixel(int x, int y) { return TestScreenPixel(x, y); }
};

constexpr u32 kWhite = 0xFFFFFF;
constexpr u32 kBlack = 0x000000;
