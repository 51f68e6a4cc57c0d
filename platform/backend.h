// The display behind the window system: the device screen (one 32-bit
// framebuffer that the GDI paints into) and a back end that shows it and
// delivers input.  Two back ends exist:
//   - SDL: one resizable desktop window showing the framebuffer at an
//     integer zoom, with input from SDL;
//   - headless: no display; input is injected and the screen is read back as
//     PNG by the test hooks.
// The program uses SDL when a display is available, headless otherwise or
// when GM_HEADLESS=1 is set in the environment (PlatformRunsHeadless of
// platform/sysinfo.h decides; once a display runs, it answers for it).
#pragma once

#include "platform/gdi_internal.h"
#include "platform/wintypes.h"

// A back end is a table of entry points, chosen once at start-up.
struct PlatformBackend {
    const char* name;
    // Opens the display for a framebuffer of the given size, shown at the
    // given integer zoom (0: as the display's density suggests); 1 on success.
    int (*open)(i32 width, i32 height, i32 zoom);
    void (*close)();
    // Sleeps until input arrives, the loop is woken or timeoutMs passes (-1:
    // no limit), then hands pending input to the window system.
    void (*wait)(i32 timeoutMs);
    // Any thread: makes a sleeping wait return.
    void (*wake)();
    // Hands pending input to the window system without sleeping.
    void (*pump)();
    // Shows the given framebuffer rectangle on the display.
    void (*present)(const RECT& rect);
    void (*setTitle)(const char* utf8);
};

extern const PlatformBackend kSdlBackend;
extern const PlatformBackend kHeadlessBackend;

constexpr i32 kDefaultScreenWidth = 1024;
constexpr i32 kDefaultScreenHeight = 768;

// Starts the display if it is not running yet, choosing the back end by the
// rule above; the screen size and zoom come from GM_SCREEN=WxH and GM_ZOOM=N
// when set, else 1024x768 at the zoom that suits the display's density.  Returns 1 when a display is running.
int PlatformEnsureDisplay();
// Starts a given back end (tests); closes a running one first.
int PlatformStartDisplay(const PlatformBackend* backend, i32 width, i32 height, i32 zoom);
void PlatformStopDisplay();
const PlatformBackend* PlatformCurrentBackend();
bool PlatformIsHeadless();
// The screen; null before the display starts.
GdiSurface* PlatformScreen();
// Changes the screen size (the desktop window was resized); the windows
// that cover the screen follow.
void PlatformResizeScreen(i32 width, i32 height);

// Records that a screen area changed; PlatformPresent shows what changed.
void PlatformScreenChanged(const RECT& rect);
void PlatformPresent();
// Any thread: wakes the loop's wait.
void PlatformWakeLoop();
// The loop's wait and poll, through the current back end.
void PlatformWaitEvents(i32 timeoutMs);
// How many waits the loop has begun: a test sees a wait that sleeps take one
// or a few, where one that polls takes one for every turn.
u64 PlatformWaitCount();
void PlatformPumpEvents();
void PlatformSetScreenTitle(const char16_t* title);
