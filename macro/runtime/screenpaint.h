// How a running macro's changes reach the screen.  The setters only mark
// what changed (the grid or an object's rectangles); the window is painted
// when the run gives the user a look: when it yields (DoEvents), waits
// (Wait, a message or input box), ends, and otherwise at most once a frame
// at the end of a statement, by the clock every time function reads.  With
// Application.ScreenUpdating = False nothing is painted while it runs.
#pragma once

#include "platform/wintypes.h"

// Application.ScreenUpdating = False: no repaint after each statement.
extern i32 ScreenUpdatingOff;

// The shortest time between two paints of a running macro's changes.
constexpr u64 kMacroPaintIntervalMs = 1000 / 60;

// The end of a statement: paints what the macro changed when a frame's
// time has gone by since the last paint.
void PaintMacroChangesByFrame();
// Paints what the macro changed now (a yield, a wait, the end of a run).
void PaintMacroChangesNow();
// The paints of the main window made by running macros (for the tests).
extern u64 MacroScreenPaints;
