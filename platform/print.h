// Printing: printer device contexts at 300 dots per inch whose pages become
// the page images of one PDF file.  PrintDlg (platform/commdlg.h) makes the
// context and records the file's path with it; StartDoc begins the job,
// EndPage takes the page's picture, EndDoc writes the file.  The abort
// procedure is called at least once a page; when it answers 0 the job is
// abandoned and nothing is written.
#pragma once

#include "platform/gdi.h"

using ABORTPROC = BOOL (*)(HDC dc, int error);

struct DOCINFOW {
    int cbSize;
    LPCWSTR lpszDocName;
    LPCWSTR lpszOutput; // a device path; overrides the dialog's
    LPCWSTR lpszDatatype;
    DWORD fwType;
};

constexpr int SP_ERROR = -1;
constexpr int SP_APPABORT = -2;

// The paper of the printer: a DMPAPER number.
constexpr short DMPAPER_LETTER = 1;
constexpr short DMPAPER_A4 = 9;

int SetAbortProc(HDC dc, ABORTPROC proc);
// The job number (positive), or SP_ERROR.
int StartDocW(HDC dc, const DOCINFOW* info);
int StartPage(HDC dc);
int EndPage(HDC dc);
int EndDoc(HDC dc);
int AbortDoc(HDC dc);

// A printer context for the paper, writing to the PDF at a device path.
HDC PlatformCreatePrinter(short paper, LPCWSTR pdfPath);
// The unprintable border of the layer's printer, in printer pixels.
constexpr int kPrinterBorder = 75;

// The pages the printer context's document has written so far.
int PrintJobPageCount(HDC dc);
// Drops the printer context's job (DeleteDC calls it): a document never
// ended leaves no partial file behind.
void PlatformForgetPrintJob(HDC dc);
