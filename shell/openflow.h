// The open flow: the one place that turns a file into an open workbook.  It
// finds a workbook already open, detects the format through the file-format
// registry, lets the row's reader fill a new workbook and finishes it in a
// fixed order: macro compilation, calculation, recent files, link update,
// open macros and events, repaint.  Every message of an open is shown here;
// the readers answer a code and a message id.  A failed open leaves
// OpenWorkbooks as it was.
#pragma once

#include "platform/wintypes.h"

// 1 when the workbook is open (also when it already was), 0 when nothing was
// opened.  separator: one character forcing the text reader, or null.
i32 OpenWorkbookFile(const char16_t* path, i32 addToRecent, i32 show, i32 linkAnswerGiven, i32 linkAnswer,
                     const char16_t* separator);

struct ExternalBookContext {
    i32 book;   // the workbook of the referring formula
    i32 result; // the index of the open workbook
};
i32 EnsureExternalBookOpen(ExternalBookContext* context, const char16_t* encodedPath);
// The host's entry for references: 1 and the index of the open workbook of
// the encoded path, opened in the background when it is not open yet.
i32 OpenExternalBook(i32 referringBook, const char16_t* encodedPath, i32* bookIndex);

void UpdateLinksAfterOpen(i32 linkAnswerGiven, i32 linkAnswer);
void FindExternalLinkCells(i32* toOpen, i32* toClosed);
void MarkExternalLinkCellsDirty(i32 updateOpen, i32 updateClosed);
void RunAutoOpenNames();

// A new workbook: the default template when the templates folder has one,
// else the options' number of empty worksheets.
i32 NewWorkbook();
i32 OpenDefaultTemplate();
i32 OpenTemplateAsNewBook(const char16_t* path);
