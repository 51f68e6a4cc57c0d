// Processes and the hand-off of documents and addresses to the desktop.
//
// CreateProcessW starts a program without a shell: the application name is
// the program (a device path, or a bare name looked up on the PATH), and the
// command line is split into its arguments with the device's quoting rules
// (white space separates; double quotes group, and inside quotes a doubled
// quote stands for one).  A process's handle is signalled when it ends; the
// process is reaped whether or not anyone keeps its handle.
//
// ShellExecuteExW hands a document or an address (http, https, mailto, ftp,
// file) to the desktop: "xdg-open" when the program runs interactively; in a
// headless run the hand-off is recorded and nothing is started.
//
// The device's help viewer ("peghelp.exe") is ours: started with the command
// line "file:<help file>#<anchor>", it hands the help file of the resources
// folder to the desktop at that anchor, as ShellExecuteExW does.
#pragma once

#include <string>
#include <vector>

#include "platform/sync.h"

struct STARTUPINFOW {
    DWORD cb;
    LPWSTR lpReserved;
    LPWSTR lpDesktop;
    LPWSTR lpTitle;
    DWORD dwX, dwY, dwXSize, dwYSize, dwXCountChars, dwYCountChars, dwFillAttribute;
    DWORD dwFlags;
    WORD wShowWindow;
    WORD cbReserved2;
    BYTE* lpReserved2;
    HANDLE hStdInput, hStdOutput, hStdError;
};

struct PROCESS_INFORMATION {
    HANDLE hProcess;
    HANDLE hThread;
    DWORD dwProcessId;
    DWORD dwThreadId;
};

// Fails (FALSE, last error set) when the program cannot be started; both
// handles must be closed by the caller.
BOOL CreateProcessW(LPCWSTR application, LPWSTR commandLine, void* processSecurity, void* threadSecurity,
                    BOOL inheritHandles, DWORD creationFlags, void* environment, LPCWSTR currentDirectory,
                    STARTUPINFOW* startup, PROCESS_INFORMATION* info);
// STILL_ACTIVE while the process runs.
BOOL GetExitCodeProcess(HANDLE process, DWORD* exitCode);
DWORD GetCurrentProcessId();
// The arguments of a command line by the quoting rules above.
std::vector<std::u16string> SplitCommandLine(LPCWSTR commandLine);

constexpr ULONG SEE_MASK_NOCLOSEPROCESS = 0x40;

struct SHELLEXECUTEINFOW {
    DWORD cbSize;
    ULONG fMask;
    HWND hwnd;
    LPCWSTR lpVerb;
    LPCWSTR lpFile;
    LPCWSTR lpParameters;
    LPCWSTR lpDirectory;
    int nShow;
    HINSTANCE hInstApp;
    void* lpIDList;
    LPCWSTR lpClass;
    void* hkeyClass;
    DWORD dwHotKey;
    HANDLE hIcon;
    HANDLE hProcess; // always null: the desktop's opener is not ours to wait on
};

// TRUE when handed off (or recorded); FALSE for an empty target or one the
// opener would misread (a leading "-").
BOOL ShellExecuteExW(SHELLEXECUTEINFOW* info);

// One recorded hand-off: the target as the program gave it, the host form
// handed to the opener, and the parameters, verb and show command.
struct ShellHandOff {
    std::u16string file;
    std::string target;
    std::u16string parameters;
    std::u16string verb;
    int show;
};
// Interactive runs start the opener; others record.  The default is
// interactive unless GM_HEADLESS=1 or no display is named.
void PlatformSetShellInteractive(int interactive);
// The program's resources folder (a host path): the one PlatformSetResourceFolder
// names, else "resources" beside the program or one or two folders above it.
void PlatformSetResourceFolder(const char* hostFolder);
std::string PlatformResourceFolder();
const std::vector<ShellHandOff>& PlatformShellHandOffs();
void PlatformClearShellHandOffs();
