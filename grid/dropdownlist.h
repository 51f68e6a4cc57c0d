// The sheet's one drop-down list: drawn over the sheet under (or above) a
// list button, it serves the form drop-down control, the AutoFilter arrows
// of a filter range's header row and the list-validation arrow beside the
// active cell.  While it is open it takes every press, move and release on
// the sheet; choosing an item stores it (validation), filters the column
// (AutoFilter) or sets the control's selection and linked cell (form).
//
// The state is OpenDropDown (foundation/records.h), in window pixels.
#pragma once

#include "platform/gdi.h"
#include "platform/wintypes.h"

// Timer 6 repeats a pressed part of the list's scroll bar; timer 7 steps
// the highlight while the stylus is held above or below the list.
constexpr UINT_PTR kDropDownScrollTimer = 6;
constexpr UINT_PTR kDropDownStepTimer = 7;

// Empties the list state and makes object index the open list's button.
void OpenDropDownList(i32 index);
// Appends an item (null is an empty item).
void AppendDropDownItem(const char16_t* text);

// The three openers; button is the pressed button's (for a form drop-down
// the whole control's) rectangle in window pixels.
void OpenFormDropDown(i32 book, i32 sheet, i32 index, const RECT* button);
void OpenValidationList(i32 book, i32 sheet, i32 index, const RECT* button);
void OpenAutoFilterList(i32 book, i32 sheet, i32 index, const RECT* button);

// The list's share of the stylus (window pixels).
void DropDownListPress(POINT p);
// A move steps the highlight past the list's ends only with the button
// down.
void DropDownListMove(POINT p, i32 buttonDown);
void DropDownListRelease(POINT p);
// The hovered item from a y inside the list's item area.
void DropDownHoverAt(const RECT* inner, i32 y);
// Acts on the hovered item and closes the list (closes it without one).
void ChooseDropDownItem();
// The keys of the open list: PageUp, PageDown, Home, End and the arrows
// move the highlight (kept in view); 1 when the key was one of them.
i32 DropDownListKey(UINT key);
// Scrolls the open list so that its highlighted item is shown and repaints
// the list.
void KeepDropDownItemVisible();
// Timers 6 and 7.
void DropDownTimer(UINT_PTR id);

// The height of one item (the text "0" in Tahoma 8 pt at the sheet's
// zoom) and the item area of the open list (the list less its frame and
// its scroll bar).
i32 DropDownItemHeight();
RECT DropDownItemArea();

// Draws the open list (nothing when none is open).
void PaintDropDownList(HDC dc);
