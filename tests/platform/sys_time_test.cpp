// Time: the calendar conversions, the pinned clock and its advance hook,
// and system information.
#include <gtest/gtest.h>

#include "platform/handle.h"
#include "platform/sysinfo.h"
#include "platform/timeclock.h"

namespace {

// Checks the calendar and clock calls, then what the platform reports about version, screen,
// memory, devices and stack. Tests that pin the clock use this fixture, because the pin, the
// advance hook and the local offset outlive a test body. Its teardown clears all three, even when
// a failed ASSERT has left the body early. The plain tests rely on that: under a pinned clock
// Sleep advances time instead of blocking, so the real-clock test would measure nothing.
class ClockTest : public ::testing::Test {
  protected:
    void TearDown() override {
        PlatformSetClockAdvanceHook(nullptr, nullptr);
        PlatformReleaseClock();
        PlatformReleaseLocalTimeOffset();
    }
};

TEST(FileTimes, CalendarConversionsBothWays) {
    struct Case {
        SYSTEMTIME st;
        i64 fileTime;
        WORD dayOfWeek;
    };
    // SystemTimeToFileTime ignores wDayOfWeek, so each input leaves that third member at 0 and the
    // expected day has its own column, with Sunday as 0. The leap-day row is 145790 days and
    // 45015.25 seconds after the start of 1601, in units of 100 ns.
    const Case cases[] = {
        {{1601, 1, 0, 1, 0, 0, 0, 0}, 0, 1},                          // a Monday
        {{1970, 1, 0, 1, 0, 0, 0, 0}, kFileTimeUnixEpoch, 4},         // a Thursday
        {{2000, 2, 0, 29, 12, 30, 15, 250}, 125963010152500000LL, 2}, // a leap day
        {{2024, 12, 0, 31, 23, 59, 59, 999}, 133801631999990000LL, 2},
    };
    for (const Case& c : cases) {
        FILETIME ft;
        ASSERT_TRUE(SystemTimeToFileTime(&c.st, &ft));
        EXPECT_EQ(FileTimeToInt64(ft), c.fileTime) << c.st.wYear;
        SYSTEMTIME back;
        ASSERT_TRUE(FileTimeToSystemTime(&ft, &back));
        EXPECT_EQ(back.wYear, c.st.wYear);
        EXPECT_EQ(back.wMonth, c.st.wMonth);
        EXPECT_EQ(back.wDay, c.st.wDay);
        EXPECT_EQ(back.wHour, c.st.wHour);
        EXPECT_EQ(back.wMinute, c.st.wMinute);
        EXPECT_EQ(back.wSecond, c.st.wSecond);
        EXPECT_EQ(back.wMilliseconds, c.st.wMilliseconds);
        EXPECT_EQ(back.wDayOfWeek, c.dayOfWeek);
    }
}

TEST(FileTimes, InvalidFieldsFail) {
    // One field is out of range in each row. 1900 is a century not divisible by 400 and so no leap
    // year, and the last day of 1600 lies just before FILETIME zero.
    const SYSTEMTIME bad[] = {
        {2023, 2, 0, 29, 0, 0, 0, 0},  {2024, 13, 0, 1, 0, 0, 0, 0}, {2024, 0, 0, 1, 0, 0, 0, 0},
        {2024, 4, 0, 31, 0, 0, 0, 0},  {2024, 1, 0, 0, 0, 0, 0, 0},  {2024, 1, 0, 1, 24, 0, 0, 0},
        {2024, 1, 0, 1, 0, 60, 0, 0},  {2024, 1, 0, 1, 0, 0, 60, 0}, {2024, 1, 0, 1, 0, 0, 0, 1000},
        {1600, 12, 0, 31, 0, 0, 0, 0}, {1900, 2, 0, 29, 0, 0, 0, 0},
    };
    for (const SYSTEMTIME& st : bad) {
        FILETIME ft{123, 456};
        EXPECT_FALSE(SystemTimeToFileTime(&st, &ft)) << st.wYear << "-" << st.wMonth << "-" << st.wDay;
        EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    }
    // This value falls in the year 30828, one past the last year SYSTEMTIME is documented to hold.
    FILETIME huge = Int64ToFileTime(0x7FFFFFFFFFFFFFFFLL);
    SYSTEMTIME st;
    EXPECT_FALSE(FileTimeToSystemTime(&huge, &st));
}

TEST_F(ClockTest, APinnedClockServesEveryTimeFunction) {
    PlatformPinClockUtc(2026, 3, 14, 15, 9, 26);
    PlatformPinLocalTimeOffset(60);
    SYSTEMTIME utc, local;
    GetSystemTime(&utc);
    GetLocalTime(&local);
    EXPECT_EQ(utc.wYear, 2026);
    EXPECT_EQ(utc.wHour, 15);
    EXPECT_EQ(local.wHour, 16);
    EXPECT_EQ(local.wMinute, 9);
    FILETIME now, asLocal, back;
    GetSystemTimeAsFileTime(&now);
    ASSERT_TRUE(FileTimeToLocalFileTime(&now, &asLocal));
    // The offset is given in minutes: 60 of them are 3600 seconds, or 36000000000 units of 100 ns.
    EXPECT_EQ(FileTimeToInt64(asLocal) - FileTimeToInt64(now), 36000000000LL);
    ASSERT_TRUE(LocalFileTimeToFileTime(&asLocal, &back));
    EXPECT_EQ(CompareFileTime(&back, &now), 0);

    DWORD ticks = GetTickCount();
    Sleep(1500); // advances instead of blocking
    EXPECT_EQ(GetTickCount() - ticks, 1500u);
    GetSystemTime(&utc);
    EXPECT_EQ(utc.wSecond, 27);
    EXPECT_EQ(utc.wMilliseconds, 500);
}

TEST_F(ClockTest, AdvancingCallsTheHook) {
    // The hook is a captureless lambda, so it reaches the counter through its context pointer. A
    // static keeps its value when the test is repeated in one process, hence the reset.
    static int calls = 0;
    calls = 0;
    PlatformSetClockAdvanceHook([](void* c) { *static_cast<int*>(c) += 1; }, &calls);
    PlatformAdvanceClock(10); // a real clock is not moved
    EXPECT_EQ(calls, 0);
    PlatformPinClock(kFileTimeUnixEpoch);
    PlatformAdvanceClock(10);
    Sleep(20);
    // One call comes from the explicit advance and one from Sleep, while pinning adds none.
    // Together they move the clock 30 ms, which is 300000 units.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(PlatformClockFileTime(), kFileTimeUnixEpoch + 300000);
    PlatformReleaseClock();
    EXPECT_FALSE(PlatformClockIsPinned());
    EXPECT_GT(PlatformClockFileTime(), kFileTimeUnixEpoch + 10000000LL * 86400 * 365 * 50);
}

TEST(RealClock, SleepBlocksAndTicksMove) {
    u64 before = GetTickCount64();
    Sleep(30);
    // The bound sits 1 ms under the sleep asked for, and there is no upper bound because a busy
    // system may wake the thread late.
    EXPECT_GE(GetTickCount64() - before, 29u);
}

TEST(SystemInformation, VersionMetricsAndMemory) {
    OSVERSIONINFOW v{};
    v.dwOSVersionInfoSize = sizeof v;
    ASSERT_TRUE(GetVersionExW(&v));
    EXPECT_EQ(v.dwMajorVersion, 4u);
    EXPECT_EQ(v.dwMinorVersion, 20u);
    PlatformSetOsVersion(5, 2);
    GetVersionExW(&v);
    EXPECT_EQ(v.dwMajorVersion * 100 + v.dwMinorVersion, 502u);
    // The version outlives the test, which itself expects 4.20 on entry, so it has to be put back.
    PlatformSetOsVersion(4, 20);

    EXPECT_GE(GetSystemMetrics(SM_CXVSCROLL), 16);
    EXPECT_GE(GetSystemMetrics(SM_CYHSCROLL), 16);
    EXPECT_EQ(GetSystemMetrics(SM_CXEDGE), 2);
    PlatformSetMousePresent(0);
    EXPECT_EQ(GetSystemMetrics(SM_MOUSEPRESENT), 0);
    PlatformSetMousePresent(1);
    EXPECT_EQ(GetSystemMetrics(SM_MOUSEPRESENT), 1);
    PlatformSetMousePresent(-1);
    PlatformSetScreenSize(800, 600);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 800);
    PlatformSetScreenSize(1024, 768);

