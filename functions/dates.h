// The date system of the workbook a function is calculated for.
#pragma once

#include "formula/dispatch.h"

// The days to add to the context workbook's serials to count them in the
// 1900 system: 1462 in a 1904 workbook, else 0 (also for no workbook).
i32 DateSystemShift(const EvalContext* ctx);
