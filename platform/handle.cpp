// Kernel-object handles and the per-thread last-error code.
#include "platform/handle.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>

// Closing an object looks up its kind in a shared atomic table, runs the function stored there,
// then frees the record. Failures are reported through a code that each thread keeps for itself.
static thread_local DWORD lastError = ERROR_SUCCESS;

// The release of each kind; any thread may make or close an object.
static std::atomic<PlatformObjectRelease> releases[kObjectKindLimit];

DWORD GetLastError() { return lastError; }
void SetLastError(DWORD code) { lastError = code; }

// Only translates: the last-error code stays as it was until SetLastError is called with the
// result.
DWORD LastErrorFromErrno(int err) {
    switch (err) {
        case 0: return ERROR_SUCCESS;
        case ENOENT: return ERROR_FILE_NOT_FOUND;
        case ENOTDIR: return ERROR_PATH_NOT_FOUND;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR: return ERROR_ACCESS_DENIED;
        case EEXIST: return ERROR_FILE_EXISTS;
        case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
        case ENOSPC: return ERROR_DISK_FULL;
        case EBADF: return ERROR_INVALID_HANDLE;
        default: return ERROR_INVALID_PARAMETER;
    }
}

void SetObjectRelease(i32 kind, PlatformObjectRelease release) {
    // Slot 0 stays empty and a kind outside 1 to 7 is ignored. This store pairs with the acquire
    // load in CloseHandle.
    if (kind > 0 && kind < kObjectKindLimit) releases[kind].store(release, std::memory_order_release);
}

BOOL CloseHandle(HANDLE h) {
    if (h == nullptr || h == INVALID_HANDLE_VALUE) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    PlatformObjectRelease release = nullptr;
    if (h->kind > 0 && h->kind < kObjectKindLimit) release = releases[h->kind].load(std::memory_order_acquire);
    // With no release function for the kind, closing still succeeds and just frees the record.
    BOOL ok = release != nullptr ? release(h) : TRUE;
    // Runs even when the release returned FALSE, so the handle is dead either way and must not be
    // closed again.
    free(h);
    return ok;
}
