// The message queue: ordering, quitting, filters, re-entrant and
// cross-thread sends, posts from other threads waking the loop, and the
// packed message position.
#include <atomic>
#include <chrono>
#include <thread>

#include "platform/backend.h"
#include "tests/platform/win_fixture.h"

namespace {

using WinQueue = WinTest;

TEST_F(WinQueue, PostedThenPaintThenTimerThenNothing) {
    HWND w = Top();
    Pump();
    Seen().clear();
    SetTimer(w, 7, 100, nullptr);
    // The timer is made due and the window invalid before anything is posted, so the expected
    // order can only come from priority, not from arrival.
    PlatformAdvanceClock(100);
    InvalidateRect(w, nullptr, FALSE);
    PostMessageW(w, WM_APP + 1, 1, 0);
    PostMessageW(w, WM_APP + 1, 2, 0);
    MSG m;
    std::vector<UINT> order;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
        // Posted messages are noted by their wParam, 1 or 2, to tell them apart; the others by
        // message number.
        order.push_back(m.message == WM_APP + 1 ? UINT(m.wParam) : m.message);
        // Dispatching is what lets the window paint and validate itself; a paint request is not
        // used up by being peeked.
        DispatchMessageW(&m);
    }
    EXPECT_EQ(order, (std::vector<UINT>{1, 2, WM_PAINT, WM_TIMER}));
}

