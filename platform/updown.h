// The up-down control ("msctls_updown32"): two arrows that step a position
// within a range, optionally shown in a buddy window's text.
//
// A tap on an arrow first asks the parent with UDN_DELTAPOS (a non-zero
// answer refuses the step), then moves the position (wrapping with
// UDS_WRAP, else stopping at the ends), writes it into the buddy with
// UDS_SETBUDDYINT, and sends WM_VSCROLL (WM_HSCROLL with UDS_HORZ) with
// SB_THUMBPOSITION and the position in the high word.  With a buddy the
// position is read from the buddy's text first, so a typed number is where
// the step starts.  The range may be negative, and lower may exceed upper
// (the arrows then count the other way).  With UDS_ARROWKEYS, Up and Down
// typed into the buddy step the control as its arrows do.
#pragma once

#include "platform/control.h"

constexpr char16_t UPDOWN_CLASSW[] = u"msctls_updown32";

constexpr DWORD UDS_WRAP = 0x0001;
constexpr DWORD UDS_SETBUDDYINT = 0x0002;
constexpr DWORD UDS_ALIGNRIGHT = 0x0004;
constexpr DWORD UDS_ALIGNLEFT = 0x0008;
constexpr DWORD UDS_AUTOBUDDY = 0x0010;
constexpr DWORD UDS_ARROWKEYS = 0x0020;
constexpr DWORD UDS_HORZ = 0x0040;
constexpr DWORD UDS_NOTHOUSANDS = 0x0080;

constexpr UINT UDM_SETRANGE = WM_USER + 101; // lParam: MAKELONG(upper, lower)
constexpr UINT UDM_GETRANGE = WM_USER + 102;
constexpr UINT UDM_SETPOS = WM_USER + 103;
constexpr UINT UDM_GETPOS = WM_USER + 104;
constexpr UINT UDM_SETBUDDY = WM_USER + 105;
constexpr UINT UDM_GETBUDDY = WM_USER + 106;
constexpr UINT UDM_SETRANGE32 = WM_USER + 111;
constexpr UINT UDM_GETRANGE32 = WM_USER + 112;
constexpr UINT UDM_SETPOS32 = WM_USER + 113;
constexpr UINT UDM_GETPOS32 = WM_USER + 114;

constexpr UINT UDN_DELTAPOS = UINT(-722);

struct NMUPDOWN {
    NMHDR hdr;
    int iPos;
    int iDelta;
};
