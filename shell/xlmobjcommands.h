// The drawing, grid, editing and chart operations behind the macro
// commands on objects and charts, in the table those commands call
// (functions/xlmobjhost.h).
#pragma once

#include "functions/xlmobjhost.h"

XlmObjectTable ProgramXlmObjects();
