// The message queue, sending and dispatching, and timers.  The order in
// which messages come out is stated in message.h.  The queue's own state is
// guarded by queueMutex because other threads post and send; the window
// tree and the timers belong to the queue's thread.
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/backend.h"
#include "platform/input.h"
#include "platform/instance.h"
#include "platform/keyboard.h"
#include "platform/message.h"
#include "platform/timeclock.h"
#include "platform/window.h"
#include "platform/window_internal.h"

namespace {

// A message sent from another thread, answered on the queue's thread.
struct CrossSend {
    // A CrossSend lives on the sending thread's stack and crossSends holds just a pointer to it.
    // That works because SendMessageW does not return before done is true.
    MSG msg;
    // Valid once done is true; both are written together under queueMutex.
    LRESULT result;
    bool done;
};

struct Timer {
    HWND hwnd;
    UINT_PTR id;
    UINT period;
    // Absolute time on the GetTickCount64 clock, not a remaining delay.
    u64 due;
    TIMERPROC proc;
};

std::mutex queueMutex;
std::condition_variable sendDone;
std::deque<MSG> posted;
std::deque<CrossSend*> crossSends;
bool quitPending = false;
int quitCode = 0;
// Set after queueThread is written, so a thread that reads true here without the lock also sees
// the finished id.
std::atomic<bool> haveThread{false};
std::thread::id queueThread;

std::vector<Timer> timers;
UINT_PTR nextThreadTimerId = 1;

DWORD lastMessagePos = 0;
LONG lastMessageTime = 0;
// The window whose WM_PAINT is being dispatched, and whether its handler
// began a paint.
HWND paintingWindow = nullptr;
// Refers to the current paintingWindow; DispatchMessageW saves and restores the two as a pair.
bool paintBegun = false;

// While the clock is pinned the loop sleeps without a timeout, so an advance has to wake it to
// look at the timers again.
void WakeOnClockAdvance(void*) { PlatformWakeLoop(); }

// Both bounds zero means no filter; otherwise the range includes both ends.
bool InFilter(UINT message, UINT lo, UINT hi) {
    if (lo == 0 && hi == 0) return true;
    return message >= lo && message <= hi;
}

bool WindowMatches(HWND target, HWND filter) {
    if (filter == nullptr) return true;
    return target == filter || IsChild(filter, target);
}

// The u16 casts keep a negative coordinate from spilling into the other half: x = -1, y = 5 gives
// 0x0005FFFF.
DWORD PackPos(POINT pt) { return DWORD(u16(pt.x)) | (DWORD(u16(pt.y)) << 16); }

// Time and cursor position are those of this call: the moment of posting for a posted message, the
// moment of retrieval for WM_PAINT and WM_TIMER.
MSG MakeMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG m{};
    m.hwnd = hwnd;
    m.message = message;
    m.wParam = wParam;
    m.lParam = lParam;
    m.time = GetTickCount();
    m.pt = InputCursorPos();
    return m;
}

void AnswerCrossSends() {
    for (;;) {
        CrossSend* s = nullptr;
        {
            std::lock_guard<std::mutex> lock(queueMutex);
            if (crossSends.empty()) return;
            s = crossSends.front();
            // Taken off the list before it runs, so a handler that retrieves messages itself
            // cannot answer the same send twice.
            crossSends.pop_front();
        }
        // Runs with queueMutex released, because the handler may post and PostMessageW takes that
        // non-recursive mutex. SendMessageW checks the window again here, so one destroyed while
        // the send waited yields 0.
        LRESULT r = SendMessageW(s->msg.hwnd, s->msg.message, s->msg.wParam, s->msg.lParam);
        {
            std::lock_guard<std::mutex> lock(queueMutex);
            s->result = r;
            s->done = true;
        }
        // The sender may already have returned, so s must not be touched after the lock is
        // dropped. All waiters share sendDone, hence notify_all; each tests its own done flag.
        sendDone.notify_all();
    }
}

