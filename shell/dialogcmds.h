// The handlers of the commands whose dialogs set row heights and the
// standard width, define names, validate data, insert hyperlinks and
// manage the macros.
#pragma once

#include "platform/wintypes.h"

struct CommandEntry;
struct Area;

// The rows of the area of the active sheet at a height in points (0 hides
// them), with undo; the active sheet's standard width in characters, with
// undo.
void SetRowHeightPoints(const Area* area, double points);
void SetStandardWidthChars(double chars);

void CmdFormatRowHeight(u16 id, const CommandEntry* entry);
void CmdFormatColumnStandardWidth(u16 id, const CommandEntry* entry);
void CmdInsertNameDefine(u16 id, const CommandEntry* entry);
void CmdDataValidation(u16 id, const CommandEntry* entry);
void CmdInsertHyperlink(u16 id, const CommandEntry* entry);
void CmdFormatConditional(u16 id, const CommandEntry* entry);
void CmdEditVba(u16 id, const CommandEntry* entry);
