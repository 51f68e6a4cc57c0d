// The status bar: the active cell's reference, a summary of the selection
// (or a macro's text) and the END indicator.
#pragma once

#include "platform/wintypes.h"

extern char16_t* CustomStatusText;

void SetStatusBarParts();
void UpdateStatusCellRef();
void UpdateEndModeIndicator();
void UpdateStatusSummary();
void SetCustomStatusText(const char16_t* text);
void ShowCustomStatusText();
// The summary text of the active selection for a function 0..6 (empty
// when nothing is shown), written into out.
void StatusSummaryText(i32 function, char16_t* out, i32 size);
