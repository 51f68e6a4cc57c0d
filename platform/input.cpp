// Routing of pointer, key, text and composition input to windows; the rules
// are stated in input.h.
#include "platform/input.h"

#include <atomic>
#include <cstring>
#include <string>

#include "platform/keyboard.h"
#include "platform/timeclock.h"
#include "platform/window.h"
#include "platform/window_internal.h"

namespace {

// Read by other threads that post (a message carries the cursor position).
std::atomic<u64> cursor{0};

// Packs both coordinates into one 64-bit value, x in the high half, so another thread loads a
// matching pair and not the x of one position with the y of the next. The point (-1, 5) becomes
// 0xFFFFFFFF00000005, and the cast through i32 in UnpackCursor turns the high half back into -1.
u64 PackCursor(POINT p) { return (u64(u32(p.x)) << 32) | u64(u32(p.y)); }
POINT UnpackCursor(u64 v) { return POINT{LONG(i32(u32(v >> 32))), LONG(i32(u32(v)))}; }
bool buttonDown = false;
// The last tap, for double clicks.
HWND lastDownWindow = nullptr;
// The time, position and window of the last tap count only while lastDownValid is true.
u64 lastDownTime = 0;
POINT lastDownPos{0, 0};
bool lastDownValid = false;

// The key data of the desktop key whose text is still to come: the
// characters carry it (its scan code tells the keypad's full stop apart).
LPARAM pendingTextKeyData = 0;

// Alt went down and no other key or tap followed yet.
bool altAlone = false;

bool composing = false;
std::u16string compositionText;
std::u16string resultText;

// One context stands for every live window. The address of composing merely supplies a unique
// non-null value to compare with; it is not dereferenced.
InputContext* const kTheContext = reinterpret_cast<InputContext*>(&composing);

// Shift and Ctrl come from the async state, so the flags describe the moment the input arrives,
// not the later moment when the message is retrieved.
WPARAM ModifierFlags() {
    WPARAM w = 0;
    if (buttonDown) w |= MK_LBUTTON;
    if (KeyboardAsyncDown(VK_SHIFT)) w |= MK_SHIFT;
    if (KeyboardAsyncDown(VK_CONTROL)) w |= MK_CONTROL;
    return w;
}

HWND KeyTarget() {
    HWND focus = GetFocus();
    if (focus != nullptr && WindowIsLive(focus)) return focus;
    HWND active = GetActiveWindow();
    return (active != nullptr && WindowIsLive(active)) ? active : nullptr;
}

// Tests a square around the earlier tap, with its edges included, rather than a circle.
bool WithinDoubleClick(POINT a, POINT b) {
    i32 dx = a.x - b.x, dy = a.y - b.y;
    return dx >= -kDoubleClickDistance && dx <= kDoubleClickDistance && dy >= -kDoubleClickDistance &&
           dy <= kDoubleClickDistance;
}

} // namespace

POINT InputCursorPos() { return UnpackCursor(cursor.load()); }

BOOL GetCursorPos(POINT* pt) {
    if (pt == nullptr) return FALSE;
    *pt = InputCursorPos();
    return TRUE;
}

void InputPointer(InputPointerKind kind, POINT screenPt) {
    // Stored before anything is posted, because the message carries this position, and kept even
    // when no window takes the event.
    cursor.store(PackCursor(screenPt));
    if (kind == kPointerDown) {
        altAlone = false;
        buttonDown = true;
        KeyboardSetAsyncState(VK_LBUTTON, true);
    } else if (kind == kPointerUp) {
        buttonDown = false;
        KeyboardSetAsyncState(VK_LBUTTON, false);
    }
    HWND target = GetCapture();
    if (target == nullptr || !WindowIsLive(target)) target = WindowHitTest(screenPt);
    if (target == nullptr) return;
    // A tap activates the root window only when nothing has the capture. Activation can run window
    // code that destroys the target, so the target is checked again before its class and rectangle
    // are read.
    if (kind == kPointerDown && GetCapture() == nullptr) {
        HWND root = WindowRoot(target);
        if (root != GetActiveWindow()) SetActiveWindow(root);
        if (!WindowIsLive(target)) return;
    }
    RECT client = WindowClientScreenRect(target);
    i32 x = screenPt.x - client.left, y = screenPt.y - client.top;
    // Each coordinate is cut to 16 bits. During a capture the point may lie left of or above the
    // client area: x = -3 travels as 0xFFFD, and the receiver must sign-extend it.
    LPARAM pos = MAKELPARAM(WORD(u16(x)), WORD(u16(y)));
    UINT message = WM_MOUSEMOVE;
    if (kind == kPointerDown) {
        message = WM_LBUTTONDOWN;
        u64 now = GetTickCount64();
        // A tap that fails one of these tests becomes the new first tap. That includes a quick
        // second tap on a class without CS_DBLCLKS.
        if (lastDownValid && lastDownWindow == target && now - lastDownTime <= kDoubleClickTime &&
            WithinDoubleClick(screenPt, lastDownPos) && (target->cls->style & CS_DBLCLKS)) {
            message = WM_LBUTTONDBLCLK;
            lastDownValid = false; // a third tap starts over
        } else {
            lastDownValid = true;
            lastDownWindow = target;
            lastDownTime = now;
            lastDownPos = screenPt;
        }
    } else if (kind == kPointerUp) {
        message = WM_LBUTTONUP;
    }
    // buttonDown was updated above, so a press carries MK_LBUTTON and a release does not.
    PostMessageW(target, message, ModifierFlags(), pos);
}

