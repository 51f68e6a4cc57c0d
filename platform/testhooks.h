// Hooks for headless runs and tests: scripted answers for every modal
// interaction, the log of everything shown, injected input and key state,
// pumping the queue until it is idle, and PNG screenshots.
//
// Scripted answers form one queue, taken in order.  Each answer names the
// kind of interaction it expects; a modal interaction that finds no answer,
// or one of another kind, goes to the missing-answer handler.  The default
// handler logs it, prints it and ends the process at once with code 3, so a
// headless run fails instead of hanging.  A handler a test installs may
// record the failure and return a result instead.  In an interactive run an
// interaction without an answer is shown to the user.
#pragma once

#include <string>

#include "platform/window.h"
#include "platform/wintypes.h"

enum ModalKind : i32 {
    kModalMessageBox = 1,
    kModalDialog = 2,
    kModalPropertySheet = 3,
    kModalOpenFile = 4,
    kModalSaveFile = 5,
    kModalPrint = 6,
    kModalInputBox = 7,
    kModalPopupMenu = 8,
};

// Log entries that are not modal interactions.
enum LogKind : i32 {
    kLogBeep = 100,
    kLogOutOfMemory = 101,
    kLogShellHandOff = 102,
    kLogHelp = 103,
};

struct ScriptedAnswer {
    i32 kind;
    INT_PTR result;      // the button, command, page result or EndDialog value
    std::u16string text; // a path, an input text, or what a dialog's actions set
    i32 index;           // a filter index or a list pick
    void* actions;       // a dialog's action list, owned by the test
};

struct ModalLogEntry {
    i32 kind;
    HWND owner;
    std::u16string text;
    std::u16string caption;
    u32 flags;
    INT_PTR answer;
    bool answered; // false when no answer was waiting
};

void TestPushAnswer(i32 kind, INT_PTR result);
void TestPushAnswerFull(const ScriptedAnswer& answer);
size_t TestPendingAnswers();
void TestClearAnswers();
// The front answer when it is of the given kind (removed); otherwise the
// missing-answer handler decides: its result comes back in out->result and
// the call returns 0.
int TestTakeAnswer(i32 kind, const char16_t* what, ScriptedAnswer* out);
// Whether scripted answers are required (headless) or the user may answer.
bool TestAnswersRequired();

using MissingAnswerHandler = INT_PTR (*)(i32 kind, const char16_t* what, void* context);
// null restores the default (print and end the process).
void TestSetMissingAnswerHandler(MissingAnswerHandler handler, void* context);

void TestLog(i32 kind, HWND owner, const char16_t* text, const char16_t* caption, u32 flags, INT_PTR answer,
             bool answered);
size_t TestLogCount();
const ModalLogEntry* TestLogEntry(size_t index);
void TestClearLog();

// The free space GetDiskFreeSpaceExW reports for every volume from now on;
// a negative count gives the host's own again.
void TestSetDiskFreeSpace(i64 bytes);

// Injected input, on the same path as desktop input and keybd_event.
void TestInjectKey(UINT vk, bool down);
// Down and up, with Shift and Ctrl held around it when asked.
void TestTypeKey(UINT vk, bool shift, bool ctrl);
void TestInjectText(const char16_t* text);
void TestInjectComposition(const char16_t* text);
void TestInjectPointer(i32 kind, int x, int y);
void TestTap(int x, int y);
// The wheel turned by a number of notches (positive away from the user).
void TestInjectWheel(int notches, int x, int y);
// The key state both GetKeyState and GetAsyncKeyState report from now on.
void TestSetKeyState(UINT vk, bool down);

// Retrieves, translates and dispatches until nothing is left to do; returns
// the number of messages dispatched.  WM_QUIT stops it and is reported
// through *quit (with its exit code in *exitCode).
int TestPumpUntilIdle(bool* quit, int* exitCode);

// Screenshots (PNG, host paths) of the screen or of one window's rectangle.
int TestScreenshot(const char* hostPath);
int TestScreenshotWindow(HWND hwnd, const char* hostPath);
// The screen pixel (0x00RRGGBB) at a point; 0 outside.
u32 TestScreenPixel(int x, int y);

// Every window and class destroyed, the queue, keys, input, answers and log
// emptied, and a headless screen of the given size (0: the default) started.
void TestResetWindowSystem(int width, int height);
