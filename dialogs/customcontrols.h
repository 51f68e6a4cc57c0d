// The custom controls that the shell registers at start-up: the pickers
// with their pop-up lists, the border sample of the Border page, the two
// colour grids of the Formatting bar, the scroll control, the comment box
// and the font sample.
#pragma once

#include "platform/gdi.h"
#include "platform/window.h"
#include "platform/wintypes.h"

// Picker values shared by the pages: a palette index, or these.
enum : i32 {
    kPickerAutomatic = -1,
    kPickerMixed = -2,
    kPickerNone = -3,
};

// Window long 4 of a ColorPicker: the options it offers.
enum : u32 {
    kPickerOfferNone = 1,      // "None" beside "Auto" in the list
    kPickerDefaultPalette = 2, // the 64 default colours, not the workbook's
};

// The messages a page sends a ColorPicker for its options (they share the
// numbers of the combo box's top-index messages).
constexpr UINT kPickerSetOptions = 348;
constexpr UINT kPickerGetOptions = 347;

// The control id of the begin-arrow picker, which draws its head at the left.
constexpr i32 kBeginArrowPickerId = 1053;

// The border styles in list order, row by row, and each style's list cell.
extern const i32 BorderStyleOrder[14];
extern const i32 BorderStyleCell[14];

LRESULT ColorPickerWndProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ColorPickerListWndProc(HWND, UINT, WPARAM, LPARAM);
LRESULT LinePickerWndProc(HWND, UINT, WPARAM, LPARAM);
LRESULT LinePickerListWndProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ArrowPickerWndProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ArrowPickerListWndProc(HWND, UINT, WPARAM, LPARAM);
LRESULT MarkerPickerWndProc(HWND, UINT, WPARAM, LPARAM);
LRESULT MarkerPickerListWndProc(HWND, UINT, WPARAM, LPARAM);
LRESULT PatternPickerWndProc(HWND, UINT, WPARAM, LPARAM);
LRESULT PatternPickerListWndProc(HWND, UINT, WPARAM, LPARAM);
LRESULT BorderPickerWndProc(HWND, UINT, WPARAM, LPARAM);
LRESULT BorderPickerListWndProc(HWND, UINT, WPARAM, LPARAM);
LRESULT BorderExemplarWndProc(HWND, UINT, WPARAM, LPARAM);
LRESULT BackColorPickerWndProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ForeColorPickerWndProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CommentWndProc(HWND, UINT, WPARAM, LPARAM);
LRESULT FontPreviewWndProc(HWND, UINT, WPARAM, LPARAM);

// The position of the current message in the window's client coordinates.
void GetMessagePosClient(HWND hwnd, POINT* out);

// The arrowhead of a line from one point to another, drawn at the end point
// in the colour, with the DC's pen.  Style 1 triangle, 2 stealth, 3 diamond,
// 4 oval, 5 open; any other style draws nothing.
void DrawArrowHead(HDC dc, POINT from, POINT to, i32 style, COLORREF colour);

// How a cell-border line is drawn: its style 1..13 and colour index (64 is
// black); the full-width flag adds the row (column) at the line's own
// coordinate to the thick and double styles.
struct BorderLineLook {
    i32 style;
    i32 colour;
    i32 fullWidth;
};
// A cell-border line from x1 to x2 on the pixel rows just above y
// (vertical: columns just left of x).
void DrawHorizontalBorderLine(HDC dc, i32 x1, i32 x2, i32 y, const BorderLineLook& look);
void DrawVerticalBorderLine(HDC dc, i32 x, i32 y1, i32 y2, const BorderLineLook& look);

// The colours the Formatting bar's Fill Color and Font Color buttons apply
// and show under their images: a palette index 8..63, or -1 (no fill,
// automatic font colour). The drop-down grids set them.
extern i32 CurrentFillColour;
extern i32 CurrentFontColour;
// The shared 10-point Tahoma interface font, made at start-up.
extern HFONT UiFont;
