// The colours of a file being read, kept exactly in the workbook's palette:
// the model's colours are palette indexes, and a file gives colours of its
// own.  A colour the palette holds (entries 8 to 63) takes that entry; one
// it lacks takes an entry no colour of the file has been handed yet, from
// the last one down, which is set to it; only when every entry is in use
// does a colour become the nearest one.  The entries handed out are those
// of the one file being read (BeginFileColours starts a read afresh).
#pragma once

#include "platform/wintypes.h"

void BeginFileColours();
// An entry handed out by the read otherwise (named by its index, or the
// nearest of a colour read without this module), which no later colour of
// the file may take.
void NoteFileColour(i32 index);
// The palette entry of the workbook for a colour of the file.
i32 FileColourIndex(i32 book, COLORREF rgb);