bool TakePosted(MSG* out, HWND filter, UINT lo, UINT hi, bool remove) {
    std::lock_guard<std::mutex> lock(queueMutex);
    for (auto it = posted.begin(); it != posted.end(); ++it) {
        if (!InFilter(it->message, lo, hi)) continue;
        // Messages posted without a window match no window filter and stay queued.
        if (filter != nullptr && (it->hwnd == nullptr || !WindowMatches(it->hwnd, filter))) continue;
        *out = *it;
        if (remove) posted.erase(it);
        return true;
    }
    // Reached when no posted message passed the filter, so with a message range the quit can come
    // out while others still wait. A window filter holds it back.
    if (quitPending && InFilter(WM_QUIT, lo, hi) && filter == nullptr) {
        *out = MSG{};
        out->message = WM_QUIT;
        out->wParam = WPARAM(quitCode);
        out->time = GetTickCount();
        out->pt = InputCursorPos();
        if (remove) quitPending = false;
        return true;
    }
    return false;
}

// Ticks are made up here from the timer list and never stored in posted. The timer longest overdue
// wins; on a tie, the one earlier in the list.
bool TakeTimer(MSG* out, HWND filter, UINT lo, UINT hi, bool remove) {
    if (!InFilter(WM_TIMER, lo, hi)) return false;
    u64 now = GetTickCount64();
    Timer* best = nullptr;
    for (Timer& t : timers) {
        if (t.due > now) continue;
        if (filter != nullptr && (t.hwnd == nullptr || !WindowMatches(t.hwnd, filter))) continue;
        if (best == nullptr || t.due < best->due) best = &t;
    }
    if (best == nullptr) return false;
    *out = MakeMessage(best->hwnd, WM_TIMER, best->id, reinterpret_cast<LPARAM>(best->proc));
    // One pending tick at most: a late timer does not fire in a burst.
    if (remove) best->due = now + best->period;
    return true;
}

// Any message, in the queue's order; false when nothing is there.
bool TakeMessage(MSG* out, HWND filter, UINT lo, UINT hi, bool remove) {
    // Sends from other threads are answered on every pass, whatever the filter, so a blocked
    // sender does not depend on what the caller asks for.
    if (MessageQueueOnThread()) {
        PlatformPumpEvents();
        AnswerCrossSends();
        InstanceDeliverPending();
    }
    if (TakePosted(out, filter, lo, hi, remove)) return true;
    if (InFilter(WM_PAINT, lo, hi)) {
        // Nothing is dequeued, so remove plays no part; the window's invalid area alone decides
        // whether WM_PAINT comes again.
        if (HWND w = WindowNeedingPaint(filter)) {
            *out = MakeMessage(w, WM_PAINT, 0, 0);
            return true;
        }
    }
    return TakeTimer(out, filter, lo, hi, remove);
}

// Milliseconds until the next timer the caller may retrieve falls due; -1
// for none, or while the clock is pinned (then only an advance of the clock
// makes one due).  Timers the filter leaves out never shorten the wait.
i32 NextTimerWait(HWND filter, UINT lo, UINT hi) {
    if (timers.empty() || PlatformClockIsPinned() || !InFilter(WM_TIMER, lo, hi)) return -1;
    u64 now = GetTickCount64(), next = ~u64(0);
    for (const Timer& t : timers) {
        if (filter != nullptr && (t.hwnd == nullptr || !WindowMatches(t.hwnd, filter))) continue;
        next = std::min(next, t.due);
    }
    if (next == ~u64(0)) return -1;
    if (next <= now) return 0;
    u64 wait = next - now;
    // Clamped to fit i32; waking early is harmless because the callers loop and work out the wait
    // again.
    return wait > 0x7FFFFFFF ? 0x7FFFFFFF : i32(wait);
}

