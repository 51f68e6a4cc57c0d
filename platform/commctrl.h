// The common controls: initialisation, and the headers of the controls the
// program uses (up-down, status bar, property sheets).  InitCommonControlsEx
// registers every class whatever the flags ask, since the device has them
// all.
#pragma once

#include "platform/control.h"
#include "platform/propsheet.h"
#include "platform/statusbar.h"
#include "platform/updown.h"

constexpr DWORD ICC_UPDOWN_CLASS = 0x00000010;
constexpr DWORD ICC_BAR_CLASSES = 0x00000004;
constexpr DWORD ICC_COOL_CLASSES = 0x00000400;

struct INITCOMMONCONTROLSEX {
    DWORD dwSize;
    DWORD dwICC;
};

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* init);
