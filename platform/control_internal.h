// What the standard controls share inside platform/: their window
// procedures, the slot that holds each control's state, and the helpers for
// fonts, colours and notifications.
#pragma once

#include <string>
#include <vector>

#include "platform/gdi.h"
#include "platform/messaging.h"
#include "platform/window.h"

LRESULT ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ListBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ComboBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ScrollBarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT UpDownProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT StatusBarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CommandBarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CommandBandsProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Each control class keeps its state record in window slot 0.
constexpr int kControlExtraBytes = 8;
template <typename T> T* ControlState(HWND hwnd) { return reinterpret_cast<T*>(GetWindowLongW(hwnd, 0)); }
inline void ControlSetState(HWND hwnd, void* state) { SetWindowLongW(hwnd, 0, reinterpret_cast<LONG_PTR>(state)); }

// The messages that the button, static, edit and list box answer alike: the
// end of the control's state record, painting, and the font it was given.
// True, with *result set, when the message was one of them.
template <typename T>
bool ControlCommonMessage(HWND hwnd, T* s, void (*paint)(HWND, T*), UINT message, WPARAM wParam, LPARAM lParam,
                          LRESULT* result) {
    *result = 0;
    switch (message) {
        case WM_NCDESTROY:
            ControlSetState(hwnd, nullptr);
            delete s;
            return true;
        case WM_PAINT: paint(hwnd, s); return true;
        case WM_SETFONT:
            s->font = reinterpret_cast<HFONT>(wParam);
            if (lParam) InvalidateRect(hwnd, nullptr, FALSE);
            return true;
        case WM_GETFONT: *result = reinterpret_cast<LRESULT>(s->font); return true;
        default: return false;
    }
}

// The font to paint with: the control's own, else its parent's, else the
// system font.
HFONT ControlFont(HWND hwnd, HFONT own);
// WM_COMMAND to the parent (or the notify target a list of a combo box has).
void ControlNotify(HWND hwnd, WORD code);
// Sets the DC's colours for the control and returns the background brush,
// letting the parent choose through message (a WM_CTLCOLOR* message).
HBRUSH ControlColors(HWND hwnd, HDC dc, UINT message);
// A context for measuring text in a font; free with DeleteDC.
HDC ControlMeasureDC(HFONT font);
int ControlTextWidth(HDC dc, const char16_t* text, int count);
int ControlLineHeight(HFONT font);
// The text of a window as a string.
std::u16string ControlText(HWND hwnd);

// A list box that serves a combo box tells the combo box instead of its
// parent; it also closes the drop-down on a choice.
void ListBoxSetNotifyTarget(HWND list, HWND target);

// The children of a window in creation order, which is the tab order.
std::vector<HWND> ControlChildren(HWND parent);
bool ControlIsClass(HWND hwnd, const char16_t* className);
