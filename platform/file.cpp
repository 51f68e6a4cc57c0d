// File handles over POSIX descriptors, and the device-path mapping.
#include "platform/file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <new>
#include <vector>

#include "platform/testhooks.h"
#include "platform/utf8.h"
#include "platform/wcrt.h"

// Offers Win32-style file, folder and search calls on top of POSIX, with device paths mapped below
// one host folder. A path is first turned into a host path under fileRoot, then matched against
// the disk ignoring case, and only then handed to the system call. Open files and searches are
// both PlatformObject handles told apart by kind, and CloseHandle reaches the release function
// registered for that kind. Failures mostly turn errno into a last error. The root, the module
// name and the test value for free space are plain globals without a lock, so they should be set
// before other threads use these calls.
static std::string fileRoot = "/";

// Null or an empty string selects "/". One trailing slash is cut, so "/data/" is kept as "/data":
// DevicePathToHost appends a path that starts with a slash, and HostPathToDevice expects the
// separator right after the root.
void PlatformSetFileRoot(const char* hostFolder) {
    fileRoot = (hostFolder && *hostFolder) ? hostFolder : "/";
    if (fileRoot.size() > 1 && fileRoot.back() == '/') fileRoot.pop_back();
}

const std::string& PlatformFileRoot() { return fileRoot; }

