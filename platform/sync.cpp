// Waitable kernel objects under one lock and one condition.
//
// Invariants, all under waitLock:
//   1. An event is signalled or not; an automatic event is reset by the one
//      wait it satisfies.
//   2. A mutex is free (owner 0, depth 0) or owned by one thread id with a
//      depth >= 1.
//   3. A semaphore's count lies in 0..maximum.
//   4. A thread or process is finished once, and stays finished.
//   5. owners counts the handles and the running thread or reaper that hold
//      the object; the last release frees it.
#include "platform/sync.h"

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <new>

#include "platform/threadid.h"

// Implements events, mutexes, semaphores and the waiting side of threads and processes, along with
// critical sections and the interlocked operations. A handle's data points to one of these
// records, and WaitableOf gets from the one to the other. Changes that can satisfy a wait are made
// under waitLock and followed by notify_all on waitChange; WaitForMultipleObjects then tests its
// objects again with IsReady and takes them with Consume. The record is counted apart from its
// handle, so a running thread's record can outlast the closing of that handle. Critical sections
// and interlocked operations use neither the lock nor the records.
struct Waitable {
    i32 kind;
    int owners;
    bool signalled;    // events; finished threads and processes
    bool manualReset;  // events
    DWORD exitCode;    // threads and processes
    DWORD ownerThread; // mutexes
    LONG depth;        // mutexes
    LONG count;        // semaphores
    LONG maximum;      // semaphores
    u64 pulse;         // events: counts pulses so waiters present at one see it
};

namespace {

// One lock for all objects lets a wait on several of them test and take the whole set in a single
// step.
std::mutex waitLock;
// Shared by waiters on different objects, hence notify_all throughout: notify_one might wake a
// thread waiting for something else, and the wakeup would be lost.
std::condition_variable waitChange;

// Returns null for a null or invalid handle, for an object that cannot be waited on, and for one
// of another kind than asked for. Kind 0 accepts any waitable kind. It takes no hold on the
// record.
Waitable* WaitableOf(HANDLE h, i32 kind = 0) {
    if (h == nullptr || h == INVALID_HANDLE_VALUE) return nullptr;
    switch (h->kind) {
        case kObjectThread:
        case kObjectEvent:
        case kObjectMutex:
        case kObjectSemaphore:
        case kObjectProcess:
            if (kind != 0 && h->kind != kind) return nullptr;
            return static_cast<Waitable*>(h->data);
        default: return nullptr;
    }
}

// Under waitLock: whether a wait on w would be satisfied now.
bool IsReady(const Waitable* w, DWORD self) {
    switch (w->kind) {
        case kObjectEvent:
        case kObjectThread:
        case kObjectProcess: return w->signalled;
        // The owner may take its mutex again without blocking; Consume then raises the depth.
        case kObjectMutex: return w->depth == 0 || w->ownerThread == self;
        case kObjectSemaphore: return w->count > 0;
        default: return false;
    }
}

// Under waitLock: takes what a satisfied wait takes.
void Consume(Waitable* w, DWORD self) {
    switch (w->kind) {
        case kObjectEvent:
            if (!w->manualReset) w->signalled = false;
            break;
        case kObjectMutex:
            w->ownerThread = self;
            ++w->depth;
            break;
        case kObjectSemaphore: --w->count; break;
        default: break;
    }
}

} // namespace

// calloc leaves the other fields zero: not signalled, no owner, count 0. The single hold belongs
// to the caller. Null means out of memory, and the last error is left for the caller to set.
Waitable* NewWaitable(i32 kind) {
    auto* w = static_cast<Waitable*>(calloc(1, sizeof(Waitable)));
    if (w == nullptr) return nullptr;
    w->kind = kind;
    w->owners = 1;
    return w;
}

// The caller must already have a hold, or the record could be freed before the count goes up.
void RetainWaitable(Waitable* w) {
    std::lock_guard<std::mutex> g(waitLock);
    ++w->owners;
}

void ReleaseWaitable(Waitable* w) {
    bool last;
    {
        std::lock_guard<std::mutex> g(waitLock);
        last = --w->owners == 0;
    }
    // Can run outside the lock: at zero nobody else has a hold, and last was settled under the
    // lock.
    if (last) free(w);
}

void FinishWaitable(Waitable* w, DWORD exitCode) {
    {
        std::lock_guard<std::mutex> g(waitLock);
        // Exit code and signal change under one lock, so a reader that sees the object finished
        // also sees its code.
        w->exitCode = exitCode;
        w->signalled = true;
    }
    waitChange.notify_all();
}

// Returns 1 with the real exit code once finished, and 0 with STILL_ACTIVE before that.
int WaitableExitCode(Waitable* w, DWORD* exitCode) {
    std::lock_guard<std::mutex> g(waitLock);
    *exitCode = w->signalled ? w->exitCode : STILL_ACTIVE;
    return w->signalled ? 1 : 0;
}

