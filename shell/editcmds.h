// Handlers of the Edit menu's clipboard, fill and clear commands, AutoSum,
// the Formatting bar's alignment and colour buttons and the Entry bar, and
// the Paste button's state.
#pragma once

#include "dialogs/customcontrols.h"
#include "platform/wintypes.h"

struct CommandEntry;

// The Paste button follows the Paste predicate.
void UpdatePasteButton();
void DisablePasteButton();

void CmdEditCut(u16 id, const CommandEntry* entry);
void CmdEditCopy(u16 id, const CommandEntry* entry);
void CmdEditPaste(u16 id, const CommandEntry* entry);
void CmdEditFillDown(u16 id, const CommandEntry* entry);
void CmdEditFillRight(u16 id, const CommandEntry* entry);
void CmdEditFillUp(u16 id, const CommandEntry* entry);
void CmdEditFillLeft(u16 id, const CommandEntry* entry);
// Edit > Fill > Justify on the selection (quiet: no messages, the text may
// extend over cells below); 1 when the sheet changed.
i32 JustifySelection(i32 quiet = 0);
void CmdEditFillJustify(u16 id, const CommandEntry* entry);
void CmdEditClearAll(u16 id, const CommandEntry* entry);
void CmdEditClearFormats(u16 id, const CommandEntry* entry);
void CmdEditClearComments(u16 id, const CommandEntry* entry);
void CmdAutoSum(u16 id, const CommandEntry* entry);
void CmdAlignLeft(u16 id, const CommandEntry* entry);
void CmdAlignCenter(u16 id, const CommandEntry* entry);
void CmdAlignRight(u16 id, const CommandEntry* entry);
void CmdFillColor(u16 id, const CommandEntry* entry);
void CmdFontColor(u16 id, const CommandEntry* entry);
void CmdEntryCancel(u16 id, const CommandEntry* entry);
void CmdEntryOk(u16 id, const CommandEntry* entry);
void CmdEntryArray(u16 id, const CommandEntry* entry);
void CmdEntryFill(u16 id, const CommandEntry* entry);
void CmdEntryNewLine(u16 id, const CommandEntry* entry);