// Called for messages really removed, so a peek without PM_REMOVE leaves GetMessagePos and
// GetMessageTime as they were.
void NoteRetrieved(const MSG& m) {
    lastMessagePos = PackPos(m.pt);
    lastMessageTime = LONG(m.time);
    KeyboardNoteRetrieved(m);
}

} // namespace

// The first caller wins and later calls change nothing. The flag is tested again under the lock
// because two threads may both pass the first test.
void MessageQueueClaimThread() {
    if (haveThread.load()) return;
    std::lock_guard<std::mutex> lock(queueMutex);
    if (haveThread.load()) return;
    queueThread = std::this_thread::get_id();
    haveThread.store(true);
    PlatformSetClockAdvanceHook(WakeOnClockAdvance, nullptr);
}

bool MessageQueueOnThread() { return haveThread.load() && std::this_thread::get_id() == queueThread; }

void MessageQueueForgetWindow(HWND hwnd) {
    timers.erase(std::remove_if(timers.begin(), timers.end(), [hwnd](const Timer& t) { return t.hwnd == hwnd; }),
                 timers.end());
    std::lock_guard<std::mutex> lock(queueMutex);
    posted.erase(std::remove_if(posted.begin(), posted.end(), [hwnd](const MSG& m) { return m.hwnd == hwnd; }),
                 posted.end());
    // Tells DispatchMessageW, once the handler returns, that the window it was painting is gone.
    if (paintingWindow == hwnd) paintingWindow = nullptr;
}

// The claimed thread stays claimed, and entries in crossSends stay listed for their waiting
// senders.
void MessageQueueReset() {
    timers.clear();
    std::lock_guard<std::mutex> lock(queueMutex);
    posted.clear();
    quitPending = false;
    quitCode = 0;
    nextThreadTimerId = 1;
}

void WindowNoteBeginPaint(HWND hwnd) {
    if (hwnd == paintingWindow) paintBegun = true;
}

BOOL PostMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (hwnd != nullptr && !WindowIsLive(hwnd)) return FALSE;
    MSG m = MakeMessage(hwnd, message, wParam, lParam);
    {
        std::lock_guard<std::mutex> lock(queueMutex);
        posted.push_back(m);
    }
    PlatformWakeLoop();
    return TRUE;
}

// Quitting is a flag, not a queue entry: a second call before retrieval replaces the exit code and
// still yields one WM_QUIT.
void PostQuitMessage(int exitCode) {
    {
        std::lock_guard<std::mutex> lock(queueMutex);
        quitPending = true;
        quitCode = exitCode;
    }
    PlatformWakeLoop();
}

// On the queue's thread, or before any thread has claimed the queue, this is a direct call of the
// window procedure. From another thread it blocks until the queue's thread next reaches
// AnswerCrossSends.
LRESULT SendMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!WindowIsLive(hwnd)) return 0;
    if (haveThread.load() && !MessageQueueOnThread()) {
        CrossSend s{MakeMessage(hwnd, message, wParam, lParam), 0, false};
        std::unique_lock<std::mutex> lock(queueMutex);
        crossSends.push_back(&s);
        lock.unlock();
        PlatformWakeLoop();
        lock.lock();
        // The answer may arrive while the lock is released for the wake-up; testing done first
        // keeps that notification from being missed.
        sendDone.wait(lock, [&s] { return s.done; });
        return s.result;
    }
    return CallWindowProcW(hwnd->proc, hwnd, message, wParam, lParam);
}

BOOL PeekMessageW(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT remove) {
    if (msg == nullptr) return FALSE;
    MessageQueueClaimThread();
    if (!TakeMessage(msg, hwnd, filterMin, filterMax, (remove & PM_REMOVE) != 0)) {
        PlatformPresent();
        return FALSE;
    }
    if (remove & PM_REMOVE) NoteRetrieved(*msg);
    return TRUE;
}

