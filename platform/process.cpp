// Processes started with posix_spawn, and hand-offs to the desktop's opener.
#include "platform/process.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <pthread.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/file.h"
#include "platform/sysinfo.h"
#include "platform/utf8.h"
#include "platform/wcrt.h"

extern char** environ;

namespace {

// The argument of ReapChild, allocated on the heap because the thread outlives the call that
// starts it.
struct Reaper {
    pid_t pid;
    Waitable* state;
};

// Waits for the child to end, then signals its handles: every child is
// reaped whether or not anyone waits on it.
void* ReapChild(void* arg) {
    Reaper r = *static_cast<Reaper*>(arg);
    free(arg);
    int status = 0;
    while (waitpid(r.pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A normal exit keeps its own code; a child ended by a signal reports 128 plus the signal
    // number, so SIGKILL (9) gives 137.
    DWORD code = WIFEXITED(status) ? DWORD(WEXITSTATUS(status)) : DWORD(128 + WTERMSIG(status));
    // The exit code is set while this thread still holds its owner; releasing first could free the
    // state.
    FinishWaitable(r.state, code);
    ReleaseWaitable(r.state);
    return nullptr;
}

// Starts a detached reaper for pid holding one owner of state.
bool StartReaper(pid_t pid, Waitable* state) {
    // Allocated with malloc to match the free in ReapChild, which owns the block once the thread
    // runs. When this function returns false, the hold on state is still the caller's to release.
    auto* r = static_cast<Reaper*>(malloc(sizeof(Reaper)));
    if (r == nullptr) return false;
    *r = {pid, state};
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    // Nobody joins the thread, so it is detached and its resources go when it ends.
    pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
    pthread_t thread;
    int err = pthread_create(&thread, &attr, ReapChild, r);
    pthread_attr_destroy(&attr);
    if (err != 0) {
        free(r);
        return false;
    }
    return true;
}

// Spawns argv[0] (looked up on the PATH when it has no slash); the child's
// pid, or -1 with errno.
pid_t Spawn(const std::vector<std::string>& args) {
    // The pointers refer into the strings of args, which must stay unchanged until the spawn
    // returns. The list needs a closing null, and args must have at least one element because
    // args[0] is read.
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid;
    int err = args[0].find('/') == std::string::npos
                  ? posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ)
                  : posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    if (err != 0) {
        // posix_spawn returns its error instead of setting errno, so it is copied there for the
        // callers.
        errno = err;
        return -1;
    }
    return pid;
}

std::mutex shellLock;
int shellInteractive = -1; // -1: from the environment
// Created on first use, by HandOff or PlatformShellHandOffs, and emptied but not freed by
// PlatformClearShellHandOffs.
std::vector<ShellHandOff>* handOffs = nullptr;

bool Interactive() {
    if (shellInteractive >= 0) return shellInteractive != 0;
    return !PlatformRunsHeadless();
}

std::string resourceFolder;

// Records or starts one hand-off of a host target.
BOOL HandOff(const ShellHandOff& record) {
    if (!Interactive()) {
        std::lock_guard<std::mutex> g(shellLock);
        if (handOffs == nullptr) handOffs = new std::vector<ShellHandOff>;
        handOffs->push_back(record);
        return TRUE;
    }
    // Only the target reaches the opener, as one argument with no shell to split it. The
    // parameters, verb and show command matter just for the recorded form.
    pid_t pid = Spawn({"xdg-open", record.target});
    if (pid < 0) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    Waitable* state = NewWaitable(kObjectProcess);
    if (state == nullptr || !StartReaper(pid, state)) {
        // With no reaper the child is waited for here, which keeps it from staying a zombie. The
        // opener did start, so the result is still TRUE.
        int status;
        waitpid(pid, &status, 0);
        if (state) ReleaseWaitable(state);
    }
    return TRUE;
}

// Compares only the part after the last slash of either kind, without regard to case, so a full
// path to the viewer matches as well as its bare name.
bool IsHelpViewer(const std::u16string& program) {
    size_t cut = program.find_last_of(u"\\/");
    std::u16string leaf = cut == std::u16string::npos ? program : program.substr(cut + 1);
    return _wcsicmp(leaf.c_str(), u"peghelp.exe") == 0 || _wcsicmp(leaf.c_str(), u"peghelp") == 0;
}

// The help viewer's command line "file:GmrHelp.htm#Main_Contents" as a
// file address in the resources folder.
BOOL OpenHelp(const std::u16string& commandLine, PROCESS_INFORMATION* info) {
    std::u16string helpRef = commandLine;
    if (_wcsnicmp(helpRef.c_str(), u"file:", 5) == 0) helpRef = helpRef.substr(5);
    size_t hash = helpRef.find(u'#');
    std::u16string file = helpRef.substr(0, hash);
    // The anchor keeps its "#", so it can be appended as it is. Without one, the substr above
    // takes the whole string, because its length is npos, and the anchor is empty.
    std::u16string anchor = hash == std::u16string::npos ? u"" : helpRef.substr(hash);
    // Only a plain file name of the resources folder is opened.
    if (file.empty() || file.find_first_of(u"\\/") != std::u16string::npos ||
        file.find(u"..") != std::u16string::npos) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    std::string target = "file://" + PlatformResourceFolder() + "/" + Utf16ToUtf8(file.c_str(), file.size()) +
                         Utf16ToUtf8(anchor.c_str(), anchor.size());
    if (!HandOff({commandLine, target, u"", u"", 1})) return FALSE;
    // The viewer is not ours to wait on: its handles are signalled at once.
    Waitable* state = NewWaitable(kObjectProcess);
    if (state == nullptr) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return FALSE;
    }
    FinishWaitable(state, 0);
    // The creation's hold and this one make two owners, one for each handle. A handle that could
    // not be made gives its owner back below.
    RetainWaitable(state);
    info->hProcess = NewWaitableHandle(kObjectProcess, state);
    info->hThread = NewWaitableHandle(kObjectProcess, state);
    if (info->hProcess == nullptr) ReleaseWaitable(state);
    if (info->hThread == nullptr) ReleaseWaitable(state);
    info->dwProcessId = 0;
    info->dwThreadId = 0;
    return TRUE;
}

// A prefix test that ignores case. ShellExecuteExW passes a match on as an address and resolves
// anything else as a device path.
bool HasScheme(const std::u16string& s) {
    static const char16_t* kSchemes[] = {u"http:", u"https:", u"mailto:", u"ftp:", u"file:"};
    for (const char16_t* scheme : kSchemes)
        if (_wcsnicmp(s.c_str(), scheme, wcslen(scheme)) == 0) return true;
    return false;
}

} // namespace

