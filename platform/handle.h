// Kernel objects behind HANDLE.  Every object starts with its kind, and
// CloseHandle releases it by kind through the release function the kind's
// own unit names (files, searches and the waitable kinds), so this unit
// knows nothing of their states.
#pragma once

#include "platform/wintypes.h"

enum PlatformObjectKind : i32 {
    kObjectFile = 1,
    kObjectThread = 2,
    kObjectEvent = 3,
    kObjectMutex = 4,
    kObjectFind = 5,
    kObjectSemaphore = 6,
    kObjectProcess = 7,
};
// One above the highest kind.
constexpr i32 kObjectKindLimit = 8;

struct PlatformObject {
    i32 kind;
    i32 fd;     // files: the descriptor
    void* data; // other kinds: their own state
};

// Last-error codes the program reads back.
constexpr DWORD ERROR_SUCCESS = 0;
constexpr DWORD ERROR_FILE_NOT_FOUND = 2;
constexpr DWORD ERROR_PATH_NOT_FOUND = 3;
constexpr DWORD ERROR_ACCESS_DENIED = 5;
constexpr DWORD ERROR_INVALID_HANDLE = 6;
constexpr DWORD ERROR_NOT_ENOUGH_MEMORY = 8;
constexpr DWORD ERROR_SHARING_VIOLATION = 32;
constexpr DWORD ERROR_HANDLE_EOF = 38;
constexpr DWORD ERROR_FILE_EXISTS = 80;
constexpr DWORD ERROR_INVALID_PARAMETER = 87;
constexpr DWORD ERROR_DISK_FULL = 112;
constexpr DWORD ERROR_ALREADY_EXISTS = 183;

DWORD GetLastError();
void SetLastError(DWORD code);
// The last-error code for an errno value.
DWORD LastErrorFromErrno(int err);

// Releases what an object of one kind holds (its descriptor or its state);
// FALSE when that fails.  CloseHandle frees the object record itself.
using PlatformObjectRelease = BOOL (*)(PlatformObject* h);
// Names the release of a kind.  A unit calls it whenever it makes an object
// of its kind, so the release is known before any such object can be closed.
void SetObjectRelease(i32 kind, PlatformObjectRelease release);

BOOL CloseHandle(HANDLE h);
