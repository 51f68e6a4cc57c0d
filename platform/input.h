// Input from the back ends (desktop events, or injection by tests) turned
// into window messages.  Everything here runs on the queue's thread.
//
// The stylus is the left button.  A pointer message goes to the capturing
// window when there is one (also for points outside every window),
// otherwise to the deepest enabled window under the point; a tap on a
// disabled top-level window is dropped.  A second tap close in time and
// place on the same window is WM_LBUTTONDBLCLK only for classes with
// CS_DBLCLKS; others get a second WM_LBUTTONDOWN.  Keys and characters go to
// the focus window, else to the active window.
#pragma once

#include "platform/messaging.h"
#include "platform/wintypes.h"

enum InputPointerKind : i32 {
    kPointerDown = 1,
    kPointerUp = 2,
    kPointerMove = 3,
};

// The pointer's last position on the screen.
POINT InputCursorPos();
BOOL GetCursorPos(POINT* pt);
void InputPointer(InputPointerKind kind, POINT screenPt);
// The wheel turned by delta (WHEEL_DELTA a notch, positive away from the
// user) with the pointer at a screen point: WM_MOUSEWHEEL to the capturing
// window, else to the window under the point, with the modifier keys in the
// low word and the screen point in lParam.  Unhandled, it goes to the parent.
void InputWheel(i32 delta, POINT screenPt);
// A key went down or up.  textFollows marks desktop keys whose printable
// characters arrive through InputText.
void InputKey(UINT vk, UINT scan, bool down, bool textFollows, bool extended);
// Committed text (UTF-16): WM_CHAR for each unit, or the end of a
// composition when one is open.
void InputText(const char16_t* text, size_t count);
// The text being composed by an input method; an empty text cancels.
void InputComposition(const char16_t* text, size_t count);
// The desktop window gained or lost the keyboard, or was minimised.
void InputActivate(bool active);
void InputMinimized(bool minimized);
void InputReset();

// The input-method context of a window and its composition strings (which
// GCS_COMPSTR and GCS_RESULTSTR of platform/messaging.h name).
struct InputContext;
using HIMC = InputContext*;
HIMC ImmGetContext(HWND hwnd);
BOOL ImmReleaseContext(HWND hwnd, HIMC context);
// Copies the string (bytes, no terminator) into out; returns its byte count
// (with out null or size 0: the size needed), negative on a bad index.
LONG ImmGetCompositionStringW(HIMC context, DWORD index, void* out, DWORD bytes);
