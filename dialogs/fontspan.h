// The font of selected characters in an edit window whose text carries
// format runs (the cell being edited, chart titles): a toggle, the Font
// Color button's colour, or the Font sheet, applied to every run of the
// selection.
#pragma once

#include "platform/wintypes.h"

enum : i32 { FontSpanBold = 1, FontSpanItalic = 2, FontSpanUnderline = 3, FontSpanColour = 4, FontSpanSheet = 5 };

// baseFont: the font of characters no run covers (the cell's own font).
// The runs are the edit's current runs (the first of AppUiState.editRuns);
// an empty selection changes nothing. A toggle sets every selected run to
// the opposite of the state at the selection's start. The sheet, captioned
// caption, changes only the attributes the user changed on it.
void ShowFontPropertySheet(HWND edit, i32 kind, i32 baseFont, const char16_t* caption);
