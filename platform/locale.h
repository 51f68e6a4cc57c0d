// Regional settings from the C library's locale data, with the date and
// time pictures and AM and PM texts that the device's system gives each
// locale it knows by number (its published defaults) taking precedence.
//
// The locale is the one named by LC_ALL, LC_NUMERIC or LANG (the first that
// is set), or the one PlatformSetLocale names; "C", "POSIX" and names the C
// library has no data for give U.S. English.  Its facts (separators, date
// order, day and month names, AM and PM, currency, first day of the week,
// measurement, paper) are read from that locale's data and mapped onto the
// device's locale items.  Decisions of our own where the data says nothing:
//   - the list separator is ";" where the decimal separator is ",", else ",";
//   - a date separator that is not ASCII punctuation (as in Japanese dates)
//     becomes "/";
//   - an item the data leaves empty takes its U.S. English value;
//   - the long date picture is built from the date order.
// Pictures use the letters d, M, y, g, h, H, m, s and t.
#pragma once

#include "platform/wintypes.h"

using LCTYPE = DWORD;

constexpr LCID LOCALE_USER_DEFAULT = 0x0400;
constexpr LCID LOCALE_SYSTEM_DEFAULT = 0x0800;
constexpr LCID LOCALE_NEUTRAL = 0x0000;
constexpr LCID LOCALE_INVARIANT = 0x007F;

constexpr LCTYPE LOCALE_NOUSEROVERRIDE = 0x80000000u;
constexpr LCTYPE LOCALE_RETURN_NUMBER = 0x20000000u;

