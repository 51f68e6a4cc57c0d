// Keys: virtual-key codes, the key state, character translation and
// accelerator tables.
//
// One layout serves the layer: key positions are those of a U.S. keyboard
// (the scan codes MapVirtualKeyW gives and the keys SDL reports), and the
// characters TranslateMessage makes of injected keys are those of a British
// keyboard, so that a text typed as keys by keybd_event comes back as the
// same characters.  Keys from the desktop carry bit 25 of their key data:
// their printable characters arrive separately from the desktop's own text
// input, in the user's layout, and TranslateMessage makes only the control
// characters (Enter, Tab, Escape, Backspace, Ctrl+letter) of them.
//
// Key data (lParam of key messages): repeat count in bits 0-15, scan code in
// bits 16-23, extended key in bit 24, Alt in bit 29, previous state in bit
// 30, released in bit 31.
#pragma once

#include "platform/messaging.h"
#include "platform/wintypes.h"

constexpr UINT VK_LBUTTON = 0x01;
constexpr UINT VK_BACK = 0x08;
constexpr UINT VK_TAB = 0x09;
constexpr UINT VK_CLEAR = 0x0C;
constexpr UINT VK_RETURN = 0x0D;
constexpr UINT VK_SHIFT = 0x10;
constexpr UINT VK_CONTROL = 0x11;
constexpr UINT VK_MENU = 0x12;
constexpr UINT VK_PAUSE = 0x13;
constexpr UINT VK_CAPITAL = 0x14;
constexpr UINT VK_ESCAPE = 0x1B;
constexpr UINT VK_SPACE = 0x20;
constexpr UINT VK_PRIOR = 0x21;
constexpr UINT VK_NEXT = 0x22;
constexpr UINT VK_END = 0x23;
constexpr UINT VK_HOME = 0x24;
constexpr UINT VK_LEFT = 0x25;
constexpr UINT VK_UP = 0x26;
constexpr UINT VK_RIGHT = 0x27;
constexpr UINT VK_DOWN = 0x28;
constexpr UINT VK_INSERT = 0x2D;
constexpr UINT VK_DELETE = 0x2E;
constexpr UINT VK_HELP = 0x2F;
constexpr UINT VK_NUMPAD0 = 0x60;
constexpr UINT VK_NUMPAD9 = 0x69;
constexpr UINT VK_MULTIPLY = 0x6A;
constexpr UINT VK_ADD = 0x6B;
constexpr UINT VK_SUBTRACT = 0x6D;
constexpr UINT VK_DECIMAL = 0x6E;
constexpr UINT VK_DIVIDE = 0x6F;
constexpr UINT VK_F1 = 0x70;
constexpr UINT VK_F2 = 0x71;
constexpr UINT VK_F3 = 0x72;
constexpr UINT VK_F4 = 0x73;
constexpr UINT VK_F5 = 0x74;
constexpr UINT VK_F6 = 0x75;
constexpr UINT VK_F7 = 0x76;
constexpr UINT VK_F8 = 0x77;
constexpr UINT VK_F9 = 0x78;
constexpr UINT VK_F10 = 0x79;
constexpr UINT VK_F11 = 0x7A;
constexpr UINT VK_F12 = 0x7B;
constexpr UINT VK_F13 = 0x7C;
constexpr UINT VK_F14 = 0x7D;
constexpr UINT VK_F15 = 0x7E;
constexpr UINT VK_NUMLOCK = 0x90;
constexpr UINT VK_SCROLL = 0x91;
constexpr UINT VK_OEM_1 = 0xBA;
constexpr UINT VK_OEM_PLUS = 0xBB;
constexpr UINT VK_OEM_COMMA = 0xBC;
constexpr UINT VK_OEM_MINUS = 0xBD;
constexpr UINT VK_OEM_PERIOD = 0xBE;
constexpr UINT VK_OEM_2 = 0xBF;
constexpr UINT VK_OEM_3 = 0xC0;
constexpr UINT VK_OEM_4 = 0xDB;
constexpr UINT VK_OEM_5 = 0xDC;
constexpr UINT VK_OEM_6 = 0xDD;
constexpr UINT VK_OEM_7 = 0xDE;
constexpr UINT VK_OEM_8 = 0xDF;