void InputWheel(i32 delta, POINT screenPt) {
    cursor.store(PackCursor(screenPt));
    HWND target = GetCapture();
    if (target == nullptr || !WindowIsLive(target)) target = WindowHitTest(screenPt);
    if (target == nullptr || delta == 0) return;
    // The signed delta goes into the high word as 16 bits: -120 becomes 0xFF88 there.
    const WPARAM w = (WPARAM(u16(i16(delta))) << 16) | (ModifierFlags() & 0xFFFF);
    PostMessageW(target, WM_MOUSEWHEEL, w, MAKELPARAM(WORD(u16(screenPt.x)), WORD(u16(screenPt.y))));
}

void InputKey(UINT vk, UINT scan, bool down, bool textFollows, bool extended) {
    vk &= 0xFF;
    // GetAsyncKeyState would pump the display's events from inside this one
    // and post the keys that follow before this one.
    bool wasDown = KeyboardAsyncDown(vk);
    // Recorded before the target is looked up, so a release that arrives while no window can take
    // keys still clears the key.
    KeyboardSetAsyncState(vk, down);
    HWND target = KeyTarget();
    if (target == nullptr) return;
    // Read after the state change: pressing Alt counts as alt, releasing it does not. That is why
    // the choice of the WM_SYSKEY messages below also tests for VK_MENU itself.
    bool alt = KeyboardAsyncDown(VK_MENU);
    // Repeat count 1 in the low word, scan code in bits 16 to 23. With no other flags, scan 0x1E
    // gives 0x001E0001 on the first press, 0x401E0001 on a repeat and 0xC01E0001 on release.
    LPARAM data = 1 | (LPARAM(scan & 0xFF) << 16);
    if (extended) data |= LPARAM(1) << 24;
    if (textFollows) data |= kKeyDataTextFollows;
    if (alt) data |= kKeyDataAlt;
    if (wasDown) data |= LPARAM(1) << 30;
    if (!down) data |= (LPARAM(1) << 30) | (LPARAM(1) << 31);
    if (vk == VK_MENU) {
        // Only a fresh press arms the flag. An auto-repeat of a held Alt must not arm it again
        // after another key has cleared it.
        if (down && !wasDown) altAlone = true;
        if (!down && altAlone) data |= kKeyDataAltAlone;
        if (!down) altAlone = false;
    } else if (down) {
        altAlone = false;
    }
    // A release, or a key without text, clears this, so text that comes later does not inherit the
    // data of an unrelated key.
    pendingTextKeyData = (down && textFollows) ? (data & ~kKeyDataTextFollows) : 0;
    UINT message;
    if (alt || vk == VK_MENU || vk == VK_F10)
        message = down ? WM_SYSKEYDOWN : WM_SYSKEYUP;
    else
        message = down ? WM_KEYDOWN : WM_KEYUP;
    PostMessageW(target, message, vk, data);
}

