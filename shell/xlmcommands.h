// The editing commands behind the macro commands, in the table the macro
// commands call (functions/xlmhost.h).
#pragma once

#include "functions/xlmhost.h"

XlmCommandTable ProgramXlmCommands();
