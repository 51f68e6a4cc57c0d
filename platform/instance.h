// One running program per user.  The first instance listens on a
// Unix-domain socket in the user's runtime folder, named after the main
// window class; a later start sends its command line there and ends.  The
// running program receives the text as WM_COPYDATA {data word 0, byte count
// (n+1)*2, UTF-16 text with its terminator}, sent to its top-level window of
// that class on the queue's thread.
//
// The socket's folder is the user's own (created 0700 when missing, refused
// when another user owns it), and a sender of another user is refused.
#pragma once

#include <string>

#include "platform/wintypes.h"

// 1 when another instance is running and took the command line (the caller
// should end with code 0); 0 when this is the first instance, which now
// listens; -1 when neither works (the program runs on alone).
int InstanceStartOrForward(LPCWSTR windowClass, LPCWSTR commandLine);
// The client side alone: sends a command line to a running instance.
int InstanceSendToRunning(LPCWSTR windowClass, LPCWSTR commandLine);
void InstanceStopListening();
// Called on the queue's thread: delivers the command lines that arrived.
void InstanceDeliverPending();
// The socket path for a class (for tests and diagnostics); "" when the
// runtime folder is unusable.
std::string InstanceSocketPath(LPCWSTR windowClass);