    MEMORYSTATUS m{};
    GlobalMemoryStatus(&m);
    EXPECT_GT(m.dwTotalPhys, size_t(0));
    EXPECT_GT(m.dwAvailPhys, size_t(0));
    EXPECT_LE(m.dwAvailPhys, m.dwTotalPhys);
    EXPECT_LE(m.dwMemoryLoad, 100u);
    EXPECT_EQ(waveOutGetNumDevs(), 0u);
    PlatformSetWaveDeviceCounts(1, 2);
    EXPECT_EQ(waveInGetNumDevs(), 2u);
    PlatformSetWaveDeviceCounts(0, 0);
}

TEST(SystemInformation, StackRegionOfTheCallingThread) {
    int local = 0;
    MEMORY_BASIC_INFORMATION info;
    ASSERT_EQ(VirtualQuery(&local, &info, sizeof info), sizeof info);
    // AllocationBase is the low end of the memory reserved for the stack. The stack grows
    // downwards, so a local lies above it.
    auto base = reinterpret_cast<uintptr_t>(info.AllocationBase);
    auto here = reinterpret_cast<uintptr_t>(&local);
    EXPECT_LT(base, here);
    // The thread's stack is megabytes, and we are near its top.
    EXPECT_GT(here - base, uintptr_t(256 * 1024));
    EXPECT_GE(reinterpret_cast<uintptr_t>(info.BaseAddress) + info.RegionSize, here);
    static int global = 0;
    EXPECT_EQ(VirtualQuery(&global, &info, sizeof info), sizeof info);
    EXPECT_EQ(VirtualQuery(nullptr, &info, sizeof info), 0u);
}

} // namespace
