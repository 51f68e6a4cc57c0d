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

// The paper of a print job as the print dialog hands it on: the fields
// dmFields names are set.  A paper code the printer does not know is used
// at the size dmPaperWidth and dmPaperLength give (tenths of a millimetre,
// the portrait width and length); without them it is Letter.  Landscape
// turns the page: its width is the paper's length.
constexpr DWORD DM_ORIENTATION = 0x00000001;
constexpr DWORD DM_PAPERSIZE = 0x00000002;
constexpr DWORD DM_PAPERLENGTH = 0x00000004;
constexpr DWORD DM_PAPERWIDTH = 0x00000008;
constexpr short DMORIENT_PORTRAIT = 1;
constexpr short DMORIENT_LANDSCAPE = 2;
struct DEVMODEW {
    WORD dmSize;
    DWORD dmFields;
    short dmOrientation;
    short dmPaperSize;
    short dmPaperLength;
    short dmPaperWidth;
};

// A printer context for the paper, writing to the PDF at a device path.
HDC PlatformCreatePrinter(short paper, LPCWSTR pdfPath);
// The same for the paper and orientation of mode (portrait Letter when
// null).
HDC PlatformCreatePrinterFor(const DEVMODEW* mode, LPCWSTR pdfPath);
// The unprintable border of the layer's printer, in printer pixels.
constexpr int kPrinterBorder = 75;

// The pages the printer context's document has written so far.
int PrintJobPageCount(HDC dc);
// Drops the printer context's job (DeleteDC calls it): a document never
// ended leaves no partial file behind.
void PlatformForgetPrintJob(HDC dc);
