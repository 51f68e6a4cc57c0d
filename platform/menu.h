// Menus: menu bars and popup menus as records of items (text with "&"
// mnemonics and a "\t" accelerator column, command id, check mark, grey
// state, owner-drawn data, submenu, column break), changed by command or by
// position, and popup menus tracked at a point.
//
// Handles stay the same for the life of a menu, so a submenu handle from
// GetSubMenu can be compared with the wParam of WM_INITMENUPOPUP.  By
// command, a call looks through the submenus too.  Destroying a menu (or
// deleting an item) destroys its submenus; a destroyed handle is refused.
//
// TrackPopupMenu is modal: the owner gets WM_INITMENUPOPUP for every popup
// before it shows (the tracked menu, and each submenu as it opens), owner-
// drawn items are measured and drawn by the owner (ODT_MENU), and the choice
// is returned (TPM_RETURNCMD) or sent as WM_COMMAND.  It is a modal
// interaction of the test hooks: a scripted answer of kind kModalPopupMenu
// gives the command chosen (0: dismissed); a command that is greyed, or not
// in the menu, chooses nothing.
#pragma once

#include "platform/gdi.h"
#include "platform/window.h"

struct MenuObject;
using HMENU = MenuObject*;

constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_BITMAP = 0x0004;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_MENUBARBREAK = 0x0020;
constexpr UINT MF_MENUBREAK = 0x0040;
constexpr UINT MF_HILITE = 0x0080;
constexpr UINT MF_OWNERDRAW = 0x0100;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_SEPARATOR = 0x0800;

constexpr UINT MFT_STRING = 0x0000;
constexpr UINT MFT_MENUBREAK = 0x0040;
constexpr UINT MFT_OWNERDRAW = 0x0100;
constexpr UINT MFT_SEPARATOR = 0x0800;
constexpr UINT MFS_ENABLED = 0x0000;
constexpr UINT MFS_GRAYED = 0x0003;
constexpr UINT MFS_DISABLED = MFS_GRAYED;
constexpr UINT MFS_CHECKED = 0x0008;

constexpr UINT MIIM_STATE = 0x0001;
constexpr UINT MIIM_ID = 0x0002;
constexpr UINT MIIM_SUBMENU = 0x0004;
constexpr UINT MIIM_TYPE = 0x0010;
constexpr UINT MIIM_DATA = 0x0020;
constexpr UINT MIIM_STRING = 0x0040;
constexpr UINT MIIM_FTYPE = 0x0100;

constexpr UINT TPM_LEFTBUTTON = 0x0000;
constexpr UINT TPM_LEFTALIGN = 0x0000;
constexpr UINT TPM_CENTERALIGN = 0x0004;
constexpr UINT TPM_RIGHTALIGN = 0x0008;
constexpr UINT TPM_TOPALIGN = 0x0000;
constexpr UINT TPM_VCENTERALIGN = 0x0010;
constexpr UINT TPM_BOTTOMALIGN = 0x0020;
constexpr UINT TPM_NONOTIFY = 0x0080;
constexpr UINT TPM_RETURNCMD = 0x0100;

struct MENUITEMINFOW {
    UINT cbSize;
    UINT fMask;
    UINT fType;
    UINT fState;
    UINT wID;
    HMENU hSubMenu;
    HBITMAP hbmpChecked;
    HBITMAP hbmpUnchecked;
    ULONG_PTR dwItemData;
    LPWSTR dwTypeData;
    UINT cch;
    HBITMAP hbmpItem;
};

HMENU CreateMenu();
HMENU CreatePopupMenu();
BOOL DestroyMenu(HMENU menu);
BOOL IsMenu(HMENU menu);
// idOrPopup is the command id, or the submenu with MF_POPUP; item is the
// text, or the item data with MF_OWNERDRAW.
BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR idOrPopup, LPCWSTR item);
BOOL InsertMenuW(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCWSTR item);
BOOL ModifyMenuW(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCWSTR item);
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);
HMENU GetSubMenu(HMENU menu, int position);
int GetMenuItemCount(HMENU menu);
UINT GetMenuItemID(HMENU menu, int position);
// The item's MF_ state bits; -1 (as UINT) when there is no such item.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
int GetMenuStringW(HMENU menu, UINT item, LPWSTR text, int max, UINT flags);
// Both return the previous state, or -1 when there is no such item.
BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable);
DWORD CheckMenuItem(HMENU menu, UINT item, UINT check);
BOOL SetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFOW* info);
BOOL GetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, MENUITEMINFOW* info);
BOOL InsertMenuItemW(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFOW* info);
// The menu bar of a window is shown by its command bar; this asks the bar
// that shows the menu to redraw it.
BOOL DrawMenuBar(HWND hwnd);
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, const RECT* rect);

// Menu resources: a tree of items registered under a number.
struct MenuTemplateItem {
    UINT flags; // MF_ flags; MF_POPUP items have children
    UINT id;
    const char16_t* text;
    const MenuTemplateItem* children;
    int childCount;
};
BOOL PlatformRegisterMenuTemplate(int id, const MenuTemplateItem* items, int count);
HMENU LoadMenuW(HINSTANCE instance, LPCWSTR name);
// Called by DrawMenuBar: the command bar that shows a window's menu
// registers how it is redrawn.
void PlatformSetMenuBarRedraw(void (*redraw)(HWND hwnd));
// The menu keyboard interface of a top-level window's menu bar, as the
// command bar provides it (WM_SYSCOMMAND SC_KEYMENU in DefWindowProcW).
void PlatformSetMenuBarKeys(BOOL (*keys)(HWND topLevel, char16_t mnemonic));
