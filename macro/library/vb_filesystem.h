// The built-ins that touch files, folders and the environment; the files a
// macro opens are those of the file statements (filestmt.h).
#pragma once

#include "macro/language/records.h"

void VbFreeFile(MacroContext* context);
void VbEOF(MacroContext* context);
void VbFileAttr(MacroContext* context);
void VbLoc(MacroContext* context);
void VbLOF(MacroContext* context);
void VbSeek(MacroContext* context);
void VbDir(MacroContext* context);
void VbFileLen(MacroContext* context);
void VbFileDateTime(MacroContext* context);
void VbGetAttr(MacroContext* context);
void VbFileCopy(MacroContext* context);
void VbKill(MacroContext* context);
void VbMkDir(MacroContext* context);
void VbRmDir(MacroContext* context);
void VbSetAttr(MacroContext* context);
void VbChDir(MacroContext* context);
// CurDir and CurDir$, Command and Command$, Environ and Environ$: the '$'
// form gives a String, the other a Variant holding one.
void VbCurDir(MacroContext* context, MacroToken word);
void VbCommand(MacroContext* context, MacroToken word);
void VbEnviron(MacroContext* context, MacroToken word);
