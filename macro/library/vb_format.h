// The macro language's own display texts of numbers and dates: the named
// formats of Format, user format strings of up to three sections, and the
// locale's date and time pictures.  This formatter is separate from, and
// smaller than, the number-format engine of cells.
//
// Every routine appends to a StrBuf that the caller owns.  Dates are serials
// of the 1900 date system with the time of day as the fraction.
#pragma once

#include "foundation/buffers.h"
#include "macro/runtime/datetext.h"
#include "macro/language/tokencode.h"
#include "platform/wintypes.h"

// A format string: the section chosen by the sign of x, formatted as a
// number, a date/time (datetext.h) or appended as it stands.
void FormatWithUserFormat(StrBuf* buffer, const char16_t* format, double x);
// One numeric section of section[0, length); m is not negative.
void FormatNumberSection(StrBuf* buffer, const char16_t* section, i32 length, double m);

// The index (0-15) of a named format of Format ("Currency" ... "Yes/No"),
// ignoring case; -1 when name is none of them.
i32 FindNamedFormat(const char16_t* name);
// Appends x formatted by the named format of that index.
void FormatNamedFormat(StrBuf* buffer, i32 index, double x);

// ---- Built-in handlers -------------------------------------------------------

struct MacroContext;

// Format and Format$ (the calling keyword word chooses the result type).
void VbFormat(MacroContext* context, MacroToken word);
// FormatNumber (style 0), FormatCurrency (1) and FormatPercent (2).
void FormatNumericStyle(MacroContext* context, i32 style);
void VbFormatNumber(MacroContext* context);
void VbFormatCurrency(MacroContext* context);
void VbFormatPercent(MacroContext* context);
void VbFormatDateTime(MacroContext* context);

// The date and time built-ins.  Time and Time$ share VbTime.
void VbNow(MacroContext* context);
void VbDate(MacroContext* context);
void VbDateStr(MacroContext* context);
void VbTime(MacroContext* context, MacroToken word);
void VbTimer(MacroContext* context);
void VbDateSerial(MacroContext* context);
void VbTimeSerial(MacroContext* context);
void VbDateValue(MacroContext* context);
void VbTimeValue(MacroContext* context);
void VbYear(MacroContext* context);
void VbMonth(MacroContext* context);
void VbDay(MacroContext* context);
void VbHour(MacroContext* context);
void VbMinute(MacroContext* context);
void VbSecond(MacroContext* context);
void VbWeekday(MacroContext* context);
void VbDatePart(MacroContext* context);
void VbDateAdd(MacroContext* context);
void VbDateDiff(MacroContext* context);
void VbMonthName(MacroContext* context);
void VbWeekdayName(MacroContext* context);
