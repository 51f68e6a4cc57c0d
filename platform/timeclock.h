// Time of day, file times and the one clock every time function reads.
//
// The clock is either the host's (real time, a monotonic tick count) or an
// injected one that only moves when it is told to: a test pins it at a
// moment, and from then on GetLocalTime, GetSystemTime, GetTickCount and the
// window system's timers read the pinned clock.  While it is pinned, Sleep
// does not block but advances the clock, and every advance calls the hook
// the window system registers, so that timers that fell due fire.
//
// FILETIME counts 100-nanosecond intervals since 1 January 1601, UTC.
// Local time is UTC moved by the host's time zone, or by a pinned offset.
#pragma once

#include "platform/wintypes.h"

struct FILETIME {
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
};

struct SYSTEMTIME {
    WORD wYear;
    WORD wMonth;     // 1..12
    WORD wDayOfWeek; // 0 Sunday .. 6 Saturday
    WORD wDay;       // 1..31
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
};

constexpr DWORD INFINITE = 0xFFFFFFFFu;

void GetLocalTime(SYSTEMTIME* st);
void GetSystemTime(SYSTEMTIME* st);
void GetSystemTimeAsFileTime(FILETIME* ft);
// Fails (FALSE, ERROR_INVALID_PARAMETER) for a field out of range: month
// 1..12, day within the month, hour < 24, minute and second < 60,
// milliseconds < 1000, year 1601..30827.  The day of the week is ignored.
BOOL SystemTimeToFileTime(const SYSTEMTIME* st, FILETIME* ft);
// No time-zone conversion; fails for times beyond year 30827.
BOOL FileTimeToSystemTime(const FILETIME* ft, SYSTEMTIME* st);
BOOL FileTimeToLocalFileTime(const FILETIME* utc, FILETIME* local);
BOOL LocalFileTimeToFileTime(const FILETIME* local, FILETIME* utc);
LONG CompareFileTime(const FILETIME* a, const FILETIME* b);

// Milliseconds since an arbitrary start, wrapping after 49.7 days.
DWORD GetTickCount();
// The same count without the wrap (the window system's timers use it).
u64 GetTickCount64();
// Blocks the calling thread for ms milliseconds (0 yields); with the clock
// pinned it advances the clock instead.
void Sleep(DWORD ms);

// The clock itself, as 100-ns units since 1601 (UTC).
i64 PlatformClockFileTime();
// Pins the clock at the given UTC moment; the tick count keeps counting
// from where it was.
void PlatformPinClock(i64 fileTime100ns);
// Pins the clock at a calendar moment in UTC (a test's convenience).
void PlatformPinClockUtc(int year, int month, int day, int hour, int minute, int second);
// Moves a pinned clock forward (a real clock ignores it) and calls the
// advance hook.
void PlatformAdvanceClock(DWORD ms);
// Returns to the host clock.
void PlatformReleaseClock();
bool PlatformClockIsPinned();
// Called, outside any lock, after every advance of the pinned clock.
void PlatformSetClockAdvanceHook(void (*hook)(void* context), void* context);
// Pins the local time's offset from UTC in minutes (east positive);
// PlatformReleaseLocalTimeOffset returns to the host's time zone.
void PlatformPinLocalTimeOffset(i32 minutes);
void PlatformReleaseLocalTimeOffset();

// FILETIME <-> the 64-bit count.
constexpr i64 FileTimeToInt64(const FILETIME& ft) {
    return i64((u64(ft.dwHighDateTime) << 32) | u64(ft.dwLowDateTime));
}
constexpr FILETIME Int64ToFileTime(i64 v) { return FILETIME{DWORD(u64(v)), DWORD(u64(v) >> 32)}; }
// Seconds and nanoseconds of the Unix epoch <-> FILETIME units.
constexpr i64 kFileTimeUnixEpoch = 116444736000000000LL;
constexpr i64 UnixToFileTime(i64 seconds, i64 nanoseconds) {
    return kFileTimeUnixEpoch + seconds * 10000000LL + nanoseconds / 100;
}
