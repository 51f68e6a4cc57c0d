// The registry, kept in a settings file of our own.
//
// Keys are paths under a root (only HKEY_CURRENT_USER and
// HKEY_LOCAL_MACHINE are kept), compared ignoring case; values keep their
// type and their bytes exactly as written, in the order they were first set.
// Every change rewrites the settings file (a new file beside it, renamed
// over it), so the file always holds a complete state.
//
// The file is "<configuration folder>/gridmoor/settings.reg" (the XDG
// configuration folder), unless PlatformSetRegistryFile names another; in a
// headless run (GM_HEADLESS=1) with no file named the registry lives only in
// memory, so that tests never touch the user's settings.
//
// The device owner's data under "ControlPanel\Owner" ("Name", and the
// 638-byte "Owner" record) default to the account's full name when no value
// is stored.
#pragma once

#include "platform/timeclock.h"
#include "platform/wintypes.h"

struct RegistryKey;
using HKEY = RegistryKey*;
using REGSAM = DWORD;

#define HKEY_CLASSES_ROOT (reinterpret_cast<HKEY>(uintptr_t(0x80000000u)))
#define HKEY_CURRENT_USER (reinterpret_cast<HKEY>(uintptr_t(0x80000001u)))
#define HKEY_LOCAL_MACHINE (reinterpret_cast<HKEY>(uintptr_t(0x80000002u)))
#define HKEY_USERS (reinterpret_cast<HKEY>(uintptr_t(0x80000003u)))

constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_EXPAND_SZ = 2;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;
constexpr DWORD REG_MULTI_SZ = 7;

constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
constexpr REGSAM KEY_SET_VALUE = 0x0002;
constexpr REGSAM KEY_READ = 0x20019;
constexpr REGSAM KEY_WRITE = 0x20006;
constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
constexpr DWORD REG_CREATED_NEW_KEY = 1;
constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

constexpr LONG ERROR_MORE_DATA = 234;
constexpr LONG ERROR_NO_MORE_ITEMS = 259;
constexpr LONG ERROR_KEY_DELETED = 1018;
constexpr LONG ERROR_BADKEY = 1010;

// Results are error codes: ERROR_SUCCESS (0), ERROR_FILE_NOT_FOUND for a
// missing key or value, ERROR_INVALID_HANDLE, ERROR_INVALID_PARAMETER.
LONG RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD options, REGSAM access, HKEY* result);
// Creates the key and every missing key above it.
LONG RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD reserved, LPWSTR keyClass, DWORD options, REGSAM access,
                     void* security, HKEY* result, DWORD* disposition);
LONG RegCloseKey(HKEY key);
// With data null, *size receives the value's size.  A buffer smaller than
// the value receives what fits, *size says how much, and the result is
// ERROR_SUCCESS: a wrong-sized value is read as far as it goes.
LONG RegQueryValueExW(HKEY key, LPCWSTR name, DWORD* reserved, DWORD* type, BYTE* data, DWORD* size);
LONG RegSetValueExW(HKEY key, LPCWSTR name, DWORD reserved, DWORD type, const BYTE* data, DWORD size);
LONG RegDeleteValueW(HKEY key, LPCWSTR name);
// Deletes the key with everything below it.
LONG RegDeleteKeyW(HKEY key, LPCWSTR subKey);
// The index-th value in the order values were first set.  *nameLength is
// the capacity in units on entry and the length without the terminator on
// return; data and size behave as in RegQueryValueExW.
LONG RegEnumValueW(HKEY key, DWORD index, LPWSTR name, DWORD* nameLength, DWORD* reserved, DWORD* type, BYTE* data,
                   DWORD* size);
// The index-th subkey in name order (ignoring case).
LONG RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, DWORD* nameLength, DWORD* reserved, LPWSTR keyClass,
                   DWORD* classLength, FILETIME* lastWrite);
LONG RegFlushKey(HKEY key);

// The settings file (a host path); null or "" keeps the registry in memory.
// The file is read at once; later changes are written to it.
void PlatformSetRegistryFile(const char* hostPath);
// The owner's name the owner data defaults to (the account's full name
// unless set).
void PlatformSetOwnerName(LPCWSTR name);
