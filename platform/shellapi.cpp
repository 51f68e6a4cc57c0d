// The shell's notices.
#include "platform/shellapi.h"

#include <cstdio>

void SHShowOutOfMemory(HWND owner, UINT flags) {
    (void)owner, (void)flags;
    fputs("Gridmoor: out of memory\n", stderr);
}
