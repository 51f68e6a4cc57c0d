// Thread ids: a small number for each thread of the process, starting at 1
// for the first thread that asks.  A thread that CreateThread starts has its
// id before its routine runs; the synchronisation objects name a mutex's
// owner by the id.
#pragma once

#include "platform/wintypes.h"

DWORD GetCurrentThreadId();
// Takes the next id, for a thread about to be started.
DWORD NewThreadId();
// Gives the calling thread its id (a new thread's first step).
void SetCurrentThreadId(DWORD id);