// The line a "b ""c"" d" e yields three arguments: a, then b "c" d, then e. A pair of quotes
// standing alone yields an empty argument, and a quote left open runs to the end of the line. Null
// or blank input gives an empty list.
std::vector<std::u16string> SplitCommandLine(LPCWSTR commandLine) {
    std::vector<std::u16string> args;
    if (commandLine == nullptr) return args;
    const char16_t* p = commandLine;
    for (;;) {
        while (*p == u' ' || *p == u'\t') ++p;
        if (*p == 0) break;
        std::u16string arg;
        bool quoted = false;
        for (; *p != 0; ++p) {
            if (*p == u'"') {
                // Looking at p[1] stays within the string: p is on a quote, so the next character
                // is at worst the terminator.
                if (quoted && p[1] == u'"') {
                    arg += u'"';
                    ++p;
                } else {
                    quoted = !quoted;
                }
            } else if (!quoted && (*p == u' ' || *p == u'\t')) {
                break;
            } else {
                arg += *p;
            }
        }
        args.push_back(arg);
    }
    return args;
}

BOOL CreateProcessW(LPCWSTR application, LPWSTR commandLine, void* processSecurity, void* threadSecurity,
                    BOOL inheritHandles, DWORD creationFlags, void* environment, LPCWSTR currentDirectory,
                    STARTUPINFOW* startup, PROCESS_INFORMATION* info) {
    (void)processSecurity, (void)threadSecurity, (void)inheritHandles, (void)creationFlags;
    (void)environment, (void)currentDirectory, (void)startup;
    std::vector<std::u16string> words = SplitCommandLine(commandLine);
    std::u16string program;
    if (application != nullptr && application[0] != 0) {
        program = application;
    } else if (!words.empty()) {
        program = words[0];
        // Without an application name the first word is the program and must not appear again
        // among the arguments. With an application name, every word of the command line is an
        // argument.
        words.erase(words.begin());
    }
    if (program.empty() || info == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (IsHelpViewer(program)) return OpenHelp(commandLine ? commandLine : u"", info);
    std::vector<std::string> args;
    // A bare name is looked up on the host's PATH; anything with a folder is
    // a device path.
    bool bare = program.find(u'\\') == std::u16string::npos && program.find(u'/') == std::u16string::npos;
    args.push_back(bare ? Utf16ToUtf8(program.c_str()) : ResolveExistingHostPath(program.c_str()));
    for (const std::u16string& w : words) args.push_back(Utf16ToUtf8(w.c_str(), w.size()));
    // Made before the spawn, so running out of memory here fails the call with no child started.
    Waitable* state = NewWaitable(kObjectProcess);
    if (state == nullptr) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return FALSE;
    }
    pid_t pid = Spawn(args);
    if (pid < 0) {
        // errno still holds the error Spawn stored, so it is read before any other call can change
        // it.
        SetLastError(errno == ENOENT ? ERROR_FILE_NOT_FOUND : LastErrorFromErrno(errno));
        ReleaseWaitable(state);
        return FALSE;
    }
    // Owners: the reaper (the creation's hold) and the two handles.
    RetainWaitable(state);
    // Three owners now exist. Both handle holds are taken before the reaper starts; a child that
    // ends at once could otherwise drop the last owner while the handles are being made.
    RetainWaitable(state);
    HANDLE process = NewWaitableHandle(kObjectProcess, state);
    HANDLE thread = NewWaitableHandle(kObjectProcess, state);
    if (process == nullptr) ReleaseWaitable(state);
    if (thread == nullptr) ReleaseWaitable(state);
    if (!StartReaper(pid, state)) {
        // Without a reaper the child is waited for here.
        int status;
        // This blocks the caller until the child ends, so the handles are already signalled when
        // they are returned.
        waitpid(pid, &status, 0);
        FinishWaitable(state, 1);
        ReleaseWaitable(state);
    }
    info->hProcess = process;
    info->hThread = thread;
    info->dwProcessId = DWORD(pid);
    // The child's main thread has no number of its own here; the process id serves for both.
    info->dwThreadId = DWORD(pid);
    return TRUE;
}

