// Invalid areas, WM_PAINT and the device contexts of windows.  A window's
// invalid area only grows until BeginPaint takes it; BeginPaint's context
// is clipped to the part of the invalid area the window shows, GetDC's to
// the whole visible client area.  Frames (border and caption) are the
// layer's own and are drawn before the client is asked to paint.
#include <algorithm>

#include "platform/backend.h"
#include "platform/message.h"
#include "platform/window.h"
#include "platform/window_internal.h"

static HRGN RegionFromList(const RectList& list) {
    HRGN rgn = CreateRectRgn(0, 0, 0, 0);
    if (rgn == nullptr) return nullptr;
    for (const RECT& r : list) {
        HRGN piece = CreateRectRgn(r.left, r.top, r.right, r.bottom);
        if (piece == nullptr) continue;
        CombineRgn(rgn, rgn, piece, RGN_OR);
        DeleteObject(piece);
    }
    return rgn;
}

static HDC ContextOnScreen(HWND hwnd, const RectList& visible, POINT origin) {
    GdiSurface* screen = PlatformScreen();
    if (screen == nullptr) return nullptr;
    HRGN rgn = RegionFromList(visible);
    if (rgn == nullptr) return nullptr;
    HDC dc = GdiCreateSurfaceDC(screen, origin, rgn);
    DeleteObject(rgn);
    if (dc != nullptr) GdiSetDCOwner(dc, hwnd);
    return dc;
}

constexpr size_t kInvalidPiecesKept = 16;

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL) {
    if (hwnd == nullptr) {
        GdiSurface* screen = PlatformScreen();
        if (screen != nullptr) InvalidateScreenArea(RECT{0, 0, screen->width, screen->height});
        return TRUE;
    }
    if (!WindowIsLive(hwnd)) return FALSE;
    RECT client;
    GetClientRect(hwnd, &client);
    RECT r = client;
    if (rect != nullptr && !RectIntersect(*rect, client, &r)) return TRUE;
    RectListAdd(&hwnd->invalid, r);
    // Many small pieces (an object moved step by step before the next
    // paint) become the one rectangle around them, so that adding a piece,
    // which is cut against every piece there, stays cheap.
    if (hwnd->invalid.size() > kInvalidPiecesKept) {
        const RECT bounds = RectListBounds(hwnd->invalid);
        hwnd->invalid.assign(1, bounds);
    }
    PlatformWakeLoop();
    return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect) {
    if (!WindowIsLive(hwnd)) return FALSE;
    if (rect == nullptr)
        hwnd->invalid.clear();
    else
        RectListSubtract(&hwnd->invalid, *rect);
    return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL) {
    if (!WindowIsLive(hwnd)) return FALSE;
    RECT b = RectListBounds(hwnd->invalid);
    if (rect != nullptr) *rect = b;
    return RectEmpty(b) ? FALSE : TRUE;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
    if (!WindowIsLive(hwnd) || ps == nullptr) return nullptr;
    WindowNoteBeginPaint(hwnd);
    *ps = PAINTSTRUCT{};
    RECT client = WindowClientScreenRect(hwnd);
    RectList area;
    for (RECT r : hwnd->invalid) {
        r.left += client.left, r.right += client.left, r.top += client.top, r.bottom += client.top;
        area.push_back(r);
    }
    ps->rcPaint = RectListBounds(hwnd->invalid);
    hwnd->invalid.clear();
    RectList visible = WindowVisibleRegion(hwnd, true);
    RectList clip;
    for (const RECT& v : visible)
        for (const RECT& a : area) {
            RECT in;
            if (RectIntersect(v, a, &in)) clip.push_back(in);
        }
    HDC dc = ContextOnScreen(hwnd, clip, POINT{client.left, client.top});
    ps->hdc = dc;
    ps->fErase = FALSE;
    PlatformScreenChanged(RectListBounds(clip));
    return dc;
}

BOOL EndPaint(HWND, const PAINTSTRUCT* ps) {
    if (ps == nullptr || ps->hdc == nullptr) return FALSE;
    DeleteDC(ps->hdc);
    return TRUE;
}

