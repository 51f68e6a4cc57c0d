// Threads over pthreads.  The thread and its handle each hold the shared
// waitable; whichever lets go last frees it.
#include "platform/thread.h"

#include <cstdlib>
#include <limits.h>
#include <pthread.h>

namespace {

// Starts detached threads and reports their results. CreateThread packs the routine, its
// parameter, the state and a new id into a heap block; ThreadMain copies it out, frees it, runs
// the routine and stores the result in the state, where GetExitCodeThread reads it through the
// handle. The thread's hold on the state must be taken before the thread starts.
struct ThreadStart {
    LPTHREAD_START_ROUTINE routine;
    void* parameter;
    Waitable* state;
    DWORD id;
};

void* ThreadMain(void* arg) {
    ThreadStart start = *static_cast<ThreadStart*>(arg);
    free(arg);
    SetCurrentThreadId(start.id);
    DWORD code = start.routine(start.parameter);
    // The result goes in before the hold is dropped: if the handle is already closed,
    // ReleaseWaitable frees the state.
    FinishWaitable(start.state, code);
    ReleaseWaitable(start.state);
    return nullptr;
}

} // namespace

HANDLE CreateThread(void* security, size_t stackSize, LPTHREAD_START_ROUTINE routine, void* parameter, DWORD flags,
                    DWORD* threadId) {
    (void)security;
    if (routine == nullptr || (flags & CREATE_SUSPENDED)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    Waitable* state = NewWaitable(kObjectThread);
    auto* start = static_cast<ThreadStart*>(malloc(sizeof(ThreadStart)));
    HANDLE h = state ? NewWaitableHandle(kObjectThread, state) : nullptr;
    // Nothing else has seen these blocks yet, so they are freed directly; free accepts null for
    // whichever failed.
    if (state == nullptr || start == nullptr || h == nullptr) {
        free(start);
        free(h);
        free(state);
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    RetainWaitable(state); // the thread's own hold
    *start = {routine, parameter, state, NewThreadId()};
    // Copied now because ThreadMain may free start before pthread_create returns.
    DWORD id = start->id;
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
    // Smaller sizes, 0 included, keep the default, since pthread_attr_setstacksize rejects them.
    if (stackSize >= size_t(PTHREAD_STACK_MIN)) pthread_attr_setstacksize(&attr, stackSize);
    pthread_t thread;
    int err = pthread_create(&thread, &attr, ThreadMain, start);
    pthread_attr_destroy(&attr);
    if (err != 0) {
        free(start);
        // No thread will run to drop its hold, so both holds are given up here.
        ReleaseWaitable(state);
        CloseHandle(h);
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    if (threadId) *threadId = id;
    return h;
}

BOOL GetExitCodeThread(HANDLE thread, DWORD* exitCode) {
    if (thread == nullptr || thread == INVALID_HANDLE_VALUE || thread->kind != kObjectThread || exitCode == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    WaitableExitCode(static_cast<Waitable*>(thread->data), exitCode);
    return TRUE;
}
