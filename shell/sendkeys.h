// Typing a text as keystrokes (the macro statement SendKeys and the macro
// command SEND.KEYS): "+" "^" "%" hold Shift, Ctrl and Alt for the next key,
// "{NAME}" names a key, "~" is Enter, and every other character is the key
// of a British keyboard that types it.
#pragma once

#include "platform/wintypes.h"

// With wait set and another window in front, the keys go to that window as
// key messages; otherwise into the input queue.  A null or empty text does
// nothing.
void SendKeysEmulation(const char16_t* text, i32 wait);
// Shift and Ctrl down as asked, the key down and up, then Ctrl and Shift up.
// alt is accepted and presses nothing.
void SendKeyWithModifiers(u8 key, i32 shift, i32 ctrl, i32 alt, i32 toWindow);
