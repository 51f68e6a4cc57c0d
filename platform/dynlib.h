// Dynamic libraries: dlopen and dlsym under the device's names.  A library
// is named by a device path or by a bare file name the host's loader looks
// up.  One library is built in: the device shell library "CESHELL.DLL",
// whose special-folder functions are ours (folder.h), so that code that
// loads it at run time finds them.
#pragma once

#include "platform/wintypes.h"

using FARPROC = void (*)();

// Null on failure (ERROR_MOD_NOT_FOUND); the library stays loaded until
// each LoadLibraryW has its FreeLibrary.
HMODULE LoadLibraryW(LPCWSTR name);
// The procedure's address, or null (ERROR_PROC_NOT_FOUND).
FARPROC GetProcAddressW(HMODULE module, LPCWSTR name);
FARPROC GetProcAddress(HMODULE module, const char* name);
BOOL FreeLibrary(HMODULE module);

constexpr DWORD ERROR_MOD_NOT_FOUND = 126;
constexpr DWORD ERROR_PROC_NOT_FOUND = 127;

// The host loader's message for the last failure ("" when none).
const char* PlatformLastLoaderError();
