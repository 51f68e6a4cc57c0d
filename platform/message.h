// The message queue of the window system: retrieving and dispatching,
// quitting, and timers.  The messages themselves, and sending and posting
// them, are in platform/messaging.h.
//
// The program has one queue, owned by the user-interface thread (the thread
// that first creates a window or asks for a message).  Any thread may post
// to it; a post from another thread wakes a waiting GetMessageW.  Messages
// come out in this order:
//   1. messages sent from other threads (answered on the queue's thread),
//   2. posted and input messages, in the order they were queued,
//   3. WM_QUIT once PostQuitMessage was called and nothing is posted,
//   4. WM_PAINT for a window with an invalid area (it stays until validated),
//   5. WM_TIMER for a due timer (at most one pending per timer).
// With nothing to deliver GetMessageW sleeps until a post, an input event or
// the next timer: an idle program uses no processor time.
#pragma once

#include "platform/messaging.h"

// Returns 0 for WM_QUIT, -1 for an invalid window filter, else 1.
BOOL GetMessageW(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax);
BOOL PeekMessageW(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT remove);
LRESULT DispatchMessageW(const MSG* msg);
void PostQuitMessage(int exitCode);
// The cursor position of the last message retrieved, x in the low and y in
// the high 16 bits, each a signed value.
DWORD GetMessagePos();
// The time of the last message retrieved, in clock milliseconds.
LONG GetMessageTime();
// Sleeps until something is queued for this thread.
BOOL WaitMessage();

// Timers.  Re-setting an id of the same window replaces its period; the
// period counts from the call.  Returns the id (or a new one for a null
// window), 0 on failure.
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc);
BOOL KillTimer(HWND hwnd, UINT_PTR id);
