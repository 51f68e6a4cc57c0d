// Form controls on the sheet: a press on a check box, option button,
// spinner, scroll bar, list box or button changes its state, repaints it
// and writes the state into its linked cell; list pages follow the
// control's height.
#pragma once

#include "grid/controlmacro.h"
#include "model/drawingobject.h"
#include "platform/gdi.h"

// The pressed control and its scroll track between press and release.
struct ControlTrackState {
    i32 index; // -1 none
    RECT track;
    i32 grab;   // a dragged thumb: the stylus less the thumb's start
    POINT last; // where the stylus is, for the repeat timers
};
// The repeat timers of a held control (main window): 3 a spinner (250 ms,
// then every 100), 4 a scroll bar and 5 a list box's scroll bar (500 ms,
// then every 50). A tick repeats the pressed part's step while the stylus
// stays on that part; the release kills them.
enum : UINT_PTR { kSpinnerTimer = 3, kScrollBarTimer = 4, kListBoxTimer = 5 };
void ControlTimer(UINT_PTR id);
extern ControlTrackState ControlTrack;

// 1 when the control took the press (a disabled control takes it and does
// nothing); 0 for objects that are no controls.
i32 ControlPress(i32 book, i32 sheet, i32 index, POINT window);
// The release of a pressed control; 1 when one was pressed.
i32 ControlRelease(POINT window);
// A move while a control is pressed; 1 when one is.
i32 ControlTrackMove(POINT window);
// The control's state as a number in the top-left cell its link names:
// check box FALSE, TRUE or #N/A; option button its position in its group
// of the one that is on; list box and drop-down the selected index;
// spinner and scroll bar the value.  Nothing without a link.
void WriteControlToLinkedCell(i32 book, i32 sheet, i32 index);
// What a control's Format sheet leaves to be done once its new state is in
// place: a check box, spinner or scroll bar writes its linked cell; an
// option button that is on turns the others of its group off and the
// group's link is written; a list box or drop-down without an input range
// selects nothing, and its page size follows its height.
void ApplyControlFormat(i32 book, i32 sheet, i32 index);
// Visible rows of a list box or drop-down from its height.
void ComputeListPageSize(i32 book, i32 sheet, i32 index);
