// Services of the macro language, the shell, the grid view and the file
// formats that the workbook lifecycle calls at its fixed points.  They are
// weak references: a program without the subsystem runs without the step
// (no event fires, no button changes, a reader that is not linked fails its
// file with the reader's message).
#pragma once

#include "model/workbook.h"

struct TextFile;
struct CfbReader;
struct Hyperlink;

// Macro language.
void RunEventProcedure(i32 book, const char16_t* moduleName, const char16_t* procedureName, i32 code,
                       Workbook* workbook, Sheet* sheet, const Area* area, i32* cancel, i32 flag,
                       Hyperlink* hyperlink) __attribute__((weak));
i32 FireWorkbookBeforeClose(Workbook* book) __attribute__((weak));
void FireWorkbookNewSheet(Workbook* book, Sheet* sheet) __attribute__((weak));
void FireSheetActivate(Workbook* book, Sheet* sheet) __attribute__((weak));
void FireSheetDeactivate(Workbook* book, Sheet* sheet) __attribute__((weak));
void FireWorkbookOpen() __attribute__((weak));
void CompileWorkbookMacros(i32 book) __attribute__((weak));
// Whether the user allows the macros of a workbook opened visibly (asked
// once per workbook by the macro language); not linked means not allowed.
i32 MacrosAllowedForWorkbook(i32 book) __attribute__((weak));
i32 RunMacroByName(HWND owner, i32 book, const char16_t* text, i32 showErrors, const CellValue* initial)
    __attribute__((weak));

// Shell, grid view and editing.
void LayoutMainWindow() __attribute__((weak));
void UpdateFormulaBar() __attribute__((weak));
void HideEditCaret(i32 hide) __attribute__((weak));
void ComputeDefaultColumnWidth() __attribute__((weak));
void EnableSaveButton() __attribute__((weak));
void DisableSaveButton() __attribute__((weak));
void AdjustClipboardSnapshotBook(i32 closed) __attribute__((weak));
void GetTemplatesFolder(HWND owner, char16_t* buffer, i32 folder) __attribute__((weak));
void RecalcAll(u32 fireEvents) __attribute__((weak));
void SetActiveSheetTopRow(i32 row) __attribute__((weak));

// Saving.
i32 SaveWorkbook(i32 index) __attribute__((weak));
i32 SaveWorkbookChecked(i32 index, const char16_t* name, u32 fileType, i32 quiet, i32 option1, i32 option2)
    __attribute__((weak));

// Readers.
i32 ReadDelimitedText(TextFile* file, char16_t separator) __attribute__((weak));
i32 ReadPxlFileVersion(HANDLE handle) __attribute__((weak));
i32 ReadPxlV1File(HANDLE handle) __attribute__((weak));
i32 ReadPxlV2File(HANDLE handle) __attribute__((weak));
i32 DetectBiffVersion(HANDLE handle, const char16_t* path, CfbReader* reader) __attribute__((weak));
i32 ReadBiff2File(HANDLE handle) __attribute__((weak));
i32 ReadBiff3File(HANDLE handle) __attribute__((weak));
i32 ReadBiff4File(HANDLE handle) __attribute__((weak));
i32 ReadBiff5File(CfbReader* reader) __attribute__((weak));
i32 ReadBiff8File(CfbReader* reader) __attribute__((weak));
i32 ReadXlsxFile(LPCWSTR path) __attribute__((weak));
i32 ReadOdsFile(LPCWSTR path) __attribute__((weak));
