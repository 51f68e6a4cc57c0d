// The window-system fixture with the controls and the test templates
// registered, and helpers for scripted dialogs.
#pragma once

#include "tests/platform/test_dialogs.h"
#include "tests/platform/win_fixture.h"

#include "platform/control.h"
#include "platform/dialog.h"
#include "platform/restemplate.h"

struct UiTest : WinTest {
    void SetUp() override {
        WinTest::SetUp();
        // A failure returns from this function only: gtest skips the test body, but a derived
        // SetUp still carries on.
        ASSERT_EQ(ControlEnsureClasses(), 1);
        test_dialogs::RegisterAll();
        // Last, so that a test counts only its own log entries.
        TestClearLog();
    }
    void TearDown() override {
        // The handler's context may point at a local of the finished test, and answers left over
        // would reach the next one.
        TestSetMissingAnswerHandler(nullptr, nullptr);
        TestClearAnswers();
        WinTest::TearDown();
    }
    static DialogAction Act(i32 kind, int id, INT_PTR value = 0, const char16_t* text = u"") {
        DialogAction a{};
        a.kind = kind;
        a.id = id;
        a.value = value;
        a.text = text;
        return a;
    }
    // Only the pointer is queued, so the caller keeps the script alive until the modal call
    // returns.
    static void PushScript(DialogScript* script, i32 kind = kModalDialog) {
        ScriptedAnswer a{};
        a.kind = kind;
        a.actions = script;
        TestPushAnswerFull(a);
    }
    // The messages WM_COMMAND brought to a window: (id, code) pairs.
    static std::vector<std::pair<int, int>> Commands(HWND hwnd) {
        std::vector<std::pair<int, int>> out;
        // The low word is the control id and the high word the notification code: 0x0001000A gives
        // (10, 1).
        for (UINT w : SeenOf(hwnd, WM_COMMAND)) out.push_back({LOWORD(w), HIWORD(w)});
        return out;
    }
    static int CountCommand(HWND hwnd, int id, int code) {
        int n = 0;
        for (auto& c : Commands(hwnd))
            if (c.first == id && c.second == code) n++;
        return n;
    }
    static HWND Control(HWND parent, const char16_t* cls, DWORD style, int id, Box at) {
        // For a child window the menu argument carries the control id.
        return CreateWindowExW(0, cls, u"", WS_CHILD | WS_VISIBLE | style, at.x, at.y, at.w, at.h, parent,
                               reinterpret_cast<void*>(intptr_t(id)), nullptr, nullptr);
    }
};