constexpr DWORD KEYEVENTF_EXTENDEDKEY = 0x0001;
constexpr DWORD KEYEVENTF_KEYUP = 0x0002;

constexpr UINT MAPVK_VK_TO_VSC = 0;
constexpr UINT MAPVK_VSC_TO_VK = 1;
constexpr UINT MAPVK_VK_TO_CHAR = 2;

// The key-data bit that marks a key whose characters come from text input.
constexpr LPARAM kKeyDataTextFollows = LPARAM(1) << 25;
constexpr LPARAM kKeyDataAlt = LPARAM(1) << 29;
// On the key-up of Alt: no other key went down while it was held.
constexpr LPARAM kKeyDataAltAlone = LPARAM(1) << 26;

// Translates a key-down into WM_CHAR (WM_SYSCHAR with Alt), posted to the
// same window.  Returns TRUE for key messages.
BOOL TranslateMessage(const MSG* msg);
// The state as of the message being handled: bit 15 set while down, bit 0
// the toggle.
i16 GetKeyState(int vk);
// The state now.  Reads pending desktop input first, at most every few
// milliseconds, so that a long computation can poll for Escape cheaply.
i16 GetAsyncKeyState(int vk);
UINT MapVirtualKeyW(UINT code, UINT mapType);
// A key typed into the input queue, as if from the keyboard (this and
// PostKeybdMessage are in keyboard_inject.cpp, above the input path).
void keybd_event(BYTE vk, BYTE scan, DWORD flags, ULONG_PTR extraInfo);
// The device's way of typing characters into a window (the focus window
// for a null or -1 window): each character becomes a WM_CHAR; without
// characters the key goes down (KeyStateDownFlag) or up as keybd_event's.
constexpr UINT KeyStateDownFlag = 0x0080;
BOOL PostKeybdMessage(HWND hwnd, UINT vk, UINT keyStateFlags, UINT count, const UINT* shiftStates,
                      const UINT* characters);

// Accelerator tables.
constexpr BYTE FVIRTKEY = 0x01;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;

struct ACCEL {
    BYTE fVirt;
    WORD key;
    WORD cmd;
};
struct AcceleratorTable;
using HACCEL = AcceleratorTable*;

HACCEL CreateAcceleratorTableW(const ACCEL* entries, int count);
BOOL DestroyAcceleratorTable(HACCEL table);
// The table registered under a resource id (PlatformRegisterAccelerators);
// the resource id is passed as a small integer in place of a name.
HACCEL LoadAcceleratorsW(HINSTANCE instance, LPCWSTR name);
// Makes an accelerator resource known; the entries are copied.
void PlatformRegisterAccelerators(int resourceId, const ACCEL* entries, int count);
// Offers a key message to the table; on a match sends WM_COMMAND with the
// command id (notification 1) to the window and returns 1.
int TranslateAcceleratorW(HWND hwnd, HACCEL table, MSG* msg);

// The window system's side.
// Called for every message retrieved from the queue: keeps GetKeyState's
// view in step with the messages handled.
void KeyboardNoteRetrieved(const MSG& msg);
// The key went down or up now (input of any source).
void KeyboardSetAsyncState(UINT vk, bool down);
// The asynchronous state as it stands, without pumping the display's events
// (the input layer asks while it is handling one of them).
bool KeyboardAsyncDown(UINT vk);
// Both views at once (tests inject a key state this way).
void KeyboardSetState(UINT vk, bool down);
void KeyboardReset();
// The layer's layout: the character of a key, 0 for none.
char16_t KeyboardCharOf(UINT vk, bool shift);
UINT KeyboardScanOf(UINT vk);
