// The Goal Seek dialog (template 1230), whose OK runs the goal-seek check
// and keeps the dialog open on the field at fault, and the Goal Seek Status
// dialog (template 1240) that shows what the search reached.
#pragma once

#include "platform/wintypes.h"

struct GoalSeekTexts {
    char16_t text[3][48]; // set cell, value, changing cell; at most 46 read
};

INT_PTR GoalSeekDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR GoalSeekStatusDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// 1 with valid texts on OK, 0 on Cancel.
i32 ShowGoalSeekDialog(HWND owner, GoalSeekTexts* texts);
// IDOK keeps the change, IDCANCEL asks for it to be undone.
INT_PTR ShowGoalSeekStatusDialog(HWND owner, double target, double reached);
