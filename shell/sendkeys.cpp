// SendKeys emulation: the text turned into virtual keys with Shift and
// Ctrl, injected into the input queue or sent to the window in front.
#include "shell/sendkeys.h"

#include "foundation/shellservices.h"
#include "platform/keyboard.h"
#include "platform/message.h"
#include "platform/wcrt.h"
#include "platform/window.h"

namespace {

struct KeyName {
    const char16_t* name;
    u8 key;
};

// In the order they are tried; the three-character names of escaped
// characters are sent with Shift.
// clang-format off
constexpr KeyName kSendKeysNames[] = {
    {u"{%}", 53}, {u"{+}", 187}, {u"{BS}", 8}, {u"{BACKSPACE}", 8}, {u"{BREAK}", 19}, {u"{CAPSLOCK}", 20},
    {u"{CLEAR}", 12}, {u"{DEL}", 46}, {u"{DELETE}", 46}, {u"{DOWN}", 40}, {u"{END}", 35}, {u"{ENTER}", 13},
    {u"{ESC}", 27}, {u"{ESCAPE}", 27}, {u"{F1}", 112}, {u"{F2}", 113}, {u"{F3}", 114}, {u"{F4}", 115},
    {u"{F5}", 116}, {u"{F6}", 117}, {u"{F7}", 118}, {u"{F8}", 119}, {u"{F9}", 120}, {u"{F10}", 121},
    {u"{F11}", 122}, {u"{F12}", 123}, {u"{F13}", 124}, {u"{F14}", 125}, {u"{F15}", 126}, {u"{HELP}", 47},
    {u"{HOME}", 36}, {u"{INS}", 45}, {u"{LEFT}", 37}, {u"{NUMLOCK}", 144}, {u"{PGDN}", 34}, {u"{PGUP}", 33},
    {u"{RETURN}", 13}, {u"{RIGHT}", 39}, {u"{SCROLLLOCK}", 145}, {u"{TAB}", 9}, {u"{UP}", 38}, {u"{^}", 54},
    {u"{{}", 219}, {u"{~}", 222},
};
// clang-format on
static_assert(sizeof(kSendKeysNames) / sizeof(kSendKeysNames[0]) == 44);

// The key of a character and whether it needs Shift of its own (1), or
// takes the pending Shift (0); 0 for a character without a key.
u8 KeyOfCharacter(char16_t c, i32* shifted) {
    *shifted = 0;
    if (c >= u'a' && c <= u'z') return u8(c - u'a' + u'A');
    if ((c >= u'A' && c <= u'Z')) return *shifted = 1, u8(c);
    if ((c >= u'0' && c <= u'9') || c == u' ') return u8(c);
    switch (c) {
        case u'!': return *shifted = 1, 49;
        case u'"': return *shifted = 1, 50;
        case u'$': return *shifted = 1, 52;
        case u'&': return *shifted = 1, 55;
        case u'*': return *shifted = 1, 56;
        case u'(': return *shifted = 1, 57;
        case u')': return *shifted = 1, 48;
        case u'#': return 222;
        case u'\'': return 192;
        case u'@': return *shifted = 1, 192;
        case u',': return 188;
        case u'-': return 189;
        case u'.': return 190;
        case u'/': return 191;
        case u'<': return *shifted = 1, 188;
        case u'_': return *shifted = 1, 189;
        case u'>': return *shifted = 1, 190;
        case u'?': return *shifted = 1, 191;
        case u';': return 186;
        case u'=': return 187;
        case u':': return *shifted = 1, 186;
        case u'[': return 219;
        case u'\\': return 220;
        case u']': return 221;
        case u'{': return *shifted = 1, 219;
        case u'|': return *shifted = 1, 220;
        case u'}': return *shifted = 1, 221;
        case u'`': return 223;
        case u'~': return 13;
        default: return 0;
    }
}

void Down(u8 key, i32 toWindow) {
    const UINT scan = MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
    if (toWindow)
        SendMessageW(GetForegroundWindow(), WM_KEYDOWN, key, LPARAM(scan) << 16);
    else
        keybd_event(key, BYTE(scan), 0, 0);
}

void Up(u8 key, i32 toWindow) {
    const UINT scan = MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
    if (toWindow)
        SendMessageW(GetForegroundWindow(), WM_KEYUP, key, (LPARAM(scan) << 16) | (LPARAM(3) << 30));
    else
        keybd_event(key, BYTE(scan), KEYEVENTF_KEYUP, 0);
}

// The length of the key name that starts at text, 0 when none does.
i32 MatchKeyName(const char16_t* text, u8* key) {
    for (const KeyName& k : kSendKeysNames) {
        const i32 n = i32(wcslen(k.name));
        if (_wcsnicmp(text, k.name, size_t(n)) == 0) {
            *key = k.key;
            return n;
        }
    }
    return 0;
}

} // namespace

void SendKeyWithModifiers(u8 key, i32 shift, i32 ctrl, i32, i32 toWindow) {
    if (shift) Down(VK_SHIFT, toWindow);
    if (ctrl) Down(VK_CONTROL, toWindow);
    Down(key, toWindow);
    Up(key, toWindow);
    if (ctrl) Up(VK_CONTROL, toWindow);
    if (shift) Up(VK_SHIFT, toWindow);
}

void SendKeysEmulation(const char16_t* text, i32 wait) {
    if (text == nullptr || text[0] == 0) return;
    const HWND front = GetForegroundWindow();
    const i32 toWindow = wait != 0 && front != nullptr && front != MainWindow;
    i32 shift = 0, ctrl = 0, alt = 0;
    for (const char16_t* p = text; *p != 0;) {
        switch (*p) {
            case u'+': shift = 1, ++p; continue;
            case u'^': ctrl = 1, ++p; continue;
            case u'%': alt = 1, ++p; continue;
            default: break;
        }
        if (*p == u'{') {
            u8 key = 0;
            if (const i32 n = MatchKeyName(p, &key); n > 0) {
                // An escaped character has its own Shift; a pending Shift does
                // not reach a named key.
                SendKeyWithModifiers(key, n == 3, ctrl, alt, toWindow);
                shift = ctrl = alt = 0;
                p += n;
                continue;
            }
        }
        i32 shifted = 0;
        const u8 key = KeyOfCharacter(*p, &shifted);
        ++p;
        if (key == 0) continue; // nothing sent: the modifiers stay pending
        SendKeyWithModifiers(key, shifted || shift, ctrl, alt, toWindow);
        shift = ctrl = alt = 0;
    }
}
