// Thread ids from one counter of the process; each thread keeps its own.
#include "platform/threadid.h"

#include <atomic>

namespace {

std::atomic<DWORD> nextThreadId{1};
thread_local DWORD currentThreadId = 0;

} // namespace

DWORD GetCurrentThreadId() {
    if (currentThreadId == 0) currentThreadId = nextThreadId.fetch_add(1);
    return currentThreadId;
}

DWORD NewThreadId() { return nextThreadId.fetch_add(1); }

void SetCurrentThreadId(DWORD id) { currentThreadId = id; }
