// The Program Options sheet: four pages (General, User, Calculation, Edit)
// over one ProgramOptionsRecord that the command fills from the settings
// and writes back only when the sheet is closed with OK.
#pragma once

#include "platform/dialog.h"
#include "platform/wintypes.h"

struct ProgramOptionsRecord {
    i32 recentFiles;        // 0 to 50
    i32 newSheets;          // 1 to 255
    char16_t* fontName;     // owned
    i32 fontSize;           // twips
    i32 saveFormat;         // FileType 1 to 26
    char16_t* userName;     // owned
    char16_t* companyName;  // owned
    i32 manualCalculation;  // 0 automatic, 1 manual
    i32 editInCell;         // 0/1
    i32 copyWithoutNewline; // 0/1
    i32 autoHyperlinks;     // 0/1
    i32 moveAfterEnter;     // 0/1
    i32 direction;          // 0 down, 1 right, 2 up, 3 left
    i32 focusCell;          // 0/1
    COLORREF focusColour;   // RGB
    // What an emptied user or company field takes: the device owner's
    // name and company (borrowed from the command).
    const char16_t* ownerName;
    const char16_t* ownerCompany;
};

// The colour a focus-cell colour falls back to when none is chosen.
constexpr COLORREF kDefaultFocusColour = 0x50B000;

// Frees the record's strings.
void ClearProgramOptionsRecord(ProgramOptionsRecord* r);
// 1 when the sheet was closed with OK.
INT_PTR ShowProgramOptionsSheet(ProgramOptionsRecord* record);

INT_PTR OptionsGeneralPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR OptionsUserPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR OptionsCalculationPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR OptionsEditPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
