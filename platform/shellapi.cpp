// The shell's notices.  The out-of-memory notice is logged for the test
// hooks; with a display it is a message box, headless it goes to standard
// error (a box there would need a scripted answer the failing code path
// cannot expect).
#include "platform/shellapi.h"

#include <cstdio>

#include "platform/backend.h"
#include "platform/msgbox.h"
#include "platform/testhooks.h"
#include "platform/uitext.h"

void SHShowOutOfMemory(HWND owner, UINT flags) {
    TestLog(kLogOutOfMemory, owner, u"Out of memory", nullptr, flags, 0, true);
    if (PlatformIsHeadless()) {
        fputs("Gridmoor: out of memory\n", stderr);
        return;
    }
    MessageBoxW(owner, PlatformText(u"There is not enough memory to complete this operation."), u"Gridmoor",
                MB_OK | MB_ICONEXCLAMATION);
}