HDC GetDC(HWND hwnd) {
    if (hwnd == nullptr) {
        GdiSurface* screen = PlatformScreen();
        if (screen == nullptr) return nullptr;
        return ContextOnScreen(nullptr, RectList{RECT{0, 0, screen->width, screen->height}}, POINT{0, 0});
    }
    if (!WindowIsLive(hwnd)) return nullptr;
    RectList visible = WindowVisibleRegion(hwnd, true);
    RECT client = WindowClientScreenRect(hwnd);
    return ContextOnScreen(hwnd, visible, POINT{client.left, client.top});
}

int ReleaseDC(HWND hwnd, HDC dc) {
    if (dc == nullptr) return 0;
    // Whatever was drawn is shown at the loop's next pause.
    if (hwnd == nullptr) {
        if (GdiSurface* screen = PlatformScreen()) PlatformScreenChanged(RECT{0, 0, screen->width, screen->height});
    } else if (WindowIsLive(hwnd)) {
        PlatformScreenChanged(RectListBounds(WindowVisibleRegion(hwnd, true)));
    }
    DeleteDC(dc);
    return 1;
}

// Depth-first in z-order, parents before their children.
static HWND FindNeedingPaint(HWND w, HWND filter) {
    if (!(w->style & WS_VISIBLE)) return nullptr;
    if (!w->invalid.empty() && (filter == nullptr || w == filter || IsChild(filter, w))) return w;
    for (HWND c : w->children)
        if (HWND found = FindNeedingPaint(c, filter)) return found;
    return nullptr;
}

HWND WindowNeedingPaint(HWND filter) {
    WindowPaintFrames();
    for (HWND w : WindowTopLevelList())
        if (HWND found = FindNeedingPaint(w, filter)) return found;
    return nullptr;
}

static void PaintFrame(HWND w) {
    w->frameInvalid = false;
    POINT off = WindowClientOffset(w);
    if (off.x == 0 && off.y == 0) return;
    RECT wr = WindowScreenRect(w);
    RectList visible = WindowVisibleRegion(w, false);
    RectListSubtract(&visible, WindowClientScreenRect(w));
    if (visible.empty()) return;
    HDC dc = ContextOnScreen(w, visible, POINT{wr.left, wr.top});
    if (dc == nullptr) return;
    i32 width = wr.right - wr.left, height = wr.bottom - wr.top;
    RECT all{0, 0, width, height};
    FillRect(dc, &all, GetSysColorBrush(COLOR_WINDOWFRAME));
    if ((w->style & WS_CAPTION) == WS_CAPTION) {
        RECT bar{off.x, off.x, width - off.x, off.y};
        FillRect(dc, &bar, GetSysColorBrush(COLOR_ACTIVECAPTION));
        HGDIOBJ oldFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
        SetTextColor(dc, GetSysColor(COLOR_CAPTIONTEXT));
        SetBkMode(dc, TRANSPARENT);
        RECT text{bar.left + 4, bar.top, bar.right - 4, bar.bottom};
        DrawTextW(dc, w->text.c_str(), int(w->text.size()), &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        SelectObject(dc, oldFont);
    }
    DeleteDC(dc);
    PlatformScreenChanged(wr);
}

static void PaintFramesOf(HWND w) {
    if (!(w->style & WS_VISIBLE)) return;
    if (w->frameInvalid) PaintFrame(w);
    for (HWND c : w->children) PaintFramesOf(c);
}

void WindowPaintFrames() {
    for (HWND w : WindowTopLevelList()) PaintFramesOf(w);
}

static void PaintTreeNow(HWND w) {
    if (!WindowIsLive(w) || !(w->style & WS_VISIBLE)) return;
    if (!w->invalid.empty()) {
        MSG m{};
        m.hwnd = w;
        m.message = WM_PAINT;
        DispatchMessageW(&m);
    }
    if (!WindowIsLive(w)) return;
    std::vector<HWND> kids = w->children;
    for (HWND c : kids) PaintTreeNow(c);
}

BOOL UpdateWindow(HWND hwnd) {
    if (!WindowIsLive(hwnd)) return FALSE;
    if (!WindowIsShown(hwnd)) return TRUE;
    WindowPaintFrames();
    PaintTreeNow(hwnd);
    PlatformPresent();
    return TRUE;
}