TEST_F(WinQueue, QuitComesAfterPostedMessagesWithItsCode) {
    HWND w = Top();
    Pump();
    // Quit is requested before the post, yet must be delivered after it.
    PostQuitMessage(5);
    PostMessageW(w, WM_APP + 1, 0, 0);
    MSG m;
    ASSERT_TRUE(GetMessageW(&m, nullptr, 0, 0));
    EXPECT_EQ(m.message, WM_APP + 1u);
    // GetMessageW returns FALSE just for WM_QUIT, with the exit code in wParam. The peek below
    // then checks that quit is delivered once.
    EXPECT_FALSE(GetMessageW(&m, nullptr, 0, 0));
    EXPECT_EQ(m.message, WM_QUIT);
    EXPECT_EQ(m.wParam, 5u);
    EXPECT_FALSE(PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(WinQueue, KeyRangeFilterPurgesOnlyKeys) {
    HWND w = Top();
    Pump();
    // The message outside the key range is posted first, so the filter has to look past the head
    // of the queue. WM_KEYDOWN and WM_CHAR both lie in the range, hence two keys.
    PostMessageW(w, WM_APP + 1, 0, 0);
    PostMessageW(w, WM_KEYDOWN, 'A', 0);
    PostMessageW(w, WM_CHAR, 'a', 0);
    MSG m;
    int keys = 0;
    while (PeekMessageW(&m, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) keys++;
    EXPECT_EQ(keys, 2);
    ASSERT_TRUE(PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, WM_APP + 1u);
}

TEST_F(WinQueue, PeekWithoutRemoveLeavesTheMessage) {
    HWND w = Top();
    Pump();
    PostMessageW(w, WM_APP + 2, 9, 0);
    MSG m;
    // The first peek leaves the message in place, the second takes the same one, and the third
    // finds the queue empty.
    ASSERT_TRUE(PeekMessageW(&m, nullptr, 0, 0, PM_NOREMOVE));
    ASSERT_TRUE(PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.wParam, 9u);
    EXPECT_FALSE(PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(WinQueue, PostToDestroyedWindowFailsAndQueuedOnesAreDropped) {
    HWND w = Top();
    PostMessageW(w, WM_APP + 1, 0, 0);
    DestroyWindow(w);
    EXPECT_FALSE(PostMessageW(w, WM_APP + 1, 0, 0));
    // Cleared after the destruction, so that whatever is recorded from here on could only come
    // from the pump delivering the stale post.
    Seen().clear();
    Pump();
    EXPECT_TRUE(Seen().empty());
}

// WM_CLOSE sent from inside a handler: the handler runs again before the
// outer call returns, and both see their own arguments.
LRESULT ReentrantProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_APP + 1) {
        Seen().push_back(SeenMessage{hwnd, message, wParam, 0});
        // Ends the recursion. Starting from 1, the calls record 1, 2 and 3; the innermost returns
        // 30, the middle call records that and returns 20, and the outer one records 20 and
        // returns 10. That makes five entries.
        if (wParam < 3) {
            LRESULT inner = SendMessageW(hwnd, WM_APP + 1, wParam + 1, 0);
            Seen().push_back(SeenMessage{hwnd, WM_APP + 2, wParam, inner});
        }
        return LRESULT(wParam * 10);
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

TEST_F(WinQueue, SendMessageReentersTheProcedure) {
    RegisterRecording(u"Reentrant", 0, 0, ReentrantProc);
    HWND w = Top(0, 0, 10, 10, u"Reentrant");
    Seen().clear();
    EXPECT_EQ(SendMessageW(w, WM_APP + 1, 1, 0), 10);
    ASSERT_EQ(Seen().size(), 5u);
    EXPECT_EQ(Seen()[0].wParam, 1u);
    EXPECT_EQ(Seen()[1].wParam, 2u);
    EXPECT_EQ(Seen()[2].wParam, 3u);
    EXPECT_EQ(Seen()[3].lParam, 30); // the innermost answer reached its caller
    EXPECT_EQ(Seen()[4].lParam, 20);
}

TEST_F(WinQueue, PostFromWorkerWakesGetMessage) {
    // The worker sleeps in real time, so the loop has to wait on the real clock too.
    PlatformReleaseClock();
    HWND w = Top();
    Pump();
    std::thread worker([w] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        PostMessageW(w, WM_APP + 1, 42, 0);
    });
    // The baseline is read just before blocking, so the difference below counts the waits of this
    // one GetMessageW call.
    const u64 waits = PlatformWaitCount();
    MSG m;
    ASSERT_TRUE(GetMessageW(&m, nullptr, 0, 0));
    worker.join();
    EXPECT_EQ(m.message, WM_APP + 1u);
    EXPECT_EQ(m.wParam, 42u);
    // The post woke the one wait; a loop that polled for it would have
    // taken one wait for every turn.
    EXPECT_LT(PlatformWaitCount() - waits, 20u);
}

TEST_F(WinQueue, ManyWorkersPostWithoutLoss) {
    HWND w = Top();
    Pump();
    constexpr int kThreads = 4, kEach = 500;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; t++)
        workers.emplace_back([w, t] {
            // Each value encodes its sender and position: worker 2 posting its item 7 sends 2 *
            // 500 + 7 = 1007, which the check below splits back into 2 and 7.
            for (int i = 0; i < kEach; i++) PostMessageW(w, WM_APP + 1, WPARAM(t * kEach + i), 0);
        });
    // With all workers joined, the complete set of 2000 posts is queued before the pump starts.
    for (auto& t : workers) t.join();
    Seen().clear();
    Pump();
    ASSERT_EQ(CountSeen(w, WM_APP + 1), kThreads * kEach);
    // Each worker's posts keep their order.
    std::vector<int> last(kThreads, -1);
    for (UINT v : SeenOf(w, WM_APP + 1)) {
        int t = int(v) / kEach, i = int(v) % kEach;
        // Strictly greater rejects a repeat as well as a swap. Starting from -1 lets item 0 pass.
        EXPECT_GT(i, last[size_t(t)]);
        last[size_t(t)] = i;
    }
}

TEST_F(WinQueue, SendFromWorkerRunsOnTheQueueThread) {
    PlatformReleaseClock();
    HWND w = Top();
    Pump();
    // -1 marks "no answer yet"; a text length cannot be negative.
    std::atomic<LRESULT> answer{-1};
    // The worker blocks in this send until the queue thread runs the window procedure for it, so
    // the main thread must keep serving its queue before it joins.
    std::thread worker([w, &answer] { answer = SendMessageW(w, WM_GETTEXTLENGTH, 0, 0); });
    MSG m;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    while (answer.load() == -1 && std::chrono::steady_clock::now() < deadline) {
        // The wait is capped at 50 ms so that the loop looks at the answer and the deadline again
        // even when nothing arrives.
        PlatformWaitEvents(50);
        PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE);
    }
    worker.join();
    EXPECT_EQ(answer.load(), 3); // "top"
}

TEST_F(WinQueue, AnIdleWaitSleepsUntilItsTimer) {
    PlatformReleaseClock();
    HWND w = Top();
    Pump();
    SetTimer(w, 1, 300, nullptr);
    const u64 waits = PlatformWaitCount();
    MSG m;
    ASSERT_TRUE(GetMessageW(&m, nullptr, 0, 0));
    EXPECT_EQ(m.message, WM_TIMER);
    // One wait until the timer is due, and a few more for early wakes; a
    // loop that polled would take one for every turn.
    EXPECT_LT(PlatformWaitCount() - waits, 20u) << "the wait for a 300 ms timer must sleep";
}

TEST_F(WinQueue, AFilteredWaitIgnoresOtherWindowsDueTimers) {
    PlatformReleaseClock();
    HWND a = Top();
    HWND b = CreateWindowExW(0, u"Rec", u"", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    Pump();
    SetTimer(a, 1, 10, nullptr); // due at once, but not for b's loop
    // The post comes about 190 ms after the other window's timer is due. During that time the due
    // tick must neither be returned nor keep waking the wait.
    std::thread worker([b] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        PostMessageW(b, WM_APP + 1, 0, 0);
    });
    const u64 waits = PlatformWaitCount();
    MSG m;
    ASSERT_TRUE(GetMessageW(&m, b, 0, 0));
    worker.join();
    EXPECT_EQ(m.hwnd, b);
    EXPECT_EQ(m.message, WM_APP + 1u);
    EXPECT_LT(PlatformWaitCount() - waits, 20u) << "the filtered wait must sleep";
    // The other window's tick is still there for an unfiltered loop.
    ASSERT_TRUE(PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, WM_TIMER);
}

TEST_F(WinQueue, MessagePosPacksSignedCoordinates) {
    HWND w = Top(10, 10, 100, 100);
    Pump();
    // The pointer is moved outside the window, so only the capture brings the move to it.
    SetCapture(w);
    TestInjectPointer(kPointerMove, -5, 300);
    MSG m;
    ASSERT_TRUE(PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, WM_MOUSEMOVE);
    // The position belongs to the message last retrieved, in screen coordinates. Each half is 16
    // bits wide, so -5 is stored as 0xFFFB and needs sign extension, or it would read as 65531.
    // With the window at 10, 10, the client position is -5 - 10 = -15 and 300 - 10 = 290.
    DWORD pos = GetMessagePos();
    EXPECT_EQ(GET_X_LPARAM(LPARAM(pos)), -5);
    EXPECT_EQ(GET_Y_LPARAM(LPARAM(pos)), 300);
    EXPECT_EQ(GET_X_LPARAM(m.lParam), -15); // client coordinates, left of the window
    EXPECT_EQ(GET_Y_LPARAM(m.lParam), 290);
}

TEST_F(WinQueue, ThreadMessagesAreNotDispatchedToWindows) {
    Top();
    Pump();
    Seen().clear();
    // A null window posts to the calling thread's own queue.
    EXPECT_TRUE(PostMessageW(nullptr, WM_APP + 3, 1, 2));
    MSG m;
    ASSERT_TRUE(PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.hwnd, nullptr);
    // There is no window procedure to call, so dispatching does nothing and returns 0.
    EXPECT_EQ(DispatchMessageW(&m), 0);
    EXPECT_TRUE(Seen().empty());
}

} // namespace
