// File handles over POSIX descriptors, and the device-path mapping.
#include "platform/file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/utf8.h"

static std::string fileRoot = "/";

void PlatformSetFileRoot(const char* hostFolder) {
    fileRoot = (hostFolder && *hostFolder) ? hostFolder : "/";
    if (fileRoot.size() > 1 && fileRoot.back() == '/') fileRoot.pop_back();
}

const std::string& PlatformFileRoot() { return fileRoot; }

std::string DevicePathToHost(LPCWSTR path) {
    std::string p = Utf16ToUtf8(path);
    for (char& c : p)
        if (c == '\\') c = '/';
    if (!p.empty() && p[0] == '/') {
        if (fileRoot == "/") return p;
        return fileRoot + p;
    }
    return p;
}

std::u16string HostPathToDevice(const std::string& hostPath) {
    std::string p = hostPath;
    if (fileRoot != "/" && p.compare(0, fileRoot.size(), fileRoot) == 0 &&
        (p.size() == fileRoot.size() || p[fileRoot.size()] == '/'))
        p = p.substr(fileRoot.size());
    if (p.empty()) p = "/";
    for (char& c : p)
        if (c == '/') c = '\\';
    return Utf8ToUtf16(p);
}

// Walks the path component by component, taking a directory entry that
// equals the component ignoring ASCII and Unicode case when the exact name
// is missing.  Returns the path unchanged when nothing matches.
static std::string MatchCaseInsensitive(const std::string& path) {
    struct stat st;
    if (path.empty() || stat(path.c_str(), &st) == 0) return path;
    std::string out;
    size_t pos = 0;
    if (path[0] == '/') {
        out = "/";
        pos = 1;
    }
    while (pos <= path.size()) {
        size_t next = path.find('/', pos);
        if (next == std::string::npos) next = path.size();
        std::string comp = path.substr(pos, next - pos);
        pos = next + 1;
        if (comp.empty()) continue;
        std::string candidate = out + (out.empty() || out.back() == '/' ? "" : "/") + comp;
        if (stat(candidate.c_str(), &st) != 0) {
            DIR* dir = opendir(out.empty() ? "." : out.c_str());
            if (dir == nullptr) return path;
            std::u16string want = Utf8ToUtf16(comp);
            for (char16_t& c : want)
                if (c >= 'A' && c <= 'Z') c = char16_t(c + 32);
            bool found = false;
            while (dirent* e = readdir(dir)) {
                std::u16string have = Utf8ToUtf16(std::string(e->d_name));
                for (char16_t& c : have)
                    if (c >= 'A' && c <= 'Z') c = char16_t(c + 32);
                if (have == want) {
                    candidate = out + (out.empty() || out.back() == '/' ? "" : "/") + e->d_name;
                    found = true;
                    break;
                }
            }
            closedir(dir);
            if (!found) return path;
        }
        out = candidate;
    }
    return out;
}

std::string ResolveExistingHostPath(LPCWSTR path) {
    return MatchCaseInsensitive(DevicePathToHost(path));
}

HANDLE CreateFileW(LPCWSTR path, DWORD access, DWORD share, void* security, DWORD creation,
                   DWORD flags, HANDLE templateFile) {
    (void)share, (void)security, (void)flags, (void)templateFile;
    if (path == nullptr || path[0] == 0) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    int oflags = O_CLOEXEC;
    bool rd = access & GENERIC_READ, wr = access & GENERIC_WRITE;
    oflags |= (rd && wr) ? O_RDWR : wr ? O_WRONLY : O_RDONLY;
    bool mustExist = false;
    switch (creation) {
    case CREATE_NEW: oflags |= O_CREAT | O_EXCL; break;
    case CREATE_ALWAYS: oflags |= O_CREAT | O_TRUNC; break;
    case OPEN_EXISTING: mustExist = true; break;
    case OPEN_ALWAYS: oflags |= O_CREAT; break;
    case TRUNCATE_EXISTING: oflags |= O_TRUNC; mustExist = true; break;
    default: SetLastError(ERROR_INVALID_PARAMETER); return INVALID_HANDLE_VALUE;
    }
    std::string host = mustExist || creation == OPEN_ALWAYS ? ResolveExistingHostPath(path)
                                                            : DevicePathToHost(path);
    if (creation == CREATE_ALWAYS) {
        // An existing file under another case is the same file on the device.
        std::string existing = ResolveExistingHostPath(path);
        struct stat st;
        if (stat(existing.c_str(), &st) == 0) host = existing;
    }
    int fd = open(host.c_str(), oflags, 0666);
    if (fd < 0) {
        SetLastError(LastErrorFromErrno(errno));
        return INVALID_HANDLE_VALUE;
    }
    struct stat st;
    if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        close(fd);
        SetLastError(ERROR_ACCESS_DENIED);
        return INVALID_HANDLE_VALUE;
    }
    auto* h = static_cast<PlatformObject*>(calloc(1, sizeof(PlatformObject)));
    if (h == nullptr) {
        close(fd);
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return INVALID_HANDLE_VALUE;
    }
    h->kind = kObjectFile;
    h->fd = fd;
    SetLastError(ERROR_SUCCESS);
    return h;
}

