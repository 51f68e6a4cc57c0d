// Key state, character translation, the layout table and accelerators.
// The layout is described in keyboard.h.
#include "platform/keyboard.h"

#include <chrono>
#include <map>
#include <mutex>
#include <vector>

#include "platform/backend.h"
#include "platform/window_internal.h"

namespace {

// 0x80 down, 0x01 toggled.
u8 syncState[256];
// The state as of the latest input event, guarded by asyncMutex. syncState lags behind it,
// following the key and button messages as they are retrieved.
u8 asyncState[256];
std::mutex asyncMutex;

// A character of 0 means the key types nothing in that shift state.
struct KeyLayout {
    u8 vk;
    u8 scan;
    char16_t normal;
    char16_t shifted;
};

// Scan codes are the U.S. positions; characters are the British layout's.
constexpr KeyLayout kLayout[] = {
    {0x08, 0x0E, 8, 8},
    {0x09, 0x0F, 9, 9},
    {0x0C, 0x4C, 0, 0},
    {0x0D, 0x1C, 13, 13},
    {0x10, 0x2A, 0, 0},
    {0x11, 0x1D, 0, 0},
    {0x12, 0x38, 0, 0},
    {0x13, 0x45, 0, 0},
    {0x14, 0x3A, 0, 0},
    {0x1B, 0x01, 27, 27},
    {0x20, 0x39, u' ', u' '},
    {0x21, 0x49, 0, 0},
    {0x22, 0x51, 0, 0},
    {0x23, 0x4F, 0, 0},
    {0x24, 0x47, 0, 0},
    {0x25, 0x4B, 0, 0},
    {0x26, 0x48, 0, 0},
    {0x27, 0x4D, 0, 0},
    {0x28, 0x50, 0, 0},
    {0x2D, 0x52, 0, 0},
    {0x2E, 0x53, 0, 0},
    {0x30, 0x0B, u'0', u')'},
    {0x31, 0x02, u'1', u'!'},
    {0x32, 0x03, u'2', u'"'},
    {0x33, 0x04, u'3', u'\u00A3'},
    {0x34, 0x05, u'4', u'$'},
    {0x35, 0x06, u'5', u'%'},
    {0x36, 0x07, u'6', u'^'},
    {0x37, 0x08, u'7', u'&'},
    {0x38, 0x09, u'8', u'*'},
    {0x39, 0x0A, u'9', u'('},
    {0x41, 0x1E, u'a', u'A'},
    {0x42, 0x30, u'b', u'B'},
    {0x43, 0x2E, u'c', u'C'},
    {0x44, 0x20, u'd', u'D'},
    {0x45, 0x12, u'e', u'E'},
    {0x46, 0x21, u'f', u'F'},
    {0x47, 0x22, u'g', u'G'},
    {0x48, 0x23, u'h', u'H'},
    {0x49, 0x17, u'i', u'I'},
    {0x4A, 0x24, u'j', u'J'},
    {0x4B, 0x25, u'k', u'K'},
    {0x4C, 0x26, u'l', u'L'},
    {0x4D, 0x32, u'm', u'M'},
    {0x4E, 0x31, u'n', u'N'},
    {0x4F, 0x18, u'o', u'O'},
    {0x50, 0x19, u'p', u'P'},
    {0x51, 0x10, u'q', u'Q'},
    {0x52, 0x13, u'r', u'R'},
    {0x53, 0x1F, u's', u'S'},
    {0x54, 0x14, u't', u'T'},
    {0x55, 0x16, u'u', u'U'},
    {0x56, 0x2F, u'v', u'V'},
    {0x57, 0x11, u'w', u'W'},
    {0x58, 0x2D, u'x', u'X'},
    {0x59, 0x15, u'y', u'Y'},
    {0x5A, 0x2C, u'z', u'Z'},
    {0x60, 0x52, u'0', 0},
    {0x61, 0x4F, u'1', 0},
    {0x62, 0x50, u'2', 0},
    {0x63, 0x51, u'3', 0},
    {0x64, 0x4B, u'4', 0},
    {0x65, 0x4C, u'5', 0},
    {0x66, 0x4D, u'6', 0},
    {0x67, 0x47, u'7', 0},
    {0x68, 0x48, u'8', 0},
    {0x69, 0x49, u'9', 0},
    {0x6A, 0x37, u'*', u'*'},
    {0x6B, 0x4E, u'+', u'+'},
    {0x6D, 0x4A, u'-', u'-'},
    {0x6E, 0x53, u'.', 0},
    {0x6F, 0x35, u'/', u'/'},
    {0x70, 0x3B, 0, 0},
    {0x71, 0x3C, 0, 0},
    {0x72, 0x3D, 0, 0},
    {0x73, 0x3E, 0, 0},
    {0x74, 0x3F, 0, 0},
    {0x75, 0x40, 0, 0},
    {0x76, 0x41, 0, 0},
    {0x77, 0x42, 0, 0},
    {0x78, 0x43, 0, 0},
    {0x79, 0x44, 0, 0},
    {0x7A, 0x57, 0, 0},
    {0x7B, 0x58, 0, 0},
    {0x7C, 0x64, 0, 0},
    {0x7D, 0x65, 0, 0},
    {0x7E, 0x66, 0, 0},
    {0x90, 0x45, 0, 0},
    {0x91, 0x46, 0, 0},
    {0xBA, 0x27, u';', u':'},
    {0xBB, 0x0D, u'=', u'+'},
    {0xBC, 0x33, u',', u'<'},
    {0xBD, 0x0C, u'-', u'_'},
    {0xBE, 0x34, u'.', u'>'},
    {0xBF, 0x35, u'/', u'?'},
    {0xC0, 0x29, u'\'', u'@'},
    {0xDB, 0x1A, u'[', u'{'},
    {0xDC, 0x2B, u'\\', u'|'},
    {0xDD, 0x1B, u']', u'}'},
    {0xDE, 0x28, u'#', u'~'},
    {0xDF, 0x56, u'`', u'\u00AC'},
};

// Compares the full code, so a value above 0xFF finds nothing, unlike the state tables, which mask
// it.
const KeyLayout* FindKey(UINT vk) {
    for (const KeyLayout& k : kLayout)
        if (k.vk == vk) return &k;
    return nullptr;
}

bool SyncDown(UINT vk) { return (syncState[vk & 0xFF] & 0x80) != 0; }

// Only a change from up to down flips the toggle, so auto-repeat does not. Starting at 0, a press
// gives 0x81, a repeat 0x81, the release 0x01, the next press 0x80 and its release 0. For
// asyncState the caller must hold asyncMutex.
void SetBits(u8* table, UINT vk, bool down) {
    u8& s = table[vk & 0xFF];
    if (down && !(s & 0x80)) s ^= 0x01; // each press toggles
    s = u8(down ? (s | 0x80) : (s & ~0x80));
}

struct AcceleratorRegistry {
    std::map<int, std::vector<ACCEL>> tables;
};
AcceleratorRegistry& Registry() {
    // Built on first use, so tables can be registered even during static initialisation.
    static AcceleratorRegistry r;
    return r;
}

} // namespace

