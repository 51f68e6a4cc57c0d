// Threads, events, mutexes, semaphores, critical sections and waits.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "platform/thread.h"

namespace {

// How long a wait for another thread may take before the test gives up:
// far above any machine's time, as the wait ends when the thread is done.
constexpr DWORD kLongWaitMs = 5 * 60 * 1000;

// Checks threads, events, waits and locks with real worker threads and reads back what they did.
// Blocks such as this one live on the test's stack and are handed to workers by pointer, so the
// test waits for the workers before it returns. In the first test two events make the sides take
// turns; in the counting test four workers race on shared counters, each kept by a different
// means. The single-threaded checks use zero or short timeouts to ask whether an object is
// signalled.
struct Shared {
    HANDLE ready;
    HANDLE go;
    volatile LONG counter;
    std::atomic<LONG> status{0};
};

// Reports that it runs, then blocks until the test allows it to end. The exit code 99 marks a wait
// that failed, so it cannot be taken for the normal 42.
DWORD SignalAfterGo(void* p) {
    auto* s = static_cast<Shared*>(p);
    SetEvent(s->ready);
    if (WaitForSingleObject(s->go, kLongWaitMs) != WAIT_OBJECT_0) return 99;
    s->status.store(7, std::memory_order_release);
    return 42;
}

TEST(Threads, AWorkerSignalsAndEnds) {
    Shared s{};
    s.ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    s.go = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    DWORD id = 0;
    HANDLE worker = CreateThread(nullptr, 0, SignalAfterGo, &s, 0, &id);
    ASSERT_NE(worker, nullptr);
    EXPECT_NE(id, GetCurrentThreadId());
    EXPECT_EQ(WaitForSingleObject(s.ready, kLongWaitMs), WAIT_OBJECT_0);
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeThread(worker, &code));
    // Certain rather than a matter of timing: the worker cannot end before go is set below.
    EXPECT_EQ(code, STILL_ACTIVE);
    EXPECT_EQ(WaitForSingleObject(worker, 20), WAIT_TIMEOUT);
    SetEvent(s.go);
    EXPECT_EQ(WaitForSingleObject(worker, kLongWaitMs), WAIT_OBJECT_0);
    // The acquire load pairs with the worker's release store.
    EXPECT_EQ(s.status.load(std::memory_order_acquire), 7);
    EXPECT_TRUE(GetExitCodeThread(worker, &code));
    EXPECT_EQ(code, 42u);
    EXPECT_EQ(WaitForSingleObject(worker, 0), WAIT_OBJECT_0); // stays signalled
    CloseHandle(worker);
    CloseHandle(s.ready);
    CloseHandle(s.go);
}

DWORD Finish(void* p) {
    SetEvent(static_cast<HANDLE>(p));
    return 0;
}

TEST(Threads, AHandleClosedAtOnceLeavesTheThreadRunning) {
    HANDLE done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE worker = CreateThread(nullptr, 0, Finish, done, 0, nullptr);
    ASSERT_NE(worker, nullptr);
    EXPECT_TRUE(CloseHandle(worker));
    // With the handle closed, the event is the only sign that the thread ran.
    EXPECT_EQ(WaitForSingleObject(done, kLongWaitMs), WAIT_OBJECT_0);
    CloseHandle(done);
    // A suspended start is refused with a null handle.
    EXPECT_EQ(CreateThread(nullptr, 0, Finish, nullptr, CREATE_SUSPENDED, nullptr), nullptr);
}

TEST(Events, AutomaticAndManualReset) {
    // The second argument selects manual reset and the third the starting state, so both events
    // begin signalled.
    HANDLE automatic = CreateEventW(nullptr, FALSE, TRUE, nullptr);
    HANDLE manual = CreateEventW(nullptr, TRUE, TRUE, nullptr);
    EXPECT_EQ(WaitForSingleObject(automatic, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(automatic, 0), WAIT_TIMEOUT); // the wait reset it
    EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0);
    ResetEvent(manual);
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(WaitForSingleObject(manual, 50), WAIT_TIMEOUT);
    // The 5 ms of slack allows for rounding between the wait and this clock.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(45));
    // No thread is waiting, so the pulse releases nobody and leaves the event reset.
    PulseEvent(manual);
    EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_TIMEOUT);
    CloseHandle(automatic);
    CloseHandle(manual);
    EXPECT_EQ(WaitForSingleObject(nullptr, 0), WAIT_FAILED);
}

