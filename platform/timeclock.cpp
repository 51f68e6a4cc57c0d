// The program's clock: the host's, or a pinned one that moves only when told.
#include "platform/timeclock.h"

#include <atomic>
#include <ctime>
#include <mutex>
#include <sched.h>

#include "platform/handle.h"

namespace {

// Supplies the time of day, the tick count and the sleep, and converts between UTC, local and
// calendar forms. Readings come from the host's clocks until PlatformPinClock stores a moment;
// from then on they come from the pinned pair, which PlatformAdvanceClock moves together. Calendar
// conversions go through a day count from 1601, and LocalOffsetAt gives the shift to local time.
// clockLock guards the variables below; it is not recursive, so no function here calls another
// that takes it while holding it.
std::mutex clockLock;
bool pinned = false;
i64 pinnedFileTime = 0; // the pinned moment, UTC
u64 pinnedTicks = 0;    // the tick count at that moment
bool offsetPinned = false;
i32 offsetMinutes = 0;
void (*advanceHook)(void*) = nullptr;
void* advanceContext = nullptr;

u64 HostTicks() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return u64(ts.tv_sec) * 1000u + u64(ts.tv_nsec) / 1000000u;
}

i64 HostFileTime() {
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    return UnixToFileTime(ts.tv_sec, ts.tv_nsec);
}

// Days from 1601-01-01 to the civil date (proleptic Gregorian).
i64 DaysFromCivil(i64 y, i64 m, i64 d) {
    // The year is counted from March so that a leap day falls at its end. 1601-01-01 becomes month
    // 10 of 1600: era 4, doe 306, and 584388 + 306 - 719468 + 134774 = 0.
    y -= m <= 2;
    i64 era = (y >= 0 ? y : y - 399) / 400;
    i64 yoe = y - era * 400;
    i64 doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    i64 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    i64 daysFrom1970 = era * 146097 + doe - 719468;
    return daysFrom1970 + 134774; // 1601-01-01 is 134774 days before 1970
}

// Reverses DaysFromCivil. Day 0 gives z 584694, era 4, doe 306, yoe 0 and mp 10, which is 1
// January; the last step adds 1 to 1600 because January and February belong to the March year
// before.
void CivilFromDays(i64 days1601, i64* y, i64* m, i64* d) {
    i64 z = days1601 - 134774 + 719468;
    i64 era = (z >= 0 ? z : z - 146096) / 146097;
    i64 doe = z - era * 146097;
    i64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    i64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    i64 mp = (5 * doy + 2) / 153;
    *d = doy - (153 * mp + 2) / 5 + 1;
    *m = mp < 10 ? mp + 3 : mp - 9;
    *y = yoe + era * 400 + (*m <= 2);
}

bool IsLeap(i64 y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// m must be 1..12, as it indexes the table; SystemTimeToFileTime tests the month before it calls
// this.
int DaysInMonth(i64 y, i64 m) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

constexpr i64 kUnitsPerDay = 864000000000LL;
constexpr i64 kMaxFileTime = 0x7FFFFFFFFFFFFFFFLL;

// The offset of local time from UTC at the given UTC moment, in 100-ns units.
i64 LocalOffsetAt(i64 fileTime) {
    {
        std::lock_guard<std::mutex> g(clockLock);
        if (offsetPinned) return i64(offsetMinutes) * 60 * 10000000LL;
    }
    time_t t = time_t((fileTime - kFileTimeUnixEpoch) / 10000000LL);
    tm local;
    // A moment the host cannot convert is treated as UTC.
    if (localtime_r(&t, &local) == nullptr) return 0;
    return i64(local.tm_gmtoff) * 10000000LL;
}

// v must not be negative: division truncates toward zero, so the remainder, and the hour taken
// from it, would be negative too.
void FileTimeToFields(i64 v, SYSTEMTIME* st) {
    i64 days = v / kUnitsPerDay, rest = v % kUnitsPerDay;
    i64 y, m, d;
    CivilFromDays(days, &y, &m, &d);
    st->wYear = WORD(y);
    st->wMonth = WORD(m);
    st->wDay = WORD(d);
    st->wDayOfWeek = WORD((days + 1) % 7); // 1601-01-01 was a Monday
    i64 ms = rest / 10000;
    st->wHour = WORD(ms / 3600000);
    st->wMinute = WORD(ms / 60000 % 60);
    st->wSecond = WORD(ms / 1000 % 60);
    st->wMilliseconds = WORD(ms % 1000);
}

} // namespace

i64 PlatformClockFileTime() {
    std::lock_guard<std::mutex> g(clockLock);
    return pinned ? pinnedFileTime : HostFileTime();
}

u64 GetTickCount64() {
    std::lock_guard<std::mutex> g(clockLock);
    return pinned ? pinnedTicks : HostTicks();
}

DWORD GetTickCount() { return DWORD(GetTickCount64()); }

void PlatformPinClock(i64 fileTime100ns) {
    std::lock_guard<std::mutex> g(clockLock);
    // Pinning again moves the date but keeps the pinned tick count, so ticks do not jump back to
    // the host's.
    if (!pinned) pinnedTicks = HostTicks();
    pinned = true;
    pinnedFileTime = fileTime100ns;
}

