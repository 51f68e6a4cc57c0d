// Keys the program types itself: keybd_event and PostKeybdMessage put them
// on the same input path as keys from the desktop (platform/input.h), so
// they come back as key and character messages as if typed.  They are
// declared with the other key calls in keyboard.h.
#include "platform/input.h"
#include "platform/keyboard.h"
#include "platform/window.h"

void keybd_event(BYTE vk, BYTE scan, DWORD flags, ULONG_PTR) {
    InputKey(vk, scan != 0 ? scan : KeyboardScanOf(vk), (flags & KEYEVENTF_KEYUP) == 0, false,
             (flags & KEYEVENTF_EXTENDEDKEY) != 0);
}

BOOL PostKeybdMessage(HWND hwnd, UINT vk, UINT keyStateFlags, UINT count, const UINT*, const UINT* characters) {
    if (count == 0) {
        if (vk == 0) return FALSE;
        InputKey(vk, KeyboardScanOf(vk), (keyStateFlags & KeyStateDownFlag) != 0, false, false);
        return TRUE;
    }
    if (characters == nullptr) return FALSE;
    HWND target = hwnd;
    if (target == nullptr || target == reinterpret_cast<HWND>(intptr_t(-1))) target = GetFocus();
    if (target == nullptr) return FALSE;
    for (UINT i = 0; i < count; i++) PostMessageW(target, WM_CHAR, WPARAM(characters[i] & 0xFFFF), 1);
    return TRUE;
}
