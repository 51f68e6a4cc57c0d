// Events, mutexes, semaphores, critical sections, interlocked operations and
// the waits on kernel objects.
//
// Every waitable object (event, mutex, semaphore, thread, process) keeps its
// signalled state under one lock shared by all of them, with one condition
// that every change announces; a wait re-checks its objects whenever it is
// woken.  That makes waits on several objects at once simple and exact, and
// the program has few enough objects that one lock costs nothing.
//
// Time-outs of waits are real milliseconds (the injected clock does not move
// them): they guard threads against each other, not the user's time.
#pragma once

#include <pthread.h>

#include "platform/handle.h"
#include "platform/timeclock.h"

constexpr DWORD WAIT_OBJECT_0 = 0;
constexpr DWORD WAIT_ABANDONED = 0x80;
constexpr DWORD WAIT_TIMEOUT = 258;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFFu;
constexpr DWORD MAXIMUM_WAIT_OBJECTS = 64;
constexpr DWORD STILL_ACTIVE = 259;

// Names of named objects are accepted and ignored: objects are per process.
HANDLE CreateEventW(void* security, BOOL manualReset, BOOL initialState, LPCWSTR name);
BOOL SetEvent(HANDLE event);
BOOL ResetEvent(HANDLE event);
// Releases every waiter present now and leaves the event unsignalled.
BOOL PulseEvent(HANDLE event);

// A mutex is owned by one thread at a time and may be taken again by its
// owner; it is released as often as it was taken.
HANDLE CreateMutexW(void* security, BOOL initialOwner, LPCWSTR name);
BOOL ReleaseMutex(HANDLE mutex);

HANDLE CreateSemaphoreW(void* security, LONG initialCount, LONG maximumCount, LPCWSTR name);
BOOL ReleaseSemaphore(HANDLE semaphore, LONG releaseCount, LONG* previousCount);

// WAIT_OBJECT_0 when signalled (an automatic event, a semaphore or a mutex
// is taken by the wait), WAIT_TIMEOUT, or WAIT_FAILED for a handle that
// cannot be waited on.
DWORD WaitForSingleObject(HANDLE h, DWORD milliseconds);
// WAIT_OBJECT_0 + i of the first signalled object (waitAll FALSE), or when
// all are signalled at once (waitAll TRUE, taking all of them together).
DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds);

// A critical section is a recursive mutex of the process, placed in the
// caller's record.
struct CRITICAL_SECTION {
    pthread_mutex_t mutex;
};
void InitializeCriticalSection(CRITICAL_SECTION* cs);
void DeleteCriticalSection(CRITICAL_SECTION* cs);
void EnterCriticalSection(CRITICAL_SECTION* cs);
BOOL TryEnterCriticalSection(CRITICAL_SECTION* cs);
void LeaveCriticalSection(CRITICAL_SECTION* cs);

// Holds a critical section for a scope.
class CriticalSectionLock {
  public:
    explicit CriticalSectionLock(CRITICAL_SECTION* cs) : cs_(cs) { EnterCriticalSection(cs_); }
    ~CriticalSectionLock() { LeaveCriticalSection(cs_); }
    CriticalSectionLock(const CriticalSectionLock&) = delete;
    CriticalSectionLock& operator=(const CriticalSectionLock&) = delete;

  private:
    CRITICAL_SECTION* cs_;
};

// Full-barrier atomic operations; each returns what its name says (the new
// value for increment and decrement, the old value otherwise).
LONG InterlockedIncrement(volatile LONG* target);
LONG InterlockedDecrement(volatile LONG* target);
LONG InterlockedExchange(volatile LONG* target, LONG value);
LONG InterlockedExchangeAdd(volatile LONG* target, LONG value);
LONG InterlockedCompareExchange(volatile LONG* target, LONG exchange, LONG comparand);
void* InterlockedExchangePointer(void* volatile* target, void* value);
void* InterlockedCompareExchangePointer(void* volatile* target, void* exchange, void* comparand);
void MemoryBarrier();

// For the other kinds of waitable objects (threads, processes): a waitable
// state created signalled or not, set once when the object finishes.
struct Waitable;
Waitable* NewWaitable(i32 kind);
// Marks a thread's or process's waitable as finished with its exit code and
// wakes every waiter.
void FinishWaitable(Waitable* w, DWORD exitCode);
// 1 with the exit code once finished, else 0.
int WaitableExitCode(Waitable* w, DWORD* exitCode);
// Adds and drops one owner of a waitable; the last owner frees it.
void RetainWaitable(Waitable* w);
void ReleaseWaitable(Waitable* w);
// A handle object of the given kind over a waitable (taking one owner).
HANDLE NewWaitableHandle(i32 kind, Waitable* w);
