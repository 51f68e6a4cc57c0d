// The text of an area for the range attributes of the file writers.
#pragma once

#include "foundation/area.h"

// "B2" for a one-cell area, else "A1:B2"; a nonzero flag writes "$" before
// every column and row.  The text lives in a buffer of this routine, valid
// until its next call.
const char16_t* AreaToText(const Area* a, i32 flags);
