// The Format menu's AutoFit, Fit selection and show/hide commands: the
// row and column fits, the zoom that fits the selection, and the switches
// for the scroll bars, the sheet tabs, the button bars, the formula bar,
// the status bar and full-screen mode.
#pragma once

#include "platform/wintypes.h"

struct CommandEntry;

// The largest zoom (a multiple of 5, 10 to 400) at which the sheet's
// selection fits the grid; the selection's corner then becomes the top
// row and left column.  1 done, 0 no such sheet or not a worksheet.
i32 ZoomToFitSelection(i32 book, i32 sheet, i32 recordUndo);

void CmdFormatRowAutoFit(u16 id, const CommandEntry* entry);
void CmdFormatColumnAutoFit(u16 id, const CommandEntry* entry);
void CmdFormatSheetZoomFitSelection(u16 id, const CommandEntry* entry);
void CmdFormatFileVerticalScrollbar(u16 id, const CommandEntry* entry);
void CmdFormatFileHorizontalScrollbar(u16 id, const CommandEntry* entry);
void CmdFormatFileSheetTabs(u16 id, const CommandEntry* entry);
// Program > Toolbars: each shows or hides its bar.
void CmdFormatProgramToolbarStandard(u16 id, const CommandEntry* entry);
void CmdFormatProgramToolbarFormatting(u16 id, const CommandEntry* entry);
void CmdFormatProgramToolbarEntry(u16 id, const CommandEntry* entry);
void CmdFormatProgramFormulaBar(u16 id, const CommandEntry* entry);
void CmdFormatProgramStatusBar(u16 id, const CommandEntry* entry);
void CmdFormatProgramFullScreen(u16 id, const CommandEntry* entry);
