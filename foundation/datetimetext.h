// The short texts of a date and of a time of day in the locale's order and
// separators, as the date and time keys type them and the macro language
// shows them.
#pragma once

#include "platform/wintypes.h"

// The date in the locale's order with a two-digit year, and the time of
// day as hours, minutes and seconds.
void DateSerialToText(double serial, char16_t* out, i32 size);
void TimeSerialToText(double serial, char16_t* out, i32 size);
