// UTF-8 and UTF-16 conversion at the program's boundaries (files, paths,
// clipboard, the network).  A surrogate pair is one four-byte sequence and a
// four-byte sequence is one pair; an invalid byte becomes U+FFFD on its own,
// without swallowing the byte after it.  A lone surrogate is written as the
// three-byte form of U+FFFD.
#pragma once

#include <string>

#include "platform/wintypes.h"

constexpr u32 kReplacementChar = 0xFFFD;

// Decodes one character from s[0..n) (n > 0); *used receives the bytes it
// took (at least 1).  Invalid or truncated sequences give U+FFFD.
u32 Utf8DecodeOne(const u8* s, size_t n, size_t* used);
// Encodes one code point into out (room for 4); returns the byte count.
i32 Utf8EncodeOne(u32 cp, u8* out);
// The code point that starts at s[*i] of an n-unit UTF-16 text; advances *i
// past it.  Lone surrogates come back as themselves.
u32 Utf16NextCodePoint(const char16_t* s, size_t n, size_t* i);

// Encodes s[0..n) into out, which has room for 3 * n bytes (no unit takes
// more); returns the byte count.  The same bytes as Utf16ToUtf8, without a
// string of its own: for writers that convert large blocks.
size_t Utf16ToUtf8Into(const char16_t* s, size_t n, u8* out);
std::string Utf16ToUtf8(const char16_t* s, size_t n);
std::string Utf16ToUtf8(const char16_t* s); // zero-terminated; null gives ""
std::u16string Utf8ToUtf16(const char* s, size_t n);
std::u16string Utf8ToUtf16(const std::string& s);
