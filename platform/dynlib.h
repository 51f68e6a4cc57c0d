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

// A call of a library function built at run time (libffi): count
// arguments, each of kinds[i] with its value at values[i] (an i16, u16,
// i32, double or pointer), passed under the host's C calling convention;
// the returned value is written to *result (8 bytes hold every kind;
// nothing for ForeignVoid).  FALSE when the call could not be prepared,
// and then nothing was called.
enum : i32 {
    ForeignVoid = 0, // a result only
    ForeignInt16 = 1,
    ForeignUInt16 = 2,
    ForeignInt32 = 3,
    ForeignDouble = 4,
    ForeignPointer = 5,
};
constexpr i32 ForeignMaxArguments = 81;
BOOL CallLibraryFunction(FARPROC proc, const i32* kinds, void* const* values, i32 count, i32 resultKind, void* result);

// The host loader's message for the last failure ("" when none).
const char* PlatformLastLoaderError();
