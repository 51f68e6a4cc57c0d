// The application shell: start-up and shutdown, the main window with its
// children, the message table and the layout of the window's areas.
#pragma once

#include "platform/window.h"
#include "platform/wintypes.h"

extern HINSTANCE AppInstance;
extern HWND FormulaBarEdit;
// The sheet's vertical and horizontal scroll controls.
extern HWND VScrollControl;
extern HWND HScrollControl;
extern HWND ScrollCorner;
extern HWND SheetSpinner;
extern HWND StatusBar;
extern u32 OwnClipboardFormat;

constexpr char16_t kProductName[] = u"Gridmoor";
constexpr UINT WM_OPEN_SENT_FILE = 0x8001; // WM_APP + 1
constexpr i32 kFormulaBarHeight = 22;

// The program: returns its exit code (0 normal end or hand-over to the
// running instance, 1 a class could not be registered, 16 no main window).
int GridmoorMain(const char16_t* commandLine);

// 0 when every class is registered, 1 at the first failure.
i32 RegisterWindowClasses();
void CreateMainWindow();
void InitApplication(const char16_t* commandLine, int show);
// A new workbook when no file was opened.
i32 CreateStartupWorkbook();
LRESULT MainWndClose(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void SaveStateOnExit();
void FreeAppGlobals();

LRESULT MainWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// WM_VSCROLL and WM_HSCROLL from the sheet's scroll controls.
LRESULT MainWndVScroll(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT MainWndHScroll(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// The desktop's wheel: three rows a notch, with Shift three columns.
LRESULT MainWndMouseWheel(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// The client rectangle below the command bands.
void GetMainClientRect(RECT* out);
// Places the children and the sheet's areas.
void LayoutMainWindow();
// Lays the window out afresh and repaints the headers, cells, scroll bars
// and tabs (the whole client area when no workbook is open).
void RefreshMainWindow();
// The active cell's content into the formula bar, then the status bar.
void UpdateFormulaBar();
