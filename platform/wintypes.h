// The basic types of the handheld's system interface as this program sees
// them on Linux.  Handles and window longs are pointer-sized; every other
// type keeps the width the program's records and files rely on.  Only the
// UTF-16 (char16_t) forms of text exist.
#pragma once

#include <cstddef>
#include <cstdint>

using i8 = int8_t;
using u8 = uint8_t;
using i16 = int16_t;
using u16 = uint16_t;
using i32 = int32_t;
using u32 = uint32_t;
using i64 = int64_t;
using u64 = uint64_t;

using BOOL = int32_t;
using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using UINT = uint32_t;
using LONG = int32_t;
using ULONG = uint32_t;
using INT_PTR = intptr_t;
using UINT_PTR = uintptr_t;
using LONG_PTR = intptr_t;
using ULONG_PTR = uintptr_t;
using DWORD_PTR = uintptr_t;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
using WCHAR = char16_t;
using LPWSTR = char16_t*;
using LPCWSTR = const char16_t*;
using COLORREF = uint32_t;
using LCID = uint32_t;
using LANGID = uint16_t;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// Every kernel and window-system object is reached through an opaque pointer.
struct PlatformObject;
using HANDLE = PlatformObject*;
struct WindowObject;
using HWND = WindowObject*;
using HINSTANCE = void*;
using HMODULE = void*;

#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(static_cast<intptr_t>(-1)))

struct POINT {
    LONG x;
    LONG y;
};
struct SIZE {
    LONG cx;
    LONG cy;
};
struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};

constexpr COLORREF RGB(u8 r, u8 g, u8 b) { return u32(r) | (u32(g) << 8) | (u32(b) << 16); }
constexpr u8 GetRValue(COLORREF c) { return u8(c); }
constexpr u8 GetGValue(COLORREF c) { return u8(c >> 8); }
constexpr u8 GetBValue(COLORREF c) { return u8(c >> 16); }
