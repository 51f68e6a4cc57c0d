// The editing commands behind the macro commands, in the table the macro
// commands call (functions/xlmhost.h).
#pragma once

#include "functions/xlmhost.h"

XlmCommandTable ProgramXlmCommands();

// The setting "ForeignCode" (a number in the options key, beside
// "MacroSecurity"): whether workbooks may call functions of libraries and
// start programs.  0 or absent asks once for each workbook that wants to
// (nothing runs until the user says yes), 1 allows it without asking, 2
// never allows it.  A workbook whose macros are not allowed, or one open
// in the background, never may.
enum : i32 { ForeignCodeAsk = 0, ForeignCodeAlways = 1, ForeignCodeNever = 2 };
i32 ForeignCodeSetting();
i32 AllowForeignCode(i32 book);
