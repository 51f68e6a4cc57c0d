// Files over device paths.  The program speaks the handheld's paths
// (backslashes, root "\"); the root maps onto a host folder, "/" unless
// moved with PlatformSetFileRoot (tests move it to a temporary folder).  A
// path that misses is tried again with each component matched ignoring
// case, as the device's file system is case-insensitive.
#pragma once

#include <string>

#include "platform/handle.h"

constexpr DWORD GENERIC_READ = 0x80000000u;
constexpr DWORD GENERIC_WRITE = 0x40000000u;
constexpr DWORD FILE_SHARE_READ = 1;
constexpr DWORD FILE_SHARE_WRITE = 2;
constexpr DWORD CREATE_NEW = 1;
constexpr DWORD CREATE_ALWAYS = 2;
constexpr DWORD OPEN_EXISTING = 3;
constexpr DWORD OPEN_ALWAYS = 4;
constexpr DWORD TRUNCATE_EXISTING = 5;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
constexpr DWORD FILE_BEGIN = 0;
constexpr DWORD FILE_CURRENT = 1;
constexpr DWORD FILE_END = 2;
constexpr DWORD INVALID_SET_FILE_POINTER = 0xFFFFFFFFu;
constexpr DWORD INVALID_FILE_SIZE = 0xFFFFFFFFu;

HANDLE CreateFileW(LPCWSTR path, DWORD access, DWORD share, void* security, DWORD creation,
                   DWORD flags, HANDLE templateFile);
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

// Maps the device root onto a host folder (UTF-8, no trailing slash needed).
void PlatformSetFileRoot(const char* hostFolder);
const std::string& PlatformFileRoot();
// The host path of a device path, as it stands (no case matching).
std::string DevicePathToHost(LPCWSTR path);
// The host path of a device path for an existing file, matching components
// ignoring case where the exact path misses.
std::string ResolveExistingHostPath(LPCWSTR path);
// The device path of a host path (the inverse of DevicePathToHost where the
// host path lies under the root; other paths keep their host form).
std::u16string HostPathToDevice(const std::string& hostPath);
