// Insert > Chart: a chart sheet or a chart object on the sheet, built from
// the selection.
#pragma once

#include "shell/commandentry.h"

void CmdInsertChartSheet(u16 id, const CommandEntry* entry);
void CmdInsertChartObject(u16 id, const CommandEntry* entry);
