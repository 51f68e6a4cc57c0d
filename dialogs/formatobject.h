// The Format Object sheet: the pages that edit a copy of the selected
// drawing object or form control (Text or Control, Alignment, Colors and
// Lines, Macro, Properties) and the command that puts the edited copy in
// the object's place with one undo record.
#pragma once

#include "model/drawingobject.h"
#include "platform/dialog.h"
#include "platform/wintypes.h"

INT_PTR ObjectTextPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR ObjectCheckPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR ObjectListPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR ObjectDropDownPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR ObjectScrollPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR ObjectColorsPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR ObjectMacroPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR ObjectPropertiesPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);

// The sheet over a copy of the object: 1 when closed with OK (the copy then
// holds the edits).
INT_PTR ShowFormatObjectSheet(DrawingObject* copy);
// The command for the selected object of the active sheet.
void RunFormatObjectCommand();
