// Accelerator table 50 of the main window.
#pragma once

#include "platform/keyboard.h"

constexpr int kMainAccelerators = 50;
constexpr ACCEL kMainAcceleratorEntries[] = {
    {FALT | FVIRTKEY, VK_OEM_PLUS, 389},                                        // Alt+"=": AutoSum
    {FCONTROL | FVIRTKEY, VK_INSERT, 132},                                      // Ctrl+Insert: Copy
    {FSHIFT | FVIRTKEY, VK_INSERT, 133},                                        // Shift+Insert: Paste
    {FALT | FVIRTKEY, VK_PRIOR, 491},                                           // Alt+PageUp: a page left
    {FALT | FSHIFT | FVIRTKEY, VK_PRIOR, 491}, {FALT | FVIRTKEY, VK_NEXT, 492}, // Alt+PageDown: a page right
    {FALT | FSHIFT | FVIRTKEY, VK_NEXT, 492},
};
