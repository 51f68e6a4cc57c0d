// Insert > Picture > From File: the open dialog for picture files and the
// loader that places the chosen picture at the active cell.
#pragma once

#include "platform/wintypes.h"

struct CommandEntry;

void CmdInsertPictureFromFile(u16 id, const CommandEntry* entry);
// The dialog and the insertion; 1 when a picture was inserted.
i32 ShowInsertPictureDialog();
// The dialog's filter text ("description,patterns,..."): all pictures
// first, then one entry per picture kind.
const char16_t* InsertPictureFilterText();
