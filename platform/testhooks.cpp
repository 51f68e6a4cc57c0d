// The scripted answers, the log of what was shown, injected input and
// screenshots.  The rules are stated in testhooks.h.
#include "platform/testhooks.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <vector>

#include "platform/backend.h"
#include "platform/input.h"
#include "platform/keyboard.h"
#include "platform/message.h"
#include "platform/png.h"
#include "platform/utf8.h"
#include "platform/window_internal.h"

namespace {

// Keeps the state that scripted runs share: a queue of answers, a log of what was shown and the
// handler for missing answers, all guarded by this one mutex. A modal interaction asks
// TestTakeAnswer for its result, and TestLog records what was shown. The injection functions do
// not touch this state; they feed the input and keyboard modules, and TestPumpUntilIdle then
// delivers the resulting messages. The mutex is not recursive, so no function here may call
// another that locks it while holding it.
std::mutex hookMutex;
std::deque<ScriptedAnswer> answers;
std::vector<ModalLogEntry> logEntries;
MissingAnswerHandler missingHandler = nullptr;
void* missingContext = nullptr;

const char* KindName(i32 kind) {
    switch (kind) {
        case kModalMessageBox: return "message box";
        case kModalDialog: return "dialog";
        case kModalPropertySheet: return "property sheet";
        case kModalOpenFile: return "open-file dialog";
        case kModalSaveFile: return "save-file dialog";
        case kModalPrint: return "print dialog";
        case kModalInputBox: return "input box";
        case kModalPopupMenu: return "popup menu";
        default: return "interaction";
    }
}

} // namespace

void TestPushAnswer(i32 kind, INT_PTR result) {
    // The empty braces zero the index and actions and leave the text empty, for interactions that
    // need only a result.
    ScriptedAnswer a{};
    a.kind = kind;
    a.result = result;
    TestPushAnswerFull(a);
}

void TestPushAnswerFull(const ScriptedAnswer& answer) {
    std::lock_guard<std::mutex> lock(hookMutex);
    answers.push_back(answer);
}

size_t TestPendingAnswers() {
    std::lock_guard<std::mutex> lock(hookMutex);
    return answers.size();
}

void TestClearAnswers() {
    std::lock_guard<std::mutex> lock(hookMutex);
    answers.clear();
}

bool TestAnswersRequired() { return PlatformIsHeadless(); }

void TestSetMissingAnswerHandler(MissingAnswerHandler handler, void* context) {
    std::lock_guard<std::mutex> lock(hookMutex);
    missingHandler = handler;
    missingContext = context;
}

int TestTakeAnswer(i32 kind, const char16_t* what, ScriptedAnswer* out) {
    MissingAnswerHandler handler;
    void* context;
    i32 frontKind = 0;
    {
        // The lock covers only the queue and the copy of the handler. The handler runs after it is
        // released, so it may itself push answers or write to the log without deadlock.
        std::lock_guard<std::mutex> lock(hookMutex);
        if (!answers.empty() && answers.front().kind == kind) {
            *out = answers.front();
            answers.pop_front();
            return 1;
        }
        // An answer of another kind stays at the front of the queue. Kinds start at 1, so a
        // frontKind of 0 means the queue was empty.
        if (!answers.empty()) frontKind = answers.front().kind;
        handler = missingHandler;
        context = missingContext;
    }
    *out = ScriptedAnswer{};
    out->kind = kind;
    // Only an empty queue lets an interactive run go on to the user; an answer of the wrong kind
    // counts as a failure there too.
    if (!TestAnswersRequired() && frontKind == 0) return 0;
    if (handler != nullptr) {
        // The return value stays 0 although out->result is set, so a caller can tell a handler's
        // result from a scripted one.
        out->result = handler(kind, what, context);
        return 0;
    }
    std::string text = Utf16ToUtf8(what);
    if (frontKind != 0)
        fprintf(stderr, "Gridmoor: a %s appeared while the next scripted answer is for a %s: %s\n", KindName(kind),
                KindName(frontKind), text.c_str());
    else
        fprintf(stderr, "Gridmoor: a %s appeared with no scripted answer: %s\n", KindName(kind), text.c_str());
    // _Exit runs no destructors or exit handlers and need not flush streams, so the message is
    // flushed first.
    fflush(stderr);
    _Exit(3);
}

void TestLog(i32 kind, HWND owner, const char16_t* text, const char16_t* caption, u32 flags, INT_PTR answer,
             bool answered) {
    ModalLogEntry e{};
    e.kind = kind;
    e.owner = owner;
    // A null pointer may not be given to a std::u16string, so null texts are logged as empty ones.
    e.text = text != nullptr ? text : u"";
    e.caption = caption != nullptr ? caption : u"";
    e.flags = flags;
    e.answer = answer;
    e.answered = answered;
    std::lock_guard<std::mutex> lock(hookMutex);
    logEntries.push_back(std::move(e));
}

