// The paints of a running macro's changes, by frame.
#include "macro/runtime/screenpaint.h"

#include "foundation/shellservices.h"
#include "platform/timeclock.h"
#include "platform/window.h"

i32 ScreenUpdatingOff = 0;
u64 MacroScreenPaints = 0;

namespace {

u64 LastMacroPaint = 0;

void Paint(u64 now) {
    // Paints made on demand set this too, so the frame interval restarts from them.
    LastMacroPaint = now;
    ++MacroScreenPaints;
    // Sends WM_PAINT only if some area is invalid; the count rises regardless.
    UpdateWindow(MainWindow);
}

} // namespace

void PaintMacroChangesByFrame() {
    if (ScreenUpdatingOff || MainWindow == nullptr) return;
    const u64 now = GetTickCount64();
    // Integer division makes the interval 16: after a paint at 1000, 1015 skips and 1016 paints.
    if (now - LastMacroPaint >= kMacroPaintIntervalMs) Paint(now);
}

void PaintMacroChangesNow() {
    if (ScreenUpdatingOff || MainWindow == nullptr) return;
    Paint(GetTickCount64());
}