// "." and ".." components are resolved by their names, so that no device
// path reaches above the device root: ".." at the root stays at the root.
static std::string CollapseDots(const std::string& p) {
    // The path must start with '/', since the scan begins at index 1. Empty components in the
    // middle are dropped, but an empty last one is kept so that a trailing slash survives:
    // "/a//./b/" gives the parts "a", "b" and "", and so "/a/b/".
    std::vector<std::string> parts;
    size_t pos = 1;
    while (pos <= p.size()) {
        size_t next = p.find('/', pos);
        if (next == std::string::npos) next = p.size();
        std::string comp = p.substr(pos, next - pos);
        pos = next + 1;
        if (comp == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (comp != "." && !(comp.empty() && next < p.size())) {
            parts.push_back(comp);
        }
    }
    std::string out;
    for (const std::string& c : parts) out += "/" + c;
    // No parts left means the root itself, as for "/a/..".
    return out.empty() ? "/" : out;
}

// Gives an absolute host path without looking at the disk. With the root "/data", "Saves\a.txt"
// becomes "/Saves/a.txt" and then "/data/Saves/a.txt".
std::string DevicePathToHost(LPCWSTR path) {
    std::string p = Utf16ToUtf8(path);
    for (char& c : p)
        if (c == '\\') c = '/';
    // The current folder is always the root.
    if (p.empty() || p[0] != '/') p.insert(p.begin(), '/');
    // Dots must be resolved before the root is put in front, or ".." could climb out of it. The
    // test also hits names such as "/.config", which CollapseDots leaves as they are.
    if (p.find("/.") != std::string::npos) p = CollapseDots(p);
    // Joining "/" and the path would give a double slash at the front.
    if (fileRoot == "/") return p;
    return fileRoot + p;
}

// The reverse of DevicePathToHost. The root is cut only where a component ends: with the root
// "/data", "/data/x" becomes "\x", while "/database/x" keeps its full length. A path outside the
// root is converted whole.
std::u16string HostPathToDevice(const std::string& hostPath) {
    std::string p = hostPath;
    if (fileRoot != "/" && p.compare(0, fileRoot.size(), fileRoot) == 0 &&
        (p.size() == fileRoot.size() || p[fileRoot.size()] == '/'))
        p = p.substr(fileRoot.size());
    // The root folder itself leaves nothing after the cut and is shown as "\".
    if (p.empty()) p.push_back('/');
    for (char& c : p)
        if (c == '/') c = '\\';
    return Utf8ToUtf16(p);
}

// Folds a name for comparison ignoring case.
static std::u16string FoldName(const std::string& name) {
    std::u16string w = Utf8ToUtf16(name);
    // Folding goes one UTF-16 unit at a time, so the length stays the same.
    for (char16_t& c : w) c = towlower(c);
    return w;
}

// Walks the path component by component, taking a directory entry that
// equals the component ignoring case when the exact name is missing (the
// first such entry in byte order, so that the choice repeats).  From the
// first component that matches nothing, the rest stays as given.
static std::string MatchCaseInsensitive(const std::string& path) {
    struct stat st;
    // An exact hit skips the folder scans. lstat is used so that a link counts as present even
    // when its target is missing.
    if (path.empty() || lstat(path.c_str(), &st) == 0) return path;
    std::string out;
    size_t pos = 0;
    if (path[0] == '/') {
        out = "/";
        pos = 1;
    }
    // Here out holds the part already matched on disk. For "/data/SAVE/new.txt" with a folder
    // "Save", "data" is found as is, "SAVE" is replaced by "Save", and the missing "new.txt" ends
    // the walk with "/data/Save/new.txt".
    while (pos <= path.size()) {
        size_t next = path.find('/', pos);
        if (next == std::string::npos) next = path.size();
        std::string comp = path.substr(pos, next - pos);
        pos = next + 1;
        if (comp.empty()) continue;
        std::string base = out.empty() || out.back() == '/' ? out : out + "/";
        std::string candidate = base + comp;
        // An exact name wins over other spellings, so the folder is read only when lstat fails.
        if (comp != "." && comp != ".." && lstat(candidate.c_str(), &st) != 0) {
            // A folder that can't be opened leaves best empty and is treated like one without a
            // match.
            DIR* dir = opendir(out.empty() ? "." : out.c_str());
            std::string best;
            if (dir != nullptr) {
                std::u16string want = FoldName(comp);
                while (dirent* e = readdir(dir)) {
                    std::string name = e->d_name;
                    if (FoldName(name) == want && (best.empty() || name < best)) best = name;
                }
                closedir(dir);
            }
            if (best.empty()) {
                // Nothing matches: keep the rest of the path as given.
                return pos <= path.size() ? candidate + "/" + path.substr(pos) : candidate;
            }
            candidate = base + best;
        }
        out = candidate;
    }
    return out;
}

// The result need not exist. Callers that create something rely on this: existing parents get
// their real spelling and the new name stays as given.
std::string ResolveExistingHostPath(LPCWSTR path) { return MatchCaseInsensitive(DevicePathToHost(path)); }

// How CloseHandle releases a file.
static BOOL ReleaseFile(PlatformObject* h) { return close(h->fd) == 0 ? TRUE : FALSE; }

// Maps the access and disposition to open flags, opens the resolved path and wraps the descriptor
// in a handle. The share mode, security, flags and template have no effect.
HANDLE CreateFileW(LPCWSTR path, DWORD access, DWORD share, void* security, DWORD creation, DWORD flags,
                   HANDLE templateFile) {
    (void)share, (void)security, (void)flags, (void)templateFile;
    if (path == nullptr || path[0] == 0) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    int oflags = O_CLOEXEC;
    bool rd = access & GENERIC_READ, wr = access & GENERIC_WRITE;
    // Without GENERIC_READ or GENERIC_WRITE the file is still opened for reading, as a descriptor
    // needs some mode.
    oflags |= (rd && wr) ? O_RDWR : wr ? O_WRONLY : O_RDONLY;
    switch (creation) {
        // O_EXCL makes the check and the creation one step. As the path is resolved ignoring case,
        // "A.TXT" also fails when "a.txt" exists.
        case CREATE_NEW: oflags |= O_CREAT | O_EXCL; break;
        case CREATE_ALWAYS: oflags |= O_CREAT | O_TRUNC; break;
        case OPEN_EXISTING: break;
        case OPEN_ALWAYS: oflags |= O_CREAT; break;
        case TRUNCATE_EXISTING: oflags |= O_TRUNC; break;
        default: SetLastError(ERROR_INVALID_PARAMETER); return INVALID_HANDLE_VALUE;
    }
    // An existing file or folder under another case is the same one on the
    // device, whatever the disposition.
    std::string host = ResolveExistingHostPath(path);
    // The device knows files and folders only: a FIFO, a socket or a device
    // (a link to /dev/zero) is refused, and opening one never waits.
    int fd = open(host.c_str(), oflags | O_NONBLOCK, 0666);
    if (fd < 0) {
        SetLastError(LastErrorFromErrno(errno));
        return INVALID_HANDLE_VALUE;
    }
    struct stat st;
    // open succeeds on a folder for reading, so the type is checked on the descriptor, which can't
    // change its file between check and use. O_NONBLOCK served only the opening and is taken off
    // again before the handle is used.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        close(fd);
        SetLastError(ERROR_ACCESS_DENIED);
        return INVALID_HANDLE_VALUE;
    }
    // calloc leaves the fields not set below at zero.
    auto* h = static_cast<PlatformObject*>(calloc(1, sizeof(PlatformObject)));
    if (h == nullptr) {
        close(fd);
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return INVALID_HANDLE_VALUE;
    }
    h->kind = kObjectFile;
    h->fd = fd;
    SetObjectRelease(kObjectFile, ReleaseFile);
    SetLastError(ERROR_SUCCESS);
    return h;
}

