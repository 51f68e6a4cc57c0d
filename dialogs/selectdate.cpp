// The Select Date dialog.
#include "dialogs/selectdate.h"

#include <cmath>
#include <string>

#include "dialogs/dialogcommon.h"
#include "foundation/dates.h"
#include "foundation/locale.h"
#include "model/lexer_number.h"
#include "numeric/calendar.h"
#include "platform/gdi.h"
#include "platform/locale.h"
#include "platform/timeclock.h"
#include "resources/selectdate_dialog.h"
#include "resources/selectdate_texts.h"

namespace {

const char16_t* Text(int i) { return kSelectDateTexts.At(CurrentLanguage, i); }

// State of one dialog run, living on the stack of ShowSelectDateDialog. The selected date and the
// shown month are kept apart, so leafing through months does not change the choice. The caller's
// serial is read by Init and written only by Ok.
struct DateState {
    double* serial;
    i32 year, month, day; // selected
    CalendarMonth shown;
    i32 firstDay;
};

HBRUSH SelectedDayBrush() {
    static HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
    return brush;
}

// The locale gives one digit, 0 for Monday to 6 for Sunday. If it cannot be read or is out of
// range, the week starts on Sunday.
i32 FirstDayOfWeek() {
    char16_t text[4] = {};
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IFIRSTDAYOFWEEK, text, 4) > 0 && text[0] >= u'0' && text[0] <= u'6')
        return text[0] - u'0';
    return 6;
}

// 1900 counts as a leap year because the 1900 date system has a serial for 29 February 1900. By
// the ordinary rule 2000 is one and 2100 is not.
bool Leap(i32 y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0 || y == 1900; }

void ShowMonth(HWND dialog, DateState* s, i32 year, i32 month) {
    // Stored before the cells change, because their colouring in SelectDateDlgProc depends on the
    // shown month.
    s->shown = LayOutMonth(year, month, s->firstDay);
    const std::u16string title =
        std::u16string(MonthNames[month - 1] != nullptr ? MonthNames[month - 1] : u"") + u" " + NumberToText(year, 15);
    SetDlgItemTextW(dialog, kSdTitle, title.c_str());
    EnableDlgItem(dialog, kSdPrevious, !(year == 1900 && month == 1));
    EnableDlgItem(dialog, kSdNext, !(year == 9999 && month == 12));
    // All cells are emptied first, since a shorter month or another offset would leave old numbers
    // behind. With offset 2, day 1 then goes into the third cell.
    for (int id = kSdFirstDay; id <= kSdLastDay; ++id) SetDlgItemTextW(dialog, id, u"");
    for (i32 d = 1; d <= s->shown.days; ++d)
        SetDlgItemTextW(dialog, kSdFirstDay - 1 + s->shown.offset + d, NumberToText(d, 15));
}

void Select(HWND dialog, DateState* s, i32 year, i32 month, i32 day) {
    s->year = year;
    s->month = month;
    s->day = day;
    ShowMonth(dialog, s, year, month);
}

INT_PTR Init(HWND dialog, void* state) {
    auto* s = static_cast<DateState*>(state);
    SetWindowTextW(dialog, Text(kStCaption));
    SetDlgItemTextW(dialog, kSdPrevious, u"<");
    SetDlgItemTextW(dialog, kSdNext, u">");
    SetDlgItemTextW(dialog, kSdToday, Text(kStToday));
    s->firstDay = FirstDayOfWeek();
    for (i32 i = 0; i < 7; ++i) {
        // The names are taken from the locale's first day onwards and wrap round: a first day of 6
        // gives indexes 6, 0, 1 and so on to 5.
        const char16_t* name = DayNames[(s->firstDay + i) % 7];
        const char16_t head[2] = {name != nullptr ? name[0] : u'\0', 0};
        SetDlgItemTextW(dialog, kSdFirstHeader + i, head);
    }
    i32 y = 1900, m = 1, d = 1;
    // Drops the time of day. A serial outside the limits below leaves 1 January 1900 selected.
    const double x = std::floor(*s->serial);
    if (x >= 1 && x <= 2958465) SerialToDate(i32(x), &y, &m, &d);
    Select(dialog, s, y, m, d);
    return TRUE;
}

