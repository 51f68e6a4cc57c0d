// Threads.  A thread runs its routine with its parameter; its handle is
// signalled when the routine returns, and GetExitCodeThread reads its result
// then.  Closing the handle does not stop the thread: the thread keeps its
// own hold on its state until it ends, so a caller that does not keep the
// handle may close it at once.
#pragma once

#include "platform/sync.h"
#include "platform/threadid.h"

using LPTHREAD_START_ROUTINE = DWORD (*)(void* parameter);

constexpr DWORD CREATE_SUSPENDED = 4;

// stackSize 0 takes the default stack.  CREATE_SUSPENDED is refused
// (ERROR_INVALID_PARAMETER): nothing in the program starts a thread held.
HANDLE CreateThread(void* security, size_t stackSize, LPTHREAD_START_ROUTINE routine, void* parameter, DWORD flags,
                    DWORD* threadId);
// STILL_ACTIVE while the thread runs.
BOOL GetExitCodeThread(HANDLE thread, DWORD* exitCode);