TEST(Waits, AnyOrAllOfSeveral) {
    HANDLE a = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    HANDLE b = CreateEventW(nullptr, FALSE, TRUE, nullptr);
    HANDLE both[2] = {a, b};
    // Only b is signalled, hence index 1. The wait also resets b, so the next one times out.
    EXPECT_EQ(WaitForMultipleObjects(2, both, FALSE, 0), WAIT_OBJECT_0 + 1);
    EXPECT_EQ(WaitForMultipleObjects(2, both, FALSE, 10), WAIT_TIMEOUT);
    SetEvent(b);
    EXPECT_EQ(WaitForMultipleObjects(2, both, TRUE, 10), WAIT_TIMEOUT);
    EXPECT_EQ(WaitForSingleObject(b, 0), WAIT_OBJECT_0); // the failed wait-all took nothing
    SetEvent(a);
    SetEvent(b);
    // Wait-all takes both events together, which leaves nothing for the wait after it.
    EXPECT_EQ(WaitForMultipleObjects(2, both, TRUE, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForMultipleObjects(2, both, FALSE, 0), WAIT_TIMEOUT);
    CloseHandle(a);
    CloseHandle(b);
}

// The interlocked counter relies on atomic adds, plain on the mutex and guarded on the critical
// section. The last two are ordinary longs, so a lock that fails to exclude others could lose
// counts.
struct Counting {
    HANDLE mutex;
    CRITICAL_SECTION cs;
    volatile LONG interlocked;
    long plain;
    long guarded;
};

DWORD Count(void* p) {
    auto* c = static_cast<Counting*>(p);
    for (int i = 0; i < 2000; ++i) {
        InterlockedIncrement(&c->interlocked);
        WaitForSingleObject(c->mutex, INFINITE);
        WaitForSingleObject(c->mutex, INFINITE); // the owner may take it again
        ++c->plain;
        // Each wait needs its own release: after this one the thread still owns the mutex, and the
        // second lets others in.
        ReleaseMutex(c->mutex);
        ReleaseMutex(c->mutex);
        // The lock object is destroyed at the end of each pass, so the section is free again
        // before the next pass waits for the mutex.
        CriticalSectionLock lock(&c->cs);
        ++c->guarded;
    }
    return 0;
}

TEST(Sync, MutexCriticalSectionAndInterlockedKeepCounts) {
    Counting c{};
    c.mutex = CreateMutexW(nullptr, FALSE, nullptr);
    InitializeCriticalSection(&c.cs);
    HANDLE workers[4];
    for (HANDLE& w : workers) w = CreateThread(nullptr, 0, Count, &c, 0, nullptr);
    // The counters are read only after all four workers have ended. Each should hold 4 * 2000 =
    // 8000.
    EXPECT_EQ(WaitForMultipleObjects(4, workers, TRUE, 10000), WAIT_OBJECT_0);
    EXPECT_EQ(c.interlocked, 8000);
    EXPECT_EQ(c.plain, 8000);
    EXPECT_EQ(c.guarded, 8000);
    EXPECT_FALSE(ReleaseMutex(c.mutex)); // not ours
    for (HANDLE w : workers) CloseHandle(w);
    CloseHandle(c.mutex);
    DeleteCriticalSection(&c.cs);

    // Traced: exchange gives back 5 and stores 9; comparing with 8 changes nothing; comparing with
    // 9 stores 1; the add gives back the old 1 and leaves 11; the decrement gives back the new
    // value, 10.
    volatile LONG v = 5;
    EXPECT_EQ(InterlockedExchange(&v, 9), 5);
    EXPECT_EQ(InterlockedCompareExchange(&v, 1, 8), 9); // no match: unchanged
    EXPECT_EQ(InterlockedCompareExchange(&v, 1, 9), 9);
    EXPECT_EQ(v, 1);
    EXPECT_EQ(InterlockedExchangeAdd(&v, 10), 1);
    EXPECT_EQ(InterlockedDecrement(&v), 10);
}

TEST(Sync, SemaphoreCounts) {
    // Starts at 2 with a maximum of 3, so two waits pass and the third times out.
    HANDLE s = CreateSemaphoreW(nullptr, 2, 3, nullptr);
    EXPECT_EQ(WaitForSingleObject(s, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(s, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(s, 0), WAIT_TIMEOUT);
    LONG previous = -1;
    // Raises the count from 0 straight to the maximum and reports the count before the release.
    EXPECT_TRUE(ReleaseSemaphore(s, 3, &previous));
    EXPECT_EQ(previous, 0);
    EXPECT_FALSE(ReleaseSemaphore(s, 1, nullptr)); // beyond the maximum
    CloseHandle(s);
    // A starting count above the maximum is refused.
    EXPECT_EQ(CreateSemaphoreW(nullptr, 4, 3, nullptr), nullptr);
}

} // namespace
