// The Conditional Formatting sheet: three pages, one per condition, each
// editing its own rule (the test, one or two values, the format through
// the reduced Format Cells sheet).
#pragma once

#include "model/condformat.h"
#include "platform/wintypes.h"

// rules: three rules, empty ones with type 0.  1 when closed with OK.
INT_PTR ShowConditionalFormatSheet(HWND owner, CondFormatRule* rules[3]);
