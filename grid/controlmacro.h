// The macro of a form control or drop-down: the macro sheet cell its macro
// formula names, run with the object's name as the caller.  Relies on the
// formula compiler's reference evaluation and the macro event sink only.
#pragma once

#include "platform/wintypes.h"

// Runs the object's macro; 1 when one ran.
i32 RunControlMacro(i32 book, i32 sheet, i32 index);
