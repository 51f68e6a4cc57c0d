// The Format Cells property sheet and its six pages (Number, Alignment,
// Font, Border, Patterns, Protection) over one FormatDialogState; the
// Format Cells command that fills the state from the selection and applies
// what the pages changed; the checks of a typed number-format code.
//
// The pages change only the state.  ApplyFormatDialogState turns every
// attribute whose changed word is set (and the number format, when its
// category is known and was touched) into one change of the selection,
// pushed as one undo record; attributes nobody touched stay as each cell
// has them, also where the selection was mixed.
#pragma once

#include "dialogs/formatstate.h"
#include "platform/dialog.h"
#include "platform/wintypes.h"

// The page positions of the full sheet, as FormatSheetStartPage holds them.
enum : i32 {
    kFormatPageNumber = 0,
    kFormatPageAlignment = 1,
    kFormatPageFont = 2,
    kFormatPageBorder = 3,
    kFormatPagePatterns = 4,
    kFormatPageProtection = 5,
};

INT_PTR NumberPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR AlignmentPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR FontPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR BorderPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR PatternsPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR ProtectionPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);

// "Format Cells" over the state: six pages in mode 0, Font, Border and
// Patterns otherwise; 1 when closed with OK.
INT_PTR ShowFormatCellsSheet(HWND owner, FormatDialogState* state);

// A one-page "Font" sheet with the caption for one font outside the cell
// formats; the choices are written back into the font on OK.
struct Font;
void EditFontWithSheet(HWND owner, const char16_t* caption, Font* font);

// The comparison of two cell formats of the active workbook: the known word
// of every attribute on which they differ drops to 0 (number format, font,
// alignment, wrap, rotation, pattern and its colours, protection).
void MarkMixedFormatAttributes(i32 formatIndex, i32 referenceFormatIndex, FormatDialogState* state);
// 1 when nothing is common to the scanned cells any more.
i32 IsFormatStateUnchanged(const FormatDialogState* state);
// Fills the state from the selection of the active sheet (mode 0).
void GatherSelectionFormat(FormatDialogState* state);
// Applies what the pages changed to the selection of the active sheet with
// one undo record (code 16); 0 when there was nothing to apply.
i32 ApplyFormatDialogState(const FormatDialogState* state);
// The Format Cells command for the cells of the selection: gather, show,
// apply on OK; the state is reset in every case.
void RunFormatCellsCommand();

// 1 when the code (stored, English form) is one the number-format engine
// can show: at most four sections, closed quotes and brackets, known
// bracket groups and no stray letters.
i32 IsValidNumberFormatCode(const char16_t* code);
