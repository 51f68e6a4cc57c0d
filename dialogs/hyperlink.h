// The Hyperlink dialog (template 1300) and the stored hyperlinks of a
// range: adding one gives the cells the link look (and an empty top-left
// cell the link's text), changing one follows the text the cell shows,
// removing one (both texts empty) gives the plain look back.
#pragma once

#include "foundation/area.h"
#include "platform/wintypes.h"

// The target, " - " and the location when both are given, else the one.
char16_t* HyperlinkDisplayText(const char16_t* target, const char16_t* location);
// Empty texts count as absent.  1 when something changed.
i32 SetHyperlink(i32 book, i32 sheet, const Area* area, const char16_t* target, const char16_t* location,
                 i32 recordUndo);

INT_PTR HyperlinkDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The hyperlink of the active sheet's selection, set on OK.
INT_PTR ShowHyperlinkDialog(HWND owner);