void InputText(const char16_t* text, size_t count) {
    HWND target = KeyTarget();
    if (target == nullptr || text == nullptr) return;
    if (composing) {
        composing = false;
        // The strings are set before the messages are posted, since the handler fetches them later
        // through ImmGetCompositionStringW.
        resultText.assign(text, count);
        compositionText.clear();
        PostMessageW(target, WM_IME_COMPOSITION, count ? text[0] : 0, GCS_RESULTSTR);
        PostMessageW(target, WM_IME_ENDCOMPOSITION, 0, 0);
        return;
    }
    // The key data serves one call and is consumed before the chord test, so a dropped chord
    // leaves nothing behind. Text without a key gets a bare repeat count of 1.
    LPARAM data = pendingTextKeyData != 0 ? pendingTextKeyData : 1;
    pendingTextKeyData = 0;
    // A chord with Ctrl or Alt is a command, never typing (Ctrl+1 must not
    // type "1"); Ctrl and Alt together are AltGr, which types.
    const bool ctrl = KeyboardAsyncDown(VK_CONTROL), alt = KeyboardAsyncDown(VK_MENU);
    if (ctrl != alt) return;
    // A character outside the basic plane arrives as two messages, one per surrogate.
    for (size_t i = 0; i < count; i++) PostMessageW(target, WM_CHAR, text[i], data);
}

void InputComposition(const char16_t* text, size_t count) {
    HWND target = KeyTarget();
    if (target == nullptr) return;
    if (count == 0 || text == nullptr) {
        // Cancelling when no composition is open posts nothing, so a window gets no end without a
        // start.
        if (!composing) return;
        composing = false;
        compositionText.clear();
        PostMessageW(target, WM_IME_COMPOSITION, 0, 0);
        PostMessageW(target, WM_IME_ENDCOMPOSITION, 0, 0);
        return;
    }
    if (!composing) {
        composing = true;
        PostMessageW(target, WM_IME_STARTCOMPOSITION, 0, 0);
    }
    compositionText.assign(text, count);
    PostMessageW(target, WM_IME_COMPOSITION, text[count - 1], GCS_COMPSTR);
}

void InputActivate(bool active) {
    if (active) {
        HWND w = GetActiveWindow();
        if (w == nullptr) {
            for (HWND t : WindowTopLevelList())
                if ((t->style & WS_VISIBLE) && !(t->style & WS_DISABLED)) {
                    w = t;
                    break;
                }
        }
        // Losing the keyboard sends WA_INACTIVE but leaves the active window set here. On return
        // that window is already the active one, so it is told directly instead of through
        // SetActiveWindow.
        if (w != nullptr && w == GetActiveWindow())
            SendMessageW(w, WM_ACTIVATE, WA_ACTIVE, 0);
        else if (w != nullptr)
            SetActiveWindow(w);
    } else {
        // Keys held while the desktop took the keyboard are never released here.
        KeyboardReset();
        if (HWND w = GetActiveWindow()) SendMessageW(w, WM_ACTIVATE, WA_INACTIVE, 0);
    }
}

void InputMinimized(bool minimized) {
    // Iterates over a copy, because a WM_SIZE handler may create or destroy windows; the liveness
    // check then skips those that have gone.
    for (HWND t : std::vector<HWND>(WindowTopLevelList())) {
        if (!WindowIsLive(t) || (t->style & WS_POPUP)) continue;
        RECT c;
        GetClientRect(t, &c);
        SendMessageW(t, WM_SIZE, minimized ? SIZE_MINIMIZED : SIZE_RESTORED,
                     minimized ? 0 : MAKELPARAM(WORD(c.right), WORD(c.bottom)));
        if (!minimized) InvalidateRect(t, nullptr, FALSE);
    }
}

void InputReset() {
    cursor.store(0);
    buttonDown = false;
    pendingTextKeyData = 0;
    lastDownValid = false;
    lastDownWindow = nullptr;
    composing = false;
    compositionText.clear();
    resultText.clear();
}

HIMC ImmGetContext(HWND hwnd) { return WindowIsLive(hwnd) ? kTheContext : nullptr; }
BOOL ImmReleaseContext(HWND, HIMC) { return TRUE; }

LONG ImmGetCompositionStringW(HIMC context, DWORD index, void* out, DWORD bytes) {
    if (context != kTheContext) return -1;
    const std::u16string* s = nullptr;
    if (index == GCS_COMPSTR)
        s = &compositionText;
    else if (index == GCS_RESULTSTR)
        s = &resultText;
    else
        return -1;
    DWORD need = DWORD(s->size() * 2);
    if (out == nullptr || bytes == 0) return LONG(need);
    DWORD n = need < bytes ? need : bytes;
    // Keeps whole UTF-16 units: three characters need 6 bytes, and a 5-byte buffer receives 4.
    n &= ~DWORD(1);
    memcpy(out, s->data(), n);
    return LONG(n);
}

const char16_t* InputCompositionResult(size_t* count) {
    *count = resultText.size();
    // The pointer holds until resultText next changes, in InputText or InputReset.
    return resultText.c_str();
}
