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
