// The clipboard, held in this process.
//
// Data blocks are local memory blocks (LocalAlloc); SetClipboardData takes
// the block over and EmptyClipboard frees it.  A format set with no data
// still counts as available (its data reads as null).  Registered format
// names map to the same id every time, ignoring case.  No format is made
// from another: what was set is what can be read.
//
// Unicode text is bridged to the desktop through a hook the display back end
// registers: our CF_UNICODETEXT is written to the desktop when the clipboard
// is closed after a change, and text that another program put on the desktop
// replaces our contents (as another program's copy does on the device) the
// next time the clipboard is opened or asked for a format.
#pragma once

#include <string>

#include "platform/wintypes.h"

constexpr UINT CF_TEXT = 1;
constexpr UINT CF_BITMAP = 2;
constexpr UINT CF_METAFILEPICT = 3;
constexpr UINT CF_OEMTEXT = 7;
constexpr UINT CF_DIB = 8;
constexpr UINT CF_PALETTE = 9;
constexpr UINT CF_UNICODETEXT = 13;
constexpr UINT CF_ENHMETAFILE = 14;
constexpr UINT CF_LOCALE = 16;

// Local memory blocks: a pointer to the data itself (LMEM_FIXED is the only
// kind); LocalSize answers the size asked for.
using HLOCAL = void*;
using HGLOBAL = void*;
constexpr UINT LMEM_FIXED = 0;
constexpr UINT LMEM_ZEROINIT = 0x40;
constexpr UINT LPTR = LMEM_FIXED | LMEM_ZEROINIT;
HLOCAL LocalAlloc(UINT flags, size_t bytes);
HLOCAL LocalFree(HLOCAL block); // null on success
size_t LocalSize(HLOCAL block);

// Fails when another window holds the clipboard open.
BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
// Frees every block and makes the opener the owner.
BOOL EmptyClipboard();
// While open: replaces the format's data (null data is allowed and still
// offers the format).  Returns the data, or null on failure.  A CF_BITMAP
// value is a bitmap handle, released through the hook below.
void* SetClipboardData(UINT format, void* data);
// While open: the format's data, or null.
void* GetClipboardData(UINT format);
BOOL IsClipboardFormatAvailable(UINT format);
// Formats from 0xC000 on; 0 for an empty or null name.
UINT RegisterClipboardFormatW(LPCWSTR name);
int GetClipboardFormatNameW(UINT format, LPWSTR name, int capacity);
// The formats in the order they were set; 0 after the last.
UINT EnumClipboardFormats(UINT format);
int CountClipboardFormats();
HWND GetClipboardOwner();
// Counts every change of the contents.
DWORD GetClipboardSequenceNumber();

// The display back end's bridge to the desktop clipboard (UTF-8 text).
struct ClipboardBridge {
    void* context;
    // Puts our text on the desktop clipboard ("" when we hold no text).
    void (*writeText)(void* context, const char* utf8);
    // 1 with the desktop's current text (empty when it holds none), 0 when
    // the desktop cannot be read just now.
    int (*readText)(void* context, std::string* utf8);
};
// Registers the bridge (null removes it); the bridge is copied.
void PlatformSetClipboardBridge(const ClipboardBridge* bridge);
// The GDI releases bitmaps it handed to the clipboard with this function.
void PlatformSetClipboardBitmapRelease(void (*release)(void* bitmap));

// Test hooks standing for another program: it empties the clipboard and
// puts one block of the given bytes under a format (none for format 0).
void PlatformClipboardForeignReplace(UINT format, const void* bytes, size_t size);
// Empties everything and forgets the registered names (between tests).
void PlatformResetClipboard();
