// Window classes and the window tree: creation and destruction, the z-order,
// geometry, window longs, texts, visibility and enabling.  The invariants
// are those of window_internal.h.
#include <algorithm>
#include <mutex>
#include <unordered_set>

#include "platform/backend.h"
#include "platform/controlclasses.h"
#include "platform/handle.h"
#include "platform/keyboard.h"
#include "platform/wcrt.h"
#include "platform/window.h"
#include "platform/window_internal.h"

// Keeps the window classes and the tree of windows, and works out positions, visibility and
// repaint areas from them. A handle is a pointer to a WindowObject, so public functions check it
// against the set of live windows before they follow it. Sibling lists run from front to back;
// drawing, hit tests and searches all rely on that order. CreateWindowExW registers and links a
// window before its first message, and DestroyTree undoes this after the last. Messages run
// foreign code that may destroy windows, so liveness is tested again and lists are copied around
// them.
constexpr DWORD ERROR_INVALID_WINDOW_HANDLE = 1400;
constexpr DWORD ERROR_CANNOT_FIND_WND_CLASS = 1407;
constexpr DWORD ERROR_INVALID_INDEX = 1413;
constexpr DWORD ERROR_CLASS_ALREADY_EXISTS = 1410;

// The registries live as long as the process (never destroyed at exit, so
// windows and classes that outlive main stay reachable).
static std::vector<WindowClassRecord*>& classes = *new std::vector<WindowClassRecord*>;
// Atoms stay below 0x10000, which is how FindClass tells an atom from a pointer to a name.
static WORD nextAtom = 0xC000;
// Holds the windows without a parent, frontmost first; owned popups are in it as well.
static std::vector<HWND>& topLevel = *new std::vector<HWND>;
// Guarded, because other threads ask whether a window they post to lives.
static std::mutex liveMutex;
static std::unordered_set<HWND>& liveWindows = *new std::unordered_set<HWND>;

bool WindowIsLive(HWND hwnd) {
    if (hwnd == nullptr) return false;
    std::lock_guard<std::mutex> lock(liveMutex);
    // Looks up the pointer value without following it, so a stale handle may be asked about.
    return liveWindows.count(hwnd) != 0;
}

static bool CheckWindow(HWND hwnd) {
    if (WindowIsLive(hwnd)) return true;
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return false;
}

const std::vector<HWND>& WindowTopLevelList() { return topLevel; }

static bool IsChildStyle(DWORD style) { return (style & WS_CHILD) != 0; }

// ---------------------------------------------------------------------------
// Classes.

static WindowClassRecord* FindClass(LPCWSTR name) {
    if (name == nullptr) return nullptr;
    // An atom passed in place of a name.
    if (reinterpret_cast<uintptr_t>(name) < 0x10000) {
        WORD atom = WORD(reinterpret_cast<uintptr_t>(name));
        for (WindowClassRecord* c : classes)
            if (c->atom == atom) return c;
        return nullptr;
    }
    // Class names are compared without regard to case.
    for (WindowClassRecord* c : classes)
        if (_wcsicmp(c->name.c_str(), name) == 0) return c;
    return nullptr;
}

