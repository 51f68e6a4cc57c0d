// The screen and the choice of back end.  The screen surface belongs here;
// the GDI paints into it through the contexts the window system makes.
#include "platform/backend.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "platform/sysinfo.h"
#include "platform/utf8.h"
#include "platform/window_internal.h"

// Read by other threads when they wake the loop.
static std::atomic<const PlatformBackend*> current{nullptr};
// Holds live pixels while screenReady is true; otherwise it is an empty shell that PlatformScreen
// hides behind null.
static GdiSurface screen{};
static bool screenReady = false;
// Bounding box of everything waiting to be shown; an empty rectangle means there is nothing to
// present.
static RECT changed{0, 0, 0, 0};
static std::atomic<u64> waits{0};

// Accepts 1 to 99999. Trailing text is ignored, so "2x" gives 2, while "0", "-1" and "abc" give
// the fallback.
static i32 EnvInt(const char* name, i32 fallback) {
    const char* v = getenv(name);
    if (v == nullptr || *v == 0) return fallback;
    char* end = nullptr;
    long n = strtol(v, &end, 10);
    return (end != v && n > 0 && n < 100000) ? i32(n) : fallback;
}

// The surface exists and the GDI knows it before open runs; a failed open undoes both steps,
// leaving no display running.
int PlatformStartDisplay(const PlatformBackend* backend, i32 width, i32 height, i32 zoom) {
    PlatformStopDisplay();
    // One bad dimension replaces both: 800x0 becomes 1024x768.
    if (width <= 0 || height <= 0) width = kDefaultScreenWidth, height = kDefaultScreenHeight;
    if (!GdiSurfaceInit(&screen, width, height)) return 0;
    screenReady = true;
    GdiSetScreenSurface(&screen);
    if (!backend->open(width, height, zoom)) {
        GdiSetScreenSurface(nullptr);
        GdiSurfaceFree(&screen);
        screenReady = false;
        return 0;
    }
    // Published after open succeeds, so a thread calling PlatformWakeLoop can't reach a back end
    // that failed to open.
    current = backend;
    changed = RECT{0, 0, width, height};
    // The system metrics and the other services follow the display we got.
    PlatformSetScreenSize(width, height);
    PlatformSetHeadless(backend == &kHeadlessBackend ? 1 : 0);
    return 1;
}

// May be called with nothing running. The back end closes before the framebuffer it shows is
// freed.
void PlatformStopDisplay() {
    if (const PlatformBackend* b = current.load()) {
        b->close();
        PlatformSetHeadless(-1);
    }
    current = nullptr;
    if (screenReady) {
        GdiSetScreenSurface(nullptr);
        GdiSurfaceFree(&screen);
        screenReady = false;
    }
}

int PlatformEnsureDisplay() {
    if (current != nullptr) return 1;
    i32 width = kDefaultScreenWidth, height = kDefaultScreenHeight;
    if (const char* size = getenv("GM_SCREEN")) {
        int w = 0, h = 0;
        // Both numbers must pass or neither is used: "800x600" is taken, while "800" or
        // "800x10000" keeps the default size.
        if (sscanf(size, "%dx%d", &w, &h) == 2 && w > 0 && h > 0 && w < 10000 && h < 10000) width = w, height = h;
    }
    i32 zoom = EnvInt("GM_ZOOM", 0);
    // A failed SDL start cleans up after itself, so falling through to the headless back end
    // begins from a stopped state.
    if (!PlatformRunsHeadless() && PlatformStartDisplay(&kSdlBackend, width, height, zoom)) return 1;
    return PlatformStartDisplay(&kHeadlessBackend, width, height, zoom);
}

const PlatformBackend* PlatformCurrentBackend() { return current.load(); }
bool PlatformIsHeadless() {
    const PlatformBackend* b = current.load();
    return b == nullptr || b == &kHeadlessBackend;
}
GdiSurface* PlatformScreen() { return screenReady ? &screen : nullptr; }

// An unchanged size stops here, without repainting or telling the windows. If the surface can't be
// resized, the metrics and windows keep the old size.
void PlatformResizeScreen(i32 width, i32 height) {
    if (!screenReady || width <= 0 || height <= 0) return;
    if (width == screen.width && height == screen.height) return;
    if (!GdiSurfaceResize(&screen, width, height)) return;
    GdiSetScreenSurface(&screen);
    PlatformSetScreenSize(width, height);
    changed = RECT{0, 0, width, height};
    WindowScreenResized();
}

// Grows one box instead of keeping a list: {0,0,10,10} and {90,90,100,100} become {0,0,100,100}.
// Clipping waits until PlatformPresent.
void PlatformScreenChanged(const RECT& r) {
    if (RectEmpty(r)) return;
    if (RectEmpty(changed)) {
        changed = r;
        return;
    }
    if (r.left < changed.left) changed.left = r.left;
    if (r.top < changed.top) changed.top = r.top;
    if (r.right > changed.right) changed.right = r.right;
    if (r.bottom > changed.bottom) changed.bottom = r.bottom;
}

void PlatformPresent() {
    const PlatformBackend* b = current.load();
    if (b == nullptr || RectEmpty(changed)) return;
    RECT r;
    // Recorded areas may reach past the screen edge, so the back end gets the clipped part. The
    // record is cleared even when nothing remains after clipping.
    if (RectIntersect(changed, RECT{0, 0, screen.width, screen.height}, &r)) b->present(r);
    changed = RECT{0, 0, 0, 0};
}

void PlatformWakeLoop() {
    if (const PlatformBackend* b = current.load()) b->wake();
}

void PlatformWaitEvents(i32 timeoutMs) {
    waits.fetch_add(1, std::memory_order_relaxed);
    if (const PlatformBackend* b = current.load()) b->wait(timeoutMs);
}

u64 PlatformWaitCount() { return waits.load(std::memory_order_relaxed); }

void PlatformPumpEvents() {
    if (const PlatformBackend* b = current.load()) b->pump();
}

void PlatformSetScreenTitle(const char16_t* title) {
    const PlatformBackend* b = current.load();
    if (b == nullptr || title == nullptr) return;
    // The UTF-8 string is a temporary that dies when this call returns, so setTitle must not keep
    // the pointer.
    b->setTitle(Utf16ToUtf8(title).c_str());
}
