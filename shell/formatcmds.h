// The commands that open the formatting sheets: Format Cells, Page Setup
// and Program Options.
#pragma once

#include "shell/commandentry.h"

void CmdFormatCells(u16 id, const CommandEntry* entry);
void CmdFormatProgramOptions(u16 id, const CommandEntry* entry);
void CmdFormatSheetPageSetup(u16 id, const CommandEntry* entry);
