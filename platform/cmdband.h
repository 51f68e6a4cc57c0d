// Command bands and command bars: the strip at the top of the main window.
//
// The command bands control holds bands in rows; each band is a gripper and
// a child (a command bar, or any window such as the formula bar's edit).
// A band with RBBS_BREAK starts a new row.  Dragging a band by its gripper
// moves it to the place it is dropped: before the band under the point, at
// the end of a row, or into a new last row when dropped below the rows.
// Whenever the height of the control changes, its parent hears
// RBN_HEIGHTCHANGE.  The adornments sit at the right of the first row: a
// close button (WM_CLOSE to the parent), and with CMDBAR_HELP a help button
// (WM_HELP) and with CMDBAR_OK an OK button (WM_COMMAND IDOK).  Each band's
// position, style and width can be read back (RB_GETBANDINFOW and
// CommandBands_GetRestoreInformation).
//
// A command bar holds a menu bar (the popups of a menu, each a text button
// that tracks its popup with TrackPopupMenu on the bar's owner, so the owner
// prepares it with WM_INITMENUPOPUP) and buttons with images from bitmap
// strips.  A tap on a button sends WM_COMMAND with its id to the owner; a
// tap on the arrow of a drop-down button sends TBN_DROPDOWN.  The owner is
// the parent of the command bands (or the bar's own parent).  Holding a
// button for a moment shows its tooltip under it until the tap ends.
#pragma once

#include "platform/control.h"
#include "platform/menu.h"

constexpr char16_t CMDBANDS_CLASSW[] = u"CommandBands";
constexpr char16_t CMDBAR_CLASSW[] = u"CommandBar";

using HIMAGELIST = void*;

// Band styles.
constexpr UINT RBBS_BREAK = 0x0001;
constexpr UINT RBBS_FIXEDSIZE = 0x0002;
constexpr UINT RBBS_CHILDEDGE = 0x0004;
constexpr UINT RBBS_HIDDEN = 0x0008;
constexpr UINT RBBS_GRIPPERALWAYS = 0x0080;
constexpr UINT RBBS_NOGRIPPER = 0x0100;

constexpr UINT RBBIM_STYLE = 0x0001;
constexpr UINT RBBIM_TEXT = 0x0004;
constexpr UINT RBBIM_CHILD = 0x0010;
constexpr UINT RBBIM_CHILDSIZE = 0x0020;
constexpr UINT RBBIM_SIZE = 0x0040;
constexpr UINT RBBIM_ID = 0x0100;
constexpr UINT RBBIM_LPARAM = 0x0400;

struct REBARBANDINFOW {
    UINT cbSize;
    UINT fMask;
    UINT fStyle;
    COLORREF clrFore;
    COLORREF clrBack;
    LPWSTR lpText;
    UINT cch;
    int iImage;
    HWND hwndChild;
    UINT cxMinChild;
    UINT cyMinChild;
    UINT cx;
    HBITMAP hbmBack;
    UINT wID;
    UINT cyChild;
    UINT cyMaxChild;
    UINT cyIntegral;
    UINT cxIdeal;
    LPARAM lParam;
    UINT cxHeader;
};

struct COMMANDBANDSRESTOREINFO {
    UINT cbSize;
    UINT wID;
    UINT fStyle;
    UINT cxRestored;
    BOOL fMaximized;
};

constexpr UINT RB_INSERTBANDW = WM_USER + 10;
constexpr UINT RB_SETBANDINFOW = WM_USER + 11;
constexpr UINT RB_GETBANDCOUNT = WM_USER + 12;
constexpr UINT RB_GETROWCOUNT = WM_USER + 13;
constexpr UINT RB_IDTOINDEX = WM_USER + 16;
constexpr UINT RB_GETBARHEIGHT = WM_USER + 27;
constexpr UINT RB_GETBANDINFOW = WM_USER + 28;
constexpr UINT RB_SHOWBAND = WM_USER + 35;
constexpr UINT RB_MOVEBAND = WM_USER + 39;
constexpr UINT RBN_HEIGHTCHANGE = UINT(-831);

constexpr DWORD CMDBAR_HELP = 0x0001;
constexpr DWORD CMDBAR_OK = 0x0002;

// Buttons.
constexpr BYTE TBSTATE_CHECKED = 0x01;
constexpr BYTE TBSTATE_PRESSED = 0x02;
constexpr BYTE TBSTATE_ENABLED = 0x04;
constexpr BYTE TBSTATE_HIDDEN = 0x08;
constexpr BYTE TBSTYLE_BUTTON = 0x00;
constexpr BYTE TBSTYLE_SEP = 0x01;
constexpr BYTE TBSTYLE_CHECK = 0x02;
constexpr BYTE TBSTYLE_DROPDOWN = 0x08;