static bool IsFile(HANDLE h) {
    if (h == nullptr || h == INVALID_HANDLE_VALUE || h->kind != kObjectFile) {
        SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    return true;
}

BOOL ReadFile(HANDLE h, void* buffer, DWORD toRead, DWORD* read, void* overlapped) {
    (void)overlapped;
    if (read) *read = 0;
    if (!IsFile(h)) return FALSE;
    size_t done = 0;
    while (done < toRead) {
        ssize_t n = ::read(h->fd, static_cast<char*>(buffer) + done, toRead - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            SetLastError(LastErrorFromErrno(errno));
            if (read) *read = DWORD(done);
            return FALSE;
        }
        if (n == 0) break;
        done += size_t(n);
    }
    if (read) *read = DWORD(done);
    return TRUE;
}

BOOL WriteFile(HANDLE h, const void* buffer, DWORD toWrite, DWORD* written, void* overlapped) {
    (void)overlapped;
    if (written) *written = 0;
    if (!IsFile(h)) return FALSE;
    size_t done = 0;
    while (done < toWrite) {
        ssize_t n = ::write(h->fd, static_cast<const char*>(buffer) + done, toWrite - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            SetLastError(LastErrorFromErrno(errno));
            if (written) *written = DWORD(done);
            return FALSE;
        }
        done += size_t(n);
    }
    if (written) *written = DWORD(done);
    return TRUE;
}

DWORD SetFilePointer(HANDLE h, LONG low, LONG* high, DWORD method) {
    if (!IsFile(h)) return INVALID_SET_FILE_POINTER;
    i64 dist = high ? (i64(*high) << 32) | i64(u32(low)) : i64(low);
    int whence = method == FILE_CURRENT ? SEEK_CUR : method == FILE_END ? SEEK_END : SEEK_SET;
    off_t pos = lseek(h->fd, off_t(dist), whence);
    if (pos < 0) {
        SetLastError(LastErrorFromErrno(errno));
        return INVALID_SET_FILE_POINTER;
    }
    if (high) *high = LONG(i64(pos) >> 32);
    SetLastError(ERROR_SUCCESS);
    return DWORD(u64(pos));
}

BOOL SetEndOfFile(HANDLE h) {
    if (!IsFile(h)) return FALSE;
    off_t pos = lseek(h->fd, 0, SEEK_CUR);
    if (pos < 0 || ftruncate(h->fd, pos) != 0) {
        SetLastError(LastErrorFromErrno(errno));
        return FALSE;
    }
    return TRUE;
}

DWORD GetFileSize(HANDLE h, DWORD* high) {
    if (!IsFile(h)) return INVALID_FILE_SIZE;
    struct stat st;
    if (fstat(h->fd, &st) != 0) {
        SetLastError(LastErrorFromErrno(errno));
        return INVALID_FILE_SIZE;
    }
    if (high) *high = DWORD(u64(st.st_size) >> 32);
    return DWORD(u64(st.st_size));
}

BOOL FlushFileBuffers(HANDLE h) {
    if (!IsFile(h)) return FALSE;
    return fsync(h->fd) == 0;
}

BOOL DeleteFileW(LPCWSTR path) {
    std::string host = ResolveExistingHostPath(path);
    if (unlink(host.c_str()) != 0) {
        SetLastError(LastErrorFromErrno(errno));
        return FALSE;
    }
    return TRUE;
}

BOOL MoveFileW(LPCWSTR from, LPCWSTR to) {
    std::string a = ResolveExistingHostPath(from), b = DevicePathToHost(to);
    if (rename(a.c_str(), b.c_str()) != 0) {
        SetLastError(LastErrorFromErrno(errno));
        return FALSE;
    }
    return TRUE;
}
