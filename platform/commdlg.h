// The common dialogs of our own: open and save a file (a folder list, the
// name, the type from a double-NUL filter list) over device paths, and the
// print dialog (range, copies, the PDF file the printer writes).
//
// Each is a modal interaction of the test hooks.  A file dialog takes an
// answer of kind kModalOpenFile or kModalSaveFile: result non-zero with the
// path in text and the filter index (1-based; 0 keeps the caller's) in
// index, or result 0 for Cancel.  The print dialog takes kModalPrint:
// result non-zero, the PDF path in text, the range in index (PD_ALLPAGES
// bits), and optionally a PrintAnswer in actions for margins and copies.
#pragma once

#include <string>

#include "platform/gdi.h"
#include "platform/window.h"

struct OPENFILENAMEW {
    DWORD lStructSize;
    HWND hwndOwner;
    HINSTANCE hInstance;
    LPCWSTR lpstrFilter; // pairs of description and pattern, ending in a double NUL
    LPWSTR lpstrCustomFilter;
    DWORD nMaxCustFilter;
    DWORD nFilterIndex; // 1-based; 0 means the first
    LPWSTR lpstrFile;
    DWORD nMaxFile;
    LPWSTR lpstrFileTitle;
    DWORD nMaxFileTitle;
    LPCWSTR lpstrInitialDir;
    LPCWSTR lpstrTitle;
    DWORD Flags;
    WORD nFileOffset;
    WORD nFileExtension;
    LPCWSTR lpstrDefExt;
    LPARAM lCustData;
    void* lpfnHook;
    LPCWSTR lpTemplateName;
};

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;

constexpr DWORD FNERR_INVALIDFILENAME = 0x3002;
constexpr DWORD FNERR_BUFFERTOOSMALL = 0x3003;

// FALSE on Cancel, or when the answer does not fit or does not exist as the
// flags require (CommDlgExtendedError tells which).
BOOL GetOpenFileNameW(OPENFILENAMEW* ofn);
BOOL GetSaveFileNameW(OPENFILENAMEW* ofn);
DWORD CommDlgExtendedError();
// A name typed into a file dialog as a device path: one starting with "/"
// (or "~/") is a host path, other slashes separate folders, and a relative
// name is taken from the folder.
std::u16string FileDialogTypedPath(const std::u16string& folder, const std::u16string& typed);
// The folder a file dialog opens in: that of the path in lpstrFile, else
// lpstrInitialDir, else the folder of the last file chosen in this run, else
// the documents folder; each only when it exists.
std::u16string FileDialogStartFolder(const OPENFILENAMEW* ofn);
// The user's documents folder as a device path ("\\" when unknown).
std::u16string DocumentsFolder();

// The print dialog's record: the range chosen in the low two bits of
// dwFlags, the printer context, and the margins.  hDevMode, when not null,
// points to the caller's DEVMODEW (platform/print.h): the paper and the
// orientation the printer context is made for.
struct PRINTDLGW {
    DWORD cbStruct;
    HWND hwndOwner;
    HDC hdc;
    void* hDevMode;
    void* hDevNames;
    DWORD dwFlags;
    RECT rcMinMargin;
    RECT rcMargin;
    HINSTANCE hinst;
    LPARAM lCustData;
    void* lpfnPrintHook;
    void* lpfnSetupHook;
    // The pages the active sheet prints on, shown under the choices (0
    // shows nothing).
    int nPages;
};

constexpr DWORD PD_SELECTALLPAGES = 0x00000001;
constexpr DWORD PD_SELECTSELECTION = 0x00000002;
constexpr DWORD PD_SELECTMASK = 0x00000003;
// Margins in thousandths of an inch (else hundredths of a millimetre).
constexpr DWORD PD_INTHOUSANDTHSOFINCHES = 0x00200000;

struct PrintAnswer {
    RECT margins; // thousandths of an inch
    int copies;
    short paper; // DMPAPER_LETTER or DMPAPER_A4; 0: from the locale
};

BOOL PrintDlgW(PRINTDLGW* pd);
