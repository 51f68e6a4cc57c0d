// The main menu and the program's small popups.
//
// Menu resource 100 gives only the shape of the menu; every text is set by
// position from the localised tables.  The four top-level texts are set at
// start-up and after a language change; everything below them is written,
// greyed and checked each time its popup opens (WM_INITMENUPOPUP), so the
// menu never holds state of its own and a language change shows at the
// next opening.  The Recent and Window popups are rebuilt from scratch.
#pragma once

#include "platform/menu.h"
#include "platform/wintypes.h"

// The menu band's command bar, made with the command bands.
extern HWND MenuBar;

// Makes menu resource 100 known to the platform (before the menu bar loads it).
void RegisterMainMenu();
// The menu shown by MenuBar; null when there is none.
HMENU MainMenu();
void SetMenuBarTexts();
// The item's text by position; the platform's result.
BOOL SetMenuItemTextByPos(HMENU menu, UINT position, const char16_t* text);
// WM_INITMENUPOPUP of the main window: wParam is the opening popup.
LRESULT OnInitMenuPopup(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// The status-bar function popup and the sheet list, tracked at a screen point.
void ShowStatusFunctionMenu(POINT at);
void ShowSheetListMenu(POINT at);
// Turns one AutoShapes category popup into a grid of n owner-drawn image
// items in `rows` rows whose ids run left to right, then top to bottom.
void FillAutoShapeMenus(HMENU menu, i32 count, i32 rows, u16 firstId);
// The seven categories under Insert > More > Picture > AutoShapes.
void FillAllAutoShapeMenus();
// The image of an AutoShapes command in the strip of 139 (its id less the
// ids that belong to no command); -1 for an id that is not an AutoShape.
i32 AutoShapeImageIndex(u32 id);
// Draws one owner-drawn AutoShapes item: its image, and a frame that marks
// the highlighted item (white otherwise, which erases an earlier frame).
void DrawAutoShapeItem(HDC dc, u32 id, const RECT* rect, i32 selected);
// The language of Program > Language's item at a position, -1 outside.
i32 LanguageAtMenuPosition(i32 position);
