// The in-process clipboard and its bridge to the desktop's text.
//
// State, under clipLock: the entries in the order they were set (a format
// appears once); the window that holds it open (open is separate, since a
// null window may open it); the owner (the window that emptied it last); the
// sequence number; the text last written to or taken from the desktop.
#include "platform/clipboard.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/handle.h"
#include "platform/utf8.h"
#include "platform/wcrt.h"

namespace {

// Sits directly before the data of each local block. LocalFree and LocalSize step back over it, so
// they must be given a pointer that LocalAlloc returned.
struct BlockHeader {
    size_t size;
    size_t pad; // keeps the data 16-byte aligned
};

// The format decides what data is: a handle for CF_BITMAP and CF_PALETTE, a local block otherwise.
// It may be null.
struct ClipEntry {
    UINT format;
    void* data;
};

struct ClipState {
    std::vector<ClipEntry> entries;
    bool open = false;
    HWND openWindow = nullptr;
    HWND owner = nullptr;
    DWORD sequence = 1;
    bool changedWhileOpen = false;
    std::string desktopText;           // what the desktop holds as far as we know
    std::vector<std::u16string> names; // registered formats from 0xC000
};

// Recursive because the bridge and the release hook run with it held and may call clipboard
// functions again on the same thread.
std::recursive_mutex clipLock;
ClipState& State() {
    // Allocated once and not destroyed, so clipboard calls made while static objects are torn down
    // at exit still find it.
    static ClipState* state = new ClipState;
    return *state;
}
ClipboardBridge bridge{};
bool haveBridge = false;
void (*releaseBitmap)(void*) = nullptr;

void FreeEntry(const ClipEntry& e) {
    if (e.data == nullptr) return;
    if (e.format == CF_BITMAP || e.format == CF_PALETTE) {
        // With no hook registered the handle is left alone; it must not reach LocalFree, since no
        // block header precedes it.
        if (releaseBitmap) releaseBitmap(e.data);
    } else {
        LocalFree(e.data);
    }
}

void ClearEntries(ClipState& s) {
    for (const ClipEntry& e : s.entries) FreeEntry(e);
    s.entries.clear();
    // Emptying counts as one change, however many entries there were, even none.
    ++s.sequence;
}

// Our Unicode text as UTF-8, without the terminator ("" when none).
std::string UnicodeTextOf(const ClipState& s) {
    for (const ClipEntry& e : s.entries) {
        if (e.format != CF_UNICODETEXT || e.data == nullptr) continue;
        const auto* text = static_cast<const char16_t*>(e.data);
        // The block's size bounds the scan, so text without a terminator ends with the block. An
        // odd byte at the end is dropped: 5 bytes make 2 units.
        size_t units = LocalSize(e.data) / 2, n = 0;
        while (n < units && text[n] != 0) ++n;
        return Utf16ToUtf8(text, n);
    }
    return {};
}

void SetEntry(ClipState& s, UINT format, void* data) {
    for (ClipEntry& e : s.entries)
        if (e.format == format) {
            // Setting the same pointer again must not free the block that is about to be kept. A
            // replaced format also keeps its place in the order.
            if (e.data != data) FreeEntry(e);
            e.data = data;
            ++s.sequence;
            return;
        }
    s.entries.push_back({format, data});
    ++s.sequence;
}

// Another program's text on the desktop replaces everything we hold; text
// gone from the desktop empties our clipboard.  Nothing is taken while the
// clipboard is open.
void SyncFromDesktop(ClipState& s) {
    if (!haveBridge || bridge.readText == nullptr || s.open) return;
    std::string text;
    if (!bridge.readText(bridge.context, &text)) return;
    // CloseClipboard records what it writes, so our own text coming back is recognised here and
    // our other formats survive.
    if (text == s.desktopText) return;
    ClearEntries(s);
    s.owner = nullptr;
    // Remembered before the steps that can end early, so the same desktop text isn't taken again
    // on the next look.
    s.desktopText = text;
    if (text.empty()) return;
    std::u16string wide = Utf8ToUtf16(text);
    // Room for the terminator in bytes: "abc" needs (3 + 1) * 2 = 8.
    size_t bytes = (wide.size() + 1) * 2;
    void* block = LocalAlloc(LMEM_FIXED, bytes);
    if (block == nullptr) return;
    memcpy(block, wide.c_str(), bytes);
    SetEntry(s, CF_UNICODETEXT, block);
}

ClipEntry* Find(ClipState& s, UINT format) {
    for (ClipEntry& e : s.entries)
        if (e.format == format) return &e;
    return nullptr;
}

} // namespace

