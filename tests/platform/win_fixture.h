// A clean window system for each test: a headless 320x240 screen, a pinned
// clock, and window classes whose procedures record the messages they get.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/input.h"
#include "platform/keyboard.h"
#include "platform/message.h"
#include "platform/testhooks.h"
#include "platform/timeclock.h"
#include "platform/window.h"

// The arguments are kept as bare values. Where lParam is a pointer, what it pointed to may be gone
// by the time a test reads the record.
struct SeenMessage {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// The static local of an inline function is one vector for the whole program. Handling a message
// can append to it, so don't pump or send while looping over it.
inline std::vector<SeenMessage>& Seen() {
    static std::vector<SeenMessage> seen;
    return seen;
}

// Records everything except the paint traffic, which validates as usual.
inline LRESULT RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // The record is made before the default handling, so messages that DefWindowProcW sends in
    // turn come after the one that caused them.
    if (message != WM_PAINT) Seen().push_back(SeenMessage{hwnd, message, wParam, lParam});
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// The result holds the wParam of each match in order of arrival, cut to UINT, not the messages
// themselves.
inline std::vector<UINT> SeenOf(HWND hwnd, UINT message) {
    std::vector<UINT> out;
    for (const SeenMessage& m : Seen())
        if (m.hwnd == hwnd && m.message == message) out.push_back(UINT(m.wParam));
    return out;
}

inline int CountSeen(HWND hwnd, UINT message) { return int(SeenOf(hwnd, message).size()); }

struct WinTest : ::testing::Test {
    void SetUp() override {
        // The reset comes first: classes are registered anew for each test and a duplicate name
        // would fail. Seen() is cleared after it, so nothing the reset records reaches the test.
        TestResetWindowSystem(320, 240);
        PlatformPinClockUtc(2026, 1, 1, 12, 0, 0);
        Seen().clear();
        RegisterRecording(u"Rec", 0, 8);
        RegisterRecording(u"RecDbl", CS_DBLCLKS, 0);
    }
    void TearDown() override {
        TestResetWindowSystem(320, 240);
        PlatformReleaseClock();
        Seen().clear();
    }
    static void RegisterRecording(const char16_t* name, UINT style, int extra, WNDPROC proc = RecordingProc) {
        WNDCLASSW wc{};
        wc.style = style;
        wc.lpfnWndProc = proc;
        wc.cbWndExtra = extra;
        wc.lpszClassName = name;
        // A failed ASSERT leaves this function but not its caller, so SetUp would carry on with
        // the next class.
        ASSERT_NE(RegisterClassW(&wc), 0);
    }
    static HWND Top(int x = 0, int y = 0, int w = 320, int h = 240, const char16_t* cls = u"Rec") {
        return CreateWindowExW(0, cls, u"top", WS_VISIBLE, x, y, w, h, nullptr, nullptr, nullptr, nullptr);
    }
    // A child window's place in its parent: left, top, width, height.
    struct Box {
        int x, y, w, h;
    };
    // For a child window the menu argument carries the control id, hence the cast of a small
    // number to a pointer.
    static HWND Child(HWND parent, int id, Box at, const char16_t* cls = u"Rec", DWORD style = 0) {
        return CreateWindowExW(0, cls, u"", WS_CHILD | WS_VISIBLE | style, at.x, at.y, at.w, at.h, parent,
                               reinterpret_cast<void*>(intptr_t(id)), nullptr, nullptr);
    }
    static int Pump() { return TestPumpUntilIdle(nullptr, nullptr); }
};
