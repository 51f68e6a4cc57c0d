// Shared text helpers of the text functions.
#pragma once

#include "platform/wintypes.h"

// The system's ANSI code page, the default of text streams and files.
UINT GetAnsiCodePage();
