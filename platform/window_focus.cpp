// Keyboard focus, activation and pointer capture.  Keys go to the focus
// window; the active window is the top-level window that holds it.  While a
// window holds the capture every pointer message goes to it, also for taps
// outside all windows.  Our program's window is always the foreground.
#include "platform/backend.h"
#include "platform/window.h"
#include "platform/window_internal.h"

static HWND focusWindow = nullptr;
static HWND activeWindow = nullptr;
static HWND captureWindow = nullptr;

HWND GetFocus() { return focusWindow; }
HWND GetActiveWindow() { return activeWindow; }
HWND GetCapture() { return captureWindow; }

HWND SetFocus(HWND hwnd) {
    if (hwnd != nullptr && !WindowIsLive(hwnd)) return nullptr;
    HWND old = focusWindow;
    if (hwnd == old) return old;
    if (hwnd != nullptr) {
        HWND root = WindowRoot(hwnd);
        if (root != activeWindow) SetActiveWindow(root);
        // Activation may already have moved the focus somewhere.
        old = focusWindow;
        if (hwnd == old) return old;
    }
    focusWindow = hwnd;
    if (old != nullptr && WindowIsLive(old)) SendMessageW(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
    if (hwnd != nullptr && WindowIsLive(hwnd) && focusWindow == hwnd)
        SendMessageW(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    return old;
}

HWND SetActiveWindow(HWND hwnd) {
    if (hwnd != nullptr && !WindowIsLive(hwnd)) return nullptr;
    if (hwnd != nullptr) hwnd = WindowRoot(hwnd);
    HWND old = activeWindow;
    if (hwnd == old) return old;
    // The focus comes back where it was when the window is active again.
    if (old != nullptr && WindowIsLive(old) && focusWindow != nullptr &&
        (focusWindow == old || IsChild(old, focusWindow)))
        old->lastFocus = focusWindow;
    activeWindow = hwnd;
    if (old != nullptr && WindowIsLive(old))
        SendMessageW(old, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(hwnd));
    if (hwnd != nullptr && WindowIsLive(hwnd)) {
        PlatformSetScreenTitle(hwnd->text.c_str());
        SendMessageW(hwnd, WM_ACTIVATE, WA_ACTIVE, reinterpret_cast<LPARAM>(old));
    }
    return old;
}

BOOL SetForegroundWindow(HWND hwnd) {
    if (!WindowIsLive(hwnd)) return FALSE;
    SetActiveWindow(hwnd);
    return TRUE;
}

HWND GetForegroundWindow() { return activeWindow; }

HWND SetCapture(HWND hwnd) {
    HWND old = captureWindow;
    if (hwnd != nullptr && !WindowIsLive(hwnd)) return old;
    captureWindow = hwnd;
    if (old != nullptr && old != hwnd && WindowIsLive(old))
        SendMessageW(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
    return old;
}

BOOL ReleaseCapture() {
    HWND old = captureWindow;
    captureWindow = nullptr;
    if (old != nullptr && WindowIsLive(old)) SendMessageW(old, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

void WindowActivateNext(HWND gone, HWND owner) {
    HWND next = nullptr;
    auto usable = [gone](HWND w) {
        return w != nullptr && w != gone && WindowIsLive(w) && !w->destroying &&
               (w->style & (WS_VISIBLE | WS_DISABLED)) == WS_VISIBLE;
    };
    if (usable(owner)) next = owner;
    for (HWND w : WindowTopLevelList())
        if (next == nullptr && usable(w)) next = w;
    if (activeWindow == gone || activeWindow == nullptr) {
        if (next != nullptr)
            SetActiveWindow(next);
        else if (activeWindow == gone)
            SetActiveWindow(nullptr);
    }
    if (focusWindow == gone || (focusWindow != nullptr && IsChild(gone, focusWindow))) {
        if (next == nullptr)
            SetFocus(nullptr);
        else if (focusWindow == gone || IsChild(gone, focusWindow))
            SetFocus(next);
    }
}

void WindowForgetStates(HWND hwnd) {
    for (HWND w : WindowTopLevelList())
        if (w->lastFocus == hwnd) w->lastFocus = nullptr;
    if (captureWindow == hwnd) captureWindow = nullptr;
    if (focusWindow == hwnd) focusWindow = nullptr;
    if (activeWindow == hwnd) activeWindow = nullptr;
}
