// Property sheets and wizards: a modal dialog showing one page (a child
// dialog from a template) at a time, with tabs and OK/Cancel, or, as a
// wizard, Back/Next/Finish/Cancel.
//
// Pages are created the first time they are shown; a page never shown gets
// no message at all.  A page's WM_INITDIALOG lParam is its page record (the
// caller's lParam is in it).  Changing pages sends PSN_KILLACTIVE to the
// page being left (a non-zero DWL_MSGRESULT keeps it), then PSN_SETACTIVE to
// the page shown.  OK sends PSN_KILLACTIVE to the current page (a veto keeps
// the sheet open) and PSN_APPLY to every created page; Cancel sends
// PSN_QUERYCANCEL (a veto keeps it open) and PSN_RESET.  In a wizard, Back
// and Next send PSN_WIZBACK and PSN_WIZNEXT first (-1 stays on the page),
// and Finish PSN_WIZFINISH (non-zero stays).  PropertySheetW answers 1 for
// OK or Finish, 0 when cancelled, -1 when it cannot run; the start page is
// clamped to the pages there are.  A sheet is a modal interaction of kind
// kModalPropertySheet (DialogScript actions, kDlgPage to change page).
#pragma once

#include "platform/dialog.h"

constexpr DWORD PSP_DEFAULT = 0x0000;
constexpr DWORD PSP_DLGINDIRECT = 0x0001;
constexpr DWORD PSP_USETITLE = 0x0008;

constexpr DWORD PSH_PROPTITLE = 0x0001;
constexpr DWORD PSH_PROPSHEETPAGE = 0x0008;
constexpr DWORD PSH_WIZARD = 0x0020;
constexpr DWORD PSH_NOAPPLYNOW = 0x0080;

struct PROPSHEETPAGEW {
    DWORD dwSize;
    DWORD dwFlags;
    HINSTANCE hInstance;
    LPCWSTR pszTemplate;          // a template number, as MAKEINTRESOURCEW makes it
    const DlgTemplate* pResource; // with PSP_DLGINDIRECT
    void* hIcon;
    LPCWSTR pszTitle;
    DLGPROC pfnDlgProc;
    LPARAM lParam;
    void* pfnCallback;
    UINT* pcRefParent;
};

struct PROPSHEETHEADERW {
    DWORD dwSize;
    DWORD dwFlags;
    HWND hwndParent;
    HINSTANCE hInstance;
    void* hIcon;
    LPCWSTR pszCaption;
    UINT nPages;
    UINT nStartPage;
    const PROPSHEETPAGEW* ppsp;
    void* pfnCallback;
};

constexpr UINT PSN_SETACTIVE = UINT(-200);
constexpr UINT PSN_KILLACTIVE = UINT(-201);
constexpr UINT PSN_APPLY = UINT(-202);
constexpr UINT PSN_RESET = UINT(-203);
constexpr UINT PSN_WIZBACK = UINT(-206);
constexpr UINT PSN_WIZNEXT = UINT(-207);
constexpr UINT PSN_WIZFINISH = UINT(-208);
constexpr UINT PSN_QUERYCANCEL = UINT(-209);

struct PSHNOTIFY {
    NMHDR hdr;
    LPARAM lParam;
};

constexpr UINT PSM_SETCURSEL = WM_USER + 101;
constexpr UINT PSM_PRESSBUTTON = WM_USER + 113;
constexpr UINT PSM_SETWIZBUTTONS = WM_USER + 112;
constexpr UINT PSM_GETCURRENTPAGEHWND = WM_USER + 118;

constexpr LPARAM PSWIZB_BACK = 0x1;
constexpr LPARAM PSWIZB_NEXT = 0x2;
constexpr LPARAM PSWIZB_FINISH = 0x4;
constexpr LPARAM PSWIZB_DISABLEDFINISH = 0x8;

constexpr WPARAM PSBTN_BACK = 0;
constexpr WPARAM PSBTN_NEXT = 1;
constexpr WPARAM PSBTN_FINISH = 2;
constexpr WPARAM PSBTN_OK = 3;
constexpr WPARAM PSBTN_CANCEL = 5;

// The ids of the sheet's own buttons.
constexpr int IDC_PS_BACK = 0x3023;
constexpr int IDC_PS_NEXT = 0x3024;
constexpr int IDC_PS_FINISH = 0x3025;

INT_PTR PropertySheetW(const PROPSHEETHEADERW* header);
