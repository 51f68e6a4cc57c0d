// Files over device paths.  The program speaks the handheld's paths
// (backslashes, root "\"); the root maps onto a host folder, "/" unless
// moved with PlatformSetFileRoot (tests move it to a temporary folder).  A
// path that misses is tried again with each component matched ignoring
// case, as the device's file system is case-insensitive.
#pragma once

#include <string>

#include "platform/handle.h"
#include "platform/timeclock.h"

constexpr DWORD GENERIC_READ = 0x80000000u;
constexpr DWORD GENERIC_WRITE = 0x40000000u;
constexpr DWORD FILE_SHARE_READ = 1;
constexpr DWORD FILE_SHARE_WRITE = 2;
constexpr DWORD CREATE_NEW = 1;
constexpr DWORD CREATE_ALWAYS = 2;
constexpr DWORD OPEN_EXISTING = 3;
constexpr DWORD OPEN_ALWAYS = 4;
constexpr DWORD TRUNCATE_EXISTING = 5;
constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x01;
constexpr DWORD FILE_ATTRIBUTE_HIDDEN = 0x02;
constexpr DWORD FILE_ATTRIBUTE_SYSTEM = 0x04;
constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
constexpr DWORD FILE_ATTRIBUTE_ARCHIVE = 0x20;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFFu;
constexpr DWORD MAX_PATH = 260;
constexpr DWORD FILE_BEGIN = 0;
constexpr DWORD FILE_CURRENT = 1;
constexpr DWORD FILE_END = 2;
constexpr DWORD INVALID_SET_FILE_POINTER = 0xFFFFFFFFu;
constexpr DWORD INVALID_FILE_SIZE = 0xFFFFFFFFu;

HANDLE CreateFileW(LPCWSTR path, DWORD access, DWORD share, void* security, DWORD creation, DWORD flags,
                   HANDLE templateFile);
BOOL ReadFile(HANDLE h, void* buffer, DWORD toRead, DWORD* read, void* overlapped);
BOOL WriteFile(HANDLE h, const void* buffer, DWORD toWrite, DWORD* written, void* overlapped);
// Moves by the 64-bit distance (low word, high word through *high when not
// null); returns the new position's low word and stores its high word.
DWORD SetFilePointer(HANDLE h, LONG low, LONG* high, DWORD method);
BOOL SetEndOfFile(HANDLE h);
DWORD GetFileSize(HANDLE h, DWORD* high);
BOOL FlushFileBuffers(HANDLE h);
BOOL DeleteFileW(LPCWSTR path);
BOOL MoveFileW(LPCWSTR from, LPCWSTR to);
// Copies a file's bytes (and its read-only bit); with failIfExists an
// existing target is left alone and the call fails (ERROR_FILE_EXISTS).
BOOL CopyFileW(LPCWSTR from, LPCWSTR to, BOOL failIfExists);
BOOL CreateDirectoryW(LPCWSTR path, void* security);
// Only an empty folder is removed.
BOOL RemoveDirectoryW(LPCWSTR path);
// The host keeps only the folder and read-only facts: a folder answers
// FILE_ATTRIBUTE_DIRECTORY, a file FILE_ATTRIBUTE_ARCHIVE, each with
// FILE_ATTRIBUTE_READONLY when it cannot be written.  INVALID_FILE_ATTRIBUTES
// when the path names nothing.
DWORD GetFileAttributesW(LPCWSTR path);
// The free space of the volume that holds path's folder (path names a file
// that need not exist yet): the bytes the caller may still write, the
// volume's size and its free bytes (any of the three may be null).  FALSE
// when the folder cannot be found.
BOOL GetDiskFreeSpaceExW(LPCWSTR path, u64* freeToCaller, u64* total, u64* totalFree);
// Sets or clears the read-only bit (write permission); other bits are
// accepted and not kept.
BOOL SetFileAttributesW(LPCWSTR path, DWORD attributes);
// Creation time (the birth time where the host keeps it, else the last
// change), last access and last write, UTC.  Any pointer may be null.
BOOL GetFileTime(HANDLE file, FILETIME* creation, FILETIME* lastAccess, FILETIME* lastWrite);

struct WIN32_FIND_DATAW {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
    DWORD dwOID;
    WCHAR cFileName[MAX_PATH];
};
// The pattern is a folder and a last component with "*" and "?", matched
// ignoring case ("*.*" matches every name, with or without a dot).  The
// entries ("." and ".." left out) come in name order, ignoring case, so
// that a search repeats.  INVALID_HANDLE_VALUE with ERROR_FILE_NOT_FOUND
// when nothing matches; names longer than 259 units are left out.
HANDLE FindFirstFileW(LPCWSTR pattern, WIN32_FIND_DATAW* data);
// FALSE with ERROR_NO_MORE_FILES after the last entry.
BOOL FindNextFileW(HANDLE search, WIN32_FIND_DATAW* data);
BOOL FindClose(HANDLE search);
constexpr DWORD ERROR_NO_MORE_FILES = 18;

// The program's own file as a device path (the host executable, or the path
// PlatformSetModuleFileName pins); module must be null.  Returns the length
// written without the terminator, cut to fit capacity - 1, or 0.
DWORD GetModuleFileNameW(HMODULE module, LPWSTR path, DWORD capacity);
// Frees a search's entries (closing its handle does).
void FreeFindSearch(void* search);

// Pins the program's own path (a host path; null returns to the executable).
void PlatformSetModuleFileName(const char* hostPath);

// Maps the device root onto a host folder (UTF-8, no trailing slash needed).
// A relative device path is taken from the root: the current folder is
// always "\".
void PlatformSetFileRoot(const char* hostFolder);
const std::string& PlatformFileRoot();
// The host path of a device path, as it stands (no case matching).
std::string DevicePathToHost(LPCWSTR path);
// The host path of a device path, matching each component ignoring case
// where the exact path misses; components that match nothing stay as given
// (so a new file in an existing folder of another case lands in that folder).
std::string ResolveExistingHostPath(LPCWSTR path);
// The device path of a host path (the inverse of DevicePathToHost where the
// host path lies under the root; other paths keep their host form).
std::u16string HostPathToDevice(const std::string& hostPath);