size_t TestLogCount() {
    std::lock_guard<std::mutex> lock(hookMutex);
    return logEntries.size();
}

const ModalLogEntry* TestLogEntry(size_t index) {
    std::lock_guard<std::mutex> lock(hookMutex);
    // The pointer leads into the vector itself and outlives the lock. It holds only until the next
    // TestLog or TestClearLog, so copy the entry to keep it longer.
    return index < logEntries.size() ? &logEntries[index] : nullptr;
}

void TestClearLog() {
    std::lock_guard<std::mutex> lock(hookMutex);
    logEntries.clear();
}

void TestInjectKey(UINT vk, bool down) { InputKey(vk, KeyboardScanOf(vk), down, false, false); }

// The modifiers go down before the key and come up after it in reverse order, so both the press
// and the release of the key see them held.
void TestTypeKey(UINT vk, bool shift, bool ctrl) {
    if (shift) TestInjectKey(VK_SHIFT, true);
    if (ctrl) TestInjectKey(VK_CONTROL, true);
    TestInjectKey(vk, true);
    TestInjectKey(vk, false);
    if (ctrl) TestInjectKey(VK_CONTROL, false);
    if (shift) TestInjectKey(VK_SHIFT, false);
}

void TestInjectText(const char16_t* text) {
    std::u16string s = text != nullptr ? text : u"";
    InputText(s.data(), s.size());
}

void TestInjectComposition(const char16_t* text) {
    std::u16string s = text != nullptr ? text : u"";
    InputComposition(s.data(), s.size());
}

void TestInjectPointer(i32 kind, int x, int y) { InputPointer(static_cast<InputPointerKind>(kind), POINT{x, y}); }

void TestTap(int x, int y) {
    InputPointer(kPointerDown, POINT{x, y});
    InputPointer(kPointerUp, POINT{x, y});
}

// One notch is WHEEL_DELTA (120) units, so 2 notches send 240 and -1 sends -120.
void TestInjectWheel(int notches, int x, int y) { InputWheel(notches * WHEEL_DELTA, POINT{x, y}); }

void TestSetKeyState(UINT vk, bool down) { KeyboardSetState(vk, down); }

// Messages that handlers post while this runs are taken in the same loop, so a handler that always
// posts another keeps it from returning.
int TestPumpUntilIdle(bool* quit, int* exitCode) {
    if (quit != nullptr) *quit = false;
    int count = 0;
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
        // WM_QUIT is neither dispatched nor counted, and messages behind it stay queued. *exitCode
        // is written only here, so read it only when *quit is true.
        if (m.message == WM_QUIT) {
            if (quit != nullptr) *quit = true;
            if (exitCode != nullptr) *exitCode = int(m.wParam);
            break;
        }
        TranslateMessage(&m);
        DispatchMessageW(&m);
        count++;
    }
    // Presents after a quit as well, so the display shows what the last messages drew.
    PlatformPresent();
    return count;
}

int TestScreenshot(const char* hostPath) {
    GdiSurface* screen = PlatformScreen();
    if (screen == nullptr) return 0;
    return PngWriteSurfaceFile(hostPath, screen, nullptr);
}

int TestScreenshotWindow(HWND hwnd, const char* hostPath) {
    GdiSurface* screen = PlatformScreen();
    if (screen == nullptr || !WindowIsLive(hwnd)) return 0;
    RECT r;
    // Cuts the window's rectangle to the screen, since only screen pixels can be saved; a window
    // wholly outside gives 0 and no file.
    if (!RectIntersect(WindowScreenRect(hwnd), RECT{0, 0, screen->width, screen->height}, &r)) return 0;
    return PngWriteSurfaceFile(hostPath, screen, &r);
}

u32 TestScreenPixel(int x, int y) {
    GdiSurface* screen = PlatformScreen();
    if (screen == nullptr || x < 0 || y < 0 || x >= screen->width || y >= screen->height) return 0;
    // The stride is in bytes while x counts 32-bit pixels: with a stride of 400, the point (5, 2)
    // is the sixth pixel of the row at byte 800.
    const u8* row = reinterpret_cast<const u8*>(screen->pixels) + size_t(y) * size_t(screen->stride);
    return reinterpret_cast<const u32*>(row)[x];
}

void TestResetWindowSystem(int width, int height) {
    // The windows go first, so anything logged while they are torn down is cleared below; the new
    // display starts last, on emptied state.
    WindowSystemReset();
    KeyboardReset();
    InputReset();
    TestClearAnswers();
    TestClearLog();
    TestSetMissingAnswerHandler(nullptr, nullptr);
    PlatformStartDisplay(&kHeadlessBackend, width, height, 1);
}
