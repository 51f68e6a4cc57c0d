// The status bar ("msctls_statusbar32"): a strip along the bottom of its
// parent with up to 256 parts, each given by its right edge (-1: to the end).
// It keeps itself at the bottom of the parent, one text line high, whenever
// it is sized.  A double tap tells the parent NM_DBLCLK, a right click
// NM_RCLICK (WM_NOTIFY with an NMMOUSE naming the part).
#pragma once

#include "platform/control.h"

constexpr char16_t STATUSCLASSNAMEW[] = u"msctls_statusbar32";

constexpr UINT SB_SETPARTS = WM_USER + 4;
constexpr UINT SB_GETPARTS = WM_USER + 6;
constexpr UINT SB_SIMPLE = WM_USER + 9;
constexpr UINT SB_GETRECT = WM_USER + 10;
constexpr UINT SB_SETTEXTW = WM_USER + 11;
constexpr UINT SB_GETTEXTLENGTHW = WM_USER + 12;
constexpr UINT SB_GETTEXTW = WM_USER + 13;
constexpr UINT SB_SETTEXT = SB_SETTEXTW;
constexpr UINT SB_GETTEXT = SB_GETTEXTW;

constexpr UINT SBT_NOBORDERS = 0x0100;
constexpr UINT SBT_POPOUT = 0x0200;

struct NMMOUSE {
    NMHDR hdr;
    DWORD_PTR dwItemSpec;
    DWORD_PTR dwItemData;
    POINT pt;
    LPARAM dwHitInfo;
};
