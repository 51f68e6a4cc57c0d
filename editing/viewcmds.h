// The sheet-level settings of the Format and Window commands: hidden rows
// and columns, the zoom, frozen panes and sheet protection.
#pragma once

#include "foundation/area.h"
#include "platform/wintypes.h"

// Hidden rows are kept in whichever form needs fewer row records: hidden
// records over a visible default, or visible records over a hidden one.
void HideRows(i32 book, i32 sheet, const Area* area, i32 undo);
void HideColumns(i32 book, i32 sheet, const Area* area, i32 undo);
void UnhideColumns(i32 book, i32 sheet, const Area* area, i32 undo);
void HideColumnsOnActiveSheet(const Area* area);
void UnhideColumnsOnActiveSheet(const Area* area);

// zoom: 10 to 400 per cent.
void SetSheetZoom(i32 book, i32 sheet, i32 zoom, i32 undo);
void ZoomActiveSheet(i32 zoom);

// Freezes at (row, column) when the panes are not frozen, else unfreezes
// and scrolls back to the frozen pane's corner.
void SetFreezePanes(i32 book, i32 sheet, i32 row, i32 column, i32 undo);
void SetFreezePanesOnActiveSheet(i32 row, i32 column);

// 1 done; 0 refused (protecting a protected sheet, unprotecting one that is
// not protected or with a password whose verifier differs).
i32 SetSheetProtection(i32 book, i32 sheet, i32 protect, const char16_t* password);
i32 SetActiveSheetProtection(i32 protect, const char16_t* password);
// The legacy 16-bit sheet-protection verifier of the binary and Open XML
// formats, over the text's UTF-16 code units (at most the first 255).
u16 PasswordVerifier(const char16_t* text);
