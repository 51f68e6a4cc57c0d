// Sheet insertion and naming.  Every sheet of a workbook comes into being
// through InsertSheet, which keeps the sheet indexes that names, extern
// sheets and running macro frames hold correct, gives the sheet a unique
// default name and fires the sheet events.
#pragma once

#include "model/workbook.h"
#include "platform/timeclock.h"

constexpr i32 MaxSheetsPerBook = 32767;

// The default-name pattern of a sheet type in the interface language.
const char16_t* DefaultSheetNamePattern(u32 type);

// 1 when inserted, 0 when the workbook is full (after the message).
i32 InsertSheet(i32 book, i32 index, const char16_t* name, u32 type, i32 recordUndo, i32 interactive);
i32 InsertSheetInCurrentBook(i32 index, const char16_t* name, u32 type, i32 recordUndo, i32 interactive);
// Resets an existing, empty sheet entry to an empty sheet of a type.
void InitSheet(i32 book, i32 sheet, u32 type, u32 hidden);
void InitActiveSheet(u32 type, u32 hidden);
// Case-insensitive; -1 when none (and for a null or empty name).
i32 FindSheetByName(i32 book, const char16_t* name);
i32 IsMacroSheetAt(i32 book, i32 sheet);
i32 IsNotMacroSheetAt(i32 book, i32 sheet);
// Raises the sheet indexes at or after index of the workbook's own extern
// sheets.
void ShiftExternSheetsForInsert(i32 book, i32 index);
FILETIME CurrentFileTime();