WORD RegisterClassW(const WNDCLASSW* wc) {
    if (wc == nullptr || wc->lpszClassName == nullptr || wc->lpszClassName[0] == 0 || wc->lpfnWndProc == nullptr ||
        wc->cbWndExtra < 0 || wc->cbWndExtra > 1024) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (FindClass(wc->lpszClassName) != nullptr) {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    // Each record has its own allocation, because windows keep a pointer to it and the vector may
    // move its elements as it grows.
    auto* c = new WindowClassRecord{};
    // The name is copied, so the caller's buffer need not outlive the call.
    c->name = wc->lpszClassName;
    c->style = wc->style;
    c->proc = wc->lpfnWndProc;
    c->extraBytes = wc->cbWndExtra;
    c->instance = wc->hInstance;
    c->atom = nextAtom++;
    classes.push_back(c);
    return c->atom;
}

BOOL UnregisterClassW(LPCWSTR className, HINSTANCE) {
    WindowClassRecord* c = FindClass(className);
    if (c == nullptr) {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return FALSE;
    }
    {
        std::lock_guard<std::mutex> lock(liveMutex);
        // Live windows point to the record, so it must not be deleted while one of them remains.
        for (HWND w : liveWindows)
            if (w->cls == c) return FALSE; // still in use
    }
    classes.erase(std::find(classes.begin(), classes.end(), c));
    delete c;
    return TRUE;
}

BOOL GetClassInfoW(HINSTANCE, LPCWSTR className, WNDCLASSW* wc) {
    WindowClassRecord* c = FindClass(className);
    if (c == nullptr || wc == nullptr) {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return FALSE;
    }
    *wc = WNDCLASSW{};
    wc->style = c->style;
    wc->lpfnWndProc = c->proc;
    wc->cbWndExtra = c->extraBytes;
    wc->hInstance = c->instance;
    // Points into the record: it is valid until the class is unregistered.
    wc->lpszClassName = c->name.c_str();
    return TRUE;
}

int GetClassNameW(HWND hwnd, LPWSTR name, int max) {
    if (!CheckWindow(hwnd) || name == nullptr || max <= 0) return 0;
    int n = int(hwnd->cls->name.size());
    // Leaves room for the terminator; a longer name is cut, and the count returned leaves the
    // terminator out.
    if (n > max - 1) n = max - 1;
    std::copy(hwnd->cls->name.begin(), hwnd->cls->name.begin() + n, name);
    name[n] = 0;
    return n;
}

// ---------------------------------------------------------------------------
// Geometry.

POINT WindowClientOffset(HWND hwnd) {
    i32 inset = 0;
    // Either bit is enough for a border.
    if (hwnd->style & (WS_BORDER | WS_DLGFRAME)) inset = kBorderWidth;
    i32 top = inset;
    // WS_CAPTION is made of the two border bits, so both must be set; testing for any of them
    // would give each bordered window a caption.
    if ((hwnd->style & WS_CAPTION) == WS_CAPTION) top += kCaptionHeight;
    return POINT{inset, top};
}

static RECT ClientRectOf(HWND hwnd) {
    POINT off = WindowClientOffset(hwnd);
    i32 inset = off.x;
    i32 w = hwnd->rect.right - hwnd->rect.left - 2 * inset;
    // The upper offset already contains the border, so one more inset is taken for the lower edge.
    // With a border of 1 and no caption, 100 by 80 leaves 98 by 78; a window too small gives 0 and
    // not a negative size.
    i32 h = hwnd->rect.bottom - hwnd->rect.top - off.y - inset;
    return RECT{0, 0, w > 0 ? w : 0, h > 0 ? h : 0};
}

RECT WindowScreenRect(HWND hwnd) {
    // A child's rectangle is relative to the client area of its parent, so each ancestor adds its
    // position and client offset. A child at 10,10 in a parent at 50,50 with an offset of 1,1
    // lands at 61,61.
    RECT r = hwnd->rect;
    for (HWND p = hwnd->parent; p != nullptr; p = p->parent) {
        POINT off = WindowClientOffset(p);
        i32 dx = p->rect.left + off.x, dy = p->rect.top + off.y;
        r.left += dx, r.right += dx, r.top += dy, r.bottom += dy;
    }
    return r;
}

RECT WindowClientScreenRect(HWND hwnd) {
    RECT w = WindowScreenRect(hwnd);
    POINT off = WindowClientOffset(hwnd);
    RECT c = ClientRectOf(hwnd);
    return RECT{w.left + off.x, w.top + off.y, w.left + off.x + c.right, w.top + off.y + c.bottom};
}

// Follows parents and not owners: an owned popup is its own root.
HWND WindowRoot(HWND hwnd) {
    while (hwnd->parent != nullptr) hwnd = hwnd->parent;
    return hwnd;
}

bool WindowIsShown(HWND hwnd) {
    // One hidden ancestor hides the window, although its own WS_VISIBLE bit stays set.
    for (HWND w = hwnd; w != nullptr; w = w->parent)
        if (!(w->style & WS_VISIBLE)) return false;
    return true;
}

// The list is chosen by the current parent, so a window must be unlinked before its parent is
// changed.
static std::vector<HWND>& SiblingList(HWND hwnd) { return hwnd->parent != nullptr ? hwnd->parent->children : topLevel; }

// Puts a window into its sibling list: at the top (after the topmost
// windows unless it is topmost itself), or at the bottom.
static void LinkSibling(HWND hwnd, bool atBottom) {
    std::vector<HWND>& list = SiblingList(hwnd);
    // Removing it first lets the same function link a new window and restack an old one.
    list.erase(std::remove(list.begin(), list.end(), hwnd), list.end());
    bool topmost = (hwnd->exStyle & WS_EX_TOPMOST) != 0;
    size_t at = 0;
    // Keeps topmost windows in front of the others. With two topmost and two ordinary windows, an
    // ordinary one raised goes to index 2, and a topmost one lowered stops at index 2.
    if (atBottom) {
        at = list.size();
        if (topmost)
            while (at > 0 && !(list[at - 1]->exStyle & WS_EX_TOPMOST)) at--;
    } else if (!topmost) {
        while (at < list.size() && (list[at]->exStyle & WS_EX_TOPMOST)) at++;
    }
    list.insert(list.begin() + at, hwnd);
}

static void UnlinkSibling(HWND hwnd) {
    std::vector<HWND>& list = SiblingList(hwnd);
    list.erase(std::remove(list.begin(), list.end(), hwnd), list.end());
}

RectList WindowVisibleRegion(HWND hwnd, bool clientOnly) {
    RectList region;
    if (!WindowIsShown(hwnd)) return region;
    RECT r = clientOnly ? WindowClientScreenRect(hwnd) : WindowScreenRect(hwnd);
    // A child shows no further than the client area of each ancestor.
    for (HWND p = hwnd->parent; p != nullptr; p = p->parent) {
        if (!RectIntersect(r, WindowClientScreenRect(p), &r)) return region;
    }
    // Without a screen there is nothing more to clip against.
    if (GdiSurface* screen = PlatformScreen()) {
        if (!RectIntersect(r, RECT{0, 0, screen->width, screen->height}, &r)) return region;
    }
    region.push_back(r);
    // Whatever lies above the window or above one of its ancestors hides it.
    for (HWND w = hwnd; w != nullptr; w = w->parent) {
        for (HWND sib : SiblingList(w)) {
            // The list runs front to back, so the siblings from here on lie behind w and cover
            // nothing of it.
            if (sib == w) break;
            if (sib->style & WS_VISIBLE) RectListSubtract(&region, WindowScreenRect(sib));
        }
    }
    // The children paint their own areas, so these are cut out of the parent's.
    for (HWND child : hwnd->children)
        if (child->style & WS_VISIBLE) RectListSubtract(&region, WindowScreenRect(child));
    return region;
}

// Invalidates the part of the screen area that the window and its
// descendants show.
static void InvalidateTreeArea(HWND hwnd, const RECT& screenRect) {
    if (!(hwnd->style & WS_VISIBLE)) return;
    RECT wr = WindowScreenRect(hwnd), cut;
    // Descendants are clipped to this window, so if the area misses it they can be left out as
    // well.
    if (!RectIntersect(wr, screenRect, &cut)) return;
    RECT client = WindowClientScreenRect(hwnd);
    // Part of the area lies on the border or caption, which is not covered by the client list and
    // has its own flag.
    if (cut.left < client.left || cut.top < client.top || cut.right > client.right || cut.bottom > client.bottom)
        hwnd->frameInvalid = true;
    RectList vis = WindowVisibleRegion(hwnd, true);
    RectListIntersect(&vis, cut);
    for (RECT r : vis) {
        // The invalid list is kept in client coordinates, while the visible region is in screen
        // coordinates.
        r.left -= client.left, r.right -= client.left, r.top -= client.top, r.bottom -= client.top;
        RectListAdd(&hwnd->invalid, r);
    }
    for (HWND child : hwnd->children) InvalidateTreeArea(child, screenRect);
}

void InvalidateScreenArea(const RECT& screenRect) {
    if (RectEmpty(screenRect)) return;
    // What is covered is worked out from the present tree, so callers change styles, order or
    // position first and invalidate afterwards.
    for (HWND w : topLevel) InvalidateTreeArea(w, screenRect);
    PlatformWakeLoop();
}

HWND WindowHitTest(POINT pt) {
    for (HWND w : topLevel) {
        if (!(w->style & WS_VISIBLE)) continue;
        RECT r = WindowScreenRect(w);
        if (pt.x < r.left || pt.x >= r.right || pt.y < r.top || pt.y >= r.bottom) continue;
        // A disabled top-level window swallows the point; windows behind it are not tried.
        if (w->style & WS_DISABLED) return nullptr;
        HWND found = w;
        for (bool descended = true; descended;) {
            descended = false;
            RECT client = WindowClientScreenRect(found);
            // On the border or caption the hit stays with the window reached so far.
            if (pt.x < client.left || pt.x >= client.right || pt.y < client.top || pt.y >= client.bottom) break;
            for (HWND c : found->children) {
                // Hidden and disabled children are passed over, so the point goes to a sibling
                // behind them or to the parent.
                if ((c->style & (WS_VISIBLE | WS_DISABLED)) != WS_VISIBLE) continue;
                RECT cr = WindowScreenRect(c);
                if (pt.x >= cr.left && pt.x < cr.right && pt.y >= cr.top && pt.y < cr.bottom) {
                    // Goes one level down and searches again among the children of the window
                    // found; the first match is the frontmost.
                    found = c;
                    descended = true;
                    break;
                }
            }
        }
        return found;
    }
    return nullptr;
}

HWND WindowFromPoint(POINT pt) { return WindowHitTest(pt); }

HWND ChildWindowFromPoint(HWND parent, POINT pt) {
    if (!CheckWindow(parent)) return nullptr;
    RECT client = ClientRectOf(parent);
    if (pt.x < 0 || pt.y < 0 || pt.x >= client.right || pt.y >= client.bottom) return nullptr;
    // Looks at direct children in client coordinates, hidden and disabled ones included, unlike
    // WindowHitTest.
    for (HWND c : parent->children) {
        const RECT& r = c->rect;
        if (pt.x >= r.left && pt.x < r.right && pt.y >= r.top && pt.y < r.bottom) return c;
    }
    return parent;
}

BOOL GetClientRect(HWND hwnd, RECT* rect) {
    if (!CheckWindow(hwnd) || rect == nullptr) return FALSE;
    *rect = ClientRectOf(hwnd);
    return TRUE;
}

BOOL GetWindowRect(HWND hwnd, RECT* rect) {
    if (!CheckWindow(hwnd) || rect == nullptr) return FALSE;
    *rect = WindowScreenRect(hwnd);
    return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* pt) {
    if (!CheckWindow(hwnd) || pt == nullptr) return FALSE;
    RECT c = WindowClientScreenRect(hwnd);
    pt->x += c.left, pt->y += c.top;
    return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* pt) {
    if (!CheckWindow(hwnd) || pt == nullptr) return FALSE;
    // The reverse of ClientToScreen: the client area's screen origin is subtracted.
    RECT c = WindowClientScreenRect(hwnd);
    pt->x -= c.left, pt->y -= c.top;
    return TRUE;
}

int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count) {
    POINT a{0, 0}, b{0, 0};
    // A null window stands for the screen and leaves its origin at 0,0.
    if (from != nullptr && !ClientToScreen(from, &a)) return 0;
    if (to != nullptr && !ClientToScreen(to, &b)) return 0;
    // One offset serves all points: from a client area at 100,50 to one at 30,20 it is 70,30.
    i32 dx = a.x - b.x, dy = a.y - b.y;
    for (UINT i = 0; i < count; i++) points[i].x += dx, points[i].y += dy;
    return MAKELONG(WORD(dx), WORD(dy));
}

