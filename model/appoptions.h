// The program's user options and interface modes, kept in one global block
// that the settings code fills at start-up and saves at exit.
#pragma once

#include "foundation/arrays.h"
#include "foundation/records.h"
#include "foundation/richtext.h"

// Bits of AppOptionFlags (saved as "Options5").
enum : u32 {
    OptionNoEditInCell = 0x4,
    OptionFullScreen = 0x20,
    OptionNoMoveAfterReturn = 0x800,
    OptionCopyWithoutFinalBreak = 0x10000,
};

struct StatusBarState {
    u32 shown;
    i32 function;
    char16_t* text;
};

struct UiState {
    u32 bandWords[4]; // Standard, Formatting, formula bar and Entry bands shown
    StatusBarState statusBar;
    i32 cellEditMode;
    u32 editInCell;
    u32 editWord;
    TextRunArray editRuns[2];
    u32 endKeyMode;
    u32 endWords[2];
    XlmSheetHookArray onSheetHooks;
    XlmEventHookArray onDoubleClickHooks;
    XlmEventHookArray onEntryHooks;
    u32 appOptionFlags;
    char16_t* userName;
    char16_t* companyName;
    u32 words[8];
    i32 newSheetCount;
    char16_t* applicationCaption;
    u32 defaultSaveFormat;
    i32 autoHyperlink;
    char16_t* text;
    u32 words2[2];
    i32 recentFileLimit;
    StrArray recentFiles;
    i32 moveAfterReturnDirection; // 0 down, 1 right, 2 up, 3 left
    u32 focusCellOptions[2];
};
extern UiState AppUiState;

void SetFullScreenOption(i32 on);
void ToggleFullScreenOption();
i32 IsFullScreen();
i32 IsNotFullScreen();
// These two return the flags as they were.
u32 SetEditDirectlyInCell(i32 on);
i32 IsEditDirectlyInCell();
void SetCopyWithoutFinalLineBreak(i32 on);
i32 IsCopyWithoutFinalLineBreak();
u32 SetMoveAfterReturn(i32 on);
i32 IsMoveAfterReturn();
void SetAutoHyperlink(i32 value);
i32 GetAutoHyperlink();
void SetMoveAfterReturnDirection(i32 value);
i32 GetMoveAfterReturnDirection();
// The caption of the settings when set and not empty, else "Gridmoor".
const char16_t* GetApplicationCaption();
// At exit: releases every list and text and zeroes the words.
void ClearUiState();

// The Options dialog's working record.
struct OptionsWorkRecord {
    u32 words1[2];
    char16_t* text1;
    u32 words2[2];
    char16_t* text2;
    char16_t* text3;
    u32 words3[8];
};
extern OptionsWorkRecord OptionsWork;
void ClearOptionsWorkRecord();

// A message box owned by the main window with the application caption.
i32 ShowAppMessage(const char16_t* text, u32 flags);
// Writes pattern with its one "%d" or "%s" replaced by the number or text,
// cut to capacity - 1 units; returns out.
char16_t* FormatPatternText(char16_t* out, i32 capacity, const char16_t* pattern, i32 number, const char16_t* text);
