// The wide-character runtime on UTF-16 text.  Linux's wchar_t is 32 bits
// and never carries program text; these overloads take char16_t and follow
// the device's rules (case folding through the Unicode simple mappings,
// _wcsicmp comparing the lower-case forms).
#pragma once

#include <cwchar>
#include <cwctype>

#include "platform/wintypes.h"

size_t wcslen(const char16_t* s);
int wcscmp(const char16_t* a, const char16_t* b);
int wcsncmp(const char16_t* a, const char16_t* b, size_t n);
int _wcsicmp(const char16_t* a, const char16_t* b);
int _wcsnicmp(const char16_t* a, const char16_t* b, size_t n);
char16_t* wcscpy(char16_t* dst, const char16_t* src);
char16_t* wcsncpy(char16_t* dst, const char16_t* src, size_t n);
char16_t* wcscat(char16_t* dst, const char16_t* src);
const char16_t* wcschr(const char16_t* s, char16_t c);
const char16_t* wcsrchr(const char16_t* s, char16_t c);
const char16_t* wcsstr(const char16_t* hay, const char16_t* needle);
char16_t towupper(char16_t c);
char16_t towlower(char16_t c);
int iswdigit(char16_t c);
int iswspace(char16_t c);
int iswalpha(char16_t c);
int iswalnum(char16_t c);
int iswupper(char16_t c);
int iswlower(char16_t c);
int iswcntrl(char16_t c);
int iswpunct(char16_t c);
int iswxdigit(char16_t c);

// Character classes of iswctype, with the device's values.
using wctype16_t = u16;
constexpr wctype16_t _UPPER = 0x1;
constexpr wctype16_t _LOWER = 0x2;
constexpr wctype16_t _DIGIT = 0x4;
constexpr wctype16_t _SPACE = 0x8;
constexpr wctype16_t _PUNCT = 0x10;
constexpr wctype16_t _CONTROL = 0x20;
constexpr wctype16_t _BLANK = 0x40;
constexpr wctype16_t _HEX = 0x80;
constexpr wctype16_t _ALPHA = 0x103; // letters, with or without case
// Non-zero when c is in any of the classes of the mask.
int iswctype(char16_t c, wctype16_t mask);

// Upper- or lower-cases a zero-terminated text in place; returns it.
char16_t* _wcsupr(char16_t* s);
char16_t* _wcslwr(char16_t* s);
char16_t* wcsncat(char16_t* dst, const char16_t* src, size_t n);
const char16_t* wcspbrk(const char16_t* s, const char16_t* set);
size_t wcsspn(const char16_t* s, const char16_t* set);
size_t wcscspn(const char16_t* s, const char16_t* set);
// Leading white space, an optional sign, then digits of the base (2..36; 0
// reads a 0x or 0 prefix as 16 or 8; 16 accepts a 0x prefix).  Stops at the
// first character that is not a digit; *end (when not null) points there,
// or at s when no digit was read, and the result is then 0.  Results beyond
// the range of long are clamped.
long wcstol(const char16_t* s, char16_t** end, int base);
unsigned long wcstoul(const char16_t* s, char16_t** end, int base);
