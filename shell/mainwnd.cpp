// Main window messages: the message table and the small handlers.
#include <algorithm>

#include "foundation/memory.h"
#include "foundation/shellservices.h"
#include "functions/web.h"
#include "editing/entryrules.h"
#include "grid/cellentry.h"
#include "grid/mouse.h"
#include "grid/navigation.h"
#include "grid/sheettabs.h"
#include "grid/sheetview.h"
#include "model/appoptions.h"
#include "model/host.h"
#include "model/units.h"
#include "model/workbook.h"
#include "model/workbookopen.h"
#include "platform/message.h"
#include "platform/cmdband.h"
#include "platform/control.h"
#include "platform/gdi.h"
#include "platform/message.h"
#include "platform/process.h"
#include "shell/bookswitch.h"
#include "shell/cmdbands.h"
#include "shell/closeflow.h"
#include "shell/commanddispatch.h"
#include "shell/commandline.h"
#include "shell/keyboard.h"
#include "shell/menus.h"
#include "shell/shell.h"
#include "shell/statusbar.h"

namespace {

using MessageHandler = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

struct MessageEntry {
    UINT message;
    MessageHandler handler; // null: not part of the program yet (default handling)
};

LRESULT MainWndCommand(HWND, UINT, WPARAM wParam, LPARAM lParam) {
    // The formula bar's change notifications leave the END mode alone.
    if (reinterpret_cast<HWND>(lParam) != FormulaBarEdit && AppUiState.endKeyMode) ClearEndKeyMode();
    const u16 id = u16(wParam & 0xFFFF);
    if (FindCommand(id) != nullptr) {
        RunCommand(id);
        return 0;
    }
    if (id >= kFirstWindowListId) ActivateWindowListItem(id - kFirstWindowListId);
    return 0;
}

// A second instance's command line: copied now, opened from a posted
// message so the sender is not kept waiting while the workbook loads.
LRESULT MainWndCopyData(HWND hwnd, UINT, WPARAM, LPARAM lParam) {
    const COPYDATASTRUCT* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    if (data == nullptr || data->lpData == nullptr || data->cbData < 2) return 1;
    const i32 chars = i32(data->cbData / 2);
    char16_t* copy = nullptr;
    if (!AllocBlock(&copy, size_t(chars + 1) * sizeof(char16_t))) return 1;
    const char16_t* text = static_cast<const char16_t*>(data->lpData);
    i32 n = 0;
    while (n < chars && text[n] != 0) {
        copy[n] = text[n];
        ++n;
    }
    copy[n] = 0;
    if (!PostMessageW(hwnd, WM_OPEN_SENT_FILE, 0, reinterpret_cast<LPARAM>(copy))) FreeBlock(&copy);
    return 1;
}

LRESULT MainWndOpenSentFile(HWND, UINT, WPARAM, LPARAM lParam) {
    char16_t* text = reinterpret_cast<char16_t*>(lParam);
    OpenCommandLineFile(text);
    FreeBlock(&text);
    return 0;
}

// A web request has finished: its cell is calculated again and takes the
// reply.
LRESULT MainWndWebRequestDone(HWND, UINT, WPARAM wParam, LPARAM) {
    RecalcWebRequestCell(u32(wParam));
    return 0;
}

LRESULT MainWndPaint(HWND hwnd, UINT, WPARAM, LPARAM) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    PaintSheetView(hwnd, dc, &ps.rcPaint);
    EndPaint(hwnd, &ps);
    return 0;
}

LRESULT MainWndSize(HWND, UINT, WPARAM wParam, LPARAM) {
    if (wParam == SIZE_MINIMIZED) return 0;
    RefreshMainWindow();
    // A narrower strip may have hidden the active tab; the status bar's
    // parts follow the new width.
    if (ActiveBook() != nullptr) ScrollSheetTabsToActive();
    SetStatusBarParts();
    return 0;
}

