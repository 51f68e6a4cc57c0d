// The drawing tools of the Insert menu: lines, rectangles, ovals, text
// boxes, form controls and AutoShapes, each arming the sheet's drawing
// tool for the next drag.
#pragma once

#include "platform/wintypes.h"

struct CommandEntry;

void CmdInsertDrawing(u16 id, const CommandEntry* entry);
void CmdInsertControl(u16 id, const CommandEntry* entry);
void CmdInsertAutoShape(u16 id, const CommandEntry* entry);
