// A headless screen with every custom control class registered, a parent
// window that records the notifications it receives, and a workbook with
// one worksheet so that palettes, fonts and the selection exist.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "dialogs/customcontrols.h"
#include "dialogs/scrollcontrol.h"
#include "foundation/font.h"
#include "foundation/shellservices.h"
#include "grid/defaultwidth.h"
#include "grid/geometry.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/units.h"
#include "model/workbook.h"
#include "platform/control.h"
#include "platform/input.h"
#include "platform/message.h"
#include "platform/sysinfo.h"
#include "platform/testhooks.h"
#include "platform/window.h"

struct Notice {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
// One list shared by all test files that include this header, since the variable is inline. SetUp
// empties it, and tests empty it again before a step whose notices they count.
inline std::vector<Notice> notices;

// Keeps WM_COMMAND and nothing else, so an empty list means that no command arrived, not that the
// parent received no message at all.
inline LRESULT RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        notices.push_back(Notice{message, wParam, lParam});
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

class ControlsFixture : public ::testing::Test {
  protected:
    // The screen is square and small. Tests tap points such as (395, 395) to hit neither a picker
    // nor its list.
    static constexpr int kScreen = 400;
    HWND parent = nullptr;
    Workbook* book = nullptr;

    void SetUp() override {
        // Comes first because the classes and windows made below belong to the window system that
        // this call resets.
        TestResetWindowSystem(kScreen, kScreen);
        ReadScreenDpi();
        notices.clear();
        struct {
            const char16_t* name;
            WNDPROC proc;
            int extra;
        } classes[] = {
            {u"ArrowPicker", ArrowPickerWndProc, 4},
            {u"ArrowPickerList", ArrowPickerListWndProc, 4},
            {u"BorderExemplar", BorderExemplarWndProc, 4},
            {u"BorderPicker", BorderPickerWndProc, 8},
            {u"BorderPickerList", BorderPickerListWndProc, 4},
            {u"ColorPicker", ColorPickerWndProc, 8},
            {u"ColorPickerList", ColorPickerListWndProc, 4},
            {u"LinePicker", LinePickerWndProc, 4},
            {u"LinePickerList", LinePickerListWndProc, 4},
            {u"MarkerPicker", MarkerPickerWndProc, 4},
            {u"MarkerPickerList", MarkerPickerListWndProc, 4},
            {u"PatternPicker", PatternPickerWndProc, 4},
            {u"PatternPickerList", PatternPickerListWndProc, 4},
            {u"Comment", CommentWndProc, 0},
            {u"FontPreview", FontPreviewWndProc, 4},
            {u"BackColorPicker", BackColorPickerWndProc, 0},
            {u"ForeColorPicker", ForeColorPickerWndProc, 0},
            {u"Recorder", RecordingProc, 0},
        };
        for (const auto& c : classes) {
            WNDCLASSW wc{};
            wc.lpfnWndProc = c.proc;
            // The extra bytes are the slots that SetWindowLongW reaches. The border and colour
            // pickers reserve 8, which makes offset 4 a valid second slot, and the tests use it on
            // the border picker.
            wc.cbWndExtra = c.extra;
            wc.lpszClassName = c.name;
            // A fatal failure in SetUp makes the test framework skip the test body, so no test
            // runs with a class missing.
            ASSERT_NE(RegisterClassW(&wc), 0);
        }
        // A borderless popup at (0, 0) that covers the whole screen, so the position of a child in
        // it is also its position on the screen.
        parent = CreateWindowExW(0, u"Recorder", u"", WS_POPUP | WS_VISIBLE, 0, 0, kScreen, kScreen, nullptr, nullptr,
                                 nullptr, nullptr);
        // The recording window doubles as the main window, so commands sent to either one end up
        // in notices.
        MainWindow = parent;
        book = NewWorkbookRecord();
        ResetWorkbookPalette(book);
        FontArrayAddFace(&book->fonts, {.face = u"Tahoma", .height = 200});
        CellFormat f;
        InitCellFormat(&f);
        CellFormatArrayIntern(&book->cellFormats, &f);
        Sheet* s = NewSheet();
        SetSheetName(s, u"Sheet1");
        s->zoom = 100;
        s->type = SheetWorksheet;
        s->content = NewSheetGrid();
        SheetArrayAppend(&book->sheets, s);
        // Tests go on using book after this, and TearDown releases the array and never book by
        // itself.
        WorkbookArrayAppend(&OpenWorkbooks, book);
        CurrentBook = OpenWorkbooks.count - 1;
        book->activeSheet = 0;
        book->defaultColumnChars = 8;
        // Called last, when the current workbook, its font and the count of 8 characters are all
        // in place.
        ComputeDefaultColumnWidth();
    }
    void TearDown() override {
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        MainWindow = nullptr;
        TestResetWindowSystem(kScreen, kScreen);
    }
    // Runs the waiting messages, paints included, so that pixels and window states can be read
    // afterwards. The quit flag and code are dropped.
    void Pump() {
        bool quit = false;
        int code = 0;
        TestPumpUntilIdle(&quit, &code);
    }
    // For a child window the menu parameter carries the control id. That id comes back in the low
    // word of the WM_COMMAND messages the control sends.
    HWND Make(const char16_t* cls, int id, int x, int y, int w, int h) {
        HWND c = CreateWindowExW(0, cls, u"", WS_CHILD | WS_VISIBLE, x, y, w, h, parent,
                                 reinterpret_cast<void*>(intptr_t(id)), nullptr, nullptr);
        Pump();
        return c;
    }
    void Tap(int x, int y) {
        TestTap(x, y);
        Pump();
    }
    u32 Pixel(int x, int y) { return TestScreenPixel(x, y); }
    // The pixel at a point of a window's client area.
    u32 ClientPixel(HWND w, int x, int y) {
        POINT p{x, y};
        ClientToScreen(w, &p);
        return TestScreenPixel(p.x, p.y);
    }
    // How many pixels of the client rectangle differ from white.
    int Ink(HWND w, RECT r) {
        int n = 0;
        // The right and bottom sides are exclusive, as usual for a RECT: {4, 4, 100, 16} covers 96
        // by 12 pixels.
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) n += ClientPixel(w, x, y) != 0xFFFFFF;
        return n;
    }
    // A COLORREF has red in its lowest byte, while a screen pixel has it in the highest. RGB(1, 2,
    // 3) is 0x030201 and becomes 0x010203 here.
    static u32 Rgb(COLORREF c) { return (u32(GetRValue(c)) << 16) | (u32(GetGValue(c)) << 8) | GetBValue(c); }
    // The open list holds the capture.
    HWND OpenList() { return GetCapture(); }
};
