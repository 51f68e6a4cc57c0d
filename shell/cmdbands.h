// The command bands at the top of the main window: the menu band, the
// Standard, Formatting and Entry button bars and the formula bar's band.
#pragma once

#include "platform/gdi.h"
#include "platform/wintypes.h"

extern HWND CommandBands;
extern HWND StandardBar;
extern HWND FormattingBar;
extern HWND EntryBar;

// The bands' layouts, read and written with the settings.
struct CmdBarRecord {
    i32 position;
    u32 style;
    i32 width;
};
constexpr i32 kBandCount = 5;
extern CmdBarRecord CmdBarData[kBandCount];

// Makes the toolbar bitmaps 40, 46 and 47 known from their pixel art.
void RegisterToolbarBitmaps();
// Adds the five bands in their stored order with their buttons; a button
// is enabled only while its command is available.
void AddCommandBands();
void ShowCommandBand(u32 bandId, i32 show);
// Paints the last chosen fill and font colours as strips under the
// Formatting bar's colour buttons.
void BuildFormattingBarImages();
// The bitmap the Formatting bar now takes its eight images from (null until
// the strips were painted).
HBITMAP FormattingBarImages();
// Enables and greys every button of the three button bars as its command
// is available now (the Entry bar's only while a cell is edited).
void UpdateCommandBarButtons();
// Enables (on 1) or greys (0) a button of the Standard bar by its command.
void SetStandardButton(u16 command, i32 on);
// The Save button (113) live while a workbook is open, grey when none is.
void EnableSaveButton();
void DisableSaveButton();
i32 CommandBandsHeight();
// The bands' present positions, styles and widths into the layout records.
void ReadBandLayout();
