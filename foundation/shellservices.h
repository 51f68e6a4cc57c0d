// What the foundation and the workbook model need of the application shell:
// the start-up globals the shell fills and a few small services.
//
// The settings hold their defaults until the shell's start-up has read the
// stored settings into them; texts the shell stores here are heap strings it
// keeps for the life of the program.
#pragma once

#include "platform/wintypes.h"

// The main window; null until the shell has created it.
extern HWND MainWindow;

// The locale settings are in foundation/locale.h.

// Settings: the standard font face and its height in twips (new workbooks
// and default row heights), whether the active cell's row and column are
// shaded and the colour they are shaded towards.  The shell's settings read
// and write these ("FontName", "FontSize", "FocusActiveCell",
// "FocusCellColor"); until then they hold their defaults.
extern const char16_t* FontName;
extern i32 FontSize;
extern u32 FocusActiveCell;
extern COLORREF FocusCellColour;
// Sets FontName to a copy of the face, cut to 31 units; an empty or null
// face leaves it as it is.
void SetFontName(const char16_t* face);

// The height of a superscript or subscript font from the normal height.
i32 TwoThirdsOf(i32 x);
// The height in twips of the text "1" in the font of that face and height
// (twips) on the main window's device context, plus one pixel; at least 255.
i32 DefaultRowHeightOfFont(const char16_t* face, i32 sizeTwips);