// The colour grid of a Formatting bar button, under the button, its right
// edge kept inside the grid area.
void ShowColorDropDown(const char16_t* windowClass, const NMTOOLBARW* button) {
    const int width = ScreenDpiX * 73 / 60, height = ScreenDpiY * 68 / 60;
    RECT r = button->rcButton;
    MapWindowPoints(button->hdr.hwndFrom, MainWindow, reinterpret_cast<POINT*>(&r), 2);
    const int x = std::max(0, std::min(int(r.left), int(Layout.cellsRight) - width));
    HWND grid = CreateWindowExW(0, windowClass, u"", WS_CHILD | WS_VISIBLE | WS_BORDER, x, r.bottom, width, height,
                                MainWindow, nullptr, AppInstance, nullptr);
    if (grid != nullptr) SetWindowPos(grid, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

LRESULT MainWndNotify(HWND, UINT, WPARAM, LPARAM lParam) {
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header == nullptr) return 0;
    if (header->code == RBN_HEIGHTCHANGE) {
        RefreshMainWindow();
    } else if (header->code == TBN_DROPDOWN) {
        const NMTOOLBARW* button = reinterpret_cast<const NMTOOLBARW*>(lParam);
        if (button->iItem == 477) ShowColorDropDown(u"BackColorPicker", button);
        if (button->iItem == 478) ShowColorDropDown(u"ForeColorPicker", button);
    } else if ((header->code == NM_RCLICK || header->code == NM_DBLCLK) && header->hwndFrom == StatusBar) {
        const DWORD pos = GetMessagePos();
        ShowStatusFunctionMenu(POINT{i16(LOWORD(pos)), i16(HIWORD(pos))});
    }
    return 0;
}

// The owner-drawn AutoShapes items are cells of one image each.
LRESULT MainWndMeasureItem(HWND, UINT, WPARAM, LPARAM lParam) {
    MEASUREITEMSTRUCT* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
    if (item != nullptr && item->CtlType == ODT_MENU) {
        item->itemWidth = 11;
        item->itemHeight = 18;
    }
    return 1;
}

LRESULT MainWndDrawItem(HWND, UINT, WPARAM, LPARAM lParam) {
    const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    if (item == nullptr || item->CtlType != ODT_MENU) return 1;
    DrawAutoShapeItem(item->hDC, item->itemID, &item->rcItem, (item->itemState & ODS_SELECTED) != 0);
    return 1;
}

// Another program may have changed the clipboard while this one was in
// the background: the Paste button follows it.
LRESULT MainWndActivate(HWND, UINT, WPARAM wParam, LPARAM) {
    if (LOWORD(wParam) != 0) Host.UpdatePasteButton();
    return 0;
}

// The help viewer at the contents; a viewer that cannot start is ignored.
LRESULT MainWndHelp(HWND, UINT, WPARAM, LPARAM) {
    PROCESS_INFORMATION info{};
    char16_t commandLine[] = u"file:GmrHelp.htm#Main_Contents";
    if (CreateProcessW(u"peghelp.exe", commandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr, &info)) {
        CloseHandle(info.hProcess);
        CloseHandle(info.hThread);
    }
    return 0;
}

// The focus belongs to the formula bar while a cell is edited.
LRESULT MainWndSetFocus(HWND, UINT, WPARAM, LPARAM) {
    if (AppUiState.cellEditMode != 0 && FormulaBarEdit != nullptr) {
        SetFocus(FormulaBarEdit);
        HideEditCaret(i32(AppUiState.editInCell));
    }
    return 0;
}

LRESULT MainWndImeStartComposition(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
    return FormulaBarEdit != nullptr ? SendMessageW(FormulaBarEdit, message, wParam, lParam) : 0;
}

// A composition reaching the main window starts an entry as a typed
// character does, then goes on to the edit.
LRESULT MainWndImeComposition(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
    if (CurrentBook < 0 || ActiveBook() == nullptr || ActiveGrid() == nullptr || FormulaBarEdit == nullptr) return 0;
    if (AppUiState.cellEditMode == 0) {
        if (AreaHasProtectedCell(CurrentBook, ActiveBook()->activeSheet, &ActiveGrid()->selection)) return 0;
        OpenTypedEntry();
    }
    return SendMessageW(FormulaBarEdit, message, wParam, lParam);
}

const MessageEntry kMessageTable[26] = {
    {WM_ACTIVATE, MainWndActivate},
    {WM_CHAR, MainWndChar},
    {WM_CLOSE, MainWndClose},
    {WM_COMMAND, MainWndCommand},
    {WM_COPYDATA, MainWndCopyData},
    {WM_OPEN_SENT_FILE, MainWndOpenSentFile},
    {WM_WEB_REQUEST_DONE, MainWndWebRequestDone},
    {WM_HELP, MainWndHelp},
    {WM_HSCROLL, MainWndHScroll},
    {WM_IME_COMPOSITION, MainWndImeComposition},
    {WM_IME_STARTCOMPOSITION, MainWndImeStartComposition},
    {WM_INITMENUPOPUP, OnInitMenuPopup},
    {WM_KEYDOWN, MainWndKeyDown},
    {WM_LBUTTONDBLCLK, MainWndLButtonDblClk},
    {WM_LBUTTONDOWN, MainWndLButtonDown},
    {WM_LBUTTONUP, MainWndLButtonUp},
    {WM_DRAWITEM, MainWndDrawItem},
    {WM_MEASUREITEM, MainWndMeasureItem},
    {WM_MOUSEMOVE, MainWndMouseMove},
    {WM_MOUSEWHEEL, MainWndMouseWheel},
    {WM_NOTIFY, MainWndNotify},
    {WM_PAINT, MainWndPaint},
    {WM_SETFOCUS, MainWndSetFocus},
    {WM_SIZE, MainWndSize},
    {WM_TIMER, MainWndTimer},
    {WM_VSCROLL, MainWndVScroll},
};

} // namespace

LRESULT MainWndClose(HWND, UINT, WPARAM, LPARAM) {
    // The entry being typed belongs to the workbook, so that the question
    // about saving covers it; a refused entry keeps the program running.
    if (AppUiState.cellEditMode != 0 && CommitCellEdit(0, 0) == 0) return 0;
    while (OpenWorkbooks.count > 0) {
        i32 index = 0;
        while (index < OpenWorkbooks.count && IsWorkbookBackground(OpenWorkbooks.data[index])) ++index;
        if (index == OpenWorkbooks.count) index = 0; // only background workbooks are left
        const i32 before = OpenWorkbooks.count;
        if (CloseWorkbook(index, 0) != 0 || OpenWorkbooks.count == before) return 0; // cancelled
    }
    CurrentBook = -1;
    FreeWebRequests();
    PostQuitMessage(0);
    return 0;
}

LRESULT MainWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    for (const MessageEntry& e : kMessageTable)
        if (e.message == message) {
            if (e.handler == nullptr) break;
            const LRESULT result = e.handler(hwnd, message, wParam, lParam);
            // What the message did may change which buttons can be used.
            if (message != WM_PAINT) UpdateCommandBarButtons();
            return result;
        }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}
