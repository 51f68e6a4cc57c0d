// Dates and times as text: the named date and time formats, the locale's
// date and time pictures, and the date/time sections of format strings.
// The conversions of dates to text use them, and so does Format.
//
// Every routine appends to a StrBuf that the caller owns.  Dates are serials
// of the 1900 date system with the time of day as the fraction.
#pragma once

#include "foundation/buffers.h"
#include "platform/wintypes.h"

// One date/time section of section[0, length) applied to the serial x.
void FormatDateTimeSection(StrBuf* buffer, const char16_t* section, i32 length, double x);

// The named date and time texts.
void FormatGeneralDate(StrBuf* buffer, double x);
void FormatLongDate(StrBuf* buffer, double x);
void FormatShortDate(StrBuf* buffer, double x);
void FormatLocaleTime(StrBuf* buffer, double x);
void FormatShortTime(StrBuf* buffer, double x);
void FormatMediumDate(StrBuf* buffer, double x);
void FormatMediumTime(StrBuf* buffer, double x);
// The date as a user types it into a cell: the short date, then the time
// when x has one; the time alone on day 0.
void FormatTypedDate(StrBuf* buffer, double x);
// A Windows date picture (d, M, y, g) applied to a day serial, and a time
// picture (h, H, m, n, s, t) applied to the fraction of x.
void ExpandDatePicture(StrBuf* buffer, const char16_t* picture, i32 daySerial);
void ExpandTimePicture(StrBuf* buffer, const char16_t* picture, double x);
