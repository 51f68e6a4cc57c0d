// Safe saves and temporary files; the rules are stated in safefile.h.  The
// pending saves of this process are listed in a journal file in the
// temporary folder ("gridmoor-saves-<pid>"), so that the next start can
// remove the pending files of a program that was killed while saving.
#include "platform/safefile.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file.h"
#include "platform/folder.h"
#include "platform/handle.h"

namespace {

constexpr char kPendingSuffix[] = ".gmsave";
constexpr char kTempPrefix[] = "gridmoor-";
constexpr char kJournalPrefix[] = "gridmoor-saves-";

std::mutex journalMutex;
std::vector<std::string> pendingSaves; // host paths, guarded by journalMutex

std::string JournalPath() { return PlatformTempFolder() + "/" + kJournalPrefix + std::to_string(getpid()); }

// Rewrites the journal from the list; the caller holds journalMutex.
void WriteJournal() {
    const std::string path = JournalPath();
    if (pendingSaves.empty()) {
        unlink(path.c_str());
        return;
    }
    const std::string temp = path + ".new";
    FILE* f = fopen(temp.c_str(), "w");
    if (f == nullptr) return;
    for (const std::string& p : pendingSaves) fprintf(f, "%s\n", p.c_str());
    if (fclose(f) != 0 || rename(temp.c_str(), path.c_str()) != 0) unlink(temp.c_str());
}

void ForgetPending(const std::string& host) {
    std::lock_guard<std::mutex> hold(journalMutex);
    for (auto it = pendingSaves.begin(); it != pendingSaves.end(); ++it)
        if (*it == host) {
            pendingSaves.erase(it);
            break;
        }
    WriteJournal();
}

// The file a save to host replaces: a link's target, else host itself.
std::string SaveTarget(const std::string& host) {
    struct stat st;
    if (lstat(host.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return host;
    char real[PATH_MAX];
    if (realpath(host.c_str(), real) != nullptr) return real;
    // A dangling link: the file it names is made.
    char link[PATH_MAX];
    const ssize_t n = readlink(host.c_str(), link, sizeof link - 1);
    if (n <= 0) return host;
    link[n] = 0;
    if (link[0] == '/') return link;
    const size_t cut = host.rfind('/');
    return cut == std::string::npos ? std::string(link) : host.substr(0, cut + 1) + link;
}

bool IsInsideRoot(const std::string& host) {
    const std::string& root = PlatformFileRoot();
    return root == "/" || host.compare(0, root.size() + 1, root + "/") == 0;
}

// Whether a process of this id still runs.
bool ProcessAlive(long pid) { return pid > 0 && (kill(pid_t(pid), 0) == 0 || errno == EPERM); }

// The process id in a name that starts with prefix and the id, or -1.
long PidAfter(const char* name, const char* prefix) {
    const size_t n = strlen(prefix);
    if (strncmp(name, prefix, n) != 0) return -1;
    char* end = nullptr;
    const long pid = strtol(name + n, &end, 10);
    if (end == name + n) return -1;
    return pid;
}

bool OwnRegularFile(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == getuid();
}

} // namespace

SafeSave::~SafeSave() { SafeSaveAbandon(this); }

i32 SafeSaveBegin(SafeSave* s, LPCWSTR path) {
    SafeSaveAbandon(s);
    if (path == nullptr || path[0] == 0) return 0;
    const std::string host = ResolveExistingHostPath(path);
    s->target = SaveTarget(host);
    // The pending file goes beside the file it replaces, so that the move
    // stays on one file system; a link that leads out of the device's
    // folders keeps its pending file beside the link.
    s->pendingHost = (IsInsideRoot(s->target) ? s->target : host) + kPendingSuffix;
    s->pending = HostPathToDevice(s->pendingHost);
    s->error = 0;
    s->begun = true;
    std::lock_guard<std::mutex> hold(journalMutex);
    pendingSaves.push_back(s->pendingHost);
    WriteJournal();
    return 1;
}

i32 SafeSaveCommit(SafeSave* s) {
    if (!s->begun) return 0;
    int fd = open(s->pendingHost.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    bool ok = fd >= 0;
    if (ok) {
        struct stat old;
        if (stat(s->target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
            // The replaced file's owner where this user may give it (its
            // group at least), then its mode, whose set-id bits the change
            // of owner would clear.
            if (fchown(fd, old.st_uid, old.st_gid) != 0) {
                const int ignored = fchown(fd, uid_t(-1), old.st_gid);
                (void)ignored;
            }
            ok = fchmod(fd, old.st_mode & 07777) == 0;
        }
        // A full disk may show only now.
        ok = ok && fsync(fd) == 0;
        if (!ok) s->error = LastErrorFromErrno(errno);
        if (close(fd) != 0 && ok) {
            s->error = LastErrorFromErrno(errno);
            ok = false;
        }
    } else {
        s->error = LastErrorFromErrno(errno);
    }
    if (ok && rename(s->pendingHost.c_str(), s->target.c_str()) != 0) {
        s->error = LastErrorFromErrno(errno);
        ok = false;
    }
    if (!ok) {
        const DWORD error = s->error;
        SafeSaveAbandon(s);
        s->error = error;
        SetLastError(error);
        return 0;
    }
    s->begun = false;
    ForgetPending(s->pendingHost);
    return 1;
}

void SafeSaveAbandon(SafeSave* s) {
    if (!s->begun) return;
    unlink(s->pendingHost.c_str());
    s->begun = false;
    ForgetPending(s->pendingHost);
}

ProgramTempFile::~ProgramTempFile() { ProgramTempFileRemove(this); }

i32 ProgramTempFileCreate(ProgramTempFile* t) {
    ProgramTempFileRemove(t);
    const std::string prefix = std::string(kTempPrefix) + std::to_string(getpid()) + "-";
    char16_t path[4096];
    if (!PlatformCreateTempFile(prefix.c_str(), path, sizeof path / sizeof path[0])) return 0;
    t->path = path;
    return 1;
}

void ProgramTempFileRemove(ProgramTempFile* t) {
    if (t->path.empty()) return;
    unlink(DevicePathToHost(t->path.c_str()).c_str());
    t->path.clear();
}

void RemoveStaleProgramFiles() {
    const std::string folder = PlatformTempFolder();
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) return;
    std::vector<std::string> names;
    while (dirent* e = readdir(dir)) names.push_back(e->d_name);
    closedir(dir);
    for (const std::string& name : names) {
        const std::string path = folder + "/" + name;
        long pid = PidAfter(name.c_str(), kJournalPrefix);
        if (pid >= 0) {
            if (ProcessAlive(pid) || !OwnRegularFile(path)) continue;
            // The pending files of the saves it never finished.
            if (FILE* f = fopen(path.c_str(), "r")) {
                char line[PATH_MAX + 2];
                while (fgets(line, sizeof line, f) != nullptr) {
                    std::string p = line;
                    while (!p.empty() && (p.back() == '\n' || p.back() == '\r')) p.pop_back();
                    const size_t n = sizeof kPendingSuffix - 1;
                    if (p.size() > n && p.compare(p.size() - n, n, kPendingSuffix) == 0 && OwnRegularFile(p))
                        unlink(p.c_str());
                }
                fclose(f);
            }
            unlink(path.c_str());
            continue;
        }
        pid = PidAfter(name.c_str(), kTempPrefix);
        if (pid >= 0 && pid != long(getpid()) && !ProcessAlive(pid) && OwnRegularFile(path)) unlink(path.c_str());
    }
}
