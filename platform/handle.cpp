// Kernel-object handles and the per-thread last-error code.
#include "platform/handle.h"

#include <cerrno>
#include <cstdlib>
#include <unistd.h>

#include "platform/file.h"
#include "platform/sync.h"

static thread_local DWORD lastError = ERROR_SUCCESS;

DWORD GetLastError() { return lastError; }
void SetLastError(DWORD code) { lastError = code; }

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

BOOL CloseHandle(HANDLE h) {
    if (h == nullptr || h == INVALID_HANDLE_VALUE) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    BOOL ok = TRUE;
    switch (h->kind) {
        case kObjectFile:
            if (close(h->fd) != 0) ok = FALSE;
            break;
        case kObjectThread:
        case kObjectEvent:
        case kObjectMutex:
        case kObjectSemaphore:
        case kObjectProcess: ReleaseWaitable(static_cast<Waitable*>(h->data)); break;
        case kObjectFind: FreeFindSearch(h->data); break;
        default: break;
    }
    free(h);
    return ok;
}
