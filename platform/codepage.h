// Code-page conversion through iconv.  GetACP answers 1252 unless
// PlatformSetACP says otherwise; CP_UTF8 uses the program's own UTF-8 codec.
// A byte that a single-byte page leaves undefined reads as the control
// character of the same number (0x81 in 1252 is U+0081) and is written back
// as that byte, so a single-byte page converts every byte and has no lead
// bytes.
#pragma once

#include "platform/wintypes.h"

constexpr UINT CP_ACP = 0;
constexpr UINT CP_OEMCP = 1;
constexpr UINT CP_UTF8 = 65001;
constexpr DWORD MB_PRECOMPOSED = 1;
constexpr DWORD MB_ERR_INVALID_CHARS = 8;

UINT GetACP();
void PlatformSetACP(UINT codePage);
BOOL IsValidCodePage(UINT codePage);
// The iconv name of a code page, or null when it has none.
const char* CodePageIconvName(UINT codePage);

// As the device's functions: a source length of -1 means zero-terminated
// (the terminator is converted too); a destination size of 0 asks for the
// length only.  Results count units or bytes; 0 means failure.
int MultiByteToWideChar(UINT codePage, DWORD flags, const char* src, int srcLen, char16_t* dst, int dstLen);
int WideCharToMultiByte(UINT codePage, DWORD flags, const char16_t* src, int srcLen, char* dst, int dstLen,
                        const char* defaultChar, BOOL* usedDefaultChar);
