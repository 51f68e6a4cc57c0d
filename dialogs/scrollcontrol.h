// The program's own scroll bar ("ScrollControl"): the sheet's two scroll
// bars and the record scroller of the data form.  Towards its parent it
// behaves like a standard scroll-bar control: range, page and position come
// in through SBM_SETSCROLLINFO, presses go out as WM_VSCROLL or WM_HSCROLL,
// and the control never moves its own position.
#pragma once

#include "platform/gdi.h"
#include "platform/window.h"
#include "platform/wintypes.h"

// Window longs of the control (seven of them, cleared at creation).
enum : int {
    kScrollMinLong = 0,
    kScrollMaxLong = 4,
    kScrollPageLong = 8,
    kScrollPosLong = 12,
    kScrollTrackLong = 16,
    kScrollPressLong = 20,
    kScrollDragLong = 24,
    kScrollControlExtraBytes = 28,
};

// The full 32-bit position of the last thumb message: the high word of
// wParam carries only 16 bits and sheet rows run past 65,535.
extern i32 LastScrollThumbPos;

LRESULT ScrollControlWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// The pattern brush of the track, made on first use and kept.
HBRUSH ScrollTrackBrush();
// direction 0 up, 1 down, 2 left, 3 right.
void DrawScrollArrow(HDC dc, const RECT* rect, i32 direction, i32 pressed, i32 flat);
// What a scroll bar shows: its range, page and position, its direction,
// whether it takes input, the arrow held down (0 none, 1 the first arrow,
// 5 the second) and whether it is drawn flat.
struct ScrollBarState {
    i32 min;
    i32 max;
    i32 page;
    i32 pos;
    i32 vertical;
    i32 enabled;
    i32 pressedArrow;
    i32 flat;
};
void DrawScrollBar(HDC dc, const RECT* rect, const ScrollBarState& state);
// The track before and after the thumb and the thumb itself at parts.
void DrawScrollThumb(HDC dc, i32 vertical, const i32 parts[6], const RECT* rect, i32 flat);