// Holds its own copy of the entries, so the caller's array may go away after creation.
struct AcceleratorTable {
    std::vector<ACCEL> entries;
};

// Returns 0 both for an unknown key and for one without a character, such as a keypad digit with
// Shift.
char16_t KeyboardCharOf(UINT vk, bool shift) {
    const KeyLayout* k = FindKey(vk);
    if (k == nullptr) return 0;
    return shift ? k->shifted : k->normal;
}

UINT KeyboardScanOf(UINT vk) {
    const KeyLayout* k = FindKey(vk);
    return k != nullptr ? k->scan : 0;
}

// Must see each message as it is taken from the queue and before it is translated, because
// TranslateMessage and TranslateAcceleratorW read Shift and Ctrl from syncState.
void KeyboardNoteRetrieved(const MSG& msg) {
    switch (msg.message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN: SetBits(syncState, UINT(msg.wParam), true); break;
        case WM_KEYUP:
        case WM_SYSKEYUP: SetBits(syncState, UINT(msg.wParam), false); break;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: SetBits(syncState, VK_LBUTTON, true); break;
        case WM_LBUTTONUP: SetBits(syncState, VK_LBUTTON, false); break;
        default: break;
    }
}

void KeyboardSetAsyncState(UINT vk, bool down) {
    std::lock_guard<std::mutex> lock(asyncMutex);
    SetBits(asyncState, vk, down);
}