// How CloseHandle releases the handle of any waitable kind: it lets go of
// the handle's hold on the state.
static BOOL ReleaseWaitableObject(PlatformObject* h) {
    ReleaseWaitable(static_cast<Waitable*>(h->data));
    return TRUE;
}

// The handle takes over the caller's hold, so owners is not raised. On null the hold stays with
// the caller, who must let go of the record.
HANDLE NewWaitableHandle(i32 kind, Waitable* w) {
    // Set on each call, before a handle of this kind exists, so CloseHandle can find the release
    // function.
    SetObjectRelease(kind, ReleaseWaitableObject);
    auto* h = static_cast<PlatformObject*>(calloc(1, sizeof(PlatformObject)));
    if (h == nullptr) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    h->kind = kind;
    h->fd = -1;
    h->data = w;
    return h;
}

// A new object with one owner (its handle), or null.
static HANDLE NewObject(i32 kind, Waitable init) {
    Waitable* w = NewWaitable(kind);
    if (w == nullptr) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    init.kind = kind;
    init.owners = 1;
    *w = init;
    HANDLE h = NewWaitableHandle(kind, w);
    // No handle was made, so nothing else knows the record and it can be freed directly.
    if (h == nullptr) free(w);
    return h;
}

HANDLE CreateEventW(void* security, BOOL manualReset, BOOL initialState, LPCWSTR name) {
    (void)security, (void)name;
    Waitable init{};
    init.manualReset = manualReset != 0;
    init.signalled = initialState != 0;
    return NewObject(kObjectEvent, init);
}