constexpr LCTYPE LOCALE_ILANGUAGE = 0x01;
constexpr LCTYPE LOCALE_SLANGUAGE = 0x02;
constexpr LCTYPE LOCALE_SABBREVLANGNAME = 0x03;
constexpr LCTYPE LOCALE_SNATIVELANGNAME = 0x04;
constexpr LCTYPE LOCALE_ICOUNTRY = 0x05;
constexpr LCTYPE LOCALE_SCOUNTRY = 0x06;
constexpr LCTYPE LOCALE_SABBREVCTRYNAME = 0x07;
constexpr LCTYPE LOCALE_SNATIVECTRYNAME = 0x08;
constexpr LCTYPE LOCALE_IDEFAULTLANGUAGE = 0x09;
constexpr LCTYPE LOCALE_IDEFAULTCOUNTRY = 0x0A;
constexpr LCTYPE LOCALE_IDEFAULTCODEPAGE = 0x0B;
constexpr LCTYPE LOCALE_SLIST = 0x0C;
constexpr LCTYPE LOCALE_IMEASURE = 0x0D;
constexpr LCTYPE LOCALE_SDECIMAL = 0x0E;
constexpr LCTYPE LOCALE_STHOUSAND = 0x0F;
constexpr LCTYPE LOCALE_SGROUPING = 0x10;
constexpr LCTYPE LOCALE_IDIGITS = 0x11;
constexpr LCTYPE LOCALE_ILZERO = 0x12;
constexpr LCTYPE LOCALE_SNATIVEDIGITS = 0x13;
constexpr LCTYPE LOCALE_SCURRENCY = 0x14;
constexpr LCTYPE LOCALE_SINTLSYMBOL = 0x15;
constexpr LCTYPE LOCALE_SMONDECIMALSEP = 0x16;
constexpr LCTYPE LOCALE_SMONTHOUSANDSEP = 0x17;
constexpr LCTYPE LOCALE_SMONGROUPING = 0x18;
constexpr LCTYPE LOCALE_ICURRDIGITS = 0x19;
constexpr LCTYPE LOCALE_IINTLCURRDIGITS = 0x1A;
constexpr LCTYPE LOCALE_ICURRENCY = 0x1B;
constexpr LCTYPE LOCALE_INEGCURR = 0x1C;
constexpr LCTYPE LOCALE_SDATE = 0x1D;
constexpr LCTYPE LOCALE_STIME = 0x1E;
constexpr LCTYPE LOCALE_SSHORTDATE = 0x1F;
constexpr LCTYPE LOCALE_SLONGDATE = 0x20;
constexpr LCTYPE LOCALE_IDATE = 0x21;
constexpr LCTYPE LOCALE_ILDATE = 0x22;
constexpr LCTYPE LOCALE_ITIME = 0x23;
constexpr LCTYPE LOCALE_ICENTURY = 0x24;
constexpr LCTYPE LOCALE_ITLZERO = 0x25;
constexpr LCTYPE LOCALE_IDAYLZERO = 0x26;
constexpr LCTYPE LOCALE_IMONLZERO = 0x27;
constexpr LCTYPE LOCALE_S1159 = 0x28;
constexpr LCTYPE LOCALE_S2359 = 0x29;
constexpr LCTYPE LOCALE_SDAYNAME1 = 0x2A; // Monday; ...7 is Sunday
constexpr LCTYPE LOCALE_SDAYNAME2 = 0x2B;
constexpr LCTYPE LOCALE_SDAYNAME3 = 0x2C;
constexpr LCTYPE LOCALE_SDAYNAME4 = 0x2D;
constexpr LCTYPE LOCALE_SDAYNAME5 = 0x2E;
constexpr LCTYPE LOCALE_SDAYNAME6 = 0x2F;
constexpr LCTYPE LOCALE_SDAYNAME7 = 0x30;
constexpr LCTYPE LOCALE_SABBREVDAYNAME1 = 0x31;
constexpr LCTYPE LOCALE_SABBREVDAYNAME2 = 0x32;
constexpr LCTYPE LOCALE_SABBREVDAYNAME3 = 0x33;
constexpr LCTYPE LOCALE_SABBREVDAYNAME4 = 0x34;
constexpr LCTYPE LOCALE_SABBREVDAYNAME5 = 0x35;
constexpr LCTYPE LOCALE_SABBREVDAYNAME6 = 0x36;
constexpr LCTYPE LOCALE_SABBREVDAYNAME7 = 0x37;
constexpr LCTYPE LOCALE_SMONTHNAME1 = 0x38;
constexpr LCTYPE LOCALE_SMONTHNAME2 = 0x39;
constexpr LCTYPE LOCALE_SMONTHNAME3 = 0x3A;
constexpr LCTYPE LOCALE_SMONTHNAME4 = 0x3B;
constexpr LCTYPE LOCALE_SMONTHNAME5 = 0x3C;
constexpr LCTYPE LOCALE_SMONTHNAME6 = 0x3D;
constexpr LCTYPE LOCALE_SMONTHNAME7 = 0x3E;
constexpr LCTYPE LOCALE_SMONTHNAME8 = 0x3F;
constexpr LCTYPE LOCALE_SMONTHNAME9 = 0x40;
constexpr LCTYPE LOCALE_SMONTHNAME10 = 0x41;
constexpr LCTYPE LOCALE_SMONTHNAME11 = 0x42;
constexpr LCTYPE LOCALE_SMONTHNAME12 = 0x43;
constexpr LCTYPE LOCALE_SABBREVMONTHNAME1 = 0x44;
constexpr LCTYPE LOCALE_SABBREVMONTHNAME2 = 0x45;
constexpr LCTYPE LOCALE_SABBREVMONTHNAME3 = 0x46;
constexpr LCTYPE LOCALE_SABBREVMONTHNAME4 = 0x47;
constexpr LCTYPE LOCALE_SABBREVMONTHNAME5 = 0x48;
constexpr LCTYPE LOCALE_SABBREVMONTHNAME6 = 0x49;
constexpr LCTYPE LOCALE_SABBREVMONTHNAME7 = 0x4A;
constexpr LCTYPE LOCALE_SABBREVMONTHNAME8 = 0x4B;
constexpr LCTYPE LOCALE_SABBREVMONTHNAME9 = 0x4C;
constexpr LCTYPE LOCALE_SABBREVMONTHNAME10 = 0x4D;
constexpr LCTYPE LOCALE_SABBREVMONTHNAME11 = 0x4E;
constexpr LCTYPE LOCALE_SABBREVMONTHNAME12 = 0x4F;
constexpr LCTYPE LOCALE_SPOSITIVESIGN = 0x50;
constexpr LCTYPE LOCALE_SNEGATIVESIGN = 0x51;
constexpr LCTYPE LOCALE_IPOSSIGNPOSN = 0x52;
constexpr LCTYPE LOCALE_INEGSIGNPOSN = 0x53;
constexpr LCTYPE LOCALE_IPOSSYMPRECEDES = 0x54;
constexpr LCTYPE LOCALE_IPOSSEPBYSPACE = 0x55;
constexpr LCTYPE LOCALE_INEGSYMPRECEDES = 0x56;
constexpr LCTYPE LOCALE_INEGSEPBYSPACE = 0x57;
constexpr LCTYPE LOCALE_SISO639LANGNAME = 0x59;
constexpr LCTYPE LOCALE_SISO3166CTRYNAME = 0x5A;
constexpr LCTYPE LOCALE_SENGLANGUAGE = 0x1001;
constexpr LCTYPE LOCALE_SENGCOUNTRY = 0x1002;
constexpr LCTYPE LOCALE_STIMEFORMAT = 0x1003;
constexpr LCTYPE LOCALE_IDEFAULTANSICODEPAGE = 0x1004;
constexpr LCTYPE LOCALE_ITIMEMARKPOSN = 0x1005;
constexpr LCTYPE LOCALE_ICALENDARTYPE = 0x1009;
constexpr LCTYPE LOCALE_IPAPERSIZE = 0x100A;
constexpr LCTYPE LOCALE_IFIRSTDAYOFWEEK = 0x100C; // 0 Monday .. 6 Sunday
constexpr LCTYPE LOCALE_IFIRSTWEEKOFYEAR = 0x100D;
constexpr LCTYPE LOCALE_INEGNUMBER = 0x1010;