void PlatformPinClockUtc(int year, int month, int day, int hour, int minute, int second) {
    SYSTEMTIME st{WORD(year), WORD(month), 0, WORD(day), WORD(hour), WORD(minute), WORD(second), 0};
    FILETIME ft;
    // A date out of range leaves the clock as it was.
    if (SystemTimeToFileTime(&st, &ft)) PlatformPinClock(FileTimeToInt64(ft));
}

void PlatformAdvanceClock(DWORD ms) {
    void (*hook)(void*) = nullptr;
    void* context = nullptr;
    {
        std::lock_guard<std::mutex> g(clockLock);
        if (!pinned) return;
        // Both counts move by the same span: 1500 ms adds 15000000 units here and 1500 ticks
        // below.
        pinnedFileTime += i64(ms) * 10000;
        pinnedTicks += ms;
        hook = advanceHook;
        context = advanceContext;
    }
    // The lock is released by now; a hook that reads the clock would otherwise deadlock.
    if (hook) hook(context);
}

void PlatformReleaseClock() {
    std::lock_guard<std::mutex> g(clockLock);
    pinned = false;
}

bool PlatformClockIsPinned() {
    std::lock_guard<std::mutex> g(clockLock);
    return pinned;
}

void PlatformSetClockAdvanceHook(void (*hook)(void*), void* context) {
    std::lock_guard<std::mutex> g(clockLock);
    advanceHook = hook;
    advanceContext = context;
}

void PlatformPinLocalTimeOffset(i32 minutes) {
    std::lock_guard<std::mutex> g(clockLock);
    offsetPinned = true;
    offsetMinutes = minutes;
}

void PlatformReleaseLocalTimeOffset() {
    std::lock_guard<std::mutex> g(clockLock);
    offsetPinned = false;
}

void Sleep(DWORD ms) {
    if (PlatformClockIsPinned()) {
        PlatformAdvanceClock(ms);
        return;
    }
    if (ms == 0) {
        sched_yield();
        return;
    }
    timespec ts{time_t(ms / 1000), long(ms % 1000) * 1000000L};
    // A signal ends nanosleep early and leaves the rest in ts, so the loop sleeps only what
    // remains.
    while (nanosleep(&ts, &ts) != 0) {
    }
}

void GetSystemTimeAsFileTime(FILETIME* ft) { *ft = Int64ToFileTime(PlatformClockFileTime()); }

void GetSystemTime(SYSTEMTIME* st) { FileTimeToFields(PlatformClockFileTime(), st); }

void GetLocalTime(SYSTEMTIME* st) {
    i64 now = PlatformClockFileTime();
    // One reading serves both the time and its offset, so the two belong to the same moment.
    FileTimeToFields(now + LocalOffsetAt(now), st);
}

BOOL SystemTimeToFileTime(const SYSTEMTIME* st, FILETIME* ft) {
    if (st == nullptr || ft == nullptr || st->wYear < 1601 || st->wYear > 30827 || st->wMonth < 1 || st->wMonth > 12 ||
        st->wDay < 1 || st->wDay > DaysInMonth(st->wYear, st->wMonth) || st->wHour > 23 || st->wMinute > 59 ||
        st->wSecond > 59 || st->wMilliseconds > 999) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    i64 days = DaysFromCivil(st->wYear, st->wMonth, st->wDay);
    i64 ms = ((i64(st->wHour) * 60 + st->wMinute) * 60 + st->wSecond) * 1000 + st->wMilliseconds;
    *ft = Int64ToFileTime(days * kUnitsPerDay + ms * 10000);
    return TRUE;
}

BOOL FileTimeToSystemTime(const FILETIME* ft, SYSTEMTIME* st) {
    if (ft == nullptr || st == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // A count with its top bit set turns negative here and is refused below.
    i64 v = FileTimeToInt64(*ft);
    // 30828-01-01 and later do not fit the record's year.
    if (v < 0 || v >= DaysFromCivil(30828, 1, 1) * kUnitsPerDay) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    FileTimeToFields(v, st);
    return TRUE;
}

BOOL FileTimeToLocalFileTime(const FILETIME* utc, FILETIME* local) {
    if (utc == nullptr || local == nullptr) return FALSE;
    i64 v = FileTimeToInt64(*utc);
    i64 r = v + LocalOffsetAt(v);
    // An offset west of UTC can move a moment early in 1601 below zero.
    if (r < 0 || r > kMaxFileTime) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *local = Int64ToFileTime(r);
    return TRUE;
}

BOOL LocalFileTimeToFileTime(const FILETIME* local, FILETIME* utc) {
    if (utc == nullptr || local == nullptr) return FALSE;
    i64 v = FileTimeToInt64(*local);
    // The offset at the local moment read as UTC, then corrected once so that
    // moments near a change of offset land on the right side.
    i64 guess = v - LocalOffsetAt(v);
    // With a zone going from +1 to +2 hours at 01:00 UTC, local 01:30 first takes +2 and guesses
    // 23:30 the day before; the offset there is +1, which gives 00:30 UTC.
    i64 r = v - LocalOffsetAt(guess);
    if (r < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *utc = Int64ToFileTime(r);
    return TRUE;
}

LONG CompareFileTime(const FILETIME* a, const FILETIME* b) {
    // Compared unsigned, so a count with its top bit set ranks above the others instead of below
    // zero.
    u64 x = u64(FileTimeToInt64(*a)), y = u64(FileTimeToInt64(*b));
    return x < y ? -1 : x > y ? 1 : 0;
}