// Unlike GetAsyncKeyState this never pumps events, so input code can call it while handling one.
bool KeyboardAsyncDown(UINT vk) {
    std::lock_guard<std::mutex> lock(asyncMutex);
    return (asyncState[vk & 0xFF] & 0x80) != 0;
}

void KeyboardSetState(UINT vk, bool down) {
    KeyboardSetAsyncState(vk, down);
    SetBits(syncState, vk, down);
}

void KeyboardReset() {
    std::lock_guard<std::mutex> lock(asyncMutex);
    // Clears the toggle bits along with the down bits, so Caps Lock reads as off afterwards.
    for (int i = 0; i < 256; i++) syncState[i] = asyncState[i] = 0;
}

i16 GetKeyState(int vk) {
    u8 s = syncState[vk & 0xFF];
    // A held key gives a negative value, and bit 0 is the toggle: held and toggled is 0xFF81, or
    // -127.
    return i16(((s & 0x80) ? 0xFF80 : 0) | (s & 0x01));
}

i16 GetAsyncKeyState(int vk) {
    using Clock = std::chrono::steady_clock;
    static Clock::time_point lastPump;
    // A loop that polls for a release without reading messages would otherwise not see it, so the
    // queue's thread pumps here, at most once in 5 ms.
    if (MessageQueueOnThread()) {
        Clock::time_point now = Clock::now();
        if (now - lastPump >= std::chrono::milliseconds(5)) {
            // Set before the pump, so a nested call from an event handler does not at once pump
            // again.
            lastPump = now;
            PlatformPumpEvents();
        }
    }
    // Locked only after the pump: incoming events call KeyboardSetAsyncState, which takes this
    // same non-recursive mutex.
    std::lock_guard<std::mutex> lock(asyncMutex);
    return (asyncState[vk & 0xFF] & 0x80) ? i16(0x8000) : 0;
}

UINT MapVirtualKeyW(UINT code, UINT mapType) {
    switch (mapType) {
        case MAPVK_VK_TO_VSC: return KeyboardScanOf(code);
        case MAPVK_VSC_TO_VK:
            // Keypad keys share scan codes with others and are passed over: 0x47 belongs to both
            // 0x24 and keypad 7 (0x67), and the answer is 0x24.
            for (const KeyLayout& k : kLayout)
                if (k.scan == code && (k.vk < VK_NUMPAD0 || k.vk > VK_DIVIDE)) return k.vk;
            return 0;
        case MAPVK_VK_TO_CHAR: {
            char16_t c = KeyboardCharOf(code, false);
            // Letters are reported in upper case, so 'a' (97) becomes 'A' (65).
            if (c >= u'a' && c <= u'z') c = char16_t(c - 32);
            return c;
        }
        default: return 0;
    }
}

// The result says whether this was a key message, not whether a character was posted.
BOOL TranslateMessage(const MSG* msg) {
    if (msg == nullptr) return FALSE;
    UINT m = msg->message;
    if (m == WM_KEYUP || m == WM_SYSKEYUP) return TRUE;
    if (m != WM_KEYDOWN && m != WM_SYSKEYDOWN) return FALSE;
    UINT vk = UINT(msg->wParam);
    bool shift = SyncDown(VK_SHIFT), ctrl = SyncDown(VK_CONTROL);
    bool alt = (msg->lParam & kKeyDataAlt) != 0;
    // For such a key InputText posts the printable character, and posting it here as well would
    // type it twice. Control characters still come from here: Ctrl+C gives 3, while InputText
    // drops the chord.
    bool textFollows = (msg->lParam & kKeyDataTextFollows) != 0;
    char16_t c = 0;
    if (vk >= 'A' && vk <= 'Z') {
        // Caps Lock inverts Shift, for letters only: with both on, the letter is lower case.
        bool upper = shift != ((syncState[VK_CAPITAL] & 0x01) != 0);
        if (ctrl && !alt)
            c = char16_t(vk - 'A' + 1);
        else
            c = KeyboardCharOf(vk, upper);
    } else if (vk == VK_RETURN) {
        c = ctrl ? 10 : 13;
    } else if (vk == VK_BACK) {
        c = ctrl ? 127 : 8;
    } else if (vk == VK_TAB || vk == VK_ESCAPE) {
        // The key codes of Tab (9) and Escape (27) equal their characters.
        c = char16_t(vk);
    } else if (ctrl && !alt) {
        // The control characters a keyboard makes of punctuation with Ctrl.
        if (vk == VK_OEM_4)
            c = 27;
        else if (vk == VK_OEM_5)
            c = 28;
        else if (vk == VK_OEM_6)
            c = 29;
        else if (vk == VK_SPACE)
            c = u' ';
        else if (vk == '6' && shift)
            c = 30;
        else if (vk == VK_OEM_MINUS && shift)
            c = 31;
    } else {
        c = KeyboardCharOf(vk, shift);
    }
    if (c == 0 || c == 0xFFFF) return TRUE;
    // Printable characters of desktop keys come from the text input.
    // An Alt chord's character is a menu key: the text input drops it.
    if (textFollows && c >= 32 && c != 127 && !(m == WM_SYSKEYDOWN && !ctrl)) return TRUE;
    // Posted, so the character queues behind messages already waiting; it keeps the key data of
    // its key.
    PostMessageW(msg->hwnd, m == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR, c, msg->lParam);
    return TRUE;
}