HLOCAL LocalAlloc(UINT flags, size_t bytes) {
    // Keeps the sum of header and data from wrapping round to a small allocation.
    if (bytes > SIZE_MAX - sizeof(BlockHeader)) return nullptr;
    auto* h = static_cast<BlockHeader*>((flags & LMEM_ZEROINIT) ? calloc(1, sizeof(BlockHeader) + bytes)
                                                                : malloc(sizeof(BlockHeader) + bytes));
    if (h == nullptr) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    h->size = bytes;
    // Hands out the address just past the header.
    return h + 1;
}

HLOCAL LocalFree(HLOCAL block) {
    if (block != nullptr) free(static_cast<BlockHeader*>(block) - 1);
    return nullptr;
}

size_t LocalSize(HLOCAL block) { return block ? (static_cast<BlockHeader*>(block) - 1)->size : 0; }

BOOL OpenClipboard(HWND owner) {
    std::lock_guard<std::recursive_mutex> g(clipLock);
    ClipState& s = State();
    if (s.open) {
        // The same opener may open again, and a null window matches a null one. Openings aren't
        // counted: one CloseClipboard ends them all.
        if (s.openWindow == owner) return TRUE;
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    // Must come before open is set, because SyncFromDesktop takes nothing from an open clipboard.
    SyncFromDesktop(s);
    s.open = true;
    s.openWindow = owner;
    s.changedWhileOpen = false;
    return TRUE;
}

BOOL CloseClipboard() {
    std::string text;
    bool publish = false;
    {
        std::lock_guard<std::recursive_mutex> g(clipLock);
        ClipState& s = State();
        if (!s.open) {
            SetLastError(1418); // ERROR_CLIPBOARD_NOT_OPEN
            return FALSE;
        }
        s.open = false;
        s.openWindow = nullptr;
        if (s.changedWhileOpen && haveBridge && bridge.writeText) {
            text = UnicodeTextOf(s);
            // Recorded before the write, so the next look at the desktop doesn't mistake our text
            // for another program's. If we hold no Unicode text, both become "" and the desktop
            // text is cleared too.
            s.desktopText = text;
            publish = true;
        }
        s.changedWhileOpen = false;
        if (publish) bridge.writeText(bridge.context, text.c_str());
    }
    return TRUE;
}

// Counts as a change even when nothing is set afterwards, so closing then publishes "". A
// clipboard opened with a null window ends up with no owner.
BOOL EmptyClipboard() {
    std::lock_guard<std::recursive_mutex> g(clipLock);
    ClipState& s = State();
    if (!s.open) {
        SetLastError(1418);
        return FALSE;
    }
    ClearEntries(s);
    s.owner = s.openWindow;
    s.changedWhileOpen = true;
    return TRUE;
}

// The block changes hands on success; after a failure it still belongs to the caller.
void* SetClipboardData(UINT format, void* data) {
    std::lock_guard<std::recursive_mutex> g(clipLock);
    ClipState& s = State();
    if (!s.open || format == 0) {
        SetLastError(1418);
        return nullptr;
    }
    SetEntry(s, format, data);
    s.changedWhileOpen = true;
    return data;
}

// The pointer stays the clipboard's own: the caller must not free it, and it goes stale once the
// format is replaced or the clipboard emptied. Null can also mean a format set without data, which
// IsClipboardFormatAvailable tells apart.
void* GetClipboardData(UINT format) {
    std::lock_guard<std::recursive_mutex> g(clipLock);
    ClipState& s = State();
    if (!s.open) {
        SetLastError(1418);
        return nullptr;
    }
    ClipEntry* e = Find(s, format);
    return e ? e->data : nullptr;
}

// Needs no open clipboard. While one is open, the answer comes from the current entries without a
// look at the desktop.
BOOL IsClipboardFormatAvailable(UINT format) {
    std::lock_guard<std::recursive_mutex> g(clipLock);
    ClipState& s = State();
    SyncFromDesktop(s);
    return Find(s, format) != nullptr;
}

UINT RegisterClipboardFormatW(LPCWSTR name) {
    if (name == nullptr || name[0] == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::lock_guard<std::recursive_mutex> g(clipLock);
    ClipState& s = State();
    // The id is the name's index plus 0xC000, so the third name gets 0xC002. Names must keep their
    // positions for the ids to hold.
    for (size_t i = 0; i < s.names.size(); ++i)
        if (_wcsicmp(s.names[i].c_str(), name) == 0) return UINT(0xC000 + i);
    // Caps the list so that the last id is 0xFFFE.
    if (s.names.size() >= 0x3FFF) return 0;
    s.names.emplace_back(name);
    return UINT(0xC000 + s.names.size() - 1);
}

int GetClipboardFormatNameW(UINT format, LPWSTR name, int capacity) {
    std::lock_guard<std::recursive_mutex> g(clipLock);
    ClipState& s = State();
    if (format < 0xC000 || format - 0xC000 >= s.names.size() || name == nullptr || capacity <= 0) return 0;
    const std::u16string& n = s.names[format - 0xC000];
    // Leaves room for the terminator: "HTML" with capacity 4 gives "HTM" and returns 3.
    int count = int(n.size()) < capacity - 1 ? int(n.size()) : capacity - 1;
    memcpy(name, n.data(), size_t(count) * 2);
    name[count] = 0;
    return count;
}

// Start with 0 and pass each result back in to get the next. The last format and one not present
// both give 0.
UINT EnumClipboardFormats(UINT format) {
    std::lock_guard<std::recursive_mutex> g(clipLock);
    ClipState& s = State();
    if (!s.open) return 0;
    if (format == 0) return s.entries.empty() ? 0 : s.entries[0].format;
    // Stopping one short of the end keeps i + 1 within the list.
    for (size_t i = 0; i + 1 < s.entries.size(); ++i)
        if (s.entries[i].format == format) return s.entries[i + 1].format;
    // Marks the 0 as the end of the list rather than an error.
    SetLastError(ERROR_SUCCESS);
    return 0;
}

int CountClipboardFormats() {
    std::lock_guard<std::recursive_mutex> g(clipLock);
    ClipState& s = State();
    SyncFromDesktop(s);
    return int(s.entries.size());
}

HWND GetClipboardOwner() {
    std::lock_guard<std::recursive_mutex> g(clipLock);
    return State().owner;
}

DWORD GetClipboardSequenceNumber() {
    std::lock_guard<std::recursive_mutex> g(clipLock);
    return State().sequence;
}

void PlatformSetClipboardBridge(const ClipboardBridge* b) {
    std::lock_guard<std::recursive_mutex> g(clipLock);
    haveBridge = b != nullptr;
    // The struct is copied, so the caller's may go away, but whatever context points to must
    // outlive the registration.
    bridge = b ? *b : ClipboardBridge{};
    // Whatever the desktop holds now was copied by another program: the
    // next look takes it.
    State().desktopText.clear();
}

void PlatformSetClipboardBitmapRelease(void (*release)(void* bitmap)) {
    std::lock_guard<std::recursive_mutex> g(clipLock);
    releaseBitmap = release;
}

// Works without opening and leaves changedWhileOpen alone, so this call marks nothing for writing
// to the desktop.
void PlatformClipboardForeignReplace(UINT format, const void* bytes, size_t size) {
    std::lock_guard<std::recursive_mutex> g(clipLock);
    ClipState& s = State();
    ClearEntries(s);
    s.owner = nullptr;
    if (format == 0) return;
    void* block = LocalAlloc(LMEM_FIXED, size);
    if (block == nullptr) return;
    // With size 0, bytes may be null; the format is still offered, with an empty block.
    if (size) memcpy(block, bytes, size);
    SetEntry(s, format, block);
}

// Ids are handed out from 0xC000 again, so ones obtained earlier no longer hold. The bridge and
// release hook stay registered, and the sequence number goes on counting.
void PlatformResetClipboard() {
    std::lock_guard<std::recursive_mutex> g(clipLock);
    ClipState& s = State();
    ClearEntries(s);
    s.open = false;
    s.openWindow = nullptr;
    s.owner = nullptr;
    s.names.clear();
    s.desktopText.clear();
}