BOOL GetExitCodeProcess(HANDLE process, DWORD* exitCode) {
    if (process == nullptr || process == INVALID_HANDLE_VALUE || process->kind != kObjectProcess ||
        exitCode == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // The kind was tested first because data is read as a Waitable without any further check.
    WaitableExitCode(static_cast<Waitable*>(process->data), exitCode);
    return TRUE;
}

DWORD GetCurrentProcessId() { return DWORD(getpid()); }

BOOL ShellExecuteExW(SHELLEXECUTEINFOW* info) {
    if (info == nullptr || info->lpFile == nullptr || info->lpFile[0] == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Cleared before the target is examined, so the caller finds null on the failures below as
    // well.
    info->hProcess = nullptr;
    std::u16string file = info->lpFile;
    std::string target = HasScheme(file) ? Utf16ToUtf8(file.c_str()) : ResolveExistingHostPath(file.c_str());
    // The opener reads a leading "-" as an option of its own.
    if (target.empty() || target[0] == '-') {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return HandOff(
        {file, target, info->lpParameters ? info->lpParameters : u"", info->lpVerb ? info->lpVerb : u"", info->nShow});
}

void PlatformSetResourceFolder(const char* hostFolder) {
    // The lock pairs with the one in PlatformResourceFolder, which copies the string while holding
    // it.
    std::lock_guard<std::mutex> g(shellLock);
    resourceFolder = hostFolder ? hostFolder : "";
}

std::string PlatformResourceFolder() {
    {
        // The inner scope lets the lock go before the search below touches the file system.
        std::lock_guard<std::mutex> g(shellLock);
        if (!resourceFolder.empty()) return resourceFolder;
    }
    char buf[4096];
    // readlink does not write a terminator, so the string is built from the returned length. On
    // failure the search starts from the root.
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    std::string dir = n > 0 ? std::string(buf, size_t(n)) : std::string("/");
    // For /opt/app/bin/prog this tries /opt/app/bin/resources, /opt/app/resources and
    // /opt/resources. Reaching the root leaves dir empty, which tests /resources and ends the
    // loop.
    for (int up = 0; up < 3; ++up) {
        size_t cut = dir.rfind('/');
        dir = cut == std::string::npos || cut == 0 ? std::string() : dir.substr(0, cut);
        std::string candidate = dir + "/resources";
        if (access(candidate.c_str(), F_OK) == 0) return candidate;
        if (dir.empty()) break;
    }
    return "/resources";
}

void PlatformSetShellInteractive(int interactive) {
    std::lock_guard<std::mutex> g(shellLock);
    // Any negative value returns the choice to the environment; other values are reduced to 0 or
    // 1.
    shellInteractive = interactive < 0 ? -1 : interactive != 0;
}

// The result refers to the live list, not a copy: hand-offs recorded later appear in it, and
// PlatformClearShellHandOffs empties it.
const std::vector<ShellHandOff>& PlatformShellHandOffs() {
    std::lock_guard<std::mutex> g(shellLock);
    if (handOffs == nullptr) handOffs = new std::vector<ShellHandOff>;
    return *handOffs;
}

void PlatformClearShellHandOffs() {
    std::lock_guard<std::mutex> g(shellLock);
    if (handOffs) handOffs->clear();
}
