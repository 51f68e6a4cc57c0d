// The window record and the helpers the window system's files share.  Not
// for use outside platform/.  It sits below every file of the window system
// (the windows, controls, input, keys, menus and the message queue), so it
// relies only on the message vocabulary and declares here the few calls
// those files make of each other's internals.
//
// Invariants:
//   1. A live window is in liveWindows; a destroyed one never is, so a stale
//      handle is detected by IsWindow before it is touched.
//   2. children and topLevel are in z-order, topmost first; windows with
//      WS_EX_TOPMOST come before all others of their list.
//   3. invalid holds disjoint rectangles in client coordinates, each inside
//      the client rectangle.
//   4. Only the queue's thread touches the tree; other threads only post.
#pragma once

#include <string>
#include <vector>

#include "platform/messaging.h"
#include "platform/wintypes.h"

using RectList = std::vector<RECT>;

struct WindowClassRecord {
    std::u16string name;
    UINT style;
    WNDPROC proc;
    int extraBytes;
    HINSTANCE instance;
    WORD atom;
};

struct WindowObject {
    WindowClassRecord* cls;
    WNDPROC proc;
    DWORD style;
    DWORD exStyle;
    HWND parent; // children only
    HWND owner;  // top-level windows only
    std::vector<HWND> children;
    RECT rect; // the window rectangle in the parent's client coordinates (screen for top-level)
    UINT_PTR id;
    LONG_PTR userData;
    HINSTANCE instance;
    std::vector<LONG_PTR> extra; // one slot for each 4 extra bytes
    std::u16string text;
    HWND lastFocus; // top-level windows: the focus when last deactivated
    RectList invalid;
    bool frameInvalid; // the border or caption needs drawing
    bool destroying;
};

// Non-client sizes of the layer's window frames.
constexpr i32 kBorderWidth = 1;
constexpr i32 kCaptionHeight = 20;

// Rectangle arithmetic on rectangle lists.
bool RectEmpty(const RECT& r);
bool RectIntersect(const RECT& a, const RECT& b, RECT* out);
// Adds r to the list, keeping the rectangles disjoint.
void RectListAdd(RectList* list, const RECT& r);
void RectListSubtract(RectList* list, const RECT& r);
void RectListIntersect(RectList* list, const RECT& r);
RECT RectListBounds(const RectList& list);

bool WindowIsLive(HWND hwnd);
// Visible in itself and through all its ancestors.
bool WindowIsShown(HWND hwnd);
RECT WindowScreenRect(HWND hwnd);
RECT WindowClientScreenRect(HWND hwnd);
// The client area's offset from the window rectangle's top-left.
POINT WindowClientOffset(HWND hwnd);
// The part of the window's client area (or whole window) not hidden by
// ancestors, windows above it or its visible children, in screen coordinates.
RectList WindowVisibleRegion(HWND hwnd, bool clientOnly);
// The top-level window a window belongs to.
HWND WindowRoot(HWND hwnd);
// All top-level windows, topmost first.
const std::vector<HWND>& WindowTopLevelList();

// Marks a screen area as needing a repaint in every window that shows it.
void InvalidateScreenArea(const RECT& screenRect);
// Paints the frames (border, caption) that need it.
void WindowPaintFrames();
// A window with an invalid area, preferring parents over their children;
// null when none.
HWND WindowNeedingPaint(HWND filter);
// Resizes the windows that cover the screen after the screen changed size.
void WindowScreenResized();
// The deepest enabled, visible window under a screen point; null for none or
// for a disabled top-level window.
HWND WindowHitTest(POINT screenPt);
// Destroys every window and class (tests start clean).
void WindowSystemReset();
// Forgets focus, capture and activation of a window being destroyed.
void WindowForgetStates(HWND hwnd);
// After the active window went away or was hidden: activates its owner, or
// else the topmost visible enabled top-level window.
void WindowActivateNext(HWND gone, HWND owner);
// Messages queued for a window that is being destroyed are dropped.
void MessageQueueForgetWindow(HWND hwnd);
void MessageQueueReset();
// Makes the calling thread the queue's thread if none is yet.
void MessageQueueClaimThread();
bool MessageQueueOnThread();
// Validates the window when its WM_PAINT handler did not call BeginPaint.
void WindowNoteBeginPaint(HWND hwnd);
// The result string of the last composition, for DefWindowProcW (input.cpp).
const char16_t* InputCompositionResult(size_t* count);
// The menu keys of a top-level window (WM_SYSCOMMAND SC_KEYMENU in
// DefWindowProcW), through what PlatformSetMenuBarKeys of platform/menu.h
// installed; FALSE when nothing is (menu.cpp).
BOOL PlatformMenuBarKey(HWND topLevel, char16_t mnemonic);