// ---------------------------------------------------------------------------
// Accelerators.

HACCEL CreateAcceleratorTableW(const ACCEL* entries, int count) {
    if (entries == nullptr || count <= 0) return nullptr;
    auto* t = new AcceleratorTable{};
    t->entries.assign(entries, entries + count);
    return t;
}

// The registry keeps its own entries, so a table from LoadAcceleratorsW can be destroyed and
// loaded again.
BOOL DestroyAcceleratorTable(HACCEL table) {
    delete table;
    return TRUE;
}

void PlatformRegisterAccelerators(int resourceId, const ACCEL* entries, int count) {
    if (entries == nullptr || count <= 0) return;
    // Registering an id again replaces its earlier entries.
    Registry().tables[resourceId].assign(entries, entries + count);
}

HACCEL LoadAcceleratorsW(HINSTANCE, LPCWSTR name) {
    // The name is an integer id carried in the pointer and is not read as a string.
    int id = int(reinterpret_cast<uintptr_t>(name));
    auto it = Registry().tables.find(id);
    if (it == Registry().tables.end()) return nullptr;
    // Each load creates a new table, which the caller has to destroy.
    return CreateAcceleratorTableW(it->second.data(), int(it->second.size()));
}

// A result of 1 means the command has already been handled, so the caller should neither translate
// nor dispatch the message.
int TranslateAcceleratorW(HWND hwnd, HACCEL table, MSG* msg) {
    if (table == nullptr || msg == nullptr || hwnd == nullptr) return 0;
    UINT m = msg->message;
    bool keyDown = m == WM_KEYDOWN || m == WM_SYSKEYDOWN;
    bool charMsg = m == WM_CHAR || m == WM_SYSCHAR;
    if (!keyDown && !charMsg) return 0;
    bool shift = SyncDown(VK_SHIFT), ctrl = SyncDown(VK_CONTROL);
    bool alt = (msg->lParam & kKeyDataAlt) != 0;
    for (const ACCEL& a : table->entries) {
        bool match;
        // Virtual-key entries need exactly the listed modifiers: one for Ctrl+S does not fire on
        // Ctrl+Shift+S.
        if (a.fVirt & FVIRTKEY) {
            match = keyDown && a.key == msg->wParam && ((a.fVirt & FSHIFT) != 0) == shift &&
                    ((a.fVirt & FCONTROL) != 0) == ctrl && ((a.fVirt & FALT) != 0) == alt;
        } else {
            // Shift and Ctrl are not compared here, because the character already reflects them.
            match = charMsg && a.key == msg->wParam && ((a.fVirt & FALT) != 0) == alt;
        }
        if (match) {
            // The 1 in the high word marks the command as coming from an accelerator. The first
            // match wins, and returning at once means the table is not touched again if the
            // handler destroyed it.
            SendMessageW(hwnd, WM_COMMAND, MAKEWPARAM(a.cmd, 1), 0);
            return 1;
        }
    }
    return 0;
}
