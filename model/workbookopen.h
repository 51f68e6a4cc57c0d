// The workbook side of opening files: the globals the open sequence sets,
// the workbook records it creates and replaces, and recent files.  The
// sequence itself (detect, read, compile macros, calculate, show) is the
// shell's open flow.
#pragma once

#include "platform/wintypes.h"

struct Workbook;

// Globals of the open sequence.
extern i32 CalculationManual;

void NameFirstSheetFromFile(const char16_t* path);
// 1 when the active workbook holds a volatile formula cell.
i32 HasVolatileCells();
// 1 for the only workbook when it is the first new one and unchanged: an
// open in front of it replaces it.
i32 IsUntouchedFirstBook(const Workbook* book);
void AddRecentFile(const char16_t* path);