// how is 0 to reset, 1 to set and 2 to pulse.
static BOOL ChangeEvent(HANDLE event, int how) {
    Waitable* w = WaitableOf(event, kObjectEvent);
    if (w == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    {
        std::lock_guard<std::mutex> g(waitLock);
        if (how == 2) {
            // The event ends up unsignalled, so a waiter could not tell from signalled that
            // anything happened. It compares this counter with the value it saved when its wait
            // began.
            ++w->pulse;
            w->signalled = false;
        } else {
            w->signalled = how == 1;
        }
    }
    if (how != 0) waitChange.notify_all();
    return TRUE;
}

BOOL SetEvent(HANDLE event) { return ChangeEvent(event, 1); }
BOOL ResetEvent(HANDLE event) { return ChangeEvent(event, 0); }
BOOL PulseEvent(HANDLE event) { return ChangeEvent(event, 2); }

HANDLE CreateMutexW(void* security, BOOL initialOwner, LPCWSTR name) {
    (void)security, (void)name;
    Waitable init{};
    if (initialOwner) {
        init.ownerThread = GetCurrentThreadId();
        init.depth = 1;
    }
    return NewObject(kObjectMutex, init);
}

BOOL ReleaseMutex(HANDLE mutex) {
    Waitable* w = WaitableOf(mutex, kObjectMutex);
    if (w == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    DWORD self = GetCurrentThreadId();
    {
        std::lock_guard<std::mutex> g(waitLock);
        // A free mutex has depth 0 and is refused too, which keeps the depth from going below
        // zero.
        if (w->depth == 0 || w->ownerThread != self) {
            SetLastError(288); // ERROR_NOT_OWNER
            return FALSE;
        }
        // A mutex taken twice has depth 2; the first release leaves 1 and the same owner, and only
        // the second frees it.
        if (--w->depth == 0) w->ownerThread = 0;
    }
    waitChange.notify_all();
    return TRUE;
}

HANDLE CreateSemaphoreW(void* security, LONG initialCount, LONG maximumCount, LPCWSTR name) {
    (void)security, (void)name;
    if (maximumCount <= 0 || initialCount < 0 || initialCount > maximumCount) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    Waitable init{};
    init.count = initialCount;
    init.maximum = maximumCount;
    return NewObject(kObjectSemaphore, init);
}

BOOL ReleaseSemaphore(HANDLE semaphore, LONG releaseCount, LONG* previousCount) {
    Waitable* w = WaitableOf(semaphore, kObjectSemaphore);
    if (w == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    {
        std::lock_guard<std::mutex> g(waitLock);
        // Comparing with the room left avoids an overflow in count + releaseCount. With maximum 5
        // and count 3, a release of 2 passes and one of 3 is refused, leaving the count unchanged.
        if (releaseCount <= 0 || releaseCount > w->maximum - w->count) {
            SetLastError(298); // ERROR_TOO_MANY_POSTS
            return FALSE;
        }
        if (previousCount) *previousCount = w->count;
        w->count += releaseCount;
    }
    waitChange.notify_all();
    return TRUE;
}

// Looks first and sleeps afterwards, so a timeout of 0 is a plain poll. The handles are all
// checked before the lock is taken, and one bad handle fails the call with nothing consumed.
DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds) {
    if (count == 0 || count > MAXIMUM_WAIT_OBJECTS || handles == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return WAIT_FAILED;
    }
    Waitable* objects[MAXIMUM_WAIT_OBJECTS];
    for (DWORD i = 0; i < count; ++i) {
        objects[i] = WaitableOf(handles[i]);
        if (objects[i] == nullptr) {
            SetLastError(ERROR_INVALID_HANDLE);
            return WAIT_FAILED;
        }
    }
    DWORD self = GetCurrentThreadId();
    // A fixed point in time, so wakeups for other objects do not lengthen the wait. It is not used
    // for INFINITE.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    std::unique_lock<std::mutex> g(waitLock);
    u64 pulses[MAXIMUM_WAIT_OBJECTS];
    // Saved under the lock, so only pulses made after the wait began can satisfy it.
    for (DWORD i = 0; i < count; ++i) pulses[i] = objects[i]->pulse;
    for (;;) {
        if (waitAll) {
            bool all = true;
            // Nothing is taken until the whole set is ready at once, so an unfinished wait holds
            // none of its objects.
            for (DWORD i = 0; i < count && all; ++i) all = IsReady(objects[i], self) || objects[i]->pulse != pulses[i];
            if (all) {
                for (DWORD i = 0; i < count; ++i)
                    if (objects[i]->pulse == pulses[i]) Consume(objects[i], self);
                return WAIT_OBJECT_0;
            }
        } else {
            // The lowest ready index wins, and only that object is consumed.
            for (DWORD i = 0; i < count; ++i) {
                if (objects[i]->pulse != pulses[i]) return WAIT_OBJECT_0 + i;
                if (IsReady(objects[i], self)) {
                    Consume(objects[i], self);
                    return WAIT_OBJECT_0 + i;
                }
            }
        }
        if (milliseconds == 0) return WAIT_TIMEOUT;
        if (milliseconds == INFINITE) {
            waitChange.wait(g);
        } else if (waitChange.wait_until(g, deadline) == std::cv_status::timeout) {
            // The state may have changed just as the time ran out, so the loop tests once more
            // before it returns WAIT_TIMEOUT.
            milliseconds = 0; // one last look, then time out
        }
    }
}

DWORD WaitForSingleObject(HANDLE h, DWORD milliseconds) { return WaitForMultipleObjects(1, &h, FALSE, milliseconds); }

void InitializeCriticalSection(CRITICAL_SECTION* cs) {
    pthread_mutexattr_t attr;
    pthread_mutexattr_init(&attr);
    // A thread may enter a critical section it already holds; a plain mutex would not allow that.
    // Each entry needs its own leave.
    pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutex_init(&cs->mutex, &attr);
    pthread_mutexattr_destroy(&attr);
}

void DeleteCriticalSection(CRITICAL_SECTION* cs) { pthread_mutex_destroy(&cs->mutex); }
void EnterCriticalSection(CRITICAL_SECTION* cs) { pthread_mutex_lock(&cs->mutex); }
BOOL TryEnterCriticalSection(CRITICAL_SECTION* cs) { return pthread_mutex_trylock(&cs->mutex) == 0; }
void LeaveCriticalSection(CRITICAL_SECTION* cs) { pthread_mutex_unlock(&cs->mutex); }

// This and the decrement return the new value, whereas InterlockedExchangeAdd returns the old one:
// from 5, an increment gives 6, but adding 1 there gives 5.
LONG InterlockedIncrement(volatile LONG* target) { return __atomic_add_fetch(target, 1, __ATOMIC_SEQ_CST); }
LONG InterlockedDecrement(volatile LONG* target) { return __atomic_sub_fetch(target, 1, __ATOMIC_SEQ_CST); }
LONG InterlockedExchange(volatile LONG* target, LONG value) {
    return __atomic_exchange_n(target, value, __ATOMIC_SEQ_CST);
}
LONG InterlockedExchangeAdd(volatile LONG* target, LONG value) {
    return __atomic_fetch_add(target, value, __ATOMIC_SEQ_CST);
}
LONG InterlockedCompareExchange(volatile LONG* target, LONG exchange, LONG comparand) {
    // On a mismatch the builtin writes the value it found into comparand; on a match comparand
    // already equals it. Either way the old value is returned, and the caller detects success by
    // comparing it with what was passed in.
    __atomic_compare_exchange_n(target, &comparand, exchange, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST);
    return comparand;
}
void* InterlockedExchangePointer(void* volatile* target, void* value) {
    return __atomic_exchange_n(target, value, __ATOMIC_SEQ_CST);
}
void* InterlockedCompareExchangePointer(void* volatile* target, void* exchange, void* comparand) {
    __atomic_compare_exchange_n(target, &comparand, exchange, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST);
    return comparand;
}
void MemoryBarrier() { __atomic_thread_fence(__ATOMIC_SEQ_CST); }