// The text of an item into data (capacity in units, terminator included);
// returns the units written with the terminator, or with capacity 0 the
// units needed.  0 on failure (ERROR_INSUFFICIENT_BUFFER when the buffer is
// too small, ERROR_INVALID_FLAGS for an unknown item).  With
// LOCALE_RETURN_NUMBER a numeric item is written as one 32-bit number
// (capacity 2) and 2 is returned.  Any locale id other than the user or
// system default reads that locale when it is known.
int GetLocaleInfoW(LCID locale, LCTYPE type, LPWSTR data, int capacity);

LCID GetUserDefaultLCID();
LCID GetSystemDefaultLCID();
LANGID GetUserDefaultLangID();
LANGID GetSystemDefaultLangID();

constexpr DWORD NORM_IGNORECASE = 0x00000001;
constexpr DWORD NORM_IGNORENONSPACE = 0x00000002;
constexpr DWORD NORM_IGNORESYMBOLS = 0x00000004;
constexpr DWORD SORT_STRINGSORT = 0x00001000;
constexpr int CSTR_LESS_THAN = 1;
constexpr int CSTR_EQUAL = 2;
constexpr int CSTR_GREATER_THAN = 3;

// Code-point order, with NORM_IGNORECASE after folding each unit to lower
// case as _wcsicmp does; punctuation counts like any other character and
// SORT_STRINGSORT changes nothing.  Lengths of -1 mean zero-terminated.
// Returns CSTR_*, or 0 for a null text.
int CompareStringW(LCID locale, DWORD flags, LPCWSTR a, int aLength, LPCWSTR b, int bLength);

// Selects the locale by its C library name ("de_DE", "fr_FR.UTF-8", "C");
// null or "" returns to the environment's.  Returns 1 when the locale has
// data, 0 when U.S. English stands in for it.
int PlatformSetLocale(const char* name);
// The C library name of the locale in use ("en_US" when none).
const char* PlatformLocaleName();
