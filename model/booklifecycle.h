// Creating, activating and closing workbooks.  Together with
// OpenWorkbookFile these are the only ways in which a workbook enters
// OpenWorkbooks, becomes current or leaves it.  Closing a workbook
// renumbers every stored workbook index above it (undo records, the
// internal clipboard, running macro frames).
#pragma once

#include "model/workbook.h"

// Counts the names given to new workbooks; the first is Book1.
extern i32 NewBookCounter;

// Close modes.
enum : i32 { CloseAsk = 0, CloseDiscard = 1, CloseSave = 2 };

// The localised "Book%d" pattern and the word of the default template.
const char16_t* NewBookNamePattern();
const char16_t* TemplateBookWord();

// 1, or 0 when a sheet insertion failed (the half-built workbook is gone and
// the previous one current again).
i32 CreateWorkbook(const char16_t* path, i32 worksheetCount);
i32 NewWorkbook();
i32 OpenDefaultTemplate();
i32 OpenTemplateAsNewBook(const char16_t* path);
void NameNewWorkbook();
void ActivateWorkbook(i32 index);
// 0 when closed, 1 when the close was cancelled.
i32 CloseWorkbook(i32 index, i32 mode);
i32 CloseCurrentWorkbook(i32 mode);
// 1 when the user cancelled.
i32 AskSaveChanges(i32 index);
// IDYES, IDNO or IDCANCEL.
i32 ShowSaveChangesQuestion(const Workbook* book);
// Deletes and frees the workbook; lowers CurrentBook, macro frames, undo
// records and the internal clipboard's workbook above it.
void RemoveWorkbookAt(i32 index);
void DiscardFailedNewWorkbook(i32 previous);
i32 IsBookInXlmCallStack(i32 index);
// 1 (after the message) when another open workbook has the file name of path.
i32 CheckSaveNameNotOpen(i32 index, const char16_t* path);
void FireWorkbookActivation(i32 activate);
void ResetViewAfterBookSwitch();
// A new heap text: the caption, then " - " and the current file name.
char16_t* MainWindowTitleText();
void UpdateMainWindowTitle();
void ShowFormulaBarBanner();
// The part of a path after its last backslash.
const char16_t* PathFileName(const char16_t* path);