// The -1 result is nonzero, so a loop that tests just for truth would carry on after an error.
BOOL GetMessageW(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax) {
    if (msg == nullptr) return -1;
    if (hwnd != nullptr && !WindowIsLive(hwnd)) return -1;
    MessageQueueClaimThread();
    PlatformEnsureDisplay();
    while (!TakeMessage(msg, hwnd, filterMin, filterMax, true)) {
        PlatformPresent();
        PlatformWaitEvents(NextTimerWait(hwnd, filterMin, filterMax));
        // A handler run during TakeMessage or the wait may have destroyed the filter window, and
        // then no message could ever match it.
        if (hwnd != nullptr && !WindowIsLive(hwnd)) return -1;
    }
    NoteRetrieved(*msg);
    return msg->message == WM_QUIT ? FALSE : TRUE;
}

BOOL WaitMessage() {
    MessageQueueClaimThread();
    MSG m;
    // Looks without removing, so the message found is still there for the next retrieval.
    while (!TakeMessage(&m, nullptr, 0, 0, false)) {
        PlatformPresent();
        PlatformWaitEvents(NextTimerWait(nullptr, 0, 0));
    }
    return TRUE;
}

LRESULT DispatchMessageW(const MSG* msg) {
    if (msg == nullptr) return 0;
    // Comes before the window check, so a timer without a window can still reach its procedure.
    if (msg->message == WM_TIMER && msg->lParam != 0) {
        auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
        proc(msg->hwnd, WM_TIMER, msg->wParam, DWORD(msg->time));
        return 0;
    }
    if (msg->hwnd == nullptr || !WindowIsLive(msg->hwnd)) return 0;
    if (msg->message != WM_PAINT)
        return CallWindowProcW(msg->hwnd->proc, msg->hwnd, msg->message, msg->wParam, msg->lParam);
    // A paint handler may dispatch another WM_PAINT; saving the pair lets the outer paint resume
    // with its own state.
    HWND savedWindow = paintingWindow;
    bool savedBegun = paintBegun;
    paintingWindow = msg->hwnd;
    paintBegun = false;
    LRESULT r = CallWindowProcW(msg->hwnd->proc, msg->hwnd, WM_PAINT, msg->wParam, msg->lParam);
    // A handler that never began a paint would be asked again for ever.
    if (!paintBegun && paintingWindow == msg->hwnd && WindowIsLive(msg->hwnd)) ValidateRect(msg->hwnd, nullptr);
    paintingWindow = savedWindow;
    paintBegun = savedBegun;
    return r;
}

DWORD GetMessagePos() { return lastMessagePos; }
LONG GetMessageTime() { return lastMessageTime; }

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc) {
    if (hwnd != nullptr && !WindowIsLive(hwnd)) return 0;
    MessageQueueClaimThread();
    if (elapse < 10) elapse = 10;
    if (elapse > 0x7FFFFFFF) elapse = 0x7FFFFFFF;
    u64 due = GetTickCount64() + elapse;
    if (hwnd == nullptr) {
        // A timer without a window gets an id of its own unless it names one.
        bool known = false;
        for (const Timer& t : timers) known |= (t.hwnd == nullptr && t.id == id);
        // The caller must keep the returned id: asking for 7 when no such timer exists may return
        // 1, and KillTimer then needs 1.
        if (!known) id = nextThreadTimerId++;
    }
    for (Timer& t : timers) {
        if (t.hwnd == hwnd && t.id == id) {
            t.period = elapse;
            t.due = due;
            t.proc = proc;
            PlatformWakeLoop();
            // Zero would signal failure, so a window timer with id 0 reports 1 while its stored
            // id, the one KillTimer compares, remains 0.
            return id != 0 ? id : 1;
        }
    }
    timers.push_back(Timer{hwnd, id, elapse, due, proc});
    PlatformWakeLoop();
    return id != 0 ? id : 1;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
    for (auto it = timers.begin(); it != timers.end(); ++it) {
        if (it->hwnd == hwnd && it->id == id) {
            timers.erase(it);
            return TRUE;
        }
    }
    return FALSE;
}