// Sets the last error itself, so callers only return their failure value. The two invalid values
// are tested before h is dereferenced, and a search handle is refused by its kind.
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
    // A read may return fewer bytes than asked, so it repeats until the buffer is full or the file
    // ends. Reaching the end is a success with a smaller count: 100 bytes asked with 30 left gives
    // TRUE and 30.
    while (done < toRead) {
        ssize_t n = ::read(h->fd, static_cast<char*>(buffer) + done, toRead - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            SetLastError(LastErrorFromErrno(errno));
            // Bytes moved before the error are still reported, and the file position has advanced
            // past them.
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
    // A short write continues with the remaining bytes; one interrupted by a signal is tried
    // again.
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
    // With high given, low is the unsigned lower half; without it, low is a signed distance. So
    // low = -1 means one byte back when high is null, but 4294967295 when *high is 0. The u32 cast
    // stops the sign from overwriting the upper half.
    i64 dist = high ? (i64(*high) << 32) | i64(u32(low)) : i64(low);
    // A method other than current or end counts from the start.
    int whence = method == FILE_CURRENT ? SEEK_CUR : method == FILE_END ? SEEK_END : SEEK_SET;
    off_t pos = lseek(h->fd, off_t(dist), whence);
    if (pos < 0) {
        SetLastError(LastErrorFromErrno(errno));
        return INVALID_SET_FILE_POINTER;
    }
    if (high) *high = LONG(i64(pos) >> 32);
    // A valid position can have 0xFFFFFFFF as its lower half, the same as
    // INVALID_SET_FILE_POINTER. Clearing the last error lets the caller tell the two apart.
    SetLastError(ERROR_SUCCESS);
    return DWORD(u64(pos));
}

// Cuts or extends the file at the current position, which itself doesn't move. An extended part
// reads as zeros.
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
    // The size is split in halves: 4294967306 bytes give *high = 1 and a return value of 10.
    if (high) *high = DWORD(u64(st.st_size) >> 32);
    return DWORD(u64(st.st_size));
}

BOOL FlushFileBuffers(HANDLE h) {
    if (!IsFile(h)) return FALSE;
    return fsync(h->fd) == 0;
}

// unlink removes a link itself, not its target.
BOOL DeleteFileW(LPCWSTR path) {
    std::string host = ResolveExistingHostPath(path);
    if (unlink(host.c_str()) != 0) {
        SetLastError(LastErrorFromErrno(errno));
        return FALSE;
    }
    return TRUE;
}

// The resolved folder of a path with its last component as given: the name
// a rename gives a file whose name changes only in case.
static std::string ResolveFolderKeepName(LPCWSTR path) {
    std::string host = DevicePathToHost(path);
    size_t cut = host.rfind('/');
    // A name directly below "/" has no folder to resolve.
    if (cut == std::string::npos || cut == 0) return host;
    std::string folder = MatchCaseInsensitive(host.substr(0, cut));
    return folder + host.substr(cut);
}

