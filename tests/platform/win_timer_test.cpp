// Timers on the pinned clock: due times, replacement, killing, at most one
// pending tick, timer procedures, and the program's periods.
#include "tests/platform/win_fixture.h"

namespace {

using WinTimer = WinTest;

TEST_F(WinTimer, FiresWhenTheClockReachesItsPeriodAndRepeats) {
    HWND w = Top();
    Pump();
    Seen().clear();
    EXPECT_NE(SetTimer(w, 1, 250, nullptr), 0u);
    // One millisecond short of the period; the next step lands exactly on 250, which already
    // counts as due.
    PlatformAdvanceClock(249);
    Pump();
    EXPECT_EQ(CountSeen(w, WM_TIMER), 0);
    PlatformAdvanceClock(1);
    Pump();
    // The wParam of WM_TIMER is the timer's id, so this checks both the count and which timer
    // fired.
    EXPECT_EQ(SeenOf(w, WM_TIMER), (std::vector<UINT>{1}));
    PlatformAdvanceClock(250);
    Pump();
    EXPECT_EQ(CountSeen(w, WM_TIMER), 2);
}

TEST_F(WinTimer, ALateTimerTicksOnceNotInABurst) {
    HWND w = Top();
    Pump();
    Seen().clear();
    SetTimer(w, 7, 100, nullptr);
    // Ten periods pass in one step, but missed ticks are merged into one.
    PlatformAdvanceClock(1000);
    Pump();
    EXPECT_EQ(CountSeen(w, WM_TIMER), 1);
}

TEST_F(WinTimer, ResettingAnIdReplacesItsPeriod) {
    HWND w = Top();
    Pump();
    Seen().clear();
    // The repeat pattern of the program: first delay 500, then 50.
    SetTimer(w, 4, 500, nullptr);
    PlatformAdvanceClock(500);
    Pump();
    ASSERT_EQ(CountSeen(w, WM_TIMER), 1);
    KillTimer(w, 4);
    SetTimer(w, 4, 50, nullptr);
    PlatformAdvanceClock(50);
    Pump();
    EXPECT_EQ(CountSeen(w, WM_TIMER), 2);
    // Re-setting without killing also replaces: the count starts again.
    SetTimer(w, 4, 300, nullptr);
    // The 50 ms timer would have been due again within these 299 ms, so an unchanged count proves
    // that it was replaced.
    PlatformAdvanceClock(299);
    Pump();
    EXPECT_EQ(CountSeen(w, WM_TIMER), 2);
    PlatformAdvanceClock(1);
    Pump();
    EXPECT_EQ(CountSeen(w, WM_TIMER), 3);
}

TEST_F(WinTimer, KilledAndDestroyedTimersStop) {
    HWND w = Top();
    HWND child = Child(w, 8, {0, 0, 10, 10});
    Pump();
    Seen().clear();
    SetTimer(w, 2, 500, nullptr);
    SetTimer(child, 8, 600, nullptr);
    EXPECT_TRUE(KillTimer(w, 2));
    // The second kill finds nothing left to remove and reports that.
    EXPECT_FALSE(KillTimer(w, 2));
    // The child's timer is never killed explicitly; destroying its window has to remove it.
    DestroyWindow(child);
    PlatformAdvanceClock(2000);
    Pump();
    EXPECT_EQ(CountSeen(w, WM_TIMER), 0);
}

TEST_F(WinTimer, TimersOfSeveralWindowsComeInDueOrder) {
    HWND a = Top();
    HWND b = Child(a, 1, {0, 0, 10, 10});
    Pump();
    Seen().clear();
    // The later timer is set first, so creation order would give the wrong result. At 250 ms b has
    // been due since 100 and comes first, and its missed second period adds no extra tick.
    SetTimer(a, 3, 250, nullptr);
    SetTimer(b, 1, 100, nullptr);
    PlatformAdvanceClock(250);
    Pump();
    ASSERT_EQ(Seen().size(), 2u);
    EXPECT_EQ(Seen()[0].hwnd, b);
    EXPECT_EQ(Seen()[1].hwnd, a);
}

// A global, because a timer procedure receives no context pointer. The test resets it before use.
int procTicks = 0;
void CountTicks(HWND, UINT, UINT_PTR, DWORD) { procTicks++; }

TEST_F(WinTimer, TimerProceduresAndThreadTimers) {
    procTicks = 0;
    // Without a window the id passed in is ignored, and the returned one is the only way to kill
    // the timer later.
    UINT_PTR id = SetTimer(nullptr, 0, 100, CountTicks);
    EXPECT_NE(id, 0u);
    UINT_PTR other = SetTimer(nullptr, 0, 100, CountTicks);
    EXPECT_NE(other, id);
    PlatformAdvanceClock(100);
    Pump();
    EXPECT_EQ(procTicks, 2);
    // No window owns these timers, so no window's destruction would end them.
    EXPECT_TRUE(KillTimer(nullptr, id));
    EXPECT_TRUE(KillTimer(nullptr, other));
}

TEST_F(WinTimer, SleepOnThePinnedClockFiresDueTimers) {
    HWND w = Top();
    Pump();
    Seen().clear();
    SetTimer(w, 8, 600, nullptr);
    Sleep(600); // no real wait: the pinned clock advances
    // Sleeping only makes the timer due; the tick is delivered by the pump.
    Pump();
    EXPECT_EQ(CountSeen(w, WM_TIMER), 1);
}

TEST_F(WinTimer, RealClockTimerWakesGetMessage) {
    // Released before the timer is set, since a pinned clock would not reach the due time while
    // GetMessageW blocks.
    PlatformReleaseClock();
    HWND w = Top();
    Pump();
    SetTimer(w, 1, 30, nullptr);
    MSG m;
    ASSERT_TRUE(GetMessageW(&m, nullptr, 0, 0));
    EXPECT_EQ(m.message, WM_TIMER);
    EXPECT_EQ(m.wParam, 1u);
}

} // namespace
