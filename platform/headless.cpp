// The headless back end: no display.  Input reaches the window system only
// through injection (platform/testhooks.h), so waiting is sleeping until a
// post from another thread, an advance of the pinned clock or the timeout.
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "platform/backend.h"

static std::mutex wakeMutex;
static std::condition_variable wakeSignal;
static bool woken = false;

static int HeadlessOpen(i32, i32, i32) { return 1; }
static void HeadlessClose() {}

static void HeadlessWait(i32 timeoutMs) {
    std::unique_lock<std::mutex> lock(wakeMutex);
    if (timeoutMs < 0)
        wakeSignal.wait(lock, [] { return woken; });
    else
        wakeSignal.wait_for(lock, std::chrono::milliseconds(timeoutMs), [] { return woken; });
    woken = false;
}

static void HeadlessWake() {
    {
        std::lock_guard<std::mutex> lock(wakeMutex);
        woken = true;
    }
    wakeSignal.notify_all();
}

static void HeadlessPump() {}
static void HeadlessPresent(const RECT&) {}
static void HeadlessSetTitle(const char*) {}

const PlatformBackend kHeadlessBackend = {
    "headless",   HeadlessOpen, HeadlessClose,   HeadlessWait,
    HeadlessWake, HeadlessPump, HeadlessPresent, HeadlessSetTitle,
};