// Compares device and inode, so two spellings, links or hard links of one file count as the same.
// A path that can't be read by stat makes the answer false.
static bool SameFile(const std::string& a, const std::string& b) {
    struct stat x, y;
    return stat(a.c_str(), &x) == 0 && stat(b.c_str(), &y) == 0 && x.st_dev == y.st_dev && x.st_ino == y.st_ino;
}

BOOL MoveFileW(LPCWSTR from, LPCWSTR to) {
    std::string a = ResolveExistingHostPath(from), b = ResolveExistingHostPath(to);
    // Renaming "Save.txt" to "SAVE.TXT" resolves both to "Save.txt", and that rename would do
    // nothing. The target then takes its name as given.
    if (SameFile(a, b)) b = ResolveFolderKeepName(to);
    if (rename(a.c_str(), b.c_str()) != 0) {
        SetLastError(LastErrorFromErrno(errno));
        return FALSE;
    }
    return TRUE;
}

BOOL CopyFileW(LPCWSTR from, LPCWSTR to, BOOL failIfExists) {
    std::string a = ResolveExistingHostPath(from), b = ResolveExistingHostPath(to);
    int in = open(a.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        SetLastError(LastErrorFromErrno(errno));
        return FALSE;
    }
    struct stat st;
    // open accepts a folder for reading, so it is refused here.
    if (fstat(in, &st) != 0 || S_ISDIR(st.st_mode)) {
        close(in);
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (SameFile(a, b)) {
        // Truncating the target would destroy the source.
        close(in);
        SetLastError(ERROR_SHARING_VIOLATION);
        return FALSE;
    }
    int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (failIfExists ? O_EXCL : O_TRUNC);
    // The owner's write bit is added for the copy: a source of 0444 creates the target as 0644
    // before the umask, and the last step sets it to 0444.
    int out = open(b.c_str(), flags, st.st_mode & 0777 ? (st.st_mode & 0777) | 0200 : 0666);
    if (out < 0) {
        SetLastError(LastErrorFromErrno(errno));
        close(in);
        return FALSE;
    }
    char buf[65536];
    bool ok = true;
    for (;;) {
        ssize_t n = read(in, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        // write may take only part of the buffer; done marks where the next call goes on.
        for (ssize_t done = 0; done < n;) {
            ssize_t w = write(out, buf + done, size_t(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) {
                ok = false;
                break;
            }
            done += w;
        }
        if (!ok) break;
    }
    // Saved before the closes, which may overwrite errno.
    int err = errno;
    close(in);
    // Some write errors show up only at close, so a failure here fails the copy too.
    if (close(out) != 0) ok = false;
    if (!ok) {
        // A partial target is not left behind.
        unlink(b.c_str());
        SetLastError(LastErrorFromErrno(err ? err : EIO));
        return FALSE;
    }
    // The read-only bit travels with the copy.
    if (!(st.st_mode & 0200)) chmod(b.c_str(), st.st_mode & 0777);
    return TRUE;
}

BOOL CreateDirectoryW(LPCWSTR path, void* security) {
    (void)security;
    std::string host = ResolveExistingHostPath(path);
    if (mkdir(host.c_str(), 0777) != 0) {
        // A folder whose name differs only in case is found by the resolving above and also ends
        // here.
        SetLastError(errno == EEXIST ? ERROR_ALREADY_EXISTS : LastErrorFromErrno(errno));
        return FALSE;
    }
    return TRUE;
}

BOOL RemoveDirectoryW(LPCWSTR path) {
    std::string host = ResolveExistingHostPath(path);
    if (rmdir(host.c_str()) != 0) {
        SetLastError(errno == ENOTEMPTY ? 145 /* ERROR_DIR_NOT_EMPTY */ : LastErrorFromErrno(errno));
        return FALSE;
    }
    return TRUE;
}

static DWORD AttributesOf(const std::string& host, const struct stat& st) {
    DWORD a = S_ISDIR(st.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_ARCHIVE;
    // Asks whether this process may write instead of reading the mode bits, so a read-only file
    // system counts as well. ENOENT is left out because the entry may have vanished since stat.
    if (access(host.c_str(), W_OK) != 0 && errno != ENOENT) a |= FILE_ATTRIBUTE_READONLY;
    return a;
}

DWORD GetFileAttributesW(LPCWSTR path) {
    if (path == nullptr || path[0] == 0) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return INVALID_FILE_ATTRIBUTES;
    }
    std::string host = ResolveExistingHostPath(path);
    struct stat st;
    if (stat(host.c_str(), &st) != 0) {
        SetLastError(LastErrorFromErrno(errno));
        return INVALID_FILE_ATTRIBUTES;
    }
    return AttributesOf(host, st);
}

// A negative value means the real figures are used; 0 is a valid setting and stands for a full
// disk.
static i64 testDiskFreeSpace = -1;

void TestSetDiskFreeSpace(i64 bytes) { testDiskFreeSpace = bytes; }

BOOL GetDiskFreeSpaceExW(LPCWSTR path, u64* freeToCaller, u64* total, u64* totalFree) {
    if (path == nullptr || path[0] == 0) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return FALSE;
    }
    // The last component is cut off and its folder measured, so the path may name a file not yet
    // created. "\Saves\new.dat" and "\Saves\" both measure Saves, while "\Saves" measures the
    // folder above it.
    std::string host = ResolveFolderKeepName(path);
    const size_t slash = host.find_last_of('/');
    host = slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : host.substr(0, slash);
    struct statvfs st;
    if (statvfs(host.c_str(), &st) != 0) {
        SetLastError(LastErrorFromErrno(errno));
        return FALSE;
    }
    // statvfs counts blocks in f_frsize units; f_bsize stands in when that is zero.
    const u64 unit = st.f_frsize != 0 ? u64(st.f_frsize) : u64(st.f_bsize);
    u64 caller = u64(st.f_bavail) * unit, all = u64(st.f_blocks) * unit, free = u64(st.f_bfree) * unit;
    // The override replaces both free figures, and the total stays real.
    if (testDiskFreeSpace >= 0) caller = free = u64(testDiskFreeSpace);
    if (freeToCaller != nullptr) *freeToCaller = caller;
    if (total != nullptr) *total = all;
    if (totalFree != nullptr) *totalFree = free;
    return TRUE;
}

BOOL SetFileAttributesW(LPCWSTR path, DWORD attributes) {
    std::string host = ResolveExistingHostPath(path);
    struct stat st;
    if (stat(host.c_str(), &st) != 0) {
        SetLastError(LastErrorFromErrno(errno));
        return FALSE;
    }
    // FILE_ATTRIBUTE_READONLY alone decides the change; other attributes are ignored. Setting it
    // turns 0644 into 0444. Clearing it turns 0444 into 0666 and 0400 into 0600, while a mode the
    // owner can already write is kept.
    mode_t mode = st.st_mode & 07777;
    if (attributes & FILE_ATTRIBUTE_READONLY) {
        mode &= mode_t(~0222);
    } else if (!(mode & 0200)) {
        // Writable again for the owner, and for whoever may read it.
        mode |= 0200 | ((mode & 0044) >> 1);
    }
    if (chmod(host.c_str(), mode) != 0) {
        SetLastError(LastErrorFromErrno(errno));
        return FALSE;
    }
    return TRUE;
}

// Creation, access and write times of a descriptor or a path (fd < 0).
static void TimesOf(int fd, const std::string& host, FILETIME* creation, FILETIME* access, FILETIME* write) {
    struct statx sx;
    int r = fd >= 0 ? statx(fd, "", AT_EMPTY_PATH, STATX_BASIC_STATS | STATX_BTIME, &sx)
                    : statx(AT_FDCWD, host.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &sx);
    // A failed query shows as zero times, not as an error, so a search keeps the entry.
    if (r != 0) {
        FILETIME zero{0, 0};
        if (creation) *creation = zero;
        if (access) *access = zero;
        if (write) *write = zero;
        return;
    }
    auto ft = [](const statx_timestamp& t) { return Int64ToFileTime(UnixToFileTime(t.tv_sec, t.tv_nsec)); };
    // Not every file system records a birth time; the mask tells whether it was filled in, and the
    // write time is used otherwise.
    if (creation) *creation = (sx.stx_mask & STATX_BTIME) ? ft(sx.stx_btime) : ft(sx.stx_mtime);
    if (access) *access = ft(sx.stx_atime);
    if (write) *write = ft(sx.stx_mtime);
}

BOOL GetFileTime(HANDLE h, FILETIME* creation, FILETIME* lastAccess, FILETIME* lastWrite) {
    if (!IsFile(h)) return FALSE;
    TimesOf(h->fd, std::string(), creation, lastAccess, lastWrite);
    return TRUE;
}

// A search: the matching entries, sorted, and the next one to hand out.
struct FindSearch {
    std::vector<WIN32_FIND_DATAW> entries;
    // Index of the first entry not yet handed out; equal to the size when the search is used up.
    size_t next;
};

void FreeFindSearch(void* search) { delete static_cast<FindSearch*>(search); }

// How CloseHandle releases a search.
static BOOL ReleaseFind(PlatformObject* h) {
    FreeFindSearch(h->data);
    return TRUE;
}

// "*" matches any run, "?" one unit; both sides folded to lower case.
static bool WildcardMatch(const char16_t* p, size_t pn, const char16_t* s, size_t sn) {
    // starP remembers the last "*" and starS where its run ends. On a mismatch that run grows by
    // one unit and matching restarts behind the star. For "*ab" on "aab", the first try fails at
    // the second "a", the run becomes "a", and "ab" then fits.
    size_t pi = 0, si = 0, starP = size_t(-1), starS = 0;
    while (si < sn) {
        // "*" is kept out of the literal comparison, or a star in the name would use up the
        // wildcard as a plain character.
        if (pi < pn && (p[pi] == u'?' || (p[pi] != u'*' && towlower(p[pi]) == towlower(s[si])))) {
            ++pi, ++si;
        } else if (pi < pn && p[pi] == u'*') {
            starP = pi++;
            starS = si;
        } else if (starP != size_t(-1)) {
            pi = starP + 1;
            si = ++starS;
        } else {
            return false;
        }
    }
    while (pi < pn && p[pi] == u'*') ++pi;
    return pi == pn;
}

static bool PatternMatches(const std::u16string& pattern, const std::u16string& name) {
    // "*.*" and patterns ending in ".*" also match names without a dot.
    if (pattern.size() >= 2 && pattern.compare(pattern.size() - 2, 2, u".*") == 0 &&
        name.find(u'.') == std::u16string::npos) {
        // For "save.*" the stem is "save", which matches the name "save" but not "save1".
        std::u16string stem = pattern.substr(0, pattern.size() - 2);
        if (WildcardMatch(stem.data(), stem.size(), name.data(), name.size())) return true;
    }
    return WildcardMatch(pattern.data(), pattern.size(), name.data(), name.size());
}

// Reads the whole folder at once into a sorted list, so later changes on disk don't affect the
// search. Wildcards work in the last component only.
HANDLE FindFirstFileW(LPCWSTR pattern, WIN32_FIND_DATAW* data) {
    if (pattern == nullptr || pattern[0] == 0 || data == nullptr) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    std::u16string full(pattern);
    for (char16_t& c : full)
        if (c == u'/') c = u'\\';
    // The folder keeps its trailing backslash; a pattern without a separator searches the root.
    size_t cut = full.rfind(u'\\');
    std::u16string folder = cut == std::u16string::npos ? u"\\" : full.substr(0, cut + 1);
    std::u16string leaf = cut == std::u16string::npos ? full : full.substr(cut + 1);
    if (leaf.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    std::string hostFolder = ResolveExistingHostPath(folder.c_str());
    DIR* dir = opendir(hostFolder.c_str());
    if (dir == nullptr) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    auto* search = new (std::nothrow) FindSearch{};
    if (search == nullptr) {
        closedir(dir);
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return INVALID_HANDLE_VALUE;
    }
    std::vector<std::pair<std::u16string, std::string>> names;
    while (dirent* e = readdir(dir)) {
        std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        std::u16string wide = Utf8ToUtf16(name);
        // The name must fit cFileName together with its terminating zero, so longer ones are
        // skipped, not cut.
        if (wide.size() >= MAX_PATH || !PatternMatches(leaf, wide)) continue;
        names.emplace_back(wide, name);
    }
    closedir(dir);
    // readdir gives no fixed order. Names equal ignoring case are ordered by their host bytes, so
    // the result repeats.
    std::sort(names.begin(), names.end(), [](const auto& a, const auto& b) {
        int c = _wcsicmp(a.first.c_str(), b.first.c_str());
        return c != 0 ? c < 0 : a.second < b.second;
    });
    std::string base = hostFolder.empty() || hostFolder.back() == '/' ? hostFolder : hostFolder + "/";
    for (const auto& [wide, name] : names) {
        std::string host = base + name;
        struct stat st;
        if (stat(host.c_str(), &st) != 0) continue; // a dangling link
        WIN32_FIND_DATAW d{};
        d.dwFileAttributes = AttributesOf(host, st);
        TimesOf(-1, host, &d.ftCreationTime, &d.ftLastAccessTime, &d.ftLastWriteTime);
        // stat has followed links, so the size is that of the target; folders report 0.
        u64 size = S_ISDIR(st.st_mode) ? 0 : u64(st.st_size);
        d.nFileSizeHigh = DWORD(size >> 32);
        d.nFileSizeLow = DWORD(size);
        std::copy(wide.begin(), wide.end(), d.cFileName);
        d.cFileName[wide.size()] = 0;
        search->entries.push_back(d);
    }
    // A search handle therefore holds at least one entry, and entries[0] below is valid.
    if (search->entries.empty()) {
        delete search;
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    auto* h = static_cast<PlatformObject*>(calloc(1, sizeof(PlatformObject)));
    if (h == nullptr) {
        delete search;
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return INVALID_HANDLE_VALUE;
    }
    h->kind = kObjectFind;
    h->fd = -1;
    // From here the handle owns the search, and ReleaseFind deletes it.
    h->data = search;
    SetObjectRelease(kObjectFind, ReleaseFind);
    *data = search->entries[0];
    // Entry 0 has just been given to the caller.
    search->next = 1;
    SetLastError(ERROR_SUCCESS);
    return h;
}

BOOL FindNextFileW(HANDLE h, WIN32_FIND_DATAW* data) {
    if (h == nullptr || h == INVALID_HANDLE_VALUE || h->kind != kObjectFind || data == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    auto* search = static_cast<FindSearch*>(h->data);
    // The end can be reached repeatedly: each further call fails the same way and leaves data
    // unchanged.
    if (search->next >= search->entries.size()) {
        SetLastError(ERROR_NO_MORE_FILES);
        return FALSE;
    }
    *data = search->entries[search->next++];
    return TRUE;
}

BOOL FindClose(HANDLE h) {
    // The kind check keeps a file handle from being closed through this call.
    if (h == nullptr || h == INVALID_HANDLE_VALUE || h->kind != kObjectFind) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return CloseHandle(h);
}

// Empty means that the path is read from /proc/self/exe on each request.
static std::string moduleFileName;

void PlatformSetModuleFileName(const char* hostPath) { moduleFileName = hostPath ? hostPath : ""; }

DWORD GetModuleFileNameW(HMODULE module, LPWSTR path, DWORD capacity) {
    if (module != nullptr || path == nullptr || capacity == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::string host = moduleFileName;
    if (host.empty()) {
        char buf[4096];
        // readlink adds no terminating zero, so the length it returns is used to build the string.
        ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
        if (n <= 0) {
            SetLastError(LastErrorFromErrno(errno));
            return 0;
        }
        host.assign(buf, size_t(n));
    }
    std::u16string device = HostPathToDevice(host);
    DWORD n = DWORD(device.size());
    // The capacity includes the terminating zero. A path of 12 units with a capacity of 10 is cut
    // to 9 units plus the zero, returns 9 and sets the last error.
    if (n > capacity - 1) {
        n = capacity - 1;
        SetLastError(122); // ERROR_INSUFFICIENT_BUFFER
    }
    std::copy(device.begin(), device.begin() + n, path);
    path[n] = 0;
    return n;
}
