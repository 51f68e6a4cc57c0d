// The Select Date dialog (template 1620): a month calendar in which the
// user picks a date; the selected day is drawn white on blue.
#pragma once

#include "platform/wintypes.h"

// The shown month of a calendar: the offset of day 1 among the seven
// columns for the locale's first day of week (0 Monday ... 6 Sunday), and
// the month's number of days.
struct CalendarMonth {
    i32 year;
    i32 month;
    i32 days;
    i32 offset;
};
CalendarMonth LayOutMonth(i32 year, i32 month, i32 firstDayOfWeek);

INT_PTR SelectDateDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// serial: a 1900-system date serial in, the chosen one out on OK (1).
INT_PTR ShowSelectDateDialog(HWND owner, double* serial);
