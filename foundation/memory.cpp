// Heap blocks over the C library heap: no pool, no size header, no
// tracking.  The failure injection exists so that tests can exercise every
// out-of-memory path without exhausting the machine.
#include "foundation/memory.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "foundation/shellservices.h"
#include "platform/shellapi.h"

static std::atomic<i32> oomReports{0};

void SetAllocFailureCountdown(i32 n) { AllocFailCountdown.store(n); }
i32 OutOfMemoryReports() { return oomReports.load(); }

// True when the injected failure falls on this request.
static bool InjectedFailure() {
    i32 n = AllocFailCountdown.load(std::memory_order_relaxed);
    if (n <= 0) return false;
    while (n > 0 && !AllocFailCountdown.compare_exchange_weak(n, n - 1)) {
    }
    return n == 1;
}

// Static initialisation runs on the main thread.
static const std::thread::id mainThread = std::this_thread::get_id();
static std::atomic<i32> deferredNotice{0};

static std::atomic<i32> noticesHeld{0};

void HoldOutOfMemoryNotices(i32 hold) {
    if (noticesHeld.fetch_add(hold ? 1 : -1) == 1 && !hold) HeldOutOfMemory.store(0);
}

// Shows the notice; whatever showing it needs and cannot get, the caller
// (an allocation that just failed) gets its 0 and nothing thrown.
static void ShowOutOfMemoryNotice() noexcept {
    try {
        SHShowOutOfMemory(MainWindow, 0);
    } catch (...) {
    }
}

void ReportOutOfMemory() noexcept {
    oomReports.fetch_add(1);
    if (noticesHeld.load() > 0) {
        HeldOutOfMemory.store(1);
        return;
    }
    if (std::this_thread::get_id() != mainThread) {
        deferredNotice.store(1);
        return;
    }
    ShowOutOfMemoryNotice();
}

void ShowDeferredOutOfMemory() {
    if (std::this_thread::get_id() == mainThread && deferredNotice.exchange(0)) ShowOutOfMemoryNotice();
}

i32 TakeCountedAllocFailure() {
    if (!InjectedFailure()) return 0;
    ReportOutOfMemory();
    return 1;
}

i32 AllocBlockRaw(void** owner, u32 size) {
    void* p = InjectedFailure() ? nullptr : malloc(size ? size : 1);
    *owner = p;
    if (p == nullptr) {
        ReportOutOfMemory();
        return 0;
    }
    return 1;
}

i32 AllocZeroedRaw(void** owner, u32 size) {
    void* p = InjectedFailure() ? nullptr : calloc(1, size ? size : 1);
    *owner = p;
    if (p == nullptr) {
        ReportOutOfMemory();
        return 0;
    }
    return 1;
}

i32 ReallocBlockRaw(void** owner, u32 size) {
    void* p = InjectedFailure() ? nullptr : realloc(*owner, size ? size : 1);
    if (p == nullptr) {
        ReportOutOfMemory();
        return 0;
    }
    *owner = p;
    return 1;
}

void FreeBlockRaw(void** owner) {
    if (*owner != nullptr) {
        free(*owner);
        *owner = nullptr;
    }
}

i32 SetWideString(char16_t** owner, const char16_t* text) {
    if (text == nullptr) {
        *owner = nullptr;
        return 1;
    }
    u32 len = 0;
    if (text[0] != 0)
        while (text[len] != 0) ++len;
    char16_t* copy = nullptr;
    if (!AllocBlock(&copy, (len + 1) * u32(sizeof(char16_t)))) return 0;
    memcpy(copy, text, (len + 1) * sizeof(char16_t));
    *owner = copy;
    return 1;
}
