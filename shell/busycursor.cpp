// The nesting count of the wait cursor.
#include "shell/busycursor.h"

#include "foundation/shellservices.h"
#include "platform/window.h"

i32 BusyCursorDepth = 0;

void SetBusyCursor(i32 on) {
    if (on) {
        ++BusyCursorDepth;
        SetCursor(LoadCursorW(nullptr, IDC_WAIT));
        return;
    }
    if (--BusyCursorDepth > 0) return;
    BusyCursorDepth = 0;
    SetCursor(nullptr);
    if (MainWindow != nullptr) InvalidateRect(MainWindow, nullptr, TRUE);
}