BOOL SystemParametersInfoW(UINT action, UINT, void* value, UINT) {
    if (action != SPI_GETWORKAREA || value == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // The work area is the whole screen, or an empty rectangle while there is none.
    GdiSurface* screen = PlatformScreen();
    *static_cast<RECT*>(value) = RECT{0, 0, screen ? screen->width : 0, screen ? screen->height : 0};
    return TRUE;
}

// Moves and sizes; invalidates what was uncovered and the window itself.
static void ApplyWindowRect(HWND hwnd, const RECT& r, bool redraw) {
    // The old geometry has to be read before rect is replaced, as it tells what is uncovered and
    // whether the size changed.
    RECT oldScreen = WindowScreenRect(hwnd);
    RECT oldClient = ClientRectOf(hwnd);
    bool shown = WindowIsShown(hwnd);
    hwnd->rect = r;
    RECT newClient = ClientRectOf(hwnd);
    bool sized = newClient.right != oldClient.right || newClient.bottom != oldClient.bottom;
    // The invalid area must stay inside the client area.
    RectListIntersect(&hwnd->invalid, newClient);
    if (shown && redraw) {
        // Both places need repainting: the old one for what lay behind, the new one for the
        // window.
        InvalidateScreenArea(oldScreen);
        InvalidateScreenArea(WindowScreenRect(hwnd));
    }
    // Sent when the client size changed; a plain move sends nothing. It comes last because its
    // handler may destroy the window.
    if (sized) SendMessageW(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(WORD(newClient.right), WORD(newClient.bottom)));
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
    if (!CheckWindow(hwnd)) return FALSE;
    // A negative size is taken as zero, so right and bottom do not fall before left and top.
    if (width < 0) width = 0;
    if (height < 0) height = 0;
    ApplyWindowRect(hwnd, RECT{x, y, x + width, y + height}, repaint != 0);
    return TRUE;
}

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    if (!CheckWindow(hwnd)) return FALSE;
    if (!(flags & SWP_NOZORDER)) {
        bool visible = WindowIsShown(hwnd);
        // The style bit is changed first, because LinkSibling reads it to choose the group.
        if (insertAfter == HWND_TOPMOST) hwnd->exStyle |= WS_EX_TOPMOST;
        if (insertAfter == HWND_NOTOPMOST) hwnd->exStyle &= ~WS_EX_TOPMOST;
        if (insertAfter == HWND_BOTTOM) {
            LinkSibling(hwnd, true);
        } else if (insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST) {
            LinkSibling(hwnd, false);
        } else if (WindowIsLive(insertAfter) && insertAfter->parent == hwnd->parent && insertAfter != hwnd) {
            std::vector<HWND>& list = SiblingList(hwnd);
            UnlinkSibling(hwnd);
            // Searched after the unlinking, which shifts the elements and would make an earlier
            // iterator invalid.
            auto at = std::find(list.begin(), list.end(), insertAfter);
            list.insert(at + 1, hwnd);
        }
        if (visible) InvalidateScreenArea(WindowScreenRect(hwnd));
    }
    RECT r = hwnd->rect;
    if (!(flags & SWP_NOMOVE)) {
        i32 w = r.right - r.left, h = r.bottom - r.top;
        r = RECT{x, y, x + w, y + h};
    }
    // Built on r after the move, so a call that moves and sizes measures from the new corner.
    if (!(flags & SWP_NOSIZE)) r.right = r.left + (cx > 0 ? cx : 0), r.bottom = r.top + (cy > 0 ? cy : 0);
    // An unchanged rectangle causes neither a repaint nor a WM_SIZE.
    if (r.left != hwnd->rect.left || r.top != hwnd->rect.top || r.right != hwnd->rect.right ||
        r.bottom != hwnd->rect.bottom)
        ApplyWindowRect(hwnd, r, !(flags & SWP_NOREDRAW));
    if (flags & SWP_SHOWWINDOW) ShowWindow(hwnd, (flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
    if (flags & SWP_HIDEWINDOW) ShowWindow(hwnd, SW_HIDE);
    return TRUE;
}

void WindowScreenResized() {
    GdiSurface* screen = PlatformScreen();
    if (screen == nullptr) return;
    // A copy, since the WM_SIZE handlers may create or destroy windows while the loop runs.
    std::vector<HWND> list = topLevel;
    for (HWND w : list) {
        // Popups keep their own size; the other top-level windows fill the screen.
        if (!WindowIsLive(w) || (w->style & WS_POPUP)) continue;
        ApplyWindowRect(w, RECT{0, 0, screen->width, screen->height}, true);
    }
    InvalidateScreenArea(RECT{0, 0, screen->width, screen->height});
}

// ---------------------------------------------------------------------------
// Creation and destruction.

HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, void* menu, HINSTANCE instance, void* param) {
    WindowClassRecord* cls = FindClass(className);
    if (cls == nullptr && ControlEnsureClasses()) {
        // The standard control classes always exist on the device; here they
        // are registered the first time a window asks for one.
        cls = FindClass(className);
    }
    if (cls == nullptr) {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return nullptr;
    }
    if (parent != nullptr && !CheckWindow(parent)) return nullptr;
    // A child's position and sibling list depend on its parent, so it cannot do without one.
    if (IsChildStyle(style) && parent == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    PlatformEnsureDisplay();
    MessageQueueClaimThread();
    GdiSurface* screen = PlatformScreen();
    if (!IsChildStyle(style)) {
        // A default x decides for both coordinates and a default width for both sizes; the y and
        // height passed along are ignored.
        if (x == CW_USEDEFAULT) x = 0, y = 0;
        if (width == CW_USEDEFAULT) {
            width = screen ? screen->width : 0;
            height = screen ? screen->height : 0;
        }
    } else {
        if (x == CW_USEDEFAULT) x = 0, y = 0;
        if (width == CW_USEDEFAULT) width = 0, height = 0;
    }
    auto* w = new WindowObject{};
    w->cls = cls;
    w->proc = cls->proc;
    // The window stays hidden until its WM_CREATE and WM_SIZE are done; the ShowWindow below then
    // sets the bit and does the invalidating.
    w->style = style & ~WS_VISIBLE;
    w->exStyle = exStyle;
    if (IsChildStyle(style)) {
        w->parent = parent;
        // For a child the menu argument carries the identifier that GetDlgItem looks for.
        w->id = reinterpret_cast<UINT_PTR>(menu);
    } else {
        // A popup is owned by the top-level window of the one named.
        w->owner = parent != nullptr ? WindowRoot(parent) : nullptr;
    }
    w->rect = RECT{x, y, x + (width > 0 ? width : 0), y + (height > 0 ? height : 0)};
    w->instance = instance;
    // One slot for each four bytes, rounded up: 10 bytes give 3 slots, reached with the indexes 0,
    // 4 and 8.
    w->extra.assign(size_t((cls->extraBytes + 3) / 4), 0);
    if (windowName != nullptr) w->text = windowName;
    {
        std::lock_guard<std::mutex> lock(liveMutex);
        // Must come before WM_CREATE, as the handler already calls functions that refuse a window
        // not in this set.
        liveWindows.insert(w);
    }
    LinkSibling(w, false);

    CREATESTRUCTW cs{};
    cs.lpCreateParams = param;
    cs.hInstance = instance;
    cs.hMenu = menu;
    cs.hwndParent = parent;
    cs.x = x, cs.y = y, cs.cx = width, cs.cy = height;
    // The handler sees the style as requested, with WS_VISIBLE, while the window itself does not
    // have it yet.
    cs.style = LONG(style);
    cs.lpszName = windowName;
    cs.lpszClass = className;
    cs.dwExStyle = exStyle;
    // An answer of -1 refuses the creation. The handler may have destroyed the window itself, so
    // it is checked before it is destroyed here.
    if (SendMessageW(w, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        if (WindowIsLive(w)) DestroyWindow(w);
        return nullptr;
    }
    if (!WindowIsLive(w)) return nullptr;
    RECT client = ClientRectOf(w);
    SendMessageW(w, WM_SIZE, SIZE_RESTORED, MAKELPARAM(WORD(client.right), WORD(client.bottom)));
    if (!WindowIsLive(w)) return nullptr;
    if (style & WS_VISIBLE) ShowWindow(w, SW_SHOW);
    if (!IsChildStyle(style) && windowName != nullptr && GetActiveWindow() == nullptr)
        PlatformSetScreenTitle(windowName);
    return w;
}

static void DestroyTree(HWND hwnd) {
    // Marks the window for the handlers below: a DestroyWindow for it from inside them returns at
    // once and does not start a second round.
    hwnd->destroying = true;
    WindowForgetStates(hwnd);
    SendMessageW(hwnd, WM_DESTROY, 0, 0);
    // Copied because each child takes itself out of the parent's list. WM_DESTROY reaches the
    // parent before its children, WM_NCDESTROY after them.
    std::vector<HWND> kids = hwnd->children;
    for (HWND c : kids)
        if (WindowIsLive(c) && !c->destroying) DestroyTree(c);
    SendMessageW(hwnd, WM_NCDESTROY, 0, 0);
    // Queue, sibling list and live set must all let go of the window before it is deleted.
    MessageQueueForgetWindow(hwnd);
    UnlinkSibling(hwnd);
    {
        std::lock_guard<std::mutex> lock(liveMutex);
        liveWindows.erase(hwnd);
    }
    delete hwnd;
}

BOOL DestroyWindow(HWND hwnd) {
    if (!CheckWindow(hwnd)) return FALSE;
    if (hwnd->destroying) return TRUE;
    // Owned windows go first: they must never outlive their owner.
    std::vector<HWND> owned;
    // Collected first, because destroying them changes topLevel.
    for (HWND w : topLevel)
        if (w->owner == hwnd) owned.push_back(w);
    // Destroying one owned window may take another along, so each is checked again.
    for (HWND w : owned)
        if (WindowIsLive(w)) DestroyWindow(w);
    // Position, activity and owner are read now, since the object is freed by DestroyTree.
    bool shown = WindowIsShown(hwnd);
    RECT area = WindowScreenRect(hwnd);
    bool wasActive = hwnd == GetActiveWindow();
    HWND owner = hwnd->owner;
    DestroyTree(hwnd);
    // Invalidated after the window is gone, so that the windows behind count as uncovered.
    if (shown) InvalidateScreenArea(area);
    if (wasActive) WindowActivateNext(hwnd, owner);
    return TRUE;
}

BOOL IsWindow(HWND hwnd) { return WindowIsLive(hwnd) ? TRUE : FALSE; }

void WindowSystemReset() {
    // Starts again from the front each time, because one call may remove several windows.
    while (!topLevel.empty()) {
        HWND w = topLevel.front();
        w->owner = nullptr;
        DestroyWindow(w);
    }
    // The classes go after the windows, which point to them.
    for (WindowClassRecord* c : classes) delete c;
    classes.clear();
    MessageQueueReset();
}

// ---------------------------------------------------------------------------
// Visibility, enabling, parents.

BOOL ShowWindow(HWND hwnd, int cmdShow) {
    if (!CheckWindow(hwnd)) return FALSE;
    bool wasVisible = (hwnd->style & WS_VISIBLE) != 0;
    if (cmdShow == SW_MINIMIZE || cmdShow == SW_SHOWMINIMIZED) {
        // The device has no minimised state: the window stays and is told.
        SendMessageW(hwnd, WM_SIZE, SIZE_MINIMIZED, 0);
        return wasVisible;
    }
    if (cmdShow == SW_HIDE) {
        if (!wasVisible) return FALSE;
        // Read before the style bit is cleared; afterwards the answer would be false.
        bool shown = WindowIsShown(hwnd);
        RECT area = WindowScreenRect(hwnd);
        HWND focus = GetFocus();
        // Cleared before the invalidation, so that the hidden window no longer covers what lies
        // behind it.
        hwnd->style &= ~WS_VISIBLE;
        if (shown) InvalidateScreenArea(area);
        // An active top-level window hands over activation. Otherwise a focus inside the hidden
        // window moves to its parent, so that keys do not go to something unseen.
        if (hwnd->parent == nullptr && hwnd == GetActiveWindow())
            WindowActivateNext(hwnd, hwnd->owner);
        else if (focus != nullptr && (focus == hwnd || IsChild(hwnd, focus)))
            SetFocus(hwnd->parent);
        return TRUE;
    }
    if (!wasVisible) {
        hwnd->style |= WS_VISIBLE;
        // Under a hidden ancestor the bit is set, but nothing needs drawing yet.
        if (WindowIsShown(hwnd)) InvalidateScreenArea(WindowScreenRect(hwnd));
    }
    bool activate = cmdShow != SW_SHOWNA && cmdShow != SW_SHOWNOACTIVATE;
    // Children and disabled windows are shown without becoming active.
    if (hwnd->parent == nullptr && activate && !(hwnd->style & WS_DISABLED)) SetActiveWindow(hwnd);
    return wasVisible;
}

BOOL IsWindowVisible(HWND hwnd) { return WindowIsLive(hwnd) && WindowIsShown(hwnd); }

BOOL EnableWindow(HWND hwnd, BOOL enable) {
    if (!CheckWindow(hwnd)) return FALSE;
    bool wasDisabled = (hwnd->style & WS_DISABLED) != 0;
    // No change, no WM_ENABLE. The result tells whether the window was disabled before.
    if (enable ? !wasDisabled : wasDisabled) return wasDisabled;
    if (enable) {
        hwnd->style &= ~WS_DISABLED;
    } else {
        hwnd->style |= WS_DISABLED;
        HWND focus = GetFocus();
        // A disabled window must not go on receiving input, so it gives up the focus, also for its
        // descendants, and its own mouse capture.
        if (focus != nullptr && (focus == hwnd || IsChild(hwnd, focus))) SetFocus(nullptr);
        if (GetCapture() == hwnd) ReleaseCapture();
    }
    // Sent after the style has changed, so a handler that asks IsWindowEnabled gets the new state.
    SendMessageW(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled;
}

// Looks at the window's own bit; a disabled ancestor does not count.
BOOL IsWindowEnabled(HWND hwnd) { return WindowIsLive(hwnd) && !(hwnd->style & WS_DISABLED); }

BOOL IsChild(HWND parent, HWND hwnd) {
    if (!WindowIsLive(parent) || !WindowIsLive(hwnd)) return FALSE;
    // Starts at the parent, so a window is not its own child; owners are not followed.
    for (HWND p = hwnd->parent; p != nullptr; p = p->parent)
        if (p == parent) return TRUE;
    return FALSE;
}

HWND SetParent(HWND child, HWND newParent) {
    if (!CheckWindow(child)) return nullptr;
    // A window put under itself or a descendant would close a loop, and the walks along the
    // parents would not end.
    if (newParent != nullptr && (!CheckWindow(newParent) || newParent == child || IsChild(child, newParent))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    HWND old = child->parent;
    bool shown = WindowIsShown(child);
    RECT area = WindowScreenRect(child);
    // Taken from the old list while parent still names it.
    UnlinkSibling(child);
    // The rectangle is kept as it is: the same numbers now count from the new parent's client
    // area.
    child->parent = newParent;
    if (newParent == nullptr)
        child->style &= ~WS_CHILD;
    else
        child->style |= WS_CHILD, child->owner = nullptr;
    LinkSibling(child, false);
    if (shown) InvalidateScreenArea(area);
    if (WindowIsShown(child)) InvalidateScreenArea(WindowScreenRect(child));
    // Null is also the answer for a window that was top-level before, not just for a failure.
    return old;
}

HWND GetParent(HWND hwnd) {
    if (!CheckWindow(hwnd)) return nullptr;
    // A top-level window answers with its owner, so a popup reports to the window it belongs to.
    return hwnd->parent != nullptr ? hwnd->parent : hwnd->owner;
}

HWND GetDlgItem(HWND parent, int id) {
    if (!CheckWindow(parent)) return nullptr;
    // Direct children are searched front to back; of two with the same id the front one is found.
    for (HWND c : parent->children)
        if (c->id == UINT_PTR(id)) return c;
    return nullptr;
}

int GetDlgCtrlID(HWND hwnd) {
    if (!CheckWindow(hwnd)) return 0;
    return int(hwnd->id);
}

HWND FindWindowW(LPCWSTR className, LPCWSTR windowName) {
    WindowClassRecord* cls = className != nullptr ? FindClass(className) : nullptr;
    if (className != nullptr && cls == nullptr) return nullptr;
    // Gives the frontmost match; a null class or title matches anything. Titles are compared
    // exactly, with the stored text and without a message.
    for (HWND w : topLevel) {
        if (cls != nullptr && w->cls != cls) continue;
        if (windowName != nullptr && w->text != windowName) continue;
        return w;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// Procedures, longs and texts.

LRESULT CallWindowProcW(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (proc == nullptr) return 0;
    return proc(hwnd, message, wParam, lParam);
}

LONG_PTR GetWindowLongW(HWND hwnd, int index) {
    if (!CheckWindow(hwnd)) return 0;
    switch (index) {
        case GWL_WNDPROC: return reinterpret_cast<LONG_PTR>(hwnd->proc);
        case GWL_HINSTANCE: return reinterpret_cast<LONG_PTR>(hwnd->instance);
        case GWL_HWNDPARENT: return reinterpret_cast<LONG_PTR>(hwnd->parent ? hwnd->parent : hwnd->owner);
        case GWL_STYLE: return LONG_PTR(LONG(hwnd->style));
        case GWL_EXSTYLE: return LONG_PTR(hwnd->exStyle);
        case GWL_USERDATA: return hwnd->userData;
        case GWL_ID: return LONG_PTR(hwnd->id);
        default: break;
    }
    // What is left are byte offsets into the extra storage, in steps of four; each slot holds a
    // whole LONG_PTR. An error returns 0, which a slot may hold too, so the last error tells them
    // apart.
    if (index < 0 || index % 4 != 0 || size_t(index / 4) >= hwnd->extra.size()) {
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
    return hwnd->extra[size_t(index / 4)];
}

LONG_PTR SetWindowLongW(HWND hwnd, int index, LONG_PTR value) {
    if (!CheckWindow(hwnd)) return 0;
    LONG_PTR old = GetWindowLongW(hwnd, index);
    switch (index) {
        case GWL_WNDPROC:
            // A window needs a procedure, so null is refused and the old one stays.
            if (value == 0) {
                SetLastError(ERROR_INVALID_PARAMETER);
                return 0;
            }
            hwnd->proc = reinterpret_cast<WNDPROC>(value);
            return old;
        case GWL_HINSTANCE: hwnd->instance = reinterpret_cast<HINSTANCE>(value); return old;
        case GWL_HWNDPARENT:
            // Sets the owner of a top-level window. A child is left unchanged here; its parent
            // changes through SetParent, which also moves it between the lists.
            if (hwnd->parent == nullptr) hwnd->owner = reinterpret_cast<HWND>(value);
            return old;
        // Stores the bits and nothing else: no repaint, no message and no change of list.
        case GWL_STYLE: hwnd->style = DWORD(value); return old;
        case GWL_EXSTYLE: hwnd->exStyle = DWORD(value); return old;
        case GWL_USERDATA: hwnd->userData = value; return old;
        case GWL_ID: hwnd->id = UINT_PTR(value); return old;
        default: break;
    }
    if (index < 0 || index % 4 != 0 || size_t(index / 4) >= hwnd->extra.size()) {
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
    hwnd->extra[size_t(index / 4)] = value;
    return old;
}

LONG_PTR GetWindowLongPtrW(HWND hwnd, int index) { return GetWindowLongW(hwnd, index); }
LONG_PTR SetWindowLongPtrW(HWND hwnd, int index, LONG_PTR value) { return SetWindowLongW(hwnd, index, value); }

BOOL SetWindowTextW(HWND hwnd, LPCWSTR text) {
    if (!CheckWindow(hwnd)) return FALSE;
    // Goes through a message, so a control's own procedure can handle the text before
    // DefWindowProcW stores it.
    return SendMessageW(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) ? TRUE : FALSE;
}

int GetWindowTextW(HWND hwnd, LPWSTR text, int max) {
    if (!CheckWindow(hwnd) || text == nullptr || max <= 0) return 0;
    return int(SendMessageW(hwnd, WM_GETTEXT, WPARAM(max), reinterpret_cast<LPARAM>(text)));
}

int GetWindowTextLengthW(HWND hwnd) {
    if (!CheckWindow(hwnd)) return 0;
    return int(SendMessageW(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

LRESULT DefWindowProcW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // A message handled earlier may have destroyed the window, so it is checked before any member
    // is read.
    if (!WindowIsLive(hwnd)) return 0;
    switch (message) {
        case WM_CLOSE: DestroyWindow(hwnd); return 0;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            // The empty paint marks the area as valid; otherwise WM_PAINT would keep coming.
            if (BeginPaint(hwnd, &ps)) EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_ERASEBKGND: return 0;
        case WM_SETTEXT: {
            auto* text = reinterpret_cast<LPCWSTR>(lParam);
            hwnd->text = text != nullptr ? text : u"";
            if (hwnd->parent == nullptr && hwnd == GetActiveWindow()) PlatformSetScreenTitle(hwnd->text.c_str());
            // The title is drawn in the caption, so a new text needs a repaint there.
            if ((hwnd->style & WS_CAPTION) == WS_CAPTION && WindowIsShown(hwnd))
                InvalidateScreenArea(WindowScreenRect(hwnd));
            return TRUE;
        }
        case WM_GETTEXT: {
            auto* out = reinterpret_cast<LPWSTR>(lParam);
            // A size of 0 is turned away here, as the subtraction below would wrap around to a
            // huge count.
            if (out == nullptr || wParam == 0) return 0;
            size_t n = std::min(hwnd->text.size(), size_t(wParam) - 1);
            std::copy(hwnd->text.begin(), hwnd->text.begin() + LONG_PTR(n), out);
            out[n] = 0;
            return LRESULT(n);
        }
        case WM_GETTEXTLENGTH: return LRESULT(hwnd->text.size());
        case WM_ACTIVATE:
            if (LOWORD(wParam) != WA_INACTIVE) {
                HWND focus = GetFocus();
                // A focus already inside the window is left alone. Otherwise it returns to the
                // child that had it last, if that one still lives, belongs here, is visible and is
                // enabled, or else goes to the window itself.
                if (focus == nullptr || (focus != hwnd && !IsChild(hwnd, focus))) {
                    HWND back = hwnd->lastFocus;
                    bool usable = back != nullptr && WindowIsLive(back) && IsChild(hwnd, back) &&
                                  IsWindowVisible(back) && IsWindowEnabled(back);
                    SetFocus(usable ? back : hwnd);
                }
            }
            return 0;
        case WM_CANCELMODE:
            if (GetCapture() == hwnd) ReleaseCapture();
            return 0;
        // The menu keys: Alt with a mnemonic, F10, and Alt pressed alone.
        case WM_SYSCHAR:
            // Return, Tab, Escape and Backspace are not mnemonics and do not open the menu.
            if (wParam != VK_RETURN && wParam != VK_TAB && wParam != VK_ESCAPE && wParam != VK_BACK)
                SendMessageW(WindowRoot(hwnd), WM_SYSCOMMAND, SC_KEYMENU, LPARAM(wParam));
            return 0;
        case WM_SYSKEYDOWN:
            if (wParam == VK_F10) SendMessageW(WindowRoot(hwnd), WM_SYSCOMMAND, SC_KEYMENU, 0);
            return 0;
        case WM_SYSKEYUP:
            if (wParam == VK_MENU && (lParam & kKeyDataAltAlone) != 0)
                SendMessageW(WindowRoot(hwnd), WM_SYSCOMMAND, SC_KEYMENU, 0);
            return 0;
        case WM_SYSCOMMAND:
            // The low four bits of the command are masked off before comparing. The command is
            // sent to the root window, which has no parent.
            if ((wParam & 0xFFF0) == SC_KEYMENU && hwnd->parent == nullptr) PlatformMenuBarKey(hwnd, char16_t(lParam));
            return 0;
        case WM_MOUSEWHEEL:
            // A child that does not scroll hands the wheel to its parent.
            if (hwnd->parent != nullptr) return SendMessageW(hwnd->parent, message, wParam, lParam);
            return 0;
        // Each character passes through WM_IME_CHAR first, so a window may catch it there or get
        // it as WM_CHAR.
        case WM_IME_CHAR: return SendMessageW(hwnd, WM_CHAR, wParam, lParam);
        case WM_IME_COMPOSITION:
            // A window that does not read the result string gets its characters.
            if (lParam & GCS_RESULTSTR) {
                size_t n = 0;
                const char16_t* text = InputCompositionResult(&n);
                // Copied, because the handlers called in the loop may change the composition the
                // pointer refers to.
                std::u16string result(text, n);
                for (char16_t c : result)
                    if (WindowIsLive(hwnd)) SendMessageW(hwnd, WM_IME_CHAR, c, 1);
            }
            return 0;
        default: return 0;
    }
}

// ---------------------------------------------------------------------------
// The caret and the cursor have nothing to show on the device.

BOOL HideCaret(HWND) { return TRUE; }
BOOL ShowCaret(HWND) { return TRUE; }
// The name itself serves as the handle; nothing is loaded.
void* LoadCursorW(HINSTANCE, LPCWSTR name) { return const_cast<char16_t*>(name); }
void* SetCursor(void* cursor) {
    // Remembered just so that the next call can return the previous cursor.
    static void* current = nullptr;
    void* old = current;
    current = cursor;
    return old;
}
