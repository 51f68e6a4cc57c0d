// PDF export of a workbook: the options dialog, and the writer of a PDF 1.7
// document whose pages are the sheets cut to their paper, with the cells'
// fills, borders and texts (real text in embedded font subsets), the
// pictures and the charts placed on the sheets.
//
// Object numbers, with P pages, N images and F fonts:
//   1                      the catalog
//   2                      the page tree
//   3 + 2k, 4 + 2k         page k (0-based over the document), its content
//   3 + 2P + j             image j: the pictures in store order, then the
//                          charts in sheet and object order
//   3 + 2P + N + 5f ..     font f (pdffonts.h), five objects
// Objects are written in ascending number.  A page's content is built,
// compressed and written before the next page is started, so memory holds
// one page at a time; the fonts follow the pages because their subsets are
// known only when every page is written.
#pragma once

#include "foundation/area.h"
#include "formats/registry.h"
#include "grid/pagedivision.h"
#include "platform/gdi.h"

struct DrawingObject;

struct PdfExportOptions {
    u32 scope; // PrintScopeSelection, PrintScopeActiveSheet or PrintScopeWorkbook
};
// The choice the options dialog starts with: the last one made in this run.
extern PdfExportOptions PdfOptions;

// Writes the document; never replaces an existing file with a partial one.
// 0 with *messageId (FormatMessageCannotOpenOutput) when it was not written.
i32 WritePdfDocument(i32 book, const char16_t* fileName, const PdfExportOptions* options, i32* messageId);
// Asks what to export, then writes; 0 when cancelled (no message) or failed.
i32 ExportPdfFile(i32 book, const char16_t* fileName, i32* messageId);
// The file-format row's writer.
FormatResult WritePdfWorkbook(i32 book, const char16_t* path, u32 fileType);
INT_PTR PdfOptionsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