// Stores the selected date, not the shown month, and without any time of day the serial came with.
i32 Ok(HWND, void* state) {
    auto* s = static_cast<DateState*>(state);
    *s->serial = DateToSerial(s->year, s->month, s->day);
    return 1;
}

INT_PTR Command(HWND dialog, void* state, WORD id, WORD) {
    auto* s = static_cast<DateState*>(state);
    if (id == kSdPrevious || id == kSdNext) {
        // Starts from the shown month. Stepping on from December gives 13, which becomes month 1
        // of the next year.
        i32 y = s->shown.year, m = s->shown.month + (id == kSdNext ? 1 : -1);
        if (m < 1) m = 12, --y;
        if (m > 12) m = 1, ++y;
        if (y >= 1900 && y <= 9999) ShowMonth(dialog, s, y, m);
        return TRUE;
    }
    if (id >= kSdFirstDay && id <= kSdLastDay) {
        // The reverse of the placing in ShowMonth: with offset 2 the third cell gives 3 - 2 = 1.
        // Blank cells fall outside 1 to the month's days and are ignored.
        const i32 d = id - (kSdFirstDay - 1) - s->shown.offset;
        if (d >= 1 && d <= s->shown.days) Select(dialog, s, s->shown.year, s->shown.month, d);
        return TRUE;
    }
    if (id == kSdToday) {
        SYSTEMTIME now{};
        GetLocalTime(&now);
        Select(dialog, s, now.wYear, now.wMonth, now.wDay);
        return TRUE;
    }
    return FALSE;
}

constexpr DialogHandlers kHandlers{Init, Ok, Command, 0, 1};

} // namespace

CalendarMonth LayOutMonth(i32 year, i32 month, i32 firstDayOfWeek) {
    static constexpr i32 kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month indexes the table, so it must be 1 to 12.
    CalendarMonth c{year, month, kDays[month - 1] + (month == 2 && Leap(year) ? 1 : 0), 0};
    const i32 first = DateToSerial(year, month, 1);
    const i32 weekday = WeekdayOfSerial(first, 3); // Monday 0
    // Adding 7 keeps the remainder from going negative. A month starting on Monday (0) in a week
    // starting on Sunday (6) gives 1, the second column.
    c.offset = (weekday - firstDayOfWeek + 7) % 7;
    return c;
}

INT_PTR SelectDateDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // Handled before the common procedure because a dialog returns the brush directly as its
    // result. FALSE leaves a cell in its default colours.
    if (message == WM_CTLCOLORSTATIC) {
        const auto* s = DialogStateOf<DateState>(dialog);
        const int id = GetDlgCtrlID(reinterpret_cast<HWND>(lParam));
        // The highlight needs year, month and day to match, so the same day number in another
        // month stays plain.
        if (s != nullptr && id >= kSdFirstDay && id <= kSdLastDay && s->shown.year == s->year &&
            s->shown.month == s->month && id - kSdFirstDay - s->shown.offset + 1 == s->day) {
            HDC dc = reinterpret_cast<HDC>(wParam);
            SetTextColor(dc, RGB(255, 255, 255));
            SetBkColor(dc, RGB(0, 0, 255));
            return reinterpret_cast<INT_PTR>(SelectedDayBrush());
        }
        return FALSE;
    }
    return DialogProcedure(kHandlers, dialog, message, wParam, lParam);
}

INT_PTR ShowSelectDateDialog(HWND owner, double* serial) {
    RegisterDialogTemplateOnce(selectdate_dialog::kTemplate);
    // Placeholders except for the pointer: Init sets the week start and the date before anything
    // is shown.
    DateState s{serial, 1900, 1, 1, {}, 6};
    return ShowModalDialog(kSelectDateDialog, SelectDateDlgProc, reinterpret_cast<LPARAM>(&s), owner) == IDOK ? 1 : 0;
}