struct TBBUTTON {
    int iBitmap;
    int idCommand;
    BYTE fsState;
    BYTE fsStyle;
    BYTE bReserved[6];
    DWORD_PTR dwData;
    INT_PTR iString;
};

struct NMTOOLBARW {
    NMHDR hdr;
    int iItem;
    TBBUTTON tbButton;
    int cchText;
    LPWSTR pszText;
    RECT rcButton;
};

struct TBREPLACEBITMAP {
    HINSTANCE hInstOld;
    UINT_PTR nIDOld;
    HINSTANCE hInstNew;
    UINT_PTR nIDNew;
    int nButtons;
};

constexpr UINT TB_ENABLEBUTTON = WM_USER + 1;
constexpr UINT TB_CHECKBUTTON = WM_USER + 2;
constexpr UINT TB_PRESSBUTTON = WM_USER + 3;
constexpr UINT TB_HIDEBUTTON = WM_USER + 4;
constexpr UINT TB_ISBUTTONENABLED = WM_USER + 9;
constexpr UINT TB_ISBUTTONCHECKED = WM_USER + 10;
constexpr UINT TB_SETSTATE = WM_USER + 17;
constexpr UINT TB_GETSTATE = WM_USER + 18;
constexpr UINT TB_GETBUTTON = WM_USER + 23;
constexpr UINT TB_BUTTONCOUNT = WM_USER + 24;
constexpr UINT TB_COMMANDTOINDEX = WM_USER + 25;
// The images of a strip come from another bitmap: a resource of hInstNew,
// or without an instance the bitmap handle nIDNew, which the bar then owns
// (old strips are named the same way).
constexpr UINT TB_REPLACEBITMAP = WM_USER + 46;
constexpr UINT TB_GETRECT = WM_USER + 51;
constexpr UINT TBN_DROPDOWN = UINT(-710);

// The common controls' standard small colour images (15 of them).
#define HINST_COMMCTRL (reinterpret_cast<HINSTANCE>(static_cast<intptr_t>(-1)))
constexpr int IDB_STD_SMALL_COLOR = 0;
constexpr int STD_CUT = 0, STD_COPY = 1, STD_PASTE = 2, STD_UNDO = 3, STD_FILENEW = 6, STD_FILEOPEN = 7,
              STD_FILESAVE = 8;

HWND CommandBands_Create(HINSTANCE instance, HWND parent, UINT id, DWORD styles, HIMAGELIST images);
// A band without a child gets a new command bar as its child.
BOOL CommandBands_AddBands(HWND bands, HINSTANCE instance, UINT count, const REBARBANDINFOW* info);
HWND CommandBands_GetCommandBar(HWND bands, UINT index);
BOOL CommandBands_AddAdornments(HWND bands, HINSTANCE instance, DWORD flags, const REBARBANDINFOW* info);
UINT CommandBands_Height(HWND bands);
BOOL CommandBands_Show(HWND bands, BOOL show);
BOOL CommandBands_IsVisible(HWND bands);
BOOL CommandBands_GetRestoreInformation(HWND bands, UINT index, COMMANDBANDSRESTOREINFO* info);

HWND CommandBar_Create(HINSTANCE instance, HWND parent, int id);
// The menu resource (or, with a null instance... always a resource number)
// shown as the bar's menu bar at button position button.
BOOL CommandBar_InsertMenubar(HWND bar, HINSTANCE instance, WORD menuId, WORD button);
HMENU CommandBar_GetMenu(HWND bar, WORD button);
BOOL CommandBar_DrawMenuBar(HWND bar, WORD button);
// Adds a strip of images (a bitmap resource, or the standard set with
// HINST_COMMCTRL); returns the index of its first image, -1 on failure.
int CommandBar_AddBitmap(HWND bar, HINSTANCE instance, int bitmapId, int count, int width, int height);
BOOL CommandBar_AddButtons(HWND bar, UINT count, const TBBUTTON* buttons);
// The tooltip texts of the buttons that are not separators, in order.
BOOL CommandBar_AddToolTips(HWND bar, UINT count, const LPCWSTR* tips);
int CommandBar_Height(HWND bar);
BOOL CommandBar_Show(HWND bar, BOOL show);
// The tooltip of a command.
int CommandBar_GetToolTip(HWND bar, int command, LPWSTR text, int max);
