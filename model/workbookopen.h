// Opening workbook files.  OpenWorkbookFile is the one routine through
// which a file becomes an open workbook: it finds a workbook already open,
// chooses the reader by the file's extension through FileExtensionTable,
// lets the reader fill a new workbook and finishes it in a fixed order
// (macro compilation, calculation, recent files, link update, open macros
// and events).  A failed open leaves OpenWorkbooks as it was.
#pragma once

#include "platform/wintypes.h"

enum : i32 {
    ReaderCsv = 0,
    ReaderPxl = 1,
    ReaderXls = 2,
    ReaderXlt = 3,
    ReaderTxt = 4,
    ReaderPxt = 5,
    ReaderXlsx = 6,
    ReaderXlsm = 7,
    ReaderXltx = 8,
    ReaderXltm = 9,
    ReaderOds = 10,
    ReaderXlsb = 11,
    ReaderKindCount = 12,
};

struct FileExtensionEntry {
    const char16_t* extension;
    u32 fileType;  // set before the reader runs (the probed kinds: their first)
};
extern const FileExtensionEntry FileExtensionTable[ReaderKindCount];

// Globals of the open sequence.
extern i32 CalculationManual;
extern i32 BusyCursorDepth;

// 1 when the workbook is open (also when it already was), 0 when nothing was
// opened.  separator: one character forcing the text reader, or null.
i32 OpenWorkbookFile(const char16_t* path, i32 addToRecent, i32 show, i32 linkAnswerGiven, i32 linkAnswer,
                     const char16_t* separator);
// -1 without a '.' or for an extension not in the table.
i32 DetectReaderKind(const char16_t* path);

struct ExternalBookContext {
    i32 book;    // the workbook of the referring formula
    i32 result;  // the index of the open workbook
};
i32 EnsureExternalBookOpen(ExternalBookContext* context, const char16_t* encodedPath);

void NameFirstSheetFromFile(const char16_t* path);
i32 HasVolatileCells();
void AddRecentFile(const char16_t* path);
void UpdateLinksAfterOpen(i32 linkAnswerGiven, i32 linkAnswer);
void FindExternalLinkCells(i32* toOpen, i32* toClosed);
void MarkExternalLinkCellsDirty(i32 updateOpen, i32 updateClosed);
void RunAutoOpenNames();

void SetBusyCursor(i32 on);
void ScrollSheetTabsToActive();
void RefreshMainWindow();
void InvalidateGridRect();
