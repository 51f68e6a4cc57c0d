// The program's command line: the path of the workbook it names, and that
// workbook opened, at start-up and when a second instance hands its command
// line over to the running one.
#pragma once

#include "platform/wintypes.h"

// 1 when the named workbook was opened.
i32 OpenCommandLineFile(const char16_t* text);
// The path a command line names: quotes dropped, anything after a known
// extension cut; 0 when the text is empty or too long.
i32 CommandLinePath(const char16_t* text, char16_t* path, i32 size);
